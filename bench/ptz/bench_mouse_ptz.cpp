// Mouse PTZ while dragging: every move over an outer cell of the picture
// sends a PTZ command on the GUI thread. For a number of seconds (10 by
// default) moves are fed to a window's PTZ manager as fast as the GUI
// thread takes them; the figures are the commands sent per second and the
// GUI-thread time per move, beside a bare handler that only keeps the point
// (the baseline of the same run).
// Run by hand: bench_mouse_ptz [seconds].

#include "../benchsite.h"
#include "video/videoptzmanager.h"
#include "video/video_playmanualstatus.h"
#include "video/videoplayctrl.h"
#include "video/videoplaystatus.h"
#include "video/videoplaystatusbean.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

double GuiThreadCpu()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

struct DragFigures
{
    long long moves = 0;
    double seconds = 0;
    double cpu = 0;
};

// Moves along the top edge of a 704 x 576 picture, back and forth, for that long.
DragFigures Drag(double dSeconds, const std::function<bool(QPoint)>& move)
{
    DragFigures f;
    QElapsedTimer t;
    t.start();
    const double cpu0 = GuiThreadCpu();
    int x = 0;
    int step = 3;
    while (t.elapsed() < dSeconds * 1000) {
        move(QPoint(x, 20));
        x += step;
        if (x <= 0 || x >= 703)
            step = -step;
        ++f.moves;
        if ((f.moves & 63) == 0)
            QCoreApplication::processEvents();
    }
    f.seconds = t.elapsed() / 1000.0;
    f.cpu = GuiThreadCpu() - cpu0;
    return f;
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
    CVideoParam param;
    BENCH_REQUIRE(svc->GetSysConfig(0, &param));
    param.nShortPtz = 1;
    BENCH_REQUIRE(svc->SetSysConfig(0, &param));
    const CHN_ID dome = static_cast<CHN_ID>((1LL << 32) | 3);

    QWidget frame;
    auto* ctrl = new VideoPlayCtrl(nullptr, true, &frame);
    auto* manual = new video_playmanualstatus(&frame);
    auto* status = new VideoPlayStatus(manual, &frame);
    VideoPlayStatusBean bean(ctrl, status, manual);
    bean.oPlayStatus.lChnId = dome;
    bean.oPlayStatus.bPlaying = 1;
    bean.oPlayStatus.nPlayType = 2;
    bean.oAllowed.bAllowPtz = true;
    QWidget surface;
    VideoPtzManager mgr(&bean, reinterpret_cast<N_HWND>(surface.winId()), 0);
    mgr.SetContentSize(704, 576);
    mgr.SetWindowRect(QPoint(0, 0), QPoint(703, 575));
    mgr.UpdatePtzEnabled();

    QPoint last;
    const DragFigures bare = Drag(seconds / 2.0, [&last](QPoint p) {
        last = p;
        return true;
    });
    SimControl::ClearCallLog();
    mgr.OnMousePress(QPoint(10, 20));
    const DragFigures ptz = Drag(seconds, [&mgr](QPoint p) { return mgr.OnMouseMove(p); });
    mgr.OnMouseRelease(QPoint(10, 20));
    long long commands = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog())
        commands += c.strOp == "PtzSetCommand";

    std::printf("bare move handler: %lld moves in %.1f s, %.3f us GUI-thread time per move\n", bare.moves, bare.seconds,
                bare.moves ? bare.cpu * 1e6 / bare.moves : 0.0);
    std::printf("mouse PTZ drag:    %lld moves in %.1f s, %.1f us GUI-thread time per move, %.0f commands per second\n",
                ptz.moves, ptz.seconds, ptz.moves ? ptz.cpu * 1e6 / ptz.moves : 0.0, commands / ptz.seconds);
    std::printf("ratio (PTZ move / bare move): %.0f\n",
                bare.moves && ptz.moves && bare.cpu > 0 ? (ptz.cpu / ptz.moves) / (bare.cpu / bare.moves) : 0.0);
    BENCH_REQUIRE(svc->SessionLogout());
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
