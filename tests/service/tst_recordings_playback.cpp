/*
 * Plays device, centre and local recordings through the service into a Qt window and checks
 * positions, events and refusal codes. init() builds a fresh service and window for each test row
 * and attaches one event recorder; a test then fills a CVideoRecordParam or names a time span,
 * starts playback and waits for numbered events. Positions are read from the media engine in
 * milliseconds, past the service, so that pauses and frame steps compare exactly. Media time
 * follows real time, so tests that measure speed really wait. Recorded spans are epoch seconds
 * with inclusive ends.
 */
#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "testzone.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/Store.h"
#include "media/MediaEngine.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace MediaTest;

// Playing recordings into a window: the position runs at the speed asked,
// pause, frame steps and seeking move it exactly, and the ends of recorded
// spans send the window on (68) or end playback (65 with 2078).
class TestRecordingsPlayback : public QObject
{
    Q_OBJECT
    static long long Today() { return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }
    // 15:30 on the devices' clocks. init() sets the service's clock eight hours earlier, to 07:30
    // UTC.
    static long long Now() { return Today() + 15 * 3600 + 30 * 60; }
    // The site's devices keep UTC+8: their clocks, and so their recordings, run 8 hours ahead.
    static const long long kDevicesAhead = 8 * 3600;

    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    // Created in init() and deleted in cleanup(), so no window outlives its test row.
    QWidget* m_window = nullptr;
    Recorder m_events;
    N_HWND m_wnd = nullptr;

    // Reads the id straight from the service's database, so a fresh service must be up. Gives -1
    // when no channel of kind 0 has the name.
    static CHN_ID Named(const char* name)
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT id FROM channels WHERE name=?1 AND kind=0");
        st.Bind(1, name);
        return st.Step() ? st.Int64(0) : -1;
    }

    // A device recording of yesterday without a gap for at least an hour.
    CRecordBean LongRun(CHN_ID chn, RECORD_LIST& day)
    {
        // Yesterday is a whole past day, so its recordings no longer grow. The search ends at b +
        // 86399 because the end second belongs to the span.
        const long long b = Today() - 86400;
        SVC_EXPECT(svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(b), N_TIME_T(b + 86399), day));
        CRecordBean run;
        // Joins touching pieces of one group into one run and stops at the first run longer than
        // an hour. Pieces 0-1799 and 1800-4000 of one group become 0-4000; a following piece that
        // begins at 4500 then ends the loop.
        for (const CRecordBean& r : day) {
            // A non-zero lChnId tells that run already holds a piece. Ends are inclusive, so the
            // next piece touches when it begins one second after the end.
            if (run.lChnId && r.nGroupNo == run.nGroupNo && r.nBeginTime == run.nEndTime + 1) {
                run.nEndTime = r.nEndTime;
            } else {
                if (run.lChnId && run.nEndTime - run.nBeginTime > 3600)
                    break;
                run = r;
            }
        }
        // If no run was long enough, this is the last one of the day, or an empty bean for an
        // empty day. A test that needs the hour has to check the length itself.
        return run;
    }

    // Playback over the whole of yesterday: the window covers the day, start is where playback
    // begins within it, and day is the list that LongRun() filled.
    CVideoRecordParam DayParam(CHN_ID chn, const RECORD_LIST& day, long long start, int speed)
    {
        CVideoRecordParam p;
        p.lChnId = chn;
        p.nWndBeginTime = N_TIME_T(Today() - 86400);
        p.nWndEndTime = N_TIME_T(Today() - 1);
        p.nStartTime = N_TIME_T(start);
        p.nRecordSrc = RECORD_SRC_DEVICE;
        p.nRecordType = RECORD_TYPE_ALL;
        p.nSpeed = speed;
        p.listRecord = day;
        return p;
    }

    // Epoch milliseconds of the picture position, finer than the whole seconds of AvGetPlayTime().
    // Frame steps of 40 ms show up only here.
    long long MediaMs() { return Svc::Media::Engine::Instance().MediaTimeMs(m_wnd); }

    // Both ends are recorded, so Rec(chn, t, t + 4) lasts five seconds. Tests give a record behind
    // a gap another group, as the searched recordings have.
    static CRecordBean Rec(CHN_ID chn, long long b, long long e, int type = 0, int group = 1)
    {
        CRecordBean r;
        r.lChnId = chn;
        r.nBeginTime = N_TIME_T(b);
        r.nEndTime = N_TIME_T(e);
        r.nRecordSrc = RECORD_SRC_DEVICE;
        r.nRecordType = type;
        r.nGroupNo = group;
        return r;
    }

private slots:
    void init()
    {
        // Set before the service is built, so that whatever the service reads of the time while
        // starting is already the test's time.
        SimControl::SetClock(Now() - kDevicesAhead);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        m_window = new QWidget;
        m_window->resize(320, 180);
        m_window->show();
        m_wnd = Handle(*m_window);
        m_events.Clear();
        // Attached before anything plays; otherwise the start event could pass before the recorder
        // listens.
        QCOMPARE(svc()->AttachVideoPlayEvent(&m_events, m_wnd), 0);
    }

    void cleanup()
    {
        // A test may leave the window playing, stopped or without a session, so the codes differ
        // from test to test. Detaching and stopping come before the delete, while the handle still
        // belongs to a window.
        CodeNotChecked(svc()->DetachVideoPlayEvent(m_wnd));
        CodeNotChecked(svc()->AvStopPlay(m_wnd));
        delete m_window;
        m_window = nullptr;
    }

    // Zero puts the clock back to the running one, so the pinned time does not last beyond this
    // class.
    void cleanupTestCase() { SimControl::SetClock(0); }

    void positionRunsAtTheSpeedAsked_data()
    {
        // speed is the code handed to the service, not a factor: code 3 is normal speed and code 5
        // is 4x. rate is media seconds per real second, negative when playing backward.
        QTest::addColumn<int>("speed");
        QTest::addColumn<double>("rate");
        QTest::newRow("normal") << 3 << 1.0;
        QTest::newRow("4x") << 5 << 4.0;
        QTest::newRow("16x") << 7 << 16.0;
        QTest::newRow("fast 32x") << 205 << 32.0;
        QTest::newRow("backward 8x") << 106 << -8.0;
        QTest::newRow("half") << 2 << 0.5;
    }

    void positionRunsAtTheSpeedAsked()
    {
        QFETCH(int, speed);
        QFETCH(double, rate);
        const CHN_ID chn = Named("A-Cam 03");
        RECORD_LIST day;
        const CRecordBean run = LongRun(chn, day);
        QVERIFY(run.nEndTime - run.nBeginTime > 3600);
        // Half an hour from either end of the run. 32x for 1.5 seconds uses 48 seconds of it and
        // 8x backward uses 12, so no row runs into a gap while it is measured.
        const long long start = run.nBeginTime + 1800;
        CVideoRecordParam p = DayParam(chn, day, start, speed);
        QCOMPARE(svc()->AvRecordPlay(m_wnd, p), 0);
        Recorder::Event started{};
        // 4 is the play type that the status below reports too; live pictures give the same event
        // with 2.
        QVERIFY(m_events.Wait(64, &started, 4));
        QCOMPARE(started.p1, static_cast<long long>(chn));

        CPlayStatusBean status;
        QCOMPARE(svc()->AvPlayGetStatus(m_wnd, status), 0);
        QCOMPARE(status.nPlayType, 4);
        QCOMPARE(status.lChnId, chn);
        // The span played holds the start (synchronous playback realigns inside it).
        QVERIFY(status.nBeginTime <= start && start <= status.nEndTime);
        PLAYBACK_SPEED_E asked = PLAYBACK_SPEED_1;
        QCOMPARE(svc()->AvGetPlaySpeed(m_wnd, asked), 0);
        // The service gives back the speed code as it was asked for, not the factor.
        QCOMPARE(int(asked), speed);
        tagRecordSrc src = RECORD_SRC_NONE;
        QCOMPARE(svc()->AvGetPlaySrc(m_wnd, src), 0);
        QCOMPARE(int(src), 2);

        // Media time against wall time, measured around the reads.
        QElapsedTimer outer;
        // The two timers bracket the reads: outer starts before m0 and stops after m1, inner
        // starts after m0 and stops before m1. The true time between the two reads lies between
        // them, however slow the machine is.
        outer.start();
        const long long m0 = MediaMs();
        QElapsedTimer inner;
        inner.start();
        QTest::qWait(1500);
        const qint64 innerMs = inner.elapsed();
        const long long m1 = MediaMs();
        const qint64 outerMs = outer.elapsed();
        // Allows ten real seconds at the given rate plus one second, as playback already ran while
        // the status was read. That is 11 seconds at normal speed and 321 at 32x.
        QVERIFY(std::abs(m0 - start * 1000) < std::abs(rate) * 10000 + 1000); // started where asked
        // min and max keep the bounds in order for a negative rate. With 1500 ms inside and 1510
        // outside, 4x allows 5950..6090 and 8x backward allows -12130..-11950.
        const double lo = std::min(rate * innerMs, rate * outerMs) - 50;
        const double hi = std::max(rate * innerMs, rate * outerMs) + 50;
        QVERIFY2(m1 - m0 >= lo && m1 - m0 <= hi, qPrintable(QStringLiteral("%1 not in %2..%3").arg(m1 - m0).arg(lo).arg(hi)));
        N_TIME_T shown = 0;
        QCOMPARE(svc()->AvGetPlayTime(m_wnd, shown), 0);
        // The time is in whole seconds and read a little after m1, so one real second at the rate
        // plus one for rounding is allowed: 17 seconds at 16x.
        QVERIFY(std::abs(shown - m1 / 1000) <= std::abs(rate) + 1);
    }

    void pauseStepSeekAndSpeed()
    {
        const CHN_ID chn = Named("A-Cam 05");
        RECORD_LIST day;
        const CRecordBean run = LongRun(chn, day);
        // Ten minutes into the run leaves recorded time on both sides for the steps back and for
        // the seek to 1200 seconds.
        const long long start = run.nBeginTime + 600;
        CVideoRecordParam p = DayParam(chn, day, start, 3);
        QCOMPARE(svc()->AvRecordPlay(m_wnd, p), 0);

        // 1 pauses and 0 resumes. Everything up to the resume below relies on the position
        // standing still.
        QCOMPARE(svc()->AvPausePlay(m_wnd, 1), 0);
        const long long paused = MediaMs();
        // Media time follows real time: only time passing shows it stands still.
        QTest::qWait(300);
        QCOMPARE(MediaMs(), paused);

        // The window shows the recording at the paused time.
        QImage shown;
        long long shownMs = -1;
        // The picture may reach the surface later than the position is set, so this polls. shownMs
        // starts at -1, far from any paused time, so a frame without a time cannot pass.
        QTRY_VERIFY(SimControl::SurfaceFrame(m_wnd, shown, &shownMs) && std::abs(shownMs - paused) <= 40); // a frame per 40 ms
        QVERIFY(!shown.isNull());
        // With this variable set to a file name the picture is kept for a look; no check depends
        // on it.
        if (!qEnvironmentVariableIsEmpty("RECORDINGS_FRAME"))
            shown.save(qEnvironmentVariable("RECORDINGS_FRAME"));

        // A frame of the main stream (25 fps) forward and back.
        QCOMPARE(svc()->AvStepForward(m_wnd), 0);
        QCOMPARE(MediaMs(), paused + 40);
        QCOMPARE(svc()->AvStepBack(m_wnd), 0);
        // The first step back returns to the paused frame and the second goes one before it: +40,
        // 0, -40. One step alone would not show that stepping can pass the paused position.
        QCOMPARE(svc()->AvStepBack(m_wnd), 0);
        QCOMPARE(MediaMs(), paused - 40);

        // Seek inside the recorded span; a still window stays where it was put.
        QCOMPARE(svc()->AvSetPlayTime(m_wnd, N_TIME_T(run.nBeginTime + 1200)), 0);
        N_TIME_T now = 0;
        QCOMPARE(svc()->AvGetPlayTime(m_wnd, now), 0);
        QCOMPARE(now, N_TIME_T(run.nBeginTime + 1200));
        // Outside the window.
        QCOMPARE(svc()->AvSetPlayTime(m_wnd, N_TIME_T(Today() + 100)), 14);

        // Resumed at 8x it runs again, faster.
        QCOMPARE(svc()->AvSpeedPlay(m_wnd, PLAYBACK_SPEED_8), 0);
        QCOMPARE(svc()->AvPausePlay(m_wnd, 0), 0);
        const long long m0 = MediaMs();
        // A speed against real time.
        QTest::qWait(500);
        // 500 ms at 8x make 4000 ms; 3200 are asked for, which leaves 100 ms of real time for
        // playback to get going.
        QVERIFY(MediaMs() - m0 >= 8 * 400);
        PLAYBACK_SPEED_E speed = PLAYBACK_SPEED_1;
        QCOMPARE(svc()->AvGetPlaySpeed(m_wnd, speed), 0);
        QCOMPARE(speed, PLAYBACK_SPEED_8);
        // Speed code 0 is refused here with 2, as it is when playback starts with it.
        QCOMPARE(svc()->AvSpeedPlay(m_wnd, PLAYBACK_SPEED_E(0)), 2);
    }

    // Seeking into a gap goes to the next recording; a seek across a gap
    // plays the other span.
    void seekAcrossAGap()
    {
        const CHN_ID chn = Named("A-Cam 06");
        const long long t = Today() - 86400 + 10 * 3600;
        CVideoRecordParam p;
        p.lChnId = chn;
        p.nWndBeginTime = N_TIME_T(t);
        p.nWndEndTime = N_TIME_T(t + 3600);
        p.nStartTime = N_TIME_T(t);
        p.nRecordSrc = RECORD_SRC_DEVICE;
        p.nSpeed = PLAYBACK_SPEED_1;
        // Recorded are t to t + 99 and t + 300 to t + 999; the 200 seconds between them are the
        // gap.
        p.listRecord = {Rec(chn, t, t + 99), Rec(chn, t + 300, t + 999, 2, 2)};
        QCOMPARE(svc()->AvRecordPlay(m_wnd, p), 0);
        // Paused, so that the position after each seek is the seek's own result and not time
        // played since.
        QCOMPARE(svc()->AvPausePlay(m_wnd, 1), 0);
        QCOMPARE(svc()->AvSetPlayTime(m_wnd, N_TIME_T(t + 150)), 0);
        // t + 150 lies in the gap, so playback lands on the first second of the second record.
        QCOMPARE(MediaMs() / 1000, t + 300);
        // Back over the gap into the first record, where the time is recorded and is therefore
        // taken as asked.
        QCOMPARE(svc()->AvSetPlayTime(m_wnd, N_TIME_T(t + 50)), 0);
        QCOMPARE(MediaMs() / 1000, t + 50);
    }

    // The end of a recorded span: the next one (68 with its time), the
    // previous one going backward, or the end (65 with 2078).
    void endsOfSpans_data()
    {
        // Codes 207 and 307 are the forward and the backward speed of these rows, fast enough that
        // a five-second record ends soon.
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<int>("records"); // 1: one record, 2: two with a gap, 3: smart records inside
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("value"); // 68: offset of the time; 65: the code
        QTest::newRow("gap forward") << 207 << false << 2 << 0 << 68 << 100;
        // Starts on the last second of the second record and plays back to its begin at 100. The
        // gap follows, and the window goes on at 4, the last second of the first record.
        QTest::newRow("gap backward") << 307 << false << 2 << 104 << 68 << 4;
        QTest::newRow("end forward") << 207 << false << 1 << 0 << 65 << 2078;
        QTest::newRow("end backward") << 307 << false << 1 << 4 << 65 << 2078;
        // Motion lies at 10-14 and 150-160 inside one long record. Playback asked for at 0 begins
        // at 10, and after 14 it jumps to 150 although the time between is recorded.
        QTest::newRow("smart skips to next motion") << 207 << true << 3 << 0 << 68 << 150;
    }

    void endsOfSpans()
    {
        QFETCH(int, speed);
        QFETCH(bool, smart);
        QFETCH(int, records);
        QFETCH(int, startOffset);
        QFETCH(int, event);
        QFETCH(int, value);
        const CHN_ID chn = Named("A-Cam 07");
        const long long t = Today() - 2 * 86400 + 11 * 3600;
        CVideoRecordParam p;
        p.lChnId = chn;
        p.nWndBeginTime = N_TIME_T(t);
        p.nWndEndTime = N_TIME_T(t + 600);
        p.nStartTime = N_TIME_T(t + startOffset);
        p.nRecordSrc = RECORD_SRC_DEVICE;
        p.nSpeed = speed;
        p.bSmart = smart ? 1 : 0;
        // The lists are made up here, so the ends of the spans lie at known seconds whatever the
        // simulated recorders hold.
        if (records == 1)
            p.listRecord = {Rec(chn, t, t + 4)};
        else if (records == 2)
            p.listRecord = {Rec(chn, t, t + 4), Rec(chn, t + 100, t + 104, 0, 2)};
        else
            p.listRecord = {Rec(chn, t, t + 600), Rec(chn, t + 10, t + 14, 6), Rec(chn, t + 150, t + 160, 6)};
        QCOMPARE(svc()->AvRecordPlay(m_wnd, p), 0);
        if (smart)
            QVERIFY(MediaMs() >= (t + 10) * 1000); // smart playback starts at the first motion
        Recorder::Event e{};
        QVERIFY(m_events.Wait(event, &e));
        // Event 68 carries the time playback goes on from in p3; event 65 carries its code in p2.
        if (event == 68)
            QCOMPARE(e.p3, t + value);
        else
            QCOMPARE(e.p2, static_cast<long long>(value));
    }

    // Whole-day playback goes on into the next day's recordings.
    void dayPlaybackGoesOnPastTheWindow()
    {
        const CHN_ID chn = Named("A-Cam 08");
        const long long b = Today() - 2 * 86400;
        RECORD_LIST day;
        // The list has to hold something, as the start is taken from its last recording.
        QCOMPARE(svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(b), N_TIME_T(b + 86399), day), 0);
        CVideoRecordParam p;
        p.lChnId = chn;
        p.nWndBeginTime = N_TIME_T(b);
        p.nWndEndTime = N_TIME_T(b + 86399);
        // Three seconds before the day's last recording ends, so the end comes soon instead of
        // after a whole day.
        p.nStartTime = N_TIME_T(day.back().nEndTime - 3);
        p.nRecordSrc = RECORD_SRC_DEVICE;
        p.nSpeed = PLAYBACK_SPEED_FAST_16;
        p.listRecord = day;
        QCOMPARE(svc()->AvRecordPlay(m_wnd, p), 0);
        Recorder::Event e{};
        QVERIFY(m_events.Wait(68, &e));
        RECORD_LIST next;
        QCOMPARE(svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(b + 86400), N_TIME_T(b + 2 * 86400 - 1), next), 0);
        // listRecord held the first day alone, so the service found this recording itself.
        QCOMPARE(e.p3, static_cast<long long>(next.front().nBeginTime));
    }

    void playbackByTime()
    {
        const CHN_ID chn = Named("A-Cam 01");
        const long long b = Today() - 86400 + 12 * 3600;
        // No record list is given: the service looks up what was recorded in the span.
        QCOMPARE(svc()->AvPlayTransByTime(m_wnd, chn, N_TIME_T(b), N_TIME_T(b + 3 * 3600), 1, 0), 0);
        QVERIFY(m_events.Wait(64, nullptr, 4));
        tagRecordSrc src = RECORD_SRC_NONE;
        QCOMPARE(svc()->AvGetPlaySrc(m_wnd, src), 0);
        QCOMPARE(src, RECORD_SRC_CENTER);
        RECORD_LIST rec;
        QCOMPARE(svc()->AvSearchRecord(chn, RECORD_SRC_CENTER, RECORD_TYPE_ALL, N_TIME_T(b), N_TIME_T(b + 3 * 3600), rec), 0);
        // Playback may not begin before the time asked, nor before anything is recorded. If the
        // first recording began before b, b is the limit; if it begins later, its begin is.
        QVERIFY(MediaMs() / 1000 >= std::max<long long>(b, rec.front().nBeginTime));
    }

    void refused_data()
    {
        // Names the one thing that refused() makes wrong; the rest of the request stays usable.
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("code");
        QTest::newRow("no session") << "session" << 2022;
        QTest::newRow("no window") << "window" << 2;
        QTest::newRow("unknown channel") << "channel" << 2018;
        QTest::newRow("no local recording") << "local" << 2078;
        QTest::newRow("no speed") << "speed" << 2;
        QTest::newRow("window reversed") << "reversed" << 2;
        QTest::newRow("nothing recorded") << "old" << 2078;
    }

    void refused()
    {
        QFETCH(QString, what);
        QFETCH(int, code);
        const CHN_ID chn = Named("A-Cam 03");
        const long long b = Today() - 86400;
        CVideoRecordParam p;
        p.lChnId = what == QLatin1String("channel") ? 424242 : chn;
        p.nWndBeginTime = N_TIME_T(b);
        // One second before the begin is enough to make the window reversed.
        p.nWndEndTime = N_TIME_T(what == QLatin1String("reversed") ? b - 1 : b + 86399);
        p.nStartTime = N_TIME_T(b);
        p.nRecordSrc = what == QLatin1String("local") ? 8 : 2;
        p.nSpeed = what == QLatin1String("speed") ? 0 : 3;
        // The window then begins 21 days before today, far behind the seven days that devices
        // keep. Begin, end and start move together, so the request is well formed and merely finds
        // nothing.
        if (what == QLatin1String("old")) {
            p.nWndBeginTime = N_TIME_T(b - 20 * 86400);
            p.nWndEndTime = N_TIME_T(b - 19 * 86400);
            p.nStartTime = p.nWndBeginTime;
        }
        // Logged out after the channel was looked up and the request filled, so the missing
        // session alone is refused.
        if (what == QLatin1String("session"))
            QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(svc()->AvRecordPlay(what == QLatin1String("window") ? nullptr : m_wnd, p), code);
        QVERIFY(!Svc::Media::Engine::Instance().IsPlaying(m_wnd));
        // Nothing plays: the play controls have no player.
        if (what != QLatin1String("session")) {
            // 8002 is the answer of pause, speed and time alike when the window has no player, so
            // a refused start leaves none behind.
            QCOMPARE(svc()->AvPausePlay(m_wnd, 1), 8002);
            QCOMPARE(svc()->AvSpeedPlay(m_wnd, PLAYBACK_SPEED_2), 8002);
            N_TIME_T t = 0;
            QCOMPARE(svc()->AvGetPlayTime(m_wnd, t), 8002);
        }
    }

    // What a window recorded locally is a recording of source 8: found by
    // the searches and played back from the file.
    void localRecordings()
    {
        SimControl::SetClock(0); // live pictures follow a running clock
        const CHN_ID chn = Named("A-Cam 03");
        // Here the channel comes before the window, unlike in AvRecordPlay().
        QCOMPARE(svc()->AvPlayLive(chn, m_wnd, 1, 0, 0, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(m_events.Wait(64, nullptr, 2));
        QCOMPARE(svc()->AvStartRecord(m_wnd), 0);
        // Waiting for this event first makes the pause below count from a recording that has
        // begun.
        QVERIFY(m_events.Wait(126));
        // The recording is to span a second boundary of the wall clock.
        QTest::qWait(2200);
        QCOMPARE(svc()->AvStopRecord(m_wnd), 0);
        Recorder::Event done{};
        // Event 69 reports the finished file and its path. The search below comes after it, when
        // the recording is complete.
        QVERIFY(m_events.Wait(69, &done));
        QVERIFY(!done.strPath.isEmpty());
        QCOMPARE(svc()->AvStopPlay(m_wnd), 0);

        const long long now = QDateTime::currentSecsSinceEpoch();
        RECORD_LIST local;
        QCOMPARE(svc()->AvSearchRecord(chn, RECORD_SRC_LOCAL, RECORD_TYPE_ALL, N_TIME_T(now - 3600), N_TIME_T(now + 60), local), 0);
        // The fresh service starts without local recordings, so the one just made is the only one.
        QCOMPARE(int(local.size()), 1);
        const CRecordBean rec = local.front();
        QCOMPARE(rec.nRecordSrc, 8);
        // 2.2 seconds of recording cross at least two second boundaries, so begin and end cannot
        // fall in the same second.
        QVERIFY(rec.nEndTime - rec.nBeginTime >= 1 && rec.nEndTime <= now);
        RECORD_LIST none;
        // Another channel, and then another type on the same channel, find nothing: the local
        // search filters by both.
        QCOMPARE(svc()->AvSearchRecord(Named("A-Cam 04"), RECORD_SRC_LOCAL, RECORD_TYPE_ALL, N_TIME_T(now - 3600), N_TIME_T(now + 60), none), 0);
        QVERIFY(none.empty());
        QCOMPARE(svc()->AvSearchRecord(chn, RECORD_SRC_LOCAL, RECORD_TYPE_EVENT_2, N_TIME_T(now - 3600), N_TIME_T(now + 60), none), 0);
        QVERIFY(none.empty());

        // Local recordings are stamped in this machine's time and counted in
        // its days: read from a zone where the recording's day is not its UTC day.
        {
            const QDateTime utc = QDateTime::fromSecsSinceEpoch(rec.nBeginTime, Qt::UTC);
            // In such zone strings the sign is reversed: "<+14>-14" is 14 hours ahead of UTC and
            // "<-12>12" is 12 behind. A recording at 11:00 UTC then falls on the next day at
            // 01:00, one at 10:59 on the day before at 22:59.
            const TestZone::Scope zone(utc.time().hour() >= 11 ? "<+14>-14" : "<-12>12");
            const QDate day = QDateTime::fromSecsSinceEpoch(rec.nBeginTime).date();
            QVERIFY(day != utc.date());
            CRecMonthInfo month;
            month.listChnId = {chn};
            month.nRecordSrc = 8;
            month.nYear = day.year();
            month.nMonth = day.month();
            CRecMonthResult result;
            QCOMPARE(svc()->AvQureryRecordMonthStatus(month, result), 0);
            QCOMPARE(result.nDayStatus[day.day()], 1);
            // If the shift crossed into another month, the UTC day's number would mean a different
            // day of the month asked, so it is not looked at.
            if (utc.date().month() == day.month())
                QCOMPARE(result.nDayStatus[utc.date().day()], 0);
        }

        // The live picture left events of its own, a 64 among them; they must not answer the waits
        // below.
        m_events.Clear();
        CVideoRecordParam p;
        p.lChnId = chn;
        // The window is 100 seconds wider than the recording on both sides, so it is the
        // recording's end that stops playback and not the window's.
        p.nWndBeginTime = rec.nBeginTime - 100;
        p.nWndEndTime = rec.nEndTime + 100;
        p.nStartTime = rec.nBeginTime;
        p.nRecordSrc = RECORD_SRC_LOCAL;
        p.nSpeed = PLAYBACK_SPEED_2;
        p.listRecord = local;
        QCOMPARE(svc()->AvRecordPlay(m_wnd, p), 0);
        QVERIFY(m_events.Wait(64, nullptr, 4));
        tagRecordSrc src = RECORD_SRC_NONE;
        QCOMPARE(svc()->AvGetPlaySrc(m_wnd, src), 0);
        QCOMPARE(src, RECORD_SRC_LOCAL);
        // The pictures come from the file: the sub stream it was recorded from.
        QImage shown;
        QTRY_VERIFY(SimControl::SurfaceFrame(m_wnd, shown) && !shown.isNull());
        QVERIFY(shown.width() <= 704);
        Recorder::Event end{};
        // Nothing follows the one local recording, so its end finishes playback.
        QVERIFY(m_events.Wait(65, &end, 2078));
    }
};

// A class with Q_OBJECT in a .cpp needs its moc output included after it; without that its
// meta-object, which Qt Test uses to find the slots, is missing.
CORVANE_TEST(TestRecordingsPlayback)
#include "tst_recordings_playback.moc"
