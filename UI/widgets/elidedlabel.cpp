/*
 * Keeps the whole text apart from the label's own text, which holds just the part that fits. Size
 * hints are measured from the whole text, and each change of text, width, font or style cuts it
 * afresh.
 */
#include "elidedlabel.h"

#include <QtCore/QEvent>
#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    // Markup is shown literally, so the measured width is that of the drawn characters.
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::SetFullText(const QString& strText)
{
    strFull = strText;
    updateGeometry();
    Elide();
}

int ElidedLabel::TextRoom() const
{
    // Mirrors the sum in sizeHint, so a label given its hinted width shows its text uncut.
    return contentsRect().width() - 2 * margin();
}

QSize ElidedLabel::sizeHint() const
{
    // Rounded up: a width rounded to the nearest pixel could cut the last letter.
    const int nText = qCeil(QFontMetricsF(font()).horizontalAdvance(strFull));
    const QMargins m = contentsMargins();
    return QSize(nText + m.left() + m.right() + 2 * margin(), QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const
{
    if (strFull.isEmpty())
        return QLabel::minimumSizeHint();
    // Room for the ellipsis alone.
    const int nText = qCeil(QFontMetricsF(font()).horizontalAdvance(QChar(0x2026)));
    const QMargins m = contentsMargins();
    return QSize(nText + m.left() + m.right() + 2 * margin(), QLabel::minimumSizeHint().height());
}

void ElidedLabel::Elide()
{
    const QString strShown = QFontMetrics(font()).elidedText(strFull, Qt::ElideRight, qMax(0, TextRoom()));
    // Setting an unchanged text would ask for another layout at each resize.
    if (strShown != text())
        setText(strShown);
    setToolTip(strShown == strFull ? QString() : strFull);
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A new skin may bring another font or padding.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The hints depend on the font, so the layout has to ask for them again.
        updateGeometry();
        Elide();
    }
}
