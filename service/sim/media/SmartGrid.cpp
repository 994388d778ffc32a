// Smart-search grid operations of a window.
#include "SmartGrid.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "MediaEngine.h"

#include <map>
#include <mutex>

using namespace Svc;

namespace Svc {
namespace Rec {
namespace {

// One state per window handle, all behind one mutex. Writers go through WithGrid, which makes the
// entry on first use; readers such as the surface's paint code take a copy through SmartGridOf, so
// they draw without holding the lock. Entries stay until ForgetSmartGrid erases them.
struct Registry
{
    std::mutex mutex;
    std::map<void*, SmartGridState> grids;
};

Registry& Grids()
{
    // Allocated once and never deleted, so the registry still exists for a thread that calls in
    // while static objects are being destroyed.
    static Registry* r = new Registry;
    return *r;
}

// Runs fn on the window's grid, created on first use.
template <class F>
void WithGrid(void* hWnd, F&& fn)
{
    Registry& r = Grids();
    std::lock_guard<std::mutex> lock(r.mutex);
    // fn runs with the mutex held, and the mutex is not recursive: calling WithGrid, SmartGridOf
    // or ForgetSmartGrid from inside fn would deadlock.
    fn(r.grids[hWnd]);
}

// pGrid must hold at least kGridCells ints, row by row: the painter reads row r, column c at r *
// kGridCols + c. Any non-zero value is stored as 1, so a 7 marks the cell just as a 1 does.
void CopyCells(SmartGridState& state, const int* pGrid)
{
    for (int i = 0; i < kGridCells; ++i)
        state.cells[static_cast<size_t>(i)] = pGrid[i] ? 1 : 0;
}

int CheckWindow(void* hWnd)
{
    if (!hWnd) {
        SVC_LOG(3, QStringLiteral("Smart grid without a window"));
        return SVC_ERR_INVALID_PARAMETER;
    }
    return 0;
}

} // namespace

// A pressed mouse button does not count: a drag in a window that meets neither condition is
// recorded but not painted.
bool SmartGridState::Shown() const { return drawing || areaStatus == 4; }

// Looks up with find rather than the index operator, so asking about a window adds no entry. On
// false, state is left as the caller passed it.
bool SmartGridOf(void* hWnd, SmartGridState& state)
{
    Registry& r = Grids();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.grids.find(hWnd);
    if (it == r.grids.end())
        return false;
    state = it->second;
    return true;
}

void ForgetSmartGrid(void* hWnd)
{
    Registry& r = Grids();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.grids.erase(hWnd);
}

} // namespace Rec
} // namespace Svc

int CServiceManager::AvSetSmartArea(N_HWND hWnd, int nDrawing, const int* pGrid)
{
    return Run("AvSetSmartArea", [&]() -> int {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        if (!pGrid)
            return SVC_ERR_INVALID_PARAMETER;
        // The flag and the cells change under one lock, so a painter cannot copy the new flag
        // together with the old cells.
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) {
            s.drawing = nDrawing != 0;
            Rec::CopyCells(s, pGrid);
        });
        return 0;
    });
}

int CServiceManager::AvSetSmartPaneStatus(N_HWND hWnd, const int* pGrid)
{
    return Run("AvSetSmartPaneStatus", [&]() -> int {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        if (!pGrid)
            return SVC_ERR_INVALID_PARAMETER;
        // Replaces the marks only; whether the grid is visible still depends on the drawing flag
        // and the tool mode.
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) { Rec::CopyCells(s, pGrid); });
        return 0;
    });
}

int CServiceManager::AvCirSmartPaneCoord(N_HWND hWnd, const QRect& rcGrid)
{
    return Run("AvCirSmartPaneCoord", [&]() -> int {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        // An empty rectangle is refused because a null area has its own meaning to the painter:
        // the grid then covers the whole window.
        if (rcGrid.width() <= 0 || rcGrid.height() <= 0)
            return SVC_ERR_INVALID_PARAMETER;
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) { s.area = rcGrid; });
        return 0;
    });
}

// Tool modes of a window: smart drawing (4), digital zoom (2, 3 once a region
// is zoomed), fisheye view (8) on a fisheye camera. The box-dome link modes,
// 3D positioning and tracking need cameras this site does not have.
int CServiceManager::AvSetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus eStatus)
{
    return Run("AvSetVideoAreaStatus", [&]() -> int {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        // The range test alone does not admit a mode: 1 and 9 pass it but end in the default
        // branch as not supported.
        const int nStatus = RawEnum(eStatus);
        if (nStatus < 0 || nStatus > 9)
            return SVC_ERR_INVALID_PARAMETER;
        Media::PlaySpec spec;
        // The window must have a play spec even to go back to mode 0, since the channel decides
        // which modes are allowed.
        if (!Media::Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        switch (nStatus) {
        case 0:
        case 2:
        case 3:
        case 4:
            break;
        case 5:
        case 6:
        case 7:
            if (spec.channel.bPtz || spec.channel.bFisheye)
                return SVC_ERR_NOT_SUPPORTED;
            break;
        case 8:
            if (!spec.channel.bFisheye)
                return SVC_ERR_NOT_SUPPORTED;
            break;
        default:
            return SVC_ERR_NOT_SUPPORTED;
        }
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) { s.areaStatus = eStatus; });
        return 0;
    });
}

namespace Svc {
namespace Rec {
// The window's tool mode, for the play status (0 when never set).
int AreaStatusOf(void* hWnd)
{
    SmartGridState s;
    return SmartGridOf(hWnd, s) ? s.areaStatus : 0;
}
// Stores the mode without the handle, range and camera checks of AvSetVideoAreaStatus, so the
// caller must pass values that already hold.
void SetAreaStatus(void* hWnd, int nStatus)
{
    WithGrid(hWnd, [&](SmartGridState& s) { s.areaStatus = nStatus; });
}
} // namespace Rec
} // namespace Svc

int CServiceManager::AvGetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus& eStatus)
{
    return Run("AvGetVideoAreaStatus", [&]() -> int {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        Rec::SmartGridState s;
        // A window without an entry reports mode 0 and success.
        eStatus = static_cast<tagVideoAreaStatus>(Rec::SmartGridOf(hWnd, s) ? s.areaStatus : 0);
        return 0;
    });
}

// The mouse on the smart-search grid: the service outlines the drag while the
// window is in the smart-drawing mode; the client keeps the cells themselves.
int CServiceManager::AvMouseLBtnDown(N_HWND hWnd, const QPointF& ptPos)
{
    return Run("AvMouseLBtnDown", [&]() -> int {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) {
            s.pressed = true;
            // Both corners start at the press point, so an outline painted before the first move
            // does not stretch from the previous drag.
            s.pressPoint = s.currentPoint = ptPos.toPoint();
        });
        return 0;
    });
}

int CServiceManager::AvMouseMove(N_HWND hWnd, const QPointF& ptPos)
{
    return Run("AvMouseMove", [&]() -> int {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) {
            // Moves without a button press are ignored; otherwise plain hovering would shift the
            // stored corner.
            if (s.pressed)
                s.currentPoint = ptPos.toPoint();
        });
        return 0;
    });
}

int CServiceManager::AvMouseLBtnUp(N_HWND hWnd, const QPointF& ptPos)
{
    return Run("AvMouseLBtnUp", [&]() -> int {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) {
            // Ends the outline only. The cells stay as they were until the client sends a new set.
            s.pressed = false;
            s.currentPoint = ptPos.toPoint();
        });
        return 0;
    });
}
