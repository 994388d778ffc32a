// Doors and the rules of the door access control in the service: door
// commands carried out per door (one off line fails alone), states stored
// and reported, a door held open raising its alarm once; permission groups
// and the black list through their life with the refusals that guard them;
// and the search of a terminal's stored passes.
#include "testenv.h"
#include "testmain.h"

#include "access/Doors.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtTest/QtTest>

#include <mutex>

namespace DoorTests {

CServiceManager* dsvc()
{
    return CServiceManager::GetInstance();
}

struct Seen : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<int> types;
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        types << e->nType;
    }
    int Count(int nType)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return types.count(nType);
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        types.clear();
    }
};

struct AlarmsSeen : IObserver<CAlarmBean>
{
    std::mutex mutex;
    QList<CAlarmBean> alarms;
    void OnNotify(CAlarmBean* a) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        alarms << *a;
    }
    int HeldOpen(long long lSource)
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const CAlarmBean& a : alarms)
            n += a.nSubType == Svc::Doors::kHeldOpenSubType && a.lSourceId == lSource;
        return n;
    }
};

std::list<CBatchTaskResult> Items(const QList<long long>& ids)
{
    std::list<CBatchTaskResult> out;
    for (long long id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        out.push_back(r);
    }
    return out;
}

QList<int> Results(const std::list<CBatchTaskResult>& list)
{
    QList<int> out;
    for (const CBatchTaskResult& r : list)
        out << r.nResult;
    return out;
}

QMap<long long, int> DoorStates(long long lDevId)
{
    std::list<CChannelBean> chns;
    dsvc()->DevGetChannelList(lDevId, CHN_TYPE_DOOR, 128, chns);
    QMap<long long, int> out;
    for (const CChannelBean& c : chns)
        out.insert(c.lChnId, c.oDoorChn.nDoorState);
    return out;
}

CAcsPermissionGroupInfo Group(const QString& strName, unsigned int nTemplate, const QList<qint64>& doors)
{
    CAcsPermissionGroupInfo g;
    g.strName = strName;
    g.nTemplateId = nTemplate;
    g.listChnId = doors;
    return g;
}

CAlarmQueryCond PassCond(long long nFrom, long long nTo, const QList<std::tuple<int, int, std::string>>& extra = {})
{
    CAlarmQueryCond c;
    c.nPageSize = 12;
    c.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(nFrom)));
    c.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(nTo)));
    for (const auto& e : extra)
        c.listItem.push_back(CAlarmQueryCondItem(std::get<0>(e), std::get<1>(e), std::get<2>(e)));
    c.listItem.push_back(CAlarmQueryCondItem(5, 7, ""));
    return c;
}

} // namespace DoorTests

using namespace DoorTests;
using PassItems = QList<std::tuple<int, int, std::string>>;
Q_DECLARE_METATYPE(PassItems)

class TestDoors : public QObject
{
    Q_OBJECT

    long long ctrl = -1;
    QList<long long> doors;
    Seen events;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        ctrl = TestEnv::DeviceId("Door Controller");
        QVERIFY(ctrl > 0);
        doors = DoorStates(ctrl).keys();
        QCOMPARE(doors.size(), 4);
        events.Clear();
        dsvc()->AttachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_DEVICE, EVENT_GROUP_ACS});
    }
    void cleanup()
    {
        dsvc()->DetachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_DEVICE, EVENT_GROUP_ACS});
    }

    // Four doors opened at once with the third off line: that one fails
    // with its status, the others open and stay open, one event tells the
    // trees; closing works the same way; a bad item fails alone.
    void doorCommandsPerDoor()
    {
        QCOMPARE(DoorStates(ctrl), (QMap<long long, int>{{doors[0], 1}, {doors[1], 1}, {doors[2], 1}, {doors[3], 1}}));
        QCOMPARE(SimControl::SetChannelStatus(doors[2], SVC_ERR_DISCONNECTED), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        events.Clear();

        auto items = Items(doors);
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_OPEN, items), 0);
        QCOMPARE(Results(items), (QList<int>{0, 0, SVC_ERR_DISCONNECTED, 0}));
        QCOMPARE(DoorStates(ctrl), (QMap<long long, int>{{doors[0], 0}, {doors[1], 0}, {doors[2], 1}, {doors[3], 0}}));
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(events.Count(SVC_EVENT_CHANNELS_CHANGED), 1);

        // A camera, an unknown id and a door: only the door closes.
        auto mixed = Items({TestEnv::ChannelId(TestEnv::DeviceId("Main Gate Face Terminal"), CHN_TYPE_VIDEO, 1), 424242, doors[1]});
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_CLOSE, mixed), 0);
        QCOMPARE(Results(mixed), (QList<int>{SVC_ERR_INVALID_PARAMETER, SVC_ERR_OBJECT_NOT_FOUND, 0}));
        QCOMPARE(DoorStates(ctrl).value(doors[1]), 1);
        QCOMPARE(DoorStates(ctrl).value(doors[0]), 0);

        std::list<CBatchTaskResult> none;
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_OPEN, none), SVC_ERR_INVALID_PARAMETER);

        // The whole controller off line: every door fails, nothing changes.
        QCOMPARE(SimControl::SetDeviceStatus(ctrl, SVC_ERR_DISCONNECTED), 0);
        auto all = Items(doors);
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_CLOSE, all), 0);
        QCOMPARE(Results(all), (QList<int>{SVC_ERR_DISCONNECTED, SVC_ERR_DISCONNECTED, SVC_ERR_DISCONNECTED, SVC_ERR_DISCONNECTED}));
        QCOMPARE(SimControl::SetDeviceStatus(ctrl, 0), 0);
        QCOMPARE(DoorStates(ctrl).value(doors[0]), 0);
    }

    // A door left open past its time raises "Door Held Open" once; a door
    // closed in time and one opened again later start their time anew.
    void heldOpenRaisesItsAlarm()
    {
        AlarmsSeen alarms;
        QCOMPARE(dsvc()->AlarmAttachEvent(&alarms), 0);
        SimControl::SetClock(1900000000);
        auto open = Items({doors[0], doors[1]});
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_OPEN, open), 0);
        SimControl::AdvanceClock(Svc::Doors::kHeldOpenSeconds - 5);
        auto close = Items({doors[1]});
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_CLOSE, close), 0);
        QCOMPARE(Svc::Doors::CheckHeldOpen(), 0);
        SimControl::AdvanceClock(10);
        // The watcher's own tick may have come first.
        const int raised = Svc::Doors::CheckHeldOpen();
        QVERIFY(raised == 0 || raised == 1);
        QVERIFY(SimControl::WaitAlarms(15000));
        QTRY_COMPARE(alarms.HeldOpen(doors[0]), 1);
        QCOMPARE(Svc::Doors::CheckHeldOpen(), 0);
        QCOMPARE(alarms.HeldOpen(doors[1]), 0);
        dsvc()->AlarmDetachEvent(&alarms);
    }

    // A group from its first save to its deletion, with the refusals that
    // leave it as it was; every change is reported as event 81.
    void permissionGroupLifeCycle()
    {
        std::list<CPlanTemplateInfo> templates;
        QCOMPARE(dsvc()->GetAllAcsTemplate(templates), 0);
        QVERIFY(templates.size() >= 2);
        const unsigned int tpl = static_cast<unsigned int>(templates.back().lId);
        QList<CAcsPermissionGroupInfo> before;
        QCOMPARE(dsvc()->AcsGetPermissionGroupList(before), 0);
        QVERIFY(!before.isEmpty());

        CAcsPermissionGroupInfo g = Group(QStringLiteral("Night Shift"), tpl, {doors[2], doors[0]});
        QCOMPARE(dsvc()->AcsAddPermissionGroup(g), 0);
        QVERIFY(g.lGroupId > 0);
        CAcsPermissionGroupInfo read;
        QCOMPARE(dsvc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(g.lGroupId), read), 0);
        QCOMPARE(read.strName, QStringLiteral("Night Shift"));
        QCOMPARE(read.nTemplateId, tpl);
        QCOMPARE(read.listChnId, (QList<qint64>{doors[2], doors[0]}));

        struct Refusal
        {
            const char* what;
            CAcsPermissionGroupInfo group;
            int code;
        };
        const QList<Refusal> refusals = {
            {"name taken", Group(before.first().strName, tpl, {doors[0]}), SVC_ERR_NAME_EXISTS},
            {"no name", Group(QString(), tpl, {doors[0]}), 2139},
            {"name too long", Group(QString(Svc::Doors::kMaxGroupName + 1, QLatin1Char('x')), tpl, {doors[0]}), 2140},
            {"no door", Group(QStringLiteral("Empty"), tpl, {}), SVC_ERR_INVALID_PARAMETER},
            {"not a door", Group(QStringLiteral("Camera"), tpl, {TestEnv::ChannelId(TestEnv::DeviceId("Main Gate Face Terminal"), CHN_TYPE_VIDEO, 1)}),
             SVC_ERR_INVALID_PARAMETER},
            {"no such template", Group(QStringLiteral("Tpl"), 9999, {doors[0]}), SVC_ERR_OBJECT_NOT_FOUND},
        };
        QVERIFY(SimControl::WaitIdle(15000));
        events.Clear();
        for (const Refusal& r : refusals) {
            CAcsPermissionGroupInfo add = r.group;
            QVERIFY2(dsvc()->AcsAddPermissionGroup(add) == r.code, r.what);
            CAcsPermissionGroupInfo change = r.group;
            change.lGroupId = g.lGroupId;
            QVERIFY2(dsvc()->AcsModifyPermissionGroup(change) == r.code, r.what);
        }
        QCOMPARE(dsvc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(g.lGroupId), read), 0);
        QCOMPARE(read.strName, QStringLiteral("Night Shift"));
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(events.Count(SVC_EVENT_PERMISSION_GROUPS_CHANGED), 0);

        // Its own name again, another door; a template of none is allowed.
        g.listChnId = {doors[3]};
        g.nTemplateId = 0;
        QCOMPARE(dsvc()->AcsModifyPermissionGroup(g), 0);
        QCOMPARE(dsvc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(g.lGroupId), read), 0);
        QCOMPARE(read.listChnId, (QList<qint64>{doors[3]}));

        auto del = Items({g.lGroupId, 987654});
        QCOMPARE(dsvc()->AcsDeleteAcsPermissionGroup(del), 0);
        QCOMPARE(Results(del), (QList<int>{0, SVC_ERR_OBJECT_NOT_FOUND}));
        QCOMPARE(dsvc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(g.lGroupId), read), SVC_ERR_OBJECT_NOT_FOUND);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(events.Count(SVC_EVENT_PERMISSION_GROUPS_CHANGED), 2);
    }

    // Black-list entries: added, changed, refused, deleted; event 82.
    void blackList()
    {
        QList<CAcsBlackListInfo> seeded;
        QCOMPARE(dsvc()->AcsGetBlackListList(seeded), 0);
        QCOMPARE(seeded.size(), 2);
        CAcsBlackListInfo e;
        e.nIdType = 2;
        e.strIdNo = "P998877";
        QCOMPARE(dsvc()->AcsAddPersonBlackList(e), 0);
        QVERIFY(e.lId > 0);

        CAcsBlackListInfo same = e;
        same.lId = 0;
        QCOMPARE(dsvc()->AcsAddPersonBlackList(same), SVC_ERR_NAME_EXISTS);
        CAcsBlackListInfo badType = same;
        badType.nIdType = 1;
        QCOMPARE(dsvc()->AcsAddPersonBlackList(badType), SVC_ERR_INVALID_PARAMETER);
        CAcsBlackListInfo empty = same;
        empty.strIdNo.clear();
        QCOMPARE(dsvc()->AcsAddPersonBlackList(empty), 2139);

        e.nIdType = 99;
        e.strIdNo = "X-1";
        QCOMPARE(dsvc()->AcsModifyPersonBlackList(e), 0);
        CAcsBlackListInfo gone = e;
        gone.lId = 555555;
        QCOMPARE(dsvc()->AcsModifyPersonBlackList(gone), SVC_ERR_OBJECT_NOT_FOUND);
        QList<CAcsBlackListInfo> now;
        QCOMPARE(dsvc()->AcsGetBlackListList(now), 0);
        QCOMPARE(now.size(), 3);
        QCOMPARE(now.last().nIdType, 99);
        QCOMPARE(now.last().strIdNo, std::string("X-1"));

        auto del = Items({seeded.first().lId, e.lId});
        QCOMPARE(dsvc()->AcsDeletePersonBlackList(del), 0);
        QCOMPARE(Results(del), (QList<int>{0, 0}));
        QCOMPARE(dsvc()->AcsGetBlackListList(now), 0);
        QCOMPARE(now.size(), 1);
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(events.Count(SVC_EVENT_BLACKLIST_CHANGED), 3);
    }

    // The search of a terminal's passes: a fixed set of passes at known
    // times, counted and paged by every filter; an unknown item is refused.
    void passSearch_data()
    {
        QTest::addColumn<PassItems>("items");
        QTest::addColumn<int>("total");
        QTest::newRow("time range only") << PassItems{} << 6;
        QTest::newRow("mask worn") << PassItems{{27, 0, "2"}} << 3;
        QTest::newRow("no mask") << PassItems{{27, 0, "1"}} << 2;
        QTest::newRow("strangers") << PassItems{{31, 0, "2"}} << 2;
        QTest::newRow("matched") << PassItems{{31, 0, "1"}} << 4;
        QTest::newRow("fever range") << PassItems{{28, 3, "37.3"}, {28, 4, "39.59"}} << 2;
        QTest::newRow("normal range, bound included") << PassItems{{28, 3, "36"}, {28, 4, "37.29"}} << 3;
        QTest::newRow("name") << PassItems{{34, 0, "@NAME"}, {31, 0, "1"}} << 2;
        QTest::newRow("card") << PassItems{{16, 0, "@CARD"}, {31, 0, "1"}} << 2;
    }
    void passSearch()
    {
        QFETCH(PassItems, items);
        QFETCH(int, total);
        const long long gate = TestEnv::DeviceId("Main Gate Face Terminal");
        QList<CFaceInfo> members;
        CAlarmQueryCond lib;
        lib.nPageSize = 2;
        QList<CFaceLibInfo> libs;
        QCOMPARE(dsvc()->AccessGetDevLib(gate, libs), 0);
        long long libId = 0;
        for (const CFaceLibInfo& l : libs)
            if (l.lLibId != 0 && libId == 0)
                libId = l.lLibId;
        lib.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(libId)));
        unsigned int n = 0;
        QCOMPARE(dsvc()->FaceQueryLib(libId, lib, n, members), 0);
        QVERIFY(members.size() == 2);
        const CFaceInfo& a = members[0];

        const long long t0 = 1900000000;
        SimControl::SetClock(t0);
        struct P
        {
            long long person;
            float temp;
            int mask;
        };
        const QList<P> passes = {{a.lFaceId, 36.5f, 2}, {a.lFaceId, 37.3f, 1}, {members[1].lFaceId, 36.0f, 2},
                                 {members[1].lFaceId, 37.2f, 0}, {0, 39.6f, 2}, {0, 38.0f, 1}};
        QList<long long> ids;
        for (const P& p : passes) {
            SimControl::AdvanceClock(10);
            ids << SimControl::InjectPassRecord(gate, p.person, p.temp, p.mask);
        }
        for (auto& it : items) {
            if (std::get<2>(it) == "@NAME")
                std::get<2>(it) = a.strName;
            if (std::get<2>(it) == "@CARD") {
                QVERIFY(!a.strICCard.empty());
                std::get<2>(it) = a.strICCard;
            }
        }
        const CAlarmQueryCond cond = PassCond(t0, t0 + 100, items);
        unsigned int count = 0;
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, cond, count), 0);
        QCOMPARE(static_cast<int>(count), total);

        // Newest first, in pages.
        CAlarmQueryCond page = cond;
        page.nPageSize = 4;
        QList<long long> got;
        for (page.nStartIndex = 0; page.nStartIndex < static_cast<int>(count); page.nStartIndex += 4) {
            QList<CFaceRecordLogInfo> list;
            QCOMPARE(dsvc()->GetAccessRcdInfoList(gate, page, list), 0);
            QVERIFY(list.size() <= 4);
            for (const CFaceRecordLogInfo& r : list) {
                QVERIFY(r.nRecordType & 8);
                QVERIFY(!r.oFacePic.baData.isEmpty());
                got << r.lRecordId;
            }
        }
        QCOMPARE(got.size(), total);
        for (int i = 1; i < got.size(); ++i)
            QVERIFY(got[i] < got[i - 1]);
        for (long long id : got)
            QVERIFY(ids.contains(id));
    }

    void passSearchRefusals()
    {
        const long long gate = TestEnv::DeviceId("Main Gate Face Terminal");
        unsigned int count = 0;
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(0, 2000000000, {{99, 0, "1"}}), count), SVC_ERR_INVALID_PARAMETER);
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(0, 2000000000, {{27, 0, "x"}}), count), SVC_ERR_INVALID_PARAMETER);
        QCOMPARE(dsvc()->QueryAccessRcdInfo(ctrl, PassCond(0, 2000000000), count), SVC_ERR_OBJECT_NOT_FOUND);
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(0, 2000000000), count), 0);
        QVERIFY(count > 0);
        QList<CFaceRecordLogInfo> list;
        CAlarmQueryCond zero = PassCond(0, 2000000000);
        zero.nPageSize = 0;
        QCOMPARE(dsvc()->GetAccessRcdInfoList(gate, zero, list), SVC_ERR_INVALID_PARAMETER);
        SimControl::FailNext("QueryAccessRcdInfo", SVC_ERR_DB_OPERATION_FAILED);
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(0, 2000000000), count), SVC_ERR_DB_OPERATION_FAILED);
    }
};

CORVANE_TEST(TestDoors)
#include "tst_doors.moc"
