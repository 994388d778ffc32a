// Alarm plans: a named plan runs inside a time template and links actions
// (live view, presets, alarm outputs, wall tasks) to its alarm sources, each
// an alarm type (with sub-type) of one channel or device. Stored with their
// rules; events 73 (plans changed) and 74 (enabled or disabled).
#include "Alarms.h"

#include "SvcEvents.h"
#include "SvcResult.h"
#include "AlarmTypes.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Names.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/Store.h"
#include "../core/WideIds.h"
#include "../devices/DeviceStore.h"
#include "../core/SiteSeeds.h"

#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <set>
#include <tuple>
#include <sqlite3.h>

namespace Svc {
namespace Alarms {
namespace {

const int kMaxPlanName = 64;
const int kMaxPlanRemark = 128;
const int kMaxSoundText = 256;
const int kMaxPlanSources = 128;
// The first limit counts one kind of action within one rule, the second adds that kind up over the
// plan. Sixteen rules with 16 presets each reach 256 and pass; one more preset in a seventeenth
// rule is refused.
const int kMaxActionsPerTab = 16;
const int kMaxActionsPerKind = 256;

// Passing the length converts the whole string, even past an embedded zero byte, where a plain C
// string would end.
QString PlanText(const std::string& s)
{
    return QString::fromUtf8(s.c_str(), static_cast<int>(s.size()));
}

// The id is written as text because JSON numbers are commonly held as doubles, which are exact for
// integers only up to 2^53. A larger 64-bit id would come back changed.
QJsonObject SourceJson(const CAlarmSrcBean& s)
{
    return QJsonObject{{"type", s.nAlarmType}, {"sub", s.nSubType}, {"id", QString::number(s.lSourceId)}};
}

// Reads what SourceJson wrote. A missing key, or an id that is not a number, gives 0 rather than
// an error.
CAlarmSrcBean SourceOf(const QJsonObject& o)
{
    CAlarmSrcBean s;
    s.nAlarmType = o.value(QStringLiteral("type")).toInt();
    s.nSubType = o.value(QStringLiteral("sub")).toInt();
    s.lSourceId = o.value(QStringLiteral("id")).toString().toLongLong();
    return s;
}

QString Id64(long long l)
{
    return QString::number(l);
}

long long Id64Of(const QJsonValue& v)
{
    return v.toString().toLongLong();
}

// Rules travel as one JSON text per plan; the lists the editor does not
// show are kept as they came.
QByteArray RulesJson(const std::list<CAlarmLinkRule>& listRule)
{
    // The keys used here are the stored format, and RulesOf reads the same ones. Renaming a key on
    // one side makes that list come back empty for plans already saved, because a missing key
    // reads as an empty array.
    QJsonArray rules;
    for (const CAlarmLinkRule& r : listRule) {
        QJsonObject o;
        o.insert(QStringLiteral("src"), SourceJson(r.oAlarmSrc));
        QJsonArray live, preset, sw, wall, tv, jn, store, text;
        for (const CLinkLiveBean& a : r.listLive)
            live.append(QJsonObject{{"chn", Id64(a.lChnId)}, {"time", a.nPlayTime}});
        for (const CLinkPresetBean& a : r.listPreset)
            preset.append(QJsonObject{{"chn", Id64(a.lChnId)}, {"no", a.nPresetNo}, {"text", PlanText(a.strText)}});
        for (const CLinkSwitchBean& a : r.listSwitch)
            sw.append(QJsonObject{{"chn", Id64(a.lChnId)}, {"no", a.nSwitchNo}, {"text", PlanText(a.strText)}});
        for (const CLinkWallBean& a : r.listWallTask)
            wall.append(QJsonObject{{"task", a.nTaskId}, {"time", a.nPlayTime}});
        for (const CLinkTvwallBean& a : r.listTvwall)
            tv.append(Id64(a.lValue));
        for (const CLinkJNTvwallBean& a : r.listJNTvwall)
            jn.append(QJsonObject{{"v1", Id64(a.lValue1)}, {"v2", Id64(a.lValue2)}, {"n", a.nValue}});
        // Only the number of store entries is saved, one 1 for each: three entries become [1,1,1],
        // and RulesOf makes three default ones from them.
        for (size_t i = 0; i < r.listStore.size(); ++i)
            store.append(1);
        for (const std::string& t : r.listText)
            text.append(PlanText(t));
        o.insert(QStringLiteral("live"), live);
        o.insert(QStringLiteral("preset"), preset);
        o.insert(QStringLiteral("switch"), sw);
        o.insert(QStringLiteral("wall"), wall);
        o.insert(QStringLiteral("tvwall"), tv);
        o.insert(QStringLiteral("jntvwall"), jn);
        o.insert(QStringLiteral("store"), store);
        o.insert(QStringLiteral("text"), text);
        rules.append(o);
    }
    return QJsonDocument(rules).toJson(QJsonDocument::Compact);
}

// Rebuilds the rules in their stored order. Text that does not parse as a JSON array gives an
// empty list and no error, so callers can't tell it from a plan without rules.
std::list<CAlarmLinkRule> RulesOf(long long lPlanId, const QByteArray& json)
{
    std::list<CAlarmLinkRule> out;
    long long ruleId = 0;
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QJsonObject o = v.toObject();
        CAlarmLinkRule r;
        // Rule ids are not stored but derived from the position, counted from 1: the second rule
        // of plan 7 gets 7002. They change when rules are reordered. The limit of 128 rules keeps
        // them below the next plan's range, which starts at 8001.
        r.lRuleId = lPlanId * 1000 + (++ruleId);
        r.oAlarmSrc = SourceOf(o.value(QStringLiteral("src")).toObject());
        for (const QJsonValue& a : o.value(QStringLiteral("live")).toArray()) {
            CLinkLiveBean b;
            b.lChnId = Id64Of(a.toObject().value(QStringLiteral("chn")));
            b.nPlayTime = a.toObject().value(QStringLiteral("time")).toInt();
            r.listLive.push_back(b);
        }
        for (const QJsonValue& a : o.value(QStringLiteral("preset")).toArray()) {
            CLinkPresetBean b;
            b.lChnId = Id64Of(a.toObject().value(QStringLiteral("chn")));
            b.nPresetNo = a.toObject().value(QStringLiteral("no")).toInt();
            b.strText = a.toObject().value(QStringLiteral("text")).toString().toStdString();
            r.listPreset.push_back(b);
        }
        for (const QJsonValue& a : o.value(QStringLiteral("switch")).toArray()) {
            CLinkSwitchBean b;
            b.lChnId = Id64Of(a.toObject().value(QStringLiteral("chn")));
            b.nSwitchNo = a.toObject().value(QStringLiteral("no")).toInt();
            b.strText = a.toObject().value(QStringLiteral("text")).toString().toStdString();
            r.listSwitch.push_back(b);
        }
        for (const QJsonValue& a : o.value(QStringLiteral("wall")).toArray()) {
            CLinkWallBean b;
            b.nTaskId = a.toObject().value(QStringLiteral("task")).toInt();
            b.nPlayTime = a.toObject().value(QStringLiteral("time")).toInt();
            r.listWallTask.push_back(b);
        }
        for (const QJsonValue& a : o.value(QStringLiteral("tvwall")).toArray()) {
            CLinkTvwallBean b;
            b.lValue = Id64Of(a);
            r.listTvwall.push_back(b);
        }
        for (const QJsonValue& a : o.value(QStringLiteral("jntvwall")).toArray()) {
            CLinkJNTvwallBean b;
            b.lValue1 = Id64Of(a.toObject().value(QStringLiteral("v1")));
            b.lValue2 = Id64Of(a.toObject().value(QStringLiteral("v2")));
            b.nValue = a.toObject().value(QStringLiteral("n")).toInt();
            r.listJNTvwall.push_back(b);
        }
        // The values in the array are ignored; its length alone decides how many entries are made.
        for (int i = 0; i < o.value(QStringLiteral("store")).toArray().size(); ++i)
            r.listStore.emplace_back();
        for (const QJsonValue& a : o.value(QStringLiteral("text")).toArray())
            r.listText.push_back(a.toString().toStdString());
        out.push_back(r);
    }
    return out;
}

// Returns 0 when the name is well formed and free. AlarmAddPlan and AlarmModifyPlan reach it
// through CheckPlan, and CheckAlarmNameExit calls it directly.
int CheckPlanName(sqlite3* db, long long lPlanId, const std::string& strName)
{
    if (const int rc = CheckText(strName, Name(kMaxPlanName)))
        return rc;
    // Leaving out the plan's own id lets a plan be saved again under its present name. A new plan
    // passes -1, which matches no generated id, so its name is compared with all stored plans.
    Stmt st(db, "SELECT 1 FROM alarm_plans WHERE name=?1 AND id<>?2");
    st.Bind(1, strName).Bind(2, lPlanId);
    if (st.Step())
        return SVC_ERR_NAME_EXISTS;
    return st.Finished();
}

// The texts a rule keeps beside its actions (names of presets and outputs).
int CheckRuleTexts(const CAlarmLinkRule& r)
{
    // These point into the rule itself, so nothing is copied. They hold as long as the rule does,
    // which the caller's reference covers for the length of this call.
    std::vector<const std::string*> texts;
    for (const CLinkPresetBean& a : r.listPreset)
        texts.push_back(&a.strText);
    for (const CLinkSwitchBean& a : r.listSwitch)
        texts.push_back(&a.strText);
    for (const std::string& t : r.listText)
        texts.push_back(&t);
    for (const std::string* t : texts)
        if (const int rc = CheckText(*t, Optional(kMaxSoundText)))
            return rc;
    return 0;
}

// The limits the wizard keeps: 128 sources, 16 actions of a kind per
// source, 256 of a kind in the whole plan; each source once.
int CheckPlan(sqlite3* db, long long lPlanId, const CAlarmPlanBean& oPlan)
{
    // The checks run in turn and the first failure is returned. Nothing is written here, so
    // callers must run this before WritePlan, which takes the plan as it is, and in the same
    // write, so that names and sources are judged against the data being changed.
    if (const int rc = CheckPlanName(db, lPlanId, oPlan.strPlanName))
        return rc;
    if ((oPlan.nEnable != 0 && oPlan.nEnable != 1) || (oPlan.nSoundEnable != 0 && oPlan.nSoundEnable != 1))
        return SVC_ERR_INVALID_PARAMETER;
    if (const int rc = CheckText(oPlan.strRemark, Remarks(kMaxPlanRemark)))
        return rc;
    // The alarm sound is spoken: one line.
    if (const int rc = CheckText(oPlan.strSoundText, Optional(kMaxSoundText)))
        return rc;
    // The table declares no foreign key on template_id, so this lookup is what ties a plan to an
    // existing template. It matters later: ReadPlanLinks joins the two tables, and a plan without
    // its template would silently never act.
    Stmt tmpl(db, "SELECT 1 FROM alarm_templates WHERE id=?1");
    tmpl.Bind(1, oPlan.lTemplateId);
    if (!tmpl.Step())
        return tmpl.Absent(SVC_ERR_OBJECT_NOT_FOUND);
    // A plan without any rule is refused too, not only one with more than 128.
    if (oPlan.listRule.empty() || oPlan.listRule.size() > static_cast<size_t>(kMaxPlanSources))
        return SVC_ERR_INVALID_PARAMETER;
    size_t live = 0, preset = 0, sw = 0, wall = 0;
    // A source is the triple of type, sub-type and id. The same triple twice makes insert report
    // false and the plan is refused, while the same type and id with another sub-type counts as a
    // different source.
    std::set<std::tuple<int, int, long long>> sources;
    for (const CAlarmLinkRule& r : oPlan.listRule) {
        const CAlarmSrcBean& s = r.oAlarmSrc;
        if (!IsKnownType(s.nAlarmType) || !sources.insert(std::make_tuple(s.nAlarmType, s.nSubType, s.lSourceId)).second)
            return SVC_ERR_INVALID_PARAMETER;
        CDeviceBean dev;
        CChannelBean chn;
        // A source id may name a device or a channel, and the rule doesn't say which. The device
        // is tried first, and only "not found" leads on to the channel; another error, such as a
        // failed read, is returned at once instead of being taken for a missing device.
        int found = Devices::LoadDevice(db, s.lSourceId, dev, SVC_ERR_OBJECT_NOT_FOUND);
        if (found == SVC_ERR_OBJECT_NOT_FOUND)
            found = Devices::LoadChannel(db, s.lSourceId, chn, SVC_ERR_OBJECT_NOT_FOUND);
        if (found)
            return found;
        const size_t tab = static_cast<size_t>(kMaxActionsPerTab);
        if (r.listLive.size() > tab || r.listPreset.size() > tab || r.listSwitch.size() > tab || r.listWallTask.size() > tab)
            return SVC_ERR_INVALID_PARAMETER;
        // Both ends are allowed: 5 and 3600 pass, 4 and 3601 do not.
        for (const CLinkLiveBean& a : r.listLive)
            if (a.nPlayTime < 5 || a.nPlayTime > 3600)
                return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckRuleTexts(r))
            return rc;
        live += r.listLive.size();
        preset += r.listPreset.size();
        sw += r.listSwitch.size();
        wall += r.listWallTask.size();
    }
    // The limit per rule does not imply this one: 128 rules with 16 actions each would make 2048
    // of a kind. The sums are complete only after the loop, so the comparison has to stand here.
    const size_t kind = static_cast<size_t>(kMaxActionsPerKind);
    return live > kind || preset > kind || sw > kind || wall > kind ? int(SVC_ERR_INVALID_PARAMETER) : 0;
}

// A negative id inserts a new plan, any other id updates that plan. Both statements number their
// shared values ?2 to ?8 alike, so one chain of binds serves both; a new column must get the same
// number in each.
int WritePlan(sqlite3* db, long long lPlanId, const CAlarmPlanBean& oPlan)
{
    Stmt st(db, lPlanId < 0 ? "INSERT INTO alarm_plans(name, template_id, enable, sound_enable, sound_text, remark, rules)"
                              " VALUES(?2, ?3, ?4, ?5, ?6, ?7, ?8)"
                            : "UPDATE alarm_plans SET name=?2, template_id=?3, enable=?4, sound_enable=?5, sound_text=?6,"
                              " remark=?7, rules=?8 WHERE id=?1");
    // The INSERT has no ?1, so the id is bound for the UPDATE alone.
    if (lPlanId >= 0)
        st.Bind(1, lPlanId);
    // clang-format off
    st.Bind(2, oPlan.strPlanName).Bind(3, oPlan.lTemplateId).Bind(4, oPlan.nEnable).Bind(5, oPlan.nSoundEnable)
        .Bind(6, oPlan.strSoundText).Bind(7, oPlan.strRemark).BindBlob(8, RulesJson(oPlan.listRule));
    // clang-format on
    if (!st.Exec())
        return SVC_ERR_DB_OPERATION_FAILED;
    // SQLite counts the rows the WHERE matched, even if their values stay the same. Zero after an
    // UPDATE therefore means that the plan does not exist, not that nothing differed.
    return lPlanId >= 0 && sqlite3_changes(db) == 0 ? int(SVC_ERR_OBJECT_NOT_FOUND) : 0;
}

// The order here is fixed by the column numbers in FillPlanInfo. Append new columns at the end and
// adjust AlarmGetPlan, which reads the rules as column 7, right after these seven.
const char* const kPlanColumns = "id, template_id, enable, sound_enable, sound_text, name, remark";

void FillPlanInfo(const Stmt& st, CAlarmPlanInfo& oInfo)
{
    oInfo.lPlanId = st.Int64(0);
    oInfo.lTemplateId = st.Int64(1);
    oInfo.nEnable = st.Int(2);
    oInfo.nSoundEnable = st.Int(3);
    oInfo.strSoundText = st.Text(4);
    oInfo.strPlanName = st.Text(5);
    oInfo.strRemark = st.Text(6);
}

// A template's periods: "days" (1 Monday .. 7 Sunday) and minutes of the
// day from "from" up to "to"; "to" below "from" runs past midnight.
bool InsideTemplate(const QByteArray& json, long long nTime)
{
    // The time is turned into local time, so the periods follow the clock and time zone of the
    // machine the service runs on.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(nTime);
    const int day = at.date().dayOfWeek();
    const int minute = at.time().hour() * 60 + at.time().minute();
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QJsonObject p = v.toObject();
        const QString days = p.value(QStringLiteral("days")).toString();
        const int from = p.value(QStringLiteral("from")).toInt();
        const int to = p.value(QStringLiteral("to")).toInt();
        // The days are a string of digits, and a day belongs to the period if its digit occurs:
        // "12345" contains "3", so Wednesday counts, while Saturday's "6" does not.
        if (!days.contains(QString::number(day)))
            continue;
        // For 1080 to 480, 23:00 is minute 1380 and inside, 03:00 is minute 180 and inside, and
        // 08:00 is minute 480 and already outside. The hours after midnight are judged by their
        // own day, so Saturday 03:00 needs "6" in the days. Equal ends make an empty period; a
        // full day is 0 to 1440.
        if (from <= to ? (minute >= from && minute < to) : (minute >= from || minute < to))
            return true;
    }
    return false;
}

// Runs one statement for each list entry, with the id as ?1. A negative nValue says the statement
// has no ?2. The return value covers only database failures; whether a plan was found stands in
// its entry's nResult, so callers must look at both.
int BatchPlans(std::list<CBatchTaskResult>& listPlan, const char* szSql, int nValue, int nEvent)
{
    bool changed = false;
    const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
        // Reset at the start of the write, so the flag speaks only of the run that has just taken
        // place.
        changed = false;
        for (CBatchTaskResult& item : listPlan) {
            Stmt st(db, szSql);
            st.Bind(1, item.lId);
            if (nValue >= 0)
                st.Bind(2, nValue);
            if (!st.Exec())
                return SVC_ERR_DB_OPERATION_FAILED;
            // An id listed twice for deletion gets 0 the first time and SVC_ERR_OBJECT_NOT_FOUND
            // the second, because its row is gone by then.
            item.nResult = sqlite3_changes(db) > 0 ? 0 : int(SVC_ERR_OBJECT_NOT_FOUND);
            changed = changed || item.nResult == 0;
        }
        return 0;
    });
    // The event is raised after the write has succeeded, and once for the whole list. If none of
    // the ids matched a plan, nothing changed and no event goes out.
    if (rc == 0 && changed)
        Service::Instance().Raise(nEvent);
    return rc;
}

} // namespace

// Adds the actions of each enabled plan that is inside its time template and has a rule for this
// alarm. Results are appended in order of plan id, so what oLink already holds is kept, and two
// plans naming the same action both contribute it.
int ReadPlanLinks(sqlite3* db, const CAlarmBean& oAlarm, long long nTime, ConfiguredLink& oLink, std::string& strSound)
{
    Stmt st(db, "SELECT p.rules, p.sound_enable, p.sound_text, t.sections FROM alarm_plans p JOIN alarm_templates t"
                " ON t.id=p.template_id WHERE p.enable=1 ORDER BY p.id");
    while (st.Step()) {
        if (!InsideTemplate(st.Blob(3), nTime))
            continue;
        bool matched = false;
        // The plan id is given as 0 because the rule ids derived from it are not used here.
        for (const CAlarmLinkRule& r : RulesOf(0, st.Blob(0))) {
            const CAlarmSrcBean& s = r.oAlarmSrc;
            // All three parts must be equal. Sub-type 0 is no wildcard: a rule with 0 does not
            // answer an alarm with sub-type 2.
            if (s.nAlarmType != oAlarm.nAlarmType || s.lSourceId != oAlarm.lSourceId || s.nSubType != oAlarm.nSubType)
                continue;
            matched = true;
            oLink.listLive.insert(oLink.listLive.end(), r.listLive.begin(), r.listLive.end());
            // Preset entries numbered 0 or below stay in the stored plan but lead to no action.
            for (const CLinkPresetBean& p : r.listPreset)
                if (p.nPresetNo > 0)
                    oLink.vecPreset.emplace_back(p.lChnId, p.nPresetNo);
            // A rule stores only the output's channel, so the device is looked up when the alarm
            // is handled. The pair is device first, then channel.
            for (const CLinkSwitchBean& o : r.listSwitch)
                oLink.vecOutput.emplace_back(Devices::DeviceOfChannel(o.lChnId), o.lChnId);
            for (const CLinkWallBean& w : r.listWallTask)
                oLink.vecWallTask.emplace_back(w.nTaskId, w.nPlayTime);
        }
        // Only one sound text is used for an alarm: the first non-empty one among the matching
        // plans with sound on, lowest plan id first. A plan with sound on but no text leaves the
        // place to the next, and a text the caller already set stays.
        if (matched && st.Int(1) == 1 && strSound.empty())
            strSound = st.Text(2);
    }
    // Zero once all plans were read. If the read breaks off, the actions gathered up to then
    // remain in oLink, so the caller has to check the result before using them.
    return st.Finished();
}

} // namespace Alarms
} // namespace Svc

using namespace Svc;

// The caller's list is cleared first and filled by a swap after the last row was read without
// error. A failed call thus leaves it empty, never half filled.
int CServiceManager::TemplateGetAll(std::list<CPlanTemplateInfo>& listTemplate)
{
    listTemplate.clear();
    return Run("TemplateGetAll", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id, name, description FROM alarm_templates ORDER BY id");
        std::list<CPlanTemplateInfo> list;
        while (st.Step()) {
            CPlanTemplateInfo t;
            t.lId = st.Int64(0);
            t.strName = st.Text(1);
            t.strDesc = st.Text(2);
            list.push_back(t);
        }
        if (const int rc = st.Finished())
            return rc;
        listTemplate.swap(list);
        return 0;
    });
}

// oInfo is written only when the template was found; otherwise it keeps its old content.
int CServiceManager::TempGetInfo(long long lId, CPlanTemplateInfo& oInfo)
{
    return Run("TempGetInfo", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, "SELECT id, name, description FROM alarm_templates WHERE id=?1");
        st.Bind(1, lId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        oInfo.lId = st.Int64(0);
        oInfo.strName = st.Text(1);
        oInfo.strDesc = st.Text(2);
        return 0;
    });
}

// An early answer for the editor: 0 means the name can be used now. It reserves nothing, and
// another plan may take the name before saving, which is why adding and modifying check it again
// inside their write.
int CServiceManager::CheckAlarmNameExit(const CAlarmPlanInfo& oPlan)
{
    return Run("CheckAlarmNameExit", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        return Alarms::CheckPlanName(db, oPlan.lPlanId, oPlan.strPlanName);
    });
}

// Reads the plans without their rules, which saves parsing the JSON of each one. AlarmGetPlan is
// the call that brings the rules. As in TemplateGetAll, a failure leaves the list empty.
int CServiceManager::AlarmGetAllPlans(std::list<CAlarmPlanInfo>& listPlan)
{
    listPlan.clear();
    return Run("AlarmGetAllPlans", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, (std::string("SELECT ") + Alarms::kPlanColumns + " FROM alarm_plans ORDER BY id").c_str());
        std::list<CAlarmPlanInfo> list;
        while (st.Step()) {
            CAlarmPlanInfo p;
            Alarms::FillPlanInfo(st, p);
            list.push_back(p);
        }
        if (const int rc = st.Finished())
            return rc;
        listPlan.swap(list);
        return 0;
    });
}

int CServiceManager::AlarmGetPlan(long long lPlanId, CAlarmPlanBean& oPlan)
{
    return Run("AlarmGetPlan", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt st(db, (std::string("SELECT ") + Alarms::kPlanColumns + ", rules FROM alarm_plans WHERE id=?1").c_str());
        st.Bind(1, lPlanId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        // Built in a local bean and copied at the end, so oPlan is untouched when the plan is
        // missing or can't be read.
        CAlarmPlanBean plan;
        Alarms::FillPlanInfo(st, plan);
        plan.listRule = Alarms::RulesOf(lPlanId, st.Blob(7));
        oPlan = plan;
        return 0;
    });
}

// Does the check and insert of AlarmAddPlan directly on the connection it is given. It starts no
// write of its own and raises no event, so both are up to the caller.
int Svc::Seeds::AlarmPlan(sqlite3* pDb, CAlarmPlanBean& oPlan)
{
    if (const int check = Alarms::CheckPlan(pDb, -1, oPlan))
        return check;
    if (const int rc = Alarms::WritePlan(pDb, -1, oPlan))
        return rc;
    // SQLite keeps this number per connection and the next insert replaces it, so it must be read
    // straight after WritePlan.
    oPlan.lPlanId = sqlite3_last_insert_rowid(pDb);
    return 0;
}

int CServiceManager::AlarmAddPlan(CAlarmPlanBean& oPlan)
{
    return Run("AlarmAddPlan", [&]() -> int {
        // The new id is picked up inside the write, on the connection that did the insert, and
        // reaches oPlan only after success. A refused plan keeps the id it came with.
        long long id = -1;
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            if (const int check = Alarms::CheckPlan(db, -1, oPlan))
                return check;
            if (const int w = Alarms::WritePlan(db, -1, oPlan))
                return w;
            id = sqlite3_last_insert_rowid(db);
            return 0;
        });
        if (rc == 0) {
            oPlan.lPlanId = id;
            Service::Instance().Raise(SVC_EVENT_ALARM_PLANS_CHANGED);
        }
        return rc;
    });
}

int CServiceManager::AlarmModifyPlan(long long lPlanId, CAlarmPlanBean& oPlan)
{
    return Run("AlarmModifyPlan", [&]() -> int {
        const int rc = Store::Instance().Write([&](sqlite3* db) -> int {
            // WritePlan takes a negative id as a request to insert, so without this test a
            // modification with id -1 would create a new plan.
            if (lPlanId < 0)
                return SVC_ERR_OBJECT_NOT_FOUND;
            if (const int check = Alarms::CheckPlan(db, lPlanId, oPlan))
                return check;
            // The stored rules are replaced as a whole, not merged. A caller that wants to change
            // one field must pass the plan with all its rules, as AlarmGetPlan returns them.
            return Alarms::WritePlan(db, lPlanId, oPlan);
        });
        if (rc == 0)
            Service::Instance().Raise(SVC_EVENT_ALARM_PLANS_CHANGED);
        return rc;
    });
}

// Each plan answers for itself: one that is gone answers 8, the others go.
int CServiceManager::AlarmDelPlan(std::list<CBatchTaskResult>& listPlan)
{
    return Run("AlarmDelPlan", [&]() -> int {
        return Alarms::BatchPlans(listPlan, "DELETE FROM alarm_plans WHERE id=?1", -1, SVC_EVENT_ALARM_PLANS_CHANGED);
    });
}

int CServiceManager::AlarmEnablePlan(int nEnable, std::list<CBatchTaskResult>& listPlan)
{
    return Run("AlarmEnablePlan", [&]() -> int {
        // BatchPlans reads a negative value as "no second parameter". Letting -1 through would
        // leave ?2 unbound, which SQLite treats as NULL, and the enable column does not accept
        // NULL.
        if (nEnable != 0 && nEnable != 1)
            return SVC_ERR_INVALID_PARAMETER;
        // Setting a plan to the state it already has still counts as a changed row, so its entry
        // gets 0 and the event is raised.
        return Alarms::BatchPlans(listPlan, "UPDATE alarm_plans SET enable=?2 WHERE id=?1", nEnable, SVC_EVENT_ALARM_PLANS_CHANGED_2);
    });
}

namespace Svc {
// The alarm time templates every site starts with: all day, working hours,
// nights.
SVC_MIGRATION("alarm_plans", 1,
              "CREATE TABLE alarm_templates(id INTEGER PRIMARY KEY, name TEXT NOT NULL, description TEXT NOT NULL,"
              " sections BLOB NOT NULL);"
              "INSERT INTO alarm_templates VALUES(1, 'All Day', 'Every day, 00:00-24:00',"
              " '[{\"days\":\"1234567\",\"from\":0,\"to\":1440}]');"
              "INSERT INTO alarm_templates VALUES(2, 'Working Hours', 'Monday to Friday, 08:00-18:00',"
              " '[{\"days\":\"12345\",\"from\":480,\"to\":1080}]');"
              "INSERT INTO alarm_templates VALUES(3, 'Nights', 'Every day, 18:00-08:00',"
              " '[{\"days\":\"1234567\",\"from\":1080,\"to\":480}]');"
              "CREATE TABLE alarm_plans(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, template_id INTEGER NOT NULL,"
              " enable INTEGER NOT NULL, sound_enable INTEGER NOT NULL, sound_text TEXT NOT NULL, remark TEXT NOT NULL,"
              " rules BLOB NOT NULL);" SVC_WIDE_IDS("alarm_plans"));
} // namespace Svc
