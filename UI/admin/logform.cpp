#include "logform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

LogForm::LogForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("LogForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "Operation Log"));
}
