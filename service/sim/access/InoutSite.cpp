// Departments and their persons: the tree the attendance page checks, the
// site's first two weeks of passes, and the large site of the benchmarks.
#include "Inout.h"
#include "InoutQuery.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../core/FacePhotos.h"
#include "../core/SiteKeys.h"

#include <QtCore/QCache>
#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <mutex>

#include <sqlite3.h>

namespace Svc {
namespace Inout {
namespace {

// These four are the second argument of SiteKeys::Hash. They keep the draws for staff, days,
// visitors and captures apart even where the third argument is the same number. Changing one
// changes what a given seed produces.
const uint64_t kHashStaff = 0xACD0001;
const uint64_t kHashDay = 0xACD0002;
const uint64_t kHashVisitor = 0xACD0003;
const uint64_t kHashCapture = 0xACD0004;
// Today is one of these days: SeedPasses counts back from 13 to 0.
const int kHistoryDays = 14;
// PersonPhoto adds the id modulo 50000, so its numbers run from 60000 to 109999 and stay clear of
// those of PassCapture, which start at 300000.
const int kPhotoBase = 60000;

// PersonName indexes this table with a literal 20 and the next one with a literal 14. Adding or
// removing a name means changing the divisor there too.
const char* const kGivenNames[] = {"Anna", "Bilal", "Carmen", "Daniel", "Elif", "Felix", "Greta", "Hiro", "Ines", "Jonas",
                                   "Kofi", "Lena", "Mateo", "Noor", "Olga", "Pavel", "Rahel", "Sven", "Tomas", "Ursula"};
const char* const kFamilyNames[] = {"Berg", "Castillo", "Demir", "Engel", "Fischer", "Gupta", "Haas", "Ivanova",
                                    "Jansen", "Kim", "Lopez", "Moreau", "Nakamura", "Olsen"};

// The site's departments: a name and the index of its parent (-1 the root).
struct SeedDept
{
    const char* szName;
    // An index into kDepartments itself. A parent must stand above its children, because SeedSite
    // looks its id up in a list it is still filling.
    int nParent;
    // Persons placed directly in this department, without those of its children. The table adds up
    // to 50 persons.
    int nPersons;
};
// clang-format off
const SeedDept kDepartments[] = {{"Head Office", -1, 0},      {"Administration", 0, 2}, {"Human Resources", 1, 4},
                                 {"Finance, Accounting", 1, 5}, {"Engineering", 0, 2},    {"Software", 4, 9},
                                 {"Hardware", 4, 6},          {"Operations", 0, 1},     {"Security", 7, 8},
                                 {"Facilities", 7, 5},        {"Sales", 0, 8}};
// clang-format on

struct Staff
{
    // Filled by InsertStaff. It must be set before any pass of this person is written, because the
    // pass row stores it.
    long long lId = 0;
    long long lDept = 0;
    std::string strName;
    std::string strNo;
    std::string strPhone;
    // PassWriter copies the department's name into each pass row of the person, next to the
    // department's id.
    std::string strDept;
    // Marks a shift that starts at 22:00 and ends the next morning. Such staff also work at
    // weekends.
    bool bNight = false;
};

struct Door
{
    std::string strName;
    // Goes into the camera column of each pass written at this door.
    bool bCamera = false;
};

// Appended after the parent's other departments.
int InsertDept(sqlite3* db, long long lParent, const std::string& strName, long long& lId)
{
    // The first child of a parent gets sort 1, since MAX over no rows is NULL and COALESCE turns
    // it into 0. A parent whose highest sort is 4 gives the new child 5.
    Stmt st(db, "INSERT INTO acs_depts(parent_id, name, sort)"
                " VALUES(?1, ?2, (SELECT COALESCE(MAX(sort), 0) + 1 FROM acs_depts WHERE parent_id=?1))");
    st.Bind(1, lParent).Bind(2, strName);
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // SQLite keeps the last row id per connection, so it has to be read before another insert runs
    // on db.
    lId = sqlite3_last_insert_rowid(db);
    return 0;
}

int InsertStaff(sqlite3* db, long long lDept, const std::string& strName, const std::string& strNo, const std::string& strPhone,
                long long& lId)
{
    Stmt st(db, "INSERT INTO acs_staff(dept_id, name, person_no, phone) VALUES(?1, ?2, ?3, ?4)");
    st.Bind(1, lDept).Bind(2, strName).Bind(3, strNo).Bind(4, strPhone);
    // The extended code is needed to tell a UNIQUE violation from other constraint failures. The
    // unique column of acs_staff is person_no, so SVC_ERR_NAME_EXISTS here means a number already
    // taken; two persons may share a name.
    if (!st.Exec())
        return sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_UNIQUE ? int(SVC_ERR_NAME_EXISTS) : int(SVC_ERR_DB_OPERATION_FAILED);
    lId = sqlite3_last_insert_rowid(db);
    return 0;
}

// Appends to doors in a fixed order by device and index. SeedPasses picks doors by position, so
// the same seed and the same doors give the same passes.
int ReadDoors(sqlite3* db, std::vector<Door>& doors)
{
    // A face terminal's door sees who passes; a controller's door reads a card.
    Stmt st(db, "SELECT c.name, EXISTS(SELECT 1 FROM access_terminals t WHERE t.device_id=c.device_id) FROM channels c"
                " WHERE c.kind=?1 ORDER BY c.device_id, c.idx");
    st.Bind(1, static_cast<int>(CHN_TYPE_DOOR));
    while (st.Step())
        doors.push_back({st.Text(0), st.Int(1) != 0});
    // The loop alone does not tell the end of the rows from a failed read, so the result of
    // Finished decides what the caller gets.
    return st.Finished();
}

// The pass statement of the bulk writers (site build, scale): the attendance
// is rebuilt once afterwards.
class PassWriter
{
public:
    // The insert is prepared once and reused for each row, which matters for bulk writing. The
    // writer must not outlive the connection.
    explicit PassWriter(sqlite3* db)
        : m_st(db, "INSERT INTO acs_inout(time, door, direction, person_type, person_id, name, phone, dept_id, department,"
                   " person_no, camera) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")
    {
    }
    // With pStaff set, name, phone, number and department come from it and the two text arguments
    // are ignored. With null, for visitors and unidentified passes, the arguments are used, and
    // the person and department ids are 0.
    bool Write(long long nTime, const Door& door, int nDirection, int nType, const Staff* pStaff, const std::string& strName,
               const std::string& strPhone)
    {
        // SQLite refuses new bindings on a statement that has run until it is reset, so this comes
        // before the binds.
        m_st.Reset();
        m_st.Bind(1, nTime).Bind(2, door.strName).Bind(3, nDirection).Bind(4, nType);
        m_st.Bind(5, pStaff ? pStaff->lId : 0LL).Bind(6, pStaff ? pStaff->strName : strName).Bind(7, pStaff ? pStaff->strPhone : strPhone);
        m_st.Bind(8, pStaff ? pStaff->lDept : 0LL).Bind(9, pStaff ? pStaff->strDept : std::string());
        m_st.Bind(10, pStaff ? pStaff->strNo : std::string()).Bind(11, door.bCamera ? 1 : 0);
        return m_st.Exec();
    }

private:
    Stmt m_st;
};

std::string PersonName(uint64_t h)
{
    // Separate bits choose the two names. For h = 773, 773 % 20 = 13 gives "Noor" and 773 >> 8 = 3
    // gives "Engel". There are 280 combinations, so names can repeat and do not identify a person.
    return std::string(kGivenNames[h % 20]) + " " + kFamilyNames[(h >> 8) % 14];
}

std::string Phone(uint64_t h)
{
    // The sum lies between 800000000 and 899999999, so the number has eleven digits and begins
    // with 138.
    return "13" + std::to_string(800000000 + (h >> 20) % 100000000);
}

// Two weeks of a working site: day shifts with a lunch break now and then,
// a night shift of security across midnight, an exit forgotten now and
// then, visitors on working days and a few passes nobody was recognised at.
int SeedPasses(sqlite3* db, unsigned long long nSeed, const std::vector<Staff>& staff, const std::vector<Door>& doors)
{
    // A site without doors gets no passes, and that is no error. Leaving here also keeps the
    // modulo by the door count below from dividing by zero.
    if (doors.empty())
        return 0;
    const long long now = Clock::NowMs() / 1000;
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    PassWriter w(db);
    const auto n = static_cast<uint64_t>(doors.size());
    // The oldest day is written first, with today last.
    for (int back = kHistoryDays - 1; back >= 0; --back) {
        const QDate date = today.addDays(-back);
        const long long day = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
        // Qt numbers the days from Monday as 1, so 6 and 7 are Saturday and Sunday.
        const bool weekend = date.dayOfWeek() >= 6;
        auto pass = [&](long long t, uint64_t pick, int dir, int type, const Staff* p, const std::string& name,
                        const std::string& phone) {
            // A pass still in the future is skipped and reported as success. On a site built at
            // 15:00, today's 08:10 entry is written and the 17:20 exit is not, so that person is
            // still inside.
            return t > now || w.Write(t, doors[static_cast<size_t>(pick % n)], dir, type, p, name, phone);
        };
        for (size_t k = 0; k < staff.size(); ++k) {
            const Staff& s = staff[k];
            // The factor 1000 gives each pair of person and day its own number as long as the
            // history is shorter than 1000 days.
            const uint64_t h = SiteKeys::Hash(nSeed, kHashDay, k * 1000 + static_cast<uint64_t>(back));
            // At weekends day staff come if h is divisible by 10, while night staff work as on
            // other days. On any day a remainder of 1 modulo 25 means absent: h = 51 stays away, h
            // = 20 comes even on a Saturday.
            if ((weekend && !s.bNight && h % 10 != 0) || h % 25 == 1)
                continue;
            // Drops the last exit of the shift for about one in thirty; a lunch break is still
            // written in full.
            const bool forgot = (h >> 24) % 30 == 0;
            bool ok = true;
            if (s.bNight) {
                // Entry between 22:00 and 22:39.
                const long long in = day + 22 * 3600 + static_cast<long long>((h >> 4) % 40) * 60;
                // The exit falls on the following calendar day, between 06:00 and 06:29. For last
                // night's shift that is this morning, for tonight's it is in the future and is
                // skipped.
                const long long out = day + 86400 + 6 * 3600 + static_cast<long long>((h >> 12) % 30) * 60;
                // A forgotten exit counts as success, so false is left for a failed write.
                ok = pass(in, h >> 32, kDirectionIn, kPersonEmployee, &s, {}, {})
                     && (forgot || pass(out, h >> 40, kDirectionOut, kPersonEmployee, &s, {}, {}));
            } else {
                // Day staff enter between 08:00 and 08:49 and leave between 17:00 and 18:19. The
                // ranges leave room for the lunch break, so the passes of a day stay in order.
                const long long in = day + 8 * 3600 + static_cast<long long>((h >> 4) % 50) * 60;
                const long long out = day + 17 * 3600 + static_cast<long long>((h >> 12) % 80) * 60;
                ok = pass(in, h >> 32, kDirectionIn, kPersonEmployee, &s, {}, {});
                // One in three goes out between 12:00 and 12:19 and is back exactly 45 minutes
                // later.
                if (ok && (h >> 16) % 3 == 0) {
                    const long long lunch = day + 12 * 3600 + static_cast<long long>((h >> 20) % 20) * 60;
                    ok = pass(lunch, h >> 36, kDirectionOut, kPersonEmployee, &s, {}, {})
                         && pass(lunch + 45 * 60, h >> 44, kDirectionIn, kPersonEmployee, &s, {}, {});
                }
                ok = ok && (forgot || pass(out, h >> 40, kDirectionOut, kPersonEmployee, &s, {}, {}));
            }
            if (!ok)
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        for (int v = 0; v < (weekend ? 0 : 2); ++v) {
            // The last digit is the slot within the day: 0 and 1 are visitors, 9 is the
            // unidentified pass below. More than nine visitors a day would run into that slot.
            const uint64_t h = SiteKeys::Hash(nSeed, kHashVisitor, static_cast<uint64_t>(back * 10 + v));
            // Visitors arrive between 09:00 and 13:59 and stay 60 to 149 minutes.
            const long long in = day + 9 * 3600 + static_cast<long long>(h % 300) * 60;
            const std::string name = PersonName(h >> 3);
            const std::string phone = Phone(h);
            if (!pass(in, h >> 32, kDirectionIn, kPersonVisitor, nullptr, name, phone)
                || !pass(in + 3600 + static_cast<long long>((h >> 8) % 90) * 60, h >> 40, kDirectionOut, kPersonVisitor, nullptr,
                         name, phone))
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        const uint64_t h = SiteKeys::Hash(nSeed, kHashVisitor, static_cast<uint64_t>(back * 10 + 9));
        // One such pass each day, weekends included, between 07:00 and 18:39, with neither person,
        // name nor phone.
        if (!pass(day + 7 * 3600 + static_cast<long long>(h % 700) * 60, h >> 32, static_cast<int>((h >> 8) % 2),
                  kPersonUnidentified, nullptr, {}, {}))
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

long long RootDepartment(sqlite3* db)
{
    // A parent_id of 0 marks a top department. The result is 0 if no row comes back, and a
    // department then inserted under 0 becomes a top one itself.
    Stmt st(db, "SELECT id FROM acs_depts WHERE parent_id=0 ORDER BY sort, id LIMIT 1");
    return st.Step() ? st.Int64(0) : 0;
}

} // namespace

// The order matters: persons need the ids of their departments, passes need the ids of persons and
// the doors, and attendance is built from the finished passes. It works on the caller's connection
// and stops at the first error.
int SeedSite(sqlite3* db, unsigned long long nSeed)
{
    std::vector<long long> deptIds;
    std::vector<Staff> staff;
    int number = 0;
    for (const SeedDept& d : kDepartments) {
        long long id = 0;
        // Turns the table index into a row id. "Hardware" names parent 4, so it gets the id that
        // "Engineering" received in an earlier round.
        const long long parent = d.nParent < 0 ? 0 : deptIds[static_cast<size_t>(d.nParent)];
        if (const int rc = InsertDept(db, parent, d.szName, id))
            return rc;
        deptIds.push_back(id);
        for (int i = 0; i < d.nPersons; ++i) {
            // Counts on across departments, because the person number must be unique in the whole
            // table. The first person of "Administration" is P0001, the first of "Human Resources"
            // P0003.
            ++number;
            const uint64_t h = SiteKeys::Hash(nSeed, kHashStaff, static_cast<uint64_t>(number));
            Staff s;
            s.lDept = id;
            s.strDept = d.szName;
            s.strName = PersonName(h);
            char no[16];
            std::snprintf(no, sizeof no, "P%04d", number);
            s.strNo = no;
            s.strPhone = Phone(h);
            // Every second person of "Security" works nights, four of the eight.
            s.bNight = std::string(d.szName) == "Security" && i % 2 == 0;
            // Sets s.lId, so the copy pushed into staff below already carries the id.
            if (const int rc = InsertStaff(db, id, s.strName, s.strNo, s.strPhone, s.lId))
                return rc;
            staff.push_back(s);
        }
    }
    std::vector<Door> doors;
    if (const int rc = ReadDoors(db, doors))
        return rc;
    if (const int rc = SeedPasses(db, nSeed, staff, doors))
        return rc;
    return RebuildAttendance(db);
}

int BuildScale(int nDepartments, int nPersons, int nPasses, int nDays)
{
    // The counts that must be at least 1 serve as divisors below. Zero passes are allowed and give
    // departments and persons alone.
    if (nDepartments < 1 || nPersons < 1 || nPasses < 0 || nDays < 1)
        return SVC_ERR_INVALID_PARAMETER;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        std::vector<long long> ids;
        const long long root = RootDepartment(db);
        // Department 0 hangs under the site's root, 1 to 10 under department 0, 11 to 20 under
        // department 1, and so on. Each parent has a lower index, so its id is already in ids.
        for (int i = 0; i < nDepartments; ++i) {
            long long id = 0;
            // A tree ten wide, as deep as the count makes it.
            const long long parent = i == 0 ? root : ids[static_cast<size_t>((i - 1) / 10)];
            if (const int bad = InsertDept(db, parent, "Department " + std::to_string(i + 1), id))
                return bad;
            ids.push_back(id);
        }
        std::vector<Staff> staff;
        for (int i = 0; i < nPersons; ++i) {
            Staff s;
            // Persons are dealt out in turn: with 3 departments, persons 0, 3 and 6 share the
            // first.
            s.lDept = ids[static_cast<size_t>(i % nDepartments)];
            s.strDept = "Department " + std::to_string(i % nDepartments + 1);
            s.strName = "Person " + std::to_string(i + 1);
            char no[16];
            // The S keeps these numbers apart from the P numbers of SeedSite. A second run on the
            // same store meets S000001 again and ends with SVC_ERR_NAME_EXISTS.
            std::snprintf(no, sizeof no, "S%06d", i + 1);
            s.strNo = no;
            if (const int bad = InsertStaff(db, s.lDept, s.strName, s.strNo, s.strPhone, s.lId))
                return bad;
            staff.push_back(s);
        }
        // Each person's passes of a day alternate in and out between 08:00 and 18:00.
        const long long today = DayOf(Clock::NowMs() / 1000);
        // nPasses is an upper limit. 100 persons, 10 days and 5000 passes give 5 each per day.
        // With 1000 passes the share would be 1 and is raised to 2, so the limit is reached after
        // the oldest 5 days and the later days stay empty.
        const long long perDay = std::max<long long>(2, nPasses / (static_cast<long long>(nPersons) * nDays));
        const Door door{"Scale Door", false};
        PassWriter w(db);
        long long written = 0;
        for (int d = nDays - 1; d >= 0 && written < nPasses; --d) {
            // Steps of 86400 seconds are taken from noon, so a day lengthened or shortened by a
            // clock change still lands on the right date before DayOf is applied.
            const long long day = DayOf(today - static_cast<long long>(d) * 86400 + 43200);
            for (const Staff& s : staff) {
                for (long long k = 0; k < perDay && written < nPasses; ++k, ++written) {
                    // With 5 passes a day the step is 7200 seconds: 08:00, 10:00, 12:00, 14:00 and
                    // 16:00. An odd count ends the day with an entry.
                    const long long t = day + 8 * 3600 + k * (10 * 3600 / perDay);
                    if (!w.Write(t, door, k % 2 == 0 ? kDirectionIn : kDirectionOut, kPersonEmployee, &s, {}, {}))
                        return SVC_ERR_DB_OPERATION_FAILED;
                }
            }
        }
        return RebuildAttendance(db);
    });
    // Raised after Write has returned and on success alone, so listeners are not told of a failed
    // build.
    if (rc == 0)
        Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, 0);
    return rc;
}

int AddDepartment(long long lParentId, const std::string& strName, long long& lId)
{
    if (const int rc = CheckText(strName, Name(kMaxDepartmentName)))
        return rc;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        long long parent = lParentId;
        // A parent of 0 stands for the root. If there is no root yet, parent stays 0, the check
        // below is skipped and the new department becomes the root.
        if (parent == 0)
            parent = RootDepartment(db);
        if (parent != 0) {
            // The table has no foreign key, so the parent is checked here. Under an unknown parent
            // the department would be out of reach from the root.
            Stmt there(db, "SELECT 1 FROM acs_depts WHERE id=?1");
            there.Bind(1, parent);
            if (!there.Step())
                return there.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        }
        return InsertDept(db, parent, strName, lId);
    });
    // InsertDept has set lId inside Write, so the event carries the id of the new department.
    if (rc == 0)
        Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, lId);
    return rc;
}

int RenameDepartment(long long lId, const std::string& strName)
{
    if (const int rc = CheckText(strName, Name(kMaxDepartmentName)))
        return rc;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "UPDATE acs_depts SET name=?2 WHERE id=?1");
        st.Bind(1, lId).Bind(2, strName);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // An UPDATE that matches no row is no error in SQLite, so the count of changed rows
        // reveals an unknown id. Setting the name a department already has still counts as one
        // change.
        return sqlite3_changes(db) == 1 ? 0 : int(SVC_ERR_OBJECT_NOT_FOUND);
    });
    if (rc == 0)
        Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, lId);
    return rc;
}

int AddPerson(long long lDeptId, const std::string& strName, const std::string& strPersonNo, const std::string& strPhone,
              long long& lId)
{
    if (const int rc = CheckText(strName, Name(kMaxDepartmentName)))
        return rc;
    if (const int rc = CheckText(strPersonNo, Name(32)))
        return rc;
    return Store::Instance().Write([&](sqlite3* db) -> int {
        // As with departments, no foreign key guards dept_id, so an unknown department is refused
        // here.
        Stmt there(db, "SELECT 1 FROM acs_depts WHERE id=?1");
        there.Bind(1, lDeptId);
        if (!there.Step())
            return there.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        return InsertStaff(db, lDeptId, strName, strPersonNo, strPhone, lId);
    });
}

int DepartmentsNamed(sqlite3* db, const std::string& strList, std::string& strIds)
{
    // The outer commas let the first and last names match like those in the middle, and make names
    // match whole: the list "Sales Team" does not find a department "Sales".
    const std::string list = "," + strList + ",";
    QJsonArray ids;
    Stmt st(db, "SELECT id, name FROM acs_depts");
    while (st.Step()) {
        // The comparison is exact, case included. Departments that share a name are all added;
        // names nobody has are passed over.
        if (list.find("," + st.Text(1) + ",") != std::string::npos)
            ids.append(st.Int64(0));
    }
    if (const int rc = st.Finished())
        return rc;
    // No match gives "[]" and still returns 0. On a failed read strIds is left as it was.
    strIds = QJsonDocument(ids).toJson(QJsonDocument::Compact).toStdString();
    return 0;
}

QByteArray PersonPhoto(unsigned long long nSeed, long long lPersonId)
{
    // A page shows the same persons again and again: their photos are kept.
    static std::mutex mutex;
    // Holds up to 256 photos. Even a lookup changes the cache's order of use, so reads need the
    // mutex as much as inserts do.
    static QCache<long long, QByteArray> cache(256);
    const long long key = lPersonId ^ static_cast<long long>(nSeed << 1);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The copy is made under the lock, because the cache owns p and an insert from another
        // thread may delete it.
        if (const QByteArray* p = cache.object(key))
            return *p;
    }
    // Drawn without the lock, so a slow drawing does not hold up other threads. Two threads may
    // draw the same photo; the later insert then replaces the earlier. Ids 50000 apart share a
    // face number.
    const QByteArray drawn = Faces::DrawPhoto(nSeed, kPhotoBase + static_cast<int>(lPersonId % 50000));
    std::lock_guard<std::mutex> lock(mutex);
    // The cache takes ownership of the new array and deletes it when it is pushed out.
    cache.insert(key, new QByteArray(drawn));
    return drawn;
}

QByteArray PassCapture(unsigned long long nSeed, long long lPassId)
{
    // The same seed and pass id lead to the same face number, so a capture can be drawn again on
    // demand and is not kept.
    const uint64_t h = SiteKeys::Hash(nSeed, kHashCapture, static_cast<uint64_t>(lPassId));
    return Faces::DrawPhoto(nSeed, 300000 + static_cast<int>(h % 50000));
}

} // namespace Inout
} // namespace Svc

using namespace Svc;

int CServiceManager::GetDeptRoot(COrgBean& oOrg)
{
    return Run("GetDeptRoot", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Picks the root by the same rule as RootDepartment. The two must agree, or a department
        // added with parent 0 would land outside the tree shown.
        Stmt st(db, "SELECT id, name FROM acs_depts WHERE parent_id=0 ORDER BY sort, id LIMIT 1");
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        COrgBean root;
        root.lOrgId = st.Int64(0);
        root.nOrgType = Inout::kDepartmentOrgType;
        root.strOrgName = st.Text(1);
        oOrg = root;
        return 0;
    });
}

int CServiceManager::GetSubDeptOrgList(long long lDeptId, int nOrgType, std::list<COrgBean>& listOrg)
{
    return Run("GetSubDeptOrgList", [&]() -> int {
        if (nOrgType != Inout::kDepartmentOrgType)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Without this check an unknown department would look like one without children, an empty
        // list and success.
        Stmt there(db, "SELECT 1 FROM acs_depts WHERE id=?1");
        there.Bind(1, lDeptId);
        if (!there.Step())
            return there.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        std::list<COrgBean> out;
        Stmt st(db, "SELECT id, name FROM acs_depts WHERE parent_id=?1 ORDER BY sort, id");
        st.Bind(1, lDeptId);
        while (st.Step()) {
            COrgBean o;
            o.lOrgId = st.Int64(0);
            o.lParentId = lDeptId;
            o.nOrgType = Inout::kDepartmentOrgType;
            o.strOrgName = st.Text(1);
            out.push_back(o);
        }
        if (const int rc = st.Finished())
            return rc;
        // The caller's list is replaced once all rows have been read, so an error leaves it
        // untouched.
        listOrg.swap(out);
        return 0;
    });
}

long long SimControl::AddDepartment(long long lParentId, const std::string& strName)
{
    long long id = 0;
    // The control switch is tested first, so nothing is written while it is off. A disabled
    // control and a failed insert both come back as -1.
    return ControlEnabled() && Inout::AddDepartment(lParentId, strName, id) == 0 ? id : -1;
}

int SimControl::RenameDepartment(long long lDeptId, const std::string& strName)
{
    // Unlike the calls that return an id, this one passes the error code on to the caller.
    return ControlEnabled() ? Inout::RenameDepartment(lDeptId, strName) : SVC_ERR_NOT_SUPPORTED;
}

long long SimControl::AddAccessPerson(long long lDeptId, const std::string& strName, const std::string& strPersonNo)
{
    long long id = 0;
    // The phone is left empty. A person number already in use gives -1, like any other failure.
    return ControlEnabled() && Inout::AddPerson(lDeptId, strName, strPersonNo, std::string(), id) == 0 ? id : -1;
}

int SimControl::BuildAccessScale(int nDepartments, int nPersons, int nPasses, int nDays)
{
    return ControlEnabled() ? Inout::BuildScale(nDepartments, nPersons, nPasses, nDays) : SVC_ERR_NOT_SUPPORTED;
}

// clang-format off
SVC_MIGRATION("inout", 1,
              "CREATE TABLE acs_depts(id INTEGER PRIMARY KEY AUTOINCREMENT, parent_id INTEGER NOT NULL, name TEXT NOT NULL,"
              " sort INTEGER NOT NULL DEFAULT 0);"
              SVC_WIDE_IDS("acs_depts")
              "CREATE INDEX acs_depts_parent ON acs_depts(parent_id, sort, id);"
              "CREATE TABLE acs_staff(id INTEGER PRIMARY KEY AUTOINCREMENT, dept_id INTEGER NOT NULL, name TEXT NOT NULL,"
              " person_no TEXT NOT NULL UNIQUE, phone TEXT NOT NULL DEFAULT '');"
              SVC_WIDE_IDS("acs_staff")
              "CREATE INDEX acs_staff_dept ON acs_staff(dept_id);"
              "CREATE TABLE acs_inout(id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, door TEXT NOT NULL,"
              " direction INTEGER NOT NULL, person_type INTEGER NOT NULL, person_id INTEGER NOT NULL DEFAULT 0,"
              " name TEXT NOT NULL DEFAULT '', phone TEXT NOT NULL DEFAULT '', dept_id INTEGER NOT NULL DEFAULT 0,"
              " department TEXT NOT NULL DEFAULT '', person_no TEXT NOT NULL DEFAULT '', camera INTEGER NOT NULL DEFAULT 0);"
              SVC_WIDE_IDS("acs_inout")
              "CREATE INDEX acs_inout_time ON acs_inout(time, id);"
              "CREATE INDEX acs_inout_person ON acs_inout(person_id, time);"
              "CREATE TABLE acs_attendance(person_id INTEGER NOT NULL, day INTEGER NOT NULL, first_in INTEGER NOT NULL,"
              " last_out INTEGER NOT NULL, duration INTEGER NOT NULL, door TEXT NOT NULL, PRIMARY KEY(person_id, day))"
              " WITHOUT ROWID;"
              "CREATE INDEX acs_attendance_day ON acs_attendance(day);");
// clang-format on

// Attendance rows are read newest day first: the index runs that way, so a
// search walks it forward instead of backward over the month.
SVC_MIGRATION("inout", 2,
              "CREATE INDEX acs_attendance_day_person ON acs_attendance(day DESC, person_id);"
              "DROP INDEX acs_attendance_day;");
