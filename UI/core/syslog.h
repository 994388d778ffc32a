#pragma once
// Logging through the service library: process id, thread id, level, source
// file and line (LogLevel: trace, information, invalid argument or index,
// null object or failed call, fatal start-up failure). Texts are English.

#include <QtCore/QString>

enum LogLevel : int
{
    LOG_LEVEL_TRACE = 1,
    LOG_LEVEL_INFO = 2,
    LOG_LEVEL_INVALID = 3,
    LOG_LEVEL_FAILED = 4,
    LOG_LEVEL_FATAL = 5,
};

void ClientLog(int nLevel, const char* szFile, int nLine, const QString& strText);

#define SYS_LOG(level, text) ClientLog((level), __FILE__, __LINE__, (text))
// For log lines with a fixed source name ("UI/waitingdlg" ...).
#define SYS_LOG_AT(level, file, line, text) ClientLog((level), (file), (line), (text))
