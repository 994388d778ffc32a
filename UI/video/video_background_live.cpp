// The background worker's live calls: live video and its stream, two-way audio, sound, presets, frame steps, events.
#include "video_background.h"
#include "video_background_time.h"

#include "core/svc.h"

#include "SvcResult.h"

void VideoBackground::OnPlayLive(N_HWND pPlayWnd, CHN_ID nChnId, int nStream, bool bOpenRecord, bool bStopRecord,
                                 PLAY_TYPE_E enPlayType)
{
    if (Dropped())
        return;
    // The window learns the outcome from its play events.
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->AvPlayLive(nChnId, pPlayWnd, nStream, bOpenRecord ? 1 : 0, bStopRecord ? 1 : 0, enPlayType), SvcWhy::Event);
}

void VideoBackground::OnChangeStream(N_HWND pPlayWnd, int nStream, bool bTip)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvRealPlayChangeStream(pPlayWnd, nStream) : kSvcMissing;
    if (nCode == 0 && bTip)
        emit finish_changestream(nStream);
}

void VideoBackground::OnStartIntercom(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    emit finish_playsound(pSvc ? pSvc->AvStartIntercom(pPlayWnd) : kSvcMissing);
}

void VideoBackground::OnStartIntercom(CHN_ID lChnId)
{
    if (Dropped())
        return;
    CServiceManager* pSvc = Svc();
    emit finish_playsound(pSvc ? pSvc->AvStartIntercom(static_cast<long long>(lChnId)) : kSvcMissing);
}

void VideoBackground::OnStopIntercom()
{
    if (Closed())
        return;
    CServiceManager* pSvc = Svc();
    emit finish_playsound(pSvc ? pSvc->AvStopIntercom() : kSvcMissing);
}

void VideoBackground::OnStartSound(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvStartSound(pPlayWnd));
}

void VideoBackground::OnStopSound()
{
    if (Closed())
        return;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvStopSound());
}

void VideoBackground::OnGotoPreset(CHN_ID nChn, int nPreset)
{
    if (Dropped())
        return;
    // The move belongs to a view's or a sequence's step, which plays all the
    // same: a preset gone since, or a dome this user may not steer, is logged.
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->PtzGotoPreset(nChn, nPreset), SvcWhy::Unasked);
}

void VideoBackground::OnStepBack(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvStepBack(pPlayWnd));
}

void VideoBackground::OnStepForward(N_HWND pPlayWnd)
{
    if (Dropped())
        return;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvStepForward(pPlayWnd));
}

void VideoBackground::OnPlayEvent(N_HWND pPlayWnd, const SvcEvent& ev)
{
    if (Dropped())
        return;
    CEventBean event = ev.Numbers();
    if (CServiceManager* pSvc = Svc())
        SvcCodeNotShown(pSvc->AvOnReportEvent(pPlayWnd, &event), SvcWhy::Unasked);
}
