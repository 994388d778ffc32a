/*
 * Tests three things on a freshly built site with an admin login: storing a sequence and reading
 * it back, resolving a view's channel through its device key, and finding a device by that key.
 * Expected codes are compared as plain numbers with what the service returns.
 */
#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

// Named, so that the site's names below stay in this file when the tests
// are compiled together.
namespace ViewServiceTests {

namespace {
CServiceManager* svc() { return CServiceManager::GetInstance(); }
} // namespace

// The site's channels as the media tests name them.
using namespace MediaTest;

// Sequence resources, and finding the channel of a view resource again by
// its device key.
class TestViews : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void sequenceRoundTrip()
    {
        CPatrolBean seq;
        seq.strName = "Gate \xe9\x97\xa8"; // UTF-8 kept as it is
        seq.nInterval = 15;
        CPatrolRes r;
        r.lChnId = Channel(kCounterCam, 1);
        r.nStream = 1;
        r.nPreset = 3;
        r.strDevCode = "5";
        // Two equal entries of which the second then gets another channel, so a mix-up of their
        // order would show when they are read back.
        seq.vecPatrolRes = {r, r};
        seq.vecPatrolRes[1].lChnId = Channel(3);
        QCOMPARE(svc()->PatrolAddElement(seq), 0);
        QVERIFY(seq.lId > 0);
        CPatrolBean back;
        QCOMPARE(svc()->PatrolGetElement(seq.lId, back), 0);
        QCOMPARE(back.strName, seq.strName);
        QCOMPARE(back.nInterval, 15);
        QCOMPARE(back.vecPatrolRes.size(), size_t(2));
        QCOMPARE(back.vecPatrolRes[0].lChnId, Channel(kCounterCam));
        QCOMPARE(back.vecPatrolRes[0].nPreset, 3);
        QCOMPARE(back.vecPatrolRes[1].lChnId, Channel(3));
        QCOMPARE(svc()->PatrolGetElement(seq.lId + 100, back), 2);
        // Same name again, no name, no dwell time: refused.
        CPatrolBean again = seq;
        // The copy still has the stored name, which alone is enough for the refusal.
        QCOMPARE(svc()->PatrolAddElement(again), 2032);
        again.strName = "";
        QCOMPARE(svc()->PatrolAddElement(again), 2139);
        // A new, valid name comes first, so that the next refusal is due to the interval of 0 and
        // not to the name.
        again.strName = "Other";
        again.nInterval = 0;
        QCOMPARE(svc()->PatrolAddElement(again), 2);
        SVC_VERIFY(svc()->SessionLogout());
        // The sequence is still stored, but without a session the read fails with a code other
        // than the 2 for an unknown id.
        QCOMPARE(svc()->PatrolGetElement(seq.lId, back), 2022);
    }

    void linkChannel_data()
    {
        QTest::addColumn<qlonglong>("channel");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("result");
        QTest::addColumn<qlonglong>("resolved");
        QTest::newRow("online, no key") << qlonglong(Channel(kCounterCam)) << QString() << 1 << qlonglong(Channel(kCounterCam));
        QTest::newRow("online, its key") << qlonglong(Channel(kCounterCam)) << QStringLiteral("5") << 1
                                         << qlonglong(Channel(kCounterCam));
        QTest::newRow("offline") << qlonglong(Channel(kOfflineCam)) << QStringLiteral("10") << 0
                                 << qlonglong(Channel(kOfflineCam));
        // A key that is given decides over the channel id: the channel is online, yet the result
        // is 0 and the id stays as it was.
        QTest::newRow("unknown key") << qlonglong(Channel(kCounterCam)) << QStringLiteral("nowhere") << 0
                                     << qlonglong(Channel(kCounterCam));
        // Channel 77 is not on the site, but key "5" belongs to the counter camera, so the id is
        // rewritten to that camera's channel.
        QTest::newRow("key of another device moves the channel") << qlonglong(Channel(77)) << QStringLiteral("5") << 1
                                                                 << qlonglong(Channel(kCounterCam));
        QTest::newRow("unknown channel, no key") << qlonglong(Channel(77)) << QString() << 0 << qlonglong(Channel(77));
    }
    void linkChannel()
    {
        QFETCH(qlonglong, channel);
        QFETCH(QString, key);
        QFETCH(int, result);
        QFETCH(qlonglong, resolved);
        // The call can change its last argument, so it gets a variable of its own, which is then
        // compared with the expected channel.
        long long chn = channel;
        QCOMPARE(svc()->ViewCheckLinkChannel(true, key.toStdString(), chn), result);
        QCOMPARE(chn, resolved);
    }

    void deviceByKey()
    {
        CDeviceBean dev;
        QCOMPARE(svc()->DevGetElement(std::string("5"), dev), 0);
        QCOMPARE(dev.lDevId, 5LL);
        QCOMPARE(svc()->DevGetElement(std::string("nowhere"), dev), 2033);
        // An empty key matches no device and gives the same code as an unknown one.
        QCOMPARE(svc()->DevGetElement(std::string(""), dev), 2033);
    }
};

CORVANE_TEST(TestViews)

} // namespace ViewServiceTests

#include "tst_views.moc"
