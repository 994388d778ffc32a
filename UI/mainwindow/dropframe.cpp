#include "dropframe.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>

DropFrame::DropFrame(QWidget* parent) : QFrame(parent)
{
    setAcceptDrops(true);
}

void DropFrame::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void DropFrame::dropEvent(QDropEvent* event)
{
    const QMimeData* mime = event->mimeData();
    if (!mime)
        return;
    // Tabs and video windows carry an int type; only tile frames match here.
    const QVariant type = mime->property("type");
    const QString origin = type.type() == QVariant::String ? type.toString() : QString();
    const auto id = static_cast<PAGE_BTN_E>(mime->property("id").toInt());
    if (!origin.isEmpty() && origin == objectName()) {
        emit drop_start_changepos(id);
    } else if (origin == QLatin1String("basicFrame") || origin == QLatin1String("smartFrame")
               || origin == QLatin1String("NormalCentralFrame")) {
        emit drop_start(id);
    } else {
        return;
    }
    event->acceptProposedAction();
}
