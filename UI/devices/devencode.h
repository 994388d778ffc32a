#pragma once
// The encoding-device list of device management: the encoding devices the
// service manages with their status, kept current from the service's device
// events (reloads and repaints coalesced over 500 ms), filtered, sorted and
// checked; the operations add, edit, delete, time sync, status, and per row
// edit, configuration, web page and restart; and below, the discovery panel
// from which found devices are added.

#include "framework/pageform.h"

#include "Observer.h"
#include "beans/Device.h"

#include <QtCore/QList>

class SvcEvent;
class CStatusWindow;
class CustomIconBtn;
class DevSearchForm;
class EncodeDevModelEx;
class QLabel;
class QPushButton;
class QTimer;
class SearchEdit;
class TableViewEx;
class TimeSyncThread;
class UnreadNote;

class DevEncode : public PageForm
{
    Q_OBJECT
public:
    // The most encoding devices the client adds.
    static constexpr int DEVICE_ENCODER_LIMIT = 64;

    explicit DevEncode(QWidget* parent = nullptr);
    ~DevEncode() override;

    void InitPage() override;
    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    void OnServiceEvent(const SvcEvent& ev);

    // The room left under the limit for a count of devices, and the message
    // for a batch that does not fit (empty when it fits).
    static QString BatchRefusal(int nCount, int nBatch);

    const QList<CDeviceBean>& Devices() const { return m_listDev; }
    EncodeDevModelEx* Model() const { return m_pModel; }
    TableViewEx* Table() const { return m_pTable; }
    DevSearchForm* SearchForm() const { return m_pSearch; }
    CStatusWindow* StatusWindow() const { return m_pStatus; }
    TimeSyncThread* TimeSync() const { return m_pTimeSync; }
    QLabel* CountLabel() const { return m_pNum; }
    UnreadNote* Unread() const { return m_pUnread; }
    CustomIconBtn* AddButton() const { return m_pAdd; }
    CustomIconBtn* EditButton() const { return m_pEdit; }
    CustomIconBtn* DeleteButton() const { return m_pDel; }
    CustomIconBtn* TimeSyncButton() const { return m_pTimeSyncBtn; }
    CustomIconBtn* StatusButton() const { return m_pStatusBtn; }
    SearchEdit* KeywordEdit() const { return m_pKeyword; }

signals:
    void dev_status_changed(DEV_ID lDevId, long lStatus);
    void refresh_all();
    void notifyBindedFullChn();
    void refreshModelSig();

public slots:
    // bAsked false for a reload after an event: a read that fails then is
    // noted on the page and logged, not popped up.
    void OnRefreshAllDelay(bool bAsked = true);
    void OnRefreshDevStatus();
    void OnRefreshAll();
    void OnDevStatusChanged(DEV_ID lDevId, long lStatus);
    void onEncTableViewHeaderClicked(int column);
    void mouseEnterEncView(QModelIndex index);
    void onFilter(QString str);
    void on_pushButton_clicked();
    void on_oEncTableView_doubleClicked(QModelIndex index);

    void on_oAddEncDevBtn_clicked();
    void on_oModifyEncDevBtn_clicked();
    void on_oDelBtn_clicked();
    void on_btnTimeSync_clicked();
    void TimeSyncfinished();
    void on_btnShowStatus_clicked();
    void on_oEncConfigBtn_clicked();
    void doRemoteConfig();
    void doRestart();
    void addToGroup_slot(ORG_ID lGroupId, QList<CDeviceBean>& oDevList);
    void OnNotifyBindedFullChn();

private:
    void BuildForm();
    // The encoding devices the service holds; false (and said) when it cannot tell.
    bool CountDevices(int& nCount);
    // The first listed device whose id is checked, or null.
    const CDeviceBean* CheckedDevice() const;
    unsigned int DeviceRights(DEV_ID lDevId) const;

    QList<CDeviceBean> m_listDev;
    EncodeDevModelEx* m_pModel = nullptr;
    CStatusWindow* m_pStatus = nullptr;
    TimeSyncThread* m_pTimeSync = nullptr;
    QTimer* m_pReloadTimer = nullptr;
    QTimer* m_pStatusTimer = nullptr;
    bool m_bReloadPending = false;
    bool m_bRepaintPending = false;

    QLabel* m_pNum = nullptr;
    CustomIconBtn* m_pAdd = nullptr;
    CustomIconBtn* m_pEdit = nullptr;
    CustomIconBtn* m_pDel = nullptr;
    CustomIconBtn* m_pTimeSyncBtn = nullptr;
    CustomIconBtn* m_pStatusBtn = nullptr;
    UnreadNote* m_pUnread = nullptr;
    SearchEdit* m_pKeyword = nullptr;
    TableViewEx* m_pTable = nullptr;
    QPushButton* m_pHandle = nullptr;
    DevSearchForm* m_pSearch = nullptr;
};
