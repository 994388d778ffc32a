#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "StartupReport.h"
#include "SimControl.h"
#include "core/Store.h"
#include "site/SiteGenerator.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QScopeGuard>
#include <QtTest/QtTest>

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>
#include <vector>

// The store: schema steps, a damaged file, durability across a kill, and the
// simulated site built from its description.
class TestStore : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    static QStringList Dump(const char* sql)
    {
        QStringList rows;
        Svc::Stmt st(Svc::Store::Instance().Db(), sql);
        while (st.Step()) {
            QStringList cols;
            for (int i = 0; i < 8; ++i)
                cols << st.QText(i);
            rows << cols.join(QLatin1Char('|'));
        }
        return rows;
    }

    static QString ReadLog() { return TestEnv::ReadServiceLog(); }

    // How each site of this process's log came to be: "built" or "copied".
    static QStringList SiteStarts()
    {
        QStringList starts;
        static const QRegularExpression line(QStringLiteral("Simulated site (built|copied) from"));
        auto it = line.globalMatch(ReadLog());
        while (it.hasNext())
            starts << it.next().captured(1);
        return starts;
    }

    // Every row of every table, in a stable order.
    static QStringList DumpEverything()
    {
        sqlite3* db = Svc::Store::Instance().Db();
        QStringList tables;
        Svc::Stmt names(db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
        while (names.Step())
            tables << names.QText(0);
        QStringList rows;
        for (const QString& table : tables) {
            const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8();
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
                return {QStringLiteral("unreadable ") + table};
            QStringList part;
            while (sqlite3_step(st) == SQLITE_ROW) {
                QStringList cols;
                for (int i = 0; i < sqlite3_column_count(st); ++i)
                    cols << QString::fromLatin1(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)),
                                                           sqlite3_column_bytes(st, i))
                                                    .toBase64());
                part << table + QLatin1Char('|') + cols.join(QLatin1Char('|'));
            }
            sqlite3_finalize(st);
            part.sort();
            rows << part;
        }
        return rows;
    }

    static QStringList SitePictures()
    {
        QStringList files;
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT file FROM map_pictures ORDER BY id");
        while (st.Step())
            files << TestEnv::DataDir() + QStringLiteral("pic/") + st.QText(0);
        return files;
    }

private slots:
    void init() { QCOMPARE(TestEnv::FreshService(), 0); }
    // What a failed case leaves behind must not spoil the next one.
    void cleanup()
    {
        SimControl::SetClock(0);
        QDir data(TestEnv::DataDir());
        for (const QString& name : data.entryList({QStringLiteral("svc.db*")}, QDir::AllEntries | QDir::NoDotAndDotDot))
            if (QFileInfo(data.filePath(name)).isDir())
                QDir(data.filePath(name)).removeRecursively();
            else if (name != QLatin1String("svc.db") && !name.startsWith(QLatin1String("svc.db-")))
                QFile::remove(data.filePath(name));
    }

    // A read that fails is told apart from one that found nothing.
    void aFailedReadIsNotAnEmptyResult()
    {
        sqlite3* db = Svc::Store::Instance().Db();
        QVERIFY(db);
        Svc::Stmt empty(db, "SELECT id FROM devices WHERE id < 0");
        while (empty.Step()) {
        }
        QCOMPARE(empty.Finished(), 0);
        Svc::Stmt broken(db, "SELECT id FROM no_such_table");
        while (broken.Step()) {
        }
        QCOMPARE(broken.Finished(), 1001);
    }

    // What is worked out from the tables is kept while the commit count
    // stays: every way of writing moves it on, for every thread; reading
    // and a rolled-back write do not.
    void commitsCountEveryCommit()
    {
        using Svc::Store;
        struct Case
        {
            const char* name;
            std::function<void()> fn;
            bool moves;
        };
        auto onWorker = [](std::function<void()> fn) { return [fn] { std::thread(fn).join(); }; };
        const Case cases[] = {
            // clang-format off
            {"write committed", [] { Store::Instance().Write([](sqlite3* db) {
                 return Store::Exec(db, "INSERT INTO meta(key, value) VALUES('probe', '1')") ? 0 : 1; }); }, true},
            {"write rolled back", [] { Store::Instance().Write([](sqlite3* db) {
            // clang-format on
                 Store::Exec(db, "INSERT INTO meta(key, value) VALUES('probe 2', '1')");
                 // clang-format off
                 return 5; }); }, false},
            {"statement of its own", [] { Svc::Stmt(Store::Instance().Db(), "DELETE FROM meta WHERE key='probe'").Exec(); }, true},
            {"statement on another thread", onWorker([] {
                 Svc::Stmt(Store::Instance().Db(), "INSERT INTO meta(key, value) VALUES('probe 3', '1')").Exec(); }), true},
            {"read", [] { Dump("SELECT key FROM meta"); }, false},
            {"read on another thread", onWorker([] { Dump("SELECT key FROM meta"); }), false},
            {"store closed", [this] { SVC_VERIFY(svc()->CleanupService()); QCOMPARE(svc()->StartupService(), 0); }, true},
        };
        // clang-format on
        for (const Case& c : cases) {
            // The site's own threads may commit meanwhile: a case that must
            // leave the count gets a few tries, one of them undisturbed.
            bool moved = true;
            for (int attempt = 0; attempt < (c.moves ? 1 : 5) && moved; ++attempt) {
                const unsigned long long before = Store::Commits();
                c.fn();
                moved = Store::Commits() != before;
            }
            QVERIFY2(moved == c.moves, c.name);
        }
    }

    // A worker thread's connection outlives the thread for the next one;
    // a thread never gets one of a store closed or replaced since.
    void threadsNeverReadAStoreReplacedSince()
    {
        using Svc::Store;
        auto readOnWorker = [](const char* szKey) {
            QString value;
            std::thread([&] {
                Svc::Stmt st(Store::Instance().Db(), "SELECT value FROM meta WHERE key=?1");
                st.Bind(1, std::string(szKey));
                value = st.Step() ? QString::fromStdString(st.Text(0)) : QStringLiteral("none");
            }).join();
            return value;
        };
        auto mark = [](const char* szValue) {
            return Store::Instance().Write([&](sqlite3* db) {
                Svc::Stmt st(db, "INSERT OR REPLACE INTO meta(key, value) VALUES('probe', ?1)");
                st.Bind(1, std::string(szValue));
                return st.Exec() ? 0 : 1;
            });
        };
        QCOMPARE(mark("first"), 0);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(readOnWorker("probe"), QStringLiteral("first"));
        QCOMPARE(mark("second"), 0);
        QCOMPARE(readOnWorker("probe"), QStringLiteral("second"));
        // A new store in the same file name: what the workers left is of the old one.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(readOnWorker("probe"), QStringLiteral("none"));
        QCOMPARE(mark("third"), 0);
        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(readOnWorker("probe"), QStringLiteral("third"));
    }

    void schemaStepsApplyOnce()
    {
        const QStringList before = Dump("SELECT module, step FROM schema_migrations ORDER BY module, step");
        QVERIFY(before.size() >= 3);
        SVC_VERIFY(svc()->CleanupService());
        // A clean close leaves the file's digest; the next open takes it.
        const QString stamp = TestEnv::DataDir() + QStringLiteral("svc.db.clean");
        QVERIFY(QFile::exists(stamp));
        QCOMPARE(svc()->StartupService(), 0);
        QVERIFY(!QFile::exists(stamp));
        QCOMPARE(Dump("SELECT module, step FROM schema_migrations ORDER BY module, step"), before);
        QCOMPARE(Dump("SELECT value FROM meta WHERE key='schema_version'").value(0).section(QLatin1Char('|'), 0, 0),
                 QString::number(before.size()));
    }

    // Only a damaged file is set aside, with its WAL and shared memory, and
    // the next start says where it went. A store closed cleanly is checked
    // again as soon as one byte of it changed, WAL or not.
    void damagedStoreIsSetAsideWithItsWal_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QByteArray>("scribble");
        QTest::addColumn<bool>("leftWal");
        QTest::newRow("tables overwritten") << qint64(4096) << QByteArray(8192, '\x5A') << true;
        QTest::newRow("not a database") << qint64(0) << QByteArray("this is not an SQLite file at all, not even close.") << true;
        QTest::newRow("tables overwritten after a clean close") << qint64(4096) << QByteArray(8192, '\x5A') << false;
    }
    void damagedStoreIsSetAsideWithItsWal()
    {
        QFETCH(qint64, offset);
        QFETCH(QByteArray, scribble);
        QFETCH(bool, leftWal);
        const QString data = TestEnv::DataDir();
        CStartupParam startup;
        startup.nPort = 4242;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        SVC_VERIFY(svc()->CleanupService());
        QVERIFY(QFile::exists(data + QStringLiteral("svc.db.clean")));
        {
            QFile db(data + QStringLiteral("svc.db"));
            QVERIFY(db.open(QIODevice::ReadWrite));
            db.seek(offset);
            db.write(scribble);
            if (leftWal) {
                QFile wal(data + QStringLiteral("svc.db-wal"));
                QVERIFY(wal.open(QIODevice::WriteOnly));
                wal.write("left by a killed writer");
            }
        }
        const long long now = 1900000000;
        SimControl::SetClock(now);
        QCOMPARE(svc()->StartupService(), 1001);
        SimControl::SetClock(0);
        const QString aside = data + QStringLiteral("svc.db.corrupt-%1").arg(now);
        QVERIFY(QFile::exists(aside));
        if (leftWal)
            QVERIFY(QFile::exists(aside + QStringLiteral("-wal"))); // moved with it, not deleted
        QVERIFY(!QFile::exists(data + QStringLiteral("svc.db-wal")));
        CStartupReport report = CStartupReport::Get();
        QCOMPARE(report.nStage, int(STARTUP_STAGE_STORE));
        QCOMPARE(report.nCode, 1001);
        QCOMPARE(QString::fromStdString(report.strStoreSetAside), aside);
        QVERIFY(!report.bSetAsideFailed);
        // Still refused in this process: the user's data is never silently replaced.
        QCOMPARE(svc()->StartupService(), 1001);
        QVERIFY(!QFile::exists(data + QStringLiteral("svc.db")));

        // The next start (a new process) is told where the old one went.
        QFile marker(data + QStringLiteral("svc.db.set-aside"));
        QVERIFY(marker.open(QIODevice::ReadOnly));
        QCOMPARE(QFile::decodeName(marker.readAll()), aside);
        marker.close();
        for (const QString& f : QDir(data).entryList({QStringLiteral("svc.db.corrupt-*")}))
            QFile::remove(data + f);
    }

    // A store that lost its contents is no new site: an emptied or cut file
    // is set aside and said, like a damaged one. An empty file with no sign
    // of a store beside it is a new one.
    void emptiedOrCutStoreIsSetAside_data()
    {
        QTest::addColumn<qint64>("keep");        // bytes the main file keeps; -1: half
        QTest::addColumn<QStringList>("remove"); // signs of a store taken away first
        QTest::addColumn<QByteArray>("wal");     // written as the WAL when not empty
        QTest::addColumn<bool>("damaged");
        const QStringList signs{QStringLiteral("key.bin"), QStringLiteral("svc.db.clean"), QStringLiteral("svc.db-wal")};
        QTest::newRow("emptied after a clean close") << qint64(0) << QStringList() << QByteArray() << true;
        QTest::newRow("emptied, its key beside it") << qint64(0) << QStringList{QStringLiteral("svc.db.clean")} << QByteArray() << true;
        QTest::newRow("emptied, a WAL beside it") << qint64(0) << signs << QByteArray("left by a killed writer") << true;
        QTest::newRow("cut in half") << qint64(-1) << QStringList() << QByteArray() << true;
        QTest::newRow("empty file, no store was here") << qint64(0) << signs << QByteArray() << false;
    }
    void emptiedOrCutStoreIsSetAside()
    {
        QFETCH(qint64, keep);
        QFETCH(QStringList, remove);
        QFETCH(QByteArray, wal);
        QFETCH(bool, damaged);
        const QString data = TestEnv::DataDir();
        CStartupParam startup;
        startup.nPort = 4545;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        SVC_VERIFY(svc()->CleanupService());
        QVERIFY(QFile::exists(data + QStringLiteral("key.bin")));
        QVERIFY(QFile::exists(data + QStringLiteral("svc.db.clean")));
        for (const QString& name : remove) {
            QFile::remove(data + name);
            QVERIFY(!QFile::exists(data + name));
        }
        {
            QFile db(data + QStringLiteral("svc.db"));
            QVERIFY(db.resize(keep < 0 ? db.size() / 2 : keep));
            if (!wal.isEmpty()) {
                QFile log(data + QStringLiteral("svc.db-wal"));
                QVERIFY(log.open(QIODevice::WriteOnly));
                log.write(wal);
            }
        }
        const long long now = 1900000200;
        SimControl::SetClock(now);
        const int started = svc()->StartupService();
        SimControl::SetClock(0);
        const CStartupReport report = CStartupReport::Get();
        const QString aside = data + QStringLiteral("svc.db.corrupt-%1").arg(now);
        if (!damaged) {
            QCOMPARE(started, 0);
            QVERIFY(!QFile::exists(aside));
            QVERIFY(report.strStoreSetAside.empty());
            return;
        }
        QCOMPARE(started, 1001);
        QVERIFY(QFile::exists(aside));
        if (!wal.isEmpty())
            QVERIFY(QFile::exists(aside + QStringLiteral("-wal")));
        QVERIFY(!QFile::exists(data + QStringLiteral("svc.db")));
        QCOMPARE(report.nStage, int(STARTUP_STAGE_STORE));
        QCOMPARE(QString::fromStdString(report.strStoreSetAside), aside);
        QVERIFY(!report.bSetAsideFailed);
        // Refused for the rest of this run, never built afresh over it.
        QCOMPARE(svc()->StartupService(), 1001);
        QVERIFY(!QFile::exists(data + QStringLiteral("svc.db")));
        for (const QString& f : QDir(data).entryList({QStringLiteral("svc.db.corrupt-*")}))
            QFile::remove(data + f);
    }

    // A healthy store that cannot be used now (its shared memory unusable, as
    // on a full disk or a read-only folder) answers 1000 and is left alone.
    void unusableStoreIsLeftUntouched()
    {
        const QString data = TestEnv::DataDir();
        CStartupParam startup;
        startup.nPort = 4343;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        SVC_VERIFY(svc()->CleanupService());
        QFile::remove(data + QStringLiteral("svc.db-shm"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("svc.db-shm/blocked")));
        QFile db(data + QStringLiteral("svc.db"));
        QVERIFY(db.open(QIODevice::ReadOnly));
        const QByteArray before = db.readAll();
        db.close();

        QCOMPARE(svc()->StartupService(), 1000);
        QVERIFY(QDir(data).entryList({QStringLiteral("svc.db.corrupt-*")}).isEmpty());
        QVERIFY(db.open(QIODevice::ReadOnly));
        QCOMPARE(db.readAll(), before);
        db.close();
        CStartupReport report = CStartupReport::Get();
        QCOMPARE(report.nStage, int(STARTUP_STAGE_STORE));
        QCOMPARE(report.nCode, 1000);
        QVERIFY(report.strStoreSetAside.empty());

        // Once the cause is gone, the same store opens with everything in it.
        QDir(data + QStringLiteral("svc.db-shm")).removeRecursively();
        QCOMPARE(svc()->StartupService(), 0);
        CStartupParam again;
        QCOMPARE(SimControl::ReadStartupRecord(again), 0);
        QCOMPARE(again.nPort, 4343);
    }

    void setAsideThatFailsIsReported()
    {
        const QString data = TestEnv::DataDir();
        SVC_VERIFY(svc()->CleanupService());
        {
            QFile db(data + QStringLiteral("svc.db"));
            QVERIFY(db.open(QIODevice::ReadWrite));
            db.write(QByteArray(100, 'x'));
        }
        const long long now = 1900000100;
        // Something already holds the name the file would move to.
        QVERIFY(QDir().mkpath(data + QStringLiteral("svc.db.corrupt-%1/x").arg(now)));
        const int logBefore = ReadLog().size();
        SimControl::SetClock(now);
        QCOMPARE(svc()->StartupService(), 1001);
        SimControl::SetClock(0);
        QVERIFY(QFile::exists(data + QStringLiteral("svc.db"))); // still in place, and said so
        CStartupReport report = CStartupReport::Get();
        QVERIFY(report.bSetAsideFailed);
        QVERIFY2(QString::fromStdString(report.strDetail).contains(QStringLiteral("could not be moved")), report.strDetail.c_str());
        QVERIFY(!ReadLog().mid(logBefore).contains(QStringLiteral("was moved aside")));
        QDir(data + QStringLiteral("svc.db.corrupt-%1").arg(now)).removeRecursively();
    }

    // SQLite makes the WAL and shared-memory files with the main file's mode:
    // a read-only store would give a read-only shared memory that fails
    // every later write.
    void readOnlyStoreFileIsMadeWritableFirst()
    {
        const QString data = TestEnv::DataDir();
        SVC_VERIFY(svc()->CleanupService());
        QVERIFY(QFile::setPermissions(data + QStringLiteral("svc.db"), QFile::ReadOwner));
        QCOMPARE(svc()->StartupService(), 0);
        CStartupParam startup;
        startup.nPort = 5151;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const QString file = data + QStringLiteral("svc.db") + QLatin1String(suffix);
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QVERIFY2(QFileInfo(file).permissions() & QFile::WriteOwner, qPrintable(file));
        }
    }

    // A full disk while the tables are brought up to date is named as such,
    // not as the "not an error" the step's rollback leaves behind.
    void aFailedSchemaStepNamesItsCause()
    {
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
        QVERIFY(Svc::Store::Exec(db, "PRAGMA max_page_count=4"));
        QString error;
        QVERIFY(Svc::Migrations::Apply(db, &error) != 0);
        sqlite3_close(db);
        QVERIFY2(error.contains(QLatin1String("full")), qPrintable(error));
    }

    // Every start closes the data folder to other users: the folder 0700,
    // every file 0600, also what an earlier start left open, and whatever
    // the process writes there afterwards.
    void theDataFolderIsItsUsersAlone()
    {
        const QString data = TestEnv::DataDir();
        SVC_VERIFY(svc()->CleanupService());
        const mode_t before = ::umask(022);
        QVERIFY(QDir().mkpath(data + QStringLiteral("Snapshot")));
        {
            QFile left(data + QStringLiteral("Snapshot/left.jpg"));
            QVERIFY(left.open(QIODevice::WriteOnly));
        }
        const auto mode = [](const QString& path) {
            struct stat st;
            return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
        };
        const auto chmod = [](const QString& path, int m) { return ::chmod(QFile::encodeName(path).constData(), mode_t(m)) == 0; };
        QVERIFY(chmod(data, 0755));
        QVERIFY(chmod(data + QStringLiteral("Snapshot"), 0755));
        QVERIFY(chmod(data + QStringLiteral("Snapshot/left.jpg"), 0644));
        QVERIFY(chmod(data + QStringLiteral("svc.db"), 0644));
        if (QFile::exists(data + QStringLiteral("svc.log")))
            QVERIFY(chmod(data + QStringLiteral("svc.log"), 0644));

        QCOMPARE(svc()->StartupService(), 0);
        CStartupParam startup;
        startup.nPort = 5151;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        SVC_VERIFY(svc()->SysLog(0, 0, 2, __FILE__, __LINE__, QStringLiteral("file modes")));
        {
            QFile later(data + QStringLiteral("later.ini"));
            QVERIFY(later.open(QIODevice::WriteOnly));
        }
        QCOMPARE(mode(data), 0700);
        QCOMPARE(mode(data + QStringLiteral("Snapshot")), 0700);
        for (const char* file : {"svc.db", "svc.db-wal", "svc.db-shm", "svc.log", "key.bin", "Snapshot/left.jpg", "later.ini"})
            QVERIFY2(mode(data + QLatin1String(file)) == 0600,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(file)).arg(mode(data + QLatin1String(file)), 0, 8)));
        ::umask(before);
    }

    // A kill during a download leaves its part file; the next start removes
    // it, and client-package parts, but no other program's part files.
    void leftOverPartFilesGoAtStart()
    {
        const QString data = TestEnv::DataDir();
        SVC_VERIFY(svc()->CleanupService());
        const QStringList ours = {QStringLiteral("Download/A-Cam 01_20261201080000_20261201081000.mp4.part"),
                                  QStringLiteral("Download/Gate_20261201080000_20261201081000_2.ts.part"),
                                  QStringLiteral("UpgradeBag/corvane-client.deb.part")};
        const QStringList theirs = {QStringLiteral("Download/browser-download.zip.part"),
                                    QStringLiteral("Download/A-Cam 01_20261201080000_20261201081000.mp4")};
        for (const QString& name : ours + theirs) {
            QVERIFY(QDir().mkpath(QFileInfo(data + name).absolutePath()));
            QFile f(data + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        QCOMPARE(svc()->StartupService(), 0);
        for (const QString& name : ours)
            QVERIFY2(!QFile::exists(data + name), qPrintable(name));
        for (const QString& name : theirs)
            QVERIFY2(QFile::exists(data + name), qPrintable(name));
    }

    void dataFolderThatIsAFileIsNamed()
    {
        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        const QString file = TestEnv::DataDir() + QStringLiteral("not-a-folder");
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", file.toUtf8());
        const int rc = svc()->StartupService();
        CStartupReport report = CStartupReport::Get();
        qputenv("CORVANE_DATA_DIR", own);
        QCOMPARE(rc, 1000);
        QCOMPARE(report.nStage, int(STARTUP_STAGE_DATA_FOLDER));
        QCOMPARE(QString::fromStdString(report.strPath), file + QLatin1Char('/'));
    }

    // Several threads starting the service on a fresh store build one site.
    void startupFromSeveralThreads()
    {
        SimControl::Reset();
        std::vector<std::thread> threads;
        std::atomic<int> failures{0};
        for (int i = 0; i < 6; ++i)
            threads.emplace_back([&] {
                if (CServiceManager::GetInstance()->StartupService() != 0)
                    ++failures;
            });
        for (std::thread& t : threads)
            t.join();
        QCOMPARE(failures.load(), 0);
        QCOMPARE(Dump("SELECT COUNT(*) FROM users").value(0).section(QLatin1Char('|'), 0, 0), QStringLiteral("3"));
    }

    void committedWritesSurviveAKill()
    {
        if (qEnvironmentVariable("CORVANE_WRITER_CHILD") == QLatin1String("1"))
            QSKIP("runs as the writer");
        const QString childData = TestEnv::DataDir() + QStringLiteral("child/");
        QDir().mkpath(childData);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CORVANE_WRITER_CHILD"), QStringLiteral("1"));
        env.insert(QStringLiteral("CORVANE_CHILD_DATA"), childData);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestStoreWriter")});
        QVERIFY(child.waitForStarted());
        int acknowledged = 0;
        while (acknowledged < 150 && child.waitForReadyRead(20000)) {
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("committed "))
                    acknowledged = line.mid(10).toInt();
            }
        }
        QVERIFY(acknowledged >= 150);
        // Pid 0 would signal the whole process group, the test runner included.
        QVERIFY(child.processId() > 0);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();

        // Open the killed process's store: intact, and every acknowledged write is there.
        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", childData.toUtf8());
        QCOMPARE(svc()->StartupService(), 0);
        Svc::Stmt check(Svc::Store::Instance().Db(), "PRAGMA quick_check");
        QVERIFY(check.Step());
        QCOMPARE(check.Text(0), std::string("ok"));
        CStartupParam startup;
        SimControl::ReadStartupRecord(startup);
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", own);
        QVERIFY2(startup.nPort >= acknowledged, qPrintable(QStringLiteral("%1 < %2").arg(startup.nPort).arg(acknowledged)));
    }

    void siteIsDeterministic()
    {
        // Built twice, not copied.
        SimControl::SetSiteReuse(false);
        const auto reuseBack = qScopeGuard([] { SimControl::SetSiteReuse(true); });
        QCOMPARE(TestEnv::FreshService(), 0);
        const char* tables[] = {
            "SELECT id, parent_id, kind, name, sort FROM orgs ORDER BY id",
            "SELECT id, org_id, category, type, name, address, serial, status FROM devices ORDER BY id",
            "SELECT id, device_id, kind, idx, name, status, flags FROM channels ORDER BY id",
            "SELECT id, name, level FROM users ORDER BY id"};
        QList<QStringList> first;
        for (const char* sql : tables)
            first << Dump(sql);
        QCOMPARE(TestEnv::FreshService(), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(Dump(tables[i]), first[i]);
        QVERIFY(first[1].size() >= 10);
        // Organisation 1 is the root, the next one needs 64 bits; channel
        // ids carry their device id in the low 32 bits.
        QVERIFY(first[0].first().startsWith(QStringLiteral("1|0|")));
        QVERIFY(first[0].at(1).startsWith(QStringLiteral("4294967297|")));
        Svc::Stmt chn(Svc::Store::Instance().Db(), "SELECT id, device_id FROM channels");
        while (chn.Step())
            QCOMPARE(static_cast<long long>(static_cast<int>(chn.Int64(0) & 0xFFFFFFFF)), chn.Int64(1));
    }

    // Ids of these kinds need 64 bits from the first one on, so a reader
    // that narrows them fails in every test that touches them.
    void idsNeedSixtyFourBits_data()
    {
        QTest::addColumn<QString>("table");
        for (const char* table : {"orgs", "wall_scenes", "wall_leds", "scene_plans", "alarm_plans", "rec_tags",
                                  "rec_locks", "central_recordings", "manual_alarms", "door_openings"})
            QTest::newRow(table) << QString::fromLatin1(table);
    }
    void idsNeedSixtyFourBits()
    {
        QFETCH(QString, table);
        sqlite3* db = Svc::Store::Instance().Db();
        Svc::Stmt seq(db, "SELECT seq FROM sqlite_sequence WHERE name=?1");
        seq.Bind(1, table);
        QVERIFY(seq.Step());
        QVERIFY2(seq.Int64(0) >= (1LL << 32), qPrintable(QString::number(seq.Int64(0))));
        // The physical root keeps the id 1 the trees know.
        const QByteArray sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id < 4294967296 AND NOT (%2)")
                                   .arg(table, table == QLatin1String("orgs") ? "id = 1 AND parent_id = 0" : "0")
                                   .toUtf8();
        Svc::Stmt narrow(db, sql.constData());
        QVERIFY(narrow.Step());
        QCOMPARE(narrow.Int64(0), 0LL);
    }

    // A site copied from the one built moments before holds every row and
    // picture the built one held, and is taken only for the same start.
    void aCopiedSiteIsTheSiteBuilt()
    {
        // A clock of its own: the site of the case's start is not copied.
        SimControl::SetClock(1798761600 + 3 * 3600);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(SiteStarts().last(), QStringLiteral("built"));
        const QStringList built = DumpEverything();
        const QStringList pictures = SitePictures();
        QVERIFY(built.size() > 1000);
        QVERIFY(!pictures.isEmpty());
        for (const QString& file : pictures)
            QVERIFY(QFile::remove(file));

        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(SiteStarts().last(), QStringLiteral("copied"));
        QCOMPARE(DumpEverything(), built);
        QCOMPARE(SitePictures(), pictures);
        for (const QString& file : pictures)
            QVERIFY(QFileInfo(file).size() > 0);
    }

    void aSiteIsCopiedOnlyForTheSameStart_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("start");
        QTest::newRow("nothing") << ""
                                 << "copied";
        QTest::newRow("another description") << "fixture"
                                             << "built";
        QTest::newRow("the clock moved") << "clock"
                                         << "built";
        QTest::newRow("another password hashing") << "hashing"
                                                  << "built";
        QTest::newRow("another key") << "key"
                                     << "built";
        QTest::newRow("not wanted") << "off"
                                    << "built";
    }
    void aSiteIsCopiedOnlyForTheSameStart()
    {
        QFETCH(QString, change);
        QFETCH(QString, start);
        SimControl::SetSiteReuse(true);
        const auto back = qScopeGuard([] {
            SimControl::SetSiteReuse(true);
            SimControl::SetFastPasswordHashing(true);
        });
        SimControl::SetClock(1798761600 + 3 * 3600);
        SimControl::Reset("default");
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(SiteStarts().last(), QStringLiteral("built"));
        std::string fixture = "default";
        if (change == QLatin1String("fixture"))
            fixture = "alarms";
        else if (change == QLatin1String("clock"))
            SimControl::AdvanceClock(60);
        else if (change == QLatin1String("hashing"))
            SimControl::SetFastPasswordHashing(false);
        else if (change == QLatin1String("off"))
            SimControl::SetSiteReuse(false);
        SimControl::Reset(fixture);
        if (change == QLatin1String("key"))
            QVERIFY(QFile::remove(TestEnv::DataDir() + QStringLiteral("key.bin")));
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(SiteStarts().last(), start);
    }

    void unknownFixtureIsRefused()
    {
        SimControl::Reset("../../etc/passwd");
        QCOMPARE(svc()->StartupService(), 2);
        SimControl::Reset("no-such-site");
        QCOMPARE(svc()->StartupService(), 2);
        QCOMPARE(TestEnv::FreshService(), 0);
    }
};

// Not a test of its own: the process the durability test kills. It writes
// record 100 with an increasing port and reports each committed write.
class TestStoreWriter : public QObject
{
    Q_OBJECT
private slots:
    void write()
    {
        if (qEnvironmentVariable("CORVANE_WRITER_CHILD") != QLatin1String("1"))
            QSKIP("only as the child of the durability test");
        qputenv("CORVANE_DATA_DIR", qgetenv("CORVANE_CHILD_DATA"));
        QCOMPARE(TestEnv::FreshService(), 0);
        for (int i = 1; i < 1000000; ++i) {
            CStartupParam startup;
            startup.nPort = i;
            if (SimControl::StoreStartupRecord(startup) != 0)
                QFAIL("write refused");
            std::printf("committed %d\n", i);
            std::fflush(stdout);
        }
    }
};

CORVANE_TEST(TestStore)
CORVANE_TEST(TestStoreWriter)
#include "tst_store.moc"
