// Frame: construction and teardown, the form, window placement and the alarm
// view. Pages are in frame_pages.cpp, the session in frame_session.cpp, the
// service events in frame_events.cpp.

#include "frame.h"

#include "auxiliarymonitorform.h"
#include "auxiliarytitleform.h"
#include "ccustomtabwidget.h"
#include "customform.h"
#include "framecentral.h"
#include "framepop.h"
#include "framestatue.h"
#include "frametitle.h"
#include "guideadddev.h"
#include "playsoundhandle.h"
#include "windowkeys.h"

#include "alarms/alarmlogic.h"
#include "alarms/alarmviewwidget.h"
#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "core/window_stacking.h"
#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "framework/pinyin_manager.h"
#include "core/screenplace.h"
#include "login/logindlg.h"
#include "widgets/custombtn.h"

#include "CommonUtil.h"
#include "SvcConfigIds.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

const std::list<tagEventGroup> kEventGroups = {EVENT_GROUP_MAIN_5, EVENT_GROUP_MAIN_23, EVENT_GROUP_MAIN_3};

// The screen the window stands on now: its own record of its screen lags
// behind a move (a restored position) until the window manager answered.
QRect AvailableArea(const QWidget* w)
{
    return ScreenPlace::AvailableRect(ScreenPlace::ScreenOf(w), QRect(0, 0, 1280, 800));
}

// The login dialog makes the main window through this once the library is
// loaded (it does not link the pages).
const struct FrameFactoryRegistration
{
    FrameFactoryRegistration()
    {
        PagesLibrary::RegisterMainWindow([]() -> MainWindowApi* { return new Frame(nullptr); });
    }
} s_frameFactoryRegistration;

} // namespace

Frame::Frame(QWidget* parent) : WaitTaskWidget(parent, true, false)
{
    BuildForm();
    setObjectName(QStringLiteral("CustomTabPane"));
    m_normalPos = QPoint(0, 0);
    m_normalRect = QRect(0, 0, 1280, 800);
    m_nLastLivePage = TAB_PAGE_LIVE_1;

    m_pTransferMutex = new QMutex(QMutex::Recursive);
    m_pLoginDlg = LoginDlg::GetInstance();
    m_pGuide = new GuideAddDev(nullptr);
    m_pAttendance = new QProcess(nullptr);

    for (PageForm*& page : m_arrPages)
        page = nullptr;
    CCustomTabWidget* tabs = TabBar();
    tabs->SetPageArea(m_pBody->GetPageLayout(), this);
    tabs->InitTabs(m_arrPages, true);
    tabs->SetPageSource([this](TAB_PAGE_E id) { return EnsurePage(id); });
    tabs->InitMenuActions();

    m_pClearTimer = new QTimer(this);
    m_pClearTimer->setSingleShot(true);
    connect(m_pClearTimer, &QTimer::timeout, this, &Frame::slotClearTimerOut);
    m_pClearTimer->start(1000);
    m_bMax = false;

    m_pFramePop = new FramePop(nullptr);
    m_pFramePop->hide();
    m_pFramePop->setParent(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    m_pFramePop->SetFrame(this);
    m_pKeys = new WindowKeys(this, tabs, m_pBody, {m_pTitle, tabs, m_pBody, m_pStatus, m_pFramePop});
    m_pCelebrate = new Celebrate;
    m_pCelebrate->SetHost(this);
    m_pCelebrate->hide();

    PlacePopPanel();
    // A window of the main window: the window manager keeps it over the
    // main window, and the main window's questions over it. It blocks no
    // window, as when it had no owner.
    m_pAlarmView = new AlarmViewWidget(5, this, Qt::Dialog | Qt::FramelessWindowHint);
    m_pAlarmView->setWindowModality(Qt::NonModal);
    connect(m_pStatus->AlarmPageButton(), &QPushButton::clicked, this, &Frame::OnShowAlarmPage);
    m_pAlarmView->hide();
    m_bFirstAlarmView = true;
    connect(m_pFramePop, &FramePop::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_pStatus->AlarmButton(), &QPushButton::clicked, this, &Frame::slotPopShow);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    CCustomizedInfo custom;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom), SvcWhy::Unasked);
    setWindowTitle(QString::fromUtf8(custom.strAppName.c_str()) + QStringLiteral("            "));
    // The blanks are for the task bar's layout; a screen reader hears the name.
    setAccessibleName(windowTitle().trimmed());

    m_pSound = new PlaySoundHandle(nullptr);
    connect(m_pAttendance, &QProcess::errorOccurred, this, QOverload<QProcess::ProcessError>::of(&Frame::slotStartFailed));

    connect(m_pTitle, &FrameTitle::showMax, this, &Frame::showMax);
    connect(m_pTitle, &FrameTitle::showMin, this, &Frame::showMin);
    connect(m_pTitle, &FrameTitle::switch_user, this, &Frame::OnSwitchUser);
    connect(m_pTitle, &FrameTitle::switch_device, this, &Frame::OnSwitchCloudDev);
    connect(m_pTitle, &FrameTitle::lock_user, this, &Frame::OnLockUser);
    connect(m_pTitle, &FrameTitle::homeBtn_clicked, this, &Frame::showTab_slot);
    connect(m_pTitle, &FrameTitle::exit_signal, this, &Frame::OnExit);
    connect(m_pTitle, &FrameTitle::sigShowConfigGuide, this, &Frame::slotShowConfigGuide);
    connect(m_pTitle, &FrameTitle::sigFrameTitleGotoLive, this, &Frame::slotConfigGuideLive);
    connect(m_pBody, &FrameCentral::exit_signal, this, &Frame::OnExit);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &Frame::OnDragTabOut);
    connect(m_pTitle->GetMenuButtonGroup(), &QButtonGroup::idClicked, this, &Frame::showTab_slot);
    connect(m_pStatus, &FrameStatue::hide_frame_pop, this, &Frame::OnHideFramePop);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_view, this, &Frame::showAlarmViewSlot, Qt::QueuedConnection);
    connect(m_pAlarmView, &AlarmViewWidget::show_alarm_record, this, &Frame::resetAlarmRecordTab);
    connect(m_pAlarmView, &AlarmViewWidget::locate_chn_on_map, this, &Frame::OnLocateChnOnMap);
    connect(m_pFramePop, &FramePop::showViewSig, this, &Frame::showViewSlot);
    connect(this, &Frame::sendSoundText, m_pSound, &PlaySoundHandle::OnPlayAlarmSound);

    PinyinManager::GetInstance();

    const QRect area = AvailableArea(this);
    setGeometry(area);
    const int width = area.right() - area.left() + 1;
    MyMessagBox::SetMainFrame(this, width);
    PopInfo* pop = PopInfo::GetInstance();
    pop->pMainFrame = this;
    pop->nScreenWidth = width;

    for (tagEventGroup group : kEventGroups)
        ServiceEvents::Connect(this, {group}, &Frame::OnReportEvent);
}

Frame::~Frame()
{
    // Nothing taken down from here may build a page that waits for its turn.
    m_vecDeferredPages.clear();
    m_bSessionPages = false;
    // The guide waits for a device add still running and stops listening
    // before the service goes.
    delete m_pGuide;
    m_pGuide = nullptr;
    // Pages still hosted by an auxiliary window come back first, so each
    // page is deleted once, by the table.
    for (AuxiliaryMonitorForm* aux : m_listAux) {
        aux->TitleBar()->GetTabWidget()->CloseAllPages();
        delete aux;
    }
    m_listAux.clear();
    for (PageForm*& page : m_arrPages) {
        delete page;
        page = nullptr;
    }
    delete m_pCelebrate;
    delete m_pAlarmView;
    delete m_pFramePop;
    m_pFramePop = nullptr;
    delete m_pTitle;
    m_pTitle = nullptr;
    delete m_pBody;
    m_pBody = nullptr;
    delete m_pStatus;
    m_pStatus = nullptr;
    delete m_pSound;
    m_pSound = nullptr;
    for (QThread* worker : m_vecTransfer) {
        worker->requestInterruption();
        worker->quit();
        worker->wait();
        delete worker;
    }
    m_vecTransfer.clear();
    delete m_pTransferMutex;
    // An attendance program still running is the user's and outlives the
    // client; deleting its process object would kill it.
    if (m_pAttendance->state() == QProcess::NotRunning)
        delete m_pAttendance;
    m_pAttendance = nullptr;
    PopInfo::DestroyInstance();
    MyMessagBox::DestroyInstance();
    TxtErrCode::DestroyInstance();
}

void Frame::BuildForm()
{
    setObjectName(QStringLiteral("Frame"));
    resize(1280, 800);
    setMinimumSize(1280, 800);
    setMaximumSize(16777215, 16777215);
    setWindowIcon(QIcon(QStringLiteral(":/pic/app.png")));
    m_pVerticalLayout = new QVBoxLayout(this);
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(0, 0, 0, 1);
    m_pVerticalLayout->addLayout(m_pMainLayout);
    m_pTitle = new FrameTitle(this);
    m_pTitle->setObjectName(QStringLiteral("title"));
    m_pTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pTitle->setMinimumSize(0, 60);
    m_pTitle->setMaximumSize(16777215, 60);
    m_pBody = new FrameCentral(this);
    m_pBody->setObjectName(QStringLiteral("body"));
    m_pBody->setMinimumSize(0, 0);
    m_pStatus = new FrameStatue(this);
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pStatus->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_pStatus->setMinimumSize(0, 40);
    m_pStatus->setMaximumSize(16777215, 40);
    m_pMainLayout->addWidget(m_pTitle);
    m_pMainLayout->addWidget(m_pBody);
    m_pMainLayout->addWidget(m_pStatus);
    setWindowTitle(QString());
}

CCustomTabWidget* Frame::TabBar() const
{
    return m_pTitle->GetTabWidget();
}

void Frame::HideAll()
{
    hide();
    m_pAlarmView->hide();
    m_pFramePop->hide();
    for (AuxiliaryMonitorForm* aux : m_listAux)
        aux->hide();
}


// ---- Window

void Frame::showMax(bool bMax)
{
    m_bMax = bMax;
    if (bMax) {
        m_normalRect = QRect(0, 0, width(), height());
        m_normalPos = pos();
        // Not held at a fixed size while maximised: a window whose least and
        // greatest sizes are one cannot be maximised under a window manager
        // (Openbox drops the state at once or when the window comes back
        // from the task bar), and Qt then has it a normal window. Maximised,
        // the window manager and resizeEvent keep it on the whole area.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
        setGeometry(AvailableArea(this));
        ScreenPlace::KeepOnScreen(this);
    } else {
        showNormal();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(m_normalRect.size());
        // 1280 x 800, or what a smaller screen (or a scaled one) holds.
        setFixedSize(ScreenPlace::LeastSizeOn(ScreenPlace::ScreenAt(m_normalPos), QSize(1280, 800)));
        move(m_normalPos);
        ScreenPlace::KeepOnScreen(this);
    }
    m_pTitle->SetMaxState(bMax);
}

// Only asks the window manager to minimise. Changing the window's flags
// around the request (a decorated window for the moment of minimising, then
// frameless again and shown) makes Qt unmap and map the window anew, and
// KWin takes the new mapping for a window to show: it flickered and came
// straight back, active. The window's flags already allow minimising.
void Frame::showMin()
{
    if (m_pFramePop->IsShown())
        m_pFramePop->hide();
    if (!WindowStacking::RequestIconic(this))
        showMinimized();
}

void Frame::changeEvent(QEvent* event)
{
    WaitTaskWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMinimized) && !isMinimized() && isVisible() && m_pFramePop->IsShown()) {
        PlacePopPanel();
        m_pFramePop->show();
    }
    // Minimised by the window manager as much as by the title bar's button.
    if (isMinimized())
        m_pFramePop->hide();
}

void Frame::hideEvent(QHideEvent* event)
{
    WaitTaskWidget::hideEvent(event);
    // The panel stands over the status bar above every window: without the
    // main window (a page's full screen, the login, the lock, a minimise)
    // it stood alone over whatever was there, the only window of the
    // client. It comes back with the main window if it was open.
    if (m_pFramePop)
        m_pFramePop->hide();
}

void Frame::PlacePopPanel()
{
    if (!m_pFramePop || !m_pStatus)
        return;
    m_pFramePop->resize(m_pStatus->width(), m_pFramePop->height());
    m_pFramePop->move(mapToGlobal(QPoint(0, m_pStatus->y() - m_pFramePop->height())));
}

void Frame::slotPopShow()
{
    PlacePopPanel();
    m_pFramePop->showAlarmWin_slot();
    KeepAlarmViewClearOfPanel();
}

void Frame::OnHideFramePop()
{
    if (m_pFramePop->isVisible())
        m_pFramePop->showAlarmWin_slot();
}

void Frame::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    // The least size was cut to the screen when the window was maximised.
    if (m_bMax && !isMaximized() && isVisible()) {
        showMaximized();
        setGeometry(AvailableArea(this));
    }
    m_pCelebrate->setGeometry(0, 0, width(), height());
    if (auto* home = qobject_cast<CustomForm*>(m_arrPages[TAB_PAGE_HOME]))
        home->AdjustToWindow(m_bMax, width(), height());
    PlacePopPanel();
}

void Frame::moveEvent(QMoveEvent* event)
{
    WaitTaskWidget::moveEvent(event);
    PlacePopPanel();
}

void Frame::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    WaitTaskWidget::showEvent(event);
    CServiceManager* svc = Svc();
    if (svc && svc->SessionGetLoginStatus() == 0) {
        m_pLoginDlg->Relogin(4, RELOGIN_DISCONNECTED);
        return;
    }
    if (m_pFramePop->IsShown()) {
        PlacePopPanel();
        m_pFramePop->show();
    }
    // Shown again while pages of it were full screen (a second launch
    // brought it back): they come back into it before it maps, so that the
    // window they leave has gone before this one takes the keyboard.
    const QSet<int> fullScreen = m_setFullScreenPages;
    for (int id : fullScreen)
        if (m_arrPages[id])
            m_arrPages[id]->EndFullScreen();
}

void Frame::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (event->key() == Qt::Key_C && (event->modifiers() & all) == all) {
        if (QDate::currentDate().month() == 7)
            m_pCelebrate->show();
        return;
    }
    // Other keys go on to the parent handling, so shortcuts keep working.
    WaitTaskWidget::keyPressEvent(event);
}

// ---- Alarm view

void Frame::ShowAlarmView()
{
    // Placed before it shows, where it then keeps whole on its monitor: the
    // window manager takes the place a window has when it maps.
    if (m_bFirstAlarmView) {
        const QPoint topLeft = geometry().topLeft();
        m_pAlarmView->move(topLeft.x() + (width() - m_pAlarmView->width()) / 2,
                           topLeft.y() + (height() - m_pAlarmView->height()) / 2);
        m_bFirstAlarmView = false;
    }
    m_pAlarmView->show();
    KeepAlarmViewClearOfPanel();
}

// The pop-up panel stays above every window: the alarm-triggered view moves
// up out of its way rather than losing its bottom bar under it.
void Frame::KeepAlarmViewClearOfPanel()
{
    if (!m_pAlarmView || !m_pAlarmView->isVisible() || !m_pFramePop || !m_pFramePop->isVisible())
        return;
    if (m_pAlarmView->m_bFullScreen || m_pAlarmView->isMaximized() || m_pAlarmView->isFullScreen())
        return;
    const QRect view = m_pAlarmView->frameGeometry();
    const QPoint to = AlarmLogic::ViewClearOfPanel(view, m_pFramePop->frameGeometry(), ScreenPlace::AvailableRect(ScreenPlace::ScreenOf(m_pAlarmView), view));
    if (to != view.topLeft())
        m_pAlarmView->move(to);
}

void Frame::OnShowAlarmPage()
{
    if (m_pAlarmView->isVisible()) {
        m_pAlarmView->hide();
        return;
    }
    ShowAlarmView();
}

void Frame::showAlarmViewSlot()
{
    if (!m_pFramePop->IsShowLinkView() || m_pLoginDlg->isVisible())
        return;
    ShowAlarmView();
    m_pAlarmView->raise();
    if (!m_pAlarmView->m_bFullScreen)
        m_pAlarmView->setWindowState((m_pAlarmView->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void Frame::showViewSlot(bool bShow)
{
    m_pAlarmView->m_bLinkView = bShow;
    m_pAlarmView->hide();
}

// ---- Upgrade package clean-up

void Frame::slotClearTimerOut()
{
    // Where the service downloads packages: the user's data folder, never
    // beside the program.
    const QString folder = QDir(CCommonUtil::GetDefaultDataPath()).filePath(QStringLiteral("UpgradeBag"));
    QDir dir(folder);
    if (!dir.exists())
        return;
    // Regular files directly inside the folder only; a link is never
    // followed, so nothing outside the folder can be removed.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().contains(QLatin1String("Corvane_")))
            continue;
        if (entry.isSymLink() || !entry.isFile())
            continue;
        QFile::remove(entry.absoluteFilePath());
        return;
    }
}

bool Frame::focusNextPrevChild(bool bNext)
{
    return (m_pKeys && m_pKeys->TabStep(bNext)) || WaitTaskWidget::focusNextPrevChild(bNext);
}
