#pragma once
// What each play-area id means to a video window, one row per id. A page
// passes its id to its window manager and every window of that play area
// (VideoPlay::nScreenId); the window and its status bean look the id up here
// instead of comparing numbers. A new play area is a new row.

#include "SvcTypes.h"

enum PLAY_AREA_E
{
    PLAY_AREA_NONE = -1, // a single window outside any window manager
    PLAY_AREA_LIVE_1 = 0,
    PLAY_AREA_PLAYBACK = 1,
    PLAY_AREA_LIVE_2 = 2,
    PLAY_AREA_LIVE_3 = 3,
    PLAY_AREA_LIVE_4 = 4,
    PLAY_AREA_ALARM_VIDEO = 5, // alarm video view of the main window
    PLAY_AREA_INTERCOM = 6,    // intercom window of the audio page
    PLAY_AREA_PEOPLE_COUNTING = 7,
    PLAY_AREA_PATROL_ROUTE = 8, // patrol-route dialog of the PTZ tools
    PLAY_AREA_FACE_LIVE = 9,
    PLAY_AREA_MIX_DETECTION = 10,
    PLAY_AREA_EMAP_PLAYBACK = 11, // playback page inside the e-map's playback dialog
    PLAY_AREA_VEHICLE_LIVE = 12,
    PLAY_AREA_WALL_PREVIEW_LIVE = 13,
    PLAY_AREA_WALL_PREVIEW_PLAYBACK = 14,
    PLAY_AREA_VIDEO_DIALOG = 15, // pop-up video dialog VideoPlayDlg
    PLAY_AREA_FACE_ACCESS_LIVE = 16
};

struct PlayAreaInfo
{
    int nId;
    // Wall preview when the window's wall kind is 1; the live preview also
    // tells the status bean so it offers the audio switch.
    bool bWallPreview;
    bool bWallAudio;
    // A playback window shows its tool bar and status strip on mouse entry
    // and has a context menu.
    bool bPlaybackHoverTools;
    // A live window shows no overlays on entry and no context menu.
    bool bLiveToolsHidden;
    // Every refresh emits VideoPlay::playstatus_changed.
    bool bReportsStatus;
    // What the status bean offers: the full tool set, the PTZ button,
    // tracking, camera information and the full-screen menu entry.
    bool bFullTools;
    bool bPtz;
    bool bTracking;
    bool bCameraInfo;
    bool bFullScreenEntry;
    // The registry of playing windows (PlayWindows) the window joins and
    // leaves; PLAY_AREA_NONE where the play area keeps none.
    int nRegistry;
};

// The row of a play-area id; ids without a row (-1 among them) get the row
// of a window outside any play area.
const PlayAreaInfo& PlayArea(int nId);
