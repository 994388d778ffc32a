// Pass records at scale: 1,000,000 passes of one face terminal over 30
// days. The record tab's first page of a filtered search (one day, masks
// worn, matched persons; goal < 100 ms) with the service calls it makes
// (goal: a constant, not one per row), beside two baselines of the same run:
// the per-row look-ups of a page (a device read and two library reads per
// row), and the same search with the pass index dropped. Run by hand:
// bench_access_passes [passes].

#include "../benchsite.h"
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
const int kRuns = 5;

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
    svc->OrgGetOrgList(0, orgs);
    std::list<CDeviceBean> devices;
    for (const COrgBean& root : orgs) {
        std::list<COrgBean> sub;
        svc->OrgGetOrgList(root.lOrgId, sub);
        sub.push_back(root);
        for (const COrgBean& o : sub)
            svc->OrgGetDevList(o.lOrgId, devices);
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
        Svc::Stmt person(db, "SELECT p.id, p.lib_id, p.name, p.code FROM access_persons p JOIN access_libs l ON l.id=p.lib_id"
                             " WHERE l.device_id=?1 ORDER BY p.id LIMIT 1");
        person.Bind(1, lDev);
        if (!person.Step())
            return 1;
        const long long pid = person.Int64(0), lib = person.Int64(1);
        const std::string name = person.Text(2), code = person.Text(3);
        Svc::Stmt st(db, "INSERT INTO access_passes(device_id, time, person_id, lib_id, matched, temperature, mask, name, code)"
                         " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        for (int i = 0; i < kPasses; ++i) {
            const bool matched = i % 3 != 0;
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

// The tab's search of the last day, masks worn, matched persons: its time
// in ms and the service calls it made.
double FirstPage(AccessRecordForm& page, long long nNow, int& nCalls, int& nRows, double& dServiceMs)
{
    page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(nNow - 86400), QDateTime::fromSecsSinceEpoch(nNow));
    page.StatusButton(1)->setChecked(true);
    page.ResultCheck()->SetChecked(true);
    page.SucceededButton()->setChecked(true);
    SimControl::ClearCallLog();
    QElapsedTimer t;
    t.start();
    page.slotBtnQueryClicked();
    const double ms = t.nsecsElapsed() / 1e6;
    nCalls = Calls(&dServiceMs);
    nRows = page.Records().size();
    return ms;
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
    double best = 1e9, service = 1e9, one = 0;
    int calls = 0, rows = 0;
    for (int r = 0; r < kRuns; ++r) {
        best = std::min(best, FirstPage(page, now, calls, rows, one));
        service = std::min(service, one);
    }
    std::printf("first page of a filtered search: %.1f ms on the page (goal < 100 ms), %.1f ms in the service, %d rows,"
                " %d service calls\n", best, service, rows, calls);
    PrintCalls();

    // Baseline 1: the per-row look-ups of the same page (device name once
    // per row, library photo twice per row).
    SimControl::ClearCallLog();
    QElapsedTimer t;
    t.start();
    for (const CFaceRecordLogInfo& rec : page.Records()) {
        CDeviceBean dev;
        svc->DevGetElement(gate, dev);
        for (int k = 0; k < 2; ++k) {
            CAlarmQueryCond cond;
            cond.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(rec.oFaceInfo.lLibId)));
            cond.listItem.push_back(CAlarmQueryCondItem(30, 0, std::to_string(rec.oFaceInfo.lFaceId)));
            unsigned int n = 0;
            QList<CFaceInfo> persons;
            svc->FaceQueryLib(-1, cond, n, persons);
        }
    }
    const double perRowMs = t.nsecsElapsed() / 1e6;
    const int perRowCalls = calls + Calls();
    std::printf("per-row look-ups (baseline): %d service calls, %.1f ms more; calls ratio %.2f\n", perRowCalls, perRowMs,
                double(calls) / double(perRowCalls));

    // Baseline 2: the same search without the pass index.
    Svc::Store::Instance().Write([](sqlite3* db) { return Svc::Store::Exec(db, "DROP INDEX access_passes_device_time") ? 0 : 1; });
    double scan = 1e9, scanService = 1e9;
    for (int r = 0; r < 2; ++r) {
        scan = std::min(scan, FirstPage(page, now, calls, rows, one));
        scanService = std::min(scanService, one);
    }
    std::printf("without the index (baseline): %.1f ms on the page, %.1f ms in the service; service time ratio %.3f\n", scan,
                scanService, service / scanService);
    svc->CleanupService();
    return 0;
}
