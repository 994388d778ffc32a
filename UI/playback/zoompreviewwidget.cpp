#include "playback/zoompreviewwidget.h"

#include "core/app_types.h"
#include "core/txt_rc.h"
#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include <QtWidgets/QVBoxLayout>

namespace {
const int kNoSource = 0xFFFF;
const int kDefaultSpeed = 3;
} // namespace

// The window's flags come before its video window, which takes its native
// handle while it is built: flags changed afterwards make Qt create the
// top-level X window anew at the first show, and the video window's handle
// would go with the old one.
ZoomPreviewWidget::ZoomPreviewWidget(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ZoomPreviewWidget"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(400, 300);
    setWindowTitle(QString());
    m_pForm = new QVBoxLayout(this);
    m_pForm->setSpacing(0);
    m_pForm->setContentsMargins(0, 0, 0, 0);
    CreateVideo();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ZoomPreviewWidget::OnTimeOut);
}

ZoomPreviewWidget::~ZoomPreviewWidget()
{
    m_timer.stop();
    if (m_pVideo)
        m_pVideo->StopPlay();
}

void ZoomPreviewWidget::CreateVideo()
{
    // Not in the form: it sits at the top-left corner, sized with the preview.
    m_pVideo = new VideoPlay(true, 0, -1, this, 3, TAB_PAGE_NONE);
    m_pVideo->move(0, 0);
    m_pVideo->setMouseTracking(false);
    m_pVideo->SetPreview();
    VideoPlaybackMgr* mgr = m_pVideo->GetPlaybackMgr();
    connect(mgr, QOverload<RECORD_SRC_E, int>::of(&VideoPlaybackMgr::finish_playback), this, &ZoomPreviewWidget::OnPlayBackFinish);
    connect(m_pVideo, &VideoPlay::refresh_status, this, &ZoomPreviewWidget::VideoPlayDisSet);
    connect(mgr, &VideoPlaybackMgr::finish_setplaypos, this, &ZoomPreviewWidget::OnFinishSetPlayPos);
    m_pVideo->HideOverlays();
}

void ZoomPreviewWidget::SetStyle(const QString& strStyle)
{
    setStyleSheet(strStyle);
}

void ZoomPreviewWidget::SetPreviewGeometry(int x, int y, int nWidth, int nHeight)
{
    m_pVideo->setMinimumSize(nWidth, nHeight);
    m_pVideo->setMaximumSize(nWidth, nHeight);
    setGeometry(x, y, nWidth, nHeight);
}

int ZoomPreviewWidget::PreviewSpeed() const
{
    const int speed = m_pVideo->GetPlayStatus().nSpeed;
    return speed > 0 ? speed : kDefaultSpeed;
}

void ZoomPreviewWidget::Close()
{
    m_pVideo->StopPlay();
    m_pVideo->GetPlaybackMgr()->ClosePlayback();
    // A closed preview takes no requests until it is prepared again.
    m_bReady = false;
    m_bPending = false;
    m_lChnId = -1;
    m_lRequested = -1;
    m_timer.stop();
}

void ZoomPreviewWidget::LoadFromWindow(VideoPlay* pWnd, int nSrc)
{
    VideoPlaybackMgr* from = pWnd ? pWnd->GetPlaybackMgr() : nullptr;
    VideoPlaybackMgr* mine = m_pVideo->GetPlaybackMgr();
    if (nSrc == 0 || nSrc == kNoSource || !from || from->GetChnId() <= 0) {
        Close();
        return;
    }
    const CHN_ID chn = from->GetChnId();
    const QDate day = from->GetDate();
    if (mine->GetChnId() == chn && mine->GetDate() == day)
        return;
    if (mine->GetChnId() != chn && mine->GetChnId() > 0)
        Close();
    const auto cached = from->mapRecords.constFind(day);
    if (cached == from->mapRecords.constEnd()) {
        mine->SearchAndPlayback(chn, static_cast<uint>(nSrc), from->GetRecordType(), day);
    } else {
        const QMap<RECORD_SRC_E, RECORD_LIST> lists = cached.value();
        if (lists.value(static_cast<RECORD_SRC_E>(nSrc)).empty())
            return;
        mine->MergeDayRecords(chn, day, lists);
        int begin = 0;
        int end = 0;
        TxtRc::GetDevDayBeginEndTime(chn, day, begin, end, static_cast<RECORD_SRC_E>(nSrc));
        if (begin != m_lRequested || nSrc != m_nSource) {
            mine->SetSync(false);
            // Always a fresh playback: readiness waits for its start, which a
            // mere seek within the range played would never report.
            mine->PlayRecord(begin, static_cast<uint>(nSrc), PreviewSpeed(), false, true);
        }
    }
    m_nSource = nSrc;
    m_lChnId = chn;
    m_lRequested = -1;
    m_bReady = false;
    m_bPending = false;
}

void ZoomPreviewWidget::PlayAt(N_TIME_T lTime, int nSrc)
{
    if ((lTime == m_lRequested && nSrc == m_nSource) || !m_bReady)
        return;
    VideoPlaybackMgr* mine = m_pVideo->GetPlaybackMgr();
    mine->SetSync(false);
    mine->PlayRecord(lTime, static_cast<uint>(nSrc), PreviewSpeed(), false, false);
    m_lRequested = lTime;
    m_nSource = nSrc;
    m_bPending = true;
}

void ZoomPreviewWidget::SeekTo(N_TIME_T lTime)
{
    if (lTime == m_lRequested)
        return;
    m_pVideo->GetPlaybackMgr()->PlayFromTime(lTime, false, false);
    m_lRequested = lTime;
    m_bPending = true;
}

void ZoomPreviewWidget::PlayRecordFile(const CRecordBean* pRecord)
{
    if (!pRecord)
        return;
    CRecordBean record = *pRecord;
    m_pVideo->StopPlay();
    VideoPlaybackMgr* mine = m_pVideo->GetPlaybackMgr();
    mine->ClosePlayback();
    mine->PlayRecordByTime(record, 0);
    mine->SetSliderMode(false);
    m_lRequested = -1;
    // Its start pauses it, as after a preparation.
    m_bReady = false;
    m_bPending = false;
}

void ZoomPreviewWidget::OnTimeOut()
{
    if (!m_bHidden) {
        show();
        raise();
    }
    m_pVideo->GetPlaybackMgr()->PausePlay(true);
}

void ZoomPreviewWidget::OnPlayBackFinish()
{
    // The window's status as the service has it now: its own event may
    // still be on the way.
    m_pVideo->RefreshPlayStatus();
    m_pVideo->HideOverlays();
    const CPlayStatusBean status = m_pVideo->GetPlayStatus();
    const bool playing = status.nPlayType != VIDEO_PLAY_TYPE_IDLE && status.bPlaying != 0;
    VideoPlaybackMgr* mine = m_pVideo->GetPlaybackMgr();
    if (!m_bReady && playing) {
        m_bReady = true;
        mine->PausePlay(true);
        return;
    }
    if (m_bPending && m_bReady && mine->enPlaySrc == m_nSource && mine->GetChnId() == m_lChnId && playing) {
        m_timer.start(kFrameDelayMs);
        m_bPending = false;
    }
}

void ZoomPreviewWidget::VideoPlayDisSet()
{
    m_pVideo->HideOverlays();
}

void ZoomPreviewWidget::OnFinishSetPlayPos(N_TIME_T lTime)
{
    if (lTime == m_lRequested)
        m_timer.start(kFrameDelayMs);
}
