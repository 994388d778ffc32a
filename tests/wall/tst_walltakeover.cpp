// The alarm takeover of a wall's alarming window on the wall page: an alarm
// whose linkage sends a camera to the wall shows it in one pane of that
// window; handling the alarm (event 51) or "Resume Previous Video" brings
// back the layout and the panes it showed before.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "walltest.h"

#include "wall/canvas/alarmjnwallini.h"
#include "core/txterrcode.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wall_operateform.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

using namespace WallTest;

namespace WallTakeoverTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

const long long kAlarmSource = Camera(kNvrA);      // its motion goes to the wall
const long long kSentCamera = Camera(kCounterCam); // the camera the wall shows

// Motion on the source sends the camera to the wall.
int LinkToWall()
{
    CAlarmLinkActBean act;
    act.lResId = kSentCamera;
    act.nLiveTime = 30;
    act.nPresetNo = -1;
    act.nSwitchNo = -1;
    act.nTvwall = 1;
    CAlarmLinkActCfg cfg;
    cfg.mapLinkAct[act.lResId] = act;
    return svc()->AlarmSetLink(kAlarmSource, ALARM_TYPE_MOTION_START, "", cfg);
}

CVideoWallSceneWndBean Stored(WALL_ID wall, int wnd)
{
    CVideoWallSceneWndBean rec;
    if (const int rc = svc()->VideoWallGetSceneWnd(wall, wnd, rec); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetSceneWnd answered %1").arg(rc)), __FILE__, __LINE__);
    return rec;
}

class TestWallTakeover : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetAlarmActivity(false);
        CAlarmJNWallIni::GetInstance()->Reset();
    }
    void cleanup()
    {
        CAlarmJNWallIni::GetInstance()->Reset();
        SimControl::ClearFaults();
    }

    void alarmTakesOverAndHandlingRestores()
    {
        PopCapture pops;
        WallOperateForm page;
        page.resize(1200, 700);
        page.InitPage();
        page.show();
        WallScene* canvas = page.GetCanvas();
        WallScreen* window = canvas->GetScreens().first();
        const int wnd = window->GetWndRecord().nWndId;
        const CVideoWallSceneWndBean before = Stored(canvas->GetWallInfo().lWallId, wnd);
        QVERIFY(before.nLayout != VIDEO_LAYOUT_1);
        QVERIFY(before.mapSubWnd.at(0).lChnId > 0);
        QVERIFY(before.mapSubWnd.at(0).lChnId != kSentCamera);
        window->SetAlarmWnd(true);
        QCOMPARE(LinkToWall(), 0);

        const long long alarm = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, kAlarmSource);
        QVERIFY(alarm > 0);
        QVERIFY(WaitFor([&] {
            SimControl::WaitIdle(100);
            return window->IsAlarmTakeover();
        }));
        QCOMPARE(window->GetWndRecord().nLayout, int(VIDEO_LAYOUT_1));
        WallPane* pane = window->GetPanes().first();
        QCOMPARE(pane->GetWndInfo().nPlayType, int(WND_PLAY_TYPE_ALARM_LIVE));
        QCOMPARE(pane->GetWndInfo().lChnId, kSentCamera);
        CVideoWallSceneWndBean now = Stored(canvas->GetWallInfo().lWallId, wnd);
        QCOMPARE(now.nLayout, int(VIDEO_LAYOUT_1));
        QCOMPARE(now.mapSubWnd.at(0).nPlayType, int(WND_PLAY_TYPE_ALARM_LIVE));

        // A second alarm while taken over keeps what the first one saved.
        const long long second = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, kAlarmSource);
        QVERIFY(second > 0);
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        CAlarmJNWallIni* ini = CAlarmJNWallIni::GetInstance();
        ini->LoadIni(CAlarmJNWallIni::SectionAll);
        QCOMPARE(ini->wallInfo.PaneLayout, before.nLayout);
        QCOMPARE(ini->panes.at(0).lChnId, before.mapSubWnd.at(0).lChnId);

        // The alarm handled: the window shows what it showed before.
        std::list<long long> handled{alarm};
        QCOMPARE(svc()->AlarmCheck(handled, "seen"), 0);
        QVERIFY(WaitFor([&] {
            SimControl::WaitIdle(100);
            return !window->IsAlarmTakeover();
        }));
        QCOMPARE(window->GetWndRecord().nLayout, before.nLayout);
        QCOMPARE(window->GetPanes().size(), int(before.mapSubWnd.size()));
        QVERIFY(WaitFor([&] {
            SimControl::WaitIdle(100);
            const CVideoWallSceneWndBean back = Stored(canvas->GetWallInfo().lWallId, wnd);
            return back.nLayout == before.nLayout && back.mapSubWnd.at(0).lChnId == before.mapSubWnd.at(0).lChnId
                   && back.mapSubWnd.at(0).nPlayType == WND_PLAY_TYPE_WALL_LIVE;
        }));
        QVERIFY(window->IsAlarmWnd()); // still the alarming window
        ini->LoadIni(CAlarmJNWallIni::SectionAll);
        QVERIFY(!ini->IsAlarming);
    }

    // "Resume Previous Video" restores at once; a restore the wall refuses
    // leaves the alarm on the window and says why; a window that is not the
    // alarming window saves nothing and is not restored.
    void resumeByHandAndRefusals()
    {
        PopCapture pops;
        QScopedPointer<WallScene> holder;
        WallScene* canvas = LoadCanvas(holder, kControlRoom);
        canvas->show();
        WallScreen* window = canvas->GetScreens().first();
        WallScreen* other = canvas->GetScreens().at(1);
        const int layout = window->GetWndRecord().nLayout;
        window->SetAlarmWnd(true);

        window->TakeOverByAlarm(kSentCamera);
        QVERIFY(window->IsAlarmTakeover());
        SimControl::FailNext("VideoWallSetLayout", SVC_ERR_FAILED);
        window->OnRecoverPlay();
        QVERIFY(window->IsAlarmTakeover());
        QCOMPARE(window->GetWndRecord().nLayout, int(VIDEO_LAYOUT_1));
        QVERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED)));
        window->OnRecoverPlay();
        QVERIFY(!window->IsAlarmTakeover());
        QCOMPARE(window->GetWndRecord().nLayout, layout);

        const int otherLayout = other->GetWndRecord().nLayout;
        other->TakeOverByAlarm(kSentCamera);
        QCOMPARE(other->GetPanes().first()->GetWndInfo().lChnId, kSentCamera);
        other->RecoverFromAlarm();
        QCOMPARE(other->GetWndRecord().nLayout, otherLayout == VIDEO_LAYOUT_1 ? otherLayout : int(VIDEO_LAYOUT_1));
        QTRY_VERIFY(!window->GetPanes().first()->IsTaskRunning());
    }

    // A layout change from full screen first asks the wall to leave it; a
    // refusal there is said and the window keeps its layout and full screen.
    // Layouts offered for a wall that cannot be read are none, and said.
    void refusedCallsAroundALayoutChangeAreSaid()
    {
        PopCapture pops;
        QScopedPointer<WallScene> holder;
        WallScene* canvas = LoadCanvas(holder, kControlRoom);
        canvas->show();
        WallScreen* window = canvas->GetScreens().first();
        if (window->GetWndRecord().nLayout != VIDEO_LAYOUT_4)
            window->ChangeLayout(VIDEO_LAYOUT_4);
        QCOMPARE(window->GetWndRecord().nLayout, int(VIDEO_LAYOUT_4));
        window->ToggleFullScreen(2);
        QCOMPARE(window->GetWndRecord().nFullScreenState, 1);

        SimControl::FailNext("VideoWallMaxSubWnd", SVC_ERR_FAILED);
        window->ChangeLayout(VIDEO_LAYOUT_9);
        QVERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_FAILED)));
        QCOMPARE(window->GetWndRecord().nLayout, int(VIDEO_LAYOUT_4));
        QCOMPARE(window->GetWndRecord().nFullScreenState, 1);
        QCOMPARE(Stored(kControlRoom, window->GetWndRecord().nWndId).nLayout, int(VIDEO_LAYOUT_4));

        window->ChangeLayout(VIDEO_LAYOUT_9);
        QCOMPARE(window->GetWndRecord().nLayout, int(VIDEO_LAYOUT_9));
        QCOMPARE(window->GetWndRecord().nFullScreenState, 0);

        pops.Clear();
        std::list<tagVideoLayout> offered{VIDEO_LAYOUT_1};
        SimControl::FailNext("VideoWallGetWall", SVC_ERR_DB_OPERATION_FAILED);
        QVERIFY(!window->GetLayoutItems(offered));
        QVERIFY(offered.empty());
        QVERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QVERIFY(window->GetLayoutItems(offered));
        QVERIFY(!offered.empty());
    }
};

CORVANE_TEST(TestWallTakeover)

} // namespace WallTakeoverTests

#include "tst_walltakeover.moc"
