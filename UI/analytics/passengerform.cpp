#include "passengerform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

PassengerForm::PassengerForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("PassengerForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "People Counting"));
}
