#pragma once
// "Auto Search" of the HV encoder pages: probes the network (the whole of it
// or an IPv4 range) on a task, lists what answered with its added state,
// filters by added state and type, and adds one device (the encoder
// information dialog) or a batch (the batch-add dialog, on a task) within
// 128 encoding devices. Device events of the service keep "Added" current.

#include "framework/waitingdlg.h"
#include "hvdevices/onlinedevhvmodel.h"

#include "Observer.h"
#include "beans/Device.h"

#include <QtCore/QList>
#include <QtCore/QMutex>

#include <list>

class SvcEvent;
class CEventBean;
class CustomBaseComboBox;
class CustomIconBtn;
class DialogTitle;
class DevSearchHVForm;
class IpAddress;

// The discovery call; its result is read by the dialog once the task ended.
class SendProbeThread : public TaskThread
{
    Q_OBJECT
public:
    SendProbeThread(const DevSearchCond& oCond, const std::list<CDiscoveryBean>& listFound, DevSearchHVForm* pDialog);
    std::list<CDiscoveryBean> Found() const;

protected:
    int RunTask() override;

private:
    mutable QMutex m_mutex;
    std::list<CDiscoveryBean> m_listFound;
    DevSearchCond m_cond;
    DevSearchHVForm* m_pDialog = nullptr;
};

// Adds a batch; each device comes back with its id, or -1 when refused.
class DevBatchAddThread : public TaskThread
{
    Q_OBJECT
public:
    explicit DevBatchAddThread(const std::list<CDeviceBean>& listDev) : m_listDev(listDev) {}
    const std::list<CDeviceBean>& Devices() const { return m_listDev; }

protected:
    int RunTask() override;

private:
    std::list<CDeviceBean> m_listDev;
};

class DevSearchHVForm : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevSearchHVForm(QWidget* parent = nullptr);
    ~DevSearchHVForm() override;

    // Probes without a range until Search or a filter was used, after that
    // with the two addresses ("0" and "0" when both are empty).
    void StartProbe();
    void RefreshTable();
    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    void OnServiceEvent(const SvcEvent& ev);

    // The rows to show: the records passing status s (0 not added, 1 added,
    // 2 all) and type t (0 all, 1 NVR, 2 IPC), in order.
    static QList<OnLineDevItem> FilterDevices(const std::list<CDiscoveryBean>& listAll, int s, int t);
    // The checked rows not yet added, as device records to add.
    void GetCheckedDevices(std::list<CDeviceBean>& listDev);

    const QList<OnLineDevItem>& ShownRows() const { return m_rows; }
    const std::list<CDiscoveryBean>& FullResult() const { return m_listAll; }
    OnLineDevHVModel* Model() const { return m_pModel; }
    DevSearchHVView* Table() const { return m_pTable; }
    IpAddress* StartAddress() const { return m_pStart; }
    IpAddress* EndAddress() const { return m_pEnd; }
    CustomBaseComboBox* StatusFilter() const { return m_pStatus; }
    CustomBaseComboBox* TypeFilter() const { return m_pType; }
    CustomIconBtn* BatchAddButton() const { return m_pBtnBatchAdd; }
    CustomIconBtn* SearchButton() const { return m_pBtnSearch; }

signals:
    void refresh_all();

private slots:
    void on_btn_Close_clicked();
    void on_btnBatchAdd_clicked();
    void on_btnSearch_clicked();
    void doDevAdd();
    void onOnlineTableViewHeaderClicked(int column);
    void StatusChanged();
    void TypeChanged();
    void IsAdded(int nIndex, bool& bAdded);
    void OnStartChanged(QString section1, QString section2, QString section3, QString section4);
    void OnEndChanged(QString section1, QString section2, QString section3, QString section4);
    void OnRefresh();

private:
    void BuildForm();
    void ApplyFilter();
    void LoadRows(const QList<OnLineDevItem>& rows);
    // The encoding devices held, or -1 (the error shown) when unknown.
    int HeldEncoders();
    void OnProbeResult(const std::list<CDiscoveryBean>& listFound);

    QList<OnLineDevItem> m_rows;
    std::list<CDiscoveryBean> m_listAll;
    bool m_bRange = false;
    int m_nStatus = 2;
    int m_nType = 0;
    bool m_bCheckAll = true;
    OnLineDevHVModel* m_pModel = nullptr;
    DevSearchHVView* m_pTable = nullptr;
    DevServerDelegate* m_pDelegate = nullptr;
    DialogTitle* m_pTitle = nullptr;
    IpAddress* m_pStart = nullptr;
    IpAddress* m_pEnd = nullptr;
    CustomBaseComboBox* m_pStatus = nullptr;
    CustomBaseComboBox* m_pType = nullptr;
    CustomIconBtn* m_pBtnBatchAdd = nullptr;
    CustomIconBtn* m_pBtnSearch = nullptr;
};
