#pragma once
// The report tab of people counting: checked cameras, a unit (minute, hour,
// day, month) and a range of at most 60 units, or a quick range; the count
// runs in the service under a progress overlay with Stop, then the channels'
// counts are summed per unit into a line or bar chart and listed per camera
// and unit in a table that exports to CSV.

#include "analytics/passengerchart.h"
#include "framework/logicdevicepanel.h"
#include "framework/modelex.h"
#include "framework/superexportthread.h"

#include "beans/Device.h"
#include "beans/Av.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <list>

class CScopeSelectWgt;
class CustomBaseComboBox;
class CustomCheck;
class CustomProgressBar;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;
class ProgressBarDialog;
class QTimer;
class RecordExport;
class TableViewEx;

// The report's channel tree: counting cameras of video devices, checkable.
class PassengerVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PassengerVideoChnPanel(QWidget* parent = nullptr);

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override;
    bool FilterDevice(const CDeviceBean& oDev, bool& bKeepNode) override;
    bool FilterChannel(const CChannelBean& oChn, QStringList& listExtraIcon) override;
    void GetOrgExtChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
    void GetLogicChannels(ORG_ID lOrgId, std::list<CChannelBean>& listChn) override;
};

// The dark layer over the report while the service counts: "Progress" with
// a bar and Stop; the host cannot be closed while it shows.
class PassengerProgress : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerProgress(QWidget* pHost);
    void SetValue(int nValue);
    int Value() const;
    QPushButton* StopButton() const { return m_pStop; }

signals:
    void stop_search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_pHost = nullptr;
    CustomProgressBar* m_pBar = nullptr;
    QPushButton* m_pStop = nullptr;
};

// The table's rows: the report's own list, reordered when the table is sorted.
class CPassengerModelEx : public ModelEx
{
    Q_OBJECT
public:
    CPassengerModelEx(QTableView* pView, QList<CPassengerInfo>* pRows, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

protected:
    void ApplySortOrder(const QVector<int>& order) override;

private:
    QList<CPassengerInfo>* m_pRows;
};

// Writes a copy of the report's table as CSV on its own thread: the name
// line, the headers, then the rows in the order they were handed over.
class PassengerExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    PassengerExportThread() = default;
    ~PassengerExportThread() override;

    // Set before start().
    QString strName;
    QStringList listHeader;
    QList<CPassengerInfo> listRows;

protected:
    void DoExport() override;
};

class PassengerReport : public QWidget
{
    Q_OBJECT
public:
    explicit PassengerReport(QWidget* parent = nullptr);
    ~PassengerReport() override;

    void InitReport();
    void CloseReport();

    // Writes the table as it is now to CSV, with progress, off the GUI
    // thread; its end is announced. false when it did not start.
    bool ExportCsv(const QString& strPath, const QString& strName);
    QString GetExportName(int nReportType) const;
    void FillTable(int nReportType, int nUnits, std::list<CTrafficStatisticsData>& listData);
    void GetTimeText(int nReportType, int nIndex, QString& strText) const;

    // What tests and the gallery look at.
    PassengerVideoChnPanel* ChannelPanel() const { return m_pPanel; }
    CScopeSelectWgt* RangeField() const { return m_pRange; }
    CustomBaseComboBox* TypeCombo() const { return m_pType; }
    CustomPlotEx* Chart() const { return m_pChart; }
    PassengerProgress* Progress() const { return m_pProgress; }
    TableViewEx* Table() const { return m_pTable; }
    CPassengerModelEx* Model() const { return m_pModel; }
    QScrollBar* ScrollBar() const { return m_pScroll; }
    const QList<CPassengerInfo>& Rows() const { return m_listPassengerInfo; }
    const CTrafficStatisticsData& Totals() const { return m_oTotalData; }
    const CTrafficStatisticsCond& Condition() const { return m_oSearchCond; }
    int TimeUnits() const { return m_nTimeUnits; }
    bool IsSearching() const { return m_bSearching; }
    QPushButton* QuickButton(int nIndex) const;
    RecordExport* Export() const { return m_pExport; }

signals:

public slots:
    void on_btn_Statistics_clicked();
    void on_btn_Curvegraph_clicked();
    void on_btn_Bargraph_clicked();
    void OnCheckedEnterClicked(bool bChecked);
    void OnCheckedLeftClicked(bool bChecked);
    void on_btn_Export_clicked();
    void mouseEnterEncView(const QModelIndex& index);
    void OnStopSearchData();
    void OnGetSearchProgress();
    void OnCustomSearchType(int nIndex);
    void OnBtnTodayClicked();
    void OnBtnLastSevenClicked();
    void OnBtnLastThirtyClicked();

private slots:
    void slotTimeChanged();
    void OnReportEvent(const SvcEvent& ev);

private:
    void BuildForm();
    bool CheckTimeRange();
    // A count on the record kit's worker under the progress layer.
    void StartSearch(CTrafficStatisticsCond& oCond);
    void FetchData();
    void EndSearch();
    void ShowData(int nCode, const std::list<CTrafficStatisticsData>& listData);
    void ClearResult();
    void ResetCond();
    void SetDefaultTimeRange();
    void SetEnterIconStyle(bool bCurve, bool bShown);
    void SetLeftIconStyle(bool bCurve, bool bShown);
    void QuickSearch(int nReportType, N_TIME_T tStart, N_TIME_T tEnd, int nUnits, QPushButton* pPressed);
    bool CheckedChannels(QList<CHN_ID>& listChn);
    void SelectType(int nReportType);

    PassengerVideoChnPanel* m_pPanel = nullptr;
    CustomBaseComboBox* m_pType = nullptr;
    CScopeSelectWgt* m_pRange = nullptr;
    QPushButton* m_pBtnCount = nullptr;
    QPushButton* m_pBtnToday = nullptr;
    QPushButton* m_pBtnSeven = nullptr;
    QPushButton* m_pBtnThirty = nullptr;
    QLabel* m_pUnit = nullptr;
    QPushButton* m_pBtnCurve = nullptr;
    QPushButton* m_pBtnBar = nullptr;
    CustomPlotEx* m_pChart = nullptr;
    QScrollBar* m_pScroll = nullptr;
    QFrame* m_pLegend = nullptr;
    CustomCheck* m_pCheckEnter = nullptr;
    CustomCheck* m_pCheckLeft = nullptr;
    QPushButton* m_pEnterIcon = nullptr;
    QPushButton* m_pLeftIcon = nullptr;
    QPushButton* m_pBtnExport = nullptr;
    TableViewEx* m_pTable = nullptr;

    CPassengerModelEx* m_pModel = nullptr;
    QList<CPassengerInfo> m_listPassengerInfo;
    std::list<CTrafficStatisticsData> m_listTrafficData;
    CTrafficStatisticsData m_oTotalData;
    bool m_bShowEnter = false;
    bool m_bShowLeft = false;
    bool m_bCurveGraph = true;
    CTrafficStatisticsCond m_oSearchCond;
    QButtonGroup* m_pGraphGroup = nullptr;
    // From the start of a count until its figures are shown or dropped.
    bool m_bSearching = false;
    // The service has said which count it started (m_lSearchId).
    bool m_bStarted = false;
    // Stop was pressed before that.
    bool m_bStopAsked = false;
    long long m_lSearchId = 0;
    QTimer* m_pTimer = nullptr;
    PassengerProgress* m_pProgress = nullptr;
    int m_nTimeUnits = 0;
    RecordExport* m_pExport = nullptr;
};
