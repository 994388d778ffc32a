#include "logindlg.h"

#include "cswitchuserbackgroud.h"
#include "load_translator.h"
#include "lockcover.h"
#include "logincbxdelegate.h"
#include "loginclouddevice.h"
#include "loginprogress.h"
#include "loginthread.h"
#include "offguithread.h"

#include "core/pages_library.h"
#include "core/settingsfile.h"
#include "core/png_icon.h"
#include "core/single_application.h"
#include "core/startup_failure.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "core/user_files.h"
#include "framework/mymessagbox.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "SvcConfigIds.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QThread>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const char kSource[] = "UI/login_dlg";

LoginDlg* g_instance = nullptr;

const std::list<tagEventGroup> kEventGroups = {EVENT_GROUP_LOGIN, EVENT_GROUP_PUSH, EVENT_GROUP_UI};

// The remembered servers live in the user's configuration folder, not
// beside the program.
QString AppConfigFile()
{
    return UserFiles::LoginHistoryFile();
}

QStringList ReadServers()
{
    QSettings ini(AppConfigFile(), QSettings::IniFormat);
    const QString text = ini.value(QStringLiteral("Login/Servers")).toString();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

// Codes of a refused authentication. Whatever else went wrong (no server,
// no licence, a store failure) is named as it is.
bool IsAuthenticationCode(int nCode)
{
    switch (nCode) {
    case 2059: // locked after failed attempts: not told apart from a wrong password
    case 5012:
    case 5013:
    case 5092:
        return true;
    default:
        return false;
    }
}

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

// A frameless window that still has the minimise and maximise hints.
const Qt::WindowFlags kLoginDlgWindowHints = Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

std::string Utf8(const QString& str)
{
    return str.toUtf8().toStdString();
}

QString FromUtf8(const std::string& str)
{
    return QString::fromUtf8(str.c_str(), static_cast<int>(str.size()));
}

} // namespace

// ------------------------------------------------------------ construction

LoginDlg* LoginDlg::GetInstance()
{
    if (!g_instance)
        g_instance = new LoginDlg(0, nullptr);
    return g_instance;
}

void LoginDlg::DeleteInstance()
{
    LoginDlg* dlg = g_instance;
    g_instance = nullptr;
    delete dlg;
}

LoginDlg::LoginDlg(int nMode, QWidget* parent) : WaitTaskDialog(parent), ui(new Form)
{
    BuildForm();
    RetranslateTexts();
    OnSwitchStyleEvent();

    // Owned objects: the chooser (without parent), the worker of the
    // per-user initialisation on its own thread, the progress window.
    m_pWorkerThread = new QThread(nullptr);
    m_pWorker = new CSwitchUserBackgroud;
    connect(this, &LoginDlg::sig_initSvc, m_pWorker, &CSwitchUserBackgroud::OnSwitchInitSvc, Qt::QueuedConnection);
    connect(m_pWorker, &CSwitchUserBackgroud::init_finished, this, &LoginDlg::OnLoadFinished, Qt::QueuedConnection);
    connect(m_pWorkerThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    m_pWorker->moveToThread(m_pWorkerThread);
    m_pWorkerThread->start(QThread::InheritPriority);
    m_pLockCover = new LockCover(this);

    QMetaObject::connectSlotsByName(this);
    ui->btn_Close->setObjectName(QStringLiteral("LoginCloseBtn"));
    connect(m_pDelegate, &LoginCbxDelegate::deleteItem, this, &LoginDlg::OnDeleteItem);
    connect(ui->EditIP, &QLineEdit::textChanged, this, &LoginDlg::onEditIPTextChanged);
    connect(ui->cbxLanguage, &QComboBox::textActivated, this, &LoginDlg::OnLanguageChanged);
    connect(ui->BtnIPLogin, &QPushButton::toggled, this, &LoginDlg::onBtnIPClicked);
    connect(ui->BtnCloudLogin, &QPushButton::toggled, this, &LoginDlg::onBtnCloudClicked);
    connect(ui->lineEdit_Pwd, &QLineEdit::textChanged, this, &LoginDlg::OnClearVisable);
    ui->lineEdit_Pwd->installEventFilter(this);
    connect(ui->clearPassword, &QPushButton::clicked, this, &LoginDlg::OnClearPwd);
    connect(this, &LoginDlg::relogin_event, this, &LoginDlg::OnRelogin, Qt::QueuedConnection);
    connect(this, &LoginDlg::switch_style_event, this, &LoginDlg::OnSwitchStyleEvent, Qt::QueuedConnection);
    connect(this, &LoginDlg::sig_initLoginProgress, this, &LoginDlg::InitLoginProgress, Qt::QueuedConnection);

    InitLanguageList();
    SetLoginMode(nMode);
    setObjectName(QStringLiteral("DialogBK"));
    setContentsMargins(1, 1, 1, 1);
    if (CServiceManager* svc = Svc())
        svc->AttachServiceEvent(this, kEventGroups);
}

LoginProgress* LoginDlg::Progress()
{
    if (!m_pProgress)
        m_pProgress = new LoginProgress(this);
    return m_pProgress;
}

LoginCloudDevice* LoginDlg::CloudChooser()
{
    if (!m_pCloudDevice)
        m_pCloudDevice = new LoginCloudDevice(nullptr);
    return m_pCloudDevice;
}

LoginDlg::~LoginDlg()
{
    if (CServiceManager* svc = Svc())
        svc->DetachServiceEvent(this, kEventGroups);
    m_pLockCover->Release();
    m_pWorkerThread->quit();
    m_pWorkerThread->wait();
    delete m_pWorkerThread;
    m_pWorkerThread = nullptr;
    delete m_pDelegate;
    m_pDelegate = nullptr;
    delete m_pCloudDevice;
    m_pCloudDevice = nullptr;
    delete m_pMainWindow;
    m_pMainWindow = nullptr;
    delete ui;
    ui = nullptr;
}

void LoginDlg::BuildForm()
{
    // The window kind is set before any child exists: set later, it makes
    // Qt polish every child against the style sheet a second time.
    setWindowFlags(windowFlags() | kLoginDlgWindowHints);
    resize(662, 442);
    setMinimumSize(662, 442);
    setModal(true);
    setWindowTitle(QString());
    setWindowIcon(PngIcon::FromFile(QStringLiteral(":/pic/app.png")));

    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    BuildLogoColumn(root);
    ui->LoginFrm = new QFrame(this);
    ui->LoginFrm->setObjectName(QStringLiteral("LoginFrm"));
    auto* panel = new QVBoxLayout(ui->LoginFrm);
    panel->setSpacing(6);
    panel->setContentsMargins(0, 0, 0, 0);
    root->addWidget(ui->LoginFrm, 1);
    BuildTitleRow(panel);
    BuildServerRows(panel);
    BuildCredentialBox(panel);
    GroupLoginKinds();
}

void LoginDlg::BuildLogoColumn(QHBoxLayout* root)
{
    ui->oLogoFrm = new QFrame(this);
    ui->oLogoFrm->setObjectName(QStringLiteral("oLogoFrm"));
    ui->oLogoFrm->setMinimumSize(257, 440);
    auto* logoLayout = new QVBoxLayout(ui->oLogoFrm);
    logoLayout->setContentsMargins(10, 10, 0, 0);
    ui->logoLbl = new QLabel(ui->oLogoFrm);
    ui->logoLbl->setObjectName(QStringLiteral("logoLbl"));
    ui->logoLbl->setMinimumSize(166, 44);
    logoLayout->addWidget(ui->logoLbl, 0, Qt::AlignLeft | Qt::AlignTop);
    logoLayout->addStretch();
    root->addWidget(ui->oLogoFrm);
}

void LoginDlg::BuildTitleRow(QVBoxLayout* panel)
{
    ui->LoginFrameTitle = new QFrame(ui->LoginFrm);
    ui->LoginFrameTitle->setObjectName(QStringLiteral("LoginFrameTitle"));
    ui->LoginFrameTitle->setFixedHeight(80);
    auto* titleLayout = new QHBoxLayout(ui->LoginFrameTitle);
    titleLayout->setContentsMargins(0, 6, 4, 0);
    titleLayout->addStretch();
    ui->btn_Close = new QPushButton(ui->LoginFrameTitle);
    ui->btn_Close->setObjectName(QStringLiteral("btn_Close"));
    ui->btn_Close->setFixedSize(24, 24);
    titleLayout->addWidget(ui->btn_Close, 0, Qt::AlignTop | Qt::AlignRight);
    panel->addWidget(ui->LoginFrameTitle);
}

void LoginDlg::BuildServerRows(QVBoxLayout* panel)
{
    // Login kind, server and service area: hidden holders of the values a
    // login stores (server address and port, cloud flag, cloud area).
    ui->frame_TabBar = new QFrame(ui->LoginFrm);
    ui->frame_TabBar->setObjectName(QStringLiteral("frame_TabBar"));
    ui->frame_TabBar->setMinimumWidth(300);
    auto* tabBarLayout = new QHBoxLayout(ui->frame_TabBar);
    tabBarLayout->setContentsMargins(0, 0, 0, 0);
    auto* tabBtns = new QFrame(ui->frame_TabBar);
    tabBtns->setObjectName(QStringLiteral("frame_TabBtn"));
    auto* tabBtnLayout = new QHBoxLayout(tabBtns);
    tabBtnLayout->setContentsMargins(0, 0, 0, 0);
    ui->BtnIPLogin = new QPushButton(tabBtns);
    ui->BtnIPLogin->setObjectName(QStringLiteral("BtnIPLogin"));
    ui->BtnIPLogin->setCheckable(true);
    ui->BtnCloudLogin = new QPushButton(tabBtns);
    ui->BtnCloudLogin->setObjectName(QStringLiteral("BtnCloudLogin"));
    ui->BtnCloudLogin->setCheckable(true);
    tabBtnLayout->addWidget(ui->BtnIPLogin);
    tabBtnLayout->addWidget(ui->BtnCloudLogin);
    tabBarLayout->addWidget(tabBtns);
    panel->addWidget(ui->frame_TabBar);

    ui->frame_IP = new QFrame(ui->LoginFrm);
    ui->frame_IP->setObjectName(QStringLiteral("frame_IP"));
    auto* ipLayout = new QVBoxLayout(ui->frame_IP);
    ipLayout->setContentsMargins(0, 0, 0, 0);
    auto* box1 = new QWidget(ui->frame_IP);
    box1->setObjectName(QStringLiteral("Box_1"));
    box1->setMinimumWidth(275);
    auto* box1Layout = new QVBoxLayout(box1);
    box1Layout->setContentsMargins(0, 0, 0, 0);
    auto* curLine = new QFrame(box1);
    curLine->setObjectName(QStringLiteral("frame"));
    auto* curLayout = new QHBoxLayout(curLine);
    curLayout->setContentsMargins(0, 0, 0, 0);
    ui->lblCurSvr = new QLabel(curLine);
    ui->lblCurSvr->setObjectName(QStringLiteral("lblCurSvr"));
    ui->lblCurAddr = new QLabel(curLine);
    ui->lblCurAddr->setObjectName(QStringLiteral("lblCurAddr"));
    ui->btnLoginServe = new QPushButton(curLine);
    ui->btnLoginServe->setObjectName(QStringLiteral("btnLoginServe"));
    ui->btnLoginServe->setFixedSize(24, 24);
    curLayout->addWidget(ui->lblCurSvr);
    curLayout->addWidget(ui->lblCurAddr, 1);
    curLayout->addWidget(ui->btnLoginServe);
    box1Layout->addWidget(curLine);
    ui->frame_2 = new QFrame(box1);
    ui->frame_2->setObjectName(QStringLiteral("frame_2"));
    auto* serverLayout = new QHBoxLayout(ui->frame_2);
    serverLayout->setContentsMargins(0, 0, 0, 0);
    ui->lblSvr = new QLabel(ui->frame_2);
    ui->lblSvr->setObjectName(QStringLiteral("lblSvr"));
    ui->EditIP = new QLineEdit(ui->frame_2);
    ui->EditIP->setObjectName(QStringLiteral("EditIP"));
    ui->EditIP->setFixedWidth(138);
    ui->cbxServer = new CustomBaseComboBox(ui->frame_2);
    ui->cbxServer->setObjectName(QStringLiteral("cbxServer"));
    ui->cbxServer->setEditable(true);
    ui->cbxServer->setFixedWidth(136);
    ui->cbxServer->lineEdit()->setMaxLength(64);
    ui->cbxServer->UseListView();
    ui->cbxServer->KeepStartupSizes();
    m_pDelegate = new LoginCbxDelegate(this);
    ui->cbxServer->setItemDelegate(m_pDelegate);
    ui->lblPort = new QLabel(ui->frame_2);
    ui->lblPort->setObjectName(QStringLiteral("lblPort"));
    ui->editPort = new CustomEdit(ui->frame_2);
    ui->editPort->setObjectName(QStringLiteral("editPort"));
    ui->editPort->setMinimumWidth(30);
    ui->editPort->setMaximumWidth(60);
    serverLayout->addWidget(ui->lblSvr);
    serverLayout->addWidget(ui->EditIP);
    serverLayout->addWidget(ui->cbxServer);
    serverLayout->addWidget(ui->lblPort);
    serverLayout->addWidget(ui->editPort);
    box1Layout->addWidget(ui->frame_2);
    ipLayout->addWidget(box1);
    panel->addWidget(ui->frame_IP);
}

void LoginDlg::BuildCredentialBox(QVBoxLayout* panel)
{
    ui->Box = new QWidget(ui->LoginFrm);
    ui->Box->setObjectName(QStringLiteral("Box"));
    ui->Box->setMinimumWidth(275);
    auto* boxLayout = new QVBoxLayout(ui->Box);
    boxLayout->setSpacing(22);
    boxLayout->setContentsMargins(40, 0, 40, 0);

    ui->frame_serarea = new QFrame(ui->Box);
    ui->frame_serarea->setObjectName(QStringLiteral("frame_serarea"));
    auto* areaLayout = new QHBoxLayout(ui->frame_serarea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    ui->cbxSerArea = new CustomBaseComboBox(ui->frame_serarea);
    ui->cbxSerArea->setObjectName(QStringLiteral("cbxSerArea"));
    ui->cbxSerArea->setEditable(false);
    ui->cbxSerArea->UseListView();
    ui->cbxSerArea->KeepStartupSizes();
    areaLayout->addWidget(ui->cbxSerArea);
    boxLayout->addWidget(ui->frame_serarea);

    ui->frame_Lan = new QFrame(ui->Box);
    ui->frame_Lan->setObjectName(QStringLiteral("frame_Lan"));
    auto* lanLayout = new QHBoxLayout(ui->frame_Lan);
    lanLayout->setContentsMargins(0, 0, 0, 0);
    lanLayout->addStretch();
    ui->cbxLanguage = new CustomBaseComboBox(ui->frame_Lan);
    ui->cbxLanguage->setObjectName(QStringLiteral("cbxLanguage"));
    ui->cbxLanguage->setMinimumWidth(65);
    ui->cbxLanguage->setMaximumWidth(90);
    ui->cbxLanguage->UseListView();
    ui->cbxLanguage->KeepStartupSizes();
    lanLayout->addWidget(ui->cbxLanguage, 0, Qt::AlignRight);
    boxLayout->addWidget(ui->frame_Lan);

    ui->frame_User = new QFrame(ui->Box);
    ui->frame_User->setObjectName(QStringLiteral("frame_User"));
    auto* userLayout = new QHBoxLayout(ui->frame_User);
    userLayout->setContentsMargins(0, 0, 0, 0);
    userLayout->setSpacing(0);
    ui->btnInputUser = new QPushButton(ui->frame_User);
    ui->btnInputUser->setObjectName(QStringLiteral("btnInputUser"));
    ui->btnInputUser->setFixedSize(30, 30);
    ui->btnInputUser->setFocusPolicy(Qt::NoFocus);
    ui->lineEdit_UserName = new CustomEdit(ui->frame_User);
    ui->lineEdit_UserName->setObjectName(QStringLiteral("lineEdit_UserName"));
    ui->lineEdit_UserName->setFixedHeight(36);
    ui->lineEdit_UserName->SetInputRule(1, 32, 1);
    userLayout->addWidget(ui->btnInputUser);
    userLayout->addWidget(ui->lineEdit_UserName);
    boxLayout->addWidget(ui->frame_User);

    ui->frame_Pwd = new QFrame(ui->Box);
    ui->frame_Pwd->setObjectName(QStringLiteral("frame_Pwd"));
    auto* pwdLayout = new QHBoxLayout(ui->frame_Pwd);
    pwdLayout->setContentsMargins(0, 0, 0, 0);
    pwdLayout->setSpacing(0);
    ui->btnInputPwd = new QPushButton(ui->frame_Pwd);
    ui->btnInputPwd->setObjectName(QStringLiteral("btnInputPwd"));
    ui->btnInputPwd->setFixedSize(30, 30);
    ui->btnInputPwd->setFocusPolicy(Qt::NoFocus);
    ui->lineEdit_Pwd = new CustomEdit(ui->frame_Pwd);
    ui->lineEdit_Pwd->setObjectName(QStringLiteral("lineEdit_Pwd"));
    ui->lineEdit_Pwd->setFixedHeight(36);
    ui->lineEdit_Pwd->SetInputRule(4, 127, 0);
    ui->clearPassword = new QPushButton(ui->frame_Pwd);
    ui->clearPassword->setObjectName(QStringLiteral("clearPassword"));
    ui->clearPassword->setFixedSize(24, 24);
    ui->clearPassword->setFocusPolicy(Qt::NoFocus);
    ui->clearPassword->hide();
    pwdLayout->addWidget(ui->btnInputPwd);
    pwdLayout->addWidget(ui->lineEdit_Pwd);
    pwdLayout->addWidget(ui->clearPassword, 0, Qt::AlignRight);
    boxLayout->addWidget(ui->frame_Pwd);

    auto* checks = new QHBoxLayout;
    checks->setSpacing(5);
    ui->checkRemPsw = new CustomCheck(ui->Box);
    ui->checkRemPsw->setObjectName(QStringLiteral("checkRemPsw"));
    ui->checkAutoLogin = new CustomCheck(ui->Box);
    ui->checkAutoLogin->setObjectName(QStringLiteral("checkAutoLogin"));
    checks->addWidget(ui->checkRemPsw);
    checks->addStretch();
    checks->addWidget(ui->checkAutoLogin);
    boxLayout->addLayout(checks);

    ui->btnLogin = new QPushButton(ui->Box);
    ui->btnLogin->setObjectName(QStringLiteral("btnLogin"));
    ui->btnLogin->setFixedHeight(36);
    ui->btnLogin->setDefault(true);
    boxLayout->addWidget(ui->btnLogin);
    boxLayout->addStretch();
    panel->addWidget(ui->Box, 1);
}

void LoginDlg::GroupLoginKinds()
{
    // Both credential rows share one style rule.
    ui->frame_User->setObjectName(QStringLiteral("frame_Pwd"));
    ui->BtnIPLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->BtnCloudLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    m_pKindGroup = new QButtonGroup(this);
    m_pKindGroup->setExclusive(true);
    m_pKindGroup->addButton(ui->BtnIPLogin);
    m_pKindGroup->addButton(ui->BtnCloudLogin);
    ui->BtnIPLogin->setChecked(true);
    ui->editPort->SetRange(65535, 1, nullptr);
    setTabOrder(ui->BtnIPLogin, ui->BtnCloudLogin);
    setTabOrder(ui->BtnCloudLogin, ui->btn_Close);
}

void LoginDlg::RetranslateTexts()
{
    ui->lblCurSvr->setText(tr("Current Server:"));
    ui->lblPort->setText(tr("Port"));
    ui->lblSvr->setText(tr("Server"));
    ui->btnLogin->setText(tr("Login"));
    ui->checkAutoLogin->SetText(tr("Auto Login"));
    ui->checkRemPsw->SetText(tr("Save Password"));
    ui->BtnIPLogin->setText(tr("IP/Domain"));
    ui->BtnCloudLogin->setText(tr("Cloud"));
}

// ---------------------------------------------------------------- the form

void LoginDlg::SetLoginMode(int nMode)
{
    m_nMode = nMode;
    // Only the lock covers the client's windows.
    if (nMode != 3 && nMode != 4)
        m_pLockCover->Release();
    LoadServerHistory();
    setWindowFlags(windowFlags() | kLoginDlgWindowHints);

    CServiceManager* svc = Svc();
    CStartupParam startup;
    if (svc)
        svc->GetSysConfig(SYS_CFG_STARTUP, &startup);

    CUserBean session;
    if (nMode == 0)
        FillServerFromStartup(startup);
    else
        session = FillServerFromSession(startup);
    ApplyStartupChoices(startup);
    if (nMode != 0)
        ApplyModeControls(nMode, startup, session);
    session.strPassword.assign(session.strPassword.size(), '\0');

    ui->frame_TabBar->hide();
    ui->frame_IP->hide();
    ui->frame_serarea->hide();
}

void LoginDlg::FillServerFromStartup(const CStartupParam& startup)
{
    const bool cloud = startup.nCloudLogin == 1;
    const QString server = FromUtf8(startup.strServer);
    ui->cbxServer->lineEdit()->setText(server);
    ui->EditIP->setText(server);
    ui->lblCurAddr->setText(server);
    ui->editPort->setText(QString::number(startup.nPort));
    ui->lineEdit_UserName->setText(FromUtf8(cloud ? startup.strCloudUser : startup.strUser));
    if (startup.nSavePassword == 1)
        ui->lineEdit_Pwd->setText(FromUtf8(cloud ? startup.strCloudPassword : startup.strPassword));
}

CUserBean LoginDlg::FillServerFromSession(const CStartupParam& startup)
{
    // The language is chosen before the first login only.
    ui->frame_Lan->hide();
    CServiceManager* svc = Svc();
    CUserBean session;
    if (!svc || svc->SessionQueryUserInfo(session) != 0) {
        // The session has already ended (forced logout): the form names
        // the user of the last session all the same.
        session = m_lastSessionUser;
        if (startup.nSavePassword == 1 && startup.nCloudLogin != 1)
            session.strPassword = startup.strPassword;
    }
    const QString server = FromUtf8(session.strServer);
    ui->cbxServer->lineEdit()->setText(server);
    ui->EditIP->setText(server);
    ui->lblCurAddr->setText(server);
    ui->editPort->setText(QString::number(session.nPort));
    return session;
}

void LoginDlg::ApplyStartupChoices(const CStartupParam& startup)
{
    // Settings common to every mode; the login-kind toggles may refill the
    // credentials before the per-mode step overwrites them.
    ui->checkAutoLogin->SetChecked(startup.nAutoLogin == 1);
    ui->checkRemPsw->SetChecked(startup.nSavePassword == 1);
    if (startup.nCloudLogin == 1)
        ui->BtnCloudLogin->setChecked(true);
    else
        ui->BtnIPLogin->setChecked(true);
    const int area = ui->cbxSerArea->findData(startup.nCloudArea);
    if (area >= 0)
        ui->cbxSerArea->setCurrentIndex(area);
}

void LoginDlg::ApplyModeControls(int nMode, const CStartupParam& startup, const CUserBean& session)
{
    const bool cloud = startup.nCloudLogin == 1;
    const bool savePassword = startup.nSavePassword == 1;
    ui->lineEdit_UserName->setEnabled(true);
    ui->cbxServer->setEnabled(true);
    ui->editPort->setEnabled(true);
    ui->cbxSerArea->setEnabled(true);
    ui->btnLoginServe->show();
    ui->checkRemPsw->show();
    ui->checkAutoLogin->show();
    ui->btn_Close->show();
    const QString user = cloud ? FromUtf8(startup.strCloudUser) : FromUtf8(session.strUserName);
    if (nMode == 4) {
        ui->lineEdit_UserName->setText(user);
        ui->lineEdit_Pwd->setText(savePassword ? FromUtf8(cloud ? startup.strCloudPassword : session.strPassword) : QString());
        ui->lineEdit_Pwd->setFocus(Qt::OtherFocusReason);
    } else if (nMode == 3) {
        ui->lineEdit_UserName->setText(user);
        ui->lineEdit_Pwd->clear();
        ui->lineEdit_Pwd->setFocus(Qt::OtherFocusReason);
        ui->lineEdit_UserName->setEnabled(false);
        ui->cbxServer->setEnabled(false);
        ui->editPort->setEnabled(false);
        ui->cbxSerArea->setEnabled(false);
        ui->btnLoginServe->hide();
        ui->checkRemPsw->hide();
        ui->checkAutoLogin->hide();
        ui->btn_Close->hide();
    } else if (nMode == 1) {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
        ui->lineEdit_UserName->setFocus(Qt::OtherFocusReason);
    }
}

void LoginDlg::onBtnIPClicked(bool bChecked)
{
    if (!bChecked)
        return;
    m_bCloudLogin = false;
    ui->frame_serarea->hide();
    ui->frame_IP->show();
    if (m_nMode == 0) {
        CStartupParam startup;
        if (CServiceManager* svc = Svc())
            svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
        ui->lineEdit_UserName->setText(FromUtf8(startup.strUser));
        ui->lineEdit_Pwd->setText(startup.nSavePassword == 1 ? FromUtf8(startup.strPassword) : QString());
    } else {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
    }
}

void LoginDlg::onBtnCloudClicked(bool bChecked)
{
    if (!bChecked)
        return;
    m_bCloudLogin = true;
    ui->frame_IP->hide();
    ui->frame_serarea->show();
    if (m_nMode == 0) {
        CStartupParam startup;
        if (CServiceManager* svc = Svc())
            svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
        ui->lineEdit_UserName->setText(FromUtf8(startup.strCloudUser));
        ui->lineEdit_Pwd->setText(startup.nSavePassword == 1 ? FromUtf8(startup.strCloudPassword) : QString());
    } else {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
    }
}

// A kept password shows as the service's stand-in, which logs in with the
// password kept inside the service; any edit of it starts a new password.
bool LoginDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == ui->lineEdit_Pwd && pEvent->type() == QEvent::KeyPress
        && ui->lineEdit_Pwd->text() == QLatin1String(kKeptSecret)) {
        auto* key = static_cast<QKeyEvent*>(pEvent);
        if (!key->text().isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete
            || key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut))
            ui->lineEdit_Pwd->clear();
    }
    return WaitTaskDialog::eventFilter(pWatched, pEvent);
}

void LoginDlg::on_btnLoginServe_clicked()
{
    ui->lblCurAddr->setText(ui->cbxServer->lineEdit()->text());
}

void LoginDlg::OnClearVisable(QString strText)
{
    ui->clearPassword->setVisible(!strText.isEmpty());
}

void LoginDlg::OnClearPwd()
{
    ui->lineEdit_Pwd->clear();
}

void LoginDlg::OnSwitchStyleEvent()
{
    const QString style = StyleSheet::GetInstance()->GetStyle(331);
    ui->checkRemPsw->setStyleSheet(style);
    ui->checkAutoLogin->setStyleSheet(style);
}

// ------------------------------------------------------------------- login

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
        MyMessagBox::ShowMessage(2, tr("Please enter the username."));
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
        if (m_pMainWindow)
            MainWindowShow(false);
        if (svc)
            svc->SessionLogout();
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
            MyMessagBox::ShowMessage(2, tr("Incorrect password."));
            return;
        }
        m_pLockCover->Release();
        accept();
        return;
    }
    auto* login = qobject_cast<LoginThread*>(pThread);
    if (!login)
        return;
    if (!login->IsCloudLogin()) {
        if (!CheckLoginResult(nResult))
            return;
    } else {
        if (nResult != 0) {
            MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrText(nResult));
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

bool LoginDlg::CheckLoginResult(int nResult)
{
    if (nResult == 0)
        return true;
    const QString text = IsAuthenticationCode(nResult) ? tr("Incorrect username or password.")
                                                       : TxtErrCode::GetInstance()->GetErrText(nResult);
    MyMessagBox::ShowMessage(2, text);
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
            svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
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
    CStartupParam startup;
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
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
        SYS_LOG_AT(4, kSource, __LINE__, QStringLiteral("Start-up settings not stored [%1]").arg(rc));
        ShowSettingsNotSaved(rc);
    }
    AddServerToHistory();
}

// ------------------------------------------------- remembered servers

void LoginDlg::LoadServerHistory()
{
    const QStringList servers = ReadServers();
    if (!servers.isEmpty()) {
        // The editor keeps the server text of the mode set-up.
        const QString current = ui->cbxServer->lineEdit()->text();
        ui->cbxServer->clear();
        ui->cbxServer->addItems(servers);
        ui->cbxServer->lineEdit()->setText(current);
        ui->EditIP->hide();
        ui->cbxServer->show();
    } else {
        ui->cbxServer->hide();
        ui->EditIP->show();
    }
}

void LoginDlg::AddServerToHistory()
{
    const QString server = ui->cbxServer->lineEdit()->text();
    QSettings ini(AppConfigFile(), QSettings::IniFormat);
    QString text = ini.value(QStringLiteral("Login/Servers")).toString();
    const QStringList servers = text.isEmpty() ? QStringList() : text.split(QLatin1Char('$'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (servers.contains(server, Qt::CaseSensitive))
        return;
    if (!text.isEmpty())
        text += QLatin1Char('$');
    text += server;
    SettingsFile::Write(AppConfigFile(), [&](QSettings& out) { out.setValue(QStringLiteral("Login/Servers"), text); });
}

void LoginDlg::RemoveServerFromHistory(const QString& strServer)
{
    QStringList servers = ReadServers();
    if (!servers.contains(strServer, Qt::CaseSensitive))
        return;
    servers.removeAll(strServer);
    SettingsFile::Write(AppConfigFile(),
                        [&](QSettings& ini) { ini.setValue(QStringLiteral("Login/Servers"), servers.join(QLatin1Char('$'))); });
}

void LoginDlg::OnDeleteItem(QModelIndex index)
{
    if (!index.isValid() || !index.model())
        return;
    const QString text = index.data().toString();
    ui->cbxServer->removeItem(index.row());
    RemoveServerFromHistory(text);
    if (ui->cbxServer->count() == 0) {
        ui->cbxServer->hide();
        ui->EditIP->clear();
        ui->EditIP->show();
        ui->EditIP->setFocus(Qt::OtherFocusReason);
    }
}

void LoginDlg::onEditIPTextChanged(QString strTmp)
{
    ui->cbxServer->lineEdit()->setText(strTmp);
}

// ---------------------------------------------------------------- languages

void LoginDlg::InitLanguageList()
{
    CServiceManager* svc = Svc();
    ui->cbxLanguage->clear();
    CCustomizedInfo custom;
    if (svc)
        svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom);
    const QString langDir = QCoreApplication::applicationDirPath() + QStringLiteral("/lang/");
    for (const auto& entry : custom.mapLanguage) {
        const QString code = FromUtf8(entry.first);
        const QFileInfo file(langDir + QStringLiteral("lang_%1.qm").arg(code));
        if (file.exists() && file.size() > 0)
            ui->cbxLanguage->addItem(FromUtf8(entry.second), code);
    }
    std::string language;
    if (svc)
        svc->GetSysConfig(SYS_CFG_LANGUAGE, &language);
    ui->cbxLanguage->setCurrentIndex(ui->cbxLanguage->findData(FromUtf8(language)));

    // The service areas' names are not translated.
    ui->cbxSerArea->clear();
    if (!custom.strAreaLock.empty()) {
        ui->cbxSerArea->addItem(QStringLiteral("International"), 1);
        ui->cbxSerArea->setCurrentIndex(0);
    } else {
        ui->cbxSerArea->addItem(QStringLiteral("International"), 1);
        ui->cbxSerArea->addItem(QStringLiteral("中国服务区"), 0);
        ui->cbxSerArea->setCurrentIndex(ui->cbxSerArea->findData(custom.strDefaultLanguage == "Chs" ? 0 : 1));
    }
}

void LoginDlg::OnLanguageChanged(QString strText)
{
    Q_UNUSED(strText);
    LoadTranslator(ui->cbxLanguage->currentData().toString());
    RetranslateTexts();
    // The tool tips of the rules come out in the new language.
    ui->lineEdit_UserName->SetInputRule(1, 32, 1);
    ui->editPort->SetRange(65535, 1, nullptr);
    MyMessagBox::DestroyInstance();
    TxtErrCode::DestroyInstance();
}

void LoginDlg::SaveLanguage()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Only a language the list offers is stored: an empty code would leave
    // the next start untranslated.
    if (ui->cbxLanguage->currentIndex() < 0)
        return;
    const std::string code = Utf8(ui->cbxLanguage->currentData().toString());
    if (code.empty())
        return;
    std::string stored;
    svc->GetSysConfig(SYS_CFG_LANGUAGE, &stored);
    if (stored == code)
        return;
    std::string value = code;
    const int rc = svc->SetSysConfig(SYS_CFG_LANGUAGE, &value);
    if (rc == 0) {
        svc->AlarmInitSubType();
        return;
    }
    SYS_LOG_AT(4, kSource, __LINE__, QStringLiteral("Language not stored [%1]").arg(rc));
    ShowSettingsNotSaved(rc);
}

void LoginDlg::ShowSettingsNotSaved(int nCode)
{
    MyMessagBox::ShowMessage(2, tr("The login settings could not be saved (%1).")
                                    .arg(TxtErrCode::GetInstance()->GetErrTextInSentence(nCode)));
}

// ------------------------------------------------------- session transitions

bool LoginDlg::AutoLogin()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return false;
    CStartupParam startup;
    svc->GetSysConfig(SYS_CFG_STARTUP, &startup);
    if (startup.nAutoLogin != 1) {
        SYS_LOG_AT(2, kSource, __LINE__, QStringLiteral("Auto-login is false"));
        return false;
    }
    if (!PagesReady())
        return false;
    Progress();
    // The calls check passwords and reach the cloud: off the GUI thread.
    if (startup.nCloudLogin == 1) {
        if (RunOffGuiThread([svc, &startup] {
                return svc->SessionLoginCloud(startup.nCloudArea, startup.strCloudUser, startup.strCloudPassword);
            }) != 0)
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
            }) != 0)
            return false;
    }
    Progress()->MoveToScreenCenter();
    InitLoginProgress();
    return true;
}

void LoginDlg::InitLoginProgress()
{
    CServiceManager* svc = Svc();
    m_nCallbackResult = svc ? svc->SessionSetCallBack() : kSvcMissing;
    if (svc && svc->SessionQueryUserInfo(m_lastSessionUser) == 0)
        m_lastSessionUser.strPassword.clear();
    SaveLanguage();
    Progress()->ShowProgress();
    QCoreApplication::processEvents();
    if (!m_pMainWindow)
        CreateMainWindow();
    MainWindowInitPages();
    emit sig_initSvc();
}

void LoginDlg::OnLoadFinished()
{
    long long rootId = -1;
    CServiceManager* svc = Svc();
    const bool ok = svc && svc->GetCollectRoot(rootId) == 0;
    emit hide_collect(ok);
    emit hide_chn_col_btn(ok);
    MainWindowShow(true);
    Progress()->FinishProgress();
    if (QWidget* main = MainWidget())
        main->setVisible(true);
    MainWindowShowAddDevGuide();
    if (m_nCallbackResult != 0) {
        CEventBean event(53, 7, 0, -1);
        OnNotify(&event);
    }
}

void LoginDlg::ReportLoginProgress(int nStep)
{
    Progress()->OnEventReport(nStep);
}

void LoginDlg::CloseSession(bool bLogout)
{
    if (m_pMainWindow)
        MainWindowShow(false);
    if (bLogout)
        if (CServiceManager* svc = Svc())
            svc->SessionLogout();
}

bool LoginDlg::IsLocked() const
{
    return m_pLockCover && m_pLockCover->IsEngaged();
}

void LoginDlg::OnNotify(CEventBean* pEvent)
{
    // Library thread: service calls and signals only, no widget.
    if (!pEvent)
        return;
    CServiceManager* svc = Svc();
    switch (pEvent->nType) {
    case 134:
        emit switch_style_event();
        break;
    case 105:
        if (!svc || svc->SubscribePushInfo() == 0)
            break;
        if (svc->SessionLogout() == 0)
            emit relogin_event(static_cast<int>(pEvent->lParam1));
        break;
    case 53:
        if (svc && svc->SessionLogout() == 0)
            emit relogin_event(static_cast<int>(pEvent->lParam1));
        break;
    default:
        break;
    }
}

void LoginDlg::OnRelogin(int nParam)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == MainWidget() || window == this || !window->isVisible())
            continue;
        // Auxiliary monitor windows stay with the main window.
        if (window->inherits("AuxiliaryMonitorForm"))
            continue;
        // A preview window stops its video and stays.
        // (A page-side class: reached by name.)
        if (window->inherits("WidgetForm")) {
            QMetaObject::invokeMethod(window, "StopPlay");
            continue;
        }
        window->close();
    }
    if (MainWidget() && MainWidget()->isVisible()) {
        Relogin(4, nParam);
        MainWindowShow(false);
        // A lock in place when the session ended goes once the main window
        // is hidden.
        m_pLockCover->Release();
        return;
    }
    SYS_LOG_AT(4, kSource, __LINE__, QStringLiteral("NetWork Disconnect or system permission change, user has logout."));
}

void LoginDlg::Relogin(int nMode, int nReason)
{
    switch (nMode) {
    case 1:
        SetLoginMode(1);
        show();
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
            MyMessagBox::ShowMessage(2, text);
        else
            SYS_LOG_AT(4, kSource, __LINE__, QStringLiteral("Invalid relogin reason %1").arg(nReason));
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
        reject();
        return;
    }
    QCoreApplication::exit(0);
}

void LoginDlg::CenterOnMainWindow()
{
    if (!m_pMainWindow)
        return;
    const QRect main = MainWidget()->geometry();
    move(main.x() + main.width() / 2 - width() / 2, main.y() + main.height() / 2 - height() / 2);
}

// ------------------------------------------- the hand-over with the main window

QWidget* LoginDlg::MainWidget() const { return m_pMainWindow ? m_pMainWindow->Widget() : nullptr; }

bool LoginDlg::PagesReady()
{
    if (PagesLibrary::Load())
        return true;
    MyMessagBox::ShowMessage(2, StartupFailure::IncompleteMessage(PagesLibrary::Error()));
    reject();
    return false;
}

void LoginDlg::CreateMainWindow()
{
    // The login started only with the pages library loaded.
    m_pMainWindow = PagesLibrary::CreateMainWindow();
    // A second launch activates the main window from now on.
    if (auto* app = qobject_cast<SingleApplication*>(QCoreApplication::instance()))
        app->pActiveWindow = MainWidget();
}

void LoginDlg::MainWindowInitPages()
{
    // Pages for the capabilities of this login (progress steps 1..16).
    if (m_pMainWindow)
        m_pMainWindow->InitPages();
}

void LoginDlg::MainWindowShow(bool bShow)
{
    if (m_pMainWindow)
        m_pMainWindow->ShowFrame(bShow);
}

void LoginDlg::MainWindowShowAddDevGuide()
{
    if (m_pMainWindow)
        m_pMainWindow->ShowAddDevGuide();
}

// ------------------------------------------------------------------- events

void LoginDlg::CenterOnScreen()
{
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(where->availableGeometry().center());
    move(frame.topLeft());
}

void LoginDlg::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    m_bMovedByUser = false;
    if ((m_nMode == 1 || m_nMode == 3 || m_nMode == 4) && m_pMainWindow)
        CenterOnMainWindow();
    else
        CenterOnScreen();
}

void LoginDlg::resizeEvent(QResizeEvent* event)
{
    WaitTaskDialog::resizeEvent(event);
    // The style sheet of the start comes in whole after the first show and
    // may give the dialog another size: it stays in the middle.
    if (isVisible() && !m_bMovedByUser && !isMaximized() && !isFullScreen()) {
        if ((m_nMode == 1 || m_nMode == 3 || m_nMode == 4) && m_pMainWindow)
            CenterOnMainWindow();
        else
            CenterOnScreen();
    }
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
        break;
    }
}

void LoginDlg::paintEvent(QPaintEvent* event)
{
    // Painted as a plain widget: the style sheet draws the panels.
    QWidget::paintEvent(event);
}

void LoginDlg::closeEvent(QCloseEvent* event)
{
    // Closed only through accept, reject or the close button.
    event->ignore();
}

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    if (qRound(event->localPos().y()) <= ui->LoginFrameTitle->height()) {
        m_bDragging = true;
        m_lastPos = event->globalPos();
    }
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        m_bMovedByUser = true;
        move(pos() + event->globalPos() - m_lastPos);
        m_lastPos = event->globalPos();
    }
}

void LoginDlg::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    m_bDragging = false;
}
