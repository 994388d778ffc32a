// The search of a terminal's stored passes: a count and one page, newest
// first, by the items of a query condition. Every item becomes a bound
// comparison; an item the search does not know is refused, never ignored,
// so a page can never show more than the operator asked for.
//
// Items (key, relation, value):
//   5, 3 / 4    pass time from / to (seconds since 1970)
//   5, 7        closes the condition (newest first), value empty
//   27, 0       mask state (0 unknown, 1 none, 2 worn)
//   31, 0       authentication: 1 matched a person, 2 a stranger
//   34, 0       the person's name contains the value
//   16, 0       the IC card number is the value
//   28, 3 / 4   temperature from / to, degrees Celsius
// The index on (device, time, mask, matched, temperature) answers the count
// of a time range with the mask, result and temperature filters by itself.
#include "FaceAccess.h"

#include "SvcQueryKeys.h"
#include "Beans.h"
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../Service.h"
#include "../core/Control.h"
#include "../core/Store.h"

#include <cmath>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace Svc {
namespace FaceAccess {
namespace {

const int kKeyTime = QueryKey::kTime;
const int kKeyCard = QueryKey::kCard;
const int kKeyMask = QueryKey::kMask;
const int kKeyTemperature = QueryKey::kTemperature;
const int kKeyResult = QueryKey::kResult;
const int kKeyName = QueryKey::kMemberName;
const int kRelEqual = QueryOp::kEqual;
const int kRelFrom = QueryOp::kAtLeast;
const int kRelTo = QueryOp::kAtMost;
const int kRelOrder = QueryOp::kNewestFirst;
const unsigned int kMaxPage = 1000;

struct Arg
{
    bool bText = false;
    long long n = 0;
    std::string s;
};

struct PassQuery
{
    std::string strWhere;
    std::vector<Arg> args;

    void Add(const char* szSql, long long n)
    {
        args.push_back({false, n, {}});
        strWhere += std::string(" AND ") + szSql + "?" + std::to_string(args.size() + 1);
    }
    void AddText(const char* szSql, const std::string& s, const char* szTail = "")
    {
        args.push_back({true, 0, s});
        strWhere += std::string(" AND ") + szSql + "?" + std::to_string(args.size() + 1) + szTail;
    }
    // Device first (?1), then the items in order.
    void BindAll(Stmt& st, long long lDevId) const
    {
        st.Bind(1, lDevId);
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i].bText)
                st.Bind(static_cast<int>(i) + 2, args[i].s);
            else
                st.Bind(static_cast<int>(i) + 2, args[i].n);
        }
    }
};

bool ReadNumber(const std::string& strValue, long long& n)
{
    bool ok = false;
    n = QString::fromStdString(strValue).toLongLong(&ok);
    return ok;
}

// Hundredths of a degree, as the passes keep them.
bool ReadTemperature(const std::string& strValue, long long& n)
{
    bool ok = false;
    const double t = QString::fromStdString(strValue).toDouble(&ok);
    if (!ok || !std::isfinite(t) || std::fabs(t) > 1000.0)
        return false;
    n = std::llround(t * 100.0);
    return true;
}

int BuildQuery(const CAlarmQueryCond& oCond, PassQuery& q)
{
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        long long n = 0;
        const int rel = item.nOperator;
        switch (item.nFieldId) {
        case kKeyTime:
            if (rel == kRelOrder)
                break;
            if ((rel != kRelFrom && rel != kRelTo) || !ReadNumber(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            q.Add(rel == kRelFrom ? "time>=" : "time<=", n);
            break;
        case kKeyMask:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n) || n < 0 || n > 2)
                return SVC_ERR_INVALID_PARAMETER;
            q.Add("mask=", n);
            break;
        case kKeyResult:
            if (rel != kRelEqual || !ReadNumber(item.strValue, n) || (n != 1 && n != 2))
                return SVC_ERR_INVALID_PARAMETER;
            q.Add("matched=", n == 1 ? 1 : 0);
            break;
        case kKeyName:
            if (rel != kRelEqual)
                return SVC_ERR_INVALID_PARAMETER;
            if (!item.strValue.empty())
                q.AddText("instr(name, ", item.strValue, ")>0");
            break;
        case kKeyCard:
            if (rel != kRelEqual)
                return SVC_ERR_INVALID_PARAMETER;
            if (!item.strValue.empty())
                q.AddText("ic_card=", item.strValue);
            break;
        case kKeyTemperature:
            if ((rel != kRelFrom && rel != kRelTo) || !ReadTemperature(item.strValue, n))
                return SVC_ERR_INVALID_PARAMETER;
            q.Add(rel == kRelFrom ? "temperature>=" : "temperature<=", n);
            break;
        default:
            return SVC_ERR_INVALID_PARAMETER;
        }
    }
    return 0;
}

// The passes are a terminal's: 0, or 8 for any other device.
int CheckTerminal(sqlite3* db, long long lDevId)
{
    Stmt st(db, "SELECT 1 FROM access_terminals WHERE device_id=?1");
    st.Bind(1, lDevId);
    return st.Step() ? 0 : st.Absent(SVC_ERR_OBJECT_NOT_FOUND);
}

} // namespace
} // namespace FaceAccess
} // namespace Svc

using namespace Svc;
using namespace Svc::FaceAccess;

int CServiceManager::QueryAccessRcdInfo(const long long& lDevId, const CAlarmQueryCond& oCond, unsigned int& nTotal)
{
    return Run("QueryAccessRcdInfo", [&]() -> int {
        PassQuery q;
        if (const int rc = BuildQuery(oCond, q))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = CheckTerminal(db, lDevId))
            return rc;
        Stmt st(db, ("SELECT COUNT(*) FROM access_passes WHERE device_id=?1" + q.strWhere).c_str());
        q.BindAll(st, lDevId);
        if (!st.Step())
            return st.Absent(SVC_ERR_DB_OPERATION_FAILED);
        nTotal = static_cast<unsigned int>(st.Int64(0));
        return 0;
    });
}

int CServiceManager::GetAccessRcdInfoList(const long long& lDevId, const CAlarmQueryCond& oCond, QList<CFaceRecordLogInfo>& listRecord)
{
    return Run("GetAccessRcdInfoList", [&]() -> int {
        if (oCond.nPageSize <= 0 || oCond.nPageSize > int(kMaxPage))
            return SVC_ERR_INVALID_PARAMETER;
        PassQuery q;
        if (const int rc = BuildQuery(oCond, q))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        if (const int rc = CheckTerminal(db, lDevId))
            return rc;
        const std::string sql = std::string("SELECT ") + kPassColumns + " FROM access_passes WHERE device_id=?1" + q.strWhere
                                + " ORDER BY time DESC, id DESC LIMIT " + std::to_string(oCond.nPageSize) + " OFFSET "
                                + std::to_string(oCond.nStartIndex);
        Stmt st(db, sql.c_str());
        q.BindAll(st, lDevId);
        QList<CFaceRecordLogInfo> out;
        while (st.Step()) {
            CFaceRecordLogInfo rec;
            if (const int rc = FillPass(db, st, rec, false))
                return rc;
            // Searched records step through their details.
            rec.nRecordType = 8;
            out << rec;
        }
        if (const int rc = st.Finished())
            return rc;
        listRecord = out;
        return 0;
    });
}

SVC_MIGRATION("faceaccesspass", 1,
              "CREATE INDEX access_passes_device_time ON access_passes(device_id, time, mask, matched, temperature);");
