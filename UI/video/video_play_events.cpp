// The window's service events, handed to the GUI thread: channel changes, recordings, snapshots, errors.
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

// The window's own feed (per window, not an event group): the copy the
// events layer makes, queued to the GUI thread, nothing of an ended session.
void VideoPlay::OnNotify(CEventBean* pEvent)
{
    if (!pEvent)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, ev = SvcEvent::Copy(*pEvent)] {
            if (!ev.OfEndedSession())
                OnReportEvent(ev);
        },
        Qt::QueuedConnection);
}

void VideoPlay::OnReportEvent(const SvcEvent& ev)
{
    if (bClosing)
        return;

    switch (ev.Type()) {
    case SVC_WND_EVENT_PLAY_STATUS:
        RefreshPlayStatus(static_cast<int>(ev.Param2()));
        if (pStatusBean->oPlayStatus.nPlayType != VIDEO_PLAY_TYPE_IDLE)
            bPlayAsked = false;
        // A playback that runs is no longer at its end (an end reported for
        // the play before it may have come after the next was asked).
        if (pStatusBean->oPlayStatus.bPlaying && !pStatusBean->oPlayStatus.bPaused)
            pPlaybackMgr->ClearEnded();
        emit refresh_status(nPaneIndex);
        break;
    case SVC_WND_EVENT_PLAY_ERROR:
        // An answer about a channel this live window no longer plays (it
        // queued behind the request for the next one) names the wrong camera.
        if (bLive && ev.Param1() > 0 && ev.Param1() != lAskedLiveChn)
            break;
        setErrMsg(ev.Error());
        break;
    case SVC_WND_EVENT_CHANNEL_INFO: OnChannelInfoChanged(ev); break;
    case SVC_WND_EVENT_LIBRARY: emit play_event(GetPlayWnd(), ev); break;
    case SVC_WND_EVENT_PLAYBACK_CONTINUE:
        pPlaybackMgr->ContinueAt(static_cast<N_TIME_T>(ev.Param3()), pStatusBean->oPlayStatus.bSmart != 0);
        break;
    case SVC_WND_EVENT_LOCAL_RECORD_DONE:
        // A recording that left no file says nothing.
        if (ev.RecordPath() && !ev.RecordPath()->isEmpty())
            OnLocalRecordDone(*ev.RecordPath());
        break;
    case SVC_WND_EVENT_CENTRAL_RECORD_STOPPED: ShowNotice(MSG_KIND_INFO, tr("Central recording stopped.")); break;
    case SVC_WND_EVENT_SNAPSHOT: OnSnapshotRequested(ev.SnapshotWindow()); break;
    case SVC_WND_EVENT_RECORD_SPACE_LOW: OnRecordSpaceLow(ev.Param2() == 1); break;
    case SVC_WND_EVENT_LOCAL_RECORD_START: OnLocalRecordStarted(ev.Param2() != 0, ev.Param3()); break;
    default: break;
    }
}

void VideoPlay::OnChannelInfoChanged(const SvcEvent& ev)
{
    // Recorded video of a channel whose playback right is gone stops.
    if (pPlaybackMgr->GetChnId() > 0) {
        CServiceManager* pSvc = Svc();
        CChannelBean oChn;
        if (!pSvc || pSvc->GetChnInfo(pPlaybackMgr->GetChnId(), oChn) != 0 || !(oChn.nRights & (CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD)))
            pPlaybackMgr->ClosePlayback();
    }
    emit play_event(GetPlayWnd(), ev);
}

void VideoPlay::OnLocalRecordDone(const QString& strPath)
{
    pCtrl->btnRec->setChecked(false);
    pStatusBean->SetLocalRecord(false);
    pRecTimer->stop();
    QString strText = tr("Recording succeeded (%1).").arg(CCommonUtil::GetFileName(strPath));
    strText.replace(QLatin1String("$"), QLatin1String(" $"));
    PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, strText, CCommonUtil::GetFilePath(strPath), -1, strPath));
}

void VideoPlay::OnSnapshotRequested(N_HWND hTarget)
{
    CServiceManager* pSvc = Svc();
    if (!hTarget || !pSvc)
        return;
    QString strName;
    const int nCode = pSvc->AvSnapshot(hTarget, 0, strName);
    if (nCode != 0) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(nCode));
        return;
    }
    QString strText = tr("Snapshot succeeded (%1).").arg(CCommonUtil::GetFileName(strName));
    strText.replace(QLatin1String("$"), QLatin1String(" $"));
    QString strFile;
    CCommonUtil::ConvertFolderPath(strName, strFile);
    PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_FILE_READY, strText, CCommonUtil::GetFilePath(strName), -1, strFile));
}

void VideoPlay::OnRecordSpaceLow(bool bMustClean)
{
    if (bMustClean)
        ShowNotice(MSG_KIND_ERROR, tr("Insufficient recording space. Please clean up the disk."));
    else
        MyMessagBox::ShowMessage(MSGBOX_OK, tr("Insufficient recording space."), QString(), QString());
}

void VideoPlay::OnLocalRecordStarted(bool bQuiet, long long nReason)
{
    if (nReason == 0) {
        pCtrl->btnRec->setChecked(true);
        pStatusBean->SetLocalRecord(true);
        *pRecTime = QTime(0, 0, 0);
        pStatus->SetRecTime(pRecTime->toString(QStringLiteral("hh:mm:ss")));
        pRecTimer->start(1000);
        return;
    }
    pCtrl->btnRec->setChecked(false);
    pStatusBean->SetLocalRecord(false);
    if (bQuiet)
        return;
    switch (nReason) {
    case LOCAL_RECORD_REFUSED_CPU: ShowNotice(MSG_KIND_INFO, tr("Failed to start local recording due to insufficient CPU resources.")); break;
    case LOCAL_RECORD_REFUSED_SPACE: ShowNotice(MSG_KIND_ERROR, tr("Insufficient recording space.")); break;
    case LOCAL_RECORD_REFUSED_CHANNELS: ShowNotice(MSG_KIND_ERROR, tr("The maximum local recording channels has been exceeded.")); break;
    // Any other refusal (rights, an unusable folder, a failed write) says why.
    default: ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(static_cast<int>(nReason))); break;
    }
}

void VideoPlay::Ondisplay()
{
    *pRecTime = pRecTime->addSecs(1);
    pStatus->SetRecTime(pRecTime->toString(QStringLiteral("hh:mm:ss")));
}

void VideoPlay::setErrMsg(int lErrMsg)
{
    if (lErrMsg == SVC_ERR_PLAYBACK_ENDED && !bLive) {
        pPlaybackMgr->SetEnded();
        emit playback_ended();
    }
    if (lErrMsg == 0) {
        ClearErrMsg();
    } else {
        // A live window names the camera it asked for: the refusal of the
        // next one comes when the one before has already gone.
        const CHN_ID lChnId = bLive && lAskedLiveChn > 0 ? lAskedLiveChn : WindowChannel();
        if (lChnId > 0) {
            lErrMsgChn = lChnId;
            bNoVideoText = false;
            const QString strSentence = TxtErrCode::GetInstance()->GetErrTextInSentence(lErrMsg);
            CChannelBean oChn;
            CServiceManager* pSvc = Svc();
            if (!pSvc || pSvc->GetChnInfo(lChnId, oChn) != 0)
                strErrMsg = strSentence;
            else if (lErrMsg == SVC_ERR_ERROR_VIDEO_RESUMES)
                strErrMsg = strSentence;
            else
                strErrMsg = PlainText::Isolated(VideoPlayChannelName(oChn)) + QLatin1Char(':') + strSentence;
            resetErrorMsg();
            pCtrl->hide();
        }
    }
    ResetPanel();
}

void VideoPlay::resetErrorMsg()
{
    const QFontMetrics fm(QApplication::font());
    label->setText(fm.elidedText(strErrMsg, Qt::ElideMiddle, width() - 10));
}
