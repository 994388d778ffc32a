#include "vehicle/vehiclelivechnpanel.h"

PlayWndMap VehicleLiveChnPanel::s_mapPlayWnd;

void VehicleLiveChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    PlayWndMapAdd(s_mapPlayWnd, lChnId, hWnd);
}

void VehicleLiveChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    PlayWndMapRemove(s_mapPlayWnd, hWnd);
}

const PlayWndMap* VehicleLiveChnPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
