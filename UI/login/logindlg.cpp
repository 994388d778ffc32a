// The login dialog itself: the one instance, the form it builds, its window events.
#include "logindlg.h"
#include "logindlg_shared.h"
#include "core/service_events.h"

#include "cswitchuserbackgroud.h"
#include "lockcover.h"
#include "logincbxdelegate.h"
#include "loginclouddevice.h"
#include "loginprogress.h"

#include "core/pages_library.h"
#include "core/png_icon.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "framework/unreadnote.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"
#include "widgets/editkeys.h"

#include <QtCore/QThread>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Set only after the constructor has returned, so nothing that runs inside the constructor may
// call GetInstance(): it would find null here and start building a second dialog.
LoginDlg* g_instance = nullptr;

} // namespace

// Three cases: with no dialog yet, one is built and filled; one made by BuildAhead is filled now,
// at its first real use; a filled one is returned as it is.
LoginDlg* LoginDlg::GetInstance()
{
    if (!g_instance)
        g_instance = new LoginDlg(0, nullptr);
    else if (!g_instance->m_bFilled)
        g_instance->FillFromService();
    return g_instance;
}

// Builds the widgets and starts the worker thread, but leaves out FillFromService, which then
// waits for the first GetInstance(). Does nothing if a dialog exists.
void LoginDlg::BuildAhead()
{
    if (!g_instance)
        g_instance = new LoginDlg(0, nullptr, false);
}

// The pointer is cleared before the delete, so it never leads to a dialog that is half destroyed.
// Without an instance this does nothing, as deleting null has no effect.
void LoginDlg::DeleteInstance()
{
    LoginDlg* dlg = g_instance;
    g_instance = nullptr;
    delete dlg;
}

LoginDlg::LoginDlg(int nMode, QWidget* parent, bool bFill) : WaitTaskDialog(parent), ui(new Form), m_nFirstMode(nMode)
{
    // BuildForm has to come first: the next two calls write to the widgets it makes, and the
    // connections further down need m_pDelegate, which it also creates.
    BuildForm();
    RetranslateTexts();
    OnSwitchStyleEvent();

    // Owned objects: the chooser (without parent), the worker of the
    // per-user initialisation on its own thread, the progress window.
    m_pWorkerThread = new QThread(nullptr);
    m_pWorker = new CSwitchUserBackgroud;
    // The worker lives on m_pWorkerThread, so this queued signal runs the initialisation there and
    // keeps the window responsive. init_finished comes back the same way and is handled on the
    // dialog's thread.
    connect(this, &LoginDlg::sig_initSvc, m_pWorker, &CSwitchUserBackgroud::OnSwitchInitSvc, Qt::QueuedConnection);
    connect(m_pWorker, &CSwitchUserBackgroud::init_finished, this, &LoginDlg::OnLoadFinished, Qt::QueuedConnection);
    // Deletes the worker as its thread ends, which is why the destructor only stops the thread and
    // never deletes m_pWorker.
    connect(m_pWorkerThread, &QThread::finished, m_pWorker, &QObject::deleteLater);
    // Only an object without a parent can be moved to another thread, so the worker must not be
    // given the dialog as its parent.
    m_pWorker->moveToThread(m_pWorkerThread);
    m_pWorkerThread->start(QThread::InheritPriority);
    m_pLockCover = new LockCover(this);

    // Binds slots named on_<object name>_<signal> by the names the children carry at this moment,
    // for example on_btnLogin_clicked to btnLogin. The close button is therefore renamed only
    // after this call. The login kind buttons already share a new name by now and are connected by
    // hand below.
    QMetaObject::connectSlotsByName(this);
    ui->btn_Close->setObjectName(QStringLiteral("LoginCloseBtn"));
    connect(m_pDelegate, &LoginCbxDelegate::deleteItem, this, &LoginDlg::OnDeleteItem);
    connect(ui->EditIP, &QLineEdit::textChanged, this, &LoginDlg::onEditIPTextChanged);
    connect(ui->cbxLanguage, &QComboBox::textActivated, this, &LoginDlg::OnLanguageChanged);
    // BuildForm has already checked BtnIPLogin, before this connection existed, so that first
    // check does not reach onBtnIPClicked.
    connect(ui->BtnIPLogin, &QPushButton::toggled, this, &LoginDlg::onBtnIPClicked);
    connect(ui->BtnCloudLogin, &QPushButton::toggled, this, &LoginDlg::onBtnCloudClicked);
    connect(ui->lineEdit_Pwd, &QLineEdit::textChanged, this, &LoginDlg::OnClearVisable);
    ui->lineEdit_Pwd->installEventFilter(this);
    connect(ui->clearPassword, &QPushButton::clicked, this, &LoginDlg::OnClearPwd);
    // Queued, so the handler runs from the event loop after the emitting code has returned, and
    // the signal may also be emitted from another thread.
    connect(this, &LoginDlg::relogin_event, this, &LoginDlg::OnRelogin, Qt::QueuedConnection);
    connect(this, &LoginDlg::switch_style_event, this, &LoginDlg::OnSwitchStyleEvent, Qt::QueuedConnection);
    connect(this, &LoginDlg::sig_initLoginProgress, this, &LoginDlg::InitLoginProgress, Qt::QueuedConnection);

    setObjectName(QStringLiteral("DialogBK"));
    setContentsMargins(1, 1, 1, 1);
    if (bFill)
        FillFromService();
}

// Does the part of the start that BuildAhead puts off, using the mode kept by the constructor.
void LoginDlg::FillFromService()
{
    // Set before the work starts: a GetInstance() called from the steps below would otherwise
    // begin the filling again.
    m_bFilled = true;
    InitLanguageList();
    SetLoginMode(m_nFirstMode);
    // Connected last, so that events reach OnServiceEvent only once the language list and the
    // login mode are in place.
    ServiceEvents::Connect(this, {EVENT_GROUP_LOGIN, EVENT_GROUP_PUSH, EVENT_GROUP_UI}, &LoginDlg::OnServiceEvent);
}

LoginProgress* LoginDlg::Progress()
{
    if (!m_pProgress)
        m_pProgress = new LoginProgress(this);
    return m_pProgress;
}

// Built at first use and then kept, so its device list and choice last from one showing to the
// next. It has no parent, so the destructor has to delete it.
LoginCloudDevice* LoginDlg::CloudChooser()
{
    if (!m_pCloudDevice)
        m_pCloudDevice = new LoginCloudDevice(nullptr);
    return m_pCloudDevice;
}

LoginDlg::~LoginDlg()
{
    // The covers come off first, while the main window, deleted further down, still exists.
    m_pLockCover->Release();
    // quit() lets the worker finish the slot it is in, and wait() blocks until the thread has
    // ended. Deleting a QThread that still runs would abort the program.
    m_pWorkerThread->quit();
    m_pWorkerThread->wait();
    delete m_pWorkerThread;
    m_pWorkerThread = nullptr;
    delete m_pDelegate;
    m_pDelegate = nullptr;
    delete m_pCloudDevice;
    m_pCloudDevice = nullptr;
    // The dialog owns the main window, so deleting the dialog ends the main window too.
    delete m_pMainWindow;
    m_pMainWindow = nullptr;
    // Frees only the struct of pointers. The widgets are children of the dialog and go later, in
    // the base class destructor.
    delete ui;
    ui = nullptr;
}

void LoginDlg::BuildForm()
{
    // The window kind is set before any child exists: set later, it makes
    // Qt polish every child against the style sheet a second time.
    setWindowFlags(windowFlags() | kLoginDlgWindowHints);
    // The constructor's margins of 1 on each side leave 660 by 440 inside: exactly the logo
    // column's least height, and 403 pixels of width beside its 257.
    resize(662, 442);
    setMinimumSize(662, 442);
    setModal(true);
    // The client leaves by its own way out (quitting on the last window is
    // off): at each close Qt would otherwise look through every top-level
    // widget for another window still open.
    setAttribute(Qt::WA_QuitOnClose, false);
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
    // Last, because it names, groups and orders widgets from all the rows built above.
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
    // Keeps the logo at the top when the column grows. The column has no stretch factor in the
    // root layout while LoginFrm has 1, so extra width goes to the login panel.
    logoLayout->addStretch();
    root->addWidget(ui->oLogoFrm);
}

void LoginDlg::BuildTitleRow(QVBoxLayout* panel)
{
    ui->LoginFrameTitle = new QFrame(ui->LoginFrm);
    ui->LoginFrameTitle->setObjectName(QStringLiteral("LoginFrameTitle"));
    // This height is also the depth of the area by which the window can be dragged;
    // mousePressEvent reads it from the frame.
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
    // Hidden from the start and never opened, they are not styled and get
    // no list pop-ups of their own.
    ui->frame_TabBar = new QFrame(ui->LoginFrm);
    ui->frame_TabBar->hide();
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
    ui->frame_IP->hide();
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
    ui->cbxServer->KeepStartupSizes();
    // Has to exist by the end of BuildForm, since the constructor connects its deleteItem signal
    // to OnDeleteItem.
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
    ui->frame_serarea->hide();
    ui->frame_serarea->setObjectName(QStringLiteral("frame_serarea"));
    auto* areaLayout = new QHBoxLayout(ui->frame_serarea);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    ui->cbxSerArea = new CustomBaseComboBox(ui->frame_serarea);
    ui->cbxSerArea->setObjectName(QStringLiteral("cbxSerArea"));
    ui->cbxSerArea->setEditable(false);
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
    // The picture buttons beside the edits take no focus, so a click on one does not pull the
    // cursor out of the field being typed in.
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
    // Starts hidden; each change of the password text runs OnClearVisable.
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
    // Made without a text; RetranslateTexts supplies it, so the note has to exist before that is
    // first called.
    m_pUnreadNote = new UnreadNote(QString(), ui->Box);
    boxLayout->addWidget(m_pUnreadNote);
    // Takes up the spare height, so the rows stay together at the top of the box.
    boxLayout->addStretch();
    panel->addWidget(ui->Box, 1);
}

void LoginDlg::GroupLoginKinds()
{
    // Both credential rows share one style rule.
    ui->frame_User->setObjectName(QStringLiteral("frame_Pwd"));
    // From here on the two buttons cannot be told apart by object name; code has to use the ui
    // pointers.
    ui->BtnIPLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->BtnCloudLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    m_pKindGroup = new QButtonGroup(this);
    // Just one of the two can be checked. Switching from IP to cloud therefore toggles both
    // buttons, and both slots run: one with false, the other with true.
    m_pKindGroup->setExclusive(true);
    m_pKindGroup->addButton(ui->BtnIPLogin);
    m_pKindGroup->addButton(ui->BtnCloudLogin);
    ui->BtnIPLogin->setChecked(true);
    // The upper limit comes first: ports from 1 to 65535.
    ui->editPort->SetRange(65535, 1, nullptr);
    // Tab follows the form as it is read: where to log in (server, area,
    // language), who, the options, Login, and the close button last. Hidden
    // holders are skipped by Tab.
    QWidget* const order[] = {ui->BtnIPLogin, ui->BtnCloudLogin, ui->btnLoginServe, ui->EditIP, ui->cbxServer,
                              ui->editPort, ui->cbxSerArea, ui->cbxLanguage, ui->lineEdit_UserName, ui->lineEdit_Pwd,
                              ui->checkRemPsw, ui->checkAutoLogin, ui->btnLogin, ui->btn_Close};
    // Links each widget to the one before it, so the 14 entries make 13 links, from BtnIPLogin to
    // BtnCloudLogin up to btnLogin to btn_Close. The calls have to run in this order, as each one
    // builds on the chain made so far.
    for (size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Return and Enter log in wherever the focus is: a focused button other
    // than Login would take them for itself (the close button ends the client).
    for (QPushButton* button : {ui->btn_Close, ui->btnLoginServe, ui->BtnIPLogin, ui->BtnCloudLogin})
        button->setAutoDefault(false);
}

// Sets texts only and creates nothing, so it can be run again when the language changes. A new
// widget with a visible text or only a picture needs its line here.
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
    // The window draws no title bar: the task bar and screen readers get
    // the name it shows, not the program's file name. The close button and
    // the credential rows show pictures only.
    setWindowTitle(tr("Login"));
    setAccessibleName(tr("Login"));
    ui->btn_Close->setAccessibleName(tr("Close"));
    for (QWidget* user : std::initializer_list<QWidget*>{ui->btnInputUser, ui->lineEdit_UserName})
        user->setAccessibleName(tr("User Name"));
    for (QWidget* password : std::initializer_list<QWidget*>{ui->btnInputPwd, ui->lineEdit_Pwd})
        password->setAccessibleName(tr("Password"));
    ui->clearPassword->setAccessibleName(tr("Clear Password"));
    ui->cbxLanguage->setAccessibleName(tr("Language"));
    m_pUnreadNote->SetWhat(tr("The stored settings could not be read."));
}

// A kept password shows as the service's stand-in, which logs in with the
// password kept inside the service; any edit of it starts a new password.
bool LoginDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == ui->lineEdit_Pwd && pEvent->type() == QEvent::KeyPress
        && ui->lineEdit_Pwd->text() == QLatin1String(kKeptSecret)) {
        // Only an edit starts a new password: Return logs in with the kept one.
        if (KeyEditsText(*static_cast<QKeyEvent*>(pEvent)))
            ui->lineEdit_Pwd->clear();
    }
    return WaitTaskDialog::eventFilter(pWatched, pEvent);
}

void LoginDlg::OnSwitchStyleEvent()
{
    // A box closed (its record could not be read) looks closed.
    const StyleSheet* styles = StyleSheet::GetInstance();
    // %1 takes a whole set of style declarations, %2 a single colour. Both are filled in by one
    // call, so a percent sign inside the first style text is not taken for a place to fill.
    const QString style = QStringLiteral("QLabel{%1} QLabel:disabled{color:%2;}")
                              .arg(styles->GetStyle(STYLE_LOGIN_TEXT), styles->GetStyle(STYLE_TABLE_TEXT_DIM));
    ui->checkRemPsw->setStyleSheet(style);
    ui->checkAutoLogin->setStyleSheet(style);
}

void LoginDlg::CenterOnMainWindow()
{
    if (!m_pMainWindow)
        return;
    // With the main window at (100, 50), sized 1600 by 900, and the dialog 662 by 442, the dialog
    // goes to x 100 + 800 - 331 = 569 and y 50 + 450 - 221 = 279.
    const QRect main = MainWidget()->geometry();
    move(main.x() + main.width() / 2 - width() / 2, main.y() + main.height() / 2 - height() / 2);
}

void LoginDlg::CenterOnScreen()
{
    // Falls back to the primary screen when the dialog has none of its own; without any screen the
    // dialog stays where it is.
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    QRect frame = frameGeometry();
    // Centred within the available area, which leaves out space taken by task bars. The frame's
    // rectangle is used because move() places the frame's corner, not the contents'.
    frame.moveCenter(where->availableGeometry().center());
    move(frame.topLeft());
}

void LoginDlg::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    // Each showing starts centred again, even if the user dragged the dialog during the last one.
    m_bMovedByUser = false;
    if (m_pUnreadNote->Unread())
        m_bUnreadTold = true;
    // Modes 1, 3 and 4 centre on the main window when there is one. resizeEvent repeats this test,
    // so the two must agree or the dialog would jump at its first resize.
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
    // Return and Enter go straight to the login. Escape is swallowed, since QDialog would close
    // the dialog on it. Other keys are ignored here, so Qt offers them to the parent widget if
    // there is one.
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
    // With the title row 80 high, a press at y 80 still starts a drag and one at y 81 does not.
    if (qRound(event->localPos().y()) <= ui->LoginFrameTitle->height()) {
        m_bDragging = true;
        m_lastPos = event->globalPos();
    }
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        // Set on a real movement, not on the press, so a mere click on the title area leaves the
        // centring in resizeEvent active.
        m_bMovedByUser = true;
        // Moves by the step since the last event: from (500, 300) to (510, 295) shifts the window
        // by +10 and -5. Screen coordinates are needed here, as positions inside the window change
        // while it moves under the mouse.
        move(pos() + event->globalPos() - m_lastPos);
        m_lastPos = event->globalPos();
    }
}

void LoginDlg::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    m_bDragging = false;
}
