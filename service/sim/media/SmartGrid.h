#pragma once
// The smart-search grid of each window: which of the 22 x 18 cells are
// marked, whether the user is drawing it, and where the grid lies in the
// window; and the window's tool mode (tagVideoAreaStatus). The renderer reads
// it to draw the grid over the video.

#include "../archive/RecordModel.h"

#include <QtCore/QPoint>
#include <QtCore/QRect>

#include <array>

namespace Svc {
namespace Rec {

struct SmartGridState
{
    bool drawing = false;
    std::array<int, kGridCells> cells{};
    QRect area; // window coordinates; null until the window tells
    int areaStatus = 0;
    // The drag the user is making on the grid, outlined until the release.
    bool pressed = false;
    QPoint pressPoint;
    QPoint currentPoint;

    // The grid is shown while the user draws it or the window is in the
    // smart-drawing tool mode.
    bool Shown() const;
};

// False when the window never set a grid.
bool SmartGridOf(void* hWnd, SmartGridState& state);
int AreaStatusOf(void* hWnd);
void SetAreaStatus(void* hWnd, int nStatus);
// Forgets a window's grid (the window closed).
void ForgetSmartGrid(void* hWnd);

} // namespace Rec
} // namespace Svc
