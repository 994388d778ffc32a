// The site's users as other users see them: name, level and remarks, never
// a password or its hash.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../Service.h"
#include "../core/Control.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;

int CServiceManager::UserQueryElement(std::list<CUserBean>& listUser)
{
    return Run("UserQueryElement", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt st(db, "SELECT id, name, level, remarks FROM users ORDER BY id");
        std::list<CUserBean> users;
        while (st.Step()) {
            CUserBean u;
            u.lUserId = st.Int64(0);
            u.strUserName = st.Text(1);
            u.nUserLevel = st.Int(2);
            u.strRemarks = st.Text(3);
            users.push_back(std::move(u));
        }
        if (st.Finished() != 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        listUser.swap(users);
        return 0;
    });
}
