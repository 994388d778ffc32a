// The playback page's tags: marks on centre recordings, quick or named.
#include "playbackform.h"
#include "playbackform_shared.h"
#include "playbackcustomtag.h"
#include "playbackrightpanel.h"
#include "playbacktagview.h"
#include "playbacktimelineform.h"

#include "core/syslog.h"
#include "core/txt_rc.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

bool PlayBackForm::CheckTagSupported() const
{
    if (m_pTimeline->GetPlaySrc() == RECORD_SRC_CENTER)
        return true;
    SYS_LOG_AT(LOG_LEVEL_INFO, kPbFormSource, __LINE__, QStringLiteral("Dev tag record not support"));
    return false;
}

void PlayBackForm::AddTag(const QString& strName, N_TIME_T lTime)
{
    if (lTime <= 0)
        return;
    CPlaybackTagInfo tag;
    tag.strTagName = strName.toStdString();
    tag.nTagTime = lTime;
    if (m_bSyncMode) {
        for (int i = 0; i < kPbPaneCount; ++i) {
            VideoPlay* pane = m_pVideoPlay->GetPane(i);
            if (!pane || !pane->GetPlaybackMgr() || pane->GetPlayStatus().nPlayType != kPbPlayTypeRecord)
                continue;
            CPlaybackTagInfo mine = tag;
            mine.lChnId = pane->GetPlayStatus().lChnId;
            mine.nReserved = pane->GetPlayStatus().nReserved;
            pane->GetPlaybackMgr()->AddTag(mine, static_cast<uint>(m_pTimeline->GetPlaySrc()));
        }
        return;
    }
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr())
        return;
    tag.lChnId = pane->GetPlaybackMgr()->GetChnId();
    tag.nReserved = pane->GetPlayStatus().nReserved;
    pane->GetPlaybackMgr()->AddTag(tag, static_cast<uint>(pane->GetPlaybackMgr()->enPlaySrc));
}

void PlayBackForm::OnQuickTag()
{
    if (!CheckTagSupported())
        return;
    int pos = -1;
    m_pTimeline->GetPlayPos(pos);
    AddTag(QStringLiteral("TAG"), pos);
}

int PlayBackForm::ExecTagDialog(PlaybackCustomTag& dialog)
{
    return dialog.exec();
}

void PlayBackForm::OnDetailTag()
{
    VideoPlay* pane = SelPane();
    if (!CheckTagSupported() || !pane || !pane->GetPlaybackMgr())
        return;
    OnPausePlay(false);
    int pos = -1;
    m_pTimeline->GetPlayPos(pos);
    PlaybackCustomTag dialog(nullptr);
    dialog.SetTagInfo(QString(), TxtRc::GetDevTimeString(pane->GetPlaybackMgr()->GetChnId(), pos));
    if (ExecTagDialog(dialog) == 1) {
        QString name;
        dialog.GetTagName(name);
        AddTag(name, pos);
    }
    OnPausePlay(true);
}

void PlayBackForm::OnModifyOrDelTag(CPlaybackTagInfo& oTag, bool bDel)
{
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlaybackMgr())
        pane->GetPlaybackMgr()->ModifyTag(oTag, bDel, false);
}

void PlayBackForm::OnFinishTagModifyDel(CPlaybackTagInfo& oTag, bool bDel)
{
    m_pRightPanel->tag_listView->FinishTagModifyDel(oTag, bDel);
    VideoPlay* pane = SelPane();
    if (pane && pane->GetPlaybackMgr() && pane->GetPlaybackMgr()->GetChnId() == oTag.lChnId) {
        RECORDTAG_LIST tags;
        pane->GetPlaybackMgr()->GetDateTags(m_oCurDate, tags);
        m_pTimeline->SetTagResult(oTag.lChnId, m_oCurDate, tags);
    }
}

void PlayBackForm::OnFinishAddTag(CPlaybackTagInfo& oTag, int nPaneId)
{
    if (nPaneId != SelPaneIndex())
        return;
    VideoPlay* pane = SelPane();
    if (!pane || !pane->GetPlaybackMgr())
        return;
    RECORDTAG_LIST tags;
    pane->GetPlaybackMgr()->GetDateTags(m_oCurDate, tags);
    m_pRightPanel->tag_listView->SetCurTagKey(oTag);
    m_pRightPanel->tag_listView->SetTagList(oTag.lChnId, m_oCurDate, tags);
    m_pTimeline->SetTagResult(oTag.lChnId, m_oCurDate, tags);
    m_pRightPanel->SetTagBtnChecked(true);
}

void PlayBackForm::OnRefreshRecordTag(QDate oDate, RECORDTAG_LIST& listTag, int nPaneId)
{
    if (nPaneId != SelPaneIndex() || (m_nPlaybackType != PB_TYPE_EVENT && oDate != m_oCurDate))
        return;
    VideoPlay* pane = SelPane();
    const CHN_ID chn = pane && pane->GetPlaybackMgr() ? pane->GetPlaybackMgr()->GetChnId() : -1;
    RECORDTAG_LIST tags = listTag;
    m_pRightPanel->tag_listView->SetTagList(chn, oDate, tags);
    m_pTimeline->SetTagResult(chn, oDate, tags);
}
