// The live history: the channels a user last played live, newest first, kept
// per user name so that it follows the user from session to session.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <QtCore/QSet>

#include <sqlite3.h>

using namespace Svc;

namespace {

// The service keeps this many channels per user; older ones drop off.
const int kHistoryLength = 100;

int NeedUser(std::string& strUser)
{
    Service& service = Service::Instance();
    strUser = service.User().strName;
    return 0;
}

} // namespace

int CServiceManager::HisAddHistoryItems(std::list<long long>& listChnId)
{
    return Run("HisAddHistoryItems", [&]() -> int {
        std::string user;
        if (const int rc = NeedUser(user))
            return rc;
        for (long long id : listChnId)
            if (id <= 0)
                return SVC_ERR_INVALID_PARAMETER;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The first of the list ends up newest: insert it last.
            for (auto it = listChnId.rbegin(); it != listChnId.rend(); ++it) {
                Stmt known(db, "SELECT 1 FROM channels WHERE id=?1");
                known.Bind(1, *it);
                if (!known.Step()) {
                    if (const int rc = known.Finished())
                        return rc;
                    SVC_LOG(3, QStringLiteral("History: unknown channel [%1]").arg(*it));
                    continue;
                }
                Stmt drop(db, "DELETE FROM live_history WHERE user=?1 AND chn_id=?2");
                drop.Bind(1, user).Bind(2, *it);
                Stmt add(db, "INSERT INTO live_history(user, seq, chn_id)"
                             " SELECT ?1, COALESCE(MAX(seq), 0) + 1, ?2 FROM live_history WHERE user=?1");
                add.Bind(1, user).Bind(2, *it);
                if (!drop.Exec() || !add.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            Stmt trim(db, "DELETE FROM live_history WHERE user=?1 AND chn_id NOT IN"
                          " (SELECT chn_id FROM live_history WHERE user=?1 ORDER BY seq DESC LIMIT ?2)");
            trim.Bind(1, user).Bind(2, kHistoryLength);
            return trim.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
        return rc;
    });
}

int CServiceManager::HisDelHistoryAllItems()
{
    return Run("HisDelHistoryAllItems", [&]() -> int {
        std::string user;
        if (const int rc = NeedUser(user))
            return rc;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "DELETE FROM live_history WHERE user=?1");
            st.Bind(1, user);
            return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
        });
    });
}

int CServiceManager::HisDelHistoryItem(const QSet<long long>& setChnId)
{
    return Run("HisDelHistoryItem", [&]() -> int {
        std::string user;
        if (const int rc = NeedUser(user))
            return rc;
        return Store::Instance().Write([&](sqlite3* db) -> int {
            for (long long id : setChnId) {
                Stmt st(db, "DELETE FROM live_history WHERE user=?1 AND chn_id=?2");
                st.Bind(1, user).Bind(2, id);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            return 0;
        });
    });
}

int CServiceManager::HisGetHistoryList(std::list<long long>& listChnId)
{
    listChnId.clear();
    return Run("HisGetHistoryList", [&]() -> int {
        std::string user;
        if (const int rc = NeedUser(user))
            return rc;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Stmt st(db, "SELECT chn_id FROM live_history WHERE user=?1 ORDER BY seq DESC");
        st.Bind(1, user);
        while (st.Step())
            listChnId.push_back(st.Int64(0));
        return st.Finished();
    });
}

namespace Svc {
SVC_MIGRATION("live_history", 1,
              "CREATE TABLE live_history(user TEXT NOT NULL COLLATE NOCASE, seq INTEGER NOT NULL, chn_id INTEGER NOT NULL,"
              " PRIMARY KEY(user, chn_id));"
              "CREATE INDEX live_history_seq ON live_history(user, seq);");
} // namespace Svc
