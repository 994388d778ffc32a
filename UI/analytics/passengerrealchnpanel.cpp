#include "analytics/passengerrealchnpanel.h"

PlayWndMap PassengerRealChnPanel::s_mapPlayWnd;

void PassengerRealChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    QList<N_HWND>& windows = s_mapPlayWnd[lChnId];
    if (!windows.contains(hWnd))
        windows.append(hWnd);
}

void PassengerRealChnPanel::RemovePlayWindow(N_HWND hWnd)
{
    // Channels in ascending id order: the first one holding the window.
    for (auto it = s_mapPlayWnd.begin(); it != s_mapPlayWnd.end(); ++it) {
        if (!it.value().contains(hWnd))
            continue;
        it.value().removeAll(hWnd);
        if (it.value().isEmpty())
            s_mapPlayWnd.erase(it);
        return;
    }
}

const PlayWndMap* PassengerRealChnPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
