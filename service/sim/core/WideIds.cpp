#include "WideIds.h"
#include "Store.h"

#include <string>

#include "SvcResult.h"

namespace Svc {

int KeepNarrowId(sqlite3* db, const char* table, long long lId)
{
    if (lId > 0 && lId <= kSvcNarrowIdMax)
        return 0;
    // The caller's transaction (or the statement alone) keeps nothing else.
    Stmt undo(db, (std::string("DELETE FROM ") + table + " WHERE id=?1").c_str());
    undo.Bind(1, lId);
    undo.Exec();
    return SVC_ERR_RANGE_EXCEEDED;
}

} // namespace Svc
