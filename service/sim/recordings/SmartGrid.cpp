// Smart-search grid operations of a window.
#include "SmartGrid.h"

#include "ServiceManager.h"

#include "../Service.h"
#include "../core/Control.h"
#include "../core/Log.h"

#include <map>
#include <mutex>

using namespace Svc;

namespace Svc {
namespace Rec {
namespace {

struct Registry
{
    std::mutex mutex;
    std::map<void*, SmartGridState> grids;
};

Registry& Grids()
{
    static Registry* r = new Registry;
    return *r;
}

// Runs fn on the window's grid, created on first use.
template <class F>
void WithGrid(void* hWnd, F&& fn)
{
    Registry& r = Grids();
    std::lock_guard<std::mutex> lock(r.mutex);
    fn(r.grids[hWnd]);
}

void CopyCells(SmartGridState& state, const int* pGrid)
{
    for (int i = 0; i < kGridCells; ++i)
        state.cells[static_cast<size_t>(i)] = pGrid[i] ? 1 : 0;
}

int CheckWindow(void* hWnd)
{
    if (!Service::Instance().LoggedIn())
        return 2022;
    if (!hWnd) {
        SVC_LOG(3, QStringLiteral("Smart grid without a window"));
        return 2;
    }
    return 0;
}

} // namespace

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
    return Run("AvSetSmartArea", [&] {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        if (!pGrid)
            return 2;
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) {
            s.drawing = nDrawing != 0;
            Rec::CopyCells(s, pGrid);
        });
        return 0;
    });
}

int CServiceManager::AvSetSmartPaneStatus(N_HWND hWnd, const int* pGrid)
{
    return Run("AvSetSmartPaneStatus", [&] {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        if (!pGrid)
            return 2;
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) { Rec::CopyCells(s, pGrid); });
        return 0;
    });
}

int CServiceManager::AvCirSmartPaneCoord(N_HWND hWnd, const QRect& rcGrid)
{
    return Run("AvCirSmartPaneCoord", [&] {
        if (const int rc = Rec::CheckWindow(hWnd))
            return rc;
        if (rcGrid.width() <= 0 || rcGrid.height() <= 0)
            return 2;
        Rec::WithGrid(hWnd, [&](Rec::SmartGridState& s) { s.area = rcGrid; });
        return 0;
    });
}
