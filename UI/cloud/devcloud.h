#pragma once
// The Cloud tab of device management: a login panel while no cloud account
// is logged in, the account panel while one is, with the managed own and
// shared devices one above the other and the "Device Details" window. The
// account's blocking calls run as tasks behind the page's overlay.
//
// It is the subsystem's only observer of service events: device events
// re-read all four cloud lists at most once per 500 ms and hand them to its
// lists and to the details window.

#include "framework/waitingdlg.h"

#include "Observer.h"
#include "SvcTypes.h"

#include <list>

class SvcEvent;
class DevCloudDetail;
class DevCloudMine;
class DevCloudShare;
class QLabel;
class QPushButton;
class QTimer;

class DevCloud : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit DevCloud(QWidget* parent = nullptr);
    ~DevCloud() override;

    // After every login of the client: the tab keeps its state.
    void InitPage();

    void OnTaskFinished(int nResult, TaskThread* pThread) override;
    void OnServiceEvent(const SvcEvent& ev);

    bool IsLoggedIn() const { return m_bLoggedIn; }
    DevCloudMine* Mine() const { return m_pMine; }
    DevCloudShare* Shared() const { return m_pShare; }
    DevCloudDetail* Details() const { return m_pDetail; }
    QString Account() const;

signals:
    void update_sig();
    void devDelete_sig(CHN_ID lDevId);

public slots:
    void on_oLoginBtn_clicked();
    void on_oRegBtn_clicked();
    void on_btnLogout_clicked();
    void on_btnSwitchUser_clicked();
    void on_btnDevDetails_clicked();
    void OnUpdate();
    void on_pushButton_clicked();
    void on_btnRefresh_clicked();
    void OnRefreshDevStatus();
    void OnDevManage(const std::list<DEV_ID>& oDevIdlist, bool bIsMange);

private:
    void BuildForm();
    void EnterLoggedIn(const std::string& strAccount);
    void EnterLoggedOut();
    // Reads the page's two lists.
    void LoadLists();

    bool m_bLoggedIn = false;
    QTimer* m_pRefreshTimer = nullptr;
    bool m_bRefreshPending = false;
    DevCloudDetail* m_pDetail = nullptr;
    QWidget* m_pUnregPanel = nullptr;
    QWidget* m_pRegPanel = nullptr;
    QLabel* m_pAccount = nullptr;
    DevCloudMine* m_pMine = nullptr;
    DevCloudShare* m_pShare = nullptr;
    QPushButton* m_pToggle = nullptr;
};
