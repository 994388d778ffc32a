#pragma once
// The X server's own stacking order of the client's windows, asked over a
// connection of its own: what the user sees on top, whatever Qt believes.
// A window's place is that of the root's child holding it: the window itself
// on a bare server, its frame under a window manager.

class QPoint;
class QRect;
class QString;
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
// True when pUpper is on the screen and lies above pLower.
bool IsAbove(const QWidget* pUpper, const QWidget* pLower);
// True when the window manager keeps the window iconic (minimised): the
// WM_STATE it sets on the window says so.
bool IsIconic(const QWidget* pWindow);

// Input as from the user's mouse and keyboard (the XTEST extension): what
// the window manager sees too, unlike events sent to a window. False when
// the server cannot fake input.
bool Click(const QPoint& globalPos);
// Asks the window manager to show and activate the window, as a task bar
// does when its entry is clicked (also for a minimised window).
bool ActivateAsTaskBar(const QWidget* pWindow);
// Plain ASCII letters and digits, typed into whatever has the keyboard.
bool Type(const QString& strText);

} // namespace XStacking
