// The task window with 1,000 downloads while 100 progress reports a second
// arrive from a service thread (as event 72 does) for 10 seconds, the window
// shown on its "Downloading" list: the longest stall of the GUI thread (a
// 1 ms heartbeat timer's longest gap, paints included), the time spent per
// report, and whether every report was handled and shows in its row. Beside it, the baseline: a plain QStandardItemModel table of
// 1,000 rows whose progress cell is set by the same reports.
// Goal: the longest stall below 16 ms.
// Run by hand: bench_taskwindow [seconds, default 10].
#include "../benchsite.h"
#include "../benchstats.h"

#include "download/taskwindow.h"

#include "SimControl.h"
#include "SvcEvents.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableView>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

const int kTasks = 1000;
const int kRunning = 200; // the tasks that report progress

// The session user: the window lists only that user's downloads.
long long g_lUser = 0;

CDownloadTaskBean Task(int nId, int nState, int nProgress)
{
    CDownloadTaskBean t;
    t.lUserId = g_lUser;
    t.nTaskId = nId;
    t.nState = nState;
    t.nProgress = nProgress;
    t.lChnId = (1LL << 32) | (1 + nId % 8);
    t.nStartTime = 1765800000 + nId * 60;
    t.nEndTime = t.nStartTime + 600;
    t.strFolder = QStringLiteral("/tmp/Download");
    t.strFileName = QStringLiteral("A-Cam %1_20261215093000_20261215094000.mp4").arg(nId);
    return t;
}

struct Figures
{
    double maxGapMs = 0;
    double busyMsPerReport = 0;
    int reports = 0;
    int delivered = 0;
};

// Runs the event loop while a thread calls deliver() 100 times a second,
// nSeconds * 100 times on a fixed schedule (a late report is sent at once,
// none is skipped), and until delivered() counts them all; measures the
// heartbeat's longest gap.
Figures Measure(int nSeconds, const std::function<void(int)>& deliver, const std::function<int()>& delivered)
{
    Figures f;
    f.reports = nSeconds * 100;
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    QTimer heart;
    heart.setInterval(1);
    QObject::connect(&heart, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        f.maxGapMs = std::max(f.maxGapMs, (now - last) / 1e6);
        last = now;
    });
    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < f.reports && !stop; ++n) {
            std::this_thread::sleep_until(start + std::chrono::milliseconds(10 * n));
            deliver(n);
        }
    });
    const double cpu0 = CpuSeconds();
    heart.start();
    QElapsedTimer run;
    run.start();
    // A report not handled within 10 s after the last one was sent is lost.
    while (delivered() < f.reports && run.elapsed() < (nSeconds + 10) * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    stop = true;
    feeder.join();
    f.delivered = delivered();
    f.busyMsPerReport = (CpuSeconds() - cpu0) * 1000.0 / std::max(1, f.reports);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    CUserBean admin;
    BENCH_REQUIRE(svc->SessionQueryUserInfo(admin));
    g_lUser = admin.lUserId;

    TaskWindow window;
    window.show();
    for (int id = 1; id <= kTasks; ++id) {
        CDownloadTaskBean t = Task(id, 3, 0);
        CEventBean e(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(&t), 1);
        SimControl::RaiseEvent(EVENT_GROUP_TASK, e);
        SimControl::WaitIdle(15000);
    }
    for (int id = 1; id <= kRunning; ++id) {
        CDownloadTaskBean t = Task(id, 0, 1);
        CEventBean e(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(&t), 1);
        SimControl::RaiseEvent(EVENT_GROUP_TASK, e);
        SimControl::WaitIdle(15000);
    }
    while (window.Tasks().size() < kTasks || window.Shown().size() < kRunning)
        QCoreApplication::processEvents();
    window.slotSwitchWindows(window.StateList()->item(0));
    // Counted on the GUI thread after the window has handled the report:
    // queued behind it to the same window.
    int handled = 0;
    auto progressOf = [](int n) { return 1 + (n / kRunning) % 98; };
    const Figures mine = Measure(
        seconds,
        [&](int n) {
            // From the feeding thread, raised as the service raises it; the
            // payload lives until the event was delivered.
            CDownloadTaskBean t = Task(1 + n % kRunning, 0, progressOf(n));
            CEventBean e(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(&t), 1);
            SimControl::RaiseEvent(EVENT_GROUP_TASK, e);
            SimControl::WaitIdle(15000);
            QMetaObject::invokeMethod(
                &window, [&handled] { ++handled; }, Qt::QueuedConnection);
        },
        [&] { return handled; });
    // Each running row shows the last progress sent for it.
    int stale = 0;
    for (const DownloadTaskItem& item : window.Shown()) {
        const int id = item.task.nTaskId;
        int last = mine.reports - 1;
        while (last >= 0 && 1 + last % kRunning != id)
            --last;
        if (last >= 0 && item.task.nProgress != progressOf(last))
            ++stale;
    }

    // The baseline: a plain model of the same rows, its cell set per report.
    QStandardItemModel model(kTasks, 4);
    for (int r = 0; r < kTasks; ++r) {
        model.setItem(r, 0, new QStandardItem(QStringLiteral("A-Cam %1").arg(r)));
        model.setItem(r, 1, new QStandardItem(QStringLiteral("2026/12/15 09:30:00 - 09:40:00")));
        model.setItem(r, 2, new QStandardItem(QStringLiteral("0%")));
        model.setItem(r, 3, new QStandardItem(QStringLiteral("Downloading")));
    }
    QTableView view;
    view.setModel(&model);
    view.resize(983, 605);
    view.show();
    QObject receiver;
    int set = 0;
    const Figures plain = Measure(
        seconds,
        [&](int n) {
            const int row = n % kRunning;
            const int progress = progressOf(n);
            QMetaObject::invokeMethod(
                &receiver, [&model, &set, row, progress] {
                    model.item(row, 2)->setText(QStringLiteral("%1%").arg(progress));
                    ++set;
                },
                Qt::QueuedConnection);
        },
        [&] { return set; });

    std::printf("task window: %d tasks, %d of %d progress reports delivered in %d s (goal: all), %d rows stale: longest GUI stall %.2f ms (goal < 16), %.3f ms CPU per report\n",
                kTasks, mine.delivered, mine.reports, seconds, stale, mine.maxGapMs, mine.busyMsPerReport);
    std::printf("baseline: plain QStandardItemModel table, %d of %d reports: longest GUI stall %.2f ms, %.3f ms CPU per report\n",
                plain.delivered, plain.reports, plain.maxGapMs, plain.busyMsPerReport);
    std::printf("ratio: stall %.2f x the plain table's\n", mine.maxGapMs / std::max(0.001, plain.maxGapMs));
    BENCH_REQUIRE(CServiceManager::GetInstance()->CleanupService());
    return 0;
}
