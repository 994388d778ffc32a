// A decoder or camera that goes off line or comes back changes what the
// walls show: the screens it drives (event 41) and the windows whose panes
// it decodes or feeds (event 48, modified). The panes' states themselves are
// read from the devices, so only the events are needed here.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "Observer.h"

#include "../core/Service.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"

#include <atomic>
#include <set>
#include <sqlite3.h>

namespace Svc {
namespace Walls {
namespace {

class WallDeviceWatcher : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* pEvent) override
    {
        if (pEvent && pEvent->nType == SVC_EVENT_DEVICE_STATUS)
            OnDeviceStatus(pEvent->lParam1);
    }

private:
    static void OnDeviceStatus(long long lDevId)
    {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return;
        std::list<CVideoWallInfo> walls;
        if (ReadWalls(db, walls) != 0)
            return;
        bool outputs = false;
        VideoWallChangeList changed;
        for (const CVideoWallInfo& wall : walls) {
            bool drives = wall.lDevId == lDevId;
            for (const auto& bind : wall.mapBind)
                drives = drives || Devices::DeviceOfChannel(bind.second.lOutputId) == lDevId;
            outputs = outputs || drives;
            std::list<CVideoWallSceneWndBean> windows;
            if (ReadSceneWindows(db, wall, windows) != 0)
                continue;
            for (const CVideoWallSceneWndBean& wnd : windows) {
                bool touched = DecoderOfWindow(wall, wnd) == lDevId;
                for (const auto& pane : wnd.mapSubWnd)
                    touched = touched || (pane.second.nPlayType != 0 && Devices::DeviceOfChannel(pane.second.lChnId) == lDevId);
                if (touched)
                    changed.push_back({wnd.nWndId, wall.lWallId});
            }
        }
        if (outputs)
            Service::Instance().Raise(SVC_EVENT_DECODER_OUTPUTS_CHANGED);
        RaiseWindowsChanged(changed, 2);
    }
};

std::atomic<bool> g_watching{false};

WallDeviceWatcher* WallWatcher()
{
    static WallDeviceWatcher* watcher = new WallDeviceWatcher;
    return watcher;
}

} // namespace

void OnServiceStarted()
{
    if (!g_watching.exchange(true))
        Service::Instance().Events().Attach(EVENT_GROUP_DEVICE, WallWatcher());
}

// Detached before the event dispatcher drains and stops, so no wall event is
// raised into a stopping service and a restart attaches afresh.
void OnServiceStopping()
{
    if (g_watching.exchange(false))
        Service::Instance().Events().Detach(EVENT_GROUP_DEVICE, WallWatcher());
}

} // namespace Walls
} // namespace Svc
