// The playback page's locks: a span of a recording kept from overwriting, and unlocked again.
#include "playbackform.h"
#include "playbackform_shared.h"
#include "playbacklockdetail.h"
#include "playbacklockfile.h"
#include "playbackrightpanel.h"
#include "playbacktimelineform.h"

#include "core/syslog.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

void PlayBackForm::OnLockRecord(bool bStart)
{
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr()) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    int pos = 0;
    if (m_bSyncMode)
        m_pTimeline->GetPlayPos(pos);
    pane->GetPlaybackMgr()->OnLockRecord(bStart, false, m_bSyncMode, m_bSyncMode ? pos : 0);
    RefreshCtrl();
}

void PlayBackForm::OnSetRecordLockStartTime(N_TIME_T lTime, int nPaneId)
{
    if (nPaneId == SelPaneIndex())
        m_pTimeline->SetLockBegin(lTime);
}

int PlayBackForm::ExecLockDialog(PlaybackLockDetail& dialog)
{
    return dialog.exec();
}

void PlayBackForm::OnSetRecordLock(N_TIME_T lBegin, N_TIME_T lEnd)
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    CPlaybackLockInfo lock;
    lock.lChnId = mgr->GetChnId();
    lock.nRecordSrc = mgr->enPlaySrc;
    lock.nBeginTime = lBegin;
    lock.nEndTime = lEnd;
    lock.nPlayStatus = pane->GetPlayStatus().nReserved;
    PlaybackLockDetail dialog(nullptr);
    dialog.SetLockInfo(lock);
    if (ExecLockDialog(dialog) == QDialog::Accepted)
        mgr->LockRecord(dialog.oLockInfo);
    RefreshCtrl();
}

void PlayBackForm::OnUnlockRecord(CPlaybackLockInfo* pLockInfo)
{
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr()) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    if (!pLockInfo) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPbFormSource, __LINE__, QStringLiteral("pLockInfo is null"));
        return;
    }
    pane->GetPlaybackMgr()->UnlockRecord(*pLockInfo);
}

void PlayBackForm::OnShowLock(CPlaybackLockInfo* pLockInfo)
{
    if (!pLockInfo) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPbFormSource, __LINE__, QStringLiteral("pLockInfo is null"));
        return;
    }
    m_pRightPanel->oPlaybackLockFile->SelectLock(pLockInfo);
    m_pTimeline->OnShowLock(pLockInfo);
}

void PlayBackForm::OnFinishAddLock(CPlaybackLockInfo& oLockInfo, int nPaneId)
{
    if (nPaneId != SelPaneIndex())
        return;
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr())
        return;
    RECORDLOCK_LIST locks;
    pane->GetPlaybackMgr()->GetDateLocks(m_oCurDate, locks);
    CPlaybackLockInfo lock = oLockInfo;
    m_pRightPanel->oPlaybackLockFile->SetLockList(lock.lChnId, m_oCurDate, locks);
    m_pRightPanel->oPlaybackLockFile->SelectLock(&lock);
    m_pTimeline->SetLockResult(lock.lChnId, m_oCurDate, locks);
    m_pTimeline->OnShowLock(&lock);
    m_pRightPanel->SetLockBtnChecked(true);
}

void PlayBackForm::OnFinishDelLock(int nPaneId, CPlaybackLockInfo& oInfo)
{
    if (nPaneId != SelPaneIndex())
        return;
    CPlaybackLockInfo lock = oInfo;
    m_pRightPanel->oPlaybackLockFile->RemoveLock(lock);
    m_pTimeline->OnDelLock(lock);
}

void PlayBackForm::OnRefreshRecordLock(QDate oDate, RECORDLOCK_LIST& listLock, int nPaneId)
{
    if (nPaneId != SelPaneIndex() || oDate != m_oCurDate)
        return;
    VideoPlay* pane = SelPane();
    const CHN_ID chn = pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetChnId() : -1;
    if (chn <= 0)
        return;
    RECORDLOCK_LIST locks = listLock;
    m_pRightPanel->oPlaybackLockFile->SetLockList(chn, oDate, locks);
    m_pTimeline->SetLockResult(chn, oDate, locks);
}
