// Start and stop of the service on a large store: 100,000 face members with
// a photo each (20 KiB, about 2 GB in all; the count as first argument),
// beside start and stop of the fresh site's store in the same run. Whatever
// reads the whole store at start or stop shows as time growing with its
// size. Goal: under 1 s each on the large store. Run by hand:
//   bench_store_startstop [members] [runs]
#include "../benchsite.h"
#include "../benchstats.h"
#include "core/Store.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <sqlite3.h>

namespace {

const int kPhotoBytes = 20 * 1024;
const int kPerCommit = 2000;

// Members with photos of their own bytes, written straight into the store.
bool AddMembers(int nCount)
{
    QByteArray photo(kPhotoBytes, '\0');
    for (int done = 0; done < nCount; done += kPerCommit) {
        const int rc = Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt lib(db, "SELECT id FROM face_libs ORDER BY id LIMIT 1");
            if (!lib.Step())
                return 8;
            const long long libId = lib.Int64(0);
            Svc::Stmt face(db, "INSERT INTO faces(name, id_no, photo) VALUES(?1, ?2, ?3)");
            Svc::Stmt member(db, "INSERT INTO face_members(lib_id, face_id) VALUES(?1, ?2)");
            for (int i = done; i < std::min(nCount, done + kPerCommit); ++i) {
                // Bytes that differ per photo, as real photos do.
                for (int k = 0; k < kPhotoBytes; k += 64)
                    photo[k] = char((i * 131 + k) & 0xFF);
                face.Reset();
                face.Bind(1, QStringLiteral("Member %1").arg(i)).Bind(2, QStringLiteral("ID%1").arg(i)).BindBlob(3, photo);
                if (!face.Exec())
                    return 1001;
                member.Reset();
                member.Bind(1, libId).Bind(2, static_cast<long long>(sqlite3_last_insert_rowid(db)));
                if (!member.Exec())
                    return 1001;
            }
            return 0;
        });
        if (rc != 0) {
            std::printf("filling the store failed [%d]\n", rc);
            return false;
        }
    }
    return true;
}

struct Times
{
    std::vector<double> start, stop;
};

// Stops the running service, then starts and stops it nRuns times.
bool Measure(CServiceManager* svc, int nRuns, Times& times)
{
    if (!ServiceCallOk(svc->CleanupService(), "CleanupService"))
        return false;
    for (int i = 0; i < nRuns; ++i) {
        QElapsedTimer t;
        t.start();
        if (svc->StartupService() != 0) {
            std::printf("the service did not start\n");
            return false;
        }
        times.start.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const int stopped = svc->CleanupService();
        times.stop.push_back(t.nsecsElapsed() / 1e6);
        if (!ServiceCallOk(stopped, "CleanupService"))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // A data folder of its own, and offscreen without a display.
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QGuiApplication app(argc, argv);
    const int members = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    const QString store = Svc::Store::Instance().Path();

    Times fresh;
    if (!Measure(svc, runs, fresh))
        return 1;
    const double freshMb = QFileInfo(store).size() / 1e6;

    if (!ServiceCallOk(svc->StartupService(), "StartupService") || !AddMembers(members))
        return 1;
    Times large;
    if (!Measure(svc, runs, large))
        return 1;
    const double largeMb = QFileInfo(store).size() / 1e6;

    std::printf("service start and stop (%d runs, median)\n", runs);
    std::printf("  fresh site, %8.1f MB:          start %8.1f ms, stop %8.1f ms\n", freshMb, Median(fresh.start), Median(fresh.stop));
    std::printf("  %d members, %8.1f MB:  start %8.1f ms, stop %8.1f ms (goal < 1000 ms each)\n", members, largeMb,
                Median(large.start), Median(large.stop));
    std::printf("  ratio large / fresh:             start %8.2f,    stop %8.2f\n",
                Median(fresh.start) > 0 ? Median(large.start) / Median(fresh.start) : 0.0,
                Median(fresh.stop) > 0 ? Median(large.stop) / Median(fresh.stop) : 0.0);
    return 0;
}
