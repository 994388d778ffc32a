#pragma once
// The X server's own stacking order of the client's windows, asked over a
// connection of its own: what the user sees on top, whatever Qt believes.
// A window's place is that of the root's child holding it: the window itself
// on a bare server, its frame under a window manager.

class QRect;
class QWidget;

namespace XStacking {

// True when the X server can be asked (the xcb platform).
bool Available();
// Position of the window among the root's children, bottom first; -1 when
// it is not there (not created, or no X server).
int Level(const QWidget* pWindow);
// The window the X server gives the keyboard to.
unsigned long FocusWindow();
// Where the window is on the screen, as the X server has it.
QRect ScreenRect(const QWidget* pWindow);
// True when a window manager manages the screen.
bool WindowManagerRunning();
// True when pUpper lies above pLower on the screen.
bool IsAbove(const QWidget* pUpper, const QWidget* pLower);

} // namespace XStacking
