#include "behaviorform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

BehaviorForm::BehaviorForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("BehaviorForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "Behavior Search"));
}
