// The alarm history at scale: 1,000,000 alarms stored over 30 days, then
//  - the count and the first page (20) of a filtered search (types, levels,
//    one day), median of several runs (goal: under 100 ms each);
//  - the export of 100,000 of them through the export thread (pages of 200,
//    the shared CSV writer) beside a plain QFile loop querying the same pages
//    and writing the values joined by "," (goal: within 1.5 x), with the
//    resident memory and the heap in use before and after (goal: flat).
//
//   bench_alarm_history [stored] [exported]   (defaults 1000000 100000)

#include "../benchsite.h"
#include "../benchstats.h"
#include "alarms/alarmrecord_historyrecordinfo.h"
#include "core/single_application.h"
#include "core/txt_rc.h"

#include "core/Store.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

const long long kBenchNow = 1767258000; // 2026-01-01 09:00:00 UTC
const int kBenchDays = 30;

CServiceManager* HistSvc()
{
    return CServiceManager::GetInstance();
}

// Spreads the alarms evenly over the last 30 days, cycling through sources,
// types and levels, as one transaction.
bool StoreAlarms(long long nCount)
{
    return Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        Svc::Stmt clear(db, "DELETE FROM alarms");
        if (!clear.Exec())
            return 1001;
        static const int kTypes[] = {501, 503, 505, 601, 904, 905, 19, 313};
        Svc::Stmt st(db, "INSERT INTO alarms(id, type, sub_type, level, source_id, time, device_time, source_name, detail,"
                         " acked, ack_user, remarks) VALUES(?1, ?2, 0, ?3, ?4, ?5, '', ?6, 'NVR', ?7, ?8, ?9)");
        const long long span = static_cast<long long>(kBenchDays) * 86400;
        for (long long i = 0; i < nCount; ++i) {
            st.Reset();
            const bool acked = i % 3 != 0;
            // clang-format off
            st.Bind(1, (1LL << 32) + i + 1).Bind(2, kTypes[i % 8]).Bind(3, static_cast<int>(i % 5)).Bind(4, 1000 + i % 97)
                .Bind(5, kBenchNow - span + i * span / nCount)
                .Bind(6, "Camera " + std::to_string(i % 97))
                .Bind(7, acked ? 1 : 0)
                .Bind(8, acked ? std::string("operator") : std::string())
                .Bind(9, i % 10 == 0 ? std::string("checked, all clear") : std::string("ok"));
            // clang-format on
            if (!st.Exec())
                return 1001;
        }
        return 0;
    }) == 0;
}

CAlarmQueryCond DayCond()
{
    CAlarmQueryCond cond;
    cond.listItem.emplace_back(6, 9, "501,503,505,904");
    cond.listItem.emplace_back(8, 9, "0,1,2");
    cond.listItem.emplace_back(5, 3, std::to_string(kBenchNow - 86400));
    cond.listItem.emplace_back(5, 4, std::to_string(kBenchNow));
    cond.listItem.emplace_back(5, 7, std::to_string(kBenchNow));
    return cond;
}

// The newest nCount alarms: a time item from the start of the span they cover.
CAlarmQueryCond ExportCond(long long nStored, long long nCount)
{
    CAlarmQueryCond cond;
    const long long span = static_cast<long long>(kBenchDays) * 86400;
    cond.listItem.emplace_back(5, 3, std::to_string(kBenchNow - span * nCount / nStored));
    return cond;
}

// The baseline: the same page queries, each record's values joined by ","
// and written with a plain QFile.
double PlainExportMs(const CAlarmQueryCond& oCond, const QString& strPath, unsigned int& nWritten)
{
    QElapsedTimer t;
    t.start();
    CAlarmQueryCond cond = oCond;
    unsigned int total = 0;
    BENCH_REQUIRE(HistSvc()->AlarmQueryElement(cond, total));
    QFile f(strPath);
    f.open(QIODevice::WriteOnly);
    nWritten = 0;
    // The time base read once, as the export thread does.
    const TxtRc::HeldClockBase base;
    for (unsigned int start = 0; start < total; start += 200) {
        cond.nStartIndex = static_cast<int>(start);
        cond.nPageSize = 200;
        std::list<CAlarmBean> page;
        BENCH_REQUIRE(HistSvc()->AlarmQueryElement(cond, page));
        SimControl::ClearCallLog();
        for (const CAlarmBean& a : page) {
            f.write(AlarmRecordExportThread::RecordRow(a).join(QLatin1Char(',')).toUtf8() + '\n');
            ++nWritten;
        }
    }
    f.close();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    UseOwnFolders(root);

    SingleApplication app(argc, argv);
    SimControl::Enable();
    const long long stored = argc > 1 ? std::max(1000LL, atoll(argv[1])) : 1000000LL;
    const long long exported = argc > 2 ? std::min(stored, std::max(200LL, atoll(argv[2]))) : std::min(stored, 100000LL);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    SimControl::SetClock(kBenchNow);
    if (HistSvc()->StartupService() != 0 || HistSvc()->SessionLogin("127.0.0.1", 9000, "admin", AdminPassword()) != 0) {
        std::fprintf(stderr, "bench_alarm_history: the service did not start\n");
        return 1;
    }
    QElapsedTimer fill;
    fill.start();
    if (!StoreAlarms(stored)) {
        std::fprintf(stderr, "bench_alarm_history: storing the alarms failed\n");
        return 1;
    }
    std::printf("stored %lld alarms in %.0f ms\n", stored, fill.nsecsElapsed() / 1e6);

    std::vector<double> countMs;
    std::vector<double> pageMs;
    unsigned int matches = 0;
    for (int run = 0; run < 7; ++run) {
        CAlarmQueryCond cond = DayCond();
        QElapsedTimer t;
        t.start();
        BENCH_REQUIRE(HistSvc()->AlarmQueryElement(cond, matches));
        countMs.push_back(t.nsecsElapsed() / 1e6);
        cond.nPageSize = 20;
        std::list<CAlarmBean> page;
        t.restart();
        BENCH_REQUIRE(HistSvc()->AlarmQueryElement(cond, page));
        pageMs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("filtered search (%u matches): count %.1f ms, first page %.1f ms (median of 7; goal < 100 ms each)\n", matches,
                Median(countMs), Median(pageMs));

    const CAlarmQueryCond exportCond = ExportCond(stored, exported);
    unsigned int plainRows = 0;
    const double plainMs = PlainExportMs(exportCond, root.path() + QStringLiteral("/plain.csv"), plainRows);

    SimControl::ClearCallLog();
    const long long rssBefore = ResidentKb();
    const long long heapBefore = HeapInUseKb();
    AlarmRecordExportThread thread;
    // The test control keeps a record of every service call (a page's, a
    // device's clock settings): that log is no part of the client's memory.
    QObject::connect(
        &thread, &SuperExportThread::sig_progress, &thread, [] { SimControl::ClearCallLog(); }, Qt::DirectConnection);
    thread.SetQueryCond(exportCond);
    thread.strFile = root.path() + QStringLiteral("/export.csv");
    thread.nTotal = 0xFFFFFFFFu;
    QElapsedTimer t;
    t.start();
    thread.start();
    thread.wait();
    const double exportMs = t.nsecsElapsed() / 1e6;
    const long long rssAfter = ResidentKb();
    const long long heapAfter = HeapInUseKb();
    std::printf("export of %u records: %.0f ms, plain write of the same pages %.0f ms, ratio %.2f (goal <= 1.5)\n", plainRows,
                exportMs, plainMs, plainMs > 0 ? exportMs / plainMs : 0.0);
    std::printf("resident memory: %lld kB before the export, %lld kB after (goal: flat); heap in use %lld kB before, %lld kB after\n",
                rssBefore, rssAfter, heapBefore, heapAfter);
    BENCH_REQUIRE(HistSvc()->SessionLogout());
    return 0;
}
