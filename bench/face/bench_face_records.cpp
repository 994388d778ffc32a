// Face records at scale: 1,000,000 stored records over the last week on the
// recorder's face cameras.
//  - The first page of a filtered search on the alarm records tab (match
//    alarms, similarity at least 90, no mask; goal < 100 ms) beside the
//    unfiltered first page of the pass-through tab in the same run.
//  - The export of about 50,000 match alarms with two pictures each (the
//    face and the library photo): records per second and resident memory
//    while it runs, beside the same service calls without a file.
//  - The week of history a new site is built with, timed inside a
//    transaction that is rolled back.
// Run by hand: bench_face_records [records] [noexport].

#include "../benchsite.h"
#include "../benchstats.h"
#include "face/face_recordexport.h"
#include "face/face_recordform.h"
#include "face/face_recordpassing.h"
#include "framework/treemodel.h"
#include "widgets/cscopeselectwgt.h"

#include "core/Clock.h"
#include "core/Store.h"
#include "face/Faces.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

int kRecords = 1000000;
const int kRuns = 5;
const long long kWeek = 7LL * 86400;

// The records, written straight into the store: every fourth a match alarm
// of a library member, every fourth after it a stranger's alarm, the rest
// plain passes; masks and temperatures spread.
bool SeedRecords(const std::vector<long long>& channels, long long nNow)
{
    return Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        std::vector<std::pair<long long, long long>> members; // face, library
        Svc::Stmt m(db, "SELECT m.face_id, m.lib_id FROM face_members m ORDER BY m.face_id LIMIT 50");
        while (m.Step())
            members.emplace_back(m.Int64(0), m.Int64(1));
        Svc::Stmt next(db, "SELECT COALESCE(MAX(id), 0) + 1 FROM face_records");
        if (members.empty() || !next.Step())
            return 1;
        const long long first = next.Int64(0);
        Svc::Stmt st(db, "INSERT INTO face_records(id, chn_id, time, kind, alarm, face_id, lib_id, similarity, temperature, mask)"
                         " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        for (int i = 0; i < kRecords; ++i) {
            const bool match = i % 4 == 0;
            const bool strangerAlarm = i % 4 == 1;
            const auto& member = members[static_cast<size_t>(i / 4) % members.size()];
            st.Reset();
            st.Bind(1, first + i)
                .Bind(2, channels[static_cast<size_t>(i) % channels.size()])
                .Bind(3, nNow - kWeek + static_cast<long long>(i) * kWeek / kRecords)
                .Bind(4, match ? 0 : 1)
                .Bind(5, match || strangerAlarm ? 1 : 0)
                .Bind(6, match ? member.first : 0LL)
                .Bind(7, match ? member.second : 0LL)
                .Bind(8, match ? 82 + i % 17 : 25 + i % 40)
                .Bind(9, 3600 + (i * 7) % 200)
                .Bind(10, i % 7 == 0 ? 1 : i % 11 == 0 ? 0 : 2);
            if (!st.Exec())
                return 1;
        }
        return 0;
    }) == 0;
}

void CheckAllChannels(FaceRecordPageBase& page, long long nFrom, long long nTo)
{
    TreeModel* model = page.Panel()->GetModel();
    QList<TreeItem*> items;
    model->GetChildItems(nullptr, items);
    if (!items.isEmpty())
        model->setData(model->IndexOf(items.first()), Qt::Checked, Qt::CheckStateRole);
    page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(nFrom), QDateTime::fromSecsSinceEpoch(nTo));
}

// Best of the runs of a first page: the tab's whole search, and the service's
// share of it.
double FirstPage(FaceRecordPageBase& page, double& dServiceMs)
{
    double best = 1e9;
    dServiceMs = 1e9;
    for (int r = 0; r < kRuns; ++r) {
        SimControl::ClearCallLog();
        QElapsedTimer t;
        t.start();
        page.on_queryBtn_clicked();
        best = std::min(best, t.nsecsElapsed() / 1e6);
        long long us = 0;
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            if (c.strOp == "FaceAlarmGetElement")
                us += c.nMicroseconds;
        dServiceMs = std::min(dServiceMs, us / 1000.0);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        kRecords = QByteArray(argv[1]).toInt();
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const long long now = Svc::Clock::NowMs() / 1000;

    // The week of history of a new site.
    {
        QElapsedTimer t;
        t.start();
        int seeded = -1;
        Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Store::Exec(db, "DELETE FROM face_records");
            Svc::Stmt seed(db, "SELECT value FROM meta WHERE key='site_seed'");
            seed.Step();
            seeded = Svc::Faces::SeedRecordHistory(db, static_cast<unsigned long long>(std::stoll(seed.Text(0))), 3024);
            return 1; // rolled back: the site keeps its own
        });
        std::printf("site history: 3024 records in %.1f ms (code %d)\n", t.nsecsElapsed() / 1e6, seeded);
    }

    std::vector<long long> channels;
    {
        sqlite3* db = Svc::Store::Instance().Db();
        Svc::Stmt st(db, "SELECT f.chn_id FROM face_channels f JOIN channels c ON c.id=f.chn_id JOIN devices d ON d.id=c.device_id"
                         " WHERE d.name='NVR Building A' ORDER BY f.chn_id");
        while (st.Step())
            channels.push_back(st.Int64(0));
    }
    QElapsedTimer seed;
    seed.start();
    if (channels.empty() || !SeedRecords(channels, now)) {
        std::fprintf(stderr, "seeding the records failed\n");
        return 1;
    }
    std::printf("records: %d on %zu channels (seeded in %.1f s)\n", kRecords, channels.size(), seed.elapsed() / 1000.0);

    FaceRecordPassing passes;
    CheckAllChannels(passes, now - kWeek, now + 60);
    double passService = 0;
    const double passMs = FirstPage(passes, passService);
    std::printf("unfiltered first page, pass-through tab (baseline): %.1f ms on the page, %.1f ms in the service, total %u\n",
                passMs, passService, passes.Total());

    FaceRecordForm alarms;
    CheckAllChannels(alarms, now - kWeek, now + 60);
    alarms.OnOptionChanged();
    alarms.MatchSpin()->setValue(90);
    alarms.MaskButton(1)->setChecked(true);
    double alarmService = 0;
    const double alarmMs = FirstPage(alarms, alarmService);
    std::printf("filtered first page, alarm tab (match, similarity >= 90, no mask): %.1f ms on the page (goal < 100 ms),"
                " %.1f ms in the service, total %u; ratio to the baseline %.2f\n",
                alarmMs, alarmService, alarms.Total(), alarmMs / passMs);

    if (argc > 2 && QByteArray(argv[2]) == "noexport") {
        svc->CleanupService();
        return 0;
    }
    // About 50,000 match alarms: every fourth record of the latest fifth of the week.
    FaceRecordForm exportTab;
    const long long span = static_cast<long long>(50000.0 * 4 / kRecords * kWeek);
    CheckAllChannels(exportTab, now - span, now + 60);
    exportTab.on_queryBtn_clicked();
    const unsigned int total = exportTab.Total();

    // Baseline: the export's service calls alone.
    CAlarmQueryCond cond = exportTab.Condition();
    QElapsedTimer t;
    t.start();
    for (unsigned int start = 0; start < total; start += 32) {
        cond.nStartIndex = static_cast<int>(start);
        cond.nPageSize = 32;
        std::list<CFaceRecordLogInfo> page;
        unsigned int n = 0;
        svc->FaceAlarmGetElement(cond, FACE_RECORD_ALARM, n, page);
    }
    const double fetchS = t.nsecsElapsed() / 1e9;
    std::printf("fetch alone (baseline): %u records in %.1f s, %.0f records/s\n", total, fetchS, total / fetchS);

    QTemporaryDir out;
    const long long rssBefore = ResidentKb();
    long long rssPeak = rssBefore;
    ExportBRecordThread thread;
    thread.SetQueryCond(exportTab.Condition());
    thread.strFile = out.filePath(QStringLiteral("alarms.csv"));
    thread.nTotal = 0xFFFFFFFFu;
    t.restart();
    thread.start();
    while (!thread.wait(200))
        rssPeak = std::max(rssPeak, ResidentKb());
    const double exportS = t.nsecsElapsed() / 1e9;
    const int pictures = QDir(out.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size();
    std::printf("export with two pictures each: %u records in %.1f s, %.0f records/s (%.2f of the fetch alone), %d picture files,"
                " %.1f MB CSV; resident memory %.1f MB before, %.1f MB at most (+%.1f MB)\n",
                total, exportS, total / exportS, fetchS / exportS, pictures,
                QFileInfo(thread.strFile).size() / 1048576.0, rssBefore / 1024.0, rssPeak / 1024.0, (rssPeak - rssBefore) / 1024.0);
    svc->CleanupService();
    return 0;
}
