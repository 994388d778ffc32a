// A wall pane's recordings and its local preview: searching a recording and
// playing it on the wall, the preview of the pane's live channel laid over
// the pane (PTZ, presets) and the playback controls the window bar drives.
#include "wall/canvas/wall_pane.h"
#include "wall/wall_svc.h"

#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "video/wallpanestatus.h"
#include "wall/canvas/wallqueryrecord.h"
#include "wall/canvas/wallwndinfo.h"

#include "core/svc.h"
#include "core/syslog.h"
#include "video/playareas.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include "SvcResult.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// Plays recordings on the wall through the service and mirrors them in m_pVideoPlay, a preview
// that OnPreview makes on demand and OnHidePreview hides but keeps. A search runs from
// SearchRecord's dialog through PlaybackByRecord to PlaybackOnWall, which stops the pane, asks the
// wall to play and, once accepted, updates m_oWndInfo and a visible preview. Speed, pause and play
// time act on the preview's playback manager, except that a screen running a patrol handles pause
// and resume itself. The preview's signals come back to slots here, several of which pass them on
// as the pane's own.
const char* const kPanePlaybackLog = "UI/wall_pane";
const int kPaneRecordType = 21;
const int kNormalPlaySpeed = PLAYBACK_SPEED_1;

} // namespace

void WallPane::OnSearchRecord()
{
    const CHN_ID chn = m_oWndInfo.lChnId;
    if (chn == -1 || chn == 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("Invalid chn [%1]").arg(chn));
        return;
    }
    // Bit 1 is playback: rights of 3 pass, while rights of 1, live view alone, end here with a log
    // entry and no dialog.
    if (!(m_nChnRight & 0x2)) {
        SYS_LOG_AT(LOG_LEVEL_INFO, kPanePlaybackLog, __LINE__, QStringLiteral("Chn [%1] no playback privilege").arg(chn));
        return;
    }
    SearchRecord(chn);
}

void WallPane::SearchRecord(CHN_ID lChnId)
{
    if (lChnId == -1 || lChnId == 0) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("Invalid chn [%1]").arg(lChnId));
        return;
    }
    // Made on the first search and reused, so SetChannel has to run before each exec. With a null
    // parent, Qt does not delete it along with the pane.
    if (!m_pQueryRecord)
        m_pQueryRecord = new WallQueryRecord(nullptr);
    m_pQueryRecord->SetChannel(lChnId);
    // exec blocks until the dialog closes; a result other than 1 leaves the binding and the
    // current picture untouched.
    if (m_pQueryRecord->exec() == 1) {
        // The dialog may have been opened for another channel than the bound one.
        m_oWndInfo.lChnId = lChnId;
        PlaybackByRecord(m_pQueryRecord);
    }
}

void WallPane::PlaybackByRecord(WallQueryRecord* pDlg)
{
    if (!pDlg) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("Dlg is null"));
        return;
    }
    // The dialog fills local copies that start from the pane's present records and source. The
    // members change only in PlaybackOnWall.
    QMap<RECORD_SRC_E, RECORD_LIST> records = m_mapRecord;
    int src = m_nRecordSrc;
    pDlg->GetRecordList(records, src);
    PlaybackOnWall(pDlg->GetDate(), records, src, pDlg->GetPlayTime(), pDlg->GetDayEndTime());
}

int WallPane::PlaybackOnWall(const QDate& oDay, const QMap<RECORD_SRC_E, RECORD_LIST>& mapRecord, int nSrc, N_TIME_T nStart,
                             N_TIME_T nEnd)
{
    // A failed stop is said, and the playback is still asked for.
    OnStop();
    m_oPlayDate = oDay;
    // Map and source are replaced together so that they keep matching. With either of these two
    // values both old ones stay, and the request below goes out with the old source.
    if (nSrc != RECORD_SRC_NONE && nSrc != 0xffff) {
        m_mapRecord = mapRecord;
        m_nRecordSrc = nSrc;
    }
    CVideoWallPlaybackParam param;
    param.lWallId = m_lWallId;
    param.nWndId = m_nScreenId;
    param.nSubWndId = m_oWndInfo.nSubWndId;
    // Read after OnStop, so playback relies on the stop leaving the channel in m_oWndInfo.
    param.lChnId = m_oWndInfo.lChnId;
    param.nStartTime = nStart;
    param.nEndTime = nEnd;
    param.nRecordType = kPaneRecordType;
    param.nRecordSrc = m_nRecordSrc;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->VideoWallPlaybackByTime(param) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return rc;
    }
    // Reached only when the wall has accepted. The playback type also makes CanShowPtz return
    // false and OnPreview do nothing, and the stream and preset of the earlier live view are
    // cleared.
    m_oWndInfo.nPlayType = WND_PLAY_TYPE_PLAYBACK;
    m_oWndInfo.nPlayHandle = param.nPlayHandle;
    m_oWndInfo.nStream = 0;
    m_oWndInfo.nPreset = 0;
    m_oWndInfo.nState = 0;
    // An open preview follows the wall: it plays the same recording from
    // the same time, so the window bar's timeline and speed act on it.
    if (HasVisiblePreview())
        PlayRecordAt(nStart, m_nRecordSrc);
    ShowResult(0);
    RefreshStyle(false);
    emit pane_selected(this, false);
    return 0;
}

void WallPane::PlayRecordAt(N_TIME_T nTime, int nSrc)
{
    if (!m_pVideoPlay) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    VideoPlaybackMgr* mgr = m_pVideoPlay->GetPlaybackMgr();
    // PlayRecord takes no channel, so the manager must hold the pane's channel before the call. An
    // id of 0 or below does not replace the one it has, and records are handed over only under a
    // valid date.
    if (mgr->lChnId != m_oWndInfo.lChnId && m_oWndInfo.lChnId > 0) {
        mgr->lChnId = m_oWndInfo.lChnId;
        if (m_oPlayDate.isValid())
            mgr->mapRecords.insert(m_oPlayDate, m_mapRecord);
    }
    mgr->SetSync(false);
    // Passing the current speed lets a preview that runs faster than normal keep that speed when
    // it jumps to another time.
    mgr->PlayRecord(nTime, static_cast<uint>(nSrc), GetPlaySpeed(), false, false);
}

void WallPane::SetPlaySpeed(int nSpeed)
{
    if (!m_pVideoPlay) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    m_pVideoPlay->GetPlaybackMgr()->SetPlaySpeed(nSpeed);
}

// Without a preview the answer is normal speed, so a caller always gets a usable value.
int WallPane::GetPlaySpeed() const
{
    if (!m_pVideoPlay) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        return kNormalPlaySpeed;
    }
    return m_pVideoPlay->GetPlayStatus().nSpeed;
}

// Returns nothing; times reach the pane's listeners through the manager's refresh_play_time signal
// and OnRefreshPlayTime.
void WallPane::GetPlayTime()
{
    if (m_pVideoPlay)
        m_pVideoPlay->GetPlaybackMgr()->GetPlayTime();
}

// True means paused, not playing. Without a preview it is false.
bool WallPane::GetPlayFlag() const
{
    return m_pVideoPlay && m_pVideoPlay->GetPlayStatus().bPaused != 0;
}

bool WallPane::IsPaused() const
{
    return GetPlayFlag();
}

// On a patrolling screen only the type and patrol id are written, and the channel, stream and
// preset in oRes stay as the caller passed them. Otherwise type 0 goes with the pane's own
// channel.
void WallPane::GetPlayInfo(CViewRes& oRes) const
{
    if (m_pParentScreen && m_pParentScreen->RunsPatrol()) {
        oRes.nType = 1;
        oRes.nPatrolId = static_cast<int>(m_pParentScreen->GetWndRecord().lPatrolBindId);
        return;
    }
    oRes.nType = 0;
    oRes.lChnId = m_oWndInfo.lChnId;
    oRes.nStream = m_oWndInfo.nStream;
    oRes.nPreset = m_oWndInfo.nPreset;
}

bool WallPane::HasVisiblePreview() const
{
    // Shown over the pane (not hidden by its close), whether or not the canvas is on screen.
    return m_pVideoPlay && !m_pVideoPlay->isHidden();
}

// Alarm live does not qualify, although OnPreview accepts it. HasVisiblePreview must come before
// IsPtzEnabled, as it is also the null check for the pointer.
bool WallPane::CanShowPtz() const
{
    return m_oWndInfo.nPlayType == WND_PLAY_TYPE_WALL_LIVE && HasVisiblePreview() && m_pVideoPlay->IsPtzEnabled();
}

N_HWND WallPane::GetPreviewWnd() const
{
    return HasVisiblePreview() ? m_pVideoPlay->GetPlayWnd() : nullptr;
}

// In local mode nothing is sent and the preset is only remembered, for GetPlayInfo to report.
void WallPane::GotoPreset(CHN_ID lChnId, int nPreset)
{
    if (m_nOperateMode != WallScene::OperateLocal) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->PtzGotoPreset(lChnId, nPreset) : kSvcMissing;
        if (rc != 0)
            ShowSvcError(rc);
    }
    m_oWndInfo.nPreset = nPreset;
}

int WallPane::PlayTransByWnd(N_HWND hWnd)
{
    CServiceManager* svc = Svc();
    // Passed as a local, so the stored handle changes only when the call succeeds.
    int handle = m_oWndInfo.nPlayHandle;
    const int rc = svc ? svc->AvPlayTransByWnd(hWnd, m_lWallId, m_nScreenId, m_oWndInfo.nSubWndId, handle) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return rc;
    }
    m_oWndInfo.nPlayHandle = handle;
    return 0;
}

// Call only while m_pVideoPlay is null: a second call would replace the pointer and leave the
// first widget alive as a child of the pane. As its parent, the pane deletes the preview with
// itself.
void WallPane::CreatePreview()
{
    m_pVideoPlay = new VideoPlay(true, 0, PLAY_AREA_WALL_PREVIEW_LIVE, this, m_nWallType, TAB_PAGE_NONE);
    m_pVideoPlay->setObjectName(QStringLiteral("WallPanePreview"));
    m_pVideoPlay->bScreenMenu = true;
    m_pVideoPlay->installEventFilter(this);
    connect(m_pVideoPlay, &VideoPlay::close_wnd, this, &WallPane::OnHidePreview);
    connect(m_pVideoPlay, &VideoPlay::click_pane, this, &WallPane::OnClickPreview);
    connect(m_pVideoPlay, &VideoPlay::show_ptz, this, &WallPane::OnShowPtz);
    connect(m_pVideoPlay, &VideoPlay::screen_contextmenuevent, this, &WallPane::screen_contextmenuevent);
    connect(m_pVideoPlay, &VideoPlay::sigRecStatusChanged, this, &WallPane::slotUpdateCtrlPanel);
    connect(m_pVideoPlay, &VideoPlay::show_WndInfo, this, &WallPane::OnWndInfo);
    connect(m_pVideoPlay, &VideoPlay::sig_Audio, this, &WallPane::OnAudio);
    VideoPlaybackMgr* mgr = m_pVideoPlay->GetPlaybackMgr();
    // finish_playback is overloaded, so the empty QOverload picks the form without arguments.
    connect(mgr, QOverload<>::of(&VideoPlaybackMgr::finish_playback), this, &WallPane::OnFinishPlayback);
    connect(mgr, &VideoPlaybackMgr::refresh_play_time, this, &WallPane::OnRefreshPlayTime);
}

// Only the two live types open a preview here; a pane playing a recording returns at once.
void WallPane::OnPreview()
{
    const int type = m_oWndInfo.nPlayType;
    if (type != WND_PLAY_TYPE_WALL_LIVE && type != WND_PLAY_TYPE_ALARM_LIVE)
        return;
    if (!m_pVideoPlay)
        CreatePreview();
    if (ui->oVideoPlayArea)
        ui->oVideoPlayArea->hide();
    // Needed on each opening, because OnHidePreview takes the widget out of the layout. The
    // decoder area is hidden first so the preview gets its place.
    ui->verticalLayout_2->addWidget(m_pVideoPlay);
    m_pVideoPlay->SetPreviewMode(PLAY_AREA_WALL_PREVIEW_LIVE, m_oWndInfo.oAudioOut.lAudioOutChnId > 0);
    m_pVideoPlay->show();
    m_pVideoPlay->PlayLive(m_oWndInfo.lChnId, 0, false, true, WND_PLAY_TYPE_LIVE);
    emit start_preview();
}

void WallPane::OnHidePreview()
{
    if (!m_pVideoPlay)
        return;
    // removeWidget only ends the layout's hold; the widget stays a child of the pane, so hide is
    // still needed to uncover the decoder area.
    ui->verticalLayout_2->removeWidget(m_pVideoPlay);
    if (ui->oVideoPlayArea)
        ui->oVideoPlayArea->show();
    m_pVideoPlay->hide();
    // CanShowPtz requires a visible preview, so the PTZ controls are told to go with it.
    emit show_ptz(false);
}

void WallPane::OnClickPreview()
{
    emit pane_selected(this, false);
}

void WallPane::OnShowPtz()
{
    emit show_ptz(true);
}

// A patrol takes precedence over the preview. A sequence that does not run by binding is paused on
// the screen, one that does is paused through the scene, and both ways return before the preview
// is looked at. OnResume takes the same branches with false, so a change to one belongs in the
// other.
void WallPane::OnPause()
{
    if (m_pParentScreen && m_pParentScreen->RunsPatrol()) {
        if (!m_pParentScreen->IsSeqByBinding())
            m_pParentScreen->PauseSeq(true);
        else if (WallScene* scene = m_pParentScreen->GetScene())
            scene->PatrolPause(m_pParentScreen, true);
        return;
    }
    if (!m_pVideoPlay) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    // For a pane outside a patrol this pauses the preview's playback; no request goes to the wall
    // from here.
    m_pVideoPlay->GetPlaybackMgr()->PausePlay(true);
}

void WallPane::OnResume()
{
    if (m_pParentScreen && m_pParentScreen->RunsPatrol()) {
        if (!m_pParentScreen->IsSeqByBinding())
            m_pParentScreen->PauseSeq(false);
        else if (WallScene* scene = m_pParentScreen->GetScene())
            scene->PatrolPause(m_pParentScreen, false);
        return;
    }
    if (!m_pVideoPlay) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("pVideoPlay is null"));
        return;
    }
    m_pVideoPlay->GetPlaybackMgr()->PausePlay(false);
}

void WallPane::OnFinishPlayback()
{
    emit finish_playback(this);
}

// Listeners get the pane itself in place of the window number.
void WallPane::OnRefreshPlayTime(N_TIME_T nTime, int nWndId)
{
    Q_UNUSED(nWndId);
    emit refresh_play_time(nTime, this);
}

void WallPane::slotUpdateCtrlPanel()
{
    if (!m_pVideoPlay)
        return;
    CServiceManager* svc = Svc();
    // Either strip may not exist yet and then counts as 0: a status strip 200 wide with a close
    // strip of 40 gives 240, and the close strip alone gives 40. The height comes from the status
    // strip only.
    const float height = m_pStatusBar ? m_pStatusBar->height() : 0;
    const float width = (m_pStatusBar ? m_pStatusBar->width() : 0) + (m_pCloseBar ? m_pCloseBar->width() : 0);
    if (svc)
        SvcCodeNotShown(svc->AvSetCtrlPanel(m_pVideoPlay->GetPlayWnd(), 0, height, width, height, 0), SvcWhy::Replaced);
}

void WallPane::OnWndInfo()
{
    if (!m_pParentScreen) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kPanePlaybackLog, __LINE__, QStringLiteral("m_pParentScreen is null"));
        return;
    }
    CVideoWallWndDeCodeInfo info;
    CServiceManager* svc = Svc();
    // The decode details are fetched before the dialog is built, so a failure shows its error and
    // no empty dialog opens.
    const int rc = svc ? svc->VideoWallGetWndDecodeInfo(m_lWallId, m_nScreenId, m_oWndInfo.nSubWndId, info) : kSvcMissing;
    if (rc != 0) {
        ShowSvcError(rc);
        return;
    }
    WallWndInfo dlg(m_lWallId, m_oWndInfo, info, m_pParentScreen->GetWndRecord(), nullptr);
    dlg.exec();
}
