// Attendance at scale: 1,000 departments, 1,000 persons and 1,000,000 passes
// over 30 days. Printed, each beside a baseline of the same run:
//  - the first start of the site, and the share of it the entry and exit
//    history takes (its seed run again and rolled back);
//  - the attendance page's department tree: the first showing (every
//    department read), showing it again (cached; goal < 100 ms), against a
//    reload on every showing;
//  - an attendance month of the 1,000 persons on a worker thread: the first
//    page the page shows and every row of the month (goal < 1 s), against
//    pairing the month's passes afresh. The first page counts the rows of the
//    search; its further pages reuse the count and go on from the page before
//    while the store is unchanged.
// Run by hand: bench_attendance [passes].

#include "../benchsite.h"
#include "../benchstats.h"
#include "access/accessctrl_attendancedep.h"

#include "framework/pinyin_manager.h"

#include "access/Inout.h"
#include "core/Store.h"

#include <QtConcurrent/QtConcurrent>
#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include <cstdio>

#include <sqlite3.h>

namespace {

int kPasses = 1000000;
const int kDepartments = 1000;
const int kPersons = 1000;
const int kDays = 30;
const int kRuns = 5;

// The search's time range is fixed when it is made, as on the page: its
// later pages are the same condition.
const long long g_now = QDateTime::currentSecsSinceEpoch();

CAlarmQueryCond Month(int nPage)
{
    const long long now = g_now;
    CAlarmQueryCond c;
    c.nPageSize = nPage;
    c.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(now - 30LL * 86400)));
    c.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(now + 86400)));
    return c;
}

// Every row of the month, page after page: the rows read.
long long WholeMonth(CServiceManager* svc)
{
    CAlarmQueryCond c = Month(1000);
    long long rows = 0;
    for (unsigned int start = 0;; start += 1000) {
        c.nStartIndex = static_cast<int>(start);
        unsigned int total = 0;
        std::list<CAttendanceRecord> page;
        if (svc->AcsQueryAttendanceRecord(c, total, page) != 0)
            return -1;
        rows += static_cast<long long>(page.size());
        if (start + 1000 >= total)
            return rows;
    }
}

// The month paired afresh from its passes, as a search without the kept
// rows would: the rows it makes.
long long PairMonth()
{
    sqlite3* db = Svc::Store::Instance().Db();
    const long long from = QDateTime::currentSecsSinceEpoch() - 31LL * 86400;
    Svc::Stmt st(db, "SELECT person_id, time, direction, door FROM acs_inout WHERE person_id>0 AND time>=?1"
                     " ORDER BY person_id, time, id");
    st.Bind(1, from);
    long long rows = 0;
    long long person = 0;
    std::vector<Svc::Inout::Pass> passes;
    while (st.Step()) {
        if (st.Int64(0) != person) {
            rows += static_cast<long long>(Svc::Inout::Compute(passes).size());
            passes.clear();
            person = st.Int64(0);
        }
        passes.push_back({st.Int64(1), st.Int(2), st.Text(3)});
    }
    return rows + static_cast<long long>(Svc::Inout::Compute(passes).size());
}

template <class F>
double OnWorker(F fn)
{
    return QtConcurrent::run([fn]() {
               QElapsedTimer t;
               t.start();
               fn();
               return t.nsecsElapsed() / 1e6;
           })
        .result();
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        kPasses = QByteArray(argv[1]).toInt();
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    // As main() does: the reading table the tree sorts and searches by is
    // parsed on a worker while the site starts.
    PinyinManager::GetInstance();

    QElapsedTimer start;
    start.start();
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const double firstStart = start.nsecsElapsed() / 1e6;
    unsigned long long seed = 0;
    double seedMs = 0;
    Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        Svc::Stmt s(db, "SELECT value FROM meta WHERE key='site_seed'");
        if (s.Step())
            seed = static_cast<unsigned long long>(std::stoll(s.Text(0)));
        Svc::Store::Exec(db, "DELETE FROM acs_attendance; DELETE FROM acs_inout; DELETE FROM acs_staff; DELETE FROM acs_depts;");
        QElapsedTimer t;
        t.start();
        Svc::Inout::SeedSite(db, seed);
        seedMs = t.nsecsElapsed() / 1e6;
        return 1; // rolled back: the site stays as it was built
    });
    std::printf("first start of the site            %8.1f ms\n", firstStart);
    std::printf("  of it the entry and exit history %8.1f ms\n", seedMs);

    QElapsedTimer build;
    build.start();
    if (SimControl::BuildAccessScale(kDepartments, kPersons, kPasses, kDays) != 0) {
        std::fprintf(stderr, "scale site not built\n");
        return 1;
    }
    std::printf("%d departments, %d persons, %d passes written and paired in %.1f s\n", kDepartments, kPersons, kPasses,
                build.nsecsElapsed() / 1e9);

    CAccessctrlAttendanceDep tree;
    tree.resize(300, 700);
    QElapsedTimer t;
    t.start();
    tree.show();
    const double firstShow = t.nsecsElapsed() / 1e6;
    const double reShow = MedianMs(
        kRuns, [&] { tree.hide(); }, [&] { tree.show(); });
    const double reload = MedianMs(
        kRuns, [] {}, [&] { tree.LoadDeptTree(); });
    std::printf("department tree, %d departments:\n", kDepartments + 11);
    std::printf("  first showing (every department read)  %8.1f ms\n", firstShow);
    std::printf("  showing again (cached)                 %8.2f ms\n", reShow);
    std::printf("  baseline: reloaded on every showing    %8.1f ms   ratio %.3f\n", reload, reShow / reload);

    unsigned int total = 0;
    auto page = [&](int nStart) {
        CAlarmQueryCond c = Month(20);
        c.nStartIndex = nStart;
        std::list<CAttendanceRecord> rows;
        BENCH_REQUIRE(svc->AcsQueryAttendanceRecord(c, total, rows));
    };
    // A change in the store makes every search count its rows again.
    auto touchStore = [] {
        Svc::Store::Instance().Write([](sqlite3* db) {
            return Svc::Store::Exec(db, "UPDATE meta SET value=value WHERE key='site_seed'") ? 0 : 1;
        });
    };
    const double firstPage = Median([&] {
        std::vector<double> v;
        for (int i = 0; i < kRuns; ++i) {
            touchStore();
            v.push_back(OnWorker([&] { page(0); }));
        }
        return v;
    }());
    const double nextPage = Median([&] {
        std::vector<double> v;
        for (int i = 0; i < kRuns; ++i)
            v.push_back(OnWorker([&] { page(20 * (i + 1)); }));
        return v;
    }());
    long long rows = 0;
    const double month = Median([&] {
        std::vector<double> v;
        for (int i = 0; i < kRuns; ++i)
            v.push_back(OnWorker([&] { rows = WholeMonth(svc); }));
        return v;
    }());
    long long paired = 0;
    const double pairing = OnWorker([&] { paired = PairMonth(); });
    std::printf("attendance month of %d persons (worker thread), %u rows:\n", kPersons, total);
    std::printf("  first page of 20 (rows counted)        %8.1f ms\n", firstPage);
    std::printf("  a further page of 20 (count kept)      %8.1f ms\n", nextPage);
    std::printf("  every row of the month (%lld)          %8.1f ms\n", rows, month);
    std::printf("  baseline: the month paired afresh (%lld rows) %8.1f ms   ratio %.3f\n", paired, pairing, month / pairing);
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
