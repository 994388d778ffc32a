// The simulated cloud account: logging in to the account, its own and shared
// VMS devices, logging in to one of them, and the NAT type of the local
// network as the cloud service would detect it.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "SessionStore.h"

#include "../core/Service.h"
#include "../config/ConfigCodec.h"
#include "../core/Control.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <chrono>
#include <thread>

#include <sqlite3.h>

using namespace Svc;

namespace {

// Areas of the cloud service: 0 China, 1 international.
bool ValidArea(int nArea) { return nArea == 0 || nArea == 1; }

// The NAT detection asks the cloud's probe servers; it takes a moment.
const int kNatProbeMs = 300;
const int kDefaultNatType = 4;

} // namespace

namespace Svc {

int CheckCloudPassword(const std::string& strPassword)
{
    Service& service = Service::Instance();
    if (!service.CloudLoggedIn())
        return SVC_ERR_USER_OFFLINE;
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    Stmt st(db, "SELECT pw_hash FROM cloud_accounts WHERE id=?1");
    st.Bind(1, service.Cloud().lId);
    if (!st.Step())
        return st.Absent(SVC_ERR_WRONG_USER_OR_PASSWORD);
    return Crypto::VerifyPassword(st.Text(0), strPassword) ? 0 : SVC_ERR_WRONG_USER_OR_PASSWORD;
}

} // namespace Svc

int CServiceManager::SessionLoginCloud(int nArea, const std::string& strUser, const std::string& strGiven)
{
    return Run("SessionLoginCloud", [&]() -> int {
        // The kept cloud password stands in for itself only for its account.
        std::string strPassword = strGiven;
        if (strGiven == kKeptSecret) {
            CStartupParam startup;
            if (ReadConfig(100, &startup) == 0 && (startup.nSavePassword == 1 || startup.nAutoLogin == 1)
                && startup.nCloudArea == nArea && startup.strCloudUser == strUser)
                strPassword = startup.strCloudPassword;
        }
        Service& service = Service::Instance();
        if (!service.IsStarted())
            return SVC_ERR_SDK_INITIALIZATION_FAILED;
        if (service.LoggedIn())
            return SVC_ERR_ONE_LOGIN_PER_PROCESS;
        if (!ValidArea(nArea))
            return SVC_ERR_INVALID_PARAMETER;
        if (strUser.empty() || strUser.size() > 64 || strPassword.size() > 127)
            return SVC_ERR_WRONG_USER_OR_PASSWORD;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        // An account lives in one service area; elsewhere it is unknown.
        Stmt find(db, "SELECT id, name, pw_hash FROM cloud_accounts WHERE name=?1 COLLATE NOCASE AND area=?2");
        find.Bind(1, strUser).Bind(2, nArea);
        if (!find.Step()) {
            if (const int rc = find.Finished())
                return rc;
            Crypto::VerifyDecoy(strPassword); // as long as a wrong password
            return int(SVC_ERR_WRONG_USER_OR_PASSWORD);
        }
        CloudAccount account;
        account.lId = find.Int64(0);
        account.strName = find.Text(1);
        account.nArea = nArea;
        if (!Crypto::VerifyPassword(find.Text(2), strPassword)) {
            SVC_LOG(2, QStringLiteral("Cloud login refused [%1]").arg(QString::fromStdString(account.strName)));
            return SVC_ERR_WRONG_USER_OR_PASSWORD;
        }
        service.SetCloud(account);
        SVC_LOG(2, QStringLiteral("Cloud account logged in [%1]").arg(QString::fromStdString(account.strName)));
        return 0;
    });
}

int CServiceManager::SessiongGetCloudDeviceInfo(std::list<CCloudDevBean>& listDev)
{
    listDev.clear();
    return Run("SessiongGetCloudDeviceInfo", [&]() -> int {
        Service& service = Service::Instance();
        if (!service.CloudLoggedIn())
            return SVC_ERR_USER_OFFLINE;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        // The account's own devices first, then those shared with it.
        Stmt st(db, "SELECT dev_id, name, status, user_name FROM cloud_devices WHERE account_id=?1 ORDER BY shared, sort, id");
        st.Bind(1, service.Cloud().lId);
        while (st.Step()) {
            CCloudDevBean dev;
            dev.strDevId = st.Text(0);
            dev.strDevName = st.Text(1);
            dev.nStatus = st.Int(2);
            dev.strUserName = st.Text(3);
            listDev.push_back(dev);
        }
        if (const int rc = st.Finished()) {
            listDev.clear();
            return rc;
        }
        return 0;
    });
}

int CServiceManager::SessionLoginCloudDev(CCloudDevBean& oDev)
{
    return Run("SessionLoginCloudDev", [&]() -> int {
        Service& service = Service::Instance();
        if (!service.CloudLoggedIn())
            return SVC_ERR_USER_OFFLINE;
        if (service.LoggedIn())
            return SVC_ERR_ONE_LOGIN_PER_PROCESS;
        if (oDev.strDevId.empty() || oDev.strDevId.size() > 64)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt find(db, "SELECT dev_id, status, user_name FROM cloud_devices WHERE account_id=?1 AND dev_id=?2");
        find.Bind(1, service.Cloud().lId).Bind(2, oDev.strDevId);
        if (!find.Step())
            return find.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        if (find.Int(1) != 1)
            return SVC_ERR_DISCONNECTED;
        // The device's server is this simulated site; its session user is the
        // device's user, vouched for by the account.
        const int rc = OpenUserSession(find.Text(2), find.Text(0), 0, true);
        if (rc == 0)
            SVC_LOG(2, QStringLiteral("Cloud device session opened [%1]").arg(QString::fromStdString(oDev.strDevId)));
        return rc;
    });
}

int CServiceManager::GetNatType(int nArea, int& nNatType)
{
    return Run("GetNatType", [&]() -> int {
        if (!ValidArea(nArea))
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        if (SimulatedPacing())
            std::this_thread::sleep_for(std::chrono::milliseconds(kNatProbeMs));
        Stmt st(db, "SELECT value FROM meta WHERE key='nat_type'");
        if (st.Step()) {
            nNatType = st.Int(0);
            return 0;
        }
        if (const int rc = st.Finished())
            return rc;
        nNatType = kDefaultNatType;
        return 0;
    });
}

SVC_MIGRATION("cloud", 1,
              "CREATE TABLE cloud_accounts(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
              " area INTEGER NOT NULL, pw_hash TEXT NOT NULL);"
              "CREATE TABLE cloud_devices(id INTEGER PRIMARY KEY,"
              " account_id INTEGER NOT NULL REFERENCES cloud_accounts(id) ON DELETE CASCADE,"
              " dev_id TEXT NOT NULL, name TEXT NOT NULL, status INTEGER NOT NULL, user_name TEXT NOT NULL,"
              " shared INTEGER NOT NULL DEFAULT 0, sort INTEGER NOT NULL DEFAULT 0, UNIQUE(account_id, dev_id));");
