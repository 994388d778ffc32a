// The face library tree of the library page on a device with 100 libraries
// and 100,000 members:
//   1. opening it: the device chosen in the combo, the tree built;
//   2. a burst of 100 library events (renames, as other clients make them):
//      the tree rebuilds once, 500 ms after the first, and, as the
//      baseline, the same tree rebuilt once per event.
// For each: wall time and the GUI thread's longest stall (goal: under
// 50 ms), measured by a 2 ms timer. Run by hand: bench_face_tree.

#include "../benchsite.h"
#include "../stallmeter.h"
#include "core/Store.h"
#include "face/face_liblist.h"
#include "framework/pinyin_manager.h"
#include "framework/treemodel.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

const int kLibraries = 100;
const int kMembers = 100000;
const int kEvents = 100;

// The recorder's libraries made up to kLibraries, kMembers members spread
// over them; the recorder's id, or -1.
long long FillRecorder()
{
    long long dev = -1;
    const int rc = Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        Svc::Stmt find(db, "SELECT id FROM devices WHERE name='NVR Building A'");
        if (!find.Step())
            return 8;
        dev = find.Int64(0);
        Svc::Stmt cap(db, "UPDATE face_devices SET max_libs=?2 WHERE device_id=?1");
        cap.Bind(1, dev).Bind(2, kLibraries + 28);
        if (!cap.Exec())
            return 1001;
        Svc::Stmt count(db, "SELECT COUNT(*) FROM face_libs WHERE device_id=?1");
        count.Bind(1, dev);
        count.Step();
        for (int n = count.Int(0) + 1; n <= kLibraries; ++n) {
            Svc::Stmt lib(db, "INSERT INTO face_libs(id, device_id, name) VALUES(?1, ?2, ?3)");
            lib.Bind(1, (dev << 32) | n).Bind(2, dev).Bind(3, QStringLiteral("Library %1").arg(n, 3, 10, QLatin1Char('0')));
            if (!lib.Exec())
                return 1001;
        }
        Svc::Stmt face(db, "INSERT INTO faces(name, id_no, photo_seed) VALUES(?1, ?2, ?3)");
        Svc::Stmt member(db, "INSERT INTO face_members(lib_id, face_id) VALUES(?1, ?2)");
        for (int i = 0; i < kMembers; ++i) {
            face.Reset();
            face.Bind(1, QStringLiteral("Member %1").arg(i)).Bind(2, QStringLiteral("ID%1").arg(i)).Bind(3, i);
            if (!face.Exec())
                return 1001;
            member.Reset();
            member.Bind(1, (dev << 32) | (1 + i % kLibraries)).Bind(2, static_cast<long long>(sqlite3_last_insert_rowid(db)));
            if (!member.Exec())
                return 1001;
        }
        return 0;
    });
    return rc == 0 ? dev : -1;
}

void Report(const char* szWhat, double dMs, qint64 nStall)
{
    std::printf("%s: %.0f ms, longest GUI stall %lld ms (goal < 50 ms)\n", szWhat, dMs, static_cast<long long>(nStall));
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    // As the client does at start: the reading table is parsed on a worker
    // while the user logs in, long before a page is opened.
    PinyinManager::GetInstance();
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    QElapsedTimer fill;
    fill.start();
    const long long dev = FillRecorder();
    if (dev < 0) {
        std::fprintf(stderr, "filling the recorder failed\n");
        return 1;
    }
    std::printf("%d libraries, %d members written in %lld ms\n", kLibraries, kMembers, static_cast<long long>(fill.elapsed()));

    FaceLibList tree;
    tree.SetMode(false, false, true, true, false);
    tree.resize(260, 700);
    tree.show();
    Spin([] { return false; }, 200);
    int rebuilds = 0;
    QObject::connect(&tree, &FaceLibList::tree_refresh, [&rebuilds] { ++rebuilds; });

    // 1. Opening: the recorder chosen in the combo; the first time also
    // loads what the process loads once (the store's pages).
    Meter meter(false);
    DevComboBox* box = tree.DeviceCombo();
    const int index = box->findData(QVariant(qlonglong(dev)));
    QElapsedTimer t;
    for (const char* what : {"open the recorder's 100 libraries, first time", "open the recorder's 100 libraries again"}) {
        box->setCurrentIndex(0);
        emit box->activated(0);
        QApplication::processEvents();
        meter.Start();
        t.restart();
        box->setCurrentIndex(index);
        emit box->activated(index);
        const double openMs = double(t.nsecsElapsed()) / 1e6;
        Report(what, openMs, meter.Stop());
    }
    if (tree.Model()->rowCount() != 1 || tree.Model()->Root()->children.value(0)->ChildCount() != kLibraries)
        std::fprintf(stderr, "the tree does not show the libraries\n");

    // 2. A burst of library events, as the service raises them.
    rebuilds = 0;
    meter.Start();
    t.restart();
    for (int i = 0; i < kEvents; ++i)
        SimControl::RaiseEvent(EVENT_GROUP_FACE_LIB, CEventBean(SVC_EVENT_FACE_LIBRARY_CHANGED, (dev << 32) | (1 + i % kLibraries), 2, 0));
    Spin([&] { return rebuilds > 0 && !tree.RefreshPending(); }, 60000);
    Spin([] { return false; }, 600);
    const double burstMs = double(t.nsecsElapsed()) / 1e6;
    const qint64 burstStall = meter.Stop();
    Report("100 events, coalesced", burstMs, burstStall);
    std::printf("  rebuilds: %d\n", rebuilds);

    // Baseline: one rebuild per event.
    meter.Start();
    t.restart();
    for (int i = 0; i < kEvents; ++i) {
        tree.RefreshTree(true);
        QApplication::processEvents();
    }
    const double baseMs = double(t.nsecsElapsed()) / 1e6;
    const qint64 baseStall = meter.Stop();
    Report("baseline: 100 rebuilds, one per event", baseMs, baseStall);
    // The coalesced burst's wall time is mostly the 500 ms wait; its GUI work
    // is one rebuild against the baseline's hundred.
    std::printf("  one rebuild: %.1f ms; GUI work coalesced/baseline %.3f; stall ratio %.3f\n", baseMs / kEvents,
                (baseMs / kEvents) / baseMs, baseStall > 0 ? double(burstStall) / double(baseStall) : 0.0);
    BENCH_REQUIRE(svc->SessionLogout());
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
