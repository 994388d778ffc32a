/*
 * Keeps one static map of channels and play windows, shared by all panels and handed out for
 * reading only.
 */
#include "analytics/passengerrealchnpanel.h"

PlayWndMap PassengerRealChnPanel::s_mapPlayWnd;

void PassengerRealChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWndMapAdd(s_mapPlayWnd, lChnId, hWnd);
}

void PassengerRealChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWndMapRemove(s_mapPlayWnd, hWnd);
}

const PlayWndMap* PassengerRealChnPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
