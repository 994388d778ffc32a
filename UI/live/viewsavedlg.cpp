/*
 * Asks whether to overwrite the current view or save under a new name, with two exclusive radio
 * buttons and a name edit. The constructor starts in the state without a current view; a caller
 * that has one passes it to SetCurrentView before showing the dialog, and reads GetNewName once it
 * was accepted.
 */
#include "live/viewsavedlg.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "framework/dialogbuttons.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kMaxNameLength = 64;
}

ViewSaveDlg::ViewSaveDlg(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("ViewSaveDlg"));
    setWindowTitle(tr("Save View"));
    resize(346, 231);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 30, 0, 0);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(30, 16, 30, 8);
    body->setSpacing(10);
    btnSave = new QRadioButton(tr("Save"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSaveAs = new QRadioButton(tr("Save As"), this);
    btnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    body->addWidget(btnSave);
    body->addWidget(btnSaveAs);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Name"), this);
    label->setObjectName(QStringLiteral("label"));
    oViewName = new CustomEdit(this);
    oViewName->setObjectName(QStringLiteral("oViewName"));
    oViewName->setMinimumWidth(200);
    oViewName->SetInputRule(1, kMaxNameLength, 1);
    row->addWidget(label);
    row->addWidget(oViewName, 1);
    body->addLayout(row);
    outer->addLayout(body);
    outer->addStretch();

    // Provides btnOK and btnCancel, so it has to come before the lines that use them.
    outer->addWidget(DialogButtons::MakeOkCancelBar(this, tr("OK"), tr("Cancel"), btnOK, btnCancel));

    // Slots bound by the form's names; the style names are set after.
    QMetaObject::connectSlotsByName(this);
    // Renaming earlier would break the binding: on_btnOK_clicked is matched by exact object name,
    // and "btnOk" differs in case.
    btnOK->setObjectName(QStringLiteral("btnOk"));
    TxtRc::SetDefaultBtn(btnOK);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);

    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(btnSave);
    m_pGroup->addButton(btnSaveAs);
    connect(btnSaveAs, &QRadioButton::toggled, oViewName, &QWidget::setEnabled);
    SetCurrentView(-1, QString());
}

ViewSaveDlg::~ViewSaveDlg() = default;

void ViewSaveDlg::SetCurrentView(long long lId, const QString& strName)
{
    // Ids from 1 up are existing views; 0 and -1 both mean there is none.
    if (lId < 1) {
        btnSave->setText(tr("Save"));
        btnSave->setEnabled(false);
        // The group is exclusive, so this also unchecks Save and the disabled button cannot remain
        // the choice.
        btnSaveAs->setChecked(true);
        // Set directly as well, because toggled is not emitted when Save As was already checked.
        oViewName->setEnabled(true);
        return;
    }
    btnSave->setEnabled(true);
    btnSave->setText(tr("Save (%1)").arg(strName));
    btnSave->setChecked(true);
    oViewName->setEnabled(false);
}

bool ViewSaveDlg::GetNewName(QString& strName) const
{
    if (!btnSaveAs->isChecked())
        return false;
    strName = oViewName->text();
    return true;
}

void ViewSaveDlg::on_btnOK_clicked()
{
    // An empty name blocks only Save As, and the dialog stays open; with Save the edit's text is
    // ignored.
    if (btnSaveAs->isChecked() && oViewName->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The name cannot be empty."));
        return;
    }
    accept();
}

void ViewSaveDlg::on_btnCancel_clicked()
{
    reject();
}
