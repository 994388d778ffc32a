#pragma once
// The cloud device chooser: lists the VMS devices of the logged-in cloud
// account, detects the local NAT type, and on OK ends the current session
// and logs in to the chosen device. exec() returns 0 when the device login
// succeeded, the service's code when it failed, -1 when closed otherwise.
//
// The service calls run off the GUI thread; the chooser is covered by its
// busy overlay meanwhile.

#include "framework/dialogex.h"

#include "beans/Cloud.h"

#include <functional>

#include <list>

class CustomMainBtn;
class GetNatTypeThread;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class WaitWidget;

class LoginCloudDevice : public DialogEx
{
    Q_OBJECT
public:
    explicit LoginCloudDevice(QWidget* parent);
    ~LoginCloudDevice() override;

    void SetCloudAccount(const QString& strAccount);
    void SetServiceArea(int nArea);
    void LoadCloudDevices();
    void FillDevList();

    // A service call of the chooser is under way.
    bool IsBusy() const { return m_bBusy; }
    const CCloudDevBean& SelectedDevice() const { return m_oSelected; }

public slots:
    void onItemClicked(QListWidgetItem* item);
    void onItemDoubleClicked(QListWidgetItem* item);
    void onBtnOkClicked();
    void onRefreshDevList();
    void OnCloseWindow() override;
    void OnGetNatType();
    void OnSetNatType(int nType);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // A close from outside (window system, forced re-login) ends the run
    // with -1 like the title bar's close, never with QDialog's 0.
    void closeEvent(QCloseEvent* event) override;

private:
    int CallService(const std::function<int()>& fnCall);

    struct Form
    {
        QLabel* label = nullptr;
        QPushButton* refreshBtn = nullptr;
        QListWidget* CoudDevList = nullptr;
        QPushButton* delect = nullptr;
        CustomMainBtn* okBtn = nullptr;
        QLabel* label_mess = nullptr;
    };
    Form* ui = nullptr;
    QString m_strAccount;
    std::list<CCloudDevBean> m_listDev;
    CCloudDevBean m_oSelected;
    int m_nArea = 1;
    GetNatTypeThread* m_pNatThread = nullptr;
    WaitWidget* m_pWait = nullptr;
    bool m_bBusy = false;
    bool m_bClosed = false;
};
