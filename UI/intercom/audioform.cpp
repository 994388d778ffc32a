#include "audioform.h"

#include "framework/placeholderpage.h"

#include <QtCore/QCoreApplication>

AudioForm::AudioForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AudioForm"));
    FillPlaceholderPage(this, QCoreApplication::translate("ModuleBtn", "Audio"));
}
