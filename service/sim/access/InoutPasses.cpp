// Entry and exit passes: written one by one with the attendance of their
// days, searched a page at a time, and made by an engine at the site's pace.
//
// Search items (key, relation, value):
//   5, 3 / 4    pass time from / to (seconds since 1970)
//   5, 7        newest first (the default); 5, 6 oldest first; value unused
//   55, 3 / 4   pass time from / to as the user reads it, each pass on the
//               clock of its door's device (configuration 201)
//   4, 5        the door's name contains the value, as typed
//   1, 5        the person's name contains the value, as typed
//   35, 0       direction: 0 in, 1 out
//   33, 0       person type: 0 visitor, 1 employee, 2 unidentified
//   32, 5       the person ID is the value
#include "Inout.h"
#include "InoutQuery.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/PageMarks.h"
#include "../core/PeriodicWorker.h"
#include "../config/ShownRange.h"
#include "../core/Store.h"
#include "../core/SiteKeys.h"

#include <algorithm>
#include <atomic>

#include <sqlite3.h>

namespace Svc {
namespace Inout {

int RecomputeAround(sqlite3* db, long long lPersonId, long long nTime, const std::string& strDoor);

namespace {

const uint64_t kHashEngine = 0xACD0101;
const int kTickMs = 500;
const int kMinGapSeconds = 20;
const int kMaxGapSeconds = 60;

// The device of a pass: its door's, named as the search names it.
const char* const kPassDevice = "(SELECT c.device_id FROM channels c WHERE c.kind=8 AND c.name=acs_inout.door"
                                " ORDER BY c.device_id, c.idx LIMIT 1)";

int BuildPassQuery(sqlite3* db, const CAlarmQueryCond& oCond, Query& q)
{
    ShownEnds shown;
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        long long n = 0;
        const int rel = item.nOperator;
        switch (item.nFieldId) {
        case kKeyTime:
            if (rel == kRelNewestFirst || rel == kRelOldestFirst) {
                q.bOldestFirst = rel == kRelOldestFirst;
                break;
            }
            if ((rel != kRelFrom && rel != kRelTo) || !ReadNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            q.Add(rel == kRelFrom ? "time>=" : "time<=", n);
            break;
        case QueryKey::kShownTime:
            if (!ReadNumber(item.strValue, n) || !shown.Take(rel, n))
                return SVC_ERR_INVALID_PARAMETER;
            break;
        case kKeyDoor:
        case kKeyName:
            if (rel != kRelMatch)
                return SVC_ERR_INVALID_PARAMETER;
            if (!item.strValue.empty())
                q.AddText(item.nFieldId == kKeyDoor ? "instr(door, " : "instr(name, ", item.strValue, ")>0");
            break;
        case kKeyDirection:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n) || n < 0 || n > 1)
                return SVC_ERR_INVALID_PARAMETER;
            q.Add("direction=", n);
            break;
        case kKeyPersonType:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n) || n < 0 || n > 2)
                return SVC_ERR_INVALID_PARAMETER;
            q.Add("person_type=", n);
            break;
        case kKeyPersonId:
            if (rel != kRelMatch)
                return SVC_ERR_INVALID_PARAMETER;
            q.AddText("person_no=", item.strValue);
            break;
        default:
            return SVC_ERR_INVALID_PARAMETER;
        }
    }
    if (shown.Any()) {
        ShownRange range;
        if (const int rc = shown.Read(db, range))
            return rc;
        q.Add("time>=", range.nLow);
        q.Add("time<=", range.nHigh);
        if (range.NeedsClause())
            q.strWhere += " AND " + range.Clause(kPassDevice, "time", [&q](long long n) {
                q.args.push_back({false, n, {}});
                return "?" + std::to_string(q.args.size());
            });
    }
    return 0;
}

int SiteSeed(sqlite3* db, unsigned long long& nSeed)
{
    Stmt seed(db, "SELECT value FROM meta WHERE key='site_seed'");
    if (!seed.Step())
        return seed.Absent(SVC_ERR_DB_OPERATION_FAILED);
    nSeed = static_cast<unsigned long long>(std::stoll(seed.Text(0)));
    return 0;
}

struct Engine
{
    PeriodicWorker worker;
    std::atomic<bool> bActivity{false};
    long long nNext = 0;
    unsigned long long nCount = 0;
};

Engine& TheEngine()
{
    // Never destroyed: the service's shutdown stops and joins its thread,
    // whatever path the process ends by.
    static auto* e = new Engine;
    return *e;
}

// One pass somewhere on the site: mostly a person of a department going the
// other way than last time, sometimes a visitor or somebody unrecognised.
void MakePass(Engine& e, long long nNow)
{
    sqlite3* db = nullptr;
    unsigned long long seed = 0;
    if (ReadConnection(db) != 0 || SiteSeed(db, seed) != 0)
        return;
    const uint64_t h = SiteKeys::Hash(seed, kHashEngine, e.nCount++);
    e.nNext = nNow + kMinGapSeconds + static_cast<long long>(h % (kMaxGapSeconds - kMinGapSeconds + 1));
    Stmt doors(db, "SELECT c.name, EXISTS(SELECT 1 FROM access_terminals t WHERE t.device_id=c.device_id) FROM channels c"
                   " WHERE c.kind=8 ORDER BY c.device_id, c.idx");
    std::vector<std::pair<std::string, bool>> list;
    while (doors.Step())
        list.emplace_back(doors.Text(0), doors.Int(1) != 0);
    if (list.empty())
        return;
    const auto& door = list[static_cast<size_t>((h >> 8) % list.size())];
    NewPass p;
    p.nTime = nNow;
    p.strDoor = door.first;
    p.bCamera = door.second;
    const int kind = static_cast<int>((h >> 16) % 10);
    if (kind < 8) {
        Stmt who(db, "SELECT s.id, (SELECT direction FROM acs_inout i WHERE i.person_id=s.id ORDER BY time DESC, id DESC LIMIT 1)"
                     " FROM acs_staff s ORDER BY s.id LIMIT 1 OFFSET ?1");
        Stmt count(db, "SELECT COUNT(*) FROM acs_staff");
        if (!count.Step() || count.Int64(0) == 0)
            return;
        who.Bind(1, static_cast<long long>((h >> 24) % static_cast<uint64_t>(count.Int64(0))));
        if (!who.Step())
            return;
        p.nPersonId = who.Int64(0);
        p.nPersonType = kPersonEmployee;
        p.nDirection = !who.IsNull(1) && who.Int(1) == kDirectionIn ? kDirectionOut : kDirectionIn;
    } else {
        p.nPersonType = kind == 8 ? kPersonVisitor : kPersonUnidentified;
        p.nDirection = static_cast<int>((h >> 32) % 2);
        if (kind == 8)
            p.strName = "Visitor " + std::to_string(1 + (h >> 40) % 90);
    }
    if (AddPass(p) < 0)
        SVC_LOG(4, QStringLiteral("Entry and exit pass not stored [%1]").arg(QString::fromStdString(p.strDoor)));
}

void Tick(Engine& e)
{
    if (!e.bActivity.load() || !Service::Instance().LoggedIn() || !Store::Instance().IsOpen())
        return;
    const long long now = Clock::NowMs() / 1000;
    if (e.nNext == 0)
        e.nNext = now + kMinGapSeconds;
    if (now >= e.nNext)
        MakePass(e, now);
}

} // namespace

long long WritePass(sqlite3* db, const NewPass& pass)
{
    if (pass.nDirection < 0 || pass.nDirection > 1 || pass.nPersonType < 0 || pass.nPersonType > 2 || pass.strDoor.empty())
        return -SVC_ERR_INVALID_PARAMETER;
    std::string name = pass.strName;
    std::string phone = pass.strPhone;
    std::string dept;
    std::string number;
    long long deptId = 0;
    if (pass.nPersonId > 0) {
        Stmt who(db, "SELECT s.name, s.phone, s.person_no, s.dept_id, COALESCE(d.name, '') FROM acs_staff s"
                     " LEFT JOIN acs_depts d ON d.id=s.dept_id WHERE s.id=?1");
        who.Bind(1, pass.nPersonId);
        if (!who.Step())
            return -who.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        name = who.Text(0);
        phone = who.Text(1);
        number = who.Text(2);
        deptId = who.Int64(3);
        dept = who.Text(4);
    }
    Stmt st(db, "INSERT INTO acs_inout(time, door, direction, person_type, person_id, name, phone, dept_id, department,"
                " person_no, camera) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
    st.Bind(1, pass.nTime).Bind(2, pass.strDoor).Bind(3, pass.nDirection).Bind(4, pass.nPersonType);
    st.Bind(5, pass.nPersonId > 0 ? pass.nPersonId : 0LL).Bind(6, name).Bind(7, phone).Bind(8, deptId).Bind(9, dept);
    st.Bind(10, number).Bind(11, pass.bCamera ? 1 : 0);
    if (!st.Exec())
        return -SVC_ERR_DB_OPERATION_FAILED;
    const long long id = sqlite3_last_insert_rowid(db);
    if (pass.nPersonId > 0)
        if (const int rc = RecomputeAround(db, pass.nPersonId, pass.nTime, pass.strDoor))
            return -rc;
    return id;
}

long long AddPass(const NewPass& pass)
{
    long long id = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        id = WritePass(db, pass);
        return id < 0 ? static_cast<int>(-id) : 0;
    });
    return rc ? -rc : id;
}

void StartEngine()
{
    Engine& e = TheEngine();
    if (e.worker.Running())
        return;
    e.nNext = 0;
    // Tests turn the background passes on themselves.
    e.bActivity = !ControlEnabled();
    e.worker.Start(
        std::chrono::milliseconds(kTickMs), [&e] { Tick(e); }, PeriodicWorker::First::Step);
}

void StopEngine()
{
    Engine& e = TheEngine();
    e.worker.Stop();
}

void SetActivity(bool bOn)
{
    TheEngine().bActivity = bOn;
}

PageMarks& InoutMarks()
{
    static PageMarks marks;
    return marks;
}

} // namespace Inout
} // namespace Svc

using namespace Svc;
using namespace Svc::Inout;

int CServiceManager::AcsFindInoutRecord(const CAlarmQueryCond& oCond, std::list<CAcsPersonInoutRrecord>& listRecord,
                                        unsigned int& nTotal)
{
    return Run("AcsFindInoutRecord", [&]() -> int {
        if (oCond.nPageSize < 0 || oCond.nPageSize > int(kMaxPage) || oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Query q;
        if (const int rc = BuildPassQuery(db, oCond, q))
            return rc;
        unsigned long long seed = 0;
        if (const int rc = SiteSeed(db, seed))
            return rc;
        const int page = oCond.nPageSize > 0 ? oCond.nPageSize : int(kDefaultPage);
        // A page that follows the one read last (an export's next) starts
        // past that page's last pass, its time the range's near end so that
        // the time index seeks to it, and takes the total counted then.
        std::string search = q.strWhere + (q.bOldestFirst ? "/o" : "/n") + std::to_string(page);
        for (const Query::Arg& a : q.args)
            search += '\x1f' + (a.bText ? "s" + a.s : std::to_string(a.n));
        PageMark mark;
        const bool follows = InoutMarks().Find(search, oCond.nStartIndex, mark);
        long long total = 0;
        if (follows) {
            total = mark.nTotal;
        } else {
            Stmt count(db, ("SELECT COUNT(*) FROM acs_inout WHERE 1" + q.strWhere).c_str());
            q.BindAll(count, 1);
            if (!count.Step())
                return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            total = count.Int64(0);
        }
        if (follows) {
            std::vector<size_t>& ends = q.bOldestFirst ? q.fromTimes : q.toTimes;
            if (ends.empty())
                q.Add(q.bOldestFirst ? "time>=" : "time<=", mark.nKey1);
            for (const size_t i : ends)
                q.args[i].n = q.bOldestFirst ? std::max(q.args[i].n, mark.nKey1) : std::min(q.args[i].n, mark.nKey1);
            q.args.push_back({false, mark.nKey1, {}});
            q.args.push_back({false, mark.nKey2, {}});
            const std::string time = "?" + std::to_string(q.args.size() - 1), id = "?" + std::to_string(q.args.size());
            q.strWhere += q.bOldestFirst ? " AND (time>" + time + " OR id>" + id + ")" : " AND (time<" + time + " OR id<" + id + ")";
        }
        const std::string sql = "SELECT id, time, door, direction, person_type, person_id, name, phone, department, person_no,"
                                " camera, (SELECT c.id FROM channels c WHERE c.kind="
                                + std::to_string(int(CHN_TYPE_DOOR))
                                + " AND c.name=acs_inout.door ORDER BY c.device_id, c.idx LIMIT 1) FROM acs_inout WHERE 1"
                                + q.strWhere + (q.bOldestFirst ? " ORDER BY time, id" : " ORDER BY time DESC, id DESC")
                                + " LIMIT " + std::to_string(page) + " OFFSET " + std::to_string(follows ? 0 : oCond.nStartIndex);
        Stmt st(db, sql.c_str());
        q.BindAll(st, 1);
        std::list<CAcsPersonInoutRrecord> out;
        PageMark next;
        next.nTotal = total;
        while (st.Step()) {
            CAcsPersonInoutRrecord r;
            const long long id = st.Int64(0);
            const long long person = st.Int64(5);
            next.nKey1 = st.Int64(1);
            next.nKey2 = id;
            r.nPassTime = static_cast<N_TIME_T>(st.Int64(1));
            r.strDoorName = st.Text(2);
            r.nDirection = st.Int(3);
            r.nPersonType = st.Int(4);
            r.strPersonName = st.Text(6);
            r.strPhone = st.Text(7);
            r.strDepartment = st.Text(8);
            r.strPersonId = st.Text(9);
            r.lDoorId = st.IsNull(11) ? 0 : st.Int64(11);
            // A camera sees the person as registered; a card reader takes no picture.
            if (st.Int(10) != 0) {
                r.oCapturePic.baData = person > 0 ? PersonPhoto(seed, person) : PassCapture(seed, id);
                r.oCapturePic.strFileName = QStringLiteral("capture_%1.jpg").arg(id);
            }
            if (person > 0) {
                r.oRegisterPic.baData = PersonPhoto(seed, person);
                r.oRegisterPic.strFileName = QStringLiteral("person_%1.jpg").arg(person);
            }
            out.push_back(r);
        }
        if (const int rc = st.Finished())
            return rc;
        next.nNext = out.size() == static_cast<size_t>(page) ? oCond.nStartIndex + page : -1;
        InoutMarks().Keep(search, oCond.nStartIndex, next);
        nTotal = static_cast<unsigned int>(total);
        listRecord.swap(out);
        return 0;
    });
}

long long SimControl::InjectInoutPass(long long lPersonId, const std::string& strDoor, int nDirection, long long nTime,
                                      int nPersonType, const std::string& strName)
{
    if (!ControlEnabled())
        return -1;
    NewPass p;
    p.nPersonId = lPersonId;
    p.strDoor = strDoor;
    p.nDirection = nDirection;
    p.nTime = nTime;
    p.nPersonType = nPersonType;
    p.strName = strName;
    const long long id = AddPass(p);
    return id > 0 ? id : -1;
}

void SimControl::SetInoutActivity(bool bOn)
{
    if (ControlEnabled())
        Inout::SetActivity(bOn);
}
