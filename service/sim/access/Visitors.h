#pragma once
// Visitors of the door access control. A visitor is an access-control person
// (acs_visitors) with photos, a valid time and the permission groups that
// open doors for them. Signing a visitor in stores the person and opens a
// visit (acs_visits, the register record); signing out deletes the person
// and closes the visit, which stays as the record of who came.
//
// The client holds a visitor's id in 32 bits (SvcIdRanges.h), so visitor ids
// stay below 2^31 and start at kFirstVisitorId, apart from the site's
// employees, whose ids start above 2^32.
//
// A visitor passes a door only inside the valid time, through a group that
// holds the door, and while the identity document is not on the black list;
// a refused pass raises "Access Denied" on the door.

struct sqlite3;

namespace Svc {
namespace Visitors {

const long long kFirstVisitorId = 1000001;
const int kMaxName = 20;
const int kMaxText = 64;
const int kMaxRemarks = 200;
const int kMaxPhotos = 6;
const int kMaxPhotoBytes = 524288;
// "Access Denied" of the door access alarms.
const int kAccessDeniedSubType = 100407;

// Site build, inside its transaction: the visitors of the day with their
// visits and groups, and a few past visits. 0 or 1001.
int SeedSite(sqlite3* db, long long nNow);

// Whether the person may pass the door at nNow (seconds since 1970): 0, or
// the code of the refusal (8 no such door, 2 not a door, 2081 no such
// person, 2088 identity on the black list, 5070 outside the valid time,
// 2025 no group holds the door, 1001 store).
int CheckPass(sqlite3* db, long long lPersonId, long long lDoorChnId, long long nNow);

} // namespace Visitors
} // namespace Svc
