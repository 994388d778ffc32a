// The device of a channel, read back from a channel id the way the service
// wrote it.
#include "testenv.h"
#include "testmain.h"

#include "core/svc.h"

#include "ServiceManager.h"

#include <QtTest/QtTest>

class TestSvcIds : public QObject
{
    Q_OBJECT

private slots:
    void deviceOfChannel_data()
    {
        QTest::addColumn<long long>("device");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::newRow("first video channel") << 1LL << 0 << 0;
        QTest::newRow("alarm output 15") << 42LL << 3 << 15;
        QTest::newRow("largest positive id") << 0x7fffffffLL << 12 << 0xffff;
        // Zero-extending the low half turns these into ids no device has.
        QTest::newRow("top bit set") << -2LL << 0 << 3;
        QTest::newRow("smallest id") << static_cast<long long>(INT_MIN) << 7 << 1;
        QTest::newRow("all low bits") << -1LL << 0xffff << 0xffff;
    }

    void deviceOfChannel()
    {
        QFETCH(long long, device);
        QFETCH(int, kind);
        QFETCH(int, index);
        QCOMPARE(SvcDeviceOfChannel(TestEnv::ChannelId(device, kind, index)), device);
    }

    // Every channel the simulated site has leads back to its own device.
    void siteChannelsLeadToTheirDevice()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        CServiceManager* svc = Svc();
        QList<CDeviceBean> devices;
        QCOMPARE(svc->DevQueryListByType({}, {}, devices), 0);
        int checked = 0;
        for (const CDeviceBean& dev : qAsConst(devices)) {
            for (tagChannelType type : {CHN_TYPE_VIDEO, CHN_TYPE_ALARM_IN, CHN_TYPE_ALARM_OUT}) {
                std::list<CChannelBean> channels;
                if (svc->DevGetChannelList(dev.lDevId, type, 0xFFFFFFFFu, channels) != 0)
                    continue;
                for (const CChannelBean& chn : channels) {
                    QCOMPARE(SvcDeviceOfChannel(chn.lChnId), dev.lDevId);
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 0);
    }
};

CORVANE_TEST(TestSvcIds)
#include "tst_svcids.moc"
