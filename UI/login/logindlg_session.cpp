// The login dialog's session transitions: the progress after a login, service events, lock and forced re-login.
#include "logindlg.h"
#include "logindlg_shared.h"

#include "lockcover.h"
#include "loginclouddevice.h"
#include "loginprogress.h"

#include "core/notice.h"
#include "core/service_events.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"
#include "framework/sessionwork.h"
#include "framework/unreadnote.h"
#include "SvcEvents.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

namespace {

QString ReloginReasonText(int nReason)
{
    switch (nReason) {
    case RELOGIN_PERMISSION_CHANGED: return LoginDlg::tr("Your permission has been changed. Please log in again.");
    case RELOGIN_USER_CHANGED: return LoginDlg::tr("User information changed. Please log in again.");
    case RELOGIN_SERVER_RESTARTING: return LoginDlg::tr("Server is restarting. Please log in again.");
    case RELOGIN_DISCONNECTED: return LoginDlg::tr("Disconnected from server. Please log in again.");
    case RELOGIN_ROLE_CHANGED: return LoginDlg::tr("User role has been changed. Please log in again.");
    case RELOGIN_ROLE_ORGS_CHANGED: return LoginDlg::tr("The relevant organization(s) assigned to your role(s) has changed. Please log in again.");
    case RELOGIN_ALARM_SUBSCRIPTION_6:
    case RELOGIN_ALARM_SUBSCRIPTION: return LoginDlg::tr("An alarm subscription exception has occurred. Please log in again.");
    case RELOGIN_NOT_ALLOWED_NOW: return LoginDlg::tr("You are not allowed to log in during this period. Please contact admin.");
    default: return QString();
    }
}

} // namespace

void LoginDlg::InitLoginProgress()
{
    CServiceManager* svc = Svc();
    m_nCallbackResult = svc ? svc->SessionSetCallBack() : kSvcMissing;
    if (svc && svc->SessionQueryUserInfo(m_lastSessionUser) == 0)
        m_lastSessionUser.strPassword.clear();
    SaveLanguage();
    Progress()->ShowProgress();
    QCoreApplication::processEvents();
    // The service's per-user initialisation runs on the worker while the
    // main window and its pages are built here, so a first login waits for
    // the longer of the two instead of both.
    m_bPagesBuilt = false;
    m_bSessionReady = false;
    emit sig_initSvc();
    if (!m_pMainWindow)
        CreateMainWindow();
    MainWindowInitPages();
    m_bPagesBuilt = true;
    if (m_bSessionReady)
        FinishLogin();
}

void LoginDlg::OnLoadFinished()
{
    // The pages' build lets events through: an initialisation that ends
    // meanwhile finishes the login when the build is done.
    m_bSessionReady = true;
    if (m_bPagesBuilt)
        FinishLogin();
}

void LoginDlg::FinishLogin()
{
    m_bSessionReady = false;
    long long rootId = -1;
    CServiceManager* svc = Svc();
    const bool ok = svc && svc->GetCollectRoot(rootId) == 0;
    m_bFavourites = ok;
    emit hide_collect(ok);
    emit hide_chn_col_btn(ok);
    MainWindowShow(true);
    Progress()->FinishProgress();
    if (QWidget* main = MainWidget())
        main->setVisible(true);
    MainWindowShowAddDevGuide();
    // An automatic login never showed the dialog's note: the main window
    // says it.
    if (m_pUnreadNote->Unread() && !m_bUnreadTold) {
        m_bUnreadTold = true;
        ShowNotice(MSG_KIND_ERROR, m_pUnreadNote->text());
    }
    if (m_nCallbackResult != 0) {
        OnServiceEvent(SvcEvent(SVC_EVENT_FORCED_LOGOUT, 7, 0, -1));
    }
}

void LoginDlg::ReportLoginProgress(int nStep)
{
    // The pages are built while the service reports its own, later steps:
    // a page's step never takes the bar back.
    if (nStep < Progress()->LastStep())
        return;
    Progress()->OnEventReport(nStep);
}

void LoginDlg::CloseSession(bool bLogout)
{
    EndSessionWork();
    if (m_pMainWindow)
        MainWindowShow(false);
    if (bLogout)
        if (CServiceManager* svc = Svc())
            SvcCodeNotShown(svc->SessionLogout(), SvcWhy::Teardown);
}

bool LoginDlg::IsLocked() const
{
    return m_nMode == 3 && IsCovered();
}

bool LoginDlg::IsCovered() const
{
    return m_pLockCover && m_pLockCover->IsEngaged();
}

void LoginDlg::OnServiceEvent(const SvcEvent& ev)
{
    CServiceManager* svc = Svc();
    switch (ev.Type()) {
    case SVC_EVENT_THEME_SWITCHED:
        emit switch_style_event();
        break;
    case SVC_EVENT_PUSH_LOST:
        if (!svc || svc->SubscribePushInfo() == 0)
            break;
        if (svc->SessionLogout() == 0)
            emit relogin_event(static_cast<int>(ev.Param1()));
        break;
    case SVC_EVENT_FORCED_LOGOUT:
        if (svc && svc->SessionLogout() == 0)
            emit relogin_event(static_cast<int>(ev.Param1()));
        break;
    default:
        break;
    }
}

void LoginDlg::EndSessionWork()
{
    // The cloud device chooser is closed by its own way (Relogin 4) or is
    // what ends the session (CloseSession).
    SessionWork::End({MainWidget(), this, m_pCloudDevice});
}

void LoginDlg::OnRelogin(int nParam)
{
    EndSessionWork();
    if (MainWidget() && MainWidget()->isVisible()) {
        Relogin(4, nParam);
        MainWindowShow(false);
        // A lock in place when the session ended goes once the main window
        // is hidden.
        m_pLockCover->Release();
        return;
    }
    SYS_LOG_AT(LOG_LEVEL_FAILED, kLoginDlgSource, __LINE__, QStringLiteral("NetWork Disconnect or system permission change, user has logout."));
}

void LoginDlg::Relogin(int nMode, int nReason)
{
    switch (nMode) {
    case 1:
        SetLoginMode(1);
        // The main window stays up behind the dialog, but what it shows
        // is the user's who leaves: the next one sees none of it.
        m_pLockCover->Engage(this);
        show();
        // The covers are native windows: the dialog takes the focus after them.
        activateWindow();
        break;
    case 2: {
        if (m_bChoosing)
            return;
        SetLoginMode(1);
        for (;;) {
            const int nResult = ChooseCloudDevice(true);
            if (nResult == -1)
                break;
            if (CheckLoginResult(nResult)) {
                InitLoginProgress();
                return;
            }
        }
        CServiceManager* svc = Svc();
        if (svc && svc->SessionGetLoginStatus() == 1)
            return;
        show();
        break;
    }
    case 3:
        SetLoginMode(3);
        m_pLockCover->Engage(this);
        show();
        break;
    case 4: {
        SetLoginMode(4);
        if (m_pCloudDevice && m_pCloudDevice->isVisible())
            m_pCloudDevice->OnCloseWindow();
        show();
        const QString text = ReloginReasonText(nReason);
        if (static_cast<unsigned>(nReason) <= unsigned(RELOGIN_NOT_ALLOWED_NOW) && !text.isEmpty())
            MyMessagBox::ShowMessage(MSGBOX_OK, text);
        else
            SYS_LOG_AT(LOG_LEVEL_FAILED, kLoginDlgSource, __LINE__, QStringLiteral("Invalid relogin reason %1").arg(nReason));
        break;
    }
    default:
        break;
    }
}

void LoginDlg::on_btn_Close_clicked()
{
    CServiceManager* svc = Svc();
    if (svc && svc->SessionGetLoginStatus() == 1) {
        // Back to the session of the user who stays: a lock stays on.
        if (m_nMode != 3)
            m_pLockCover->Release();
        reject();
        return;
    }
    QCoreApplication::exit(0);
}
