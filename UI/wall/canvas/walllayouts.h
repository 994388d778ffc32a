#pragma once
// Where the panes of a split layout (VIDEO_LAYOUT_E 0..20) sit in a grid:
// the same cells split the wall into windows and a window into panes.

#include <QtCore/QRect>
#include <QtCore/QVector>

namespace WallLayouts {

struct Grid
{
    int nRows = 0;
    int nColumns = 0;
    // One cell per pane, in pane order: x column, y row, width colspan,
    // height rowspan.
    QVector<QRect> cells;
};

// False for a layout without a placement (5, 21 and above).
bool GridOf(int nLayout, Grid& grid);

} // namespace WallLayouts
