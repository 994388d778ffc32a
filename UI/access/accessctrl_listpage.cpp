/*
 * Builds the common list page and gives derived pages the tools to fill it and to act on its rows.
 * AppendRow stores a row's key in an item in column 0, and SenderKey finds it again from the
 * button that was clicked. A refill goes in a fixed order: ClearRows, then AppendRow for each
 * entry, then AddOperatorCell with the returned row number.
 */
#include "access/accessctrl_listpage.h"
#include "core/form_parts.h"

#include "core/notice.h"
#include "access/access_common.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "widgets/custombtn.h"
#include "framework/customtablewdt.h"
#include "framework/unreadnote.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

// listHeader begins with the check column, and its length sets the number of columns. The widths
// below are for the first three, and the last column stretches.
AccessCtrlListPage::AccessCtrlListPage(const QString& strObjectName, const QStringList& listHeader, const QString& strUnread,
                                       QWidget* parent)
    : QWidget(parent)
{
    setObjectName(strObjectName);
    auto* column = Boxes::V(this, 10, QMargins(0, 10, 0, 0), "verticalLayout");
    auto* bar = Named<QHBoxLayout>("horizontalLayout");
    m_pAdd = Named<CustomIconBtn>("btnAdd", this);
    m_pAdd->setText(QCoreApplication::translate("AccessCtrlListPage", "Add"));
    m_pDel = Named<CustomIconBtn>("btnDel", this);
    m_pDel->setText(QCoreApplication::translate("AccessCtrlListPage", "Delete"));
    for (CustomIconBtn* b : {m_pAdd, m_pDel}) {
        b->setFixedHeight(30);
        b->setIconSize(QSize(24, 24));
        bar->addWidget(b);
    }
    m_pAdd->SetIconIds(12, 13, 14);
    m_pDel->SetIconIds(18, 19, 20);
    bar->addStretch();
    m_pSearch = Named<SearchEdit>("oSearchEdit", this);
    m_pSearch->setFixedWidth(155);
    bar->addWidget(m_pSearch);
    column->addLayout(bar);
    m_pUnread = new UnreadNote(strUnread, this);
    m_pUnread->Guard({m_pDel});
    column->addWidget(m_pUnread);
    m_pTable = Named<CustomTableWdt>("oTableWidget", this);
    m_pTable->setFrameShape(QFrame::NoFrame);
    // Rows are filled by index after AppendRow returns. With sorting on, the table could move a
    // row between two setItem calls and the rest would land in another row.
    m_pTable->setSortingEnabled(false);
    column->addWidget(m_pTable, 1);

    m_pTable->SetCheckAllEnabled(true);
    m_pTable->setColumnCount(listHeader.size());
    m_pTable->SetHeaderLabels(listHeader);
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 400);
    m_pTable->setColumnWidth(2, 400);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->verticalHeader()->hide();
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void AccessCtrlListPage::ClearRows()
{
    m_pTable->clearContents();
    m_pTable->setRowCount(0);
    // Comes after the rows are gone, so the check-all state is reset for an empty table.
    m_pTable->slotAllCheckedChanged(0, true);
}

int AccessCtrlListPage::AppendRow(long long lKey)
{
    const int row = m_pTable->rowCount();
    m_pTable->insertRow(row);
    auto* check = new QCheckBox;
    connect(check, &QCheckBox::stateChanged, m_pTable, [this](int nState) { m_pTable->slotAllCheckedChanged(nState); });
    // The check box covers the cell, while the item set below lies in the same cell and carries
    // the key. Replacing that item would lose the row's key.
    m_pTable->SetCellWidget(row, 0, check, false);
    auto* key = new QTableWidgetItem;
    key->setData(Qt::UserRole, static_cast<qlonglong>(lKey));
    m_pTable->setItem(row, 0, key);
    return row;
}

// The slots come as SLOT() strings because they are declared in the derived page. Connecting to
// this finds them at run time through the object's real class, so a misspelt name gives a warning
// at run time and not a compile error. The slots take no arguments and find their row through
// sender().
void AccessCtrlListPage::AddOperatorCell(int nRow, int nColumn, const char* szEditSlot, const char* szDeleteSlot)
{
    auto* cell = new QWidget;
    auto* buttons = Boxes::H(cell, 10, QMargins(AccessUi::kCellButtonsIndent, 0, 0, 0));
    buttons->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* edit = Named<QPushButton>("IconToolBtn_Edit", cell);
    edit->setToolTip(QCoreApplication::translate("AccessCtrlListPage", "Edit"));
    auto* del = Named<QPushButton>("IconOperatorBtn_Cancel", cell);
    del->setToolTip(QCoreApplication::translate("AccessCtrlListPage", "Cancel"));
    edit->setIcon(QIcon(QStringLiteral(":/pic/button/edit_normal.png")));
    del->setIcon(QIcon(QStringLiteral(":/pic/button/cancel_normal.png")));
    buttons->addWidget(edit);
    buttons->addWidget(del);
    connect(edit, SIGNAL(clicked()), this, szEditSlot);
    connect(del, SIGNAL(clicked()), this, szDeleteSlot);
    m_pTable->SetCellWidget(nRow, nColumn, cell, false);
}

bool AccessCtrlListPage::SenderKey(QObject* pSender, long long& lKey) const
{
    // The row is looked up at the moment of the click and not stored in the button, so it stays
    // right after other rows were removed. A negative row or a missing item gives false and leaves
    // lKey as it was.
    const int row = AccessUi::RowOfCellButton(m_pTable, pSender);
    QTableWidgetItem* key = row < 0 ? nullptr : m_pTable->item(row, 0);
    if (!key)
        return false;
    lKey = key->data(Qt::UserRole).toLongLong();
    return true;
}

bool AccessCtrlListPage::CheckedKeys(QList<long long>& listKey) const
{
    m_pTable->GetCheckedIds(listKey);
    if (!listKey.isEmpty())
        return true;
    ShowNotice(MSG_KIND_ERROR, QCoreApplication::translate("AccessCtrlListPage", "Please select at least one item."));
    return false;
}

bool AccessCtrlListPage::ConfirmDelete()
{
    // Only a result of 1 counts as consent; every other way of closing the box gives false.
    return MyMessagBox::ShowMessage(MSGBOX_YES_NO, QCoreApplication::translate("AccessCtrlListPage", "Are you sure you want to delete it?")) == 1;
}

// Makes one entry per key, in the same order, with only lId set. The ids 4 and 9 give two entries,
// and an empty list gives an empty batch.
std::list<CBatchTaskResult> AccessCtrlListPage::Batch(const QList<long long>& listKey)
{
    std::list<CBatchTaskResult> out;
    for (long long id : listKey) {
        CBatchTaskResult r;
        r.lId = id;
        out.push_back(r);
    }
    return out;
}

int AccessCtrlListPage::ScrollValue() const
{
    return m_pTable->verticalScrollBar()->value();
}

void AccessCtrlListPage::SetScrollValue(int nValue)
{
    m_pTable->verticalScrollBar()->setValue(nValue);
}
