#include "userform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

UserForm::UserForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("UserForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "User Management"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
