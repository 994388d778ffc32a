// Time from process start to the login dialog being exposed, beside a bare
// Qt program that shows one dialog, measured in the same run: the client of
// the build tree (with its debug information) and the client as a user runs
// it, installed by cmake --install --strip into a temporary prefix (the
// expose probe preloaded). Goal: at most 1.3 times the bare dialog on a
// display, 1.5 times offscreen. Run after a whole build (the install copies
// every installed target).
//   bench_startup [runs]      (offscreen unless DISPLAY is set)
#include "../benchstats.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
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

// Installs the client stripped under prefix; its program, or empty.
QString InstallStripped(const QString& prefix)
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(CORVANE_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(CORVANE_BUILD_DIR), QStringLiteral("--prefix"), prefix,
                   QStringLiteral("--strip")});
    if (!install.waitForFinished(300000) || install.exitStatus() != QProcess::NormalExit || install.exitCode() != 0) {
        std::fprintf(stderr, "cmake --install failed:\n%s\n", install.readAll().constData());
        return QString();
    }
    const QString program = prefix + QStringLiteral("/lib/corvane/corvane-client");
    return QFile::exists(program) ? program : QString();
}

qint64 FileSize(const QString& path)
{
    return QFileInfo(path).size();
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

    const QString built = dir + QStringLiteral("bench_client_startup");
    const QString installed = InstallStripped(root.path() + QStringLiteral("/prefix"));
    QProcessEnvironment installedEnv = env;
    installedEnv.insert(QStringLiteral("LD_PRELOAD"), dir + QStringLiteral("bench_expose_probe.so"));

    // The first start builds the simulated site, and the first of each
    // program keeps its login rules: timed apart.
    const double cold = TimeToExpose(built, env);
    if (!installed.isEmpty())
        TimeToExpose(installed, installedEnv);
    std::vector<double> client, stripped, bare;
    for (int i = 0; i < runs; ++i) {
        client.push_back(TimeToExpose(built, env));
        if (!installed.isEmpty())
            stripped.push_back(TimeToExpose(installed, installedEnv));
        bare.push_back(TimeToExpose(dir + QStringLiteral("bench_bare_dialog"), env));
    }
    const bool offscreen = env.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen");
    const double goal = offscreen ? 1.5 : 1.3;
    const double c = Median(client), b = Median(bare);
    std::printf("start-up to login dialog exposed (%d runs, median, %s)\n", runs, offscreen ? "offscreen" : "display");
    std::printf("  client, first start (builds the site): %8.1f ms\n", cold);
    std::printf("  client of the build tree:              %8.1f ms\n", c);
    if (!stripped.empty())
        std::printf("  client installed, stripped:            %8.1f ms\n", Median(stripped));
    std::printf("  bare Qt dialog:                        %8.1f ms\n", b);
    std::printf("  ratio build tree / bare:               %8.2f\n", b > 0 ? c / b : 0.0);
    if (!stripped.empty()) {
        const double s = Median(stripped);
        std::printf("  ratio installed / bare:                %8.2f  (goal <= %.1f: %s)\n", b > 0 ? s / b : 0.0, goal,
                    b > 0 && s / b <= goal ? "met" : "missed");
        const QString lib = QFileInfo(installed).absolutePath();
        std::printf("  libraries, build tree / installed:     CorvaneSvc %.1f / %.1f MB, CorvaneUiBase %.1f / %.1f MB\n",
                    FileSize(dir + QStringLiteral("libCorvaneSvc.so")) / 1e6, FileSize(lib + QStringLiteral("/libCorvaneSvc.so")) / 1e6,
                    FileSize(dir + QStringLiteral("libCorvaneUiBase.so")) / 1e6,
                    FileSize(lib + QStringLiteral("/libCorvaneUiBase.so")) / 1e6);
    } else {
        std::printf("  installed client: not measured (the install failed)\n");
    }
    return 0;
}
