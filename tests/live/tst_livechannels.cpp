/*
 * Drives the live channel tree and its sibling panels directly, through their slots and signals,
 * and checks what they ask to play, which menus they offer and what the service stores afterwards.
 * No video window is opened: a small recorder listens to the tree's play signals, and a subclass
 * of the tree captures its context menus, so each test calls the menu's slot itself after a right
 * click. Dialogs that block are answered by a timer callback that has to be queued before the call
 * that opens them. Service failures and extra devices come from SimControl, and each case starts
 * with a fresh service and an admin login.
 */
#include "testcodes.h"
#include "livetest.h"
#include "testenv.h"
#include "testmain.h"

#include "shared/groupinfo.h"
#include "shared/alarmoutactionwdt.h"
#include "framework/searchedit.h"
#include "framework/treeviewex.h"
#include "live/history_panel.h"
#include "live/livevideochnpanel.h"
#include "live/playareachnpanel.h"
#include "video/playareas.h"
#include "video/playwindows.h"
#include "widgets/customedit.h"
#include "widgets/custombtn.h"

#include "ChannelRights.h"
#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidgetAction>

#include <climits>

using namespace LiveTest;

namespace {

CServiceManager* chnSvc()
{
    return CServiceManager::GetInstance();
}

// A channel tree that records its context menus instead of running them.
class MenuPanel : public LiveVideoChnPanel
{
public:
    using LiveVideoChnPanel::LiveVideoChnPanel;
    QStringList texts;
    bool openAlarmOut = false;

protected:
    // Returns without triggering an action, so a right click in a test has no effect beyond what
    // the panel remembers about the clicked node. The tests then call the slot, such as OnSub,
    // themselves.
    void ExecMenu(QMenu* pMenu, const QPoint&) override
    {
        // Cleared only when a menu is really shown. A right click that shows none leaves the old
        // texts standing, so a test for "no menu" has to clear them first.
        texts.clear();
        for (QAction* action : pMenu->actions()) {
            texts << action->text();
            if (openAlarmOut && action->menu()) {
                // The rows the sub-menu shows, read while the menu exists.
                emit action->hovered();
                rowCount = action->menu()->actions().size();
            }
        }
    }

public:
    // -1 until a sub-menu has been hovered, which keeps "never read" apart from 0, an empty
    // sub-menu. It is not reset between menus and holds the last count read.
    int rowCount = -1;
};

// What the tree has asked to play. Each group signal replaces the list but adds to the counter, so
// a repeated signal shows only in groupSignals; single cameras are appended with their stream
// number.
struct Played
{
    QList<CHN_ID> group;
    QList<QPair<CHN_ID, int>> streams;
    int groupSignals = 0;
};

// Both lambdas hold a reference to played, so it has to be alive whenever the panel emits. The
// panel is also the context object, which ends the connections together with it.
void Listen(LiveVideoChnPanel& panel, Played& played)
{
    QObject::connect(&panel, &LiveVideoChnPanel::play_group, &panel, [&played](std::list<CHN_ID>& list) {
        ++played.groupSignals;
        played.group = QList<CHN_ID>(list.begin(), list.end());
    });
    QObject::connect(&panel, &LiveVideoChnPanel::play_stream, &panel,
                     [&played](CHN_ID id, int stream, N_BOOL, N_BOOL) { played.streams << qMakePair(id, stream); });
}

QModelIndex IndexOf(LiveVideoChnPanel& panel, TreeItem* item)
{
    return panel.GetModel()->IndexOf(item);
}

// Runs fn on the modal dialog of type T once it is up.
template <class T, class F>
void WhenChannelModal(F fn)
{
    // The zero timer fires once an event loop runs, which here is the loop of the modal dialog
    // opened next. Call this before the blocking slot: called after it, nothing would fill in and
    // close the dialog. The function is copied into the timer, and locals it refers to stay valid
    // because the test is still inside the blocking call.
    QTimer::singleShot(0, [fn] {
        QTRY_VERIFY(qobject_cast<T*>(QApplication::activeModalWidget()));
        fn(qobject_cast<T*>(QApplication::activeModalWidget()));
    });
}

} // namespace

// The live channel tree: what a double click plays, the context menus,
// renaming and the add-device guide.
class TestLiveChannels : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so renamed cameras or a
    // switched user in one case are followed by a new FreshService call and admin login before the
    // next.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void doubleClickByNodeKind_data()
    {
        QTest::addColumn<int>("nodeType");
        // Ids travel as 64-bit values because the channel index sits above bit 31. A nodeId of -1
        // makes FindNode search by the start of the name instead, and a camera of -1 means that no
        // single stream is expected.
        QTest::addColumn<qlonglong>("nodeId");
        QTest::addColumn<QString>("nodeName");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QList<CHN_ID>>("group");
        QTest::addColumn<CHN_ID>("camera");
        QList<CHN_ID> filtered;
        // Seven ids, from (10 << 32) | 1 up to (16 << 32) | 1, in ascending channel order; the
        // comparison of the lists is sensitive to order.
        for (int idx = 10; idx <= 16; ++idx)
            filtered << Chn(kNvrA, idx);
        QTest::newRow("offline camera only logs") << int(TREE_NODE_CHANNEL) << qlonglong(Chn(kOffline)) << QString()
                                                  << QString() << QList<CHN_ID>() << CHN_ID(-1);
        QTest::newRow("camera plays on the adapted stream")
            << int(TREE_NODE_CHANNEL) << qlonglong(Chn(kCounter)) << QString() << QString() << QList<CHN_ID>() << Chn(kCounter);
        QTest::newRow("device plays what the keyword leaves")
            << int(TREE_NODE_DEVICE) << qlonglong(kNvrA) << QString() << QStringLiteral("A-Cam 1") << filtered << CHN_ID(-1);
        // The expected devices run 3, 6, 5, 1, 1, so a result sorted by id would fail here.
        QTest::newRow("group plays its cameras in tree order")
            << int(TREE_NODE_GROUP) << qlonglong(-1) << QStringLiteral("Entrances") << QString()
            << QList<CHN_ID>{Chn(kDome), Chn(6), Chn(kCounter), Chn(kNvrA, 1), Chn(kNvrA, 2)} << CHN_ID(-1);
    }
    void doubleClickByNodeKind()
    {
        QFETCH(int, nodeType);
        QFETCH(qlonglong, nodeId);
        QFETCH(QString, nodeName);
        QFETCH(QString, keyword);
        QFETCH(QList<CHN_ID>, group);
        QFETCH(CHN_ID, camera);
        LiveVideoChnPanel panel;
        // A busy machine builds the tree in turns: it is read once whole.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.IsBuilding(), 30000 * TestEnv::kSlowFactor);
        Played played;
        Listen(panel, played);
        if (!keyword.isEmpty())
            emit panel.GetSearchEdit()->input_changed(keyword); // as typed
        // Looked up after the keyword has been applied, so the node comes from the filtered tree.
        TreeItem* node = FindNode(panel.GetModel()->Root(), nodeType, nodeId, nodeName);
        QVERIFY(node);
        QModelIndex index = IndexOf(panel, node);
        panel.onTreeItemDoubleClicked(index);
        QCOMPARE(played.group, group);
        // The counts make the outcomes exclusive: a group row allows one group signal and no
        // stream, a camera row one stream and no group signal, and the offline camera neither.
        QCOMPARE(played.groupSignals, group.isEmpty() ? 0 : 1);
        QCOMPARE(played.streams.size(), camera == -1 ? 0 : 1);
        // 255 is the stream number a double click passes on, unlike the menu entries, which name a
        // definite stream: OnSub sends 1.
        if (camera != -1)
            QCOMPARE(played.streams.first(), qMakePair(camera, 255));
    }

    // A user may play back a camera he may not watch live: the live tree
    // does not offer it, the cameras he may watch stay.
    void cameraWithoutTheLiveRightIsNotOffered()
    {
        CUserBean user;
        user.strUserName = "archivist";
        user.nUserLevel = 2;
        user.strPassword = CCommonUtil::Encrypt("Archive-1");
        user.listMenuPermission = {1101};
        // The counter camera stands in both resource lists, the dome only in the second. That
        // difference alone is what should keep the dome out of the live tree below.
        user.mapResourcePermission[100].nPermission = 100;
        user.mapResourcePermission[100].listResourceId = {Chn(kCounter)};
        user.mapResourcePermission[201].nPermission = 201;
        user.mapResourcePermission[201].listResourceId = {Chn(kCounter), Chn(kDome)};
        QCOMPARE(chnSvc()->UserAddElement(user), 0);
        // The account is added while admin is still logged in; only then does the session change
        // hands. The panel is made after the new login, so its tree is built for the archivist.
        SVC_VERIFY(chnSvc()->SessionLogout());
        QCOMPARE(chnSvc()->SessionLogin("127.0.0.1", 9000, "archivist", "Archive-1"), 0);
        LiveVideoChnPanel panel;
        QTRY_VERIFY_WITH_TIMEOUT(!panel.IsBuilding(), 30000 * TestEnv::kSlowFactor);
        QVERIFY(FindNode(panel.GetModel()->Root(), TREE_NODE_CHANNEL, Chn(kCounter)));
        QVERIFY(!FindNode(panel.GetModel()->Root(), TREE_NODE_CHANNEL, Chn(kDome)));
        // The service still lists it, for playback.
        std::list<CChannelBean> listed;
        QCOMPARE(chnSvc()->DevGetChannelList(kDome, CHN_TYPE_VIDEO, 0, listed), 0);
        QCOMPARE(int(listed.size()), 1);
        // Masking with both bits ignores any other rights. Equality with the playback bit then
        // shows two things at once: playback is granted and live is not.
        QCOMPARE(listed.front().nRights & (CHN_RIGHT_LIVE | CHN_RIGHT_PLAYBACK), unsigned(CHN_RIGHT_PLAYBACK));
    }

    void cameraMenuOffersStreamsRenameAndAlarmOutputs()
    {
        MenuPanel panel;
        panel.SetAlarmOutMenuEnabled(true);
        panel.openAlarmOut = true;
        // The right click also sets the camera that later slots act on: OnSub below takes no
        // argument, yet has to report the dome.
        panel.onTreeItemRightClicked(QVariant(qlonglong(Chn(kDome))), TREE_NODE_CHANNEL, QPoint());
        QCOMPARE(panel.texts, (QStringList{"Main", "Sub", "Third", "Rename", "Alarm Output Control"}));
        // The dome's device has one output: listed, although its id is not the camera's.
        QCOMPARE(panel.rowCount, 1);

        Played played;
        Listen(panel, played);
        panel.OnSub();
        QCOMPARE(played.streams, (QList<QPair<CHN_ID, int>>{qMakePair(Chn(kDome), 1)}));

        // A camera whose device has no output gets an empty sub-menu.
        panel.onTreeItemRightClicked(QVariant(qlonglong(Chn(kCounter))), TREE_NODE_CHANNEL, QPoint());
        // The value was 1 after the dome's menu, so 0 shows that this sub-menu was really opened
        // and read.
        QCOMPARE(panel.rowCount, 0);

        // Off line cameras get no menu; a group gets its "Rename".
        panel.texts.clear();
        // The texts were emptied just before, so if they are still empty ExecMenu was not reached
        // with any entries.
        panel.onTreeItemRightClicked(QVariant(qlonglong(Chn(kOffline))), TREE_NODE_CHANNEL, QPoint());
        QVERIFY(panel.texts.isEmpty());
        panel.onTreeItemRightClicked(QVariant(qlonglong(1)), TREE_NODE_GROUP, QPoint());
        QCOMPARE(panel.texts, QStringList{"Rename"});
    }

    void cloudPrefix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("prefix cut") << "10.0.0.8_002_Gate"
                                    << "10.0.0.8"
                                    << "#2"
                                    << "Gate";
        // Padding is a minimum width, not a limit: 1234 keeps its four digits. The letters before
        // the # play no part in the match.
        QTest::newRow("three digits at least") << "10.0.0.8_1234_Yard"
                                               << "10.0.0.8"
                                               << "CH#1234"
                                               << "Yard";
        // Address and form fit, but 003 is not 002, so the name is left whole rather than cut in
        // part.
        QTest::newRow("other number") << "10.0.0.8_003_Gate"
                                      << "10.0.0.8"
                                      << "#2"
                                      << "10.0.0.8_003_Gate";
        QTest::newRow("case matters") << "Cam_002_Gate"
                                      << "cam"
                                      << "#2"
                                      << "Cam_002_Gate";
        QTest::newRow("no number") << "10.0.0.8_002_Gate"
                                   << "10.0.0.8"
                                   << ""
                                   << "10.0.0.8_002_Gate";
    }
    void cloudPrefix()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, number);
        QFETCH(QString, shown);
        QCOMPARE(LiveVideoChnPanel::NameWithoutCloudPrefix(name, address, number), shown);
    }

    // Renaming a camera of a cloud device shows it without its prefix; what
    // the user types is what is stored.
    void renameCameraOfCloudDevice()
    {
        const long long cloud = SimControl::AddCloudGroupDevice("Cloud", "10.0.0.8", 12);
        std::list<CDeviceBean> subs;
        QCOMPARE(chnSvc()->GetSubDevList(cloud, subs), 0);
        // The second sub-device, to go with the 002 in the name given next. The list needs at
        // least two entries for this to be valid.
        const CHN_ID camera = Chn(std::next(subs.begin())->lDevId);
        QCOMPARE(chnSvc()->GroupSetCamera(camera, "10.0.0.8_002_Gate"), 0);

        MenuPanel panel;
        panel.onTreeItemRightClicked(QVariant(qlonglong(camera)), TREE_NODE_CHANNEL, QPoint());
        QString shown;
        // Queued before OnModifyCamera, which blocks until the OK click; shown is therefore filled
        // by the time it returns.
        WhenChannelModal<GroupInfo>([&shown](GroupInfo* dlg) {
            shown = dlg->NameEdit()->text();
            dlg->NameEdit()->setText(QStringLiteral("Gate North"));
            dlg->OkButton()->click();
        });
        panel.OnModifyCamera();
        QCOMPARE(shown, QStringLiteral("Gate"));
        CChannelBean chn;
        QCOMPARE(chnSvc()->GetChnInfo(camera, chn), 0);
        // The typed name is stored as it is: the prefix hidden in the dialog is not put back.
        QCOMPARE(chn.strChnName, std::string("Gate North"));
    }

    void renameGroup()
    {
        std::list<CGroupBean> groups;
        QCOMPARE(chnSvc()->GroupQueryElement(groups, 0), 0);
        MenuPanel panel;
        panel.onTreeItemRightClicked(QVariant(qlonglong(groups.front().nGroupId)), TREE_NODE_GROUP, QPoint());
        QString shown;
        WhenChannelModal<GroupInfo>([&shown](GroupInfo* dlg) {
            shown = dlg->NameEdit()->text();
            dlg->NameEdit()->setText(QStringLiteral("Doors"));
            dlg->OkButton()->click();
        });
        panel.OnModifyGroup();
        // The list was read before the renaming and still holds the old name, which is what the
        // dialog should have offered.
        QCOMPARE(shown, QString::fromStdString(groups.front().strName));
        CGroupBean back;
        QCOMPARE(chnSvc()->GroupGetElement(groups.front().nGroupId, back), 0);
        QCOMPARE(back.strName, std::string("Doors"));
    }

    // The guide asks to play a cloud group device: its first nine
    // sub-devices play.
    void guidePlaysNineSubDevices()
    {
        const long long cloud = SimControl::AddCloudGroupDevice("Cloud", "10.0.0.9", 12);
        LiveVideoChnPanel panel;
        Played played;
        Listen(panel, played);
        panel.slotGuidePlayLive(cloud);
        // Nothing is emitted during the slot call itself; the group arrives later, from the event
        // loop, so the next check has to wait for it.
        QCOMPARE(played.groupSignals, 0);
        QTRY_COMPARE_WITH_TIMEOUT(played.groupSignals, 1, 5000);
        std::list<CDeviceBean> subs;
        SVC_VERIFY(chnSvc()->GetSubDevList(cloud, subs));
        QList<CHN_ID> first9;
        // Follows the order in which the service lists the sub-devices and takes channel 1 of
        // each, the default index of Chn.
        for (const CDeviceBean& sub : subs)
            if (first9.size() < 9)
                first9 << Chn(sub.lDevId);
        QCOMPARE(played.group, first9);
        // Other devices play nothing.
        panel.slotGuidePlayLive(kNvrA);
        panel.slotGuideStartFlow();
        QCOMPARE(played.groupSignals, 1);
    }

    // A channel the service no longer knows leaves the history at the next
    // rebuild; one it could not read stays.
    void historyDropsChannelsTheServiceNoLongerKnows_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kept");
        // kept counts the ids left in the stored history, not the rows of the tree: the row whose
        // lookup failed is missing from the tree in both cases.
        QTest::newRow("unknown channel") << int(SVC_ERR_CAMERA_NOT_FOUND) << 1;
        QTest::newRow("read failed") << int(SVC_ERR_DB_OPERATION_FAILED) << 2;
    }
    void historyDropsChannelsTheServiceNoLongerKnows()
    {
        QFETCH(int, code);
        QFETCH(int, kept);
        HistoryPanel panel;
        std::list<CHN_ID> played{Chn(kCounter), Chn(kDome)};
        panel.AddHistoryItems(played);
        std::list<CHN_ID> history;
        QCOMPARE(panel.GetHistoryList(history), 0);
        QCOMPARE(history, played);
        QCOMPARE(panel.GetModel()->Root()->children.first()->ChildCount(), 2);
        // The history is rebuilt when shown; the first lookup answers the code.
        SimControl::FailNext("GetChnInfo", code);
        // Showing the panel rebuilds the tree, and the armed failure hits one of its two lookups.
        // One child remains for either code; only the history list read next tells a dropped
        // channel (1 left) from an unreadable one (2 left).
        panel.show();
        QCOMPARE(panel.GetModel()->Root()->children.first()->ChildCount(), 1);
        QCOMPARE(panel.GetHistoryList(history), 0);
        QCOMPARE(int(history.size()), kept);

        panel.DelAllRecords();
        // Deleting the records empties the top node but keeps the node itself.
        QCOMPARE(panel.GetModel()->Root()->ChildCount(), 1);
        QCOMPARE(panel.GetModel()->Root()->children.first()->ChildCount(), 0);
    }

    // Ids keep all 64 bits: the site's channels sit above 2^31.
    void historyPlaysTheWholeChannelId()
    {
        // (7 << 32) | 1 is 30064771073, well above INT_MAX. Cut to 32 bits it would become 1, so a
        // narrowing anywhere on the way shows up in the final comparison.
        const CHN_ID id = Chn(kNvrA, 7);
        QVERIFY(id > CHN_ID(INT_MAX));
        HistoryPanel panel;
        std::list<CHN_ID> played{id};
        panel.AddHistoryItems(played);
        CHN_ID asked = -1;
        connect(&panel, &HistoryPanel::play_live, this, [&asked](CHN_ID chn) { asked = chn; });
        QModelIndex index = panel.GetModel()->IndexOf(panel.GetModel()->Root()->children.first()->children.first());
        panel.OnTreeItemDoubleClicked(index);
        QCOMPARE(asked, id);
    }

    // The tabs with a play area of their own each refresh their own tree: a
    // window of one area refreshes only that area's tree, and a tree that
    // goes away withdraws itself only.
    void eachPlayAreaRefreshesItsOwnTree()
    {
        PlayAreaChnPanel face(PLAY_AREA_FACE_LIVE, nullptr);
        // On the heap, unlike the other tree, because it is deleted halfway through the test.
        auto* vehicle = new PlayAreaChnPanel(PLAY_AREA_VEHICLE_LIVE, nullptr);
        PlayAreaChnPanel::SetRefreshTarget(PLAY_AREA_FACE_LIVE, &face);
        PlayAreaChnPanel::SetRefreshTarget(PLAY_AREA_VEHICLE_LIVE, vehicle);
        // Refreshes left over from the setup have to run out first; otherwise the pending checks
        // below could not tell which area's window caused them.
        QTRY_VERIFY_WITH_TIMEOUT(!face.IsRefreshPending() && !vehicle->IsRefreshPending(), 15000);
        // Made-up handle values, different from each other so that each removal names its own
        // window.
        const auto first = reinterpret_cast<N_HWND>(quintptr(0x9001));
        const auto second = reinterpret_cast<N_HWND>(quintptr(0x9002));

        PlayWindows::Add(PLAY_AREA_VEHICLE_LIVE, 77, first);
        QVERIFY(vehicle->IsRefreshPending());
        QVERIFY(!face.IsRefreshPending());
        QVERIFY(PlayAreaChnPanel::IsChnPlaying(PLAY_AREA_VEHICLE_LIVE, 77));
        QVERIFY(!PlayAreaChnPanel::IsChnPlaying(PLAY_AREA_FACE_LIVE, 77));

        delete vehicle;
        // The deleted tree has cleared its own entry, while the other area still points to its
        // living tree.
        QCOMPARE(PlayAreaChnPanel::RefreshTarget(PLAY_AREA_VEHICLE_LIVE), static_cast<PlayAreaChnPanel*>(nullptr));
        QCOMPARE(PlayAreaChnPanel::RefreshTarget(PLAY_AREA_FACE_LIVE), &face);
        PlayWindows::Remove(PLAY_AREA_VEHICLE_LIVE, first); // reaches no deleted tree
        PlayWindows::Add(PLAY_AREA_FACE_LIVE, 78, second);
        QVERIFY(face.IsRefreshPending());
        // The window register is reached through static calls and does not belong to either tree,
        // so the last entry is taken out by hand.
        PlayWindows::Remove(PLAY_AREA_FACE_LIVE, second);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
CORVANE_TEST(TestLiveChannels)
#include "tst_livechannels.moc"
