// Recording schedules: checks, storage form, the periods a plan records on a
// day, and the seeded templates and plans of a new site.
#include "RecPlans.h"

#include "SvcResult.h"

#include "CommonUtil.h"

#include "../core/LocalDays.h"
#include "../core/Log.h"
#include "../core/Names.h"
#include "../core/Store.h"

#include <QtCore/QDate>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <algorithm>
#include <set>
#include <sqlite3.h>

namespace Svc {
namespace RecPlans {
namespace {

const int kDaySeconds = 86400;

QJsonArray EncodeSections(const CTimeSectionBean (&sections)[kSectionsPerDay])
{
    QJsonArray out;
    for (const CTimeSectionBean& s : sections)
        out.append(QJsonArray{QString::fromStdString(s.strStartTime), QString::fromStdString(s.strEndTime), s.nReserved,
                              s.nResourceId});
    return out;
}

bool DecodeSections(const QJsonArray& in, CTimeSectionBean (&sections)[kSectionsPerDay])
{
    if (in.size() != kSectionsPerDay)
        return false;
    for (int i = 0; i < kSectionsPerDay; ++i) {
        const QJsonArray s = in.at(i).toArray();
        if (s.size() != 4)
            return false;
        sections[i].strStartTime = s.at(0).toString().toStdString();
        sections[i].strEndTime = s.at(1).toString().toStdString();
        sections[i].nReserved = s.at(2).toInt();
        sections[i].nResourceId = s.at(3).toInt(-1);
    }
    return true;
}

// "06:00:00-22:00:00" periods of the site description into a day.
bool ParsePeriods(const QJsonArray& in, CTimeSectionBean (&sections)[kSectionsPerDay])
{
    if (in.size() > kSectionsPerDay)
        return false;
    for (int i = 0; i < in.size(); ++i) {
        const QStringList bounds = in.at(i).toString().split(QLatin1Char('-'));
        if (bounds.size() != 2)
            return false;
        sections[i].strStartTime = bounds[0].toStdString();
        sections[i].strEndTime = bounds[1].toStdString();
    }
    return CheckDay(sections) == 0;
}

// A description plan: {"days": {"1-5": [periods], "0": [...]}, "holidays": {"yyyy-MM-dd": [...]}}.
bool ParsePlan(const QJsonObject& in, CPlanBean& plan)
{
    const QJsonObject days = in.value(QStringLiteral("days")).toObject();
    for (auto it = days.begin(); it != days.end(); ++it) {
        const QStringList range = it.key().split(QLatin1Char('-'));
        bool ok1 = false;
        bool ok2 = true;
        const int first = range.value(0).toInt(&ok1);
        const int last = range.size() > 1 ? range.value(1).toInt(&ok2) : first;
        if (!ok1 || !ok2 || first < 0 || last > 7 || first > last)
            return false;
        for (int d = first; d <= last; ++d)
            if (!ParsePeriods(it.value().toArray(), plan.oDays[d].oSections))
                return false;
    }
    const QJsonObject holidays = in.value(QStringLiteral("holidays")).toObject();
    int index = 0;
    for (auto it = holidays.begin(); it != holidays.end(); ++it) {
        CExPlanBean ex;
        ex.nIndex = ++index;
        ex.strDate = it.key().toStdString();
        if (!ParsePeriods(it.value().toArray(), ex.oSections))
            return false;
        plan.oHolidays.push_back(ex);
    }
    return CheckPlan(plan, true) == 0;
}

int InsertTemplate(sqlite3* db, long long lId, const std::string& strName, const CPlanBean& plan)
{
    Stmt st(db, "INSERT OR REPLACE INTO rec_templates(id, name, plan) VALUES(?1, ?2, ?3)");
    st.Bind(1, lId).Bind(2, strName).Bind(3, EncodePlan(plan).toStdString());
    return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

// The periods are readings of the device's clock on the day.
void AddSections(const CTimeSectionBean (&sections)[kSectionsPerDay], long long nDay, std::vector<DaySpan>& spans)
{
    for (const CTimeSectionBean& s : sections) {
        const int b = BoundSeconds(s.strStartTime);
        const int e = BoundSeconds(s.strEndTime);
        if (b < 0 || e <= b)
            continue;
        const long long begin = LocalDays::Reading(nDay, b);
        const long long end = LocalDays::Reading(nDay, e) - 1;
        if (begin <= end)
            spans.push_back({begin, end});
    }
}

bool HasPeriods(const CTimeSectionBean (&sections)[kSectionsPerDay])
{
    for (const CTimeSectionBean& s : sections)
        if (BoundSeconds(s.strEndTime) > 0)
            return true;
    return false;
}

} // namespace

int BoundSeconds(const std::string& strTime)
{
    if (strTime == "23:59:59")
        return kDaySeconds;
    return CCommonUtil::TimeStringToSecCount2(strTime.c_str());
}

int CheckDay(const CTimeSectionBean (&sections)[kSectionsPerDay])
{
    std::vector<std::pair<int, int>> periods;
    for (const CTimeSectionBean& s : sections) {
        const int b = BoundSeconds(s.strStartTime);
        const int e = BoundSeconds(s.strEndTime);
        if (b < 0 || e < 0 || s.nResourceId < -1)
            return SVC_ERR_INVALID_PARAMETER;
        if (b == 0 && e == 0)
            continue; // an empty period
        if (b % kSlotSeconds || e % kSlotSeconds || b >= e)
            return SVC_ERR_INVALID_PARAMETER;
        periods.emplace_back(b, e);
    }
    std::sort(periods.begin(), periods.end());
    for (size_t i = 1; i < periods.size(); ++i)
        if (periods[i].first < periods[i - 1].second)
            return SVC_ERR_INVALID_PARAMETER;
    return 0;
}

int CheckPlan(const CPlanBean& plan, bool bHolidays)
{
    if (const int rc = CheckText(plan.strText, Optional(256)))
        return rc;
    for (const CDayPlanBean& day : plan.oDays)
        if (const int rc = CheckDay(day.oSections))
            return rc;
    if (plan.oHolidays.size() > static_cast<size_t>(kMaxHolidays) || (!bHolidays && !plan.oHolidays.empty()))
        return SVC_ERR_INVALID_PARAMETER;
    std::set<std::string> dates;
    for (const CExPlanBean& ex : plan.oHolidays) {
        const QDate date = QDate::fromString(QString::fromStdString(ex.strDate), QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid() || date.toString(QStringLiteral("yyyy-MM-dd")).toStdString() != ex.strDate || !dates.insert(ex.strDate).second)
            return SVC_ERR_INVALID_PARAMETER;
        if (const int rc = CheckDay(ex.oSections))
            return rc;
    }
    return 0;
}

QByteArray EncodePlan(const CPlanBean& plan)
{
    QJsonArray days;
    for (const CDayPlanBean& day : plan.oDays)
        days.append(QJsonObject{{QStringLiteral("r"), QString::number(day.lReserved)},
                                {QStringLiteral("s"), EncodeSections(day.oSections)}});
    QJsonArray holidays;
    for (const CExPlanBean& ex : plan.oHolidays)
        holidays.append(QJsonObject{{QStringLiteral("index"), ex.nIndex},
                                    {QStringLiteral("date"), QString::fromStdString(ex.strDate)},
                                    {QStringLiteral("s"), EncodeSections(ex.oSections)}});
    return QJsonDocument(QJsonObject{{QStringLiteral("text"), QString::fromStdString(plan.strText)},
                                     {QStringLiteral("days"), days},
                                     {QStringLiteral("holidays"), holidays}})
        .toJson(QJsonDocument::Compact);
}

bool DecodePlan(const QByteArray& json, CPlanBean& plan)
{
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    const QJsonArray days = o.value(QStringLiteral("days")).toArray();
    if (days.size() != 8)
        return false;
    CPlanBean out;
    out.strText = o.value(QStringLiteral("text")).toString().toStdString();
    for (int d = 0; d < 8; ++d) {
        const QJsonObject day = days.at(d).toObject();
        out.oDays[d].lReserved = day.value(QStringLiteral("r")).toString().toLongLong();
        if (!DecodeSections(day.value(QStringLiteral("s")).toArray(), out.oDays[d].oSections))
            return false;
    }
    for (const QJsonValue& v : o.value(QStringLiteral("holidays")).toArray()) {
        CExPlanBean ex;
        ex.nIndex = v.toObject().value(QStringLiteral("index")).toInt();
        ex.strDate = v.toObject().value(QStringLiteral("date")).toString().toStdString();
        if (!DecodeSections(v.toObject().value(QStringLiteral("s")).toArray(), ex.oSections))
            return false;
        out.oHolidays.push_back(ex);
    }
    plan = out;
    return true;
}

int LoadChanges(sqlite3* pDb, long long lChnId, std::vector<PlanChange>& changes)
{
    changes.clear();
    Stmt st(pDb, "SELECT since, enable, plan FROM rec_plan_history WHERE chn_id=?1 ORDER BY since, id");
    st.Bind(1, lChnId);
    while (st.Step()) {
        PlanChange c;
        c.nSince = st.Int64(0);
        c.bEnabled = st.Int(1) != 0;
        if (!DecodePlan(QByteArray::fromStdString(st.Text(2)), c.plan)) {
            SVC_LOG(4, QStringLiteral("Unreadable schedule change of camera [%1]").arg(lChnId));
            changes.clear();
            return SVC_ERR_DB_OPERATION_FAILED;
        }
        // Two changes in one second: the later one holds.
        if (!changes.empty() && changes.back().nSince == c.nSince)
            changes.back() = c;
        else
            changes.push_back(c);
    }
    return st.Finished();
}

std::vector<DaySpan> PlanSpans(const CPlanBean& plan, long long nDay)
{
    std::vector<DaySpan> spans;
    const QDate date = QDate(1970, 1, 1).addDays(nDay);
    const std::string text = date.toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    bool holiday = false;
    for (const CExPlanBean& ex : plan.oHolidays)
        if (ex.strDate == text) {
            AddSections(HasPeriods(ex.oSections) ? ex.oSections : plan.oDays[0].oSections, nDay, spans);
            holiday = true;
            break;
        }
    if (!holiday)
        AddSections(plan.oDays[date.dayOfWeek() % 8].oSections, nDay, spans);
    std::sort(spans.begin(), spans.end(), [](const DaySpan& a, const DaySpan& b) { return a.begin < b.begin; });
    return spans;
}

int SeedSite(sqlite3* pDb, const QJsonObject& root)
{
    const QJsonObject desc = root.value(QStringLiteral("recordSchedules")).toObject();
    for (const QJsonValue& v : desc.value(QStringLiteral("templates")).toArray()) {
        const QJsonObject t = v.toObject();
        const int id = t.value(QStringLiteral("id")).toInt(-1);
        CPlanBean plan;
        const std::string name = t.value(QStringLiteral("name")).toString().toStdString();
        if (id < 0 || id > kMaxTemplateId || !ParsePlan(t, plan) || CheckText(name, Optional(64))) {
            SVC_LOG(4, QStringLiteral("Site description has an invalid recording template [%1]").arg(id));
            return SVC_ERR_INVALID_PARAMETER;
        }
        if (const int rc = InsertTemplate(pDb, id, name, plan))
            return rc;
    }
    // The centre-recorded cameras record by a plan that says what they do.
    const QJsonObject centre = desc.value(QStringLiteral("centrePlan")).toObject();
    if (centre.isEmpty())
        return 0;
    CPlanBean plan;
    if (!ParsePlan(centre, plan)) {
        SVC_LOG(4, QStringLiteral("Site description has an invalid centre recording plan"));
        return SVC_ERR_INVALID_PARAMETER;
    }
    Stmt st(pDb, "INSERT INTO cam_rec_plans(chn_id, enable, src_type, src_id, plan)"
                 " SELECT c.chn_id, 1, 0, 0, ?1 FROM rec_centre c");
    st.Bind(1, EncodePlan(plan).toStdString());
    return st.Exec() ? 0 : SVC_ERR_DB_OPERATION_FAILED;
}

} // namespace RecPlans
} // namespace Svc

SVC_MIGRATION("recplans", 1,
              "CREATE TABLE rec_templates(id INTEGER PRIMARY KEY, name TEXT NOT NULL, plan TEXT NOT NULL);"
              "CREATE TABLE cam_rec_plans(chn_id INTEGER PRIMARY KEY, enable INTEGER NOT NULL, src_type INTEGER NOT NULL,"
              " src_id INTEGER NOT NULL, plan TEXT NOT NULL);"
              "CREATE TABLE rec_plan_history(id INTEGER PRIMARY KEY, chn_id INTEGER NOT NULL, since INTEGER NOT NULL,"
              " enable INTEGER NOT NULL, plan TEXT NOT NULL);"
              "CREATE INDEX rec_plan_history_chn ON rec_plan_history(chn_id, since);");
// Schedule copies under way and what each camera's plan was before the
// copy changed it (RecPlanOps.cpp).
SVC_MIGRATION("recplans", 2,
              "CREATE TABLE rec_plan_copies(id INTEGER PRIMARY KEY AUTOINCREMENT, started INTEGER NOT NULL,"
              " cameras INTEGER NOT NULL);"
              "CREATE TABLE rec_plan_copy_undo(copy_id INTEGER NOT NULL, chn_id INTEGER NOT NULL, had_plan INTEGER NOT NULL,"
              " enable INTEGER, src_type INTEGER, src_id INTEGER, plan TEXT, history_id INTEGER NOT NULL,"
              " PRIMARY KEY(copy_id, chn_id));");
