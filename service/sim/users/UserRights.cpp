// Users' rights: the permission codes, their storage, and the session
// user's cached rights that every rights check reads.
#include "UserRights.h"

#include "Beans.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Service.h"
#include "../core/Store.h"
#include "../core/MediaRights.h"

#include <atomic>
#include <mutex>
#include <sqlite3.h>

namespace Svc {
namespace Users {
namespace {

// Permissions that carry a set of cameras or devices (the others are menu
// permissions): those whose editor row shows a camera or device tab.
bool IsResourceCapability(int nCapability)
{
    switch (nCapability) {
    case 100:
    case 101:
    case 102:
    case 103:
    case 200:
    case 201:
    case 202:
    case 500:
    case 501:
    case 600:
    case 601:
    case 602:
    case 603:
    case 604:
    case 700:
    case 701:
    case 800:
    case 900:
        return true;
    default:
        return false;
    }
}

// Scans the whole set linearly. NormalCode calls this first, so the form rules there are applied
// to listed capabilities only.
bool IsCapability(int nCapability)
{
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i)
        if (PERMISSION_CAPABILITY_SET[i] == nCapability)
            return true;
    return false;
}

// The seeded operator: live view (with snapshots, local recording and the
// domes' PTZ control), playback and download of every camera.
const int kOperatorCameraCodes[] = {kLive, kPtz, kSnapshot, kLocalRecord, kLocalPlayback, kRemotePlayback, kDownload};

// Counts changes to users. SessionRights compares it with the number stored beside the cached
// rights, so a change needs no access to the cache itself.
std::atomic<unsigned long long> g_rightsGeneration{1};

// One snapshot of rights with the two counters it was read under. It counts as valid while both
// still match; a new login or a change of users makes it stale. The mutex guards all the fields
// together.
struct Cache
{
    std::mutex mutex;
    unsigned long long nSession = 0;
    unsigned long long nRights = 0;
    std::shared_ptr<const UserRights> rights;
};

// Allocated once and not deleted, so code that still runs while static objects are destroyed at
// exit finds a live mutex. C++ makes the first initialisation of the local static thread-safe.
Cache& SessionCache()
{
    static Cache* s = new Cache;
    return *s;
}

// Answers the media layer's question for one channel: it turns the action into a permission code
// and asks the session's rights, returning 0 or the permission error. It is reached through the
// pointer registered at g_hooked.
int CheckChannel(Media::Action eAction, CHN_ID lChnId)
{
    const std::shared_ptr<const UserRights> rights = SessionRights();
    if (!rights)
        return 0; // the operation's own row asked for the session already
    // An action without a case of its own is judged by the live view permission.
    int code = kLive;
    switch (eAction) {
    case Media::ActLive:
    case Media::ActAudio: code = kLive; break;
    case Media::ActPlayback: code = kRemotePlayback; break;
    case Media::ActSnapshot: code = kSnapshot; break;
    case Media::ActLocalRecord:
    case Media::ActCentralRecord: code = kLocalRecord; break;
    // The channel is not looked at here: holding the local playback permission at all is enough.
    case Media::ActFile: return rights->Holds(kLocalPlayback) ? 0 : SVC_ERR_NO_DEVICE_PERMISSION;
    // Talk goes to an audio channel: the permission itself decides.
    case Media::ActIntercom: return rights->Holds(kTwoWayAudio) ? 0 : SVC_ERR_NO_DEVICE_PERMISSION;
    }
    return rights->Covers(code, lChnId) ? 0 : SVC_ERR_NO_DEVICE_PERMISSION;
}

// Registers CheckChannel during static initialisation. The comma expression makes the call and
// then yields true, so the variable exists only to have the call run.
const bool g_hooked = (Media::SetRightsCheck(CheckChannel), true);

int AllCameras(sqlite3* db, std::set<long long>& ids)
{
    Stmt st(db, "SELECT id FROM channels WHERE kind=0 ORDER BY id");
    while (st.Step())
        ids.insert(st.Int64(0));
    // The loop ends both at the last row and on a failed step; this result tells the two apart, so
    // a partly filled set is not taken for the full list.
    return st.Finished();
}

} // namespace

bool UserRights::Holds(int nCode) const
{
    if (nLevel == USER_LEVEL_SUPER_ADMIN)
        return true;
    // An entry with an empty set still counts as held. For an operator that means Holds is true
    // while Covers refuses each camera; for an administrator it means nothing is withheld.
    return menu.count(nCode) || resources.count(nCode);
}

bool UserRights::Covers(int nCode, long long lResourceId) const
{
    if (nLevel == USER_LEVEL_SUPER_ADMIN)
        return true;
    const auto it = resources.find(nCode);
    if (it == resources.end())
        return false;
    if (it->second.bAll)
        return true;
    const bool listed = it->second.ids.count(lResourceId) != 0;
    // With ids {5} under code 100, an operator covers camera 5 alone, while an administrator
    // covers every camera but 5. Reading a list without the level therefore gives the opposite
    // answer.
    return nLevel == USER_LEVEL_OPERATOR ? listed : !listed;
}

// Examples: (100, 0) gives 100 and (100, 1) gives -1; (500, 0) gives 500 and (500, 1) gives 5001;
// (700, 0) and (700, 1) both give 700. A form other than 0 or 1 gives -1.
int NormalCode(int nCapability, int nForm)
{
    if (!IsCapability(nCapability))
        return -1;
    if (nForm == 0)
        return nCapability;
    if (nForm != 1)
        return -1;
    // Two-way audio and alarm configuration name devices beside cameras; the
    // device configuration permissions name devices alone, in their one code.
    if (nCapability == 500 || nCapability == 800)
        return nCapability * 10 + 1;
    if (nCapability == 700 || nCapability == 701)
        return nCapability;
    return -1;
}

// Expects a capability id, not a stored code: whatever is not in the resource list counts as menu,
// so 500 answers false but its device code 5001 answers true.
bool IsMenuCapability(int nCapability)
{
    return !IsResourceCapability(nCapability);
}

void DefaultRights(int nLevel, UserRights& oRights)
{
    // Only the two containers are replaced. LoadRights passes a record whose id, name and level
    // are already filled and relies on them staying.
    oRights.menu.clear();
    oRights.resources.clear();
    if (nLevel == USER_LEVEL_OPERATOR) {
        oRights.menu.insert(kExit);
        for (int code : kOperatorCameraCodes)
            oRights.resources[code].bAll = true;
        return;
    }
    for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
        const int cap = PERMISSION_CAPABILITY_SET[i];
        // Both forms are tried: 500 yields 500 and 5001, 100 yields only itself, and 700 yields
        // 700 twice, which the set or map absorbs.
        for (int form = 0; form < 2; ++form) {
            const int code = NormalCode(cap, form);
            if (code < 0)
                continue;
            // For a resource code, indexing the map creates an empty entry. Under the
            // administrators' reading of lists that grants the permission for everything.
            if (IsMenuCapability(cap))
                oRights.menu.insert(code);
            else
                oRights.resources[code];
        }
    }
}

// Builds the rights in a local object and assigns oRights only on success, so a failed read leaves
// the caller's object untouched. The fallback in SessionRights depends on this.
int LoadRights(sqlite3* db, long long lUserId, UserRights& oRights)
{
    Stmt user(db, "SELECT name, level, perm_set FROM users WHERE id=?1");
    user.Bind(1, lUserId);
    if (!user.Step())
        return user.Absent(SVC_ERR_USER_NOT_FOUND);
    UserRights rights;
    rights.lUserId = lUserId;
    rights.strName = user.Text(0);
    rights.nLevel = user.Int(1);
    // perm_set separates a user whose permissions were never stored, who gets the level's
    // defaults, from one stored with none, who really has none.
    if (user.Int(2) == 0) {
        DefaultRights(rights.nLevel, rights);
        oRights = rights;
        return 0;
    }
    // Codes come first and create an entry even where no ids follow; the second query then fills
    // the sets. Without the first, a permission with an empty list would be lost.
    Stmt perms(db, "SELECT code, menu FROM user_perm WHERE user_id=?1");
    perms.Bind(1, lUserId);
    while (perms.Step()) {
        if (perms.Int(1))
            rights.menu.insert(perms.Int(0));
        else
            rights.resources[perms.Int(0)];
    }
    if (const int rc = perms.Finished())
        return rc;
    Stmt res(db, "SELECT code, res_id FROM user_perm_res WHERE user_id=?1");
    res.Bind(1, lUserId);
    while (res.Step())
        rights.resources[res.Int(0)].ids.insert(res.Int64(1));
    if (const int rc = res.Finished())
        return rc;
    oRights = rights;
    return 0;
}

int LoadUserBean(sqlite3* db, long long lUserId, CUserBean& oUser)
{
    UserRights rights;
    if (const int rc = LoadRights(db, lUserId, rights))
        return rc;
    CUserBean user;
    user.lUserId = lUserId;
    user.strUserName = rights.strName;
    user.nUserLevel = rights.nLevel;
    // A row that is missing here without an error leaves the remarks empty; only a failed read
    // ends the call.
    Stmt remarks(db, "SELECT remarks FROM users WHERE id=?1");
    remarks.Bind(1, lUserId);
    if (remarks.Step())
        user.strRemarks = remarks.Text(0);
    else if (const int rc = remarks.Finished())
        return rc;
    user.listMenuPermission.assign(rights.menu.begin(), rights.menu.end());
    // Read at most once and only when an entry covers every camera, so the seeded operator's seven
    // codes share one query.
    std::set<long long> cameras;
    bool camerasRead = false;
    for (const auto& entry : rights.resources) {
        CUserPermissionParam param;
        param.nPermission = entry.first;
        if (entry.second.bAll) {
            if (!camerasRead) {
                if (const int rc = AllCameras(db, cameras))
                    return rc;
                camerasRead = true;
            }
            param.listResourceId.assign(cameras.begin(), cameras.end());
        } else {
            // The ids are passed on as stored, so an administrator's list in the record still
            // names what is withheld.
            param.listResourceId.assign(entry.second.ids.begin(), entry.second.ids.end());
        }
        user.mapResourcePermission[entry.first] = param;
    }
    oUser = user;
    return 0;
}

// Clears the old rows, then writes the record's. Setting perm_set makes LoadRights read these rows
// from now on, even when the record is empty. The "every camera" flag has no column, so a
// spelled-out list is stored as just those ids.
int StoreRights(sqlite3* db, long long lUserId, const CUserBean& oUser)
{
    Stmt clearPerm(db, "DELETE FROM user_perm WHERE user_id=?1");
    clearPerm.Bind(1, lUserId);
    Stmt clearRes(db, "DELETE FROM user_perm_res WHERE user_id=?1");
    clearRes.Bind(1, lUserId);
    Stmt mark(db, "UPDATE users SET perm_set=1 WHERE id=?1");
    mark.Bind(1, lUserId);
    if (!clearPerm.Exec() || !clearRes.Exec() || !mark.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // A code repeated in the record is ignored instead of failing on the primary key (user_id,
    // code).
    auto insertPerm = [&](int nCode, bool bMenu) {
        Stmt st(db, "INSERT OR IGNORE INTO user_perm(user_id, code, menu) VALUES(?1, ?2, ?3)");
        st.Bind(1, lUserId).Bind(2, nCode).Bind(3, bMenu ? 1 : 0);
        return st.Exec();
    };
    for (int code : oUser.listMenuPermission)
        if (!insertPerm(code, true))
            return SVC_ERR_DB_OPERATION_FAILED;
    for (const auto& entry : oUser.mapResourcePermission) {
        // Written even for an empty id list, since this row is what keeps the permission held.
        if (!insertPerm(entry.first, false))
            return SVC_ERR_DB_OPERATION_FAILED;
        for (long long id : entry.second.listResourceId) {
            Stmt st(db, "INSERT OR IGNORE INTO user_perm_res(user_id, code, res_id) VALUES(?1, ?2, ?3)");
            st.Bind(1, lUserId).Bind(2, entry.first).Bind(3, id);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    return 0;
}

std::shared_ptr<const UserRights> SessionRights()
{
    Service& service = Service::Instance();
    if (!service.LoggedIn())
        return nullptr;
    // Both counters are read before the load. If RightsChanged runs during the load, the result is
    // stored under the older number and the next call reads again.
    const unsigned long long session = service.SessionGeneration();
    const unsigned long long generation = g_rightsGeneration.load();
    Cache& cache = SessionCache();
    {
        // The lock covers only the comparison and the copy of the pointer, not the database read.
        // Two threads may thus load at once; each gets a complete snapshot that later changes do
        // not alter.
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (cache.rights && cache.nSession == session && cache.nRights == generation)
            return cache.rights;
    }
    auto rights = std::make_shared<UserRights>();
    sqlite3* db = Store::Instance().Db();
    const SessionUser user = service.User();
    if (!db || LoadRights(db, user.lUserId, *rights) != 0) {
        // Rights that cannot be read grant nothing beyond the level's menu.
        rights->lUserId = user.lUserId;
        rights->strName = user.strName;
        // A super administrator is lowered because Holds and Covers answer true for that level
        // without looking at any data. This result is not cached, so the next call tries the store
        // again.
        rights->nLevel = user.nLevel == USER_LEVEL_SUPER_ADMIN ? USER_LEVEL_ADMIN : user.nLevel;
        return rights;
    }
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.rights = rights;
    cache.nSession = session;
    cache.nRights = generation;
    return rights;
}

// Call it after the write has succeeded. Called earlier, a reader could load the old rows under
// the new number and keep them cached.
void RightsChanged()
{
    ++g_rightsGeneration;
}

bool MaySteer(const UserRights* pRights, long long lChnId)
{
    return !pRights || pRights->Covers(kPtz, lChnId);
}

bool SeesCamera(const UserRights* pRights, long long lChnId)
{
    return !pRights || pRights->Covers(kLive, lChnId) || pRights->Covers(kRemotePlayback, lChnId);
}

bool SessionMaySteer(long long lChnId)
{
    // The temporary shared pointer lives until the end of the full expression, so the raw pointer
    // is valid during the call but must not be kept.
    return MaySteer(SessionRights().get(), lChnId);
}

bool SessionSeesCamera(long long lChnId)
{
    return SeesCamera(SessionRights().get(), lChnId);
}

} // namespace Users
} // namespace Svc


// The default of 0 puts existing users on their level's defaults. The primary keys are what INSERT
// OR IGNORE in StoreRights leans on. SQLite carries out the cascades only on connections where
// foreign keys are enabled.
SVC_MIGRATION("users", 1,
              "ALTER TABLE users ADD COLUMN perm_set INTEGER NOT NULL DEFAULT 0;"
              "CREATE TABLE user_perm(user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
              " code INTEGER NOT NULL, menu INTEGER NOT NULL, PRIMARY KEY(user_id, code));"
              "CREATE TABLE user_perm_res(user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
              " code INTEGER NOT NULL, res_id INTEGER NOT NULL, PRIMARY KEY(user_id, code, res_id));");
