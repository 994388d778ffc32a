#include "video/playwindows.h"

#include <map>

namespace {

struct Registry
{
    PlayWndMap windows;
    std::function<void()> changed;
};

std::map<int, Registry>& Registries()
{
    static std::map<int, Registry> s;
    return s;
}

} // namespace

namespace PlayWindows {

void Add(int nRegistry, CHN_ID lChnId, N_HWND hWnd)
{
    Registry& r = Registries()[nRegistry];
    const bool first = !r.windows.contains(lChnId);
    PlayWndMapAdd(r.windows, lChnId, hWnd);
    if (first && r.changed)
        r.changed();
}

void Remove(int nRegistry, N_HWND hWnd)
{
    Registry& r = Registries()[nRegistry];
    if (PlayWndMapRemove(r.windows, hWnd) && r.changed)
        r.changed();
}

const PlayWndMap* Of(int nRegistry)
{
    return &Registries()[nRegistry].windows;
}

void OnChange(int nRegistry, std::function<void()> fnChanged)
{
    Registries()[nRegistry].changed = std::move(fnChanged);
}

} // namespace PlayWindows
