// 64 windows of a live window manager playing the main stream in layout 20
// for 10 seconds: frames shown per second against the 1,600 that 64 windows
// at 25 fps promise, the process's CPU and memory, and the time to switch
// between layouts 20 and 3 with the service's own share taken out. Long
// runs sample the resident memory every minute and compare the end with the
// five-minute figure (a 60-minute run should end within 5 MB of it). Run by
// hand: bench_playareas [seconds] (MALLOC_ARENA_MAX in the environment to
// compare the allocator's arenas with the client's setting).

#include "../benchsite.h"
#include "../benchstats.h"
#include "core/allocator.h"
#include "video/layout_manager.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {
// Microseconds the service spent in calls made from this thread since the log was cleared.
double ServiceMicroseconds()
{
    const long long self = reinterpret_cast<long long>(QThread::currentThreadId());
    double us = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        if (r.nThread == self)
            us += r.nMicroseconds;
    return us;
}
} // namespace

int main(int argc, char** argv)
{
    // The allocator set up as the client sets it up.
    SetUpAllocator();
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    StartAllocatorTrimming(&app);
    const int seconds = argc > 1 ? atoi(argv[1]) : 10;

    CServiceManager* svc = StartSiteAsAdmin(false);
    if (!svc)
        return 1;

    // Every on-line video channel of the default site.
    std::vector<CHN_ID> channels;
    std::map<DEV_ID, std::list<CCameraInfo>> devices;
    BENCH_REQUIRE(svc->DevGetAllDevAndCameraMap(devices, false));
    for (const auto& dev : devices)
        for (const CCameraInfo& cam : dev.second) {
            CChannelBean chn;
            if (svc->GetChnInfo(cam.lChnId, chn) == 0 && (chn.nStatus == 0 || chn.nStatus == 5095 || chn.nStatus == 5116))
                channels.push_back(cam.lChnId);
        }

    QWidget top;
    top.resize(1600, 900);
    auto* box = new QVBoxLayout(&top);
    box->setContentsMargins(0, 0, 0, 0);
    auto* manager = new LiveVideoManager(&top);
    box->addWidget(manager);
    top.show();
    manager->Init(0, true, 0);
    manager->SetPaneLayout(VIDEO_LAYOUT_64);
    app.processEvents();

    const long rss0 = StatusKb("VmRSS:");
    for (int i = 0; i < 64; ++i)
        manager->GetPane(i)->StartLive(channels[size_t(i) % channels.size()], 0, false, true, static_cast<PLAY_TYPE_E>(3));
    RunEventLoop(2000);
    long long shown0 = 0;
    for (int i = 0; i < 64; ++i)
        shown0 += SimControl::FramesDelivered(manager->GetPaneHandle(i));
    const double cpu1 = CpuSeconds();
    const double gui1 = ThreadCpuSeconds();
    QElapsedTimer t;
    t.start();
    // The test control logs every service call (up to 200,000 of them, a
    // few MB): cleared each minute, so that the figures are the client's and
    // the service's own, not the log's.
    SimControl::ClearCallLog();
    long rssAt5 = -1;
    for (int minute = 1; t.elapsed() < seconds * 1000LL; ++minute) {
        RunEventLoop(static_cast<int>(std::min<long long>(60000, seconds * 1000LL - t.elapsed())));
        if (t.elapsed() < minute * 60000LL - 1000)
            break; // the last, partial minute
        const size_t calls = SimControl::CallLog().size();
        SimControl::ClearCallLog();
        const long rss = StatusKb("VmRSS:");
        if (minute == 5)
            rssAt5 = rss;
        int connections = 0;
        const long long storeBytes = SimControl::StoreMemoryBytes(&connections);
        std::printf("minute %3d: RSS %ld KiB (%+ld KiB since play began), %zu service calls logged, store engine %lld KiB on %d connections\n",
                    minute, rss, rss - rss0, calls, storeBytes / 1024, connections);
        std::fflush(stdout);
    }
    const double elapsed = t.elapsed() / 1000.0;
    const long rssEnd = StatusKb("VmRSS:");
    if (rssAt5 > 0)
        std::printf("memory after 5 minutes %ld KiB, at the end %ld KiB: %+.1f MB (goal within 5 MB)\n", rssAt5, rssEnd,
                    (rssEnd - rssAt5) / 1024.0);
    const double cpu2 = CpuSeconds();
    const double gui2 = ThreadCpuSeconds();
    long long shown = 0;
    int playing = 0;
    for (int i = 0; i < 64; ++i) {
        shown += SimControl::FramesDelivered(manager->GetPaneHandle(i));
        playing += manager->GetPane(i)->GetPlayStatus().bPlaying ? 1 : 0;
    }
    const double perSecond = (shown - shown0) / elapsed;
    std::printf("windows: 64 in layout 20, playing the main stream: %d (%zu on-line channels, repeated)\n", playing,
                channels.size());
    std::printf("frames shown per second: %.1f of 1600 expected (%.1f%%)\n", perSecond, 100.0 * perSecond / 1600.0);
    std::printf("CPU time: %.2f s in %.2f s (%.0f%% of one core)\n", cpu2 - cpu1, elapsed, 100.0 * (cpu2 - cpu1) / elapsed);
    // The GUI thread holds the client's panes and also the service's
    // painting of the frames into them; bench_media_live gives the same
    // split for plain windows, the service alone: the client's share is the
    // difference at the same frame rate (goal < 15% of one core).
    std::printf("CPU share: GUI thread %.1f%% of one core, the service's threads %.1f%%\n",
                100.0 * (gui2 - gui1) / elapsed, 100.0 * ((cpu2 - cpu1) - (gui2 - gui1)) / elapsed);
    std::printf("memory: RSS %ld KiB (before play %ld KiB), peak %ld KiB\n", StatusKb("VmRSS:"), rss0, StatusKb("VmHWM:"));

    // Layout switches 20 -> 3 -> 20, each until the grid is laid out again.
    std::vector<double> total;
    std::vector<double> client;
    for (int round = 0; round < 20; ++round) {
        for (VIDEO_LAYOUT_E layout : {VIDEO_LAYOUT_4, VIDEO_LAYOUT_64}) {
            SimControl::ClearCallLog();
            QElapsedTimer s;
            s.start();
            manager->SetPaneLayout(layout);
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const double us = s.nsecsElapsed() / 1000.0;
            total.push_back(us / 1000.0);
            client.push_back(std::max(0.0, us - ServiceMicroseconds()) / 1000.0);
            RunEventLoop(50);
        }
    }
    std::sort(total.begin(), total.end());
    std::sort(client.begin(), client.end());
    std::printf("layout switch 20 <-> 3 (%zu switches): median %.2f ms, worst %.2f ms in all;"
                " without the service's own work median %.2f ms, worst %.2f ms (one 60 Hz frame: 16.67 ms)\n",
                total.size(), total[total.size() / 2], total.back(), client[client.size() / 2], client.back());

    for (int i = 0; i < 64; ++i)
        manager->GetPane(i)->StopPlay();
    RunEventLoop(500);
    delete manager;
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
