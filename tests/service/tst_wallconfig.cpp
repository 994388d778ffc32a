// Setting walls up through the service: walls added, edited and deleted with
// their bindings, checked, stored and evented; the limits on walls; the
// questions the wall dialog asks (bound outputs, walls per device, cards).
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <mutex>
#include <vector>

namespace WallConfigServiceTests {

// Drives the wall set-up calls of the service and reads back what was stored. Wall builds a
// description from the channel ids that Channel and Output pack; VideoWallAddWall writes the new
// id into that same object, and the later get, edit and delete calls go by it. WallEvents collects
// wall events beside these calls until Take waits for idle and hands them over. The service
// singleton and SimControl's settings are shared by the slots, so init starts a new service and
// logs in before a slot runs.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Devices of the wallcfg site.
const long long kDecoder = 2;      // 32 outputs
const long long kController = 3;   // 1296 outputs
const long long kCardRecorder = 4; // 4, 5, 6: two card outputs each

// Packs a channel id: the device in the low 32 bits, the index in bits 32 to 47, the kind from bit
// 48 up. Output 5 of device 2 is ((kind << 16 | 5) << 32) | 2. An index outside 0 to 65535 would
// run into the kind.
CHN_ID Channel(long long dev, int kind, int idx)
{
    // The kind is widened to 64 bits before the shifts; on a 32-bit int the shift by 32 would be
    // undefined.
    return static_cast<CHN_ID>(((static_cast<unsigned long long>(kind) << 16 | static_cast<unsigned>(idx)) << 32) | dev);
}

CHN_ID Output(int idx, long long dev = kDecoder)
{
    return Channel(dev, CHN_TYPE_DECODE_OUT, idx);
}

// A wall of rows x columns whose screens show the given outputs in order.
CVideoWallInfo Wall(const std::string& name, int type, const std::vector<CHN_ID>& outputs, int rows = 1, int cols = 2,
                    long long dev = 0)
{
    CVideoWallInfo w;
    w.strName = name;
    w.nWallType = type;
    w.lDevId = dev;
    w.nRows = rows;
    w.nColumns = cols;
    w.nResolution = 20;
    // Counted up before use, so the first output lands on screen 1. Numbers run row by row: on a 2
    // x 2 wall, screens 2 and 4 form the right column. Fewer outputs than screens leave the last
    // screens unbound, which the service accepts as long as one is bound.
    long long screen = 0;
    for (CHN_ID out : outputs)
        w.mapBind[++screen].lOutputId = out;
    return w;
}

int WallCount()
{
    std::list<CVideoWallInfo> walls;
    SVC_EXPECT(svc()->VideoWallGetList(walls));
    return static_cast<int>(walls.size());
}

// Keeps wall changes as pairs of lParam1 and lParam2, which the tests read as the wall id and the
// operation: 0 added, 1 deleted, 2 edited. It is attached by address, so it has to be detached
// before it goes out of scope.
class WallEvents : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* e) override
    {
        // The group also brings changes of scene windows. Without this filter the window added
        // between two Take calls would stand in the list next to the edit.
        if (e->nType != SVC_EVENT_WALL_CHANGED)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back({e->lParam1, e->lParam2});
    }
    std::vector<std::pair<long long, long long>> Take()
    {
        // Waits before taking the lock: OnNotify needs the same mutex, and holding it here would
        // stall the very deliveries being waited for.
        SimControl::WaitIdle(15000);
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::pair<long long, long long>> out;
        out.swap(m_events);
        return out;
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<long long, long long>> m_events;
};

// QtTest runs init and cleanup around each slot and each data row, so a row starts with no walls
// stored and leaves none to the next.
class TestWallConfigService : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Faults go first, so that one left armed cannot hit the start of the service. The login
        // comes last because it belongs to the service just started.
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService("wallcfg"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::ClearFaults(); }

    void addEditDeleteAreStoredAndEvented()
    {
        WallEvents events;
        SVC_VERIFY(svc()->AttachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL}));
        CVideoWallInfo wall = Wall("Lobby", VIDEO_WALL_DECODER, {Output(1), Output(2), Output(3), Output(4)}, 2, 2);
        wall.mapScreenResolution[2] = 7;
        QCOMPARE(svc()->VideoWallAddWall(wall), int(SVC_OK));
        QVERIFY(wall.lWallId > 0);
        QCOMPARE(wall.lDevId, kDecoder); // a decoder wall takes its outputs' decoder
        QCOMPARE(events.Take(), (std::vector<std::pair<long long, long long>>{{wall.lWallId, 0}}));

        CVideoWallInfo stored;
        QCOMPARE(svc()->VideoWallGetWall(wall.lWallId, stored), int(SVC_OK));
        QCOMPARE(stored.strName, std::string("Lobby"));
        QCOMPARE(stored.mapBind, wall.mapBind);
        QCOMPARE(stored.mapScreenResolution, (std::map<long long, int>{{2, 7}}));
        QCOMPARE(stored.nWallNo, 1);
        // A new wall plays a scene at once, so its screen windows can be written.
        CVideoWallSceneInfo scene;
        QCOMPARE(svc()->VideoWallGetCurSceneInfo(wall.lWallId, scene), int(SVC_OK));
        QVERIFY(scene.lId > 0);
        // One window, filled in place. A screen is 10080 units wide and high, so 10080 to 20159
        // across is the second column, and 20159 down ends the second row.
        std::list<CVideoWallSceneWndInfo> wnds(1);
        wnds.front().nLeft = 10080;
        wnds.front().nRight = 20159;
        wnds.front().nBottom = 20159; // screens 2 and 4
        wnds.front().nLayout = 0;
        QCOMPARE(svc()->VideoWallAddSceneWnds(wall.lWallId, wnds), int(SVC_OK));

        int status = -1;
        QCOMPARE(svc()->DevGetChannelStatus(Output(1), 0, status), int(SVC_OK));
        QCOMPARE(status, 1);
        // The second argument names a wall whose own bindings do not count; with 0 above, output 1
        // counted as taken.
        QCOMPARE(svc()->DevGetChannelStatus(Output(1), wall.lWallId, status), int(SVC_OK));
        QCOMPARE(status, 0); // the wall itself may bind it again
        QCOMPARE(svc()->DevGetChannelStatus(Output(9), 0, status), int(SVC_OK));
        QCOMPARE(status, 0);

        // One column less: the window on the second column goes with it.
        CVideoWallInfo edit = stored;
        edit.strName = "Lobby North";
        edit.nColumns = 1;
        // Screen numbers shift with the columns: the first screen of the second row was 3 and is
        // now 2, so output 3 moves to key 2. Outputs 2 and 4 drop out.
        edit.mapBind = {{1, {Output(1), 0}}, {2, {Output(3), 0}}};
        edit.mapScreenResolution.clear();
        QCOMPARE(svc()->VideoWallEditWall(edit), int(SVC_OK));
        QCOMPARE(events.Take(), (std::vector<std::pair<long long, long long>>{{wall.lWallId, 2}}));
        QCOMPARE(svc()->VideoWallGetWall(wall.lWallId, stored), int(SVC_OK));
        QCOMPARE(stored.strName, std::string("Lobby North"));
        QCOMPARE(stored.nColumns, 1);
        QCOMPARE(stored.mapBind, edit.mapBind);
        QVERIFY(stored.mapScreenResolution.empty());
        std::list<CVideoWallSceneWndBean> left;
        QCOMPARE(svc()->VideoWallGetSceneWndList(wall.lWallId, left), int(SVC_OK));
        QVERIFY(left.empty());
        QCOMPARE(svc()->DevGetChannelStatus(Output(2), 0, status), int(SVC_OK));
        QCOMPARE(status, 0); // released by the edit

        QCOMPARE(svc()->VideoWallCheckWallExist(stored), int(SVC_OK));
        std::list<CBatchTaskResult> del(2);
        del.front().lId = wall.lWallId;
        del.back().lId = 999;
        // A partly failed batch is not undone: the real wall is deleted, yet the call returns the
        // code of the unknown id 999. Which item failed is told only by nResult.
        QCOMPARE(svc()->VideoWallDelWall(del), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(del.front().nResult, int(SVC_OK));
        QCOMPARE(del.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(events.Take(), (std::vector<std::pair<long long, long long>>{{wall.lWallId, 1}}));
        QCOMPARE(WallCount(), 0);
        QCOMPARE(svc()->VideoWallCheckWallExist(stored), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(svc()->DevGetChannelStatus(Output(1), 0, status), int(SVC_OK));
        QCOMPARE(status, 0);
        SVC_VERIFY(svc()->DetachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL}));
    }

    // field picks the change made in the switch of badWallsAreRefused, so the numbers here and the
    // case labels have to match.
    void badWallsAreRefused_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty name") << 0 << int(SVC_ERR_NAME_EMPTY);
        QTest::newRow("21 characters") << 1 << int(SVC_ERR_NAME_TOO_LONG);
        QTest::newRow("name taken") << 2 << int(SVC_ERR_NAME_EXISTS);
        QTest::newRow("output of another wall") << 3 << int(SVC_ERR_DECODING_CHANNEL_IN_USE);
        QTest::newRow("one output twice") << 4 << int(SVC_ERR_DECODING_CHANNEL_IN_USE);
        QTest::newRow("screen beyond the wall") << 5 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("no resolution") << 6 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("resolution no output shows") << 7 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("no screen bound") << 8 << int(SVC_ERR_CHANNEL_NOT_BOUND);
        QTest::newRow("controller wall on a decoder's output") << 9 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("more rows than the device shows") << 10 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("camera as output") << 11 << int(SVC_ERR_OBJECT_NOT_FOUND);
        QTest::newRow("small pitch on a decoder") << 12 << int(SVC_ERR_INVALID_PARAMETER);
    }
    void badWallsAreRefused()
    {
        QFETCH(int, field);
        QFETCH(int, expected);
        CVideoWallInfo first = Wall("First", VIDEO_WALL_DECODER, {Output(1)});
        QCOMPARE(svc()->VideoWallAddWall(first), int(SVC_OK));
        // Valid as it stands; each case spoils one point of it, so the expected code can only come
        // from that point.
        CVideoWallInfo w = Wall("Second", VIDEO_WALL_DECODER, {Output(2), Output(3)});
        switch (field) {
        case 0: w.strName.clear(); break;
        case 1: w.strName = std::string(21, 'x'); break;
        case 2: w.strName = "First"; break;
        case 3: w.mapBind[2].lOutputId = Output(1); break;
        case 4: w.mapBind[2].lOutputId = Output(2); break;
        case 5: w.mapBind[3].lOutputId = Output(4); break;
        case 6: w.nResolution = 27; break;
        case 7: w.nResolution = 0; break; // the site's outputs show 3 to 26
        case 8: w.mapBind.clear(); break;
        case 9:
            w.nWallType = VIDEO_WALL_JN;
            w.lDevId = kController;
            break;
        case 10: w.nRows = 9; break;
        case 11: w.mapBind[2].lOutputId = Channel(1, CHN_TYPE_VIDEO, 1); break;
        case 12:
            w.bCustomSize = 1;
            w.nStdScreenWidth = 1920;
            w.nStdScreenHeight = 1080;
            break;
        }
        QCOMPARE(svc()->VideoWallAddWall(w), expected);
        QCOMPARE(WallCount(), 1);
        // An edit of the stored wall is checked the same way and changes
        // nothing (its own name and output are its own to keep).
        w.lWallId = first.lWallId;
        // Case 4 stays in, unlike 2 and 3: one output on two screens is refused inside a single
        // wall as well, whoever owns the output.
        if (field != 2 && field != 3) {
            QCOMPARE(svc()->VideoWallEditWall(w), expected);
            CVideoWallInfo stored;
            QCOMPARE(svc()->VideoWallGetWall(first.lWallId, stored), int(SVC_OK));
            QCOMPARE(stored.strName, std::string("First"));
            QCOMPARE(stored.mapBind, first.mapBind);
        }
    }

    void twentyWallsAndTwoCardWalls()
    {
        for (int i = 1; i <= 2; ++i) {
            CVideoWallInfo card = Wall("Card " + std::to_string(i), VIDEO_WALL_CARD,
                                       {Channel(kCardRecorder + i - 1, CHN_TYPE_CARD_OUT, 1)}, 1, 2, kCardRecorder + i - 1);
            QCOMPARE(svc()->VideoWallAddWall(card), int(SVC_OK));
        }
        QCOMPARE(svc()->GetCardVideoWallCount(), 2);
        QCOMPARE(svc()->CheckDecDevWallExist(kCardRecorder, VIDEO_WALL_CARD), 1);
        QCOMPARE(svc()->CheckDecDevWallExist(kCardRecorder + 2, VIDEO_WALL_CARD), 0);
        QCOMPARE(svc()->DevCheckDevCard(kCardRecorder + 2), 1);
        QCOMPARE(svc()->DevCheckDevCard(kDecoder), 0);
        CVideoWallInfo third = Wall("Card 3", VIDEO_WALL_CARD, {Channel(kCardRecorder + 2, CHN_TYPE_CARD_OUT, 1)}, 1, 2,
                                    kCardRecorder + 2);
        // Refused with only two walls stored, so the limit is the one on card walls, not the total
        // of 20 reached further down.
        QCOMPARE(svc()->VideoWallAddWall(third), int(SVC_ERR_NO_MORE_DEVICES_ALLOWED));

        for (int i = 1; i <= 18; ++i) {
            CVideoWallInfo w = Wall("Decoder " + std::to_string(i), VIDEO_WALL_DECODER, {Output(i)});
            QCOMPARE(svc()->VideoWallAddWall(w), int(SVC_OK));
            // The card walls hold numbers 1 and 2, so i = 1 gets 3 and i = 18 gets 20.
            QCOMPARE(w.nWallNo, 2 + i);
        }
        QCOMPARE(WallCount(), 20);
        CVideoWallInfo more = Wall("Decoder 19", VIDEO_WALL_DECODER, {Output(19)});
        QCOMPARE(svc()->VideoWallAddWall(more), int(SVC_ERR_NO_MORE_DEVICES_ALLOWED));
        QCOMPARE(WallCount(), 20);
        QCOMPARE(svc()->VideoWallGetDevWallNum(kDecoder), 18);
    }

    void controllerCarriesItsMaximumOfWalls()
    {
        CADUCapability cap;
        QCOMPARE(svc()->JnDevGetCap(kController, cap), int(SVC_OK));
        QVERIFY(cap.nCustomSizeSupport != 0);
        // Outputs count from 1, hence i + 1. The limit has to stay below 100, so that output 100
        // is still free afterwards.
        for (int i = 0; i < cap.nMaxWall; ++i) {
            CVideoWallInfo w = Wall("JN " + std::to_string(i), VIDEO_WALL_JN, {Output(i + 1, kController)}, 1, 2, kController);
            QCOMPARE(svc()->VideoWallAddWall(w), int(SVC_OK));
        }
        QCOMPARE(svc()->VideoWallGetDevWallNum(kController), cap.nMaxWall);
        CVideoWallInfo w = Wall("JN over", VIDEO_WALL_JN, {Output(100, kController)}, 1, 2, kController);
        QCOMPARE(svc()->VideoWallAddWall(w), int(SVC_ERR_NO_MORE_DEVICES_ALLOWED));
        // Small-pitch LED sizes: a missing last size takes the standard one.
        std::list<CBatchTaskResult> del(1);
        std::list<CVideoWallInfo> walls;
        SVC_VERIFY(svc()->VideoWallGetList(walls));
        del.front().lId = walls.front().lWallId;
        QCOMPARE(svc()->VideoWallDelWall(del), int(SVC_OK));
        // w was refused above, so it is still unstored and can be added now. The last column width
        // and last row height are left unset and come back as 1280 and 720.
        w.bCustomSize = 1;
        w.nStdScreenWidth = 1280;
        w.nStdScreenHeight = 720;
        QCOMPARE(svc()->VideoWallAddWall(w), int(SVC_OK));
        CVideoWallInfo stored;
        QCOMPARE(svc()->VideoWallGetWall(w.lWallId, stored), int(SVC_OK));
        QCOMPARE(stored.bCustomSize, 1);
        QCOMPARE(stored.nLastColumnWidth, 1280);
        QCOMPARE(stored.nLastRowHeight, 720);
    }

    void settingUpNeedsTheRight()
    {
        // Takes the right from the admin who is logged in, so the refusal comes from the right
        // alone and not from the session.
        SimControl::SetPermissionOverride(USER_PERM_CONFIG_WALL, false);
        CVideoWallInfo w = Wall("Lobby", VIDEO_WALL_DECODER, {Output(1)});
        QCOMPARE(svc()->VideoWallAddWall(w), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(WallCount(), 0);
        SimControl::ClearPermissionOverrides();
    }
};

CORVANE_TEST(TestWallConfigService)

} // namespace WallConfigServiceTests

#include "tst_wallconfig.moc"
