#include "videoplaystatus.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace {
QLabel* MakeIndicator(QWidget* parent, QHBoxLayout* pLayout, const char* szName)
{
    auto* pLabel = new QLabel(parent);
    pLabel->setObjectName(QLatin1String(szName));
    pLabel->setFixedSize(16, 16);
    pLabel->hide();
    pLayout->addWidget(pLabel);
    return pLabel;
}
} // namespace

VideoPlayStatus::VideoPlayStatus(video_playmanualstatus* pManual, QWidget* parent)
    : QWidget(parent), pManualStatus(pManual)
{
    setObjectName(QStringLiteral("VideoPlayStatus"));
    setAttribute(Qt::WA_StyledBackground);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    labelRecording = MakeIndicator(this, pLayout, "labelRecording");
    labelRecTime = new QLabel(QStringLiteral("00:00:00"), this);
    labelRecTime->setObjectName(QStringLiteral("labelRecTime"));
    labelRecTime->setFixedSize(54, 16);
    labelRecTime->hide();
    pLayout->addWidget(labelRecTime);
    labelIntercom = MakeIndicator(this, pLayout, "labelIntercom");
    labelIntercom->setStatusTip(tr("Recording"));
    labelPauseing = MakeIndicator(this, pLayout, "labelPauseing");
    labelInstant = MakeIndicator(this, pLayout, "labelInstantPlayback");
    btnClose = new CustomBtn(this);
    btnClose->setObjectName(QStringLiteral("VideoClose"));
    btnClose->setFixedSize(16, 16);
    btnClose->setToolTip(tr("Close"));
    btnClose->hide();
    pLayout->addWidget(btnClose);
    Relayout();
}

void VideoPlayStatus::SetCloseVisible(bool bVisible)
{
    bCloseVisible = bVisible;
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

void VideoPlayStatus::SetRecTime(const QString& strTime) { labelRecTime->setText(strTime); }

QString VideoPlayStatus::GetRecTime() const { return labelRecTime->text(); }

// 16 px per indicator shown, 54 more for the recording time; 1 px when empty.
void VideoPlayStatus::Relayout()
{
    labelRecording->setVisible(bRecording);
    labelRecTime->setVisible(bRecording);
    labelIntercom->setVisible(bIntercom);
    labelPauseing->setVisible(bPaused);
    labelInstant->setVisible(bInstant);
    btnClose->setVisible(bCloseVisible);
    const int nWidth = 16 * ((bRecording ? 1 : 0) + (bIntercom ? 1 : 0) + (bPaused ? 1 : 0) + (bInstant ? 1 : 0)
                             + (bCloseVisible ? 1 : 0))
                       + (bRecording ? 54 : 0);
    const QSize oSize(qMax(1, nWidth), nWidth > 0 ? 16 : 1);
    if (size() != oSize) {
        setFixedSize(oSize);
        emit size_changed();
    }
}

void VideoPlayStatus::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    emit setCtrlPanel();
}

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
