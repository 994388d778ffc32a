#pragma once
// The keys (CAlarmQueryCondItem::nFieldId) and operators (nOperator) of the
// record searches, named once for both sides. A key means what the record
// kind searched for makes of it: key 4 is the camera of a face, vehicle or
// structured record and the door of an entry/exit record; key 34 the member
// of a face record and the person visited of an in/out person. The numbers
// are stored in saved searches and sent by peers: they never change.

namespace QueryKey {

constexpr int kServerLog = 0;   // alarm records: the server's own log
constexpr int kName = 1;        // access persons, visitors: name contains
constexpr int kDepartment = 2;  // attendance: department names
constexpr int kCamera = 4;      // camera name; the door of entry/exit records
constexpr int kTime = 5;        // seconds since 1970 (UTC), decimal
constexpr int kMonitorType = 6; // face: match kind; vehicle: alarm type
constexpr int kSource = 7;      // alarm records: source text
constexpr int kLevel = 8;       // alarm records
constexpr int kAckStatus = 9;   // alarm records
constexpr int kAckUser = 10;    // alarm records
constexpr int kSubType = 14;    // alarm records
constexpr int kCard = 16;       // access passes: card number
constexpr int kGender = 17;
constexpr int kSimilarity = 19; // percent, at least
constexpr int kPlate = 20;      // plate number contains
constexpr int kVehicleType = 21;
constexpr int kPlateColor = 22;
constexpr int kPlateType = 23;
constexpr int kVehicleColor = 24;
constexpr int kCause = 25;       // vehicle alarms: why the plate alarmed
constexpr int kLibrary = 26;     // face or vehicle library id
constexpr int kMask = 27;        // 0 unknown, 1 no mask, 2 mask
constexpr int kTemperature = 28; // degrees Celsius
constexpr int kPerson = 30;      // a library member's id
constexpr int kResult = 31;      // access passes: verification result
constexpr int kPersonId = 32;    // attendance: the person's number
constexpr int kPersonType = 33;  // in/out: 0 visitor, 1 employee, 2 unidentified
constexpr int kMemberName = 34;  // face member, pass person or person visited
constexpr int kDirection = 35;   // in/out: 0 in, 1 out
constexpr int kPersonToVisit = 38;
constexpr int kIdNo = 39;   // ID number contains
constexpr int kMotion = 40; // structured records from here on
constexpr int kAgeGroup = 41;
constexpr int kGlasses = 42;
constexpr int kSleeve = 43;
constexpr int kUpperColor = 44;
constexpr int kLowerType = 45;
constexpr int kLowerColor = 46;
constexpr int kShoes = 48;
constexpr int kHair = 49;
constexpr int kBag = 50;
constexpr int kSpeed = 51;
constexpr int kNonMotorType = 52;
constexpr int kMake = 53;          // vehicle logo code
constexpr int kVehicleSearch = 54; // opens vehicle searches: "0" plate records, "1" structured
// A time as the user reads it (configuration 201's base), seconds on this
// machine's clock scale, with kAtLeast and kAtMost: each event record is
// read on the clock of its device, so a record is found exactly when the
// time its list shows lies in the range. Both ends come together.
constexpr int kShownTime = 55;

} // namespace QueryKey

namespace QueryOp {

constexpr int kEqual = 0;
constexpr int kAtLeast = 3;     // a begin time, a lower bound
constexpr int kAtMost = 4;      // an end time, an upper bound
constexpr int kContains = 5;    // text match
constexpr int kOldestFirst = 6; // with kTime: ordering, empty value
constexpr int kNewestFirst = 7; // with kTime: ordering; closes most searches
constexpr int kInList = 9;      // a comma-separated list of values

} // namespace QueryOp
