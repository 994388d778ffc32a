#pragma once
// What the service found while starting: the failure that stopped it, and
// what the user should hear about even when it started. Not an operation of
// the facade: the client reads it once, after StartupService, to tell the
// user what failed and where.

#include "SvcTypes.h"
#include <string>
#include <vector>

// The part of the installation a start-up failure concerns.
enum tagStartupStage
{
    STARTUP_STAGE_NONE = 0,
    STARTUP_STAGE_DATA_FOLDER = 1, // the data folder cannot be made or written
    STARTUP_STAGE_STORE = 2,       // the store cannot be opened, or is damaged
    STARTUP_STAGE_SITE = 3,        // the site description is missing or invalid
    STARTUP_STAGE_KEY = 4,         // the key of the stored secrets cannot be used
    STARTUP_STAGE_IMPORT = 5,      // a staged configuration import
};

// A local recording a kill cut off, finished by this start under a name
// that tells the time it holds.
struct CCutRecording
{
    std::string strPath;    // the file now (UTF-8)
    long long nBeginMs = 0; // local time of its first and the end of its last picture
    long long nEndMs = 0;
};

class CORVANE_SVC_EXPORT CStartupReport
{
public:
    // The last failure of StartupService (or of the store's opening before
    // it); STARTUP_STAGE_NONE once the service started.
    int nStage = STARTUP_STAGE_NONE;
    int nCode = 0;
    std::string strPath;   // the file or folder concerned (UTF-8)
    std::string strDetail; // the first error found, in English
    // A damaged store set aside (at this start or an earlier one), and where
    // it went; empty when none. bSetAsideFailed: it could not be moved.
    std::string strStoreSetAside;
    bool bSetAsideFailed = false;
    // The staged configuration import taken at this start: -1 none, 0
    // applied, otherwise the code it was refused with (detail and the place
    // the file was set aside in strImportDetail / strImportPath).
    int nImportResult = -1;
    std::string strImportPath;
    std::string strImportDetail;
    // Local recordings this start finished (an earlier run was killed while
    // they were written); said once, by the start that finished them.
    std::vector<CCutRecording> vecCutRecordings;

    // The report of the last StartupService and TakeImportCfgEffect.
    static CStartupReport Get();
};
