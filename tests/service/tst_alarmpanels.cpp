#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

namespace {

CServiceManager* PanelSvc()
{
    return CServiceManager::GetInstance();
}

long long PanelId()
{
    QList<CDeviceBean> list;
    SVC_EXPECT(PanelSvc()->DevQueryListByType({}, {}, list));
    for (const CDeviceBean& d : list)
        if (d.strName == "Perimeter Alarm Panel")
            return d.lDevId;
    return -1;
}

std::list<CChannelBean> Points(long long lPanel)
{
    std::list<CChannelBean> points;
    SVC_EXPECT(PanelSvc()->DevGetChannelList(lPanel, CHN_TYPE_ALARM_POINT, 64, points));
    return points;
}

int StateOf(long long lPanel, long long lPoint)
{
    for (const CChannelBean& p : Points(lPanel))
        if (p.lChnId == lPoint)
            return p.oAlarmPtChn.nPointState;
    return -1;
}

std::list<CBatchTaskResult> Command(const QList<long long>& ids)
{
    std::list<CBatchTaskResult> list;
    for (long long id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        r.nResult = -1;
        list.push_back(r);
    }
    return list;
}

QList<int> Results(const std::list<CBatchTaskResult>& list)
{
    QList<int> out;
    for (const CBatchTaskResult& r : list)
        out << r.nResult;
    return out;
}

} // namespace

// The default site's alarm panel: its partitions and zones as alarm points,
// and commands answered per point, stored, and checked against the
// alarm-panel permissions.
class TestAlarmPanels : public QObject
{
    Q_OBJECT
private:
    long long panel = -1;
    QList<long long> partitions;
    QList<long long> zones;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        panel = PanelId();
        QVERIFY(panel > 0);
        partitions.clear();
        zones.clear();
        for (const CChannelBean& p : Points(panel))
            (p.oAlarmPtChn.bPartition ? partitions : zones) << p.lChnId;
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::ClearPermissionOverrides();
    }

    void thePanelListsItsPartitionsThenItsZones()
    {
        const std::list<CChannelBean> points = Points(panel);
        QCOMPARE(partitions.size(), 2);
        QCOMPARE(zones.size(), 8);
        QCOMPARE(points.front().strChnName, std::string("Perimeter"));
        QCOMPARE(points.front().oAlarmPtChn.nPointState, 0); // armed
        QCOMPARE(std::next(points.begin())->oAlarmPtChn.nPointState, 1);
        for (const CChannelBean& p : points) {
            QCOMPARE(p.nChnType, int(CHN_TYPE_ALARM_POINT));
            QCOMPARE(p.strDevName, std::string("Perimeter Alarm Panel"));
            if (!p.oAlarmPtChn.bPartition)
                QCOMPARE(p.oAlarmPtChn.nPointState, 3); // not bypassed
        }
    }

    void eachPointAnswersForItself_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("expectedState");
        QTest::newRow("arm") << int(ALARM_POINT_ARM) << 0;
        QTest::newRow("disarm") << int(ALARM_POINT_DISARM) << 1;
        QTest::newRow("bypass") << int(ALARM_POINT_BYPASS) << 2;
        QTest::newRow("cancel bypass") << int(ALARM_POINT_CANCEL_BYPASS) << 3;
    }
    void eachPointAnswersForItself()
    {
        QFETCH(int, action);
        QFETCH(int, expectedState);
        const bool forPartition = action <= ALARM_POINT_DISARM;
        const long long right = forPartition ? partitions.at(1) : zones.at(0);
        const long long wrongSort = forPartition ? zones.at(1) : partitions.at(0);
        const int wrongBefore = StateOf(panel, wrongSort);
        // One that applies, one of the other sort, one unknown point.
        std::list<CBatchTaskResult> list = Command({right, wrongSort, panel | (7LL << 48) | (99LL << 32)});
        QCOMPARE(PanelSvc()->AlarmPointSetCommand(static_cast<tagAlarmPointAction>(action), list), 0);
        QCOMPARE(Results(list), (QList<int>{0, int(SVC_ERR_INVALID_PARAMETER), int(SVC_ERR_OBJECT_NOT_FOUND)}));
        QCOMPARE(StateOf(panel, right), expectedState);
        QCOMPARE(StateOf(panel, wrongSort), wrongBefore);
    }

    void anOfflinePanelRefusesEveryPoint()
    {
        QCOMPARE(SimControl::SetDeviceStatus(panel, 2005), 0);
        std::list<CBatchTaskResult> list = Command({partitions.at(1)});
        QCOMPARE(PanelSvc()->AlarmPointSetCommand(ALARM_POINT_ARM, list), 0);
        QVERIFY(list.front().nResult != 0);
        QCOMPARE(StateOf(panel, partitions.at(1)), 1);
    }

    void armingAndBypassingNeedTheirOwnPermissions()
    {
        SVC_VERIFY(PanelSvc()->SessionLogout());
        QCOMPARE(TestEnv::Login("operator"), 0);
        std::list<CBatchTaskResult> arm = Command({partitions.at(1)});
        QCOMPARE(PanelSvc()->AlarmPointSetCommand(ALARM_POINT_ARM, arm), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // Bypassing is the second alarm-panel permission, not the first.
        SimControl::SetPermissionOverride(USER_PERM_ALARM_PANEL_2, true);
        std::list<CBatchTaskResult> bypass = Command({zones.at(2)});
        QCOMPARE(PanelSvc()->AlarmPointSetCommand(ALARM_POINT_BYPASS, bypass), 0);
        QCOMPARE(Results(bypass), QList<int>{0});
        QCOMPARE(PanelSvc()->AlarmPointSetCommand(ALARM_POINT_ARM, arm), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(StateOf(panel, partitions.at(1)), 1);
        QCOMPARE(StateOf(panel, zones.at(2)), 2);
    }
};

CORVANE_TEST(TestAlarmPanels)
#include "tst_alarmpanels.moc"
