#pragma once
// Recording schedules: the stored templates (ids 0-19) and each camera's
// plan. A camera's plan is kept twice: as it stands now, and as a history of
// changes stamped with the device time they took effect, which the centre
// recordings follow from the first change on (what was recorded before a
// change stays as it was).

#include "beans/Plan.h"

#include <QtCore/QJsonObject>

#include <string>
#include <vector>

struct sqlite3;

namespace Svc {
namespace RecPlans {

const int kMaxTemplateId = 19;
const int kMaxHolidays = 16;
const int kSectionsPerDay = 8;
const int kSlotSeconds = 900; // plans move in 15-minute steps

// Seconds since midnight of a period bound: "24:00:00" and the end-of-day
// text "23:59:59" are 86400; -1 for a text that is no time of day.
int BoundSeconds(const std::string& strTime);

// 0 when every period is a valid, ordered, 15-minute-aligned span and no two
// overlap (they may touch); 2 otherwise.
int CheckDay(const CTimeSectionBean (&sections)[kSectionsPerDay]);
// CheckDay for every day and holiday date, plus the holiday dates
// themselves: at most 16, real dates "yyyy-MM-dd", none twice, none at all
// unless bHolidays. The plan's text goes through the one text check.
int CheckPlan(const CPlanBean& plan, bool bHolidays);

QByteArray EncodePlan(const CPlanBean& plan);
bool DecodePlan(const QByteArray& json, CPlanBean& plan);

// What a camera offers: holiday dates and a storage view on recorders.
struct CameraSupport
{
    int nHoliday = 0;
    int nStorage = 0;
};

// One change of a camera's plan, from nSince (device time, seconds) on.
struct PlanChange
{
    long long nSince = 0;
    bool bEnabled = false;
    CPlanBean plan;
};

// The camera's changes in time order; 0, or 1001 when the store failed.
int LoadChanges(sqlite3* pDb, long long lChnId, std::vector<PlanChange>& changes);

// The periods a plan records on a device-time day (day index since the
// epoch): [begin, end] in seconds, inclusive, in time order. A holiday date
// listed in the plan takes its own periods, or the general holiday row's
// when it has none; other days their weekday's.
struct DaySpan
{
    long long begin = 0;
    long long end = 0;
};
std::vector<DaySpan> PlanSpans(const CPlanBean& plan, long long nDay);

// First start: the templates and the plans of the centre-recorded cameras
// named in the site description. 0 or a store code.
int SeedSite(sqlite3* pDb, const QJsonObject& root);

// Stops running copies and joins their threads (service shutdown), then
// undoes the copies the stop cut off. The copies are operations on
// cameras: recordings/RecPlanOps.cpp.
void Shutdown();

// Puts the cameras of every copy that did not conclude (cut off by a kill
// or the service's stop) back to the plan they had before it: a copy is
// all or nothing across the service's end. Start-up, before any copy
// starts. 0 or a store code.
int UndoCutCopies();

} // namespace RecPlans
} // namespace Svc
