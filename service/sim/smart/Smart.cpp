// Analysis subscriptions of the facade and the engine that asks each kind's
// producer for records at the pace of its subscribed channels.
#include "Smart.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/PeriodicWorker.h"
#include "../core/Store.h"
#include "../core/SiteKeys.h"

#include <atomic>
#include <map>
#include <mutex>
#include <set>

namespace Svc {
namespace Smart {
namespace {

const uint64_t kHashPace = 0x5A0A0001;
const int kTickMs = 50;

struct Pace
{
    long long nextMs = 0;
    long long count = 0;
};

struct Registry
{
    std::mutex mutex;
    // kind -> window -> channel
    std::map<int, std::map<long long, long long>> windows;
    std::map<int, Producer> producers;
    // (kind, channel) -> when its next record is due; kept while subscribed.
    std::map<std::pair<int, long long>, Pace> pace;
    PeriodicWorker worker;
    std::atomic<bool> bActivity{true};
};

Registry& Reg()
{
    // Never destroyed: the service's shutdown stops and joins its thread,
    // whatever path the process ends by.
    static auto* r = new Registry;
    return *r;
}

bool AnyVideoChannel(long long lChnId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return false;
    Stmt st(db, "SELECT 1 FROM channels WHERE id=?1 AND kind=0");
    st.Bind(1, lChnId);
    return st.Step();
}

// Forgets the pace of channels no window of the kind plays any more.
void DropIdlePace(Registry& r, int nKind)
{
    std::set<long long> live;
    for (const auto& w : r.windows[nKind])
        live.insert(w.second);
    for (auto it = r.pace.begin(); it != r.pace.end();) {
        if (it->first.first == nKind && !live.count(it->first.second))
            it = r.pace.erase(it);
        else
            ++it;
    }
}

long long Gap(const Producer& p, int nKind, long long lChnId, long long n)
{
    const int lo = std::max(1, p.nMinGapSec);
    const int hi = std::max(lo, p.nMaxGapSec);
    const uint64_t h = SiteKeys::Hash(static_cast<uint64_t>(nKind), kHashPace, static_cast<uint64_t>(lChnId * 1000003 + n));
    // Spread within the second too, so that many channels do not tick together.
    return 1000LL * lo + static_cast<long long>(h % static_cast<uint64_t>((hi - lo + 1) * 1000));
}

void Tick(Registry& r)
{
    if (!Service::Instance().LoggedIn() || !r.bActivity.load())
        return;
    struct Due
    {
        std::function<void(long long, long long)> make;
        long long chn;
        long long n;
    };
    std::vector<Due> due;
    const long long now = Clock::NowMs();
    {
        // Decide under the lock, make the records after it.
        std::lock_guard<std::mutex> lock(r.mutex);
        for (auto& kv : r.pace) {
            const int kind = kv.first.first;
            auto prod = r.producers.find(kind);
            if (prod == r.producers.end() || !prod->second.fnMake)
                continue;
            Pace& p = kv.second;
            if (p.nextMs == 0) {
                p.nextMs = now + Gap(prod->second, kind, kv.first.second, p.count);
            } else if (now >= p.nextMs) {
                // A clock moved far ahead makes one record, not a burst.
                p.nextMs = std::max(p.nextMs + Gap(prod->second, kind, kv.first.second, p.count), now);
                due.push_back({prod->second.fnMake, kv.first.second, p.count++});
            }
        }
    }
    for (const Due& d : due)
        d.make(d.chn, d.n);
}

} // namespace

bool KnownKind(int nKind)
{
    return nKind == kKindFace || nKind == kKindVehicle || nKind == kKindMixed;
}

void SetProducer(int nKind, const Producer& oProducer)
{
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (oProducer.fnMake)
        r.producers[nKind] = oProducer;
    else
        r.producers.erase(nKind);
}

int Subscribe(int nKind, long long lChnId, long long hWnd)
{
    if (!KnownKind(nKind) || hWnd == 0 || lChnId <= 0)
        return 0;
    Registry& r = Reg();
    std::function<bool(long long)> capable;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.producers.find(nKind);
        if (it != r.producers.end())
            capable = it->second.fnCapable;
    }
    // The check reads the store: outside the registry's lock.
    if (!(capable ? capable(lChnId) : AnyVideoChannel(lChnId)))
        return 0;
    std::lock_guard<std::mutex> lock(r.mutex);
    auto& windows = r.windows[nKind];
    auto it = windows.find(hWnd);
    if (it != windows.end() && it->second == lChnId)
        return 0;
    windows[hWnd] = lChnId;
    r.pace.emplace(std::make_pair(nKind, lChnId), Pace());
    DropIdlePace(r, nKind);
    return 1;
}

int Unsubscribe(int nKind, long long hWnd)
{
    if (!KnownKind(nKind))
        return 0;
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.windows[nKind].erase(hWnd) == 0)
        return 0;
    DropIdlePace(r, nKind);
    return 1;
}

void Clear()
{
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.windows.clear();
    r.pace.clear();
}

std::vector<long long> Channels(int nKind)
{
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::set<long long> set;
    auto it = r.windows.find(nKind);
    if (it != r.windows.end())
        for (const auto& w : it->second)
            set.insert(w.second);
    return std::vector<long long>(set.begin(), set.end());
}

int WindowCount(int nKind)
{
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.windows.find(nKind);
    return it == r.windows.end() ? 0 : static_cast<int>(it->second.size());
}

void SetActivity(bool bOn)
{
    Reg().bActivity = bOn;
}

void StartEngine()
{
    Registry& r = Reg();
    if (r.worker.Running())
        return;
    // Tests turn the background records on themselves.
    r.bActivity = !ControlEnabled();
    r.worker.Start(
        std::chrono::milliseconds(kTickMs), [&r] { Tick(r); }, PeriodicWorker::First::Step);
}

void StopEngine()
{
    Reg().worker.Stop();
    Clear();
}

} // namespace Smart
} // namespace Svc

using namespace Svc;

int CServiceManager::SmartSubscribe(tagSmartSubscribeInfo eKind, long long lChnId, N_HWND hWnd)
{
    int changed = 0;
    const int rc = Run("SmartSubscribe", [&]() -> int {
        changed = Smart::Subscribe(RawEnum(eKind), lChnId, reinterpret_cast<long long>(hWnd));
        return 0;
    });
    return rc == 0 ? changed : 0;
}

int CServiceManager::SmartUnsubscribe(tagSmartSubscribeInfo eKind, N_HWND hWnd)
{
    int changed = 0;
    const int rc = Run("SmartUnsubscribe", [&]() -> int {
        changed = Smart::Unsubscribe(RawEnum(eKind), reinterpret_cast<long long>(hWnd));
        return 0;
    });
    return rc == 0 ? changed : 0;
}

int CServiceManager::SmartSubscribeGetList(tagSmartSubscribeInfo eKind, std::list<long long>& listChnId)
{
    return Run("SmartSubscribeGetList", [&]() -> int {
        const int kind = RawEnum(eKind);
        if (!Smart::KnownKind(kind))
            return SVC_ERR_INVALID_PARAMETER;
        const std::vector<long long> chn = Smart::Channels(kind);
        listChnId.assign(chn.begin(), chn.end());
        return 0;
    });
}

int CServiceManager::SmartSubscribeClear()
{
    return Run("SmartSubscribeClear", []() -> int {
        Smart::Clear();
        return 0;
    });
}

int SimControl::SmartWindowCount(int nKind)
{
    return ControlEnabled() ? Smart::WindowCount(nKind) : -1;
}

void SimControl::SetSmartActivity(bool bOn)
{
    if (ControlEnabled())
        Smart::SetActivity(bOn);
}
