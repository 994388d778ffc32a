#pragma once
// Network keyboard mappings of the simulated site.

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <map>

struct sqlite3;

namespace Svc {
namespace NetKB {

// The mappings the site description names ("networkKeyboard"), after its
// devices, walls and sequence resources: 0, or 2 for an entry that names
// nothing of the site.
int SeedSite(sqlite3* pDb, const QJsonObject& root, const std::map<QString, long long>& devIds);

// Cameras or walls were deleted: the keyboard pages read their mappings
// again (a mapping whose target is gone is no longer listed).
void CamerasRemoved();
void WallsRemoved();

} // namespace NetKB
} // namespace Svc
