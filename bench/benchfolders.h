#pragma once
// Imports timed where their files lie. Under synchronous=FULL a commit
// waits for the disk, so the same import is run twice, in a folder on the
// disk and in one on a RAM disk, each beside the plain bulk insert in the
// same folder: what the disk takes and what our own code takes come apart.
//
// The program runs itself once per folder ("--in DIR", one store, one
// service), passes the other arguments on, shows the runs' output and sums
// up the figures a run reports with Figure(). The folders: "--disk DIR"
// (else the system's temporary folder) and "--ram DIR" (else /dev/shm).
#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/vfs.h>

namespace BenchFolders {

// The folder this run works in, or empty when this is the run that starts
// the others.
inline QString InFolder(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "--in")
            return QString::fromLocal8Bit(argv[i + 1]);
    return QString();
}

// The arguments left once the folder options are taken out: the lines.
inline QStringList OtherArguments(int argc, char** argv)
{
    QStringList out;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if ((a == "--in" || a == "--disk" || a == "--ram") && i + 1 < argc)
            ++i;
        else
            out << QString::fromLocal8Bit(argv[i]);
    }
    return out;
}

// The first plain number among the arguments, else nDefault.
inline int Lines(int argc, char** argv, int nDefault)
{
    for (const QString& a : OtherArguments(argc, argv))
        if (a.toInt() > 0)
            return a.toInt();
    return nDefault;
}

// A run's figures for the sum: the import's lines a second and the plain
// bulk insert's, in the same folder.
inline void Figure(double dImportLinesPerSecond, double dBulkLinesPerSecond)
{
    std::printf("@figure %.1f %.1f\n", dImportLinesPerSecond, dBulkLinesPerSecond);
}

inline bool OnRamDisk(const QString& strFolder)
{
    struct statfs fs;
    return statfs(QFile::encodeName(strFolder).constData(), &fs) == 0 && fs.f_type == 0x01021994; // TMPFS_MAGIC
}

// Runs the program in the disk folder and in the RAM folder and prints the
// sum and the goal line; the exit code is the first failed run's.
inline int RunInEach(int argc, char** argv, double dGoalLinesPerSecond)
{
    QCoreApplication app(argc, argv);
    QString disk = QDir::tempPath();
    QString ram = QStringLiteral("/dev/shm");
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--disk")
            disk = QString::fromLocal8Bit(argv[i + 1]);
        if (QByteArray(argv[i]) == "--ram")
            ram = QString::fromLocal8Bit(argv[i + 1]);
    }
    struct Run
    {
        const char* where;
        QString folder;
        double import = -1, bulk = -1;
    };
    std::vector<Run> runs{{"on the disk", disk}, {"on the RAM disk", ram}};
    int exitCode = 0;
    for (Run& run : runs) {
        std::printf("== %s: %s%s\n", run.where, qPrintable(run.folder),
                    OnRamDisk(run.folder) ? " (tmpfs)" : " (not a tmpfs)");
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QStringLiteral("--in"), run.folder} + OtherArguments(argc, argv));
        if (!child.waitForStarted()) {
            std::printf("  could not start the run\n");
            exitCode = exitCode ? exitCode : 1;
            continue;
        }
        QByteArray pending;
        for (bool open = true; open;) {
            open = child.state() != QProcess::NotRunning && child.waitForReadyRead(-1);
            pending += child.readAllStandardOutput();
            for (int nl = pending.indexOf('\n'); nl >= 0; nl = pending.indexOf('\n')) {
                const QByteArray line = pending.left(nl);
                pending.remove(0, nl + 1);
                if (line.startsWith("@figure ")) {
                    const QList<QByteArray> f = line.split(' ');
                    run.import = f.value(1).toDouble();
                    run.bulk = f.value(2).toDouble();
                } else {
                    std::printf("%s\n", line.constData());
                }
            }
        }
        child.waitForFinished(-1);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            exitCode = exitCode ? exitCode : std::max(1, child.exitCode());
    }
    std::printf("goal: an import of %.0f lines/s or more:", dGoalLinesPerSecond);
    for (const Run& run : runs) {
        if (run.import < 0) {
            std::printf(" %s no figure;", run.where);
            continue;
        }
        std::printf(" %s %.0f (%s; plain bulk insert %.0f, import / bulk insert time %.2f);", run.where, run.import,
                    run.import >= dGoalLinesPerSecond ? "met" : "not met", run.bulk, run.import > 0 ? run.bulk / run.import : 0.0);
    }
    std::printf("\n");
    return exitCode;
}

} // namespace BenchFolders
