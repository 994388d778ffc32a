/*
 * Takes devices through adding, editing, restarting and deleting, and checks the outcome through
 * the service's queries, through its events and directly in the database. Each slot begins with a
 * fresh service, an admin login, the clock at 0 and no permission overrides, so it may change time
 * and rights freely. Encoder supplies a device to add, VideoChannels the channels it received,
 * EventLog the device events raised while the log lives, and StoredCount the rows found in a
 * table. UrlSink takes the place of the browser when a device's web page is opened.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "testzone.h"

#include "mediatest.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include "core/Crypto.h"
#include "core/Store.h"

#include <QtCore/QFile>
#include <QtGui/QDesktopServices>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <mutex>
#include <set>

namespace {

CServiceManager* ManagedSvc()
{
    return CServiceManager::GetInstance();
}

// Attached to the device events for its lifetime, from a quiet queue on.
struct EventLog : IObserver<CEventBean>
{
    // Events still queued from the setup would spoil the counts, since tests expect exactly one
    // event of a type from their own change. Waiting for the queue to drain before attaching keeps
    // them out.
    EventLog()
    {
        SimControl::WaitIdle(15000);
        SVC_EXPECT(ManagedSvc()->AttachServiceEvent(this, EVENT_GROUP_DEVICE));
    }
    // Runs also when a failed check leaves the slot early, so the log is detached before it is
    // destroyed.
    ~EventLog() override { CodeNotChecked(ManagedSvc()->DetachServiceEvent(this, EVENT_GROUP_DEVICE)); }
    // Guards events, which OnNotify fills while the test reads it through Of, possibly from
    // another thread.
    std::mutex mutex;
    QList<CEventBean> events;
    // The event is copied, so the log does not depend on how long p stays valid.
    void OnNotify(CEventBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events << *p;
    }
    // Returns a copy made under the lock, so a test can poll the result while further events
    // arrive.
    QList<CEventBean> Of(int nType)
    {
        std::lock_guard<std::mutex> lock(mutex);
        QList<CEventBean> out;
        for (const CEventBean& e : events)
            if (e.nType == nType)
                out << e;
        return out;
    }
};

// The id is -1 because the device has none yet; DevAddElement writes the new one into the bean.
// Subtype -1 leaves the kind open: a recorder found on the network is stored with 1, while an
// address that nothing answers keeps -1. Model and configuration stay empty for the same reason.
CDeviceBean Encoder(const char* address)
{
    CDeviceBean dev;
    dev.lDevId = -1;
    dev.strAddress = address;
    dev.strName = address;
    dev.nPort = 80;
    dev.strUser = "admin";
    dev.strPassword = "Device#2026";
    dev.nDevType = DEVICE_TYPE_ENCODER;
    dev.nDevSubType = -1;
    dev.nAddrType = 1;
    return dev;
}

// Keeps the order in which the service lists the channels. Tests take front() as the device's
// camera, so they need the list to hold at least one.
std::list<CHN_ID> VideoChannels(long long lDevId)
{
    std::list<CChannelBean> chns;
    SVC_EXPECT(ManagedSvc()->DevGetChannelList(lDevId, CHN_TYPE_VIDEO, 0, chns));
    std::list<CHN_ID> ids;
    for (const CChannelBean& c : chns)
        ids.push_back(c.lChnId);
    return ids;
}

// Case counts in this comparison, and the empty name finds the default camera group. The pointer
// refers into the caller's list, so it no longer holds once that list is filled again.
const CGroupBean* GroupNamed(const std::list<CGroupBean>& groups, const std::string& name)
{
    for (const CGroupBean& g : groups)
        if (g.strName == name)
            return &g;
    return nullptr;
}

// The statement needs one parameter, which lId is bound to. No row gives -1 and not 0, so a check
// that expects 0 rows cannot pass on a query that returned nothing.
int StoredCount(const char* szSql, long long lId)
{
    Svc::Stmt st(Svc::Store::Instance().Db(), szSql);
    st.Bind(1, lId);
    return st.Step() ? st.Int(0) : -1;
}

} // namespace

class UrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt finds this slot by the name given to setUrlHandler, so it has to remain a slot called
    // open that takes a QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Managing the site's devices: adding them as full devices of the site,
// editing, deleting, restarting, setting their clocks, their storage and
// recording state, their web pages, camera groups and the rights to do it.
class TestDeviceManage : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SimControl::SetClock(0);
        SimControl::ClearPermissionOverrides();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup()
    {
        SimControl::SetClock(0);
        SimControl::ClearPermissionOverrides();
    }

    void aRecorderOfTheNetworkBecomesAFullDeviceOfTheSite()
    {
        CDeviceBean dev = Encoder("192.168.10.60"); // NVR-3204, 4CH/1HDD on the network
        // Group -1 puts the cameras into the default group. The subtype, model, configuration and
        // number of channels checked below were not given by Encoder; they come from the device
        // found at the address.
        QCOMPARE(ManagedSvc()->DevAddElement(dev, -1), 0);
        const long long id = dev.lDevId;
        CDeviceBean stored;
        QCOMPARE(ManagedSvc()->DevGetElement(id, stored), 0);
        QCOMPARE(stored.nDevSubType, 1);
        QCOMPARE(stored.strModel, std::string("NVR-3204"));
        QCOMPARE(stored.strDevConfig, std::string("4CH/1HDD"));
        // A record that is read does not carry the password. Editing builds on this: an empty
        // password there means that the stored one stays.
        QVERIFY(stored.strPassword.empty());
        QCOMPARE(int(VideoChannels(id).size()), 4);

        // In the physical tree (under the top organisation) and the default camera group.
        std::list<CDeviceBean> top;
        QCOMPARE(ManagedSvc()->OrgGetDevList(1, top), 0);
        QVERIFY(std::any_of(top.begin(), top.end(), [&](const CDeviceBean& d) { return d.lDevId == id; }));
        std::list<CGroupBean> groups;
        QCOMPARE(ManagedSvc()->GroupQueryElement(groups, 1), 0);
        const CGroupBean* def = GroupNamed(groups, "");
        QVERIFY(def);
        QCOMPARE(int(def->lstCamera.size()), 4);
        // The status in a group counts the other way round from a device's: 1 is a camera on line,
        // while a device on line has status 0.
        QCOMPARE(def->lstCamera.front().nStatus, 1);
        QCOMPARE(def->lstCamera.front().strKey, std::to_string(def->lstCamera.front().lChnId));

        CDiskListInfo disks;
        QCOMPARE(ManagedSvc()->DevGetDiskStatus(id, disks), 0);
        // Status 2 comes with a list of disks, here the single one of the 1HDD configuration. A
        // recorder without disks reports 0 and an empty list, as the storage test shows.
        QCOMPARE(disks.nStatus, 2);
        QCOMPARE(int(disks.lstDisk.size()), 1);
        QVERIFY(disks.nUsed > 0 && disks.nUsed < disks.nTotal);
        CDevTimeCfg clock;
        QCOMPARE(ManagedSvc()->DevGetTimeCfg(id, clock), 0);
        QVERIFY(clock.IsValid());

        // It plays like the seeded cameras.
        QWidget window;
        window.resize(320, 180);
        window.show();
        const N_HWND h = MediaTest::Handle(window);
        MediaTest::Recorder events;
        // Attached before playing starts, so the event awaited below cannot arrive too early. The
        // frame count after it shows that pictures reach the window as well.
        QCOMPARE(ManagedSvc()->AttachVideoPlayEvent(&events, h), 0);
        QCOMPARE(ManagedSvc()->AvPlayLive(VideoChannels(id).front(), h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(events.Wait(64, nullptr, 2));
        QTRY_VERIFY(SimControl::FramesDelivered(h) > 0);
        SVC_VERIFY(ManagedSvc()->AvStopPlay(h));
        SVC_VERIFY(ManagedSvc()->DetachVideoPlayEvent(h));

        // And it outlives the service.
        QCOMPARE(ManagedSvc()->CleanupService(), 0);
        QCOMPARE(ManagedSvc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(ManagedSvc()->DevGetElement(id, stored), 0);
        QCOMPARE(int(VideoChannels(id).size()), 4);
    }

    void anAddressOffTheNetworkIsTakenAsGiven()
    {
        CDeviceBean dev = Encoder("cam-7.site.example");
        dev.strModel = "IPC-Z";
        QCOMPARE(ManagedSvc()->DevAddElement(dev, -1), 0);
        CDeviceBean stored;
        QCOMPARE(ManagedSvc()->DevGetElement(dev.lDevId, stored), 0);
        QCOMPARE(stored.nDevSubType, -1);
        QCOMPARE(stored.nAddrType, 1);
        // No device answers to say how many channels it has, so it receives one camera.
        QCOMPARE(int(VideoChannels(dev.lDevId).size()), 1);
        // Nothing answers there: off line with the reason, and no picture.
        QCOMPARE(stored.nStatus, 5023);
        const CHN_ID chn = VideoChannels(dev.lDevId).front();
        CChannelBean camera;
        QCOMPARE(ManagedSvc()->GetChnInfo(chn, camera), 0);
        QCOMPARE(camera.nStatus, 5023);
        std::list<CGroupBean> groups;
        QCOMPARE(ManagedSvc()->GroupQueryElement(groups, 1), 0);
        const CGroupBean* def = GroupNamed(groups, "");
        QVERIFY(def);
        // In the group the unreachable camera has the plain off line value 0, while its channel
        // record carries the reason 5023.
        for (const CCameraInfo& cam : def->lstCamera)
            if (cam.lChnId == chn)
                QCOMPARE(cam.nStatus, 0);
        QWidget window;
        window.resize(320, 180);
        window.show();
        const N_HWND h = MediaTest::Handle(window);
        QCOMPARE(ManagedSvc()->AvPlayLive(chn, h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        // Lets the scheduler go round before the count is read, so zero frames means that none
        // were sent, not that none were due yet.
        QVERIFY(MediaTest::SchedulerWentRound());
        QCOMPARE(SimControl::FramesDelivered(h), 0LL);
        SVC_VERIFY(ManagedSvc()->AvStopPlay(h));

        // Moved to an address that answers it comes on line; moved away, off again.
        CDeviceBean edit = stored;
        edit.strAddress = "192.168.10.51";
        QCOMPARE(ManagedSvc()->DevModifyElement(edit), 0);
        QCOMPARE(ManagedSvc()->DevGetElement(dev.lDevId, stored), 0);
        QCOMPARE(stored.nStatus, 0);
        edit.strAddress = "192.168.77.77";
        QCOMPARE(ManagedSvc()->DevModifyElement(edit), 0);
        QCOMPARE(ManagedSvc()->DevGetElement(dev.lDevId, stored), 0);
        QCOMPARE(stored.nStatus, 5023);

        // Moved to a camera of the network and renamed: the model,
        // configuration and version are the camera's there, and the camera
        // named after the device follows its name.
        edit.strAddress = "192.168.10.50"; // IPC-B-4M, 1CH
        edit.strName = "Gate Camera";
        QCOMPARE(ManagedSvc()->DevModifyElement(edit), 0);
        QCOMPARE(ManagedSvc()->DevGetElement(dev.lDevId, stored), 0);
        QCOMPARE(stored.strModel, std::string("IPC-B-4M"));
        QCOMPARE(stored.strDevConfig, std::string("1CH"));
        std::string version;
        {
            // The expected version is read from the table of network devices, so the test does not
            // depend on a particular version text. The block ends the statement's life before the
            // checks go on.
            Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT version FROM network_devices WHERE address='192.168.10.50'");
            QVERIFY(st.Step());
            version = st.Text(0);
        }
        QCOMPARE(stored.strVersion, version);
        CChannelBean renamed;
        QCOMPARE(ManagedSvc()->GetChnInfo(chn, renamed), 0);
        QCOMPARE(renamed.strChnName, std::string("Gate Camera"));

        // The address type is stored as given and not worked out from the text: the host name
        // above was sent with 1 and kept it, this one is sent with 2.
        CDeviceBean domain = Encoder("frontdoor");
        domain.nAddrType = 2;
        QCOMPARE(ManagedSvc()->DevAddElement(domain, -1), 0);
        QCOMPARE(ManagedSvc()->DevGetElement(domain.lDevId, stored), 0);
        QCOMPARE(stored.nAddrType, 2);
    }

    // One check of the address and port in every device operation: all-digit
    // text is an IPv4 address or nothing, no host has 0.0.0.0 or the broadcast
    // address, and no port is taken for a default.
    void impossibleAddressesAreRefusedEverywhere_data()
    {
        // The port rows stand on both sides of the limits: 0 and 65536 are refused, 1 and 65535
        // accepted. In the last row the letters make the text a host name although it begins with
        // digits.
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("code");
        QTest::newRow("octet over 255") << "999.1.1.1" << 80 << 2;
        QTest::newRow("three parts") << "1.2.3" << 80 << 2;
        QTest::newRow("five parts") << "1.2.3.4.5" << 80 << 2;
        QTest::newRow("unspecified") << "0.0.0.0" << 80 << 2;
        QTest::newRow("broadcast") << "255.255.255.255" << 80 << 2;
        QTest::newRow("mapped unspecified") << "::ffff:0.0.0.0" << 80 << 2;
        QTest::newRow("port 0") << "192.168.10.51" << 0 << 2;
        QTest::newRow("negative port") << "192.168.10.51" << -1 << 2;
        QTest::newRow("port 65536") << "192.168.10.51" << 65536 << 2;
        QTest::newRow("highest port") << "192.168.10.51" << 65535 << 0;
        QTest::newRow("lowest port, host name") << "cam-1.example" << 1 << 0;
        QTest::newRow("digits in a host name") << "10.1.cam" << 80 << 0;
    }
    void impossibleAddressesAreRefusedEverywhere()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(int, code);
        // The temporary byte array lasts until the end of this statement, and Encoder copies the
        // text into strings, so the pointer is not needed afterwards.
        CDeviceBean dev = Encoder(address.toUtf8().constData());
        dev.nPort = port;
        QCOMPARE(ManagedSvc()->DevAddElement(dev, -1), code);
        // An accepted device is removed again. The edit below uses the same address and would
        // otherwise be refused with 2031 as a duplicate.
        if (code == 0)
            QCOMPARE(ManagedSvc()->DevDelElement(dev.lDevId), 0);

        CDeviceBean edit;
        QCOMPARE(ManagedSvc()->DevGetElement(MediaTest::kCounterCam, edit), 0);
        const CDeviceBean before = edit;
        edit.strAddress = address.toStdString();
        edit.nPort = port;
        QCOMPARE(ManagedSvc()->DevModifyElement(edit), code);
        CDeviceBean after;
        QCOMPARE(ManagedSvc()->DevGetElement(MediaTest::kCounterCam, after), 0);
        // A refused edit must leave both fields as they were, even when only one of them was out
        // of range.
        QCOMPARE(after.strAddress, code == 0 ? address.toStdString() : before.strAddress);
        QCOMPARE(after.nPort, code == 0 ? port : before.nPort);

        CDeviceBean probe;
        probe.strAddress = address.toStdString();
        // The probe carries an address but no port, so rows refused for their port alone must not
        // fail here. "octet over 255" has a valid port and code 2, so the probe gives 2. "port 0"
        // has a good address that no device took, so it gives 0. An accepted row gives 7, because
        // the edit above has just given that address to the counter camera.
        const bool addressBad = code != 0 && port >= 1 && port <= 65535;
        QCOMPARE(ManagedSvc()->DevCheckExist(probe), addressBad ? 2 : (code == 0 ? 7 : 0));
    }

    void camerasGoToTheChosenGroup()
    {
        CGroupBean group;
        group.strName = "Lobby";
        QCOMPARE(ManagedSvc()->GroupAddElement(group), 0);
        QVERIFY(group.nGroupId > 0);
        CGroupBean twice;
        // Group names are compared without regard to case, so this one meets the existing "Lobby".
        // A group without a name is refused with a code of its own.
        twice.strName = "lobby";
        QCOMPARE(ManagedSvc()->GroupAddElement(twice), 2032);
        CGroupBean unnamed;
        QCOMPARE(ManagedSvc()->GroupAddElement(unnamed), 2139);

        CDeviceBean dev = Encoder("192.168.10.50");
        QCOMPARE(ManagedSvc()->DevAddElement(dev, group.nGroupId), 0);
        CGroupBean read;
        QCOMPARE(ManagedSvc()->GroupGetElement(group.nGroupId, read), 0);
        QCOMPARE(int(read.lstCamera.size()), 1);
        QCOMPARE(read.lstCamera.front().lChnId, VideoChannels(dev.lDevId).front());
        CDeviceBean other = Encoder("192.168.10.51");
        // An unknown group id is an error; the cameras do not fall back to the default group.
        QCOMPARE(ManagedSvc()->DevAddElement(other, 4242), 8);
    }

    void editingKeepsWhatIsNotGiven()
    {
        CDeviceBean dev = Encoder("192.168.10.52");
        QCOMPARE(ManagedSvc()->DevAddElement(dev, -1), 0);
        // Created after the device was added, so the single event 34 expected below belongs to the
        // edit.
        EventLog log;
        // Keeps the encrypted text as it stands before the edit. The lambda ends the statement's
        // life before the service is called again.
        const std::string sealed = [&] {
            Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT pw_enc FROM devices WHERE id=?1");
            st.Bind(1, dev.lDevId);
            return st.Step() ? st.Text(0) : std::string();
        }();
        CDeviceBean edit;
        QCOMPARE(ManagedSvc()->DevGetElement(dev.lDevId, edit), 0);
        edit.strName = "Side Door";
        edit.nPort = 8080;
        QVERIFY(edit.strPassword.empty()); // an empty password keeps the stored one
        QCOMPARE(ManagedSvc()->DevModifyElement(edit), 0);
        CDeviceBean stored;
        QCOMPARE(ManagedSvc()->DevGetElement(dev.lDevId, stored), 0);
        QCOMPARE(stored.strName, std::string("Side Door"));
        QCOMPARE(stored.nPort, 8080);
        Svc::Stmt pw(Svc::Store::Instance().Db(), "SELECT pw_enc FROM devices WHERE id=?1");
        pw.Bind(1, dev.lDevId);
        QVERIFY(pw.Step());
        // Comparing the encrypted text shows that the password was left alone and not sealed anew:
        // equal passwords get different seals, as the test of the seeded devices shows. The
        // decryption after it confirms what is stored.
        QCOMPARE(pw.Text(0), sealed);
        std::string plain;
        QCOMPARE(CCommonUtil::ClearTextDecrypt(pw.Text(0), plain), 0);
        QCOMPARE(plain, std::string("Device#2026"));
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_COMPARE(log.Of(34).size(), 1);
        // The second parameter of event 34 tells the changes apart: 0 after an edit, another value
        // after a deletion.
        QCOMPARE(log.Of(34).front().lParam2, 0LL);

        edit.strAddress = "192.168.10.20"; // the recorder's
        QCOMPARE(ManagedSvc()->DevModifyElement(edit), 2031);
        edit.strAddress = "../x";
        QCOMPARE(ManagedSvc()->DevModifyElement(edit), 2);
        // An unknown id gives 8. The address is made a proper one again for this call, so that the
        // id is what it is refused for.
        edit.lDevId = 4242;
        edit.strAddress = "192.168.10.99";
        QCOMPARE(ManagedSvc()->DevModifyElement(edit), 8);
    }

    void deletingRemovesTheDeviceEverywhereAndStopsItsWindows()
    {
        CDeviceBean dev = Encoder("192.168.20.41");
        QCOMPARE(ManagedSvc()->DevAddElement(dev, -1), 0);
        const long long id = dev.lDevId;
        const CHN_ID chn = VideoChannels(id).front();
        // The device needs traces outside its own record before it is deleted: a history entry
        // here, a playing window below, and the group entry made when it was added.
        std::list<long long> history = {chn};
        QCOMPARE(ManagedSvc()->HisAddHistoryItems(history), 0);

        QWidget window;
        window.resize(320, 180);
        window.show();
        const N_HWND h = MediaTest::Handle(window);
        MediaTest::Recorder windowEvents;
        QCOMPARE(ManagedSvc()->AttachVideoPlayEvent(&windowEvents, h), 0);
        QCOMPARE(ManagedSvc()->AvPlayLive(chn, h, 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QVERIFY(windowEvents.Wait(64, nullptr, 2));
        // Play has started by now. Clearing the recorder leaves in it what arrives from here on,
        // so the stop event found later belongs to the deletion.
        windowEvents.Clear();

        EventLog log;
        std::list<long long> ids = {id};
        QCOMPARE(ManagedSvc()->DevDelElements(ids), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QTRY_COMPARE(log.Of(34).size(), 1);
        QCOMPARE(log.Of(34).front().lParam1, id);
        QVERIFY(log.Of(34).front().lParam2 != 0);
        QCOMPARE(log.Of(35).size(), 1);

        // The window says why it stopped.
        MediaTest::Recorder::Event why{};
        QVERIFY(windowEvents.Wait(65, &why, 2033));
        // The surface is polled for, because it may outlast the event by a moment.
        QTRY_VERIFY(SimControl::VideoSurface(h) == nullptr);
        SVC_VERIFY(ManagedSvc()->DetachVideoPlayEvent(h));

        CDeviceBean gone;
        QCOMPARE(ManagedSvc()->DevGetElement(id, gone), 8);
        CChannelBean chnGone;
        QCOMPARE(ManagedSvc()->GetChnInfo(chn, chnGone), 2018);
        // The tables are read directly, since the service's own calls might not show rows left
        // behind for a channel that is gone.
        QCOMPARE(StoredCount("SELECT COUNT(*) FROM channels WHERE device_id=?1", id), 0);
        QCOMPARE(StoredCount("SELECT COUNT(*) FROM group_cameras WHERE chn_id=?1", chn), 0);
        QCOMPARE(StoredCount("SELECT COUNT(*) FROM live_history WHERE chn_id=?1", chn), 0);
        std::map<DEV_ID, std::list<CCameraInfo>> map;
        QCOMPARE(ManagedSvc()->DevGetAllDevAndCameraMap(map, true), 0);
        QVERIFY(!map.count(id));

        // The id is not given again.
        CDeviceBean next = Encoder("192.168.20.41");
        // The address is free again, but the new device must get a higher id, so a reference still
        // held to the old id cannot reach it.
        QCOMPARE(ManagedSvc()->DevAddElement(next, -1), 0);
        QVERIFY(next.lDevId > id);
        std::list<long long> missing = {4242};
        QCOMPARE(ManagedSvc()->DevDelElements(missing), 8);
    }

    void aRestartTakesTheDeviceOffLineForAWhile()
    {
        SimControl::SetClock(1'800'000'000LL);
        // A device whose status is not 0 to begin with shows more: after the restart its earlier
        // status 5095 has to return, not simply 0.
        const long long nvrB = 2; // online with a failed alarm subscription (5095)
        EventLog log;
        std::list<long long> ids = {nvrB};
        QCOMPARE(ManagedSvc()->DevRebootSystem(ids), 0);
        CDeviceBean dev;
        QCOMPARE(ManagedSvc()->DevGetElement(nvrB, dev), 0);
        QCOMPARE(dev.nStatus, 2004);
        std::list<long long> again = {nvrB};
        QCOMPARE(ManagedSvc()->DevRebootSystem(again), 2004); // not while it restarts

        // The device is still restarting after 10 seconds and back after 35, so the end of the
        // restart lies between the two. WaitClockWork lets the work due at the new time finish
        // before the status is read.
        SimControl::AdvanceClock(10);
        QVERIFY(SimControl::WaitClockWork(10000));
        QCOMPARE(ManagedSvc()->DevGetElement(nvrB, dev), 0);
        QCOMPARE(dev.nStatus, 2004);
        SimControl::AdvanceClock(25);
        QTRY_VERIFY([&] { return ManagedSvc()->DevGetElement(nvrB, dev) == 0 && dev.nStatus == 5095; }());
        QVERIFY(SimControl::WaitIdle(15000));
        // Events of type 0 carry the new status in their second parameter. The first and last are
        // checked, so others may come between them.
        QTRY_VERIFY(log.Of(0).size() >= 2);
        QCOMPARE(log.Of(0).first().lParam2, 2004LL);
        QCOMPARE(log.Of(0).last().lParam2, 5095LL);

        std::list<long long> offline = {MediaTest::kOfflineCam};
        QCOMPARE(ManagedSvc()->DevRebootSystem(offline), 2005);
    }

    void timeSyncSetsTheDeviceClock()
    {
        SimControl::SetClock(1'800'000'000LL);
        const CHN_ID chn = MediaTest::Channel(MediaTest::kCounterCam);
        N_TIME_T before = 0;
        QCOMPARE(ManagedSvc()->DevGetCurrentTime(chn, before), 0);
        QCOMPARE(ManagedSvc()->DevSyncTime(MediaTest::kCounterCam), 0);
        N_TIME_T after = 0;
        QCOMPARE(ManagedSvc()->DevGetCurrentTime(chn, after), 0);
        // Off by its drift before, on the computer's time (in its zone) after.
        QVERIFY(before != after);
        CDevTimeCfg cfg;
        QCOMPARE(ManagedSvc()->DevGetTimeCfg(MediaTest::kCounterCam, cfg), 0);
        // With an offset of 0 the next comparison could not show whether the device's zone was
        // applied.
        QVERIFY(cfg.nTimeZoneMinutes != 0);
        QCOMPARE(static_cast<long long>(after), TestZone::DeviceTimeOf(1'800'000'000LL, cfg.nTimeZoneMinutes));
        // Read from a machine in another zone: the same clock, in that zone's count.
        {
            // In this POSIX form the sign is reversed, so the zone is five hours behind UTC. The
            // device's clock reading, taken as local time here, lies 18000 seconds later in the
            // count. With an offset of 60 minutes the result is 1800000000 + 3600 + 18000 =
            // 1800021600.
            const TestZone::Scope zone("<-05>5");
            QCOMPARE(ManagedSvc()->DevGetCurrentTime(chn, after), 0);
            QCOMPARE(static_cast<long long>(after), 1'800'000'000LL + cfg.nTimeZoneMinutes * 60LL + 5 * 3600LL);
        }
        QCOMPARE(ManagedSvc()->DevSyncTime(MediaTest::kOfflineCam), 2005);
        QCOMPARE(ManagedSvc()->DevSyncTime(4242), 8);
    }

    void storageAsTheDevicesReportIt()
    {
        const long long nvrA = 1;
        CDiskListInfo disks;
        QCOMPARE(ManagedSvc()->DevGetDiskStatus(nvrA, disks), 0);
        QCOMPARE(disks.nStatus, 2);
        QCOMPARE(int(disks.lstDisk.size()), 4);
        for (const CDiskInfo& d : disks.lstDisk)
            QCOMPARE(d.nState, 3);
        CSDCardListInfo card;
        QCOMPARE(ManagedSvc()->DevGetDiskStatus(MediaTest::kCounterCam, disks), 2); // a camera has no disks
        QCOMPARE(ManagedSvc()->DevGetSDCardStatus(nvrA, card), 2);
        QCOMPARE(ManagedSvc()->DevGetDiskStatus(MediaTest::kOfflineCam, disks), 2005); // off line first
        // A camera may have no card, which is status 0 and no error. Counting the cards makes sure
        // that the checks inside the loop ran at least once.
        int cards = 0;
        for (long long cam = 3; cam <= 9; ++cam) {
            CSDCardListInfo c;
            QCOMPARE(ManagedSvc()->DevGetSDCardStatus(cam, c), 0);
            QVERIFY(c.nStatus == 0 || c.nStatus == 2);
            if (c.nStatus == 2) {
                ++cards;
                QVERIFY(c.nFree < c.nTotal);
                // The three shares add up to the whole card, and nTotal counts in units 1024 times
                // smaller than theirs: with an nTotal of 65536 they sum to 64.
                QCOMPARE(c.nVideoTotal + c.nCommonSnapTotal + c.nSmartSnapTotal, c.nTotal / 1024);
                CSDCardListInfo info;
                QCOMPARE(ManagedSvc()->DevGetSDCardInfo(cam, info), 0);
                QCOMPARE(info.nVideoTotal, c.nVideoTotal);
            }
        }
        QVERIFY(cards > 0);
        // A recorder that has lost its disks still answers with 0, status 0 and an empty list. A
        // camera, which cannot have disks, is refused with 2 instead.
        SimControl::RemoveDisk();
        QCOMPARE(ManagedSvc()->DevGetDiskStatus(nvrA, disks), 0);
        QCOMPARE(disks.nStatus, 0);
        QVERIFY(disks.lstDisk.empty());
    }

    void recordingStateFollowsTheRecordings()
    {
        SimControl::SetClock(1'800'000'000LL);
        CDeviceBean dev = Encoder("192.168.10.50");
        QCOMPARE(ManagedSvc()->DevAddElement(dev, -1), 0);
        const CHN_ID chn = VideoChannels(dev.lDevId).front();
        // Recordings are stamped with the device's clock.
        QCOMPARE(ManagedSvc()->DevSyncTime(dev.lDevId), 0);
        N_TIME_T deviceNow = 0;
        QCOMPARE(ManagedSvc()->DevGetCurrentTime(chn, deviceNow), 0);
        // The computer's clock stands at 1800000000, so this is how far the device's count is
        // ahead once its drift is gone. The search takes device time and AvIsRecording the
        // computer's time. That is why now adds ahead and the queries below subtract it.
        const long long ahead = static_cast<long long>(deviceNow) - 1'800'000'000LL;
        std::list<CRecordBean> records;
        const long long now = 1'800'000'000LL + ahead;
        QCOMPARE(ManagedSvc()->AvSearchRecord(chn, tagRecordSrc(2), RECORD_TYPE_ALL, N_TIME_T(now - 86400), N_TIME_T(now), records), 0);
        QVERIFY(records.size() >= 2);
        const CRecordBean first = records.front();
        const CRecordBean second = *std::next(records.begin());
        // The start value is neither of the two answers, so a call that leaves it unfilled is
        // noticed.
        int recording = -1;
        // The sum is formed in 64 bits: two times near 1.8 billion add up to about 3.6 billion,
        // more than a signed 32-bit number holds.
        const long long mid = (static_cast<long long>(first.nBeginTime) + first.nEndTime) / 2;
        QCOMPARE(ManagedSvc()->AvIsRecording(std::to_string(chn), N_TIME_T(mid - ahead), recording), 0);
        QCOMPARE(recording, 1);
        // The gap is tested only if at least three seconds lie between the recordings, so that one
        // second after the first one's end is clear of the second.
        if (second.nBeginTime > first.nEndTime + 2) {
            QCOMPARE(ManagedSvc()->AvIsRecording(std::to_string(chn), N_TIME_T(first.nEndTime + 1 - ahead), recording), 0);
            QCOMPARE(recording, 0);
        }
        // A camera off line records nothing.
        QCOMPARE(SimControl::SetDeviceStatus(dev.lDevId, 2005), 0);
        QCOMPARE(ManagedSvc()->AvIsRecording(std::to_string(chn), N_TIME_T(mid - ahead), recording), 0);
        QCOMPARE(recording, 0);
        // An unknown camera code is an error and not the answer that nothing is recorded.
        QCOMPARE(ManagedSvc()->AvIsRecording("no-such-code", 0, recording), 2018);
    }

    void theDeviceRecordCarriesTheManagementRights()
    {
        CChannelBean rec;
        // A device id goes in here where other tests pass a channel id, and the record that comes
        // back is the device's own.
        QCOMPARE(ManagedSvc()->GetChnInfo(MediaTest::kCounterCam, rec), 0);
        QCOMPARE(rec.lDevId, MediaTest::kCounterCam);
        QVERIFY(rec.nRights & 0x8000);
        QVERIFY(rec.nRights & 0x10000);
        SimControl::SetPermissionOverride(31, false);
        QCOMPARE(ManagedSvc()->GetChnInfo(MediaTest::kCounterCam, rec), 0);
        // 0x18000 is 0x8000 and 0x10000 together. Both bits must be gone at the next read, with no
        // new login in between.
        QCOMPARE(rec.nRights & 0x18000, 0u);
        CChannelBean none;
        QCOMPARE(ManagedSvc()->GetChnInfo(4242, none), 2018);
    }

    void theWebPageOpensAtTheDeviceAddress()
    {
        UrlSink sink;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &sink, "open");
        QCOMPARE(ManagedSvc()->DevGotoRemoteConfig(MediaTest::kPtzDome, 0), 0);
        QCOMPARE(sink.urls.size(), 1);
        QCOMPARE(sink.urls.front(), QUrl(QStringLiteral("http://192.168.10.31:80/")));
        QCOMPARE(ManagedSvc()->DevGotoRemoteConfig(MediaTest::kPtzDome, 1), 2);
        QCOMPARE(ManagedSvc()->DevGotoRemoteConfig(MediaTest::kOfflineCam, 0), 2005);
        QCOMPARE(ManagedSvc()->DevGotoRemoteConfig(4242, 0), 8);
        // The handler is removed while sink still exists, because Qt holds a pointer to it. The
        // list still has one entry, so the three refused calls opened nothing.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(sink.urls.size(), 1);
    }

    void changesNeedTheDeviceManagementRight_data()
    {
        QTest::addColumn<QString>("op");
        for (const char* op : {"add", "modify", "delete", "sync", "reboot", "web", "group"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    void changesNeedTheDeviceManagementRight()
    {
        QFETCH(QString, op);
        // Takes the right from the admin who is logged in, so no second user is needed. The beans
        // for the calls are otherwise valid, which leaves the missing right as the reason for a
        // refusal.
        SimControl::SetPermissionOverride(31, false);
        const long long cam = MediaTest::kCounterCam;
        CDeviceBean dev;
        QCOMPARE(ManagedSvc()->DevGetElement(cam, dev), 0);
        std::list<long long> ids = {cam};
        CDeviceBean fresh = Encoder("192.168.10.51");
        CGroupBean group;
        group.strName = "Night";
        // An operation named in the table but without a branch below keeps -1 and fails the
        // comparison.
        int rc = -1;
        if (op == "add")
            rc = ManagedSvc()->DevAddElement(fresh, -1);
        else if (op == "modify")
            rc = ManagedSvc()->DevModifyElement(dev);
        else if (op == "delete")
            rc = ManagedSvc()->DevDelElements(ids);
        else if (op == "sync")
            rc = ManagedSvc()->DevSyncTime(cam);
        else if (op == "reboot")
            rc = ManagedSvc()->DevRebootSystem(ids);
        else if (op == "web")
            rc = ManagedSvc()->DevGotoRemoteConfig(cam, 0);
        else if (op == "group")
            rc = ManagedSvc()->GroupAddElement(group);
        QCOMPARE(rc, 2025);
        // The camera must still exist with status 0, which shows that neither the refused deletion
        // nor the refused restart took effect.
        QCOMPARE(ManagedSvc()->DevGetElement(cam, dev), 0);
        QCOMPARE(dev.nStatus, 0);
    }

    // The seeded devices share one password; their stored seals must not show it.
    void theSitesDevicePasswordsAreSealedOneByOne()
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT pw_enc FROM devices WHERE pw_enc<>''");
        // A set drops duplicates, so its size equals the number of devices only if no two seals
        // are alike: twelve devices with one seal in common would give 11. The minimum count keeps
        // the test from passing on a nearly empty table.
        std::set<std::string> seals;
        int devices = 0;
        while (st.Step()) {
            ++devices;
            seals.insert(st.Text(0));
            std::string plain;
            QCOMPARE(CCommonUtil::ClearTextDecrypt(st.Text(0), plain), 0);
            QCOMPARE(plain, std::string("Device#2026"));
        }
        QVERIFY(devices > 10);
        QCOMPARE(int(seals.size()), devices);
    }

    void storedSecretsOpenOnlyWithTheirKey()
    {
        const std::string sealed = CCommonUtil::ClearTextEncrypt("Device#2026");
        QVERIFY(!sealed.empty());
        QVERIFY(sealed.find("Device#2026") == std::string::npos);
        std::string plain;
        QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, plain), 0);
        QCOMPARE(plain, std::string("Device#2026"));
        // Empty stored text is not an error; it stands for an empty secret and opens as one.
        QCOMPARE(CCommonUtil::ClearTextDecrypt(std::string(), plain), 0);
        QVERIFY(plain.empty());

        // Another installation's key: an error, never a wrong or empty secret.
        const QString keyPath = TestEnv::DataDir() + QStringLiteral("key.bin");
        QFile key(keyPath);
        QVERIFY(key.open(QIODevice::ReadOnly));
        const QByteArray original = key.readAll();
        key.close();
        QVERIFY(key.open(QIODevice::WriteOnly));
        // The replacement is as long as the original, so decryption fails over the key's content
        // and not over its size.
        key.write(QByteArray(original.size(), '\x5a'));
        key.close();
        // Makes the service take the key from the file again. With the earlier key still in
        // memory, the secret would open and the test would show nothing.
        Svc::Crypto::ResetKey();
        // Filled beforehand to show that a failed call empties the output and does not leave the
        // old text in it.
        plain = "left over";
        QVERIFY(CCommonUtil::ClearTextDecrypt(sealed, plain) != 0);
        QVERIFY(plain.empty());
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("A stored secret could not be read")));
        // The original key goes back and is loaded once more. The last decryption shows that the
        // sealed text itself was not harmed.
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write(original);
        key.close();
        Svc::Crypto::ResetKey();
        QCOMPARE(CCommonUtil::ClearTextDecrypt(sealed, plain), 0);
    }

    // A camera is in one group at most; renames keep names apart in any
    // case; every change is refused without the device-management right.
    void cameraGroupsAreRenamedFilledAndDeleted()
    {
        std::list<CGroupBean> groups;
        QCOMPARE(ManagedSvc()->GroupQueryElement(groups, 1), 0);
        // Both groups are copied, because groups is filled again below and pointers into it would
        // no longer hold. Both names must be among the seeded groups.
        CGroupBean entrances = *GroupNamed(groups, "Entrances");
        const CGroupBean perimeter = *GroupNamed(groups, "Perimeter");
        QVERIFY(!entrances.lstCamera.empty());
        const long long moved = entrances.lstCamera.front().lChnId;

        EventLog log;
        CGroupBean renamed = entrances;
        // Differs from the other group's name in case alone and is still refused.
        renamed.strName = "PERIMETER";
        QCOMPARE(ManagedSvc()->GroupModifyElement(renamed), int(SVC_ERR_ORG_NAME_EXISTS));
        renamed.strName = "Front Doors";
        QCOMPARE(ManagedSvc()->GroupModifyElement(renamed), 0);
        QTRY_VERIFY(!log.Of(36).isEmpty());

        // Import moves the camera; a list with something that is no camera moves nothing.
        std::list<long long> bad{moved, 123456789};
        QVERIFY(ManagedSvc()->GroupImportCamera(perimeter.nGroupId, bad) != 0);
        std::list<long long> ids{moved};
        QCOMPARE(ManagedSvc()->GroupImportCamera(perimeter.nGroupId, ids), 0);
        QCOMPARE(ManagedSvc()->GroupQueryElement(groups, 1), 0);
        // Captures the list by reference, so it answers from the latest query. The group must
        // exist under the given name, since the pointer is used without a check.
        auto holds = [&groups](const char* name, long long chn) {
            for (const CCameraInfo& c : GroupNamed(groups, name)->lstCamera)
                if (c.lChnId == chn)
                    return true;
            return false;
        };
        QVERIFY(holds("Perimeter", moved));
        QVERIFY(!holds("Front Doors", moved));
        // perimeter is the copy taken before the import, so the group must have grown by exactly
        // the one camera.
        QCOMPARE(GroupNamed(groups, "Perimeter")->lstCamera.size(), perimeter.lstCamera.size() + 1);

        QCOMPARE(ManagedSvc()->GroupSetCamera(moved, "Side Door"), 0);
        CChannelBean chn;
        QCOMPARE(ManagedSvc()->GetChnInfo(moved, chn), 0);
        QCOMPARE(chn.strChnName, std::string("Side Door"));
        // The escape ends before the n, which is no hex digit, so the name contains the control
        // character 1, and such a name is refused.
        QVERIFY(ManagedSvc()->GroupSetCamera(moved, std::string("bad\x01name")) != 0);

        QCOMPARE(ManagedSvc()->GroupDeleteCamera(ids), 0);
        QCOMPARE(ManagedSvc()->GroupQueryElement(groups, 1), 0);
        QVERIFY(!holds("Perimeter", moved));
        // Leaving a group removes the membership and not the camera: its channel row is still
        // there.
        QCOMPARE(StoredCount("SELECT COUNT(*) FROM channels WHERE id=?1", moved), 1);

        // A deleted group is gone; its cameras stay with their devices.
        const long long firstLeft = GroupNamed(groups, "Front Doors")->lstCamera.front().lChnId;
        QCOMPARE(ManagedSvc()->GroupDelElement(entrances.nGroupId), 0);
        CGroupBean gone;
        QVERIFY(ManagedSvc()->GroupGetElement(entrances.nGroupId, gone) != 0);
        QCOMPARE(StoredCount("SELECT COUNT(*) FROM channels WHERE id=?1", firstLeft), 1);
        QCOMPARE(ManagedSvc()->GroupDelElement(entrances.nGroupId), int(SVC_ERR_OBJECT_NOT_FOUND));

        // From here on the admin lacks the right. The perimeter group and the camera still exist,
        // so the refusals below come from the right and not from a missing object.
        SimControl::SetPermissionOverride(31, false);
        CGroupBean other = perimeter;
        other.strName = "Fence";
        QCOMPARE(ManagedSvc()->GroupModifyElement(other), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(ManagedSvc()->GroupImportCamera(perimeter.nGroupId, ids), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(ManagedSvc()->GroupSetCamera(moved, "X"), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(ManagedSvc()->GroupDeleteCamera(ids), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(ManagedSvc()->GroupDelElement(perimeter.nGroupId), int(SVC_ERR_NO_DEVICE_PERMISSION));
    }
};

CORVANE_TEST(TestDeviceManage)
#include "tst_devicemanage.moc"
