/*
 * Drives the service through its CServiceManager entry points against the simulated site and
 * compares answer codes, states and events with fixed numbers. The tests cover the session, the
 * simulated cloud account and the update package. Calls are made on the test thread, apart from
 * one worker that has to be interrupted, while events arrive on other threads and are gathered by
 * a recorder attached to one event group. A test therefore attaches its recorder before the call
 * it watches, then waits for idle or polls before it reads the events. Every test starts on a
 * fresh service with faults cleared, so no test relies on another.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "corvane_version.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QThread>
#include <QtTest/QtTest>

#include <memory>
#include <mutex>

namespace {

CServiceManager* SessionSvc() { return CServiceManager::GetInstance(); }

// Records the events of one group with the thread they came on.
class SessionRecorder : public IObserver<CEventBean>
{
public:
    // Attaching happens in the constructor body, when the mutex and lists already exist, because
    // an event may come in on another thread as soon as the observer is known.
    explicit SessionRecorder(tagEventGroup eGroup) : m_group(eGroup) { SVC_EXPECT(SessionSvc()->AttachServiceEvent(this, eGroup)); }
    // Detaching comes in the body too, before the members are destroyed. A failure to detach does
    // not fail the test.
    ~SessionRecorder() override { CodeNotChecked(SessionSvc()->DetachServiceEvent(this, m_group)); }

    // Runs on the thread that delivers the event. It stores a copy, so nothing here depends on the
    // event object afterwards, and both lists grow under one lock, so entry i of each belongs to
    // the same event.
    void OnNotify(CEventBean* pEvent) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.append(*pEvent);
        m_threads.append(QThread::currentThread());
    }
    // Hands out a copy taken under the lock, so a caller can walk it while further events are
    // being appended.
    QList<CEventBean> Events()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    // Gives the first parameter of each event of one type, in order of arrival. It must not take
    // m_mutex itself: Events() locks it, and a std::mutex locked twice by one thread is undefined
    // behaviour.
    QList<long long> Params(int nType)
    {
        QList<long long> params;
        for (const CEventBean& e : Events())
            if (e.nType == nType)
                params << e.lParam1;
        return params;
    }
    // Also true when nothing was recorded, so a test has to show separately that events came. The
    // thread pointers are compared, never followed.
    bool AllOffThread(QThread* pThread)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_threads.contains(pThread);
    }

private:
    tagEventGroup m_group;
    std::mutex m_mutex;
    QList<CEventBean> m_events;
    QList<QThread*> m_threads;
};

// Expected values are read from the site description rather than written into the tests, so
// changing the password or NAT type there needs no change here. If the file cannot be read or
// parsed the object is empty, the password reads as "" and natType as 0.
QJsonObject CloudOfSite()
{
    QFile file(TestEnv::BinDir() + QStringLiteral("res/site/default.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("cloud")).toObject();
}

std::string CloudPassword() { return CloudOfSite().value(QStringLiteral("password")).toString().toStdString(); }

// Looks at the raw bytes of the database and of its write-ahead log, since SQLite may hold
// committed pages in the log that have not reached the main file. A file that does not open is
// skipped; the log is normally gone after a clean close.
bool DbContains(const QByteArray& text)
{
    for (const char* name : {"svc.db", "svc.db-wal"}) {
        QFile f(TestEnv::DataDir() + QLatin1String(name));
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text))
            return true;
    }
    return false;
}

} // namespace

// Unlock, push subscription, the per-user initialisation, forced logout and
// the favourites root.
class TestSessionOps : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so a lock-out
    // or login left by one row does not reach the next.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::ClearFaults();
    }

    void needASession_data()
    {
        QTest::addColumn<int>("op");
        QTest::newRow("unlock") << 0;
        QTest::newRow("callback") << 1;
        QTest::newRow("push subscription") << 2;
        QTest::newRow("initialisation") << 3;
        QTest::newRow("favourites root") << 4;
    }
    void needASession()
    {
        QFETCH(int, op);
        // A refused call must leave its output alone. This matters for the favourites row, where
        // root still has to be -1 at the end; the other rows do not touch it.
        long long root = -1;
        int code = 0;
        switch (op) {
        case 0: code = SessionSvc()->SessionUnlock("x"); break;
        case 1: code = SessionSvc()->SessionSetCallBack(); break;
        case 2: code = SessionSvc()->SubscribePushInfo(); break;
        case 3: code = SessionSvc()->SwitchUserInitialize(); break;
        // Takes op 4, and would also take any row added without a case of its own.
        default: code = SessionSvc()->GetCollectRoot(root); break;
        }
        QCOMPARE(code, 2022);
        QCOMPARE(root, -1LL);
    }

    void unlockChecksTheSessionUsersPassword()
    {
        QCOMPARE(TestEnv::Login("manager"), 0);
        QCOMPARE(SessionSvc()->SessionUnlock(TestEnv::PasswordOf("operator")), 5013); // another user's
        QCOMPARE(SessionSvc()->SessionUnlock(""), 5013);
        // A success clears the count. If the two failures above still counted, the third guess
        // below would be the fifth failure and the fourth would get 2059 instead of 5013.
        QCOMPARE(SessionSvc()->SessionUnlock(TestEnv::PasswordOf("manager")), 0);
        QCOMPARE(SessionSvc()->SessionGetLoginStatus(), 1);
        // Guessing at the lock counts like guessing at the login.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(SessionSvc()->SessionUnlock("guess"), 5013);
        // The account is locked by now, so even the right password is turned away, with 2059
        // rather than 5013.
        QCOMPARE(SessionSvc()->SessionUnlock(TestEnv::PasswordOf("manager")), 2059);
        QVERIFY(!TestEnv::ReadServiceLog().contains(QStringLiteral("guess")));
    }

    void initialisationReportsItsStepsFromTheLibrary()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetSwitchUserInitializeMs(300);
        SessionRecorder recorder(EVENT_GROUP_LOGIN);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(SessionSvc()->SwitchUserInitialize(), 0);
        // The call blocks for the 300 ms set above; 10 ms are allowed for timer rounding.
        QVERIFY(timer.elapsed() >= 290);
        // The call can return before its last event is delivered, so the list is read once the
        // service is idle.
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(recorder.Params(52), (QList<long long>{17, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
        // Means something because the comparison before it has shown that ten events came.
        QVERIFY(recorder.AllOffThread(QThread::currentThread()));
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Session initialised [admin]")));
    }

    void aLogoutEndsTheInitialisationEarly()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Long enough for the logout to land in the middle: ending in under 2500 ms then proves
        // that the 3000 ms were cut short.
        SimControl::SetSwitchUserInitializeMs(3000);
        SessionRecorder recorder(EVENT_GROUP_LOGIN);
        int code = -1;
        // The initialisation blocks its caller, so it runs on a worker and leaves this thread free
        // to log out.
        std::unique_ptr<QThread> worker(QThread::create([&code] { code = SessionSvc()->SwitchUserInitialize(); }));
        QElapsedTimer timer;
        timer.start();
        worker->start();
        // Waits for the first step, so that the logout meets a running initialisation and not one
        // that has yet to begin, which would answer 2022 as well.
        QTRY_VERIFY(!recorder.Params(52).isEmpty());
        QCOMPARE(SessionSvc()->SessionLogout(), 0);
        // The worker must have finished before code is read, as it writes that variable without a
        // lock.
        QVERIFY(worker->wait(2000));
        QCOMPARE(code, 2022);
        QVERIFY(timer.elapsed() < 2500);
        QVERIFY(SimControl::WaitIdle(15000));
        // A full run reports ten steps, 17 to 26, so fewer than ten shows that the rest were
        // dropped.
        QVERIFY(recorder.Params(52).size() < 10);
        // A negative value puts back the default of 1500 ms.
        SimControl::SetSwitchUserInitializeMs(-1);
        QCOMPARE(SimControl::SwitchUserInitializeMs(), 1500);
    }

    void forcedLogoutEndsTheSessionWithItsReason()
    {
        QCOMPARE(TestEnv::Login("operator"), 0);
        QCOMPARE(SessionSvc()->SessionSetCallBack(), 0);
        SessionRecorder recorder(EVENT_GROUP_LOGIN);
        SimControl::ForceLogout(5);
        // The session is over as soon as ForceLogout returns, while the event that carries the
        // reason, here 5, may still be on its way; hence the wait that follows.
        QCOMPARE(SessionSvc()->SessionGetLoginStatus(), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(recorder.Params(53), QList<long long>{5});
        // Renewing the subscription needs a session again.
        QCOMPARE(SessionSvc()->SubscribePushInfo(), 2022);
    }

    void favouritesRootOfTheSite()
    {
        QCOMPARE(TestEnv::Login("operator"), 0);
        long long root = -1;
        QCOMPARE(SessionSvc()->GetCollectRoot(root), 0);
        QVERIFY(root > 1); // not the physical root
        // Asking twice must give the same root, not create a second one.
        long long again = -1;
        QCOMPARE(SessionSvc()->GetCollectRoot(again), 0);
        QCOMPARE(again, root);
    }
};

// The simulated cloud account: its login, devices, device sessions and the
// NAT type.
class TestCloudAccount : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::ClearFaults();
    }

    void accountLogin_data()
    {
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("user");
        // A flag instead of the password itself, which comes from the site description.
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<int>("code");
        QTest::newRow("ok") << 1 << "demo" << true << 0;
        QTest::newRow("name in other case") << 1 << "DEMO" << true << 0;
        QTest::newRow("wrong password") << 1 << "demo" << false << 5013;
        // Area 0 exists but does not know this account, so the answer is the same as for a wrong
        // password. Area 7 below does not exist and is refused as a bad argument, with 2.
        QTest::newRow("other area") << 0 << "demo" << true << 5013;
        QTest::newRow("unknown account") << 1 << "nobody" << true << 5013;
        QTest::newRow("no such area") << 7 << "demo" << true << 2;
    }
    void accountLogin()
    {
        QFETCH(int, area);
        QFETCH(QString, user);
        QFETCH(bool, rightPassword);
        QFETCH(int, code);
        QCOMPARE(SessionSvc()->SessionLoginCloud(area, user.toStdString(), rightPassword ? CloudPassword() : "nope"), code);
        std::list<CCloudDevBean> devices;
        QCOMPARE(SessionSvc()->SessiongGetCloudDeviceInfo(devices), code == 0 ? 0 : 2022);
        // An account login is not yet a session with a server.
        QCOMPARE(SessionSvc()->SessionGetLoginStatus(), 0);
    }

    void devicesOwnThenShared()
    {
        QCOMPARE(SessionSvc()->SessionLoginCloud(1, "demo", CloudPassword()), 0);
        std::list<CCloudDevBean> devices;
        QCOMPARE(SessionSvc()->SessiongGetCloudDeviceInfo(devices), 0);
        QStringList rows;
        for (const CCloudDevBean& d : devices)
            rows << QStringLiteral("%1 %2 %3").arg(QString::fromStdString(d.strDevId)).arg(d.nStatus).arg(QString::fromStdString(d.strUserName));
        // The order counts: the account's own three devices, then the two shared with it. The
        // middle number is the online state: VMS-3F7A2C01 with 1 can be logged in to, VMS-3F7A2C03
        // with 0 answers 2005 in deviceLogin.
        QCOMPARE(rows, (QStringList{"VMS-3F7A2C01 1 admin", "VMS-3F7A2C02 1 operator", "VMS-3F7A2C03 0 admin",
                                    "VMS-81D04E11 1 manager", "VMS-81D04E12 0 operator"}));
    }

    void deviceLogin_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("code");
        QTest::newRow("own online") << "VMS-3F7A2C01" << 0;
        QTest::newRow("shared online") << "VMS-81D04E11" << 0;
        QTest::newRow("offline") << "VMS-3F7A2C03" << 2005;
        QTest::newRow("not the account's") << "VMS-00000000" << 8;
        QTest::newRow("no id") << "" << 2;
    }
    void deviceLogin()
    {
        QFETCH(QString, device);
        QFETCH(int, code);
        CCloudDevBean dev;
        // Only the id is filled in; the service finds the device's state and user in the account's
        // list.
        dev.strDevId = device.toStdString();
        QCOMPARE(SessionSvc()->SessionLoginCloudDev(dev), 2022); // the account first
        QCOMPARE(SessionSvc()->SessionLoginCloud(1, "demo", CloudPassword()), 0);
        QCOMPARE(SessionSvc()->SessionLoginCloudDev(dev), code);
        QCOMPARE(SessionSvc()->SessionGetLoginStatus(), code == 0 ? 1 : 0);
        if (code != 0)
            return;
        CUserBean user;
        QCOMPARE(SessionSvc()->SessionQueryUserInfo(user), 0);
        // For a cloud session the server field holds the device id in place of an address.
        QCOMPARE(user.strServer, device.toStdString());
        QVERIFY(user.strPassword.empty());
        QCOMPARE(SessionSvc()->SessionLoginCloudDev(dev), 12); // one session at a time
        // The device session outlives a logout of itself: the account stays,
        // so another device can be chosen.
        QCOMPARE(SessionSvc()->SessionLogout(), 0);
        CCloudDevBean other;
        other.strDevId = "VMS-3F7A2C02";
        QCOMPARE(SessionSvc()->SessionLoginCloudDev(other), 0);
        QCOMPARE(SessionSvc()->SessionQueryUserInfo(user), 0);
        // The user comes from the device's entry: VMS-3F7A2C02 is listed with operator, so the
        // session is operator's although the account is demo.
        QCOMPARE(user.strUserName, std::string("operator"));
        // Unlocking a cloud session takes the account's password.
        QCOMPARE(SessionSvc()->SessionUnlock(TestEnv::PasswordOf("operator")), 5013);
        QCOMPARE(SessionSvc()->SessionUnlock(CloudPassword()), 0);
    }

    void aServerLoginLeavesTheAccount()
    {
        QCOMPARE(SessionSvc()->SessionLoginCloud(1, "demo", CloudPassword()), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        std::list<CCloudDevBean> devices;
        // Logging in to a server directly drops the account login, so its device list is refused
        // as if the account had never logged in.
        QCOMPARE(SessionSvc()->SessiongGetCloudDeviceInfo(devices), 2022);
    }

    void accountPasswordIsOnlyAHash()
    {
        // The mistyped password contains the real one, so the search below also catches a failed
        // attempt that was written out in clear.
        QCOMPARE(SessionSvc()->SessionLoginCloud(1, "demo", "typo-" + CloudPassword()), 5013);
        QCOMPARE(SessionSvc()->SessionLoginCloud(1, "demo", CloudPassword()), 0);
        const QByteArray secret = QByteArray::fromStdString(CloudPassword());
        // Stops the service first, so that its database is closed and what it had to write is in
        // the files.
        SVC_VERIFY(SessionSvc()->CleanupService());
        QVERIFY(!DbContains(secret));
        QVERIFY(!TestEnv::ReadServiceLog().toUtf8().contains(secret));
    }

    void natType()
    {
        int type = -1;
        QCOMPARE(SessionSvc()->GetNatType(1, type), 0);
        QCOMPARE(type, CloudOfSite().value(QStringLiteral("natType")).toInt());
        // Reset so that the refused call can be seen to leave the output untouched.
        type = -1;
        QCOMPARE(SessionSvc()->GetNatType(9, type), 2);
        QCOMPARE(type, -1);
    }
};

// The update look-up from the local description and the package download:
// a copy with progress events, checked, never run.
class TestUpgrade : public QObject
{
    Q_OBJECT
private:
    CDeviceBean Info()
    {
        CDeviceBean info;
        SVC_EXPECT(SessionSvc()->GetCheckUpgradeInfo(info));
        return info;
    }
    // The recorder is attached before the query so that event 128, which ends the look-up, cannot
    // be missed. A wait that times out is not reported here; the caller notices by the state it
    // compares.
    CDeviceBean LookUp()
    {
        SessionRecorder recorder(EVENT_GROUP_UPGRADE);
        SVC_EXPECT(SessionSvc()->QueryUpgradeInfo());
        (void)QTest::qWaitFor([&recorder] { return !recorder.Params(128).isEmpty(); });
        return Info();
    }
    static QString Bag() { return TestEnv::DataDir() + QStringLiteral("UpgradeBag/"); }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::ClearFaults();
        // The tests list this folder, so a package from an earlier one would spoil their result.
        QDir(Bag()).removeRecursively();
    }

    void lookUp_data()
    {
        QTest::addColumn<bool>("override");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("package");
        // Without an override the version comes from the local description, here 1.1.0.
        QTest::newRow("description") << false << ""
                                     << "Corvane_1.1.0.pkg";
        QTest::newRow("newer") << true << "7.2"
                               << "Corvane_7.2.pkg";
        QTest::newRow("this one") << true << CORVANE_VERSION << "";
        QTest::newRow("older") << true << "0.9.9"
                               << "";
        QTest::newRow("none") << true << ""
                              << "";
        // Such text must not find its way into a package name, which later becomes part of a file
        // path.
        QTest::newRow("not a version") << true << "../../x"
                                       << "";
    }
    void lookUp()
    {
        QFETCH(bool, override);
        QFETCH(QString, version);
        QFETCH(QString, package);
        QCOMPARE(Info().nUpgradeState, 0);
        if (override)
            SimControl::SetUpgradeAvailable(version.toStdString());
        const CDeviceBean info = LookUp();
        // The state is 21 whether or not there is something newer; an empty package name is what
        // tells that there is nothing to fetch.
        QCOMPARE(info.nUpgradeState, 21);
        QCOMPARE(info.strPackageType, std::string("corvane"));
        QCOMPARE(QString::fromStdString(info.strPackageName), package);
    }

    void downloadCopiesWithProgressAndRunsNothing()
    {
        const CDeviceBean info = LookUp();
        // Attached after the look-up, so it holds just the events of the download.
        SessionRecorder recorder(EVENT_GROUP_UPGRADE);
        QString path;
        QCOMPARE(SessionSvc()->GetFilePath(path), 8);
        // Download accepts only what the look-up offered: another package name is not found, 8,
        // and another type is a bad argument, 2.
        CDeviceBean wrong = info;
        wrong.strPackageName = "Corvane_9.pkg";
        QCOMPARE(SessionSvc()->Download(wrong), 8);
        wrong = info;
        wrong.strPackageType = "other";
        QCOMPARE(SessionSvc()->Download(wrong), 2);

        QCOMPARE(SessionSvc()->Download(info), 0);
        // Download returns while the copy is still running, state 36; event 130 marks its end and
        // state 37.
        QCOMPARE(Info().nUpgradeState, 36);
        QTRY_VERIFY(recorder.Params(130).size() == 1);
        const CDeviceBean done = Info();
        QCOMPARE(done.nUpgradeState, 37);
        QCOMPARE(done.nDownloadProgress, 100);
        QVERIFY(recorder.Params(129).size() >= 10);
        QCOMPARE(SessionSvc()->GetFilePath(path), 0);
        QCOMPARE(path, Bag() + QString::fromStdString(info.strPackageName));
        QFile copy(path);
        QFile origin(TestEnv::BinDir() + QStringLiteral("res/update/corvane-client-1.1.0.pkg"));
        QVERIFY(copy.open(QIODevice::ReadOnly) && origin.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), origin.readAll());
        QVERIFY(!(copy.permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
        // Exactly one file, so no partial copy was left beside the finished one.
        QCOMPARE(QDir(Bag()).entryList(QDir::Files), QStringList{QString::fromStdString(info.strPackageName)});
        // A new look-up keeps the downloaded package.
        QCOMPARE(LookUp().nUpgradeState, 37);
    }

    void cancelLeavesNoFile()
    {
        const CDeviceBean info = LookUp();
        SessionRecorder recorder(EVENT_GROUP_UPGRADE);
        QCOMPARE(SessionSvc()->CancelDownload(), 0); // nothing running: nothing happens
        QCOMPARE(SessionSvc()->Download(info), 0);
        // The first progress event shows that the copy is under way, so the cancel interrupts a
        // real download.
        QTRY_VERIFY(!recorder.Params(129).isEmpty());
        QCOMPARE(SessionSvc()->CancelDownload(), 0);
        QTRY_COMPARE(recorder.Params(131).size(), 1);
        // Back to the state after a look-up, from which the download can be started again.
        QCOMPARE(Info().nUpgradeState, 21);
        QVERIFY(recorder.Params(130).isEmpty());
        QVERIFY(QDir(Bag()).entryList(QDir::Files).isEmpty());
    }

    void checkGivesTheGoAhead()
    {
        SessionRecorder recorder(EVENT_GROUP_UPGRADE);
        SimControl::SetUpgradeAvailable("");
        QCOMPARE(SessionSvc()->CheckUpgradeInfo(), 0);
        // Idle is awaited before checking that no event 132 came; looking sooner would pass merely
        // because it was still pending.
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(recorder.Params(132).isEmpty());
        SimControl::SetUpgradeAvailable("2.0");
        QCOMPARE(SessionSvc()->CheckUpgradeInfo(), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(recorder.Params(132).size(), 1);
        // The go-ahead moves the state to 36 without a call to Download.
        QCOMPARE(Info().nUpgradeState, 36);
        QCOMPARE(Info().strPackageName, std::string("Corvane_2.0.pkg"));
    }
};

// These lines stay at the end: the moc output included after them needs the full definitions of
// the classes above.
CORVANE_TEST(TestSessionOps)
CORVANE_TEST(TestCloudAccount)
CORVANE_TEST(TestUpgrade)
#include "tst_sessionops.moc"
