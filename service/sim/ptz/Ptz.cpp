// PTZ of the simulated domes: commands and speed, stored presets (with the
// pose they were saved at), patrol routes, the recorded patrol, the guard
// and the patrol state. Controlling a dome needs the rights table's row and
// the live right on that channel; patrol changes raise events 79 and 80.
#include "ServiceManager.h"
#include "ChannelRights.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../devices/PtzMotion.h"

#include "../core/Service.h"
#include "../core/Names.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../media/MediaEngine.h"
#include "../core/SiteSeeds.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <QtCore/QRect>

#include <algorithm>
#include <sqlite3.h>

using namespace Svc;

namespace {

// Turns calls for a dome into rows of the ptz tables, movement through the Ptz motion functions
// and patrol events. CheckPtzDome stands before steering and before reads of routes, guard and
// state; alarm linkage uses LoadDome instead, and the preset list asks just for a video channel. A
// route names presets and takes their poses when it starts, whereas the recorded patrol stores the
// poses themselves and runs as number 0. Deletes and speed changes reach the motion side only
// after the store has accepted them.
const int kVideoChannel = 0;
// Preset numbers run from 1 to this value inclusive.
const int kMaxPreset = 255;
const int kMaxPresetName = 32;
// Limit per channel for rows in ptz_cruises; the recorded patrol has a table of its own and does
// not count.
const int kMaxRoutes = 16;
// Routes are numbered from 1, because 0 stands for the recorded patrol in lists, events and
// StartPatrol.
const int kMaxRouteNumber = 255;
const int kMaxRouteName = 32;
const int kMinPoints = 2;
const int kMaxPoints = 32;
// Dwell limits in seconds, used for route points and for the seeded track alike.
const int kMinDwell = 5;
const int kMaxDwell = 1800;
const int kMaxGuardIdle = 3600;
const char* const kRecordedPatrolName = "Recorded Patrol";

// 0 for a video channel, 2018 for none, 1001 when the store cannot tell.
int CheckVideoChannel(sqlite3* db, CHN_ID lChnId)
{
    Stmt st(db, "SELECT 1 FROM channels WHERE id=?1 AND kind=?2");
    st.Bind(1, static_cast<long long>(lChnId)).Bind(2, kVideoChannel);
    return st.Step() ? 0 : st.Absent(SVC_ERR_CAMERA_NOT_FOUND);
}

// A video channel with PTZ, and the connection it was read with.
int LoadDome(CHN_ID lChnId, sqlite3*& db, Media::ChannelMedia& chn)
{
    db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    if (const int rc = CheckVideoChannel(db, lChnId))
        return rc;
    if (const int rc = Media::LoadChannel(lChnId, chn))
        return rc;
    return chn.bPtz ? 0 : int(SVC_ERR_NOT_SUPPORTED);
}

// A dome the session may steer: logged in, a video channel with PTZ, on
// line, and the live right on the channel (nobody steers a camera they
// may not watch).
int CheckPtzDome(CHN_ID lChnId)
{
    if (!Service::Instance().LoggedIn())
        return SVC_ERR_USER_OFFLINE;
    sqlite3* db = nullptr;
    Media::ChannelMedia chn;
    if (const int rc = LoadDome(lChnId, db, chn))
        return rc;
    Stmt st(db, "SELECT rights FROM channels WHERE id=?1");
    st.Bind(1, static_cast<long long>(lChnId));
    if (!st.Step())
        return st.Absent(SVC_ERR_CAMERA_NOT_FOUND);
    // The channel's rights column and Media's check for the live action are separate conditions,
    // and both must hold.
    if ((static_cast<unsigned int>(st.Int64(0)) & CHN_RIGHT_LIVE) == 0)
        return SVC_ERR_NO_DEVICE_PERMISSION;
    if (const int rc = Media::CheckRight(Media::ActLive, lChnId))
        return rc;
    return chn.Online() ? 0 : SVC_ERR_CAMERA_OFFLINE;
}

// Poses are stored in hundredths.
long long Hundredths(double d) { return static_cast<long long>(d * 100.0 + (d < 0 ? -0.5 : 0.5)); }

// Reads pan, tilt and zoom from three neighbouring columns starting at nFirst. A null pan alone
// selects the computed pose, since PtzSetPreset writes the three together. Preset 10 without a
// saved pose gets pan 470 % 360 = 110, tilt 15 + 130 % 40 = 25 and zoom 1 + 2 * 0.75 = 2.5, the
// same on every call.
Ptz::Pose PoseFromRow(const Stmt& st, int nFirst, int nNumber)
{
    Ptz::Pose pose;
    if (st.IsNull(nFirst)) {
        // Presets of the site description were never saved from a pose:
        // each looks at its own part of the panorama.
        pose.dPan = (nNumber * 47) % 360;
        // Gives tilts from 15 to 54.
        pose.dTilt = 15 + (nNumber * 13) % 40;
        // Gives one of four zooms: 1, 1.75, 2.5 or 3.25.
        pose.dZoom = 1.0 + (nNumber % 4) * 0.75;
        return pose;
    }
    pose.dPan = st.Int64(nFirst) / 100.0;
    pose.dTilt = st.Int64(nFirst + 1) / 100.0;
    pose.dZoom = st.Int64(nFirst + 2) / 100.0;
    return pose;
}

// Stores a route as an array of pairs, preset then dwell: preset 1 for 5 s and preset 3 for 10 s
// become [[1,5],[3,10]]. The index is not written, because the position in the array already holds
// it.
QString PointsJson(const std::list<CTrackBean>& points)
{
    QJsonArray a;
    for (const CTrackBean& t : points)
        a.append(QJsonArray{t.nPresetNo, t.nDwellTime});
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// The reverse of PointsJson, numbering the points from 0 in array order. Text that is not a JSON
// array gives an empty list, and a missing element reads as 0.
std::list<CTrackBean> PointsFromJson(const std::string& strJson)
{
    std::list<CTrackBean> out;
    int index = 0;
    for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(strJson)).array()) {
        CTrackBean t;
        t.nIndex = index++;
        t.nPresetNo = v.toArray().at(0).toInt();
        t.nDwellTime = v.toArray().at(1).toInt();
        out.push_back(t);
    }
    return out;
}

// Stores each stop as pan, tilt, zoom and dwell, the first three in hundredths: pan 110, tilt 25,
// zoom 2.5 for 10 s become [11000,2500,250,10]. StopsFromJson relies on this order.
QString StopsJson(const std::vector<Ptz::Stop>& stops)
{
    QJsonArray a;
    for (const Ptz::Stop& s : stops)
        a.append(QJsonArray{Hundredths(s.pose.dPan), Hundredths(s.pose.dTilt), Hundredths(s.pose.dZoom), s.nDwellSeconds});
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

// The reverse of StopsJson. Text that is not a JSON array yields no stops, which
// PtzRecordCruiseTrackStart treats as having no recorded patrol.
std::vector<Ptz::Stop> StopsFromJson(const std::string& strJson)
{
    std::vector<Ptz::Stop> out;
    for (const QJsonValue& v : QJsonDocument::fromJson(QByteArray::fromStdString(strJson)).array()) {
        const QJsonArray a = v.toArray();
        Ptz::Stop s;
        s.pose.dPan = a.at(0).toDouble() / 100.0;
        s.pose.dTilt = a.at(1).toDouble() / 100.0;
        s.pose.dZoom = a.at(2).toDouble() / 100.0;
        s.nDwellSeconds = a.at(3).toInt();
        out.push_back(s);
    }
    return out;
}

// The pose of each stored preset of a channel.
int PresetPoses(sqlite3* db, CHN_ID lChnId, std::map<int, Ptz::Pose>& poses)
{
    Stmt st(db, "SELECT number, pan, tilt, zoom FROM ptz_presets WHERE chn_id=?1");
    st.Bind(1, static_cast<long long>(lChnId));
    while (st.Step())
        poses[st.Int(0)] = PoseFromRow(st, 1, st.Int(0));
    return st.Finished();
}

// A route's points: 2..32, dwell 5..1800 s, each on a stored preset.
int CheckRoute(sqlite3* db, CHN_ID lChnId, const CCruiseBean& oCruise)
{
    if (oCruise.nCruiseId < 1 || oCruise.nCruiseId > kMaxRouteNumber)
        return SVC_ERR_INVALID_PARAMETER;
    if (const int rc = CheckText(oCruise.strName, Name(kMaxRouteName)))
        return rc;
    const int count = static_cast<int>(oCruise.listTrack.size());
    if (count < kMinPoints || count > kMaxPoints)
        return SVC_ERR_INVALID_PARAMETER;
    std::map<int, Ptz::Pose> poses;
    if (const int rc = PresetPoses(db, lChnId, poses))
        return rc;
    // One bad point refuses the whole route. A preset may appear more than once, as just its
    // existence is tested.
    for (const CTrackBean& t : oCruise.listTrack)
        if (t.nDwellTime < kMinDwell || t.nDwellTime > kMaxDwell || !poses.count(t.nPresetNo))
            return SVC_ERR_INVALID_PARAMETER;
    return 0;
}

// Shared by PtzAddCruise and the site seed, so both obey the same limits. It expects the caller to
// provide the write transaction.
int InsertRoute(sqlite3* db, CHN_ID lChnId, const CCruiseBean& oCruise)
{
    if (const int rc = CheckRoute(db, lChnId, oCruise))
        return rc;
    // One query answers both questions, how many routes the channel has and whether this number is
    // among them. An aggregate without GROUP BY returns a row even for a channel with no routes,
    // with a count of 0.
    Stmt count(db, "SELECT COUNT(*), EXISTS(SELECT 1 FROM ptz_cruises WHERE chn_id=?1 AND id=?2) FROM ptz_cruises WHERE chn_id=?1");
    count.Bind(1, lChnId).Bind(2, oCruise.nCruiseId);
    if (!count.Step())
        return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
    // Tested ahead of the limit, so reusing a number on a full channel is reported as a duplicate
    // and not as too many routes.
    if (count.Int(1))
        return SVC_ERR_NAME_EXISTS;
    // With 15 routes stored one more is accepted; with 16 it is refused.
    if (count.Int(0) >= kMaxRoutes)
        return SVC_ERR_ROUTE_ACTION_LIMIT;
    Stmt st(db, "INSERT INTO ptz_cruises(chn_id, id, name, points) VALUES(?1, ?2, ?3, ?4)");
    st.Bind(1, lChnId).Bind(2, oCruise.nCruiseId).Bind(3, oCruise.strName).Bind(4, PointsJson(oCruise.listTrack));
    return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

// The event carries the channel and the patrol number, and nType says whether the patrol began or
// ended.
void RaisePatrolState(CHN_ID lChnId, int nType, int nCruiseId)
{
    Service::Instance().Events().Post(EVENT_GROUP_PTZ_PATROL, CEventBean(nType, lChnId, nCruiseId, 0));
}

// Fills oStatus only on success. RunningPatrol gives a negative value for none, and 0 is a real
// patrol, the recorded one; hence the test is >= 0. As nCruiseId is also 0 when nothing runs,
// readers must look at bCruiseRunning first.
int ReadStatus(CHN_ID lChnId, CCruiseStatus& oStatus)
{
    if (const int rc = CheckPtzDome(lChnId))
        return rc;
    CCruiseStatus status;
    const int running = Ptz::RunningPatrol(lChnId);
    status.bCruiseRunning = running >= 0 ? 1 : 0;
    status.nCruiseId = running >= 0 ? running : 0;
    status.bTrackRecording = Ptz::IsTrackRecording(lChnId) ? 1 : 0;
    oStatus = status;
    return 0;
}

} // namespace

int Svc::Seeds::PtzRoute(sqlite3* pDb, CHN_ID lChnId, const CCruiseBean& oRoute)
{
    return InsertRoute(pDb, lChnId, oRoute);
}

// Builds a recorded patrol from preset numbers, with the same dwell at each stop. The presets must
// be stored beforehand, because their poses are copied into the track and later changes to a
// preset do not alter it. The plain INSERT lets a channel be seeded once; a second track fails on
// the primary key.
int Svc::Seeds::PtzTrack(sqlite3* pDb, CHN_ID lChnId, const std::list<int>& listPreset, int nDwellSeconds)
{
    if (listPreset.size() < static_cast<size_t>(kMinPoints) || nDwellSeconds < kMinDwell || nDwellSeconds > kMaxDwell)
        return SVC_ERR_INVALID_PARAMETER;
    std::map<int, Ptz::Pose> poses;
    if (const int rc = PresetPoses(pDb, lChnId, poses))
        return rc;
    std::vector<Ptz::Stop> stops;
    for (int preset : listPreset) {
        auto it = poses.find(preset);
        if (it == poses.end())
            return SVC_ERR_INVALID_PARAMETER;
        stops.push_back(Ptz::Stop{it->second, nDwellSeconds});
    }
    Stmt st(pDb, "INSERT INTO ptz_tracks(chn_id, stops) VALUES(?1, ?2)");
    st.Bind(1, lChnId).Bind(2, StopsJson(stops));
    return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

// Asks for less than the other preset calls: no CheckPtzDome, so a camera that is off line or has
// no PTZ is still answered.
int CServiceManager::PtzGetPresetList(CHN_ID lChnId, std::list<CResourceBean>& listPreset)
{
    listPreset.clear();
    return Run("PtzGetPresetList", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        if (const int rc = CheckVideoChannel(db, lChnId))
            return rc;
        // A camera without PTZ simply has no presets.
        Stmt st(db, "SELECT number, name FROM ptz_presets WHERE chn_id=?1 ORDER BY number");
        st.Bind(1, static_cast<long long>(lChnId));
        while (st.Step())
            listPreset.emplace_back(st.Int64(0), st.Text(1));
        return st.Finished();
    });
}

// Accepts raw command values from 1 to 65535, checked before the dome is looked at. A command the
// motion side refuses is reported as an invalid parameter.
int CServiceManager::PtzSetCommand(CHN_ID lChnId, tagPtzCmd eCmd)
{
    return RunKeyed("PtzSetCommand", static_cast<long long>(lChnId), [&]() -> int {
        const int cmd = RawEnum(eCmd);
        if (cmd <= 0 || cmd > 0xFFFF)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        // The number has to be read before the command, since afterwards RunningPatrol can no
        // longer name a patrol that has ended. With patrol 3 running, a move that ends it gives
        // before = 3 and a negative value after, and the event carries 3; a command that leaves
        // the patrol running raises nothing.
        const int before = Ptz::RunningPatrol(lChnId);
        const int rc = Ptz::Command(lChnId, cmd) == 0 ? 0 : SVC_ERR_INVALID_PARAMETER;
        // A movement ends the patrol the dome was on.
        if (before >= 0 && Ptz::RunningPatrol(lChnId) < 0)
            RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE_2, before);
        return rc;
    });
}

// Takes speeds 1 to 9. The row is written first, so when the store fails the dome keeps the speed
// it had.
int CServiceManager::PtzSetSpeed(CHN_ID lChnId, int nSpeed)
{
    return RunKeyed("PtzSetSpeed", static_cast<long long>(lChnId), [&]() -> int {
        if (nSpeed < 1 || nSpeed > 9)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // A channel has one speed row; the upsert spares callers from knowing whether it
            // exists yet.
            Stmt st(db, "INSERT INTO ptz_speed(chn_id, speed) VALUES(?1, ?2) ON CONFLICT(chn_id) DO UPDATE SET speed=?2");
            st.Bind(1, static_cast<long long>(lChnId)).Bind(2, nSpeed);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc == 0)
            Ptz::SetSpeed(lChnId, nSpeed);
        return rc;
    });
}

// Alarm linkage moves a dome whoever is logged in: the linkage was set up by
// someone allowed to, so only the dome itself is checked.
int Svc::Ptz::GotoPresetForAlarm(CHN_ID lChnId, int nPresetNo)
{
    if (nPresetNo < 1 || nPresetNo > kMaxPreset)
        return SVC_ERR_INVALID_PARAMETER;
    sqlite3* db = nullptr;
    Media::ChannelMedia chn;
    if (const int rc = LoadDome(lChnId, db, chn))
        return rc;
    if (!chn.Online())
        return SVC_ERR_CAMERA_OFFLINE;
    Stmt st(db, "SELECT pan, tilt, zoom FROM ptz_presets WHERE chn_id=?1 AND number=?2");
    st.Bind(1, lChnId).Bind(2, nPresetNo);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    // The preset number goes along because a preset without a saved pose has its pose computed
    // from it.
    Ptz::GoTo(lChnId, PoseFromRow(st, 0, nPresetNo));
    return 0;
}

// Differs from the alarm variant in that the session must be allowed to steer the dome and in
// raising the event for a patrol that this ends.
int CServiceManager::PtzGotoPreset(long long lChnId, int nPresetNo)
{
    return RunKeyed("PtzGotoPreset", static_cast<long long>(lChnId), [&]() -> int {
        if (nPresetNo < 1 || nPresetNo > kMaxPreset)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        sqlite3* db = Store::Instance().Db();
        Stmt st(db, "SELECT pan, tilt, zoom FROM ptz_presets WHERE chn_id=?1 AND number=?2");
        st.Bind(1, lChnId).Bind(2, nPresetNo);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        // Taken before GoTo so that the event can still name the patrol.
        const int before = Ptz::RunningPatrol(lChnId);
        Ptz::GoTo(lChnId, PoseFromRow(st, 0, nPresetNo));
        if (before >= 0)
            RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE_2, before);
        return 0;
    });
}

// Saves where the dome is now; the caller supplies just the number and the name. A preset of the
// site description thereby gets a real pose in place of the computed one.
int CServiceManager::PtzSetPreset(long long lChnId, CResourceBean& oPreset)
{
    // Saving an existing number moves and renames that preset.
    return RunKeyed("PtzSetPreset", static_cast<long long>(lChnId), [&]() -> int {
        if (oPreset.lId < 1 || oPreset.lId > kMaxPreset)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckText(oPreset.strName, Name(kMaxPresetName)))
            return rc;
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        // The pose is read once, before the write, so pan, tilt and zoom in the row belong
        // together.
        const Ptz::Pose pose = Ptz::PoseOf(lChnId);
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT INTO ptz_presets(chn_id, number, name, pan, tilt, zoom) VALUES(?1, ?2, ?3, ?4, ?5, ?6)"
                        " ON CONFLICT(chn_id, number) DO UPDATE SET name=?3, pan=?4, tilt=?5, zoom=?6");
            st.Bind(1, lChnId).Bind(2, oPreset.lId).Bind(3, oPreset.strName);
            st.Bind(4, Hundredths(pose.dPan)).Bind(5, Hundredths(pose.dTilt)).Bind(6, Hundredths(pose.dZoom));
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
    });
}

// Routes that use the preset are left as they are: PtzStartCruise skips such points, while
// CheckRoute refuses the route when it is next modified with them.
int CServiceManager::PtzDelPreset(long long lChnId, int nPresetNo)
{
    return RunKeyed("PtzDelPreset", static_cast<long long>(lChnId), [&]() -> int {
        if (nPresetNo < 1 || nPresetNo > kMaxPreset)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "DELETE FROM ptz_presets WHERE chn_id=?1 AND number=?2");
            st.Bind(1, lChnId).Bind(2, nPresetNo);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            return sqlite3_changes(db) > 0 ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
        });
    });
}

// Lists the recorded patrol first, as number 0 under a fixed name and without points, then the
// stored routes by number. The result is built aside and swapped in, so a failure midway leaves
// the caller's list empty and not half filled.
int CServiceManager::PtzGetCruiseList(long long lChnId, std::list<CCruiseBean>& listCruise)
{
    return Run("PtzGetCruiseList", [&]() -> int {
        listCruise.clear();
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        sqlite3* db = Store::Instance().Db();
        std::list<CCruiseBean> out;
        Stmt track(db, "SELECT 1 FROM ptz_tracks WHERE chn_id=?1");
        track.Bind(1, lChnId);
        // No row just means that nothing was recorded; the else branch is there to catch a failed
        // read.
        if (track.Step()) {
            CCruiseBean recorded;
            recorded.nCruiseId = 0;
            recorded.strName = kRecordedPatrolName;
            out.push_back(recorded);
        } else if (const int rc = track.Finished()) {
            return rc;
        }
        Stmt st(db, "SELECT id, name, points FROM ptz_cruises WHERE chn_id=?1 ORDER BY id");
        st.Bind(1, lChnId);
        while (st.Step()) {
            CCruiseBean c;
            c.nCruiseId = st.Int(0);
            c.strName = st.Text(1);
            c.listTrack = PointsFromJson(st.Text(2));
            out.push_back(c);
        }
        if (const int rc = st.Finished())
            return rc;
        listCruise.swap(out);
        return 0;
    });
}

// nCruiseId in oCruise is the input that selects the route, and the object is overwritten only
// when the route is found. It looks in ptz_cruises, so the recorded patrol is not answered here.
int CServiceManager::PtzGetCruise(long long lChnId, CCruiseBean& oCruise)
{
    return Run("PtzGetCruise", [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        Stmt st(Store::Instance().Db(), "SELECT id, name, points FROM ptz_cruises WHERE chn_id=?1 AND id=?2");
        st.Bind(1, lChnId).Bind(2, oCruise.nCruiseId);
        if (!st.Step())
            return st.Absent(SVC_ERR_ROUTE_NOT_FOUND);
        CCruiseBean c;
        c.nCruiseId = st.Int(0);
        c.strName = st.Text(1);
        c.listTrack = PointsFromJson(st.Text(2));
        oCruise = c;
        return 0;
    });
}

int CServiceManager::PtzAddCruise(long long lChnId, CCruiseBean& oCruise)
{
    return RunKeyed("PtzAddCruise", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        return Store::Instance().Write([&](sqlite3* db) { return InsertRoute(db, lChnId, oCruise); });
    });
}

// Replaces name and points of an existing route, and unlike PtzSetPreset does not create a missing
// one. A patrol already running on the route is neither stopped nor restarted here.
int CServiceManager::PtzModifyCruise(long long lChnId, CCruiseBean& oCruise)
{
    return RunKeyed("PtzModifyCruise", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int rc = CheckRoute(db, lChnId, oCruise))
                return rc;
            Stmt st(db, "UPDATE ptz_cruises SET name=?3, points=?4 WHERE chn_id=?1 AND id=?2");
            st.Bind(1, lChnId).Bind(2, oCruise.nCruiseId).Bind(3, oCruise.strName).Bind(4, PointsJson(oCruise.listTrack));
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // SQLite counts the rows the UPDATE matched, even when the new values equal the old
            // ones, so 0 really means that there is no such route.
            return sqlite3_changes(db) > 0 ? 0 : SVC_ERR_ROUTE_NOT_FOUND;
        });
    });
}

int CServiceManager::PtzDelCruise(long long lChnId, int nCruiseId)
{
    return RunKeyed("PtzDelCruise", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "DELETE FROM ptz_cruises WHERE chn_id=?1 AND id=?2");
            st.Bind(1, lChnId).Bind(2, nCruiseId);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            return sqlite3_changes(db) > 0 ? 0 : SVC_ERR_ROUTE_NOT_FOUND;
        });
        // The patrol is stopped only once its row is gone, so a failed delete leaves the dome
        // patrolling. StopPatrol is given the number, and the event follows only if it reports
        // that this patrol was stopped.
        if (rc == 0 && Ptz::StopPatrol(lChnId, nCruiseId))
            RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE_2, nCruiseId);
        return rc;
    });
}

// Resolves the presets now and not when the route was saved, so a preset moved in between is
// visited at its new pose.
int CServiceManager::PtzStartCruise(long long lChnId, int nCruiseId)
{
    return RunKeyed("PtzStartCruise", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        sqlite3* db = Store::Instance().Db();
        Stmt st(db, "SELECT points FROM ptz_cruises WHERE chn_id=?1 AND id=?2");
        st.Bind(1, lChnId).Bind(2, nCruiseId);
        if (!st.Step())
            return st.Absent(SVC_ERR_ROUTE_NOT_FOUND);
        const std::list<CTrackBean> points = PointsFromJson(st.Text(0));
        std::map<int, Ptz::Pose> poses;
        if (const int rc = PresetPoses(db, lChnId, poses))
            return rc;
        std::vector<Ptz::Stop> stops;
        for (const CTrackBean& t : points) {
            // A point whose preset was deleted since is passed over.
            auto it = poses.find(t.nPresetNo);
            if (it != poses.end())
                stops.push_back(Ptz::Stop{it->second, t.nDwellTime});
        }
        // Reached when every preset of the route has been deleted. A route left with a single stop
        // still starts, although CheckRoute asks for two points when saving.
        if (stops.empty())
            return SVC_ERR_INVALID_PARAMETER;
        Ptz::StartPatrol(lChnId, nCruiseId, stops);
        RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE, nCruiseId);
        return 0;
    });
}

int CServiceManager::PtzStopCruise(long long lChnId, int nCruiseId)
{
    return RunKeyed("PtzStopCruise", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        // Stopping a patrol that is not running leaves the dome as it is.
        if (Ptz::StopPatrol(lChnId, nCruiseId))
            RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE_2, nCruiseId);
        return 0;
    });
}

// Begins recording the steering of the dome. The track it will give is stored by
// PtzRecordCruiseTrackRecStop, so an earlier one stays in place until then.
int CServiceManager::PtzRecordCruiseTrackRec(long long lChnId, CTrackCruiseBean& oTrack)
{
    Q_UNUSED(oTrack);
    return RunKeyed("PtzRecordCruiseTrackRec", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        const int running = Ptz::RunningPatrol(lChnId);
        // A running patrol is ended first and announced under its own number, so listeners see
        // that stop before the start of number 0 below.
        if (running >= 0 && Ptz::StopPatrol(lChnId, running))
            RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE_2, running);
        Ptz::StartTrackRecording(lChnId);
        RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE, 0);
        return 0;
    });
}

// Ends the recording and replaces the channel's stored track; without a recording in progress it
// is an invalid parameter.
int CServiceManager::PtzRecordCruiseTrackRecStop(long long lChnId, CTrackCruiseBean& oTrack)
{
    Q_UNUSED(oTrack);
    return RunKeyed("PtzRecordCruiseTrackRecStop", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        if (!Ptz::IsTrackRecording(lChnId))
            return SVC_ERR_INVALID_PARAMETER;
        // This takes the stops out and ends the recording, so it must come before the write that
        // stores them.
        const std::vector<Ptz::Stop> stops = Ptz::StopTrackRecording(lChnId);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT INTO ptz_tracks(chn_id, stops) VALUES(?1, ?2) ON CONFLICT(chn_id) DO UPDATE SET stops=?2");
            st.Bind(1, lChnId).Bind(2, StopsJson(stops));
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        // Raised whatever the store answered, because the recording has ended in either case; rc
        // still reports a failed save.
        RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE_2, 0);
        return rc;
    });
}

// Plays the stored track as patrol 0. Its poses come from the track itself, so no preset is
// needed.
int CServiceManager::PtzRecordCruiseTrackStart(long long lChnId, CTrackCruiseBean& oTrack)
{
    Q_UNUSED(oTrack);
    return RunKeyed("PtzRecordCruiseTrackStart", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        Stmt st(Store::Instance().Db(), "SELECT stops FROM ptz_tracks WHERE chn_id=?1");
        st.Bind(1, lChnId);
        if (!st.Step())
            return st.Absent(SVC_ERR_ROUTE_NOT_FOUND);
        const std::vector<Ptz::Stop> stops = StopsFromJson(st.Text(0));
        // An empty track counts as not found, the same answer as for a channel that was never
        // recorded.
        if (stops.empty())
            return SVC_ERR_ROUTE_NOT_FOUND;
        Ptz::StartPatrol(lChnId, 0, stops);
        RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE, 0);
        return 0;
    });
}

// Ends patrol 0 alone; a numbered route that is running goes on, and no event is raised when
// nothing was stopped.
int CServiceManager::PtzRecordCruiseTrackStop(long long lChnId, CTrackCruiseBean& oTrack)
{
    Q_UNUSED(oTrack);
    return RunKeyed("PtzRecordCruiseTrackStop", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        if (Ptz::StopPatrol(lChnId, 0))
            RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE_2, 0);
        return 0;
    });
}

// Follows the order of PtzDelCruise: the row goes first, then patrol 0 is stopped if it was
// running.
int CServiceManager::PtzRecordCruiseTrackDel(long long lChnId, CTrackCruiseBean& oTrack)
{
    Q_UNUSED(oTrack);
    return RunKeyed("PtzRecordCruiseTrackDel", static_cast<long long>(lChnId), [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "DELETE FROM ptz_tracks WHERE chn_id=?1");
            st.Bind(1, lChnId);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            return sqlite3_changes(db) > 0 ? 0 : SVC_ERR_ROUTE_NOT_FOUND;
        });
        if (rc == 0 && Ptz::StopPatrol(lChnId, 0))
            RaisePatrolState(lChnId, SVC_EVENT_PATROL_STATE_2, 0);
        return rc;
    });
}

int CServiceManager::GetCruiseStatus(long long lChnId, CCruiseStatus& oStatus)
{
    return Run("GetCruiseStatus", [&]() -> int { return ReadStatus(lChnId, oStatus); });
}

// Gives the same answer as GetCruiseStatus and differs in the operation name passed to Run.
int CServiceManager::UpdateCruiseStatus(long long lChnId, CCruiseStatus& oStatus)
{
    return Run("UpdateCruiseStatus", [&]() -> int { return ReadStatus(lChnId, oStatus); });
}

// Reads through ReadStatus and copies the number and the running flag; whether a track is being
// recorded is not passed on.
int CServiceManager::PtzGetCruiseStatus(long long lChnId, CIpcCruiseStatus& oStatus)
{
    return Run("PtzGetCruiseStatus", [&]() -> int {
        CCruiseStatus status;
        if (const int rc = ReadStatus(lChnId, status))
            return rc;
        oStatus.nCruiseId = status.nCruiseId;
        oStatus.nRunning = status.bCruiseRunning;
        return 0;
    });
}

int CServiceManager::AvAreaZoom(N_HWND hWnd, int nDirection, const QRect& rcArea, const QRect& rcWnd)
{
    // 3D positioning and dome linkage: the dome turns to the rectangle's
    // centre and zooms in by the part of the window it covers (direction 1
    // zooms out by as much); a click only turns.
    return Run("AvAreaZoom", [&]() -> int {
        if (!Service::Instance().LoggedIn())
            return SVC_ERR_USER_OFFLINE;
        // The rectangle must lie inside the window, and the window must have a size because it is
        // divided by below.
        if (!hWnd || (nDirection != 0 && nDirection != 1) || rcWnd.width() <= 0 || rcWnd.height() <= 0 || !rcWnd.contains(rcArea))
            return SVC_ERR_INVALID_PARAMETER;
        Media::PlaySpec spec;
        if (!Media::Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        // The window is all the caller gives, so the channel to check is known only after the
        // player's spec has been read.
        const CHN_ID chn = spec.channel.lChnId;
        if (const int rc = CheckNeed(kSteerDome, "AvAreaZoom", chn))
            return rc;
        if (const int rc = CheckPtzDome(chn))
            return rc;
        Ptz::Pose pose = Ptz::PoseOf(chn);
        // The picture spans 90 degrees of pan and 60 of tilt at zoom 1.
        const double dx = (rcArea.center().x() - rcWnd.center().x()) / static_cast<double>(rcWnd.width());
        // Take a window of 800 x 600 at 0,0, a rectangle of 200 x 150 at 400,150 and zoom 2. The
        // centres are 399,299 and 499,224, so dx = 100 / 800 = 0.125 and dy = -75 / 600 = -0.125.
        // Pan changes by 0.125 * 90 / 2 = 5.625 and tilt by -0.125 * 60 / 2 = -3.75.
        const double dy = (rcArea.center().y() - rcWnd.center().y()) / static_cast<double>(rcWnd.height());
        // Must use the zoom from before the change below: the offsets were measured in the picture
        // as it is now, and a higher zoom shows a smaller angle.
        pose.dPan += dx * 90.0 / pose.dZoom;
        pose.dTilt += dy * 60.0 / pose.dZoom;
        if (rcArea.width() > 1 && rcArea.height() > 1) {
            // The smaller ratio keeps the whole rectangle in view when its shape differs from the
            // window's. For 200 x 150 in 800 x 600 both ratios are 4, so zoom 2 becomes 8, or 0.5
            // with direction 1.
            const double factor = std::min(rcWnd.width() / static_cast<double>(rcArea.width()),
                                           rcWnd.height() / static_cast<double>(rcArea.height()));
            pose.dZoom = nDirection == 1 ? pose.dZoom / factor : pose.dZoom * factor;
        }
        const int before = Ptz::RunningPatrol(chn);
        Ptz::GoTo(chn, pose);
        if (before >= 0)
            RaisePatrolState(chn, SVC_EVENT_PATROL_STATE_2, before);
        return 0;
    });
}

int CServiceManager::PtzGetPresetCruiseCap(long long lChnId)
{
    // Non-zero: the dome has no auto guard (also when it cannot be read).
    const int rc = Run("PtzGetPresetCruiseCap", [&]() -> int { return CheckPtzDome(lChnId); });
    // The reason for a failure is dropped; callers get 1 for any of them.
    return rc == 0 ? 0 : 1;
}

int CServiceManager::PtzGetGuard(long long lChnId, CWatchBean& oWatch)
{
    return Run("PtzGetGuard", [&]() -> int {
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        Stmt st(Store::Instance().Db(), "SELECT enable, type, target, idle FROM ptz_guard WHERE chn_id=?1");
        st.Bind(1, lChnId);
        CWatchBean watch;
        // Default shown for a dome whose guard was never set; the other fields keep what
        // CWatchBean starts with. It counts as success, since no row is a normal state.
        watch.nIdleTime = 10;
        if (st.Step()) {
            watch.nEnable = st.Int(0);
            watch.nType = st.Int(1);
            watch.nTargetId = st.Int(2);
            watch.nIdleTime = st.Int(3);
        } else if (const int rc = st.Finished()) {
            return rc;
        }
        oWatch = watch;
        return 0;
    });
}

// The enable flag and the type, 0 to 2, are checked in both cases; idle time and target only when
// the guard is switched on. Switching off still writes all fields as passed in.
int CServiceManager::PtzSetGuard(long long lChnId, CWatchBean& oWatch)
{
    return RunKeyed("PtzSetGuard", static_cast<long long>(lChnId), [&]() -> int {
        if (oWatch.nEnable != 0 && oWatch.nEnable != 1)
            return SVC_ERR_INVALID_PARAMETER;
        if (oWatch.nType < 0 || oWatch.nType > 2)
            return SVC_ERR_INVALID_PARAMETER;
        // A guard being switched off keeps whatever target it had.
        if (oWatch.nEnable && (oWatch.nIdleTime < 1 || oWatch.nIdleTime > kMaxGuardIdle || oWatch.nTargetId < 0))
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckPtzDome(lChnId))
            return rc;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT INTO ptz_guard(chn_id, enable, type, target, idle) VALUES(?1, ?2, ?3, ?4, ?5)"
                        " ON CONFLICT(chn_id) DO UPDATE SET enable=?2, type=?3, target=?4, idle=?5");
            st.Bind(1, lChnId).Bind(2, oWatch.nEnable).Bind(3, oWatch.nType).Bind(4, oWatch.nTargetId).Bind(5, oWatch.nIdleTime);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
    });
}

// The pair of channel and number is the key that PtzSetPreset's ON CONFLICT clause depends on.
SVC_MIGRATION("ptz", 1,
              "CREATE TABLE ptz_presets(chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
              " number INTEGER NOT NULL, name TEXT NOT NULL, PRIMARY KEY(chn_id, number));");
// The pose columns are nullable, so presets stored without a pose remain valid and PoseFromRow
// computes one for them. In the speed, track and guard tables the channel alone is the primary
// key: it limits them to one row per channel and is what their upserts need. Each new table
// declares that its rows go when the channel is deleted.
SVC_MIGRATION("ptz", 2,
              "ALTER TABLE ptz_presets ADD COLUMN pan INTEGER;"
              "ALTER TABLE ptz_presets ADD COLUMN tilt INTEGER;"
              "ALTER TABLE ptz_presets ADD COLUMN zoom INTEGER;"
              "CREATE TABLE ptz_speed(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
              " speed INTEGER NOT NULL);"
              "CREATE TABLE ptz_cruises(chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
              " id INTEGER NOT NULL, name TEXT NOT NULL, points TEXT NOT NULL, PRIMARY KEY(chn_id, id));"
              "CREATE TABLE ptz_tracks(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
              " stops TEXT NOT NULL);"
              "CREATE TABLE ptz_guard(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
              " enable INTEGER NOT NULL, type INTEGER NOT NULL, target INTEGER NOT NULL, idle INTEGER NOT NULL);");
