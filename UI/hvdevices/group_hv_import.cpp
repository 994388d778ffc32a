#include "hvdevices/group_hv_import.h"

#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

GroupHvImport::GroupHvImport(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("GroupHvImport"));
    setWindowTitle(tr("Group Management"));
    resize(880, 592);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 40, 0, 0);
    outer->addStretch();
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    btnClose = new CustomComBtn(bottom);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setText(tr("Close"));
    buttons->addWidget(btnClose);
    outer->addWidget(bottom);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    SetMaximizable(false);
}

GroupHvImport::~GroupHvImport() = default;
