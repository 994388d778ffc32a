// The alarm types of each group: the site's fixed table, and the sub-type
// filters a user chose for the alarm control panel's detectors (group 5005)
// and the door access events (group 5006), kept per user name; and whether
// an alarm belongs to a device or to a channel.
#include "AlarmTypes.h"

#include "ServiceManager.h"

#include "../Service.h"
#include "../core/Control.h"
#include "../core/Store.h"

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
        return 1001;
    int seq = 0;
    for (long long id : ids) {
        // A repeated id is kept once, where it first came.
        Stmt add(db, "INSERT OR IGNORE INTO alarm_subtypes(user, grp, seq, type) VALUES(?1, ?2, ?3, ?4)");
        add.Bind(1, user).Bind(2, group).Bind(3, ++seq).Bind(4, id);
        if (!add.Exec())
            return 1001;
    }
    return 0;
}

} // namespace

int CServiceManager::GetAlarmType(tagAlarmGroupType eGroup, std::list<long long>& listType)
{
    return Run("GetAlarmType", [&] {
        listType.clear();
        // The other groups are the site's fixed type table.
        if (!IsFilterGroup(eGroup)) {
            const std::vector<int> types = Alarms::TypesOfGroup(eGroup);
            if (types.empty())
                return 2;
            listType.assign(types.begin(), types.end());
            return 0;
        }
        Service& service = Service::Instance();
        if (!service.LoggedIn())
            return 2022;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return 1000;
        Stmt st(db, "SELECT type FROM alarm_subtypes WHERE user=?1 AND grp=?2 ORDER BY seq");
        st.Bind(1, service.User().strName).Bind(2, static_cast<int>(eGroup));
        while (st.Step())
            listType.push_back(st.Int64(0));
        return st.Finished();
    });
}

int CServiceManager::InitAlarmSubType(std::list<long long>& listPanelSubType, std::list<long long>& listDoorSubType)
{
    return Run("InitAlarmSubType", [&] {
        Service& service = Service::Instance();
        if (!service.LoggedIn())
            return 2022;
        for (const std::list<long long>* list : {&listPanelSubType, &listDoorSubType})
            for (long long id : *list)
                if (id < 0)
                    return 2;
        const std::string user = service.User().strName;
        return Store::Instance().Write([&](sqlite3* db) {
            if (const int rc = StoreFilter(db, user, ALARM_GROUP_ALARM_PANEL, listPanelSubType))
                return rc;
            return StoreFilter(db, user, ALARM_GROUP_DOOR_ACCESS, listDoorSubType);
        });
    });
}

int CServiceManager::IsDeviceAlarm(tagAlarmType eType, long long lSourceId)
{
    int device = 0;
    Run("IsDeviceAlarm", [&] {
        // Disk, array, temperature and presence alarms are raised by a device.
        if (eType >= ALARM_TYPE_DISK_OFFLINE && eType <= ALARM_TYPE_LED_BOX_SMOKE_CLEARED) {
            device = 1;
            return 0;
        }
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return 1000;
        // Otherwise the source decides: a channel's alarm names the channel.
        Stmt chn(db, "SELECT 1 FROM channels WHERE id=?1");
        chn.Bind(1, lSourceId);
        if (chn.Step())
            return 0;
        Stmt dev(db, "SELECT 1 FROM devices WHERE id=?1");
        dev.Bind(1, lSourceId);
        device = dev.Step() ? 1 : 0;
        return 0;
    });
    return device;
}

namespace Svc {
SVC_MIGRATION("alarms", 1,
              "CREATE TABLE alarm_subtypes(user TEXT NOT NULL COLLATE NOCASE, grp INTEGER NOT NULL, seq INTEGER NOT NULL,"
              " type INTEGER NOT NULL, PRIMARY KEY(user, grp, type));");
} // namespace Svc
