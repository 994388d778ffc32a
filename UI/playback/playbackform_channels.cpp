// The playback page's channel choice: tree, favourites and side bar checks, at most 16 channels.
#include "playbackform.h"
#include "core/notice.h"
#include "playbackform_shared.h"
#include "playbackrightpanel.h"

#include "widgets/pop_info.h"
#include "framework/treemodel.h"
#include "shared/channelcollectdialog.h"
#include "shared/collect_panel.h"
#include "shared/view_panel.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"
#include "widgets/custom_calendar.h"

#include <QtCore/QSet>
#include <QtWidgets/QStackedWidget>

namespace {

// Module type of the playback page in the "add to favourites" dialog.
const int kPbCollectDialogModule = 2;

} // namespace

QList<CHN_ID> PlayBackForm::LimitChannels(const QList<CHN_ID>& listRemembered, const QList<CHN_ID>& listChecked, bool& bOverflow)
{
    bOverflow = listChecked.size() > kMaxChannels;
    if (!bOverflow)
        return listChecked;
    QList<CHN_ID> kept = listRemembered;
    for (CHN_ID id : listChecked) {
        if (kept.size() >= kMaxChannels)
            break;
        if (!kept.contains(id))
            kept << id;
    }
    return kept;
}

void PlayBackForm::RebuildPlayingChannels()
{
    m_pGroupPanel->listPlayingChn.clear();
    for (int i = 0; i < kPbPaneCount; ++i) {
        VideoPlay* pane = m_pVideoPlay->GetPane(i);
        if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() > 0)
            m_pGroupPanel->listPlayingChn << pane->GetPlaybackMgr()->GetChnId();
    }
    m_pGroupPanel->DelayRefresh();
}

void PlayBackForm::OnChnCheckedChanged()
{
    if (m_nPlaybackType != PB_TYPE_NORMAL && m_nPlaybackType != PB_TYPE_LOCAL_RECORD)
        return;
    UpdateCheckedChannels(CheckedVideoChannels(), false);
}

void PlayBackForm::OnColCheckedChanged()
{
    if (m_nPlaybackType != PB_TYPE_NORMAL && m_nPlaybackType != PB_TYPE_LOCAL_RECORD)
        return;
    QList<CHN_ID> ids;
    m_pCollect->GetCheckedChnList(ids, false);
    UpdateCheckedChannels(ids, true);
}

void PlayBackForm::OnOpenCollectDialog(CHN_ID lChnId)
{
    if (lChnId < 0)
        return;
    ChannelCollectDialog dialog(lChnId, kPbCollectDialogModule, this);
    dialog.exec();
}

void PlayBackForm::OnHideShowCollectPanel(bool bShow)
{
    m_pSidebar->SetItemVisible(SIDEBAR_BTN_FAVORITES, bShow);
    if (!bShow && m_pStack->currentWidget() == m_pCollect) {
        m_pStack->setCurrentWidget(m_pGroupPanel);
        m_pSidebar->SetCurItem(SIDEBAR_BTN_VIDEO_CHANNEL);
    }
}

// Only video channels count: a device checked whole also checks its alarm nodes.
QList<CHN_ID> PlayBackForm::CheckedVideoChannels() const
{
    QList<qint64> ids;
    m_pGroupPanel->GetModel()->GetCheckedIdList(ids, TREE_NODE_CHANNEL, true, true);
    // A channel listed under several groups comes once.
    QList<CHN_ID> out;
    QSet<CHN_ID> seen;
    for (qint64 id : ids)
        if (!seen.contains(id)) {
            seen.insert(id);
            out << id;
        }
    return out;
}

// Exactly these channels checked; earlier checks go first, quietly.
void PlayBackForm::CheckExactly(const QList<CHN_ID>& listChn)
{
    TreeModel* model = m_pGroupPanel->GetModel();
    {
        const QSignalBlocker quiet(model);
        model->ClearChecked();
    }
    model->SetCheckedIdList(QList<qint64>(listChn.begin(), listChn.end()), TREE_NODE_CHANNEL);
}

void PlayBackForm::SetCheckedChnList(const QList<CHN_ID>& listChn)
{
    CheckExactly(listChn);
    OnChnCheckedChanged();
}

void PlayBackForm::UpdateCheckedChannels(const QList<CHN_ID>& listChecked, bool bFromCollect)
{
    bool overflow = false;
    const QList<CHN_ID> kept = LimitChannels(m_listCheckedChn, listChecked, overflow);
    if (!overflow) {
        // The tree hands its checked ids in no fixed order: the same set is no change.
        if (kept.size() == m_listCheckedChn.size()
            && QSet<CHN_ID>(kept.begin(), kept.end()) == QSet<CHN_ID>(m_listCheckedChn.begin(), m_listCheckedChn.end()))
            return;
        m_listCheckedChn = kept;
    } else {
        ShowNotice(MSG_KIND_INFO, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        m_listCheckedChn = kept;
        if (bFromCollect) {
            QList<CHN_ID> ids = kept;
            {
                const QSignalBlocker quiet(m_pCollect->GetModel());
                m_pCollect->ClearChecked();
            }
            m_pCollect->SetCheckedList(ids, TREE_NODE_CHANNEL);
        } else {
            CheckExactly(kept);
        }
    }
    if (!m_listCheckedChn.isEmpty()
        && (m_nPlaybackType == PB_TYPE_NORMAL || m_nPlaybackType == PB_TYPE_SMART || m_nPlaybackType == PB_TYPE_LOCAL_RECORD)) {
        int year = 0;
        int month = 0;
        m_pCalendar->GetCurrentPage(year, month);
        OnCalendarCurrentPageChanged(year, month);
    } else {
        m_pCalendar->ClearRecMonthResult();
    }
}

QList<CHN_ID> PlayBackForm::GetSelIdList()
{
    QList<CHN_ID> ids;
    if (m_nPlaybackType == PB_TYPE_SMART)
        return ids;
    if (m_pStack->currentWidget() == m_pCollect)
        m_pCollect->GetCheckedChnList(ids, false);
    else
        ids = CheckedVideoChannels();
    if (ids.size() > kMaxChannels) {
        ShowNotice(MSG_KIND_INFO, tr("Up to %1 video channels are allowed at a time.").arg(kMaxChannels));
        ids = ids.mid(0, kMaxChannels);
    }
    return ids;
}

void PlayBackForm::slotSidebarClick(SIDEBAR_BTN_E eBtn)
{
    switch (eBtn) {
    case SIDEBAR_BTN_VIDEO_CHANNEL: m_pStack->setCurrentWidget(m_pGroupPanel); break;
    case SIDEBAR_BTN_FAVORITES: m_pStack->setCurrentWidget(m_pCollect); break;
    case SIDEBAR_BTN_VIEW: m_pStack->setCurrentWidget(m_pView); break;
    default: break;
    }
}
