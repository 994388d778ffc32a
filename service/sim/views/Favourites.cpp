// Favourites: the root folder of the favourites tree (organisations of kind 3).
#include "ServiceManager.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "../Service.h"
#include "../core/Control.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;

namespace {
const int kFavouritesKind = 3;
}

int CServiceManager::GetCollectRoot(long long& lRootId)
{
    return Run("GetCollectRoot", [&]() -> int {
        if (!Service::Instance().LoggedIn())
            return 2022;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return 1000;
        Stmt st(db, "SELECT id FROM orgs WHERE parent_id=0 AND kind=?1 ORDER BY id LIMIT 1");
        st.Bind(1, kFavouritesKind);
        if (!st.Step())
            return st.Error() == SQLITE_DONE ? 8 : 1001;
        lRootId = st.Int64(0);
        return 0;
    });
}

// Takes a channel out of every favourites folder.
int CServiceManager::AvDelOneChn(long long lChnId)
{
    return Run("AvDelOneChn", [&]() -> int {
        if (!Service::Instance().LoggedIn())
            return int(SVC_ERR_USER_OFFLINE);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "DELETE FROM org_channels WHERE channel_id=?1 AND org_id IN (SELECT id FROM orgs WHERE kind=?2)");
            st.Bind(1, lChnId).Bind(2, kFavouritesKind);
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
    return Run("AvAddChnsByOrg", [&]() -> int {
        if (!Service::Instance().LoggedIn())
            return int(SVC_ERR_USER_OFFLINE);
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt folder(db, "SELECT 1 FROM orgs WHERE id=?1 AND kind=?2");
            folder.Bind(1, lOrgId).Bind(2, kFavouritesKind);
            if (!folder.Step())
                return folder.Finished() ? folder.Finished() : int(SVC_ERR_OBJECT_NOT_FOUND);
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
