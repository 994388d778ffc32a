#pragma once
// A PTZ route the service tests store: two stops at preset 1, 5 s each.

#include "ServiceManager.h"

#include <string>

inline CCruiseBean TwoStopRoute(int nId, const std::string& strName)
{
    CCruiseBean route;
    route.nCruiseId = nId;
    route.strName = strName;
    for (int i = 0; i < 2; ++i) {
        CTrackBean stop;
        stop.nIndex = i;
        stop.nPresetNo = 1;
        stop.nDwellTime = 5;
        route.listTrack.push_back(stop);
    }
    return route;
}
