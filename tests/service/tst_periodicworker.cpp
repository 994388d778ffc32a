// The service's background passes run on one worker shape: a wake that
// comes while a pass runs is kept, stopping is safe from any thread and
// any number of times, and a stopped worker starts again.

#include "testmain.h"

#include "core/PeriodicWorker.h"

#include <QtTest/QtTest>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using Svc::PeriodicWorker;
using namespace std::chrono_literals;

class TestPeriodicWorker : public QObject
{
    Q_OBJECT
private slots:
    // A step that sleeps until woken runs again when the wake came while it
    // was still running (a restart stored just after a pass read the table).
    void aWakeDuringAStepIsKept()
    {
        PeriodicWorker worker;
        std::atomic<int> steps{0};
        std::atomic<bool> release{false};
        std::atomic<bool> inFirst{false};
        worker.Start(
            10min, [&] {
                if (steps.fetch_add(1) == 0) {
                    inFirst = true;
                    while (!release)
                        std::this_thread::yield();
                }
                return PeriodicWorker::Next::WhenWoken;
            },
            PeriodicWorker::First::Step);
        QTRY_VERIFY_WITH_TIMEOUT(inFirst.load(), 10000);
        worker.Wake();
        release = true;
        QTRY_COMPARE_WITH_TIMEOUT(steps.load(), 2, 10000);
        worker.Stop();
        QCOMPARE(steps.load(), 2);
    }

    // First::Wait waits a period before the first step; First::Step does not.
    void firstStepWaitsOrNot()
    {
        PeriodicWorker waiting;
        std::atomic<int> waited{0};
        waiting.Start(10min, [&] { ++waited; });
        PeriodicWorker eager;
        std::atomic<int> ran{0};
        eager.Start(
            10min, [&] { ++ran; }, PeriodicWorker::First::Step);
        QTRY_COMPARE_WITH_TIMEOUT(ran.load(), 1, 10000);
        waiting.Wake();
        QTRY_COMPARE_WITH_TIMEOUT(waited.load(), 1, 10000);
        QVERIFY(!eager.Start(10min, [] {}));
    }

    // Stop from several threads at once, again, and from the step itself;
    // the worker starts again after each.
    void stopFromAnywhere()
    {
        PeriodicWorker worker;
        std::atomic<int> steps{0};
        QVERIFY(worker.Start(1ms, [&] { ++steps; }));
        QTRY_VERIFY_WITH_TIMEOUT(steps.load() > 3, 10000);
        std::vector<std::thread> stoppers;
        for (int i = 0; i < 4; ++i)
            stoppers.emplace_back([&] { worker.Stop(); });
        for (std::thread& t : stoppers)
            t.join();
        worker.Stop();
        QVERIFY(!worker.Running());
        const int afterStop = steps.load();

        QVERIFY(worker.Start(1ms, [&] {
            ++steps;
            worker.Stop();
        }));
        QTRY_VERIFY_WITH_TIMEOUT(!worker.Running(), 10000);
        QCOMPARE(steps.load(), afterStop + 1);

        std::atomic<int> again{0};
        QVERIFY(worker.Start(
            1ms, [&] { ++again; }, PeriodicWorker::First::Step));
        QTRY_VERIFY_WITH_TIMEOUT(again.load() > 1, 10000);
        worker.Stop();
    }
};

CORVANE_TEST(TestPeriodicWorker)
#include "tst_periodicworker.moc"
