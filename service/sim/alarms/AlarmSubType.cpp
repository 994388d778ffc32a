// The alarm types of each group: the site's fixed table, and the sub-type
// filters a user chose for the alarm control panel's detectors (group 5005)
// and the door access events (group 5006), kept per user name, the language
// the sub-type names are given in, and whether an alarm belongs to a device
// or to a channel.
#include "AlarmSubType.h"
#include "AlarmTypes.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../config/ConfigCodec.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <mutex>
#include <set>
#include <sqlite3.h>

using namespace Svc;

namespace {

bool IsFilterGroup(int nGroup)
{
    return nGroup == ALARM_GROUP_ALARM_PANEL || nGroup == ALARM_GROUP_DOOR_ACCESS;
}

int StoreFilter(sqlite3* db, const std::string& user, int group, const std::list<long long>& ids)
{
    Stmt clear(db, "DELETE FROM alarm_subtypes WHERE user=?1 AND grp=?2");
    clear.Bind(1, user).Bind(2, group);
    if (!clear.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    int seq = 0;
    for (long long id : ids) {
        // A repeated id is kept once, where it first came.
        Stmt add(db, "INSERT OR IGNORE INTO alarm_subtypes(user, grp, seq, type) VALUES(?1, ?2, ?3, ?4)");
        add.Bind(1, user).Bind(2, group).Bind(3, ++seq).Bind(4, id);
        if (!add.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

struct SubTypeNameState
{
    std::mutex mutex;
    std::string code; // empty until the names were first built
};

SubTypeNameState& SubTypeNames()
{
    static SubTypeNameState* s = new SubTypeNameState;
    return *s;
}

// Builds the sub-type names again in the language of record 901.
int RebuildSubTypeNames()
{
    std::string code;
    if (const int rc = ReadConfig(SYS_CFG_LANGUAGE, &code))
        return rc;
    std::lock_guard<std::mutex> lock(SubTypeNames().mutex);
    if (SubTypeNames().code != code)
        SVC_LOG(2, QStringLiteral("Alarm sub-type names in [%1]").arg(QString::fromStdString(code)));
    SubTypeNames().code = code;
    return 0;
}

} // namespace

std::string Svc::Alarms::SubTypeNameLanguage()
{
    {
        std::lock_guard<std::mutex> lock(SubTypeNames().mutex);
        if (!SubTypeNames().code.empty())
            return SubTypeNames().code;
    }
    // Names not built yet: they are built in the language stored now.
    if (RebuildSubTypeNames() != 0)
        return std::string();
    std::lock_guard<std::mutex> lock(SubTypeNames().mutex);
    return SubTypeNames().code;
}

int CServiceManager::AlarmInitSubType()
{
    return Run("AlarmInitSubType", []() -> int { return RebuildSubTypeNames(); });
}

int CServiceManager::InitAlarmSubType()
{
    return Run("InitAlarmSubType", []() -> int { return RebuildSubTypeNames(); });
}

int CServiceManager::GetAlarmType(tagAlarmGroupType eGroup, std::list<long long>& listType)
{
    listType.clear();
    return Run("GetAlarmType", [&]() -> int {
        // The other groups are the site's fixed type table.
        if (!IsFilterGroup(eGroup)) {
            const std::vector<int> types = Alarms::TypesOfGroup(eGroup);
            if (types.empty())
                return SVC_ERR_INVALID_PARAMETER;
            listType.assign(types.begin(), types.end());
            return 0;
        }
        Service& service = Service::Instance();
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt st(db, "SELECT type FROM alarm_subtypes WHERE user=?1 AND grp=?2 ORDER BY seq");
        st.Bind(1, service.User().strName).Bind(2, static_cast<int>(eGroup));
        while (st.Step())
            listType.push_back(st.Int64(0));
        if (const int rc = st.Finished()) {
            listType.clear();
            return rc;
        }
        return 0;
    });
}

int CServiceManager::InitAlarmSubType(std::list<long long>& listPanelSubType, std::list<long long>& listDoorSubType)
{
    return Run("InitAlarmSubType", [&]() -> int {
        Service& service = Service::Instance();
        for (const std::list<long long>* list : {&listPanelSubType, &listDoorSubType})
            for (long long id : *list)
                if (id < 0)
                    return SVC_ERR_INVALID_PARAMETER;
        const std::string user = service.User().strName;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int rc = StoreFilter(db, user, ALARM_GROUP_ALARM_PANEL, listPanelSubType))
                return rc;
            return StoreFilter(db, user, ALARM_GROUP_DOOR_ACCESS, listDoorSubType);
        });
    });
}

// A plan's source names a sub-type the user may since have dropped from
// the group's list: it comes back at the end, so the editor can show it.
int CServiceManager::CheckAlarmSubType(long long lSubType)
{
    return Run("CheckAlarmSubType", [&]() -> int {
        std::string name;
        if (!Alarms::SubTypeName(lSubType, name))
            return SVC_ERR_INVALID_PARAMETER;
        const int group = Alarms::IsDoorSubType(lSubType) ? ALARM_GROUP_DOOR_ACCESS : ALARM_GROUP_ALARM_PANEL;
        const std::string user = Service::Instance().User().strName;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT OR IGNORE INTO alarm_subtypes(user, grp, seq, type)"
                        " SELECT ?1, ?2, COALESCE(MAX(seq), 0) + 1, ?3 FROM alarm_subtypes WHERE user=?1 AND grp=?2");
            st.Bind(1, user).Bind(2, group).Bind(3, lSubType);
            return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
        });
    });
}

// Drops a sub-type from the user's list of its group; one not listed is
// already gone.
int CServiceManager::RemoveAlarmSubType(long long lSubType)
{
    return Run("RemoveAlarmSubType", [&]() -> int {
        std::string name;
        if (!Alarms::SubTypeName(lSubType, name))
            return SVC_ERR_INVALID_PARAMETER;
        const std::string user = Service::Instance().User().strName;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "DELETE FROM alarm_subtypes WHERE user=?1 AND type=?2");
            st.Bind(1, user).Bind(2, lSubType);
            return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
        });
    });
}

// The types that report the end of an alarm, not an alarm of their own.
int CServiceManager::IsRecoverAlarm(tagAlarmType eType)
{
    static const std::set<int> kRecovery = {
        ALARM_TYPE_DISK_OFFLINE_CLEARED, ALARM_TYPE_RECORD_SPACE_LOW_CLEARED, ALARM_TYPE_RECORD_SPACE_FULL_CLEARED,
        ALARM_TYPE_DISK_ABNORMAL_CLEARED, ALARM_TYPE_ARRAY_NORMAL_AGAIN, ALARM_TYPE_ARRAY_DAMAGED_CLEARED,
        ALARM_TYPE_ARRAY_DEGRADED_CLEARED, ALARM_TYPE_DISK_ONLINE_CLEARED, ALARM_TYPE_TEMPERATURE_CLEARED,
        ALARM_TYPE_HIGH_TEMPERATURE_CLEARED, ALARM_TYPE_LOW_TEMPERATURE_CLEARED, ALARM_TYPE_FAN_FAILURE_CLEARED,
        ALARM_TYPE_LED_BOX_HIGH_TEMPERATURE_CLEARED, ALARM_TYPE_LED_BOX_SMOKE_CLEARED,
        ALARM_TYPE_NETWORK_DISCONNECTED_CLEARED, ALARM_TYPE_SRV_ARRAY_NORMAL, ALARM_TYPE_SERVER_FAULT_CLEARED,
        ALARM_TYPE_MOTION_END, ALARM_TYPE_TAMPERING_END, ALARM_TYPE_VIDEO_LOSS_END, ALARM_TYPE_ALARM_INPUT_END,
        ALARM_TYPE_AUDIO_DETECTION_END, ALARM_TYPE_DEFOCUS_END, ALARM_TYPE_FACE_NOT_MATCH_CLEARED,
        ALARM_TYPE_FACE_MATCH_CLEARED, ALARM_TYPE_AUTO_TRACKING_CLEARED, ALARM_TYPE_VEHICLE_MATCH_CLEARED,
        ALARM_TYPE_VEHICLE_NOT_MATCH_CLEARED};
    int recovery = 0;
    const int rc = Run("IsRecoverAlarm", [&]() -> int {
        recovery = kRecovery.count(RawEnum(eType)) ? 1 : 0;
        return 0;
    });
    return rc == 0 ? recovery : 0;
}

int CServiceManager::IsDeviceAlarm(tagAlarmType eType, long long lSourceId)
{
    int device = 0;
    const int rc = Run("IsDeviceAlarm", [&]() -> int {
        // Disk, array, temperature and presence alarms are raised by a device.
        const int nType = RawEnum(eType);
        if (nType >= ALARM_TYPE_DISK_OFFLINE && nType <= ALARM_TYPE_LED_BOX_SMOKE_CLEARED) {
            device = 1;
            return 0;
        }
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        // Otherwise the source decides: a channel's alarm names the channel.
        Stmt chn(db, "SELECT 1 FROM channels WHERE id=?1");
        chn.Bind(1, lSourceId);
        if (chn.Step())
            return 0;
        if (const int rc = chn.Finished())
            return rc;
        Stmt dev(db, "SELECT 1 FROM devices WHERE id=?1");
        dev.Bind(1, lSourceId);
        if (dev.Step()) {
            device = 1;
            return 0;
        }
        return dev.Finished();
    });
    return rc == 0 ? device : 0;
}

namespace Svc {
SVC_MIGRATION("alarms", 1,
              "CREATE TABLE alarm_subtypes(user TEXT NOT NULL COLLATE NOCASE, grp INTEGER NOT NULL, seq INTEGER NOT NULL,"
              " type INTEGER NOT NULL, PRIMARY KEY(user, grp, type));");
} // namespace Svc
