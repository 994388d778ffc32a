/*
 * Turns the service's start-up report and result code into an exit status and the texts the user
 * reads. The stage that failed picks the status, and MessageOf() picks its text by that status, so
 * the two cannot disagree. NoticeOf() works apart from them, from the report's set-aside and
 * import fields alone. Nothing here changes the report or keeps any state.
 */
#include "startup_failure.h"

#include "txterrcode.h"

#include "SvcResult.h"
#include "StartupReport.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

namespace StartupFailure {
namespace {

QString NativePath(const std::string& strPath) { return QDir::toNativeSeparators(QString::fromStdString(strPath)); }

QString ReportDetail(const CStartupReport& oReport) { return QString::fromStdString(oReport.strDetail); }

} // namespace

// The stage decides; nCode is looked at for the store stage only.
int ExitStatusOf(const CStartupReport& oReport, int nCode)
{
    switch (oReport.nStage) {
    case STARTUP_STAGE_DATA_FOLDER:
        return kExitDataFolder;
    case STARTUP_STAGE_STORE:
        // Damage needs both signs: the database error code and a set-aside path. The same code
        // with an empty path gives kExitStore (4), with a path kExitStoreDamaged (5).
        return nCode == SVC_ERR_DB_OPERATION_FAILED && !oReport.strStoreSetAside.empty() ? kExitStoreDamaged : kExitStore;
    case STARTUP_STAGE_SITE:
        return kExitSite;
    case STARTUP_STAGE_KEY:
        return kExitKey;
    // A stage without a case of its own ends here, so a new stage reports kExitService until it
    // gets one.
    default:
        return kExitService;
    }
}

QString MessageOf(const CStartupReport& oReport, int nCode)
{
    const QString path = NativePath(oReport.strPath);
    switch (ExitStatusOf(oReport, nCode)) {
    case kExitDataFolder:
        // The two-argument arg() fills both markers in one pass, so a "%2" inside the detail is
        // shown as it stands instead of being replaced by the path.
        return QCoreApplication::translate("StartupFailure", "The data folder cannot be used: %1.\n\nFolder: %2").arg(ReportDetail(oReport), path);
    case kExitStore:
        return QCoreApplication::translate("StartupFailure", "The store of logins and settings cannot be opened: %1.\n\nFile: %2\n\nNothing was changed. "
                                                             "Free some disk space or check the folder's permissions, then start again.")
            .arg(ReportDetail(oReport), path);
    case kExitStoreDamaged:
        // The set-aside path is filled in here even if the move failed, so this flag decides which
        // file to name: the store where it still lies, or the place it was moved to.
        if (oReport.bSetAsideFailed)
            return QCoreApplication::translate("StartupFailure", "The store of logins and settings is damaged: %1.\n\nFile: %2").arg(ReportDetail(oReport), path);
        return QCoreApplication::translate("StartupFailure", "The store of logins and settings is damaged and was set aside.\n\nIt was moved to: %1\n\n"
                                                             "The next start makes a new store; the old file stays there for recovery.")
            .arg(NativePath(oReport.strStoreSetAside));
    case kExitSite:
        return QCoreApplication::translate("StartupFailure", "The site description is invalid: %1.\n\nFile: %2").arg(ReportDetail(oReport), path);
    case kExitKey:
        // clang-format off
        return QCoreApplication::translate("StartupFailure", "The key of the stored passwords cannot be used: %1.\n\nFile: %2\n\n"
                  "Restore the file from a backup: a new key would leave every stored password unreadable.")
            .arg(ReportDetail(oReport), path);
        // clang-format on
    default:
        // The one text built from nCode; the others take the report's own detail or paths.
        return QCoreApplication::translate("StartupFailure", "The service could not be started: %1").arg(TxtErrCode::GetInstance()->GetErrText(nCode));
    }
}

QString IncompleteMessage(const QString& strError)
{
    return QCoreApplication::translate("StartupFailure", "A part of the client cannot be loaded: %1\n\nInstall the client again.").arg(strError);
}

QString NoticeOf(const CStartupReport& oReport)
{
    // Both notes can apply to one start; they are then parted by a blank line. With none, join()
    // gives the empty text that means there is nothing to tell.
    QStringList notes;
    if (!oReport.strStoreSetAside.empty() && !oReport.bSetAsideFailed)
        notes << QCoreApplication::translate("StartupFailure", "A damaged store of logins and settings was set aside at an earlier start, and a new one was made.\n\n"
                                                               "The old file is at: %1")
                     .arg(NativePath(oReport.strStoreSetAside));
    // Only a positive result counts as a refused import; zero and negative values add no note.
    if (oReport.nImportResult > 0)
        notes << QCoreApplication::translate("StartupFailure", "The imported configuration was not applied: %1.\n\nFile: %2")
                     .arg(QString::fromStdString(oReport.strImportDetail), NativePath(oReport.strImportPath));
    return notes.join(QStringLiteral("\n\n"));
}

} // namespace StartupFailure
