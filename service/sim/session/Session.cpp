// Session: login against the simulated site's users, logout, session user.
#include "ServiceManager.h"

#include "../Service.h"
#include "../config/ConfigCodec.h"
#include "../core/Control.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kMaxFailures = 5;
const int kLockSeconds = 600;

int Login(const std::string& strServer, int nPort, const std::string& strUser, const std::string& strPassword)
{
    Service& service = Service::Instance();
    if (service.LoggedIn())
        return 12;
    if (!service.IsStarted())
        return 2000;
    if (strUser.empty() || strUser.size() > 64 || strPassword.size() > 127)
        return 5013;
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return 1000;

    Stmt find(db, "SELECT id, name, level, pw_hash, locked_until FROM users WHERE name=?1 COLLATE NOCASE");
    find.Bind(1, strUser);
    if (!find.Step())
        return 5013;
    const long long id = find.Int64(0);
    const std::string name = find.Text(1);
    const int level = find.Int(2);
    const std::string hash = find.Text(3);
    const long long lockedUntil = find.Int64(4);
    const long long now = QDateTime::currentSecsSinceEpoch();
    if (lockedUntil > now)
        return 2059;

    if (!Crypto::VerifyPassword(hash, strPassword)) {
        const int rc = Store::Instance().Write([&](sqlite3* w) {
            Stmt st(w, "UPDATE users SET failed_count=CASE WHEN failed_count+1>=?2 THEN 0 ELSE failed_count+1 END,"
                       " locked_until=CASE WHEN failed_count+1>=?2 THEN ?3 ELSE locked_until END WHERE id=?1");
            st.Bind(1, id).Bind(2, kMaxFailures).Bind(3, now + kLockSeconds);
            return st.Exec() ? 0 : 1001;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Login refused [%1]").arg(QString::fromStdString(name)));
        return 5013;
    }
    Store::Instance().Write([&](sqlite3* w) {
        Stmt st(w, "UPDATE users SET failed_count=0, locked_until=0 WHERE id=?1");
        st.Bind(1, id);
        return st.Exec() ? 0 : 1001;
    });
    SessionUser user;
    user.lUserId = id;
    user.strName = name;
    user.nLevel = level;
    user.strServer = strServer;
    user.nPort = nPort;
    service.SetUser(user);
    SVC_LOG(2, QStringLiteral("Logged in [%1]").arg(QString::fromStdString(name)));
    return 0;
}

} // namespace

int CServiceManager::SessionLogin(const std::string& strUser, const std::string& strPassword, int nMode)
{
    return Run("SessionLogin", [&] {
        // The short form reaches the server of the start-up record.
        CStartupParam startup;
        ReadConfig(100, &startup);
        return Login(startup.strServer, startup.nPort, strUser, strPassword);
    });
}

int CServiceManager::SessionLogin(const std::string& strServer, int nPort, const std::string& strUser, const std::string& strPassword)
{
    return Run("SessionLogin", [&] {
        if (strServer.empty() || nPort < 1 || nPort > 65535)
            return 2;
        return Login(strServer, nPort, strUser, strPassword);
    });
}

int CServiceManager::SessionLogout()
{
    return Run("SessionLogout", [] {
        Service& service = Service::Instance();
        if (service.LoggedIn())
            SVC_LOG(2, QStringLiteral("Logged out [%1]").arg(QString::fromStdString(service.User().strName)));
        service.ClearUser();
        return 0;
    });
}

int CServiceManager::SessionGetLoginStatus()
{
    return Service::Instance().LoggedIn() ? 1 : 0;
}

int CServiceManager::SessionQueryUserInfo(CUserBean& oUser)
{
    return Run("SessionQueryUserInfo", [&] {
        Service& service = Service::Instance();
        if (!service.LoggedIn())
            return 2022;
        const SessionUser user = service.User();
        oUser = CUserBean();
        oUser.strServer = user.strServer;
        oUser.strUserName = user.strName;
        oUser.nPort = user.nPort;
        oUser.lUserId = user.lUserId;
        oUser.nUserLevel = user.nLevel;
        // The password is given back only when the user asked to keep it.
        CStartupParam startup;
        ReadConfig(100, &startup);
        if (startup.nSavePassword == 1 && startup.nCloudLogin == 0)
            oUser.strPassword = startup.strPassword;
        return 0;
    });
}

SVC_MIGRATION("session", 1,
              "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
              " level INTEGER NOT NULL, pw_hash TEXT NOT NULL, failed_count INTEGER NOT NULL DEFAULT 0,"
              " locked_until INTEGER NOT NULL DEFAULT 0, remarks TEXT NOT NULL DEFAULT '')");
