// Video walls of the simulated site: the walls, scenes and panes the site
// description gives, window changes checked against the wall's device and
// the session's rights, pane plays, and what a decoder or camera going off
// line does to the panes and events.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "wallsite.h"

#include "CommonUtil.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <algorithm>
#include <mutex>
#include <vector>

namespace WallServiceTests {

// Checks a site whose walls, scenes and windows exist from the start, by reading it, changing it
// and reading it again. Windows takes the current scene of a wall, Window fetches one window by
// the id found there, and Area builds the input for new ones, so a stored result is judged by a
// new read. Play calls write a handle back into the object passed in, and stopping a playback
// needs that handle. Some slots steer SimControl's clock, device states and single failures, and
// let the service go idle or take the logged events before judging what followed.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

using namespace WallSite;

// Reads the window as the service holds it now; a copy kept in a test does not follow later
// changes.
CVideoWallSceneWndBean Window(WALL_ID wall, int wndId)
{
    CVideoWallSceneWndBean wnd;
    SVC_EXPECT(svc()->VideoWallGetSceneWnd(wall, wndId, wnd));
    return wnd;
}

std::list<CVideoWallSceneWndBean> Windows(WALL_ID wall)
{
    CVideoWallScene scene;
    SVC_EXPECT(svc()->VideoWallGetCurScene(wall, 0, scene));
    return scene.listWnd;
}

// Takes the corners as they are: nothing is put in order, so an empty or upside-down area reaches
// the service, as the refusal tests need. Id, number and layout keep their defaults.
CVideoWallSceneWndInfo Area(int x1, int y1, int x2, int y2)
{
    CVideoWallSceneWndInfo wnd;
    wnd.nLeft = x1;
    wnd.nTop = y1;
    wnd.nRight = x2;
    wnd.nBottom = y2;
    return wnd;
}

class TestWalls : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SimControl::ClearFaults();
        // The default site, not a named one: its three walls and their scenes are what the slots
        // count on. It is set up again before each slot and each data row, so an edit or delete
        // does not carry over to a later one.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::ClearFaults(); }

    void siteHasWallsOfEachKind()
    {
        std::list<CVideoWallInfo> walls;
        QCOMPARE(svc()->VideoWallGetList(walls), int(SVC_OK));
        QCOMPARE(int(walls.size()), 3);
        CVideoWallInfo lobby = walls.front();
        QCOMPARE(lobby.strName, std::string("Lobby Wall"));
        QCOMPARE(lobby.nWallType, int(VIDEO_WALL_DECODER));
        QCOMPARE(lobby.lDevId, kDecoder);
        QCOMPARE(int(lobby.mapBind.size()), 4);
        QCOMPARE(lobby.mapBind.at(3).lOutputId, Channel(kDecoder, CHN_TYPE_DECODE_OUT, 3));

        CVideoWallInfo room;
        QCOMPARE(svc()->VideoWallGetWall(kControlRoom, room), int(SVC_OK));
        QCOMPARE(room.nWallType, int(VIDEO_WALL_JN));
        QCOMPARE(int(room.mapBind.size()), 8);
        // Eight outputs on nine screens: the key of the unbound screen is missing from the map,
        // not stored with an empty output.
        QVERIFY(!room.mapBind.count(9));
        CVideoWallInfo card;
        QCOMPARE(svc()->VideoWallGetWall(kCardWall, card), int(SVC_OK));
        QCOMPARE(card.nWallType, int(VIDEO_WALL_CARD));
        QCOMPARE(card.mapBind.at(1).lOutputId, Channel(kNvrA, CHN_TYPE_CARD_OUT, 1));

        // The bound outputs are real decoder channels, named for the screens.
        CChannelBean output;
        QCOMPARE(svc()->GetChnInfo(lobby.mapBind.at(1).lOutputId, output), int(SVC_OK));
        QCOMPARE(output.nChnType, int(CHN_TYPE_DECODE_OUT));
        QCOMPARE(output.strChnName, std::string("HDMI 1"));
        QVERIFY(!output.oDecodeChn.listResolution.empty());

        // Reused for both walls: the controller's answer sets nOverlapSupport, so the check after
        // the second call also shows that the decoder's answer replaced it.
        CADUCapability cap;
        QCOMPARE(svc()->VideoWallGetCap(room, cap), int(SVC_OK));
        QCOMPARE(cap.nOpenWndMode, 3);
        QVERIFY(cap.nLayerSupport && cap.nOverlapSupport && cap.nWndManage);
        QCOMPARE(svc()->VideoWallGetCap(lobby, cap), int(SVC_OK));
        QCOMPARE(cap.nOpenWndMode, 2);
        QVERIFY(!cap.nOverlapSupport);
        int w = 0, h = 0;
        QCOMPARE(CCommonUtil::GetRealPixel(lobby.nResolution, w, h), 1);
        QCOMPARE(QSize(w, h), QSize(1920, 1080));
        // Returns 0 for a number that names no resolution; w and h are not looked at then.
        QCOMPARE(CCommonUtil::GetRealPixel(27, w, h), 0);
    }

    void sceneHoldsWindowsAndPanes()
    {
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(kLobbyWall, VIDEO_WALL_DECODER, scene), int(SVC_OK));
        QCOMPARE(scene.strName, std::string("Day"));
        QCOMPARE(int(scene.listWnd.size()), 4);
        const CVideoWallSceneWndBean first = scene.listWnd.front();
        // The last unit is kUnits - 1, so the window ends just before the next screen, which
        // starts at kUnits.
        QCOMPARE(first.Area(), QRect(QPoint(0, 0), QPoint(kUnits - 1, kUnits - 1)));
        QCOMPARE(first.nLayout, int(VIDEO_LAYOUT_4));
        // On a decoder wall a window belongs to the output of its screen; on the controller wall
        // below, lChnId is the controller's own id.
        QCOMPARE(first.lChnId, Channel(kDecoder, CHN_TYPE_DECODE_OUT, 1));
        QCOMPARE(int(first.mapSubWnd.size()), 4);
        // Panes count from 0, so key 2 is the third of the four.
        QCOMPARE(first.mapSubWnd.at(2).lChnId, Camera(kNvrA, 3));
        QCOMPARE(first.mapSubWnd.at(2).nPlayType, int(WND_PLAY_TYPE_WALL_LIVE));
        QCOMPARE(first.mapSubWnd.at(2).nState, 0);
        // The fourth screen shows a camera that is off line: the pane says so.
        const CVideoWallSceneWndBean last = scene.listWnd.back();
        QCOMPARE(last.mapSubWnd.at(0).lChnId, Camera(kLoadingBay));
        QCOMPARE(last.mapSubWnd.at(0).nState, int(SVC_ERR_CAMERA_OFFLINE));

        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, VIDEO_WALL_JN, scene), int(SVC_OK));
        QCOMPARE(int(scene.listWnd.size()), 4);
        QCOMPARE(scene.listWnd.front().lChnId, kController);
        // A local input of the controller plays as an encoder input.
        const CVideoWallSceneWndBean input = *std::next(scene.listWnd.begin());
        QVERIFY(input.bLocked);
        QCOMPARE(input.mapSubWnd.at(0).nChnKind, int(CHN_TYPE_LOCAL_INPUT));
        QCOMPARE(input.mapSubWnd.at(0).nPlayType, int(WND_PLAY_TYPE_ENCODER_INPUT));

        std::list<long long> audio;
        QCOMPARE(svc()->VideoWallGetAudioOutChnlList(kControlRoom, audio), int(SVC_OK));
        QCOMPARE(int(audio.size()), 2);
        QCOMPARE(svc()->GetHvAudioChnName(kControlRoom, audio.front()), QStringLiteral("Audio Out 1"));
        // audio holds two entries from the controller wall, so the call also has to clear the list
        // it is given.
        QCOMPARE(svc()->VideoWallGetAudioOutChnlList(kLobbyWall, audio), int(SVC_OK));
        QVERIFY(audio.empty());
    }

    void windowChangesAreCheckedStoredAndEvented_data()
    {
        QTest::addColumn<qlonglong>("wall");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("layout");
        // 0 leaves the number to the service, which then picks one above 0.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("expected");

        const QRect screen4(QPoint(kUnits, kUnits), QPoint(2 * kUnits - 1, 2 * kUnits - 1));
        QTest::newRow("controller, anywhere") << qlonglong(kControlRoom) << QRect(QPoint(100, 200), QPoint(9000, 8000)) << 0 << 0 << int(SVC_OK);
        // The far edge 3 * kUnits is still inside; the next row goes one unit further and is
        // refused.
        QTest::newRow("controller, reaching the wall's edge") << qlonglong(kControlRoom)
                                                              << QRect(QPoint(20000, 20000), QPoint(3 * kUnits, 3 * kUnits)) << 0 << 0 << int(SVC_OK);
        QTest::newRow("beyond the wall") << qlonglong(kControlRoom) << QRect(QPoint(20000, 20000), QPoint(3 * kUnits + 1, 25000)) << 0 << 0 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("empty area") << qlonglong(kControlRoom) << QRect(QPoint(500, 500), QPoint(500, 900)) << 0 << 0 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("number taken") << qlonglong(kControlRoom) << QRect(QPoint(100, 200), QPoint(9000, 8000)) << 0 << 1 << int(SVC_ERR_INVALID_WINDOW_NUMBER);
        QTest::newRow("layout not offered") << qlonglong(kControlRoom) << QRect(QPoint(100, 200), QPoint(9000, 8000)) << 5 << 0 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("more panes than the controller decodes") << qlonglong(kControlRoom)
                                                                << QRect(QPoint(100, 200), QPoint(9000, 8000)) << 20 << 0 << int(SVC_ERR_NO_MORE_DECODING_CHANNELS_ALLOWED);
        // The site already shows a window on each of the four lobby screens, and a decoder wall
        // allows no overlap.
        QTest::newRow("decoder wall, a screen already shown") << qlonglong(kLobbyWall) << screen4 << 0 << 0 << int(SVC_ERR_TOO_MANY_WINDOWS_OVERLAP);
    }
    void windowChangesAreCheckedStoredAndEvented()
    {
        QFETCH(qlonglong, wall);
        QFETCH(QRect, area);
        QFETCH(int, layout);
        QFETCH(int, number);
        QFETCH(int, expected);
        WallEventLog events;
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        const int before = int(Windows(wall).size());
        CVideoWallSceneWndInfo wnd = Area(area.left(), area.top(), area.right(), area.bottom());
        wnd.nLayout = layout;
        wnd.nWndNo = number;
        // -1 leaves the channel to the service; on a controller wall it comes back as the
        // controller.
        wnd.lChnId = -1;
        QCOMPARE(svc()->VideoWallAddSceneWnd(wall, wnd), expected);
        const auto seen = events.Take();
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        // A refused window must leave no trace: same number of windows, no event. The checks below
        // need the id and number that a successful add fills in.
        if (expected != 0) {
            QCOMPARE(int(Windows(wall).size()), before);
            QVERIFY(seen.empty());
            return;
        }
        QVERIFY(wnd.nWndId > 0);
        QVERIFY(wnd.nWndNo > 0);
        const CVideoWallSceneWndBean stored = Window(wall, wnd.nWndId);
        QCOMPARE(stored.Area(), area);
        // Holds because the rows that succeed are all on the controller wall; a window on a
        // decoder wall has an output here.
        QCOMPARE(stored.lChnId, kController);
        QCOMPARE(int(seen.size()), 1);
        QCOMPARE(seen[0].nType, int(SVC_EVENT_WALL_WINDOWS_CHANGED));
        QCOMPARE(seen[0].nOperation, 0LL);
        // One item per window: its id, then the wall. Operation 0 is an add.
        QCOMPARE(seen[0].items, (VideoWallChangeList{{wnd.nWndId, wall}}));
    }

    void editMoveSplitLockAndDelete()
    {
        const int wndId = Windows(kControlRoom).front().nWndId;
        CVideoWallSceneWndInfo wnd = Window(kControlRoom, wndId);
        // Both edges move, so the width stays. The window starts at 0, hence 1000 in the check.
        wnd.nLeft += 1000;
        wnd.nRight += 1000;
        QCOMPARE(svc()->VideoWallEditSceneWnd(kControlRoom, wnd), int(SVC_OK));
        QCOMPARE(Window(kControlRoom, wndId).nLeft, 1000);

        // Fewer panes: those beyond the new layout stop with it.
        QCOMPARE(Window(kControlRoom, wndId).mapSubWnd.count(3), size_t(1));
        QCOMPARE(svc()->VideoWallSetLayout(kControlRoom, wndId, VIDEO_LAYOUT_2), int(SVC_OK));
        QCOMPARE(Window(kControlRoom, wndId).nLayout, int(VIDEO_LAYOUT_2));
        QCOMPARE(Window(kControlRoom, wndId).mapSubWnd.count(3), size_t(0));

        QCOMPARE(svc()->VideoWallSetLocked(kControlRoom, wndId, 1), int(SVC_OK));
        // Read again because the stored window now has another layout and a lock; editing the
        // older copy would ask for more than a move.
        wnd = Window(kControlRoom, wndId);
        wnd.nLeft += 500;
        // A lock holds the place only: setting the layer, maximising a pane and deleting the
        // window all work below while it is locked.
        QCOMPARE(svc()->VideoWallEditSceneWnd(kControlRoom, wnd), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(Window(kControlRoom, wndId).nLeft, 1000);
        QCOMPARE(svc()->VideoWallSetLayer(kControlRoom, wndId, 1500), int(SVC_OK));
        QCOMPARE(Window(kControlRoom, wndId).nLayer, 1500);
        QCOMPARE(svc()->VideoWallMaxSubWnd(kControlRoom, wndId, 1, 1), int(SVC_OK));
        QCOMPARE(Window(kControlRoom, wndId).nFullScreenState, 1);
        // Pane 2 does not exist in a layout of two, whose panes are 0 and 1.
        QCOMPARE(svc()->VideoWallMaxSubWnd(kControlRoom, wndId, 2, 1), int(SVC_ERR_INVALID_PARAMETER));

        // A decoder wall has no layers.
        QCOMPARE(svc()->VideoWallSetLayer(kLobbyWall, Windows(kLobbyWall).front().nWndId, 20), int(SVC_ERR_NOT_SUPPORTED));

        std::list<CBatchTaskResult> items{CBatchTaskResult(wndId, -1), CBatchTaskResult(999999, -1)};
        // Returns SVC_OK although one id is unknown, unlike VideoWallDelWall and VideoWallDelLED,
        // which return the item's error. The failure shows only in nResult.
        QCOMPARE(svc()->VideoWallDelSceneWnd(kControlRoom, items), int(SVC_OK));
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(items.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        CVideoWallSceneWndBean gone;
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, wndId, gone), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void batchAddIsAllOrNothing()
    {
        // The second area ends at 50, above its top of 100. The first is valid and must not be
        // stored either.
        std::list<CVideoWallSceneWndInfo> list{Area(0, 0, 5000, 5000), Area(100, 100, 200, 50)};
        QCOMPARE(svc()->VideoWallAddSceneWnds(kControlRoom, list), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(int(Windows(kControlRoom).size()), 4);
        list = {Area(0, 0, 5000, 5000), Area(6000, 0, 9000, 5000)};
        QCOMPARE(svc()->VideoWallAddSceneWnds(kControlRoom, list), int(SVC_OK));
        QVERIFY(list.front().nWndId > 0 && list.back().nWndId > list.front().nWndId);
        QCOMPARE(int(Windows(kControlRoom).size()), 6);
    }

    void rightsAreCheckedByTheService()
    {
        QCOMPARE(svc()->SessionLogout(), int(SVC_OK));
        QCOMPARE(TestEnv::Login("operator"), 0);
        CVideoWallSceneWndInfo wnd = Area(0, 0, 5000, 5000);
        QCOMPARE(svc()->VideoWallAddSceneWnd(kControlRoom, wnd), int(SVC_ERR_NO_DEVICE_PERMISSION));
        CVideoWallLiveParam play;
        play.lWallId = kControlRoom;
        play.nWndId = Windows(kControlRoom).front().nWndId;
        play.lChnId = Camera(kCounterCam);
        QCOMPARE(svc()->VideoWallRealPlay(play), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // Reading needs only the session.
        std::list<CVideoWallInfo> walls;
        QCOMPARE(svc()->VideoWallGetList(walls), int(SVC_OK));

        QCOMPARE(svc()->SessionLogout(), int(SVC_OK));
        // Without a session even reading is refused, with a code of its own.
        QCOMPARE(svc()->VideoWallGetList(walls), int(SVC_ERR_USER_OFFLINE));
    }

    void playStopAndBindPanes()
    {
        // The first lobby window has four panes, 0 to 3, which makes pane 4 further down the first
        // one out of range.
        const CVideoWallSceneWndBean wnd = Windows(kLobbyWall).front();
        CVideoWallLiveParam play;
        play.lWallId = kLobbyWall;
        play.nWndId = wnd.nWndId;
        play.nSubWndId = 1;
        play.lChnId = Camera(kCounterCam);
        play.nStream = 1;
        QCOMPARE(svc()->VideoWallRealPlay(play), int(SVC_OK));
        QVERIFY(play.lPlayHandle > 0);
        CVideoWallSceneSubWndInfo pane = Window(kLobbyWall, wnd.nWndId).mapSubWnd.at(1);
        QCOMPARE(pane.lChnId, Camera(kCounterCam));
        QCOMPARE(pane.nStream, 1);
        QCOMPARE(pane.nPlayType, int(WND_PLAY_TYPE_WALL_LIVE));

        // An off-line camera, an unknown one, a pane beyond the layout.
        play.lChnId = Camera(kLoadingBay);
        QCOMPARE(svc()->VideoWallRealPlay(play), int(SVC_ERR_CAMERA_OFFLINE));
        play.lChnId = Camera(kCounterCam, 9);
        QCOMPARE(svc()->VideoWallRealPlay(play), int(SVC_ERR_CAMERA_NOT_FOUND));
        // Back to a playable camera, so the pane number is the only wrong value left.
        play.lChnId = Camera(kCounterCam);
        play.nSubWndId = 4;
        QCOMPARE(svc()->VideoWallRealPlay(play), int(SVC_ERR_INVALID_PARAMETER));
        // None of the three refusals may have stopped or replaced the play in pane 1.
        pane = Window(kLobbyWall, wnd.nWndId).mapSubWnd.at(1);
        QCOMPARE(pane.lChnId, Camera(kCounterCam));

        // Stopping ends the play but keeps the camera bound; binding channel 0 is what clears it.
        QCOMPARE(svc()->VideoWallStopPlay(kLobbyWall, wnd.nWndId, 1), int(SVC_OK));
        pane = Window(kLobbyWall, wnd.nWndId).mapSubWnd.at(1);
        QCOMPARE(pane.nPlayType, 0);
        QCOMPARE(pane.lChnId, Camera(kCounterCam));
        QCOMPARE(svc()->VideoWallSubWndBindChn(kLobbyWall, wnd.nWndId, 1, 0, 0, 0), int(SVC_OK));
        QCOMPARE(Window(kLobbyWall, wnd.nWndId).mapSubWnd.at(1).lChnId, 0LL);

        // A local input plays only on its own controller.
        const CVideoWallSceneWndBean room = Windows(kControlRoom).front();
        // A new object, so handle, stream and pane 1 of the earlier play do not carry over; the
        // pane falls back to 0, which is the one checked at the end.
        play = CVideoWallLiveParam();
        play.lWallId = kLobbyWall;
        play.nWndId = wnd.nWndId;
        play.lChnId = Channel(kController, CHN_TYPE_LOCAL_INPUT, 2);
        QCOMPARE(svc()->VideoWallRealPlay(play), int(SVC_ERR_INVALID_PARAMETER));
        play.lWallId = kControlRoom;
        play.nWndId = room.nWndId;
        play.nPlayType = WND_PLAY_TYPE_ENCODER_INPUT;
        QCOMPARE(svc()->VideoWallRealPlay(play), int(SVC_OK));
        QCOMPARE(Window(kControlRoom, room.nWndId).mapSubWnd.at(0).nPlayType, int(WND_PLAY_TYPE_ENCODER_INPUT));
    }

    void recordingPlaysOnAPane()
    {
        const long long now = 1765800000; // a fixed service clock: the archive is the same every run
        SimControl::SetClock(now);
        const CVideoWallSceneWndBean wnd = Windows(kLobbyWall).front();
        std::list<CRecordBean> records;
        QCOMPARE(svc()->AvSearchRecord(Camera(kCounterCam), RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(now - 86400), N_TIME_T(now), records), 0);
        QVERIFY(!records.empty());
        // An entry of the archive gives the span, so the playback is sure to find something
        // recorded.
        const CRecordBean rec = records.front();
        CVideoWallPlaybackParam param;
        param.lWallId = kLobbyWall;
        param.nWndId = wnd.nWndId;
        param.nSubWndId = 1;
        param.lChnId = Camera(kCounterCam);
        param.nStartTime = rec.nBeginTime;
        param.nEndTime = rec.nEndTime;
        param.nRecordSrc = RECORD_SRC_DEVICE;
        WallEventLog events;
        SVC_VERIFY(svc()->AttachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL}));
        QCOMPARE(svc()->VideoWallPlaybackByTime(param), int(SVC_OK));
        QVERIFY(param.nPlayHandle > 0);
        CVideoWallSceneSubWndInfo pane = Window(kLobbyWall, wnd.nWndId).mapSubWnd.at(1);
        QCOMPARE(pane.nPlayType, int(WND_PLAY_TYPE_PLAYBACK));
        QCOMPARE(pane.lChnId, Camera(kCounterCam));
        QCOMPARE(pane.nPlayHandle, param.nPlayHandle);
        const auto seen = events.Take();
        // The play may report more than one change, so one window event among them is enough.
        QVERIFY(std::any_of(seen.begin(), seen.end(), [](const WallEventLog::Event& e) { return e.nType == SVC_EVENT_WALL_WINDOWS_CHANGED; }));
        SVC_VERIFY(svc()->DetachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL}));

        // Refusals leave the pane playing what it played.
        struct Case
        {
            const char* what;
            // A copy for each case, since the call gets an object it can write to; param stays as
            // it was for the next case and for the stop.
            CVideoWallPlaybackParam p;
            int rc;
        };
        std::vector<Case> cases;
        CVideoWallPlaybackParam p = param;
        // 30 days are 2592000 seconds, so the span starts at 1763208000 and lasts one hour.
        p.nStartTime = now - 30 * 86400; // older than the recorders keep
        p.nEndTime = p.nStartTime + 3600;
        cases.push_back({"unrecorded span", p, SVC_ERR_PLAYBACK_ENDED});
        p = param;
        p.nRecordSrc = 3;
        cases.push_back({"two sources at once", p, SVC_ERR_INVALID_PARAMETER});
        p = param;
        p.nStartTime = param.nEndTime + 1;
        cases.push_back({"start after end", p, SVC_ERR_INVALID_PARAMETER});
        p = param;
        p.lChnId = Camera(kCounterCam, 9);
        cases.push_back({"unknown camera", p, SVC_ERR_CAMERA_NOT_FOUND});
        p = param;
        p.nSubWndId = 4;
        cases.push_back({"pane beyond the layout", p, SVC_ERR_INVALID_PARAMETER});
        for (Case& c : cases) {
            QVERIFY2(svc()->VideoWallPlaybackByTime(c.p) == c.rc, c.what);
            // Compares with the copy taken while the recording played, so a replaced or stopped
            // play would show.
            QVERIFY2(Window(kLobbyWall, wnd.nWndId).mapSubWnd.at(1) == pane, c.what);
        }

        // A stop with a stale handle is refused; the right one ends it.
        QCOMPARE(svc()->VideoWallStopPlayback(kLobbyWall, wnd.nWndId, 1, param.nPlayHandle + 1), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(svc()->VideoWallStopPlayback(kLobbyWall, wnd.nWndId, 1, param.nPlayHandle), int(SVC_OK));
        QCOMPARE(Window(kLobbyWall, wnd.nWndId).mapSubWnd.at(1).nPlayType, 0);

        // Playback on the wall needs the playback right as well as the wall's.
        QCOMPARE(svc()->SessionLogout(), int(SVC_OK));
        QCOMPARE(TestEnv::Login("operator"), 0);
        QCOMPARE(svc()->VideoWallPlaybackByTime(param), int(SVC_ERR_NO_DEVICE_PERMISSION));
        SimControl::SetClock(0);
    }

    // A sequence bound to windows of the scene: stored with its windows,
    // played, paused, resumed and stepped; never for an unknown binding
    // (-1); a window runs one binding at a time; deleting frees the windows.
    void windowSequencesAreBoundAndControlled()
    {
        CPatrolBean seq;
        seq.strName = "Entrances";
        seq.nInterval = 10;
        for (CHN_ID chn : {Camera(kCounterCam), Camera(kNvrA), Camera(kNvrA, 2)}) {
            CPatrolRes res;
            res.lChnId = chn;
            seq.vecPatrolRes.push_back(res);
        }
        // Has to come before the binding: it fills in seq.lId, which the binding refers to.
        QCOMPARE(svc()->PatrolAddElement(seq), 0);
        const std::list<CVideoWallSceneWndBean> wnds = Windows(kControlRoom);
        const int first = wnds.front().nWndId, second = std::next(wnds.begin())->nWndId;
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = seq.lId;
        bind.listWndId = {first, second};
        // nWndCount goes along with listWndId; the two are set together wherever the list changes.
        bind.nWndCount = 2;
        QCOMPARE(svc()->VideoWallStartPatrolToScene(kControlRoom, bind), 0);
        QVERIFY(bind.lBindId > 0);
        // Not set by the test: the service takes it from the sequence, which has 10.
        QCOMPARE(bind.nInterval, 10);
        QCOMPARE(Window(kControlRoom, first).lPatrolBindId, bind.lBindId);
        QCOMPARE(Window(kControlRoom, second).lPatrolBindId, bind.lBindId);
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(scene.nBindCount, 1);
        QCOMPARE(scene.listPatrolBind.front().listWndId, (std::list<int>{first, second}));

        // A window already bound cannot join a second binding.
        CPatrolSceneWndsBindInfo again = bind;
        // Id 0 asks for a new binding. Its only window is held by the first, and one such window
        // is enough to refuse it.
        again.lBindId = 0;
        again.listWndId = {second};
        again.nWndCount = 1;
        QCOMPARE(svc()->VideoWallStartPatrolToScene(kControlRoom, again), int(SVC_ERR_INVALID_PARAMETER));

        struct Step
        {
            int cmd;
            COMMON_ID bindId;
            int rc;
            int state;
        };
        // The rows build on each other: state is what the binding has after the step, 0 not
        // started, 1 playing, 2 paused. Command 1 starts, 2 pauses, 3 resumes, 4 and 5 step and
        // leave it playing, 6 is refused. So the second pause fails because the state is already
        // 2, and the resume after it goes back to 1.
        const Step steps[] = {
            {2, bind.lBindId, SVC_ERR_INVALID_PARAMETER, 0}, // not started: no pause
            {1, bind.lBindId, SVC_OK, 1},
            {1, -1, SVC_ERR_INVALID_PARAMETER, 1}, // no binding: refused, nothing changes
            {2, bind.lBindId, SVC_OK, 2},
            {2, bind.lBindId, SVC_ERR_INVALID_PARAMETER, 2},
            {3, bind.lBindId, SVC_OK, 1},
            {5, bind.lBindId, SVC_OK, 1},
            {4, bind.lBindId, SVC_OK, 1},
            {6, bind.lBindId, SVC_ERR_INVALID_PARAMETER, 1},
        };
        // The state is read after refused steps as well, which shows that a refusal changes
        // nothing.
        for (const Step& step : steps) {
            QCOMPARE(svc()->VideoWallPatrolPlayControl(kControlRoom, step.bindId, step.cmd), step.rc);
            QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
            QCOMPARE(scene.listPatrolBind.front().nState, step.state);
        }
        QCOMPARE(Window(kControlRoom, first).bSeqPaused, 0);

        // One window leaves: the binding keeps the other; then it is deleted.
        bind.listWndId = {second};
        bind.nWndCount = 1;
        // bind still carries its lBindId, so this changes the binding in place: the new list
        // replaces the old one, and the window left out is freed.
        QCOMPARE(svc()->VideoWallModifyPatrolToScene(kControlRoom, bind), 0);
        QCOMPARE(Window(kControlRoom, first).lPatrolBindId, 0LL);
        QCOMPARE(svc()->VideoWallDeletePatrolToScene(kControlRoom, bind.lBindId), 0);
        QCOMPARE(Window(kControlRoom, second).lPatrolBindId, 0LL);
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(scene.nBindCount, 0);
        QCOMPARE(svc()->VideoWallDeletePatrolToScene(kControlRoom, -1), int(SVC_ERR_INVALID_PARAMETER));
    }

    // The whole wall's sequence needs the group patrol on; its state is what
    // GetPatrolStatus reports; the group cannot be switched off under it.
    void wholeWallSequence()
    {
        CPatrolBean seq;
        seq.strName = "Round";
        seq.nInterval = 30;
        CPatrolRes res;
        res.lChnId = Camera(kCounterCam);
        seq.vecPatrolRes.push_back(res);
        QCOMPARE(svc()->PatrolAddElement(seq), 0);
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        // The id of the group window comes with the current scene; the sequence calls below need
        // it.
        const long long group = scene.oGroupWnd.lGroupWndId;
        QVERIFY(group > 0);
        // Group patrol is still off. The same call is accepted after the switch in the next line.
        QCOMPARE(svc()->VideoWallStartSeqDisplay(kControlRoom, group, seq.lId, 1), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(svc()->VideoWallSetGroupPatrolStatus(kControlRoom, int(group), 1), 0);
        QCOMPARE(svc()->VideoWallStartSeqDisplay(kControlRoom, group, seq.lId, 1), 0);
        QCOMPARE(svc()->VideoWallGetCurScene(kControlRoom, 1, scene), 0);
        QCOMPARE(scene.oGroupWnd.nGroupPatrol, 1);
        // Both start at values that differ from the expected ones, so an answer not written would
        // show.
        int running = 0;
        tagPatrolStatus status = PATROL_STATUS_UNKNOWN;
        QCOMPARE(svc()->GetPatrolStatus(kControlRoom, running, status), 0);
        QCOMPARE(running, 1);
        QCOMPARE(status, PATROL_STATUS_PLAYING);
        QCOMPARE(svc()->VideoWallPauseSeqDisplay(kControlRoom, group, 1), 0);
        QCOMPARE(svc()->GetPatrolStatus(kControlRoom, running, status), 0);
        QCOMPARE(status, PATROL_STATUS_PAUSED);
        // A paused sequence still holds the group; it has to be stopped before the switch can go
        // off.
        QCOMPARE(svc()->VideoWallSetGroupPatrolStatus(kControlRoom, int(group), 0), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(svc()->VideoWallStopSeqDisplay(kControlRoom, group, 1), 0);
        QCOMPARE(svc()->VideoWallSetGroupPatrolStatus(kControlRoom, int(group), 0), 0);
        QCOMPARE(svc()->GetPatrolStatus(kControlRoom, running, status), 0);
        QCOMPARE(running, 0);
        QCOMPARE(svc()->VideoWallStopSeqDisplay(kControlRoom, group, 1), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void devicesGoingOfflineShowOnThePanes()
    {
        WallEventLog events;
        // Two groups: the window changes come with the wall group, the decoder's outputs with the
        // decoder group. The same list is given when detaching.
        SVC_VERIFY(svc()->AttachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL, EVENT_GROUP_DECODER}));
        const int dayWnd = Windows(kLobbyWall).front().nWndId;

        // The camera of a pane goes off line, then comes back.
        QCOMPARE(SimControl::SetDeviceStatus(kNvrA, 2005), 0);
        // The status change works its way to panes and events on its own time, so pane and log are
        // read only once the service is idle.
        QVERIFY(SimControl::WaitIdle(15000));
        auto seen = events.Take();
        QCOMPARE(Window(kLobbyWall, dayWnd).mapSubWnd.at(0).nState, int(SVC_ERR_CAMERA_OFFLINE));
        // Other events may come too. Wanted is one of operation 2, an edit, that lists this window
        // together with the lobby wall.
        bool windowEvent = false;
        for (const auto& e : seen)
            windowEvent = windowEvent || (e.nType == SVC_EVENT_WALL_WINDOWS_CHANGED && e.nOperation == 2 && std::count(e.items.begin(), e.items.end(), std::make_pair(static_cast<long long>(dayWnd), kLobbyWall)));
        QVERIFY(windowEvent);
        QCOMPARE(SimControl::SetDeviceStatus(kNvrA, 0), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(Window(kLobbyWall, dayWnd).mapSubWnd.at(0).nState, 0);
        // Drops the events of the camera coming back, so the next search sees only what the
        // decoder causes.
        events.Take();

        // The decoder goes off line: every playing pane of its windows, its
        // screens (41), and no new play.
        QCOMPARE(SimControl::SetDeviceStatus(kDecoder, 2005), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        seen = events.Take();
        bool outputs = false;
        for (const auto& e : seen)
            outputs = outputs || e.nType == SVC_EVENT_DECODER_OUTPUTS_CHANGED;
        QVERIFY(outputs);
        // Stopped panes have play type 0 and are passed over; panes that play take the decoder's
        // error, whatever the state of their camera.
        for (const auto& wnd : Windows(kLobbyWall))
            for (const auto& pane : wnd.mapSubWnd)
                if (pane.second.nPlayType != 0)
                    QCOMPARE(pane.second.nState, int(SVC_ERR_DECODING_DEVICE_OFFLINE));
        CChannelBean output;
        QCOMPARE(svc()->GetChnInfo(Channel(kDecoder, CHN_TYPE_DECODE_OUT, 1), output), int(SVC_OK));
        QCOMPARE(output.nStatus, 2005);
        CVideoWallLiveParam play;
        play.lWallId = kLobbyWall;
        play.nWndId = dayWnd;
        // Not a camera of the recorder switched off and on above, so the decoder's state decides.
        play.lChnId = Camera(kPtzDome);
        QCOMPARE(svc()->VideoWallRealPlay(play), int(SVC_ERR_DECODING_DEVICE_OFFLINE));
        SVC_VERIFY(svc()->DetachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_VIDEO_WALL, EVENT_GROUP_DECODER}));
    }

    void failedWriteLeavesTheSceneAsItWas()
    {
        const CVideoWallSceneWndBean before = Windows(kControlRoom).front();
        // Arms a single failure for the next edit call; the edit itself is valid, so the refusal
        // comes from the store.
        SimControl::FailNext("VideoWallEditSceneWnd", 1001);
        CVideoWallSceneWndInfo wnd = before;
        wnd.nLeft += 2000;
        QCOMPARE(svc()->VideoWallEditSceneWnd(kControlRoom, wnd), int(SVC_ERR_DB_OPERATION_FAILED));
        // Asks the service again, so a change made in memory ahead of the failed write would show.
        QCOMPARE(Window(kControlRoom, before.nWndId).Area(), before.Area());
    }
};

CORVANE_TEST(TestWalls)

} // namespace WallServiceTests

#include "tst_walls.moc"
