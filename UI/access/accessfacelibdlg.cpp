#include "access/accessfacelibdlg.h"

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

AccessFaceLibDlg::AccessFaceLibDlg(const QString& strName, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessFaceLibDlg"));
    resize(318, 192);
    setMinimumSize(318, 192);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 70, 0, 0);
    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    form->setContentsMargins(14, -1, 14, -1);
    label_2 = new QLabel(tr("Library Name"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    lineEdit = new CustomEdit(this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    form->addRow(label_2, lineEdit);
    outer->addLayout(form);
    outer->addStretch();
    QFrame* bar = DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel);
    bar->setObjectName(QStringLiteral("BottomFrame"));
    outer->addWidget(bar);

    lineEdit->SetInputRule(1, kMaxName, 1);
    TxtRc::SetDefaultBtn(btnOK);
    SetMaximizable(false);
    setWindowTitle(tr("Library"));
    lineEdit->setText(strName);
    connect(btnOK, &QPushButton::clicked, this, &AccessFaceLibDlg::slotBtnOKClicked);
    connect(btnCancel, &QPushButton::clicked, this, &AccessFaceLibDlg::slotBtnCancelClicked);
}

AccessFaceLibDlg::~AccessFaceLibDlg() = default;

QString AccessFaceLibDlg::GetLibName() const
{
    return lineEdit->text();
}

void AccessFaceLibDlg::slotBtnOKClicked()
{
    if (lineEdit->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_ERROR, tr("Please enter a name.")));
        return;
    }
    accept();
}

void AccessFaceLibDlg::slotBtnCancelClicked()
{
    reject();
}
