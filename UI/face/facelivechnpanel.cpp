#include "face/facelivechnpanel.h"

PlayWndMap FaceLiveChnPanel::s_mapPlayWnd;

void FaceLiveChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWndMapAdd(s_mapPlayWnd, lChnId, hWnd);
}

void FaceLiveChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWndMapRemove(s_mapPlayWnd, hWnd);
}

const PlayWndMap* FaceLiveChnPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
