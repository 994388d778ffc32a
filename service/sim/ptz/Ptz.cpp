// PTZ: stored presets per camera channel.
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../Service.h"
#include "../core/Control.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;

namespace {

const int kVideoChannel = 0;

// 0 for a video channel, 2018 for none, 1001 when the store cannot tell.
int CheckVideoChannel(sqlite3* db, CHN_ID lChnId)
{
    Stmt st(db, "SELECT 1 FROM channels WHERE id=?1 AND kind=?2");
    st.Bind(1, static_cast<long long>(lChnId)).Bind(2, kVideoChannel);
    return st.Step() ? 0 : st.Absent(SVC_ERR_CAMERA_NOT_FOUND);
}

} // namespace

int CServiceManager::PtzGetPresetList(CHN_ID lChnId, std::list<CResourceBean>& listPreset)
{
    listPreset.clear();
    return Run("PtzGetPresetList", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        if (const int rc = CheckVideoChannel(db, lChnId))
            return rc;
        // A camera without PTZ simply has no presets.
        Stmt st(db, "SELECT number, name FROM ptz_presets WHERE chn_id=?1 ORDER BY number");
        st.Bind(1, static_cast<long long>(lChnId));
        while (st.Step())
            listPreset.emplace_back(st.Int64(0), st.Text(1));
        return st.Finished();
    });
}

SVC_MIGRATION("ptz", 1,
              "CREATE TABLE ptz_presets(chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,"
              " number INTEGER NOT NULL, name TEXT NOT NULL, PRIMARY KEY(chn_id, number));");
