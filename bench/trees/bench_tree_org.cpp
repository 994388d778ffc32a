// An organisation of thousands of devices in a device panel on the service:
// one organisation of the site holding 5,000 recorders (or the count given)
// with 10 cameras each. The panel's rebuild is timed turn by turn of the
// event loop (each turn is a GUI-thread operation; goal under 50 ms, the
// first opening's too) and whole (goal under 3 s, growing with the
// recorders: per recorder no dearer than a site of a tenth of them, timed
// first in the same run), beside the cameras of all of the organisation's
// recorders read in one call.
// Run by hand: bench_tree_org [devices].

#include "../benchsite.h"
#include "framework/device_panel.h"

#include "core/Store.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <sqlite3.h>

namespace {

const int kCameras = 10;

// The cameras of every recorder, as the camera pages load them.
class CameraPanel : public DevicePanel
{
public:
    void Rebuild() { RefreshTree(false); }

protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override
    {
        BENCH_REQUIRE(CServiceManager::GetInstance()->DevGetChannelList(setDev, CHN_TYPE_VIDEO, 1, mapChn));
    }
};

// The organisation under the root with its recorders and cameras, written
// straight into the store (adding them one by one would take minutes).
long long AddBigOrganisation(int nDevices, long long nFirstId)
{
    long long org = 0;
    const int rc = Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        Svc::Stmt o(db, "INSERT INTO orgs(parent_id, kind, name, sort) VALUES(1, 0, 'Big Site', 999)");
        if (!o.Exec())
            return 1;
        org = sqlite3_last_insert_rowid(db);
        Svc::Stmt dev(db, "INSERT INTO devices(id, org_id, category, type, sub_type, name, address, port, status, sort)"
                          " VALUES(?1, ?2, 0, 1, 1, ?3, ?4, 80, 0, ?5)");
        Svc::Stmt chn(db, "INSERT INTO channels(id, device_id, kind, idx, name) VALUES(?1, ?2, 0, ?3, ?4)");
        for (int d = 0; d < nDevices; ++d) {
            const long long id = nFirstId + d;
            dev.Reset();
            // clang-format off
            dev.Bind(1, id).Bind(2, org).Bind(3, QStringLiteral("Recorder %1").arg(d + 1))
                .Bind(4, QStringLiteral("10.%1.%2.%3").arg(d / 65536 % 256).arg(d / 256 % 256).arg(d % 256)).Bind(5, d);
            // clang-format on
            if (!dev.Exec())
                return 1;
            for (int c = 1; c <= kCameras; ++c) {
                chn.Reset();
                const long long chnId = static_cast<long long>((static_cast<unsigned long long>(c) << 32) | static_cast<uint32_t>(id));
                chn.Bind(1, chnId).Bind(2, id).Bind(3, c).Bind(4, QStringLiteral("Cam %1 of %2").arg(c).arg(d + 1));
                if (!chn.Exec())
                    return 1;
            }
        }
        return 0;
    });
    return rc == 0 ? org : -1;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int devices = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const int runs = 5;
    int turnsSeen = 0;
    // The longest turn of the first opening.
    auto open = [](CameraPanel& panel) {
        panel.resize(400, 800);
        QElapsedTimer turn;
        turn.start();
        panel.InitTree(false, false, false, false);
        panel.show();
        double longest = 0;
        do {
            QApplication::processEvents();
            longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
            turn.restart();
        } while (panel.IsBuilding());
        return longest;
    };
    // The median longest turn, the slowest one and the median whole rebuild.
    auto measure = [&](CameraPanel& panel, double& longestMs, double& slowestMs, double& wholeMs) {
        std::vector<double> longest, whole;
        for (int i = 0; i < runs; ++i) {
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            QElapsedTimer turn;
            turn.start();
            double worst = 0;
            int turns = 0;
            panel.Rebuild();
            do {
                QApplication::processEvents();
                worst = std::max(worst, double(turn.nsecsElapsed()) / 1e6);
                turn.restart();
                ++turns;
            } while (panel.IsBuilding());
            longest.push_back(worst);
            whole.push_back(double(t.nsecsElapsed()) / 1e6);
            turnsSeen = turns;
        }
        std::sort(longest.begin(), longest.end());
        std::sort(whole.begin(), whole.end());
        longestMs = longest[longest.size() / 2];
        slowestMs = longest.back();
        wholeMs = whole[whole.size() / 2];
    };
    // The site with an organisation of a tenth of the recorders first: the
    // large one's rebuild grows with the recorders, not faster.
    const int small = std::max(1, devices / 10);
    if (AddBigOrganisation(small, 3000000) < 0) {
        std::fprintf(stderr, "organisation not written\n");
        return 1;
    }
    double wholeSmall = 0;
    {
        CameraPanel smallPanel;
        open(smallPanel);
        double l = 0, s = 0;
        measure(smallPanel, l, s, wholeSmall);
    }
    const long long org = AddBigOrganisation(devices, 1000000);
    if (org < 0) {
        std::fprintf(stderr, "organisation not written\n");
        return 1;
    }
    // The first opening: no panel has read the organisation before.
    CameraPanel panel;
    const double firstLongest = open(panel);
    double longest = 0, slowest = 0, whole = 0;
    measure(panel, longest, slowest, whole);
    const double perRecorderSmall = wholeSmall * 1000.0 / small;
    const double perRecorderBig = whole * 1000.0 / (devices + small);

    std::list<CDeviceBean> devs;
    BENCH_REQUIRE(svc->OrgGetDevList(org, devs));
    QSet<DEV_ID> ids;
    for (const CDeviceBean& d : devs)
        ids.insert(d.lDevId);
    std::vector<double> reads;
    size_t cameras = 0;
    for (int i = 0; i < runs; ++i) {
        std::map<DEV_ID, std::list<CChannelBean>> map;
        QElapsedTimer t;
        t.start();
        BENCH_REQUIRE(svc->DevGetChannelList(ids, CHN_TYPE_VIDEO, 1, map));
        reads.push_back(double(t.nsecsElapsed()) / 1e6);
        cameras = 0;
        for (const auto& e : map)
            cameras += e.second.size();
    }
    std::sort(reads.begin(), reads.end());

    std::printf("One organisation of %d recorders, %zu cameras, in a device panel (%d turns a rebuild)\n", int(devs.size()),
                cameras, turnsSeen);
    std::printf("rebuild, longest turn of the GUI thread  %8.2f ms (slowest run %.1f ms; goal: under 50 ms)\n", longest,
                slowest);
    std::printf("  first opening, longest turn           %8.2f ms (goal: under 50 ms)\n", firstLongest);
    std::printf("  whole rebuild over the turns          %8.1f ms (goal: under 3000 ms)\n", whole);
    std::printf("  per recorder: %.1f us with %d recorders, %.1f us with %d; ratio %.2f (linear: 1, faster growth: above)\n",
                perRecorderBig, devices + small, perRecorderSmall, small, perRecorderSmall > 0 ? perRecorderBig / perRecorderSmall : 0.0);
    std::printf("  baseline: the organisation's cameras read in one call %8.1f ms   ratio %.2f\n", reads[reads.size() / 2],
                longest / reads[reads.size() / 2]);
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
