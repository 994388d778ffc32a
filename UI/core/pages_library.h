#pragma once
// The pages library (every page subsystem and the main window) is not
// linked into the client: the client loads it once the login dialog shows
// and the event loop is idle, or at the latest when a login starts. The
// base side reaches the main window only through MainWindowApi; the pages
// library registers the factory that makes it as it loads. Programs that
// link the pages library (tests, gallery, benchmarks) have it registered
// from their start.

#include <QtCore/QString>

class QWidget;

// The few calls the login dialog and main() make on the main window.
class MainWindowApi
{
public:
    virtual ~MainWindowApi() = default;
    virtual QWidget* Widget() = 0;
    // Pages for the capabilities of this login.
    virtual void InitPages() = 0;
    // Shows the session's main window, or hides it and saves the session.
    virtual void ShowFrame(bool bShow) = 0;
    virtual void ShowAddDevGuide() = 0;
    // The exit path without questions: saves the session, then quits.
    virtual void SaveAndQuit() = 0;
};

namespace PagesLibrary {

using MainWindowFactory = MainWindowApi* (*)();

// Called once by the pages library's static registration.
void RegisterMainWindow(MainWindowFactory fnCreate);

// Loads the library from the folder of the client's libraries, once, on the
// GUI thread. True when the main window can be made; otherwise Error() says
// why (also on later calls).
bool Load();
QString Error();

// A new main window; nullptr when the library could not be loaded.
MainWindowApi* CreateMainWindow();

// The folder this library (and the pages library and modules beside it)
// was loaded from.
QString LibraryFolder();

} // namespace PagesLibrary
