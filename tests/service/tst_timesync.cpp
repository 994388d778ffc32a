// Automatic time synchronisation: while record 201 has it on, the service
// sets the clocks of the site's on-line devices to its own, at once when it
// is switched on and then at the chosen interval, and logs each device it
// set as the manual Time Sync is logged. Off, it touches no clock.
#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "admin/log_logic.h"
#include "core/Store.h"
#include "devices/DeviceStore.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <sqlite3.h>

class TestTimeSync : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    // One device's clock, or with -1 every device's.
    static void SetOffset(long long lDevId, long long nSeconds)
    {
        const int rc = Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "UPDATE dev_time SET clock_offset=?2 WHERE device_id=?1 OR ?1=-1");
            st.Bind(1, lDevId).Bind(2, nSeconds);
            return st.Exec() && sqlite3_changes(db) >= 1 ? 0 : 1;
        });
        QCOMPARE(rc, 0);
    }

    int Switch(int nOn, int nMinutes)
    {
        CServiceParam record;
        if (const int rc = svc()->GetSysConfig(SYS_CFG_SERVICE, &record))
            return rc;
        record.nAutoSync = nOn;
        record.nSyncInterval = nMinutes;
        return svc()->SetSysConfig(SYS_CFG_SERVICE, &record);
    }

    // A moment for the synchronising thread to look at the clock.
    static void Settle() { QVERIFY(SimControl::WaitClockWork(15000)); }

    // The descriptions of the automatic synchronisation's entries, oldest first.
    QStringList AutoEntries()
    {
        unsigned int count = 0;
        std::list<CLogBean> logs;
        if (svc()->LogQueryElement("fl_log_type= 2 AND fl_log_module= 1", count) != 0 || svc()->LogGetElement(0, 0, logs) != 0)
            return {QStringLiteral("log not read")};
        QStringList out;
        for (const CLogBean& log : logs)
            if (log.strParam1.find("automatically") != std::string::npos)
                out.prepend(LogText::ExportDescription(log) + QLatin1Char('|') + QString::fromStdString(log.strUserName) + QLatin1Char('|')
                            + QString::number(log.nResult));
        return out;
    }

    long long m_online = -1;
    long long m_offline = -1;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::SetClock(QDateTime::currentSecsSinceEpoch());
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_online = TestEnv::DeviceId("NVR Building A");
        m_offline = MediaTest::kOfflineCam;
        QVERIFY(m_online > 0);
        // The site's clocks are all a little off; two of them are watched.
        SetOffset(-1, 0);
        SetOffset(m_online, 37);
        SetOffset(m_offline, -20);
    }
    void cleanup() { SimControl::SetClock(0); }

    void offTouchesNoClock()
    {
        QCOMPARE(Switch(0, 5), 0);
        Settle();
        SimControl::AdvanceClock(3 * 3600);
        Settle();
        QCOMPARE(Svc::Devices::ClockOffset(m_online), 37LL);
        QVERIFY(AutoEntries().isEmpty());
    }

    // On: at once, then once an interval has passed, never in between; an
    // off-line device is set at the first pass that finds it back; off again
    // lets the clocks be.
    void onSyncsAtOnceAndAtTheInterval()
    {
        QCOMPARE(Switch(1, 15), 0);
        Settle();
        QCOMPARE(Svc::Devices::ClockOffset(m_online), 0LL);
        QCOMPARE(Svc::Devices::ClockOffset(m_offline), -20LL);
        QCOMPARE(AutoEntries(), QStringList({QStringLiteral("configuration change(synchronise device time automatically: NVR Building A)|admin|0")}));

        SetOffset(m_online, 12);
        SimControl::AdvanceClock(10 * 60);
        Settle();
        QCOMPARE(Svc::Devices::ClockOffset(m_online), 12LL);
        QCOMPARE(SimControl::SetDeviceStatus(m_offline, 0), 0);
        SimControl::AdvanceClock(5 * 60);
        Settle();
        QCOMPARE(Svc::Devices::ClockOffset(m_online), 0LL);
        QCOMPARE(Svc::Devices::ClockOffset(m_offline), 0LL);
        QCOMPARE(AutoEntries().size(), 3);

        // A device already in step logs nothing.
        SimControl::AdvanceClock(15 * 60);
        Settle();
        QCOMPARE(AutoEntries().size(), 3);

        QCOMPARE(Switch(0, 15), 0);
        SetOffset(m_online, 9);
        SimControl::AdvanceClock(2 * 3600);
        Settle();
        QCOMPARE(Svc::Devices::ClockOffset(m_online), 9LL);
    }

    // The manual Time Sync names the device it set in the same words.
    void manualSyncNamesItsDevice()
    {
        QCOMPARE(svc()->DevSyncTime(m_online), 0);
        QCOMPARE(Svc::Devices::ClockOffset(m_online), 0LL);
        unsigned int count = 0;
        std::list<CLogBean> logs;
        QCOMPARE(svc()->LogQueryElement("fl_log_type= 2 AND fl_log_module= 1", count), 0);
        QCOMPARE(svc()->LogGetElement(0, 1, logs), 0);
        QCOMPARE(int(logs.size()), 1);
        QCOMPARE(LogText::ExportDescription(logs.front()), QStringLiteral("configuration change(synchronise device time: NVR Building A)"));
        QCOMPARE(logs.front().strDevName, std::string("NVR Building A"));
    }
};

CORVANE_TEST(TestTimeSync)
#include "tst_timesync.moc"
