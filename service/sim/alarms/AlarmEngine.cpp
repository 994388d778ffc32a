// The site's alarm activity. Time on the service clock is cut into buckets
// of 100 ms; how many alarms a bucket holds and which source raises each is a
// hash of the site seed and the bucket, so the same site and the same clock
// give the same alarms, whenever the engine happens to look. While the clock
// stands still nothing happens; moved forward, the engine catches up (at most
// the last ten minutes).
#include "Alarms.h"
#include "AlarmTypes.h"

#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/PeriodicWorker.h"
#include "../core/Store.h"
#include "../config/ConfigCodec.h"
#include "../devices/DeviceStore.h"
#include "../core/SiteKeys.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <map>
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>

namespace Svc {
namespace Alarms {
namespace {

const long long kBucketMs = 100;
const long long kMaxCatchUp = 6000; // buckets: ten minutes
const int kTickMs = 50;
const size_t kBatch = 500;
const uint64_t kHashCount = 0xA1A0001;
const uint64_t kHashPick = 0xA1A0002;

struct Candidate
{
    long long lSource;
    long long lDevice;
    int nType;
    int nLevel;
    long long nWeightEnd; // cumulative
};

struct Engine
{
    std::mutex mutex;
    PeriodicWorker worker;
    bool bActivity = true;
    double dRate = -1; // per hour; negative: the site's
    double dStormPerSecond = 0;
    long long nStormFromMs = 0;
    long long nStormToMs = 0;
    // Since the last storm began: sources picked, and picks that raised
    // nothing because their device was off line.
    std::atomic<long long> nPicked{0};
    std::atomic<long long> nPickedOffline{0};
    std::condition_variable passCv;
    // Written by the engine thread only.
    std::atomic<long long> nLastBucket{-1};
    // Passes begun and ended: a waiter counts only a pass that began after
    // it asked, as one under way may have read the clock before it was set.
    std::atomic<long long> nPassesBegun{0};
    long long nPassesEnded = 0; // under mutex
    unsigned long long nGeneration = 0;
    uint64_t nSeed = 0;
    double dSiteRate = 0;
    std::vector<Candidate> candidates;
    long long nLastTrimMs = 0;
};

Engine& E()
{
    static auto* e = new Engine;
    return *e;
}

double Uniform(uint64_t h)
{
    return static_cast<double>(h >> 11) / 9007199254740992.0; // [0, 1)
}

// Seed, rate and sources of the site, read once per session.
bool LoadSite(Engine& e)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return false;
    Stmt seed(db, "SELECT value FROM meta WHERE key='site_seed'");
    const bool seeded = seed.Step();
    e.nSeed = seeded ? static_cast<uint64_t>(std::stoll(seed.Text(0))) : 0;
    Stmt rate(db, "SELECT value FROM meta WHERE key='alarm_rate_per_hour'");
    const bool rated = rate.Step();
    e.dSiteRate = rated ? std::atof(rate.Text(0).c_str()) : 0;
    // Another seed would raise another site's alarms.
    if ((!seeded && seed.Finished()) || (!rated && rate.Finished()))
        return false;
    e.candidates.clear();
    long long total = 0;
    Stmt st(db, "SELECT source_id, device_id, type, level, weight FROM alarm_sources ORDER BY source_id, type");
    while (st.Step()) {
        total += st.Int(4);
        e.candidates.push_back({st.Int64(0), st.Int64(1), st.Int(2), st.Int(3), total});
    }
    return st.Finished() == 0;
}

std::map<long long, bool> DeviceOnline()
{
    std::map<long long, bool> online;
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return online;
    Stmt st(db, "SELECT id, status FROM devices");
    while (st.Step())
        online[st.Int64(0)] = Devices::IsOnline(st.Int(1));
    // Devices whose state is unknown raise nothing this pass.
    if (st.Finished()) {
        SVC_LOG(3, QStringLiteral("Site alarms wait: device states cannot be read"));
        online.clear();
    }
    return online;
}

// The bucket of the newest stored alarm, so that a catch-up never raises
// twice what an earlier session or the site's history already holds; the
// present bucket when the store cannot tell.
long long LastStoredBucket()
{
    const long long now = Clock::NowMs() / kBucketMs;
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return now;
    Stmt st(db, "SELECT MAX(time) FROM alarms");
    if (!st.Step())
        return now;
    // The last bucket of the second it was raised in.
    return st.IsNull(0) ? 0 : (st.Int64(0) + 1) * 1000 / kBucketMs - 1;
}

// Alarms expected in a bucket: the background rate plus a storm over it.
double Expected(const Engine& e, long long nBucket, bool bActivity, double dRate, double dStorm, long long nFrom, long long nTo)
{
    double lambda = bActivity ? (dRate < 0 ? e.dSiteRate : dRate) * kBucketMs / 3600000.0 : 0;
    const long long ms = nBucket * kBucketMs;
    if (ms >= nFrom && ms < nTo)
        lambda += dStorm * kBucketMs / 1000.0;
    return lambda;
}

void CollectBucket(Engine& e, long long nBucket, double dLambda, const std::map<long long, bool>& online, std::vector<Spec>& out)
{
    if (dLambda <= 0 || e.candidates.empty())
        return;
    const double whole = std::floor(dLambda);
    int n = static_cast<int>(whole);
    if (Uniform(SiteKeys::Hash(e.nSeed, kHashCount, static_cast<uint64_t>(nBucket))) < dLambda - whole)
        ++n;
    const long long total = e.candidates.back().nWeightEnd;
    for (int i = 0; i < n; ++i) {
        const uint64_t h = SiteKeys::Hash(e.nSeed, kHashPick, static_cast<uint64_t>(nBucket) * 4096 + static_cast<uint64_t>(i));
        const long long w = static_cast<long long>(h % static_cast<uint64_t>(total));
        const Candidate* pick = &e.candidates.back();
        for (const Candidate& c : e.candidates) {
            if (w < c.nWeightEnd) {
                pick = &c;
                break;
            }
        }
        // A source whose device is off line raises nothing; the others keep their schedule.
        ++e.nPicked;
        auto it = online.find(pick->lDevice);
        if (it == online.end() || !it->second) {
            ++e.nPickedOffline;
            continue;
        }
        Spec spec;
        spec.nType = pick->nType;
        spec.lSourceId = pick->lSource;
        spec.nLevel = pick->nLevel;
        spec.nSubType = static_cast<int>(SubTypeOf(pick->nType, h >> 24));
        spec.nTime = nBucket * kBucketMs / 1000;
        out.push_back(spec);
    }
}

void Pass(Engine& e)
{
    Service& service = Service::Instance();
    if (!service.LoggedIn()) {
        e.nLastBucket = -1;
        return;
    }
    if (e.nGeneration != service.SessionGeneration()) {
        e.nGeneration = service.SessionGeneration();
        e.nLastBucket = -1;
        if (!LoadSite(e)) {
            // Tried again on the next pass.
            SVC_LOG(3, QStringLiteral("Site alarms wait: the site's alarm sources cannot be read"));
            e.candidates.clear();
            e.nGeneration = 0;
            return;
        }
    }
    const long long now = Clock::NowMs() / kBucketMs;
    if (e.nLastBucket < 0) {
        // A new session hears what the site raised in the last minutes while
        // nobody listened, so the latest-alarm list does not start out empty.
        e.nLastBucket = std::min(now, std::max(now - kMaxCatchUp, LastStoredBucket()));
    } else if (now < e.nLastBucket) {
        e.nLastBucket = now;
        return;
    }
    if (now == e.nLastBucket)
        return;
    bool activity;
    double rate, storm;
    long long from, to;
    {
        std::lock_guard<std::mutex> lock(e.mutex);
        activity = e.bActivity;
        rate = e.dRate;
        storm = e.dStormPerSecond;
        from = e.nStormFromMs;
        to = e.nStormToMs;
    }
    std::vector<Spec> specs;
    std::map<long long, bool> online;
    bool onlineRead = false;
    for (long long b = std::max(e.nLastBucket + 1, now - kMaxCatchUp + 1); b <= now; ++b) {
        const double lambda = Expected(e, b, activity, rate, storm, from, to);
        if (lambda <= 0)
            continue;
        if (!onlineRead) {
            online = DeviceOnline();
            onlineRead = true;
        }
        CollectBucket(e, b, lambda, online, specs);
        if (specs.size() >= kBatch) {
            Raise(specs);
            specs.clear();
        }
    }
    if (!specs.empty())
        if (const int rc = Raise(specs))
            SVC_LOG(4, QStringLiteral("Alarms of the site could not be stored [%1]").arg(rc));
    e.nLastBucket = now;
}

void Step()
{
    Engine& e = E();
    const long long pass = ++e.nPassesBegun;
    Pass(e);
    // A running site keeps its logs for the days record 102 says; tests
    // keep the histories they fixed.
    const long long now = Clock::NowMs();
    if (!ControlEnabled() && now - e.nLastTrimMs >= 3600 * 1000LL) {
        e.nLastTrimMs = now;
        TrimLogsToRetention();
    }
    // Under the lock, so a waiter between its check and its wait is not missed.
    std::lock_guard<std::mutex> lock(e.mutex);
    e.nPassesEnded = pass;
    e.passCv.notify_all();
}

} // namespace

void StartEngine()
{
    Engine& e = E();
    if (e.worker.Running())
        return;
    std::lock_guard<std::mutex> lock(e.mutex);
    // Tests decide themselves when the site raises alarms.
    e.bActivity = !ControlEnabled();
    e.dRate = -1;
    e.dStormPerSecond = 0;
    e.nStormFromMs = e.nStormToMs = 0;
    e.nGeneration = 0;
    e.nLastBucket = -1;
    e.nLastTrimMs = Clock::NowMs(); // start-up has just trimmed
    e.worker.Start(std::chrono::milliseconds(kTickMs), Step);
}

void StopEngine()
{
    Engine& e = E();
    e.worker.Stop();
    // Waiters learn the engine is gone.
    std::lock_guard<std::mutex> lock(e.mutex);
    e.passCv.notify_all();
}

bool WaitEngine(int nTimeoutMs)
{
    Engine& e = E();
    const long long target = Clock::NowMs() / kBucketMs;
    const long long begunBefore = e.nPassesBegun.load();
    e.worker.Wake();
    std::unique_lock<std::mutex> lock(e.mutex);
    return e.passCv.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [&] {
        return !e.worker.Running() || !Service::Instance().LoggedIn()
               || (e.nPassesEnded > begunBefore && e.nLastBucket.load() >= target);
    });
}

void SetActivity(bool bOn)
{
    std::lock_guard<std::mutex> lock(E().mutex);
    E().bActivity = bOn;
}

void SetRatePerHour(double dPerHour)
{
    std::lock_guard<std::mutex> lock(E().mutex);
    E().dRate = dPerHour;
}

void Storm(double dPerSecond, int nSeconds)
{
    const long long now = Clock::NowMs();
    std::lock_guard<std::mutex> lock(E().mutex);
    E().dStormPerSecond = dPerSecond > 0 ? dPerSecond : 0;
    // From the next bucket on: the one under way may already have been looked at.
    E().nStormFromMs = (now / kBucketMs + 1) * kBucketMs;
    E().nStormToMs = E().nStormFromMs + static_cast<long long>(nSeconds > 0 ? nSeconds : 0) * 1000;
    E().nPicked = 0;
    E().nPickedOffline = 0;
}

void StormCounts(long long& nPicked, long long& nOffline)
{
    nPicked = E().nPicked.load();
    nOffline = E().nPickedOffline.load();
}

void OnDeviceStatus(long long lDevId, int nOldStatus, int nNewStatus)
{
    const bool was = Devices::IsOnline(nOldStatus);
    const bool is = Devices::IsOnline(nNewStatus);
    if (was == is)
        return;
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return;
    std::vector<Spec> specs;
    Spec dev;
    dev.nType = is ? ALARM_TYPE_DEVICE_ONLINE : ALARM_TYPE_DEVICE_OFFLINE;
    dev.nLevel = is ? 4 : 1;
    dev.lSourceId = lDevId;
    specs.push_back(dev);
    Stmt st(db, "SELECT id FROM channels WHERE device_id=?1 AND kind=0 ORDER BY idx");
    st.Bind(1, lDevId);
    while (st.Step()) {
        Spec loss;
        loss.nType = is ? ALARM_TYPE_VIDEO_LOSS_END : ALARM_TYPE_VIDEO_LOSS_START;
        loss.nLevel = is ? 3 : 0;
        loss.lSourceId = st.Int64(0);
        specs.push_back(loss);
    }
    // The device's own alarm stands; its cameras' are not guessed at.
    if (st.Finished()) {
        SVC_LOG(3, QStringLiteral("Video loss alarms of [%1] not raised: its channels cannot be read").arg(lDevId));
        specs.resize(1);
    }
    if (const int rc = Raise(specs))
        SVC_LOG(4, QStringLiteral("Video loss alarms of [%1] could not be stored [%2]").arg(lDevId).arg(rc));
}

namespace {
// The modules below the alarms raise through the core's hooks.
const bool g_hooked = (AlarmHooks::Install({[](const std::vector<Spec>& specs) { return Raise(specs); }, &OnDeviceStatus}), true);
} // namespace

} // namespace Alarms
} // namespace Svc
