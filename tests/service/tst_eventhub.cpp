/*
 * Checks event delivery, mostly through the service facade and once on a hub built in the test
 * itself. The observers at the top record what reached them; a test attaches them to a group,
 * reports or raises events, and reads the records back. Callbacks run on another thread, so counts
 * are compared only after a wait for the service to go idle, or after a call that must itself
 * finish the deliveries. The tests share one service and one session: one test logs out and in
 * again, and the last shuts the service down and starts it again.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/EventBus.h"

#include <QtTest/QtTest>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

// lastThread is a plain field. It is written before the atomic ++count, so a test that has already
// read the new count also sees the thread id; keep that order.
class CountingObserver : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* pEvent) override
    {
        lastThread = std::this_thread::get_id();
        lastType = pEvent->nType;
        ++count;
    }
    std::atomic<int> count{0};
    std::atomic<int> lastType{-1};
    std::thread::id lastThread;
};

// Aborts the test when called after it was destroyed.
class CanaryObserver : public IObserver<CEventBean>
{
public:
    ~CanaryObserver() override { alive = 0; }
    void OnNotify(CEventBean*) override
    {
        if (alive != 0x600D)
            std::abort();
        // Stretches each callback so that a detach from another thread often meets one that is
        // still running.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    // volatile keeps the destructor's store: a write to an object that is about to end could
    // otherwise be dropped, and OnNotify would still read the live marker.
    volatile int alive = 0x600D;
};

// entered and finished bracket a 300 ms callback. A detach begun after entered is set has to wait
// for finished, or it returned while the callback was still using the object.
class SlowObserver : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean*) override
    {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        finished = true;
    }
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
};

// Calls back into the facade from its callback: reports a follow-up event
// and detaches itself. The answers are kept for the test thread to check.
class ReentrantObserver : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* pEvent) override
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        // count is raised last, so it is 0 only in the first callback. The follow-up has type 134
        // too; without this test a second delivery would report yet another event.
        if (pEvent->nType == 134 && count == 0) {
            reported = svc->ReportEvent(CEventBean(134, 0, 0, 1));
            // Runs inside this observer's own callback, so a detach that waits for running
            // callbacks must not wait for this one, or it would never return.
            detached = svc->DetachServiceEvent(this, EVENT_GROUP_UI);
        }
        ++count;
    }
    std::atomic<int> count{0};
    std::atomic<int> reported{-1};
    std::atomic<int> detached{-1};
};

// Posts once more from its first callback, once the hub's stop is under way.
class PostDuringStopObserver : public IObserver<int>
{
public:
    explicit PostDuringStopObserver(Svc::ObserverHub<int, int>& hub) : m_hub(hub) {}
    void OnNotify(int* pValue) override
    {
        // Only the value 1 blocks and posts again; later values are just added to the sum.
        if (*pValue == 1) {
            entered = true;
            while (!stopCalled)
                std::this_thread::yield();
            // Let the stop take the queue and start waiting for the dispatcher.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            m_hub.Post(0, 2);
        }
        sum += *pValue;
    }
    std::atomic<bool> entered{false};
    std::atomic<bool> stopCalled{false};
    // The values posted are 1, 2 and 4, so the sum tells which arrived: 3 means the first two, 7
    // means all three.
    std::atomic<int> sum{0};

private:
    Svc::ObserverHub<int, int>& m_hub;
};

} // namespace

class TestEventHub : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void reportedEventReachesItsGroupOnALibraryThread()
    {
        CountingObserver ui, device, both;
        SVC_VERIFY(svc()->AttachServiceEvent(&ui, EVENT_GROUP_UI));
        SVC_VERIFY(svc()->AttachServiceEvent(&device, EVENT_GROUP_DEVICE));
        // One observer in two groups gets the events of both: type 134 through the UI group and
        // type 35 through the device group, hence the count of 2 below.
        SVC_VERIFY(svc()->AttachServiceEvent(&both, std::list<tagEventGroup>{EVENT_GROUP_UI, EVENT_GROUP_DEVICE}));
        QCOMPARE(svc()->ReportEvent(CEventBean(134, 0, 0, -1)), 0);
        // Type 35 is raised from the service's side because ReportEvent refuses it from a client,
        // as the "channels changed" row below checks.
        SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(35, 7, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(ui.count.load(), 1);
        QCOMPARE(ui.lastType.load(), 134);
        QVERIFY(ui.lastThread != std::this_thread::get_id());
        QCOMPARE(device.count.load(), 1);
        QCOMPARE(both.count.load(), 2);
        SVC_VERIFY(svc()->DetachServiceEvent(&ui, EVENT_GROUP_UI));
        SVC_VERIFY(svc()->DetachServiceEvent(&device, EVENT_GROUP_DEVICE));
        SVC_VERIFY(svc()->DetachServiceEvent(&both, std::list<tagEventGroup>{EVENT_GROUP_UI, EVENT_GROUP_DEVICE}));
        // An event type without a group is refused, not lost silently.
        QCOMPARE(svc()->ReportEvent(CEventBean(9999, 0, 0, 0)), 2);
        QCOMPARE(svc()->AttachServiceEvent(nullptr, EVENT_GROUP_UI), 2);
    }

    // A client reports its own doings only: what the service alone may say
    // (a forced logout, device and alarm events, some carrying pointers) is
    // refused and reaches nobody.
    void onlyTheClientsOwnEventsCanBeReported_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("forced logout") << 53;
        QTest::newRow("device status") << 0;
        QTest::newRow("channels changed") << 35;
        QTest::newRow("alarm live link") << 42;
        QTest::newRow("alarm mail") << 9;
        QTest::newRow("wall alarm takeover") << 23;
        QTest::newRow("views changed") << 61;
    }
    void onlyTheClientsOwnEventsCanBeReported()
    {
        QFETCH(int, type);
        const int group = Svc::EventHub::GroupOfType(type);
        // A type without a group is refused with 2 as well, like 9999 above. This check makes sure
        // the 2 expected below comes from the type being barred.
        QVERIFY(group >= 0);
        CountingObserver listener;
        SVC_VERIFY(svc()->AttachServiceEvent(&listener, static_cast<tagEventGroup>(group)));
        QCOMPARE(svc()->ReportEvent(CEventBean(type, 1, 0, 0)), 2);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(listener.count.load(), 0);
        SVC_VERIFY(svc()->DetachServiceEvent(&listener, static_cast<tagEventGroup>(group)));
    }

    void reportingNeedsASession()
    {
        CountingObserver ui;
        SVC_VERIFY(svc()->AttachServiceEvent(&ui, EVENT_GROUP_UI));
        QCOMPARE(svc()->SessionLogout(), 0);
        // The observer stays attached across the logout and the login: the refused report leaves
        // its count at 0, and the one after the login raises it to 1.
        QCOMPARE(svc()->ReportEvent(CEventBean(134, 0, 0, -1)), 2022);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(ui.count.load(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->ReportEvent(CEventBean(134, 0, 0, -1)), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(ui.count.load(), 1);
        SVC_VERIFY(svc()->DetachServiceEvent(&ui, EVENT_GROUP_UI));
    }

    void detachWaitsForACallbackUnderWay()
    {
        SlowObserver slow;
        SVC_VERIFY(svc()->AttachServiceEvent(&slow, EVENT_GROUP_UI));
        SVC_VERIFY(svc()->ReportEvent(CEventBean(134, 0, 0, -1)));
        // Without this wait the detach could run before the callback starts, and finished would
        // then be false for a harmless reason.
        QTRY_VERIFY_WITH_TIMEOUT(slow.entered.load(), 5000);
        SVC_VERIFY(svc()->DetachServiceEvent(&slow, EVENT_GROUP_UI));
        QVERIFY(slow.finished.load());
    }

    void noCallbackAfterDetachUnderAStorm()
    {
        std::atomic<bool> stop{false};
        std::vector<std::thread> posters;
        for (int t = 0; t < 3; ++t)
            posters.emplace_back([&] {
                while (!stop)
                    SimControl::RaiseEvent(EVENT_GROUP_DEVICE, CEventBean(35, 0, 0, 0));
            });
        // The churners count refused calls for the test thread to check: a
        // refused detach would leave a freed canary attached.
        std::atomic<int> refused{0};
        std::vector<std::thread> churners;
        for (int t = 0; t < 3; ++t)
            churners.emplace_back([&] {
                // Three threads of 300 rounds make 900 attach and detach pairs while the posters
                // raise events without a pause.
                for (int i = 0; i < 300; ++i) {
                    auto* canary = new CanaryObserver;
                    if (CServiceManager::GetInstance()->AttachServiceEvent(canary, EVENT_GROUP_DEVICE) != 0)
                        ++refused;
                    std::this_thread::sleep_for(std::chrono::microseconds(200));
                    if (CServiceManager::GetInstance()->DetachServiceEvent(canary, EVENT_GROUP_DEVICE) != 0)
                        ++refused;
                    // Freed straight after the detach, so a callback that is still running or
                    // comes later finds the marker gone and aborts the process.
                    delete canary;
                }
            });
        for (auto& t : churners)
            t.join();
        // The posters stop only after the churners are joined, so every detach happens while
        // events are still being raised.
        stop = true;
        for (auto& t : posters)
            t.join();
        QCOMPARE(refused.load(), 0);
        QVERIFY(SimControl::WaitIdle(30000));
    }

    void callbacksMayCallTheFacade()
    {
        ReentrantObserver reentrant;
        CountingObserver others;
        SVC_VERIFY(svc()->AttachServiceEvent(&reentrant, EVENT_GROUP_UI));
        SVC_VERIFY(svc()->AttachServiceEvent(&others, EVENT_GROUP_UI));
        // Both observers get one of these reports first; during it the reentrant one queues a
        // follow-up and leaves. The other report and the follow-up then reach only others, giving
        // 1 and 3.
        SVC_VERIFY(svc()->ReportEvent(CEventBean(134, 0, 0, -1)));
        SVC_VERIFY(svc()->ReportEvent(CEventBean(134, 0, 0, -1)));
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(reentrant.reported.load(), 0);
        QCOMPARE(reentrant.detached.load(), 0);
        QCOMPARE(reentrant.count.load(), 1); // detached itself in the first callback
        QCOMPARE(others.count.load(), 3);    // and its report was delivered
        SVC_VERIFY(svc()->DetachServiceEvent(&others, EVENT_GROUP_UI));
    }

    // A callback that posts while the hub stops neither hangs the stop nor
    // loses the post, and the hub still delivers afterwards.
    void stopEndsWhenACallbackPostsDuringIt()
    {
        // Left behind on purpose when the stop hangs: a thread still uses them.
        auto* hub = new Svc::ObserverHub<int, int>("test-stop");
        auto* observer = new PostDuringStopObserver(*hub);
        hub->Attach(0, observer);
        hub->Post(0, 1);
        QTRY_VERIFY_WITH_TIMEOUT(observer->entered.load(), 5000);
        // Shared with the stopper thread, which may outlive this function when the stop hangs; a
        // promise on the stack would be gone by then.
        auto stopped = std::make_shared<std::promise<void>>();
        std::future<void> done = stopped->get_future();
        std::thread stopper([hub, observer, stopped] {
            observer->stopCalled = true;
            hub->Stop();
            stopped->set_value();
        });
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Destroying a thread that is still joinable ends the program, so it is let go before
            // the failure returns from the test.
            stopper.detach();
            QFAIL("the stop hung");
        }
        stopper.join();
        QCOMPARE(observer->sum.load(), 1 + 2);
        // A stopped hub takes new posts again: this one brings the sum from 3 to 7.
        hub->Post(0, 4);
        QVERIFY(hub->WaitIdle(5000));
        QCOMPARE(observer->sum.load(), 1 + 2 + 4);
        // Detaching first ends the hub's use of the observer, so the two can then be freed one
        // after the other.
        hub->Detach(0, observer);
        delete hub;
        delete observer;
    }

    void cleanupDeliversWhatWasQueued()
    {
        CountingObserver ui;
        SVC_VERIFY(svc()->AttachServiceEvent(&ui, EVENT_GROUP_UI));
        for (int i = 0; i < 50; ++i)
            SVC_VERIFY(svc()->ReportEvent(CEventBean(134, 0, 0, -1)));
        // No wait for idle comes before this: the cleanup itself has to deliver all 50 queued
        // events before it returns.
        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(ui.count.load(), 50);
        SVC_VERIFY(svc()->DetachServiceEvent(&ui, EVENT_GROUP_UI));
        QCOMPARE(svc()->StartupService(), 0);
    }
};

CORVANE_TEST(TestEventHub)
#include "tst_eventhub.moc"
