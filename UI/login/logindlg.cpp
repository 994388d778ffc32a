#include "logindlg.h"

#include "core/single_application.h"
#include "core/style_sheet.h"
#include "core/syslog.h"
#include "mainwindow/frame.h"

#include "ServiceManager.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QCoreApplication>
#include <QtCore/QFutureWatcher>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

LoginDlg* g_instance = nullptr;

const std::list<tagEventGroup> kEventGroups = {EVENT_GROUP_LOGIN, EVENT_GROUP_PUSH, EVENT_GROUP_UI};

} // namespace

LoginDlg* LoginDlg::GetInstance()
{
    if (!g_instance)
        g_instance = new LoginDlg(0, nullptr);
    return g_instance;
}

void LoginDlg::DeleteInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

LoginDlg::LoginDlg(int nMode, QWidget* parent) : QDialog(parent)
{
    BuildForm();
    connect(this, &LoginDlg::switch_style_event, this, &LoginDlg::OnSwitchStyleEvent, Qt::QueuedConnection);
    SetLoginMode(nMode);
    setObjectName(QStringLiteral("DialogBK"));
    setContentsMargins(1, 1, 1, 1);
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->AttachServiceEvent(this, kEventGroups);
}

LoginDlg::~LoginDlg()
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->DetachServiceEvent(this, kEventGroups);
    delete m_pMainFrame;
}

void LoginDlg::BuildForm()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    setWindowTitle(QString());
    resize(662, 442);
    setMinimumSize(662, 442);

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* logo = new QFrame(this);
    logo->setObjectName(QStringLiteral("oLogoFrm"));
    logo->setMinimumSize(257, 440);
    auto* logoLayout = new QVBoxLayout(logo);
    logoLayout->setContentsMargins(10, 10, 0, 0);
    auto* logoLabel = new QLabel(logo);
    logoLabel->setObjectName(QStringLiteral("logoLbl"));
    logoLabel->setMinimumSize(166, 44);
    logoLayout->addWidget(logoLabel);
    logoLayout->addStretch();
    root->addWidget(logo);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("LoginFrm"));
    auto* form = new QVBoxLayout(panel);
    form->setSpacing(6);
    root->addWidget(panel, 1);

    m_pTitle = new QFrame(panel);
    m_pTitle->setObjectName(QStringLiteral("LoginFrameTitle"));
    m_pTitle->setFixedHeight(80);
    auto* titleLayout = new QHBoxLayout(m_pTitle);
    titleLayout->setContentsMargins(0, 6, 4, 0);
    titleLayout->addStretch();
    auto* close = new QPushButton(m_pTitle);
    close->setObjectName(QStringLiteral("btn_Close"));
    close->setFixedSize(24, 24);
    titleLayout->addWidget(close, 0, Qt::AlignTop | Qt::AlignRight);
    form->addWidget(m_pTitle);

    auto* box = new QWidget(panel);
    box->setObjectName(QStringLiteral("Box"));
    box->setMinimumWidth(275);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setSpacing(22);

    m_pUser = new QLineEdit(box);
    m_pUser->setObjectName(QStringLiteral("lineEdit_UserName"));
    m_pUser->setFixedHeight(36);
    m_pUser->setMaxLength(32);
    m_pUser->setPlaceholderText(tr("Username"));
    boxLayout->addWidget(m_pUser);

    m_pPassword = new QLineEdit(box);
    m_pPassword->setObjectName(QStringLiteral("lineEdit_Pwd"));
    m_pPassword->setFixedHeight(36);
    m_pPassword->setMaxLength(127);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setPlaceholderText(tr("Password"));
    boxLayout->addWidget(m_pPassword);

    auto* checks = new QHBoxLayout;
    checks->setSpacing(5);
    m_pSavePassword = new QCheckBox(tr("Save Password"), box);
    m_pSavePassword->setObjectName(QStringLiteral("checkRemPsw"));
    m_pAutoLogin = new QCheckBox(tr("Auto Login"), box);
    m_pAutoLogin->setObjectName(QStringLiteral("checkAutoLogin"));
    checks->addWidget(m_pSavePassword);
    checks->addStretch();
    checks->addWidget(m_pAutoLogin);
    boxLayout->addLayout(checks);

    m_pMessage = new QLabel(box);
    m_pMessage->setObjectName(QStringLiteral("lblLoginMessage"));
    m_pMessage->setWordWrap(true);
    boxLayout->addWidget(m_pMessage);

    m_pLogin = new QPushButton(tr("Login"), box);
    m_pLogin->setObjectName(QStringLiteral("btnLogin"));
    m_pLogin->setFixedHeight(36);
    m_pLogin->setDefault(true);
    boxLayout->addWidget(m_pLogin);
    boxLayout->addStretch();
    form->addWidget(box);

    QMetaObject::connectSlotsByName(this);
    close->setObjectName(QStringLiteral("LoginCloseBtn"));
    OnSwitchStyleEvent();
}

void LoginDlg::SetLoginMode(int nMode)
{
    m_nMode = nMode;
    CStartupParam startup;
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->GetSysConfig(100, &startup);
    m_pUser->setText(QString::fromStdString(startup.nCloudLogin == 1 ? startup.strCloudUser : startup.strUser));
    if (startup.nSavePassword == 1)
        m_pPassword->setText(QString::fromStdString(startup.nCloudLogin == 1 ? startup.strCloudPassword : startup.strPassword));
    m_pAutoLogin->setChecked(startup.nAutoLogin == 1);
    m_pSavePassword->setChecked(startup.nSavePassword == 1);
}

bool LoginDlg::AutoLogin()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return false;
    CStartupParam startup;
    svc->GetSysConfig(100, &startup);
    if (startup.nAutoLogin != 1) {
        SYS_LOG(2, QStringLiteral("Auto-login is false"));
        return false;
    }
    if (svc->SessionLogin(startup.strServer, startup.nPort, startup.strUser, startup.strPassword) != 0)
        return false;
    EnterSession();
    return true;
}

void LoginDlg::on_btnLogin_clicked()
{
    if (!isVisible() || m_bLoginRunning)
        return;
    const std::string user = m_pUser->text().toStdString();
    if (user.empty()) {
        m_pMessage->setText(tr("Please enter the username."));
        return;
    }
    const std::string password = m_pPassword->text().toStdString();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return;
    m_bLoginRunning = true;
    m_pLogin->setEnabled(false);
    m_pMessage->clear();
    // The login hashes and checks the password: keep it off the GUI thread.
    auto* watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        OnLoginFinished(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([svc, user, password] { return svc->SessionLogin(user, password, 0); }));
}

void LoginDlg::OnLoginFinished(int nResult)
{
    m_bLoginRunning = false;
    m_pLogin->setEnabled(true);
    if (nResult != 0) {
        m_pMessage->setText(tr("Incorrect username or password."));
        return;
    }
    SaveStartupParam();
    EnterSession();
    accept();
}

void LoginDlg::SaveStartupParam()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (!svc)
        return;
    CStartupParam startup;
    svc->GetSysConfig(100, &startup);
    startup.nAutoLogin = m_pAutoLogin->isChecked() ? 1 : 0;
    startup.nSavePassword = m_pSavePassword->isChecked() ? 1 : 0;
    startup.nCloudLogin = 0;
    startup.strUser = m_pUser->text().toStdString();
    // A password is kept only when the user asked for it (automatic login needs it too).
    const bool keep = startup.nSavePassword == 1 || startup.nAutoLogin == 1;
    startup.strPassword = keep ? m_pPassword->text().toStdString() : std::string();
    svc->SetSysConfig(100, &startup);
}

void LoginDlg::EnterSession()
{
    if (!m_pMainFrame) {
        m_pMainFrame = new Frame;
        // A second launch during the page build raises this window too.
        if (auto* app = qobject_cast<SingleApplication*>(QCoreApplication::instance()))
            app->pActiveWindow = m_pMainFrame;
    }
    m_pMainFrame->InitPages();
    m_pMainFrame->ShowFrame(true);
    m_pMainFrame->ShowAddDevGuide();
}

void LoginDlg::ReportLoginProgress(int nStep)
{
    Q_UNUSED(nStep); // no progress window yet
}

void LoginDlg::Relogin(int nMode, int nReason)
{
    Q_UNUSED(nReason);
    // Every mode ends the session and asks for a new login; closing the
    // dialog instead ends the client.
    SYS_LOG(2, QStringLiteral("Relogin [%1]").arg(nMode));
    if (m_pMainFrame)
        m_pMainFrame->ShowFrame(false);
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SessionLogout();
    SetLoginMode(1);
    if (exec() != QDialog::Accepted)
        QCoreApplication::quit();
}

void LoginDlg::on_btn_Close_clicked()
{
    reject();
}

void LoginDlg::OnNotify(CEventBean* pEvent)
{
    // Library thread: only hand the event over to the GUI thread.
    if (pEvent && pEvent->nType == 134)
        emit switch_style_event();
}

void LoginDlg::OnSwitchStyleEvent()
{
    const QString style = StyleSheet::GetInstance()->GetStyle(331);
    m_pSavePassword->setStyleSheet(style);
    m_pAutoLogin->setStyleSheet(style);
}

void LoginDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        on_btnLogin_clicked();
        break;
    case Qt::Key_Escape:
        break;
    default:
        event->ignore();
    }
}

void LoginDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && qRound(event->localPos().y()) <= m_pTitle->height()) {
        m_bDragging = true;
        m_lastPos = event->globalPos();
    }
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        move(pos() + event->globalPos() - m_lastPos);
        m_lastPos = event->globalPos();
    }
}

void LoginDlg::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}
