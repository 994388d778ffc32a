/*
 * Turns the rows of the wall tables into beans and back, and creates most of those tables in the
 * migration at the end. Reads start from a wall: LoadWall fills it with its bindings, and the
 * window readers then use it to pick the current scene's windows, their decoders and their panes.
 * Pane states are worked out during the read through a StateCache that lives for one call. Readers
 * return 0 or an error code and take care to tell a missing row from a failed read, while writers
 * return a bool and open no transaction of their own. RaiseWindowsChanged takes no part in storing
 * and only posts what the caller hands it.
 */
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "CommonUtil.h"

#include "../core/Service.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../devices/DeviceStore.h"

#include <memory>
#include <sqlite3.h>

namespace Svc {
namespace Walls {

namespace {

// FillWall reads these columns by position, 0 to 12, so a column added or moved here must be
// changed there too.
const char* const kWallColumns =
    "id, kind, device_id, name, cols, rows, resolution, number, custom_size, std_w, std_h, last_w, last_h";

// The wall's record with its screens: 0, or 1001 when the screens cannot
// be read (a wall without its bindings would drive no output).
int FillWall(sqlite3* pDb, const Stmt& st, CVideoWallInfo& oWall)
{
    // Starts from a fresh bean, so a reused object keeps no bindings or resolutions of the wall it
    // held before.
    oWall = CVideoWallInfo();
    oWall.lWallId = st.Int64(0);
    oWall.nWallType = st.Int(1);
    oWall.lDevId = st.Int64(2);
    oWall.strName = st.Text(3);
    oWall.nColumns = st.Int(4);
    oWall.nRows = st.Int(5);
    oWall.nResolution = st.Int(6);
    oWall.nWallNo = st.Int(7);
    oWall.bCustomSize = st.Int(8);
    oWall.nStdScreenWidth = st.Int(9);
    oWall.nStdScreenHeight = st.Int(10);
    oWall.nLastColumnWidth = st.Int(11);
    oWall.nLastRowHeight = st.Int(12);
    Stmt bind(pDb, "SELECT screen, output_id FROM wall_bindings WHERE wall_id=?1 ORDER BY screen");
    bind.Bind(1, oWall.lWallId);
    // Only bound screens have rows, so a screen missing from mapBind drives no output. The
    // caller's statement stays on its wall row meanwhile, as these queries use statements of their
    // own.
    while (bind.Step()) {
        CVideoWallBindInfo info;
        info.lOutputId = bind.Int64(1);
        oWall.mapBind[bind.Int64(0)] = info;
    }
    // The loop ends in the same way after the last row and after an error; Finished tells the two
    // apart.
    if (const int rc = bind.Finished())
        return rc;
    // Holds rows for single screens; a screen without one simply has no entry in
    // mapScreenResolution.
    Stmt res(pDb, "SELECT screen, resolution FROM wall_screen_res WHERE wall_id=?1 ORDER BY screen");
    res.Bind(1, oWall.lWallId);
    while (res.Step())
        oWall.mapScreenResolution[res.Int64(0)] = res.Int(1);
    return res.Finished();
}

// Read by position, 0 to 16, in FillWindow. The w. prefix is needed because the queries join
// wall_scenes, which has id, name and number columns too.
const char* const kWindowColumns =
    "w.id, w.number, w.sub_kind, w.locked, w.name, w.layout, w.layer, w.x1, w.y1, w.x2, w.y2, w.output_id,"
    " w.maximized, w.fs_state, w.fs_pane, w.patrol_bind, w.seq_paused";

// Fills the window's own record only. Its panes are left empty for FillPanes, which has to come
// after this because the reset here would wipe them.
void FillWindow(const Stmt& st, CVideoWallSceneWndBean& oWnd)
{
    oWnd = CVideoWallSceneWndBean();
    oWnd.nWndId = st.Int(0);
    oWnd.nWndNo = st.Int(1);
    oWnd.nSubKind = st.Int(2);
    oWnd.bLocked = st.Int(3);
    oWnd.strName = st.Text(4);
    oWnd.nLayout = st.Int(5);
    oWnd.nLayer = st.Int(6);
    oWnd.nLeft = st.Int(7);
    oWnd.nTop = st.Int(8);
    oWnd.nRight = st.Int(9);
    oWnd.nBottom = st.Int(10);
    oWnd.lChnId = st.Int64(11);
    oWnd.bMaximized = st.Int(12);
    oWnd.nFullScreenState = st.Int(13);
    oWnd.nFullScreenPane = st.Int(14);
    oWnd.lPatrolBindId = st.Int64(15);
    oWnd.bSeqPaused = st.Int(16);
}

// Device and channel states looked up once per read.
class StateCache
{
public:
    // Make a new one for each read: answers are never refreshed, so a longer-lived cache would
    // report old states.
    explicit StateCache(sqlite3* pDb) : m_db(pDb) {}

    // A device without a row, or whose row cannot be read, counts as off line, and that answer is
    // cached like the others.
    bool DeviceOnline(long long lDevId)
    {
        auto it = m_dev.find(lDevId);
        if (it != m_dev.end())
            return it->second;
        Stmt st(m_db, "SELECT status FROM devices WHERE id=?1");
        st.Bind(1, lDevId);
        const bool online = st.Step() && Devices::IsOnline(st.Int(0));
        m_dev[lDevId] = online;
        return online;
    }

    // 0 when the channel can be decoded, else why not.
    int ChannelState(CHN_ID lChnId)
    {
        auto it = m_chn.find(lChnId);
        if (it != m_chn.end())
            return it->second;
        CChannelBean chn;
        // Stands unless ReadChannel succeeds, so a channel that cannot be read is reported as not
        // found rather than as off line.
        int state = SVC_ERR_CAMERA_NOT_FOUND;
        if (Devices::ReadChannel(m_db, lChnId, chn))
            state = Devices::IsOnline(chn.nStatus) ? SVC_OK : SVC_ERR_CAMERA_OFFLINE;
        m_chn[lChnId] = state;
        return state;
    }

private:
    // Borrowed from the caller and not closed here; it must stay open as long as the cache is
    // used.
    sqlite3* m_db;
    std::map<long long, bool> m_dev;
    std::map<CHN_ID, int> m_chn;
};

// Expects a window fresh from FillWindow: the wall and the window's output decide the decoder, and
// panes are added to mapSubWnd without clearing it.
int FillPanes(sqlite3* pDb, const CVideoWallInfo& oWall, CVideoWallSceneWndBean& oWnd, StateCache& cache)
{
    Stmt st(pDb, "SELECT pane, chn_id, chn_kind, stream, play_type, handle, preset, audio_chn, volume, mute"
                 " FROM wall_panes WHERE window_id=?1 ORDER BY pane");
    st.Bind(1, oWnd.nWndId);
    // All panes of a window share one decoder, so it is looked up once, before the loop.
    const bool decoderOnline = cache.DeviceOnline(DecoderOfWindow(oWall, oWnd));
    while (st.Step()) {
        CVideoWallSceneSubWndInfo pane;
        pane.nSubWndId = st.Int(0);
        pane.lChnId = st.Int64(1);
        pane.nChnKind = st.Int(2);
        pane.nStream = st.Int(3);
        pane.nPlayType = st.Int(4);
        pane.nPlayHandle = st.Int(5);
        pane.nPreset = st.Int(6);
        pane.oAudioOut.lAudioOutChnId = st.Int64(7);
        pane.oAudioOut.nVolume = st.Int(8);
        pane.oAudioOut.nMute = st.Int(9);
        // The decoder comes first: when it is off line, each playing pane reports that, even if
        // its camera is off line too. A pane that plays nothing keeps the bean's default state.
        if (pane.nPlayType != 0)
            pane.nState = !decoderOnline ? SVC_ERR_DECODING_DEVICE_OFFLINE : cache.ChannelState(pane.lChnId);
        oWnd.mapSubWnd[pane.nSubWndId] = pane;
    }
    return st.Finished();
}

} // namespace

// When there is no such wall oWall is left as it was. When the bindings cannot be read it is
// already partly filled, so use it only on 0.
int LoadWall(sqlite3* pDb, WALL_ID lWallId, CVideoWallInfo& oWall)
{
    Stmt st(pDb, (std::string("SELECT ") + kWallColumns + " FROM walls WHERE id=?1").c_str());
    st.Bind(1, lWallId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    return FillWall(pDb, st, oWall);
}

// Appends to the list without clearing it, and after a failure the walls read so far remain in it.
int ReadWalls(sqlite3* pDb, std::list<CVideoWallInfo>& listWall)
{
    // The id settles the order of walls with equal sort values, so it does not change between
    // reads.
    Stmt st(pDb, (std::string("SELECT ") + kWallColumns + " FROM walls ORDER BY sort, id").c_str());
    while (st.Step()) {
        CVideoWallInfo wall;
        if (const int rc = FillWall(pDb, st, wall))
            return rc;
        listWall.push_back(wall);
    }
    return st.Finished();
}

// The range is checked first, so the library function is asked only about codes from
// VIDEO_LAYOUT_1 to VIDEO_LAYOUT_64. Callers still test the result for being above 0, since a code
// in the range need not have panes.
int PaneCount(int nLayout)
{
    if (nLayout < VIDEO_LAYOUT_1 || nLayout > VIDEO_LAYOUT_64)
        return 0;
    return CCommonUtil::GetWndCountByViewLayout(nLayout);
}

// The wall has to be loaded first, because CapabilityOf needs its kind and device.
int LoadSceneContext(sqlite3* pDb, WALL_ID lWallId, SceneContext& ctx)
{
    if (const int rc = LoadWall(pDb, lWallId, ctx.wall))
        return rc;
    if (const int rc = CapabilityOf(pDb, ctx.wall, ctx.cap))
        return rc;
    if (const int rc = CurrentScene(pDb, lWallId, ctx.lSceneId))
        return rc;
    // CurrentScene treats a wall without a scene as a success with id 0. Operations on a scene
    // cannot go on with that, so it becomes an error here.
    return ctx.lSceneId == 0 ? int(SVC_ERR_OBJECT_NOT_FOUND) : int(SVC_OK);
}

// The extent is computed in 64 bits, so large column or row counts cannot overflow. On 4 columns
// it is 40320, and both 40319, as ScreensArea gives, and 40320 pass as the right edge. An area
// whose left equals its right is refused.
bool AreaOnWall(const CVideoWallInfo& oWall, const QRect& rcArea)
{
    const long long maxX = static_cast<long long>(oWall.nColumns) * kUnitsPerScreen;
    const long long maxY = static_cast<long long>(oWall.nRows) * kUnitsPerScreen;
    return rcArea.left() >= 0 && rcArea.top() >= 0 && rcArea.left() < rcArea.right() && rcArea.top() < rcArea.bottom()
           && rcArea.right() <= maxX && rcArea.bottom() <= maxY;
}

// QRect counts its edge points, so areas 0 to 10080 and 10080 to 20160 have a common width of 1
// and do not overlap, while 0 to 10081 against the second gives 2 and does. Areas that are fully
// apart have a common size of 0.
bool AreasOverlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

// Needs no database. nOutputs matters only on the default branch, which also takes any wall kind
// not named in the switch.
CADUCapability CapabilityOfKind(int nWallType, int nOutputs)
{
    CADUCapability cap;
    // Not each code in the range need be a layout, so only those with panes are offered; SeedScene
    // accepts a layout by the same test.
    for (int layout = VIDEO_LAYOUT_1; layout <= VIDEO_LAYOUT_64; ++layout)
        if (PaneCount(layout) > 0)
            cap.listLayout.push_back(layout);
    // WALL_RESOLUTION_NOT_SET serves as the end marker and is itself not offered.
    for (int code = 0; code < WALL_RESOLUTION_NOT_SET; ++code)
        cap.listResolution.push_back(code);
    cap.bDecodeSupport = true;
    cap.nResolution = 20;
    switch (nWallType) {
    case VIDEO_WALL_JN:
        // A controller places windows anywhere, in layers, with LED text.
        cap.nMaxWall = 8;
        cap.nMaxScene = 32;
        cap.nMaxRow = 36;
        cap.nMaxColumn = 36;
        cap.nMaxWnd = 64;
        cap.nMinWndWidth = 192;
        cap.nMinWndHeight = 108;
        cap.nMaxLed = 8;
        cap.nMaxScrollLed = 4;
        cap.nMaxTextLines = 4;
        cap.nMaxScrollTextLen = 768;
        cap.nOverlapSupport = 1;
        cap.nSplitMode = 2;
        cap.nLayerSupport = 1;
        cap.nOpenWndMode = 3;
        cap.nWndManage = 1;
        cap.cClientOperate = 1;
        cap.nCustomSizeSupport = 1;
        break;
    // Limits not set here, such as the smallest window size, keep the defaults of CADUCapability;
    // the same holds for the decoder branch.
    case VIDEO_WALL_CARD:
        cap.nMaxWall = 1;
        cap.nMaxScene = 8;
        cap.nMaxRow = 2;
        cap.nMaxColumn = 4;
        cap.nMaxWnd = 16;
        cap.nSplitMode = 1;
        cap.nOpenWndMode = 1;
        cap.cClientOperate = 1;
        break;
    default:
        // A decoder shows one window per screen, each of its outputs.
        cap.nMaxWall = 4;
        cap.nMaxScene = 16;
        cap.nMaxRow = 8;
        cap.nMaxColumn = 8;
        // Sixteen windows for each output: 6 outputs allow 96. A device without outputs is counted
        // as having one, so the limit never falls below 16.
        cap.nMaxWnd = 16 * std::max(1, nOutputs);
        cap.nSplitMode = 2;
        // Windows cover one screen or a spliced block of screens.
        cap.nOpenWndMode = 2;
        cap.cClientOperate = 1;
        break;
    }
    return cap;
}

// Counts the device's output channels of the kind that fits the wall. For a controller the count
// has no effect on the result.
int CapabilityOf(sqlite3* pDb, const CVideoWallInfo& oWall, CADUCapability& oCap)
{
    const int kind = oWall.nWallType == VIDEO_WALL_CARD ? CHN_TYPE_CARD_OUT : CHN_TYPE_DECODE_OUT;
    Stmt st(pDb, "SELECT COUNT(*) FROM channels WHERE device_id=?1 AND kind=?2");
    st.Bind(1, oWall.lDevId).Bind(2, kind);
    // COUNT(*) gives a row even when nothing matches, so no row here means that the read failed,
    // not that there are no outputs.
    if (!st.Step())
        return SVC_ERR_DB_OPERATION_FAILED;
    oCap = CapabilityOfKind(oWall.nWallType, st.Int(0));
    return SVC_OK;
}

int CurrentScene(sqlite3* pDb, WALL_ID lWallId, long long& lSceneId)
{
    Stmt st(pDb, "SELECT id FROM wall_scenes WHERE wall_id=?1 AND current=1");
    st.Bind(1, lWallId);
    lSceneId = st.Step() ? st.Int64(0) : 0;
    // With a scene found the statement is not run to its end, so Finished is asked only when there
    // was no row. It then gives 0 for a wall without a scene or the code of a failed read.
    return lSceneId != 0 ? int(SVC_OK) : st.Finished();
}

// The kind must be checked before the id is used: on a controller wall seeded from the site,
// lChnId is a device id, which DeviceOfChannel would take for a channel. A decoder window with
// output 0 falls back to the wall's device.
long long DecoderOfWindow(const CVideoWallInfo& oWall, const CVideoWallSceneWndInfo& oWnd)
{
    if (oWall.nWallType == VIDEO_WALL_DECODER && oWnd.lChnId > 0)
        return Devices::DeviceOfChannel(oWnd.lChnId);
    return oWall.lDevId;
}

// Gives no windows and 0 when the wall shows no scene. Windows are appended to the list, and those
// read before a failure stay in it.
int ReadSceneWindows(sqlite3* pDb, const CVideoWallInfo& oWall, std::list<CVideoWallSceneWndBean>& listWnd)
{
    Stmt st(pDb, (std::string("SELECT ") + kWindowColumns
                  + " FROM wall_windows w JOIN wall_scenes s ON s.id=w.scene_id"
                    " WHERE s.wall_id=?1 AND s.current=1 ORDER BY w.layer, w.id")
                     .c_str());
    st.Bind(1, oWall.lWallId);
    // Shared by all windows of this read, so a camera shown in several panes is looked up once and
    // has the same state in each.
    StateCache cache(pDb);
    while (st.Step()) {
        CVideoWallSceneWndBean wnd;
        FillWindow(st, wnd);
        if (const int rc = FillPanes(pDb, oWall, wnd, cache))
            return rc;
        listWnd.push_back(wnd);
    }
    return st.Finished();
}

// The join with the current scene is part of the lookup, so the id of a window in another scene or
// on another wall is not found. oWnd is left alone in that case.
int LoadWindow(sqlite3* pDb, const CVideoWallInfo& oWall, int nWndId, CVideoWallSceneWndBean& oWnd)
{
    Stmt st(pDb, (std::string("SELECT ") + kWindowColumns
                  + " FROM wall_windows w JOIN wall_scenes s ON s.id=w.scene_id"
                    " WHERE s.wall_id=?1 AND s.current=1 AND w.id=?2")
                     .c_str());
    st.Bind(1, oWall.lWallId).Bind(2, nWndId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    FillWindow(st, oWnd);
    StateCache cache(pDb);
    return FillPanes(pDb, oWall, oWnd, cache);
}

namespace {

// Binds parameters 3 to 18 for both the insert and the update, so a new window column needs the
// same number in both statements. Parameters 1 and 2 belong to the caller.
Stmt& BindWindow(Stmt& st, const CVideoWallSceneWndInfo& w)
{
    // clang-format off
    st.Bind(3, w.nWndNo).Bind(4, w.nSubKind).Bind(5, w.bLocked ? 1 : 0).Bind(6, w.strName).Bind(7, w.nLayout)
        .Bind(8, w.nLayer).Bind(9, w.nLeft).Bind(10, w.nTop).Bind(11, w.nRight).Bind(12, w.nBottom)
        .Bind(13, w.lChnId).Bind(14, w.bMaximized).Bind(15, w.nFullScreenState).Bind(16, w.nFullScreenPane)
        .Bind(17, w.lPatrolBindId).Bind(18, w.bSeqPaused);
    // clang-format on
    return st;
}

} // namespace

// Takes the window by reference to hand back its new id in nWndId; whatever id it came with is
// ignored, and stays there when the insert fails.
bool InsertWindow(sqlite3* pDb, long long lSceneId, WALL_ID lWallId, CVideoWallSceneWndInfo& oWnd)
{
    Stmt st(pDb, "INSERT INTO wall_windows(scene_id, wall_id, number, sub_kind, locked, name, layout, layer, x1, y1, x2, y2,"
                 " output_id, maximized, fs_state, fs_pane, patrol_bind, seq_paused)"
                 " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)");
    st.Bind(1, lSceneId).Bind(2, lWallId);
    if (!BindWindow(st, oWnd).Exec())
        return false;
    oWnd.nWndId = static_cast<int>(sqlite3_last_insert_rowid(pDb));
    return true;
}

// Writes the whole record, so load the window before changing single fields. The scene and wall
// are not touched, which is why ?2 is not used. SQLite does not treat an update that matches no
// row as an error.
bool UpdateWindow(sqlite3* pDb, const CVideoWallSceneWndInfo& oWnd)
{
    Stmt st(pDb, "UPDATE wall_windows SET number=?3, sub_kind=?4, locked=?5, name=?6, layout=?7, layer=?8, x1=?9,"
                 " y1=?10, x2=?11, y2=?12, output_id=?13, maximized=?14, fs_state=?15, fs_pane=?16, patrol_bind=?17,"
                 " seq_paused=?18 WHERE id=?1");
    st.Bind(1, oWnd.nWndId);
    return BindWindow(st, oWnd).Exec();
}

// Inserts the pane or, when the window already has one with that number, replaces all its values,
// so a caller changing just the volume must still pass the channel and the rest. nState is not
// written.
bool WritePane(sqlite3* pDb, int nWndId, const CVideoWallSceneSubWndInfo& p)
{
    Stmt st(pDb, "INSERT INTO wall_panes(window_id, pane, chn_id, chn_kind, stream, play_type, handle, preset,"
                 " audio_chn, volume, mute) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)"
                 " ON CONFLICT(window_id, pane) DO UPDATE SET chn_id=excluded.chn_id, chn_kind=excluded.chn_kind,"
                 " stream=excluded.stream, play_type=excluded.play_type, handle=excluded.handle, preset=excluded.preset,"
                 " audio_chn=excluded.audio_chn, volume=excluded.volume, mute=excluded.mute");
    // clang-format off
    st.Bind(1, nWndId).Bind(2, p.nSubWndId).Bind(3, p.lChnId).Bind(4, p.nChnKind).Bind(5, p.nStream)
        .Bind(6, p.nPlayType).Bind(7, p.nPlayHandle).Bind(8, p.nPreset).Bind(9, p.oAudioOut.lAudioOutChnId)
        .Bind(10, p.oAudioOut.nVolume).Bind(11, p.oAudioOut.nMute);
    // clang-format on
    return st.Exec();
}

// nFirstGone itself goes too: 5 deletes panes 5 and up and keeps those numbered 4 and below.
bool DropPanes(sqlite3* pDb, int nWndId, int nFirstGone)
{
    Stmt st(pDb, "DELETE FROM wall_panes WHERE window_id=?1 AND pane>=?2");
    st.Bind(1, nWndId).Bind(2, nFirstGone);
    return st.Exec();
}

// Posts a copy, so the caller's list may go at once. The event carries the copy's address as a
// number, which owns nothing; the shared pointer passed along with it keeps the copy alive, so an
// observer must not hold on to the address after it returns. An empty list posts nothing.
void RaiseWindowsChanged(const VideoWallChangeList& listItem, int nOperation)
{
    if (listItem.empty())
        return;
    // The list lives until the last observer returned.
    auto payload = std::make_shared<VideoWallChangeList>(listItem);
    Service::Instance().Events().Post(EVENT_GROUP_VIDEO_WALL,
                                      CEventBean(SVC_EVENT_WALL_WINDOWS_CHANGED, reinterpret_cast<long long>(payload.get()), nOperation, 0), {},
                                      payload);
}

// clang-format off
SVC_MIGRATION("walls", 1,
              "CREATE TABLE walls(id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, device_id INTEGER NOT NULL,"
              " name TEXT NOT NULL, cols INTEGER NOT NULL, rows INTEGER NOT NULL, resolution INTEGER NOT NULL DEFAULT 27,"
              " number INTEGER NOT NULL DEFAULT 0, custom_size INTEGER NOT NULL DEFAULT 0, std_w INTEGER NOT NULL DEFAULT 0,"
              " std_h INTEGER NOT NULL DEFAULT 0, last_w INTEGER NOT NULL DEFAULT 0, last_h INTEGER NOT NULL DEFAULT 0,"
              " sort INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE wall_bindings(wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
              " screen INTEGER NOT NULL, output_id INTEGER NOT NULL, PRIMARY KEY(wall_id, screen));"
              "CREATE TABLE wall_scenes(id INTEGER PRIMARY KEY AUTOINCREMENT, wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
              " name TEXT NOT NULL, number INTEGER NOT NULL DEFAULT 0, current INTEGER NOT NULL DEFAULT 0);"
              SVC_WIDE_IDS("wall_scenes")
              "CREATE TABLE wall_windows(id INTEGER PRIMARY KEY,"
              " scene_id INTEGER NOT NULL REFERENCES wall_scenes(id) ON DELETE CASCADE, wall_id INTEGER NOT NULL,"
              " number INTEGER NOT NULL, sub_kind INTEGER NOT NULL DEFAULT 0, locked INTEGER NOT NULL DEFAULT 0,"
              " name TEXT NOT NULL DEFAULT '', layout INTEGER NOT NULL DEFAULT 0, layer INTEGER NOT NULL DEFAULT 0,"
              " x1 INTEGER NOT NULL, y1 INTEGER NOT NULL, x2 INTEGER NOT NULL, y2 INTEGER NOT NULL,"
              " output_id INTEGER NOT NULL DEFAULT 0, maximized INTEGER NOT NULL DEFAULT 0,"
              " fs_state INTEGER NOT NULL DEFAULT 0, fs_pane INTEGER NOT NULL DEFAULT 0,"
              " patrol_bind INTEGER NOT NULL DEFAULT 0, seq_paused INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX wall_windows_scene ON wall_windows(scene_id, layer);"
              "CREATE TABLE wall_panes(window_id INTEGER NOT NULL REFERENCES wall_windows(id) ON DELETE CASCADE,"
              " pane INTEGER NOT NULL, chn_id INTEGER NOT NULL DEFAULT 0, chn_kind INTEGER NOT NULL DEFAULT 0,"
              " stream INTEGER NOT NULL DEFAULT 0, play_type INTEGER NOT NULL DEFAULT 0, handle INTEGER NOT NULL DEFAULT 0,"
              " preset INTEGER NOT NULL DEFAULT 0, audio_chn INTEGER NOT NULL DEFAULT 0, volume INTEGER NOT NULL DEFAULT 0,"
              " mute INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(window_id, pane));"
              "CREATE INDEX wall_panes_chn ON wall_panes(chn_id);"
              "CREATE TABLE wall_audio_outputs(id INTEGER PRIMARY KEY, device_id INTEGER NOT NULL, idx INTEGER NOT NULL,"
              " name TEXT NOT NULL);");
// clang-format on

} // namespace Walls
} // namespace Svc
