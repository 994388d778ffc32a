// The vehicle library tab with 100,000 vehicles in one library:
//   1. a page change (first, next, middle, last; 32 a page) against the
//      first page of the seeded 8-vehicle library, as a ratio (goal for a
//      page change: under 50 ms);
//   2. an import of 10,000 CSV lines, a quarter of them with a photo: lines
//      per second (goal: 2,000 or more) beside a plain bulk insert of the
//      same rows and photos into a database of its own, as many rows a
//      transaction as the import sends in one call; and the resident memory,
//      the heap in use and the store engine's share at every 2,000 lines
//      (goal: flat after the first 2,000 lines).
// All of it once with the store and the files on the disk, once on a RAM
// disk (benchfolders.h).
// Run by hand: bench_vehicle_library [--disk DIR] [--ram DIR]

#include "../benchfolders.h"
#include "../benchsite.h"
#include "../benchstats.h"
#include "../bulkinsert.h"
#include "../stallmeter.h"
#include "core/allocator.h"
#include "framework/csvwriter.h"
#include "vehicle/vehicle_importdlg.h"
#include "vehicle/vehicle_libform.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <list>

namespace {

const int kVehicles = 100000;
const int kBatch = 1000;
const int kLines = 10000;

long long AddLibrary(CServiceManager* svc, const char* szName)
{
    CVehicleLibInfo lib;
    lib.strName = szName;
    return svc->VehicleAddLib(lib) == 0 ? lib.lLibId : -1;
}

bool Fill(CServiceManager* svc, long long lLibId)
{
    for (int start = 0; start < kVehicles; start += kBatch) {
        std::list<CVehicleInfo> list;
        for (int i = start; i < start + kBatch; ++i) {
            CVehicleInfo v;
            v.nIndex = i;
            v.strPlateNo = QStringLiteral("BENCH%1").arg(i, 6, 10, QLatin1Char('0')).toStdString();
            v.nPlateColor = i % 20;
            v.nPlateType = i % 23;
            v.nVehicleColor = i % 20;
            list.push_back(v);
        }
        std::list<CBatchTaskResult> results;
        if (svc->BatchAddVehicle(lLibId, list, results) != 0)
            return false;
    }
    return true;
}

QByteArray Photo()
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    // The allocator set up as the client sets it up, before any thread.
    SetUpAllocator();
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const QString folder = BenchFolders::InFolder(argc, argv);
    if (folder.isEmpty())
        return BenchFolders::RunInEach(argc, argv, 2000);
    QTemporaryDir data(folder + QStringLiteral("/bench_vehicle_library-store-XXXXXX"));
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    StartAllocatorTrimming(&app);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const long long big = AddLibrary(svc, "Bench");
    QElapsedTimer t;
    t.start();
    if (big < 0 || !Fill(svc, big)) {
        std::fprintf(stderr, "filling the library failed\n");
        return 1;
    }
    std::printf("%d vehicles added in %lld ms\n", kVehicles, static_cast<long long>(t.elapsed()));

    // 1. Page changes.
    VehicleLibForm tab;
    tab.resize(1289, 638);
    tab.InitPage();
    tab.show();
    auto* perPage = tab.findChild<CustomBaseComboBox*>("perPageNumberCombo");
    perPage->setCurrentIndex(2);
    auto* pageEdit = tab.findChild<CustomEdit*>("pageEdit");
    long long small = -1;
    std::list<CVehicleLibInfo> libs;
    BENCH_REQUIRE(svc->VehicleGetAllLib(libs));
    for (const CVehicleLibInfo& l : libs)
        if (l.strName == "Blacklist")
            small = l.lLibId;
    const double baseline = MedianMs(
        9, [&] { tab.OnQueryLib(-1); }, [&] { tab.OnQueryLib(small); });
    const double first = MedianMs(
        9, [&] { tab.OnQueryLib(-1); }, [&] { tab.OnQueryLib(big); });
    tab.OnQueryLib(big);
    const double next = MedianMs(
        9, [&] { tab.on_homeBtn_clicked(); }, [&] { tab.on_nextBtn_clicked(); });
    const double middle = MedianMs(
        9, [&] { tab.on_homeBtn_clicked(); }, [&] {
        pageEdit->setText(QString::number(tab.PageCount() / 2));
        tab.OnCurrentPageChanged(); });
    const double last = MedianMs(
        9, [&] { tab.on_homeBtn_clicked(); }, [&] { tab.on_lastBtn_clicked(); });
    std::printf("page of the 8-vehicle library (baseline): %.2f ms\n", baseline);
    std::printf("100,000 vehicles, 32 a page: first %.2f ms, next %.2f ms, middle %.2f ms, last %.2f ms (goal < 50 ms)\n", first, next,
                middle, last);
    std::printf("  last page / baseline: %.1f\n", baseline > 0 ? last / baseline : 0.0);

    // 2. Import of 10,000 lines.
    QTemporaryDir dir(folder + QStringLiteral("/bench_vehicle_library-files-XXXXXX"));
    const QByteArray photo = Photo();
    QFile pic(dir.filePath("car.jpg"));
    pic.open(QIODevice::WriteOnly);
    pic.write(photo);
    pic.close();
    CsvWriter writer;
    writer.SetUtf8Bom(true);
    const QString csv = dir.filePath("import.csv");
    writer.Open(csv);
    writer.WriteRow({VehicleLibForm::GetTemplateColTitle(0), VehicleLibForm::GetTemplateColTitle(1),
                     VehicleLibForm::GetTemplateColTitle(2), VehicleLibForm::GetTemplateColTitle(4),
                     VehicleLibForm::GetTemplateColTitle(5)});
    for (int i = 0; i < kLines; ++i)
        writer.WriteRow({QStringLiteral("IMP%1").arg(i, 6, 10, QLatin1Char('0')), QStringLiteral("Blue"), QStringLiteral("Small Vehicle Plate"),
                         QStringLiteral("White"), i % 4 == 0 ? QStringLiteral("car.jpg") : QString()});
    if (!writer.Commit()) {
        std::fprintf(stderr, "writing the CSV failed\n");
        return 1;
    }
    const long long target = AddLibrary(svc, "Imported");
    // On a thread of its own with the GUI thread turning its event loop, as
    // the import dialog runs it: read on this thread, the pages' events about
    // every added vehicle queued up undelivered and counted as growth.
    QThread thread;
    auto* importer = new VehicleImportBackground(target);
    importer->moveToThread(&thread);
    VehicleImportBackground& worker = *importer;
    std::atomic<bool> done{false};
    int failed = 0;
    QObject::connect(&worker, QOverload<const CVehicleInfo&, QString>::of(&VehicleImportBackground::show_error_msg),
                     [&failed](const CVehicleInfo&, QString) { ++failed; });
    QObject::connect(&worker, &VehicleImportBackground::sig_BatchWipeIn, [svc](QList<COMMON_ID>& v, QList<COMMON_ID>& l) {
        std::list<long long> ids(v.begin(), v.end());
        std::list<CBatchTaskResult> results;
        BENCH_REQUIRE(svc->VehicleWipeVehicleInfo(ids, l.first(), results));
    });
    // Resident memory, heap in use and the store engine's share of it, at
    // the start and at the end of every 2,000 lines. The heap also at its
    // lowest over each 2,000 lines, read at every line: what stays kept,
    // without the line under way (a photo, a statement) in it.
    struct Sample
    {
        long long rssKb, heapKb, storeKb, floorKb;
    };
    auto sample = [] {
        const long long heap = HeapInUseKb();
        return Sample{ResidentKb(), heap, SimControl::StoreMemoryBytes() / 1024, heap};
    };
    std::vector<Sample> memory;
    long long floorKb = -1;
    int lastStep = -1;
    QObject::connect(&worker, &VehicleImportBackground::set_progress, [&](int p) {
        // The test control keeps a record of every service call: that log
        // is no part of the client's memory.
        SimControl::ClearCallLog();
        if (p >= 100)
            done = true;
        const long long heap = HeapInUseKb();
        floorKb = floorKb < 0 ? heap : std::min(floorKb, heap);
        if (p / 20 != lastStep) {
            lastStep = p / 20;
            Sample m = sample();
            m.floorKb = floorKb;
            memory.push_back(m);
            floorKb = -1;
        }
    });
    // The tab's first paint comes with the event loop's first turn: its
    // window's backing store (3.3 MB at this size) and what painting
    // keeps. Done before the import, so that it is not counted as the
    // import's growth.
    Spin([&tab] { return tab.windowHandle() && tab.windowHandle()->isExposed(); }, 2000);
    QApplication::processEvents();
    const Sample start = sample();
    t.restart();
    thread.start();
    // The dialog holds the library's page still while it imports.
    tab.OnRefreshLater(true, true);
    QMetaObject::invokeMethod(importer, "OnImportFile", Qt::QueuedConnection, Q_ARG(QString, csv));
    Spin([&done] { return done.load(); });
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    thread.quit();
    thread.wait();
    delete importer;
    tab.OnRefreshLater(false, true);
    CVehicleLibInfo imported;
    BENCH_REQUIRE(svc->VehicleGetLibInfo(target, imported));
    std::printf("import of %d lines: %.1f s, %.0f lines/s (goal: 2,000 or more), %d imported, %d failed\n", kLines, seconds,
                kLines / seconds, imported.nMemberCount, failed);
    // Baseline: the same rows and photos by plain SQLite, beside the store.
    const int perCall = VehicleImportBackground(target).m_nMaxBatchLines;
    const double bulkMs = PlainBulkInsertMs(data.filePath(QStringLiteral("bulk.db")), kLines, perCall, [&](int i, BulkRow& row) {
        row.name = QStringLiteral("IMP%1").arg(i, 6, 10, QLatin1Char('0')).toUtf8();
        row.number = QByteArray::number(i % 20);
        row.photo = i % 4 == 0 ? photo : QByteArray();
        row.photoName = i % 4 == 0 ? QByteArray("car.jpg") : QByteArray();
    });
    std::printf("baseline: plain bulk insert of the %d rows, %d a transaction: %.0f ms, %.0f lines/s\n", kLines, perCall, bulkMs,
                kLines * 1000.0 / std::max(1.0, bulkMs));
    std::printf("  import / bulk insert time: %.2f\n", seconds * 1000.0 / std::max(1.0, bulkMs));
    BenchFolders::Figure(kLines / std::max(1e-3, seconds), kLines * 1000.0 / std::max(1.0, bulkMs));
    const char* const rows[] = {"resident memory", "heap in use", "  of it the store engine", "heap at its lowest"};
    for (int r = 0; r < 4; ++r) {
        auto of = [r](const Sample& m) { return r == 0 ? m.rssKb : r == 1 ? m.heapKb
                                                               : r == 2   ? m.storeKb
                                                                          : m.floorKb; };
        std::printf("  %-24s start %lld", rows[r], of(start));
        for (const Sample& m : memory)
            std::printf(", %lld", of(m));
        std::printf(" KiB\n");
    }
    // Flat once the first 2,000 lines have filled what is bounded: the heap
    // after them against the first 2,000 lines' own growth.
    if (memory.size() >= 3) {
        const long long first = memory[1].floorKb - start.heapKb;
        const long long after = memory.back().floorKb - memory[1].floorKb;
        std::printf("  heap growth at its lowest after the first 2,000 lines: %+lld KiB over %d lines (%.2f of the first 2,000"
                    " lines' %+lld KiB; goal: flat, under 1024 KiB)\n",
                    after, kLines - 2000, first > 0 ? double(after) / double(first) : -1.0, first);
    }
    BENCH_REQUIRE(svc->SessionLogout());
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
