#pragma once
// Module capabilities of the simulated server, the session user's
// permissions and the recorders' disks: the switches the test control turns.

namespace Svc {

// Capability ids are 0..24; false for an unknown id.
bool SetUiCapability(int nCapability, bool bOn);
// Overrides what the user's level grants, until the store is reset.
void SetPermissionOverride(int nPermission, bool bOn);
void ClearPermissionOverrides();
// Whether the session user holds a permission (overrides included);
// false without a session.
bool HoldsPermission(int nPermission);
// Acts that change things at a camera or a door, checked against the
// session user: 0, 2022 without a session, 2025 when the user lacks it.
// Manual alarms and the alarm settings everyone shares (record 200) need
// alarm configuration (permission 2), acknowledging alarms permission 34,
// opening a door door access (16); PTZ control and central recording belong
// to administrators and managers (operators watch and play back).
enum ActionRight { RightPtz, RightCentralRecord, RightManualAlarm, RightOpenDoor, RightAlarmConfig, RightAckAlarm };
// The rights the session user holds on any channel, as the channel record's
// rights word carries them: bit 0 live view, bits 1 and 2 playback.
unsigned int SessionChannelRights();
int CheckActionRight(ActionRight eRight);
// Takes every disk out of the site's recorders and raises event 101;
// false when there was none left.
bool RemoveAllDisks();

} // namespace Svc
