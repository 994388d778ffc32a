// Opening the system configuration dialog as its openers do (built, shown,
// painted, closed), with a recording folder of 2,000 files to measure,
// beside a plain dialog with as many widgets built and shown in the same run.

#include "../benchsite.h"
#include "../benchstats.h"
#include "sysconfig/sysconfigdlg.h"

#include "Beans.h"
#include "SvcConfigIds.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <cstdio>

namespace {
const int kRuns = 15;
const int kRecordings = 2000;
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(true);
    if (!svc)
        return 1;
    // A recording folder with content, as after weeks of local recording.
    CRecordParam rec;
    BENCH_REQUIRE(svc->GetSysConfig(SYS_CFG_RECORD, &rec));
    QDir().mkpath(rec.strLocalPath);
    for (int i = 0; i < kRecordings; ++i) {
        QFile f(rec.strLocalPath + QStringLiteral("cam_%1.mp4").arg(i));
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(512, 'x'));
    }

    int widgets = 0;
    const double dialog = MedianRepaintMs(kRuns, [&] {
        SysConfigDlg dlg(0, nullptr);
        dlg.show();
        QCoreApplication::processEvents();
        widgets = dlg.findChildren<QWidget*>().size();
        dlg.close();
    });
    const double plain = MedianRepaintMs(kRuns, [&] {
        QDialog dlg;
        auto* layout = new QVBoxLayout(&dlg);
        for (int i = 0; i < widgets; ++i)
            layout->addWidget(new QLabel(QStringLiteral("label %1").arg(i)));
        dlg.show();
        QCoreApplication::processEvents();
        dlg.close();
    });
    std::printf("settings dialog opened and closed: median %.1f ms (%d widgets, %d recordings measured; goal < 150 ms)\n", dialog,
                widgets, kRecordings);
    std::printf("plain dialog of as many labels:    median %.1f ms (ratio %.2f)\n", plain, plain > 0 ? dialog / plain : 0.0);
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
