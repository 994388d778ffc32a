// Scenes of a wall: listed, added, renamed, deleted, started and saved. The
// scene that plays is the one whose windows the wall shows and the window
// operations change; saving copies those windows into another scene, which
// then plays. A wall that has scenes always plays one of them: deleting the
// playing scene starts the oldest one left, and the first scene of a wall
// plays as soon as it is added. Event 45 reports a changed scene list,
// event 46 a wall that shows another scene.
#include "WallStore.h"

#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Walls;

namespace {

// The limit counts bytes and not characters, so a name in a script that takes several bytes per
// character can hold fewer of them. Adding and renaming share it.
const size_t kSceneNameBytes = 64;

// Reads the columns by position, so st must be standing on a row of a query that begins with
// WALL_SCENE_COLUMNS.
void FillScene(Stmt& st, CVideoWallSceneInfo& oScene)
{
    oScene.lId = st.Int64(0);
    oScene.lWallId = st.Int64(1);
    oScene.strName = st.Text(2);
    oScene.nSceneNo = st.Int(3);
    oScene.nPlaying = st.Int(4);
}

// A macro and not a constant, so that the compiler joins it with the WHERE text that follows. The
// order of the columns is the one FillScene reads; change both together.
#define WALL_SCENE_COLUMNS "SELECT id, wall_id, name, number, current FROM wall_scenes"

// Answers a code and not a yes or no: 0 means that the wall exists. It lets a list call tell an
// unknown wall from a wall without scenes.
int WallExists(sqlite3* db, WALL_ID lWallId)
{
    CVideoWallInfo wall;
    return LoadWall(db, lWallId, wall);
}

// The id must match together with the wall, so a scene of another wall counts as not found. The
// functions that change a named scene call this first, because their later statements may go by
// the scene id alone.
int SceneOfWall(sqlite3* db, WALL_ID lWallId, long long lSceneId)
{
    Stmt st(db, "SELECT 1 FROM wall_scenes WHERE id=?1 AND wall_id=?2");
    st.Bind(1, lSceneId).Bind(2, lWallId);
    if (st.Step())
        return SVC_OK;
    // No row was found, either because there is none or because the read failed; Finished tells
    // the two apart.
    return st.Finished() ? int(SVC_ERR_DB_OPERATION_FAILED) : int(SVC_ERR_OBJECT_NOT_FOUND);
}

// 2032 when another scene of the wall already has the name (names tell
// scenes apart when a scene is saved under a name), 0, or 1001.
int NameTaken(sqlite3* db, WALL_ID lWallId, const std::string& strName, long long lExceptId)
{
    // The excepted id lets a scene keep its own name when it is renamed. VideoWallAddScene passes
    // 0, as the new scene has no id yet.
    Stmt st(db, "SELECT 1 FROM wall_scenes WHERE wall_id=?1 AND name=?2 AND id<>?3");
    st.Bind(1, lWallId).Bind(2, strName).Bind(3, lExceptId);
    return st.Clash(SVC_ERR_ORG_NAME_EXISTS);
}

// A single UPDATE sets the flag on one scene and clears it on the others, so there is no moment
// with two playing scenes. With scenes 3, 5 and 8 and id 5 the flags become 0, 1, 0. The id must
// belong to the wall: a foreign id would clear every flag and set none.
bool MakeCurrent(sqlite3* db, WALL_ID lWallId, long long lSceneId)
{
    Stmt st(db, "UPDATE wall_scenes SET current=(id=?2) WHERE wall_id=?1");
    st.Bind(1, lWallId).Bind(2, lSceneId);
    return st.Exec();
}

// The windows, panes and LED windows of one scene put into another, whose own go.
bool CopyWindows(sqlite3* db, long long lFromScene, long long lToScene)
{
    // The target is emptied before the source is read, so the two scenes must differ; with the
    // same id the windows would be gone before they were copied. VideoWallSaveScene returns early
    // in that case.
    Stmt gone(db, "DELETE FROM wall_windows WHERE scene_id=?1");
    gone.Bind(1, lToScene);
    if (!gone.Exec())
        return false;
    // The ids are collected before anything is inserted, so the loop below does not walk through a
    // table that it is adding rows to.
    std::list<long long> windows;
    Stmt list(db, "SELECT id FROM wall_windows WHERE scene_id=?1 ORDER BY layer, id");
    list.Bind(1, lFromScene);
    while (list.Step())
        windows.push_back(list.Int64(0));
    // A read that broke off must not pass as a shorter list, or the saved scene would lack
    // windows.
    if (list.Finished())
        return false;
    for (long long wnd : windows) {
        // Everything about the window is copied except the two last columns: the copy gets 0 for
        // patrol_bind and seq_paused, so it starts with no sequence bound. A column added to
        // wall_windows has to be added to both lists here.
        Stmt copy(db, "INSERT INTO wall_windows(scene_id, wall_id, number, sub_kind, locked, name, layout, layer,"
                      " x1, y1, x2, y2, output_id, maximized, fs_state, fs_pane, patrol_bind, seq_paused)"
                      " SELECT ?2, wall_id, number, sub_kind, locked, name, layout, layer, x1, y1, x2, y2, output_id,"
                      " maximized, fs_state, fs_pane, 0, 0 FROM wall_windows WHERE id=?1");
        copy.Bind(1, wnd).Bind(2, lToScene);
        if (!copy.Exec())
            return false;
        // Must be read before the next INSERT on this connection, since the panes below are rows
        // of their own and would replace the value.
        const long long copied = sqlite3_last_insert_rowid(db);
        // The panes keep their play type and handle, so the copy plays what the source plays, and
        // a stop with the old handle still matches after the copy has become the playing scene.
        Stmt panes(db, "INSERT INTO wall_panes(window_id, pane, chn_id, chn_kind, stream, play_type, handle, preset,"
                       " audio_chn, volume, mute) SELECT ?2, pane, chn_id, chn_kind, stream, play_type, handle, preset,"
                       " audio_chn, volume, mute FROM wall_panes WHERE window_id=?1");
        panes.Bind(1, wnd).Bind(2, copied);
        if (!panes.Exec())
            return false;
    }
    return CopyLeds(db, lFromScene, lToScene);
}

// Call it after the write has succeeded, so that listeners read the new scenes. The second event
// is raised only when the wall shows something else than before.
void SceneListChanged(WALL_ID lWallId, bool bShownChanged)
{
    Service::Instance().Raise(SVC_EVENT_WALL_SCENE_LIST_CHANGED, lWallId);
    if (bShownChanged)
        Service::Instance().Raise(SVC_EVENT_WALL_SCENES_CHANGED, 0, 2);
}

} // namespace

namespace Svc {
namespace Walls {

// Unlike VideoWallEnableScene, this does nothing for a scene that already plays: no write and no
// event. Repeated calls with the same scene are therefore silent.
int ShowScene(WALL_ID lWallId, long long lSceneId)
{
    bool changed = false;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        if (const int missing = SceneOfWall(db, lWallId, lSceneId))
            return missing;
        long long current = 0;
        if (const int rc2 = CurrentScene(db, lWallId, current))
            return rc2;
        if (current == lSceneId)
            return int(SVC_OK);
        // Noted outside the callback before the update has run, which is why the test below also
        // looks at rc.
        changed = true;
        return MakeCurrent(db, lWallId, lSceneId) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
    });
    if (rc == SVC_OK && changed)
        SceneListChanged(lWallId, true);
    return rc;
}

} // namespace Walls
} // namespace Svc

int CServiceManager::VideoWallGetSceneList(WALL_ID lWallId, std::list<CVideoWallSceneInfo>& listScene)
{
    listScene.clear();
    return Run("VideoWallGetSceneList", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        // Without this an unknown wall would give an empty list and success, just like a wall that
        // has no scenes.
        if (const int rc = WallExists(db, lWallId))
            return rc;
        std::list<CVideoWallSceneInfo> scenes;
        Stmt st(db, WALL_SCENE_COLUMNS " WHERE wall_id=?1 ORDER BY id");
        st.Bind(1, lWallId);
        while (st.Step()) {
            CVideoWallSceneInfo scene;
            FillScene(st, scene);
            scenes.push_back(scene);
        }
        // Checked before the swap, so after a failed read the caller gets an empty list and not a
        // part of one.
        if (const int rc = st.Finished())
            return rc;
        listScene.swap(scenes);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallGetSceneInfo(WALL_ID lWallId, long long lSceneId, CVideoWallSceneInfo& oScene)
{
    return Run("VideoWallGetSceneInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, WALL_SCENE_COLUMNS " WHERE wall_id=?1 AND id=?2");
        st.Bind(1, lWallId).Bind(2, lSceneId);
        if (!st.Step())
            return st.Finished() ? int(SVC_ERR_DB_OPERATION_FAILED) : int(SVC_ERR_OBJECT_NOT_FOUND);
        // Reached only with a row at hand, so oScene keeps its values when the scene is not found.
        FillScene(st, oScene);
        return SVC_OK;
    });
}

// A wall without scenes answers a record with id 0.
int CServiceManager::VideoWallGetCurSceneInfo(WALL_ID lWallId, CVideoWallSceneInfo& oScene)
{
    return Run("VideoWallGetCurSceneInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = WallExists(db, lWallId))
            return rc;
        CVideoWallSceneInfo scene;
        scene.lWallId = lWallId;
        Stmt st(db, WALL_SCENE_COLUMNS " WHERE wall_id=?1 AND current=1");
        st.Bind(1, lWallId);
        // With a row the record is filled; without one, Finished separates a failed read from a
        // wall that has no playing scene, and then the record with just the wall's id is returned.
        if (st.Step())
            FillScene(st, scene);
        else if (const int rc = st.Finished())
            return rc;
        oScene = scene;
        return SVC_OK;
    });
}

int CServiceManager::VideoWallAddScene(WALL_ID lWallId, CVideoWallSceneInfo& oScene)
{
    return Run("VideoWallAddScene", [&]() -> int {
        // The text is checked before the write starts, as it does not depend on anything stored.
        if (const int invalid = CheckText(oScene.strName, Name(kSceneNameBytes).InBytes()))
            return invalid;
        long long added = 0;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            CVideoWallInfo wall;
            if (const int rc = LoadWall(db, lWallId, wall))
                return rc;
            Stmt count(db, "SELECT COUNT(*) FROM wall_scenes WHERE wall_id=?1");
            count.Bind(1, lWallId);
            if (!count.Step())
                return SVC_ERR_DB_OPERATION_FAILED;
            const int scenes = count.Int(0);
            CADUCapability cap;
            if (const int rc2 = CapabilityOf(db, wall, cap))
                return rc2;
            // The limit comes from what the wall's device can do. If nMaxScene were 16, a wall
            // with 15 scenes would take one more and a wall with 16 would be refused. The count is
            // taken in the same write as the insert.
            if (scenes >= cap.nMaxScene)
                return SVC_ERR_NO_MORE_SCENES_ALLOWED;
            if (const int taken = NameTaken(db, lWallId, oScene.strName, 0))
                return taken;
            Stmt st(db, "INSERT INTO wall_scenes(wall_id, name, current) VALUES(?1, ?2, ?3)");
            // The count from before the insert tells whether this is the wall's first scene, the
            // one that must play at once.
            st.Bind(1, lWallId).Bind(2, oScene.strName).Bind(3, scenes == 0 ? 1 : 0);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // Taken right after the insert, inside the write, while no other insert can have
            // replaced it on this connection.
            added = sqlite3_last_insert_rowid(db);
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        // The caller's record gets the new id and the wall only; its other fields stay as they
        // were passed in.
        oScene.lId = added;
        oScene.lWallId = lWallId;
        SVC_LOG(2, QStringLiteral("Wall scene added [%1] on wall [%2]").arg(added).arg(lWallId));
        SceneListChanged(lWallId, false);
        return SVC_OK;
    });
}

int CServiceManager::VideoWallEditSceneName(WALL_ID lWallId, CVideoWallSceneInfo& oScene)
{
    return Run("VideoWallEditSceneName", [&]() -> int {
        if (const int invalid = CheckText(oScene.strName, Name(kSceneNameBytes).InBytes()))
            return invalid;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // The scene is looked for before the name, so renaming an unknown scene answers not
            // found even if the name is also taken. It also guards the UPDATE below, which goes by
            // scene id alone.
            if (const int missing = SceneOfWall(db, lWallId, oScene.lId))
                return missing;
            if (const int taken = NameTaken(db, lWallId, oScene.strName, oScene.lId))
                return taken;
            Stmt st(db, "UPDATE wall_scenes SET name=?2 WHERE id=?1");
            st.Bind(1, oScene.lId).Bind(2, oScene.strName);
            return st.Exec() ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != 0)
            return rc;
        SceneListChanged(lWallId, false);
        return SVC_OK;
    });
}

// Each item gets its own result; the answer is the first failure, or 0.
int CServiceManager::VideoWallDelScene(WALL_ID lWallId, std::list<CBatchTaskResult>& listScene)
{
    // With ids 4, 99 and 5, where 99 is unknown, scenes 4 and 5 are deleted, 99 gets not found,
    // and that code is also the answer. An id listed twice is deleted the first time and not found
    // the second.
    return Run("VideoWallDelScene", [&]() -> int {
        if (listScene.empty())
            return SVC_ERR_INVALID_PARAMETER;
        bool shownChanged = false;
        int first = SVC_OK;
        // The results are kept in a copy and handed back only when the write succeeded, so a
        // failed call does not report deletions that were not kept.
        std::list<CBatchTaskResult> results = listScene;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            for (CBatchTaskResult& item : results) {
                item.nResult = SceneOfWall(db, lWallId, item.lId);
                // A store error ends the whole batch, while a scene that is not there costs only
                // its own item.
                if (item.nResult == SVC_ERR_DB_OPERATION_FAILED)
                    return item.nResult;
                if (item.nResult != SVC_OK) {
                    first = first ? first : item.nResult;
                    continue;
                }
                Stmt st(db, "DELETE FROM wall_scenes WHERE id=?1");
                st.Bind(1, item.lId);
                if (!st.Exec())
                    return SVC_ERR_DB_OPERATION_FAILED;
            }
            long long current = 0;
            if (const int rc2 = CurrentScene(db, lWallId, current))
                return rc2;
            // No playing scene after the deletions means that the one that played was among them.
            // This is looked at once after the loop, so the successor cannot be a scene that the
            // same batch still deletes.
            if (current == 0) {
                Stmt oldest(db, "SELECT MIN(id) FROM wall_scenes WHERE wall_id=?1");
                oldest.Bind(1, lWallId);
                if (!oldest.Step())
                    return SVC_ERR_DB_OPERATION_FAILED;
                // MIN over no rows is NULL and reads as 0, so when the last scene has gone nothing
                // is started, yet the wall still counts as showing something else.
                if (oldest.Int64(0) > 0 && !MakeCurrent(db, lWallId, oldest.Int64(0)))
                    return SVC_ERR_DB_OPERATION_FAILED;
                shownChanged = true;
            }
            return SVC_OK;
        });
        if (rc != 0)
            return rc;
        listScene = results;
        // Raised even when some items failed, because the others may have been deleted.
        SceneListChanged(lWallId, shownChanged);
        return first;
    });
}

// Marks the scene as playing and raises both events even if it was playing already; ShowScene is
// the variant that stays silent then.
int CServiceManager::VideoWallEnableScene(WALL_ID lWallId, long long lSceneId)
{
    return Run("VideoWallEnableScene", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int missing = SceneOfWall(db, lWallId, lSceneId))
                return missing;
            return MakeCurrent(db, lWallId, lSceneId) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Wall scene started [%1] on wall [%2]").arg(lSceneId).arg(lWallId));
        SceneListChanged(lWallId, true);
        return SVC_OK;
    });
}

// Saving the playing scene keeps what the wall shows, which is that scene.
int CServiceManager::VideoWallSaveScene(WALL_ID lWallId, long long lSceneId)
{
    return Run("VideoWallSaveScene", [&]() -> int {
        bool copied = false;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int missing = SceneOfWall(db, lWallId, lSceneId))
                return missing;
            long long current = 0;
            if (const int rc2 = CurrentScene(db, lWallId, current))
                return rc2;
            if (current == lSceneId)
                return SVC_OK;
            // Without a playing scene there is nothing to copy, so the target keeps its windows
            // and just becomes the playing one.
            if (current != 0 && !CopyWindows(db, current, lSceneId))
                return SVC_ERR_DB_OPERATION_FAILED;
            copied = true;
            return MakeCurrent(db, lWallId, lSceneId) ? int(SVC_OK) : int(SVC_ERR_DB_OPERATION_FAILED);
        });
        if (rc != 0)
            return rc;
        SVC_LOG(2, QStringLiteral("Wall scene saved [%1] on wall [%2]").arg(lSceneId).arg(lWallId));
        // The list event is raised for the playing scene too; the event for another scene on the
        // wall follows only when the write went past the early return.
        SceneListChanged(lWallId, copied);
        return SVC_OK;
    });
}
