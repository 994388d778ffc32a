// Vehicle records at the scale of a busy gate:
//   1. the live tab with the gate in its 4 windows while 20 plates a second
//      pass for the given seconds (600 by default), every one a blacklisted
//      vehicle and so a match alarm, read by the camera every 50 ms whatever
//      the store is doing (queued to the store's live writer; --waiting:
//      each plate waits for its own commit before the next is read): the
//      worst and the median time from the plate being read to its row in
//      the match table (goal under 100 ms), minute by minute with the
//      resident memory and the heap in use (the store engine's share
//      apart), the tab's share (from event 99 to the row), the longest
//      commit of the live writer and the plates each commit held, and the
//      growth after the first minute (goal: flat, the lists are bounded; the
//      heap in use tells what is kept from the allocator's free pages);
//   2. 1,000,000 stored records: the first page of a search of each kind of
//      filter, each counted afresh, against the first page of the search by
//      time range alone in the same run, as a ratio (goal for a filtered
//      first page: under 100 ms, one by a plate fragment under 25 ms), the
//      pages after it, and the plans SQLite chose for the slowest; the plate
//      and colour search beside the same count and page in plain SQLite on
//      the store (goal under 25 ms).
// Run by hand: bench_vehicle_records [seconds] [--waiting] [--live-only].

#include "../benchsite.h"
#include "../benchstats.h"
#include "core/allocator.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicle_liveform.h"
#include "video/livevideomanager.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include "core/Store.h"

#include <QtCore/QDateTime>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

namespace {

const int kPlatesPerSecond = 20;
const long long kStored = 1000000;

// The site's LPR camera.
long long Gate()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> devices;
    BENCH_REQUIRE(svc->DevGetDeviceList(static_cast<tagDeviceType>(0), devices));
    for (long long dev : devices) {
        std::list<CChannelBean> channels;
        BENCH_REQUIRE(svc->DevGetChannelList(dev, CHN_TYPE_VIDEO, 0, channels));
        for (const CChannelBean& c : channels)
            if (c.nVehicleCap)
                return c.lChnId;
    }
    return -1;
}

std::string Blacklisted()
{
    std::list<CVehicleLibInfo> libs;
    BENCH_REQUIRE(CServiceManager::GetInstance()->VehicleGetAllLib(libs));
    for (const CVehicleLibInfo& l : libs) {
        if (l.strName != "Blacklist")
            continue;
        CAlarmQueryCond cond;
        cond.nPageSize = 1;
        int total = 0;
        std::list<CVehicleInfo> members;
        BENCH_REQUIRE(CServiceManager::GetInstance()->VehicleQueryLib(cond, l.lLibId, total, members));
        return members.empty() ? std::string() : members.front().strPlateNo;
    }
    return std::string();
}

// The first page of a search never made before (its total counted afresh):
// each run moves the end of the range by a second, so no run reuses the
// total of the one before.
double FirstPageMs(const CAlarmQueryCond& cond, tagVehicleRecordType eType, unsigned int& nTotal)
{
    int run = 0;
    return MedianMs(
        5, [] {}, [&] {
        CAlarmQueryCond fresh = cond;
        for (CAlarmQueryCondItem& item : fresh.listItem)
            if (item.nFieldId == 5 && item.nOperator == 4)
                item.strValue = std::to_string(std::stoll(item.strValue) + ++run);
        std::list<CVehicleRecordLogInfo> page;
        BENCH_REQUIRE(CServiceManager::GetInstance()->VehicleRecordGetElement(fresh, eType, nTotal, page)); });
}

// Paging on through the same search: its total is known by now.
double NextPageMs(CAlarmQueryCond cond, tagVehicleRecordType eType)
{
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> page;
    BENCH_REQUIRE(CServiceManager::GetInstance()->VehicleRecordGetElement(cond, eType, total, page));
    // clang-format off
    return MedianMs(5, [&] { cond.nStartIndex += cond.nPageSize; }, [&] {
        BENCH_REQUIRE(CServiceManager::GetInstance()->VehicleRecordGetElement(cond, eType, total, page));
    });
    // clang-format on
}

// The time range of a search's condition.
void RangeOf(const CAlarmQueryCond& cond, long long& nFrom, long long& nTo)
{
    for (const CAlarmQueryCondItem& item : cond.listItem) {
        if (item.nFieldId == 5 && item.nOperator == 3)
            nFrom = std::stoll(item.strValue);
        else if (item.nFieldId == 5 && item.nOperator == 4)
            nTo = std::stoll(item.strValue);
    }
}

// The plate and colour search as plain SQLite on the store, through the
// store's time index (which holds the colour): the count, then the first
// page of 20 with the columns the service reads; the median of 5.
double PlainPlateColourMs(const CAlarmQueryCond& cond, const char* szPlate, int nPlateColor, long long& nCount)
{
    long long from = 0, to = 0;
    RangeOf(cond, from, to);
    sqlite3* db = Svc::Store::Instance().Db();
    const std::string where = " WHERE time>=?1 AND time<=?2 AND plate_color=?3 AND plate LIKE ?4";
    const std::string like = std::string("%") + szPlate + "%";
    return MedianMs(
        5, [] {}, [&] {
        Svc::Stmt count(db, ("SELECT COUNT(*) FROM vehicle_records" + where).c_str());
        count.Bind(1, from).Bind(2, to).Bind(3, nPlateColor).Bind(4, like);
        count.Step();
        nCount = count.Int64(0);
        Svc::Stmt rows(db, ("SELECT id, chn_id, time, plate, plate_color, plate_type, vehicle_type, vehicle_color, speed, speed_unit,"
                            " alarm, member_id, cause FROM vehicle_records" + where + " ORDER BY time DESC, id DESC LIMIT 20")
                               .c_str());
        rows.Bind(1, from).Bind(2, to).Bind(3, nPlateColor).Bind(4, like);
        while (rows.Step())
            rows.Text(3); });
}

// When each event 99 went out to the observers, in order.
struct LiveEvents : IObserver<CEventBean>
{
    LiveEvents(QMutex& m, const QElapsedTimer& c, std::vector<qint64>& v) : mutex(m), clock(c), when(v) {}
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_LIVE_VEHICLE_RECORD)
            return;
        const qint64 now = clock.nsecsElapsed();
        QMutexLocker lock(&mutex);
        when.push_back(now);
    }
    QMutex& mutex;
    const QElapsedTimer& clock;
    std::vector<qint64>& when;
};

// A search by a plate fragment answers within a click's frame (25 ms), the
// other filtered searches within 100 ms.
double Report(const char* szWhat, const CAlarmQueryCond& cond, tagVehicleRecordType eType, double baseMs)
{
    unsigned int total = 0;
    const double firstMs = FirstPageMs(cond, eType, total);
    const double nextMs = NextPageMs(cond, eType);
    const bool plate = std::any_of(cond.listItem.begin(), cond.listItem.end(), [](const CAlarmQueryCondItem& i) { return i.nFieldId == 20; });
    std::printf("search: %-48s %8u matches: first page %6.1f ms (ratio %.2f to the baseline), next pages %5.1f ms (goal < %d ms)\n",
                szWhat, total, firstMs, baseMs > 0 ? firstMs / baseMs : -1.0, nextMs, plate ? 25 : 100);
    std::fflush(stdout);
    return firstMs;
}

// The service's files in its data folder (the store and its log), MiB.
double FolderMiB(const QString& strPath)
{
    qint64 bytes = 0;
    QDirIterator it(strPath, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    // The allocator set up as the client sets it up, before any thread.
    SetUpAllocator();
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    StartAllocatorTrimming(&app);
    int seconds = 600;
    bool waiting = false, liveOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--waiting")
            waiting = true;
        else if (arg == "--live-only")
            liveOnly = true;
        else
            seconds = std::max(1, atoi(argv[i]));
    }
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const long long gate = Gate();
    const std::string plate = Blacklisted();
    if (gate < 0 || plate.empty()) {
        std::fprintf(stderr, "no gate camera or blacklist\n");
        return 1;
    }

    // 1. The live tab under a steady stream of match alarms. The camera
    // reads a plate every 50 ms whatever the store is doing; each plate's
    // latency runs from that moment (the plates are matched to their rows
    // and events by order, which the store keeps).
    VehicleLiveForm live;
    live.resize(1440, 900);
    live.show();
    live.VideoArea()->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
    for (int n = 0; n < 4; ++n)
        live.VideoArea()->OnPlayDragVideoChn(n, gate, 0);
    QMutex mutex;
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> read;      // when the camera read the k-th plate
    std::vector<qint64> announced; // when event 99 of the k-th record went out
    std::vector<double> latencies;
    double minuteWorst = 0, minuteWorstTab = 0, worstTab = 0, worstCommit = 0;
    size_t minuteRows = 0, rows = 0;
    long long commits = 0, committed = 0;
    // The run's own bookkeeping, sized once: its growth is no part of the
    // tab's memory.
    const size_t plates = static_cast<size_t>(seconds) * kPlatesPerSecond;
    read.reserve(plates + 16);
    announced.reserve(plates + 16);
    latencies.reserve(plates + 16);
    LiveEvents events(mutex, clock, announced);
    BENCH_REQUIRE(svc->AttachServiceEvent(&events, EVENT_GROUP_VEHICLE_LIVE));
    QObject::connect(live.MatchTable()->model(), &QAbstractItemModel::rowsInserted, &live, [&] {
        const qint64 now = clock.nsecsElapsed();
        QMutexLocker lock(&mutex);
        const size_t k = rows++;
        if (k >= read.size())
            return; // a row before its plate was counted: cannot be
        const double ms = double(now - read[k]) / 1e6;
        latencies.push_back(ms);
        minuteWorst = std::max(minuteWorst, ms);
        if (k < announced.size()) {
            const double tab = double(now - announced[k]) / 1e6;
            minuteWorstTab = std::max(minuteWorstTab, tab);
            worstTab = std::max(worstTab, tab);
        }
        ++minuteRows;
    });
    const long long rssBefore = ResidentKb();
    const long long heapBefore = HeapInUseKb();
    long long rssFirstMinute = -1, heapFirstMinute = -1, heapLastMinute = -1;
    std::atomic<bool> done{false};
    std::atomic<long long> refused{0};
    SimControl::VehicleLiveCommits(nullptr, nullptr, nullptr, true);
    QThread* feeder = QThread::create([&] {
        const qint64 gapNs = 1000000000LL / kPlatesPerSecond;
        for (long long i = 0; i < static_cast<long long>(seconds) * kPlatesPerSecond; ++i) {
            const qint64 due = i * gapNs;
            while (clock.nsecsElapsed() < due)
                QThread::usleep(500);
            {
                QMutexLocker lock(&mutex);
                read.push_back(due);
            }
            const bool ok = waiting ? SimControl::InjectVehicleRecord(gate, plate) > 0 : SimControl::QueueVehicleRecord(gate, plate) == 0;
            if (!ok)
                ++refused;
        }
        done = true;
    });
    feeder->start();
    // The tab waits for its events as under the client's own event loop
    // rather than polling for them, which would take the service's threads'
    // time on the two cores; a tick prints the minutes and sees the end.
    int minute = 0;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(200);
    auto takeCommits = [&](double& dWorst) {
        long long n = 0, records = 0;
        SimControl::VehicleLiveCommits(&n, &records, &dWorst, true);
        commits += n;
        committed += records;
        worstCommit = std::max(worstCommit, dWorst);
        return n > 0 ? double(records) / double(n) : 0.0;
    };
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        // The test control keeps a record of every service call: that log
        // is no part of the client's memory.
        SimControl::ClearCallLog();
        if (clock.elapsed() >= (minute + 1) * 60000LL) {
            ++minute;
            const long long rss = ResidentKb();
            const long long heap = HeapInUseKb();
            if (rssFirstMinute < 0) {
                rssFirstMinute = rss;
                heapFirstMinute = heap;
            }
            heapLastMinute = heap;
            double commitMs = 0;
            const double perCommit = takeCommits(commitMs);
            QMutexLocker lock(&mutex);
            std::printf("live: minute %2d: %5zu rows, worst latency %6.1f ms (the tab's share %6.1f ms; commits at worst %6.1f ms,"
                        " %.1f plates each), resident memory %lld KiB (%+lld KiB), heap in use %lld KiB (%+lld KiB; the store"
                        " engine %lld KiB)\n",
                        minute, minuteRows, minuteWorst, minuteWorstTab, commitMs, perCommit, rss, rss - rssBefore, heap,
                        heap - heapBefore, SimControl::StoreMemoryBytes() / 1024);
            std::fflush(stdout);
            minuteWorst = 0;
            minuteWorstTab = 0;
            minuteRows = 0;
        }
        if (done)
            loop.quit();
    });
    tick.start();
    loop.exec();
    tick.stop();
    feeder->wait();
    delete feeder;
    SimControl::WaitIdle(10000);
    for (int i = 0; i < 100 && [&] { QMutexLocker lock(&mutex); return rows < read.size(); }(); ++i)
        app.processEvents(QEventLoop::AllEvents, 20);
    BENCH_REQUIRE(svc->DetachServiceEvent(&events, EVENT_GROUP_VEHICLE_LIVE));
    double lastCommitMs = 0;
    takeCommits(lastCommitMs);
    const long long rssAfter = ResidentKb();
    const long long heapAfter = HeapInUseKb();
    std::sort(latencies.begin(), latencies.end());
    const double worst = latencies.empty() ? -1 : latencies.back();
    const double median = latencies.empty() ? -1 : latencies[latencies.size() / 2];
    const double p99 = latencies.empty() ? -1 : latencies[latencies.size() * 99 / 100];
    std::printf("live: %d plates/s for %d s on 4 windows, %s: %zu plates, %zu rows, %lld stored in %lld commits (%lld refused);"
                " latency median %.1f ms, 99th %.1f ms, worst %.1f ms (goal < 100 ms); the tab's share at worst %.1f ms,"
                " the longest commit %.1f ms\n",
                kPlatesPerSecond, seconds, waiting ? "each plate waiting for its commit" : "queued as the camera reads them",
                read.size(), rows, committed, commits, refused.load(), median, p99, worst, worstTab, worstCommit);
    std::printf("live: resident memory %lld KiB before, %lld KiB after (%+lld KiB", rssBefore, rssAfter, rssAfter - rssBefore);
    if (rssFirstMinute >= 0)
        std::printf("; %+lld KiB after the first minute", rssAfter - rssFirstMinute);
    std::printf(")\n");
    // The goal is flat after the first minute, when the lists and caches
    // are full: the heap in use is the figure that shows what is kept (the
    // resident size also moves with the allocator's free pages).
    std::printf("live: heap in use %lld KiB before, %lld KiB after (%+lld KiB", heapBefore, heapAfter, heapAfter - heapBefore);
    // Minute marks against each other: the same point of the tab's work,
    // where the figure after the run also holds its last plates in flight.
    if (heapFirstMinute >= 0)
        std::printf("; from minute 1 to minute %d %+lld KiB, %.3f of the first minute's own growth; goal: flat, under 1024 KiB",
                    minute, heapLastMinute - heapFirstMinute,
                    heapFirstMinute > heapBefore ? double(heapLastMinute - heapFirstMinute) / double(heapFirstMinute - heapBefore)
                                                 : -1.0);
    std::printf(")\n");
    std::fflush(stdout);
    live.ClosePage();
    if (liveOnly)
        return 0;

    // 2. A million stored records.
    const long long now = QDateTime::currentSecsSinceEpoch();
    QElapsedTimer fill;
    fill.start();
    if (SimControl::StoreVehicleRecords(gate, now - kStored / 2, 0, 1, 0) < 0)
        return 1;
    for (long long start = 0; start < kStored; start += 100000)
        SimControl::StoreVehicleRecords(gate, now - kStored + start, 1, 100000, 10);
    std::printf("stored %lld records in %.1f s; data folder %.0f MiB\n", kStored, fill.elapsed() / 1000.0, FolderMiB(data.path()));
    CAlarmQueryCond all;
    all.nPageSize = 20;
    all.listItem.emplace_back(54, 5, "0");
    all.listItem.emplace_back(5, 3, std::to_string(now - kStored));
    all.listItem.emplace_back(5, 4, std::to_string(now));
    all.listItem.emplace_back(5, 7, "");
    unsigned int totalAll = 0;
    const double baseMs = FirstPageMs(all, VEHICLE_RECORD_PASS, totalAll);
    std::printf("search: %-48s %8u records: first page %6.1f ms (baseline)\n", "pass-through, time range only", totalAll, baseMs);
    // A day inside the range, starting and ending within an hour.
    CAlarmQueryCond day = all;
    for (CAlarmQueryCondItem& item : day.listItem) {
        if (item.nFieldId == 5 && item.nOperator == 3)
            item.strValue = std::to_string(now - kStored / 2 - 86400 - 1234);
        else if (item.nFieldId == 5 && item.nOperator == 4)
            item.strValue = std::to_string(now - kStored / 2 - 1234);
    }
    struct Case
    {
        const char* szWhat;
        tagVehicleRecordType eType;
        std::vector<CAlarmQueryCondItem> items;
        bool bPlain = false; // also timed as plain SQLite (plate A1, plate colour 4)
    };
    const Case cases[] = {
        {"pass-through, plate and colour", VEHICLE_RECORD_PASS, {{20, 5, "A1"}, {22, 0, "4"}}, true},
        {"pass-through, plate fragment of 4", VEHICLE_RECORD_PASS, {{20, 5, "A1B2"}}},
        {"pass-through, plate fragment of 2", VEHICLE_RECORD_PASS, {{20, 5, "A1"}}},
        {"pass-through, plate of 1 character", VEHICLE_RECORD_PASS, {{20, 5, "7"}}},
        {"pass-through, plate of 1 character, colour", VEHICLE_RECORD_PASS, {{20, 5, "7"}, {22, 0, "5"}}},
        {"pass-through, plate found nowhere", VEHICLE_RECORD_PASS, {{20, 5, "QQQQ"}}},
        {"pass-through, colour", VEHICLE_RECORD_PASS, {{22, 0, "5"}}},
        {"pass-through, vehicle type", VEHICLE_RECORD_PASS, {{21, 0, "16"}}},
        {"pass-through, vehicle colour", VEHICLE_RECORD_PASS, {{24, 0, "3"}}},
        {"pass-through, all three colours/types", VEHICLE_RECORD_PASS, {{21, 0, "9"}, {22, 0, "4"}, {24, 0, "1"}}},
        {"pass-through, camera", VEHICLE_RECORD_PASS, {{4, 5, "Gate"}}},
        {"pass-through, camera found nowhere", VEHICLE_RECORD_PASS, {{4, 5, "Lobby"}}},
        {"alarms of both kinds", VEHICLE_RECORD_ALARM, {}},
        {"match alarms", VEHICLE_RECORD_ALARM, {{6, 0, "918"}}},
        {"not-match alarms", VEHICLE_RECORD_ALARM, {{6, 0, "923"}}},
        {"match alarms, camera and cause", VEHICLE_RECORD_ALARM, {{6, 0, "918"}, {4, 5, "Gate"}, {25, 0, "2"}}},
        {"match alarms, plate", VEHICLE_RECORD_ALARM, {{6, 0, "918"}, {20, 5, "A1"}}},
    };
    double slowestMs = -1;
    CAlarmQueryCond slowest;
    tagVehicleRecordType slowestType = VEHICLE_RECORD_PASS;
    for (const CAlarmQueryCond* range : {&all, &day}) {
        const CAlarmQueryCond base = *range;
        auto with = [&base](const std::vector<CAlarmQueryCondItem>& items) {
            CAlarmQueryCond c = base;
            for (const CAlarmQueryCondItem& i : items)
                c.listItem.insert(std::prev(c.listItem.end()), i);
            return c;
        };
        if (range == &day) {
            unsigned int total = 0;
            const double ms = FirstPageMs(day, VEHICLE_RECORD_PASS, total);
            std::printf("search: %-48s %8u records: first page %6.1f ms (ratio %.2f to the baseline)\n", "pass-through, one day only",
                        total, ms, baseMs > 0 ? ms / baseMs : -1.0);
        }
        for (const Case& k : cases) {
            const CAlarmQueryCond cond = with(k.items);
            const std::string what = range == &day ? std::string(k.szWhat) + ", one day" : std::string(k.szWhat);
            const double ms = Report(what.c_str(), cond, k.eType, baseMs);
            if (k.bPlain) {
                long long plainCount = 0;
                const double plainMs = PlainPlateColourMs(cond, "A1", 4, plainCount);
                std::printf("search: %-48s %8lld matches: plain SQLite count and first page %6.1f ms; the service's first page"
                            " %.1f ms (goal < 25 ms), %.2f of plain SQLite\n",
                            what.c_str(), plainCount, plainMs, ms, ms / std::max(plainMs, 0.001));
                std::fflush(stdout);
            }
            if (ms > slowestMs) {
                slowestMs = ms;
                slowest = cond;
                slowestType = k.eType;
            }
        }
    }
    std::printf("plan of the slowest search:\n%s", SimControl::ExplainVehicleSearch(slowest, slowestType).c_str());
    BENCH_REQUIRE(svc->SessionLogout());
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
