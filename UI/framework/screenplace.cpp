#include "screenplace.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtCore/QMargins>
#include <QtWidgets/QWidget>

#include <climits>

namespace ScreenPlace {

namespace {

// How far the point lies outside the rectangle (0 inside), in the sum of
// both axes: enough to choose the nearest screen of a row or a grid.
int DistanceTo(const QRect& r, const QPoint& pt)
{
    const int dx = pt.x() < r.left() ? r.left() - pt.x() : (pt.x() > r.right() ? pt.x() - r.right() : 0);
    const int dy = pt.y() < r.top() ? r.top() - pt.y() : (pt.y() > r.bottom() ? pt.y() - r.bottom() : 0);
    return dx + dy;
}

} // namespace

QScreen* ScreenAt(const QPoint& ptGlobal)
{
    QScreen* nearest = nullptr;
    int best = INT_MAX;
    for (QScreen* screen : QGuiApplication::screens()) {
        const int d = DistanceTo(screen->geometry(), ptGlobal);
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    return nearest ? nearest : QGuiApplication::primaryScreen();
}

QScreen* ScreenOf(const QWidget* pWidget)
{
    if (!pWidget)
        return QGuiApplication::primaryScreen();
    return ScreenAt(pWidget->mapToGlobal(pWidget->rect().center()));
}

QScreen* ScreenByNumber(int nScreen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (nScreen >= 0 && nScreen < screens.size())
        return screens.at(nScreen);
    return QGuiApplication::primaryScreen();
}

QRect ScreenRect(const QScreen* pScreen, const QRect& fallback)
{
    return pScreen ? pScreen->geometry() : fallback;
}

QRect AvailableRect(const QScreen* pScreen, const QRect& fallback)
{
    return pScreen ? pScreen->availableGeometry() : fallback;
}

QPoint FitInto(const QRect& area, const QPoint& wished, const QSize& size)
{
    const int x = qMax(area.left(), qMin(wished.x(), area.left() + area.width() - size.width()));
    const int y = qMax(area.top(), qMin(wished.y(), area.top() + area.height() - size.height()));
    return QPoint(x, y);
}

QRect FitWindow(const QRect& area, const QRect& wished)
{
    const QSize size = wished.size().boundedTo(area.size());
    return QRect(FitInto(area, wished.topLeft(), size), size);
}

QSize LeastSizeOn(const QScreen* pScreen, const QSize& wished)
{
    return pScreen ? wished.boundedTo(pScreen->availableGeometry().size()) : wished;
}

void KeepOnScreen(QWidget* pWindow, const QScreen* pScreen)
{
    if (!pWindow || !pWindow->isWindow() || (pWindow->windowState() & (Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect client = pWindow->geometry();
    if (!pScreen)
        pScreen = ScreenAt(client.center());
    if (!pScreen)
        return;
    // The window manager's frame around a decorated window, once it has one.
    const QRect outer = pWindow->frameGeometry();
    const QMargins frame(client.left() - outer.left(), client.top() - outer.top(), outer.right() - client.right(),
                         outer.bottom() - client.bottom());
    const QRect area = pScreen->availableGeometry().marginsRemoved(frame);
    const QRect fitted = FitWindow(area, client);
    // Scaled, Qt turns a window's place into the X server's pixels by the
    // screen it has the window on: a window made on the first screen but
    // given a place on the third went to the first. It is made now if it
    // is not yet, put on its screen, and given its place again.
    pWindow->winId();
    bool moved = false;
    if (QWindow* window = pWindow->windowHandle()) {
        if (window->screen() != pScreen) {
            window->setScreen(const_cast<QScreen*>(pScreen));
            moved = true;
        }
    }
    if (fitted == client && !moved)
        return;
    const QSize least = pWindow->minimumSize();
    if (least.width() > fitted.width() || least.height() > fitted.height())
        pWindow->setMinimumSize(least.boundedTo(fitted.size()));
    pWindow->setGeometry(fitted);
}

void ShowFullScreenOn(QWidget* pWidget, const QRect& screenRect)
{
    pWidget->setGeometry(screenRect);
    if (QWindow* window = pWidget->windowHandle()) {
        QScreen* screen = ScreenAt(screenRect.center());
        if (screen && window->screen() != screen)
            window->setScreen(screen);
    }
    pWidget->showFullScreen();
    pWidget->setGeometry(screenRect);
}

} // namespace ScreenPlace
