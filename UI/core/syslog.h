#pragma once
// Logging through the service library: process id, thread id, level, source
// file and line. Levels: 1 trace, 2 information, 3 invalid argument or index,
// 4 null object or failed call, 5 fatal start-up failure. Texts are English.

#include <QtCore/QString>

void ClientLog(int nLevel, const char* szFile, int nLine, const QString& strText);

#define SYS_LOG(level, text) ClientLog((level), __FILE__, __LINE__, (text))
// For log lines with a fixed source name ("UI/waitingdlg" ...).
#define SYS_LOG_AT(level, file, line, text) ClientLog((level), (file), (line), (text))
