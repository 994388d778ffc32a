#pragma once
// Rules shared by the view and the scene sequence plans: what a stored plan
// must hold, its items in plan order, and which item of a day plan is due at
// a time of day.

#include "Beans.h"

#include <string>
#include <vector>

namespace Svc {
namespace Plans {

const int kDaySeconds = 86400;
const size_t kItemsMax = 1024;
const long long kPlansMax = 999999;

// One item of a plan: the view or scene it shows and, for a day plan, the
// second of the day it starts at.
struct Item
{
    long long lResId = 0;
    int nStartSec = 0;
};

// "hh:mm:ss" to seconds of the day, -1 when it is not such a time.
int SecondsOfDay(const std::string& strTime);
// Name, remarks, mode, interval (30-86,400 s), 1-1024 items and, for a day
// plan, start times rising on the 24-hour clock from the first. 0 or the code.
int CheckRecord(const CPatrolPlanInfo& oPlan);
// The items in plan order: resource id and start time ("" for an interval plan).
std::vector<std::pair<long long, std::string>> ItemsOf(const CPatrolPlanInfo& oPlan);
// The same items with their start seconds (0 for an interval plan).
std::vector<Item> RunItemsOf(const CPatrolPlanInfo& oPlan);
// The item of a day plan whose start time came last, on the cycle that
// begins at the first item's time; -1 without items.
int DayItemAt(const std::vector<Item>& items, int nSecond);
// The second of the day of a service clock time, on this machine's clock.
int SecondOfDay(long long nEpochMs);

} // namespace Plans
} // namespace Svc
