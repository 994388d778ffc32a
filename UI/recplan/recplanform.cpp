#include "recplanform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

RecPlanForm::RecPlanForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("RecPlanForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "Recording Schedule"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
