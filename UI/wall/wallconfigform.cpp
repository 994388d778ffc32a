/*
 * Fills the page with a single centred title; its text is looked up in the "ModuleBtn" translation
 * context, not in this class's own.
 */
#include "wallconfigform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

WallConfigForm::WallConfigForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("WallConfigForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "Screen Control"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
