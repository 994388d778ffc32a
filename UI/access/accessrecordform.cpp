#include "access/accessrecordform.h"

#include "core/syslog.h"
#include "framework/commonpagewdt.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

AccessRecordForm::AccessRecordForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessRecordForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* search = new QFrame(this);
    search->setObjectName(QStringLiteral("AccSearchFrame"));
    auto* row = new QHBoxLayout(search);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    m_pFrom = new QDateTimeEdit(search);
    m_pTo = new QDateTimeEdit(search);
    for (QDateTimeEdit* e : {m_pFrom, m_pTo})
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    m_pOption = new QCheckBox(tr("Temperature Abnormal"), search);
    m_pName = new QLineEdit(search);
    m_pName->setFixedWidth(170);
    m_pCard = new QLineEdit(search);
    m_pCard->setFixedWidth(170);
    row->addWidget(new QLabel(tr("Time"), search));
    row->addWidget(m_pFrom);
    row->addWidget(new QLabel(QStringLiteral("-"), search));
    row->addWidget(m_pTo);
    row->addWidget(m_pOption);
    row->addWidget(new QLabel(tr("Name"), search));
    row->addWidget(m_pName);
    row->addWidget(new QLabel(tr("IC Card No."), search));
    row->addWidget(m_pCard);
    row->addStretch();
    outer->addWidget(search);
    m_pTable = new QTableWidget(0, 7, this);
    m_pTable->setObjectName(QStringLiteral("tableView"));
    m_pTable->setHorizontalHeaderLabels({tr("Name"), tr("No."), tr("Camera"), tr("Time"), tr("Temperature"), tr("Mask"), tr("Result")});
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outer->addWidget(m_pTable, 1);
    m_pPaging = new CommonPageWdt(this);
    outer->addWidget(m_pPaging);
    ResetPage();
}

void AccessRecordForm::ResetPage()
{
    const QDate today = QDate::currentDate();
    m_pFrom->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pTo->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    m_pOption->setChecked(false);
    m_pName->clear();
    m_pCard->clear();
    m_pTable->setRowCount(0);
    m_pPaging->ResetPaging();
    m_pPaging->SetTotalCount(0);
}

QString AccessRecordForm::GetMaskText(int nMaskType)
{
    switch (nMaskType) {
    case 2: return tr("Mask");
    case 1: return tr("No Mask");
    case 0: return tr("Unknown");
    default:
        SYS_LOG(3, QStringLiteral("Invalid Mask type [%1]").arg(nMaskType));
        return tr("Unknown");
    }
}
