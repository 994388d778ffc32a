// Splitting the wall into windows by a layout's cell pattern or a rows x
// columns grid, renumbering windows by position, and resources dropped on
// an empty screen of the canvas.
#include "wall/canvas/wall_batch.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/wall_svc.h"
#include "wall/canvas/customwall.h"
#include "wall/canvas/walllayouts.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/svc.h"
#include "core/syslog.h"
#include "framework/dragpayload.h"
#include "framework/treemodel.h"

#include "CommonUtil.h"
#include "SvcResult.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>

#include <algorithm>
#include <vector>

namespace {

const char* const kSplitLogSource = "UI/wall_scene";

// A window of the canvas opens on a dropped camera, encoder input or list
// of checked channels. Sequences are not taken: windows do not run them yet.
bool CanvasTakesDrop(const QMimeData* pData)
{
    if (!pData)
        return false;
    const int type = DragPayload::Type(pData);
    if (type == DRAG_TYPE_CHECKED_CHANNELS)
        return true;
    if (type != DRAG_TYPE_TREE_NODE)
        return false;
    const int node = pData->property("lNodeType").toInt();
    return node == TREE_NODE_CHANNEL || node == TREE_NODE_SIGNAL_SOURCE;
}

// Points on the border count as inside, and a null rectangle, whose right lies below its left,
// holds no point.
bool SplitPointInside(const QRect& rc, const QPoint& pt)
{
    return pt.x() >= rc.left() && pt.x() <= rc.right() && pt.y() >= rc.top() && pt.y() <= rc.bottom();
}

} // namespace

// Renumbers in two passes so that no two windows share a number on the way. If two windows swap
// numbers 2 and 1 and the first free number is 4, they first become 4 and 5, then 1 and 2.
// Failures of single windows do not stop the run: the last code is kept in m_nLastError and the
// task still returns 0.
int WallScreenSortByPosThread::RunTask()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    std::vector<bool> moved;
    int spare = m_nFirstFree;
    for (CVideoWallSceneWndBean& wnd : m_listWnd) {
        // A copy takes the spare number, since wnd must keep its final number for the second pass.
        CVideoWallSceneWndInfo info = wnd;
        info.nWndNo = spare++;
        const int code = svc->VideoWallEditSceneWnd(m_lWallId, info);
        if (code != 0)
            m_nLastError = code;
        moved.push_back(code == 0);
    }
    auto oldNo = m_listOldNo.begin();
    size_t i = 0;
    for (CVideoWallSceneWndBean& wnd : m_listWnd) {
        // The old numbers run parallel to the windows, so the iterator has to advance even for a
        // window that is skipped on the next line. If the list is too short, the window's new
        // number stands in.
        const int previous = oldNo != m_listOldNo.end() ? *oldNo++ : wnd.nWndNo;
        // A window that could not be moved to a spare number still has its old one and is left
        // alone.
        if (!moved[i++])
            continue;
        CVideoWallSceneWndInfo& info = wnd;
        const int code = svc->VideoWallEditSceneWnd(m_lWallId, info);
        if (code == 0) {
            emit edit_finished(info);
            continue;
        }
        m_nLastError = code;
        CVideoWallSceneWndInfo back = wnd;
        back.nWndNo = previous;
        // Putting the number back; the failure above is what is reported.
        SvcCodeNotShown(svc->VideoWallEditSceneWnd(m_lWallId, back), SvcWhy::Cleanup);
    }
    return 0;
}

// Works out a cell's edges rather than its width, so rounding does not add up across the wall.
// With a drawn width of 1000 and 3 columns, the middle cell runs from 333 to 666 and the last from
// 666 to 1000. The edges are then converted to wall positions. A grid without rows or columns
// gives a null rectangle.
QRect WallScene::GetGridCellRect(int nRows, int nCols, int nRow, int nCol, int nRowSpan, int nColSpan) const
{
    if (nRows <= 0 || nCols <= 0)
        return QRect();
    const long long w = GetDrawnWidth(), h = GetDrawnHeight();
    const int left = static_cast<int>(nCol * w / nCols);
    const int top = static_cast<int>(nRow * h / nRows);
    const int right = static_cast<int>((nCol + nColSpan) * w / nCols);
    const int bottom = static_cast<int>((nRow + nRowSpan) * h / nRows);
    // Neighbours share their border coordinate; the last cells end at the
    // wall's extent.
    return QRect(QPoint(ScreenToPosX(left), ScreenToPosY(top)), QPoint(ScreenToPosX(right), ScreenToPosY(bottom)));
}

// Asks for rows and columns and appends one area per cell, row by row. False means that nothing is
// to be split: the limits are unknown, the dialog was cancelled or the grid is too large. In each
// of these cases the list is left untouched.
bool WallScene::CustomSplitAreas(QList<QRect>& areas)
{
    const int minW = m_oCapability.nMinWndWidth, minH = m_oCapability.nMinWndHeight;
    int pw = 1, ph = 1;
    if (minW == 0 || minH == 0 || CCommonUtil::GetRealPixel(m_oWallInfo.nResolution, pw, ph) == 0 || pw <= 0 || ph <= 0)
        return false;
    // The smallest window is given in pixels and is converted to wall units by the resolution. A
    // minimum of 960 pixels on a width of 1920 gives half of kWallUnits.
    const int minWu = static_cast<int>(static_cast<long long>(minW) * kWallUnits / pw);
    const int minHu = static_cast<int>(static_cast<long long>(minH) * kWallUnits / ph);
    const int maxWnd = m_oCapability.nMaxWnd;
    // As many rows as fit at the smallest height, but no more than the window limit. A minimum
    // that rounds down to 0 units sets no bound and must not be divided by.
    const int maxRows = minHu > 0 ? qMin(m_lMaxYPos / minHu, maxWnd) : maxWnd;
    const int maxCols = minWu > 0 ? qMin(m_lMaxXPos / minWu, maxWnd) : maxWnd;
    CustomWall dlg(m_oWallInfo.nRows, m_oWallInfo.nColumns, maxRows, maxCols, this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    int rows = 0, cols = 0;
    dlg.GetRowColumn(rows, cols);
    if (rows <= 0 || cols <= 0)
        return false;
    // Rows and columns may each be within the limit while their product is not: with 16 windows
    // allowed, 8 by 4 makes 32 and is refused.
    if (static_cast<long long>(rows) * cols > maxWnd) {
        ShowNotice(MSG_KIND_INFO, tr("The number of windows exceeds the upper limit."));
        return false;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            areas.append(GetGridCellRect(rows, cols, r, c, 1, 1));
    return true;
}

// Replaces the windows of the wall by those of a layout. The areas are complete before anything is
// deleted, so a cancelled dialog or an unknown layout leaves the wall as it was. If opening the
// new windows fails, the old ones are put back.
void WallScene::OnSplitScene(int nLayout)
{
    if (RefusedUnread())
        return;
    if (CCommonUtil::GetWndCountByViewLayout(nLayout) > m_oCapability.nMaxWnd) {
        ShowNotice(MSG_KIND_INFO, tr("No more windows allowed."));
        return;
    }
    QList<QRect> areas;
    if (nLayout == VIDEO_LAYOUT_M_N) {
        if (!CustomSplitAreas(areas))
            return;
    } else {
        WallLayouts::Grid grid;
        if (!WallLayouts::GridOf(nLayout, grid))
            return;
        // A cell is a rectangle in grid steps: x is the column, y the row, width and height the
        // spans. A cell at x 2, y 0 with height 2 starts in row 0, column 2 and covers two rows.
        for (const QRect& cell : qAsConst(grid.cells))
            areas.append(GetGridCellRect(grid.nRows, grid.nColumns, cell.y(), cell.x(), cell.height(), cell.width()));
    }
    SyncSceneWnds();
    // Copied by value after the sync and before the delete, since RestoreWindows needs these
    // records when the windows are gone.
    const std::list<CVideoWallSceneWndBean> old = m_oCurScene.listWnd;
    // A refused delete keeps the old windows, and nothing opens over them.
    if (!DeleteWindows())
        return;
    if (!OpenWindows(areas, m_oWallInfo.lDevId))
        RestoreWindows(old);
}

void WallScene::RestoreWindows(const std::list<CVideoWallSceneWndBean>& listOld)
{
    if (listOld.empty())
        return;
    std::list<CVideoWallSceneWndInfo> records;
    for (const CVideoWallSceneWndBean& wnd : listOld)
        records.push_back(wnd);
    if (m_nOperateMode != OperateLocal) {
        CServiceManager* svc = Svc();
        const int rc = svc ? svc->VideoWallAddSceneWnds(m_oWallInfo.lWallId, records) : kSvcMissing;
        // If the service does not take the windows back, none are drawn from the old records. The
        // scene is read again instead, so that the canvas shows what the wall has.
        if (rc != 0) {
            SYS_LOG_AT(LOG_LEVEL_FAILED, kSplitLogSource, __LINE__, QStringLiteral("Failed to restore the windows of wall %1").arg(m_oWallInfo.lWallId));
            RefreshCurScene();
            return;
        }
    }
    // The windows come back where they were; what their panes played is gone
    // with the delete.
    for (const CVideoWallSceneWndInfo& rec : records) {
        CVideoWallSceneWndBean bean;
        static_cast<CVideoWallSceneWndInfo&>(bean) = rec;
        CreateScreen(bean);
        // Keeps the top layer above every restored window: layers 3 and 7 leave it at 8 or higher.
        m_nTopLayer = qMax(m_nTopLayer, rec.nLayer + 1);
    }
    RestackWindows();
    SyncSceneWnds();
}

// Tells whether a window may change its layout without passing the wall's limit on panes; wall
// types other than VIDEO_WALL_JN are not limited here. The window's present panes are taken off
// before the new ones are added: with 12 panes in all, going from 4 to 9 gives 17, which a limit
// of 16 refuses. Reaching the limit exactly is allowed.
bool WallScene::OnSetLayout(WallScreen* pScreen, int nLayout)
{
    if (m_oWallInfo.nWallType != VIDEO_WALL_JN)
        return true;
    if (!pScreen) {
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSplitLogSource, __LINE__, QStringLiteral("pCurScreen is null"));
        return false;
    }
    const int total = GetPaneCount() - CCommonUtil::GetWndCountByViewLayout(pScreen->GetWndRecord().nLayout)
                      + CCommonUtil::GetWndCountByViewLayout(nLayout);
    if (total <= m_oCapability.nMaxWnd)
        return true;
    ShowNotice(MSG_KIND_INFO, tr("No more windows allowed."));
    return false;
}

void WallScene::SortByPos()
{
    if (RefusedUnread())
        return;
    if (m_oWallInfo.nWallType == VIDEO_WALL_DECODER)
        return;
    SyncSceneWnds();
    std::vector<CVideoWallSceneWndBean> sorted(m_oCurScene.listWnd.begin(), m_oCurScene.listWnd.end());
    // Orders by top edge, then by left edge. The tops are compared exactly, so a window one unit
    // lower comes after the whole row above it. Windows at the same position keep their order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const CVideoWallSceneWndBean& a, const CVideoWallSceneWndBean& b) {
        if (a.nTop != b.nTop)
            return a.nTop < b.nTop;
        return a.nLeft < b.nLeft;
    });
    std::list<CVideoWallSceneWndBean> changed;
    std::list<int> oldNumbers;
    int number = 0;
    int highest = 0;
    for (CVideoWallSceneWndBean& wnd : sorted) {
        // The highest number is taken before the window is renumbered, so it covers the old
        // numbers too. Numbers 3, 1, 2 in order of position become 1, 2, 3, with 3, 1, 2 kept as
        // old numbers and 4 as the first free one.
        highest = qMax(highest, wnd.nWndNo);
        if (wnd.nWndNo != ++number) {
            oldNumbers.push_back(wnd.nWndNo);
            wnd.nWndNo = number;
            changed.push_back(wnd);
        }
    }
    if (changed.empty())
        return;
    if (m_nOperateMode == OperateLocal) {
        for (const CVideoWallSceneWndBean& rec : changed)
            for (WallScreen* screen : qAsConst(Screens()))
                if (screen->GetWndRecord().nWndId == rec.nWndId) {
                    // Only the number is carried over, on a fresh copy of the window's own record.
                    CVideoWallSceneWndBean copy = screen->GetWndRecord();
                    copy.nWndNo = rec.nWndNo;
                    screen->SetWndInfo(copy);
                }
        SyncSceneWnds();
        return;
    }
    auto* thread = new WallScreenSortByPosThread(m_oWallInfo.lWallId, changed, oldNumbers, qMax(highest, number) + 1);
    // Queued, because the signal is emitted while the thread runs, whereas the slot changes
    // widgets and has to run in the scene's thread.
    connect(thread, &WallScreenSortByPosThread::edit_finished, this, QOverload<const CVideoWallSceneWndInfo&>::of(&WallScene::OnOperateFinished),
            Qt::QueuedConnection);
    StartBatch(thread);
}

void WallScene::OnOperateFinished(const CVideoWallSceneWndInfo& oBean)
{
    for (WallScreen* screen : qAsConst(Screens())) {
        if (screen->GetWndRecord().nWndId != oBean.nWndId)
            continue;
        CVideoWallSceneWndBean copy = screen->GetWndRecord();
        // Assigns the base part alone, so what the fuller record holds beyond it, such as the
        // panes' records, stays as the window has it.
        static_cast<CVideoWallSceneWndInfo&>(copy) = oBean;
        screen->SetWndInfo(copy);
    }
}

void WallScene::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_nOperateMode == OperateView || !CanvasTakesDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void WallScene::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // The same test as on entering, plus the conditions for opening a window: show type 0 and a
    // wall that has an id.
    if (m_nOperateMode == OperateView || !CanvasTakesDrop(data) || m_nShowType != 0 || m_oWallInfo.lWallId == -1)
        return;
    const QPoint pos = event->pos();
    const WallScreenArea* target = nullptr;
    for (const WallScreenArea& screen : qAsConst(m_lstScreenArea)) {
        if (SplitPointInside(PosRectToScreen(screen.rcArea), pos)) {
            target = &screen;
            break;
        }
    }
    if (!target)
        return;
    if (target->lBindChnId < 1) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(MSG_KIND_ERROR, tr("Window opening is not allowed on areas that are not bound to any decoding channel.")));
        return;
    }
    QRect area = target->rcArea;
    // The window has to be open and current before the data can be delivered, since the pane is
    // looked up through m_pCurScreen.
    if (!OpenWindow(area, target->lBindChnId, false) || !m_pCurScreen)
        return;
    event->acceptProposedAction();
    WallPane* pane = m_pCurScreen->GetSelPane();
    if (!pane && !m_pCurScreen->GetPanes().isEmpty())
        pane = m_pCurScreen->GetPanes().first();
    if (pane)
        pane->DropData(data);
}
