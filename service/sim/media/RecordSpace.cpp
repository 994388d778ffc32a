// The recording engine's limits (SaveCruRecordInfo: recording space, file
// size, overwrite or stop when full) and the disk figures the recording
// settings show.
#include "MediaEngine.h"
#include "MediaOps.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Control.h"
#include "../core/Log.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QStorageInfo>

#include <algorithm>
#include <atomic>
#include <mutex>

namespace Svc {
namespace Media {
namespace {

const unsigned long long kBytesPerGB = 1000ULL * 1000 * 1000;
const unsigned long long kBytesPerMB = 1000ULL * 1000;

struct Limits
{
    QString strFolder;
    unsigned long long nSpaceGB = 0; // 0: no limit of its own
    unsigned int nFileSizeMB = 0;
    bool bOverwrite = true;
};

std::mutex& LimitsMutex()
{
    static std::mutex m;
    return m;
}

Limits& CurrentLimits()
{
    static Limits s;
    return s;
}

bool IsRecordingFile(const QFileInfo& info)
{
    const QString suffix = info.suffix().toLower();
    return info.isFile() && !info.isSymLink() && (suffix == QLatin1String("mp4") || suffix == QLatin1String("ts"));
}

// The disk holding a folder that need not exist yet: its nearest existing
// ancestor's.
QStorageInfo StorageOf(const QString& strPath)
{
    QString path = QDir::cleanPath(QDir::fromNativeSeparators(strPath));
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        path = slash > 0 ? path.left(slash) : (slash == 0 ? QStringLiteral("/") : QString());
    }
    return path.isEmpty() ? QStorageInfo() : QStorageInfo(path);
}

std::atomic<long long> g_fixedFreeGB{-1};
std::atomic<long long> g_fixedTotalGB{-1};

int DiskFigure(const std::string& strPath, unsigned long long& nGB, bool bFree)
{
    nGB = 0;
    const QString path = QString::fromStdString(strPath);
    if (path.isEmpty() || !QDir::isAbsolutePath(QDir::fromNativeSeparators(path)))
        return SVC_ERR_INVALID_PARAMETER;
    const long long fixed = (bFree ? g_fixedFreeGB : g_fixedTotalGB).load();
    if (fixed >= 0) {
        nGB = static_cast<unsigned long long>(fixed);
        return 0;
    }
    const QStorageInfo storage = StorageOf(path);
    if (!storage.isValid() || !storage.isReady())
        return SVC_ERR_IO_FAILED;
    const qint64 bytes = bFree ? storage.bytesAvailable() : storage.bytesTotal();
    if (bytes < 0)
        return SVC_ERR_IO_FAILED;
    nGB = static_cast<unsigned long long>(bytes) / kBytesPerGB;
    return 0;
}

// Ends a window's full file and goes on in a new one.
void RollOver(N_HWND hWnd)
{
    const QString path = Engine::Instance().StopLocalRecord(hWnd);
    if (path.isEmpty())
        return;
    RaiseRecordFinished(hWnd, path);
    if (const int rc = StartLocalRecording(hWnd))
        SVC_LOG(3, QStringLiteral("Local recording not continued after a full file [%1]").arg(rc));
}

long long FolderBytes(const QString& strFolder)
{
    long long total = 0;
    QDirIterator it(strFolder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

} // namespace

void SetDiskFigures(long long nFreeGB, long long nTotalGB)
{
    g_fixedFreeGB = nFreeGB < 0 ? -1 : nFreeGB;
    g_fixedTotalGB = nTotalGB < 0 ? -1 : nTotalGB;
}

int MakeRoomForRecording(const QString& strFolder)
{
    Limits limits;
    {
        std::lock_guard<std::mutex> lock(LimitsMutex());
        limits = CurrentLimits();
    }
    if (limits.nSpaceGB == 0)
        return 0;
    const unsigned long long space = limits.nSpaceGB * kBytesPerGB;
    const unsigned long long next = static_cast<unsigned long long>(limits.nFileSizeMB) * kBytesPerMB;
    const std::vector<QString> open = Engine::Instance().LocalRecordPaths();
    QFileInfoList files;
    unsigned long long used = 0;
    for (const QFileInfo& info : QDir(strFolder).entryInfoList(QDir::Files | QDir::NoSymLinks)) {
        if (!IsRecordingFile(info))
            continue;
        used += static_cast<unsigned long long>(info.size());
        if (std::find(open.begin(), open.end(), info.absoluteFilePath()) == open.end())
            files << info;
    }
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo& oldest : files) {
        if (used + next <= space)
            break;
        if (!limits.bOverwrite)
            return LOCAL_RECORD_REFUSED_SPACE;
        if (!QFile::remove(oldest.absoluteFilePath())) {
            SVC_LOG(4, QStringLiteral("Old recording cannot be removed [%1]").arg(oldest.fileName()));
            return SVC_ERR_FILE_WRITE_FAILED;
        }
        SVC_LOG(2, QStringLiteral("Oldest recording removed for space [%1]").arg(oldest.fileName()));
        used -= std::min(used, static_cast<unsigned long long>(oldest.size()));
    }
    return used + next <= space ? 0 : LOCAL_RECORD_REFUSED_SPACE;
}

} // namespace Media
} // namespace Svc

using namespace Svc;
using namespace Svc::Media;

int CServiceManager::GetCruDiskFreeSpace(const std::string& strPath, unsigned long long& nFreeGB)
{
    return Run("GetCruDiskFreeSpace", [&]() -> int { return DiskFigure(strPath, nFreeGB, true); });
}

int CServiceManager::GetCruDiskTotalSpace(const std::string& strPath, unsigned long long& nTotalGB)
{
    return Run("GetCruDiskTotalSpace", [&]() -> int { return DiskFigure(strPath, nTotalGB, false); });
}

long long CServiceManager::GetDirFileSize(const QString& strPath)
{
    long long bytes = -1;
    Run("GetDirFileSize", [&]() -> int {
        const QString folder = QDir::fromNativeSeparators(strPath);
        if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
            return SVC_ERR_INVALID_PARAMETER;
        // A folder not made yet holds nothing.
        bytes = QFileInfo(folder).isDir() ? FolderBytes(folder) : 0;
        return 0;
    });
    return bytes;
}

int CServiceManager::GetWndRecordMapSize()
{
    int count = -1;
    Run("GetWndRecordMapSize", [&]() -> int {
        count = static_cast<int>(Engine::Instance().LocalRecordPaths().size());
        return 0;
    });
    return count;
}

int CServiceManager::SaveCruRecordInfo(const std::string& strPath, unsigned long long nSpaceGB, unsigned int nFileSizeMB, bool bOverwrite)
{
    return Run("SaveCruRecordInfo", [&]() -> int {
        if (nSpaceGB > 1000000 || nFileSizeMB > 1000000)
            return SVC_ERR_INVALID_PARAMETER;
        {
            std::lock_guard<std::mutex> lock(LimitsMutex());
            Limits& limits = CurrentLimits();
            limits.strFolder = QString::fromStdString(strPath);
            limits.nSpaceGB = nSpaceGB;
            limits.nFileSizeMB = nFileSizeMB;
            limits.bOverwrite = bOverwrite;
        }
        Engine::Instance().SetLocalFileLimit(static_cast<long long>(nFileSizeMB * kBytesPerMB), RollOver);
        return 0;
    });
}
