#pragma once
// The X server's own stacking order of the client's windows, asked over a
// connection of its own: what the user sees on top, whatever Qt believes.
// Without a window manager the top-level windows are the root's children.

class QWidget;

namespace XStacking {

// True when the X server can be asked (the xcb platform).
bool Available();
// Position of the window among the root's children, bottom first; -1 when
// it is not there (not created, or no X server).
int Level(const QWidget* pWindow);
// The window the X server gives the keyboard to.
unsigned long FocusWindow();
// True when pUpper lies above pLower on the screen.
bool IsAbove(const QWidget* pUpper, const QWidget* pLower);

} // namespace XStacking
