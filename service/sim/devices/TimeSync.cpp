// Automatic time synchronisation (configuration record 201): while it is on,
// the service sets the clocks of the site's devices to its own, at once when
// it is switched on and then at the chosen interval, as the manual Time Sync
// does. A device that is off line is set at the first pass that finds it on
// line; one already in step is left alone and logs nothing.
#include "DeviceStore.h"
#include "TimeSync.h"

#include "SvcConfigIds.h"
#include "SvcResult.h"
#include "beans/Config.h"

#include "../config/ConfigCodec.h"
#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/PeriodicWorker.h"
#include "../core/Store.h"
#include "../core/OpLog.h"

#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace Svc {
namespace Devices {
namespace {

// Often enough that a moved test clock is seen at once; a pass reads no
// store unless a synchronisation is due.
const int kTickMs = 250;
const long long kMinuteMs = 60 * 1000;

class TimeSync
{
public:
    static TimeSync& Instance()
    {
        // Never destroyed: the service's shutdown stops it on every exit path.
        static auto* s = new TimeSync;
        return *s;
    }

    void Start()
    {
        Reload();
        if (!m_worker.Start(
                std::chrono::milliseconds(kTickMs), [this] { return Pass(); }, PeriodicWorker::First::Step))
            m_worker.Wake();
    }

    void Stop() { m_worker.Stop(); }

    // The record was written: a switch turned on synchronises at once.
    void Reload()
    {
        CServiceParam record;
        const bool read = ReadConfig(SYS_CFG_SERVICE, &record) == 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const bool on = read && record.nAutoSync == 1 && record.nSyncInterval > 0;
            if (on != m_bOn)
                m_nLastMs = 0;
            m_bOn = on;
            m_nIntervalMs = static_cast<long long>(record.nSyncInterval) * kMinuteMs;
        }
        m_worker.Wake();
    }

private:
    PeriodicWorker::Next Pass()
    {
        const long long now = Clock::NowMs();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_bOn)
                return PeriodicWorker::Next::WhenWoken;
            // A clock moved back by the test control starts the interval anew.
            const bool due = m_nLastMs == 0 || now < m_nLastMs || now - m_nLastMs >= m_nIntervalMs;
            if (!due)
                return PeriodicWorker::Next::Period;
            m_nLastMs = now;
        }
        SyncDevices();
        return PeriodicWorker::Next::Period;
    }

    static void SyncDevices()
    {
        std::vector<std::string> names;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            names.clear();
            Stmt st(db, "SELECT d.id, d.name, d.status FROM devices d JOIN dev_time t ON t.device_id=d.id"
                        " WHERE t.clock_offset<>0 ORDER BY d.id");
            std::vector<long long> ids;
            while (st.Step()) {
                if (!IsOnline(st.Int(2)))
                    continue;
                ids.push_back(st.Int64(0));
                names.push_back(st.Text(1));
            }
            if (const int read = st.Finished())
                return read;
            for (long long id : ids) {
                Stmt set(db, "UPDATE dev_time SET clock_offset=0 WHERE device_id=?1");
                set.Bind(1, id);
                if (!set.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
        if (rc != 0) {
            SVC_LOG(4, QStringLiteral("Automatic time sync failed (%1)").arg(rc));
            return;
        }
        if (names.empty())
            return;
        SVC_LOG(2, QStringLiteral("Device clocks set automatically [%1]").arg(names.size()));
        // Logged as the manual Time Sync is, one entry per device set, for
        // the session that runs (before a login nobody is there to log for).
        const OpLog::Row* row = OpLog::Begin("DevAutoSyncTime");
        for (const std::string& name : names)
            OpLog::Note(name, std::string(), name);
        OpLog::End(row, 0);
    }

    PeriodicWorker m_worker;
    std::mutex m_mutex;
    bool m_bOn = false;
    long long m_nIntervalMs = 0;
    long long m_nLastMs = 0; // service clock of the last pass that synchronised; 0 none yet
};

const bool g_listening = [] {
    ConfigCodec::OnWritten(SYS_CFG_SERVICE, [] { TimeSync::Instance().Reload(); });
    return true;
}();

} // namespace

void StartTimeSync()
{
    TimeSync::Instance().Start();
}

void StopTimeSync()
{
    TimeSync::Instance().Stop();
}

} // namespace Devices
} // namespace Svc
