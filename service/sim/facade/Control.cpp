/*
 * Lets a test steer the simulated service: it injects failures and latency into operations by
 * name, records their calls, and sets conditions in the store, media and event parts. The
 * SimControl setters and the environment variables write one shared ControlState, which the Svc
 * functions read back while operations run. Unsupported shows the order within an operation:
 * TakeInjected may wait and may supply a code, then RecordCall keeps the outcome. Control must be
 * on first, through Enable or the environment; until then setters such as FailNext and Delay do
 * nothing.
 */
#include "../core/Control.h"
#include "../media/MediaOps.h"
#include "../core/HangGuard.h"
#include "../core/ClockWork.h"
#include "../core/EventBus.h"
#include "../core/Paths.h"
#include "../core/Store.h"
#include "../core/Unsupported.h"
#include "../core/Service.h"
#include "../core/SiteTemplate.h"
#include "SvcEvents.h"
#include "../alarms/Alarms.h"
#include "../vehicle/Vehicles.h"
#include "../devices/DeviceStore.h"
#include "../media/LocalRecord.h"
#include "../users/Capability.h"
#include "SvcResult.h"

#include "SimControl.h"
#include "SimEdition.h"
#include "SvcResult.h"

#include <QtCore/QFile>
#include <QtCore/QThread>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace Svc {
namespace {

// Hands out nCode for nCount calls. Faults of one name queue up, and the next is reached when the
// front one is used up: {5, 2} followed by {7, 1} gives 5, 5, 7 and then 0, which means no fault.
struct Fault
{
    int nCode = 0;
    int nCount = 0;
};

struct ControlState
{
    std::atomic<bool> enabled{false};
    std::atomic<bool> facadeAvailable{true};
    std::atomic<bool> fastHash{false};
    std::atomic<bool> paced{true};
    std::atomic<bool> siteReuse{false};
    // Guards the maps, the call list and the fixture name. The atomic switches are read without
    // it.
    std::mutex mutex;
    std::map<std::string, std::deque<Fault>> faults;
    // Milliseconds by operation. A missing entry is what ends a wait in progress, so Delay erases
    // the entry instead of storing 0.
    std::map<std::string, int> delays;
    // Calls inside their added latency now, by operation.
    std::map<std::string, int> waiting;
    std::condition_variable waitingChanged;
    // A latency set, changed or taken away.
    std::condition_variable delayChanged;
    std::vector<SimControl::CallRecord> calls;
    QString callLogFile;
    std::string fixture = "default";
    std::atomic<bool> operatorSetup{true};
};

// Built on first use, because g_environmentSwitch needs it during static initialisation, and not
// destroyed, so that threads still running at exit find it intact.
ControlState& State()
{
    static ControlState* s = new ControlState;
    return *s;
}

const size_t kMaxCalls = 200000;

// Splits "A:5:2;;B:7" into the lists [A, 5, 2] and [B, 7]. Empty items are skipped; the number of
// fields is left for fn to check.
void ParsePairs(const QString& text, const std::function<void(const QStringList&)>& fn)
{
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        fn(item.split(QLatin1Char(':')));
}

// The environment switch lets a test steer a client it starts as a process.
struct EnvironmentSwitch
{
    EnvironmentSwitch()
    {
        if (qEnvironmentVariable("CORVANE_SIM_CONTROL") != QLatin1String("1"))
            return;
        ControlState& s = State();
        s.enabled = true;
        // Items read name:code or name:code:count, with a count of 1 when it is left out. The name
        // may carry a key, as in "GetSysConfig#901:5:2".
        ParsePairs(qEnvironmentVariable("CORVANE_SIM_FAIL"), [&](const QStringList& f) {
            if (f.size() >= 2)
                s.faults[f[0].toStdString()].push_back({f[1].toInt(), f.size() > 2 ? f[2].toInt() : 1});
        });
        ParsePairs(qEnvironmentVariable("CORVANE_SIM_DELAY"), [&](const QStringList& f) {
            if (f.size() == 2)
                s.delays[f[0].toStdString()] = f[1].toInt();
        });
        if (qEnvironmentVariable("CORVANE_SIM_NO_FACADE") == QLatin1String("1"))
            s.facadeAvailable = false;
        if (qEnvironmentVariable("CORVANE_SIM_FAST_HASH") == QLatin1String("1"))
            s.fastHash = true;
        s.callLogFile = qEnvironmentVariable("CORVANE_SIM_CALLLOG");
        const QString fixture = qEnvironmentVariable("CORVANE_SIM_FIXTURE");
        if (!fixture.isEmpty())
            s.fixture = fixture.toStdString();
    }
};
const EnvironmentSwitch g_environmentSwitch;

} // namespace

bool ControlEnabled() { return State().enabled.load(std::memory_order_relaxed); }
bool OperatorSetupWanted() { return State().operatorSetup.load(); }

// Uses up one turn of a matching fault and returns its code, or 0 for none. Latency and code are
// both settled before the wait, so a fault added or cleared while this call is held does not
// change its result.
int TakeInjected(const char* szOp, long long nKey)
{
    ControlState& s = State();
    int delay = 0;
    int code = 0;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        auto d = s.delays.find(szOp);
        if (d != s.delays.end())
            delay = d->second;
        // A fault of the call's key ("GetSysConfig#901") comes before one of
        // the whole operation.
        auto f = s.faults.end();
        if (nKey != kAnyKey && !s.faults.empty())
            f = s.faults.find(std::string(szOp) + '#' + std::to_string(nKey));
        // A used-up queue stays in the map as an empty one. It has to count as absent here, or the
        // fault of the whole operation would not get its turn after the keyed one.
        if (f == s.faults.end() || f->second.empty())
            f = s.faults.find(szOp);
        if (f != s.faults.end() && !f->second.empty()) {
            Fault& fault = f->second.front();
            code = fault.nCode;
            if (--fault.nCount <= 0)
                f->second.pop_front();
        }
    }
    if (delay > 0) {
        std::unique_lock<std::mutex> lock(s.mutex);
        ++s.waiting[szOp];
        s.waitingChanged.notify_all();
        // Until the latency is over, or taken away: a test may hold a call
        // as long as it needs and let it go when it is done.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay);
        const std::string op(szOp);
        // The wait ends early when the entry is gone, not when its value changes: lowering a
        // latency from 5000 to 10 leaves a call already held waiting out its 5000. The lock is
        // released meanwhile, so other calls go on.
        s.delayChanged.wait_until(lock, until, [&] { return s.delays.find(op) == s.delays.end(); });
        --s.waiting[szOp];
        s.waitingChanged.notify_all();
    }
    return code;
}

void RecordCall(const char* szOp, int nCode, long long nMicroseconds, const std::string& strArgs, bool bNotBuilt)
{
    ControlState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Drops the older half in one go, so the costly shift of the vector comes once per 100000
    // calls and not with each call past the limit.
    if (s.calls.size() >= kMaxCalls)
        s.calls.erase(s.calls.begin(), s.calls.begin() + kMaxCalls / 2);
    s.calls.push_back({szOp, strArgs, reinterpret_cast<long long>(QThread::currentThreadId()), nCode, nMicroseconds, bNotBuilt});
    if (!s.callLogFile.isEmpty()) {
        // Opened and closed for each call, so the line reaches the file before the call is over,
        // and written under the lock, so the lines keep the order of the call list. The arguments
        // are filled in last because a "%1" inside them would otherwise be taken for a
        // placeholder.
        QFile f(s.callLogFile);
        if (f.open(QIODevice::Append | QIODevice::WriteOnly))
            f.write(QStringLiteral("%1\t%2\t%3\n").arg(QLatin1String(szOp)).arg(nCode).arg(QString::fromStdString(strArgs)).toUtf8());
    }
}

// While this is false, CServiceManager::GetInstance returns null even if an instance exists.
bool FacadeAvailable() { return State().facadeAvailable.load(); }
bool FastPasswordHashing() { return State().fastHash.load(); }
bool SimulatedPacing() { return State().paced.load(); }
bool SiteReuseWanted() { return State().siteReuse.load(); }

int Unsupported(const char* szOp)
{
    SVC_LOG(3, QStringLiteral("Not simulated yet [%1]").arg(QLatin1String(szOp)));
    // Latency and injected codes apply here too, so a client's slow or failing
    // paths can be driven before the operation itself exists.
    int code = SVC_ERR_NOT_SUPPORTED;
    if (ControlEnabled()) {
        // An injected 0 cannot be told from no fault, so the operation then still answers
        // SVC_ERR_NOT_SUPPORTED.
        if (const int injected = TakeInjected(szOp))
            code = injected;
        RecordCall(szOp, code, 0, "not built", true);
    }
    return code;
}

} // namespace Svc

using Svc::State;

void SimControl::Enable() { State().enabled = true; }

// Waits until at least nCount calls of the operation are held in their latency at the same moment;
// false when the time runs out first. Calls that have left the wait no longer count, so the
// latency must be long enough for them to overlap.
bool SimControl::WaitDelayed(const std::string& strOp, int nCount, int nTimeoutMs)
{
    auto& s = State();
    std::unique_lock<std::mutex> lock(s.mutex);
    return s.waitingChanged.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [&] { return s.waiting[strOp] >= nCount; });
}
bool SimControl::IsEnabled() { return Svc::ControlEnabled(); }

// The fixture and operator choice are stored before ResetStore, so code it runs sees the new
// values. The mutex is released by then, since Fixture takes it too and it is not recursive.
// Queued faults, latencies and the call log survive a reset; ClearFaults and ClearCallLog remove
// those.
void SimControl::Reset(const std::string& strFixture, bool bOperatorSetup)
{
    if (!Svc::ControlEnabled())
        return;
    {
        std::lock_guard<std::mutex> lock(State().mutex);
        State().fixture = strFixture;
    }
    State().operatorSetup = bOperatorSetup;
    Svc::Service::Instance().ResetStore();
    Svc::ClearPermissionOverrides();
    Svc::Media::LocalRecordWriter::SetWriteLimit(QString(), -1);
    Svc::Media::SetDiskFigures(-1, -1);
}

std::string SimControl::Fixture()
{
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().fixture;
}

void SimControl::FailNext(const std::string& strOp, int nCode, int nCount)
{
    if (!Svc::ControlEnabled())
        return;
    std::lock_guard<std::mutex> lock(State().mutex);
    State().faults[strOp].push_back({nCode, nCount});
}

void SimControl::Delay(const std::string& strOp, int nMilliseconds)
{
    if (!Svc::ControlEnabled())
        return;
    std::lock_guard<std::mutex> lock(State().mutex);
    if (nMilliseconds > 0)
        State().delays[strOp] = nMilliseconds;
    else
        State().delays.erase(strOp);
    State().delayChanged.notify_all();
}

// Works with control off as well. Emptying the latencies also lets go the calls held in
// TakeInjected. Switches such as fast hashing, pacing and site reuse keep their values.
void SimControl::ClearFaults()
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().faults.clear();
    State().delays.clear();
    State().delayChanged.notify_all();
    State().facadeAvailable = true;
    Svc::Media::LocalRecordWriter::SetWriteLimit(QString(), -1);
    Svc::Media::SetDiskFigures(-1, -1);
}

void SimControl::SetDiskWriteLimit(const std::string& strFolder, long long nBytes)
{
    if (Svc::ControlEnabled())
        Svc::Media::LocalRecordWriter::SetWriteLimit(QString::fromStdString(strFolder), nBytes);
}

void SimControl::SetDiskSpace(long long nFreeGB, long long nTotalGB)
{
    if (Svc::ControlEnabled())
        Svc::Media::SetDiskFigures(nFreeGB, nTotalGB);
}

void SimControl::SetFacadeAvailable(bool bAvailable)
{
    if (Svc::ControlEnabled())
        State().facadeAvailable = bAvailable;
}

void SimControl::SetFastPasswordHashing(bool bFast)
{
    if (Svc::ControlEnabled())
        State().fastHash = bFast;
}

void SimControl::SetSimulatedPacing(bool bPaced)
{
    if (Svc::ControlEnabled())
        State().paced = bPaced;
}

void SimControl::SetSiteReuse(bool bReuse)
{
    if (Svc::ControlEnabled())
        State().siteReuse = bReuse;
}

void SimControl::SetSiteShare(const std::string& strFolder)
{
    if (Svc::ControlEnabled())
        Svc::SiteTemplate::ShareWith(QString::fromStdString(strFolder));
}

void SimControl::RaiseEvent(int nGroup, const CEventBean& oEvent)
{
    if (Svc::ControlEnabled())
        Svc::Service::Instance().Events().Post(nGroup, oEvent);
}

int SimControl::SetDeviceStatus(long long lDevId, int nStatus)
{
    if (!Svc::ControlEnabled())
        return SVC_ERR_NOT_SUPPORTED;
    return Svc::Devices::SetDeviceStatus(lDevId, nStatus);
}

int SimControl::SetChannelRights(long long lChnId, unsigned int nRights)
{
    if (!Svc::ControlEnabled())
        return SVC_ERR_NOT_SUPPORTED;
    return Svc::Store::Instance().Write([&](sqlite3* db) {
        Svc::Stmt st(db, "UPDATE channels SET rights=?2 WHERE id=?1");
        st.Bind(1, lChnId).Bind(2, static_cast<long long>(nRights));
        if (!st.Exec())
            return int(SVC_ERR_DB_OPERATION_FAILED);
        // SQLite counts a matched row even when its value stays the same, so no change means that
        // no channel has this id. Unlike SetChannelStatus, this raises no event.
        return sqlite3_changes(db) == 1 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
    });
}

int SimControl::SetChannelStatus(long long lChnId, int nStatus)
{
    if (!Svc::ControlEnabled())
        return SVC_ERR_NOT_SUPPORTED;
    const int rc = Svc::Store::Instance().Write([&](sqlite3* db) {
        Svc::Stmt st(db, "UPDATE channels SET status=?2 WHERE id=?1");
        st.Bind(1, lChnId).Bind(2, nStatus);
        if (!st.Exec())
            return int(SVC_ERR_DB_OPERATION_FAILED);
        return sqlite3_changes(db) == 1 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
    });
    // Raised after Write has returned and on success alone, so listeners are not told of a change
    // that failed.
    if (rc == SVC_OK)
        Svc::Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
    return rc;
}

int SimControl::SetDeviceTimeZone(long long lDevId, int nMinutes)
{
    if (!Svc::ControlEnabled())
        return SVC_ERR_NOT_SUPPORTED;
    const int rc = Svc::Store::Instance().Write([&](sqlite3* db) {
        // The upsert below cannot tell an unknown device from one that has no time row yet, so the
        // device is looked up first.
        Svc::Stmt known(db, "SELECT 1 FROM devices WHERE id=?1");
        known.Bind(1, lDevId);
        if (!known.Step())
            return known.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        // An existing row keeps its other columns, among them clock_offset, but loses its daylight
        // saving setting.
        Svc::Stmt st(db, "INSERT INTO dev_time(device_id, tz_minutes) VALUES(?1, ?2)"
                         " ON CONFLICT(device_id) DO UPDATE SET tz_minutes=excluded.tz_minutes, dst=0");
        st.Bind(1, lDevId).Bind(2, nMinutes);
        return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc == SVC_OK)
        Svc::Service::Instance().Raise(SVC_EVENT_DEVICE_CHANGED, lDevId);
    return rc;
}

bool SimControl::WaitIdle(int nTimeoutMs)
{
    // Live records first, they raise alarms; alarms next: reporting one may
    // raise further events.
    const int timeoutMs = Svc::HangGuardMs(nTimeoutMs);
    // Stops at the first part that does not come to rest in time. Each part gets the full timeout,
    // so the whole wait can last up to five times timeoutMs.
    return Svc::Vehicles::WaitLiveIdle(timeoutMs) && Svc::Alarms::WaitIdle(timeoutMs) && Svc::Service::Instance().Events().WaitIdle(timeoutMs)
           && Svc::Devices::WaitDiscoveryIdle(timeoutMs) && Svc::Media::WaitVoiceIdle(timeoutMs);
}

bool SimControl::WaitClockWork(int nTimeoutMs)
{
    return Svc::ControlEnabled() && Svc::ClockWork::WaitPasses(Svc::HangGuardMs(nTimeoutMs));
}

std::vector<SimControl::CallRecord> SimControl::CallLog()
{
    std::lock_guard<std::mutex> lock(State().mutex);
    return State().calls;
}

void SimControl::ClearCallLog()
{
    std::lock_guard<std::mutex> lock(State().mutex);
    State().calls.clear();
}

// The figure is SQLite's total for the process, not that of one connection. pConnections may be
// null.
long long SimControl::StoreMemoryBytes(int* pConnections)
{
    if (pConnections)
        *pConnections = Svc::Store::OpenConnections();
    return sqlite3_memory_used();
}

int SimEdition::SetInternational(bool bInternational)
{
    if (!Svc::ControlEnabled())
        return SVC_ERR_FAILED;
    return Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        // json_set keeps the other flags of the edition as the site has them.
        Svc::Stmt st(db, "INSERT INTO meta(key, value) VALUES('edition', json_object('international', ?1))"
                         " ON CONFLICT(key) DO UPDATE SET value=json_set(value, '$.international', ?1)");
        st.Bind(1, bInternational ? 1 : 0);
        return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
}

void SimControl::SetCapability(int nCapability, bool bOn)
{
    if (Svc::ControlEnabled())
        Svc::SetUiCapability(nCapability, bOn);
}

void SimControl::SetPermissionOverride(int nPermission, bool bOn)
{
    if (Svc::ControlEnabled())
        Svc::SetPermissionOverride(nPermission, bOn);
}

// The Svc:: prefix is needed: without it the name would find this member and call itself without
// end.
void SimControl::ClearPermissionOverrides()
{
    Svc::ClearPermissionOverrides();
}

void SimControl::RemoveDisk()
{
    if (Svc::ControlEnabled())
        Svc::RemoveAllDisks();
}
