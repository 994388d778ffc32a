/*
 * Edits a grid of cells that can be merged into larger windows. listCell holds one number per
 * cell, row by row: -1 for a single cell, and a shared number from 0 up for the cells of one
 * combined window. A mouse drag selects cells on release, then OnJoinSlots or OnCancelJoinSlots
 * rewrites their numbers through Combine, and RepaintAndReport recounts the windows and emits the
 * result. LayoutWindows derives the window rectangles from the numbers, for both the count and the
 * painting.
 */
#include "video/view_customlaywidget.h"

#include "widgets/pop_info.h"
#include "core/notice.h"
#include "core/style_sheet.h"
#include "core/syslog.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {
// Bounds the window numbers to 0 to 63 and the cells painted as highlighted to the first 64.
const int kMaxCells = 64;
}

ViewCustomLayWidget::ViewCustomLayWidget(QWidget* parent)
    : QWidget(parent)
{
}

// Loads a layout without emitting current_layoutchange, so showing a stored layout does not count
// as an edit. bUsed is rebuilt from the cells, because Combine takes new numbers from it.
void ViewCustomLayWidget::SetLayout(const CCustomLayout& layout)
{
    oLayout.nId = layout.nId;
    oLayout.nRows = layout.nRows;
    oLayout.nColumns = layout.nColumns;
    oLayout.nWndCount = layout.nWndCount;
    oLayout.listCell = layout.listCell;
    oLayout.oIcon = layout.oIcon;
    ClearSelection();
    std::fill(std::begin(bHighlight), std::end(bHighlight), false);
    std::fill(std::begin(bUsed), std::end(bUsed), false);
    for (int v : qAsConst(oLayout.listCell))
        if (v >= 0 && v < kMaxCells)
            bUsed[v] = true;
    update();
}

// -1 marks no selection. Combine uses these values as indices, so its callers have to rule out -1
// first.
void ViewCustomLayWidget::ClearSelection()
{
    nFirstRow = nFirstCol = nLastRow = nLastCol = -1;
}

// A new size discards all combined windows: 3 rows by 4 columns gives twelve cells of -1. The old
// selection is cleared too, as its indices may not exist in the new grid.
void ViewCustomLayWidget::Resize(int nRows, int nColumns)
{
    oLayout.listCell.clear();
    oLayout.nRows = nRows;
    oLayout.nColumns = nColumns;
    for (int i = 0; i < nRows * nColumns; ++i)
        oLayout.listCell << -1;
    ClearSelection();
    std::fill(std::begin(bHighlight), std::end(bHighlight), false);
    std::fill(std::begin(bUsed), std::end(bUsed), false);
    RepaintAndReport();
}

void ViewCustomLayWidget::OnChangeRowSlots(int iRow)
{
    // While bSizeLock is set, size changes are ignored and the cells are kept.
    if (!bSizeLock)
        Resize(iRow, oLayout.nColumns);
}

void ViewCustomLayWidget::OnChangeColSlots(int iCol)
{
    if (!bSizeLock)
        Resize(oLayout.nRows, iCol);
}

// Returns the windows in cell units, x being the column and y the row. In a 3 x 3 grid with number
// 0 in the four top left cells and -1 elsewhere, the result is one 2 x 2 window and five single
// cells, so six. The spans are measured along the top row and left column alone, so a number must
// fill a whole rectangle. A list too short for the grid gives no windows.
QList<QRect> ViewCustomLayWidget::LayoutWindows(const CCustomLayout& oLayout)
{
    QList<QRect> windows;
    const int rows = oLayout.nRows;
    const int cols = oLayout.nColumns;
    if (rows < 1 || cols < 1 || oLayout.listCell.size() < rows * cols)
        return windows;
    auto at = [&](int r, int c) { return oLayout.listCell.at(r * cols + c); };
    // Along the rows: a combined window is found at its top-left cell and
    // spans the run of its number to the right and downwards.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols;) {
            const int v = at(r, c);
            int rowSpan = 1;
            int colSpan = 1;
            if (v != -1) {
                // The same number above means this cell belongs to a window already added from an
                // earlier row.
                if (r > 0 && at(r - 1, c) == v) {
                    ++c;
                    continue;
                }
                while (c + colSpan < cols && at(r, c + colSpan) == v)
                    ++colSpan;
                while (r + rowSpan < rows && at(r + rowSpan, c) == v)
                    ++rowSpan;
            }
            windows.append(QRect(c, r, colSpan, rowSpan));
            c += colSpan;
        }
    }
    return windows;
}

void ViewCustomLayWidget::RepaintAndReport()
{
    repaint();
    // Counted here, not by painting: a hidden grid does not paint.
    oLayout.nWndCount = LayoutWindows(oLayout).size();
    emit current_layoutchange(oLayout);
}

// Writes one number into all selected cells: the lowest free one to join, -1 to separate. The new
// number is taken before old ones are freed, so joining window 0 again may turn it into window 1.
// With all 64 numbers in use, a join changes nothing.
void ViewCustomLayWidget::Combine(bool bJoin)
{
    int number = -1;
    if (bJoin) {
        for (int i = 0; i < kMaxCells; ++i)
            if (!bUsed[i]) {
                number = i;
                break;
            }
        if (number < 0)
            return;
        bUsed[number] = true;
    }
    const int cols = oLayout.nColumns;
    for (int r = nFirstRow; r <= nLastRow; ++r) {
        for (int c = nFirstCol; c <= nLastCol; ++c) {
            if (oLayout.listCell.size() < oLayout.nRows * oLayout.nColumns) {
                SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Array transboundary !"));
                return;
            }
            const int old = oLayout.listCell.at(r * cols + c);
            if (old >= 0 && old != number) {
                // A combined window touched by the selection is dissolved whole.
                if (old < kMaxCells)
                    bUsed[old] = false;
                // Runs over the whole grid, so cells outside the selection lose the number as well
                // and no partial window is left behind.
                for (int& v : oLayout.listCell)
                    if (v == old)
                        v = -1;
            }
            oLayout.listCell[r * cols + c] = number;
        }
    }
}

void ViewCustomLayWidget::OnJoinSlots()
{
    std::fill(std::begin(bHighlight), std::end(bHighlight), false);
    // One cell has nothing to join. No selection ends here too, since -1 equals -1 in both
    // comparisons.
    if (nFirstRow == nLastRow && nFirstCol == nLastCol) {
        repaint();
        ClearSelection();
        return;
    }
    if (nFirstRow == -1 || nFirstCol == -1 || nLastCol == -1)
        return;
    Combine(true);
    RepaintAndReport();
    ClearSelection();
}

void ViewCustomLayWidget::OnCancelJoinSlots()
{
    std::fill(std::begin(bHighlight), std::end(bHighlight), false);
    if (nFirstCol == -1 || nFirstRow == -1 || nLastCol == -1)
        return;
    // Works on the whole combined window, because mouseReleaseEvent widens the selection to its
    // full extent.
    Combine(false);
    RepaintAndReport();
    ClearSelection();
}

// Gives the x of the line left of a column and spreads the leftover pixels over the first columns.
// At width 101 with 3 columns, cw is 33 and rw 1, so the lines lie at 0, 34, 67 and 100. The last
// one is set to width() - 1 to stay inside the widget.
int ViewCustomLayWidget::ColumnX(int nColumn) const
{
    const int cols = qMax(1, oLayout.nColumns);
    const int cw = (width() - 1) / cols;
    const int rw = (width() - 1) % cols;
    return nColumn >= oLayout.nColumns ? width() - 1 : nColumn * cw + qMin(nColumn, rw);
}

// The same split for rows: height 63 with 4 rows gives lines at 0, 16, 32, 47 and 62.
int ViewCustomLayWidget::RowY(int nRow) const
{
    const int rows = qMax(1, oLayout.nRows);
    const int ch = (height() - 1) / rows;
    const int rh = (height() - 1) % rows;
    return nRow >= oLayout.nRows ? height() - 1 : nRow * ch + qMin(nRow, rh);
}

// Needs at least one row and column, which mouseReleaseEvent checks before calling. The lower
// limit of 1 avoids a division by zero in a widget narrower than its column count, and points
// outside the widget fall to the nearest edge cell.
void ViewCustomLayWidget::CellAt(const QPoint& pt, int& nRow, int& nColumn) const
{
    const int cw = qMax(1, (width() - 1) / oLayout.nColumns);
    const int rw = (width() - 1) % oLayout.nColumns;
    const int ch = qMax(1, (height() - 1) / oLayout.nRows);
    const int rh = (height() - 1) % oLayout.nRows;
    nRow = qBound(0, (pt.y() + rh) / ch, oLayout.nRows - 1);
    nColumn = qBound(0, (pt.x() + rw) / cw, oLayout.nColumns - 1);
}

void ViewCustomLayWidget::mousePressEvent(QMouseEvent* event)
{
    ptPress = event->pos();
    update();
}

void ViewCustomLayWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        bDragging = true;
        ptCurrent = event->pos();
        update();
    }
}

// Accepts a drag only if all cells in it carry the same number. Plain cells are then selected as
// drawn, while touching part of a combined window selects all of it.
void ViewCustomLayWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (oLayout.nRows < 1 || oLayout.nColumns < 1 || oLayout.listCell.size() < oLayout.nRows * oLayout.nColumns)
        return;
    int r0, c0, r1, c1;
    CellAt(ptPress, r0, c0);
    CellAt(event->pos(), r1, c1);
    if (r0 > r1)
        std::swap(r0, r1);
    if (c0 > c1)
        std::swap(c0, c1);
    const int cols = oLayout.nColumns;
    const int v = oLayout.listCell.at(r0 * cols + c0);
    bool same = true;
    for (int r = r0; r <= r1 && same; ++r)
        for (int c = c0; c <= c1 && same; ++c)
            same = oLayout.listCell.at(r * cols + c) == v;
    if (same) {
        std::fill(std::begin(bHighlight), std::end(bHighlight), false);
        if (v == -1) {
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    bHighlight[r * cols + c] = true;
            nFirstRow = r0;
            nFirstCol = c0;
            nLastRow = r1;
            nLastCol = c1;
        } else {
            nFirstRow = nFirstCol = -1;
            for (int i = 0; i < oLayout.nRows * cols; ++i) {
                if (oLayout.listCell.at(i) != v)
                    continue;
                bHighlight[i] = true;
                // Cells are visited row by row, so the first hit is the top left corner and the
                // last the bottom right. A window on cells 0, 1, 3 and 4 of a 3 x 3 grid gives (0,
                // 0) and (1, 1).
                if (nFirstRow < 0) {
                    nFirstRow = i / cols;
                    nFirstCol = i % cols;
                }
                nLastRow = i / cols;
                nLastCol = i % cols;
            }
        }
    } else {
        ClearSelection();
        ShowNotice(MSG_KIND_ERROR, tr("Please select windows that are not combined."));
    }
    bDragging = false;
    ptPress = ptCurrent = QPoint(0, 0);
    update();
}

// Painted in layers: highlight, dashed cell grid, drag rectangle, and the solid window outlines
// last, so that they cover the dashes on their borders.
void ViewCustomLayWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), StyleSheet::GetInstance()->GetColor(STYLE_LAYOUT_GRID_BACKGROUND));
    const int rows = oLayout.nRows;
    const int cols = oLayout.nColumns;
    if (rows < 1 || cols < 1 || oLayout.listCell.size() < rows * cols)
        return;
    const QColor highlight = StyleSheet::GetInstance()->GetColor(STYLE_LAYOUT_GRID_HIGHLIGHT);
    for (int i = 0; i < rows * cols && i < kMaxCells; ++i)
        if (bHighlight[i])
            painter.fillRect(QRect(QPoint(ColumnX(i % cols), RowY(i / cols)), QPoint(ColumnX(i % cols + 1), RowY(i / cols + 1))),
                             highlight);

    painter.setPen(QPen(QColor(QStringLiteral("#995C1F")), 1, Qt::DashLine));
    for (int r = 0; r <= rows; ++r)
        painter.drawLine(0, RowY(r), width() - 1, RowY(r));
    for (int c = 0; c <= cols; ++c)
        painter.drawLine(ColumnX(c), 0, ColumnX(c), height() - 1);

    if (bDragging) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(QRect(ptPress, ptCurrent).normalized());
    }

    painter.setPen(QPen(QColor(QStringLiteral("#FF9933")), 1, Qt::SolidLine));
    // left() + width() names the line after the window, as QRect::right() is one less. The - 1
    // adjustment offsets that drawRect draws its far edge one pixel beyond the rectangle, so the
    // outline lands exactly on the grid lines.
    for (const QRect& cells : LayoutWindows(oLayout))
        painter.drawRect(QRect(QPoint(ColumnX(cells.left()), RowY(cells.top())),
                               QPoint(ColumnX(cells.left() + cells.width()), RowY(cells.top() + cells.height())))
                             .adjusted(0, 0, -1, -1));
}
