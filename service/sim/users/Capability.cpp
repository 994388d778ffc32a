// Which modules the simulated server offers, which permissions the session
// user holds, and whether a recorder of the site has storage disks.
#include "Capability.h"
#include "ChannelRights.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "UserRights.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <map>
#include <mutex>
#include <set>
#include <sqlite3.h>

using namespace Svc;

namespace {

const int kCapabilityCount = 25; // tagUiCapability 0..24
const int kPermissionCount = 42; // permission ids 0..41
const int kExitPermission = 36;

struct Overrides
{
    std::mutex mutex;
    std::map<int, bool> permissions;
};

Overrides& PermissionOverrides()
{
    static Overrides* s = new Overrides;
    return *s;
}

// What a user level holds of the permissions no stored code stands for:
// administrators everything, operators live view, playback and leaving.
bool LevelHolds(int nLevel, int nPermission)
{
    if (nLevel == 0 || nLevel == 1)
        return true;
    return nPermission == 0 || nPermission == 1 || nPermission == kExitPermission;
}

// The stored permission code a client permission id stands for, or -1 when
// the user's level decides (permissions the user editor does not list).
int CodeOfPermission(int nPermission)
{
    switch (nPermission) {
    case USER_PERM_LIVE: return 100;
    case USER_PERM_PLAYBACK: return 201;
    case USER_PERM_ALARM_CONFIG: return 800;
    case USER_PERM_EDIT_MAP: return 300;
    case USER_PERM_TWO_WAY_AUDIO: return 500;
    case USER_PERM_BROADCAST: return 501;
    case USER_PERM_CONFIG_WALL:
    case USER_PERM_OPERATE_WALL: return 400;
    case USER_PERM_PEOPLE_COUNTING: return 1200;
    case USER_PERM_DEVICE_MANAGEMENT: return 605;
    case USER_PERM_USERS: return 1000;
    case USER_PERM_ALARM_ACK: return 801;
    case USER_PERM_SYSTEM_CONFIG: return 1100;
    case USER_PERM_EXIT: return 1101;
    case USER_PERM_BEHAVIOR: return 1300;
    default: break;
    }
    if (nPermission >= USER_PERM_DOOR_ACCESS_FIRST && nPermission <= USER_PERM_DOOR_ACCESS_LAST)
        return 1500;
    if (nPermission >= USER_PERM_FACE_FIRST && nPermission <= USER_PERM_FACE_LAST)
        return 1401 + (nPermission - USER_PERM_FACE_FIRST);
    if (nPermission >= USER_PERM_ACCESS_CONTROL_FIRST && nPermission <= USER_PERM_ACCESS_CONTROL_LAST)
        return 1500 + (nPermission - USER_PERM_ACCESS_CONTROL_FIRST);
    return -1;
}

// What the session user's stored rights (or level) say of a permission id.
bool RightsHold(int nPermission)
{
    const std::shared_ptr<const Users::UserRights> rights = Users::SessionRights();
    if (!rights)
        return false;
    const int code = CodeOfPermission(nPermission);
    if (code < 0)
        return LevelHolds(rights->nLevel, nPermission);
    // Two-way audio and alarm configuration count with either of their forms.
    const int deviceCode = Users::NormalCode(code, 1);
    return rights->Holds(code) || (deviceCode >= 0 && deviceCode != code && rights->Holds(deviceCode));
}

} // namespace

namespace Svc {

bool SetUiCapability(int nCapability, bool bOn)
{
    if (nCapability < 0 || nCapability >= kCapabilityCount)
        return false;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "INSERT INTO ui_capability(id, enabled) VALUES(?1, ?2)"
                    " ON CONFLICT(id) DO UPDATE SET enabled=excluded.enabled");
        st.Bind(1, nCapability).Bind(2, bOn ? 1 : 0);
        return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
    return rc == 0;
}

void SetPermissionOverride(int nPermission, bool bOn)
{
    std::lock_guard<std::mutex> lock(PermissionOverrides().mutex);
    PermissionOverrides().permissions[nPermission] = bOn;
}

void ClearPermissionOverrides()
{
    std::lock_guard<std::mutex> lock(PermissionOverrides().mutex);
    PermissionOverrides().permissions.clear();
}

bool RemoveAllDisks()
{
    int removed = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "UPDATE disks SET removed=1 WHERE removed=0");
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        removed = sqlite3_changes(db);
        return 0;
    });
    if (rc != 0 || removed == 0)
        return false;
    SVC_LOG(2, QStringLiteral("Storage disks removed [%1]").arg(removed));
    Service::Instance().Raise(101, 0, 1, 0);
    return true;
}

} // namespace Svc

int CServiceManager::GetUiCapability(int nCapability)
{
    int on = 0;
    Run("GetUiCapability", [&]() -> int {
        if (nCapability < 0 || nCapability >= kCapabilityCount) {
            SVC_LOG(3, QStringLiteral("Invalid capability [%1]").arg(nCapability));
            return SVC_ERR_INVALID_PARAMETER;
        }
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        // A module never switched off is offered; one the store cannot tell
        // about is not.
        Stmt st(db, "SELECT enabled FROM ui_capability WHERE id=?1");
        st.Bind(1, nCapability);
        if (st.Step()) {
            on = st.Int(0) != 0 ? 1 : 0;
            return 0;
        }
        if (const int rc = st.Finished())
            return rc;
        on = 1;
        return 0;
    });
    return on;
}

bool Svc::HoldsPermission(int nPermission)
{
    Service& service = Service::Instance();
    if (!service.LoggedIn() || nPermission < 0 || nPermission >= kPermissionCount)
        return false;
    {
        std::lock_guard<std::mutex> lock(PermissionOverrides().mutex);
        auto it = PermissionOverrides().permissions.find(nPermission);
        if (it != PermissionOverrides().permissions.end())
            return it->second;
    }
    return RightsHold(nPermission);
}

int CServiceManager::SessionQueryUserPermission(int nPermission)
{
    int held = 0;
    Run("SessionQueryUserPermission", [&]() -> int {
        if (nPermission < 0 || nPermission >= kPermissionCount) {
            SVC_LOG(3, QStringLiteral("Invalid permission [%1]").arg(nPermission));
            return SVC_ERR_INVALID_PARAMETER;
        }
        Service& service = Service::Instance();
        if (!service.LoggedIn())
            return SVC_ERR_USER_OFFLINE;
        {
            std::lock_guard<std::mutex> lock(PermissionOverrides().mutex);
            auto it = PermissionOverrides().permissions.find(nPermission);
            if (it != PermissionOverrides().permissions.end()) {
                held = it->second ? 1 : 0;
                return 0;
            }
        }
        held = RightsHold(nPermission) ? 1 : 0;
        return 0;
    });
    return held;
}

int CServiceManager::GetDiskMode(bool bForce, int& nDiskMode)
{
    Q_UNUSED(bForce); // the simulated recorders answer at once either way
    return Run("GetDiskMode", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt st(db, "SELECT COUNT(*) FROM disks JOIN devices ON devices.id=disks.device_id WHERE disks.removed=0");
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        nDiskMode = st.Int(0) > 0 ? 1 : 0;
        return 0;
    });
}

SVC_MIGRATION("capability", 1,
              "CREATE TABLE ui_capability(id INTEGER PRIMARY KEY, enabled INTEGER NOT NULL);"
              "CREATE TABLE disks(id INTEGER PRIMARY KEY, device_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,"
              " idx INTEGER NOT NULL, capacity_gb INTEGER NOT NULL, removed INTEGER NOT NULL DEFAULT 0);");

Svc::SessionCameraRights::SessionCameraRights() : m_rights(Users::SessionRights())
{
    if (!m_rights)
        return;
    std::lock_guard<std::mutex> lock(PermissionOverrides().mutex);
    const std::map<int, bool>& overrides = PermissionOverrides().permissions;
    auto live = overrides.find(USER_PERM_LIVE);
    if (live != overrides.end())
        m_live = live->second ? 1 : 0;
    auto playback = overrides.find(USER_PERM_PLAYBACK);
    if (playback != overrides.end())
        m_playback = playback->second ? 1 : 0;
}

// A test override of live view or playback stands for every camera.
unsigned int Svc::SessionCameraRights::Of(long long lChnId) const
{
    if (!m_rights)
        return 0;
    const bool live = m_live >= 0 ? m_live == 1 : m_rights->Covers(Users::kLive, lChnId);
    bool play = false, download = false;
    if (m_playback >= 0) {
        play = download = m_playback == 1;
    } else {
        play = m_rights->Covers(Users::kRemotePlayback, lChnId);
        download = play && m_rights->Covers(Users::kDownload, lChnId);
    }
    return (live ? unsigned(CHN_RIGHT_LIVE) : 0u) | (play ? unsigned(CHN_RIGHT_PLAYBACK) : 0u)
           | (download ? unsigned(CHN_RIGHT_DOWNLOAD) : 0u);
}

bool Svc::SessionCameraRights::Sees(long long lChnId) const
{
    return Users::SeesCamera(m_rights.get(), lChnId);
}

bool Svc::SessionCameraRights::MaySteer(long long lChnId) const
{
    return Users::MaySteer(m_rights.get(), lChnId);
}

unsigned int Svc::SessionChannelRights(long long lChnId)
{
    return SessionCameraRights().Of(lChnId);
}

// The installation's edition and feature flags: those of the site
// description, and as kinds the modules the server offers.
int CServiceManager::GetDevVersion(CDeviceVerInfo& oInfo)
{
    return Run("GetDevVersion", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        CDeviceVerInfo info;
        info.nCustomerService = 1;
        Stmt edition(db, "SELECT value FROM meta WHERE key='edition'");
        if (edition.Step()) {
            const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(edition.Text(0))).object();
            info.nInternational = o.value(QStringLiteral("international")).toInt(info.nInternational);
            info.nCustomerService = o.value(QStringLiteral("customerService")).toInt(info.nCustomerService);
            info.nShowManual = o.value(QStringLiteral("manual")).toInt(info.nShowManual);
            info.nExternalAlarm = o.value(QStringLiteral("externalAlarm")).toInt(info.nExternalAlarm);
        } else if (const int rc = edition.Finished()) {
            return rc;
        }
        std::set<int> off;
        Stmt caps(db, "SELECT id FROM ui_capability WHERE enabled=0");
        while (caps.Step())
            off.insert(caps.Int(0));
        if (const int rc = caps.Finished())
            return rc;
        for (int kind = 0; kind < kCapabilityCount; ++kind)
            if (!off.count(kind))
                info.listKind.push_back(kind);
        oInfo = info;
        return 0;
    });
}
