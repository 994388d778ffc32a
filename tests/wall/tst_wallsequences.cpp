// Window sequences on the wall canvas and page: a sequence started in a
// window (the window bar turns to its sequence state, pauses, steps and
// stops it), controls for a window without a binding that send nothing,
// the whole wall's sequence under the sequence bar, whose refused start
// leaves the page as it was and whose stop covers the window a while,
// scene plans of the page's scene sequence panel under their own bar, and
// bindings following their sequence resource when it changes or goes, and
// windows chosen by check boxes running one sequence together.
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "core/txterrcode.h"
#include "framework/sidebar.h"
#include "framework/waitingdlg.h"
#include "shared/patrol_panel.h"
#include "wall/plans/sceneplanpanel.h"
#include "wall/operate/wallcustommenu.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wallctrlwindow.h"
#include "wall/operate/wall_operateform.h"
#include "wall/canvas/wallpatrolprogress.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStackedWidget>

using namespace WallTest;

namespace WallSequenceTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

COMMON_ID AddSequence(const char* szName)
{
    CPatrolBean seq;
    seq.strName = szName;
    seq.nInterval = 10;
    for (CHN_ID chn : {Camera(kCounterCam), Camera(kNvrA)}) {
        CPatrolRes res;
        res.lChnId = chn;
        seq.vecPatrolRes.push_back(res);
    }
    return svc()->PatrolAddElement(seq) == 0 ? seq.lId : -1;
}

const WALL_ID kCardWall = TestEnv::SiteWall(3);

CVideoWallInfo SiteWall(WALL_ID lWallId)
{
    CVideoWallInfo wall;
    if (const int rc = svc()->VideoWallGetWall(lWallId, wall); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetWall answered %1").arg(rc)), __FILE__, __LINE__);
    return wall;
}

// A plan of the control room running its first scene every minute.
long long AddControlRoomPlan(const char* szName)
{
    std::list<CVideoWallSceneInfo> scenes;
    if (const int rc = svc()->VideoWallGetSceneList(kControlRoom, scenes); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetSceneList answered %1").arg(rc)), __FILE__, __LINE__);
    if (scenes.empty())
        return -1;
    CPatrolPlanInfo plan;
    plan.strName = szName;
    plan.oTimerInfo.nInterval = 60;
    plan.oTimerInfo.listResId.push_back(scenes.front().lId);
    return svc()->ScenePlanAddElement(kControlRoom, plan) == 0 ? plan.lPlanId : -1;
}

int ControlPlan(long long lPlanId, int nCmd)
{
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = lPlanId;
    ctrl.nCmd = nCmd;
    return svc()->ScenePlanCtrled(kControlRoom, ctrl);
}

// Whether a wall's entry offers Edit in its menu now.
bool MenuOffersEdit(WallAddWallBtn* pEntry)
{
    const QMenu* menu = pEntry ? pEntry->findChild<QMenu*>() : nullptr;
    if (!menu)
        return false;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Edit"))
            return action->isVisible();
    return false;
}

WallAddWallBtn* Entry(WallOperateForm& page, WALL_ID lWallId)
{
    for (WallAddWallBtn* entry : page.findChildren<WallAddWallBtn*>())
        if (entry->Wall().lWallId == lWallId)
            return entry;
    return nullptr;
}

// The service calls made of one operation since the log was cleared.
int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        n += call.strOp == szOp ? 1 : 0;
    return n;
}

class TestWallSequences : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::ClearFaults(); }

    void windowSequenceFromTheBar()
    {
        PopCapture pops;
        QScopedPointer<WallScene> holder;
        WallScene* canvas = LoadCanvas(holder, kControlRoom);
        canvas->show();
        WallCtrlPanel bar;
        bar.SetCurScene(canvas);
        bar.show();
        const COMMON_ID seq = AddSequence("Doors");
        QVERIFY(seq > 0);
        WallScreen* window = canvas->GetScreens().first();
        const int wnd = window->GetWndRecord().nWndId;

        window->StartPatrol(seq);
        QVERIFY(window->RunsPatrol());
        const COMMON_ID bind = canvas->FindPatrolBindByWnd(wnd);
        QVERIFY(bind > 0);
        CVideoWallSceneWndBean stored;
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, wnd, stored), 0);
        QCOMPARE(stored.lPatrolBindId, bind);
        QCOMPARE(window->GetPatrolName(), QStringLiteral("Doors"));

        bar.SetCurPane(window->GetPanes().first());
        WallCtrlWindow* win = bar.WindowBar();
        QCOMPARE(win->ShownPlayType(), 6);
        QVERIFY(!win->Button("BtnWallPause")->isHidden());
        QVERIFY(win->Button("BtnWallPause")->isChecked()); // running
        QVERIFY(!win->TextButton("btnPlayback")->isEnabled());

        // Paused from the bar: the service holds it paused, the bar says so.
        QTest::mouseClick(win->Button("BtnWallPause"), Qt::LeftButton);
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(scene.listPatrolBind.front().nState, 2);
        QVERIFY(window->IsPatrolPaused());
        QVERIFY(!win->Button("BtnWallPause")->isChecked());
        QCOMPARE(win->Button("BtnWallPause")->toolTip(), QStringLiteral("Resume"));
        QTest::mouseClick(win->Button("BtnWallPause"), Qt::LeftButton);
        QVERIFY(!window->IsPatrolPaused());
        SimControl::ClearCallLog();
        QTest::mouseClick(win->Button("liveBtnNext"), Qt::LeftButton);
        QCOMPARE(Calls("VideoWallPatrolPlayControl"), 1);

        // Stop: the binding is gone from the canvas and the service.
        QTest::mouseClick(win->Button("btnStopPanel"), Qt::LeftButton);
        QVERIFY(!window->RunsPatrol());
        QCOMPARE(canvas->FindPatrolBindByWnd(wnd), COMMON_ID(-1));
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(scene.nBindCount, 0);
        QVERIFY(win->ShownPlayType() != 6);
    }

    // A window in no binding: previous, next, pause and resume send nothing
    // (no binding -1) and leave the canvas's list empty.
    void controlsWithoutBindingSendNothing()
    {
        QScopedPointer<WallScene> holder;
        WallScene* canvas = LoadCanvas(holder, kControlRoom);
        WallScreen* window = canvas->GetScreens().first();
        QVERIFY(canvas->GetSceneRecord().listPatrolBind.empty());
        SimControl::ClearCallLog();
        QVERIFY(canvas->PatrolPrevious(window) != 0);
        QVERIFY(canvas->PatrolNext(window) != 0);
        QVERIFY(canvas->PatrolPause(window, true) != 0);
        QVERIFY(canvas->PatrolPause(window, false) != 0);
        QCOMPARE(Calls("VideoWallPatrolPlayControl"), 0);
        QVERIFY(canvas->GetSceneRecord().listPatrolBind.empty());
    }

    // The whole wall's sequence: a refused group switch or start shows the
    // error and leaves the bar hidden (the group switched back off); an
    // accepted start shows the bar, which pauses and stops it.
    void wholeWallSequenceOnThePage()
    {
        PopCapture pops;
        WallOperateForm page;
        page.resize(1200, 700);
        page.InitPage();
        CVideoWallInfo wall;
        QCOMPARE(svc()->VideoWallGetWall(kControlRoom, wall), 0);
        page.SwitchWall(wall);
        page.show();
        const COMMON_ID seq = AddSequence("Round");
        page.GetSequences()->ResetModel();
        page.GetSequences()->OnSetSelectPatrol(int(seq));
        WallPatrolProgress* progress = page.GetPatrolBar();
        QVERIFY(progress->isHidden());

        SimControl::FailNext("VideoWallSetGroupPatrolStatus", SVC_ERR_FAILED);
        page.OnPatrolToWall();
        QVERIFY(progress->isHidden());
        QVERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED)));

        pops.Clear();
        SimControl::FailNext("VideoWallStartSeqDisplay", SVC_ERR_DECODING_DEVICE_OFFLINE);
        page.OnPatrolToWall();
        QVERIFY(progress->isHidden());
        QVERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DECODING_DEVICE_OFFLINE)));
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(scene.oGroupWnd.nGroupPatrol, 0);

        page.OnPatrolToWall();
        QVERIFY(!progress->isHidden());
        QVERIFY(!progress->PauseButton()->isChecked());
        int running = 0;
        tagPatrolStatus status = PATROL_STATUS_UNKNOWN;
        QCOMPARE(svc()->GetPatrolStatus(kControlRoom, running, status), 0);
        QCOMPARE(running, 1);
        page.OnPausePatrol(true);
        QVERIFY(progress->PauseButton()->isChecked());
        QCOMPARE(svc()->GetPatrolStatus(kControlRoom, running, status), 0);
        QCOMPARE(status, PATROL_STATUS_PAUSED);
        page.OnStopPatrol();
        QVERIFY(progress->isHidden());
        QCOMPARE(svc()->GetPatrolStatus(kControlRoom, running, status), 0);
        QCOMPARE(running, 0);
    }

    // Stopping the whole wall's sequence covers the window until the scene
    // is read again; a refused stop changes nothing; a wall switch in those
    // seconds uncovers it at once and the late refresh reads nothing.
    void stopCoversTheWindowUntilTheSceneIsRead()
    {
        PopCapture pops;
        WallOperateForm page;
        page.resize(1200, 700);
        page.InitPage();
        page.SwitchWall(SiteWall(kControlRoom));
        page.show();
        const COMMON_ID seq = AddSequence("Round");
        page.GetSequences()->ResetModel();
        page.GetSequences()->OnSetSelectPatrol(int(seq));
        page.OnPatrolToWall();
        WallPatrolProgress* progress = page.GetPatrolBar();
        QVERIFY(!progress->isHidden());
        QVERIFY(!MenuOffersEdit(Entry(page, kControlRoom)));

        SimControl::FailNext("VideoWallStopSeqDisplay", SVC_ERR_FAILED);
        page.OnStopPatrol();
        QVERIFY(!progress->isHidden());
        QVERIFY(!page.IsOverlayShown());
        QVERIFY(!page.GetRefreshTimer()->isActive());

        page.OnStopPatrol();
        QVERIFY(progress->isHidden());
        QVERIFY(MenuOffersEdit(Entry(page, kControlRoom)));
        QVERIFY(page.IsOverlayShown());
        WaitWidget* overlay = page.GetOverlay();
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), QRect(0, 0, page.window()->width(), page.window()->height()));
        QVERIFY(page.GetRefreshTimer()->isActive());
        QCOMPARE(page.GetRefreshTimer()->interval(), 5000);
        page.GetRefreshTimer()->stop();
        SimControl::ClearCallLog();
        page.OnRefreshScreen();
        QVERIFY(!overlay->isVisible());
        QVERIFY(!page.IsOverlayShown());
        QCOMPARE(Calls("VideoWallGetCurScene"), 1);

        page.OnPatrolToWall();
        page.OnStopPatrol();
        QVERIFY(overlay->isVisible());
        page.SwitchWall(SiteWall(kLobbyWall));
        QVERIFY(!overlay->isVisible());
        QVERIFY(!page.IsOverlayShown());
        SimControl::ClearCallLog();
        page.OnRefreshScreen();
        QCOMPARE(Calls("VideoWallGetCurScene"), 0);
    }

    // The scene sequence panel is offered with permission 12 on walls with
    // scenes of their own, never on a decoding-card wall.
    void scenePlanPanelFollowsRightAndWall()
    {
        struct Case
        {
            bool bRight;
            WALL_ID lWallId;
            bool bOffered;
        };
        const Case cases[] = {{true, kControlRoom, true}, {true, kCardWall, false}, {false, kControlRoom, false}};
        for (const Case& c : cases) {
            SimControl::SetPermissionOverride(USER_PERM_SEQUENCE_PLAN, c.bRight);
            WallOperateForm page;
            page.InitPage();
            page.SwitchWall(SiteWall(c.lWallId));
            QCOMPARE(page.GetSidebar()->Entries().value(SIDEBAR_BTN_SCENE_SEQUENCE).visible, c.bOffered);
        }
        SimControl::ClearPermissionOverrides();
        WallOperateForm page;
        page.InitPage();
        page.SwitchWall(SiteWall(kCardWall));
        page.SwitchWall(SiteWall(kControlRoom));
        QVERIFY(page.GetSidebar()->Entries().value(SIDEBAR_BTN_SCENE_SEQUENCE).visible);
        page.slotSidebarClick(SIDEBAR_BTN_SCENE_SEQUENCE);
        QCOMPARE(page.GetResourceStack()->currentWidget(), static_cast<QWidget*>(page.GetScenePlans()));
        QCOMPARE(page.GetScenePlans()->Wall(), kControlRoom);
    }

    // A scene plan started by anyone shows the plan bar and takes Edit out
    // of the wall's menu; the bar pauses, resumes and stops it (a refused
    // stop leaves it); while a plan runs, the whole wall's sequence bar
    // stays hidden; the bar follows the wall shown.
    void scenePlanBarOnThePage()
    {
        PopCapture pops;
        const long long plan = AddControlRoomPlan("Rounds");
        QVERIFY(plan > 0);
        WallOperateForm page;
        page.resize(1200, 700);
        page.InitPage();
        page.SwitchWall(SiteWall(kControlRoom));
        page.show();
        WallPatrolProgress* bar = page.GetScenePlanBar();
        QVERIFY(bar->isHidden());
        QVERIFY(MenuOffersEdit(Entry(page, kControlRoom)));

        QCOMPARE(ControlPlan(plan, 1), 0);
        QTRY_VERIFY(!bar->isHidden());
        QVERIFY(!bar->PauseButton()->isChecked());
        QVERIFY(!MenuOffersEdit(Entry(page, kControlRoom)));
        auto state = [plan] {
            std::list<CPatrolPlanInfo> plans;
            if (const int rc = svc()->ScenePlanGetList(kControlRoom, plans); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("ScenePlanGetList answered %1").arg(rc)), __FILE__, __LINE__);
            for (const CPatrolPlanInfo& p : plans)
                if (p.lPlanId == plan)
                    return p.nPlayState;
            return -1;
        };
        emit bar->pause_progress(true);
        QVERIFY(bar->PauseButton()->isChecked());
        QCOMPARE(state(), 2);
        emit bar->pause_progress(false);
        QVERIFY(!bar->PauseButton()->isChecked());
        QCOMPARE(state(), 0);

        SimControl::FailNext("ScenePlanCtrled", SVC_ERR_FAILED);
        emit bar->stop_progress();
        QVERIFY(!bar->isHidden());
        QVERIFY(pops.Popped(QStringLiteral("Failed to stop scene sequence.")));
        QCOMPARE(state(), 0);
        emit bar->stop_progress();
        QVERIFY(bar->isHidden());
        QCOMPARE(state(), 1);
        QVERIFY(MenuOffersEdit(Entry(page, kControlRoom)));

        QCOMPARE(ControlPlan(plan, 1), 0);
        QTRY_VERIFY(!bar->isHidden());
        const COMMON_ID seq = AddSequence("Round");
        page.GetSequences()->ResetModel();
        page.GetSequences()->OnSetSelectPatrol(int(seq));
        page.OnPatrolToWall();
        int running = 0;
        tagPatrolStatus status = PATROL_STATUS_UNKNOWN;
        QCOMPARE(svc()->GetPatrolStatus(kControlRoom, running, status), 0);
        QCOMPARE(running, 1);
        QVERIFY(page.GetPatrolBar()->isHidden());
        page.SwitchWall(SiteWall(kLobbyWall));
        QVERIFY(bar->isHidden());
        page.SwitchWall(SiteWall(kControlRoom));
        QVERIFY(!bar->isHidden());
        QVERIFY(page.GetPatrolBar()->isHidden());
        emit bar->stop_progress();
        QVERIFY(bar->isHidden());
        QVERIFY(!page.GetPatrolBar()->isHidden());
    }

    // A sequence resource changing under the wall: its bindings take the new
    // interval and start again; a refused change is said once and the next
    // binding is not sent; deleted, its bindings end and the windows are
    // free again, also on the service.
    void bindingsFollowTheirSequenceResource()
    {
        PopCapture pops;
        // Made before the canvas listens: their own events are not part of the test.
        const COMMON_ID seq = AddSequence("Doors");
        const COMMON_ID other = AddSequence("Gates");
        QVERIFY(SimControl::WaitIdle(5000));
        QScopedPointer<WallScene> holder;
        WallScene* canvas = LoadCanvas(holder, kControlRoom);
        QList<WallScreen*> windows = canvas->GetScreens();
        QVERIFY(windows.size() >= 3);
        windows.at(0)->StartPatrol(seq);
        windows.at(1)->StartPatrol(seq);
        windows.at(2)->StartPatrol(other);
        QCOMPARE(int(canvas->GetSceneRecord().listPatrolBind.size()), 3);
        auto intervals = [canvas](COMMON_ID lResId) {
            QList<int> list;
            for (const CPatrolSceneWndsBindInfo& bind : canvas->GetSceneRecord().listPatrolBind)
                if (bind.lPatrolId == lResId)
                    list << bind.nInterval;
            return list;
        };
        QCOMPARE(intervals(seq), QList<int>({10, 10}));

        CPatrolBean patrol;
        QCOMPARE(svc()->PatrolGetElement(seq, patrol), 0);
        patrol.nInterval = 25;
        SimControl::ClearCallLog();
        QCOMPARE(svc()->PatrolModifyElement(patrol), 0);
        QTRY_COMPARE(intervals(seq), QList<int>({25, 25}));
        QCOMPARE(intervals(other), QList<int>({10}));
        QCOMPARE(Calls("VideoWallPatrolPlayControl"), 2);
        for (const CPatrolSceneWndsBindInfo& bind : canvas->GetSceneRecord().listPatrolBind)
            QCOMPARE(bind.nState, 1);

        patrol.nInterval = 40;
        SimControl::FailNext("VideoWallModifyPatrolToScene", SVC_ERR_FAILED);
        SimControl::ClearCallLog();
        QCOMPARE(svc()->PatrolModifyElement(patrol), 0);
        QTRY_VERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED)));
        QCOMPARE(Calls("VideoWallModifyPatrolToScene"), 1);
        QCOMPARE(Calls("VideoWallPatrolPlayControl"), 0);

        std::list<CBatchTaskResult> gone{CBatchTaskResult(seq, -1)};
        QCOMPARE(svc()->PatrolDelElements(gone), 0);
        QCOMPARE(gone.front().nResult, 0);
        QTRY_COMPARE(int(canvas->GetSceneRecord().listPatrolBind.size()), 1);
        QCOMPARE(canvas->GetSceneRecord().listPatrolBind.front().lPatrolId, other);
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(int(scene.listPatrolBind.size()), 1);
        int bound = 0;
        for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
            bound += wnd.lPatrolBindId > 0 ? 1 : 0;
        QCOMPARE(bound, 1);
        QTRY_COMPARE(canvas->GetScreens().size(), windows.size());
        QVERIFY(!canvas->GetScreens().at(0)->RunsPatrol());
        QVERIFY(canvas->GetScreens().at(2)->RunsPatrol());
    }

    // Windows chosen by check boxes run one sequence together. Check mode
    // shows the current wall alone with "Check All" (this canvas only);
    // Cancel binds nothing; OK binds the ticked windows in number order,
    // each carrying the binding; a resource played on one of them takes the
    // whole group along.
    void checkedWindowsRunOneSequence()
    {
        PopCapture pops;
        const COMMON_ID seq = AddSequence("Doors");
        const COMMON_ID other = AddSequence("Gates");
        QVERIFY(SimControl::WaitIdle(5000));
        WallOperateForm page;
        page.resize(1200, 700);
        page.InitPage();
        page.SwitchWall(SiteWall(kControlRoom));
        page.show();
        page.GetSequences()->ResetModel();
        page.GetSequences()->OnSetSelectPatrol(int(seq));
        WallScene* canvas = page.GetCanvas();
        QVERIFY(canvas->GetScreens().size() >= 3);
        WallCustomMenu* bar = page.GetWallBar();
        auto button = [&page](const char* szName) { return page.GetCtrlPanel()->findChild<QAbstractButton*>(QLatin1String(szName)); };

        page.OnPatrolToSelScreen();
        QVERIFY(canvas->IsCheckMode());
        QVERIFY(!bar->CheckAllBox()->isHidden());
        QVERIFY(bar->AddButton()->isHidden());
        QVERIFY(Entry(page, kLobbyWall)->isHidden());
        QVERIFY(!Entry(page, kControlRoom)->isHidden());
        QVERIFY(!button("btnOK")->isHidden());
        emit bar->sig_check_all(true);
        for (WallScreen* window : canvas->GetScreens())
            QVERIFY(window->IsChecked());
        button("BtnWallCancelBlack")->click();
        QVERIFY(!canvas->IsCheckMode());
        QVERIFY(bar->CheckAllBox()->isHidden());
        QVERIFY(!bar->AddButton()->isHidden());
        QVERIFY(!Entry(page, kLobbyWall)->isHidden());
        QVERIFY(button("btnOK")->isHidden());
        QVERIFY(canvas->GetSceneRecord().listPatrolBind.empty());

        page.OnPatrolToSelScreen();
        QList<WallScreen*> windows = canvas->GetScreens();
        for (WallScreen* window : windows)
            QVERIFY(!window->IsChecked());
        windows.at(2)->SetChecked(true);
        windows.at(0)->SetChecked(true);
        QList<int> expected{windows.at(0)->GetWndRecord().nWndId, windows.at(2)->GetWndRecord().nWndId};
        if (windows.at(2)->GetWndRecord().nWndNo < windows.at(0)->GetWndRecord().nWndNo)
            std::swap(expected[0], expected[1]);
        button("btnOK")->click();
        QVERIFY(!canvas->IsCheckMode());
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(int(scene.listPatrolBind.size()), 1);
        const CPatrolSceneWndsBindInfo bind = scene.listPatrolBind.front();
        QCOMPARE(bind.lPatrolId, seq);
        QCOMPARE(bind.nState, 1);
        QCOMPARE(QList<int>(bind.listWndId.begin(), bind.listWndId.end()), expected);
        for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
            QCOMPARE(wnd.lPatrolBindId == bind.lBindId, expected.contains(wnd.nWndId));

        WallScreen* first = nullptr;
        QTRY_VERIFY((first = canvas->FindScreen(expected.first())) && first->RunsPatrol());
        QVERIFY(canvas->FindScreen(expected.last())->RunsPatrol());
        first->onPaneSelected(first->GetPanes().first(), false);
        page.OnPlayPatrol(other);
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(int(scene.listPatrolBind.size()), 1);
        QCOMPARE(scene.listPatrolBind.front().lPatrolId, other);
        QCOMPARE(QList<int>(scene.listPatrolBind.front().listWndId.begin(), scene.listPatrolBind.front().listWndId.end()), expected);
    }
};

CORVANE_TEST(TestWallSequences)

} // namespace WallSequenceTests

#include "tst_wallsequences.moc"
