#pragma once
// Doors of access controllers and what decides who may pass them: the door
// state each door channel keeps (opened and closed by DoorSetCommand, held
// open long enough to raise "Door Held Open"), the time templates, the
// permission groups (a name, a template and the doors the group opens) and
// the black list of identity documents.
//
// A door without a stored state is closed. Door commands raise event 35 once
// after they committed, so every device tree (and the door table built from
// it) reads the new states. Permission groups raise 81, the black list 82,
// both on group 16, after each committed change.

struct sqlite3;

namespace Svc {
namespace Doors {

// Seconds of the service clock a door may stay open before it raises its alarm.
const int kHeldOpenSeconds = 30;
// The alarm a door held open raises (door access, "Door Held Open").
const int kHeldOpenSubType = 100402;

const int kMaxGroupName = 32;
const int kMaxIdNo = 20;

// Site build, inside its transaction: the time templates, a few permission
// groups over the site's doors and two black-list entries. 0 or 1001.
int SeedSite(sqlite3* db);

// Whether the id is an identity document type the black list knows
// (0 ID card, 2 passport, 3 driver's licence, 99 other).
bool IsIdType(int nIdType);

// The watcher that raises the alarm of doors held open; started and stopped
// with the service.
void StartEngine();
void StopEngine();
// One pass of the watcher at the clock's present (the engine's tick): the
// number of alarms raised, or a negative code.
int CheckHeldOpen();

} // namespace Doors
} // namespace Svc
