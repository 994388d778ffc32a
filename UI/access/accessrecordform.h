#pragma once
// The pass-record tab of the face access page: one terminal's passes by
// time, mask, temperature range, authentication result, name and card, 12
// a page with the snapshot and the library photo, each row with "details"
// and (for a face without a library photo) "Add To Lib", and an export of
// every match as CSV, text only or with pictures.
//
// A page change and an export use the condition of the last search, never
// what the fields show later. A page costs a constant number of service
// calls (the page, the device's name, the temperature unit): the library
// photo comes with each record.

#include "beans/Common.h"
#include "beans/Face.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QDate>
#include <atomic>
#include <QtWidgets/QWidget>

class AccessDevComboBox;
class AccessRecordDetail;
class CellWidgetPool;
class CommonPageWdt;
class CScopeSelectWgt;
class CustomCheck;
class CustomEdit;
class CustomIconBtn;
class CustomLinkBtn;
class CustomTableWdt;
class ExportSnapRecordThread;
class RecordExport;
class QButtonGroup;
class QImage;
class QFrame;
class QMenu;
class QRadioButton;
class QThreadPool;
class TemperatureEdit;
class WaitWidget;

class AccessRecordForm : public QWidget
{
    Q_OBJECT
public:
    explicit AccessRecordForm(QWidget* parent = nullptr);
    ~AccessRecordForm() override;

    // Today's range, temperature filter off with empty edits, table and paging empty.
    void ResetView();

    // The export of the records that match the last search to this file.
    void StartExport(const QString& strPath, bool bPictures);

    // For the tests and the gallery.
    AccessDevComboBox* DeviceCombo() const { return oDevBox; }
    CScopeSelectWgt* TimeRange() const { return oDateTimeWgt; }
    CustomTableWdt* Table() const { return tableWidget; }
    CommonPageWdt* Paging() const { return frameRightB; }
    const QList<CFaceRecordLogInfo>& Records() const { return m_listRecord; }
    unsigned int Total() const { return m_nTotal; }
    ExportSnapRecordThread* ExportThread() const;
    AccessRecordDetail* Detail() const { return m_pDetail; }
    QRadioButton* StatusButton(int nIndex) const;
    CustomCheck* TemperatureCheck() const { return cbxTemperature; }
    TemperatureEdit* TemperatureFrom() const { return oTempStartEdit; }
    TemperatureEdit* TemperatureTo() const { return oTempEndEdit; }
    CustomCheck* ResultCheck() const { return cbxChkResult; }
    QRadioButton* SucceededButton() const { return radioBtn_Success; }
    QRadioButton* FailedButton() const { return radioBtn_Failure; }
    CustomCheck* NameCheck() const { return cbxName; }
    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomCheck* CardCheck() const { return cbxICCard; }
    CustomEdit* CardEdit() const { return oICCardtEdit; }
    const CAlarmQueryCond& LastCondition() const { return m_oCond; }
    // "Today", "Last 7 days", "Last 30 days".
    QList<CustomLinkBtn*> QuickButtons() const { return {btnToday, btnLast7Days, btnLast1Month}; }
    // Whether pictures of the page shown are still being decoded.
    bool PicturesPending() const { return m_nPicturesPending > 0; }
    // Cell widgets waiting to be filled (made ahead, or the last page's).
    int SpareCells() const;
    // Runs a row's button as its click does: 0 "Add To Lib", 1 "details".
    void RowButton(int nRow, int nButton);

public slots:
    void slotBtnQueryClicked();
    void slotBtnResetClicked();

private slots:
    void slotReportEvent(const SvcEvent& ev);
    void slotBtnTodayClicked();
    void slotBtnLast7DaysClicked();
    void slotBtnLast1MonthClicked();
    void slotBtnExportClicked();
    void slotRecordDetailShow(bool bShowPreNext, COMMON_ID lRecordId, int lEventType);
    void slotCbxTempChecked();
    void slotCbxResultChecked();
    void slotCbxNameChecked();
    void slotCbxICCardChecked();
    void slotPageChanged(int nStart, int nPerPage);
    void slotHideProgressDlgExport(bool bHide, QString strText, int nCode);
    void slotTempTypeChanged(bool bCentigrade);
    void slotHideQueryCond();
    void slotExportText();
    void slotExportTextAndImage();
    void slotTimeChanged();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void BuildForm();
    bool CheckQueryCond();
    // Today on the chosen terminal's clock.
    QDate ShownToday() const;
    // Today back nDaysBack days into the time field, pChosen alone checked.
    void QuickRange(int nDaysBack, CustomLinkBtn* pChosen);
    void SearchRecords();
    void QueryRecords();
    void FillTable();
    void AddRecordTexts(int nRow, const CFaceRecordLogInfo& oRecord, const QString& strDevice, bool bCentigrade);
    void AddRecordCells(int nRow, const CFaceRecordLogInfo& oRecord);
    // A page's cells made ahead while the tab is idle, a few a turn.
    void MakeSpareCells();
    // The page's pictures decoded on the pool after the page is shown.
    void LoadPictures(int nRows);
    void ShowPicture(int nRow, int nColumn, const QImage& oImage);
    // Whether the row's record has its face, asked for now when it has not
    // come yet; a failure is shown.
    bool HasPictures(int nRow);
    void SetHeaders();
    void SetBusy(bool bBusy);
    void ResetQueryCond();
    bool Centigrade() const;

    AccessDevComboBox* oDevBox = nullptr;
    CScopeSelectWgt* oDateTimeWgt = nullptr;
    CustomLinkBtn* btnToday = nullptr;
    CustomLinkBtn* btnLast7Days = nullptr;
    CustomLinkBtn* btnLast1Month = nullptr;
    QRadioButton* radioBtn_All = nullptr;
    QRadioButton* radioBtn_Mask = nullptr;
    QRadioButton* radioBtn_NoMask = nullptr;
    QRadioButton* radioBtn_Unknown = nullptr;
    CustomCheck* cbxTemperature = nullptr;
    TemperatureEdit* oTempStartEdit = nullptr;
    TemperatureEdit* oTempEndEdit = nullptr;
    CustomCheck* cbxChkResult = nullptr;
    QRadioButton* radioBtn_Success = nullptr;
    QRadioButton* radioBtn_Failure = nullptr;
    QFrame* frame_Name = nullptr;
    CustomCheck* cbxName = nullptr;
    CustomEdit* oNameEdit = nullptr;
    QFrame* frame_ICCard = nullptr;
    CustomCheck* cbxICCard = nullptr;
    CustomEdit* oICCardtEdit = nullptr;
    CustomIconBtn* exportBtn = nullptr;
    CustomTableWdt* tableWidget = nullptr;
    CommonPageWdt* frameRightB = nullptr;

    CAlarmQueryCond m_oCond;
    long long m_lDevId = -1;
    // The unit the temperature edits take now: 1 Celsius, 0 Fahrenheit, -1
    // before the first. The service also announces a unit that did not change.
    int m_nEditUnit = -1;
    unsigned int m_nTotal = 0;
    QList<CFaceRecordLogInfo> m_listRecord;
    QButtonGroup* m_pStatusGroup = nullptr;
    QButtonGroup* m_pResultGroup = nullptr;
    AccessRecordDetail* m_pDetail = nullptr;
    QMenu* m_pExportMenu = nullptr;
    bool m_bExportPictures = false;
    RecordExport* m_pExport = nullptr;
    WaitWidget* m_pWait = nullptr;
    bool m_bBusy = false;
    CellWidgetPool* m_pCells = nullptr;
    QThreadPool* m_pPicturePool = nullptr;
    // Bumped by every fill: pictures of an older page are dropped.
    std::atomic<quint64> m_nPictureRound{0};
    int m_nPicturesPending = 0;
    bool m_bSparesStarted = false;
};
