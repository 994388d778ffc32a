#pragma once
// What a wall does by itself on the service clock: the scene sequence plan
// that runs on it switches its scenes, and its screens switch on or off at
// their daily times or after a requested delay. One thread drives both; it
// runs while the service runs, whoever is logged in, as the wall's own
// controller would.

namespace Svc {
namespace Walls {

void StartTimers();
void StopTimers();

// One pass of each, on the timer thread (the time is the service clock's).
void ScenePlanPass(long long nNowMs);
void ScreenPowerPass(long long nNowMs);
// Gives back the windows whose alarm-to-wall task has played its time.
void AlarmTaskPass(long long nNowMs);
// Loaded from the store when the timers start.
void LoadScenePlanRuns();
void LoadScreenPower();
void LoadAlarmTaskRuns();

} // namespace Walls
} // namespace Svc
