/*
 * Runs the device tree panels against a simulated service and compares the trees they show with
 * what that service holds. Each test starts with a fresh service and a login; SimControl then adds
 * devices, faults, delays and events, and the panel answers by rebuilding its tree and emitting
 * tree_refresh. Expected texts are either written out or put together by helpers that ask the
 * service themselves. When a rebuild happens matters as much as its result: bursts are merged,
 * hidden panels wait, and large trees are built over several turns of the event loop.
 */
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "widgets/pop_info.h"
#include "core/style_sheet.h"
#include "framework/device_panel.h"
#include "framework/logicdevicepanel.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QThread>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Channels of every device, as the channel pages load them: alarm inputs
// listed before the cameras, so that the order of checked lists shows.
template <class Base>
class ChannelPanel : public Base
{
protected:
    void LoadChannelMap(const QSet<DEV_ID>& setDev, std::map<DEV_ID, std::list<CChannelBean>>& mapChn) override
    {
        // The cameras are read into a map of their own, so that they can be put behind the alarm
        // inputs device by device.
        std::map<DEV_ID, std::list<CChannelBean>> video;
        // qFail marks the test as failed but does not leave the function, so loading goes on with
        // whatever was read.
        if (const int rc = svc()->DevGetChannelList(setDev, CHN_TYPE_ALARM_IN, 0, mapChn); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("DevGetChannelList answered %1").arg(rc)), __FILE__, __LINE__);
        if (const int rc = svc()->DevGetChannelList(setDev, CHN_TYPE_VIDEO, 1, video); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("DevGetChannelList answered %1").arg(rc)), __FILE__, __LINE__);
        // splice moves the nodes without copying a channel. Indexing mapChn creates an empty list
        // for a device that has cameras but no alarm inputs, so its cameras are not lost. Alarm
        // inputs 1 and 2 and camera A end up as 1, 2, A.
        for (auto& entry : video)
            mapChn[entry.first].splice(mapChn[entry.first].end(), entry.second);
    }
};
using PhysicalPanel = ChannelPanel<DevicePanel>;
using LogicPanel = ChannelPanel<LogicDevicePanel>;

// A panel whose rebuilds a test asks for directly.
template <class Base>
class RebuildPanel : public ChannelPanel<Base>
{
public:
    using DevicePanel::RefreshTree;
};

template <class Base>
std::unique_ptr<DevicePanel> MakeRebuildPanel(std::function<void(bool)>& fnRefresh)
{
    auto* panel = new RebuildPanel<Base>;
    // Only RebuildPanel makes RefreshTree public, and the caller gets the panel as a DevicePanel,
    // so the call is handed out as a function. It holds a plain pointer and must not be used once
    // the returned panel is gone.
    fnRefresh = [panel](bool bReset) { panel->RefreshTree(bReset); };
    return std::unique_ptr<DevicePanel>(panel);
}

// Finds a device by its exact name. If there is none, a default bean comes back without an error,
// so a misspelt name shows only in what the test does with it.
CDeviceBean Device(const char* name)
{
    QList<CDeviceBean> all;
    if (const int rc = svc()->DevQueryListByType({}, {}, all); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("DevQueryListByType answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CDeviceBean& d : all)
        if (d.strName == name)
            return d;
    return CDeviceBean();
}

// "(online/total)" of the given devices' video and alarm-input channels.
QString Counts(const QStringList& devices)
{
    int online = 0, total = 0;
    for (const QString& name : devices) {
        for (tagChannelType kind : {CHN_TYPE_VIDEO, CHN_TYPE_ALARM_IN}) {
            std::list<CChannelBean> list;
            if (const int rc = svc()->DevGetChannelList(Device(name.toUtf8().constData()).lDevId, kind, 0, list); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("DevGetChannelList answered %1").arg(rc)), __FILE__, __LINE__);
            for (const CChannelBean& c : list) {
                ++total;
                // These three status values count as online. GroupCounts uses the same three, and
                // both have to match what the panel counts, so a change here belongs there too.
                if (c.nStatus == 0 || c.nStatus == 5095 || c.nStatus == 5116)
                    ++online;
            }
        }
    }
    return QStringLiteral("(%1/%2)").arg(online).arg(total);
}

// "(online/total)" of a logical group's channels (null: both groups).
QString GroupCounts(const char* group)
{
    std::list<long long> roots;
    if (const int rc = svc()->OrgGetRootOrgList(roots); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("OrgGetRootOrgList answered %1").arg(rc)), __FILE__, __LINE__);
    std::list<COrgBean> groups;
    // The logical groups hang under the last root in the list, so this relies on the order in
    // which the service returns its roots and on there being at least one.
    if (const int rc = svc()->OrgGetSubOrgList(roots.back(), groups); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("OrgGetSubOrgList answered %1").arg(rc)), __FILE__, __LINE__);
    int online = 0, total = 0;
    for (const COrgBean& g : groups) {
        if (group && g.strOrgName != group)
            continue;
        // The service answers for one channel kind per call, so the total needs a call for each
        // kind from 0 to 13.
        for (int kind = 0; kind <= 13; ++kind) {
            std::list<CChannelBean> list;
            if (const int rc = svc()->OrgGetLogicChnList(g.lOrgId, static_cast<tagChannelType>(kind), 0, list); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("OrgGetLogicChnList answered %1").arg(rc)), __FILE__, __LINE__);
            for (const CChannelBean& c : list) {
                ++total;
                if (c.nStatus == 0 || c.nStatus == 5095 || c.nStatus == 5116)
                    ++online;
            }
        }
    }
    return QStringLiteral("(%1/%2)").arg(online).arg(total);
}

// Depth-first "indent+name" lines of the whole tree.
QStringList Lines(TreeModel* model, const QModelIndex& parent = QModelIndex(), int depth = 0)
{
    // A parent comes right before its children, and each level adds two blanks, so one list
    // comparison covers names, order and depth.
    QStringList out;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex idx = model->index(r, 0, parent);
        out << QString(depth * 2, QLatin1Char(' ')) + idx.data().toString();
        out << Lines(model, idx, depth + 1);
    }
    return out;
}

// Names without indent, leaving out rows the view hides. A hidden row takes its whole subtree with
// it, since the loop moves on before looking at its children. A row under a collapsed parent is
// still listed, because isRowHidden does not speak of expansion.
QStringList Shown(TreeModel* model, QTreeView* view, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < model->rowCount(parent); ++r) {
        if (view->isRowHidden(r, parent))
            continue;
        const QModelIndex idx = model->index(r, 0, parent);
        out << idx.data().toString() << Shown(model, view, idx);
    }
    return out;
}

// Matches the start of the name, so the counts in brackets can be left out. Several items may
// match: "NVR Building A" also begins the names of its alarm inputs, and the first one in the
// order of GetChildItems wins. The item belongs to the model, so it has to be looked up again
// after a rebuild.
TreeItem* Find(TreeModel* model, const QString& prefix)
{
    QList<TreeItem*> all;
    model->GetChildItems(nullptr, all);
    for (TreeItem* item : all)
        if (item->bean.name.startsWith(prefix))
            return item;
    return nullptr;
}

// The organisations whose devices a tree lists, at every depth.
int DeviceOrganisations(long long lParent = 0)
{
    std::list<COrgBean> orgs;
    if (const int rc = svc()->OrgGetOrgList(lParent, orgs); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("OrgGetOrgList answered %1").arg(rc)), __FILE__, __LINE__);
    int count = 0;
    // An organisation of type 4 adds nothing itself, but its children are still visited and may
    // count.
    for (const COrgBean& org : orgs)
        count += (org.nOrgType != 4 ? 1 : 0) + DeviceOrganisations(org.lOrgId);
    return count;
}

// Error and warning pop-ups: without a main window each one is logged as dropped.
int PopUps()
{
    // A total over the whole log, so tests note it beforehand and compare the difference.
    return TestEnv::ReadServiceLog().count(QStringLiteral("pMainFrame is null"));
}

} // namespace

class TestDevicePanel : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A failure here ends init, and QtTest then skips the test itself instead of running it on
        // leftovers.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        qRegisterMetaType<QModelIndex>("QModelIndex&");
    }
    // Runs after a failed test too, so faults that were queued but not used up do not reach the
    // next one.
    void cleanup() { SimControl::ClearFaults(); }

    void basePanelWithoutChannelsIsEmpty()
    {
        DevicePanel panel;
        // Nothing overrides LoadChannelMap here, so there are no channels, and without channels
        // not even organisations or devices get a row.
        panel.InitTree(false, false, false, false);
        QCOMPARE(panel.GetModel()->rowCount(), 0);
    }

    void physicalTreeWithCounts()
    {
        PhysicalPanel panel;
        // Attached before InitTree, so the tester follows the model through the building of the
        // tree and not just its final state.
        QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy refreshed(&panel, &DevicePanel::tree_refresh);
        panel.InitTree(true, true, false, false);
        // A tree this small is complete when InitTree returns, so the signal can be counted
        // without waiting.
        QCOMPARE(refreshed.count(), 1);
        const QStringList lines = Lines(panel.GetModel());
        // All the devices below the root, whose channels together make up the root's count.
        const QStringList all = {"NVR Building A", "Entrance Counter", "Reception Face Camera", "NVR Building B",
                                 "Service Desk Audio Camera", "Gate LPR Camera", "Yard Analytics Camera", "Loading Bay Camera",
                                 "Lobby PTZ Dome", "Hall Fisheye", "Main Gate Face Terminal", "Lobby Face Terminal",
                                 "Door Controller"};
        // The service's order: sub-organisations first, then the devices; a
        // one-channel camera hangs under its organisation without a device node.
        QCOMPARE(lines.at(0), QStringLiteral("root") + Counts(all));
        QCOMPARE(lines.at(1), QStringLiteral("  Building A")
                                  + Counts({"NVR Building A", "Entrance Counter", "Reception Face Camera", "Main Gate Face Terminal"}));
        QCOMPARE(lines.at(2), QStringLiteral("    NVR Building A") + Counts({"NVR Building A"}));
        QCOMPARE(lines.at(3), QStringLiteral("      NVR Building A Alarm In 1"));
        QVERIFY(lines.contains(QStringLiteral("    Entrance Counter")));
        // The dome has a camera and an alarm input, two channels, so it gets a device node with a
        // count and both hang below it. Hall Fisheye has a single channel, which stands for the
        // device and shows no count.
        QVERIFY(lines.contains(QStringLiteral("  Lobby PTZ Dome(2/2)")));
        QVERIFY(lines.contains(QStringLiteral("    Lobby PTZ Dome Alarm In 1")));
        QVERIFY(lines.contains(QStringLiteral("  Hall Fisheye")));
        QVERIFY(lines.contains(QStringLiteral("  Parking") + Counts({"Gate LPR Camera", "Yard Analytics Camera", "Loading Bay Camera"})));

        TreeModel* model = panel.GetModel();
        TreeItem* nvr = Find(model, QStringLiteral("NVR Building A"));
        QCOMPARE(nvr->bean.nodeType, TREE_NODE_DEVICE);
        QCOMPARE(nvr->icon, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DEV_NVR));
        TreeItem* loading = Find(model, QStringLiteral("Loading Bay Camera"));
        // Found by the name of the device, but a channel node: with one channel there is no device
        // node in between.
        QCOMPARE(loading->bean.nodeType, TREE_NODE_CHANNEL);
        QCOMPARE(loading->icon, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_CHN_VIDEO_OFFLINE)); // off line
        QCOMPARE(Find(model, QStringLiteral("Lobby PTZ Dome"))->icon.isEmpty(), false);
        QCOMPARE(Find(model, QStringLiteral("root"))->bean.nodeType, TREE_NODE_ORG);
    }

    void keywordFilterAndSelection()
    {
        PhysicalPanel panel;
        panel.InitTree(true, false, false, false);
        panel.show();
        SearchEdit* search = panel.GetSearchEdit();
        // Sent by hand, so that the search field sees the focus it would get from a click even if
        // the window is not active.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(search->LineEdit(), &in);
        // Typed in lower case, yet it has to find "A-Cam 03".
        QTest::keyClicks(search->LineEdit(), QStringLiteral("a-cam 03"));
        const QStringList shown = Shown(panel.GetModel(), panel.GetTreeView());
        // The match and its three ancestors stay visible; without the ancestors the camera could
        // not be reached in the tree.
        QCOMPARE(shown.size(), 4);
        QVERIFY(shown.at(0).startsWith(QStringLiteral("root")));
        QVERIFY(shown.at(1).startsWith(QStringLiteral("Building A")));
        QVERIFY(shown.at(2).startsWith(QStringLiteral("NVR Building A")));
        QCOMPARE(shown.at(3), QStringLiteral("A-Cam 03"));

        TreeItem* cam = Find(panel.GetModel(), QStringLiteral("A-Cam 03"));
        const qint64 id = TreeModel::IdOf(cam->bean.id);
        panel.OnSetSelectChn(id);
        QCOMPARE(panel.GetCurItemId(TREE_NODE_CHANNEL), id);
        // The chosen item is a channel, so asking for a device gives -1, not the device above the
        // channel.
        QCOMPARE(panel.GetCurItemId(TREE_NODE_DEVICE), -1LL);
        // No item has this id. The selection has to stay where it was instead of being cleared.
        panel.OnSetSelectChn(-1);
        QCOMPARE(panel.GetCurItemId(TREE_NODE_CHANNEL), id);
    }

    void checkedListsGoByNodeType()
    {
        PhysicalPanel panel;
        panel.InitTree(true, false, false, false);
        TreeModel* model = panel.GetModel();
        TreeItem* alarm = Find(model, QStringLiteral("NVR Building A Alarm In 2"));
        TreeItem* cam = Find(model, QStringLiteral("A-Cam 05"));
        // The alarm input is ticked first and also loaded first, so neither order can explain the
        // cameras leading the list below.
        model->setData(model->IndexOf(alarm), Qt::Checked, Qt::CheckStateRole);
        model->setData(model->IndexOf(cam), Qt::Checked, Qt::CheckStateRole);
        QList<CHN_ID> ids;
        QVERIFY(panel.GetCheckedChnList(ids, false));
        // Cameras first, whatever the tree order.
        QCOMPARE(ids, (QList<CHN_ID>{TreeModel::IdOf(cam->bean.id), TreeModel::IdOf(alarm->bean.id)}));

        const int before = PopUps();
        QList<DEV_ID> devs;
        // Only channels are ticked, so there is no device to return. The second argument decides
        // whether that also brings up a message: none with false, one with true.
        QVERIFY(!panel.GetCheckedDevList(devs, false));
        QCOMPARE(PopUps(), before);
        QVERIFY(!panel.GetCheckedDevList(devs, true));
        QCOMPARE(PopUps(), before + 1);
        panel.ClearChecked();
        QVERIFY(!panel.GetCheckedChnList(ids, false));
        QVERIFY(ids.isEmpty());
    }

    // New pictures for the same tree: the user's work in it stays.
    void themeSwitchKeepsWhatTheUserDid()
    {
        PhysicalPanel panel;
        panel.InitTree(true, false, false, false);
        panel.show();
        TreeModel* model = panel.GetModel();
        TreeViewEx* view = panel.GetTreeView();
        view->expand(model->IndexOf(Find(model, QStringLiteral("Building A"))));
        view->expand(model->IndexOf(Find(model, QStringLiteral("NVR Building A"))));
        TreeItem* cam = Find(model, QStringLiteral("A-Cam 05"));
        // The id is what lasts through the rebuild; the item pointer is not used after it.
        const qint64 id = TreeModel::IdOf(cam->bean.id);
        model->setData(model->IndexOf(cam), Qt::Checked, Qt::CheckStateRole);
        panel.OnSetSelectChn(id);

        QSignalSpy refreshed(&panel, &DevicePanel::tree_refresh);
        SimControl::RaiseEvent(36, CEventBean(134, 0, 0, -1));
        // The event reaches the panel through the event loop, so the rebuild has to be waited for.
        QTRY_COMPARE(refreshed.count(), 1);
        // Looked up again, because the pointer from before the rebuild may no longer be valid.
        cam = Find(panel.GetModel(), QStringLiteral("A-Cam 05"));
        QVERIFY(view->isExpanded(model->IndexOf(Find(model, QStringLiteral("NVR Building A")))));
        QList<CHN_ID> ids;
        QVERIFY(panel.GetCheckedChnList(ids, false));
        QCOMPARE(ids, QList<CHN_ID>{id});
        QCOMPARE(panel.GetCurItemId(TREE_NODE_CHANNEL), id);
    }

    void eventBurstRebuildsOnce()
    {
        PhysicalPanel panel;
        panel.InitTree(true, false, false, false);
        panel.show();
        // Showing the panel starts a look for changes of its own. It has to be over before the spy
        // is attached, or its rebuild could be counted with those of the burst.
        QVERIFY(TestWait::TimersArmedBefore(10)); // the look for changes on showing
        QSignalSpy refreshed(&panel, &DevicePanel::tree_refresh);
        for (int i = 0; i < 10; ++i) {
            SimControl::RaiseEvent(0, CEventBean(35, 0, 0, 0));
            // Each reaches the panel on its own, as a burst from the devices does.
            QVERIFY(SimControl::WaitIdle(15000));
            QCoreApplication::processEvents();
        }
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_COMPARE(refreshed.count(), 1);
        // QTRY_COMPARE stops at the first rebuild. Waiting past the delay and counting again shows
        // whether a second one follows.
        QVERIFY(TestWait::TimersArmedBefore(500)); // the panel's coalescing delay
        QCOMPARE(refreshed.count(), 1);
        // Other device-group events are not for the tree.
        SimControl::RaiseEvent(0, CEventBean(36, 0, 0, 0));
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(500));
        QCOMPARE(refreshed.count(), 1);
    }

    void changesWhileHiddenRebuildOnceShown()
    {
        PhysicalPanel panel;
        panel.InitTree(true, false, false, false);
        panel.show();
        QVERIFY(TestWait::TimersArmedBefore(10)); // the look for changes on showing
        TreeModel* model = panel.GetModel();
        TreeItem* gate = Find(model, QStringLiteral("Gate LPR Camera"));
        // This tick and the expanded nodes below are what has to survive the rebuild that follows
        // once the panel is shown again.
        model->setData(model->IndexOf(gate), Qt::Checked, Qt::CheckStateRole);
        panel.GetTreeView()->expand(model->IndexOf(Find(model, QStringLiteral("Building A"))));
        panel.GetTreeView()->expand(model->IndexOf(Find(model, QStringLiteral("Building B"))));
        // Opened and closed again, so the rebuild has to keep the last state and not simply reopen
        // every node that was once expanded.
        panel.GetTreeView()->collapse(model->IndexOf(Find(model, QStringLiteral("Building B"))));
        panel.hide();
        QApplication::processEvents();
        QSignalSpy refreshed(&panel, &DevicePanel::tree_refresh);

        const CDeviceBean nvr = Device("NVR Building A");
        QCOMPARE(SimControl::SetDeviceStatus(nvr.lDevId, 2005), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(TestWait::TimersArmedBefore(500));
        // Even after the delay has run out, a hidden panel does not rebuild; it only remembers
        // that it has to.
        QCOMPARE(refreshed.count(), 0);
        QVERIFY(panel.IsRefreshPending());

        panel.show();
        QTRY_COMPARE(refreshed.count(), 1);
        QVERIFY(!panel.IsRefreshPending());
        // The model object stays the same through the rebuild, but its items do not, so the device
        // is looked up anew.
        TreeItem* offline = Find(model, QStringLiteral("NVR Building A"));
        // With the recorder off line none of its 20 channels counts as online, though all of them
        // stay in the tree.
        QCOMPARE(offline->bean.name, QStringLiteral("NVR Building A(0/20)"));
        QCOMPARE(offline->icon, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_DEV_NVR_OFFLINE));
        QVERIFY(model->IsChecked(Find(model, QStringLiteral("Gate LPR Camera"))));
        QVERIFY(!panel.GetTreeView()->isExpanded(model->IndexOf(Find(model, QStringLiteral("Building B")))));
        QVERIFY(panel.GetTreeView()->isExpanded(model->IndexOf(Find(model, QStringLiteral("Building A")))));
    }

    // Cut into turns of the event loop, a rebuild shows the old tree until
    // the new one is whole, and the new one is the tree built at once, with
    // what the user had ticked, opened and chosen.
    void rebuildInTurnsShowsTheSameTree_data()
    {
        QTest::addColumn<bool>("logical");
        QTest::newRow("physical") << false;
        QTest::newRow("logical") << true;
    }

    void rebuildInTurnsShowsTheSameTree()
    {
        QFETCH(bool, logical);
        // The cast gives both branches of the conditional one type; the two panel classes have
        // only the base in common.
        std::unique_ptr<DevicePanel> atOnce(logical ? static_cast<DevicePanel*>(new LogicPanel) : new PhysicalPanel);
        atOnce->InitTree(true, false, false, false);
        const QStringList whole = Lines(atOnce->GetModel());
        // Enough lines for the build below to need many turns at one step each.
        QVERIFY(whole.size() > 20);

        std::function<void(bool)> refresh;
        std::unique_ptr<DevicePanel> owner =
            logical ? MakeRebuildPanel<LogicDevicePanel>(refresh) : MakeRebuildPanel<DevicePanel>(refresh);
        DevicePanel* panel = owner.get();
        // The first tree is built before the slice is set, so there is a complete old tree to show
        // during the rebuild.
        panel->InitTree(true, false, false, false);
        panel->show();
        QVERIFY(TestWait::TimersArmedBefore(10)); // the look for changes on showing
        TreeModel* model = panel->GetModel();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        TreeItem* cam = Find(model, QStringLiteral("A-Cam 05"));
        const qint64 camId = TreeModel::IdOf(cam->bean.id);
        model->setData(model->IndexOf(cam), Qt::Checked, Qt::CheckStateRole);
        panel->GetTreeView()->expand(model->IndexOf(Find(model, QStringLiteral("root"))));
        panel->GetTreeView()->expand(model->IndexOf(Find(model, QStringLiteral("Building A"))));
        panel->OnSetSelectChn(camId);

        panel->SetBuildSlice(0, 0, 0); // one step a turn
        QSignalSpy refreshed(panel, &DevicePanel::tree_refresh);
        refresh(false);
        QVERIFY(panel->IsBuilding());
        QCOMPARE(refreshed.count(), 0);
        QCOMPARE(Lines(model), whole);
        // One pass of the loop must not finish the build. Old and new tree have the same lines, so
        // what the next comparison would catch is a tree shown half built.
        QApplication::processEvents();
        QVERIFY(panel->IsBuilding());
        QCOMPARE(Lines(model), whole);
        // Asked for meanwhile: once the tree being built is shown.
        refresh(false);
        // The second request neither restarts the running build nor gets lost: the first tree is
        // shown, then another is built, which makes two signals.
        QTRY_COMPARE(refreshed.count(), 2);
        QVERIFY(!panel->IsBuilding());
        QCOMPARE(Lines(model), whole);
        QList<CHN_ID> ids;
        QVERIFY(panel->GetCheckedChnList(ids, false));
        QCOMPARE(ids, QList<CHN_ID>{camId});
        QCOMPARE(panel->GetCurItemId(TREE_NODE_CHANNEL), camId);
        QVERIFY(panel->GetTreeView()->isExpanded(model->IndexOf(Find(model, QStringLiteral("Building A")))));

        // A reload starts over; setting checks finishes it first, so that
        // they land on the new tree.
        panel->ReloadTree();
        QVERIFY(panel->IsBuilding());
        // Called during a build, this has to complete it at once. Ticks set on the old tree would
        // vanish when the new one replaces it.
        panel->SetCheckedList({camId}, TREE_NODE_CHANNEL);
        QVERIFY(!panel->IsBuilding());
        QCOMPARE(refreshed.count(), 3);
        QCOMPARE(Lines(model), whole);
        QVERIFY(model->IsChecked(Find(model, QStringLiteral("A-Cam 05"))));
        // Waits for any timer still armed by the build that was cut short; a turn left over would
        // add a fourth signal.
        QVERIFY(TestWait::TimersArmedBefore(0)); // no turn of the finished build left
        QCOMPARE(refreshed.count(), 3);
    }

    // The call that asks for a rebuild builds a small tree whole, however
    // slow the reads; past the count built at once it stops at its time
    // bound and the later turns finish the same tree.
    void aLargeTreeLeavesTheAskingCallInTime_data()
    {
        // Zero added cameras leaves the standard tree, which is built within the call. With 600
        // more, the tree passes the count up to which that is done.
        QTest::addColumn<int>("cloudCameras");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("small tree") << 0 << true;
        QTest::newRow("over the count built at once") << 600 << false;
    }

    void aLargeTreeLeavesTheAskingCallInTime()
    {
        QFETCH(int, cloudCameras);
        QFETCH(bool, atOnce);
        if (cloudCameras)
            QVERIFY(SimControl::AddCloudGroupDevice("Cloud", "10.0.0.8", cloudCameras) > 0);
        // The reference is built before the delay is set, so it costs no waiting.
        PhysicalPanel whole;
        whole.InitTree(false, false, false, false);
        // Completes the large tree, which may still be in progress when InitTree returns.
        whole.FinishPendingBuild();
        const QStringList expected = Lines(whole.GetModel());
        QVERIFY(expected.size() > cloudCameras);

        // Every read of a run of devices takes longer than the first turn may.
        SimControl::Delay("DevGetChannelList", 40);
        PhysicalPanel panel;
        QSignalSpy refreshed(&panel, &DevicePanel::tree_refresh);
        panel.InitTree(false, false, false, false);
        // For the small tree the build is over although the reads are slow; for the large one the
        // call has returned in the middle of it, with no signal sent yet.
        QCOMPARE(!panel.IsBuilding(), atOnce);
        QCOMPARE(refreshed.count(), atOnce ? 1 : 0);
        QTRY_VERIFY_WITH_TIMEOUT(!panel.IsBuilding(), 20000);
        // However many turns it took, the tree is announced once, when it is whole.
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(Lines(panel.GetModel()), expected);
    }

    // A device's channels are filtered by the device the panel already
    // holds: a rebuild reads no device again, and the cloud devices'
    // channels still get their sign, whether organisations are read at once
    // or off the GUI thread.
    void aRebuildReadsNoDeviceAgain_data()
    {
        QTest::addColumn<bool>("inTurns");
        QTest::newRow("at once") << false;
        QTest::newRow("in turns") << true;
    }

    void aRebuildReadsNoDeviceAgain()
    {
        QFETCH(bool, inTurns);
        QVERIFY(SimControl::AddCloudGroupDevice("Cloud", "10.0.0.8", 3) > 0);
        std::function<void(bool)> refresh;
        std::unique_ptr<DevicePanel> panel = MakeRebuildPanel<DevicePanel>(refresh);
        panel->InitTree(false, false, false, false);
        QVERIFY(!panel->IsBuilding());
        const QStringList whole = Lines(panel->GetModel());
        if (inTurns)
            panel->SetBuildSlice(0, 0, 0);
        // The service's own work on the new device is done; only this
        // thread's reads count.
        QVERIFY(SimControl::WaitIdle(15000));
        // Delivers what the new device has already queued for this thread, so that it does not
        // fall into the log that is about to be cleared.
        QCoreApplication::processEvents();
        // The call log stores its threads as plain numbers, so the current thread id is converted
        // to compare with them.
        const long long gui = reinterpret_cast<long long>(QThread::currentThreadId());
        SimControl::ClearCallLog();
        refresh(false);
        QTRY_VERIFY(!panel->IsBuilding());
        QCOMPARE(Lines(panel->GetModel()), whole);
        int reads = 0;
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            reads += c.strOp == "DevGetElement" && c.nThread == gui ? 1 : 0;
        QCOMPARE(reads, 0);

        // Each of the three added cameras carries the cloud sign once. This shows that the panel
        // still knows the device behind each channel although it read none again.
        int signs = 0;
        QList<TreeItem*> all;
        panel->GetModel()->GetChildItems(nullptr, all);
        for (const TreeItem* item : all)
            signs += item->overlayIcons.contains(QStringLiteral(":/piccommon/status/cloud_sign.png")) ? 1 : 0;
        QCOMPARE(signs, 3);
    }

    // A tree too large to be built at once is not built at once again: its
    // rebuild lists no organisation's devices on the GUI thread, and none
    // twice, yet shows every device and channel once, with what the user
    // had ticked.
    void aLargeTreeRebuildReadsOrganisationsAside()
    {
        QVERIFY(SimControl::AddCloudGroupDevice("Cloud", "10.0.0.8", 600) > 0);
        std::function<void(bool)> refresh;
        std::unique_ptr<DevicePanel> panel = MakeRebuildPanel<DevicePanel>(refresh);
        panel->InitTree(true, false, false, false);
        // The first build is large and runs in turns, so it has to finish before its lines can
        // serve as the reference.
        QTRY_VERIFY_WITH_TIMEOUT(!panel->IsBuilding(), 30000);
        TreeModel* model = panel->GetModel();
        const QStringList whole = Lines(model);
        QVERIFY(whole.size() > 600);
        // All lines differ from each other, so the reference holds nothing twice, and a device
        // listed double after the rebuild would make the comparison fail.
        QCOMPARE(QSet<QString>(whole.begin(), whole.end()).size(), whole.size());
        TreeItem* cam = Find(model, QStringLiteral("A-Cam 05"));
        QVERIFY(cam);
        const qint64 camId = TreeModel::IdOf(cam->bean.id);
        model->setData(model->IndexOf(cam), Qt::Checked, Qt::CheckStateRole);

        QVERIFY(SimControl::WaitIdle(15000));
        QCoreApplication::processEvents();
        const long long gui = reinterpret_cast<long long>(QThread::currentThreadId());
        SimControl::ClearCallLog();
        refresh(false);
        QTRY_VERIFY_WITH_TIMEOUT(!panel->IsBuilding(), 30000);
        QCOMPARE(Lines(model), whole);
        QList<CHN_ID> ids;
        QVERIFY(panel->GetCheckedChnList(ids, false));
        // The tick was set on an item of the old tree, so its return by id shows that it was
        // carried over to the new one.
        QCOMPARE(ids, QList<CHN_ID>{camId});
        int onGui = 0, aside = 0;
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            if (c.strOp == "OrgGetDevList")
                ++(c.nThread == gui ? onGui : aside);
        QCOMPARE(onGui, 0);
        // Every organisation that lists devices was read exactly once: a smaller number would mean
        // one was left out, a larger one that some were read twice.
        QCOMPARE(aside, DeviceOrganisations());
    }

    void failingOrganisationsGiveOneErrorPerRebuild()
    {
        PhysicalPanel panel;
        panel.InitTree(false, false, false, false);
        const int rows = Lines(panel.GetModel()).size();
        const int before = PopUps();
        // The top organisation reads its devices; its three buildings fail.
        SimControl::FailNext("OrgGetDevList", 0, 1);
        // Queued behind the entry above: code 0 lets one read through, then code 3 fails the next
        // three. The order of the two calls decides which reads fail.
        SimControl::FailNext("OrgGetDevList", 3, 3);
        panel.ReloadTree();
        // Three reads failed, but the rebuild collects them into one message. What remains is
        // root(3/3), from the dome's two channels and the one of the fisheye.
        QCOMPARE(PopUps(), before + 1);
        // The failed organisations and their subtrees are left out; the rest stands.
        QCOMPARE(Lines(panel.GetModel()),
                 (QStringList{"root(3/3)", "  Lobby PTZ Dome(2/2)", "    Lobby PTZ Dome Alarm In 1", "    Lobby PTZ Dome",
                              "  Hall Fisheye"}));
        // The queued faults are used up, so the same call now brings the full tree back, without a
        // message.
        panel.ReloadTree();
        QCOMPARE(Lines(panel.GetModel()).size(), rows);
        QCOMPARE(PopUps(), before + 1);

        // With the list of organisations itself failing there is nothing to keep, so the tree ends
        // up empty. The good reload in between makes this a new failure with its own message.
        SimControl::FailNext("OrgGetOrgList", 2022);
        panel.ReloadTree();
        QCOMPARE(panel.GetModel()->rowCount(), 0);
        QCOMPARE(PopUps(), before + 2);
    }

    void logicalTreeFollowsTheRoots()
    {
        LogicPanel panel;
        QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        panel.InitTree(true, false, false, false);
        QStringList lines = Lines(panel.GetModel());
        QVERIFY(lines.first().startsWith(QStringLiteral("root(")));
        // indexOf with a regular expression matches the entire string, hence the trailing part for
        // the counts. The line has no indent, so the logical groups form a second top node beside
        // "root".
        const int logical = lines.indexOf(QRegularExpression(QStringLiteral("Logical Groups\\(.*")));
        QVERIFY(logical > 0);
        // Channels hang right under their group, several of one device too.
        QCOMPARE(lines.mid(logical + 1, 7),
                 (QStringList{"  Entrances" + GroupCounts("Entrances"), "    Lobby PTZ Dome", "    Reception Face Camera",
                              "    Entrance Counter", "    A-Cam 01", "    A-Cam 02", "    Lobby PTZ Dome Alarm In 1"}));
        // The first group takes the seven lines after the logical root, its own and six channels,
        // so the second group follows on the eighth.
        QCOMPARE(lines.at(logical + 8), "  Perimeter" + GroupCounts("Perimeter"));
        // Without a group name the helper adds up both groups, which is what their common root
        // shows.
        QCOMPARE(lines.at(logical), "Logical Groups" + GroupCounts(nullptr));
        QVERIFY(Find(panel.GetModel(), QStringLiteral("Entrances"))->bean.nodeType == TREE_NODE_GROUP);
        QCOMPARE(Find(panel.GetModel(), QStringLiteral("Entrances"))->icon, StyleSheet::GetInstance()->GetStyle(STYLE_PIC_FOLDER));

        // A logical root that cannot be read is skipped quietly.
        const int before = PopUps();
        SimControl::FailNext("OrgGetLogicOrgBean", 8);
        panel.ReloadTree();
        QCOMPARE(Lines(panel.GetModel()).indexOf(QRegularExpression(QStringLiteral("Logical Groups.*"))), -1);
        QCOMPARE(PopUps(), before);
        // Every channel kind of every group failing still gives one error.
        SimControl::FailNext("OrgGetLogicChnList", 3, 100);
        panel.ReloadTree();
        QCOMPARE(PopUps(), before + 1);
        QCOMPARE(Lines(panel.GetModel()).indexOf(QRegularExpression(QStringLiteral("Logical Groups.*"))), -1);
        // Whatever remains of the 100 queued failures has to go, or it would also fail the reloads
        // below.
        SimControl::ClearFaults();
        // Still unread at the next rebuild: the note says it, no second error.
        SimControl::FailNext("OrgGetRootOrgList", 3);
        panel.ReloadTree();
        QCOMPARE(panel.GetModel()->rowCount(), 0);
        // An empty tree alone could also mean that there are no devices; LoadFailed tells the two
        // apart.
        QVERIFY(panel.LoadFailed());
        // The previous reload failed as well, so no new message comes. A message marks the change
        // from working to failing, and only a good reload in between allows the next one.
        QCOMPARE(PopUps(), before + 1);
        // Read again, then the root list failing: one error, empty tree.
        panel.ReloadTree();
        QVERIFY(!panel.LoadFailed());
        SimControl::FailNext("OrgGetRootOrgList", 3);
        panel.ReloadTree();
        QCOMPARE(panel.GetModel()->rowCount(), 0);
        // The good reload above cleared the failed state, so this failure counts as new and adds
        // the second message.
        QCOMPARE(PopUps(), before + 2);
    }
};

CORVANE_TEST(TestDevicePanel)
#include "tst_devicepanel.moc"
