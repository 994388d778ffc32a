// Channel groups of the logical tree; see ChannelGroups.h. Every change is
// one transaction and is reported (36, and 35 when channels moved) after it.
#include "ChannelGroups.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;

namespace {

// Keeps the channel groups in the orgs table and their channel links in org_channels. Each change
// runs its checks and its statements inside one Store write, so a check that fails returns its
// code before anything is reported. RequireGroup and SiblingNamed are the checks the operations
// share, and both read through the connection of the running write. After a write that returned 0,
// Changed raises the events. ModifyChnInfo renames a channel the same way but raises only the
// channel event.
const size_t kMaxName = 64;

// 2032 when another group directly in the parent has the name, 0, or 1001.
int SiblingNamed(sqlite3* db, long long lParentId, const std::string& strName, long long lExcept)
{
    // NOCASE folds ASCII letters only. Rename passes its own id as ?4, so group 5 can go from
    // "Gate" to "GATE" without clashing with itself; Add has no id yet and passes 0.
    Stmt st(db, "SELECT 1 FROM orgs WHERE parent_id=?1 AND kind=?2 AND name=?3 COLLATE NOCASE AND id<>?4");
    st.Bind(1, lParentId).Bind(2, ChannelGroups::kKind).Bind(3, strName).Bind(4, lExcept);
    return st.Clash(SVC_ERR_ORG_NAME_EXISTS);
}

int RequireGroup(sqlite3* db, long long lOrgId)
{
    // The kind is part of the lookup, so the id of another sort of organisation reads as not
    // found. This keeps the group operations off the rest of the tree.
    Stmt st(db, "SELECT 1 FROM orgs WHERE id=?1 AND kind=?2");
    st.Bind(1, lOrgId).Bind(2, ChannelGroups::kKind);
    return st.Step() ? 0 : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
}

// Call it only once the write has returned 0, so that whoever reacts to the event reads the new
// state.
void Changed(long long lOrgId, bool bChannels)
{
    Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, lOrgId);
    if (bChannels)
        Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
}

} // namespace

namespace Svc {
namespace ChannelGroups {

int IsGroup(long long lOrgId)
{
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    return RequireGroup(db, lOrgId);
}

int Add(COrgBean& oOrg)
{
    if (const int invalid = CheckText(oOrg.strOrgName, Name(kMaxName)))
        return invalid;
    // Filled inside the write and copied to the caller's bean only after success; a refused Add
    // leaves oOrg as it was.
    long long id = 0;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        if (oOrg.lParentId != 0)
            if (const int missing = RequireGroup(db, oOrg.lParentId))
                return missing;
        if (const int taken = SiblingNamed(db, oOrg.lParentId, oOrg.strOrgName, 0))
            return taken;
        // The new group goes last: sort is one above the highest among all children of the parent,
        // whatever their kind, and 1 under an empty parent.
        Stmt st(db, "INSERT INTO orgs(parent_id, kind, name, text2, sort)"
                    " VALUES(?1, ?2, ?3, '', (SELECT COALESCE(MAX(sort), 0) + 1 FROM orgs WHERE parent_id=?1))");
        st.Bind(1, oOrg.lParentId).Bind(2, kKind).Bind(3, oOrg.strOrgName);
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Has to be read on this connection before any other insert, as SQLite keeps only the
        // latest row id.
        id = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc != 0)
        return rc;
    oOrg.lOrgId = id;
    oOrg.nOrgType = kKind;
    SVC_LOG(2, QStringLiteral("Channel group added [%1]").arg(id));
    Changed(id, false);
    return 0;
}

int Rename(const COrgBean& oOrg)
{
    if (const int invalid = CheckText(oOrg.strOrgName, Name(kMaxName)))
        return invalid;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // The parent comes from the stored row and not from oOrg.lParentId, so a caller needs to
        // fill in only the id and the new name.
        Stmt cur(db, "SELECT parent_id FROM orgs WHERE id=?1 AND kind=?2");
        cur.Bind(1, oOrg.lOrgId).Bind(2, kKind);
        if (!cur.Step())
            return cur.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        if (const int taken = SiblingNamed(db, cur.Int64(0), oOrg.strOrgName, oOrg.lOrgId))
            return taken;
        Stmt st(db, "UPDATE orgs SET name=?2 WHERE id=?1");
        st.Bind(1, oOrg.lOrgId).Bind(2, oOrg.strOrgName);
        return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
    if (rc == 0)
        Changed(oOrg.lOrgId, false);
    return rc;
}

int Delete(const std::list<long long>& listOrgId)
{
    if (listOrgId.empty())
        return SVC_ERR_INVALID_PARAMETER;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // An id that is already gone, because it or a group above it came earlier in the list,
        // counts as missing and refuses the whole call.
        for (long long id : listOrgId) {
            if (const int missing = RequireGroup(db, id))
                return missing;
            // Collects the group and the groups below it at any depth. UNION drops ids already
            // found, so the recursion ends even if parents formed a loop.
            Stmt tree(db, "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION SELECT o.id FROM orgs o JOIN sub ON o.parent_id=sub.id"
                          " WHERE o.kind=?2) SELECT id FROM sub");
            tree.Bind(1, id).Bind(2, kKind);
            // The ids are gathered first so that the deletes do not change orgs while the
            // recursive query is still reading it.
            std::list<long long> all;
            while (tree.Step())
                all.push_back(tree.Int64(0));
            if (const int read = tree.Finished())
                return read;
            for (long long gone : all) {
                Stmt chn(db, "DELETE FROM org_channels WHERE org_id=?1");
                chn.Bind(1, gone);
                Stmt org(db, "DELETE FROM orgs WHERE id=?1");
                org.Bind(1, gone);
                if (!chn.Exec() || !org.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
        }
        return 0;
    });
    // One pair of events covers the whole list and names only its first id.
    if (rc == 0)
        Changed(listOrgId.front(), true);
    return rc;
}

int AddChannels(long long lOrgId, const QSet<long long>& setChnId)
{
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        if (const int missing = RequireGroup(db, lOrgId))
            return missing;
        for (long long id : setChnId) {
            // One unknown channel refuses the whole set, including channels already linked in this
            // loop.
            Stmt known(db, "SELECT 1 FROM channels WHERE id=?1");
            known.Bind(1, id);
            if (!known.Step())
                return known.Absent(SVC_ERR_CAMERA_NOT_FOUND);
            // A channel already in the group hits the primary key and is skipped, keeping its old
            // position. New ones go to the end: with a highest sort of 4 they get 5, 6 and so on,
            // in the set's own unspecified order.
            Stmt st(db, "INSERT OR IGNORE INTO org_channels(org_id, channel_id, sort)"
                        " VALUES(?1, ?2, (SELECT COALESCE(MAX(sort), 0) + 1 FROM org_channels WHERE org_id=?1))");
            st.Bind(1, lOrgId).Bind(2, id);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return 0;
    });
    if (rc == 0)
        Changed(lOrgId, true);
    return rc;
}

int RemoveChannels(long long lOrgId, const QSet<long long>& setChnId)
{
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        if (const int missing = RequireGroup(db, lOrgId))
            return missing;
        for (long long id : setChnId) {
            // A channel that is not in the group deletes no row and is no error, so removing twice
            // also returns 0.
            Stmt st(db, "DELETE FROM org_channels WHERE org_id=?1 AND channel_id=?2");
            st.Bind(1, lOrgId).Bind(2, id);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
        return 0;
    });
    if (rc == 0)
        Changed(lOrgId, true);
    return rc;
}

} // namespace ChannelGroups
} // namespace Svc

// A channel's name: only the id and the new name are read.
int CServiceManager::ModifyChnInfo(CChannelBean& oChn)
{
    return Run("ModifyChnInfo", [&]() -> int {
        if (const int invalid = CheckText(oChn.strChnName, Name(kMaxName)))
            return invalid;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "UPDATE channels SET name=?2 WHERE id=?1");
            st.Bind(1, oChn.lChnId).Bind(2, oChn.strChnName);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // An UPDATE that matches no row still succeeds, so the row count tells an unknown id.
            // SQLite counts matched rows, so setting the name a channel already has gives 1 and
            // passes.
            return sqlite3_changes(db) == 0 ? int(SVC_ERR_CAMERA_NOT_FOUND) : 0;
        });
        if (rc == 0) {
            SVC_LOG(2, QStringLiteral("Channel renamed [%1]").arg(oChn.lChnId));
            Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED, 0);
        }
        return rc;
    });
}
