// The alarm history search: a condition of field items turned into one
// parameterised statement over the stored alarms, counted or read a page at a
// time, newest first. Every value of the condition is data: texts are bound,
// numbers and lists of numbers are parsed strictly and bound one by one, and
// the SQL text holds only fixed fragments and placeholders.
#include "AlarmTypes.h"

#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../core/PageMarks.h"
#include "../config/ShownRange.h"
#include "../core/Store.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sqlite3.h>

namespace Svc {
namespace Alarms {
// Named, not anonymous: one unity batch may hold other alarm files.
namespace HistorySearch {

enum Field
{
    FieldServerLog = 0,
    FieldTime = 5,
    FieldShownTime = 55,
    FieldType = 6,
    FieldSource = 7,
    FieldLevel = 8,
    FieldAckStatus = 9,
    FieldAckUser = 10,
    FieldSubType = 14
};
enum Compare
{
    CompareEqual = 0,
    CompareAtLeast = 3,
    CompareAtMost = 4,
    CompareContains = 5,
    CompareOrder = 7,
    CompareInList = 9
};

// A list item may name every type of the site, and a little more; beyond that
// it is not a search a form makes.
const size_t kMaxListValues = 4096;
const int kMaxPageSize = 1000;
const size_t kMaxText = 256;

// Decimal digits with an optional leading minus, nothing else, in range.
bool ParseInt(const std::string& strText, long long& nOut)
{
    if (strText.empty() || strText.size() > 20)
        return false;
    size_t i = strText[0] == '-' ? 1 : 0;
    if (i == strText.size())
        return false;
    for (size_t k = i; k < strText.size(); ++k)
        if (strText[k] < '0' || strText[k] > '9')
            return false;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(strText.c_str(), &end, 10);
    if (errno == ERANGE || !end || *end != '\0')
        return false;
    nOut = v;
    return true;
}

// "1,2,3": every element an integer; an empty text is the empty list.
bool ParseList(const std::string& strText, std::vector<long long>& vecOut)
{
    vecOut.clear();
    if (strText.empty())
        return true;
    size_t from = 0;
    while (true) {
        const size_t comma = strText.find(',', from);
        long long v = 0;
        if (!ParseInt(strText.substr(from, comma == std::string::npos ? std::string::npos : comma - from), v))
            return false;
        vecOut.push_back(v);
        if (vecOut.size() > kMaxListValues)
            return false;
        if (comma == std::string::npos)
            return true;
        from = comma + 1;
    }
}

// One bound value of the statement.
struct Param
{
    bool bText = false;
    long long nValue = 0;
    std::string strValue;
};

struct Query
{
    std::string strWhere;
    std::vector<Param> vecParam;
    std::vector<size_t> vecUpperTime; // the parameters that bound the time from above

    void And(const std::string& strClause)
    {
        strWhere += strWhere.empty() ? " WHERE " : " AND ";
        strWhere += strClause;
    }
    std::string Next()
    {
        return "?" + std::to_string(vecParam.size() + 1);
    }
    void AddInt(long long v)
    {
        Param p;
        p.nValue = v;
        vecParam.push_back(p);
    }
    void AddText(const std::string& s)
    {
        Param p;
        p.bText = true;
        p.strValue = s;
        vecParam.push_back(p);
    }
    void InList(const char* szColumn, const std::vector<long long>& vecValue)
    {
        if (vecValue.empty()) {
            And("0"); // nothing chosen matches nothing
            return;
        }
        std::string clause = std::string(szColumn) + " IN (";
        for (size_t i = 0; i < vecValue.size(); ++i) {
            clause += (i ? "," : "") + Next();
            AddInt(vecValue[i]);
        }
        And(clause + ")");
    }
    void Bind(Stmt& st) const
    {
        for (size_t i = 0; i < vecParam.size(); ++i) {
            if (vecParam[i].bText)
                st.Bind(static_cast<int>(i + 1), vecParam[i].strValue);
            else
                st.Bind(static_cast<int>(i + 1), vecParam[i].nValue);
        }
    }
};

bool Refuse(const CAlarmQueryCondItem& item)
{
    SVC_LOG(3, QStringLiteral("Invalid alarm search item [%1] [%2]").arg(item.nFieldId).arg(item.nOperator));
    return false;
}

// The condition as a WHERE clause; false for an item the search does not know
// or a value that is not what its field takes. An alarm is read on the clock
// of its source's device.
bool BuildQuery(sqlite3* db, const CAlarmQueryCond& oCond, Query& q)
{
    std::vector<long long> list;
    ShownEnds shown;
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        long long v = 0;
        switch (item.nFieldId) {
        case FieldServerLog: {
            if (item.nOperator != CompareEqual || !ParseInt(item.strValue, v))
                return Refuse(item);
            if (v != 0) {
                const std::vector<int> types = TypesOfGroup(ALARM_GROUP_SYSTEM);
                q.InList("type", std::vector<long long>(types.begin(), types.end()));
            }
            break;
        }
        case FieldTime:
            if (!ParseInt(item.strValue, v))
                return Refuse(item);
            if (item.nOperator == CompareAtLeast)
                q.And("time>=" + q.Next());
            else if (item.nOperator == CompareAtMost) {
                q.vecUpperTime.push_back(q.vecParam.size());
                q.And("time<=" + q.Next());
            } else if (item.nOperator == CompareOrder)
                break; // newest first is the only order
            else
                return Refuse(item);
            q.AddInt(v);
            break;
        case FieldShownTime:
            if (!ParseInt(item.strValue, v) || !shown.Take(item.nOperator, v))
                return Refuse(item);
            break;
        case FieldType:
        case FieldLevel:
        case FieldSubType:
            if (item.nOperator != CompareInList || !ParseList(item.strValue, list))
                return Refuse(item);
            q.InList(item.nFieldId == FieldType ? "type" : item.nFieldId == FieldLevel ? "level"
                                                                                       : "sub_type",
                     list);
            break;
        case FieldSource:
            if (item.nOperator != CompareContains || item.strValue.size() > kMaxText)
                return Refuse(item);
            if (!item.strValue.empty()) {
                // instr() matches the text itself: % and _ are no wildcards here.
                const std::string n = q.Next();
                q.And("(instr(lower(source_name), lower(" + n + "))>0 OR instr(lower(detail), lower(" + n + "))>0)");
                q.AddText(item.strValue);
            }
            break;
        case FieldAckStatus:
            if (item.nOperator != CompareEqual || !ParseInt(item.strValue, v) || (v != 0 && v != 1))
                return Refuse(item);
            q.And("acked=" + q.Next());
            q.AddInt(v);
            break;
        case FieldAckUser:
            if (item.nOperator != CompareEqual || item.strValue.size() > kMaxText)
                return Refuse(item);
            q.And("ack_user=" + q.Next() + " COLLATE NOCASE");
            q.AddText(item.strValue);
            break;
        default:
            return Refuse(item);
        }
    }
    if (shown.Any()) {
        ShownRange range;
        if (shown.Read(db, range) != 0) {
            SVC_LOG(3, QStringLiteral("Invalid alarm search range"));
            return false;
        }
        q.And("time>=" + q.Next());
        q.AddInt(range.nLow);
        q.vecUpperTime.push_back(q.vecParam.size());
        q.And("time<=" + q.Next());
        q.AddInt(range.nHigh);
        if (range.NeedsClause())
            q.And(range.Clause("source_id", "time", [&q](long long n) {
                const std::string p = q.Next();
                q.AddInt(n);
                return p;
            }));
    }
    return true;
}

std::string TimeText(long long nSeconds)
{
    return QDateTime::fromSecsSinceEpoch(nSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}


// The columns ReadAlarm takes, in its order.
const char kAlarmColumns[] = "SELECT id, type, sub_type, level, source_id, spare1, time, source_name, detail, acked, ack_user,"
                             " ack_time, remarks, spare2, has_video, device_time FROM alarms";

void ReadAlarm(const Stmt& st, CAlarmBean& a)
{
    a.lAlarmId = st.Int64(0);
    a.nAlarmType = st.Int(1);
    a.nSubType = st.Int(2);
    a.nAlarmLevel = st.Int(3);
    a.lSourceId = st.Int64(4);
    a.nSpare1 = st.Int(5);
    a.strAlarmTime = Alarms::HistorySearch::TimeText(st.Int64(6));
    a.strSourceName = st.Text(7);
    a.strSourceDetail = st.Text(8);
    a.bAcknowledged = st.Int(9);
    a.strAckUser = st.Text(10);
    a.strAckTime = st.IsNull(11) ? std::string() : Alarms::HistorySearch::TimeText(st.Int64(11));
    a.strRemarks = st.Text(12);
    a.nSpare2 = st.Int(13);
    a.bHasVideo = st.Int(14);
    a.strDeviceTime = st.Text(15);
}

PageMarks& Marks()
{
    static PageMarks marks;
    return marks;
}

// A search as its pages' marks know it: the clause and every value bound.
std::string SearchText(const Query& q)
{
    std::string text = q.strWhere;
    for (const Param& p : q.vecParam)
        text += '\x1f' + (p.bText ? "s" + p.strValue : std::to_string(p.nValue));
    return text;
}

} // namespace HistorySearch
} // namespace Alarms
} // namespace Svc

using namespace Svc;

int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& oCond, unsigned int& nCount)
{
    return Run("AlarmQueryElement", [&]() -> int {
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Alarms::HistorySearch::Query q;
        if (!Alarms::HistorySearch::BuildQuery(db, oCond, q))
            return SVC_ERR_INVALID_PARAMETER;
        const std::string sql = "SELECT COUNT(*) FROM alarms" + q.strWhere;
        Stmt st(db, sql.c_str());
        q.Bind(st);
        if (!st.Step())
            return SVC_ERR_DB_OPERATION_FAILED;
        const long long n = st.Int64(0);
        nCount = n > UINT_MAX ? UINT_MAX : static_cast<unsigned int>(n);
        return 0;
    });
}

int CServiceManager::AlarmQueryElement(const CAlarmQueryCond& oCond, std::list<CAlarmBean>& listAlarm)
{
    return Run("AlarmQueryElement", [&]() -> int {
        if (oCond.nPageSize <= 0 || oCond.nPageSize > Alarms::HistorySearch::kMaxPageSize || oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        sqlite3* db = Store::Instance().Db();
        if (!db)
            return SVC_ERR_DB_CONNECT_FAILED;
        Alarms::HistorySearch::Query q;
        if (!Alarms::HistorySearch::BuildQuery(db, oCond, q))
            return SVC_ERR_INVALID_PARAMETER;
        // A page that follows the one read last (an export's next) starts
        // below that page's last alarm: its time bounds the time from above,
        // and bounds alone, so that the time index seeks to it.
        const std::string search = Alarms::HistorySearch::SearchText(q) + '/' + std::to_string(oCond.nPageSize);
        PageMark mark;
        const bool follows = Alarms::HistorySearch::Marks().Find(search, oCond.nStartIndex, mark);
        if (follows) {
            if (q.vecUpperTime.empty()) {
                q.vecUpperTime.push_back(q.vecParam.size());
                q.And("time<=" + q.Next());
                q.AddInt(mark.nKey1);
            }
            for (const size_t i : q.vecUpperTime)
                q.vecParam[i].nValue = std::min(q.vecParam[i].nValue, mark.nKey1);
            const std::string time = q.Next();
            q.AddInt(mark.nKey1);
            const std::string id = q.Next();
            q.AddInt(mark.nKey2);
            q.And("(time<" + time + " OR id<" + id + ")");
        }
        const std::string limit = q.Next();
        q.AddInt(oCond.nPageSize);
        const std::string offset = q.Next();
        q.AddInt(follows ? 0 : oCond.nStartIndex);
        const std::string sql = std::string(Alarms::HistorySearch::kAlarmColumns) + q.strWhere + " ORDER BY time DESC, id DESC LIMIT " + limit + " OFFSET " + offset;
        Stmt st(db, sql.c_str());
        q.Bind(st);
        std::list<CAlarmBean> page;
        PageMark next;
        while (st.Step()) {
            CAlarmBean a;
            Alarms::HistorySearch::ReadAlarm(st, a);
            next.nKey1 = st.Int64(6);
            next.nKey2 = a.lAlarmId;
            page.push_back(std::move(a));
        }
        if (st.Finished() != 0)
            return SVC_ERR_DB_OPERATION_FAILED;
        next.nNext = page.size() == static_cast<size_t>(oCond.nPageSize) ? oCond.nStartIndex + oCond.nPageSize : -1;
        Alarms::HistorySearch::Marks().Keep(search, oCond.nStartIndex, next);
        listAlarm.swap(page);
        return 0;
    });
}

int CServiceManager::AlarmGetElement(long long lAlarmId, CAlarmBean& oAlarm)
{
    return Run("AlarmGetElement", [&]() -> int {
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        const std::string sql = std::string(Alarms::HistorySearch::kAlarmColumns) + " WHERE id=?1";
        Stmt st(db, sql.c_str());
        st.Bind(1, lAlarmId);
        if (!st.Step())
            return st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
        CAlarmBean alarm;
        Alarms::HistorySearch::ReadAlarm(st, alarm);
        oAlarm = alarm;
        return 0;
    });
}
