/*
 * Asks for a number of rows and columns in a small dialog. The constructor lays out two
 * range-limited edits, fills in the current numbers and ties the buttons to their slots by object
 * name. OK closes the dialog only when both fields hold text, and GetRowColumn then reads the
 * numbers straight from the edits without checking them again.
 */
#include "wall/canvas/customwall.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/txt_rc.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CustomWall::CustomWall(int nRows, int nColumns, int nMaxRows, int nMaxColumns, QWidget* parent) : DialogEx(parent)
{
    setObjectName(QStringLiteral("CustomWall"));
    setWindowTitle(tr("Custom"));
    resize(300, 243);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 22, 0, 0);
    outer->addSpacing(30);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setContentsMargins(20, 0, 20, 0);
    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("formLayout"));
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setHorizontalSpacing(55);
    form->setVerticalSpacing(18);
    form->setContentsMargins(0, 0, 0, 0);
    auto* rowLabel = new QLabel(tr("Row"), this);
    rowLabel->setObjectName(QStringLiteral("label_2"));
    m_pRow = new CustomEdit(this);
    m_pRow->setObjectName(QStringLiteral("oRow"));
    m_pRow->setFixedWidth(160);
    auto* colLabel = new QLabel(tr("Column"), this);
    colLabel->setObjectName(QStringLiteral("label_3"));
    m_pCol = new CustomEdit(this);
    m_pCol->setObjectName(QStringLiteral("oCol"));
    m_pCol->setFixedWidth(160);
    form->addRow(rowLabel, m_pRow);
    form->addRow(colLabel, m_pCol);
    row->addLayout(form);
    outer->addLayout(row);
    outer->addStretch();

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(10, 8, 10, 8);
    buttons->addStretch();
    m_pOk = new CustomMainBtn(bottom);
    m_pOk->setObjectName(QStringLiteral("btnOk"));
    m_pOk->setText(tr("OK"));
    m_pCancel = new CustomComBtn(bottom);
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pCancel->setText(tr("Cancel"));
    buttons->addWidget(m_pOk);
    buttons->addWidget(m_pCancel);
    outer->addWidget(bottom);

    // qMax keeps the upper bound from falling below the lower bound of 1: a maximum of 0 gives a
    // field that takes only 1.
    m_pRow->SetRange(static_cast<unsigned long long>(qMax(1, nMaxRows)), 1, nullptr);
    m_pCol->SetRange(static_cast<unsigned long long>(qMax(1, nMaxColumns)), 1, nullptr);
    m_pRow->setText(QString::number(nRows));
    m_pCol->setText(QString::number(nColumns));

    // Ties the clicked signals of the children named btnOk and btnCancel to on_btnOk_clicked and
    // on_btnCancel_clicked. It has to run after both buttons exist and have their names; renaming
    // a button or its slot alone leaves that button without effect.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetMaximizable(false);
    TxtRc::SetDefaultBtn(m_pOk);
}

CustomWall::~CustomWall() = default;

void CustomWall::GetRowColumn(int& nRows, int& nColumns) const
{
    // An empty field or a number too large for an int also reads as 0.
    nRows = m_pRow->text().toInt();
    nColumns = m_pCol->text().toInt();
}

void CustomWall::on_btnOk_clicked()
{
    if (m_pRow->text().isEmpty() || m_pCol->text().isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("The row or column cannot be empty."));
        // Leaving without accept() keeps the dialog open and exec() running, so the user can fill
        // in the missing number.
        return;
    }
    accept();
}

void CustomWall::on_btnCancel_clicked()
{
    reject();
}
