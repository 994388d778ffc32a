/*
 * Builds a frameless pop-up holding a checkable speaker button and a 0 to 100 slider, and turns
 * what the user does with them into setSpeaker and setsldSpeakerValue. SetState runs the other
 * way: it loads a pane's state into the same two widgets without emitting either signal. Both
 * paths leave the slider enabled just when the speaker is on, and refresh the tooltip from the
 * button's checked state.
 */
#include "wall/operate/wallaudiovolume.h"

#include "widgets/custombtn.h"
#include "widgets/sliderdisplay.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

WallAudioVolume::WallAudioVolume(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallAudioVolume"));
    setWindowModality(Qt::NonModal);
    resize(199, 62);
    setMinimumSize(150, 50);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowTitle(tr("Volume"));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setLineWidth(1);
    column->addWidget(frame);
    auto* grid = new QGridLayout(frame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(2, 2, 2, 2);
    m_pBtnSpeaker = new CustomBtn(frame);
    m_pBtnSpeaker->setObjectName(QStringLiteral("btnSpeaker"));
    m_pBtnSpeaker->setMinimumSize(24, 24);
    m_pBtnSpeaker->setMaximumSize(24, 42);
    grid->addWidget(m_pBtnSpeaker, 0, 0);
    m_pSlider = new SliderDisplay(frame, true);
    m_pSlider->setObjectName(QStringLiteral("sldSpeaker"));
    m_pSlider->setFixedWidth(150);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setTracking(true);
    m_pSlider->setTickPosition(QSlider::NoTicks);
    m_pSlider->setToolTipDuration(-1);
    grid->addWidget(m_pSlider, 0, 1);
    // Binds on_btnSpeaker_clicked by looking for a child named "btnSpeaker", so it has to run
    // before the button is renamed below.
    QMetaObject::connectSlotsByName(this);

    // Named for the style sheets once the by-name slots are bound.
    m_pBtnSpeaker->setCheckable(true);
    m_pBtnSpeaker->setObjectName(QStringLiteral("Speaker"));
    m_pSlider->setObjectName(QStringLiteral("hsliderPublic"));
    frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pSlider->setRange(0, 100);
    m_pSlider->setSingleStep(1);
    // Set before the connect that follows, so the starting value of 50 emits nothing.
    m_pSlider->setValue(50);
    connect(m_pSlider, &QSlider::valueChanged, this, &WallAudioVolume::OnSldSpeakerValueChanged);
    UpdateToolTip();
    adjustSize();
}

WallAudioVolume::~WallAudioVolume() = default;

void WallAudioVolume::SetState(bool bOn, int nVolume)
{
    // Set quietly: showing a pane's state is no request to change it.
    const QSignalBlocker block(m_pSlider);
    m_pSlider->setValue(nVolume);
    // The blocker covers the slider alone. The button needs none: setChecked emits toggled but not
    // clicked, so on_btnSpeaker_clicked does not run.
    m_pBtnSpeaker->setChecked(bOn);
    m_pSlider->setEnabled(bOn);
    UpdateToolTip();
}

void WallAudioVolume::on_btnSpeaker_clicked(bool checked)
{
    // A checkable button sends its state after the toggle, so checked is already the new on or
    // off.
    emit setSpeaker(checked);
    m_pSlider->setEnabled(checked);
    UpdateToolTip();
}

void WallAudioVolume::OnSldSpeakerValueChanged(int)
{
    const int value = m_pSlider->value();
    m_pSlider->activateWindow();
    emit setsldSpeakerValue(value);
}

void WallAudioVolume::leaveEvent(QEvent* event)
{
    // The pop-up closes itself as soon as the pointer leaves it.
    hide();
    QWidget::leaveEvent(event);
}

void WallAudioVolume::UpdateToolTip()
{
    m_pBtnSpeaker->setToolTip(m_pBtnSpeaker->isChecked() ? tr("Turn Audio Off") : tr("Turn Audio On"));
}
