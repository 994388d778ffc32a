#include "testenv.h"
#include "testmain.h"
#include "testzone.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "core/Store.h"
#include "archive/RecordModel.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

// Snapshots taken at alarms: found by channel and instant, with real pictures.
// The alarms are stamped on the devices' clocks; the pictures and the range
// searched are instants.
class TestRecordingsSnapshots : public QObject
{
    Q_OBJECT
    static long long Today() { return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }
    static long long Now() { return Today() + 15 * 3600 + 30 * 60; }
    // The site's devices keep UTC+8: their clocks, and so their recordings, run 8 hours ahead.
    static const long long kDevicesAhead = 8 * 3600;

    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    static CHN_ID Named(const char* name)
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT id FROM channels WHERE name=?1 AND kind=0");
        st.Bind(1, name);
        return st.Step() ? st.Int64(0) : -1;
    }

    static uint64_t Seed()
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT value FROM meta WHERE key='site_seed'");
        return st.Step() ? static_cast<uint64_t>(std::stoll(st.Text(0))) : 0;
    }

private slots:
    void init()
    {
        SimControl::SetClock(Now() - kDevicesAhead);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
    }

    void cleanupTestCase() { SimControl::SetClock(0); }

    void snapshotsOfAlarms()
    {
        // An operator west of UTC: neither on the devices' clock nor on UTC.
        const TestZone::Scope zone("<-05>5");
        const CHN_ID a = Named("A-Cam 03");
        const CHN_ID b = Named("Lobby PTZ Dome");
        std::map<CHN_ID, SNAP_LIST> map;
        const long long begin = Today() - 3 * 86400 - kDevicesAhead;
        const long long now = Now() - kDevicesAhead;
        QCOMPARE(svc()->AvSearchSnap({a, b, 424242}, N_TIME_T(begin), N_TIME_T(now), map), 0);
        QCOMPARE(int(map.size()), 2);
        QHash<QString, QDateTime> written;
        for (const auto& entry : map) {
            QVERIFY(!entry.second.empty());
            N_TIME_T previous = 0;
            for (const CSnapBean& s : entry.second) {
                QCOMPARE(s.ChnId(), entry.first);
                QVERIFY(s.nTime >= begin && s.nTime <= now);
                QVERIFY(s.nTime >= previous);
                previous = s.nTime;
                // Taken when an alarm or alarm input fired.
                bool alarm = false;
                const long long stamp = TestZone::DeviceTimeOf(s.nTime, kDevicesAhead / 60);
                for (const Svc::Rec::Piece& e : Svc::Rec::DayEvents(Seed(), entry.first, Svc::Rec::DayOf(stamp)))
                    alarm = alarm || (e.begin == stamp && (e.type == 1 || e.type == 3));
                QVERIFY(alarm);
                const QString path = QString::fromStdString(s.strPicPath);
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.read(2), QByteArray("\xff\xd8", 2));
                const QImage image(path);
                QCOMPARE(image.size(), QSize(704, 576));
                QVERIFY(path.startsWith(TestEnv::DataDir()));
                written.insert(path, QFileInfo(path).lastModified());
            }
        }
        // The same search again: the same pictures, not drawn again.
        std::map<CHN_ID, SNAP_LIST> again;
        QCOMPARE(svc()->AvSearchSnap({a, b}, N_TIME_T(begin), N_TIME_T(now), again), 0);
        QVERIFY(again == map);
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QCOMPARE(QFileInfo(it.key()).lastModified(), it.value());

        // Before the seven days and after now: nothing.
        QCOMPARE(svc()->AvSearchSnap({a}, N_TIME_T(Today() - 20 * 86400), N_TIME_T(Today() - 10 * 86400), again), 0);
        QVERIFY(again.empty());
        QCOMPARE(svc()->AvSearchSnap({a}, N_TIME_T(now + 1), N_TIME_T(now + 86400), again), 0);
        QVERIFY(again.empty());
        QCOMPARE(svc()->AvSearchSnap({a}, N_TIME_T(now), N_TIME_T(now - 1), again), 2);
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(svc()->AvSearchSnap({a}, N_TIME_T(begin), N_TIME_T(now), again), 2022);
    }
};

CORVANE_TEST(TestRecordingsSnapshots)
#include "tst_recordings_snapshots.moc"
