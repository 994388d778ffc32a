// Opening and closing doors: each item of a command is checked and carried
// out on its own (a door that is off line fails alone), the states are
// stored in one transaction, and a watcher raises "Door Held Open" for a
// door left open past its time.
#include "Doors.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../alarms/Alarms.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/PeriodicWorker.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"

#include <vector>

#include <sqlite3.h>

namespace Svc {
namespace Doors {
namespace {

const int kTickMs = 500;
const int kAlarmLevel = 2;

// One item of a command: 0, or the code the item fails with.
int SetDoor(sqlite3* db, long long lChnId, int nState, long long nNow, bool& bChanged)
{
    CChannelBean chn;
    if (const int rc = Devices::LoadChannel(db, lChnId, chn, SVC_ERR_OBJECT_NOT_FOUND))
        return rc;
    if (chn.nChnType != CHN_TYPE_DOOR)
        return SVC_ERR_INVALID_PARAMETER;
    if (!Devices::IsOnline(chn.nStatus))
        return chn.nStatus != 0 ? chn.nStatus : int(SVC_ERR_DISCONNECTED);
    bChanged = chn.oDoorChn.nDoorState != nState;
    if (!bChanged)
        return 0;
    Stmt st(db, "INSERT INTO door_states(channel_id, state, since, alarmed) VALUES(?1, ?2, ?3, 0)"
                " ON CONFLICT(channel_id) DO UPDATE SET state=excluded.state, since=excluded.since, alarmed=0");
    st.Bind(1, lChnId).Bind(2, nState).Bind(3, nNow);
    return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
}

struct Engine
{
    PeriodicWorker worker;
};

Engine& TheEngine()
{
    // Never destroyed: the service's shutdown stops and joins its thread,
    // whatever path the process ends by.
    static auto* e = new Engine;
    return *e;
}

} // namespace

int CheckHeldOpen()
{
    if (!Service::Instance().LoggedIn() || !Store::Instance().IsOpen())
        return 0;
    const long long now = Clock::NowMs() / 1000;
    std::vector<long long> due;
    // Marked first, so a door raises its alarm once however often this runs.
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        due.clear();
        Stmt st(db, "SELECT channel_id FROM door_states WHERE state=0 AND alarmed=0 AND since<=?1 ORDER BY channel_id");
        st.Bind(1, now - kHeldOpenSeconds);
        while (st.Step())
            due.push_back(st.Int64(0));
        if (const int read = st.Finished())
            return read;
        for (long long chn : due) {
            Stmt mark(db, "UPDATE door_states SET alarmed=1 WHERE channel_id=?1");
            mark.Bind(1, chn);
            if (!mark.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return 0;
    });
    if (rc != 0)
        return -rc;
    std::vector<Alarms::Spec> alarms;
    for (long long chn : due) {
        Alarms::Spec s;
        s.nType = ALARM_TYPE_DOOR_ACCESS;
        s.nSubType = kHeldOpenSubType;
        s.lSourceId = chn;
        s.nLevel = kAlarmLevel;
        alarms.push_back(s);
    }
    if (const int raised = Alarms::Raise(alarms)) {
        SVC_LOG(4, QStringLiteral("Door held open alarm failed [%1]").arg(raised));
        return -raised;
    }
    return static_cast<int>(alarms.size());
}

void StartEngine()
{
    Engine& e = TheEngine();
    if (e.worker.Running())
        return;
    e.worker.Start(
        std::chrono::milliseconds(kTickMs), [] { CheckHeldOpen(); }, PeriodicWorker::First::Step);
}

void StopEngine()
{
    Engine& e = TheEngine();
    e.worker.Stop();
}

} // namespace Doors
} // namespace Svc

using namespace Svc;

int CServiceManager::DoorSetCommand(tagDoorAction eAction, std::list<CBatchTaskResult>& listDoor)
{
    return Run("DoorSetCommand", [&]() -> int {
        if ((eAction != DOOR_OPEN && eAction != DOOR_CLOSE) || listDoor.empty())
            return SVC_ERR_INVALID_PARAMETER;
        const int state = eAction == DOOR_OPEN ? 0 : 1;
        const long long now = Clock::NowMs() / 1000;
        bool changed = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            changed = false;
            for (CBatchTaskResult& item : listDoor) {
                bool one = false;
                item.nResult = Doors::SetDoor(db, item.lId, state, now, one);
                // A store that fails fails the whole command; nothing is kept.
                if (item.nResult == SVC_ERR_DB_OPERATION_FAILED)
                    return item.nResult;
                changed = changed || one;
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        for (const CBatchTaskResult& item : listDoor)
            SVC_LOG(2, QStringLiteral("Door [%1] %2: [%3]").arg(item.lId).arg(state == 0 ? "open" : "close").arg(item.nResult));
        if (changed)
            Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
        return 0;
    });
}

SVC_MIGRATION("doors", 1,
              "CREATE TABLE door_states(channel_id INTEGER PRIMARY KEY, state INTEGER NOT NULL, since INTEGER NOT NULL,"
              " alarmed INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX door_states_open ON door_states(state, alarmed, since);");
