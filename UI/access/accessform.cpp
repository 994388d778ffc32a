#include "accessform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

AccessForm::AccessForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AccessForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "Access Control"));
}
