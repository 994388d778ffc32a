#include "live/livevideochnpanel.h"

PlayWndMap LiveVideoChnPanel::s_mapPlayWnd;

void LiveVideoChnPanel::AddPlayWindow(CHN_ID lChnId, N_HWND hWnd)
{
    QList<N_HWND>& windows = s_mapPlayWnd[lChnId];
    if (!windows.contains(hWnd))
        windows.append(hWnd);
}

void LiveVideoChnPanel::RemovePlayWindow(N_HWND hWnd)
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

const PlayWndMap* LiveVideoChnPanel::GetPlayWndMap()
{
    return &s_mapPlayWnd;
}
