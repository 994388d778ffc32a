#include "mapform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

MapForm::MapForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("MapForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "E-map"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}

bool MapForm::LocateChannel(qint64 lChnId)
{
    Q_UNUSED(lChnId); // no map holds channels before the maps are built
    return false;
}
