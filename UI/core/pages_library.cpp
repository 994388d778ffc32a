/*
 * Finds the pages library beside this one, loads it at most once and makes main windows through
 * the factory it registers. Loading runs that library's static initialisers, which call
 * RegisterMainWindow, so s_fnCreate is filled in by the time load() returns.
 */
#include "pages_library.h"

#include "syslog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLibrary>
#include <QtCore/QThread>

#include <dlfcn.h>

namespace PagesLibrary {
namespace {

MainWindowFactory s_fnCreate = nullptr;
bool s_bTried = false;
QString s_strError;

} // namespace

void RegisterMainWindow(MainWindowFactory fnCreate) { s_fnCreate = fnCreate; }

QString LibraryFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

bool Load()
{
    if (s_fnCreate)
        return true;
    // A failed load is not tried again: later calls answer false here, and s_strError keeps the
    // first reason.
    if (s_bTried)
        return false;
    s_bTried = true;
    // Its static initialisers make Qt objects: they must run on this thread.
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    // Loaded once and kept for the life of the process.
    QLibrary library(LibraryFolder() + QStringLiteral("/CorvaneUiPages"));
    // A library that loads but registers no factory counts as a failure too. The QLibrary object
    // going out of scope does not unload the library.
    if (!library.load())
        s_strError = library.errorString();
    else if (!s_fnCreate)
        s_strError = QStringLiteral("%1 made no main window").arg(library.fileName());
    if (!s_strError.isEmpty()) {
        SYS_LOG(LOG_LEVEL_FATAL, QStringLiteral("Pages library not loaded: %1").arg(s_strError));
        return false;
    }
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Pages library loaded"));
    return true;
}

QString Error() { return s_strError; }

MainWindowApi* CreateMainWindow() { return Load() ? s_fnCreate() : nullptr; }

} // namespace PagesLibrary
