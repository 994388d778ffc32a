#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "mainwindow/frame.h"
#include "widgets/pop_info.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "StartupReport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QtTest>

// A local recording a kill cut off, finished by the service's start: the
// main window says so once, at the first login after that start.
class TestCutRecordingNotice : public QObject
{
    Q_OBJECT
private slots:
    void saidOnceAfterTheLogin()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is not installed: no recording to cut");
        // A fragmented MP4 as a recording writes it, cut inside its last
        // fragment, under the name of a recording's part file.
        const QString folder = TestEnv::DataDir() + QStringLiteral("Record/");
        QVERIFY(QDir().mkpath(folder));
        const QString whole = TestEnv::DataDir() + QStringLiteral("whole.mp4");
        QProcess make;
        make.start(ffmpeg, {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                            QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=10"),
                            QStringLiteral("-t"), QStringLiteral("4"), QStringLiteral("-g"), QStringLiteral("10"),
                            QStringLiteral("-movflags"), QStringLiteral("frag_keyframe+empty_moov"), whole});
        QVERIFY(make.waitForFinished(60000));
        QCOMPARE(make.exitCode(), 0);
        QFile in(whole);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        QFile part(folder + QStringLiteral("Gate_20261214101500.mp4.part"));
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write(bytes.left(bytes.size() * 4 / 5));
        part.close();

        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(int(CStartupReport::Get().vecCutRecordings.size()), 1);
        const QString kept = QString::fromUtf8(CStartupReport::Get().vecCutRecordings.front().strPath.c_str());
        QCOMPARE(TestEnv::Login("admin"), 0);
        QStringList said;
        bool marked = false;
        PopInfo::GetInstance()->SetIntervalForTest(10);
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [&](PopMsg& msg) {
            if (msg.strText.startsWith(QStringLiteral("Recording cut off")))
                said << msg.strText + QLatin1Char('|') + msg.strFile;
            marked = marked || msg.strText == QStringLiteral("marker");
        });
        Frame frame;
        frame.InitPages();
        frame.ShowFrame(true);
        QTRY_COMPARE(said.size(), 1);
        // The time it holds, as its new name says.
        QVERIFY2(said.first().startsWith(QStringLiteral("Recording cut off by an unexpected end kept, 2026-12-14 10:15:00 to 10:15:0")),
                 qPrintable(said.first()));
        QVERIFY2(QFileInfo(kept).fileName().startsWith(QStringLiteral("Gate_20261214101500_202612141015")), qPrintable(kept));
        QVERIFY(said.first().endsWith(QLatin1Char('|') + kept)); // Open Folder shows the file

        // Not again at the next login of the same run.
        frame.ShowFrame(false);
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        frame.InitPages();
        frame.ShowFrame(true);
        // Notices show in order: one posted now comes after any the login queued.
        PopInfo::GetInstance()->ShowMsg(PopMsg(MSG_KIND_INFO, QStringLiteral("marker")));
        QTRY_VERIFY(marked);
        QCOMPARE(said.size(), 1);
        frame.ShowFrame(false);
    }
};

CORVANE_TEST(TestCutRecordingNotice)
#include "tst_cutrecordings.moc"
