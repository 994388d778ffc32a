#pragma once
// Vehicle libraries and their members.
//
// Library 1 is the root library: it holds every vehicle, so its membership
// is not stored; every other library lists its members in vehicle_members.
// A vehicle deleted leaves every library; a vehicle removed from a library
// stays in the root. Monitoring tasks (vehicle_tasks) name a library or
// single vehicles; what they name is "in use" and cannot be deleted,
// removed or cleared. A task watches one LPR channel, or every LPR channel
// when it names none (those the client adds).

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <list>
#include <string>
#include <vector>

class QJsonObject;
struct sqlite3;

namespace Svc {
namespace Vehicles {

const long long kRootLibrary = 1;
const int kMaxLibName = 20;
const int kMaxLibraries = 64;
// Members of one library below the root, and vehicles in all.
const int kMaxMembers = 200000;
const int kMaxVehicles = 500000;
const int kMaxPhotoBytes = 2097152;
const int kMaxPhotoName = 255;
// The record's reserved text: unused and never stored, yet a text like any
// other, refused for what every stored text is.
const int kMaxReservedText = 255;
// Plates: a province prefix and up to 7 letters and digits, a letter first;
// in the international edition any clean text of up to 14 characters.
const int kMaxDomesticRest = 7;
const int kMaxInternationalPlate = 14;
// The highest code of each classification a record may carry ("Other"
// included); the client offers exactly these.
const int kMaxPlateColor = 19;
const int kMaxPlateType = 22;
const int kMaxVehicleType = 28;
const int kMaxVehicleColor = 19;
// Monitoring tasks.
const int kMaxTasks = 64;
const int kMaxTaskVehicles = 32;
const int kMaxTaskName = 64;
const int kMaxTaskRemarks = 128;
const int kNoCause = 0xFFFF;
// The period every task the client writes carries: 2001-01-01 00:00:00 to
// 2036-12-31 23:59:59 (UTC here; the client reads them in local time).
const long long kTaskPeriodStart = 978307200;
const long long kTaskPeriodEnd = 2114380799;

// The province prefixes in display order, UTF-8.
const std::list<std::string>& Provinces();

// 0 for a plate the edition takes; 2107 for an empty one, 2108 otherwise.
int CheckPlate(const std::string& strPlate, bool bInternational);

// Whether the site is of the international edition (GetDevVersion's flag).
bool InternationalEdition(sqlite3* db);

// A vehicle photo drawn from the seed and the vehicle's number: a car of
// its own colour and shape on a street, 480 x 320 JPEG, far below 2 MiB.
QByteArray DrawPhoto(unsigned long long nSeed, int nIndex, int nColorCode);

// One enabled task a plate read on a channel raises an alarm for: a match
// task watching a vehicle of that plate (lVehicleId), or a not-match task
// watching none.
struct TaskMatch
{
    long long lTaskId = 0;
    std::string strTaskName;
    int nAlarmType = 0;    // 0 match, 1 not match
    int nCause = kNoCause; // the task's cause, 1..5 or kNoCause
    long long lVehicleId = 0;
};

// The enabled tasks of the channel, in force at nTime (seconds since 1970),
// that a plate read there raises an alarm for, by task id. 0 (none on a
// channel that reads no plates), 2 for an empty plate, 2018 for an unknown
// channel, or 1001.
int MatchPlate(long long lChnId, const std::string& strPlate, long long nTime, std::vector<TaskMatch>& vecMatch);

// MatchPlate on a connection of the caller's (inside its transaction).
int MatchPlateIn(sqlite3* db, long long lChnId, const std::string& strPlate, long long nTime, std::vector<TaskMatch>& vecMatch);

// MatchPlate, then one alarm per match through the alarm store and its
// observers: 918 for a match, 923 for a not-match, from the channel, at
// nTime. The ids of the stored alarms in pAlarmIds.
int RaiseMatchAlarms(long long lChnId, const std::string& strPlate, long long nTime, std::vector<TaskMatch>& vecMatch,
                     std::vector<long long>* pAlarmIds = nullptr);

// The name of a make id, or null for an id the cameras do not know.
const char* MakeName(const std::string& strId);

// Site build (inside its transaction): the libraries with their vehicles and
// drawn photos and the monitoring tasks that name them, from the
// description's "vehicle" entry. 0, 2 for an entry naming what the site
// does not have, or 1001.
int SeedSite(sqlite3* db, unsigned long long nSeed, const QJsonObject& root);

// Recognised vehicles (records of the LPR cameras). The site keeps the
// last kHistoryDays of them, materialised when the site is built and
// appended live by the subscribed cameras; each live record is matched
// against the enabled tasks (its alarm kind, matched vehicle and cause are
// stored with it), raises the task alarms and goes out as event 99.
const int kHistoryDays = 7;
// Fills the history of the site's LPR cameras up to nNow (inside the site
// build's transaction). 0 or 1001.
int MaterialiseRecords(sqlite3* db, unsigned long long nSeed, long long nNow);

// What a camera read: the plate and the vehicle's attributes.
struct Sighting
{
    std::string strPlate;
    int nPlateColor = 4;
    int nPlateType = 1;
    int nVehicleType = 9;
    int nVehicleColor = 0;
    float fSpeed = 0.0f;
    int nSpeedUnit = 0;
};

// Stores a record of a camera at the service clock's now, raises the
// alarms of the tasks it matches and delivers it as event 99, and returns
// once it is committed: the record id, or minus a code (2 an empty plate,
// 2018 not an LPR camera, 1001).
long long RecordLive(long long lChnId, const Sighting& oSighting);
// The same without waiting: the live writer stores it with whatever else
// arrived meanwhile in one transaction. 0, or 2 for an empty plate.
int QueueLive(long long lChnId, const Sighting& oSighting);
// True once every queued live record is committed and handed to the event
// queue; StopLiveWriter commits what is queued and ends the writer (service
// shutdown; the next record starts it again).
bool WaitLiveIdle(int nTimeoutMs);
void StopLiveWriter();
// The live writer's commits since the last call with bReset.
void LiveCommits(long long& nCommits, long long& nRecords, double& dWorstMs, bool bReset);

// One live record stored inside the live writer's transaction, at nTime,
// with the verdict of the enabled tasks (all their matches in vecMatch):
// 0 with its id in lRecordId; a refusal that wrote nothing (2018 not an LPR
// camera, a failed look-up) in nRefusal with 0 returned; otherwise the
// store's failure, and the transaction must roll back.
int StoreLiveIn(sqlite3* db, long long lChnId, long long nTime, const Sighting& oSighting, long long& lRecordId, int& nRefusal,
                std::vector<TaskMatch>& vecMatch);
// Delivers a committed record as event 99.
void DeliverLive(long long lRecordId);

// Registers the LPR cameras as the producer of vehicle analysis (kind 1).
void InstallLiveProducer();

} // namespace Vehicles
} // namespace Svc
