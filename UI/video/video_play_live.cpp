// Live video in the window: asked for, started, stopped, switched between streams.
#include "video_play.h"
#include "video_play_shared.h"
#include "ChannelRights.h"
#include "core/notice.h"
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

void VideoPlay::StartLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType)
{
    StopPlay();
    AskLive(lChnId, nStream, bOpenRecord, bCloseRecord, enPlayType);
}

void VideoPlay::PlayLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType)
{
    StopShownUnless(lChnId);
    AskLive(lChnId, nStream, bOpenRecord, bCloseRecord, enPlayType);
}

void VideoPlay::StopShownUnless(CHN_ID lNext)
{
    // The same camera asked again is only re-asked: no flash, and its local
    // recording goes on.
    const CPlayStatusBean& s = pStatusBean->oPlayStatus;
    const CHN_ID lShown = bPlayAsked ? lAskedLiveChn : s.lChnId;
    if (lNext > 0 && lShown == lNext && s.nPlayType != VIDEO_PLAY_TYPE_WAIT_LINK)
        return;
    StopShown();
}

void VideoPlay::StopShown()
{
    pPlaybackMgr->StopPlayTimer();
    // A Stop right after a Play comes before the play's status does: the
    // worker runs both in order, so the stop still has to go.
    if (IsPlayingOrAsked())
        emit stop_play(GetPlayWnd());
    // A window no longer waits for a linked channel once it is stopped.
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_WAIT_LINK)
        pStatusBean->oPlayStatus.nPlayType = VIDEO_PLAY_TYPE_IDLE;
    lAskedLiveChn = -1;
    bPlayAsked = false;
    ClearErrMsg();
}

void VideoPlay::AskLive(CHN_ID lChnId, int nStream, bool bOpenRecord, bool bCloseRecord, PLAY_TYPE_E enPlayType)
{
    // The error of the channel shown before must not come back on the next
    // resize (full screen, a layout change) over this one's picture.
    ClearErrMsg();
    lAskedLiveChn = lChnId;
    bPlayAsked = true;
    emit play_live(GetPlayWnd(), lChnId, nStream, bOpenRecord, bCloseRecord, enPlayType);
}

void VideoPlay::ClearErrMsg()
{
    strErrMsg.clear();
    bNoVideoText = false;
    lErrMsgChn = -1;
    label->clear();
}

void VideoPlay::StopPlay()
{
    if (pSeq->GetId() > 0)
        pSeq->Stop();
    const bool bWasBusy = IsPlayingOrAsked();
    StopShown();
    if (bWasBusy)
        CheckLinkDevice();
    setCursor(Qt::ArrowCursor);
}

bool VideoPlay::IsPlayingOrAsked() const
{
    return pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_IDLE || bPlayAsked;
}

void VideoPlay::OnClickClose()
{
    StopPlay();
    if (!bLive)
        pPlaybackMgr->ClosePlayback();
    emit close_wnd(nPaneIndex);
}

void VideoPlay::ChangeStream(int nStream, bool bTip)
{
    if (pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_LIVE)
        return;
    if (nStream == 255) {
        const bool bRecording = pStatusBean->oPlayStatus.bLocalRecord || pStatusBean->oPlayStatus.bCentralRecord;
        if (pSeq->GetId() > 0 || isHidden() || bRecording)
            return;
    }
    emit change_stream(GetPlayWnd(), nStream, bTip);
}

void VideoPlay::OnClickMainStream()
{
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_LIVE)
        emit change_stream(GetPlayWnd(), 0, true);
}

void VideoPlay::OnClickSubStream()
{
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_LIVE)
        emit change_stream(GetPlayWnd(), 1, true);
}

void VideoPlay::OnClickThirdStream()
{
    if (pStatusBean->oPlayStatus.nPlayType == VIDEO_PLAY_TYPE_LIVE)
        emit change_stream(GetPlayWnd(), 2, true);
}

void VideoPlay::OnFinishChangeStream(int nStream)
{
    switch (nStream) {
    case 0: ShowNotice(MSG_KIND_INFO, tr("Switched to main stream successfully.")); break;
    case 1: ShowNotice(MSG_KIND_INFO, tr("Switched to sub stream successfully.")); break;
    case 2: ShowNotice(MSG_KIND_INFO, tr("Switched to third stream successfully.")); break;
    default: break;
    }
}

void VideoPlay::OnFinishPlaySound(int lRet)
{
    if (lRet != 0)
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(lRet));
    // The audio buttons follow the voice state the service reports.
    RefreshPlayStatus(-1);
}
