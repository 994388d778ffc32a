/*
 * Checks how a login step number becomes the percentage shown as text and as a bar, and that
 * showing and finishing the window start and end at zero. Steps arrive either by a direct call,
 * whose result is compared at once, or through the simulated service, where the event loop has to
 * run before the window changes. The service is prepared once and shared by the tests, while the
 * window is new for each one.
 */
#include "logintest.h"
#include "testcodes.h"
#include "testmain.h"

#include "login/loginprogress.h"

#include <QtCore/QThread>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <atomic>
#include <memory>

using namespace LoginTest;

// The progress window's scale of 28 steps, fed directly and by the
// service's event 52 from its own thread.
class TestLoginProgress : public QObject
{
    Q_OBJECT
private:
    LoginProgress* m_progress = nullptr;

    QString Label() const { return m_progress->findChild<QLabel*>(QStringLiteral("label_progress"))->text(); }
    int Bar() const { return m_progress->findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(); }

private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }
    // Runs before each data row too, so no row sees the percentage an earlier one left.
    void init() { m_progress = new LoginProgress(nullptr); }
    void cleanup()
    {
        delete m_progress;
        m_progress = nullptr;
    }

    void percentOfSteps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("bar");
        // Expected values are step * 100 / 28 with the fraction dropped: step 1 gives 3.57, shown
        // as 3, and step 27 gives 96.4, shown as 96.
        QTest::newRow("0") << 0 << "0%" << 0;
        QTest::newRow("1") << 1 << "3%" << 3;
        QTest::newRow("14") << 14 << "50%" << 50;
        QTest::newRow("27") << 27 << "96%" << 96;
        QTest::newRow("28") << 28 << "100%" << 100;
    }
    void percentOfSteps()
    {
        QFETCH(int, step);
        QFETCH(QString, label);
        QFETCH(int, bar);
        m_progress->OnEventReport(step);
        QCOMPARE(Label(), label);
        QCOMPARE(Bar(), bar);
    }

    void stepsBeyondTheScaleKeepTheBar()
    {
        m_progress->OnEventReport(14);
        // 30 * 100 / 28 is 107: the label shows it as it is, but QProgressBar ignores a value
        // outside its range and stays at 50.
        m_progress->OnEventReport(30);
        QCOMPARE(Label(), QStringLiteral("107%"));
        QCOMPARE(Bar(), 50);
        // Nothing is kept between steps: a lower one moves the bar back.
        m_progress->OnEventReport(2);
        QCOMPARE(Bar(), 7);
    }

    void serviceEventsMoveTheBar()
    {
        SimControl::RaiseEvent(EVENT_GROUP_LOGIN, CEventBean(52, 21, 0, 0));
        QTRY_COMPARE(Label(), QStringLiteral("75%"));
        // Other types on the same group change nothing.
        SimControl::RaiseEvent(EVENT_GROUP_LOGIN, CEventBean(53, 3, 0, 0));
        // Taken for steps, 3 and 7 would show 10% and 25%, so a handler that ignored the type
        // would be noticed.
        SimControl::RaiseEvent(EVENT_GROUP_LOGIN, CEventBean(51, 7, 0, 0));
        // An unchanged label proves something only after delivery: first the service runs dry,
        // then the calls queued for this thread are handled.
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QCOMPARE(Label(), QStringLiteral("75%"));
        QCOMPARE(Bar(), 75);
    }

    void theInitialisationReportsItsStepsInOrder()
    {
        // The real per-user initialisation of the service, on a worker.
        QCOMPARE(TestEnv::Login("operator"), 0);
        SimControl::SetSwitchUserInitializeMs(200);
        QList<int> seen;
        // Queued with this object as context, the lambda runs in the test's thread, so the list
        // needs no lock.
        connect(
            m_progress, &LoginProgress::event_report, this, [&seen](int step) { seen << step; }, Qt::QueuedConnection);
        std::atomic<int> initialised{-1};
        std::unique_ptr<QThread> worker(QThread::create([&initialised] { initialised = Svc()->SwitchUserInitialize(); }));
        worker->start();
        QTRY_COMPARE(seen.size(), 10);
        QCOMPARE(seen, (QList<int>{17, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
        QCOMPARE(Label(), QStringLiteral("92%"));
        // The last step can arrive before the call has returned; its result is final only once the
        // thread has ended.
        worker->wait();
        QCOMPARE(initialised.load(), 0);
        SVC_VERIFY(Svc()->SessionLogout());
    }

    void finishShowsAllThenResets()
    {
        m_progress->ShowProgress();
        QVERIFY(m_progress->isVisible());
        QCOMPARE(Label(), QStringLiteral("0%"));
        // Moves the window to 57%, so that the zeros below can only come from the reset.
        m_progress->OnEventReport(16);
        m_progress->FinishProgress();
        QVERIFY(!m_progress->isVisible());
        QCOMPARE(Label(), QStringLiteral("0%"));
        QCOMPARE(Bar(), 0);
    }
};

CORVANE_TEST(TestLoginProgress)
#include "tst_loginprogress.moc"
