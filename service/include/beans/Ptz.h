#pragma once
// PTZ: presets, patrol routes, recorded patrols, guard.

#include "Common.h"
#include <list>
#include <string>

// One point of a patrol route.
class CORVANE_SVC_EXPORT CTrackBean
{
public:
    int nIndex = 0;     // point index
    int nDwellTime = 0; // seconds
    int nSpeed = 0;
    int nPresetNo = 0;
    int nReserved = 0;
};

// A patrol route of a dome.
class CORVANE_SVC_EXPORT CCruiseBean
{
public:
    int nCruiseId = 0; // route number (0 = the recorded patrol)
    std::string strName;
    std::list<CTrackBean> listTrack;
};

// The recorded patrol (id 0, "Recorded Patrol").
class CORVANE_SVC_EXPORT CTrackCruiseBean
{
public:
    int nCruiseId = 0;
    std::string strName;
};

// Patrol state as the camera reports it.
class CORVANE_SVC_EXPORT CCruiseStatus
{
public:
    int bTrackRecording = 0;
    int bCruiseRunning = 0;
    int nCruiseId = 0;
};

class CORVANE_SVC_EXPORT CIpcCruiseStatus
{
public:
    int nCruiseId = 0;
    int nRunning = 0; // 0 = no patrol
};

// Guard (park action) of a dome.
class CORVANE_SVC_EXPORT CWatchBean
{
public:
    int nEnable = 0;
    int nType = 0; // 0 preset, 1 patrol, 2 recorded patrol
    int nTargetId = 0;
    int nIdleTime = 0; // seconds
};
