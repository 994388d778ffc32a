#include "Log.h"
#include "Paths.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

#include <mutex>
#include <unistd.h>

namespace Svc {
namespace {

const qint64 kMaxLogBytes = 4 * 1024 * 1024;
const int kKeptLogs = 3;
const qint64 kMaxUnwrittenBytes = 256 * 1024;

struct LogFile
{
    std::mutex mutex;
    QFile file;
};

LogFile& Instance()
{
    static LogFile* s = new LogFile; // outlives every static that logs on the way out
    return *s;
}

QString LogPath() { return DataDir() + QStringLiteral("svc.log"); }

void Rotate(LogFile& log)
{
    log.file.close();
    const QString base = LogPath();
    QFile::remove(base + QStringLiteral(".%1").arg(kKeptLogs));
    for (int i = kKeptLogs - 1; i >= 1; --i)
        QFile::rename(base + QStringLiteral(".%1").arg(i), base + QStringLiteral(".%1").arg(i + 1));
    QFile::rename(base, base + QStringLiteral(".1"));
}

bool EnsureOpen(LogFile& log)
{
    if (log.file.isOpen())
        return true;
    log.file.setFileName(LogPath());
    return log.file.open(QIODevice::Append | QIODevice::WriteOnly | QIODevice::Text);
}

} // namespace

bool Traced()
{
    return qEnvironmentVariableIntValue("CORVANE_LOG_TRACE") != 0;
}

void LogLine(long long nPid, long long nTid, int nLevel, const char* szFile, int nLine, const QString& strText)
{
    // Trace lines come every few seconds in a quiet session and bury what
    // the log is read for: written only when asked for.
    if (nLevel <= 1 && !Traced())
        return;
    const QString source = szFile ? QFileInfo(QString::fromUtf8(szFile)).fileName() : QString();
    QString line = QStringLiteral("%1 [%2:%3] L%4 %5:%6 %7\n")
                       .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
                       .arg(nPid)
                       .arg(nTid)
                       .arg(nLevel)
                       .arg(source)
                       .arg(nLine)
                       .arg(strText);
    LogFile& log = Instance();
    std::lock_guard<std::mutex> lock(log.mutex);
    if (!EnsureOpen(log))
        return;
    if (log.file.size() > kMaxLogBytes) {
        Rotate(log);
        if (!EnsureOpen(log))
            return;
    }
    // Lines a full disk refuses stay buffered and go out with the first
    // flush that finds space, so the log still tells what happened then;
    // past a bound they are dropped, and that is said.
    if (log.file.bytesToWrite() > kMaxUnwrittenBytes) {
        log.file.close(); // drops what could not be written
        if (!EnsureOpen(log))
            return;
        line.prepend(QStringLiteral("%1 [%2:%3] L4 Log.cpp:%4 Log lines lost for want of disk space\n")
                         .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
                         .arg(nPid)
                         .arg(nTid)
                         .arg(__LINE__));
    }
    log.file.write(line.toUtf8());
    log.file.flush();
}

void Log(int nLevel, const char* szFile, int nLine, const QString& strText)
{
    LogLine(getpid(), reinterpret_cast<long long>(QThread::currentThreadId()), nLevel, szFile, nLine, strText);
}

void LogReopen()
{
    LogFile& log = Instance();
    std::lock_guard<std::mutex> lock(log.mutex);
    log.file.close();
}

} // namespace Svc
