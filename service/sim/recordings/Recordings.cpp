// Recording searches: day searches per source and type, month status and
// smart (motion-in-cells) search, over the archive of RecordArchive.h.
#include "RecordArchive.h"
#include "ChannelRights.h"
#include "LocalRecords.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include "CommonUtil.h"
#include "ShownTime.h"
#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../config/ConfigCodec.h"
#include "../config/RecPlans.h"
#include "../users/Capability.h"
#include "../media/MediaEngine.h"

#include <QtCore/QDate>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <climits>
#include <vector>
#include <sqlite3.h>

using namespace Svc;

namespace Svc {
namespace Rec {
namespace {

// Clips pieces to spans (both in time order).
std::vector<Piece> Clip(const std::vector<Piece>& pieces, const std::vector<Span>& spans)
{
    std::vector<Piece> out;
    for (const Piece& p : pieces)
        for (const Span& s : spans) {
            const long long b = std::max(p.begin, s.begin);
            const long long e = std::min(p.end, s.end);
            if (b <= e)
                out.push_back({b, e, p.type, p.group});
        }
    std::sort(out.begin(), out.end(), [](const Piece& a, const Piece& b) { return a.begin < b.begin; });
    return out;
}

std::vector<Span> LockedSpans(const Archive& archive, long long nChnId, int nSrc)
{
    std::vector<Span> spans;
    sqlite3* db = Store::Instance().Db();
    if (!db) {
        archive.nFailed = SVC_ERR_DB_CONNECT_FAILED;
        return spans;
    }
    Stmt st(db, "SELECT begin_time, end_time FROM rec_locks WHERE chn_id=?1 AND src=?2 ORDER BY begin_time");
    st.Bind(1, nChnId).Bind(2, nSrc);
    while (st.Step())
        spans.push_back({st.Int64(0), st.Int64(1)});
    if (const int rc = st.Finished())
        archive.nFailed = rc;
    return spans;
}

// Joins overlapping or touching spans.
std::vector<Span> Union(std::vector<Span> spans)
{
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    std::vector<Span> out;
    for (const Span& s : spans) {
        if (!out.empty() && s.begin <= out.back().end + 1)
            out.back().end = std::max(out.back().end, s.end);
        else
            out.push_back(s);
    }
    return out;
}

// Type-6 pieces: the recorded parts of the time objects move in the picture
// (passes at the same time count once).
std::vector<Piece> SmartOfDay(const Archive& a, long long nChnId, long long nDay, const std::vector<Piece>& runs)
{
    std::vector<Span> moving;
    for (const Pass& p : DayPasses(a.seed, nChnId, nDay))
        moving.push_back({p.begin, p.end});
    std::vector<Piece> out;
    for (const Span& m : Union(moving))
        for (const Piece& r : runs) {
            const long long b = std::max(m.begin, r.begin);
            const long long e = std::min(m.end, r.end);
            if (b <= e)
                out.push_back({b, e, TypeSmart, r.group});
        }
    std::sort(out.begin(), out.end(), [](const Piece& x, const Piece& y) { return x.begin < y.begin; });
    return out;
}

// The centre's runs of a day: the seeded ones up to the camera's first
// schedule change, then what each change's plan records until the next.
std::vector<Piece> CentreRuns(const Archive& a, long long nChnId, long long nDay, bool bSeeded,
                              const std::vector<RecPlans::PlanChange>& changes)
{
    std::vector<Piece> seeded = bSeeded ? DayRuns(a.seed, nChnId, SrcCenter, nDay) : std::vector<Piece>();
    if (changes.empty())
        return seeded;
    std::vector<Piece> out;
    for (Piece p : seeded) {
        if (p.begin >= changes.front().nSince)
            break;
        p.end = std::min(p.end, changes.front().nSince - 1);
        out.push_back(p);
    }
    // Runs of the plans get group numbers of their own, above the seeded ones.
    int index = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        if (!changes[i].bEnabled)
            continue;
        const long long from = changes[i].nSince;
        const long long to = i + 1 < changes.size() ? changes[i + 1].nSince - 1 : LLONG_MAX;
        for (const RecPlans::DaySpan& span : RecPlans::PlanSpans(changes[i].plan, nDay)) {
            const long long b = std::max(span.begin, from);
            const long long e = std::min(span.end, to);
            if (b <= e)
                out.push_back({b, e, TypePlain, static_cast<int>((nDay % 1000000) * 64 + 32 + std::min(index++, 31))});
        }
    }
    std::sort(out.begin(), out.end(), [](const Piece& x, const Piece& y) { return x.begin < y.begin; });
    return out;
}

// What is left of the day's pieces after the retention window, the locks and
// the clock.
std::vector<Piece> Kept(const Archive& a, long long nDay, std::vector<Piece> pieces, const std::vector<Span>& locks)
{
    if (nDay > a.today)
        return {};
    std::vector<Piece> out;
    for (Piece p : pieces) {
        if (p.begin > a.now)
            break;
        p.end = std::min(p.end, a.now);
        out.push_back(p);
    }
    if (nDay <= a.today - kRetentionDays)
        out = Clip(out, locks);
    return out;
}

} // namespace

long long NowSeconds()
{
    const long long ms = Clock::NowMs();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

int LoadArchive(Archive& archive)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    Stmt st(db, "SELECT value FROM meta WHERE key='site_seed'");
    if (!st.Step())
        return st.Absent(SVC_ERR_DB_OPERATION_FAILED); // a built site always has its seed
    archive.seed = static_cast<uint64_t>(std::stoll(st.Text(0)));
    archive.now = NowSeconds();
    archive.today = DayOf(archive.now);
    return 0;
}

bool OpenArchive(Archive& archive)
{
    return LoadArchive(archive) == 0;
}

// The clock settings of a channel's device: 1 found, 0 none kept (a device
// on this machine's zone), else the failed read's code, negated.
int ChannelClock(long long nChnId, CDevTimeCfg& cfg)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return -SVC_ERR_DB_CONNECT_FAILED;
    Stmt st(db, "SELECT t.tz_minutes, t.dst, t.dst_bias, t.dst_begin, t.dst_end FROM channels c"
                " JOIN dev_time t ON t.device_id=c.device_id WHERE c.id=?1");
    st.Bind(1, nChnId);
    if (!st.Step())
        return -st.Finished();
    cfg = CDevTimeCfg();
    cfg.bValid = 1;
    cfg.nTimeZoneMinutes = st.Int(0);
    cfg.bDst = st.Int(1);
    cfg.nDstBiasMinutes = st.Int(2);
    cfg.nDstBegin = st.Int(3);
    cfg.nDstEnd = st.Int(4);
    return 1;
}

long long DeviceNow(const Archive& archive, long long nChnId)
{
    CDevTimeCfg cfg;
    const int found = ChannelClock(nChnId, cfg);
    if (found <= 0) {
        if (found < 0)
            archive.nFailed = -found;
        return archive.now; // a device on this machine's zone
    }
    int t = static_cast<int>(archive.now);
    CCommonUtil::SwitchTimeToDev(cfg, t);
    return t;
}

QDateTime ShownTime(long long nChnId, long long nStamp, int nSrc)
{
    CDevTimeCfg cfg;
    ChannelClock(nChnId, cfg);
    CServiceParam param;
    ReadConfig(SYS_CFG_SERVICE, &param);
    return QDateTime::fromSecsSinceEpoch(CShownTime::StampToShown(cfg, param.nUseDevTime, static_cast<int>(nStamp), nSrc));
}

int CheckVideoChannel(long long nChnId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    Stmt st(db, "SELECT kind FROM channels WHERE id=?1");
    st.Bind(1, nChnId);
    if (!st.Step())
        return st.Absent(SVC_ERR_CAMERA_NOT_FOUND);
    return st.Int(0) == 0 ? 0 : SVC_ERR_CAMERA_NOT_FOUND;
}

int CheckDownloadRight(long long nChnId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    Stmt st(db, "SELECT rights FROM channels WHERE id=?1 AND kind=0");
    st.Bind(1, nChnId);
    if (!st.Step())
        return st.Absent(SVC_ERR_CAMERA_NOT_FOUND);
    const unsigned int rights = static_cast<unsigned int>(st.Int64(0)) & SessionChannelRights(nChnId);
    return (rights & CHN_RIGHT_DOWNLOAD) ? 0 : SVC_ERR_NO_DEVICE_PERMISSION;
}

bool RecordsTo(const Archive& archive, long long nChnId, int nSrc)
{
    if (nSrc == SrcDevice) {
        const int rc = CheckVideoChannel(nChnId);
        if (rc != 0 && rc != SVC_ERR_CAMERA_NOT_FOUND)
            archive.nFailed = rc;
        return rc == 0;
    }
    if (nSrc != SrcCenter)
        return false;
    sqlite3* db = Store::Instance().Db();
    if (!db) {
        archive.nFailed = SVC_ERR_DB_CONNECT_FAILED;
        return false;
    }
    Stmt st(db, "SELECT 1 FROM rec_centre WHERE chn_id=?1");
    st.Bind(1, nChnId);
    if (st.Step())
        return true;
    if (const int rc = st.Finished())
        archive.nFailed = rc;
    return false;
}

std::vector<Piece> Available(const Archive& archive, long long nChnId, int nSrc, long long nBegin, long long nEnd, bool bSmart)
{
    std::vector<Piece> out;
    // Recordings run up to the device's own "now".
    Archive a = archive;
    a.now = DeviceNow(archive, nChnId);
    a.today = DayOf(a.now);
    // Centre recording follows the camera's schedule from its first change on.
    std::vector<RecPlans::PlanChange> changes;
    if (nSrc == SrcCenter && nBegin <= nEnd) {
        sqlite3* db = Store::Instance().Db();
        const int rc = db ? RecPlans::LoadChanges(db, nChnId, changes) : int(SVC_ERR_DB_CONNECT_FAILED);
        if (rc)
            archive.nFailed = rc;
    }
    const bool seeded = nBegin <= nEnd && RecordsTo(a, nChnId, nSrc);
    if (a.nFailed)
        archive.nFailed = a.nFailed;
    if (!seeded && changes.empty())
        return out;
    const long long oldest = a.today - kRetentionDays + 1;
    long long first = DayOf(nBegin);
    const long long last = std::min(DayOf(nEnd), a.today);
    std::vector<Span> locks;
    if (first < oldest) {
        // Before the retention window only locked spans are left.
        locks = LockedSpans(archive, nChnId, nSrc);
        long long earliest = oldest;
        for (const Span& s : locks)
            earliest = std::min(earliest, DayOf(s.begin));
        first = std::max(first, earliest);
    }
    for (long long day = first; day <= last; ++day) {
        const std::vector<Piece> runs = nSrc == SrcCenter ? CentreRuns(a, nChnId, day, seeded, changes) : DayRuns(a.seed, nChnId, nSrc, day);
        const std::vector<Piece> raw = bSmart ? SmartOfDay(a, nChnId, day, runs) : CutRuns(a.seed, nChnId, day, runs);
        for (const Piece& p : Kept(a, day, raw, locks))
            if (p.end >= nBegin && p.begin <= nEnd)
                out.push_back(p);
    }
    return out;
}

std::vector<Piece> SmartMatches(const Archive& a, long long nChnId, int nSrc, long long nBegin, long long nEnd,
                                const int* pMarked, int nSensitivity)
{
    std::vector<Piece> out;
    // The recorded parts of the time objects move bound where motion can be found.
    const std::vector<Piece> recorded = Available(a, nChnId, nSrc, nBegin, nEnd, true);
    if (recorded.empty())
        return out;
    std::vector<Span> motion;
    const long long first = DayOf(recorded.front().begin);
    const long long last = DayOf(recorded.back().end);
    for (long long day = first; day <= last; ++day)
        for (const Pass& p : DayPasses(a.seed, nChnId, day))
            if (p.end >= nBegin && p.begin <= nEnd)
                for (const Span& s : MotionSpans(p, pMarked, nSensitivity))
                    motion.push_back(s);
    for (const Span& s : Union(motion))
        for (const Piece& r : recorded) {
            const long long b = std::max(s.begin, r.begin);
            const long long e = std::min(s.end, r.end);
            if (b <= e)
                out.push_back({b, e, TypeSmart, r.group});
        }
    std::sort(out.begin(), out.end(), [](const Piece& x, const Piece& y) { return x.begin < y.begin; });
    return out;
}

std::vector<Piece> AnalyticsOfDay(const Archive& archive, long long nChnId, int nSrc, long long nBegin, long long nEnd)
{
    std::vector<Piece> out;
    bool face = false;
    bool structured = false;
    if (sqlite3* db = Store::Instance().Db()) {
        Stmt st(db, "SELECT flags FROM channels WHERE id=?1 AND kind=0");
        st.Bind(1, nChnId);
        if (st.Step()) {
            const QJsonObject flags = QJsonDocument::fromJson(QByteArray::fromStdString(st.Text(0))).object();
            face = flags.value(QStringLiteral("faceCapture")).toBool();
            structured = flags.value(QStringLiteral("structured")).toBool();
        }
    }
    if (!face && !structured)
        return out;
    // The passes seen by the camera's own analytics, within what was recorded.
    const std::vector<Piece> recorded = Available(archive, nChnId, nSrc, nBegin, nEnd, true);
    long long passDay = -1;
    std::vector<Pass> passes;
    for (const Piece& r : recorded) {
        if (DayOf(r.begin) != passDay) {
            passDay = DayOf(r.begin);
            passes = DayPasses(archive.seed, nChnId, passDay);
        }
        for (const Pass& p : passes) {
            int type = 0;
            if (structured) {
                const bool crosses = (p.x0 + p.w / 2 < 0.5f) != (p.x1 + p.w / 2 < 0.5f);
                type = p.kind == 1 ? kTypeIntrusion : crosses ? kTypeCrossLine : kTypeHumanBody;
            } else if (p.kind == 0) {
                type = kTypeFace;
            }
            const long long b = std::max(p.begin, r.begin);
            const long long e = std::min(p.end, r.end);
            if (type && b <= e)
                out.push_back({b, e, type, r.group});
        }
    }
    std::sort(out.begin(), out.end(), [](const Piece& x, const Piece& y) { return x.begin < y.begin; });
    return out;
}

} // namespace Rec
} // namespace Svc

namespace {

CRecordBean ToBean(long long nChnId, int nSrc, const Rec::Piece& p)
{
    CRecordBean bean;
    bean.lChnId = nChnId;
    bean.nBeginTime = static_cast<N_TIME_T>(p.begin);
    bean.nEndTime = static_cast<N_TIME_T>(p.end);
    bean.nRecordSrc = nSrc;
    bean.nRecordType = p.type;
    bean.nGroupNo = p.group;
    return bean;
}

// 0 for a single source: the recorders' (1, 2, 4) or the local files (8).
int CheckSource(int nSrc)
{
    return Rec::IsArchiveSource(nSrc) || nSrc == Rec::SrcLocal ? 0 : SVC_ERR_INVALID_PARAMETER;
}

// Local files hold plain recordings only.
int SearchLocal(long long nChnId, int nType, long long nBegin, long long nEnd, std::list<CRecordBean>& out)
{
    if (nType != RECORD_TYPE_ALL && nType != 0)
        return 0;
    int rc = 0;
    for (const Rec::LocalFile& f : Rec::LocalFiles(nChnId, nBegin, nEnd, &rc))
        out.push_back(ToBean(nChnId, Rec::SrcLocal, {f.begin, f.end, Rec::TypePlain, f.group}));
    return rc;
}

bool TypeMatches(int nAsked, int nType)
{
    switch (nAsked) {
    case RECORD_TYPE_ALL: return true;
    case RECORD_TYPE_EVENT_1: return nType >= Rec::TypeAlarm && nType <= Rec::TypeAudio; // every event type
    default: return nType == nAsked;
    }
}

bool IsSearchType(int nType)
{
    return (nType >= 0 && nType <= RECORD_TYPE_SMART) || (nType >= RECORD_TYPE_ANALYTICS_FIRST && nType <= RECORD_TYPE_ALL);
}

} // namespace

int CServiceManager::AvSearchRecord(long long lChnId, tagRecordSrc eSrc, tagRecordType eType, N_TIME_T nBeginTime,
                                    N_TIME_T nEndTime, std::list<CRecordBean>& listRecord)
{
    listRecord.clear();
    return Run("AvSearchRecord", [&]() -> int {
        const int nSrc = RawEnum(eSrc);
        const int nType = RawEnum(eType);
        if (const int rc = CheckSource(nSrc))
            return rc;
        if (!IsSearchType(nType) || nBeginTime > nEndTime) {
            SVC_LOG(3, QStringLiteral("Invalid record search [type %1, %2..%3]").arg(nType).arg(nBeginTime).arg(nEndTime));
            return SVC_ERR_INVALID_PARAMETER;
        }
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        if (const int rc = Media::CheckRight(Media::ActPlayback, lChnId))
            return rc;
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        if (nSrc == Rec::SrcLocal)
            return SearchLocal(lChnId, nType, nBeginTime, nEndTime, listRecord);
        // Analytics recordings: what a face or structured camera's analytics
        // saw in its recorded time (11 asks for all of them).
        if (nType >= RECORD_TYPE_ANALYTICS_FIRST && nType <= RECORD_TYPE_ANALYTICS_LAST) {
            for (const Rec::Piece& p : Rec::AnalyticsOfDay(archive, lChnId, nSrc, nBeginTime, nEndTime))
                if (nType == RECORD_TYPE_ANALYTICS_FIRST || p.type == nType)
                    listRecord.push_back(ToBean(lChnId, nSrc, p));
            return 0;
        }
        const bool smart = nType == RECORD_TYPE_SMART;
        for (const Rec::Piece& p : Rec::Available(archive, lChnId, eSrc, nBeginTime, nEndTime, smart))
            if (smart || TypeMatches(nType, p.type))
                listRecord.push_back(ToBean(lChnId, eSrc, p));
        if (archive.nFailed)
            listRecord.clear();
        return archive.nFailed;
    });
}

int CServiceManager::AvQureryRecordMonthStatus(CRecMonthInfo& oInfo, CRecMonthResult& oResult)
{
    return Run("AvQureryRecordMonthStatus", [&]() -> int {
        CRecMonthResult result;
        result.listChnId = oInfo.listChnId;
        result.nRecordSrc = oInfo.nRecordSrc;
        result.nYear = oInfo.nYear;
        result.nMonth = oInfo.nMonth;
        result.nRecordType = oInfo.nRecordType; // the caller's own word, carried back
        oResult = result;
        if (const int rc = CheckSource(oInfo.nRecordSrc))
            return rc;
        const QDate first(oInfo.nYear, oInfo.nMonth, 1);
        if (!first.isValid() || oInfo.nYear < 1970 || oInfo.nYear > 2037 || oInfo.listChnId.empty())
            return SVC_ERR_INVALID_PARAMETER;
        for (CHN_ID chn : oInfo.listChnId) {
            if (const int rc = Rec::CheckVideoChannel(chn))
                return rc;
            if (const int rc = Media::CheckRight(Media::ActPlayback, chn))
                return rc;
        }
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        // 1: every channel asked has recordings that day; 2: some of them; 0: none.
        // A day is the day the user reads (the time base of 201), as the
        // client's day searches count it: its stamps differ per channel.
        CServiceParam base;
        ReadConfig(SYS_CFG_SERVICE, &base);
        std::vector<CDevTimeCfg> clocks(oInfo.listChnId.size());
        {
            size_t i = 0;
            for (CHN_ID chn : oInfo.listChnId)
                Rec::ChannelClock(chn, clocks[i++]);
        }
        const int stampSrc = oInfo.nRecordSrc == Rec::SrcLocal ? int(RECORD_SRC_LOCAL) : int(RECORD_SRC_DEVICE);
        for (int d = 1; d <= first.daysInMonth(); ++d) {
            const QDate date = first.addDays(d - 1);
            const int from = static_cast<int>(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
            const int next = static_cast<int>(QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch());
            size_t with = 0;
            size_t i = 0;
            for (CHN_ID chn : oInfo.listChnId) {
                const CDevTimeCfg& clock = clocks[i++];
                const long long b = CShownTime::ShownToStamp(clock, base.nUseDevTime, from, stampSrc);
                const long long e = CShownTime::ShownToStamp(clock, base.nUseDevTime, next, stampSrc) - 1;
                if (oInfo.nRecordSrc == Rec::SrcLocal ? !Rec::LocalFiles(chn, b, e, &archive.nFailed).empty()
                                                      : !Rec::Available(archive, chn, oInfo.nRecordSrc, b, e).empty())
                    ++with;
            }
            if (archive.nFailed)
                return archive.nFailed;
            result.nDayStatus[d] = with == 0 ? 0 : with == oInfo.listChnId.size() ? 1 : 2;
            if (with)
                ++result.nResult;
        }
        oResult = result;
        return 0;
    });
}

int CServiceManager::AvSmartRecordSearch(CHN_ID lChnId, int nRecordSrc, N_TIME_T nBeginTime, N_TIME_T nEndTime,
                                         const int* pMacroBlock, int nSensitivity, RECORD_LIST& listRecord)
{
    listRecord.clear();
    return Run("AvSmartRecordSearch", [&]() -> int {
        const int archiveBits = Rec::SrcCenter | Rec::SrcDevice | Rec::SrcBackup;
        if (nRecordSrc == Rec::SrcLocal)
            return SVC_ERR_NOT_SUPPORTED;
        if (!pMacroBlock || nSensitivity < 1 || nSensitivity > 8 || nBeginTime > nEndTime || nRecordSrc <= 0
            || (nRecordSrc & ~archiveBits) != 0) {
            SVC_LOG(3, QStringLiteral("Invalid smart search [src %1, sensitivity %2]").arg(nRecordSrc).arg(nSensitivity));
            return SVC_ERR_INVALID_PARAMETER;
        }
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        if (const int rc = Media::CheckRight(Media::ActPlayback, lChnId))
            return rc;
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        // Several sources asked at once: the first of them (centre, device,
        // backup) that recorded in the span is searched.
        for (int src : {Rec::SrcCenter, Rec::SrcDevice, Rec::SrcBackup}) {
            if (!(nRecordSrc & src) || Rec::Available(archive, lChnId, src, nBeginTime, nEndTime).empty())
                continue;
            for (const Rec::Piece& p : Rec::SmartMatches(archive, lChnId, src, nBeginTime, nEndTime, pMacroBlock, nSensitivity))
                listRecord.push_back(ToBean(lChnId, src, p));
            break;
        }
        if (archive.nFailed)
            listRecord.clear();
        return archive.nFailed;
    });
}
