// Alarm-to-wall tasks put on their walls by alarms. A taken-over window
// keeps what it showed before (record and panes) in the store until its
// time is up, so a later alarm on the same window extends the takeover
// without losing the original, and a restart of the service still gives
// the window back. The wall timer thread gives windows back when their
// time on the service clock has passed.
#include "WallStore.h"
#include "WallTimers.h"

#include "SvcResult.h"

#include "../core/Clock.h"
#include "../core/Log.h"
#include "../core/Store.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <algorithm>
#include <climits>
#include <mutex>
#include <sqlite3.h>

namespace Svc {
namespace Walls {

namespace {

// Channel ids go in as decimal text because a JSON number may be held as a double, which is exact
// only up to 2^53 (9007199254740992). WindowRecordOf reads these keys back as strings, so changing
// the form on one side would turn the id into 0.
QJsonObject PaneRecordJson(const CVideoWallSceneSubWndInfo& p)
{
    return QJsonObject{{"pane", p.nSubWndId},
                       {"chn", QString::number(p.lChnId)},
                       {"kind", p.nChnKind},
                       {"stream", p.nStream},
                       {"play", p.nPlayType},
                       {"handle", p.nPlayHandle},
                       {"preset", p.nPreset},
                       {"audio", QString::number(p.oAudioOut.lAudioOutChnId)},
                       {"volume", p.oAudioOut.nVolume},
                       {"mute", p.oAudioOut.nMute}};
}

// The keys must match those in WindowRecordOf. A field added to the window but not to both
// functions would be lost when a saved window is given back.
QJsonObject WindowRecordJson(const CVideoWallSceneWndBean& w)
{
    QJsonArray panes;
    for (const auto& p : w.mapSubWnd)
        panes.append(PaneRecordJson(p.second));
    return QJsonObject{{"id", w.nWndId},
                       {"no", w.nWndNo},
                       {"sub", w.nSubKind},
                       {"locked", w.bLocked},
                       {"name", QString::fromStdString(w.strName)},
                       {"layout", w.nLayout},
                       {"layer", w.nLayer},
                       {"l", w.nLeft},
                       {"t", w.nTop},
                       {"r", w.nRight},
                       {"b", w.nBottom},
                       {"out", QString::number(w.lChnId)},
                       {"max", w.bMaximized},
                       {"fs", w.nFullScreenState},
                       {"fsPane", w.nFullScreenPane},
                       {"bind", QString::number(w.lPatrolBindId)},
                       {"paused", w.bSeqPaused},
                       {"panes", panes}};
}

// A key that is missing or of the wrong JSON type reads as 0 or an empty string without an error,
// so a record stored without some key still loads.
CVideoWallSceneWndBean WindowRecordOf(const QJsonObject& o)
{
    CVideoWallSceneWndBean w;
    w.nWndId = o.value(QStringLiteral("id")).toInt();
    w.nWndNo = o.value(QStringLiteral("no")).toInt();
    w.nSubKind = o.value(QStringLiteral("sub")).toInt();
    w.bLocked = o.value(QStringLiteral("locked")).toInt();
    w.strName = o.value(QStringLiteral("name")).toString().toStdString();
    w.nLayout = o.value(QStringLiteral("layout")).toInt();
    w.nLayer = o.value(QStringLiteral("layer")).toInt();
    w.nLeft = o.value(QStringLiteral("l")).toInt();
    w.nTop = o.value(QStringLiteral("t")).toInt();
    w.nRight = o.value(QStringLiteral("r")).toInt();
    w.nBottom = o.value(QStringLiteral("b")).toInt();
    w.lChnId = o.value(QStringLiteral("out")).toString().toLongLong();
    w.bMaximized = o.value(QStringLiteral("max")).toInt();
    w.nFullScreenState = o.value(QStringLiteral("fs")).toInt();
    w.nFullScreenPane = o.value(QStringLiteral("fsPane")).toInt();
    w.lPatrolBindId = o.value(QStringLiteral("bind")).toString().toLongLong();
    w.bSeqPaused = o.value(QStringLiteral("paused")).toInt();
    for (const QJsonValue& v : o.value(QStringLiteral("panes")).toArray()) {
        const QJsonObject po = v.toObject();
        CVideoWallSceneSubWndInfo p;
        p.nSubWndId = po.value(QStringLiteral("pane")).toInt();
        p.lChnId = po.value(QStringLiteral("chn")).toString().toLongLong();
        p.nChnKind = po.value(QStringLiteral("kind")).toInt();
        p.nStream = po.value(QStringLiteral("stream")).toInt();
        p.nPlayType = po.value(QStringLiteral("play")).toInt();
        p.nPlayHandle = po.value(QStringLiteral("handle")).toInt();
        p.nPreset = po.value(QStringLiteral("preset")).toInt();
        p.oAudioOut.lAudioOutChnId = po.value(QStringLiteral("audio")).toString().toLongLong();
        p.oAudioOut.nVolume = po.value(QStringLiteral("volume")).toInt();
        p.oAudioOut.nMute = po.value(QStringLiteral("mute")).toInt();
        // The map is keyed by pane number, so if a record lists the same pane twice, the later
        // entry wins.
        w.mapSubWnd[p.nSubWndId] = p;
    }
    return w;
}

} // namespace

QByteArray WindowsToJson(const std::list<CVideoWallSceneWndBean>& listWnd)
{
    QJsonArray windows;
    for (const CVideoWallSceneWndBean& w : listWnd)
        windows.append(WindowRecordJson(w));
    return QJsonDocument(windows).toJson(QJsonDocument::Compact);
}

// Text that does not parse as a JSON array gives an empty list, not an error. A caller that needs
// a window has to check the size, as AlarmTaskPass does before it restores one.
std::list<CVideoWallSceneWndBean> WindowsFromJson(const QByteArray& json)
{
    std::list<CVideoWallSceneWndBean> list;
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array())
        list.push_back(WindowRecordOf(v.toObject()));
    return list;
}

int ReadAlarmTask(sqlite3* pDb, long long lTaskId, CVideoWallScene& oTask)
{
    Stmt st(pDb, "SELECT wall_id, name, remarks, windows FROM alarm_wall_tasks WHERE id=?1");
    st.Bind(1, lTaskId);
    // Absent tells a missing row, which gets the code passed in, from a read that failed.
    if (!st.Step())
        return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    CVideoWallScene task;
    task.lTaskId = lTaskId;
    task.lWallId = st.Int64(0);
    task.strName = st.Text(1);
    task.strRemarks = st.Text(2);
    task.listWnd = WindowsFromJson(st.Blob(3));
    // Assigned last, so a task that is not found leaves the caller's object as it was.
    oTask = task;
    return SVC_OK;
}

namespace {

const int kTaskMinSeconds = 5;
const int kTaskMaxSeconds = 3600;

struct TaskRunRegistry
{
    // Held across a takeover or give-back and the update of the next due
    // time, so neither can overwrite the other's.
    std::mutex mutex;
    // Copy in memory of the earliest due_ms in alarm_task_runs, guarded by the mutex. LLONG_MAX
    // means nothing is waiting, and 0 makes the next pass look in the store. It may be earlier
    // than the real time but must not be later, or a window would be given back late.
    long long nNextDueMs = LLONG_MAX;
};

TaskRunRegistry& TaskRuns()
{
    // Created on first use and not deleted, so the mutex still exists if another thread locks it
    // while static objects are being destroyed at exit.
    static auto* r = new TaskRunRegistry;
    return *r;
}

// The window's record and panes replaced by the given ones.
bool RewriteWindow(sqlite3* db, const CVideoWallSceneWndBean& w)
{
    // The old panes go before the new ones are written, so a pane missing from w does not stay
    // behind. A false result can leave the window half written, which is why callers turn it into
    // an error returned from their Write callback.
    if (!UpdateWindow(db, w) || !DropPanes(db, w.nWndId, 0))
        return false;
    for (const auto& p : w.mapSubWnd)
        if (!WritePane(db, w.nWndId, p.second))
            return false;
    return true;
}

// Everything the takeover depends on is read before the loop starts writing, so the early returns
// have changed nothing. A task whose window numbers do not occur on the wall still returns SVC_OK,
// with listTaken empty.
int TakeOverWindows(sqlite3* db, long long lTaskId, long long nDueMs, VideoWallChangeList& listTaken)
{
    CVideoWallScene task;
    if (const int rc = ReadAlarmTask(db, lTaskId, task)) {
        SVC_LOG(3, QStringLiteral("Alarm wall task [%1] not run: no such task").arg(lTaskId));
        return rc;
    }
    CVideoWallInfo wall;
    if (const int rc = LoadWall(db, task.lWallId, wall)) {
        if (rc == SVC_ERR_OBJECT_NOT_FOUND)
            SVC_LOG(3, QStringLiteral("Alarm wall task [%1] not run: wall [%2] is gone").arg(lTaskId).arg(task.lWallId));
        else
            SVC_LOG(3, QStringLiteral("Alarm wall task [%1] not run: wall [%2] cannot be read [%3]").arg(lTaskId).arg(task.lWallId).arg(rc));
        return rc;
    }
    long long scene = 0;
    if (const int rc = CurrentScene(db, wall.lWallId, scene)) {
        SVC_LOG(3, QStringLiteral("Alarm wall task [%1] not run: the scene of wall [%2] cannot be read [%3]").arg(lTaskId).arg(wall.lWallId).arg(rc));
        return rc;
    }
    if (scene == 0) {
        SVC_LOG(3, QStringLiteral("Alarm wall task [%1] not run: wall [%2] shows no scene").arg(lTaskId).arg(wall.lWallId));
        return SVC_ERR_OBJECT_NOT_FOUND;
    }
    std::list<CVideoWallSceneWndBean> shown;
    if (const int rc = ReadSceneWindows(db, wall, shown))
        return rc;
    // New play handles follow the highest in use: one read from a failed
    // statement would hand out handles that are already playing.
    Stmt handles(db, "SELECT COALESCE(MAX(handle), 0) FROM wall_panes");
    if (!handles.Step())
        return SVC_ERR_DB_OPERATION_FAILED;
    // The counter runs on across all windows of the task: with 41 the highest in use, a window
    // with two panes gets 42 and 43 and the next window starts at 44.
    int handle = handles.Int(0);
    for (const CVideoWallSceneWndBean& tw : task.listWnd) {
        // Windows are matched by their number on the wall; the id inside the task record is not
        // used. An unmatched number is skipped and the rest of the task still runs.
        auto it = std::find_if(shown.begin(), shown.end(), [&](const CVideoWallSceneWndBean& w) { return w.nWndNo == tw.nWndNo; });
        if (it == shown.end()) {
            SVC_LOG(3, QStringLiteral("Alarm wall task [%1]: wall [%2] has no window no. %3").arg(lTaskId).arg(wall.lWallId).arg(tw.nWndNo));
            continue;
        }
        // The first takeover keeps what the window showed; later ones only
        // extend the time.
        Stmt keep(db, "INSERT INTO alarm_task_runs(window_id, wall_id, task_id, due_ms, saved) VALUES(?1, ?2, ?3, ?4, ?5)"
                      " ON CONFLICT(window_id) DO UPDATE SET task_id=excluded.task_id, due_ms=MAX(due_ms, excluded.due_ms)");
        // On a conflict the saved value bound here is ignored, because by then the window already
        // shows an alarm picture that must not replace the original. MAX keeps the longer
        // takeover: with 90000 stored, a second task due at 60000 leaves 90000, while one due at
        // 120000 moves it on.
        keep.Bind(1, it->nWndId).Bind(2, wall.lWallId).Bind(3, lTaskId).Bind(4, nDueMs).BindBlob(5, WindowsToJson({*it}));
        if (!keep.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Starting from the current window keeps its id, number, name, lock and layer. The task
        // replaces the layout, the position and the panes.
        CVideoWallSceneWndBean taken = *it;
        taken.nLayout = tw.nLayout;
        taken.nLeft = tw.nLeft;
        taken.nTop = tw.nTop;
        taken.nRight = tw.nRight;
        taken.nBottom = tw.nBottom;
        taken.bMaximized = 0;
        taken.nFullScreenState = 0;
        taken.nFullScreenPane = 0;
        // The task decides what the window shows, not its sequence.
        taken.lPatrolBindId = 0;
        taken.bSeqPaused = 0;
        taken.mapSubWnd.clear();
        for (const auto& p : tw.mapSubWnd) {
            if (p.second.lChnId == 0)
                continue;
            // A fresh pane takes just the channel, kind and stream from the task. Preset and audio
            // output keep their defaults even if the task record has them.
            CVideoWallSceneSubWndInfo pane;
            pane.nSubWndId = p.first;
            pane.lChnId = p.second.lChnId;
            pane.nChnKind = p.second.nChnKind;
            pane.nStream = p.second.nStream;
            pane.nPlayType = WND_PLAY_TYPE_ALARM_LIVE;
            pane.nPlayHandle = ++handle;
            taken.mapSubWnd[p.first] = pane;
        }
        if (!RewriteWindow(db, taken))
            return SVC_ERR_DB_OPERATION_FAILED;
        listTaken.push_back({it->nWndId, wall.lWallId});
    }
    return SVC_OK;
}

// When the first takeover ends: LLONG_MAX when none runs; 1001 when the
// runs cannot be read.
int NextTaskDue(sqlite3* db, long long& nDueMs)
{
    // MIN over an empty table still yields one row holding NULL, so a failed Step means a failed
    // read, and NULL means that no takeover is running.
    Stmt st(db, "SELECT MIN(due_ms) FROM alarm_task_runs");
    if (!st.Step())
        return SVC_ERR_DB_OPERATION_FAILED;
    nDueMs = st.IsNull(0) ? LLONG_MAX : st.Int64(0);
    return SVC_OK;
}

} // namespace

int RunAlarmTask(long long lTaskId, int nPlaySeconds)
{
    // Out-of-range times are clamped, not refused: 2 becomes 5 seconds and 7200 becomes 3600.
    const int seconds = std::min(std::max(nPlaySeconds, kTaskMinSeconds), kTaskMaxSeconds);
    TaskRunRegistry& r = TaskRuns();
    std::lock_guard<std::mutex> lock(r.mutex);
    const long long due = Clock::NowMs() + seconds * 1000LL;
    VideoWallChangeList taken;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // Emptied at the start so that a repeated run of the callback would not list windows
        // twice.
        taken.clear();
        return TakeOverWindows(db, lTaskId, due, taken);
    });
    if (rc != SVC_OK)
        return rc;
    if (!taken.empty()) {
        // After an extension this can be too early. If the one window due at 60000 is extended to
        // 90000, the value stays 60000; the pass at that time finds no due row and sets it to
        // 90000.
        r.nNextDueMs = std::min(r.nNextDueMs, due);
        SVC_LOG(2, QStringLiteral("Alarm wall task [%1] on %2 window(s) for %3 s").arg(lTaskId).arg(taken.size()).arg(seconds));
    }
    // The mutex is still held here and is not recursive, so nothing that runs synchronously from
    // this call may enter RunAlarmTask or AlarmTaskPass.
    RaiseWindowsChanged(taken, 2);
    return SVC_OK;
}

// Has to run before passes can end takeovers left by an earlier run of the service. Until then the
// due time is LLONG_MAX and AlarmTaskPass returns at once, unless a new takeover lowers it.
void LoadAlarmTaskRuns()
{
    TaskRunRegistry& r = TaskRuns();
    std::lock_guard<std::mutex> lock(r.mutex);
    long long next = LLONG_MAX;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int { return NextTaskDue(db, next); });
    // Unknown: the first pass looks, rather than leaving windows taken over.
    r.nNextDueMs = rc == SVC_OK ? next : 0;
}

void AlarmTaskPass(long long nNowMs)
{
    TaskRunRegistry& r = TaskRuns();
    std::lock_guard<std::mutex> lock(r.mutex);
    // While nothing is due, a tick ends here without touching the store.
    if (nNowMs < r.nNextDueMs)
        return;
    VideoWallChangeList given;
    long long next = LLONG_MAX;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        given.clear();
        Stmt due(db, "SELECT window_id, wall_id, saved FROM alarm_task_runs WHERE due_ms<=?1");
        due.Bind(1, nNowMs);
        while (due.Step()) {
            const std::list<CVideoWallSceneWndBean> saved = WindowsFromJson(due.Blob(2));
            Stmt exists(db, "SELECT 1 FROM wall_windows WHERE id=?1");
            exists.Bind(1, due.Int(0));
            // A window deleted meanwhile has nothing to get back; one that
            // cannot be looked up keeps its saved record for the next pass.
            if (!exists.Step()) {
                if (const int f = exists.Finished())
                    return f;
                // The run's row is not kept for a deleted window; the DELETE below removes it with
                // the others.
                continue;
            }
            // RunAlarmTask saves one window per row, so any other count means the record cannot be
            // restored. Returning here comes before the DELETE, so the saved records have not been
            // removed.
            if (saved.size() != 1 || !RewriteWindow(db, saved.front()))
                return SVC_ERR_DB_OPERATION_FAILED;
            given.push_back({due.Int(0), due.Int64(1)});
        }
        // Step also returns false when reading breaks off. Going on to the DELETE then would
        // discard the saved records of windows that were not reached.
        if (const int f = due.Finished())
            return f;
        Stmt done(db, "DELETE FROM alarm_task_runs WHERE due_ms<=?1");
        // The same nNowMs as in the SELECT, so the rows deleted are the ones just handled. Reading
        // the clock again could catch a run that fell due in between and lose its original.
        done.Bind(1, nNowMs);
        if (!done.Exec())
            return SVC_ERR_DB_OPERATION_FAILED;
        // Read after the DELETE, so the finished runs no longer count towards the next due time.
        return NextTaskDue(db, next);
    });
    if (rc != SVC_OK) {
        // Tried again a second later rather than on every tick.
        r.nNextDueMs = nNowMs + 1000;
        SVC_LOG(3, QStringLiteral("Alarm wall tasks not given back [%1]").arg(rc));
        return;
    }
    r.nNextDueMs = next;
    if (!given.empty())
        SVC_LOG(2, QStringLiteral("Alarm wall tasks over: %1 window(s) given back").arg(given.size()));
    RaiseWindowsChanged(given, 2);
}

// The primary key on window_id allows one run per window, and the ON CONFLICT clause in
// TakeOverWindows depends on it.
SVC_MIGRATION("alarm_task_runs", 1,
              "CREATE TABLE alarm_task_runs(window_id INTEGER PRIMARY KEY, wall_id INTEGER NOT NULL,"
              " task_id INTEGER NOT NULL, due_ms INTEGER NOT NULL, saved BLOB NOT NULL);");

} // namespace Walls
} // namespace Svc
