#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

#include <atomic>
#include <thread>

namespace {

// Counts deliveries and remembers the thread they came on.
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

} // namespace

class TestEventHub : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void reportedEventReachesItsGroupOnALibraryThread()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        CountingObserver ui, device;
        svc->AttachServiceEvent(&ui, EVENT_GROUP_UI);
        svc->AttachServiceEvent(&device, EVENT_GROUP_DEVICE);
        QCOMPARE(svc->ReportEvent(CEventBean(134, 0, 0, -1)), 0);
        QVERIFY(SimControl::WaitIdle(5000));
        QCOMPARE(ui.count.load(), 1);
        QCOMPARE(ui.lastType.load(), 134);
        QVERIFY(ui.lastThread != std::this_thread::get_id());
        QCOMPARE(device.count.load(), 0);
        svc->DetachServiceEvent(&ui, EVENT_GROUP_UI);
        svc->DetachServiceEvent(&device, EVENT_GROUP_DEVICE);
    }
};

CORVANE_TEST(TestEventHub)
#include "tst_eventhub.moc"
