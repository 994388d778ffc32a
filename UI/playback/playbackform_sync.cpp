// The playback page's play in step: one clock that every window follows.
#include "playbackform.h"
#include "playbackform_shared.h"
#include "playbackfileview.h"
#include "playbackrightpanel.h"
#include "playbacktimelineform.h"

#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "core/txt_rc.h"

#include <algorithm>

void PlayBackForm::OnPlaySyncRecord(QDateTime& oTime, RECORD_SRC_E eSrc)
{
    if (!m_bSyncMode)
        return;
    m_bSyncPaused = false;
    // The one clock every window follows starts here, whoever asked.
    m_pTimeline->StartSyncClock(oTime, eSrc);
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() > 0)
            pane->GetPlaybackMgr()->PlaySyncRecord(oTime, eSrc, m_eSpeed, false, true);
    }
    RefreshCtrl();
    m_pRightPanel->oPlayback_FileView->SetPlayTime(oTime);
}

// The earliest recording of the day any window searched, as the instant the
// clock reads (each window's stamps are on its own device's clock).
bool PlayBackForm::EarliestSyncRecording(RECORD_SRC_E eSrc, QDateTime& oFirst) const
{
    bool found = false;
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
        if (!mgr || mgr->GetChnId() <= 0)
            continue;
        const auto day = mgr->mapRecords.constFind(mgr->GetDate());
        if (day == mgr->mapRecords.constEnd())
            continue;
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(mgr->GetChnId(), mgr->GetDate(), begin, end, eSrc);
        for (const CRecordBean& r : day.value().value(eSrc)) {
            if (r.nEndTime < begin || r.nBeginTime > end)
                continue;
            const QDateTime at = TxtRc::SwitchTimeToLocal(mgr->GetChnId(), std::max(r.nBeginTime, begin), eSrc);
            if (!found || at < oFirst)
                oFirst = at;
            found = true;
        }
    }
    return found;
}

void PlayBackForm::OnSyncPlayTime(RECORD_SRC_E eSrc, QDateTime& oTime, N_TIME_T lThreshold)
{
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() > 0)
            pane->GetPlaybackMgr()->SyncPlayTime(eSrc, oTime, lThreshold, m_eSpeed);
    }
    m_pRightPanel->oPlayback_FileView->SetPlayTime(oTime);
}

void PlayBackForm::OnSyncPlay(bool bSync)
{
    if (bSync) {
        // Every window starts again from the clock the timeline gives.
        for (int i = 0; i < kPbPaneCount; ++i)
            if (VideoPlay* pane = m_pVideoPlay->GetPane(i))
                if (pane->IsPlayingOrAsked())
                    pane->StopPlay();
        m_pTimeline->SetPlaySrc(RECORD_SRC_DEVICE);
    } else {
        for (int i = 0; i < kPbPaneCount; ++i) {
            VideoPlay* pane = m_pVideoPlay->GetPane(i);
            if (pane && pane->GetPlaybackMgr() && IsRecordOpen(pane->GetPlayStatus().nPlayType))
                pane->GetPlaybackMgr()->PausePlay(false);
        }
        m_pTimeline->SetSyncPause(true);
    }
    m_bSyncMode = bSync;
    m_bSyncPaused = true;
    m_pTimeline->SetSyncMode(bSync);
    if (bSync)
        m_pTimeline->SetSyncSrc(RECORD_SRC_DEVICE);
    if (bSync) {
        m_pTimeline->ClearSyncTime();
        m_pTimeline->SetSyncSpeed(m_eSpeed);
    }
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (pane && pane->GetPlaybackMgr())
            pane->GetPlaybackMgr()->SetSync(bSync);
    }
    RefreshCtrl();
}
