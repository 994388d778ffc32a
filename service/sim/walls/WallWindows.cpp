// Windows of a wall's current scene: opened, moved, resized, split, layered,
// locked, maximised and closed. Each change is checked against the wall's
// device (placement, overlap, pane budget), stored in one transaction and
// reported with event 48 after the commit.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"

#include <set>
#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Walls;

namespace {

// Serves the window calls of CServiceManager along one path: the wall's current scene is loaded
// into a WallContext, the request is checked against it, the record is written inside
// Store::Write, and the event is raised only after that returned 0. New windows pass through
// AddToContext, changes of a stored one through ChangeWindow with a lambda for the part that
// differs, and deletion walks the context itself. The checks also fill in the record
// (CheckPlacement the channel, CheckNumber a free number), so they have to run before it is
// stored. Callers' objects are overwritten only on success.
const size_t kWindowNameBytes = 64;

// What one window operation works on: the wall, what its device can do and
// the windows of its current scene.
struct WallContext : SceneContext
{
    std::list<CVideoWallSceneWndBean> listWnd;

    // Null when the id is not in the current scene, which callers report as object not found. The
    // pointer is into listWnd and lives only as long as this context.
    const CVideoWallSceneWndBean* Find(int nWndId) const
    {
        for (const CVideoWallSceneWndBean& w : listWnd)
            if (w.nWndId == nWndId)
                return &w;
        return nullptr;
    }
};

// The windows are read for ctx.wall, which LoadSceneContext has to fill first. Non-zero is the
// code to return to the client, and the context is then not to be used.
int LoadContext(sqlite3* db, WALL_ID lWallId, WallContext& ctx)
{
    if (const int rc = LoadSceneContext(db, lWallId, ctx))
        return rc;
    return ReadSceneWindows(db, ctx.wall, ctx.listWnd);
}

// The screen (from 1) holding a point of the wall, 0 outside.
long long ScreenAt(const CVideoWallInfo& wall, int x, int y)
{
    const int c = x / kUnitsPerScreen, r = y / kUnitsPerScreen;
    // The sign is tested on x and y themselves because integer division rounds toward zero: a
    // small negative x would give column 0 and pass as on the wall.
    if (x < 0 || y < 0 || c >= wall.nColumns || r >= wall.nRows)
        return 0;
    // Screens count row by row. On a wall of 3 columns, column 1 of row 1 gives 1 * 3 + 1 + 1 = 5.
    return static_cast<long long>(r) * wall.nColumns + c + 1;
}

CHN_ID OutputAt(const CVideoWallInfo& wall, int x, int y)
{
    // A point outside the wall is looked up as screen 0. A screen without a binding gives 0, which
    // CheckPlacement refuses.
    auto it = wall.mapBind.find(ScreenAt(wall, x, y));
    return it == wall.mapBind.end() ? 0 : it->second.lOutputId;
}

// Checks where a window goes and which output shows it; 0 or why not. The
// window's own record (nWndId) is left out of the overlap and budget checks.
int CheckPlacement(const WallContext& ctx, CVideoWallSceneWndInfo& wnd)
{
    // The area is checked first because the output lookup below relies on the corner being on the
    // wall. Zero among the capabilities' window modes then refuses every window, whatever its
    // place.
    if (!AreaOnWall(ctx.wall, wnd.Area()))
        return SVC_ERR_INVALID_PARAMETER;
    if (ctx.cap.nOpenWndMode == 0)
        return SVC_ERR_NOT_SUPPORTED;
    if (ctx.wall.nWallType == VIDEO_WALL_JN) {
        // Walls of this type have one channel for all windows, the wall device itself, so no
        // screen needs a bound output here.
        wnd.lChnId = ctx.wall.lDevId;
    } else {
        // Decoders and decoding cards show a window on the output of the
        // screen its top-left corner is on.
        const CHN_ID output = OutputAt(ctx.wall, wnd.nLeft, wnd.nTop);
        if (output <= 0)
            return SVC_ERR_INVALID_PARAMETER;
        wnd.lChnId = output;
    }
    // Overlap matters only for devices that cannot stack windows. Skipping the window's own id
    // lets it be moved to an area that covers part of its old one.
    if (!ctx.cap.nOverlapSupport) {
        for (const CVideoWallSceneWndBean& other : ctx.listWnd)
            if (other.nWndId != wnd.nWndId && AreasOverlap(other.Area(), wnd.Area()))
                return SVC_ERR_TOO_MANY_WINDOWS_OVERLAP;
    }
    return SVC_OK;
}

// The budget is counted in panes over the whole scene, not in windows. With nMaxWnd 16 and other
// windows of 4 and 9 panes, a new single-pane window makes 14 and fits, while one of 4 panes makes
// 17 and is refused; exactly 16 is accepted.
int CheckLayout(const WallContext& ctx, const CVideoWallSceneWndInfo& wnd)
{
    const int panes = PaneCount(wnd.nLayout);
    if (panes <= 0)
        return SVC_ERR_INVALID_PARAMETER;
    int used = panes;
    for (const CVideoWallSceneWndBean& other : ctx.listWnd)
        if (other.nWndId != wnd.nWndId)
            used += PaneCount(other.nLayout);
    return used > ctx.cap.nMaxWnd ? SVC_ERR_NO_MORE_DECODING_CHANNELS_ALLOWED : SVC_OK;
}

// Window numbers are unique within the scene. A number of 0 or less asks for the lowest free one:
// with 1, 2 and 4 taken the window gets 3. A positive number already in use is refused rather than
// replaced.
int CheckNumber(const WallContext& ctx, CVideoWallSceneWndInfo& wnd)
{
    std::set<int> taken;
    for (const CVideoWallSceneWndBean& other : ctx.listWnd)
        if (other.nWndId != wnd.nWndId)
            taken.insert(other.nWndNo);
    if (wnd.nWndNo <= 0) {
        wnd.nWndNo = 1;
        while (taken.count(wnd.nWndNo))
            ++wnd.nWndNo;
        return SVC_OK;
    }
    return taken.count(wnd.nWndNo) ? SVC_ERR_INVALID_WINDOW_NUMBER : SVC_OK;
}

// Layers start at 10: an empty scene, or one whose layers are all below 10, gives 10, and layers
// 10 and 12 give 13. A new window without a layer of its own so lands above the others.
int TopLayer(const WallContext& ctx)
{
    int top = 9;
    for (const CVideoWallSceneWndBean& w : ctx.listWnd)
        top = std::max(top, w.nLayer);
    return top + 1;
}

// A new window: checked against the scene, which then counts it.
int AddToContext(sqlite3* db, WallContext& ctx, CVideoWallSceneWndInfo& wnd)
{
    if (const int rc = CheckText(wnd.strName, Optional(kWindowNameBytes).InBytes()))
        return rc;
    // Any non-zero lock flag is stored as 1. The state fields after it are reset whatever the
    // caller sent, so a new window starts neither maximised nor bound to a patrol.
    wnd.bLocked = wnd.bLocked ? 1 : 0;
    wnd.bMaximized = 0;
    wnd.nFullScreenState = 0;
    wnd.nFullScreenPane = 0;
    wnd.lPatrolBindId = 0;
    wnd.bSeqPaused = 0;
    wnd.nSubKind = 0;
    // Cleared before the checks: they leave out the record with the same id, so an id sent by the
    // caller would hide a stored window from the overlap, budget and number checks.
    wnd.nWndId = 0;
    if (wnd.nLayer <= 0)
        wnd.nLayer = TopLayer(ctx);
    if (const int rc = CheckPlacement(ctx, wnd))
        return rc;
    if (const int rc = CheckLayout(ctx, wnd))
        return rc;
    if (const int rc = CheckNumber(ctx, wnd))
        return rc;
    if (!InsertWindow(db, ctx.lSceneId, ctx.wall.lWallId, wnd))
        return SVC_ERR_DB_OPERATION_FAILED;
    // The scene in memory now includes this window, so the next one of the same batch is checked
    // against its area, panes, number and layer.
    CVideoWallSceneWndBean stored;
    static_cast<CVideoWallSceneWndInfo&>(stored) = wnd;
    ctx.listWnd.push_back(stored);
    return SVC_OK;
}

// One change of a stored window, decided on its current record.
int ChangeWindow(WALL_ID lWallId, int nWndId, const char* szOp,
                 const std::function<int(sqlite3*, WallContext&, CVideoWallSceneWndInfo&)>& change)
{
    // A change refused by the lambda returns before UpdateWindow. Everything the lambda itself
    // writes through db belongs to the same transaction.
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        WallContext ctx;
        if (const int rc2 = LoadContext(db, lWallId, ctx))
            return rc2;
        const CVideoWallSceneWndBean* stored = ctx.Find(nWndId);
        if (!stored)
            return SVC_ERR_OBJECT_NOT_FOUND;
        // The change works on a copy of the window's own record. The context keeps the stored
        // values, which is harmless to the checks because they skip this id.
        CVideoWallSceneWndInfo wnd = *stored;
        if (const int rc2 = change(db, ctx, wnd))
            return rc2;
        return UpdateWindow(db, wnd) ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
    });
    // Logged and reported only once the write has succeeded, so listeners that read the scene
    // again find the new values. The 2 marks a modified window; additions pass 0 and deletions 1.
    if (rc == 0) {
        SVC_LOG(1, QStringLiteral("%1 [%2:%3]").arg(QLatin1String(szOp)).arg(lWallId).arg(nWndId));
        RaiseWindowsChanged({{nWndId, lWallId}}, 2);
    }
    return rc;
}

} // namespace

int CServiceManager::VideoWallAddSceneWnd(WALL_ID lWallId, CVideoWallSceneWndInfo& oWnd)
{
    return Run("VideoWallAddSceneWnd", [&]() -> int {
        // The checks write into this copy, so a refused window leaves the caller's oWnd untouched.
        // On success oWnd carries back the number, layer and channel that were chosen.
        CVideoWallSceneWndInfo wnd = oWnd;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            WallContext ctx;
            if (const int rc2 = LoadContext(db, lWallId, ctx))
                return rc2;
            return AddToContext(db, ctx, wnd);
        });
        if (rc != 0)
            return rc;
        oWnd = wnd;
        RaiseWindowsChanged({{wnd.nWndId, lWallId}}, 0);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallAddSceneWnds(WALL_ID lWallId, std::list<CVideoWallSceneWndInfo>& listWnd)
{
    return Run("VideoWallAddSceneWnds", [&]() -> int {
        if (listWnd.empty())
            return SVC_ERR_INVALID_PARAMETER;
        std::list<CVideoWallSceneWndInfo> list = listWnd;
        // All or nothing: one refused window leaves the scene as it was.
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            WallContext ctx;
            if (const int rc2 = LoadContext(db, lWallId, ctx))
                return rc2;
            // Order counts: each accepted window joins the context, so two windows of one request
            // that overlap on a device without overlap support refuse the whole request.
            for (CVideoWallSceneWndInfo& wnd : list)
                if (const int rc2 = AddToContext(db, ctx, wnd))
                    return rc2;
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        listWnd.swap(list);
        VideoWallChangeList items;
        for (const CVideoWallSceneWndInfo& wnd : listWnd)
            items.push_back({wnd.nWndId, lWallId});
        RaiseWindowsChanged(items, 0);
        return SVC_OK;
    });
}

// An id that is not in the scene only marks its own item and the rest are still deleted. A failed
// statement ends the whole call with an error, and listWnd then keeps its old results. The event
// names the deleted windows only.
int CServiceManager::VideoWallDelSceneWnd(WALL_ID lWallId, std::list<CBatchTaskResult>& listWnd)
{
    return Run("VideoWallDelSceneWnd", [&]() -> int {
        std::list<CBatchTaskResult> results = listWnd;
        VideoWallChangeList deleted;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            WallContext ctx;
            if (const int rc2 = LoadContext(db, lWallId, ctx))
                return rc2;
            deleted.clear();
            for (CBatchTaskResult& item : results) {
                if (!ctx.Find(static_cast<int>(item.lId))) {
                    item.nResult = SVC_ERR_OBJECT_NOT_FOUND;
                    continue;
                }
                // The panes stop with their window (cascade).
                Stmt st(db, "DELETE FROM wall_windows WHERE id=?1");
                st.Bind(1, item.lId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
                item.nResult = 0;
                deleted.push_back({item.lId, lWallId});
            }
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        listWnd.swap(results);
        RaiseWindowsChanged(deleted, 1);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallEditSceneWnd(WALL_ID lWallId, CVideoWallSceneWndInfo& oWnd)
{
    return Run("VideoWallEditSceneWnd", [&]() -> int {
        CVideoWallSceneWndInfo result;
        // clang-format off
        const int rc = ChangeWindow(lWallId, oWnd.nWndId, "Wall window edited", [&](sqlite3* db, WallContext& ctx,
                                                                                   CVideoWallSceneWndInfo& wnd) -> int {
            // clang-format on
            // A locked window keeps its place until it is unlocked.
            if (wnd.bLocked && wnd.Area() != oWnd.Area())
                return SVC_ERR_INVALID_PARAMETER;
            // A locked window gets this far when its area is unchanged, so its name, number and
            // layout can still be edited.
            if (const int rc = CheckText(oWnd.strName, Optional(kWindowNameBytes).InBytes()))
                return rc;
            // Taken before the layout is overwritten, to tell below whether the window loses
            // panes. Lock and layer are not copied from oWnd: they keep their stored values here.
            const int oldPanes = PaneCount(wnd.nLayout);
            wnd.nWndNo = oWnd.nWndNo;
            wnd.strName = oWnd.strName;
            wnd.nLayout = oWnd.nLayout;
            wnd.nLeft = oWnd.nLeft;
            wnd.nTop = oWnd.nTop;
            wnd.nRight = oWnd.nRight;
            wnd.nBottom = oWnd.nBottom;
            wnd.nFullScreenState = oWnd.nFullScreenState;
            wnd.nFullScreenPane = oWnd.nFullScreenPane;
            if (const int rc2 = CheckPlacement(ctx, wnd))
                return rc2;
            if (const int rc2 = CheckLayout(ctx, wnd))
                return rc2;
            if (const int rc2 = CheckNumber(ctx, wnd))
                return rc2;
            // Panes are dropped only when the window shrinks, for example from 9 panes to 4. With
            // the same number or more, what the existing panes show is left alone.
            const int panes = PaneCount(wnd.nLayout);
            if (panes < oldPanes && !DropPanes(db, wnd.nWndId, panes))
                return SVC_ERR_DB_OPERATION_FAILED;
            result = wnd;
            return SVC_OK;
        });
        if (rc == 0)
            oWnd = result;
        return rc;
    });
}

int CServiceManager::VideoWallSetLayer(WALL_ID lWallId, int nWndId, int nLayer)
{
    return Run("VideoWallSetLayer", [&]() -> int {
        return ChangeWindow(lWallId, nWndId, "Wall window layer", [&](sqlite3*, WallContext& ctx, CVideoWallSceneWndInfo& wnd) -> int {
            if (!ctx.cap.nLayerSupport)
                return SVC_ERR_NOT_SUPPORTED;
            wnd.nLayer = nLayer;
            return SVC_OK;
        });
    });
}

int CServiceManager::VideoWallSetLayout(WALL_ID lWallId, int nWndId, VIDEO_LAYOUT_E eLayout)
{
    return Run("VideoWallSetLayout", [&]() -> int {
        return ChangeWindow(lWallId, nWndId, "Wall window split", [&](sqlite3* db, WallContext& ctx, CVideoWallSceneWndInfo& wnd) -> int {
            bool offered = false;
            // The layout has to be one the device lists. Split mode 0 refuses every request here,
            // the single layout included.
            for (int layout : ctx.cap.listLayout)
                offered = offered || layout == eLayout;
            if (ctx.cap.nSplitMode == 0 || !offered)
                return SVC_ERR_NOT_SUPPORTED;
            // Split mode 1: only windows within one screen are split.
            if (ctx.cap.nSplitMode == 1 && eLayout != VIDEO_LAYOUT_1
                && (wnd.nRight - wnd.nLeft + 1 > kUnitsPerScreen + 1 || wnd.nBottom - wnd.nTop + 1 > kUnitsPerScreen + 1))
                return SVC_ERR_INVALID_PARAMETER;
            wnd.nLayout = eLayout;
            // The maximised pane may not exist in the new layout, so the window returns to its
            // normal view.
            wnd.nFullScreenState = 0;
            wnd.nFullScreenPane = 0;
            // The window's own old panes do not count, as CheckLayout skips its stored record and
            // adds the new layout instead.
            if (const int rc = CheckLayout(ctx, wnd))
                return rc;
            return DropPanes(db, wnd.nWndId, PaneCount(eLayout)) ? SVC_OK : SVC_ERR_DB_OPERATION_FAILED;
        });
    });
}

int CServiceManager::VideoWallSetLocked(WALL_ID lWallId, int nWndId, int nLocked)
{
    return Run("VideoWallSetLocked", [&]() -> int {
        if (nLocked != 0 && nLocked != 1)
            return SVC_ERR_INVALID_PARAMETER;
        return ChangeWindow(lWallId, nWndId, "Wall window lock", [&](sqlite3*, WallContext&, CVideoWallSceneWndInfo& wnd) -> int {
            wnd.bLocked = nLocked;
            return SVC_OK;
        });
    });
}

int CServiceManager::VideoWallMaxWnd(WALL_ID lWallId, int nWndId, int nMax)
{
    return Run("VideoWallMaxWnd", [&]() -> int {
        if (nMax != 0 && nMax != 1)
            return SVC_ERR_INVALID_PARAMETER;
        return ChangeWindow(lWallId, nWndId, "Wall window maximised", [&](sqlite3*, WallContext&, CVideoWallSceneWndInfo& wnd) -> int {
            // State 2 is the whole window maximised, state 1 a single pane of it
            // (VideoWallMaxSubWnd). Passing 0 clears either of them.
            wnd.nFullScreenState = nMax ? 2 : 0;
            return SVC_OK;
        });
    });
}

int CServiceManager::VideoWallMaxSubWnd(WALL_ID lWallId, int nWndId, int nSubWndId, int nMax)
{
    return Run("VideoWallMaxSubWnd", [&]() -> int {
        if (nMax != 0 && nMax != 1)
            return SVC_ERR_INVALID_PARAMETER;
        return ChangeWindow(lWallId, nWndId, "Wall pane maximised", [&](sqlite3*, WallContext&, CVideoWallSceneWndInfo& wnd) -> int {
            // Panes count from 0: a window of 4 panes takes 0 to 3. The check needs the stored
            // layout, so it runs inside the change and not before it.
            if (nSubWndId < 0 || nSubWndId >= PaneCount(wnd.nLayout))
                return SVC_ERR_INVALID_PARAMETER;
            wnd.nFullScreenState = nMax ? 1 : 0;
            wnd.nFullScreenPane = nSubWndId;
            return SVC_OK;
        });
    });
}
