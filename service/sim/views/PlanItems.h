#pragma once
// The stored form of a sequence plan shared by the view and the scene plans:
// the plan's fields and its items, each kind in its own pair of tables.


#include <map>

class CPatrolPlanInfo;

struct sqlite3;

namespace Svc {

class Stmt;

namespace Plans {

// Where a kind of plan keeps its items: a table with the columns plan_id,
// pos and start_time, and the column naming the view or scene. Fixed names
// of our own schema, never outside input.
struct ItemTable
{
    const char* szTable;
    const char* szResColumn;
};

// Replaces the stored items of a plan with the record's, inside the caller's
// transaction; 0 or 1001.
int WriteItems(sqlite3* pDb, const ItemTable& table, long long lPlanId, const CPatrolPlanInfo& oPlan);
// The plan's fields from the columns plan_no, name, remarks, seq_mode and
// interval, from nFirst on.
void ReadRecord(const Stmt& st, int nFirst, CPatrolPlanInfo& oPlan);
// Steps a query of (plan id, view or scene id, start time) rows in plan
// order and adds each item to its plan; rows of other plans are passed over.
// 0 or 1001.
int ReadItems(Stmt& items, const std::map<long long, CPatrolPlanInfo*>& byId);

} // namespace Plans
} // namespace Svc
