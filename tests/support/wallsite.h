#pragma once
// The walls of the default site and the wall events the service reports, for
// the service's and the wall page's tests.

#include "testenv.h"

#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <mutex>
#include <set>
#include <vector>

namespace WallSite {

// Devices and walls of the default site.
const long long kNvrA = 1;
const long long kPtzDome = 3;
const long long kCounterCam = 5;
const long long kLoadingBay = 10; // off line in the description
const long long kDecoder = 11;
const long long kController = 12;
// Wall ids start above 2^32 and follow the description's order.
const WALL_ID kFirstWall = (1LL << 32) + 1;
const WALL_ID kLobbyWall = kFirstWall;       // decoder wall, 2 x 2: no LED windows, no audio outputs
const WALL_ID kControlRoom = kFirstWall + 1; // controller wall, 3 x 3, screen 9 unbound
const WALL_ID kCardWall = kFirstWall + 2;    // decoding card, 2 x 1
// Wall coordinates of one screen's side.
const int kUnits = 10080;

inline CHN_ID Channel(long long dev, int kind, int idx)
{
    return static_cast<CHN_ID>(TestEnv::ChannelId(dev, kind, idx));
}
inline CHN_ID Camera(long long dev, int idx = 1)
{
    return Channel(dev, CHN_TYPE_VIDEO, idx);
}
inline CHN_ID ControllerOutput(int idx)
{
    return Channel(kController, CHN_TYPE_DECODE_OUT, idx);
}

// The events of the groups it is attached to, of the given types (all when
// none are given), as they arrive on the service's threads; the change lists
// of the window and LED events are copied, as they live only during the call.
class WallEventLog : public IObserver<CEventBean>
{
public:
    struct Event
    {
        int nType;
        long long lParam1;
        long long nOperation;
        VideoWallChangeList items;
    };

    explicit WallEventLog(std::set<int> types = {}) : m_types(std::move(types)) {}

    void OnNotify(CEventBean* e) override
    {
        if (!m_types.empty() && !m_types.count(e->nType))
            return;
        Event ev{e->nType, e->lParam1, e->lParam2, {}};
        if ((e->nType == SVC_EVENT_WALL_WINDOWS_CHANGED || e->nType == SVC_EVENT_WALL_LED_CHANGED) && e->lParam1)
            ev.items = *reinterpret_cast<const VideoWallChangeList*>(e->lParam1);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(ev);
    }
    // What came once the service is idle (or after the wait).
    std::vector<Event> Take(int nWaitMs = 2000)
    {
        SimControl::WaitIdle(nWaitMs);
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Event> out;
        out.swap(m_events);
        return out;
    }
    // The first parameter of each event that came (the wall, for most).
    std::vector<long long> TakeParams(int nWaitMs = 2000)
    {
        std::vector<long long> out;
        for (const Event& e : Take(nWaitMs))
            out.push_back(e.lParam1);
        return out;
    }

private:
    const std::set<int> m_types;
    std::mutex m_mutex;
    std::vector<Event> m_events;
};

} // namespace WallSite
