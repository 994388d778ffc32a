// Audio outputs of wall panes through the service: a setting checked,
// stored on the pane and reported with event 47; a channel held by another
// wall refused until that wall's setting is deleted.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "wallsite.h"

#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <mutex>
#include <vector>

namespace WallAudioServiceTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

using namespace WallSite;

// Returned as a vector so that tests can pick a channel by index and compare whole lists, order
// included.
std::vector<CHN_ID> AudioChannels()
{
    std::list<long long> list;
    SVC_EXPECT(svc()->VideoWallGetAudioOutChnlList(kControlRoom, list));
    return std::vector<CHN_ID>(list.begin(), list.end());
}

// The first window of the wall's current scene split into four panes.
int FourPaneWindow(WALL_ID wall)
{
    // Layout 3 is the four-pane one. The result is 0 when the scene has no such window, which
    // callers can tell from a real id because those are above 0.
    CVideoWallScene scene;
    SVC_EXPECT(svc()->VideoWallGetCurScene(wall, 1, scene));
    for (const CVideoWallSceneWndBean& w : scene.listWnd)
        if (w.nLayout == 3)
            return w.nWndId;
    return 0;
}

// A failed call and a wall without settings both come back as an empty list. Where that difference
// matters, a test calls the service itself.
std::list<CVideoWallAudioOut> Settings(WALL_ID wall)
{
    std::map<WALL_ID, std::list<CVideoWallAudioOut>> map;
    if (svc()->VideoWallGetAudioOutInfoList(map) != 0)
        return {};
    // Indexing adds an empty list for a wall that has no entry; this touches only the local map.
    return map[wall];
}

// The defaults form a valid setting, so a test needs to change only the part it is about.
CAudioOutInfo Audio(CHN_ID chn, int volume = 60, int mute = 0)
{
    CAudioOutInfo a;
    a.lAudioOutChnId = chn;
    a.nVolume = volume;
    a.nMute = mute;
    return a;
}

// The tests write a setting through the service, then confirm it in the list of settings, in the
// pane's own record and in the wall audio events. A refused call must leave no trace in the
// settings.
class TestWallAudio : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so no setting from an earlier one is present and
    // event counts start from nothing.
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::ClearFaults(); }

    void setAndDeleteAreStoredAndEvented()
    {
        const std::vector<CHN_ID> chn = AudioChannels();
        // The exact count also makes the index 1 used below valid.
        QCOMPARE(int(chn.size()), 2);
        const int wnd = FourPaneWindow(kControlRoom);
        QVERIFY(wnd > 0);
        WallEventLog events({SVC_EVENT_WALL_AUDIO_CHANGED});
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        // Snapshot taken before the first setting, to show later that only the audio part of the
        // pane has changed.
        CVideoWallSceneWndBean before;
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, wnd, before), int(SVC_OK));
        CAudioOutInfo a = Audio(chn[1], 35, 1);
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, wnd, 2, a), int(SVC_OK));
        // The event carries the wall id, not the window or pane. Taking the entries also removes
        // them from the log, so the next check sees only later events.
        QCOMPARE(events.TakeParams(10000), (std::vector<long long>{kControlRoom}));

        std::list<CVideoWallAudioOut> stored = Settings(kControlRoom);
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored.front().nWndId, wnd);
        QCOMPARE(stored.front().nPaneNo, 2);
        QCOMPARE(stored.front().oAudioOut, a);
        // The pane's own record carries it, and the scene's windows with it.
        CVideoWallSceneWndBean rec;
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, wnd, rec), int(SVC_OK));
        // at() throws if the pane is missing, whereas indexing would quietly create an empty one.
        QCOMPARE(rec.mapSubWnd.at(2).oAudioOut, a);
        QCOMPARE(rec.mapSubWnd.at(2).lChnId, before.mapSubWnd.at(2).lChnId); // what it plays is untouched
        QCOMPARE(rec.mapSubWnd.at(2).nPlayType, before.mapSubWnd.at(2).nPlayType);

        // Volume and mute of the same pane: changed in place.
        CAudioOutInfo louder = Audio(chn[1], 80, 0);
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, wnd, 2, louder), int(SVC_OK));
        stored = Settings(kControlRoom);
        // Still one entry: a second call for the same window and pane replaces the setting instead
        // of adding another.
        QCOMPARE(int(stored.size()), 1);
        QCOMPARE(stored.front().oAudioOut, louder);

        CAudioOutInfo gone = louder;
        QCOMPARE(svc()->VideoWallDeleteSubWndAudioOut(kControlRoom, wnd, 2, gone), int(SVC_OK));
        QVERIFY(Settings(kControlRoom).empty());
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, wnd, rec), int(SVC_OK));
        // A pane without a setting equals a default-constructed one.
        QCOMPARE(rec.mapSubWnd.at(2).oAudioOut, CAudioOutInfo());
        // Two entries, one for the volume change and one for the delete; the event of the first
        // setting was already taken above.
        QCOMPARE(events.TakeParams(10000), (std::vector<long long>{kControlRoom, kControlRoom}));
        // Deleting what is not set changes nothing and says nothing.
        QCOMPARE(svc()->VideoWallDeleteSubWndAudioOut(kControlRoom, wnd, 2, gone), int(SVC_OK));
        QVERIFY(events.TakeParams(10000).empty());
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
    }

    void badSettingsAreRefusedAndStoreNothing_data()
    {
        // Selects the case in the switch of the test, which spoils one part of an otherwise valid
        // request.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("expected");
        QTest::newRow("no channel") << 0 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("not an output of the controller") << 1 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("volume above 100") << 2 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("negative volume") << 3 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("mute flag 2") << 4 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("pane beyond the layout") << 5 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("no such window") << 6 << int(SVC_ERR_OBJECT_NOT_FOUND);
        QTest::newRow("decoder wall") << 7 << int(SVC_ERR_NOT_SUPPORTED);
        QTest::newRow("controller off line") << 8 << int(SVC_ERR_DECODING_DEVICE_OFFLINE);
    }
    void badSettingsAreRefusedAndStoreNothing()
    {
        QFETCH(int, field);
        QFETCH(int, expected);
        // Channels and window are looked up before the switch, while the controller is still on
        // line, so the last row fails in the call under test and not in its preparation.
        const std::vector<CHN_ID> chn = AudioChannels();
        WALL_ID wall = kControlRoom;
        int wnd = FourPaneWindow(kControlRoom);
        int pane = 1;
        CAudioOutInfo a = Audio(chn[0]);
        switch (field) {
        case 0: a.lAudioOutChnId = 0; break;
        // An existing output of the same controller, but not one of its audio channels, so being
        // known to the service is not enough.
        case 1: a.lAudioOutChnId = ControllerOutput(1); break;
        case 2: a.nVolume = 101; break;
        case 3: a.nVolume = -1; break;
        case 4: a.nMute = 2; break;
        // Panes count from 0, so a four-pane window has 0 to 3 and 4 is the first one beyond it.
        case 5: pane = 4; break;
        case 6: wnd = 99999; break;
        case 7:
            wall = kLobbyWall;
            // The window must come from the same wall as the request, otherwise the call could be
            // refused for an unknown window instead of the kind of wall.
            wnd = FourPaneWindow(kLobbyWall);
            break;
        // The device status set here and the code the call returns are different values: the
        // service reports a disconnected controller as an off-line decoding device.
        case 8: QCOMPARE(SimControl::SetDeviceStatus(kController, SVC_ERR_DISCONNECTED), 0); break;
        }
        // Attached only after the preparation, so that whatever arrives could only come from the
        // refused call.
        WallEventLog events({SVC_EVENT_WALL_AUDIO_CHANGED});
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(wall, wnd, pane, a), expected);
        QVERIFY(events.TakeParams(10000).empty());
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        // Fetched directly instead of through Settings(), which would show a failed call as an
        // empty list. The empty map also covers every wall, not just the one addressed.
        std::map<WALL_ID, std::list<CVideoWallAudioOut>> map;
        QCOMPARE(svc()->VideoWallGetAudioOutInfoList(map), int(SVC_OK));
        QVERIFY(map.empty());
    }

    void channelOfAnotherWallIsTakenOnlyAfterItsDelete()
    {
        // A second wall on the same controller, on its free output.
        CVideoWallInfo second;
        second.strName = "Annex";
        second.nWallType = VIDEO_WALL_JN;
        second.lDevId = kController;
        second.nRows = 1;
        second.nColumns = 1;
        second.nResolution = 20;
        second.mapBind[1].lOutputId = ControllerOutput(9);
        // second.lWallId is not set above and is read only after this call has succeeded; all
        // later calls for the new wall depend on it.
        QCOMPARE(svc()->VideoWallAddWall(second), int(SVC_OK));
        std::list<CVideoWallSceneWndInfo> wnds(1);
        wnds.front().nRight = 10079;
        wnds.front().nBottom = 10079;
        QCOMPARE(svc()->VideoWallAddSceneWnds(second.lWallId, wnds), int(SVC_OK));
        // The new window's id is read back from the current scene, which must hold exactly the one
        // window just added.
        CVideoWallScene scene;
        QCOMPARE(svc()->VideoWallGetCurScene(second.lWallId, 1, scene), int(SVC_OK));
        QCOMPARE(int(scene.listWnd.size()), 1);
        const int annexWnd = scene.listWnd.front().nWndId;
        std::list<long long> annexChannels;
        QCOMPARE(svc()->VideoWallGetAudioOutChnlList(second.lWallId, annexChannels), int(SVC_OK));
        // Both walls are offered the same channels because they share a controller, which is what
        // allows them to compete for one.
        QCOMPARE(std::vector<CHN_ID>(annexChannels.begin(), annexChannels.end()), AudioChannels());

        const CHN_ID chn = AudioChannels()[0];
        const int wnd = FourPaneWindow(kControlRoom);
        CAudioOutInfo a = Audio(chn);
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, wnd, 0, a), int(SVC_OK));
        // The same wall may send more panes to its channel.
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(kControlRoom, wnd, 3, a), int(SVC_OK));

        CAudioOutInfo b = Audio(chn, 20);
        // The refusal must change neither side: the new wall stores nothing and the holder keeps
        // both of its panes.
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(second.lWallId, annexWnd, 0, b), int(SVC_ERR_AUDIO_CHANNEL_OCCUPIED));
        QVERIFY(Settings(second.lWallId).empty());
        QCOMPARE(int(Settings(kControlRoom).size()), 2);

        // Taken away on purpose: the holder's settings go, then it is free.
        // Events of the settings above are still being delivered: let them
        // pass before listening.
        QVERIFY(SimControl::WaitIdle(10000));
        WallEventLog events({SVC_EVENT_WALL_AUDIO_CHANGED});
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        // Panes 0 and 3 both send to the channel, so both settings have to go before the other
        // wall may have it.
        for (int pane : {0, 3}) {
            CAudioOutInfo held = a;
            QCOMPARE(svc()->VideoWallDeleteSubWndAudioOut(kControlRoom, wnd, pane, held), int(SVC_OK));
        }
        // The very setting that was refused above now succeeds, so only the holder's settings
        // stood in its way.
        QCOMPARE(svc()->VideoWallSetSubWndAudioOut(second.lWallId, annexWnd, 0, b), int(SVC_OK));
        // One event per successful call, in call order: two deletes on the first wall, then the
        // setting on the second.
        QCOMPARE(events.TakeParams(10000), (std::vector<long long>{kControlRoom, kControlRoom, second.lWallId}));
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        QVERIFY(Settings(kControlRoom).empty());
        QCOMPARE(int(Settings(second.lWallId).size()), 1);
        QCOMPARE(Settings(second.lWallId).front().oAudioOut, b);
    }
};

} // namespace WallAudioServiceTests

using WallAudioServiceTests::TestWallAudio;
// The using-declaration above lets the macro take the plain class name, although the class lives
// in a named namespace.
CORVANE_TEST(TestWallAudio)
#include "tst_wallaudio.moc"
