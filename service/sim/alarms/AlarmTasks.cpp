// Alarm-to-wall tasks: stored wall layouts (windows, their splits and the
// channels and streams of their panes) that an alarm plan puts on a wall.
// A task only lays out a wall the operator may pick (client-operation flag).
// Windows drawn in the editor arrive with temporary ids below 1; the store
// gives them ids of their own, unique within the task, and hands them back.
// Event 75 reports a changed task list.
#include "Alarms.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../devices/DeviceStore.h"
#include "../core/SiteSeeds.h"
#include "../walls/WallStore.h"

#include <QtCore/QString>

#include <algorithm>
#include <set>
#include <sqlite3.h>

using namespace Svc;

namespace {

const size_t kWindowNameBytes = 64;
const int kTaskNameChars = 64;
const int kTaskRemarkChars = 128;

// Everything a task must be before it is stored; the windows are checked
// against the wall's own limits.
int CheckTask(sqlite3* db, const CVideoWallScene& oTask)
{
    if (const int rc = CheckText(oTask.strName, Name(kTaskNameChars)))
        return rc;
    if (const int rc = CheckText(oTask.strRemarks, Remarks(kTaskRemarkChars)))
        return rc;
    CVideoWallInfo wall;
    if (const int rc = Walls::LoadWall(db, oTask.lWallId, wall))
        return rc;
    CADUCapability cap;
    if (const int rc = Walls::CapabilityOf(db, wall, cap))
        return rc;
    // The operator's flag is looked at only after the wall and its capability have loaded, so an
    // unknown wall answers with its own error rather than this one.
    if (!cap.cClientOperate)
        return SVC_ERR_DEVICE_FUNCTION_NOT_SUPPORTED;
    // A limit of 0 or less counts as no limit; otherwise the window count may equal it but not
    // pass it.
    if (cap.nMaxWnd > 0 && static_cast<int>(oTask.listWnd.size()) > cap.nMaxWnd)
        return SVC_ERR_INVALID_PARAMETER;
    std::set<int> ids;
    std::set<int> numbers;
    for (const CVideoWallSceneWndBean& w : oTask.listWnd) {
        // Only ids above 0 must differ. Several new windows may all arrive with id 0, since each
        // gets its own id when stored.
        if (w.nWndId > 0 && !ids.insert(w.nWndId).second)
            return SVC_ERR_INVALID_PARAMETER;
        // Window numbers above 0 must be unique as well. A number of 0 or below may repeat and is
        // stored as it came, because StoredWindows replaces ids but never numbers.
        if (w.nWndNo > 0 && !numbers.insert(w.nWndNo).second)
            return SVC_ERR_INVALID_PARAMETER;
        // Edges may coincide, so a window of zero width or height passes; only negative origins
        // and swapped edges are refused.
        if (w.nLeft < 0 || w.nTop < 0 || w.nRight < w.nLeft || w.nBottom < w.nTop)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckText(w.strName, Optional(kWindowNameBytes).InBytes()))
            return rc;
        // A layout without panes is refused here, which also means the pane loop below has a real
        // upper bound to test against.
        const int panes = Walls::PaneCount(w.nLayout);
        if (panes == 0)
            return SVC_ERR_INVALID_PARAMETER;
        for (const auto& p : w.mapSubWnd) {
            // Panes are keyed from 0, so a layout of 4 panes takes keys 0 to 3. The key must equal
            // the pane's own id because StoredWindows rebuilds that id from the key. Panes may be
            // missing from the map: only those present are checked.
            if (p.first < 0 || p.first >= panes || p.second.nSubWndId != p.first)
                return SVC_ERR_INVALID_PARAMETER;
            if (p.second.nStream < 0 || p.second.nStream > 2)
                return SVC_ERR_INVALID_PARAMETER;
            // Channel 0 marks a pane with nothing assigned and is not looked up. Any other id must
            // load as a channel, or the whole task is refused.
            if (p.second.lChnId != 0) {
                CChannelBean chn;
                if (const int rc = Devices::LoadChannel(db, p.second.lChnId, chn, SVC_ERR_OBJECT_NOT_FOUND))
                    return rc;
            }
        }
    }
    return SVC_OK;
}

// The windows as they are stored: temporary ids replaced, nothing of a
// running wall (handles, states, sequences, audio) kept.
std::list<CVideoWallSceneWndBean> StoredWindows(const std::list<CVideoWallSceneWndBean>& listWnd)
{
    // New ids start above the highest one already in use, so a fresh id cannot collide with a kept
    // one wherever it stands in the list. Windows with ids 3, 0 and -1 start next at 4 and come
    // out as 3, 4 and 5; a list holding only zeros is numbered from 1.
    int next = 1;
    for (const CVideoWallSceneWndBean& w : listWnd)
        next = std::max(next, w.nWndId + 1);
    std::list<CVideoWallSceneWndBean> stored;
    for (const CVideoWallSceneWndBean& w : listWnd) {
        // Fields are copied one by one into a fresh bean, so a field added to the bean is not
        // stored until it is copied here too. The same goes for the panes below.
        CVideoWallSceneWndBean s;
        s.nWndId = w.nWndId > 0 ? w.nWndId : next++;
        s.nWndNo = w.nWndNo;
        s.nSubKind = w.nSubKind;
        s.strName = w.strName;
        s.nLayout = w.nLayout;
        s.nLayer = w.nLayer;
        s.nLeft = w.nLeft;
        s.nTop = w.nTop;
        s.nRight = w.nRight;
        s.nBottom = w.nBottom;
        s.lChnId = w.lChnId;
        for (const auto& p : w.mapSubWnd) {
            CVideoWallSceneSubWndInfo pane;
            pane.nSubWndId = p.first;
            pane.lChnId = p.second.lChnId;
            pane.nChnKind = p.second.nChnKind;
            pane.nStream = p.second.nStream;
            pane.nPreset = p.second.nPreset;
            s.mapSubWnd[p.first] = pane;
        }
        stored.push_back(s);
    }
    return stored;
}

// A negative id inserts, any other updates that row. Returns 0 or an error code; after an insert
// the callers read the new id from the same connection, so no other insert may come between.
int WriteTask(sqlite3* db, long long lTaskId, const CVideoWallScene& oTask, const QByteArray& windows)
{
    if (lTaskId < 0) {
        Stmt st(db, "INSERT INTO alarm_wall_tasks(wall_id, name, remarks, windows) VALUES(?1, ?2, ?3, ?4)");
        st.Bind(1, oTask.lWallId).Bind(2, oTask.strName).Bind(3, oTask.strRemarks).BindBlob(4, windows);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        return KeepNarrowId(db, "alarm_wall_tasks", sqlite3_last_insert_rowid(db));
    }
    Stmt st(db, "UPDATE alarm_wall_tasks SET wall_id=?2, name=?3, remarks=?4, windows=?5 WHERE id=?1");
    st.Bind(1, lTaskId).Bind(2, oTask.lWallId).Bind(3, oTask.strName).Bind(4, oTask.strRemarks).BindBlob(5, windows);
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // SQLite counts the rows the WHERE clause matched, even when the new values equal the old.
    // Saving an unchanged task therefore succeeds, and zero rows means the id does not exist.
    return sqlite3_changes(db) > 0 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
}

void TasksChanged()
{
    Service::Instance().Raise(SVC_EVENT_ALARM_WALL_TASKS_CHANGED);
}

} // namespace

// Stores a task through the same check and write as AlarmAddTask, but directly on the connection
// passed in: it opens no transaction and raises no event. The task gets its id and final windows
// only on success.
int Svc::Seeds::AlarmWallTask(sqlite3* pDb, CVideoWallScene& oTask)
{
    const std::list<CVideoWallSceneWndBean> windows = StoredWindows(oTask.listWnd);
    if (const int invalid = CheckTask(pDb, oTask))
        return invalid;
    if (const int rc = WriteTask(pDb, -1, oTask, Walls::WindowsToJson(windows)))
        return rc;
    oTask.lTaskId = sqlite3_last_insert_rowid(pDb);
    oTask.listWnd = windows;
    return SVC_OK;
}

int CServiceManager::AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& listTask)
{
    listTask.clear();
    return Run("AlarmGetAllTasks", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Rows gather in a local list and are handed over only once Finished reports no error. A
        // read that breaks off midway leaves the caller with an empty list, not a partial one.
        std::list<CVideoWallSceneInfo> tasks;
        Stmt st(db, "SELECT id, wall_id, name, remarks FROM alarm_wall_tasks ORDER BY id");
        while (st.Step()) {
            CVideoWallSceneInfo t;
            t.lId = st.Int64(0);
            t.lWallId = st.Int64(1);
            t.strName = st.Text(2);
            t.strRemarks = st.Text(3);
            tasks.push_back(t);
        }
        if (const int rc = st.Finished())
            return rc;
        listTask.swap(tasks);
        return SVC_OK;
    });
}

int CServiceManager::AlarmGetTask(long long lTaskId, CVideoWallScene& oTask)
{
    return Run("AlarmGetTask", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return Walls::ReadAlarmTask(db, lTaskId, oTask);
    });
}

int CServiceManager::AlarmAddTask(CVideoWallScene& oTask)
{
    return Run("AlarmAddTask", [&]() -> int {
        const std::list<CVideoWallSceneWndBean> windows = StoredWindows(oTask.listWnd);
        // Filled inside the transaction, where the connection that did the insert is at hand, and
        // copied to the task only after Write has returned 0. A failed add leaves the caller's
        // task as it was.
        long long id = -1;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int invalid = CheckTask(db, oTask))
                return invalid;
            if (const int w = WriteTask(db, -1, oTask, Walls::WindowsToJson(windows)))
                return w;
            id = sqlite3_last_insert_rowid(db);
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        oTask.lTaskId = id;
        oTask.listWnd = windows;
        oTask.listLed.clear();
        SVC_LOG(2, QStringLiteral("Alarm wall task added [%1] on wall [%2]").arg(id).arg(oTask.lWallId));
        // Raised after Write has returned, so a client that reloads the list on this event finds
        // the new task.
        TasksChanged();
        return SVC_OK;
    });
}

int CServiceManager::AlarmModifyTask(CVideoWallScene& oTask)
{
    return Run("AlarmModifyTask", [&]() -> int {
        // WriteTask takes a negative id as a request to insert, so without this test modifying
        // such a task would create a new one.
        if (oTask.lTaskId < 0)
            return SVC_ERR_OBJECT_NOT_FOUND;
        const std::list<CVideoWallSceneWndBean> windows = StoredWindows(oTask.listWnd);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int invalid = CheckTask(db, oTask))
                return invalid;
            return WriteTask(db, oTask.lTaskId, oTask, Walls::WindowsToJson(windows));
        });
        if (rc != 0)
            return rc;
        oTask.listWnd = windows;
        oTask.listLed.clear();
        SVC_LOG(2, QStringLiteral("Alarm wall task modified [%1]").arg(oTask.lTaskId));
        TasksChanged();
        return SVC_OK;
    });
}

// Each task answers for itself in its result: one that is gone answers 8,
// the others go. The call answers 0 once the batch ran.
int CServiceManager::AlarmDelTask(std::list<CBatchTaskResult>& listTask)
{
    return Run("AlarmDelTask", [&]() -> int {
        if (listTask.empty())
            return SVC_ERR_INVALID_PARAMETER;
        // Results are filled in on a copy, so if a statement fails and the batch is given up, the
        // caller's list does not report deletions that did not last.
        std::list<CBatchTaskResult> results = listTask;
        bool deleted = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (CBatchTaskResult& item : results) {
                Stmt st(db, "DELETE FROM alarm_wall_tasks WHERE id=?1");
                st.Bind(1, item.lId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                // An id listed twice answers success the first time and not found the second, as
                // its row is gone by then.
                item.nResult = sqlite3_changes(db) > 0 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
                deleted = deleted || item.nResult == SVC_OK;
            }
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        listTask = results;
        // One event covers the whole batch, and none is raised when no row was deleted.
        if (deleted)
            TasksChanged();
        return SVC_OK;
    });
}

namespace Svc {
// AUTOINCREMENT keeps SQLite from reusing the id of a deleted task, so an id held elsewhere cannot
// come to mean a different task.
SVC_MIGRATION("alarm_wall_tasks", 1,
              "CREATE TABLE alarm_wall_tasks(id INTEGER PRIMARY KEY AUTOINCREMENT, wall_id INTEGER NOT NULL,"
              " name TEXT NOT NULL, remarks TEXT NOT NULL, windows BLOB NOT NULL);");
} // namespace Svc
