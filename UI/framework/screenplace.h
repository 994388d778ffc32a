#pragma once
// Where a window goes on a desk of several monitors. A window's own record
// of its screen (QWidget::screen) lags behind a move until the window
// manager has answered, and a window just made for full screen or newly
// shown has none worth reading: these helpers go by positions instead.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

class QScreen;
class QWidget;

namespace ScreenPlace {

// The screen holding the point; the nearest screen for a point on none; the
// primary screen when there is no geometry to go by (null without screens).
QScreen* ScreenAt(const QPoint& ptGlobal);
// The screen under the middle of the widget as it stands now (for a child,
// where it is drawn inside its window).
QScreen* ScreenOf(const QWidget* pWidget);
// The screen of that number, or the primary one for a number no screen has.
QScreen* ScreenByNumber(int nScreen);
// The whole rectangle and the area left free of panels of a screen; the
// given fallback without a screen.
QRect ScreenRect(const QScreen* pScreen, const QRect& fallback = QRect(0, 0, 1280, 800));
QRect AvailableRect(const QScreen* pScreen, const QRect& fallback = QRect(0, 0, 1280, 800));

// The top-left that keeps a window of this size whole inside the area and
// as near to the wished top-left as that allows (the area's top-left when
// the window is larger than the area).
QPoint FitInto(const QRect& area, const QPoint& wished, const QSize& size);

// Where a window wished at this rectangle goes inside the area: its own size
// and place where the area holds them; a side longer than the area's is cut
// to it, and the window moved in no further than keeps it whole.
QRect FitWindow(const QRect& area, const QRect& wished);

// Keeps a top-level window whole on the area a screen leaves free of panels
// (the screen under the window's middle when none is given), so that each
// of its buttons can be reached: FitWindow over its frame, with its least
// size lowered to what the area holds. A window that fits is left as it is.
// Every window of the client that opens or maximises goes through here.
void KeepOnScreen(QWidget* pWindow, const QScreen* pScreen = nullptr);
// The least size of a window that must fit the screen's area: the wished
// least size, cut to the area where it is larger.
QSize LeastSizeOn(const QScreen* pScreen, const QSize& wished);

// Shows a top-level widget full screen on the screen of the rectangle. The
// window manager takes the screen a window is on when it is shown full
// screen: the widget is put there first, and given the rectangle again
// afterwards for a desk without a window manager.
void ShowFullScreenOn(QWidget* pWidget, const QRect& screenRect);

} // namespace ScreenPlace
