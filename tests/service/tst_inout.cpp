// Departments, entry and exit passes and attendance in the service: the
// department tree with its event, attendance figures for fixed sets of
// passes (across midnight, without an exit, out of order), the kept
// attendance equal to one rebuilt from every pass, the pass search by each
// of its items, the department item with a comma in a name, the persons
// found by name for a visitor, and the rights and failed reads of the five
// operations; the row times on the days a zone's clock changes, and the
// count of a search kept for its pages only until the passes change.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "access/Inout.h"
#include "core/Store.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <algorithm>
#include <mutex>
#include <random>

#include <time.h>

namespace InoutTests {

CServiceManager* isvc()
{
    return CServiceManager::GetInstance();
}

// Counts department change events for a test. The mutex covers both the writing in OnNotify and
// the reading in Count, so the service may notify from another thread while the test reads.
struct OrgEvents : IObserver<CEventBean>
{
    std::mutex mutex;
    int nOrgs = 0;
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The comparison adds 1 or 0: other events that reach the observer leave the count as it
        // was.
        nOrgs += e->nType == SVC_EVENT_ORGS_CHANGED;
    }
    int Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return nOrgs;
    }
};

// Local time on a fixed Monday: day 0 .. n, "HH:mm".
long long At(int nDay, const char* szTime)
{
    // The text needs two-digit hours and minutes. One that does not parse gives an invalid QTime,
    // for which QDateTime takes midnight, so a mistyped time shows up as wrong rows rather than as
    // an error.
    const QTime t = QTime::fromString(QLatin1String(szTime), QStringLiteral("HH:mm"));
    // The day is moved on the calendar before the time is set, so the wall clock reads szTime on
    // the target day even if the clock changed in between. At(1, "06:00") is 2026-03-03 06:00 in
    // the zone the process runs in.
    return QDateTime(QDate(2026, 3, 2).addDays(nDay), t).toSecsSinceEpoch();
}

QString Text(int nDay, const char* szTime)
{
    return QDateTime::fromSecsSinceEpoch(At(nDay, szTime)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Builds the condition with its two time bounds first, key 5 with relation 3 for the start and 4
// for the end, both as seconds in text. The extra items follow and narrow the search further.
CAlarmQueryCond AttendanceCond(long long nFrom, long long nTo, const std::list<CAlarmQueryCondItem>& extra = {}, int nPage = 50)
{
    CAlarmQueryCond c;
    c.nPageSize = nPage;
    c.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(nFrom)));
    c.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(nTo)));
    c.listItem.insert(c.listItem.end(), extra.begin(), extra.end());
    return c;
}

// Every attendance row of a condition, page after page, as one text each.
QStringList AttendanceRows(const CAlarmQueryCond& oCond, int* pCode = nullptr)
{
    QStringList out;
    // Works on a copy, so the caller's start index neither matters nor changes: a condition last
    // used for some middle page is still read from the first row.
    CAlarmQueryCond c = oCond;
    // The page size must be above 0, or the start would not move on. With 12 rows and pages of 5
    // the starts are 0, 5 and 10, and 10 + 5 >= 12 ends the loop.
    for (unsigned int start = 0;; start += static_cast<unsigned int>(c.nPageSize)) {
        c.nStartIndex = static_cast<int>(start);
        unsigned int total = 0;
        std::list<CAttendanceRecord> rows;
        const int rc = isvc()->AcsQueryAttendanceRecord(c, total, rows);
        // Holds the code of the last page read. On a failure the rows gathered so far are
        // returned, so without pCode a failed read looks like a shorter list.
        if (pCode)
            *pCode = rc;
        if (rc != 0)
            return out;
        // The order of the fields is a contract with the tests: they build their expected rows as
        // day, person ID, door, first entry, last exit and seconds, and attendancePagesInAnyOrder
        // cuts field 1 out as the person ID.
        for (const CAttendanceRecord& r : rows)
            out << QString::fromStdString(r.strDate + "|" + r.strPersonId + "|" + r.strDoor + "|" + r.strFirstIn + "|"
                                          + r.strLastOut + "|" + std::to_string(r.nDuration));
        // The end is found from the total, not from a short page, so a total that is too small
        // would cut the list and fail the comparison.
        if (start + static_cast<unsigned int>(c.nPageSize) >= total)
            return out;
    }
}

// One pass to store: nDay counts from the fixed Monday of At, and nDirection is kDirectionIn or
// kDirectionOut.
struct P
{
    int nDay;
    const char* szTime;
    int nDirection;
};
using Passes = QList<P>;
using Rows = QStringList;

// One search item as a test table carries it, turned into a CAlarmQueryCondItem by the test. As
// the rows use the keys, 1 is the name in a record search, 2 the department, 4 the door, 5 the
// time and its order, 32 the person ID, 33 the kind of person, 34 the name in the person search
// and 35 the direction.
struct Item
{
    int nKey;
    int nRelation;
    std::string strValue;
};
using Items = QList<Item>;

} // namespace InoutTests

// Lets the lists travel through the QVariant columns that addColumn and QFETCH use. The macro
// specialises a Qt template, so it has to stand outside the namespace and name the types in full.
Q_DECLARE_METATYPE(InoutTests::Passes)
Q_DECLARE_METATYPE(InoutTests::Items)
using namespace InoutTests;

// Apart from the two table searches, each test row starts with a fresh service, an admin session
// and one empty department, "Test Bench", whose id is in dept. Tests put their own persons there,
// which keeps them apart from the seeded ones.
class TestInout : public QObject
{
    Q_OBJECT

    long long dept = -1;
    // The rows of a search table only read what their first row stored:
    // they share its site.
    QByteArray m_siteOf;
    QMap<QString, long long> m_persons; // stored by the first row, by name

private slots:
    void init()
    {
        // QtTest calls init before each data row, not once per test function, so the name of the
        // running function tells whether a row belongs to a search that shares its site.
        const QByteArray function = QTest::currentTestFunction();
        const bool table = function == "passSearch" || function == "personSearch";
        if (table && function == m_siteOf)
            return;
        // The mark is cleared before the site is built and set again as the last step. A failed
        // check returns from init at once, so a half-built site stays unmarked and the next row
        // builds it anew.
        m_siteOf.clear();
        m_persons.clear();
        // The order matters: the login belongs to the service just set up, and the department is
        // added to that service's store.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        dept = SimControl::AddDepartment(0, "Test Bench");
        QVERIFY(dept > 0);
        if (table)
            m_siteOf = function;
    }
    // Runs even when a failed check has left the test early, so a read failure set by refusals
    // does not carry over into the next test.
    void cleanup() { Svc::Store::FailReads(std::string()); }

    // The seeded tree read as the attendance page reads it, one level per
    // call; a department added or renamed raises event 36 once and shows.
    void departmentTree()
    {
        COrgBean root;
        QCOMPARE(isvc()->GetDeptRoot(root), 0);
        QCOMPARE(root.strOrgName, std::string("Head Office"));
        QCOMPARE(root.nOrgType, 6);
        std::list<COrgBean> subs;
        QCOMPARE(isvc()->GetSubDeptOrgList(root.lOrgId, 6, subs), 0);
        QStringList names;
        for (const COrgBean& o : subs) {
            names << QString::fromStdString(o.strOrgName);
            QCOMPARE(o.lParentId, root.lOrgId);
            // Guards against a caller or a table that would hold the id in 32 bits: such an id
            // would be cut. The message states the rule that is expected to hold.
            QVERIFY2(o.lOrgId > 0xFFFFFFFFLL, "department ids do not fit 32 bits");
        }
        // The exact list checks three things: the order by name, the department init added, and
        // that one level is returned. Software and Human Resources, which departmentItem finds,
        // lie deeper and are absent.
        QCOMPARE(names, (QStringList{"Administration", "Engineering", "Operations", "Sales", "Test Bench"}));
        // A type other than the tree's own is refused as a bad parameter, whereas an unknown
        // parent is reported as not found rather than as an empty level.
        QCOMPARE(isvc()->GetSubDeptOrgList(root.lOrgId, 3, subs), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(isvc()->GetSubDeptOrgList(12345, 6, subs), int(SVC_ERR_OBJECT_NOT_FOUND));

        // Events of the start (the department of init among them) are out first.
        QVERIFY(SimControl::WaitIdle(15000));
        // The observer lives on the stack and is attached by its address, so it has to be detached
        // before the function ends.
        OrgEvents seen;
        SVC_VERIFY(isvc()->AttachServiceEvent(&seen, EVENT_GROUP_DEVICE));
        const long long sub = SimControl::AddDepartment(dept, "Night, Weekend");
        QVERIFY(sub > 0);
        QCOMPARE(SimControl::RenameDepartment(sub, "Night, Weekends"), 0);
        // The rename of an unknown id has to fail without an event. The count of 2 checked below
        // is therefore one for the added department and one for the rename that succeeded.
        QCOMPARE(SimControl::RenameDepartment(424242, "Nobody"), int(SVC_ERR_OBJECT_NOT_FOUND));
        // Events are waited for before the observer is detached; otherwise one still on its way
        // would be missing from the count.
        QVERIFY(SimControl::WaitIdle(15000));
        SVC_VERIFY(isvc()->DetachServiceEvent(&seen, EVENT_GROUP_DEVICE));
        QCOMPARE(seen.Count(), 2);
        QCOMPARE(isvc()->GetSubDeptOrgList(dept, 6, subs), 0);
        QCOMPARE(subs.size(), size_t(1));
        QCOMPARE(subs.front().strOrgName, std::string("Night, Weekends"));
    }

    void attendanceFromPasses_data()
    {
        QTest::addColumn<Passes>("passes");
        QTest::addColumn<Rows>("rows");
        const int in = Svc::Inout::kDirectionIn;
        const int out = Svc::Inout::kDirectionOut;
        // Builds an expected row in the field order of AttendanceRows. Person and door are fixed
        // to those attendanceFromPasses stores, and nDay is the day the row is booked on, which
        // for a stay across midnight is the day of the entry.
        auto row = [](int nDay, const QString& first, const QString& last, int nSeconds) {
            return QDate(2026, 3, 2).addDays(nDay).toString(QStringLiteral("yyyy-MM-dd")) + "|T0001|Gate A|" + first + "|"
                   + last + "|" + QString::number(nSeconds);
        };
        QTest::newRow("one day") << Passes{{0, "08:00", in}, {0, "17:00", out}}
                                 << Rows{row(0, Text(0, "08:00"), Text(0, "17:00"), 9 * 3600)};
        // Time outside is not counted: 08:00 to 12:00 and 13:00 to 17:30 make 4 + 4.5 hours, 30600
        // seconds, although first entry and last exit lie 9.5 hours apart.
        QTest::newRow("lunch break") << Passes{{0, "08:00", in}, {0, "12:00", out}, {0, "13:00", in}, {0, "17:30", out}}
                                     << Rows{row(0, Text(0, "08:00"), Text(0, "17:30"), 8 * 3600 + 1800)};
        QTest::newRow("across midnight")
            << Passes{{0, "22:00", in}, {1, "06:00", out}} << Rows{row(0, Text(0, "22:00"), Text(1, "06:00"), 8 * 3600)};
        // The same stay with the exit stored first has to give the same row, so pairing follows
        // the time of the passes and not the order in which they arrive.
        QTest::newRow("across midnight, exit written first")
            << Passes{{1, "06:00", out}, {0, "22:00", in}} << Rows{row(0, Text(0, "22:00"), Text(1, "06:00"), 8 * 3600)};
        QTest::newRow("no exit") << Passes{{0, "08:00", in}} << Rows{row(0, Text(0, "08:00"), QString(), 0)};
        // The open entry of day 0 is not closed by the exit of day 1, which belongs to the nearer
        // entry at 08:05. Day 0 keeps a row with no exit and 0 seconds, and day 1 gets 8 h 55 min.
        QTest::newRow("no exit, then a whole day")
            << Passes{{0, "08:00", in}, {1, "08:05", in}, {1, "17:00", out}}
            << Rows{row(1, Text(1, "08:05"), Text(1, "17:00"), 8 * 3600 + 55 * 60), row(0, Text(0, "08:00"), QString(), 0)};
        QTest::newRow("exit without entry") << Passes{{0, "17:00", out}} << Rows{row(0, QString(), Text(0, "17:00"), 0)};
        // The 25 hours between the passes exceed what counts as one stay. The exit gets a row on
        // its own day without an entry, and neither row has a duration.
        QTest::newRow("stay too long to be one")
            << Passes{{0, "08:00", in}, {1, "09:00", out}}
            << Rows{row(1, QString(), Text(1, "09:00"), 0), row(0, Text(0, "08:00"), QString(), 0)};
        // The stay is counted from the later entry, 09:00 to 10:00, which is 3600 seconds, while
        // the row still shows 08:00 as the first entry.
        QTest::newRow("a later entry closes nothing")
            << Passes{{0, "08:00", in}, {0, "09:00", in}, {0, "10:00", out}}
            << Rows{row(0, Text(0, "08:00"), Text(0, "10:00"), 3600)};
    }

    // One person's passes at "Gate A" give these rows, newest day first.
    void attendanceFromPasses()
    {
        QFETCH(Passes, passes);
        QFETCH(Rows, rows);
        const long long person = SimControl::AddAccessPerson(dept, "Tess Tester", "T0001");
        QVERIFY(person > 0);
        // The passes go in exactly in the order of the table, which the rows with the exit first
        // depend on. A stored pass answers with a value above 0.
        for (const P& p : passes)
            QVERIFY(SimControl::InjectInoutPass(person, "Gate A", p.nDirection, At(p.nDay, p.szTime)) > 0);
        // The seeded persons have attendance around the present day, so the person ID item keeps
        // their rows out when the tests run near the fixed dates.
        const CAlarmQueryCond cond = AttendanceCond(At(-1, "00:00"), At(3, "00:00"), {CAlarmQueryCondItem(32, 5, "T0001")});
        QCOMPARE(AttendanceRows(cond), rows);
    }

    // The rows kept pass by pass, whatever order the passes came in, are
    // those a rebuild from every pass gives.
    void keptAttendanceEqualsRebuilt()
    {
        QList<long long> persons;
        for (int i = 0; i < 3; ++i)
            persons << SimControl::AddAccessPerson(dept, "Person " + std::to_string(i), "K00" + std::to_string(i));
        // A shuffled week of passes: stays across midnight, missed exits and entries.
        QList<std::tuple<long long, long long, int>> passes;
        // Each person enters at 07:00, 12:00 or 17:00 and leaves 4 + day + i hours later. Person 2
        // on day 5 enters at 17:00 and leaves 11 hours later, at 04:00 of the next day; the stays
        // of persons 0 and 1 end on the day they began.
        for (int day = 0; day < 6; ++day)
            for (int i = 0; i < 3; ++i) {
                const long long base = At(day, "07:00") + i * 3600 * 5;
                passes << std::make_tuple(persons[i], base, 0) << std::make_tuple(persons[i], base + 3600 * (4 + day + i), 1);
                // The extra pass unbalances some days. For day 0, person 0 it is an entry at 12:00
                // after the exit at 11:00, which stays open. For day 1, person 2 it is an exit one
                // hour before the regular one, which then has no entry left.
                if ((day + i) % 3 == 0)
                    passes << std::make_tuple(persons[i], base + 3600 * (5 + day), (day + i) % 2);
            }
        // The fixed seed repeats the same order on each run with the same standard library, so a
        // failure can be reproduced.
        std::mt19937 rng(7);
        std::shuffle(passes.begin(), passes.end(), rng);
        for (const auto& p : passes)
            QVERIFY(SimControl::InjectInoutPass(std::get<0>(p), "Gate B", std::get<2>(p), std::get<1>(p)) > 0);

        // Pages of 7 make AttendanceRows read the rows in several calls. The range starts two days
        // early and ends late enough for the stays that run past midnight.
        const CAlarmQueryCond cond = AttendanceCond(At(-2, "00:00"), At(9, "00:00"), {CAlarmQueryCondItem(1, 5, "Person ")}, 7);
        const QStringList kept = AttendanceRows(cond);
        // Three persons with an entry on each of six days give at least 18 rows. Without this
        // check two empty lists would compare as equal.
        QVERIFY(kept.size() >= 18);
        // The rebuild runs inside the store's Write, on the connection it hands out. The second
        // reading below uses the same condition, so a difference can come only from the rebuilt
        // rows.
        QCOMPARE(Svc::Store::Instance().Write([](sqlite3* db) { return Svc::Inout::RebuildAttendance(db); }), 0);
        QCOMPARE(AttendanceRows(cond), kept);
    }

    // The times of the rows are those of the zone, also on the days its
    // clock changes: an hour skipped or repeated, midnight skipped.
    void attendanceTimesAcrossClockChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("oddDay");
        QTest::newRow("summer time begins") << QByteArray("Europe/Berlin") << QDate(2026, 3, 27) << QDate(2026, 3, 29);
        QTest::newRow("summer time ends") << QByteArray("Europe/Berlin") << QDate(2026, 10, 23) << QDate(2026, 10, 25);
        QTest::newRow("midnight skipped") << QByteArray("America/Santiago") << QDate(2026, 9, 4) << QDate(2026, 9, 6);
        // The clock goes back as 4 April ends, so the long day is the 4th itself and not the 5th;
        // the check on oddDay in the test measures around that day.
        QTest::newRow("midnight repeated") << QByteArray("America/Santiago") << QDate(2026, 4, 3) << QDate(2026, 4, 4);
    }

    void attendanceTimesAcrossClockChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, from);
        QFETCH(QDate, oddDay);
        // TZ belongs to the whole process. The destructor puts it back on each way out, also when
        // a failed check or QSKIP returns early; otherwise later tests would compute At in the
        // wrong zone.
        struct ZoneGuard
        {
            // This initialiser runs before the constructor's body, so it still reads the zone as
            // it was before the change.
            QByteArray old = qgetenv("TZ");
            explicit ZoneGuard(const QByteArray& z)
            {
                qputenv("TZ", z);
                // Makes the C library take up the new TZ at once, so that local time in this
                // process follows the zone under test from here on.
                tzset();
            }
            ~ZoneGuard()
            {
                // An unset variable reads as null, unlike one set to an empty text. It is removed
                // again rather than left behind as an empty value, which the C library would treat
                // differently.
                if (old.isNull())
                    qunsetenv("TZ");
                else
                    qputenv("TZ", old);
                tzset();
            }
        } guard(zone);
        // From noon to noon two days later is 172800 seconds unless the clock changes in between;
        // an hour skipped or repeated makes it 169200 or 176400. Equality means the system lacks
        // the zone or its rule, so the test would prove nothing.
        if (QDateTime(oddDay.addDays(-1), QTime(12, 0)).secsTo(QDateTime(oddDay.addDays(1), QTime(12, 0))) == 2 * 86400)
            QSKIP("the zone's clock changes are not known here");

        const long long person = SimControl::AddAccessPerson(dept, "Zoe Zone", "Z0001");
        QVERIFY(person > 0);
        // A stay every five hours (every hour of the day in turn) over five
        // days, with odd minutes and seconds.
        const long long start = QDateTime(from, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        std::vector<Svc::Inout::Pass> passes;
        // The step is 18431 seconds and a stay lasts 11833, so each exit comes before the next
        // entry and the list is in time order. Five days hold 24 stays, starting at midnight UTC
        // and not at local midnight.
        for (long long t = start; t < start + 5 * 86400; t += 5 * 3600 + 7 * 60 + 11) {
            passes.push_back({t, Svc::Inout::kDirectionIn, "Gate Z"});
            passes.push_back({t + 3 * 3600 + 17 * 60 + 13, Svc::Inout::kDirectionOut, "Gate Z"});
        }
        for (const Svc::Inout::Pass& p : passes)
            QVERIFY(SimControl::InjectInoutPass(person, p.strDoor, p.nDirection, p.nTime) > 0);

        // Each time as QDateTime reads it in the zone.
        auto text = [](long long t) {
            // A time of 0 stands for a missing entry or exit and becomes an empty text, as in the
            // rows the service returns.
            return t > 0 ? QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
        };
        // The pairing and the durations come from Compute itself, so this test is about the days
        // and times as text. Compute yields the oldest day first and the service the newest, hence
        // the prepend.
        QStringList expected;
        for (const Svc::Inout::DayRow& r : Svc::Inout::Compute(passes))
            expected.prepend(QDateTime::fromSecsSinceEpoch(r.nDay).toString(QStringLiteral("yyyy-MM-dd")) + "|Z0001|Gate Z|"
                             + text(r.nFirstIn) + "|" + text(r.nLastOut) + "|" + QString::number(r.nDuration));
        // Ensures that the comparison covers several days, and with pages of 4 also more than one
        // page.
        QVERIFY(expected.size() >= 5);
        const CAlarmQueryCond cond =
            AttendanceCond(start - 2 * 86400, start + 8 * 86400, {CAlarmQueryCondItem(32, 5, "Z0001")}, 4);
        QCOMPARE(AttendanceRows(cond), expected);
    }

    // The count of a search is kept for its further pages but never past a
    // change: a pass that adds a day shows in the total of the next page.
    void attendanceTotalFollowsChanges()
    {
        const long long person = SimControl::AddAccessPerson(dept, "Tess Tester", "T0001");
        QVERIFY(person > 0);
        for (int day = 0; day < 3; ++day) {
            QVERIFY(SimControl::InjectInoutPass(person, "Gate A", Svc::Inout::kDirectionIn, At(day, "08:00")) > 0);
            QVERIFY(SimControl::InjectInoutPass(person, "Gate A", Svc::Inout::kDirectionOut, At(day, "17:00")) > 0);
        }
        // The page size of 2 is smaller than the number of days, so the total comes from the count
        // of the search and cannot be the length of a page. The lambda below changes the start
        // index of this same condition.
        CAlarmQueryCond cond = AttendanceCond(At(-1, "00:00"), At(9, "00:00"), {CAlarmQueryCondItem(32, 5, "T0001")}, 2);
        auto page = [&cond](int nStart, unsigned int& nTotal) {
            cond.nStartIndex = nStart;
            std::list<CAttendanceRecord> rows;
            const int rc = isvc()->AcsQueryAttendanceRecord(cond, nTotal, rows);
            QStringList days;
            for (const CAttendanceRecord& r : rows)
                days << QString::fromStdString(r.strDate);
            // A failure becomes a list with the code in it, so the comparison fails and shows
            // which code came back.
            return rc == 0 ? days : QStringList{QStringLiteral("error %1").arg(rc)};
        };
        auto day = [](int n) { return QDate(2026, 3, 2).addDays(n).toString(QStringLiteral("yyyy-MM-dd")); };
        unsigned int total = 0;
        QCOMPARE(page(0, total), (QStringList{day(2), day(1)}));
        QCOMPARE(total, 3u);
        QCOMPARE(page(2, total), QStringList{day(0)});
        QCOMPARE(total, 3u);

        // The new entry puts day 3 in front. The rows are now days 3, 2, 1, 0, so start 2 gives
        // days 1 and 0 where it gave day 0 before, and a total still kept from the earlier pages
        // would read 3.
        QVERIFY(SimControl::InjectInoutPass(person, "Gate A", Svc::Inout::kDirectionIn, At(3, "08:00")) > 0);
        QCOMPARE(page(2, total), (QStringList{day(1), day(0)}));
        QCOMPARE(total, 4u);
        // Another search has a count of its own.
        CAlarmQueryCond other = AttendanceCond(At(-1, "00:00"), At(9, "00:00"), {CAlarmQueryCondItem(32, 5, "T0002")}, 2);
        std::list<CAttendanceRecord> rows;
        // Nobody has the ID T0002, so this search must answer 0 and not the 4 kept for T0001; the
        // first search must then still answer its own 4.
        QCOMPARE(isvc()->AcsQueryAttendanceRecord(other, total, rows), 0);
        QCOMPARE(total, 0u);
        QCOMPARE(page(0, total), (QStringList{day(3), day(2)}));
        QCOMPARE(total, 4u);
    }

    // Pages asked for one after another go on from the last row read; a page
    // asked for out of turn counts from the start. Both give the rows of one
    // whole page, also where persons share a name and a page ends inside a day.
    void attendancePagesInAnyOrder()
    {
        // The numbers of the two persons named Sam Same run against the order in which they are
        // added, so the check on equal names can tell order of adding from order by person ID.
        const char* const persons[][2] = {{"Sam Same", "S0002"}, {"Ann Other", "S0003"}, {"Sam Same", "S0001"}, {"Zed Last", "S0004"}};
        for (const auto& p : persons) {
            const long long id = SimControl::AddAccessPerson(dept, p[0], p[1]);
            QVERIFY(id > 0);
            for (int day = 0; day < 3; ++day) {
                QVERIFY(SimControl::InjectInoutPass(id, "Gate A", Svc::Inout::kDirectionIn, At(day, "08:00")) > 0);
                QVERIFY(SimControl::InjectInoutPass(id, "Gate A", Svc::Inout::kDirectionOut, At(day, "17:00")) > 0);
            }
        }
        // No seeded person belongs to "Test Bench", so this item leaves exactly the four persons
        // added here.
        const std::list<CAlarmQueryCondItem> mine{CAlarmQueryCondItem(2, 9, "Test Bench")};
        // The reference for all comparisons below: one page large enough for four persons times
        // three days, 12 rows.
        const QStringList whole = AttendanceRows(AttendanceCond(At(-1, "00:00"), At(9, "00:00"), mine, 1000));
        QCOMPARE(whole.size(), 12);
        // Same names in the order the persons were added.
        QVERIFY(whole.at(0).contains("|S0003|") && whole.at(1).contains("|S0002|") && whole.at(2).contains("|S0001|"));

        // A day has four rows, so pages of 5 end inside a day: rows 0 to 4, 5 to 9 and 10 to 11.
        // The second starts after the first person of the second day.
        CAlarmQueryCond cond = AttendanceCond(At(-1, "00:00"), At(9, "00:00"), mine, 5);
        QCOMPARE(AttendanceRows(cond), whole);
        QStringList backwards;
        // None of these pages follows the one asked for before it, so the service cannot go on
        // from its last row. Putting each page in front of the earlier ones restores the forward
        // order.
        for (int start : {10, 5, 0}) {
            cond.nStartIndex = start;
            unsigned int total = 0;
            std::list<CAttendanceRecord> rows;
            QCOMPARE(isvc()->AcsQueryAttendanceRecord(cond, total, rows), 0);
            QCOMPARE(total, 12u);
            QStringList page;
            for (const CAttendanceRecord& r : rows)
                page << QString::fromStdString(r.strPersonId);
            backwards = page + backwards;
        }
        QStringList ids;
        for (const QString& row : whole)
            ids << row.section(QLatin1Char('|'), 1, 1);
        QCOMPARE(backwards, ids);
        // Turned again from the start, after the out-of-turn pages.
        QCOMPARE(AttendanceRows(cond), whole);
    }

    void passSearch_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("everything, newest first") << Items{{5, 7, ""}}
                                                  << QStringList{"Unknown", "Vera Visitor", "Tess Tester", "Tess Tester"};
        QTest::newRow("oldest first") << Items{{5, 6, ""}}
                                      << QStringList{"Tess Tester", "Tess Tester", "Vera Visitor", "Unknown"};
        // The comma belongs to the door's name and does not separate two doors.
        QTest::newRow("door as typed") << Items{{4, 5, "Lab, East"}}
                                       << QStringList{"Vera Visitor", "Tess Tester"};
        // Blanks are searched for as a door and match none; they do not count as an item left out,
        // which would return all four passes.
        QTest::newRow("door with blanks only") << Items{{4, 5, "  "}} << QStringList{};
        QTest::newRow("name") << Items{{1, 5, "Tess"}}
                              << QStringList{"Tess Tester", "Tess Tester"};
        QTest::newRow("out") << Items{{35, 0, "1"}}
                             << QStringList{"Unknown", "Tess Tester"};
        QTest::newRow("visitors") << Items{{33, 0, "0"}} << QStringList{"Vera Visitor"};
        QTest::newRow("unidentified") << Items{{33, 0, "2"}} << QStringList{"Unknown"};
        QTest::newRow("person ID") << Items{{32, 5, "T0001"}, {5, 6, ""}}
                                   << QStringList{"Tess Tester", "Tess Tester"};
        // This bound comes in addition to the 13:00 one that passSearch sets. The earlier bound
        // decides, and just the 09:00 pass is left.
        QTest::newRow("until 09:30") << Items{{5, 4, std::to_string(At(0, "09:30"))}}
                                     << QStringList{"Tess Tester"};
    }

    // Four passes of one morning found by each item of the search.
    void passSearch()
    {
        QFETCH(Items, items);
        QFETCH(QStringList, names);
        // Later rows find the passes of the first one, since init keeps the site; storing them
        // again would double the results. A map that is not empty marks them as stored.
        if (m_persons.isEmpty()) {
            const long long person = SimControl::AddAccessPerson(dept, "Tess Tester", "T0001");
            QVERIFY(person > 0);
            m_persons.insert(QStringLiteral("Tess Tester"), person);
            QVERIFY(SimControl::InjectInoutPass(person, "Lab, East", 0, At(0, "09:00")) > 0);
            QVERIFY(SimControl::InjectInoutPass(person, "Main Gate Face Terminal", 1, At(0, "10:00")) > 0);
            // A pass without a person has person id 0. Kind 0 with a name is a visitor and kind 2
            // without one is unidentified, which is what the items with key 33 tell apart.
            QVERIFY(SimControl::InjectInoutPass(0, "Lab, East", 0, At(0, "11:00"), 0, "Vera Visitor") > 0);
            QVERIFY(SimControl::InjectInoutPass(0, "Yard", 1, At(0, "12:00"), 2) > 0);
        }

        CAlarmQueryCond c;
        c.nPageSize = 20;
        c.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(At(0, "08:00"))));
        c.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(At(0, "13:00"))));
        for (const auto& i : items)
            c.listItem.push_back(CAlarmQueryCondItem(i.nKey, i.nRelation, i.strValue));
        std::list<CAcsPersonInoutRrecord> list;
        // Starts at a value no row expects, so a call that left the total unset would fail, also
        // where nothing is found and 0 is due.
        unsigned int total = 99;
        QCOMPARE(isvc()->AcsFindInoutRecord(c, list, total), 0);
        QStringList got;
        for (const CAcsPersonInoutRrecord& r : list)
            got << (r.strPersonName.empty() ? QStringLiteral("Unknown") : QString::fromStdString(r.strPersonName));
        QCOMPARE(got, names);
        QCOMPARE(total, static_cast<unsigned int>(names.size()));
    }

    // The pass export reads its pages in turn, each past the last pass
    // read, passes of the same second included: every pass once in either
    // order, none stored meanwhile ahead of it, none skipped when passes it
    // has read are deleted; later pages answer the total of the first.
    void passPagesInTurnReadEveryPassOnce_data()
    {
        QTest::addColumn<Items>("items");
        QTest::newRow("newest first") << Items{{5, 7, ""}};
        QTest::newRow("oldest first") << Items{{5, 6, ""}};
        // The test reads the meaning of a row from its items: relation 3 in the first place marks
        // a range, relation 6 in the last place oldest first. New rows have to keep to these
        // places.
        QTest::newRow("a range, newest first") << Items{{5, 3, std::to_string(At(0, "09:00") + 3)}, {5, 4, std::to_string(At(0, "09:00") + 30)}};
        QTest::newRow("a range, oldest first") << Items{{5, 3, std::to_string(At(0, "09:00") + 3)}, {5, 4, std::to_string(At(0, "09:00") + 30)}, {5, 6, ""}};
    }
    void passPagesInTurnReadEveryPassOnce()
    {
        QFETCH(Items, items);
        const long long first = At(0, "09:00");
        // Writes the row straight into the table, with the name and the second under the test's
        // control. Only the time and the name vary, so passes stored for the same second differ in
        // nothing else but their row id.
        auto store = [first](const QString& strName, long long nSecond) {
            return Svc::Store::Instance().Write([&](sqlite3* db) {
                Svc::Stmt st(db, "INSERT INTO acs_inout(time, door, direction, person_type, person_id, name, phone, dept_id,"
                                 " department, person_no, camera) VALUES(?1, 'Paged Door', 0, 0, 0, ?2, '', 0, '', '', 0)");
                st.Bind(1, first + nSecond).Bind(2, strName);
                return st.Exec() ? 0 : 1;
            });
        };
        // Three passes share each second: P0 to P2 lie at second 0 and P57 to P59 at second 19.
        // Pages of 5 therefore end between passes of the same second. The ranges start at second 3
        // and hold the 51 passes from P9 on.
        for (int i = 0; i < 60; ++i)
            QCOMPARE(store(QStringLiteral("P%1").arg(i), i / 3), 0);
        auto read = [&](int nStart, int nSize, unsigned int* pTotal = nullptr) {
            CAlarmQueryCond c;
            c.nPageSize = nSize;
            c.nStartIndex = nStart;
            c.listItem.push_back(CAlarmQueryCondItem(4, 5, "Paged Door"));
            for (const auto& i : items)
                c.listItem.push_back(CAlarmQueryCondItem(i.nKey, i.nRelation, i.strValue));
            std::list<CAcsPersonInoutRrecord> list;
            unsigned int total = 0;
            QStringList names;
            // A failed call gives a list of one entry. That is shorter than a page, so the paging
            // loop below ends and the comparison reports it.
            if (isvc()->AcsFindInoutRecord(c, list, total) != 0)
                return QStringList{QStringLiteral("failed")};
            for (const CAcsPersonInoutRrecord& r : list)
                names << QString::fromStdString(r.strPersonName);
            if (pTotal)
                *pTotal = total;
            return names;
        };
        const QStringList all = read(0, 1000);
        QVERIFY(all.size() >= 20);
        QStringList paged;
        for (int start = 0;; start += 5) {
            unsigned int total = 0;
            const QStringList page = read(start, 5, &total);
            paged << page;
            // Still the count of the first page, although two passes are stored and two deleted on
            // the way.
            QCOMPARE(total, static_cast<unsigned int>(all.size()));
            // A short page ends the loop, and an empty one would too. The total cannot serve here,
            // since it is not meant to follow the changes: without a range 61 passes are read
            // while it stays at 60.
            if (page.size() < 5)
                break;
            // Ten passes have been read by now, among them the two deleted here. Pages counted by
            // their offset would slip: with two rows gone from the front, start 10 would skip two
            // unread passes.
            if (start == 5) {
                QCOMPARE(store(QStringLiteral("Before"), -100), 0); // outside every search's far end
                QCOMPARE(store(QStringLiteral("After"), 1000), 0);
                QVERIFY(Svc::Store::Exec(Svc::Store::Instance().Db(),
                                         ("DELETE FROM acs_inout WHERE name IN ('" + all.at(1) + "', '" + all.at(2) + "')").toStdString().c_str()));
            }
        }
        QStringList expected = all;
        const bool oldestFirst = items.last().nRelation == 6;
        const bool ranged = items.size() > 1 && items.first().nRelation == 3;
        // Of the two new passes just the one beyond the far end is still ahead of the reading:
        // "After" when going towards later times, "Before" when going towards earlier ones. The
        // other lies behind the first page, and a range excludes both.
        if (!ranged)
            expected << (oldestFirst ? QStringLiteral("After") : QStringLiteral("Before"));
        QCOMPARE(paged, expected);
    }

    // What a pass carries: the person's department and ID as they were, a
    // registered photo for a person, a capture only where a camera was.
    void passRecordFields()
    {
        const long long person = SimControl::AddAccessPerson(dept, "Tess Tester", "T0001");
        QVERIFY(SimControl::InjectInoutPass(person, "Card Door", 0, At(0, "09:00")) > 0);
        QVERIFY(SimControl::InjectInoutPass(0, "Card Door", 1, At(0, "09:05"), 2) > 0);
        CAlarmQueryCond c;
        c.listItem.push_back(CAlarmQueryCondItem(4, 5, "Card Door"));
        c.listItem.push_back(CAlarmQueryCondItem(5, 6, ""));
        std::list<CAcsPersonInoutRrecord> list;
        unsigned int total = 0;
        // No page size: the service's page of 20.
        QCOMPARE(isvc()->AcsFindInoutRecord(c, list, total), 0);
        // The item with relation 6 sorts oldest first, so the person's pass at 09:00 is at the
        // front and the unidentified one of 09:05 at the back.
        QCOMPARE(list.size(), size_t(2));
        const CAcsPersonInoutRrecord& p = list.front();
        QCOMPARE(p.strDepartment, std::string("Test Bench"));
        QCOMPARE(p.strPersonId, std::string("T0001"));
        QCOMPARE(p.nPersonType, 1);
        QVERIFY(p.oCapturePic.baData.isEmpty());
        // These three bytes open a JPEG file, so the check tells a picture from other data without
        // comparing its content.
        QVERIFY(p.oRegisterPic.baData.startsWith("\xFF\xD8\xFF"));
        QVERIFY(list.back().oRegisterPic.baData.isEmpty());

        // The seeded passes at the terminals bring their captures.
        c.listItem.clear();
        // The text is a part of a door's name, such as "Main Gate Face Terminal", and there is no
        // time bound, so the seeded passes are found whenever the test runs.
        c.listItem.push_back(CAlarmQueryCondItem(4, 5, "Face Terminal"));
        c.nPageSize = 5;
        QCOMPARE(isvc()->AcsFindInoutRecord(c, list, total), 0);
        QVERIFY(total > 5);
        // The list has to be filled anew: the passes of the first search carry no capture and
        // would fail here if they had stayed in it.
        for (const CAcsPersonInoutRrecord& r : list)
            QVERIFY(r.oCapturePic.baData.startsWith("\xFF\xD8\xFF"));
    }

    // The department item names leaves joined by ","; a name holding a comma
    // is one department, not two.
    void departmentItem()
    {
        // The range moves with the present day, because the seeded attendance lies there and not
        // around the fixed Monday.
        const long long from = QDateTime::currentDateTime().addDays(-20).toSecsSinceEpoch();
        const long long to = QDateTime::currentDateTime().addDays(2).toSecsSinceEpoch();
        // Collects the departments as a set, since a department has many rows and their order does
        // not matter here. A failed search gives a name no department has, so it cannot pass for
        // an empty result.
        auto departments = [&](const std::string& strNames) {
            QSet<QString> out;
            CAlarmQueryCond c = AttendanceCond(from, to, {CAlarmQueryCondItem(2, 9, strNames)}, 1000);
            unsigned int total = 0;
            std::list<CAttendanceRecord> rows;
            if (isvc()->AcsQueryAttendanceRecord(c, total, rows) != 0)
                return QSet<QString>{QStringLiteral("failed")};
            for (const CAttendanceRecord& r : rows)
                out << QString::fromStdString(r.strDepartment);
            return out;
        };
        QCOMPARE(departments("Finance, Accounting"), (QSet<QString>{"Finance, Accounting"}));
        // Cutting at each comma would look for "Software", "Finance" and " Accounting" and lose
        // the second department. The names have to be matched against the departments that exist.
        QCOMPARE(departments("Software,Finance, Accounting"), (QSet<QString>{"Software", "Finance, Accounting"}));
        // The first part of a name with a comma is not a department, so nothing is found.
        QCOMPARE(departments("Finance"), QSet<QString>());
        // An empty item does not narrow the search. "Test Bench" is missing because it has no
        // attendance, not because it is left out.
        QCOMPARE(departments(""), (QSet<QString>{"Administration", "Human Resources", "Finance, Accounting", "Engineering",
                                                 "Software", "Hardware", "Operations", "Security", "Facilities", "Sales"}));
    }

    void personSearch_data()
    {
        QTest::addColumn<Items>("items");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("code");
        const Items employees{{33, 0, "1"}};
        auto named = [&](const std::string& strText) { return employees + Items{{34, 5, strText}}; };
        QTest::newRow("part of a name, either case") << named("tess") << QStringList{"Tess Tester"} << 0;
        // Taken as a wildcard, the sign would find all six persons and not the one whose name
        // contains it.
        QTest::newRow("percent sign as typed") << named("%") << QStringList{"100% Sure"} << 0;
        QTest::newRow("underscore as typed") << named("n_L") << QStringList{"Ann_Lee"} << 0;
        QTest::newRow("Chinese") << named("王") << QStringList{"小王", "王小明"} << 0;
        QTest::newRow("Chinese, inner part") << named("小明") << QStringList{"王小明"} << 0;
        QTest::newRow("quote stays text") << named("' OR '1'='1") << QStringList{} << 0;
        QTest::newRow("nobody") << named("Zebulon") << QStringList{} << 0;
        // The names of a refused row are not looked at: personSearch returns after it has checked
        // that total and list are unchanged.
        QTest::newRow("visitors are not visited") << Items{{33, 0, "0"}, {34, 5, "Tess"}} << QStringList{}
                                                  << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("name compared otherwise") << Items{{34, 0, "Tess Tester"}} << QStringList{}
                                                 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("an item of another search") << Items{{1, 5, "Tess"}} << QStringList{}
                                                   << int(SVC_ERR_INVALID_PARAMETER);
    }

    // The person to visit looked up by the typed name among the persons of
    // the departments: plain text, with the person's id and department.
    void personSearch()
    {
        QFETCH(Items, items);
        QFETCH(QStringList, names);
        QFETCH(int, code);
        if (m_persons.isEmpty()) {
            int n = 0;
            for (const char* name : {"Tess Tester", "100% Sure", "Ann_Lee", "Annie Lee", "王小明", "小王"}) {
                const long long id = SimControl::AddAccessPerson(dept, name, "V" + std::to_string(++n));
                // As with departments, person ids lie above 32 bits, so the comparison of
                // lPersonId further down would reveal an id that was cut.
                QVERIFY(id > 0xFFFFFFFFLL);
                m_persons[QString::fromUtf8(name)] = id;
            }
        }
        const QMap<QString, long long>& ids = m_persons;
        CAlarmQueryCond c;
        c.nPageSize = 20;
        for (const auto& i : items)
            c.listItem.push_back(CAlarmQueryCondItem(i.nKey, i.nRelation, i.strValue));
        // The total of 77 and the single empty entry are markers. A refused search must leave both
        // as they are, while a successful one has to replace them, also when it finds nobody.
        unsigned int total = 77;
        std::list<CAcsPersonBasicInfo> found(1);
        QCOMPARE(isvc()->AcsFindPersonList(c, total, found), code);
        if (code != 0) {
            QCOMPARE(total, 77u);
            QCOMPARE(found.size(), size_t(1));
            return;
        }
        QStringList got;
        for (const CAcsPersonBasicInfo& p : found) {
            got << QString::fromStdString(p.strName);
            // Looks up the id under the name just added to the list, which works because the six
            // names differ. A name returned with another person's id fails here.
            QCOMPARE(p.lPersonId, ids.value(got.last()));
            QCOMPARE(p.strDepartment, std::string("Test Bench"));
        }
        QCOMPARE(got, names);
        QCOMPARE(total, static_cast<unsigned int>(names.size()));
    }

    // More matches than a page: the page asked for, by name, and the count
    // of every match.
    void personSearchPages()
    {
        // Added from 25 down to 1, so that order by name and order of adding differ. The leading
        // zero makes the two agree with the numbers: as text, "Host 10" would come before "Host
        // 2".
        for (int i = 25; i >= 1; --i)
            QVERIFY(SimControl::AddAccessPerson(dept, QStringLiteral("Host %1").arg(i, 2, 10, QLatin1Char('0')).toStdString(),
                                                "H" + std::to_string(i))
                    > 0);
        CAlarmQueryCond c;
        c.nPageSize = 20;
        c.listItem.push_back(CAlarmQueryCondItem(34, 5, "host"));
        auto page = [&](int nStart) {
            c.nStartIndex = nStart;
            unsigned int total = 0;
            std::list<CAcsPersonBasicInfo> found;
            QStringList out;
            // The count has to be 25 on both pages, the second with its five rows included;
            // otherwise the page turns into a failure.
            if (isvc()->AcsFindPersonList(c, total, found) != 0 || total != 25)
                return QStringList{QStringLiteral("failed")};
            for (const CAcsPersonBasicInfo& p : found)
                out << QString::fromStdString(p.strName);
            return out;
        };
        const QStringList first = page(0);
        QCOMPARE(first.size(), 20);
        QCOMPARE(first.first(), QStringLiteral("Host 01"));
        QCOMPARE(first.last(), QStringLiteral("Host 20"));
        QCOMPARE(page(20), (QStringList{"Host 21", "Host 22", "Host 23", "Host 24", "Host 25"}));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("failingRead");
        QTest::addColumn<int>("code");
        // An operator is refused the three operations on persons' records, the ones whose names
        // start with "Acs", but may read the department tree.
        for (const char* op : {"AcsFindInoutRecord", "AcsQueryAttendanceRecord", "AcsFindPersonList", "GetDeptRoot", "GetSubDeptOrgList"}) {
            const bool records = QByteArray(op).startsWith("Acs");
            QTest::newRow(qPrintable(QStringLiteral("%1 operator").arg(op)))
                << op << "operator"
                << "" << (records ? int(SVC_ERR_NO_DEVICE_PERMISSION) : 0);
        }
        QTest::newRow("passes unreadable") << "AcsFindInoutRecord"
                                           << "admin"
                                           << "acs_inout" << int(SVC_ERR_DB_OPERATION_FAILED);
        QTest::newRow("attendance unreadable")
            << "AcsQueryAttendanceRecord"
            << "admin"
            << "acs_attendance" << int(SVC_ERR_DB_OPERATION_FAILED);
        QTest::newRow("persons unreadable") << "AcsFindPersonList"
                                            << "admin"
                                            << "acs_staff" << int(SVC_ERR_DB_OPERATION_FAILED);
        QTest::newRow("root unreadable") << "GetDeptRoot"
                                         << "admin"
                                         << "acs_depts" << int(SVC_ERR_DB_OPERATION_FAILED);
        // Unlike the rows above, this text is a piece of a condition and not the name of a table.
        QTest::newRow("level unreadable") << "GetSubDeptOrgList"
                                          << "admin"
                                          << "parent_id=" << int(SVC_ERR_DB_OPERATION_FAILED);
        QTest::newRow("bad item") << "AcsFindInoutRecord"
                                  << "admin"
                                  << "" << int(SVC_ERR_INVALID_PARAMETER);
    }

    // Who may read, and a read that fails answers 1001 with the caller's
    // list as it was, never an empty success.
    void refusals()
    {
        QFETCH(QString, op);
        QFETCH(QString, user);
        QFETCH(QString, failingRead);
        QFETCH(int, code);
        // Read while admin is still logged in and reads still work: GetSubDeptOrgList needs the
        // root's id, also in the row that makes the level unreadable.
        COrgBean root;
        QCOMPARE(isvc()->GetDeptRoot(root), 0);
        QCOMPARE(isvc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        // Set after the login, so that the failure meets the operation under test and not the
        // reads of the login itself.
        Svc::Store::FailReads(failingRead.toStdString());
        CAlarmQueryCond cond;
        cond.nPageSize = 20;
        if (QTest::currentDataTag() == QByteArray("bad item"))
            cond.listItem.push_back(CAlarmQueryCondItem(77, 0, "1"));
        const CAcsPersonInoutRrecord marker;
        // Each list starts with one entry and total with 77, so a call that fails after clearing
        // or partly filling the caller's data is noticed.
        std::list<CAcsPersonInoutRrecord> passes{marker};
        std::list<CAttendanceRecord> rows(1);
        std::list<COrgBean> subs(1);
        std::list<CAcsPersonBasicInfo> persons(1);
        unsigned int total = 77;
        int rc = -1;
        if (op == "AcsFindInoutRecord")
            rc = isvc()->AcsFindInoutRecord(cond, passes, total);
        else if (op == "AcsQueryAttendanceRecord")
            rc = isvc()->AcsQueryAttendanceRecord(cond, total, rows);
        else if (op == "AcsFindPersonList")
            rc = isvc()->AcsFindPersonList(cond, total, persons);
        else if (op == "GetDeptRoot")
            rc = isvc()->GetDeptRoot(root);
        else
            rc = isvc()->GetSubDeptOrgList(root.lOrgId, 6, subs);
        // Lifted before the checks, since a failing QCOMPARE returns from the function at once.
        Svc::Store::FailReads(std::string());
        QCOMPARE(rc, code);
        // A successful call may fill its list, so the markers are compared just for the refused
        // and failed ones.
        if (code != 0) {
            QCOMPARE(passes.size(), size_t(1));
            QCOMPARE(rows.size(), size_t(1));
            QCOMPARE(subs.size(), size_t(1));
            QCOMPARE(persons.size(), size_t(1));
            QCOMPARE(total, 77u);
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the output of moc is included below it,
// where the class is already known.
CORVANE_TEST(TestInout)
#include "tst_inout.moc"
