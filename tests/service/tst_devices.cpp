/*
 * Runs the simulated site's service in-process and checks what its calls answer, both the data and
 * the numeric result codes. Nearly everything goes through the one service instance, so session,
 * store and event state are shared, and a test that touches them starts from a fresh service and a
 * login. The helpers at the top turn display names into ids, which keeps fixed ids out of most
 * tests. The clock conversions are tested on their own with hand-built settings and no login,
 * while the panel test drives real widgets on top of the same service.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "testzone.h"

#include "core/Store.h"
#include "framework/treemodel.h"
#include "framework/treepanel.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>

#include <sqlite3.h>

#include <mutex>

namespace {

CServiceManager* DeviceSvc()
{
    return CServiceManager::GetInstance();
}

// Keeps the order of the list, so one comparison against a string list checks both which rows came
// back and their display order. The overloads below do the same for devices and channels.
QStringList Names(const std::list<COrgBean>& list)
{
    QStringList out;
    for (const COrgBean& o : list)
        out << QString::fromStdString(o.strOrgName);
    return out;
}

QStringList Names(const std::list<CDeviceBean>& list)
{
    QStringList out;
    for (const CDeviceBean& d : list)
        out << QString::fromStdString(d.strName);
    return out;
}

QStringList Names(const std::list<CChannelBean>& list)
{
    QStringList out;
    for (const CChannelBean& c : list)
        out << QString::fromStdString(c.strChnName);
    return out;
}

// Looks only at the list returned for this parent, not deeper in the tree, and takes the first
// match. A missing name gives -1, so the call that uses the id fails rather than this lookup.
long long OrgId(long long parent, const char* name)
{
    std::list<COrgBean> list;
    SVC_EXPECT(DeviceSvc()->OrgGetOrgList(parent, list));
    for (const COrgBean& o : list)
        if (o.strOrgName == name)
            return o.lOrgId;
    return -1;
}

// Reads all devices through the unfiltered query and returns the first of that name. A miss
// returns a default-constructed bean, not an error. Where two devices share a name only the first
// can be found here, so ids have to be fetched before a test makes names equal.
CDeviceBean Device(const char* name)
{
    QList<CDeviceBean> all;
    SVC_EXPECT(DeviceSvc()->DevQueryListByType({}, {}, all));
    for (const CDeviceBean& d : all)
        if (d.strName == name)
            return d;
    return CDeviceBean();
}

// Collects events for later inspection. The mutex covers both sides, so a notification may arrive
// on another thread while the test reads the list.
struct DeviceEventRecorder : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<CEventBean> events;
    void OnNotify(CEventBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A copy is kept, so the recorded events do not depend on how long the notified object
        // lives.
        events << *p;
    }
    // Takes the lock itself. The mutex is not recursive, so calling this while already holding it
    // would deadlock.
    QList<int> Types()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QList<int> out;
        for (const CEventBean& e : events)
            out << e.nType;
        return out;
    }
};

} // namespace

// Organisations, devices and channels of the simulated site.
class TestDevices : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so statuses,
    // speeds or folders changed by one run do not reach the next. If a check fails here, the test
    // function is not run.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void readsNeedASession()
    {
        // Undoes the login made by init(); without this the calls below would run in the admin
        // session.
        SVC_VERIFY(DeviceSvc()->SessionLogout());
        std::list<COrgBean> orgs;
        std::list<CDeviceBean> devs;
        std::list<long long> roots;
        std::list<CChannelBean> chns;
        CDeviceBean dev;
        COrgBean org;
        CChannelBean chn;
        CDevTimeCfg cfg;
        QList<CDeviceBean> devList;
        QCOMPARE(DeviceSvc()->OrgGetOrgList(0, orgs), 2022);
        QCOMPARE(DeviceSvc()->OrgGetDevList(1, devs), 2022);
        QCOMPARE(DeviceSvc()->OrgGetRootOrgList(roots), 2022);
        QCOMPARE(DeviceSvc()->OrgGetLogicOrgBean(5, org), 2022);
        QCOMPARE(DeviceSvc()->OrgGetSubOrgList(5, orgs), 2022);
        QCOMPARE(DeviceSvc()->OrgGetLogicChnList(5, CHN_TYPE_VIDEO, 0, chns), 2022);
        QCOMPARE(DeviceSvc()->DevGetElement(1, dev), 2022);
        QCOMPARE(DeviceSvc()->DevQueryListByType({}, {}, devList), 2022);
        QCOMPARE(DeviceSvc()->DevGetChannelList(1, CHN_TYPE_VIDEO, 0, chns), 2022);
        // Channel id 1 does not look like the video channel ids checked in devicesAndChannels(),
        // which are all above 0xffffffff. The answer is still 2022 and not the 2018 an unknown
        // channel gets there, so the session is checked before the id.
        QCOMPARE(DeviceSvc()->GetChnInfo(1, chn), 2022);
        QCOMPARE(DeviceSvc()->DevGetTimeCfg(1, cfg), 2022);
    }

    void physicalTreeInDisplayOrder()
    {
        std::list<COrgBean> top;
        // Parent 0 asks for the top level; the id found there, 1, is the parent for the next
        // level.
        QCOMPARE(DeviceSvc()->OrgGetOrgList(0, top), 0);
        QCOMPARE(Names(top), QStringList{"Headquarters"});
        QCOMPARE(top.front().lOrgId, 1LL);
        std::list<COrgBean> sub;
        QCOMPARE(DeviceSvc()->OrgGetOrgList(1, sub), 0);
        QCOMPARE(Names(sub), (QStringList{"Building A", "Building B", "Parking"}));

        std::list<CDeviceBean> devs;
        QCOMPARE(DeviceSvc()->OrgGetDevList(OrgId(1, "Building A"), devs), 0);
        QCOMPARE(Names(devs), (QStringList{"NVR Building A", "Entrance Counter", "Reception Face Camera", "Main Gate Face Terminal"}));
        // Appends: a caller gathers several organisations in one list.
        QCOMPARE(DeviceSvc()->OrgGetDevList(OrgId(1, "Parking"), devs), 0);
        // Four devices of Building A plus three of Parking. A call that cleared the list first
        // would leave 3.
        QCOMPARE(devs.size(), size_t(7));

        // Logical groups are not physical organisations.
        std::list<long long> roots;
        SVC_VERIFY(DeviceSvc()->OrgGetRootOrgList(roots));
        // The last root is the logical one, as logicalTree() shows. It exists, yet the physical
        // calls answer 8 for it, the same as for 987654, which is no organisation at all.
        QCOMPARE(DeviceSvc()->OrgGetOrgList(roots.back(), sub), 8);
        QCOMPARE(DeviceSvc()->OrgGetDevList(roots.back(), devs), 8);
        QCOMPARE(DeviceSvc()->OrgGetOrgList(987654, sub), 8);
    }

    void logicalTree()
    {
        std::list<long long> roots;
        QCOMPARE(DeviceSvc()->OrgGetRootOrgList(roots), 0);
        QCOMPARE(roots.size(), size_t(2));
        // The roots come in a fixed order, physical first and logical last. Other checks rely on
        // this when they take roots.back() as the logical tree.
        QCOMPARE(roots.front(), 1LL);
        COrgBean root;
        QCOMPARE(DeviceSvc()->OrgGetLogicOrgBean(roots.back(), root), 0);
        QCOMPARE(root.strOrgName, std::string("Logical Groups"));
        QCOMPARE(root.nOrgType, 2);
        // The mirror of the check in physicalTreeInDisplayOrder(): a physical id is as unknown to
        // the logical calls as a logical id is to the physical ones.
        QCOMPARE(DeviceSvc()->OrgGetLogicOrgBean(1, root), 8);

        std::list<COrgBean> groups;
        QCOMPARE(DeviceSvc()->OrgGetSubOrgList(roots.back(), groups, 3), 0);
        QCOMPARE(Names(groups), (QStringList{"Entrances", "Perimeter"}));
        std::list<CChannelBean> video, alarmIn, door;
        QCOMPARE(DeviceSvc()->OrgGetLogicChnList(groups.front().lOrgId, CHN_TYPE_VIDEO, 0, video), 0);
        // The expected order is not alphabetical, so sorting the channels by name would break this
        // check.
        QCOMPARE(Names(video), (QStringList{"Lobby PTZ Dome", "Reception Face Camera", "Entrance Counter", "A-Cam 01", "A-Cam 02"}));
        QCOMPARE(DeviceSvc()->OrgGetLogicChnList(groups.front().lOrgId, CHN_TYPE_ALARM_IN, 0, alarmIn), 0);
        QCOMPARE(alarmIn.size(), size_t(1));
        // A group without channels of the asked type is a success with an empty list. Code 8 is
        // kept for an id that is no logical group, as the next check shows with id 1.
        QCOMPARE(DeviceSvc()->OrgGetLogicChnList(groups.front().lOrgId, CHN_TYPE_DOOR, 0, door), 0);
        QVERIFY(door.empty());
        QCOMPARE(DeviceSvc()->OrgGetLogicChnList(1, CHN_TYPE_VIDEO, 0, video), 8);
        QCOMPARE(DeviceSvc()->OrgGetSubOrgList(424242, groups), 8);
    }

    void devicesAndChannels()
    {
        const CDeviceBean nvr = Device("NVR Building A");
        // Device() does not report a miss, so this stops the test before a bean that was never
        // found is used as a real one.
        QVERIFY(nvr.lDevId > 0);
        CDeviceBean dev;
        QCOMPARE(DeviceSvc()->DevGetElement(nvr.lDevId, dev), 0);
        QCOMPARE(dev.nDevType, 0);
        QCOMPARE(dev.nDevSubType, 1);
        QCOMPARE(dev.nChannelCount, 16);
        QCOMPARE(dev.nAlarmInCount, 4);
        QCOMPARE(dev.nAlarmOutCount, 2);
        QCOMPARE(DeviceSvc()->DevGetElement(999999, dev), 8);

        std::list<CChannelBean> chns;
        QCOMPARE(DeviceSvc()->DevGetChannelList(nvr.lDevId, CHN_TYPE_VIDEO, 0xFFFFFFFF, chns), 0);
        QCOMPARE(chns.size(), size_t(16));
        // Channel numbers start at 1 and rise without gaps in list order, so the sixteen rows must
        // read 1 to 16.
        int expected = 1;
        for (const CChannelBean& c : chns) {
            QCOMPARE(c.nChnNo, expected++);
            QCOMPARE(c.lDevId, nvr.lDevId);
            // The device sits in the low 32 bits of a channel id.
            QCOMPARE(static_cast<long long>(static_cast<qint32>(c.lChnId & 0xffffffffLL)), nvr.lDevId);
            // Something must also be set above the device part. With device 5 and a high part of 2
            // the id is 2 * 4294967296 + 5 = 8589934597: masking gives back 5, and the whole value
            // cannot be mistaken for a device id that fits in 32 bits.
            QVERIFY(c.lChnId > 0xffffffffLL);
        }
        QCOMPARE(DeviceSvc()->DevGetChannelList(999999, CHN_TYPE_VIDEO, 0, chns), 8);

        std::map<long long, std::list<CChannelBean>> map;
        const CDeviceBean dome = Device("Lobby PTZ Dome");
        // Asked alone, the unknown device 999999 answers 8; inside a set it is left out and the
        // call still succeeds. Three ids go in and two entries come out.
        QCOMPARE(DeviceSvc()->DevGetChannelList(QSet<long long>{nvr.lDevId, dome.lDevId, 999999}, CHN_TYPE_ALARM_IN, 0, map), 0);
        QCOMPARE(map.size(), size_t(2));
        QCOMPARE(map[nvr.lDevId].size(), size_t(4));
        QCOMPARE(map[dome.lDevId].size(), size_t(1));

        std::list<CChannelBean> domeVideo;
        SVC_VERIFY(DeviceSvc()->DevGetChannelList(dome.lDevId, CHN_TYPE_VIDEO, 0, domeVideo));
        CChannelBean chn;
        QCOMPARE(DeviceSvc()->GetChnInfo(domeVideo.front().lChnId, chn), 0);
        QCOMPARE(chn.oVideoChn.bPtz, 1);
        QVERIFY(chn.nAbility & 0x08);
        QCOMPARE(chn.oVideoChn.listStream.size(), size_t(3));
        // Adding 1 << 40 leaves the low 32 bits alone, so the id still points at the dome but at a
        // channel it does not have. That is answered with 2018, not with the 8 used for unknown
        // devices.
        QCOMPARE(DeviceSvc()->GetChnInfo(domeVideo.front().lChnId + (1LL << 40), chn), 2018);

        QList<CDeviceBean> recorders;
        QCOMPARE(DeviceSvc()->DevQueryListByType({0, 4}, {1, 36869}, recorders), 0);
        QCOMPARE(recorders.size(), 2);
        QCOMPARE(recorders.at(0).strName, std::string("NVR Building A"));
        QCOMPARE(recorders.at(1).strName, std::string("NVR Building B"));
    }

    // Read for a set of devices, every device's channels are the rows and
    // order it reads alone (cameras the user may not see left out alike),
    // with what is kept beside a channel (a favourite, a dome's speed, face
    // recognition, a door opened); an unknown device gets no entry, a known
    // one without such channels an empty one, and the call starts from an
    // empty map.
    void channelsOfASetReadAsEachDeviceAlone_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("kind");
        // Two users times six kinds give twelve rows. The kind travels as a plain int, which needs
        // no metatype registration, and is cast back in the test.
        for (const char* user : {"admin", "operator"})
            for (tagChannelType kind : {CHN_TYPE_VIDEO, CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_OUT, CHN_TYPE_AUDIO, CHN_TYPE_ALARM_POINT,
                                        CHN_TYPE_DOOR})
                QTest::addRow("%s, kind %d", user, int(kind)) << QString::fromLatin1(user) << int(kind);
    }

    // Sets up the extra channel data as admin, then logs in as the row's user and compares one
    // read of the whole set with a separate read per device. The flags gathered on the way prove
    // that the compared fields really held something.
    void channelsOfASetReadAsEachDeviceAlone()
    {
        QFETCH(QString, user);
        QFETCH(int, kind);
        // A favourite camera, a dome with a speed of its own and an open door.
        std::list<CChannelBean> domeVideo, nvrVideo;
        QCOMPARE(DeviceSvc()->DevGetChannelList(Device("Lobby PTZ Dome").lDevId, CHN_TYPE_VIDEO, 0, domeVideo), 0);
        QCOMPARE(DeviceSvc()->DevGetChannelList(Device("NVR Building A").lDevId, CHN_TYPE_VIDEO, 0, nvrVideo), 0);
        QVERIFY(!domeVideo.empty() && nvrVideo.size() > 2);
        // Speed 8 is the value looked for again in the comparison loop below.
        QCOMPARE(DeviceSvc()->PtzSetSpeed(domeVideo.front().lChnId, 8), 0);
        long long root = -1;
        QCOMPARE(DeviceSvc()->GetCollectRoot(root), 0);
        COrgBean folder;
        folder.lParentId = root;
        folder.nOrgType = 3;
        folder.strOrgName = "Watched";
        QCOMPARE(DeviceSvc()->AddOrgInfo(folder), 0);
        // The id of the new folder is read from the bean passed to AddOrgInfo, so that call has to
        // succeed first. The favourite is the recorder's second camera, which is why the list size
        // is checked above.
        QCOMPARE(DeviceSvc()->AvAddChnsByOrg(folder.lOrgId, QSet<long long>{std::next(nvrVideo.begin())->lChnId}), 0);
        QList<CDeviceBean> all;
        QCOMPARE(DeviceSvc()->DevQueryListByType({}, {}, all), 0);
        std::list<CBatchTaskResult> doors;
        // Picks the first device whose first door is on line; once one is stored the remaining
        // devices are read but add nothing. One open door is enough for the check.
        for (const CDeviceBean& d : all) {
            std::list<CChannelBean> list;
            QCOMPARE(DeviceSvc()->DevGetChannelList(d.lDevId, CHN_TYPE_DOOR, 0, list), 0);
            if (!list.empty() && doors.empty() && SvcStatusIsOnline(list.front().nStatus))
                doors.push_back(CBatchTaskResult(list.front().lChnId, 0));
        }
        QVERIFY(!doors.empty());
        QCOMPARE(DeviceSvc()->DoorSetCommand(DOOR_OPEN, doors), 0);
        // The batch call reports per door as well as overall, so its own 0 does not yet prove that
        // this door opened.
        QCOMPARE(doors.front().nResult, 0);

        SVC_VERIFY(DeviceSvc()->SessionLogout());
        QCOMPARE(TestEnv::Login(user.toLatin1().constData()), 0);
        // Read again after the login, because the list must be the one this user gets, not the
        // admin's.
        QCOMPARE(DeviceSvc()->DevQueryListByType({}, {}, all), 0);
        QSet<long long> ids{999999};
        for (const CDeviceBean& d : all)
            ids.insert(d.lDevId);
        // Starts with an entry for an id that is not asked for. If the call only added to the map,
        // this entry would survive and the size check would fail.
        std::map<long long, std::list<CChannelBean>> map{{424242, {CChannelBean()}}};
        const auto type = static_cast<tagChannelType>(kind);
        QCOMPARE(DeviceSvc()->DevGetChannelList(ids, type, 0, map), 0);
        // With ten devices, eleven ids are asked for and ten entries expected: 999999 adds none
        // and the planted 424242 is gone.
        QCOMPARE(map.size(), size_t(all.size()));
        int empty = 0;
        bool favourite = false, speed = false, face = false, open = false;
        for (const CDeviceBean& d : all) {
            std::list<CChannelBean> alone;
            QCOMPARE(DeviceSvc()->DevGetChannelList(d.lDevId, type, 0, alone), 0);
            // Has to come before map[...], which would insert an empty list for a missing key and
            // hide the gap.
            QVERIFY2(map.count(d.lDevId), d.strName.c_str());
            const std::list<CChannelBean>& inSet = map[d.lDevId];
            // Comparing names first gives a readable difference when rows or order are wrong; the
            // field comparison below can only say that something differs.
            QCOMPARE(Names(inSet), Names(alone));
            // The form with both end iterators also compares lengths, so a shorter list cannot
            // pass as equal.
            QVERIFY(std::equal(inSet.begin(), inSet.end(), alone.begin(), alone.end(),
                               [](const CChannelBean& a, const CChannelBean& b) {
                                   return a.lChnId == b.lChnId && a.nStatus == b.nStatus && a.nRights == b.nRights
                                          && a.oAlarmPtChn.bPartition == b.oAlarmPtChn.bPartition
                                          && a.oAlarmPtChn.nPointState == b.oAlarmPtChn.nPointState
                                          && a.nChnType == b.nChnType && a.nChnNo == b.nChnNo && a.strDevName == b.strDevName
                                          && a.nAbility == b.nAbility && a.nCapSet == b.nCapSet && a.bFavorite == b.bFavorite
                                          && a.nFaceRecognition == b.nFaceRecognition && a.oVideoChn.bPtz == b.oVideoChn.bPtz
                                          && a.oVideoChn.nPtzSpeed == b.oVideoChn.nPtzSpeed
                                          && a.oVideoChn.listStream.size() == b.oVideoChn.listStream.size()
                                          && a.oDoorChn.nDoorState == b.oDoorChn.nDoorState;
                               }));
            for (const CChannelBean& c : inSet) {
                // Two reads that both lost a value would still be equal. These flags record that a
                // favourite, the speed, face recognition and an open door each turned up in at
                // least one row.
                favourite |= c.bFavorite != 0;
                speed |= c.oVideoChn.nPtzSpeed == 8;
                face |= c.nFaceRecognition != 0;
                open |= c.nChnType == CHN_TYPE_DOOR && c.oDoorChn.nDoorState == 0;
            }
            empty += inSet.empty() ? 1 : 0;
        }
        QVERIFY(empty > 0); // the devices without such channels are there too
        QVERIFY(empty < all.size());
        if (kind == CHN_TYPE_VIDEO) {
            QVERIFY(favourite);
            QVERIFY(speed);
            QVERIFY(face);
        }
        // Must hold in both directions: the opened door shows up in the door rows, and no other
        // kind returns a door channel.
        QCOMPARE(open, kind == CHN_TYPE_DOOR);
    }

    // A failed read of either statement answers 1001 with an empty map,
    // never the devices read before it.
    void channelsOfASetFailAsAWhole_data()
    {
        // Each row names a piece of SQL belonging to one of the two statements, so each is made to
        // fail separately.
        QTest::addColumn<QString>("failingRead");
        QTest::newRow("channels") << QStringLiteral("FROM channels c JOIN devices d");
        QTest::newRow("device without such channels") << QStringLiteral("SELECT 1 FROM devices WHERE id");
    }

    void channelsOfASetFailAsAWhole()
    {
        QFETCH(QString, failingRead);
        // A device with alarm outputs and one without, which alone asks
        // whether it is known.
        QList<CDeviceBean> all;
        QCOMPARE(DeviceSvc()->DevQueryListByType({}, {}, all), 0);
        // Zero means none found yet. Later devices overwrite earlier ones, so each variable ends
        // up with the last device of its sort, and the check after the loop requires both.
        long long with = 0, without = 0;
        for (const CDeviceBean& d : all) {
            std::list<CChannelBean> outputs;
            QCOMPARE(DeviceSvc()->DevGetChannelList(d.lDevId, CHN_TYPE_ALARM_OUT, 0, outputs), 0);
            (outputs.empty() ? without : with) = d.lDevId;
        }
        QVERIFY(with && without);
        std::map<long long, std::list<CChannelBean>> map;
        // The good read first shows that both devices are answered. It also leaves two entries in
        // the map, so an empty map after the failed read means it was cleared, not just never
        // filled.
        QCOMPARE(DeviceSvc()->DevGetChannelList(QSet<long long>{with, without}, CHN_TYPE_ALARM_OUT, 0, map), 0);
        QCOMPARE(map.size(), size_t(2));
        Svc::Store::FailReads(failingRead.toStdString());
        const int rc = DeviceSvc()->DevGetChannelList(QSet<long long>{with, without}, CHN_TYPE_ALARM_OUT, 0, map);
        // The outcome is kept in locals and FailReads is called again before the first check,
        // because a failing QCOMPARE returns at once and would skip that call.
        const int failed = Svc::Store::FailedReads();
        Svc::Store::FailReads(std::string());
        QCOMPARE(rc, 1001);
        // Shows that the chosen statement was really reached; otherwise 1001 could have come from
        // somewhere else.
        QVERIFY(failed > 0);
        QVERIFY(map.empty());
    }

    void timeSettingsPerDevice()
    {
        const CDeviceBean nvr = Device("NVR Building A");
        std::list<CChannelBean> chns;
        SVC_VERIFY(DeviceSvc()->DevGetChannelList(nvr.lDevId, CHN_TYPE_VIDEO, 0, chns));
        CDevTimeCfg cfg;
        // A channel id is accepted here and a plain device id further down; both lead to the
        // settings of the device. 480 minutes is UTC+8 and 60 is UTC+1.
        QCOMPARE(DeviceSvc()->DevGetTimeCfg(chns.back().lChnId, cfg), 0);
        QVERIFY(cfg.IsValid());
        QCOMPARE(cfg.nTimeZoneMinutes, 480);
        QCOMPARE(DeviceSvc()->DevGetTimeCfg(Device("Loading Bay Camera").lDevId, cfg), 0);
        QCOMPARE(cfg.nTimeZoneMinutes, 60);
        QCOMPARE(DeviceSvc()->DevGetTimeCfg(-1, cfg), 8);
    }

    void deviceStatusIsStoredAndReported()
    {
        DeviceEventRecorder rec;
        // Attached before the status changes, so that the first event is not missed.
        SVC_VERIFY(DeviceSvc()->AttachServiceEvent(&rec, EVENT_GROUP_DEVICE));
        const CDeviceBean nvr = Device("NVR Building A");
        std::list<CChannelBean> before;
        SVC_VERIFY(DeviceSvc()->DevGetChannelList(nvr.lDevId, CHN_TYPE_VIDEO, 0, before));

        QCOMPARE(SimControl::SetDeviceStatus(nvr.lDevId, 2005), 0);
        // Lets the service finish its work before the recorded list is compared, since the check
        // wants the complete sequence in order and not just the first event.
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(rec.Types(), (QList<int>{0, 34, 35}));
        {
            // Types() has already released the mutex, so it can be taken here for direct access to
            // the events.
            std::lock_guard<std::mutex> lock(rec.mutex);
            QCOMPARE(rec.events.at(0).lParam1, nvr.lDevId);
            QCOMPARE(rec.events.at(0).lParam2, 2005LL);
            QCOMPARE(rec.events.at(1).lParam1, nvr.lDevId);
            QCOMPARE(rec.events.at(1).lParam2, 0LL);
        }
        CDeviceBean dev;
        SVC_VERIFY(DeviceSvc()->DevGetElement(nvr.lDevId, dev));
        QCOMPARE(dev.nStatus, 2005);
        std::list<CChannelBean> offline;
        SVC_VERIFY(DeviceSvc()->DevGetChannelList(nvr.lDevId, CHN_TYPE_VIDEO, 0, offline));
        // While the device is off line each of its channels reports the device's status instead of
        // its own.
        for (const CChannelBean& c : offline)
            QCOMPARE(c.nStatus, 2005);

        // Back on line, every channel has its own state again.
        QCOMPARE(SimControl::SetDeviceStatus(nvr.lDevId, 0), 0);
        std::list<CChannelBean> after;
        // Read without waiting for idle: the new status must be visible to reads as soon as
        // SetDeviceStatus has returned.
        SVC_VERIFY(DeviceSvc()->DevGetChannelList(nvr.lDevId, CHN_TYPE_VIDEO, 0, after));
        // Equal name lists also mean equal lengths, so the iterator below walks in step with the
        // loop and cannot run past the end of the earlier list.
        QCOMPARE(Names(after), Names(before));
        auto b = before.begin();
        for (const CChannelBean& c : after)
            QCOMPARE(c.nStatus, (b++)->nStatus);

        QCOMPARE(SimControl::SetDeviceStatus(999999, 0), 8);
        SVC_VERIFY(DeviceSvc()->DetachServiceEvent(&rec, EVENT_GROUP_DEVICE));
    }
};

// Conversions between a device's clock and this machine's.
class TestDeviceTime : public QObject
{
    Q_OBJECT
private:
    // Builds settings that count as valid, with everything but the zone left at its default.
    // Without bValid they would be treated like the empty settings in
    // withoutSettingsTheLocalClockCounts().
    static CDevTimeCfg Zone(int minutes)
    {
        CDevTimeCfg cfg;
        cfg.bValid = 1;
        cfg.nTimeZoneMinutes = minutes;
        return cfg;
    }
    // Uses UTC explicitly, so the instant is the same whatever zone the test machine is in.
    static int UtcSeconds(int y, int mo, int d, int h, int mi)
    {
        return static_cast<int>(QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC).toSecsSinceEpoch());
    }

private slots:
    void deviceTextsShowTheDeviceClock_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("dst");
        QTest::addColumn<QString>("text");
        // All rows show the instant 2024-01-01 00:00 UTC. Adding 480 minutes gives 08:00, taking
        // off 300 gives 19:00 on the day before, and 60 plus the summer bias of 60 gives 02:00.
        QTest::newRow("UTC+8") << 480 << false << "2024-01-01 08:00:00";
        QTest::newRow("UTC-5") << -300 << false << "2023-12-31 19:00:00";
        QTest::newRow("UTC+1 summer") << 60 << true << "2024-01-01 02:00:00";
    }
    void deviceTextsShowTheDeviceClock()
    {
        QFETCH(int, zone);
        QFETCH(bool, dst);
        QFETCH(QString, text);
        CDevTimeCfg cfg = Zone(zone);
        const int utc = UtcSeconds(2024, 1, 1, 0, 0);
        if (dst) {
            cfg.bDst = 1;
            cfg.nDstBiasMinutes = 60;
            // The summer period reaches one hour to either side of the instant, so the bias
            // applies even though the date is in January. What counts is the device's own period,
            // not the calendar.
            cfg.nDstBegin = utc - 3600;
            cfg.nDstEnd = utc + 3600;
        }
        QCOMPARE(QString::fromStdString(CCommonUtil::GetDevTimeString(cfg, utc)), text);

        // Device seconds read on the local clock show the device's clock,
        // and convert back to the same instant.
        int seconds = utc;
        CCommonUtil::SwitchTimeToDev(cfg, seconds);
        QCOMPARE(CCommonUtil::GetDevDateTime(cfg, seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), text);
        CCommonUtil::SwitchTimeToLocal(cfg, seconds);
        QCOMPARE(seconds, utc);
    }

    void withoutSettingsTheLocalClockCounts()
    {
        const CDevTimeCfg none;
        const int utc = UtcSeconds(2024, 6, 1, 12, 30);
        int seconds = utc;
        CCommonUtil::SwitchTimeToDev(none, seconds);
        // Without valid settings both directions leave the seconds untouched.
        QCOMPARE(seconds, utc);
        CCommonUtil::SwitchTimeToLocal(none, seconds);
        QCOMPARE(seconds, utc);
        {
            // Without settings a device's clock reads as this machine's.
            const TestZone::Scope zone("America/New_York");
            // New York is four hours behind UTC in June, so 12:30 reads as 08:30. Fixing the zone
            // for this block allows a literal text whatever zone the machine is set to.
            QCOMPARE(QString::fromStdString(CCommonUtil::GetDevTimeString(none, utc)), QStringLiteral("2024-06-01 08:30:00"));
            QCOMPARE(QString::fromStdString(CCommonUtil::GetLocalTimeString(utc)), QStringLiteral("2024-06-01 08:30:00"));
        }
    }

    void dayBoundsAndStoredTimes()
    {
        int begin = 0, end = 0;
        CCommonUtil::GetDayBeginEndTime(Zone(480), QDate(2024, 3, 5), begin, end, RECORD_SRC_DEVICE);
        // The bounds are device seconds, to be read on the local clock. On a machine set to UTC,
        // begin is 1709596800, the midnight of that clock, although midnight at a UTC+8 device
        // comes 28800 seconds earlier. The end is the last second of the day, not the next
        // midnight.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(begin).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), QStringLiteral("2024-03-05 00:00:00"));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(end).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), QStringLiteral("2024-03-05 23:59:59"));

        const QDateTime local(QDate(2024, 3, 5), QTime(10, 0));
        const std::string stored = CCommonUtil::AscLocalTime2SysTime("2024-03-05 10:00:00");
        // The expected text is worked out from the machine's own zone, so the check holds wherever
        // it runs.
        QCOMPARE(QString::fromStdString(stored), local.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // Input with anything after the time is refused as a whole and gives an empty result; it
        // is not converted up to the point where it stops making sense.
        QVERIFY(CCommonUtil::AscLocalTime2SysTime("2024-03-05 10:00:00' OR 1=1 --").empty());
    }
};

// The channel check-tree panel with two recorders of one name: the combo and
// the tree always show the same device, the one the user picked. (No
// operation built yet renames a device: the store is changed directly.)
class TestTreePanelSameNames : public QObject
{
    Q_OBJECT
private slots:
    void pickedDeviceStaysShownByItsId()
    {
        // This class has no init(), so the test resets the service and logs in itself.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Both ids are taken before the rename, since afterwards a lookup by name could tell only
        // one of them.
        const long long a = Device("NVR Building A").lDevId;
        const long long b = Device("NVR Building B").lDevId;
        // The callback returns 0 when the update ran and 1001 when it failed, and Write is
        // expected to hand back 0. It runs before the panel exists, so the first Refresh already
        // sees two equal names.
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) {
            Svc::Stmt st(db, "UPDATE devices SET name='NVR Building A' WHERE id=?1");
            st.Bind(1, b);
            return st.Exec() ? 0 : 1001;
        }),
                 0);

        TreePanel panel;
        panel.Refresh();
        QComboBox* combo = panel.GetDevCombo();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), QStringLiteral("NVR Building A"));
        QCOMPARE(panel.GetShownDevId(), a);

        combo->setCurrentIndex(1);
        // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex,
        // so the signal is sent by hand to stand for the pick.
        emit combo->activated(1);
        QCOMPARE(panel.GetShownDevId(), b);
        // The name cannot tell which recorder the tree shows, but the row count can: this one has
        // 8 rows, while NVR Building A has 16 video channels.
        QCOMPARE(panel.GetModel()->rowCount(panel.GetModel()->index(0, 0)), 8);

        // A rebuild for device events keeps the device picked, in the combo and the tree.
        QSignalSpy resets(panel.GetModel(), &QAbstractItemModel::modelReset);
        // The event names the device that is not picked. A rebuild that searched by name or fell
        // back to the first entry would jump to it.
        SimControl::RaiseEvent(0, CEventBean(34, a, 0, 1));
        // The rebuild does not have to happen inside RaiseEvent; this keeps the event loop running
        // for up to three seconds until the reset is seen.
        QTRY_COMPARE_WITH_TIMEOUT(resets.count(), 1, 3000);
        QCOMPARE(combo->currentIndex(), 1);
        QCOMPARE(combo->currentData().toLongLong(), b);
        QCOMPARE(panel.GetShownDevId(), b);
        QCOMPARE(panel.GetCurDevStatus(), 5095);
        QCOMPARE(panel.GetModel()->rowCount(panel.GetModel()->index(0, 0)), 8);
    }
};

// The moc include stays below the classes, because classes with Q_OBJECT defined in a source file
// need their generated code compiled after their definitions.
CORVANE_TEST(TestDevices)
CORVANE_TEST(TestTreePanelSameNames)
CORVANE_TEST(TestDeviceTime)
#include "tst_devices.moc"
