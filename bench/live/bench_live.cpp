// The live pages' register of playing channels at scale: four live channel
// trees of 10,000 channels each (20 organisations, 1,000 devices) and 4 x 64
// playing windows in the register.
//
//  1. A channel starts playing in its first window: the register repaints the
//     four trees. Beside it, the baseline: the same four trees asked to
//     repaint with nothing changed.
//  2. A channel's last window stops: the same, the other way.
//  3. A double click on an organisation of 64 cameras fills the 64 windows of
//     a live window manager. Beside it, the baseline: the window manager
//     given the same 64 channels directly.
//
// Every figure is the median of several runs and includes the layout and
// paint that follow. Run by hand: bench_live.

#include "../benchsite.h"
#include "../benchstats.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"
#include "live/livevideochnpanel.h"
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
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int kPages = 4;
const int kPanes = 64;
const int kOrgs = 20;
const int kDevicesPerOrg = 50;
const int kChannels = 10;
const int kRuns = 15;

// Channel c of device d of the synthetic site.
CHN_ID SynthChannel(int d, int c)
{
    return (static_cast<CHN_ID>(c + 1) << 32) | (d + 1000);
}

// 20 organisations, 1,000 devices, 10,000 channels, the first organisation
// expanded so that the trees show channels.
void FillTree(TreeModel* model, TreeViewEx* view)
{
    model->BeginRefresh(false);
    int device = 0;
    for (int o = 0; o < kOrgs; ++o) {
        TreeItem org(nullptr);
        org.bean.id = QVariant(qlonglong(o + 1));
        org.bean.name = QStringLiteral("Site %1").arg(o + 1);
        org.bean.nodeType = TREE_NODE_ORG;
        TreeItem* orgNode = model->AddItem(org, nullptr);
        for (int d = 0; d < kDevicesPerOrg; ++d, ++device) {
            TreeItem dev(nullptr);
            dev.bean.id = QVariant(qlonglong(device + 1000));
            dev.bean.name = QStringLiteral("Recorder %1-%2").arg(o + 1).arg(d + 1);
            dev.bean.nodeType = TREE_NODE_DEVICE;
            TreeItem* devNode = model->AddItem(dev, orgNode);
            for (int c = 0; c < kChannels; ++c) {
                TreeItem chn(nullptr);
                chn.bean.id = QVariant(qlonglong(SynthChannel(device, c)));
                chn.bean.name = QStringLiteral("Cam %1 of %2-%3").arg(c + 1).arg(o + 1).arg(d + 1);
                chn.bean.nodeType = TREE_NODE_CHANNEL;
                model->AddItem(chn, devNode);
            }
        }
    }
    model->EndRefresh(false, false);
    view->expandAll();
}

void Report(const char* szWhat, double ms, double baseMs, const char* szBase)
{
    std::printf("%-46s %8.2f ms   baseline (%s) %8.2f ms   ratio %.2f\n", szWhat, ms, szBase, baseMs,
                baseMs > 0 ? ms / baseMs : 0.0);
}

void Spin(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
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

    // ---- 1 and 2: the register repainting four trees of 10,000 channels.
    QWidget top;
    top.resize(1600, 900);
    auto* row = new QHBoxLayout(&top);
    std::vector<LiveVideoChnPanel*> panels;
    for (int p = 0; p < kPages; ++p) {
        auto* panel = new LiveVideoChnPanel(&top);
        auto* model = new LiveTreeModel(panel->GetTreeView(), false, nullptr);
        model->playRegistry = LiveVideoChnPanel::GetPlayWndMap();
        panel->SetModel(model);
        FillTree(model, panel->GetTreeView());
        LiveVideoChnPanel::AddPanel(panel);
        row->addWidget(panel);
        panels.push_back(panel);
    }
    top.show();
    Spin(300);
    // 4 pages x 64 windows, each page showing 64 channels of the trees.
    long long handle = 1;
    for (int p = 0; p < kPages; ++p)
        for (int w = 0; w < kPanes; ++w)
            LiveVideoChnPanel::AddPlayWindow(SynthChannel(p * kPanes + w, w % kChannels), reinterpret_cast<N_HWND>(handle++));
    Spin(200);

    const CHN_ID shown = SynthChannel(2, 3); // in the expanded, visible part of the trees
    const N_HWND extra = reinterpret_cast<N_HWND>(handle++);
    const double start = MedianRepaintMs(
        kRuns, [&] { LiveVideoChnPanel::RemovePlayWindow(extra); },
        [&] { LiveVideoChnPanel::AddPlayWindow(shown, extra); });
    const double stop = MedianRepaintMs(
        kRuns, [&] { LiveVideoChnPanel::AddPlayWindow(shown, extra); },
        [&] { LiveVideoChnPanel::RemovePlayWindow(extra); });
    const double bare = MedianRepaintMs(
        kRuns, [] {}, [&] {
        for (LiveVideoChnPanel* panel : panels)
            panel->GetTreeView()->viewport()->update(); });
    std::printf("register: %d playing windows, %d channels; four trees of %d channels\n", kPages * kPanes,
                LiveVideoChnPanel::GetPlayWndMap()->size(), kOrgs * kDevicesPerOrg * kChannels);
    Report("first window of a channel starts", start, bare, "same repaint, nothing changed");
    Report("last window of a channel stops", stop, bare, "same repaint, nothing changed");
    for (LiveVideoChnPanel* panel : panels)
        LiveVideoChnPanel::RemovePanel(panel);

    // ---- 3: 64 windows filled from an organisation of 64 cameras.
    std::vector<CHN_ID> online;
    std::map<DEV_ID, std::list<CCameraInfo>> devices;
    BENCH_REQUIRE(svc->DevGetAllDevAndCameraMap(devices, false));
    for (const auto& dev : devices)
        for (const CCameraInfo& cam : dev.second) {
            CChannelBean chn;
            if (svc->GetChnInfo(cam.lChnId, chn) == 0 && (chn.nStatus == 0 || chn.nStatus == 5095 || chn.nStatus == 5116))
                online.push_back(cam.lChnId);
        }
    QWidget page;
    page.resize(1600, 900);
    auto* box = new QHBoxLayout(&page);
    auto* tree = new LiveVideoChnPanel(&page);
    auto* manager = new LiveVideoManager(&page);
    box->addWidget(tree, 1);
    box->addWidget(manager, 4);
    page.show();
    manager->Init(0, true, 0);
    manager->SetPaneLayout(VIDEO_LAYOUT_64);
    QObject::connect(tree, &LiveVideoChnPanel::play_group, manager, &LiveVideoManager::OnPlayGroup);
    TreeModel* model = tree->GetModel();
    model->BeginRefresh(false);
    TreeItem org(nullptr);
    org.bean.id = QVariant(qlonglong(900));
    org.bean.name = QStringLiteral("Bench site");
    org.bean.nodeType = TREE_NODE_ORG;
    TreeItem* orgNode = model->AddItem(org, nullptr);
    std::list<CHN_ID> list;
    for (int i = 0; i < kPanes; ++i) {
        TreeItem chn(nullptr);
        chn.bean.id = QVariant(qlonglong(online[size_t(i) % online.size()]));
        chn.bean.name = QStringLiteral("Cam %1").arg(i + 1);
        chn.bean.nodeType = TREE_NODE_CHANNEL;
        model->AddItem(chn, orgNode);
        list.push_back(online[size_t(i) % online.size()]);
    }
    model->EndRefresh(false, false);
    Spin(300);
    QModelIndex orgIndex = model->IndexOf(model->Root()->children.first());
    auto stopAll = [&] {
        for (int i = 0; i < kPanes; ++i)
            manager->GetPane(i)->StopPlay();
        Spin(100);
    };
    const double fromTree = MedianRepaintMs(5, stopAll, [&] { tree->onTreeItemDoubleClicked(orgIndex); });
    const double direct = MedianRepaintMs(5, stopAll, [&] {
        std::list<CHN_ID> copy = list;
        manager->OnPlayGroup(copy);
    });
    Report("64 windows filled from an organisation", fromTree, direct, "the same 64 channels given directly");
    stopAll();
    delete manager;
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
