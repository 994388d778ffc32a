/*
 * Keeps one constant row of switches per play area and finds a row by its id. The rows are filled
 * by position, so their columns must keep the order of the PlayAreaInfo fields; two neighbouring
 * flags swapped would still compile. The table is static, so a returned reference stays valid
 * while the program runs.
 */
#include "playareas.h"

namespace {

// clang-format off
const PlayAreaInfo kPlayAreas[] = {
    // id                              wall   wall   hover  live   status full   PTZ    track  camera full-screen playing-window
    //                                 prev.  audio  tools  hidden report tools         -ing   info   entry       registry
    {PLAY_AREA_NONE,                   false, false, false, false, false, false, false, false, false, true,  PLAY_AREA_NONE},
    {PLAY_AREA_LIVE_1,                 false, false, false, false, false, true,  true,  true,  true,  true,  PLAY_AREA_LIVE_1},
    {PLAY_AREA_PLAYBACK,               false, false, true,  false, false, true,  true,  true,  true,  true,  PLAY_AREA_NONE},
    {PLAY_AREA_LIVE_2,                 false, false, false, false, false, true,  true,  true,  true,  true,  PLAY_AREA_LIVE_1},
    {PLAY_AREA_LIVE_3,                 false, false, false, false, false, true,  true,  true,  true,  true,  PLAY_AREA_LIVE_1},
    {PLAY_AREA_LIVE_4,                 false, false, false, false, false, true,  true,  true,  true,  true,  PLAY_AREA_LIVE_1},
    {PLAY_AREA_ALARM_VIDEO,            false, false, false, false, false, true,  true,  true,  true,  true,  PLAY_AREA_NONE},
    {PLAY_AREA_INTERCOM,               false, false, false, true,  false, false, false, false, false, true,  PLAY_AREA_NONE},
    {PLAY_AREA_PEOPLE_COUNTING,        false, false, false, false, false, true,  true,  true,  true,  true,  PLAY_AREA_PEOPLE_COUNTING},
    {PLAY_AREA_PATROL_ROUTE,           false, false, false, false, false, false, false, false, true,  true,  PLAY_AREA_NONE},
    {PLAY_AREA_FACE_LIVE,              false, false, false, false, true,  true,  true,  true,  true,  false, PLAY_AREA_FACE_LIVE},
    {PLAY_AREA_MIX_DETECTION,          false, false, false, false, true,  true,  true,  true,  true,  true,  PLAY_AREA_MIX_DETECTION},
    {PLAY_AREA_EMAP_PLAYBACK,          false, false, true,  false, false, true,  true,  true,  true,  true,  PLAY_AREA_NONE},
    {PLAY_AREA_VEHICLE_LIVE,           false, false, false, false, true,  true,  true,  true,  true,  true,  PLAY_AREA_VEHICLE_LIVE},
    {PLAY_AREA_WALL_PREVIEW_LIVE,      true,  true,  false, false, false, false, true,  false, false, true,  PLAY_AREA_NONE},
    {PLAY_AREA_WALL_PREVIEW_PLAYBACK,  true,  false, false, false, false, false, false, false, false, true,  PLAY_AREA_NONE},
    {PLAY_AREA_VIDEO_DIALOG,           false, false, true,  false, false, false, false, true,  false, true,  PLAY_AREA_NONE},
    {PLAY_AREA_FACE_ACCESS_LIVE,       false, false, false, false, true,  false, false, false, false, true,  PLAY_AREA_FACE_ACCESS_LIVE},
};
// clang-format on

} // namespace

// PlayArea(3) passes the rows for -1, 0, 1 and 2 and returns that of PLAY_AREA_LIVE_3, whose
// registry is PLAY_AREA_LIVE_1: the four live areas share one registry.
const PlayAreaInfo& PlayArea(int nId)
{
    // The first match wins, so an id may have only one row; the order of the rows after the first
    // does not matter.
    for (const PlayAreaInfo& area : kPlayAreas)
        if (area.nId == nId)
            return area;
    // The PLAY_AREA_NONE row has to stay first because it is the answer for unknown ids.
    // PlayArea(99) therefore yields a window with the full-screen entry and nothing else.
    return kPlayAreas[0];
}
