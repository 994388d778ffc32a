// Central (server) recording started from a window: a mark per window in the
// store, from start to stop; the recordings side reads the marks as centre
// recordings of the channel.
#include "MediaEngine.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Clock.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/WideIds.h"

#include <sqlite3.h>

namespace Svc {
namespace Media {
namespace {

// Closes a mark with the current time in whole seconds. The condition on end_time keeps the first
// end when a mark is ended twice, as can happen when a window stops while AvStartManualRec is
// still finishing.
int EndMark(long long nMarkId)
{
    return Store::Instance().Write([&](sqlite3* db) -> int {
        Stmt st(db, "UPDATE central_recordings SET end_time=?1 WHERE id=?2 AND end_time IS NULL");
        st.Bind(1, Clock::NowMs() / 1000).Bind(2, nMarkId);
        return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
    });
}

// A window that stops playing ends its central recording, and says so (70).
const bool g_endHandler = [] {
    Engine::Instance().SetCentralEndHandler([](N_HWND hWnd, long long nMarkId) {
        // The event is raised only once the end is stored, so a failed write sends none.
        if (EndMark(nMarkId) == 0)
            RaiseWindowEvent(hWnd, 70, 0, 0, 0);
    });
    return true;
}();

} // namespace
} // namespace Media
} // namespace Svc

// clang-format off
SVC_MIGRATION("media", 1,
              "CREATE TABLE central_recordings(id INTEGER PRIMARY KEY AUTOINCREMENT, channel_id INTEGER NOT NULL, user TEXT NOT NULL,"
              " begin_time INTEGER NOT NULL, end_time INTEGER);"
              SVC_WIDE_IDS("central_recordings")
              "CREATE INDEX central_recordings_channel ON central_recordings(channel_id, begin_time);");
// clang-format on

using namespace Svc;
using namespace Svc::Media;

// Needs a window that is playing a channel which is not waiting. The right is checked after the
// spec is read because the spec supplies the channel id.
int CServiceManager::AvStartManualRec(N_HWND hWnd)
{
    return Run("AvStartManualRec", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        PlaySpec spec;
        if (!Engine::Instance().Spec(hWnd, spec) || spec.nPlayType != 2)
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        if (spec.bWaiting)
            return SVC_ERR_CAMERA_OFFLINE;
        if (const int rc = CheckRight(ActCentralRecord, spec.channel.lChnId))
            return rc;
        // A window that is already recording reports success and gets no second mark.
        if (Engine::Instance().CentralMark(hWnd) != 0)
            return 0;
        long long id = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            Stmt st(db, "INSERT INTO central_recordings(channel_id, user, begin_time) VALUES(?1, ?2, ?3)");
            st.Bind(1, static_cast<long long>(spec.channel.lChnId)).Bind(2, Service::Instance().User().strName).Bind(3, Clock::NowMs() / 1000);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Read inside the write callback, directly after the insert, because it gives the
            // latest insert on this connection.
            id = sqlite3_last_insert_rowid(db);
            return 0;
        });
        if (rc != 0)
            return rc;
        Engine::Instance().SetCentralMark(hWnd, id);
        // Asked after the mark is set on purpose. A window that stopped before then had no mark
        // for the end handler to close, and its row would stay open.
        if (!Engine::Instance().IsPlaying(hWnd)) {
            // Stopped meanwhile: the mark ends at once.
            EndMark(id);
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        }
        return 0;
    });
}

// A window without a mark has nothing to end: that is success while it plays, and channel not
// found otherwise.
int CServiceManager::AvStopManualRec(N_HWND hWnd)
{
    return Run("AvStopManualRec", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        const long long id = Engine::Instance().CentralMark(hWnd);
        if (id == 0)
            return Engine::Instance().IsPlaying(hWnd) ? 0 : SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        // If the write fails, the window keeps its mark, so a further stop can try again. Clearing
        // the mark first would lose the id of the open row.
        if (const int rc = EndMark(id))
            return rc;
        Engine::Instance().SetCentralMark(hWnd, 0);
        return 0;
    });
}
