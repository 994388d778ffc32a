// The persons of the departments found by name: whom a visitor comes to see.
//
// Search items (key, relation, value):
//   33, 0       person type; only "1" (employee): visitors are not visited
//   34, 5       the name holds the value, as plain text (no wildcards),
//               ASCII letters in either case
// Persons come by name, a page at a time, with the count of all matches.
#include "Inout.h"
#include "InoutQuery.h"

#include "SvcQueryKeys.h"
#include "Beans.h"
#include "ServiceManager.h"
#include "SvcResult.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Store.h"

#include <sqlite3.h>

using namespace Svc;
using namespace Svc::Inout;

namespace {

const int kKeyVisitedName = QueryKey::kMemberName;

int BuildPersonQuery(const CAlarmQueryCond& oCond, Query& q)
{
    for (const CAlarmQueryCondItem& item : oCond.listItem) {
        long long n = 0;
        switch (item.nFieldId) {
        case kKeyPersonType:
            if (item.nOperator != kRelEqual || !ReadNumber(item.strValue, n) || n != kPersonEmployee)
                return SVC_ERR_INVALID_PARAMETER;
            break;
        case kKeyVisitedName:
            if (item.nOperator != kRelMatch)
                return SVC_ERR_INVALID_PARAMETER;
            // instr, not LIKE: a '%' or '_' typed is looked for as it is.
            if (!item.strValue.empty())
                q.AddText("instr(lower(s.name), lower(", item.strValue, "))>0");
            break;
        default:
            return SVC_ERR_INVALID_PARAMETER;
        }
    }
    return 0;
}

const char* const kPersonsFrom = " FROM acs_staff s LEFT JOIN acs_depts d ON d.id=s.dept_id WHERE 1";

} // namespace

int CServiceManager::AcsFindPersonList(const CAlarmQueryCond& oCond, unsigned int& nTotal,
                                       std::list<CAcsPersonBasicInfo>& listPerson)
{
    return Run("AcsFindPersonList", [&]() -> int {
        if (oCond.nPageSize < 0 || oCond.nPageSize > int(kMaxPage) || oCond.nStartIndex < 0)
            return SVC_ERR_INVALID_PARAMETER;
        Query q;
        if (const int rc = BuildPersonQuery(oCond, q))
            return rc;
        sqlite3* db = nullptr;
        if (const int rc = ReadConnection(db))
            return rc;
        Stmt count(db, (std::string("SELECT COUNT(*)") + kPersonsFrom + q.strWhere).c_str());
        q.BindAll(count, 1);
        if (!count.Step())
            return count.Absent(SVC_ERR_DB_OPERATION_FAILED);
        const long long total = count.Int64(0);
        const int page = oCond.nPageSize > 0 ? oCond.nPageSize : int(kDefaultPage);
        const int next = static_cast<int>(q.args.size()) + 1;
        Stmt st(db, (std::string("SELECT s.id, s.person_no, s.phone, COALESCE(d.name, ''), s.name") + kPersonsFrom
                     + q.strWhere + " ORDER BY s.name COLLATE NOCASE, s.id LIMIT ?" + std::to_string(next) + " OFFSET ?"
                     + std::to_string(next + 1))
                        .c_str());
        q.BindAll(st, 1);
        st.Bind(next, page).Bind(next + 1, oCond.nStartIndex);
        std::list<CAcsPersonBasicInfo> out;
        while (st.Step()) {
            CAcsPersonBasicInfo p;
            p.lPersonId = st.Int64(0);
            p.strText = st.Text(1);
            p.strPhone = st.Text(2);
            p.strDepartment = st.Text(3);
            p.strName = st.Text(4);
            out.push_back(p);
        }
        if (const int rc = st.Finished())
            return rc;
        nTotal = static_cast<unsigned int>(total);
        listPerson.swap(out);
        return 0;
    });
}
