// Per-window events: observers attached by native window handle, called on
// their own dispatcher thread; nothing arrives once DetachVideoPlayEvent has
// returned.
#include "MediaEngine.h"
#include "MediaOps.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Control.h"
#include "../core/EventBus.h"
#include "../core/Log.h"

namespace Svc {
namespace Media {
namespace {
ObserverHub<N_HWND, CEventBean>& Hub()
{
    // Never destroyed: media threads may still report while the process ends.
    static auto* s = new ObserverHub<N_HWND, CEventBean>("window-events");
    return *s;
}
} // namespace

void RaiseWindowEvent(N_HWND hWnd, int nType, long long p1, long long p2, long long p3)
{
    if (hWnd)
        Hub().Post(hWnd, CEventBean(nType, p1, p2, p3));
}

void RaiseRecordFinished(N_HWND hWnd, const QString& strPath)
{
    if (!hWnd)
        return;
    // The path lives until the last observer has returned.
    auto path = std::make_shared<QString>(strPath);
    Hub().Post(hWnd, CEventBean(69, 0, reinterpret_cast<long long>(path.get()), 0), {}, path);
}

bool WaitWindowEventsIdle(int nTimeoutMs) { return Hub().WaitIdle(nTimeoutMs); }

} // namespace Media
} // namespace Svc

int CServiceManager::AttachVideoPlayEvent(IObserver<CEventBean>* pObserver, N_HWND hWnd)
{
    return Svc::Run("AttachVideoPlayEvent", [&]() -> int {
        if (!pObserver || !hWnd) {
            SVC_LOG(3, QStringLiteral("Invalid window observer"));
            return SVC_ERR_INVALID_PARAMETER;
        }
        Svc::Media::Hub().Attach(hWnd, pObserver);
        return 0;
    });
}

int CServiceManager::DetachVideoPlayEvent(N_HWND hWnd)
{
    // Runs even while the test control fails calls: the window is going away.
    if (!hWnd)
        return SVC_ERR_INVALID_PARAMETER;
    Svc::Media::Hub().DetachKey(hWnd);
    if (Svc::ControlEnabled())
        Svc::RecordCall("DetachVideoPlayEvent", 0, 0);
    return 0;
}

int CServiceManager::AvOnReportEvent(N_HWND hWnd, CEventBean* pEvent)
{
    return Svc::Run("AvOnReportEvent", [&]() -> int {
        if (!hWnd || !pEvent)
            return SVC_ERR_INVALID_PARAMETER;
        switch (pEvent->nType) {
        case 66:
        case 67: {
            // The window hands back a change of its channel: play on with the
            // channel's current record (name, streams).
            Svc::Media::PlaySpec spec;
            if (!Svc::Media::Engine::Instance().Spec(hWnd, spec) || spec.frameSource)
                return 0;
            Svc::Media::ChannelMedia chn;
            const int rc = Svc::Media::LoadChannel(spec.channel.lChnId, chn);
            if (rc == SVC_ERR_CAMERA_NOT_FOUND) {
                Svc::Media::VoiceWindowStopped(hWnd);
                Svc::Media::Engine::Instance().Stop(hWnd);
                Svc::Media::RaiseWindowEvent(hWnd, 64, 0, 0, 0);
                return 0;
            }
            if (rc != 0)
                return rc;
            if (chn.strName != spec.channel.strName || chn.streams.size() != spec.channel.streams.size()) {
                const long long at = Svc::Media::Engine::Instance().MediaTimeMs(hWnd);
                spec.channel = chn;
                spec.bKeepRecording = true;
                if (spec.nPlayType != 2)
                    spec.nStartMs = at;
                Svc::Media::Engine::Instance().Play(hWnd, spec);
            }
            return 0;
        }
        default:
            SVC_LOG(1, QStringLiteral("Window event handed back [%1]").arg(pEvent->nType));
            return 0;
        }
    });
}
