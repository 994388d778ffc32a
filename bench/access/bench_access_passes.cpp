// Pass records at scale: 1,000,000 passes of one face terminal over 30
// days, of the terminal's registered persons in turn (each with a photo of
// their own) and strangers. The record tab's first page, count included,
// of a filtered search (one day, masks worn, matched persons) and of the
// whole 30 days unfiltered (goal < 50 ms each, median of the runs, each
// from an idle event loop, the tab shown a second before the first),
// beside the plain SQLite count and page of the
// same search in the same run, and the slowest run (goal < 25 ms, the
// pictures coming after the page); the service calls a page makes (goal: a
// constant, not one per row), beside the per-row look-ups of a page (a
// device read and two library reads per row), and the search with the pass
// index dropped. Run by hand: bench_access_passes [passes].

#include "../benchsite.h"
#include "../benchstats.h"
#include "access/accessfacelist.h"
#include "access/accessrecordform.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/customcheck.h"

#include "core/Clock.h"
#include "core/Store.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>

#include <cstdio>
#include <map>

#include <sqlite3.h>

namespace {

int kPasses = 1000000;
// The shortest and longest of the last page's runs.
double g_min = 0, g_max = 0;
const int kRuns = 7;

// The data calls logged (the picture widgets' event attachments aside) and
// the time the service spent in them.
int Calls(double* pServiceMs = nullptr)
{
    int n = 0;
    long long us = 0;
    for (const SimControl::CallRecord& c : SimControl::CallLog()) {
        if (c.strOp == "AttachServiceEvent" || c.strOp == "DetachServiceEvent")
            continue;
        ++n;
        us += c.nMicroseconds;
    }
    if (pServiceMs)
        *pServiceMs = us / 1000.0;
    return n;
}

// The operations of the calls logged, with their counts and time.
void PrintCalls()
{
    std::map<std::string, std::pair<int, long long>> ops;
    for (const SimControl::CallRecord& c : SimControl::CallLog()) {
        ops[c.strOp].first += 1;
        ops[c.strOp].second += c.nMicroseconds;
    }
    for (const auto& o : ops)
        std::printf("    %-28s %3d calls %8.1f ms\n", o.first.c_str(), o.second.first, o.second.second / 1000.0);
}

long long Terminal(CServiceManager* svc, const char* szName)
{
    std::list<COrgBean> orgs;
    BENCH_REQUIRE(svc->OrgGetOrgList(0, orgs));
    std::list<CDeviceBean> devices;
    for (const COrgBean& root : orgs) {
        std::list<COrgBean> sub;
        BENCH_REQUIRE(svc->OrgGetOrgList(root.lOrgId, sub));
        sub.push_back(root);
        for (const COrgBean& o : sub)
            BENCH_REQUIRE(svc->OrgGetDevList(o.lOrgId, devices));
    }
    for (const CDeviceBean& d : devices)
        if (d.strName == szName)
            return d.lDevId;
    return -1;
}

// The passes, written straight into the store in one transaction.
bool SeedPasses(long long lDev, long long nNow)
{
    return Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        struct Person
        {
            long long id, lib;
            std::string name, code;
        };
        std::vector<Person> persons;
        Svc::Stmt person(db, "SELECT p.id, p.lib_id, p.name, p.code FROM access_persons p JOIN access_libs l ON l.id=p.lib_id"
                             " WHERE l.device_id=?1 AND length(p.photo)>0 ORDER BY p.id LIMIT 50");
        person.Bind(1, lDev);
        while (person.Step())
            persons.push_back({person.Int64(0), person.Int64(1), person.Text(2), person.Text(3)});
        if (persons.empty())
            return 1;
        Svc::Stmt st(db, "INSERT INTO access_passes(device_id, time, person_id, lib_id, matched, temperature, mask, name, code)"
                         " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        for (int i = 0; i < kPasses; ++i) {
            const bool matched = i % 3 != 0;
            const Person& p = persons[static_cast<size_t>(i) % persons.size()];
            const long long pid = p.id, lib = p.lib;
            const std::string& name = p.name;
            const std::string& code = p.code;
            st.Reset();
            st.Bind(1, lDev)
                .Bind(2, nNow - 30LL * 86400 + static_cast<long long>(i) * 30 * 86400 / kPasses)
                .Bind(3, matched ? pid : 0)
                .Bind(4, matched ? lib : 0)
                .Bind(5, matched ? 1 : 0)
                .Bind(6, 3600 + (i * 7) % 200)
                .Bind(7, i % 5 == 0 ? 1 : 2)
                .Bind(8, matched ? name : std::string())
                .Bind(9, matched ? code : std::string());
            if (!st.Exec())
                return 1;
        }
        return 0;
    }) == 0;
}

// The tab's search of the last day, masks worn, matched persons (bAll:
// the whole 30 days, every pass): the median time in ms of the runs from
// the click to the page painted and the last page's widgets gone, each run
// from an idle loop; the service calls and time of the last run.
double FirstPage(AccessRecordForm& page, long long nNow, bool bAll, int& nCalls, int& nRows, double& dServiceMs)
{
    page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(nNow - (bAll ? 30 * 86400 : 86400)),
                                   QDateTime::fromSecsSinceEpoch(nNow));
    page.StatusButton(bAll ? 0 : 1)->setChecked(true);
    page.ResultCheck()->SetChecked(!bAll);
    page.SucceededButton()->setChecked(true);
    std::vector<double> times;
    for (int r = 0; r < kRuns; ++r) {
        // From an idle page: the last page's pictures are in.
        QElapsedTimer settle;
        settle.start();
        while (page.PicturesPending() && settle.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SimControl::ClearCallLog();
        QElapsedTimer t;
        t.start();
        timespec a{}, b{};
        clock_gettime(CLOCK_MONOTONIC, &a);
        page.slotBtnQueryClicked();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        times.push_back(t.nsecsElapsed() / 1e6);
        clock_gettime(CLOCK_MONOTONIC, &b);
        if (getenv("BENCH_MARKS"))
            std::fprintf(stderr, "mark %d %ld.%09ld %ld.%09ld %.1f\n", r, a.tv_sec, a.tv_nsec, b.tv_sec, b.tv_nsec, times.back());
    }
    nCalls = Calls(&dServiceMs);
    nRows = page.Records().size();
    g_min = *std::min_element(times.begin(), times.end());
    g_max = *std::max_element(times.begin(), times.end());
    return Median(times);
}

// The same search as plain SQLite on the store: the count, then the page
// of 12 with the columns the service reads; the median of the runs.
double PlainPage(long long lDev, long long nNow, bool bAll, long long& nCount)
{
    sqlite3* db = Svc::Store::Instance().Db();
    const std::string where = bAll ? " WHERE device_id=?1 AND time>=?2 AND time<=?3"
                                   : " WHERE device_id=?1 AND time>=?2 AND time<=?3 AND mask=2 AND matched=1";
    std::vector<double> times;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer t;
        t.start();
        Svc::Stmt count(db, ("SELECT COUNT(*) FROM access_passes" + where).c_str());
        count.Bind(1, lDev).Bind(2, nNow - (bAll ? 30 * 86400 : 86400)).Bind(3, nNow);
        count.Step();
        nCount = count.Int64(0);
        Svc::Stmt rows(db, ("SELECT id, device_id, time, person_id, lib_id, matched, temperature, mask, name, code FROM access_passes"
                            + where + " ORDER BY time DESC, id DESC LIMIT 12")
                               .c_str());
        rows.Bind(1, lDev).Bind(2, nNow - (bAll ? 30 * 86400 : 86400)).Bind(3, nNow);
        while (rows.Step())
            rows.Text(8);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return Median(times);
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
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const long long gate = Terminal(svc, "Main Gate Face Terminal");
    const long long now = Svc::Clock::NowMs() / 1000;
    QElapsedTimer seed;
    seed.start();
    if (gate < 0 || !SeedPasses(gate, now)) {
        std::fprintf(stderr, "seeding the passes failed\n");
        return 1;
    }
    std::printf("passes: %d (seeded in %.1f s)\n", kPasses, seed.elapsed() / 1000.0);

    AccessRecordForm page;
    page.DeviceCombo()->RefreshDevices();
    page.resize(1600, 900);
    page.show();
    // The operator's moment between opening the tab and the first search:
    // the page goes on with what it does while it is idle.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    double service = 0;
    int calls = 0, rows = 0;
    for (const bool all : {false, true}) {
        const double ms = FirstPage(page, now, all, calls, rows, service);
        long long plainCount = 0;
        const double plain = PlainPage(gate, now, all, plainCount);
        std::printf("first page, count included, %s: %.1f ms [%.1f-%.1f] on the page (goal < 50 ms, every run < 25 ms), %.1f ms in the service, %d rows of %u,"
                    " %d service calls; plain SQLite count and page %.1f ms (%lld), ratio %.2f\n",
                    all ? "30 days unfiltered" : "one day filtered", ms, g_min, g_max, service, rows, page.Total(), calls, plain, plainCount,
                    ms / std::max(plain, 0.001));
        PrintCalls();
    }
    FirstPage(page, now, false, calls, rows, service);

    // Baseline 1: the per-row look-ups of the same page (device name once
    // per row, library photo twice per row).
    SimControl::ClearCallLog();
    QElapsedTimer t;
    t.start();
    for (const CFaceRecordLogInfo& rec : page.Records()) {
        CDeviceBean dev;
        BENCH_REQUIRE(svc->DevGetElement(gate, dev));
        for (int k = 0; k < 2; ++k) {
            CAlarmQueryCond cond;
            cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(rec.oFaceInfo.lLibId)));
            cond.listItem.push_back(CAlarmQueryCondItem(30, 0, std::to_string(rec.oFaceInfo.lFaceId)));
            unsigned int n = 0;
            QList<CFaceInfo> persons;
            BENCH_REQUIRE(svc->FaceQueryLib(-1, cond, n, persons));
        }
    }
    const double perRowMs = t.nsecsElapsed() / 1e6;
    const int perRowCalls = calls + Calls();
    std::printf("per-row look-ups (baseline): %d service calls, %.1f ms more; calls ratio %.2f\n", perRowCalls, perRowMs,
                double(calls) / double(perRowCalls));

    // Baseline 2: the same search without the pass index.
    Svc::Store::Instance().Write([](sqlite3* db) { return Svc::Store::Exec(db, "DROP INDEX access_passes_device_time") ? 0 : 1; });
    double scanService = 0;
    const double scan = FirstPage(page, now, false, calls, rows, scanService);
    std::printf("without the index (baseline): %.1f ms on the page, %.1f ms in the service; service time ratio %.3f\n", scan,
                scanService, service / scanService);
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
