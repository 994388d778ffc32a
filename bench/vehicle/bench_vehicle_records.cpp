// Vehicle records at the scale of a busy gate:
//   1. the live tab with the gate in its 4 windows while 20 plates a second
//      pass for the given seconds (600 by default), every one a blacklisted
//      vehicle and so a match alarm: the worst and the median time from the
//      service storing a record to its row in the match table (goal under
//      100 ms), minute by minute with the resident memory, the time of the
//      store's own call (its commits) and the tab's share beyond it, and the
//      growth over the run (goal: flat, the lists are bounded);
//   2. 1,000,000 stored records: the first page of a search of each kind of
//      filter, each counted afresh, against the first page of the search by
//      time range alone in the same run, as a ratio (goal for a filtered
//      first page: under 100 ms), the pages after it, and the plans SQLite
//      chose for the slowest.
// Run by hand: bench_vehicle_records [seconds].

#include "../benchsite.h"
#include "../benchstats.h"
#include "vehicle/vehicle_livetables.h"
#include "vehicle/vehicle_liveform.h"
#include "video/livevideomanager.h"

#include "ServiceManager.h"
#include "SimControl.h"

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
    svc->DevGetDeviceList(static_cast<tagDeviceType>(0), devices);
    for (long long dev : devices) {
        std::list<CChannelBean> channels;
        svc->DevGetChannelList(dev, CHN_TYPE_VIDEO, 0, channels);
        for (const CChannelBean& c : channels)
            if (c.nVehicleCap)
                return c.lChnId;
    }
    return -1;
}

std::string Blacklisted()
{
    std::list<CVehicleLibInfo> libs;
    CServiceManager::GetInstance()->VehicleGetAllLib(libs);
    for (const CVehicleLibInfo& l : libs) {
        if (l.strName != "Blacklist")
            continue;
        CAlarmQueryCond cond;
        cond.nPageSize = 1;
        int total = 0;
        std::list<CVehicleInfo> members;
        CServiceManager::GetInstance()->VehicleQueryLib(cond, l.lLibId, total, members);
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
    return MedianMs(5, [] {}, [&] {
        CAlarmQueryCond fresh = cond;
        for (CAlarmQueryCondItem& item : fresh.listItem)
            if (item.nFieldId == 5 && item.nOperator == 4)
                item.strValue = std::to_string(std::stoll(item.strValue) + ++run);
        std::list<CVehicleRecordLogInfo> page;
        CServiceManager::GetInstance()->VehicleRecordGetElement(fresh, eType, nTotal, page);
    });
}

// Paging on through the same search: its total is known by now.
double NextPageMs(CAlarmQueryCond cond, tagVehicleRecordType eType)
{
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> page;
    CServiceManager::GetInstance()->VehicleRecordGetElement(cond, eType, total, page);
    return MedianMs(5, [&] { cond.nStartIndex += cond.nPageSize; }, [&] {
        CServiceManager::GetInstance()->VehicleRecordGetElement(cond, eType, total, page);
    });
}

double Report(const char* szWhat, const CAlarmQueryCond& cond, tagVehicleRecordType eType, double baseMs)
{
    unsigned int total = 0;
    const double firstMs = FirstPageMs(cond, eType, total);
    const double nextMs = NextPageMs(cond, eType);
    std::printf("search: %-48s %8u matches: first page %6.1f ms (ratio %.2f to the baseline), next pages %5.1f ms (goal < 100 ms)\n",
                szWhat, total, firstMs, baseMs > 0 ? firstMs / baseMs : -1.0, nextMs);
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
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 600;
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const long long gate = Gate();
    const std::string plate = Blacklisted();
    if (gate < 0 || plate.empty()) {
        std::fprintf(stderr, "no gate camera or blacklist\n");
        return 1;
    }

    // 1. The live tab under a steady stream of match alarms.
    VehicleLiveForm live;
    live.resize(1440, 900);
    live.show();
    live.VideoArea()->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
    for (int n = 0; n < 4; ++n)
        live.VideoArea()->OnPlayDragVideoChn(n, gate, 0);
    QMutex mutex;
    QHash<long long, qint64> stored; // record id -> when the service had it
    QElapsedTimer clock;
    clock.start();
    std::vector<double> latencies;
    double minuteWorst = 0, minuteWorstStore = 0, worstStore = 0, minuteWorstTab = 0, worstTab = 0;
    size_t minuteRows = 0;
    // Per record: its time to the table and the time of the call that
    // stored it; what the first has beyond the second is the tab's share.
    QHash<long long, double> toTable, storeCall;
    auto takeShares = [&] { // under the mutex
        for (auto it = toTable.begin(); it != toTable.end();) {
            const auto call = storeCall.find(it.key());
            if (call == storeCall.end()) {
                ++it;
                continue;
            }
            const double tab = std::max(0.0, it.value() - call.value());
            minuteWorstTab = std::max(minuteWorstTab, tab);
            worstTab = std::max(worstTab, tab);
            storeCall.erase(call);
            it = toTable.erase(it);
        }
    };
    // Whichever comes second, the row or the end of the call that stored
    // its record, takes the latency.
    QHash<long long, qint64> arrived; // record id -> when its row came
    auto took = [&](long long id, double ms) { // under the mutex
        latencies.push_back(ms);
        toTable.insert(id, ms);
        minuteWorst = std::max(minuteWorst, ms);
        ++minuteRows;
    };
    QObject::connect(live.MatchTable()->model(), &QAbstractItemModel::rowsInserted, &live, [&] {
        const long long id = live.MatchShown().front().lRecordId;
        const qint64 now = clock.nsecsElapsed();
        QMutexLocker lock(&mutex);
        const auto it = stored.find(id);
        if (it != stored.end()) {
            took(id, double(now - it.value()) / 1e6);
            stored.erase(it);
        } else {
            arrived.insert(id, now);
        }
    });
    const long long rssBefore = ResidentKb();
    long long rssFirstMinute = -1;
    std::atomic<bool> done{false};
    QThread* feeder = QThread::create([&] {
        const qint64 gapNs = 1000000000LL / kPlatesPerSecond;
        for (long long i = 0; i < static_cast<long long>(seconds) * kPlatesPerSecond; ++i) {
            const qint64 due = i * gapNs;
            while (clock.nsecsElapsed() < due)
                QThread::usleep(500);
            const qint64 before = clock.nsecsElapsed();
            const long long id = SimControl::InjectVehicleRecord(gate, plate);
            // The event may reach the tab before the call returns: the time
            // the record was asked for stands for the time it was stored.
            // The call's own time (the store's writes, the task alarm) is
            // shown apart, to tell the store's share from the tab's.
            const double storeMs = double(clock.nsecsElapsed() - before) / 1e6;
            QMutexLocker lock(&mutex);
            if (id > 0) {
                storeCall.insert(id, storeMs);
                const auto it = arrived.find(id);
                if (it != arrived.end()) {
                    took(id, double(it.value() - before) / 1e6);
                    arrived.erase(it);
                } else {
                    stored.insert(id, before);
                }
            }
            minuteWorstStore = std::max(minuteWorstStore, storeMs);
            worstStore = std::max(worstStore, storeMs);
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
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (clock.elapsed() >= (minute + 1) * 60000LL) {
            ++minute;
            const long long rss = ResidentKb();
            if (rssFirstMinute < 0)
                rssFirstMinute = rss;
            QMutexLocker lock(&mutex);
            takeShares();
            std::printf("live: minute %2d: %5zu rows, worst latency %6.1f ms (the store's call at worst %6.1f ms, the tab's share"
                        " %6.1f ms), resident memory %lld KiB (%+lld KiB)\n",
                        minute, minuteRows, minuteWorst, minuteWorstStore, minuteWorstTab, rss, rss - rssBefore);
            std::fflush(stdout);
            minuteWorst = 0;
            minuteWorstStore = 0;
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
    for (int i = 0; i < 50; ++i)
        app.processEvents(QEventLoop::AllEvents, 20);
    const long long rssAfter = ResidentKb();
    {
        QMutexLocker lock(&mutex);
        takeShares();
    }
    std::sort(latencies.begin(), latencies.end());
    const double worst = latencies.empty() ? -1 : latencies.back();
    const double median = latencies.empty() ? -1 : latencies[latencies.size() / 2];
    std::printf("live: %d plates/s for %d s on 4 windows: %zu rows, latency median %.1f ms, worst %.1f ms (goal < 100 ms);"
                " the store's call at worst %.1f ms, the tab's share at worst %.1f ms\n",
                kPlatesPerSecond, seconds, latencies.size(), median, worst, worstStore, worstTab);
    std::printf("live: resident memory %lld KiB before, %lld KiB after (%+lld KiB", rssBefore, rssAfter, rssAfter - rssBefore);
    if (rssFirstMinute >= 0)
        std::printf("; %+lld KiB after the first minute", rssAfter - rssFirstMinute);
    std::printf(")\n");
    live.ClosePage();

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
    };
    const Case cases[] = {
        {"pass-through, plate and colour", VEHICLE_RECORD_PASS, {{20, 5, "A1"}, {22, 0, "4"}}},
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
            const double ms = Report(range == &day ? (std::string(k.szWhat) + ", one day").c_str() : k.szWhat, cond, k.eType, baseMs);
            if (ms > slowestMs) {
                slowestMs = ms;
                slowest = cond;
                slowestType = k.eType;
            }
        }
    }
    std::printf("plan of the slowest search:\n%s", SimControl::ExplainVehicleSearch(slowest, slowestType).c_str());
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
