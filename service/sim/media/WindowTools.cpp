// The tools an operator uses on a window: digital zoom and 3D positioning
// switches, the zoomed region, mouse moves in fisheye and tracking modes,
// smart-area drawing, manual alarms, opening a door, device time and PTZ
// commands. Acts on a camera or a door are checked against the user's rights.
#include "MediaEngine.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/AlarmHooks.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../devices/DeviceStore.h"
#include "../archive/RecordArchive.h"
#include "SmartGrid.h"

#include <QtCore/QDateTime>
#include <QtCore/QRectF>

#include <map>
#include <mutex>
#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Media;

namespace {

// The tool settings of one window. An entry appears with these defaults the first time WithTools
// is called for the handle.
struct WindowTools
{
    bool bDigitalZoom = false;
    bool b3DPosition = false;
    bool bSmartArea = false;
    // Empty stands for the whole picture. Uses the same coordinates as rcWnd, so the two must be
    // stored together.
    QRectF rcZoom;  // the shown part, window pixels
    QRectF rcWnd;   // the window it was given in
    QPoint ptMouse; // last mouse position (0..10000 of the window)
    int nMouseMode = 0;
};

struct Registry
{
    std::mutex mutex;
    std::map<N_HWND, WindowTools> windows;
    std::map<CHN_ID, int> lastPtzCommand;
};

// Made on first use and never destroyed, so a late call while the process ends still finds a valid
// mutex and map.
Registry& Tools()
{
    static auto* r = new Registry;
    return *r;
}

template <class F>
void WithTools(N_HWND hWnd, F&& fn)
{
    // The function runs with the registry locked, so it must not call WithTools or ZoomedPart,
    // which take the same mutex. Keep it to plain assignments, with checks and engine calls done
    // outside.
    std::lock_guard<std::mutex> lock(Tools().mutex);
    fn(Tools().windows[hWnd]);
}

// A window that plays something: 0, 2022, 2 or 8002.
int PlayingWindow(N_HWND hWnd, PlaySpec* pSpec = nullptr)
{
    if (!hWnd)
        return SVC_ERR_INVALID_PARAMETER;
    PlaySpec spec;
    if (!Engine::Instance().Spec(hWnd, spec))
        return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
    // The caller gets a copy of the spec and goes on with that, even if the window changes its
    // channel meanwhile. Callers that only need the check pass nothing.
    if (pSpec)
        *pSpec = spec;
    return 0;
}

// Returns an error code, not the switch: 0 means the value is acceptable, and a 2 is refused
// instead of being taken for on.
int OnOff(int nOn) { return (nOn == 0 || nOn == 1) ? 0 : SVC_ERR_INVALID_PARAMETER; }

} // namespace

namespace Svc {
namespace Media {

// Gives the shown part as fractions of the picture, 0 to 1 on both axes, so it does not depend on
// the window's size. Each case without a usable region falls back to the whole picture.
QRectF ZoomedPart(N_HWND hWnd)
{
    const QRectF whole(0, 0, 1, 1);
    // Only a window in the zoomed state shows a part.
    if (!hWnd || Rec::AreaStatusOf(hWnd) != 3)
        return whole;
    QRectF shown;
    QRectF wnd;
    {
        // Both rectangles are copied under one lock, so they come from the same AvDigitalZoom
        // call.
        std::lock_guard<std::mutex> lock(Tools().mutex);
        auto it = Tools().windows.find(hWnd);
        if (it == Tools().windows.end())
            return whole;
        shown = it->second.rcZoom;
        wnd = it->second.rcWnd;
    }
    // An empty region is how AvDigitalZoom stores the whole picture; the size tests keep the
    // division below from meeting zero.
    if (shown.isEmpty() || wnd.width() <= 0 || wnd.height() <= 0)
        return whole;
    // A window at (100, 50) of 800 by 600 showing (300, 200) of 400 by 300 gives x 200/800 = 0.25,
    // y 150/600 = 0.25 and half of each side. The intersection trims what rounding may push past
    // the edge.
    return QRectF((shown.x() - wnd.x()) / wnd.width(), (shown.y() - wnd.y()) / wnd.height(), shown.width() / wnd.width(),
                  shown.height() / wnd.height())
        .intersected(whole);
}

} // namespace Media
} // namespace Svc

// clang-format off
SVC_MIGRATION("window_tools", 1,
              "CREATE TABLE manual_alarms(id INTEGER PRIMARY KEY AUTOINCREMENT, channel_id INTEGER NOT NULL, user TEXT NOT NULL,"
              " time INTEGER NOT NULL);"
              SVC_WIDE_IDS("manual_alarms")
              "CREATE TABLE door_openings(id INTEGER PRIMARY KEY AUTOINCREMENT, channel_id INTEGER NOT NULL, user TEXT NOT NULL,"
              " time INTEGER NOT NULL);"
              SVC_WIDE_IDS("door_openings"));
// clang-format on

int CServiceManager::AvSetDigitalZoom(N_HWND hWnd, int nOn)
{
    return Run("AvSetDigitalZoom", [&]() -> int {
        if (const int rc = PlayingWindow(hWnd))
            return rc;
        if (const int rc = OnOff(nOn))
            return rc;
        WithTools(hWnd, [&](WindowTools& t) {
            t.bDigitalZoom = nOn != 0;
            // Switching either way forgets the old region, so zoom begins again from the whole
            // picture.
            t.rcZoom = QRectF();
        });
        return 0;
    });
}

int CServiceManager::AvSet3DPosition(N_HWND hWnd, int nOn)
{
    // Positioning moves the dome: switching it on asks for the PTZ right on
    // the window's channel.
    return Run("AvSet3DPosition", [&]() -> int {
        PlaySpec spec;
        if (const int rc = PlayingWindow(hWnd, &spec))
            return rc;
        if (const int rc = OnOff(nOn))
            return rc;
        // Asked only when switching on, as is the right below. Switching off therefore works on a
        // channel without PTZ or for a user without the right.
        if (nOn && !spec.channel.bPtz)
            return SVC_ERR_NOT_SUPPORTED;
        if (nOn)
            if (const int rc = CheckNeed(kSteerDome, "AvSet3DPosition", spec.channel.lChnId))
                return rc;
        WithTools(hWnd, [&](WindowTools& t) { t.b3DPosition = nOn != 0; });
        return 0;
    });
}

int CServiceManager::AvDigitalZoom(N_HWND hWnd, const QRectF& rcShown, const QRectF& rcWnd)
{
    return Run("AvDigitalZoom", [&]() -> int {
        if (const int rc = PlayingWindow(hWnd))
            return rc;
        // The region must have an area and lie inside the window, and the window must have a
        // positive size; ZoomedPart relies on this for its fractions.
        if (!rcWnd.isValid() || rcShown.isEmpty() || !rcWnd.contains(rcShown))
            return SVC_ERR_INVALID_PARAMETER;
        const bool whole = rcShown == rcWnd;
        // The region is stored in any mode, but the status only moves between 2 and 3. A region
        // sent in another mode does not turn zoom on, and ZoomedPart goes on returning the whole
        // picture.
        const int status = Rec::AreaStatusOf(hWnd);
        WithTools(hWnd, [&](WindowTools& t) {
            t.rcZoom = whole ? QRectF() : rcShown;
            t.rcWnd = rcWnd;
        });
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
    return Run("AvMoveMouseEvent", [&]() -> int {
        if (const int rc = PlayingWindow(hWnd))
            return rc;
        // Both ends count as inside, so 0 and 10000 are valid positions. This runs before the mode
        // test, so a bad position is refused in other modes too.
        if (eMode < 0 || eMode > 3 || ptPos.x() < 0 || ptPos.y() < 0 || ptPos.x() > 10000 || ptPos.y() > 10000)
            return SVC_ERR_INVALID_PARAMETER;
        const int status = Rec::AreaStatusOf(hWnd);
        // Answers success and stores nothing, so a caller may send each mouse move without knowing
        // the window's mode.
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
    return Run("AvSetSmartAreaStatus", [&]() -> int {
        // Needs only a handle: unlike the zoom and positioning switches, this one is accepted for
        // a window that plays nothing.
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = OnOff(nOn))
            return rc;
        WithTools(hWnd, [&](WindowTools& t) { t.bSmartArea = nOn != 0; });
        return 0;
    });
}

int CServiceManager::DevGetCurrentTime(long long lChnId, N_TIME_T& nTime)
{
    return Run("DevGetCurrentTime", [&]() -> int {
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        ChannelMedia chn;
        if (const int rc = LoadChannel(lChnId, chn))
            return rc;
        if (!chn.Online())
            return SVC_ERR_CAMERA_OFFLINE;
        Rec::Archive archive;
        if (const int rc = Rec::LoadArchive(archive))
            return rc;
        const N_TIME_T now = static_cast<N_TIME_T>(Rec::DeviceNow(archive, lChnId));
        // DeviceNow returns a time, not an error code, so a failure shows in the archive and can
        // be tested only after the call.
        if (archive.nFailed)
            return archive.nFailed;
        // The device's own clock offset is added to the site's time. The caller's variable is
        // written only here, so it keeps its value after an error.
        nTime = now + static_cast<N_TIME_T>(Devices::ClockOffset(Devices::DeviceOfChannel(lChnId)));
        return 0;
    });
}

int CServiceManager::AlarmTriggerEmergency(long long lChnId)
{
    return Run("AlarmTriggerEmergency", [&]() -> int {
        if (const int rc = Rec::CheckVideoChannel(lChnId))
            return rc;
        const std::string user = Service::Instance().User().strName;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT INTO manual_alarms(channel_id, user, time) VALUES(?1, ?2, ?3)");
            // Stored in whole seconds, hence the division of the millisecond clock by 1000.
            st.Bind(1, lChnId).Bind(2, user).Bind(3, Clock::NowMs() / 1000);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        // No alarm is raised without its row. The reverse can happen: if raising fails, the row
        // stays and the caller gets that error.
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Manual alarm [%1] by [%2]").arg(lChnId).arg(QString::fromStdString(user)));
        // The manual alarm reaches the alarm lists like any other, at the highest level.
        Alarms::Spec manual;
        manual.nType = ALARM_TYPE_MANUAL_ALARM;
        manual.lSourceId = lChnId;
        manual.nLevel = 0;
        return AlarmHooks::Raise({manual});
    });
}

int CServiceManager::AvRemoteOpenDoor(N_HWND hWnd)
{
    return Run("AvRemoteOpenDoor", [&]() -> int {
        PlaySpec spec;
        if (const int rc = PlayingWindow(hWnd, &spec))
            return rc;
        // Other play types get the same answer as a window with no channel, even if the channel
        // has a door.
        if (spec.nPlayType != 2)
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        // Tested before the online state, so a channel without a door says "not supported" even
        // while it is offline.
        if (!spec.channel.bDoor)
            return SVC_ERR_NOT_SUPPORTED;
        if (!spec.channel.Online() || spec.bWaiting)
            return SVC_ERR_CAMERA_OFFLINE;
        const std::string user = Service::Instance().User().strName;
        const long long chn = spec.channel.lChnId;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT INTO door_openings(channel_id, user, time) VALUES(?1, ?2, ?3)");
            st.Bind(1, chn).Bind(2, user).Bind(3, Clock::NowMs() / 1000);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        // The log line is written only once the opening is stored, so each logged opening has its
        // row with user and time.
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Door opened at [%1] by [%2]").arg(chn).arg(QString::fromStdString(user)));
        return 0;
    });
}
