// The site's users: listed with their levels and permissions (never a
// password or its hash), added, changed and deleted by those who outrank
// them. Passwords arrive in their transport form (CCommonUtil::Encrypt) and
// are kept only as salted slow hashes.
#include "ServiceManager.h"
#include "CommonUtil.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/OpLog.h"
#include "UserRights.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Crypto.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "Capability.h"

#include <sqlite3.h>

using namespace Svc;

namespace {

// Sizes are counted in bytes. For names this equals characters, since CheckName admits ASCII only;
// a password with multi-byte characters reaches its limit sooner.
const size_t kMaxName = 32;
const size_t kMaxPassword = 32;
// The longest remarks of a user (characters, any line breaks included).
const size_t kMaxRemarks = 128;

// Letters, digits, underscore, hyphen, plus sign and dot, 1 to 32 of them.
int CheckName(const std::string& strName)
{
    if (strName.empty())
        return SVC_ERR_NAME_EMPTY;
    if (strName.size() > kMaxName)
        return SVC_ERR_NAME_TOO_LONG;
    // Looks at single bytes, so an accented letter in UTF-8 is refused: none of its bytes falls
    // into these ranges.
    for (char c : strName) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
                        || c == '+' || c == '.';
        if (!ok)
            return SVC_ERR_INVALID_PARAMETER;
    }
    return 0;
}

// The clear password of a record: 0 and the text (empty when none was
// typed), or 2 when the transport form cannot be read or is too long.
int ClearPassword(const std::string& strStored, std::string& strPlain)
{
    strPlain.clear();
    // Success with an empty text means that no password was typed. The callers differ here: adding
    // a user refuses it, changing one keeps the stored hash.
    if (strStored.empty())
        return 0;
    strPlain = CCommonUtil::Decrypt(strStored);
    // A non-empty transport form that decrypts to nothing counts as unreadable, so it cannot be
    // mistaken for "no password typed".
    if (strPlain.empty() || strPlain.size() > kMaxPassword)
        return SVC_ERR_INVALID_PARAMETER;
    return 0;
}

// Codes the records may carry: those of the capability set.
bool KnownCode(int nCode, bool bMenu)
{
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int cap = PERMISSION_CAPABILITY_SET[i];
        // Ids of the other kind are skipped before their codes are compared. Device code 5001 is
        // thus matched as a resource code through form 1 of 500, which is not considered when menu
        // codes are asked for.
        if (Users::IsMenuCapability(cap) != bMenu)
            continue;
        if (Users::NormalCode(cap, 0) == nCode || Users::NormalCode(cap, 1) == nCode)
            return true;
    }
    return false;
}

// Besides the codes, each map key must equal the nPermission inside its entry. StoreRights writes
// the key alone, so a differing inner value would be dropped silently.
int CheckPermissions(const CUserBean& oUser)
{
    for (int code : oUser.listMenuPermission)
        if (!KnownCode(code, true))
            return SVC_ERR_INVALID_PARAMETER;
    for (const auto& entry : oUser.mapResourcePermission)
        if (!KnownCode(entry.first, false) || entry.second.nPermission != entry.first)
            return SVC_ERR_INVALID_PARAMETER;
    return 0;
}

// Reads the stored level and, if pName is given, the name. Both outputs are set only on success.
// The callers use it to judge rank by the database and not by what the record claims.
int Level(sqlite3* db, long long lUserId, std::string* pName, int& nLevel)
{
    Stmt st(db, "SELECT level, name FROM users WHERE id=?1");
    st.Bind(1, lUserId);
    if (!st.Step())
        return st.Absent(SVC_ERR_USER_NOT_FOUND);
    nLevel = st.Int(0);
    if (pName)
        *pName = st.Text(1);
    return 0;
}

// Rank runs against the number: super administrator is the lowest value, operator the highest. The
// comparisons with session.nLevel below rest on this order, where "<=" means the same rank or
// above.
bool ValidLevel(int nLevel)
{
    return nLevel >= USER_LEVEL_SUPER_ADMIN && nLevel <= USER_LEVEL_OPERATOR;
}

} // namespace

int CServiceManager::UserQueryElement(std::list<CUserBean>& listUser)
{
    return Run("UserQueryElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // The ids are collected first and each record is then loaded with queries of its own, so
        // the cost grows with the number of users.
        std::list<long long> ids;
        Stmt st(db, "SELECT id FROM users ORDER BY id");
        while (st.Step())
            ids.push_back(st.Int64(0));
        if (const int rc = st.Finished())
            return rc;
        std::list<CUserBean> users;
        for (long long id : ids) {
            CUserBean u;
            if (const int rc = Users::LoadUserBean(db, id, u))
                return rc;
            users.push_back(std::move(u));
        }
        // The caller's list is replaced only once all users have loaded; an error on one of them
        // leaves it as it was.
        listUser.swap(users);
        return 0;
    });
}

int CServiceManager::UserGetElement(long long lUserId, CUserBean& oUser)
{
    return Run("UserGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // LoadUserBean does not set a password, so the record handed out carries none from the
        // store.
        CUserBean user;
        if (const int rc = Users::LoadUserBean(db, lUserId, user))
            return rc;
        oUser = user;
        return 0;
    });
}

// Checks the whole record first, then hashes, then writes the user and the permissions in one
// Write. The new id reaches oUser only after success.
int CServiceManager::UserAddElement(CUserBean& oUser)
{
    return Run("UserAddElement", [&]() -> int {
        // Noted ahead of the checks, so a refused call has named its target too.
        OpLog::Note(oUser.strUserName, std::to_string(oUser.nUserLevel));
        const SessionUser session = Service::Instance().User();
        // Only a lower level than one's own may be given.
        if (!ValidLevel(oUser.nUserLevel))
            return SVC_ERR_INVALID_PARAMETER;
        // Together with ValidLevel this means nobody can add a super administrator, and an
        // operator can add nobody: no valid level lies below his own.
        if (oUser.nUserLevel <= session.nLevel)
            return SVC_ERR_NO_DEVICE_PERMISSION;
        if (const int rc = CheckName(oUser.strUserName))
            return rc;
        if (const int rc = CheckText(oUser.strRemarks, Remarks(kMaxRemarks)))
            return rc;
        std::string password;
        if (const int rc = ClearPassword(oUser.strPassword, password))
            return rc;
        // Every account has a password.
        if (password.empty())
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckPermissions(oUser))
            return rc;
        // Hashing is slow by design, so it is done before the write begins and does not prolong
        // it.
        const std::string hash = Crypto::HashPassword(password);
        if (hash.empty())
            return SVC_ERR_SYSTEM_FAILED;
        long long id = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Names differing only in case clash, so "Anna" is refused beside "anna". SQLite's
            // NOCASE folds ASCII letters only, which suffices for the characters CheckName lets
            // through.
            Stmt clash(db, "SELECT 1 FROM users WHERE name=?1 COLLATE NOCASE");
            clash.Bind(1, oUser.strUserName);
            if (const int taken = clash.Clash(SVC_ERR_USERNAME_EXISTS))
                return taken;
            Stmt st(db, "INSERT INTO users(name, level, pw_hash, remarks, perm_set) VALUES(?1, ?2, ?3, ?4, 1)");
            st.Bind(1, oUser.strUserName).Bind(2, oUser.nUserLevel).Bind(3, hash).Bind(4, oUser.strRemarks);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Must be read before StoreRights: its own inserts into the permission tables would
            // change the last row id.
            id = sqlite3_last_insert_rowid(db);
            return Users::StoreRights(db, id, oUser);
        });
        if (rc != 0)
            return rc;
        oUser.lUserId = id;
        Users::RightsChanged();
        SVC_LOG(2, QStringLiteral("User added [%1]").arg(QString::fromStdString(oUser.strUserName)));
        return 0;
    });
}

// Takes one of two paths. For one's own record only the password can change; for others, rank and
// the users permission are checked and the whole record is replaced. The self flag picks the path
// in the checks and again in the write.
int CServiceManager::UserModifyElement(CUserBean& oUser)
{
    return Run("UserModifyElement", [&]() -> int {
        OpLog::Note(oUser.strUserName, std::to_string(oUser.nUserLevel));
        const SessionUser session = Service::Instance().User();
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        std::string storedName;
        int storedLevel = 0;
        if (const int rc = Level(db, oUser.lUserId, &storedName, storedLevel))
            return rc;
        const bool self = oUser.lUserId == session.lUserId;
        if (self) {
            // One's own record: only the password changes.
            if (oUser.nUserLevel != storedLevel || oUser.strUserName != storedName)
                return SVC_ERR_NO_DEVICE_PERMISSION;
        } else {
            // Asked for other users only, so someone without this permission can still change his
            // own password.
            if (!HoldsPermission(USER_PERM_USERS))
                return SVC_ERR_NO_DEVICE_PERMISSION;
            // The stored level keeps users of one's own rank or above out of reach; the new level
            // keeps a lower user from being raised to that rank.
            if (storedLevel <= session.nLevel || oUser.nUserLevel <= session.nLevel)
                return SVC_ERR_NO_DEVICE_PERMISSION;
            if (!ValidLevel(oUser.nUserLevel))
                return SVC_ERR_INVALID_PARAMETER;
            if (const int rc = CheckName(oUser.strUserName))
                return rc;
            if (const int rc = CheckText(oUser.strRemarks, Remarks(kMaxRemarks)))
                return rc;
            if (const int rc = CheckPermissions(oUser))
                return rc;
        }
        // An empty password leaves the stored one as it is.
        std::string password;
        if (const int rc = ClearPassword(oUser.strPassword, password))
            return rc;
        // Stays empty when no password was typed, and the write below takes that as the sign to
        // leave pw_hash alone.
        std::string hash;
        if (!password.empty()) {
            hash = Crypto::HashPassword(password);
            if (hash.empty())
                return SVC_ERR_SYSTEM_FAILED;
        }
        const int rc = Store::Instance().Write([&](sqlite3* w) -> int {
            if (!self) {
                // The user's own row is left out, so keeping the name or changing only its case is
                // no clash.
                Stmt clash(w, "SELECT 1 FROM users WHERE name=?1 COLLATE NOCASE AND id<>?2");
                clash.Bind(1, oUser.strUserName).Bind(2, oUser.lUserId);
                if (const int taken = clash.Clash(SVC_ERR_USERNAME_EXISTS))
                    return taken;
                Stmt st(w, "UPDATE users SET name=?2, level=?3, remarks=?4 WHERE id=?1");
                st.Bind(1, oUser.lUserId).Bind(2, oUser.strUserName).Bind(3, oUser.nUserLevel).Bind(4, oUser.strRemarks);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                if (const int stored = Users::StoreRights(w, oUser.lUserId, oUser))
                    return stored;
            }
            if (!hash.empty()) {
                // A new password also resets the failure count and the lock time, so earlier
                // failed logins do not carry over to it.
                Stmt st(w, "UPDATE users SET pw_hash=?2, failed_count=0, locked_until=0 WHERE id=?1");
                st.Bind(1, oUser.lUserId).Bind(2, hash);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        // Runs after a change of password alone as well; that costs no more than one fresh read of
        // the session's rights.
        Users::RightsChanged();
        SVC_LOG(2, QStringLiteral("User changed [%1]").arg(QString::fromStdString(oUser.strUserName)));
        return 0;
    });
}

// All ids are checked before the first delete. An unknown id also ends the call with its error and
// nothing deleted. An empty list passes the checks and succeeds without deleting anyone.
int CServiceManager::UserDelElements(std::list<long long>& listUserId)
{
    return Run("UserDelElements", [&]() -> int {
        const SessionUser session = Service::Instance().User();
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Nobody deletes himself or a user of his own rank or above; one
        // such user refuses the whole list.
        for (long long id : listUserId) {
            std::string name;
            int level = 0;
            if (const int rc = Level(db, id, &name, level))
                return rc;
            // Noted before the rank check, so the user who causes the refusal is named too.
            OpLog::Note(name, std::to_string(level));
            if (id == session.lUserId || level <= session.nLevel)
                return SVC_ERR_NO_DEVICE_PERMISSION;
        }
        const int rc = Store::Instance().Write([&](sqlite3* w) -> int {
            for (long long id : listUserId) {
                // An id listed twice does no harm: a DELETE that matches no row is no error in
                // SQLite. The permission rows are left to the cascade declared on their tables.
                Stmt st(w, "DELETE FROM users WHERE id=?1");
                st.Bind(1, id);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        // Needed here as well, so that rights cached before the deletion are not used again.
        Users::RightsChanged();
        return 0;
    });
}

int CCommonUtil::ConvertPermToNormal(int nCapabilityId, int nForm)
{
    // Gives callers the same mapping that KnownCode checks records against, so a code built here,
    // such as 5001 from (500, 1), is one the records may carry.
    return Users::NormalCode(nCapabilityId, nForm);
}

bool CCommonUtil::IsMenuPermissionType(int nCapabilityId)
{
    // Takes the capability id, before conversion to a stored code.
    return Users::IsMenuCapability(nCapabilityId);
}
