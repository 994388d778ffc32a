/*
 * Builds the title bar, with its logo, buttons, menus and tab widget, and turns clicks into
 * signals for the window around it. Work it does itself is switching the theme, opening documents
 * and dialogs, marking the help button when an update is found, and dragging the window. The
 * constructor builds the form first, then the actions and the icon style, and after them the menus
 * that use them. m_bMaximized holds the window state for the click, double-click and drag
 * handlers; resizing the window is left to whoever handles showMax.
 */
#include "frametitle.h"

#include "ccustomtabwidget.h"
#include "menuwdt.h"
#include "windowkeys.h"

#include "core/notice.h"
#include "core/document_viewer.h"
#include "widgets/pop_info.h"
#include "core/single_application.h"
#include "core/style_sheet.h"
#include "core/svc.h"
#include "login/aboutdlg.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"
#include "customerservicedlg.h"

#include "CommonUtil.h"
#include "SvcEvents.h"
#include "SvcConfigIds.h"

#include <QtGui/QGuiApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const int kPermDevices = USER_PERM_DEVICE_MANAGEMENT;
const int kNoPicture = 671;

// One row per picture button. szName must equal the object name given in BuildForm, because
// ApplyPictures looks the button up by it; a row without a match is skipped.
struct PictureIds
{
    const char* szName;
    int nNormal;
    int nActive;
};
const PictureIds kPictures[] = {
    {"menuBtn", 460, 467},
    {"switchStyle", 459, 465},
    {"changeBtn", 458, 464},
    {"lockBtn", 456, 462},
    {"serviceBtn", 457, 463},
};

QMenu* NewMenu(QWidget* parent)
{
    return new CustomMenu(parent);
}

// A language code names a file of the application folder: letters, "_" and "-" only.
bool SafeLanguageCode(const std::string& code)
{
    // One to 16 characters, so an empty code is refused. Dots, slashes and digits do not match:
    // "En" passes, "../En" does not. The pattern is compiled once and kept.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_-]{1,16}$"));
    return valid.match(QString::fromStdString(code)).hasMatch();
}

} // namespace

QTMyIconStyle::QTMyIconStyle() : QProxyStyle() {}

// Replaces the small-icon size alone, which is the metric QMenu uses for its item icons; the other
// metrics come from the base style.
int QTMyIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return m_nIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

FrameTitle::FrameTitle(QWidget* parent) : QWidget(parent)
{
    BuildForm();

    m_pTabWidget = new CCustomTabWidget(nullptr);
    m_pColumn->addWidget(m_pTabWidget);
    // Queued, so the polish runs from the event loop after the code that closed the tab has
    // returned.
    connect(m_pTabWidget, &CCustomTabWidget::sigCloseTabBtn, this, &FrameTitle::slotPolishStyle, Qt::QueuedConnection);

    CCustomizedInfo custom;
    CServiceManager* svc = Svc();
    if (svc) {
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom), SvcWhy::Unasked);
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_LANGUAGE, &m_strLanguage), SvcWhy::Unasked);
    }
    m_bPressed = false;
    m_bMaximized = false;

    connect(m_pChangeBtn, &QPushButton::clicked, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);

    // The actions belong to the bar and not to the menus, so InitMenus can throw menus away and
    // list the same actions in new ones.
    m_pSwitchDevAct = new QAction(tr("Switch Device"), this);
    connect(m_pSwitchDevAct, &QAction::triggered, this, &FrameTitle::OnSwitchDeviceAction, Qt::QueuedConnection);
    m_pSwitchUserAct = new QAction(tr("Switch User"), this);
    connect(m_pSwitchUserAct, &QAction::triggered, this, &FrameTitle::OnSwitchUserSlot, Qt::QueuedConnection);
    m_pConfigWizardAct = new QAction(tr("Config Wizard"), this);
    connect(m_pConfigWizardAct, &QAction::triggered, this, &FrameTitle::sigShowConfigGuide);
    m_pUserManualAct = new QAction(tr("User Manual"), this);
    connect(m_pUserManualAct, &QAction::triggered, this, &FrameTitle::userManual_slots);
    m_pAboutAct = new QAction(tr("About %1").arg(QString::fromUtf8(custom.strAppName.c_str())), this);
    connect(m_pAboutAct, &QAction::triggered, this, &FrameTitle::aboutDlg_slots);
    m_pLicenceAct = new QAction(tr("Open Source Software Licenses"), this);
    connect(m_pLicenceAct, &QAction::triggered, this, &FrameTitle::licenceDlg_slots);

    m_pIconStyle = new QTMyIconStyle;

    m_pMenuWdt = new MenuWdt(this);
    // As a popup it closes on a click outside it. The new parent is the menu button, which
    // therefore also owns it.
    m_pMenuWdt->setParent(m_pMenuBtn, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_pMenuWdt->setFixedSize(376, 398);

    BuildThemeMenu();
    InitMenus();

    connect(m_pCloseBtn, &QPushButton::clicked, this, &FrameTitle::exit_signal);
    // The button is checkable, so clicked carries its new checked state, which OnSetMaxMized takes
    // as the wanted window state.
    connect(m_pMaxBtn, &QPushButton::clicked, this, &FrameTitle::OnSetMaxMized);
    connect(m_pMinBtn, &QPushButton::clicked, this, &FrameTitle::showMin);
    connect(m_pServiceBtn, &QPushButton::clicked, this, &FrameTitle::custService_slots);
    connect(m_pMenuBtn, &QPushButton::clicked, this, &FrameTitle::slotMenu);

    if (custom.nUpgrade && svc)
        SvcCodeNotShown(svc->QueryUpgradeInfo(), SvcWhy::Unasked);
    // The update notices travel on the upgrade group; without this the
    // handler below would never hear of an available package.
    ServiceEvents::Connect(this, {EVENT_GROUP_UPGRADE}, &FrameTitle::OnReportEvent);
}

FrameTitle::~FrameTitle()
{
    delete m_pTabWidget;
    // Menus made without parent (the help menu) go with the bar.
    if (QMenu* help = m_pSosBtn->menu())
        delete help;
    // Comes after the help menu, which uses this style; setStyle() does not take ownership, so it
    // is freed by hand.
    delete m_pIconStyle;
}

void FrameTitle::BuildForm()
{
    setObjectName(QStringLiteral("FrameTitle"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(60);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pTitleFrame = new QFrame(this);
    m_pTitleFrame->setObjectName(QStringLiteral("MainFrameTitle"));
    outer->addWidget(m_pTitleFrame);
    auto* row = new QHBoxLayout(m_pTitleFrame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);

    m_pLogo = new QPushButton(m_pTitleFrame);
    m_pLogo->setObjectName(QStringLiteral("mainBtn_3"));
    m_pLogo->setFixedSize(131, 60);
    m_pLogo->setFocusPolicy(Qt::NoFocus);
    // From the program's folder: the current folder is wherever the client was started.
    m_pLogo->setStyleSheet(QStringLiteral("QPushButton{    background-image:url(\"%1\");    max-height:60px;    max-width:131px;"
                                          "    min-height:60px;    min-width:131px;    border:0px;}")
                               .arg(QDir(CCommonUtil::GetModulePath()).filePath(QStringLiteral("res/custom/mainFrame_logo.png"))));
    row->addWidget(m_pLogo);

    // Right of the logo: the button row on top, a stretch, and at the bottom the tab widget that
    // the constructor adds later.
    m_pColumn = new QVBoxLayout;
    m_pColumn->setSpacing(0);
    m_pColumn->setContentsMargins(0, 0, 0, 0);
    row->addLayout(m_pColumn, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->setContentsMargins(0, 0, 8, 0);
    buttons->addStretch();
    // The name serves for lookups with findChild, for ApplyPictures and for the by-name connection
    // of lockBtn. An empty tip leaves the button without a tooltip, as for the three window
    // buttons.
    auto makeButton = [this](const char* szName, const QString& tip, bool bPicture) {
        QPushButton* btn = bPicture ? new CustomTranPicBtn(m_pTitleFrame) : new QPushButton(m_pTitleFrame);
        btn->setObjectName(QLatin1String(szName));
        // The window's keys, where a user looks for what a button does.
        if (!tip.isEmpty())
            btn->setToolTip(WindowKeys::RegionTip(tip, qstrcmp(szName, "sosBtn") == 0));
        // Reached by Tab and F6; a click leaves the keyboard in the page.
        btn->setFocusPolicy(Qt::TabFocus);
        btn->setIconSize(QSize(24, 24));
        return btn;
    };
    auto* menuFrame = new QFrame(m_pTitleFrame);
    menuFrame->setObjectName(QStringLiteral("menuBtnFrame"));
    auto* menuLayout = new QHBoxLayout(menuFrame);
    menuLayout->setContentsMargins(0, 0, 5, 0);
    m_pMenuBtn = makeButton("menuBtn", tr("Menu"), true);
    menuLayout->addWidget(m_pMenuBtn);
    buttons->addWidget(menuFrame);
    m_pStyleBtn = makeButton("switchStyle", tr("Change Appearance"), true);
    m_pChangeBtn = makeButton("changeBtn", tr("Switch User"), true);
    m_pLockBtn = makeButton("lockBtn", tr("Lock"), true);
    m_pSosBtn = makeButton("sosBtn", tr("Help"), true);
    m_pServiceBtn = makeButton("serviceBtn", tr("Customer Service"), true);
    for (QPushButton* btn : {m_pStyleBtn, m_pChangeBtn, m_pLockBtn, m_pSosBtn, m_pServiceBtn})
        buttons->addWidget(btn);
    buttons->addSpacing(10);
    m_pMinBtn = makeButton("FrameMin", QString(), false);
    m_pMaxBtn = makeButton("FrameMaxRestore", QString(), false);
    m_pCloseBtn = makeButton("FrameClose", QString(), false);
    m_pMaxBtn->setCheckable(true);
    // Pictures only: what a screen reader calls them.
    m_pMinBtn->setAccessibleName(tr("Minimize"));
    m_pMaxBtn->setAccessibleName(tr("Maximize"));
    m_pCloseBtn->setAccessibleName(tr("Close"));
    m_pLogo->setAccessibleName(QGuiApplication::applicationDisplayName());
    for (QPushButton* btn : {m_pMinBtn, m_pMaxBtn, m_pCloseBtn})
        buttons->addWidget(btn);
    m_pColumn->addLayout(buttons);
    m_pColumn->addStretch();

    // Both calls find the buttons by object name, so the buttons must exist and have their names
    // by now. The second one ties lockBtn to on_lockBtn_clicked.
    ApplyPictures();
    QMetaObject::connectSlotsByName(this);
}

void FrameTitle::ApplyPictures()
{
    for (const PictureIds& p : kPictures)
        if (auto* btn = findChild<CustomTranPicBtn*>(QLatin1String(p.szName)))
            btn->SetIconIds(p.nNormal, p.nActive, kNoPicture);
}

QPushButton* FrameTitle::Button(const char* szObjectName) const
{
    return findChild<QPushButton*>(QLatin1String(szObjectName));
}

// InitMenus deletes and replaces this menu, so the pointer is good only until its next run.
QMenu* FrameTitle::HelpMenu() const { return m_pSosBtn->menu(); }
// Null unless InitMenus read nCloudLogin as 1.
QMenu* FrameTitle::SwitchUserMenu() const { return m_pChangeBtn->menu(); }

QButtonGroup* FrameTitle::GetMenuButtonGroup() const
{
    return m_pMenuWdt->GetButtonGroup();
}

void FrameTitle::BuildThemeMenu()
{
    m_pThemeGroup = new QActionGroup(this);
    m_pThemeGroup->setExclusive(true);
    QMenu* menu = NewMenu(this);
    m_pLightAct = new CustomAction(tr("Light Theme"), this);
    m_pDarkAct = new CustomAction(tr("Dark Theme"), this);
    for (QAction* act : {m_pLightAct, m_pDarkAct}) {
        act->setCheckable(true);
        menu->addAction(act);
        m_pThemeGroup->addAction(act);
    }
    connect(m_pLightAct, &QAction::triggered, this, &FrameTitle::slotWhiteStyle);
    connect(m_pDarkAct, &QAction::triggered, this, &FrameTitle::slotBlackStyle);
    m_pStyleBtn->setMenu(menu);
    // -1 matches neither entry, so without a service none is ticked. setChecked() does not raise
    // triggered, so this first mark does not run SwitchTheme.
    int theme = -1;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_THEME, &theme), SvcWhy::Unasked);
    if (theme == 1)
        m_pDarkAct->setChecked(true);
    else if (theme == 0)
        m_pLightAct->setChecked(true);
}

// Builds the menus from the current settings and can be run again to rebuild them. Without a
// service the records keep their initial values.
void FrameTitle::InitMenus()
{
    CStartupParam startup;
    CCustomizedInfo custom;
    CDeviceVerInfo version;
    CServiceManager* svc = Svc();
    if (svc) {
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_STARTUP, &startup), SvcWhy::Unasked);
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom), SvcWhy::Unasked);
        SvcCodeNotShown(svc->GetDevVersion(version), SvcWhy::Unasked);
    }
    m_pServiceBtn->setVisible(version.nCustomerService != 0);

    QMenu* oldSwitch = m_pChangeBtn->menu();
    if (startup.nCloudLogin == 1) {
        QMenu* menu = NewMenu(this);
        menu->addAction(m_pSwitchUserAct);
        menu->addAction(m_pSwitchDevAct);
        m_pChangeBtn->setMenu(menu);
    } else {
        // With no menu on the button, a click goes straight to OnSwitchUserSlot.
        m_pChangeBtn->setMenu(nullptr);
    }
    delete oldSwitch;

    QMenu* oldHelp = m_pSosBtn->menu();
    // Has no parent, so it is deleted by hand: here on the next run, or in the destructor.
    QMenu* help = NewMenu(nullptr);
    help->setStyle(m_pIconStyle);
    // The wizard adds devices: offered only to users who may manage them.
    if (custom.nAddDeviceGuide && svc && svc->SessionQueryUserPermission(kPermDevices))
        help->addAction(m_pConfigWizardAct);
    if (version.nShowManual != 0)
        help->addAction(m_pUserManualAct);
    help->addAction(m_pAboutAct);
    help->addAction(m_pLicenceAct);
    m_pSosBtn->setMenu(help);
    delete oldHelp;

    m_pMenuWdt->Refresh();
}

// Takes over a state from outside. setChecked() does not emit clicked, so showMax is not sent
// back.
void FrameTitle::SetMaxState(bool bMax)
{
    m_bMaximized = bMax;
    m_pMaxBtn->setChecked(bMax);
}

// 0 is light and 1 is dark. Choosing the theme already stored ends early without reloading
// anything. A failed read or write is reported and leaves the current look in place, since the
// sheet is loaded after the value was stored.
void FrameTitle::SwitchTheme(int nTheme)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    int current = -1;
    if (const int rc = svc->GetSysConfig(SYS_CFG_THEME, &current)) {
        ShowSvcError(rc);
        return;
    }
    if (current == nTheme)
        return;
    if (const int rc = svc->SetSysConfig(SYS_CFG_THEME, &nTheme)) {
        ShowSvcError(rc);
        return;
    }
    // The new style table and style sheet are in place before anyone hears
    // of the switch; the tabs take their looks as the sheet goes in.
    SingleApplication::LoadStyleSheet([this] { m_pTabWidget->RefreshTabStyle(); });
    ShowSvcFailure(svc->ReportEvent(CEventBean(SVC_EVENT_THEME_SWITCHED, 0, 0, -1)));
}

void FrameTitle::slotWhiteStyle() { SwitchTheme(0); }
void FrameTitle::slotBlackStyle() { SwitchTheme(1); }

void FrameTitle::slotMenu()
{
    // Aligns the right edges of the grid and the close button, with the grid 6 pixels below. With
    // the button at x 1800 and 40 wide, the 376 wide grid starts at 1800 + 40 - 376 = 1464.
    const QPoint p = m_pCloseBtn->mapToGlobal(QPoint(0, 0));
    m_pMenuWdt->move(p.x() + m_pCloseBtn->width() - m_pMenuWdt->width(), p.y() + m_pCloseBtn->height() + 6);
    m_pMenuWdt->show();
    m_pMenuWdt->raise();
    // Opened by keys (the button takes no click focus): the keyboard goes into the grid.
    if (m_pMenuBtn->hasFocus())
        m_pMenuWdt->FocusFirstTile();
}

// Files are looked up in the program's folder, not in the current one. A missing viewer gets its
// own message, as the user can cure that; strFailure covers a missing file and other failures.
void FrameTitle::ShowDocument(const QString& strFile, const QString& strFailure)
{
    const QString path = QDir(CCommonUtil::GetModulePath()).filePath(strFile);
    switch (DocumentViewer::Open(path)) {
    case DocumentViewer::Result::Opened:
        return;
    case DocumentViewer::Result::NoViewer:
        ShowNotice(MSG_KIND_ERROR, tr("No PDF viewer is installed. Install one to read %1.").arg(strFile));
        return;
    case DocumentViewer::Result::NoFile:
    case DocumentViewer::Result::Failed:
        ShowNotice(MSG_KIND_ERROR, strFailure);
        return;
    }
}

void FrameTitle::userManual_slots()
{
    // The English manual stands in for a language that has none.
    const std::string code = SafeLanguageCode(m_strLanguage) ? m_strLanguage : std::string("En");
    QString name = QStringLiteral("User_Manual_%1.pdf").arg(QString::fromStdString(code));
    // With "De" the name is User_Manual_De.pdf, and the English file replaces it if that is
    // absent. Whether the English one exists is left to ShowDocument to find out.
    if (!QFileInfo::exists(QDir(CCommonUtil::GetModulePath()).filePath(name)))
        name = QStringLiteral("User_Manual_En.pdf");
    ShowDocument(name, tr("Failed to open user manual. Please check PDF tools."));
}

void FrameTitle::licenceDlg_slots()
{
    ShowDocument(QStringLiteral("Open Source Software Licenses.pdf"), tr("Failed to open the file."));
}

void FrameTitle::aboutDlg_slots()
{
    AboutDlg about(this);
    about.exec();
}

void FrameTitle::custService_slots()
{
    CustomerServiceDlg dlg(nullptr);
    dlg.exec();
}

// Connected by name in BuildForm; renaming this slot or lockBtn would cut the link without a build
// error.
void FrameTitle::on_lockBtn_clicked() { emit lock_user(); }
void FrameTitle::OnSwitchUserSlot() { emit switch_user(); }
void FrameTitle::OnSwitchDeviceAction() { emit switch_device(); }

void FrameTitle::OnSetMaxMized(bool bMax)
{
    m_bMaximized = bMax;
    emit showMax(bMax);
}

// Handles two kinds of notice. A check-state notice with a non-zero Param2 makes the service check
// for a package; a check-ready notice reads the package details and may mark the help button and
// the About entry.
void FrameTitle::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == SVC_EVENT_UPGRADE_CHECK_STATE && ev.Param2() == 0)
        return;
    CServiceManager* svc = Svc();
    if (ev.Type() == SVC_EVENT_UPGRADE_CHECK_READY && svc) {
        CDeviceBean package;
        SvcCodeNotShown(svc->GetCheckUpgradeInfo(package), SvcWhy::Unasked);
        if (package.strPackageType == "corvane" && !package.strPackageName.empty()) {
            m_pSosBtn->setProperty("state", QStringLiteral("Update"));
            // Changing a property does not restyle the button by itself; setting the style again
            // does.
            m_pSosBtn->setStyle(style());
            m_pAboutAct->setIcon(QIcon(QStringLiteral(":/piccommon/status/prompt_active.png")));
        }
    } else if (ev.Type() == SVC_EVENT_UPGRADE_CHECK_STATE && svc) {
        SvcCodeNotShown(svc->CheckUpgradeInfo(), SvcWhy::Unasked);
    }
}

void FrameTitle::slotPolishStyle()
{
    m_pTitleFrame->style()->polish(m_pTitleFrame);
}

void FrameTitle::mousePressEvent(QMouseEvent* event)
{
    // Screen coordinates, since the window moves under the cursor during a drag and local ones
    // would shift with it.
    m_pressPos = event->globalPos();
    m_bPressed = true;
}

void FrameTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
}

void FrameTitle::mouseDoubleClickEvent(QMouseEvent*)
{
    m_bMaximized = !m_bMaximized;
    emit showMax(m_bMaximized);
}

void FrameTitle::mouseMoveEvent(QMouseEvent* event)
{
    // A drag needs a press that this bar itself received and the left button still down.
    if (!(event->buttons() & Qt::LeftButton) || !m_bPressed)
        return;
    QWidget* w = window();
    const QPoint global(qRound(event->screenPos().x()), qRound(event->screenPos().y()));
    if (m_bMaximized) {
        // Dragging a maximised window restores it under the cursor.
        const QPoint local(qRound(event->localPos().x()), qRound(event->localPos().y()));
        const int before = w->width();
        m_pMaxBtn->setChecked(false);
        m_bMaximized = false;
        emit showMax(false);
        // Read straight after the signal, so whoever handles showMax must have resized the window
        // by the time emit returns.
        const int after = w->width();
        // The cursor keeps its share of the width. If 1920 shrinks to 1000 and the cursor is at x
        // 960 both on screen and in the bar, the window goes to 960 - 960 * 1000 / 1920 = 460,
        // with the cursor still at its middle.
        const int x = before > 0 ? global.x() - local.x() * after / before : global.x();
        w->move(x, global.y() - local.y());
    } else {
        // Moves by the distance since the last event: from (500, 20) to (510, 25) shifts the
        // window by 10 and 5.
        w->move(w->pos() + (global - m_pressPos));
    }
    // Becomes the new start, so the next event adds just its own distance. After a restore it also
    // lets the ordinary drag go on from the current point.
    m_pressPos = global;
}
