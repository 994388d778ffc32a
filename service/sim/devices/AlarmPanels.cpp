// Alarm control panels: their partitions and zones are channels of kind 7
// (alarm points) whose state is kept here. Partitions are armed and
// disarmed, zones bypassed and restored; each command answers per point.
#include "AlarmPanels.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/SiteKeys.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <sqlite3.h>

namespace Svc {
namespace Devices {
namespace {

// Stored in alarm_points.state and handed out as nPointState, so renumbering would change the
// meaning of rows already written. The first two belong to partitions, the last two to zones.
enum
{
    kPointArmed = 0,
    kPointDisarmed = 1,
    kPointBypassed = 2,
    kPointUnbypassed = 3
};

// Decides whether a point takes commands, from the status of its device and not of its own
// channel. AlarmPointSetCommand returns a status that fails this test as the point's result.
bool PanelPointOnline(int nStatus)
{
    return nStatus == 0 || nStatus == 5095 || nStatus == 5116;
}

// Writes a point as two rows under one id: the channel first, because alarm_points.chn_id refers
// to it, then the state. The id is derived from device, kind and index, so nIdx must not repeat
// within a device.
int AddPoint(sqlite3* db, long long lDevId, int nIdx, const QString& strName, int nStatus, bool bPartition, int nState)
{
    const long long id = SiteKeys::ChannelId(lDevId, CHN_TYPE_ALARM_POINT, nIdx);
    Stmt chn(db, "INSERT INTO channels(id, device_id, kind, idx, name, status, flags) VALUES(?1, ?2, ?3, ?4, ?5, ?6, '{}')");
    chn.Bind(1, id).Bind(2, lDevId).Bind(3, static_cast<int>(CHN_TYPE_ALARM_POINT)).Bind(4, nIdx).Bind(5, strName).Bind(6, nStatus);
    if (!chn.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    Stmt pt(db, "INSERT INTO alarm_points(chn_id, is_partition, state) VALUES(?1, ?2, ?3)");
    pt.Bind(1, id).Bind(2, bPartition ? 1 : 0).Bind(3, nState);
    return pt.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

} // namespace

// "alarmPanel": {"partitions": [names], "zones": [names]} on a device of the
// description: partitions first (the first one armed), then zones, none
// bypassed.
int SeedPanels(sqlite3* db, const QJsonObject& root)
{
    for (const QJsonValue& v : root.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        const QJsonObject panel = d.value(QStringLiteral("alarmPanel")).toObject();
        if (panel.isEmpty())
            continue;
        // The panel finds its device by name, so the device rows have to be written before this
        // runs. A name that is not found ends the seeding with an error.
        Stmt find(db, "SELECT id, status FROM devices WHERE name=?1");
        find.Bind(1, d.value(QStringLiteral("name")).toString());
        if (!find.Step())
            return find.Absent(SVC_ERR_INVALID_PARAMETER);
        const long long devId = find.Int64(0);
        const int status = find.Int(1);
        const QJsonArray partitions = panel.value(QStringLiteral("partitions")).toArray();
        const QJsonArray zones = panel.value(QStringLiteral("zones")).toArray();
        // The limit covers both lists together: 200 partitions and 56 zones pass, 200 and 57 do
        // not. It is tested before the first point of this panel is written.
        if (partitions.size() + zones.size() > 256) {
            SVC_LOG(4, QStringLiteral("Site description refused: alarm panel points"));
            return SVC_ERR_INVALID_PARAMETER;
        }
        // Zones carry on the count of the partitions, which keeps the indexes distinct: two
        // partitions take 1 and 2, three zones after them 3 to 5.
        int idx = 0;
        for (const QJsonValue& p : partitions) {
            ++idx;
            if (const int rc = AddPoint(db, devId, idx, p.toString(), status, true, idx == 1 ? kPointArmed : kPointDisarmed))
                return rc;
        }
        for (const QJsonValue& z : zones) {
            ++idx;
            if (const int rc = AddPoint(db, devId, idx, z.toString(), status, false, kPointUnbypassed))
                return rc;
        }
    }
    return 0;
}

int FillAlarmPoints(sqlite3* db, std::list<CChannelBean>& listChn)
{
    for (CChannelBean& chn : listChn) {
        Stmt st(db, "SELECT is_partition, state FROM alarm_points WHERE chn_id=?1");
        st.Bind(1, chn.lChnId);
        // A channel without a row here keeps the values it came with; Finished tells that case
        // from a failed query.
        if (st.Step()) {
            chn.oAlarmPtChn.bPartition = st.Int(0);
            chn.oAlarmPtChn.nPointState = st.Int(1);
        } else if (const int rc = st.Finished()) {
            return rc;
        }
    }
    return 0;
}

} // namespace Devices
} // namespace Svc

using namespace Svc;

// Arming and disarming need alarm-panel permission 14, bypassing 15 (the
// rights table, keyed by the action). Each point answers for itself: 8 for
// an unknown point, 2 for a command of the other sort (arming a zone), the
// device's status while it is off line; the call fails only as a whole.
int CServiceManager::AlarmPointSetCommand(tagAlarmPointAction eAction, std::list<CBatchTaskResult>& listPoint)
{
    const int action = RawEnum(eAction);
    return RunKeyed("AlarmPointSetCommand", action, [&]() -> int {
        // Has to come first, because the choice of target below treats whatever is not one of the
        // first three actions as the end of a bypass.
        if (action < ALARM_POINT_ARM || action > ALARM_POINT_CANCEL_BYPASS)
            return int(SVC_ERR_INVALID_PARAMETER);
        const bool forPartition = action == ALARM_POINT_ARM || action == ALARM_POINT_DISARM;
        const int target = action == ALARM_POINT_ARM      ? Devices::kPointArmed
                           : action == ALARM_POINT_DISARM ? Devices::kPointDisarmed
                           : action == ALARM_POINT_BYPASS ? Devices::kPointBypassed
                                                          : Devices::kPointUnbypassed;
        // Results go into a copy that is swapped in only on success, so a call that fails as a
        // whole leaves the caller's list as it was.
        std::list<CBatchTaskResult> answers = listPoint;
        bool changed = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            changed = false;
            for (CBatchTaskResult& item : answers) {
                Stmt find(db, "SELECT p.is_partition, d.status FROM alarm_points p JOIN channels c ON c.id=p.chn_id"
                              " JOIN devices d ON d.id=c.device_id WHERE p.chn_id=?1");
                find.Bind(1, item.lId);
                if (!find.Step()) {
                    if (const int frc = find.Finished())
                        return frc;
                    item.nResult = SVC_ERR_OBJECT_NOT_FOUND;
                    continue;
                }
                // Arming a zone compares false with true and is refused, and so is bypassing a
                // partition. The loop goes on, so one refused point does not hold back the others.
                if ((find.Int(0) != 0) != forPartition) {
                    item.nResult = SVC_ERR_INVALID_PARAMETER;
                    continue;
                }
                if (!Devices::PanelPointOnline(find.Int(1))) {
                    item.nResult = find.Int(1);
                    continue;
                }
                Stmt set(db, "UPDATE alarm_points SET state=?2 WHERE chn_id=?1");
                set.Bind(1, item.lId).Bind(2, target);
                if (!set.Exec())
                    return int(SVC_ERR_DB_OPERATION_FAILED);
                // Reached also when the point already had the target state, since the update does
                // not compare; such a point counts as changed.
                item.nResult = 0;
                changed = true;
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        listPoint.swap(answers);
        // One event covers the whole list, and none is raised when no point took the command.
        if (changed) {
            SVC_LOG(2, QStringLiteral("Alarm points [%1] set to [%2]").arg(listPoint.size()).arg(target));
            Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED);
        }
        return 0;
    });
}

namespace Svc {
// As chn_id is the primary key, a channel has one state row at most. The cascade removes that row
// with its channel, which SQLite does only on connections where foreign keys are switched on.
SVC_MIGRATION("alarm_panels", 1,
              "CREATE TABLE alarm_points(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
              " is_partition INTEGER NOT NULL, state INTEGER NOT NULL);");
} // namespace Svc
