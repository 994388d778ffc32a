// The search of stored face records: the pass-through records (every face a
// channel captured) and the face alarms (the comparisons a channel alarmed
// on), a count of all matches and one page, newest first.
//
// Items (key, relation, value); an item the search does not know is
// refused, never ignored, so a page never shows more than was asked for:
//   5, 3 / 4    capture time from / to (seconds since 1970)
//   5, 7        closes the condition (newest first), value empty
//   55, 3 / 4   the same as the user reads it, each record on its camera's
//               device's clock (configuration 201)
//   6, 0        monitoring type: "1" match alarms, "2" not-match alarms
//               (alarm records only), "0" (pass-through records only)
//   17, 0       gender of the member: "0" unidentified, "1", "2"
//   19, 3       similarity at least the value, in percent
//   27, 0       mask: "0" unknown, "1" none, "2" worn
//   28, 3 / 4   temperature from / to, degrees Celsius
//   34, 5       the member's name contains the value
//   39, 5       the member's ID number contains the value
// Every value is bound; texts are matched with instr(), so no character of
// theirs acts as a wildcard. The indexes lead with what every search names
// (alarm and kind, or the channel, then the time) and carry the filtered
// columns, so a first page is read from the index alone. Totals come from
// the counts kept per day and hour as records are stored
// (face_record_counts): a search by channel, time, kind, mask and (for
// match alarms) similarity adds up the days and hours inside its range and
// counts records only in the parts of an hour at its two ends.
#include "Faces.h"

#include "SvcQueryKeys.h"
#include "Beans.h"
#include "ServiceManager.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../config/ShownRange.h"
#include "../core/PageMarks.h"
#include "../core/SpanCounts.h"
#include "../core/Store.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace Svc {
namespace Faces {
namespace {

const int kKeyTime = QueryKey::kTime;
const int kKeyMonitorType = QueryKey::kMonitorType;
const int kKeyGender = QueryKey::kGender;
const int kKeySimilarity = QueryKey::kSimilarity;
const int kKeyMask = QueryKey::kMask;
const int kKeyTemperature = QueryKey::kTemperature;
const int kKeyName = QueryKey::kMemberName;
const int kKeyIdNo = QueryKey::kIdNo;
const int kRelEqual = QueryOp::kEqual;
const int kRelFrom = QueryOp::kAtLeast;
const int kRelTo = QueryOp::kAtMost;
const int kRelText = QueryOp::kContains;
const int kRelOrder = QueryOp::kNewestFirst;
const int kMaxPage = 1000;
const int kMaxChannels = 4096;
// A time range open at one end reaches this far.
const long long kOpenFrom = -(1LL << 40);
const long long kOpenTo = 1LL << 40;
// Pages that start within this many matches are merged from the channels'
// heads; deeper ones come from the ordered list of every match.
const int kMergedDepth = 1000;

struct Arg
{
    bool bText = false;
    long long n = 0;
    std::string s;
};

struct RecordQuery
{
    std::string strWhere;
    std::vector<Arg> args;
    bool bMember = false; // the items read the member's fields
    std::vector<long long> channels;
    long long nFrom = kOpenFrom; // what the time items leave
    long long nTo = kOpenTo;
    // Every item is one of the columns the kept counts carry.
    bool bCounted = true;

    void Add(const std::string& strSql, long long n)
    {
        args.push_back({false, n, {}});
        strWhere += " AND " + strSql + "?" + std::to_string(args.size());
    }
    void AddText(const std::string& strSql, const std::string& s, const char* szTail)
    {
        args.push_back({true, 0, s});
        strWhere += " AND " + strSql + "?" + std::to_string(args.size()) + szTail;
    }
    // The items' values, then the channels of InChannels (or the one
    // channel of OneChannel).
    void BindAll(Stmt& st, long long lOneChannel = 0) const
    {
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i].bText)
                st.Bind(static_cast<int>(i) + 1, args[i].s);
            else
                st.Bind(static_cast<int>(i) + 1, args[i].n);
        }
        const int first = static_cast<int>(args.size()) + 1;
        if (lOneChannel != 0) {
            st.Bind(first, lOneChannel);
            return;
        }
        for (size_t i = 0; i < channels.size(); ++i)
            st.Bind(first + static_cast<int>(i), channels[i]);
    }
    std::string InChannels() const
    {
        std::string list;
        for (size_t i = 0; i < channels.size(); ++i)
            list += (i ? ",?" : "?") + std::to_string(args.size() + 1 + i);
        return " AND r.chn_id IN (" + list + ")";
    }
    std::string OneChannel() const
    {
        return " AND r.chn_id=?" + std::to_string(args.size() + 1);
    }
    std::string From() const
    {
        return bMember ? " FROM face_records r LEFT JOIN faces f ON f.id=r.face_id WHERE 1" : " FROM face_records r WHERE 1";
    }
};

bool ReadNumber(const std::string& strValue, long long& n)
{
    bool ok = false;
    n = QString::fromStdString(strValue).trimmed().toLongLong(&ok);
    return ok;
}

// Hundredths of a degree, as the records keep them.
bool ReadTemperature(const std::string& strValue, long long& n)
{
    bool ok = false;
    const double t = QString::fromStdString(strValue).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(t) || std::fabs(t) > 1000.0)
        return false;
    n = std::llround(t * 100.0);
    return true;
}

// The items into q; without bTimes the time items only bound the range
// (nFrom, nTo) and stay out of the WHERE clause.
int BuildQuery(sqlite3* db, const CAlarmQueryCond& oCond, int nKind, RecordQuery& q, bool bTimes = true)
{
    if (oCond.listChnId.size() > static_cast<size_t>(kMaxChannels))
        return SVC_ERR_INVALID_PARAMETER;
    ShownEnds shown;
    q.channels.assign(oCond.listChnId.begin(), oCond.listChnId.end());
    if (nKind == FACE_RECORD_ALARM)
        q.strWhere += " AND r.alarm=1";
    // The counts carry the similarity of match alarms only.
    bool similarity = false;
    bool matchOnly = false;
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        long long n = 0;
        const int rel = item.nOperator;
        switch (item.nFieldId) {
        case kKeyTime:
            if (rel == kRelOrder)
                break;
            if ((rel != kRelFrom && rel != kRelTo) || !ReadNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            if (rel == kRelFrom)
                q.nFrom = std::max(q.nFrom, n);
            else
                q.nTo = std::min(q.nTo, n);
            if (bTimes)
                q.Add(rel == kRelFrom ? "r.time>=" : "r.time<=", n);
            break;
        case QueryKey::kShownTime:
            if (!ReadNumber(item.strValue, n) || !shown.Take(rel, n))
                return SVC_ERR_INVALID_PARAMETER;
            break;
        case kKeyMonitorType:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            if (nKind == FACE_RECORD_PASS) {
                if (n != 0)
                    return SVC_ERR_INVALID_PARAMETER;
                break;
            }
            if (n != 1 && n != 2)
                return SVC_ERR_INVALID_PARAMETER;
            matchOnly = matchOnly || n == 1;
            q.Add("r.kind=", n == 1 ? 0 : 1);
            break;
        case kKeyGender:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n) || n < 0 || n > 2)
                return SVC_ERR_INVALID_PARAMETER;
            q.bMember = true;
            q.Add("COALESCE(f.gender, 0)=", n);
            break;
        case kKeySimilarity:
            if (rel != kRelFrom || !ReadNumber(item.strValue, n) || n < 0 || n > 100)
                return SVC_ERR_INVALID_PARAMETER;
            similarity = true;
            q.Add("r.similarity>=", n);
            break;
        case kKeyMask:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n) || n < 0 || n > 2)
                return SVC_ERR_INVALID_PARAMETER;
            if (n == 0)
                q.strWhere += " AND r.mask NOT IN (1, 2)";
            else
                q.Add("r.mask=", n);
            break;
        case kKeyTemperature:
            if ((rel != kRelFrom && rel != kRelTo) || !ReadTemperature(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            q.bCounted = false;
            q.Add(rel == kRelFrom ? "r.temperature>=" : "r.temperature<=", n);
            break;
        case kKeyName:
        case kKeyIdNo:
            if (rel != kRelText)
                return SVC_ERR_INVALID_PARAMETER;
            if (item.strValue.empty())
                break;
            q.bMember = true;
            q.AddText(item.nFieldId == kKeyName ? "instr(COALESCE(f.name, ''), " : "instr(COALESCE(f.id_no, ''), ", item.strValue,
                      ")>0");
            break;
        default:
            return SVC_ERR_INVALID_PARAMETER;
        }
    }
    if (shown.Any()) {
        ShownRange range;
        if (const int rc = shown.Read(db, range))
            return rc;
        q.nFrom = std::max(q.nFrom, range.nLow);
        q.nTo = std::min(q.nTo, range.nHigh);
        if (bTimes) {
            q.Add("r.time>=", range.nLow);
            q.Add("r.time<=", range.nHigh);
        }
        // Devices' clocks that read the range differently are no whole spans.
        if (range.NeedsClause())
            q.bCounted = false;
        if (range.NeedsClause() && bTimes)
            q.strWhere += " AND " + range.Clause("r.chn_id", "r.time", [&q](long long n) {
                q.args.push_back({false, n, {}});
                return "?" + std::to_string(q.args.size());
            });
    }
    // Member fields only belong to a record that names a member.
    if (q.bMember) {
        q.strWhere += " AND r.face_id>0";
        q.bCounted = false;
    }
    if (similarity && !(nKind == FACE_RECORD_ALARM && matchOnly))
        q.bCounted = false;
    return 0;
}

// The matches of f (a query without its time items) in [from, to], from
// the kept counts where whole spans allow.
int CountBySpans(sqlite3* db, const RecordQuery& f, long long from, long long to, long long& nTotal)
{
    const int first = static_cast<int>(f.args.size() + f.channels.size()) + 1;
    const std::string from1 = "?" + std::to_string(first);
    const std::string to1 = "?" + std::to_string(first + 1);
    SpanCounts::Reader reader;
    reader.fnRecords = [&](long long nFrom, long long nTo, long long& n) {
        Stmt st(db, ("SELECT COUNT(*)" + f.From() + f.strWhere + f.InChannels() + " AND r.time>=" + from1 + " AND r.time<=" + to1)
                        .c_str());
        f.BindAll(st);
        st.Bind(first, nFrom).Bind(first + 1, nTo);
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        n = st.Int64(0);
        return 0;
    };
    reader.fnKept = [&](long long nSpan, long long nFrom, long long nTo, long long& n) {
        Stmt st(db, ("SELECT COALESCE(SUM(r.n), 0) FROM face_record_counts r WHERE r.span=?" + std::to_string(first + 2)
                     + f.strWhere + f.InChannels() + " AND r.time>=" + from1 + " AND r.time<=" + to1)
                        .c_str());
        f.BindAll(st);
        st.Bind(first, nFrom).Bind(first + 1, nTo).Bind(first + 2, nSpan);
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        n = st.Int64(0);
        return 0;
    };
    return SpanCounts::Count(reader, from, to, nTotal);
}

// Every match of the search: from the kept counts where its items allow,
// else from the records.
int CountMatches(sqlite3* db, const CAlarmQueryCond& oCond, int nKind, const RecordQuery& q, long long& nTotal)
{
    nTotal = 0;
    if (q.bCounted) {
        RecordQuery f;
        if (const int rc = BuildQuery(db, oCond, nKind, f, false))
            return rc;
        return CountBySpans(db, f, f.nFrom, f.nTo, nTotal);
    }
    Stmt count(db, ("SELECT COUNT(*)" + q.From() + q.strWhere + q.InChannels()).c_str());
    q.BindAll(count);
    if (!count.Step())
        return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nTotal = count.Int64(0);
    return 0;
}

std::string Key(const RecordQuery& q, int nKind)
{
    // A new session (a new store after a reset among them) starts afresh.
    std::string key = std::to_string(Service::Instance().SessionGeneration()) + '/' + std::to_string(nKind) + q.strWhere;
    for (const Arg& a : q.args)
        key += '\x1f' + (a.bText ? "s" + a.s : std::to_string(a.n));
    for (long long c : q.channels)
        key += "\x1e" + std::to_string(c);
    return key;
}

// The ordered ids of the last search turned past its first page. Records
// are only ever appended (with larger ids), so the list holds while the
// largest id stays; a search over the members' fields is not kept, as an
// edit of a member changes it.
struct OrderedIds
{
    std::mutex mutex;
    std::string strKey;
    long long lMaxId = -1;
    std::vector<long long> ids;
};

OrderedIds& Ordered()
{
    static OrderedIds o;
    return o;
}

const size_t kMaxKeptIds = 2000000;

PageMarks& MemberMarks()
{
    static PageMarks marks;
    return marks;
}

int PageIds(sqlite3* db, const CAlarmQueryCond& oCond, const RecordQuery& q, int nKind, int nStart, int nCount, long long& nTotal,
            std::vector<long long>& ids)
{
    const std::string order = " ORDER BY r.time DESC, r.id DESC";
    auto slice = [&](const std::vector<long long>& all) {
        nTotal = static_cast<long long>(all.size());
        for (size_t i = static_cast<size_t>(nStart); i < all.size() && i < static_cast<size_t>(nStart) + static_cast<size_t>(nCount); ++i)
            ids.push_back(all[i]);
    };
    if (q.bMember) {
        // Member filters join every record's member, so nothing is kept of
        // them; a page that follows the one read last (an export's next)
        // seeks below that page's last record and takes the total counted
        // then, instead of counting and walking an offset for every page.
        const std::string search = Key(q, nKind) + '/' + std::to_string(nCount);
        PageMark mark;
        const bool follows = MemberMarks().Find(search, nStart, mark);
        if (follows)
            nTotal = mark.nTotal;
        else if (const int rc = CountMatches(db, oCond, nKind, q, nTotal))
            return rc;
        const int next = static_cast<int>(q.args.size() + q.channels.size()) + 1;
        std::string sql = "SELECT r.id, r.time" + q.From() + q.strWhere + q.InChannels();
        if (follows)
            sql += " AND r.time<=?" + std::to_string(next) + " AND (r.time<?" + std::to_string(next) + " OR r.id<?"
                   + std::to_string(next + 1) + ")";
        sql += order + " LIMIT " + std::to_string(nCount) + (follows ? std::string() : " OFFSET " + std::to_string(nStart));
        Stmt page(db, sql.c_str());
        q.BindAll(page);
        if (follows)
            page.Bind(next, mark.nKey1).Bind(next + 1, mark.nKey2);
        PageMark last;
        last.nTotal = nTotal;
        while (page.Step()) {
            ids.push_back(page.Int64(0));
            last.nKey1 = page.Int64(1);
            last.nKey2 = ids.back();
        }
        if (const int rc = page.Finished())
            return rc;
        last.nNext = ids.size() == static_cast<size_t>(nCount) ? static_cast<long long>(nStart) + nCount : -1;
        MemberMarks().Keep(search, nStart, last);
        return 0;
    }
    if (nStart >= kMergedDepth) {
        // Deeper pages (an export turns them all) come from one ordered list
        // instead of an offset walked again for every page.
        Stmt max(db, "SELECT COALESCE(MAX(id), 0) FROM face_records");
        if (!max.Step())
            return max.Absent(SVC_ERR_DB_OPERATION_FAILED);
        const long long maxId = max.Int64(0);
        const std::string key = Key(q, nKind);
        OrderedIds& kept = Ordered();
        long long keptUpTo = -1;
        {
            std::lock_guard<std::mutex> lock(kept.mutex);
            if (kept.strKey == key && kept.lMaxId <= maxId)
                keptUpTo = kept.lMaxId;
        }
        if (keptUpTo >= 0 && keptUpTo < maxId) {
            // Records stored since (live faces arrive while an export runs)
            // change the list only when the search matches them.
            const int next = static_cast<int>(q.args.size() + q.channels.size()) + 1;
            Stmt added(db, ("SELECT COUNT(*)" + q.From() + q.strWhere + q.InChannels() + " AND r.id>?" + std::to_string(next)
                            + " AND r.id<=?" + std::to_string(next + 1))
                               .c_str());
            q.BindAll(added);
            added.Bind(next, keptUpTo).Bind(next + 1, maxId);
            if (!added.Step())
                return added.Absent(SVC_ERR_DB_OPERATION_FAILED);
            if (added.Int64(0) != 0) {
                keptUpTo = -1;
            } else {
                std::lock_guard<std::mutex> lock(kept.mutex);
                if (kept.strKey == key)
                    kept.lMaxId = maxId;
                else
                    keptUpTo = -1;
            }
        }
        if (keptUpTo >= 0) {
            std::lock_guard<std::mutex> lock(kept.mutex);
            if (kept.strKey == key) {
                slice(kept.ids);
                return 0;
            }
        }
        std::vector<long long> all;
        Stmt st(db, ("SELECT r.id" + q.From() + q.strWhere + q.InChannels() + order).c_str());
        q.BindAll(st);
        while (st.Step())
            all.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        slice(all);
        if (all.size() <= kMaxKeptIds) {
            std::lock_guard<std::mutex> lock(kept.mutex);
            kept.strKey = key;
            kept.lMaxId = maxId;
            kept.ids.swap(all);
        }
        return 0;
    }
    if (const int rc = CountMatches(db, oCond, nKind, q, nTotal))
        return rc;
    if (q.channels.size() < 2) {
        Stmt page(db, ("SELECT r.id" + q.From() + q.strWhere + q.InChannels() + order + " LIMIT " + std::to_string(nCount)
                       + " OFFSET " + std::to_string(nStart))
                          .c_str());
        q.BindAll(page);
        while (page.Step())
            ids.push_back(page.Int64(0));
        return page.Finished();
    }
    // Each channel's newest records come in time order from its index; the
    // page is the merge of their heads, not a sort of every match.
    const long long need = static_cast<long long>(nStart) + nCount;
    std::vector<std::pair<long long, long long>> heads; // time, id
    Stmt one(db, ("SELECT r.time, r.id" + q.From() + q.strWhere + q.OneChannel() + order + " LIMIT " + std::to_string(need)).c_str());
    for (long long chn : q.channels) {
        one.Reset();
        q.BindAll(one, chn);
        while (one.Step())
            heads.emplace_back(one.Int64(0), one.Int64(1));
        if (const int rc = one.Finished())
            return rc;
    }
    std::sort(heads.begin(), heads.end(), [](const std::pair<long long, long long>& a, const std::pair<long long, long long>& b) {
        return a > b;
    });
    for (size_t i = static_cast<size_t>(nStart); i < heads.size() && i < static_cast<size_t>(need); ++i)
        ids.push_back(heads[i].second);
    return 0;
}

} // namespace
} // namespace Faces
} // namespace Svc

using namespace Svc;

int CServiceManager::FaceAlarmGetElement(const CAlarmQueryCond& oCond, const tagFaceRecordType& eType, unsigned int& nTotal,
                                         std::list<CFaceRecordLogInfo>& listRecord)
{
    return FaceAlarmGetElement(oCond, eType, nTotal, listRecord, true);
}

int CServiceManager::FaceAlarmGetElement(const CAlarmQueryCond& oCond, const tagFaceRecordType& eType, unsigned int& nTotal,
                                         std::list<CFaceRecordLogInfo>& listRecord, bool bPictures)
{
    return Run("FaceAlarmGetElement", [&]() -> int {
        const int kind = RawEnum(eType);
        if (kind != FACE_RECORD_PASS && kind != FACE_RECORD_ALARM)
            return SVC_ERR_INVALID_PARAMETER;
        // Alarm records are the alarm records tab's, passes the pass-through tab's.
        if (const int rc = CheckNeed(Perm(kind == FACE_RECORD_ALARM ? USER_PERM_FACE_FIRST + 3 : USER_PERM_FACE_FIRST + 4),
                                     "face records"))
            return rc;
        if (oCond.nPageSize <= 0 || oCond.nPageSize > Faces::kMaxPage || oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Faces::RecordQuery q;
        if (const int rc = Faces::BuildQuery(db, oCond, kind, q))
            return rc;
        long long total = 0;
        std::vector<long long> ids;
        if (const int rc = Faces::PageIds(db, oCond, q, kind, oCond.nStartIndex, oCond.nPageSize, total, ids))
            return rc;
        std::list<CFaceRecordLogInfo> out;
        for (long long id : ids) {
            CFaceRecordLogInfo rec;
            if (const int rc = Faces::LoadRecord(id, rec, bPictures))
                return rc == SVC_ERR_OBJECT_NOT_FOUND ? SVC_ERR_DB_OPERATION_FAILED : rc;
            // Lists carry the face; the scene comes with FaceGetBigPicSingle.
            rec.oScenePic.baData = QByteArray();
            out.push_back(rec);
        }
        nTotal = static_cast<unsigned int>(total);
        listRecord.swap(out);
        return 0;
    });
}

int CServiceManager::FaceGetRecordPictures(std::list<CFaceRecordLogInfo>& listRecord)
{
    return Run("FaceGetRecordPictures", [&]() -> int {
        for (CFaceRecordLogInfo& rec : listRecord) {
            CFaceRecordLogInfo stored;
            if (const int rc = Faces::LoadRecord(rec.lRecordId, stored))
                return rc;
            rec.oFacePic.baData = stored.oFacePic.baData;
            rec.oFaceInfo.oPic.baData = stored.oFaceInfo.oPic.baData;
        }
        return 0;
    });
}

SVC_MIGRATION("face", 4,
              "CREATE INDEX face_records_alarm_search ON face_records(alarm, kind, chn_id, time, similarity, mask, temperature);"
              "CREATE INDEX face_records_pass_search ON face_records(chn_id, time, mask, temperature);"
              "DROP INDEX face_records_chn_time;"
              "DROP INDEX face_records_alarm_time;");

// Records counted by day and by hour (the time of a count is the start of
// its span) with the columns a search filters on, as they come and go; the
// similarity only of match alarms (-1 for the rest), so that the other
// records need few counts.
#define FACE_COUNT_SPAN(span, rec)                                                                                             \
    "VALUES(" #span ", " rec ".time - ((" rec ".time % " #span ") + " #span ") % " #span ", " rec ".alarm, " rec ".kind, " rec \
    ".chn_id, " rec ".mask, CASE WHEN " rec ".alarm=1 AND " rec ".kind=0 THEN " rec ".similarity ELSE -1 END, 1)"
// clang-format off
#define FACE_COUNT_ADD(span) \
    " INSERT INTO face_record_counts(span, time, alarm, kind, chn_id, mask, similarity, n) " FACE_COUNT_SPAN(span, "NEW") \
    " ON CONFLICT(span, time, alarm, kind, chn_id, mask, similarity) DO UPDATE SET n=n + 1;"
#define FACE_COUNT_REMOVE(span) \
    " UPDATE face_record_counts SET n=n - 1 WHERE span=" #span " AND time=OLD.time - ((OLD.time % " #span ") + " #span ") % " #span \
    " AND alarm=OLD.alarm AND kind=OLD.kind AND chn_id=OLD.chn_id AND mask=OLD.mask" \
    " AND similarity=CASE WHEN OLD.alarm=1 AND OLD.kind=0 THEN OLD.similarity ELSE -1 END;"
SVC_MIGRATION("facecounts", 1,
              "CREATE TABLE face_record_counts(span INTEGER NOT NULL, time INTEGER NOT NULL, alarm INTEGER NOT NULL,"
              " kind INTEGER NOT NULL, chn_id INTEGER NOT NULL, mask INTEGER NOT NULL, similarity INTEGER NOT NULL,"
              " n INTEGER NOT NULL, PRIMARY KEY(span, time, alarm, kind, chn_id, mask, similarity)) WITHOUT ROWID;"
              "INSERT INTO face_record_counts(span, time, alarm, kind, chn_id, mask, similarity, n)"
              " SELECT s.span, r.time - ((r.time % s.span) + s.span) % s.span, r.alarm, r.kind, r.chn_id, r.mask,"
              " CASE WHEN r.alarm=1 AND r.kind=0 THEN r.similarity ELSE -1 END, COUNT(*)"
              " FROM face_records r, (SELECT 3600 AS span UNION ALL SELECT 86400) s GROUP BY 1, 2, 3, 4, 5, 6, 7;"
              "CREATE TRIGGER face_records_counted AFTER INSERT ON face_records BEGIN" FACE_COUNT_ADD(3600) FACE_COUNT_ADD(86400)
              " END;"
              "CREATE TRIGGER face_records_uncounted AFTER DELETE ON face_records BEGIN" FACE_COUNT_REMOVE(3600)
                  FACE_COUNT_REMOVE(86400) " END;"
              "CREATE TRIGGER face_records_recounted AFTER UPDATE OF time, alarm, kind, chn_id, mask, similarity ON face_records"
              " BEGIN" FACE_COUNT_REMOVE(3600) FACE_COUNT_REMOVE(86400) FACE_COUNT_ADD(3600) FACE_COUNT_ADD(86400) " END;");
// clang-format on
