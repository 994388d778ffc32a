// The live page's resource panels at scale.
//
//  1. Favourites: 5,000 channels in 200 folders under the root. A whole
//     rebuild of the favourites panel from the service: its time and the
//     service requests it makes. Beside it, the baseline: the same 5,201
//     nodes put into the same tree model directly, without the service.
//  2. A 64-pane fill that marks sequence resources (what the view editor
//     does when a view of 64 sequence panes opens): 64 marks, each asking
//     the sequence panel for a delayed rebuild, over 200 resources. Its
//     work (the marks and the rebuilds they cause) and the listings it
//     asks of the service. Beside it, the baseline: one rebuild.
//
// Every time is the median of several runs and includes the layout and
// paint that follow. Run by hand: bench_live_resources.

#include "../benchsite.h"
#include "../benchstats.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "shared/collect_panel.h"
#include "shared/patrol_panel.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kFolders = 200;
const int kChannelsPerFolder = 25;
const int kSequences = 200;
const int kPanes = 64;
const int kRuns = 9;

void Spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == szOp ? 1 : 0;
    return n;
}

void Report(const char* szWhat, double ms, double baseMs, const char* szBase)
{
    std::printf("%-44s %8.2f ms   baseline (%s) %8.2f ms   ratio %.2f\n", szWhat, ms, szBase, baseMs,
                baseMs > 0 ? ms / baseMs : 0.0);
}

std::vector<CHN_ID> SiteVideoChannels(CServiceManager* svc)
{
    std::vector<CHN_ID> ids;
    std::map<DEV_ID, std::list<CCameraInfo>> devices;
    BENCH_REQUIRE(svc->DevGetAllDevAndCameraMap(devices, false));
    for (const auto& dev : devices)
        for (const CCameraInfo& cam : dev.second)
            ids.push_back(cam.lChnId);
    return ids;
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

    // ---- 1: favourites of 5,000 channels in 200 folders.
    const std::vector<CHN_ID> channels = SiteVideoChannels(svc);
    long long root = -1;
    if (channels.empty() || svc->GetCollectRoot(root) != 0) {
        std::fprintf(stderr, "no channels or no favourites root\n");
        return 1;
    }
    int stored = 0;
    size_t next = 0;
    for (int f = 0; f < kFolders; ++f) {
        COrgBean folder;
        folder.lParentId = root;
        folder.nOrgType = 3;
        folder.strOrgName = QStringLiteral("Folder %1").arg(f + 1, 3, 10, QLatin1Char('0')).toStdString();
        if (svc->AddOrgInfo(folder) != 0)
            continue;
        // A folder holds a channel once; the site's channels repeat across folders.
        QSet<long long> ids;
        while (ids.size() < kChannelsPerFolder && ids.size() < int(channels.size()))
            ids.insert(channels[next++ % channels.size()]);
        if (svc->AvAddChnsByOrg(folder.lOrgId, ids) == 0)
            stored += ids.size();
    }
    QWidget top;
    top.resize(300, 900);
    auto* favourites = new CollectPanel(&top);
    favourites->SetModuleType(1);
    favourites->setGeometry(0, 0, 300, 900);
    top.show();
    Spin(800);
    favourites->GetTreeView()->expandAll();
    SimControl::ClearCallLog();
    favourites->ResetModel();
    const int requests = int(SimControl::CallLog().size());
    const int chnInfo = Calls("GetChnInfo");
    const double rebuild = MedianRepaintMs(kRuns, [&] { favourites->ResetModel(); });

    // The same nodes, straight into the model.
    TreeModel* model = favourites->GetModel();
    const double direct = MedianRepaintMs(kRuns, [&] {
        model->BeginRefresh(true);
        TreeItem rootNode(nullptr);
        rootNode.bean.id = QVariant(qlonglong(root));
        rootNode.bean.name = QStringLiteral("My Favorites");
        rootNode.bean.nodeType = TREE_NODE_FOLDER;
        TreeItem* top = model->AddItem(rootNode, nullptr);
        size_t n = 0;
        for (int f = 0; f < kFolders; ++f) {
            TreeItem folder(nullptr);
            folder.bean.id = QVariant(qlonglong(root + 1 + f));
            folder.bean.name = QStringLiteral("Folder %1").arg(f + 1, 3, 10, QLatin1Char('0'));
            folder.bean.nodeType = TREE_NODE_FOLDER;
            TreeItem* node = model->AddItem(folder, top);
            for (int c = 0; c < kChannelsPerFolder; ++c) {
                TreeItem chn(nullptr);
                chn.bean.id = QVariant(qlonglong(channels[n++ % channels.size()]));
                chn.bean.name = QStringLiteral("Cam %1").arg(c + 1);
                chn.bean.nodeType = TREE_NODE_CHANNEL;
                model->AddItem(chn, node);
            }
        }
        model->EndRefresh(true, true);
    });
    std::printf("favourites: %d folders, %d channels stored\n", kFolders, stored);
    std::printf("one rebuild asks the service %d times (%d channel look-ups)\n", requests, chnInfo);
    Report("favourites rebuild from the service", rebuild, direct, "same nodes put in directly");
    delete favourites;

    // ---- 2: a 64-pane fill marking sequence resources.
    std::vector<long long> sequences;
    for (int s = 0; s < kSequences; ++s) {
        CPatrolBean seq;
        seq.strName = QStringLiteral("Round %1").arg(s + 1, 3, 10, QLatin1Char('0')).toStdString();
        seq.nInterval = 20;
        for (int c = 0; c < 8; ++c) {
            CPatrolRes res;
            res.lChnId = channels[size_t(s * 8 + c) % channels.size()];
            res.nStream = 1;
            seq.vecPatrolRes.push_back(res);
        }
        if (svc->PatrolAddElement(seq) == 0)
            sequences.push_back(seq.lId);
    }
    auto* panel = new PatrolPanel(&top);
    panel->setGeometry(0, 0, 300, 900);
    panel->show();
    Spin(800);
    auto waitRebuilt = [&](int nListings) {
        QElapsedTimer t;
        t.start();
        while (Calls("PatrolQueryElement") < nListings && t.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    std::vector<double> fills;
    int listings = 0;
    for (int run = 0; run < kRuns; ++run) {
        SimControl::ClearCallLog();
        QElapsedTimer t;
        t.start();
        for (int pane = 0; pane < kPanes; ++pane) {
            panel->AddBindPatrol(sequences[size_t(pane) % sequences.size()]);
            panel->DelayResetModel();
        }
        double work = double(t.nsecsElapsed()) / 1e6;
        // The coalesced rebuild: its own time, not the wait before it.
        waitRebuilt(1);
        Spin(600); // any rebuild still pending
        listings = Calls("PatrolQueryElement");
        SimControl::ClearCallLog();
        QElapsedTimer one;
        one.start();
        panel->ResetModel();
        QApplication::processEvents();
        work += double(one.nsecsElapsed()) / 1e6 * listings;
        fills.push_back(work);
        for (int pane = 0; pane < kPanes; ++pane)
            panel->RemoveBindPatrol(sequences[size_t(pane) % sequences.size()]);
    }
    std::sort(fills.begin(), fills.end());
    const double single = MedianRepaintMs(kRuns, [&] { panel->ResetModel(); });
    std::printf("sequences: %d resources; 64 marks ask for %d listing(s)\n", int(sequences.size()), listings);
    Report("64-pane fill marking sequences", fills[fills.size() / 2], single, "one rebuild");
    delete panel;
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
