// A view's resources in the video window: a channel, its linked device, and the sequence display that cycles them.
#include "video_play.h"
#include "video_play_shared.h"
#include "ChannelRights.h"
#include "core/plain_text.h"
#include "core/svc.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "playwindows.h"
#include "video_background.h"
#include "video_playbackmgr.h"
#include "video_playmanualstatus.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"
#include "videoptzmanager.h"

#include "widgets/videoctrlpanelbtn.h"

#include "widgets/pop_info.h"
#include "core/syslog.h"
#include "core/txterrcode.h"
#include "framework/mymessagbox.h"
#include "widgets/fitpicture.h"

#include "CommonUtil.h"
#include "SvcEvents.h"

#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QTimer>

namespace {

QString HandleText(N_HWND hWnd)
{
    return QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(hWnd), 16);
}

} // namespace

VideoSeqDisplay::VideoSeqDisplay(VideoPlay* pWindow) : QObject(nullptr), pWnd(pWindow)
{
    oPatrol.lId = -1;
}

QString VideoSeqDisplay::WndText() const { return HandleText(pWnd->GetPlayWnd()); }

void VideoSeqDisplay::Start(long long lId)
{
    CServiceManager* pSvc = Svc();
    CPatrolBean oNew;
    if (!pSvc || pSvc->PatrolGetElement(lId, oNew) != 0 || oNew.vecPatrolRes.empty()) {
        Stop();
        return;
    }
    oPatrol = oNew;
    bPaused = false;
    nResIndex = 0;
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Start wnd [%1] seq display [%2][%3]")
                                .arg(WndText(), QString::fromStdString(oPatrol.strName))
                                .arg(oPatrol.lId));
    PlayCurrent();
    emit start_timer(oPatrol.nInterval * 1000);
}

void VideoSeqDisplay::Stop()
{
    SYS_LOG(LOG_LEVEL_INFO, QStringLiteral("Stop wnd [%1] seq display [%2][%3]")
                                .arg(WndText(), QString::fromStdString(oPatrol.strName))
                                .arg(oPatrol.lId));
    oPatrol.lId = -1;
    nResIndex = 0;
    bPaused = false;
    emit start_timer(kRetryMs);
}

void VideoSeqDisplay::PlayCurrent()
{
    if (oPatrol.lId <= 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid res [%1]").arg(oPatrol.lId));
        return;
    }
    const int nCount = static_cast<int>(oPatrol.vecPatrolRes.size());
    if (nCount == 0)
        return;
    if (nResIndex < 0)
        nResIndex = nCount - 1;
    else if (nResIndex >= nCount)
        nResIndex = 0;
    const CPatrolRes& r = oPatrol.vecPatrolRes[static_cast<size_t>(nResIndex)];
    CViewRes oRes;
    oRes.nType = 0;
    oRes.lChnId = r.lChnId;
    oRes.nStream = r.nStream;
    oRes.nPreset = r.nPreset;
    oRes.strDevCode = r.strDevCode;
    oRes.nRecord = 0;
    pWnd->PlayViewRes(oRes, static_cast<PLAY_TYPE_E>(0));
}

void VideoSeqDisplay::Next()
{
    if (oPatrol.lId <= 0)
        return;
    ++nResIndex;
    PlayCurrent();
    if (!bPaused)
        emit start_timer(oPatrol.nInterval * 1000);
}

void VideoSeqDisplay::Prev()
{
    if (oPatrol.lId <= 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid res [%1]").arg(oPatrol.lId));
        return;
    }
    --nResIndex;
    PlayCurrent();
    if (!bPaused)
        emit start_timer(oPatrol.nInterval * 1000);
}

void VideoSeqDisplay::TogglePause()
{
    if (oPatrol.lId <= 0) {
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Invalid res [%1]").arg(oPatrol.lId));
        return;
    }
    const bool bWasPaused = bPaused;
    bPaused = !bPaused;
    if (bWasPaused)
        emit start_timer(oPatrol.nInterval * 1000);
    else
        emit stop_timer();
}

void VideoSeqDisplay::OnTimeout()
{
    if (oPatrol.lId <= 0) {
        pWnd->RetryLinkChannel();
        return;
    }
    ++nResIndex;
    PlayCurrent();
}

void VideoPlay::PlayViewRes(const CViewRes& oRes, PLAY_TYPE_E enPlayType)
{
    if (oRes.nType != 0) {
        pSeq->Start(oRes.nPatrolId);
        return;
    }
    long long lChnId = oRes.lChnId;
    CServiceManager* pSvc = Svc();
    if (pSvc && pSvc->ViewCheckLinkChannel(true, oRes.strDevCode, lChnId) == 1) {
        StopShownUnless(lChnId);
        AskLive(lChnId, oRes.nStream, oRes.nRecord != 0, true, enPlayType);
        // Presets count from 1: a resource without one (0) moves nothing.
        if (oRes.nPreset > 0)
            emit goto_preset(lChnId, oRes.nPreset);
        return;
    }
    // The step to a camera that cannot play ends the one shown: the pane
    // says why, over no picture.
    StopShown();
    CPlayStatusBean s;
    s.lChnId = oRes.lChnId;
    s.strDevCode = oRes.strDevCode;
    s.nStream = oRes.nStream;
    s.nReserved = oRes.nRecord;
    s.nPlayType = VIDEO_PLAY_TYPE_WAIT_LINK;
    pStatusBean->SetPlayStatus(s, bLive);
    pStatusBean->ApplyCapability(0, bLive, nScreenId);
    pPtzMgr->UpdatePtzEnabled();
    RemoveFromRegistry();
    lAskedLiveChn = oRes.lChnId;
    setErrMsg(2019);
    RefreshToolTip();
}

void VideoPlay::PlayPatrol(long long lId) { pSeq->Start(lId); }

void VideoPlay::RetryLinkChannel()
{
    const CPlayStatusBean& s = pStatusBean->oPlayStatus;
    if (!bLive || s.nPlayType != VIDEO_PLAY_TYPE_WAIT_LINK)
        return;
    long long lChnId = s.lChnId;
    CServiceManager* pSvc = Svc();
    if (pSvc && pSvc->ViewCheckLinkChannel(false, s.strDevCode, lChnId) == 1) {
        AskLive(lChnId, s.nStream, s.nReserved != 0, false, static_cast<PLAY_TYPE_E>(3));
    }
}

void VideoPlay::CheckLinkDevice()
{
    CPlayStatusBean& s = pStatusBean->oPlayStatus;
    if (s.strDevCode.empty())
        return;
    CDeviceBean oDev;
    CServiceManager* pSvc = Svc();
    if (pSvc && pSvc->DevGetElement(s.strDevCode, oDev) == 0)
        return;
    s.lChnId = -1;
    s.strDevCode.clear();
    s.nPlayType = VIDEO_PLAY_TYPE_IDLE;
    s.nStream = 255;
    RefreshPlayStatus(0);
}

void VideoPlay::GetViewRes(CViewRes& out) const
{
    if (pSeq->GetId() > 0) {
        out.nType = 1;
        out.nPatrolId = static_cast<int>(pSeq->GetId());
        return;
    }
    const CPlayStatusBean& s = pStatusBean->oPlayStatus;
    if (s.nPlayType == VIDEO_PLAY_TYPE_IDLE)
        return;
    out.nType = 0;
    out.lChnId = s.lChnId;
    out.nStream = s.nStream;
    out.strDevCode = s.strDevCode;
    out.nRecord = s.nReserved;
}
