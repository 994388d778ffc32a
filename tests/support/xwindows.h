#pragma once
// The X server's own view of a top-level window of this client: where it
// really is once the window manager has placed it, and whether it is mapped.
// Qt's view of a window is what the client asked for until the window
// manager's answer has come in; a test of placement asks the server. Also
// input as from the user (the XTEST extension) and requests as a task bar
// makes them, which go through the window manager like the user's own.

#include <QtCore/QRect>
#include <QtCore/QStringList>

class QWidget;

namespace XWindows {

// The window's rectangle on the root window (without the window manager's
// frame); a null rectangle off an X server or for a widget that is no
// window or has none yet.
QRect Geometry(const QWidget* pWindow);
// Whether the server shows the window (mapped, and its parents too).
bool IsViewable(const QWidget* pWindow);

// True when a window manager manages the screen.
bool WindowManagerRunning();
// True when the window manager has the window in its care: its WM_STATE
// says Normal or Iconic.
bool IsManaged(const QWidget* pWindow);
// True when the window manager holds the window maximised (its
// _NET_WM_STATE names both maximised states); a manager leaves a move of
// such a window where it is.
bool IsMaximised(const QWidget* pWindow);
// True when the X server has the widget's native window inside the native
// window of pWindow (at any depth).
bool IsInside(const QWidget* pWidget, const QWidget* pWindow);
// The windows of this client that are shown straight on the root with no
// window manager's care (under a manager every window the user can see is
// in a frame of its own), menus and tool tips aside: the class names of
// their widgets.
QStringList UnmanagedWindows();
// The window the X server gives the keyboard to.
unsigned long FocusWindow();

// A click of the first button at the point, as from the user's mouse.
bool Click(const QPoint& globalPos);
// A press and release of Escape, as from the user's keyboard.
bool PressEscape();
// Asks to close the window as a task bar does (_NET_CLOSE_WINDOW, which the
// window manager turns into WM_DELETE_WINDOW, as for Alt+F4); on a bare
// server sends WM_DELETE_WINDOW itself, as a window manager would.
bool CloseAsTaskBar(const QWidget* pWindow);

} // namespace XWindows
