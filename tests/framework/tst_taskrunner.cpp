/*
 * Runs page, pane and dialog task runners against a worker thread whose one service call is slowed
 * or made to fail through SimControl. A test starts a QueryUserThread, and the runner passes its
 * result to an OnTaskFinished override, which stores it until QTRY_COMPARE has turned the event
 * loop far enough for the test to read it. Two file-level counters, reset before each test, tell
 * how many workers ran and how many page hooks fired, even when the page is already gone. Login
 * happens once, in initTestCase, because every query asks about that session.
 */
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "framework/pageform.h"
#include "framework/waitingdlg.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QMovie>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <atomic>

namespace {

// Atomic because the workers count up on their own threads while the test reads on the GUI thread.
std::atomic<int> g_runs{0};
// Kept outside the page, so a test that deletes its page can still show that no hook ran.
int g_pageHooks = 0;

// A page task: asks the service who is logged in.
class QueryUserThread : public TaskThread
{
    Q_OBJECT
public:
    CUserBean user;
    Qt::HANDLE runThread = nullptr;

protected:
    // Runs on the worker thread. The return value reaches the hook as nResult, for example 0 after
    // a good query or 2009 when a test injects that failure.
    int RunTask() override
    {
        ++g_runs;
        runThread = QThread::currentThreadId();
        return CServiceManager::GetInstance()->SessionQueryUserInfo(user);
    }
};

// What one hook call saw, copied out of the thread object because the runner deletes that object
// once the hook has returned.
struct HookCall
{
    // Neither 0 nor an injected error, so a record nobody filled in cannot pass for a result.
    int nResult = -1;
    QString strUser;
    bool bOnGuiThread = false;
    bool bWorkerElsewhere = false;
};

class TestPage : public PageForm
{
    Q_OBJECT
public:
    explicit TestPage(QWidget* parent = nullptr) : PageForm(parent) {}
    void InitPage() override {}
    void OnTaskFinished(int nResult, TaskThread* pThread) override
    {
        ++g_pageHooks;
        HookCall call;
        call.nResult = nResult;
        call.bOnGuiThread = QThread::currentThread() == qApp->thread();
        // The hook receives the base type. For another kind of task the cast gives null and the
        // user and thread fields keep their defaults.
        if (auto* query = dynamic_cast<QueryUserThread*>(pThread)) {
            call.strUser = QString::fromStdString(query->user.strUserName);
            call.bWorkerElsewhere = query->runThread != QThread::currentThreadId();
        }
        calls.append(call);
        // The runner is still busy while its hook runs.
        busyInHook = IsTaskRunning();
    }
    QList<HookCall> calls;
    bool busyInHook = false;
};

// A top-level runner window: the main window or an auxiliary monitor window.
class RunnerWindow : public WaitTaskWidget
{
    Q_OBJECT
public:
    // The two flags are the reverse of PaneRunner's: the tests expect windows built this way to be
    // covered during a page's task, and a pane built the other way to be covered alone.
    RunnerWindow() : WaitTaskWidget(nullptr, true, false) { resize(640, 480); }
};

class PaneRunner : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit PaneRunner(QWidget* parent) : WaitTaskWidget(parent, false, true) {}
    void OnTaskFinished(int nResult, TaskThread* pThread) override
    {
        Q_UNUSED(pThread);
        results << nResult;
    }
    QList<int> results;
};

class TestDialog : public WaitTaskDialog
{
    Q_OBJECT
public:
    void OnTaskFinished(int nResult, TaskThread* pThread) override
    {
        Q_UNUSED(pThread);
        results << nResult;
    }
    QList<int> results;
};

// Searches direct children only, so the overlay of a pane inside a window is not taken for the
// window's own. Returns null when there is no overlay.
WaitWidget* OverlayOf(QWidget* w)
{
    return w->findChild<WaitWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// The overlay's geometry is relative to its parent, so it must equal rect(), which starts at 0,0.
// After a resize this holds only if the overlay was resized too.
bool Covered(QWidget* w)
{
    WaitWidget* overlay = OverlayOf(w);
    return overlay && overlay->isVisible() && overlay->geometry() == w->rect();
}

} // namespace

class TestTaskRunner : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    // The 20 second wait undoes the 100 ms one that a single test sets, and lies far above the
    // delays used here, so destructors wait until the task ends.
    void init()
    {
        g_runs = 0;
        g_pageHooks = 0;
        SimControl::ClearFaults();
        WaitTaskWidget::SetDestroyWaitMs(20000);
    }
    // Runs after a failed test too, so a delay or failure that was not used up does not stay set.
    void cleanup() { SimControl::ClearFaults(); }

    void pageTaskCoversEveryRunnerWindowAndDeliversOnTheGuiThread()
    {
        RunnerWindow main, aux;
        auto* page = new TestPage(&main);
        main.show();
        aux.show();
        QWidget plain; // not a runner: never covered
        plain.show();
        // Keeps the task alive through the checks below and leaves the 20 ms ticker room for up to
        // 400 / 20 = 20 ticks, where more than 5 are asked for.
        SimControl::Delay("SessionQueryUserInfo", 400);

        auto* task = new QueryUserThread;
        QPointer<QueryUserThread> watch(task);
        QVERIFY(page->StartTask(task));
        QVERIFY(page->IsTaskRunning());
        QVERIFY(Covered(&main));
        QVERIFY(Covered(&aux));
        QVERIFY(!OverlayOf(&plain));
        // The loading animation runs only while its overlay shows.
        QMovie* animation = OverlayOf(&main)->findChild<QLabel*>()->movie();
        QCOMPARE(animation->state(), QMovie::Running);
        // Both windows refuse to close while covered.
        QVERIFY(!main.close());
        QVERIFY(!aux.close());
        QVERIFY(aux.isVisible());
        // Resizing keeps the overlay over the whole window, picture centred.
        aux.resize(800, 500);
        QVERIFY(Covered(&aux));
        QLabel* picture = OverlayOf(&aux)->findChild<QLabel*>();
        // 800 / 2 - 50 = 350 and 500 / 2 - 50 = 200, the top left corner of a centred picture 100
        // pixels wide and high.
        QCOMPARE(picture->pos(), QPoint(800 / 2 - 50, 500 / 2 - 50));

        // The GUI thread keeps running meanwhile.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        // Handles events while it waits; a blocking wait would stop both the ticker and the
        // delivery of the result.
        QTRY_COMPARE(page->calls.size(), 1);
        QVERIFY(ticks > 5);

        const HookCall call = page->calls.first();
        QCOMPARE(call.nResult, 0);
        QCOMPARE(call.strUser, QStringLiteral("admin"));
        QVERIFY(call.bOnGuiThread);
        QVERIFY(call.bWorkerElsewhere);
        QVERIFY(page->busyInHook);
        QVERIFY(!page->IsTaskRunning());
        QVERIFY(!watch); // deleted after the hook
        QVERIFY(!OverlayOf(&main)->isVisible());
        QVERIFY(!OverlayOf(&aux)->isVisible());
        QCOMPARE(animation->state(), QMovie::NotRunning);
        WaitWidget idle;
        QCOMPARE(idle.findChild<QLabel*>()->movie()->state(), QMovie::NotRunning);
        QVERIFY(aux.close());
    }

    void serviceErrorReachesTheHookUnchanged()
    {
        RunnerWindow main;
        auto* page = new TestPage(&main);
        main.show();
        SimControl::FailNext("SessionQueryUserInfo", 2009);
        QVERIFY(page->StartTask(new QueryUserThread));
        QTRY_COMPARE(page->calls.size(), 1);
        QCOMPARE(page->calls.first().nResult, 2009);
    }

    void nullThreadIsLoggedAndIgnored()
    {
        RunnerWindow main;
        TestDialog dialog;
        QVERIFY(!main.StartTask(nullptr));
        QVERIFY(!dialog.StartTask(nullptr));
        QVERIFY(!main.IsTaskRunning());
        const QString log = TestEnv::ReadServiceLog();
        // The numbers are part of the compared text, so both log entries must carry exactly these.
        QVERIFY(log.contains(QStringLiteral("L4 waitingdlg:134 pThread is null")));
        QVERIFY(log.contains(QStringLiteral("L4 waitingdlg:279 pThread is null")));
    }

    void secondTaskIsRefusedVisibly()
    {
        RunnerWindow main;
        auto* page = new TestPage(&main);
        main.show();
        SimControl::Delay("SessionQueryUserInfo", 300);
        QVERIFY(page->StartTask(new QueryUserThread));
        // The runner takes this thread over even when it refuses it, so the pointer must not be
        // used after StartTask.
        auto* second = new QueryUserThread;
        QPointer<QueryUserThread> watch(second);
        QVERIFY(!page->StartTask(second));
        QVERIFY(!watch); // deleted unstarted
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Task refused, another task is running [QueryUserThread]")));
        // Stops at the first result, so the further wait below is needed before the count can show
        // that no second one follows.
        QTRY_COMPARE(page->calls.size(), 1);
        QVERIFY(TestWait::TimersArmedBefore(0)); // every result queued so far is in
        QCOMPARE(page->calls.size(), 1);
        QCOMPARE(page->calls.first().strUser, QStringLiteral("admin"));
        QCOMPARE(g_runs.load(), 1);
        // Idle again: the next task runs.
        QVERIFY(page->StartTask(new QueryUserThread));
        QTRY_COMPARE(page->calls.size(), 2);
    }

    void ownOverlayCoversOnlyTheRunner()
    {
        RunnerWindow main;
        main.show();
        auto* pane = new PaneRunner(&main);
        pane->setGeometry(10, 10, 300, 200);
        pane->show();
        SimControl::Delay("SessionQueryUserInfo", 300);
        QVERIFY(pane->StartTask(new QueryUserThread));
        QVERIFY(Covered(pane));
        QVERIFY(!OverlayOf(&main) || !OverlayOf(&main)->isVisible());
        QLabel* picture = OverlayOf(pane)->findChild<QLabel*>();
        // 300 / 2 - 30 = 120 and 200 / 2 - 30 = 70: a pane's picture is 60 pixels, smaller than a
        // window's.
        QCOMPARE(picture->pos(), QPoint(300 / 2 - 30, 200 / 2 - 30));
        QTRY_COMPARE(pane->results, QList<int>{0});
        QVERIFY(!OverlayOf(pane)->isVisible());
    }

    void coveredWindowDeletedWhileTheTaskRuns()
    {
        RunnerWindow main;
        auto* page = new TestPage(&main);
        main.show();
        auto* aux = new RunnerWindow;
        aux->show();
        SimControl::Delay("SessionQueryUserInfo", 300);
        QVERIFY(page->StartTask(new QueryUserThread));
        QVERIFY(Covered(aux));
        // The overlay goes with its window while the task still runs, so the runner must not reach
        // for it when the result arrives.
        delete aux;
        QTRY_COMPARE(page->calls.size(), 1);
        QVERIFY(!OverlayOf(&main)->isVisible());
    }

    void pageDestroyedMidTaskWaitsAndRunsNoHook()
    {
        RunnerWindow main;
        main.show();
        auto* page = new TestPage(&main);
        SimControl::Delay("SessionQueryUserInfo", 500);
        auto* task = new QueryUserThread;
        QPointer<QueryUserThread> watch(task);
        QVERIFY(page->StartTask(task));
        QTRY_VERIFY(watch && watch->isRunning());
        QElapsedTimer clock;
        clock.start();
        delete page;
        // 300 rather than the full 500 ms delay, since part of that passes before the clock
        // starts.
        QVERIFY(clock.elapsed() >= 300); // waited for the task
        QVERIFY(!watch);
        QCOMPARE(g_pageHooks, 0);
        // The page has to uncover the window as it goes, or the window would refuse to close for
        // good.
        QVERIFY(!OverlayOf(&main)->isVisible());
        QVERIFY(main.close());
    }

    // A task still running when the wait runs out is not destroyed: it ends
    // on its own and deletes itself.
    void taskOutlivingTheWaitFinishesAndDeletesItself()
    {
        WaitTaskWidget::SetDestroyWaitMs(100);
        RunnerWindow main;
        main.show();
        auto* page = new TestPage(&main);
        SimControl::Delay("SessionQueryUserInfo", 1200);
        auto* task = new QueryUserThread;
        QPointer<QueryUserThread> watch(task);
        QVERIFY(page->StartTask(task));
        QTRY_VERIFY(watch && watch->isRunning());
        delete page;
        // The wait of 100 ms ends with roughly 1100 of the 1200 ms delay left, so the thread must
        // still exist here.
        QVERIFY(watch);
        QVERIFY(watch->isRunning());
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Task still running at destruction, left to finish [QueryUserThread]")));
        QVERIFY(!OverlayOf(&main)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!watch, 5000);
        QCOMPARE(g_runs.load(), 1);
        QCOMPARE(g_pageHooks, 0);
    }

    void dialogRunnerDeliversAndWaitsWhenDestroyed()
    {
        auto* dialog = new TestDialog;
        dialog->resize(400, 300);
        dialog->show();
        SimControl::Delay("SessionQueryUserInfo", 200);
        QVERIFY(dialog->StartTask(new QueryUserThread));
        QVERIFY(Covered(dialog));
        QVERIFY(!dialog->StartTask(new QueryUserThread));
        QTRY_COMPARE(dialog->results, QList<int>{0});
        QVERIFY(!OverlayOf(dialog)->isVisible());

        SimControl::Delay("SessionQueryUserInfo", 400);
        auto* task = new QueryUserThread;
        QPointer<QueryUserThread> watch(task);
        QVERIFY(dialog->StartTask(task));
        delete dialog; // waits for the task, runs no hook
        QVERIFY(!watch);
        // Three threads were handed over, but the refused one never ran, which leaves 2.
        QCOMPARE(g_runs.load(), 2);
    }
};

CORVANE_TEST(TestTaskRunner)
#include "tst_taskrunner.moc"
