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

QRect NativeRect(const QScreen* pScreen)
{
    if (!pScreen)
        return QRect();
    const QRect logical = pScreen->geometry();
    return QRect(logical.topLeft(), logical.size() * pScreen->devicePixelRatio());
}

QPoint FromNative(const QPoint& ptNative)
{
    const QScreen* nearest = nullptr;
    int best = INT_MAX;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const int d = DistanceTo(NativeRect(screen), ptNative);
        if (d < best) {
            best = d;
            nearest = screen;
        }
    }
    if (!nearest)
        return ptNative;
    const QPoint origin = nearest->geometry().topLeft();
    return origin + (ptNative - origin) / nearest->devicePixelRatio();
}

QScreen* ScreenOf(const QWidget* pWidget)
{
    if (!pWidget)
        return QGuiApplication::primaryScreen();
    // The window's place and the widget's inside it. Qt's own mapping onto
    // the desk goes through the screen it has the window on, which lags
    // behind a move: a main window just placed on the second of three
    // scaled monitors was mapped onto the third.
    const QWidget* window = pWidget->window();
    return ScreenAt(window->geometry().topLeft() + pWidget->mapTo(window, pWidget->rect().center()));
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
    // A side without a least size of its own gets its layout's once the
    // layout is next activated: that one must fit as well, or the window
    // grows past the area again a moment later (the main window, its least
    // size taken off to be maximised, grew to its layout's 1280 on a
    // monitor that holds 960).
    QSize least = pWindow->minimumSize();
    const QSize layoutLeast = pWindow->minimumSizeHint();
    if (least.width() == 0)
        least.setWidth(qMax(0, layoutLeast.width()));
    if (least.height() == 0)
        least.setHeight(qMax(0, layoutLeast.height()));
    if (least.width() > fitted.width() || least.height() > fitted.height())
        pWindow->setMinimumSize(least.boundedTo(fitted.size()));
    if (fitted != client || moved)
        pWindow->setGeometry(fitted);
}

void ShowFullScreenOn(QWidget* pWidget, const QRect& screenRect)
{
    // Scaled, Qt turns the rectangle into the X server's pixels by the
    // screen it has the window on, which for a window just made is the
    // first: the page of a window on the second monitor went full screen
    // over the first. The window is made now and put on its screen before
    // it gets the rectangle; a part of a window made native for this only
    // becomes a plain part again when it goes back.
    QScreen* screen = ScreenAt(screenRect.center());
    if (!pWidget->windowHandle()) {
        const bool native = pWidget->testAttribute(Qt::WA_NativeWindow);
        pWidget->winId();
        pWidget->setAttribute(Qt::WA_NativeWindow, native);
    }
    QWindow* window = pWidget->windowHandle();
    auto putOnScreen = [window, screen] {
        if (window && screen && window->screen() != screen)
            window->setScreen(screen);
    };
    putOnScreen();
    pWidget->setGeometry(screenRect);
    pWidget->showFullScreen();
    // Again for a desk without a window manager, which makes nothing full
    // screen by itself.
    putOnScreen();
    pWidget->setGeometry(screenRect);
}

} // namespace ScreenPlace
