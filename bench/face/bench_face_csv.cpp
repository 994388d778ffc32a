// Face CSV import and export at scale:
//   1. import 10,000 lines with photos into 3 libraries on the import
//      worker's thread as the dialog runs it (goal: 2,000 lines a second or
//      more), beside a plain bulk insert of the same rows and photos into a
//      database of its own, as many rows a transaction as the import sends
//      in one call (the baseline: what the disk and SQLite take);
//   2. export 10,000 members with their photos on the export task thread,
//      beside reading the same pages from the service alone.
// For each: lines per second, the growth of the resident memory over the
// start (goal: flat, < 100 MB) and the GUI thread's longest stall (goal
// < 50 ms, measured by a 2 ms timer). All of it once with the store and the
// files on the disk, once on a RAM disk (benchfolders.h).
// Run by hand: bench_face_csv [lines] [--disk DIR] [--ram DIR]

#include "../benchfolders.h"
#include "../benchsite.h"
#include "../bulkinsert.h"
#include "../stallmeter.h"
#include "face/exportfaceinfothread.h"
#include "face/face_importbackground.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>

namespace {

int kLines = 10000;
const int kLibraries = 3;

long long NewLibrary(CServiceManager* svc, long long lDev, const QString& strName)
{
    CFaceLibInfo lib;
    lib.strName = strName;
    return svc->FaceAddLib(lDev, lib) == 0 ? lib.lLibId : -1;
}

void Report(const char* szWhat, int nLines, double dMs, const Meter& meter)
{
    std::printf("%s: %d lines in %.0f ms, %.0f lines/s, memory +%.1f MB (goal < 100), longest GUI stall %lld ms (goal < 50)\n",
                szWhat, nLines, dMs, nLines * 1000.0 / std::max(1.0, dMs), meter.Growth(), static_cast<long long>(meter.Stall()));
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
    QTemporaryDir data(folder + QStringLiteral("/bench_face_csv-store-XXXXXX"));
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    QList<CFaceLibInfo> all;
    BENCH_REQUIRE(svc->FaceGetAllLib(-1, all));
    const long long dev = all.isEmpty() ? -1 : all.value(1).lLibId >> 32;

    QTemporaryDir work(folder + QStringLiteral("/bench_face_csv-files-XXXXXX"));
    // A photo file of its own for every line, as a real import has.
    const QList<QByteArray> photos = WritePhotoFiles(work.filePath(QStringLiteral("Image")), kLines);
    const QString csv = work.filePath(QStringLiteral("members.csv"));
    {
        QFile f(csv);
        f.open(QIODevice::WriteOnly);
        f.write("\xEF\xBB\xBFName,Gender (Unidentified  Male  Female),Date of Birth,Nationality,Province,City,"
                "ID Type (ID Card  Passport  Driver's License  Other),ID No.,Attribute1,Attribute2,Image Path\r\n");
        for (int i = 0; i < kLines; ++i)
            f.write(QStringLiteral("\"Member, %1\",Male,19900101,China,,Shenzhen,ID Card,\"\"\"%2\"\"\",,,Image/p%3.jpg\r\n")
                        .arg(i)
                        .arg(440300000000 + i)
                        .arg(i)
                        .toUtf8());
    }

    // 1. Import, on a worker thread as the dialog runs it.
    QList<COMMON_ID> libs;
    for (int i = 0; i < kLibraries; ++i)
        libs << NewLibrary(svc, dev, QStringLiteral("Import %1").arg(i + 1));
    QThread thread;
    auto* worker = new ImportFaceBackground(libs.first(), {0, 1, 3, 4, 5, 6, 7, 8, 11});
    worker->m_listLibId = libs;
    worker->moveToThread(&thread);
    thread.start();
    const int perCall = worker->m_nMaxBatchLines;
    std::atomic<bool> done{false};
    std::atomic<int> failed{0};
    QObject::connect(worker, &ImportBackground::set_progress, [&done](int p) {
        // The test control keeps a record of every service call: that log
        // is no part of the client's memory.
        SimControl::ClearCallLog();
        if (p >= 100)
            done = true;
    });
    QObject::connect(worker, qOverload<const CFaceInfo&, const CBatchTaskResult&>(&ImportBackground::show_error_msg),
                     [&failed](const CFaceInfo&, const CBatchTaskResult&) { ++failed; });
    Meter meter;
    meter.Start();
    QElapsedTimer t;
    t.start();
    QMetaObject::invokeMethod(worker, "OnImportFile", Qt::QueuedConnection, Q_ARG(QString, csv));
    Spin([&done] { return done.load(); });
    const double importMs = double(t.nsecsElapsed()) / 1e6;
    meter.Stop();
    Report("import into 3 libraries", kLines, importMs, meter);
    thread.quit();
    thread.wait();
    delete worker;

    unsigned int imported = 0;
    {
        CAlarmQueryCond count;
        count.listItem.emplace_back(26, 0, std::to_string(libs.last()));
        BENCH_REQUIRE(svc->FaceQueryElement(libs.last(), count, imported));
    }
    std::printf("  %u members in the last library, %d failed items; photos of %d to %d bytes\n", imported, failed.load(),
                std::min_element(photos.begin(), photos.end(), [](const QByteArray& a, const QByteArray& b) { return a.size() < b.size(); })->size(),
                std::max_element(photos.begin(), photos.end(), [](const QByteArray& a, const QByteArray& b) { return a.size() < b.size(); })->size());

    // Baseline: the same rows and photos by plain SQLite, beside the store.
    const double bulkMs = PlainBulkInsertMs(data.filePath(QStringLiteral("bulk.db")), kLines * kLibraries, perCall, [&](int i, BulkRow& row) {
        const int line = i % kLines;
        row.name = QStringLiteral("Member, %1").arg(line).toUtf8();
        row.number = QByteArray::number(440300000000LL + line);
        row.photo = photos.at(line);
        row.photoName = QStringLiteral("p%1.jpg").arg(line).toUtf8();
    });
    std::printf("baseline: plain bulk insert of the %d rows, %d a transaction: %.0f ms, %.0f lines/s\n", kLines * kLibraries, perCall,
                bulkMs, kLines * 1000.0 / std::max(1.0, bulkMs));
    std::printf("  import / bulk insert time: %.2f\n", importMs / std::max(1.0, bulkMs));
    BenchFolders::Figure(kLines * 1000.0 / std::max(1.0, importMs), kLines * 1000.0 / std::max(1.0, bulkMs));

    // 2. Export of one imported library with its photos.
    CAlarmQueryCond cond;
    cond.listItem.emplace_back(26, 0, std::to_string(libs.first()));
    unsigned int total = 0;
    BENCH_REQUIRE(svc->FaceQueryElement(libs.first(), cond, total));
    QTemporaryDir out(folder + QStringLiteral("/bench_face_csv-export-XXXXXX"));
    auto* exporter = new ExportFaceInfoThread(out.filePath(QStringLiteral("export.csv")), static_cast<int>(total), cond, nullptr);
    meter.Start();
    t.restart();
    exporter->start();
    Spin([exporter] { return exporter->isFinished(); });
    const double exportMs = double(t.nsecsElapsed()) / 1e6;
    meter.Stop();
    Report("export with photos", static_cast<int>(total), exportMs, meter);
    std::printf("  result %d, %lld photo files\n", exporter->result,
                static_cast<long long>(QDir(out.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size()));
    delete exporter;

    // Baseline: the same pages read from the service alone.
    meter.Start();
    t.restart();
    for (unsigned int start = 0; start < total; start += ExportFaceInfoThread::kPageSize) {
        CAlarmQueryCond page = cond;
        page.nPageSize = ExportFaceInfoThread::kPageSize;
        page.nStartIndex = static_cast<int>(start);
        unsigned int n = 0;
        QList<CFaceInfo> list;
        BENCH_REQUIRE(svc->FaceQueryLib(-1, page, n, list));
        QApplication::processEvents();
    }
    const double readMs = double(t.nsecsElapsed()) / 1e6;
    meter.Stop();
    Report("baseline: the pages read alone (GUI thread)", static_cast<int>(total), readMs, meter);
    std::printf("  export / read time: %.2f\n", exportMs / std::max(1.0, readMs));
    BENCH_REQUIRE(svc->SessionLogout());
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
