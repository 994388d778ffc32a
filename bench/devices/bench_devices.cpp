// Device management under load, on the default site with the simulated
// network's latency (per-device queries 5-20 ms):
//   1. a 64-address segment added through the add dialog (its worker) and,
//      as the baseline, the same 64 adds made one after the other on the
//      GUI thread;
//   2. the status window refreshed for 64 devices with their cameras until
//      every answer is in and, as the baseline, the same queries made on the
//      GUI thread in one loop.
// For each: wall time and the GUI thread's longest stall (goal: under
// 100 ms), measured by a 2 ms timer. Run by hand: bench_devices.

#include "../benchsite.h"
#include "devices/cstatuswindow.h"
#include "devices/devencodeinfo.h"
#include "widgets/customedit.h"
#include "widgets/ipaddress.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>

#include <cstdio>
#include <functional>

namespace {

// The longest gap between ticks of a 2 ms timer on the GUI thread.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setInterval(2);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_worst = std::max(m_worst, m_last.restart());
        });
    }
    void Start()
    {
        m_worst = 0;
        m_last.start();
        m_timer.start();
    }
    // A stall the timer could not see (work with no event loop in between) ends here.
    qint64 Stop()
    {
        m_worst = std::max(m_worst, m_last.elapsed());
        m_timer.stop();
        return m_worst;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_last;
    qint64 m_worst = 0;
};

void Spin(QApplication& app, const std::function<bool()>& done, int nTimeoutMs = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < nTimeoutMs)
        app.processEvents(QEventLoop::AllEvents, 5);
}

void Report(const char* what, double ms, qint64 stall, double baseMs, qint64 baseStall)
{
    std::printf("%s: %.0f ms, longest GUI stall %lld ms (goal < 100 ms)\n", what, ms, static_cast<long long>(stall));
    std::printf("  baseline on the GUI thread: %.0f ms, longest GUI stall %lld ms; stall ratio %.3f\n", baseMs,
                static_cast<long long>(baseStall), baseStall > 0 ? double(stall) / double(baseStall) : 0.0);
}

void DeleteEncoders(CServiceManager* svc)
{
    std::list<long long> ids;
    BENCH_REQUIRE(svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
    BENCH_REQUIRE(svc->DevDelElements(ids));
}

int EncoderCount(CServiceManager* svc)
{
    std::list<long long> ids;
    BENCH_REQUIRE(svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
    return static_cast<int>(ids.size());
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
    // Each device answers over the network.
    SimControl::Delay("DevAddElement", 10);
    SimControl::Delay("AvIsRecording", 5);
    SimControl::Delay("DevGetDiskStatus", 20);
    SimControl::Delay("DevGetSDCardStatus", 20);
    StallMeter meter;

    // 1. A 64-address segment.
    DeleteEncoders(svc);
    double addMs = 0;
    qint64 addStall = 0;
    {
        DevEncodeInfo dlg(false);
        dlg.show();
        dlg.SegmentMode()->click();
        dlg.StartIp()->SetText(QStringLiteral("10.20.0.1"));
        dlg.EndIp()->SetText(QStringLiteral("10.20.0.64"));
        dlg.UserEdit()->setText(QStringLiteral("admin"));
        QElapsedTimer t;
        t.start();
        meter.Start();
        dlg.OnAddToDefault();
        Spin(app, [&] { return dlg.result() == QDialog::Accepted; });
        addStall = meter.Stop();
        addMs = t.elapsed();
    }
    const int added = EncoderCount(svc);
    DeleteEncoders(svc);
    QElapsedTimer base;
    base.start();
    meter.Start();
    for (int i = 1; i <= 64; ++i) {
        // The dialog's own template: a device with no port is refused.
        CDeviceBean dev;
        dev.lDevId = -1;
        dev.strAddress = QStringLiteral("10.21.0.%1").arg(i).toStdString();
        dev.strUser = "admin";
        dev.nPort = 80;
        dev.nDevSubType = -1;
        dev.nDevType = DEVICE_TYPE_ENCODER;
        BENCH_REQUIRE(svc->DevAddElement(dev, -1));
    }
    const qint64 baseAddStall = meter.Stop();
    const double baseAddMs = base.elapsed();
    std::printf("devices added by the segment: %d of 64\n", added);
    Report("64-address segment", addMs, addStall, baseAddMs, baseAddStall);

    // 2. The status window of 64 devices: 32 recorders with 4 cameras, 32 cameras.
    DeleteEncoders(svc);
    for (int i = 0; i < 64; ++i) {
        CDeviceBean dev;
        dev.lDevId = -1;
        dev.strAddress = QStringLiteral("10.22.0.%1").arg(i + 1).toStdString();
        dev.strUser = "admin";
        dev.nPort = 80;
        dev.nDevType = DEVICE_TYPE_ENCODER;
        dev.nDevSubType = i % 2 == 0 ? 1 : 2;
        dev.nChannelCount = i % 2 == 0 ? 4 : 1;
        BENCH_REQUIRE(svc->DevAddElement(dev, -1));
        // An address the site does not know times out; these answer, as
        // the title says.
        BENCH_REQUIRE(SimControl::SetDeviceStatus(dev.lDevId, 0));
    }
    double statusMs = 0;
    qint64 statusStall = 0;
    {
        CStatusWindow window;
        window.show();
        QElapsedTimer t;
        t.start();
        meter.Start();
        window.RefreshStatus();
        Spin(app, [&] {
            for (const CDevStatusBean& row : window.ShownRows())
                if (DevStatus::StorageText(row) == QLatin1String("--"))
                    return false;
            return !window.ShownRows().isEmpty();
        });
        window.Worker()->Pool()->waitForDone();
        app.processEvents();
        statusStall = meter.Stop();
        statusMs = t.elapsed();
        std::printf("status rows: %d devices, %d rows with cameras\n", window.ShownRows().size(), window.FullRows().size());
    }
    base.restart();
    meter.Start();
    std::map<DEV_ID, std::list<CCameraInfo>> map;
    BENCH_REQUIRE(svc->DevGetAllDevAndCameraMap(map, true));
    const N_TIME_T now = static_cast<N_TIME_T>(QDateTime::currentSecsSinceEpoch());
    // The window's own reads: a device of neither kind refuses its storage
    // read, which the window shows as "--"; counted rather than stopping.
    int reads = 0;
    int refused = 0;
    auto note = [&](int nCode) {
        ++reads;
        refused += nCode != 0;
    };
    for (const auto& entry : map) {
        CDeviceBean dev;
        BENCH_REQUIRE(svc->DevGetElement(entry.first, dev));
        int recording = 0;
        for (const CCameraInfo& cam : entry.second)
            note(svc->AvIsRecording(cam.strKey, now, recording));
        CDiskListInfo disk;
        CSDCardListInfo card;
        if (dev.nDevSubType == 1)
            note(svc->DevGetDiskStatus(dev.lDevId, disk));
        else
            note(svc->DevGetSDCardStatus(dev.lDevId, card));
    }
    const qint64 baseStatusStall = meter.Stop();
    std::printf("baseline status reads: %d, refused %d\n", reads, refused);
    Report("status window, 64 devices", statusMs, statusStall, base.elapsed(), baseStatusStall);

    SimControl::ClearFaults();
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
