#include "recplanform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

RecPlanForm::RecPlanForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("RecPlanForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "Recording Schedule"));
}
