#pragma once
// Appended to the schema step that creates an AUTOINCREMENT table: its ids
// start above 2^32, so a reader that narrows them to 32 bits fails at once
// instead of on a large site. A store that already numbered some rows keeps
// its numbering.
#define SVC_WIDE_IDS(table) \
    "INSERT INTO sqlite_sequence(name, seq) SELECT '" table "', 4294967296" \
    " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name='" table "');"
