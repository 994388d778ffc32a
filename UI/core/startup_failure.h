#pragma once
// What the user is told when the client cannot start, or started after
// something worth knowing (a damaged store set aside, an import refused),
// and the exit status of each failure. Pure functions of the service's
// start-up report, so each text is checked without starting anything.

#include <QtCore/QString>

class CStartupReport;

namespace StartupFailure {

// Exit statuses of corvane-client (listed in docs/features.md).
enum ExitStatus
{
    kExitOk = 0,           // ended normally, or another copy was raised
    kExitNoDisplay = 1,    // no display, or no service library
    kExitDataFolder = 2,   // the data folder cannot be made or written
    kExitService = 3,      // the service failed for another reason
    kExitStore = 4,        // the store cannot be opened (nothing changed)
    kExitStoreDamaged = 5, // the store is damaged (set aside when possible)
    kExitSite = 6,         // the site description is invalid
    kExitKey = 7,          // the key of the stored passwords cannot be used
    kExitIncomplete = 8,   // a library of the client cannot be loaded
};

int ExitStatusOf(const CStartupReport& oReport, int nCode);
// What failed and where, for a start-up that ended with nCode.
QString MessageOf(const CStartupReport& oReport, int nCode);
// A library of the client could not be loaded (strError: the loader's
// reason): the installation is incomplete.
QString IncompleteMessage(const QString& strError);
// Told once after a successful start; empty when there is nothing to tell.
QString NoticeOf(const CStartupReport& oReport);

} // namespace StartupFailure
