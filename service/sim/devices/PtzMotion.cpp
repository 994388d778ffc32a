// The simulated domes: a pose that held commands move at the set speed,
// a patrol that visits its stops by the service clock, and the poses kept
// while a track is recorded.
#include "PtzMotion.h"

#include "../core/Clock.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace Svc {
namespace Ptz {
namespace {

const int kDefaultSpeed = 5;

// State of one dome. While nPatrolId is 0 or more the stops decide the pose; otherwise it is
// worked out from base, the speeds and the time since tBase. Nothing ticks in the background.
struct Dome
{
    Pose base;           // pose at tBase
    long long tBase = 0; // ms
    double vPan = 0.0;   // degrees per second
    double vTilt = 0.0;
    double vZoom = 0.0; // magnification per second
    int nSpeed = kDefaultSpeed;
    // Patrol.
    int nPatrolId = -1;
    long long tPatrol = 0;
    std::vector<Stop> stops;
    // Recorded track.
    bool bRecording = false;
    // When the last recorded stop was sampled, in ms; the next sample derives that stop's dwell
    // from it.
    long long tSample = 0;
    std::vector<Stop> track;
    std::map<int, bool> aux;
    std::vector<int> commands;
};

// The mutex guards each dome. The helpers taking a Dome& do not lock, so their callers must hold
// it; it is not recursive, so a function that locks must not be called under it.
struct Registry
{
    std::mutex mutex;
    std::map<CHN_ID, Dome> domes;
};

Registry& Reg()
{
    // Never deleted, so it stays usable while other static objects are being destroyed at exit.
    static auto* r = new Registry;
    return *r;
}

double Wrap(double dPan)
{
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    double p = std::fmod(dPan, 360.0);
    return p < 0 ? p + 360.0 : p;
}

Pose Clamped(Pose p)
{
    p.dPan = Wrap(p.dPan);
    p.dTilt = std::min(kMaxTilt, std::max(0.0, p.dTilt));
    p.dZoom = std::min(kMaxZoom, std::max(kMinZoom, p.dZoom));
    return p;
}

Pose PatrolPose(const Dome& d, long long nowMs)
{
    if (d.stops.empty())
        return d.base;
    long long total = 0;
    // Each stop counts for at least one second, so total is never 0 when the remainder is taken.
    for (const Stop& s : d.stops)
        total += std::max(1, s.nDwellSeconds) * 1000LL;
    // The patrol repeats endlessly. With stops of 2 s and 3 s, 7500 ms after the start leaves 2500
    // of 5000; the first stop takes 2000, and the remaining 500 falls in the second.
    long long at = (nowMs - d.tPatrol) % total;
    // A clock set back before tPatrol gives a negative remainder, which is moved into the cycle.
    if (at < 0)
        at += total;
    for (const Stop& s : d.stops) {
        const long long len = std::max(1, s.nDwellSeconds) * 1000LL;
        if (at < len)
            return s.pose;
        at -= len;
    }
    return d.stops.back().pose;
}

Pose PoseAt(const Dome& d, long long nowMs)
{
    if (d.nPatrolId >= 0)
        return PatrolPose(d, nowMs);
    // A clock behind tBase counts as no time passed, so the dome never runs backwards.
    const double dt = std::max(0LL, nowMs - d.tBase) / 1000.0;
    Pose p = d.base;
    p.dPan += d.vPan * dt;
    p.dTilt += d.vTilt * dt;
    p.dZoom += d.vZoom * dt;
    return Clamped(p);
}

// Fixes the pose reached so far as the new base (before a change of motion).
void Settle(Dome& d, long long nowMs)
{
    // Must run before a speed changes, or the time already passed would be recounted at the new
    // speed.
    d.base = PoseAt(d, nowMs);
    d.tBase = nowMs;
    if (d.bRecording) {
        Stop s;
        s.pose = d.base;
        s.nDwellSeconds = 0;
        // The previous stop's dwell is known only now: sampled at 1000 ms and followed at 4500 ms,
        // it gets 3 seconds, and never less than 1.
        if (!d.track.empty())
            d.track.back().nDwellSeconds = std::max(1, static_cast<int>((nowMs - d.tSample) / 1000));
        if (d.track.empty() || !(d.track.back().pose == s.pose))
            d.track.push_back(s);
        d.tSample = nowMs;
    }
}

// Freezes the dome at the stop it is visiting. The pose is taken before the stops are cleared, as
// it is computed from them.
void EndPatrol(Dome& d, long long nowMs)
{
    if (d.nPatrolId < 0)
        return;
    d.base = PatrolPose(d, nowMs);
    d.tBase = nowMs;
    d.nPatrolId = -1;
    d.stops.clear();
}

} // namespace

Pose PoseOf(CHN_ID lChnId)
{
    // A channel never commanded gives a default pose and gets no entry.
    std::lock_guard<std::mutex> lock(Reg().mutex);
    auto it = Reg().domes.find(lChnId);
    return it == Reg().domes.end() ? Pose() : PoseAt(it->second, Clock::NowMs());
}

long long PoseKey(CHN_ID lChnId)
{
    const Pose p = PoseOf(lChnId);
    // Steps finer than a frame can show are the same picture.
    const long long pan = std::llround(p.dPan * 20.0);
    // Pan and tilt count in steps of 0.05 degrees, zoom in steps of 0.01: a tilt of 30 becomes
    // 600.
    const long long tilt = std::llround(p.dTilt * 20.0);
    const long long zoom = std::llround(p.dZoom * 100.0);
    return (pan << 32) ^ (tilt << 16) ^ zoom;
}

int Command(CHN_ID lChnId, int nCmd)
{
    const int function = (nCmd >> 8) & 0xFF;
    const int action = nCmd & 0xFF;
    std::lock_guard<std::mutex> lock(Reg().mutex);
    Dome& d = Reg().domes[lChnId];
    // The log keeps the latest 1000 commands, and refused ones are logged too.
    if (d.commands.size() >= 1000)
        d.commands.erase(d.commands.begin());
    d.commands.push_back(nCmd);
    const long long now = Clock::NowMs();
    // Speed 5 pans at 30 degrees per second and tilts at 18.
    const double rate = d.nSpeed * 6.0;
    auto move = [&](double pan, double tilt) {
        // The patrol ends first, since PoseAt follows the patrol as long as one is set. vZoom is
        // left alone, so a held zoom goes on during a pan.
        EndPatrol(d, now);
        Settle(d, now);
        d.vPan = pan * rate;
        d.vTilt = tilt * rate * 0.6;
    };
    switch (nCmd) {
    case PTZ_CMD_UP: move(0, -1); return 0;
    case PTZ_CMD_DOWN: move(0, 1); return 0;
    case PTZ_CMD_RIGHT: move(1, 0); return 0;
    case PTZ_CMD_LEFT: move(-1, 0); return 0;
    case PTZ_CMD_UP_LEFT: move(-1, -1); return 0;
    case PTZ_CMD_DOWN_LEFT: move(-1, 1); return 0;
    case PTZ_CMD_UP_RIGHT: move(1, -1); return 0;
    case PTZ_CMD_DOWN_RIGHT: move(1, 1); return 0;
    case PTZ_CMD_ZOOM_IN:
    case PTZ_CMD_ZOOM_OUT:
        EndPatrol(d, now);
        Settle(d, now);
        d.vZoom = (nCmd == PTZ_CMD_ZOOM_IN ? 1.0 : -1.0) * d.nSpeed * 0.5;
        return 0;
    case PTZ_CMD_STOP:
        // Stops pan and tilt only; a running zoom or patrol continues.
        Settle(d, now);
        d.vPan = d.vTilt = 0.0;
        return 0;
    case PTZ_CMD_ZOOM_STOP:
        Settle(d, now);
        d.vZoom = 0.0;
        return 0;
    case PTZ_CMD_FOCUS_STOP:
    case PTZ_CMD_FOCUS_NEAR:
    case PTZ_CMD_FOCUS_FAR:
        return 0; // the simulated lens is always sharp
    default:
        break;
    }
    // Auxiliary switches: wiper, light, heater, IR, snow removal.
    if ((function >= 0x0A && function <= 0x0D) || function == 0x13) {
        // Action 1 switches on and 2 off; 0x0B01 splits into function 0x0B and action 1.
        if (action != 0x01 && action != 0x02)
            return 7;
        d.aux[function] = action == 0x01;
        return 0;
    }
    return 7;
}

void SetSpeed(CHN_ID lChnId, int nSpeed)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    Dome& d = Reg().domes[lChnId];
    const long long now = Clock::NowMs();
    Settle(d, now);
    // Motion under way is rescaled: 30 degrees per second at speed 5 becomes 48 at speed 8.
    const double ratio = static_cast<double>(nSpeed) / d.nSpeed;
    d.vPan *= ratio;
    d.vTilt *= ratio;
    d.vZoom *= ratio;
    d.nSpeed = nSpeed;
}

void GoTo(CHN_ID lChnId, const Pose& pose)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    Dome& d = Reg().domes[lChnId];
    const long long now = Clock::NowMs();
    EndPatrol(d, now);
    d.vPan = d.vTilt = d.vZoom = 0.0;
    d.base = Clamped(pose);
    d.tBase = now;
    // No time has passed since tBase, so this leaves the pose alone and serves to record it as a
    // stop.
    Settle(d, now);
}

void StartPatrol(CHN_ID lChnId, int nId, const std::vector<Stop>& stops)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    Dome& d = Reg().domes[lChnId];
    const long long now = Clock::NowMs();
    // Fixes the present pose in base, which PatrolPose returns when stops is empty.
    Settle(d, now);
    d.vPan = d.vTilt = d.vZoom = 0.0;
    d.nPatrolId = nId;
    d.tPatrol = now;
    d.stops = stops;
}

bool StopPatrol(CHN_ID lChnId, int nId)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    auto it = Reg().domes.find(lChnId);
    // A negative nId stops whichever patrol is running.
    if (it == Reg().domes.end() || it->second.nPatrolId < 0 || (nId >= 0 && it->second.nPatrolId != nId))
        return false;
    EndPatrol(it->second, Clock::NowMs());
    return true;
}

int RunningPatrol(CHN_ID lChnId)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    auto it = Reg().domes.find(lChnId);
    return it == Reg().domes.end() ? -1 : it->second.nPatrolId;
}

void StartTrackRecording(CHN_ID lChnId)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    Dome& d = Reg().domes[lChnId];
    const long long now = Clock::NowMs();
    d.track.clear();
    // Set before Settle, so that the current pose becomes the track's first stop.
    d.bRecording = true;
    Settle(d, now);
}

std::vector<Stop> StopTrackRecording(CHN_ID lChnId)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    auto it = Reg().domes.find(lChnId);
    if (it == Reg().domes.end() || !it->second.bRecording)
        return {};
    Dome& d = it->second;
    // Takes the final pose while recording is still on; a last stop without a dwell then gets one
    // second.
    Settle(d, Clock::NowMs());
    if (!d.track.empty() && d.track.back().nDwellSeconds == 0)
        d.track.back().nDwellSeconds = 1;
    d.bRecording = false;
    std::vector<Stop> out;
    out.swap(d.track);
    return out;
}

bool IsTrackRecording(CHN_ID lChnId)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    auto it = Reg().domes.find(lChnId);
    return it != Reg().domes.end() && it->second.bRecording;
}

bool AuxOn(CHN_ID lChnId, int nFunction)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    auto it = Reg().domes.find(lChnId);
    if (it == Reg().domes.end())
        return false;
    // find is used because operator[] would add an entry for a switch never set.
    auto a = it->second.aux.find(nFunction);
    return a != it->second.aux.end() && a->second;
}

std::vector<int> TakeCommands(CHN_ID lChnId)
{
    std::lock_guard<std::mutex> lock(Reg().mutex);
    std::vector<int> out;
    auto it = Reg().domes.find(lChnId);
    if (it != Reg().domes.end())
        out.swap(it->second.commands);
    return out;
}

void Reset()
{
    // Forgets speeds, patrols, tracks and switches too; the next command starts from a default
    // dome.
    std::lock_guard<std::mutex> lock(Reg().mutex);
    Reg().domes.clear();
}

} // namespace Ptz
} // namespace Svc
