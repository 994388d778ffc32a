/*
 * Builds a two-row panel of switch buttons and volume sliders and passes what the user does
 * straight to the service. Clicks open or close the device and enable its slider, and slider
 * changes send the volume. SetState loads the current state from outside, and UpdateToolTips keeps
 * the button hints in step with the checked states.
 */
#include "videovolume.h"

#include "core/svc.h"
#include "widgets/custombtn.h"
#include "widgets/sliderdisplay.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

// Both sliders get the same object name, so a by-name slot could not tell them apart; the
// constructor connects their value signals explicitly.
SliderDisplay* MakeSlider(QWidget* parent)
{
    auto* pSlider = new SliderDisplay(parent, true);
    pSlider->setObjectName(QStringLiteral("hsliderPublic"));
    pSlider->setOrientation(Qt::Horizontal);
    pSlider->setFixedWidth(150);
    pSlider->setRange(0, 255);
    pSlider->setSingleStep(1);
    return pSlider;
}
} // namespace

VideoVolume::VideoVolume(bool bShowSpeaker, bool bShowMic, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoVolume"));
    resize(199, 62);
    setMinimumSize(150, 50);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(tr("Volume"));
    auto* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    frame->setLineWidth(1);
    verticalLayout_2->addWidget(frame);
    auto* gridLayout = new QGridLayout(frame);
    gridLayout->setContentsMargins(2, 2, 2, 2);
    btnSpeaker = new CustomBtn(frame);
    btnSpeaker->setObjectName(QStringLiteral("btnSpeaker"));
    btnSpeaker->setMinimumSize(24, 24);
    btnSpeaker->setMaximumSize(24, 42);
    gridLayout->addWidget(btnSpeaker, 0, 0);
    sldSpeaker = MakeSlider(frame);
    gridLayout->addWidget(sldSpeaker, 0, 1);
    btnMic = new CustomBtn(frame);
    btnMic->setObjectName(QStringLiteral("btnMic"));
    btnMic->setFixedSize(24, 24);
    gridLayout->addWidget(btnMic, 1, 0);
    sldMic = MakeSlider(frame);
    gridLayout->addWidget(sldMic, 1, 1);
    // Must run while the buttons are still called btnSpeaker and btnMic, as the slot names contain
    // these names. The renaming below does not undo the connections.
    QMetaObject::connectSlotsByName(this);

    // Named for the style sheets once the by-name slots are bound.
    frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    btnSpeaker->setObjectName(QStringLiteral("Speaker"));
    btnMic->setObjectName(QStringLiteral("Mic"));
    btnSpeaker->setCheckable(true);
    btnMic->setCheckable(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // A button is of use only beside its counterpart: when one device is left out, both buttons go
    // and the other device keeps just its slider. With both flags false nothing remains visible.
    if (!bShowMic) {
        btnMic->hide();
        sldMic->hide();
        btnSpeaker->hide();
    }
    if (!bShowSpeaker) {
        btnSpeaker->hide();
        sldSpeaker->hide();
        btnMic->hide();
    }
    // Connected after MakeSlider has set the range, so building the panel sends no volume to the
    // service.
    connect(sldSpeaker, &QSlider::valueChanged, this, &VideoVolume::OnSldSpeakerValueChanged);
    connect(sldMic, &QSlider::valueChanged, this, &VideoVolume::OnSldMicValueChanged);
    adjustSize();
}

// setChecked does not emit clicked, so no device is opened or closed here. setValue does emit
// valueChanged when the value differs, so a new volume is also sent to the service. Values outside
// 0 to 255 are held to that range.
void VideoVolume::SetState(bool bSpeakerOn, int nSpeakerVolume, bool bMicOn, int nMicVolume)
{
    btnSpeaker->setChecked(bSpeakerOn);
    sldSpeaker->setEnabled(bSpeakerOn);
    sldSpeaker->setValue(nSpeakerVolume);
    btnMic->setChecked(bMicOn);
    sldMic->setEnabled(bMicOn);
    sldMic->setValue(nMicVolume);
    UpdateToolTips();
}

// The text names what the next click will do, so it is the opposite of the current state.
void VideoVolume::UpdateToolTips()
{
    btnMic->setToolTip(btnMic->isChecked() ? tr("Turn MIC Off") : tr("Turn MIC On"));
    btnSpeaker->setToolTip(btnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}

// checked is the state after the click. The slider and the hint follow it even when there is no
// service to call.
void VideoVolume::on_btnSpeaker_clicked(bool checked)
{
    if (CServiceManager* pSvc = Svc())
        checked ? pSvc->AvSpeakerOpen() : pSvc->AvSpeakerClose();
    sldSpeaker->setEnabled(checked);
    UpdateToolTips();
}

void VideoVolume::on_btnMic_clicked(bool checked)
{
    if (CServiceManager* pSvc = Svc())
        checked ? pSvc->AvMicOpen() : pSvc->AvMicClose();
    sldMic->setEnabled(checked);
    UpdateToolTips();
}

void VideoVolume::OnSldSpeakerValueChanged(int)
{
    const int nValue = sldSpeaker->value();
    sldSpeaker->activateWindow();
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvSetSpeakerVolume(nValue));
}

void VideoVolume::OnSldMicValueChanged(int)
{
    const int nValue = sldMic->value();
    sldMic->activateWindow();
    if (CServiceManager* pSvc = Svc())
        ShowSvcFailure(pSvc->AvSetMicVolume(nValue));
}

// The pop-up closes as soon as the pointer leaves it; no click elsewhere is needed.
void VideoVolume::leaveEvent(QEvent* e)
{
    hide();
    QWidget::leaveEvent(e);
}
