// The video walls of the simulated site: walls of the three kinds on the
// site's decoder, controller and decoding card, their screen bindings, scenes,
// windows and what their panes decode, all from the site description.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/SiteKeys.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <sqlite3.h>

namespace Svc {
namespace Walls {

// Screen numbers become zero-based column and row pairs, so nColumns must be at least 1. QRect
// includes its bottom-right point, hence the -1: on 4 columns, screens 2 to 7 give left 10080, top
// 0, right 30239, bottom 20159. A last screen in a column left of the first, such as 2 to 5 on 4
// columns, gives right 10079 against left 10080, an empty rectangle that SeedScene refuses.
QRect ScreensArea(int nFirst, int nLast, int nColumns)
{
    const int c1 = (nFirst - 1) % nColumns, r1 = (nFirst - 1) / nColumns;
    const int c2 = (nLast - 1) % nColumns, r2 = (nLast - 1) / nColumns;
    return QRect(QPoint(c1 * kUnitsPerScreen, r1 * kUnitsPerScreen),
                 QPoint((c2 + 1) * kUnitsPerScreen - 1, (r2 + 1) * kUnitsPerScreen - 1));
}

namespace {

// Logs the reason and returns the code, so that a caller can refuse and leave in one return
// statement.
int RefuseWall(const QString& why)
{
    SVC_LOG(4, QStringLiteral("Site description refused: wall %1").arg(why));
    return SVC_ERR_INVALID_PARAMETER;
}

// The row ids come from SiteKeys::ChannelId with the device, the audio kind and the index, not
// from SQLite, so the same device and index lead to the same key.
int SeedAudioOutputs(sqlite3* pDb, const QJsonObject& root, const std::map<QString, long long>& devIds)
{
    for (const QJsonValue& v : root.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        const int count = d.value(QStringLiteral("audioOutputs")).toInt(0);
        const auto dev = devIds.find(d.value(QStringLiteral("name")).toString());
        // Indexes start at 1. The test on dev sits in the loop condition, so a device whose name
        // is not in devIds gets no rows and is not refused.
        for (int i = 1; i <= count && dev != devIds.end(); ++i) {
            Stmt st(pDb, "INSERT INTO wall_audio_outputs(id, device_id, idx, name) VALUES(?1, ?2, ?3, ?4)");
            // clang-format off
            st.Bind(1, SiteKeys::ChannelId(dev->second, CHN_TYPE_AUDIO, i)).Bind(2, dev->second).Bind(3, i)
                .Bind(4, QStringLiteral("Audio Out %1").arg(i));
            // clang-format on
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
        }
    }
    return SVC_OK;
}

// A wall while it is being seeded. SeedWalls fills info step by step, and the scenes and panes
// rely on its id, size, device and bindings being there already.
struct SeedWall
{
    CVideoWallInfo info;
    // Channel kind of the outputs that the wall's bindings refer to; SeedWalls changes it for card
    // walls before it reads the bindings.
    int nOutputKind = CHN_TYPE_DECODE_OUT;
};

// nHandle is the caller's counter and runs on through the windows, scenes and walls of one
// SeedWalls call, so no two seeded panes share a play handle.
int SeedPanes(sqlite3* pDb, const SeedWall& wall, int nWndId, const QJsonArray& panes,
              const std::map<QString, long long>& devIds, int& nHandle)
{
    for (const QJsonValue& pv : panes) {
        const QJsonObject p = pv.toObject();
        const auto dev = devIds.find(p.value(QStringLiteral("device")).toString());
        if (dev == devIds.end())
            return RefuseWall(QStringLiteral("[%1] pane device").arg(QString::fromStdString(wall.info.strName)));
        CVideoWallSceneSubWndInfo pane;
        pane.nSubWndId = p.value(QStringLiteral("pane")).toInt();
        pane.nChnKind = p.value(QStringLiteral("kind")).toInt(CHN_TYPE_VIDEO);
        pane.lChnId = SiteKeys::ChannelId(dev->second, pane.nChnKind, p.value(QStringLiteral("index")).toInt(1));
        pane.nStream = p.value(QStringLiteral("stream")).toInt(0);
        // A pane plays unless the description says otherwise. Counting up before use makes the
        // first handle 1; a pane with play set to false keeps the bean's own play type and handle
        // and uses up no number.
        if (p.value(QStringLiteral("play")).toBool(true)) {
            pane.nPlayType = pane.nChnKind == CHN_TYPE_LOCAL_INPUT ? WND_PLAY_TYPE_ENCODER_INPUT : WND_PLAY_TYPE_WALL_LIVE;
            pane.nPlayHandle = ++nHandle;
        }
        // wall_panes has no foreign key on chn_id, so the channel is looked up here. A pane number
        // given twice is not refused: WritePane replaces the earlier pane with the later one.
        Stmt known(pDb, "SELECT 1 FROM channels WHERE id=?1");
        known.Bind(1, pane.lChnId);
        if (!known.Step() || !WritePane(pDb, nWndId, pane))
            return RefuseWall(QStringLiteral("[%1] pane channel [%2]").arg(QString::fromStdString(wall.info.strName)).arg(pane.lChnId));
    }
    return SVC_OK;
}

// Writes the scene row first, then each window and its panes, because each level needs the id of
// the one above. It stops at the first failure and leaves the rows already written to the caller's
// transaction.
int SeedScene(sqlite3* pDb, const SeedWall& wall, const QJsonObject& scene, int nSceneNo,
              const std::map<QString, long long>& devIds, int& nHandle)
{
    Stmt st(pDb, "INSERT INTO wall_scenes(wall_id, name, number, current) VALUES(?1, ?2, ?3, ?4)");
    // clang-format off
    st.Bind(1, wall.info.lWallId).Bind(2, scene.value(QStringLiteral("name")).toString()).Bind(3, nSceneNo)
        .Bind(4, scene.value(QStringLiteral("current")).toBool() ? 1 : 0);
    // clang-format on
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // Must be read before the first window goes in, since each insert on this connection moves the
    // last row id.
    const long long sceneId = sqlite3_last_insert_rowid(pDb);
    int index = 0;
    for (const QJsonValue& wv : scene.value(QStringLiteral("windows")).toArray()) {
        const QJsonObject w = wv.toObject();
        ++index;
        CVideoWallSceneWndInfo wnd;
        // A window is placed either by two screen numbers or by four corner values in wall units;
        // screens win when both are given. With neither, rc stays a default QRect, which is empty
        // and refused below.
        const QJsonArray screens = w.value(QStringLiteral("screens")).toArray();
        const QJsonArray area = w.value(QStringLiteral("area")).toArray();
        QRect rc;
        if (screens.size() == 2)
            rc = ScreensArea(screens.at(0).toInt(), screens.at(1).toInt(), wall.info.nColumns);
        else if (area.size() == 4)
            rc = QRect(QPoint(area.at(0).toInt(), area.at(1).toInt()), QPoint(area.at(2).toInt(), area.at(3).toInt()));
        // The right and bottom edges may equal the wall's extent: on 2 columns 20160 still passes,
        // while ScreensArea itself would end at 20159.
        if (rc.isEmpty() || rc.left() < 0 || rc.top() < 0 || rc.right() > wall.info.nColumns * kUnitsPerScreen
            || rc.bottom() > wall.info.nRows * kUnitsPerScreen)
            return RefuseWall(QStringLiteral("[%1] window %2").arg(QString::fromStdString(wall.info.strName)).arg(index));
        wnd.nLeft = rc.left();
        wnd.nTop = rc.top();
        wnd.nRight = rc.right();
        wnd.nBottom = rc.bottom();
        // Without explicit values the position in the list decides: the third window gets number 3
        // and layer 13, so later windows have higher layers.
        wnd.nWndNo = w.value(QStringLiteral("number")).toInt(index);
        wnd.nLayout = w.value(QStringLiteral("layout")).toInt(VIDEO_LAYOUT_1);
        wnd.nLayer = w.value(QStringLiteral("layer")).toInt(10 + index);
        wnd.bLocked = w.value(QStringLiteral("locked")).toBool() ? 1 : 0;
        // Refuses a layout code that PaneCount has no panes for, before anything of the window is
        // stored.
        if (PaneCount(wnd.nLayout) <= 0)
            return RefuseWall(QStringLiteral("[%1] layout").arg(QString::fromStdString(wall.info.strName)));
        // On this kind lChnId holds the wall's device id, not an output channel, so it must not be
        // read as a channel.
        if (wall.info.nWallType == VIDEO_WALL_JN) {
            wnd.lChnId = wall.info.lDevId;
        } else {
            // The output is that of the screen under the top-left corner. On 4 columns, left 20160
            // and top 10080 give 1 * 4 + 2 + 1 = screen 7. A window over several screens still
            // gets this one output, and an unbound screen gives 0.
            const int screen = (rc.top() / kUnitsPerScreen) * wall.info.nColumns + rc.left() / kUnitsPerScreen + 1;
            const auto bound = wall.info.mapBind.find(screen);
            wnd.lChnId = bound == wall.info.mapBind.end() ? 0 : bound->second.lOutputId;
        }
        // InsertWindow also puts the new row id into wnd.nWndId, which the panes need as their
        // window_id.
        if (!InsertWindow(pDb, sceneId, wall.info.lWallId, wnd))
            return SVC_ERR_DB_OPERATION_FAILED;
        if (const int rc2 = SeedPanes(pDb, wall, wnd.nWndId, w.value(QStringLiteral("panes")).toArray(), devIds, nHandle))
            return rc2;
    }
    return SVC_OK;
}

} // namespace

// Bindings and panes are checked against the channels table, so the devices' channels must be
// stored before this runs. The first refusal or failed write ends the seeding and its code is
// returned; rows written until then are not removed here.
int SeedWalls(sqlite3* pDb, const QJsonObject& root, const std::map<QString, long long>& devIds)
{
    if (const int rc = SeedAudioOutputs(pDb, root, devIds))
        return rc;
    // Both counters run over all walls: sort keeps the order of the description for ReadWalls,
    // handle numbers the playing panes.
    int sort = 0;
    int handle = 0;
    for (const QJsonValue& v : root.value(QStringLiteral("walls")).toArray()) {
        const QJsonObject w = v.toObject();
        SeedWall wall;
        CVideoWallInfo& info = wall.info;
        info.strName = w.value(QStringLiteral("name")).toString().toStdString();
        info.nWallType = w.value(QStringLiteral("kind")).toInt(VIDEO_WALL_DECODER);
        info.nColumns = w.value(QStringLiteral("columns")).toInt();
        info.nRows = w.value(QStringLiteral("rows")).toInt();
        info.nResolution = w.value(QStringLiteral("resolution")).toInt(20);
        info.nWallNo = w.value(QStringLiteral("number")).toInt(0);
        const auto dev = devIds.find(w.value(QStringLiteral("device")).toString());
        // ScreensArea divides by the column count, so a size below 1 has to be refused here. The
        // upper bound of 36 keeps the products small: 36 * 10080 is 362880, well within an int.
        if (info.strName.empty() || dev == devIds.end() || info.nColumns < 1 || info.nRows < 1 || info.nColumns > 36
            || info.nRows > 36 || info.nWallType < VIDEO_WALL_DECODER || info.nWallType > VIDEO_WALL_CARD)
            return RefuseWall(QStringLiteral("[%1]").arg(QString::fromStdString(info.strName)));
        info.lDevId = dev->second;
        wall.nOutputKind = info.nWallType == VIDEO_WALL_CARD ? CHN_TYPE_CARD_OUT : CHN_TYPE_DECODE_OUT;
        // The aggregate gives one row even when the table is empty, so the first wall gets id
        // 4294967297 and the next 4294967298. Wall ids therefore do not fit in 32 bits and must be
        // kept in a 64-bit type.
        Stmt st(pDb, "INSERT INTO walls(id, kind, device_id, name, cols, rows, resolution, number, sort)"
                     " SELECT MAX(COALESCE(MAX(id), 0), 4294967296) + 1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8 FROM walls");
        // clang-format off
        st.Bind(1, info.nWallType).Bind(2, info.lDevId).Bind(3, info.strName).Bind(4, info.nColumns).Bind(5, info.nRows)
            .Bind(6, info.nResolution).Bind(7, info.nWallNo).Bind(8, ++sort);
        // clang-format on
        if (!st.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        info.lWallId = sqlite3_last_insert_rowid(pDb);
        // Screen n is driven by the device's output bindings[n - 1]; 0 leaves it unbound.
        long long screen = 0;
        // The screen number goes up before an entry is skipped, so [3, 0, 5] binds screen 1 to
        // output 3 and screen 3 to output 5. Screens beyond the end of the list stay unbound.
        for (const QJsonValue& b : w.value(QStringLiteral("bindings")).toArray()) {
            ++screen;
            if (b.toInt() <= 0)
                continue;
            const long long output = SiteKeys::ChannelId(info.lDevId, wall.nOutputKind, b.toInt());
            // Selecting the id from channels inserts nothing when the device has no such output.
            // That is no SQL error, which is why the number of changed rows is checked as well.
            Stmt bind(pDb, "INSERT INTO wall_bindings(wall_id, screen, output_id) SELECT ?1, ?2, id FROM channels WHERE id=?3");
            bind.Bind(1, info.lWallId).Bind(2, screen).Bind(3, output);
            if (!bind.Exec() || sqlite3_changes(pDb) != 1 || screen > info.nColumns * info.nRows)
                return RefuseWall(QStringLiteral("[%1] binding %2").arg(QString::fromStdString(info.strName)).arg(screen));
            // The binding is kept in memory too, because SeedScene looks up a window's output in
            // mapBind and not in the table.
            info.mapBind[screen].lOutputId = output;
        }
        int sceneNo = 0;
        // Scenes come after all bindings, as their windows need them. Scene numbers start again at
        // 1 for each wall.
        for (const QJsonValue& s : w.value(QStringLiteral("scenes")).toArray())
            if (const int rc = SeedScene(pDb, wall, s.toObject(), ++sceneNo, devIds, handle))
                return rc;
    }
    return SVC_OK;
}

} // namespace Walls
} // namespace Svc
