// Maps in the service: the seeded site's plans and their elements, reads that
// fail saying so, storing an element and a map's position, and the alarm
// state of elements on the map (a hot zone gathers its sub maps').
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Store.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <functional>
#include <mutex>

namespace MapTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The helpers use SVC_EXPECT because QtTest's QCOMPARE leaves the function with a bare return,
// which won't compile where a bean has to be returned.
CEmapBean Map(long long lId)
{
    CEmapBean map;
    SVC_EXPECT(svc()->EmapGetElement(lId, map));
    return map;
}

// Parent 0 asks for the top-level hot zones and the first one is taken. An empty list gives -1, so
// front() is not called on it.
long long RootId()
{
    std::list<CEmapPointBean> zones;
    SVC_EXPECT(svc()->EmapGetHotZone(0, zones));
    return zones.empty() ? -1 : zones.front().lId;
}

// The element of that name on a map (-1 id when there is none).
CEmapPointBean Named(const CEmapBean& map, const std::string& strName)
{
    // The first match wins, so a name held by two elements on the map would yield the earlier one.
    for (const CEmapPointBean& p : map.lstPoints)
        if (p.strName == strName)
            return p;
    return CEmapPointBean();
}

// Records what the service reports so a test can ask afterwards. OnNotify copies two numbers out
// of the event and keeps no pointer to it, so the list doesn't depend on how long the event lives.
struct MapEvents : IObserver<CEventBean>
{
    // Guards seen, which OnNotify appends to while Count and Saw read it. Each of the three takes
    // the lock itself, so none may call another: std::mutex is not recursive.
    std::mutex mutex;
    QList<QPair<int, long long>> seen; // type, first parameter
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.append({static_cast<int>(e->nType), e->lParam1});
    }
    int Count(int nType)
    {
        std::lock_guard<std::mutex> lock(mutex);
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of events of that type, repeats
        // included.
        for (const auto& s : seen)
            n += s.first == nType;
        return n;
    }
    bool Saw(int nType, long long lParam)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Both halves of the pair must match, so the right event type for another map is not taken
        // for a hit.
        return seen.contains({nType, lParam});
    }
};

// The list becomes a QList in the same order, so that tests can compare it whole or look at last()
// for the newest alarm.
QList<long long> Alarms(long long lElementId)
{
    std::list<long long> ids;
    SVC_EXPECT(svc()->EmapGetRelatedAlarm(lElementId, ids));
    return QList<long long>(ids.begin(), ids.end());
}

class TestMaps : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function and skips the function if it fails. The service
    // is renewed first and the login made on the new one, so changes to elements, positions or
    // alarms don't carry over.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void cleanup()
    {
        // QtTest calls this after a failed test too. It lifts a read failure left set by an early
        // return or by the last step of aFailedReadAnswers1001, which ends with map_elements still
        // failing.
        Svc::Store::FailReads(std::string());
    }

    // One top-level plan with sub maps down to layer 2, each on its own
    // picture file, with hot spots of every kind the site has.
    void theSiteHasCampusAndItsSubMaps()
    {
        std::list<CEmapPointBean> roots;
        QCOMPARE(svc()->EmapGetHotZone(0, roots), 0);
        QCOMPARE(int(roots.size()), 1);
        const CEmapBean campus = Map(roots.front().lId);
        QCOMPARE(QString::fromStdString(campus.strName), QStringLiteral("Campus"));
        QCOMPARE(campus.nLayer, 0);
        QCOMPARE(campus.nZoom, 384);
        // Map ids go beyond 32 bits, so an int would cut them off. The LL matters as well, since
        // shifting a 32-bit 1 by 32 is undefined.
        QVERIFY(campus.lId > (1LL << 32));

        std::list<CEmapPointBean> subs;
        QCOMPARE(svc()->EmapGetHotZone(campus.lId, subs), 0);
        QStringList names;
        for (const CEmapPointBean& z : subs)
            names << QString::fromStdString(z.strName);
        // Comparing the whole list pins the order too. Later steps rely on it, taking front() as
        // Building A and back() as Parking.
        QCOMPARE(names, QStringList({"Building A", "Building B", "Parking"}));

        const CEmapBean buildingA = Map(subs.front().lId);
        QCOMPARE(buildingA.nLayer, 1);
        // For a sub map, lMapId is the id of the map above it.
        QCOMPARE(buildingA.lMapId, campus.lId);
        // A hot zone and the map it opens share one id: the zone is found as an element here, and
        // the same lId then reads the map on layer 2.
        const CEmapPointBean floor = Named(buildingA, "Building A - First Floor");
        QCOMPARE(floor.nPointType, 1);
        QCOMPARE(Map(floor.lId).nLayer, 2);

        // Gathers the channel types of the hot spots (point type 0) on both maps. Hot zones are
        // left out, and a set is used because several spots have the same type.
        QSet<int> kinds;
        for (long long id : {campus.lId, buildingA.lId})
            for (const CEmapPointBean& p : Map(id).lstPoints)
                if (p.nPointType == 0)
                    kinds << p.nChnType;
        QCOMPARE(kinds, QSet<int>({0, 2, 3, 7, 13}));

        // Positions are around the picture centre: the campus plan is
        // 1600 x 1000, Building A lies left of and above its centre.
        CEmapPic pic;
        QCOMPARE(svc()->PicGetElement(campus.lLinkId, pic), 0);
        const QImage image(pic.strLocalFileName);
        QCOMPARE(image.size(), QSize(1600, 1000));
        const CEmapPointBean zoneA = Named(campus, "Building A");
        // Half of 1600 x 1000 is 800 and 500, so picture point (390, 300) is stored as (-410,
        // -200). Negative values mean left of and above the centre.
        QCOMPARE(QPoint(zoneA.nPosX, zoneA.nPosY), QPoint(390 - 800, 300 - 500));
        std::list<CEmapPic> pics;
        QCOMPARE(svc()->PicQueryElement(pics), 0);
        // Five pictures match the campus, its three sub maps and the first floor.
        QCOMPARE(int(pics.size()), 5);
    }

    // A new site draws the same plans byte for byte.
    void thePlansAreDrawnTheSameEveryTime()
    {
        // Looks the root map and its picture up anew on each call, so the second digest comes from
        // the new site and not from a remembered id or path.
        auto digest = [] {
            CEmapPic pic;
            SVC_EXPECT(svc()->PicGetElement(Map(RootId()).lLinkId, pic));
            QFile f(pic.strLocalFileName);
            return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : QByteArray();
        };
        const QByteArray first = digest();
        // A file that can't be opened gives an empty array. Without this check two failed reads
        // would compare equal and the test would pass.
        QVERIFY(!first.isEmpty());
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(digest(), first);
    }

    // Reads that cannot be made say so and hand back nothing half read.
    void aFailedReadAnswers1001()
    {
        // The root and campus are read before any failure is set, because the calls below need
        // their ids while reads are failing.
        const long long root = RootId();
        const CEmapBean campus = Map(root);
        // One read to break: szRead is the piece of text given to FailReads, call is the service
        // call that depends on it, and szName is what a failed check prints.
        struct Case
        {
            const char* szName;
            const char* szRead;
            std::function<int()> call;
        };
        const std::vector<Case> cases = {
            {"hot zones", "map_elements", [] { std::list<CEmapPointBean> l; return svc()->EmapGetHotZone(0, l); }},
            {"element", "map_elements", [&] { CEmapPointBean p; return svc()->EmapGetElement(root, p); }},
            {"map", "FROM maps", [&] { CEmapBean m; return svc()->EmapGetElement(root, m); }},
            {"picture", "map_pictures", [&] { CEmapPic p; return svc()->PicGetElement(campus.lLinkId, p); }},
            {"pictures", "map_pictures", [] { std::list<CEmapPic> l; return svc()->PicQueryElement(l); }},
            {"related alarms", "FROM alarms", [&] { std::list<long long> l; return svc()->EmapGetRelatedAlarm(root, l); }},
            {"related point", "map_elements", [] { CEmapPointBean p; return svc()->EmapGetRelatedPoint(1, p); }},
        };
        for (const Case& c : cases) {
            Svc::Store::FailReads(c.szRead);
            QVERIFY2(c.call() == SVC_ERR_DB_OPERATION_FAILED, c.szName);
            // Lifted before the next case, so that each call meets only its own failure.
            Svc::Store::FailReads(std::string());
        }
        CEmapBean untouched;
        untouched.strName = "kept";
        // The same call was broken above at the maps table; here it is the read of the map's
        // elements that fails. The caller's bean must keep its old content even then, so "kept"
        // has to survive.
        Svc::Store::FailReads("map_elements");
        QCOMPARE(svc()->EmapGetElement(root, untouched), int(SVC_ERR_DB_OPERATION_FAILED));
        QCOMPARE(untouched.strName, std::string("kept"));
    }

    void theViewPositionIsStoredPerMap()
    {
        const long long root = RootId();
        QCOMPARE(svc()->EmapModifyMapPos(root, 120, -40, 430), 0);
        const CEmapBean campus = Map(root);
        QCOMPARE(QList<int>({campus.nScrollX, campus.nScrollY, campus.nZoom}), QList<int>({120, -40, 430}));
        std::list<CEmapPointBean> subs;
        SVC_VERIFY(svc()->EmapGetHotZone(root, subs));
        // Building A keeps its own zoom of 390 although the campus above it has just been set to
        // 430.
        QCOMPARE(Map(subs.front().lId).nZoom, 390);

        // Zoom 451 and 299 are both refused. The unknown map below is tried with 400, between
        // those two, so that its refusal comes from the id and not from the zoom.
        QCOMPARE(svc()->EmapModifyMapPos(root, 0, 0, 451), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(svc()->EmapModifyMapPos(root, 0, 0, 299), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(svc()->EmapModifyMapPos(root + 100000, 0, 0, 400), int(SVC_ERR_OBJECT_NOT_FOUND));
        // The refused calls left the stored 430 alone.
        QCOMPARE(Map(root).nZoom, 430);
    }

    // Name, colour and place change; what the element links stays; the map
    // it lies on is told to reload.
    void anElementIsChangedAndItsMapReloads()
    {
        MapEvents events;
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_MAP));
        const CEmapBean campus = Map(RootId());
        CEmapPointBean dome = Named(campus, "Lobby PTZ Dome");
        QVERIFY(dome.lId > 0);
        CEmapPointBean changed = dome;
        changed.strName = "Dome at the hall";
        changed.nColor = 6;
        // Positions count from the centre of a plan 1600 wide, so -799 is one step inside the left
        // edge at -800.
        changed.nPosX = -799;
        changed.nPosY = 12;
        // The link and channel type are altered on purpose. The call still succeeds, and the
        // checks below show that the stored element kept its old values for both.
        changed.lLinkId = 42;
        changed.nChnType = 3;
        QCOMPARE(svc()->EmapModifyElement(changed), 0);
        CEmapPointBean stored;
        QCOMPARE(svc()->EmapGetElement(dome.lId, stored), 0);
        QCOMPARE(stored.strName, std::string("Dome at the hall"));
        QCOMPARE(QList<int>({stored.nColor, stored.nPosX, stored.nPosY}), QList<int>({6, -799, 12}));
        QCOMPARE(stored.lLinkId, dome.lLinkId);
        QCOMPARE(stored.nChnType, dome.nChnType);
        // The event is looked for only once the service is idle, so the check doesn't run ahead of
        // the notification.
        QVERIFY(SimControl::WaitIdle(15000));
        // The first parameter is the id of the map the element lies on, not that of the element.
        QVERIFY(events.Saw(SVC_EVENT_MAP_CHANGED, campus.lId));
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_MAP));

        // One change that must be refused. It is applied to a copy of a valid element, so the code
        // returned belongs to that change alone.
        struct Refusal
        {
            const char* szName;
            std::function<void(CEmapPointBean&)> change;
            int nCode;
        };
        // The last two refusals need a hot zone, as its link is a picture. On a hot spot like the
        // dome a changed link is ignored, as shown above, and would not be refused. subs.back() is
        // Parking, so the name "Building A" collides with its sibling.
        std::list<CEmapPointBean> subs;
        SVC_VERIFY(svc()->EmapGetHotZone(campus.lId, subs));
        const std::vector<Refusal> refusals = {
            {"colour 7", [](CEmapPointBean& p) { p.nColor = 7; }, SVC_ERR_INVALID_PARAMETER},
            {"empty name", [](CEmapPointBean& p) { p.strName.clear(); }, SVC_ERR_NAME_EMPTY},
            {"65 characters", [](CEmapPointBean& p) { p.strName = std::string(65, 'x'); }, SVC_ERR_NAME_TOO_LONG},
            {"unknown element", [](CEmapPointBean& p) { p.lId += 100000; }, SVC_ERR_OBJECT_NOT_FOUND},
            {"sibling map's name", [&](CEmapPointBean& p) { p = subs.back(); p.strName = "Building A"; }, SVC_ERR_HOT_ZONE_NAME_EXISTS},
            {"no such picture", [&](CEmapPointBean& p) { p = subs.back(); p.lLinkId = 77; }, SVC_ERR_OBJECT_NOT_FOUND},
        };
        for (const Refusal& r : refusals) {
            // Starts again from the stored element each time, so changes don't pile up from one
            // case to the next.
            CEmapPointBean p = stored;
            r.change(p);
            QVERIFY2(svc()->EmapModifyElement(p) == r.nCode, r.szName);
        }
        // None of the refused changes may have left a trace, neither on the dome nor on Parking's
        // picture.
        CEmapPointBean again;
        SVC_VERIFY(svc()->EmapGetElement(dome.lId, again));
        QCOMPARE(again.strName, std::string("Dome at the hall"));
        QCOMPARE(Named(Map(campus.lId), "Parking").lLinkId, subs.back().lLinkId);
    }

    // An alarm of a camera on a sub map shows on its hot spot and on the
    // hot zone of that sub map; clearing on the map ends it there, a new
    // alarm brings it back, acknowledging ends it everywhere.
    void alarmsFollowTheHotSpotAndItsZones()
    {
        MapEvents events;
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_MAP));
        const CEmapBean campus = Map(RootId());
        const CEmapPointBean zoneA = Named(campus, "Building A");
        const CEmapBean buildingA = Map(zoneA.lId);
        const CEmapPointBean cam = Named(buildingA, "A-Cam 03");
        const CEmapPointBean nvr = Named(buildingA, "NVR Building A");
        QCOMPARE(nvr.nChnType, 13);

        // The alarm is raised on the camera's channel, not on its map element, so the service
        // itself has to find the hot spot and the zone it belongs to.
        const long long alarm = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam.lLinkId, 1);
        QVERIFY(alarm > 0);
        QVERIFY(SimControl::WaitIdle(15000));
        // Only a minimum is asked for, because one alarm can change the state of several elements.
        QVERIFY(events.Count(SVC_EVENT_MAP_ALARM_STATE) >= 1);
        QCOMPARE(Alarms(cam.lId).last(), alarm);
        // The recorder's list is only searched for the alarm, without relying on its place in the
        // list.
        QVERIFY(Alarms(nvr.lId).contains(alarm));
        QCOMPARE(Alarms(zoneA.lId).last(), alarm);

        QCOMPARE(svc()->EmapClearAlarm(cam.lId), 0);
        QCOMPARE(Alarms(cam.lId), QList<long long>());
        // Cleared on the camera only: the recorder's hot spot beside it
        // still reports it, and so does the zone, until it is cleared too.
        QVERIFY(Alarms(nvr.lId).contains(alarm));
        QCOMPARE(Alarms(zoneA.lId).last(), alarm);
        QCOMPARE(svc()->EmapClearAlarm(zoneA.lId), 0);
        QCOMPARE(Alarms(zoneA.lId), QList<long long>());
        QVERIFY(Alarms(nvr.lId).contains(alarm));

        const long long next = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam.lLinkId, 1);
        // Equal to the new alarm alone: the one cleared before does not come back with it.
        QCOMPARE(Alarms(cam.lId), QList<long long>({next}));

        std::list<long long> ack{next};
        QCOMPARE(svc()->AlarmCheck(ack, ""), 0);
        QCOMPARE(Alarms(cam.lId), QList<long long>());

        // Clearing on the map only ended the display. The first alarm's record can still be read,
        // with the camera's channel as its source.
        CAlarmBean record;
        QCOMPARE(svc()->AlarmGetElement(alarm, record), 0);
        QCOMPARE(record.lSourceId, cam.lLinkId);
        QCOMPARE(svc()->AlarmGetElement(-5, record), int(SVC_ERR_OBJECT_NOT_FOUND));
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_MAP));
    }

    void elementsAreFoundByChannelAndCheckedForTheirLink()
    {
        const CEmapBean campus = Map(RootId());
        const CEmapPointBean gate = Named(campus, "Gate LPR Camera");
        CEmapPointBean found;
        // Goes the other way round, from a channel to the element that links it.
        QCOMPARE(svc()->EmapGetRelatedPoint(gate.lLinkId, found), 0);
        QCOMPARE(found.lId, gate.lId);
        QCOMPARE(found.lMapId, campus.lId);
        // Adding 99 << 32 changes only the upper half of the id. A lookup that compared just the
        // lower 32 bits would still find the gate.
        QCOMPARE(svc()->EmapGetRelatedPoint(gate.lLinkId + (99LL << 32), found), int(SVC_ERR_OBJECT_NOT_FOUND));

        // The campus list holds hot zones as well as hot spots, so picture links must be answered
        // with 1 just like channel links.
        for (CEmapPointBean p : campus.lstPoints)
            QVERIFY2(svc()->EmapCheckLinkChannel(p) == 1, p.strName.c_str());
        CEmapPointBean gone = gate;
        gone.lLinkId = gate.lLinkId + (99LL << 32);
        QCOMPARE(svc()->EmapCheckLinkChannel(gone), 0);

        // A device hot spot looks its device up as a whole device.
        const CEmapPointBean panel = Named(campus, "Perimeter Alarm Panel");
        CChannelBean chn;
        // The type is set before the call, so that the id is looked up as a device of type 13 and
        // not as a channel.
        chn.nChnType = panel.nChnType;
        QCOMPARE(svc()->GetChnInfo(panel.lLinkId, chn), 0);
        QCOMPARE(chn.nChnType, 13);
    }
};

CORVANE_TEST(TestMaps)

} // namespace MapTests

#include "tst_maps.moc"
