#include "auxiliarymonitorform.h"

#include "auxiliarytitleform.h"
#include "ccustomtabwidget.h"
#include "framecentral.h"
#include "windowkeys.h"

#include "core/screenplace.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

namespace {

// Without an answer from a window manager (none running, or one that never
// maps the window) the window is maximised all the same after this long.
const int kPlacedFallbackMs = 2000;
// How long after its show a window is put back where it was moved, and how
// often at most.
const int kKeepPlaceMs = 5000;
const int kMostPutBacks = 3;

} // namespace

AuxiliaryMonitorForm::AuxiliaryMonitorForm(PageForm** pPages, QWidget* parent, QWidget* pMainWindow)
    : WaitTaskWidget(parent, true, false)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AuxiliaryMonitorForm"));
    resize(1024, 768);
    setMinimumSize(1024, 768);
    m_pVerticalLayout = new QVBoxLayout(this);
    m_pVerticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pVerticalLayout->setSpacing(0);
    m_pVerticalLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setObjectName(QStringLiteral("mainLayout"));
    m_pMainLayout->setSpacing(0);
    m_pVerticalLayout->addLayout(m_pMainLayout);
    setWindowTitle(QString());

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("CustomTabPane"));

    // The title first: Tab goes from it into the page, as they stand.
    m_pTitle = new AuxiliaryTitleForm(this);
    m_pBody = new FrameCentral(this);
    CCustomTabWidget* tabs = m_pTitle->GetTabWidget();
    tabs->SetPageArea(m_pBody->GetPageLayout(), pMainWindow);
    tabs->InitTabs(pPages, false);
    // Without the main window's action group, a hidden tab chosen from this
    // window's overflow menu comes back into its strip all the same.
    connect(tabs->OverflowMenu(), &QMenu::triggered, tabs, &CCustomTabWidget::OnTriggeredAction);

    connect(m_pTitle, &AuxiliaryTitleForm::showMax, this, &AuxiliaryMonitorForm::showMax);
    connect(m_pTitle, &AuxiliaryTitleForm::closeWnd, this, &AuxiliaryMonitorForm::close_slot);
    connect(tabs, &CCustomTabWidget::dragTab_out, this, &AuxiliaryMonitorForm::dragTab_out);
    connect(tabs, &CCustomTabWidget::shut_down_aux, this, &AuxiliaryMonitorForm::OnAuxShutdown, Qt::QueuedConnection);
    m_pMainLayout->addWidget(m_pTitle);
    m_pMainLayout->addWidget(m_pBody);
    m_pKeys = new WindowKeys(this, tabs, m_pBody, {m_pTitle, tabs, m_pBody});
}

void AuxiliaryMonitorForm::OpenTab(TAB_PAGE_E id)
{
    m_pTitle->GetTabWidget()->OpenTab(id, true, false);
}

bool AuxiliaryMonitorForm::ShowOpenTab(TAB_PAGE_E id, bool bAppend, bool bFromMenu)
{
    return m_pTitle->GetTabWidget()->ShowOpenTab(id, bAppend, bFromMenu);
}

void AuxiliaryMonitorForm::CloseTab(TAB_PAGE_E id)
{
    m_pTitle->GetTabWidget()->on_tabbar_closeClicked(id);
}

QList<TAB_PAGE_E> AuxiliaryMonitorForm::GetTabList() const
{
    return m_pTitle->GetTabWidget()->GetTabList();
}

TAB_PAGE_E AuxiliaryMonitorForm::GetCurrentPage() const
{
    return static_cast<TAB_PAGE_E>(m_pTitle->GetTabWidget()->m_nCurPage);
}

void AuxiliaryMonitorForm::showMax(bool bMax)
{
    if (bMax) {
        // Where the window stands now: its own record of its screen lags
        // behind a move until the window manager has answered.
        MaximiseOn(ScreenPlace::ScreenOf(this));
        return;
    }
    // Restored on the monitor it was maximised on: right after the restore
    // Qt may still place the window by the screen of its geometry's
    // origin, which is the first monitor's.
    QScreen* restoreOn = m_pMaxScreen;
    m_bMax = false;
    m_pMaxScreen = nullptr;
    m_pPendingScreen = nullptr;
    m_pKeepScreen = nullptr;
    showNormal();
    setGeometry(m_normalRect);
    move(m_normalPos);
    if (restoreOn)
        ScreenPlace::KeepOnScreen(this, restoreOn);
    else
        ScreenPlace::KeepOnScreen(this);
    m_pTitle->SetMaximized(false);
}

void AuxiliaryMonitorForm::MaximiseOn(QScreen* pScreen)
{
    m_pPendingScreen = nullptr;
    m_pKeepScreen = nullptr;
    if (!m_bMax) {
        m_normalRect = QRect(0, 0, width(), height());
        m_normalPos = pos();
    }
    m_bMax = true;
    m_pMaxScreen = pScreen;
    showMaximized();
    setGeometry(MaxArea());
    ScreenPlace::KeepOnScreen(this, pScreen);
    m_pTitle->SetMaximized(true);
}

QRect AuxiliaryMonitorForm::MaxArea() const
{
    return ScreenPlace::AvailableRect(m_pMaxScreen ? m_pMaxScreen.data() : ScreenPlace::ScreenOf(this), QRect(0, 0, 1024, 768));
}

void AuxiliaryMonitorForm::MaximiseWhenPlaced(QScreen* pScreen)
{
    m_pPendingScreen = pScreen;
    QWindow* window = windowHandle();
    if (!window || window->isExposed()) {
        MaximisePending();
        return;
    }
    window->installEventFilter(this);
    QTimer::singleShot(kPlacedFallbackMs, this, &AuxiliaryMonitorForm::MaximisePending);
}

void AuxiliaryMonitorForm::MaximisePending()
{
    if (QWindow* window = windowHandle())
        window->removeEventFilter(this);
    if (m_pPendingScreen)
        MaximiseOn(m_pPendingScreen);
}

void AuxiliaryMonitorForm::ShowWhereMoved(QScreen* pScreen)
{
    // After the show, whose own move events are the window's first place.
    show();
    m_pKeepScreen = pScreen;
    m_keepRect = geometry();
    m_nPutBacks = 0;
    QTimer::singleShot(kKeepPlaceMs, this, [this] { m_pKeepScreen = nullptr; });
}

void AuxiliaryMonitorForm::PutBack()
{
    QScreen* screen = m_pKeepScreen;
    if (!screen || m_bMax || !isVisible())
        return;
    QWindow* window = windowHandle();
    if (geometry() == m_keepRect && (!window || window->screen() == screen))
        return;
    // A window manager that will not have it there wins in the end.
    if (++m_nPutBacks > kMostPutBacks) {
        m_pKeepScreen = nullptr;
        return;
    }
    // Scaled, Qt turns the place into the server's pixels by the screen it
    // has the window on, which is now where the window manager put it.
    if (window && window->screen() != screen)
        window->setScreen(screen);
    setGeometry(m_keepRect);
}

bool AuxiliaryMonitorForm::eventFilter(QObject* watched, QEvent* event)
{
    // Exposed: the window manager has mapped the window at its place. The
    // maximise follows once the expose is handled.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() && m_pPendingScreen)
        QTimer::singleShot(0, this, &AuxiliaryMonitorForm::MaximisePending);
    return WaitTaskWidget::eventFilter(watched, event);
}

void AuxiliaryMonitorForm::moveEvent(QMoveEvent* event)
{
    WaitTaskWidget::moveEvent(event);
    if (!m_pKeepScreen)
        return;
    // The window manager's place (it may come after the window is mapped,
    // in steps) is undone; the client's own move (a restored session, the
    // user's drag) holds.
    if (event->spontaneous())
        QTimer::singleShot(0, this, &AuxiliaryMonitorForm::PutBack);
    else if (geometry() != m_keepRect)
        m_pKeepScreen = nullptr;
}

void AuxiliaryMonitorForm::resizeEvent(QResizeEvent* event)
{
    WaitTaskWidget::resizeEvent(event);
    // Hidden (a page of it full screen), the window stays hidden.
    if (m_bMax && isVisible()) {
        const QRect area = MaxArea();
        if (geometry() != area) {
            showMaximized();
            setGeometry(area);
        }
    }
}

void AuxiliaryMonitorForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    close_slot();
}

void AuxiliaryMonitorForm::close_slot()
{
    m_pTitle->GetTabWidget()->CloseAllPages();
    emit delete_aux_screen(winId());
}

void AuxiliaryMonitorForm::OnAuxShutdown()
{
    emit delete_aux_screen(winId());
}

void AuxiliaryMonitorForm::showEvent(QShowEvent* event)
{
    // Before the window is mapped: the window manager takes the place it
    // is given at the start.
    if (!m_bMax)
        ScreenPlace::KeepOnScreen(this);
    setAttribute(Qt::WA_Mapped);
    WaitTaskWidget::showEvent(event);
}

void AuxiliaryMonitorForm::OnVideoFullScreen(bool bFull)
{
    if (bFull)
        hide();
    else
        show();
}

bool AuxiliaryMonitorForm::focusNextPrevChild(bool bNext)
{
    return (m_pKeys && m_pKeys->TabStep(bNext)) || WaitTaskWidget::focusNextPrevChild(bNext);
}
