#include "alarmrecordform.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

AlarmRecordForm::AlarmRecordForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("AlarmRecordForm"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QCoreApplication::translate("ModuleBtn", "Alarm Records"), this);
    title->setObjectName(QStringLiteral("PagePlaceholderTitle"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
}
