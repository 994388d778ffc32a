// Face access person import at scale: 10,000 lines of the person template,
// each with a photo of its own, imported into 2 libraries of a face terminal
// on the import worker's thread as the dialog runs it (goal: 2,000 lines a
// second or more), beside a plain bulk insert of the same rows and photos
// into a database of its own, as many rows a transaction as the import sends
// in one call (the baseline). Lines per second, the growth of the resident
// memory (goal: flat) and the GUI thread's longest stall (goal < 50 ms,
// measured by a 2 ms timer) beside an idle thread's longest in the same time
// (the machine's load). All of it once with the store and the files on the
// disk, once on a RAM disk (benchfolders.h).
// Run by hand: bench_access_csv [lines] [--disk DIR] [--ram DIR]

#include "../benchfolders.h"
#include "../benchsite.h"
#include "../bulkinsert.h"
#include "../stallmeter.h"
#include "access/accessfacelibform.h"
#include "access/importaccessbackground.h"

#include "ServiceManager.h"
#include "core/Store.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <atomic>
#include <cstdio>
#include <functional>

#include <sqlite3.h>

namespace {

int kLines = 10000;
const int kLibraries = 2;

long long NewLibrary(CServiceManager* svc, long long lDev, const QString& strName)
{
    CFaceLibInfo lib;
    lib.strName = strName;
    return svc->AccessAddLib(lDev, lib) == 0 ? lib.lLibId : -1;
}

void Report(const char* szWhat, int nLines, double dMs, const Meter& meter, qint64 nIdleStall)
{
    std::printf("%s: %d lines in %.0f ms, %.0f lines/s, memory +%.1f MB, longest GUI stall %lld ms (goal < 50; "
                "an idle thread's meanwhile %lld ms)\n",
                szWhat, nLines, dMs, nLines * 1000.0 / std::max(1.0, dMs), meter.Growth(), static_cast<long long>(meter.Stall()),
                static_cast<long long>(nIdleStall));
}

} // namespace

int main(int argc, char** argv)
{
    // Each figure as soon as it is known; an optional first argument sets the lines.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QString folder = BenchFolders::InFolder(argc, argv);
    if (folder.isEmpty())
        return BenchFolders::RunInEach(argc, argv, 2000);
    kLines = BenchFolders::Lines(argc, argv, kLines);
    QTemporaryDir data(folder + QStringLiteral("/bench_access_csv-store-XXXXXX"));
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    std::list<CDeviceBean> devices;
    std::list<COrgBean> orgs;
    BENCH_REQUIRE(svc->OrgGetOrgList(0, orgs));
    long long dev = -1;
    for (const COrgBean& root : orgs) {
        std::list<COrgBean> sub;
        BENCH_REQUIRE(svc->OrgGetOrgList(root.lOrgId, sub));
        sub.push_back(root);
        for (const COrgBean& o : sub)
            BENCH_REQUIRE(svc->OrgGetDevList(o.lOrgId, devices));
    }
    for (const CDeviceBean& d : devices)
        if (d.strName == "Lobby Face Terminal")
            dev = d.lDevId;
    // Room on the terminal for every person of the run.
    Svc::Store::Instance().Write([](sqlite3* db) {
        return Svc::Store::Exec(db, "UPDATE access_terminals SET max_persons=100000") ? 0 : 1;
    });

    QTemporaryDir work(folder + QStringLiteral("/bench_access_csv-files-XXXXXX"));
    // A photo file of its own for every line, as a real import has.
    const QList<QByteArray> photos = WritePhotoFiles(work.filePath(QStringLiteral("Image")), kLines);
    const QString csv = work.filePath(QStringLiteral("persons.csv"));
    {
        QFile f(csv);
        f.open(QIODevice::WriteOnly);
        QStringList header;
        for (int id : AccessFaceLibForm::GetTemplateCols())
            header << AccessFaceLibForm::GetTemplateColText(id);
        f.write("\xEF\xBB\xBF" + header.join(QLatin1Char(',')).toUtf8() + "\r\n");
        for (int i = 0; i < kLines; ++i)
            f.write(QStringLiteral("Person %1,P%1,4403%2,%3,,Image/p%4.jpg\r\n")
                        .arg(i)
                        .arg(1000000 + i)
                        .arg(20000000 + i)
                        .arg(i)
                        .toUtf8());
    }

    QList<COMMON_ID> libs;
    for (int i = 0; i < kLibraries; ++i)
        libs << NewLibrary(svc, dev, QStringLiteral("Import %1").arg(i + 1));
    QThread thread;
    auto* worker = new ImportAccessBackground(0, AccessFaceLibForm::GetTemplateCols());
    worker->m_listLibId = libs;
    worker->moveToThread(&thread);
    thread.start();
    std::atomic<bool> done{false};
    QObject::connect(worker, &ImportBackground::set_progress, [&done](int p) {
        // The test control keeps a record of every service call: that log
        // is no part of the client's memory.
        SimControl::ClearCallLog();
        if (p >= 100)
            done = true;
    });
    Meter meter;
    LoadProbe idle;
    meter.Start();
    idle.Start();
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(worker, "OnImportFile", Qt::QueuedConnection, Q_ARG(QString, csv));
    Spin([&done] { return done.load(); });
    const double importMs = double(t.nsecsElapsed()) / 1e6;
    meter.Stop();
    Report("import into 2 libraries", kLines, importMs, meter, idle.Stop());
    thread.quit();
    thread.wait();
    delete worker;

    // Baseline: the same rows and photos by plain SQLite, beside the store.
    const int perCall = ImportAccessBackground(0, AccessFaceLibForm::GetTemplateCols()).m_nMaxBatchLines;
    const double bulkMs = PlainBulkInsertMs(data.filePath(QStringLiteral("bulk.db")), kLines * kLibraries, perCall, [&](int i, BulkRow& row) {
        const int line = i % kLines;
        row.name = QStringLiteral("Person %1").arg(line).toUtf8();
        row.number = QStringLiteral("P%1").arg(line).toUtf8();
        row.photo = photos.at(line);
        row.photoName = QStringLiteral("p%1.jpg").arg(line).toUtf8();
    });
    std::printf("baseline: plain bulk insert of the %d rows, %d a transaction: %.0f ms, %.0f lines/s\n", kLines * kLibraries, perCall,
                bulkMs, kLines * 1000.0 / std::max(1.0, bulkMs));
    std::printf("  import / bulk insert time: %.2f\n", importMs / std::max(1.0, bulkMs));
    BenchFolders::Figure(kLines * 1000.0 / std::max(1.0, importMs), kLines * 1000.0 / std::max(1.0, bulkMs));
    unsigned int total = 0;
    CAlarmQueryCond cond;
    cond.listItem.emplace_back(26, 0, std::to_string(libs.first()));
    BENCH_REQUIRE(svc->FaceQueryElement(-1, cond, total));
    std::printf("  persons imported into the first library: %u\n", total);
    BENCH_REQUIRE(svc->SessionLogout());
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
