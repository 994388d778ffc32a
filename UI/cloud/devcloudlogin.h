#pragma once
// "Cloud Login": the cloud account's user name and password, "Auto Login",
// and links to the cloud's registration and password pages. The login runs
// behind the dialog's overlay; on success the account is remembered in
// config.ini [DevCloudUser] and the dialog accepts; a failure is said,
// reported through sig_Finish, and the dialog stays open.
//
// A remembered login shows a stand-in in the password field, never a
// password: pressed as it is, it logs in with the kept token; any edit of it
// starts a new password.

#include "framework/waitingdlg.h"

class CustomCheck;
class CustomEdit;
class QPushButton;
class WidgetTitle;

class DevCloudLogin : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudLogin(QWidget* parent = nullptr);

    void OnTaskFinished(int nResult, TaskThread* pThread) override;

signals:
    void sig_Finish(int nResult, TaskThread* pThread);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private slots:
    void on_btnForget_clicked();
    void on_btnReg_clicked();
    void on_oLogin_clicked();

private:
    WidgetTitle* m_pTitle = nullptr;
    CustomEdit* m_pName = nullptr;
    CustomEdit* m_pPassword = nullptr;
    CustomCheck* m_pRemember = nullptr;
    QPushButton* m_pLogin = nullptr;
    // The remembered account's user and token, offered behind the stand-in.
    QString m_strKeptUser;
    QString m_strKeptToken;
};
