#pragma once

// Work split over a few threads: a search's count in parts, a report.
// Standard threads rather than QThreadPool, so that the thread sanitizer sees
// every hand-over (Qt's pool orders them by a mutex of its own it cannot
// see). The service's pools live as long as the process; a thread idle for a
// while ends, and with it its store connection.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Svc {

class TaskPool
{
public:
    explicit TaskPool(int nMaxThreads);
    // Runs what was posted, then waits for the threads to end.
    ~TaskPool();
    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;

    // Runs fn on a thread of the pool, in the order posted.
    void Post(std::function<void()> fn);
    // Waits until nothing posted is left to run or running.
    void WaitIdle();

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::condition_variable m_changed; // a task or a thread ended
    std::deque<std::function<void()>> m_tasks;
    const int m_nMax;
    int m_nThreads = 0;
    int m_nIdle = 0;
    int m_nRunning = 0;
    bool m_bStop = false;
};

// The parts of one piece of work, run on a pool. Results() waits for every
// part and answers their results in the order added; the destructor waits
// too, since parts may read what their caller owns.
template <class T>
class TaskParts
{
public:
    explicit TaskParts(TaskPool& pool)
        : m_pool(pool), m_state(std::make_shared<State>())
    {
    }
    ~TaskParts() { Results(); }
    TaskParts(const TaskParts&) = delete;
    TaskParts& operator=(const TaskParts&) = delete;

    void Add(std::function<T()> fn)
    {
        std::size_t index = 0;
        {
            std::lock_guard<std::mutex> lock(m_state->mutex);
            index = m_state->results.size();
            m_state->results.emplace_back();
            ++m_state->nPending;
        }
        m_pool.Post([s = m_state, index, fn = std::move(fn)] {
            T result = fn();
            std::lock_guard<std::mutex> lock(s->mutex);
            s->results[index] = std::move(result);
            --s->nPending;
            s->done.notify_all();
        });
    }

    // The results so far; the parts answered are forgotten.
    std::vector<T> Results()
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        m_state->done.wait(lock, [this] { return m_state->nPending == 0; });
        std::vector<T> out;
        out.swap(m_state->results);
        return out;
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable done;
        std::vector<T> results;
        int nPending = 0;
    };
    TaskPool& m_pool;
    std::shared_ptr<State> m_state;
};

} // namespace Svc
