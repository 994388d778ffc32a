/*
 * Builds the login form in code, prefills it from the stored cloud user and passes the credentials
 * to a DevCloudLoginThread. The login slot checks the fields and starts the task; OnTaskFinished()
 * then gets its result code, where 0 saves the user and accepts. The password field holds either
 * typed text or the constant kKeptSecret: the constructor puts it there, and the event filter and
 * the login slot recognise it by comparing with the same constant.
 */
#include "devcloudlogin.h"

#include "cloud/cloudrecords.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/txt_rc.h"
#include "framework/widgettitle.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/editkeys.h"
#include "widgets/pop_info.h"

#include "beans/Config.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kMaxUser = 64;
// Applies to the field only: the kept token is swapped in when the login starts and is never put
// into the edit.
const int kMaxPassword = 20;
} // namespace

DevCloudLogin::DevCloudLogin(QWidget* parent) : WaitTaskDialog(parent)
{
    setObjectName(QStringLiteral("DevCloudLogin"));
    setWindowTitle(tr("Cloud Login"));
    resize(366, 270);
    setMinimumSize(366, 270);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    m_pTitle = new WidgetTitle(this);
    m_pTitle->setObjectName(QStringLiteral("widgetTitle"));
    m_pTitle->setFixedHeight(30);
    m_pTitle->SetTitle(tr("Cloud Login"));
    m_pTitle->HideMaxRestoreBtn();
    outer->addWidget(m_pTitle);

    auto* body = new QFrame(this);
    body->setObjectName(QStringLiteral("frame"));
    body->setFrameShape(QFrame::NoFrame);
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(20, 16, 20, 10);
    grid->setColumnMinimumWidth(0, 22);
    auto* nameLabel = new QLabel(tr("Username"), body);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    m_pName = new CustomEdit(body);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedHeight(25);
    auto* passwordLabel = new QLabel(tr("Password"), body);
    passwordLabel->setObjectName(QStringLiteral("lblPassword"));
    m_pPassword = new CustomEdit(body);
    m_pPassword->setObjectName(QStringLiteral("oPasswordEdit"));
    m_pPassword->setFixedHeight(25);
    m_pRemember = new CustomCheck(body);
    m_pRemember->setObjectName(QStringLiteral("cbRemember"));
    m_pRemember->setMinimumSize(16, 24);
    m_pRemember->SetText(tr("Auto Login"));
    auto* reg = new CustomLinkBtn(body);
    reg->setObjectName(QStringLiteral("btnReg"));
    reg->setText(tr("Apply for a new account"));
    auto* forget = new CustomLinkBtn(body);
    forget->setObjectName(QStringLiteral("btnForget"));
    forget->setText(tr("Forgot Password?"));
    forget->setMinimumHeight(20);
    grid->addWidget(nameLabel, 0, 1);
    grid->addWidget(m_pName, 0, 2);
    grid->addWidget(passwordLabel, 1, 1);
    grid->addWidget(m_pPassword, 1, 2);
    grid->addWidget(m_pRemember, 2, 1, 1, 2);
    grid->addWidget(reg, 3, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(forget, 4, 1, 1, 2, Qt::AlignLeft);
    outer->addWidget(body, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addStretch();
    m_pLogin = new CustomMainBtn(bottom);
    m_pLogin->setObjectName(QStringLiteral("oLogin"));
    m_pLogin->setText(tr("Login"));
    m_pLogin->setMinimumWidth(65);
    buttons->addWidget(m_pLogin);
    outer->addWidget(bottom);

    // Without a system frame the window has no close button of its own, so the title widget's
    // signal has to be wired to close() by hand.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    connect(m_pTitle, &WidgetTitle::closeWdtSig, this, &QDialog::close);
    m_pName->SetInputRule(1, kMaxUser, 1);
    m_pPassword->SetInputRule(4, kMaxPassword, 1);
    m_pPassword->installEventFilter(this);
    // Pairs slots with children by object name, e.g. "oLogin" and clicked() with
    // on_oLogin_clicked(). It must run after the children are made and named, and renaming one
    // means renaming its slot.
    QMetaObject::connectSlotsByName(this);

    const CloudUser kept = CloudPages::ReadUser();
    m_pName->setText(kept.strUser);
    // Needs both the flag and a token. Otherwise the name is still prefilled, but the password
    // stays empty and the kept members stay blank.
    if (kept.bRemember && !kept.strToken.isEmpty()) {
        m_strKeptUser = kept.strUser;
        m_strKeptToken = kept.strToken;
        m_pPassword->setText(QLatin1String(kKeptSecret));
    }
    m_pRemember->SetChecked(kept.bRemember);
}

bool DevCloudLogin::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pPassword && pEvent->type() == QEvent::KeyPress && m_pPassword->text() == QLatin1String(kKeptSecret)) {
        // Only an edit starts a new password: Return logs in with the kept one.
        if (KeyEditsText(*static_cast<QKeyEvent*>(pEvent)))
            m_pPassword->clear();
    }
    return WaitTaskDialog::eventFilter(pWatched, pEvent);
}

void DevCloudLogin::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject on Escape; returning here keeps the dialog open.
    if (event->key() == Qt::Key_Escape)
        return;
    WaitTaskDialog::keyPressEvent(event);
}

void DevCloudLogin::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    activateWindow();
    TxtRc::SetDefaultBtn(m_pLogin);
}

void DevCloudLogin::on_oLogin_clicked()
{
    const QString user = m_pName->text();
    QString password = m_pPassword->text();
    if (user.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the username."));
        return;
    }
    if (password.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter the password."));
        return;
    }
    // The stand-in logs in with the token it stands for, for its user only.
    if (password == QLatin1String(kKeptSecret))
        password = user == m_strKeptUser ? m_strKeptToken : QString();
    StartTask(new DevCloudLoginThread(user, password));
}

void DevCloudLogin::OnTaskFinished(int nResult, TaskThread* pThread)
{
    if (nResult == 0) {
        // The name and the flag are read from the widgets as they are when the task ends, not from
        // the thread.
        CloudPages::SaveUser(m_pName->text(), m_pRemember->IsChecked());
        accept();
        return;
    }
    CloudPages::CodeError(nResult);
    // Emitted for failures only, since success has returned above; a caller learns of success from
    // the accepted dialog.
    emit sig_Finish(nResult, pThread);
}

void DevCloudLogin::on_btnForget_clicked()
{
    CServiceManager* svc = Svc();
    // A missing service becomes a result code too, so both cases go through one report. The
    // argument picks the page: 1 here, 0 for registration.
    CloudPages::WebPageResult(svc ? svc->MyCloudGotoWebUrl(1) : kSvcMissing);
}

void DevCloudLogin::on_btnReg_clicked()
{
    CServiceManager* svc = Svc();
    CloudPages::WebPageResult(svc ? svc->MyCloudGotoWebUrl(0) : kSvcMissing);
}
