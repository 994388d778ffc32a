/*
 * Tests the window's worker in two ways: its static helpers, which choose a stretch to play or
 * merge search results, are called directly with hand-made records, and its requests are queued to
 * a worker on a thread of its own and answered through signals that spies record. Before a test
 * the service starts fresh and the call log is emptied, so calls can be counted by name. Answers
 * come later than requests: Got waits for one to arrive, and CaughtUp lets the worker finish so
 * that a test can show that none came.
 */
#include "testcodes.h"
#include "videotest.h"
#include "testenv.h"
#include "testmain.h"

#include "core/txt_rc.h"

#include "video/video_background.h"
#include "video/video_playbackmgr.h"
#include "video/video_play.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QThread>
#include <QtTest/QtTest>

#include <atomic>
#include <memory>
#include <set>

using namespace VideoTest;

namespace {

// Makes a record of channel 1 from source 1; tests vary its times, its group, which decides what
// joins into one stretch, and its type, where 6 marks a smart segment.
CRecordBean BackgroundRec(N_TIME_T b, N_TIME_T e, int nGroup = 1, int nType = 21)
{
    CRecordBean r;
    r.lChnId = 1;
    r.nBeginTime = b;
    r.nEndTime = e;
    r.nRecordSrc = 1;
    r.nRecordType = nType;
    r.nGroupNo = nGroup;
    return r;
}

// A worker on its own thread, as a window runs it.
struct WorkerOnThread
{
    QThread thread;
    VideoBackground* worker = new VideoBackground;
    // The worker has no parent, as moveToThread refuses an object that has one. Calls queued
    // before the thread's event loop runs wait for it.
    WorkerOnThread()
    {
        worker->moveToThread(&thread);
        thread.start();
    }
    ~WorkerOnThread()
    {
        // The order matters: quit asks the event loop to end, wait blocks until the thread has
        // stopped, and then the worker can be deleted with no code of it still running. Requests
        // still queued at that point may never run, and a QThread must not be destroyed while it
        // runs.
        thread.quit();
        thread.wait();
        delete worker;
    }
    // Everything the worker was asked before this has run on its thread:
    // what those calls were to emit, they have emitted.
    bool CaughtUp()
    {
        // The flag is shared, not a local: if the wait times out, the queued lambda may still run
        // after this method has returned, and its own copy of the pointer keeps the flag alive.
        // Queued calls to one object run in the order sent, so a set flag means the earlier ones
        // are done.
        auto done = std::make_shared<std::atomic<bool>>(false);
        QMetaObject::invokeMethod(
            worker, [done] { *done = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&] { return done->load(); }, 15000 * TestEnv::kSlowFactor);
    }
};

// The spy has (at least) that many signals, waiting for them. Unlike
// QSignalSpy::wait it also counts a signal that came before the wait began.
bool Got(QSignalSpy& spy, int nCount = 1)
{
    return QTest::qWaitFor([&] { return spy.count() >= nCount; }, 15000 * TestEnv::kSlowFactor);
}

// Counts the calls logged since init emptied the log; strOp is a std::string, so the comparison is
// of text and not of pointers.
int BackgroundCallsOf(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog())
        n += c.strOp == szOp ? 1 : 0;
    return n;
}

} // namespace

// The window's worker: the choice of what to play, the joins of parallel
// searches, and requests run on its thread against the service.
class TestVideoBackground : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { VideoMetaTypes::Register(); }
    void init()
    {
        // Faults go first, so that one left over cannot hit the login; the log is emptied last, so
        // that calls made while logging in are not counted.
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::ClearCallLog();
    }
    void cleanup() { SimControl::ClearFaults(); }

    // Every value the queued requests and answers carry is a registered type,
    // or the connection fails at run time ("Cannot queue arguments").
    void queuedArgumentsAreRegistered()
    {
        const QMetaObject* metas[] = {&VideoBackground::staticMetaObject, &VideoPlaybackMgr::staticMetaObject,
                                      &VideoPlay::staticMetaObject};
        QStringList missing;
        // Starting at methodOffset leaves out the methods inherited from QObject and other bases
        // and takes signals, slots and invokable methods of the class alike.
        for (const QMetaObject* mo : metas)
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                const QMetaMethod m = mo->method(i);
                for (const QByteArray& type : m.parameterTypes()) {
                    if (type.endsWith('&') || type == "QDropEvent*")
                        continue; // references and the drop event are only ever passed directly
                    // clang-format off
                    if (QMetaType::type(type.constData()) == QMetaType::UnknownType)
                        missing << QString::fromLatin1(mo->className()) + QStringLiteral("::") +
                                       QString::fromLatin1(m.methodSignature()) + QStringLiteral(" ") + QString::fromLatin1(type);
                    // clang-format on
                }
            }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    void choosePlayWindow_data()
    {
        QTest::addColumn<QList<CRecordBean>>("records");
        QTest::addColumn<int>("playTime");
        QTest::addColumn<int>("margin");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QList<int>>("window"); // begin, end, start, group
        // Day window D0..D1 = 0..100000 in every row.
        QTest::newRow("forward inside a record starts at the play time")
            << QList<CRecordBean>{BackgroundRec(100, 200), BackgroundRec(300, 400, 2)} << 150 << 0 << true << true << QList<int>{100, 200, 150, 1};
        QTest::newRow("forward before the first record starts at its begin")
            << QList<CRecordBean>{BackgroundRec(100, 200), BackgroundRec(300, 400, 2)} << 50 << 0 << true << true << QList<int>{100, 200, 100, 1};
        // The first two records touch and share group 1, so the window runs from 100 to 300; the
        // third touches too, but its group 2 ends the window.
        QTest::newRow("same group extends the window, another group ends it")
            << QList<CRecordBean>{BackgroundRec(100, 200), BackgroundRec(200, 300), BackgroundRec(300, 400, 2)} << 150 << 0 << true << true
            << QList<int>{100, 300, 150, 1};
        // The smart record covers 150 and is still skipped, so play starts at 300, the begin of
        // the next one.
        QTest::newRow("type 6 is never the start")
            << QList<CRecordBean>{BackgroundRec(100, 200, 1, 6), BackgroundRec(300, 400, 2)} << 150 << 0 << true << true
            << QList<int>{300, 400, 300, 2};
        QTest::newRow("forward: records ended before the play time are skipped")
            << QList<CRecordBean>{BackgroundRec(100, 200)} << 250 << 0 << true << false << QList<int>{};
        // The play time plus the margin, 160 + 48 = 208, lies past the record's end at 200, so the
        // next record is taken from its begin.
        QTest::newRow("forward: a record ending within the margin is passed over")
            << QList<CRecordBean>{BackgroundRec(100, 200), BackgroundRec(300, 400, 2)} << 160 << 48 << true << true
            << QList<int>{300, 400, 300, 2};
        // Backward from 290 the next record to play is the one ending at 200, entered 3 seconds
        // before its end: 200 - 3 = 197.
        QTest::newRow("backward: a record beginning after the play time is passed over")
            << QList<CRecordBean>{BackgroundRec(100, 200), BackgroundRec(300, 400, 2)} << 290 << 0 << false << true
            << QList<int>{100, 200, 197, 1};
        QTest::newRow("backward inside a record starts at the play time")
            << QList<CRecordBean>{BackgroundRec(100, 200), BackgroundRec(300, 400, 2)} << 350 << 0 << false << true
            << QList<int>{300, 400, 350, 2};
        // 199 is less than 3 seconds from the end at 200, so the start moves back to 197; 350 in
        // the row above is far enough from 400 and stays.
        QTest::newRow("backward near the end starts 3 s before it")
            << QList<CRecordBean>{BackgroundRec(100, 200)} << 199 << 0 << false << true << QList<int>{100, 200, 197, 1};
        // 250 falls in the last record; the one before it shares group 1 and moves the begin to
        // 100, while group 3 stops it there. The end stays 300, though play runs down from 250.
        QTest::newRow("backward: same group extends the begin")
            << QList<CRecordBean>{BackgroundRec(50, 100, 3), BackgroundRec(100, 200), BackgroundRec(200, 300)} << 250 << 0 << false << true
            << QList<int>{100, 300, 250, 1};
        QTest::newRow("forward: a record after the day does not start it")
            << QList<CRecordBean>{BackgroundRec(100500, 100800)} << 99000 << 0 << true << false << QList<int>{};
        QTest::newRow("forward: past the day's last record, the next day's is not played")
            << QList<CRecordBean>{BackgroundRec(99000, 99500), BackgroundRec(100500, 100800, 2)} << 99800 << 0 << true << false
            << QList<int>{};
        QTest::newRow("backward: a record before the day does not start it")
            << QList<CRecordBean>{BackgroundRec(-500, -100)} << 50 << 0 << false << false << QList<int>{};
        QTest::newRow("empty list") << QList<CRecordBean>{} << 100 << 0 << true << false << QList<int>{};
    }
    void choosePlayWindow()
    {
        QFETCH(QList<CRecordBean>, records);
        QFETCH(int, playTime);
        QFETCH(int, margin);
        QFETCH(bool, forward);
        QFETCH(bool, chosen);
        QFETCH(QList<int>, window);
        RECORD_LIST list(records.begin(), records.end());
        VideoBackground::PlayWindow w;
        QCOMPARE(VideoBackground::ChoosePlayWindow(list, playTime, 0, 100000, margin, forward, w), chosen);
        if (chosen)
            QCOMPARE((QList<int>{w.nBegin, w.nEnd, w.nStart, w.nGroup}), window);
    }

    // The scan as a playback pair uses it: the window is bounded by
    // [d0, d1] and ends at the first segment outside it; smart records count.
    void pairWindowScan_data()
    {
        QTest::addColumn<QList<CRecordBean>>("records");
        QTest::addColumn<int>("playTime");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QList<int>>("range");  // d0, d1
        QTest::addColumn<QList<int>>("window"); // begin, end, group
        // All three are in group 1, with gaps of 50 and 100 seconds between them; a gap inside the
        // range does not end the window.
        const QList<CRecordBean> segs{BackgroundRec(100, 200), BackgroundRec(250, 300), BackgroundRec(400, 500)};
        // The segment 250..300 begins before 350 and is joined; 400 lies beyond it. The begin is
        // held to the lower bound, 150, and the end is the last joined segment's, 300, not the
        // bound 350.
        QTest::newRow("forward stops at the segment past the record's end")
            << segs << 150 << true << QList<int>{150, 350} << QList<int>{150, 300, 1};
        // 280 cuts the middle segment short, and the first one moves the begin down to 100.
        QTest::newRow("backward extends down to the record's begin")
            << segs << 280 << false << QList<int>{100, 280} << QList<int>{100, 280, 1};
        // The same type 6 record that choosePlayWindow skips is taken by this scan.
        QTest::newRow("a smart segment is played too")
            << QList<CRecordBean>{BackgroundRec(100, 200, 1, 6)} << 150 << true << QList<int>{150, 200} << QList<int>{150, 200, 1};
    }
    void pairWindowScan()
    {
        QFETCH(QList<CRecordBean>, records);
        QFETCH(int, playTime);
        QFETCH(bool, forward);
        QFETCH(QList<int>, range);
        QFETCH(QList<int>, window);
        RECORD_LIST list(records.begin(), records.end());
        VideoBackground::PlayWindow w;
        QVERIFY(VideoBackground::ScanPlayWindow(list, playTime, range[0], range[1], 0, forward, false, true, w));
        QCOMPARE((QList<int>{w.nBegin, w.nEnd, w.nGroup}), window);
    }

    // The values fit a margin of 3 seconds at the playing rate, cut to whole seconds: 3 x 1/4 =
    // 0.75 gives 0, and 3 x 16 gives 48, the margin used in a choosePlayWindow row above.
    void speedMargin()
    {
        QCOMPARE(VideoBackground::SpeedMargin(1), 0); // 1/4: 0.75 s
        QCOMPARE(VideoBackground::SpeedMargin(3), 3);
        QCOMPARE(VideoBackground::SpeedMargin(7), 48); // 16x
    }

    // Which source a day search reports, and with which code.
    void daySearchOutcomes_data()
    {
        // A mask of sources, one bit each: 3 asks for 1 and 2, and 5 for 1 and 4. The found value
        // uses the same bits.
        QTest::addColumn<uint>("requested");
        QTest::addColumn<QList<int>>("codes"); // per source 1, 2, 4, 8 searched
        QTest::addColumn<QList<int>>("inDay"); // 1: that source's list has a record in the day, 0: outside, -1 empty
        QTest::addColumn<uint>("found");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<int>("mapSize");
        QTest::newRow("no source") << 0u << QList<int>{} << QList<int>{} << 0u << false << 0;
        // Both sources have the day, and the center, bit 1, wins over the device; the map still
        // keeps both lists.
        QTest::newRow("center has the day") << 3u << QList<int>{0, 0} << QList<int>{1, 1} << 1u << false << 2;
        QTest::newRow("only device has the day") << 3u << QList<int>{0, 0} << QList<int>{-1, 1} << 2u << false << 2;
        // A failed source gets no entry in the map, hence size 1, and sets the failure flag even
        // though another source has the day.
        QTest::newRow("center fails, device has the day") << 3u << QList<int>{4, 0} << QList<int>{-1, 1} << 2u << true << 1;
        // The device answered, so the map is not empty and found is 0, unlike the next row, where
        // the map is empty and found is the requested mask, 5.
        QTest::newRow("center fails, device outside the day") << 3u << QList<int>{4, 0} << QList<int>{-1, 0} << 0u << true << 1;
        QTest::newRow("every source fails") << 5u << QList<int>{4, 4} << QList<int>{-1, -1} << 5u << true << 0;
        QTest::newRow("nothing in the day") << 3u << QList<int>{0, 0} << QList<int>{0, -1} << 0u << false << 2;
    }
    void daySearchOutcomes()
    {
        QFETCH(uint, requested);
        QFETCH(QList<int>, codes);
        QFETCH(QList<int>, inDay);
        QFETCH(uint, found);
        QFETCH(bool, failed);
        QFETCH(int, mapSize);
        const QDate date(2026, 3, 10);
        const CHN_ID chn = Channel(kCounterCam);
        // The day as the user reads it (the client's one time base), as the search counts it.
        int b = 0, e = 0;
        // The day's bounds are asked for the same channel as the lookup below, so b + 60 lies
        // inside the day, and b - 3600, the end of the outside record, an hour before it.
        TxtRc::GetDevDayBeginEndTime(chn, date, b, e, RECORD_SRC_CENTER);
        QList<SourceSearchOutcome> outcomes;
        int i = 0;
        for (uint src : {1u, 2u, 4u, 8u}) {
            if (!(requested & src))
                continue;
            RECORD_LIST list;
            if (inDay[i] == 1)
                list.push_back(BackgroundRec(b + 60, b + 120));
            else if (inDay[i] == 0)
                list.push_back(BackgroundRec(b - 7200, b - 3600));
            outcomes.append(SourceSearchOutcome(static_cast<tagRecordSrc>(src), std::make_pair(codes[i], list)));
            // i counts the searched sources, not the bits: for a mask of 5, codes[1] belongs to
            // source 4.
            ++i;
        }
        bool bFailed = false;
        const SourceMap map = VideoBackground::MergeSourceResults(outcomes, bFailed);
        QCOMPARE(bFailed, failed);
        QCOMPARE(map.size(), mapSize);
        QCOMPARE(VideoBackground::FindSourceWithDayRecords(chn, date, requested, map), found);
    }

    void sourceItemsInOrder()
    {
        const QDateTime b(QDate(2026, 3, 10), QTime(0, 0)), e(QDate(2026, 3, 10), QTime(23, 59, 59));
        // The mask is 11; the items come out in rising order of source, 1, 2, 8, and source 4,
        // which was not asked for, gets none.
        const QList<CSearchRecordInfo> items = VideoBackground::BuildSourceItems(7, 8 | 2 | 1, 21, b, e);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].nRecordSrc, 1);
        QCOMPARE(items[1].nRecordSrc, 2);
        QCOMPARE(items[2].nRecordSrc, 8);
        const QList<CSearchRecordInfo> alarm = VideoBackground::BuildAlarmSearchItems({11, 12, 13}, 3, 21, 100, 200);
        // Three channels times two sources. The source changes fastest: items 0 and 1 are channel
        // 11 from sources 1 and 2, and item 5 is channel 13 from source 2.
        QCOMPARE(alarm.size(), 6);
        QCOMPARE(alarm[0].listChnId.front(), 11LL);
        QCOMPARE(alarm[1].nRecordSrc, 2);
        QCOMPARE(alarm[5].listChnId.front(), 13LL);
    }

    void monthStatusMerge()
    {
        CRecMonthResult a, b;
        a.nDayStatus[1] = 1;
        b.nDayStatus[1] = 2;
        a.nDayStatus[2] = 2;
        b.nDayStatus[2] = 0;
        a.nDayStatus[3] = 0;
        b.nDayStatus[3] = 1;
        a.nDayStatus[4] = 0;
        b.nDayStatus[4] = 0;
        // The merge writes into a. In these days a status already set in a stays, 1 against 2 on
        // day 1, and a 0 in a takes b's value, as on day 3.
        VideoBackground::MergeDayStatus(a, b);
        QCOMPARE(a.nDayStatus[1], 1);
        QCOMPARE(a.nDayStatus[2], 2);
        QCOMPARE(a.nDayStatus[3], 1);
        QCOMPARE(a.nDayStatus[4], 0);
    }

    // Through the worker's thread, against the service as it answers.
    void daySearchRunsOnTheWorker()
    {
        WorkerOnThread w;
        QSignalSpy rec(w.worker, &VideoBackground::finish_recsearch);
        // finish_tagsearch and finish_locksearch are overloaded, by one channel's day or by a map
        // of channels, so QOverload has to name the one to watch.
        QSignalSpy tags(w.worker, QOverload<int, QDate, const RECORDTAG_LIST&>::of(&VideoBackground::finish_tagsearch));
        QSignalSpy locks(w.worker, QOverload<int, QDate, const RECORDLOCK_LIST&>::of(&VideoBackground::finish_locksearch));
        const QDate date = QDate::currentDate();
        const CHN_ID chn = Channel(kCounterCam);
        // No source named: code 0, an empty map, nothing else.
        QMetaObject::invokeMethod(w.worker, "OnStartSearch", Qt::QueuedConnection, Q_ARG(CHN_ID, chn), Q_ARG(QDate, date),
                                  Q_ARG(uint, 0u), Q_ARG(int, 21));
        QVERIFY(Got(rec));
        SourceMap map = rec.at(0).at(3).value<SourceMap>();
        QCOMPARE(rec.at(0).at(1).toInt(), 0);
        QVERIFY(map.isEmpty());
        QCOMPARE(BackgroundCallsOf("AvSearchRecord"), 0);

        // Center alone: the searches answer code 0 with what they found and,
        // when the center holds the day (or every search failed), the
        // center's tags and locks follow.
        rec.clear();
        QMetaObject::invokeMethod(w.worker, "OnStartSearch", Qt::QueuedConnection, Q_ARG(CHN_ID, chn), Q_ARG(QDate, date),
                                  Q_ARG(uint, 1u), Q_ARG(int, 21));
        QVERIFY(Got(rec));
        QCOMPARE(BackgroundCallsOf("AvSearchRecord"), 1);
        map = rec.at(0).at(3).value<SourceMap>();
        QCOMPARE(rec.at(0).at(0).value<CHN_ID>(), chn);
        QCOMPARE(rec.at(0).at(2).toDate(), date);
        // A source that answers gets an entry even when its list is empty, so with one source
        // asked an empty map means that its search failed.
        const bool bCenterFailed = map.isEmpty();
        const bool bCenterHasDay = !bCenterFailed && !map.value(static_cast<RECORD_SRC_E>(1)).empty();
        QCOMPARE(rec.at(0).at(1).toInt(), 0); // a lone source never reports the failure flag
        if (bCenterFailed || bCenterHasDay) {
            QTRY_COMPARE(tags.count(), 1);
            QTRY_COMPARE(locks.count(), 1);
        }
    }

    // Yesterday in the simulated archive: a channel the center records gets
    // the center's tags and locks after its records; one it does not record
    // is found on the device, without them.
    void daySearchOfRecordedDay()
    {
        const QDate day = QDate::currentDate().addDays(-1);
        QDateTime b, e;
        VideoBackground::GetDayRange(day, b, e);
        // The two kinds of channel are found by asking, over devices 1 to 9 with indexes 1 to 16,
        // and are not named in advance; the first of each kind is kept.
        CHN_ID centered = 0, deviceOnly = 0;
        for (long long dev : {1LL, 2LL, 3LL, 4LL, 5LL, 6LL, 7LL, 8LL, 9LL})
            for (int idx = 1; idx <= 16; ++idx) {
                const CHN_ID chn = Channel(dev, idx);
                RECORD_LIST center, device;
                // A failed or empty device search moves on to the next index without failing the
                // test. The span reaches one day past each end, so a channel counts as device-only
                // just when the center has nothing in all three days.
                if (CServiceManager::GetInstance()->AvSearchRecord(chn, static_cast<tagRecordSrc>(2), RECORD_TYPE_ALL,
                                                                   b.toSecsSinceEpoch() - 86400, e.toSecsSinceEpoch() + 86400, device)
                        != 0
                    || device.empty())
                    continue;
                SVC_VERIFY(CServiceManager::GetInstance()->AvSearchRecord(chn, static_cast<tagRecordSrc>(1), RECORD_TYPE_ALL,
                                                                          b.toSecsSinceEpoch() - 86400,
                                                                          e.toSecsSinceEpoch() + 86400, center));
                if (!center.empty() && !centered)
                    centered = chn;
                if (center.empty() && !deviceOnly)
                    deviceOnly = chn;
            }
        // A 0 left in either means that no such channel was found, and the requests below would
        // have nothing to ask for.
        QVERIFY(centered && deviceOnly);

        WorkerOnThread w;
        QSignalSpy rec(w.worker, &VideoBackground::finish_recsearch);
        QSignalSpy tags(w.worker, QOverload<int, QDate, const RECORDTAG_LIST&>::of(&VideoBackground::finish_tagsearch));
        QSignalSpy locks(w.worker, QOverload<int, QDate, const RECORDLOCK_LIST&>::of(&VideoBackground::finish_locksearch));
        QMetaObject::invokeMethod(w.worker, "OnStartSearch", Qt::QueuedConnection, Q_ARG(CHN_ID, centered), Q_ARG(QDate, day),
                                  Q_ARG(uint, 3u), Q_ARG(int, 21));
        QVERIFY(Got(rec));
        SourceMap map = rec.at(0).at(3).value<SourceMap>();
        QCOMPARE(rec.at(0).at(1).toInt(), 0);
        QCOMPARE(map.keys(), (QList<RECORD_SRC_E>{static_cast<RECORD_SRC_E>(1), static_cast<RECORD_SRC_E>(2)}));
        QVERIFY(!map.value(static_cast<RECORD_SRC_E>(1)).empty());
        QVERIFY(Got(tags));
        QVERIFY(Got(locks));
        QCOMPARE(tags.at(0).at(1).toDate(), day);

        rec.clear();
        tags.clear();
        QMetaObject::invokeMethod(w.worker, "OnStartSearch", Qt::QueuedConnection, Q_ARG(CHN_ID, deviceOnly),
                                  Q_ARG(QDate, day), Q_ARG(uint, 3u), Q_ARG(int, 21));
        QVERIFY(Got(rec));
        map = rec.at(0).at(3).value<SourceMap>();
        QCOMPARE(rec.at(0).at(1).toInt(), 0);
        QVERIFY(!map.value(static_cast<RECORD_SRC_E>(2)).empty());
        // A count of 0 proves nothing while the worker may still be busy, so it must catch up
        // first.
        QVERIFY(w.CaughtUp());
        QCOMPARE(tags.count(), 0);
    }

    void failedSearchesAreReported()
    {
        WorkerOnThread w;
        QSignalSpy rec(w.worker, &VideoBackground::finish_recsearch);
        QSignalSpy tags(w.worker, QOverload<int, QDate, const RECORDTAG_LIST&>::of(&VideoBackground::finish_tagsearch));
        // Device and backup both fail: the empty join stands the requested
        // sources in for the found one, so the answer is code 0.
        SimControl::FailNext("AvSearchRecord", 2018, 2);
        QMetaObject::invokeMethod(w.worker, "OnStartSearch", Qt::QueuedConnection, Q_ARG(CHN_ID, Channel(kCounterCam)),
                                  Q_ARG(QDate, QDate::currentDate()), Q_ARG(uint, 6u), Q_ARG(int, 21));
        QVERIFY(Got(rec));
        SourceMap map = rec.at(0).at(3).value<SourceMap>();
        QVERIFY(map.isEmpty());
        QCOMPARE(rec.at(0).at(1).toInt(), 0);
        QVERIFY(w.CaughtUp());
        QCOMPARE(tags.count(), 0); // not a center search
    }

    void playbackWithoutRecords()
    {
        WorkerOnThread w;
        QSignalSpy none(w.worker, &VideoBackground::sig_norecord);
        QSignalSpy played(w.worker, &VideoBackground::finish_playback);
        const N_HWND h = reinterpret_cast<N_HWND>(0x1234);
        // An empty list, or one with smart segments only, answers no-record.
        QMetaObject::invokeMethod(w.worker, [&] { w.worker->OnPlayback(7, RECORD_LIST(), 100, 1, 21, h, 3, false); });
        QVERIFY(Got(none));
        // With no connection type given, the call is queued, because the worker lives in another
        // thread; the lambda reads locals by reference, so the test has to wait for the answer
        // before it ends.
        QMetaObject::invokeMethod(w.worker, [&] {
            w.worker->OnPlayback(7, RECORD_LIST{BackgroundRec(50, 500, 1, 6)}, 100, 1, 21, h, 3, false);
        });
        QTRY_COMPARE(none.count(), 2);
        // With the synchronous flag the window is stopped instead.
        QMetaObject::invokeMethod(w.worker, "OnSetSync", Qt::QueuedConnection, Q_ARG(bool, true));
        QMetaObject::invokeMethod(w.worker, [&] { w.worker->OnPlayback(7, RECORD_LIST(), 100, h, 3); });
        QTRY_COMPARE(BackgroundCallsOf("AvStopPlay"), 1);
        QVERIFY(w.CaughtUp());
        QCOMPARE(none.count(), 2);
        QCOMPARE(played.count(), 0);
    }

    void pairWithoutSegmentsSearchesFirst()
    {
        WorkerOnThread w;
        QSignalSpy played(w.worker, &VideoBackground::finish_playback);
        QSignalSpy searched(w.worker, QOverload<const RecordPair&>::of(&VideoBackground::finish_search));
        // A record with an empty segment list makes the worker search for the segments before it
        // can play.
        RecordPair pair(BackgroundRec(100, 200), RECORD_LIST());
        pair.first.lChnId = Channel(kCounterCam);
        pair.first.nRecordSrc = 2;
        SimControl::FailNext("AvSearchRecord", 2018);
        QMetaObject::invokeMethod(w.worker, [&] { w.worker->OnPlayback(pair, 0, reinterpret_cast<N_HWND>(0x77), 3); });
        QVERIFY(Got(played));
        // The search's code, passed on unchanged.
        int code = 0;
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            if (c.strOp == "AvSearchRecord")
                code = c.nCode;
        // The expected code comes from the call log. It stays 0 when no search was logged, so this
        // line also shows that one was made.
        QVERIFY(code != 0);
        QCOMPARE(played.at(0).at(1).toInt(), code);
        QCOMPARE(played.at(0).at(2).toUInt(), 2u);
        QCOMPARE(searched.count(), 0);
        QCOMPARE(BackgroundCallsOf("AvRecordPlay"), 0);
    }

    void multiChannelMarksArePadded()
    {
        WorkerOnThread w;
        QSignalSpy tags(w.worker, QOverload<const TagMap&>::of(&VideoBackground::finish_tagsearch));
        QSignalSpy locks(w.worker, QOverload<const LockMap&>::of(&VideoBackground::finish_locksearch));
        const QDateTime b = QDateTime::currentDateTime().addDays(-1), e = QDateTime::currentDateTime();
        const QList<CHN_ID> chns{Channel(kCounterCam), Channel(kPtzDome), Channel(kAudioCam)};
        QMetaObject::invokeMethod(w.worker, [&] { w.worker->OnSearchRecordTags(chns, b, e, 1, QStringLiteral("x")); });
        QVERIFY(Got(tags));
        // One entry for each channel asked, also where no tag matched, so a reader of the map
        // finds all the channels it asked for.
        QCOMPARE(tags.at(0).at(0).value<TagMap>().size(), size_t(3));
        const QList<CHN_ID> chns2{Channel(kCounterCam), Channel(kPtzDome)};
        QMetaObject::invokeMethod(w.worker, [&] { w.worker->OnSearchRecordLocks(chns2, b, e, 1); });
        QVERIFY(Got(locks));
        QCOMPARE(locks.at(0).at(0).value<LockMap>().size(), size_t(2));
    }

    // A multi-channel search that fails says so with its code and delivers
    // no result, so the page never shows "nothing found" for a failure.
    void failedMultiChannelSearchesAreFailures_data()
    {
        // The name serves twice: as the service call that is to fail, and to pick the request that
        // makes it.
        QTest::addColumn<QString>("op");
        QTest::newRow("tags") << "AvSearchChnsRecTags";
        QTest::newRow("locks") << "AvSearchLockedRecord";
        QTest::newRow("pictures") << "AvSearchSnap";
    }
    void failedMultiChannelSearchesAreFailures()
    {
        QFETCH(QString, op);
        WorkerOnThread w;
        QSignalSpy failed(w.worker, &VideoBackground::search_failed);
        QSignalSpy tags(w.worker, QOverload<const TagMap&>::of(&VideoBackground::finish_tagsearch));
        QSignalSpy locks(w.worker, QOverload<const LockMap&>::of(&VideoBackground::finish_locksearch));
        QSignalSpy pictures(w.worker, QOverload<const SnapMap&>::of(&VideoBackground::finish_search));
        SimControl::FailNext(op.toStdString(), SVC_ERR_DB_OPERATION_FAILED);
        const QDateTime b = QDateTime::currentDateTime().addDays(-1), e = QDateTime::currentDateTime();
        const QList<CHN_ID> chns{Channel(kCounterCam), Channel(kPtzDome)};
        QMetaObject::invokeMethod(w.worker, [&] {
            if (op == QLatin1String("AvSearchChnsRecTags"))
                w.worker->OnSearchRecordTags(chns, b, e, 1, QString());
            else if (op == QLatin1String("AvSearchLockedRecord"))
                w.worker->OnSearchRecordLocks(chns, b, e, 1);
            else
                w.worker->OnStartSearchPic(chns, b, e);
        });
        QVERIFY(Got(failed));
        QCOMPARE(failed.at(0).at(0).toInt(), int(SVC_ERR_DB_OPERATION_FAILED));
        QVERIFY(w.CaughtUp());
        // All three result signals are watched in each row, so an answer sent through the wrong
        // one would show too.
        QCOMPARE(tags.count() + locks.count() + pictures.count(), 0);
    }

    void oneChannelMarksOnlyForTheCenter()
    {
        WorkerOnThread w;
        QSignalSpy tags(w.worker, QOverload<int, QDate, const RECORDTAG_LIST&>::of(&VideoBackground::finish_tagsearch));
        // The device request is sent first, so an answer to it would be counted before the
        // center's arrives; one tag signal at the end means the first stayed silent.
        QMetaObject::invokeMethod(w.worker, "OnSearchOneChnIdTag", Qt::QueuedConnection, Q_ARG(CHN_ID, Channel(kCounterCam)),
                                  Q_ARG(QDate, QDate::currentDate()), Q_ARG(uint, 2u));
        QMetaObject::invokeMethod(w.worker, "OnSearchOneChnIdTag", Qt::QueuedConnection, Q_ARG(CHN_ID, Channel(kCounterCam)),
                                  Q_ARG(QDate, QDate::currentDate()), Q_ARG(uint, 1u));
        QVERIFY(Got(tags));
        QVERIFY(w.CaughtUp());
        QCOMPARE(tags.count(), 1);
    }

    void streamChangeAnswersOnlyWithTip()
    {
        QWidget window;
        window.resize(200, 120);
        window.show();
        const N_HWND h = reinterpret_cast<N_HWND>(window.winId());
        CServiceManager* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->AvPlayLive(Channel(kCounterCam), h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        WorkerOnThread w;
        QSignalSpy changed(w.worker, &VideoBackground::finish_changestream);
        QSignalSpy playTime(w.worker, &VideoBackground::finish_get_play_time);
        QMetaObject::invokeMethod(w.worker, "OnChangeStream", Qt::QueuedConnection, Q_ARG(N_HWND, h), Q_ARG(int, 0),
                                  Q_ARG(bool, false));
        // The two requests differ in the last flag. They run in the order sent, so once this one
        // has answered the first has already run, and a count of 1 shows that it said nothing.
        QMetaObject::invokeMethod(w.worker, "OnChangeStream", Qt::QueuedConnection, Q_ARG(N_HWND, h), Q_ARG(int, 1),
                                  Q_ARG(bool, true));
        QVERIFY(Got(changed));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 1);
        // A window that plays no recording answers 0 for its play time.
        QMetaObject::invokeMethod(w.worker, "OnGetPlayTime", Qt::QueuedConnection,
                                  Q_ARG(N_HWND, reinterpret_cast<N_HWND>(0x99)));
        QVERIFY(Got(playTime));
        QCOMPARE(playTime.at(0).at(0).toInt(), 0);
        // Play is stopped while the window still exists, as the widget is destroyed on return.
        CodeNotChecked(svc->AvStopPlay(h));
    }

    // Requests of one worker run one at a time, in the order sent, on its thread.
    void requestsRunInOrderOnOneThread()
    {
        WorkerOnThread w;
        // Slowing the pause call gives a later request the chance to overtake it, which would show
        // in the logged order.
        SimControl::Delay("AvPausePlay", 150);
        const N_HWND h = reinterpret_cast<N_HWND>(0x55);
        QMetaObject::invokeMethod(w.worker, "OnPausePlay", Qt::QueuedConnection, Q_ARG(N_HWND, h), Q_ARG(bool, true));
        QMetaObject::invokeMethod(w.worker, "OnStepForward", Qt::QueuedConnection, Q_ARG(N_HWND, h));
        QMetaObject::invokeMethod(w.worker, "OnPausePlay", Qt::QueuedConnection, Q_ARG(N_HWND, h), Q_ARG(bool, false));
        QMetaObject::invokeMethod(w.worker, "OnStepBack", Qt::QueuedConnection, Q_ARG(N_HWND, h));
        // The step back was sent last, so once it is logged the three before it are done.
        QTRY_COMPARE(BackgroundCallsOf("AvStepBack"), 1);
        std::vector<std::string> ops;
        std::set<long long> threads;
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            if (c.strOp == "AvPausePlay" || c.strOp == "AvStepForward" || c.strOp == "AvStepBack") {
                ops.push_back(c.strOp);
                threads.insert(c.nThread);
            }
        QCOMPARE(ops, (std::vector<std::string>{"AvPausePlay", "AvStepForward", "AvPausePlay", "AvStepBack"}));
        QCOMPARE(threads.size(), size_t(1));
        QVERIFY(*threads.begin() != reinterpret_cast<long long>(QThread::currentThreadId()));
    }
};

CORVANE_TEST(TestVideoBackground)
#include "tst_videobackground.moc"
