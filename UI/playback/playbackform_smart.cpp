// The playback page's smart search: motion in marked cells of one channel's day.
#include "playbackform.h"
#include "playbackform_shared.h"
#include "shared/playbackplayctrl.h"
#include "playbacktimelineform.h"

#include "core/notice.h"
#include "core/svc.h"
#include "shared/collect_panel.h"
#include "widgets/pop_info.h"
#include "video/smartsearch.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/custom_calendar.h"

#include <QtWidgets/QStackedWidget>

// The smart grid lives on window 0 while the type is smart search.
void PlayBackForm::AttachSmartGrid(bool bOn)
{
    // Switching off passes a null grid, so the window is not handed m_pSmartSearch for the other
    // types.
    if (VideoPlay* pane = m_pVideoPlay->GetPane(0))
        pane->SetSmartSearch(bOn, bOn ? m_pSmartSearch : nullptr);
}

void PlayBackForm::GetSelSmartChn(CHN_ID lChnId)
{
    if (m_nPlaybackType != PB_TYPE_SMART)
        return;
    // Smart search works on one channel, so the checked list is replaced, not extended. This must
    // come before the page call below, which asks for the month marks of the checked channels.
    m_listCheckedChn = QList<CHN_ID>{lChnId};
    int year = 0;
    int month = 0;
    m_pCalendar->GetCurrentPage(year, month);
    OnCalendarCurrentPageChanged(year, month);
}

// The panel the operator picks in: the channel tree while it is the one
// shown, else the favourites.
CHN_ID PlayBackForm::CurSmartChannel() const
{
    if (m_pStack->currentWidget() == m_pGroupPanel || !m_pCollect)
        return m_pGroupPanel->GetCurItemId(TREE_NODE_CHANNEL);
    return m_pCollect->GetCurItemId(TREE_NODE_CHANNEL);
}

void PlayBackForm::SmartSearchQuery()
{
    const CHN_ID chn = CurSmartChannel();
    if (chn < 0) {
        ShowNotice(MSG_KIND_INFO, tr("Please select video channels."));
        return;
    }
    QDate day = m_pCalendar->GetSelectedDate();
    if (!day.isValid())
        day = QDate::currentDate();
    m_pTimeline->SetDate(day);
    // Has to be set before StartSmartSearch, which takes the day from m_oCurDate and not from the
    // calendar.
    m_oCurDate = day;
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    if (!pane || !pane->GetPlaybackMgr())
        return;
    if (pane->IsPlayingOrAsked())
        pane->StopPlay();
    pane->GetPlaybackMgr()->ClosePlayback();
    pane->GetPlaybackMgr()->oDate = day;
    StartSmartSearch(false, m_pTimeline->GetPlaySrc());
    m_pPlayCtrl->SetSmartEditChecked(true);
}

// With bSmartOnly the channel already loaded in window 0 is searched again for motion, on one
// source. Without it the channel picked in the tree or the favourites is searched from the start,
// and eSrc is not used.
void PlayBackForm::StartSmartSearch(bool bSmartOnly, RECORD_SRC_E eSrc)
{
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr)
        return;
    const int sensitivity = m_pPlayCtrl->GetSensitivity();
    if (bSmartOnly) {
        if (mgr->GetChnId() <= 0)
            return; // nothing loaded to search again
        // Only a single centre, device or backup source is taken as given. Any other value is
        // replaced by the source window 0 last played.
        if (eSrc != RECORD_SRC_CENTER && eSrc != RECORD_SRC_DEVICE && eSrc != RECORD_SRC_BACKUP)
            eSrc = static_cast<RECORD_SRC_E>(mgr->enPlaySrc);
        mgr->SmartRecordSearch(mgr->GetChnId(), static_cast<uint>(eSrc), m_oCurDate, m_pSmartSearch->GetSmartArea(), sensitivity,
                               true);
    } else {
        // Centre and device together: the service answers the first that recorded.
        mgr->SmartRecordSearch(CurSmartChannel(), RECORD_SRC_CENTER | RECORD_SRC_DEVICE, m_oCurDate,
                               m_pSmartSearch->GetSmartArea(), sensitivity, false);
    }
}

void PlayBackForm::OnSmartRecordSearch(bool bSmartOnly)
{
    if (m_nPlaybackType != PB_TYPE_SMART)
        return;
    StartSmartSearch(bSmartOnly, m_pTimeline->GetPlaySrc());
}

void PlayBackForm::OnDrawSmartArea(bool bOn)
{
    if (m_nPlaybackType != PB_TYPE_SMART)
        return;
    // The grid lives on window 0, so drawing is switched there even when another window is
    // selected.
    if (VideoPlay* pane = m_pVideoPlay->GetPane(0))
        pane->DrawSmartArea(bOn);
}

void PlayBackForm::OnClearOrFullScreenDraw(bool bAll)
{
    // Outside drawing mode the request is dropped. In it, the result of the change goes to
    // ShowSvcFailure, so a refusal is not lost.
    if (m_pSmartSearch->IsDrawing())
        ShowSvcFailure(m_pSmartSearch->SetAllArea(bAll));
}
