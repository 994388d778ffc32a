#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "video/video_background.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QThread>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

namespace {

CServiceManager* SyncSvc() { return CServiceManager::GetInstance(); }

// A fixed day: the site's devices keep UTC+8, so their recordings of
// yesterday lie 8 hours ahead of this machine's clock.
long long SyncToday() { return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }

// The worker of one window, on its own thread as a window runs it.
struct SyncWorker
{
    QThread thread;
    VideoBackground* worker = new VideoBackground;
    SyncWorker()
    {
        worker->moveToThread(&thread);
        thread.start();
    }
    ~SyncWorker()
    {
        thread.quit();
        thread.wait();
        delete worker;
    }
    // One request run on the worker's thread, waited for.
    template <typename F>
    void Run(F f) { QMetaObject::invokeMethod(worker, f, Qt::BlockingQueuedConnection); }
};

// A channel's recording of yesterday without a gap for at least an hour.
bool SyncLongRun(CHN_ID chn, RECORD_LIST& day, CRecordBean& run)
{
    const long long b = SyncToday() - 86400;
    if (const int rc = SyncSvc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(b), N_TIME_T(b + 86399), day); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AvSearchRecord answered %1").arg(rc)), __FILE__, __LINE__);
    run = CRecordBean();
    for (const CRecordBean& r : day) {
        if (run.lChnId && r.nGroupNo == run.nGroupNo && r.nBeginTime == run.nEndTime + 1) {
            run.nEndTime = r.nEndTime;
        } else {
            if (run.lChnId && run.nEndTime - run.nBeginTime > 3600)
                return true;
            run = r;
        }
    }
    return run.lChnId && run.nEndTime - run.nBeginTime > 3600;
}

} // namespace

// Synchronous playback as the window's worker keeps it: on every tick of the
// page's clock a window that ran ahead waits and plays on once the clock
// reaches it, and one that fell behind jumps to the clock. Play positions
// are the service's own.
class TestSyncClock : public QObject
{
    Q_OBJECT
    QWidget* m_window = nullptr;
    N_HWND m_wnd = nullptr;
    CRecordBean m_run;

    N_TIME_T PlayTime()
    {
        N_TIME_T t = 0;
        return SyncSvc()->AvGetPlayTime(m_wnd, t) == 0 ? t : -1;
    }
    bool Paused()
    {
        CPlayStatusBean s;
        return SyncSvc()->AvPlayGetStatus(m_wnd, s) == 0 && s.bPaused;
    }
    // Plays the long run from 30 minutes in at a speed.
    N_TIME_T Play(int nSpeed)
    {
        RECORD_LIST day;
        if (!SyncLongRun(m_run.lChnId, day, m_run))
            return -1;
        CVideoRecordParam p;
        p.lChnId = m_run.lChnId;
        p.nWndBeginTime = N_TIME_T(SyncToday() - 86400);
        p.nWndEndTime = N_TIME_T(SyncToday() - 1);
        p.nStartTime = m_run.nBeginTime + 1800;
        p.nRecordSrc = RECORD_SRC_DEVICE;
        p.nRecordType = RECORD_TYPE_ALL;
        p.nSpeed = nSpeed;
        p.listRecord = day;
        return SyncSvc()->AvRecordPlay(m_wnd, p) == 0 ? p.nStartTime : -1;
    }

private slots:
    void initTestCase() { VideoMetaTypes::Register(); }
    void init()
    {
        SimControl::SetClock(SyncToday() + 15 * 3600 - 8 * 3600);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_window = new QWidget;
        m_window->resize(320, 180);
        m_window->show();
        m_wnd = reinterpret_cast<N_HWND>(m_window->winId());
        m_run = CRecordBean();
        for (int i = 1; i <= 16; ++i) {
            const CHN_ID c = static_cast<CHN_ID>((static_cast<long long>(i) << 32) | 1); // the recorder's cameras
            RECORD_LIST day;
            CRecordBean run;
            if (SyncLongRun(c, day, run)) {
                m_run = run;
                break;
            }
        }
        QVERIFY(m_run.lChnId > 0);
    }
    void cleanup()
    {
        CodeNotChecked(SyncSvc()->AvStopPlay(m_wnd));
        delete m_window;
        m_window = nullptr;
    }
    void cleanupTestCase() { SimControl::SetClock(0); }

    // Ahead of the clock, forward and backward: the window waits, and plays
    // on when a later tick finds the clock within reach.
    void aheadWaitsAndPlaysOn_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("ahead"); // seconds along the playing direction
        QTest::newRow("1x") << int(PLAYBACK_SPEED_1) << 60;
        QTest::newRow("backward 1x") << int(PLAYBACK_SPEED_BACK_1) << 60;
    }
    void aheadWaitsAndPlaysOn()
    {
        QFETCH(int, speed);
        QFETCH(int, ahead);
        const N_TIME_T start = Play(speed);
        QVERIFY(start > 0);
        const int dir = CCommonUtil::IsPlayForward(speed) == 1 ? 1 : -1;
        SyncWorker w;
        const N_TIME_T clock = PlayTime() - dir * ahead;
        w.Run([&] { w.worker->OnSyncPlayTime(m_wnd, clock, 5, speed); });
        QVERIFY(Paused());
        const N_TIME_T held = PlayTime();
        // Play time counts seconds: only a second passing shows it held.
        QTest::qWait(1200);
        QCOMPARE(PlayTime(), held);
        // The clock has come within reach: the window plays on where it was.
        w.Run([&] { w.worker->OnSyncPlayTime(m_wnd, held - dir * 2, 5, speed); });
        QVERIFY(!Paused());
        QTRY_VERIFY_WITH_TIMEOUT(dir * (PlayTime() - held) >= 1, 4000);
        QVERIFY(qAbs(PlayTime() - held) < 10);
    }

    // Without another tick the window plays on by itself once the clock
    // has had the time to reach it; the user's pause meanwhile holds.
    void aheadPlaysOnWhenTheClockArrives()
    {
        QVERIFY(Play(PLAYBACK_SPEED_1) > 0);
        SyncWorker w;
        w.Run([&] { w.worker->OnSyncPlayTime(m_wnd, PlayTime() - 2, 1, PLAYBACK_SPEED_1); });
        QVERIFY(Paused());
        QTRY_VERIFY_WITH_TIMEOUT(!Paused(), 5000);

        w.Run([&] { w.worker->OnSyncPlayTime(m_wnd, PlayTime() - 2, 1, PLAYBACK_SPEED_1); });
        QVERIFY(Paused());
        w.Run([&] { w.worker->OnPausePlay(m_wnd, true); });
        // Past the time the clock took to arrive above (two seconds of it).
        QTest::qWait(3000);
        QVERIFY(Paused());
    }

    // A camera whose next recording begins after the clock's time opens it
    // and waits there; the clock reaching it lets it play.
    void laterRecordingWaitsForTheClock()
    {
        RECORD_LIST day;
        CRecordBean run;
        QVERIFY(SyncLongRun(m_run.lChnId, day, run));
        SyncWorker w;
        w.Run([&] { w.worker->OnSetSync(true); });
        const N_TIME_T clock = run.nBeginTime - 60;
        const RECORD_LIST only{run};
        w.Run([&] { w.worker->OnPlayback(run.lChnId, only, clock, RECORD_SRC_DEVICE, 21, m_wnd, PLAYBACK_SPEED_1, false); });
        QVERIFY(Paused());
        QCOMPARE(PlayTime(), run.nBeginTime);
        // Play time counts seconds: only a second passing shows it held.
        QTest::qWait(1200);
        QCOMPARE(PlayTime(), run.nBeginTime);
        w.Run([&] { w.worker->OnSyncPlayTime(m_wnd, run.nBeginTime - 1, 5, PLAYBACK_SPEED_1); });
        QVERIFY(!Paused());
    }

    // Behind the clock, forward and backward: the window jumps to it; within
    // the threshold it is left alone.
    void behindCatchesUp_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("behind");
        QTest::addColumn<bool>("moves");
        QTest::newRow("1x, a minute") << int(PLAYBACK_SPEED_1) << 60 << true;
        QTest::newRow("1x, within threshold") << int(PLAYBACK_SPEED_1) << 3 << false;
        QTest::newRow("backward 1x, a minute") << int(PLAYBACK_SPEED_BACK_1) << 60 << true;
    }
    void behindCatchesUp()
    {
        QFETCH(int, speed);
        QFETCH(int, behind);
        QFETCH(bool, moves);
        QVERIFY(Play(speed) > 0);
        const int dir = CCommonUtil::IsPlayForward(speed) == 1 ? 1 : -1;
        SyncWorker w;
        const N_TIME_T was = PlayTime();
        const N_TIME_T clock = was + dir * behind;
        w.Run([&] { w.worker->OnSyncPlayTime(m_wnd, clock, 5, speed); });
        QVERIFY(!Paused());
        const N_TIME_T now = PlayTime();
        if (moves)
            QVERIFY2(qAbs(now - clock) <= 2, qPrintable(QStringLiteral("at %1, clock %2").arg(now).arg(clock)));
        else
            QVERIFY2(qAbs(now - was) <= 2, qPrintable(QStringLiteral("at %1, was %2").arg(now).arg(was)));
    }
};

CORVANE_TEST(TestSyncClock)
#include "tst_syncclock.moc"
