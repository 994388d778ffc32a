#pragma once
// Video walls in the store: walls and their screen bindings, scenes, the
// windows of a scene and what each pane decodes. Shared by the wall
// operations, the site generator and the watcher of device states.
//
// A pane's decode state is not stored: it follows from the decoder's, the
// channel's and the camera's states whenever the pane is read, so a device
// going off line can never leave a stale state behind.

#include "beans/Wall.h"

#include <QtCore/QString>

#include <list>
#include <map>
#include <set>

struct sqlite3;
class QJsonObject;

namespace Svc {
namespace Walls {

const int kUnitsPerScreen = 10080;

// 0, 8 when there is no such wall, 1001 when the store failed.
int LoadWall(sqlite3* pDb, WALL_ID lWallId, CVideoWallInfo& oWall);
// Every wall in display order; 1001 on a failed read.
int ReadWalls(sqlite3* pDb, std::list<CVideoWallInfo>& listWall);
// What the wall's device can do (decoder, controller or decoding card),
// which depends on its outputs: 0, or 1001 when they cannot be counted.
int CapabilityOf(sqlite3* pDb, const CVideoWallInfo& oWall, CADUCapability& oCap);
CADUCapability CapabilityOfKind(int nWallType, int nOutputs);

// The scene a wall shows: 0 (lSceneId 0 when the wall shows none) or 1001,
// so that a failed read is never taken for a wall without a scene.
int CurrentScene(sqlite3* pDb, WALL_ID lWallId, long long& lSceneId);
// The windows of the current scene with their panes, in layer order.
int ReadSceneWindows(sqlite3* pDb, const CVideoWallInfo& oWall, std::list<CVideoWallSceneWndBean>& listWnd);
// 0, 8 when the wall has no such window in its current scene, 1001 when
// the store failed (the window's panes included).
int LoadWindow(sqlite3* pDb, const CVideoWallInfo& oWall, int nWndId, CVideoWallSceneWndBean& oWnd);

// The LED windows of a scene in id order; 0 or 1001.
int ReadLeds(sqlite3* pDb, long long lSceneId, std::list<CVideoWallLEDBean>& listLed);
// The LED windows of one scene put into another, whose own go.
bool CopyLeds(sqlite3* pDb, long long lFromScene, long long lToScene);

// The device that decodes a window: the decoder of its output on a decoder
// wall, the wall's own device on the other kinds.
long long DecoderOfWindow(const CVideoWallInfo& oWall, const CVideoWallSceneWndInfo& oWnd);

// Writes: each inside the caller's transaction.
bool InsertWindow(sqlite3* pDb, long long lSceneId, WALL_ID lWallId, CVideoWallSceneWndInfo& oWnd);
bool UpdateWindow(sqlite3* pDb, const CVideoWallSceneWndInfo& oWnd);
bool WritePane(sqlite3* pDb, int nWndId, const CVideoWallSceneSubWndInfo& oPane);
// Drops the panes from nFirstGone on (a layout with fewer panes).
bool DropPanes(sqlite3* pDb, int nWndId, int nFirstGone);

// Makes a scene of the wall the one it shows (a sequence plan switching
// scenes): events 45 and 46 when it changed. 0, or 8 when the wall has no
// such scene, or the store's code.
int ShowScene(WALL_ID lWallId, long long lSceneId);
// The window-sequence bindings of the wall's current scene, and its group
// window (the whole wall's sequence display) with the group patrol switch.
int ReadPatrolBinds(sqlite3* pDb, WALL_ID lWallId, std::list<CPatrolSceneWndsBindInfo>& listBind);
int ReadGroupPatrol(sqlite3* pDb, WALL_ID lWallId, CVideoWallSceneGroupWndBean& oGroup);
// A deleted sequence resource leaves its bindings with resource -1 and
// stopped, for the clients to end (inside the caller's transaction); the
// number of bindings it left, or -1 when the write failed.
int OrphanPatrolBinds(sqlite3* pDb, long long lPatrolId);

// Panes a layout splits a window into; 0 for a layout a wall cannot show.
int PaneCount(int nLayout);

// What an operation on a wall's current scene works on: the wall, what its
// device can do and the scene.
struct SceneContext
{
    CVideoWallInfo wall;
    CADUCapability cap;
    long long lSceneId = 0;
};
// 0, or 8 when there is no such wall or it shows no scene.
int LoadSceneContext(sqlite3* pDb, WALL_ID lWallId, SceneContext& ctx);

// Whether an area (corners in wall units) lies on the wall and has a size;
// its right and bottom may reach the wall's extent itself (clamped edges).
bool AreaOnWall(const CVideoWallInfo& oWall, const QRect& rcArea);
// Whether two areas share more than a border line: neighbours (a wall split
// into a grid) may share theirs.
bool AreasOverlap(const QRect& a, const QRect& b);

// Events 48 (windows) and 49 (LED windows): the items with their walls and the
// operation (0 added, 1 deleted, 2 modified), raised after the commit.
void RaiseWindowsChanged(const VideoWallChangeList& listItem, int nOperation);

// Windows with their panes and every field of their records as JSON, and
// back (stored alarm-to-wall tasks, windows saved during a takeover).
QByteArray WindowsToJson(const std::list<CVideoWallSceneWndBean>& listWnd);
std::list<CVideoWallSceneWndBean> WindowsFromJson(const QByteArray& json);
// A stored alarm-to-wall task with its windows. 0, 8 or 1001.
int ReadAlarmTask(sqlite3* pDb, long long lTaskId, CVideoWallScene& oTask);

// An alarm puts a stored alarm-to-wall task on its wall: each task window
// takes over the window of the wall's current scene with its number (layout,
// area, panes playing the task's channels as alarm-linked live video) for
// nPlaySeconds of the service clock (held to 5..3600), then the window gets
// back what it had before the first of the takeovers. A task, wall or scene
// that is gone skips the task and is logged. Event 48 both ways. 0 or why not.
int RunAlarmTask(long long lTaskId, int nPlaySeconds);

// The area of the screens nFirst..nLast (numbers from 1, row-major) of a
// wall nColumns wide, in wall units.
QRect ScreensArea(int nFirst, int nLast, int nColumns);

// The walls of the site description's "walls", with their scenes, windows
// and panes. devIds maps device names to ids; 0 or a refusal.
int SeedWalls(sqlite3* pDb, const QJsonObject& root, const std::map<QString, long long>& devIds);

// Watches device states so that the walls they feed or decode report it.
void OnServiceStarted();
void OnServiceStopping();

} // namespace Walls
} // namespace Svc
