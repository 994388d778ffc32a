/*
 * Finds the recordings kept as files in the local recording folder and opens them for playback. A
 * search resolves the folder from the settings, lists its mp4 and ts files and asks a process-wide
 * cache for each one's channel and time span, opening a file only when its size or modification
 * time differs from the cached entry. Files of the channel that touch the window come back sorted
 * by begin. Playback opens a file afresh and does not go through the cache.
 */
#include "LocalRecords.h"
#include "../config/ConfigCodec.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include "../core/Log.h"
#include "../core/Paths.h"
#include "../media/LocalRecord.h"
#include "../media/MediaOps.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <algorithm>
#include <map>
#include <mutex>

namespace Svc {
namespace Rec {
namespace {

struct Known
{
    qint64 size = -1;
    QDateTime modified;
    long long chn = 0;
    long long begin = 0;
    long long end = 0;
};

// What each file holds, read once per version of the file: a search walks
// the folder, and opening every file again would read all its frames.
std::mutex g_mutex;
// Callers hold g_mutex. The map is allocated once and never freed, so it stays usable while other
// statics are destroyed at exit.
std::map<QString, Known>& Cache()
{
    static auto* s = new std::map<QString, Known>;
    return *s;
}

bool Describe(const QFileInfo& info, Known& out)
{
    {
        // The lock covers just the lookup, so a slow Open below does not hold up other searches.
        std::lock_guard<std::mutex> lock(g_mutex);
        auto it = Cache().find(info.filePath());
        if (it != Cache().end() && it->second.size == info.size() && it->second.modified == info.lastModified()) {
            out = it->second;
            return true;
        }
    }
    int code = 0;
    const std::shared_ptr<Media::LocalRecordFile> file = Media::LocalRecordFile::Open(info.filePath(), &code);
    // Failures are not cached: an unreadable or empty file is opened again by the next search.
    if (!file || file->FrameCount() == 0)
        return false;
    Known k;
    k.size = info.size();
    k.modified = info.lastModified();
    k.chn = file->Header().value(QStringLiteral("channel")).toString().toLongLong();
    k.begin = file->FirstMs() / 1000;
    k.end = std::max(k.begin, file->LastMs() / 1000);
    std::lock_guard<std::mutex> lock(g_mutex);
    Cache()[info.filePath()] = k;
    out = k;
    return true;
}

QString Folder(int* pRc)
{
    CRecordParam param;
    if (const int rc = ReadConfig(3, &param)) {
        if (pRc)
            *pRc = rc;
        return QString();
    }
    return Media::CheckedFolder(param.strLocalPath, DataDir() + QStringLiteral("Record/"));
}

} // namespace

std::vector<LocalFile> LocalFiles(long long nChnId, long long nBegin, long long nEnd, int* pRc)
{
    std::vector<LocalFile> files;
    const QString folder = Folder(pRc);
    if (folder.isEmpty())
        return files;
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.mp4"), QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    for (const QFileInfo& info : entries) {
        Known k;
        // Both ends count: a file of 100..200 is found for a window starting at 200.
        if (!Describe(info, k) || k.chn != nChnId || k.end < nBegin || k.begin > nEnd)
            continue;
        // The mask and the +1 keep group within 1..2^30, so it is never 0.
        files.push_back({info.filePath(), k.begin, k.end, static_cast<int>(qHash(info.fileName()) & 0x3fffffff) + 1});
    }
    std::sort(files.begin(), files.end(), [](const LocalFile& a, const LocalFile& b) { return a.begin < b.begin; });
    return files;
}

std::shared_ptr<Media::LocalRecordFile> OpenLocalFile(const QString& strPath)
{
    int code = 0;
    auto file = Media::LocalRecordFile::Open(strPath, &code);
    if (!file)
        SVC_LOG(4, QStringLiteral("Local recording unreadable [%1] (%2)").arg(strPath).arg(code));
    return file;
}

} // namespace Rec
} // namespace Svc
