// The service's few threads for work split in parts (a search's count, a
// people-counting report): every part runs off the caller's thread, the
// results come back in the order the parts were added, and the parts are
// waited for on every path, since they read what their caller owns.

#include "testmain.h"

#include "core/TaskPool.h"

#include <QtTest/QtTest>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using Svc::TaskParts;
using Svc::TaskPool;

class TestTaskPool : public QObject
{
    Q_OBJECT
private slots:
    // More parts than threads: all run, on at most the pool's threads, none
    // on the caller's, and a second batch on the same parts object starts
    // its numbering again.
    void partsAnswerInTheOrderAdded()
    {
        TaskPool pool(2);
        TaskParts<int> parts(pool);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        for (int i = 0; i < 12; ++i)
            parts.Add([i, &mutex, &threads] {
                std::lock_guard<std::mutex> lock(mutex);
                threads.insert(std::this_thread::get_id());
                return i * i;
            });
        std::vector<int> expected;
        for (int i = 0; i < 12; ++i)
            expected.push_back(i * i);
        QCOMPARE(parts.Results(), expected);
        QVERIFY(threads.size() >= 1 && threads.size() <= 2);
        QCOMPARE(threads.count(std::this_thread::get_id()), size_t(0));

        parts.Add([] { return 7; });
        QCOMPARE(parts.Results(), std::vector<int>{7});
        QVERIFY(parts.Results().empty());
    }

    // A caller that leaves early (an error before it asked for the count)
    // still waits for its parts to end before what they read goes.
    void leavingWaitsForTheParts()
    {
        TaskPool pool(1);
        std::atomic<bool> release{false};
        std::atomic<bool> started{false};
        std::atomic<bool> partEnded{false};
        std::atomic<bool> callerLeft{false};
        std::thread caller([&] {
            {
                TaskParts<int> parts(pool);
                parts.Add([&] {
                    started = true;
                    while (!release)
                        std::this_thread::yield();
                    partEnded = true;
                    return 1;
                });
            }
            callerLeft = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(started.load(), 10000);
        QVERIFY(!callerLeft.load());
        release = true;
        caller.join();
        QVERIFY(partEnded.load());
        QVERIFY(callerLeft.load());
    }

    // A pool that goes runs what was posted to it first, then ends its
    // threads (an idle one included) before its own state goes.
    void aPoolThatGoesRunsWhatWasPosted()
    {
        std::atomic<int> ran{0};
        {
            TaskPool pool(2);
            pool.Post([] {});
            for (int i = 0; i < 20; ++i)
                pool.Post([&ran] { ++ran; });
        }
        QCOMPARE(ran.load(), 20);
    }
};

CORVANE_TEST(TestTaskPool)
#include "tst_taskpool.moc"
