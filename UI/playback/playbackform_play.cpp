// The playback page's playing: the selected window's day on the timeline and panels, play, pause, speed, stop and steps.
#include "playbackform.h"
#include "playbackform_shared.h"
#include "playbackfileview.h"
#include "playbacklockfile.h"
#include "shared/playbackplayctrl.h"
#include "playbackrightpanel.h"
#include "playbacktagview.h"
#include "playbacktimelineform.h"
#include "zoompreviewwidget.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "core/txt_rc.h"
#include "video/smartsearch.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "CommonUtil.h"

#include <QtCore/QTimer>

// Passes play, pause, speed, stop and frame-step requests to the selected window's playback
// manager, or to the windows together while m_bSyncMode is set, and brings their records,
// positions and sources back to the timeline and the right panel. Reports that carry a window id
// count only when it is the selected window. In step the timeline holds the common clock, so
// m_bSyncPaused and the timeline's pause flag are changed together. RefreshCtrl works out the
// buttons from the window's present state, so the handlers that need it call it last.
void PlayBackForm::OnRefreshRecord(QDate& oDate, QMap<RECORD_SRC_E, RECORD_LIST>* pRecords, int nWndId)
{
    // Only the day shown: a window closed for a new search reports the day it
    // played, which must not take the timeline back there.
    if (nWndId != SelPaneIndex() || !pRecords || (m_nPlaybackType != PB_TYPE_EVENT && oDate != m_oCurDate))
        return;
    VideoPlay* pane = SelPane();
    // Without a window or manager the channel is -1, and the timeline and the file list are still
    // given the records passed in.
    const CHN_ID chn = pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetChnId() : -1;
    const int type = pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetRecordType() : kPbRecordTypeAll;
    m_pTimeline->SetRecordResult(chn, oDate, *pRecords, type, pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetCutBeginTime() : -1);
    // The list of an event or analytics search holds every channel found: the
    // day of the one window (empty when it closes) must not replace it.
    if (!IsAlarmSearchType())
        m_pRightPanel->oPlayback_FileView->SetRecords(chn, oDate, *pRecords);
    LoadZoomPreviews(pane);
    RefreshCtrl();
}

void PlayBackForm::ShowSelPaneResult()
{
    // An event or analytics search lists the records of every channel, and
    // the window plays one of them: choosing the window keeps the list.
    if (IsAlarmSearchType())
        return;
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    // Loaded channels have ids above 0. A window without one empties the timeline and all three
    // lists, so nothing of the window selected before stays on the page.
    if (!mgr || mgr->GetChnId() <= 0) {
        m_pTimeline->ClearResult();
        m_pTimeline->SetPlayTime(-1);
        m_pRightPanel->oPlayback_FileView->Clear();
        m_pRightPanel->tag_listView->Clear();
        m_pRightPanel->oPlaybackLockFile->Clear();
        return;
    }
    QDate day = mgr->GetDate();
    // A day this window has not searched gives an empty map here. The timeline is then drawn
    // without records, and the search is left to RefreshPanePanels below.
    QMap<RECORD_SRC_E, RECORD_LIST> records = mgr->mapRecords.value(day);
    m_pTimeline->SetRecordResult(mgr->GetChnId(), day, records, kPbRecordTypeAll, mgr->GetCutBeginTime());
    m_pTimeline->SetPlaySrc(static_cast<RECORD_SRC_E>(mgr->enPlaySrc));
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD)
        RefreshPanePanels(day);
}

bool PlayBackForm::IsAlarmSearchType() const
{
    return m_nPlaybackType == PB_TYPE_EVENT || m_nPlaybackType == PB_TYPE_VCA;
}

void PlayBackForm::OnSelPaneRefresh()
{
    // Starting a running single-shot timer begins its delay again, so clicking quickly through
    // several windows loads the previews once, for the last one.
    if (SelPane())
        m_pZoomTimer->start(kZoomDelayMs);
    ShowSelPaneResult();
    RefreshCtrl();
}

void PlayBackForm::OnFinshRecPlay(RECORD_SRC_E eSrc, int nWndId)
{
    if (nWndId == SelPaneIndex()) {
        m_pTimeline->SetPlaySrc(eSrc);
        m_pRightPanel->SetPlaySrc(eSrc);
    }
    RefreshCtrl();
}

void PlayBackForm::OnFinishClosePlayBack()
{
    // Source 0 stands for none; enPlaySrc is tested against it in the same sense.
    m_pTimeline->SetPlaySrc(static_cast<RECORD_SRC_E>(0));
    m_pRightPanel->SetPlaySrc(0);
    RefreshCtrl();
}

void PlayBackForm::OnSetPlayPos(N_TIME_T lTime, int nWndId)
{
    if (nWndId != SelPaneIndex())
        return;
    // Zero and negative times mean no position. The timeline gets them all as -1, while the file
    // list gets the value as it came.
    m_pTimeline->SetPlayTime(lTime > 0 ? lTime : -1);
    m_pRightPanel->oPlayback_FileView->SetPlayPos(lTime);
}

void PlayBackForm::OnGetPlayTime()
{
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlaybackMgr())
        pane->GetPlaybackMgr()->GetPlayTime();
}

// Starts playing at a moment of the day shown. Smart search uses window 0 whatever is selected;
// the other types use the selected window and need a channel loaded in it.
void PlayBackForm::OnPlayRecord(N_TIME_T lTime, RECORD_SRC_E eSrc)
{
    if (m_nPlaybackType == PB_TYPE_SMART) {
        VideoPlay* pane0 = m_pVideoPlay->GetPane(0);
        VideoPlaybackMgr* mgr = pane0 ? pane0->GetPlaybackMgr() : nullptr;
        const CHN_ID chn = mgr ? mgr->GetChnId() : -1;
        if (!mgr || chn <= 0)
            return;
        int begin = 0;
        int end = 0;
        // The day's bounds are worked out for this channel. A time equal to begin or end still
        // plays; one outside them is ignored without a message.
        TxtRc::GetDevDayBeginEndTime(chn, m_oCurDate, begin, end, static_cast<RECORD_SRC_E>(0));
        if (lTime < begin || lTime > end)
            return;
        // Smart search plays one window alone, so step mode is taken off its manager before
        // anything starts.
        mgr->SetSync(false);
        tagRecordSrc playing = static_cast<tagRecordSrc>(0);
        CServiceManager* svc = Svc();
        // While window 0 already plays the asked source, a jump to the new time is enough. For
        // another source, or when the source can't be read, the motion search is run again on that
        // source, and only if the day has recordings of it.
        if (svc && svc->AvGetPlaySrc(pane0->GetPlayWnd(), playing) == 0 && static_cast<int>(playing) == static_cast<int>(eSrc)) {
            mgr->PlayRecord(lTime, eSrc, m_eSpeed, true, true);
            return;
        }
        int src = eSrc;
        QDate day = m_oCurDate;
        if (mgr->HasRecordOfSource(day, src))
            mgr->SmartRecordSearch(chn, static_cast<uint>(eSrc), day, m_pSmartSearch->GetSmartArea(), m_pPlayCtrl->GetSensitivity(),
                                   true);
        return;
    }
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr || mgr->GetChnId() <= 0)
        return;
    mgr->PlayRecord(lTime, eSrc, m_eSpeed, false, true);
}

void PlayBackForm::OnCurDateChanged(QDate oDate)
{
    // Stored before the window check, so a later search or smart play uses this day even when no
    // window is selected now.
    m_oCurDate = oDate;
    if (!SelPane())
        return;
    // Smart results live only on the timeline: the cached day has none.
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD)
        RefreshPanePanels(oDate);
    RefreshCtrl();
}

// The selected window's day on the file list and the tag list: its records
// and its tags (both searched when the window has not got them yet).
void PlayBackForm::RefreshPanePanels(const QDate& oDate)
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    QMap<RECORD_SRC_E, RECORD_LIST> records;
    RECORDTAG_LIST tags;
    RECORDLOCK_LIST locks;
    // Tags and locks are asked for only once the day's records are there. In the other cases all
    // three containers stay empty, and the calls below still run, so the entries of the day shown
    // before are replaced.
    if (mgr->GetChnId() > 0 && mgr->GetDateRecords(oDate, records, m_eRecordSrc == RECORD_SRC_LOCAL ? 2000 : 0)) {
        mgr->GetDateTags(oDate, tags);
        mgr->GetDateLocks(oDate, locks);
    }
    m_pRightPanel->oPlayback_FileView->SetRecords(mgr->GetChnId(), oDate, records);
    m_pRightPanel->tag_listView->SetTagList(mgr->GetChnId(), oDate, tags);
    m_pTimeline->SetTagResult(mgr->GetChnId(), oDate, tags);
    if (mgr->GetChnId() > 0)
        m_pRightPanel->oPlaybackLockFile->SetLockList(mgr->GetChnId(), oDate, locks);
    else
        m_pRightPanel->oPlaybackLockFile->Clear();
    m_pTimeline->SetLockResult(mgr->GetChnId(), oDate, locks);
}

// Reads everything anew and keeps nothing between calls, so it has to run after the change it
// should show.
void PlayBackForm::RefreshCtrl()
{
    const int sel = SelPaneIndex();
    if (sel > 15) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(sel));
        return;
    }
    VideoPlay* pane = SelPane();
    if (!pane)
        return;
    CPlayStatusBean status = pane->GetPlayStatus();
    VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
    const int src = mgr ? mgr->enPlaySrc : 0;
    // Judged on the manager's own day, which can differ from m_oCurDate. One source with a
    // recording is enough: lists of 0 and 3 records leave noRecords false.
    bool noRecords = true;
    if (mgr) {
        for (const RECORD_LIST& list : mgr->mapRecords.value(mgr->GetDate()))
            if (!list.empty())
                noRecords = false;
    }
    // In step the buttons follow the common clock instead of the window. Otherwise a selected
    // window with no recording at this moment would read as idle while the others play.
    if (m_bSyncMode && m_nPlaybackType == PB_TYPE_NORMAL) {
        status.nPlayType = kPbPlayTypeRecord;
        status.bPlaying = !m_bSyncPaused;
        status.bPaused = m_bSyncPaused;
        status.nSpeed = m_eSpeed;
    }
    m_pPlayCtrl->UpdateCtrlStatus(m_bSyncMode, src, noRecords, status, pane->IsLocking());
}

// True asks to play or resume, false to pause. In step one call serves all windows; otherwise the
// selected window's play type decides between playing again, pausing or resuming, and a first
// play.
void PlayBackForm::OnPausePlay(bool bPlay)
{
    const bool pause = !bPlay;
    if (m_bSyncMode) {
        // A clock never started begins at the windows' first recording, not
        // at the day's midnight where nothing plays.
        QDateTime first;
        if (!pause && !m_pTimeline->HasSyncTime() && EarliestSyncRecording(m_pTimeline->GetSyncSrc(), first)) {
            OnPlaySyncRecord(first, m_pTimeline->GetSyncSrc());
            return;
        }
        m_bSyncPaused = pause;
        m_pTimeline->SetSyncPause(pause);
        for (int i = 0; i < kPbPaneCount; ++i) {
            VideoPlay* pane = m_pVideoPlay->GetPane(i);
            // Windows with no recording open are passed over, as they have nothing to pause or
            // resume.
            if (pane && pane->GetPlaybackMgr() && IsRecordOpen(pane->GetPlayStatus().nPlayType))
                pane->GetPlaybackMgr()->PausePlay(pause);
        }
        // Windows with nothing open yet start at the clock's time at once.
        if (!pause)
            m_pTimeline->SyncNow();
    } else if (VideoPlay* pane = SelPane()) {
        VideoPlaybackMgr* mgr = pane->GetPlaybackMgr();
        // A window with neither a recording nor a file open falls through to the last branch,
        // where Play starts one and Pause does nothing.
        const int state = pane->GetPlayStatus().nPlayType;
        // At its end a playback is over, not paused: Play plays it again.
        if (mgr && (state == kPbPlayTypeRecord || state == kPbPlayTypeFile) && bPlay && mgr->IsEnded())
            mgr->PlayAgain();
        else if (mgr && (state == kPbPlayTypeRecord || state == kPbPlayTypeFile))
            mgr->PausePlay(pause);
        else if (mgr && mgr->GetChnId() > 0 && bPlay) {
            // A position of 0 or less means the timeline has none, so playing starts at the
            // timeline's begin time.
            int pos = 0;
            m_pTimeline->GetPlayPos(pos);
            // A window whose first play found nothing has no source yet: the one its search found.
            const uint src = mgr->enPlaySrc != 0 ? static_cast<uint>(mgr->enPlaySrc) : mgr->FirstSourceOfDay();
            mgr->PlayRecord(pos > 0 ? pos : m_pTimeline->GetBeginTime(), src, m_eSpeed, false, true);
        }
    }
    RefreshCtrl();
}

void PlayBackForm::OnChangeSpeed(PLAYBACK_SPEED_E eSpeed)
{
    // Kept even when no window is open, because the next PlayRecord is started with it. The
    // timeline's clock is told in both modes, so it has the right speed when step mode is used
    // later.
    m_eSpeed = eSpeed;
    m_pTimeline->SetSyncSpeed(eSpeed);
    if (m_bSyncMode) {
        for (int i = 0; i < kPbPaneCount; ++i) {
            VideoPlay* pane = m_pVideoPlay->GetPane(i);
            if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() > 0)
                pane->GetPlaybackMgr()->SetPlaySpeed(eSpeed);
        }
    } else if (VideoPlay* pane = SelPane()) {
        if (pane->GetPlaybackMgr())
            pane->GetPlaybackMgr()->SetPlaySpeed(eSpeed);
    }
}

// Goes further than OnStop: it also closes the playback of every loaded window and empties the
// lists and the timeline. Event, picture and view searches call it before they begin.
void PlayBackForm::OnCloseAll()
{
    if (m_bSyncMode) {
        m_bSyncPaused = true;
        m_pTimeline->SetSyncPause(true);
        m_pTimeline->ClearSyncTime();
    }
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (!pane || !pane->GetPlaybackMgr())
            continue;
        if (pane->IsPlayingOrAsked())
            pane->StopPlay();
        // Separate from the stop above, since a window can hold a channel without playing it and
        // must be closed as well.
        if (pane->GetPlaybackMgr()->GetChnId() > 0)
            pane->GetPlaybackMgr()->ClosePlayback();
    }
    ClearRecordData();
    m_pTimeline->SetPlayTime(-1);
    m_pGroupPanel->listPlayingChn.clear();
    m_pGroupPanel->DelayRefresh();
    RefreshCtrl();
}

// Empties only what the page shows. The records held by the windows' managers and by
// m_mapAlarmRecords are not touched here.
void PlayBackForm::ClearRecordData()
{
    m_pRightPanel->oPlayback_FileView->Clear();
    m_pRightPanel->tag_listView->Clear();
    m_pRightPanel->oPlaybackLockFile->Clear();
    m_pTimeline->ClearResult();
    m_pTimeline->SetPlaySrc(static_cast<RECORD_SRC_E>(0));
}

// Tests the play type alone, so a paused recording counts as open too.
bool PlayBackForm::IsRecordOpen(int nState)
{
    return nState == kPbPlayTypeRecord || nState == kPbPlayTypeFile;
}

// Ends the playing but leaves the records on the timeline and in the lists, where OnCloseAll would
// remove them.
void PlayBackForm::OnStop()
{
    if (m_bSyncMode) {
        m_bSyncPaused = true;
        m_pTimeline->SetSyncPause(true);
        // Pausing alone would keep the old moment. With the time cleared, the next Play in
        // OnPausePlay looks for the earliest recording again.
        m_pTimeline->ClearSyncTime();
        for (int i = 0; i < kPbPaneCount; ++i)
            if (VideoPlay* pane = m_pVideoPlay->GetPane(i))
                if (pane->IsPlayingOrAsked())
                    pane->StopPlay();
    } else if (VideoPlay* pane = SelPane()) {
        if (pane->IsPlayingOrAsked())
            pane->StopPlay();
    }
    m_pTimeline->SetPlayTime(-1);
    m_pRightPanel->oPlayback_FileView->ResetFile();
    m_pRightPanel->oPlayback_FileView->RefreshTree();
    RefreshCtrl();
}

// Frame steps only while a recording plays (not a local file, not idle).
void PlayBackForm::OnStepBack()
{
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlayStatus().nPlayType == kPbPlayTypeRecord)
        pane->StepBack();
    RefreshCtrl();
}

void PlayBackForm::OnStepForward()
{
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlayStatus().nPlayType == kPbPlayTypeRecord)
        pane->StepForward();
    RefreshCtrl();
}

void PlayBackForm::OnPlayWndRecord(int nPaneId)
{
    // Selected first, because OnPausePlay acts on the selected window. In step the same call
    // starts all windows, not just this one.
    m_pVideoPlay->SetSelPane(nPaneId);
    OnPausePlay(true);
}

// From the begin forwards, or from the end backwards; in step, every window at that moment.
void PlayBackForm::PlayRecordInRange(N_TIME_T lBegin, N_TIME_T lEnd)
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    // A window that has played nothing yet has source 0, and then the source chosen on the page is
    // used.
    const RECORD_SRC_E src = static_cast<RECORD_SRC_E>(mgr->enPlaySrc > 0 ? mgr->enPlaySrc : m_eRecordSrc);
    if (!m_bSyncMode) {
        // The window's own speed decides the direction when it has one, else m_eSpeed. For a range
        // of 1000 to 1060, a forward speed starts at 1000 and a backward one at 1060.
        const int speed = pane->GetPlayStatus().nSpeed > 0 ? pane->GetPlayStatus().nSpeed : m_eSpeed;
        OnPlayRecord(CCommonUtil::IsPlayForward(speed) ? lBegin : lEnd, src);
        return;
    }
    const N_TIME_T t = CCommonUtil::IsPlayForward(m_eSpeed) ? lBegin : lEnd;
    // The common clock is set with a date and time, so the record's time is first turned into
    // local time for this window's channel.
    QDateTime local = TxtRc::SwitchTimeToLocal(mgr->GetChnId(), t, static_cast<RECORD_SRC_E>(0));
    OnPlaySyncRecord(local, src);
}

void PlayBackForm::OnPlayTagTime(N_TIME_T lTime, int nAdvance)
{
    // A tag is a single moment, so a range is made around it. With lTime 5000 and nAdvance 10 it
    // runs from 4990 to 5010: forward play starts at 4990 and backward play at 5010, and both pass
    // the tag.
    PlayRecordInRange(lTime - nAdvance, lTime + nAdvance);
}

void PlayBackForm::slotPlayRecordByTime(CRecordBean* pRecord)
{
    if (!pRecord)
        return;
    // Copied at once, so that nothing below depends on the caller's record staying valid while
    // playback starts.
    const CRecordBean record = *pRecord;
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD) {
        PlayRecordInRange(record.nBeginTime, record.nEndTime);
        return;
    }
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    if (pane && pane->GetPlaybackMgr()) {
        // The manager gets a second copy. Whatever it does to its argument, the preview below
        // still receives the record as it was chosen.
        CRecordBean copy = record;
        pane->GetPlaybackMgr()->PlayRecordByTime(copy, 0);
    }
    m_zoomPreviews[0]->PlayRecordFile(&record);
}

void PlayBackForm::slotPlayRecordByFile(CRecordBean* pRecord)
{
    if (!pRecord)
        return;
    CRecordBean record = *pRecord;
    // These types treat a file like a time range, just as slotPlayRecordByTime does, and so follow
    // step mode and the play direction.
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD) {
        PlayRecordInRange(record.nBeginTime, record.nEndTime);
        return;
    }
    // Event and VCA results play in the single window.
    m_pVideoPlay->SetSelPane(0);
    if (VideoPlay* pane = m_pVideoPlay->GetPane(0))
        if (pane->GetPlaybackMgr())
            pane->GetPlaybackMgr()->PlayRecordByFile(record);
}
