// Snapshots the simulated recorders took when an alarm or alarm input
// fired: found by channel and time, their pictures drawn by the media engine
// on first use and kept in the data folder.
#include "../archive/RecordArchive.h"
#include "SvcResult.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Paths.h"
#include "../media/MediaEngine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QBuffer>
#include <QtGui/QImage>

using namespace Svc;

namespace {

const QSize kSnapSize(704, 576);

// The picture of a snapshot at an instant; drawn once, then read from the
// data folder. The name is made of numbers only, the clock its time is
// drawn on among them.
QString SnapshotFile(const Media::ChannelMedia& chn, long long t)
{
    const QString dir = DataDir() + QStringLiteral("snapshots/");
    const QString path = dir + QStringLiteral("%1_%2_%3.jpg").arg(static_cast<qulonglong>(chn.lChnId)).arg(t).arg(chn.bDevClock);
    if (QFileInfo::exists(path))
        return path;
    if (!QDir().mkpath(dir))
        return QString();
    const QImage image = Media::RenderFrame(chn, 1, t * 1000, kSnapSize, QStringLiteral("ALARM"));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPG", 85)
        || SaveWhole(path, jpeg, SVC_ERR_FILE_WRITE_FAILED) != 0) {
        SVC_LOG(4, QStringLiteral("Snapshot picture not written [%1]").arg(path));
        return QString();
    }
    return path;
}

} // namespace

int CServiceManager::AvSearchSnap(const std::list<CHN_ID>& listChnId, N_TIME_T nBeginTime, N_TIME_T nEndTime,
                                  std::map<CHN_ID, SNAP_LIST>& mapSnap)
{
    mapSnap.clear();
    return Run("AvSearchSnap", [&]() -> int {
        if (nBeginTime > nEndTime)
            return SVC_ERR_INVALID_PARAMETER;
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        for (CHN_ID id : listChnId) {
            Media::ChannelMedia chn;
            if (mapSnap.count(id))
                continue;
            const int loaded = Media::LoadChannel(id, chn);
            if (loaded != 0 && loaded != SVC_ERR_CAMERA_NOT_FOUND) {
                mapSnap.clear();
                return loaded;
            }
            if (loaded != 0 || Media::CheckRight(Media::ActPlayback, id) != 0)
                continue; // no video channel, or none the user may see
            // The range and the pictures are instants; the events are
            // stamped on the device's clock.
            CDevTimeCfg clock;
            const bool zoned = Rec::ChannelClock(id, clock) > 0;
            auto stampOf = [&](long long instant) {
                int t = static_cast<int>(instant);
                if (zoned)
                    CCommonUtil::SwitchTimeToDev(clock, t);
                return static_cast<long long>(t);
            };
            auto instantOf = [&](long long stamp) {
                int t = static_cast<int>(stamp);
                if (zoned)
                    CCommonUtil::SwitchTimeToLocal(clock, t);
                return static_cast<long long>(t);
            };
            const long long from = stampOf(nBeginTime);
            const long long to = stampOf(nEndTime);
            const long long now = Rec::DeviceNow(archive, id);
            const long long today = Rec::DayOf(now);
            const long long first = std::max(Rec::DayOf(from), today - Rec::kRetentionDays + 1);
            const long long last = std::min(Rec::DayOf(to), today);
            SNAP_LIST snaps;
            for (long long day = first; day <= last; ++day)
                for (const Rec::Piece& e : Rec::DayEvents(archive.seed, id, day)) {
                    if ((e.type != Rec::TypeAlarm && e.type != Rec::TypeAlarmInput) || e.begin < from || e.begin > to
                        || e.begin > now)
                        continue;
                    CSnapBean snap;
                    snap.nChnIdLow = static_cast<int>(static_cast<unsigned long long>(id) & 0xffffffffULL);
                    snap.lChnIdHigh = static_cast<long long>(static_cast<unsigned long long>(id) >> 32);
                    snap.nTime = static_cast<N_TIME_T>(instantOf(e.begin));
                    snap.strPicPath = SnapshotFile(chn, snap.nTime).toStdString();
                    if (!snap.strPicPath.empty())
                        snaps.push_back(snap);
                }
            snaps.sort([](const CSnapBean& a, const CSnapBean& b) { return a.nTime < b.nTime; });
            if (!snaps.empty())
                mapSnap[id] = snaps;
        }
        if (archive.nFailed)
            mapSnap.clear();
        return archive.nFailed;
    });
}
