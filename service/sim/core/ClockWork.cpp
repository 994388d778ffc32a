#include "ClockWork.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

namespace Svc {
namespace ClockWork {

namespace {

struct Entry
{
    std::string strName;
    long long nPasses = 0;
    bool bIdle = false;
};

struct Registry
{
    std::mutex mutex;
    std::condition_variable cv;
    std::map<int, Entry> workers;
    int nNextId = 1;
};

Registry& Reg()
{
    // Never destroyed: workers may end while the process exits.
    static auto* r = new Registry;
    return *r;
}

} // namespace

Worker::Worker(const char* szName)
{
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mutex);
    m_nId = r.nNextId++;
    r.workers[m_nId].strName = szName;
}

Worker::~Worker()
{
    Registry& r = Reg();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.workers.erase(m_nId);
    }
    r.cv.notify_all();
}

void Worker::Passed()
{
    Registry& r = Reg();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        ++r.workers[m_nId].nPasses;
    }
    r.cv.notify_all();
}

void Worker::SetIdle(bool bIdle)
{
    Registry& r = Reg();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.workers[m_nId].bIdle = bIdle;
    }
    r.cv.notify_all();
}

bool WaitPasses(int nTimeoutMs)
{
    Registry& r = Reg();
    std::unique_lock<std::mutex> lock(r.mutex);
    // A pass under way may have read the clock before this call: the one
    // after it is the first that surely saw what the caller did.
    std::map<int, long long> target;
    for (const auto& w : r.workers)
        target[w.first] = w.second.nPasses + 2;
    return r.cv.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [&] {
        for (const auto& t : target) {
            auto it = r.workers.find(t.first);
            if (it != r.workers.end() && !it->second.bIdle && it->second.nPasses < t.second)
                return false;
        }
        return true;
    });
}

} // namespace ClockWork
} // namespace Svc
