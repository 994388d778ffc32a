// Setting walls up: walls added, edited and deleted with their screen
// bindings and per-screen resolutions, and the questions the wall dialog asks
// before (is an output bound, how many walls a device or the site carries).
// A new wall gets a scene at once, so that its screen windows have a place.
// Event 44 reports an added (0), deleted (1) or modified (2) wall.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../devices/DeviceStore.h"
#include "../netkb/NetKB.h"

#include <QtCore/QString>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <set>
#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Walls;

namespace {

const int kMaxWalls = 20;
const int kMaxCardWalls = 2;
const int kMaxWallNameChars = 20;
// Usable resolution codes run from 0 to 26; 27 is the first one ValidResolution refuses, for the
// wall as well as for a single screen.
const int kResolutionNotSet = 27;

bool ValidResolution(int nCode)
{
    return nCode >= 0 && nCode < kResolutionNotSet;
}

// A count; -1 when the read failed. Binds as many arguments as are given.
int CountOf(sqlite3* db, const char* szSql, std::initializer_list<long long> args = {})
{
    // The arguments fill ?1, ?2 and so on in the order given, so the order of the list must match
    // the numbers in the query.
    Stmt st(db, szSql);
    int i = 0;
    for (long long a : args)
        st.Bind(++i, a);
    // An aggregate query answers with one row even for an empty table (COUNT gives 0), so a
    // missing row can only mean a failed read. Callers must test for a negative value before they
    // compare it with a limit.
    return st.Step() ? st.Int(0) : -1;
}

// The wall that already drives an output, other than lExceptWall; 0 for none.
// 0 with the wall (0 for none), or 1001 when the bindings cannot be read.
int WallOfOutput(sqlite3* db, CHN_ID lOutputId, WALL_ID lExceptWall, WALL_ID& lWall)
{
    Stmt st(db, "SELECT wall_id FROM wall_bindings WHERE output_id=?1 AND wall_id<>?2 LIMIT 1");
    st.Bind(1, lOutputId).Bind(2, lExceptWall);
    lWall = st.Step() ? st.Int64(0) : 0;
    return lWall != 0 ? int(SVC_OK) : st.Finished();
}

// Everything a stored wall must satisfy; fills in the device of a decoder
// wall (the decoder of its first bound output) when the record has none.
int CheckWall(sqlite3* db, CVideoWallInfo& w, WALL_ID lSelf)
{
    if (const int bad = CheckText(w.strName, Name(kMaxWallNameChars)))
        return bad;
    if (w.nWallType < VIDEO_WALL_DECODER || w.nWallType > VIDEO_WALL_CARD || !ValidResolution(w.nResolution))
        return SVC_ERR_INVALID_PARAMETER;
    // This comes before the device lookup below, which reads the first entry of mapBind and needs
    // at least one.
    if (w.mapBind.empty())
        return SVC_ERR_CHANNEL_NOT_BOUND;
    // Only the first bound output decides the device here; the other outputs of a decoder wall may
    // sit on other devices, which the loop over the bindings allows.
    if (w.nWallType == VIDEO_WALL_DECODER && w.lDevId <= 0)
        w.lDevId = Devices::DeviceOfChannel(w.mapBind.begin()->second.lOutputId);
    CDeviceBean dev;
    if (w.lDevId <= 0)
        return SVC_ERR_OBJECT_NOT_FOUND;
    if (const int rc = Devices::LoadDevice(db, w.lDevId, dev, SVC_ERR_OBJECT_NOT_FOUND))
        return rc;
    // The capability depends on the wall's device, so it can be read only once lDevId is settled.
    CADUCapability cap;
    if (const int rc = CapabilityOf(db, w, cap))
        return rc;
    if (w.nRows < 1 || w.nColumns < 1 || w.nRows > cap.nMaxRow || w.nColumns > cap.nMaxColumn)
        return SVC_ERR_INVALID_PARAMETER;
    // Without custom sizes the four size fields are neither checked nor filled in; they are stored
    // as they came.
    if (w.bCustomSize) {
        if (!cap.nCustomSizeSupport || w.nStdScreenWidth <= 0 || w.nStdScreenHeight <= 0)
            return SVC_ERR_INVALID_PARAMETER;
        // The last column and last row may differ in size from the rest; zero or less means the
        // same as the others. A standard width of 1920 with a last column of 0 is stored as 1920
        // and 1920.
        if (w.nLastColumnWidth <= 0)
            w.nLastColumnWidth = w.nStdScreenWidth;
        if (w.nLastRowHeight <= 0)
            w.nLastRowHeight = w.nStdScreenHeight;
    }
    {
        Stmt name(db, "SELECT 1 FROM walls WHERE name=?1 AND id<>?2");
        // For a new wall lSelf is 0, which no stored id equals, so every wall's name counts. An
        // edited wall passes its own id and may keep its name.
        name.Bind(1, w.strName).Bind(2, lSelf);
        if (const int taken = name.Clash(SVC_ERR_NAME_EXISTS))
            return taken;
    }
    // Screens are numbered from 1 to rows times columns, so 2 rows of 3 columns take bindings for
    // screens 1 to 6 and refuse 0 and 7.
    const long long screens = static_cast<long long>(w.nRows) * w.nColumns;
    // Card walls bind card outputs and the other kinds bind decoder outputs; an output of the
    // wrong kind is answered below as if it were not found.
    const int outputKind = w.nWallType == VIDEO_WALL_CARD ? CHN_TYPE_CARD_OUT : CHN_TYPE_DECODE_OUT;
    // Two checks work together: this set catches an output bound to two screens of the record
    // itself, and WallOfOutput catches one held by another stored wall. Neither sees what the
    // other finds.
    std::set<CHN_ID> used;
    for (const auto& bind : w.mapBind) {
        if (bind.first < 1 || bind.first > screens)
            return SVC_ERR_INVALID_PARAMETER;
        const CHN_ID output = bind.second.lOutputId;
        CChannelBean chn;
        if (const int rc = Devices::LoadChannel(db, output, chn, SVC_ERR_OBJECT_NOT_FOUND))
            return rc;
        if (chn.nChnType != outputKind)
            return SVC_ERR_OBJECT_NOT_FOUND;
        // A controller or card wall shows only its own device's outputs.
        if (w.nWallType != VIDEO_WALL_DECODER && chn.lDevId != w.lDevId)
            return SVC_ERR_INVALID_PARAMETER;
        WALL_ID other = 0;
        // The old bindings of an edited wall are still in the table at this point; passing lSelf
        // keeps them from counting as taken by someone else.
        if (const int rc = WallOfOutput(db, output, lSelf, other))
            return rc;
        if (!used.insert(output).second || other != 0)
            return SVC_ERR_DECODING_CHANNEL_IN_USE;
        // The code tested is the one the screen will really use: its own entry, or else the
        // wall's. With wall code 5 and code 8 for screen 3, the output on screen 3 must support 8
        // and the others 5.
        auto res = w.mapScreenResolution.find(bind.first);
        const int code = res == w.mapScreenResolution.end() ? w.nResolution : res->second;
        const std::list<int>& supported = chn.oDecodeChn.listResolution;
        if (std::find(supported.begin(), supported.end(), code) == supported.end())
            return SVC_ERR_INVALID_PARAMETER;
    }
    // The loop above looks only at bound screens. Entries for unbound ones are checked here, so
    // that no row is written for a screen the wall does not have.
    for (const auto& res : w.mapScreenResolution)
        if (res.first < 1 || res.first > screens || !ValidResolution(res.second))
            return SVC_ERR_INVALID_PARAMETER;
    return SVC_OK;
}

// Replaces the stored bindings and resolutions of a wall with those of the record. The walls row
// must exist and lWallId must be set first, because both tables are keyed by it. CheckWall has to
// have passed; nothing is checked again here.
bool WriteScreens(sqlite3* db, const CVideoWallInfo& w)
{
    // The old rows go first, for new and edited walls alike; a screen that keeps its own
    // resolution would otherwise collide with its old row on the primary key of wall_screen_res.
    Stmt binds(db, "DELETE FROM wall_bindings WHERE wall_id=?1");
    binds.Bind(1, w.lWallId);
    Stmt res(db, "DELETE FROM wall_screen_res WHERE wall_id=?1");
    res.Bind(1, w.lWallId);
    if (!binds.Exec() || !res.Exec())
        return false;
    for (const auto& bind : w.mapBind) {
        Stmt st(db, "INSERT INTO wall_bindings(wall_id, screen, output_id) VALUES(?1, ?2, ?3)");
        st.Bind(1, w.lWallId).Bind(2, bind.first).Bind(3, bind.second.lOutputId);
        if (!st.Exec())
            return false;
    }
    for (const auto& r : w.mapScreenResolution) {
        // Only real exceptions are stored. A screen without a row has the wall's resolution, the
        // same reading CheckWall gives to a missing entry.
        if (r.second == w.nResolution)
            continue;
        Stmt st(db, "INSERT INTO wall_screen_res(wall_id, screen, resolution) VALUES(?1, ?2, ?3)");
        st.Bind(1, w.lWallId).Bind(2, r.first).Bind(3, r.second);
        if (!st.Exec())
            return false;
    }
    return true;
}

// Called after Write has returned 0, so a change that failed is not announced.
void RaiseWallChanged(WALL_ID lWallId, int nOperation)
{
    Service::Instance().Raise(SVC_EVENT_WALL_CHANGED, lWallId, nOperation);
}

} // namespace

// Checks the limits, then the record, then inserts the wall, its first scene and its screens in
// one Write. The caller's record is replaced only on success and then carries the new id, the wall
// number, the device and the filled-in sizes.
int CServiceManager::VideoWallAddWall(CVideoWallInfo& oWall)
{
    return Run("VideoWallAddWall", [&]() -> int {
        CVideoWallInfo wall = oWall;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            const int walls = CountOf(db, "SELECT COUNT(*) FROM walls");
            // Counted for every kind of wall but applied only to card walls; a controller or
            // decoder wall is held back by the site limit alone at this step.
            const int cards = CountOf(db, "SELECT COUNT(*) FROM walls WHERE kind=?1", {VIDEO_WALL_CARD});
            if (walls < 0 || cards < 0)
                return SVC_ERR_DB_OPERATION_FAILED;
            // No wall-count code of its own: the client checks these limits first.
            if (walls >= kMaxWalls || (wall.nWallType == VIDEO_WALL_CARD && cards >= kMaxCardWalls))
                return SVC_ERR_NO_MORE_DEVICES_ALLOWED;
            if (const int bad = CheckWall(db, wall, 0))
                return bad;
            // This has to follow CheckWall, which may have just filled in the device id that is
            // counted here.
            const int onDevice = CountOf(db, "SELECT COUNT(*) FROM walls WHERE device_id=?1", {wall.lDevId});
            CADUCapability cap;
            if (const int rc2 = CapabilityOf(db, wall, cap))
                return rc2;
            // Not a count but the next wall number, read through the same helper: 1 when there are
            // no walls, and 6 after walls 1, 2 and 5. Gaps below the highest number are not
            // filled.
            const int number = CountOf(db, "SELECT COALESCE(MAX(number), 0) + 1 FROM walls");
            if (onDevice < 0 || number < 0)
                return SVC_ERR_DB_OPERATION_FAILED;
            // The device's own limit binds controller and card walls. With nMaxWall at 4, the
            // fifth wall on the device is refused; decoder walls are exempt.
            if (wall.nWallType != VIDEO_WALL_DECODER && onDevice >= cap.nMaxWall)
                return SVC_ERR_NO_MORE_DEVICES_ALLOWED;
            // Wall ids start above 2^32 like every id of the site.
            Stmt st(db, "INSERT INTO walls(id, kind, device_id, name, cols, rows, resolution, number, custom_size, std_w,"
                        " std_h, last_w, last_h, sort) SELECT MAX(COALESCE(MAX(id), 0), 4294967296) + 1, ?1, ?2, ?3, ?4, ?5,"
                        " ?6, ?7, ?8, ?9, ?10, ?11, ?12, COALESCE(MAX(sort), 0) + 1 FROM walls");
            // clang-format off
            st.Bind(1, wall.nWallType).Bind(2, wall.lDevId).Bind(3, wall.strName).Bind(4, wall.nColumns)
                .Bind(5, wall.nRows).Bind(6, wall.nResolution).Bind(7, number).Bind(8, wall.bCustomSize ? 1 : 0)
                .Bind(9, wall.nStdScreenWidth).Bind(10, wall.nStdScreenHeight).Bind(11, wall.nLastColumnWidth)
                .Bind(12, wall.nLastRowHeight);
            // clang-format on
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Must be read before the scene is inserted, since each insert replaces this value.
            // The first wall ever gets 4294967297: the larger of 0 and 4294967296, plus 1. The
            // aggregate select yields a row even when the table is empty.
            wall.lWallId = sqlite3_last_insert_rowid(db);
            wall.nWallNo = number;
            // The only scene of a new wall has to be its current one, so it is written with
            // current set to 1.
            Stmt scene(db, "INSERT INTO wall_scenes(wall_id, name, number, current) VALUES(?1, 'Default', 1, 1)");
            scene.Bind(1, wall.lWallId);
            if (!scene.Exec() || !WriteScreens(db, wall))
                return SVC_ERR_DB_OPERATION_FAILED;
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        oWall = wall;
        SVC_LOG(2, QStringLiteral("Video wall added [%1]").arg(wall.lWallId));
        RaiseWallChanged(wall.lWallId, 0);
        return SVC_OK;
    });
}

// The wall's kind and, for controller and card walls, its device stay; the
// windows of every scene that reach beyond a smaller wall go with the edit.
int CServiceManager::VideoWallEditWall(CVideoWallInfo& oWall)
{
    return Run("VideoWallEditWall", [&]() -> int {
        CVideoWallInfo wall = oWall;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CVideoWallInfo stored;
            // The stored record is needed to see what the caller tries to change, and an unknown
            // id ends the edit here.
            if (const int rc = LoadWall(db, wall.lWallId, stored))
                return rc;
            if (wall.nWallType != stored.nWallType)
                return SVC_ERR_INVALID_PARAMETER;
            if (wall.nWallType != VIDEO_WALL_DECODER && wall.lDevId != stored.lDevId)
                return SVC_ERR_INVALID_PARAMETER;
            // A device id sent by the caller is dropped, so that device_id follows the outputs
            // when the first binding moves to another decoder.
            if (wall.nWallType == VIDEO_WALL_DECODER)
                wall.lDevId = 0; // taken again from the bound outputs
            // The wall's own id is passed so that its present name and outputs do not count as
            // taken.
            if (const int bad = CheckWall(db, wall, wall.lWallId))
                return bad;
            // The kind, number and sort position are left out of the update on purpose of the
            // rules above: an edit does not move the wall in the list or renumber it.
            Stmt st(db, "UPDATE walls SET device_id=?2, name=?3, cols=?4, rows=?5, resolution=?6, custom_size=?7,"
                        " std_w=?8, std_h=?9, last_w=?10, last_h=?11 WHERE id=?1");
            // clang-format off
            st.Bind(1, wall.lWallId).Bind(2, wall.lDevId).Bind(3, wall.strName).Bind(4, wall.nColumns)
                .Bind(5, wall.nRows).Bind(6, wall.nResolution).Bind(7, wall.bCustomSize ? 1 : 0)
                .Bind(8, wall.nStdScreenWidth).Bind(9, wall.nStdScreenHeight).Bind(10, wall.nLastColumnWidth)
                .Bind(11, wall.nLastRowHeight);
            // clang-format on
            if (!st.Exec() || !WriteScreens(db, wall))
                return SVC_ERR_DB_OPERATION_FAILED;
            // Window corners are inclusive, so the limit itself is already outside. On a wall of 2
            // columns a window whose x2 equals 2 * kUnitsPerScreen is deleted, and one ending a
            // unit earlier stays. The wall id, not a scene id, selects the rows, so all scenes are
            // covered.
            Stmt outside(db, "DELETE FROM wall_windows WHERE wall_id=?1 AND (x2>=?2 OR y2>=?3)");
            outside.Bind(1, wall.lWallId)
                .Bind(2, static_cast<long long>(wall.nColumns) * kUnitsPerScreen)
                .Bind(3, static_cast<long long>(wall.nRows) * kUnitsPerScreen);
            if (!outside.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // LED windows may end exactly on the wall's edge, hence > here where the windows above
            // use >=. On 2 columns an x2 of 2 * kUnitsPerScreen stays.
            Stmt outsideLeds(db, "DELETE FROM wall_leds WHERE wall_id=?1 AND (x2>?2 OR y2>?3)");
            outsideLeds.Bind(1, wall.lWallId)
                .Bind(2, static_cast<long long>(wall.nColumns) * kUnitsPerScreen)
                .Bind(3, static_cast<long long>(wall.nRows) * kUnitsPerScreen);
            if (!outsideLeds.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // The caller's number is not stored, so the record handed back gets the real one.
            wall.nWallNo = stored.nWallNo;
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        oWall = wall;
        SVC_LOG(2, QStringLiteral("Video wall modified [%1]").arg(wall.lWallId));
        RaiseWallChanged(wall.lWallId, 2);
        return SVC_OK;
    });
}

// Only lWallId of the record is used, and nothing in it is filled in.
int CServiceManager::VideoWallCheckWallExist(CVideoWallInfo& oWall)
{
    return Run("VideoWallCheckWallExist", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT 1 FROM walls WHERE id=?1");
        st.Bind(1, oWall.lWallId);
        return st.Step() ? int(SVC_OK) : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    });
}

// Each item gets its own result; the answer is the first failure, or 0.
int CServiceManager::VideoWallDelWall(std::list<CBatchTaskResult>& listWall)
{
    return Run("VideoWallDelWall", [&]() -> int {
        if (listWall.empty())
            return SVC_ERR_INVALID_PARAMETER;
        // Results are gathered in a copy, so the caller's list is unchanged when the whole batch
        // fails.
        std::list<CBatchTaskResult> results = listWall;
        std::list<WALL_ID> gone;
        int first = SVC_OK;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // Both are reset inside the lambda, so that its outcome depends on nothing but the run
            // that ends it.
            gone.clear();
            first = SVC_OK;
            for (CBatchTaskResult& item : results) {
                Stmt st(db, "DELETE FROM walls WHERE id=?1");
                st.Bind(1, item.lId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                // Only rows deleted by the statement itself are counted, not those removed with
                // them by foreign keys, so 0 means there was no such wall. An id listed twice
                // succeeds the first time and is not found the second.
                item.nResult = sqlite3_changes(db) > 0 ? int(SVC_OK) : int(SVC_ERR_OBJECT_NOT_FOUND);
                if (item.nResult == SVC_OK) {
                    // Windows are tied to their scenes; the wall's scenes go with it.
                    Stmt wnd(db, "DELETE FROM wall_windows WHERE wall_id=?1");
                    wnd.Bind(1, item.lId);
                    if (!wnd.Exec())
                        return SVC_ERR_DB_OPERATION_FAILED;
                    // Kept for the log and the events, which wait until Write has succeeded.
                    gone.push_back(item.lId);
                } else if (first == SVC_OK) {
                    first = item.nResult;
                }
            }
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        listWall = results;
        for (WALL_ID id : gone) {
            SVC_LOG(2, QStringLiteral("Video wall deleted [%1]").arg(id));
            RaiseWallChanged(id, 1);
        }
        // Told once per batch, and only if at least one wall really went.
        if (!gone.empty())
            NetKB::WallsRemoved();
        // An error here does not mean that nothing happened: with a known, an unknown and another
        // known id, two walls are deleted and announced and the answer is still
        // SVC_ERR_OBJECT_NOT_FOUND.
        return first;
    });
}

// The result of Run is not passed on. A failed read leaves INT_MAX, so a caller that compares the
// number with a limit finds the device full instead of free.
int CServiceManager::VideoWallGetDevWallNum(long long lDevId)
{
    int count = INT_MAX;
    Run("VideoWallGetDevWallNum", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        const int n = CountOf(db, "SELECT COUNT(*) FROM walls WHERE device_id=?1", {lDevId});
        if (n < 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        count = n;
        return SVC_OK;
    });
    return count;
}

// Answers 1 unless the read proves that the device has no wall of this kind; a failure therefore
// counts as existing.
int CServiceManager::CheckDecDevWallExist(long long lDevId, int nWallType)
{
    int exists = 1;
    Run("CheckDecDevWallExist", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        const int n = CountOf(db, "SELECT COUNT(*) FROM walls WHERE device_id=?1 AND kind=?2", {lDevId, nWallType});
        if (n < 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        exists = n > 0 ? 1 : 0;
        return SVC_OK;
    });
    return exists;
}

// As with the count per device, INT_MAX stands for a failed read and lies above any limit.
int CServiceManager::GetCardVideoWallCount()
{
    int count = INT_MAX;
    Run("GetCardVideoWallCount", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        const int n = CountOf(db, "SELECT COUNT(*) FROM walls WHERE kind=?1", {VIDEO_WALL_CARD});
        if (n < 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        count = n;
        return SVC_OK;
    });
    return count;
}

// A device counts as a card device when it has at least one card output channel. Here a failed
// read gives 0, the same answer as for a device without such outputs.
int CServiceManager::DevCheckDevCard(long long lDevId)
{
    int card = 0;
    Run("DevCheckDevCard", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        const int n = CountOf(db, "SELECT COUNT(*) FROM channels WHERE device_id=?1 AND kind=?2", {lDevId, CHN_TYPE_CARD_OUT});
        if (n < 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        card = n > 0 ? 1 : 0;
        return SVC_OK;
    });
    return card;
}

// Bound means driving a screen of a wall other than lWallId, so that a wall
// being modified may bind its own outputs again.
int CServiceManager::DevGetChannelStatus(long long lOutputId, WALL_ID lWallId, int& nStatus)
{
    return Run("DevGetChannelStatus", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CChannelBean chn;
        if (const int rc = Devices::LoadChannel(db, lOutputId, chn))
            return rc;
        // Only decoder and card outputs can drive a screen, so the question makes no sense for
        // other channels.
        if (chn.nChnType != CHN_TYPE_DECODE_OUT && chn.nChnType != CHN_TYPE_CARD_OUT)
            return SVC_ERR_INVALID_PARAMETER;
        WALL_ID other = 0;
        if (const int rc = WallOfOutput(db, lOutputId, lWallId, other))
            return rc;
        // Written only on success; after an error nStatus still holds what the caller put there.
        // With lWallId 0 the bindings of all walls count.
        nStatus = other != 0 ? 1 : 0;
        return SVC_OK;
    });
}

namespace Svc {
namespace Walls {

// The primary key allows one resolution per screen of a wall, and the rows go when their wall is
// deleted.
SVC_MIGRATION("wallscreens", 1,
              "CREATE TABLE wall_screen_res(wall_id INTEGER NOT NULL REFERENCES walls(id) ON DELETE CASCADE,"
              " screen INTEGER NOT NULL, resolution INTEGER NOT NULL, PRIMARY KEY(wall_id, screen));");

} // namespace Walls
} // namespace Svc

// The squarest grid that shows every free output, at most 36 x 36; without
// free outputs the size stays as it is.
void CCommonUtil::GetDefaultWallLayout(int nFreeOutputs, int& nRows, int& nColumns)
{
    if (nFreeOutputs <= 0)
        return;
    const int limit = 36;
    // The cap of 1296 outputs keeps the loop short and makes sure that a grid of 36 x 36 can hold
    // them all.
    const int outputs = std::min(nFreeOutputs, limit * limit);
    int rows = 1;
    // Finds the whole square root: 10 outputs stop at 3 rows, because 4 x 4 is more than 10.
    while ((rows + 1) * (rows + 1) <= outputs)
        ++rows;
    // Rounds up so that no output is left over: 10 outputs on 3 rows need (10 + 2) / 3 = 4
    // columns, two screens of which stay spare.
    int columns = (outputs + rows - 1) / rows;
    // Happens from 1261 to 1295 outputs, where 35 rows would need 37 columns. At 1261 the columns
    // become 36 and the rows (1261 + 35) / 36 = 36.
    if (columns > limit) {
        columns = limit;
        rows = (outputs + limit - 1) / limit;
    }
    nRows = rows;
    nColumns = columns;
}
