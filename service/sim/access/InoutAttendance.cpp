// Attendance per person and day: paired from the passes (Compute), kept in
// acs_attendance by every pass written, and searched page by page.
//
// Search items (key, relation, value):
//   5, 3 / 4    the day overlaps the time from / to (seconds since 1970)
//   2, 9        the person's department is one of the names, joined by ","
//   1, 5        the person's name contains the value
//   32, 5       the person ID is the value
// Rows come newest day first, then by name.
#include "Inout.h"
#include "InoutQuery.h"

#include "Beans.h"
#include "CommonUtil.h"
#include "ServiceManager.h"
#include "ShownTime.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Store.h"
#include "../config/ConfigCodec.h"
#include "../archive/RecordArchive.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

#include <sqlite3.h>

namespace Svc {
namespace Inout {
namespace {

const char* const kTimeFormat = "yyyy-MM-dd HH:mm:ss";

long long StartOf(const QDate& date)
{
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

// The recent day asked again and again (passes come in time order).
struct DayCache
{
    long long nFrom = 1;
    long long nTo = 0;
    long long nStart = 0;
};

int InsertRows(sqlite3* db, long long lPersonId, const std::vector<DayRow>& rows, const long long* pOnly, int nOnly)
{
    Stmt st(db, "INSERT INTO acs_attendance(person_id, day, first_in, last_out, duration, door) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    for (const DayRow& r : rows) {
        if (pOnly && std::find(pOnly, pOnly + nOnly, r.nDay) == pOnly + nOnly)
            continue;
        st.Reset();
        st.Bind(1, lPersonId).Bind(2, r.nDay).Bind(3, r.nFirstIn).Bind(4, r.nLastOut).Bind(5, r.nDuration).Bind(6, r.strDoor);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

} // namespace

long long DayOf(long long nTime)
{
    thread_local DayCache cache;
    if (nTime >= cache.nFrom && nTime < cache.nTo)
        return cache.nStart;
    const QDate date = QDateTime::fromSecsSinceEpoch(nTime).date();
    cache.nStart = StartOf(date);
    cache.nFrom = cache.nStart;
    cache.nTo = StartOf(date.addDays(1));
    return cache.nStart;
}

ShownDays::ShownDays(sqlite3* db) : m_db(db)
{
    CServiceParam param;
    ReadConfig(SYS_CFG_SERVICE, &param);
    m_bDevClock = param.nUseDevTime != 0;
}

long long ShownDays::DayOf(long long nTime, const std::string& strDoor)
{
    if (!m_bDevClock)
        return Inout::DayOf(nTime);
    auto it = m_doors.find(strDoor);
    if (it == m_doors.end()) {
        CDevTimeCfg cfg;
        Stmt st(m_db, "SELECT t.tz_minutes, t.dst, t.dst_bias, t.dst_begin, t.dst_end FROM channels c"
                      " JOIN dev_time t ON t.device_id=c.device_id WHERE c.kind=?1 AND c.name=?2 ORDER BY c.device_id, c.idx LIMIT 1");
        st.Bind(1, static_cast<int>(CHN_TYPE_DOOR)).Bind(2, strDoor);
        if (st.Step()) {
            cfg.bValid = 1;
            cfg.nTimeZoneMinutes = st.Int(0);
            cfg.bDst = st.Int(1);
            cfg.nDstBiasMinutes = st.Int(2);
            cfg.nDstBegin = st.Int(3);
            cfg.nDstEnd = st.Int(4);
        }
        it = m_doors.emplace(strDoor, cfg).first;
    }
    if (!it->second.IsValid())
        return Inout::DayOf(nTime);
    return Inout::DayOf(CShownTime::StampToShown(it->second, 1, static_cast<int>(nTime), RECORD_SRC_LOCAL));
}

std::vector<DayRow> Compute(const std::vector<Pass>& vecPass, ShownDays* pDays)
{
    std::map<long long, DayRow> rows;
    auto row = [&rows, pDays](long long nTime, const std::string& strDoor) -> DayRow& {
        const long long day = pDays ? pDays->DayOf(nTime, strDoor) : DayOf(nTime);
        DayRow& r = rows[day];
        r.nDay = day;
        return r;
    };
    const Pass* open = nullptr;
    for (const Pass& p : vecPass) {
        if (p.nDirection == kDirectionIn) {
            DayRow& r = row(p.nTime, p.strDoor);
            if (r.nFirstIn == 0 || p.nTime < r.nFirstIn) {
                r.nFirstIn = p.nTime;
                r.strDoor = p.strDoor;
            }
            // An entry before the last one was closed: that stay lost its exit.
            open = &p;
        } else if (p.nDirection == kDirectionOut) {
            if (open && p.nTime - open->nTime <= kMaxStaySeconds) {
                DayRow& r = row(open->nTime, open->strDoor);
                r.nLastOut = std::max(r.nLastOut, p.nTime);
                r.nDuration += p.nTime - open->nTime;
            } else {
                // An exit without an entry: shown as the day's exit, no time spent.
                DayRow& r = row(p.nTime, p.strDoor);
                r.nLastOut = std::max(r.nLastOut, p.nTime);
                if (r.strDoor.empty())
                    r.strDoor = p.strDoor;
            }
            open = nullptr;
        }
    }
    std::vector<DayRow> out;
    out.reserve(rows.size());
    for (auto& r : rows)
        out.push_back(r.second);
    return out;
}

// The days a pass at nTime can change: its own and the two beside it (a
// stay is shorter than a day). They are computed from every pass that can
// reach them, which a window of kMaxStaySeconds around them holds; on the
// doors' clocks a day lies up to a day off this machine's, and the window
// is that much wider.
int RecomputeAround(sqlite3* db, long long lPersonId, long long nTime, const std::string& strDoor)
{
    ShownDays shown(db);
    const QDate date = QDateTime::fromSecsSinceEpoch(shown.DayOf(nTime, strDoor)).date();
    const long long days[3] = {StartOf(date.addDays(-1)), StartOf(date), StartOf(date.addDays(1))};
    const long long slack = shown.DeviceClocks() ? 86400 : 0;
    const long long from = days[0] - kMaxStaySeconds - slack;
    const long long to = StartOf(date.addDays(2)) + kMaxStaySeconds + slack;
    std::vector<Pass> passes;
    Stmt st(db, "SELECT time, direction, door FROM acs_inout WHERE person_id=?1 AND time>=?2 AND time<?3 ORDER BY time, id");
    st.Bind(1, lPersonId).Bind(2, from).Bind(3, to);
    while (st.Step())
        passes.push_back({st.Int64(0), st.Int(1), st.Text(2)});
    if (const int rc = st.Finished())
        return rc;
    Stmt del(db, "DELETE FROM acs_attendance WHERE person_id=?1 AND day IN (?2, ?3, ?4)");
    del.Bind(1, lPersonId).Bind(2, days[0]).Bind(3, days[1]).Bind(4, days[2]);
    if (!del.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    return InsertRows(db, lPersonId, Compute(passes, &shown), days, 3);
}

int RebuildAttendance(sqlite3* db)
{
    if (!Store::Exec(db, "DELETE FROM acs_attendance"))
        return SVC_ERR_DB_OPERATION_FAILED;
    ShownDays shown(db);
    Stmt st(db, "SELECT person_id, time, direction, door FROM acs_inout WHERE person_id>0 ORDER BY person_id, time, id");
    std::vector<Pass> passes;
    long long person = 0;
    auto flush = [&]() -> int {
        if (passes.empty())
            return 0;
        const int rc = InsertRows(db, person, Compute(passes, &shown), nullptr, 0);
        passes.clear();
        return rc;
    };
    while (st.Step()) {
        const long long p = st.Int64(0);
        if (p != person) {
            if (const int rc = flush())
                return rc;
            person = p;
        }
        passes.push_back({st.Int64(1), st.Int(2), st.Text(3)});
    }
    if (const int rc = st.Finished())
        return rc;
    if (const int rc = flush())
        return rc;
    Stmt mark(db, "INSERT INTO meta(key, value) VALUES('attendance_base', ?1) ON CONFLICT(key) DO UPDATE SET value=excluded.value");
    mark.Bind(1, std::string(shown.DeviceClocks() ? "1" : "0"));
    return mark.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

namespace {

// A change of the time base moves the days of the passes: the attendance is
// computed again on the new days, once.
const bool g_baseWatch = [] {
    ConfigCodec::OnWritten(SYS_CFG_SERVICE, [] {
        Store::Instance().Write([](sqlite3* db) -> int {
            CServiceParam param;
            ReadConfig(SYS_CFG_SERVICE, &param);
            const std::string base = param.nUseDevTime ? "1" : "0";
            Stmt st(db, "SELECT value FROM meta WHERE key='attendance_base'");
            const std::string kept = st.Step() ? st.Text(0) : std::string("0");
            return kept == base ? 0 : RebuildAttendance(db);
        });
    });
    return true;
}();

} // namespace

} // namespace Inout
} // namespace Svc

using namespace Svc;
using namespace Svc::Inout;

namespace {

int BuildAttendanceQuery(sqlite3* db, const CAlarmQueryCond& oCond, Query& q)
{
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        long long n = 0;
        switch (item.nFieldId) {
        case kKeyTime:
            if ((item.nOperator != kRelFrom && item.nOperator != kRelTo) || !ReadNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            // The day overlaps the range: it ends after the begin and starts before the end.
            if (item.nOperator == kRelFrom)
                q.Add("a.day>", n - 86400);
            else
                q.Add("a.day<", n);
            break;
        case kKeyDepartment:
            if (item.nOperator != kRelInList)
                return SVC_ERR_INVALID_PARAMETER;
            if (!item.strValue.empty()) {
                std::string ids;
                if (const int rc = DepartmentsNamed(db, item.strValue, ids))
                    return rc;
                q.AddText("s.dept_id IN (SELECT value FROM json_each(", ids, "))");
            }
            break;
        case kKeyName:
            if (item.nOperator != kRelMatch)
                return SVC_ERR_INVALID_PARAMETER;
            if (!item.strValue.empty())
                q.AddText("instr(s.name, ", item.strValue, ")>0");
            break;
        case kKeyPersonId:
            if (item.nOperator != kRelMatch)
                return SVC_ERR_INVALID_PARAMETER;
            if (!item.strValue.empty())
                q.AddText("s.person_no=", item.strValue);
            break;
        default:
            return SVC_ERR_INVALID_PARAMETER;
        }
    }
    return 0;
}

const char* const kAttendanceFrom =
    " FROM acs_attendance a JOIN acs_staff s ON s.id=a.person_id LEFT JOIN acs_depts d ON d.id=s.dept_id WHERE 1";

// The local dates and times of a page's rows. Working each one out through
// the time zone costs more than the whole row; a page spans a few days, so
// each day's date and bounds are worked out once and a time within it is
// its offset from midnight. A day whose clock is changed (not 24 hours, or
// another UTC offset at its end) is left to QDateTime per time.
class LocalTimes
{
public:
    std::string Date(long long nTime) { return DayAt(nTime).date; }

    std::string DateTime(long long nTime)
    {
        if (nTime <= 0)
            return std::string();
        const Day& d = DayAt(nTime);
        if (!d.even)
            return QDateTime::fromSecsSinceEpoch(nTime).toString(QLatin1String(kTimeFormat)).toStdString();
        const long long s = nTime - d.from;
        char clock[16];
        std::snprintf(clock, sizeof clock, " %02d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
        return d.date + clock;
    }

private:
    struct Day
    {
        long long from = 0;
        long long to = 0;
        std::string date;
        bool even = false;
    };

    const Day& DayAt(long long nTime)
    {
        for (const Day& d : m_days)
            if (nTime >= d.from && nTime < d.to)
                return d;
        const QDateTime at = QDateTime::fromSecsSinceEpoch(nTime);
        const QDate date = at.date();
        Day d;
        d.from = StartOf(date);
        d.to = StartOf(date.addDays(1));
        d.date = date.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
        d.even = d.to - d.from == 86400
                 && QDateTime::fromSecsSinceEpoch(d.from).offsetFromUtc() == QDateTime::fromSecsSinceEpoch(d.to - 1).offsetFromUtc();
        if (nTime < d.from || nTime >= d.to) {
            // Not inside the day it names (a skipped midnight): never kept.
            d.from = d.to = nTime;
            d.even = false;
            m_odd = d;
            return m_odd;
        }
        if (m_days.size() >= 8)
            m_days.erase(m_days.begin());
        m_days.push_back(d);
        return m_days.back();
    }

    std::vector<Day> m_days;
    Day m_odd;
};

// The rows' doors and their clocks: with device times asked for (201), a
// first entry and a last exit read on the clock of the row's door, as the
// passes themselves do; otherwise, or for a door gone or without settings,
// on this machine's.
class DoorClocks
{
public:
    explicit DoorClocks(sqlite3* db) : m_db(db)
    {
        CServiceParam param;
        ReadConfig(SYS_CFG_SERVICE, &param);
        m_bDevClock = param.nUseDevTime != 0;
    }

    long long DoorId(const std::string& strDoor)
    {
        const auto it = m_doors.find(strDoor);
        if (it != m_doors.end())
            return it->second.lId;
        Door d;
        Stmt st(m_db, "SELECT id FROM channels WHERE kind=?1 AND name=?2 ORDER BY device_id, idx LIMIT 1");
        st.Bind(1, static_cast<int>(CHN_TYPE_DOOR)).Bind(2, strDoor);
        if (st.Step())
            d.lId = st.Int64(0);
        if (d.lId != 0 && m_bDevClock)
            d.bClock = Rec::ChannelClock(d.lId, d.oCfg) > 0 && d.oCfg.IsValid();
        m_doors[strDoor] = d;
        return d.lId;
    }

    std::string DateTime(const std::string& strDoor, long long nTime, LocalTimes& oLocal)
    {
        DoorId(strDoor);
        const Door& d = m_doors[strDoor];
        if (nTime <= 0 || !d.bClock)
            return oLocal.DateTime(nTime);
        const int shown = CShownTime::StampToShown(d.oCfg, 1, static_cast<int>(nTime), RECORD_SRC_LOCAL);
        return QDateTime::fromSecsSinceEpoch(shown).toString(QLatin1String(kTimeFormat)).toStdString();
    }

private:
    struct Door
    {
        long long lId = 0;
        bool bClock = false;
        CDevTimeCfg oCfg;
    };
    sqlite3* m_db;
    bool m_bDevClock = false;
    std::map<std::string, Door> m_doors;
};

// A search is counted once and its pages turned on from where the last one
// ended (an export turns hundreds; an offset walks every row before it
// again), both while the store commits nothing: the key is the condition
// with its bound values. The order (day, name, person) is total, as a
// person has one row a day, so going on after the last row read gives the
// rows the offset would.
struct KeptSearch
{
    std::string key;
    unsigned long long commits = 0;
    long long total = 0;
    // The row after the last one read and that row's order; next < 0: none.
    long long next = -1;
    long long lastDay = 0;
    std::string lastName;
    long long lastPerson = 0;
};

struct KeptSearches
{
    std::mutex mutex;
    std::vector<KeptSearch> list; // the latest last
};

KeptSearches& Searches()
{
    static KeptSearches k;
    return k;
}

const size_t kKeptSearches = 8;

std::string SearchKey(const Query& q)
{
    std::string key = q.strWhere;
    for (const Query::Arg& a : q.args)
        key += '\x1f' + (a.bText ? "s" + a.s : std::to_string(a.n));
    return key;
}

bool KeptSearchOf(const std::string& strKey, unsigned long long nCommits, KeptSearch& out)
{
    KeptSearches& k = Searches();
    std::lock_guard<std::mutex> lock(k.mutex);
    for (const KeptSearch& s : k.list)
        if (s.commits == nCommits && s.key == strKey) {
            out = s;
            return true;
        }
    return false;
}

void KeepSearch(const KeptSearch& search)
{
    KeptSearches& k = Searches();
    std::lock_guard<std::mutex> lock(k.mutex);
    k.list.erase(std::remove_if(k.list.begin(), k.list.end(),
                                [&](const KeptSearch& s) { return s.key == search.key || s.commits != search.commits; }),
                 k.list.end());
    if (k.list.size() >= kKeptSearches)
        k.list.erase(k.list.begin());
    k.list.push_back(search);
}

// The rows the condition finds: kept, or counted now. 0 or 1001.
int CountAttendance(sqlite3* db, const Query& q, KeptSearch& search)
{
    // Read before counting: a commit in between makes what is kept one that
    // is never found again, never a stale one.
    search.commits = Store::Commits();
    search.key = SearchKey(q);
    if (KeptSearchOf(search.key, search.commits, search))
        return 0;
    Stmt count(db, (std::string("SELECT COUNT(*)") + kAttendanceFrom + q.strWhere).c_str());
    q.BindAll(count, 1);
    if (!count.Step())
        return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
    search.total = count.Int64(0);
    search.next = -1;
    KeepSearch(search);
    return 0;
}

} // namespace

int CServiceManager::AcsQueryAttendanceRecord(const CAlarmQueryCond& oCond, unsigned int& nTotal,
                                              std::list<CAttendanceRecord>& listRecord)
{
    return Run("AcsQueryAttendanceRecord", [&]() -> int {
        if (oCond.nPageSize < 0 || oCond.nPageSize > int(kMaxPage) || oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Query q;
        if (const int rc = BuildAttendanceQuery(db, oCond, q))
            return rc;
        KeptSearch search;
        if (const int rc = CountAttendance(db, q, search))
            return rc;
        const int page = oCond.nPageSize > 0 ? oCond.nPageSize : int(kDefaultPage);
        const bool resume = search.next > 0 && search.next == oCond.nStartIndex;
        if (resume) {
            // After the last row read: an earlier day, or later on its day.
            const size_t n = q.args.size();
            q.args.push_back({false, search.lastDay, {}});
            q.args.push_back({true, 0, search.lastName});
            q.args.push_back({false, search.lastPerson, {}});
            const std::string day = "?" + std::to_string(n + 1);
            q.strWhere += " AND a.day<=" + day + " AND (a.day<" + day + " OR (s.name, a.person_id)>(?" + std::to_string(n + 2)
                          + ", ?" + std::to_string(n + 3) + "))";
        }
        const std::string sql = std::string("SELECT a.day, s.name, s.person_no, COALESCE(d.name, ''), a.door, a.first_in,"
                                            " a.last_out, a.duration, a.person_id")
                                + kAttendanceFrom + q.strWhere + " ORDER BY a.day DESC, s.name, a.person_id LIMIT "
                                + std::to_string(page) + " OFFSET " + std::to_string(resume ? 0 : oCond.nStartIndex);
        Stmt st(db, sql.c_str());
        q.BindAll(st, 1);
        std::list<CAttendanceRecord> out;
        LocalTimes times;
        DoorClocks doors(db);
        long long lastDay = 0, lastPerson = 0;
        while (st.Step()) {
            CAttendanceRecord r;
            lastDay = st.Int64(0);
            r.strDate = times.Date(lastDay);
            r.strPersonName = st.Text(1);
            r.strPersonId = st.Text(2);
            r.strDepartment = st.Text(3);
            r.strDoor = st.Text(4);
            r.lDoorId = doors.DoorId(r.strDoor);
            r.strFirstIn = doors.DateTime(r.strDoor, st.Int64(5), times);
            r.strLastOut = doors.DateTime(r.strDoor, st.Int64(6), times);
            r.nDuration = static_cast<int>(st.Int64(7));
            lastPerson = st.Int64(8);
            out.push_back(r);
        }
        if (const int rc = st.Finished())
            return rc;
        if (!out.empty()) {
            search.next = oCond.nStartIndex + static_cast<long long>(out.size());
            search.lastDay = lastDay;
            search.lastName = out.back().strPersonName;
            search.lastPerson = lastPerson;
            KeepSearch(search);
        }
        const long long total = search.total;
        nTotal = static_cast<unsigned int>(total);
        listRecord.swap(out);
        return 0;
    });
}
