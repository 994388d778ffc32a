#include "screenplace.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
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
