#include "face/facelibdlg.h"

#include "widgets/pop_info.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kMaxName = 20;
}

FaceLibDlg::FaceLibDlg(bool bVehicle, const QString& strName, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceLibDlg"));
    resize(318, 192);
    setMinimumSize(318, 192);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 70, 0, 0);
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setVerticalSpacing(10);
    form->setContentsMargins(14, -1, 14, -1);
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    lineEdit = new CustomEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    form->addRow(label_2, lineEdit);
    outer->addLayout(form);
    outer->addStretch();
    QFrame* bar = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    outer->addWidget(bar);
    QMetaObject::connectSlotsByName(this);

    lineEdit->SetInputRule(1, kMaxName, 1);
    TxtRc::SetDefaultBtn(btnOK);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    if (bVehicle) {
        setWindowTitle(tr("Vehicle Library"));
        label_2->setText(tr(" Library Name"));
    } else {
        setWindowTitle(tr("Face Library"));
        label_2->setText(tr("Library Name"));
    }
    lineEdit->setText(strName);
    bar->setObjectName(QStringLiteral("BottomFrame"));
}

FaceLibDlg::~FaceLibDlg() = default;

void FaceLibDlg::GetName(QString& strName) const
{
    strName = lineEdit->text();
}

void FaceLibDlg::on_btnOK_clicked()
{
    if (lineEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_ERROR, tr("Please enter a name.")));
        return;
    }
    accept();
}

void FaceLibDlg::on_btnCancel_clicked()
{
    reject();
}
