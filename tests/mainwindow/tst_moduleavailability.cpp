#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "mainwindow/frame.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

namespace {

// Capability, permissions and user levels of every module button.
struct Rule
{
    int nCapability;
    QList<int> listPermission;
    int nLowestLevel = USER_LEVEL_OPERATOR;
};
const Rule kRules[25] = {
    // button: capability, permission ids of which one suffices, lowest level offered
    /* HOME */ {UI_CAP_HOME, {}},
    /* LIVE */ {UI_CAP_LIVE, {0}},
    /* PLAYBACK */ {UI_CAP_PLAYBACK, {1}},
    /* EMAP */ {UI_CAP_MAP, {3, 4}},
    /* VIDEO_WALL */ {UI_CAP_VIDEO_WALL, {7, 8}},
    /* VIEW */ {UI_CAP_VIEW, {9}},
    /* ALARM_CONFIG */ {UI_CAP_ALARM_CONFIG, {2}},
    /* ALARM_RECORD */ {UI_CAP_ALARM_RECORDS, {}},
    /* SYS_CONFIG */ {UI_CAP_SYSTEM_CONFIG, {35}},
    /* SEQUENCE */ {UI_CAP_SEQUENCE, {11}},
    /* AUDIO */ {UI_CAP_AUDIO, {5, 6}},
    /* PEOPLE_COUNTING */ {UI_CAP_PEOPLE_COUNTING, {13}},
    /* ALARM_PANEL */ {UI_CAP_ALARM_PANEL, {14, 15}},
    /* DOOR_ACCESS */ {UI_CAP_DOOR_ACCESS, {16, 17, 18, 19}},
    /* FACE */ {UI_CAP_FACE, {20, 21, 22, 23, 24}},
    /* LPR */ {UI_CAP_VEHICLE, {25, 26, 27, 28}},
    /* DEVICES */ {UI_CAP_DEVICES, {31}},
    /* USERS */ {UI_CAP_USERS, {32}},
    /* RECORD_PLAN */ {UI_CAP_RECORD_SCHEDULE, {}, USER_LEVEL_ADMIN},
    /* OPERATION_LOG */ {UI_CAP_LOG, {}},
    /* ACCESS_CONTROL */ {UI_CAP_ACCESS_CONTROL, {38, 39, 40, 41}},
    /* ATTENDANCE */ {UI_CAP_ATTENDANCE, {16, 17, 18, 19}},
    /* SCREEN_CONTROL */ {UI_CAP_SCREEN_CONTROL, {7}},
    /* BEHAVIOR */ {UI_CAP_BEHAVIOR, {37}},
    /* MIX_DETECTION */ {UI_CAP_MIXED_DETECTION, {29, 30}},
};

int PermissionCalls()
{
    int n = 0;
    for (const SimControl::CallRecord& call : SimControl::CallLog())
        n += call.strOp == "SessionQueryUserPermission" ? 1 : 0;
    return n;
}

} // namespace

// Which module buttons a user is offered and which pages may be opened:
// every button against its capability, its permissions and, for three
// pages, the recorders' disks.
class TestModuleAvailability : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A row of the button table changes only the session, capabilities
        // and permission overrides: those are put back as a fresh site has
        // them, rather than the site built again for each of its rows.
        const bool buttons = QByteArray(QTest::currentTestFunction()) == "buttons";
        if (buttons && m_bButtonSite) {
            CServiceManager* svc = CServiceManager::GetInstance();
            SVC_VERIFY(svc->SessionLogout());
            SimControl::ClearPermissionOverrides();
            for (int c = 0; c < kCapabilities; ++c) {
                SimControl::SetCapability(c, m_abCapability[c]);
                QCOMPARE(svc->GetUiCapability(c), m_abCapability[c] ? 1 : 0);
            }
        } else {
            QCOMPARE(TestEnv::FreshService(), 0);
            m_bButtonSite = buttons;
            for (int c = 0; c < kCapabilities; ++c)
                m_abCapability[c] = CServiceManager::GetInstance()->GetUiCapability(c) != 0;
        }
        SimControl::ClearCallLog();
    }

    void buttons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("capability");
        // -1: the user's own permissions; otherwise only this one of the
        // button's permissions is held (its others are withdrawn).
        QTest::addColumn<int>("onlyPermission");
        QTest::addColumn<int>("expected");
        for (int btn = 0; btn < 25; ++btn) {
            const Rule& rule = kRules[btn];
            const QByteArray name = QByteArray::number(btn);
            QTest::newRow((name + " admin").constData()) << btn << "admin" << true << -1 << 1;
            QTest::newRow((name + " no capability").constData()) << btn << "admin" << false << -1 << 0;
            // The seeded operator holds live view and playback, nothing else.
            const bool operatorHolds = (rule.listPermission.isEmpty() || rule.listPermission.contains(0)
                                        || rule.listPermission.contains(1))
                                       && rule.nLowestLevel >= USER_LEVEL_OPERATOR;
            QTest::newRow((name + " operator").constData()) << btn << "operator" << true << -1 << (operatorHolds ? 1 : 0);
            QTest::newRow((name + " manager").constData()) << btn << "manager" << true << -1 << 1;
            if (!rule.listPermission.isEmpty() && rule.nLowestLevel >= USER_LEVEL_OPERATOR) {
                QTest::newRow((name + " none held").constData()) << btn << "admin" << true << -2 << 0;
                // Any one permission of the row suffices, the last one too.
                QTest::newRow((name + " last held").constData()) << btn << "operator" << true << rule.listPermission.last() << 1;
            }
        }
    }
    void buttons()
    {
        QFETCH(int, button);
        QFETCH(QString, user);
        QFETCH(bool, capability);
        QFETCH(int, onlyPermission);
        QFETCH(int, expected);
        QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        const Rule& rule = kRules[button];
        SimControl::SetCapability(rule.nCapability, capability);
        if (onlyPermission != -1)
            for (int perm : rule.listPermission)
                SimControl::SetPermissionOverride(perm, perm == onlyPermission);
        SimControl::ClearCallLog();
        QCOMPARE(Frame::IsModuleAvailable(button), expected);
        // Without the capability no permission is asked.
        if (!capability)
            QCOMPARE(PermissionCalls(), 0);
    }

    void accessControlAsksAllFourPermissions()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::ClearCallLog();
        QCOMPARE(Frame::IsModuleAvailable(20), 1);
        QCOMPARE(PermissionCalls(), 4);
        // Live view stops at the first permission held.
        SimControl::ClearCallLog();
        QCOMPARE(Frame::IsModuleAvailable(3), 1);
        QCOMPARE(PermissionCalls(), 1);
    }

    void unknownIdsAreLoggedAndUnavailable()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(Frame::IsModuleAvailable(25), 0);
        QCOMPARE(Frame::IsModuleAvailable(-1), 0);
        QCOMPARE(Frame::IsPageAvailable(26), 0);
        const QString log = TestEnv::ReadServiceLog();
        QVERIFY(log.contains(QLatin1String("Invalid btn [25]")));
        QVERIFY(log.contains(QLatin1String("Invalid btn [-1]")));
        QVERIFY(log.contains(QLatin1String("Invalid tab page [26]")));
    }

    void pagesFollowTheirButtonAndTheDisks_data()
    {
        QTest::addColumn<bool>("disk");
        QTest::newRow("with disks") << true;
        QTest::newRow("disks removed") << false;
    }
    void pagesFollowTheirButtonAndTheDisks()
    {
        QFETCH(bool, disk);
        QCOMPARE(TestEnv::Login("admin"), 0);
        if (!disk)
            SimControl::RemoveDisk();
        const int pageButton[26] = {0, 1, 1, 1, 1, 2, 3, 4, 22, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 23, 16, 17, 18, 19, 24, 20};
        for (int page = 0; page < 26; ++page) {
            const bool needsDisk = page == 16 || page == 17 || page == 18;
            QCOMPARE(Frame::IsPageAvailable(page), needsDisk && !disk ? 0 : 1);
            // The module buttons themselves do not ask for a disk.
            QCOMPARE(Frame::IsModuleAvailable(pageButton[page]), 1);
        }
        // A page whose button is not offered is not available, disk or not.
        SimControl::SetPermissionOverride(20, false);
        SimControl::SetPermissionOverride(21, false);
        SimControl::SetPermissionOverride(22, false);
        SimControl::SetPermissionOverride(23, false);
        SimControl::SetPermissionOverride(24, false);
        QCOMPARE(Frame::IsPageAvailable(17), 0);
        SimControl::SetCapability(UI_CAP_LIVE, false);
        for (int page = 1; page <= 4; ++page)
            QCOMPARE(Frame::IsPageAvailable(page), 0);
    }

    void nobodyLoggedInIsOfferedOnlyModulesWithoutPermissions()
    {
        for (int btn = 0; btn < 25; ++btn)
            QCOMPARE(Frame::IsModuleAvailable(btn),
                     kRules[btn].listPermission.isEmpty() && kRules[btn].nLowestLevel >= USER_LEVEL_OPERATOR ? 1 : 0);
    }

private:
    static const int kCapabilities = 25;
    bool m_bButtonSite = false; // the site was built fresh for the button table
    bool m_abCapability[kCapabilities] = {};
};

CORVANE_TEST(TestModuleAvailability)
#include "tst_moduleavailability.moc"
