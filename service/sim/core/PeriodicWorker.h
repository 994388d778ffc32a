#pragma once

// The one shape of the service's background passes: a thread that runs a
// step every period until stopped, and can be woken to run it at once.

#include "ClockWork.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

namespace Svc {

class PeriodicWorker
{
public:
    // What the thread does first: wait a period, or run the step at once.
    enum class First
    {
        Wait,
        Step
    };
    // The step's answer: come back after the period, or sleep until woken.
    enum class Next
    {
        Period,
        WhenWoken
    };

    PeriodicWorker() = default;
    ~PeriodicWorker() { Stop(); }
    PeriodicWorker(const PeriodicWorker&) = delete;
    PeriodicWorker& operator=(const PeriodicWorker&) = delete;

    // Starts the thread unless it runs; false when it was running already.
    // A step that returns nothing comes back after every period.
    template <class F>
    bool Start(std::chrono::milliseconds period, F step, First first = First::Wait)
    {
        std::function<Next()> fn;
        if constexpr (std::is_same_v<std::invoke_result_t<F&>, Next>)
            fn = std::move(step);
        else
            fn = [step = std::move(step)]() mutable {
                step();
                return Next::Period;
            };
        std::unique_lock<std::mutex> lock(m_mutex);
        // A thread its own step stopped is still to be joined.
        if (m_thread.joinable() && m_bStop && m_thread.get_id() != std::this_thread::get_id()) {
            std::thread ended;
            ended.swap(m_thread);
            lock.unlock();
            ended.join();
            lock.lock();
        }
        if (m_thread.joinable())
            return false;
        m_period = period;
        m_step = std::move(fn);
        m_bStop = false;
        m_bWake = first == First::Step;
        m_thread = std::thread([this] { Loop(); });
        return true;
    }

    // Ends the thread after the step under way; any thread may call it, any
    // number of times. From the step itself it only asks the loop to end.
    void Stop()
    {
        std::thread thread;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
            m_cv.notify_all();
            if (m_thread.get_id() == std::this_thread::get_id())
                return;
            thread.swap(m_thread);
        }
        if (thread.joinable())
            thread.join();
    }

    // Runs the step as soon as the one under way (if any) ends; a wake that
    // comes while the step runs is not lost.
    void Wake()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Busy from now: a test waiting for the clock's workers waits for this step.
        if (m_pClockWork)
            m_pClockWork->SetIdle(false);
        m_bWake = true;
        m_cv.notify_all();
    }

    bool Running() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_thread.joinable() && !m_bStop;
    }

private:
    void Loop()
    {
        // Its passes are counted for the test control's wait on the clock.
        ClockWork::Worker clockWork("periodic pass");
        std::unique_lock<std::mutex> lock(m_mutex);
        m_pClockWork = &clockWork;
        Next next = Next::Period;
        for (;;) {
            const auto woken = [this] { return m_bStop || m_bWake; };
            if (next == Next::Period) {
                m_cv.wait_for(lock, m_period, woken);
            } else {
                // Nothing is due until woken: nothing to catch up with.
                clockWork.SetIdle(!m_bWake);
                m_cv.wait(lock, woken);
                clockWork.SetIdle(false);
            }
            if (m_bStop)
                break;
            m_bWake = false;
            lock.unlock();
            next = m_step();
            clockWork.Passed();
            lock.lock();
            if (m_bStop)
                break;
        }
        m_pClockWork = nullptr;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    std::function<Next()> m_step;
    std::chrono::milliseconds m_period{0};
    bool m_bStop = false;
    bool m_bWake = false;
    ClockWork::Worker* m_pClockWork = nullptr; // the loop's, while it runs
};

} // namespace Svc
