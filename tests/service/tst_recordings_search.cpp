/*
 * Searches the simulated recorders through the service and checks which recordings come back for a
 * channel, source, type and day, and which days the month calendar marks. The time zone is pinned
 * to UTC for the class and the clock to one moment, so days can be counted as 86400 seconds from
 * Today(). init() builds a fresh site for a test, except that rows of the two read-only search
 * tables share one. Two tests also call the archive's generator directly, to try other seeds and
 * time zones. Begin and end seconds are both part of a recording.
 */
#include "testenv.h"
#include "testmain.h"
#include "testzone.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "core/Store.h"
#include "archive/RecordModel.h"
#include "config/RecPlans.h"

#include <QtTest/QtTest>

#include <ctime>

// Recording searches over the simulated recorders: what a day holds per
// source and type, where recordings stop, the seven days kept, and the month
// calendar.
class TestRecordingsSearch : public QObject
{
    Q_OBJECT
public:
    // "Now" for every test: 2026-12-14 15:30:00 UTC.
    static long long Today() { return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }
    // What the devices' clocks read. The service itself runs eight hours earlier, at 07:30 UTC.
    static long long Now() { return Today() + 15 * 3600 + 30 * 60; }
    // The site's devices keep UTC+8: their clocks, and so their recordings, run 8 hours ahead.
    static const long long kDevicesAhead = 8 * 3600;

private:
    // Empty unless daySearch or refusedSearches built the present site. Any other test clears it,
    // as it may change what it finds.
    QByteArray m_siteOf; // the search table whose rows share the site
    // Null when TZ was not set at all, which differs from set but empty.
    QByteArray m_oldTz;
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    // Gives -1 for an unknown name, and also for a channel that is not of kind 0, such as an alarm
    // input.
    static CHN_ID Channel(const char* name)
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT id FROM channels WHERE name=?1 AND kind=0");
        st.Bind(1, name);
        return st.Step() ? st.Int64(0) : -1;
    }

    // Takes plain ints, so that refusedSearches can pass sources and types that do not exist.
    // Without code a failed search looks the same as one that found nothing.
    RECORD_LIST Search(CHN_ID chn, int src, int type, long long begin, long long end, int* code = nullptr)
    {
        RECORD_LIST list;
        const int rc = svc()->AvSearchRecord(chn, tagRecordSrc(src), tagRecordType(type), N_TIME_T(begin), N_TIME_T(end), list);
        if (code)
            *code = rc;
        return list;
    }

    // dayOffset 0 is today and -1 yesterday. The last second is b + 86399, as the end belongs to
    // the span; b + 86400 would already touch the next day.
    RECORD_LIST Day(CHN_ID chn, int src, int type, int dayOffset)
    {
        const long long b = Today() + dayOffset * 86400LL;
        return Search(chn, src, type, b, b + 86399);
    }

    // A recording from 10 to 19 lasts ten seconds, hence the + 1.
    static long long Seconds(const RECORD_LIST& list)
    {
        long long total = 0;
        for (const CRecordBean& r : list)
            total += r.nEndTime - r.nBeginTime + 1;
        return total;
    }

private slots:
    void init()
    {
        // The rows of a search table only read: they share the site built
        // for the first of them, each starting logged in as admin.
        const QByteArray function = QTest::currentTestFunction();
        // The names must match the slots. A table whose rows change the site must not be added
        // here, or its rows would depend on their order.
        const bool table = function == "daySearch" || function == "refusedSearches";
        if (table && function == m_siteOf) {
            // The row of refusedSearches without a session logs out, so the next row has to log in
            // again.
            if (svc()->SessionGetLoginStatus() != 1)
                QCOMPARE(TestEnv::Login("admin"), 0);
            return;
        }
        // Cleared before building and set again last. If the build or the login fails, QCOMPARE
        // leaves init() and the next row builds the site anew instead of using half of one.
        m_siteOf.clear();
        // Set before the service is built, so the site starts at the test's time.
        SimControl::SetClock(Now() - kDevicesAhead);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        if (table)
            m_siteOf = function;
    }

    void initTestCase()
    {
        // This machine at UTC: the days it reads are the days of UTC.
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "UTC0");
        // The C library takes over a changed TZ for certain only when told to, so each change of
        // the variable here is followed by this call.
        tzset();
    }

    void cleanupTestCase()
    {
        SimControl::SetClock(0);
        // Setting an empty TZ is not the same as having none, so a variable that was missing is
        // removed again.
        if (m_oldTz.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
    }

    // A device day is a run of consecutive typed pieces: no overlaps, a group
    // per run, new group after every gap, and most of the day recorded.
    void deviceDayIsConsecutiveTypedPieces()
    {
        const CHN_ID chn = Channel("A-Cam 03");
        QVERIFY(chn > 0);
        // runs counts the first piece of a day, gaps the breaks inside the days.
        int runs = 0, gaps = 0;
        QSet<int> types;
        // The six whole days before today that are still kept. Today is left out because it ends
        // at the clock.
        for (int day = -6; day <= -1; ++day) {
            // Source 2 is the device and type 21 asks for all recordings.
            const RECORD_LIST list = Day(chn, 2, 21, day);
            QVERIFY(!list.empty());
            const CRecordBean* prev = nullptr;
            for (const CRecordBean& r : list) {
                QCOMPARE(r.lChnId, chn);
                QCOMPARE(r.nRecordSrc, 2);
                QVERIFY(r.nBeginTime <= r.nEndTime);
                // A full search holds plain pieces and event types 1 to 5. Smart (6) and analytics
                // types are searched for on their own.
                QVERIFY(r.nRecordType == 0 || (r.nRecordType >= 1 && r.nRecordType <= 5));
                types.insert(r.nRecordType);
                if (prev) {
                    QVERIFY2(r.nBeginTime > prev->nEndTime, "pieces overlap");
                    // A piece that touches the one before it belongs to the same run and must
                    // differ in type, or the two would be one piece. A piece beginning exactly at
                    // midnight is left out, as the day's change may split a run.
                    if (r.nBeginTime == prev->nEndTime + 1 && r.nBeginTime % 86400 != 0) {
                        QCOMPARE(r.nGroupNo, prev->nGroupNo);
                        QVERIFY2(r.nRecordType != prev->nRecordType, "same type not merged");
                    } else if (r.nBeginTime > prev->nEndTime + 1) {
                        ++gaps;
                        QVERIFY(r.nGroupNo != prev->nGroupNo);
                    }
                } else {
                    ++runs;
                }
                prev = &r;
            }
            QVERIFY(Seconds(list) > 12 * 3600);
        }
        // 0 is plain recording and 2 is motion.
        QVERIFY(types.contains(0) && types.contains(2));
        // runs is 6 after six days that each held something, so more than 6 asks for at least one
        // gap.
        QVERIFY(runs + gaps > 6);
    }

    void daySearch_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<bool>("found");
        // Says nothing in rows that find nothing, as there is no piece to compare.
        QTest::addColumn<QList<int>>("types"); // allowed record types

        const QList<int> all{0, 1, 2, 3, 4, 5};
        QTest::newRow("device, yesterday") << "A-Cam 03" << 2 << 21 << -1 << true << all;
        // The seven days kept are today and the six before it, so -6 is the last offset that finds
        // something and -7 the first that does not.
        QTest::newRow("device, sixth day back") << "B-Cam 02" << 2 << 21 << -6 << true << all;
        QTest::newRow("device, seventh day back is gone") << "B-Cam 02" << 2 << 21 << -7 << false << all;
        QTest::newRow("device, ten days back") << "A-Cam 03" << 2 << 21 << -10 << false << all;
        QTest::newRow("device, tomorrow") << "A-Cam 03" << 2 << 21 << 1 << false << all;
        QTest::newRow("centre channel, centre") << "A-Cam 01" << 1 << 21 << -2 << true << all;
        QTest::newRow("single camera, centre") << "Gate LPR Camera" << 1 << 21 << -3 << true << all;
        QTest::newRow("no centre recording") << "A-Cam 03" << 1 << 21 << -1 << false << all;
        QTest::newRow("backup") << "A-Cam 01" << 4 << 21 << -1 << false << all;
        QTest::newRow("events") << "A-Cam 04" << 2 << 1 << -1 << true << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("motion") << "A-Cam 04" << 2 << 2 << -1 << true << QList<int>{2};
        QTest::newRow("plain") << "A-Cam 04" << 2 << 0 << -1 << true << QList<int>{0};
        QTest::newRow("smart") << "Hall Fisheye" << 2 << 6 << -2 << true << QList<int>{6};
        // 11 asks for the whole analytics family and gives each piece its own type; 14 or 12 ask
        // for one member of it.
        QTest::newRow("analytics") << "Yard Analytics Camera" << 2 << 11 << -1 << true << QList<int>{13, 14, 20};
        QTest::newRow("analytics, intrusion only") << "Yard Analytics Camera" << 2 << 14 << -1 << true << QList<int>{14};
        // A type the camera never saw is an empty result with code 0, not a refusal.
        QTest::newRow("analytics, no faces seen") << "Yard Analytics Camera" << 2 << 12 << -1 << false << all;
        QTest::newRow("analytics, faces") << "Reception Face Camera" << 2 << 12 << -2 << true << QList<int>{12};
        QTest::newRow("analytics of a plain camera") << "A-Cam 04" << 2 << 11 << -1 << false << all;
    }

    void daySearch()
    {
        QFETCH(QString, channel);
        QFETCH(int, src);
        QFETCH(int, type);
        QFETCH(int, dayOffset);
        QFETCH(bool, found);
        QFETCH(QList<int>, types);
        const CHN_ID chn = Channel(channel.toUtf8().constData());
        QVERIFY(chn > 0);
        const long long b = Today() + dayOffset * 86400LL;
        // Starts at a value that is not success, so the check below needs the code really written.
        int code = -1;
        const RECORD_LIST list = Search(chn, src, type, b, b + 86399, &code);
        QCOMPARE(code, 0);
        QCOMPARE(!list.empty(), found);
        for (const CRecordBean& r : list) {
            QVERIFY2(types.contains(r.nRecordType), qPrintable(QString::number(r.nRecordType)));
            // A piece has to touch the day but may reach beyond it, so overlap is checked and not
            // containment.
            QVERIFY(r.nEndTime >= b && r.nBeginTime <= b + 86399);
            QCOMPARE(r.nRecordSrc, src);
        }
        // Centre recordings run from 06:00 to 22:00: in seconds of the day they begin at 21600 or
        // later and end before 79200.
        if (src == 1)
            for (const CRecordBean& r : list)
                QVERIFY2(r.nBeginTime % 86400 >= 6 * 3600 && r.nEndTime % 86400 < 22 * 3600, "centre records 06:00-22:00");
    }

    // Typed searches return exactly the pieces of those types of the full search.
    void typedSearchesSplitTheFullOne()
    {
        const CHN_ID chn = Channel("A-Cam 05");
        const RECORD_LIST all = Day(chn, 2, 21, -3);
        // Type 1 asks for every event type.
        QCOMPARE(Seconds(Day(chn, 2, 0, -3)) + Seconds(Day(chn, 2, 1, -3)), Seconds(all));
        long long events = 0;
        for (int type = 2; type <= 5; ++type)
            events += Seconds(Day(chn, 2, type, -3));
        // Type 1 also returns pieces that are themselves of type 1, which the loop leaves out. The
        // sum may therefore be smaller than the event time but not larger.
        QVERIFY(events > 0 && events <= Seconds(Day(chn, 2, 1, -3)));

        // Smart segments start in recorded time, in the run that holds them.
        const RECORD_LIST smart = Day(chn, 2, 6, -3);
        QVERIFY(!smart.empty());
        const CRecordBean* prev = nullptr;
        for (const CRecordBean& s : smart) {
            QVERIFY2(!prev || s.nBeginTime > prev->nEndTime, "smart segments overlap");
            prev = &s;
            bool covered = false;
            // The begin alone is checked against a piece: a smart segment may run on over the next
            // change of type. The group ties it to the run.
            for (const CRecordBean& r : all)
                covered = covered || (r.nBeginTime <= s.nBeginTime && s.nBeginTime <= r.nEndTime && r.nGroupNo == s.nGroupNo);
            QVERIFY(covered);
        }
    }

    // Today's recordings end at the clock and grow with it.
    void todayEndsAtTheClock()
    {
        const CHN_ID chn = Channel("A-Cam 06");
        const RECORD_LIST before = Day(chn, 2, 21, 0);
        QVERIFY(!before.empty());
        // The device's clock, not the service's UTC one, decides where they stop.
        QVERIFY(before.back().nEndTime <= Now());
        // With the two checks the end lies after 07:30 and not after 15:30. If the recorder
        // followed the service's clock, it would stop at 07:30.
        QVERIFY(before.back().nEndTime > Now() - kDevicesAhead);
        const long long recordedBefore = Seconds(before);
        SimControl::AdvanceClock(3600);
        const RECORD_LIST after = Day(chn, 2, 21, 0);
        // The devices' clock moved by the same hour, from 15:30 to 16:30.
        QVERIFY(after.back().nEndTime <= Now() + 3600);
        QVERIFY(Seconds(after) > recordedBefore);

        // Past midnight the oldest day leaves the seven kept.
        QVERIFY(!Day(chn, 2, 21, -6).empty());
        // Ten hours in all: the devices read 01:30 on the 15th while the service is still at 17:30
        // UTC on the 14th. The oldest day goes by the devices' midnight.
        SimControl::AdvanceClock(9 * 3600);
        QVERIFY(Day(chn, 2, 21, -6).empty());
    }

    // A recording keeps its group, and pieces past a gap get another one.
    void seededGapsExist()
    {
        int gaps = 0;
        for (const char* name : {"A-Cam 03", "A-Cam 04", "A-Cam 05", "A-Cam 06", "A-Cam 07", "A-Cam 08"}) {
            // One search over all days kept up to now, so that a break across midnight is counted
            // as well.
            const RECORD_LIST list = Search(Channel(name), 2, 21, Today() - 6 * 86400, Now());
            const CRecordBean* prev = nullptr;
            for (const CRecordBean& r : list) {
                // Touching pieces begin exactly one second after the previous end; anything later
                // is a gap.
                if (prev && r.nBeginTime > prev->nEndTime + 1)
                    ++gaps;
                prev = &r;
            }
        }
        // Over six channels together; a single channel need not have one.
        QVERIFY(gaps >= 3);
    }

    void determinism()
    {
        const CHN_ID chn = Channel("B-Cam 04");
        const RECORD_LIST first = Search(chn, 2, 21, Today() - 6 * 86400, Now());
        const RECORD_LIST smart = Search(chn, 2, 6, Today() - 6 * 86400, Now());
        // Builds the site again from nothing. The clock stays where init() set it, so both sites
        // see the same moment.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // The channel's id goes into the generated recordings, so the comparisons below make sense
        // only if it came out the same.
        QCOMPARE(Channel("B-Cam 04"), chn);
        QVERIFY(Search(chn, 2, 21, Today() - 6 * 86400, Now()) == first);
        QVERIFY(Search(chn, 2, 6, Today() - 6 * 86400, Now()) == smart);

        // Another seed gives another archive.
        const long long day = Svc::Rec::DayOf(Today()) - 1;
        // The first argument is the seed. The archive is asked directly here, as the searches take
        // no seed.
        QVERIFY(Svc::Rec::DayPieces(1, chn, 2, day).size() > 0);
        QCOMPARE(Svc::Rec::DayPieces(1, chn, 2, day).size(), Svc::Rec::DayPieces(1, chn, 2, day).size());
        // Two seeds may agree on a day by chance, so four days are compared and one difference in
        // count or first end is enough.
        bool differs = false;
        for (long long d = day - 3; d <= day; ++d) {
            const auto a = Svc::Rec::DayPieces(1, chn, 2, d);
            const auto b = Svc::Rec::DayPieces(2, chn, 2, d);
            differs = differs || a.size() != b.size() || a.front().end != b.front().end;
        }
        QVERIFY(differs);
    }

    void deviceDaysInEveryZone_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        // 23 when the clock goes forward on that date, 25 when it goes back.
        QTest::addColumn<int>("hours"); // the day's length on this machine's clock
        QTest::newRow("UTC") << QByteArray("UTC0") << QDate(2026, 12, 10) << 24;
        QTest::newRow("New York") << QByteArray("America/New_York") << QDate(2026, 12, 10) << 24;
        QTest::newRow("Shanghai") << QByteArray("Asia/Shanghai") << QDate(2026, 12, 10) << 24;
        QTest::newRow("Berlin, summer time begins") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << 23;
        QTest::newRow("New York, summer time ends") << QByteArray("America/New_York") << QDate(2026, 11, 1) << 25;
        // Here the clock jumps from 00:00 to 01:00, so the date has no midnight and begins at
        // 01:00.
        QTest::newRow("Sao Paulo, midnight skipped") << QByteArray("America/Sao_Paulo") << QDate(2018, 11, 4) << 23;
    }

    // A day of the recordings is the date a device time reads on this
    // machine: it begins at its midnight, the recordings, events, objects in
    // the picture and schedules of the day stay inside it, and on a day of
    // 24 hours they lie at the same hours of it in every zone, as the
    // camera's clock does not move with this machine's.
    void deviceDaysInEveryZone()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        QFETCH(int, hours);
        namespace Rec = Svc::Rec;
        // Days counted from 1970-01-01 as day 0, by date alone, so the number is the same in every
        // zone.
        const long long day = date.toJulianDay() - QDate(1970, 1, 1).toJulianDay();
        const CHN_ID chn = Channel("A-Cam 03");
        QVERIFY(chn > 0);
        // Seconds into the day; and when the objects and events begin, by the clock.
        struct Hours
        {
            // Begin and end of every item one after the other, as offsets from the start of the
            // day.
            std::vector<long long> pieces, passes, events;
            // Passes first and then events, in the order hoursOf() finds them, so index i names
            // the same item in two zones.
            std::vector<QTime> begins;
        };
        // Clock times are read in the zone in force during the call, so it has to be called while
        // the zone meant is set, with the day's start in that zone.
        auto hoursOf = [&](long long start) {
            Hours h;
            for (int src : {1, 2})
                for (const Rec::Piece& p : Rec::DayPieces(1, chn, src, day))
                    h.pieces.insert(h.pieces.end(), {p.begin - start, p.end - start});
            for (const Rec::Pass& p : Rec::DayPasses(1, chn, day)) {
                h.passes.insert(h.passes.end(), {p.begin - start, p.end - start});
                h.begins.push_back(QDateTime::fromSecsSinceEpoch(p.begin).time());
            }
            for (const Rec::Piece& e : Rec::DayEvents(1, chn, day)) {
                h.events.insert(h.events.end(), {e.begin - start, e.end - start});
                h.begins.push_back(QDateTime::fromSecsSinceEpoch(e.begin).time());
            }
            return h;
        };
        Hours utc;
        {
            // The inner block ends this zone's scope before the next one begins, so the two do not
            // overlap.
            const TestZone::Scope inUtc("UTC0");
            utc = hoursOf(Rec::DayStart(day));
        }
        const TestZone::Scope machine(zone.constData());
        const long long start = Rec::DayStart(day);
        // The last second of the day is taken from the next day's start, not from start + 86399,
        // which would be wrong on days of 23 or 25 hours.
        const long long end = Rec::DayStart(day + 1) - 1;
        QCOMPARE(QDateTime::fromSecsSinceEpoch(start).date(), date);
        // One second on either side of the day must already read the neighbouring date, so the day
        // is neither too short nor too long.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(start - 1).date(), date.addDays(-1));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(end).date(), date);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(end + 1).date(), date.addDays(1));
        QCOMPARE(end - start + 1, hours * 3600LL);
        for (long long t : {start, start + 3600, end})
            QCOMPARE(Rec::DayOf(t), day);
        QCOMPARE(Rec::DayOf(start - 1), day - 1);
        QCOMPARE(Rec::DayOf(end + 1), day + 1);

        const Hours here = hoursOf(start);
        QVERIFY(!here.pieces.empty() && !here.passes.empty() && !here.events.empty());
        for (const std::vector<long long>* list : {&here.pieces, &here.passes, &here.events})
            for (long long offset : *list)
                QVERIFY2(offset >= 0 && offset <= end - start, qPrintable(QString::number(offset)));
        // After a clock change the same clock time lies an hour nearer to or farther from the
        // start, so offsets compare only on days of 24 hours.
        if (hours == 24) {
            QVERIFY(here.pieces == utc.pieces);
            QVERIFY(here.passes == utc.passes);
            QVERIFY(here.events == utc.events);
        }
        // Also on the day the clock changes, but where this machine's clock
        // skips the time.
        QCOMPARE(here.begins.size(), utc.begins.size());
        // In Berlin 02:30 does not exist on 29 March. Such a time is passed over, as nothing can
        // begin then by the clock.
        for (size_t i = 0; i < utc.begins.size(); ++i)
            if (QDateTime(date, utc.begins[i]).isValid())
                QCOMPARE(here.begins[i], utc.begins[i]);
        // A schedule records by the clock: the whole day from its first
        // second to its last, the evening from 18:00.
        CPlanBean plan;
        // Every day of the plan gets the same sections, so the weekday of the date does not
        // matter. The first section keeps its default begin.
        for (CDayPlanBean& d : plan.oDays) {
            d.oSections[0].strEndTime = "12:00:00";
            d.oSections[1].strStartTime = "18:00:00";
            d.oSections[1].strEndTime = "24:00:00";
        }
        const std::vector<Svc::RecPlans::DaySpan> spans = Svc::RecPlans::PlanSpans(plan, day);
        QCOMPARE(int(spans.size()), 2);
        QCOMPARE(spans.front().begin, start);
        // The section ends at 12:00:00 and the span one second earlier, as its end second is
        // recorded.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(spans.front().end).time(), QTime(11, 59, 59));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(spans.back().begin).time(), QTime(18, 0));
        // 24:00:00 is the day's last second by the clock, also when the day has 23 or 25 hours.
        QCOMPARE(spans.back().end, end);
    }

    void refusedSearches_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("type");
        // Seconds from begin to end: -1 is reversed, while 0 is a span of one second and allowed.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("code");
        QTest::newRow("no session") << false << "A-Cam 03" << 2 << 21 << 100 << 2022;
        QTest::newRow("unknown channel") << true << "" << 2 << 21 << 100 << 2018;
        QTest::newRow("alarm input is no camera") << true << "alarm" << 2 << 21 << 100 << 2018;
        QTest::newRow("begin after end") << true << "A-Cam 03" << 2 << 21 << -1 << 2;
        QTest::newRow("begin equals end") << true << "A-Cam 03" << 2 << 21 << 0 << 0;
        QTest::newRow("no source") << true << "A-Cam 03" << 0 << 21 << 100 << 2;
        // 3 is sources 1 and 2 together; a search takes one source at a time.
        QTest::newRow("two sources") << true << "A-Cam 03" << 3 << 21 << 100 << 2;
        // Local files are a known source, so the search succeeds although nothing was recorded
        // here.
        QTest::newRow("local files") << true << "A-Cam 03" << 8 << 21 << 100 << 0;
        QTest::newRow("unknown type") << true << "A-Cam 03" << 2 << 99 << 100 << 2;
        QTest::newRow("negative type") << true << "A-Cam 03" << 2 << -1 << 100 << 2;
        // 8 lies between smart (6) and analytics (11) and names no type.
        QTest::newRow("type between smart and analytics") << true << "A-Cam 03" << 2 << 8 << 100 << 2;
        QTest::newRow("unknown source") << true << "A-Cam 03" << 99 << 21 << 100 << 2;
    }

    void refusedSearches()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, channel);
        QFETCH(int, src);
        QFETCH(int, type);
        QFETCH(int, length);
        QFETCH(int, code);
        // An id that no channel has; it stays when the row leaves the name empty.
        CHN_ID chn = 999999;
        if (channel == QLatin1String("alarm")) {
            // A channel that exists but is not a camera, refused with the same 2018 as one that
            // does not.
            Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT id FROM channels WHERE kind=2");
            QVERIFY(st.Step());
            chn = st.Int64(0);
        } else if (!channel.isEmpty()) {
            chn = Channel(channel.toUtf8().constData());
        }
        // Comes after the lookup, so the missing session is all that is wrong. init() logs in
        // again for the next row.
        if (!loggedIn)
            QCOMPARE(svc()->SessionLogout(), 0);
        RECORD_LIST list{CRecordBean()};
        const long long b = Today() - 86400 + 3600;
        int rc = -1;
        list = Search(chn, src, type, b, b + length, &rc);
        QCOMPARE(rc, code);
        if (code != 0)
            QVERIFY(list.empty());
    }

    // Days of a month with recordings: 1 every channel asked, 2 some, 0 none.
    void monthStatus()
    {
        // A-Cam 01 is recorded by its device and by the centre, A-Cam 03 by its device alone. The
        // two together tell status 1 from status 2.
        const CHN_ID centre = Channel("A-Cam 01");
        const CHN_ID other = Channel("A-Cam 03");
        CRecMonthInfo info;
        info.listChnId = {centre, other};
        info.nRecordSrc = 2;
        info.nYear = 2026;
        info.nMonth = 12;
        // Handed back unchanged in the result; the days are not filtered by it here.
        info.nRecordType = 1; // the caller's own word
        CRecMonthResult result;
        QCOMPARE(svc()->AvQureryRecordMonthStatus(info, result), 0);
        QCOMPARE(result.nYear, 2026);
        QCOMPARE(result.nMonth, 12);
        QCOMPARE(result.nRecordType, 1);
        QCOMPARE(result.listChnId, info.listChnId);
        // The days read on this machine's clock (UTC here): the recorders run
        // eight hours ahead, so their first day kept began on the 7th at 16:00.
        for (int d = 1; d <= 31; ++d)
            QCOMPARE(result.nDayStatus[d], (d >= 7 && d <= 14) ? 1 : 0);

        // One of the two channels has centre recordings, so the same days now read 2.
        info.nRecordSrc = 1;
        QCOMPARE(svc()->AvQureryRecordMonthStatus(info, result), 0);
        for (int d = 1; d <= 31; ++d)
            QCOMPARE(result.nDayStatus[d], (d >= 7 && d <= 14) ? 2 : 0);

        // Read on the devices' clocks: their own seven days.
        CServiceParam base;
        // Read first and then written back with one field changed, so the other settings stay as
        // they are.
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_SERVICE, &base), 0);
        base.nUseDevTime = 1;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_SERVICE, &base), 0);
        info.nRecordSrc = 2;
        QCOMPARE(svc()->AvQureryRecordMonthStatus(info, result), 0);
        // On the devices' own clocks the eight hours drop out, and the 7th with them.
        for (int d = 1; d <= 31; ++d)
            QCOMPARE(result.nDayStatus[d], (d >= 8 && d <= 14) ? 1 : 0);
        // Put back, as the days checked below are read on this machine's clock again.
        base.nUseDevTime = 0;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_SERVICE, &base), 0);
        info.nRecordSrc = 1;

        // A lock keeps its day after the seven days.
        CPlaybackLockInfo lock;
        lock.lChnId = centre;
        lock.nRecordSrc = 1;
        // The 4th, from 08:00 to 20:00, six days behind the days that source 1 still showed as
        // kept above.
        lock.nBeginTime = N_TIME_T(Today() - 10 * 86400 + 8 * 3600);
        lock.nEndTime = N_TIME_T(Today() - 10 * 86400 + 20 * 3600);
        QCOMPARE(svc()->AvAddRecordLock(lock), 0);
        info.listChnId = {centre};
        QCOMPARE(svc()->AvQureryRecordMonthStatus(info, result), 0);
        // One channel is asked now, so 1 stands for that channel alone. The 3rd shows that the
        // lock keeps no more than its own day.
        QCOMPARE(result.nDayStatus[4], 1);
        QCOMPARE(result.nDayStatus[3], 0);
        const RECORD_LIST kept = Day(centre, 1, 21, -10);
        QVERIFY(!kept.empty());
        // Of the day from 06:00 to 22:00 the locked hours are all that is left.
        QVERIFY(kept.front().nBeginTime >= lock.nBeginTime && kept.back().nEndTime <= lock.nEndTime);
        QCOMPARE(svc()->AvDeleteReordLock(lock), 0);
        // Without the lock the day is gone at once, with no clock moved in between.
        QVERIFY(Day(centre, 1, 21, -10).empty());

        info.nMonth = 13;
        QCOMPARE(svc()->AvQureryRecordMonthStatus(info, result), 2);
        // The month is made valid again before the next fault, so each call below is refused for
        // one reason.
        info.nMonth = 12;
        // One unknown channel refuses the whole request, though the other one is known.
        info.listChnId = {centre, 424242};
        QCOMPARE(svc()->AvQureryRecordMonthStatus(info, result), 2018);
        info.listChnId.clear();
        QCOMPARE(svc()->AvQureryRecordMonthStatus(info, result), 2);
    }
};

CORVANE_TEST(TestRecordingsSearch)
#include "tst_recordings_search.moc"
