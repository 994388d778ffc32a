// Test control of the media engine.
#include "MediaOps.h"
#include "RenderHost.h"

#include "SimControl.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/HangGuard.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;

// Lets a test move the service clock and look at what windows show. The clock calls take seconds,
// convert them to milliseconds, and do nothing unless control is enabled. The other calls have no
// such check here and go to the engine, the render host or the store.
void SimControl::SetClock(long long nEpochSeconds)
{
    if (ControlEnabled())
        Clock::SetFixedMs(nEpochSeconds * 1000);
}

void SimControl::AdvanceClock(long long nSeconds)
{
    if (ControlEnabled())
        Clock::AdvanceMs(nSeconds * 1000);
}

bool SimControl::SurfaceFrame(N_HWND hWnd, QImage& image, long long* pMediaMs)
{
    return Media::LastFrame(hWnd, image, pMediaMs);
}

long long SimControl::FramesDelivered(N_HWND hWnd) { return Media::Engine::Instance().DeliveredFrames(hWnd); }

QObject* SimControl::VideoSurface(N_HWND hWnd) { return Media::RenderHost::Instance().Surface(hWnd); }

QImage SimControl::RenderChannelFrame(CHN_ID lChnId, int nStream, long long nMediaMs, int nWidth, int nHeight, const std::string& strMarker)
{
    Media::ChannelMedia chn;
    // The channel is loaded for each call, so no window has to be playing it; a failed load gives
    // a null image.
    if (Media::LoadChannel(lChnId, chn) != 0)
        return QImage();
    return Media::RenderFrame(chn, nStream, nMediaMs, QSize(nWidth, nHeight), QString::fromStdString(strMarker));
}

bool SimControl::WaitWindowEvents(int nTimeoutMs) { return Media::WaitWindowEventsIdle(HangGuardMs(nTimeoutMs)); }
