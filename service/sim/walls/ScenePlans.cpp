// Scene sequence plans: named lists of a wall's scenes that the wall shows
// one after another, every so many seconds or from start times of the day.
// A wall runs (or holds paused) at most one plan at a time; the plans and
// which one runs are stored, so a run goes on after a restart of the service.
// Every change of a plan or of its state is event 115 (wall id, plan id).
#include "WallStore.h"
#include "WallTimers.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../core/SiteSeeds.h"
#include "../views/PlanItems.h"
#include "../views/PlanRules.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include <sqlite3.h>

using namespace Svc;

namespace {

// Keeps scene plans in two tables and, in memory, at most one run per wall that steps through the
// plan's items. Control commands and the timer pass both move runs under one mutex; they only
// collect the scene switches there and show them after the lock is released. A command changes the
// run first and then stores the plan's state, and a failed store makes LoadScenePlanRuns rebuild
// the runs from what is stored. Edits and deletions go the other way round: the store first, then
// the run.
const int kScenePlanStopped = 1;
const int kScenePlanRunning = Plans::kRunRunning;
const int kScenePlanPaused = Plans::kRunPaused;

using SceneRun = Plans::Run;

// The wall is the key, so a wall cannot have two runs. A paused run stays in the map and still
// holds its wall; a stopped plan has no entry. The mutex guards the map and the runs in it.
struct SceneRuns
{
    std::mutex mutex;
    std::map<WALL_ID, SceneRun> runs;
};

SceneRuns& SceneRunState()
{
    // Created on first use and never deleted, so a thread still working while the process exits
    // cannot meet a destroyed mutex or map.
    static auto* r = new SceneRuns;
    return *r;
}

int ScenePlanWallExists(sqlite3* db, WALL_ID lWallId)
{
    Stmt st(db, "SELECT 1 FROM walls WHERE id=?1");
    st.Bind(1, lWallId);
    // A step without a row can also mean that the query failed, so Absent is given the code for
    // "no row" and may return another one.
    return st.Step() ? int(SVC_OK) : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
}

// Every item names a scene of the wall.
int ScenePlanScenesExist(sqlite3* db, WALL_ID lWallId, const CPatrolPlanInfo& oPlan)
{
    Stmt st(db, "SELECT 1 FROM wall_scenes WHERE id=?1 AND wall_id=?2");
    for (const auto& item : Plans::ItemsOf(oPlan)) {
        // SQLite refuses new bindings on a statement that has been stepped, so it is reset before
        // every item.
        st.Reset();
        // The wall is part of the look-up: a scene that exists on another wall counts as not
        // found. A plan without items passes.
        st.Bind(1, item.first).Bind(2, lWallId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    }
    return int(SVC_OK);
}

// Tells the shared plan code which table holds the items and which of its columns holds the
// scene's id.
const Plans::ItemTable kScenePlanItems{"scene_plan_items", "scene_id"};

// The wall, the number of its plans and the scenes are checked before anything is written. lId is
// set before the items are written, so callers use it only when the result is SVC_OK.
int InsertScenePlan(sqlite3* db, WALL_ID lWallId, const CPatrolPlanInfo& oPlan, long long& lId)
{
    if (const int missing = ScenePlanWallExists(db, lWallId))
        return missing;
    Stmt count(db, "SELECT COUNT(*) FROM scene_plans WHERE wall_id=?1");
    count.Bind(1, lWallId);
    if (!count.Step())
        return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
    // The count does not yet include the new plan: with kPlansMax - 1 plans one more fits, with
    // kPlansMax it is refused.
    if (count.Int64(0) >= Plans::kPlansMax)
        return int(SVC_ERR_RANGE_EXCEEDED);
    if (const int scenes = ScenePlanScenesExist(db, lWallId, oPlan))
        return scenes;
    // The literal state 1 is kScenePlanStopped, which is also the column's default; the three must
    // stay the same.
    Stmt st(db, "INSERT INTO scene_plans(wall_id, plan_no, name, remarks, seq_mode, interval, state)"
                " VALUES(?1, ?2, ?3, ?4, ?5, ?6, 1)");
    // clang-format off
    st.Bind(1, lWallId).Bind(2, oPlan.nPlanNo).Bind(3, oPlan.strName).Bind(4, oPlan.strRemarks)
        .Bind(5, oPlan.nSeqMode).Bind(6, static_cast<long long>(oPlan.oTimerInfo.nInterval));
    // clang-format on
    if (!st.Exec())
        return int(SVC_ERR_DB_OPERATION_FAILED);
    // Must be read before WriteItems: inserting the item rows on this connection would replace the
    // last row id.
    lId = sqlite3_last_insert_rowid(db);
    return Plans::WriteItems(db, kScenePlanItems, lId, oPlan);
}

// The plans of a wall (every wall when lWallId is negative; only the plan
// lOnlyId when that is not negative), with their items and stored states.
int ReadScenePlans(sqlite3* db, WALL_ID lWallId, long long lOnlyId, std::list<std::pair<WALL_ID, CPatrolPlanInfo>>& listPlan)
{
    // Points at the plans inside listPlan. This works because a std::list never moves its elements
    // as it grows; with a vector the pointers would dangle.
    std::map<long long, CPatrolPlanInfo*> byId;
    {
        // A negative argument switches its filter off: (-1, -1) reads all plans, (3, -1) those of
        // wall 3, (3, 7) only plan 7 of wall 3. LoadScenePlanRuns relies on the order by id.
        Stmt st(db, "SELECT id, wall_id, plan_no, name, remarks, seq_mode, interval, state FROM scene_plans"
                    " WHERE (?1 < 0 OR wall_id=?1) AND (?2 < 0 OR id=?2) ORDER BY id");
        st.Bind(1, lWallId).Bind(2, lOnlyId);
        while (st.Step()) {
            CPatrolPlanInfo plan;
            plan.lPlanId = st.Int64(0);
            // The shared reader starts at column 2, so plan_no, name, remarks, seq_mode and
            // interval must keep their places in the SELECT; state follows as column 7.
            Plans::ReadRecord(st, 2, plan);
            plan.nPlayState = st.Int(7);
            listPlan.emplace_back(st.Int64(1), plan);
            // The address is taken from the list, not from the local plan, which is gone at the
            // end of this round.
            byId[plan.lPlanId] = &listPlan.back().second;
        }
        // The loop also ends when a step fails; without this check a broken read would pass for a
        // shorter list.
        if (const int rc = st.Finished())
            return rc;
    }
    // The join repeats the filters of the first query, so the items belong to the plans just read.
    // Ordering by pos gives them back in playing order.
    Stmt items(db, "SELECT i.plan_id, i.scene_id, i.start_time FROM scene_plan_items i JOIN scene_plans p ON p.id=i.plan_id"
                   " WHERE (?1 < 0 OR p.wall_id=?1) AND (?2 < 0 OR p.id=?2) ORDER BY i.plan_id, i.pos");
    items.Bind(1, lWallId).Bind(2, lOnlyId);
    return Plans::ReadItems(items, byId);
}

// 0, 8 when the scene is gone, or why it cannot be looked up (logged: the
// plan then waits for a later pass).
int ScenePlanSceneExists(WALL_ID lWallId, long long lSceneId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_OPERATION_FAILED;
    Stmt st(db, "SELECT 1 FROM wall_scenes WHERE id=?1 AND wall_id=?2");
    st.Bind(1, lSceneId).Bind(2, lWallId);
    const int rc = st.Step() ? int(SVC_OK) : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    // Only a failed look-up is logged. A scene that is gone is an ordinary answer here and is
    // returned without a message.
    if (rc != SVC_OK && rc != SVC_ERR_OBJECT_NOT_FOUND)
        SVC_LOG(3, QStringLiteral("Scene sequence waits: scene [%1] of wall [%2] cannot be looked up [%3]").arg(lSceneId).arg(lWallId).arg(rc));
    return rc;
}

// One scene to show on one wall, noted while the runs are locked and carried out afterwards.
struct SceneSwitch
{
    WALL_ID lWallId;
    long long lSceneId;
};

// A switch when the wall should show another scene (Plans::Advance): 0,
// 8 when there is none to show, or the code of a failed look-up.
int AdvanceSceneRun(WALL_ID lWallId, SceneRun& run, long long nNowMs, bool bFirst, std::vector<SceneSwitch>& out)
{
    long long scene = 0;
    // Advance answers only true or false, so the callback notes a failed look-up here by
    // reference.
    int failed = SVC_OK;
    const auto exists = [lWallId, &failed](long long lSceneId) {
        const int rc = ScenePlanSceneExists(lWallId, lSceneId);
        if (rc != SVC_OK && rc != SVC_ERR_OBJECT_NOT_FOUND)
            failed = rc;
        return rc;
    };
    // A look-up failure goes before 8, so that a caller can tell a store that cannot be read from
    // a plan with nothing to show. When Advance does find a scene, an earlier failure no longer
    // counts.
    if (!Plans::Advance(run, nNowMs, bFirst, exists, scene))
        return failed ? failed : int(SVC_ERR_OBJECT_NOT_FOUND);
    out.push_back({lWallId, scene});
    return SVC_OK;
}

// Called only after the run lock is released, so the runs are not held while the walls change. A
// wall that cannot show its scene is logged and the remaining switches still go out.
void ShowSceneSwitches(const std::vector<SceneSwitch>& switches)
{
    for (const SceneSwitch& s : switches)
        if (const int rc = Walls::ShowScene(s.lWallId, s.lSceneId))
            SVC_LOG(3, QStringLiteral("Scene sequence could not show scene [%1] on wall [%2]: %3").arg(s.lSceneId).arg(s.lWallId).arg(rc));
}

int StoreScenePlanState(long long lPlanId, int nState)
{
    return Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "UPDATE scene_plans SET state=?2 WHERE id=?1");
        st.Bind(1, lPlanId).Bind(2, nState);
        return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
    });
}

// The plan id is compared because the wall may be running another plan, which must go on when this
// one is deleted.
void EndSceneRun(WALL_ID lWallId, long long lPlanId)
{
    SceneRuns& r = SceneRunState();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.runs.find(lWallId);
    if (it != r.runs.end() && it->second.lPlanId == lPlanId)
        r.runs.erase(it);
}

void ScenePlansChanged(WALL_ID lWallId, long long lPlanId)
{
    Service::Instance().Raise(SVC_EVENT_SCENE_PLANS_CHANGED, lWallId, lPlanId);
}

} // namespace

namespace Svc {
namespace Walls {

// Takes the run mutex itself, so it must not be called with that mutex held: std::mutex is not
// recursive. The old runs are cleared first, so if the plans cannot be read no wall has a run.
void LoadScenePlanRuns()
{
    SceneRuns& r = SceneRunState();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.runs.clear();
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return;
    std::list<std::pair<WALL_ID, CPatrolPlanInfo>> plans;
    if (ReadScenePlans(db, -1, -1, plans) != SVC_OK)
        return;
    const long long now = Clock::NowMs();
    for (const auto& entry : plans) {
        const CPatrolPlanInfo& plan = entry.second;
        // At most one run per wall, also when the store holds more: the plans come ordered by id,
        // so if plans 3 and 7 of a wall are both stored as running, 3 gets the run and 7 is passed
        // over.
        if (plan.nPlayState == kScenePlanStopped || r.runs.count(entry.first))
            continue;
        SceneRun run;
        Plans::LoadRun(plan, run);
        // An interval plan goes on from the scene the wall shows; when that
        // cannot be read it starts from its first scene.
        long long shown = 0;
        if (const int rc = Walls::CurrentScene(db, entry.first, shown))
            SVC_LOG(3, QStringLiteral("Scene sequence [%1] starts from its first scene: the scene of wall [%2] cannot be read [%3]").arg(plan.lPlanId).arg(entry.first).arg(rc));
        // The loop does not stop at a match, so the last item with the shown scene wins: with
        // scenes 5, 9, 5 and scene 5 on the wall, nPos becomes 2. Without a match nPos stays as
        // LoadRun left it.
        for (size_t i = 0; i < run.items.size(); ++i)
            if (run.items[i].lResId == shown)
                run.nPos = static_cast<int>(i);
        run.nState = plan.nPlayState == kScenePlanPaused ? kScenePlanPaused : kScenePlanRunning;
        // The time already spent on the scene is not stored, so the full interval starts again. A
        // paused plan gets it too: with an interval of 30 s and 10 s left when paused, it waits 30
        // s once it is resumed after a reload.
        run.nNextMs = now + run.nIntervalMs;
        run.nRemainMs = run.nIntervalMs;
        r.runs[entry.first] = run;
    }
}

void ScenePlanPass(long long nNowMs)
{
    SceneRuns& r = SceneRunState();
    std::vector<SceneSwitch> switches;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (auto& entry : r.runs) {
            SceneRun& run = entry.second;
            if (run.nState != kScenePlanRunning)
                continue;
            // Mode 1 is handed to Advance on every pass, whatever nNextMs says; other modes only
            // once their switch is due. The result is not needed: without a scene to show nothing
            // is added to the switches, and the run stays for the next pass.
            if (run.nMode == 1 || nNowMs >= run.nNextMs)
                AdvanceSceneRun(entry.first, run, nNowMs, false, switches);
        }
    }
    // Outside the block above, so the mutex is already free.
    ShowSceneSwitches(switches);
}

} // namespace Walls
} // namespace Svc

namespace {

// Start (1), pause (2), resume (3) or stop (0) a plan of the wall.
int ScenePlanControl(WALL_ID lWallId, const CSeqPlanPlayCtrlInfo& oCtrl)
{
    if (oCtrl.nCmd < 0 || oCtrl.nCmd > 3)
        return int(SVC_ERR_INVALID_PARAMETER);
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    std::list<std::pair<WALL_ID, CPatrolPlanInfo>> plans;
    if (const int rc = ReadScenePlans(db, lWallId, oCtrl.lPlanId, plans))
        return rc;
    if (plans.empty())
        return int(SVC_ERR_OBJECT_NOT_FOUND);
    SceneRuns& r = SceneRunState();
    std::vector<SceneSwitch> switches;
    int newState = kScenePlanStopped;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.runs.find(lWallId);
        // Whether the wall's run, if it has one, is of this very plan; each command below depends
        // on it.
        const bool mine = it != r.runs.end() && it->second.lPlanId == oCtrl.lPlanId;
        const long long now = Clock::NowMs();
        switch (oCtrl.nCmd) {
        case 1: {
            // A paused run of another plan blocks the start as well, until that plan is stopped.
            if (it != r.runs.end() && !mine)
                return int(SVC_ERR_TASK_BEING_PROCESSED); // one plan per wall
            // Starting a running plan leaves it alone. Starting a paused one does not resume it:
            // it goes on below and gets a new run.
            if (mine && it->second.nState == kScenePlanRunning)
                return int(SVC_OK);
            // Built apart and put in the map only when there is a scene to show, so a start that
            // fails leaves an existing paused run as it was.
            SceneRun run;
            Plans::LoadRun(plans.front().second, run);
            // 8: none of its scenes exists any more.
            if (const int rc = AdvanceSceneRun(lWallId, run, now, true, switches))
                return rc;
            r.runs[lWallId] = run;
            newState = kScenePlanRunning;
            break;
        }
        case 0:
            // Stopping a plan that has no run succeeds, so the command can be repeated.
            if (!mine)
                return int(SVC_OK);
            r.runs.erase(it);
            newState = kScenePlanStopped;
            break;
        case 2:
            if (!mine)
                return int(SVC_ERR_OBJECT_NOT_FOUND);
            // Keeps the time left, not the due time: due at 50000 and paused at 38000 leaves 12000
            // ms. A second pause must not compute it again, as the clock has moved on since the
            // first. A switch already overdue leaves 0.
            if (it->second.nState == kScenePlanRunning)
                it->second.nRemainMs = std::max(0LL, it->second.nNextMs - now);
            it->second.nState = kScenePlanPaused;
            newState = kScenePlanPaused;
            break;
        default:
            if (!mine)
                return int(SVC_ERR_OBJECT_NOT_FOUND);
            // The due time is counted afresh from the time left: 12000 ms left and resumed at
            // 100000 gives 112000. Resuming a plan that is running must not do this, or its switch
            // would move.
            if (it->second.nState == kScenePlanPaused)
                it->second.nNextMs = now + it->second.nRemainMs;
            it->second.nState = kScenePlanRunning;
            newState = kScenePlanRunning;
            break;
        }
    }
    // Runs after the lock's block has ended, which the reload needs, as it takes the same mutex.
    // The collected switch is not shown when storing fails, and the reload rebuilds the runs of
    // all walls.
    if (const int rc = StoreScenePlanState(oCtrl.lPlanId, newState)) {
        // Not stored: the wall goes back to what the store says.
        Walls::LoadScenePlanRuns();
        return rc;
    }
    SVC_LOG(2, QStringLiteral("Scene sequence plan [%1] on wall [%2]: command %3").arg(oCtrl.lPlanId).arg(lWallId).arg(oCtrl.nCmd));
    // The scene and the event come after the state is stored, so a client that reads the plans on
    // the event finds the new state.
    ShowSceneSwitches(switches);
    ScenePlansChanged(lWallId, oCtrl.lPlanId);
    return int(SVC_OK);
}

} // namespace

// Adds a plan over the caller's own connection. Unlike ScenePlanAddElement it opens no write of
// its own, logs nothing and raises no event.
int Svc::Seeds::ScenePlan(sqlite3* pDb, WALL_ID lWallId, CPatrolPlanInfo& oPlan)
{
    if (const int rc = Plans::CheckRecord(oPlan))
        return rc;
    long long id = -1;
    if (const int rc = InsertScenePlan(pDb, lWallId, oPlan, id))
        return rc;
    oPlan.lPlanId = id;
    oPlan.nPlayState = kScenePlanStopped;
    return int(SVC_OK);
}

int CServiceManager::ScenePlanGetList(WALL_ID lWallId, std::list<CPatrolPlanInfo>& listPlan)
{
    listPlan.clear();
    return Run("ScenePlanGetList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Tells a wall that does not exist, which is an error, from a wall without plans, which
        // answers an empty list.
        if (const int rc = ScenePlanWallExists(db, lWallId))
            return rc;
        std::list<std::pair<WALL_ID, CPatrolPlanInfo>> plans;
        if (const int rc = ReadScenePlans(db, lWallId, -1, plans))
            return rc;
        for (auto& entry : plans)
            listPlan.push_back(entry.second);
        return int(SVC_OK);
    });
}

// A new plan of the wall, stopped; the service writes its id back.
int CServiceManager::ScenePlanAddElement(WALL_ID lWallId, CPatrolPlanInfo& oPlan)
{
    return Run("ScenePlanAddElement", [&]() -> int {
        if (const int rc = Plans::CheckRecord(oPlan))
            return rc;
        long long id = -1;
        const int rc = Store::Instance().Write([&](sqlite3* db) { return InsertScenePlan(db, lWallId, oPlan, id); });
        if (rc != SVC_OK)
            return rc;
        // The caller's record is touched only after the write succeeded; a refused plan does not
        // get an id.
        oPlan.lPlanId = id;
        oPlan.nPlayState = kScenePlanStopped;
        SVC_LOG(2, QStringLiteral("Scene sequence plan added [%1] on wall [%2]").arg(id).arg(lWallId));
        ScenePlansChanged(lWallId, id);
        return int(SVC_OK);
    });
}

// Replaces the plan with the record's id; a run of it goes on with the new items.
int CServiceManager::ScenePlanModifyElement(WALL_ID lWallId, CPatrolPlanInfo& oPlan)
{
    return Run("ScenePlanModifyElement", [&]() -> int {
        if (const int rc = Plans::CheckRecord(oPlan))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The wall needs no check of its own: the UPDATE below matches the plan only together
            // with its wall.
            if (const int scenes = ScenePlanScenesExist(db, lWallId, oPlan))
                return scenes;
            Stmt st(db, "UPDATE scene_plans SET plan_no=?3, name=?4, remarks=?5, seq_mode=?6, interval=?7"
                        " WHERE id=?1 AND wall_id=?2");
            // clang-format off
            st.Bind(1, oPlan.lPlanId).Bind(2, lWallId).Bind(3, oPlan.nPlanNo).Bind(4, oPlan.strName)
                .Bind(5, oPlan.strRemarks).Bind(6, oPlan.nSeqMode).Bind(7, static_cast<long long>(oPlan.oTimerInfo.nInterval));
            // clang-format on
            if (!st.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            // SQLite counts matched rows even if no value changed, so saving an identical plan
            // still gives 1. It must be read before WriteItems, whose own statements change the
            // count. The stored state is not part of the update.
            if (sqlite3_changes(db) != 1)
                return int(SVC_ERR_OBJECT_NOT_FOUND);
            return Plans::WriteItems(db, kScenePlanItems, oPlan.lPlanId, oPlan);
        });
        if (rc != SVC_OK)
            return rc;
        {
            // Only a run of this plan takes the new items, and only after they are stored; a run
            // of another plan on the wall is left alone.
            SceneRuns& r = SceneRunState();
            std::lock_guard<std::mutex> lock(r.mutex);
            auto it = r.runs.find(lWallId);
            if (it != r.runs.end() && it->second.lPlanId == oPlan.lPlanId)
                Plans::LoadRun(oPlan, it->second);
        }
        SVC_LOG(2, QStringLiteral("Scene sequence plan modified [%1] on wall [%2]").arg(oPlan.lPlanId).arg(lWallId));
        ScenePlansChanged(lWallId, oPlan.lPlanId);
        return int(SVC_OK);
    });
}

// A plan deleted while it runs stops first.
int CServiceManager::ScenePlanDeleteElement(WALL_ID lWallId, long long lPlanId)
{
    return Run("ScenePlanDeleteElement", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The items go first, because the subquery finds them through the plan's row. It also
            // checks the wall, so a wrong wall id deletes nothing.
            Stmt items(db, "DELETE FROM scene_plan_items WHERE plan_id=(SELECT id FROM scene_plans WHERE id=?1 AND wall_id=?2)");
            items.Bind(1, lPlanId).Bind(2, lWallId);
            if (!items.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            Stmt plan(db, "DELETE FROM scene_plans WHERE id=?1 AND wall_id=?2");
            plan.Bind(1, lPlanId).Bind(2, lWallId);
            if (!plan.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            // Counts the plan row alone: the count belongs to the last statement, and SQLite
            // leaves out rows removed by a foreign key's cascade.
            return sqlite3_changes(db) == 1 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
        });
        if (rc != SVC_OK)
            return rc;
        // The run ends only once the deletion is stored, so a failed deletion leaves the plan
        // playing.
        EndSceneRun(lWallId, lPlanId);
        SVC_LOG(2, QStringLiteral("Scene sequence plan deleted [%1] on wall [%2]").arg(lPlanId).arg(lWallId));
        ScenePlansChanged(lWallId, lPlanId);
        return int(SVC_OK);
    });
}

int CServiceManager::ScenePlanCtrled(WALL_ID lWallId, CSeqPlanPlayCtrlInfo& oCtrl)
{
    return Run("ScenePlanCtrled", [&]() -> int { return ScenePlanControl(lWallId, oCtrl); });
}

// clang-format off
SVC_MIGRATION("sceneplans", 1,
              "CREATE TABLE scene_plans(id INTEGER PRIMARY KEY AUTOINCREMENT, wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
              " plan_no INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL, remarks TEXT NOT NULL DEFAULT '',"
              " seq_mode INTEGER NOT NULL DEFAULT 0, interval INTEGER NOT NULL DEFAULT 30, state INTEGER NOT NULL DEFAULT 1);"
              SVC_WIDE_IDS("scene_plans")
              "CREATE TABLE scene_plan_items(plan_id INTEGER NOT NULL REFERENCES scene_plans(id) ON DELETE CASCADE,"
              " pos INTEGER NOT NULL, scene_id INTEGER NOT NULL, start_time TEXT NOT NULL DEFAULT '',"
              " PRIMARY KEY(plan_id, pos));");
// clang-format on
