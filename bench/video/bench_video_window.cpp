// One video window playing a camera's main stream (25 fps) live: frames shown
// per second, CPU of the whole process, of the GUI thread and of the window's
// worker, against a bare native widget playing the same stream (the service
// alone). The difference is what the client's window costs.
// Run by hand: bench_video_window [seconds].

#include "../benchsite.h"
#include "../benchstats.h"
#include "video/video_play.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <ctime>
#include <functional>
#include <sys/resource.h>

namespace {
double ThreadCpu()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// Runs the event loop (idle, not spinning) for that long.
void Spin(QApplication&, int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures
{
    double fps = 0, process = 0, gui = 0;
};

// Plays for the given time after a second of warm-up.
Figures Measure(QApplication& app, N_HWND h, int seconds, const std::function<void()>& start)
{
    start();
    Spin(app, 1000);
    const long long f0 = SimControl::FramesDelivered(h);
    const double p0 = CpuSeconds(), g0 = ThreadCpu();
    QElapsedTimer t;
    t.start();
    Spin(app, seconds * 1000);
    const double elapsed = t.elapsed() / 1000.0;
    Figures out;
    out.fps = (SimControl::FramesDelivered(h) - f0) / elapsed;
    out.process = 100.0 * (CpuSeconds() - p0) / elapsed;
    out.gui = 100.0 * (ThreadCpu() - g0) / elapsed;
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? atoi(argv[1]) : 10;

    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const CHN_ID chn = static_cast<CHN_ID>((1LL << 32) | 5); // an online camera, main stream 25 fps

    // The service alone, painting into a bare native widget.
    QWidget bare;
    bare.resize(704, 576);
    bare.show();
    app.processEvents();
    const N_HWND hBare = reinterpret_cast<N_HWND>(bare.winId());
    const Figures base = Measure(app, hBare, seconds, [&] {
        BENCH_REQUIRE(svc->AvPlayLive(chn, hBare, 0, 0, 1, static_cast<tagWndPlayType>(3)));
    });
    BENCH_REQUIRE(svc->AvStopPlay(hBare));
    bare.hide();
    Spin(app, 300);

    // The same through a video window of a live page.
    {
        VideoPlay window(true, 0, 0);
        window.resize(704, 576);
        window.show();
        app.processEvents();
        const N_HWND hWnd = window.GetPlayWnd();
        const Figures win = Measure(app, hWnd, seconds, [&] {
            window.StartLive(chn, 0, false, true, static_cast<PLAY_TYPE_E>(3));
        });
        const CPlayStatusBean status = window.GetPlayStatus();

        std::printf("window plays: type %d, stream %d, showing %d\n", status.nPlayType, status.nStream, status.bPlaying);
        std::printf("frames shown per second: window %.1f, bare widget %.1f (stream promises 25)\n", win.fps, base.fps);
        std::printf("process CPU: window %.1f%%, bare widget %.1f%% of one core\n", win.process, base.process);
        std::printf("GUI thread CPU: window %.2f%%, bare widget %.2f%% of one core\n", win.gui, base.gui);
        std::printf("client's CPU per window (process, window minus bare): %.2f%% of one core\n", win.process - base.process);
        window.StopPlay();
        Spin(app, 300);
    }
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
