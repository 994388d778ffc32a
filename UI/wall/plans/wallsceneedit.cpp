/*
 * Asks for a scene name with one edit and two buttons. The caller may fill the edit with SetName
 * before running the dialog; OK accepts once the edit holds text and Cancel rejects. GetName reads
 * the edit directly, so it returns the current text whichever way the dialog ended.
 */
#include "wall/plans/wallsceneedit.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {
const int kSceneNameMax = 20;
}

WallSceneEdit::WallSceneEdit(QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallSceneEdit"));
    setWindowTitle(tr("Scene Info"));
    resize(353, 182);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(6);
    outer->setContentsMargins(0, 70, 0, 0);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(10);
    row->setContentsMargins(20, 0, 20, 0);
    auto* label = new QLabel(tr("Name"), this);
    label->setObjectName(QStringLiteral("label"));
    row->addWidget(label);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("lineEdit"));
    m_pName->setMinimumWidth(160);
    m_pName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pName->SetInputRule(1, kSceneNameMax, 1);
    row->addWidget(m_pName, 1);
    outer->addLayout(row);
    outer->addStretch();

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    m_pOk = new CustomMainBtn(bottom);
    m_pOk->setObjectName(QStringLiteral("btnOK"));
    m_pOk->setText(tr("OK"));
    m_pOk->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pCancel = new CustomComBtn(bottom);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pCancel->setText(tr("Cancel"));
    m_pCancel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    outer->addWidget(bottom);

    // Ties on_btnOK_clicked and on_btnCancel_clicked to the buttons by object name, so it has to
    // come after the buttons are made and named. Renaming a button or a slot alone would break the
    // link without a compile error.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(m_pOk);
}

WallSceneEdit::~WallSceneEdit() = default;

void WallSceneEdit::SetName(const QString& strName)
{
    m_pName->setText(strName);
}

QString WallSceneEdit::GetName() const
{
    return m_pName->text();
}

void WallSceneEdit::on_btnOK_clicked()
{
    // The dialog stays open after the notice, so the user can go on typing. The text is tested as
    // typed: a single space is not empty for this check.
    if (m_pName->text().isEmpty()) {
        ShowNotice(MSG_KIND_INFO, tr("The scene name cannot be empty."));
        return;
    }
    accept();
}

void WallSceneEdit::on_btnCancel_clicked()
{
    reject();
}
