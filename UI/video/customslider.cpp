#include "customslider.h"

CustomSlider::CustomSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, 1000);
    setPageStep(0);
}

void CustomSlider::resizeEvent(QResizeEvent* e)
{
    QSlider::resizeEvent(e);
    emit setCtrlPanel();
}

void CustomSlider::showEvent(QShowEvent* e)
{
    QSlider::showEvent(e);
    emit setCtrlPanel();
}

void CustomSlider::hideEvent(QHideEvent* e)
{
    QSlider::hideEvent(e);
    emit setCtrlPanel();
}
