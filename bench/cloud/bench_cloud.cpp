// The Cloud tab under load, on the default site with an account of 1,024
// own devices (64 of them managed):
//   1. 100 device events in 500 ms: how many times the page read the four
//      cloud lists (goal: at most one read per 500 ms of the burst and the
//      wait after it), against the baseline of one read per event;
//   2. scrolling every row of Device Details' own-device table a row at a
//      time, repainting each step: the longest step (goal: under 16 ms),
//      against the same scroll with the local names asked per painted cell.
// Run by hand: bench_cloud.

#include "../benchsite.h"
#include "../benchstats.h"
#include "cloud/cloudmanagepage.h"
#include "cloud/cloudmodels.h"
#include "cloud/cloudrecords.h"
#include "cloud/devcloud.h"
#include "cloud/devclouddetail.h"
#include "framework/tableviewex.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <cstdio>

namespace {

int Reads()
{
    int n = 0;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        n += call.strOp == "DevGetCloudDeviceList" ? 1 : 0;
    return n;
}

void Spin(QApplication& app, int nMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < nMs)
        app.processEvents(QEventLoop::AllEvents, 5);
}

// The longest single scroll step (ms) over every row of the table.
double WorstScrollStep(QApplication& app, TableViewEx* view, bool bAliasPerCell)
{
    QScrollBar* bar = view->verticalScrollBar();
    bar->setValue(0);
    double worst = 0;
    for (int v = 0; v <= bar->maximum(); ++v) {
        QElapsedTimer t;
        t.start();
        bar->setValue(v);
        if (bAliasPerCell)
            static_cast<CloudTableModel*>(view->model())->ForgetAliases();
        view->viewport()->repaint();
        app.processEvents();
        worst = std::max(worst, double(t.nsecsElapsed()) / 1e6);
    }
    return worst;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    if (svc->MyCloudLogin("demo", "Cloud#2026") != 0 || SimControl::AddCloudDevices("demo", "BENCH", 1021) != 1021) {
        std::fprintf(stderr, "cloud account not ready\n");
        return 1;
    }
    std::list<CDeviceBean> own;
    BENCH_REQUIRE(svc->DevGetCloudDeviceList(DEV_CLOUD_MINE, own));
    std::list<long long> managed;
    for (const CDeviceBean& d : own)
        if (managed.size() < 64)
            managed.push_back(d.lDevId);
    BENCH_REQUIRE(svc->DevUpdateManageState(managed, 1));
    std::printf("account: %zu own devices, %zu managed\n", own.size(), managed.size());

    DevCloud page;
    page.resize(1280, 720);
    page.show();
    DevCloudLoginThread done{QString(), QString()};
    page.OnTaskFinished(0, &done);
    Spin(app, 700);

    // 1. The burst.
    SimControl::ClearCallLog();
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 100; ++i) {
        SimControl::RaiseEvent(0, CEventBean(SVC_EVENT_DEVICE_STATUS, managed.front(), 0, 0));
        Spin(app, 5);
    }
    const qint64 burstMs = burst.elapsed();
    Spin(app, 1200);
    const int reads = Reads();
    const double window = double(burstMs + 1200) / 500.0;
    std::printf("100 events in %lld ms: %d reads of the four lists (goal <= %.0f, one per 500 ms); baseline one per "
                "event: 100; ratio %.3f\n",
                static_cast<long long>(burstMs), reads, window + 1, reads / 100.0);

    // 2. Scrolling the 1,024 rows of Device Details.
    DevCloudDetail* details = page.Details();
    details->resize(1280, 720);
    details->show();
    details->LoadDevices();
    Spin(app, 300);
    TableViewEx* view = details->Mine()->Table();
    const double cached = WorstScrollStep(app, view, false);
    const double perCell = WorstScrollStep(app, view, true);
    std::printf("scrolling %d rows: longest step %.1f ms (goal < 16 ms); baseline with a local name asked per cell: "
                "%.1f ms; ratio %.3f\n",
                details->Mine()->Model()->rowCount(), cached, perCell, perCell > 0 ? cached / perCell : 0.0);
    details->hide();
    return 0;
}
