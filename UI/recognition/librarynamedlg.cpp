#include "recognition/librarynamedlg.h"

#include "core/notice.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"
#include "widgets/pop_info.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kMaxName = 20;
}

LibraryNameDlg::LibraryNameDlg(const QString& strTitle, const QString& strCaption, const QString& strName, QWidget* parent)
    : DialogEx(parent)
{
    resize(318, 192);
    setMinimumSize(318, 192);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 70, 0, 0);
    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    form->setContentsMargins(14, -1, 14, -1);
    label_2 = new QLabel(strCaption, this);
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
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    setWindowTitle(strTitle);
    lineEdit->setText(strName);
    connect(btnOK, &QPushButton::clicked, this, &LibraryNameDlg::slotBtnOKClicked);
    connect(btnCancel, &QPushButton::clicked, this, &LibraryNameDlg::slotBtnCancelClicked);
}

LibraryNameDlg::~LibraryNameDlg() = default;

QString LibraryNameDlg::Name() const
{
    return lineEdit->text();
}

void LibraryNameDlg::slotBtnOKClicked()
{
    if (lineEdit->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please enter a name."));
        return;
    }
    accept();
}

void LibraryNameDlg::slotBtnCancelClicked()
{
    reject();
}
