// View sequence plans: named lists of saved views that the service plays on
// one screen (play area) of the client, switching the views by itself, either
// every so many seconds or at start times of the day. The plans are stored;
// which plan runs where is the session's (ViewPlans.h). Every change of a plan
// or of its state is event 112; every switch of a screen is event 114.
#include "ViewPlans.h"
#include "PlanItems.h"
#include "PlanRules.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/PeriodicWorker.h"
#include "../core/Store.h"
#include "../core/SiteSeeds.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kScreensMax = 64;
// A pass looks at the runs this often, so a switch may come about this long after it is due.
const int kRunnerTickMs = 50;

// Every item names a saved view.
int PlanViewsExist(sqlite3* db, const CPatrolPlanInfo& oPlan)
{
    // view_plan_items has no foreign key to views, so this look-up is what refuses an unknown
    // view. A view deleted later is met by the runner, which asks again before each switch.
    Stmt st(db, "SELECT 1 FROM views WHERE id=?1");
    for (const auto& item : Plans::ItemsOf(oPlan)) {
        st.Reset();
        st.Bind(1, item.first);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    }
    return int(SVC_OK);
}

// Must match the table and column names of the migration below, as both are spliced into the SQL.
const Plans::ItemTable kViewPlanItems{"view_plan_items", "view_id"};

// Must run inside a transaction that is undone on failure: the plan row is already in when
// WriteItems can still fail. lId may then be set too, so callers take it over only on 0.
int InsertViewPlan(sqlite3* db, const CPatrolPlanInfo& oPlan, long long& lId)
{
    Stmt count(db, "SELECT COUNT(*) FROM view_plans");
    if (!count.Step())
        return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
    if (count.Int64(0) >= Plans::kPlansMax)
        return int(SVC_ERR_RANGE_EXCEEDED);
    if (const int views = PlanViewsExist(db, oPlan))
        return views;
    Stmt st(db, "INSERT INTO view_plans(plan_no, name, remarks, seq_mode, interval) VALUES(?1, ?2, ?3, ?4, ?5)");
    // clang-format off
    st.Bind(1, oPlan.nPlanNo).Bind(2, oPlan.strName).Bind(3, oPlan.strRemarks).Bind(4, oPlan.nSeqMode)
        .Bind(5, static_cast<long long>(oPlan.oTimerInfo.nInterval));
    // clang-format on
    if (!st.Exec())
        return int(SVC_ERR_DB_OPERATION_FAILED);
    // Read before WriteItems, whose own inserts would replace it: with plan 12 and an item row 40,
    // reading later would give 40.
    lId = sqlite3_last_insert_rowid(db);
    return Plans::WriteItems(db, kViewPlanItems, lId, oPlan);
}

// Reads plans (all, or the one of lOnlyId when it is not negative) with their items.
int ReadViewPlans(sqlite3* db, long long lOnlyId, std::list<CPatrolPlanInfo>& listPlan)
{
    std::map<long long, CPatrolPlanInfo*> byId;
    {
        Stmt st(db, lOnlyId < 0 ? "SELECT id, plan_no, name, remarks, seq_mode, interval FROM view_plans ORDER BY id"
                                : "SELECT id, plan_no, name, remarks, seq_mode, interval FROM view_plans WHERE id=?1");
        if (lOnlyId >= 0)
            st.Bind(1, lOnlyId);
        while (st.Step()) {
            CPatrolPlanInfo plan;
            plan.lPlanId = st.Int64(0);
            Plans::ReadRecord(st, 1, plan);
            listPlan.push_back(plan);
            // The address stays valid because a std::list never moves its elements; in a vector
            // the next push_back could leave it dangling.
            byId[plan.lPlanId] = &listPlan.back();
        }
        if (const int rc = st.Finished())
            return rc;
    }
    // The order by pos matters: ReadItems appends rows as they come, and that order is the order
    // of play.
    Stmt items(db, lOnlyId < 0 ? "SELECT plan_id, view_id, start_time FROM view_plan_items ORDER BY plan_id, pos"
                               : "SELECT plan_id, view_id, start_time FROM view_plan_items WHERE plan_id=?1 ORDER BY pos");
    if (lOnlyId >= 0)
        items.Bind(1, lOnlyId);
    return Plans::ReadItems(items, byId);
}

// ---------------------------------------------------------------- Runs

using PlanRun = Plans::Run;

// The mutex guards nGeneration and runs, which the worker's pass and the service calls both touch;
// worker is used outside it. The key allows one run per screen, while one plan may run on several
// screens, each with its own position.
struct PlanRunnerState
{
    std::mutex mutex;
    PeriodicWorker worker;
    unsigned long long nGeneration = 0;
    std::map<int, PlanRun> runs; // screen id -> run
};

PlanRunnerState& PlanRunner()
{
    // Never deleted, so no destructor at program end can take the state from a pass still under
    // way.
    static auto* r = new PlanRunnerState;
    return *r;
}

// 0, 8 when the view is gone, or why it cannot be looked up (logged: the
// plan then waits for a later pass).
int PlanViewExists(long long lViewId)
{
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_OPERATION_FAILED;
    Stmt st(db, "SELECT 1 FROM views WHERE id=?1");
    st.Bind(1, lViewId);
    const int rc = st.Step() ? int(SVC_OK) : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    if (rc != SVC_OK && rc != SVC_ERR_OBJECT_NOT_FOUND)
        SVC_LOG(3, QStringLiteral("View plan waits: view [%1] cannot be looked up [%2]").arg(lViewId).arg(rc));
    return rc;
}

struct PlanSwitch
{
    int nScreen;
    long long lViewId;
};

// A switch when the screen should show another view (Plans::Advance): 0,
// 8 when there is none to show, or the code of a failed look-up.
int AdvanceRun(int nScreen, PlanRun& run, long long nNowMs, bool bFirst, std::vector<PlanSwitch>& out)
{
    long long view = 0;
    int failed = SVC_OK;
    // Plans::Advance answers only true or false, so this wrapper notes a look-up error on the
    // side. Without it, a start that could not read the store would be reported as 8, as if the
    // view were gone.
    const auto exists = [&failed](long long lViewId) {
        const int rc = PlanViewExists(lViewId);
        if (rc != SVC_OK && rc != SVC_ERR_OBJECT_NOT_FOUND)
            failed = rc;
        return rc;
    };
    if (!Plans::Advance(run, nNowMs, bFirst, exists, view))
        return failed ? failed : int(SVC_ERR_OBJECT_NOT_FOUND);
    out.push_back({nScreen, view});
    return SVC_OK;
}

// Call without the runner's lock: the mutex is not recursive, so a handler that ran within Raise
// and asked for a plan's state would block on it.
void RaisePlanSwitches(const std::vector<PlanSwitch>& switches)
{
    for (const PlanSwitch& s : switches)
        Service::Instance().Raise(SVC_EVENT_VIEW_PLAN_SWITCHED, s.lViewId, s.nScreen);
}

// Runs of an earlier session are over; the runner's lock is held.
void ForgetStaleRuns(PlanRunnerState& r)
{
    // A service call can come before the first pass of a new session. Without this, a run left
    // from the old one could hold the screen and have a new start refused.
    const unsigned long long generation = Service::Instance().SessionGeneration();
    if (r.nGeneration != generation) {
        r.runs.clear();
        r.nGeneration = generation;
    }
}

// Called by the worker at each tick. Items are chosen, and their views looked up, under the lock;
// only the events wait until it is free.
void PlanPass()
{
    PlanRunnerState& r = PlanRunner();
    std::vector<PlanSwitch> switches;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        Service& service = Service::Instance();
        // Runs end with the session they were started in.
        if (!service.LoggedIn() || r.nGeneration != service.SessionGeneration()) {
            r.runs.clear();
            r.nGeneration = service.SessionGeneration();
            return;
        }
        if (r.runs.empty())
            return;
        const long long now = Clock::NowMs();
        for (auto& entry : r.runs) {
            PlanRun& run = entry.second;
            // A paused run keeps its place in the map, so its screen still counts as taken.
            if (run.nState != 0)
                continue;
            // Day plans are asked at every pass, since the clock alone decides their item; an
            // interval plan is left alone until nNextMs.
            if (run.nMode == 1 || now >= run.nNextMs)
                AdvanceRun(entry.first, run, now, false, switches);
        }
    }
    RaisePlanSwitches(switches);
}

// Ends the runs of a plan on every screen; whether one ran.
bool EndPlanRuns(long long lPlanId)
{
    PlanRunnerState& r = PlanRunner();
    std::lock_guard<std::mutex> lock(r.mutex);
    bool ended = false;
    for (auto it = r.runs.begin(); it != r.runs.end();) {
        if (it->second.lPlanId == lPlanId) {
            it = r.runs.erase(it);
            ended = true;
        } else {
            ++it;
        }
    }
    return ended;
}

// Called after the change is stored. It switches no screen itself: the present item stays until a
// later pass finds another one due.
void ReloadPlanRuns(const CPatrolPlanInfo& oPlan)
{
    PlanRunnerState& r = PlanRunner();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto& entry : r.runs)
        if (entry.second.lPlanId == oPlan.lPlanId)
            Plans::LoadRun(oPlan, entry.second);
}

// The state a plan list reports: running somewhere, else paused somewhere, else stopped.
int PlanOverallState(long long lPlanId)
{
    PlanRunnerState& r = PlanRunner();
    std::lock_guard<std::mutex> lock(r.mutex);
    // 1 is stopped. A paused run only notes 2 and the search goes on: paused on screen 1 and
    // running on screen 3 gives 0.
    int state = 1;
    for (const auto& entry : r.runs) {
        if (entry.second.lPlanId != lPlanId)
            continue;
        if (entry.second.nState == 0)
            return 0;
        state = 2;
    }
    return state;
}

} // namespace

namespace Svc {
namespace ViewPlans {

void StartRunner()
{
    PlanRunnerState& r = PlanRunner();
    if (r.worker.Running())
        return;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.runs.clear();
        r.nGeneration = Service::Instance().SessionGeneration();
    }
    r.worker.Start(std::chrono::milliseconds(kRunnerTickMs), PlanPass);
}

void StopRunner()
{
    PlanRunnerState& r = PlanRunner();
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.runs.clear();
    }
    // Stopped outside the lock, as a pass under way may need the mutex to finish; one that gets it
    // now finds no runs to switch.
    r.worker.Stop();
}

} // namespace ViewPlans
} // namespace Svc

// Writes straight to the given connection, with no event and no log entry; oPlan gets its id only
// on success.
int Svc::Seeds::ViewPlan(sqlite3* pDb, CPatrolPlanInfo& oPlan)
{
    if (const int rc = Plans::CheckRecord(oPlan))
        return rc;
    long long id = -1;
    if (const int rc = InsertViewPlan(pDb, oPlan, id))
        return rc;
    oPlan.lPlanId = id;
    return int(SVC_OK);
}

int CServiceManager::ViewPlanGetList(std::list<CPatrolPlanInfo>& listPlan)
{
    listPlan.clear();
    return Run("ViewPlanGetList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::list<CPatrolPlanInfo> plans;
        if (const int rc = ReadViewPlans(db, -1, plans))
            return rc;
        // The play state is not stored; it comes from the live runs, after the database read and
        // with the lock taken anew for each plan.
        for (CPatrolPlanInfo& plan : plans)
            plan.nPlayState = PlanOverallState(plan.lPlanId);
        listPlan.swap(plans);
        return int(SVC_OK);
    });
}

// A new plan; the service writes its id back.
int CServiceManager::ViewPlanAddElement(CPatrolPlanInfo& oPlan)
{
    return Run("ViewPlanAddElement", [&]() -> int {
        if (const int rc = Plans::CheckRecord(oPlan))
            return rc;
        long long id = -1;
        const int rc = Store::Instance().Write([&](sqlite3* db) { return InsertViewPlan(db, oPlan, id); });
        if (rc != SVC_OK)
            return rc;
        oPlan.lPlanId = id;
        oPlan.nPlayState = 1;
        SVC_LOG(2, QStringLiteral("View sequence plan added [%1]").arg(id));
        Service::Instance().Raise(SVC_EVENT_VIEW_PLANS_CHANGED, id);
        return int(SVC_OK);
    });
}

// Replaces the plan with the record's id; a run of it goes on with the new items.
int CServiceManager::ViewPlanModifyElement(CPatrolPlanInfo& oPlan)
{
    return Run("ViewPlanModifyElement", [&]() -> int {
        if (const int rc = Plans::CheckRecord(oPlan))
            return rc;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int views = PlanViewsExist(db, oPlan))
                return views;
            Stmt st(db, "UPDATE view_plans SET plan_no=?2, name=?3, remarks=?4, seq_mode=?5, interval=?6 WHERE id=?1");
            // clang-format off
            st.Bind(1, oPlan.lPlanId).Bind(2, oPlan.nPlanNo).Bind(3, oPlan.strName).Bind(4, oPlan.strRemarks)
                .Bind(5, oPlan.nSeqMode).Bind(6, static_cast<long long>(oPlan.oTimerInfo.nInterval));
            // clang-format on
            if (!st.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            // An UPDATE that matches no row succeeds, so the count is what tells an unknown id. It
            // must be read before WriteItems, whose statements set it anew.
            if (sqlite3_changes(db) != 1)
                return int(SVC_ERR_OBJECT_NOT_FOUND);
            return Plans::WriteItems(db, kViewPlanItems, oPlan.lPlanId, oPlan);
        });
        if (rc != SVC_OK)
            return rc;
        // Only after a successful write, so a refused change leaves the runs on their old items.
        ReloadPlanRuns(oPlan);
        SVC_LOG(2, QStringLiteral("View sequence plan modified [%1]").arg(oPlan.lPlanId));
        Service::Instance().Raise(SVC_EVENT_VIEW_PLANS_CHANGED, oPlan.lPlanId);
        return int(SVC_OK);
    });
}

// A plan deleted while it runs stops on every screen first.
int CServiceManager::ViewPlanDeleteElement(int nPlanId)
{
    return Run("ViewPlanDeleteElement", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Items are deleted by hand, as ON DELETE CASCADE acts only on connections with
            // foreign keys switched on.
            Stmt items(db, "DELETE FROM view_plan_items WHERE plan_id=?1");
            items.Bind(1, nPlanId);
            Stmt plan(db, "DELETE FROM view_plans WHERE id=?1");
            plan.Bind(1, nPlanId);
            if (!items.Exec() || !plan.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            // Counts the last statement, so the plan must be deleted after its items; the other
            // way round, a plan would be judged by its number of items.
            return sqlite3_changes(db) == 1 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
        });
        if (rc != SVC_OK)
            return rc;
        // Runs end only once the delete has succeeded; a failed one leaves them playing.
        EndPlanRuns(nPlanId);
        SVC_LOG(2, QStringLiteral("View sequence plan deleted [%1]").arg(nPlanId));
        Service::Instance().Raise(SVC_EVENT_VIEW_PLANS_CHANGED, nPlanId);
        return int(SVC_OK);
    });
}

int CServiceManager::ViewPlanGetRunningPlan(int nScreenId, long long lPlanId)
{
    return Run("ViewPlanGetRunningPlan", [&]() -> int {
        PlanRunnerState& r = PlanRunner();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.runs.find(nScreenId);
        if (it == r.runs.end() || it->second.lPlanId != lPlanId || r.nGeneration != Service::Instance().SessionGeneration())
            return 1;
        return it->second.nState == 2 ? 2 : 0;
    });
}

// Start, pause, resume or stop a plan on one screen. One plan per screen: a
// second one is refused until the first stops. Stopping a plan that does not
// run there changes nothing and succeeds.
int CServiceManager::ViewPlanCtrled(int nScreenId, CSeqPlanPlayCtrlInfo& oCtrl)
{
    return Run("ViewPlanCtrled", [&]() -> int {
        // nCmd is 0 to stop, 1 to start, 2 to pause and 3 to resume; screens are 0 to 63.
        if (nScreenId < 0 || nScreenId >= kScreensMax || oCtrl.nCmd < 0 || oCtrl.nCmd > 3)
            return int(SVC_ERR_INVALID_PARAMETER);
        PlanRunnerState& r = PlanRunner();
        Service& service = Service::Instance();
        std::vector<PlanSwitch> switches;
        if (oCtrl.nCmd == 1) {
            sqlite3* db = nullptr;
            if (const int rc = ReadConnection(db))
                return rc;
            std::list<CPatrolPlanInfo> plans;
            if (const int rc = ReadViewPlans(db, oCtrl.lPlanId, plans))
                return rc;
            if (plans.empty())
                return int(SVC_ERR_OBJECT_NOT_FOUND);
            std::lock_guard<std::mutex> lock(r.mutex);
            ForgetStaleRuns(r);
            auto it = r.runs.find(nScreenId);
            if (it != r.runs.end() && it->second.lPlanId != oCtrl.lPlanId)
                return int(SVC_ERR_TASK_BEING_PROCESSED);
            // A fresh run even when this plan already holds the screen, so starting again goes
            // back to the first item, or to the one due now in a day plan.
            PlanRun run;
            Plans::LoadRun(plans.front(), run);
            // 8: none of its views exists any more.
            if (const int rc = AdvanceRun(nScreenId, run, Clock::NowMs(), true, switches))
                return rc;
            // Stored only after an item was found: a start that finds none leaves the screen's
            // earlier run as it was.
            r.runs[nScreenId] = run;
        } else {
            std::lock_guard<std::mutex> lock(r.mutex);
            ForgetStaleRuns(r);
            auto it = r.runs.find(nScreenId);
            const bool mine = it != r.runs.end() && it->second.lPlanId == oCtrl.lPlanId;
            if (oCtrl.nCmd == 0) {
                if (!mine)
                    return int(SVC_OK);
                r.runs.erase(it);
            } else if (!mine) {
                return int(SVC_ERR_OBJECT_NOT_FOUND);
            } else if (oCtrl.nCmd == 2) {
                PlanRun& run = it->second;
                if (run.nState == 2)
                    return int(SVC_OK);
                run.nState = 2;
                // Keeps what is left of the item: due at 100000 and paused at 70000 leaves 30000,
                // and a resume at 200000 sets 230000. A day plan makes no use of this, as its item
                // follows the clock again after the resume.
                run.nRemainMs = std::max(0LL, run.nNextMs - Clock::NowMs());
            } else {
                PlanRun& run = it->second;
                if (run.nState == 0)
                    return int(SVC_OK);
                run.nState = 0;
                run.nNextMs = Clock::NowMs() + run.nRemainMs;
            }
        }
        SVC_LOG(2, QStringLiteral("View sequence plan [%1] on screen [%2]: command %3").arg(oCtrl.lPlanId).arg(nScreenId).arg(oCtrl.nCmd));
        // Stopping a plan that does not run here, or a pause or resume already in effect, has
        // returned before this point and raises nothing.
        service.Raise(SVC_EVENT_VIEW_PLANS_CHANGED, oCtrl.lPlanId, nScreenId);
        RaisePlanSwitches(switches);
        return int(SVC_OK);
    });
}

// The key of plan_id and pos lets a position occur once per plan, which is why WriteItems must
// clear the old rows before it numbers from 0 again.
SVC_MIGRATION("viewplans", 1,
              "CREATE TABLE view_plans(id INTEGER PRIMARY KEY, plan_no INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL,"
              " remarks TEXT NOT NULL DEFAULT '', seq_mode INTEGER NOT NULL DEFAULT 0, interval INTEGER NOT NULL DEFAULT 30);"
              "CREATE TABLE view_plan_items(plan_id INTEGER NOT NULL REFERENCES view_plans(id) ON DELETE CASCADE,"
              " pos INTEGER NOT NULL, view_id INTEGER NOT NULL, start_time TEXT NOT NULL DEFAULT '',"
              " PRIMARY KEY(plan_id, pos));");
