#pragma once
// The simulated domes' mechanics: where each PTZ camera looks (pan, tilt,
// lens zoom), how held commands move it over the service clock, and the
// patrol a dome runs. Kept in memory per channel (a dome that restarts
// stands where it was last told); presets and routes are in the store.
//
// Thread rule: every function takes the registry's own lock and calls
// nothing outside this file while holding it, so the media threads can ask
// for a pose while a facade call moves the dome.

#include "SvcTypes.h"

#include <string>
#include <vector>

namespace Svc {
namespace Ptz {

struct Pose
{
    double dPan = 0.0;   // degrees, 0 <= pan < 360, wraps
    double dTilt = 30.0; // degrees below the horizon, 0..90
    double dZoom = 1.0;  // lens magnification, 1..20

    bool operator==(const Pose& o) const { return dPan == o.dPan && dTilt == o.dTilt && dZoom == o.dZoom; }
};

const double kMinZoom = 1.0;
const double kMaxZoom = 20.0;
const double kMaxTilt = 90.0;

// One point of a running patrol: where it goes and how long it stays.
struct Stop
{
    Pose pose;
    int nDwellSeconds = 0;
};

// Where the dome looks now (by the service clock).
Pose PoseOf(CHN_ID lChnId);
// A key that changes whenever the pose does (frames are shared by it).
long long PoseKey(CHN_ID lChnId);

// A movement, lens or stop command (tagPtzCmd): 0, or 7 for a command the
// dome does not know. Any movement ends a running patrol.
int Command(CHN_ID lChnId, int nCmd);
// Speed 1..9 of the movements that follow.
void SetSpeed(CHN_ID lChnId, int nSpeed);
// Jumps to a pose (a preset); ends a running patrol.
void GoTo(CHN_ID lChnId, const Pose& pose);
// Alarm linkage: jumps to a stored preset of an on-line dome. 0, 2, 2018,
// 4 without PTZ, 2019 off line, 8 for no such preset, 1001. (Ptz.cpp)
int GotoPresetForAlarm(CHN_ID lChnId, int nPresetNo);

// Patrols. nId is the route number, 0 the recorded patrol.
void StartPatrol(CHN_ID lChnId, int nId, const std::vector<Stop>& stops);
// True when that patrol (any with nId -1) ran and now stopped.
bool StopPatrol(CHN_ID lChnId, int nId);
// Running: the id of the patrol, else -1.
int RunningPatrol(CHN_ID lChnId);

// The recorded patrol: while recording, every pose the dome takes is kept.
void StartTrackRecording(CHN_ID lChnId);
// The poses recorded (empty when none was being recorded); recording ends.
std::vector<Stop> StopTrackRecording(CHN_ID lChnId);
bool IsTrackRecording(CHN_ID lChnId);

// The auxiliary switches last set (light, wiper, ...): function -> on.
bool AuxOn(CHN_ID lChnId, int nFunction);

// The commands accepted since the last call (for the test control).
std::vector<int> TakeCommands(CHN_ID lChnId);

// Forgets every dome (a fresh store).
void Reset();

} // namespace Ptz
} // namespace Svc
