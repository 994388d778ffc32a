/*
 * Drives CServiceManager through capabilities, permissions, disk removal, push delivery and the
 * alarm record, and compares the answers with fixed expectations. Each test starts from the fresh
 * service that init() makes, logs in whichever user it needs and changes conditions through
 * SimControl or, for the disks, through the store itself. Results come back either as return
 * values and filled records or through the two observers, which collect notifications under a
 * lock. Where a setting has to survive a restart, the test calls CleanupService and then
 * StartupService before reading it again.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/Store.h"

#include <sqlite3.h>

#include <QtTest/QtTest>

#include <algorithm>
#include <functional>
#include <mutex>
#include <vector>

namespace {

// Keeps each reported state in order of arrival. The int is copied inside the callback, so the
// pointer is not needed afterwards, and the lock lets a notification come in on another thread
// while the test is polling.
class SoundObserver : public IObserver<int>
{
public:
    void OnNotify(int* pState) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        states.push_back(*pState);
    }
    // Hands out a copy made under the lock, so a comparison works on a fixed snapshot even if
    // another notification is appended meanwhile.
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return states;
    }
    std::mutex mutex;
    std::vector<int> states;
};

// Collects whole events by value, with the same locking as SoundObserver. Nothing is ever removed,
// so the size is the total since the observer was created.
class EventObserver : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* pEvent) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(*pEvent);
    }
    std::vector<CEventBean> Events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    std::mutex mutex;
    std::vector<CEventBean> events;
};

} // namespace

// Module capabilities, the session user's permissions, the recorders'
// disks and the alarm-sound record with its observers.
class TestCapability : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

private slots:
    // Qt Test calls this before every test function and again before every data row. The "nobody
    // logged in" row depends on that: the user of the row before it must be gone.
    void init() { QCOMPARE(TestEnv::FreshService(), 0); }

    void capabilitiesAreOnUntilSwitchedOffAndOutliveARestart()
    {
        for (int id = 0; id < 25; ++id)
            QCOMPARE(svc()->GetUiCapability(id), 1);
        // The valid ids are 0 to 24. The neighbours on both sides answer 0, the same as a module
        // that is switched off, not an error code.
        QCOMPARE(svc()->GetUiCapability(-1), 0);
        QCOMPARE(svc()->GetUiCapability(25), 0);
        SimControl::SetCapability(18, false);
        SimControl::SetCapability(99, false); // unknown: ignored
        QCOMPARE(svc()->GetUiCapability(18), 0);
        // The neighbouring id shows that the switch touched one module and not the whole set.
        QCOMPARE(svc()->GetUiCapability(17), 1);
        // Kept with the site, not in the process.
        QCOMPARE(svc()->CleanupService(), 0);
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(svc()->GetUiCapability(18), 0);
        SimControl::SetCapability(18, true);
        QCOMPARE(svc()->GetUiCapability(18), 1);
        // A fresh site offers everything again.
        SimControl::SetCapability(3, false);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(svc()->GetUiCapability(3), 1);
    }

    void permissionsFollowTheUserLevel_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QList<int>>("held");
        QList<int> all;
        for (int id = 0; id < 42; ++id)
            all << id;
        QTest::newRow("administrator") << "admin" << all;
        QTest::newRow("manager") << "manager" << all;
        // The test walks through all 42 ids, so this row also proves that the other 39 are denied
        // to an operator.
        QTest::newRow("operator") << "operator" << QList<int>{0, 1, 36};
        QTest::newRow("nobody logged in") << "" << QList<int>{};
    }
    void permissionsFollowTheUserLevel()
    {
        QFETCH(QString, user);
        QFETCH(QList<int>, held);
        // An empty name stands for no login at all; the queries then run without a session user.
        if (!user.isEmpty())
            QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        for (int id = 0; id < 42; ++id)
            QCOMPARE(svc()->SessionQueryUserPermission(id), held.contains(id) ? 1 : 0);
        QCOMPARE(svc()->SessionQueryUserPermission(-1), 0);
        QCOMPARE(svc()->SessionQueryUserPermission(42), 0);
    }

    void overridesWinOverTheLevelUntilCleared()
    {
        QCOMPARE(TestEnv::Login("operator"), 0);
        // One override grants what an operator lacks (31) and the other takes away what an
        // operator holds (36). Id 0 has no override and must still follow the level.
        SimControl::SetPermissionOverride(31, true);
        SimControl::SetPermissionOverride(36, false);
        QCOMPARE(svc()->SessionQueryUserPermission(31), 1);
        QCOMPARE(svc()->SessionQueryUserPermission(36), 0);
        QCOMPARE(svc()->SessionQueryUserPermission(0), 1);
        SimControl::ClearPermissionOverrides();
        QCOMPARE(svc()->SessionQueryUserPermission(31), 0);
        QCOMPARE(svc()->SessionQueryUserPermission(36), 1);
        // Nobody logged in holds nothing, overrides or not.
        SimControl::SetPermissionOverride(31, true);
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(svc()->SessionQueryUserPermission(31), 0);
        // A reset forgets them.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        QCOMPARE(svc()->SessionQueryUserPermission(31), 0);
    }

    void diskRemovalIsStoredAndRaisesEvent101()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        int mode = 0;
        QCOMPARE(svc()->GetDiskMode(false, mode), 0);
        // The mode has to be non-zero before the removal, otherwise the 0 expected later would
        // prove nothing.
        QVERIFY(mode != 0);
        EventObserver observer;
        // Attached before the removal, so that the event cannot pass unheard.
        QCOMPARE(svc()->AttachServiceEvent(&observer, EVENT_GROUP_MAIN_23), 0);
        SimControl::RemoveDisk();
        // The mode and the event list are read once below, without polling, so the simulation must
        // have finished its work first.
        QVERIFY(SimControl::WaitIdle(15000));
        // A value that is neither the old mode nor the expected one: the 0 below can only have
        // been written by the call.
        mode = 7;
        QCOMPARE(svc()->GetDiskMode(true, mode), 0);
        QCOMPARE(mode, 0);
        std::vector<CEventBean> events = observer.Events();
        QCOMPARE(int(events.size()), 1);
        QCOMPARE(events[0].nType, 101);
        QCOMPARE(events[0].lParam2, 1LL);
        // Nothing left to remove: no second event.
        SimControl::RemoveDisk();
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(int(observer.Events().size()), 1);
        // The observer is a local object whose address the service was given, so it is detached
        // before it goes out of scope.
        SVC_VERIFY(svc()->DetachServiceEvent(&observer, EVENT_GROUP_MAIN_23));
        // The store keeps the removal across a restart.
        QCOMPARE(svc()->CleanupService(), 0);
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(svc()->GetDiskMode(false, mode), 0);
        QCOMPARE(mode, 0);
    }

    // The installation's edition: the site's flags, and as kinds the modules
    // the server offers; readable before login (the title bar asks early).
    void editionAndKinds()
    {
        CDeviceVerInfo version;
        version.nCustomerService = 0;
        QCOMPARE(svc()->GetDevVersion(version), 0);
        QCOMPARE(version.nCustomerService, 1);
        QCOMPARE(version.nInternational, 1);
        // Counting instead of searching also catches a kind that is listed twice.
        QVERIFY(std::count(version.listKind.begin(), version.listKind.end(), 10) == 1);
        QVERIFY(std::count(version.listKind.begin(), version.listKind.end(), 14) == 1);
        SimControl::SetCapability(10, false);
        QCOMPARE(svc()->GetDevVersion(version), 0);
        QVERIFY(std::count(version.listKind.begin(), version.listKind.end(), 10) == 0);
        // 25 modules less the one switched off. The same record is filled twice, so the call must
        // replace the list; appending would leave 25 + 24 = 49 entries.
        QCOMPARE(int(version.listKind.size()), 24);
    }

    // Pushed information (here the removal of the recorders' disks) reaches
    // a session only while it is subscribed.
    void pushesFollowTheSubscription()
    {
        // This login makes no subscription, which is why the first removal below must go unheard.
        QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "manager", TestEnv::PasswordOf("manager")), 0);
        EventObserver pushes;
        EventObserver lost;
        QCOMPARE(svc()->AttachServiceEvent(&pushes, EVENT_GROUP_MAIN_23), 0);
        QCOMPARE(svc()->AttachServiceEvent(&lost, EVENT_GROUP_PUSH), 0);
        // Puts the disks back, removes them again and returns the running total of events, not the
        // number caused by this one removal.
        auto pushed = [&] {
            // Disks back in first, so that every removal has something to report.
            Svc::Store::Instance().Write([](sqlite3* db) { return Svc::Store::Exec(db, "UPDATE disks SET removed=0") ? 0 : 1001; });
            SimControl::RemoveDisk();
            SimControl::WaitIdle(15000);
            return int(pushes.Events().size());
        };
        QCOMPARE(pushed(), 0); // logged in, not subscribed

        // Each step subscribes or unsubscribes; then the pushes counted so far.
        const struct
        {
            const char* szStep;
            std::function<int()> fn;
            int nPushes;
        } steps[] = {
            {"callback", [this] { return svc()->SessionSetCallBack(); }, 1},
            {"subscription lost", [] { SimControl::DropPushSubscription(); return 0; }, 1},
            {"subscribed again", [this] { return svc()->SubscribePushInfo(); }, 2},
            {"a new session without callback", [this] {
                 // A failed logout returns its code at once, so the step fails under its own name
                 // and no login is tried on top of the old session.
                 if (const int rc = svc()->SessionLogout())
                     return rc;
                 return svc()->SessionLogin("127.0.0.1", 9000, "admin", TestEnv::PasswordOf("admin"));
             },
             2},
        };
        // The totals run 0, 1, 1, 2, 2. A total that stays the same means the removal took place
        // but was not delivered to the session.
        for (const auto& step : steps) {
            QVERIFY2(step.fn() == 0, step.szStep);
            QVERIFY2(pushed() == step.nPushes, step.szStep);
        }
        const std::vector<CEventBean> told = lost.Events();
        // The dropped subscription is reported once. The later logout also ends a subscription,
        // yet it adds no event here.
        QCOMPARE(int(told.size()), 1);
        QCOMPARE(told[0].nType, 105);
        SVC_VERIFY(svc()->DetachServiceEvent(&pushes, EVENT_GROUP_MAIN_23));
        SVC_VERIFY(svc()->DetachServiceEvent(&lost, EVENT_GROUP_PUSH));
    }

    void alarmRecordDefaultsAndChecks()
    {
        // Shared by every user: written under alarm configuration.
        QCOMPARE(TestEnv::Login("admin"), 0);
        CAlarmParam record;
        // Spoiled on purpose, so that the comparison with a default record shows the call really
        // filled it in.
        record.nSoundOn = 9;
        QCOMPARE(svc()->GetSysConfig(200, &record), 0);
        QCOMPARE(record, CAlarmParam());
        QCOMPARE(record.nSoundOn, 1);
        QCOMPARE(record.nRepeatCount, 1);

        record.nRepeatCount = 5;
        record.nPlaybackBefore = 30;
        record.strMotionSound = "/sounds/motion.wav";
        QCOMPARE(svc()->SetSysConfig(200, &record), 0);
        CAlarmParam back;
        QCOMPARE(svc()->GetSysConfig(200, &back), 0);
        QCOMPARE(back, record);

        // Each entry spoils a single field of an otherwise valid record, so a refusal can be put
        // down to that field. The repeat count is not a plain range: 1 and 5 are accepted while 2
        // is refused.
        const std::vector<std::function<void(CAlarmParam&)>> invalid = {
            [](CAlarmParam& r) { r.nRepeatCount = 2; },
            [](CAlarmParam& r) { r.nSoundOn = 2; },
            [](CAlarmParam& r) { r.nPlaybackAfter = -1; },
            [](CAlarmParam& r) { r.nPlaybackBefore = 86401; },
            [](CAlarmParam& r) { r.nSoundMode = 3; },
            [](CAlarmParam& r) { r.strOtherSound = std::string(2000, 'a'); },
        };
        for (const auto& spoil : invalid) {
            CAlarmParam bad = record;
            spoil(bad);
            QCOMPARE(svc()->SetSysConfig(200, &bad), 2);
        }
        // The stored record must be the one from before the refusals; a partly applied write would
        // show up here.
        QCOMPARE(svc()->GetSysConfig(200, &back), 0);
        QCOMPARE(back, record);
    }

    void soundObserversHearEveryStoredChange()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        SoundObserver a;
        SoundObserver b;
        QCOMPARE(svc()->AlarmSoundAttachEvent(&a), 0);
        QCOMPARE(svc()->AlarmSoundAttachEvent(&b), 0);
        QCOMPARE(svc()->AlarmSoundAttachEvent(nullptr), 2);

        CAlarmParam record;
        SVC_VERIFY(svc()->GetSysConfig(200, &record));
        record.nSoundOn = 0;
        QCOMPARE(svc()->SetSysConfig(200, &record), 0);
        // Polled, because the notification may arrive after SetSysConfig has returned.
        QTRY_COMPARE(a.States(), std::vector<int>{0});
        QTRY_COMPARE(b.States(), std::vector<int>{0});

        // A refused write changes nothing and reports nothing.
        CAlarmParam bad = record;
        bad.nRepeatCount = 4;
        QCOMPARE(svc()->SetSysConfig(200, &bad), 2);
        // Back to the defaults: sound on again.
        QCOMPARE(svc()->ResetSysConfig(200), 0);
        // Exactly {0, 1} also proves that the refused write was silent, since a report from it
        // would stand between the two states.
        QTRY_COMPARE(a.States(), (std::vector<int>{0, 1}));

        // No report after detach.
        QCOMPARE(svc()->AlarmSoundDetachEvent(&a), 0);
        record.nSoundOn = 0;
        QCOMPARE(svc()->SetSysConfig(200, &record), 0);
        // Waiting for b comes first. Once b has heard the third change, the unchanged list of a
        // means it was left out; checked earlier, it might only mean that the report was still on
        // its way.
        QTRY_COMPARE(b.States(), (std::vector<int>{0, 1, 0}));
        QCOMPARE(a.States(), (std::vector<int>{0, 1}));
        SVC_VERIFY(svc()->AlarmSoundDetachEvent(&b));
    }
};

CORVANE_TEST(TestCapability)
#include "tst_capability.moc"
