#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/Store.h"

#include <QtCore/QFile>
#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <sqlite3.h>
#include <thread>

namespace {

long long Scalar(const char* szSql, const std::string& strArg = std::string())
{
    Svc::Stmt st(Svc::Store::Instance().Db(), szSql);
    if (!strArg.empty())
        st.Bind(1, strArg);
    return st.Step() ? st.Int64(0) : -1;
}

int DevicesAt(const std::string& strAddress)
{
    return static_cast<int>(Scalar("SELECT COUNT(*) FROM devices WHERE address=?1", strAddress));
}

// The users the operation-log entries after entry nAfter name.
QStringList LogUsersAfter(long long nAfter)
{
    QStringList users;
    Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT user FROM oplog WHERE id>?1 ORDER BY id");
    st.Bind(1, nAfter);
    while (st.Step())
        users << st.QText(0);
    return users;
}

} // namespace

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
        SVC_VERIFY(svc()->SessionQueryUserInfo(user));
        QCOMPARE(user.nUserLevel, 2);
    }

    void refusedLogins_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("code");
        QTest::newRow("wrong password") << "admin"
                                        << "nope"
                                        << "127.0.0.1" << 9000 << 5013;
        QTest::newRow("unknown user") << "ghost"
                                      << "x"
                                      << "127.0.0.1" << 9000 << 5013;
        QTest::newRow("empty user") << ""
                                    << "x"
                                    << "127.0.0.1" << 9000 << 5013;
        QTest::newRow("bad port") << "admin"
                                  << "x"
                                  << "127.0.0.1" << 0 << 2;
        QTest::newRow("no server") << "admin"
                                   << "x"
                                   << "" << 9000 << 2;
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

    // Work a session starts on a thread of its own belongs to it: once the
    // session has ended, what the thread still calls is refused and logged
    // under nobody, whoever has logged in since. Given up, the thread calls
    // as whoever is logged in.
    void claimedThreadsBelongToTheirSession_data()
    {
        QTest::addColumn<QString>("next"); // empty: the session goes on; "-": nobody
        QTest::addColumn<bool>("forced");
        QTest::addColumn<int>("claimed");
        QTest::addColumn<int>("unclaimed");
        QTest::newRow("session goes on") << "" << false << 0 << 0;
        QTest::newRow("logged out") << "-" << false << 2022 << 2022;
        QTest::newRow("manager logged in since") << "manager" << false << 2022 << 0;
        QTest::newRow("same user again") << "admin" << false << 2022 << 0;
        QTest::newRow("forced out, operator in") << "operator" << true << 2022 << 2025;
    }
    void claimedThreadsBelongToTheirSession()
    {
        QFETCH(QString, next);
        QFETCH(bool, forced);
        QFETCH(int, claimed);
        QFETCH(int, unclaimed);
        long long none = -1;
        QCOMPARE(svc()->SessionGetId(none), 0);
        QCOMPARE(none, 0LL);
        QCOMPARE(TestEnv::Login("admin"), 0);
        long long session = 0;
        QCOMPARE(svc()->SessionGetId(session), 0);
        QVERIFY(session > 0);
        if (!next.isEmpty()) {
            if (forced)
                SimControl::ForceLogout(3);
            else
                QCOMPARE(svc()->SessionLogout(), 0);
            if (next != QLatin1String("-"))
                QCOMPARE(TestEnv::Login(next.toStdString()), 0);
        }
        const long long lastEntry = Scalar("SELECT COALESCE(MAX(id), 0) FROM oplog");
        auto encoder = [](const char* szAddress) {
            CDeviceBean dev;
            dev.lDevId = -1;
            dev.strName = dev.strAddress = szAddress;
            dev.nPort = 80;
            dev.strUser = "admin";
            dev.nDevType = DEVICE_TYPE_ENCODER;
            dev.nDevSubType = -1;
            return dev;
        };
        int claimedCode = -1;
        int unclaimedCode = -1;
        // Claiming and giving up answer success whatever the session's
        // state: only the calls made under the claim are refused.
        int claimAnswer = -1;
        int releaseAnswer = -1;
        std::thread([&] {
            claimAnswer = svc()->SessionClaimThread(session);
            CDeviceBean dev = encoder("10.77.0.1");
            claimedCode = svc()->DevAddElement(dev, -1);
            releaseAnswer = svc()->SessionClaimThread(0);
            CDeviceBean other = encoder("10.77.0.2");
            unclaimedCode = svc()->DevAddElement(other, -1);
        }).join();
        QCOMPARE(claimAnswer, 0);
        QCOMPARE(releaseAnswer, 0);
        QCOMPARE(claimedCode, claimed);
        QCOMPARE(unclaimedCode, unclaimed);
        QCOMPARE(DevicesAt("10.77.0.1"), claimed == 0 ? 1 : 0);
        // One entry per call made for a user: the refused claimed call
        // names nobody.
        const QString user = next.isEmpty() ? QStringLiteral("admin") : next;
        QStringList expected;
        if (claimed == 0)
            expected << user;
        if (unclaimed != 2022)
            expected << user;
        QCOMPARE(LogUsersAfter(lastEntry), expected);
        if (claimed != 0)
            QVERIFY(TestEnv::ReadServiceLog().contains(
                QStringLiteral("Refused: the session of the calling task has ended [DevAddElement]")));
    }

    // A call answers for the session it began under, on whatever thread it
    // is made (one claimed for the session, one nobody claimed, the caller's
    // own): when that session ends while the call waits, it answers 2022,
    // does nothing and writes no entry, whoever has logged in since (the
    // same user too). Begun while nobody was logged in, it has no session
    // either. A logout ends its own session and is answered as ever.
    void callsAnswerForTheSessionTheyBeganUnder_data()
    {
        QTest::addColumn<QString>("thread"); // "claimed", "unclaimed", "caller"
        QTest::addColumn<QString>("before"); // who is logged in at the call's start ("-" nobody)
        QTest::addColumn<QString>("next");   // who is logged in when it returns ("-" nobody)
        QTest::addColumn<bool>("forced");
        QTest::addColumn<int>("code");
        QTest::newRow("unclaimed, manager in since") << "unclaimed"
                                                     << "admin"
                                                     << "manager" << false << 2022;
        QTest::newRow("unclaimed, forced out, admin again") << "unclaimed"
                                                            << "admin"
                                                            << "admin" << true << 2022;
        QTest::newRow("unclaimed, nobody since") << "unclaimed"
                                                 << "admin"
                                                 << "-" << true << 2022;
        QTest::newRow("claimed, manager in since") << "claimed"
                                                   << "admin"
                                                   << "manager" << true << 2022;
        QTest::newRow("caller's thread, operator in since") << "caller"
                                                            << "admin"
                                                            << "operator" << true << 2022;
        QTest::newRow("begun with nobody, admin in since") << "unclaimed"
                                                           << "-"
                                                           << "admin" << false << 2022;
        QTest::newRow("session goes on") << "unclaimed"
                                         << "admin"
                                         << "" << false << 0;
    }
    void callsAnswerForTheSessionTheyBeganUnder()
    {
        QFETCH(QString, thread);
        QFETCH(QString, before);
        QFETCH(QString, next);
        QFETCH(bool, forced);
        QFETCH(int, code);
        if (before != QLatin1String("-"))
            QCOMPARE(TestEnv::Login(before.toStdString()), 0);
        long long session = 0;
        QCOMPARE(svc()->SessionGetId(session), 0);
        const long long lastEntry = Scalar("SELECT COALESCE(MAX(id), 0) FROM oplog");
        SimControl::Delay("DevAddElement", 200);
        int answered = -1;
        auto add = [&] {
            CDeviceBean dev;
            dev.lDevId = -1;
            dev.strName = dev.strAddress = "10.78.0.1";
            dev.nPort = 80;
            dev.strUser = "admin";
            dev.nDevType = DEVICE_TYPE_ENCODER;
            dev.nDevSubType = -1;
            if (thread == QLatin1String("claimed"))
                SVC_VERIFY(svc()->SessionClaimThread(session));
            answered = svc()->DevAddElement(dev, -1);
            SVC_VERIFY(svc()->SessionClaimThread(0));
        };
        // The session changes once the call waits inside its latency.
        auto change = [&] {
            QVERIFY(SimControl::WaitDelayed("DevAddElement", 1, 5000));
            if (next.isEmpty())
                return;
            if (before != QLatin1String("-")) {
                if (forced)
                    SimControl::ForceLogout(3);
                else
                    QCOMPARE(svc()->SessionLogout(), 0);
            }
            if (next != QLatin1String("-"))
                QCOMPARE(TestEnv::Login(next.toStdString()), 0);
        };
        if (thread == QLatin1String("caller")) {
            std::thread other(change);
            add();
            other.join();
        } else {
            std::thread caller(add);
            change();
            caller.join();
        }
        SimControl::ClearFaults();
        QCOMPARE(answered, code);
        QCOMPARE(DevicesAt("10.78.0.1"), code == 0 ? 1 : 0);
        // The logins and logouts of the row are entries of their own; the
        // add names nobody when refused.
        QStringList adds;
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT user FROM oplog WHERE id>?1 AND module=1 ORDER BY id");
        st.Bind(1, lastEntry);
        while (st.Step())
            adds << st.QText(0);
        QCOMPARE(adds, code == 0 ? QStringList{before} : QStringList());
        if (code == 2022 && before != QLatin1String("-"))
            QVERIFY(TestEnv::ReadServiceLog().contains(
                QStringLiteral("Refused: the session of the call ended while it ran [DevAddElement]")));
    }

    // What a session left playing stops without an entry under the next
    // user; what the next user starts and stops is theirs.
    void stoppingWhatAnEndedSessionPlayedLogsNothing()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        QWidget window;
        window.resize(320, 240);
        const N_HWND wnd = MediaTest::Handle(window);
        const CHN_ID chn = MediaTest::Channel(MediaTest::kCounterCam);
        QCOMPARE(svc()->AvPlayLive(chn, wnd, 0, 0, 0, WND_PLAY_TYPE_LIVE), 0);
        SimControl::ForceLogout(3);
        QCOMPARE(TestEnv::Login("manager"), 0);
        const long long lastEntry = Scalar("SELECT COALESCE(MAX(id), 0) FROM oplog");
        QCOMPARE(svc()->AvStopPlay(wnd), 0);
        QCOMPARE(LogUsersAfter(lastEntry), QStringList());
        QCOMPARE(svc()->AvPlayLive(chn, wnd, 0, 0, 0, WND_PLAY_TYPE_LIVE), 0);
        QCOMPARE(svc()->AvStopPlay(wnd), 0);
        QCOMPARE(LogUsersAfter(lastEntry), (QStringList{"manager", "manager"}));
    }

    void fiveFailuresLockTheAccount()
    {
        for (int i = 0; i < 5; ++i)
            QCOMPARE(svc()->SessionLogin("manager", "wrong", 0), 5013);
        QCOMPARE(svc()->SessionLogin("manager", TestEnv::PasswordOf("manager"), 0), 2059);
        // Until when is asked by name before login: ten minutes from now.
        long long until = -1;
        const long long now = QDateTime::currentSecsSinceEpoch();
        QCOMPARE(svc()->SessionGetLockEnd("MANAGER", until), 0);
        QVERIFY2(until >= now + 595 && until <= now + 600, qPrintable(QString::number(until - now)));
        for (const char* name : {"operator", "ghost", ""}) {
            QCOMPARE(svc()->SessionGetLockEnd(name, until), 0);
            QCOMPARE(until, 0LL);
        }
        // Other users are not affected.
        QCOMPARE(svc()->SessionLogin("operator", TestEnv::PasswordOf("operator"), 0), 0);
    }

    // Wrong unlock passwords count toward the same lock-out, which the
    // session's user can then be told about.
    void failedUnlocksLockTheSessionsAccount()
    {
        QCOMPARE(TestEnv::Login("manager"), 0);
        long long until = -1;
        QCOMPARE(svc()->SessionGetLockEnd("", until), 0);
        QCOMPARE(until, 0LL);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(svc()->SessionUnlock("wrong"), 5013);
        QCOMPARE(svc()->SessionUnlock(TestEnv::PasswordOf("manager")), 2059);
        QCOMPARE(svc()->SessionGetLockEnd("", until), 0);
        QVERIFY(until > QDateTime::currentSecsSinceEpoch());
        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(svc()->SessionGetLockEnd("manager", until), 0);
        QVERIFY(until > QDateTime::currentSecsSinceEpoch());
    }

    // Leaving stops the service even when the logout it makes on the way
    // fails, and answers that logout's code rather than success.
    void leavingStopsAndSaysWhenItsLogoutFails()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::FailNext("SessionLogout", SVC_ERR_DB_OPERATION_FAILED);
        const int left = svc()->CleanupService();
        SimControl::ClearFaults();
        QCOMPARE(left, int(SVC_ERR_DB_OPERATION_FAILED));
        QCOMPARE(svc()->SessionGetLoginStatus(), 0);
        QVERIFY(!Svc::Store::Instance().IsOpen());
        QCOMPARE(svc()->CleanupService(), 0);
    }

    void passwordsAreNeitherStoredNorLoggedInClear()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Logged out first, so that the mistyped password reaches the
        // password check rather than the one-login refusal.
        SVC_VERIFY(svc()->SessionLogout());
        QVERIFY(svc()->SessionLogin("admin", "typo-" + TestEnv::PasswordOf("admin"), 0) != 0);
        SVC_VERIFY(svc()->CleanupService());
        const QByteArray secret = QByteArray::fromStdString(TestEnv::PasswordOf("admin"));
        QFile db(TestEnv::DataDir() + QStringLiteral("svc.db"));
        QVERIFY(db.open(QIODevice::ReadOnly));
        QVERIFY(!db.readAll().contains(secret));
        QVERIFY(!TestEnv::ReadServiceLog().toUtf8().contains(secret));
    }
};

CORVANE_TEST(TestSession)
#include "tst_session.moc"
