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
// where it is drawn inside its window), from its window's place rather than
// through Qt's mapping onto the desk, which goes by the screen Qt has the
// window on.
QScreen* ScreenOf(const QWidget* pWidget);
// The screen of that number, or the primary one for a number no screen has.
QScreen* ScreenByNumber(int nScreen);
// A screen's rectangle in the window system's own pixels (the X server's),
// and a point of those in the client's. Scaled, Qt keeps a screen's
// top-left where the window system has it and scales what lies on the
// screen from there, so a point converts by the screen it lies on (the
// nearest for a point on none). Qt itself converts a window's place by the
// screen it believes the window is on, which lags behind where the window
// stands.
QRect NativeRect(const QScreen* pScreen);
QPoint FromNative(const QPoint& ptNative);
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
// size (its layout's too) lowered to what the area holds. The window is put
// on that screen before it gets its place. A window that fits is left where
// it is. Every window of the client that opens or maximises goes through
// here.
void KeepOnScreen(QWidget* pWindow, const QScreen* pScreen = nullptr);
// The least size of a window that must fit the screen's area: the wished
// least size, cut to the area where it is larger.
QSize LeastSizeOn(const QScreen* pScreen, const QSize& wished);

// Shows a top-level widget full screen on the screen of the rectangle. The
// window manager takes the screen a window is on when it is shown full
// screen: the widget's window is made, put on that screen and given the
// rectangle first, and given the rectangle again afterwards for a desk
// without a window manager. FullScreenWindow's; nothing else calls it.
void ShowFullScreenOn(QWidget* pWidget, const QRect& screenRect);

} // namespace ScreenPlace
