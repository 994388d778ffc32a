// Live vehicle records through the store's live writer: what the cameras
// read while a commit is under way goes into one later commit, is announced
// only once stored, keeps the time it was read and its order, and a record
// the writer refuses costs no other its place; a stop commits what is queued.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Clock.h"
#include "core/Store.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QFile>
#include <QtTest/QtTest>

#include <mutex>

#include <sqlite3.h>

#include <atomic>
#include <future>
#include <thread>

namespace VehicleLiveWriterTests {

CServiceManager* lwsvc()
{
    return CServiceManager::GetInstance();
}

long long LiveGate()
{
    return TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), CHN_TYPE_VIDEO, 1);
}

struct Announced : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<CVehicleRecordLogInfo> seen;
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_LIVE_VEHICLE_RECORD || !e->lParam2)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        seen.append(*reinterpret_cast<CVehicleRecordLogInfo*>(e->lParam2));
    }
    int Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size();
    }
};

struct AlarmsSeen : IObserver<CAlarmBean>
{
    std::atomic<int> count{0};
    void OnNotify(CAlarmBean*) override { ++count; }
};

// The pass-through records of a plate over the last hour.
unsigned int LiveStored(const std::string& strPlate)
{
    const long long now = Svc::Clock::NowMs() / 1000;
    CAlarmQueryCond c;
    c.nPageSize = 20;
    c.listItem.emplace_back(5, 3, std::to_string(now - 3600));
    c.listItem.emplace_back(5, 4, std::to_string(now + 3600));
    c.listItem.emplace_back(20, 5, strPlate);
    c.listItem.emplace_back(5, 7, "");
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> page;
    return lwsvc()->VehicleRecordGetElement(c, VEHICLE_RECORD_PASS, total, page) == 0 ? total : 9999;
}


// Holds the store's write lock from another thread until released, as a
// long commit does.
class HeldStore
{
public:
    HeldStore()
    {
        std::promise<void> holding;
        std::future<void> held = holding.get_future();
        m_thread = std::thread([this, &holding] {
            Svc::Store::Instance().Write([&](sqlite3*) -> int {
                holding.set_value();
                m_release.get_future().wait();
                return 0;
            });
        });
        held.wait();
    }
    ~HeldStore() { Release(); }
    void Release()
    {
        if (!m_thread.joinable())
            return;
        m_release.set_value();
        m_thread.join();
    }

private:
    std::promise<void> m_release;
    std::thread m_thread;
};

} // namespace VehicleLiveWriterTests

using namespace VehicleLiveWriterTests;

class TestVehicleLiveWriter : public QObject
{
    Q_OBJECT

    Announced announced;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        SVC_VERIFY(lwsvc()->AttachServiceEvent(&announced, EVENT_GROUP_VEHICLE_LIVE));
        std::lock_guard<std::mutex> lock(announced.mutex);
        announced.seen.clear();
    }
    void cleanup()
    {
        CodeNotChecked(lwsvc()->DetachServiceEvent(&announced, EVENT_GROUP_VEHICLE_LIVE));
        SimControl::SetClock(0);
    }

    // Plates read while the store is busy wait for it unannounced, then go
    // in one commit, in the order read, with the time they were read; the
    // one a camera that reads no plates sent is refused alone.
    void burstGoesInOneCommit()
    {
        const long long gate = LiveGate();
        const long long dome = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), CHN_TYPE_VIDEO, 1);
        const std::string black = TestEnv::FirstPlateOf("Blacklist");
        QVERIFY(!black.empty());
        AlarmsSeen alarms;
        QCOMPARE(lwsvc()->AlarmAttachEvent(&alarms), 0);
        SimControl::SetClock(1800000000);
        const long long readAt = Svc::Clock::NowMs() / 1000;
        SimControl::VehicleLiveCommits(nullptr, nullptr, nullptr, true);

        std::future<long long> refused;
        QStringList plates;
        {
            HeldStore busy;
            for (int i = 0; i < 30; ++i) {
                plates << QStringLiteral("QW%1").arg(i, 4, 10, QLatin1Char('0'));
                QCOMPARE(SimControl::QueueVehicleRecord(gate, plates.last().toStdString()), 0);
                if (i == 10) {
                    refused = std::async(std::launch::async, [dome] { return SimControl::InjectVehicleRecord(dome, "QW9999"); });
                    QCOMPARE(SimControl::QueueVehicleRecord(gate, black), 0);
                }
            }
            QCOMPARE(SimControl::QueueVehicleRecord(gate, ""), -1);
            SimControl::AdvanceClock(60);
            // Nothing marks a writer that waits on the held store, so the
            // writer gets a while to do what it must not.
            QTest::qWait(200);
            QCOMPARE(announced.Count(), 0);
            QCOMPARE(alarms.count.load(), 0);
            QCOMPARE(refused.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
        }
        QCOMPARE(refused.get(), -1LL);
        QVERIFY(SimControl::WaitIdle(10000));

        long long commits = 0, records = 0;
        double worst = 0;
        SimControl::VehicleLiveCommits(&commits, &records, &worst, false);
        QCOMPARE(records, 31LL);
        // The writer may have taken the first plate before the store was held.
        QVERIFY2(commits >= 1 && commits <= 3, qPrintable(QString::number(commits)));
        std::unique_lock<std::mutex> lock(announced.mutex);
        QStringList order;
        for (const CVehicleRecordLogInfo& r : announced.seen) {
            QCOMPARE(r.nSnapTime, N_TIME_T(readAt));
            if (r.strPlateNo != black)
                order << QString::fromStdString(r.strPlateNo);
        }
        QCOMPARE(announced.seen.size(), 31);
        QCOMPARE(order, plates);
        QCOMPARE(announced.seen.at(11).strPlateNo, black);
        QCOMPARE(announced.seen.at(11).nAlarmType, 0);
        lock.unlock();
        // The blacklisted car: the match and, not being a staff car, the
        // not-match; every other is a stranger's: a not-match each.
        QTRY_COMPARE(alarms.count.load(), 2 + 30);
        QCOMPARE(lwsvc()->AlarmDetachEvent(&alarms), 0);
        QCOMPARE(LiveStored("QW00"), 30u);
        QCOMPARE(LiveStored("QW9999"), 0u);
    }

    // Stopping the service commits what the cameras read before it: the
    // file holds every record once the stop returns.
    void stopCommitsTheQueue()
    {
        const long long gate = LiveGate();
        const QByteArray path = QFile::encodeName(Svc::Store::Instance().Path());
        {
            HeldStore busy;
            for (int i = 0; i < 200; ++i)
                QCOMPARE(SimControl::QueueVehicleRecord(gate, QStringLiteral("QZ%1").arg(i, 4, 10, QLatin1Char('0')).toStdString()), 0);
        }
        QCOMPARE(lwsvc()->CleanupService(), 0);
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM vehicle_records WHERE plate LIKE 'QZ%'", -1, &st, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        const int inFile = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        QCOMPARE(inFile, 200);
        QCOMPARE(lwsvc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(LiveStored("QZ0"), 200u);
    }
};

CORVANE_TEST(TestVehicleLiveWriter)
#include "tst_vehiclelivewriter.moc"
