#include "video/video_ptzpanel.h"

void VideoPtzPanel::SetInfo(const QString&, CHN_ID, int windowId, N_HWND)
{
    nWndIndex = windowId;
    hide();
}

void VideoPtzPanel::SetModeButtonVisible(bool) {}

void VideoPtzPanel::TakeKeyboard(QWidget*) {}
