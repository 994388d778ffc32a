#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "alarms/AlarmSubType.h"

#include <QtTest/QtTest>

#include <mutex>
#include <vector>

namespace {

long long Chn(long long dev, int index) { return (static_cast<long long>(index) << 32) | dev; }

// Records device events in arrival order.
class WorkspaceRecorder : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(*p);
    }
    std::vector<CEventBean> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<CEventBean> out;
        out.swap(events);
        return out;
    }
    std::mutex mutex;
    std::vector<CEventBean> events;
};

CDeviceBean NewCamera(const char* address)
{
    CDeviceBean dev;
    dev.strAddress = address;
    dev.nPort = 80;
    dev.strUser = "admin";
    dev.strPassword = "secret";
    dev.strModel = "IPC-X";
    dev.nChannelCount = 2;
    return dev;
}

} // namespace

// The operations behind the main window's workspace: live history, alarm
// sub-type filters, adding devices, the address check, camera groups,
// organisations and whose alarm an alarm is.
class TestWorkspaceOps : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("workspace"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void historyIsPerUserNewestFirstWithoutRepeats()
    {
        std::list<long long> add = {Chn(1, 1), Chn(1, 2)};
        QCOMPARE(svc()->HisAddHistoryItems(add), 0);
        std::list<long long> again = {Chn(1, 1), 999999};
        QCOMPARE(svc()->HisAddHistoryItems(again), 0); // an unknown channel is left out
        std::list<long long> list;
        QCOMPARE(svc()->HisGetHistoryList(list), 0);
        QCOMPARE(list, (std::list<long long>{Chn(1, 1), Chn(1, 2)}));
        QCOMPARE(svc()->HisDelHistoryItem({Chn(1, 2)}), 0);
        QCOMPARE(svc()->HisGetHistoryList(list), 0);
        QCOMPARE(list, std::list<long long>{Chn(1, 1)});
        std::list<long long> bad = {0};
        QCOMPARE(svc()->HisAddHistoryItems(bad), 2);

        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(svc()->HisGetHistoryList(list), 2022);
        QCOMPARE(TestEnv::Login("Zoë监控"), 0);
        QCOMPARE(svc()->HisGetHistoryList(list), 0);
        QVERIFY(list.empty());
        QCOMPARE(svc()->HisDelHistoryAllItems(), 0);
        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->HisGetHistoryList(list), 0);
        QCOMPARE(list.size(), size_t(1)); // another user's clearing left it
        QCOMPARE(svc()->HisDelHistoryAllItems(), 0);
        QCOMPARE(svc()->HisGetHistoryList(list), 0);
        QVERIFY(list.empty());
    }

    void alarmSubTypeFiltersRoundTrip()
    {
        std::list<long long> panel = {3, 0, 7, 3};
        std::list<long long> door = {12};
        QCOMPARE(svc()->InitAlarmSubType(panel, door), 0);
        std::list<long long> out;
        QCOMPARE(svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, out), 0);
        QCOMPARE(out, (std::list<long long>{3, 0, 7}));
        QCOMPARE(svc()->GetAlarmType(ALARM_GROUP_DOOR_ACCESS, out), 0);
        QCOMPARE(out, std::list<long long>{12});
        std::list<long long> negative = {-1};
        QCOMPARE(svc()->InitAlarmSubType(negative, door), 2);
        QCOMPARE(svc()->GetAlarmType(ALARM_GROUP_ALARM_PANEL, out), 0);
        QCOMPARE(out.size(), size_t(3)); // a refused call changes nothing
    }

    // The sub-type names follow the language stored when they are rebuilt:
    // by the login dialog before login, by the client after it.
    void subTypeNamesFollowTheLanguage()
    {
        SVC_VERIFY(svc()->SessionLogout());
        std::string chinese = "Chs";
        QCOMPARE(svc()->SetSysConfig(901, &chinese), 0);
        QCOMPARE(svc()->AlarmInitSubType(), 0);
        QCOMPARE(Svc::Alarms::SubTypeNameLanguage(), chinese);
        std::string english = "En";
        QCOMPARE(svc()->SetSysConfig(901, &english), 0);
        QCOMPARE(Svc::Alarms::SubTypeNameLanguage(), chinese); // until rebuilt
        QCOMPARE(svc()->InitAlarmSubType(), 2022);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->InitAlarmSubType(), 0);
        QCOMPARE(Svc::Alarms::SubTypeNameLanguage(), english);
    }

    void subDevicesAndStreamsOfTheSite()
    {
        std::list<CDeviceBean> subs{CDeviceBean()};
        QCOMPARE(svc()->GetSubDevList(1, subs), 0);
        QVERIFY(subs.empty()); // the site's devices stand on their own
        QCOMPARE(svc()->GetSubDevList(424242, subs), 8);

        CChannelBean chn;
        chn.lChnId = Chn(1, 1);
        QCOMPARE(svc()->ReserveSupportStream(chn), 0);
        QList<int> types;
        for (const CVideoStreamDetailInfo& s : chn.oVideoChn.listStream)
            types << s.nStreamType;
        QCOMPARE(types, (QList<int>{0, 1, 2}));
        CChannelBean unknown;
        unknown.lChnId = Chn(424242, 1);
        QCOMPARE(svc()->ReserveSupportStream(unknown), 2018);

        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(svc()->GetSubDevList(1, subs), 2022);
        QCOMPARE(svc()->ReserveSupportStream(chn), 2022);
    }

    void addingADeviceStoresItWithItsChannelsAndReportsIt()
    {
        WorkspaceRecorder rec;
        SVC_VERIFY(svc()->AttachServiceEvent(&rec, EVENT_GROUP_DEVICE));
        CDeviceBean dev = NewCamera("192.168.50.10");
        QCOMPARE(svc()->DevCheckExist(dev), 0);
        QCOMPARE(svc()->DevAddElement(dev, -1), 0);
        QVERIFY(dev.lDevId > 0);
        QVERIFY(SimControl::WaitIdle(15000));
        SVC_VERIFY(svc()->DetachServiceEvent(&rec, EVENT_GROUP_DEVICE));
        const std::vector<CEventBean> events = rec.Take();
        QCOMPARE(int(events.size()), 2);
        QCOMPARE(events[0].nType, 34);
        QCOMPARE(events[0].lParam1, dev.lDevId);
        QCOMPARE(events[1].nType, 35);
        QCOMPARE(events[1].lParam1, dev.lDevId);

        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(dev.lDevId, stored), 0);
        QCOMPARE(stored.strName, std::string("IPC-X_192.168.50.10"));
        QCOMPARE(stored.nChannelCount, 2);
        QVERIFY(stored.strPassword.empty()); // never handed back
        std::list<CChannelBean> chns;
        QCOMPARE(svc()->DevGetChannelList(dev.lDevId, CHN_TYPE_VIDEO, 0, chns), 0);
        QCOMPARE(int(chns.size()), 2);
        std::list<long long> encoders;
        QCOMPARE(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, encoders), 0);
        QCOMPARE(encoders.back(), dev.lDevId);
        QCOMPARE(svc()->DevCheckExist(dev), 7);
        CDeviceBean twice = NewCamera("192.168.50.10");
        QCOMPARE(svc()->DevAddElement(twice, -1), 2031);
    }

    void refusedDevices_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("channels");
        QTest::addColumn<long long>("group");
        QTest::addColumn<int>("code");
        QTest::newRow("path as address") << "../etc" << 80 << 1 << -1LL << 2;
        QTest::newRow("url as address") << "http://x" << 80 << 1 << -1LL << 2;
        QTest::newRow("empty address") << "" << 80 << 1 << -1LL << 2;
        QTest::newRow("port") << "10.0.0.9" << 70000 << 1 << -1LL << 2;
        QTest::newRow("no port") << "10.0.0.9" << 0 << 1 << -1LL << 2;
        QTest::newRow("octet over 255") << "999.1.1.1" << 80 << 1 << -1LL << 2;
        QTest::newRow("broadcast") << "255.255.255.255" << 80 << 1 << -1LL << 2;
        QTest::newRow("channels") << "10.0.0.9" << 80 << 65 << -1LL << 2;
        QTest::newRow("no such organisation") << "10.0.0.9" << 80 << 1 << 4242LL << 8;
        QTest::newRow("host name") << "cam-9.site.local" << 80 << 1 << -1LL << 0;
    }
    void refusedDevices()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(int, channels);
        QFETCH(long long, group);
        QFETCH(int, code);
        CDeviceBean dev = NewCamera(address.toUtf8().constData());
        dev.nPort = port;
        dev.nChannelCount = channels;
        QCOMPARE(svc()->DevAddElement(dev, group), code);
    }

    // Names are checked by the service: what is stored reads back byte for
    // byte on the device and its channel, or is refused with a code.
    void deviceNamesAreCheckedByTheService_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("code");
        QTest::newRow("markup and entities") << QByteArray("<b>bob</b> <img src=x> &amp;") << 0;
        QTest::newRow("non-ASCII") << QByteArray("東門 Ost-Tür") << 0;
        QTest::newRow("128 bytes") << QByteArray(64, 'a') + QByteArray("\xC3\xBC").repeated(32) << 0;
        QTest::newRow("129 bytes") << QByteArray(129, 'a') << 2140;
        QTest::newRow("newline") << QByteArray("Gate\nCamera") << 2;
        QTest::newRow("escape") << QByteArray("Gate\x1B[31m") << 2;
        QTest::newRow("nul") << QByteArray("Gate\0Camera", 11) << 2;
        QTest::newRow("delete") << QByteArray("Gate\x7F") << 2;
        QTest::newRow("C1 control") << QByteArray("Gate\xC2\x85") << 2;
        QTest::newRow("invalid UTF-8") << QByteArray("Gate\xC3\x28") << 2;
        QTest::newRow("overlong slash") << QByteArray("Gate\xC0\xAF") << 2;
        QTest::newRow("surrogate") << QByteArray("Gate\xED\xA0\x80") << 2;
        QTest::newRow("cut sequence") << QByteArray("Gate\xE6\x9D") << 2;
    }
    void deviceNamesAreCheckedByTheService()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, code);
        CDeviceBean dev = NewCamera("10.0.0.77");
        dev.strName = name.toStdString();
        dev.nChannelCount = 1;
        QCOMPARE(svc()->DevAddElement(dev, -1), code);
        if (code != 0) {
            QCOMPARE(svc()->DevCheckExist(dev), 0); // nothing stored
            return;
        }
        CDeviceBean stored;
        QCOMPARE(svc()->DevGetElement(dev.lDevId, stored), 0);
        QCOMPARE(QByteArray::fromStdString(stored.strName), name);
        std::list<CChannelBean> chns;
        QCOMPARE(svc()->DevGetChannelList(dev.lDevId, CHN_TYPE_VIDEO, 0, chns), 0);
        QCOMPARE(int(chns.size()), 1);
        QCOMPARE(QByteArray::fromStdString(chns.front().strChnName), name);
    }

    void addingNeedsTheDeviceManagementRight()
    {
        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetPermissionOverride(31, false);
        CDeviceBean dev = NewCamera("10.0.0.10");
        QCOMPARE(svc()->DevAddElement(dev, -1), 2025);
        SimControl::ClearPermissionOverrides();
        QCOMPARE(svc()->DevAddElement(dev, -1), 0);
    }

    void cameraGroupsAndOrganisations()
    {
        CGroupBean group;
        QCOMPARE(svc()->GroupGetElement(1, group), 0);
        QCOMPARE(group.strName, std::string("Front"));
        QCOMPARE(int(group.lstCamera.size()), 2);
        QCOMPARE(group.lstCamera.front().lChnId, Chn(1, 1));
        QCOMPARE(svc()->GroupGetElement(99, group), 8);

        CDeviceBean nvr;
        QCOMPARE(svc()->DevGetElement(1, nvr), 0);
        COrgBean org;
        QCOMPARE(svc()->OrgGetOrgBean(nvr.lOrgId, org), 0);
        QCOMPARE(org.strOrgName, std::string("Building A"));
        QCOMPARE(svc()->OrgGetOrgBean(4242, org), 8);
    }

    void whoseAlarmItIs()
    {
        QVERIFY(svc()->IsDeviceAlarm(ALARM_TYPE_DISK_OFFLINE, Chn(1, 1)) != 0);
        QCOMPARE(svc()->IsDeviceAlarm(ALARM_TYPE_MOTION_START, Chn(1, 1)), 0);
        QVERIFY(svc()->IsDeviceAlarm(ALARM_TYPE_ALARM_PANEL, 1) != 0);
    }

    void theNameGivenToADeviceToAdd()
    {
        QCOMPARE(svc()->MakeupDevCamName(1, "IPC", "10.0.0.1"), std::string("IPC_10.0.0.1"));
        QCOMPARE(svc()->MakeupDevCamName(1, "", "10.0.0.1"), std::string("10.0.0.1"));
        QCOMPARE(svc()->MakeupDevCamName(1, DEV_SUB_TYPE_CLOUD_IPC, "CODE7", "IPC", ""), std::string("IPC_CODE7"));
    }
};

CORVANE_TEST(TestWorkspaceOps)
#include "tst_workspaceops.moc"
