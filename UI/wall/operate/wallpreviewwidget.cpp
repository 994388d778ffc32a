/*
 * Plays one channel live in a small bordered window and stops the stream whenever the window is
 * hidden. A new window starts out stopped, so SetStopped(false) has to come before PlayChannel has
 * any effect.
 */
#include "wall/operate/wallpreviewwidget.h"

#include "video/video_play.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>

namespace {
const int kPreviewSubStream = 1;
}

PreviewWidget::PreviewWidget(QWidget* parent, Qt::WindowFlags eFlags) : QDialog(parent)
{
    // Not a dialog window, before the video window takes its native handle:
    // that one must not be made under a top-level X window that goes when
    // the flags change.
    setWindowFlags(eFlags);
    setObjectName(QStringLiteral("PreviewWidget"));
    resize(400, 300);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("oFrame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral("QFrame#oFrame{border:2px solid #FFD493}"));
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QHBoxLayout;
    inner->setObjectName(QStringLiteral("horizontalLayout"));
    frameLayout->addLayout(inner);
    outer->addWidget(frame);
    m_pVideo = new VideoPlay(true, 0, -1, this, 3, TAB_PAGE_NONE);
    m_pVideo->setMouseTracking(false);
    inner->addWidget(m_pVideo);
}

PreviewWidget::~PreviewWidget() = default;

void PreviewWidget::PlayChannel(CHN_ID lChnId)
{
    // The flag blocks new starts only. Setting it during playback does not end the stream; hiding
    // the window does.
    if (m_bStopped)
        return;
    m_pVideo->StartLive(lChnId, kPreviewSubStream, false, false, WND_PLAY_TYPE_LIVE);
    show();
}

void PreviewWidget::hideEvent(QHideEvent* event)
{
    // Stopping here covers each way the window can go out of sight, so no caller has to end the
    // stream itself. Showing the window again does not resume it; that takes another PlayChannel.
    m_pVideo->StopPlay();
    QDialog::hideEvent(event);
}
