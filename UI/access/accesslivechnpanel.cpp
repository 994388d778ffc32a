#include "access/accesslivechnpanel.h"

PlayWndMap AccessLiveChnPanel::s_mapPlayWnd;

void AccessLiveChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWndMapAdd(s_mapPlayWnd, lChnId, hWnd);
}

void AccessLiveChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWndMapRemove(s_mapPlayWnd, hWnd);
}

const PlayWndMap* AccessLiveChnPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
