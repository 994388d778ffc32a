/*
 * Drives the simulated PTZ dome through the service calls and checks the outcome by its pose and
 * by the picture drawn from it. Time passes by SimControl::AdvanceClock, so a movement or a patrol
 * is started, the clock moved on, and the pose or frame compared. Every test starts from init with
 * a fresh service, the administrator logged in and the same clock value. Tests about rights then
 * log out and continue as another user.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "devices/PtzMotion.h"
#include "core/SiteKeys.h"

#include "CommonUtil.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <mutex>
#include <vector>

namespace {

// The default site's PTZ dome (device 3) and a fixed camera of the first recorder.
CHN_ID DomeChannel()
{
    return Svc::SiteKeys::ChannelId(3, 0, 1);
}

CHN_ID FixedCamera()
{
    return Svc::SiteKeys::ChannelId(1, 0, 2);
}

CServiceManager* Svcm()
{
    return CServiceManager::GetInstance();
}

QImage DomeFrame()
{
    // One media time for every frame compared: only the dome's pose differs.
    return SimControl::RenderChannelFrame(DomeChannel(), 0, 1700000000000LL, 320, 180, std::string());
}

// Lets the tests give commands by number; the cast doesn't check that the number is a command.
tagPtzCmd Cmd(int n)
{
    return static_cast<tagPtzCmd>(n);
}

// An operator made by the administrator with live view of the dome and the
// fixed camera and, when a camera is given, the PTZ right on that camera
// only; logged in afterwards.
int LogInAsNewOperator(const std::string& strName, long long lPtzCamera)
{
    // Only the administrator's session adds the user here, and it is closed before the new user
    // logs in. The first step that fails ends the function with its code, so 0 means the new
    // operator is logged in.
    if (const int rc = TestEnv::Login("admin"))
        return rc;
    CUserBean user;
    user.strUserName = strName;
    user.nUserLevel = 2;
    // The bean carries the password encrypted, while the login below takes it plain.
    user.strPassword = CCommonUtil::Encrypt("Watch-1");
    user.listMenuPermission = {1101};
    user.mapResourcePermission[100].nPermission = 100;
    user.mapResourcePermission[100].listResourceId = {DomeChannel(), FixedCamera()};
    // A negative camera leaves entry 101 out altogether, which is the user who may watch but not
    // steer.
    if (lPtzCamera >= 0) {
        user.mapResourcePermission[101].nPermission = 101;
        user.mapResourcePermission[101].listResourceId = {lPtzCamera};
    }
    if (const int rc = Svcm()->UserAddElement(user))
        return rc;
    if (const int rc = Svcm()->SessionLogout())
        return rc;
    return Svcm()->SessionLogin("127.0.0.1", 9000, strName, "Watch-1");
}

// Builds a route from pairs of preset number and dwell in seconds: {{1, 5}, {2, 10}} stays 5 s at
// preset 1 and then 10 s at preset 2. Points are numbered from 0 in the order given. Nothing is
// checked here, so tests can build routes the service must refuse.
CCruiseBean Route(int nId, const char* szName, const std::vector<std::pair<int, int>>& points)
{
    CCruiseBean c;
    c.nCruiseId = nId;
    c.strName = szName;
    int i = 0;
    for (const auto& p : points) {
        CTrackBean t;
        t.nIndex = i++;
        t.nPresetNo = p.first;
        t.nDwellTime = p.second;
        c.listTrack.push_back(t);
    }
    return c;
}

// Collects the types of the events it is told of, in order of arrival. The mutex guards the list,
// so a notification may come from another thread than the one calling Take.
class PatrolEvents : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        types.push_back(p->nType);
    }
    std::vector<int> Take()
    {
        // Waits before taking the lock: with the mutex held, a notification still on its way would
        // block in OnNotify during the wait.
        SimControl::WaitIdle(15000);
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<int> out;
        // Swapping empties the list, so the next Take returns only events that came after this
        // one.
        out.swap(types);
        return out;
    }
    std::mutex mutex;
    std::vector<int> types;
};

} // namespace

// The simulated dome: commands move what it shows, presets keep poses,
// routes are checked and stored, patrols walk their points by the clock.
class TestPtzDome : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetClock(1700000000);
    }
    // Runs after failed tests and after each data row as well, so the clock value of one test
    // isn't carried past it.
    void cleanup() { SimControl::SetClock(0); }

    void commandsMoveThePictureAndStop()
    {
        const QImage start = DomeFrame();
        QCOMPARE(DomeFrame(), start); // the same pose draws the same picture

        // 0x0502 starts a turn that goes on with the clock until 0x0908 stops it. The pose is read
        // after the stop and has to hold from then on.
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0502)), 0);
        SimControl::AdvanceClock(2);
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0908)), 0);
        const Svc::Ptz::Pose panned = Svc::Ptz::PoseOf(DomeChannel());
        QVERIFY(panned.dPan > 0.0);
        const QImage moved = DomeFrame();
        QVERIFY(moved != start);
        // Stopped: time passes, the picture stays.
        SimControl::AdvanceClock(3);
        QVERIFY(Svc::Ptz::PoseOf(DomeChannel()) == panned);
        QCOMPARE(DomeFrame(), moved);

        // The lens zooms until stopped, never past 20 times.
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0302)), 0);
        // Far longer than the zoom needs to reach its limit, so the exact comparison with 20.0
        // shows that it stops there and doesn't run past.
        SimControl::AdvanceClock(600);
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0909)), 0);
        QCOMPARE(Svc::Ptz::PoseOf(DomeChannel()).dZoom, 20.0);
        QVERIFY(DomeFrame() != moved);
    }

    void speedSetsHowFastAndIsStored()
    {
        // Speeds run from 1 to 9; the values just outside, 0 and 10, are refused with 2.
        QCOMPARE(Svcm()->PtzSetSpeed(DomeChannel(), 0), 2);
        QCOMPARE(Svcm()->PtzSetSpeed(DomeChannel(), 10), 2);
        QCOMPARE(Svcm()->PtzSetSpeed(DomeChannel(), 9), 0);
        CChannelBean chn;
        QCOMPARE(Svcm()->GetChnInfo(DomeChannel(), chn), 0);
        QCOMPARE(chn.oVideoChn.nPtzSpeed, 9);
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0502)), 0);
        SimControl::AdvanceClock(1);
        // One second at speed 9. The pan itself is taken as the distance covered, which relies on
        // the dome starting at pan 0.
        const double fast = Svc::Ptz::PoseOf(DomeChannel()).dPan;
        // Changed while the dome is still turning, so the new speed must take hold without a new
        // command. The first second's pan is subtracted to leave what speed 1 added. Speeds in
        // proportion would give 9 times the distance, which passes the limit of 8.
        QCOMPARE(Svcm()->PtzSetSpeed(DomeChannel(), 1), 0);
        SimControl::AdvanceClock(1);
        const double slow = Svc::Ptz::PoseOf(DomeChannel()).dPan - fast;
        QVERIFY2(fast > 8 * slow, qPrintable(QStringLiteral("%1 %2").arg(fast).arg(slow)));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<qlonglong>("channel");
        // A set of bits for SimControl::SetChannelRights: 7 has the lowest three set, and 6 lacks
        // the lowest, which is the live right in these rows.
        QTest::addColumn<unsigned int>("rights");
        QTest::addColumn<int>("code");
        QTest::newRow("dome") << "admin" << qlonglong(DomeChannel()) << 7u << 0;
        // The site's operator holds the PTZ right on every camera; a user
        // made with live view but without it may watch the dome, not steer it.
        QTest::newRow("operator") << "operator" << qlonglong(DomeChannel()) << 7u << 0;
        QTest::newRow("no PTZ right on the dome") << "viewer" << qlonglong(DomeChannel()) << 7u << 2025;
        QTest::newRow("PTZ right on another camera") << "steerer" << qlonglong(DomeChannel()) << 7u << 2025;
        QTest::newRow("no live right on the dome") << "admin" << qlonglong(DomeChannel()) << 6u << 2025;
        QTest::newRow("camera without PTZ") << "admin" << qlonglong(FixedCamera()) << 7u << 4;
        QTest::newRow("no such channel") << "admin" << qlonglong(Svc::SiteKeys::ChannelId(999, 0, 1)) << 7u << 2018;
    }

    void refusals()
    {
        QFETCH(QString, user);
        QFETCH(qlonglong, channel);
        QFETCH(unsigned int, rights);
        // Set before the new login, so the session under test begins with these rights in place.
        SimControl::SetChannelRights(channel, rights);
        SVC_VERIFY(Svcm()->SessionLogout());
        // These two users don't exist on a fresh site and are made here. The steerer gets the PTZ
        // right on the fixed camera only, which must not help on the dome.
        if (user == QLatin1String("viewer") || user == QLatin1String("steerer"))
            QCOMPARE(LogInAsNewOperator(user.toStdString(), user == QLatin1String("steerer") ? FixedCamera() : -1), 0);
        else
            QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        const Svc::Ptz::Pose before = Svc::Ptz::PoseOf(channel);
        // Moving, storing a preset and going to one must all answer with the same code, since they
        // depend on the same right and channel.
        QTEST(Svcm()->PtzSetCommand(channel, Cmd(0x0502)), "code");
        CResourceBean preset(9, "Gate");
        QTEST(Svcm()->PtzSetPreset(channel, preset), "code");
        QTEST(Svcm()->PtzGotoPreset(channel, 1), "code");
        QFETCH(int, code);
        if (code != 0) {
            // A movement started in spite of the refusal would show only once time passes, so the
            // clock moves on before the poses are compared.
            SimControl::AdvanceClock(2);
            QVERIFY(Svc::Ptz::PoseOf(channel) == before);
        }
    }

    void presetsKeepTheirPose()
    {
        // Moves the dome away from where it started, so the pose stored as preset 20 differs from
        // that of preset 1.
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0804)), 0);
        SimControl::AdvanceClock(2);
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0908)), 0);
        const QImage saved = DomeFrame();
        CResourceBean gate(20, "Gate");
        QCOMPARE(Svcm()->PtzSetPreset(DomeChannel(), gate), 0);

        // The dome still stands at the pose just stored, so it has to leave first; otherwise going
        // to preset 20 would prove nothing.
        QCOMPARE(Svcm()->PtzGotoPreset(DomeChannel(), 1), 0);
        QVERIFY(DomeFrame() != saved);
        QCOMPARE(Svcm()->PtzGotoPreset(DomeChannel(), 20), 0);
        QCOMPARE(DomeFrame(), saved);

        // The same number again renames and moves that preset.
        CResourceBean renamed(20, "Yard");
        QCOMPARE(Svcm()->PtzSetPreset(DomeChannel(), renamed), 0);
        std::list<CResourceBean> list;
        QCOMPARE(Svcm()->PtzGetPresetList(DomeChannel(), list), 0);
        // The site's own presets are numbered 1 to 8, so number 20 comes last in the list.
        QCOMPARE(QString::fromStdString(list.back().strName), QStringLiteral("Yard"));

        QCOMPARE(Svcm()->PtzDelPreset(DomeChannel(), 20), 0);
        // Deleting a preset that is gone gives 8, the same code as going to it.
        QCOMPARE(Svcm()->PtzDelPreset(DomeChannel(), 20), 8);
        QCOMPARE(Svcm()->PtzGotoPreset(DomeChannel(), 20), 8);
        // Number 0, number 256 and an empty name must each be refused; which code they give is
        // left open.
        for (auto bad : {CResourceBean(0, "Zero"), CResourceBean(256, "Big"), CResourceBean(5, "")}) {
            QVERIFY(Svcm()->PtzSetPreset(DomeChannel(), bad) != 0);
        }
    }

    // The rows stand on both sides of the limits: 2 to 32 points, and a dwell of 5 to 1800 s. A
    // route must also have a number other than 0 and name presets the camera has.
    void routesAreChecked_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("dwell");
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("code");
        QTest::newRow("two points") << 1 << 2 << 5 << 1 << 0;
        QTest::newRow("32 points") << 2 << 32 << 1800 << 2 << 0;
        QTest::newRow("33 points") << 3 << 33 << 10 << 1 << 2;
        QTest::newRow("one point") << 4 << 1 << 10 << 1 << 2;
        QTest::newRow("dwell 4 s") << 5 << 2 << 4 << 1 << 2;
        QTest::newRow("dwell 1801 s") << 6 << 2 << 1801 << 1 << 2;
        QTest::newRow("unknown preset") << 7 << 2 << 10 << 99 << 2;
        QTest::newRow("number 0") << 0 << 2 << 10 << 1 << 2;
    }

    void routesAreChecked()
    {
        QFETCH(int, id);
        QFETCH(int, points);
        QFETCH(int, dwell);
        QFETCH(int, preset);
        std::vector<std::pair<int, int>> list;
        // All points share one preset and one dwell, so a route may visit the same preset many
        // times, as the 32 point row does.
        for (int i = 0; i < points; ++i)
            list.emplace_back(preset, dwell);
        CCruiseBean route = Route(id, "Round", list);
        QTEST(Svcm()->PtzAddCruise(DomeChannel(), route), "code");
        QFETCH(int, code);
        CCruiseBean read;
        read.nCruiseId = id;
        // Reads the route back by its number. A refused one must not have been stored, so the read
        // gives 5040.
        QCOMPARE(Svcm()->PtzGetCruise(DomeChannel(), read), code == 0 ? 0 : 5040);
        if (code == 0)
            QCOMPARE(int(read.listTrack.size()), points);
    }

    void sixteenRoutesAtMostAndGoneRoutes()
    {
        for (int id = 1; id <= 16; ++id) {
            CCruiseBean r = Route(id, "R", {{1, 5}, {2, 5}});
            QCOMPARE(Svcm()->PtzAddCruise(DomeChannel(), r), 0);
        }
        CCruiseBean extra = Route(17, "R", {{1, 5}, {2, 5}});
        QCOMPARE(Svcm()->PtzAddCruise(DomeChannel(), extra), 5041);
        CCruiseBean again = Route(3, "R", {{1, 5}, {2, 5}});
        // All 16 places are taken here, yet a number already in use gives 7 and not the 5041 of a
        // full camera.
        QCOMPARE(Svcm()->PtzAddCruise(DomeChannel(), again), 7);

        QCOMPARE(Svcm()->PtzDelCruise(DomeChannel(), 3), 0);
        CCruiseBean gone = Route(3, "R [x]", {{1, 5}, {2, 5}});
        // Changing a route never adds one: number 3 was just deleted, so the call gives 5040, and
        // the count of 15 below shows that nothing came back.
        QCOMPARE(Svcm()->PtzModifyCruise(DomeChannel(), gone), 5040);
        QCOMPARE(Svcm()->PtzStartCruise(DomeChannel(), 3), 5040);
        CCruiseBean edited = Route(4, "R [x]", {{2, 6}, {3, 7}, {1, 8}});
        QCOMPARE(Svcm()->PtzModifyCruise(DomeChannel(), edited), 0);
        std::list<CCruiseBean> routes;
        QCOMPARE(Svcm()->PtzGetCruiseList(DomeChannel(), routes), 0);
        QCOMPARE(int(routes.size()), 15);
        // Found by number, so the test doesn't depend on the order of the list.
        auto it = std::find_if(routes.begin(), routes.end(), [](const CCruiseBean& c) { return c.nCruiseId == 4; });
        QVERIFY(it != routes.end());
        QCOMPARE(it->strName, std::string("R [x]"));
        // The new track has three points where the old had two; a last dwell of 8 s shows that the
        // points were replaced along with the name.
        QCOMPARE(it->listTrack.back().nDwellTime, 8);
    }

    void patrolWalksItsPointsAndReportsState()
    {
        PatrolEvents events;
        // Attached before the patrol starts, so that the start event isn't missed.
        QCOMPARE(Svcm()->AttachServiceEvent(&events, EVENT_GROUP_PTZ_PATROL), 0);
        CCruiseBean r = Route(1, "Round", {{1, 5}, {2, 10}});
        QCOMPARE(Svcm()->PtzAddCruise(DomeChannel(), r), 0);
        // Visits both presets by hand first, to have the pictures that the patrol's stops are
        // compared with.
        QCOMPARE(Svcm()->PtzGotoPreset(DomeChannel(), 1), 0);
        const QImage atOne = DomeFrame();
        QCOMPARE(Svcm()->PtzGotoPreset(DomeChannel(), 2), 0);
        const QImage atTwo = DomeFrame();
        QVERIFY(atOne != atTwo);

        QCOMPARE(Svcm()->PtzStartCruise(DomeChannel(), 1), 0);
        QCOMPARE(DomeFrame(), atOne);
        // Point 1 holds from 0 to 5 s and point 2 from 5 to 15 s, so 6 s falls in the second. A
        // round lasts 15 s, so 16 s is 1 s into the next one and back at point 1.
        SimControl::AdvanceClock(6);
        QCOMPARE(DomeFrame(), atTwo);
        SimControl::AdvanceClock(10); // 16 s: round again
        QCOMPARE(DomeFrame(), atOne);

        CCruiseStatus status;
        QCOMPARE(Svcm()->GetCruiseStatus(DomeChannel(), status), 0);
        QCOMPARE(status.bCruiseRunning, 1);
        QCOMPARE(status.nCruiseId, 1);
        CIpcCruiseStatus ipc;
        QCOMPARE(Svcm()->PtzGetCruiseStatus(DomeChannel(), ipc), 0);
        QCOMPARE(ipc.nRunning, 1);

        // Steering by hand ends the patrol.
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0402)), 0);
        QCOMPARE(Svcm()->UpdateCruiseStatus(DomeChannel(), status), 0);
        QCOMPARE(status.bCruiseRunning, 0);
        // Exactly two events, one for the start and one for the end: walking from point to point
        // and going to a preset by hand send none in this group.
        QCOMPARE(events.Take(), (std::vector<int>{SVC_EVENT_PATROL_STATE, SVC_EVENT_PATROL_STATE_2}));
        // The observer lives on this function's stack, so it must be detached before the function
        // returns.
        SVC_VERIFY(Svcm()->DetachServiceEvent(&events, EVENT_GROUP_PTZ_PATROL));
    }

    void recordedPatrolReplaysTheTrack()
    {
        CTrackCruiseBean track;
        std::list<CCruiseBean> routes;
        QCOMPARE(Svcm()->PtzGetCruiseList(DomeChannel(), routes), 0);
        QVERIFY(routes.empty());
        QCOMPARE(Svcm()->PtzRecordCruiseTrackRecStop(DomeChannel(), track), 2); // nothing being recorded

        // Records 9 s in all: 3 s standing still, 2 s of turning, and 4 s still again.
        QCOMPARE(Svcm()->PtzRecordCruiseTrackRec(DomeChannel(), track), 0);
        CCruiseStatus status;
        QCOMPARE(Svcm()->GetCruiseStatus(DomeChannel(), status), 0);
        QCOMPARE(status.bTrackRecording, 1);
        const QImage first = DomeFrame();
        SimControl::AdvanceClock(3);
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0504)), 0);
        SimControl::AdvanceClock(2);
        QCOMPARE(Svcm()->PtzSetCommand(DomeChannel(), Cmd(0x0908)), 0);
        const QImage last = DomeFrame();
        SimControl::AdvanceClock(4);
        QCOMPARE(Svcm()->PtzRecordCruiseTrackRecStop(DomeChannel(), track), 0);

        QCOMPARE(Svcm()->PtzGetCruiseList(DomeChannel(), routes), 0);
        QCOMPARE(int(routes.size()), 1);
        // The recorded track is listed as route 0, a number PtzAddCruise refuses, so it can't
        // clash with a route that was added.
        QCOMPARE(routes.front().nCruiseId, 0);

        QCOMPARE(Svcm()->PtzRecordCruiseTrackStart(DomeChannel(), track), 0);
        // Starting the replay takes the dome back to the pose it had when recording began.
        QCOMPARE(DomeFrame(), first);
        SimControl::AdvanceClock(3);
        // Only a change from the first picture is checked, not which pose the replay has reached.
        QVERIFY(DomeFrame() != first);
        QCOMPARE(Svcm()->GetCruiseStatus(DomeChannel(), status), 0);
        QCOMPARE(status.bCruiseRunning, 1);
        QCOMPARE(status.nCruiseId, 0);
        QCOMPARE(Svcm()->PtzRecordCruiseTrackStop(DomeChannel(), track), 0);
        QCOMPARE(Svcm()->PtzRecordCruiseTrackDel(DomeChannel(), track), 0);
        QCOMPARE(Svcm()->PtzRecordCruiseTrackStart(DomeChannel(), track), 5040);
        Q_UNUSED(last);
    }

    void areaZoomTurnsAndZoomsTheDome()
    {
        QWidget window;
        window.resize(400, 300);
        const N_HWND h = reinterpret_cast<N_HWND>(window.winId());
        // The area zoom is given a window and no channel, so the dome must be playing in that
        // window first. The idle window further down, where nothing plays, gives 8002.
        QCOMPARE(Svcm()->AvPlayLive(DomeChannel(), h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        const QRect wnd(0, 0, 400, 300);
        // A quarter of the window, right of the centre: turn right, zoom 4 times.
        QCOMPARE(Svcm()->AvAreaZoom(h, 0, QRect(250, 100, 100, 75), wnd), 0);
        const Svc::Ptz::Pose in = Svc::Ptz::PoseOf(DomeChannel());
        QVERIFY(in.dPan > 0.0 && in.dPan < 90.0);
        QCOMPARE(in.dZoom, 4.0);
        // Mode 1 works the other way: the same quarter, now around the centre, divides the zoom by
        // 4 and brings it from 4 back to 1.
        QCOMPARE(Svcm()->AvAreaZoom(h, 1, QRect(150, 112, 100, 75), wnd), 0);
        QCOMPARE(Svc::Ptz::PoseOf(DomeChannel()).dZoom, 1.0);
        QCOMPARE(Svcm()->AvAreaZoom(h, 2, QRect(150, 112, 100, 75), wnd), 2);
        // 350 + 100 is 450 in a window 400 wide, and 250 + 75 is 325 in one 300 high.
        QCOMPARE(Svcm()->AvAreaZoom(h, 0, QRect(350, 250, 100, 75), wnd), 2); // reaches out of the window
        QWidget idle;
        QCOMPARE(Svcm()->AvAreaZoom(reinterpret_cast<N_HWND>(idle.winId()), 0, QRect(1, 1, 10, 10), wnd), 8002);
        SVC_VERIFY(Svcm()->AvStopPlay(h));
    }

    // What the client is offered follows the right: the channel record's
    // PTZ ability, the playing window's PTZ capability, positioning in the
    // window.
    void theDomeOffersPtzOnlyWithTheRight_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("steers");
        QTest::newRow("operator") << "operator" << true;
        QTest::newRow("without the PTZ right") << "viewer" << false;
    }
    void theDomeOffersPtzOnlyWithTheRight()
    {
        QFETCH(QString, user);
        QFETCH(bool, steers);
        // The administrator from init is logged in at this point and would have the right in both
        // rows.
        SVC_VERIFY(Svcm()->SessionLogout());
        if (user == QLatin1String("viewer"))
            QCOMPARE(LogInAsNewOperator("viewer", -1), 0);
        else
            QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        CChannelBean chn;
        QCOMPARE(Svcm()->GetChnInfo(DomeChannel(), chn), 0);
        // Bit 0x08 follows the user's right, while bPtz below describes the camera and stays 1 for
        // everyone.
        QCOMPARE((chn.nAbility & 0x08) != 0, steers);
        QCOMPARE(chn.oVideoChn.bPtz, 1); // still a dome
        QWidget window;
        window.resize(400, 300);
        const N_HWND h = reinterpret_cast<N_HWND>(window.winId());
        QCOMPARE(Svcm()->AvPlayLive(DomeChannel(), h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        unsigned int caps = 0;
        QCOMPARE(Svcm()->AvPlayGetCapability(h, &caps), 0);
        QCOMPARE((caps & 0x80) != 0, steers);
        QCOMPARE(Svcm()->AvSet3DPosition(h, 1), steers ? 0 : 2025);
        QCOMPARE(Svcm()->AvAreaZoom(h, 0, QRect(250, 100, 100, 75), QRect(0, 0, 400, 300)), steers ? 0 : 2025);
        std::list<CResourceBean> presets;
        // Reading the presets doesn't need the PTZ right, so both users get all eight.
        QCOMPARE(Svcm()->PtzGetPresetList(DomeChannel(), presets), 0);
        QCOMPARE(int(presets.size()), 8);
        SVC_VERIFY(Svcm()->AvStopPlay(h));
    }

    void guardIsStoredAndOffNeedsNoTarget()
    {
        // The answer is a code and not a yes or no: 0 for the dome, 1 for the camera without PTZ.
        QCOMPARE(Svcm()->PtzGetPresetCruiseCap(DomeChannel()), 0);
        QCOMPARE(Svcm()->PtzGetPresetCruiseCap(FixedCamera()), 1);
        CWatchBean off;
        off.nEnable = 0;
        off.nIdleTime = 0;
        QCOMPARE(Svcm()->PtzSetGuard(DomeChannel(), off), 0);
        CWatchBean on;
        on.nEnable = 1;
        on.nType = 2;
        // One second over the longest idle time, which is 3600; that value itself is accepted
        // below.
        on.nIdleTime = 3601;
        QCOMPARE(Svcm()->PtzSetGuard(DomeChannel(), on), 2);
        on.nIdleTime = 3600;
        QCOMPARE(Svcm()->PtzSetGuard(DomeChannel(), on), 0);
        // Read into a new bean, so the values compared can only come from the service.
        CWatchBean read;
        QCOMPARE(Svcm()->PtzGetGuard(DomeChannel(), read), 0);
        QCOMPARE(read.nEnable, 1);
        QCOMPARE(read.nType, 2);
        QCOMPARE(read.nIdleTime, 3600);
    }
};

CORVANE_TEST(TestPtzDome)
#include "tst_ptzdome.moc"
