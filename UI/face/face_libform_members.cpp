// The member views of the library page: the members of one page as a table
// or a picture grid, check marks kept across the pages of one library, the
// search, paging, and editing and deleting members.
#include "face/face_common.h"
#include "core/notice.h"
#include "core/form_parts.h"
#include "face/face_libform.h"
#include "face/facelibmemberdlg.h"
#include "face/facelibmemebermodel.h"
#include "recognition/faceshowpictruewdt.h"
#include "face/facewipeindlg.h"

#include "widgets/pop_info.h"
#include "core/svc.h"
#include "core/txterrcode.h"
#include "framework/commonpagewdt.h"
#include "framework/mymessagbox.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"
#include "widgets/customcheck.h"
#include "widgets/pictablewidget.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {
// Tile i of the grid goes to row i / 8 and column i % 8. 17 members fill two rows and put one tile
// in the third.
const int kMemberGridColumns = 8;
// The operation column's own width; as the last it stretches over the rest.
const int kOperationWidth = 150;
} // namespace

// Builds both views over the same page of members. The model is given the address of listFace, so
// that list has to stay one object for the form's life: QueryMembers assigns a new content to it
// and the model then refreshes.
void FaceLibForm::SetupMemberViews(QLayout* pViews)
{
    widgetpage->SetPerPageList({16, 24, 32});
    pModel = new FaceLibMemeberModel(tableView, &listFace);
    tableView->setModel(pModel);
    tableView->horizontalHeader()->setStretchLastSection(true);
    auto* delegate = new NoFocusDelegate(tableView, tableView);
    // Names are often longer than their column: they end in "…", the whole
    // name is the cell's tool tip.
    delegate->SetElideText(true);
    tableView->setItemDelegate(delegate);
    tableView->SetOperateList({OPERAT_EDIT, OPERAT_DELETE}, FaceLibMemeberModel::kColOperation);
    const int widths[][2] = {{0, 25}, {1, 100}, {2, 100}, {3, 120}, {8, 150}, {FaceLibMemeberModel::kColOperation, kOperationWidth}};
    for (const auto& w : widths)
        tableView->setColumnWidth(w[0], w[1]);
    // Column widths depend on the texts shown, so they are fitted again after each reset of the
    // model.
    connect(pModel, &QAbstractItemModel::modelReset, this, &FaceLibForm::FitMemberColumns);
    // The grid gets the table's parent, because the two take turns in the same place: one button
    // shows the grid and hides the table, the other does the reverse.
    tableWidget = Named<PicTableWidget>("FaceLibPicTabelWdt", tableView->parentWidget());
    tableWidget->setColumnCount(kMemberGridColumns);
    tableWidget->horizontalHeader()->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->setShowGrid(false);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->hide();
    pViews->addWidget(tableWidget);
    // The table has its check for all members in header column 0. This separate box serves the
    // grid, whose header is hidden, and starts hidden with it.
    AllChk->hide();

    connect(tableView, &QTableView::entered, this, &FaceLibForm::mouseEnterEncView);
    connect(tableView->horizontalHeader(), &QHeaderView::sectionPressed, this, &FaceLibForm::OnCheckAll);
    connect(tableView, &TableViewEx::sigDevEdit, this, &FaceLibForm::OnEditMember);
    connect(tableView, &TableViewEx::sigItemDelete, this, &FaceLibForm::OnDelMember);
    // HeaderEx can give null. Then the header is left without the model's news of whether
    // everything is checked.
    if (TableViewHeaderEx* header = tableView->HeaderEx())
        connect(pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
    connect(AllChk, qOverload<>(&CustomCheck::clicked), this, &FaceLibForm::OnAllChkChanged);
    connect(widgetpage, &CommonPageWdt::sigPageChange, this, &FaceLibForm::slotPageChanged);
    connect(widgetpage, &CommonPageWdt::sigPerNumberChange, this, &FaceLibForm::slotPageComboChange);
    connect(btnPic, &QPushButton::clicked, this, &FaceLibForm::on_btnPic_clicked);
    connect(btnTable, &QPushButton::clicked, this, &FaceLibForm::on_btnTable_clicked);
    connect(btnDel, &QPushButton::clicked, this, &FaceLibForm::on_btnDel_clicked);
    connect(btnWipeIn, &QPushButton::clicked, this, &FaceLibForm::on_btnWipeIn_clicked);
}

// Runs after each model reset. Column 1 comes last, because its limit is what the other visible
// columns leave over once they have their final widths.
void FaceLibForm::FitMemberColumns()
{
    // The texts are shown whole where the table has room ("Chloe Kowalski",
    // not "Chloe Kowal…"): the other columns first, then the names in the
    // room the row leaves beside the operations; beyond it a name ends in
    // "…" with the whole name in its tip. A column is never narrowed.
    FitColumnsToContent(tableView, {2, 3, 4, 5, 6, 7, 8});
    // The operation column counts with its fixed 150 and not with columnWidth. As the stretched
    // last section it reports all the spare width, which would leave nothing for the names.
    const int operations = FaceLibMemeberModel::kColOperation;
    int others = tableView->isColumnHidden(operations) ? 0 : kOperationWidth;
    for (int c = 0; c < tableView->model()->columnCount(); ++c)
        if (c != 1 && c != operations && !tableView->isColumnHidden(c))
            others += tableView->columnWidth(c);
    // With a viewport of 1000 and 820 taken by the others, column 1 may grow to 180. When the
    // others alone exceed the viewport, the limit is held at 0 instead of turning negative.
    FitColumnsToContent(tableView, {1}, qMax(0, tableView->viewport()->width() - others));
}

// The check state of btnPic is the form's record of which view is active. The button handlers
// therefore set btnPic and btnTable themselves, in opposite states.
bool FaceLibForm::IsPictureView() const
{
    return btnPic->isChecked();
}

// Asks the view in use: the tiles of the grid, or the model behind the table.
void FaceLibForm::GetCheckedIds(QList<COMMON_ID>& listId) const
{
    if (IsPictureView())
        tableWidget->GetCheckedIds(listId);
    else
        listId = pModel->Checked();
}

// Turns the checked ids into full records, in page order. An id whose member is not in listFace
// gives no record, so the result can be shorter than the list of ids.
void FaceLibForm::GetCheckedFaces(QList<CFaceInfo>& listFaces) const
{
    listFaces.clear();
    QList<COMMON_ID> ids;
    GetCheckedIds(ids);
    for (const CFaceInfo& f : listFace) {
        if (ids.isEmpty())
            break;
        // removeOne both tests for the id and takes it out, which lets the loop stop early. With 7
        // and 9 checked on a page of 5, 7, 9 and 11, it ends before looking at 11.
        if (ids.removeOne(f.lFaceId))
            listFaces.append(f);
    }
}

// Clears the view in use. The table's model needs a refresh afterwards to show it, while the grid
// changes its tiles directly.
void FaceLibForm::ClearChecked()
{
    if (IsPictureView()) {
        tableWidget->SetAllChecked(false);
    } else {
        pModel->ClearChecked();
        pModel->RefreshAll();
    }
}

// Looks at the loaded page alone: false does not mean that the library lacks the member.
bool FaceLibForm::IsFaceOnPage(COMMON_ID lFaceId) const
{
    for (const CFaceInfo& f : listFace)
        if (f.lFaceId == lFaceId)
            return true;
    return false;
}

// Reads the current page into listFace. Checks are saved before the list is replaced, as they
// belong to the old page. When the service fails, the method returns before that assignment, so
// the old members stay on view.
void FaceLibForm::QueryMembers()
{
    const int perPage = widgetpage->GetPerPageNum();
    // Pages count from 1. The lower bound keeps the start index from going negative when the
    // paging bar reports 0.
    const int page = qMax(1, widgetpage->GetCurPage());
    CAlarmQueryCond cond = BuildQueryCond();
    cond.nPageSize = perPage;
    // With 24 members per page, page 3 starts at index 48.
    cond.nStartIndex = perPage * (page - 1);
    // bResetChecks works once: it drops the checks kept from earlier pages and is lowered again.
    // Without it the checks of the page being left are stored, so that they can come back on
    // return.
    if (bResetChecks) {
        pModel->ForgetKeptChecks();
        bResetChecks = false;
    } else {
        pModel->SavePageChecks();
    }
    CServiceManager* svc = Svc();
    QList<CFaceInfo> result;
    int rc = svc ? svc->FaceQueryLib(lCurLibId, cond, nTotal, result) : kSvcMissing;
    // SVC_OK also proves that svc is not null, so the second call needs no test. With 24 per page
    // and page 3 found empty, the query is repeated from index 24 and the paging bar is moved to
    // page 2. The page >= 2 test keeps the index at 0 or above.
    if (rc == SVC_OK && nTotal > 0 && result.isEmpty() && page >= 2) {
        // The page emptied under us (the last members deleted): the one before.
        cond.nStartIndex = perPage * (page - 2);
        widgetpage->SetCurPage(page - 1);
        rc = svc->FaceQueryLib(lCurLibId, cond, nTotal, result);
    }
    if (rc != SVC_OK) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    listFace = result;
    widgetpage->SetTotalCount(static_cast<int>(nTotal));
}

// Puts the checks belonging to the new page into the model first and then draws from them, so the
// view in use shows the restored marks.
void FaceLibForm::RefreshView()
{
    pModel->ClearChecked();
    pModel->RestorePageChecks();
    if (IsPictureView()) {
        FillPictureGrid();
        tableWidget->SetCheckedIds(pModel->KeptChecks());
        // An empty page must not show the box as checked, whatever the grid answers when it has no
        // tiles.
        AllChk->SetChecked(!listFace.isEmpty() && tableWidget->IsAllChecked());
    } else {
        pModel->RefreshAll();
    }
    // The paging bar is of use only with a library chosen (-1 means none) and at least one member
    // found.
    widgetpage->setVisible(lCurLibId != -1 && nTotal > 0);
}

// The order matters: the query saves the old checks and loads the list, the view restores the
// checks of the new page, and the header can be matched to them only after that. After a failed
// query the view is drawn again from the old list.
void FaceLibForm::RefreshMembers()
{
    QueryMembers();
    RefreshView();
    pModel->SyncHeaderCheck();
}

// Builds the grid anew from listFace, with new tiles each time. Callers therefore set the checks
// after this call; set before it, they would go with the old tiles.
void FaceLibForm::FillPictureGrid()
{
    tableWidget->clearContents();
    AllChk->SetChecked(false);
    // Removing the rows also removes the tiles in them. The table owns the widgets given to
    // setCellWidget, so nothing is deleted by hand.
    tableWidget->setRowCount(0);
    tableWidget->setColumnCount(kMemberGridColumns);
    // Starts before the first row, so that the first tile's insertRow makes row 0. For an empty
    // list it stays -1 and the final row count is 0.
    int row = -1;
    for (int i = 0; i < listFace.size(); ++i) {
        if (i % kMemberGridColumns == 0)
            tableWidget->insertRow(++row);
        CFaceInfo& face = listFace[i];
        auto* tile = new FaceShowPictrueWdt(face.lFaceId, true, bEditable, false, 0, tableWidget);
        tableWidget->setCellWidget(row, i % kMemberGridColumns, tile);
        // The tile is filled before its signals are connected, so what it reports while filling
        // does not reach the form.
        tile->slot_OnFaceInfoEdit(face);
        connect(tile, &FaceShowPictrueWdt::sig_editFaceInfo, this, &FaceLibForm::slot_OnEditFaceInfo);
        connect(tile, &FaceShowPictrueWdt::checkStateChanged, this, &FaceLibForm::OnPicCheckStateChanged);
        connect(tile, &FaceShowPictrueWdt::sig_delFaceShowPictrue, this, &FaceLibForm::slot_OnDelFaceInfo);
    }
    tableWidget->setRowCount(row + 1);
    // The sizes come from the tiles, so this has to follow the loop.
    tableWidget->resizeRowsToContents();
    tableWidget->resizeColumnsToContents();
}

void FaceLibForm::on_btnPic_clicked()
{
    // Copied before the grid is rebuilt. Check changes reported by tiles are written to the model
    // through TakeGridChecks, and the copy is not touched by them.
    const QList<COMMON_ID> remembered = pModel->Checked();
    btnPic->setChecked(true);
    btnTable->setChecked(false);
    tableWidget->show();
    tableView->hide();
    AllChk->show();
    FillPictureGrid();
    tableWidget->SetCheckedIds(remembered);
    AllChk->SetChecked(!listFace.isEmpty() && tableWidget->IsAllChecked());
}

// The way back from the grid: its checks are collected first and handed to the model, then the
// header and the rows are brought in line with them.
void FaceLibForm::on_btnTable_clicked()
{
    QList<COMMON_ID> ids;
    tableWidget->GetCheckedIds(ids);
    btnTable->setChecked(true);
    btnPic->setChecked(false);
    tableView->show();
    tableWidget->hide();
    AllChk->hide();
    pModel->SetChecked(ids);
    pModel->SyncHeaderCheck();
    pModel->RefreshAll();
}

// After a tick on one tile the box for all follows, and the model learns of it at once, though its
// table is hidden.
void FaceLibForm::OnPicCheckStateChanged()
{
    AllChk->SetChecked(tableWidget->IsAllChecked());
    TakeGridChecks();
}

void FaceLibForm::OnAllChkChanged()
{
    tableWidget->SetAllChecked(AllChk->IsChecked());
    TakeGridChecks();
}

// Passes the model's present list through the grid and stores the outcome, instead of starting
// from an empty list. FirstCheckedMember asks the model in both views, so it depends on this being
// done after each tick.
void FaceLibForm::TakeGridChecks()
{
    QList<COMMON_ID> ids = pModel->Checked();
    tableWidget->UpdateCheckedIds(ids);
    pModel->SetChecked(ids);
}

// A press on another column's header must not change the checks.
void FaceLibForm::OnCheckAll(int nColumn)
{
    if (nColumn == 0)
        pModel->ToggleAllChecked();
}

void FaceLibForm::mouseEnterEncView(QModelIndex index)
{
    pModel->SetHoverRow(index.row());
}

// The page numbers sent with the signal are not needed: QueryMembers reads the page and its size
// from the paging bar.
void FaceLibForm::slotPageChanged(int, int)
{
    RefreshMembers();
}

// Page numbers mean other members once the size changes: page 3 starts at 32 with 16 per page and
// at 64 with 32. The library is therefore selected again rather than just refreshed.
void FaceLibForm::slotPageComboChange()
{
    SelectLibrary(lCurLibId);
}

void FaceLibForm::on_btnQuery_clicked()
{
    // Comes before the selection, as the page held by the bar decides where the next query starts.
    widgetpage->ResetPaging();
    SelectLibrary(lCurLibId);
}

// Both the current checks and those kept from other pages go, and the search runs last, when the
// fields are already cleared.
void FaceLibForm::on_btnReset_clicked()
{
    liNameEdit->clear();
    liIDEdit->clear();
    rabtnunlimit->setChecked(true);
    pModel->ClearChecked();
    pModel->ForgetKeptChecks();
    on_btnQuery_clicked();
}

// Makes the member the only checked one, in either view.
void FaceLibForm::CheckOnly(COMMON_ID lFaceId)
{
    // Clearing the tiles can report back through OnPicCheckStateChanged and write to the model.
    // The model is therefore set after this step, and the one tile is checked last.
    tableWidget->SetAllChecked(false);
    pModel->SetChecked({lFaceId});
    tableWidget->SetCheckedIds({lFaceId});
}

// The face comes by value: while the dialog is open, a refresh can replace listFace and the record
// in it. With bKeepPage, an accepted edit lowers bResetPage and a cancelled one raises it; without
// it the flag is left alone.
void FaceLibForm::EditMember(CFaceInfo oFace, bool bKeepPage)
{
    FaceLibMemberDlg dlg(oFace, FaceLibMemberDlg::kModeEdit, this);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    if (bKeepPage)
        bResetPage = !accepted;
}

void FaceLibForm::slot_OnEditFaceInfo(COMMON_ID lFaceId)
{
    for (const CFaceInfo& f : listFace) {
        if (f.lFaceId == lFaceId) {
            CheckOnly(lFaceId);
            EditMember(f, true);
            // Leaves at once, because f may refer to an element that was replaced while the dialog
            // was open.
            return;
        }
    }
    MyMessagBox::ShowMessage(MSGBOX_OK, tr("No matches found."));
}

// Gives the first checked member in page order, or null when none on this page is checked. The
// pointer leads into listFace and holds only until the next query replaces the list.
const CFaceInfo* FaceLibForm::FirstCheckedMember() const
{
    for (const CFaceInfo& f : listFace)
        if (pModel->IsChecked(f.lFaceId))
            return &f;
    return nullptr;
}

void FaceLibForm::OnEditMember()
{
    if (const CFaceInfo* face = FirstCheckedMember())
        EditMember(*face, false);
}

void FaceLibForm::AskDeleteMember(const CFaceInfo& oFace)
{
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Do you want to delete it?")) != 1)
        return;
    // The last member of a later page is about to go, so the bar steps back first: with one member
    // left on page 3, the next query reads page 2.
    if (widgetpage->GetCurPage() >= 2 && listFace.size() == 1)
        widgetpage->SetCurPage(widgetpage->GetCurPage() - 1);
    DeleteFaces({oFace.lFaceId});
}

void FaceLibForm::slot_OnDelFaceInfo(COMMON_ID lFaceId)
{
    for (const CFaceInfo& f : listFace) {
        if (f.lFaceId != lFaceId)
            continue;
        // Done before the status is tested, so a refused member is also left as the one checked.
        CheckOnly(lFaceId);
        if (f.nStatus != 0) {
            ShowNotice(MSG_KIND_ERROR, tr("The face is in use for monitoring and cannot be deleted."));
            return;
        }
        // Passed as a copy: the question waits for the user, and a refresh in that time can
        // replace the element f refers to.
        AskDeleteMember(CFaceInfo(f));
        return;
    }
}

void FaceLibForm::OnDelMember()
{
    const CFaceInfo* face = FirstCheckedMember();
    if (!face)
        return;
    if (face->nStatus == 1) {
        ShowNotice(MSG_KIND_ERROR, tr("The face is in use for monitoring and cannot be deleted."));
        return;
    }
    AskDeleteMember(CFaceInfo(*face));
}

// Tests what needs no answer first: the library's use, then whether anything is checked. The user
// is asked only when the deletion can be tried. A missing service is refused like a library in
// use.
void FaceLibForm::on_btnDel_clicked()
{
    CServiceManager* svc = Svc();
    if (!svc || svc->isFaceLibMonitor(lCurLibId)) {
        ShowNotice(MSG_KIND_ERROR, tr("This face library is in use for monitoring and cannot be edited."));
        return;
    }
    QList<COMMON_ID> ids;
    GetCheckedIds(ids);
    if (ids.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMessage(MSGBOX_YES_NO, tr("Do you want to delete it?")) != 1)
        return;
    // When as many members are checked as the page holds, the page is taken to become empty and
    // the bar moves back one, as for a single last member.
    if (widgetpage->GetCurPage() >= 2 && ids.size() == listFace.size())
        widgetpage->SetCurPage(widgetpage->GetCurPage() - 1);
    DeleteFaces(std::list<long long>(ids.begin(), ids.end()));
}

// Deletes in one call, which can succeed for some members and fail for others. It does not reload
// the page itself; it brings the checks up to date and shows the result of each member.
void FaceLibForm::DeleteFaces(const std::list<long long>& listId)
{
    if (listId.empty())
        return;
    // Lowered as after an accepted edit, before the service is called, so it already holds when
    // news of the deletion arrives.
    bResetPage = false;
    std::list<long long> ids = listId;
    std::list<CBatchTaskResult> results;
    CServiceManager* svc = Svc();
    const int rc = svc ? svc->BatchFaceDelete(lCurLibId, ids, results) : kSvcMissing;
    if (rc != SVC_OK) {
        ShowNotice(MSG_KIND_ERROR, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    for (const CBatchTaskResult& r : results) {
        // Members that could not be deleted keep their check marks, so the user can try them
        // again.
        if (r.nResult == 0)
            pModel->Forget(r.lId);
    }
    pModel->SyncHeaderCheck();
    PopInfo::GetInstance()->ShowBatchResult(results, false);
}

void FaceLibForm::on_btnWipeIn_clicked()
{
    QList<COMMON_ID> ids;
    GetCheckedIds(ids);
    if (ids.isEmpty()) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select at least one item."));
        return;
    }
    // The dialog gets the library alone; the checked members are dealt with in the slot its signal
    // leads to. The local dialog takes that connection with it when the method ends.
    FaceWipeInDlg dlg(lCurLibId);
    connect(&dlg, &FaceWipeInDlg::sig_BatchWipeIn, this, &FaceLibForm::slot_OnWipeFaceLib);
    dlg.exec();
}
