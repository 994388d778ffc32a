/*
 * Drives live play on real widgets and checks what each window's Recorder hears. The tests attach
 * a Recorder to a window handle, start or switch a play, then compare the events with the play
 * status, the video surface and the frame count. In the events, 64 carries the play state and 65
 * an error code, where 0 means the error has cleared. Since events and surfaces follow a call
 * later, positive checks wait or retry, and checks that nothing happened first let the pending
 * work run out. Observers are detached before they are destroyed, and the last test puts that rule
 * under load from several threads.
 */
#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <memory>
#include <random>
#include <thread>

using namespace MediaTest;

// Per-window events: offline channels and their recovery, and detaching while
// windows start and stop from several threads.
class TestMediaEvents : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void offlineChannelWaitsAndRecovers()
    {
        QWidget window;
        window.resize(240, 135);
        window.show();
        const N_HWND h = Handle(window);
        Recorder events;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&events, h));
        const CHN_ID chn = Channel(kOfflineCam);
        // The call succeeds; the window learns that the camera is offline.
        QCOMPARE(svc()->AvPlayLive(chn, h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(events.Wait(65, nullptr, 2019));
        // The play state is reported before the error, so 64 with 2 comes first even though no
        // picture follows.
        QCOMPARE(events.Sequence().front(), std::make_pair(64, 2LL)); // it holds the channel
        CPlayStatusBean status;
        SVC_VERIFY(svc()->AvPlayGetStatus(h, status));
        // The window keeps the channel and play type while bPlaying is 0. That is what lets play
        // resume further down without another AvPlayLive.
        QCOMPARE(status.nPlayType, 2);
        QCOMPARE(status.bPlaying, 0);
        QCOMPARE(status.lChnId, chn);
        // Starts at 1 so that the 0 below proves the call wrote it.
        unsigned caps = 1;
        SVC_VERIFY(svc()->AvPlayGetCapability(h, &caps));
        QCOMPARE(caps, 0u);
        // Gives the scheduler a full round in which it could have delivered a frame. Without it,
        // zero frames might only mean that it was too early to tell.
        QVERIFY(SchedulerWentRound());
        QCOMPARE(SimControl::FramesDelivered(h), 0LL);
        QVERIFY(SimControl::VideoSurface(h) == nullptr);
        QString name;
        QCOMPARE(svc()->AvSnapshot(h, 0, name), 8008);

        // The device comes back: the error clears and live plays.
        events.Clear();
        // The recorder was cleared just before, so front() below is the first event of the
        // recovery: the error going back to 0, ahead of the new play state.
        QCOMPARE(SimControl::SetDeviceStatus(kOfflineCam, 0), 0);
        QVERIFY(events.Wait(64, nullptr, 2));
        const auto seq = events.Sequence();
        QCOMPARE(seq.front(), std::make_pair(65, 0LL));
        // The surface appears some time after the event, hence the retry.
        QTRY_VERIFY(SimControl::VideoSurface(h) != nullptr);
        QTRY_VERIFY(SimControl::FramesDelivered(h) > 3);
        SVC_VERIFY(svc()->AvPlayGetStatus(h, status));
        QCOMPARE(status.bPlaying, 1);

        // And goes again.
        events.Clear();
        // The device status and the window's error are different codes: 2005 set here reaches the
        // window as 2019.
        QCOMPARE(SimControl::SetDeviceStatus(kOfflineCam, 2005), 0);
        QVERIFY(events.Wait(65, nullptr, 2019));
        QTRY_VERIFY(SimControl::VideoSurface(h) == nullptr);
        SVC_VERIFY(svc()->AvPlayGetStatus(h, status));
        QCOMPARE(status.bPlaying, 0);
        // Another device's change leaves this window alone.
        events.Clear();
        QCOMPARE(SimControl::SetDeviceStatus(kCounterCam, 0), 0);
        // Both queues are drained before the list is checked for being empty. Otherwise the check
        // could pass just because an event was still on its way.
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(SimControl::WaitWindowEvents(15000));
        QVERIFY(events.Events().empty());
        SVC_VERIFY(svc()->AvStopPlay(h));
        SVC_VERIFY(svc()->DetachVideoPlayEvent(h));
    }

    void switchingToAnOfflineChannelClearsThePicture()
    {
        QWidget window;
        window.resize(240, 135);
        window.show();
        const N_HWND h = Handle(window);
        Recorder events;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&events, h));
        QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), h, 2, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        // Waits for a real picture first, so that there is something to clear when the channel
        // changes.
        QTRY_VERIFY(SimControl::VideoSurface(h) != nullptr);
        // Plays on the same handle with no stop in between; the new channel takes the place of the
        // old one.
        QCOMPARE(svc()->AvPlayLive(Channel(kOfflineCam), h, 2, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(events.Wait(65, nullptr, 2019));
        QTRY_VERIFY(SimControl::VideoSurface(h) == nullptr);
        // One more round, then the same check again: a frame of the former channel that was still
        // under way must not bring the surface back.
        QVERIFY(SchedulerWentRound());
        QVERIFY(SimControl::VideoSurface(h) == nullptr);
        SVC_VERIFY(svc()->AvStopPlay(h));
        SVC_VERIFY(svc()->DetachVideoPlayEvent(h));
    }

    void eventsReachOnlyTheirWindow()
    {
        QWidget a, b;
        Recorder ea, eb;
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&ea, Handle(a)));
        SVC_VERIFY(svc()->AttachVideoPlayEvent(&eb, Handle(b)));
        QCOMPARE(svc()->AvPlayLive(Channel(kCounterCam), Handle(a), 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(ea.Wait(64, nullptr, 2));
        // Window a has its event by now. Waiting for the rest gives a misdirected one time to
        // reach b before b is checked.
        QVERIFY(SimControl::WaitWindowEvents(15000));
        QVERIFY(eb.Events().empty());
        // A missing observer or a missing window is answered with 2, and so is a missing event
        // below.
        QCOMPARE(svc()->AttachVideoPlayEvent(nullptr, Handle(b)), 2);
        QCOMPARE(svc()->AttachVideoPlayEvent(&eb, nullptr), 2);
        CEventBean handBack(67, 0, 0, 0);
        QCOMPARE(svc()->AvOnReportEvent(Handle(a), &handBack), 0);
        QCOMPARE(svc()->AvOnReportEvent(Handle(a), nullptr), 2);
        SVC_VERIFY(svc()->AvStopPlay(Handle(a)));
        SVC_VERIFY(svc()->DetachVideoPlayEvent(Handle(a)));
        SVC_VERIFY(svc()->DetachVideoPlayEvent(Handle(b)));
    }

    // Windows start and stop from their own threads while others detach and
    // are deleted at once: no callback after DetachVideoPlayEvent returned.
    void noCallbackAfterDetachUnderAStorm()
    {
        const int kWindows = 8;
        std::vector<std::unique_ptr<QWidget>> windows;
        std::vector<N_HWND> handles;
        // Plain pointers, because the test deletes each observer at a chosen moment, for the first
        // half right after its detach.
        std::vector<Recorder*> observers;
        for (int i = 0; i < kWindows; ++i) {
            windows.emplace_back(new QWidget);
            windows.back()->resize(64, 36);
            windows.back()->show();
            handles.push_back(Handle(*windows.back()));
            observers.push_back(new Recorder);
            // Set before attaching, since callbacks may begin as soon as the observer is attached.
            observers.back()->m_slow = true;
            QCOMPARE(svc()->AttachVideoPlayEvent(observers.back(), handles.back()), 0);
        }
        // The offline camera is among the four, so error events mix with ordinary play events.
        const CHN_ID channels[] = {Channel(kCounterCam), Channel(kPtzDome), Channel(kAudioCam), Channel(kOfflineCam)};
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                // Seeds 1 to 4 are fixed, so each thread makes the same choices on every run and
                // only the interleaving differs.
                std::mt19937 rng(static_cast<unsigned>(t + 1));
                for (int n = 0; n < 150 && !stop; ++n) {
                    // Any of the eight windows may be drawn, even one already detached, so plays
                    // go on starting there. The widgets therefore have to outlive the threads.
                    const N_HWND h = handles[rng() % kWindows];
                    // The result depends on what the other threads are doing to the same window,
                    // so no particular code can be expected.
                    CodeNotChecked(CServiceManager::GetInstance()->AvPlayLive(channels[rng() % 4], h, static_cast<int>(rng() % 3), 0, 1,
                                                                              WND_PLAY_TYPE_LIVE));
                    if (rng() % 2)
                        CodeNotChecked(CServiceManager::GetInstance()->AvStopPlay(h));
                }
            });
        }
        // Meanwhile the GUI thread shows frames and detaches half the windows.
        // The pause is the storm's pacing (detaches spread over the threads'
        // calls), not a wait for anything.
        for (int i = 0; i < kWindows / 2; ++i) {
            // qWait keeps the GUI thread's event loop running, so window work goes on between the
            // detaches.
            QTest::qWait(30);
            QCOMPARE(svc()->DetachVideoPlayEvent(handles[i]), 0);
            // Marked only after the detach has returned, as callbacks up to that point are
            // allowed.
            observers[i]->m_detached = true;
            const int late = observers[i]->m_late;
            QCOMPARE(late, 0);
            delete observers[i]; // a callback now would touch freed memory
            observers[i] = nullptr;
        }
        // With the threads finished, no random stop can interfere with the plays started next, and
        // the handles they share are no longer in use.
        for (auto& th : threads)
            th.join();
        // The windows still attached keep hearing about their own plays.
        for (int i = kWindows / 2; i < kWindows; ++i)
            SVC_VERIFY(svc()->AvPlayLive(Channel(kCounterCam), handles[i], 1, 0, 1, WND_PLAY_TYPE_LIVE));
        QVERIFY(SimControl::WaitWindowEvents(15000));
        for (int i = kWindows / 2; i < kWindows; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(!observers[i]->Events().empty(), 15000);
        for (int i = kWindows / 2; i < kWindows; ++i) {
            QCOMPARE(svc()->DetachVideoPlayEvent(handles[i]), 0);
            observers[i]->m_detached = true;
        }
        // Covers the first half too: detaching the observer did not end the play on those windows.
        // Each play is stopped before its control is detached.
        for (N_HWND h : handles) {
            SVC_VERIFY(svc()->AvStopPlay(h));
            SVC_VERIFY(svc()->DetachPlayCtrl(h));
        }
        QVERIFY(SimControl::WaitWindowEvents(15000));
        // Delivers what is still posted to this thread, so that a late callback would be counted
        // before the observers are checked and deleted.
        QCoreApplication::sendPostedEvents();
        for (int i = kWindows / 2; i < kWindows; ++i) {
            QCOMPARE(observers[i]->m_late.load(), 0);
            delete observers[i];
        }
        // The widgets go last, after the threads, plays and observers that used their handles.
        windows.clear();
        // Queued surface work for the deleted windows runs meanwhile and finds nothing.
        QVERIFY(SchedulerWentRound());
    }
};

CORVANE_TEST(TestMediaEvents)
#include "tst_media_events.moc"
