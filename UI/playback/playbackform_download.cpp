// The playback page's downloads and clips: the download dialog gets what the
// page shows, limited to the channels the user may download, and a clip is
// marked through the window's playback manager.
#include "playbackform.h"
#include "ChannelRights.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "download/recorddownload.h"
#include "playback/playbackfileview.h"
#include "playback/playbacklockfile.h"
#include "playback/playbackrightpanel.h"
#include "playback/playbacktagview.h"
#include "playback/playbacktimelineform.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include <QtCore/QHash>

namespace {

const char* const kPbDownloadSource = "UI/playback_form";
const int kPbDownloadPanes = 16;

template <class M>
void DropChannels(M& map, const std::function<bool(CHN_ID)>& keep)
{
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.empty() || !keep(it->first))
            it = map.erase(it);
        else
            ++it;
    }
}

} // namespace

bool PlayBackForm::HasDownloadRight(CHN_ID lChnId)
{
    CChannelBean chn;
    CServiceManager* svc = Svc();
    return svc && svc->GetChnInfo(lChnId, chn) == 0 && (chn.nRights & CHN_RIGHT_DOWNLOAD) != 0;
}

void PlayBackForm::KeepDownloadable(QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>>& mapRecords,
                                    std::map<CHN_ID, RECORDTAG_LIST>& mapTags, std::map<CHN_ID, RECORDLOCK_LIST>& mapLocks,
                                    const std::function<bool(CHN_ID)>& mayDownload)
{
    // One look-up per channel, whichever list it is in.
    QHash<CHN_ID, bool> known;
    auto keep = [&](CHN_ID chn) {
        auto it = known.find(chn);
        if (it == known.end())
            it = known.insert(chn, mayDownload(chn));
        return it.value();
    };
    for (auto it = mapRecords.begin(); it != mapRecords.end();) {
        if (!keep(it.key()))
            it = mapRecords.erase(it);
        else
            ++it;
    }
    DropChannels(mapTags, keep);
    DropChannels(mapLocks, keep);
}

int PlayBackForm::ExecDownloadDialog(RecordDownload& dialog)
{
    return dialog.exec();
}

void PlayBackForm::OnRecordDownload()
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbDownloadSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    const QDate day = mgr->GetDate();
    OnPaneDownload(static_cast<N_TIME_T>(QDateTime(day, QTime(0, 0, 0)).toSecsSinceEpoch()),
                   static_cast<N_TIME_T>(QDateTime(day, QTime(23, 59, 59)).toSecsSinceEpoch()));
}

void PlayBackForm::OnPaneDownload(N_TIME_T lBegin, N_TIME_T lEnd)
{
    // Every way to the dialog, of every playback type, asks for the right of
    // the selected window's channel first.
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (mgr && mgr->GetChnId() > 0 && !HasDownloadRight(mgr->GetChnId())) {
        ShowNotice(MSG_KIND_INFO, tr("You do not have permission for this operation."));
        return;
    }
    OnDownloadRecord(lBegin, lEnd);
}

void PlayBackForm::OnDownloadRecord(N_TIME_T lBegin, N_TIME_T lEnd)
{
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbDownloadSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(SelPaneIndex()));
        return;
    }
    QMap<CHN_ID, QMap<RECORD_SRC_E, RECORD_LIST>> records;
    m_pRightPanel->oPlayback_FileView->GetRecords(records);
    std::map<CHN_ID, RECORDTAG_LIST> tags;
    m_pRightPanel->tag_listView->GetTagMap(tags);
    std::map<CHN_ID, RECORDLOCK_LIST> locks;
    m_pRightPanel->oPlaybackLockFile->GetLockMap(locks);
    QHash<CHN_ID, bool> rights;
    auto mayDownload = [&rights](CHN_ID chn) {
        if (!rights.contains(chn))
            rights.insert(chn, HasDownloadRight(chn));
        return rights.value(chn);
    };
    KeepDownloadable(records, tags, locks, mayDownload);

    CRecordBean timeRecord;
    timeRecord.lChnId = mgr->GetChnId() > 0 && mayDownload(mgr->GetChnId()) ? mgr->GetChnId() : -1;
    timeRecord.nBeginTime = lBegin;
    timeRecord.nEndTime = lEnd;
    timeRecord.nRecordSrc = mgr->enPlaySrc;
    timeRecord.nRecordType = mgr->GetRecordType();

    RecordDownload dialog(records, timeRecord, tags, locks, m_nPlaybackType, this);
    ExecDownloadDialog(dialog);
}

void PlayBackForm::OnRecordCut(bool bCutting, int nId)
{
    VideoPlay* pane = nId >= 0 && nId < kPbDownloadPanes ? m_pVideoPlay->GetPane(nId) : nullptr;
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (!mgr) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kPbDownloadSource, __LINE__, QStringLiteral("Invalid pane [%1]").arg(nId));
        return;
    }
    if (bCutting && mgr->GetChnId() > 0 && !HasDownloadRight(mgr->GetChnId())) {
        mgr->OnRecordCut(false, true, false, 0); // the window's clip button goes back up
        ShowNotice(MSG_KIND_INFO, tr("You do not have permission for this operation."));
        return;
    }
    int pos = 0;
    if (m_bSyncMode)
        m_pTimeline->GetPlayPos(pos);
    mgr->OnRecordCut(bCutting, false, m_bSyncMode, m_bSyncMode ? pos : 0);
    RefreshCtrl();
}

void PlayBackForm::OnSetDowStartTime(N_TIME_T lTime, int nPaneId)
{
    if (nPaneId == SelPaneIndex())
        m_pTimeline->SetClipBegin(lTime);
}

void PlayBackForm::OnSetDowEndTime(int nPaneId)
{
    if (nPaneId == SelPaneIndex())
        m_pTimeline->SetClipBegin(-1);
}
