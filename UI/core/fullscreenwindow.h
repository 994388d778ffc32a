#pragma once
// Every full screen of the client goes through here: a part of a window
// shown full screen as a window of its own and put back (the live,
// playback, face, people counting, behaviour and face access pages, a
// panel's picture), and a window of its own shown full screen and back (the
// alarm-triggered view, the picture viewer). What the window manager does
// to such a window is handled here, the same for every one:
// - closing it through the manager (Alt+F4, the task bar's close) ends full
//   screen as Escape does, instead of hiding it and leaving the window that
//   held it hidden too, with nothing of the client on the screen;
// - it covers the monitor it was asked for, also on scaled monitors, where
//   Qt turns a window's place into the server's pixels by the screen it
//   believes the window is on;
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

// Shows a window of its own full screen on the screen of the rectangle.
// Until Leave, a close of it calls fnLeave, which is to end full screen
// (and so call Leave): later from the event loop when the window manager
// closed it, the window staying up; at once when the client closed it (the
// end of a session), the close then going on.
void Enter(QWidget* pWindow, const QRect& screenRect, std::function<void()> fnLeave);

// Ends what Enter began: a close closes the window again. The caller shows
// the window as it was before (normal, maximised) or hides it.
void Leave(QWidget* pWindow);

} // namespace FullScreenWindow
