#include "fullscreenwindow.h"

#include "core/syslog.h"
#include "core/window_stacking.h"
#include "core/screenplace.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

namespace {

const char kKeeperName[] = "FullScreenWindowKeeper";
// How long the window manager gets to take the window in and to let it go.
const int kManagerWaitMs = 1000;

// Ends full screen when the window is closed; one per widget, kept as its child.
class FullScreenCloseKeeper : public QObject
{
public:
    explicit FullScreenCloseKeeper(QWidget* pWidget) : QObject(pWidget), m_pWidget(pWidget)
    {
        setObjectName(QLatin1String(kKeeperName));
        pWidget->installEventFilter(this);
    }
    std::function<void()> fnLeave;
    // A part of another window (Detach) rather than a window of its own.
    bool bPart = true;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched != m_pWidget || pEvent->type() != QEvent::Close || !fnLeave || !m_pWidget->isWindow())
            return false;
        if (!pEvent->spontaneous()) {
            // The client's own close (a session's end): out of full screen at
            // once, so that nothing after it finds the page out of its
            // window; a window of its own then closes as asked.
            const std::function<void()> leave = fnLeave;
            leave();
            if (!bPart)
                return false;
            pEvent->ignore();
            return true;
        }
        // The window manager's: full screen ends once the close has been
        // handled. A part's window goes now; a window of its own stays, as
        // after Escape.
        pEvent->ignore();
        if (bPart)
            m_pWidget->hide();
        QTimer::singleShot(0, this, [this] {
            if (fnLeave) {
                const std::function<void()> leave = fnLeave;
                leave();
            }
        });
        return true;
    }

private:
    QWidget* m_pWidget;
};

FullScreenCloseKeeper* KeeperOf(QWidget* pWidget, bool bMake)
{
    auto* keeper = static_cast<FullScreenCloseKeeper*>(pWidget->findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly));
    if (!keeper && bMake)
        keeper = new FullScreenCloseKeeper(pWidget);
    return keeper;
}

// Waits until the window manager holds the window (bHeld) or has let go of
// it; false when it did not within the wait.
bool WaitForManager(const QWidget* pWidget, bool bHeld)
{
    QElapsedTimer waited;
    waited.start();
    while (WindowStacking::HeldByWindowManager(pWidget) != bHeld) {
        if (waited.hasExpired(kManagerWaitMs))
            return false;
        QThread::usleep(500);
    }
    return true;
}

} // namespace

namespace FullScreenWindow {

void Detach(QWidget* pWidget, std::function<void()> fnLeave)
{
    FullScreenCloseKeeper* keeper = KeeperOf(pWidget, true);
    keeper->fnLeave = std::move(fnLeave);
    keeper->bPart = true;
    pWidget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void Show(QWidget* pWidget, const QRect& screenRect)
{
    ScreenPlace::ShowFullScreenOn(pWidget, screenRect);
}

void Return(QWidget* pWidget)
{
    if (FullScreenCloseKeeper* keeper = KeeperOf(pWidget, false))
        keeper->fnLeave = nullptr;
    if (pWidget->isWindow() && pWidget->internalWinId()) {
        // Shown a moment ago, the window may not have reached the manager
        // yet: withdrawn before it did, the manager would still take it in
        // later, wherever it then is.
        if (pWidget->isVisible() && WindowStacking::WindowManagerRuns() && !WaitForManager(pWidget, true))
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Full screen window not taken in by the window manager in time"));
        pWidget->hide();
        if (!WaitForManager(pWidget, false))
            SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Full screen window not let go by the window manager in time"));
    }
    pWidget->setWindowFlags(Qt::SubWindow);
    pWidget->setWindowFlags(pWidget->windowFlags() & ~Qt::FramelessWindowHint);
    pWidget->showNormal();
    // A window that stayed up (the face page's) takes the keyboard back
    // from the one that went; one shown again takes it as it shows.
    if (pWidget->window()->isVisible())
        pWidget->window()->activateWindow();
    // The keys go to the page once its window is active again (Escape,
    // the page's shortcuts), not to whatever else that window last had.
    QWidget* focus = pWidget->focusWidget();
    if (!focus || !pWidget->isAncestorOf(focus))
        focus = pWidget;
    focus->setFocus(Qt::OtherFocusReason);
}

void Enter(QWidget* pWindow, const QRect& screenRect, std::function<void()> fnLeave)
{
    FullScreenCloseKeeper* keeper = KeeperOf(pWindow, true);
    keeper->fnLeave = std::move(fnLeave);
    keeper->bPart = false;
    ScreenPlace::ShowFullScreenOn(pWindow, screenRect);
}

void Leave(QWidget* pWindow)
{
    if (FullScreenCloseKeeper* keeper = KeeperOf(pWindow, false))
        keeper->fnLeave = nullptr;
}

} // namespace FullScreenWindow
