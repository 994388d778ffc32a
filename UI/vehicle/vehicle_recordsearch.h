#pragma once
// The vehicle record searches of the LPR page: "Alarm Records" (match or
// not-match alarms, with the monitored cause) and "Pass-Thru Records"
// (every recognised vehicle). Criteria: a time range with quick ranges of
// up to 30 days, camera name, plate, plate and vehicle colour; results a
// page at a time (20, 30 or 50) with the plate picture; a click shows the
// record in the detail panel; Export writes every match of the last search
// to CSV with the plate pictures in "Image/".
//
// A query runs on a worker thread: the page stays responsive, and a newer
// query makes the answer of an older one stale (it is dropped). The page
// keeps the condition of its last search for paging and export.

#include "beans/Common.h"
#include "beans/Vehicle.h"
#include "framework/recordkit.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

class CustomBaseComboBox;
class CustomDateTimeEdit;
class CustomEdit;
class ExportVehicleRecordThread;
class ProgressBarDialog;
class RecordExport;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class VehiclePlate;
class VehicleRecordDetailBase;

namespace VehicleSearch {
// The criteria as the page reads them.
struct Criteria
{
    int nMonitorType = -1; // alarm search: 0 match, 1 not match; -1 pass-through
    QDateTime tStart;
    QDateTime tEnd;
    std::string strCamera;
    std::string strPlate;
    int nVehicleType = -1; // -1: all
    int nPlateColor = -1;
    int nVehicleColor = -1;
    int nCause = 0; // 0: all (alarm search, match alarms only)
    // The clock tStart and tEnd are read on (this machine's unless told).
    RecordKit::Clock oClock;
};
// The condition items in the order the service expects them.
CAlarmQueryCond BuildCondition(const Criteria& oCriteria, int nPageSize);
// The quick range ending on the day of tNow: 0 today, 1 last 7 days, 2 last 30 days.
QPair<QDateTime, QDateTime> QuickRange(int nWhich, const QDate& today);
// "%1 - %2 Total %3", or "Total 0" when the page is empty.
QString ResultText(int nStart, int nShown, unsigned int nTotal);
} // namespace VehicleSearch

class VehicleRecordSearch : public QWidget
{
    Q_OBJECT
public:
    ~VehicleRecordSearch() override;

    void InitPage();
    bool IsQuerying() const { return RecordKit::Searching(this); }
    const QList<CVehicleRecordLogInfo>& Records() const { return lstRecord; }
    const CAlarmQueryCond& Condition() const { return oQueryCond; }
    unsigned int Total() const { return nTotal; }
    int PageCountShown() const { return nPageCount; }
    QTableWidget* Table() const { return tableWidget; }
    QLabel* TotalLabel() const { return labelTotal; }
    QLabel* PageCountLabel() const { return labelPageCount; }
    CustomEdit* PageEdit() const { return pageEdit; }
    CustomBaseComboBox* PerPage() const { return perPageBox; }
    QPushButton* HomeButton() const { return homeBtn; }
    QPushButton* PrevButton() const { return prevBtn; }
    QPushButton* NextButton() const { return nextBtn; }
    QPushButton* LastButton() const { return lastBtn; }
    QPushButton* SearchButton() const { return queryBtn; }
    QPushButton* ResetButton() const { return resetBtn; }
    QPushButton* ExportButton() const { return exportBtn; }
    QPushButton* ShowButton() const { return btnShow; }
    QPushButton* QuickButton(int nWhich) const;
    QFrame* DetailFrame() const { return frameDetail; }
    CustomDateTimeEdit* StartEdit() const { return startTimeEdit; }
    CustomDateTimeEdit* EndEdit() const { return endTimeEdit; }
    QLineEdit* CameraEdit() const { return cameraEdit; }
    VehiclePlate* PlateInput() const { return plateWidget; }
    CustomBaseComboBox* PlateColorBox() const { return plateColorBox; }
    CustomBaseComboBox* VehicleColorBox() const { return vehicleColorBox; }
    VehicleSearch::Criteria ReadCriteria() const;
    // Starts the export to a file without asking (the button asks first).
    void StartExport(const QString& strFile);
    ExportVehicleRecordThread* ExportThread() const;
    ProgressBarDialog* ProgressDialog() const;

signals:
    // A query ended (shown or failed); for tests and the benchmark.
    void queryFinished(int nCode);

public slots:
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void setCurrentPage();
    void OnPerPageChanged(int nIndex);
    void OnCellClicked(int nRow, int nColumn);
    void on_btnShow_clicked();
    void on_exportBtn_clicked();

protected:
    VehicleRecordSearch(QWidget* parent, bool bAlarm);

    // The alarm page's own criteria row items.
    CustomBaseComboBox* comboAralmType = nullptr;
    QLabel* labelCause = nullptr;
    CustomBaseComboBox* oConReasonBox = nullptr;

private:
    void BuildForm();
    void InitComboBoxes();
    // Today, the last 7 or the last 30 days (0, 1, 2) into the time fields.
    void ChooseQuickRange(int nWhich);
    void ResetCriteria();
    void Search();
    void QueryPage();
    void ShowPage(int nCode, unsigned int nNewTotal, const std::list<CVehicleRecordLogInfo>& listPage, int nStart);
    void UpdatePageInfo();
    void FillTable();
    int CurrentPageField() const;
    int PerPageCount() const;

    const bool m_bAlarm;
    unsigned int nTotal = 0;
    int nPageCount = 1;
    int nCurPage = 1;
    QList<CVehicleRecordLogInfo> lstRecord;
    bool bAutoShowDetail = true;
    CAlarmQueryCond oQueryCond;
    RecordExport* m_pExport = nullptr;
    bool m_bCauseColumnHidden = false;

    CustomDateTimeEdit* startTimeEdit = nullptr;
    CustomDateTimeEdit* endTimeEdit = nullptr;
    QPushButton* btnToday = nullptr;
    QPushButton* btnLast7Days = nullptr;
    QPushButton* btnLast1Month = nullptr;
    QLineEdit* cameraEdit = nullptr;
    VehiclePlate* plateWidget = nullptr;
    QLabel* labelVehicleType = nullptr;
    CustomBaseComboBox* vehicleTypeBox = nullptr;
    CustomBaseComboBox* plateColorBox = nullptr;
    CustomBaseComboBox* vehicleColorBox = nullptr;
    QPushButton* queryBtn = nullptr;
    QPushButton* resetBtn = nullptr;
    QPushButton* exportBtn = nullptr;
    QTableWidget* tableWidget = nullptr;
    QFrame* framePaging = nullptr;
    QLabel* labelTotal = nullptr;
    CustomBaseComboBox* perPageBox = nullptr;
    QPushButton* homeBtn = nullptr;
    QPushButton* prevBtn = nullptr;
    QPushButton* nextBtn = nullptr;
    QPushButton* lastBtn = nullptr;
    CustomEdit* pageEdit = nullptr;
    QLabel* labelPageCount = nullptr;
    QPushButton* btnShow = nullptr;
    QFrame* frameDetail = nullptr;
    VehicleRecordDetailBase* pDetail = nullptr;
};

class VehicleRecordAlarm : public VehicleRecordSearch
{
    Q_OBJECT
public:
    explicit VehicleRecordAlarm(QWidget* parent = nullptr);
    CustomBaseComboBox* MonitorTypeBox() const { return comboAralmType; }
    CustomBaseComboBox* CauseBox() const { return oConReasonBox; }

public slots:
    void OnResetCondition();
};

class VehicleRecordPassing : public VehicleRecordSearch
{
    Q_OBJECT
public:
    explicit VehicleRecordPassing(QWidget* parent = nullptr);
};
