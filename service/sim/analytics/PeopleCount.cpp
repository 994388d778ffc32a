// People counting: entered and left per minute as a function of (seed,
// channel, minute) on a daily curve, and the people-counting search that
// sums them per minute, hour, day or month for a list of channels.
#include "Analytics.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/TaskPool.h"
#include "../devices/DeviceStore.h"
#include "../media/MediaEngine.h"
#include "../archive/RecordArchive.h"
#include "../core/SiteKeys.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Svc {
namespace Analytics {
namespace {

const uint64_t kHashDay = 0x636f756e74;
const uint64_t kHashHour = 0x686f7572;
const uint64_t kHashMinute = 0x6d696e;

// Share (of 100) of a day's people entering and leaving in each local hour:
// in during the morning, out in the evening; at every hour no more have left
// than entered.
const int kEnterCurve[24] = {0, 0, 0, 0, 0, 1, 3, 10, 18, 10, 6, 5, 9, 6, 5, 4, 4, 5, 4, 3, 3, 2, 1, 1};
const int kLeftCurve[24] = {0, 0, 0, 0, 0, 0, 1, 2, 4, 4, 5, 7, 8, 7, 5, 5, 6, 14, 12, 8, 5, 3, 2, 2};

long long FloorDiv(long long a, long long b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// People a channel sees on a local day, in hundreds: 3 to 9 on weekdays,
// fewer at weekends.
unsigned DayHundreds(uint64_t nSeed, long long lChnId, long long nLocalDay)
{
    const unsigned base = 3 + static_cast<unsigned>(SiteKeys::Hash(nSeed, kHashDay, static_cast<uint64_t>(lChnId)) % 7);
    // clang-format off
    const unsigned today = base + static_cast<unsigned>(
                                      SiteKeys::Hash(nSeed ^ static_cast<uint64_t>(lChnId), kHashDay, static_cast<uint64_t>(nLocalDay)) % 3);
    // clang-format on
    const int weekday = static_cast<int>(((nLocalDay % 7) + 7 + 3) % 7); // 0 Monday; 1970-01-01 was a Thursday
    return weekday >= 5 ? std::max(1u, today * 2 / 5) : today;
}

// Splits an hour's count over its 60 minutes by seeded weights; the minutes
// add up to the hour exactly.
unsigned MinuteShare(uint64_t nSeed, long long lChnId, long long nHour, unsigned nHourCount, int nMinute, int nSalt)
{
    unsigned weights[60];
    unsigned total = 0;
    for (int i = 0; i < 60; ++i) {
        // clang-format off
        weights[i] = 1 + static_cast<unsigned>(
                             SiteKeys::Hash(nSeed ^ static_cast<uint64_t>(lChnId), kHashMinute + nSalt, static_cast<uint64_t>(nHour * 60 + i)) % 4);
        // clang-format on
        total += weights[i];
    }
    unsigned given = 0;
    unsigned mine = 0;
    for (int i = 0; i < 60; ++i) {
        const unsigned share = nHourCount * weights[i] / total;
        given += share;
        if (i == nMinute)
            mine = share;
    }
    // What the rounding left goes to the first minutes.
    return mine + (static_cast<unsigned>(nMinute) < nHourCount - given ? 1 : 0);
}

} // namespace

Counts HourCounts(uint64_t nSeed, long long lChnId, long long nHour, int nUtcOffset)
{
    const long long local = nHour * 3600 + nUtcOffset;
    const long long day = FloorDiv(local, 86400);
    const int hourOfDay = static_cast<int>(FloorDiv(local, 3600) - day * 24);
    const unsigned hundreds = DayHundreds(nSeed, lChnId, day);
    const uint64_t h = SiteKeys::Hash(nSeed ^ static_cast<uint64_t>(lChnId), kHashHour, static_cast<uint64_t>(nHour));
    // The curve exactly, then a few more in and a few fewer out: the hours
    // vary, and at no time have more people left than came in.
    const unsigned enter = hundreds * kEnterCurve[hourOfDay];
    const unsigned left = hundreds * kLeftCurve[hourOfDay];
    Counts c;
    c.nEnter = enter + static_cast<unsigned>(h % (enter / 5 + 1));
    c.nLeft = left - static_cast<unsigned>((h >> 24) % (left / 5 + 1));
    return c;
}

Counts CountRange(uint64_t nSeed, long long lChnId, long long nBegin, long long nEnd, long long nNow, int nUtcOffset)
{
    Counts sum;
    // Minutes that start in the range and have ended by now.
    long long first = FloorDiv(nBegin + 59, 60);
    long long last = std::min(FloorDiv(nEnd + 59, 60), FloorDiv(nNow, 60)); // exclusive
    long long minute = first;
    while (minute < last) {
        const long long hour = FloorDiv(minute, 60);
        const Counts whole = HourCounts(nSeed, lChnId, hour, nUtcOffset);
        if (minute == hour * 60 && last >= (hour + 1) * 60) {
            sum.nEnter += whole.nEnter;
            sum.nLeft += whole.nLeft;
            minute += 60;
            continue;
        }
        const long long stop = std::min(last, (hour + 1) * 60);
        for (; minute < stop; ++minute) {
            const int m = static_cast<int>(minute - hour * 60);
            sum.nEnter += MinuteShare(nSeed, lChnId, hour, static_cast<unsigned>(whole.nEnter), m, 0);
            sum.nLeft += MinuteShare(nSeed, lChnId, hour, static_cast<unsigned>(whole.nLeft), m, 1);
        }
    }
    return sum;
}

} // namespace Analytics
} // namespace Svc

using namespace Svc;

namespace {

const int kMaxUnits = 60;
const size_t kMaxSearches = 64;

// A people-counting search: the records are computed on a thread of the
// service, one channel after the other; the progress is the share done
// (paced, so a page sees it run).
struct TrafficSearch
{
    CTrafficStatisticsCond oCond;
    std::vector<long long> vecBounds; // unit i is [vecBounds[i], vecBounds[i + 1])
    std::chrono::steady_clock::time_point tStarted;
    unsigned long long nGeneration = 0;
    std::atomic<bool> bCancelled{false};
    // The store could not be read: the search fails with this code.
    std::atomic<int> nFailed{0};
    std::mutex mutex;
    std::list<CTrafficStatisticsData> listDone;
    size_t nChannels = 0;
};

std::mutex g_trafficMutex;
std::map<long long, std::shared_ptr<TrafficSearch>> g_traffic;
long long g_nextTrafficId = (1LL << 32) + 1;

TaskPool& CountingPool()
{
    // Left to the process, as the structured search's.
    static auto* pool = new TaskPool(2);
    return *pool;
}

// The unit boundaries of a condition: 0, or 2 for a unit type the service
// does not know, 14 for more than 60 units.
int UnitBounds(const CTrafficStatisticsCond& oCond, std::vector<long long>& vecBounds)
{
    vecBounds.clear();
    if (oCond.nReportType < 0 || oCond.nReportType > 3 || oCond.tStart >= oCond.tEnd)
        return SVC_ERR_INVALID_PARAMETER;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(oCond.tStart);
    static const long long kStep[] = {60, 3600, 86400};
    long long b = oCond.tStart;
    for (int i = 0; b < oCond.tEnd; ++i) {
        if (i == kMaxUnits)
            return SVC_ERR_RANGE_EXCEEDED;
        vecBounds.push_back(b);
        b = oCond.nReportType == 3 ? start.addMonths(i + 1).toSecsSinceEpoch() : b + kStep[oCond.nReportType];
    }
    vecBounds.push_back(oCond.tEnd);
    return 0;
}

CTrafficStatisticsData CountChannel(const TrafficSearch& s, uint64_t nSeed, const CChannelBean& oChn, bool bKnown, long long nNow)
{
    CTrafficStatisticsData d;
    d.lChnId = bKnown ? oChn.lChnId : 0;
    d.strChnName = oChn.strChnName;
    d.nCount = static_cast<unsigned>(s.vecBounds.size() - 1);
    // A camera that does not count, or cannot be asked, has nothing to give.
    d.nResult = bKnown && oChn.oVideoChn.bPassengerFlow && Devices::IsOnline(oChn.nStatus) ? 1 : 0;
    if (!d.nResult)
        return d;
    for (size_t i = 0; i + 1 < s.vecBounds.size(); ++i) {
        const int offset = QDateTime::fromSecsSinceEpoch(s.vecBounds[i]).offsetFromUtc();
        const Analytics::Counts c = Analytics::CountRange(nSeed, oChn.lChnId, s.vecBounds[i], s.vecBounds[i + 1], nNow, offset);
        d.arrEnter[i] = static_cast<unsigned>(c.nEnter);
        d.arrLeft[i] = static_cast<unsigned>(c.nLeft);
    }
    return d;
}

void RunCount(std::shared_ptr<TrafficSearch> s, long long nNow)
{
    sqlite3* db = nullptr;
    uint64_t seed = 0;
    int rc = ReadConnection(db);
    if (rc == 0)
        rc = Analytics::SiteSeed(db, seed);
    for (auto it = s->oCond.lstChnId.begin(); rc == 0 && it != s->oCond.lstChnId.end(); ++it) {
        if (s->bCancelled.load())
            return;
        CChannelBean oChn;
        const int found = Devices::LoadChannel(db, *it, oChn);
        if (found != 0 && found != SVC_ERR_CAMERA_NOT_FOUND) {
            rc = found;
            break;
        }
        CTrafficStatisticsData d = CountChannel(*s, seed, oChn, found == 0, nNow);
        d.lChnId = *it;
        std::lock_guard<std::mutex> lock(s->mutex);
        s->listDone.push_back(d);
    }
    s->nFailed = rc;
}

std::shared_ptr<TrafficSearch> FindTraffic(long long lId)
{
    std::lock_guard<std::mutex> lock(g_trafficMutex);
    const auto it = g_traffic.find(lId);
    if (it == g_traffic.end() || it->second->nGeneration != Service::Instance().SessionGeneration())
        return nullptr;
    return it->second;
}

} // namespace

int CServiceManager::AvSearchPassengerFlow(CTrafficStatisticsCond& oCond, long long& lSearchId)
{
    return Run("AvSearchPassengerFlow", [&]() -> int {
        auto search = std::make_shared<TrafficSearch>();
        if (const int rc = UnitBounds(oCond, search->vecBounds)) {
            SVC_LOG(3, QStringLiteral("Invalid people-counting condition [type %1, %2..%3]")
                           .arg(oCond.nReportType)
                           .arg(oCond.tStart)
                           .arg(oCond.tEnd));
            return rc;
        }
        if (oCond.lstChnId.empty())
            return SVC_ERR_INVALID_PARAMETER;
        for (CHN_ID chn : oCond.lstChnId) {
            if (const int rc = Rec::CheckVideoChannel(chn))
                return rc;
            if (const int rc = Media::CheckRight(Media::ActLive, chn))
                return rc;
        }
        search->oCond = oCond;
        search->nChannels = oCond.lstChnId.size();
        search->tStarted = std::chrono::steady_clock::now();
        search->nGeneration = Service::Instance().SessionGeneration();
        const long long now = Clock::NowMs() / 1000;
        {
            std::lock_guard<std::mutex> lock(g_trafficMutex);
            while (g_traffic.size() >= kMaxSearches) {
                g_traffic.begin()->second->bCancelled = true;
                g_traffic.erase(g_traffic.begin());
            }
            lSearchId = g_nextTrafficId++;
            g_traffic[lSearchId] = search;
        }
        CountingPool().Post([search, now] { RunCount(search, now); });
        return 0;
    });
}

int CServiceManager::AvGetTreafficSearchPro(long long lSearchId, unsigned int& nPercent)
{
    return Run("AvGetTreafficSearchPro", [&]() -> int {
        const auto s = FindTraffic(lSearchId);
        if (!s)
            return SVC_ERR_OBJECT_NOT_FOUND;
        if (const int failed = s->nFailed.load())
            return failed;
        size_t done = 0;
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            done = s->listDone.size();
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s->tStarted).count();
        const long long paced = Analytics::PacedPercent(ms);
        const long long counted = static_cast<long long>(done * 100 / std::max<size_t>(1, s->nChannels));
        nPercent = static_cast<unsigned int>(std::min(paced, counted));
        return 0;
    });
}

int CServiceManager::AvGetTrafficData(long long lSearchId, std::list<CTrafficStatisticsData>& listData)
{
    return Run("AvGetTrafficData", [&]() -> int {
        const auto s = FindTraffic(lSearchId);
        if (!s)
            return SVC_ERR_OBJECT_NOT_FOUND;
        if (const int failed = s->nFailed.load())
            return failed;
        // A search asked before it ended gives the channels counted so far.
        std::lock_guard<std::mutex> lock(s->mutex);
        listData = s->listDone;
        return 0;
    });
}

int CServiceManager::AvStopTrafficSearch(long long lSearchId)
{
    return Run("AvStopTrafficSearch", [&]() -> int {
        std::lock_guard<std::mutex> lock(g_trafficMutex);
        const auto it = g_traffic.find(lSearchId);
        if (it == g_traffic.end())
            return SVC_ERR_OBJECT_NOT_FOUND;
        it->second->bCancelled = true;
        g_traffic.erase(it);
        return 0;
    });
}
