// 64 windows in an 8 x 8 grid playing live for 10 seconds: frames delivered
// per second against what the streams promise, CPU time of the process and
// its memory. Run by hand: bench_media_live [seconds] [stream].

#include "../benchsite.h"
#include "../benchstats.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <sys/resource.h>
#include <vector>

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? atoi(argv[1]) : 10;
    const int stream = argc > 2 ? atoi(argv[2]) : 0;

    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;

    // Every video channel of the default site (ids carry the device in the low 32 bits).
    std::vector<CHN_ID> channels;
    const int perDevice[] = {16, 8, 1, 1, 1, 1, 1, 1, 1};
    for (int dev = 1; dev <= 9; ++dev)
        for (int idx = 1; idx <= perDevice[dev - 1]; ++idx)
            channels.push_back(static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev));

    QWidget top;
    top.resize(1600, 900);
    auto* grid = new QGridLayout(&top);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget*> panes;
    void* handles[64] = {};
    for (int i = 0; i < 64; ++i) {
        auto* pane = new QWidget(&top);
        grid->addWidget(pane, i / 8, i % 8);
        panes.push_back(pane);
    }
    top.show();
    app.processEvents();
    for (int i = 0; i < 64; ++i)
        handles[i] = reinterpret_cast<void*>(panes[size_t(i)]->winId());
    if (!ServiceCallOk(svc->AvSetScreenWnd(0, handles), "AvSetScreenWnd")
        || !ServiceCallOk(svc->AvSetLayout(0, static_cast<tagVideoLayout>(20)), "AvSetLayout"))
        return 1;

    const double cpu0 = CpuSeconds();
    const long rss0 = StatusKb("VmRSS:");
    // A window of an offline channel is accepted and waits; a refusal means
    // the scene is not the one measured.
    for (int i = 0; i < 64; ++i)
        if (!ServiceCallOk(svc->AvPlayLive(channels[size_t(i) % channels.size()], handles[i], stream, 0, 1,
                                           static_cast<tagWndPlayType>(3)),
                           "AvPlayLive"))
            return 1;
    // Warm up a second, then measure.
    RunEventLoop(1000);
    long long delivered0 = 0;
    for (void* h : handles)
        delivered0 += SimControl::FramesDelivered(h);
    const double cpu1 = CpuSeconds();
    const double gui1 = ThreadCpuSeconds();
    QElapsedTimer t;
    t.start();
    RunEventLoop(seconds * 1000);
    const double elapsed = t.elapsed() / 1000.0;
    const double cpu2 = CpuSeconds();
    const double gui2 = ThreadCpuSeconds();

    long long delivered = 0;
    double expected = 0;
    int playing = 0;
    for (void* h : handles) {
        delivered += SimControl::FramesDelivered(h);
        CPlayStatusBean status;
        if (!ServiceCallOk(svc->AvPlayGetStatus(h, status), "AvPlayGetStatus"))
            return 1;
        if (status.bPlaying) {
            ++playing;
            // The promised rate of the stream the window plays.
            expected += (status.nStream == 0 ? 25 : (status.nStream == 1 ? 15 : 10));
        }
    }
    const double perSecond = (delivered - delivered0) / elapsed;
    std::printf("windows: 64, playing: %d (others wait for an offline channel), stream %d\n", playing, stream);
    std::printf("frames delivered per second: %.1f, expected: %.1f (%.1f%%)\n", perSecond, expected, expected > 0 ? 100.0 * perSecond / expected : 0);
    std::printf("CPU time: %.2f s in %.2f s (%.0f%% of one core)\n", cpu2 - cpu1, elapsed, 100.0 * (cpu2 - cpu1) / elapsed);
    // Plain windows and no client: the service's share alone, the
    // reference for the client's in bench_playareas.
    std::printf("CPU share: GUI thread %.1f%% of one core, the service's threads %.1f%%\n", 100.0 * (gui2 - gui1) / elapsed,
                100.0 * ((cpu2 - cpu1) - (gui2 - gui1)) / elapsed);
    std::printf("CPU time to start 64 windows and warm up: %.2f s\n", cpu1 - cpu0);
    std::printf("memory: RSS %ld KiB (before play %ld KiB), peak %ld KiB\n", StatusKb("VmRSS:"), rss0, StatusKb("VmHWM:"));
    bool stopped = true;
    for (void* h : handles)
        stopped = ServiceCallOk(svc->AvStopPlay(h), "AvStopPlay") && stopped;
    return ServiceCallOk(svc->CleanupService(), "CleanupService") && stopped ? 0 : 1;
}
