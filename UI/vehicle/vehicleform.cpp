#include "vehicleform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

VehicleForm::VehicleForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("VehicleForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "LPR"));
}
