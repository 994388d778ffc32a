#pragma once
// X errors on a real X server: Qt reports each as a warning ("QXcbConnection:
// XCB error: ..."), asynchronously, once the server's answer has been read.
// A drawing into a native window that is gone, or the focus given to one that
// is not shown, is such an error: tests that run on an X server fail on them.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace XErrors {

// Whether a Qt message is the report of an X error.
bool IsReport(const QString& text);

// Returns once the X server has answered every request the client made so
// far, so that the errors they caused have been reported; true at once off
// an X server. False when the server did not answer in time.
bool Flush(int nTimeoutMs = 20000);

// The messages without the reports of X errors about another client's
// window. Qt walks the window manager's frames under the pointer when a
// modal window goes (to give its owner an enter event), and the window
// manager destroys the frame of the window going meanwhile: a race between
// the two we neither cause nor can avoid. Known only after Flush().
QStringList WithoutOtherClients(const QStringList& texts);

} // namespace XErrors
