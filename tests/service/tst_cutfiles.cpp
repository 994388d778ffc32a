#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "videoprobe.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "StartupReport.h"

#include "media/CutFile.h"
#include "media/LocalRecord.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSemaphore>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtTest/QtTest>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

using namespace MediaTest;

namespace {

const int kFps = 10;

// A picture that changes from frame to frame, as a camera's does.
QImage Picture(int nFrame)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((nFrame * 7) % 360, 160, 200));
    QPainter p(&image);
    p.fillRect((nFrame * 9) % 280, 60 + (nFrame * 5) % 120, 40, 40, Qt::black);
    p.drawText(10, 20, QString::number(nFrame));
    return image;
}

// The time of the whole pictures a part file being written holds so far.
long long MediaMsIn(const QString& strPart)
{
    QFile file(strPart);
    Svc::Media::CutFileScan scan;
    return file.open(QIODevice::ReadOnly) && Svc::Media::ScanCutFile(file, scan) ? scan.nMediaMs : 0;
}

QString ProbeIssues(const QString& strPath, double dSeconds)
{
    const VideoProbe probe = VideoProbe::Of(strPath);
    if (!probe.bAvailable)
        return QString(); // checked by the service's reader alone
    if (!probe.bRead)
        return QStringLiteral("ffprobe: ") + probe.strError;
    if (qAbs(probe.dDuration - dSeconds) > 1.0)
        return QStringLiteral("ffprobe gives %1 s, the file should hold %2 s").arg(probe.dDuration).arg(dSeconds);
    return VideoProbe::DecodeErrors(strPath);
}

} // namespace

// Video files cut off while written (a kill): what plays is kept and named,
// what cannot play is said.
class TestCutFiles : public QObject
{
    Q_OBJECT
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void cutPartPlaysToItsLastWholePicture_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<double>("cutAt");
        for (const char* suffix : {"mp4", "ts"}) {
            // Inside a fragment or packet, and all of it as the kill left it.
            QTest::newRow(qPrintable(QStringLiteral("%1 cut at a third").arg(suffix))) << QString::fromLatin1(suffix) << 0.35;
            QTest::newRow(qPrintable(QStringLiteral("%1 cut near its end").arg(suffix))) << QString::fromLatin1(suffix) << 0.83;
            QTest::newRow(qPrintable(QStringLiteral("%1 as it was left").arg(suffix))) << QString::fromLatin1(suffix) << 1.0;
        }
    }

    // Any byte the kill may stop at: the file is cut to its whole pictures,
    // named by its owner, and ffprobe and a full decode find it clean.
    void cutPartPlaysToItsLastWholePicture()
    {
        QFETCH(QString, suffix);
        QFETCH(double, cutAt);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Cam_20261214101500.") + suffix);
        Svc::Media::LocalRecordWriter writer;
        // clang-format off
        const QJsonObject header{{QStringLiteral("channel"), QStringLiteral("5")}, {QStringLiteral("name"), QStringLiteral("Cam")},
                                 {QStringLiteral("width"), 320}, {QStringLiteral("height"), 240}, {QStringLiteral("fps"), kFps},
                                 {QStringLiteral("start"), QStringLiteral("1000")}};
        // clang-format on
        QCOMPARE(writer.Open(path, header), 0);
        for (int i = 0; i < 6 * kFps; ++i)
            QVERIFY(writer.Append(1000 + i * 1000 / kFps, Picture(i)));
        // Copied while its writer still has it open: what a kill leaves.
        QFile live(path + QStringLiteral(".part"));
        QVERIFY(live.open(QIODevice::ReadOnly));
        const QByteArray written = live.readAll();
        live.close();
        writer.Abort();
        const QString part = dir.filePath(QStringLiteral("cut.") + suffix + QStringLiteral(".part"));
        QFile cut(part);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(written.left(static_cast<int>(written.size() * cutAt)));
        cut.close();

        QString final;
        Svc::Media::CutFileScan scan;
        const QString wanted = dir.filePath(QStringLiteral("Cam_kept.") + suffix);
        QCOMPARE(Svc::Media::FinishCutFile(
                     part, [&](const Svc::Media::CutFileScan&) { return wanted; }, final, &scan),
                 Svc::Media::CutFileRecovered);
        QCOMPARE(final, wanted);
        QVERIFY(!QFileInfo::exists(part));
        QVERIFY2(scan.nFrames > 0 && scan.nFrames < 6 * kFps, qPrintable(QString::number(scan.nFrames)));
        if (cutAt == 1.0)
            QVERIFY2(scan.nFrames >= 4 * kFps, qPrintable(QString::number(scan.nFrames))); // all but the last second
        QVERIFY2(qAbs(scan.nMediaMs - scan.nFrames * 1000LL / kFps) <= 1000 / kFps, qPrintable(QString::number(scan.nMediaMs)));
        QCOMPARE(QFileInfo(final).size(), scan.nKeepBytes);
        const QString issues = ProbeIssues(final, scan.nMediaMs / 1000.0);
        QVERIFY2(issues.isEmpty(), qPrintable(issues));
        int code = 0;
        const auto file = Svc::Media::LocalRecordFile::Open(final, &code);
        QVERIFY2(file, qPrintable(QString::number(code)));
        // The service's player seeks into its last second (an MPEG-TS is
        // sought by time stamps, which may land past the key frame before).
        QVERIFY(!file->FrameAt(file->LastMs() - 300).isNull());
        QVERIFY(!file->FrameAt(file->LastMs()).isNull());
    }

    // A part with no whole picture goes; one still being written, and one
    // that is no video file, are left as they are.
    void partsThatCannotBeFinished()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Cam_20261214101500.mp4"));
        Svc::Media::LocalRecordWriter writer;
        QCOMPARE(writer.Open(path, QJsonObject{{QStringLiteral("width"), 320}, {QStringLiteral("height"), 240}, {QStringLiteral("fps"), kFps}}), 0);
        const QString livePart = path + QStringLiteral(".part");
        QFile live(livePart);
        QVERIFY(live.open(QIODevice::ReadOnly));
        const QByteArray headerOnly = live.readAll();
        live.close();
        for (int i = 0; i < 3 * kFps; ++i)
            QVERIFY(writer.Append(i * 1000 / kFps, Picture(i)));

        auto finish = [](const QString& strPart) {
            QString final;
            return Svc::Media::FinishCutFile(
                strPart, [&](const Svc::Media::CutFileScan&) { return strPart + QStringLiteral(".mp4"); },
                final);
        };
        const qint64 size = QFileInfo(livePart).size();
        QCOMPARE(finish(livePart), Svc::Media::CutFileBusy);
        QCOMPARE(QFileInfo(livePart).size(), size);

        const QString empty = dir.filePath(QStringLiteral("header.mp4.part"));
        QFile e(empty);
        QVERIFY(e.open(QIODevice::WriteOnly));
        e.write(headerOnly + QByteArray("\0\0\x10\0moof", 8));
        e.close();
        QCOMPARE(finish(empty), Svc::Media::CutFileEmpty);
        QVERIFY(!QFileInfo::exists(empty));

        const QString text = dir.filePath(QStringLiteral("notes.mp4.part"));
        QFile t(text);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("not a video file, kept for whoever wrote it\n");
        t.close();
        QCOMPARE(finish(text), Svc::Media::CutFileFailed);
        QVERIFY(QFileInfo::exists(text));
        writer.Abort();
    }

    // kill -9 while two windows record: the next start cuts both files to
    // what plays, names them by the time they hold and says so once.
    void killedRecordingsAreFinishedAtTheNextStart()
    {
        if (qEnvironmentVariable("CORVANE_RECORDER_CHILD") == QLatin1String("1"))
            QSKIP("runs as the child");
        const QString childData = TestEnv::DataDir() + QStringLiteral("recorder/");
        QDir(childData).removeRecursively();
        QDir().mkpath(childData);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_RECORDER_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("CORVANE_CHILD_DATA"), childData);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestLocalRecorder")});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("recording") && child.waitForReadyRead(90000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("recording"), said.constData());
        // Pid 0 would signal the whole process group, the test runner included.
        QVERIFY(child.processId() > 0);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();
        const QString folder = childData + QStringLiteral("Record/");
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files).size(), 2);

        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", childData.toUtf8());
        QCOMPARE(svc()->StartupService(), 0);
        const std::vector<CCutRecording> cut = CStartupReport::Get().vecCutRecordings;
        QCOMPARE(int(cut.size()), 2);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
        const QRegularExpression name(QStringLiteral("^.+_(\\d{14})_(\\d{14})\\.mp4$"));
        const QString format = QStringLiteral("yyyyMMddHHmmss");
        for (const CCutRecording& r : cut) {
            const QString path = QString::fromUtf8(r.strPath.c_str());
            QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
            QCOMPARE(QFileInfo(path).absolutePath() + QLatin1Char('/'), QFileInfo(folder).canonicalFilePath() + QLatin1Char('/'));
            const QRegularExpressionMatch m = name.match(QFileInfo(path).fileName());
            QVERIFY2(m.hasMatch(), qPrintable(path));
            // The name says the time the report says, and the file holds it.
            QCOMPARE(m.captured(1), QDateTime::fromMSecsSinceEpoch(r.nBeginMs).toString(format));
            QCOMPARE(m.captured(2), QDateTime::fromMSecsSinceEpoch(r.nEndMs).toString(format));
            QVERIFY2(r.nEndMs - r.nBeginMs >= 2000, qPrintable(QString::number(r.nEndMs - r.nBeginMs)));
            const QString issues = ProbeIssues(path, (r.nEndMs - r.nBeginMs) / 1000.0);
            QVERIFY2(issues.isEmpty(), qPrintable(issues));
        }
        // Said by that start only.
        const QStringList kept = QDir(folder).entryList(QDir::Files);
        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(svc()->StartupService(), 0);
        QVERIFY(CStartupReport::Get().vecCutRecordings.empty());
        QCOMPARE(QDir(folder).entryList(QDir::Files), kept);

        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", own);
        QCOMPARE(TestEnv::FreshService(), 0);
    }
};

// Run as a child of the test above: two windows record locally until the
// files hold two whole seconds each; then it says so and waits to be killed.
class TestLocalRecorder : public QObject
{
    Q_OBJECT
private slots:
    void record()
    {
        if (qEnvironmentVariable("CORVANE_RECORDER_CHILD") != QLatin1String("1"))
            QSKIP("only as the child of the killed-recordings test");
        qputenv("CORVANE_DATA_DIR", qgetenv("CORVANE_CHILD_DATA"));
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        CServiceManager* svc = CServiceManager::GetInstance();
        QWidget windows[2];
        const CHN_ID channels[2] = {Channel(kCounterCam), Channel(kPtzDome)};
        for (int i = 0; i < 2; ++i) {
            windows[i].resize(256, 144);
            windows[i].show();
            QCOMPARE(svc->AvPlayLive(channels[i], Handle(windows[i]), 2, 0, 1, WND_PLAY_TYPE_LIVE), 0);
            QImage frame;
            QTRY_VERIFY_WITH_TIMEOUT(SimControl::SurfaceFrame(Handle(windows[i]), frame), 20000);
            QCOMPARE(svc->AvStartRecord(Handle(windows[i])), 0);
        }
        const QString folder = qEnvironmentVariable("CORVANE_CHILD_DATA") + QStringLiteral("Record/");
        QTRY_VERIFY_WITH_TIMEOUT(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files).size() == 2, 20000);
        auto enough = [&] {
            const QFileInfoList parts = QDir(folder).entryInfoList({QStringLiteral("*.part")}, QDir::Files);
            for (const QFileInfo& p : parts)
                if (MediaMsIn(p.absoluteFilePath()) < 2500)
                    return false;
            return parts.size() == 2;
        };
        QTRY_VERIFY_WITH_TIMEOUT(enough(), 60000);
        std::printf("recording\n");
        std::fflush(stdout);
        // Killed from here on; never ends by itself.
        QSemaphore never;
        never.acquire();
    }
};

CORVANE_TEST(TestCutFiles)
CORVANE_TEST(TestLocalRecorder)
#include "tst_cutfiles.moc"
