#pragma once
// Alarms of the simulated site: the store every alarm goes into, the
// observers every stored alarm is pushed to, the linkage that turns an
// alarm into events (live view 42, mail 9, sound text 43), and the activity
// engine that raises them from the site seed and the service clock.
//
// An alarm is stored first and reported after its transaction committed;
// observers are called on the alarm dispatcher thread, never on the caller's.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "beans/Device.h"
#include "beans/Alarm.h"
#include "../core/AlarmHooks.h"

class QJsonObject;
struct sqlite3;

namespace Svc {
namespace Alarms {

// Spec: core/AlarmHooks.h, through which the modules below raise alarms too.

// Stores the alarms in one transaction, then pushes each to the alarm
// observers and raises the events its linkage asks for. 0, 2 for an
// impossible type or level, 8 for an unknown source, or the store's code;
// nothing is stored or reported unless every alarm could be.
int Raise(const std::vector<Spec>& vecSpec, std::vector<long long>* pIds = nullptr);

// Raise in two halves, for a caller that stores rows of its own with the
// alarms in one transaction: Stage inside that transaction (the new alarms'
// ids appended to pIds), Announce once it committed; what a rolled-back
// transaction staged is dropped, never announced.
struct Staged;
int Stage(sqlite3* db, const std::vector<Spec>& vecSpec, std::shared_ptr<Staged>& out, std::vector<long long>* pIds = nullptr);
void Announce(const std::shared_ptr<Staged>& staged);

// A device's status changed (test control, device operations): going off
// line raises device offline and video loss on its video channels, coming
// back the matching ends.
void OnDeviceStatus(long long lDevId, int nOldStatus, int nNewStatus);

// The linkage configured for an alarm of this type from this source: the
// mail switch and the actions on linked cameras and devices. An input's
// alarm takes the linkage of its device (and of its camera) under the
// input's number. 0 or 1001.
struct ConfiguredLink
{
    bool bMail = false;
    std::list<CLinkLiveBean> listLive;
    std::vector<std::pair<long long, int>> vecPreset;       // camera, preset number
    std::vector<std::pair<long long, long long>> vecOutput; // device, its output channel
    std::vector<long long> vecWall;                         // camera sent to the wall
    std::vector<std::pair<long long, int>> vecWallTask;     // alarm-to-wall task, seconds it plays
};
int ReadConfiguredLink(sqlite3* db, long long lSourceId, int nType, ConfiguredLink& oLink);

// The actions of the enabled alarm plans one of whose sources raised the
// alarm, when its time lies inside the plan's time template; the sound text
// of the first such plan with sound on. 0 or 1001.
int ReadPlanLinks(sqlite3* db, const CAlarmBean& oAlarm, long long nTime, ConfiguredLink& oLink, std::string& strSound);

// Alarm linkage switching an output: stores it as triggered. 0, 8 for no
// such output, 2005 when its device is off line, 1001.
int TriggerOutputForAlarm(long long lOutputChnId);

// Site build (inside its transaction): the alarm sources with the alarms
// each can raise, the base rate and the linkage rules of the description's
// "alarms" entry. 0, 2 for a description naming an unknown device, 1001.
int SeedSite(sqlite3* db, uint64_t nSeed, const QJsonObject& root);

// The activity engine: started with the service, quiet without a session.
void StartEngine();
void StopEngine();
// The seeded background activity (the site's rate) on or off. It is on by
// default, off while the test control is enabled until a test turns it on.
void SetActivity(bool bOn);
// Alarms per hour of the background activity; negative: the site's rate.
void SetRatePerHour(double dPerHour);
// A storm: dPerSecond further alarms a second for the next nSeconds of the
// service clock, whether the background activity is on or not.
void Storm(double dPerSecond, int nSeconds);
// Since the last storm began: sources picked, and of them those whose device
// was off line (they raise nothing).
void StormCounts(long long& nPicked, long long& nOffline);
// True once every stored alarm has reached its observers.
bool WaitIdle(int nTimeoutMs);
// True once the engine has raised the alarms up to the clock's present (at
// once without a session).
bool WaitEngine(int nTimeoutMs);

// The letters SendMail wrote, oldest first (test control).
std::vector<std::string> OutboxFiles();
// The letters a session may send through the site's account without the
// settings right (SendAlarmMail): one per delivery of an alarm whose
// linkage mails, of a live face record and of a live face-access pass,
// naming the pictures its letter may attach. Kept for the session they were
// delivered to, a bounded number per source (the oldest go).
void IssueMailTicket(int nSource, long long lId, const std::vector<std::string>& listPictures = {});
// Goes with the store it belongs to (test control's reset).
void RemoveOutbox();

} // namespace Alarms
} // namespace Svc
