#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/Store.h"
#include "site/SiteGenerator.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtTest/QtTest>

#include <csignal>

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

private slots:
    void init() { QCOMPARE(TestEnv::FreshService(), 0); }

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

    void schemaStepsApplyOnce()
    {
        const QStringList before = Dump("SELECT module, step FROM schema_migrations ORDER BY module, step");
        QVERIFY(before.size() >= 3);
        svc()->CleanupService();
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(Dump("SELECT module, step FROM schema_migrations ORDER BY module, step"), before);
        QCOMPARE(Dump("SELECT value FROM meta WHERE key='schema_version'").value(0).section(QLatin1Char('|'), 0, 0),
                 QString::number(before.size()));
    }

    void damagedStoreIsSetAsideNotReplaced()
    {
        svc()->CleanupService();
        {
            QFile db(TestEnv::DataDir() + QStringLiteral("svc.db"));
            QVERIFY(db.open(QIODevice::ReadWrite));
            db.seek(4096);
            db.write(QByteArray(8192, '\x5A')); // scribble over the tables
        }
        QCOMPARE(svc()->StartupService(), 1001);
        const QStringList aside = QDir(TestEnv::DataDir()).entryList({QStringLiteral("svc.db.corrupt-*")});
        QCOMPARE(aside.size(), 1);
        // Still refused in this process: the user's data is never silently replaced.
        QCOMPARE(svc()->StartupService(), 1001);
        QVERIFY(!QFile::exists(TestEnv::DataDir() + QStringLiteral("svc.db")));
        QFile::remove(TestEnv::DataDir() + aside.first());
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
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();

        // Open the killed process's store: intact, and every acknowledged write is there.
        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        svc()->CleanupService();
        qputenv("CORVANE_DATA_DIR", childData.toUtf8());
        QCOMPARE(svc()->StartupService(), 0);
        Svc::Stmt check(Svc::Store::Instance().Db(), "PRAGMA quick_check");
        QVERIFY(check.Step());
        QCOMPARE(check.Text(0), std::string("ok"));
        CStartupParam startup;
        svc()->GetSysConfig(100, &startup);
        svc()->CleanupService();
        qputenv("CORVANE_DATA_DIR", own);
        QVERIFY2(startup.nPort >= acknowledged, qPrintable(QStringLiteral("%1 < %2").arg(startup.nPort).arg(acknowledged)));
    }

    void siteIsDeterministic()
    {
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
        // Organisation 1 is the root; channel ids carry their device id in the low 32 bits.
        QVERIFY(first[0].first().startsWith(QStringLiteral("1|0|")));
        Svc::Stmt chn(Svc::Store::Instance().Db(), "SELECT id, device_id FROM channels");
        while (chn.Step())
            QCOMPARE(static_cast<long long>(static_cast<int>(chn.Int64(0) & 0xFFFFFFFF)), chn.Int64(1));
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
            if (CServiceManager::GetInstance()->SetSysConfig(100, &startup) != 0)
                QFAIL("write refused");
            std::printf("committed %d\n", i);
            std::fflush(stdout);
        }
    }
};

CORVANE_TEST(TestStore)
CORVANE_TEST(TestStoreWriter)
#include "tst_store.moc"
