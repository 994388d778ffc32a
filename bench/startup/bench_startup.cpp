// Time from process start to the login dialog being exposed, beside a bare
// Qt program that shows one dialog, measured in the same run.
//   bench_startup [runs]      (offscreen unless DISPLAY is set)
#include "../benchstats.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds until the program printed "exposed", or -1.
double TimeToExpose(const QString& program, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    double ms = -1;
    while (process.waitForReadyRead(30000)) {
        if (process.readAllStandardOutput().contains("exposed")) {
            ms = timer.nsecsElapsed() / 1e6;
            break;
        }
    }
    process.waitForFinished(30000);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    const QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    QTemporaryDir root;
    QDir().mkpath(root.path() + QStringLiteral("/rt"));
    QFile::setPermissions(root.path() + QStringLiteral("/rt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.path() + QStringLiteral("/rt"));
    env.insert(QStringLiteral("CORVANE_DATA_DIR"), root.path() + QStringLiteral("/data"));

    // The first start builds the simulated site: timed apart.
    const double cold = TimeToExpose(dir + QStringLiteral("bench_client_startup"), env);
    std::vector<double> client, bare;
    for (int i = 0; i < runs; ++i) {
        client.push_back(TimeToExpose(dir + QStringLiteral("bench_client_startup"), env));
        bare.push_back(TimeToExpose(dir + QStringLiteral("bench_bare_dialog"), env));
    }
    const double c = Median(client), b = Median(bare);
    std::printf("start-up to login dialog exposed (%d runs, median, %s)\n", runs,
                env.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen") ? "offscreen" : "display");
    std::printf("  client, first start (builds the site): %8.1f ms\n", cold);
    std::printf("  client:                                %8.1f ms\n", c);
    std::printf("  bare Qt dialog:                        %8.1f ms\n", b);
    std::printf("  ratio client / bare:                   %8.2f\n", b > 0 ? c / b : 0.0);
    return 0;
}
