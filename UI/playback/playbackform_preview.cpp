// The playback page's four zoom previews: prepared for the selected window,
// placed above the pointer, asked for the hovered time, hidden when the
// hover ends.
#include "playbackform.h"
#include "playbacktimelineform.h"
#include "zoompreviewwidget.h"

#include "video/video_play.h"
#include "video/video_playbackmgr.h"

#include <QtCore/QTimer>

namespace {

// Sources of the previews, in the order of their indexes.
const int kZoomPreviewSources[PlayBackForm::kZoomPreviewCount] = {1, 2, 4, 8};
// kZoomLeft is half of kZoomWidth, so taking it from the pointer's x centres the preview: x 500
// gives 360 to 640.
const int kZoomWidth = 280;
const int kZoomHeight = 160;
const int kZoomLeft = 140;
// Both offsets exceed kZoomHeight, which keeps the preview clear of the pointer. On the bar, y 400
// gives 220 to 380, a gap of 20; on the slider the gap is 10.
const int kZoomAboveBar = 180;
const int kZoomAboveSlider = 170;

} // namespace

// The inverse of kZoomPreviewSources: source 4 gives index 2. Source 1 and all unlisted values
// give 0, so the result can index m_zoomPreviews without a check.
int PlayBackForm::ZoomPreviewIndex(int nSrc)
{
    switch (nSrc) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return 0;
    }
}

ZoomPreviewWidget* PlayBackForm::GetZoomPreview(int nIndex) const
{
    return nIndex >= 0 && nIndex < kZoomPreviewCount ? m_zoomPreviews[static_cast<size_t>(nIndex)].get() : nullptr;
}

void PlayBackForm::CreateZoomPreviews()
{
    // The previews themselves are made by BuildStep.
    m_pZoomTimer = new QTimer(this);
    m_pZoomTimer->setSingleShot(true);
    connect(m_pZoomTimer, &QTimer::timeout, this, &PlayBackForm::OnZoomTimeOut);
    // The timeline must exist before this runs, as it is the sender of these signals.
    connect(m_pTimeline, &PlayBackTimelineForm::sig_bar_zoom_preview, this, &PlayBackForm::OnBarZoomPreview);
    connect(m_pTimeline, &PlayBackTimelineForm::sig_bar_zoom_preview_hide, this, &PlayBackForm::OnBarZoomPreviewHide);
    connect(m_pTimeline, &PlayBackTimelineForm::play_record_zoom_preview, this, &PlayBackForm::OnPlayRecordZoomPreview);
}

void PlayBackForm::LoadZoomPreviews(VideoPlay* pPane)
{
    for (int i = 0; i < kZoomPreviewCount; ++i)
        m_zoomPreviews[static_cast<size_t>(i)]->LoadFromWindow(pPane, pPane ? kZoomPreviewSources[i] : 0);
}

void PlayBackForm::OnZoomTimeOut()
{
    // Looked up when the timer fires, not when it was started, so the previews belong to the
    // window selected by then.
    VideoPlay* pane = SelPane();
    VideoPlaybackMgr* mgr = pane ? pane->GetPlaybackMgr() : nullptr;
    if (mgr && !mgr->IsDateWithoutRecord())
        LoadZoomPreviews(pane);
}

void PlayBackForm::OnBarZoomPreview(QPoint pos)
{
    // All four are moved, because this signal has no source; which one is shown is settled in
    // OnPlayRecordZoomPreview.
    for (auto& preview : m_zoomPreviews) {
        preview->SetStyle(QStringLiteral("border:2px solid #FFD493"));
        preview->SetPreviewGeometry(pos.x() - kZoomLeft, pos.y() - kZoomAboveBar, kZoomWidth, kZoomHeight);
    }
}

void PlayBackForm::OnBarZoomPreviewHide()
{
    for (auto& preview : m_zoomPreviews) {
        if (!preview)
            continue;
        // Set on previews that are not visible as well. The flag stays until the next request for
        // a picture clears it.
        preview->SetHiddenFlag(true);
        if (preview->isVisible())
            preview->hide();
    }
}

void PlayBackForm::OnPlayRecordZoomPreview(N_TIME_T lTime, RECORD_SRC_E eSrc)
{
    ZoomPreviewWidget* preview = m_zoomPreviews[static_cast<size_t>(ZoomPreviewIndex(eSrc))].get();
    preview->SetHiddenFlag(false);
    preview->PlayAt(lTime, eSrc);
}

void PlayBackForm::OnPlayBackPreview(N_TIME_T lTime, QPoint pos)
{
    // This path uses the first preview whatever source is playing.
    ZoomPreviewWidget* preview = m_zoomPreviews[0].get();
    preview->SetPreviewGeometry(pos.x() - kZoomLeft, pos.y() - kZoomAboveSlider, kZoomWidth, kZoomHeight);
    preview->SetStyle(QStringLiteral("border:1px solid #575757"));
    preview->SetHiddenFlag(false);
    preview->SeekTo(lTime);
}
