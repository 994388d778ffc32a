// One hour of yesterday's device recording of the first recorder camera,
// downloaded at the top speed: the file's bytes per second of wall time
// against a plain copy of the same file in the same run (the baseline), and
// the resident memory before, at its highest while the download runs and
// after it (a download holds one frame at a time, so memory stays flat).
// Run by hand: bench_download [minutes of recording, default 60].
#include "../benchsite.h"
#include "../benchstats.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

class DownloadWatch : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_BACKGROUND_TASK || e->lParam3 != 1 || !e->lParam2)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        last = *reinterpret_cast<const CDownloadTaskBean*>(e->lParam2);
    }
    CDownloadTaskBean Last()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return last;
    }

private:
    std::mutex mutex;
    CDownloadTaskBean last;
};

} // namespace

int main(int argc, char** argv)
{
    // The service draws the frames with fonts: a GUI application, offscreen.
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QGuiApplication app(argc, argv);
    const int minutes = argc > 1 ? std::max(1, atoi(argv[1])) : 60;

    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    DownloadWatch watch;
    svc->AttachServiceEvent(&watch, EVENT_GROUP_TASK);
    const CHN_ID camera = static_cast<CHN_ID>((1LL << 32) | 1);
    RECORD_LIST recorded;
    const QDate day = QDate::currentDate().addDays(-1);
    const N_TIME_T dayBegin = static_cast<N_TIME_T>(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    svc->AvSearchRecord(camera, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, dayBegin, dayBegin + 86399, recorded);
    if (recorded.empty()) {
        std::fprintf(stderr, "no recording yesterday\n");
        return 1;
    }
    const N_TIME_T begin = recorded.front().nBeginTime;
    const N_TIME_T end = begin + minutes * 60 - 1;

    const long long rssBefore = ResidentKb();
    long long rssPeak = rssBefore;
    QElapsedTimer timer;
    timer.start();
    if (svc->AvRecordStartDownload(camera, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, end, DOWNLOAD_SPEED_TOP) != 0) {
        std::fprintf(stderr, "download refused\n");
        return 1;
    }
    CDownloadTaskBean task;
    for (;;) {
        QThread::msleep(100);
        rssPeak = std::max(rssPeak, ResidentKb());
        task = watch.Last();
        if (task.nTaskId != 0 && task.nState != 0 && task.nState != 3)
            break;
    }
    const double seconds = timer.elapsed() / 1000.0;
    svc->DetachServiceEvent(&watch, EVENT_GROUP_TASK);
    if (task.nState != 1) {
        std::fprintf(stderr, "download ended in state %d (%d)\n", task.nState, task.nReserved1);
        return 1;
    }
    const QString path = task.strFolder + QLatin1Char('/') + task.strFileName;
    const qint64 bytes = QFileInfo(path).size();

    QElapsedTimer copyTimer;
    copyTimer.start();
    const QString copy = data.path() + QStringLiteral("/copy.bin");
    QFile::copy(path, copy);
    const double copySeconds = std::max(1e-6, copyTimer.elapsed() / 1000.0);

    std::printf("download: %d min of recording, %lld bytes in %.2f s = %.0f bytes/s\n", minutes, static_cast<long long>(bytes),
                seconds, bytes / seconds);
    std::printf("baseline: plain copy of the same file in %.3f s = %.0f bytes/s\n", copySeconds, bytes / copySeconds);
    std::printf("ratio: download %.4f of the copy's rate\n", (bytes / seconds) / (bytes / copySeconds));
    std::printf("memory: %lld kB before, %lld kB peak while downloading, %lld kB after\n", rssBefore, rssPeak, ResidentKb());
    svc->CleanupService();
    return 0;
}
