#pragma once
// "Device Details": every cloud device of the account, its own above and
// those shared with it below, where the operator chooses which the client
// manages. Each such change runs as a task behind the window's overlay; the
// lists change with the account page's next refresh.

#include "framework/waitingdlg.h"

#include "beans/Device.h"

#include <list>

class DevCloudMineManage;
class DevCloudShareManage;
class DialogTitle;
class QPushButton;

class DevCloudDetail : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudDetail(QWidget* parent = nullptr);

    // bShowCode false leaves the code of a list not read to the lists'
    // notes (the window is not shown).
    void LoadDevices(bool bShowCode = true);
    // Keeps the check marks.
    void SetDevices(std::list<CDeviceBean>& listMine, std::list<CDeviceBean>& listShared, int nManaged);
    void OnTaskFinished(int nResult, TaskThread* pThread) override;

    DevCloudMineManage* Mine() const { return m_pMine; }
    DevCloudShareManage* Shared() const { return m_pShare; }
    QPushButton* Toggle() const { return m_pToggle; }

public slots:
    void on_pushButton_clicked();
    void OnDevManage(const std::list<DEV_ID>& oDevIdlist, bool bIsMange);
    void showMax();

private:
    bool m_bMaximized = false;
    DialogTitle* m_pTitle = nullptr;
    DevCloudMineManage* m_pMine = nullptr;
    DevCloudShareManage* m_pShare = nullptr;
    QPushButton* m_pToggle = nullptr;
};
