#include "mapform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

MapForm::MapForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("MapForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "E-map"));
}

bool MapForm::LocateChannel(qint64 lChnId)
{
    Q_UNUSED(lChnId); // no map holds channels before the maps are built
    return false;
}
