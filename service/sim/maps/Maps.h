#pragma once
// Electronic maps: maps nest as hot zones (a map is the element record of
// its zone on the parent map, 0 for a top-level map), hot spots link a
// channel or a whole device, and every map is drawn on a stored picture in
// the service's picture folder. Element and picture ids start above 2^32.
//
// An element's alarms are the unacknowledged alarms of its channel (of any
// channel of its device, for a device hot spot) newer than the element was
// last cleared on the map; a hot zone's are those of every hot spot on its
// sub maps, down to the deepest layer.

#include <cstdint>
#include <list>
#include <vector>

class CEmapPointBean;
class QJsonObject;
struct sqlite3;

namespace Svc {
namespace Maps {

const int kMaxLayer = 6;           // depths 0..6: seven layers
const int kMaxRelatedAlarms = 100; // newest alarms reported per element
const int kZoomMin = 300;
const int kZoomMax = 450;
const int kPointHotSpot = 0;
const int kPointHotZone = 1;

// One element by id: 0, 8, or 1001.
int LoadElement(sqlite3* db, long long lId, CEmapPointBean& oPoint);
// The ids of the alarms related to an element, oldest first, at most
// kMaxRelatedAlarms of the newest: 0, 8 for an unknown element, or 1001.
int RelatedAlarms(sqlite3* db, long long lElementId, std::vector<long long>& vecIds);

// Newly stored alarms of these sources: event 56 when a map shows one.
void OnAlarmsStored(const std::vector<long long>& vecSourceIds);
// Alarms were acknowledged: the map's alarm states may have changed.
void OnAlarmsAcknowledged();

// Site build (inside its transaction): the maps of the description's "maps"
// entry, their pictures drawn into the picture folder. 0, 2 for a
// description naming an unknown device or channel, 1001.
int SeedSite(sqlite3* db, const QJsonObject& root);

} // namespace Maps
} // namespace Svc
