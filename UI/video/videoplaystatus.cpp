/*
 * Shows a narrow strip of state indicators for one video window: instant playback, pause,
 * recording with its time, intercom and a close button. The setters store a flag and call
 * Relayout, which derives every indicator's visibility and the strip's width from the flags.
 * SetCloseVisible goes through OnTimeOut first, and that ends in Relayout as well. The strip does
 * not position itself: it emits size_changed and setCtrlPanel so that its owner can do so.
 */
#include "videoplaystatus.h"

#include "widgets/custombtn.h"

#include <QtGui/QMovie>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

VideoPlayStatus::VideoPlayStatus(video_playmanualstatus* pManual, QWidget* parent)
    : QWidget(parent), pManualStatus(pManual)
{
    setObjectName(QStringLiteral("VideoPlayStatus"));
    resize(265, 16);
    setMinimumHeight(16);
    setMaximumHeight(16);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setAutoFillBackground(false);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    labelInstant = new QLabel(this);
    horizontalLayout->addWidget(labelInstant);
    labelPauseing = new QLabel(this);
    horizontalLayout->addWidget(labelPauseing);
    labelRecStatus = new QLabel(this);
    labelRecStatus->setFixedSize(16, 16);
    horizontalLayout->addWidget(labelRecStatus);
    labelIntercom = new QLabel(this);
    labelIntercom->setFixedSize(16, 16);
    horizontalLayout->addWidget(labelIntercom);
    labelRecTime = new QLabel(this);
    labelRecTime->setTextFormat(Qt::AutoText);
    horizontalLayout->addWidget(labelRecTime);
    btnClose = new CustomBtn(this);
    btnClose->setFixedSize(16, 16);
    btnClose->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalLayout->addWidget(btnClose);

    setObjectName(QStringLiteral("VideoFrame"));
    labelInstant->setObjectName(QStringLiteral("InstantPlayback"));
    labelInstant->setToolTip(tr("Instant Playback"));
    labelPauseing->setObjectName(QStringLiteral("labelPauseing"));
    labelPauseing->setStatusTip(tr("Paused"));
    labelRecStatus->setObjectName(QStringLiteral("labelRecStatus"));
    labelRecStatus->setStatusTip(tr("Recording"));
    labelIntercom->setObjectName(QStringLiteral("labelIntercom"));
    labelIntercom->setStatusTip(tr("Recording"));
    labelRecTime->setObjectName(QStringLiteral("RecTime"));
    btnClose->setObjectName(QStringLiteral("VideoCloseBtn"));
    btnClose->setToolTip(tr("Close"));
    btnClose->setStatusTip(tr("Close"));
    setWindowOpacity(0.3);
    // An explicit hide keeps the strip from appearing together with its parent; it shows once a
    // flag calls for it.
    hide();
    // The same goes for the children: without this, showing the strip would reveal all indicators
    // at once.
    for (QWidget* w : {static_cast<QWidget*>(labelInstant), static_cast<QWidget*>(labelPauseing),
                       static_cast<QWidget*>(labelRecStatus), static_cast<QWidget*>(labelIntercom),
                       static_cast<QWidget*>(labelRecTime), static_cast<QWidget*>(btnClose)})
        w->hide();
    // The movies have no parent and QLabel does not take ownership of them, hence the deletes in
    // the destructor. They run from the start, so an indicator is already animated when it is
    // shown.
    pRecMovie = new QMovie(QStringLiteral(":/piccommon/gif/recording.gif"));
    pPauseMovie = new QMovie(QStringLiteral(":/piccommon/gif/pausing.gif"));
    pIntercomMovie = new QMovie(QStringLiteral(":/piccommon/gif/intercom.gif"));
    labelRecStatus->setMovie(pRecMovie);
    labelPauseing->setMovie(pPauseMovie);
    labelIntercom->setMovie(pIntercomMovie);
    pRecMovie->start();
    pPauseMovie->start();
    pIntercomMovie->start();
    // The strip lies over the video area, whose native window makes its
    // siblings native too: a translucent one would get a visual of another
    // depth than the window it is painted from, and every flush of it would
    // fail on the X server. Without a background it looks the same.
    setAttribute(Qt::WA_NoSystemBackground);
}

VideoPlayStatus::~VideoPlayStatus()
{
    delete pRecMovie;
    delete pPauseMovie;
    delete pIntercomMovie;
}

void VideoPlayStatus::SetCloseVisible(bool bVisible)
{
    bShowClose = bVisible;
    OnTimeOut();
}

// The close button takes precedence: with it the strip shows even if no indicator is on. Without
// it one active flag is enough, and with none the strip hides.
void VideoPlayStatus::OnTimeOut()
{
    if (bShowClose) {
        btnClose->show();
        show();
    } else if (bRecording || bPaused || bInstant || bIntercom) {
        btnClose->hide();
        show();
    } else {
        hide();
    }
    Relayout();
}

void VideoPlayStatus::SetRecording(bool bOn)
{
    bRecording = bOn;
    Relayout();
}

void VideoPlayStatus::SetIntercom(bool bOn)
{
    bIntercom = bOn;
    Relayout();
}

void VideoPlayStatus::SetPaused(bool bOn)
{
    bPaused = bOn;
    Relayout();
}

void VideoPlayStatus::SetInstantPlayback(bool bOn)
{
    bInstant = bOn;
    Relayout();
}

// Sets the text only. Whether it shows depends on the recording and pause flags, and the width
// reserved for it is fixed, so a new time causes no relayout.
void VideoPlayStatus::SetRecTime(const QString& strTime) { labelRecTime->setText(strTime); }

QString VideoPlayStatus::GetRecTime() const { return labelRecTime->text(); }

// 16 px per indicator shown, 54 more for the recording time; 1 px when empty.
void VideoPlayStatus::Relayout()
{
    labelRecStatus->setVisible(bRecording);
    labelRecTime->setVisible(bRecording);
    // Has to come after the recording lines above, because a pause hides the time label they may
    // just have shown.
    if (bPaused) {
        labelPauseing->show();
        labelRecTime->hide();
    } else {
        labelPauseing->hide();
    }
    btnClose->setVisible(bShowClose);
    labelInstant->setVisible(bInstant);
    labelIntercom->setVisible(bIntercom);
    // Recording with the close button visible gives n = 2 and a width of 16 * 2 + 54 = 86;
    // intercom alone gives 16.
    const int n = (bRecording ? 1 : 0) + (bPaused ? 1 : 0) + (bShowClose ? 1 : 0) + (bInstant ? 1 : 0) + (bIntercom ? 1 : 0);
    int nWidth = 1;
    if (n > 0) {
        show();
        nWidth = 16 * n + (bRecording ? 54 : 0);
    } else {
        hide();
    }
    resize(nWidth, height());
    repaint();
    // Emitted even if the width is the same, as when pause gives way to instant playback (16 px
    // both times) and no resize event follows. A receiver must not call a setter that runs
    // Relayout, or the two would call each other without end.
    emit size_changed();
}

void VideoPlayStatus::enterEvent(QEvent* e)
{
    // Keeps a cursor set on the parent from applying over the strip.
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(e);
}

// Placed again at every size, whoever set it: a strip placed for an older
// width would reach past the pane's edge.
void VideoPlayStatus::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    emit size_changed();
    emit setCtrlPanel();
}

// Showing and hiding need not change the size, so resizeEvent alone would not tell the owner about
// them.
void VideoPlayStatus::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    emit setCtrlPanel();
}

void VideoPlayStatus::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    emit setCtrlPanel();
}
