#pragma once
// The condition items of the entry and exit searches as bound SQL: every
// item becomes a comparison with its value bound, an item the search does
// not know is refused.

#include "../core/Store.h"
#include "SvcQueryKeys.h"

#include <QtCore/QString>

#include <string>
#include <vector>

struct sqlite3;

namespace Svc {
namespace Inout {

const int kKeyName = QueryKey::kName;
const int kKeyDepartment = QueryKey::kDepartment;
const int kKeyDoor = QueryKey::kCamera;
const int kKeyTime = QueryKey::kTime;
const int kKeyPersonId = QueryKey::kPersonId;
const int kKeyPersonType = QueryKey::kPersonType;
const int kKeyDirection = QueryKey::kDirection;
const int kRelEqual = QueryOp::kEqual;
const int kRelFrom = QueryOp::kAtLeast;
const int kRelTo = QueryOp::kAtMost;
const int kRelMatch = QueryOp::kContains;
const int kRelOldestFirst = QueryOp::kOldestFirst;
const int kRelNewestFirst = QueryOp::kNewestFirst;
const int kRelInList = QueryOp::kInList;
const unsigned int kMaxPage = 1000;
// A condition that names no page size gets one page of this size.
const unsigned int kDefaultPage = 20;

struct Query
{
    struct Arg
    {
        bool bText = false;
        long long n = 0;
        std::string s;
    };
    std::string strWhere;
    std::vector<Arg> args;
    bool bOldestFirst = false;
    std::vector<size_t> fromTimes, toTimes; // the args that bound the time

    void Add(const char* szSql, long long n)
    {
        const std::string sql(szSql);
        if (sql == "time>=")
            fromTimes.push_back(args.size());
        else if (sql == "time<=")
            toTimes.push_back(args.size());
        args.push_back({false, n, {}});
        strWhere += std::string(" AND ") + szSql + "?" + std::to_string(args.size());
    }
    void AddText(const char* szSql, const std::string& s, const char* szTail = "")
    {
        args.push_back({true, 0, s});
        strWhere += std::string(" AND ") + szSql + "?" + std::to_string(args.size()) + szTail;
    }
    void BindAll(Stmt& st, int nFirst) const
    {
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i].bText)
                st.Bind(nFirst + static_cast<int>(i), args[i].s);
            else
                st.Bind(nFirst + static_cast<int>(i), args[i].n);
        }
    }
};

inline bool ReadNumber(const std::string& strValue, long long& n)
{
    bool ok = false;
    n = QString::fromStdString(strValue).toLongLong(&ok);
    return ok;
}

// The ids of the departments named in a list joined by ",", as a JSON array.
// A name that holds a comma itself is found whole, so it is not split into
// two names nobody has. 0 or 1001.
int DepartmentsNamed(sqlite3* db, const std::string& strList, std::string& strIds);

} // namespace Inout
} // namespace Svc
