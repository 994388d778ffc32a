/*
 * Paints a translucent amber rectangle with a solid border and lets mouse input pass through to
 * whatever lies beneath it.
 */
#include "wall/wallcustomscreen.h"

#include <QtGui/QPainter>

WallCustomScreen::WallCustomScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCustomScreen"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void WallCustomScreen::BringToFront()
{
    raise();
}

void WallCustomScreen::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xFF, 0xB9, 0x4B, 60));
    painter.setPen(QPen(QColor(0xFF, 0xB9, 0x4B), 2));
    // The inset of 1 keeps the 2-pixel border from being clipped at the widget's edge.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}
