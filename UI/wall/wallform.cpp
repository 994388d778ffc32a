#include "wallform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

WallForm::WallForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("WallForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "Video Wall"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
