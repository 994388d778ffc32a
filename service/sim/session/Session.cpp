// Session: login against the simulated site's users, logout, the session
// user, unlocking a locked client, the push subscription and the per-user
// initialisation after a login.
#include "ServiceManager.h"
#include "SvcResult.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "SessionStore.h"

#include "../core/Service.h"
#include "../config/ConfigCodec.h"
#include "../core/Control.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/OpLog.h"

#include <QtCore/QDateTime>

#include <atomic>
#include <cstring>
#include <chrono>
#include <thread>

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kMaxFailures = 5;
const int kLockSeconds = 600;

// Progress of the per-user initialisation on the login scale of 28 steps:
// the client reports 0..16 while it builds its pages and 27, 28 around its
// own set-up; the service fills 17..26.
const int kFirstInitStep = 17;
const int kInitSteps = 10;
const int kDefaultInitMs = 1500;
const int kEventDrainMs = 1000;

std::atomic<int>& InitDurationMs()
{
    static std::atomic<int> ms{[] {
        bool ok = false;
        const int env = qEnvironmentVariableIntValue("CORVANE_SIM_INIT_MS", &ok);
        return ok && env >= 0 ? env : kDefaultInitMs;
    }()};
    return ms;
}

struct UserRow
{
    long long lId = 0;
    std::string strName;
    int nLevel = 2;
    std::string strHash;
    long long lLockedUntil = 0;
};

// 0 and the user, nNotFound when there is none, 1001 when the store failed.
int FindUser(sqlite3* db, const char* szWhere, const std::string& strKey, long long lId, UserRow& row, int nNotFound)
{
    const std::string sql = std::string("SELECT id, name, level, pw_hash, locked_until FROM users WHERE ") + szWhere;
    Stmt find(db, sql.c_str());
    if (lId != 0)
        find.Bind(1, lId);
    else
        find.Bind(1, strKey);
    if (!find.Step())
        return find.Absent(nNotFound);
    row.lId = find.Int64(0);
    row.strName = find.Text(1);
    row.nLevel = find.Int(2);
    row.strHash = find.Text(3);
    row.lLockedUntil = find.Int64(4);
    return 0;
}

// Checks a user's password and keeps the failure count: five failures in a
// row lock the account for ten minutes. 0, 5013 (wrong) or 2059 (locked).
int CheckPassword(const UserRow& user, const std::string& strPassword)
{
    const long long now = QDateTime::currentSecsSinceEpoch();
    if (user.lLockedUntil > now)
        return SVC_ERR_USER_LOCKED;
    if (!Crypto::VerifyPassword(user.strHash, strPassword)) {
        const int rc = Store::Instance().Write([&](sqlite3* w) -> int {
            Stmt st(w, "UPDATE users SET failed_count=CASE WHEN failed_count+1>=?2 THEN 0 ELSE failed_count+1 END,"
                       " locked_until=CASE WHEN failed_count+1>=?2 THEN ?3 ELSE locked_until END WHERE id=?1");
            st.Bind(1, user.lId).Bind(2, kMaxFailures).Bind(3, now + kLockSeconds);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        return rc != 0 ? rc : SVC_ERR_WRONG_USER_OR_PASSWORD;
    }
    Store::Instance().Write([&](sqlite3* w) -> int {
        Stmt st(w, "UPDATE users SET failed_count=0, locked_until=0 WHERE id=?1");
        st.Bind(1, user.lId);
        return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
    return 0;
}

int Login(const std::string& strServer, int nPort, const std::string& strUser, const std::string& strGiven)
{
    // The kept password stands in for itself only on the server and for the
    // user it was kept with.
    std::string strPassword = strGiven;
    if (strGiven == kKeptSecret) {
        CStartupParam startup;
        if (ReadConfig(100, &startup) == 0 && (startup.nSavePassword == 1 || startup.nAutoLogin == 1)
            && startup.strServer == strServer && startup.nPort == nPort && startup.strUser == strUser)
            strPassword = startup.strPassword;
    }
    OpLog::NoteUser(strUser.substr(0, 64));
    Service& service = Service::Instance();
    if (service.LoggedIn())
        return SVC_ERR_ONE_LOGIN_PER_PROCESS;
    if (!service.IsStarted())
        return SVC_ERR_SDK_INITIALIZATION_FAILED;
    if (strUser.empty() || strUser.size() > 64 || strPassword.size() > 127)
        return SVC_ERR_WRONG_USER_OR_PASSWORD;
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;

    UserRow user;
    if (const int found = FindUser(db, "name=?1 COLLATE NOCASE", strUser, 0, user, SVC_ERR_WRONG_USER_OR_PASSWORD)) {
        if (found != SVC_ERR_WRONG_USER_OR_PASSWORD)
            return found;
        // An unknown name takes as long as a wrong password: the same hash
        // check and a write like the failure count's.
        Crypto::VerifyDecoy(strPassword);
        Store::Instance().Write([](sqlite3* w) {
            Stmt st(w, "INSERT INTO meta(key, value) VALUES('unknown_logins', 1)"
                       " ON CONFLICT(key) DO UPDATE SET value=value+1");
            return st.Exec() ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
        });
        return SVC_ERR_WRONG_USER_OR_PASSWORD;
    }
    const int rc = CheckPassword(user, strPassword);
    if (rc != 0) {
        if (rc == SVC_ERR_WRONG_USER_OR_PASSWORD)
            SVC_LOG(2, QStringLiteral("Login refused [%1]").arg(QString::fromStdString(user.strName)));
        return rc;
    }
    SessionUser session;
    session.lUserId = user.lId;
    session.strName = user.strName;
    session.nLevel = user.nLevel;
    session.strServer = strServer;
    session.nPort = nPort;
    service.SetUser(session);
    // A login to a server leaves the cloud account behind.
    service.ClearCloud();
    SVC_LOG(2, QStringLiteral("Logged in [%1]").arg(QString::fromStdString(user.strName)));
    return 0;
}

} // namespace

namespace Svc {

int OpenUserSession(const std::string& strUser, const std::string& strServer, int nPort, bool bCloud)
{
    Service& service = Service::Instance();
    if (service.LoggedIn())
        return SVC_ERR_ONE_LOGIN_PER_PROCESS;
    sqlite3* db = Store::Instance().Db();
    if (!db)
        return SVC_ERR_DB_CONNECT_FAILED;
    UserRow user;
    if (const int rc = FindUser(db, "name=?1 COLLATE NOCASE", strUser, 0, user, SVC_ERR_USER_NOT_FOUND))
        return rc;
    SessionUser session;
    session.lUserId = user.lId;
    session.strName = user.strName;
    session.nLevel = user.nLevel;
    session.strServer = strServer;
    session.nPort = nPort;
    session.bCloud = bCloud;
    service.SetUser(session);
    SVC_LOG(2, QStringLiteral("Logged in [%1]").arg(QString::fromStdString(user.strName)));
    return 0;
}

namespace {
// The session that claimed this thread, and whether its first refusal since
// was logged.
thread_local unsigned long long t_claimed = 0;
thread_local bool t_refusalLogged = false;
} // namespace

bool ClaimedSessionEnded(const char* szOp)
{
    if (t_claimed == 0)
        return false;
    const Service& service = Service::Instance();
    if (service.LoggedIn() && service.SessionGeneration() == t_claimed)
        return false;
    if (!t_refusalLogged) {
        t_refusalLogged = true;
        SVC_LOG(2, QStringLiteral("Refused: the session of the calling task has ended [%1]").arg(QLatin1String(szOp)));
    }
    return true;
}

unsigned long long CallSession()
{
    return t_claimed != 0 ? t_claimed : Service::Instance().OpenSession();
}

bool CallSessionEndedMeanwhile(unsigned long long nSession, const char* szOp)
{
    if (nSession == 0 || Service::Instance().OpenSession() == nSession)
        return false;
    if (std::strcmp(szOp, "SessionLogout") == 0)
        return false;
    SVC_LOG(2, QStringLiteral("Refused: the session of the call ended while it ran [%1]").arg(QLatin1String(szOp)));
    return true;
}

} // namespace Svc

int CServiceManager::SessionGetId(long long& nSession)
{
    return Run("SessionGetId", [&]() -> int {
        const Service& service = Service::Instance();
        nSession = service.LoggedIn() ? static_cast<long long>(service.SessionGeneration()) : 0;
        return 0;
    });
}

int CServiceManager::SessionClaimThread(long long nSession)
{
    // Outside the facade's wrapper: a thread of an ended session must still
    // be able to give its claim up.
    t_claimed = nSession > 0 ? static_cast<unsigned long long>(nSession) : 0;
    t_refusalLogged = false;
    if (Svc::ControlEnabled())
        Svc::RecordCall("SessionClaimThread", 0, 0, std::to_string(nSession));
    return 0;
}

int CServiceManager::SessionLogin(const std::string& strUser, const std::string& strPassword, int nMode)
{
    return Run("SessionLogin", [&]() -> int {
        // The short form reaches the server of the start-up record.
        CStartupParam startup;
        if (const int rc = ReadConfig(100, &startup))
            return rc; // not the default server in its place
        return Login(startup.strServer, startup.nPort, strUser, strPassword);
    });
}

int CServiceManager::SessionLogin(const std::string& strServer, int nPort, const std::string& strUser, const std::string& strPassword)
{
    return Run("SessionLogin", [&]() -> int {
        if (strServer.empty() || nPort < 1 || nPort > 65535)
            return SVC_ERR_INVALID_PARAMETER;
        return Login(strServer, nPort, strUser, strPassword);
    });
}

int CServiceManager::SessionLogout()
{
    return Run("SessionLogout", []() -> int {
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
    return Run("SessionQueryUserInfo", [&]() -> int {
        Service& service = Service::Instance();
        const SessionUser user = service.User();
        oUser = CUserBean();
        oUser.strServer = user.strServer;
        oUser.strUserName = user.strName;
        oUser.nPort = user.nPort;
        oUser.lUserId = user.lUserId;
        oUser.nUserLevel = user.nLevel;
        // A kept password is never read back: its stand-in says there is one.
        CStartupParam startup;
        ReadConfig(100, &startup);
        if (startup.nSavePassword == 1 && startup.nCloudLogin == 0 && !user.bCloud && !startup.strPassword.empty())
            oUser.strPassword = kKeptSecret;
        return 0;
    });
}

int CServiceManager::SessionUnlock(const std::string& strPassword)
{
    return Run("SessionUnlock", [&]() -> int {
        Service& service = Service::Instance();
        if (strPassword.size() > 127)
            return SVC_ERR_WRONG_USER_OR_PASSWORD;
        const SessionUser session = service.User();
        // A session opened through the cloud account is unlocked with the
        // account's password, the one its user typed at login.
        if (session.bCloud)
            return CheckCloudPassword(strPassword);
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        UserRow user;
        if (const int found = FindUser(db, "id=?1", std::string(), session.lUserId, user, SVC_ERR_USER_NOT_FOUND))
            return found;
        const int rc = CheckPassword(user, strPassword);
        if (rc != 0)
            SVC_LOG(2, QStringLiteral("Unlock refused [%1]").arg(QString::fromStdString(user.strName)));
        return rc;
    });
}

int CServiceManager::SessionSetCallBack()
{
    return Run("SessionSetCallBack", []() -> int {
        Service& service = Service::Instance();
        service.SetPushSubscribed(true);
        OpLog::TellHeldEntries();
        return 0;
    });
}

int CServiceManager::SubscribePushInfo()
{
    return Run("SubscribePushInfo", []() -> int {
        Service& service = Service::Instance();
        service.SetPushSubscribed(true);
        OpLog::TellHeldEntries();
        SVC_LOG(2, QStringLiteral("Push subscription renewed"));
        return 0;
    });
}

int CServiceManager::SwitchUserInitialize()
{
    return Run("SwitchUserInitialize", []() -> int {
        Service& service = Service::Instance();
        const unsigned long long generation = service.SessionGeneration();
        const SessionUser session = service.User();
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;

        // What the session will show: its user must still exist, and the
        // site's resources are read once so that the first pages find them
        // warm.
        UserRow user;
        if (const int rc = FindUser(db, "id=?1", std::string(), session.lUserId, user, SVC_ERR_USER_NOT_FOUND))
            return rc;
        int failed = 0;
        auto count = [db, &failed](const char* szSql) {
            Stmt st(db, szSql);
            if (st.Step())
                return st.Int64(0);
            failed = st.Absent(SVC_ERR_DB_OPERATION_FAILED);
            return 0LL;
        };
        const long long orgs = count("SELECT COUNT(*) FROM orgs");
        const long long devices = count("SELECT COUNT(*) FROM devices");
        const long long channels = count("SELECT COUNT(*) FROM channels");
        if (failed)
            return failed;

        // The steps are spread over the initialisation's duration; a logout
        // meanwhile ends it early.
        const auto start = std::chrono::steady_clock::now();
        const int totalMs = InitDurationMs().load();
        for (int i = 0; i < kInitSteps; ++i) {
            const auto due = start + std::chrono::milliseconds(static_cast<long long>(totalMs) * (i + 1) / kInitSteps);
            while (std::chrono::steady_clock::now() < due) {
                if (service.SessionGeneration() != generation)
                    return SVC_ERR_USER_OFFLINE;
                std::this_thread::sleep_until(std::min(due, std::chrono::steady_clock::now() + std::chrono::milliseconds(20)));
            }
            if (service.SessionGeneration() != generation)
                return SVC_ERR_USER_OFFLINE;
            service.Raise(52, kFirstInitStep + i);
        }
        // The steps reach their observers before the call returns, so that
        // none arrives after the caller has moved on.
        service.Events().WaitIdle(kEventDrainMs);
        service.SetSessionInitialised(generation);
        SVC_LOG(2, QStringLiteral("Session initialised [%1] (%2 organisations, %3 devices, %4 channels)")
                       .arg(QString::fromStdString(user.strName))
                       .arg(orgs)
                       .arg(devices)
                       .arg(channels));
        return 0;
    });
}

void SimControl::SetSwitchUserInitializeMs(int nMilliseconds)
{
    if (Svc::ControlEnabled())
        InitDurationMs() = nMilliseconds < 0 ? kDefaultInitMs : nMilliseconds;
}

int SimControl::SwitchUserInitializeMs()
{
    return InitDurationMs().load();
}

void SimControl::ForceLogout(int nReason)
{
    if (!Svc::ControlEnabled())
        return;
    Service& service = Service::Instance();
    // The server has ended the session; the client hears why.
    if (service.LoggedIn())
        SVC_LOG(2, QStringLiteral("Session ended by the server [%1]").arg(nReason));
    service.ClearUser();
    service.Raise(53, nReason);
}

void SimControl::DropPushSubscription()
{
    if (!Svc::ControlEnabled())
        return;
    Service& service = Service::Instance();
    if (!service.LoggedIn())
        return;
    // The server lost the session's subscription: nothing is pushed until
    // the client subscribes again, as event 105 asks it to.
    service.SetPushSubscribed(false);
    SVC_LOG(2, QStringLiteral("Push subscription lost"));
    service.Raise(SVC_EVENT_PUSH_LOST);
}

SVC_MIGRATION("session", 1,
              "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE COLLATE NOCASE,"
              " level INTEGER NOT NULL, pw_hash TEXT NOT NULL, failed_count INTEGER NOT NULL DEFAULT 0,"
              " locked_until INTEGER NOT NULL DEFAULT 0, remarks TEXT NOT NULL DEFAULT '')");
