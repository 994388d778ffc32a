#include "analytics/mixdetectionlivpanel.h"

PlayWndMap MixDetectionLivPanel::s_mapPlayWnd;

void MixDetectionLivPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWndMapAdd(s_mapPlayWnd, lChnId, hWnd);
}

void MixDetectionLivPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWndMapRemove(s_mapPlayWnd, hWnd);
}

const PlayWndMap* MixDetectionLivPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
