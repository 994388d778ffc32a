#pragma once
#include <QtCore/QString>

namespace Svc {

// Appends one line to the rotating log file in the data folder. Levels:
// 1 trace, 2 information, 3 invalid argument, 4 failed call, 5 fatal.
// Trace lines are written only while CORVANE_LOG_TRACE is set to a number
// other than 0.
bool Traced();
void LogLine(long long nPid, long long nTid, int nLevel, const char* szFile, int nLine, const QString& strText);
void Log(int nLevel, const char* szFile, int nLine, const QString& strText);
// The log follows the data folder; called when it changes (tests).
void LogReopen();

} // namespace Svc

#define SVC_LOG(level, text) ::Svc::Log((level), __FILE__, __LINE__, (text))
