// The fisheye view and mount modes of a window.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "FisheyeView.h"
#include "MediaEngine.h"

#include "../core/Service.h"
#include "SmartGrid.h"
#include "../core/Control.h"
#include "../core/Log.h"

#include <map>
#include <mutex>

using namespace Svc;

namespace {

// Keeps a view mode and a mount mode per window in one process-wide map behind a mutex. The setter
// checks the pair, stores it and then moves the window into or out of its fisheye tool mode. The
// getter and FisheyeModesOf read the same map and give 0, 0 for a window without an entry.
// FisheyeModesOf does no handle check: the setter refuses a null window, so none is found there.
struct WindowModes
{
    int nPtzMode = 0;
    int nFixMode = 0;
};

struct Modes
{
    std::mutex mutex;
    std::map<N_HWND, WindowModes> windows;
};

Modes& State()
{
    // The state is never deleted, so the mutex and map stay usable for callers that run during
    // process exit.
    static auto* s = new Modes;
    return *s;
}

int Check(N_HWND hWnd)
{
    return hWnd ? 0 : SVC_ERR_INVALID_PARAMETER;
}

} // namespace

int CServiceManager::AvGetFishEyePtzFixMode(N_HWND hWnd, int& nPtzMode, int& nFixMode)
{
    return Run("AvGetFishEyePtzFixMode", [&]() -> int {
        if (const int rc = Check(hWnd))
            return rc;
        std::lock_guard<std::mutex> lock(State().mutex);
        auto it = State().windows.find(hWnd);
        nPtzMode = it == State().windows.end() ? 0 : it->second.nPtzMode;
        nFixMode = it == State().windows.end() ? 0 : it->second.nFixMode;
        return 0;
    });
}

int CServiceManager::AvSetFishEyePtzFixMode(N_HWND hWnd, int nPtzMode, int nFixMode)
{
    return Run("AvSetFishEyePtzFixMode", [&]() -> int {
        if (const int rc = Check(hWnd))
            return rc;
        // Eleven view modes (5 and 6 unused) and the mounts.
        if (nPtzMode < 0 || nPtzMode > 12 || nPtzMode == 5 || nPtzMode == 6 || nFixMode < 0 || nFixMode > 3) {
            SVC_LOG(3, QStringLiteral("Invalid fisheye mode (view: %1, mount: %2)").arg(nPtzMode).arg(nFixMode));
            return SVC_ERR_INVALID_PARAMETER;
        }
        {
            // The lock ends with this block. The engine and area calls below run without it, so
            // code they reach can take this non-recursive mutex to read the new modes.
            std::lock_guard<std::mutex> lock(State().mutex);
            WindowModes& modes = State().windows[hWnd];
            modes.nPtzMode = nPtzMode;
            modes.nFixMode = nFixMode;
        }
        // A dewarped fisheye picture is the window's tool mode (8): the
        // mouse works in its views. Back to the circle, the mode ends.
        Media::PlaySpec spec;
        if (Media::Engine::Instance().Spec(hWnd, spec) && spec.channel.bFisheye) {
            const int area = Rec::AreaStatusOf(hWnd);
            // Going from view 4 to 7 leaves area 8 as it is, and view 0 clears only area 8, so
            // another status such as 3 survives.
            if (nPtzMode != 0 && area != 8)
                Rec::SetAreaStatus(hWnd, 8);
            else if (nPtzMode == 0 && area == 8)
                Rec::SetAreaStatus(hWnd, 0);
        }
        return 0;
    });
}

namespace Svc {
namespace Media {
void FisheyeModesOf(N_HWND hWnd, int& nPtzMode, int& nFixMode)
{
    std::lock_guard<std::mutex> lock(State().mutex);
    auto it = State().windows.find(hWnd);
    nPtzMode = it == State().windows.end() ? 0 : it->second.nPtzMode;
    nFixMode = it == State().windows.end() ? 0 : it->second.nFixMode;
}
} // namespace Media
} // namespace Svc
