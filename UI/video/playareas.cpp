#include "playareas.h"

#include "access/accesslivechnpanel.h"
#include "analytics/mixdetectionlivpanel.h"
#include "analytics/passengerrealchnpanel.h"
#include "face/facelivechnpanel.h"
#include "live/livevideochnpanel.h"
#include "vehicle/vehiclelivechnpanel.h"

namespace {

// clang-format off
const PlayAreaInfo kPlayAreas[] = {
    // id                              wall   wall   hover  live   status full   PTZ    track  camera full-screen registry
    //                                 prev.  audio  tools  hidden report tools         -ing   info   entry
    {PLAY_AREA_NONE,                   false, false, false, false, false, false, false, false, false, true,  nullptr, nullptr},
    {PLAY_AREA_LIVE_1,                 false, false, false, false, false, true,  true,  true,  true,  true,  LiveVideoChnPanel::AddPlayWindow, LiveVideoChnPanel::RemovePlayWindow},
    {PLAY_AREA_PLAYBACK,               false, false, true,  false, false, true,  true,  true,  true,  true,  nullptr, nullptr},
    {PLAY_AREA_LIVE_2,                 false, false, false, false, false, true,  true,  true,  true,  true,  LiveVideoChnPanel::AddPlayWindow, LiveVideoChnPanel::RemovePlayWindow},
    {PLAY_AREA_LIVE_3,                 false, false, false, false, false, true,  true,  true,  true,  true,  LiveVideoChnPanel::AddPlayWindow, LiveVideoChnPanel::RemovePlayWindow},
    {PLAY_AREA_LIVE_4,                 false, false, false, false, false, true,  true,  true,  true,  true,  LiveVideoChnPanel::AddPlayWindow, LiveVideoChnPanel::RemovePlayWindow},
    {PLAY_AREA_ALARM_VIDEO,            false, false, false, false, false, true,  true,  true,  true,  true,  nullptr, nullptr},
    {PLAY_AREA_INTERCOM,               false, false, false, true,  false, false, false, false, false, true,  nullptr, nullptr},
    {PLAY_AREA_PEOPLE_COUNTING,        false, false, false, false, false, true,  true,  true,  true,  true,  PassengerRealChnPanel::AddPlayWindow, PassengerRealChnPanel::RemovePlayWindow},
    {PLAY_AREA_PATROL_ROUTE,           false, false, false, false, false, false, false, false, true,  true,  nullptr, nullptr},
    {PLAY_AREA_FACE_LIVE,              false, false, false, false, true,  true,  true,  true,  true,  false, FaceLiveChnPanel::AddPlayWindow, FaceLiveChnPanel::RemovePlayWindow},
    {PLAY_AREA_MIX_DETECTION,          false, false, false, false, true,  true,  true,  true,  true,  true,  MixDetectionLivPanel::AddPlayWindow, MixDetectionLivPanel::RemovePlayWindow},
    {PLAY_AREA_EMAP_PLAYBACK,          false, false, true,  false, false, true,  true,  true,  true,  true,  nullptr, nullptr},
    {PLAY_AREA_VEHICLE_LIVE,           false, false, false, false, true,  true,  true,  true,  true,  true,  VehicleLiveChnPanel::AddPlayWindow, VehicleLiveChnPanel::RemovePlayWindow},
    {PLAY_AREA_WALL_PREVIEW_LIVE,      true,  true,  false, false, false, false, true,  false, false, true,  nullptr, nullptr},
    {PLAY_AREA_WALL_PREVIEW_PLAYBACK,  true,  false, false, false, false, false, false, false, false, true,  nullptr, nullptr},
    {PLAY_AREA_VIDEO_DIALOG,           false, false, true,  false, false, false, false, true,  false, true,  nullptr, nullptr},
    {PLAY_AREA_FACE_ACCESS_LIVE,       false, false, false, false, true,  false, false, false, false, true,  AccessLiveChnPanel::AddPlayWindow, AccessLiveChnPanel::RemovePlayWindow},
};
// clang-format on

} // namespace

const PlayAreaInfo& PlayArea(int nId)
{
    for (const PlayAreaInfo& area : kPlayAreas)
        if (area.nId == nId)
            return area;
    return kPlayAreas[0];
}
