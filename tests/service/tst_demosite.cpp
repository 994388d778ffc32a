/*
 * Starts a fresh service, logs in as admin once and compares what the list calls return with the
 * records the site is expected to hold. Both slots read the same running service and store
 * nothing. One helper turns a list of records into their names, the other finds a video wall's id
 * by name for the scene plan, LED and alarm task checks. Apart from the dome's cruise routes,
 * names are compared as whole lists, so a missing, extra or reordered record fails.
 */
#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SvcConfigIds.h"
#include "SvcTypes.h"

#include <QtCore/QStringList>
#include <QtTest/QtTest>

namespace {

CServiceManager* DemoSvc()
{
    return CServiceManager::GetInstance();
}

// The caller passes a lambda that picks the name, because the records differ: alarm plans keep it
// in strPlanName, the others here in strName. The order of the list is kept.
template <typename T, typename Name>
QStringList NamesOf(const std::list<T>& list, Name name)
{
    QStringList names;
    for (const T& item : list)
        names << QString::fromStdString(name(item));
    return names;
}

// A failed list call and an unknown name both give -1, so the failure shows at the caller's next
// check and not here. The comparison is case-sensitive, and the first match wins.
WALL_ID WallNamed(const QString& strName)
{
    std::list<CVideoWallInfo> walls;
    if (DemoSvc()->VideoWallGetList(walls) != 0)
        return -1;
    for (const CVideoWallInfo& w : walls)
        if (QString::fromStdString(w.strName) == strName)
            return w.lWallId;
    return -1;
}

} // namespace

// A first start shows what an operator of the site would have set up, on
// every page that lists it, instead of empty lists.
class TestDemoSite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService("default", true), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void firstStartListsWhatTheSiteSetUp()
    {
        std::list<CPatrolBean> sequences;
        QCOMPARE(DemoSvc()->PatrolQueryElement(sequences), 0);
        QCOMPARE(NamesOf(sequences, [](const CPatrolBean& s) { return s.strName; }), QStringList{"Perimeter tour"});
        // QCOMPARE leaves the slot on failure, so the name comparison above proves the list has an
        // entry before front() is used. The plan, LED and task lists below depend on the same
        // order.
        QCOMPARE(int(sequences.front().vecPatrolRes.size()), 6);
        // The dome of the tour turns to its preset.
        QCOMPARE(sequences.front().vecPatrolRes.at(2).nPreset, 1);

        std::list<CPatrolPlanInfo> viewPlans;
        QCOMPARE(DemoSvc()->ViewPlanGetList(viewPlans), 0);
        QCOMPARE(NamesOf(viewPlans, [](const CPatrolPlanInfo& p) { return p.strName; }), QStringList{"Entrance rounds"});
        QCOMPARE(int(viewPlans.front().oTimerInfo.listResId.size()), 2);

        const WALL_ID lobby = WallNamed(QStringLiteral("Lobby Wall"));
        std::list<CPatrolPlanInfo> scenePlans;
        QCOMPARE(DemoSvc()->ScenePlanGetList(lobby, scenePlans), 0);
        QCOMPARE(NamesOf(scenePlans, [](const CPatrolPlanInfo& p) { return p.strName; }), QStringList{"Day and night"});
        QCOMPARE(scenePlans.front().nSeqMode, 1);
        QCOMPARE(scenePlans.front().oTimeTable.listTimeTable.front().strStartTime, std::string("07:00:00"));

        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(DemoSvc()->VideoWallGetLEDList(WallNamed(QStringLiteral("Control Room")), leds), 0);
        QCOMPARE(int(leds.size()), 2);
        QCOMPARE(leds.front().nScrollMode, 1);

        const long long dome = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), CHN_TYPE_VIDEO, 1);
        std::list<CCruiseBean> routes;
        QCOMPARE(DemoSvc()->PtzGetCruiseList(dome, routes), 0);
        QStringList routeNames = NamesOf(routes, [](const CCruiseBean& c) { return c.strName; });
        QVERIFY2(routeNames.contains("Lobby round") && routeNames.contains("Doors"), qPrintable(routeNames.join(", ")));
        bool recorded = false;
        // Cruise id 0 is what counts as the recorded patrol here; one such route is enough, and
        // the dome may have further routes.
        for (const CCruiseBean& c : routes)
            recorded = recorded || c.nCruiseId == 0;
        QVERIFY2(recorded, "no recorded patrol");

        std::list<CVideoWallSceneInfo> tasks;
        QCOMPARE(DemoSvc()->AlarmGetAllTasks(tasks), 0);
        QCOMPARE(NamesOf(tasks, [](const CVideoWallSceneInfo& t) { return t.strName; }), QStringList{"Gate alarm"});
        QCOMPARE(tasks.front().lWallId, lobby);

        std::list<CAlarmPlanInfo> plans;
        QCOMPARE(DemoSvc()->AlarmGetAllPlans(plans), 0);
        // The expected list stands in parentheses because the preprocessor would otherwise split
        // it at its comma. Its order also decides that front() is the perimeter plan and back()
        // the lobby plan, which is off.
        QCOMPARE(NamesOf(plans, [](const CAlarmPlanInfo& p) { return p.strPlanName; }),
                 (QStringList{"Perimeter after hours", "Lobby working hours"}));
        // The list entry gives the plan's id; rules and wall tasks come from the full plan. Its
        // first rule must point to the alarm task read above.
        CAlarmPlanBean perimeter;
        QCOMPARE(DemoSvc()->AlarmGetPlan(plans.front().lPlanId, perimeter), 0);
        QCOMPARE(perimeter.nEnable, 1);
        QCOMPARE(perimeter.listRule.front().listWallTask.front().nTaskId, int(tasks.front().lId));
        QCOMPARE(plans.back().nEnable, 0);
    }

    // A module the site seeds is one its customisation offers: the network
    // keyboard's mappings come with the keyboard's entry in device management.
    void whatTheSiteSeedsIsSwitchedOn()
    {
        std::list<CNetKBCameraInfo> cameras;
        std::list<CNetKBHVWallInfo> walls;
        std::list<CNetKBSeqResInfo> sequences;
        QCOMPARE(DemoSvc()->NetKBGetCamera(cameras), 0);
        QCOMPARE(DemoSvc()->NetKBGetHVWall(walls), 0);
        QCOMPARE(DemoSvc()->NetKBGetSeqRes(sequences), 0);
        QCOMPARE(int(cameras.size()), 4);
        QCOMPARE(int(walls.size()), 1);
        QCOMPARE(int(sequences.size()), 1);
        CCustomizedInfo custom;
        QCOMPARE(DemoSvc()->GetSysConfig(SYS_CFG_CUSTOMIZED, &custom), 0);
        QCOMPARE(custom.nNetKeyboard, 1);
    }
};

CORVANE_TEST(TestDemoSite)
#include "tst_demosite.moc"
