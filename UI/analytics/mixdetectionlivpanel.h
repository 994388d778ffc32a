#pragma once
// The play-window registry of the mixed-detection live page: which channels play in which of the
// page's video windows, kept by the windows as they start and stop. The
// page's channel tree reads it to mark the playing channels.

#include "framework/treemodel.h"

#include "SvcTypes.h"

class MixDetectionLivPanel
{
public:
    // The channel plays in that window (a window is listed once).
    static void AddPlayWindow(CHN_ID lChnId, N_HWND hWnd);
    // The window plays nothing any more.
    static void RemovePlayWindow(N_HWND hWnd);
    static const PlayWndMap* GetPlayWndMap();

private:
    static PlayWndMap s_mapPlayWnd;
};
