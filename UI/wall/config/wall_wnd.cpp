/*
 * Draws a wall as a grid of WallCfgPane cells and keeps their bindings, selection, blocks and
 * drags. SetWallInfo builds the cells from a record, and the other methods then work on m_cells,
 * where a cell stays even while it is hidden inside a block. Signals of the panes drive selection
 * and dragging: OnStartPos notes the start, mouseMoveEvent runs the drag, and OnEndPos turns the
 * drop into a swap or a range selection. The bindings are read back with GetBindInfo.
 * SaveSpliceWnds compares the grid with the windows loaded by LoadSceneWnds, so loading has to
 * come before saving.
 */
#include "wall/config/wall_wnd.h"

#include "wall/config/wall_cfgpane.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/dragpayload.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGridLayout>

#include <algorithm>

namespace {

const char* const kWallWndSource = "UI/wall_wnd";
// Side of one screen in scene window coordinates, whatever its pixel size: the screen at row 1,
// column 2 starts at top 10080 and left 20160.
const int kGridUnits = 10080;

} // namespace

WallWnd::WallWnd(QWidget* parent) : WaitTaskWidget(parent, true, false)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallWnd"));
    resize(400, 300);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setHorizontalSpacing(0);
    outer->setVerticalSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    // The inner layout holds the panes at their wall row and column. A block's head takes several
    // grid cells here through its span.
    m_pGrid = new QGridLayout;
    m_pGrid->setObjectName(QStringLiteral("gridLayout"));
    outer->addLayout(m_pGrid, 0, 0);
    installEventFilter(this);
}

WallWnd::~WallWnd()
{
    ClearCells();
}

// Clamps the record's value to 0..36, so loops up to Rows() and Columns() stay inside m_cells: a
// record with 40 rows gives 36, one with -1 gives none.
int WallWnd::Rows() const
{
    return std::min(std::max(m_oWall.nRows, 0), kMaxLines);
}

int WallWnd::Columns() const
{
    return std::min(std::max(m_oWall.nColumns, 0), kMaxLines);
}

// Checks against the array bounds, not the wall's size. Positions beyond the wall still yield null
// because ClearCells resets each slot and SetWallInfo fills only those within Rows() and
// Columns().
WallCfgPane* WallWnd::CellAt(int nRow, int nColumn) const
{
    if (nRow < 0 || nColumn < 0 || nRow >= kMaxLines || nColumn >= kMaxLines)
        return nullptr;
    return m_cells[nRow][nColumn];
}

// Empties the selection first, since it holds plain pointers to the cells deleted below. Deletion
// is immediate, so no cell pointer taken before this call may be used after it.
void WallWnd::ClearCells()
{
    m_listSelected.clear();
    for (auto& row : m_cells) {
        for (WallCfgPane*& cell : row) {
            if (!cell)
                continue;
            m_pGrid->removeWidget(cell);
            delete cell;
            cell = nullptr;
        }
    }
}

// Rebuilds the grid in a fixed order: old cells go, the record is copied, the capability is read
// for it, and then the new cells are made. LoadSplice and GetSpliceState depend on that
// capability, so they are meaningful only after this call.
void WallWnd::SetWallInfo(const CVideoWallInfo& oWall)
{
    m_listSelected.clear();
    ClearCells();
    m_oWall = oWall;
    // Without a service the capability keeps its default values instead of those of the wall shown
    // before.
    m_oCap = CADUCapability();
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->VideoWallGetCap(m_oWall, m_oCap));
    // Holds back repainting until all cells are placed and stretched, so the half-built grid is
    // not drawn.
    setUpdatesEnabled(false);
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Columns(); ++c) {
            // Screens are numbered row by row from 1: in a wall of 4 columns, row 1 and column 2
            // give 1 * 4 + 2 + 1 = 7. The binding and resolution maps use this number as their
            // key.
            const long long screen = static_cast<long long>(r) * m_oWall.nColumns + c + 1;
            auto bind = m_oWall.mapBind.find(screen);
            // An output id of 0 or less counts as no binding and becomes -1, the value the rest of
            // the class tests for.
            const CHN_ID output = bind != m_oWall.mapBind.end() && bind->second.lOutputId > 0 ? bind->second.lOutputId : -1;
            auto res = m_oWall.mapScreenResolution.find(screen);
            auto* cell = new WallCfgPane(r, c, this);
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::OnCfgPaneSelected);
            // Connected after OnCfgPaneSelected on purpose of order: direct slots run in the order
            // of connection, so receivers of select_changed find m_listSelected already updated.
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::select_changed);
            connect(cell, &WallCfgPane::bind_status_changed, this, &WallWnd::bind_status_changed);
            connect(cell, &WallCfgPane::unsplice_window, this, &WallWnd::RestoreSplicedScreen);
            connect(cell, &WallCfgPane::sig_startpos, this, &WallWnd::OnStartPos);
            connect(cell, &WallCfgPane::sig_endpos, this, &WallWnd::OnEndPos);
            m_pGrid->addWidget(cell, r, c);
            cell->m_lChnId = output;
            cell->m_lScreenNo = screen;
            // A screen without its own entry gets 27, which GetScreenResolution leaves out, so it
            // does not come back as an individual setting.
            cell->m_nResolution = res != m_oWall.mapScreenResolution.end() ? res->second : 27;
            cell->RefreshText();
            cell->m_bBound = output != -1;
            cell->UpdateStyle();
            m_cells[r][c] = cell;
        }
    }
    ApplyStretch();
    setUpdatesEnabled(true);
}

// Shares the space among rows and columns. With custom sizes the pixel sizes serve as weights:
// three rows with a standard height of 1080 and a last height of 540 get 1080, 1080 and 540, so
// the last row is given half the weight of the others.
void WallWnd::ApplyStretch()
{
    // QGridLayout remembers the stretch of lines that are no longer used. After going from 4 rows
    // to 2, rows 2 and 3 would still claim space if they were not set back to 0.
    for (int r = 0; r < m_nLastRows; ++r)
        m_pGrid->setRowStretch(r, 0);
    for (int c = 0; c < m_nLastColumns; ++c)
        m_pGrid->setColumnStretch(c, 0);
    const int rows = Rows(), cols = Columns();
    for (int r = 0; r < rows; ++r) {
        int stretch = 1;
        if (m_oWall.bCustomSize)
            stretch = r < rows - 1 ? m_oWall.nStdScreenHeight : std::max(1, m_oWall.nLastRowHeight);
        m_pGrid->setRowStretch(r, std::max(1, stretch));
    }
    for (int c = 0; c < cols; ++c) {
        int stretch = 1;
        if (m_oWall.bCustomSize)
            stretch = c < cols - 1 ? m_oWall.nStdScreenWidth : std::max(1, m_oWall.nLastColumnWidth);
        m_pGrid->setColumnStretch(c, std::max(1, stretch));
    }
    m_nLastRows = rows;
    m_nLastColumns = cols;
}

// The flag decides what a finished drag does in SelectRange: exchange two screens when set, select
// a rectangle when not. Only switching it off touches the cells.
void WallWnd::SetEditable(bool bEditable)
{
    m_bEditable = bEditable;
    if (bEditable)
        return;
    for (auto& row : m_cells)
        for (WallCfgPane* cell : row)
            if (cell)
                cell->HideCloseBtn();
}

// Walks the whole array, hidden cells included, so the screens absorbed in a block keep their own
// entry in the result.
void WallWnd::GetBindInfo(std::map<long long, CVideoWallBindInfo>& mapBind) const
{
    mapBind.clear();
    for (const auto& row : m_cells) {
        for (const WallCfgPane* cell : row) {
            if (!cell || !cell->m_bBound || cell->m_lChnId == -1)
                continue;
            CVideoWallBindInfo info;
            info.lOutputId = cell->m_lChnId;
            mapBind[cell->m_lScreenNo] = info;
        }
    }
}

// Reports only the deviations: a bound screen whose resolution equals that of the wall is left
// out, so m_oWall.nResolution must be current when this is called.
void WallWnd::GetScreenResolution(std::map<long long, int>& mapResolution) const
{
    mapResolution.clear();
    for (const auto& row : m_cells)
        for (const WallCfgPane* cell : row)
            if (cell && cell->m_bBound && cell->m_nResolution != 27 && cell->m_nResolution != m_oWall.nResolution)
                mapResolution[cell->m_lScreenNo] = cell->m_nResolution;
}

// Clears the mark on the pane but leaves m_listSelected alone, which lets callers use it while
// iterating over that list. They remove the entry themselves.
void WallWnd::Unmark(WallCfgPane* pScreen)
{
    pScreen->m_bSelected = false;
    pScreen->UpdateStyle();
}

// Without bMultiSel the given pane replaces the selection, and a null pane just clears it. With
// bMultiSel a pane is toggled, except during a drag, when panes are only added.
void WallWnd::OnCfgPaneSelected(WallCfgPane* pScreen, bool bMultiSel)
{
    if (!bMultiSel) {
        for (WallCfgPane* cell : qAsConst(m_listSelected))
            if (cell != pScreen)
                Unmark(cell);
        m_listSelected.clear();
        if (pScreen)
            m_listSelected.append(pScreen);
        return;
    }
    if (!pScreen)
        return;
    if (m_listSelected.contains(pScreen)) {
        // A rectangle drawn over panes that are already selected must keep them; toggling would
        // drop them from the selection.
        if (m_bDragging)
            return;
        m_listSelected.removeAll(pScreen);
        Unmark(pScreen);
        return;
    }
    // In a drag the panes were not clicked one by one, so the mark is set here. SelectRange relies
    // on this.
    if (m_bDragging) {
        pScreen->m_bSelected = true;
        pScreen->UpdateStyle();
    }
    m_listSelected.append(pScreen);
}

// Answers 1 when the service reports the channel in use, and otherwise also when a cell of this
// grid holds it. The second test covers bindings made here that have not been saved yet.
void WallWnd::GetChannelStatus(CHN_ID lChlId, qint32& lChlStatus)
{
    int status = 0;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->DevGetChannelStatus(lChlId, m_oWall.lWallId, status));
    if (status == 1) {
        lChlStatus = 1;
        return;
    }
    lChlStatus = 0;
    for (const auto& row : m_cells)
        for (const WallCfgPane* cell : row)
            if (cell && cell->m_lChnId == lChlId) {
                lChlStatus = 1;
                return;
            }
}

// Remembers where a drag may begin and clears the flag, so the next mouse move starts a new drag.
// An invalid position is logged and leaves the earlier start as it was.
void WallWnd::OnStartPos(int nRow, int nColumn)
{
    if (nRow < 0 || nRow >= kMaxLines || nColumn < 0 || nColumn >= kMaxLines) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kWallWndSource, __LINE__, QStringLiteral("Invalid param (row: %1, col: %2)").arg(nRow).arg(nColumn));
        return;
    }
    m_nStartRow = nRow;
    m_nStartColumn = nColumn;
    m_bDragging = false;
}

// Finishes a drag; without one the call is ignored. A drop outside the wall or on an unbound
// screen changes nothing but still forgets the start position.
void WallWnd::OnEndPos(int nRow, int nColumn)
{
    if (!m_bDragging)
        return;
    if (nRow >= 0 && nRow < Rows() && nColumn >= 0 && nColumn < Columns() && m_cells[nRow][nColumn]
        && m_cells[nRow][nColumn]->m_bBound)
        SelectRange(nRow, nColumn);
    m_nStartRow = -1;
    m_nStartColumn = -1;
    // Cleared only after SelectRange, because OnCfgPaneSelected reads the flag while the rectangle
    // is being added.
    m_bDragging = false;
}

void WallWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_bDragging) {
        // Set before StartDrag, which returns only when the drag is over. An OnEndPos arriving in
        // the meantime would be ignored without the flag, and a further move would start a second
        // drag.
        m_bDragging = true;
        StartDrag();
    }
    WaitTaskWidget::mouseMoveEvent(pEvent);
}

// The mime data carries only the kind of drag; the source screen is known from m_nStartRow and
// m_nStartColumn. The QDrag takes ownership of the data.
void WallWnd::StartDrag()
{
    auto* data = new QMimeData;
    data->setProperty("type", int(DRAG_TYPE_VIDEO_WINDOW));
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::MoveAction);
    drag->deleteLater();
}

void WallWnd::SelectRange(int nEndRow, int nEndColumn)
{
    m_nEndRow = nEndRow;
    m_nEndColumn = nEndColumn;
    if (m_nStartRow == -1 || m_nStartColumn == -1 || m_nEndRow == -1 || m_nEndColumn == -1) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kWallWndSource, __LINE__,
                   QStringLiteral("Invalid param (start row: %1, start col: %2, end row: %3, end col: %4)")
                       .arg(m_nStartRow)
                       .arg(m_nStartColumn)
                       .arg(m_nEndRow)
                       .arg(m_nEndColumn));
        return;
    }
    // In edit mode the drop exchanges the start and end screens; dropping a screen on itself does
    // nothing.
    if (m_bEditable) {
        if (m_nStartRow != m_nEndRow || m_nStartColumn != m_nEndColumn)
            SwapScreens(m_nStartRow, m_nStartColumn, m_nEndRow, m_nEndColumn);
        return;
    }
    // The drag may run in any direction, hence min and max: from (2, 3) to (0, 1) covers rows 0 to
    // 2 and columns 1 to 3, nine cells. They are added to the selection that exists already.
    for (int r = std::min(m_nStartRow, m_nEndRow); r <= std::max(m_nStartRow, m_nEndRow); ++r) {
        for (int c = std::min(m_nStartColumn, m_nEndColumn); c <= std::max(m_nStartColumn, m_nEndColumn); ++c) {
            WallCfgPane* cell = CellAt(r, c);
            // Cells absorbed in a block are part of their head, not selectable.
            if (cell && cell->m_bBound && !cell->isHidden())
                OnCfgPaneSelected(cell, true);
        }
    }
    // OnCfgPaneSelected was called directly here, not through pane_selected, so the change has to
    // be announced once at the end.
    emit select_changed();
}

// Exchanges two panes together with their outputs and resolutions. The array, the layout and the
// coordinates stored in the panes describe the same positions, so all three must change together.
// The limit 35 is the last index of m_cells.
void WallWnd::SwapScreens(int nRow1, int nColumn1, int nRow2, int nColumn2)
{
    if (nRow1 > 35 || nColumn1 > 35 || nRow2 > 35 || nColumn2 > 35 || nRow1 < 0 || nColumn1 < 0 || nRow2 < 0 || nColumn2 < 0) {
        SYS_LOG_AT(LOG_LEVEL_INVALID, kWallWndSource, __LINE__,
                   QStringLiteral("Invalid param (start row: %1, start col: %2, end row: %3, end col: %4)")
                       .arg(nRow1)
                       .arg(nColumn1)
                       .arg(nRow2)
                       .arg(nColumn2));
        return;
    }
    WallCfgPane* a = m_cells[nRow1][nColumn1];
    WallCfgPane* b = m_cells[nRow2][nColumn2];
    if (!a || !b)
        return;
    m_cells[nRow1][nColumn1] = b;
    m_cells[nRow2][nColumn2] = a;
    m_pGrid->removeWidget(a);
    m_pGrid->removeWidget(b);
    m_pGrid->addWidget(b, nRow1, nColumn1, 1, 1);
    m_pGrid->addWidget(a, nRow2, nColumn2, 1, 1);
    // The number belongs to the position, not to the pane, so it is swapped back. With output 12
    // on screen 1 and 15 on screen 2, screen 1 afterwards has 15 and screen 2 has 12.
    std::swap(a->m_lScreenNo, b->m_lScreenNo);
    a->m_nRow = nRow2;
    a->m_nColumn = nColumn2;
    b->m_nRow = nRow1;
    b->m_nColumn = nColumn1;
    for (WallCfgPane* cell : {a, b}) {
        cell->RefreshText();
        cell->m_bBound = cell->m_lChnId != -1;
        cell->UpdateStyle();
    }
}

// Unbinding needs no selection and is passed to the cells with the channel id. Binding needs
// exactly one selected screen: none is ignored silently, several bring a notice.
void WallWnd::BindChannel(bool bBind, CHN_ID lChnId)
{
    if (!bBind) {
        for (auto& row : m_cells)
            for (WallCfgPane* cell : row)
                if (cell)
                    cell->BindChannel(false, lChnId);
        return;
    }
    if (m_listSelected.isEmpty())
        return;
    if (m_listSelected.size() > 1) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select one screen."));
        return;
    }
    m_listSelected.front()->BindChannel(true, lChnId);
}

// Fills the screens row by row with the channels that the service reports as free for this wall. A
// channel whose status cannot be read is dropped, and without a service nothing is bound. Three
// free channels on a 2 x 2 wall go to screens 1, 2 and 3, and screen 4 is left alone.
void WallWnd::BindAll(const std::list<CHN_ID>& listChn)
{
    CServiceManager* svc = Svc();
    std::list<CHN_ID> free;
    for (CHN_ID id : listChn) {
        int status = 0;
        if (svc && svc->DevGetChannelStatus(id, m_oWall.lWallId, status) == 0 && status == 0)
            free.push_back(id);
    }
    setUpdatesEnabled(false);
    for (int r = 0; r < Rows() && !free.empty(); ++r) {
        for (int c = 0; c < Columns() && !free.empty(); ++c) {
            if (WallCfgPane* cell = m_cells[r][c])
                cell->BindChannel(true, free.front());
            free.pop_front();
        }
    }
    setUpdatesEnabled(true);
}

void WallWnd::UnbindAll()
{
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Columns(); ++c) {
            WallCfgPane* cell = m_cells[r][c];
            if (!cell || !cell->m_bBound)
                continue;
            // A block is dissolved before its head is unbound, so its other screens are shown
            // again as single ones; the loops unbind those on their own turn.
            if (!cell->m_listAbsorbed.isEmpty())
                RestoreSplicedScreen(cell);
            cell->BindChannel(false, cell->m_lChnId);
        }
    }
}

// ---- Splicing

void WallWnd::AddToLine(std::map<int, QList<int>>& mapLine, int nLine, int nPos)
{
    QList<int>& line = mapLine[nLine];
    auto it = std::upper_bound(line.begin(), line.end(), nPos);
    line.insert(it, nPos);
}

bool WallWnd::IsMatrix(const std::map<int, QList<int>>& mapLine, int& nCount)
{
    if (mapLine.empty())
        return false;
    const QList<int>& first = mapLine.begin()->second;
    if (first.isEmpty())
        return false;
    for (int i = 1; i < first.size(); ++i)
        if (first.at(i) != first.at(i - 1) + 1)
            return false;
    for (const auto& line : mapLine)
        if (line.second != first)
            return false;
    nCount = first.size();
    return true;
}

// Turns the selected screens into one block if they are bound, unspliced and form a full
// rectangle. A refusal leaves the selection as it was, so the user can correct it.
void WallWnd::Splice()
{
    if (m_listSelected.size() < 2) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select more than one screen to splice."));
        return;
    }
    std::map<int, QList<int>> rowMap, columnMap;
    int minRow = kMaxLines, minColumn = kMaxLines;
    for (WallCfgPane* cell : qAsConst(m_listSelected)) {
        if (!cell) {
            SYS_LOG_AT(LOG_LEVEL_INVALID, kWallWndSource, __LINE__, QStringLiteral("pScreen is null"));
            return;
        }
        if (!cell->m_listAbsorbed.isEmpty()) {
            ShowNotice(MSG_KIND_ERROR, tr("Please select screen which is not spliced."));
            return;
        }
        if (!cell->m_bBound) {
            ShowNotice(MSG_KIND_ERROR, tr("Please select screens bound to channels of same DC."));
            return;
        }
        AddToLine(rowMap, cell->m_nRow, cell->m_nColumn);
        AddToLine(columnMap, cell->m_nColumn, cell->m_nRow);
        minRow = std::min(minRow, cell->m_nRow);
        minColumn = std::min(minColumn, cell->m_nColumn);
    }
    int columns = 0, rows = 0;
    // Both views are needed. Columns 1 and 2 selected in rows 0 and 2 pass the row test, but the
    // column map then holds rows 0 and 2, which are not consecutive.
    if (!IsMatrix(rowMap, columns) || !IsMatrix(columnMap, rows)) {
        ShowNotice(MSG_KIND_ERROR, tr("Please select matrix of screen to splice."));
        return;
    }
    SpliceScreens(minRow, minColumn, columns, rows);
    for (WallCfgPane* cell : qAsConst(m_listSelected))
        Unmark(cell);
    m_listSelected.clear();
}

// Note the parameter order: the position is row then column, but the size is columns then rows.
// The whole area is checked before the first cell is changed, so a refused block leaves no partial
// result.
void WallWnd::SpliceScreens(int nRow, int nColumn, int nColumns, int nRows)
{
    // A block must lie inside the wall and over single screens only; a scene
    // window that would not is left as it is.
    if (nRows < 1 || nColumns < 1 || nRow < 0 || nColumn < 0 || nRow + nRows > Rows() || nColumn + nColumns > Columns())
        return;
    for (int r = nRow; r < nRow + nRows; ++r) {
        for (int c = nColumn; c < nColumn + nColumns; ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            if (!cell || cell->isHidden() || !cell->m_listAbsorbed.isEmpty())
                return;
        }
    }
    // The top left cell becomes the head and is drawn over the area. The others are hidden and
    // listed in it but stay in m_cells with their bindings, which is how RestoreSplicedScreen can
    // bring them back.
    WallCfgPane* head = m_cells[nRow][nColumn];
    head->m_nColumnSpan = nColumns;
    head->m_nRowSpan = nRows;
    for (int r = nRow; r < nRow + nRows; ++r) {
        for (int c = nColumn; c < nColumn + nColumns; ++c) {
            WallCfgPane* cell = m_cells[r][c];
            m_pGrid->removeWidget(cell);
            if (cell == head)
                continue;
            cell->hide();
            head->m_listAbsorbed.append(cell);
        }
    }
    m_pGrid->addWidget(head, nRow, nColumn, nRows, nColumns);
    head->RefreshText();
    head->m_bBound = head->m_lChnId != -1;
    head->UpdateStyle();
}

// Looks the pointer up in the array before using it, so one that is not in the grid is ignored
// without being dereferenced.
void WallWnd::RestoreSplicedScreen(WallCfgPane* pScreen)
{
    bool found = false;
    for (int r = 0; r < Rows() && !found; ++r)
        for (int c = 0; c < Columns() && !found; ++c)
            found = m_cells[r][c] == pScreen;
    if (!found || !pScreen)
        return;
    m_pGrid->removeWidget(pScreen);
    // The area is read from the head's own position and span, so the span may be reset only after
    // this loop. The head itself is placed again too, as a single cell.
    for (int r = pScreen->m_nRow; r < pScreen->m_nRow + pScreen->m_nRowSpan; ++r) {
        for (int c = pScreen->m_nColumn; c < pScreen->m_nColumn + pScreen->m_nColumnSpan; ++c) {
            WallCfgPane* cell = CellAt(r, c);
            if (!cell)
                continue;
            m_pGrid->addWidget(cell, r, c, 1, 1);
            cell->show();
        }
    }
    pScreen->m_nColumnSpan = 1;
    pScreen->m_nRowSpan = 1;
    pScreen->m_listAbsorbed.clear();
    pScreen->RefreshText();
    pScreen->m_bBound = pScreen->m_lChnId != -1;
    pScreen->UpdateStyle();
}

void WallWnd::Unsplice()
{
    if (m_listSelected.size() != 1)
        return;
    RestoreSplicedScreen(m_listSelected.front());
    for (WallCfgPane* cell : qAsConst(m_listSelected))
        Unmark(cell);
    m_listSelected.clear();
}

// When splicing is not supported the other two results are not written, so callers have to look at
// bSupported first. One selected screen enables the action only if it heads a block, to split it;
// several enable it for splicing.
void WallWnd::GetSpliceState(bool& bSupported, bool& bSplicedSelected, bool& bEnabled) const
{
    if (m_oCap.nOpenWndMode != 2) {
        bSupported = false;
        return;
    }
    bSupported = true;
    if (m_listSelected.isEmpty()) {
        bSplicedSelected = false;
        bEnabled = false;
    } else if (m_listSelected.size() == 1) {
        bSplicedSelected = !m_listSelected.front()->m_listAbsorbed.isEmpty();
        bEnabled = bSplicedSelected;
    } else {
        bSplicedSelected = false;
        bEnabled = true;
    }
}

// The stored list is replaced only after a successful read; a failure keeps the previous one.
// Walls other than decoder walls keep only the windows with nSubKind 0.
void WallWnd::LoadSceneWnds(WALL_ID lWallId)
{
    CServiceManager* svc = Svc();
    std::list<CVideoWallSceneWndBean> wnds;
    if (!svc || svc->VideoWallGetSceneWndList(lWallId, wnds) != 0)
        return;
    m_listSceneWnd.clear();
    for (const CVideoWallSceneWndBean& wnd : wnds)
        if (m_oWall.nWallType == VIDEO_WALL_DECODER || wnd.nSubKind == 0)
            m_listSceneWnd.push_back(wnd);
}

void WallWnd::LoadSplice()
{
    if (m_oCap.nLayerSupport != 0)
        return;
    LoadSceneWnds();
    LoadSplice(std::list<CVideoWallSceneWndBean>(m_listSceneWnd));
}

// Rebuilds blocks from windows, so SetWallInfo must have created the cells before. Window edges
// are inclusive, hence the + 1 in the sizes.
void WallWnd::LoadSplice(const std::list<CVideoWallSceneWndBean>& listWnd)
{
    if (m_oCap.nLayerSupport != 0)
        return;
    m_listSceneWnd = listWnd;
    for (const CVideoWallSceneWndBean& wnd : m_listSceneWnd) {
        const int width = wnd.nRight - wnd.nLeft + 1;
        const int height = wnd.nBottom - wnd.nTop + 1;
        // Only windows at least two screens wide or high make a block. Left 0 and right 20159 give
        // a width of 20160, which exceeds 20159 and yields 2 columns; a single screen has 10080
        // and is skipped.
        if (width > 2 * kGridUnits - 1 || height > 2 * kGridUnits - 1)
            SpliceScreens(wnd.nTop / kGridUnits, wnd.nLeft / kGridUnits, width / kGridUnits, height / kGridUnits);
    }
}

// Describes the grid as windows, keeps those that already exist, and sends only removals and
// additions. The full result stays in m_listSpliceWnd for GetSpliceWnds.
void WallWnd::SaveSpliceWnds(WALL_ID lWallId, int nMode)
{
    if (m_oCap.nLayerSupport != 0)
        return;
    std::list<CVideoWallSceneWndInfo> fresh;
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Columns(); ++c) {
            const WallCfgPane* cell = m_cells[r][c];
            // A hidden cell is covered by the window of its block's head.
            if (!cell || !cell->m_bBound || cell->isHidden())
                continue;
            CVideoWallSceneWndInfo wnd;
            wnd.nLeft = c * kGridUnits;
            wnd.nTop = r * kGridUnits;
            // The right edge belongs to the window: a head in column 1 spanning 2 columns runs
            // from 10080 to 3 * 10080 - 1 = 30239.
            wnd.nRight = (c + cell->m_nColumnSpan) * kGridUnits - 1;
            wnd.nBottom = (r + cell->m_nRowSpan) * kGridUnits - 1;
            wnd.lChnId = m_oWall.nWallType == VIDEO_WALL_JN ? m_oWall.lDevId : cell->m_lChnId;
            fresh.push_back(wnd);
        }
    }
    // Window numbers 1 to N for N windows. Each kept window takes away at most one, so the new
    // ones cannot run out: of four windows with 2 and 3 kept, the new ones get 1 and 4.
    std::list<int> freeNumbers;
    for (int n = 1; n <= static_cast<int>(fresh.size()); ++n)
        freeNumbers.push_back(n);
    m_listSpliceWnd.clear();
    std::list<CBatchTaskResult> gone;
    for (const CVideoWallSceneWndBean& old : m_listSceneWnd) {
        // A window is the same if its edges agree and the channels do not contradict each other;
        // an id of 0 or less on either side matches any channel.
        auto match = std::find_if(fresh.begin(), fresh.end(), [&old](const CVideoWallSceneWndInfo& n) {
            return n.nLeft == old.nLeft && n.nTop == old.nTop && n.nRight == old.nRight && n.nBottom == old.nBottom
                   && (n.lChnId <= 0 || old.lChnId <= 0 || n.lChnId == old.lChnId);
        });
        if (match != fresh.end()) {
            freeNumbers.remove(old.nWndNo);
            // Taken out once matched, so no second old window can claim it and what remains in
            // fresh is exactly what must be added.
            fresh.erase(match);
            m_listSpliceWnd.push_back(old);
        } else {
            CBatchTaskResult item;
            item.lId = old.nWndId;
            gone.push_back(item);
        }
    }
    for (CVideoWallSceneWndInfo& wnd : fresh) {
        if (!freeNumbers.empty()) {
            wnd.nWndNo = freeNumbers.front();
            freeNumbers.pop_front();
        }
        m_listSpliceWnd.push_back(wnd);
    }
    // Mode 2 stops after computing the list and leaves the service untouched.
    if (nMode == 2)
        return;
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    int rc = 0;
    if (!gone.empty())
        rc = svc->VideoWallDelSceneWnd(lWallId, gone);
    // Windows are added only if the removal succeeded, so a failed removal does not leave new
    // windows beside the old ones.
    if (rc == 0 && !fresh.empty())
        rc = svc->VideoWallAddSceneWnds(lWallId, fresh);
    if (rc != 0)
        ShowSvcError(rc);
}

// Falls back to the loaded windows while SaveSpliceWnds has produced none, which is also the case
// when no screen was bound.
std::list<CVideoWallSceneWndInfo> WallWnd::GetSpliceWnds() const
{
    if (!m_listSpliceWnd.empty())
        return m_listSpliceWnd;
    return std::list<CVideoWallSceneWndInfo>(m_listSceneWnd.begin(), m_listSceneWnd.end());
}

// The constructor installs this filter on the window itself, so it runs before the window's own
// key handlers. Returning true skips them, and the ignored event is offered to the parent.
bool WallWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == this && pEvent->type() == QEvent::KeyPress) {
        // Keys go on to the dialog holding the grid.
        pEvent->ignore();
        return true;
    }
    return WaitTaskWidget::eventFilter(pWatched, pEvent);
}
