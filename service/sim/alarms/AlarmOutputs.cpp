// Alarm outputs of the devices: their state (triggered or cleared), read and
// switched. An output never switched reads as cleared.
#include "Alarms.h"
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../users/Capability.h"

#include <sqlite3.h>

using namespace Svc;

namespace {

// These numbers are what alarm_out_state.state holds and what callers get in nOutState, so
// changing one would give rows already stored another meaning.
const int kStateTriggered = 0;
const int kStateCleared = 1;
// Reported but not written to the table here: it marks a list entry whose id belongs to no alarm
// output channel.
const int kStateUnknown = 2;

} // namespace

// Each entry is an output by its channel id; its state is filled in.
int CServiceManager::GetAlarmOutputStatus(std::list<CChannelBean>& listChn)
{
    return Run("GetAlarmOutputStatus", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        for (CChannelBean& chn : listChn) {
            // The LEFT JOIN keeps the channel's row even when no state was ever stored, and
            // COALESCE then yields cleared. A missing row therefore means only that the id is no
            // alarm output, not that the output was never switched.
            Stmt st(db, "SELECT COALESCE(s.state, ?2), c.idx FROM channels c LEFT JOIN alarm_out_state s ON s.chn_id=c.id"
                        " WHERE c.id=?1 AND c.kind=?3");
            st.Bind(1, chn.lChnId).Bind(2, kStateCleared).Bind(3, static_cast<int>(CHN_TYPE_ALARM_OUT));
            if (st.Step()) {
                chn.oAlarmOutStatus.nOutState = st.Int(0);
                chn.oAlarmOutStatus.lStatusData = st.Int64(1); // the output's number on its device
            } else if (const int rc = st.Finished())
                return rc;
            else
                chn.oAlarmOutStatus.nOutState = kStateUnknown;
        }
        return int(SVC_OK);
    });
}

// Switching an output acts on the site's equipment: it needs alarm
// configuration, like raising a manual alarm.
int CServiceManager::SetAlarmOutputStatus(tagAlarmOutAction eAction, std::list<CChannelBean>& listChn)
{
    return Run("SetAlarmOutputStatus", [&]() -> int {
        if (eAction != ALARM_OUT_TRIGGER && eAction != ALARM_OUT_CLEAR)
            return int(SVC_ERR_INVALID_PARAMETER);
        const int state = eAction == ALARM_OUT_TRIGGER ? kStateTriggered : kStateCleared;
        // The beans are left alone inside this write. They get their new state only after the
        // whole list went through, so a call that fails halfway leaves the caller's list as it
        // was.
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (const CChannelBean& chn : listChn) {
                Stmt known(db, "SELECT 1 FROM channels WHERE id=?1 AND kind=?2");
                known.Bind(1, chn.lChnId).Bind(2, static_cast<int>(CHN_TYPE_ALARM_OUT));
                // A false Step means either no row or a failed read. Finished tells them apart:
                // nonzero is the database error, zero means the id is not an alarm output.
                if (!known.Step())
                    return known.Finished() ? known.Finished() : int(SVC_ERR_OBJECT_NOT_FOUND);
                // chn_id is the primary key, so the first switch of an output inserts its row and
                // later ones overwrite it. Switching to the state it already has succeeds as well.
                Stmt st(db, "INSERT INTO alarm_out_state(chn_id, state) VALUES(?1, ?2)"
                            " ON CONFLICT(chn_id) DO UPDATE SET state=excluded.state");
                st.Bind(1, chn.lChnId).Bind(2, state);
                if (!st.Exec())
                    return int(SVC_ERR_DB_OPERATION_FAILED);
            }
            return int(SVC_OK);
        });
        if (rc == SVC_OK)
            for (CChannelBean& chn : listChn) {
                chn.oAlarmOutStatus.nOutState = state;
                SVC_LOG(2, QStringLiteral("Alarm output [%1] %2").arg(chn.lChnId).arg(state == kStateTriggered ? "triggered" : "cleared"));
            }
        return rc;
    });
}

namespace Svc {

// Unlike SetAlarmOutputStatus, this takes one output and looks at the status of the device behind
// it before writing.
int Alarms::TriggerOutputForAlarm(long long lOutputChnId)
{
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt known(db, "SELECT d.status FROM channels c JOIN devices d ON d.id=c.device_id WHERE c.id=?1 AND c.kind=?2");
        known.Bind(1, lOutputChnId).Bind(2, static_cast<int>(CHN_TYPE_ALARM_OUT));
        if (!known.Step())
            return known.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        const int status = known.Int(0);
        // Status 0, 5095 and 5116 let the switch go on. With any other value, 1 for example, the
        // call ends in SVC_ERR_DISCONNECTED before the state row is touched.
        if (status != 0 && status != 5095 && status != 5116)
            return int(SVC_ERR_DISCONNECTED);
        Stmt st(db, "INSERT INTO alarm_out_state(chn_id, state) VALUES(?1, ?2)"
                    " ON CONFLICT(chn_id) DO UPDATE SET state=excluded.state");
        st.Bind(1, lOutputChnId).Bind(2, kStateTriggered);
        return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc == 0)
        SVC_LOG(2, QStringLiteral("Alarm output [%1] triggered by alarm linkage").arg(lOutputChnId));
    return rc;
}

SVC_MIGRATION("alarm_outputs", 1,
              "CREATE TABLE alarm_out_state(chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,"
              " state INTEGER NOT NULL);");
} // namespace Svc
