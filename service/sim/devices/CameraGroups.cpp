// Device-management camera groups: renaming and deleting them, and the
// cameras they hold. A camera is in one group at most: importing it into a
// group takes it out of the one it was in.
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

// The camera name limit is applied in bytes, not characters: 42 characters of three bytes each fit
// in 128, 43 do not.
const int kGroupNameLimit = 64;
const size_t kCameraNameBytes = 128;
const int kGroupVideoKind = 0;

// 0, 8 when the id is no video channel, or 1001.
int IsVideoChannel(sqlite3* db, long long lChnId)
{
    // Alarm points share the channels table, so the kind is tested along with the id; this keeps
    // them out of the groups and out of camera renaming.
    Stmt st(db, "SELECT 1 FROM channels WHERE id=?1 AND kind=?2");
    st.Bind(1, lChnId).Bind(2, kGroupVideoKind);
    return st.Step() ? 0 : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
}

// For changes of membership, which concern listeners to groups and to channels alike. Callers
// raise these only after the write has succeeded, so a refused change is not announced.
void GroupsChanged()
{
    Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED);
    Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED);
}

} // namespace

int CServiceManager::GroupModifyElement(CGroupBean& oGroup)
{
    return Run("GroupModifyElement", [&]() -> int {
        if (const int invalid = CheckText(oGroup.strName, Name(kGroupNameLimit)))
            return invalid;
        const QString name = QString::fromUtf8(oGroup.strName.c_str());
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // An UPDATE that matches no row still succeeds in SQLite, so a missing group must be
            // found out beforehand. When Step gives no row, Finished separates a failed query from
            // an empty one.
            Stmt group(db, "SELECT 1 FROM camera_groups WHERE id=?1");
            group.Bind(1, oGroup.nGroupId);
            if (!group.Step())
                return group.Finished() ? SVC_ERR_DB_OPERATION_FAILED : SVC_ERR_OBJECT_NOT_FOUND;
            // The group's own row is left out, so renaming Lobby to LOBBY passes, while another
            // group called lobby refuses it. NOCASE folds ASCII letters only, so names that differ
            // in the case of an accented letter do not clash.
            Stmt taken(db, "SELECT 1 FROM camera_groups WHERE name=?1 COLLATE NOCASE AND id<>?2");
            taken.Bind(1, name).Bind(2, oGroup.nGroupId);
            if (const int rc2 = taken.Clash(SVC_ERR_ORG_NAME_EXISTS))
                return rc2;
            Stmt st(db, "UPDATE camera_groups SET name=?2 WHERE id=?1");
            st.Bind(1, oGroup.nGroupId).Bind(2, name);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Camera group renamed [%1]").arg(oGroup.nGroupId));
        Service::Instance().Raise(SVC_EVENT_ORGS_CHANGED, oGroup.nGroupId);
        return 0;
    });
}

// The group's cameras stay with their devices; they are in no group then.
int CServiceManager::GroupDelElement(long long lGroupId)
{
    return Run("GroupDelElement", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // For an unknown group this deletes nothing and still succeeds; the row count at the
            // end finds it out.
            Stmt cams(db, "DELETE FROM group_cameras WHERE group_id=?1");
            cams.Bind(1, lGroupId);
            if (!cams.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            Stmt st(db, "DELETE FROM camera_groups WHERE id=?1");
            st.Bind(1, lGroupId);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // sqlite3_changes reports on the latest completed INSERT, UPDATE or DELETE, so no such
            // statement may come between the group's delete and this line. An unknown id gives 0.
            return sqlite3_changes(db) == 1 ? 0 : SVC_ERR_OBJECT_NOT_FOUND;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Camera group deleted [%1]").arg(lGroupId));
        GroupsChanged();
        return 0;
    });
}

// All or nothing: a camera that is not one refuses the whole import.
int CServiceManager::GroupImportCamera(long long lGroupId, std::list<long long>& listCameraId)
{
    return Run("GroupImportCamera", [&]() -> int {
        if (listCameraId.empty())
            return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt group(db, "SELECT 1 FROM camera_groups WHERE id=?1");
            group.Bind(1, lGroupId);
            if (!group.Step())
                return group.Finished() ? SVC_ERR_DB_OPERATION_FAILED : SVC_ERR_OBJECT_NOT_FOUND;
            // Each camera is checked just before its own rows change, so a refusal can come after
            // earlier ones were moved. Importing all or nothing therefore depends on Write undoing
            // the work when the callback returns an error.
            for (long long chnId : listCameraId) {
                if (const int rc2 = IsVideoChannel(db, chnId))
                    return rc2;
                // Only membership of other groups is removed; a camera already in this group keeps
                // its row and so its place in the order.
                Stmt out(db, "DELETE FROM group_cameras WHERE chn_id=?1 AND group_id<>?2");
                out.Bind(1, chnId).Bind(2, lGroupId);
                // The new place is one above the highest sort of all groups: after 7 come 8 and 9,
                // in list order. In an empty table MAX still yields one row, holding null, and
                // COALESCE makes the first place 1.
                Stmt in(db, "INSERT OR IGNORE INTO group_cameras(group_id, chn_id, sort)"
                            " SELECT ?1, ?2, COALESCE(MAX(sort), 0) + 1 FROM group_cameras");
                in.Bind(1, lGroupId).Bind(2, chnId);
                // The delete has to run before the insert, so that the camera has left its old
                // group by then; the || keeps that order and skips the insert if the delete
                // failed.
                if (!out.Exec() || !in.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Cameras imported into group [%1]").arg(lGroupId));
        GroupsChanged();
        return 0;
    });
}

int CServiceManager::GroupSetCamera(long long lCameraId, const std::string& strName)
{
    return Run("GroupSetCamera", [&]() -> int {
        if (const int invalid = CheckText(strName, Name(kCameraNameBytes).InBytes()))
            return invalid;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Also catches an unknown id, which the UPDATE alone would let pass as a success.
            if (const int rc2 = IsVideoChannel(db, lCameraId))
                return rc2;
            Stmt st(db, "UPDATE channels SET name=?2 WHERE id=?1");
            st.Bind(1, lCameraId).Bind(2, strName);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Camera renamed [%1]").arg(lCameraId));
        Service::Instance().Raise(SVC_EVENT_CHANNELS_CHANGED);
        return 0;
    });
}

int CServiceManager::GroupDeleteCamera(std::list<long long>& listCameraId)
{
    return Run("GroupDeleteCamera", [&]() -> int {
        if (listCameraId.empty())
            return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (long long chnId : listCameraId) {
                // No group is asked for, as a camera sits in one at most. An id that is in no
                // group deletes nothing and still counts as success, so repeated ids do no harm.
                Stmt st(db, "DELETE FROM group_cameras WHERE chn_id=?1");
                st.Bind(1, chnId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
        if (rc != 0)
            return rc;
        GroupsChanged();
        return 0;
    });
}
