#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>

namespace {

// One launch of the real client on a data folder of the test's choosing.
class Launch
{
public:
    Launch(const QString& dataDir, const QString& runtimeDir, const QStringList& extraEnv = {})
        : m_data(dataDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_DATA_DIR"), dataDir);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("CORVANE_SIM_CONTROL"), QStringLiteral("1"));
        env.insert(QStringLiteral("CORVANE_SIM_FAST_HASH"), QStringLiteral("1"));
        env.insert(QStringLiteral("CORVANE_SIM_CALLLOG"), dataDir + QStringLiteral("calls.log"));
        for (const QString& kv : extraEnv)
            env.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(TestEnv::BinDir() + QStringLiteral("corvane-client"), QStringList());
    }
    ~Launch()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Exit status, or -1 when it did not end in time.
    int Finish(int timeoutMs = 20000)
    {
        if (!m_process.waitForFinished(timeoutMs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    void Terminate() { ::kill(static_cast<pid_t>(m_process.processId()), SIGTERM); }
    bool Running() const { return m_process.state() == QProcess::Running; }

    QString Log() const { return ReadFile(m_data + QStringLiteral("svc.log")); }
    QStringList Calls() const
    {
        QStringList calls;
        for (const QString& line : ReadFile(m_data + QStringLiteral("calls.log")).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            calls << line.section(QLatin1Char('\t'), 0, 0) + QLatin1Char(' ') + line.section(QLatin1Char('\t'), 2, 2);
        return calls;
    }
    bool WaitForLog(const QString& text, int timeoutMs = 20000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (Log().contains(text))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

private:
    static QString ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString m_data;
    QProcess m_process;
};

} // namespace

// Start-up and shutdown of the real client: exit statuses, the two clean-up
// orders, the single-instance knock, termination signals.
class TestStartup : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_root;
    int m_case = 0;

    QString NewDir(const QString& name)
    {
        const QString dir = m_root.path() + QStringLiteral("/%1-%2/").arg(name).arg(++m_case);
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return dir;
    }

    // A data folder whose start-up record logs in automatically as admin.
    QString AutoLoginData()
    {
        const QString dir = NewDir(QStringLiteral("data"));
        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        CServiceManager* svc = CServiceManager::GetInstance();
        svc->CleanupService();
        qputenv("CORVANE_DATA_DIR", dir.toUtf8());
        SimControl::Reset();
        svc->StartupService();
        CStartupParam startup;
        startup.nAutoLogin = 1;
        startup.nSavePassword = 1;
        startup.strServer = "127.0.0.1";
        startup.nPort = 9000;
        startup.strUser = "admin";
        startup.strPassword = TestEnv::PasswordOf("admin");
        svc->SetSysConfig(100, &startup);
        svc->CleanupService();
        qputenv("CORVANE_DATA_DIR", own);
        return dir;
    }

    static int IndexOf(const QStringList& calls, const QString& call)
    {
        return calls.indexOf(call);
    }

private slots:
    void exitStatuses_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("service fails to start") << QStringList{QStringLiteral("CORVANE_SIM_FAIL=StartupService:3")} << 3
                                                << QStringLiteral("L5 main.cpp");
        QTest::newRow("no service facade") << QStringList{QStringLiteral("CORVANE_SIM_NO_FACADE=1")} << 1 << QString();
    }
    void exitStatuses()
    {
        QFETCH(QStringList, env);
        QFETCH(int, status);
        QFETCH(QString, logLine);
        Launch client(NewDir(QStringLiteral("data")), NewDir(QStringLiteral("rt")), env);
        QCOMPARE(client.Finish(), status); // ends on its own: no dialog waits for anyone
        if (!logLine.isEmpty()) {
            QVERIFY(client.Log().contains(logLine + QStringLiteral(":")));
            QVERIFY(client.Log().contains(QStringLiteral("service starup failed")));
        }
        QVERIFY(!client.Log().contains(QStringLiteral("Auto-login is false")));
    }

    void cancelledLoginCleansUpBeforeTheDialogGoes()
    {
        const QString data = NewDir(QStringLiteral("data"));
        Launch client(data, NewDir(QStringLiteral("rt")));
        QVERIFY(client.WaitForLog(QStringLiteral("Auto-login is false")));
        client.Terminate();
        QCOMPARE(client.Finish(), 0);
        const QStringList calls = client.Calls();
        const int cleanup = IndexOf(calls, QStringLiteral("CleanupService "));
        const int detach = IndexOf(calls, QStringLiteral("DetachServiceEvent 8"));
        QVERIFY2(cleanup >= 0 && detach > cleanup, qPrintable(calls.join(QLatin1Char(','))));
    }

    void afterLoginTheDialogGoesBeforeCleanup()
    {
        Launch client(AutoLoginData(), NewDir(QStringLiteral("rt")));
        QVERIFY(client.WaitForLog(QStringLiteral("Logged in [admin]")));
        client.Terminate();
        QCOMPARE(client.Finish(), 0);
        const QStringList calls = client.Calls();
        const int cleanup = IndexOf(calls, QStringLiteral("CleanupService "));
        const int detach = IndexOf(calls, QStringLiteral("DetachServiceEvent 8"));
        QVERIFY2(detach >= 0 && cleanup > detach, qPrintable(calls.join(QLatin1Char(','))));
        QVERIFY(client.Log().contains(QStringLiteral("Termination signal [15]")));
    }

    void secondLaunchKnocks_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("reaction");
        QTest::newRow("before login") << false << QStringLiteral("Another launch knocked before login");
        QTest::newRow("after login") << true << QStringLiteral("Another launch knocked: main window activated");
    }
    void secondLaunchKnocks()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, reaction);
        const QString runtime = NewDir(QStringLiteral("rt"));
        const QString data = loggedIn ? AutoLoginData() : NewDir(QStringLiteral("data"));
        Launch first(data, runtime);
        QVERIFY(first.WaitForLog(loggedIn ? QStringLiteral("Logged in [admin]") : QStringLiteral("Auto-login is false")));

        QElapsedTimer timer;
        timer.start();
        Launch second(NewDir(QStringLiteral("data")), runtime);
        QCOMPARE(second.Finish(), 0);
        QVERIFY(timer.elapsed() < 5000);
        QVERIFY(second.Log().isEmpty()); // the second copy never started a service
        QVERIFY(first.WaitForLog(reaction, 5000));
        QVERIFY(first.Running());

        // Another user's runtime folder is another world: a launch there runs on its own.
        Launch other(NewDir(QStringLiteral("data")), NewDir(QStringLiteral("rt")));
        QVERIFY(other.WaitForLog(QStringLiteral("Auto-login is false")));
        other.Terminate();
        QCOMPARE(other.Finish(), 0);

        first.Terminate();
        QCOMPARE(first.Finish(), 0);
    }

    void staleServerNameIsTakenOver()
    {
        const QString runtime = NewDir(QStringLiteral("rt"));
        {
            QFile stale(runtime + QStringLiteral("corvane-client.sock"));
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        Launch client(NewDir(QStringLiteral("data")), runtime);
        QVERIFY(client.WaitForLog(QStringLiteral("Auto-login is false")));
        Launch second(NewDir(QStringLiteral("data")), runtime);
        QCOMPARE(second.Finish(), 0);
        client.Terminate();
        QCOMPARE(client.Finish(), 0);
    }

    void noDisplayGivesAClearMessage()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("CORVANE_DATA_DIR"), NewDir(QStringLiteral("data")));
        process.setProcessEnvironment(env);
        process.start(TestEnv::BinDir() + QStringLiteral("corvane-client"), QStringList());
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("no display"));
    }

    void themeStepWritesRecolouredPictures()
    {
        // The real client's theme step leaves the recoloured copies beside it.
        Launch client(NewDir(QStringLiteral("data")), NewDir(QStringLiteral("rt")));
        QVERIFY(client.WaitForLog(QStringLiteral("Auto-login is false")));
        client.Terminate();
        QCOMPARE(client.Finish(), 0);
        const QDir svg(TestEnv::BinDir() + QStringLiteral("res/custom_pic/svg"));
        for (const QString& name : svg.entryList(QDir::Files)) {
            QFile f(svg.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains("$CustomColor"), qPrintable(name));
        }
    }
};

CORVANE_TEST(TestStartup)
#include "tst_startup.moc"
