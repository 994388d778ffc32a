#pragma once
// What the main window writes at the end of a session and replays at the next
// login, kept free of widgets: the per-login group name, the live screen
// file's path, the three window strings of "config.ini" and the placement of
// restored windows from the geometries of the screens there are.

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>

#include <functional>

namespace SessionState {

// A name from outside made fit for a file or settings-group name: directory
// separators, "..", control characters and the characters not allowed in
// file names are dropped; letters of every script stay.
QString SafeName(const QString& strName);
// The per-login group of "config.ini": server and user joined by "_".
QString LoginGroup(const QString& strServer, const QString& strUser);
// dataDir + "<user>_screen.ini", or empty when the user name leaves nothing
// to name the file by or the result would leave the data folder.
QString ScreenFilePath(const QString& strDataDir, const QString& strUser);

// One window's part of the session: open pages in tab order, the current
// page, and where it was.
struct WindowState
{
    QList<int> listPages;
    int nCurrent = 0;
    int nScreen = 0;
    QPoint pos;
    bool bMax = false;
};

struct Strings
{
    QString strLastOpenPage;
    QString strCurrentPage;
    QString strLastScreenPos;
};

// Main window first, then the auxiliary windows in creation order.
Strings Format(const QList<WindowState>& listWindows);

struct SavedPos
{
    int nScreen = 0;
    int nX = 0;
    int nY = 0;
    bool bMax = false;
};
// Entries without exactly four fields are dropped (later windows move up).
QList<SavedPos> ParsePositions(const QString& strPositions);

// One window to restore.
struct RestoreWindow
{
    bool bMain = false;   // the main window, else a new auxiliary window
    QList<int> listPages; // available pages, in saved order
    int nCurrent = 0;
    bool bPlace = false; // false: leave the window where it is
    QPoint topLeft;
    bool bMax = false;
    int nScreen = -1; // placed: the saved screen, or the primary one when that is gone
};
struct RestorePlan
{
    QList<RestoreWindow> listWindows;
};

// The restore of the strings on a desk with these screens (available
// geometries by screen number; nPrimary the primary one's). The main window and the auxiliary
// windows have the given sizes; pageAvailable tells which pages may open.
RestorePlan PlanRestore(const Strings& strings, bool bScreenRestore, const QList<QRect>& listScreens, int nPrimary, const QSize& mainSize,
                        const QSize& auxSize, const std::function<bool(int)>& pageAvailable);

} // namespace SessionState
