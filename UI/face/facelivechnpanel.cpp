#include "face/facelivechnpanel.h"

PlayWndMap FaceLiveChnPanel::s_mapPlayWnd;

void FaceLiveChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    QList<N_HWND>& windows = s_mapPlayWnd[lChnId];
    if (!windows.contains(hWnd))
        windows.append(hWnd);
}

void FaceLiveChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    for (auto it = s_mapPlayWnd.begin(); it != s_mapPlayWnd.end();) {
        it.value().removeAll(hWnd);
        if (it.value().isEmpty())
            it = s_mapPlayWnd.erase(it);
        else
            ++it;
    }
}

const PlayWndMap* FaceLiveChnPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
