#pragma once
// What start-up found, kept for CStartupReport::Get. The store, the key, the
// site and the import each record their own failure or notice here; the
// failure is cleared once the service started.

#include "StartupReport.h"

#include <QtCore/QString>

namespace Svc {
namespace StartupReport {

// Records the failure (the latest one wins) and logs it at level 5.
int Fail(int nStage, int nCode, const QString& strPath, const QString& strDetail);
void ClearFailure();
void StoreSetAside(const QString& strWhere, bool bFailed);
void Import(int nResult, const QString& strPath, const QString& strDetail);
// The local recordings this start finished (replaces those of an earlier start).
void CutRecordings(const std::vector<CCutRecording>& vecFiles);
CStartupReport Get();
// Forgets everything (the data folder changed).
void Reset();

} // namespace StartupReport
} // namespace Svc
