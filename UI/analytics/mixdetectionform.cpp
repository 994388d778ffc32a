#include "mixdetectionform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

MixDetectionForm::MixDetectionForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("MixDetectionForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "Mixed-Traffic Detection"));
}
