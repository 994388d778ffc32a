// Managing devices of the site: editing and deleting them, setting their
// clocks, restarting them and opening their web pages.
#include "AddressText.h"
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "DeviceStore.h"
#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/PeriodicWorker.h"
#include "../core/Store.h"
#include "../core/CloudHooks.h"
#include "../netkb/NetKB.h"
#include "../core/OpLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include <sqlite3.h>

#include <chrono>
#include <vector>

using namespace Svc;

namespace {

// A restarting device answers "Connecting..." until it is back.
const int kStatusRestarting = SVC_ERR_CONNECTING;
const long long kRestartMs = 30000;
const size_t kMaxDeviceNameBytes = 128;
const size_t kMaxDeviceUserBytes = 64;

struct DeviceRow
{
    std::string strName;
    std::string strAddress;
    int nSubType = 0;
    int nStatus = 0;
    bool bFound = false;
};

// 0 with bFound telling whether there is such a device, or 1001.
int ReadRow(sqlite3* db, long long lDevId, DeviceRow& row)
{
    row = DeviceRow();
    Stmt st(db, "SELECT sub_type, status, name, address FROM devices WHERE id=?1");
    st.Bind(1, lDevId);
    if (st.Step()) {
        row.bFound = true;
        row.nSubType = st.Int(0);
        row.nStatus = st.Int(1);
        row.strName = st.Text(2);
        row.strAddress = st.Text(3);
    }
    return row.bFound ? int(SVC_OK) : st.Finished();
}

// Removes a device and whatever still names its channels.
int DeleteDevice(sqlite3* db, long long lDevId)
{
    static const char* const kByChannel[] = {
        "DELETE FROM view_res WHERE chn_id IN (SELECT id FROM channels WHERE device_id=?1)",
        "DELETE FROM live_history WHERE chn_id IN (SELECT id FROM channels WHERE device_id=?1)",
        "DELETE FROM rec_centre WHERE chn_id IN (SELECT id FROM channels WHERE device_id=?1)",
        "DELETE FROM rec_tags WHERE chn_id IN (SELECT id FROM channels WHERE device_id=?1)",
        "DELETE FROM rec_locks WHERE chn_id IN (SELECT id FROM channels WHERE device_id=?1)",
        "DELETE FROM cam_rec_plans WHERE chn_id IN (SELECT id FROM channels WHERE device_id=?1)",
        "DELETE FROM rec_plan_history WHERE chn_id IN (SELECT id FROM channels WHERE device_id=?1)",
        "DELETE FROM devices WHERE id=?1",
    };
    for (const char* sql : kByChannel) {
        Stmt st(db, sql);
        st.Bind(1, lDevId);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
    }
    return 0;
}

} // namespace

int Svc::Devices::RemoveDeviceRows(sqlite3* db, long long lDevId)
{
    return DeleteDevice(db, lDevId);
}

namespace {

int DeleteDevices(const std::list<long long>& listDevId)
{
    std::vector<std::pair<long long, int>> deleted;
    std::vector<std::pair<std::string, std::string>> names;
    bool missing = false;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        deleted.clear();
        names.clear();
        missing = false;
        for (long long id : listDevId) {
            DeviceRow row;
            if (const int rc2 = ReadRow(db, id, row))
                return rc2;
            if (!row.bFound) {
                missing = true;
                continue;
            }
            if (const int del = DeleteDevice(db, id))
                return del;
            deleted.emplace_back(id, row.nSubType);
            names.emplace_back(row.strName, row.strAddress);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    for (const auto& name : names)
        OpLog::Note(name.first, name.second, name.first);
    Service& service = Service::Instance();
    for (const auto& dev : deleted) {
        SVC_LOG(2, QStringLiteral("Device deleted [%1]").arg(dev.first));
        service.Raise(SVC_EVENT_DEVICE_CHANGED, dev.first, 1, dev.second);
    }
    if (!deleted.empty()) {
        service.Raise(SVC_EVENT_CHANNELS_CHANGED);
        NetKB::CamerasRemoved();
    }
    return missing ? SVC_ERR_OBJECT_NOT_FOUND : 0;
}

// Restarting devices come back on line when the service clock reaches
// their time, from a thread of their own; the time is stored, so a restart
// under way survives the service's.
class Restarts
{
public:
    static Restarts& Instance()
    {
        static auto* s = new Restarts;
        return *s;
    }

    // Started by the first restart; a wake while a pass runs is kept, so a
    // restart stored just after the pass read the table is not missed.
    void Wake()
    {
        if (!m_worker.Start(
                std::chrono::milliseconds(200), [this] { return Pass(); }, PeriodicWorker::First::Step))
            m_worker.Wake();
    }

    void Stop() { m_worker.Stop(); }

private:
    // The devices whose restart is over; false when none is under way.
    bool Due(std::vector<std::pair<long long, int>>& due)
    {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return false;
        Stmt st(db, "SELECT id, reboot_until, reboot_resume FROM devices WHERE reboot_until > 0");
        bool pending = false;
        const long long now = Clock::NowMs();
        while (st.Step()) {
            pending = true;
            if (st.Int64(1) <= now)
                due.emplace_back(st.Int64(0), st.Int(2));
        }
        // Restarts that cannot be read are looked for again shortly, not
        // left to end never.
        if (st.Finished()) {
            SVC_LOG(3, QStringLiteral("Device restarts not read; looked at again shortly"));
            return true;
        }
        return pending;
    }

    PeriodicWorker::Next Pass()
    {
        std::vector<std::pair<long long, int>> due;
        const bool pending = Due(due);
        for (const auto& dev : due) {
            const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
                Stmt st(db, "UPDATE devices SET reboot_until=0 WHERE id=?1");
                st.Bind(1, dev.first);
                return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
            });
            if (rc == 0)
                Devices::SetDeviceStatus(dev.first, dev.second);
        }
        // The clock may be moved by the test control: look again shortly.
        return pending ? PeriodicWorker::Next::Period : PeriodicWorker::Next::WhenWoken;
    }

    PeriodicWorker m_worker;
};

int RestartDevice(long long lDevId)
{
    int resume = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        DeviceRow row;
        if (const int rc2 = ReadRow(db, lDevId, row))
            return rc2;
        if (!row.bFound)
            return SVC_ERR_OBJECT_NOT_FOUND;
        if (!Devices::IsOnline(row.nStatus))
            return row.nStatus;
        resume = row.nStatus;
        Stmt st(db, "UPDATE devices SET reboot_until=?2, reboot_resume=?3 WHERE id=?1");
        st.Bind(1, lDevId).Bind(2, Clock::NowMs() + kRestartMs).Bind(3, resume);
        return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
    if (rc != 0)
        return rc;
    SVC_LOG(2, QStringLiteral("Device restarting [%1]").arg(lDevId));
    const int status = Devices::SetDeviceStatus(lDevId, kStatusRestarting);
    Restarts::Instance().Wake();
    return status;
}

// The device's web page: its address and port, nothing else.
QUrl WebPage(const CDeviceBean& dev)
{
    const QString host = QString::fromStdString(dev.strAddress).trimmed();
    if (!AddressText::IsDeviceHost(host.toStdString()) || !AddressText::IsDevicePort(dev.nPort))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host, QUrl::StrictMode);
    url.setPort(dev.nPort);
    url.setPath(QStringLiteral("/"), QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

} // namespace

namespace Svc {
namespace Devices {

void ResumeRestarts()
{
    // Read on the starting thread, whose connection is open: most starts
    // find no restart under way, and the worker's first pass would open a
    // connection of its own (the whole schema read) for nothing.
    if (sqlite3* db = Store::Instance().Db()) {
        Stmt st(db, "SELECT 1 FROM devices WHERE reboot_until > 0 LIMIT 1");
        if (!st.Step() && st.Finished() == 0)
            return;
    }
    Restarts::Instance().Wake();
}

void StopRestarts()
{
    Restarts::Instance().Stop();
}

} // namespace Devices
} // namespace Svc

// An empty password keeps the stored one: it is never handed out to be sent back.
int CServiceManager::DevModifyElement(CDeviceBean& oDev)
{
    return Run("DevModifyElement", [&]() -> int {
        OpLog::Note(oDev.strName, oDev.strAddress, oDev.strName);
        QString address = QString::fromStdString(oDev.strAddress).trimmed();
        // A GB28181 device known by its device ID alone keeps no address.
        const bool byCode = oDev.nProtocol == 2 && (address.isEmpty() || address == QLatin1String("0.0.0.0"));
        if (byCode) {
            address.clear();
            if (!AddressText::IsDevicePort(oDev.nPort))
                oDev.nPort = 5060;
        }
        if ((!byCode && !AddressText::IsDeviceHost(address.toStdString())) || !AddressText::IsDevicePort(oDev.nPort)
            || oDev.strPassword.size() > 128 || oDev.nProtocol < 0 || oDev.nProtocol > 2 || oDev.nTransport < 0
            || oDev.nTransport > 1 || oDev.nPtzSupport < 0 || oDev.nPtzSupport > 2)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int invalid = CheckText(oDev.strName, Name(kMaxDeviceNameBytes).InBytes()))
            return invalid;
        if (const int invalid = CheckText(oDev.strUser, Optional(kMaxDeviceUserBytes).InBytes()))
            return invalid;
        std::string sealed;
        if (const int sealRc = Crypto::Seal(oDev.strPassword, sealed))
            return sealRc;
        int subType = 0;
        bool renamed = false;
        int status = 0;
        int newStatus = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt cur(db, "SELECT sub_type, name, address, status FROM devices WHERE id=?1");
            cur.Bind(1, oDev.lDevId);
            if (!cur.Step())
                return cur.Finished() ? SVC_ERR_DB_OPERATION_FAILED : SVC_ERR_OBJECT_NOT_FOUND;
            subType = cur.Int(0);
            const std::string oldName = cur.Text(1);
            renamed = oldName != oDev.strName;
            bool moved = false;
            status = newStatus = cur.Int(3);
            // Moved to another address: what answers there decides whether it is on line.
            if (!byCode && cur.QText(2).compare(address, Qt::CaseInsensitive) != 0) {
                moved = true;
                bool answers = false;
                if (const int read = Devices::NetworkAnswers(db, address.toStdString(), answers))
                    return read;
                if (!answers)
                    newStatus = Devices::kStatusNoAnswer;
                else if (status == Devices::kStatusNoAnswer)
                    newStatus = 0;
            }
            if (!byCode) {
                Stmt held(db, "SELECT 1 FROM devices WHERE address=?1 COLLATE NOCASE AND id<>?2");
                held.Bind(1, address).Bind(2, oDev.lDevId);
                if (const int taken = held.Clash(SVC_ERR_IP_ADDRESS_EXISTS))
                    return taken;
            }
            // An empty device ID keeps the stored one, as an empty password does.
            Stmt st(db, "UPDATE devices SET name=?2, address=?3, port=?4, user=?5,"
                        " pw_enc=CASE WHEN ?6 = '' THEN pw_enc ELSE ?6 END, protocol=?7, transport=?8, ptz_support=?9,"
                        " dev_code=CASE WHEN ?10 = '' THEN dev_code ELSE ?10 END WHERE id=?1");
            st.Bind(1, oDev.lDevId)
                .Bind(2, oDev.strName)
                .Bind(3, address)
                .Bind(4, oDev.nPort)
                .Bind(5, oDev.strUser)
                .Bind(6, sealed)
                .Bind(7, oDev.nProtocol)
                .Bind(8, oDev.nTransport)
                .Bind(9, oDev.nPtzSupport)
                .Bind(10, oDev.strDevCode);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Moved to a device of the network: its model, configuration and
            // version are what answers there now.
            if (moved) {
                Stmt net(db, "SELECT model, config, serial, version FROM network_devices WHERE address=?1 COLLATE NOCASE");
                net.Bind(1, address);
                if (net.Step()) {
                    Stmt info(db, "UPDATE devices SET model=?2, config=?3, serial=?4, version=?5 WHERE id=?1");
                    info.Bind(1, oDev.lDevId).Bind(2, net.Text(0)).Bind(3, net.Text(1)).Bind(4, net.Text(2)).Bind(5, net.Text(3));
                    if (!info.Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                } else if (const int read = net.Finished()) {
                    return read;
                }
            }
            // Cameras named after the device follow its new name; one the
            // user named otherwise keeps it.
            if (renamed) {
                Stmt one(db, "UPDATE channels SET name=?2 WHERE device_id=?1 AND kind=0 AND name=?3"
                             " AND (SELECT COUNT(*) FROM channels WHERE device_id=?1 AND kind=0)=1");
                one.Bind(1, oDev.lDevId).Bind(2, oDev.strName).Bind(3, oldName);
                Stmt each(db, "UPDATE channels SET name=?2 || '-' || idx WHERE device_id=?1 AND kind=0 AND name=?3 || '-' || idx");
                each.Bind(1, oDev.lDevId).Bind(2, oDev.strName).Bind(3, oldName);
                if (!one.Exec() || !each.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Device changed [%1]").arg(oDev.lDevId));
        if (newStatus != status)
            Devices::SetDeviceStatus(oDev.lDevId, newStatus);
        Service::Instance().Raise(SVC_EVENT_DEVICE_CHANGED, oDev.lDevId, 0, subType);
        if (renamed)
            Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, oDev.lDevId);
        return 0;
    });
}

int CServiceManager::DevDelElements(std::list<long long>& listDevId)
{
    return Run("DevDelElements", [&]() -> int {
        // The cloud account's own devices leave the account (and the site).
        std::list<long long> rest;
        if (const int rc = CloudHooks::RemoveOwnDevices(listDevId, rest))
            return rc;
        if (rest.empty() && !listDevId.empty())
            return 0;
        return DeleteDevices(rest);
    });
}

int CServiceManager::DevDelElement(long long lDevId)
{
    return Run("DevDelElement", [&]() -> int {
        return DeleteDevices({lDevId});
    });
}

int CServiceManager::DevSyncTime(long long lDevId)
{
    return Run("DevSyncTime", [&]() -> int {
        std::string name;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            DeviceRow row;
            if (const int rc2 = ReadRow(db, lDevId, row))
                return rc2;
            if (!row.bFound)
                return SVC_ERR_OBJECT_NOT_FOUND;
            name = row.strName;
            if (!Devices::IsOnline(row.nStatus))
                return row.nStatus;
            Stmt st(db, "INSERT INTO dev_time(device_id, clock_offset) VALUES(?1, 0)"
                        " ON CONFLICT(device_id) DO UPDATE SET clock_offset=0");
            st.Bind(1, lDevId);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (!name.empty())
            OpLog::Note(name, std::string(), name);
        if (rc == 0)
            SVC_LOG(2, QStringLiteral("Device clock set [%1]").arg(lDevId));
        return rc;
    });
}

// Every device is asked; the answer is the first refusal, or 0.
int CServiceManager::DevRebootSystem(std::list<long long>& listDevId)
{
    return Run("DevRebootSystem", [&]() -> int {
        if (listDevId.empty())
            return SVC_ERR_INVALID_PARAMETER;
        int first = 0;
        for (long long id : listDevId) {
            const int rc = RestartDevice(id);
            if (rc != 0 && first == 0)
                first = rc;
        }
        return first;
    });
}

int CServiceManager::DevGotoRemoteConfig(long long lDevId, int nMode)
{
    return Run("DevGotoRemoteConfig", [&]() -> int {
        if (nMode != 0)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = Store::Instance().Db();
        CDeviceBean dev;
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        if (CloudHooks::IsCloudDevice(db, lDevId))
            return CloudHooks::OpenDeviceWebPage(lDevId);
        if (const int rc = Devices::LoadDevice(db, lDevId, dev, SVC_ERR_OBJECT_NOT_FOUND))
            return rc;
        if (!Devices::IsOnline(dev.nStatus))
            return dev.nStatus;
        const QUrl url = WebPage(dev);
        if (!url.isValid()) {
            SVC_LOG(3, QStringLiteral("No web page address for device [%1]").arg(lDevId));
            return SVC_ERR_INVALID_PARAMETER;
        }
        // The desktop opens pages on the GUI thread.
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return SVC_ERR_OPERATION_FAILED;
        if (QThread::currentThread() == app->thread())
            return QDesktopServices::openUrl(url) ? 0 : SVC_ERR_OPERATION_FAILED;
        QMetaObject::invokeMethod(
            app, [url] { QDesktopServices::openUrl(url); }, Qt::QueuedConnection);
        return 0;
    });
}

// An access device left waiting for its pass-through records (5116) is
// subscribed again: the records come once no other client holds them.
int CServiceManager::DevBindPersonCheckNotify(long long lDevId)
{
    return Run("DevBindPersonCheckNotify", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        CDeviceBean dev;
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        if (const int rc = Devices::LoadDevice(db, lDevId, dev))
            return rc;
        if (dev.nDevType != DEVICE_TYPE_ACCESS)
            return SVC_ERR_INVALID_PARAMETER;
        if (dev.nStatus != SVC_STATUS_ONLINE_SERVING_OTHERS)
            return Devices::IsOnline(dev.nStatus) ? 0 : dev.nStatus;
        return Devices::SetDeviceStatus(lDevId, 0);
    });
}
