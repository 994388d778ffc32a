// Sequences on walls: a sequence resource bound to windows of the current
// scene (a binding the service plays, pauses, resumes and steps), the
// sequence display of the whole wall (its scene's group window) once the
// group patrol is switched on, and the sequence display of one window of a
// decoding-card wall. Bound windows carry the binding id in their record.
// The item a sequence shows follows the service clock: it advances every
// interval while the sequence plays and stands still while it is paused.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/WideIds.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <sqlite3.h>

#include <set>

using namespace Svc;
using namespace Svc::Walls;

namespace {

enum
{
    kSeqStopped = 0,
    kSeqPlaying = 1,
    kSeqPaused = 2
};
enum
{
    kCmdStart = 1,
    kCmdPause = 2,
    kCmdResume = 3,
    kCmdPrevious = 4,
    kCmdNext = 5
};
enum
{
    kResWindow = 0,
    kResGroup = 1
};

long long NowSec()
{
    return Clock::NowMs() / 1000;
}

// The interval and item count of a sequence resource: 0, 8 when there is
// none, or 1001.
int ReadPatrol(sqlite3* db, long long lPatrolId, int& nInterval, int& nItems)
{
    Stmt st(db, "SELECT interval, res FROM patrols WHERE id=?1");
    st.Bind(1, lPatrolId);
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    nInterval = st.Int(0);
    nItems = QJsonDocument::fromJson(st.Blob(1)).array().size();
    return SVC_OK;
}

// The wall's current scene (0 for none) and its windows by id: 0 or 1001.
int SceneWindows(sqlite3* db, WALL_ID lWallId, long long& lSceneId, std::set<int>& ids)
{
    ids.clear();
    if (const int rc = CurrentScene(db, lWallId, lSceneId))
        return rc;
    Stmt st(db, "SELECT id FROM wall_windows WHERE scene_id=?1");
    st.Bind(1, lSceneId);
    while (st.Step())
        ids.insert(st.Int(0));
    return st.Finished();
}

// The binding's windows exist in the scene (given back in lSceneId) and none
// runs another binding.
int CheckBindWindows(sqlite3* db, WALL_ID lWallId, const CPatrolSceneWndsBindInfo& oBind, long long lOwnId, long long& lSceneId)
{
    if (oBind.listWndId.empty() || oBind.nWndCount != static_cast<int>(oBind.listWndId.size()))
        return SVC_ERR_INVALID_PARAMETER;
    std::set<int> scene;
    if (const int rc = SceneWindows(db, lWallId, lSceneId, scene))
        return rc;
    std::set<int> seen;
    for (int id : oBind.listWndId) {
        if (!scene.count(id) || !seen.insert(id).second)
            return SVC_ERR_INVALID_PARAMETER;
        Stmt other(db, "SELECT bind_id FROM wall_patrol_bind_windows WHERE window_id=?1 AND bind_id<>?2");
        other.Bind(1, id).Bind(2, lOwnId);
        // Taken out of its binding first.
        if (const int rc = other.Clash(SVC_ERR_INVALID_PARAMETER))
            return rc;
    }
    return SVC_OK;
}

bool WriteBindWindows(sqlite3* db, long long lBindId, const std::list<int>& listWnd)
{
    Stmt drop(db, "UPDATE wall_windows SET patrol_bind=0 WHERE patrol_bind=?1");
    drop.Bind(1, lBindId);
    Stmt clear(db, "DELETE FROM wall_patrol_bind_windows WHERE bind_id=?1");
    clear.Bind(1, lBindId);
    if (!drop.Exec() || !clear.Exec())
        return false;
    int seq = 0;
    for (int id : listWnd) {
        Stmt add(db, "INSERT INTO wall_patrol_bind_windows(bind_id, window_id, seq) VALUES(?1, ?2, ?3)");
        add.Bind(1, lBindId).Bind(2, id).Bind(3, seq++);
        Stmt mark(db, "UPDATE wall_windows SET patrol_bind=?1, seq_paused=0 WHERE id=?2");
        mark.Bind(1, lBindId).Bind(2, id);
        if (!add.Exec() || !mark.Exec())
            return false;
    }
    return true;
}

// The windows of a binding in their order: 0 or 1001.
int BindWindows(sqlite3* db, long long lBindId, std::list<int>& ids)
{
    Stmt st(db, "SELECT window_id FROM wall_patrol_bind_windows WHERE bind_id=?1 ORDER BY seq");
    st.Bind(1, lBindId);
    while (st.Step())
        ids.push_back(st.Int(0));
    return st.Finished();
}

VideoWallChangeList SequenceWindows(WALL_ID lWallId, const std::list<int>& listWnd)
{
    VideoWallChangeList items;
    for (int id : listWnd)
        items.push_back({id, lWallId});
    return items;
}

// The position a running sequence has reached now.
long long PositionNow(int nState, long long nPosition, long long nSince, int nInterval)
{
    if (nState != kSeqPlaying || nInterval <= 0)
        return nPosition;
    return nPosition + (NowSec() - nSince) / nInterval;
}

int SequenceWall(sqlite3* db, WALL_ID lWallId, CVideoWallInfo& wall)
{
    return LoadWall(db, lWallId, wall);
}

} // namespace

namespace Svc {
namespace Walls {

int ReadPatrolBinds(sqlite3* pDb, WALL_ID lWallId, std::list<CPatrolSceneWndsBindInfo>& listBind)
{
    listBind.clear();
    long long scene = 0;
    if (const int rc = CurrentScene(pDb, lWallId, scene))
        return rc;
    Stmt st(pDb, "SELECT id, patrol_id, interval, state FROM wall_patrol_binds WHERE wall_id=?1 AND scene_id=?2 ORDER BY id");
    st.Bind(1, lWallId).Bind(2, scene);
    while (st.Step()) {
        CPatrolSceneWndsBindInfo bind;
        bind.lBindId = st.Int64(0);
        bind.lPatrolId = st.Int64(1);
        bind.nInterval = st.Int(2);
        bind.nState = st.Int(3);
        if (const int rc = BindWindows(pDb, bind.lBindId, bind.listWndId))
            return rc;
        bind.nWndCount = static_cast<int>(bind.listWndId.size());
        listBind.push_back(bind);
    }
    return st.Finished() != 0 ? int(SVC_ERR_DB_OPERATION_FAILED) : int(SVC_OK);
}

int OrphanPatrolBinds(sqlite3* pDb, long long lPatrolId)
{
    Stmt st(pDb, "UPDATE wall_patrol_binds SET patrol_id=-1, state=?2 WHERE patrol_id=?1");
    st.Bind(1, lPatrolId).Bind(2, int(kSeqStopped));
    if (!st.Exec())
        return -1;
    return sqlite3_changes(pDb);
}

int ReadGroupPatrol(sqlite3* pDb, WALL_ID lWallId, CVideoWallSceneGroupWndBean& oGroup)
{
    oGroup = CVideoWallSceneGroupWndBean();
    if (const int rc = CurrentScene(pDb, lWallId, oGroup.lGroupWndId))
        return rc;
    Stmt st(pDb, "SELECT on_state FROM wall_group_patrols WHERE wall_id=?1");
    st.Bind(1, lWallId);
    if (st.Step()) {
        oGroup.nGroupPatrol = st.Int(0);
        return SVC_OK;
    }
    return st.Finished() != 0 ? int(SVC_ERR_DB_OPERATION_FAILED) : int(SVC_OK);
}

} // namespace Walls
} // namespace Svc

int CServiceManager::VideoWallStartPatrolToScene(WALL_ID lWallId, CPatrolSceneWndsBindInfo& oBind)
{
    return Run("VideoWallStartPatrolToScene", [&]() -> int {
        long long id = 0;
        int interval = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CVideoWallInfo wall;
            if (const int rc2 = SequenceWall(db, lWallId, wall))
                return rc2;
            int items = 0;
            if (const int rc2 = ReadPatrol(db, oBind.lPatrolId, interval, items))
                return rc2;
            if (items <= 0)
                return SVC_ERR_INVALID_PARAMETER; // nothing to show in turn
            long long scene = 0;
            if (const int rc2 = CheckBindWindows(db, lWallId, oBind, 0, scene))
                return rc2;
            Stmt add(db, "INSERT INTO wall_patrol_binds(wall_id, scene_id, patrol_id, interval, state, position, since)"
                         " VALUES(?1, ?2, ?3, ?4, 0, 0, ?5)");
            add.Bind(1, lWallId).Bind(2, scene).Bind(3, oBind.lPatrolId).Bind(4, interval).Bind(5, NowSec());
            if (!add.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            id = sqlite3_last_insert_rowid(db);
            if (const int full = KeepNarrowId(db, "wall_patrol_binds", id))
                return full;
            return WriteBindWindows(db, id, oBind.listWndId) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != 0)
            return rc;
        oBind.lBindId = id;
        oBind.nInterval = interval;
        oBind.nState = 0;
        SVC_LOG(1, QStringLiteral("Sequence [%1] bound to %2 windows of wall [%3]").arg(oBind.lPatrolId).arg(oBind.nWndCount).arg(lWallId));
        RaiseWindowsChanged(SequenceWindows(lWallId, oBind.listWndId), 2);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallModifyPatrolToScene(WALL_ID lWallId, CPatrolSceneWndsBindInfo& oBind)
{
    return Run("VideoWallModifyPatrolToScene", [&]() -> int {
        if (oBind.lBindId <= 0)
            return SVC_ERR_INVALID_PARAMETER;
        std::list<int> touched;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt find(db, "SELECT interval FROM wall_patrol_binds WHERE id=?1 AND wall_id=?2");
            find.Bind(1, oBind.lBindId).Bind(2, lWallId);
            if (!find.Step())
                return find.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            const int interval = oBind.nInterval > 0 ? oBind.nInterval : find.Int(0);
            if (interval > 86400)
                return SVC_ERR_INVALID_PARAMETER;
            long long scene = 0;
            if (const int rc2 = CheckBindWindows(db, lWallId, oBind, oBind.lBindId, scene))
                return rc2;
            if (const int rc2 = BindWindows(db, oBind.lBindId, touched))
                return rc2;
            touched.insert(touched.end(), oBind.listWndId.begin(), oBind.listWndId.end());
            Stmt up(db, "UPDATE wall_patrol_binds SET interval=?2 WHERE id=?1");
            up.Bind(1, oBind.lBindId).Bind(2, interval);
            return up.Exec() && WriteBindWindows(db, oBind.lBindId, oBind.listWndId) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc == 0)
            RaiseWindowsChanged(SequenceWindows(lWallId, touched), 2);
        return rc;
    });
}

int CServiceManager::VideoWallDeletePatrolToScene(WALL_ID lWallId, COMMON_ID lBindId)
{
    return Run("VideoWallDeletePatrolToScene", [&]() -> int {
        if (lBindId <= 0)
            return SVC_ERR_INVALID_PARAMETER;
        std::list<int> touched;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt find(db, "SELECT id FROM wall_patrol_binds WHERE id=?1 AND wall_id=?2");
            find.Bind(1, lBindId).Bind(2, lWallId);
            if (!find.Step())
                return find.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            if (const int rc2 = BindWindows(db, lBindId, touched))
                return rc2;
            Stmt windows(db, "UPDATE wall_windows SET patrol_bind=0, seq_paused=0 WHERE patrol_bind=?1");
            windows.Bind(1, lBindId);
            Stmt del(db, "DELETE FROM wall_patrol_binds WHERE id=?1");
            del.Bind(1, lBindId);
            return windows.Exec() && del.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc == 0)
            RaiseWindowsChanged(SequenceWindows(lWallId, touched), 2);
        return rc;
    });
}

int CServiceManager::VideoWallPatrolPlayControl(WALL_ID lWallId, COMMON_ID lBindId, int nCmd)
{
    return Run("VideoWallPatrolPlayControl", [&]() -> int {
        if (lBindId <= 0 || nCmd < kCmdStart || nCmd > kCmdNext)
            return SVC_ERR_INVALID_PARAMETER;
        std::list<int> touched;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt find(db, "SELECT state, position, since, interval FROM wall_patrol_binds WHERE id=?1 AND wall_id=?2");
            find.Bind(1, lBindId).Bind(2, lWallId);
            if (!find.Step())
                return find.Absent(SVC_ERR_OBJECT_NOT_FOUND);
            const int state = find.Int(0);
            const long long position = PositionNow(state, find.Int64(1), find.Int64(2), find.Int(3));
            int newState = state;
            long long newPosition = position;
            switch (nCmd) {
            case kCmdStart:
                newState = kSeqPlaying;
                newPosition = 0;
                break;
            case kCmdPause:
                if (state != kSeqPlaying)
                    return SVC_ERR_INVALID_PARAMETER;
                newState = kSeqPaused;
                break;
            case kCmdResume:
                if (state != kSeqPaused)
                    return SVC_ERR_INVALID_PARAMETER;
                newState = kSeqPlaying;
                break;
            case kCmdPrevious: newPosition = position - 1; break;
            default: newPosition = position + 1; break;
            }
            if (newState == kSeqStopped)
                return SVC_ERR_INVALID_PARAMETER; // not started: nothing to step
            Stmt up(db, "UPDATE wall_patrol_binds SET state=?2, position=?3, since=?4 WHERE id=?1");
            up.Bind(1, lBindId).Bind(2, newState).Bind(3, newPosition).Bind(4, NowSec());
            Stmt paused(db, "UPDATE wall_windows SET seq_paused=?2 WHERE patrol_bind=?1");
            paused.Bind(1, lBindId).Bind(2, newState == kSeqPaused ? 1 : 0);
            if (const int rc2 = BindWindows(db, lBindId, touched))
                return rc2;
            return up.Exec() && paused.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc == 0)
            RaiseWindowsChanged(SequenceWindows(lWallId, touched), 2);
        return rc;
    });
}

int CServiceManager::VideoWallSetGroupPatrolStatus(WALL_ID lWallId, int nGroupWndId, int nOn)
{
    return Run("VideoWallSetGroupPatrolStatus", [&]() -> int {
        if (nOn != 0 && nOn != 1)
            return SVC_ERR_INVALID_PARAMETER;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            CVideoWallInfo wall;
            if (const int rc = SequenceWall(db, lWallId, wall))
                return rc;
            long long scene = 0;
            if (const int rc = CurrentScene(db, lWallId, scene))
                return rc;
            if (nGroupWndId != static_cast<int>(scene))
                return SVC_ERR_INVALID_PARAMETER;
            Stmt running(db, "SELECT 1 FROM wall_seq_displays WHERE wall_id=?1 AND res_type=?2");
            running.Bind(1, lWallId).Bind(2, int(kResGroup));
            // Stop the wall's sequence first.
            if (nOn == 0)
                if (const int rc = running.Clash(SVC_ERR_INVALID_PARAMETER))
                    return rc;
            Stmt st(db, "INSERT OR REPLACE INTO wall_group_patrols(wall_id, on_state) VALUES(?1, ?2)");
            st.Bind(1, lWallId).Bind(2, nOn);
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
    });
}

int CServiceManager::VideoWallStartSeqDisplay(WALL_ID lWallId, long long lWndId, long long lResId, int nResType)
{
    return Run("VideoWallStartSeqDisplay", [&]() -> int {
        if (nResType != kResWindow && nResType != kResGroup)
            return SVC_ERR_INVALID_PARAMETER;
        std::list<int> touched;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CVideoWallInfo wall;
            if (const int rc2 = SequenceWall(db, lWallId, wall))
                return rc2;
            int interval = 0, items = 0;
            if (const int rc2 = ReadPatrol(db, lResId, interval, items))
                return rc2;
            if (items <= 0)
                return SVC_ERR_INVALID_PARAMETER;
            long long sceneId = 0;
            std::set<int> scene;
            if (const int rc2 = SceneWindows(db, lWallId, sceneId, scene))
                return rc2;
            if (nResType == kResGroup) {
                // The whole wall: its scene's group, switched on first, with windows to show in.
                Stmt group(db, "SELECT on_state FROM wall_group_patrols WHERE wall_id=?1");
                group.Bind(1, lWallId);
                const bool found = group.Step();
                if (!found)
                    if (const int rc2 = group.Finished())
                        return rc2;
                if (lWndId != sceneId || !found || group.Int(0) != 1 || scene.empty())
                    return SVC_ERR_INVALID_PARAMETER;
            } else {
                if (wall.nWallType != VIDEO_WALL_CARD || !scene.count(static_cast<int>(lWndId)))
                    return SVC_ERR_INVALID_PARAMETER;
                Stmt mark(db, "UPDATE wall_windows SET patrol_bind=?2, seq_paused=0 WHERE id=?1");
                mark.Bind(1, lWndId).Bind(2, lResId);
                if (!mark.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                touched.push_back(static_cast<int>(lWndId));
            }
            Stmt st(db, "INSERT OR REPLACE INTO wall_seq_displays(wall_id, window_id, res_type, patrol_id, interval, state, position, since)"
                        " VALUES(?1, ?2, ?3, ?4, ?5, 1, 0, ?6)");
            st.Bind(1, lWallId).Bind(2, lWndId).Bind(3, nResType).Bind(4, lResId).Bind(5, interval).Bind(6, NowSec());
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc == 0 && !touched.empty())
            RaiseWindowsChanged(SequenceWindows(lWallId, touched), 2);
        return rc;
    });
}

namespace {

// Pause (2), resume (1) or stop (0) a sequence display.
int ChangeSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType, int nState)
{
    if (nResType != kResWindow && nResType != kResGroup)
        return SVC_ERR_INVALID_PARAMETER;
    bool window = false;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt find(db, "SELECT state, position, since, interval FROM wall_seq_displays WHERE wall_id=?1 AND window_id=?2 AND res_type=?3");
        find.Bind(1, lWallId).Bind(2, lWndId).Bind(3, nResType);
        if (!find.Step())
            return find.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        window = nResType == kResWindow;
        if (nState == kSeqStopped) {
            Stmt del(db, "DELETE FROM wall_seq_displays WHERE wall_id=?1 AND window_id=?2 AND res_type=?3");
            del.Bind(1, lWallId).Bind(2, lWndId).Bind(3, nResType);
            Stmt mark(db, "UPDATE wall_windows SET patrol_bind=0, seq_paused=0 WHERE id=?1");
            mark.Bind(1, lWndId);
            return del.Exec() && (!window || mark.Exec()) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        }
        const int state = find.Int(0);
        if ((nState == kSeqPaused && state != kSeqPlaying) || (nState == kSeqPlaying && state != kSeqPaused))
            return SVC_ERR_INVALID_PARAMETER;
        const long long position = PositionNow(state, find.Int64(1), find.Int64(2), find.Int(3));
        Stmt up(db, "UPDATE wall_seq_displays SET state=?4, position=?5, since=?6 WHERE wall_id=?1 AND window_id=?2 AND res_type=?3");
        up.Bind(1, lWallId).Bind(2, lWndId).Bind(3, nResType).Bind(4, nState).Bind(5, position).Bind(6, NowSec());
        Stmt mark(db, "UPDATE wall_windows SET seq_paused=?2 WHERE id=?1");
        mark.Bind(1, lWndId).Bind(2, nState == kSeqPaused ? 1 : 0);
        return up.Exec() && (!window || mark.Exec()) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc == 0 && window)
        RaiseWindowsChanged({{static_cast<int>(lWndId), lWallId}}, 2);
    return rc;
}

} // namespace

int CServiceManager::VideoWallPauseSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType)
{
    return Run("VideoWallPauseSeqDisplay", [&]() -> int { return ChangeSeqDisplay(lWallId, lWndId, nResType, kSeqPaused); });
}

int CServiceManager::VideoWallResumeSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType)
{
    return Run("VideoWallResumeSeqDisplay", [&]() -> int { return ChangeSeqDisplay(lWallId, lWndId, nResType, kSeqPlaying); });
}

int CServiceManager::VideoWallStopSeqDisplay(WALL_ID lWallId, long long lWndId, int nResType)
{
    return Run("VideoWallStopSeqDisplay", [&]() -> int { return ChangeSeqDisplay(lWallId, lWndId, nResType, kSeqStopped); });
}

int CServiceManager::GetPatrolStatus(WALL_ID lWallId, int& nRunning, tagPatrolStatus& eStatus)
{
    return Run("GetPatrolStatus", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT state FROM wall_seq_displays WHERE wall_id=?1 AND res_type=?2");
        st.Bind(1, lWallId).Bind(2, int(kResGroup));
        if (st.Step()) {
            nRunning = 1;
            eStatus = st.Int(0) == kSeqPaused ? PATROL_STATUS_PAUSED : PATROL_STATUS_PLAYING;
            return SVC_OK;
        }
        if (st.Finished() != 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        nRunning = 0;
        eStatus = PATROL_STATUS_UNKNOWN;
        return SVC_OK;
    });
}

namespace Svc {
namespace Walls {

SVC_MIGRATION("wall_sequences", 1,
              "CREATE TABLE wall_patrol_binds(id INTEGER PRIMARY KEY, wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
              " scene_id INTEGER NOT NULL, patrol_id INTEGER NOT NULL, interval INTEGER NOT NULL,"
              " state INTEGER NOT NULL DEFAULT 0, position INTEGER NOT NULL DEFAULT 0, since INTEGER NOT NULL DEFAULT 0);"
              "CREATE TABLE wall_patrol_bind_windows(bind_id INTEGER NOT NULL REFERENCES wall_patrol_binds(id) ON DELETE CASCADE,"
              " window_id INTEGER NOT NULL, seq INTEGER NOT NULL, PRIMARY KEY(bind_id, window_id));"
              "CREATE TABLE wall_seq_displays(wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
              " window_id INTEGER NOT NULL, res_type INTEGER NOT NULL, patrol_id INTEGER NOT NULL, interval INTEGER NOT NULL,"
              " state INTEGER NOT NULL, position INTEGER NOT NULL DEFAULT 0, since INTEGER NOT NULL DEFAULT 0,"
              " PRIMARY KEY(wall_id, window_id, res_type));"
              "CREATE TABLE wall_group_patrols(wall_id INTEGER PRIMARY KEY REFERENCES walls(id) ON DELETE CASCADE,"
              " on_state INTEGER NOT NULL DEFAULT 0);");

} // namespace Walls
} // namespace Svc

// Deletes each listed sequence on its own; each entry gets its own result.
// The call fails only when nothing could be tried. The wall windows bound
// to a sequence stop in the same transaction, so the deletion stands with
// the walls, above the sequences (views/Patrol.cpp).
int CServiceManager::PatrolDelElements(std::list<CBatchTaskResult>& listPatrol)
{
    return Run("PatrolDelElements", [&] {
        for (CBatchTaskResult& entry : listPatrol) {
            int orphans = 0;
            entry.nResult = Store::Instance().Write([&](sqlite3* db) {
                Stmt st(db, "DELETE FROM patrols WHERE id=?1");
                st.Bind(1, entry.lId);
                if (!st.Exec())
                    return int(SVC_ERR_DB_OPERATION_FAILED);
                if (sqlite3_changes(db) == 0)
                    return int(SVC_ERR_OBJECT_NOT_FOUND);
                // Wall windows bound to it stop; the clients end the bindings.
                orphans = OrphanPatrolBinds(db, entry.lId);
                return orphans < 0 ? int(SVC_ERR_DB_OPERATION_FAILED) : int(SVC_OK);
            });
            if (entry.nResult != 0)
                continue;
            Service::Instance().Raise(SVC_EVENT_SEQUENCES_CHANGED, entry.lId, 1);
            if (orphans > 0)
                Service::Instance().Raise(SVC_EVENT_SEQUENCES_CHANGED, -1, 1);
        }
        return int(SVC_OK);
    });
}
