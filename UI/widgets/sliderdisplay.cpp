#include "sliderdisplay.h"

#include "widgets/commontipwdt.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>

SliderDisplay::SliderDisplay(QWidget* parent, bool bShowValue) : QSlider(parent)
{
    m_pTip = new CommonTipWdt(0, false, nullptr);
    m_pTip->SetShowText(true);
    // The tip only shows: it takes neither focus nor the mouse, so the
    // drag stays with the slider.
    m_pTip->setAttribute(Qt::WA_ShowWithoutActivating);
    m_pTip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pTip->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    m_bShowValue = bShowValue;
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(slotValueChanged()));
    // However the drag ends, the tip goes with it.
    connect(this, &QAbstractSlider::sliderReleased, m_pTip, &QWidget::hide);
}

SliderDisplay::~SliderDisplay()
{
    delete m_pTip;
}

void SliderDisplay::SetShowValue(bool bShow)
{
    m_bShowValue = bShow;
}

void SliderDisplay::PlaceTip(const QString& strText)
{
    m_pTip->SetText(strText);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    const int range = maximum() - minimum();
    // Widen before multiplying: value spans and widths of large ranges overflow int.
    const long long offset = range == 0 ? 0 : static_cast<long long>(value() - minimum()) * width() / range;
    const int textWidth = fontMetrics().horizontalAdvance(strText);
    const int x = origin.x() + static_cast<int>(offset) - (textWidth + 20) / 2;
    const int y = origin.y() - 40;
    m_pTip->move(x, y);
}

void SliderDisplay::mousePressEvent(QMouseEvent* event)
{
    if (m_bShowValue) {
        KeepTipWithWindow();
        m_pTip->show();
        PlaceTip(QStringLiteral("%1").arg(value()));
    }
    QSlider::mousePressEvent(event);
}

void SliderDisplay::KeepTipWithWindow()
{
    // The tip is a window of its own. Inside a modal dialog a window that
    // does not belong to the dialog is blocked, and showing a blocked
    // window in the middle of a press makes Qt forget which widget holds
    // the mouse: the handle then no longer follows the drag. Belonging to
    // the slider's window keeps the tip outside the block.
    QWidget* top = window();
    QWindow* own = top ? top->windowHandle() : nullptr;
    if (!own)
        return;
    m_pTip->winId();
    if (QWindow* tip = m_pTip->windowHandle())
        tip->setTransientParent(own);
}

void SliderDisplay::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bShowValue)
        m_pTip->hide();
    QSlider::mouseReleaseEvent(event);
}

void SliderDisplay::slotValueChanged()
{
    if (m_bShowValue && !m_pTip->isHidden())
        PlaceTip(QStringLiteral("%1").arg(value()));
}

void SliderDisplay::hideEvent(QHideEvent* event)
{
    m_pTip->hide();
    QSlider::hideEvent(event);
}

ImageSlider::ImageSlider(QWidget* parent) : SliderDisplay(parent, true) {}

void ImageSlider::wheelEvent(QWheelEvent* event)
{
    // Swallowed on purpose: the value stays, and the panel does not scroll either.
    event->accept();
}
