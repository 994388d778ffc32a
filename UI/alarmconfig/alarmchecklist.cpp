/*
 * Provides the common body of a checkable list: a toolbar with a search field over a table, driven
 * by a model and a ReadRows that the derived class supplies. The model keeps the checks by key; a
 * press on the header toggles them and RunBatch turns them into records for a service call.
 * RefreshList is where both loading and batch calls end up. The model pointer is null until
 * SetModel has run, so that has to come before any other use.
 */
#include "alarmchecklist.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "widgets/custombtn.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

AlarmCheckList::AlarmCheckList(const QVector<Button>& buttons, QWidget* parent) : QWidget(parent)
{
    resize(969, 623);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(10, 10, 10, 10);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("frame_bkg_white"));
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 10);
    for (const Button& d : buttons)
        row->addWidget(MakeToolbarButton(bar, d.name, d.text, d.icons[0], d.icons[1], d.icons[2]));
    row->addStretch();
    m_pSearch = new SearchEdit(bar);
    m_pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    m_pSearch->setFixedHeight(30);
    m_pSearch->setMinimumWidth(180);
    row->addWidget(m_pSearch);
    layout->addWidget(bar);

    m_pTable = new TableViewEx(this);
    m_pTable->setObjectName(QStringLiteral("oTableView"));
    m_pTable->setFrameShape(QFrame::NoFrame);
    m_pTable->setSortingEnabled(false);
    layout->addWidget(m_pTable);
}

AlarmCheckList::~AlarmCheckList()
{
    // Before the base takes the children down: the search field puts its
    // prompt back as it loses the focus, and that must not reach this part.
    ChildSignals::Cut(this);
}

void AlarmCheckList::SetModel(CheckListModel* pModel)
{
    m_pModel = pModel;
    m_pTable->setModel(m_pModel);
    // Widths take effect on columns that exist, and those come with the model, so these lines have
    // to follow setModel.
    m_pTable->setColumnWidth(0, 20);
    m_pTable->setColumnWidth(1, 150);
    m_pTable->setColumnWidth(2, 150);
    m_pTable->horizontalHeader()->setStretchLastSection(true);

    connect(m_pModel, &ModelEx::AllCheckedChanged, m_pTable->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(m_pTable, &QAbstractItemView::entered, this, &AlarmCheckList::mouseEnterEncView);
    connect(m_pTable->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmCheckList::onAlarmTableViewHeaderClicked);
    connect(m_pSearch, &SearchEdit::input_changed, this, &AlarmCheckList::onFilter);
    // Runs in the derived constructor's body, so the derived class's slots
    // are found.
    QMetaObject::connectSlotsByName(this);
}

void AlarmCheckList::RefreshList()
{
    // Read before the rows go, because an emptied table pulls the scroll bar back to the top. If
    // the new list is shorter, the bar limits the restored value to its range.
    const int scroll = m_pTable->verticalScrollBar()->value();
    m_pModel->ClearChecked();
    const int rc = ReadRows();
    m_pModel->RefreshAll();
    if (rc != 0) {
        m_pModel->SyncHeaderCheck();
        ShowSvcError(rc);
        return;
    }
    m_pTable->verticalScrollBar()->setValue(scroll);
    m_pModel->SyncHeaderCheck();
}

void AlarmCheckList::onAlarmTableViewHeaderClicked(int column)
{
    // Column 0 holds the check boxes; with sorting off, a press on another header does nothing
    // here.
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

void AlarmCheckList::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AlarmCheckList::onFilter(QString str)
{
    m_pModel->SetFilterText(str);
    m_pModel->SyncHeaderCheck();
}

qint64 AlarmCheckList::OneCheckedKey()
{
    if (m_pModel->Checked().size() != 1) {
        ShowError(tr("Please select one item."));
        return -1;
    }
    // A single checked key that is no longer listed gives -1 without a message. With 7 checked but
    // gone the result is a silent -1; with 7 and 9 checked it is -1 after the message.
    const qint64 key = m_pModel->Checked().front();
    return m_pModel->HasKey(key) ? key : -1;
}

void AlarmCheckList::RunBatch(const QString& strConfirm, const BatchCall& call)
{
    if (m_pModel->Checked().isEmpty()) {
        ShowError(tr("Please select at least one item."));
        return;
    }
    // An empty question skips the box. Any answer but 1 leaves rows and checks as they were.
    if (!strConfirm.isEmpty() && MyMessagBox::ShowMessage(MSGBOX_YES_NO, strConfirm) != 1)
        return;
    std::list<CBatchTaskResult> list;
    for (qint64 id : m_pModel->Checked()) {
        CBatchTaskResult r;
        r.lId = id;
        list.push_back(r);
    }
    // The call gets the list by reference, so it can write each row's outcome into the records
    // that ShowBatchResult then takes. A nonzero code speaks for the whole call and replaces that
    // report.
    const int rc = call(list);
    if (rc != 0)
        ShowSvcError(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(list, false);
    // Runs after a failed call too. It clears the checks, so repeating the batch takes a new
    // choice of rows.
    RefreshList();
}

void AlarmCheckList::ShowError(const QString& strText)
{
    ShowNotice(MSG_KIND_ERROR, strText);
}
