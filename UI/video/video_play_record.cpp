// Recording from the video window: local and central recording, clips and downloads.
#include "video_play.h"
#include "video_play_shared.h"
#include "core/notice.h"
#include "core/dialog_folders.h"

#include "actionmanager.h"
#include "customslider.h"
#include "playareas.h"
#include "smartsearch.h"
#include "video_playbackmgr.h"
#include "videoplayctrl.h"
#include "videoplaystatus.h"
#include "videoplaystatusbean.h"

#include "video_pagedialogs.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/mymessagbox.h"
#include "widgets/custommenu.h"

#include "CommonUtil.h"
#include "SvcResult.h"
#include "SvcConfigIds.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDrag>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <memory>

// Starts and stops recording for the window and hands clip and download requests on. Local
// recording is only requested here, and its state is read from bLocalRecord in the status bean;
// central recording is toggled here, and its flag is written once the service has agreed. Clips
// leave as a signal, and their chosen time range comes back to OnRecordCut, which passes it to a
// dialog hook. Downloads cover the whole day being played.
void VideoPlay::onClickRec(bool bOn)
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const N_HWND hWnd = GetPlayWnd();
    if (!bOn) {
        ShowSvcFailure(pSvc->AvStopRecord(hWnd));
        return;
    }
    // Every other answer comes back as event 126.
    if (pSvc->AvStartRecord(hWnd) == SVC_ERR_NOT_SUPPORTED) {
        ShowNotice(MSG_KIND_INFO, tr("Local recording is not supported in sequence display."));
        // The button was already checked by the click, so it is taken back when no recording
        // begins.
        pCtrl->btnRec->setChecked(false);
    }
}

// Toggles on the bean's flag instead of a button state. Starting goes through onClickRec, so an
// unsupported sequence display is explained in the same way.
void VideoPlay::OnRec()
{
    if (!pStatusBean->oPlayStatus.bLocalRecord)
        onClickRec(true);
    else if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvStopRecord(GetPlayWnd()));
}

void VideoPlay::OnManualRec()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const N_HWND hWnd = GetPlayWnd();
    if (pStatusBean->oPlayStatus.bCentralRecord) {
        const int nCode = pSvc->AvStopManualRec(hWnd);
        // On failure the flag stays as it was, so the next call tries the same action again.
        if (nCode != 0) {
            ShowSvcError(nCode);
            return;
        }
        pStatusBean->SetCentralRecord(false);
        ShowNotice(MSG_KIND_INFO, tr("Central recording stopped."));
    } else {
        const int nCode = pSvc->AvStartManualRec(hWnd);
        if (nCode != 0) {
            ShowSvcError(nCode);
            return;
        }
        pStatusBean->SetCentralRecord(true);
        ShowNotice(MSG_KIND_INFO, tr("Central recording started."));
    }
}

void VideoPlay::onClickCut(bool bOn) { emit record_cut(bOn, nPaneIndex); }

// Without a button state to pass on, the request is the opposite of bClipping.
void VideoPlay::OnCut() { emit record_cut(!pStatusBean->bClipping, nPaneIndex); }

void VideoPlay::OnRecordCut(N_TIME_T lBeginTime, N_TIME_T lEndTime)
{
    // The dialog is reached through a replaceable function; while none is set, the request has no
    // effect.
    if (const auto& fn = VideoPageDialogs::Instance().fnCutRecording)
        fn(pStatusBean->oPlayStatus.lChnId, lBeginTime, lEndTime, pPlaybackMgr->enPlaySrc,
           pPlaybackMgr->GetRecordType(), this);
}

void VideoPlay::OnDownload()
{
    const QDate oDate = pPlaybackMgr->GetPlayDate();
    const N_TIME_T lBegin = static_cast<N_TIME_T>(QDateTime(oDate, QTime(0, 0, 0)).toSecsSinceEpoch());
    // The range is in local time and ends on the day's last second, so on a day without a clock
    // change lEnd - lBegin is 86399.
    const N_TIME_T lEnd = static_cast<N_TIME_T>(QDateTime(oDate, QTime(23, 59, 59)).toSecsSinceEpoch());
    emit download_event(lBegin, lEnd);
}
