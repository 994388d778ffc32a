#pragma once
// "Realtime Monitoring" of the face page: the face channel tree, up to four
// live windows, each subscribed for face analysis while it plays, a strip
// of the newest 20 snapshots and a column of the newest 20 match and
// not-match alarms (or of the records without a mask or with an abnormal
// temperature), each narrowed to all or to the playing cameras. Cards open
// the details with Previous / Next; "More >" jumps to the record tabs. The
// day's counters survive a restart on the same day; an epidemic alarm
// raises at most one face pop-up every 3 s and queues an alarm mail.
//
// Records arrive as event 97 on a service thread: OnNotify only copies the
// event (the payload record travels with it) into the arrivals and asks the
// GUI thread for one turn, which takes all that arrived since, in order, and
// owns and deletes the records. A turn updates the lists, counters and alarms
// per record, then brings each card list up to its newest 20 once: records
// that a newer one of the same turn pushed out never get a card, and the
// cards of the records that fell off the end take the new ones.

#include "face/face_livelists.h"
#include "face/faceform.h"

#include "beans/Face.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QMutex>
#include <QtWidgets/QWidget>

class CPicFile;
class CPreventionParam;

class CustomBaseComboBox;
class CustomBtn;
class CustomListWidgetItem;
class FaceLiveChnPanel;
class FaceLiveDetail;
class FaceSnapInfoWdt;
class LiveVideoManager;
class PopupThrottle;
class QFrame;
class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class SendEmailThread;
class VideoCtrlPanelBtn;

class FaceLiveForm : public QWidget
{
    Q_OBJECT
public:
    explicit FaceLiveForm(QWidget* parent = nullptr);
    ~FaceLiveForm() override;

    void InitPage();
    void OnPageClose();

    // What the tab holds, for its tests and the benchmark.
    const QList<CFaceRecordLogInfo>& MatchList() const { return m_listMatch; }
    const QList<CFaceRecordLogInfo>& NotMatchList() const { return m_listNotMatch; }
    const QList<CFaceRecordLogInfo>& SnapList() const { return m_listSnap; }
    const QList<CFaceRecordLogInfo>& TempList() const { return m_listTemp; }
    const QList<CFaceRecordLogInfo>& MergedList() const { return m_listMerged; }
    const QList<CHN_ID>& LiveChannels() const { return m_listLiveChn; }
    FaceLive::Counters Counters() const { return m_counters; }
    QListWidget* SnapCards() const { return listSnapWdt; }
    QListWidget* MatchCards() const { return listMatchWdt; }
    QListWidget* NotMatchCards() const { return listNoMatchWdt; }
    QListWidget* AllCards() const { return listAllWdt; }
    CustomBtn* MatchButton() const { return btnMatch; }
    CustomBtn* NoMatchButton() const { return btnNoMatch; }
    CustomBaseComboBox* RecordKindCombo() const { return cbx_record; }
    CustomBaseComboBox* CameraFilterCombo() const { return cbxAlarmFilter; }
    QFrame* StatisticsBar() const { return framepeopleStatistics; }
    QLabel* TotalLabel() const { return labTotalNum; }
    FaceLiveDetail* DetailDialog() const { return m_pDetail; }
    LiveVideoManager* VideoArea() const { return oVideoPlay; }
    FaceLiveChnPanel* ChannelTree() const { return oGroup; }
    PopupThrottle* Throttle() const { return m_pThrottle; }
    SendEmailThread* MailThread() const { return m_pMail; }
    QTimer* DayTimer() const { return m_pDayTimer; }
    int PopupCount() const { return m_nPopups; }
    bool IsFullScreen() const { return m_bFullScreen; }
    CustomListWidgetItem* CurrentCard() const { return m_pCurrentCard; }
    // Replaces the mail thread (tests; the tab owns it).
    void SetMailThread(SendEmailThread* pThread);
    // Processes one live record as the event slot does (the tab copies it).
    void AddLiveRecord(const CFaceRecordLogInfo& oRecord);
    // The card list the detail dialog steps through for a click (null when
    // neither type button is checked).
    QListWidget* ShownRecordCards() const;

signals:
    void sig_full_screen(TAB_PAGE_E ePage, bool bFull);
    void sigJmpMenu(MENU_PERMISSION_E eMenu);
    void sigRefreshBtnStatus(QList<CFaceRecordLogInfo>* pList);

public slots:
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E eState, CHN_ID lChnId, N_HWND hWnd);
    void OnAlarmFilter();
    void slotRecordFilter(int nIndex);
    void slotSetCurrentAlarmRecord(bool bChecked);
    void slotSnapWdtPicClicked(QListWidgetItem* pItem);
    void slotWdtPicClicked(QListWidgetItem* pItem);
    void OnAlarmPreDetailShow(COMMON_ID lAlarmId, int lEventType, bool bIsSnapped, CustomListWidgetItem* pItem);
    void OnAlarmNextDetailShow(COMMON_ID lAlarmId, int lEventType, bool bIsSnapped, CustomListWidgetItem* pItem);
    void slotAddFaceToLib(CPicFile& oPic);
    void slotSnapJmpToMore();
    void slotAlarmJmpToMore();
    void slotTempConfig();
    void slotAttributeConfig();
    void slotZeroClear();
    void slotTimeOut();
    void on_btnHideDown_clicked();
    void OnFullScreen();
    void OnFullScreenTimeout();

protected:
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    // The record column's width as laid out; wider when its row needs it.
    static constexpr int kRecordColumnWidth = 280;
    void FitRecordColumn();
    // A card list as it is to be shown: its records newest first, how many
    // of them came since its cards were last brought up to date, and whether
    // it was emptied meanwhile (then every card is filled again).
    struct CardRows
    {
        QList<CFaceRecordLogInfo> records;
        int nFresh = 0;
        bool bRefill = false;
        bool bDirty = false;
    };

    void BuildForm();
    void InitUi();
    void InitStyle();
    void InitConnect();
    // Arrivals.
    void OnServiceEvent(const SvcEvent& ev);
    void TakeArrivals();
    void AddRecord(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);
    // Lists and cards.
    // A comparison (match or not-match alarm) for its column.
    void AddComparedRecord(const CFaceRecordLogInfo& oRecord, bool bMatch);
    // The columns the match buttons choose, filled from the shown lists
    // with their first card selected.
    void FillShownColumns();
    // The list whose cards the details step through: the record's column.
    QListWidget* DetailList(int lEventType, bool bIsSnapped) const;
    void AddTempRecord(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);
    void AddSnapRecord(const CFaceRecordLogInfo& oRecord);
    void ShowNewRecord(const CFaceRecordLogInfo& oRecord, bool bMatch);
    void AddCard(QListWidget* pList, const CFaceRecordLogInfo& oRecord);
    void ClearCards(QListWidget* pList);
    CardRows& RowsOf(QListWidget* pList);
    // Brings the cards of every list (or of one) up to their rows.
    void SyncCards();
    void SyncCards(QListWidget* pList);
    void InsertCard(QListWidget* pList, int nRow, const CFaceRecordLogInfo& oRecord);
    void FillCard(QListWidget* pList, QListWidgetItem* pItem, const CFaceRecordLogInfo& oRecord);
    void DropLastCard(QListWidget* pList);
    void FillAllList();
    void FillCompareList(int nWhich);
    void FilterCompareRecords();
    void FilterTempRecords();
    void SelectFirstRow(QListWidget* pList);
    QList<CFaceRecordLogInfo>* RecordsBehind(QListWidget* pList);
    void ShowNeighbourDetail(QListWidget* pList, bool bPrevious);
    void ShowDetail(QListWidget* pList, QListWidgetItem* pItem);
    void SetCardsTemperatureUnit(bool bCelsius);
    // Counters, alarm and mail.
    void LoadStatistics();
    void SaveStatistics();
    void ShowStatistics();
    void StartDayTimer();
    void CountStatistics(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);
    void CheckEpidemicAlarm(const CFaceRecordLogInfo& oRecord, const CPreventionParam& oParam);

    QList<CFaceRecordLogInfo> m_listMatch;
    QList<CFaceRecordLogInfo> m_listNotMatch;
    QList<CFaceRecordLogInfo> m_listShownMatch;
    QList<CFaceRecordLogInfo> m_listShownNotMatch;
    QList<CFaceRecordLogInfo> m_listTemp;
    QList<CFaceRecordLogInfo> m_listSnap;
    QList<CFaceRecordLogInfo> m_listMerged;
    CustomListWidgetItem* m_pCurrentCard = nullptr;
    SendEmailThread* m_pMail = nullptr;
    PopupThrottle* m_pThrottle = nullptr;
    FaceLiveDetail* m_pDetail = nullptr;
    int m_nCameraFilter = 0;
    QList<CHN_ID> m_listLiveChn;
    FaceLive::Counters m_counters;
    QTimer* m_pDayTimer = nullptr;
    bool m_bFullScreen = false;
    bool m_bDetailConnected = false;
    int m_nPopups = 0;
    QListView* m_pRecordView = nullptr;
    CardRows m_rowsSnap;
    CardRows m_rowsMatch;
    CardRows m_rowsNotMatch;
    CardRows m_rowsAll;
    // What came since the last turn, taken by the next.
    QList<SvcEvent> m_arrivals;
    bool m_bTurnAsked = false;

    // The form.
    QFrame* frameleft = nullptr;
    QPushButton* btnGroup = nullptr;
    FaceLiveChnPanel* oGroup = nullptr;
    QFrame* framesnapbkg = nullptr;
    QFrame* framepeopleStatistics = nullptr;
    CustomBtn* btnDisplayPic = nullptr;
    QLabel* labTotalLabel = nullptr;
    QLabel* labTotalNum = nullptr;
    QLabel* labNomask = nullptr;
    QLabel* labNomaknum = nullptr;
    QLabel* labTemperatureAnomaly = nullptr;
    QLabel* labTempAnomalynum = nullptr;
    CustomBtn* btnZeroClear = nullptr;
    LiveVideoManager* oVideoPlay = nullptr;
    QFrame* frameLayout = nullptr;
    VideoCtrlPanelBtn* btnLayout01 = nullptr;
    VideoCtrlPanelBtn* btnLayout04 = nullptr;
    VideoCtrlPanelBtn* btnCloseAll = nullptr;
    VideoCtrlPanelBtn* btnTempconfig = nullptr;
    VideoCtrlPanelBtn* btnAttribute = nullptr;
    QFrame* hideFrame = nullptr;
    QPushButton* btnHideDown = nullptr;
    QFrame* frameSnapRecord = nullptr;
    QFrame* framesnap = nullptr;
    QLabel* label = nullptr;
    CustomBtn* btnMoreSnap = nullptr;
    QListWidget* listSnapWdt = nullptr;
    QFrame* frameRecord = nullptr;
    QFrame* framecompare = nullptr;
    CustomBaseComboBox* cbx_record = nullptr;
    CustomBtn* btnMatch = nullptr;
    CustomBtn* btnNoMatch = nullptr;
    CustomBtn* btnMoreAlarm = nullptr;
    CustomBaseComboBox* cbxAlarmFilter = nullptr;
    QListWidget* listMatchWdt = nullptr;
    QListWidget* listAllWdt = nullptr;
    QListWidget* listNoMatchWdt = nullptr;
};
