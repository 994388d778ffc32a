#include "WallTimers.h"

#include "../core/Clock.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const int kWallTimerTickMs = 50;

struct WallTimerThread
{
    std::mutex mutex;
    std::condition_variable cv;
    std::thread thread;
    bool bStop = false;
};

WallTimerThread& WallTimer()
{
    static auto* t = new WallTimerThread;
    return *t;
}

void WallTimerLoop()
{
    WallTimerThread& t = WallTimer();
    std::unique_lock<std::mutex> lock(t.mutex);
    while (!t.bStop) {
        t.cv.wait_for(lock, std::chrono::milliseconds(kWallTimerTickMs), [&] { return t.bStop; });
        if (t.bStop)
            break;
        lock.unlock();
        const long long now = Svc::Clock::NowMs();
        Svc::Walls::ScenePlanPass(now);
        Svc::Walls::ScreenPowerPass(now);
        Svc::Walls::AlarmTaskPass(now);
        lock.lock();
    }
}

} // namespace

namespace Svc {
namespace Walls {

void StartTimers()
{
    LoadScenePlanRuns();
    LoadScreenPower();
    LoadAlarmTaskRuns();
    WallTimerThread& t = WallTimer();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (t.thread.joinable())
        return;
    t.bStop = false;
    t.thread = std::thread(WallTimerLoop);
}

void StopTimers()
{
    WallTimerThread& t = WallTimer();
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        if (!t.thread.joinable())
            return;
        t.bStop = true;
        t.cv.notify_all();
        thread = std::move(t.thread);
    }
    thread.join();
}

} // namespace Walls
} // namespace Svc
