/*
 * Runs posted tasks on detached worker threads, started only when the idle ones are too few. Post
 * queues a task and wakes a worker or starts one; Loop, the body of each worker, takes tasks from
 * the front and runs them with the lock released. The queue and the counters change only under
 * m_mutex, and m_changed tells WaitIdle and the destructor to look at them again.
 */
#include "TaskPool.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

namespace Svc {
namespace {

const std::chrono::seconds kIdleEnd(30);

} // namespace

TaskPool::TaskPool(int nMaxThreads)
    : m_nMax(std::max(1, nMaxThreads))
{
}

TaskPool::~TaskPool()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_bStop = true;
    m_cv.notify_all();
    // Detached threads cannot be joined, so their count is what is waited on. Loop heeds m_bStop
    // only once the queue is empty.
    m_changed.wait(lock, [this] { return m_nThreads == 0; });
}

void TaskPool::WaitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_tasks.empty() && m_nRunning == 0; });
}

void TaskPool::Post(std::function<void()> fn)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_tasks.push_back(std::move(fn));
    // With one thread idle, the first task queued wakes it; a second, queued before it has woken,
    // starts another thread if the limit allows.
    if (m_tasks.size() <= static_cast<std::size_t>(m_nIdle) || m_nThreads >= m_nMax) {
        m_cv.notify_one();
        return;
    }
    ++m_nThreads;
    try {
        std::thread([this] { Loop(); }).detach();
    } catch (const std::system_error&) {
        --m_nThreads;
        if (m_nThreads > 0)
            return;
        // No thread to run it on: the caller's thread does, rather than
        // leave a waiting caller waiting for ever.
        std::function<void()> task = std::move(m_tasks.back());
        m_tasks.pop_back();
        lock.unlock();
        task();
    }
}

void TaskPool::Loop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_tasks.empty()) {
            if (m_bStop)
                break;
            ++m_nIdle;
            const bool woken = m_cv.wait_for(lock, kIdleEnd, [this] { return !m_tasks.empty() || m_bStop; });
            --m_nIdle;
            if (!woken)
                break;
            continue;
        }
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        ++m_nRunning;
        lock.unlock();
        task();
        task = nullptr; // its captures go before the lock is taken again
        lock.lock();
        --m_nRunning;
        if (m_tasks.empty() && m_nRunning == 0)
            m_changed.notify_all();
    }
    --m_nThreads;
    m_changed.notify_all();
}

} // namespace Svc
