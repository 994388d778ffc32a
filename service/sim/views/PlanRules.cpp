/*
 * Checks sequence plans, turns them into runs and decides which item a run shows next. CheckRecord
 * judges a record; LoadRun copies its mode, interval and items, by way of ItemsOf and RunItemsOf,
 * into a Run that Advance then moves on. Day plans are worked out in seconds since the first
 * item's start, modulo 86,400, both when checked and when played. Nothing here takes a lock: the
 * caller owns the Run and must keep two threads from changing it at once.
 */
#include "PlanRules.h"

#include "SvcResult.h"

#include "../core/Names.h"
#include "beans/View.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <algorithm>
#include <list>

namespace Svc {
namespace Plans {

namespace {

const int kNameChars = 64;
const int kRemarkChars = 128;
const unsigned int kIntervalMin = 30;
const unsigned int kIntervalMax = 86400;

// The start times of a day plan rise strictly, counted on the 24-hour clock
// from the first item's time (so the list may pass midnight once).
bool StartTimesRise(const std::list<CPatrolTimeTableInfo>& listTable)
{
    int first = -1;
    int previous = -1;
    for (const CPatrolTimeTableInfo& entry : listTable) {
        const int s = SecondsOfDay(entry.strStartTime);
        if (s < 0)
            return false;
        if (first < 0) {
            first = s;
            previous = 0;
            continue;
        }
        // 22:00:00, 23:00:00 and 01:00:00 become 0, 3600 and 10800 and pass; a further 22:30:00
        // becomes 1800 and fails, as does a repeated time.
        const int shifted = (s - first + kDaySeconds) % kDaySeconds;
        if (shifted <= previous)
            return false;
        previous = shifted;
    }
    return true;
}

} // namespace

int SecondsOfDay(const std::string& strTime)
{
    const QTime t = QTime::fromString(QString::fromStdString(strTime), QStringLiteral("hh:mm:ss"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : -1;
}

int CheckRecord(const CPatrolPlanInfo& oPlan)
{
    if (const int rc = Svc::CheckText(oPlan.strName, Svc::Name(kNameChars)))
        return rc;
    if (const int rc = Svc::CheckText(oPlan.strRemarks, Svc::Remarks(kRemarkChars)))
        return rc;
    // Only the chosen mode's own fields are checked; an interval plan's time table and a day
    // plan's interval are not looked at.
    if (oPlan.nSeqMode == 0) {
        if (oPlan.oTimerInfo.nInterval < kIntervalMin || oPlan.oTimerInfo.nInterval > kIntervalMax)
            return int(SVC_ERR_INVALID_PARAMETER);
        if (oPlan.oTimerInfo.listResId.empty() || oPlan.oTimerInfo.listResId.size() > kItemsMax)
            return int(SVC_ERR_INVALID_PARAMETER);
        return int(SVC_OK);
    }
    if (oPlan.nSeqMode != 1)
        return int(SVC_ERR_INVALID_PARAMETER);
    const auto& table = oPlan.oTimeTable.listTimeTable;
    if (table.empty() || table.size() > kItemsMax || !StartTimesRise(table))
        return int(SVC_ERR_INVALID_PARAMETER);
    return int(SVC_OK);
}

std::vector<std::pair<long long, std::string>> ItemsOf(const CPatrolPlanInfo& oPlan)
{
    std::vector<std::pair<long long, std::string>> items;
    if (oPlan.nSeqMode == 1) {
        for (const CPatrolTimeTableInfo& entry : oPlan.oTimeTable.listTimeTable)
            items.emplace_back(entry.lResId, entry.strStartTime);
    } else {
        for (long long id : oPlan.oTimerInfo.listResId)
            items.emplace_back(id, std::string());
    }
    return items;
}

std::vector<Item> RunItemsOf(const CPatrolPlanInfo& oPlan)
{
    std::vector<Item> items;
    for (const auto& item : ItemsOf(oPlan)) {
        Item p;
        p.lResId = item.first;
        p.nStartSec = std::max(0, SecondsOfDay(item.second));
        items.push_back(p);
    }
    return items;
}

int DayItemAt(const std::vector<Item>& items, int nSecond)
{
    if (items.empty())
        return -1;
    const int first = items.front().nStartSec;
    // With starts at 08:00 and 20:00, the time 07:00 is 82800 seconds into the cycle, beyond the
    // second item's 43200, so last evening's item still holds.
    const int now = (nSecond - first + kDaySeconds) % kDaySeconds;
    int pick = 0;
    for (size_t i = 1; i < items.size(); ++i) {
        if ((items[i].nStartSec - first + kDaySeconds) % kDaySeconds <= now)
            pick = static_cast<int>(i);
        else
            break;
    }
    return pick;
}

int SecondOfDay(long long nEpochMs)
{
    return QDateTime::fromMSecsSinceEpoch(nEpochMs).time().msecsSinceStartOfDay() / 1000;
}

// nState and nNextMs are left alone, so a plan changed while it runs keeps the due time of the
// item on show, and a new interval counts from the next switch. A position reset to -1 makes an
// interval plan go on from item 0.
void LoadRun(const CPatrolPlanInfo& oPlan, Run& run)
{
    run.lPlanId = oPlan.lPlanId;
    run.nMode = oPlan.nSeqMode == 1 ? 1 : 0;
    run.nIntervalMs = static_cast<long long>(oPlan.oTimerInfo.nInterval) * 1000;
    run.items = RunItemsOf(oPlan);
    if (run.nPos >= static_cast<int>(run.items.size()))
        run.nPos = -1;
}

bool Advance(Run& run, long long nNowMs, bool bFirst, const ItemCheck& exists, long long& lShowId)
{
    const int kGone = 8;
    if (run.items.empty())
        return false;
    if (run.nMode == 1) {
        const int pos = DayItemAt(run.items, SecondOfDay(nNowMs));
        if (!bFirst && pos == run.nPos)
            return false;
        const long long id = run.items[static_cast<size_t>(pos)].lResId;
        const int rc = exists(id);
        if (rc != 0 && rc != kGone)
            return false;
        // The position is taken even when the item is gone, so it is not looked up again at every
        // pass until another item falls due.
        run.nPos = pos;
        if (rc == kGone)
            return false;
        lShowId = id;
        return true;
    }
    const int n = static_cast<int>(run.items.size());
    for (int step = 1; step <= n; ++step) {
        // With 3 items and position 2, the steps try 0, 1 and then 2 itself, so a plan with one
        // remaining view or scene shows it again.
        const int pos = bFirst ? step - 1 : (run.nPos + step) % n;
        const long long id = run.items[static_cast<size_t>(pos)].lResId;
        const int rc = exists(id);
        if (rc != 0 && rc != kGone)
            return false;
        if (rc == 0) {
            run.nPos = pos;
            // Counted from now, not from the old due time: due at 10000 and moved at 10040, an
            // interval of 30000 ms gives 40040.
            run.nNextMs = nNowMs + run.nIntervalMs;
            lShowId = id;
            return true;
        }
    }
    // Every item is gone; waiting a full interval keeps the next passes from repeating the whole
    // search.
    run.nNextMs = nNowMs + run.nIntervalMs;
    return false;
}

} // namespace Plans
} // namespace Svc
