#pragma once
// What a video window opens of the pages above it: a device's alarm
// outputs, the camera's image settings, a wall window to play on, a clip of
// the recording, the system settings, and the floating PTZ panel it shows. Each page fills in its own when the
// pages library loads, so the window names none of them; one left empty
// does nothing.

#include "SvcTypes.h"

#include <functional>

class QWidget;
class VideoPtzPanel;

struct VideoPageDialogs
{
    std::function<void(long long lDevId, QWidget* pParent)> fnAlarmOutputs;
    std::function<void(CHN_ID lChnId, QWidget* pParent)> fnImageSettings;
    std::function<void(N_HWND hWnd)> fnPlayOnWall;
    std::function<void(CHN_ID lChnId, N_TIME_T lBegin, N_TIME_T lEnd, int nSource, int nType, QWidget* pParent)>
        fnCutRecording;
    std::function<void(QWidget* pParent)> fnSystemSettings;
    std::function<VideoPtzPanel*()> fnPtzPanel;

    static VideoPageDialogs& Instance();
};
