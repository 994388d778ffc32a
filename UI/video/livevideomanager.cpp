/*
 * Fills an array of video panes with live pictures, on request from a user action, a saved view or
 * one of two screen sequences. Apart from history playback, the user's play slots stop a running
 * sequence first, then pick one pane or walk the array and start or stop its panes. A started
 * sequence works the other way round: it signals back with the view to show, and the two handlers
 * for that must leave it running. kMaxPanes keeps the loops inside the array, and the settable
 * nMaxPaneCount limits several of them further.
 */
#include "livevideomanager.h"

#include "core/svc.h"

#include "layout_manager.h"
#include "screenseqdisplay.h"
#include "video_play.h"

#include "CommonUtil.h"

namespace {

// The stream number passed when a request names none; only OnPlayStream forwards the number its
// caller chose.
const int kStreamAdapt = 255;

} // namespace

LiveVideoManager::LiveVideoManager(QWidget* parent)
    : VideoManager(parent), pCustomSeq(new CustomVideoSeqDisplay(this)), pDefaultSeq(new DefaultVideoSeqDisplay(this))
{
    connect(pCustomSeq, &CustomVideoSeqDisplay::customseq_play_view, this, &LiveVideoManager::OnPlayCustomSeqView);
    connect(pDefaultSeq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist, this, &LiveVideoManager::OnPlayDefaultSeqView);
}

LiveVideoManager::~LiveVideoManager()
{
    // The sequences go while this object's own part still exists; left to the parent widget, they
    // would be destroyed only after this destructor had run. Deleting a child also takes it off
    // its parent's list, so it is not deleted twice.
    delete pCustomSeq;
    pCustomSeq = nullptr;
    delete pDefaultSeq;
    pDefaultSeq = nullptr;
}

void LiveVideoManager::ConnectPane(int nIndex)
{
    if (!IsValidPane(nIndex))
        return;
    VideoManager::ConnectPane(nIndex);
    VideoPlay* p = arrPane[nIndex];
    connect(p, &VideoPlay::play_group, this, &LiveVideoManager::OnPlayGroup);
    connect(p, &VideoPlay::play_videochn, this, &LiveVideoManager::OnPlayDragVideoChn);
    // The pane reads the answer from the reference arguments, so the slot has to run directly
    // inside the pane's emit; a queued connection could not return it.
    connect(p, &VideoPlay::sigGetMultiSeqStatus, this, &LiveVideoManager::GetMultiSeqStatus);
    connect(p, &VideoPlay::sigSetMultiSeqStatus, this, &LiveVideoManager::SetMultiSeqStatus);
}

void LiveVideoManager::StopSeqDisplay()
{
    if (pCustomSeq->bRunning)
        pCustomSeq->Stop();
    if (pDefaultSeq->bRunning)
        pDefaultSeq->Stop();
}

void LiveVideoManager::ResetPlayState()
{
    // Sequences end before the base class resets the panes, so that none is left running to put
    // its next view over the reset state.
    StopSeqDisplay();
    VideoManager::ResetPlayState();
    emit sel_pane_refresh();
}

bool LiveVideoManager::IsSeqDisplaying() const
{
    return pCustomSeq->bRunning || pDefaultSeq->bRunning;
}

bool LiveVideoManager::IsSeqPaused() const
{
    return pCustomSeq->bPaused || pDefaultSeq->bPaused;
}

void LiveVideoManager::SeqNext()
{
    // Each sequence is asked separately and only while it runs, so the call does nothing when
    // neither is on.
    if (pCustomSeq->bRunning)
        pCustomSeq->Next();
    if (pDefaultSeq->bRunning)
        pDefaultSeq->Next();
}

void LiveVideoManager::SeqPrev()
{
    if (pCustomSeq->bRunning)
        pCustomSeq->Prev();
    if (pDefaultSeq->bRunning)
        pDefaultSeq->Prev();
}

void LiveVideoManager::ToggleSeqPause()
{
    if (pCustomSeq->bRunning)
        pCustomSeq->TogglePause();
    if (pDefaultSeq->bRunning)
        pDefaultSeq->TogglePause();
}

void LiveVideoManager::SetPlayWndTypes()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // The client marks its windows for itself: nothing here is what the
    // user asked for, and a window without a handle has nothing to mark.
    for (int i = 0; i < kMaxPanes; ++i)
        if (arrPane[i] && arrHandle[i])
            SvcCodeNotShown(svc->AvSetPlayWndType(arrHandle[i], static_cast<tagWndPlayType>(3)), SvcWhy::Unasked);
}

void LiveVideoManager::OnPlayStream(CHN_ID lChnId, int lStream, N_BOOL bStartRecord, N_BOOL bCloseRecord)
{
    StopSeqDisplay();
    emit sel_pane_refresh();
    // Taken afresh from the layout manager, so the service is told what the grid shows now.
    // LayoutFromId turns a number that names no layout, such as the initial -1, into
    // VIDEO_LAYOUT_INVALID.
    nCurLayout = GetLayoutManager()->nCurLayout;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->AvSetLayout(nScreenId, LayoutManager::LayoutFromId(nCurLayout)), SvcWhy::Unasked);
    const int n = GetFreePane();
    // Without a valid pane nothing starts and the channel does not enter the history.
    if (!IsValidPane(n))
        return;
    arrPane[n]->StartLive(lChnId, lStream, bStartRecord != 0, bCloseRecord != 0, static_cast<PLAY_TYPE_E>(3));
    std::list<CHN_ID> history{lChnId};
    emit record_history(history);
    SetPlayWndTypes();
}

void LiveVideoManager::OnPlayHistory(CHN_ID lChnId)
{
    // Unlike OnPlayStream, this neither stops a sequence nor emits record_history, so replaying an
    // entry does not report it again.
    const int n = GetFreePane();
    if (!IsValidPane(n))
        return;
    arrPane[n]->StartLive(lChnId, kStreamAdapt, true, true, static_cast<PLAY_TYPE_E>(3));
}

void LiveVideoManager::OnPlayDragVideoChn(int nIndex, CHN_ID lChnId, N_BOOL bOpenRecord)
{
    StopSeqDisplay();
    emit sel_pane_refresh();
    if (!IsValidPane(nIndex))
        return;
    arrPane[nIndex]->StartLive(lChnId, kStreamAdapt, bOpenRecord != 0, true, static_cast<PLAY_TYPE_E>(3));
    std::list<CHN_ID> history{lChnId};
    emit record_history(history);
    SetPlayWndTypes();
}

void LiveVideoManager::OnPlayPatrol(COMMON_ID lPatrolId)
{
    StopSeqDisplay();
    emit sel_pane_refresh();
    const int n = GetFreePane();
    if (!IsValidPane(n))
        return;
    arrPane[n]->PlayPatrol(lPatrolId);
}

void LiveVideoManager::OnPlayGroup(std::list<CHN_ID>& oChnList)
{
    // Checked before the reset, so an empty group leaves the current pictures and sequences as
    // they are.
    if (oChnList.empty())
        return;
    ResetPlayState();
    const int n = WndCount(GetLayoutManager()->nCurLayout, false);
    auto next = oChnList.begin();
    for (int i = 0; i < nMaxPaneCount && i < kMaxPanes; ++i) {
        VideoPlay* pane = arrPane[i];
        if (!pane)
            continue;
        // The channel advances only when a pane took it, so a missing pane loses none: with n = 4
        // and pane 1 missing, three channels go to panes 0, 2 and 3. Panes from n on, or left over
        // once the list ends, are stopped.
        if (i < n && next != oChnList.end()) {
            VideoSeqDisplay* seq = pane->GetSeqDisplay();
            if (seq && seq->GetId() > 0)
                seq->Stop();
            pane->PlayLive(*next, kStreamAdapt, false, true, static_cast<PLAY_TYPE_E>(3));
            ++next;
        } else {
            pane->StopPlay();
        }
    }
    // The whole list is reported, including channels that found no pane.
    emit record_history(oChnList);
}

void LiveVideoManager::PlayChannelList(const QList<CHN_ID>& listChn)
{
    ResetPlayState();
    if (nMaxPaneCount < 1)
        return;
    for (int i = 0; i < nMaxPaneCount && i < kMaxPanes; ++i) {
        VideoPlay* pane = arrPane[i];
        if (!pane)
            continue;
        // Here the pane index is also the list index: if pane 1 is missing, the second channel is
        // skipped and not moved on to pane 2.
        if (i < listChn.size())
            pane->PlayLive(listChn.at(i), kStreamAdapt, false, true, static_cast<PLAY_TYPE_E>(3));
        else
            pane->StopPlay();
    }
}

void LiveVideoManager::OnPlayView(CViewBean& oBean)
{
    ResetPlayState();
    // The layout is set before the state is stored, because the call below reports nCurLayout and
    // not the number in the view.
    SetPaneLayout(LayoutManager::LayoutFromId(oBean.nLayout));
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SetLastScreenState(nScreenId, LayoutManager::LayoutFromId(nCurLayout), oBean.lId), SvcWhy::Unasked);
    // Kind 0 is filled from the full channel list; the other kinds use the resources saved per
    // pane in mapRes.
    if (oBean.nKind == 0) {
        PlayAllChannels(oBean);
        return;
    }
    const int n = WndCount(oBean.nLayout, false);
    for (int i = 0; i < nMaxPaneCount && i < kMaxPanes; ++i) {
        VideoPlay* pane = arrPane[i];
        if (!pane)
            continue;
        auto res = oBean.mapRes.find(i);
        // A pane is stopped when it lies outside the layout, has no saved resource, or has one of
        // type 0 with a channel below 1. Other types pass without a channel id.
        if (i >= n || res == oBean.mapRes.end() || (res->second.nType == 0 && res->second.lChnId < 1)) {
            pane->StopPlay();
            continue;
        }
        VideoSeqDisplay* seq = pane->GetSeqDisplay();
        if (seq && seq->GetId() > 0)
            seq->Stop();
        pane->PlayViewRes(res->second, static_cast<PLAY_TYPE_E>(5));
    }
}

void LiveVideoManager::PlayAllChannels(const CViewBean& oView)
{
    nPageSize = CCommonUtil::GetWndCountByViewLayout(oView.nLayout);
    nNextPane = 0;
    for (int i = 0; i < nMaxPaneCount && i < kMaxPanes; ++i)
        if (arrPane[i])
            arrPane[i]->StopPlay();
    // Devices' cameras (IPCs by name, then the others), then available group
    // members: the default sequence's order. A missing window still uses up its place.
    int rc = SVC_OK;
    const QList<CHN_ID> channels = DefaultVideoSeqDisplay::LoadChannelList(&rc);
    ShowSvcFailure(rc);
    for (CHN_ID id : channels) {
        // Channels beyond the page are dropped: with a page size of 4, the fifth channel ends the
        // loop.
        if (nNextPane >= nPageSize)
            return;
        if (nNextPane < kMaxPanes && arrPane[nNextPane])
            arrPane[nNextPane]->StartLive(id, kStreamAdapt, false, true, static_cast<PLAY_TYPE_E>(3));
        ++nNextPane;
    }
}

void LiveVideoManager::OnPlayCustomViewSeq(QList<qint64>&, int nInterval)
{
    // The reset has to come first, because it stops both sequences and would end one that had just
    // been started.
    ResetPlayState();
    pCustomSeq->Start(nInterval);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayDefaultViewSeq(CViewBean& oView, int nInterval)
{
    ResetPlayState();
    pDefaultSeq->Start(oView, nInterval);
    emit sel_pane_refresh();
}

void LiveVideoManager::OnPlayCustomSeqView(CViewBean oViewBean)
{
    // ResetPlayState must not be called here: it would stop the sequence whose signal is being
    // handled.
    SetPaneLayout(LayoutManager::LayoutFromId(oViewBean.nLayout));
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SetLastScreenState(nScreenId, LayoutManager::LayoutFromId(nCurLayout), oViewBean.lId), SvcWhy::Unasked);
    for (int i = 0; i < nMaxPaneCount && i < kMaxPanes; ++i)
        if (arrPane[i])
            arrPane[i]->StopPlay();
    const int n = WndCount(oViewBean.nLayout, false);
    // Runs over the whole array, past nMaxPaneCount, so panes above that limit are played or
    // stopped as well.
    for (int i = 0; i < kMaxPanes; ++i) {
        if (!arrPane[i])
            continue;
        auto res = oViewBean.mapRes.find(i);
        if (i < n && res != oViewBean.mapRes.end())
            arrPane[i]->PlayViewRes(res->second, static_cast<PLAY_TYPE_E>(1));
        else
            arrPane[i]->StopPlay();
    }
    emit setCurPlayView(oViewBean);
}

void LiveVideoManager::OnPlayDefaultSeqView(CViewBean oView, std::list<CHN_ID> listChn)
{
    // As in OnPlayCustomSeqView, the running sequence is left alone while its next page is shown.
    SetPaneLayout(LayoutManager::LayoutFromId(oView.nLayout));
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SetLastScreenState(nScreenId, LayoutManager::LayoutFromId(nCurLayout), oView.lId), SvcWhy::Unasked);
    int k = 0;
    for (CHN_ID id : listChn) {
        if (k < kMaxPanes && arrPane[k])
            arrPane[k]->StartLive(id, kStreamAdapt, false, true, static_cast<PLAY_TYPE_E>(2));
        ++k;
    }
}

void LiveVideoManager::GetMultiSeqStatus(N_BOOL& bRun, N_BOOL& bPause)
{
    bRun = IsSeqDisplaying() ? 1 : 0;
    bPause = IsSeqPaused() ? 1 : 0;
}

void LiveVideoManager::SetMultiSeqStatus(N_BOOL bRun, N_BOOL bPause)
{
    if (IsSeqDisplaying()) {
        if (!bRun)
            StopSeqDisplay();
        // ToggleSeqPause flips the state, so it is called only when neither sequence is paused; a
        // repeated pause request would otherwise resume playback.
        if (bPause && !pCustomSeq->bPaused && !pDefaultSeq->bPaused)
            ToggleSeqPause();
    }
    emit sel_pane_refresh();
}

void LiveVideoManager::OnSelPaneByDev(DEV_ID lDevId)
{
    for (int i = 0; i < nMaxPaneCount && i < kMaxPanes; ++i) {
        if (!arrPane[i])
            continue;
        const CHN_ID chn = arrPane[i]->GetPlayStatus().lChnId;
        // The first pane showing a channel of the device wins; with no match the selection stays
        // as it was.
        if (SvcDeviceOfChannel(chn) == lDevId) {
            SetSelPane(i);
            return;
        }
    }
}

void LiveVideoManager::slotSetSelPaneByChn(CHN_ID lChnId, int lStream)
{
    for (int i = 0; i < nMaxPaneCount && i < kMaxPanes; ++i) {
        if (arrPane[i] && arrPane[i]->GetPlayStatus().lChnId == lChnId) {
            SetSelPane(i);
            return;
        }
    }
    // The channel is in none of the panes searched, so it is played with both record flags off,
    // which also stops a running sequence.
    OnPlayStream(lChnId, lStream, 0, 0);
}
