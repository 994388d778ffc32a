/*
 * Shows the persons of one access library, a page at a time, as a table or as picture tiles, and
 * adds, edits and deletes them. A library picked in the tree goes through slotQueryLib and
 * QueryFirstPage to QueryPage, which fills m_listMembers from the service; RefreshView then draws
 * the list. Both views show that one list, and btnPic's checked state tells which of them is
 * current. Deleting does not change the list itself: the persons-changed event makes
 * slotReportEvent fetch the page again. A library id of -1 means none is chosen.
 */
#include "access/accessfacelibform.h"
#include "core/notice.h"
#include "core/form_parts.h"
#include "access/access_common.h"
#include "access/accessfacebatchadddlg.h"
#include "access/accessfacelibmemebermodel.h"
#include "access/accessfacelist.h"
#include "access/accesslibmemberdlg.h"
#include "access/accessselectlibdlg.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "recognition/faceshowpictruewdt.h"
#include "framework/commonpagewdt.h"
#include "framework/mymessagbox.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "framework/unreadnote.h"
#include "widgets/custombtn.h"
#include "widgets/customcheck.h"
#include "widgets/custommenu.h"
#include "widgets/pictablewidget.h"

#include "SvcEvents.h"

#include <algorithm>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

#include <list>

namespace {

const int kLibFormPageSize = 16;
// Two rows of 8 make up a full page of 16; a page size that is no multiple of 8 would leave gaps
// in the last row.
const int kLibFormTilesPerRow = 8;

QString LibFormErrorText(int nCode)
{
    return TxtErrCode::GetInstance()->GetErrText(nCode);
}

CustomIconBtn* LibFormActionButton(QWidget* parent, const QString& strText, int nWidth, int nNormal, int nActive, int nDisabled)
{
    auto* b = new CustomIconBtn(parent);
    b->setText(strText);
    b->setMinimumWidth(nWidth);
    b->setMaximumHeight(30);
    b->setIconSize(QSize(24, 24));
    b->SetIconIds(nNormal, nActive, nDisabled);
    return b;
}

} // namespace

// btnDownload is not among them, so the guard set in the constructor leaves the template button
// alone.
QList<QWidget*> AccessFaceLibForm::LibraryActions() const
{
    return {btnAdd, btnDel, btnImport, btnExport};
}

AccessFaceLibForm::AccessFaceLibForm(QWidget* parent) : QWidget(parent)
{
    BuildForm();
    m_vecTemplateCols = GetTemplateCols();
    // Made once and reused for later batches; with a null parent it is the destructor's to delete.
    m_pBatchAdd = new AccessFaceBatchAddDlg(nullptr);
    // The model is given the address of m_listMembers, so the list has to outlive it, and a change
    // of the list must be followed by RefreshAll.
    m_pModel = new AccessFaceLibMemeberModel(tableView, &m_listMembers);
    tableView->setModel(m_pModel);
    tableView->setItemDelegate(new NoFocusDelegate(tableView, this));
    // The loop's 7 is the length of this list; change both together.
    const int widths[] = {25, 150, 200, 200, 200, 300, 80};
    for (int c = 0; c < 7; ++c)
        tableView->setColumnWidth(c, widths[c]);
    tableView->horizontalHeader()->setStretchLastSection(true);
    tableView->SetOperateList({OPERAT_EDIT, OPERAT_DELETE}, AccessFaceLibMemeberModel::ColOperation);
    connect(m_pModel, &ModelEx::AllCheckedChanged, tableView->HeaderEx(), &TableViewHeaderEx::setbCheckedType);

    m_pTree->SetMode(false, false, true, true, true);
    widgetpage->SetPerPageList({kLibFormPageSize});
    widgetpage->SetPerPageVisible(false);
    // The form starts as a table. The two buttons, the grid and Select All have to agree, as they
    // do after slotBtnTableClicked.
    btnTable->setChecked(true);
    btnPic->setChecked(false);
    m_pGrid->hide();
    AllChk->hide();

    // Nothing acts on libraries the tree could not read.
    m_pTree->Unread()->Guard(LibraryActions());
    connect(m_pTree, &AccessFaceLibList::sigResetFaceLib, this, &AccessFaceLibForm::slotResetFaceLib);
    connect(m_pTree, &AccessFaceLibList::query_lib, this, &AccessFaceLibForm::slotQueryLib);
    connect(btnQuery, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnQueryClicked);
    connect(btnReset, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnResetClicked);
    connect(widgetpage, &CommonPageWdt::sigPageChange, this, &AccessFaceLibForm::slotPageChangeSearch);
    connect(btnPic, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnPicClicked);
    connect(btnTable, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnTableClicked);
    connect(AllChk, QOverload<>::of(&CustomCheck::clicked), this, &AccessFaceLibForm::slotAllChkChanged);
    connect(tableView, &QAbstractItemView::entered, this, &AccessFaceLibForm::slotMouseEnterEncView);
    connect(tableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &AccessFaceLibForm::slotCheckAll);
    connect(tableView, &TableViewEx::sigDevEdit, this, &AccessFaceLibForm::slotEditMember);
    connect(tableView, &TableViewEx::sigItemDelete, this, &AccessFaceLibForm::slotDelMember);
    connect(btnDel, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnDelClicked);
    connect(m_pActSingle, &QAction::triggered, this, &AccessFaceLibForm::slotActSingleAddClicked);
    connect(m_pActBatch, &QAction::triggered, this, &AccessFaceLibForm::slotActBatchAddClicked);
    connect(btnImport, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnImportClicked);
    connect(btnExport, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnBatchExportClicked);
    connect(btnDownload, &QPushButton::clicked, this, &AccessFaceLibForm::slotBtnDownloadClicked);
    ServiceEvents::Connect(this, {EVENT_GROUP_ACCESS_LIB}, &AccessFaceLibForm::slotReportEvent);
}

// The view drops the model before the model is deleted, and the model goes before m_listMembers,
// which is destroyed as a member after this body.
AccessFaceLibForm::~AccessFaceLibForm()
{
    tableView->setModel(nullptr);
    delete m_pModel;
    delete m_pBatchAdd;
}

void AccessFaceLibForm::BuildForm()
{
    setObjectName(QStringLiteral("AccessFaceLibForm"));
    resize(1093, 596);
    auto* page = Boxes::V(this, 0, QMargins(0, 0, 0, 0));
    auto* splitter = Named<QSplitter>("FrameComSplitter", Qt::Horizontal, this);
    splitter->setHandleWidth(1);
    page->addWidget(splitter);

    // QSplitter takes its children in the order they are made, so left has index 0 and right index
    // 1; the stretch factor at the end relies on it.
    auto* left = Named<QFrame>("FrameDefBackGround", splitter);
    left->setMinimumWidth(200);
    auto* leftLayout = Boxes::V(left, 0, QMargins(10, 0, 10, 0));
    auto* title = Named<QPushButton>("PanelCtrl", tr("Library"), left);
    m_pTree = new AccessFaceLibList(left);
    leftLayout->addWidget(title);
    leftLayout->addWidget(m_pTree, 1);

    auto* right = new QWidget(splitter);
    auto* rightLayout = Boxes::V(right, 0, QMargins(0, 0, 0, 0));
    auto* search = Named<QFrame>("AccSearchFrame", right);
    auto* searchLayout = Boxes::V(search, Boxes::kStyleSpacing, QMargins(10, 8, 10, 3));
    auto* fields = new QHBoxLayout;
    liNameEdit = Named<QLineEdit>("liNameEdit", search);
    liNameEdit->setFixedWidth(170);
    liIDEdit = Named<QLineEdit>("liIDEdit", search);
    liIDEdit->setFixedWidth(170);
    fields->addWidget(new QLabel(tr("Name"), search));
    fields->addWidget(liNameEdit);
    fields->addSpacing(20);
    fields->addWidget(new QLabel(tr("ID No."), search));
    fields->addWidget(liIDEdit);
    fields->addStretch();
    auto* searchButtons = new QHBoxLayout;
    searchButtons->addStretch();
    btnQuery = new CustomMainBtn(search);
    btnQuery->setText(tr(" Search"));
    btnReset = new CustomComBtn(search);
    btnReset->setText(tr("Reset"));
    searchButtons->addWidget(btnQuery);
    searchButtons->addWidget(btnReset);
    searchLayout->addLayout(fields);
    searchLayout->addLayout(searchButtons);
    rightLayout->addWidget(search);

    auto* tools = Named<QFrame>("framePanelAccess", right);
    auto* toolLayout = Boxes::H(tools, 6, QMargins(10, 4, 10, 4));
    AllChk = new CustomCheck(tools);
    AllChk->SetText(tr("Select All"));
    btnAdd = LibFormActionButton(tools, tr("Add"), 80, 12, 13, 14);
    btnDel = LibFormActionButton(tools, tr("Delete"), 80, 18, 19, 20);
    btnImport = LibFormActionButton(tools, tr("Import"), 100, 29, 30, 671);
    btnExport = LibFormActionButton(tools, tr("Export"), 80, 487, 488, 671);
    btnDownload = LibFormActionButton(tools, tr("Generate Template"), 100, 32, 33, 671);
    auto* menu = new CustomMenu(btnAdd);
    m_pActSingle = menu->addAction(tr("Add One Person"));
    m_pActBatch = menu->addAction(tr("Batch Add"));
    btnAdd->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, btnAdd, &CustomIconBtn::slotShowMenu);
    connect(menu, &QMenu::aboutToHide, btnAdd, &CustomIconBtn::slotHideMenu);
    btnPic = Named<QPushButton>("BehImageBtn", tools);
    btnPic->setToolTip(tr("Image"));
    btnTable = Named<QPushButton>("BehTableBtn", tools);
    btnTable->setToolTip(tr("List"));
    // A click toggles a checkable button by itself, so the two click slots set both states by hand
    // to keep exactly one pressed.
    for (QPushButton* b : {btnPic, btnTable}) {
        b->setCheckable(true);
        b->setFixedSize(30, 30);
    }
    toolLayout->addWidget(AllChk);
    for (QWidget* w : {static_cast<QWidget*>(btnAdd), static_cast<QWidget*>(btnDel), static_cast<QWidget*>(btnImport),
                       static_cast<QWidget*>(btnExport), static_cast<QWidget*>(btnDownload)})
        toolLayout->addWidget(w);
    toolLayout->addStretch();
    toolLayout->addWidget(btnPic);
    toolLayout->addWidget(btnTable);
    rightLayout->addWidget(tools);

    auto* results = Named<QFrame>("FrameNoneBorder", right);
    auto* resultLayout = Boxes::V(results, Boxes::kStyleSpacing, QMargins(0, 0, 0, 0));
    m_pGrid = Named<PicTableWidget>("FaceLibPicTabelWdt", results);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setSelectionMode(QAbstractItemView::MultiSelection);
    m_pGrid->horizontalHeader()->hide();
    m_pGrid->verticalHeader()->hide();
    tableView = new TableViewEx(results);
    tableView->horizontalHeader()->setObjectName(QStringLiteral("AccessFaceHeadView"));
    resultLayout->addWidget(m_pGrid);
    resultLayout->addWidget(tableView);
    rightLayout->addWidget(results, 1);
    widgetpage = new CommonPageWdt(right);
    rightLayout->addWidget(widgetpage);
    splitter->setStretchFactor(1, 1);
}

// Only the persons' changes, and not during an import.
void AccessFaceLibForm::slotReportEvent(const SvcEvent& ev)
{
    if (m_bImporting)
        return;
    // Changes in other libraries are passed over, since their persons are not on show.
    if (ev.Type() == SVC_EVENT_PERSONS_CHANGED && ev.Param1() == m_lLibId) {
        m_nTotal = 0;
        // Stays on the shown page, so a deletion on page 3 does not throw the operator back to
        // page 1.
        QueryShownPage();
        RefreshView();
    }
}

// Brings the form back to no library chosen. The list is emptied before RefreshAll, since the
// table takes its rows from it, and the fields are cleared so that the next library is not
// searched with old words.
void AccessFaceLibForm::ResetPage()
{
    liNameEdit->clear();
    liIDEdit->clear();
    m_pGrid->clear();
    m_pGrid->setRowCount(0);
    m_listMembers.clear();
    m_pModel->ClearChecked();
    m_pModel->RefreshAll();
    m_lLibId = -1;
    m_nTotal = 0;
    widgetpage->ResetPaging();
    // The bar's total goes with the members it counted.
    widgetpage->SetTotalCount(0);
    m_pTree->Reset();
}

// The library is a fixed part of the condition, and an empty field adds nothing: with a name typed
// and no ID number there are two items, with both typed three. The page is left for QueryPage to
// set.
CAlarmQueryCond AccessFaceLibForm::BuildQueryCond() const
{
    CAlarmQueryCond cond;
    cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(m_lLibId)));
    if (!liNameEdit->text().isEmpty())
        cond.listItem.push_back(CAlarmQueryCondItem(34, 0, liNameEdit->text().toStdString()));
    if (!liIDEdit->text().isEmpty())
        cond.listItem.push_back(CAlarmQueryCondItem(39, 0, liIDEdit->text().toStdString()));
    return cond;
}

void AccessFaceLibForm::slotResetFaceLib()
{
    widgetpage->ResetPaging();
}

void AccessFaceLibForm::slotQueryLib(COMMON_ID lLibId)
{
    // Must be set before the query, because BuildQueryCond reads it. Text in the search fields
    // stays in force for the new library.
    m_lLibId = lLibId;
    m_nTotal = 0;
    QueryFirstPage();
    RefreshView();
}

void AccessFaceLibForm::slotBtnQueryClicked()
{
    m_nTotal = 0;
    QueryFirstPage();
    RefreshView();
}

void AccessFaceLibForm::slotBtnResetClicked()
{
    liNameEdit->clear();
    liIDEdit->clear();
    slotBtnQueryClicked();
}

// Fetches the page the bar stands on. Say there are 33 members at 16 a page, page 3 is on show and
// its one member is deleted: the query from 32 brings no rows and a total of 32, the bar falls
// back to page 2, and the second query starts at 16. If the first query fails, the list and the
// total on the bar are emptied.
void AccessFaceLibForm::QueryShownPage()
{
    const int perPage = widgetpage->GetPerPageNum();
    // A bar that reports page 0 would give a start of -16; the lower bound keeps it at 0.
    const int page = std::max(1, widgetpage->GetCurPage());
    if (m_lLibId == -1 || !QueryPage((page - 1) * perPage, perPage)) {
        m_listMembers.clear();
        widgetpage->SetTotalCount(0);
        return;
    }
    // The new total has put the bar on its last page: fetch that one.
    if (m_listMembers.isEmpty() && m_nTotal > 0 && widgetpage->GetCurPage() < page)
        QueryPage((widgetpage->GetCurPage() - 1) * perPage, perPage);
}

void AccessFaceLibForm::QueryFirstPage()
{
    // The bar goes with the rows: page 1 is what is fetched.
    widgetpage->SetFirstPage();
    if (m_lLibId == -1 || !QueryPage(0, widgetpage->GetPerPageNum())) {
        // The members of another library must not stay under this one's name.
        m_listMembers.clear();
        widgetpage->SetTotalCount(0);
    }
}

// With a total of 0 there is no page to fetch. If the query fails, the old rows stay on show.
void AccessFaceLibForm::slotPageChangeSearch(int nStart, int nCount)
{
    if (widgetpage->GetTotalCount() <= 0)
        return;
    if (QueryPage(nStart, nCount))
        RefreshView();
}

// Asks for nCount members from the zero-based nStart; page 2 of 16 starts at 16. On an error it
// shows a notice, leaves list, total and bar as they were and returns false, so that the caller
// decides whether the old rows may stay.
bool AccessFaceLibForm::QueryPage(int nStart, int nCount)
{
    CAlarmQueryCond cond = BuildQueryCond();
    cond.nPageSize = nCount;
    cond.nStartIndex = nStart;
    QList<CFaceInfo> list;
    unsigned int total = 0;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->FaceQueryLib(-1, cond, total, list) : kSvcMissing;
    if (rc != 0) {
        ShowNotice(MSG_KIND_ERROR, LibFormErrorText(rc));
        return false;
    }
    m_nTotal = total;
    m_listMembers = list;
    widgetpage->SetTotalCount(static_cast<int>(total));
    return true;
}

// Draws just the current view; the other one catches up in slotBtnPicClicked or
// slotBtnTableClicked when the operator switches to it. The table's checks are dropped, since they
// were made on the rows shown before.
void AccessFaceLibForm::RefreshView()
{
    if (btnPic->isChecked()) {
        FillPictureTiles();
        return;
    }
    m_pModel->ClearChecked();
    m_pModel->RefreshAll();
    m_pModel->SyncHeaderCheck();
    tableView->HeaderEx()->setbCheckedType(false);
}

void AccessFaceLibForm::FillPictureTiles()
{
    m_pGrid->clear();
    AllChk->SetChecked(false);
    m_pGrid->setColumnCount(kLibFormTilesPerRow);
    // Rounds up: 9 members give (9 + 7) / 8 = 2 rows, 16 give 2 as well, and an empty list gives
    // 0.
    const int rows = (m_listMembers.size() + kLibFormTilesPerRow - 1) / kLibFormTilesPerRow;
    m_pGrid->setRowCount(rows);
    for (int i = 0; i < m_listMembers.size(); ++i) {
        CFaceInfo& f = m_listMembers[i];
        auto* tile = new FaceShowPictrueWdt(f.lFaceId, true, true, true, 0, m_pGrid);
        tile->slot_OnFaceInfoEdit(f);
        connect(tile, &FaceShowPictrueWdt::sig_editFaceInfo, this, &AccessFaceLibForm::slotEditFaceInfo);
        connect(tile, &FaceShowPictrueWdt::sig_delFaceShowPictrue, this, &AccessFaceLibForm::slotDelFaceInfo);
        connect(tile, &FaceShowPictrueWdt::checkStateChanged, this, &AccessFaceLibForm::slotPicCheckStateChanged);
        // Filled row by row: the member at index 10 lands in row 1, column 2, both counted from 0.
        m_pGrid->setCellWidget(i / kLibFormTilesPerRow, i % kLibFormTilesPerRow, tile);
    }
    m_pGrid->setRowCount(rows);
    m_pGrid->resizeRowsToContents();
    m_pGrid->resizeColumnsToContents();
}

// Carries the checks over from the table to the tiles. The ids can be set only after
// FillPictureTiles has made the tiles, and Select All comes last because FillPictureTiles has
// unchecked it.
void AccessFaceLibForm::slotBtnPicClicked()
{
    const QList<COMMON_ID> checked = m_pModel->Checked();
    btnPic->setChecked(true);
    btnTable->setChecked(false);
    m_pGrid->show();
    AllChk->show();
    tableView->hide();
    FillPictureTiles();
    m_pGrid->SetCheckedIds(checked);
    AllChk->SetChecked(m_pGrid->IsAllChecked());
}

// Carries the checks back from the tiles to the table. No query is needed, as the model works on
// the same list.
void AccessFaceLibForm::slotBtnTableClicked()
{
    QList<COMMON_ID> checked;
    m_pGrid->GetCheckedIds(checked);
    btnTable->setChecked(true);
    btnPic->setChecked(false);
    tableView->show();
    m_pGrid->hide();
    AllChk->hide();
    m_pModel->SetChecked(checked);
    m_pModel->SyncHeaderCheck();
    m_pModel->RefreshAll();
}

void AccessFaceLibForm::slotAllChkChanged()
{
    m_pGrid->SetAllChecked(AllChk->IsChecked());
}

void AccessFaceLibForm::slotPicCheckStateChanged()
{
    AllChk->SetChecked(m_pGrid->IsAllChecked());
}

void AccessFaceLibForm::slotMouseEnterEncView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void AccessFaceLibForm::slotCheckAll(int nColumn)
{
    if (nColumn == 0)
        m_pModel->ToggleAllChecked();
}

// Asks the view on show, because the two keep their checks apart and are matched when the view is
// switched.
QList<COMMON_ID> AccessFaceLibForm::CheckedIds() const
{
    QList<COMMON_ID> ids;
    if (btnPic->isChecked())
        m_pGrid->GetCheckedIds(ids);
    else
        ids = m_pModel->Checked();
    return ids;
}

// Looks at the table's checks, not those of the tiles. Rows are tried from the top: with rows 2
// and 5 checked it gives 2, and -1 means none.
int AccessFaceLibForm::GetFirstCheckedRow() const
{
    for (int row = 0; row < m_listMembers.size(); ++row)
        if (m_pModel->IsChecked(m_listMembers.at(row).lFaceId))
            return row;
    return -1;
}

void AccessFaceLibForm::slotBtnDelClicked()
{
    const QList<COMMON_ID> ids = CheckedIds();
    if (ids.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    // ShowMessage gives 1 for yes; with another answer nothing is deleted.
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
        return;
    DeleteMembers(ids);
}

void AccessFaceLibForm::slotDelMember()
{
    const int row = GetFirstCheckedRow();
    if (row < 0)
        return;
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
        return;
    DeleteMembers({m_listMembers.at(row).lFaceId});
}

void AccessFaceLibForm::slotDelFaceInfo(COMMON_ID lFaceId)
{
    // The id comes from a tile, so it is first looked up among the members of the page; for an
    // unknown id the operator is not even asked.
    bool present = false;
    for (const CFaceInfo& f : m_listMembers)
        present = present || f.lFaceId == lFaceId;
    if (!present)
        return;
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Are you sure you want to delete it?")) != 1)
        return;
    DeleteMembers({lFaceId});
}

// A zero code covers the call as a whole; how the single ids fared is in the result list, which is
// shown in that case.
void AccessFaceLibForm::DeleteMembers(const QList<COMMON_ID>& listId)
{
    if (listId.isEmpty())
        return;
    std::list<long long> ids(listId.begin(), listId.end());
    std::list<CBatchTaskResult> results;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->AccessBatchFaceDel(m_lLibId, ids, results) : kSvcMissing;
    if (rc != 0)
        ShowNotice(MSG_KIND_ERROR, LibFormErrorText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(results, false);
    m_pModel->SyncHeaderCheck();
}

void AccessFaceLibForm::slotEditMember()
{
    const int row = GetFirstCheckedRow();
    if (row < 0)
        return;
    // A copy, because exec runs its own event loop: a persons-changed event can replace
    // m_listMembers while the dialog is open.
    CFaceInfo member = m_listMembers.at(row);
    AccessLibMemberDlg dlg(member, AccessLibMemberDlg::ModeEdit, false, this);
    dlg.exec();
}

void AccessFaceLibForm::slotEditFaceInfo(COMMON_ID lFaceId)
{
    for (const CFaceInfo& f : m_listMembers) {
        if (f.lFaceId != lFaceId)
            continue;
        CFaceInfo member = f;
        AccessLibMemberDlg dlg(member, AccessLibMemberDlg::ModeEdit, false, nullptr);
        dlg.exec();
        // The loop must end here, as the list it walks may have been replaced during exec.
        return;
    }
    MyMessagBox::ShowMessage(MSGBOX_OK, tr("No matches found."));
}

void AccessFaceLibForm::slotActSingleAddClicked()
{
    CFaceInfo empty;
    slotSingleAddClicked(empty);
}

void AccessFaceLibForm::slotSingleAddClicked(CFaceInfo& oFace)
{
    AddOnePerson(oFace, {});
}

// Adds one person in two steps, the person dialog and then the library chooser. The chooser's way
// back starts this method again with the face it hands over and the libraries ticked so far, so
// the choice is not lost. Such a step nests one call deeper, and the outer dialogs live until the
// inner call returns.
void AccessFaceLibForm::AddOnePerson(CFaceInfo& oFace, const QList<COMMON_ID>& listTicked)
{
    // An id from an earlier record must not go along with a new person. The caller's object is
    // changed too, as oFace is a reference.
    oFace.lFaceId = 0;
    CFaceInfo copy = oFace;
    AccessLibMemberDlg person(copy, AccessLibMemberDlg::ModeCollect, true, this);
    AccessSelectLibDlg chooser(0, 1, this);
    chooser.SetCheckedLibIds(listTicked);
    // The slot gets a reference and captures the local chooser, so it has to run inside the emit,
    // while both still exist.
    connect(
        &chooser, &AccessSelectLibDlg::sigBtnPreClicked, this,
        [this, &chooser](CFaceInfo& oBack) {
            QList<COMMON_ID> ticked;
            chooser.GetCheckedLibIds(ticked);
            AddOnePerson(oBack, ticked);
        },
        Qt::DirectConnection);
    if (person.exec() != QDialog::Accepted)
        return;
    // Accepting the dialog is not enough: copy must have been filled before the chooser gets it.
    if (!person.GetFaceInfo(copy))
        return;
    chooser.AddFaceInfo(copy);
    chooser.exec();
}

// The libraries are chosen first and apply to the whole batch; cancelling the chooser ends it
// before a picture is picked.
void AccessFaceLibForm::slotActBatchAddClicked()
{
    AccessSelectLibDlg chooser(m_lLibId, 0, this);
    if (chooser.exec() != QDialog::Accepted)
        return;
    QList<COMMON_ID> libs;
    chooser.GetCheckedLibIds(libs);
    QList<qint64> ids;
    for (COMMON_ID id : libs)
        ids.append(id);
    // The dialog is reused, so the libraries of the last batch have to be replaced before it
    // opens.
    m_pBatchAdd->SetLibraries(ids);
    m_pBatchAdd->exec();
}

// While an import runs, the flag makes slotReportEvent ignore changes, which would otherwise lead
// to a query for each event. A call with bImporting false and bRefresh true then fetches page 1
// once to make up for them; with both true just the flag is set.
void AccessFaceLibForm::slotRefresh(bool bImporting, bool bRefresh)
{
    m_bImporting = bImporting;
    if (bRefresh && !bImporting) {
        m_nTotal = 0;
        QueryFirstPage();
        RefreshView();
    }
}
