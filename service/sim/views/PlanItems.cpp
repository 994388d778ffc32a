/*
 * Moves a sequence plan between its record and its two tables: WriteItems replaces the item rows
 * with the list the plan's mode uses, and reading fills the fields with ReadRecord first, then the
 * items with ReadItems, which needs the plans already in a map by id.
 */
#include "PlanItems.h"
#include "PlanRules.h"

#include "SvcResult.h"

#include "../core/Store.h"
#include "beans/View.h"

#include <string>

#include <sqlite3.h>

namespace Svc {
namespace Plans {

int WriteItems(sqlite3* pDb, const ItemTable& table, long long lPlanId, const CPatrolPlanInfo& oPlan)
{
    const std::string name(table.szTable);
    // Old rows go first; a failure after this has already removed them, so the caller must roll
    // back.
    Stmt clear(pDb, ("DELETE FROM " + name + " WHERE plan_id=?1").c_str());
    clear.Bind(1, lPlanId);
    if (!clear.Exec())
        return int(SVC_ERR_DB_OPERATION_FAILED);
    Stmt st(pDb, ("INSERT INTO " + name + "(plan_id, pos, " + table.szResColumn + ", start_time) VALUES(?1, ?2, ?3, ?4)").c_str());
    int pos = 0;
    for (const auto& item : ItemsOf(oPlan)) {
        // SQLite refuses new bindings on a stepped statement until it is reset.
        st.Reset();
        st.Bind(1, lPlanId).Bind(2, pos++).Bind(3, item.first).Bind(4, item.second);
        if (!st.Exec())
            return int(SVC_ERR_DB_OPERATION_FAILED);
    }
    return int(SVC_OK);
}

void ReadRecord(const Stmt& st, int nFirst, CPatrolPlanInfo& oPlan)
{
    oPlan.nPlanNo = st.Int(nFirst);
    oPlan.strName = st.Text(nFirst + 1);
    oPlan.strRemarks = st.Text(nFirst + 2);
    oPlan.nSeqMode = st.Int(nFirst + 3);
    oPlan.oTimerInfo.nInterval = static_cast<unsigned int>(st.Int64(nFirst + 4));
}

int ReadItems(Stmt& items, const std::map<long long, CPatrolPlanInfo*>& byId)
{
    while (items.Step()) {
        auto it = byId.find(items.Int64(0));
        if (it == byId.end())
            continue;
        CPatrolPlanInfo& plan = *it->second;
        // Both lists are filled whatever the mode; nSeqMode tells which one counts.
        plan.oTimerInfo.listResId.push_back(items.Int64(1));
        CPatrolTimeTableInfo entry;
        entry.lResId = items.Int64(1);
        entry.strStartTime = items.Text(2);
        plan.oTimeTable.listTimeTable.push_back(entry);
    }
    return items.Finished();
}

} // namespace Plans
} // namespace Svc
