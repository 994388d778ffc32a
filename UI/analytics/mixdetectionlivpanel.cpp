#include "analytics/mixdetectionlivpanel.h"

PlayWndMap MixDetectionLivPanel::s_mapPlayWnd;

void MixDetectionLivPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    QList<N_HWND>& windows = s_mapPlayWnd[lChnId];
    if (!windows.contains(hWnd))
        windows.append(hWnd);
}

void MixDetectionLivPanel::RemovePlayWindow(N_HWND hWnd)
{
    for (auto it = s_mapPlayWnd.begin(); it != s_mapPlayWnd.end();) {
        it.value().removeAll(hWnd);
        if (it.value().isEmpty())
            it = s_mapPlayWnd.erase(it);
        else
            ++it;
    }
}

const PlayWndMap* MixDetectionLivPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
