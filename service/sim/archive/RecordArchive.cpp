// The archive of the simulated recorders: the record model with the
// store's user changes (locks, recording plans) and the service clock
// applied. It stands below the video engine, which plays and stamps what it
// holds, and below everything that searches it.
#include "RecordArchive.h"
#include "ChannelRights.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include "CommonUtil.h"
#include "ShownTime.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Store.h"
#include "../config/ConfigCodec.h"
#include "../config/RecPlans.h"
#include "../users/Capability.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <climits>
#include <vector>
#include <sqlite3.h>

namespace Svc {
namespace Rec {
namespace {

// Clips pieces to spans (both in time order).
std::vector<Piece> Clip(const std::vector<Piece>& pieces, const std::vector<Span>& spans)
{
    std::vector<Piece> out;
    for (const Piece& p : pieces)
        for (const Span& s : spans) {
            // Both ends of a piece and a span belong to it, so b == e still gives a piece of one
            // second. A piece 100..200 against a span 150..300 leaves 150..200, with the type and
            // group of the piece.
            const long long b = std::max(p.begin, s.begin);
            const long long e = std::min(p.end, s.end);
            if (b <= e)
                out.push_back({b, e, p.type, p.group});
        }
    std::sort(out.begin(), out.end(), [](const Piece& a, const Piece& b) { return a.begin < b.begin; });
    return out;
}

// The locked spans of one channel and source, by begin time. A failed read is noted in
// archive.nFailed and the spans read so far are returned, so an empty list means "no locks" only
// while nFailed is 0.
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
    // Step() also ends the loop when the read fails; a non-zero Finished() tells that from the
    // normal end of the rows.
    if (const int rc = st.Finished())
        archive.nFailed = rc;
    return spans;
}

// Joins overlapping or touching spans.
std::vector<Span> Union(std::vector<Span> spans)
{
    // The loop compares a span with the last one written and no other, which is enough only when
    // the spans come by begin time.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    std::vector<Span> out;
    for (const Span& s : spans) {
        // Ends are inclusive, so 10..19 and 20..30 touch and become 10..30. Taking the larger end
        // keeps 10..50 whole when 20..30 lies inside it.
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
            // The group comes from the run, so a smart piece can still be matched to the run it
            // was cut from. A move across a gap between two runs gives one piece for each of them.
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
        // Runs come in time order, so the first one that begins at or after the change ends the
        // seeded part. A run under way is cut one second before it: 1000..2000 with a change at
        // 1500 becomes 1000..1499.
        if (p.begin >= changes.front().nSince)
            break;
        p.end = std::min(p.end, changes.front().nSince - 1);
        out.push_back(p);
    }
    // Runs of the plans get group numbers of their own, above the seeded ones.
    int index = 0;
    for (size_t i = 0; i < changes.size(); ++i) {
        // A disabled change adds no runs, but its nSince still ends the plan before it, because
        // the end below is taken from the next change whether that is enabled or not.
        if (!changes[i].bEnabled)
            continue;
        const long long from = changes[i].nSince;
        // A change holds until the second before the next one. The last has no successor and stays
        // open; the day's own spans bound it.
        const long long to = i + 1 < changes.size() ? changes[i + 1].nSince - 1 : LLONG_MAX;
        for (const RecPlans::DaySpan& span : RecPlans::PlanSpans(changes[i].plan, nDay)) {
            const long long b = std::max(span.begin, from);
            const long long e = std::min(span.end, to);
            // A day owns 64 group numbers: DayRuns counts up from 1, plans use 32 to 63. On day
            // 20000 the first plan run gets 20000 * 64 + 32 = 1280032. The min keeps a long plan
            // out of the next day's numbers; from the 32nd run on they share 63.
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
        // Relies on pieces in time order: the first one that begins after now ends the loop. The
        // piece being recorded at this moment is cut to end at now.
        if (p.begin > a.now)
            break;
        p.end = std::min(p.end, a.now);
        out.push_back(p);
    }
    // With today = 100 and seven days kept, days 94 to 100 stay whole, while day 93 and older keep
    // just their locked parts, or nothing without locks. Available computes its oldest day to the
    // same limit; the two must change together.
    if (nDay <= a.today - kRetentionDays)
        out = Clip(out, locks);
    return out;
}

} // namespace

long long NowSeconds()
{
    const long long ms = Clock::NowMs();
    // Rounds down for times before the epoch too, where plain division would round towards zero:
    // -1 ms gives -1 and -1001 ms gives -2.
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
    // The clock is read once and today is derived from that reading, so the two agree even when
    // midnight passes during an operation.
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
    // With no row and no error Finished() is 0, which is the "none kept" answer; a failed read
    // comes back negated. In both cases cfg is left as the caller passed it.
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
        // A failed read still gives a usable time, the service clock, and the failure travels in
        // nFailed; callers must look there before they trust the answer.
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
    // The result is not looked at: when no settings are found, cfg goes into the conversion as it
    // was constructed.
    ChannelClock(nChnId, cfg);
    CServiceParam param;
    ReadConfig(SYS_CFG_SERVICE, &param);
    return QDateTime::fromSecsSinceEpoch(CShownTime::StampToShown(cfg, param.nUseDevTime, static_cast<int>(nStamp), nSrc));
}

long long ShownDayEdge(long long nChnId, long long nStamp, int nSrc, bool bEnd)
{
    CDevTimeCfg cfg;
    ChannelClock(nChnId, cfg);
    CServiceParam param;
    ReadConfig(SYS_CFG_SERVICE, &param);
    // The day is picked in shown time, not in stamp time, since the two can fall on different
    // dates. So the stamp is converted first, the edge is found on the calendar, and the edge is
    // converted back.
    const int shown = CShownTime::StampToShown(cfg, param.nUseDevTime, static_cast<int>(nStamp), nSrc);
    const QDate day = QDateTime::fromSecsSinceEpoch(shown).date();
    // The last second is found from the next midnight, not by adding a fixed day length, so days
    // made shorter or longer by a clock change also end correctly.
    const QDateTime edge = bEnd ? QDateTime(day.addDays(1), QTime(0, 0)).addSecs(-1) : QDateTime(day, QTime(0, 0));
    return CShownTime::ShownToStamp(cfg, param.nUseDevTime, static_cast<int>(edge.toSecsSinceEpoch()), nSrc);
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
    // A channel of another kind gets the same answer as an unknown id.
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
    // Both sides must grant the bit: the channel's own rights word and what the session user holds
    // for the channel. A bit missing in either is gone after the AND.
    const unsigned int rights = static_cast<unsigned int>(st.Int64(0)) & SessionChannelRights(nChnId);
    return (rights & CHN_RIGHT_DOWNLOAD) ? 0 : SVC_ERR_NO_DEVICE_PERMISSION;
}

bool RecordsTo(const Archive& archive, long long nChnId, int nSrc)
{
    if (nSrc == SrcDevice) {
        const int rc = CheckVideoChannel(nChnId);
        // "Not found" is a plain no. Other codes mean that the store could not answer, and are
        // noted so that the no is not taken for a fact.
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
    // The copy carries the device's clock while seed and failure state stay those of the caller.
    // Cutting at the service clock instead would lose or invent recordings for a device in another
    // zone.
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
    // An inverted range counts as not recorded; as no changes were loaded for it either, it ends
    // in an empty answer below.
    const bool seeded = nBegin <= nEnd && RecordsTo(a, nChnId, nSrc);
    // RecordsTo noted its failure in the local copy, so it has to be carried over to the caller's
    // archive.
    if (a.nFailed)
        archive.nFailed = a.nFailed;
    // A channel outside the seeded centre list can still have recordings through its plans, so
    // both must be missing to stop here.
    if (!seeded && changes.empty())
        return out;
    const long long oldest = a.today - kRetentionDays + 1;
    long long first = DayOf(nBegin);
    const long long last = std::min(DayOf(nEnd), a.today);
    std::vector<Span> locks;
    // Bounds the day loop for queries that start far back. With oldest = 94 and a query from day
    // 10, a first lock on day 50 starts the loop at 50, and no lock at all starts it at 94.
    // Otherwise locks stays empty, which is fine because Kept does not use it for days inside the
    // window.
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
        // Pieces that overlap the range are returned whole, so the first may begin before nBegin
        // and the last may end after nEnd.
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
    // Available returns its pieces in time order, so the first and last of them bound the days
    // whose passes are worth generating.
    const long long first = DayOf(recorded.front().begin);
    const long long last = DayOf(recorded.back().end);
    for (long long day = first; day <= last; ++day)
        for (const Pass& p : DayPasses(a.seed, nChnId, day))
            if (p.end >= nBegin && p.begin <= nEnd)
                for (const Span& s : MotionSpans(p, pMarked, nSensitivity))
                    motion.push_back(s);
    // Two objects that move in the marked cells at the same time are joined first; otherwise the
    // same seconds would be reported twice.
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
            // A missing flag, or text that is not a JSON object, reads as false, so such a camera
            // has no analytics records.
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
        // Generating a day's passes is repeated work, so they are kept while the recorded pieces
        // stay on the same day.
        if (DayOf(r.begin) != passDay) {
            passDay = DayOf(r.begin);
            passes = DayPasses(archive.seed, nChnId, passDay);
        }
        for (const Pass& p : passes) {
            int type = 0;
            if (structured) {
                // Compares the side of the picture's middle on which the object's centre starts
                // and ends. With w = 0.06, x from 0.1 to 0.3 has centres 0.13 and 0.33 and does
                // not cross; from 0.1 to 0.7 it does.
                const bool crosses = (p.x0 + p.w / 2 < 0.5f) != (p.x1 + p.w / 2 < 0.5f);
                type = p.kind == 1 ? kTypeIntrusion : crosses ? kTypeCrossLine
                                                              : kTypeHumanBody;
            } else if (p.kind == 0) {
                // Reached only without the structured flag, which wins when both are set. A
                // vehicle before a face camera keeps type 0 and is dropped below.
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
