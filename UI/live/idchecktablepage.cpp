#include "live/idchecktablepage.h"
#include "core/notice.h"
#include "core/childsignals.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "framework/mymessagbox.h"
#include "framework/nofocusdelegate.h"
#include "framework/searchedit.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"

#include "SvcResult.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

const int kIdCheckColumns = 3;

void IdCheckPageError(const QString& strText)
{
    ShowNotice(MSG_KIND_ERROR, strText);
}

} // namespace

// ---- IdCheckModel

IdCheckModel::IdCheckModel(QTableView* pView, QObject* pParent) : CheckListModel(pView, pParent)
{
    connect(this, &ModelEx::changePos, this, &IdCheckModel::OnChangePos);
}

int IdCheckModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : RecordCount();
}

int IdCheckModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kIdCheckColumns;
}

QVariant IdCheckModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= RecordCount())
        return QVariant();
    if (role == Qt::CheckStateRole && index.column() == 0)
        return CheckState(index.row());
    if (role == kTextRole)
        return index.column() == 0 ? QString() : CellText(index.row(), index.column());
    return ModelEx::data(index, role);
}

void IdCheckModel::OnChangePos(int nRowA, int nRowB)
{
    if (nRowA >= 0 && nRowB >= 0 && nRowA < RecordCount() && nRowB < RecordCount())
        SwapRecords(nRowA, nRowB);
}

// ---- IdCheckTablePage

IdCheckTablePage::IdCheckTablePage(QWidget* parent, int nEventGroup, int nEventType)
    : PageForm(parent), m_nEventGroup(nEventGroup), m_nEventType(nEventType)
{
}

IdCheckTablePage::~IdCheckTablePage()
{
    // Only the keyword: the box reports a change while it goes.
    if (oSearchEdit)
        disconnect(oSearchEdit, &SearchEdit::input_changed, nullptr, nullptr);
    // Before the base takes the children down: what they emit then
    // must not reach this part.
    ChildSignals::Cut(this);
}

void IdCheckTablePage::Build(const QString& strUnread, const std::function<IdCheckModel*(QTableView*)>& fnModel, int nKeywordWidth,
                             bool bKeywordGrows, const QList<int>& listWidth)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    outer->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->setContentsMargins(10, 10, 10, 10);
    struct ButtonDef
    {
        CustomIconBtn** ppBtn;
        const char* szName;
        QString strText;
        int nFirstId;
    };
    const ButtonDef defs[] = {
        {&btnAdd, "btnAdd", tr("Add"), 12},
        {&btnEdit, "btnEdit", tr("Edit"), 15},
        {&btnDel, "btnDel", tr("Delete"), 18},
    };
    for (const ButtonDef& def : defs) {
        CustomIconBtn* btn = MakeToolbarButton(frame, def.szName, def.strText, def.nFirstId, def.nFirstId + 1, def.nFirstId + 2);
        row->addWidget(btn);
        *def.ppBtn = btn;
    }
    row->addStretch();
    oSearchEdit = new SearchEdit(frame);
    oSearchEdit->setObjectName(QStringLiteral("oSearchEdit"));
    if (bKeywordGrows) {
        oSearchEdit->setMinimumWidth(nKeywordWidth);
        oSearchEdit->setSizePolicy(QSizePolicy::Expanding, oSearchEdit->sizePolicy().verticalPolicy());
    } else {
        oSearchEdit->setFixedWidth(nKeywordWidth);
    }
    row->addWidget(oSearchEdit);
    inner->addLayout(row);
    m_pUnread = new UnreadNote(strUnread, frame);
    m_pUnread->Guard({btnEdit, btnDel});
    inner->addWidget(m_pUnread);

    oTableView = new TableViewEx(frame);
    oTableView->setObjectName(QStringLiteral("oTableView"));
    oTableView->setFrameShape(QFrame::NoFrame);
    oTableView->setMouseTracking(true);
    inner->addWidget(oTableView, 1);

    m_pModel = fnModel(oTableView);
    oTableView->setModel(m_pModel);
    oTableView->setItemDelegate(new NoFocusDelegate(oTableView, this));
    for (int i = 0; i < listWidth.size(); ++i)
        oTableView->setColumnWidth(i, listWidth.at(i));
    oTableView->horizontalHeader()->setStretchLastSection(true);

    connect(m_pModel, &ModelEx::AllCheckedChanged, oTableView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);
    connect(oTableView, &QAbstractItemView::entered, this, &IdCheckTablePage::mouseEnterEncView);
    connect(oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &IdCheckTablePage::onTableViewHeaderClicked);
    connect(oSearchEdit, &SearchEdit::input_changed, this, &IdCheckTablePage::onFilter);
    connect(btnAdd, &QAbstractButton::clicked, this, &IdCheckTablePage::on_btnAdd_clicked);
    connect(btnEdit, &QAbstractButton::clicked, this, &IdCheckTablePage::on_btnEdit_clicked);
    connect(btnDel, &QAbstractButton::clicked, this, &IdCheckTablePage::on_btnDel_clicked);

    Reload();
    ServiceEvents::Connect(this, {static_cast<tagEventGroup>(m_nEventGroup)}, &IdCheckTablePage::OnReportEvent);
}

void IdCheckTablePage::Reload()
{
    const int scroll = oTableView->verticalScrollBar()->value();
    if (!m_pUnread->Take(QueryRecords()))
        return;
    m_pModel->ClearChecked();
    m_pModel->RefreshAll();
    m_pModel->SyncHeaderCheck();
    oTableView->verticalScrollBar()->setValue(scroll);
}

void IdCheckTablePage::onFilter(QString strText)
{
    m_pModel->SetFilterText(strText);
    m_pModel->SyncHeaderCheck();
}

void IdCheckTablePage::mouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void IdCheckTablePage::onTableViewHeaderClicked(int nColumn)
{
    if (nColumn == 0)
        m_pModel->ToggleAllChecked();
}

void IdCheckTablePage::on_btnAdd_clicked()
{
    OpenEditor(-1);
}

void IdCheckTablePage::on_btnEdit_clicked()
{
    const QList<COMMON_ID>& checked = m_pModel->CheckedIds();
    if (checked.size() != 1) {
        IdCheckPageError(tr("Please select one item."));
        return;
    }
    OpenEditor(checked.front());
}

void IdCheckTablePage::on_btnDel_clicked()
{
    if (m_pModel->CheckedIds().isEmpty()) {
        IdCheckPageError(tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Deleting the item(s) may affect existing services. Continue?"), QString(),
                                 QString())
        != 1)
        return;
    std::list<CBatchTaskResult> batch;
    for (COMMON_ID id : m_pModel->CheckedIds())
        batch.emplace_back(id, 0);
    const int rc = DeleteRecords(batch);
    if (rc != SVC_OK)
        ShowSvcError(rc);
    else
        PopInfo::GetInstance()->ShowBatchResult(batch, false);
    m_pModel->ClearChecked();
    m_pModel->SyncHeaderCheck();
    oTableView->viewport()->update();
}

void IdCheckTablePage::OnReportEvent(const SvcEvent& ev)
{
    if (ev.Type() == m_nEventType)
        Reload();
}
