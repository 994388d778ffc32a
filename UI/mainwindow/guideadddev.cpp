#include "guideadddev.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

GuideAddDev::GuideAddDev(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GuideAddDev"));
    setWindowTitle(tr("Config Wizard"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Config Wizard"), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
