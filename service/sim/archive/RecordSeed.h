#pragma once
// Recording side of a new simulated site: which channels record to the centre,
// and the seeded tags and locks. Runs inside the site's build transaction.

#include <cstdint>

class QJsonObject;
struct sqlite3;

namespace Svc {
namespace Rec {

// 0, 2 for a description naming an unknown channel, 1001 when a write fails.
int SeedSite(sqlite3* db, uint64_t nSeed, const QJsonObject& root);

} // namespace Rec
} // namespace Svc
