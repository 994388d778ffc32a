// Vehicle monitoring tasks of the facade: storing them, the progress of
// applying them to the LPR cameras, matching the plates those cameras read
// against them, and the vehicle makes the record searches filter by.
#include "Vehicles.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../alarms/Alarms.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>

using namespace Svc;
using namespace Svc::Vehicles;

namespace {

// FillTask reads these columns by position, 0 to 8, so a change of order here needs the same
// change there.
const char* const kTaskColumns = "id, status, name, start_time, end_time, alarm_type, cause, remarks, lib_id";
const int kLibChanged = 0;
const int kDefaultApplyMs = 2000;

// The makes the simulated cameras recognise, in display order: id, name.
const struct
{
    // The id is decoded as Latin-1 and the name as UTF-8 by the methods that hand them to clients;
    // keep ids to plain ASCII.
    const char* szId;
    const char* szName;
} kMakes[] = {
    // clang-format off
    {"audi", "Audi"},         {"bmw", "BMW"},           {"buick", "Buick"},         {"byd", "BYD"},
    {"cadillac", "Cadillac"}, {"chery", "Chery"},       {"chevrolet", "Chevrolet"}, {"citroen", "Citroen"},
    {"ford", "Ford"},         {"geely", "Geely"},       {"greatwall", "Great Wall"}, {"honda", "Honda"},
    {"hyundai", "Hyundai"},   {"jeep", "Jeep"},         {"kia", "Kia"},             {"landrover", "Land Rover"},
    {"lexus", "Lexus"},       {"mazda", "Mazda"},       {"benz", "Mercedes-Benz"},  {"mitsubishi", "Mitsubishi"},
    {"nissan", "Nissan"},     {"peugeot", "Peugeot"},   {"porsche", "Porsche"},     {"renault", "Renault"},
    {"skoda", "Skoda"},       {"subaru", "Subaru"},     {"tesla", "Tesla"},         {"toyota", "Toyota"},
    {"volkswagen", "Volkswagen"}, {"volvo", "Volvo"}};
// clang-format on

// Applying the task list to the cameras after a change: one run at a time,
// timed on the service clock (a fixed clock holds it where it is).
struct Apply
{
    // Guards the start and the duration together, since progress computed from the start of one
    // run and the duration of another would be wrong.
    std::mutex mutex;
    long long nStartMs = 0;
    // Zero means there is nothing to apply, which is also the state before the first task change.
    long long nDurationMs = 0;
};

// The object is not destroyed at exit, so its mutex stays valid for threads that still ask for
// progress during shutdown.
Apply& Applying()
{
    static Apply* apply = new Apply;
    return *apply;
}

// The duration for runs still to come; the one in progress keeps its own copy in Apply. It is
// atomic because it is read and written outside that mutex as well.
std::atomic<int>& ApplyMs()
{
    static std::atomic<int> ms{kDefaultApplyMs};
    return ms;
}

// A change during a run starts it over, so the progress can drop back to 0.
void StartApply()
{
    Apply& a = Applying();
    std::lock_guard<std::mutex> lock(a.mutex);
    a.nStartMs = Clock::NowMs();
    a.nDurationMs = ApplyMs().load();
}

int ApplyProgress()
{
    Apply& a = Applying();
    std::lock_guard<std::mutex> lock(a.mutex);
    // Also keeps the division below from dividing by zero.
    if (a.nDurationMs <= 0)
        return 100;
    // A clock set back behind the start counts as no time elapsed, not as negative progress. With
    // a duration of 2000 ms, 500 ms gives 25, and 2500 ms gives 125, which is capped at 100.
    const long long elapsed = std::max(0LL, Clock::NowMs() - a.nStartMs);
    return static_cast<int>(std::min(100LL, elapsed * 100 / a.nDurationMs));
}

// Reads the current row of a statement that selects kTaskColumns and adds the task's own vehicles
// with a second query. The result is built in a local, so the caller's task is unchanged if that
// query fails.
int FillTask(sqlite3* db, const Stmt& st, CVehicleTaskInfo& task)
{
    CVehicleTaskInfo t;
    t.lTaskId = st.Int64(0);
    t.nStatus = st.Int(1);
    t.strTaskName = st.Text(2);
    t.nStartTime = static_cast<N_TIME_T>(st.Int64(3));
    t.nEndTime = static_cast<N_TIME_T>(st.Int64(4));
    t.nAlarmType = st.Int(5);
    t.nCause = st.Int(6);
    t.strRemarks = st.Text(7);
    t.lLibId = st.Int64(8);
    // Library 0 marks a task with its own list of vehicles. For a library task the map stays empty
    // and the count below is 0, however many vehicles the library has.
    if (t.lLibId == 0) {
        Stmt members(db, "SELECT v.id, v.plate FROM vehicle_task_members m JOIN vehicles v ON v.id=m.vehicle_id"
                         " WHERE m.task_id=?1 ORDER BY v.id");
        members.Bind(1, t.lTaskId);
        while (members.Step())
            t.mapVehicles[members.Int64(0)] = members.Text(1);
        // Step ends the loop both at the last row and on a failure; Finished tells the two apart.
        if (const int rc = members.Finished())
            return rc;
    }
    t.nVehicleCount = static_cast<int>(t.mapVehicles.size());
    task = t;
    return 0;
}

// What a task may hold: a name, a known alarm type, cause and status, a
// period, and either an existing library or 1 to 32 existing vehicles.
int CheckTask(sqlite3* db, const CVehicleTaskInfo& task)
{
    if (const int rc = CheckText(task.strTaskName, Name(kMaxTaskName)))
        return rc;
    if (const int rc = CheckText(task.strRemarks, Remarks(kMaxTaskRemarks)))
        return rc;
    // Causes 1 to 5 are accepted, and kNoCause for a task without one.
    const bool causeKnown = (task.nCause >= 1 && task.nCause <= 5) || task.nCause == kNoCause;
    if (task.nAlarmType < 0 || task.nAlarmType > 1 || !causeKnown || (task.nStatus != 0 && task.nStatus != 1)
        || task.nStartTime > task.nEndTime)
        return SVC_ERR_INVALID_PARAMETER;
    // A library takes precedence: the vehicles passed along with it are neither checked here nor
    // stored by StoreMembers.
    if (task.lLibId > 0) {
        Stmt st(db, "SELECT 1 FROM vehicle_libs WHERE id=?1");
        st.Bind(1, task.lLibId);
        return st.Step() ? 0 : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    }
    // Library 0 with a list of vehicles is all that gets past this point; a negative library id is
    // refused.
    if (task.lLibId != 0 || task.mapVehicles.empty() || task.mapVehicles.size() > size_t(kMaxTaskVehicles))
        return SVC_ERR_INVALID_PARAMETER;
    // Just the ids are looked at. The plates in the map are not compared with the stored ones, and
    // they are not saved.
    for (const auto& v : task.mapVehicles) {
        Stmt st(db, "SELECT 1 FROM vehicles WHERE id=?1");
        st.Bind(1, v.first);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    }
    return 0;
}

// Replaces the whole list of a task. The task row must exist and lTaskId be set, so
// VehicleAddTaskInfo fills in the new id before calling it.
int StoreMembers(sqlite3* db, const CVehicleTaskInfo& task)
{
    Stmt clear(db, "DELETE FROM vehicle_task_members WHERE task_id=?1");
    clear.Bind(1, task.lTaskId);
    if (!clear.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Comes after the delete on purpose: a task switched from its own vehicles to a library must
    // lose its old list.
    if (task.lLibId > 0)
        return 0;
    for (const auto& v : task.mapVehicles) {
        Stmt st(db, "INSERT INTO vehicle_task_members(task_id, vehicle_id) VALUES(?1, ?2)");
        st.Bind(1, task.lTaskId).Bind(2, v.first);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

// A task change: the list's followers, the libraries whose in-use mark may
// have changed, and the run that applies the list to the cameras.
void Changed(long long lTaskId, const std::set<long long>& libs)
{
    // The run starts before the events go out, so a follower that asks for the progress on hearing
    // of the change sees the new run and not the 100 of the last one.
    StartApply();
    Service::Instance().Raise(SVC_EVENT_VEHICLE_TASKS_CHANGED, lTaskId);
    // The set merges equal ids, so a task that keeps its library raises one event for it. Ids of
    // 0, from tasks with their own vehicles, are passed over.
    for (long long lib : libs)
        if (lib > 0)
            Service::Instance().Raise(SVC_EVENT_VEHICLE_LIBRARY_TREE, lib, kLibChanged);
}

// 0 is a valid answer, a task with its own vehicles, so failures are told through rc. It is
// written just on failure, and callers must set it to 0 first.
long long LibraryOfTask(sqlite3* db, long long lTaskId, int& rc)
{
    Stmt st(db, "SELECT lib_id FROM vehicle_tasks WHERE id=?1");
    st.Bind(1, lTaskId);
    if (st.Step())
        return st.Int64(0);
    rc = st.Absent(SVC_ERR_VEHICLE_TASK_NOT_FOUND);
    return -1;
}

// Whether a vehicle of that plate is among what the task watches.
int WatchedVehicle(sqlite3* db, long long lTaskId, long long lLibId, const std::string& strPlate, long long& lVehicleId)
{
    // 0 stands for a plate that is not watched; the return value reports query failures alone.
    lVehicleId = 0;
    // The root library covers all vehicles, with no membership rows needed. Its query still
    // mentions ?2, in a condition that is true for the bound id, so that the same two binds fit
    // all three statements.
    const char* sql = lLibId == kRootLibrary
                          ? "SELECT id FROM vehicles WHERE plate=?1 AND ?2=?2 ORDER BY id LIMIT 1"
                      : lLibId > 0 ? "SELECT v.id FROM vehicles v JOIN vehicle_members m ON m.vehicle_id=v.id"
                                     " WHERE v.plate=?1 AND m.lib_id=?2 ORDER BY v.id LIMIT 1"
                                   : "SELECT v.id FROM vehicles v JOIN vehicle_task_members m ON m.vehicle_id=v.id"
                                     " WHERE v.plate=?1 AND m.task_id=?2 ORDER BY v.id LIMIT 1";
    Stmt st(db, sql);
    // The second value is the library for the first two queries and the task for the third.
    st.Bind(1, strPlate).Bind(2, lLibId > 0 ? lLibId : lTaskId);
    if (st.Step()) {
        lVehicleId = st.Int64(0);
        return 0;
    }
    // No row and no error returns 0 with lVehicleId still 0, an ordinary outcome that not-match
    // tasks depend on.
    return st.Finished();
}

} // namespace

namespace Svc {
namespace Vehicles {

// For callers without a connection: it fetches one for reading and leaves the work to
// MatchPlateIn. An empty plate is turned away before the connection is fetched.
int MatchPlate(long long lChnId, const std::string& strPlate, long long nTime, std::vector<TaskMatch>& vecMatch)
{
    vecMatch.clear();
    if (strPlate.empty())
        return SVC_ERR_INVALID_PARAMETER;
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    return MatchPlateIn(db, lChnId, strPlate, nTime, vecMatch);
}

// Finds the active tasks for the channel and time, then keeps those whose condition the plate
// meets. The result is empty after an error, since it is cleared first and filled in at the end.
int MatchPlateIn(sqlite3* db, long long lChnId, const std::string& strPlate, long long nTime, std::vector<TaskMatch>& vecMatch)
{
    vecMatch.clear();
    if (strPlate.empty())
        return SVC_ERR_INVALID_PARAMETER;
    CChannelBean chn;
    if (const int rc = Devices::LoadChannel(db, lChnId, chn))
        return rc;
    // A channel without the vehicle capability is no error: the call succeeds with no matches.
    if (!chn.nVehicleCap)
        return 0; // no plates are read there
    struct Task
    {
        long long lId;
        std::string strName;
        int nAlarmType;
        int nCause;
        long long lLibId;
    };
    std::vector<Task> tasks;
    // A task of no channel of its own watches every LPR channel.
    Stmt st(db, "SELECT id, name, alarm_type, cause, lib_id FROM vehicle_tasks"
                " WHERE status=1 AND start_time<=?2 AND end_time>=?2 AND (chn_id IS NULL OR chn_id=?1) ORDER BY id");
    // Both ends of the period count: a task from 100 to 200 applies at 100 and at 200.
    st.Bind(1, lChnId).Bind(2, nTime);
    while (st.Step())
        tasks.push_back({st.Int64(0), st.Text(1), st.Int(2), st.Int(3), st.Int64(4)});
    if (const int rc = st.Finished())
        return rc;
    std::vector<TaskMatch> out;
    for (const Task& t : tasks) {
        long long vehicle = 0;
        if (const int rc = WatchedVehicle(db, t.lId, t.lLibId, strPlate, vehicle))
            return rc;
        const bool watched = vehicle != 0;
        // Alarm type 0 wants a watched plate, type 1 one that is not watched. A plate on the list
        // keeps type 0 and skips type 1; an unknown plate does the reverse.
        if (watched != (t.nAlarmType == 0))
            continue;
        TaskMatch m;
        m.lTaskId = t.lId;
        m.strTaskName = t.strName;
        m.nAlarmType = t.nAlarmType;
        m.nCause = t.nCause;
        // Is 0 for a not-match task, as there is no vehicle to name.
        m.lVehicleId = vehicle;
        out.push_back(m);
    }
    vecMatch.swap(out);
    return 0;
}

// Raises one alarm per matching task, in task order, with the channel as the source. vecMatch
// stays filled even if raising the alarms fails.
int RaiseMatchAlarms(long long lChnId, const std::string& strPlate, long long nTime, std::vector<TaskMatch>& vecMatch,
                     std::vector<long long>* pAlarmIds)
{
    if (const int rc = MatchPlate(lChnId, strPlate, nTime, vecMatch))
        return rc;
    std::vector<Alarms::Spec> specs;
    for (const TaskMatch& m : vecMatch) {
        Alarms::Spec spec;
        spec.nType = m.nAlarmType == 0 ? ALARM_TYPE_VEHICLE_MATCH : ALARM_TYPE_VEHICLE_NOT_MATCH;
        spec.lSourceId = lChnId;
        spec.nLevel = 1;
        spec.nTime = nTime;
        specs.push_back(spec);
    }
    return Alarms::Raise(specs, pAlarmIds);
}

// The comparison is exact and minds the case: "audi" is found, "Audi" is not. The name returned is
// a constant of the table, so callers must not free it; an unknown id gives null.
const char* MakeName(const std::string& strId)
{
    for (const auto& make : kMakes)
        if (strId == make.szId)
            return make.szName;
    return nullptr;
}

} // namespace Vehicles
} // namespace Svc

void SimControl::SetVehicleTaskApplyMs(int nMilliseconds)
{
    // A negative value brings back the default of 2000 ms, and 0 makes later changes count as
    // applied at once.
    ApplyMs().store(nMilliseconds < 0 ? kDefaultApplyMs : nMilliseconds);
    Apply& a = Applying();
    std::lock_guard<std::mutex> lock(a.mutex);
    // A run in progress can be cut short but not stretched: with 2000 ms running, setting 500
    // shortens it to 500, while setting 5000 leaves it at 2000 until the next task change.
    a.nDurationMs = std::min<long long>(a.nDurationMs, ApplyMs().load());
}

int CServiceManager::VehicleGetTaskList(std::list<CVehicleTaskInfo>& listTask)
{
    return Run("VehicleGetTaskList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Tasks are gathered apart and moved over at the end, so an error leaves the caller's list
        // as it was. They are appended: what the list already held stays in front.
        std::list<CVehicleTaskInfo> out;
        Stmt st(db, (std::string("SELECT ") + kTaskColumns + " FROM vehicle_tasks ORDER BY id").c_str());
        while (st.Step()) {
            CVehicleTaskInfo task;
            if (const int rc = FillTask(db, st, task))
                return rc;
            out.push_back(task);
        }
        if (const int rc = st.Finished())
            return rc;
        listTask.splice(listTask.end(), out);
        return 0;
    });
}

int CServiceManager::VehicleGetTaskInfo(long long lTaskId, CVehicleTaskInfo& oTask)
{
    return Run("VehicleGetTaskInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, (std::string("SELECT ") + kTaskColumns + " FROM vehicle_tasks WHERE id=?1").c_str());
        st.Bind(1, lTaskId);
        if (!st.Step())
            return st.Absent(SVC_ERR_VEHICLE_TASK_NOT_FOUND);
        return FillTask(db, st, oTask);
    });
}

// A task added by a client watches every LPR channel of the site.
int CServiceManager::VehicleAddTaskInfo(CVehicleTaskInfo& oTask)
{
    return Run("VehicleAddTaskInfo", [&]() -> int {
        // Works on a copy, so that the caller's task receives just the new id, and just after the
        // write has succeeded.
        CVehicleTaskInfo task = oTask;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int r = CheckTask(db, task))
                return r;
            // The limit is checked in the same write as the insert, together with the contents of
            // the task.
            Stmt count(db, "SELECT COUNT(*) FROM vehicle_tasks");
            if (!count.Step())
                return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            if (count.Int(0) >= kMaxTasks)
                return SVC_ERR_NO_MORE_MONITORING_TASKS_ALLOWED;
            // The NULL channel is what MatchPlateIn reads as watching all LPR channels.
            Stmt st(db, "INSERT INTO vehicle_tasks(name, chn_id, status, start_time, end_time, alarm_type, cause, remarks, lib_id)"
                        " VALUES(?1, NULL, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
            // clang-format off
            st.Bind(1, task.strTaskName).Bind(2, task.nStatus).Bind(3, static_cast<long long>(task.nStartTime))
                .Bind(4, static_cast<long long>(task.nEndTime)).Bind(5, task.nAlarmType).Bind(6, task.nCause)
                .Bind(7, task.strRemarks).Bind(8, task.lLibId > 0 ? task.lLibId : 0);
            // clang-format on
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            task.lTaskId = sqlite3_last_insert_rowid(db);
            return StoreMembers(db, task);
        });
        // The events go out after the write has returned, not from inside it, and a refused task
        // raises none.
        if (rc == 0) {
            oTask.lTaskId = task.lTaskId;
            Changed(task.lTaskId, {task.lLibId});
        }
        return rc;
    });
}

// The whole record replaces the stored task; the channels it watches stay.
int CServiceManager::VehicleModifyTaskInfo(CVehicleTaskInfo& oTask)
{
    return Run("VehicleModifyTaskInfo", [&]() -> int {
        // Kept outside the write because the event for the library the task leaves is raised
        // afterwards.
        long long oldLib = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            int r = 0;
            // Must be read before the update overwrites it. An unknown task is reported here,
            // ahead of any fault in its contents.
            oldLib = LibraryOfTask(db, oTask.lTaskId, r);
            if (r)
                return r;
            if ((r = CheckTask(db, oTask)))
                return r;
            // Leaves chn_id out, so a seeded task stays on its own channel and a client's task
            // keeps watching them all.
            Stmt st(db, "UPDATE vehicle_tasks SET name=?2, status=?3, start_time=?4, end_time=?5, alarm_type=?6, cause=?7,"
                        " remarks=?8, lib_id=?9 WHERE id=?1");
            // clang-format off
            st.Bind(1, oTask.lTaskId).Bind(2, oTask.strTaskName).Bind(3, oTask.nStatus)
                .Bind(4, static_cast<long long>(oTask.nStartTime)).Bind(5, static_cast<long long>(oTask.nEndTime))
                .Bind(6, oTask.nAlarmType).Bind(7, oTask.nCause).Bind(8, oTask.strRemarks)
                .Bind(9, oTask.lLibId > 0 ? oTask.lLibId : 0);
            // clang-format on
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            return StoreMembers(db, oTask);
        });
        // Both the old and the new library are passed on, since either may have changed its in-use
        // mark.
        if (rc == 0)
            Changed(oTask.lTaskId, {oldLib, oTask.lLibId});
        return rc;
    });
}

int CServiceManager::VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& listTask)
{
    return Run("VehicleDeleteTaskInfoList", [&]() -> int {
        // The results are written into a copy, so the caller's list changes just when the whole
        // batch went through.
        std::list<CBatchTaskResult> results = listTask;
        std::set<long long> libs;
        bool deleted = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (CBatchTaskResult& r : results) {
                int code = 0;
                const long long lib = LibraryOfTask(db, r.lId, code);
                // A database failure ends the batch. Any other code, such as an unknown task, is
                // noted for that entry and the rest go on. An id listed twice is deleted the first
                // time and not found the second.
                if (code == SVC_ERR_DB_OPERATION_FAILED)
                    return code;
                if (code == 0) {
                    // The rows in vehicle_task_members are left to the ON DELETE CASCADE of that
                    // table.
                    Stmt st(db, "DELETE FROM vehicle_tasks WHERE id=?1");
                    st.Bind(1, r.lId);
                    if (!st.Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                    libs.insert(lib);
                    deleted = true;
                }
                r.nResult = code;
            }
            return 0;
        });
        if (rc == 0) {
            listTask.swap(results);
            // If no entry was deleted there is no event and no new run. The id -1 takes the place
            // of a single task id, as a batch may cover several.
            if (deleted)
                Changed(-1, libs);
        }
        return rc;
    });
}

// The progress of applying the last task change to the cameras, shared by
// the face and vehicle task pages: 100 once nothing is left to apply.
int CServiceManager::FaceGetTaskProgress(int& nProgress)
{
    return Run("FaceGetTaskProgress", [&]() -> int {
        nProgress = ApplyProgress();
        return 0;
    });
}

int CServiceManager::VehicleGetCarLogoIdList(std::list<QString>& listLogoId)
{
    return Run("VehicleGetCarLogoIdList", [&]() -> int {
        std::list<QString> ids;
        for (const auto& make : kMakes)
            ids.push_back(QString::fromLatin1(make.szId));
        // Replaces the caller's list, where VehicleGetTaskList appends to it.
        listLogoId.swap(ids);
        return 0;
    });
}

int CServiceManager::VehicleGetCarLogoName(const QString& strLogoId, QString& strName)
{
    return Run("VehicleGetCarLogoName", [&]() -> int {
        // An unknown id leaves strName untouched.
        const char* name = MakeName(strLogoId.toStdString());
        if (!name)
            return SVC_ERR_OBJECT_NOT_FOUND;
        strName = QString::fromUtf8(name);
        return 0;
    });
}
