#include "accessctrlform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

AccessCtrlForm::AccessCtrlForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AccessCtrlForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "Door Access Control"));
}
