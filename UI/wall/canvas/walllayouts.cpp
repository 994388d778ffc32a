/*
 * Maps a layout number to the grid cells its panes occupy. GridOf picks the case, and Make turns a
 * hand-written table into QRects, while RowByRow generates the even n x n grids. The cells of each
 * layout cover its grid exactly, without gaps or overlaps. They are listed in reading order of
 * their top left corners, and that order is the pane numbering.
 */
#include "wall/canvas/walllayouts.h"

namespace WallLayouts {
namespace {

// A cell: row, column, rowspan, colspan.
struct Cell
{
    int r, c, rs, cs;
};

// Tables are written row first, but QRect takes x, y, width, height, so the pairs are swapped
// here. {0, 1, 2, 2} becomes QRect(1, 0, 2, 2): column 1, row 0, two wide and two high. Cells are
// not checked against the grid size.
Grid Make(int nRows, int nColumns, std::initializer_list<Cell> cells)
{
    Grid g;
    g.nRows = nRows;
    g.nColumns = nColumns;
    for (const Cell& cell : cells)
        g.cells.append(QRect(cell.c, cell.r, cell.cs, cell.rs));
    return g;
}

// Pane i sits at column i % n and row i / n. For n = 3, pane 5 lands in column 2, row 1.
Grid RowByRow(int n)
{
    Grid g;
    g.nRows = g.nColumns = n;
    for (int i = 0; i < n * n; ++i)
        g.cells.append(QRect(i % n, i / n, 1, 1));
    return g;
}

// The table holds 18 panes that fill rows 0 to 4, and the loop appends 14 single cells for rows 5
// and 6, which makes 32. The loop must come after the table to keep the pane order.
Grid Layout32()
{
    // clang-format off
    Grid g = Make(7, 7, {{0, 0, 2, 2}, {0, 2, 2, 2}, {0, 4, 1, 1}, {0, 5, 1, 1}, {0, 6, 1, 1}, {1, 4, 1, 1}, {1, 5, 1, 1},
                         {1, 6, 1, 1}, {2, 0, 2, 2}, {2, 2, 3, 3}, {2, 5, 1, 1}, {2, 6, 1, 1}, {3, 5, 1, 1}, {3, 6, 1, 1},
                         {4, 0, 1, 1}, {4, 1, 1, 1}, {4, 5, 1, 1}, {4, 6, 1, 1}});
    // clang-format on
    for (int r = 5; r <= 6; ++r)
        for (int c = 0; c <= 6; ++c)
            g.cells.append(QRect(c, r, 1, 1));
    return g;
}

} // namespace

// On success the whole grid is replaced. On false it is left as the caller passed it, so the
// result has to be tested before the cells are used.
bool GridOf(int nLayout, Grid& grid)
{
    switch (nLayout) {
    case 0: grid = Make(1, 1, {{0, 0, 1, 1}}); return true;
    case 1: grid = Make(1, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}}); return true;
    case 2: grid = Make(1, 3, {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}}); return true;
    case 3: grid = RowByRow(2); return true;
    case 4: grid = Make(3, 3, {{0, 0, 3, 1}, {0, 1, 2, 2}, {2, 1, 1, 1}, {2, 2, 1, 1}}); return true;
    case 6: grid = Make(3, 3, {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 3, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}); return true;
    case 7: grid = Make(3, 3, {{0, 0, 3, 1}, {0, 1, 3, 1}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 2, 1, 1}}); return true;
    case 8:
        grid = Make(3, 3, {{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1}, {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}});
        return true;
    case 9:
        grid = Make(3, 3, {{0, 0, 3, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}});
        return true;
    case 10:
        grid = Make(4, 4, {{0, 0, 3, 3}, {0, 3, 1, 1}, {1, 3, 1, 1}, {2, 3, 1, 1}, {3, 0, 1, 1}, {3, 1, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}});
        return true;
    case 11: grid = RowByRow(3); return true;
    case 12:
        // clang-format off
        grid = Make(5, 5, {{0, 0, 4, 4}, {0, 4, 1, 1}, {1, 4, 1, 1}, {2, 4, 1, 1}, {3, 4, 1, 1}, {4, 0, 1, 1}, {4, 1, 1, 1},
                           {4, 2, 1, 1}, {4, 3, 1, 1}, {4, 4, 1, 1}});
        // clang-format on
        return true;
    case 13:
        // clang-format off
        grid = Make(4, 4, {{0, 0, 2, 2}, {0, 2, 2, 2}, {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}, {2, 3, 1, 1}, {3, 0, 1, 1},
                           {3, 1, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}});
        // clang-format on
        return true;
    case 14:
        // clang-format off
        grid = Make(4, 4, {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {1, 0, 1, 1}, {1, 1, 2, 2}, {1, 3, 1, 1},
                           {2, 0, 1, 1}, {2, 3, 1, 1}, {3, 0, 1, 1}, {3, 1, 1, 1}, {3, 2, 1, 1}, {3, 3, 1, 1}});
        // clang-format on
        return true;
    case 15: grid = RowByRow(4); return true;
    case 16:
        // clang-format off
        grid = Make(5, 5, {{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1}, {0, 3, 1, 1}, {0, 4, 1, 1}, {1, 0, 1, 1}, {1, 1, 3, 3},
                           {1, 4, 1, 1}, {2, 0, 1, 1}, {2, 4, 1, 1}, {3, 0, 1, 1}, {3, 4, 1, 1}, {4, 0, 1, 1}, {4, 1, 1, 1},
                           {4, 2, 1, 1}, {4, 3, 1, 1}, {4, 4, 1, 1}});
        // clang-format on
        return true;
    case 17: grid = RowByRow(5); return true;
    case 18: grid = Layout32(); return true;
    case 19: grid = RowByRow(6); return true;
    case 20: grid = RowByRow(8); return true;
    default: return false;
    }
}

} // namespace WallLayouts
