// Scene sequence plans and screen power of video walls: stored and checked,
// one plan running per wall and switching its scenes on the service clock;
// screens switched now, after a delay and at daily times over the
// controller's simulated serial ports.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Store.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <sqlite3.h>

namespace ScenePlanTests {

// Day being the scene already playing here is why the tests put Night first in a plan when they
// want to see its start take effect.
const WALL_ID kLobby = TestEnv::SiteWall(1);   // decoder wall: scenes "Day" (playing) and "Night"
const WALL_ID kControl = TestEnv::SiteWall(2); // controller wall
// The device behind kControl's serial ports. Its simulated status decides whether a screen switch
// on that wall succeeds, while kDecoderDev stands for a device that exists but has no such ports.
const long long kControllerDev = 12;
const long long kDecoderDev = 11;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Scene ids of a wall by name, adding the names it lacks.
long long SceneOf(WALL_ID lWall, const std::string& strName)
{
    std::list<CVideoWallSceneInfo> scenes;
    SVC_EXPECT(svc()->VideoWallGetSceneList(lWall, scenes));
    for (const CVideoWallSceneInfo& s : scenes)
        if (s.strName == strName)
            return s.lId;
    CVideoWallSceneInfo scene;
    scene.lWallId = lWall;
    scene.strName = strName;
    return svc()->VideoWallAddScene(lWall, scene) == SVC_OK ? scene.lId : -1;
}

// Returns the name of the first scene marked as playing, or an empty string when none is, so a
// comparison with a scene name fails plainly if the wall shows nothing.
std::string Playing(WALL_ID lWall)
{
    std::list<CVideoWallSceneInfo> scenes;
    SVC_EXPECT(svc()->VideoWallGetSceneList(lWall, scenes));
    for (const CVideoWallSceneInfo& s : scenes)
        if (s.nPlaying)
            return s.strName;
    return std::string();
}

// Leaves nSeqMode at its default, which makes this an interval plan. The order of listScenes is
// the order of play: the first scene shows at the start and the next one after nInterval seconds.
CPatrolPlanInfo EveryPlan(const std::string& strName, unsigned int nInterval, const QList<long long>& listScenes)
{
    CPatrolPlanInfo plan;
    plan.strName = strName;
    plan.oTimerInfo.nInterval = nInterval;
    for (long long id : listScenes)
        plan.oTimerInfo.listResId.push_back(id);
    return plan;
}

CPatrolPlanInfo DailyPlan(const std::string& strName, const QList<QPair<long long, QString>>& listItems)
{
    CPatrolPlanInfo plan;
    plan.strName = strName;
    // Mode 1 makes the service read oTimeTable and not oTimerInfo. Items keep the order given,
    // which matters because the first one begins the daily cycle.
    plan.nSeqMode = 1;
    for (const auto& item : listItems) {
        CPatrolTimeTableInfo entry;
        entry.lResId = item.first;
        entry.strStartTime = item.second.toStdString();
        plan.oTimeTable.listTimeTable.push_back(entry);
    }
    return plan;
}

// Commands as the tests use them: 1 starts a plan, 2 pauses it, 3 resumes it and 0 stops it. These
// are not the numbers StateOf returns.
int Command(WALL_ID lWall, long long lPlanId, int nCmd)
{
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = lPlanId;
    ctrl.nCmd = nCmd;
    return svc()->ScenePlanCtrled(lWall, ctrl);
}

// Returns 0 for running, 1 for stopped and 2 for paused. Since 0 is a real state, a plan that is
// not in the wall's list gives -1.
int StateOf(WALL_ID lWall, long long lPlanId)
{
    std::list<CPatrolPlanInfo> plans;
    SVC_EXPECT(svc()->ScenePlanGetList(lWall, plans));
    for (const CPatrolPlanInfo& p : plans)
        if (p.lPlanId == lPlanId)
            return p.nPlayState;
    return -1;
}

// Whether the screens of a wall are on (1) or off (0), as the store keeps it.
int ScreensOn(WALL_ID lWall)
{
    sqlite3* db = Svc::Store::Instance().Db();
    Svc::Stmt st(db, "SELECT screens_on FROM wall_screen_power WHERE wall_id=?1");
    st.Bind(1, lWall);
    return st.Step() ? st.Int(0) : 1; // never switched: on
}

// Seconds since the epoch for a local time on one fixed date. Two values therefore differ only by
// time of day, and a test that has to cross midnight uses AdvanceClock.
long long At(int nHour, int nMinute = 0, int nSecond = 0)
{
    return QDateTime(QDate(2026, 6, 1), QTime(nHour, nMinute, nSecond)).toSecsSinceEpoch();
}

// Qt Test runs each private slot as a test and takes a slot ending in _data as the rows for its
// namesake, so the helpers stay outside the class. As a Q_OBJECT class defined in a .cpp file, it
// also needs the moc include at the end.
class TestScenePlans : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so plans, scenes and power states do not carry
    // over. The clock starts at 10:00, away from the daily times used below, so nothing comes due
    // until a test moves it.
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetClock(At(10));
    }
    // Qt Test also calls this after a failed test, so a clock moved by one test is not left in
    // place for the next.
    void cleanup()
    {
        SimControl::SetClock(0);
    }

    // What a stored plan may hold: the interval's limits, items that are
    // scenes of its own wall, start times that rise over the day.
    void planChecks_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("otherWallScene");
        QTest::addColumn<QString>("secondTime"); // empty: an interval plan
        QTest::addColumn<int>("code");
        // The interval rows sit on both edges of the accepted range: 30 and 86400 seconds pass, 29
        // and 86401 do not.
        QTest::newRow("30 s") << 30 << false << QString() << int(SVC_OK);
        QTest::newRow("24 h") << 86400 << false << QString() << int(SVC_OK);
        QTest::newRow("29 s") << 29 << false << QString() << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("24 h + 1 s") << 86401 << false << QString() << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("scene of another wall") << 60 << true << QString() << int(SVC_ERR_OBJECT_NOT_FOUND);
        // The first item is at 08:00, so 02:00 counts as the following night, 18 hours into the
        // cycle, and still rises. The same 08:00 again does not rise and is refused. The 60 in
        // these rows goes unused, as a daily plan takes no interval.
        QTest::newRow("day: after midnight") << 60 << false << QStringLiteral("02:00:00") << int(SVC_OK);
        QTest::newRow("day: same time") << 60 << false << QStringLiteral("08:00:00") << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("day: not a time") << 60 << false << QStringLiteral("25:00:00") << int(SVC_ERR_INVALID_PARAMETER);
    }
    void planChecks()
    {
        QFETCH(int, interval);
        QFETCH(bool, otherWallScene);
        QFETCH(QString, secondTime);
        QFETCH(int, code);
        const long long day = SceneOf(kLobby, "Day");
        // In the other-wall row the first scene is still a valid one, so the refusal has to come
        // from checking the second item too.
        const long long second = otherWallScene ? SceneOf(kControl, "Default") : SceneOf(kLobby, "Night");
        CPatrolPlanInfo plan = secondTime.isEmpty()
                                   ? EveryPlan("Shifts", static_cast<unsigned int>(interval), {day, second})
                                   : DailyPlan("Shifts", {{day, QStringLiteral("08:00:00")}, {second, secondTime}});
        // On success the service writes the new id into plan, and the checks below rely on it.
        QCOMPARE(svc()->ScenePlanAddElement(kLobby, plan), code);
        std::list<CPatrolPlanInfo> plans;
        QCOMPARE(svc()->ScenePlanGetList(kLobby, plans), int(SVC_OK));
        // A refused plan must leave nothing stored. The exact count works because init begins with
        // a wall that has no plans.
        QCOMPARE(plans.size(), size_t(code == SVC_OK ? 1 : 0));
        if (code != SVC_OK)
            return;
        QVERIFY(plan.lPlanId > 0);
        QCOMPARE(plans.front().lPlanId, plan.lPlanId);
        // Adding a plan does not start it; it is stored as stopped.
        QCOMPARE(plans.front().nPlayState, 1);
        // A modify is checked the same way and keeps the plan as it was.
        CPatrolPlanInfo bad = plan;
        bad.oTimerInfo.nInterval = 10;
        // Forces interval mode, so the 10 seconds are checked in the daily row as well, where the
        // interval would otherwise not matter.
        bad.nSeqMode = 0;
        QCOMPARE(svc()->ScenePlanModifyElement(kLobby, bad), int(SVC_ERR_INVALID_PARAMETER));
        // The unchanged plan is valid in itself, so only the wall it is addressed to can cause
        // this refusal.
        QCOMPARE(svc()->ScenePlanModifyElement(kControl, plan), int(SVC_ERR_OBJECT_NOT_FOUND)); // not that wall's
        QCOMPARE(svc()->ScenePlanGetList(kLobby, plans), int(SVC_OK));
        QCOMPARE(plans.front().oTimerInfo.nInterval, plan.oTimerInfo.nInterval);
    }

    // One plan runs (or is paused) per wall; another wall runs its own.
    void onePlanPerWall()
    {
        const long long day = SceneOf(kLobby, "Day");
        const long long night = SceneOf(kLobby, "Night");
        // Night comes first because Day is already playing; starting with Day would look the same
        // as not starting at all.
        CPatrolPlanInfo first = EveryPlan("First", 30, {night, day});
        CPatrolPlanInfo second = EveryPlan("Second", 60, {day});
        CPatrolPlanInfo control = EveryPlan("Control", 60, {SceneOf(kControl, "Default")});
        QCOMPARE(svc()->ScenePlanAddElement(kLobby, first), int(SVC_OK));
        QCOMPARE(svc()->ScenePlanAddElement(kLobby, second), int(SVC_OK));
        QCOMPARE(svc()->ScenePlanAddElement(kControl, control), int(SVC_OK));

        QCOMPARE(Command(kLobby, first.lPlanId, 1), int(SVC_OK));
        QCOMPARE(Playing(kLobby), std::string("Night"));
        QCOMPARE(Command(kLobby, second.lPlanId, 1), int(SVC_ERR_TASK_BEING_PROCESSED));
        QCOMPARE(Command(kControl, control.lPlanId, 1), int(SVC_OK));
        QCOMPARE(Command(kLobby, first.lPlanId, 2), int(SVC_OK));
        QCOMPARE(StateOf(kLobby, first.lPlanId), 2);
        QCOMPARE(Command(kLobby, second.lPlanId, 1), int(SVC_ERR_TASK_BEING_PROCESSED)); // paused still holds the wall
        // The plan exists but is not running, and pausing it reports not found, as for an unknown
        // plan.
        QCOMPARE(Command(kLobby, second.lPlanId, 2), int(SVC_ERR_OBJECT_NOT_FOUND));

        // Paused, the clock passing the interval switches nothing.
        SimControl::AdvanceClock(45);
        // A check that nothing changed has to wait until the service has handled the new time, or
        // it would pass merely by being early. Checks for an expected change use QTRY_COMPARE,
        // which polls until the value appears.
        QVERIFY(SimControl::WaitClockWork(10000));
        QCOMPARE(Playing(kLobby), std::string("Night"));
        QCOMPARE(Command(kLobby, first.lPlanId, 3), int(SVC_OK));
        QCOMPARE(StateOf(kLobby, first.lPlanId), 0);
        // One whole interval after the resume is enough to reach the second scene.
        SimControl::AdvanceClock(30);
        QTRY_COMPARE(Playing(kLobby), std::string("Day"));

        // Stopping, unlike pausing, releases the wall, so the second plan can start two lines on.
        QCOMPARE(Command(kLobby, first.lPlanId, 0), int(SVC_OK));
        QCOMPARE(StateOf(kLobby, first.lPlanId), 1);
        QCOMPARE(Command(kLobby, second.lPlanId, 1), int(SVC_OK));
        // The control wall's plan has run through the lobby's pause, resume and stop without being
        // affected.
        QCOMPARE(StateOf(kControl, control.lPlanId), 0);
        // Deleting the running plan stops it, and frees the wall.
        QCOMPARE(svc()->ScenePlanDeleteElement(kLobby, second.lPlanId), int(SVC_OK));
        // This start succeeds only if the delete also ended the run; otherwise the wall would
        // still count as busy.
        QCOMPARE(Command(kLobby, first.lPlanId, 1), int(SVC_OK));
        QCOMPARE(svc()->ScenePlanDeleteElement(kLobby, second.lPlanId), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // A 24-hour plan shows the scene whose start time came last, and
    // switches as the clock passes the next start time.
    void dayPlanFollowsTheClock()
    {
        const long long day = SceneOf(kLobby, "Day");
        const long long night = SceneOf(kLobby, "Night");
        // This scene is not on the wall yet, so SceneOf adds it. The three items span one cycle
        // from 08:00 through 20:00 to 02:00 the next day.
        const long long late = SceneOf(kLobby, "Late");
        CPatrolPlanInfo plan = DailyPlan("Daily", {{day, QStringLiteral("08:00:00")},
                                                   {night, QStringLiteral("20:00:00")},
                                                   {late, QStringLiteral("02:00:00")}});
        QCOMPARE(svc()->ScenePlanAddElement(kLobby, plan), int(SVC_OK));
        SimControl::SetClock(At(7, 59, 50)); // still the 02:00 item of the cycle that began yesterday
        QCOMPARE(Command(kLobby, plan.lPlanId, 1), int(SVC_OK));
        QCOMPARE(Playing(kLobby), std::string("Late"));
        // Moves from 07:59:50 to 08:00:05, just past the first item's start.
        SimControl::AdvanceClock(15);
        QTRY_COMPARE(Playing(kLobby), std::string("Day"));
        // One second before 20:00 the Day scene must still be showing; the advance by 2 seconds
        // then lands on 20:00:01.
        SimControl::SetClock(At(19, 59, 59));
        QVERIFY(SimControl::WaitClockWork(10000));
        QCOMPARE(Playing(kLobby), std::string("Day"));
        SimControl::AdvanceClock(2);
        QTRY_COMPARE(Playing(kLobby), std::string("Night"));
        SimControl::SetClock(At(23, 59, 59));
        // A single jump of 7205 seconds from 23:59:59 to 02:00:04, so the service must find the
        // right item even when the date changes within one step.
        SimControl::AdvanceClock(2 * 3600 + 5); // past midnight and 02:00
        QTRY_COMPARE(Playing(kLobby), std::string("Late"));
        // A scene deleted from the plan's items is skipped over, not shown.
        std::list<CBatchTaskResult> gone(1);
        // The delete call takes a batch, here with one entry whose lId names the scene.
        gone.front().lId = day;
        QCOMPARE(svc()->VideoWallDelScene(kLobby, gone), int(SVC_OK));
        SimControl::SetClock(At(8, 0, 1));
        QVERIFY(SimControl::WaitClockWork(10000));
        QCOMPARE(Playing(kLobby), std::string("Late"));
    }

    // A running plan and a pending delayed switch-off go on after the
    // service restarts.
    void runsKeptOverRestart()
    {
        // Two timers of different kinds are left pending on two walls, a 30-second interval and a
        // 5-minute delay, so each must be restored on its own.
        CPatrolPlanInfo plan = EveryPlan("Kept", 30, {SceneOf(kLobby, "Night"), SceneOf(kLobby, "Day")});
        QCOMPARE(svc()->ScenePlanAddElement(kLobby, plan), int(SVC_OK));
        QCOMPARE(Command(kLobby, plan.lPlanId, 1), int(SVC_OK));
        CVideoWallDelaySwitchInfo delay;
        delay.nDelayMinutes = 5;
        QCOMPARE(svc()->VideoWallDelaySwitchPower(kControl, delay), int(SVC_OK));

        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Checked before the clock moves: the plan is running again without a new start command,
        // and its current scene is still showing.
        QCOMPARE(StateOf(kLobby, plan.lPlanId), 0);
        QCOMPARE(Playing(kLobby), std::string("Night"));
        SimControl::AdvanceClock(31);
        QTRY_COMPARE(Playing(kLobby), std::string("Day"));
        // Only 31 of the delay's 300 seconds have passed here. The next advance brings the total
        // to 331, and the switch-off comes due.
        QCOMPARE(ScreensOn(kControl), 1);
        SimControl::AdvanceClock(5 * 60);
        QTRY_COMPARE(ScreensOn(kControl), 0);
    }

    // The controller's serial ports, the screen protocol, and the refusals
    // for other walls and values outside the lists.
    void screenControlSettings()
    {
        std::list<CVideoWallComCfgInfo> ports;
        QCOMPARE(svc()->VideoWallGetComInfoList(kControllerDev, ports), int(SVC_OK));
        QCOMPARE(ports.size(), size_t(4));
        QCOMPARE(svc()->VideoWallGetComInfoList(kDecoderDev, ports), int(SVC_OK));
        // The list still held the controller's four ports, so this also shows that the call
        // replaces its contents. A device without ports is a success with an empty list, unlike
        // the unknown id below.
        QVERIFY(ports.empty());
        QCOMPARE(svc()->VideoWallGetComInfoList(999, ports), int(SVC_ERR_OBJECT_NOT_FOUND));

        CVideoWallScreenCtrlInfo ctrl;
        QCOMPARE(svc()->VideoWallGetScreenCtrlInfo(kControl, ctrl), int(SVC_OK));
        // The settings a wall has before anyone stores any: port 1 and protocol 0.
        QCOMPARE(ctrl.nComPort, 1u);
        QCOMPARE(ctrl.nProtocol, 0);
        ctrl.nComPort = 3;
        ctrl.nProtocol = 2;
        ctrl.strText2 = "kept";
        QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(kControl, ctrl), int(SVC_OK));
        CVideoWallScreenCtrlInfo bad = ctrl;
        bad.nProtocol = 3;
        QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(kControl, bad), int(SVC_ERR_INVALID_PARAMETER));
        // Starts again from the valid settings so that each refusal has a single cause. Ports
        // count from 1, which makes 0 invalid.
        bad = ctrl;
        bad.nComPort = 0;
        QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(kControl, bad), int(SVC_ERR_INVALID_PARAMETER));
        // These same values were accepted for the control wall, so the refusal is about the kind
        // of wall.
        QCOMPARE(svc()->VideoWallSetScreenCtrlInfo(kLobby, ctrl), int(SVC_ERR_NOT_SUPPORTED));
        // Reading into a fresh object shows that the values come from the service, and that the
        // refused calls in between did not overwrite them.
        CVideoWallScreenCtrlInfo read;
        QCOMPARE(svc()->VideoWallGetScreenCtrlInfo(kControl, read), int(SVC_OK));
        QCOMPARE(read.nComPort, 3u);
        QCOMPARE(read.nProtocol, 2);
        QCOMPARE(read.strText2, std::string("kept"));

        CVideoWallTimingSwitchInfo timing;
        timing.nSwitchOn = 1;
        timing.nSwitchOff = 1;
        timing.strOnTime = "07:00:00";
        // With both switches enabled, equal times would ask for on and off at the same moment, so
        // the pair is refused. Changing the off time alone makes it acceptable.
        timing.strOffTime = "07:00:00";
        QCOMPARE(svc()->VideoWallSetTimingSwitchInfo(kControl, timing), int(SVC_ERR_INVALID_PARAMETER));
        timing.strOffTime = "19:00:00";
        QCOMPARE(svc()->VideoWallSetTimingSwitchInfo(kControl, timing), int(SVC_OK));
        CVideoWallTimingSwitchInfo stored;
        QCOMPARE(svc()->VideoWallGetTimingSwitchInfo(kControl, stored), int(SVC_OK));
        QCOMPARE(stored.strOffTime, std::string("19:00:00"));
        QCOMPARE(stored.nSwitchOn, 1);
    }

    // Switched off after 1 and after 720 minutes, exactly when the clock
    // passes the delay; a cancelled switch never happens.
    void delayedSwitchOff_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("cancel");
        // 1 and 720 minutes are the ends of the accepted range; powerRequestsRefused tries 0 and
        // 721, just outside it.
        QTest::newRow("1 min") << 1 << false;
        QTest::newRow("720 min") << 720 << false;
        QTest::newRow("cancelled") << 10 << true;
    }
    void delayedSwitchOff()
    {
        QFETCH(int, minutes);
        QFETCH(bool, cancel);
        QCOMPARE(ScreensOn(kControl), 1);
        CVideoWallDelaySwitchInfo delay;
        delay.nDelayMinutes = minutes;
        QCOMPARE(svc()->VideoWallDelaySwitchPower(kControl, delay), int(SVC_OK));
        if (cancel)
            QCOMPARE(svc()->VideoWallDelDelaySwitchPower(kControl), int(SVC_OK));
        // Stops 2 seconds short of the delay, and the later advance by 4 ends 2 seconds past it.
        // For 1 minute that is 58 and then 62 seconds.
        SimControl::AdvanceClock(minutes * 60 - 2);
        QVERIFY(SimControl::WaitClockWork(10000));
        QCOMPARE(ScreensOn(kControl), 1);
        SimControl::AdvanceClock(4);
        if (cancel) {
            QVERIFY(SimControl::WaitClockWork(10000));
            QCOMPARE(ScreensOn(kControl), 1);
            // The first cancel removed the pending switch, so a second one finds nothing. A switch
            // that has already been carried out gives the same answer in the other branch.
            QCOMPARE(svc()->VideoWallDelDelaySwitchPower(kControl), int(SVC_ERR_OBJECT_NOT_FOUND));
        } else {
            QTRY_COMPARE(ScreensOn(kControl), 0);
            QCOMPARE(svc()->VideoWallDelDelaySwitchPower(kControl), int(SVC_ERR_OBJECT_NOT_FOUND)); // already done
        }
    }

    void powerRequestsRefused()
    {
        CVideoWallDelaySwitchInfo delay;
        for (int minutes : {0, 721}) {
            delay.nDelayMinutes = minutes;
            QCOMPARE(svc()->VideoWallDelaySwitchPower(kControl, delay), int(SVC_ERR_INVALID_PARAMETER));
        }
        // The lobby wall runs on a decoder and has no controller to send the switch through.
        QCOMPARE(svc()->VideoWallManualSwitchPower(kLobby, SCREEN_SWITCH_OFF), int(SVC_ERR_NOT_SUPPORTED));
        // The switch goes out over the controller, which must be reachable.
        QCOMPARE(SimControl::SetDeviceStatus(kControllerDev, 2005), 0);
        QCOMPARE(svc()->VideoWallManualSwitchPower(kControl, SCREEN_SWITCH_OFF), int(SVC_ERR_DECODING_DEVICE_OFFLINE));
        // A switch that could not be sent must not be recorded, so the stored state stays on.
        QCOMPARE(ScreensOn(kControl), 1);
        QCOMPARE(SimControl::SetDeviceStatus(kControllerDev, 0), 0);
        QCOMPARE(svc()->VideoWallManualSwitchPower(kControl, SCREEN_SWITCH_OFF), int(SVC_OK));
        // Compared at once without polling: a manual switch must have stored the new state by the
        // time the call returns.
        QCOMPARE(ScreensOn(kControl), 0);
        QCOMPARE(svc()->VideoWallManualSwitchPower(kControl, SCREEN_SWITCH_ON), int(SVC_OK));
        QCOMPARE(ScreensOn(kControl), 1);
    }

    // The daily times switch the screens as the clock passes them.
    void dailySwitching()
    {
        CVideoWallTimingSwitchInfo timing;
        timing.nSwitchOn = 1;
        timing.nSwitchOff = 1;
        timing.strOnTime = "07:00:00";
        timing.strOffTime = "19:00:00";
        // The clock is set before the times are stored, so they take effect 2 seconds ahead of the
        // switch-off and not at init's 10:00.
        SimControl::SetClock(At(18, 59, 58));
        QCOMPARE(svc()->VideoWallSetTimingSwitchInfo(kControl, timing), int(SVC_OK));
        QVERIFY(SimControl::WaitClockWork(10000));
        QCOMPARE(ScreensOn(kControl), 1);
        // Moves to 19:00:02, just past the off time.
        SimControl::AdvanceClock(4);
        QTRY_COMPARE(ScreensOn(kControl), 0);
        SimControl::AdvanceClock(12 * 3600); // through the night to 07:00:02
        QTRY_COMPARE(ScreensOn(kControl), 1);
        // Disables the switch-off but leaves its time in place. The next 12 hours run from
        // 07:00:02 to 19:00:02, past that time again, and the screens must stay on.
        timing.nSwitchOff = 0;
        QCOMPARE(svc()->VideoWallSetTimingSwitchInfo(kControl, timing), int(SVC_OK));
        SimControl::AdvanceClock(12 * 3600);
        QVERIFY(SimControl::WaitClockWork(10000));
        QCOMPARE(ScreensOn(kControl), 1);
    }
};

CORVANE_TEST(TestScenePlans)

} // namespace ScenePlanTests

#include "tst_sceneplans.moc"
