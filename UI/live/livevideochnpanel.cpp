#include "live/livevideochnpanel.h"

PlayWndMap LiveVideoChnPanel::s_mapPlayWnd;

void LiveVideoChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWndMapAdd(s_mapPlayWnd, lChnId, hWnd);
}

void LiveVideoChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWndMapRemove(s_mapPlayWnd, hWnd);
}

const PlayWndMap* LiveVideoChnPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
