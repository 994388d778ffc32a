// Face access person import at scale: 10,000 lines of the person template
// imported into 2 libraries of a face terminal on the import worker's thread
// (one service call per line and library), beside the same persons added by
// direct service calls without a file (the baseline). Lines per second, the
// growth of the resident memory (goal: flat) and the GUI thread's longest
// stall (goal < 50 ms, measured by a 2 ms timer) beside an idle thread's
// longest in the same time (the machine's load). Run by hand: bench_access_csv.

#include "../benchsite.h"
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
const int kPhotos = 16;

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
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        kLines = QByteArray(argv[1]).toInt();
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    std::list<CDeviceBean> devices;
    std::list<COrgBean> orgs;
    svc->OrgGetOrgList(0, orgs);
    long long dev = -1;
    for (const COrgBean& root : orgs) {
        std::list<COrgBean> sub;
        svc->OrgGetOrgList(root.lOrgId, sub);
        sub.push_back(root);
        for (const COrgBean& o : sub)
            svc->OrgGetDevList(o.lOrgId, devices);
    }
    for (const CDeviceBean& d : devices)
        if (d.strName == "Lobby Face Terminal")
            dev = d.lDevId;
    // Room on the terminal for every person of the run.
    Svc::Store::Instance().Write([](sqlite3* db) {
        return Svc::Store::Exec(db, "UPDATE access_terminals SET max_persons=100000") ? 0 : 1;
    });

    QTemporaryDir work;
    QList<QByteArray> photos;
    QDir().mkpath(work.filePath(QStringLiteral("Image")));
    for (int i = 0; i < kPhotos; ++i) {
        photos << Photo(i);
        QFile f(work.filePath(QStringLiteral("Image/p%1.jpg").arg(i)));
        f.open(QIODevice::WriteOnly);
        f.write(photos.last());
    }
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
                        .arg(i).arg(1000000 + i).arg(20000000 + i).arg(i % kPhotos).toUtf8());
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

    QList<COMMON_ID> baseLibs;
    for (int i = 0; i < kLibraries; ++i)
        baseLibs << NewLibrary(svc, dev, QStringLiteral("Direct %1").arg(i + 1));
    meter.Start();
    idle.Start();
    t.restart();
    for (int i = 0; i < kLines; ++i) {
        CFaceInfo face;
        face.lIndex = 1;
        face.strName = QStringLiteral("Person %1").arg(i).toStdString();
        face.strPersonCode = QStringLiteral("P%1").arg(i);
        face.strIdNo = "4403" + std::to_string(1000000 + i);
        face.strICCard = std::to_string(20000000 + i);
        face.oPic.baData = photos.at(i % kPhotos);
        face.oPic.strFileName = QStringLiteral("p%1.jpg").arg(i % kPhotos);
        std::list<CFaceInfo> one{face};
        for (COMMON_ID lib : baseLibs) {
            std::list<CBatchTaskResult> results;
            svc->AccessBatchAddFace(lib, one, results);
        }
        if (i % 200 == 0) {
            SimControl::ClearCallLog();
            QApplication::processEvents();
        }
    }
    const double directMs = double(t.nsecsElapsed()) / 1e6;
    meter.Stop();
    Report("baseline: direct service calls (GUI thread)", kLines, directMs, meter, idle.Stop());
    std::printf("  import / direct time: %.2f\n", importMs / std::max(1.0, directMs));
    unsigned int total = 0;
    CAlarmQueryCond cond;
    cond.listItem.emplace_back(26, 0, std::to_string(libs.first()));
    svc->FaceQueryElement(-1, cond, total);
    std::printf("  persons imported into the first library: %u\n", total);
    svc->SessionLogout();
    svc->CleanupService();
    return 0;
}
