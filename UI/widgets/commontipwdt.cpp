/*
 * Lays out and paints a text bubble in a frameless, translucent tool window. SetText drives the
 * chain: the text goes into a child label, is measured, sizes label and window, masks the window
 * to the bubble and is repainted. Layout and painting both work from the label's size and the same
 * arrow polygon, so a changed margin has to be changed in each of them.
 */
#include "commontipwdt.h"

#include "core/style_sheet.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtGui/QRegion>
#include <QtWidgets/QLabel>

namespace {
const int kLineHeight = 15;
}

CommonTipWdt::CommonTipWdt(int nType, bool bShowText, QWidget* parent) : QWidget(parent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_nType = nType;
    m_bShowText = bShowText;
    m_pLabel = new QLabel(this);
    m_pLabel->setTextFormat(Qt::PlainText);
    m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_TIP_LABEL));
    m_pLabel->hide();
}

void CommonTipWdt::SetText(const QString& strText)
{
    m_pLabel->setText(strText);
    // The text overrides the flag from the constructor or SetShowText. Empty text hides the label
    // and leaves the window's size and mask as they were.
    m_bShowText = !strText.isEmpty();
    UpdateLayout();
    repaint();
}

void CommonTipWdt::SetShowText(bool bShow)
{
    m_bShowText = bShow;
}

void CommonTipWdt::UpdateLayout()
{
    if (!m_bShowText) {
        m_pLabel->hide();
        return;
    }
    m_pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(STYLE_TIP_LABEL));
    m_pLabel->show();
    MeasureText();
    if (m_nType == 3) {
        m_pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_pLabel->setFixedSize(m_nTextWidth, kLineHeight * m_nLineCount);
    } else {
        m_pLabel->setAlignment(Qt::AlignCenter);
        m_pLabel->setFixedSize(m_nTextWidth, kLineHeight);
    }
    m_pLabel->move(5, 5);
    // A 60 by 15 label gives a 75 by 30 window and a 71 by 26 bubble: the painted rectangle is 70
    // by 25, and its outline takes one more pixel at the right and the bottom.
    setFixedSize(m_pLabel->width() + 15, m_pLabel->height() + 15);
    // Only the bubble is the window: without a compositor the transparent
    // rest would show black.
    QRegion bubble(0, 0, m_pLabel->width() + 11, m_pLabel->height() + 11);
    const QPolygon arrow = ArrowPolygon();
    if (!arrow.isEmpty())
        bubble += QRegion(arrow.boundingRect().adjusted(0, 0, 1, 1));
    setMask(bubble);
}

QPolygon CommonTipWdt::ArrowPolygon() const
{
    const int width = m_pLabel->width() + 10;
    // For a 60 by 15 label this is 24, one row above the bottom outline, so arrow and bubble
    // overlap without a gap.
    const int bottom = m_pLabel->height() + 10 - 1;
    QPolygon arrow;
    if (m_nType == 0) {
        const int mid = width / 2;
        arrow << QPoint(mid - 3, bottom) << QPoint(mid + 3, bottom) << QPoint(mid, bottom + 6);
    } else if (m_nType == 1) {
        arrow << QPoint(15, bottom) << QPoint(25, bottom) << QPoint(20, bottom + 5);
    }
    return arrow;
}

void CommonTipWdt::MeasureText()
{
    const QStringList lines = m_pLabel->text().split(QStringLiteral("\r\n"));
    m_nLineCount = lines.size();
    if (lines.isEmpty()) {
        m_nTextWidth = 15;
        return;
    }
    const QFontMetrics fm(font());
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, fm.horizontalAdvance(line));
    m_nTextWidth = widest;
}

void CommonTipWdt::paintEvent(QPaintEvent* event)
{
    PaintBubble();
    QWidget::paintEvent(event);
}

void CommonTipWdt::PaintBubble()
{
    QPainter painter(this);
    const int width = m_pLabel->width() + 10;
    const int height = m_pLabel->height() + 10;
    StyleSheet* styles = StyleSheet::GetInstance();
    painter.setPen(QPen(styles->GetColor(STYLE_TIP_BORDER), 1));
    painter.setBrush(QBrush(styles->GetColor(m_nType == 3 ? STYLE_TIP_FILL_DARK : STYLE_TIP_FILL)));
    painter.drawRoundedRect(QRect(0, 0, width, height), 1, 1, Qt::AbsoluteSize);
    const QPolygon arrow = ArrowPolygon();
    if (!arrow.isEmpty())
        painter.drawPolygon(arrow, Qt::OddEvenFill);
}

void CommonTipWdt::enterEvent(QEvent* event)
{
    // The bubble gives way once the pointer reaches it; showing it again is up to the owner.
    hide();
    QWidget::enterEvent(event);
}
