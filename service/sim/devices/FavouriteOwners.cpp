/*
 * Climbs from an organisation through its parents, one query a level, to the root folder, whose
 * owner_id decides for the whole branch.
 */
#include "FavouriteOwners.h"

#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Store.h"

namespace Svc {
namespace Favourites {

int CheckOwner(sqlite3* pDb, long long lOrgId)
{
    // With nobody logged in, user stays 0 and owns no folder.
    const long long user = Service::Instance().LoggedIn() ? Service::Instance().User().lUserId : 0;
    long long id = lOrgId;
    for (int depth = 0; depth <= kMaxDepth + 1; ++depth) {
        Stmt st(pDb, "SELECT parent_id, kind, owner_id FROM orgs WHERE id=?1");
        st.Bind(1, id);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        // Only the starting id may be of another kind.
        if (st.Int(1) != kFolderKind)
            return depth == 0 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
        if (st.Int64(0) <= 0)
            return user > 0 && st.Int64(2) == user ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
        id = st.Int64(0);
    }
    return SVC_ERR_OBJECT_NOT_FOUND;
}

} // namespace Favourites
} // namespace Svc
