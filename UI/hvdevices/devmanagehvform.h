#pragma once
// The HV encoder list: every device the service holds, one row each, with
// Auto Search, Add, Delete (a task), Status and, per row, edit and remote
// configuration. Additions, changes and deletions reload the list; status
// events re-read one device each and repaint the table at most once per
// 500 ms.

#include "devices/devtablemodel.h"
#include "framework/pageform.h"
#include "framework/tableviewex.h"

#include "Observer.h"
#include "beans/Device.h"

#include <QtCore/QList>

class SvcEvent;
class CEventBean;
class CustomIconBtn;
class QLabel;
class QTimer;

class DevManageHVModel : public DeviceTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColCheck,
        ColIp,
        ColName,
        ColType,
        ColProtocol,
        ColModel,
        ColStatus,
        ColOperation,
        ColumnCount
    };
    DevManageHVModel(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent);

protected:
    QString CellText(const CDeviceBean& dev, int nColumn) const override;
};

class DevManagerHVView : public TableViewEx
{
    Q_OBJECT
public:
    explicit DevManagerHVView(QWidget* pParent = nullptr);
};

// Deletes the devices; the list follows the service's event.
class DevHVDeleteThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevHVDeleteThread(const QList<DEV_ID>& listIds) : m_listIds(listIds) {}

protected:
    int RunTask() override;

private:
    QList<DEV_ID> m_listIds;
};

class DevManageHVForm : public PageForm
{
    Q_OBJECT
public:
    // How long status events are gathered before one repaint.
    static constexpr int kStatusRepaintMs = 500;

    explicit DevManageHVForm(QWidget* parent = nullptr);
    ~DevManageHVForm() override;
    void InitPage() override {}
    void RefreshList();
    void OnServiceEvent(const SvcEvent& ev);
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

    const QList<CDeviceBean>& Devices() const { return m_listDev; }
    DevManageHVModel* Model() const { return m_pModel; }
    DevManagerHVView* Table() const { return m_pTable; }
    QLabel* CountLabel() const { return m_pCount; }
    bool IsStatusRepaintPending() const { return m_bStatusPending; }
    // Repaints of the table made for status events.
    int StatusRepaints() const { return m_nStatusRepaints; }

signals:
    void notifyBindedFullChn();
    void dev_status_changed(DEV_ID lDevId, long lStatus);
    void refresh_all();

private slots:
    void mouseEnterRecView(QModelIndex index);
    void onTableViewHeaderClicked(int column);
    void on_btnAutoSearch_clicked();
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnStaust_clicked();
    void on_oModifyEncDevBtn_clicked();
    void doRemoteConfig();
    void OnNotifyBindedFullChn();
    void OnDevStatusChanged(DEV_ID lDevId, long lStatus);
    void OnRefresh();
    void OnRefreshDevStatus();
    void on_oEncTableView_doubleClicked(QModelIndex index);

private:
    // The first listed device, in table order, whose row is checked.
    int FirstCheckedRow() const;

    QList<CDeviceBean> m_listDev;
    DevManageHVModel* m_pModel = nullptr;
    DevManagerHVView* m_pTable = nullptr;
    QLabel* m_pCount = nullptr;
    QTimer* m_pStatusTimer = nullptr;
    bool m_bStatusPending = false;
    int m_nStatusRepaints = 0;
};
