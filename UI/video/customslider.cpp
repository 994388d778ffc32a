/*
 * Turns mouse positions on the slider into values per thousand of its width and reports them by
 * signal. A single-shot timer, restarted by every move, delays the hover report until the mouse
 * rests. Changes of size or visibility are announced through setCtrlPanel after the base class has
 * handled them.
 */
#include "customslider.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>

CustomSlider::CustomSlider(Qt::Orientation enOrientation, QWidget* parent) : QSlider(enOrientation, parent)
{
    // Created without a parent, so the destructor deletes it.
    pHoverTimer = new QTimer;
    pHoverTimer->setSingleShot(true);
    connect(pHoverTimer, &QTimer::timeout, this, &CustomSlider::OnTimeOut);
    // Without tracking, moves would arrive only while a button is held and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setRange(0, 1000);
    setPageStep(0);
}

CustomSlider::~CustomSlider() { delete pHoverTimer; }

// Not clamped: a release beyond either end reports below 0 or above 1000.
void CustomSlider::mouseReleaseEvent(QMouseEvent* e)
{
    const int x = qRound(e->localPos().x());
    // On a slider 600 wide, x = 150 gives 250 and x = -60 gives -100. The cast cuts off the
    // fraction.
    emit moveToPos(static_cast<int>(static_cast<double>(x) / width() * 1000));
    QSlider::mouseReleaseEvent(e);
}

void CustomSlider::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pt(qRound(e->localPos().x()), qRound(e->localPos().y()));
    nHoverPos = static_cast<int>(static_cast<double>(pt.x()) / width() * 1000);
    ptHover = mapToGlobal(pt);
    pHoverTimer->stop();
    pHoverTimer->start(750);
    emit mousemove();
    QSlider::mouseMoveEvent(e);
}

void CustomSlider::OnTimeOut() { emit sliderTimeout(ptHover, nHoverPos); }

void CustomSlider::leaveEvent(QEvent* e)
{
    // Leaving during the wait cancels the pending hover report.
    if (pHoverTimer->isActive()) {
        pHoverTimer->stop();
        emit mousemove();
    }
    QWidget::leaveEvent(e);
}

void CustomSlider::enterEvent(QEvent* e)
{
    setCursor(Qt::ArrowCursor);
    QSlider::enterEvent(e);
}

void CustomSlider::resizeEvent(QResizeEvent* e)
{
    QSlider::resizeEvent(e);
    emit setCtrlPanel();
}

void CustomSlider::showEvent(QShowEvent* e)
{
    QSlider::showEvent(e);
    setCursor(Qt::ArrowCursor);
    emit setCtrlPanel();
}

void CustomSlider::hideEvent(QHideEvent* e)
{
    QSlider::hideEvent(e);
    emit setCtrlPanel();
}
