/*
 * Holds one report for the whole process behind a mutex; each recorder overwrites only its own
 * fields, so a failure, a store notice and an import result can stand side by side until Reset.
 */
#include "StartupRecord.h"
#include "Log.h"


#include <mutex>

namespace Svc {
namespace StartupReport {
namespace {

std::mutex g_mutex;
CStartupReport g_report;

} // namespace

// Hands nCode back unchanged, so a caller can record a failure and return it in one statement. The
// log line is written before the lock is taken, so logging never holds up the report.
int Fail(int nStage, int nCode, const QString& strPath, const QString& strDetail)
{
    SVC_LOG(5, QStringLiteral("Start-up failed [%1]: %2").arg(strPath, strDetail));
    std::lock_guard<std::mutex> lock(g_mutex);
    g_report.nStage = nStage;
    g_report.nCode = nCode;
    g_report.strPath = strPath.toStdString();
    g_report.strDetail = strDetail.toStdString();
    return nCode;
}

// Leaves the set-aside, import and recording fields, which still matter after a successful start.
void ClearFailure()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_report.nStage = STARTUP_STAGE_NONE;
    g_report.nCode = 0;
    g_report.strPath.clear();
    g_report.strDetail.clear();
}

void StoreSetAside(const QString& strWhere, bool bFailed)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_report.strStoreSetAside = strWhere.toStdString();
    g_report.bSetAsideFailed = bFailed;
}

void Import(int nResult, const QString& strPath, const QString& strDetail)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_report.nImportResult = nResult;
    g_report.strImportPath = strPath.toStdString();
    g_report.strImportDetail = strDetail.toStdString();
}

void CutRecordings(const std::vector<CCutRecording>& vecFiles)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_report.vecCutRecordings = vecFiles;
}

// The copy is made under the lock, so the caller can read it freely while later calls change the
// report.
CStartupReport Get()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_report;
}

void Reset()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_report = CStartupReport();
}

} // namespace StartupReport
} // namespace Svc

CStartupReport CStartupReport::Get()
{
    return Svc::StartupReport::Get();
}
