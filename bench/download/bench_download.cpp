// Ten minutes of yesterday's device recording of the first recorder camera,
// downloaded at the top speed into a real MP4 (the frames drawn, encoded and
// written on the service's one download thread): the encode speed as a
// multiple of real time, beside drawing the same frames alone in the same run
// (the baseline), and the resident memory before, at its highest while the
// download runs, and after it (a download holds one frame at a time).
// Goal: at least 20 x real time on one core.
// Run by hand: bench_download [minutes of recording, default 10].
#include "../benchsite.h"
#include "../benchstats.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "recordings/Downloads.h"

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
    const int minutes = argc > 1 ? std::max(1, atoi(argv[1])) : 10;

    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    DownloadWatch watch;
    if (!ServiceCallOk(svc->AttachServiceEvent(&watch, EVENT_GROUP_TASK), "AttachServiceEvent"))
        return 1;
    const CHN_ID camera = static_cast<CHN_ID>((1LL << 32) | 1);
    RECORD_LIST recorded;
    const QDate day = QDate::currentDate().addDays(-1);
    const N_TIME_T dayBegin = static_cast<N_TIME_T>(QDateTime(day, QTime(0, 0)).toSecsSinceEpoch());
    if (!ServiceCallOk(svc->AvSearchRecord(camera, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, dayBegin, dayBegin + 86399, recorded),
                       "AvSearchRecord"))
        return 1;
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
    if (!ServiceCallOk(svc->DetachServiceEvent(&watch, EVENT_GROUP_TASK), "DetachServiceEvent"))
        return 1;
    if (task.nState != 1) {
        std::fprintf(stderr, "download ended in state %d (%d)\n", task.nState, task.nReserved1);
        return 1;
    }
    const QString path = task.strFolder + QLatin1Char('/') + task.strFileName;
    const qint64 bytes = QFileInfo(path).size();
    const double recordedSeconds = minutes * 60.0;

    // The baseline: the same frames drawn, nothing encoded.
    const int frames = minutes * 60 * Svc::Downloads::kFramesPerSecond;
    const int height = Svc::Downloads::kMaxFrameWidth * 9 / 16;
    QElapsedTimer drawTimer;
    drawTimer.start();
    for (int i = 0; i < frames; ++i)
        SimControl::RenderChannelFrame(camera, 1, begin * 1000LL + i * (1000 / Svc::Downloads::kFramesPerSecond),
                                       Svc::Downloads::kMaxFrameWidth, height, "PLAYBACK");
    const double drawSeconds = std::max(1e-6, drawTimer.elapsed() / 1000.0);

    std::printf("download: %d min of recording, %d frames, %lld bytes (%s) in %.2f s = %.1f x real time (goal >= 20)\n", minutes,
                frames, static_cast<long long>(bytes), qPrintable(QFileInfo(path).suffix()), seconds, recordedSeconds / seconds);
    std::printf("baseline: the same frames drawn alone in %.2f s = %.1f x real time\n", drawSeconds, recordedSeconds / drawSeconds);
    std::printf("ratio: download takes %.2f times the drawing alone\n", seconds / drawSeconds);
    std::printf("memory: %lld kB before, %lld kB peak while downloading, %lld kB after\n", rssBefore, rssPeak, ResidentKb());
    return ServiceCallOk(svc->CleanupService(), "CleanupService") ? 0 : 1;
}
