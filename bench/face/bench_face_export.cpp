// The face library CSV export at three sizes, ten times apart: 1,000, 10,000
// and 100,000 members, each library exported with its photos on the export
// task thread as the page runs it, after the page's count on the GUI thread.
// For each size, the best of three runs: the time per line of the export and
// of its pages read from the service alone (the same calls without the
// files), the count, and the GUI thread's longest stall meanwhile (goal
// < 50 ms). The figure is the
// ratio of the largest time per line to the smallest, for the export and
// for the pages alone (goal: linear, at most 1.5).
//
// The members are written into the store directly, every one with the same
// small photo (one stored copy, a file of its own in the export).
// Run by hand: bench_face_export [smallest] [--dir DIR]   (default 1000, the
// system's temporary folder; --dir /dev/shm for a RAM disk)

#include "../benchsite.h"
#include "../stallmeter.h"
#include "core/SharedPhotos.h"
#include "core/Store.h"
#include "face/exportfaceinfothread.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sqlite3.h>

namespace {

// A 96 x 120 photo of about 3.4 KB: the files of 100,000 members stay under
// half a gigabyte.
QByteArray SmallPhoto()
{
    QImage image(96, 120, QImage::Format_RGB32);
    quint32 x = 0x2545F491u;
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            image.setPixel(i, y, qRgb(100 + (x & 63), 80 + ((x >> 8) & 63), 60 + ((x >> 16) & 63)));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 75);
    return bytes;
}

// A library of nMembers on the recorder, written directly; its id or -1.
long long FillLibrary(long long lDev, int nSlot, int nMembers, const QByteArray& photo)
{
    const long long lib = (lDev << 32) | (1000 + nSlot);
    const int rc = Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        Svc::Stmt cap(db, "UPDATE face_devices SET max_libs=max_libs + 1 WHERE device_id=?1");
        cap.Bind(1, lDev);
        Svc::Stmt add(db, "INSERT INTO face_libs(id, device_id, name) VALUES(?1, ?2, ?3)");
        add.Bind(1, lib).Bind(2, lDev).Bind(3, QStringLiteral("Export %1").arg(nMembers));
        long long ref = 0;
        if (!cap.Exec() || !add.Exec() || Svc::SharedPhotos::Ref(db, photo, ref) != 0)
            return 1001;
        Svc::Stmt face(db, "INSERT INTO faces(name, gender, birthday, nationality, city, id_type, id_no, photo_ref, photo_name)"
                           " VALUES(?1, ?2, '1990-05-17', 'China', 'Shenzhen', 0, ?3, ?4, ?5)");
        Svc::Stmt member(db, "INSERT INTO face_members(lib_id, face_id) VALUES(?1, ?2)");
        for (int i = 0; i < nMembers; ++i) {
            face.Reset();
            face.Bind(1, QStringLiteral("Member %1").arg(i)).Bind(2, 1 + i % 2).Bind(3, QStringLiteral("4403%1").arg(i, 8, 10, QLatin1Char('0')));
            face.Bind(4, ref).Bind(5, QStringLiteral("m%1.jpg").arg(i));
            if (!face.Exec())
                return 1001;
            member.Reset();
            member.Bind(1, lib).Bind(2, static_cast<long long>(sqlite3_last_insert_rowid(db)));
            if (!member.Exec())
                return 1001;
        }
        return 0;
    });
    return rc == 0 ? lib : -1;
}

struct Size
{
    int nMembers = 0;
    double dCountMs = 0, dExportMs = 0, dPagesMs = 0;
    qint64 nStall = 0;
    int nResult = -1;
    long long nPhotos = 0;
};

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QString folder = QDir::tempPath();
    int smallest = 1000;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--dir" && i + 1 < argc)
            folder = QString::fromLocal8Bit(argv[++i]);
        else if (std::atoi(argv[i]) > 0)
            smallest = std::atoi(argv[i]);
    }
    QTemporaryDir data(folder + QStringLiteral("/bench_face_export-store-XXXXXX"));
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    long long dev = -1;
    {
        Svc::Stmt find(Svc::Store::Instance().Db(), "SELECT id FROM devices WHERE name='NVR Building A'");
        if (find.Step())
            dev = find.Int64(0);
    }
    const QByteArray photo = SmallPhoto();
    std::vector<Size> sizes;
    std::vector<long long> libs;
    QElapsedTimer t;
    t.start();
    for (int n = smallest, slot = 0; slot < 3; n *= 10, ++slot) {
        Size s;
        s.nMembers = n;
        sizes.push_back(s);
        libs.push_back(FillLibrary(dev, slot, n, photo));
        if (libs.back() < 0) {
            std::fprintf(stderr, "bench_face_export: storing the members failed\n");
            return 1;
        }
    }
    std::printf("stored %d, %d and %d members with a photo of %d bytes in %.1f s\n", sizes[0].nMembers, sizes[1].nMembers,
                sizes[2].nMembers, int(photo.size()), t.nsecsElapsed() / 1e9);

    // Each size the best of three: the disk is shared, and one export that
    // met a busy moment would stand for its size.
    const int kRuns = 3;
    Meter meter(false);
    for (size_t i = 0; i < sizes.size(); ++i) {
        Size& s = sizes[i];
        CAlarmQueryCond cond;
        cond.listItem.emplace_back(26, 0, std::to_string(libs[i]));
        for (int run = 0; run < kRuns; ++run) {
            QTemporaryDir out(folder + QStringLiteral("/bench_face_export-files-XXXXXX"));
            meter.Start();
            // The page counts on the GUI thread, then the task exports.
            t.restart();
            CAlarmQueryCond count = cond;
            count.nPageSize = 1;
            unsigned int total = 0;
            BENCH_REQUIRE(svc->FaceQueryElement(libs[i], count, total));
            const double countMs = t.nsecsElapsed() / 1e6;
            auto* exporter = new ExportFaceInfoThread(out.filePath(QStringLiteral("export.csv")), static_cast<int>(total), cond, nullptr);
            t.restart();
            exporter->start();
            Spin([exporter] { return exporter->isFinished(); });
            const double exportMs = t.nsecsElapsed() / 1e6;
            meter.Stop();
            if (run == 0 || exportMs < s.dExportMs) {
                s.dExportMs = exportMs;
                s.dCountMs = countMs;
            }
            s.nStall = std::max(s.nStall, meter.Stall());
            s.nResult = exporter->result;
            s.nPhotos = QDir(out.filePath(QStringLiteral("Image"))).entryList(QDir::Files).size();
            delete exporter;

            // Baseline: the same pages read from the service alone.
            t.restart();
            for (unsigned int start = 0; start < total; start += ExportFaceInfoThread::kPageSize) {
                CAlarmQueryCond page = cond;
                page.nPageSize = ExportFaceInfoThread::kPageSize;
                page.nStartIndex = static_cast<int>(start);
                unsigned int n = 0;
                QList<CFaceInfo> list;
                BENCH_REQUIRE(svc->FaceQueryLib(-1, page, n, list));
            }
            const double pagesMs = t.nsecsElapsed() / 1e6;
            s.dPagesMs = run == 0 ? pagesMs : std::min(s.dPagesMs, pagesMs);
            SimControl::ClearCallLog();
        }
        std::printf("%7d members: export %.0f ms, %.1f us a line (%.0f lines/s), result %d, %lld photo files; the pages alone %.0f ms,"
                    " %.1f us a line; the count %.1f ms; longest GUI stall %lld ms (goal < 50); the best of %d\n",
                    s.nMembers, s.dExportMs, s.dExportMs * 1000 / s.nMembers, s.nMembers * 1000.0 / std::max(1.0, s.dExportMs),
                    s.nResult, s.nPhotos, s.dPagesMs, s.dPagesMs * 1000 / s.nMembers, s.dCountMs, static_cast<long long>(s.nStall), kRuns);
    }
    auto ratio = [&sizes](double Size::*pMs) {
        double lo = 0, hi = 0;
        for (const Size& s : sizes) {
            const double perLine = s.*pMs / s.nMembers;
            lo = lo == 0 ? perLine : std::min(lo, perLine);
            hi = std::max(hi, perLine);
        }
        return lo > 0 ? hi / lo : 0.0;
    };
    std::printf("largest / smallest time a line: export %.2f, the pages alone %.2f (goal: at most 1.5)\n", ratio(&Size::dExportMs),
                ratio(&Size::dPagesMs));
    BENCH_REQUIRE(svc->SessionLogout());
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
