#include "customheightlabel.h"

#include <QtGui/QMouseEvent>

CustomHeightLabel::CustomHeightLabel(QWidget* parent) : QLabel(parent) {}

void CustomHeightLabel::SetText(const QString& strText)
{
    // Rich text for the line height; the text itself is shown as it is.
    setText(QStringLiteral("<p style= \"line-height:%1px\"> %2").arg(m_nLineHeight).arg(strText.toHtmlEscaped()));
}

void CustomHeightLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->pos()))
        emit sigLabelClicked();
}
