// The HV status window over 1,000 devices (IPCs with one camera each, and
// the site's recorders) while the service reports 100 device status changes
// a second for 5 s:
//   1. the window as built: each event re-reads its one device in place and
//      the table repaints at most once per 500 ms;
//   2. the baseline: the same window loading every device again on each
//      event, as a window that rebuilds per event does.
// For each: the GUI thread's longest stall (goal: under 50 ms), measured by
// a 2 ms timer, the events handled and the loads made; and the ratio of the
// two stalls. Run by hand: bench_hvdevices.

#include "../benchsite.h"
#include "../stallmeter.h"
#include "hvdevices/statuswindowhv.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <functional>
#include <list>

namespace {

const int kDevices = 1000;
const int kEventsPerSecond = 100;
const int kSeconds = 5;

// The longest gap between ticks of a 2 ms timer on the GUI thread.
void Spin(QApplication& app, int nMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < nMs)
        app.processEvents(QEventLoop::AllEvents, 5);
}

bool FillDevices(CServiceManager* svc)
{
    for (int i = 0; i < kDevices; ++i) {
        CDeviceBean dev;
        dev.strAddress = "10.20." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        dev.strName = "Bench IPC " + std::to_string(i + 1);
        dev.nPort = 80;
        dev.nDevType = DEVICE_TYPE_ENCODER;
        dev.nDevSubType = 2;
        if (svc->DevAddElement(dev, -1) != 0)
            return false;
    }
    return true;
}

// Status changes of the listed devices, 100 a second, made from a thread of
// their own as a device would: the GUI thread only hears the events.
qint64 Storm(QApplication& app, const std::vector<long long>& ids, Meter& meter)
{
    std::atomic<bool> done{false};
    meter.Start();
    std::thread storm([&] {
        const auto start = std::chrono::steady_clock::now();
        for (int sent = 0; sent < kEventsPerSecond * kSeconds; ++sent) {
            SimControl::SetDeviceStatus(ids[size_t(sent) % ids.size()], sent % 2 ? 0 : 2005);
            std::this_thread::sleep_until(start + std::chrono::milliseconds((sent + 1) * 1000 / kEventsPerSecond));
        }
        done = true;
    });
    while (!done)
        app.processEvents(QEventLoop::AllEvents, 5);
    storm.join();
    Spin(app, 600);
    return meter.Stop();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(false);
    if (!svc)
        return 1;
    QElapsedTimer fill;
    fill.start();
    if (!FillDevices(svc)) {
        std::fprintf(stderr, "adding the devices failed\n");
        return 1;
    }
    std::printf("%d devices added in %lld ms\n", kDevices, static_cast<long long>(fill.elapsed()));
    std::list<long long> listed;
    BENCH_REQUIRE(svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, listed));
    const std::vector<long long> ids(listed.begin(), listed.end());
    Meter meter(false);

    qint64 stall = 0;
    int loads = 0;
    int repaints = 0;
    {
        StatusWindowHV window;
        window.resize(900, 600);
        window.show();
        Spin(app, 200);
        stall = Storm(app, ids, meter);
        loads = window.Loads();
        repaints = window.StatusRepaints();
    }
    std::printf("status window, %d devices, %d events/s for %d s: longest GUI stall %lld ms (goal < 50 ms), "
                "%d loads, %d repaints\n",
                int(ids.size()), kEventsPerSecond, kSeconds, static_cast<long long>(stall), loads, repaints);

    qint64 baseStall = 0;
    int baseLoads = 0;
    {
        StatusWindowHV window;
        window.resize(900, 600);
        window.show();
        Spin(app, 200);
        // The baseline rebuilds on every status event.
        QObject::connect(
            &window, &StatusWindowHV::status_changed, &window, [&window] { window.LoadDevices(); },
            Qt::QueuedConnection);
        baseStall = Storm(app, ids, meter);
        baseLoads = window.Loads();
    }
    std::printf("  baseline rebuilt per event: longest GUI stall %lld ms, %d loads; stall ratio %.3f\n",
                static_cast<long long>(baseStall), baseLoads, baseStall > 0 ? double(stall) / double(baseStall) : 0.0);
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
