// Audio outputs of wall window panes: a controller wall's pane plays the
// sound of its video through one of the controller's audio output channels,
// with a volume and a mute flag. The setting lives on the pane's record (so
// scenes carry it) and is reported with event 47 after the commit.
//
// A channel sounds for one wall at a time: setting a channel that a pane of
// another wall's current scene holds is refused (5097) until that wall's
// setting is deleted, so a channel is only ever taken away on purpose.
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

struct AudioPaneContext
{
    CVideoWallInfo wall;
    CVideoWallSceneWndBean wnd;
    CVideoWallSceneSubWndInfo pane;
};

int LoadAudioPane(sqlite3* db, WALL_ID lWallId, int nWndId, int nSubWndId, AudioPaneContext& ctx)
{
    if (const int rc = LoadWall(db, lWallId, ctx.wall))
        return rc;
    // Only controllers carry audio outputs.
    if (ctx.wall.nWallType != VIDEO_WALL_JN)
        return SVC_ERR_NOT_SUPPORTED;
    if (const int rc = LoadWindow(db, ctx.wall, nWndId, ctx.wnd))
        return rc;
    if (nSubWndId < 0 || nSubWndId >= PaneCount(ctx.wnd.nLayout))
        return SVC_ERR_INVALID_PARAMETER;
    auto it = ctx.wnd.mapSubWnd.find(nSubWndId);
    if (it != ctx.wnd.mapSubWnd.end())
        ctx.pane = it->second;
    ctx.pane.nSubWndId = nSubWndId;
    return SVC_OK;
}

// The wall (other than lWallId) whose current scene sends a pane to the
// channel; 0 when none does, -1 on a failed read.
long long WallHoldingAudioChannel(sqlite3* db, WALL_ID lWallId, CHN_ID lChnId)
{
    Stmt st(db, "SELECT w.wall_id FROM wall_panes p JOIN wall_windows w ON w.id=p.window_id"
                " JOIN wall_scenes s ON s.id=w.scene_id WHERE s.current=1 AND p.audio_chn=?1 AND w.wall_id<>?2"
                " ORDER BY w.wall_id LIMIT 1");
    st.Bind(1, lChnId).Bind(2, lWallId);
    if (st.Step())
        return st.Int64(0);
    return st.Error() == SQLITE_DONE ? 0 : -1;
}

bool IsAudioOutputOf(sqlite3* db, long long lDevId, CHN_ID lChnId, bool& bKnown)
{
    Stmt st(db, "SELECT 1 FROM wall_audio_outputs WHERE device_id=?1 AND id=?2");
    st.Bind(1, lDevId).Bind(2, lChnId);
    bKnown = st.Step();
    return bKnown || st.Error() == SQLITE_DONE;
}

// 0 when the controller is on line, 5xxx when it is not (or gone), 1001
// when its state cannot be read.
int ControllerState(sqlite3* db, long long lDevId)
{
    Stmt st(db, "SELECT status FROM devices WHERE id=?1");
    st.Bind(1, lDevId);
    if (!st.Step())
        return st.Absent(SVC_ERR_DECODING_DEVICE_OFFLINE);
    return Devices::IsOnline(st.Int(0)) ? int(SVC_OK) : int(SVC_ERR_DECODING_DEVICE_OFFLINE);
}

void ReportAudioChanged(WALL_ID lWallId, const char* szWhat, int nWndId, int nSubWndId, CHN_ID lChnId)
{
    SVC_LOG(1, QStringLiteral("%1 [%2] on wall [%3:%4:%5]")
                   .arg(QLatin1String(szWhat))
                   .arg(lChnId)
                   .arg(lWallId)
                   .arg(nWndId)
                   .arg(nSubWndId));
    Service::Instance().Raise(SVC_EVENT_WALL_AUDIO_CHANGED, lWallId);
}

} // namespace

int CServiceManager::VideoWallSetSubWndAudioOut(WALL_ID lWallId, int nWndId, int nSubWndId, CAudioOutInfo& oAudio)
{
    return Run("VideoWallSetSubWndAudioOut", [&]() -> int {
        if (oAudio.lAudioOutChnId <= 0 || oAudio.nVolume < 0 || oAudio.nVolume > 100 || oAudio.nMute < 0
            || oAudio.nMute > 1)
            return SVC_ERR_INVALID_PARAMETER;
        bool changed = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            AudioPaneContext ctx;
            if (const int rc2 = LoadAudioPane(db, lWallId, nWndId, nSubWndId, ctx))
                return rc2;
            bool known = false;
            if (!IsAudioOutputOf(db, ctx.wall.lDevId, oAudio.lAudioOutChnId, known))
                return SVC_ERR_DB_OPERATION_FAILED;
            if (!known)
                return SVC_ERR_INVALID_PARAMETER;
            if (const int rc2 = ControllerState(db, ctx.wall.lDevId))
                return rc2;
            const long long holder = WallHoldingAudioChannel(db, lWallId, oAudio.lAudioOutChnId);
            if (holder < 0)
                return SVC_ERR_DB_OPERATION_FAILED;
            if (holder > 0)
                return SVC_ERR_AUDIO_CHANNEL_OCCUPIED;
            CVideoWallSceneSubWndInfo pane = ctx.pane;
            pane.oAudioOut.lAudioOutChnId = oAudio.lAudioOutChnId;
            pane.oAudioOut.nVolume = oAudio.nVolume;
            pane.oAudioOut.nMute = oAudio.nMute;
            changed = !(pane == ctx.pane);
            return !changed || WritePane(db, nWndId, pane) ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0 && changed)
            ReportAudioChanged(lWallId, "Wall audio output set", nWndId, nSubWndId, oAudio.lAudioOutChnId);
        return rc;
    });
}

int CServiceManager::VideoWallDeleteSubWndAudioOut(WALL_ID lWallId, int nWndId, int nSubWndId, CAudioOutInfo& oAudio)
{
    return Run("VideoWallDeleteSubWndAudioOut", [&]() -> int {
        CHN_ID removed = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            AudioPaneContext ctx;
            if (const int rc2 = LoadAudioPane(db, lWallId, nWndId, nSubWndId, ctx))
                return rc2;
            // A pane without audio has nothing to delete: the caller's wish holds.
            if (ctx.pane.oAudioOut.lAudioOutChnId <= 0)
                return SVC_OK;
            removed = ctx.pane.oAudioOut.lAudioOutChnId;
            CVideoWallSceneSubWndInfo pane = ctx.pane;
            pane.oAudioOut = CAudioOutInfo();
            return WritePane(db, nWndId, pane) ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0 && removed > 0) {
            oAudio = CAudioOutInfo();
            ReportAudioChanged(lWallId, "Wall audio output deleted", nWndId, nSubWndId, removed);
        }
        return rc;
    });
}
