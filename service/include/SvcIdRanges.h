#pragma once
// How wide the ids of the site are.
//
// Every id the service issues is a 64-bit value, and the tables of nearly
// every kind start numbering just above 2^32, so a reader that narrows such an
// id to 32 bits fails at once rather than on a large site.
//
// A few kinds travel through the client in 32 bits because the records or the
// widgets that carry them are 32-bit (a tree node's int, a signal's int, an
// unsigned field of a record). For these kinds the service never issues an id
// above kSvcNarrowIdMax: adding one more answers SVC_ERR_RANGE_EXCEEDED (14)
// and stores nothing.
//   - access-control persons signed in as visitors (CAcsPersonInfo::lPersonId
//     is held by the visitor pages as unsigned 32-bit; also
//     AcsGetPersonPermission's person id)
//   - door permission groups (CAcsPermissionGroup ids, held as unsigned 32-bit)
//   - sequence resources (CViewRes::nPatrolId, CPatrolPlanInfo ids in trees)
//   - window-sequence bindings of video walls (the canvas's sel_patrol(int)
//     and the takeover's GroupId)
//   - alarm-to-wall tasks (CLinkWallBean::nTaskId, tree nodes)
//   - camera groups (CGroupBean::nGroupId in trees)
// CAcsPersonInfo::nVisitPersonId is a 32-bit copy of the visited person's id
// that the service keeps with the visit but never looks a person up by: the
// visited person's name and department are what the visit holds.

const long long kSvcNarrowIdMax = 0x7fffffffLL;
const long long kSvcWideIdBase = 0x100000000LL;
