// The operation log at scale: 100,000 entries over 30 days, then
//  - a filtered search as the log page makes it (user, module, result and a
//    week; count and a page of 30), median of 7, beside the same SQL run
//    directly on the store (goal: under 50 ms, ratio near 1);
//  - the export of all of them through the page's export thread (pages of
//    1,000, the shared CSV writer), beside a plain loop that reads every
//    entry in one statement straight from the store and writes the values
//    joined by "," into a file committed as the export's is (written aside,
//    synced, renamed), which is linear whatever the size (goal:
//    within 1.5 x at every size: run it at 10,000, 100,000 and 1,000,000),
//    with the time per entry of both, the resident memory before and after
//    (goal: flat) and the longest gap between 10 ms ticks of the GUI thread
//    meanwhile (goal: under 50 ms).
//
//   bench_oplog [stored]   (default 100000)

#include "../benchsite.h"
#include "../benchstats.h"
#include "admin/log_logic.h"
#include "admin/logform.h"
#include "core/single_application.h"
#include "core/txt_rc.h"

#include "core/Store.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

const long long kBenchNow = 1767258000; // 2026-01-01 09:00:00 UTC
const int kBenchDays = 30;

CServiceManager* LogSvc()
{
    return CServiceManager::GetInstance();
}

QString UtcText(long long nSeconds)
{
    return QDateTime::fromSecsSinceEpoch(nSeconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Entries spread evenly over the last 30 days, cycling through users,
// modules, texts and devices, as one transaction.
bool StoreEntries(long long nCount)
{
    static const char* const kUsers[] = {"admin", "manager", "operator", "night shift"};
    return Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        Svc::Stmt st(db, "INSERT INTO oplog(time, user, subject, module, result, text_code, p1, p2, devname)"
                         " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
        const long long span = static_cast<long long>(kBenchDays) * 86400;
        for (long long i = 0; i < nCount; ++i) {
            st.Reset();
            // Every third adds a device (its name and address), the others
            // change the configuration (what changed).
            const bool added = i % 3 == 0;
            const std::string device = "Camera " + std::to_string(i % 97);
            // clang-format off
            st.Bind(1, UtcText(kBenchNow - span + i * span / nCount)).Bind(2, kUsers[i % 4]).Bind(3, static_cast<int>(i % 3))
                .Bind(4, static_cast<int>(i % 11)).Bind(5, i % 13 == 0 ? 2025 : 0).Bind(6, added ? 3 : 125)
                .Bind(7, added ? device : std::string("alarm linkage"))
                .Bind(8, added ? "192.168.1." + std::to_string(i % 250) : std::string())
                .Bind(9, added ? device : std::string());
            // clang-format on
            if (!st.Exec())
                return 1001;
        }
        return 0;
    }) == 0;
}

// The page's filters: a user by part of the name, a module, success, a week.
QString FilterCondition()
{
    QString cond;
    TxtRc::AddLikeCond(QStringLiteral("fl_log_user"), QStringLiteral("oper"), cond);
    TxtRc::AddIntCond(QStringLiteral("fl_log_module"), 1, cond);
    TxtRc::AddIntCond(QStringLiteral("fl_log_result"), 0, cond);
    TxtRc::AddTimeRangeCond(QStringLiteral("fl_log_time"), QDateTime::fromSecsSinceEpoch(kBenchNow - 7 * 86400),
                            QDateTime::fromSecsSinceEpoch(kBenchNow), cond);
    return cond;
}

// The baseline of the search: the same filter as plain SQL on the store.
double DirectSearchMs(unsigned int& nCount)
{
    QElapsedTimer t;
    t.start();
    sqlite3* db = Svc::Store::Instance().Db();
    const std::string from = UtcText(kBenchNow - 7 * 86400).toStdString();
    const std::string to = UtcText(kBenchNow).toStdString();
    Svc::Stmt count(db, "SELECT COUNT(*) FROM oplog WHERE user LIKE '%oper%' AND module=1 AND result=0 AND time>=?1 AND time<=?2");
    count.Bind(1, from).Bind(2, to);
    count.Step();
    nCount = static_cast<unsigned int>(count.Int64(0));
    Svc::Stmt page(db, "SELECT id, subject, module, result, time, user, text_code, p1, p2, devname FROM oplog"
                       " WHERE user LIKE '%oper%' AND module=1 AND result=0 AND time>=?1 AND time<=?2 ORDER BY id DESC LIMIT 30");
    page.Bind(1, from).Bind(2, to);
    while (page.Step())
        page.Text(7);
    return t.nsecsElapsed() / 1e6;
}

// The baseline of the export: every entry read in one statement straight
// from the store, its values joined by "," and written to a file that is
// committed as the export's is (QSaveFile: written aside, synced, renamed).
double PlainExportMs(const QString& strPath, unsigned int& nWritten)
{
    QElapsedTimer t;
    t.start();
    QSaveFile f(strPath);
    f.open(QIODevice::WriteOnly);
    nWritten = 0;
    Svc::Stmt st(Svc::Store::Instance().Db(),
                 "SELECT id, subject, module, result, time, user, text_code, p1, p2, devname FROM oplog ORDER BY id DESC");
    while (st.Step()) {
        CLogBean log;
        log.lLogId = st.Int64(0);
        log.nLogType = st.Int(1);
        log.nModule = st.Int(2);
        log.nResult = st.Int(3);
        log.strLogTime = st.Text(4);
        log.strUserName = st.Text(5);
        log.nLogTextCode = st.Int(6);
        log.strParam1 = st.Text(7);
        log.strParam2 = st.Text(8);
        log.strDevName = st.Text(9);
        f.write((QString::fromUtf8(log.strLogTime.c_str()) + QLatin1Char(',') + QString::fromUtf8(log.strUserName.c_str())
                 + QLatin1Char(',') + LogText::ExportDescription(log))
                    .toUtf8()
                + '\n');
        ++nWritten;
    }
    f.commit();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    UseOwnFolders(root);

    SingleApplication app(argc, argv);
    SimControl::Enable();
    SimControl::SetFastPasswordHashing(true);
    const long long stored = argc > 1 ? std::max(1000LL, atoll(argv[1])) : 100000LL;
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    SimControl::SetClock(kBenchNow);
    if (LogSvc()->StartupService() != 0 || LogSvc()->SessionLogin("127.0.0.1", 9000, "admin", AdminPassword()) != 0) {
        std::fprintf(stderr, "bench_oplog: the service did not start\n");
        return 1;
    }
    QElapsedTimer fill;
    fill.start();
    if (!StoreEntries(stored)) {
        std::fprintf(stderr, "bench_oplog: storing the entries failed\n");
        return 1;
    }
    std::printf("stored %lld entries in %.0f ms\n", stored, fill.nsecsElapsed() / 1e6);

    const QByteArray cond = FilterCondition().toUtf8();
    std::vector<double> searchMs;
    std::vector<double> directMs;
    unsigned int matches = 0;
    unsigned int directMatches = 0;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer t;
        t.start();
        BENCH_REQUIRE(LogSvc()->LogQueryElement(cond.constData(), matches));
        std::list<CLogBean> page;
        BENCH_REQUIRE(LogSvc()->LogGetElement(0, 30, page));
        searchMs.push_back(t.nsecsElapsed() / 1e6);
        directMs.push_back(DirectSearchMs(directMatches));
    }
    const double search = Median(searchMs);
    const double direct = Median(directMs);
    std::printf("filtered search (%u matches, %u directly): count and a page of 30 %.1f ms [%.1f-%.1f], the same SQL directly %.1f ms,"
                " ratio %.2f (median of 7; goal < 50 ms)\n",
                matches, directMatches, search, *std::min_element(searchMs.begin(), searchMs.end()),
                *std::max_element(searchMs.begin(), searchMs.end()), direct, direct > 0 ? search / direct : 0.0);

    unsigned int plainRows = 0;
    const double plainMs = PlainExportMs(root.path() + QStringLiteral("/plain.csv"), plainRows);

    LogForm page(nullptr);
    page.resize(1200, 600);
    page.on_resetBtn_clicked();
    QCoreApplication::processEvents();
    const long long rssBefore = ResidentKb();
    QElapsedTimer sinceTick;
    double longestGapMs = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longestGapMs = std::max(longestGapMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QEventLoop loop;
    QElapsedTimer t;
    t.start();
    sinceTick.start();
    ticker.start();
    page.StartExport(root.path() + QStringLiteral("/export.csv"));
    QObject::connect(page.ExportThread(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    if (page.ExportThread()->isRunning())
        loop.exec();
    ticker.stop();
    const double exportMs = t.nsecsElapsed() / 1e6;
    const long long rssAfter = ResidentKb();
    std::printf("export of %u entries: %.0f ms (%.2f us an entry), plain read and write of every entry in one statement %.0f ms"
                " (%.2f us an entry), ratio %.2f (goal <= 1.5 at every size)\n",
                plainRows, exportMs, plainRows ? exportMs * 1000 / plainRows : 0.0, plainMs, plainRows ? plainMs * 1000 / plainRows : 0.0,
                plainMs > 0 ? exportMs / plainMs : 0.0);
    std::printf("longest gap of the GUI thread during the export: %.1f ms (goal < 50 ms)\n", longestGapMs);
    std::printf("resident memory: %lld kB before the export, %lld kB after (goal: flat)\n", rssBefore, rssAfter);
    BENCH_REQUIRE(LogSvc()->SessionLogout());
    return 0;
}
