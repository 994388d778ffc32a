#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

using namespace MediaTest;

// Live video into real windows: the surface, the frame rate, the figures the
// stream panel reads, stream changes, refusals and pull mode.
class TestMediaLive : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    // Pulls until a new frame comes (each pull consumes it).
    bool PullFrame(N_HWND h, CVideoData& data)
    {
        return QTest::qWaitFor([&] { return svc()->AvGetVideoData(h, data) == 0 && data.nFrame != 0; }, 15000);
    }

private slots:
    void init()
    {
        SimControl::SetClock(0);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::SetClock(0); }

    void liveIntoAWindowAndStop()
    {
        QWidget window;
        window.resize(320, 180);
        QLabel* overlay = new QLabel(QStringLiteral("overlay"), &window);
        window.show();
        const N_HWND h = Handle(window);
        Recorder events;
        QCOMPARE(svc()->AttachVideoPlayEvent(&events, h), 0);

        const CHN_ID chn = Channel(kCounterCam);
        QCOMPARE(svc()->AvPlayLive(chn, h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        Recorder::Event started{};
        QVERIFY(events.Wait(64, &started, 2));
        QCOMPARE(started.p1, static_cast<long long>(chn));

        // A child surface under the client's own widgets, as large as the window.
        QTRY_VERIFY(SimControl::VideoSurface(h) != nullptr);
        QWidget* surface = qobject_cast<QWidget*>(SimControl::VideoSurface(h));
        QVERIFY(surface);
        QCOMPARE(surface->parentWidget(), &window);
        QCOMPARE(surface->geometry(), window.rect());
        QVERIFY(surface->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(window.children().indexOf(surface) < window.children().indexOf(overlay));

        // The sub stream runs at 15 frames a second: frames keep coming, never
        // faster than that (a loaded machine may deliver fewer).
        const long long before = SimControl::FramesDelivered(h);
        QElapsedTimer t;
        t.start();
        // A rate against real time: measured over a span of it.
        QTest::qWait(2000);
        const double rate = (SimControl::FramesDelivered(h) - before) * 1000.0 / t.elapsed();
        QVERIFY2(rate > 1 && rate < 16.5, qPrintable(QString::number(rate)));

        CStreamStatBean stat;
        QCOMPARE(svc()->AvVideoGetStatistics(h, stat), 0);
        QCOMPARE(stat.nWidth, 704u);
        QCOMPARE(stat.nHeight, 576u);
        QVERIFY2(stat.nFrameRate >= 1 && stat.nFrameRate <= 16, qPrintable(QString::number(stat.nFrameRate)));
        // Bit rate of what was delivered: 512 kbit/s at the full frame rate.
        const double expected = 512000.0 * stat.nFrameRate / 15;
        QVERIFY2(stat.nBitRate > expected * 0.6 && stat.nBitRate < expected * 1.4, qPrintable(QString::number(stat.nBitRate)));
        int type = 3;
        QCOMPARE(svc()->AvVideoGetEncodeType(h, type), 0);
        QCOMPARE(type, 1); // H.264
        int width = 0, height = 0;
        QCOMPARE(svc()->AvVideoGetPictureSize(h, width, height), 0);
        QCOMPARE(QSize(width, height), QSize(704, 576));
        QCOMPARE(svc()->AvVideoResetLostPacketRate(h), 0);

        CPlayStatusBean status;
        QCOMPARE(svc()->AvPlayGetStatus(h, status), 0);
        QCOMPARE(status.nPlayType, 2);
        QCOMPARE(status.bPlaying, 1);
        QCOMPARE(status.lChnId, chn);
        QCOMPARE(status.nStream, 1);
        unsigned caps = 0;
        QCOMPARE(svc()->AvPlayGetCapability(h, &caps), 0);
        QVERIFY(caps & 0x20);     // snapshot
        QVERIFY(caps & 0x40);     // local recording
        QVERIFY(caps & 0x1000);   // instant playback
        QVERIFY(!(caps & 0x80));  // no PTZ on this camera
        QVERIFY(!(caps & 0x200)); // nor two-way audio

        QCOMPARE(svc()->AvStopPlay(h), 0);
        QVERIFY(events.Wait(64, nullptr, 0));
        QTRY_VERIFY(SimControl::VideoSurface(h) == nullptr);
        QCOMPARE(svc()->AvPlayGetStatus(h, status), 0);
        QCOMPARE(status.nPlayType, 0);
        QCOMPARE(svc()->AvVideoGetStatistics(h, stat), 8002);
        QCOMPARE(svc()->AvPlayGetCapability(h, &caps), 0);
        QCOMPARE(caps, 0u);
        QCOMPARE(svc()->DetachVideoPlayEvent(h), 0);
    }

    void capabilitiesFollowTheCamera()
    {
        QWidget window;
        window.resize(200, 120);
        const N_HWND h = Handle(window);
        QCOMPARE(svc()->AvPlayLive(Channel(kPtzDome), h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        unsigned caps = 0;
        QCOMPARE(svc()->AvPlayGetCapability(h, &caps), 0);
        QVERIFY(caps & 0x80);
        QCOMPARE(svc()->AvPlayLive(Channel(kAudioCam), h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QCOMPARE(svc()->AvPlayGetCapability(h, &caps), 0);
        QVERIFY(caps & 0x800);
        QVERIFY(caps & 0x200);
        QVERIFY(!(caps & 0x80));
        SVC_VERIFY(svc()->AvStopPlay(h));
    }

    void changeStream()
    {
        QWidget window;
        window.resize(200, 120);
        const N_HWND h = Handle(window);
        Recorder events;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&events, h));
        QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(events.Wait(64, nullptr, 2));
        events.Clear();
        QCOMPARE(svc()->AvRealPlayChangeStream(h, 0), 0);
        QVERIFY(events.Wait(64, nullptr, 2)); // the window re-reads its status
        int stream = -1;
        QCOMPARE(svc()->AvGetCurStreamID(h, stream), 0);
        QCOMPARE(stream, 0);
        int type = 3, width = 0, height = 0;
        SVC_VERIFY(svc()->AvVideoGetEncodeType(h, type));
        SVC_VERIFY(svc()->AvVideoGetPictureSize(h, width, height));
        QCOMPARE(type, 2); // H.265
        QCOMPARE(QSize(width, height), QSize(1920, 1080));
        QCOMPARE(svc()->AvRealPlayChangeStream(h, 7), 2);
        QCOMPARE(svc()->AvGetCurStreamID(h, stream), 0);
        QCOMPARE(stream, 0);
        SVC_VERIFY(svc()->AvStopPlay(h));
        QCOMPARE(svc()->AvRealPlayChangeStream(h, 1), 8002);
        SVC_VERIFY(svc()->DetachVideoPlayEvent(h));
    }

    void adaptiveStreamFollowsTheLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("stream");
        QTest::newRow("4 panes: main") << 3 << 0;
        QTest::newRow("16 panes: sub") << 15 << 1;
        QTest::newRow("64 panes: third") << 20 << 2;
    }
    void adaptiveStreamFollowsTheLayout()
    {
        QFETCH(int, layout);
        QFETCH(int, stream);
        QWidget window;
        const N_HWND h = Handle(window);
        void* panes[64] = {};
        panes[5] = h;
        QCOMPARE(svc()->AvSetScreenWnd(2, panes), 0);
        QCOMPARE(svc()->AvSetLayout(2, static_cast<tagVideoLayout>(layout)), 0);
        QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), h, 255, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        int current = -1;
        QCOMPARE(svc()->AvGetCurStreamID(h, current), 0);
        QCOMPARE(current, stream);
        SVC_VERIFY(svc()->AvStopPlay(h));
    }

    void refusedLiveRequests_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<qlonglong>("channel");
        QTest::addColumn<int>("code");
        QTest::newRow("no session") << false << qlonglong(Channel(kCounterCam)) << 2022;
        QTest::newRow("no such channel") << true << qlonglong(Channel(kCounterCam, 9)) << 2018;
        QTest::newRow("not a video channel") << true << qlonglong((2LL << 48) | (1LL << 32) | 1) << 2018;
    }
    void refusedLiveRequests()
    {
        QFETCH(bool, loggedIn);
        QFETCH(qlonglong, channel);
        QFETCH(int, code);
        if (!loggedIn)
            QCOMPARE(svc()->SessionLogout(), 0);
        QWidget window;
        const N_HWND h = Handle(window);
        Recorder events;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&events, h));
        // The worker ignores the code: the window learns it from event 65.
        QCOMPARE(svc()->AvPlayLive(channel, h, 0, 0, 1, WND_PLAY_TYPE_LIVE), code);
        QVERIFY(events.Wait(65, nullptr, code));
        CPlayStatusBean status;
        SVC_VERIFY(svc()->AvPlayGetStatus(h, status));
        QCOMPARE(status.nPlayType, 0);
        SVC_VERIFY(svc()->DetachVideoPlayEvent(h));
    }

    void invalidArguments()
    {
        QWidget window;
        const N_HWND h = Handle(window);
        QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), nullptr, 0, 0, 1, WND_PLAY_TYPE_LIVE), 2);
        QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), h, 9, 0, 1, WND_PLAY_TYPE_LIVE), 2);
        QCOMPARE(svc()->AvPlayGetCapability(h, nullptr), 2);
        QCOMPARE(svc()->AvSetScreenWnd(0, nullptr), 2);
        QCOMPARE(svc()->AvSetLayout(0, static_cast<tagVideoLayout>(30)), 2);
        QCOMPARE(svc()->AvSetRenderScale(h, 3), 2);
        QCOMPARE(svc()->AvSetPlayAreaRect(h, QRect(0, 0, -5, 10)), 2);
        QCOMPARE(svc()->AvSetPlayWndType(h, static_cast<tagWndPlayType>(7)), 2);
        // Numbers far outside the lists are refused the same way.
        for (const int hostile : {-5, 99999}) {
            QCOMPARE(svc()->AvSetLayout(0, tagVideoLayout(hostile)), 2);
            QCOMPARE(svc()->AvSetPlayWndType(h, tagWndPlayType(hostile)), 2);
            QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), h, 0, 0, 1, tagWndPlayType(hostile)), 2);
        }
        QCOMPARE(svc()->AvSetCtrlPanel(h, -1, 0, 0, 0, 0), 2);
        QCOMPARE(svc()->AvRefreshDisplay(h, 0, 100), 2);
    }

    void playAreaAndScaleShapeTheSurface()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        const N_HWND h = Handle(window);
        QCOMPARE(svc()->AvSetPlayAreaRect(h, QRect(10, 20, 200, 100)), 0);
        QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), h, 2, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QTRY_VERIFY(SimControl::VideoSurface(h) != nullptr);
        QWidget* surface = qobject_cast<QWidget*>(SimControl::VideoSurface(h));
        QCOMPARE(surface->geometry(), QRect(10, 20, 200, 100));
        QCOMPARE(svc()->AvSetPlayAreaRect(h, QRect()), 0);
        QTRY_COMPARE(surface->geometry(), window.rect());
        window.resize(500, 200);
        QTRY_COMPARE(surface->geometry(), QRect(0, 0, 500, 200));
        // Keeping the ratio leaves black bars beside a 352 x 288 picture.
        QCOMPARE(svc()->AvSetRenderScale(h, 1), 0);
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            const QImage shot = surface->grab().toImage();
            return QColor(shot.pixel(2, 100)) == QColor(Qt::black) && QColor(shot.pixel(250, 100)) != QColor(Qt::black);
        }(),
                                 15000);
        QCOMPARE(svc()->DetachPlayCtrl(h), 0);
        QTRY_VERIFY(SimControl::VideoSurface(h) == nullptr);
        CPlayStatusBean status;
        SVC_VERIFY(svc()->AvPlayGetStatus(h, status));
        QCOMPARE(status.nPlayType, 0);
    }

    void pullModeGivesYuvFrames()
    {
        SimControl::SetClock(1700000000);
        QWidget window;
        window.resize(322, 182);
        const N_HWND h = Handle(window);
        QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), h, 0, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        CVideoData data;
        QVERIFY(PullFrame(h, data));
        QVERIFY(data.nWidth > 0 && data.nHeight > 0);
        QCOMPARE(data.nWidth % 2, 0);
        QCOMPARE(data.nHeight % 2, 0);
        QVERIFY(data.nWidth <= 1920 && data.nHeight <= 1080);
        QCOMPARE(data.baY.size(), data.nWidth * data.nHeight);
        QCOMPARE(data.baU.size(), data.nWidth * data.nHeight / 4);
        QCOMPARE(data.baV.size(), data.nWidth * data.nHeight / 4);
        // Taking the first frame switches the window to pull mode, which may render
        // once more at the window's own size; after that the still clock gives
        // nothing new until the picture changes.
        QVERIFY(SchedulerWentRound());
        QCOMPARE(svc()->AvGetVideoData(h, data), 0);
        QVERIFY(SchedulerWentRound());
        QCOMPARE(svc()->AvGetVideoData(h, data), 0);
        QCOMPARE(data.nFrame, 0);
        QVERIFY(SimControl::VideoSurface(h) == nullptr);
        // The renderer's size decides the frame size.
        QCOMPARE(svc()->AvRefreshDisplay(h, 640, 360), 0);
        QVERIFY(PullFrame(h, data));
        QCOMPARE(QSize(data.nWidth, data.nHeight), QSize(640, 360));
        QCOMPARE(data.baY.size(), 640 * 360);
        SVC_VERIFY(svc()->AvStopPlay(h));
    }
};

CORVANE_TEST(TestMediaLive)
#include "tst_media_live.moc"
