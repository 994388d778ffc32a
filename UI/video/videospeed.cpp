/*
 * Shows a vertical slider whose five positions are translated through kSpeeds into speed codes. A
 * change of the slider value, by the user or through SetIndex, runs the by-name slot, which emits
 * setPlaySpeed and updates the label.
 */
#include "videospeed.h"

#include "core/txt_rc.h"

#include <QtCore/QEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

namespace {
// Codes, not factors. The index is the slider position, so a change in length also affects the
// bounds of 5 in both lookups and the slider range.
const int kSpeeds[] = {3, 4, 5, 6, 7}; // 1x, 2x, 4x, 8x, 16x
}

int VideoSpeed::SpeedOfIndex(int nIndex) { return nIndex >= 0 && nIndex < 5 ? kSpeeds[nIndex] : -1; }

// Code 7 gives position 4; code 2 is not in the table and gives -1.
int VideoSpeed::IndexOfSpeed(int nSpeed)
{
    for (int i = 0; i < 5; ++i)
        if (kSpeeds[i] == nSpeed)
            return i;
    return -1;
}

VideoSpeed::VideoSpeed(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoSpeed"));
    resize(30, 148);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setMinimumSize(30, 148);
    frame->setMaximumSize(30, 150);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    horizontalLayout->addWidget(frame);
    verticalSlider = new QSlider(frame);
    verticalSlider->setObjectName(QStringLiteral("verticalSlider"));
    verticalSlider->setGeometry(5, 10, 20, 100);
    verticalSlider->setMinimumSize(20, 100);
    verticalSlider->setMaximumSize(20, 100);
    verticalSlider->setOrientation(Qt::Vertical);
    verticalSlider->setPageStep(1);
    labelSpeed = new QLabel(frame);
    labelSpeed->setObjectName(QStringLiteral("labelSpeed"));
    labelSpeed->setGeometry(0, 120, 30, 25);
    labelSpeed->setMinimumWidth(30);
    labelSpeed->setAlignment(Qt::AlignCenter);
    labelSpeed->setText(QStringLiteral("1x"));
    // Binds on_verticalSlider_valueChanged by object name, so the slider must be named before this
    // call and keep the name its slot carries.
    QMetaObject::connectSlotsByName(this);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    installEventFilter(this);
    frame->setObjectName(QStringLiteral("PopWindBackgroud"));
    verticalSlider->setRange(0, 4);
}

// A new position also emits setPlaySpeed through the slot; an unchanged one emits nothing. QSlider
// holds the value to its range, so -1 selects position 0.
void VideoSpeed::SetIndex(int nIndex) { verticalSlider->setValue(nIndex); }

void VideoSpeed::on_verticalSlider_valueChanged(int value)
{
    const int nSpeed = SpeedOfIndex(value);
    if (nSpeed < 0)
        return;
    emit setPlaySpeed(nSpeed);
    labelSpeed->setText(TxtRc::GetSpeedText(nSpeed) + QLatin1Char('x'));
}

// The widget filters its own events. Returning true ends the handling of the deactivation here.
bool VideoSpeed::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        return true;
    }
    return false;
}
