// Favourites: the root folder of the favourites tree (organisations of kind 3).
#include "ServiceManager.h"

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
    return Run("GetCollectRoot", [&] {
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
