#pragma once
// Shared by the PTZ tests: routes stored on the site's dome.

#include "../video/videotest.h"

#include "beans/Ptz.h"
#include "ServiceManager.h"

#include <string>

namespace PtzTest {

inline CHN_ID Dome()
{
    return VideoTest::Channel(VideoTest::kPtzDome);
}

// A route over presets 1 and 2 of the dome.
inline int AddTwoPointRoute(int nId, const std::string& strName, int nDwell = 5)
{
    CCruiseBean route;
    route.nCruiseId = nId;
    route.strName = strName;
    for (int preset : {1, 2}) {
        CTrackBean t;
        t.nPresetNo = preset;
        t.nDwellTime = nDwell;
        route.listTrack.push_back(t);
    }
    return CServiceManager::GetInstance()->PtzAddCruise(Dome(), route);
}

} // namespace PtzTest
