// A full disk is said as such: every write that fails for want of space
// answers 2075 "Not enough disk space." instead of a store failure, leaves
// nothing half stored, and works again once there is space. A login or
// logout still succeeds; its operation-log entry is kept until there is
// space, and the loss is said once.
#include "fulldisk.h"
#include "picturebytes.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Store.h"
#include "core/OpLog.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <functional>
#include <mutex>
#include <sqlite3.h>

namespace FullDiskTests {

CServiceManager* fsvc() { return CServiceManager::GetInstance(); }

// No file of the process may grow at all: every write of the store and of
// the service's files fails as on a full disk; reads still work.
struct NoSpace : FullDisk
{
    NoSpace() : FullDisk(0) {}
};

int StoredRows(const char* szSql)
{
    Svc::Stmt st(Svc::Store::Instance().Db(), szSql);
    return st.Step() ? st.Int(0) : -1;
}

// What the main window hears: the errors the service asks it to show.
class Shown : public IObserver<CEventBean>
{
public:
    void OnNotify(CEventBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (p->nType == SVC_EVENT_SHOW_ERROR)
            events.push_back(*p);
    }
    std::vector<CEventBean> Events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    std::mutex mutex;
    std::vector<CEventBean> events;
};

QTemporaryDir* g_files = nullptr;
long long g_vehicleLib = -1;

// A change through an operation, and how to tell that it was stored.
struct Change
{
    const char* szName;
    std::function<int()> fn;
    std::function<bool()> stored;
};

bool VideoProtocolIs(int nValue)
{
    CVideoParam video;
    return fsvc()->GetSysConfig(SYS_CFG_VIDEO, &video) == 0 && video.nProtocol == nValue;
}

const std::vector<Change>& Changes()
{
    static const std::vector<Change> changes = {
        {"a configuration record", [] {
             CVideoParam video;
             if (const int rc = fsvc()->GetSysConfig(SYS_CFG_VIDEO, &video))
                 return rc;
             video.nProtocol = 1;
             return fsvc()->SetSysConfig(SYS_CFG_VIDEO, &video); },
         [] { return VideoProtocolIs(1); }},
        // A batch: the call is taken, the item says why it failed.
        {"a vehicle with its photo", [] {
             CVehicleInfo v;
             v.nIndex = 1;
             v.strPlateNo = "京A77777";
             v.nPlateColor = 4;
             v.nPlateType = 1;
             v.nVehicleType = 27;
             v.nVehicleColor = 19;
             v.oPicFile.baData = PictureBytes::Jpeg(QSize(640, 480));
             v.oPicFile.strFileName = QStringLiteral("car.jpg");
             std::list<CVehicleInfo> vehicles{v};
             std::list<CBatchTaskResult> results;
             const int rc = fsvc()->BatchAddVehicle(g_vehicleLib, vehicles, results);
             return rc != 0 || results.empty() ? rc : results.front().nResult; },
         [] { return StoredRows("SELECT COUNT(*) FROM vehicles WHERE plate='京A77777'") == 1; }},
        // The picture file is copied beside the store.
        {"a map picture", [] {
             CEmapPic pic;
             pic.strName = QStringLiteral("Full plan");
             pic.strLocalFileName = g_files->filePath(QStringLiteral("plan.png"));
             return fsvc()->PicAddElement(pic); },
         [] { return StoredRows("SELECT COUNT(*) FROM map_pictures WHERE name='Full plan'") == 1; }},
        // An archive the caller names, written by the archive library.
        {"a configuration archive", [] { return fsvc()->ExportSysConfig(g_files->filePath(QStringLiteral("settings.zip"))); },
         [] { return QFile::exists(g_files->filePath(QStringLiteral("settings.zip"))); }},
        // The letter file of the outbox.
        {"a letter", [] {
             CEmailLetter letter;
             letter.strSubject = "Test";
             letter.strContent = "Plain text";
             return fsvc()->SendMail(letter); },
         [] { return SimControl::Outbox().size() == 1; }},
    };
    return changes;
}

} // namespace FullDiskTests

class TestFullDisk : public QObject
{
    Q_OBJECT
    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        FullDiskTests::g_files = &m_files;
        QVERIFY(m_files.isValid());
        QFile plan(m_files.filePath(QStringLiteral("plan.png")));
        QVERIFY(plan.open(QIODevice::WriteOnly));
        QVERIFY(plan.write(PictureBytes::Png(QSize(400, 300))) > 0);
    }
    void cleanupTestCase() { FullDiskTests::g_files = nullptr; }

    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { CodeNotChecked(FullDiskTests::fsvc()->SessionLogout()); }

    // The store itself: a write that finds no space answers 2075; one that
    // fails otherwise is still a store failure; the failed one left nothing.
    void storeWritesSayWhyTheyFailed()
    {
        Svc::Store& store = Svc::Store::Instance();
        QCOMPARE(store.Write([](sqlite3* db) { return Svc::Store::Exec(db, "CREATE TABLE blobs(b BLOB)") ? 0 : 1001; }), 0);
        const auto insert = [](sqlite3* db) {
            Svc::Stmt st(db, "INSERT INTO blobs(b) VALUES(?1)");
            st.BindBlob(1, QByteArray(256 * 1024, 'x'));
            return st.Exec() ? 0 : int(SVC_ERR_DB_OPERATION_FAILED);
        };
        {
            FullDiskTests::NoSpace full;
            QVERIFY(full.IsActive());
            QCOMPARE(store.Write(insert), int(SVC_ERR_DISK_SPACE_NOT_ENOUGH));
            QCOMPARE(FullDiskTests::StoredRows("SELECT COUNT(*) FROM blobs"), 0);
        }
        // Another cause stays what it is.
        QCOMPARE(store.Write([](sqlite3* db) {
            Svc::Stmt st(db, "INSERT INTO blobs(b) VALUES(?1)");
            st.BindBlob(1, QByteArray(16, 'x'));
            return st.Exec() && Svc::Store::Exec(db, "INSERT INTO no_such_table VALUES(1)") ? 0
                                                                                            : int(SVC_ERR_DB_OPERATION_FAILED);
        }),
                 int(SVC_ERR_DB_OPERATION_FAILED));
        QCOMPARE(FullDiskTests::StoredRows("SELECT COUNT(*) FROM blobs"), 0);
        // Space again: the same write goes through.
        QCOMPARE(store.Write(insert), 0);
        QCOMPARE(FullDiskTests::StoredRows("SELECT COUNT(*) FROM blobs"), 1);
    }

    void changesSayAFullDisk_data()
    {
        QTest::addColumn<int>("change");
        for (size_t i = 0; i < FullDiskTests::Changes().size(); ++i)
            QTest::newRow(FullDiskTests::Changes()[i].szName) << int(i);
    }
    void changesSayAFullDisk()
    {
        QFETCH(int, change);
        const FullDiskTests::Change& c = FullDiskTests::Changes().at(size_t(change));
        CVehicleLibInfo lib;
        lib.strName = "Full disk";
        QCOMPARE(FullDiskTests::fsvc()->VehicleAddLib(lib), 0);
        FullDiskTests::g_vehicleLib = lib.lLibId;
        {
            FullDiskTests::NoSpace full;
            QVERIFY(full.IsActive());
            QCOMPARE(c.fn(), int(SVC_ERR_DISK_SPACE_NOT_ENOUGH));
            QVERIFY(!c.stored());
        }
        QCOMPARE(c.fn(), 0);
        QVERIFY(c.stored());
    }

    // A login and a logout still succeed; their entries wait in memory,
    // the session hears once that the log cannot be written, and the
    // entries are in the log, with their own times, once there is space.
    void theOperationLogKeepsWhatAFullDiskHeldBack()
    {
        FullDiskTests::Shown shown;
        QCOMPARE(FullDiskTests::fsvc()->AttachServiceEvent(&shown, EVENT_GROUP_MAIN_3), 0);
        SVC_VERIFY(FullDiskTests::fsvc()->SessionLogout());
        const int before = FullDiskTests::StoredRows("SELECT COUNT(*) FROM oplog WHERE module=7");
        SimControl::SetClock(1767258000); // 2026-01-01 09:00:00 UTC
        {
            FullDiskTests::NoSpace full;
            QVERIFY(full.IsActive());
            QCOMPARE(TestEnv::Login("admin"), 0);
            QCOMPARE(Svc::OpLog::HeldEntryCount(), size_t(1));
            QVERIFY(SimControl::WaitIdle(5000));
            SimControl::AdvanceClock(60);
            QCOMPARE(FullDiskTests::fsvc()->SessionLogout(), 0);
            QCOMPARE(TestEnv::Login("operator"), 0);
            QCOMPARE(Svc::OpLog::HeldEntryCount(), size_t(3));
            QCOMPARE(FullDiskTests::StoredRows("SELECT COUNT(*) FROM oplog WHERE module=7"), before);
            QVERIFY(SimControl::WaitIdle(5000));
        }
        // Said once, as the operation log's, with the full disk's code.
        const std::vector<CEventBean> events = shown.Events();
        QCOMPARE(int(events.size()), 1);
        QCOMPARE(events.front().lParam1, (long long)SHOW_ERROR_OPERATION_LOG);
        QCOMPARE(events.front().lParam2 & 0xffffffffLL, (long long)SVC_ERR_DISK_SPACE_NOT_ENOUGH);
        // The next entry finds space and takes the held ones with it.
        QCOMPARE(FullDiskTests::fsvc()->SessionLogout(), 0);
        QCOMPARE(Svc::OpLog::HeldEntryCount(), size_t(0));
        QCOMPARE(FullDiskTests::StoredRows("SELECT COUNT(*) FROM oplog WHERE module=7"), before + 4);
        QCOMPARE(FullDiskTests::StoredRows("SELECT COUNT(*) FROM oplog WHERE module=7 AND time='2026-01-01 09:00:00' AND user='admin'"), 1);
        QCOMPARE(FullDiskTests::StoredRows("SELECT COUNT(*) FROM oplog WHERE module=7 AND time='2026-01-01 09:01:00' AND user='admin'"), 1);
        QCOMPARE(FullDiskTests::StoredRows("SELECT COUNT(*) FROM oplog WHERE module=7 AND time='2026-01-01 09:01:00' AND user='operator'"), 2);
        // And the service's log, buffered while the disk was full, says it.
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Operation log not written for want of disk space [SessionLogin]")));
        SVC_VERIFY(FullDiskTests::fsvc()->DetachServiceEvent(&shown, EVENT_GROUP_MAIN_3));
        SimControl::SetClock(0);
    }
};

CORVANE_TEST(TestFullDisk)
#include "tst_fulldisk.moc"
