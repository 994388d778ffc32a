#include "testcodes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "testwait.h"

#include "download/downloadinfomodel.h"
#include "download/taskwindow.h"
#include "widgets/pop_info.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QSemaphore>
#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

const int kLongSpan = 3600;

// A recording of the day before the service's clock, at least two minutes long.
int RecordingStart(CHN_ID chn)
{
    const long long now = QDateTime::currentSecsSinceEpoch();
    RECORD_LIST list;
    if (const int rc = CServiceManager::GetInstance()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                                                      N_TIME_T(now - 2 * 86400), N_TIME_T(now - 86400), list);
        rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("AvSearchRecord answered %1").arg(rc)), __FILE__, __LINE__);
    for (const CRecordBean& r : list)
        if (r.nEndTime - r.nBeginTime >= 120)
            return r.nBeginTime;
    return 0;
}

const DownloadTaskItem* TaskOfSpan(const TaskWindow& window, int nSpan)
{
    for (const DownloadTaskItem& item : window.Tasks())
        if (item.task.nEndTime - item.task.nStartTime == nSpan)
            return &item;
    return nullptr;
}

// Checks the row of one task in the list shown, as a press on it does.
bool CheckRow(TaskWindow& window, int nTaskId)
{
    for (int row = 0; row < window.Shown().size(); ++row)
        if (window.Shown().at(row).task.nTaskId == nTaskId)
            return window.Model()->setData(window.Model()->index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
    return false;
}

} // namespace

// The task window of a client killed (SIGKILL) while it downloaded: after the
// restart it lists every download of its user as stopped, the running one
// with its progress and what it had written, and each resumes from there.
class TestTaskWindowAfterKill : public QObject
{
    Q_OBJECT
    QWidget m_frame;
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

private slots:
    void initTestCase()
    {
        m_frame.resize(800, 600);
        m_frame.show();
        PopInfo::GetInstance()->pMainFrame = &m_frame;
    }
    void cleanupTestCase() { PopInfo::DestroyInstance(); }

    void killedClientsDownloadsAreListedStopped()
    {
        if (qEnvironmentVariable("CORVANE_CLIENT_CHILD") == QLatin1String("1"))
            QSKIP("runs as the child");
        const QString childData = TestEnv::DataDir() + QStringLiteral("killed-client/");
        QDir(childData).removeRecursively();
        QDir().mkpath(childData);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_CLIENT_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("CORVANE_CHILD_DATA"), childData);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestDownloadingClient")});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("downloading") && child.waitForReadyRead(90000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("downloading"), said.constData());
        // Pid 0 would signal the whole process group, the test runner included.
        QVERIFY(child.processId() > 0);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();

        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", childData.toUtf8());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QStringList notes;
        PopInfo::GetInstance()->SetIntervalForTest(5);
        const QMetaObject::Connection noted = connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                                                      [&notes](PopMsg& msg) { notes << msg.strText; });
        {
            TaskWindow window;
            QTRY_COMPARE_WITH_TIMEOUT(window.StateList()->item(2)->text(), QStringLiteral("Stopped (5)"), 20000);
            // One note for the five, none of them announced as new or as stopped now.
            QTRY_VERIFY2(notes.contains(QStringLiteral("Downloads of the last run are listed as stopped (5).")),
                         qPrintable(notes.join(QLatin1Char('\n'))));
            QTRY_VERIFY(PopInfo::GetInstance()->isHidden());
            QCOMPARE(notes, QStringList{QStringLiteral("Downloads of the last run are listed as stopped (5).")});
            disconnect(noted);
            QCOMPARE(window.StateList()->item(0)->text(), QStringLiteral("Downloading (0)"));
            QCOMPARE(window.StateList()->item(1)->text(), QStringLiteral("Waiting (0)"));
            const DownloadTaskItem* cut = TaskOfSpan(window, kLongSpan);
            QVERIFY(cut);
            const int id = cut->task.nTaskId;
            const int progress = cut->task.nProgress;
            QVERIFY2(progress > 0, qPrintable(QString::number(progress)));
            const QString kept = cut->task.strFolder + QLatin1Char('/') + cut->task.strFileName;
            QVERIFY2(QFileInfo(kept).isFile(), qPrintable(kept));
            QCOMPARE(QDir(cut->task.strFolder).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());

            // Resume from the window: it goes on with what it had done.
            window.slotSwitchWindows(window.StateList()->item(2));
            QVERIFY(CheckRow(window, id));
            window.slotStartDownload();
            QTRY_COMPARE_WITH_TIMEOUT(window.StateList()->item(0)->text(), QStringLiteral("Downloading (1)"), 20000);
            const DownloadTaskItem* resumed = TaskOfSpan(window, kLongSpan);
            QVERIFY(resumed && resumed->task.nTaskId == id);
            QVERIFY2(resumed->task.nProgress >= progress, qPrintable(QString::number(resumed->task.nProgress)));
            QVERIFY(svc()->BatchTaskStop(static_cast<unsigned int>(id)) == 0);
            QTRY_COMPARE_WITH_TIMEOUT(window.StateList()->item(2)->text(), QStringLiteral("Stopped (5)"), 20000);
            QVERIFY(QFileInfo(kept).isFile()); // the span written before the kill stays
        }
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", own);
        QCOMPARE(TestEnv::FreshService(), 0);
    }
};

// Run as a child of the test above: a client with its task window starts
// five downloads as the download dialogs do (one long, four waiting behind
// it), says so once the long one has made progress, and waits to be killed.
class TestDownloadingClient : public QObject
{
    Q_OBJECT
private slots:
    void download()
    {
        if (qEnvironmentVariable("CORVANE_CLIENT_CHILD") != QLatin1String("1"))
            QSKIP("only as the child of the killed-client test");
        qputenv("CORVANE_DATA_DIR", qgetenv("CORVANE_CHILD_DATA"));
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QWidget frame;
        frame.resize(800, 600);
        frame.show();
        PopInfo::GetInstance()->pMainFrame = &frame;
        TaskWindow window;
        CServiceManager* svc = CServiceManager::GetInstance();
        const CHN_ID chn = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        const int begin = RecordingStart(chn);
        QVERIFY(begin > 0);
        QCOMPARE(svc->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + kLongSpan, DOWNLOAD_SPEED_NORMAL), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(svc->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 60, DOWNLOAD_SPEED_TOP), 0);
        QTRY_COMPARE_WITH_TIMEOUT(window.Tasks().size(), 5, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(TaskOfSpan(window, kLongSpan) && TaskOfSpan(window, kLongSpan)->task.nProgress >= 2, 60000);
        std::printf("downloading\n");
        std::fflush(stdout);
        // Killed from here on; never ends by itself.
        QSemaphore never;
        never.acquire();
    }
};

CORVANE_TEST(TestTaskWindowAfterKill)
CORVANE_TEST(TestDownloadingClient)
#include "tst_taskwindowkill.moc"
