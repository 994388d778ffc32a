// The search of a terminal's stored passes: a count and one page, newest
// first, by the items of a query condition. Every item becomes a bound
// comparison; an item the search does not know is refused, never ignored,
// so a page can never show more than the operator asked for.
//
// Items (key, relation, value):
//   5, 3 / 4    pass time from / to (seconds since 1970)
//   5, 7        closes the condition (newest first), value empty
//   27, 0       mask state (0 unknown, 1 none, 2 worn)
//   31, 0       authentication: 1 matched a person, 2 a stranger
//   34, 0       the person's name contains the value
//   16, 0       the IC card number is the value
//   28, 3 / 4   temperature from / to, degrees Celsius
// The index on (device, time, mask, matched, temperature) answers a page and
// a count with the mask, result and temperature filters by itself. Totals
// by time, mask and result add up the counts kept per day and hour as
// passes are stored (access_pass_counts), and read passes only in the parts
// of an hour at the two ends of the range.
#include "FaceAccess.h"

#include "SvcQueryKeys.h"
#include "Beans.h"
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/PageMarks.h"
#include "../core/SpanCounts.h"
#include "../core/Store.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace Svc {
namespace FaceAccess {
namespace {

const int kKeyTime = QueryKey::kTime;
const int kKeyCard = QueryKey::kCard;
const int kKeyMask = QueryKey::kMask;
const int kKeyTemperature = QueryKey::kTemperature;
const int kKeyResult = QueryKey::kResult;
const int kKeyName = QueryKey::kMemberName;
const int kRelEqual = QueryOp::kEqual;
const int kRelFrom = QueryOp::kAtLeast;
const int kRelTo = QueryOp::kAtMost;
const int kRelOrder = QueryOp::kNewestFirst;
const unsigned int kMaxPage = 1000;
// A time range open at one end reaches this far.
const long long kOpenFrom = -(1LL << 40);
const long long kOpenTo = 1LL << 40;

struct Arg
{
    bool bText = false;
    long long n = 0;
    std::string s;
};

struct PassQuery
{
    std::string strWhere;
    std::vector<Arg> args;
    long long nFrom = kOpenFrom; // what the time items leave
    long long nTo = kOpenTo;
    // Every item is one of the columns the kept counts carry.
    bool bCounted = true;

    void Add(const char* szSql, long long n)
    {
        args.push_back({false, n, {}});
        strWhere += std::string(" AND ") + szSql + "?" + std::to_string(args.size() + 1);
    }
    void AddText(const char* szSql, const std::string& s, const char* szTail = "")
    {
        args.push_back({true, 0, s});
        strWhere += std::string(" AND ") + szSql + "?" + std::to_string(args.size() + 1) + szTail;
    }
    // Device first (?1), then the items in order.
    void BindAll(Stmt& st, long long lDevId) const
    {
        st.Bind(1, lDevId);
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i].bText)
                st.Bind(static_cast<int>(i) + 2, args[i].s);
            else
                st.Bind(static_cast<int>(i) + 2, args[i].n);
        }
    }
};

bool ReadNumber(const std::string& strValue, long long& n)
{
    bool ok = false;
    n = QString::fromStdString(strValue).toLongLong(&ok);
    return ok;
}

// Hundredths of a degree, as the passes keep them.
bool ReadTemperature(const std::string& strValue, long long& n)
{
    bool ok = false;
    const double t = QString::fromStdString(strValue).toDouble(&ok);
    if (!ok || !std::isfinite(t) || std::fabs(t) > 1000.0)
        return false;
    n = std::llround(t * 100.0);
    return true;
}

// The items into q; without bTimes the time items only bound the range
// (nFrom, nTo) and stay out of the WHERE clause.
int BuildQuery(const CAlarmQueryCond& oCond, PassQuery& q, bool bTimes = true)
{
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
                q.Add(rel == kRelFrom ? "time>=" : "time<=", n);
            break;
        case kKeyMask:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n) || n < 0 || n > 2)
                return SVC_ERR_INVALID_PARAMETER;
            q.Add("mask=", n);
            break;
        case kKeyResult:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n) || (n != 1 && n != 2))
                return SVC_ERR_INVALID_PARAMETER;
            q.Add("matched=", n == 1 ? 1 : 0);
            break;
        case kKeyName:
            if (rel != kRelEqual)
                return SVC_ERR_INVALID_PARAMETER;
            if (!item.strValue.empty()) {
                q.bCounted = false;
                q.AddText("instr(name, ", item.strValue, ")>0");
            }
            break;
        case kKeyCard:
            if (rel != kRelEqual)
                return SVC_ERR_INVALID_PARAMETER;
            if (!item.strValue.empty()) {
                q.bCounted = false;
                q.AddText("ic_card=", item.strValue);
            }
            break;
        case kKeyTemperature:
            if ((rel != kRelFrom && rel != kRelTo) || !ReadTemperature(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            q.bCounted = false;
            q.Add(rel == kRelFrom ? "temperature>=" : "temperature<=", n);
            break;
        default:
            return SVC_ERR_INVALID_PARAMETER;
        }
    }
    return 0;
}

// The passes of the device matching f (a query without its time items) in
// [from, to], from the kept counts where whole spans allow.
int CountBySpans(sqlite3* db, long long lDevId, const PassQuery& f, long long from, long long to, long long& nTotal)
{
    const int first = static_cast<int>(f.args.size()) + 2;
    const std::string range = " AND time>=?" + std::to_string(first) + " AND time<=?" + std::to_string(first + 1);
    SpanCounts::Reader reader;
    reader.fnRecords = [&](long long nFrom, long long nTo, long long& n) {
        Stmt st(db, ("SELECT COUNT(*) FROM access_passes WHERE device_id=?1" + f.strWhere + range).c_str());
        f.BindAll(st, lDevId);
        st.Bind(first, nFrom).Bind(first + 1, nTo);
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        n = st.Int64(0);
        return 0;
    };
    reader.fnKept = [&](long long nSpan, long long nFrom, long long nTo, long long& n) {
        Stmt st(db, ("SELECT COALESCE(SUM(n), 0) FROM access_pass_counts WHERE device_id=?1" + f.strWhere + range + " AND span=?"
                     + std::to_string(first + 2))
                        .c_str());
        f.BindAll(st, lDevId);
        st.Bind(first, nFrom).Bind(first + 1, nTo).Bind(first + 2, nSpan);
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        n = st.Int64(0);
        return 0;
    };
    return SpanCounts::Count(reader, from, to, nTotal);
}

// The passes are a terminal's: 0, or 8 for any other device.
int CheckTerminal(sqlite3* db, long long lDevId)
{
    Stmt st(db, "SELECT 1 FROM access_terminals WHERE device_id=?1");
    st.Bind(1, lDevId);
    return st.Step() ? 0 : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
}

PageMarks& PassMarks()
{
    static PageMarks marks;
    return marks;
}

// A search as its pages' marks know it: the device, the items and their values.
std::string SearchText(long long lDevId, const PassQuery& q)
{
    std::string text = std::to_string(lDevId) + q.strWhere;
    for (const Arg& a : q.args)
        text += '\x1f' + (a.bText ? "s" + a.s : std::to_string(a.n));
    return text;
}

} // namespace
} // namespace FaceAccess
} // namespace Svc

using namespace Svc;
using namespace Svc::FaceAccess;

int CServiceManager::QueryAccessRcdInfo(const long long& lDevId, const CAlarmQueryCond& oCond, unsigned int& nTotal)
{
    return Run("QueryAccessRcdInfo", [&]() -> int {
        PassQuery q;
        if (const int rc = BuildQuery(oCond, q))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = CheckTerminal(db, lDevId))
            return rc;
        long long total = 0;
        if (q.bCounted) {
            PassQuery f;
            if (const int rc = BuildQuery(oCond, f, false))
                return rc;
            if (const int rc = CountBySpans(db, lDevId, f, f.nFrom, f.nTo, total))
                return rc;
        } else {
            Stmt st(db, ("SELECT COUNT(*) FROM access_passes WHERE device_id=?1" + q.strWhere).c_str());
            q.BindAll(st, lDevId);
            if (!st.Step())
                return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
            total = st.Int64(0);
        }
        nTotal = static_cast<unsigned int>(total);
        return 0;
    });
}

int CServiceManager::GetAccessRcdInfoList(const long long& lDevId, const CAlarmQueryCond& oCond, QList<CFaceRecordLogInfo>& listRecord)
{
    return GetAccessRcdInfoList(lDevId, oCond, listRecord, true);
}

int CServiceManager::GetAccessRcdPictures(long long lDevId, QList<CFaceRecordLogInfo>& listRecord)
{
    return Run("GetAccessRcdPictures", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = CheckTerminal(db, lDevId))
            return rc;
        Stmt st(db, (std::string("SELECT ") + kPassColumns + " FROM access_passes WHERE id=?1 AND device_id=?2").c_str());
        for (CFaceRecordLogInfo& rec : listRecord) {
            st.Reset();
            st.Bind(1, rec.lRecordId).Bind(2, lDevId);
            if (!st.Step())
                return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            CFaceRecordLogInfo stored;
            if (const int rc = FillPass(db, st, stored, false))
                return rc;
            rec.oFacePic.baData = stored.oFacePic.baData;
            rec.oFaceInfo.oPic.baData = stored.oFaceInfo.oPic.baData;
        }
        return 0;
    });
}

int CServiceManager::GetAccessRcdInfoList(const long long& lDevId, const CAlarmQueryCond& oCond, QList<CFaceRecordLogInfo>& listRecord,
                                          bool bPictures)
{
    return Run("GetAccessRcdInfoList", [&]() -> int {
        if (oCond.nPageSize <= 0 || oCond.nPageSize > int(kMaxPage))
            return SVC_ERR_INVALID_PARAMETER;
        // The time range is bound last: a following page narrows it.
        PassQuery q;
        if (const int rc = BuildQuery(oCond, q, false))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = CheckTerminal(db, lDevId))
            return rc;
        // A page that follows the last one read (an export's next) starts
        // after that page's last pass: one upper bound of the time, so that
        // the index seeks to it.
        const std::string search = SearchText(lDevId, q) + '/' + std::to_string(q.nFrom) + '/' + std::to_string(q.nTo);
        PageMark mark;
        const bool follows = PassMarks().Find(search, oCond.nStartIndex, mark);
        const int k = static_cast<int>(q.args.size()) + 2;
        const std::string range = " AND time>=?" + std::to_string(k) + " AND time<=?" + std::to_string(k + 1)
                                  + (follows ? " AND (time<?" + std::to_string(k + 1) + " OR id<?" + std::to_string(k + 2) + ")"
                                             : std::string());
        const std::string sql = std::string("SELECT ") + kPassColumns + " FROM access_passes WHERE device_id=?1" + q.strWhere + range
                                + " ORDER BY time DESC, id DESC LIMIT " + std::to_string(oCond.nPageSize) + " OFFSET "
                                + std::to_string(follows ? 0 : oCond.nStartIndex);
        Stmt st(db, sql.c_str());
        q.BindAll(st, lDevId);
        st.Bind(k, q.nFrom).Bind(k + 1, follows ? std::min(q.nTo, mark.nKey1) : q.nTo);
        if (follows)
            st.Bind(k + 2, mark.nKey2);
        QList<CFaceRecordLogInfo> out;
        PageMark next;
        while (st.Step()) {
            CFaceRecordLogInfo rec;
            next.nKey1 = st.Int64(2);
            next.nKey2 = st.Int64(0);
            if (const int rc = FillPass(db, st, rec, false, bPictures))
                return rc;
            // Searched records step through their details.
            rec.nRecordType = 8;
            out << rec;
        }
        if (const int rc = st.Finished())
            return rc;
        next.nNext = out.size() == static_cast<int>(oCond.nPageSize) ? oCond.nStartIndex + out.size() : -1;
        PassMarks().Keep(search, oCond.nStartIndex, next);
        listRecord = out;
        return 0;
    });
}

SVC_MIGRATION("faceaccesspass", 1,
              "CREATE INDEX access_passes_device_time ON access_passes(device_id, time, mask, matched, temperature);");

// Passes counted by day and by hour (the time of a count is the start of
// its span) with the device, mask and result, as they come and go.
#define PASS_COUNT_ADD(span)                                                                                    \
    " INSERT INTO access_pass_counts(span, device_id, time, mask, matched, n) VALUES(" #span ", NEW.device_id," \
    " NEW.time - ((NEW.time % " #span ") + " #span ") % " #span ", NEW.mask, NEW.matched, 1)"                   \
    " ON CONFLICT(span, device_id, time, mask, matched) DO UPDATE SET n=n + 1;"
// clang-format off
#define PASS_COUNT_REMOVE(span) \
    " UPDATE access_pass_counts SET n=n - 1 WHERE span=" #span " AND device_id=OLD.device_id" \
    " AND time=OLD.time - ((OLD.time % " #span ") + " #span ") % " #span " AND mask=OLD.mask AND matched=OLD.matched;"
SVC_MIGRATION("passcounts", 1,
              "CREATE TABLE access_pass_counts(span INTEGER NOT NULL, device_id INTEGER NOT NULL, time INTEGER NOT NULL,"
              " mask INTEGER NOT NULL, matched INTEGER NOT NULL, n INTEGER NOT NULL,"
              " PRIMARY KEY(span, device_id, time, mask, matched)) WITHOUT ROWID;"
              "INSERT INTO access_pass_counts(span, device_id, time, mask, matched, n)"
              " SELECT s.span, p.device_id, p.time - ((p.time % s.span) + s.span) % s.span, p.mask, p.matched, COUNT(*)"
              " FROM access_passes p, (SELECT 3600 AS span UNION ALL SELECT 86400) s GROUP BY 1, 2, 3, 4, 5;"
              "CREATE TRIGGER access_passes_counted AFTER INSERT ON access_passes BEGIN" PASS_COUNT_ADD(3600) PASS_COUNT_ADD(86400)
              " END;"
              "CREATE TRIGGER access_passes_uncounted AFTER DELETE ON access_passes BEGIN" PASS_COUNT_REMOVE(3600)
                  PASS_COUNT_REMOVE(86400) " END;"
              "CREATE TRIGGER access_passes_recounted AFTER UPDATE OF device_id, time, mask, matched ON access_passes"
              " BEGIN" PASS_COUNT_REMOVE(3600) PASS_COUNT_REMOVE(86400) PASS_COUNT_ADD(3600) PASS_COUNT_ADD(86400) " END;");
// clang-format on
