#include "logform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

LogForm::LogForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("LogForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "Operation Log"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
