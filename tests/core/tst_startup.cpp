#include "testenv.h"

#include "core/command_line.h"
#include "core/single_application.h"
#include "core/startup_choices.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "corvane_version.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The sanitizers make the client several times slower to start and stop.
constexpr int kStartupSlowFactor = TestEnv::kSlowFactor;

// The data folders of the clients the running test function launched, so
// that a failure can show what they logged.
QStringList& LaunchedDataDirs()
{
    static QStringList dirs;
    return dirs;
}

// The section names of a 64-bit ELF file; empty when it is not one.
QStringList ElfSections(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray elf = file.readAll();
    if (elf.size() < 64 || !elf.startsWith("\x7f"
                                           "ELF")
        || elf.at(4) != 2)
        return {};
    const auto read = [&elf](qint64 at, int bytes) -> quint64 {
        quint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = (value << 8) | quint8(at + i < elf.size() ? elf.at(int(at + i)) : 0);
        return value;
    };
    const quint64 table = read(0x28, 8), entry = read(0x3A, 2), count = read(0x3C, 2), names = read(0x3E, 2);
    const quint64 namesAt = read(qint64(table + names * entry + 0x18), 8);
    QStringList sections;
    for (quint64 i = 0; i < count; ++i) {
        const quint64 at = namesAt + read(qint64(table + i * entry), 4);
        if (at >= quint64(elf.size()))
            return {};
        sections << QString::fromLatin1(elf.constData() + at);
    }
    return sections;
}

// One launch of the real client on a data folder of the test's choosing.
class Launch
{
public:
    Launch(const QString& dataDir, const QString& runtimeDir, const QStringList& extraEnv = {},
           const QString& program = TestEnv::BinDir() + QStringLiteral("corvane-client"), bool bKeepStderr = false)
        : m_data(dataDir)
    {
        LaunchedDataDirs() << dataDir;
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
        // The client's errors go on to the test's output, without the
        // offscreen platform's notes on every window, which would bury
        // what a failure printed.
        QObject::connect(&m_process, &QProcess::readyReadStandardError, [this, bKeepStderr] {
            const QByteArray chunk = m_process.readAllStandardError();
            if (bKeepStderr)
                m_stderr += chunk;
            m_stderrLine += chunk;
            const int end = m_stderrLine.lastIndexOf('\n') + 1;
            for (const QByteArray& line : m_stderrLine.left(end).split('\n'))
                if (!line.isEmpty() && !line.startsWith("This plugin does not support"))
                    std::fprintf(stderr, "%s\n", line.constData());
            m_stderrLine.remove(0, end);
        });
        m_process.start(program, QStringList());
    }
    ~Launch()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
        // The members the forwarding writes to go before the process does.
        QObject::disconnect(&m_process, nullptr, nullptr, nullptr);
        if (!m_stderrLine.isEmpty())
            std::fprintf(stderr, "%s\n", m_stderrLine.constData());
    }

    // Exit status, or -1 when it did not end in time.
    int Finish(int timeoutMs = 60000 * kStartupSlowFactor)
    {
        if (!m_process.waitForFinished(timeoutMs))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    // Only a running client: pid 0 would signal the whole process group, the
    // test runner included.
    void Terminate()
    {
        if (const qint64 pid = m_process.processId(); pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGTERM);
    }
    bool Running() const { return m_process.state() == QProcess::Running; }
    // The shared objects the running client has mapped.
    QString Maps() const { return ReadFile(QStringLiteral("/proc/%1/maps").arg(m_process.processId())); }

    QString Log() const { return ReadFile(m_data + QStringLiteral("svc.log")); }
    // All the client wrote to its standard error (when kept).
    QString Stderr() const { return QString::fromLocal8Bit(m_stderr); }
    QStringList Calls() const
    {
        QStringList calls;
        for (const QString& line : ReadFile(m_data + QStringLiteral("calls.log")).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            calls << line.section(QLatin1Char('\t'), 0, 0) + QLatin1Char(' ') + line.section(QLatin1Char('\t'), 2, 2);
        return calls;
    }
    bool WaitForStderr(const QString& text, int timeoutMs = 20000)
    {
        return QTest::qWaitFor([&] { return QString::fromLocal8Bit(m_stderr).contains(text); }, timeoutMs);
    }
    // The first line of the client's standard output that starts with
    // prefix, without the prefix; null when none came in time.
    QString WaitForOutputLine(const QString& prefix, int timeoutMs = 20000 * kStartupSlowFactor)
    {
        QString found;
        // A line that never came is the null answer, not a failure here.
        (void)QTest::qWaitFor([&] {
            m_stdout += m_process.readAllStandardOutput();
            for (const QString& line : QString::fromLocal8Bit(m_stdout).split(QLatin1Char('\n')))
                if (line.startsWith(prefix) && m_stdout.endsWith('\n')) {
                    found = line.mid(prefix.size());
                    return true;
                }
            return false;
        },
                              timeoutMs);
        return found;
    }
    bool WaitForLog(const QString& text, int timeoutMs = 20000 * kStartupSlowFactor) const
    {
        return QTest::qWaitFor([&] { return Log().contains(text); }, timeoutMs);
    }

private:
    static QString ReadFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QString m_data;
    QProcess m_process;
    QByteArray m_stderr;
    QByteArray m_stderrLine;
    QByteArray m_stdout;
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

    // Runs fn on the service started over the data folder dir, no client
    // running, and gives the test's own folder back.
    static void OnServiceOf(const QString& dir, const std::function<void(CServiceManager*)>& fn)
    {
        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        CServiceManager* svc = CServiceManager::GetInstance();
        if (const int rc = svc->CleanupService(); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("CleanupService answered %1").arg(rc)), __FILE__, __LINE__);
        qputenv("CORVANE_DATA_DIR", dir.toUtf8());
        SimControl::Reset();
        if (const int rc = svc->StartupService(); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("StartupService answered %1").arg(rc)), __FILE__, __LINE__);
        fn(svc);
        if (const int rc = svc->CleanupService(); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("CleanupService answered %1").arg(rc)), __FILE__, __LINE__);
        qputenv("CORVANE_DATA_DIR", own);
    }

    // A data folder whose start-up record logs in automatically as admin.
    QString AutoLoginData()
    {
        const QString dir = NewDir(QStringLiteral("data"));
        OnServiceOf(dir, [](CServiceManager*) {
            CStartupParam startup;
            startup.nAutoLogin = 1;
            startup.nSavePassword = 1;
            startup.strServer = "127.0.0.1";
            startup.nPort = 9000;
            startup.strUser = "admin";
            startup.strPassword = TestEnv::PasswordOf("admin");
            SimControl::StoreStartupRecord(startup);
        });
        return dir;
    }

    // Stores the language in a data folder as an import would.
    static void SetStoredLanguage(const QString& dir, const std::string& code)
    {
        OnServiceOf(dir, [&code](CServiceManager* svc) {
            std::string language = code;
            if (const int rc = svc->SetSysConfig(SYS_CFG_LANGUAGE, &language); rc != 0)
                QTest::qFail(qPrintable(QStringLiteral("SetSysConfig answered %1").arg(rc)), __FILE__, __LINE__);
        });
    }

    // The lock's and the socket's name for a data folder.
    static QString InstanceOf(const QString& data)
    {
        return SingleApplication::InstanceName(QStringLiteral("corvane-client"), data);
    }

    static int IndexOf(const QStringList& calls, const QString& call)
    {
        return calls.indexOf(call);
    }

private slots:
    void init() { LaunchedDataDirs().clear(); }
    // A failure shows the end of what each client of the function logged.
    void cleanup()
    {
        if (!QTest::currentTestFailed())
            return;
        for (const QString& dir : qAsConst(LaunchedDataDirs())) {
            QFile log(dir + QStringLiteral("svc.log"));
            if (!log.open(QIODevice::ReadOnly))
                continue;
            const QList<QByteArray> lines = log.readAll().split('\n');
            std::fprintf(stderr, "--- client log %s (last lines)\n", qPrintable(dir));
            for (int i = std::max(0, int(lines.size()) - 30); i < lines.size(); ++i)
                std::fprintf(stderr, "%s\n", lines.at(i).constData());
        }
    }
    // A failed start shows what failed and where (the box is ended here by
    // a termination signal, as a user would close it) and ends with the
    // status of that failure.
    void exitStatuses_data()
    {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("service fails to start") << QStringList{QStringLiteral("CORVANE_SIM_FAIL=StartupService:3")} << 3
                                                << QStringLiteral("The service could not be started");
        QTest::newRow("invalid site description") << QStringList{QStringLiteral("CORVANE_SIM_FIXTURE=broken-admin")} << 6
                                                  << QStringLiteral("users[1].name: [ADMIN] is used twice");
        QTest::newRow("no service facade") << QStringList{QStringLiteral("CORVANE_SIM_NO_FACADE=1")} << 1 << QString();
    }
    void exitStatuses()
    {
        QFETCH(QStringList, env);
        QFETCH(int, status);
        QFETCH(QString, says);
        Launch client(NewDir(QStringLiteral("data")), NewDir(QStringLiteral("rt")), env);
        if (!says.isEmpty()) {
            QVERIFY(client.WaitForLog(QStringLiteral("Start-up message: ")));
            QVERIFY2(client.Log().contains(says), qPrintable(client.Log()));
            QVERIFY(client.Log().contains(QStringLiteral("service starup failed")));
            client.Terminate();
        }
        QCOMPARE(client.Finish(), status);
        QVERIFY(!client.Log().contains(QStringLiteral("Auto-login is false")));
    }

    // A damaged store is set aside with a message; the next start makes a
    // new one and says where the old one is.
    void damagedStoreIsToldAtBothStarts()
    {
        const QString data = NewDir(QStringLiteral("data"));
        {
            QFile db(data + QStringLiteral("svc.db"));
            QVERIFY(db.open(QIODevice::WriteOnly));
            db.write("this is not an SQLite file at all, not even close.");
        }
        {
            Launch first(data, NewDir(QStringLiteral("rt")));
            QVERIFY(first.WaitForLog(QStringLiteral("Start-up message: The store of logins and settings is damaged and was set aside")));
            first.Terminate();
            QCOMPARE(first.Finish(), 5);
        }
        const QStringList aside = QDir(data).entryList({QStringLiteral("svc.db.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        Launch second(data, NewDir(QStringLiteral("rt")));
        QVERIFY(second.WaitForLog(QStringLiteral("Start-up message: A damaged store")));
        QVERIFY(second.Log().contains(data + aside.first()));
        second.Terminate();
        QCOMPARE(second.Finish(), 0);
    }

    void unusableDataFolderIsNamed()
    {
        const QString file = NewDir(QStringLiteral("data")) + QStringLiteral("a-file");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Launch client(file, NewDir(QStringLiteral("rt")), {}, TestEnv::BinDir() + QStringLiteral("corvane-client"), true);
        QVERIFY(client.WaitForStderr(QStringLiteral("The data folder cannot be used")));
        QVERIFY(client.WaitForStderr(file));
        client.Terminate();
        QCOMPARE(client.Finish(), 2);
        // The box shows in the theme, its pictures made for this run.
        QVERIFY2(!client.Stderr().contains(QStringLiteral("Cannot open file")), qPrintable(client.Stderr()));
    }

    // Without a runtime folder the lock goes to a folder of the user's own,
    // never to the shared temporary folder.
    void withoutARuntimeFolderTheLockStaysPrivate()
    {
        const QString cacheRun = QDir::homePath() + QStringLiteral("/.cache/corvane-run");
        const QString data = NewDir(QStringLiteral("data"));
        Launch first(data, QString());
        QVERIFY(first.WaitForLog(QStringLiteral("Auto-login is false")));
        QVERIFY(QFile::exists(cacheRun + QLatin1Char('/') + InstanceOf(data) + QStringLiteral(".lock")));
        QCOMPARE(QFile::permissions(cacheRun) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
                 QFile::Permissions());
        Launch second(data, QString(), {}, TestEnv::BinDir() + QStringLiteral("corvane-client"), true);
        QCOMPARE(second.Finish(), 0);
        QVERIFY2(second.Stderr().contains(QStringLiteral("already running with the data folder")), qPrintable(second.Stderr()));
        first.Terminate();
        QCOMPARE(first.Finish(), 0);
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
        QTest::newRow("before login") << false << QStringLiteral("Another launch knocked: login window brought forward");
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

        // The main window shows a moment after the login; a knock before
        // that brings the login side forward, so knock again until it is up.
        bool reacted = false;
        for (int knock = 0; knock < 10 && !reacted; ++knock) {
            QElapsedTimer timer;
            timer.start();
            // The second copy never starts a service: it says where the
            // running one is and ends.
            Launch second(data, runtime, {}, TestEnv::BinDir() + QStringLiteral("corvane-client"), true);
            QCOMPARE(second.Finish(), 0);
            QVERIFY(timer.elapsed() < 5000 * kStartupSlowFactor); // no waiting for the first copy
            QVERIFY2(second.Stderr().contains(QStringLiteral("already running with the data folder ") + QDir::toNativeSeparators(data)),
                     qPrintable(second.Stderr()));
            reacted = first.WaitForLog(reaction, 2000);
            // The running copy answers before the launch ends: it says what happened.
            if (reacted)
                QVERIFY2(second.Stderr().contains(QStringLiteral("its window was brought forward.")), qPrintable(second.Stderr()));
        }
        QVERIFY2(reacted, qPrintable(first.Log().right(600)));
        QVERIFY(first.Running());

        // Another data folder is another store: a launch with it runs on its
        // own beside the first, and so does one in another user's runtime folder.
        for (const QString& rt : {runtime, NewDir(QStringLiteral("rt"))}) {
            Launch other(NewDir(QStringLiteral("data")), rt);
            QVERIFY(other.WaitForLog(QStringLiteral("Auto-login is false")));
            other.Terminate();
            QCOMPARE(other.Finish(), 0);
        }
        QVERIFY(first.Running());

        first.Terminate();
        QCOMPARE(first.Finish(), 0);
    }

    // At the login dialog the knock socket is there for this user alone, and
    // nothing on the way loaded Qt's network library; the socket goes with
    // the client.
    void theKnockSocketIsPrivateAndNeedsNoNetworkLibrary()
    {
        const QString runtime = NewDir(QStringLiteral("rt"));
        const QString data = NewDir(QStringLiteral("data"));
        const QString socket = runtime + InstanceOf(data) + QStringLiteral(".sock");
        Launch client(data, runtime);
        QVERIFY(client.WaitForLog(QStringLiteral("Auto-login is false")));
        struct stat st;
        QCOMPARE(::lstat(QFile::encodeName(socket).constData(), &st), 0);
        QVERIFY(S_ISSOCK(st.st_mode));
        QCOMPARE(int(st.st_mode & 077), 0);
        const QString maps = client.Maps();
        QVERIFY(maps.contains(QStringLiteral("libQt5Widgets")));
        QVERIFY2(!maps.contains(QStringLiteral("libQt5Network")), "Qt's network library was loaded before the login dialog");
        client.Terminate();
        QCOMPARE(client.Finish(), 0);
        QVERIFY(!QFile::exists(socket));
    }

    // The client links only the start-up part of its libraries: the pages
    // library is not there when the login dialog shows, and is loaded while
    // the dialog waits for the user.
    void pagesLibraryLoadsOnlyAfterTheLoginDialogShows()
    {
#ifdef CORVANE_ASAN_RUNTIME
        const QString preload = QStringLiteral("LD_PRELOAD=" CORVANE_ASAN_RUNTIME " " CORVANE_EXPOSE_PROBE);
#else
        const QString preload = QStringLiteral("LD_PRELOAD=" CORVANE_EXPOSE_PROBE);
#endif
        Launch client(NewDir(QStringLiteral("data")), NewDir(QStringLiteral("rt")), {preload});
        const QStringList atDialog = client.WaitForOutputLine(QStringLiteral("exposed: ")).split(QLatin1Char(' '));
        QVERIFY2(atDialog.contains(QStringLiteral("libCorvaneUiBase.so")), qPrintable(atDialog.join(QLatin1Char(' '))));
        QVERIFY2(!atDialog.contains(QStringLiteral("libCorvaneUiPages.so")), "the pages library was loaded before the login dialog showed");
        // FFmpeg comes with the first video file, not with the start.
        QVERIFY2(!atDialog.join(QLatin1Char(' ')).contains(QStringLiteral("libavcodec")), "FFmpeg was loaded before the login dialog showed");
        QVERIFY(client.WaitForLog(QStringLiteral("Pages library loaded")));
        QVERIFY(client.Maps().contains(QStringLiteral("/libCorvaneUiPages.so")));
        client.Terminate();
        QCOMPARE(client.Finish(), 0);
    }

    // The login dialog is built while the service starts, in the language
    // and theme the last start kept; the store's own, changed meanwhile (an
    // import, a copy of another version), decide before it shows and are
    // kept for the next start; a kept file that is not one is written anew.
    void loginSideFollowsTheStoredChoices()
    {
#ifdef CORVANE_ASAN_RUNTIME
        const QString preload = QStringLiteral("LD_PRELOAD=" CORVANE_ASAN_RUNTIME " " CORVANE_EXPOSE_PROBE);
#else
        const QString preload = QStringLiteral("LD_PRELOAD=" CORVANE_EXPOSE_PROBE);
#endif
        const QString data = NewDir(QStringLiteral("data")), runtime = NewDir(QStringLiteral("rt"));
        const QString keptFile = data + QStringLiteral("cache/login.choices");
        const auto shown = [&] {
            Launch client(data, runtime, {preload});
            const QString name = client.WaitForOutputLine(QStringLiteral("shown: "));
            client.Terminate();
            const int status = client.Finish();
            return status == 0 ? name : QStringLiteral("exit status %1").arg(status);
        };
        const auto keptLanguage = [&] {
            StartupChoices kept;
            return StartupChoices::Read(keptFile, &kept) ? kept.strLanguage : QStringLiteral("none kept");
        };
        const QString chinese = QString::fromUtf8("\xe7\x99\xbb\xe5\xbd\x95");
        QCOMPARE(shown(), QStringLiteral("Login"));
        QCOMPARE(keptLanguage(), QStringLiteral("En"));
        SetStoredLanguage(data, "Chs");
        QCOMPARE(shown(), chinese);
        QCOMPARE(keptLanguage(), QStringLiteral("Chs"));
        QCOMPARE(shown(), chinese);
        QFile damaged(keptFile);
        QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate) && damaged.write("{\"language\": 1") > 0);
        damaged.close();
        QCOMPARE(shown(), chinese);
        QCOMPARE(keptLanguage(), QStringLiteral("Chs"));
        // A store that cannot be read leaves the kept ones: its message
        // comes in the user's language.
        Launch failing(data, runtime, {QStringLiteral("CORVANE_SIM_FAIL=StartupService:3;GetSysConfig:1001:20")});
        QVERIFY(failing.WaitForLog(QString::fromUtf8("Start-up message: \xe6\x9c\x8d\xe5\x8a\xa1\xe6\x97\xa0\xe6\xb3\x95\xe5\x90\xaf\xe5\x8a\xa8")));
        failing.Terminate();
        QCOMPARE(failing.Finish(), 3);
        QCOMPARE(keptLanguage(), QStringLiteral("Chs"));
    }

    // A start whose language or theme record cannot be read shows a usable
    // login dialog all the same: in the choice the last start kept, else
    // the default (English, light), with a note that the stored settings
    // could not be read; the kept choices stay as they were.
    void unreadChoicesLeaveAUsableDialog_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("fail");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("note");
        // The store holds English and the light skin, the kept file (when
        // there is one) Chinese and the dark skin; with nothing kept the
        // store holds Chinese and the dark skin.
        QTest::newRow("nothing kept, both unread") << false << "GetSysConfig#901:9:50;GetSysConfig#1101:9:50" << false << false << true;
        QTest::newRow("kept, both unread") << true << "GetSysConfig#901:9:50;GetSysConfig#1101:9:50" << true << true << true;
        QTest::newRow("kept, theme unread") << true << "GetSysConfig#1101:9:50" << false << true << true;
        QTest::newRow("kept, language unread") << true << "GetSysConfig#901:9:50" << true << false << true;
        QTest::newRow("kept, both read") << true << "" << false << false << false;
        QTest::newRow("nothing kept, both read") << false << "" << true << true << false;
    }
    void unreadChoicesLeaveAUsableDialog()
    {
        QFETCH(bool, kept);
        QFETCH(QString, fail);
        QFETCH(bool, chinese);
        QFETCH(bool, dark);
        QFETCH(bool, note);
#ifdef CORVANE_ASAN_RUNTIME
        const QString preload = QStringLiteral("LD_PRELOAD=" CORVANE_ASAN_RUNTIME " " CORVANE_EXPOSE_PROBE);
#else
        const QString preload = QStringLiteral("LD_PRELOAD=" CORVANE_EXPOSE_PROBE);
#endif
        struct Shown
        {
            QString name, note, logo;
        };
        const auto start = [&](const QString& data, const QStringList& env) {
            Launch client(data, NewDir(QStringLiteral("rt")), QStringList{preload} + env);
            Shown shown;
            shown.logo = client.WaitForOutputLine(QStringLiteral("logo: "));
            shown.name = client.WaitForOutputLine(QStringLiteral("shown: "), 0);
            shown.note = client.WaitForOutputLine(QStringLiteral("note: "), 0);
            client.Terminate();
            if (const int status = client.Finish(); status != 0)
                shown.name = QStringLiteral("exit status %1").arg(status);
            return shown;
        };
        const auto store = [](const QString& data, const std::string& language, int theme) {
            OnServiceOf(data, [&](CServiceManager* svc) {
                std::string code = language;
                int number = theme;
                if (svc->SetSysConfig(SYS_CFG_LANGUAGE, &code) != 0 || svc->SetSysConfig(SYS_CFG_THEME, &number) != 0)
                    QTest::qFail("the choices were not stored", __FILE__, __LINE__);
            });
        };
        // A folder whose start read Chinese and the dark skin, and kept them.
        const auto darkChineseData = [&](Shown* pShown) {
            const QString dir = NewDir(QStringLiteral("data"));
            store(dir, "Chs", 1);
            *pShown = start(dir, {});
            return dir;
        };
        // What each skin paints, from starts that read their records.
        static Shown s_light, s_dark;
        if (s_light.logo.isEmpty()) {
            s_light = start(NewDir(QStringLiteral("data")), {});
            darkChineseData(&s_dark);
        }
        QVERIFY(!s_light.logo.isEmpty() && s_dark.logo != s_light.logo);
        QVERIFY(s_light.note.isEmpty() && s_dark.note.isEmpty());
        QCOMPARE(s_light.name, QStringLiteral("Login"));

        Shown keptStart;
        const QString data = kept ? darkChineseData(&keptStart) : NewDir(QStringLiteral("data"));
        const QString keptFile = data + QStringLiteral("cache/login.choices");
        if (kept)
            store(data, "En", 0);
        else
            store(data, "Chs", 1);
        const auto keptText = [&] {
            QFile f(keptFile);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("none kept");
        };
        const QByteArray keptBefore = keptText();
        QCOMPARE(keptBefore == "none kept", !kept);

        const Shown shown = start(data, fail.isEmpty() ? QStringList() : QStringList{QStringLiteral("CORVANE_SIM_FAIL=") + fail});
        QCOMPARE(shown.name, chinese ? s_dark.name : s_light.name);
        QCOMPARE(shown.logo, dark ? s_dark.logo : s_light.logo);
        QCOMPARE(!shown.note.isEmpty(), note);
        if (note && !chinese)
            QCOMPARE(shown.note, QStringLiteral("The stored settings could not be read. Timeout."));
        else if (note)
            QVERIFY2(shown.note.startsWith(QString::fromUtf8("无法读取已保存的设置。")), qPrintable(shown.note));
        // An unread start keeps nothing; a read one keeps what it read.
        if (!fail.isEmpty())
            QCOMPARE(keptText(), keptBefore);
        else
            QVERIFY(keptText() != keptBefore);
    }

    // Only a whole file of this client's is read back as choices.
    void keptChoicesAreReadOnlyWhole_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("read");
        QTest::newRow("written") << QByteArray() << true;
        QTest::newRow("not JSON") << QByteArray("language=En") << false;
        QTest::newRow("cut") << QByteArray("{\"language\":\"En\",\"skin\":\"Wh") << false;
        QTest::newRow("a list") << QByteArray("[\"En\"]") << false;
        QTest::newRow("no theme") << QByteArray("{\"language\":\"En\"}") << false;
        QTest::newRow("colour not a text") << QByteArray("{\"language\":\"En\",\"skin\":\"White\",\"qss\":\"s.qss\",\"colours\":{\"CustomColor1\":1}}")
                                           << false;
        QTest::newRow("a path for a skin") << QByteArray("{\"language\":\"En\",\"skin\":\"../../White\",\"qss\":\"s.qss\",\"colours\":{}}") << false;
        QTest::newRow("a path for a sheet") << QByteArray("{\"language\":\"En\",\"skin\":\"White\",\"qss\":\"/etc/x.qss\",\"colours\":{}}") << false;
        QTest::newRow("too large") << QByteArray("{\"language\":\"") + QByteArray(70 * 1024, 'x') + QByteArray("\"}") << false;
    }
    void keptChoicesAreReadOnlyWhole()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, read);
        const QString file = NewDir(QStringLiteral("choices")) + QStringLiteral("cache/login.choices");
        StartupChoices written;
        written.strLanguage = QStringLiteral("Chs");
        written.theme.strSkinName = "Black";
        written.theme.strQssFile = QStringLiteral("style_black.qss");
        written.theme.mapColor = {{"CustomColor1", "112233"}, {"CustomColor2", "AABBCC"}};
        QVERIFY(StartupChoices::Write(file, written));
        if (!text.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size());
        }
        StartupChoices back;
        QCOMPARE(StartupChoices::Read(file, &back), read);
        if (read)
            QVERIFY(back == written);
        else
            QVERIFY(back == StartupChoices());
    }

    // A second launch tells what the running copy answered, and claims a
    // window came forward only when the copy said so: one that has nothing
    // to show, or says nothing (busy, or of an earlier version), is named
    // without the claim.
    void secondLaunchSaysWhatTheRunningCopyAnswered_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("says");
        QTest::newRow("brought forward") << QByteArray("1") << QStringLiteral("; its window was brought forward.");
        QTest::newRow("nothing to bring forward") << QByteArray("0") << QStringLiteral("; it has no window to bring forward yet.");
        QTest::newRow("no answer") << QByteArray() << QStringLiteral("; it did not answer.");
    }
    void secondLaunchSaysWhatTheRunningCopyAnswered()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, says);
        const QString runtime = NewDir(QStringLiteral("rt"));
        const QString data = NewDir(QStringLiteral("data"));
        // The running copy's socket, answered by the test.
        const QByteArray path = QFile::encodeName(runtime + InstanceOf(data) + QStringLiteral(".sock"));
        sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof addr.sun_path);
        std::memcpy(addr.sun_path, path.constData(), size_t(path.size()));
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(server >= 0);
        QCOMPARE(::bind(server, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        QCOMPARE(::listen(server, 4), 0);

        Launch second(data, runtime, {}, TestEnv::BinDir() + QStringLiteral("corvane-client"), true);
        pollfd knock = {server, POLLIN, 0};
        QCOMPARE(::poll(&knock, 1, 60000 * kStartupSlowFactor), 1);
        const int peer = ::accept(server, nullptr, nullptr);
        QVERIFY(peer >= 0);
        if (!answer.isEmpty())
            QCOMPARE(::send(peer, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL), ssize_t(answer.size()));
        ::close(peer);
        QCOMPARE(second.Finish(), 0);
        ::close(server);
        ::unlink(path.constData());
        const QString err = second.Stderr();
        QVERIFY2(err.contains(QStringLiteral("already running with the data folder ") + QDir::toNativeSeparators(data) + says), qPrintable(err));
        if (answer != "1")
            QVERIFY2(!err.contains(QStringLiteral("brought forward")), qPrintable(err));
        // It started nothing of its own.
        QVERIFY(!QFile::exists(data + QStringLiteral("svc.db")));
    }

    void staleServerNameIsTakenOver()
    {
        const QString runtime = NewDir(QStringLiteral("rt"));
        const QString data = NewDir(QStringLiteral("data"));
        {
            QFile stale(runtime + InstanceOf(data) + QStringLiteral(".sock"));
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        Launch client(data, runtime);
        QVERIFY(client.WaitForLog(QStringLiteral("Auto-login is false")));
        Launch second(data, runtime);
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

    // Answered or refused before anything is made: with a display at hand,
    // nothing appears in the data, configuration or runtime folders (no
    // key, no store, no instance lock).
    void commandLineIsAnsweredWithoutStarting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << QByteArray("corvane-client " CORVANE_VERSION "\n")
                                   << QByteArray();
        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << QByteArray("Usage: corvane-client [--help]")
                                << QByteArray();
        QTest::newRow("-h after a Qt option")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("-h")} << 0 << QByteArray("Usage: ")
            << QByteArray();
        QTest::newRow("unknown") << QStringList{QStringLiteral("--hlep")} << int(CommandLine::kExitUsage) << QByteArray()
                                 << QByteArray("corvane-client: unknown option '--hlep'\nUsage: ");
        QTest::newRow("unknown beside --help")
            << QStringList{QStringLiteral("--help"), QStringLiteral("--frobnicate")} << int(CommandLine::kExitUsage) << QByteArray()
            << QByteArray("unknown option '--frobnicate'");
        QTest::newRow("stray word") << QStringList{QStringLiteral("admin")} << int(CommandLine::kExitUsage) << QByteArray()
                                    << QByteArray("unexpected argument 'admin'");
    }
    void commandLineIsAnsweredWithoutStarting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const QStringList folders{NewDir(QStringLiteral("data")), NewDir(QStringLiteral("config")), NewDir(QStringLiteral("rt"))};
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("CORVANE_DATA_DIR"), folders.at(0));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), folders.at(1));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folders.at(2));
        process.setProcessEnvironment(env);
        process.start(TestEnv::BinDir() + QStringLiteral("corvane-client"), arguments);
        const bool ended = process.waitForFinished(20000);
        if (!ended)
            process.kill();
        QVERIFY2(ended, "the client started instead of answering");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        const QByteArray stdOut = process.readAllStandardOutput(), stdErr = process.readAllStandardError();
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), stdOut.constData());
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.contains(err), stdErr.constData());
        for (const QString& folder : folders)
            QVERIFY2(QDir(folder).isEmpty(), qPrintable(folder));
    }

    // Qt's own options pass (QApplication takes them), with their value
    // in the next argument or after "="; anything else is refused.
    void commandLineParse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("refusal");
        using CommandLine::Action;
        auto row = [](const char* name, QStringList arguments, Action action, const char* refusal = "") {
            QTest::newRow(name) << arguments << int(action) << QString::fromLatin1(refusal);
        };
        row("nothing", {}, Action::Run);
        row("Qt options", {"-platform", "offscreen", "--style=fusion", "-reverse", "-qwindowgeometry", "800x600"}, Action::Run);
        row("Qt option's value looks like ours", {"-qwindowtitle", "--help"}, Action::Run);
        row("version", {"--version"}, Action::Version);
        row("help wins over version", {"--version", "-?"}, Action::Help);
        row("value missing", {"-platform"}, Action::Refuse, "option '-platform' needs a value");
        row("flag with a value", {"-reverse=1"}, Action::Refuse, "unknown option '-reverse=1'");
        row("one dash alone", {"-"}, Action::Refuse, "unexpected argument '-'");
        row("single-dash version", {"-version"}, Action::Refuse, "unknown option '-version'");
        row("refusal wins", {"--version", "-x"}, Action::Refuse, "unknown option '-x'");
    }
    void commandLineParse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, refusal);
        std::vector<QByteArray> bytes{QByteArray("corvane-client")};
        for (const QString& argument : arguments)
            bytes.push_back(argument.toUtf8());
        std::vector<const char*> argv;
        for (const QByteArray& b : bytes)
            argv.push_back(b.constData());
        const CommandLine::Parsed parsed = CommandLine::Parse(int(argv.size()), argv.data());
        QCOMPARE(int(parsed.action), action);
        QCOMPARE(QString::fromStdString(parsed.strRefusal), refusal);
    }

    void startUpLogsTheVersion()
    {
        Launch client(NewDir(QStringLiteral("data")), NewDir(QStringLiteral("rt")));
        QVERIFY(client.WaitForLog(QStringLiteral("Auto-login is false")));
        QVERIFY(client.Log().contains(QStringLiteral("Client version [" CORVANE_VERSION "] started")));
        client.Terminate();
        QCOMPARE(client.Finish(), 0);
    }

    // cmake --install lays out a client that runs from the prefix and writes
    // nothing there: its files go to the user's data and configuration
    // folders, and a server history an earlier version left beside the
    // program is taken over from there.
    void installedClientRunsAndWritesNothingBesideItself()
    {
        QTemporaryDir prefix;
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CORVANE_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(CORVANE_BINARY_DIR), QStringLiteral("--prefix"), prefix.path()});
        QVERIFY(install.waitForFinished(300000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());

        const QString app = prefix.path() + QStringLiteral("/lib/corvane/");
        for (const QString& file : {QStringLiteral("corvane-client"), QStringLiteral("libCorvaneUiBase.so"), QStringLiteral("libCorvaneUiPages.so"),
                                    QStringLiteral("libCorvaneSvc.so"), QStringLiteral("res/pictures.rcc"),
                                    QStringLiteral("res/style_black.qss"), QStringLiteral("res/site/default.json"),
                                    QStringLiteral("res/Unihan_Readings.txt"), QStringLiteral("lang/lang_Chs.qm"),
                                    QStringLiteral("User_Manual_En.pdf"), QStringLiteral("User_Manual_Chs.pdf"),
                                    QStringLiteral("Open Source Software Licenses.pdf")})
            QVERIFY2(QFileInfo(app + file).isFile(), qPrintable(file));
        const QString program = prefix.path() + QStringLiteral("/bin/corvane-client");
        QCOMPARE(QFileInfo(program).canonicalFilePath(), QFileInfo(app + QStringLiteral("corvane-client")).canonicalFilePath());
        QFile desktop(prefix.path() + QStringLiteral("/share/applications/corvane-client.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QByteArray entry = desktop.readAll();
        QVERIFY(entry.contains("\nExec=" + program.toUtf8() + "\n"));
        QVERIFY(entry.contains("\nIcon=corvane-client\n"));
        QVERIFY(QFileInfo::exists(prefix.path() + QStringLiteral("/share/icons/hicolor/scalable/apps/corvane-client.svg")));

        // Installed as a desktop program is: stripped, with no path of the
        // build inside (two builds of one tree give the same files).
        int programs = 0;
        for (QDirIterator it(app, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            const QStringList sections = ElfSections(path);
            if (sections.isEmpty())
                continue;
            ++programs;
            QVERIFY2(!sections.contains(QStringLiteral(".symtab")) && !sections.contains(QStringLiteral(".debug_info")),
                     qPrintable(path + QStringLiteral(" is not stripped")));
#if !defined(__SANITIZE_ADDRESS__)
            // GCC 12 keeps the sanitizers' source locations (UBSan's checks,
            // ASan's globals) as compiled, past -ffile-prefix-map: a
            // sanitizer build, never shipped, names its folders.
            QFile program(path);
            QVERIFY(program.open(QIODevice::ReadOnly));
            const QByteArray bytes = program.readAll();
            for (const char* szBuildPath : {CORVANE_SOURCE_DIR "/", CORVANE_BINARY_DIR "/"})
                QVERIFY2(!bytes.contains(szBuildPath), qPrintable(path + QStringLiteral(" names ") + QLatin1String(szBuildPath)));
#endif
        }
        QVERIFY(programs >= 7);
        const QString metainfo = prefix.path() + QStringLiteral("/share/metainfo/com.corvane.client.metainfo.xml");
        QFile meta(metainfo);
        QVERIFY(meta.open(QIODevice::ReadOnly));
        const QByteArray component = meta.readAll();
        QVERIFY(component.contains("<launchable type=\"desktop-id\">corvane-client.desktop</launchable>"));
        QVERIFY(component.contains("<release version=\"" CORVANE_VERSION "\""));

        // A history an earlier version wrote beside the program.
        {
            QSettings old(app + QStringLiteral("config.ini"), QSettings::IniFormat);
            old.setValue(QStringLiteral("Login/Servers"), QStringLiteral("10.1.2.3$nvr.example"));
        }
        const auto snapshot = [&prefix] {
            QStringList files;
            QDirIterator it(prefix.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                files << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
            }
            files.sort();
            return files;
        };
        const QStringList before = snapshot();
        const QString data = AutoLoginData();
        const QString config = NewDir(QStringLiteral("config"));
        Launch client(data, NewDir(QStringLiteral("rt")), {QStringLiteral("CORVANE_CONFIG_DIR=") + config}, program);
        QVERIFY(client.WaitForLog(QStringLiteral("Logged in [admin]")));
        client.Terminate();
        QCOMPARE(client.Finish(), 0);

        QCOMPARE(snapshot(), before);
        QVERIFY(QDir(data + QStringLiteral("skin/svg")).entryList(QDir::Files).size() > 10);
        QCOMPARE(QSettings(config + QStringLiteral("config.ini"), QSettings::IniFormat).value(QStringLiteral("Login/Servers")).toString(),
                 QStringLiteral("10.1.2.3$nvr.example"));

        // Without its pages library the client says so over the login
        // dialog and ends with its own status; a login never starts.
        QVERIFY(QFile::remove(app + QStringLiteral("libCorvaneUiPages.so")));
        Launch incomplete(NewDir(QStringLiteral("data")), NewDir(QStringLiteral("rt")), {QStringLiteral("CORVANE_CONFIG_DIR=") + config}, program);
        QVERIFY(incomplete.WaitForLog(QStringLiteral("Start-up message: ")));
        QVERIFY2(incomplete.Log().contains(QStringLiteral("A part of the client cannot be loaded: ")), qPrintable(incomplete.Log().right(600)));
        QVERIFY(incomplete.Log().contains(QStringLiteral("libCorvaneUiPages")));
        incomplete.Terminate();
        QCOMPARE(incomplete.Finish(), 8);
        QVERIFY(!incomplete.Log().contains(QStringLiteral("Logged in")));

        // Last: software centres read the metainfo only when it is valid.
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
        if (validator.isEmpty())
            QSKIP("appstreamcli is not installed (Debian appstream): the metainfo file was not validated");
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"), metainfo});
        QVERIFY(validate.waitForFinished(60000));
        QVERIFY2(validate.exitStatus() == QProcess::NormalExit && validate.exitCode() == 0, validate.readAll().constData());
    }

    void themeStepWritesRecolouredPictures()
    {
        // The real client's theme step leaves the recoloured copies in the user's data folder.
        const QString data = NewDir(QStringLiteral("data"));
        Launch client(data, NewDir(QStringLiteral("rt")));
        QVERIFY(client.WaitForLog(QStringLiteral("Auto-login is false")));
        client.Terminate();
        QCOMPARE(client.Finish(), 0);
        const QDir svg(data + QStringLiteral("skin/svg"));
        QVERIFY(svg.entryList(QDir::Files).size() > 10);
        for (const QString& name : svg.entryList(QDir::Files)) {
            QFile f(svg.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains("$CustomColor"), qPrintable(name));
        }
    }
};

CORVANE_TEST(TestStartup)
#include "tst_startup.moc"
