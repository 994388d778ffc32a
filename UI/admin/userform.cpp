#include "userform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

UserForm::UserForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("UserForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "User Management"));
}
