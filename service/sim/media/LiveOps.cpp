// Live play into window handles, and the window settings of the renderer.
#include "MediaOps.h"
#include "SmartGrid.h"
#include "FrameGenerator.h"
#include "RenderHost.h"
#include "SvcResult.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../users/UserRights.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <array>
#include <atomic>
#include <map>
#include <mutex>

namespace Svc {
namespace Media {
namespace {

struct Screens
{
    std::mutex mutex;
    std::map<int, std::array<N_HWND, 64>> panes; // play area -> pane handles
    std::map<int, int> layouts;                  // play area -> layout
    std::map<N_HWND, int> wndPlayTypes;
};
Screens& State()
{
    static auto* s = new Screens;
    return *s;
}

// Stream 255: the stream that suits the pane's size in its layout.
int AdaptiveStream(N_HWND hWnd)
{
    Screens& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const auto& area : s.panes) {
        for (N_HWND h : area.second) {
            if (h != hWnd)
                continue;
            auto layout = s.layouts.find(area.first);
            if (layout == s.layouts.end())
                return 0;
            const int count = CCommonUtil::GetWndCountByViewLayout(layout->second);
            if (count <= 0)
                return 1;
            return count <= 4 ? 0 : (count <= 16 ? 1 : 2);
        }
    }
    return 0;
}

int RequestedPlayType(N_HWND hWnd, int nRequested)
{
    if (nRequested != 0)
        return nRequested;
    Screens& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.wndPlayTypes.find(hWnd);
    return it == s.wndPlayTypes.end() ? 0 : it->second;
}

bool ValidWndPlayType(int n) { return n == 0 || (n >= 1 && n <= 5) || n == 11 || n == 12; }

const int kDeviceDeleted = SVC_ERR_DEVICE_DELETED;

// Device status changes reach the windows that play the device's channels:
// offline -> 65 with 2019 and no pictures; online again -> live goes on (64).
class DeviceWatcher : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* pEvent) override
    {
        if (pEvent && pEvent->nType == 0)
            OnDeviceStatus(pEvent->lParam1);
        else if (pEvent && pEvent->nType == SVC_EVENT_DEVICE_CHANGED && pEvent->lParam2 != 0)
            OnDeviceDeleted(pEvent->lParam1);
    }

    // Every window of a deleted device, live or played back, stops and says why.
    static void OnDeviceDeleted(long long lDevId)
    {
        Engine& engine = Engine::Instance();
        for (N_HWND h : engine.HandlesOfDevice(lDevId)) {
            PlaySpec spec;
            if (!engine.Spec(h, spec))
                continue;
            VoiceWindowStopped(h);
            engine.Stop(h);
            RaiseWindowEvent(h, 64, spec.channel.lChnId, 0, 0);
            RaiseWindowEvent(h, 65, spec.channel.lChnId, kDeviceDeleted, 0);
        }
    }

    static void OnDeviceStatus(long long lDevId)
    {
        Engine& engine = Engine::Instance();
        for (N_HWND h : engine.HandlesOfDevice(lDevId)) {
            const unsigned long long generation = engine.Generation(h);
            PlaySpec spec;
            if (!engine.Spec(h, spec) || spec.nPlayType != 2)
                continue;
            ChannelMedia chn;
            if (LoadChannel(spec.channel.lChnId, chn) != 0)
                continue;
            const bool online = chn.Online();
            if (!online && !spec.bWaiting) {
                engine.SetWaiting(h, true);
                RaiseWindowEvent(h, 65, chn.lChnId, SVC_ERR_CAMERA_OFFLINE, 0);
            } else if (online && spec.bWaiting) {
                spec.channel = chn;
                spec.bWaiting = false;
                spec.bKeepRecording = true;
                if (engine.PlayIfCurrent(h, generation, spec) != 0)
                    continue;
                RaiseWindowEvent(h, 65, chn.lChnId, 0, 0);
                RaiseWindowEvent(h, 64, chn.lChnId, 2, 0);
            }
        }
    }
};

std::atomic<bool> g_watching{false};

int LiveSpec(CHN_ID lChnId, N_HWND hWnd, int nStream, PlaySpec& spec, ChannelMedia& chn)
{
    if (const int rc = LoadChannel(lChnId, chn))
        return rc;
    const int wanted = nStream == 255 ? AdaptiveStream(hWnd) : nStream;
    const StreamSpec* stream = chn.Stream(wanted);
    spec.channel = chn;
    spec.nStream = stream ? stream->nType : 0;
    spec.nPlayType = 2;
    spec.strMarker = QStringLiteral("LIVE");
    spec.bWaiting = !chn.Online();
    return 0;
}

} // namespace

void OnServiceStarted()
{
    RenderHost::Instance();
    if (!g_watching.exchange(true)) {
        static DeviceWatcher* watcher = new DeviceWatcher;
        Service::Instance().Events().Attach(0, watcher);
    }
}

void ChannelStreamsChanged(CHN_ID lChnId)
{
    Engine& engine = Engine::Instance();
    ChannelMedia chn;
    if (LoadChannel(lChnId, chn) != 0)
        return;
    for (N_HWND h : engine.HandlesOfDevice(chn.lDevId)) {
        const unsigned long long generation = engine.Generation(h);
        PlaySpec spec;
        if (!engine.Spec(h, spec) || spec.nPlayType != 2 || spec.channel.lChnId != lChnId)
            continue;
        spec.channel = chn;
        spec.bKeepRecording = true;
        engine.PlayIfCurrent(h, generation, spec);
    }
}

bool LastFrame(N_HWND hWnd, QImage& image, long long* pMediaMs)
{
    auto frame = RenderHost::Instance().Last(hWnd);
    if (!frame)
        return false;
    image = WithOsd(*frame);
    if (pMediaMs)
        *pMediaMs = frame->nMediaMs;
    return true;
}

} // namespace Media
} // namespace Svc

using namespace Svc;
using namespace Svc::Media;

int CServiceManager::AvPlayLive(long long lChnId, N_HWND hWnd, int nStream, int nOpenRecord, int nStopRecord, tagWndPlayType ePlayType)
{
    // The worker does not look at the code: the window learns it from event 65.
    auto refuse = [&](int rc) {
        if (hWnd)
            RaiseWindowEvent(hWnd, 65, lChnId, rc, 0);
        return rc;
    };
    return RunReporting(
        "AvPlayLive", kAnyKey, [&]() -> int {
            if (!hWnd || (nStream < 0 || (nStream > 2 && nStream != 255)) || !ValidWndPlayType(RawEnum(ePlayType))) {
                SVC_LOG(3, QStringLiteral("Invalid live request [%1]").arg(lChnId));
                return SVC_ERR_INVALID_PARAMETER;
            }
            NoteLive(lChnId);
            SkipWhenPlaying(hWnd, 2, lChnId);
            if (const int rc = CheckRight(ActLive, lChnId))
                return refuse(rc);
            PlaySpec spec;
            ChannelMedia chn;
            if (const int rc = LiveSpec(lChnId, hWnd, nStream, spec, chn))
                return refuse(rc);
            spec.nWndPlayType = RequestedPlayType(hWnd, ePlayType);
            spec.bKeepRecording = nStopRecord == 0;
            VoiceWindowStopped(hWnd);
            Engine::Instance().Play(hWnd, spec);
            RaiseWindowEvent(hWnd, 64, lChnId, 2, 0);
            if (spec.bWaiting)
                RaiseWindowEvent(hWnd, 65, lChnId, SVC_ERR_CAMERA_OFFLINE, 0);
            else if (nOpenRecord != 0 && !Engine::Instance().IsLocalRecording(hWnd))
                StartLocalRecording(hWnd);
            return 0;
        },
        refuse);
}

int CServiceManager::AvStopPlay(N_HWND hWnd)
{
    return Run("AvStopPlay", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        const bool playing = Engine::Instance().IsPlaying(hWnd);
        NoteStopped(hWnd);
        VoiceWindowStopped(hWnd);
        Engine::Instance().Stop(hWnd);
        if (playing)
            RaiseWindowEvent(hWnd, 64, 0, 0, 0);
        return 0;
    });
}

int CServiceManager::DetachPlayCtrl(N_HWND hWnd)
{
    return Run("DetachPlayCtrl", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        NoteStopped(hWnd);
        VoiceWindowStopped(hWnd);
        Engine::Instance().Stop(hWnd);
        RenderHost::Instance().Forget(hWnd);
        Screens& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.wndPlayTypes.erase(hWnd);
        return 0;
    });
}

int CServiceManager::AvRealPlayChangeStream(N_HWND hWnd, int nStream)
{
    return Run("AvRealPlayChangeStream", [&]() -> int {
        if (!hWnd || nStream < 0 || (nStream > 2 && nStream != 255))
            return SVC_ERR_INVALID_PARAMETER;
        PlaySpec spec;
        if (!Engine::Instance().Spec(hWnd, spec) || spec.nPlayType != 2)
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        if (const int rc = CheckRight(ActLive, spec.channel.lChnId))
            return rc;
        const int wanted = nStream == 255 ? AdaptiveStream(hWnd) : nStream;
        const StreamSpec* stream = spec.channel.Stream(wanted);
        if (!stream || (nStream != 255 && stream->nType != nStream))
            return SVC_ERR_INVALID_PARAMETER; // the channel has no such stream
        if (stream->nType == spec.nStream)
            return 0;
        spec.nStream = stream->nType;
        spec.bKeepRecording = true;
        Engine::Instance().Play(hWnd, spec);
        RaiseWindowEvent(hWnd, 64, spec.channel.lChnId, 2, 0);
        return 0;
    });
}

int CServiceManager::AvPlayGetStatus(N_HWND hWnd, CPlayStatusBean& oStatus)
{
    return Run("AvPlayGetStatus", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        if (!Engine::Instance().Status(hWnd, oStatus)) {
            oStatus = CPlayStatusBean();
            return 0;
        }
        VoiceFlagsOfWindow(hWnd, oStatus.bIntercom, oStatus.bAudio);
        oStatus.nRenderScale = RenderHost::Instance().Scale(hWnd);
        oStatus.nVideoAreaStatus = Rec::AreaStatusOf(hWnd);
        return 0;
    });
}

int CServiceManager::AvPlayGetCapability(N_HWND hWnd, unsigned int* pCapability)
{
    return Run("AvPlayGetCapability", [&]() -> int {
        if (!hWnd || !pCapability)
            return SVC_ERR_INVALID_PARAMETER;
        *pCapability = 0;
        PlaySpec spec;
        if (!Engine::Instance().Spec(hWnd, spec) || spec.bWaiting)
            return 0;
        // The window offers its user what the channel can do and the user
        // may do with it: what would be refused is not offered.
        const ChannelMedia& c = spec.channel;
        const unsigned snapshot = CheckRight(ActSnapshot, c.lChnId) == 0 ? 0x20u : 0u;
        const unsigned localRecord = CheckRight(ActLocalRecord, c.lChnId) == 0 ? 0x40u : 0u;
        unsigned caps = 0x4 | snapshot; // digital zoom
        switch (spec.nPlayType) {
        case 2:
            caps |= localRecord | 0x1000 | 0x4000; // instant playback, video settings
            if (Allows("AvStartManualRec", kAnyKey))
                caps |= 0x2000;
            if (c.bAudio)
                caps |= 0x800 | (Allows("AvStartIntercom", kAnyKey) ? 0x200u : 0u);
            if (c.bPtz && Svc::Users::SessionMaySteer(c.lChnId))
                caps |= 0x80;
            if (c.bFisheye)
                caps |= 0x1;
            if (c.bAlarmOut && Allows("SetAlarmOutputStatus", kAnyKey))
                caps |= 0x400;
            if (c.bDoor && Allows("AvRemoteOpenDoor", kAnyKey))
                caps |= 0x20000;
            break;
        case 4:
            caps |= localRecord | 0x100; // clipping
            if (c.bAudio)
                caps |= 0x800;
            break;
        default:
            break;
        }
        *pCapability = caps;
        return 0;
    });
}

int CServiceManager::AvVideoGetStatistics(N_HWND hWnd, CStreamStatBean& oStat)
{
    return Run("AvVideoGetStatistics", [&]() -> int { return hWnd ? Engine::Instance().Statistics(hWnd, oStat) : 2; });
}

int CServiceManager::AvVideoGetEncodeType(N_HWND hWnd, int& nType)
{
    return Run("AvVideoGetEncodeType", [&]() -> int {
        PlaySpec spec;
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        if (!Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        const StreamSpec* s = spec.channel.Stream(spec.nStream);
        if (!s)
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        nType = s->EncodeType();
        return 0;
    });
}

int CServiceManager::AvVideoGetPictureSize(N_HWND hWnd, int& nWidth, int& nHeight)
{
    return Run("AvVideoGetPictureSize", [&]() -> int {
        PlaySpec spec;
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        if (!Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        const StreamSpec* s = spec.channel.Stream(spec.nStream);
        if (!s)
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        nWidth = s->nWidth;
        nHeight = s->nHeight;
        return 0;
    });
}

int CServiceManager::AvVideoResetLostPacketRate(N_HWND hWnd)
{
    return Run("AvVideoResetLostPacketRate", [&]() -> int { return hWnd ? Engine::Instance().ResetLostPackets(hWnd) : 2; });
}

int CServiceManager::AvGetCurStreamID(N_HWND hWnd, int& nStream)
{
    return Run("AvGetCurStreamID", [&]() -> int {
        PlaySpec spec;
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        if (!Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        nStream = spec.nStream;
        return 0;
    });
}

int CServiceManager::AvSetPlayAreaRect(N_HWND hWnd, const QRect& rcArea)
{
    return Run("AvSetPlayAreaRect", [&]() -> int { return hWnd ? RenderHost::Instance().SetPlayArea(hWnd, rcArea) : 2; });
}

int CServiceManager::AvSetRenderScale(N_HWND hWnd, int nKeepRatio)
{
    return Run("AvSetRenderScale", [&]() -> int { return hWnd ? RenderHost::Instance().SetScale(hWnd, nKeepRatio) : 2; });
}

int CServiceManager::AvSetCtrlPanel(N_HWND hWnd, float fBottom, float fHeight1, float fWidth, float fHeight2, float)
{
    return Run("AvSetCtrlPanel", [&]() -> int { return hWnd ? RenderHost::Instance().SetCtrlPanel(hWnd, fBottom, fHeight1, fWidth, fHeight2) : 2; });
}

int CServiceManager::AvRefreshDisplay(N_HWND hWnd, int nWidth, int nHeight)
{
    return Run("AvRefreshDisplay", [&]() -> int { return hWnd ? RenderHost::Instance().SetDisplaySize(hWnd, QSize(nWidth, nHeight)) : 2; });
}

int CServiceManager::AvGetVideoData(N_HWND hWnd, CVideoData& oData)
{
    return Run("AvGetVideoData", [&]() -> int { return hWnd ? RenderHost::Instance().Pull(hWnd, oData) : 2; });
}

int CServiceManager::AvSetScreenWnd(int nPlayAreaId, void** pWnds)
{
    return Run("AvSetScreenWnd", [&]() -> int {
        if (!pWnds || nPlayAreaId < -1 || nPlayAreaId > 64) {
            SVC_LOG(3, QStringLiteral("Invalid screen [%1]").arg(nPlayAreaId));
            return SVC_ERR_INVALID_PARAMETER;
        }
        std::array<N_HWND, 64> panes;
        for (int i = 0; i < 64; ++i)
            panes[static_cast<size_t>(i)] = pWnds[i];
        Screens& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.panes[nPlayAreaId] = panes;
        return 0;
    });
}

int CServiceManager::AvSetLayout(int nPlayAreaId, tagVideoLayout eLayout)
{
    return Run("AvSetLayout", [&]() -> int {
        const int nLayout = RawEnum(eLayout);
        if (nPlayAreaId < -1 || nPlayAreaId > 64 || nLayout < 0 || nLayout >= VIDEO_LAYOUT_INVALID) {
            SVC_LOG(3, QStringLiteral("Invalid layout [%1]").arg(nLayout));
            return SVC_ERR_INVALID_PARAMETER;
        }
        Screens& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.layouts[nPlayAreaId] = eLayout;
        return 0;
    });
}

int CServiceManager::AvSetPlayWndType(N_HWND hWnd, tagWndPlayType ePlayType)
{
    return Run("AvSetPlayWndType", [&]() -> int {
        if (!hWnd || !ValidWndPlayType(RawEnum(ePlayType)))
            return SVC_ERR_INVALID_PARAMETER;
        Screens& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.wndPlayTypes[hWnd] = ePlayType;
        return 0;
    });
}
