#pragma once
// Sequence resources of the simulated site.

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <map>

struct sqlite3;

namespace Svc {
namespace Sequences {

// The sequence resources the site description names ("sequences"), after
// its devices: 0, or 2 for an entry that names nothing of the site.
int SeedSite(sqlite3* pDb, const QJsonObject& root, const std::map<QString, long long>& devIds);

} // namespace Sequences
} // namespace Svc
