// Window sequences on the wall canvas and page: a sequence started in a
// window (the window bar turns to its sequence state, pauses, steps and
// stops it), controls for a window without a binding that send nothing,
// and the whole wall's sequence under the sequence bar, whose refused
// start leaves the page as it was.
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "core/txterrcode.h"
#include "live/patrol_panel.h"
#include "wall/wall_pane.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen.h"
#include "wall/wallctrlpanel.h"
#include "wall/wallctrlwindow.h"
#include "wall/wall_operateform.h"
#include "wall/wallpatrolprogress.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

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
};

CORVANE_TEST(TestWallSequences)

} // namespace WallSequenceTests

#include "tst_wallsequences.moc"
