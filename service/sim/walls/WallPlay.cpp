// What the panes of wall windows decode: live video of a camera or of a
// controller's local input, alarm-linked live video, stops and bindings.
// A play needs the wall operation right and the live right, a decoder that
// is on line and a camera that is on line.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../media/MediaEngine.h"
#include "../archive/RecordArchive.h"

#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Walls;

namespace {

// LoadPane fills this from the top down: the wall, then the window on it, then the pane inside the
// window. StartPane, ChangePane and the playback load it inside their Write callback, so their
// checks and the row they store rest on the same read.
struct PaneContext
{
    CVideoWallInfo wall;
    CVideoWallSceneWndBean wnd;
    CVideoWallSceneSubWndInfo pane;
};

// Answers 0, or the code of the first step that failed; ctx is then filled only as far as that
// step got, so callers return without using it.
int LoadPane(sqlite3* db, WALL_ID lWallId, int nWndId, int nSubWndId, PaneContext& ctx)
{
    if (const int rc = LoadWall(db, lWallId, ctx.wall))
        return rc;
    if (const int rc = LoadWindow(db, ctx.wall, nWndId, ctx.wnd))
        return rc;
    // The valid range follows from the window's layout: where PaneCount answers 4, panes 0 to 3
    // pass and 4 is refused.
    if (nSubWndId < 0 || nSubWndId >= PaneCount(ctx.wnd.nLayout))
        return SVC_ERR_INVALID_PARAMETER;
    // A pane in range may have no entry in the window's map. That is no error: ctx.pane keeps its
    // default values and stands for a pane that shows nothing yet.
    auto it = ctx.wnd.mapSubWnd.find(nSubWndId);
    if (it != ctx.wnd.mapSubWnd.end())
        ctx.pane = it->second;
    // Set for both cases, because a default record does not know its own number and the callers
    // hand this record on to WritePane.
    ctx.pane.nSubWndId = nSubWndId;
    return SVC_OK;
}

// 0 when the decoding device is on line, 5xxx when it is not (or gone),
// 1001 when its state cannot be read.
int DecoderState(sqlite3* db, long long lDevId)
{
    Stmt st(db, "SELECT status FROM devices WHERE id=?1");
    st.Bind(1, lDevId);
    // A missing row counts as off line, while a read that failed keeps its own code, so a store
    // error is not mistaken for a decoder that is down.
    if (!st.Step())
        return st.Absent(SVC_ERR_DECODING_DEVICE_OFFLINE);
    return Devices::IsOnline(st.Int(0)) ? int(SVC_OK) : int(SVC_ERR_DECODING_DEVICE_OFFLINE);
}

// A play handle no pane holds: 0, or 1001 (a guess could reuse a playing one).
int NextHandle(sqlite3* db, int& nHandle)
{
    // One above the highest handle stored: handles 0, 4 and 7 give 8, and an empty table gives 1
    // through COALESCE. Stopped panes hold 0, so a new handle is never 0. Call it inside the Write
    // that stores the handle, so that the number is still free when the row is written.
    Stmt st(db, "SELECT COALESCE(MAX(handle), 0) + 1 FROM wall_panes");
    if (!st.Step())
        return SVC_ERR_DB_OPERATION_FAILED;
    nHandle = st.Int(0);
    return SVC_OK;
}

// Starts a channel on a pane; nPlayType 2 live, 12 local input, 11 alarm-linked.
int StartPane(CVideoWallLiveParam& oParam, int nPlayType, const char* szWhat)
{
    if (oParam.nStream < 0 || oParam.nStream > 2)
        return SVC_ERR_INVALID_PARAMETER;
    // Declared outside the callback because they are handed to oParam after the write has ended.
    int handle = 0;
    int kind = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        PaneContext ctx;
        if (const int rc2 = LoadPane(db, oParam.lWallId, oParam.nWndId, oParam.nSubWndId, ctx))
            return rc2;
        CChannelBean chn;
        if (const int rc2 = Devices::LoadChannel(db, oParam.lChnId, chn, SVC_ERR_CAMERA_NOT_FOUND))
            return rc2;
        // Kept for the caller as well: the kind decides below which play type is stored, and
        // oParam reports it back.
        kind = chn.nChnType;
        // A local input is decoded by the controller it belongs to.
        if (kind == CHN_TYPE_LOCAL_INPUT
            && (ctx.wall.nWallType != VIDEO_WALL_JN || chn.lDevId != ctx.wall.lDevId || nPlayType == WND_PLAY_TYPE_ALARM_LIVE))
            return SVC_ERR_INVALID_PARAMETER;
        if (kind != CHN_TYPE_VIDEO && kind != CHN_TYPE_LOCAL_INPUT && kind != CHN_TYPE_11)
            return SVC_ERR_INVALID_PARAMETER;
        // The decoder is asked before the camera, so when both are off line the caller is told
        // about the decoder.
        if (const int rc2 = DecoderState(db, DecoderOfWindow(ctx.wall, ctx.wnd)))
            return rc2;
        if (!Devices::IsOnline(chn.nStatus))
            return SVC_ERR_CAMERA_OFFLINE;
        CVideoWallSceneSubWndInfo pane = ctx.pane;
        pane.lChnId = oParam.lChnId;
        pane.nChnKind = kind;
        pane.nStream = oParam.nStream;
        // The channel's kind overrides the type asked for: type 2 on a camera is stored as 2, the
        // same request on a local input is stored as 12. VideoWallStopPlay accepts both, so the
        // caller need not know which one was stored.
        pane.nPlayType = kind == CHN_TYPE_LOCAL_INPUT || kind == CHN_TYPE_11 ? WND_PLAY_TYPE_ENCODER_INPUT : nPlayType;
        // Taken last, after the checks above have passed and just before the row is written.
        if (const int rc2 = NextHandle(db, handle))
            return rc2;
        pane.nPlayHandle = handle;
        pane.nPreset = 0;
        return WritePane(db, oParam.nWndId, pane) ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
    });
    if (rc != 0)
        return rc;
    oParam.lPlayHandle = handle;
    oParam.nChnKind = kind;
    SVC_LOG(1, QStringLiteral("%1 [%2] on wall [%3:%4:%5]")
                   .arg(QLatin1String(szWhat))
                   .arg(oParam.lChnId)
                   .arg(oParam.lWallId)
                   .arg(oParam.nWndId)
                   .arg(oParam.nSubWndId));
    // Raised after the write has ended, so a listener that reads the window again finds the new
    // play.
    RaiseWindowsChanged({{oParam.nWndId, oParam.lWallId}}, 2);
    return SVC_OK;
}

// Changes one pane's record; change answers 0 or why not.
int ChangePane(WALL_ID lWallId, int nWndId, int nSubWndId,
               const std::function<int(sqlite3*, PaneContext&, CVideoWallSceneSubWndInfo&)>& change)
{
    bool changed = false;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        PaneContext ctx;
        if (const int rc2 = LoadPane(db, lWallId, nWndId, nSubWndId, ctx))
            return rc2;
        CVideoWallSceneSubWndInfo pane = ctx.pane;
        if (const int rc2 = change(db, ctx, pane))
            return rc2;
        // Comparing the copy with the loaded record spares a write and an event when nothing
        // differs, as when a pane that is already stopped is stopped again.
        changed = !(pane == ctx.pane);
        // The condition reads as (!changed || WritePane(...)): an unchanged pane answers 0 without
        // WritePane being called.
        return !changed || WritePane(db, nWndId, pane) ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
    });
    // Both tests are needed, since changed is already true when WritePane fails.
    if (rc == 0 && changed)
        RaiseWindowsChanged({{nWndId, lWallId}}, 2);
    return rc;
}

// Clears what belongs to the play and leaves channel, channel kind and stream alone, so a stopped
// pane still knows its camera. A play type of 0 is what marks the pane as decoding nothing.
void StopRecord(CVideoWallSceneSubWndInfo& pane)
{
    pane.nPlayType = 0;
    pane.nPlayHandle = 0;
    pane.nPreset = 0;
    pane.nState = 0;
}

} // namespace

// Both types are accepted, but StartPane is always asked for wall live and derives the stored type
// from the channel. A request for encoder input that names a camera is thus stored as live.
int CServiceManager::VideoWallRealPlay(CVideoWallLiveParam& oParam)
{
    return Run("VideoWallRealPlay", [&]() -> int {
        if (oParam.nPlayType != WND_PLAY_TYPE_WALL_LIVE && oParam.nPlayType != WND_PLAY_TYPE_ENCODER_INPUT)
            return SVC_ERR_INVALID_PARAMETER;
        return StartPane(oParam, WND_PLAY_TYPE_WALL_LIVE, "Live");
    });
}

// The play type in oParam is not looked at here; StartPane gets the alarm type, with which it
// refuses local inputs. VideoWallStopLinkLive is the matching stop.
int CServiceManager::VideoWallStartLive(CVideoWallLiveParam& oParam)
{
    return Run("VideoWallStartLive", [&]() -> int { return StartPane(oParam, WND_PLAY_TYPE_ALARM_LIVE, "Alarm live"); });
}

// The decoder plays a camera's recording from the archive: the pane records
// the channel, play type 4 and a new handle. Nothing recorded in the span
// answers 2078, as a local playback does, and the pane keeps what it had.
int CServiceManager::VideoWallPlaybackByTime(CVideoWallPlaybackParam& oParam)
{
    return Run("VideoWallPlaybackByTime", [&]() -> int {
        // Start must be positive and not after the end. A span of 100 to 100 passes, 0 to 100 and
        // 200 to 100 do not.
        if (!Rec::IsArchiveSource(oParam.nRecordSrc) || oParam.nStartTime > oParam.nEndTime || oParam.nStartTime <= 0)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = Rec::CheckVideoChannel(oParam.lChnId))
            return rc;
        if (const int rc = Media::CheckRight(Media::ActPlayback, oParam.lChnId))
            return rc;
        // The archive is consulted before the write begins, so a span without recordings ends the
        // call before the pane is touched.
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        const bool recorded = !Rec::Available(archive, oParam.lChnId, oParam.nRecordSrc, oParam.nStartTime, oParam.nEndTime).empty();
        // Must come before the test of recorded: after a failed read an empty list says nothing
        // about the span, and the caller would be told that playback had ended.
        if (archive.nFailed)
            return archive.nFailed;
        if (!recorded)
            return SVC_ERR_PLAYBACK_ENDED;
        int handle = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            PaneContext ctx;
            if (const int rc2 = LoadPane(db, oParam.lWallId, oParam.nWndId, oParam.nSubWndId, ctx))
                return rc2;
            if (ctx.wnd.lPatrolBindId > 0)
                return SVC_ERR_INVALID_PARAMETER; // the window's sequence decides what it shows
            // The decoder's state is all that counts here; unlike StartPane, this does not ask
            // whether the camera is on line, because the pictures come from the archive.
            if (const int rc2 = DecoderState(db, DecoderOfWindow(ctx.wall, ctx.wnd)))
                return rc2;
            CVideoWallSceneSubWndInfo pane = ctx.pane;
            pane.lChnId = oParam.lChnId;
            // CheckVideoChannel has already accepted the channel, so the kind is fixed and the
            // channel is not loaded again.
            pane.nChnKind = CHN_TYPE_VIDEO;
            pane.nStream = 0;
            pane.nPlayType = WND_PLAY_TYPE_PLAYBACK;
            if (const int rc2 = NextHandle(db, handle))
                return rc2;
            pane.nPlayHandle = handle;
            pane.nPreset = 0;
            pane.nState = 0;
            return WritePane(db, oParam.nWndId, pane) ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc != 0)
            return rc;
        // Set only on success. The caller must keep this handle, because VideoWallStopPlayback
        // refuses to stop a playing pane without it.
        oParam.nPlayHandle = handle;
        SVC_LOG(1, QStringLiteral("Playback [%1] %2..%3 on wall [%4:%5:%6]")
                       .arg(oParam.lChnId)
                       .arg(oParam.nStartTime)
                       .arg(oParam.nEndTime)
                       .arg(oParam.lWallId)
                       .arg(oParam.nWndId)
                       .arg(oParam.nSubWndId));
        RaiseWindowsChanged({{oParam.nWndId, oParam.lWallId}}, 2);
        return SVC_OK;
    });
}

// A video window hands what it plays live to a wall pane: the pane decodes
// the same channel and stream; the window plays on.
int CServiceManager::AvPlayTransByWnd(N_HWND hWnd, WALL_ID lWallId, int nWndId, int nSubWndId, int& nPlayHandle)
{
    return Run("AvPlayTransByWnd", [&]() -> int {
        Media::PlaySpec spec;
        // The order of the tests matters: a null window never reaches the engine, and spec is read
        // only after Spec has filled it. A window that plays something other than live, such as a
        // recording, has nothing to hand over.
        if (!hWnd || !Media::Engine::Instance().Spec(hWnd, spec) || spec.nPlayType != 2)
            return SVC_ERR_INVALID_PARAMETER;
        CVideoWallLiveParam param;
        param.lWallId = lWallId;
        param.nWndId = nWndId;
        param.nSubWndId = nSubWndId;
        param.lChnId = spec.channel.lChnId;
        param.nStream = spec.nStream;
        const int rc = StartPane(param, WND_PLAY_TYPE_WALL_LIVE, "Transferred live");
        // StartPane took the handle from an int, so the cast back loses nothing. On failure
        // nPlayHandle keeps the caller's value.
        if (rc == 0)
            nPlayHandle = static_cast<int>(param.lPlayHandle);
        return rc;
    });
}

// Ends live and encoder input without asking for a handle. A pane with a playback or an
// alarm-linked play is left running and still answers 0, since those have their own stops.
int CServiceManager::VideoWallStopPlay(WALL_ID lWallId, int nWndId, int nSubWndId)
{
    return Run("VideoWallStopPlay", [&]() -> int {
        return ChangePane(lWallId, nWndId, nSubWndId, [](sqlite3*, PaneContext&, CVideoWallSceneSubWndInfo& pane) -> int {
            if (pane.nPlayType == WND_PLAY_TYPE_WALL_LIVE || pane.nPlayType == WND_PLAY_TYPE_ENCODER_INPUT)
                StopRecord(pane);
            return SVC_OK;
        });
    });
}

// The handle ties the stop to one particular playback. If the pane went on from handle 7 to a
// playback with handle 8, a late stop for 7 is refused and the new playback runs on.
int CServiceManager::VideoWallStopPlayback(WALL_ID lWallId, int nWndId, int nSubWndId, long long lPlayHandle)
{
    return Run("VideoWallStopPlayback", [&]() -> int {
        return ChangePane(lWallId, nWndId, nSubWndId, [&](sqlite3*, PaneContext&, CVideoWallSceneSubWndInfo& pane) -> int {
            // Tested before the handle, so stopping a pane that plays no recording succeeds
            // whatever handle is given.
            if (pane.nPlayType != WND_PLAY_TYPE_PLAYBACK)
                return SVC_OK;
            if (pane.nPlayHandle != lPlayHandle)
                return SVC_ERR_INVALID_PARAMETER;
            StopRecord(pane);
            return SVC_OK;
        });
    });
}

// Works as VideoWallStopPlayback does, for alarm-linked plays: another kind of play is left alone
// with answer 0, and a handle other than the pane's is refused.
int CServiceManager::VideoWallStopLinkLive(WALL_ID lWallId, int nWndId, int nSubWndId, long long lPlayHandle)
{
    return Run("VideoWallStopLinkLive", [&]() -> int {
        return ChangePane(lWallId, nWndId, nSubWndId, [&](sqlite3*, PaneContext&, CVideoWallSceneSubWndInfo& pane) -> int {
            if (pane.nPlayType != WND_PLAY_TYPE_ALARM_LIVE)
                return SVC_OK;
            if (pane.nPlayHandle != lPlayHandle)
                return SVC_ERR_INVALID_PARAMETER;
            StopRecord(pane);
            return SVC_OK;
        });
    });
}

// What the decoder reports of a pane's stream: the camera and decoder it
// joins, the stream's format and state. A pane that decodes nothing reports
// only its ids and "no stream".
int CServiceManager::VideoWallGetWndDecodeInfo(WALL_ID lWallId, int nWndId, int nSubWndId, CVideoWallWndDeCodeInfo& oInfo)
{
    return Run("VideoWallGetWndDecodeInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        PaneContext ctx;
        if (const int rc = LoadPane(db, lWallId, nWndId, nSubWndId, ctx))
            return rc;
        CVideoWallWndDeCodeInfo info;
        info.nWndId = nWndId;
        info.nSubWndId = nSubWndId;
        info.nStreamStatus = 0;
        const CVideoWallSceneSubWndInfo& pane = ctx.pane;
        // Both conditions are needed: a pane that is bound or was stopped has a channel but play
        // type 0, and it reports no stream.
        if (pane.nPlayType != 0 && pane.lChnId > 0) {
            CChannelBean chn;
            CDeviceBean source, decoder;
            if (const int rc = Devices::LoadChannel(db, pane.lChnId, chn))
                return rc;
            if (const int rc = Devices::LoadDevice(db, chn.lDevId, source, SVC_ERR_CAMERA_NOT_FOUND))
                return rc;
            // A decoder gone meanwhile leaves its name blank; a failed read fails.
            if (const int rc = Devices::LoadDevice(db, DecoderOfWindow(ctx.wall, ctx.wnd), decoder, SVC_OK))
                return rc;
            info.nTaskId = pane.nPlayHandle;
            info.strEncodeDevice = source.strName;
            info.strEncodeChannel = chn.strChnName;
            info.strDecodeDevice = decoder.strName;
            // Alarm-linked plays and local inputs are reported as "Live" too; playback is the one
            // type told apart.
            info.strStreamSource = pane.nPlayType == WND_PLAY_TYPE_PLAYBACK ? "Playback" : "Live";
            info.strStreamType = pane.nStream == 0 ? "Main Stream" : (pane.nStream == 1 ? "Sub Stream" : "Third Stream");
            info.strVideoFormat = "H.264";
            info.strAudioFormat = "G.711A";
            info.strTransProtocol = "TCP";
            info.nSourcePort = 554;
            // The port follows the pane number: pane 0 reports 9000, pane 3 reports 9003.
            info.nDestPort = 9000 + nSubWndId;
            info.nFrameRate = 25;
            // The size depends on the stream: the main stream reports 1920 by 1080, streams 1 and
            // 2 both report 704 by 576.
            info.nWidth = pane.nStream == 0 ? 1920 : 704;
            info.nHeight = pane.nStream == 0 ? 1080 : 576;
            info.fPacketLossRate = 0.0f;
            // What stops the decoding is what the pane's state says.
            info.nStreamStatus = pane.nState == 0 ? 1 : 4;
        }
        oInfo = info;
        return SVC_OK;
    });
}

// Channel 0 removes the binding; a channel above 0 must exist but need not be on line. Whatever
// the pane was playing ends, playback and alarm-linked plays included, and no handle is asked for.
int CServiceManager::VideoWallSubWndBindChn(WALL_ID lWallId, int nWndId, int nSubWndId, CHN_ID lChnId, int nStream, int nReserved)
{
    Q_UNUSED(nReserved);
    return Run("VideoWallSubWndBindChn", [&]() -> int {
        if (lChnId < 0 || nStream < 0 || nStream > 2)
            return SVC_ERR_INVALID_PARAMETER;
        return ChangePane(lWallId, nWndId, nSubWndId, [&](sqlite3* db, PaneContext&, CVideoWallSceneSubWndInfo& pane) -> int {
            CChannelBean chn;
            if (lChnId > 0)
                if (const int rc = Devices::LoadChannel(db, lChnId, chn, SVC_ERR_CAMERA_NOT_FOUND))
                    return rc;
            // Binding changes what the pane shows next; it never plays by itself.
            StopRecord(pane);
            pane.lChnId = lChnId;
            // With channel 0 nothing was loaded into chn, so kind and stream are set to 0. Every
            // unbound pane thus looks the same whatever nStream was passed, and ChangePane sees a
            // second unbinding as no change.
            pane.nChnKind = lChnId > 0 ? chn.nChnType : 0;
            pane.nStream = lChnId > 0 ? nStream : 0;
            return SVC_OK;
        });
    });
}
