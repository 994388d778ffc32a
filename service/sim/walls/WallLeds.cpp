// LED text windows of a wall's current scene: added, edited, enabled,
// disabled, deleted and listed. Only controllers that report LED windows
// hold them; each record is checked against the controller's limits (count,
// scrolling count, lines, text bytes, sizes) and the scene's other LED
// windows before it is stored, and every change is reported with event 49.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../core/SiteSeeds.h"

#include <memory>
#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Walls;

namespace {

// The columns of wall_leds in the order ReadLedRow reads them.
const char kLedColumns[] = "id, enable, x1, y1, x2, y2, back_color, opaque, font, font_size, custom_size, font_color,"
                           " spacing, spacing_value, h_align, v_align, scroll_mode, speed, content";

// The smallest font a controller with a pixel font limit takes, and the
// largest it is offered.
const int kLedMinPixels = 48;
const int kLedMaxPixels = 1024;

// The index of each value is its place in kLedColumns, so a column added or moved there must be
// moved here too. nReserved has no column and is not set.
void ReadLedRow(const Stmt& st, CVideoWallLEDBean& led)
{
    led.lLedId = st.Int64(0);
    led.nEnable = st.Int(1);
    // Built from two corner points, so that right() and bottom() give back exactly x2 and y2, the
    // values BindLed writes. A QRect made from a width and height would be off by one.
    led.rcArea = QRect(QPoint(st.Int(2), st.Int(3)), QPoint(st.Int(4), st.Int(5)));
    led.nBackColor = st.Int(6);
    // The column called opaque holds nTransparent unchanged; BindLed writes it the same way, and
    // neither side inverts it.
    led.nTransparent = st.Int(7);
    led.oFont.nFont = st.Int(8);
    led.oFont.nFontSize = st.Int(9);
    led.oFont.nCustomSize = st.Int(10);
    led.oFont.nFontColor = st.Int(11);
    led.oFont.nSpacing = st.Int(12);
    led.oFont.nSpacingValue = st.Int(13);
    led.oFont.nHAlign = st.Int(14);
    led.oFont.nVAlign = st.Int(15);
    led.nScrollMode = st.Int(16);
    led.nSpeed = st.Int(17);
    led.strText = st.Text(18);
}

// Reads the LED windows of one scene in id order. The list is emptied first, and a read that
// breaks off shows only in the returned code, so callers must check that before they use the list.
int ReadSceneLeds(sqlite3* db, long long lSceneId, std::list<CVideoWallLEDBean>& listLed)
{
    listLed.clear();
    Stmt st(db, (std::string("SELECT ") + kLedColumns + " FROM wall_leds WHERE scene_id=?1 ORDER BY id").c_str());
    st.Bind(1, lSceneId);
    while (st.Step()) {
        CVideoWallLEDBean led;
        ReadLedRow(st, led);
        listLed.push_back(led);
    }
    return st.Finished();
}

// What an LED operation works on: the wall, its controller's limits and the
// LED windows of its current scene.
struct LedContext : SceneContext
{
    // Holds disabled windows too, so these count towards the limits and block their area like
    // enabled ones.
    std::list<CVideoWallLEDBean> listLed;

    // Returns null for an id that is not in the current scene, even if another scene or wall has
    // it. The pointer leads into listLed and is good only while that list is left alone.
    const CVideoWallLEDBean* Find(long long lLedId) const
    {
        for (const CVideoWallLEDBean& l : listLed)
            if (l.lLedId == lLedId)
                return &l;
        return nullptr;
    }
};

// The scene context has to be loaded first, because it supplies the lSceneId by which the LED
// windows are read.
int LoadLedContext(sqlite3* db, WALL_ID lWallId, LedContext& ctx)
{
    if (const int rc = LoadSceneContext(db, lWallId, ctx))
        return rc;
    return ReadSceneLeds(db, ctx.lSceneId, ctx.listLed);
}

bool InRange(int n, int lo, int hi)
{
    return n >= lo && n <= hi;
}

// The area: inside the wall, on screens bound to an output, clear of the
// other LED windows (neighbours may share their border line).
int CheckLedArea(const LedContext& ctx, const CVideoWallLEDBean& led)
{
    const QRect& rc = led.rcArea;
    // Checked first, since the screen positions below are worked out from coordinates taken to lie
    // on the wall.
    if (!AreaOnWall(ctx.wall, rc))
        return SVC_ERR_INVALID_PARAMETER;
    // The screens it covers; an edge on the wall's extent is on the last one.
    const int c1 = rc.left() / kUnitsPerScreen, r1 = rc.top() / kUnitsPerScreen;
    // On a wall of 3 columns a right edge at 3 * kUnitsPerScreen divides to column 3, which does
    // not exist; the cap brings it back to 2, the last one counted from 0.
    const int c2 = std::min(rc.right() / kUnitsPerScreen, ctx.wall.nColumns - 1);
    const int r2 = std::min(rc.bottom() / kUnitsPerScreen, ctx.wall.nRows - 1);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            // Screens are numbered from 1, row by row: with 4 columns, row 1 and column 2 (both
            // counted from 0) give 1 * 4 + 2 + 1 = screen 7.
            auto it = ctx.wall.mapBind.find(static_cast<long long>(r) * ctx.wall.nColumns + c + 1);
            if (it == ctx.wall.mapBind.end() || it->second.lOutputId <= 0)
                return SVC_ERR_INVALID_PARAMETER;
        }
    // The window's own stored record is passed over, so an edit may overlap its old place. A new
    // window has id -1 and is compared with all of them.
    for (const CVideoWallLEDBean& other : ctx.listLed)
        if (other.lLedId != led.lLedId && AreasOverlap(other.rcArea, rc))
            return SVC_ERR_TOO_MANY_WINDOWS_OVERLAP;
    return SVC_OK;
}

// The text, font and scrolling values the controller takes.
int CheckLedValues(const CADUCapability& cap, const CVideoWallLEDBean& led)
{
    // A font limit of -1 marks a controller without pixel fonts; this also decides the text and
    // count limits further on.
    const bool bPixelFonts = cap.nMaxLedFontSize != -1;
    const CVideoWallFontInfo& f = led.oFont;
    // Sizes 0 to 7 are taken by every controller, and 48 to 1024 only by those with pixel fonts. A
    // size between the two ranges, such as 8 or 47, is refused everywhere.
    const bool bSizeOk = InRange(f.nFontSize, 0, 7) || (bPixelFonts && InRange(f.nFontSize, kLedMinPixels, kLedMaxPixels));
    // Colours must fit into 24 bits. The custom size and the spacing value have only a lower
    // bound, and the speed starts at 1, not 0.
    if (!InRange(f.nFont, 0, 3) || !bSizeOk || f.nCustomSize < 0 || !InRange(f.nFontColor, 0, 0xFFFFFF)
        || !InRange(f.nSpacing, 0, 10) || f.nSpacingValue < 0 || !InRange(f.nHAlign, 0, 2) || !InRange(f.nVAlign, 0, 2)
        || !InRange(led.nBackColor, 0, 0xFFFFFF) || !InRange(led.nTransparent, 0, 1) || !InRange(led.nScrollMode, 0, 4)
        || !InRange(led.nSpeed, 1, 10) || !InRange(led.nEnable, 0, 1))
        return SVC_ERR_INVALID_PARAMETER;
    // Lines are parted by "\r"; the controller's byte limits follow.
    if (const int rc = CheckText(led.strText, Name(0).Lines('\r')))
        return rc;
    // Empty parts count as lines: an empty text is one line, and a text of two lines that ends in
    // a separator is three.
    const int lines = QString::fromStdString(led.strText).split(QLatin1Char('\r')).size();
    // A limit of zero or less means that the controller gives none, and the check is left out; the
    // byte limit below works the same way.
    if (cap.nMaxTextLines > 0 && lines > cap.nMaxTextLines)
        return SVC_ERR_RANGE_EXCEEDED;
    // Controllers with pixel fonts take longer static texts than scrolling ones.
    const int maxBytes = bPixelFonts && led.nScrollMode == 0 ? cap.nMaxStaticTextLen : cap.nMaxScrollTextLen;
    // Counts bytes, not characters. The text is read as UTF-8 above, so a letter such as é uses
    // two of them, and separators count as well.
    if (maxBytes > 0 && static_cast<int>(led.strText.size()) > maxBytes)
        return SVC_ERR_NAME_TOO_LONG;
    return SVC_OK;
}

// How many LED windows, and how many scrolling ones, the scene may hold with
// this one in it.
int CheckLedCounts(const LedContext& ctx, const CVideoWallLEDBean& led)
{
    // Starts with the window being checked and then adds the others by id, so an edited window is
    // counted once, with its new scroll mode instead of the stored one.
    int total = 1, scrolling = led.nScrollMode != 0 ? 1 : 0;
    for (const CVideoWallLEDBean& other : ctx.listLed)
        if (other.lLedId != led.lLedId) {
            ++total;
            scrolling += other.nScrollMode != 0 ? 1 : 0;
        }
    const bool bPixelFonts = ctx.cap.nMaxLedFontSize != -1;
    // Without pixel fonts one scrolling window is the most, whatever larger number is reported; a
    // reported 0 still allows none.
    const int maxScrolling = bPixelFonts ? ctx.cap.nMaxScrollLed : std::min(1, ctx.cap.nMaxScrollLed);
    if (total > ctx.cap.nMaxLed || scrolling > maxScrolling)
        return SVC_ERR_RANGE_EXCEEDED;
    // With pixel fonts, places for scrolling windows are set aside and static ones cannot use
    // them. With nMaxLed 8 and nMaxScrollLed 3, a sixth static window is refused even if nothing
    // scrolls.
    if (bPixelFonts && total - scrolling > ctx.cap.nMaxLed - ctx.cap.nMaxScrollLed)
        return SVC_ERR_RANGE_EXCEEDED;
    return SVC_OK;
}

// The first failure is the answer, so the order matters to callers: a controller without LED
// windows answers "not supported" even if the values are wrong too, and the area comes last.
int CheckLed(const LedContext& ctx, const CVideoWallLEDBean& led)
{
    if (ctx.cap.nMaxLed <= 0)
        return SVC_ERR_NOT_SUPPORTED;
    if (const int rc = CheckLedValues(ctx.cap, led))
        return rc;
    if (const int rc = CheckLedCounts(ctx, led))
        return rc;
    return CheckLedArea(ctx, led);
}

// Fills ?2 to ?19, which mean the same in the insert and the update. ?1 is left to the caller, as
// it is the scene id in one and the LED id in the other. A new column needs the same number in
// both statements.
Stmt& BindLed(Stmt& st, const CVideoWallLEDBean& led)
{
    const CVideoWallFontInfo& f = led.oFont;
    return st.Bind(2, led.nEnable)
        .Bind(3, led.rcArea.left())
        .Bind(4, led.rcArea.top())
        .Bind(5, led.rcArea.right())
        .Bind(6, led.rcArea.bottom())
        .Bind(7, led.nBackColor)
        .Bind(8, led.nTransparent)
        .Bind(9, f.nFont)
        .Bind(10, f.nFontSize)
        .Bind(11, f.nCustomSize)
        .Bind(12, f.nFontColor)
        .Bind(13, f.nSpacing)
        .Bind(14, f.nSpacingValue)
        .Bind(15, f.nHAlign)
        .Bind(16, f.nVAlign)
        .Bind(17, led.nScrollMode)
        .Bind(18, led.nSpeed)
        .Bind(19, led.strText);
}

// Event 49 after the commit: (LED id, wall id) items and the operation (0
// added, 1 deleted, 2 modified); LED windows belong to one wall each.
void RaiseLedsChanged(const VideoWallChangeList& listItem, int nOperation)
{
    // A batch in which nothing was deleted arrives here as an empty list and raises no event.
    if (listItem.empty())
        return;
    // The event carries just the address of the list, which would dangle once this method returns.
    // The shared pointer is therefore handed to Post along with it.
    auto payload = std::make_shared<VideoWallChangeList>(listItem);
    Service::Instance().Events().Post(EVENT_GROUP_VIDEO_WALL,
                                      CEventBean(SVC_EVENT_WALL_LED_CHANGED, reinterpret_cast<long long>(payload.get()), nOperation, 0), {},
                                      payload);
}

// A new LED window on the wall's current scene, checked against the scene's others.
int InsertLed(sqlite3* db, WALL_ID lWallId, CVideoWallLEDBean& led)
{
    LedContext ctx;
    if (const int rc = LoadLedContext(db, lWallId, ctx))
        return rc;
    if (const int bad = CheckLed(ctx, led))
        return bad;
    Stmt st(db, "INSERT INTO wall_leds(scene_id, wall_id, enable, x1, y1, x2, y2, back_color, opaque, font,"
                " font_size, custom_size, font_color, spacing, spacing_value, h_align, v_align, scroll_mode,"
                " speed, content) VALUES(?1, ?20, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15,"
                " ?16, ?17, ?18, ?19)");
    // The wall id takes the extra number ?20, so that the numbers shared through BindLed stay as
    // they are in the update.
    st.Bind(1, ctx.lSceneId).Bind(20, lWallId);
    if (!BindLed(st, led).Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Set only after the insert has worked; until then the record keeps the id the caller gave it,
    // which is -1 in both callers.
    led.lLedId = sqlite3_last_insert_rowid(db);
    return SVC_OK;
}

// Changes one stored LED window; the change sees the stored record and the
// context and answers 0 or why not.
int ChangeLed(WALL_ID lWallId, long long lLedId, const char* szWhat,
              const std::function<int(LedContext&, CVideoWallLEDBean&)>& change)
{
    // Reading the record, checking it and writing it back happen in one Write, so the checks and
    // the update work on the same state.
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        LedContext ctx;
        if (const int rc2 = LoadLedContext(db, lWallId, ctx))
            return rc2;
        const CVideoWallLEDBean* stored = ctx.Find(lLedId);
        if (!stored)
            return SVC_ERR_OBJECT_NOT_FOUND;
        // The change works on a copy, so ctx still holds the stored windows while the new values
        // are compared with them.
        CVideoWallLEDBean led = *stored;
        if (const int rc2 = change(ctx, led))
            return rc2;
        // The change may replace the whole record, as an edit does, so the id is put back. The
        // update leaves the scene and wall ids alone; a window cannot move to another scene this
        // way.
        led.lLedId = lLedId;
        Stmt st(db, "UPDATE wall_leds SET enable=?2, x1=?3, y1=?4, x2=?5, y2=?6, back_color=?7, opaque=?8, font=?9,"
                    " font_size=?10, custom_size=?11, font_color=?12, spacing=?13, spacing_value=?14, h_align=?15,"
                    " v_align=?16, scroll_mode=?17, speed=?18, content=?19 WHERE id=?1");
        st.Bind(1, lLedId);
        return BindLed(st, led).Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    SVC_LOG(2, QStringLiteral("%1 [%2] on wall [%3]").arg(QLatin1String(szWhat)).arg(lLedId).arg(lWallId));
    RaiseLedsChanged({{lLedId, lWallId}}, 2);
    return SVC_OK;
}

} // namespace

namespace Svc {
namespace Walls {

// Gives code outside this unit access to the local reader, for any scene and not just the current
// one.
int ReadLeds(sqlite3* pDb, long long lSceneId, std::list<CVideoWallLEDBean>& listLed)
{
    return ReadSceneLeds(pDb, lSceneId, listLed);
}

// Makes the LED windows of one scene those of another. The target is emptied first, so the two
// scenes must differ, and the wall id is taken from the source rows, so both must belong to the
// same wall.
bool CopyLeds(sqlite3* pDb, long long lFromScene, long long lToScene)
{
    Stmt gone(pDb, "DELETE FROM wall_leds WHERE scene_id=?1");
    gone.Bind(1, lToScene);
    if (!gone.Exec())
        return false;
    // The copies get new ids. Inserting them in id order keeps their sequence, because lists are
    // read by id.
    Stmt copy(pDb, (std::string("INSERT INTO wall_leds(scene_id, wall_id, enable, x1, y1, x2, y2, back_color, opaque, font,"
                                " font_size, custom_size, font_color, spacing, spacing_value, h_align, v_align, scroll_mode,"
                                " speed, content) SELECT ?2, wall_id, ")
                    + "enable, x1, y1, x2, y2, back_color, opaque, font, font_size, custom_size, font_color, spacing,"
                      " spacing_value, h_align, v_align, scroll_mode, speed, content FROM wall_leds WHERE scene_id=?1 ORDER BY id")
                       .c_str());
    copy.Bind(1, lFromScene).Bind(2, lToScene);
    return copy.Exec();
}

} // namespace Walls
} // namespace Svc

// Adds an LED window on a connection the caller already holds, with all the usual checks but no
// log line and no event. On success oLed carries the new id.
int Svc::Seeds::Led(sqlite3* pDb, WALL_ID lWallId, CVideoWallLEDBean& oLed)
{
    oLed.lLedId = -1;
    oLed.nReserved = 0;
    return InsertLed(pDb, lWallId, oLed);
}

int CServiceManager::VideoWallGetLEDList(WALL_ID lWallId, std::list<CVideoWallLEDBean>& listLed)
{
    // Emptied before anything can fail, so an error does not leave the caller with an old list.
    listLed.clear();
    return Run("VideoWallGetLEDList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        CVideoWallInfo wall;
        // Loaded only to tell an unknown wall, which is an error, from a wall without LED windows,
        // which gives an empty list.
        if (const int rc = LoadWall(db, lWallId, wall))
            return rc;
        long long scene = 0;
        if (const int rc = CurrentScene(db, lWallId, scene))
            return rc;
        std::list<CVideoWallLEDBean> leds;
        // A wall without a current scene is no error here; the list just stays empty.
        if (scene != 0)
            if (const int rc = ReadSceneLeds(db, scene, leds))
                return rc;
        listLed.swap(leds);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallAddLED(WALL_ID lWallId, CVideoWallLEDBean& oLed)
{
    return Run("VideoWallAddLED", [&]() -> int {
        CVideoWallLEDBean led = oLed;
        // An id sent by the caller must not count: if it matched a stored window, the checks would
        // pass over that window as if it were this one.
        led.lLedId = -1;
        led.nReserved = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) { return InsertLed(db, lWallId, led); });
        if (rc != 0)
            return rc;
        // Only the new id goes back to the caller; the rest of oLed is as it was sent.
        oLed.lLedId = led.lLedId;
        SVC_LOG(2, QStringLiteral("LED window added [%1] on wall [%2]").arg(led.lLedId).arg(lWallId));
        RaiseLedsChanged({{led.lLedId, lWallId}}, 0);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallEditLED(WALL_ID lWallId, CVideoWallLEDBean& oLed)
{
    return Run("VideoWallEditLED", [&]() -> int {
        return ChangeLed(lWallId, oLed.lLedId, "LED window edited", [&](LedContext& ctx, CVideoWallLEDBean& led) -> int {
            CVideoWallLEDBean wanted = oLed;
            wanted.nReserved = 0;
            // The caller's record has the stored window's id, so the count and overlap checks
            // leave out its old version. Nothing is stored unless the whole new record passes.
            if (const int bad = CheckLed(ctx, wanted))
                return bad;
            led = wanted;
            return SVC_OK;
        });
    });
}

int CServiceManager::VideoWallLEDSetEnable(WALL_ID lWallId, long long lLedId, int nEnable)
{
    return Run("VideoWallLEDSetEnable", [&]() -> int {
        // ChangeLed itself checks no values, so the flag has to be tested before it is stored.
        if (nEnable != 0 && nEnable != 1)
            return SVC_ERR_INVALID_PARAMETER;
        return ChangeLed(lWallId, lLedId, nEnable ? "LED window enabled" : "LED window disabled",
                         [&](LedContext&, CVideoWallLEDBean& led) -> int {
                             // No further check is needed: disabled windows already count towards
                             // the limits and keep their area, so switching the flag cannot break
                             // either rule.
                             led.nEnable = nEnable;
                             return SVC_OK;
                         });
    });
}

int CServiceManager::VideoWallDelLED(WALL_ID lWallId, std::list<CBatchTaskResult>& listLed)
{
    return Run("VideoWallDelLED", [&]() -> int {
        std::list<CBatchTaskResult> results = listLed;
        VideoWallChangeList deleted;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            LedContext ctx;
            if (const int rc2 = LoadLedContext(db, lWallId, ctx))
                return rc2;
            // Collected again on each run of the lambda, so that the event lists only what the
            // last run deleted.
            deleted.clear();
            for (CBatchTaskResult& item : results) {
                // Only windows of the wall's current scene can be deleted. Others are marked as
                // not found, and the batch goes on with the next item.
                if (!ctx.Find(item.lId)) {
                    item.nResult = SVC_ERR_OBJECT_NOT_FOUND;
                    continue;
                }
                Stmt st(db, "DELETE FROM wall_leds WHERE id=?1");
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
        listLed.swap(results);
        if (!deleted.empty())
            SVC_LOG(2, QStringLiteral("LED windows deleted [%1] on wall [%2]").arg(deleted.size()).arg(lWallId));
        // One event covers the whole batch. It is sent before the item results are looked at, so
        // windows that were deleted are reported even when another item failed.
        RaiseLedsChanged(deleted, 1);
        // The answer is the first failure in list order, or 0. An empty list therefore succeeds,
        // provided that the wall could be loaded.
        for (const CBatchTaskResult& item : listLed)
            if (item.nResult != 0)
                return item.nResult;
        return SVC_OK;
    });
}

// clang-format off
SVC_MIGRATION("walls_leds", 1,
              "CREATE TABLE wall_leds(id INTEGER PRIMARY KEY AUTOINCREMENT,"
              " scene_id INTEGER NOT NULL REFERENCES wall_scenes(id) ON DELETE CASCADE, wall_id INTEGER NOT NULL,"
              " enable INTEGER NOT NULL DEFAULT 1, x1 INTEGER NOT NULL, y1 INTEGER NOT NULL, x2 INTEGER NOT NULL,"
              " y2 INTEGER NOT NULL, back_color INTEGER NOT NULL DEFAULT 0, opaque INTEGER NOT NULL DEFAULT 0,"
              " font INTEGER NOT NULL DEFAULT 0, font_size INTEGER NOT NULL DEFAULT 0,"
              " custom_size INTEGER NOT NULL DEFAULT 0, font_color INTEGER NOT NULL DEFAULT 16777215,"
              " spacing INTEGER NOT NULL DEFAULT 0, spacing_value INTEGER NOT NULL DEFAULT 0,"
              " h_align INTEGER NOT NULL DEFAULT 0, v_align INTEGER NOT NULL DEFAULT 0,"
              " scroll_mode INTEGER NOT NULL DEFAULT 0, speed INTEGER NOT NULL DEFAULT 1, content TEXT NOT NULL);"
              SVC_WIDE_IDS("wall_leds")
              "CREATE INDEX wall_leds_scene ON wall_leds(scene_id);");
// clang-format on
