// Device operations: device records, channel lists, channel records and the
// devices' time settings.
#include "ServiceManager.h"
#include "ChannelRights.h"
#include "SvcResult.h"

#include "DeviceStore.h"
#include "AlarmPanels.h"
#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/MediaHooks.h"
#include "../core/Store.h"
#include "../users/Capability.h"
#include "../users/UserRights.h"

#include <algorithm>
#include <memory>
#include <sqlite3.h>

using namespace Svc;


namespace {

const int kPermDeviceManagement = USER_PERM_DEVICE_MANAGEMENT;

// Devices whose own alarms (disks, temperature, contacts) can be linked.
bool HasDeviceAlarms(int nSubType)
{
    switch (nSubType) {
    case DEV_SUB_TYPE_NVR:
    case DEV_SUB_TYPE_IPC:
    case DEV_SUB_TYPE_WALL_CONTROLLER:
    case DEV_SUB_TYPE_WALL_CONTROLLER_2:
    case DEV_SUB_TYPE_CLOUD_IPC:
    case DEV_SUB_TYPE_CLOUD_NVR: return true;
    default: return false;
    }
}

const char* const kDeviceKnownSql = "SELECT 1 FROM devices WHERE id=?1";

const std::string& ChannelsSql()
{
    static const std::string sql = std::string("SELECT ") + Devices::kChannelColumns
                                   + " FROM channels c JOIN devices d ON d.id=c.device_id"
                                     " WHERE c.device_id=?1 AND c.kind=?2 ORDER BY c.idx, c.id";
    return sql;
}

// Runs the bound ChannelsSql statement: its rows as channels.
int StepChannels(Stmt& st, tagChannelType eType, std::list<CChannelBean>& listChn)
{
    while (st.Step()) {
        CChannelBean chn;
        Devices::FillChannel(st, chn);
        // Cameras the user may neither watch nor play are not listed.
        if (eType != CHN_TYPE_VIDEO || Users::SessionSeesCamera(chn.lChnId))
            listChn.push_back(std::move(chn));
    }
    if (const int rc = st.Finished()) {
        listChn.clear();
        return rc;
    }
    return 0;
}


int ChannelsOf(sqlite3* db, long long lDevId, tagChannelType eType, std::list<CChannelBean>& listChn)
{
    Stmt dev(db, kDeviceKnownSql);
    dev.Bind(1, lDevId);
    if (!dev.Step())
        return dev.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    Stmt st(db, ChannelsSql().c_str());
    st.Bind(1, lDevId).Bind(2, static_cast<int>(eType));
    return StepChannels(st, eType, listChn);
}

} // namespace

int CServiceManager::DevGetElement(long long lDevId, CDeviceBean& oDev)
{
    return Run("DevGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CDeviceBean dev;
        const int found = Devices::LoadDevice(db, lDevId, dev);
        if (found == 0) {
            if (const int rc = Devices::FillTreeFields(db, dev))
                return rc;
            oDev = dev;
            return 0;
        }
        if (found != SVC_ERR_OBJECT_NOT_FOUND)
            return found;
        // Cameras share the id space of devices: a camera reads as its
        // device under the camera's own id, name and status.
        CChannelBean chn;
        if (const int rc = Devices::LoadChannel(db, lDevId, chn, SVC_ERR_OBJECT_NOT_FOUND))
            return rc;
        if (const int rc = Devices::LoadDevice(db, chn.lDevId, dev))
            return rc;
        dev.lDevId = chn.lChnId;
        dev.strName = chn.strChnName;
        dev.nStatus = chn.nStatus;
        dev.nConnState = Devices::IsOnline(chn.nStatus) ? 1 : 0;
        oDev = dev;
        return 0;
    });
}

// An empty set lets every value through.
int CServiceManager::DevQueryListByType(const QSet<int>& setType, const QSet<int>& setSubType, QList<CDeviceBean>& listDev)
{
    listDev.clear();
    return Run("DevQueryListByType", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, (std::string("SELECT ") + Devices::kDeviceColumns + " FROM devices d ORDER BY d.sort, d.id").c_str());
        while (st.Step()) {
            CDeviceBean dev;
            Devices::FillDevice(st, dev);
            if ((setType.isEmpty() || setType.contains(dev.nDevType)) && (setSubType.isEmpty() || setSubType.contains(dev.nDevSubType)))
                listDev.append(dev);
        }
        if (const int rc = st.Finished()) {
            listDev.clear();
            return rc;
        }
        return 0;
    });
}

// The flag word narrows nothing here: every channel of the kind is listed.
int CServiceManager::DevGetChannelList(long long lDevId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn)
{
    Q_UNUSED(nFlag);
    listChn.clear();
    return Run("DevGetChannelList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = ChannelsOf(db, lDevId, eType, listChn))
            return rc;
        // Alarm points carry their partition flag and state.
        return eType == CHN_TYPE_ALARM_POINT ? Devices::FillAlarmPoints(db, listChn) : 0;
    });
}

namespace {

// The channels of a set of devices in one statement, a device's rows
// together in ascending device order and each device's in the order it
// reads alone. The columns are kChannelColumns', but a channel's PTZ speed
// and face flag are joined rather than looked up a row at a time, and only
// doors look up their state: an organisation's read is hundreds of thousands
// of rows.
const std::string& ChannelsOfSetSql()
{
    static const std::string sql =
        "SELECT c.id, c.device_id, c.kind, c.idx, c.name, c.status, c.rights, c.ability, c.caps, c.flags, d.name, d.status,"
        " EXISTS(SELECT 1 FROM org_channels fc JOIN orgs fo ON fo.id=fc.org_id WHERE fc.channel_id=c.id AND fo.kind=3),"
        " p.speed, fch.chn_id IS NOT NULL,"
        " CASE WHEN c.kind=8 THEN (SELECT ds.state FROM door_states ds WHERE ds.channel_id=c.id) END"
        " FROM channels c JOIN devices d ON d.id=c.device_id"
        " LEFT JOIN ptz_speed p ON p.chn_id=c.id LEFT JOIN face_channels fch ON fch.chn_id=c.id"
        " WHERE c.device_id IN (SELECT value FROM json_each(?1)) AND c.kind=?2"
        " ORDER BY c.device_id, c.idx, c.id";
    return sql;
}

// The set's ids as the JSON array the statement takes.
std::string IdArray(const QSet<long long>& setId)
{
    std::string text;
    text.reserve(static_cast<size_t>(setId.size()) * 12 + 2);
    text += '[';
    for (long long id : setId) {
        if (text.size() > 1)
            text += ',';
        text += std::to_string(id);
    }
    text += ']';
    return text;
}

} // namespace

// Unknown devices get no entry; the call fails only without a session.
// One statement serves every device of the set (an organisation holds
// thousands): a statement a device cost more than reading the rows.
int CServiceManager::DevGetChannelList(const QSet<long long>& setDevId, tagChannelType eType, unsigned int nFlag,
                                       std::map<long long, std::list<CChannelBean>>& mapChn)
{
    Q_UNUSED(nFlag);
    mapChn.clear();
    return Run("DevGetChannelList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (setDevId.isEmpty())
            return 0;
        const ReadSnapshot snapshot(db);
        const SessionCameraRights rights;
        Stmt st(db, ChannelsOfSetSql().c_str());
        st.Bind(1, IdArray(setDevId)).Bind(2, static_cast<int>(eType));
        std::map<long long, std::list<CChannelBean>> found;
        // The rows come device by device, in ascending order: each device's
        // entry goes at the end of the map.
        std::list<CChannelBean>* list = nullptr;
        long long listDev = 0;
        while (st.Step()) {
            const long long dev = st.Int64(1);
            if (!list || dev != listDev) {
                list = &found.emplace_hint(found.end(), dev, std::list<CChannelBean>())->second;
                listDev = dev;
            }
            list->emplace_back();
            CChannelBean& chn = list->back();
            Devices::FillChannel(st, chn, rights);
            // Cameras the user may neither watch nor play are not listed.
            if (eType == CHN_TYPE_VIDEO && !rights.Sees(chn.lChnId))
                list->pop_back();
        }
        if (const int rc = st.Finished())
            return rc;
        if (eType == CHN_TYPE_ALARM_POINT)
            for (auto& entry : found)
                if (const int rc = Devices::FillAlarmPoints(db, entry.second))
                    return rc;
        // Asked only for a device without channels of the kind.
        if (found.size() < static_cast<size_t>(setDevId.size())) {
            Stmt known(db, kDeviceKnownSql);
            for (long long id : setDevId) {
                if (found.count(id))
                    continue;
                known.Reset();
                known.Bind(1, id);
                if (known.Step())
                    found[id];
                else if (const int rc = known.Finished())
                    return rc;
            }
        }
        mapChn.swap(found);
        return 0;
    });
}

// A device id (nothing above its low 32 bits) reads the device's own record,
// whose rights word says what the user may do with the whole device.
int CServiceManager::GetChnInfo(long long lChnId, CChannelBean& oChn)
{
    return Run("GetChnInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CChannelBean chn;
        if ((static_cast<unsigned long long>(lChnId) >> 32) == 0 && lChnId > 0) {
            CDeviceBean dev;
            if (const int rc = Devices::LoadDevice(db, lChnId, dev, SVC_ERR_CAMERA_NOT_FOUND))
                return rc;
            chn.lChnId = dev.lDevId;
            chn.lDevId = dev.lDevId;
            // Asked as a whole device (a map's device hot spot), it says so.
            chn.nChnType = oChn.nChnType == CHN_TYPE_DEVICE ? int(CHN_TYPE_DEVICE) : -1;
            chn.strChnName = dev.strName;
            chn.strDevName = dev.strName;
            chn.nStatus = dev.nStatus;
            chn.nRights = HoldsPermission(kPermDeviceManagement) ? (CHN_RIGHT_DEVICE_CONFIG | CHN_RIGHT_TIME_SYNC) : 0;
            if (HasDeviceAlarms(dev.nDevSubType) && HoldsPermission(USER_PERM_ALARM_CONFIG))
                chn.nRights |= CHN_RIGHT_DEVICE_ALARM_CONFIG;
            oChn = chn;
            return 0;
        }
        if (const int rc = Devices::LoadChannel(db, lChnId, chn))
            return rc;
        // The channel's own rights word, narrowed to what the session user holds.
        if (chn.nChnType == CHN_TYPE_VIDEO)
            chn.nRights &= SessionChannelRights(chn.lChnId);
        else
            chn.nRights &= (HoldsPermission(USER_PERM_LIVE) ? unsigned(CHN_RIGHT_LIVE) : 0u)
                           | (HoldsPermission(USER_PERM_PLAYBACK) ? unsigned(CHN_RIGHT_PLAYBACK | CHN_RIGHT_DOWNLOAD) : 0u);
        if (chn.nChnType == CHN_TYPE_VIDEO && HoldsPermission(USER_PERM_ALARM_CONFIG))
            chn.nRights |= CHN_RIGHT_CAMERA_ALARM_CONFIG;
        if (chn.nChnType == CHN_TYPE_AUDIO)
            chn.bBroadcastAudio = MediaHooks::BroadcastAudioOn(chn.lChnId) ? 1 : 0;
        oChn = chn;
        return 0;
    });
}

// Takes a channel id or a device id: both carry the device in their low 32 bits.
int CServiceManager::DevGetTimeCfg(long long lChnId, CDevTimeCfg& oCfg)
{
    return Run("DevGetTimeCfg", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        const long long devId = Devices::DeviceOfChannel(lChnId);
        Stmt dev(db, "SELECT t.tz_minutes, t.dst, t.dst_bias, t.dst_begin, t.dst_end, t.device_id IS NOT NULL"
                     " FROM devices d LEFT JOIN dev_time t ON t.device_id=d.id WHERE d.id=?1");
        dev.Bind(1, devId);
        if (!dev.Step())
            return dev.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        CDevTimeCfg cfg;
        // A device whose settings were never read reports none (not valid).
        if (dev.Int(5)) {
            cfg.bValid = 1;
            cfg.nTimeZoneMinutes = dev.Int(0);
            cfg.bDst = dev.Int(1);
            cfg.nDstBiasMinutes = dev.Int(2);
            cfg.nDstBegin = dev.Int(3);
            cfg.nDstEnd = dev.Int(4);
        }
        oCfg = cfg;
        return 0;
    });
}

namespace Svc {
SVC_MIGRATION("devices", 2,
              "CREATE TABLE dev_time(device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE,"
              " tz_minutes INTEGER NOT NULL DEFAULT 0, dst INTEGER NOT NULL DEFAULT 0, dst_bias INTEGER NOT NULL DEFAULT 0,"
              " dst_begin INTEGER NOT NULL DEFAULT 0, dst_end INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE org_channels(org_id INTEGER NOT NULL REFERENCES orgs(id) ON DELETE CASCADE,"
              " channel_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE, sort INTEGER NOT NULL DEFAULT 0,"
              " PRIMARY KEY(org_id, channel_id));"
              "CREATE INDEX orgs_parent ON orgs(parent_id, kind, sort);");
} // namespace Svc

// The most streams any camera of the device offers; 0 for a device without cameras.
int CServiceManager::DevGetMaxStreamNum(long long lDevId, int* pCount)
{
    return Run("DevGetMaxStreamNum", [&]() -> int {
        if (!pCount)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CChannelBean> cameras;
        if (const int rc = ChannelsOf(db, lDevId, CHN_TYPE_VIDEO, cameras))
            return rc;
        int most = 0;
        for (const CChannelBean& chn : cameras)
            most = std::max(most, static_cast<int>(chn.oVideoChn.listStream.size()));
        *pCount = most;
        return 0;
    });
}
