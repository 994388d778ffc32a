// Face monitoring tasks of the facade: each face channel holds up to 16
// tasks, each comparing the channel's faces against libraries of the
// channel's own device.
#include "Faces.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"

#include <sqlite3.h>

#include <set>
#include <vector>

using namespace Svc;
using namespace Svc::Faces;

namespace {

const char* const kTaskColumns = "id, chn_id, status, monitor_type, name, remarks, threshold, start_time, end_time";

int FillTask(sqlite3* db, const Stmt& st, CFaceTaskInfo& task)
{
    CFaceTaskInfo t;
    t.lTaskId = st.Int64(0);
    t.lstChnId.push_back(st.Int64(1));
    t.nStatus = st.Int(2);
    t.nMonitorType = st.Int(3);
    t.strTaskName = st.Text(4);
    t.strRemarks = st.Text(5);
    t.nThreshold = st.Int(6);
    t.nStartTime = static_cast<N_TIME_T>(st.Int64(7));
    t.nEndTime = static_cast<N_TIME_T>(st.Int64(8));
    Stmt libs(db, "SELECT lib_id FROM face_task_libs WHERE task_id=?1 ORDER BY sort");
    libs.Bind(1, t.lTaskId);
    while (libs.Step())
        t.lstLibId.push_back(libs.Int64(0));
    if (const int rc = libs.Finished())
        return rc;
    task = t;
    return 0;
}

// The task as the channel may hold it: a name, a known type and threshold,
// and at least one library, each on the channel's own device.
int CheckTask(sqlite3* db, long long lChnId, const CFaceTaskInfo& task)
{
    if (const int rc = CheckText(task.strTaskName, Name(kMaxTaskName)))
        return rc;
    if (const int rc = CheckText(task.strRemarks, Remarks(kMaxRemarks)))
        return rc;
    if (task.nMonitorType < 0 || task.nMonitorType > 2 || task.nThreshold < 0 || task.nThreshold > 100 || task.lstLibId.empty())
        return SVC_ERR_INVALID_PARAMETER;
    const long long dev = Devices::DeviceOfChannel(lChnId);
    for (long long lib : task.lstLibId) {
        if (DeviceOfLibrary(lib) != dev)
            return SVC_ERR_INVALID_PARAMETER;
        Stmt st(db, "SELECT 1 FROM face_libs WHERE id=?1");
        st.Bind(1, lib);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    }
    return 0;
}

int StoreLibs(sqlite3* db, long long lTaskId, const std::list<long long>& listLib)
{
    Stmt clear(db, "DELETE FROM face_task_libs WHERE task_id=?1");
    clear.Bind(1, lTaskId);
    if (!clear.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    int sort = 0;
    std::set<long long> seen;
    for (long long lib : listLib) {
        if (!seen.insert(lib).second)
            continue;
        Stmt st(db, "INSERT INTO face_task_libs(task_id, lib_id, sort) VALUES(?1, ?2, ?3)");
        st.Bind(1, lTaskId).Bind(2, lib).Bind(3, ++sort);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

} // namespace

int CServiceManager::FaceGetTaskList(int nStart, int nCount, const long long& lChnId, std::list<CFaceTaskInfo>& listTask)
{
    return Run("FaceGetTaskList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (nStart < 0 || nCount < 0)
            return SVC_ERR_INVALID_PARAMETER;
        std::list<CFaceTaskInfo> out;
        Stmt st(db, (std::string("SELECT ") + kTaskColumns + " FROM face_tasks WHERE chn_id=?1 ORDER BY id LIMIT ?2 OFFSET ?3").c_str());
        st.Bind(1, lChnId).Bind(2, nCount).Bind(3, nStart);
        while (st.Step()) {
            CFaceTaskInfo task;
            if (const int rc = FillTask(db, st, task))
                return rc;
            out.push_back(task);
        }
        if (const int rc = st.Finished())
            return rc;
        listTask.swap(out);
        return 0;
    });
}

int CServiceManager::FaceGetTaskInfo(long long lTaskId, CFaceTaskInfo& oTask)
{
    return Run("FaceGetTaskInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, (std::string("SELECT ") + kTaskColumns + " FROM face_tasks WHERE id=?1").c_str());
        st.Bind(1, lTaskId);
        if (!st.Step())
            return st.Absent(SVC_ERR_FACE_TASK_NOT_FOUND);
        return FillTask(db, st, oTask);
    });
}

// The record's own id and channel list are not looked at: copies pass the
// source task's record and name the target channel here.
int CServiceManager::FaceAddTaskInfo(long long lChnId, CFaceTaskInfo& oTask)
{
    return Run("FaceAddTaskInfo", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CChannelBean chn;
            Stmt face(db, "SELECT 1 FROM face_channels WHERE chn_id=?1");
            face.Bind(1, lChnId);
            if (!face.Step())
                return face.Absent(SVC_ERR_SELECT_ONE_VIDEO_CHANNEL);
            if (const int r = Devices::LoadChannel(db, lChnId, chn))
                return r;
            if (!Devices::IsOnline(chn.nStatus))
                return SVC_ERR_CAMERA_OFFLINE;
            if (const int r = CheckTask(db, lChnId, oTask))
                return r;
            Stmt count(db, "SELECT COUNT(*) FROM face_tasks WHERE chn_id=?1");
            count.Bind(1, lChnId);
            if (!count.Step())
                return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
            if (count.Int(0) >= kMaxTasksPerChannel)
                return SVC_ERR_CHANNEL_MONITORING_LIMIT;
            Stmt st(db, "INSERT INTO face_tasks(chn_id, name, remarks, monitor_type, threshold, status, start_time, end_time)"
                        " VALUES(?1, ?2, ?3, ?4, ?5, 1, ?6, ?7)");
            // clang-format off
            st.Bind(1, lChnId).Bind(2, oTask.strTaskName).Bind(3, oTask.strRemarks).Bind(4, oTask.nMonitorType)
                .Bind(5, oTask.nThreshold).Bind(6, static_cast<long long>(oTask.nStartTime)).Bind(7, static_cast<long long>(oTask.nEndTime));
            // clang-format on
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            return StoreLibs(db, sqlite3_last_insert_rowid(db), oTask.lstLibId);
        });
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_FACE_TASKS_CHANGED, lChnId);
        return rc;
    });
}

int CServiceManager::FaceModifyTaskInfo(CFaceTaskInfo& oTask)
{
    return Run("FaceModifyTaskInfo", [&]() -> int {
        long long chnId = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt find(db, "SELECT chn_id FROM face_tasks WHERE id=?1");
            find.Bind(1, oTask.lTaskId);
            if (!find.Step())
                return find.Absent(SVC_ERR_FACE_TASK_NOT_FOUND);
            chnId = find.Int64(0);
            if (const int r = CheckTask(db, chnId, oTask))
                return r;
            Stmt st(db, "UPDATE face_tasks SET name=?2, remarks=?3, monitor_type=?4, threshold=?5 WHERE id=?1");
            st.Bind(1, oTask.lTaskId).Bind(2, oTask.strTaskName).Bind(3, oTask.strRemarks).Bind(4, oTask.nMonitorType).Bind(5, oTask.nThreshold);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            return StoreLibs(db, oTask.lTaskId, oTask.lstLibId);
        });
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_FACE_TASKS_CHANGED, chnId);
        return rc;
    });
}

int CServiceManager::FaceDeleteTaskInfoList(long long lChnId, std::list<CBatchTaskResult>& listTask)
{
    return Run("FaceDeleteTaskInfoList", [&]() -> int {
        std::list<CBatchTaskResult> results = listTask;
        bool deleted = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (CBatchTaskResult& r : results) {
                Stmt st(db, "DELETE FROM face_tasks WHERE id=?1 AND chn_id=?2");
                st.Bind(1, r.lId).Bind(2, lChnId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                r.nResult = sqlite3_changes(db) == 1 ? 0 : SVC_ERR_FACE_TASK_NOT_FOUND;
                deleted = deleted || r.nResult == 0;
            }
            return 0;
        });
        if (rc == 0) {
            listTask.swap(results);
            if (deleted)
                Service::Instance().Raise(SVC_EVENT_FACE_TASKS_CHANGED, lChnId);
        }
        return rc;
    });
}
