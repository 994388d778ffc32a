// Doors and the rules of the door access control in the service: door
// commands carried out per door (one off line fails alone), states stored
// and reported, a door held open raising its alarm once; permission groups
// and the black list through their life with the refusals that guard them;
// and the search of a terminal's stored passes.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "access/Doors.h"
#include "core/Store.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtTest/QtTest>

#include <mutex>

#include <sqlite3.h>

namespace DoorTests {

CServiceManager* dsvc()
{
    return CServiceManager::GetInstance();
}

// Keeps just the types of the service events received, so tests can count how often a change was
// reported. The mutex is there because notifications may come on a thread other than the test's.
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
    // Adds one for each alarm that has both the held-open subtype and the given channel as its
    // source, so other alarms in the list do not disturb the count.
    int HeldOpen(long long lSource)
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        for (const CAlarmBean& a : alarms)
            n += a.nSubType == Svc::Doors::kHeldOpenSubType && a.lSourceId == lSource;
        return n;
    }
};

// Builds the list for a batch call in the order of the ids. The service writes each outcome into
// nResult of the same list, so the list must be a variable that outlives the call.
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

// Reads the outcomes back in list order, so position n answers the id at position n given to
// Items().
QList<int> Results(const std::list<CBatchTaskResult>& list)
{
    QList<int> out;
    for (const CBatchTaskResult& r : list)
        out << r.nResult;
    return out;
}

// Maps each door's channel id to its state, where 0 is open and 1 is closed. QMap sorts by key, so
// keys() gives the ids in ascending order, whatever order the service lists them in.
QMap<long long, int> DoorStates(long long lDevId)
{
    std::list<CChannelBean> chns;
    SVC_EXPECT(dsvc()->DevGetChannelList(lDevId, CHN_TYPE_DOOR, 128, chns));
    QMap<long long, int> out;
    for (const CChannelBean& c : chns)
        out.insert(c.lChnId, c.oDoorChn.nDoorState);
    return out;
}

// Leaves lGroupId as the bean constructs it: an add fills it in, and a change has to set it first.
CAcsPermissionGroupInfo Group(const QString& strName, unsigned int nTemplate, const QList<qint64>& doors)
{
    CAcsPermissionGroupInfo g;
    g.strName = strName;
    g.nTemplateId = nTemplate;
    g.listChnId = doors;
    return g;
}

// Builds a search over passes from nFrom to nTo, both seconds included. Item 5 is the time, with 3
// marking the lower bound and 4 the upper; the same two marks bound the temperature in item 28.
// Extra filters are added to the range, and a pass has to meet them all.
CAlarmQueryCond PassCond(long long nFrom, long long nTo, const QList<std::tuple<int, int, std::string>>& extra = {})
{
    CAlarmQueryCond c;
    // Only a starting value: tests that read pages set their own size.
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
// Lets Qt Test carry the filter lists in a data column. The alias is needed because the commas
// inside the template arguments would otherwise split the macro's argument.
Q_DECLARE_METATYPE(PassItems)

class TestDoors : public QObject
{
    Q_OBJECT

    long long ctrl = -1;
    // The four door ids in ascending order, read anew before each test; tests address doors by
    // their index here.
    QList<long long> doors;
    // A member shared by the test functions, so what one leaves behind has to be cleared before
    // the next.
    Seen events;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        ctrl = TestEnv::DeviceId("Door Controller");
        // Stops here if the controller is not in the site, rather than letting each later call
        // fail on a bad id.
        QVERIFY(ctrl > 0);
        doors = DoorStates(ctrl).keys();
        QCOMPARE(doors.size(), 4);
        // Emptied before attaching, so an event that comes right after the attach is kept.
        events.Clear();
        SVC_VERIFY(dsvc()->AttachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_DEVICE, EVENT_GROUP_ACS}));
    }
    // Qt Test runs this after a failed test too, so the observer does not stay attached. The
    // groups are the same as in init(), and the result is deliberately left unchecked.
    void cleanup()
    {
        CodeNotChecked(dsvc()->DetachServiceEvent(&events, std::list<tagEventGroup>{EVENT_GROUP_DEVICE, EVENT_GROUP_ACS}));
    }

    // Four doors opened at once with the third off line: that one fails
    // with its status, the others open and stay open, one event tells the
    // trees; closing works the same way; a bad item fails alone.
    void doorCommandsPerDoor()
    {
        // The starting point for the later comparisons: all four doors are closed.
        QCOMPARE(DoorStates(ctrl), (QMap<long long, int>{{doors[0], 1}, {doors[1], 1}, {doors[2], 1}, {doors[3], 1}}));
        QCOMPARE(SimControl::SetChannelStatus(doors[2], SVC_ERR_DISCONNECTED), 0);
        // Whatever the status change itself raises has to arrive before the clear, or it would be
        // counted along with the event of the door command.
        QVERIFY(SimControl::WaitIdle(15000));
        events.Clear();

        auto items = Items(doors);
        // Returns 0 although one door fails: the return value tells whether the batch was
        // accepted, and each door's own outcome is in its item.
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_OPEN, items), 0);
        QCOMPARE(Results(items), (QList<int>{0, 0, SVC_ERR_DISCONNECTED, 0}));
        // The door off line keeps its stored state 1, while the other three go to 0.
        QCOMPARE(DoorStates(ctrl), (QMap<long long, int>{{doors[0], 0}, {doors[1], 0}, {doors[2], 1}, {doors[3], 0}}));
        QVERIFY(SimControl::WaitIdle(15000));
        // One event for the whole batch, not one for each of the three doors that opened.
        QCOMPARE(events.Count(SVC_EVENT_CHANNELS_CHANGED), 1);

        // A camera, an unknown id and a door: only the door closes.
        auto mixed = Items({TestEnv::ChannelId(TestEnv::DeviceId("Main Gate Face Terminal"), CHN_TYPE_VIDEO, 1), 424242, doors[1]});
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_CLOSE, mixed), 0);
        QCOMPARE(Results(mixed), (QList<int>{SVC_ERR_INVALID_PARAMETER, SVC_ERR_OBJECT_NOT_FOUND, 0}));
        // The valid item is carried out although two bad ones stand before it; doors[0], not in
        // the list, stays open.
        QCOMPARE(DoorStates(ctrl).value(doors[1]), 1);
        QCOMPARE(DoorStates(ctrl).value(doors[0]), 0);

        // An empty batch is refused as a whole, since there is no item to carry the error.
        std::list<CBatchTaskResult> none;
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_OPEN, none), SVC_ERR_INVALID_PARAMETER);

        // The whole controller off line: every door fails, nothing changes.
        QCOMPARE(SimControl::SetDeviceStatus(ctrl, SVC_ERR_DISCONNECTED), 0);
        auto all = Items(doors);
        // Even with every item failing the call itself returns 0.
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_CLOSE, all), 0);
        QCOMPARE(Results(all), (QList<int>{SVC_ERR_DISCONNECTED, SVC_ERR_DISCONNECTED, SVC_ERR_DISCONNECTED, SVC_ERR_DISCONNECTED}));
        QCOMPARE(SimControl::SetDeviceStatus(ctrl, 0), 0);
        // Read after the controller is back on line: the door is still open, so the failed close
        // was neither stored nor carried out later.
        QCOMPARE(DoorStates(ctrl).value(doors[0]), 0);
    }

    // A door left open past its time raises "Door Held Open" once; a door
    // closed in time and one opened again later start their time anew.
    void heldOpenRaisesItsAlarm()
    {
        AlarmsSeen alarms;
        QCOMPARE(dsvc()->AlarmAttachEvent(&alarms), 0);
        // A fixed clock makes the times exact. Both doors open at this moment; doors[1] is closed
        // 5 seconds before the limit, and the later step of 10 puts doors[0] 5 seconds past it.
        SimControl::SetClock(1900000000);
        auto open = Items({doors[0], doors[1]});
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_OPEN, open), 0);
        SimControl::AdvanceClock(Svc::Doors::kHeldOpenSeconds - 5);
        auto close = Items({doors[1]});
        QCOMPARE(dsvc()->DoorSetCommand(DOOR_CLOSE, close), 0);
        // Nothing is due yet: doors[0] still has 5 seconds left and doors[1] is closed.
        QCOMPARE(Svc::Doors::CheckHeldOpen(), 0);
        SimControl::AdvanceClock(10);
        // The watcher's own tick may have come first.
        const int raised = Svc::Doors::CheckHeldOpen();
        QVERIFY(raised == 0 || raised == 1);
        QVERIFY(SimControl::WaitAlarms(15000));
        QTRY_COMPARE(alarms.HeldOpen(doors[0]), 1);
        // The door is still open and still past its time, but its alarm has been raised, so a
        // further check adds none.
        QCOMPARE(Svc::Doors::CheckHeldOpen(), 0);
        QCOMPARE(alarms.HeldOpen(doors[1]), 0);
        SVC_VERIFY(dsvc()->AlarmDetachEvent(&alarms));
    }

    // A group from its first save to its deletion, with the refusals that
    // leave it as it was; every change is reported as event 81.
    void permissionGroupLifeCycle()
    {
        std::list<CPlanTemplateInfo> templates;
        QCOMPARE(dsvc()->GetAllAcsTemplate(templates), 0);
        QVERIFY(templates.size() >= 2);
        // An id taken from the service's own list, so the refusals below fail for their stated
        // reason and not for the template.
        const unsigned int tpl = static_cast<unsigned int>(templates.back().lId);
        QList<CAcsPermissionGroupInfo> before;
        QCOMPARE(dsvc()->AcsGetPermissionGroupList(before), 0);
        QVERIFY(!before.isEmpty());

        // The doors are given out of ascending order on purpose: the read below expects the same
        // sequence back, so the list is neither sorted nor rearranged.
        CAcsPermissionGroupInfo g = Group(QStringLiteral("Night Shift"), tpl, {doors[2], doors[0]});
        QCOMPARE(dsvc()->AcsAddPermissionGroup(g), 0);
        // The add writes the new id into the bean passed in; the later calls rely on it.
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
        // Each entry has one fault and is otherwise valid, so the code can only come from that
        // fault. The name taken belongs to a group already in the site, and the long name is one
        // character over the limit.
        const QList<Refusal> refusals = {
            {"name taken", Group(before.first().strName, tpl, {doors[0]}), SVC_ERR_NAME_EXISTS},
            {"no name", Group(QString(), tpl, {doors[0]}), 2139},
            {"name too long", Group(QString(Svc::Doors::kMaxGroupName + 1, QLatin1Char('x')), tpl, {doors[0]}), 2140},
            {"no door", Group(QStringLiteral("Empty"), tpl, {}), SVC_ERR_INVALID_PARAMETER},
            {"not a door", Group(QStringLiteral("Camera"), tpl, {TestEnv::ChannelId(TestEnv::DeviceId("Main Gate Face Terminal"), CHN_TYPE_VIDEO, 1)}),
             SVC_ERR_INVALID_PARAMETER},
            {"no such template", Group(QStringLiteral("Tpl"), 9999, {doors[0]}), SVC_ERR_OBJECT_NOT_FOUND},
        };
        // Lets the event of the successful add arrive before the counter is cleared, so that the
        // counts below start at zero.
        QVERIFY(SimControl::WaitIdle(15000));
        events.Clear();
        // Runs every case both as a new group and as a change to the existing one, which have to
        // give the same code.
        for (const Refusal& r : refusals) {
            // A copy, because the call takes a bean it can write to and the table is const.
            CAcsPermissionGroupInfo add = r.group;
            QVERIFY2(dsvc()->AcsAddPermissionGroup(add) == r.code, r.what);
            CAcsPermissionGroupInfo change = r.group;
            // With the id of the existing group the call is a real change; a refused one must not
            // touch what is stored.
            change.lGroupId = g.lGroupId;
            QVERIFY2(dsvc()->AcsModifyPermissionGroup(change) == r.code, r.what);
        }
        QCOMPARE(dsvc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(g.lGroupId), read), 0);
        QCOMPARE(read.strName, QStringLiteral("Night Shift"));
        QVERIFY(SimControl::WaitIdle(15000));
        // A refused call reports nothing, so listeners are not made to reload for no reason.
        QCOMPARE(events.Count(SVC_EVENT_PERMISSION_GROUPS_CHANGED), 0);

        // Its own name again, another door; a template of none is allowed.
        g.listChnId = {doors[3]};
        g.nTemplateId = 0;
        // The name is sent unchanged, so the check for a taken name has to leave out the group
        // being changed.
        QCOMPARE(dsvc()->AcsModifyPermissionGroup(g), 0);
        QCOMPARE(dsvc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(g.lGroupId), read), 0);
        QCOMPARE(read.listChnId, (QList<qint64>{doors[3]}));

        // The unknown id fails in its own item and does not stop the deletion of the group.
        auto del = Items({g.lGroupId, 987654});
        QCOMPARE(dsvc()->AcsDeleteAcsPermissionGroup(del), 0);
        QCOMPARE(Results(del), (QList<int>{0, SVC_ERR_OBJECT_NOT_FOUND}));
        QCOMPARE(dsvc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(g.lGroupId), read), SVC_ERR_OBJECT_NOT_FOUND);
        QVERIFY(SimControl::WaitIdle(15000));
        // One for the change and one for the deletion: the event of the add was cleared above, and
        // the item that failed adds none.
        QCOMPARE(events.Count(SVC_EVENT_PERMISSION_GROUPS_CHANGED), 2);
    }

    // Black-list entries: added, changed, refused, deleted; event 82.
    void blackList()
    {
        QList<CAcsBlackListInfo> seeded;
        QCOMPARE(dsvc()->AcsGetBlackListList(seeded), 0);
        // The site starts with two entries; the counts further down build on this.
        QCOMPARE(seeded.size(), 2);
        CAcsBlackListInfo e;
        e.nIdType = 2;
        e.strIdNo = "P998877";
        QCOMPARE(dsvc()->AcsAddPersonBlackList(e), 0);
        QVERIFY(e.lId > 0);

        // Same type and same number as the stored entry, with the id reset so that it goes in as
        // new: it is the pair that is refused, not the id.
        CAcsBlackListInfo same = e;
        same.lId = 0;
        QCOMPARE(dsvc()->AcsAddPersonBlackList(same), SVC_ERR_NAME_EXISTS);
        // Type 1 is refused, while 2 above and 99 below are accepted, so the type is checked
        // against the allowed values.
        CAcsBlackListInfo badType = same;
        badType.nIdType = 1;
        QCOMPARE(dsvc()->AcsAddPersonBlackList(badType), SVC_ERR_INVALID_PARAMETER);
        CAcsBlackListInfo empty = same;
        empty.strIdNo.clear();
        // An empty number gives the same code as a permission group without a name.
        QCOMPARE(dsvc()->AcsAddPersonBlackList(empty), 2139);

        e.nIdType = 99;
        e.strIdNo = "X-1";
        QCOMPARE(dsvc()->AcsModifyPersonBlackList(e), 0);
        // All fields are valid and only the id is unknown, so the code can come from nothing else.
        CAcsBlackListInfo gone = e;
        gone.lId = 555555;
        QCOMPARE(dsvc()->AcsModifyPersonBlackList(gone), SVC_ERR_OBJECT_NOT_FOUND);
        QList<CAcsBlackListInfo> now;
        QCOMPARE(dsvc()->AcsGetBlackListList(now), 0);
        // Two from the start plus the one added; the three refused adds left nothing behind. A new
        // entry comes last in the list.
        QCOMPARE(now.size(), 3);
        QCOMPARE(now.last().nIdType, 99);
        QCOMPARE(now.last().strIdNo, std::string("X-1"));

        auto del = Items({seeded.first().lId, e.lId});
        QCOMPARE(dsvc()->AcsDeletePersonBlackList(del), 0);
        QCOMPARE(Results(del), (QList<int>{0, 0}));
        QCOMPARE(dsvc()->AcsGetBlackListList(now), 0);
        // Three entries less the two deleted.
        QCOMPARE(now.size(), 1);
        QVERIFY(SimControl::WaitIdle(15000));
        // One each for the add, the change and the batch deletion, although that removed two
        // entries; the refused calls in between report nothing.
        QCOMPARE(events.Count(SVC_EVENT_BLACKLIST_CHANGED), 3);
    }

    // The search of a terminal's passes: a fixed set of passes at known
    // times, counted and paged by every filter; an unknown item is refused.
    void passSearch_data()
    {
        // Each total follows from the six passes that passSearch() stores. Masks are 2, 1, 2, 0,
        // 2, 1, so "2" finds three and "1" finds two. The temperature range 37.3 to 39.59 takes in
        // 37.3 and 38.0 but not 39.6, and 36 to 37.29 takes in 36.5, 36.0 and 37.2.
        QTest::addColumn<PassItems>("items");
        QTest::addColumn<int>("total");
        QTest::newRow("time range only") << PassItems{} << 6;
        QTest::newRow("mask worn") << PassItems{{27, 0, "2"}} << 3;
        QTest::newRow("no mask") << PassItems{{27, 0, "1"}} << 2;
        QTest::newRow("strangers") << PassItems{{31, 0, "2"}} << 2;
        QTest::newRow("matched") << PassItems{{31, 0, "1"}} << 4;
        QTest::newRow("fever range") << PassItems{{28, 3, "37.3"}, {28, 4, "39.59"}} << 2;
        QTest::newRow("normal range, bound included") << PassItems{{28, 3, "36"}, {28, 4, "37.29"}} << 3;
        // The member is known only once the site is running, so the marks @NAME and @CARD are
        // replaced in the test. The filter for matched passes beside them excludes the two
        // strangers.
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
        // Takes the first library with an id other than 0; if there were none, libId would stay 0
        // and the member query would be made with that.
        long long libId = 0;
        for (const CFaceLibInfo& l : libs)
            if (l.lLibId != 0 && libId == 0)
                libId = l.lLibId;
        // The members come from the library's own search, whose page size of 2 matches the two
        // people the passes need.
        lib.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(libId)));
        unsigned int n = 0;
        QCOMPARE(dsvc()->FaceQueryLib(libId, lib, n, members), 0);
        QVERIFY(members.size() == 2);
        const CFaceInfo& a = members[0];

        const long long t0 = 1900000000;
        // With the clock set, the six passes fall at t0 + 10 to t0 + 60, inside the searched range
        // of 100 seconds.
        SimControl::SetClock(t0);
        // One pass to store: a person of 0 is a stranger, the temperature is in degrees, and a
        // mask of 2 means worn, 1 not worn and 0 unknown.
        struct P
        {
            long long person;
            float temp;
            int mask;
        };
        // clang-format off
        const QList<P> passes = {{a.lFaceId, 36.5f, 2}, {a.lFaceId, 37.3f, 1}, {members[1].lFaceId, 36.0f, 2},
                                 {members[1].lFaceId, 37.2f, 0}, {0, 39.6f, 2}, {0, 38.0f, 1}};
        // clang-format on
        QList<long long> ids;
        for (const P& p : passes) {
            // Every pass gets its own second, so newest first is one definite order and matches
            // descending record ids.
            SimControl::AdvanceClock(10);
            ids << SimControl::InjectPassRecord(gate, p.person, p.temp, p.mask);
        }
        for (auto& it : items) {
            if (std::get<2>(it) == "@NAME")
                std::get<2>(it) = a.strName;
            if (std::get<2>(it) == "@CARD") {
                // An empty card number would make the row search for nothing in particular, so the
                // test stops here instead.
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
        // The start index counts passes, not pages, so it moves on by the page size: six results
        // are read as 0 to 3 and then 4 to 5.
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
        // Ids grow as passes are stored, so strictly falling ids show both the order and that no
        // pass came twice, across the page boundary as well.
        for (int i = 1; i < got.size(); ++i)
            QVERIFY(got[i] < got[i - 1]);
        for (long long id : got)
            QVERIFY(ids.contains(id));
    }

    // Totals add up the counts kept by day and hour with the passes read at
    // the two ends of a range: whatever its edges, its filters and the
    // passes deleted or changed since, a total is the count of the passes.
    void passTotalsFollowThePasses_data()
    {
        // Each row states a filter twice, as search items and as the SQL condition meant to select
        // the same passes. The table holds temperatures in hundredths of a degree, so 36.5 becomes
        // 3650, and item 31 with "2" becomes matched=0.
        QTest::addColumn<PassItems>("items");
        QTest::addColumn<QString>("where");
        QTest::newRow("every pass") << PassItems{} << "1";
        QTest::newRow("mask") << PassItems{{27, 0, "2"}} << "mask=2";
        QTest::newRow("unknown mask, strangers") << PassItems{{27, 0, "0"}, {31, 0, "2"}} << "mask=0 AND matched=0";
        QTest::newRow("matched") << PassItems{{31, 0, "1"}} << "matched=1";
        QTest::newRow("temperature") << PassItems{{28, 3, "36.5"}, {28, 4, "37"}} << "temperature>=3650 AND temperature<=3700";
    }
    void passTotalsFollowThePasses()
    {
        QFETCH(PassItems, items);
        QFETCH(QString, where);
        const long long gate = TestEnv::DeviceId("Main Gate Face Terminal");
        const long long lobby = TestEnv::DeviceId("Lobby Face Terminal");
        // Four days of passes at both terminals at uneven moments, and some
        // on the first and last second of a day and of an hour.
        const long long base = 1900000000 + 1234;
        // The first day boundary after base: base is 1900001234, which divided by 86400 gives
        // 21990, so day is 21991 * 86400 = 1900022400, or 21166 seconds after base.
        const long long day = (base / 86400 + 1) * 86400;
        const long long edges[] = {day - 1, day, day + 3599, day + 3600, day + 7199, day + 7200, day + 86399, day + 86400};
        const int kEdges = int(sizeof edges / sizeof edges[0]);
        // Written straight into the table, past the service, so the totals have to follow the
        // table itself and not the calls that normally store passes.
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "INSERT INTO access_passes(device_id, time, matched, temperature, mask) VALUES(?1, ?2, ?3, ?4, ?5)");
            // The first 400 passes come about every 877 seconds with a varying shift below 600;
            // the other 24 go through the eight edge moments three times.
            for (int i = 0; i < 400 + 3 * kEdges; ++i) {
                // SQLite refuses new bindings on a statement that has been stepped until it is
                // reset.
                st.Reset();
                st.Bind(1, i % 4 ? gate : lobby)
                    .Bind(2, i < 400 ? base + i * 877 + (i * i) % 600 : edges[(i - 400) % kEdges])
                    .Bind(3, i % 3 ? 1 : 0)
                    .Bind(4, 3600 + (i * 7) % 200)
                    .Bind(5, i % 3);
                if (!st.Exec())
                    return 1;
            }
            return 0;
        }),
                 0);
        // Whole days and hours can be answered from the stored counts and the rest only by reading
        // passes, so the ranges begin and end on, beside and between those boundaries.
        const QList<QPair<long long, long long>> ranges{
            {base - 10, base + 4 * 86400},               // all of them
            {base + 999, base + 2 * 86400 + 777},        // uneven at both ends
            {day, day + 86400 - 1},                      // one whole day
            {day + 3600, day + 2 * 3600 - 1},            // one whole hour
            {day - 1, day + 3600},                       // a second either side of the whole ones
            {day + 3600 * 5 + 10, day + 3600 * 5 + 900}, // inside one hour
            {day + 100, day + 100}};                     // one second
        // Compares the service's total with a plain count over the passes, range by range. A
        // failing check returns from this lambda only, so the test carries on with its next step
        // while the failure stays recorded.
        auto check = [&](const char* szWhen) {
            for (const auto& r : ranges) {
                unsigned int total = 0;
                QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(r.first, r.second, items), total), 0);
                // The reference for the totals: it reads the passes themselves and never the
                // stored counts, with both bounds included as in the search.
                Svc::Stmt plain(Svc::Store::Instance().Db(),
                                ("SELECT COUNT(*) FROM access_passes WHERE device_id=?1 AND time>=?2 AND time<=?3 AND "
                                 + where.toStdString())
                                    .c_str());
                plain.Bind(1, gate).Bind(2, r.first).Bind(3, r.second);
                QVERIFY(plain.Step());
                // clang-format off
                QVERIFY2(total == static_cast<unsigned int>(plain.Int64(0)),
                         qPrintable(QStringLiteral("%1, %2 .. %3: %4 against %5").arg(QLatin1String(szWhen)).arg(r.first - base)
                                        .arg(r.second - base).arg(total).arg(plain.Int64(0))));
                // clang-format on
            }
        };
        check("stored");
        // Takes away the passes with even ids from two whole hours and moves others a day later
        // with a new mask and match. A moved pass has to leave the count of its old hour and enter
        // that of its new one. The write returns 0 only if both statements succeed.
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) {
            return Svc::Store::Exec(db, ("DELETE FROM access_passes WHERE time>=" + std::to_string(day) + " AND time<"
                                         + std::to_string(day + 7200) + " AND id % 2 = 0")
                                            .c_str())
                           && Svc::Store::Exec(db, ("UPDATE access_passes SET mask=2, matched=1, time=time+86400 WHERE time>="
                                                    + std::to_string(day + 30000) + " AND time<" + std::to_string(day + 40000))
                                                       .c_str())
                       ? 0
                       : 1;
        }),
                 0);
        check("after deletes and changes");
        // A store from before the counts gets them on its first start.
        QVERIFY(Svc::Store::Exec(Svc::Store::Instance().Db(),
                                 "BEGIN IMMEDIATE; DROP TRIGGER access_passes_counted; DROP TRIGGER access_passes_uncounted;"
                                 " DROP TRIGGER access_passes_recounted; DROP TABLE access_pass_counts;"
                                 " DELETE FROM schema_migrations WHERE module='passcounts'; COMMIT;"));
        // Restarts on the same store. With the count table, its triggers and the record of that
        // migration gone, the start has to build the counts again from the passes already there.
        // The session does not outlast the restart, hence the new login.
        SVC_VERIFY(dsvc()->CleanupService());
        QCOMPARE(dsvc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        check("on a store from before the counts");
    }

    // Pages read in turn go on below the last one read and come out as one
    // read of the whole search would, passes at the same second included,
    // none stored meanwhile ahead of them; a jump reads where its start says.
    void passPagesInTurnReadEveryPassOnce()
    {
        const long long gate = TestEnv::DeviceId("Main Gate Face Terminal");
        // Later than the passes the other tests store, so the range holds just the passes written
        // here.
        const long long base = 1950000000;
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "INSERT INTO access_passes(device_id, time, matched, temperature, mask) VALUES(?1, ?2, 1, 3650, ?3)");
            for (int i = 0; i < 300; ++i) {
                st.Reset();
                // Four passes share each second, so time alone does not order them and a page can
                // end in the middle of a second. One in three has mask 2, which makes 100 of the
                // 300.
                st.Bind(1, gate).Bind(2, base + i / 4).Bind(3, i % 3);
                if (!st.Exec())
                    return 1;
            }
            return 0;
        }),
                 0);
        const PassItems items{{27, 0, "2"}};
        // Reads one page and returns its ids. A failed call gives a single -1, which is no valid
        // id, so the comparisons fail instead of passing on an empty list.
        auto read = [&](int nStart, int nSize) {
            CAlarmQueryCond c = PassCond(base, base + 1000, items);
            c.nStartIndex = nStart;
            c.nPageSize = nSize;
            QList<CFaceRecordLogInfo> page;
            QList<long long> ids;
            if (dsvc()->GetAccessRcdInfoList(gate, c, page) != 0)
                return QList<long long>{-1};
            for (const CFaceRecordLogInfo& r : page)
                ids << r.lRecordId;
            return ids;
        };
        // The reference: the whole search in one page, taken before the extra pass is stored.
        const QList<long long> all = read(0, 1000);
        QCOMPARE(all.size(), 100);
        QList<long long> paged;
        // Pages of 7 over 100 passes start at 0, 7 and so on up to 98, and the last one holds two.
        for (int start = 0; start < all.size(); start += 7) {
            paged << read(start, 7);
            // After the third page a pass is stored at base + 500, later than the rest and meeting
            // the filter, so it belongs at the head of the results. Paging by plain position would
            // now shift by one and give the last id of the third page again.
            if (start == 14)
                QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) {
                    return Svc::Store::Exec(db, ("INSERT INTO access_passes(device_id, time, matched, temperature, mask) VALUES("
                                                 + std::to_string(gate) + ", " + std::to_string(base + 500) + ", 1, 3650, 2)")
                                                    .c_str())
                               ? 0
                               : 1;
                }),
                         0);
        }
        QCOMPARE(paged.size(), all.size());
        // The same ids in the same order: nothing repeated, nothing left out, and the new pass not
        // included.
        QCOMPARE(paged, all);
        // Starts that do not follow on from the page before have to be read by position. Each is
        // compared with a fresh read of all, which now holds 101 passes with the new one first.
        // From 95 only six are left, so comparing five stays within the page.
        for (int start : {49, 0, 7, 7, 95})
            QCOMPARE(read(start, 7).mid(0, 5), read(0, 1000).mid(start, 5));
    }

    void passSearchRefusals()
    {
        const long long gate = TestEnv::DeviceId("Main Gate Face Terminal");
        unsigned int count = 0;
        // An item number the search does not know is refused instead of ignored, since ignoring it
        // would return passes the caller meant to filter out.
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(0, 2000000000, {{99, 0, "1"}}), count), SVC_ERR_INVALID_PARAMETER);
        // Item 27 is a known filter, but its value has to be a number.
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(0, 2000000000, {{27, 0, "x"}}), count), SVC_ERR_INVALID_PARAMETER);
        // The door controller exists, yet it is not a terminal that keeps passes, so it is
        // answered as not found.
        QCOMPARE(dsvc()->QueryAccessRcdInfo(ctrl, PassCond(0, 2000000000), count), SVC_ERR_OBJECT_NOT_FOUND);
        // The same search without a fault succeeds and finds passes, which shows that the refusals
        // above come from the single thing changed in each.
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(0, 2000000000), count), 0);
        QVERIFY(count > 0);
        QList<CFaceRecordLogInfo> list;
        CAlarmQueryCond zero = PassCond(0, 2000000000);
        // A page size of 0 is refused when a page is read.
        zero.nPageSize = 0;
        QCOMPARE(dsvc()->GetAccessRcdInfoList(gate, zero, list), SVC_ERR_INVALID_PARAMETER);
        // Arms a failure for the next call of that name, so it has to stand directly before the
        // call meant to fail. The service has to hand the store's error on unchanged.
        SimControl::FailNext("QueryAccessRcdInfo", SVC_ERR_DB_OPERATION_FAILED);
        QCOMPARE(dsvc()->QueryAccessRcdInfo(gate, PassCond(0, 2000000000), count), SVC_ERR_DB_OPERATION_FAILED);
    }
};

CORVANE_TEST(TestDoors)
#include "tst_doors.moc"
