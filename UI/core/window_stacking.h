#pragma once
// Without a window manager (a bare X server, a kiosk) nothing raises or
// focuses a window when it shows: a dialog created before its parent
// window, or shown a second time, stays under it, and a modal one then
// blocks a main window that looks hung. The client does what a window
// manager would: every dialog or window that shows comes to the top, and
// those that take input take the focus. Under a window manager a dialog
// keeps the place the client gave it (over its parent window) rather than
// the one the manager would choose, the manager does the stacking, and
// where Qt believes a window is is checked with the X server whenever the
// manager moved it, once it has taken the window in (Qt opens the window's
// lists and menus there). A window that hides with the keyboard gives it
// back to the question still open or to the window it belongs to.
// Installed once per application by the base library itself, in the client
// as in its tests.

class QWidget;

namespace WindowStacking {

// What a window that just showed gets: true to raise it, and (through
// pActivate) whether it also takes the focus.
bool RaisesOnShow(const QWidget* pWindow, bool* pActivate);

// Asks the window manager to minimise the window (the window's own
// WM_CHANGE_STATE) and nothing more: the manager keeps the window's other
// states, and Qt learns the new one from it. Qt's own minimise of a
// maximised window takes the maximised state back, asks to minimise, then
// asks to maximise again, which IceWM answers by showing the window at
// once. False off X and without a window manager: nothing was asked.
bool RequestIconic(QWidget* pWindow);

// True when a window manager manages the screen, as the client last asked
// the X server (again at most every two seconds); false off X.
bool WindowManagerRuns();

// True while a window manager holds the top-level window: it lies in the
// manager's frame (no child of the root) or its WM_STATE says Normal or
// Iconic. A client that withdrew a window must wait until the manager has
// let go of it before it reparents the window: the manager lets go in its
// own time, putting the window back on the root, and would take it out of
// its new parent again. False off X and for a widget without a native window.
bool HeldByWindowManager(const QWidget* pWindow);

} // namespace WindowStacking
