// The skin switched from the title bar of the real main window with every
// page the admin may open shown as a tab: the longest time the GUI thread
// does not come back to its event loop (a 5 ms heartbeat timer measures the
// gaps) and the whole switch, beside Qt re-polishing every widget for a
// changed application sheet (how the client switched before hidden pages
// were left to their next show) in the same run.
//   bench_theme_switch_window [runs]    (offscreen unless DISPLAY is set)
// For a profile of one switch: BENCH_PERF_CONTROL names the control fifo of
// `perf record -D -1 --control fifo:FIFO,ACK` and BENCH_PERF_ACK its
// answers; BENCH_PERF_SWITCH the switch (from 1) whose call is recorded.
#include "../benchperf.h"
#include "../benchsite.h"
#include "../benchstats.h"
#include "core/allocator.h"
#include "core/deferred_polish.h"
#include "core/single_application.h"
#include "login/logindlg.h"
#include "login/loginprogress.h"
#include "mainwindow/frame.h"
#include "mainwindow/frametitle.h"
#include "mainwindow/pagetable.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The GUI thread's own CPU time: apart from what the service's threads
// and the rest of the machine take meanwhile.
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The gaps between the ticks of a 5 ms timer while work runs and its
// queued follow-ups settle.
struct Heartbeat
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;

    Heartbeat()
    {
        timer.setInterval(5);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    // Runs the work inside the event loop, then lets everything it queued
    // run for settleMs; gives the longest gap in ms and the work's own time.
    double Measure(const std::function<void()>& work, int settleMs, double* pWorkMs, double* pCpuMs = nullptr)
    {
        longest = 0;
        clock.start();
        last = 0;
        timer.start();
        QElapsedTimer w;
        QTimer::singleShot(0, [&] {
            const qint64 before = clock.nsecsElapsed();
            longest = std::max(longest, before - last);
            last = before;
            w.start();
            const double cpu0 = ThreadCpuMs();
            work();
            *pWorkMs = w.nsecsElapsed() / 1e6;
            if (pCpuMs)
                *pCpuMs = ThreadCpuMs() - cpu0;
            const qint64 after = clock.nsecsElapsed();
            longest = std::max(longest, after - last);
            last = after;
        });
        SimControl::WaitIdle(100);
        QElapsedTimer settle;
        settle.start();
        WaitFor([&] { return settle.elapsed() >= settleMs; }, settleMs + 60000);
        timer.stop();
        return longest / 1e6;
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The allocator set up as the client sets it up, before any thread.
    SetUpAllocator();
    QTemporaryDir root;
    UseOwnFolders(root);

    SingleApplication app(argc, argv);
    SimControl::Enable();
    SimControl::SetFastPasswordHashing(true);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    app.LoadStyleSheet();
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0) {
        std::fprintf(stderr, "bench_theme_switch_window: the service did not start\n");
        return 1;
    }
    SimControl::SetSwitchUserInitializeMs(60);

    LoginDlg* dlg = LoginDlg::GetInstance();
    dlg->show();
    WaitFor([dlg] { return dlg->isVisible(); });
    dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_UserName"))->setText(QStringLiteral("admin"));
    dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_Pwd"))->setText(QString::fromStdString(AdminPassword()));
    dlg->on_btnLogin_clicked();
    if (!WaitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible(); })) {
        std::fprintf(stderr, "bench_theme_switch_window: the main window did not show\n");
        return 1;
    }
    Frame* frame = dlg->MainWindow();
    int pages = 0;
    for (const PageDescriptor& page : PageTable()) {
        if (!Frame::IsPageAvailable(page.eId))
            continue;
        frame->OpenTab(page.eId);
        WaitFor([] { return false; }, 50);
        pages += frame->Page(page.eId) ? 1 : 0;
    }
    SimControl::WaitIdle(5000);
    // A user switches skin after a while at the current page: the pages
    // behind it have let go of their style rules by then (ten seconds after
    // they were left, a few widgets a turn).
    WaitFor([] { return false; }, 12000);
    const int widgets = frame->findChildren<QWidget*>().size();

    Heartbeat beat;
    std::vector<double> stalls, works, cpus, plains, shows;
    int theme = 0;
    const int profiled = qEnvironmentVariableIntValue("BENCH_PERF_SWITCH");
    for (int run = 0; run < runs; ++run) {
        theme = 1 - theme;
        double work = 0, cpu = 0;
        stalls.push_back(beat.Measure(
            [&] {
                if (run + 1 == profiled)
                    PerfControl("enable\n");
                frame->TitleBar()->SwitchTheme(theme);
                if (run + 1 == profiled)
                    PerfControl("disable\n");
            },
            1500, &work, &cpu));
        works.push_back(work);
        cpus.push_back(cpu);
        // Each page shown once in the new skin: the part of the switch left
        // to a page's next show.
        double pageShow = 0;
        for (const PageDescriptor& page : PageTable()) {
            if (!frame->Page(page.eId))
                continue;
            double openMs = 0;
            pageShow = std::max(pageShow, beat.Measure([&] { frame->OpenTab(page.eId); }, 30, &openMs));
        }
        shows.push_back(pageShow);
        std::printf("run %d to %s: longest stall %.1f ms, switch call %.1f ms (GUI thread's CPU %.1f ms), "
                    "longest first page show %.1f ms\n",
                    run + 1, theme ? "dark" : "light", stalls.back(), work, cpu, pageShow);
        std::fflush(stdout);
    }
    // The same sheet with one more space is a change to Qt, which then
    // re-polishes every widget, hidden or not, once all are polished. Timed
    // after the switches: the heap it leaves behind is not a user's.
    for (int run = 0; run < 2; ++run) {
        for (QWidget* top : QApplication::topLevelWidgets())
            DeferredPolish::CatchUp(top, true);
        double plain = 0;
        beat.Measure([&] { qApp->setStyleSheet(qApp->styleSheet() + QLatin1Char(' ')); }, 300, &plain);
        plains.push_back(plain);
        std::printf("Qt re-polishing all, run %d: %.1f ms\n", run + 1, plain);
        std::fflush(stdout);
    }
    const double stall = Median(stalls);
    const double plain = Median(plains);
    std::printf("%d pages open (%d widgets in the main window), median of %d switches\n", pages, widgets, runs);
    std::printf("longest GUI-thread stall of a skin switch: %.1f ms (goal: under 200 ms)\n", stall);
    // The first switch also meets what was polished while the pages were built.
    std::printf("the first switch's stall: %.1f ms (goal: under 200 ms)\n", stalls.front());
    std::printf("the switch call's GUI-thread CPU time: %.1f ms\n", Median(cpus));
    std::printf("longest stall of a page's first show after the switch: %.1f ms (goal: under 500 ms)\n", Median(shows));
    std::printf("Qt re-polishing every widget for a changed sheet:  %.1f ms\n", plain);
    std::printf("ratio stall / Qt re-polishing all: %.2f\n", plain > 0 ? stall / plain : 0.0);
    LoginDlg::DeleteInstance();
    BENCH_REQUIRE(svc->CleanupService());
    CServiceManager::DelInstance();
    return 0;
}
