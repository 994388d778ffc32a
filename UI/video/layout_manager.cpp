/*
 * Arranges a list of video panes in a QGridLayout according to a numbered layout. SetLayout takes
 * all panes out, places them again from a built-in table or from a custom record read from the
 * service, sets the stretch factors and shows as many panes as the layout has windows. The
 * position in listPane decides which window a pane fills, so SwapPane exchanges list entries as
 * well as grid positions. ShowSinglePane covers the grid temporarily without changing nCurLayout,
 * which lets RefreshLayout bring the former layout back. The container must be set before panes
 * are placed, and SetPaneList must come first.
 */
#include "layout_manager.h"

#include "core/svc.h"
#include "core/syslog.h"

#include "Beans.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWidget>

#include <map>
#include <vector>

#define LAYOUT_LOG(level, text) SYS_LOG_AT((level), "UI/layout_manager", __LINE__, (text))

namespace {

// A window's place in the grid. Its index in the vector is the index of the pane that fills it, so
// the order of the cells matters.
struct Cell
{
    int nRow;
    int nColumn;
    int nRowSpan;
    int nColumnSpan;
};

// SetStretch resets exactly this many rows and columns. A larger grid would leave stretch factors
// behind, which is why CheckCells refuses it.
const int kStretchSlots = 8;
const int kMaxPanes = 64;

// Numbers the cells from left to right, then downwards: with n = 3, k = 5 lands in row 1, column
// 2.
void RowMajor(std::vector<Cell>& cells, int n)
{
    for (int k = 0; k < n * n; ++k)
        cells.push_back({k / n, k % n, 1, 1});
}

// Placement of the standard layouts (everything but 22..29), with the
// stretch grid in rows x columns.
std::vector<Cell> StandardCells(int nId, int& nRows, int& nColumns)
{
    std::vector<Cell> c;
    // Both ends are included: row(3, 0, 3) adds four cells. The column helper below counts the
    // same way.
    auto row = [&c](int r, int c0, int c1) {
        for (int col = c0; col <= c1; ++col)
            c.push_back({r, col, 1, 1});
    };
    auto column = [&c](int col, int r0, int r1) {
        for (int r = r0; r <= r1; ++r)
            c.push_back({r, col, 1, 1});
    };
    switch (nId) {
    case 0:
        nRows = nColumns = 1;
        c = {{0, 0, 1, 1}};
        break;
    case 1:
        nRows = 1;
        nColumns = 2;
        // The cells span three grid rows, but nRows is 1, so the first of those rows alone
        // receives stretch.
        c = {{0, 0, 3, 1}, {0, 1, 3, 1}};
        break;
    case 2:
        nRows = 1;
        nColumns = 3;
        c = {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 3, 1}};
        break;
    case 4:
        nRows = nColumns = 3;
        c = {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 1}};
        break;
    case 7:
        nRows = nColumns = 3;
        c = {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 2, 1, 1}};
        break;
    case 8:
        nRows = nColumns = 3;
        c = {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};
        break;
    case 9:
        nRows = nColumns = 3;
        c = {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};
        break;
    case 10:
        nRows = nColumns = 4;
        // Pane 0 takes the large 3 x 3 area, panes 1 to 3 run down the right edge and panes 4 to 7
        // fill the bottom row, eight in all.
        c = {{0, 0, 3, 3}};
        column(3, 0, 2);
        row(3, 0, 3);
        break;
    case 11:
        nRows = nColumns = 3;
        RowMajor(c, 3);
        break;
    case 12:
        nRows = nColumns = 5;
        c = {{0, 0, 4, 4}};
        column(4, 0, 3);
        row(4, 0, 4);
        break;
    case 13:
        nRows = nColumns = 4;
        c = {{0, 0, 2, 2}, {0, 2, 2, 2}};
        row(2, 0, 3);
        row(3, 0, 3);
        break;
    case 14:
        nRows = nColumns = 4;
        // Cells are added in reading order, so the large window is not the first: four cells above
        // and one to its left make it pane 5.
        row(0, 0, 3);
        c.push_back({1, 0, 1, 1});
        c.push_back({1, 1, 2, 2});
        c.push_back({1, 3, 1, 1});
        c.push_back({2, 0, 1, 1});
        c.push_back({2, 3, 1, 1});
        row(3, 0, 3);
        break;
    case 15:
        nRows = nColumns = 4;
        RowMajor(c, 4);
        break;
    case 16:
        nRows = nColumns = 5;
        // Reading order again: the 3 x 3 window in the middle is pane 6 of 17.
        row(0, 0, 4);
        c.push_back({1, 0, 1, 1});
        c.push_back({1, 1, 3, 3});
        c.push_back({1, 4, 1, 1});
        c.push_back({2, 0, 1, 1});
        c.push_back({2, 4, 1, 1});
        c.push_back({3, 0, 1, 1});
        c.push_back({3, 4, 1, 1});
        row(4, 0, 4);
        break;
    case 17:
        nRows = nColumns = 5;
        RowMajor(c, 5);
        break;
    case 18:
        nRows = nColumns = 7;
        // Four larger windows and 28 single cells fill the 7 x 7 grid, which makes 32 panes.
        c = {{0, 0, 2, 2}, {0, 2, 2, 2}};
        row(0, 4, 6);
        row(1, 4, 6);
        c.push_back({2, 0, 2, 2});
        c.push_back({2, 2, 3, 3});
        row(2, 5, 6);
        row(3, 5, 6);
        row(4, 0, 1);
        row(4, 5, 6);
        row(5, 0, 6);
        row(6, 0, 6);
        break;
    case 19:
        nRows = nColumns = 6;
        RowMajor(c, 6);
        break;
    case 20:
        nRows = nColumns = 8;
        RowMajor(c, 8);
        break;
    default: // 3, and 5, 6, 21 and anything outside 0..29 are placed like it
        nRows = nColumns = 2;
        RowMajor(c, 2);
        break;
    }
    return c;
}

// Why the cells of a custom record cannot be placed on nPanes panes; empty
// when they can. Each combined window must fill the rectangle its cells span.
QString CheckCells(const CCustomLayout& oLayout, int nPanes)
{
    const int rows = oLayout.nRows;
    const int cols = oLayout.nColumns;
    // Checked before the product is formed, so rows * cols stays at 64 or below. The caller has
    // already turned away sizes of zero and less.
    if (rows > kStretchSlots || cols > kStretchSlots)
        return QStringLiteral("size %1 x %2").arg(rows).arg(cols);
    if (oLayout.listCell.size() < rows * cols)
        return QStringLiteral("%1 cells for %2 x %3").arg(oLayout.listCell.size()).arg(rows).arg(cols);
    struct Box
    {
        // Starts inside out, with the minimum at 8 and the maximum at -1, so the first cell sets
        // all four edges.
        int r0 = kStretchSlots, c0 = kStretchSlots, r1 = -1, c1 = -1, n = 0;
    };
    std::map<int, Box> boxes;
    int windows = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int v = oLayout.listCell.at(r * cols + c);
            // A cell of -1 is a window of its own. Equal values from 0 to 63 are joined into one
            // window.
            if (v == -1) {
                ++windows;
                continue;
            }
            if (v < 0 || v >= kMaxPanes)
                return QStringLiteral("cell (%1, %2) holds %3").arg(r).arg(c).arg(v);
            Box& b = boxes[v];
            b.r0 = qMin(b.r0, r);
            b.c0 = qMin(b.c0, c);
            b.r1 = qMax(b.r1, r);
            b.c1 = qMax(b.c1, c);
            ++b.n;
        }
    }
    for (const auto& entry : boxes) {
        const Box& b = entry.second;
        // Three cells in an L shape span a 2 x 2 box, and 3 is not 4. The same test catches a
        // number used in two separate places: columns 0 and 2 of one row hold 2 cells in a box of
        // 3.
        if (b.n != (b.r1 - b.r0 + 1) * (b.c1 - b.c0 + 1))
            return QStringLiteral("window %1 is not a rectangle").arg(entry.first);
        ++windows;
    }
    if (windows > nPanes)
        return QStringLiteral("%1 windows for %2 panes").arg(windows).arg(nPanes);
    if (oLayout.nWndCount > nPanes)
        return QStringLiteral("window count %1 for %2 panes").arg(oLayout.nWndCount).arg(nPanes);
    // The count decides how many panes show: it must be the one the cells make.
    if (oLayout.nWndCount != windows)
        return QStringLiteral("window count %1 for cells of %2 windows").arg(oLayout.nWndCount).arg(windows);
    return QString();
}

} // namespace

LayoutManager::LayoutManager(QGridLayout* pContainer)
    : pContainer(pContainer)
{
}

// Stores the list without touching the grid; the panes are placed by the next SetLayout or
// RefreshLayout. RemoveAll goes by this list, so it does not reach a pane that is no longer in it.
void LayoutManager::SetPaneList(const QList<QWidget*>& list)
{
    listPane = list;
}

void LayoutManager::RemoveAll()
{
    for (QWidget* pane : qAsConst(listPane)) {
        if (!pane)
            continue;
        // removeWidget takes the pane out of the layout but neither deletes nor hides it. Without
        // hide() it would stay on screen at its old place.
        pContainer->removeWidget(pane);
        pane->hide();
    }
}

void LayoutManager::PlacePane(int nPane, int nRow, int nColumn, int nRowSpan, int nColumnSpan)
{
    // The owner hands in enough panes for the layouts it applies; a shorter
    // list leaves the missing cells empty rather than reading past its end.
    if (nPane < 0 || nPane >= listPane.size() || !listPane.at(nPane))
        return;
    if (nRowSpan == 1 && nColumnSpan == 1)
        pContainer->addWidget(listPane.at(nPane), nRow, nColumn);
    else
        pContainer->addWidget(listPane.at(nPane), nRow, nColumn, nRowSpan, nColumnSpan);
}

void LayoutManager::SetStretch(int nRows, int nColumns)
{
    // Slots outside the new grid are set back to 0. Going from 5 x 5 to 2 x 2, rows and columns 2
    // to 4 would otherwise keep claiming space.
    for (int i = 0; i < kStretchSlots; ++i) {
        pContainer->setRowStretch(i, i < nRows ? 1 : 0);
        pContainer->setColumnStretch(i, i < nColumns ? 1 : 0);
    }
}

void LayoutManager::SetLayout(VIDEO_LAYOUT_E enLayout, bool bForce)
{
    if (!pContainer) {
        LAYOUT_LOG(4, QStringLiteral("pContainer is null"));
        return;
    }
    const int id = static_cast<int>(enLayout);
    // Custom layouts are re-read every time: their record may have changed.
    if (id == nCurLayout && nCurLayout <= VIDEO_LAYOUT_M_N && !bForce)
        return;

    RemoveAll();
    // Stored before the layout is known to work. If a custom one fails, the nested call replaces
    // it with the fallback, so a later refresh repeats the fallback.
    nCurLayout = id;
    int rows = 0;
    int columns = 0;
    if (id >= VIDEO_LAYOUT_CUSTOM_FIRST && id <= VIDEO_LAYOUT_CUSTOM_LAST) {
        // A non-zero result and zero rows both mean that nothing was placed. The panes are already
        // out of the grid by now, so the 3 x 3 layout is applied to avoid an empty view.
        if (ApplyCustomLayout(static_cast<unsigned>(id), rows, columns) != 0 || rows == 0) {
            SetLayout(VIDEO_LAYOUT_9, true);
            return;
        }
    } else {
        const std::vector<Cell> cells = StandardCells(id, rows, columns);
        for (size_t k = 0; k < cells.size(); ++k)
            PlacePane(static_cast<int>(k), cells[k].nRow, cells[k].nColumn, cells[k].nRowSpan, cells[k].nColumnSpan);
        nShowPaneCount = static_cast<int>(cells.size());
    }
    SetStretch(rows, columns);
    // The window count may exceed the panes supplied, so the list size limits the loop.
    const int shown = qMin(nShowPaneCount, listPane.size());
    for (int k = 0; k < shown; ++k)
        if (listPane.at(k))
            listPane.at(k)->show();
}

// Has to force the call, because SetLayout returns early when a standard layout is already
// current.
void LayoutManager::RefreshLayout()
{
    const VIDEO_LAYOUT_E layout = LayoutFromId(nCurLayout);
    if (layout != VIDEO_LAYOUT_INVALID)
        SetLayout(layout, true);
}

// The range is tested on the wide type before the cast, so a large number cannot be cut down to a
// valid layout.
VIDEO_LAYOUT_E LayoutManager::LayoutFromId(long long nId)
{
    // 5 is the one number in the range that is not a layout.
    if (nId < VIDEO_LAYOUT_1 || nId >= VIDEO_LAYOUT_INVALID || nId == 5)
        return VIDEO_LAYOUT_INVALID;
    return static_cast<VIDEO_LAYOUT_E>(nId);
}

int LayoutManager::ApplyCustomLayout(unsigned int nId, int& nRows, int& nColumns)
{
    CCustomLayout layout;
    CServiceManager* svc = Svc();
    if (!svc || svc->CustomLayoutGetById(nId, layout) != 0)
        return 1;
    nRows = layout.nRows;
    nColumns = layout.nColumns;
    // Leaves through zero rows with a result of 0, which SetLayout treats like a failure. It also
    // guarantees positive sizes for CheckCells.
    if (layout.nRows <= 0 || layout.nColumns <= 0 || layout.listCell.size() < layout.nRows * layout.nColumns) {
        nRows = 0;
        return 0;
    }
    // A record that describes more windows than there are panes, or
    // combined windows that are not rectangles, is not placed at all.
    const QString why = CheckCells(layout, listPane.size());
    if (!why.isEmpty()) {
        LAYOUT_LOG(3, QStringLiteral("Invalid custom layout [%1]: %2").arg(nId).arg(why));
        return 1;
    }
    // Set after all checks have passed, so a refused record leaves the previous count alone.
    nShowPaneCount = layout.nWndCount;
    PlaceCustomCells(layout);
    return 0;
}

// Walks the cells in reading order and gives the next pane to each window at its top left cell.
// For the rows 7 7 -1 and 7 7 -1, pane 0 goes to (0, 0) with span 2 x 2, pane 1 to (0, 2) and pane
// 2 to (1, 2).
void LayoutManager::PlaceCustomCells(const CCustomLayout& oLayout)
{
    const int rows = oLayout.nRows;
    const int cols = oLayout.nColumns;
    auto at = [&](int r, int c) { return oLayout.listCell.at(r * cols + c); };
    int pane = -1;
    for (int r = 0; r < rows; ++r) {
        // The step is left out of the loop header because it varies: one cell when skipping, the
        // window's width after placing.
        for (int c = 0; c < cols;) {
            const int v = at(r, c);
            int rowSpan = 1;
            int colSpan = 1;
            if (v != -1) {
                // Looking at the cell above is enough because CheckCells has made sure that equal
                // values form one full rectangle.
                if (r > 0 && at(r - 1, c) == v) {
                    ++c; // part of a window that started in an earlier row
                    continue;
                }
                while (c + colSpan < cols && at(r, c + colSpan) == v)
                    ++colSpan;
                while (r + rowSpan < rows && at(r + rowSpan, c) == v)
                    ++rowSpan;
            }
            pane = qMin(pane + 1, kMaxPanes - 1);
            PlacePane(pane, r, c, rowSpan, colSpan);
            c += colSpan;
        }
    }
}

void LayoutManager::ShowSinglePane(int nIndex)
{
    // In the one-pane layout the call does nothing, whichever index is passed.
    if (nCurLayout == VIDEO_LAYOUT_1)
        return;
    if (nIndex < 0 || nIndex >= listPane.size()) {
        LAYOUT_LOG(3, QStringLiteral("Invalid pane [%1]").arg(nIndex));
        return;
    }
    if (!pContainer) {
        LAYOUT_LOG(4, QStringLiteral("pContainer is null"));
        return;
    }
    RemoveAll();
    QWidget* pane = listPane.at(nIndex);
    if (pane)
        pContainer->addWidget(pane, 0, 0);
    // nCurLayout keeps its old value on purpose of RefreshLayout, which rebuilds the full layout
    // from it.
    nShowPaneCount = 1;
    SetStretch(1, 1);
    if (pane)
        pane->show();
}

void LayoutManager::SwapPane(QWidget* pFirst, QWidget* pSecond)
{
    if (!pContainer) {
        LAYOUT_LOG(4, QStringLiteral("pContainer is null"));
        return;
    }
    // indexOf gives -1 for a pane that is not in the grid, such as one removed by ShowSinglePane.
    // The layout is then rebuilt instead of swapped.
    const int first = pFirst ? pContainer->indexOf(pFirst) : -1;
    const int second = pSecond ? pContainer->indexOf(pSecond) : -1;
    if (first < 0 || second < 0) {
        RefreshLayout();
        LAYOUT_LOG(3, QStringLiteral("Invalid param (src: %1, des: %2)").arg(first).arg(second));
        return;
    }
    int r1, c1, rs1, cs1, r2, c2, rs2, cs2;
    // Both positions are read before either widget is removed, since a removal shifts the indexes
    // of the items behind it.
    pContainer->getItemPosition(first, &r1, &c1, &rs1, &cs1);
    pContainer->getItemPosition(second, &r2, &c2, &rs2, &cs2);
    pContainer->removeWidget(pFirst);
    pContainer->removeWidget(pSecond);
    pContainer->addWidget(pSecond, r1, c1, rs1, cs1);
    pContainer->addWidget(pFirst, r2, c2, rs2, cs2);

    const int i = listPane.indexOf(pFirst);
    const int j = listPane.indexOf(pSecond);
    if (i < 0 || j < 0)
        return;
    // Without this the next SetLayout would put both panes back where they were.
    listPane.swapItemsAt(i, j);
}

// Picks the smallest layout of this series that holds nCount panes: 5 gives the 9-pane layout and
// 26 the 32-pane one. Counts above 64 still get 64, so the caller has to deal with the surplus.
VIDEO_LAYOUT_E LayoutManager::GetLayoutByNum(int nCount)
{
    if (nCount <= 0) {
        LAYOUT_LOG(3, QStringLiteral("Invalid num [%1]").arg(nCount));
        return VIDEO_LAYOUT_INVALID;
    }
    if (nCount == 1)
        return VIDEO_LAYOUT_1;
    if (nCount <= 4)
        return VIDEO_LAYOUT_4;
    if (nCount <= 9)
        return VIDEO_LAYOUT_9;
    if (nCount <= 16)
        return VIDEO_LAYOUT_16;
    if (nCount <= 25)
        return VIDEO_LAYOUT_25;
    if (nCount <= 32)
        return VIDEO_LAYOUT_32;
    if (nCount <= 36)
        return VIDEO_LAYOUT_36;
    return VIDEO_LAYOUT_64;
}
