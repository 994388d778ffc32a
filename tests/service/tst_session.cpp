#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QFile>
#include <QtTest/QtTest>

// Login against the simulated site's users, the session user, lockout.
class TestSession : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

private slots:
    void init() { QCOMPARE(TestEnv::FreshService(), 0); }

    void loginAndSessionUser()
    {
        QCOMPARE(svc()->SessionGetLoginStatus(), 0);
        CUserBean none;
        QCOMPARE(svc()->SessionQueryUserInfo(none), 2022);
        QCOMPARE(svc()->SessionLogin("192.168.1.9", 6003, "Admin", TestEnv::PasswordOf("admin")), 0);
        QCOMPARE(svc()->SessionGetLoginStatus(), 1);
        CUserBean user;
        QCOMPARE(svc()->SessionQueryUserInfo(user), 0);
        QCOMPARE(user.strUserName, std::string("admin"));
        QCOMPARE(user.strServer, std::string("192.168.1.9"));
        QCOMPARE(user.nPort, 6003);
        QCOMPARE(user.nUserLevel, 0);
        QVERIFY(user.strPassword.empty()); // not kept: "save password" is off
        // One session per process.
        QCOMPARE(svc()->SessionLogin("operator", TestEnv::PasswordOf("operator"), 0), 12);
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(svc()->SessionGetLoginStatus(), 0);
        QCOMPARE(svc()->SessionLogin("operator", TestEnv::PasswordOf("operator"), 0), 0);
        svc()->SessionQueryUserInfo(user);
        QCOMPARE(user.nUserLevel, 2);
    }

    void refusedLogins_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("code");
        QTest::newRow("wrong password") << "admin" << "nope" << "127.0.0.1" << 9000 << 5013;
        QTest::newRow("unknown user") << "ghost" << "x" << "127.0.0.1" << 9000 << 5013;
        QTest::newRow("empty user") << "" << "x" << "127.0.0.1" << 9000 << 5013;
        QTest::newRow("bad port") << "admin" << "x" << "127.0.0.1" << 0 << 2;
        QTest::newRow("no server") << "admin" << "x" << "" << 9000 << 2;
    }
    void refusedLogins()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, server);
        QFETCH(int, port);
        QFETCH(int, code);
        QCOMPARE(svc()->SessionLogin(server.toStdString(), port, user.toStdString(), password.toStdString()), code);
        QCOMPARE(svc()->SessionGetLoginStatus(), 0);
    }

    void fiveFailuresLockTheAccount()
    {
        for (int i = 0; i < 5; ++i)
            QCOMPARE(svc()->SessionLogin("manager", "wrong", 0), 5013);
        QCOMPARE(svc()->SessionLogin("manager", TestEnv::PasswordOf("manager"), 0), 2059);
        // Other users are not affected.
        QCOMPARE(svc()->SessionLogin("operator", TestEnv::PasswordOf("operator"), 0), 0);
    }

    void passwordsAreNeitherStoredNorLoggedInClear()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        svc()->SessionLogin("admin", "typo-" + TestEnv::PasswordOf("admin"), 0);
        svc()->CleanupService();
        const QByteArray secret = QByteArray::fromStdString(TestEnv::PasswordOf("admin"));
        QFile db(TestEnv::DataDir() + QStringLiteral("svc.db"));
        QVERIFY(db.open(QIODevice::ReadOnly));
        QVERIFY(!db.readAll().contains(secret));
        QVERIFY(!TestEnv::ReadServiceLog().toUtf8().contains(secret));
    }
};

CORVANE_TEST(TestSession)
#include "tst_session.moc"
