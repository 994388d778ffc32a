// Instant playback in a live window, and local video files played in it.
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

// Switches a live window to its most recent recording and back, and plays local files in it. Going
// to playback stores the live channel and stream and pauses running sequences; OnStopClicked later
// uses the stored pair to ask for live video again, so it depends on that earlier step. Play,
// pause and speed act on the playback in between. Local files take a separate path that ends in
// the play_file signal.
void VideoPlay::OnClickPlayback()
{
    CServiceManager* pSvc = Svc();
    if (!pSvc)
        return;
    const CHN_ID lChnId = pStatusBean->oPlayStatus.lChnId;
    N_TIME_T t = 0;
    // The device's clock is preferred because recordings are searched by time. This computer's
    // clock is the fallback.
    if (pSvc->DevGetCurrentTime(lChnId, t) != 0)
        t = static_cast<N_TIME_T>(QDateTime::currentSecsSinceEpoch());
    RECORD_LIST listRecord;
    // The search covers the last 330 seconds, five and a half minutes: with t = 1000000 it runs
    // from 999670 to 1000000. PlayRecordList below must get the same range.
    const int nCode = pSvc->AvSearchRecord(lChnId, static_cast<tagRecordSrc>(2), static_cast<tagRecordType>(21), t - 330, t,
                                           listRecord);
    if (nCode != 0) {
        ShowSvcError(nCode);
        return;
    }
    if (listRecord.empty()) {
        ShowNotice(MSG_KIND_INFO, tr("Instant playback failed."));
        return;
    }
    nLiveChnId = lChnId;
    nLiveStream = pStatusBean->oPlayStatus.nStream;
    // Read before playback starts, because the status may change with it. Two-way audio that was
    // on is asked for again at the end.
    const bool bTalk = pStatusBean->oPlayStatus.bIntercom != 0;
    // Both flags start at 0, so nothing is paused if no receiver fills them in.
    N_BOOL bRun = 0, bPause = 0;
    emit sigGetMultiSeqStatus(bRun, bPause);
    if (bRun && !bPause)
        emit sigSetMultiSeqStatus(bRun, 1);
    if (pSeq->IsRunning() && !pSeq->IsPaused())
        pSeq->TogglePause();
    pPlaybackMgr->PlayRecordList(lChnId, listRecord, t - 330, t);
    emit show_ptz(-1);
    if (bTalk)
        emit start_intercom(GetPlayWnd());
}

// Bit 0x1000 of the window's capabilities decides: 0x1003 starts playback, while 0x0003 goes back
// to live.
void VideoPlay::OnToggleInstant()
{
    unsigned int nCaps = 0;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvPlayGetCapability(GetPlayWnd(), &nCaps));
    if (nCaps & 0x1000)
        OnClickPlayback();
    else
        OnStopClicked();
}

void VideoPlay::OnStopClicked()
{
    AskLive(nLiveChnId, nLiveStream, false, false, static_cast<PLAY_TYPE_E>(3));
    pPlaybackMgr->StopPlayTimer();
    // TogglePause flips the state, so both tests are needed: without the second one, a sequence
    // that is already running would be paused.
    if (pSeq->IsRunning() && pSeq->IsPaused())
        pSeq->TogglePause();
}

void VideoPlay::OnPlayClicked(bool bOn)
{
    pPlaybackMgr->PausePlay(!bOn);
    // setChecked doesn't emit clicked, so this can't call the slot again.
    pCtrl->btnPlay->setChecked(bOn);
}

void VideoPlay::OnSetPlaySpeed(int lSpeed)
{
    CServiceManager* pSvc = Svc();
    const int nCode = pSvc ? pSvc->AvSpeedPlay(GetPlayWnd(), static_cast<PLAYBACK_SPEED_E>(lSpeed)) : kSvcMissing;
    // The bar shows the new speed only once the service has accepted it. A failure goes to the
    // debug log and leaves the display alone.
    if (nCode == 0)
        pCtrl->ShowPlaySpeed(lSpeed);
    else
        qDebug() << "AvSpeedPlay failed" << nCode;
}

void VideoPlay::OnPlayLocalVideo()
{
    CRecordParam oParam;
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->GetSysConfig(SYS_CFG_RECORD, &oParam));
    const QString strFile = QFileDialog::getOpenFileName(
        this, tr("Select Recording"), DialogFolders::StartFolder(DialogFolders::kRecord, oParam.strLocalPath),
        QStringLiteral("video file(*.ts *.mp4)"));
    DialogFolders::Remember(DialogFolders::kRecord, strFile, false);
    // Cancelling the file dialog gives an empty path, and nothing is played.
    if (!strFile.isEmpty())
        PlayLocalFile(strFile);
}

// Checks the suffix itself, so callers that don't use the dialog's filter are covered too. Case is
// ignored: "a.MP4" passes, "a.avi" returns false. True means that play_file was emitted, not that
// the file plays.
bool VideoPlay::PlayLocalFile(const QString& strPath)
{
    const QString strSuffix = QFileInfo(strPath).suffix();
    if (strSuffix.compare(QLatin1String("ts"), Qt::CaseInsensitive) != 0
        && strSuffix.compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0)
        return false;
    emit play_file(GetPlayWnd(), strPath);
    return true;
}
