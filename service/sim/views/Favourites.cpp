// Favourites: the root folder of the favourites tree and the folders below it
// (organisations of kind 3), and which channels each folder holds. Every user
// has a tree of their own: a folder of another user's tree answers as one
// that does not exist.
#include "../devices/ChannelGroups.h"
#include "../devices/FavouriteOwners.h"

#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Names.h"
#include "../core/Control.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kFavFolderKind = Favourites::kFolderKind;
const int kFavMaxDepth = Favourites::kMaxDepth;
const int kFavMaxName = 64;

// The level of a favourites folder (the root is 1), 0 when the id is no
// favourites folder: 0, or 1001 when the tree cannot be read.
int FavFolderDepth(sqlite3* db, long long lOrgId, int& nDepth)
{
    nDepth = 0;
    for (long long id = lOrgId; id > 0 && nDepth <= kFavMaxDepth + 1; ++nDepth) {
        Stmt st(db, "SELECT parent_id, kind FROM orgs WHERE id=?1");
        st.Bind(1, id);
        if (!st.Step())
            return st.Finished();
        if (st.Int(1) != kFavFolderKind)
            return SVC_OK;
        id = st.Int64(0);
    }
    return SVC_OK;
}

// 0, 8 when the id is no favourites folder, or 1001.
int IsFavFolder(sqlite3* db, long long lOrgId)
{
    Stmt st(db, "SELECT 1 FROM orgs WHERE id=?1 AND kind=?2");
    st.Bind(1, lOrgId).Bind(2, kFavFolderKind);
    return st.Step() ? int(SVC_OK) : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
}

// 2032 when another folder directly in the parent already has the name
// (exact), 0, or 1001.
int FavSiblingNamed(sqlite3* db, long long lParentId, const std::string& strName, long long lExcept)
{
    Stmt st(db, "SELECT 1 FROM orgs WHERE parent_id=?1 AND kind=?2 AND name=?3 AND id<>?4");
    st.Bind(1, lParentId).Bind(2, kFavFolderKind).Bind(3, strName).Bind(4, lExcept);
    return st.Clash(SVC_ERR_ORG_NAME_EXISTS);
}

// The rights key of a call on an organisation: a shared channel group needs
// the right to change the site's groups (its own rows), a favourites folder
// is its owner's and needs only the session.
long long RightsKey(long long lOrgId)
{
    return ChannelGroups::IsGroup(lOrgId) == 0 ? ChannelGroups::kKind : kAnyKey;
}

void RaiseFavChange(long long lOrgId)
{
    Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, lOrgId);
}

// The session user's root folder (0 when none yet), or 1001.
int OwnRoot(sqlite3* db, long long lUserId, long long& lRootId)
{
    lRootId = 0;
    Stmt st(db, "SELECT id FROM orgs WHERE parent_id=0 AND kind=?1 AND owner_id=?2 ORDER BY id LIMIT 1");
    st.Bind(1, kFavFolderKind).Bind(2, lUserId);
    if (st.Step())
        lRootId = st.Int64(0);
    return lRootId ? 0 : st.Finished();
}

// The session user's folders (the root and every folder below it), for a
// statement with "IN mine".
const char* const kMineCte = "WITH RECURSIVE mine(id) AS ("
                             " SELECT id FROM orgs WHERE parent_id=0 AND kind=3 AND owner_id=?9"
                             " UNION ALL SELECT o.id FROM orgs o JOIN mine m ON o.parent_id=m.id WHERE o.kind=3) ";

} // namespace

// The session user's root folder. The site's own root is its first
// administrator's; any other user gets a root of the same name at the first
// ask. A site without favourites has no roots.
int CServiceManager::GetCollectRoot(long long& lRootId)
{
    return Run("GetCollectRoot", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        const long long user = Service::Instance().User().lUserId;
        long long root = 0;
        if (const int rc = OwnRoot(db, user, root))
            return rc;
        if (root == 0) {
            const int rc = Store::Instance().Write([&](sqlite3* w) -> int {
                Stmt claim(w, "UPDATE orgs SET owner_id=COALESCE((SELECT id FROM users ORDER BY level, id LIMIT 1), 0)"
                              " WHERE parent_id=0 AND kind=?1 AND owner_id=0");
                claim.Bind(1, kFavFolderKind);
                if (!claim.Exec())
                    return int(SVC_ERR_DB_OPERATION_FAILED);
                if (const int read = OwnRoot(w, user, root))
                    return read;
                if (root != 0)
                    return int(SVC_OK);
                Stmt site(w, "SELECT name FROM orgs WHERE parent_id=0 AND kind=?1 ORDER BY id LIMIT 1");
                site.Bind(1, kFavFolderKind);
                if (!site.Step())
                    return site.Absent(SVC_ERR_OBJECT_NOT_FOUND);
                const std::string name = site.Text(0);
                Stmt make(w, "INSERT INTO orgs(parent_id, kind, name, text2, sort, owner_id) VALUES(0, ?1, ?2, '', 0, ?3)");
                make.Bind(1, kFavFolderKind).Bind(2, name).Bind(3, user);
                if (!make.Exec())
                    return int(SVC_ERR_DB_OPERATION_FAILED);
                root = sqlite3_last_insert_rowid(w);
                return int(SVC_OK);
            });
            if (rc != 0)
                return rc;
        }
        lRootId = root;
        return 0;
    });
}

// Takes a channel out of every favourites folder of the session user.
int CServiceManager::AvDelOneChn(long long lChnId)
{
    return Run("AvDelOneChn", [&]() -> int {
        const long long user = Service::Instance().User().lUserId;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, (std::string(kMineCte) + "DELETE FROM org_channels WHERE channel_id=?1 AND org_id IN mine").c_str());
            st.Bind(1, lChnId).Bind(9, user);
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc == SVC_OK) {
            Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, lChnId);
            Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
        }
        return rc;
    });
}

// Puts channels into a favourites folder (the root or one below it); a
// channel already there keeps its place.
int CServiceManager::AvAddChnsByOrg(long long lOrgId, const QSet<long long>& setChnId)
{
    return RunKeyed("AvAddChnsByOrg", RightsKey(lOrgId), [&]() -> int {
        if (ChannelGroups::IsGroup(lOrgId) == 0)
            return ChannelGroups::AddChannels(lOrgId, setChnId);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt folder(db, "SELECT 1 FROM orgs WHERE id=?1 AND kind=?2");
            folder.Bind(1, lOrgId).Bind(2, kFavFolderKind);
            if (!folder.Step())
                return folder.Finished() ? folder.Finished() : int(SVC_ERR_OBJECT_NOT_FOUND);
            if (const int other = Favourites::CheckOwner(db, lOrgId))
                return other;
            for (long long id : setChnId) {
                Stmt st(db, "INSERT OR IGNORE INTO org_channels(org_id, channel_id, sort)"
                            " SELECT ?1, c.id, (SELECT COALESCE(MAX(sort), 0) + 1 FROM org_channels WHERE org_id=?1)"
                            " FROM channels c WHERE c.id=?2");
                st.Bind(1, lOrgId).Bind(2, id);
                if (!st.Exec())
                    return int(SVC_ERR_DB_OPERATION_FAILED);
                if (sqlite3_changes(db) == 0) {
                    Stmt known(db, "SELECT 1 FROM channels WHERE id=?1");
                    known.Bind(1, id);
                    if (!known.Step())
                        return known.Finished() ? known.Finished() : int(SVC_ERR_CAMERA_NOT_FOUND);
                }
            }
            return int(SVC_OK);
        });
        if (rc == SVC_OK) {
            Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, lOrgId);
            Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
        }
        return rc;
    });
}

// Creates a favourites folder inside another; the new id is written back.
// Only favourites folders are made here.
int CServiceManager::AddOrgInfo(COrgBean& oOrg)
{
    const long long key = oOrg.nOrgType == ChannelGroups::kKind ? ChannelGroups::kKind : kAnyKey;
    return RunKeyed("AddOrgInfo", key, [&]() -> int {
        if (oOrg.nOrgType == ChannelGroups::kKind)
            return ChannelGroups::Add(oOrg);
        if (oOrg.nOrgType != kFavFolderKind)
            return int(SVC_ERR_NOT_SUPPORTED);
        if (const int invalid = CheckText(oOrg.strOrgName, Name(kFavMaxName)))
            return invalid;
        long long lId = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            int depth = 0;
            if (const int rc2 = FavFolderDepth(db, oOrg.lParentId, depth))
                return rc2;
            if (depth == 0)
                return int(SVC_ERR_OBJECT_NOT_FOUND);
            if (const int other = Favourites::CheckOwner(db, oOrg.lParentId))
                return other;
            if (depth >= kFavMaxDepth)
                return int(SVC_ERR_RANGE_EXCEEDED);
            if (const int taken = FavSiblingNamed(db, oOrg.lParentId, oOrg.strOrgName, 0))
                return taken;
            Stmt st(db, "INSERT INTO orgs(parent_id, kind, name, text2, sort)"
                        " VALUES(?1, ?2, ?3, ?4, (SELECT COALESCE(MAX(sort), 0) + 1 FROM orgs WHERE parent_id=?1))");
            st.Bind(1, oOrg.lParentId).Bind(2, kFavFolderKind).Bind(3, oOrg.strOrgName).Bind(4, oOrg.strText2);
            if (!st.Exec())
                return int(SVC_ERR_DB_OPERATION_FAILED);
            lId = sqlite3_last_insert_rowid(db);
            return int(SVC_OK);
        });
        if (rc == SVC_OK) {
            oOrg.lOrgId = lId;
            RaiseFavChange(lId);
        }
        return rc;
    });
}

// Renames a favourites folder below the root; the other fields stay.
int CServiceManager::ModifyOrgInfo(COrgBean oOrg)
{
    return RunKeyed("ModifyOrgInfo", RightsKey(oOrg.lOrgId), [&]() -> int {
        if (ChannelGroups::IsGroup(oOrg.lOrgId) == 0)
            return ChannelGroups::Rename(oOrg);
        if (const int invalid = CheckText(oOrg.strOrgName, Name(kFavMaxName)))
            return invalid;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt cur(db, "SELECT parent_id, kind FROM orgs WHERE id=?1");
            cur.Bind(1, oOrg.lOrgId);
            if (!cur.Step())
                return cur.Finished() ? cur.Finished() : int(SVC_ERR_OBJECT_NOT_FOUND);
            if (cur.Int(1) != kFavFolderKind)
                return int(SVC_ERR_NOT_SUPPORTED);
            if (const int other = Favourites::CheckOwner(db, oOrg.lOrgId))
                return other;
            const long long parent = cur.Int64(0);
            if (parent <= 0)
                return int(SVC_ERR_INVALID_PARAMETER);
            if (const int taken = FavSiblingNamed(db, parent, oOrg.strOrgName, oOrg.lOrgId))
                return taken;
            Stmt st(db, "UPDATE orgs SET name=?2 WHERE id=?1");
            st.Bind(1, oOrg.lOrgId).Bind(2, oOrg.strOrgName);
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc == SVC_OK)
            RaiseFavChange(oOrg.lOrgId);
        return rc;
    });
}

// Deletes favourites folders with the channels they list, all or none: the
// root, a folder holding folders or an unknown id refuses the whole call.
int CServiceManager::BatchDeleteOrgInfo(const std::list<long long>& listOrgId)
{
    // The first id decides which kind the whole call is for.
    const long long key = listOrgId.empty() ? kAnyKey : RightsKey(listOrgId.front());
    return RunKeyed("BatchDeleteOrgInfo", key, [&]() -> int {
        if (listOrgId.empty())
            return int(SVC_ERR_INVALID_PARAMETER);
        if (ChannelGroups::IsGroup(listOrgId.front()) == 0)
            return ChannelGroups::Delete(listOrgId);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (long long id : listOrgId) {
                Stmt cur(db, "SELECT parent_id, kind FROM orgs WHERE id=?1");
                cur.Bind(1, id);
                if (!cur.Step())
                    return cur.Finished() ? cur.Finished() : int(SVC_ERR_OBJECT_NOT_FOUND);
                if (cur.Int(1) != kFavFolderKind)
                    return int(SVC_ERR_NOT_SUPPORTED);
                if (const int other = Favourites::CheckOwner(db, id))
                    return other;
                if (cur.Int64(0) <= 0)
                    return int(SVC_ERR_INVALID_PARAMETER);
                Stmt sub(db, "SELECT 1 FROM orgs WHERE parent_id=?1");
                sub.Bind(1, id);
                if (const int rc2 = sub.Clash(SVC_ERR_INVALID_PARAMETER))
                    return rc2;
            }
            for (long long id : listOrgId) {
                Stmt chn(db, "DELETE FROM org_channels WHERE org_id=?1");
                chn.Bind(1, id);
                Stmt org(db, "DELETE FROM orgs WHERE id=?1");
                org.Bind(1, id);
                if (!chn.Exec() || !org.Exec())
                    return int(SVC_ERR_DB_OPERATION_FAILED);
            }
            return int(SVC_OK);
        });
        if (rc == SVC_OK)
            RaiseFavChange(listOrgId.front());
        return rc;
    });
}

// Takes channels out of one favourites folder; ids it does not hold are
// passed over.
int CServiceManager::AvDelChnsByOrg(long long lOrgId, const QSet<long long>& setChnId)
{
    return RunKeyed("AvDelChnsByOrg", RightsKey(lOrgId), [&]() -> int {
        if (ChannelGroups::IsGroup(lOrgId) == 0)
            return ChannelGroups::RemoveChannels(lOrgId, setChnId);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int rc2 = IsFavFolder(db, lOrgId))
                return rc2;
            if (const int other = Favourites::CheckOwner(db, lOrgId))
                return other;
            for (long long id : setChnId) {
                Stmt st(db, "DELETE FROM org_channels WHERE org_id=?1 AND channel_id=?2");
                st.Bind(1, lOrgId).Bind(2, id);
                if (!st.Exec())
                    return int(SVC_ERR_DB_OPERATION_FAILED);
            }
            return int(SVC_OK);
        });
        if (rc == SVC_OK) {
            Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, lOrgId);
            Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
        }
        return rc;
    });
}

namespace Svc {
// The root of each user's favourites tree names its owner (a user id; 0 is
// the site's root before its first administrator takes it).
SVC_MIGRATION("favourites", 1, "ALTER TABLE orgs ADD COLUMN owner_id INTEGER NOT NULL DEFAULT 0;");
} // namespace Svc
