// The tools an operator uses on a window: digital zoom and 3D positioning
// switches, the zoomed region, mouse moves in fisheye and tracking modes,
// smart-area drawing, manual alarms, opening a door, device time and PTZ
// commands. Acts on a camera or a door are checked against the user's rights.
#include "MediaEngine.h"

#include "ServiceManager.h"

#include "../Service.h"
#include "../alarms/Alarms.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../recordings/RecordArchive.h"
#include "../recordings/SmartGrid.h"
#include "../session/Capability.h"

#include <QtCore/QDateTime>
#include <QtCore/QRectF>

#include <map>
#include <mutex>
#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Media;

namespace {

struct WindowTools
{
    bool bDigitalZoom = false;
    bool b3DPosition = false;
    bool bSmartArea = false;
    QRectF rcZoom;            // the shown part, window pixels
    QPoint ptMouse;           // last mouse position (0..10000 of the window)
    int nMouseMode = 0;
};

struct Registry
{
    std::mutex mutex;
    std::map<N_HWND, WindowTools> windows;
    std::map<CHN_ID, int> lastPtzCommand;
};

Registry& Tools()
{
    static auto* r = new Registry;
    return *r;
}

template <class F>
void WithTools(N_HWND hWnd, F&& fn)
{
    std::lock_guard<std::mutex> lock(Tools().mutex);
    fn(Tools().windows[hWnd]);
}

// A window that plays something: 0, 2022, 2 or 8002.
int PlayingWindow(N_HWND hWnd, PlaySpec* pSpec = nullptr)
{
    if (!Service::Instance().LoggedIn())
        return 2022;
    if (!hWnd)
        return 2;
    PlaySpec spec;
    if (!Engine::Instance().Spec(hWnd, spec))
        return 8002;
    if (pSpec)
        *pSpec = spec;
    return 0;
}

int OnOff(int nOn) { return (nOn == 0 || nOn == 1) ? 0 : 2; }

} // namespace

SVC_MIGRATION("window_tools", 1,
              "CREATE TABLE manual_alarms(id INTEGER PRIMARY KEY, channel_id INTEGER NOT NULL, user TEXT NOT NULL,"
              " time INTEGER NOT NULL);"
              "CREATE TABLE door_openings(id INTEGER PRIMARY KEY, channel_id INTEGER NOT NULL, user TEXT NOT NULL,"
              " time INTEGER NOT NULL);");

int CServiceManager::AvSetDigitalZoom(N_HWND hWnd, int nOn)
{
    return Run("AvSetDigitalZoom", [&] {
        if (const int rc = PlayingWindow(hWnd))
            return rc;
        if (const int rc = OnOff(nOn))
            return rc;
        WithTools(hWnd, [&](WindowTools& t) {
            t.bDigitalZoom = nOn != 0;
            t.rcZoom = QRectF();
        });
        return 0;
    });
}

int CServiceManager::AvSet3DPosition(N_HWND hWnd, int nOn)
{
    return Run("AvSet3DPosition", [&] {
        PlaySpec spec;
        if (const int rc = PlayingWindow(hWnd, &spec))
            return rc;
        if (const int rc = OnOff(nOn))
            return rc;
        // Positioning moves the dome.
        if (nOn && !spec.channel.bPtz)
            return 4;
        if (nOn)
            if (const int rc = CheckActionRight(RightPtz))
                return rc;
        WithTools(hWnd, [&](WindowTools& t) { t.b3DPosition = nOn != 0; });
        return 0;
    });
}

int CServiceManager::AvDigitalZoom(N_HWND hWnd, const QRectF& rcShown, const QRectF& rcWnd)
{
    return Run("AvDigitalZoom", [&] {
        if (const int rc = PlayingWindow(hWnd))
            return rc;
        if (!rcWnd.isValid() || rcShown.isEmpty() || !rcWnd.contains(rcShown))
            return 2;
        const bool whole = rcShown == rcWnd;
        const int status = Rec::AreaStatusOf(hWnd);
        WithTools(hWnd, [&](WindowTools& t) { t.rcZoom = whole ? QRectF() : rcShown; });
        // A zoomed region while zoom is on is mode 3; the whole picture back is 2.
        if (status == 2 || status == 3)
            Rec::SetAreaStatus(hWnd, whole ? 2 : 3);
        return 0;
    });
}

int CServiceManager::AvMoveMouseEvent(N_HWND hWnd, tagMouseMoveMode eMode, int nReserved, int nWheelDelta, QPoint& ptPos)
{
    Q_UNUSED(nReserved);
    Q_UNUSED(nWheelDelta);
    return Run("AvMoveMouseEvent", [&] {
        if (const int rc = PlayingWindow(hWnd))
            return rc;
        if (eMode < 0 || eMode > 3 || ptPos.x() < 0 || ptPos.y() < 0 || ptPos.x() > 10000 || ptPos.y() > 10000)
            return 2;
        const int status = Rec::AreaStatusOf(hWnd);
        if (status != 8 && status != 9)
            return 0; // only the fisheye and tracking views follow the mouse
        WithTools(hWnd, [&](WindowTools& t) {
            t.ptMouse = ptPos;
            t.nMouseMode = eMode;
        });
        return 0;
    });
}

int CServiceManager::AvSetSmartAreaStatus(N_HWND hWnd, int nOn)
{
    return Run("AvSetSmartAreaStatus", [&] {
        if (!Service::Instance().LoggedIn())
            return 2022;
        if (!hWnd)
            return 2;
        if (const int rc = OnOff(nOn))
            return rc;
        WithTools(hWnd, [&](WindowTools& t) { t.bSmartArea = nOn != 0; });
        return 0;
    });
}

int CServiceManager::DevGetCurrentTime(long long lChnId, N_TIME_T& nTime)
{
    return Run("DevGetCurrentTime", [&] {
        if (!Service::Instance().LoggedIn())
            return 2022;
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        ChannelMedia chn;
        if (const int rc = LoadChannel(lChnId, chn))
            return rc;
        if (!chn.Online())
            return 2019;
        Rec::Archive archive;
        if (!Rec::OpenArchive(archive))
            return 1000;
        nTime = static_cast<N_TIME_T>(Rec::DeviceNow(archive, lChnId) + Devices::ClockOffset(Devices::DeviceOfChannel(lChnId)));
        return 0;
    });
}

int CServiceManager::AlarmTriggerEmergency(long long lChnId)
{
    return Run("AlarmTriggerEmergency", [&] {
        if (const int rc = CheckActionRight(RightManualAlarm))
            return rc;
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        const std::string user = Service::Instance().User().strName;
        const int rc = Store::Instance().Write([&](sqlite3* db) {
            Stmt st(db, "INSERT INTO manual_alarms(channel_id, user, time) VALUES(?1, ?2, ?3)");
            st.Bind(1, lChnId).Bind(2, user).Bind(3, Clock::NowMs() / 1000);
            return st.Exec() ? 0 : 1001;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Manual alarm [%1] by [%2]").arg(lChnId).arg(QString::fromStdString(user)));
        // The manual alarm reaches the alarm lists like any other, at the highest level.
        Alarms::Spec manual;
        manual.nType = ALARM_TYPE_MANUAL_ALARM;
        manual.lSourceId = lChnId;
        manual.nLevel = 0;
        return Alarms::Raise({manual});
    });
}

int CServiceManager::AvRemoteOpenDoor(N_HWND hWnd)
{
    return Run("AvRemoteOpenDoor", [&] {
        PlaySpec spec;
        if (const int rc = PlayingWindow(hWnd, &spec))
            return rc;
        if (const int rc = CheckActionRight(RightOpenDoor))
            return rc;
        if (spec.nPlayType != 2)
            return 8002;
        if (!spec.channel.bDoor)
            return 4;
        if (!spec.channel.Online() || spec.bWaiting)
            return 2019;
        const std::string user = Service::Instance().User().strName;
        const long long chn = spec.channel.lChnId;
        const int rc = Store::Instance().Write([&](sqlite3* db) {
            Stmt st(db, "INSERT INTO door_openings(channel_id, user, time) VALUES(?1, ?2, ?3)");
            st.Bind(1, chn).Bind(2, user).Bind(3, Clock::NowMs() / 1000);
            return st.Exec() ? 0 : 1001;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Door opened at [%1] by [%2]").arg(chn).arg(QString::fromStdString(user)));
        return 0;
    });
}

namespace {
// 0 when the channel is a video channel with PTZ, else 2018 or 4.
int CheckPtzChannel(CHN_ID lChnId)
{
    if (const int rc = Rec::CheckVideoChannel(lChnId))
        return rc;
    ChannelMedia chn;
    if (const int rc = LoadChannel(lChnId, chn))
        return rc;
    if (!chn.bPtz)
        return 4;
    return chn.Online() ? 0 : 2019;
}
} // namespace

int CServiceManager::PtzSetCommand(CHN_ID lChnId, tagPtzCmd eCmd)
{
    return Run("PtzSetCommand", [&] {
        if (const int rc = CheckActionRight(RightPtz))
            return rc;
        const int cmd = static_cast<int>(eCmd);
        if (cmd <= 0 || cmd > 0xFFFF)
            return 2;
        if (const int rc = CheckPtzChannel(lChnId))
            return rc;
        std::lock_guard<std::mutex> lock(Tools().mutex);
        Tools().lastPtzCommand[lChnId] = cmd;
        return 0;
    });
}

int CServiceManager::PtzGotoPreset(long long lChnId, int nPresetNo)
{
    return Run("PtzGotoPreset", [&] {
        if (const int rc = CheckActionRight(RightPtz))
            return rc;
        if (nPresetNo <= 0)
            return 2;
        if (const int rc = CheckPtzChannel(lChnId))
            return rc;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return 1000;
        Stmt st(db, "SELECT 1 FROM ptz_presets WHERE chn_id=?1 AND number=?2");
        st.Bind(1, lChnId).Bind(2, nPresetNo);
        return st.Step() ? 0 : 8;
    });
}
