// The wall bar (entries, overflow menu) and the wall page's one canvas per
// wall chosen from it.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "framework/mymessagbox.h"
#include "framework/unreadnote.h"
#include "wall/canvas/wall_scene.h"
#include "wall/operate/wallarea.h"
#include "wall/operate/wallcustommenu.h"
#include "wall/plans/sceneplanpanel.h"
#include "wall/operate/wall_operateform.h"
#include "wall/plans/wallscenepanel.h"
#include "wall/operate/wallvideowall.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wallchnpanel.h"
#include "wall/operate/walllocalchn.h"
#include "framework/sidebar.h"
#include "shared/collect_panel.h"
#include "shared/patrol_panel.h"
#include "widgets/custombtn.h"
#include "widgets/custommenu.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>

namespace WallBarTests {

// Drives the wall bar first alone and then inside the wall page, against a simulated service. The
// bar tests build entries from hand-made wall records and check which ones fit, which move to the
// overflow menu and which wall a removal switches to. The page tests start from a fresh service
// and a login, let InitPage read the walls, and then follow one choice through bar, canvas, scene
// panel and side bar. Faults and permissions are set before InitPage, because the page is judged
// by what that call made of them.
CVideoWallInfo BarWall(WALL_ID id, const char* name, int number = 0)
{
    CVideoWallInfo wall;
    wall.lWallId = id;
    wall.strName = name;
    wall.nWallNo = number;
    return wall;
}

// Keeps the order of the entries, so a comparison with an expected list checks the position as
// well as the membership.
QList<WALL_ID> Ids(const QList<WallAddWallBtn*>& entries)
{
    QList<WALL_ID> ids;
    for (const WallAddWallBtn* e : entries)
        ids << e->Wall().lWallId;
    return ids;
}

// The bar tests need no service, while the page tests each begin with FreshService and Login, so
// that scenes enabled or faults set by one do not show in the next.
class TestWallBar : public QObject
{
    Q_OBJECT
private slots:
    // The responder is set through a static call and so outlives the test that installed it.
    // Without this reset a later test's message box would be answered by a leftover lambda.
    void cleanup() { MyMessagBox::SetTestResponder(nullptr); }

    void anEntryShowsItsWall_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::newRow("unnumbered") << 0 << QStringLiteral("Lobby");
        QTest::newRow("numbered") << 12 << QStringLiteral("NO.12 Lobby");
    }
    void anEntryShowsItsWall()
    {
        QFETCH(int, number);
        QFETCH(QString, label);
        // Number 0 gives the bare name, any prefix left out; number 12 gives "NO.12 Lobby". The
        // second argument makes the entry read-only, so it has neither a menu button in view nor
        // an edit action.
        WallAddWallBtn entry(BarWall(1, "Lobby", number), false);
        QCOMPARE(entry.TextButton()->toolTip(), label);
        QCOMPARE(entry.TextButton()->text(), label);
        // The entry itself is never shown, so isVisible() would be false for any button in it.
        // isHidden() tells a button that was hidden from one whose parent is merely not on screen.
        QVERIFY(entry.MenuButton()->isHidden());
        QVERIFY(!entry.EditAction());
    }

    void anEditableEntryAsksBeforeDeleting()
    {
        WallAddWallBtn entry(BarWall(7, "Lobby"), true);
        QVERIFY(!entry.MenuButton()->isHidden());
        QList<WALL_ID> deleted;
        connect(&entry, &WallAddWallBtn::sig_DelWall, this, [&deleted](WALL_ID id) { deleted << id; });
        // The answer 0 declines and 1 agrees. The declined round comes first, so the final list of
        // exactly one id shows that only the second trigger emitted the signal.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        entry.DeleteAction()->trigger();
        QVERIFY(deleted.isEmpty());
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        entry.DeleteAction()->trigger();
        QCOMPARE(deleted, QList<WALL_ID>{7});
    }

    // Entries that do not fit go, oldest first but never the current wall's;
    // room brings them back most recently hidden first; the overflow menu
    // swaps a wall into view and switches to it.
    void entriesThatDoNotFitOverflow()
    {
        WallCustomMenu bar;
        QList<WallAddWallBtn*> entries;
        // The bar is the parent of the entries, including those not yet added, so it deletes what
        // is left of them. Padding the numbers to two digits keeps the labels equally long.
        for (int i = 1; i <= 25; ++i)
            entries << new WallAddWallBtn(BarWall(i, qPrintable(QStringLiteral("Wall %1").arg(i, 2, 10, QLatin1Char('0')))), false, &bar);
        // The labels have the same length, so the width hint of one entry serves as the unit for
        // the bar widths below.
        const int entryWidth = entries.first()->sizeHint().width();
        // Three entries fit at this width. The extra half entry keeps the bar clear of the point
        // where a fourth would just fit or a third just fail to.
        bar.resize(100 + entryWidth * 3 + entryWidth / 2, 40);
        bar.show();
        // The current wall is named before its entry exists, so that the entry is already
        // protected when the first overflow happens.
        bar.SetCurWall(1);
        for (int i = 0; i < 5; ++i)
            bar.AddWallBtn(entries.at(i));
        // Shown: most recently placed first. The oldest, wall 1, is current.
        QCOMPARE(Ids(bar.Shown()), (QList<WALL_ID>{5, 4, 1}));
        // Adding wall 4 pushes out 2, as 1 is current, and adding 5 pushes out 3. The hidden list
        // has the latest first, hence 3 before 2.
        QCOMPARE(Ids(bar.Hidden()), (QList<WALL_ID>{3, 2}));
        QVERIFY(bar.OverflowButton()->isVisible());

        // Room for one more entry brings back wall 3, the last one hidden, and puts it at the
        // front instead of at its former place.
        bar.resize(100 + entryWidth * 4 + entryWidth / 2, 40);
        QCOMPARE(Ids(bar.Shown()), (QList<WALL_ID>{3, 5, 4, 1}));
        bar.resize(2000 + entryWidth * 5, 40);
        QCOMPARE(bar.Hidden().size(), 0);
        QVERIFY(!bar.OverflowButton()->isVisible());

        bar.resize(100 + entryWidth * 3 + entryWidth / 2, 40);
        for (int i = 5; i < 25; ++i)
            bar.AddWallBtn(entries.at(i));
        // Of 25 entries three are in view, which leaves 22. The menu stops at its limit, so the
        // hidden list can be longer than the menu.
        QCOMPARE(bar.Hidden().size(), 22);
        QCOMPARE(bar.OverflowMenu()->actions().size(), WallCustomMenu::kOverflowLimit);

        QList<WALL_ID> switched;
        connect(&bar, &WallCustomMenu::sig_swichwall, this, [&switched](CVideoWallInfo w) { switched << w.lWallId; });
        // Both ids are read before the trigger, since the swap reorders the shown and hidden
        // lists. Menu row 2 stands for hidden entry 2: the menu follows the order of the hidden
        // list.
        const WALL_ID firstShown = bar.Shown().first()->Wall().lWallId;
        const WALL_ID chosen = bar.Hidden().at(2)->Wall().lWallId;
        bar.OnTriggeredAction(bar.OverflowMenu()->actions().at(2));
        QCOMPARE(switched, QList<WALL_ID>{chosen});
        QCOMPARE(bar.Shown().first()->Wall().lWallId, chosen);
        // The chosen wall takes the place of the first entry in view, whereas an ordinary overflow
        // pushes out the oldest.
        QVERIFY(Ids(bar.Hidden()).contains(firstShown));

        // Removing the current wall's entry switches to the first in view;
        // removing another switches nothing.
        switched.clear();
        WallAddWallBtn* other = bar.Shown().at(1);
        bar.RemoveWallBtn(other);
        QVERIFY(switched.isEmpty());
        // Makes the first entry current, so that its removal has to pick a successor.
        bar.SetCurWall(bar.Shown().first()->Wall().lWallId);
        WallAddWallBtn* current = bar.Shown().first();
        bar.RemoveWallBtn(current);
        QCOMPARE(switched.size(), 1);
        // The list is read again after the removal, when the next entry has moved to the front;
        // that is the wall the signal must carry.
        QCOMPARE(switched.first(), bar.Shown().first()->Wall().lWallId);
    }

    void thePageShowsOneCanvasPerWall()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        WallOperateForm page;
        page.resize(1200, 720);
        page.show();
        page.InitPage();
        WallArea* area = page.GetWallArea();
        QCOMPARE(area->GetWallCount(), 3);
        QCOMPARE(page.GetCanvas()->GetWallInfo().lWallId, WallTest::kLobbyWall);
        QCOMPARE(page.GetScenePanel()->WallId(), WallTest::kLobbyWall);
        // In the bar in the walls' order; the shown list has the latest first.
        QCOMPARE(Ids(page.GetWallBar()->Shown()), (QList<WALL_ID>{WallSite::kCardWall, WallTest::kControlRoom, WallTest::kLobbyWall}));

        WallAddWallBtn* control = nullptr;
        // Both lists are searched, so finding the entry does not depend on how many fit into the
        // bar.
        for (WallAddWallBtn* e : page.GetWallBar()->Shown() + page.GetWallBar()->Hidden())
            if (e->Wall().lWallId == WallTest::kControlRoom)
                control = e;
        QVERIFY(control);
        QCOMPARE(control->TextButton()->toolTip(), QStringLiteral("NO.2 Control Room"));
        // One click has to reach the canvas, the scene panel, the entry's selection and the wall
        // area; the checks below take them one by one.
        control->on_btnText_clicked();
        QCOMPARE(page.GetCanvas()->GetWallInfo().lWallId, WallTest::kControlRoom);
        QCOMPARE(page.GetScenePanel()->WallId(), WallTest::kControlRoom);
        QVERIFY(control->IsSelected());
        QCOMPARE(area->GetCurWall(), area->FindWall(WallTest::kControlRoom));
        // The canvas of the wall left behind is hidden but still exists, which the scene change
        // below relies on.
        QVERIFY(!area->FindWall(WallTest::kLobbyWall)->Canvas()->isVisible());

        // Starting a scene shows it on that wall's canvas.
        std::list<CVideoWallSceneInfo> scenes;
        QCOMPARE(CServiceManager::GetInstance()->VideoWallGetSceneList(WallTest::kLobbyWall, scenes), 0);
        const long long night = scenes.back().lId;
        // The scene is started on the lobby wall while the control room is in view, so a hidden
        // canvas must follow its wall too.
        SVC_VERIFY(CServiceManager::GetInstance()->VideoWallEnableScene(WallTest::kLobbyWall, night));
        CVideoWallScene shown;
        SVC_VERIFY(CServiceManager::GetInstance()->VideoWallGetCurScene(WallTest::kLobbyWall, 0, shown));
        // The expected number comes from the service, and the check is repeated for a while
        // because the canvas learns of the new scene through an event.
        QTRY_COMPARE(area->FindWall(WallTest::kLobbyWall)->Canvas()->GetScreens().size(), int(shown.listWnd.size()));
        // The wall shown stays shown when the walls are read again.
        SVC_VERIFY(CServiceManager::GetInstance()->VideoWallEnableScene(WallTest::kLobbyWall, scenes.front().lId));
        page.InitPage();
        QCOMPARE(page.GetCanvas()->GetWallInfo().lWallId, WallTest::kControlRoom);
    }

    // Who sees what of the page: the resource column only for operators;
    // walls that could not be read offer no first wall to anyone.
    void thePageFollowsTheUsersRights_data()
    {
        QTest::addColumn<bool>("bConfigure");
        QTest::addColumn<bool>("bOperate");
        QTest::addColumn<bool>("bWallsRead");
        QTest::newRow("operator and configurator") << true << true << true;
        QTest::newRow("configurator only") << true << false << true;
        QTest::newRow("operator only") << false << true << true;
        QTest::newRow("walls not read, configurator") << true << true << false;
        QTest::newRow("walls not read, operator only") << false << true << false;
    }
    void thePageFollowsTheUsersRights()
    {
        QFETCH(bool, bConfigure);
        QFETCH(bool, bOperate);
        QFETCH(bool, bWallsRead);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetPermissionOverride(USER_PERM_CONFIG_WALL, bConfigure);
        SimControl::SetPermissionOverride(USER_PERM_OPERATE_WALL, bOperate);
        WallOperateForm page;
        page.resize(1200, 720);
        page.show();
        // Set right before InitPage, so that the page's own reading of the walls is the call that
        // fails.
        if (!bWallsRead)
            SimControl::FailNext("VideoWallGetList", 1001);
        QStringList shown;
        QObject receiver;
        // The list is declared before the receiver and the host and is therefore destroyed after
        // both, so nothing tied to them can write to a dead list.
        QScopedPointer<QWidget> host(WallTest::CatchPops(&receiver, shown));
        page.InitPage();
        // Cleared before the first check, because a failing check returns from the function and
        // would leave the overrides in force for the next row.
        SimControl::ClearPermissionOverrides();

        // Walls not read are not a site without walls: the page says so and
        // offers no first wall.
        QVERIFY(!page.GetAddWallPanel()->isVisible());
        QCOMPARE(page.Unread()->isVisible(), !bWallsRead);
        QCOMPARE(page.GetWallArea()->isVisible(), bWallsRead);
        QCOMPARE(page.GetWallBar()->isVisible(), bWallsRead);
        // Needs both conditions: a configurator without the operating right sees the wall but no
        // column, and an operator sees no column while the walls are unread. Rows that differ only
        // in bConfigure expect the same.
        QCOMPARE(page.GetResourceColumn()->isVisible(), bWallsRead && bOperate);
        QCOMPARE(page.GetCtrlPanel()->isVisible(), bWallsRead && bOperate);
        if (!bWallsRead) {
            // The refused read is reported, not shown as a site without walls.
            QTRY_VERIFY(!shown.isEmpty());
            QCOMPARE(page.GetAddWallButton()->text(), QStringLiteral(" Video Wall"));
            const QList<QAction*> kinds = page.GetAddWallButton()->menu()->actions();
            QCOMPARE(kinds.size(), 2);
            QCOMPARE(kinds.at(0)->text(), QStringLiteral("Add JN Video Wall"));
            QCOMPARE(kinds.at(1)->text(), QStringLiteral("Add Decoding Card Video Wall"));
        } else {
            QCOMPARE(page.GetWallArea()->GetWallCount(), 3);
        }
    }

    // The side bar chooses the stacked resource page; walls that do not
    // decode offer only their signal sources.
    void theSideBarChoosesTheResourcePage()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        WallOperateForm page;
        page.resize(1200, 720);
        page.show();
        page.InitPage();
        Sidebar* bar = page.GetSidebar();
        QStackedWidget* stack = page.GetResourceStack();
        QCOMPARE(bar->GetCurItem(), SIDEBAR_BTN_VIDEO_CHANNEL);
        // The cast gives both sides of QCOMPARE one type.
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(page.GetChannelPage()));

        // The channel page stands last although it is the start page: placed first, its row would
        // pass without any switch. It also leaves a known page for the item without one.
        const struct
        {
            SIDEBAR_BTN_E eItem;
            QWidget* pPage;
        } pages[] = {{SIDEBAR_BTN_FAVORITES, page.GetFavourites()},
                     {SIDEBAR_BTN_SEQUENCE_RESOURCE, page.GetSequences()},
                     {SIDEBAR_BTN_SIGNAL_SOURCE, static_cast<QWidget*>(page.GetLocalInputs())},
                     {SIDEBAR_BTN_SCENE, static_cast<QWidget*>(page.GetScenePanel())},
                     {SIDEBAR_BTN_SCENE_SEQUENCE, static_cast<QWidget*>(page.GetScenePlans())},
                     {SIDEBAR_BTN_VIDEO_CHANNEL, static_cast<QWidget*>(page.GetChannelPage())}};
        for (const auto& row : pages) {
            page.slotSidebarClick(row.eItem);
            QCOMPARE(stack->currentWidget(), row.pPage);
        }
        // Items without a page leave the page shown.
        page.slotSidebarClick(SIDEBAR_BTN_HISTORY);
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(page.GetChannelPage()));
        // An operator sends sequences to chosen windows too.
        QVERIFY(page.GetSequences()->findChild<QWidget*>(QStringLiteral("btnPatrolToSel"))->isVisibleTo(page.GetSequences()));

        page.RefreshTvwallModel(false);
        // The channel item was the current one, so hiding it forces the side bar to move on, here
        // to the signal sources, and the stack must go with it.
        QVERIFY(!bar->Entries().value(SIDEBAR_BTN_VIDEO_CHANNEL).visible);
        QVERIFY(!bar->Entries().value(SIDEBAR_BTN_SEQUENCE_RESOURCE).visible);
        QCOMPARE(bar->GetCurItem(), SIDEBAR_BTN_SIGNAL_SOURCE);
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(page.GetLocalInputs()));
        // Switching to a wall that decodes brings the channels back.
        page.SwitchWall(page.GetWall()->Wall());
        // SwitchWall was given the wall that was already current, so it must apply the wall's
        // model again even when the wall is the same.
        QVERIFY(bar->Entries().value(SIDEBAR_BTN_VIDEO_CHANNEL).visible);
        QVERIFY(bar->Entries().value(SIDEBAR_BTN_SEQUENCE_RESOURCE).visible);
        QCOMPARE(stack->currentWidget(), static_cast<QWidget*>(page.GetChannelPage()));

        page.OnHideShowCollectPanel(false);
        QVERIFY(!bar->Entries().value(SIDEBAR_BTN_FAVORITES).visible);
        page.OnHideShowCollectPanel(true);
        QVERIFY(bar->Entries().value(SIDEBAR_BTN_FAVORITES).visible);
    }
};

} // namespace WallBarTests

using WallBarTests::TestWallBar;
// The macro takes the bare class name, hence the using declaration. The .moc include has to follow
// because the Q_OBJECT class is defined in this .cpp.
CORVANE_TEST(TestWallBar)
#include "tst_wallbar.moc"
