// Face records at scale: 1,000,000 stored records over the last week on the
// recorder's face cameras.
//  - The first page, count included, of the unfiltered pass-through tab
//    and of a filtered search on the alarm records tab (match alarms,
//    similarity at least 90, no mask): goal: every run under 25 ms, from
//    the click to the page painted and the last page's cards gone, each
//    from an idle page (the last page's pictures in), the tab shown a
//    second before the first; the median and the shortest and
//    longest run, beside the plain SQLite count and page of the same search
//    in the same run.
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
// The shortest and longest of the last page's runs.
double g_min = 0, g_max = 0;
const int kRuns = 7;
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
                .Bind(10, i % 7 == 0 ? 1 : i % 11 == 0 ? 0
                                                       : 2);
            if (!st.Exec())
                return 1;
        }
        return 0;
    }) == 0;
}

// The operator's moments between opening a tab and the first search: the
// page goes on with what it does while it is idle.
void Idle(int nMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < nMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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

// A search and its page shown: the search runs on the record kit's worker.
void SearchShown(FaceRecordPageBase& page)
{
    page.on_queryBtn_clicked();
    QElapsedTimer waited;
    waited.start();
    while (page.IsQuerying() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The median of the runs of a first page: the tab's whole search with its
// repaint, and the service's share of it (median too).
double FirstPage(FaceRecordPageBase& page, double& dServiceMs)
{
    std::vector<double> times, service;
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
        SearchShown(page);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        times.push_back(t.nsecsElapsed() / 1e6);
        clock_gettime(CLOCK_MONOTONIC, &b);
        if (getenv("BENCH_MARKS"))
            std::fprintf(stderr, "mark %d %ld.%09ld %ld.%09ld\n", r, a.tv_sec, a.tv_nsec, b.tv_sec, b.tv_nsec);
        long long us = 0;
        for (const SimControl::CallRecord& c : SimControl::CallLog())
            if (c.strOp == "FaceAlarmGetElement")
                us += c.nMicroseconds;
        service.push_back(us / 1000.0);
    }
    dServiceMs = Median(service);
    g_min = *std::min_element(times.begin(), times.end());
    g_max = *std::max_element(times.begin(), times.end());
    return Median(times);
}

// The same search as plain SQLite on the store: the count, then the ids of
// the first page newest first (what the service reads its page by); the
// median of the runs.
double PlainPage(const std::vector<long long>& channels, const std::string& strFilter, long long nFrom, long long nTo, int nPage,
                 long long& nCount)
{
    sqlite3* db = Svc::Store::Instance().Db();
    std::string in;
    for (size_t i = 0; i < channels.size(); ++i)
        in += (i ? ", " : "") + std::to_string(channels[i]);
    const std::string where = " FROM face_records WHERE chn_id IN (" + in + ") AND time>=?1 AND time<=?2" + strFilter;
    std::vector<double> times;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer t;
        t.start();
        Svc::Stmt count(db, ("SELECT COUNT(*)" + where).c_str());
        count.Bind(1, nFrom).Bind(2, nTo);
        count.Step();
        nCount = count.Int64(0);
        Svc::Stmt page(db, ("SELECT id, time" + where + " ORDER BY time DESC, id DESC LIMIT " + std::to_string(nPage)).c_str());
        page.Bind(1, nFrom).Bind(2, nTo);
        while (page.Step())
            page.Int64(0);
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return Median(times);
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
    passes.resize(1600, 900);
    passes.show();
    CheckAllChannels(passes, now - kWeek, now + 60);
    Idle(1000);
    double passService = 0;
    const double passMs = FirstPage(passes, passService);
    long long passPlainCount = 0;
    const double passPlain = PlainPage(channels, std::string(), now - kWeek, now + 60, 16, passPlainCount);
    std::printf("first page, count included, pass-through tab unfiltered: %.1f ms [%.1f-%.1f] on the page (goal: every click < 25 ms), %.1f ms in the service,"
                " total %u; plain SQLite count and page %.1f ms (%lld), ratio %.2f\n",
                passMs, g_min, g_max, passService, passes.Total(), passPlain, passPlainCount, passMs / std::max(passPlain, 0.001));
    passes.hide();

    FaceRecordForm alarms;
    alarms.resize(1600, 900);
    alarms.show();
    CheckAllChannels(alarms, now - kWeek, now + 60);
    alarms.OnOptionChanged();
    alarms.MatchSpin()->setValue(90);
    alarms.MaskButton(1)->setChecked(true);
    Idle(1000);
    double alarmService = 0;
    const double alarmMs = FirstPage(alarms, alarmService);
    long long alarmPlainCount = 0;
    const double alarmPlain = PlainPage(channels, " AND alarm=1 AND kind=0 AND similarity>=90 AND mask=1", now - kWeek, now + 60, 16,
                                        alarmPlainCount);
    std::printf("first page, count included, alarm tab filtered (match, similarity >= 90, no mask): %.1f ms [%.1f-%.1f] on the page"
                " (goal: every click < 25 ms), %.1f ms in the service, total %u; plain SQLite count and page %.1f ms (%lld), ratio %.2f\n",
                alarmMs, g_min, g_max, alarmService, alarms.Total(), alarmPlain, alarmPlainCount, alarmMs / std::max(alarmPlain, 0.001));
    alarms.hide();

    if (argc > 2 && QByteArray(argv[2]) == "noexport") {
        BENCH_REQUIRE(svc->CleanupService());
        return 0;
    }
    // About 50,000 match alarms: every fourth record of the latest fifth of the week.
    FaceRecordForm exportTab;
    const long long span = static_cast<long long>(50000.0 * 4 / kRecords * kWeek);
    CheckAllChannels(exportTab, now - span, now + 60);
    SearchShown(exportTab);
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
        BENCH_REQUIRE(svc->FaceAlarmGetElement(cond, FACE_RECORD_ALARM, n, page));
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
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
