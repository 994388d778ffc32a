/*
 * Two test classes drive the service through its one shared instance, first with encoders and then
 * with channel groups, and compare its answer codes with what it reports back afterwards. Each
 * test starts from a fresh service followed by an admin login, in that order, so devices and
 * groups made by one test are not there for the next. The add calls write the new IDs into the
 * caller's own beans, and later steps in a test use those IDs to read, edit or delete. Counts and
 * names are taken at the start of a test and compared relative to that, so the tests do not repeat
 * what the fresh data holds.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <list>

namespace {

CServiceManager* hvSvc()
{
    return CServiceManager::GetInstance();
}

// Asks the service anew on each call, so the tests can compare a count from before a batch with
// one from after it.
int EncoderCount()
{
    std::list<long long> ids;
    SVC_EXPECT(hvSvc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids));
    return static_cast<int>(ids.size());
}

// Builds a device that is not stored yet: the ID is -1, and a refused add leaves it so, which the
// batch tests rely on to tell refused entries from added ones.
CDeviceBean Encoder(const std::string& strIp, int nProtocol = 0)
{
    CDeviceBean dev;
    dev.lDevId = -1;
    dev.strAddress = strIp;
    dev.nPort = 80;
    dev.strUser = "admin";
    dev.strPassword = "Secret-1";
    dev.nDevType = DEVICE_TYPE_ENCODER;
    dev.nDevSubType = 2;
    dev.nProtocol = nProtocol;
    return dev;
}

// Keeps the order of the answer, so a comparison with an expected list checks the order of the
// probe's results as well as their content.
QStringList Addresses(const std::list<CDiscoveryBean>& list)
{
    QStringList out;
    for (const CDiscoveryBean& b : list)
        out << QString::fromStdString(b.strIp);
    return out;
}

} // namespace

// The HV family's encoders: the probe of the network (whole or a range),
// adding one by one or in a batch within 128 encoding devices, and editing
// protocol, transport and a GB28181 device ID.
class TestHvEncoders : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so every range
    // of the probe test meets a fresh service too.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void probeFindsTheEncodersInTheRange_data()
    {
        // The values streamed into each row below must follow the order and types of these
        // columns, and the names must match those the test fetches.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("found");
        // The order matters: rows below cut slices from this list by position, and the whole list
        // is compared entry by entry.
        const QStringList all{"192.168.10.20", "192.168.10.31", "192.168.10.50", "192.168.10.51",
                              "192.168.10.52", "192.168.10.60", "192.168.20.20", "192.168.20.41"};
        // Decoders (40.x) and access devices (50.x) answer other probes.
        QTest::newRow("whole network") << "0"
                                       << "0" << 0 << all;
        // The first six entries of the list are those of 192.168.10.x, so mid(0, 6) must change if
        // an address is added to that segment.
        QTest::newRow("one segment") << "192.168.10.0"
                                     << "192.168.10.255" << 0 << QStringList(all.mid(0, 6));
        QTest::newRow("across segments") << "192.168.10.55"
                                         << "192.168.50.255" << 0
                                         << QStringList{"192.168.10.60", "192.168.20.20", "192.168.20.41"};
        // Both ends belong to the range, so equal ends still find the one device there.
        QTest::newRow("one address") << "192.168.20.41"
                                     << "192.168.20.41" << 0 << QStringList{"192.168.20.41"};
        QTest::newRow("decoders only") << "192.168.40.0"
                                       << "192.168.40.255" << 0 << QStringList{};
        // A start above the end is refused; the ends are not swapped.
        QTest::newRow("reversed") << "192.168.10.60"
                                  << "192.168.10.1" << int(SVC_ERR_INVALID_PARAMETER) << QStringList{};
        QTest::newRow("not an address") << "192.168.10"
                                        << "192.168.10.9" << int(SVC_ERR_INVALID_PARAMETER) << QStringList{};
    }
    void probeFindsTheEncodersInTheRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, code);
        QFETCH(QStringList, found);
        DevSearchCond cond;
        cond.strStartIp = start.toStdString();
        cond.strEndIp = end.toStdString();
        std::list<CDiscoveryBean> list;
        QCOMPARE(hvSvc()->DevDiscovery(cond, list), code);
        QCOMPARE(Addresses(list), found);
    }

    void probeTellsProtocolTypeAndWhatIsHeld()
    {
        DevSearchCond cond;
        cond.strStartIp = cond.strEndIp = "0";
        std::list<CDiscoveryBean> list;
        QCOMPARE(hvSvc()->DevDiscovery(cond, list), 0);
        QMap<QString, CDiscoveryBean> byIp;
        for (const CDiscoveryBean& b : list)
            byIp.insert(QString::fromStdString(b.strIp), b);
        // QMap::value gives a default-made bean for an address that was not found, so a missing
        // device shows up as a wrong value here and not as a crash.
        QCOMPARE(byIp.value("192.168.10.20").nProtocol, 1);
        QCOMPARE(byIp.value("192.168.10.20").nSubType, 1);
        QVERIFY(byIp.value("192.168.10.20").bExist);
        QCOMPARE(byIp.value("192.168.10.51").nProtocol, 2);
        QCOMPARE(byIp.value("192.168.10.51").strDevCode, std::string("34020000001320000051"));
        QCOMPARE(byIp.value("192.168.10.52").nSubType, -1);
        QVERIFY(!byIp.value("192.168.10.50").bExist);
        // Added: the next probe marks it.
        std::list<CDeviceBean> add{Encoder("192.168.10.50")};
        QCOMPARE(hvSvc()->DevAddElement(add), 0);
        // The list still holds the first answer, where this address was not marked. The loop
        // checks each entry with the address, so the call has to replace the old answer, not
        // append to it.
        QCOMPARE(hvSvc()->DevDiscovery(cond, list), 0);
        for (const CDiscoveryBean& b : list)
            if (b.strIp == "192.168.10.50")
                QVERIFY(b.bExist);
    }

    // A batch goes on past a refused device; the refused one keeps -1 and the
    // answer names the first refusal. Added encoders are whole devices.
    void batchAddsAllButTheRefusedOne()
    {
        const int before = EncoderCount();
        // The middle device has an address the fresh service already holds, so the refusal falls
        // between two devices that can be added: the count must grow by 2, not by 1 or 3.
        std::list<CDeviceBean> batch{Encoder("192.168.10.50"), Encoder("192.168.10.20"), Encoder("192.168.10.60", 1)};
        QCOMPARE(hvSvc()->DevAddElement(batch), int(SVC_ERR_IP_ADDRESS_EXISTS));
        QCOMPARE(EncoderCount(), before + 2);
        auto it = batch.begin();
        // The batch keeps its order and the IDs are filled in place, so walking it once gives the
        // result for each device by its position.
        const long long first = (it++)->lDevId;
        QCOMPARE((it++)->lDevId, -1LL);
        const long long third = it->lDevId;
        QVERIFY(first > 0 && third > 0);
        CDeviceBean stored;
        QCOMPARE(hvSvc()->DevGetElement(third, stored), 0);
        QCOMPARE(stored.nProtocol, 1);
        QCOMPARE(stored.strPassword, std::string()); // never handed out
        // The 4-channel recorder of the network brings its 4 cameras.
        std::list<CChannelBean> channels;
        QCOMPARE(hvSvc()->DevGetChannelList(third, CHN_TYPE_VIDEO, 0, channels), 0);
        QCOMPARE(int(channels.size()), 4);
        std::map<DEV_ID, std::list<CCameraInfo>> cameras;
        QCOMPARE(hvSvc()->DevGetAllDevAndCameraMap(cameras, true), 0);
        // operator[] puts in an empty list for an unknown key, so a device missing from the map
        // gives 0 here and fails the comparison.
        QCOMPARE(int(cameras[first].size()), 1);
    }

    // 128 encoding devices at most: a batch that would pass them adds up to
    // the limit and refuses the rest.
    void theHundredAndTwentyNinthEncoderIsRefused()
    {
        const int before = EncoderCount();
        // At least one place below 127 must be free, or the batch below would be empty, and an
        // empty batch is refused as an invalid parameter.
        QVERIFY(before < 127);
        std::list<CDeviceBean> fill;
        for (int i = before; i < 127; ++i)
            fill.push_back(Encoder(QStringLiteral("10.1.%1.%2").arg(i / 200).arg(i % 200 + 1).toStdString()));
        QCOMPARE(hvSvc()->DevAddElement(fill), 0);
        QCOMPARE(EncoderCount(), 127);
        // One place is left: the first device becomes number 128 and stays stored, even though the
        // call as a whole answers with the refusal of the second.
        std::list<CDeviceBean> last{Encoder("10.2.0.1"), Encoder("10.2.0.2")};
        QCOMPARE(hvSvc()->DevAddElement(last), int(SVC_ERR_NO_MORE_DEVICES_ALLOWED));
        QVERIFY(last.front().lDevId > 0);
        QCOMPARE(last.back().lDevId, -1LL);
        QCOMPARE(EncoderCount(), 128);
        std::list<CDeviceBean> empty;
        QCOMPARE(hvSvc()->DevAddElement(empty), int(SVC_ERR_INVALID_PARAMETER));
    }

    void gb28181DeviceIsKnownByItsDeviceId()
    {
        CDeviceBean gb = Encoder("0.0.0.0", 2);
        gb.nPort = 0;
        gb.strDevCode = "34020000001320000051";
        gb.nTransport = 1;
        // The list holds a copy, so the new ID lands in the copy and gb keeps its -1. That lets gb
        // be sent again below as a new device.
        std::list<CDeviceBean> add{gb};
        QCOMPARE(hvSvc()->DevAddElement(add), 0);
        const long long id = add.front().lDevId;
        CDeviceBean stored;
        QCOMPARE(hvSvc()->DevGetElement(id, stored), 0);
        QCOMPARE(stored.strAddress, std::string());
        QCOMPARE(stored.nProtocol, 2);
        QCOMPARE(stored.nTransport, 1);
        QCOMPARE(stored.nOpenGbTransport, 1);
        // It answers on the network under that ID: on line.
        QVERIFY(SvcStatusIsOnline(stored.nStatus));
        // Only the device ID is given to match on. The check answers that the name exists, while
        // adding the same device answers that the device exists, so callers meet two codes for one
        // clash.
        CDeviceBean probe;
        probe.strDevCode = gb.strDevCode;
        probe.nDevSubType = -1;
        QCOMPARE(hvSvc()->DevCheckExist(probe), int(SVC_ERR_NAME_EXISTS));
        std::list<CDeviceBean> again{gb};
        QCOMPARE(hvSvc()->DevAddElement(again), int(SVC_ERR_DEVICE_EXISTS));
        // Without a device ID there is nothing to know it by.
        CDeviceBean nameless = Encoder("0.0.0.0", 2);
        std::list<CDeviceBean> refused{nameless};
        QCOMPARE(hvSvc()->DevAddElement(refused), int(SVC_ERR_INVALID_PARAMETER));

        // The edit starts from the bean that was read back, so it carries the device's ID and its
        // other fields; the device ID must survive a change of transport.
        stored.nTransport = 0;
        stored.nPtzSupport = 2;
        QCOMPARE(hvSvc()->DevModifyElement(stored), 0);
        CDeviceBean changed;
        QCOMPARE(hvSvc()->DevGetElement(id, changed), 0);
        QCOMPARE(changed.nTransport, 0);
        QCOMPARE(changed.nPtzSupport, 2);
        QCOMPARE(changed.strDevCode, gb.strDevCode);
    }

    void editChangesProtocolAndTransport()
    {
        std::list<CDeviceBean> add{Encoder("192.168.20.41")};
        QCOMPARE(hvSvc()->DevAddElement(add), 0);
        CDeviceBean dev;
        QCOMPARE(hvSvc()->DevGetElement(add.front().lDevId, dev), 0);
        QCOMPARE(dev.nProtocol, 0);
        dev.nProtocol = 1;
        dev.nTransport = 1;
        dev.strPassword.clear(); // keeps the stored one
        QCOMPARE(hvSvc()->DevModifyElement(dev), 0);
        CDeviceBean changed;
        QCOMPARE(hvSvc()->DevGetElement(dev.lDevId, changed), 0);
        QCOMPARE(changed.nProtocol, 1);
        QCOMPARE(changed.nTransport, 1);
        // The bean is otherwise the one just accepted, so the refusal can only come from the
        // transport value 2.
        dev.nTransport = 2;
        QCOMPARE(hvSvc()->DevModifyElement(dev), int(SVC_ERR_INVALID_PARAMETER));
    }
};

CORVANE_TEST(TestHvEncoders)

namespace {

CServiceManager* groupSvc()
{
    return CServiceManager::GetInstance();
}

// Returns the new group's ID, or -1 if it was refused; the reason is then in pCode, which is
// written on success as well, so a reused variable never keeps an older code. A parent of 0 means
// the top level.
long long AddGroup(const char* szName, long long lParent = 0, int* pCode = nullptr)
{
    COrgBean org;
    org.nOrgType = 2;
    org.lParentId = lParent;
    org.strOrgName = szName;
    const int rc = groupSvc()->AddOrgInfo(org);
    if (pCode)
        *pCode = rc;
    return rc == 0 ? org.lOrgId : -1;
}

// Asks with the same type, 2, that AddGroup sets, and keeps the service's order; the tests expect
// a new group at the end.
QStringList TopNames()
{
    std::list<COrgBean> top;
    SVC_EXPECT(groupSvc()->OrgGetSubOrgList(0, top, 2));
    QStringList out;
    for (const COrgBean& o : top)
        out << QString::fromStdString(o.strOrgName);
    return out;
}

} // namespace

// Channel groups of the logical tree: made at the top or inside another
// group, names unique beside each other in any letter case, channels put in
// and taken out, deleted with what they hold; a channel renamed.
class TestChannelGroups : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void groupsAreMadeRenamedAndDeleted()
    {
        const QStringList before = TopNames();
        const long long hall = AddGroup("Hall");
        QVERIFY(hall > 0);
        QCOMPARE(TopNames(), QStringList(before) << "Hall");
        int code = 0;
        AddGroup("HALL", 0, &code);
        QCOMPARE(code, int(SVC_ERR_ORG_NAME_EXISTS));
        // The same name inside another group is another group.
        const long long inner = AddGroup("Hall", hall);
        QVERIFY(inner > 0);
        AddGroup("Nowhere", 987654321, &code);
        QCOMPARE(code, int(SVC_ERR_OBJECT_NOT_FOUND));

        // Reads the whole group first and changes only its name, so the edit is sent with the ID
        // and parent the service gave.
        COrgBean org;
        QCOMPARE(groupSvc()->OrgGetLogicOrgBean(hall, org), 0);
        org.strOrgName = "Lobby";
        QCOMPARE(groupSvc()->ModifyOrgInfo(org), 0);
        QCOMPARE(TopNames().last(), QStringLiteral("Lobby"));

        const long long cam = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), 0, 1);
        QCOMPARE(groupSvc()->AvAddChnsByOrg(inner, {cam}), 0);
        QCOMPARE(groupSvc()->AvAddChnsByOrg(inner, {cam}), 0); // held once
        std::list<CChannelBean> held;
        QCOMPARE(groupSvc()->OrgGetLogicChnList(inner, CHN_TYPE_VIDEO, 0, held), 0);
        QCOMPARE(int(held.size()), 1);
        // One unknown channel among the given ones is enough for the call to answer with an error,
        // although the other channel exists.
        QCOMPARE(groupSvc()->AvAddChnsByOrg(inner, {cam, 424242}), int(SVC_ERR_CAMERA_NOT_FOUND));
        QCOMPARE(groupSvc()->AvDelChnsByOrg(inner, {cam}), 0);
        // The list still has the one channel from the earlier call, so it is empty afterwards only
        // if the answer replaces what it held.
        QCOMPARE(groupSvc()->OrgGetLogicChnList(inner, CHN_TYPE_VIDEO, 0, held), 0);
        QVERIFY(held.empty());

        // The channel goes back in so that the outer group is deleted while its inner group is not
        // empty; the inner one must go with it.
        QCOMPARE(groupSvc()->AvAddChnsByOrg(inner, {cam}), 0);
        QCOMPARE(groupSvc()->BatchDeleteOrgInfo({hall}), 0);
        QCOMPARE(TopNames(), before);
        QCOMPARE(groupSvc()->OrgGetLogicOrgBean(inner, org), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void channelIsRenamed()
    {
        const long long cam = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), 0, 1);
        CChannelBean chn;
        chn.lChnId = cam;
        chn.strChnName = "Lobby door";
        QCOMPARE(groupSvc()->ModifyChnInfo(chn), 0);
        CChannelBean stored;
        QCOMPARE(groupSvc()->GetChnInfo(cam, stored), 0);
        QCOMPARE(stored.strChnName, std::string("Lobby door"));
        // The empty name is tried with a valid channel, and the unknown channel with a valid name,
        // so each refusal has one cause.
        chn.strChnName.clear();
        QVERIFY(groupSvc()->ModifyChnInfo(chn) != 0);
        chn.lChnId = 424242;
        chn.strChnName = "x";
        QCOMPARE(groupSvc()->ModifyChnInfo(chn), int(SVC_ERR_CAMERA_NOT_FOUND));
    }
};

CORVANE_TEST(TestChannelGroups)
#include "tst_hvencoders.moc"
