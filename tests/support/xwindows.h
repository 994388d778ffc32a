#pragma once
// The X server's own view of a top-level window of this client: where it
// really is once the window manager has placed it, and whether it is mapped.
// Qt's view of a window is what the client asked for until the window
// manager's answer has come in; a test of placement asks the server.

#include <QtCore/QRect>

class QWidget;

namespace XWindows {

// The window's rectangle on the root window (without the window manager's
// frame); a null rectangle off an X server or for a widget that is no
// window or has none yet.
QRect Geometry(const QWidget* pWindow);
// Whether the server shows the window (mapped, and its parents too).
bool IsViewable(const QWidget* pWindow);

} // namespace XWindows
