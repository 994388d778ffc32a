// The task window with 1,000 downloads while 100 progress reports a second
// arrive from a service thread (as event 72 does) for 10 seconds, the window
// shown on its "Downloading" list: the longest stall of the GUI thread (a
// 1 ms heartbeat timer's longest gap, paints included) and the time spent
// per report. Beside it, the baseline: a plain QStandardItemModel table of
// 1,000 rows whose progress cell is set by the same reports.
// Goal: the longest stall below 16 ms.
// Run by hand: bench_taskwindow [seconds, default 10].
#include "../benchsite.h"
#include "../benchstats.h"

#include "download/taskwindow.h"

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

CDownloadTaskBean Task(int nId, int nState, int nProgress)
{
    CDownloadTaskBean t;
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
};

// Runs the event loop for the seconds while a thread calls deliver() 100
// times a second; measures the heartbeat's longest gap.
Figures Measure(int nSeconds, const std::function<void(int)>& deliver, const std::function<void()>& settle)
{
    Figures f;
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
    std::atomic<int> sent{0};
    std::thread feeder([&] {
        int n = 0;
        while (!stop) {
            deliver(n++);
            sent = n;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const double cpu0 = CpuSeconds();
    heart.start();
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < nSeconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    stop = true;
    feeder.join();
    settle();
    f.reports = sent;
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
    if (!StartSiteAsAdmin(true))
        return 1;

    TaskWindow window;
    window.show();
    for (int id = 1; id <= kTasks; ++id) {
        CDownloadTaskBean t = Task(id, 3, 0);
        CEventBean e(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(&t), 1);
        window.OnNotify(&e);
    }
    for (int id = 1; id <= kRunning; ++id) {
        CDownloadTaskBean t = Task(id, 0, 1);
        CEventBean e(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(&t), 1);
        window.OnNotify(&e);
    }
    while (window.Tasks().size() < kTasks || window.Shown().size() < kRunning)
        QCoreApplication::processEvents();
    window.slotSwitchWindows(window.StateList()->item(0));
    const Figures mine = Measure(
        seconds,
        [&](int n) {
            // From the feeding thread, as the service's event thread calls it.
            CDownloadTaskBean t = Task(1 + n % kRunning, 0, 1 + (n / kRunning) % 98);
            CEventBean e(SVC_EVENT_BACKGROUND_TASK, 0, reinterpret_cast<long long>(&t), 1);
            window.OnNotify(&e);
        },
        [] { QCoreApplication::processEvents(); });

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
    const Figures plain = Measure(
        seconds,
        [&](int n) {
            const int row = n % kRunning;
            const int progress = 1 + (n / kRunning) % 98;
            QMetaObject::invokeMethod(&receiver, [&model, row, progress] {
                model.item(row, 2)->setText(QStringLiteral("%1%").arg(progress));
            }, Qt::QueuedConnection);
        },
        [] { QCoreApplication::processEvents(); });

    std::printf("task window: %d tasks, %d progress reports in %d s: longest GUI stall %.2f ms (goal < 16), %.3f ms CPU per report\n",
                kTasks, mine.reports, seconds, mine.maxGapMs, mine.busyMsPerReport);
    std::printf("baseline: plain QStandardItemModel table, %d reports: longest GUI stall %.2f ms, %.3f ms CPU per report\n",
                plain.reports, plain.maxGapMs, plain.busyMsPerReport);
    std::printf("ratio: stall %.2f x the plain table's\n", mine.maxGapMs / std::max(0.001, plain.maxGapMs));
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
