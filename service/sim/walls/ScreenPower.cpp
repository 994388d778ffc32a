// Screen power of controller walls: the serial port of the controller and
// the screen protocol the screens are driven with, switching every screen of
// the wall on or off now, after a delay, or every day at set times. The
// serial ports are the controller's simulated ones (no device file is ever
// opened); the settings, the screens' state and a pending delayed switch are
// stored, and the delays and daily times run on the service clock.
#include "WallStore.h"
#include "WallTimers.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../views/PlanRules.h"

#include <map>
#include <mutex>

#include <sqlite3.h>

using namespace Svc;

namespace {

// Records per wall whether its screens are on; switches made now, after a delay or at a daily time
// all end in WriteWallScreensOn. The timer does not query the store on each pass but works on a
// copy of the times behind a mutex. Methods that change a time or a delay write the store first
// and then call ReloadScreenPowerTimes, or the timer would go on with the old values.
// ScreenPowerPass picks the due switches under the lock and writes them after it is released.
const int kScreenControllerCategory = 1;
const int kControllerSubTypeOfPorts = 128;
const unsigned int kScreenControllerPorts = 4;
const int kScreenProtocolLast = 2; // 0 "UA", 1 "UA-A", 2 "MODBUS"
const size_t kScreenTextBytes = 255;
// Both limits are allowed values, so a delay lies between 60000 ms and 43200000 ms (12 hours).
const int kScreenDelayMinMinutes = 1;
const int kScreenDelayMaxMinutes = 720;

// Daily times and a pending delayed switch of one wall, as the timer thread
// keeps them (a copy of what is stored).
struct ScreenPowerTimes
{
    // Seconds since midnight: 08:00:00 is 28800. 0 is midnight and a real time, which is why
    // "none" is -1.
    int nOnSec = -1; // -1: no automatic switch-on
    int nOffSec = -1;
    // A point in time on the service clock, not a time left, so it stays right across a restart.
    long long nDelayDueMs = 0; // 0: none pending
    int nDelayType = SCREEN_SWITCH_OFF;
};

// The mutex guards both the times and the moment of the last pass, as requests replace the map
// while the timer thread reads it.
struct ScreenPowerRegistry
{
    std::mutex mutex;
    std::map<WALL_ID, ScreenPowerTimes> walls;
    // Where the next pass begins to look for daily times; 0 means that no pass has run since
    // loading.
    long long nLastPassMs = 0;
};

ScreenPowerRegistry& ScreenPowerNow()
{
    // Never deleted, so the timer thread cannot find it destroyed while the process exits.
    static auto* p = new ScreenPowerRegistry;
    return *p;
}

// The controller wall's device; 8 for no such wall, 4 for a wall of another kind.
int ScreenControllerOfWall(sqlite3* db, WALL_ID lWallId, long long& lDevId)
{
    Stmt st(db, "SELECT kind, device_id FROM walls WHERE id=?1");
    st.Bind(1, lWallId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    if (st.Int(0) != VIDEO_WALL_JN)
        return int(SVC_ERR_NOT_SUPPORTED);
    lDevId = st.Int64(1);
    return int(SVC_OK);
}

// The serial ports of a device: a wall controller has four, ids 1-4.
int ScreenPortsOfDevice(sqlite3* db, long long lDevId, std::list<CVideoWallComCfgInfo>& listCom)
{
    Stmt st(db, "SELECT category, sub_type FROM devices WHERE id=?1");
    st.Bind(1, lDevId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    // A device of another kind is no error: it answers an empty list. Reading the screen settings
    // then gives port 0, and setting them refuses any port.
    if (st.Int(0) != kScreenControllerCategory || st.Int(1) != kControllerSubTypeOfPorts)
        return int(SVC_OK);
    // Ids start at 1, which leaves 0 free to mean "no port"; port 1 is named "COM1". The ports are
    // added to the list, so callers pass an empty one.
    for (unsigned int port = 1; port <= kScreenControllerPorts; ++port) {
        CVideoWallComCfgInfo com;
        com.nPortId = port;
        com.strName = "COM" + std::to_string(port);
        listCom.push_back(com);
    }
    return int(SVC_OK);
}

// A switch goes out over the controller, which must be on line.
int ScreenControllerReachable(sqlite3* db, WALL_ID lWallId)
{
    long long dev = 0;
    if (const int rc = ScreenControllerOfWall(db, lWallId, dev))
        return rc;
    Stmt st(db, "SELECT status FROM devices WHERE id=?1");
    st.Bind(1, dev);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    return Devices::IsOnline(st.Int(0)) ? int(SVC_OK) : int(SVC_ERR_DECODING_DEVICE_OFFLINE);
}

// Switches every screen of the wall; a pending delayed switch ends with it
// when bEndDelay. Inside the caller's transaction.
int WriteWallScreensOn(sqlite3* db, WALL_ID lWallId, bool bOn, bool bEndDelay)
{
    // Both statements insert the wall's first row or update the one it has. The second does not
    // name the delay columns, so a delay due at 90000 is still pending after a daily switch; the
    // first sets it to 0. INSERT OR REPLACE would not do here: it would put the delay columns back
    // to their defaults.
    Stmt st(db, bEndDelay ? "INSERT INTO wall_screen_power(wall_id, screens_on, delay_due, delay_type) VALUES(?1, ?2, 0, 1)"
                            " ON CONFLICT(wall_id) DO UPDATE SET screens_on=?2, delay_due=0"
                          : "INSERT INTO wall_screen_power(wall_id, screens_on) VALUES(?1, ?2)"
                            " ON CONFLICT(wall_id) DO UPDATE SET screens_on=?2");
    st.Bind(1, lWallId).Bind(2, bOn ? 1 : 0);
    return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
}

void LogWallScreens(WALL_ID lWallId, bool bOn, const char* szWhy)
{
    SVC_LOG(2, QStringLiteral("Screens of wall [%1] switched %2 (%3)").arg(lWallId).arg(bOn ? "on" : "off").arg(szWhy));
}

// Reads the stored daily times and delays into the timer's copy.
void ReloadScreenPowerTimes()
{
    std::map<WALL_ID, ScreenPowerTimes> walls;
    if (sqlite3* db = Store::Instance().Db()) {
        Stmt timing(db, "SELECT wall_id, switch_on, switch_off, on_time, off_time FROM wall_timing_switch");
        while (timing.Step()) {
            // The index operator makes the entry when it is missing. Both loops fill the same
            // entry, so a wall with only a delay keeps -1 for its daily times.
            ScreenPowerTimes& t = walls[timing.Int64(0)];
            // A switch that is off and a text that is not a time both end as -1, which the pass
            // takes as "no daily switch".
            t.nOnSec = timing.Int(1) ? Plans::SecondsOfDay(timing.Text(3)) : -1;
            t.nOffSec = timing.Int(2) ? Plans::SecondsOfDay(timing.Text(4)) : -1;
        }
        Stmt delay(db, "SELECT wall_id, delay_due, delay_type FROM wall_screen_power WHERE delay_due > 0");
        while (delay.Step()) {
            ScreenPowerTimes& t = walls[delay.Int64(0)];
            t.nDelayDueMs = delay.Int64(1);
            t.nDelayType = delay.Int(2);
        }
        // A failed read keeps the times the timer has rather than dropping them.
        if (timing.Finished() || delay.Finished()) {
            SVC_LOG(3, QStringLiteral("Screen switching times not reloaded: they cannot be read"));
            return;
        }
    }
    ScreenPowerRegistry& p = ScreenPowerNow();
    std::lock_guard<std::mutex> lock(p.mutex);
    // nLastPassMs is left alone, so a reload between two passes does not lose a daily time lying
    // between them. The old map is freed after the lock, being declared before it.
    p.walls.swap(walls);
}

// Whether a daily time of day came in (nFromMs, nToMs]: the clock passed it.
bool ScreenDailyTimePassed(int nSecond, long long nFromMs, long long nToMs, long long& nAtMs)
{
    // No daily time set, or no time has gone by: the first pass after loading, or a clock that was
    // set back.
    if (nSecond < 0 || nToMs <= nFromMs)
        return false;
    const long long dayMs = Plans::kDaySeconds * 1000LL;
    // Milliseconds since midnight at nToMs. SecondOfDay gives whole seconds, so the rest is added
    // from nToMs itself.
    const long long toOfDay = Plans::SecondOfDay(nToMs) * 1000LL + nToMs % 1000;
    long long at = nToMs - toOfDay + nSecond * 1000LL; // that time on the day of nToMs
    // Later today means that the last occurrence was yesterday. For 23:59:59 and a pass at
    // 00:00:01, the time is moved back one day, two seconds before the pass, and counts if the
    // pass before was earlier than that. After a gap of several days only this latest occurrence
    // is reported.
    if (at > nToMs)
        at -= dayMs;
    if (at <= nFromMs)
        return false;
    nAtMs = at;
    return true;
}

} // namespace

namespace Svc {
namespace Walls {

void LoadScreenPower()
{
    ReloadScreenPowerTimes();
    ScreenPowerRegistry& p = ScreenPowerNow();
    std::lock_guard<std::mutex> lock(p.mutex);
    // Makes the first pass start from its own time, so daily times that went by while the service
    // was down are not made up for. A stored delay that ran out meanwhile is still carried out, as
    // it is compared with its due time alone.
    p.nLastPassMs = 0;
}

void ScreenPowerPass(long long nNowMs)
{
    // A switch to write after the lock is released. bDelay tells that it came from a delay, which
    // the write then has to end.
    struct Due
    {
        WALL_ID lWallId;
        bool bOn;
        bool bDelay;
    };
    std::vector<Due> due;
    {
        ScreenPowerRegistry& p = ScreenPowerNow();
        std::lock_guard<std::mutex> lock(p.mutex);
        const long long from = p.nLastPassMs ? p.nLastPassMs : nNowMs;
        // Moved on under the same lock and before the walls are looked at, so that the next pass
        // begins exactly where this one ends.
        p.nLastPassMs = nNowMs;
        for (auto& entry : p.walls) {
            ScreenPowerTimes& t = entry.second;
            // The later of the daily switches the clock passed wins.
            long long onAt = 0;
            long long offAt = 0;
            const bool on = ScreenDailyTimePassed(t.nOnSec, from, nNowMs, onAt);
            const bool off = ScreenDailyTimePassed(t.nOffSec, from, nNowMs, offAt);
            // One switch per wall even if both times passed: when the clock jumps from 07:00 to
            // 21:00 over on at 08:00 and off at 20:00, offAt is later and the screens go off. If
            // only one time passed, that one decides.
            if (on || off)
                due.push_back({entry.first, on && (!off || onAt > offAt), false});
            // Added after the daily switch of the same wall and so written after it: if both fall
            // in one pass, the delayed one decides the state.
            if (t.nDelayDueMs > 0 && t.nDelayDueMs <= nNowMs) {
                due.push_back({entry.first, t.nDelayType == SCREEN_SWITCH_ON, true});
                // Keeps the next pass from carrying it out again; the stored delay is cleared by
                // the write below.
                t.nDelayDueMs = 0;
            }
        }
    }
    // Every switch has a write of its own, so one that fails does not hold back the others. Only a
    // stored switch is logged.
    for (const Due& d : due) {
        const int rc = Store::Instance().Write([&](sqlite3* db) { return WriteWallScreensOn(db, d.lWallId, d.bOn, d.bDelay); });
        if (rc == SVC_OK)
            LogWallScreens(d.lWallId, d.bOn, d.bDelay ? "delay" : "daily time");
    }
}

} // namespace Walls
} // namespace Svc

int CServiceManager::VideoWallGetComInfoList(long long lDevId, std::list<CVideoWallComCfgInfo>& listCom)
{
    // Cleared before anything can fail, so an error never leaves ports from an earlier call in the
    // list.
    listCom.clear();
    return Run("VideoWallGetComInfoList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CVideoWallComCfgInfo> ports;
        if (const int rc = ScreenPortsOfDevice(db, lDevId, ports))
            return rc;
        listCom.swap(ports);
        return int(SVC_OK);
    });
}

// A wall never set up reads protocol "UA" on the controller's first port.
int CServiceManager::VideoWallGetScreenCtrlInfo(WALL_ID lWallId, CVideoWallScreenCtrlInfo& oInfo)
{
    return Run("VideoWallGetScreenCtrlInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        long long dev = 0;
        if (const int rc = ScreenControllerOfWall(db, lWallId, dev))
            return rc;
        Stmt st(db, "SELECT reserved1, protocol, reserved2, text1, text2, text3, reserved3, com_port"
                    " FROM wall_screen_ctrl WHERE wall_id=?1");
        st.Bind(1, lWallId);
        // Filled apart and copied to oInfo at the end, so a failed read leaves the caller's record
        // as it was.
        CVideoWallScreenCtrlInfo info;
        if (st.Step()) {
            info.nReserved1 = st.Int(0);
            info.nProtocol = st.Int(1);
            info.lReserved2 = st.Int64(2);
            info.strText1 = st.Text(3);
            info.strText2 = st.Text(4);
            info.strText3 = st.Text(5);
            info.nReserved3 = st.Int(6);
            // Read as 64 bits, the way it was bound, because an unsigned port number may not fit
            // an int.
            info.nComPort = static_cast<unsigned int>(st.Int64(7));
        } else if (const int rc = st.Finished()) {
            return rc;
        } else {
            // No row is stored for the wall: the port offered is the first one of its device, 1
            // for a controller with ports and 0 for a device without any.
            std::list<CVideoWallComCfgInfo> ports;
            if (const int rc = ScreenPortsOfDevice(db, dev, ports))
                return rc;
            info.nComPort = ports.empty() ? 0 : ports.front().nPortId;
        }
        oInfo = info;
        return int(SVC_OK);
    });
}

int CServiceManager::VideoWallSetScreenCtrlInfo(WALL_ID lWallId, CVideoWallScreenCtrlInfo& oInfo)
{
    return Run("VideoWallSetScreenCtrlInfo", [&]() -> int {
        if (oInfo.nProtocol < 0 || oInfo.nProtocol > kScreenProtocolLast)
            return int(SVC_ERR_INVALID_PARAMETER);
        // Goes over pointers so that the texts are not copied. The limit is in bytes, so a text
        // with characters beyond ASCII reaches it with fewer than 255 characters.
        for (const std::string* text : {&oInfo.strText1, &oInfo.strText2, &oInfo.strText3})
            if (const int invalid = CheckText(*text, Optional(kScreenTextBytes).InBytes()))
                return invalid;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            long long dev = 0;
            if (const int missing = ScreenControllerOfWall(db, lWallId, dev))
                return missing;
            // The ports are read within the same write as the insert, for the device the wall has
            // at that moment.
            std::list<CVideoWallComCfgInfo> ports;
            if (const int rc = ScreenPortsOfDevice(db, dev, ports))
                return rc;
            // Stays false for port 0, as the ids start at 1, and for a device without ports.
            bool known = false;
            for (const CVideoWallComCfgInfo& port : ports)
                known = known || port.nPortId == oInfo.nComPort;
            if (!known)
                return int(SVC_ERR_INVALID_PARAMETER); // not a port of the controller
            // Replacing the whole row loses nothing here, because the statement sets every column
            // of the table.
            Stmt st(db, "INSERT OR REPLACE INTO wall_screen_ctrl(wall_id, reserved1, protocol, reserved2, text1, text2, text3,"
                        " reserved3, com_port) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
            // clang-format off
            st.Bind(1, lWallId).Bind(2, oInfo.nReserved1).Bind(3, oInfo.nProtocol).Bind(4, oInfo.lReserved2)
                .Bind(5, oInfo.strText1).Bind(6, oInfo.strText2).Bind(7, oInfo.strText3).Bind(8, oInfo.nReserved3)
                .Bind(9, static_cast<long long>(oInfo.nComPort));
            // clang-format on
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != SVC_OK)
            return rc;
        SVC_LOG(2, QStringLiteral("Screen control of wall [%1]: port %2, protocol %3").arg(lWallId).arg(oInfo.nComPort).arg(oInfo.nProtocol));
        return int(SVC_OK);
    });
}

int CServiceManager::VideoWallGetTimingSwitchInfo(WALL_ID lWallId, CVideoWallTimingSwitchInfo& oInfo)
{
    return Run("VideoWallGetTimingSwitchInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        long long dev = 0;
        // The device itself is not used; the call refuses walls that are missing or of another
        // kind.
        if (const int rc = ScreenControllerOfWall(db, lWallId, dev))
            return rc;
        Stmt st(db, "SELECT switch_on, switch_off, on_time, off_time FROM wall_timing_switch WHERE wall_id=?1");
        st.Bind(1, lWallId);
        // A wall never set up offers a working day's times, both switches off.
        CVideoWallTimingSwitchInfo info;
        info.strOnTime = "08:00:00";
        info.strOffTime = "20:00:00";
        // A stored row replaces both offered times, also with the empty text that is stored for a
        // time that could not be read.
        if (st.Step()) {
            info.nSwitchOn = st.Int(0);
            info.nSwitchOff = st.Int(1);
            info.strOnTime = st.Text(2);
            info.strOffTime = st.Text(3);
        } else if (const int rc = st.Finished()) {
            return rc;
        }
        oInfo = info;
        return int(SVC_OK);
    });
}

// A time is needed, and checked, only for a switch that is on; both on at
// the same time would contradict each other.
int CServiceManager::VideoWallSetTimingSwitchInfo(WALL_ID lWallId, CVideoWallTimingSwitchInfo& oInfo)
{
    return Run("VideoWallSetTimingSwitchInfo", [&]() -> int {
        if ((oInfo.nSwitchOn != 0 && oInfo.nSwitchOn != 1) || (oInfo.nSwitchOff != 0 && oInfo.nSwitchOff != 1))
            return int(SVC_ERR_INVALID_PARAMETER);
        // Both texts are parsed whether or not their switch is on, as the result also decides
        // below what is stored.
        const int on = Plans::SecondsOfDay(oInfo.strOnTime);
        const int off = Plans::SecondsOfDay(oInfo.strOffTime);
        // With both switches on, 08:00:00 for both is refused. With only one of them on, the same
        // two times are accepted, and the text of the other need not be a time.
        if ((oInfo.nSwitchOn && on < 0) || (oInfo.nSwitchOff && off < 0) || (oInfo.nSwitchOn && oInfo.nSwitchOff && on == off))
            return int(SVC_ERR_INVALID_PARAMETER);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            long long dev = 0;
            if (const int missing = ScreenControllerOfWall(db, lWallId, dev))
                return missing;
            // A text that is not a time is stored as empty. This can happen only for a switch that
            // is off, as the check above refuses it for one that is on.
            Stmt st(db, "INSERT OR REPLACE INTO wall_timing_switch(wall_id, switch_on, switch_off, on_time, off_time)"
                        " VALUES(?1, ?2, ?3, ?4, ?5)");
            // clang-format off
            st.Bind(1, lWallId).Bind(2, oInfo.nSwitchOn).Bind(3, oInfo.nSwitchOff)
                .Bind(4, on < 0 ? std::string() : oInfo.strOnTime).Bind(5, off < 0 ? std::string() : oInfo.strOffTime);
            // clang-format on
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != SVC_OK)
            return rc;
        // Until this reload the timer still has the old times.
        ReloadScreenPowerTimes();
        SVC_LOG(2, QStringLiteral("Screen switch times of wall [%1] set").arg(lWallId));
        return int(SVC_OK);
    });
}

int CServiceManager::VideoWallManualSwitchPower(WALL_ID lWallId, tagScreenSwitchType eType)
{
    return Run("VideoWallManualSwitchPower", [&]() -> int {
        // The value comes from the caller and may be none of the enumerators, so it is compared as
        // a plain number.
        const int nType = RawEnum(eType);
        if (nType != SCREEN_SWITCH_ON && nType != SCREEN_SWITCH_OFF)
            return int(SVC_ERR_INVALID_PARAMETER);
        const bool on = nType == SCREEN_SWITCH_ON;
        // Switching off now makes a pending delayed switch-off moot; switching
        // on leaves it pending, as the screens are meant to go off later.
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int unreachable = ScreenControllerReachable(db, lWallId))
                return unreachable;
            // The last argument ends the pending delay. Switching off ends it whichever way it was
            // to switch; switching on keeps it.
            return WriteWallScreensOn(db, lWallId, on, !on);
        });
        if (rc != SVC_OK)
            return rc;
        // Switching on leaves the stored delay untouched, so the timer's copy is still right and
        // needs no reload.
        if (!on)
            ReloadScreenPowerTimes();
        LogWallScreens(lWallId, on, "now");
        return int(SVC_OK);
    });
}

// A second request replaces the pending one.
int CServiceManager::VideoWallDelaySwitchPower(WALL_ID lWallId, CVideoWallDelaySwitchInfo& oInfo)
{
    return Run("VideoWallDelaySwitchPower", [&]() -> int {
        if ((oInfo.nSwitchType != SCREEN_SWITCH_ON && oInfo.nSwitchType != SCREEN_SWITCH_OFF)
            || oInfo.nDelayMinutes < kScreenDelayMinMinutes || oInfo.nDelayMinutes > kScreenDelayMaxMinutes)
            return int(SVC_ERR_INVALID_PARAMETER);
        // Fixed when the request is made: 5 minutes asked for at 1000000 are due at 1300000.
        const long long due = Clock::NowMs() + oInfo.nDelayMinutes * 60000LL;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int unreachable = ScreenControllerReachable(db, lWallId))
                return unreachable;
            // The 1 for screens_on is used only for a wall without a row, whose screens count as
            // on. An existing row keeps its screen state and gets the new delay. With one row per
            // wall there can be no second pending delay.
            Stmt st(db, "INSERT INTO wall_screen_power(wall_id, screens_on, delay_due, delay_type) VALUES(?1, 1, ?2, ?3)"
                        " ON CONFLICT(wall_id) DO UPDATE SET delay_due=?2, delay_type=?3");
            st.Bind(1, lWallId).Bind(2, due).Bind(3, oInfo.nSwitchType);
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != SVC_OK)
            return rc;
        ReloadScreenPowerTimes();
        SVC_LOG(2, QStringLiteral("Screens of wall [%1] switch %2 in %3 min").arg(lWallId).arg(oInfo.nSwitchType == SCREEN_SWITCH_ON ? "on" : "off").arg(oInfo.nDelayMinutes));
        return int(SVC_OK);
    });
}

// Nothing pending (never requested, cancelled, or already done) answers 8.
int CServiceManager::VideoWallDelDelaySwitchPower(WALL_ID lWallId)
{
    return Run("VideoWallDelDelaySwitchPower", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Only the wall and its kind are checked. The controller may be off line, as
            // cancelling sends nothing to the screens.
            long long dev = 0;
            if (const int missing = ScreenControllerOfWall(db, lWallId, dev))
                return missing;
            // The condition on delay_due makes the count below tell whether there was a delay:
            // without one no row matches and the answer is 8. delay_type may keep its old value,
            // since it is read only while delay_due is above 0.
            Stmt st(db, "UPDATE wall_screen_power SET delay_due=0 WHERE wall_id=?1 AND delay_due > 0");
            st.Bind(1, lWallId);
            if (!st.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            return sqlite3_changes(db) == 1 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
        });
        if (rc != SVC_OK)
            return rc;
        // Takes the delay out of the timer's copy too; the timer would otherwise still carry it
        // out.
        ReloadScreenPowerTimes();
        SVC_LOG(2, QStringLiteral("Delayed screen switch of wall [%1] cancelled").arg(lWallId));
        return int(SVC_OK);
    });
}

// The wall is the primary key of each table, so a wall has at most one row in each, and upserts
// and replacements work by it. WriteWallScreensOn relies on the defaults of wall_screen_power: its
// shorter insert leaves out the delay columns, and delay_due 0 means that nothing is pending.
SVC_MIGRATION("screenpower", 1,
              "CREATE TABLE wall_screen_ctrl(wall_id INTEGER PRIMARY KEY REFERENCES walls(id) ON DELETE CASCADE,"
              " reserved1 INTEGER NOT NULL DEFAULT 0, protocol INTEGER NOT NULL DEFAULT 0, reserved2 INTEGER NOT NULL DEFAULT 0,"
              " text1 TEXT NOT NULL DEFAULT '', text2 TEXT NOT NULL DEFAULT '', text3 TEXT NOT NULL DEFAULT '',"
              " reserved3 INTEGER NOT NULL DEFAULT 0, com_port INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE wall_timing_switch(wall_id INTEGER PRIMARY KEY REFERENCES walls(id) ON DELETE CASCADE,"
              " switch_on INTEGER NOT NULL DEFAULT 0, switch_off INTEGER NOT NULL DEFAULT 0,"
              " on_time TEXT NOT NULL DEFAULT '', off_time TEXT NOT NULL DEFAULT '');"
              "CREATE TABLE wall_screen_power(wall_id INTEGER PRIMARY KEY REFERENCES walls(id) ON DELETE CASCADE,"
              " screens_on INTEGER NOT NULL DEFAULT 1, delay_due INTEGER NOT NULL DEFAULT 0, delay_type INTEGER NOT NULL DEFAULT 1);");
