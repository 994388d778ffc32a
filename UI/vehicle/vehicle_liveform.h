#pragma once
// "Realtime Monitoring" of the LPR page: the LPR channel tree, up to four
// live windows, each subscribed for vehicle analysis while it plays, a
// strip of the 20 newest captures (by capture time) and the tables of the
// newest 100 match and not-match alarms, all or only those of the playing
// cameras. The selected alarm's scene shows beside the tables; details
// open with Previous / Next.
//
// Records arrive as event 99, each with a copy of its record the GUI slot
// files (core/service_events.h). A new alarm
// inserts one row (the model is not reset per alarm), so the selection and
// the hovered row stay on their record.
//
// A record's scene is fetched when it is shown (the selected alarm, the one
// the details show); the lists keep the scenes of those two only.

#include "live/playareachnpanel.h"

#include "beans/Vehicle.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtWidgets/QListWidgetItem>
#include <QtWidgets/QWidget>

class CChannelBean;

class CustomBaseComboBox;
class CustomVehicleListWidgetItem;
class CustomCheck;
class LiveVideoManager;
class QButtonGroup;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class VehicleLiveAlarmDetail;
class VehicleLiveSnapDetail;
class VehicleMatchRecordEX;
class VehicleMatchRecordModel;
class VehicleNoMatchRecordModel;
class VideoCtrlPanelBtn;

// The LPR channels of the live tree, marked while they play in one of the
// tab's windows (play area of vehicle live).
class VehicleLiveChnPanel : public PlayAreaChnPanel
{
    Q_OBJECT
public:
    explicit VehicleLiveChnPanel(QWidget* parent = nullptr);

protected:
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
};

namespace VehicleLive {
const int kMaxAlarms = 100;
const int kMaxStrip = 20;
// Where a capture goes in a strip ordered newest first (capture time, then
// record id): the row before which it is inserted.
int StripRow(const QList<QPair<N_TIME_T, COMMON_ID>>& listShown, N_TIME_T nTime, COMMON_ID lRecordId);
} // namespace VehicleLive

class VehicleLiveForm : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleLiveForm(QWidget* parent = nullptr);
    ~VehicleLiveForm() override;

    void InitPage();
    void ClosePage();

    // What the tab holds, for its tests and the benchmark.
    const QList<CVehicleRecordLogInfo>& MatchAll() const { return lstMatchAll; }
    const QList<CVehicleRecordLogInfo>& NoMatchAll() const { return lstNoMatchAll; }
    const QList<CVehicleRecordLogInfo>& MatchShown() const { return lstMatch; }
    const QList<CVehicleRecordLogInfo>& NoMatchShown() const { return lstNoMatch; }
    const QList<CHN_ID>& SubscribedChannels() const { return lstSubscribedChn; }
    QListWidget* Strip() const { return listWidget; }
    VehicleMatchRecordEX* MatchTable() const { return tableViewMatch; }
    VehicleMatchRecordEX* NoMatchTable() const { return tableViewNoMatch; }
    QPushButton* MatchButton() const { return btnMAlarmList; }
    QPushButton* NoMatchButton() const { return btnNoMAlarmList; }
    CustomBaseComboBox* CameraFilter() const { return cbxAlarmFilter; }
    CustomCheck* AutoRefresh() const { return chkRefresh; }
    QFrame* DetailPane() const { return frame; }
    QLabel* DetailPicture() const { return widgetPic; }
    VehicleLiveAlarmDetail* AlarmDialog() const { return pAlarmDetail; }
    VehicleLiveSnapDetail* SnapDialog() const { return pSnapDetail; }
    LiveVideoManager* VideoArea() const { return oVideoPlay; }
    VehicleLiveChnPanel* ChannelTree() const { return oGroup; }
    // Files one live record as the event slot does (the tab copies it).
    void AddLiveRecord(const CVehicleRecordLogInfo& oRecord);
    // Fills the dialog for a row of the table on show or a strip row,
    // without running it (OnDetailsShow and OnPassingPicClicked run it).
    bool PrepareDetails(bool bFetch);
    void PrepareStripDetails(QListWidgetItem* pItem);

public slots:
    void on_btnHideDown_clicked();
    void on_btnviewdetails_clicked();
    void OnRefreshChkChanged();
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd);
    void OnReportEvent(const SvcEvent& ev);
    void OnPassingPicClicked(QListWidgetItem* pItem);
    void OnSelRowChanged(int nRow);
    void mouseEnterEncView(const QModelIndex& index);
    void OnAlarmFilter();
    void OnSetCurrentAlarmRecord();
    void OnAlarmPreDetailShow(COMMON_ID lAlarmId, int lEventType, bool bFromStrip);
    void OnAlarmNextDetailShow(COMMON_ID lAlarmId, int lEventType, bool bFromStrip);
    void OnDetailsShow();

private:
    void BuildForm();
    void InitUi();
    void InitObjectNames();
    void InitConnect();
    void AddAlarm(const CVehicleRecordLogInfo& oRecord, bool bMatch);
    void AddSnapshot(const CVehicleRecordLogInfo& oRecord);
    void Refilter();
    void ResetShownModel();
    void SelectFirstRow();
    void ShowLoadFail();
    void StepDetail(COMMON_ID lAlarmId, int lEventType, bool bFromStrip, bool bPrevious);
    // The scene of a shown record, fetched once and kept while it is shown.
    void FetchScene(CVehicleRecordLogInfo& oRecord);
    bool MatchShownNow() const;

    QButtonGroup* pAlarmBtnGroup = nullptr;
    QList<CVehicleRecordLogInfo> lstMatchAll;
    QList<CVehicleRecordLogInfo> lstNoMatchAll;
    QList<CVehicleRecordLogInfo> lstMatch;
    QList<CVehicleRecordLogInfo> lstNoMatch;
    // Captures that came while the pointer was on the strip, oldest first.
    QList<CVehicleRecordLogInfo> lstStripWaiting;
    VehicleMatchRecordModel* pMatchModel = nullptr;
    VehicleNoMatchRecordModel* pNoMatchModel = nullptr;
    VehicleLiveSnapDetail* pSnapDetail = nullptr;
    VehicleLiveAlarmDetail* pAlarmDetail = nullptr;
    int nAlarmFilter = 0;
    QList<CHN_ID> lstSubscribedChn;

    // The form.
    QFrame* frameleft = nullptr;
    QPushButton* btnGroup = nullptr;
    VehicleLiveChnPanel* oGroup = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QFrame* frameLayout = nullptr;
    VideoCtrlPanelBtn* btnLayout01 = nullptr;
    VideoCtrlPanelBtn* btnLayout04 = nullptr;
    VideoCtrlPanelBtn* btnCloseAll = nullptr;
    VideoCtrlPanelBtn* btnSnapAll = nullptr;
    QLabel* label = nullptr;
    QListWidget* listWidget = nullptr;
    QPushButton* btnHideDown = nullptr;
    QFrame* frame_4 = nullptr;
    QFrame* frameRecordTitle = nullptr;
    QPushButton* btnMAlarmList = nullptr;
    QPushButton* btnNoMAlarmList = nullptr;
    QLabel* label_4 = nullptr;
    CustomBaseComboBox* cbxAlarmFilter = nullptr;
    QFrame* frame = nullptr;
    QFrame* frame_2 = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* btnviewdetails = nullptr;
    QLabel* widgetPic = nullptr;
    CustomCheck* chkRefresh = nullptr;
    QFrame* framedown = nullptr;
    QLabel* label_3 = nullptr;
    VehicleMatchRecordEX* tableViewNoMatch = nullptr;
    VehicleMatchRecordEX* tableViewMatch = nullptr;
};
