#pragma once
#include "SvcIdRanges.h"

struct sqlite3;

// Appended to the schema step that creates an AUTOINCREMENT table: its ids
// start above 2^32, so a reader that narrows them to 32 bits fails at once
// instead of on a large site. A store that already numbered some rows keeps
// its numbering.
#define SVC_WIDE_IDS(table)                                                 \
    "INSERT INTO sqlite_sequence(name, seq) SELECT '" table "', 4294967296" \
    " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name='" table "');"

namespace Svc {

// For the kinds the client holds in 32 bits (SvcIdRanges.h): the row just
// inserted into `table` got `lId`; above the narrow range it is taken out
// again and the add answers SVC_ERR_RANGE_EXCEEDED, so no such id is ever
// handed out. 0 when the id fits.
int KeepNarrowId(sqlite3* db, const char* table, long long lId);

} // namespace Svc
