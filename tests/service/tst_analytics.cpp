// Behaviour events and people counting in the service: a behaviour search
// over injected events with its progress, pages and refusals; the seeded and
// live history; people counts per minute, hour, day and month that agree
// with each other, the 60-unit limit, and counts that follow the clock.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "analytics/Analytics.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <cstring>

namespace AnalyticsTests {

// Fetched on each call, so no test keeps a pointer from before its init() set up a fresh service.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const tagAlarmType kIntrusion = ALARM_TYPE_INTRUSION;
const tagAlarmType kCrossLine = ALARM_TYPE_CROSS_LINE;

// Polls like a page does, until 100 or a failure: the last code.
int WaitBehavior(tagAlarmType eType, unsigned int nId)
{
    int rc = 0;
    unsigned int percent = 0;
    // A search short of 100 at the end answers -1 below.
    (void)QTest::qWaitFor([&] { return (rc = svc()->BehaviorGetSearchPro(eType, nId, percent)) != 0 || percent == 100; }, 15000);
    // Three outcomes: the service's own code on failure, 0 at 100 percent, and -1 when time runs
    // out, for example with the search still at 60 after 15 seconds.
    return rc != 0 ? rc : (percent == 100 ? 0 : -1);
}

// Works as WaitBehavior() does, but a counting search is found by its id alone, without a kind.
int WaitTraffic(long long lId)
{
    int rc = 0;
    unsigned int percent = 0;
    (void)QTest::qWaitFor([&] { return (rc = svc()->AvGetTreafficSearchPro(lId, percent)) != 0 || percent == 100; }, 15000);
    return rc != 0 ? rc : (percent == 100 ? 0 : -1);
}

// One finished people-counting search: its code, and its records.
int Count(const QList<CHN_ID>& listChn, int nType, N_TIME_T tStart, N_TIME_T tEnd, std::list<CTrafficStatisticsData>& out)
{
    CTrafficStatisticsCond cond;
    cond.lstChnId = std::list<CHN_ID>(listChn.begin(), listChn.end());
    cond.nStatType = 2;
    cond.nReportType = nType;
    cond.tStart = tStart;
    cond.tEnd = tEnd;
    cond.nSearchMode = 1;
    long long id = 0;
    // A refused start leaves no search to stop, so the function returns here. The tests for the
    // 60-unit limit get their codes this way.
    if (const int rc = svc()->AvSearchPassengerFlow(cond, id))
        return rc;
    const int rc = WaitTraffic(id);
    // Data is read only after the search has finished; if the wait failed, its code is passed on
    // instead.
    const int data = rc == 0 ? svc()->AvGetTrafficData(id, out) : rc;
    // Stopped whether or not the read worked, so that no search stays open. Its code is set aside
    // in order not to hide the one being returned.
    CodeNotChecked(svc()->AvStopTrafficSearch(id));
    return data;
}

// Takes the date and time in the machine's own time zone, so hour 8 is eight o'clock local time.
// Without h and m it is midnight, the start of the day.
N_TIME_T Local(const QDate& d, int h = 0, int m = 0)
{
    return static_cast<N_TIME_T>(QDateTime(d, QTime(h, m)).toSecsSinceEpoch());
}

} // namespace AnalyticsTests

namespace AT = AnalyticsTests;

class TestBehaviorSearch : public QObject
{
    Q_OBJECT
    long long nvrA = -1;
    CHN_ID plainCam = 0;  // a camera that analyses nothing
    CHN_ID analysing = 0; // NVR Building A camera 5, set up for both kinds

private slots:
    // The ids are looked up again for each test, after the fresh service is running and the login
    // has succeeded.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        nvrA = TestEnv::DeviceId("NVR Building A");
        plainCam = TestEnv::ChannelId(nvrA, 0, 10);
        analysing = TestEnv::ChannelId(nvrA, 0, 5);
    }

    void channelsCarryTheirAnalyses()
    {
        CChannelBean chn;
        QCOMPARE(AT::svc()->GetChnInfo(analysing, chn), 0);
        QCOMPARE(chn.nIntrusionDetect, 1);
        QCOMPARE(chn.nCrossLineDetect, 1);
        // Reads into the same object, which still holds 1 in both fields, so the call has to write
        // the zeros and not just leave them out.
        QCOMPARE(AT::svc()->GetChnInfo(plainCam, chn), 0);
        QCOMPARE(chn.nIntrusionDetect, 0);
        QCOMPARE(chn.nCrossLineDetect, 0);
    }

    void injectedEventsComePageByPage()
    {
        // Yesterday at ten, so the whole hour that is searched lies in the past.
        const N_TIME_T t0 = AT::Local(QDate::currentDate().addDays(-1), 10);
        // One event a minute: the first at t0, the last at t0 + 29 * 60. This camera has no events
        // of its own, which is why the totals below can be exact.
        QCOMPARE(SimControl::InjectBehaviorEvents(AT::kIntrusion, plainCam, t0, 30, 60), 30);
        // Two of the other kind fall into the same hour on the same camera. If the kinds were
        // mixed, the first search would count 32.
        QCOMPARE(SimControl::InjectBehaviorEvents(AT::kCrossLine, plainCam, t0 + 5, 2, 60), 2);

        CBehaviorStartCond cond;
        cond.listChnId = {plainCam};
        cond.nChnCount = 1;
        cond.nStartTime = static_cast<unsigned>(t0);
        cond.nEndTime = static_cast<unsigned>(t0 + 3600);
        unsigned int id = 0;
        QCOMPARE(AT::svc()->BehaviorSearchStart(AT::kIntrusion, cond, id), 0);
        QCOMPARE(AT::WaitBehavior(AT::kIntrusion, id), 0);

        CBehaviorSearchInfo page;
        page.nSearchId = id;
        page.nCount = 12;
        // The index counts records, not pages: 24 skips two pages of 12. Of the 30 records 6 are
        // left, so a short last page is covered.
        page.nStartIndex = 24;
        CBehaviorSearchResult result;
        QCOMPARE(AT::svc()->BehaviorGetSearchData(AT::kIntrusion, page, result), 0);
        QCOMPARE(result.nTotal, 30);
        QCOMPARE(int(result.listItem.size()), 6);
        // Newest first: the third page holds the six oldest.
        N_TIME_T expected = t0 + 5 * 60;
        for (const CBehaviorSearchItem& item : result.listItem) {
            QCOMPARE(item.nChnId, plainCam); // the full 64-bit id
            QCOMPARE(N_TIME_T(item.nAlarmTime), expected);
            expected -= 60;
            QVERIFY(item.oPic.strFileName.endsWith(QLatin1String(".jpg")));
            QImage picture;
            // Decoding shows that the data really is a JPEG; a check of the file name alone would
            // not.
            QVERIFY(picture.loadFromData(item.oPic.baData, "JPG"));
            QCOMPARE(picture.size(), QSize(640, 360));
        }
        // The same event draws the same picture.
        CBehaviorSearchResult again;
        QCOMPARE(AT::svc()->BehaviorGetSearchData(AT::kIntrusion, page, again), 0);
        // Compared byte for byte, so a picture must not depend on when it is asked for.
        QCOMPARE(again.listItem.front().oPic.baData, result.listItem.front().oPic.baData);

        // The other kind is a search of its own.
        unsigned int crossId = 0;
        // Uses the same conditions while the first search is still open; both have to exist side
        // by side.
        QCOMPARE(AT::svc()->BehaviorSearchStart(AT::kCrossLine, cond, crossId), 0);
        QCOMPARE(AT::WaitBehavior(AT::kCrossLine, crossId), 0);
        page.nSearchId = crossId;
        page.nStartIndex = 0;
        QCOMPARE(AT::svc()->BehaviorGetSearchData(AT::kCrossLine, page, result), 0);
        QCOMPARE(result.nTotal, 2);
        // A search of one kind is not reachable as the other.
        unsigned int percent = 0;
        // The id exists, but under the other kind. The service must look at the kind and the id
        // together, and answer as if there were no such search.
        QCOMPARE(AT::svc()->BehaviorGetSearchPro(AT::kIntrusion, crossId, percent), int(SVC_ERR_OBJECT_NOT_FOUND));

        QCOMPARE(AT::svc()->BehaviorSearchStop(AT::kIntrusion, id), 0);
        // After the stop both progress and data are gone, so a page has to read what it needs
        // before it stops the search.
        QCOMPARE(AT::svc()->BehaviorGetSearchPro(AT::kIntrusion, id, percent), int(SVC_ERR_OBJECT_NOT_FOUND));
        page.nSearchId = id;
        QCOMPARE(AT::svc()->BehaviorGetSearchData(AT::kIntrusion, page, result), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // Each row has one fault and is otherwise valid, so the expected code points to that fault
    // alone. The type is a plain number because one row needs a value that is not a behaviour
    // type.
    void refusals_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("channels"); // 0 none, 1 a camera, 2 no such camera
        QTest::addColumn<int>("length");   // end - start
        QTest::addColumn<int>("code");
        QTest::newRow("not a behaviour type") << 1 << 1 << 3600 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("no channel") << 904 << 0 << 3600 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("start after end") << 905 << 1 << -1 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("no such camera") << 904 << 2 << 3600 << int(SVC_ERR_CAMERA_NOT_FOUND);
    }

    void refusals()
    {
        QFETCH(int, type);
        QFETCH(int, channels);
        QFETCH(int, length);
        QFETCH(int, code);
        CBehaviorStartCond cond;
        if (channels == 1)
            cond.listChnId = {analysing};
        else if (channels == 2)
            cond.listChnId = {TestEnv::ChannelId(nvrA, 0, 99)};
        // Kept equal to the length of the list, so that a wrong count is not a second fault in the
        // request.
        cond.nChnCount = static_cast<int>(cond.listChnId.size());
        cond.nStartTime = 1765000000;
        // With a length of -1 the end is 1764999999, one second before the start.
        cond.nEndTime = static_cast<unsigned>(1765000000 + length);
        unsigned int id = 0;
        tagAlarmType eType;
        // Copies the bytes of the number into the enum, so any value from the table reaches the
        // service without a cast. This takes the enum to be as wide as an int.
        std::memcpy(&eType, &type, sizeof type);
        QCOMPARE(AT::svc()->BehaviorSearchStart(eType, cond, id), code);
        // A page of a search nobody started, or a page of no records.
        CBehaviorSearchInfo page;
        page.nSearchId = 0xFFFFFFFFu;
        page.nCount = 12;
        CBehaviorSearchResult result;
        QCOMPARE(AT::svc()->BehaviorGetSearchData(AT::kIntrusion, page, result), int(SVC_ERR_OBJECT_NOT_FOUND));
        // The search id is still unknown, yet the answer changes: the record count is checked
        // before the search is looked up.
        page.nCount = 0;
        QCOMPARE(AT::svc()->BehaviorGetSearchData(AT::kIntrusion, page, result), int(SVC_ERR_INVALID_PARAMETER));
    }

    void historyIsSeededAndGrowsWithTheClock()
    {
        const long long now = QDateTime::currentSecsSinceEpoch();
        // Holds the service at the present moment, so that events do not appear between two of the
        // searches below.
        SimControl::SetClock(now);
        // Adds up the totals of both kinds in a time range. Any failed call gives -1, which no
        // comparison below accepts as a count.
        auto total = [&](CHN_ID chn, long long from, long long to) {
            CBehaviorStartCond cond;
            cond.listChnId = {chn};
            cond.nChnCount = 1;
            cond.nStartTime = static_cast<unsigned>(from);
            cond.nEndTime = static_cast<unsigned>(to);
            int sum = 0;
            for (tagAlarmType type : {AT::kIntrusion, AT::kCrossLine}) {
                unsigned int id = 0;
                if (AT::svc()->BehaviorSearchStart(type, cond, id) != 0)
                    return -1;
                CBehaviorSearchInfo page;
                page.nSearchId = id;
                // A single record is enough, since nTotal counts the whole search and not the
                // page.
                page.nCount = 1;
                CBehaviorSearchResult result;
                if (AT::svc()->BehaviorGetSearchData(type, page, result) != 0)
                    return -1;
                if (AT::svc()->BehaviorSearchStop(type, id) != 0)
                    return -1;
                sum += result.nTotal;
            }
            return sum;
        };
        const long long weekAgo = now - 7 * 86400;
        // The range ends three days after the clock, so the same range can be searched again once
        // the clock has moved. Seven days are 168 hours, about 34 events of a kind and 67 for
        // both, well inside the limits of 30 and 150.
        const int history = total(analysing, weekAgo, now + 3 * 86400);
        // About one event of a kind in five hours.
        QVERIFY2(history >= 30 && history <= 150, qPrintable(QString::number(history)));
        QCOMPARE(total(plainCam, weekAgo, now + 3 * 86400), 0);
        // Two days later the new events are there, the old ones unchanged.
        SimControl::AdvanceClock(2 * 86400);
        const int later = total(analysing, weekAgo, now + 3 * 86400);
        QVERIFY2(later > history, qPrintable(QStringLiteral("%1 -> %2").arg(history).arg(later)));
        // Ends at the old time, so the new events fall outside. Equal totals show that moving the
        // clock changed nothing in the past, and that the first search had not counted anything
        // ahead of the clock.
        QCOMPARE(total(analysing, weekAgo, now), history);
        SimControl::SetClock(0);
    }
};

CORVANE_TEST(TestBehaviorSearch)

class TestPeopleCounting : public QObject
{
    Q_OBJECT
    CHN_ID counter = 0;  // the Entrance Counter camera
    CHN_ID plainCam = 0; // NVR Building A camera 10, which counts nothing

    // The caller says how many entries count: 24 for a day by hours, 60 for an hour by minutes.
    // The arrays have room for 60 units, so n must not be larger.
    static unsigned Sum(const unsigned* arr, int n)
    {
        unsigned s = 0;
        for (int i = 0; i < n; ++i)
            s += arr[i];
        return s;
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        counter = TestEnv::ChannelId(TestEnv::DeviceId("Entrance Counter"), 0, 1);
        plainCam = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 10);
        // Counts exist only for time the clock has passed: fix it well after
        // the days the test counts.
        SimControl::SetClock(QDateTime(QDate::currentDate(), QTime(12, 0)).toSecsSinceEpoch());
    }

    // Runs after failed tests too, so the fixed time does not carry over to the next one.
    void cleanup() { SimControl::SetClock(0); }

    // Each unit sums the units below it: the minutes of an hour, the hours
    // of a day, the days of a month; the records name their channel.
    void unitsAddUp()
    {
        // Forty days is longer than any month, so the month of this day is over as well. From 31
        // March it goes back to 19 February in a common year, and the whole of February can be
        // counted.
        const QDate day = QDate::currentDate().addDays(-40);
        std::list<CTrafficStatisticsData> hours, minutes, days, month, daysOfMonth;
        // One search for two cameras gives one record for each, in the order asked for.
        QCOMPARE(AT::Count({counter, plainCam}, 1, AT::Local(day), AT::Local(day.addDays(1)), hours), 0);
        QCOMPARE(int(hours.size()), 2);
        const CTrafficStatisticsData& h = hours.front();
        QCOMPARE(h.lChnId, counter);
        QCOMPARE(h.nResult, 1);
        QCOMPARE(h.nCount, 24u);
        QCOMPARE(hours.back().lChnId, plainCam);
        // A camera that cannot count does not fail the search: its own record says so and holds
        // zeros.
        QCOMPARE(hours.back().nResult, 0); // does not count
        QCOMPARE(Sum(hours.back().arrEnter, 60), 0u);
        // Nobody comes at four in the morning; most come at eight.
        QCOMPARE(h.arrEnter[4], 0u);
        QVERIFY(h.arrEnter[8] > h.arrEnter[15]);
        // At no hour have more left than entered.
        unsigned in = 0, out = 0;
        // The sums run on through the day, since people may leave in a later hour than they came.
        // A single hour may have more leaving than entering; the running total may not.
        for (int i = 0; i < 24; ++i) {
            in += h.arrEnter[i];
            out += h.arrLeft[i];
            QVERIFY2(out <= in, qPrintable(QStringLiteral("hour %1: %2 > %3").arg(i).arg(out).arg(in)));
        }

        // Eight o'clock minute by minute.
        QCOMPARE(AT::Count({counter}, 0, AT::Local(day, 8), AT::Local(day, 9), minutes), 0);
        QCOMPARE(minutes.front().nCount, 60u);
        QCOMPARE(Sum(minutes.front().arrEnter, 60), h.arrEnter[8]);
        QCOMPARE(Sum(minutes.front().arrLeft, 60), h.arrLeft[8]);

        QCOMPARE(AT::Count({counter}, 2, AT::Local(day), AT::Local(day.addDays(1)), days), 0);
        QCOMPARE(days.front().nCount, 1u);
        // A day report puts its only unit in entry 0, and that must equal all 24 hours.
        QCOMPARE(days.front().arrEnter[0], Sum(h.arrEnter, 24));

        // Begins on the first and ends on the first of the next month, which is outside the range,
        // so it covers the month whatever its length.
        const QDate first(day.year(), day.month(), 1);
        QCOMPARE(AT::Count({counter}, 3, AT::Local(first), AT::Local(first.addMonths(1)), month), 0);
        QCOMPARE(month.front().nCount, 1u);
        QCOMPARE(AT::Count({counter}, 2, AT::Local(first), AT::Local(first.addMonths(1)), daysOfMonth), 0);
        QCOMPARE(int(daysOfMonth.front().nCount), first.daysInMonth());
        // At most 31 days, so the whole month fits into one search by days.
        QCOMPARE(month.front().arrEnter[0], Sum(daysOfMonth.front().arrEnter, first.daysInMonth()));
        QCOMPARE(month.front().arrLeft[0], Sum(daysOfMonth.front().arrLeft, first.daysInMonth()));
    }

    // The limit counts units and not time: 60 months pass although 61 days are too many. An empty
    // range and an unknown unit answer with a different code from one that is too long.
    void sixtyUnitsAtMost_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("code");
        QTest::newRow("60 minutes") << 0 << 60 << 0;
        QTest::newRow("61 minutes") << 0 << 61 << int(SVC_ERR_RANGE_EXCEEDED);
        QTest::newRow("60 hours") << 1 << 60 << 0;
        QTest::newRow("61 days") << 2 << 61 << int(SVC_ERR_RANGE_EXCEEDED);
        QTest::newRow("60 months") << 3 << 60 << 0;
        QTest::newRow("61 months") << 3 << 61 << int(SVC_ERR_RANGE_EXCEEDED);
        QTest::newRow("unknown unit") << 4 << 1 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("empty range") << 1 << 0 << int(SVC_ERR_INVALID_PARAMETER);
    }

    void sixtyUnitsAtMost()
    {
        QFETCH(int, type);
        QFETCH(int, units);
        QFETCH(int, code);
        const QDateTime start(QDate(2021, 1, 1), QTime(0, 0));
        // Seconds in a unit, by report type. Months vary in length, so entry 3 is unused and
        // addMonths() does the work. Entry 4 gives the unknown type a range of one minute, so it
        // is refused for its type and not for an empty range.
        static const int kSeconds[] = {60, 3600, 86400, 0, 60};
        const QDateTime end = type == 3 ? start.addMonths(units) : start.addSecs(static_cast<qint64>(kSeconds[type]) * units);
        std::list<CTrafficStatisticsData> records;
        QCOMPARE(AT::Count({counter}, type, start.toSecsSinceEpoch(), end.toSecsSinceEpoch(), records), code);
        // Read only after a success, since front() needs a record to be there.
        if (code == 0)
            QCOMPARE(int(records.front().nCount), units);
    }

    // The real-time count of today: minutes up to the clock, no further,
    // and more as the clock runs.
    void todayFollowsTheClock()
    {
        const QDate today = QDate::currentDate();
        // Sets the clock back from the noon of init() to the middle of an hour, so that one hour
        // is half counted.
        SimControl::SetClock(AT::Local(today, 10, 30));
        std::list<CTrafficStatisticsData> now, hours, later;
        // The range runs to midnight although the clock stands at 10:30; a range that ends in the
        // future is accepted and counts what has passed.
        QCOMPARE(AT::Count({counter}, 2, AT::Local(today), AT::Local(today.addDays(1)), now), 0);
        QCOMPARE(AT::Count({counter}, 0, AT::Local(today, 10), AT::Local(today, 11), hours), 0);
        // Entries 0 to 29 are the minutes from 10:00 to 10:29.
        const unsigned firstHalf = Sum(hours.front().arrEnter, 30);
        QCOMPARE(Sum(hours.front().arrEnter + 30, 30), 0u); // not yet
        std::list<CTrafficStatisticsData> morning;
        QCOMPARE(AT::Count({counter}, 1, AT::Local(today), AT::Local(today, 10), morning), 0);
        // The day so far is ten full hours, 0 to 9, plus the half hour: the day report must
        // include minutes of an hour that is not over.
        QCOMPARE(now.front().arrEnter[0], Sum(morning.front().arrEnter, 10) + firstHalf);

        // On to 13:30. Both counts must be strictly higher, so people have to come and go in these
        // three hours.
        SimControl::AdvanceClock(3 * 3600);
        QCOMPARE(AT::Count({counter}, 2, AT::Local(today), AT::Local(today.addDays(1)), later), 0);
        QVERIFY(later.front().arrEnter[0] > now.front().arrEnter[0]);
        QVERIFY(later.front().arrLeft[0] > now.front().arrLeft[0]);
    }

    // Makes the calls itself instead of using Count(), because it needs the id after the search
    // has been stopped.
    void searchesAreReleased()
    {
        CTrafficStatisticsCond cond;
        cond.lstChnId = {counter};
        cond.nReportType = 2;
        cond.tStart = AT::Local(QDate::currentDate().addDays(-3));
        cond.tEnd = AT::Local(QDate::currentDate());
        long long id = 0;
        QCOMPARE(AT::svc()->AvSearchPassengerFlow(cond, id), 0);
        // The id does not fit into 32 bits, so whoever passes it on has to keep it as a 64-bit
        // number.
        QVERIFY(id > 0xFFFFFFFFLL);
        QCOMPARE(AT::WaitTraffic(id), 0);
        QCOMPARE(AT::svc()->AvStopTrafficSearch(id), 0);
        std::list<CTrafficStatisticsData> records;
        unsigned int percent = 0;
        QCOMPARE(AT::svc()->AvGetTreafficSearchPro(id, percent), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(AT::svc()->AvGetTrafficData(id, records), int(SVC_ERR_OBJECT_NOT_FOUND));
        // Stopping twice is an error, not a silent success: the first stop has already removed the
        // search.
        QCOMPARE(AT::svc()->AvStopTrafficSearch(id), int(SVC_ERR_OBJECT_NOT_FOUND));
    }
};

CORVANE_TEST(TestPeopleCounting)

#include "tst_analytics.moc"
