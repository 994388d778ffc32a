// What the live channel tree asks of devices beyond their records: the
// sub-devices of a cloud group device, a device's channels read again, the
// channels an organisation holds of its own, a channel's streams, and the
// renaming of cameras and device-management groups.
#include "DeviceStore.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../users/Capability.h"
#include "../users/UserRights.h"
#include "../core/SiteKeys.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QTimer>

#include <sqlite3.h>

#include <map>
#include <mutex>

using namespace Svc;

namespace {

// Serves the channel tree with sub-devices, refresh state, an organisation's own channels and
// stream lists, and lets the test control build a cloud group device. Parent links live in
// device_links: AddCloudGroupDevice writes them, and GetSubDevList and FillTreeFields read them.
// Refresh state is kept in memory only, as an end time per device that DevRefreshElements sets and
// IsRefreshing checks, guarded by g_refreshMutex. The list queries collect into a local list and
// swap it in at the end, so a failed read leaves the caller an empty list.
const int kExtChannelOrgKind = 4;
// How long re-reading a device's channels takes in the simulation.
const long long kRefreshMs = 1500;

// Devices being re-read: id -> service time at which the refresh ends.
std::mutex g_refreshMutex;
// Callers must hold g_refreshMutex for as long as they use the map or an iterator into it.
std::map<long long, long long>& Refreshing()
{
    static std::map<long long, long long> s;
    return s;
}

// Entries expire when they are looked at, without a timer: a refresh started at 10000 ends at
// 11500, so 11499 still answers true, while 11500 answers false and drops the entry. Takes
// g_refreshMutex itself, so it must not be called with the mutex held.
bool IsRefreshing(long long lDevId)
{
    std::lock_guard<std::mutex> lock(g_refreshMutex);
    auto it = Refreshing().find(lDevId);
    if (it == Refreshing().end())
        return false;
    if (Clock::NowMs() < it->second)
        return true;
    Refreshing().erase(it);
    return false;
}

} // namespace

namespace Svc {
namespace Devices {

// Call this after FillDevice, which resets the whole bean and supplies the lDevId used here. A
// device without a link row is normal and keeps its parent and number as they were; only a failed
// read is an error.
int FillTreeFields(sqlite3* pDb, CDeviceBean& oDev)
{
    Stmt st(pDb, "SELECT parent_id, number_text FROM device_links WHERE device_id=?1");
    st.Bind(1, oDev.lDevId);
    if (st.Step()) {
        oDev.lParentDevId = st.Int64(0);
        oDev.strNumberText = st.Text(1);
    } else if (const int rc = st.Finished()) {
        return rc;
    }
    oDev.nRefreshState = IsRefreshing(oDev.lDevId) ? 1 : 0;
    return SVC_OK;
}

} // namespace Devices
} // namespace Svc

int CServiceManager::GetSubDevList(long long lDevId, std::list<CDeviceBean>& listDev)
{
    listDev.clear();
    return Run("GetSubDevList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CDeviceBean parent;
        // An unknown parent is an error, while a known device without sub-devices gives an empty
        // list and success.
        if (const int rc = Devices::LoadDevice(db, lDevId, parent))
            return rc;
        Stmt st(db, (std::string("SELECT ") + Devices::kDeviceColumns
                     + " FROM device_links l JOIN devices d ON d.id=l.device_id WHERE l.parent_id=?1 ORDER BY l.sort, d.id")
                        .c_str());
        st.Bind(1, lDevId);
        std::list<CDeviceBean> found;
        while (st.Step()) {
            CDeviceBean dev;
            Devices::FillDevice(st, dev);
            found.push_back(dev);
        }
        if (const int rc = st.Finished())
            return rc;
        // Each device needs a further query for its link row, made once the list statement has run
        // to its end.
        for (CDeviceBean& dev : found)
            if (const int rc = Devices::FillTreeFields(db, dev))
                return rc;
        listDev.swap(found);
        return SVC_OK;
    });
}

// Marks the device as being re-read (its tree node shows "Refreshing") and
// reports it; the refresh ends kRefreshMs later on the service clock, when
// the device is reported again with its channels read anew.
int CServiceManager::DevRefreshElements(long long lDevId)
{
    return Run("DevRefreshElements", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CDeviceBean dev;
        if (const int rc = Devices::LoadDevice(db, lDevId, dev, SVC_ERR_OBJECT_NOT_FOUND))
            return rc;
        // A second request during a refresh succeeds without extending it or raising another
        // event.
        if (IsRefreshing(lDevId))
            return SVC_OK;
        {
            // The lock ends with this block, before the event is raised. The mutex is not
            // recursive, so a handler that read the device's refresh state on this thread would
            // otherwise block on it.
            std::lock_guard<std::mutex> lock(g_refreshMutex);
            Refreshing()[lDevId] = Clock::NowMs() + kRefreshMs;
        }
        SVC_LOG(2, QStringLiteral("Refreshing device [%1]").arg(lDevId));
        // Raised after the end time is stored, so whoever reloads the device on this event finds
        // nRefreshState set to 1.
        Service::Instance().Raise(SVC_EVENT_DEVICE_CHANGED, lDevId, 0, dev.nDevType);
        const unsigned long long session = Service::Instance().SessionGeneration();
        // With app as its context the callback runs in the application's thread, and not at all
        // once app is gone. Without an application there is no closing report, but the refresh
        // state still expires by the clock.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            // Reported when the refresh is over, unless the session changed meanwhile.
            QTimer::singleShot(static_cast<int>(kRefreshMs), app, [lDevId, session, type = dev.nDevType] {
                // The generation was taken when the refresh began, so a report meant for one
                // session does not reach the next.
                if (Service::Instance().SessionGeneration() != session)
                    return;
                Service::Instance().Raise(SVC_EVENT_DEVICE_CHANGED, lDevId, 0, type);
                Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
            });
        }
        return SVC_OK;
    });
}

// The channels an organisation of kind 4 holds itself (not through devices).
int CServiceManager::OrgGetExtChnList(long long lOrgId, tagChannelType eType, unsigned int nFlag, std::list<CChannelBean>& listChn)
{
    Q_UNUSED(nFlag);
    listChn.clear();
    return Run("OrgGetExtChnList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt org(db, "SELECT kind FROM orgs WHERE id=?1");
        org.Bind(1, lOrgId);
        // No row can mean a missing organisation or a failed read; Finished tells them apart, and
        // the store's error wins.
        if (!org.Step())
            return org.Finished() ? org.Finished() : int(SVC_ERR_OBJECT_NOT_FOUND);
        // An organisation of another kind is answered as if it did not exist.
        if (org.Int(0) != kExtChannelOrgKind)
            return SVC_ERR_OBJECT_NOT_FOUND;
        Stmt st(db, (std::string("SELECT ") + Devices::kChannelColumns
                     + " FROM org_channels o JOIN channels c ON c.id=o.channel_id JOIN devices d ON d.id=c.device_id"
                       " WHERE o.org_id=?1 AND c.kind=?2 ORDER BY o.sort, c.id")
                        .c_str());
        st.Bind(1, lOrgId).Bind(2, static_cast<int>(eType));
        std::list<CChannelBean> found;
        while (st.Step()) {
            CChannelBean chn;
            Devices::FillChannel(st, chn);
            // Only cameras are filtered by the session's rights; channels of other kinds are
            // listed for every reader.
            if (eType != CHN_TYPE_VIDEO || Users::SessionSeesCamera(chn.lChnId))
                found.push_back(chn);
        }
        if (const int rc = st.Finished())
            return rc;
        listChn.swap(found);
        return SVC_OK;
    });
}

// The streams the channel offers, in the order the device reports them.
int CServiceManager::ReserveSupportStream(CChannelBean& oChn)
{
    return Run("ReserveSupportStream", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CChannelBean stored;
        if (const int rc = Devices::LoadChannel(db, oChn.lChnId, stored, SVC_ERR_CAMERA_NOT_FOUND))
            return rc;
        if (stored.nChnType != CHN_TYPE_VIDEO)
            return SVC_ERR_INVALID_PARAMETER;
        // Only the stream list is replaced. The rest of the caller's channel stays as it was, even
        // where the store differs.
        oChn.oVideoChn.listStream = stored.oVideoChn.listStream;
        return SVC_OK;
    });
}

// A cloud group device (36865) with nSubDevices cameras of its own (36871),
// each numbered "#n" and named "<address>_<nnn>_Camera <n>" as such devices
// name them.
long long SimControl::AddCloudGroupDevice(const std::string& strName, const std::string& strAddress, int nSubDevices)
{
    if (!Svc::ControlEnabled())
        return -1;
    long long parentId = -1;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        auto addDevice = [&](const QString& name, const QString& address, int subType, long long& id) -> bool {
            // The aggregate gives one row even when devices is empty, so the first device gets
            // sort 1 and later ones follow the highest sort in use.
            Stmt dev(db, "INSERT INTO devices(org_id, category, type, sub_type, name, address, port, status, sort)"
                         " SELECT 1, 0, 0, ?1, ?2, ?3, 80, 0, COALESCE(MAX(sort), 0) + 1 FROM devices");
            dev.Bind(1, subType).Bind(2, name).Bind(3, address);
            if (!dev.Exec())
                return false;
            // Must be read straight after this insert, since the next insert on the connection
            // replaces it.
            id = sqlite3_last_insert_rowid(db);
            return true;
        };
        const QString address = QString::fromStdString(strAddress);
        if (!addDevice(QString::fromStdString(strName), address, DEV_SUB_TYPE_CLOUD_GROUP, parentId))
            return int(SVC_ERR_DB_OPERATION_FAILED);
        // A count of zero or less creates the group alone, without cameras.
        for (int n = 1; n <= nSubDevices; ++n) {
            // Number 3 gives "<address>_003_Camera 3". Three digits are the least, not the most:
            // number 1000 is written in full.
            const QString name = QStringLiteral("%1_%2_Camera %3").arg(address).arg(n, 3, 10, QLatin1Char('0')).arg(n);
            long long subId = 0;
            if (!addDevice(name, QString(), DEV_SUB_TYPE_CLOUD_36871, subId))
                return int(SVC_ERR_DB_OPERATION_FAILED);
            // The numeric sort keeps GetSubDevList in order; sorted by its text, "#10" would come
            // before "#2".
            Stmt link(db, "INSERT INTO device_links(device_id, parent_id, number_text, sort) VALUES(?1, ?2, ?3, ?4)");
            link.Bind(1, subId).Bind(2, parentId).Bind(3, QStringLiteral("#%1").arg(n)).Bind(4, n);
            // Each sub-device gets one video channel, idx 1. FillChannel reads the streams in its
            // flags by position: type, width, height, frame rate, bit rate, codec, so their order
            // must match there.
            Stmt chn(db, "INSERT INTO channels(id, device_id, kind, idx, name, status, flags) VALUES(?1, ?2, 0, 1, ?3, 0, ?4)");
            // clang-format off
            chn.Bind(1, SiteKeys::ChannelId(subId, 0, 1)).Bind(2, subId).Bind(3, name)
                .Bind(4, "{\"streams\":[[0,1920,1080,25,4096,\"H.265\"],[1,704,576,15,512,\"H.264\"]]}");
            // clang-format on
            if (!link.Exec() || !chn.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
        }
        return int(SVC_OK);
    });
    if (rc != SVC_OK)
        return -1;
    // Raised only after the write has succeeded, so handlers that read the store find the new
    // group and its cameras.
    Service::Instance().Raise(SVC_EVENT_DEVICE_CHANGED, parentId, 0, 0);
    Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
    return parentId;
}

namespace Svc {
// With device_id as primary key a device has at most one parent. The cascades remove a link when
// either its device or its parent is deleted. The first index matches GetSubDevList's filter and
// order, the second serves lookups by channel, such as the favourites test in kChannelColumns.
SVC_MIGRATION("devices_tree", 1,
              "CREATE TABLE device_links(device_id INTEGER PRIMARY KEY REFERENCES devices(id) ON DELETE CASCADE,"
              " parent_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE, number_text TEXT NOT NULL DEFAULT '',"
              " sort INTEGER NOT NULL DEFAULT 0);"
              "CREATE INDEX device_links_parent ON device_links(parent_id, sort);"
              "CREATE INDEX org_channels_channel ON org_channels(channel_id);");
} // namespace Svc
