// The playback page's searches: month marks, a day per window, a view, event and VCA records, local pictures.
#include "playbackform.h"
#include "playbackform_shared.h"
#include "playbackfileview.h"
#include "playbackpictureview.h"
#include "playbackrightpanel.h"
#include "playbacktimelineform.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "framework/recordkit.h"
#include "core/syslog.h"
#include "shared/collect_panel.h"
#include "shared/view_panel.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/cshowpicturewidget.h"
#include "widgets/custom_calendar.h"
#include "widgets/customdatetimeedit.h"

#include "CommonUtil.h"

#include <QtWidgets/QStackedWidget>

// Turns the chosen channels, days and playback type into searches and shows what they find.
// on_btnQuery_clicked tells a saved view, a smart search and checked channels apart; views and
// checked channels meet again in SearchByType. A day search gives each channel a window of its
// own, while event and picture searches hand the whole channel list to the manager of window 0.
// The results come back through the OnRefresh handlers, which fill the calendars, the lists and
// the picture panel.
int PlayBackForm::GetRecordTypeCode(int nValue)
{
    switch (nValue) {
    case PB_TYPE_NORMAL:
    case PB_TYPE_LOCAL_RECORD:
        return RECORD_TYPE_ALL;
    case PB_TYPE_SMART:
        return RECORD_TYPE_SMART;
    case PB_TYPE_EVENT:
        return RECORD_TYPE_EVENT_1;
    case PB_TYPE_VCA:
        return RECORD_TYPE_ANALYTICS_FIRST;
    default:
        break;
    }
    // Two ranges of playback types are shifted onto record type codes: 1001 to 1004 become 2 to 5,
    // and 3002 to 3010 become 12 to 20.
    if (nValue >= 1001 && nValue <= 1004)
        return nValue - 999;
    if (nValue >= 3002 && nValue <= 3010)
        return nValue - 2990;
    // An unknown type is logged and then searched as all types, so the caller always gets a usable
    // code.
    SYS_LOG_AT(LOG_LEVEL_FAILED, kPbFormSource, __LINE__, QStringLiteral("Invalid playback type %1").arg(nValue));
    return RECORD_TYPE_ALL;
}

bool PlayBackForm::CheckTimeRange(const QDateTime& oStart, const QDateTime& oEnd, int nLimitSecs)
{
    if (!RecordKit::TimeRange{oStart, oEnd}.Check(MSG_KIND_INFO))
        return false;
    // A negative limit turns the length check off, as SearchPictures does with -1. The limit
    // itself is still allowed: with 604800 seconds, exactly seven days pass and one second more is
    // refused.
    if (nLimitSecs >= 0 && oStart.addSecs(nLimitSecs) < oEnd) {
        ShowNotice(MSG_KIND_INFO, tr("The search time should not exceed one week."));
        return false;
    }
    return true;
}

void PlayBackForm::RequestMonthMarks(int nYear, int nMonth)
{
    VideoPlay* pane = SelPane();
    // The selected window's manager only carries the request; the channels come from the checked
    // list. With none checked, nothing is asked and no message is shown.
    if (!pane || !pane->GetPlaybackMgr() || m_listCheckedChn.isEmpty())
        return;
    CRecMonthInfo query;
    for (CHN_ID id : m_listCheckedChn)
        query.listChnId.push_back(id);
    // Either local recordings alone or the three remote sources together as a mask, never a mix of
    // both.
    query.nRecordSrc = m_eRecordSrc == RECORD_SRC_LOCAL ? RECORD_SRC_LOCAL : static_cast<int>(kPbMaskRemote);
    query.nYear = nYear;
    query.nMonth = nMonth;
    query.nRecordType = kPbRecordTypeAll;
    pane->GetPlaybackMgr()->SearchRecDailyStatus(static_cast<uint>(query.nRecordSrc), query);
}

void PlayBackForm::OnCalendarCurrentPageChanged(int nYear, int nMonth)
{
    RequestMonthMarks(nYear, nMonth);
}

void PlayBackForm::OnRefreshDailyRecResult(CRecMonthResult& result)
{
    m_pCalendar->SetRecMonthResult(result);
    m_pTimeline->GetCalendar()->SetRecMonthResult(result);
}

void PlayBackForm::OnPopCalendarDailyRec(QDate oDate)
{
    RequestMonthMarks(oDate.year(), oDate.month());
}

void PlayBackForm::OnCalendarClicked(QDate oDate)
{
    // Only remembers the day; no search starts from here.
    m_oCurDate = oDate;
}

// Channels go to the windows from the selected one on (at most up to the
// 16th); each window searches its day and plays it.
void PlayBackForm::SearchChannels(const QList<CHN_ID>& listChn, const QDate& oDate)
{
    const int first = SelPaneIndex();
    if (first < 0 || first >= kPbPaneCount) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(first));
        return;
    }
    // With window 12 selected and 8 channels given, 16 - 12 leaves 4: the first four channels go
    // to windows 12 to 15 and the others are left out.
    const int count = qMin(listChn.size(), kPbPaneCount - first);
    const uint mask = m_eRecordSrc == RECORD_SRC_LOCAL ? static_cast<uint>(RECORD_SRC_LOCAL) : kPbMaskRemote;
    if (m_bSyncMode) {
        // The clock of the day played before would take every window back to
        // that day: in step the new day waits for Play or a click on the timeline.
        m_bSyncPaused = true;
        m_pTimeline->SetSyncPause(true);
        m_pTimeline->ClearSyncTime();
    }
    for (int i = 0; i < count; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(first + i);
        VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
        if (!mgr)
            continue;
        if (pane->IsPlayingOrAsked())
            pane->StopPlay();
        // The old playback is closed before the manager gets the new day, since a closing window
        // still reports the day it played. The day and the step setting must both be in place
        // before the search below.
        mgr->ClosePlayback();
        mgr->oDate = oDate;
        mgr->SetSync(m_bSyncMode);
        if (m_bSyncMode)
            mgr->SearchRecord(listChn.at(i), mask, kPbRecordTypeAll, oDate);
        else
            mgr->SearchAndPlayback(listChn.at(i), mask, kPbRecordTypeAll, oDate);
        // Channel 0 stands for an empty pane of a view and is not marked as playing. A channel
        // already listed is not added twice.
        if (listChn.at(i) > 0 && !m_pGroupPanel->listPlayingChn.contains(listChn.at(i)))
            m_pGroupPanel->listPlayingChn << listChn.at(i);
    }
    m_pCalendar->ClearRecMonthResult();
    const int needed = first + count;
    // The layout only grows. Starting at window 2 with 3 channels needs 5 windows, so a layout of
    // four is enlarged and one of nine stays.
    if (needed > CCommonUtil::GetWndCountByViewLayout(m_pVideoPlay->GetCurLayout()))
        m_pVideoPlay->SetPaneLayoutByNum(needed);
    m_pGroupPanel->DelayRefresh();
    m_pGroupPanel->ClearChecked();
    m_pCollect->ClearChecked();
}

void PlayBackForm::on_btnQuery_clicked()
{
    // While the view page is on top, the query means the chosen view, whatever the playback type.
    // With no view chosen, or one that can't be read, nothing is searched.
    if (m_pStack->currentWidget() == m_pView) {
        const long long viewId = m_pView->GetCurViewId();
        CServiceManager* svc = Svc();
        CViewBean view;
        if (viewId != -1 && svc && svc->ViewGetElement(viewId, view) == SVC_OK)
            OnViewRecordSearch(view);
        return;
    }
    if (m_nPlaybackType == PB_TYPE_SMART) {
        SmartSearchQuery();
        return;
    }
    const QList<CHN_ID> ids = GetSelIdList();
    if (ids.isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("Please select video channels."));
        return;
    }
    SearchByType(ids);
}

// A saved view searched pane by pane: a pane without a linked channel
// searches channel 0, so every channel keeps its place in the view.
void PlayBackForm::OnViewRecordSearch(CViewBean& oView)
{
    // Only the types that spread channels over the windows take on the view's layout.
    if (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_LOCAL_RECORD)
        m_pVideoPlay->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(oView.nLayout));
    OnCloseAll();
    // SearchChannels fills the windows from the selected one on, so window 0 has to be selected
    // for each channel to land in its own pane of the view.
    if (SelPaneIndex() != 0)
        m_pVideoPlay->SetSelPane(0);
    const int panes = qMin(kPbPaneCount, CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(oView.nLayout)));
    CServiceManager* svc = Svc();
    QList<CHN_ID> ids;
    // Panes the view leaves empty count too: the next channel stays in its pane.
    const int last = oView.mapRes.empty() ? -1 : oView.mapRes.rbegin()->first;
    // With channels in panes 0 and 2 the list gets three entries, the middle one 0. Panes after
    // the last used one are not added, and a view with no channels gives an empty list.
    for (int pane = 0; pane < panes && pane <= last; ++pane) {
        long long chn = 0;
        auto it = oView.mapRes.find(pane);
        // Only an answer of 1 counts as linked. On any other, chn is set back to 0, so a value
        // written by a failed call is not searched.
        if (it == oView.mapRes.end() || !svc || svc->ViewCheckLinkChannel(false, it->second.strDevCode, chn) != 1)
            chn = 0;
        ids << chn;
    }
    SearchByType(ids);
}

void PlayBackForm::SearchByType(const QList<CHN_ID>& ids)
{
    switch (m_nPlaybackType) {
    case PB_TYPE_NORMAL:
    case PB_TYPE_LOCAL_RECORD:
        // The calendar's day replaces the one shown before; without a valid selection it is today.
        m_oCurDate = m_pCalendar->GetSelectedDate().isValid() ? m_pCalendar->GetSelectedDate() : QDate::currentDate();
        m_pTimeline->SetDate(m_oCurDate);
        SearchChannels(ids, m_oCurDate);
        break;
    case PB_TYPE_EVENT:
    case PB_TYPE_VCA:
        SearchEventRecords(ids);
        break;
    case PB_TYPE_LOCAL_PICTURE:
        SearchPictures(ids);
        break;
    default:
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbFormSource, __LINE__, QStringLiteral("Invalid playback type [%1]").arg(m_nPlaybackType));
        break;
    }
}

// The searched channels show as playing in the tree; the checks go.
void PlayBackForm::HandSearchedChannels(const QList<CHN_ID>& listChn)
{
    m_pGroupPanel->listPlayingChn = listChn;
    m_pGroupPanel->DelayRefresh();
    m_pGroupPanel->ClearChecked();
    m_pCollect->ClearChecked();
}

// Event and VCA recordings of at most a week, all channels in one request.
void PlayBackForm::SearchEventRecords(const QList<CHN_ID>& listChn)
{
    const QDateTime start = m_pStartTime->dateTime();
    const QDateTime end = m_pEndTime->dateTime();
    if (!CheckTimeRange(start, end, 604800))
        return;
    // Closed only after the range was accepted, so a refused range leaves the current playback as
    // it is.
    OnCloseAll();
    m_mapAlarmRecords.clear();
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    if (!pane || !pane->GetPlaybackMgr())
        return;
    QList<CHN_ID> chns = listChn;
    pane->GetPlaybackMgr()->SearchAlarmRecord(chns, RECORD_SRC_DEVICE,
                                              GetRecordTypeCode(m_pRcdType->currentData(Qt::UserRole).toInt()), start, end);
    HandSearchedChannels(listChn);
}

void PlayBackForm::SearchPictures(const QList<CHN_ID>& listChn)
{
    const QDateTime start = m_pStartTime->dateTime();
    const QDateTime end = m_pEndTime->dateTime();
    if (!CheckTimeRange(start, end, -1))
        return;
    OnCloseAll();
    m_pPicturePanel->ResetPictures();
    m_pRightPanel->oPlayback_PicView->Clear();
    VideoPlay* pane = m_pVideoPlay->GetPane(0);
    if (!pane || !pane->GetPlaybackMgr())
        return;
    QList<CHN_ID> chns = listChn;
    pane->GetPlaybackMgr()->SearchPicture(chns, start, end);
    HandSearchedChannels(listChn);
}

// A null result counts as nothing found: the kept map and the file list both become empty.
void PlayBackForm::OnRefreshAlarmRec(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>* pResult)
{
    // The sender frees the map once this returns: keep a copy.
    m_mapAlarmRecords = pResult ? *pResult : QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>();
    m_pRightPanel->oPlayback_FileView->SetAlarmRecords(m_mapAlarmRecords);
    RefreshCtrl();
}

void PlayBackForm::OnRefreshPicture(std::map<CHN_ID, SNAP_LIST>& mapPicture)
{
    std::map<CHN_ID, SNAP_LIST> copy = mapPicture;
    m_pRightPanel->oPlayback_PicView->SetPictureMap(copy);
    m_pPicturePanel->SetPictureMap(copy);
}
