// Adding devices to the site, the device list by kind, the address check,
// the names given to devices to add, organisation records and the
// device-management camera groups.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "DeviceStore.h"
#include "../Service.h"
#include "../core/Control.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../session/Capability.h"
#include "../site/SiteGenerator.h"

#include <QtCore/QRegularExpression>
#include <QtNetwork/QHostAddress>

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kPermDeviceManagement = 31;
const int kMaxChannels = 64;
const size_t kMaxNameBytes = 128;
const int kDefaultPort = 80;
const int kVideoKind = 0;

bool IsKnownType(int nType)
{
    return nType == DEVICE_TYPE_ENCODER || nType == DEVICE_TYPE_DECODER || nType == DEVICE_TYPE_ACCESS;
}

// An IP address or a host name, nothing that could be read as a path or URL.
bool IsValidHost(const std::string& strHost)
{
    const QString host = QString::fromStdString(strHost).trimmed();
    if (host.isEmpty() || host.size() > 128)
        return false;
    if (!QHostAddress(host).isNull())
        return true;
    static const QRegularExpression name(QStringLiteral("^(?=.{1,128}$)[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                                                        "(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return name.match(host).hasMatch();
}

bool AddressHeld(sqlite3* db, const std::string& strAddress)
{
    Stmt st(db, "SELECT 1 FROM devices WHERE address=?1 COLLATE NOCASE");
    st.Bind(1, QString::fromStdString(strAddress).trimmed());
    return st.Step();
}

// The streams a simulated camera offers, as the media engine reads them.
const char* const kCameraFlags = "{\"streams\":[[0,1920,1080,25,4096,\"H.265\"],[1,704,576,15,512,\"H.264\"],"
                                 "[2,352,288,10,256,\"H.264\"]]}";

} // namespace

int CServiceManager::DevGetDeviceList(tagDeviceType eType, std::list<long long>& listDevId)
{
    return Run("DevGetDeviceList", [&] {
        listDevId.clear();
        sqlite3* db = nullptr;
        if (const int rc = SessionRead(db))
            return rc;
        Stmt st(db, "SELECT id FROM devices WHERE category=?1 ORDER BY sort, id");
        st.Bind(1, static_cast<int>(eType));
        while (st.Step())
            listDevId.push_back(st.Int64(0));
        return st.Finished();
    });
}

int CServiceManager::DevCheckExist(CDeviceBean& oProbe)
{
    return Run("DevCheckExist", [&] {
        sqlite3* db = nullptr;
        if (const int rc = SessionRead(db))
            return rc;
        if (oProbe.strAddress.empty())
            return 2;
        return AddressHeld(db, oProbe.strAddress) ? 7 : 0;
    });
}

std::string CServiceManager::MakeupDevCamName(int nMode, const char* szModel, const char* szAddress)
{
    Q_UNUSED(nMode);
    std::string name;
    Run("MakeupDevCamName", [&] {
        const std::string model = szModel ? szModel : "";
        const std::string address = szAddress ? szAddress : "";
        name = model.empty() ? address : (address.empty() ? model : model + "_" + address);
        return 0;
    });
    return name;
}

std::string CServiceManager::MakeupDevCamName(int nMode, tagDevSubType eSubType, const char* szDevCode, const char* szModel,
                                              const char* szIp)
{
    Q_UNUSED(eSubType);
    // A device known by its code (no address yet) is named after the code.
    if ((!szIp || !*szIp) && szDevCode && *szDevCode)
        return MakeupDevCamName(nMode, szModel, szDevCode);
    return MakeupDevCamName(nMode, szModel, szIp);
}

int CServiceManager::DevAddElement(CDeviceBean& oDev, long long nGroupId)
{
    return Run("DevAddElement", [&] {
        sqlite3* session = nullptr;
        if (const int rc = SessionRead(session))
            return rc;
        if (!HoldsPermission(kPermDeviceManagement))
            return 2025;
        const std::string address = QString::fromStdString(oDev.strAddress).trimmed().toStdString();
        if (!IsKnownType(oDev.nDevType) || !IsValidHost(address) || oDev.nPort < 0 || oDev.nPort > 65535
            || oDev.strUser.size() > 64 || oDev.strPassword.size() > 128
            || oDev.nChannelCount < 0 || oDev.nChannelCount > kMaxChannels)
            return 2;
        // An empty name is made from the model and address, which become a name too.
        if (!oDev.strName.empty())
            if (const int invalid = CheckName(oDev.strName, kMaxNameBytes))
                return invalid;
        if (!IsCleanText(oDev.strUser) || !IsCleanText(oDev.strModel) || !IsCleanText(oDev.strDevCode))
            return int(SVC_ERR_INVALID_PARAMETER);
        std::string sealed;
        if (const int rc = Crypto::Seal(oDev.strPassword, sealed))
            return rc;
        const std::string name = oDev.strName.empty() ? MakeupDevCamName(1, oDev.strModel.c_str(), address.c_str()) : oDev.strName;
        const int channels = oDev.nDevType == DEVICE_TYPE_ENCODER ? std::max(1, oDev.nChannelCount) : 0;
        long long devId = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) {
            if (AddressHeld(db, address))
                return 2031;
            long long orgId = nGroupId;
            if (nGroupId == -1) {
                Stmt root(db, "SELECT id FROM orgs WHERE parent_id=0 AND kind IN (0, 4) ORDER BY sort, id LIMIT 1");
                if (!root.Step())
                    return 8;
                orgId = root.Int64(0);
            } else {
                Stmt org(db, "SELECT 1 FROM orgs WHERE id=?1 AND kind IN (0, 4)");
                org.Bind(1, nGroupId);
                if (!org.Step())
                    return 8;
            }
            Stmt dev(db, "INSERT INTO devices(org_id, category, type, sub_type, name, address, port, user, pw_enc, model,"
                         " dev_code, status, sort) SELECT ?1, ?2, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, 0,"
                         " COALESCE(MAX(sort), 0) + 1 FROM devices");
            dev.Bind(1, orgId)
                .Bind(2, oDev.nDevType)
                .Bind(3, oDev.nDevSubType)
                .Bind(4, name)
                .Bind(5, address)
                .Bind(6, oDev.nPort > 0 ? oDev.nPort : kDefaultPort)
                .Bind(7, oDev.strUser)
                .Bind(8, sealed)
                .Bind(9, oDev.strModel)
                .Bind(10, oDev.strDevCode);
            if (!dev.Exec())
                return 1001;
            devId = sqlite3_last_insert_rowid(db);
            for (int i = 1; i <= channels; ++i) {
                const QString chnName = channels == 1 ? QString::fromStdString(name) : QStringLiteral("%1-%2").arg(QString::fromStdString(name)).arg(i);
                Stmt chn(db, "INSERT INTO channels(id, device_id, kind, idx, name, status, flags) VALUES(?1, ?2, ?3, ?4, ?5, 0, ?6)");
                chn.Bind(1, SiteGenerator::ChannelId(devId, kVideoKind, i)).Bind(2, devId).Bind(3, kVideoKind).Bind(4, i)
                    .Bind(5, chnName).Bind(6, kCameraFlags);
                if (!chn.Exec())
                    return 1001;
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        oDev.lDevId = devId;
        SVC_LOG(2, QStringLiteral("Device added [%1]").arg(devId));
        Service::Instance().Raise(34, devId, 0, oDev.nDevType);
        Service::Instance().Raise(35, devId);
        return 0;
    });
}

int CServiceManager::OrgGetOrgBean(long long lOrgId, COrgBean& oOrg)
{
    return Run("OrgGetOrgBean", [&] {
        sqlite3* db = nullptr;
        if (const int rc = SessionRead(db))
            return rc;
        Stmt st(db, "SELECT id, parent_id, kind, name, text2 FROM orgs WHERE id=?1 AND kind IN (0, 4)");
        st.Bind(1, lOrgId);
        if (!st.Step())
            return 8;
        COrgBean org;
        org.lOrgId = st.Int64(0);
        org.lParentId = st.Int64(1);
        org.nOrgType = st.Int(2);
        org.strOrgName = st.Text(3);
        org.strText2 = st.Text(4);
        oOrg = org;
        return 0;
    });
}

int CServiceManager::GroupGetElement(long long lGroupId, CGroupBean& oGroup)
{
    return Run("GroupGetElement", [&] {
        sqlite3* db = nullptr;
        if (const int rc = SessionRead(db))
            return rc;
        Stmt group(db, "SELECT id, name FROM camera_groups WHERE id=?1");
        group.Bind(1, lGroupId);
        if (!group.Step())
            return 8;
        CGroupBean out;
        out.nGroupId = group.Int64(0);
        out.strName = group.Text(1);
        Stmt cams(db, "SELECT c.id, c.name FROM group_cameras g JOIN channels c ON c.id=g.chn_id WHERE g.group_id=?1"
                      " ORDER BY g.sort, c.id");
        cams.Bind(1, lGroupId);
        while (cams.Step()) {
            CCameraInfo cam;
            cam.lChnId = cams.Int64(0);
            cam.strName = cams.Text(1);
            cam.strKey = std::to_string(cam.lChnId);
            out.lstCamera.push_back(cam);
        }
        oGroup = out;
        return 0;
    });
}

namespace Svc {
SVC_MIGRATION("devices", 3,
              "CREATE TABLE camera_groups(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE);"
              "CREATE TABLE group_cameras(group_id INTEGER NOT NULL REFERENCES camera_groups(id) ON DELETE CASCADE,"
              " chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE, sort INTEGER NOT NULL DEFAULT 0,"
              " PRIMARY KEY(group_id, chn_id));");
} // namespace Svc
