// What an operator would have set up before a first start shows the site:
// sequence resources, view and scene sequence plans, LED windows, dome
// patrols, alarm-to-wall tasks and alarm plans, all from the site
// description and each through its module's own checks (SiteSeeds.h).
#include "../core/SiteSeeds.h"
#include "../core/SiteKeys.h"

#include "SvcResult.h"
#include "SvcTypes.h"

#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../walls/WallStore.h"
#include "beans/Alarm.h"
#include "beans/View.h"
#include "beans/Ptz.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

#include <sqlite3.h>

namespace Svc {
namespace Seeds {
namespace {

int Refuse(const QString& what, int nCode)
{
    SVC_LOG(4, QStringLiteral("Site description refused: %1 [%2]").arg(what).arg(nCode));
    return nCode == SVC_ERR_DB_OPERATION_FAILED ? nCode : int(SVC_ERR_INVALID_PARAMETER);
}

// A channel named by device name, kind and index (from 1); 0 when the
// device is not in the description.
long long ChannelOf(const QJsonObject& ref, const std::map<QString, long long>& devIds, int nDefaultKind = CHN_TYPE_VIDEO)
{
    const auto dev = devIds.find(ref.value(QStringLiteral("device")).toString());
    if (dev == devIds.end())
        return 0;
    return SiteKeys::ChannelId(dev->second, ref.value(QStringLiteral("kind")).toInt(nDefaultKind),
                               ref.value(QStringLiteral("index")).toInt(1));
}

// The id of a row found by its name (and, for scenes, its wall); 0 when none.
long long IdByName(sqlite3* db, const char* szSql, const QString& strName, long long lOwner = 0)
{
    Stmt st(db, szSql);
    st.Bind(1, strName);
    if (lOwner)
        st.Bind(2, lOwner);
    return st.Step() ? st.Int64(0) : 0;
}

int SeedSequences(sqlite3* db, const QJsonObject& root, const std::map<QString, long long>& devIds)
{
    for (const QJsonValue& v : root.value(QStringLiteral("sequences")).toArray()) {
        const QJsonObject o = v.toObject();
        CPatrolBean seq;
        seq.strName = o.value(QStringLiteral("name")).toString().toStdString();
        seq.strDesc = o.value(QStringLiteral("remarks")).toString().toStdString();
        seq.nInterval = o.value(QStringLiteral("interval")).toInt(10);
        for (const QJsonValue& c : o.value(QStringLiteral("channels")).toArray()) {
            CPatrolRes res;
            res.lChnId = ChannelOf(c.toObject(), devIds);
            res.nStream = c.toObject().value(QStringLiteral("stream")).toInt(0);
            res.nPreset = c.toObject().value(QStringLiteral("preset")).toInt(0);
            if (!res.lChnId)
                return Refuse(QStringLiteral("sequence [%1] channel").arg(QString::fromStdString(seq.strName)), SVC_ERR_OBJECT_NOT_FOUND);
            seq.vecPatrolRes.push_back(res);
        }
        if (const int rc = Sequence(db, seq))
            return Refuse(QStringLiteral("sequence [%1]").arg(QString::fromStdString(seq.strName)), rc);
    }
    return SVC_OK;
}

// A plan of "interval" seconds over its items, or of start times of the day
// when its items carry "start" times.
bool ReadPlan(sqlite3* db, const QJsonObject& o, const char* szItemSql, long long lOwner, CPatrolPlanInfo& plan)
{
    plan.strName = o.value(QStringLiteral("name")).toString().toStdString();
    plan.strRemarks = o.value(QStringLiteral("remarks")).toString().toStdString();
    plan.oTimerInfo.nInterval = static_cast<unsigned int>(o.value(QStringLiteral("interval")).toInt(60));
    for (const QJsonValue& v : o.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = v.toObject();
        const long long id = IdByName(db, szItemSql, item.value(QStringLiteral("name")).toString(), lOwner);
        if (!id)
            return false;
        const QString start = item.value(QStringLiteral("start")).toString();
        plan.nSeqMode = start.isEmpty() ? 0 : 1;
        plan.oTimerInfo.listResId.push_back(id);
        CPatrolTimeTableInfo entry;
        entry.lResId = id;
        entry.strStartTime = start.toStdString();
        plan.oTimeTable.listTimeTable.push_back(entry);
    }
    return true;
}

int SeedViewPlans(sqlite3* db, const QJsonObject& root)
{
    for (const QJsonValue& v : root.value(QStringLiteral("viewPlans")).toArray()) {
        CPatrolPlanInfo plan;
        if (!ReadPlan(db, v.toObject(), "SELECT id FROM views WHERE name=?1", 0, plan))
            return Refuse(QStringLiteral("view plan [%1] view").arg(QString::fromStdString(plan.strName)), SVC_ERR_OBJECT_NOT_FOUND);
        if (const int rc = ViewPlan(db, plan))
            return Refuse(QStringLiteral("view plan [%1]").arg(QString::fromStdString(plan.strName)), rc);
    }
    return SVC_OK;
}

// The windows of a wall layout: "screens" [first, last], a layout and panes.
bool ReadWindows(const QJsonArray& windows, int nColumns, const std::map<QString, long long>& devIds,
                 std::list<CVideoWallSceneWndBean>& listWnd)
{
    int number = 0;
    for (const QJsonValue& v : windows) {
        const QJsonObject w = v.toObject();
        const QJsonArray screens = w.value(QStringLiteral("screens")).toArray();
        if (screens.size() != 2)
            return false;
        CVideoWallSceneWndBean wnd;
        const QRect area = Walls::ScreensArea(screens.at(0).toInt(), screens.at(1).toInt(), nColumns);
        wnd.nWndId = 0;
        wnd.nWndNo = w.value(QStringLiteral("number")).toInt(++number);
        wnd.nLayout = w.value(QStringLiteral("layout")).toInt(VIDEO_LAYOUT_1);
        wnd.nLayer = 10 + number;
        wnd.nLeft = area.left();
        wnd.nTop = area.top();
        wnd.nRight = area.right();
        wnd.nBottom = area.bottom();
        for (const QJsonValue& p : w.value(QStringLiteral("panes")).toArray()) {
            CVideoWallSceneSubWndInfo pane;
            pane.nSubWndId = p.toObject().value(QStringLiteral("pane")).toInt();
            pane.lChnId = ChannelOf(p.toObject(), devIds);
            pane.nStream = p.toObject().value(QStringLiteral("stream")).toInt(0);
            if (!pane.lChnId)
                return false;
            wnd.mapSubWnd[pane.nSubWndId] = pane;
        }
        listWnd.push_back(wnd);
    }
    return true;
}

// A wall's LED windows, scene plans and alarm-to-wall tasks; the task ids
// by name for the alarm plans.
int SeedWallPlans(sqlite3* db, const QJsonObject& w, const std::map<QString, long long>& devIds,
                  std::map<QString, long long>& taskIds)
{
    const QString wallName = w.value(QStringLiteral("name")).toString();
    const WALL_ID wallId = IdByName(db, "SELECT id FROM walls WHERE name=?1", wallName);
    if (!wallId)
        return Refuse(QStringLiteral("wall [%1]").arg(wallName), SVC_ERR_OBJECT_NOT_FOUND);
    for (const QJsonValue& v : w.value(QStringLiteral("leds")).toArray()) {
        const QJsonObject o = v.toObject();
        const QJsonArray area = o.value(QStringLiteral("area")).toArray();
        CVideoWallLEDBean led;
        led.rcArea = QRect(QPoint(area.at(0).toInt(), area.at(1).toInt()), QPoint(area.at(2).toInt(), area.at(3).toInt()));
        led.strText = o.value(QStringLiteral("text")).toString().toStdString();
        led.nScrollMode = o.value(QStringLiteral("scroll")).toInt(0);
        led.nSpeed = o.value(QStringLiteral("speed")).toInt(1);
        led.nBackColor = o.value(QStringLiteral("background")).toInt(0);
        led.nTransparent = o.value(QStringLiteral("opaque")).toBool() ? 1 : 0;
        led.oFont.nFont = o.value(QStringLiteral("font")).toInt(0);
        led.oFont.nFontSize = o.value(QStringLiteral("size")).toInt(0);
        led.oFont.nFontColor = o.value(QStringLiteral("color")).toInt(0xFFFFFF);
        led.oFont.nHAlign = o.value(QStringLiteral("align")).toInt(0);
        led.oFont.nVAlign = 1;
        if (const int rc = Led(db, wallId, led))
            return Refuse(QStringLiteral("wall [%1] LED window").arg(wallName), rc);
    }
    for (const QJsonValue& v : w.value(QStringLiteral("scenePlans")).toArray()) {
        CPatrolPlanInfo plan;
        if (!ReadPlan(db, v.toObject(), "SELECT id FROM wall_scenes WHERE name=?1 AND wall_id=?2", wallId, plan))
            return Refuse(QStringLiteral("scene plan [%1] scene").arg(QString::fromStdString(plan.strName)), SVC_ERR_OBJECT_NOT_FOUND);
        if (const int rc = ScenePlan(db, wallId, plan))
            return Refuse(QStringLiteral("scene plan [%1]").arg(QString::fromStdString(plan.strName)), rc);
    }
    for (const QJsonValue& v : w.value(QStringLiteral("alarmTasks")).toArray()) {
        const QJsonObject o = v.toObject();
        CVideoWallScene task;
        task.lWallId = wallId;
        task.strName = o.value(QStringLiteral("name")).toString().toStdString();
        task.strRemarks = o.value(QStringLiteral("remarks")).toString().toStdString();
        if (!ReadWindows(o.value(QStringLiteral("windows")).toArray(), w.value(QStringLiteral("columns")).toInt(1), devIds,
                         task.listWnd))
            return Refuse(QStringLiteral("alarm task [%1] window").arg(QString::fromStdString(task.strName)), SVC_ERR_OBJECT_NOT_FOUND);
        if (const int rc = AlarmWallTask(db, task))
            return Refuse(QStringLiteral("alarm task [%1]").arg(QString::fromStdString(task.strName)), rc);
        taskIds[QString::fromStdString(task.strName)] = task.lTaskId;
    }
    return SVC_OK;
}

int SeedDomes(sqlite3* db, const QJsonObject& root, const std::map<QString, long long>& devIds)
{
    for (const QJsonValue& v : root.value(QStringLiteral("devices")).toArray()) {
        const QJsonObject d = v.toObject();
        const QJsonArray routes = d.value(QStringLiteral("routes")).toArray();
        const QJsonObject track = d.value(QStringLiteral("recordedPatrol")).toObject();
        if (routes.isEmpty() && track.isEmpty())
            continue;
        const QString name = d.value(QStringLiteral("name")).toString();
        const long long chn = ChannelOf(QJsonObject{{QStringLiteral("device"), name}}, devIds);
        for (const QJsonValue& r : routes) {
            const QJsonObject o = r.toObject();
            CCruiseBean route;
            route.nCruiseId = o.value(QStringLiteral("id")).toInt();
            route.strName = o.value(QStringLiteral("name")).toString().toStdString();
            int index = 0;
            for (const QJsonValue& p : o.value(QStringLiteral("points")).toArray()) {
                CTrackBean point;
                point.nIndex = index++;
                point.nPresetNo = p.toArray().at(0).toInt();
                point.nDwellTime = p.toArray().at(1).toInt();
                route.listTrack.push_back(point);
            }
            if (const int rc = PtzRoute(db, chn, route))
                return Refuse(QStringLiteral("[%1] patrol route %2").arg(name).arg(route.nCruiseId), rc);
        }
        if (!track.isEmpty()) {
            std::list<int> presets;
            for (const QJsonValue& p : track.value(QStringLiteral("presets")).toArray())
                presets.push_back(p.toInt());
            if (const int rc = PtzTrack(db, chn, presets, track.value(QStringLiteral("dwell")).toInt(10)))
                return Refuse(QStringLiteral("[%1] recorded patrol").arg(name), rc);
        }
    }
    return SVC_OK;
}

int SeedAlarmPlans(sqlite3* db, const QJsonObject& root, const std::map<QString, long long>& devIds,
                   const std::map<QString, long long>& taskIds)
{
    for (const QJsonValue& v : root.value(QStringLiteral("alarmPlans")).toArray()) {
        const QJsonObject o = v.toObject();
        CAlarmPlanBean plan;
        plan.strPlanName = o.value(QStringLiteral("name")).toString().toStdString();
        plan.strRemark = o.value(QStringLiteral("remarks")).toString().toStdString();
        plan.lTemplateId = o.value(QStringLiteral("template")).toInt(1);
        plan.nEnable = o.value(QStringLiteral("enabled")).toBool(true) ? 1 : 0;
        plan.strSoundText = o.value(QStringLiteral("sound")).toString().toStdString();
        plan.nSoundEnable = plan.strSoundText.empty() ? 0 : 1;
        const QString planName = QString::fromStdString(plan.strPlanName);
        for (const QJsonValue& r : o.value(QStringLiteral("rules")).toArray()) {
            const QJsonObject ro = r.toObject();
            const QJsonObject src = ro.value(QStringLiteral("source")).toObject();
            CAlarmLinkRule rule;
            rule.oAlarmSrc.nAlarmType = ro.value(QStringLiteral("type")).toInt();
            rule.oAlarmSrc.lSourceId = ChannelOf(src, devIds);
            for (const QJsonValue& a : ro.value(QStringLiteral("live")).toArray()) {
                CLinkLiveBean live;
                live.lChnId = ChannelOf(a.toObject(), devIds);
                live.nPlayTime = a.toObject().value(QStringLiteral("seconds")).toInt(30);
                rule.listLive.push_back(live);
            }
            for (const QJsonValue& a : ro.value(QStringLiteral("presets")).toArray()) {
                CLinkPresetBean preset;
                preset.lChnId = ChannelOf(a.toObject(), devIds);
                preset.nPresetNo = a.toObject().value(QStringLiteral("preset")).toInt();
                rule.listPreset.push_back(preset);
            }
            for (const QJsonValue& a : ro.value(QStringLiteral("outputs")).toArray()) {
                CLinkSwitchBean output;
                output.lChnId = ChannelOf(a.toObject(), devIds, CHN_TYPE_ALARM_OUT);
                output.nSwitchNo = a.toObject().value(QStringLiteral("index")).toInt(1) - 1;
                rule.listSwitch.push_back(output);
            }
            for (const QJsonValue& a : ro.value(QStringLiteral("wallTasks")).toArray()) {
                const auto task = taskIds.find(a.toObject().value(QStringLiteral("task")).toString());
                if (task == taskIds.end())
                    return Refuse(QStringLiteral("alarm plan [%1] wall task").arg(planName), SVC_ERR_OBJECT_NOT_FOUND);
                CLinkWallBean wall;
                wall.nTaskId = static_cast<int>(task->second);
                wall.nPlayTime = a.toObject().value(QStringLiteral("seconds")).toInt(60);
                rule.listWallTask.push_back(wall);
            }
            plan.listRule.push_back(rule);
        }
        if (const int rc = AlarmPlan(db, plan))
            return Refuse(QStringLiteral("alarm plan [%1]").arg(planName), rc);
    }
    return SVC_OK;
}

} // namespace

int SeedPlans(sqlite3* pDb, const QJsonObject& root, const std::map<QString, long long>& devIds)
{
    if (!OperatorSetupWanted())
        return SVC_OK;
    if (const int rc = SeedSequences(pDb, root, devIds))
        return rc;
    if (const int rc = SeedViewPlans(pDb, root))
        return rc;
    if (const int rc = SeedDomes(pDb, root, devIds))
        return rc;
    std::map<QString, long long> taskIds;
    for (const QJsonValue& w : root.value(QStringLiteral("walls")).toArray())
        if (const int rc = SeedWallPlans(pDb, w.toObject(), devIds, taskIds))
            return rc;
    return SeedAlarmPlans(pDb, root, devIds, taskIds);
}

} // namespace Seeds
} // namespace Svc
