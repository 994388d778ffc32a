// The one way a record search runs: off the GUI thread, its result shown
// on it, only the latest of a page's searches, nothing for a page that has
// gone or a user who has logged out meanwhile.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "framework/recordkit.h"

#include "ServiceManager.h"

#include <QtCore/QSemaphore>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtTest/QtTest>

#include <atomic>
#include <memory>

namespace {

// What a page saw of its searches.
struct Shown
{
    QList<int> results;
    QList<QThread*> threads;
};

// A search that holds its pool thread until the test lets it go.
struct Gate
{
    QSemaphore open;
    std::atomic<QThread*> ranOn{nullptr};
};

// Waits until every search has ended and its answer was handled.
bool Settled()
{
    if (!QThreadPool::globalInstance()->waitForDone(15000))
        return false;
    TestWait::QueuedHandled();
    return true;
}

} // namespace

class TestRecordSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // The search runs on a pool thread, its result reaches the page on the
    // GUI thread, and the page is searching exactly until then.
    void aResultIsShownOnTheGuiThread()
    {
        QObject page;
        Shown shown;
        auto gate = std::make_shared<Gate>();
        RecordKit::Search(
            &page,
            [gate] {
                gate->ranOn = QThread::currentThread();
                gate->open.acquire();
                return 7;
            },
            [&shown](const int& n) {
                shown.results << n;
                shown.threads << QThread::currentThread();
            });
        QVERIFY(RecordKit::Searching(&page));
        QTRY_VERIFY(gate->ranOn.load() != nullptr);
        QVERIFY(gate->ranOn.load() != qApp->thread());
        gate->open.release();
        QTRY_VERIFY(!RecordKit::Searching(&page));
        QCOMPARE(shown.results, QList<int>{7});
        QCOMPARE(shown.threads.front(), qApp->thread());
    }

    // Of searches that overlap, only the last one asked for is shown, even
    // when an earlier one answers after it.
    void onlyTheLatestSearchIsShown()
    {
        QObject page;
        Shown shown;
        auto first = std::make_shared<Gate>();
        RecordKit::Search(
            &page,
            [first] {
                first->ranOn = QThread::currentThread();
                first->open.acquire();
                return 1;
            },
            [&shown](const int& n) { shown.results << n; });
        QTRY_VERIFY(first->ranOn.load() != nullptr);
        RecordKit::Search(
            &page, [] { return 2; }, [&shown](const int& n) { shown.results << n; });
        QTRY_COMPARE(shown.results, QList<int>{2});
        QVERIFY(RecordKit::Searching(&page));
        first->open.release();
        QVERIFY(Settled());
        QCOMPARE(shown.results, QList<int>{2});
        QVERIFY(!RecordKit::Searching(&page));
    }

    // A page that cleared its results drops the search still running; the
    // next search of it is shown.
    void droppedSearchesShowNothing()
    {
        QObject page;
        Shown shown;
        RecordKit::DropSearches(&page); // none yet: nothing to drop
        auto gate = std::make_shared<Gate>();
        RecordKit::Search(
            &page,
            [gate] {
                gate->ranOn = QThread::currentThread();
                gate->open.acquire();
                return 1;
            },
            [&shown](const int& n) { shown.results << n; });
        QTRY_VERIFY(gate->ranOn.load() != nullptr);
        RecordKit::DropSearches(&page);
        gate->open.release();
        QVERIFY(Settled());
        QCOMPARE(shown.results, QList<int>());
        QVERIFY(!RecordKit::Searching(&page));
        RecordKit::Search(
            &page, [] { return 2; }, [&shown](const int& n) { shown.results << n; });
        QVERIFY(Settled());
        QCOMPARE(shown.results, QList<int>{2});
    }

    // A page closed while its search runs, and a search of a user who has
    // logged out since, show nothing; the next user's search is shown.
    void aGonePageOrEndedSessionShowsNothing()
    {
        auto shown = std::make_shared<Shown>();
        auto page = std::make_unique<QObject>();
        auto gate = std::make_shared<Gate>();
        RecordKit::Search(
            page.get(),
            [gate] {
                gate->open.acquire();
                return 1;
            },
            [shown](const int& n) { shown->results << n; });
        page.reset();
        gate->open.release();
        QVERIFY(Settled());
        QVERIFY(shown->results.isEmpty());

        QObject stays;
        auto held = std::make_shared<Gate>();
        RecordKit::Search(
            &stays,
            [held] {
                held->open.acquire();
                return 2;
            },
            [shown](const int& n) { shown->results << n; });
        QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        held->open.release();
        QVERIFY(Settled());
        QVERIFY(shown->results.isEmpty());
        QVERIFY(!RecordKit::Searching(&stays));

        RecordKit::Search(
            &stays, [] { return 3; }, [shown](const int& n) { shown->results << n; });
        QTRY_COMPARE(shown->results, QList<int>{3});
    }
};

CORVANE_TEST(TestRecordSearch)
#include "tst_recordsearch.moc"
