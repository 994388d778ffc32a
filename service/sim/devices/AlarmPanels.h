#pragma once
// Alarm control panels: their partitions and zones are channels of kind 7
// (alarm points) with a state of their own, which every channel list of
// them carries.

#include <list>

class CChannelBean;
class QJsonObject;
struct sqlite3;

namespace Svc {
namespace Devices {

// Site build: the partitions and zones of the description's alarm panels
// ("alarmPanel" on a device), as alarm points of kind 7 with their states.
int SeedPanels(sqlite3* db, const QJsonObject& root);
// Fills the partition flag and state of the alarm points of a channel list.
int FillAlarmPoints(sqlite3* db, std::list<CChannelBean>& listChn);

} // namespace Devices
} // namespace Svc
