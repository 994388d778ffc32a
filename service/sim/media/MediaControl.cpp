// Test control of the media engine and of device status.
#include "MediaOps.h"
#include "RenderHost.h"

#include "SimControl.h"

#include "../Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;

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

int SimControl::SetDeviceStatus(long long lDevId, int nStatus)
{
    if (!ControlEnabled())
        return 4;
    int type = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) {
        Stmt dev(db, "UPDATE devices SET status=?1 WHERE id=?2");
        dev.Bind(1, nStatus).Bind(2, lDevId);
        if (!dev.Exec())
            return 1001;
        if (sqlite3_changes(db) == 0)
            return 8;
        Stmt chn(db, "UPDATE channels SET status=?1 WHERE device_id=?2");
        chn.Bind(1, nStatus).Bind(2, lDevId);
        if (!chn.Exec())
            return 1001;
        Stmt t(db, "SELECT type FROM devices WHERE id=?1");
        t.Bind(1, lDevId);
        if (t.Step())
            type = t.Int(0);
        return 0;
    });
    if (rc != 0)
        return rc;
    Service::Instance().Raise(0, lDevId, nStatus, 0);
    Service::Instance().Raise(34, lDevId, 0, type);
    return 0;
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
    if (Media::LoadChannel(lChnId, chn) != 0)
        return QImage();
    return Media::RenderFrame(chn, nStream, nMediaMs, QSize(nWidth, nHeight), QString::fromStdString(strMarker));
}

bool SimControl::WaitWindowEvents(int nTimeoutMs) { return Media::WaitWindowEventsIdle(nTimeoutMs); }
