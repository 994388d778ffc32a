#pragma once
// A part of a window shown full screen as a window of its own (the live,
// playback and face pages) and put back. What the window manager does to
// such a window is handled here, the same for every page:
// - closing it through the manager (Alt+F4, the task bar's close) ends full
//   screen as Escape does, instead of hiding it and leaving the window that
//   held it hidden too, with nothing of the client on the screen;
// - the part goes back into its parent only once the manager has let go of
//   the window it was. Reparented while the manager still held it, it was
//   taken out again by the manager, which put it on the root: a window no
//   manager knew, over the main window, until the client ended.
// All on the GUI thread.

#include <functional>

class QRect;
class QWidget;

namespace FullScreenWindow {

// Makes the widget a frameless window of its own, not shown yet. Until
// Return, a close of that window calls fnLeave, which is to end full screen
// (and so call Return): later from the event loop when the window manager
// closed it, at once when the client did (the end of a session).
void Detach(QWidget* pWidget, std::function<void()> fnLeave);

// Shows the detached widget full screen on the screen of the rectangle.
void Show(QWidget* pWidget, const QRect& screenRect);

// Withdraws the window and, once no window manager holds it (at most a
// second later, however busy the manager is), puts the widget back into
// its parent, shown, with the keyboard focus for when that window is active.
void Return(QWidget* pWidget);

} // namespace FullScreenWindow
