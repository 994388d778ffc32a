#pragma once
// Rules shared by the view and the scene sequence plans: what a stored plan
// must hold, its items in plan order, which item of a day plan is due at a
// time of day, and how a running plan moves on.


#include <functional>
#include <string>
#include <vector>

class CPatrolPlanInfo;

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

const int kRunRunning = 0;
const int kRunPaused = 2;

// A plan running (or held paused) on a screen or a wall.
struct Run
{
    long long lPlanId = -1;
    int nState = kRunRunning;
    int nMode = 0; // 0 interval, 1 start times of the day
    long long nIntervalMs = 30000;
    std::vector<Item> items;
    int nPos = -1;           // the item shown
    long long nNextMs = 0;   // interval plans: when the next item is due
    long long nRemainMs = 0; // interval plans, paused: what was left of the item
};

// Takes a plan's (new) items and timing into a run; the position stays
// while it still names an item.
void LoadRun(const CPatrolPlanInfo& oPlan, Run& run);
// Whether a plan's view or scene is there: 0, 8 when it is gone, any other
// code when the store could not tell.
using ItemCheck = std::function<int(long long)>;
// Moves a run to its next item whose view or scene still exists (interval
// plans), or to the item of the time of day (day plans). True, with the id
// to show in lShowId, when the screen or wall should show another item. An
// item the store cannot look up leaves the run where it is, to move on a
// later pass: a failed read does not skip an item.
bool Advance(Run& run, long long nNowMs, bool bFirst, const ItemCheck& exists, long long& lShowId);

} // namespace Plans
} // namespace Svc
