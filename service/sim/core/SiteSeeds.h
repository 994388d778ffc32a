#pragma once
// The writers a new site's plans, sequences and tasks go through, inside the
// site's transaction: each module's own, with the checks its operation makes,
// so that a first start never holds what an operator could not have saved.
// No events: nobody is logged in yet.
// The modules define their writers and the site calls them, so the list
// stands in the core, below both.

#include "SvcTypes.h"

#include <QtCore/QString>

#include <map>

class CAlarmPlanBean;
class CCruiseBean;
class CPatrolBean;
class CPatrolPlanInfo;
class CVideoWallLEDBean;
class CVideoWallScene;

struct sqlite3;
class QJsonObject;

namespace Svc {
namespace Seeds {

// Sequence resource; lId is written back. 0 or the operation's code.
int Sequence(sqlite3* pDb, CPatrolBean& oSequence);
// View sequence plan over saved views.
int ViewPlan(sqlite3* pDb, CPatrolPlanInfo& oPlan);
// Scene sequence plan of a wall, stopped.
int ScenePlan(sqlite3* pDb, WALL_ID lWallId, CPatrolPlanInfo& oPlan);
// LED window on the wall's current scene.
int Led(sqlite3* pDb, WALL_ID lWallId, CVideoWallLEDBean& oLed);
// Patrol route of a dome over its stored presets.
int PtzRoute(sqlite3* pDb, CHN_ID lChnId, const CCruiseBean& oRoute);
// The recorded patrol of a dome: its stored presets visited in turn, each
// for nDwellSeconds.
int PtzTrack(sqlite3* pDb, CHN_ID lChnId, const std::list<int>& listPreset, int nDwellSeconds);
// Alarm-to-wall task; lTaskId is written back.
int AlarmWallTask(sqlite3* pDb, CVideoWallScene& oTask);
// Alarm plan; lPlanId is written back.
int AlarmPlan(sqlite3* pDb, CAlarmPlanBean& oPlan);

// The plans, sequences, routes and tasks the site description names, after
// its devices, views and walls are in. devIds maps device names to ids; 0 or
// a refusal (why in the log).
int SeedPlans(sqlite3* pDb, const QJsonObject& root, const std::map<QString, long long>& devIds);

} // namespace Seeds
} // namespace Svc
