/*
 * Drives device discovery through the service singleton and checks what reaches an attached
 * observer. Each test starts on a fresh service logged in as admin, attaches a collector, starts a
 * discovery and polls until the expected number of announcements is in. Announcements arrive on
 * another thread, so the collector copies each one under a mutex and the test reads copies. An
 * observer has to be attached before the discovery starts and detached before it goes out of
 * scope, because the service is handed only its address.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace {

CServiceManager* discoverySvc()
{
    return CServiceManager::GetInstance();
}

unsigned int Ip(const char* text)
{
    return CCommonUtil::ToULongIp(text);
}

// Collects what discovery announces, and on which thread.
class Collector : public IObserver<CDiscoveryBean>
{
public:
    // A sleep above zero makes each notification slow, which widens the window in which a detach
    // can meet a running callback.
    explicit Collector(int nSleepMs = 0) : m_sleepMs(nSleepMs) {}

    void OnNotify(CDiscoveryBean* pBean) override
    {
        // The flag covers the whole callback, sleep included, so a test can tell whether one is
        // still running.
        m_inCallback = true;
        {
            // The lock ends with this block, before the sleep; otherwise Count() would block for
            // the length of each slow callback.
            std::lock_guard<std::mutex> lock(m_mutex);
            // The bean is copied, so the collector does not depend on how long the caller's
            // pointer stays valid.
            m_beans.push_back(*pBean);
            m_threads.insert(std::this_thread::get_id());
        }
        if (m_sleepMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_sleepMs));
        m_inCallback = false;
    }

    int Count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_beans.size());
    }
    std::vector<CDiscoveryBean> Beans() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_beans;
    }
    // Takes no lock itself: Beans() locks and returns a copy, and locking the non-recursive mutex
    // here as well would deadlock. The addresses keep their order of arrival.
    QStringList Addresses() const
    {
        QStringList out;
        for (const CDiscoveryBean& b : Beans())
            out << QString::fromStdString(b.strIp);
        return out;
    }
    // Compares against the calling thread, so it must be called from the test's own thread. With
    // nothing received it returns false, so silence cannot pass for correct threading.
    bool OnlyOtherThreads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return !m_threads.empty() && !m_threads.count(std::this_thread::get_id());
    }
    // Drops the beans only; the recorded thread ids stay, so OnlyOtherThreads() still covers
    // earlier announcements.
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_beans.clear();
    }

    // Atomic because the test reads it without the mutex while a callback may be writing it.
    std::atomic<bool> m_inCallback{false};

private:
    int m_sleepMs = 0;
    mutable std::mutex m_mutex;
    std::vector<CDiscoveryBean> m_beans;
    std::set<std::thread::id> m_threads;
};

// The number of announcements one discovery of the whole network gives. A device added to or
// removed from the simulated network has to be matched here, or the waits below time out.
const int kNetworkSize = 13;

} // namespace

// Discovery of the site's network: the whole network and address ranges,
// the marks of devices already added, and the observers' lifetime.
class TestDiscovery : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so a device added by one test
    // is not seen by the next.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void wholeNetworkIsAnnouncedOnTheLibraryThread()
    {
        Collector c;
        // Attached first, so that no early announcement is missed.
        QCOMPARE(discoverySvc()->DevOnvifAttachEvent(&c), 0);
        QCOMPARE(discoverySvc()->DevOnvifDiscovery(), 0);
        // Polls while events are processed, since discovery returns before its announcements are
        // all in.
        QTRY_COMPARE(c.Count(), kNetworkSize);
        QVERIFY(c.OnlyOtherThreads());
        QStringList existing;
        QSet<QString> types;
        for (const CDiscoveryBean& b : c.Beans()) {
            // Only devices already in the site carry the mark; the three expected addresses are
            // compared after sorting, so arrival order does not matter here.
            if (b.bExist)
                existing << QString::fromStdString(b.strIp);
            types << QString::fromStdString(b.strDevType);
            QVERIFY(!b.strSerialNo.empty());
            QVERIFY(!b.strVersion.empty());
            QVERIFY(b.nPort > 0);
            // A device announced twice compares equal to itself.
            QVERIFY(b == CDiscoveryBean(b));
            // The type text decides the expected number: "ADU" is a decoder, "ACCESS" an access
            // device, and the rest, such as "IPC" and "NVR", are encoders.
            if (b.strDevType == "ADU")
                QCOMPARE(b.nDevType, int(DEVICE_TYPE_DECODER));
            else if (b.strDevType == "ACCESS")
                QCOMPARE(b.nDevType, int(DEVICE_TYPE_ACCESS));
            else
                QCOMPARE(b.nDevType, int(DEVICE_TYPE_ENCODER));
        }
        existing.sort();
        QCOMPARE(existing, QStringList({"192.168.10.20", "192.168.10.31", "192.168.20.20"}));
        QVERIFY(types.contains("ADU") && types.contains("ACCESS") && types.contains("IPC") && types.contains("NVR"));
        QCOMPARE(discoverySvc()->DevOnvifDetachEvent(&c), 0);
    }

    // A device of the site that is also on the network is one device: the
    // device list and discovery give the same version and serial number.
    void siteDevicesAgreeWithTheNetwork()
    {
        Collector c;
        QCOMPARE(discoverySvc()->DevOnvifAttachEvent(&c), 0);
        QCOMPARE(discoverySvc()->DevOnvifDiscovery(), 0);
        QTRY_COMPARE(c.Count(), kNetworkSize);
        QMap<QString, CDiscoveryBean> byAddress;
        for (const CDiscoveryBean& b : c.Beans())
            byAddress.insert(QString::fromStdString(b.strIp), b);
        QCOMPARE(discoverySvc()->DevOnvifDetachEvent(&c), 0);
        // Written "adu" in the site, announced as the decoder it is.
        QCOMPARE(byAddress.value(QStringLiteral("192.168.40.12")).nDevType, int(DEVICE_TYPE_DECODER));
        QCOMPARE(byAddress.value(QStringLiteral("192.168.40.12")).strDevType, std::string("ADU"));
        // Counts the devices really compared; without it the loops would pass even if no address
        // matched.
        int matched = 0;
        for (tagDeviceType type : {DEVICE_TYPE_ENCODER, DEVICE_TYPE_DECODER, DEVICE_TYPE_ACCESS}) {
            std::list<long long> ids;
            SVC_VERIFY(discoverySvc()->DevGetDeviceList(type, ids));
            for (long long id : ids) {
                CDeviceBean dev;
                QCOMPARE(discoverySvc()->DevGetElement(id, dev), 0);
                const QString address = QString::fromStdString(dev.strAddress);
                // A site device need not be on the discovered network, so one without an
                // announcement is skipped rather than failed.
                if (!byAddress.contains(address))
                    continue;
                ++matched;
                QCOMPARE(dev.strVersion, byAddress.value(address).strVersion);
                QCOMPARE(dev.strSerialNo, byAddress.value(address).strSerialNo);
            }
        }
        QVERIFY(matched >= 3);
    }

    void theSiteIsTheSameEveryTime()
    {
        Collector c;
        SVC_VERIFY(discoverySvc()->DevOnvifAttachEvent(&c));
        SVC_VERIFY(discoverySvc()->DevOnvifDiscovery());
        QTRY_COMPARE(c.Count(), kNetworkSize);
        // Kept in arrival order: the vectors are compared element by element, so the second run
        // has to give equal beans in the same sequence.
        const std::vector<CDiscoveryBean> first = c.Beans();
        SVC_VERIFY(discoverySvc()->DevOnvifDetachEvent(&c));
        // Starts the service over in mid-test, which is why the login is repeated and a new
        // collector attached.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        Collector again;
        SVC_VERIFY(discoverySvc()->DevOnvifAttachEvent(&again));
        SVC_VERIFY(discoverySvc()->DevOnvifDiscovery());
        QTRY_COMPARE(again.Count(), kNetworkSize);
        QVERIFY(again.Beans() == first);
        SVC_VERIFY(discoverySvc()->DevOnvifDetachEvent(&again));
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        // The addresses expected, in the order they are announced, as the test compares the lists
        // without sorting.
        QTest::addColumn<QStringList>("found");
        QTest::newRow("segment") << "192.168.10.1"
                                 << "192.168.10.255"
                                 << QStringList{"192.168.10.20", "192.168.10.31", "192.168.10.50", "192.168.10.51",
                                                "192.168.10.52", "192.168.10.60"};
        // Both bounds belong to the range: the start and the end are each found.
        QTest::newRow("part of a segment") << "192.168.40.10"
                                           << "192.168.40.11" << QStringList{"192.168.40.10", "192.168.40.11"};
        QTest::newRow("one address") << "192.168.50.21"
                                     << "192.168.50.21" << QStringList{"192.168.50.21"};
        QTest::newRow("nobody there") << "10.0.0.1"
                                      << "10.0.0.255" << QStringList{};
        QTest::newRow("across segments") << "192.168.20.1"
                                         << "192.168.40.10"
                                         << QStringList{"192.168.20.20", "192.168.20.41", "192.168.40.10"};
    }
    void ranges()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, found);
        Collector c;
        SVC_VERIFY(discoverySvc()->DevOnvifAttachEvent(&c));
        QCOMPARE(discoverySvc()->DevOnvifDiscovery(Ip(start.toLatin1().constData()), Ip(end.toLatin1().constData())), 0);
        QTRY_COMPARE(c.Count(), found.size());
        // Nothing more comes once the discovery is over either.
        QVERIFY(SimControl::WaitIdle(15000));
        QCOMPARE(c.Addresses(), found);
        SVC_VERIFY(discoverySvc()->DevOnvifDetachEvent(&c));
    }

    void refusedCalls()
    {
        Collector c;
        SVC_VERIFY(discoverySvc()->DevOnvifAttachEvent(&c));
        // Code 2 answers a start above the end, a start of 0 and a null observer alike.
        QCOMPARE(discoverySvc()->DevOnvifDiscovery(Ip("192.168.10.60"), Ip("192.168.10.1")), 2);
        QCOMPARE(discoverySvc()->DevOnvifDiscovery(0, Ip("192.168.10.1")), 2);
        QCOMPARE(discoverySvc()->DevOnvifAttachEvent(nullptr), 2);
        QCOMPARE(discoverySvc()->SessionLogout(), 0);
        // The arguments are the same as in the accepted calls; only the missing session makes this
        // fail, with 2022.
        QCOMPARE(discoverySvc()->DevOnvifDiscovery(), 2022);
        QVERIFY(SimControl::WaitIdle(15000));
        // The collector stayed attached throughout, so a refused call that still started a
        // discovery would show here.
        QCOMPARE(c.Count(), 0);
        SVC_VERIFY(discoverySvc()->DevOnvifDetachEvent(&c));
    }

    void anAddedDeviceIsThenReportedAsExisting()
    {
        Collector c;
        SVC_VERIFY(discoverySvc()->DevOnvifAttachEvent(&c));
        // Start and end are the same address, so exactly one announcement is expected.
        SVC_VERIFY(discoverySvc()->DevOnvifDiscovery(Ip("192.168.10.51"), Ip("192.168.10.51")));
        QTRY_COMPARE(c.Count(), 1);
        CDiscoveryBean found = c.Beans().front();
        QVERIFY(!found.bExist);

        CDeviceBean dev;
        dev.strAddress = found.strIp;
        dev.nPort = found.nPort;
        dev.strModel = found.strModel;
        dev.strName = discoverySvc()->MakeupDevCamName(1, found.strModel.c_str(), found.strIp.c_str());
        dev.nDevType = DEVICE_TYPE_ENCODER;
        dev.strUser = "admin";
        dev.strPassword = "secret";
        QCOMPARE(discoverySvc()->DevAddElement(dev, -1), 0);

        // The address alone is enough for the check to find the device just added, which it
        // reports with 7.
        CDeviceBean probe;
        probe.nDevSubType = -1;
        probe.strAddress = found.strIp;
        QCOMPARE(discoverySvc()->DevCheckExist(probe), 7);
        // Without this the first announcement would still be counted and the wait below would pass
        // before the second discovery had answered.
        c.Clear();
        SVC_VERIFY(discoverySvc()->DevOnvifDiscovery(Ip("192.168.10.51"), Ip("192.168.10.51")));
        QTRY_COMPARE(c.Count(), 1);
        QVERIFY(c.Beans().front().bExist);
        SVC_VERIFY(discoverySvc()->DevOnvifDetachEvent(&c));
    }

    void noPushAfterDetachReturns()
    {
        // A slow observer: detach comes while announcements are under way.
        Collector slow(20);
        SVC_VERIFY(discoverySvc()->DevOnvifAttachEvent(&slow));
        QCOMPARE(discoverySvc()->DevOnvifDiscovery(), 0);
        // Two discoveries are queued, up to 26 announcements, so that plenty are still to come
        // when the observer detaches.
        QCOMPARE(discoverySvc()->DevOnvifDiscovery(), 0);
        QTRY_VERIFY(slow.Count() >= 1);
        QCOMPARE(discoverySvc()->DevOnvifDetachEvent(&slow), 0);
        // Detach has to wait for a callback already running; had it returned earlier, the observer
        // could be destroyed while in use.
        QVERIFY(!slow.m_inCallback.load());
        const int atDetach = slow.Count();
        // Guards the test itself: with all 26 already delivered, the check after the idle wait
        // would prove nothing.
        QVERIFY(atDetach < 2 * kNetworkSize);
        QVERIFY(SimControl::WaitIdle(15000)); // both discoveries have ended
        QCOMPARE(slow.Count(), atDetach);
    }
};

CORVANE_TEST(TestDiscovery)
#include "tst_discovery.moc"
