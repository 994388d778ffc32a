#include "fulldisk.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "videoprobe.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "core/Store.h"
#include "media/CutFile.h"
#include "media/LocalRecord.h"
#include "recordings/Downloads.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSemaphore>
#include <QtTest/QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <csignal>
#include <cstdio>
#include <sys/types.h>

namespace {

// Every download report of event 72, in arrival order.
class DownloadReports : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_BACKGROUND_TASK || e->lParam3 != 1 || !e->lParam2)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back(*reinterpret_cast<const CDownloadTaskBean*>(e->lParam2));
    }
    std::vector<CDownloadTaskBean> Reports()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_reports;
    }
    // The last report of a task, or a bean with task id 0.
    CDownloadTaskBean Last(int nTaskId = -1)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_reports.rbegin(); it != m_reports.rend(); ++it)
            if (nTaskId < 0 || it->nTaskId == nTaskId)
                return *it;
        return CDownloadTaskBean();
    }
    bool WaitState(int nState, int nTimeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return Last().nTaskId != 0 && Last().nState == nState; }, nTimeoutMs);
    }

private:
    std::mutex m_mutex;
    std::vector<CDownloadTaskBean> m_reports;
};

// The recordings' clock of these tests.
long long DownloadsToday() { return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }
long long DownloadsClock() { return DownloadsToday() + 15 * 3600 + 30 * 60 - 8 * 3600; }

// The start of a recording of yesterday on the device at least two minutes
// long, or 0.
int RecordingStart(CHN_ID chn)
{
    RECORD_LIST list;
    SVC_EXPECT(CServiceManager::GetInstance()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(DownloadsToday() - 86400),
                                                              N_TIME_T(DownloadsToday() - 1), list));
    for (const CRecordBean& r : list)
        if (r.nEndTime - r.nBeginTime >= 120)
            return r.nBeginTime;
    return 0;
}

// The span a download's file name says it holds, "<channel>_<from>_<to>.<suffix>", in seconds; -1 when it says none.
long long NamedSpan(const QString& strName)
{
    static const QRegularExpression re(QStringLiteral("_(\\d{14})_(\\d{14})(_\\d+)?\\.(mp4|ts)$"));
    const QRegularExpressionMatch m = re.match(strName);
    if (!m.hasMatch())
        return -1;
    const QString format = QStringLiteral("yyyyMMddHHmmss");
    return QDateTime::fromString(m.captured(1), format).secsTo(QDateTime::fromString(m.captured(2), format));
}

// The seconds a file holds as ffprobe reads it, after a clean full decode;
// -1 (and the reason in pWhy) otherwise. Without the tools, the service's reader.
double PlayableSeconds(const QString& strPath, QString* pWhy)
{
    const VideoProbe probe = VideoProbe::Of(strPath);
    if (!probe.bAvailable) {
        int code = 0;
        const auto file = Svc::Media::LocalRecordFile::Open(strPath, &code);
        if (!file)
            *pWhy = QStringLiteral("unreadable: %1").arg(code);
        return file ? (file->LastMs() - file->FirstMs()) / 1000.0 + 0.1 : -1;
    }
    if (!probe.bRead) {
        *pWhy = probe.strError;
        return -1;
    }
    *pWhy = VideoProbe::DecodeErrors(strPath);
    return pWhy->isEmpty() ? probe.dDuration : -1;
}

} // namespace

// Recording downloads: a real file written through a part file, progress
// reported while it is written, refusals and stops that leave nothing behind.
class TestRecordingsDownloads : public QObject
{
    Q_OBJECT
    static long long Today() { return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }
    static long long Now() { return Today() + 15 * 3600 + 30 * 60; }
    static const long long kDevicesAhead = 8 * 3600;

    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    std::unique_ptr<DownloadReports> m_reports;

    static CHN_ID Channel(const char* name)
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT id FROM channels WHERE name=?1 AND kind=0");
        st.Bind(1, name);
        return st.Step() ? st.Int64(0) : -1;
    }

    static QString Folder() { return TestEnv::DataDir() + QStringLiteral("Download/"); }
    // Whether the part file being written holds at least that much whole.
    static bool PartHolds(long long nMs)
    {
        const QStringList parts = QDir(Folder()).entryList({QStringLiteral("*.part")}, QDir::Files);
        QFile part(parts.isEmpty() ? QString() : Folder() + parts.first());
        Svc::Media::CutFileScan scan;
        return part.open(QIODevice::ReadOnly) && Svc::Media::ScanCutFile(part, scan) && scan.nMediaMs >= nMs;
    }
    static QStringList FilesInFolder() { return QDir(Folder()).entryList(QDir::Files); }
    // The service started again on the same data.
    int StoredStateAfterRestart(int nTaskId)
    {
        [&] { QCOMPARE(svc()->StartupService(), 0); }();
        return StoredState(nTaskId);
    }
    // The state a task is kept in, -1 when it is not kept.
    static int StoredState(int nTaskId)
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT state FROM download_queue WHERE id=?1");
        st.Bind(1, static_cast<long long>(nTaskId));
        const int state = st.Step() ? st.Int(0) : -1;
        st.Reset();
        return state;
    }

    // A recording of yesterday on the device, at least two minutes long.
    CRecordBean Recording(CHN_ID chn)
    {
        RECORD_LIST list;
        [&] {
            QCOMPARE(svc()->AvSearchRecord(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, N_TIME_T(Today() - 86400),
                                           N_TIME_T(Today() - 1), list),
                     0);
        }();
        for (const CRecordBean& r : list)
            if (r.nEndTime - r.nBeginTime >= 120)
                return r;
        return CRecordBean();
    }

    static void SetDownloadSettings(const QString& strFolder, int nFormat)
    {
        CRecordParam param;
        QCOMPARE(CServiceManager::GetInstance()->GetSysConfig(SYS_CFG_RECORD, &param), 0);
        param.strDownloadPath = strFolder;
        param.nDownloadFormat = nFormat;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_RECORD, &param), 0);
    }

private slots:
    void init()
    {
        SimControl::SetClock(Now() - kDevicesAhead);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QDir(Folder()).removeRecursively();
        m_reports.reset(new DownloadReports);
        SVC_VERIFY(svc()->AttachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
    }

    void cleanup()
    {
        CodeNotChecked(svc()->DetachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
        m_reports.reset();
        SimControl::ClearFaults();
    }
    void cleanupTestCase() { SimControl::SetClock(0); }

    // Downloads queued, running or stopped when the process was killed come
    // back after the restart as stopped (waiting, then stopped, to the task
    // window of the user who asked for them), the running one with what it
    // had written kept as a file that plays and says the span it holds; each
    // goes on from there.
    void killedQueueComesBackStoppedWithWhatItWrote()
    {
        if (qEnvironmentVariable("CORVANE_QUEUER_CHILD") == QLatin1String("1"))
            QSKIP("runs as the child");
        const QString childData = TestEnv::DataDir() + QStringLiteral("queuer/");
        QDir(childData).removeRecursively();
        QDir().mkpath(childData);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_QUEUER_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("CORVANE_CHILD_DATA"), childData);
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestDownloadQueuer")});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("queued") && child.waitForReadyRead(60000))
            said += child.readAllStandardOutput();
        QVERIFY2(said.contains("queued"), said.constData());
        // Pid 0 would signal the whole process group, the test runner included.
        QVERIFY(child.processId() > 0);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();
        const QString folder = childData + QStringLiteral("Download/");
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files).size(), 1);

        SVC_VERIFY(svc()->DetachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", childData.toUtf8());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_reports.reset(new DownloadReports);
        SVC_VERIFY(svc()->AttachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
        // The running one, four waiting behind it and one stopped, each
        // reported waiting and then stopped.
        const bool all = QTest::qWaitFor([&] { return m_reports->Reports().size() >= 12; }, 20000);
        QVERIFY2(all, qPrintable(QStringLiteral("%1 reports").arg(m_reports->Reports().size())));
        QVERIFY(SimControl::WaitIdle(15000));
        const std::vector<CDownloadTaskBean> reports = m_reports->Reports();
        QCOMPARE(int(reports.size()), 12);
        std::map<int, std::vector<int>> states;
        for (const CDownloadTaskBean& r : reports)
            states[r.nTaskId].push_back(r.nState);
        QCOMPARE(int(states.size()), 6);
        for (const auto& s : states)
            QCOMPARE(s.second, (std::vector<int>{3, 2}));
        // Another task window attaching later hears them too (to it alone);
        // one attached again in the same session is not told twice.
        DownloadReports again;
        SVC_VERIFY(svc()->AttachServiceEvent(&again, EVENT_GROUP_TASK));
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(int(again.Reports().size()), 12);
        QCOMPARE(int(m_reports->Reports().size()), 12);
        SVC_VERIFY(svc()->DetachServiceEvent(&again, EVENT_GROUP_TASK));
        SVC_VERIFY(svc()->DetachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
        SVC_VERIFY(svc()->AttachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(int(m_reports->Reports().size()), 12);

        // What the running one wrote: no part file, a file that plays clean
        // and never claims more than it holds.
        CDownloadTaskBean cut;
        CDownloadTaskBean shortOne;
        for (const CDownloadTaskBean& r : reports) {
            if (r.nEndTime - r.nStartTime == 600 && r.nState == 2)
                cut = r;
            if (r.nEndTime - r.nStartTime == 60 && r.nState == 2 && r.nProgress == 0)
                shortOne = r;
        }
        QVERIFY(cut.nTaskId != 0 && shortOne.nTaskId != 0);
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
        QVERIFY2(cut.nProgress > 0 && cut.nProgress < 100, qPrintable(QString::number(cut.nProgress)));
        const QString kept = cut.strFolder + QLatin1Char('/') + cut.strFileName;
        QVERIFY2(QFileInfo(kept).isFile(), qPrintable(kept));
        const long long span = NamedSpan(cut.strFileName);
        QVERIFY2(span > 0 && span < 600, qPrintable(cut.strFileName));
        QString why;
        const double held = PlayableSeconds(kept, &why);
        QVERIFY2(held > 0, qPrintable(why));
        QVERIFY2(held <= span + 1, qPrintable(QStringLiteral("%1 s in %2").arg(held).arg(cut.strFileName)));

        // It goes on from where the kill cut it, with what it had done.
        CDownloadTaskBean copy = cut;
        copy.nState = 3;
        copy.nProgress = 0;
        QCOMPARE(svc()->AvRecordReDownload(copy), 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last(cut.nTaskId).nState == 0 && !m_reports->Last(cut.nTaskId).strFileName.isEmpty(); },
                                20000));
        QVERIFY(m_reports->Last(cut.nTaskId).nProgress >= cut.nProgress);
        const QString from = cut.strFileName.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
        QVERIFY2(m_reports->Last(cut.nTaskId).strFileName.contains(QLatin1Char('_') + from + QLatin1Char('_')),
                 qPrintable(m_reports->Last(cut.nTaskId).strFileName + QLatin1Char(' ') + cut.strFileName));
        QCOMPARE(svc()->BatchTaskStop(static_cast<unsigned int>(cut.nTaskId)), 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last(cut.nTaskId).nState == 2; }, 20000));

        // A short one starts again and completes.
        copy = shortOne;
        copy.nState = 3;
        QCOMPARE(svc()->AvRecordReDownload(copy), 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last(shortOne.nTaskId).nState == 1; }, 60000));

        SVC_VERIFY(svc()->DetachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", own);
        QCOMPARE(svc()->StartupService(), 0);
        SVC_VERIFY(svc()->AttachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
    }

    // Stopped by the end of the service (an exit): listed again after the
    // restart with its progress and its file until it is cleared.
    void stoppedTaskIsListedUntilCleared()
    {
        const CHN_ID chn = Channel("A-Cam 01");
        const CRecordBean rec = Recording(chn);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 3600,
                                              DOWNLOAD_SPEED_NORMAL),
                 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last().nState == 0 && m_reports->Last().nProgress >= 2; }, 30000));
        SVC_VERIFY(svc()->DetachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
        SVC_VERIFY(svc()->CleanupService());
        const QStringList files = FilesInFolder();
        QCOMPARE(files.size(), 1);
        QVERIFY2(NamedSpan(files.first()) > 0 && NamedSpan(files.first()) < 3600, qPrintable(files.first()));

        for (int start = 0; start < 2; ++start) {
            QCOMPARE(svc()->StartupService(), 0);
            QCOMPARE(TestEnv::Login("admin"), 0);
            DownloadReports reports;
            SVC_VERIFY(svc()->AttachServiceEvent(&reports, EVENT_GROUP_TASK));
            QVERIFY(SimControl::WaitIdle(15000));
            if (start == 0) {
                QCOMPARE(int(reports.Reports().size()), 2);
                const CDownloadTaskBean stopped = reports.Last();
                QCOMPARE(stopped.nState, 2);
                QVERIFY(stopped.nProgress >= 2);
                QCOMPARE(stopped.strFileName, files.first());
                QCOMPARE(svc()->AvRecordDownloadTaskClear(static_cast<unsigned int>(stopped.nTaskId)), 0);
            } else {
                QVERIFY(reports.Reports().empty()); // cleared: gone for good
            }
            SVC_VERIFY(svc()->DetachServiceEvent(&reports, EVENT_GROUP_TASK));
            SVC_VERIFY(svc()->CleanupService());
        }
        QCOMPARE(FilesInFolder(), files); // clearing a task leaves its file
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SVC_VERIFY(svc()->AttachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
    }

    void downloadWritesAVideoFileThatPlays_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("container");
        QTest::newRow("mp4") << 0 << "mp4"
                             << "mp4";
        QTest::newRow("mpeg-ts") << 1 << "ts"
                                 << "mpegts";
    }

    // Two minutes of one channel, as any player sees the file and as the client plays it.
    void downloadWritesAVideoFileThatPlays()
    {
        QFETCH(int, format);
        QFETCH(QString, suffix);
        QFETCH(QString, container);
        SetDownloadSettings(Folder(), format);
        const CHN_ID chn = Channel("A-Cam 01");
        const CRecordBean rec = Recording(chn);
        QVERIFY(rec.lChnId != 0);
        const int begin = rec.nBeginTime;
        // Two minutes from the beginning: the file ends at the asked end.
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 120, DOWNLOAD_SPEED_TOP), 0);
        QVERIFY(m_reports->WaitState(1, 60000));
        const CDownloadTaskBean done = m_reports->Last();
        QCOMPARE(done.nProgress, 100);
        QCOMPARE(done.lChnId, chn);
        QCOMPARE(done.nStartTime, begin);

        // Waiting, then running, progress that never goes back, and 100 only when done.
        const std::vector<CDownloadTaskBean> reports = m_reports->Reports();
        QVERIFY(reports.size() >= 3);
        QCOMPARE(reports.front().nState, 3);
        QCOMPARE(reports.at(1).nState, 0);
        for (size_t i = 1; i < reports.size(); ++i) {
            QVERIFY(reports.at(i).nProgress >= reports.at(i - 1).nProgress);
            if (reports.at(i).nState != 1)
                QVERIFY(reports.at(i).nProgress < 100);
        }

        QCOMPARE(FilesInFolder(), QStringList{done.strFileName});
        QCOMPARE(QFileInfo(done.strFileName).suffix(), suffix);
        const QString path = done.strFolder + QLatin1Char('/') + done.strFileName;

        const VideoProbe probe = VideoProbe::Of(path);
        if (!probe.bAvailable)
            qWarning("ffprobe is not installed: the file is checked by the service's own reader only");
        else {
            QVERIFY2(probe.bRead, qPrintable(probe.strError));
            QVERIFY2(probe.strFormat.contains(container), qPrintable(probe.strFormat));
            QVERIFY2(probe.strCodec == QLatin1String("h264") || probe.strCodec == QLatin1String("mpeg4"), qPrintable(probe.strCodec));
            QCOMPARE(probe.nWidth, Svc::Downloads::kMaxFrameWidth);
            QVERIFY(probe.nHeight > 100 && probe.nHeight % 2 == 0);
            QVERIFY2(qAbs(probe.dFps - Svc::Downloads::kFramesPerSecond) < 0.01, qPrintable(QString::number(probe.dFps)));
            QVERIFY2(qAbs(probe.dDuration - 120) <= 1, qPrintable(QString::number(probe.dDuration)));
        }

        int code = 0;
        const auto file = Svc::Media::LocalRecordFile::Open(path, &code);
        QVERIFY2(file, qPrintable(QString::number(code)));
        QCOMPARE(file->FirstMs(), begin * 1000LL);
        QCOMPARE(file->Header().value(QStringLiteral("channel")).toString(), QString::number(chn));
        // Seeking forward and back gives the frames of those times.
        const QImage late = file->FrameAt(begin * 1000LL + 90000);
        const QImage early = file->FrameAt(begin * 1000LL + 10000);
        QVERIFY(!late.isNull() && !early.isNull());
        QVERIFY(late != early);
        QCOMPARE(file->FrameAt(begin * 1000LL + 90000), late);

        // The client plays it like a window's own recording.
        QWidget w;
        w.resize(320, 240);
        w.show();
        QCOMPARE(svc()->AvFilePlay(reinterpret_cast<N_HWND>(w.winId()), path), 0);
        int seconds = 0;
        QCOMPARE(svc()->AvGetFileTime(reinterpret_cast<N_HWND>(w.winId()), seconds), 0);
        QCOMPARE(seconds, 120);
        SVC_VERIFY(svc()->AvStopPlay(reinterpret_cast<N_HWND>(w.winId())));
    }

    void refusedRequestsCreateNoTask_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("begin");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("speed");
        QTest::addColumn<unsigned int>("rights");
        QTest::addColumn<int>("code");
        QTest::newRow("no download right") << "A-Cam 01" << 2 << 21 << 0 << 60 << 0 << 0x3u << 2025;
        QTest::newRow("local source") << "A-Cam 01" << 8 << 21 << 0 << 60 << 0 << 0x7u << 4;
        QTest::newRow("unknown source") << "A-Cam 01" << 3 << 21 << 0 << 60 << 0 << 0x7u << 2;
        QTest::newRow("empty range") << "A-Cam 01" << 2 << 21 << 0 << 0 << 0 << 0x7u << 2;
        QTest::newRow("unknown speed") << "A-Cam 01" << 2 << 21 << 0 << 60 << 3 << 0x7u << 2;
        QTest::newRow("unknown type") << "A-Cam 01" << 2 << 22 << 0 << 60 << 0 << 0x7u << 2;
        QTest::newRow("not a video channel") << "" << 2 << 21 << 0 << 60 << 0 << 0x7u << 2018;
    }

    void refusedRequestsCreateNoTask()
    {
        QFETCH(QString, channel);
        QFETCH(int, src);
        QFETCH(int, type);
        QFETCH(int, begin);
        QFETCH(int, length);
        QFETCH(int, speed);
        QFETCH(unsigned int, rights);
        QFETCH(int, code);
        const CHN_ID chn = channel.isEmpty() ? CHN_ID(987654321) : Channel(channel.toUtf8().constData());
        if (!channel.isEmpty())
            QCOMPARE(SimControl::SetChannelRights(chn, rights), 0);
        const int t0 = static_cast<int>(Today() - 86400 + 10 * 3600) + begin;
        QCOMPARE(svc()->AvRecordStartDownload(chn, static_cast<tagRecordSrc>(src), static_cast<tagRecordType>(type), t0, t0 + length,
                                              static_cast<tagDownloadSpeed>(speed)),
                 code);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(m_reports->Reports().empty());
    }

    // Stopping keeps what was downloaded as a finished file, named after the
    // task; the speed is in bits per second (the file grows by its eighth).
    void stoppedDownloadKeepsWhatItWrote()
    {
        const CHN_ID chn = Channel("A-Cam 01");
        const int begin = static_cast<int>(Today() - 86400);
        QElapsedTimer sinceStart;
        sinceStart.start();
        // A whole day at normal speed runs long enough to be stopped.
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 86399, DOWNLOAD_SPEED_NORMAL), 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last().nState == 0; }, 20000));
        int speed = 0;
        QVERIFY(QTest::qWaitFor([&] {
            return svc()->AvGetRecordDownloadSpeed(m_reports->Last().hDownload, speed) == 0 && speed > 0;
        },
                                10000));
        const QStringList part = FilesInFolder();
        QCOMPARE(part.size(), 1);
        QVERIFY(part.first().endsWith(QLatin1String(".mp4.part")));
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo(Folder() + part.first()).size() > 0; }, 10000));
        // Bits, not bytes: a speed reported after the file had this size
        // counts at least its bytes times eight over no more time than this
        // test has waited. Half of that bound still tells the units apart
        // however slowly a loaded machine writes.
        const qint64 bytes = QFileInfo(Folder() + part.first()).size();
        const int before = speed;
        QVERIFY(QTest::qWaitFor([&] {
            return svc()->AvGetRecordDownloadSpeed(m_reports->Last().hDownload, speed) == 0 && speed != before;
        },
                                10000));
        const qint64 floorBits = bytes * 8 * 1000 / std::max<qint64>(1, sinceStart.elapsed());
        QVERIFY2(speed >= floorBits / 2, qPrintable(QStringLiteral("%1 bits/s, %2 bytes written").arg(speed).arg(bytes)));
        QVERIFY(QTest::qWaitFor([] { return PartHolds(3000); }, 20000)); // a few seconds in the file
        QCOMPARE(svc()->BatchTaskStop(static_cast<unsigned int>(m_reports->Last().nTaskId)), 0);
        QVERIFY(m_reports->WaitState(2));
        const CDownloadTaskBean stopped = m_reports->Last();
        QVERIFY(stopped.strFileName.size() > 0);
        QCOMPARE(FilesInFolder(), QStringList{stopped.strFileName});
        QVERIFY(stopped.strFileName.endsWith(QLatin1String(".mp4")));
        // Named by the span it holds, not the day that was asked for.
        const long long span = NamedSpan(stopped.strFileName);
        QVERIFY2(span > 0 && span < 86399, qPrintable(stopped.strFileName));
        QString why;
        const double held = PlayableSeconds(Folder() + stopped.strFileName, &why);
        QVERIFY2(held > 0, qPrintable(why));
        QVERIFY2(held <= span + 1, qPrintable(QStringLiteral("%1 s in %2").arg(held).arg(stopped.strFileName)));
        // A finished task can be forgotten; a second time it is unknown.
        QCOMPARE(svc()->AvRecordDownloadTaskClear(static_cast<unsigned int>(stopped.nTaskId)), 0);
        QCOMPARE(svc()->AvRecordDownloadTaskClear(static_cast<unsigned int>(stopped.nTaskId)), 8);
    }

    void logoutStopsTheRunningDownload()
    {
        const CHN_ID chn = Channel("A-Cam 01");
        const int begin = static_cast<int>(Today() - 86400);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 86399, DOWNLOAD_SPEED_NORMAL), 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last().nState == 0; }, 20000));
        QVERIFY(QTest::qWaitFor([] { return PartHolds(3000); }, 20000)); // a few seconds in the file
        QCOMPARE(svc()->SessionLogout(), 0);
        // Nobody hears of it until its user is back: then it is listed again, stopped.
        QVERIFY(QTest::qWaitFor([] { return FilesInFolder().size() == 1 && !FilesInFolder().first().endsWith(QLatin1String(".part")); },
                                20000));
        QCOMPARE(TestEnv::Login("admin"), 0);
        QVERIFY(m_reports->WaitState(2));
        // Stopped like a user's stop: what it wrote is a file of the span it holds.
        const CDownloadTaskBean stopped = m_reports->Last();
        QCOMPARE(stopped.nReserved8, DOWNLOAD_TASK_LISTED_AGAIN);
        QCOMPARE(FilesInFolder(), QStringList{stopped.strFileName});
        QVERIFY2(NamedSpan(stopped.strFileName) > 0 && NamedSpan(stopped.strFileName) < 86399, qPrintable(stopped.strFileName));
    }

    // A download is its user's. Another user's session hears nothing of it
    // and every operation on it answers 2025, changing nothing; one still
    // waiting when its session ended never runs; the user, back, finds both
    // listed again as they stand (not as new) and can go on with them.
    void aDownloadIsItsUsersOnly()
    {
        CUserBean admin;
        QCOMPARE(svc()->SessionQueryUserInfo(admin), 0);
        const CHN_ID chn = Channel("A-Cam 01");
        const CRecordBean rec = Recording(chn);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 119,
                                              DOWNLOAD_SPEED_NORMAL),
                 0);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 29,
                                              DOWNLOAD_SPEED_TOP),
                 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last().nState == 0 && m_reports->Last().nProgress > 0; }, 20000));
        const CDownloadTaskBean running = m_reports->Last();
        CDownloadTaskBean queued;
        for (const CDownloadTaskBean& t : m_reports->Reports())
            if (t.nTaskId != running.nTaskId)
                queued = t;
        QCOMPARE(queued.nState, 3);
        for (const CDownloadTaskBean& t : {running, queued})
            QCOMPARE(t.lUserId, admin.lUserId);

        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        QVERIFY(SimControl::WaitIdle(15000)); // what admin's session posted is delivered
        DownloadReports heard;
        QCOMPARE(svc()->AttachServiceEvent(&heard, EVENT_GROUP_TASK), 0);
        const size_t before = m_reports->Reports().size();
        // The running one stops at its session's end and keeps what it wrote.
        QVERIFY(QTest::qWaitFor([] { return FilesInFolder().size() == 1 && !FilesInFolder().first().endsWith(QLatin1String(".part")); },
                                20000));
        const QStringList kept = FilesInFolder();
        int speed = -1;
        const struct
        {
            const char* szOp;
            std::function<int(const CDownloadTaskBean&)> fn;
        } ops[] = {
            {"stop", [&](const CDownloadTaskBean& t) { return svc()->BatchTaskStop(static_cast<unsigned int>(t.nTaskId)); }},
            {"restart", [&](const CDownloadTaskBean& t) {
                 CDownloadTaskBean copy = t;
                 copy.nState = 3;
                 copy.nProgress = 0;
                 return svc()->AvRecordReDownload(copy);
             }},
            {"clear", [&](const CDownloadTaskBean& t) { return svc()->AvRecordDownloadTaskClear(static_cast<unsigned int>(t.nTaskId)); }},
            {"speed", [&](const CDownloadTaskBean& t) { return svc()->AvGetRecordDownloadSpeed(t.hDownload, speed); }},
        };
        for (const auto& op : ops)
            for (const CDownloadTaskBean& t : {running, queued})
                QVERIFY2(op.fn(t) == SVC_ERR_NO_DEVICE_PERMISSION, op.szOp);
        QCOMPARE(speed, -1);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(int(heard.Reports().size()), 0);
        QCOMPARE(m_reports->Reports().size(), before);
        // The queued one never ran: stopped as it was.
        QVERIFY(QTest::qWaitFor([&] { return StoredState(queued.nTaskId) == 2; }, 20000));
        QCOMPARE(FilesInFolder(), kept);
        SVC_VERIFY(svc()->DetachServiceEvent(&heard, EVENT_GROUP_TASK));

        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last(running.nTaskId).nState == 2 && m_reports->Last(queued.nTaskId).nState == 2; },
                                20000));
        const CDownloadTaskBean stopped = m_reports->Last(running.nTaskId);
        QVERIFY2(stopped.nProgress > 0 && stopped.nProgress < 100, qPrintable(QString::number(stopped.nProgress)));
        QCOMPARE(QStringList{stopped.strFileName}, kept);
        QCOMPARE(m_reports->Last(queued.nTaskId).nProgress, 0);
        // Listed again: each first as waiting, then as it stands, none as new.
        const std::vector<CDownloadTaskBean> all = m_reports->Reports();
        const std::vector<CDownloadTaskBean> listed(all.begin() + long(before), all.end());
        QCOMPARE(int(listed.size()), 4);
        for (const CDownloadTaskBean& t : listed)
            QCOMPARE(t.nReserved8, DOWNLOAD_TASK_LISTED_AGAIN);
        // Its user goes on where it stopped.
        CDownloadTaskBean again = stopped;
        again.nState = 3;
        QCOMPARE(svc()->AvRecordReDownload(again), 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last(running.nTaskId).nState == 1; }, 60000));
        QCOMPARE(svc()->AvRecordDownloadTaskClear(static_cast<unsigned int>(queued.nTaskId)), 0);

        // The log names who acted, on which channel: the other user's
        // refused resumes and stops under his name, the owner's resume under
        // hers.
        unsigned int count = 0;
        QCOMPARE(svc()->LogQueryElement("fl_log_module= 0", count), 0);
        std::list<CLogBean> logs;
        QCOMPARE(svc()->LogGetElement(0, 0, logs), 0);
        std::map<std::string, std::vector<CLogBean>> byUser;
        for (const CLogBean& l : logs)
            if (l.nLogTextCode == 50 || l.nLogTextCode == 51)
                byUser[l.strUserName].push_back(l);
        CChannelBean channel;
        QCOMPARE(svc()->GetChnInfo(chn, channel), 0);
        const auto named = [&](const CLogBean& l) { return QString::fromStdString(l.strParam1).startsWith(QString::fromStdString(channel.strChnName) + QStringLiteral(", ")); };
        int refusedResumes = 0;
        int refusedStops = 0;
        for (const CLogBean& l : byUser["operator"]) {
            QCOMPARE(l.nResult, int(SVC_ERR_NO_DEVICE_PERMISSION));
            if (l.nLogTextCode == 50) {
                QVERIFY2(named(l), l.strParam1.c_str());
                ++refusedResumes;
            } else {
                ++refusedStops;
            }
        }
        QCOMPARE(refusedResumes, 2);
        QCOMPARE(refusedStops, 2);
        const std::vector<CLogBean>& own = byUser["admin"];
        QCOMPARE(int(std::count_if(own.begin(), own.end(), [&](const CLogBean& l) { return l.nLogTextCode == 50 && l.nResult == 0 && named(l); })), 3);
    }

    void unusableFolderFailsWithoutAFile()
    {
        CRecordParam param;
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_RECORD, &param), 0);
        // Set while it was there: gone since.
        param.strDownloadPath = TestEnv::DataDir() + QStringLiteral("missing-folder");
        QVERIFY(QDir().mkpath(param.strDownloadPath));
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_RECORD, &param), 0);
        QVERIFY(QDir(param.strDownloadPath).removeRecursively());
        const CHN_ID chn = Channel("A-Cam 01");
        const CRecordBean rec = Recording(chn);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 30,
                                              DOWNLOAD_SPEED_TOP),
                 0);
        QVERIFY(m_reports->WaitState(5));
        QCOMPARE(m_reports->Last().nReserved1, 8010);
        QVERIFY(!QFileInfo::exists(param.strDownloadPath));
    }

    // A stopped download goes on where it stopped and completes; one
    // not stopped cannot be restarted, nor a task the service does not know.
    void stoppedDownloadResumes()
    {
        const CHN_ID chn = Channel("A-Cam 01");
        const CRecordBean rec = Recording(chn);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 119,
                                              DOWNLOAD_SPEED_NORMAL),
                 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last().nState == 0 && m_reports->Last().nProgress > 0; }, 20000));
        CDownloadTaskBean running = m_reports->Last();
        QCOMPARE(svc()->AvRecordReDownload(running), 11);
        QCOMPARE(svc()->BatchTaskStop(static_cast<unsigned int>(running.nTaskId)), 0);
        QVERIFY(m_reports->WaitState(2));
        const int stoppedAt = m_reports->Last().nProgress;
        const size_t reportsBefore = m_reports->Reports().size();

        CDownloadTaskBean again = m_reports->Last();
        again.nProgress = 0;
        again.nState = 3;
        again.hDownload = nullptr;
        QCOMPARE(svc()->AvRecordReDownload(again), 0);
        QCOMPARE(again.nState, 3);
        QVERIFY(m_reports->WaitState(1, 60000));
        const CDownloadTaskBean done = m_reports->Last();
        QCOMPARE(done.nTaskId, running.nTaskId);
        // The part written before the stop stays; the rest follows in a file
        // named from where the first ended.
        const QStringList files = FilesInFolder();
        QCOMPARE(files.size(), 2);
        QVERIFY(files.contains(done.strFileName));
        const QString first = files.at(0) == done.strFileName ? files.at(1) : files.at(0);
        const QString format = QStringLiteral("yyyyMMddHHmmss");
        const auto startOf = [&](const QString& name) { return QDateTime::fromString(name.section(QLatin1Char('_'), -2, -2), format); };
        QVERIFY2(startOf(first) < startOf(done.strFileName), qPrintable(first + QLatin1Char(' ') + done.strFileName));
        // The first ends where the second starts; together they hold the whole span once.
        QCOMPARE(first.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0), done.strFileName.section(QLatin1Char('_'), -2, -2));
        QString why;
        const double one = PlayableSeconds(Folder() + first, &why);
        QVERIFY2(one > 0, qPrintable(why));
        const double two = PlayableSeconds(Folder() + done.strFileName, &why);
        QVERIFY2(two > 0, qPrintable(why));
        QVERIFY2(qAbs(one + two - 119) <= 1.5, qPrintable(QStringLiteral("%1 + %2 s").arg(one).arg(two)));
        // Its progress went on from where it stopped.
        const std::vector<CDownloadTaskBean> after = m_reports->Reports();
        for (size_t i = reportsBefore; i < after.size(); ++i)
            if (after[i].nTaskId == running.nTaskId && after[i].nState == 0)
                QVERIFY2(after[i].nProgress >= stoppedAt, qPrintable(QStringLiteral("%1 after %2").arg(after[i].nProgress).arg(stoppedAt)));
        QCOMPARE(svc()->AvRecordReDownload(again), 11); // complete: nothing to restart
        CDownloadTaskBean unknown;
        unknown.nTaskId = 999999;
        QCOMPARE(svc()->AvRecordReDownload(unknown), 8);
    }

    // A full disk ends the download as failed with its reason and leaves no
    // file; the download queued behind it, going elsewhere, completes.
    void fullDiskFailsOnlyThatDownload()
    {
        const QString full = TestEnv::DataDir() + QStringLiteral("full-disk/");
        const QString other = TestEnv::DataDir() + QStringLiteral("other-disk/");
        QVERIFY(QDir().mkpath(full));
        QVERIFY(QDir().mkpath(other));
        SimControl::SetDiskWriteLimit(full.toStdString(), 40000);
        const CHN_ID chn = Channel("A-Cam 01");
        const CRecordBean rec = Recording(chn);
        SetDownloadSettings(full, 0);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 119,
                                              DOWNLOAD_SPEED_TOP),
                 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last().nTaskId != 0; }, 10000));
        const int failing = m_reports->Last().nTaskId;
        SetDownloadSettings(other, 1);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 29,
                                              DOWNLOAD_SPEED_TOP),
                 0);
        int next = 0;
        QVERIFY(QTest::qWaitFor([&] {
            for (const CDownloadTaskBean& r : m_reports->Reports())
                if (r.nTaskId != failing)
                    next = r.nTaskId;
            return next != 0;
        },
                                10000));
        const bool completed = QTest::qWaitFor([&] { return m_reports->Last(next).nState == 1; }, 60000);
        QVERIFY2(completed, qPrintable(QStringLiteral("states %1 (%2), %3 (%4)")
                                           .arg(m_reports->Last(failing).nState)
                                           .arg(m_reports->Last(failing).nReserved1)
                                           .arg(m_reports->Last(next).nState)
                                           .arg(m_reports->Last(next).nReserved1)));
        QCOMPARE(m_reports->Last(failing).nState, 5);
        QCOMPARE(m_reports->Last(failing).nReserved1, 2075);
        QCOMPARE(QDir(full).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(other).entryList(QDir::Files), QStringList{m_reports->Last(next).strFileName});
    }

    // A download on a full disk, full before it starts or while it writes,
    // is taken, then fails with 2075 and leaves nothing: no file, and no
    // entry that a later run would list as stopped (one the full disk kept
    // from going goes once there is room).
    void downloadOnAFullDiskFails_data()
    {
        QTest::addColumn<bool>("whileWriting");
        QTest::newRow("full before it starts") << false;
        QTest::newRow("full while it writes") << true;
    }
    void downloadOnAFullDiskFails()
    {
        QFETCH(bool, whileWriting);
        const CHN_ID chn = Channel("A-Cam 01");
        const CRecordBean rec = Recording(chn);
        std::unique_ptr<FullDisk> full;
        if (!whileWriting)
            full.reset(new FullDisk(0));
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 119,
                                              whileWriting ? DOWNLOAD_SPEED_NORMAL : DOWNLOAD_SPEED_TOP),
                 0);
        if (whileWriting) {
            QVERIFY(QTest::qWaitFor([&] { return m_reports->Last().nState == 0 && m_reports->Last().nProgress > 0; }, 20000));
            full.reset(new FullDisk(0));
        }
        QVERIFY(full->IsActive());
        const bool failed = m_reports->WaitState(5);
        const CDownloadTaskBean last = m_reports->Last();
        full.reset();
        QVERIFY2(failed, qPrintable(QStringLiteral("state %1 (%2)").arg(last.nState).arg(last.nReserved1)));
        QCOMPARE(last.nReserved1, 2075);
        QCOMPARE(FilesInFolder(), QStringList());

        SVC_VERIFY(svc()->DetachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(StoredStateAfterRestart(last.nTaskId), -1);
        DownloadReports listed;
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->AttachServiceEvent(&listed, EVENT_GROUP_TASK), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(int(listed.Reports().size()), 0);
        SVC_VERIFY(svc()->DetachServiceEvent(&listed, EVENT_GROUP_TASK));
        SVC_VERIFY(svc()->AttachServiceEvent(m_reports.get(), EVENT_GROUP_TASK));
    }

    // The download folder taken away while a file is written: failed, and no
    // file appears anywhere under the name.
    void removedFolderFailsTheDownload()
    {
        const QString folder = TestEnv::DataDir() + QStringLiteral("usb-stick/");
        QVERIFY(QDir().mkpath(folder));
        SetDownloadSettings(folder, 0);
        const CHN_ID chn = Channel("A-Cam 01");
        const CRecordBean rec = Recording(chn);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, rec.nBeginTime, rec.nBeginTime + 119,
                                              DOWNLOAD_SPEED_NORMAL),
                 0);
        QVERIFY(QTest::qWaitFor([&] { return m_reports->Last().nState == 0 && m_reports->Last().nProgress > 0; }, 20000));
        const QString name = m_reports->Last().strFileName;
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(m_reports->WaitState(5, 60000));
        QCOMPARE(m_reports->Last().nReserved1, 8010);
        QVERIFY(!QFileInfo::exists(folder + name));
    }

    void spanWithoutRecordingsWritesNothing()
    {
        // Older than the recorders keep.
        const CHN_ID chn = Channel("A-Cam 01");
        const int begin = static_cast<int>(Today() - 30 * 86400);
        QCOMPARE(svc()->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 3600, DOWNLOAD_SPEED_TOP), 0);
        QVERIFY(m_reports->WaitState(4));
        QCOMPARE(FilesInFolder(), QStringList());
    }
};

// Run as a child of the test above: stops one download, then queues five
// (one running for minutes, four waiting behind it), says so once the
// running one has written a few seconds, and waits to be killed.
class TestDownloadQueuer : public QObject
{
    Q_OBJECT
private slots:
    void queue()
    {
        if (qEnvironmentVariable("CORVANE_QUEUER_CHILD") != QLatin1String("1"))
            QSKIP("only as the child of the interrupted-downloads test");
        qputenv("CORVANE_DATA_DIR", qgetenv("CORVANE_CHILD_DATA"));
        SimControl::SetClock(DownloadsClock());
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        CHN_ID chn = 0;
        {
            // Reset before the downloads write: a statement left open holds
            // this thread's connection on an old snapshot.
            Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT id FROM channels WHERE name='A-Cam 01' AND kind=0");
            QVERIFY(st.Step());
            chn = st.Int64(0);
        }
        const int begin = RecordingStart(chn);
        QVERIFY(begin > 0);
        CServiceManager* svc = CServiceManager::GetInstance();
        // One stopped before, then one running with four waiting behind it.
        QCOMPARE(svc->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 60, DOWNLOAD_SPEED_TOP), 0);
        QCOMPARE(svc->BatchTaskStop(1), 0);
        QCOMPARE(svc->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 600, DOWNLOAD_SPEED_NORMAL), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(svc->AvRecordStartDownload(chn, RECORD_SRC_DEVICE, RECORD_TYPE_ALL, begin, begin + 60, DOWNLOAD_SPEED_TOP), 0);
        // Killed once the running one has written a few seconds.
        const QString folder = qEnvironmentVariable("CORVANE_CHILD_DATA") + QStringLiteral("Download/");
        auto written = [&] {
            const QFileInfoList parts = QDir(folder).entryInfoList({QStringLiteral("*.part")}, QDir::Files);
            QFile part(parts.isEmpty() ? QString() : parts.first().absoluteFilePath());
            Svc::Media::CutFileScan scan;
            return part.open(QIODevice::ReadOnly) && Svc::Media::ScanCutFile(part, scan) && scan.nMediaMs >= 10000;
        };
        QTRY_VERIFY_WITH_TIMEOUT(written(), 60000);
        std::printf("queued\n");
        std::fflush(stdout);
        // Killed from here on; never ends by itself.
        QSemaphore never;
        never.acquire();
    }
};

CORVANE_TEST(TestRecordingsDownloads)
CORVANE_TEST(TestDownloadQueuer)
#include "tst_recordings_downloads.moc"
