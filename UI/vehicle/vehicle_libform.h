#pragma once
// "Vehicle Library": the library tree on the left; on the right the filter,
// the management buttons, the vehicles of the chosen library a page at a
// time (16, 24 or 32) and the paging bar. Member changes are not applied to
// the table by the tab itself: the service's events reload it. A second
// instance, made non-editable, is where the monitoring task editor picks
// vehicles.

#include "framework/waitingdlg.h"

#include "beans/Vehicle.h"
#include "Observer.h"
#include "core/service_events.h"

#include <QtCore/QList>

#include <functional>
#include <list>

class CAlarmQueryCond;
class CBatchTaskResult;
class CServiceManager;

class CustomBaseComboBox;
class CustomComBtn;
class CustomEdit;
class CustomIconBtn;
class CustomMainBtn;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class VehicleLibList;
class VehicleLibMemberDelegate;
class VehicleLibMemberViewEx;
class VehicleLibMemeberModel;

class VehicleLibForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit VehicleLibForm(QWidget* parent = nullptr);
    ~VehicleLibForm() override;

    void OnTaskFinished(int nResult, TaskThread* pThread) override;

    void InitPage();
    void SetEditable(bool bEditable);
    void GetCheckedVehicles(QList<CVehicleInfo>& listVehicle) const;
    void ClearChecked();
    // The filter as query items (plate, vehicle type, plate colour, plate
    // type, vehicle colour; only those chosen).
    void BuildQueryCond(CAlarmQueryCond& oCond) const;

    // The CSV column titles: 0 plate, 1 plate colour, 2 plate type,
    // 3 vehicle type, 4 vehicle colour (each with its list of values),
    // 5 image path.
    static QString GetTemplateColTitle(int nCol);
    // Writes the import template; false with the reason.
    static bool WriteTemplate(const QString& strPath, QString& strError);

    COMMON_ID CurrentLibId() const { return m_lLibId; }
    const QList<CVehicleInfo>& PageVehicles() const { return m_listVehicle; }
    int Total() const { return m_nTotal; }
    int PageCount() const { return m_nPageCount; }
    VehicleLibList* LibraryTree() const { return oLibList; }
    VehicleLibMemberViewEx* Table() const { return tableView; }
    VehicleLibMemeberModel* Model() const { return m_pModel; }

public slots:
    void OnRefreshLater(bool bLater, bool bNow);
    void OnCheckAll(int nColumn);
    void OnReportEvent(const SvcEvent& ev);
    void OnQueryLib(COMMON_ID lLibId);
    void slot_OnDelLib(COMMON_ID lLibId);
    void OnEditMember(int nRow);
    void OnDelMember(int nRow);
    void on_btnQuery_clicked();
    void on_btnReset_clicked();
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_btnImport_clicked();
    void on_btnBatchAdd_clicked();
    void on_btnBatchExport_clicked();
    void on_perPageNumberCombo_activated(int nIndex);
    void on_btnDel_clicked();
    void on_btnWipeIn_clicked();
    void on_btnRemove_clicked();
    void on_btnDownload_clicked();
    // Runs on the import's worker thread when the import asks for it.
    void slot_OnWipeVehicleLib(QList<COMMON_ID>& listVehicle, QList<COMMON_ID>& listLib);
    void OnCurrentPageChanged();

private:
    void BuildForm();
    void InitWidgets();
    void InitQueryCond(bool bInit);
    int PerPage() const;
    bool QueryPage(int nStart);
    void QueryFirstPage();
    void QueryCurrentPage();
    void UpdatePageInfo();
    bool ConfirmDropSelection();
    // Yes when the library is not in use, or the user goes on anyway.
    bool ConfirmInUse();
    // The in-use question itself; true for Yes.
    bool AskInUse();
    // The questions before vehicles are deleted: "Are you sure you want to
    // delete it?", then the in-use question when the library, or one of the
    // vehicles through another library, is used by a monitoring task (unless
    // bInUseAsked: the toolbar asked it before anything else).
    bool ConfirmDelete(const QList<COMMON_ID>& listIds, bool bInUseAsked);
    bool AnyInMonitor(const QList<COMMON_ID>& listIds) const;
    QList<COMMON_ID> CheckedIds() const;
    // One batch call on the checked members (after ConfirmInUse), its
    // result shown per member.
    void BatchOnChecked(const std::function<int(CServiceManager*, std::list<long long>&, std::list<CBatchTaskResult>&)>& fnCall);
    void StartExport(const QString& strPath, int nCount);

    VehicleLibList* oLibList = nullptr;
    QFrame* line = nullptr;
    QFrame* frame_4 = nullptr;
    QLabel* label_2 = nullptr;
    CustomBaseComboBox* comb_Type = nullptr;
    QLineEdit* edit_vehicleId = nullptr;
    CustomBaseComboBox* comb_PlateType = nullptr;
    CustomBaseComboBox* comb_VehType = nullptr;
    CustomBaseComboBox* comb_VehColor = nullptr;
    CustomBaseComboBox* comb_PlateColor = nullptr;
    CustomMainBtn* btnQuery = nullptr;
    CustomComBtn* btnReset = nullptr;
    CustomIconBtn* btnBatchAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    CustomIconBtn* btnWipeIn = nullptr;
    CustomIconBtn* btnRemove = nullptr;
    CustomIconBtn* btnImport = nullptr;
    CustomIconBtn* btnBatchExport = nullptr;
    CustomIconBtn* btnDownload = nullptr;
    VehicleLibMemberViewEx* tableView = nullptr;
    QLabel* labelTotal = nullptr;
    CustomBaseComboBox* perPageNumberCombo = nullptr;
    QPushButton* homeBtn = nullptr;
    QPushButton* prevBtn = nullptr;
    QPushButton* nextBtn = nullptr;
    QPushButton* lastBtn = nullptr;
    CustomEdit* pageEdit = nullptr;
    QLabel* totalNumberLable = nullptr;

    VehicleLibMemeberModel* m_pModel = nullptr;
    VehicleLibMemberDelegate* m_pDelegate = nullptr;
    bool m_bEditable = true;
    bool m_bRefreshLater = false;
    int m_nTotal = 0;
    int m_nPageCount = 1;
    int m_nCurPage = 1;
    COMMON_ID m_lLibId = -1;
    QList<CVehicleInfo> m_listVehicle;
};
