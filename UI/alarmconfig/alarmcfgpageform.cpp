#include "alarmcfgpageform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

AlarmCfgPageForm::AlarmCfgPageForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmCfgPageForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "Alarm Configuration"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
