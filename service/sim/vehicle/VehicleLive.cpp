// The live writer: records the LPR cameras read reach the store through one
// thread, which puts whatever arrived while it was committing into its next
// transaction, so that one commit (one sync of the log) covers every plate
// of a burst and no camera, producer or window waits on the disk. A record
// goes out as event 99, and its task alarms to their observers, only once
// its transaction committed.
#include "Vehicles.h"

#include "SvcResult.h"
#include "SvcTypes.h"

#include "../alarms/Alarms.h"
#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <QtCore/QString>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Svc {
namespace Vehicles {
namespace {

struct Pending
{
    long long lChnId = 0;
    long long nTime = 0;
    Sighting oSighting;
    // Set for a caller that waits: the record id, or minus a code.
    std::shared_ptr<std::promise<long long>> pDone;
};

class LiveWriter
{
public:
    static LiveWriter& Instance()
    {
        // Never destroyed: the service's shutdown stops it.
        static auto* writer = new LiveWriter;
        return *writer;
    }

    void Queue(Pending p)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(p));
        // While a stop drains the queue, the stopping thread takes this too.
        if (!m_thread.joinable() && !m_stopping)
            m_thread = std::thread([this] { Run(); });
        m_wake.notify_one();
    }

    bool WaitIdle(int nTimeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_idle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [this] { return m_queue.empty() && !m_busy; });
    }

    // Commits what is queued and ends the thread; a record queued after its
    // last look at the queue starts the next one.
    void Stop()
    {
        std::lock_guard<std::mutex> stopping(m_stopMutex);
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            m_wake.notify_one();
            thread.swap(m_thread);
        }
        if (thread.joinable())
            thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
        if (!m_queue.empty())
            m_thread = std::thread([this] { Run(); });
    }

    void Commits(long long& nCommits, long long& nRecords, double& dWorstMs, bool bReset)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nCommits = m_commits;
        nRecords = m_records;
        dWorstMs = m_worstMs;
        if (bReset) {
            m_commits = m_records = 0;
            m_worstMs = 0;
        }
    }

private:
    LiveWriter() = default;
    ~LiveWriter() { Stop(); }

    // Until stopped with nothing left: takes everything queued and writes it.
    void Run()
    {
        for (;;) {
            std::vector<Pending> batch;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_queue.empty() || m_stopping; });
                if (m_queue.empty())
                    return;
                batch.assign(std::make_move_iterator(m_queue.begin()), std::make_move_iterator(m_queue.end()));
                m_queue.clear();
                m_busy = true;
            }
            Write(batch);
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = false;
            if (m_queue.empty())
                m_idle.notify_all();
        }
    }

    struct Outcome
    {
        long long lRecordId = 0;
        int nRefusal = 0;
        std::vector<TaskMatch> matches;
    };

    // One transaction for the batch. When it fails as a whole, each record
    // is tried alone, so that one record's fault costs no other its place.
    void Write(std::vector<Pending>& batch)
    {
        std::vector<Outcome> out(batch.size());
        std::shared_ptr<Alarms::Staged> staged;
        const auto t0 = std::chrono::steady_clock::now();
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            std::vector<Alarms::Spec> specs;
            for (size_t i = 0; i < batch.size(); ++i) {
                Outcome& o = out[i];
                if (const int r = StoreLiveIn(db, batch[i].lChnId, batch[i].nTime, batch[i].oSighting, o.lRecordId, o.nRefusal, o.matches))
                    return r;
                for (const TaskMatch& m : o.matches) {
                    Alarms::Spec spec;
                    spec.nType = m.nAlarmType == 0 ? ALARM_TYPE_VEHICLE_MATCH : ALARM_TYPE_VEHICLE_NOT_MATCH;
                    spec.lSourceId = batch[i].lChnId;
                    spec.nLevel = 1;
                    spec.nTime = batch[i].nTime;
                    specs.push_back(spec);
                }
            }
            return Alarms::Stage(db, specs, staged);
        });
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (rc != 0 && batch.size() > 1) {
            SVC_LOG(3, QStringLiteral("Live vehicle records written one by one [%1 records, code %2]").arg(batch.size()).arg(rc));
            for (Pending& p : batch) {
                std::vector<Pending> one(1, std::move(p));
                Write(one);
            }
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (rc == 0) {
                ++m_commits;
                for (const Outcome& o : out)
                    m_records += o.lRecordId ? 1 : 0;
            }
            m_worstMs = std::max(m_worstMs, ms);
        }
        if (rc != 0)
            SVC_LOG(4, QStringLiteral("Live vehicle record not stored [code %1]").arg(rc));
        for (size_t i = 0; i < batch.size(); ++i) {
            if (rc == 0 && out[i].lRecordId)
                DeliverLive(out[i].lRecordId);
            if (batch[i].pDone)
                batch[i].pDone->set_value(rc != 0 ? -rc : out[i].lRecordId ? out[i].lRecordId
                                                                           : -out[i].nRefusal);
        }
        if (rc == 0)
            Alarms::Announce(staged);
    }

    std::mutex m_stopMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Pending> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
    long long m_commits = 0;
    long long m_records = 0;
    double m_worstMs = 0;
};

Pending Read(long long lChnId, const Sighting& oSighting)
{
    Pending p;
    p.lChnId = lChnId;
    p.nTime = Clock::NowMs() / 1000;
    p.oSighting = oSighting;
    return p;
}

} // namespace

long long RecordLive(long long lChnId, const Sighting& oSighting)
{
    if (oSighting.strPlate.empty())
        return -SVC_ERR_INVALID_PARAMETER;
    Pending p = Read(lChnId, oSighting);
    p.pDone = std::make_shared<std::promise<long long>>();
    std::future<long long> done = p.pDone->get_future();
    LiveWriter::Instance().Queue(std::move(p));
    return done.get();
}

int QueueLive(long long lChnId, const Sighting& oSighting)
{
    if (oSighting.strPlate.empty())
        return SVC_ERR_INVALID_PARAMETER;
    LiveWriter::Instance().Queue(Read(lChnId, oSighting));
    return 0;
}

bool WaitLiveIdle(int nTimeoutMs)
{
    return LiveWriter::Instance().WaitIdle(nTimeoutMs);
}

void StopLiveWriter()
{
    LiveWriter::Instance().Stop();
}

void LiveCommits(long long& nCommits, long long& nRecords, double& dWorstMs, bool bReset)
{
    LiveWriter::Instance().Commits(nCommits, nRecords, dWorstMs, bReset);
}

} // namespace Vehicles
} // namespace Svc
