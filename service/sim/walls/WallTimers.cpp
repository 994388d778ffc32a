#include "WallTimers.h"

#include "../core/Clock.h"
#include "../core/PeriodicWorker.h"

#include <chrono>

namespace {

const int kWallTimerTickMs = 50;

// Never destroyed: the service's shutdown stops it on every exit path.
Svc::PeriodicWorker& WallTimer()
{
    static auto* t = new Svc::PeriodicWorker;
    return *t;
}

void WallTimerPass()
{
    const long long now = Svc::Clock::NowMs();
    Svc::Walls::ScenePlanPass(now);
    Svc::Walls::ScreenPowerPass(now);
    Svc::Walls::AlarmTaskPass(now);
}

} // namespace

namespace Svc {
namespace Walls {

void StartTimers()
{
    LoadScenePlanRuns();
    LoadScreenPower();
    LoadAlarmTaskRuns();
    WallTimer().Start(std::chrono::milliseconds(kWallTimerTickMs), WallTimerPass);
}

void StopTimers()
{
    WallTimer().Stop();
}

} // namespace Walls
} // namespace Svc
