// The login dialog's login: by hand or automatically at start, the answer checked, the choices kept.
#include "logindlg.h"
#include "logindlg_shared.h"

#include "lockcover.h"
#include "loginclouddevice.h"
#include "loginprogress.h"
#include "loginthread.h"
#include "offguithread.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "SvcConfigIds.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace {

// Codes of a refused authentication. Whatever else went wrong (no server,
// no licence, a store failure) is named as it is.
bool IsAuthenticationCode(int nCode)
{
    switch (nCode) {
    case SVC_ERR_USER_LOCKED:
    case SVC_ERR_USER_NOT_FOUND:
    case SVC_ERR_WRONG_USER_OR_PASSWORD:
    case SVC_ERR_WRONG_CREDENTIALS:
        return true;
    default:
        return false;
    }
}

// Until when an account is locked out (0: it is not, or nobody can say).
// strUser empty: the session's own.
long long LockEnd(const std::string& strUser)
{
    long long until = 0;
    CServiceManager* svc = Svc();
    if (!svc || svc->SessionGetLockEnd(strUser, until) != SVC_OK)
        return 0;
    return until;
}

} // namespace

QString LoginDlg::LockedOutText(long long nUntil)
{
    if (nUntil <= 0)
        return tr("This account is locked after too many incorrect passwords.");
    const QString when = QDateTime::fromSecsSinceEpoch(nUntil).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return tr("This account is locked until %1 after too many incorrect passwords.").arg(when);
}

void LoginDlg::on_btnLogin_clicked()
{
    if (!isVisible())
        return;
    // A login under way is not disturbed: modes 1 and 4 would end the
    // session it is opening.
    if (IsTaskRunning())
        return;
    const std::string user = Utf8(ui->lineEdit_UserName->text());
    if (user.empty()) {
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Please enter the username."));
        return;
    }
    const std::string password = Utf8(ui->lineEdit_Pwd->text());
    m_lastAttempt.strUserName = user;
    m_lastAttempt.strPassword = password;

    CServiceManager* svc = Svc();
    if (m_nMode == 3) {
        StartTask(new UnlockThread(password));
        return;
    }
    if (!PagesReady())
        return;
    if (m_nMode == 1 || m_nMode == 4) {
        // What the leaving session left running or open ends before the
        // next user is logged in.
        EndSessionWork();
        if (m_pMainWindow)
            MainWindowShow(false);
        // Hidden now: the next session's window comes up uncovered.
        m_pLockCover->Release();
        if (svc)
            SvcCodeNotShown(svc->SessionLogout(), SvcWhy::Teardown);
    }
    // The progress window hears the login's events from its start.
    Progress();
    const int area = ui->cbxSerArea->currentData().toInt();
    StartTask(new LoginThread(user, password, area, m_bCloudLogin));
}

void LoginDlg::OnTaskFinished(int nResult, TaskThread* pThread)
{
    if (qobject_cast<UnlockThread*>(pThread)) {
        if (nResult != 0) {
            // Wrong unlocks count toward the account's lock-out: once it is
            // locked, the right password is refused too, and that is said.
            const long long until = IsAuthenticationCode(nResult) ? LockEnd(std::string()) : 0;
            const QString text = nResult == SVC_ERR_USER_LOCKED || until > 0 ? LockedOutText(until)
                                 : IsAuthenticationCode(nResult)             ? tr("Incorrect password.")
                                                                             : TxtErrCode::GetInstance()->GetErrText(nResult);
            MyMessagBox::ShowMessage(MSGBOX_OK, text);
            return;
        }
        m_pLockCover->Release();
        accept();
        // The keyboard goes back to the window the lock was called from: the
        // window manager would hand it to whichever window it likes (KWin:
        // an e-map preview it hid during the lock).
        if (QWidget* main = MainWidget(); main && main->isVisible()) {
            main->raise();
            main->activateWindow();
        }
        return;
    }
    auto* login = qobject_cast<LoginThread*>(pThread);
    if (!login)
        return;
    if (!login->IsCloudLogin()) {
        if (!CheckLoginResult(nResult, &m_lastAttempt.strUserName))
            return;
    } else {
        if (nResult != 0) {
            MyMessagBox::ShowMessage(MSGBOX_OK, TxtErrCode::GetInstance()->GetErrText(nResult));
            return;
        }
        for (;;) {
            const int nDevice = ChooseCloudDevice(false);
            if (nDevice == -1)
                return;
            if (CheckLoginResult(nDevice))
                break;
        }
    }
    SaveStartupParam();
    emit sig_initLoginProgress();
    accept();
}

bool LoginDlg::CheckLoginResult(int nResult, const std::string* pUser)
{
    if (nResult == 0)
        return true;
    // A locked account is not a wrong password: it says so and until when
    // (also when this very attempt locked it).
    const long long until = pUser && IsAuthenticationCode(nResult) ? LockEnd(*pUser) : 0;
    const QString text = nResult == SVC_ERR_USER_LOCKED || until > 0 ? LockedOutText(until)
                         : IsAuthenticationCode(nResult)             ? tr("Incorrect username or password.")
                                                                     : TxtErrCode::GetInstance()->GetErrText(nResult);
    MyMessagBox::ShowMessage(MSGBOX_OK, text);
    return false;
}

int LoginDlg::ChooseCloudDevice(bool bSwitching)
{
    CloudChooser();
    // One chooser run at a time (its calls keep the event loop going).
    if (m_bChoosing)
        return -1;
    m_bChoosing = true;
    QString account;
    if (bSwitching) {
        CenterOnMainWindow();
        CStartupParam startup;
        if (CServiceManager* svc = Svc())
            ShowSvcFailure(svc->GetSysConfig(SYS_CFG_STARTUP, &startup));
        account = FromUtf8(startup.strCloudUser);
    } else {
        account = ui->lineEdit_UserName->text();
    }
    m_pCloudDevice->SetCloudAccount(account);
    m_pCloudDevice->SetServiceArea(ui->cbxSerArea->currentData().toInt());
    const int nResult = m_pCloudDevice->exec();
    m_bChoosing = false;
    return nResult;
}

void LoginDlg::SaveStartupParam()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    const std::string user = Utf8(ui->lineEdit_UserName->text());
    const std::string password = Utf8(ui->lineEdit_Pwd->text());
    // A form not filled from the record (it could not be read) shows no
    // choice of the user's over it: nothing of it is stored.
    if (m_nStartupRecordUnread != 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kLoginDlgSource, __LINE__,
                   QStringLiteral("Start-up settings not stored: the form was not read from them [%1]").arg(m_nStartupRecordUnread));
        return;
    }
    CStartupParam startup;
    // What this page does not show (cloud device, language of the start-up
    // record) comes from the stored record: one that cannot be read is not
    // written over with defaults.
    if (const int rc = svc->GetSysConfig(SYS_CFG_STARTUP, &startup)) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kLoginDlgSource, __LINE__, QStringLiteral("Start-up settings not read [%1]").arg(rc));
        ShowSettingsNotSaved(rc);
        AddServerToHistory();
        return;
    }
    startup.nAutoLogin = ui->checkAutoLogin->IsChecked() ? 1 : 0;
    startup.nSavePassword = ui->checkRemPsw->IsChecked() ? 1 : 0;
    startup.strServer = Utf8(ui->cbxServer->lineEdit()->text());
    startup.nPort = ui->editPort->text().toInt();
    startup.nCloudLogin = m_bCloudLogin ? 1 : 0;
    // A password is kept only when the user asked for it: "Save Password",
    // or "Auto Login", which cannot work without it. Otherwise none stays.
    const bool keep = startup.nSavePassword == 1 || startup.nAutoLogin == 1;
    if (!keep) {
        startup.strPassword.clear();
        startup.strCloudPassword.clear();
    }
    if (m_bCloudLogin) {
        startup.nCloudArea = ui->cbxSerArea->currentData().toInt();
        startup.strCloudUser = user;
        if (keep)
            startup.strCloudPassword = password;
    } else {
        startup.strUser = user;
        if (keep)
            startup.strPassword = password;
    }
    const int rc = svc->SetSysConfig(SYS_CFG_STARTUP, &startup);
    if (rc != 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kLoginDlgSource, __LINE__, QStringLiteral("Start-up settings not stored [%1]").arg(rc));
        ShowSettingsNotSaved(rc);
    }
    AddServerToHistory();
}

bool LoginDlg::AutoLogin()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    CStartupParam startup;
    if (const int rc = svc->GetSysConfig(SYS_CFG_STARTUP, &startup)) {
        // The dialog shows instead, saying why.
        SYS_LOG_AT(LOG_LEVEL_FAILED, kLoginDlgSource, __LINE__, QStringLiteral("Auto-login: the start-up settings could not be read"));
        NoteUnreadSettings(rc);
        return false;
    }
    if (startup.nAutoLogin != 1) {
        SYS_LOG_AT(LOG_LEVEL_INFO, kLoginDlgSource, __LINE__, QStringLiteral("Auto-login is false"));
        return false;
    }
    if (!PagesReady())
        return false;
    Progress();
    // The calls check passwords and reach the cloud: off the GUI thread.
    if (startup.nCloudLogin == 1) {
        if (RunOffGuiThread([svc, &startup] {
                return svc->SessionLoginCloud(startup.nCloudArea, startup.strCloudUser, startup.strCloudPassword);
            })
            != 0)
            return false;
        auto devices = std::make_shared<std::list<CCloudDevBean>>();
        if (RunOffGuiThread([svc, devices] { return svc->SessiongGetCloudDeviceInfo(*devices); }) != 0 || devices->empty())
            return false;
        auto chosen = std::make_shared<CCloudDevBean>();
        bool found = false;
        for (const CCloudDevBean& dev : *devices) {
            if (dev.strDevId == startup.strCloudDevId) {
                *chosen = dev;
                found = true;
                break;
            }
        }
        if (!found || RunOffGuiThread([svc, chosen] { return svc->SessionLoginCloudDev(*chosen); }) != 0)
            return false;
    } else {
        if (RunOffGuiThread([svc, &startup] {
                return svc->SessionLogin(startup.strServer, startup.nPort, startup.strUser, startup.strPassword);
            })
            != 0)
            return false;
    }
    Progress()->MoveToScreenCenter();
    InitLoginProgress();
    return true;
}
