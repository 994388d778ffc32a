#pragma once
// The access-control device list of device management: the access devices
// the service holds (at most 32) with their status, filtered, sorted and
// checked; add, edit, delete, configuration and time sync; below, the
// discovery panel from which found access devices are added. Reloads and
// repaints are coalesced over 500 ms. A device the service reports as added
// on other clients too is kept only when the user says so; kept devices
// waiting for their pass-through records are subscribed again every ten
// minutes.

#include "devices/devtablemodel.h"
#include "framework/waitingdlg.h"

#include "Observer.h"
#include "beans/Device.h"

#include <QtCore/QList>

#include <memory>

class SvcEvent;
class CustomIconBtn;
class DevSearchForm;
class QLabel;
class QTimer;
class SearchEdit;
class TableViewEx;
class UnreadNote;
class TimeSyncThread;
struct DevListFrame;

// The access-device table: check mark, name, address, status, model, version.
class AccessDevModelEx : public DeviceTableModel
{
    Q_OBJECT
public:
    AccessDevModelEx(QTableView* pView, QList<CDeviceBean>* pDevices, QObject* pParent = nullptr);

protected:
    QString CellText(const CDeviceBean& dev, int nColumn) const override;
};

class DevAccess : public WaitTaskWidget
{
    Q_OBJECT
public:
    static constexpr int DEVICE_ACCESS_LIMIT = 32;
    static constexpr int SUBSCRIBE_RETRY_MS = 600000;

    explicit DevAccess(QWidget* parent = nullptr);
    ~DevAccess() override;

    // After every login: the device-management right on the buttons.
    void InitPage();
    void OnServiceEvent(const SvcEvent& ev);
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

    const QList<CDeviceBean>& Devices() const { return m_listDev; }
    AccessDevModelEx* Model() const { return m_pModel; }
    TableViewEx* Table() const;
    DevSearchForm* SearchForm() const;
    QLabel* CountLabel() const;
    CustomIconBtn* AddButton() const { return m_pAdd; }
    CustomIconBtn* EditButton() const { return m_pEdit; }
    CustomIconBtn* DeleteButton() const { return m_pDel; }
    CustomIconBtn* ConfigButton() const { return m_pCfg; }
    UnreadNote* Unread() const { return m_pUnread; }
    CustomIconBtn* TimeSyncButton() const { return m_pTimeSyncBtn; }
    TimeSyncThread* TimeSync() const { return m_pTimeSync; }
    QTimer* SubscribeTimer() const { return m_pSubscribeTimer; }
    int ReloadCount() const { return m_nReloads; }

signals:
    void sigDevStatusChanged(DEV_ID lDevId, long lStatus);
    void sigRefreshAll();
    void sigNotifyBindedFullChn();
    void sigSubscribeAlarmOverLimit(DEV_ID lDevId);

public slots:
    void slotDobuleClickedTableView(QModelIndex index);
    void slotAddAccessDev();
    void slotModifyAccessDev();
    void slotDelAccessDev();
    void slotCfgAccessDev();
    void slotTimeSyncAccessDev();
    // bAsked false for a reload after an event: a read that fails then is
    // noted on the page and logged, not popped up.
    void slotRefreshAllDelay(bool bAsked = true);
    void slotRefreshDevStatus();
    void slotTimeSyncfinished();
    void slotNotifyBindedFullChn();
    void slotMouseEnterTableView(QModelIndex index);
    void slotSwitchOnlineTable();
    void slotClickTableViewHeader(int column);
    void slotFilterCondition(QString str);
    void slotAddToGroup(ORG_ID lGroupId, QList<CDeviceBean>& oDevList);
    void slotDevStatusChanged(DEV_ID lDevId, long lStatus);
    void slotRefreshAll();
    void slotSubscribeAlarmOverLimit(DEV_ID lDevId);
    void slotSubscribeAlarm();

private:
    const CDeviceBean* CheckedDevice() const;
    // The access devices the service holds; false (said) when it could not
    // count them.
    bool AccessDeviceCount(int& nCount) const;

    std::unique_ptr<DevListFrame> m_pFrame;
    QList<CDeviceBean> m_listDev;
    AccessDevModelEx* m_pModel = nullptr;
    TimeSyncThread* m_pTimeSync = nullptr;
    QTimer* m_pRefreshTimer = nullptr;
    QTimer* m_pStatusTimer = nullptr;
    QTimer* m_pSubscribeTimer = nullptr;
    CustomIconBtn* m_pAdd = nullptr;
    CustomIconBtn* m_pEdit = nullptr;
    CustomIconBtn* m_pDel = nullptr;
    CustomIconBtn* m_pCfg = nullptr;
    CustomIconBtn* m_pTimeSyncBtn = nullptr;
    UnreadNote* m_pUnread = nullptr;
    int m_nReloads = 0;
};
