// Reading video walls: the walls, what their devices can do, the current
// scene with its windows and panes, and the audio outputs of controllers.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"

#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Walls;

namespace {

// Decoder sub-types of the site: 128 wall controller, 130 decoder.
const int kControllerSubType = 128;

// The layouts a decoding device splits windows into: any device with
// decoder or decoding-card outputs.
int DecodingDeviceLayouts(sqlite3* db, long long lDevId, std::list<int>& listLayout)
{
    Stmt dev(db, "SELECT category FROM devices WHERE id=?1");
    dev.Bind(1, lDevId);
    // The row's only use is to show that the device exists. Stepping ends with SQLITE_DONE when
    // there is no such row; another code means that the read itself failed.
    if (!dev.Step())
        return dev.Error() == SQLITE_DONE ? SVC_ERR_OBJECT_NOT_FOUND : SVC_ERR_DB_OPERATION_FAILED;
    // Kinds 1 and 12 are the output channels that DeviceWallKind counts separately; here they are
    // added together.
    Stmt outputs(db, "SELECT COUNT(*) FROM channels WHERE device_id=?1 AND kind IN (1, 12)");
    outputs.Bind(1, lDevId);
    if (!outputs.Step())
        return outputs.Absent(SVC_ERR_DB_OPERATION_FAILED);
    // The device exists but has nothing that decodes, which is a wrong argument and not a missing
    // object.
    if (outputs.Int(0) == 0)
        return SVC_ERR_INVALID_PARAMETER;
    // The layouts are those of the controller kind, whichever kind of output was counted.
    listLayout = CapabilityOfKind(VIDEO_WALL_JN, outputs.Int(0)).listLayout;
    return SVC_OK;
}

// The start of a read about one wall: the store connection and the wall.
int OpenWall(sqlite3*& db, WALL_ID lWallId, CVideoWallInfo& oWall)
{
    // The connection is handed back through db, so the caller goes on reading with it after the
    // wall has been loaded.
    if (const int rc = ReadConnection(db))
        return rc;
    return LoadWall(db, lWallId, oWall);
}

// What a device that walls are built on can do: a controller, a recorder
// carrying a decoding card, or a decoder.
int DeviceWallKind(sqlite3* db, long long lDevId, int& nKind, int& nOutputs)
{
    Stmt dev(db, "SELECT sub_type, category FROM devices WHERE id=?1");
    dev.Bind(1, lDevId);
    if (!dev.Step())
        return dev.Error() == SQLITE_DONE ? SVC_ERR_OBJECT_NOT_FOUND : SVC_ERR_DB_OPERATION_FAILED;
    const bool decoding = dev.Int(1) == 1;
    const int subType = dev.Int(0);
    // A comparison is 1 or 0 in SQLite, so each SUM counts the channels of one kind. For a device
    // without channels both sums are NULL, which SQLite converts to 0 when read as an integer.
    Stmt count(db, "SELECT SUM(kind=1), SUM(kind=12) FROM channels WHERE device_id=?1");
    count.Bind(1, lDevId);
    if (!count.Step())
        return SVC_ERR_DB_OPERATION_FAILED;
    // The order of the branches decides. A decoding device of sub-type 128 is a controller even
    // with no outputs, while the other two kinds need at least one. A device of sub-type 130 with
    // four channels of kind 1 and one of kind 12 is taken as a card device with 1 output, because
    // cards are tested before decoders.
    if (decoding && subType == kControllerSubType) {
        nKind = VIDEO_WALL_JN;
        nOutputs = count.Int(0);
    } else if (count.Int(1) > 0) {
        nKind = VIDEO_WALL_CARD;
        nOutputs = count.Int(1);
    } else if (decoding && count.Int(0) > 0) {
        nKind = VIDEO_WALL_DECODER;
        nOutputs = count.Int(0);
    } else {
        return SVC_ERR_INVALID_PARAMETER;
    }
    return SVC_OK;
}

} // namespace

// The caller's list is emptied before Run, so a failed call leaves it empty and not with old
// walls. The walls are gathered in a local list and swapped in when the read is complete.
int CServiceManager::VideoWallGetList(std::list<CVideoWallInfo>& listWall)
{
    listWall.clear();
    return Run("VideoWallGetList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CVideoWallInfo> walls;
        if (const int rc = ReadWalls(db, walls))
            return rc;
        listWall.swap(walls);
        return SVC_OK;
    });
}

// oWall is assigned only after the wall was loaded, so an unknown wall leaves the caller's record
// unchanged.
int CServiceManager::VideoWallGetWall(WALL_ID lWallId, CVideoWallInfo& oWall)
{
    return Run("VideoWallGetWall", [&]() -> int {
        sqlite3* db = nullptr;
        CVideoWallInfo wall;
        if (const int rc = OpenWall(db, lWallId, wall))
            return rc;
        oWall = wall;
        return SVC_OK;
    });
}

int CServiceManager::VideoWallGetCap(CVideoWallInfo& oWall, CADUCapability& oCap)
{
    return Run("VideoWallGetCap", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // A wall being set up is not stored yet: its kind and device answer.
        CVideoWallInfo wall = oWall;
        // With an id above 0 the stored wall replaces what the caller filled in, so a wrong kind
        // or device in oWall has no effect. oWall itself is not updated.
        if (oWall.lWallId > 0)
            if (const int rc = LoadWall(db, oWall.lWallId, wall))
                return rc;
        // Needed above all for a wall that is not stored, whose kind comes straight from the
        // caller. The test relies on the wall kinds lying between the decoder and the card value,
        // so a new kind outside that range must be added here.
        if (wall.nWallType < VIDEO_WALL_DECODER || wall.nWallType > VIDEO_WALL_CARD)
            return SVC_ERR_INVALID_PARAMETER;
        return CapabilityOf(db, wall, oCap);
    });
}

// Answers for any device that DeviceWallKind can place, card devices and decoders included, and
// before a wall is built on it. The device's own count of outputs goes into the capability.
int CServiceManager::JnDevGetCap(long long lDevId, CADUCapability& oCap)
{
    return Run("JnDevGetCap", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        int kind = VIDEO_WALL_JN, outputs = 0;
        if (const int rc = DeviceWallKind(db, lDevId, kind, outputs))
            return rc;
        oCap = CapabilityOfKind(kind, outputs);
        return SVC_OK;
    });
}

// Cleared first, so a failure leaves an empty list. The layouts arrive as plain integers and are
// cast one by one to the type the caller expects.
int CServiceManager::AduGetLayoutItems(long long lDevId, std::list<tagVideoLayout>& listLayout)
{
    listLayout.clear();
    return Run("AduGetLayoutItems", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<int> layouts;
        if (const int rc = DecodingDeviceLayouts(db, lDevId, layouts))
            return rc;
        for (int layout : layouts)
            listLayout.push_back(static_cast<tagVideoLayout>(layout));
        return SVC_OK;
    });
}

// Puts the scene together from several reads in a local object and assigns it at the end, so a
// failure in any of them leaves oScene untouched.
int CServiceManager::VideoWallGetCurScene(WALL_ID lWallId, int nWallType, CVideoWallScene& oScene)
{
    Q_UNUSED(nWallType); // the stored wall knows its kind
    return Run("VideoWallGetCurScene", [&]() -> int {
        sqlite3* db = nullptr;
        CVideoWallInfo wall;
        if (const int rc = OpenWall(db, lWallId, wall))
            return rc;
        CVideoWallScene scene;
        scene.lWallId = lWallId;
        Stmt st(db, "SELECT id, name FROM wall_scenes WHERE wall_id=?1 AND current=1");
        st.Bind(1, lWallId);
        // Three outcomes: a row gives the scene's id and name, no row leaves lTaskId at 0 and goes
        // on, and a failed read ends the call. A wall without scenes is therefore answered with
        // success.
        if (st.Step()) {
            scene.lTaskId = st.Int64(0);
            scene.strName = st.Text(1);
        } else if (st.Error() != SQLITE_DONE) {
            return SVC_ERR_DB_OPERATION_FAILED;
        }
        if (const int rc = ReadSceneWindows(db, wall, scene.listWnd))
            return rc;
        // LED windows are looked up by scene, so without a scene there is nothing to ask for. The
        // patrol reads below go by wall and run in either case.
        if (scene.lTaskId != 0)
            if (const int rc = ReadLeds(db, scene.lTaskId, scene.listLed))
                return rc;
        if (const int rc = ReadPatrolBinds(db, lWallId, scene.listPatrolBind))
            return rc;
        // Derived from the list just read, so the count and the list cannot disagree.
        scene.nBindCount = static_cast<int>(scene.listPatrolBind.size());
        if (const int rc = ReadGroupPatrol(db, lWallId, scene.oGroupWnd))
            return rc;
        oScene = scene;
        return SVC_OK;
    });
}

// Reads the same windows as VideoWallGetCurScene, without the scene's name, LED windows and
// patrols. An unknown wall is an error, while a wall that shows no windows gives an empty list and
// 0.
int CServiceManager::VideoWallGetSceneWndList(WALL_ID lWallId, std::list<CVideoWallSceneWndBean>& listWnd)
{
    listWnd.clear();
    return Run("VideoWallGetSceneWndList", [&]() -> int {
        sqlite3* db = nullptr;
        CVideoWallInfo wall;
        if (const int rc = OpenWall(db, lWallId, wall))
            return rc;
        std::list<CVideoWallSceneWndBean> list;
        if (const int rc = ReadSceneWindows(db, wall, list))
            return rc;
        listWnd.swap(list);
        return SVC_OK;
    });
}

// The wall is loaded first because LoadWindow looks the window up within it.
int CServiceManager::VideoWallGetSceneWnd(WALL_ID lWallId, int nWndId, CVideoWallSceneWndBean& oWnd)
{
    return Run("VideoWallGetSceneWnd", [&]() -> int {
        sqlite3* db = nullptr;
        CVideoWallInfo wall;
        if (const int rc = OpenWall(db, lWallId, wall))
            return rc;
        CVideoWallSceneWndBean wnd;
        if (const int rc = LoadWindow(db, wall, nWndId, wnd))
            return rc;
        oWnd = wnd;
        return SVC_OK;
    });
}

int CServiceManager::VideoWallGetAudioOutChnlList(WALL_ID lWallId, std::list<long long>& listAudioOutChnId)
{
    listAudioOutChnId.clear();
    return Run("VideoWallGetAudioOutChnlList", [&]() -> int {
        sqlite3* db = nullptr;
        CVideoWallInfo wall;
        if (const int rc = OpenWall(db, lWallId, wall))
            return rc;
        // Only controllers carry audio outputs; other walls have none.
        Stmt st(db, "SELECT id FROM wall_audio_outputs WHERE device_id=?1 ORDER BY idx");
        // For a wall that is not of the controller kind, device id 0 is bound in place of the real
        // one, so the query finds no outputs and the call succeeds with an empty list.
        st.Bind(1, wall.nWallType == VIDEO_WALL_JN ? wall.lDevId : 0LL);
        std::list<long long> list;
        while (st.Step())
            list.push_back(st.Int64(0));
        // The loop ends in the same way at the last row and on an error. Without this check a list
        // cut short by a failed read would be passed on as complete.
        if (const int rc = st.Finished())
            return rc;
        listAudioOutChnId.swap(list);
        return SVC_OK;
    });
}

// The name is the return value and the code from Run is dropped here, so a failure of any kind
// shows as an empty name.
QString CServiceManager::GetHvAudioChnName(WALL_ID lWallId, long long lAudioChnId)
{
    QString name;
    Run("GetHvAudioChnName", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // The join ties the output to the device the wall is built on. An existing output of
        // another device is treated as not found.
        Stmt st(db, "SELECT a.name FROM wall_audio_outputs a JOIN walls w ON w.device_id=a.device_id"
                    " WHERE w.id=?1 AND a.id=?2");
        st.Bind(1, lWallId).Bind(2, lAudioChnId);
        if (!st.Step())
            return st.Error() == SQLITE_DONE ? SVC_ERR_OBJECT_NOT_FOUND : SVC_ERR_DB_OPERATION_FAILED;
        name = st.QText(0);
        return SVC_OK;
    });
    return name;
}

// A wall has an entry only if a pane of its playing scene has an audio output, so callers must
// expect walls to be missing from the map. One query covers all walls.
int CServiceManager::VideoWallGetAudioOutInfoList(std::map<WALL_ID, std::list<CVideoWallAudioOut>>& mapAudioOut)
{
    mapAudioOut.clear();
    return Run("VideoWallGetAudioOutInfoList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Panes know their window and windows their scene, so two joins are needed to keep panes
        // of scenes that are not playing out of the answer. The ORDER BY fixes the order of each
        // wall's list: by window, then by pane.
        Stmt st(db, "SELECT w.wall_id, p.window_id, p.pane, p.audio_chn, p.volume, p.mute FROM wall_panes p"
                    " JOIN wall_windows w ON w.id=p.window_id JOIN wall_scenes s ON s.id=w.scene_id"
                    " WHERE s.current=1 AND p.audio_chn>0 ORDER BY w.wall_id, p.window_id, p.pane");
        std::map<WALL_ID, std::list<CVideoWallAudioOut>> map;
        while (st.Step()) {
            CVideoWallAudioOut out;
            out.lWallId = st.Int64(0);
            out.nWndId = st.Int(1);
            out.nPaneNo = st.Int(2);
            out.oAudioOut.lAudioOutChnId = st.Int64(3);
            out.oAudioOut.nVolume = st.Int(4);
            out.oAudioOut.nMute = st.Int(5);
            // Indexing creates the wall's list on its first row. With audio on panes 0 and 2 of
            // one window, the wall gets one entry holding two items.
            map[out.lWallId].push_back(out);
        }
        if (const int rc = st.Finished())
            return rc;
        mapAudioOut.swap(map);
        return SVC_OK;
    });
}

// The walls built on one device, in display order.
int CServiceManager::VideoWallGetListOfDev(long long lDevId, std::list<CVideoWallInfo>& listWall)
{
    listWall.clear();
    return Run("VideoWallGetListOfDev", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CVideoWallInfo> walls;
        if (const int rc = ReadWalls(db, walls))
            return rc;
        // ReadWalls has already put the walls in order, and remove_if keeps the order of those
        // that stay. The device itself is not looked up, so an unknown id gives an empty list and
        // 0.
        walls.remove_if([&](const CVideoWallInfo& wall) { return wall.lDevId != lDevId; });
        listWall.swap(walls);
        return SVC_OK;
    });
}
