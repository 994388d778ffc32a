/*
 * Decides whether the current session may carry out an operation, from a table of needs by
 * operation and key. FindRight picks the row and Meets tests it against the user. Allows gives a
 * plain yes or no, while CheckRights and CheckNeed return a result code and log a refusal. An
 * operation with no row, or with an Open need, passes even without a login.
 */
#include "../core/Rights.h"
#include "SvcResult.h"

#include "../core/Log.h"
#include "../core/Service.h"
#include "../users/Capability.h"
#include "../users/UserRights.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Svc {
namespace {

// The rows of each operation, looked up on every call: built once.
const std::unordered_map<std::string, std::vector<const RightRow*>>& RowsByOperation()
{
    // The map keeps pointers into the table, so the array RightsTable returns must stay in place
    // for the life of the process.
    static const auto* s = [] {
        auto* map = new std::unordered_map<std::string, std::vector<const RightRow*>>;
        size_t count = 0;
        const RightRow* rows = RightsTable(count);
        for (size_t i = 0; i < count; ++i)
            (*map)[rows[i].szOp].push_back(&rows[i]);
        return map;
    }();
    return *s;
}

bool Meets(const Need& need, const SessionUser& user, long long nKey)
{
    switch (need.eKind) {
    case Need::Open:
    case Need::Session: return true;
    // Either permission is enough here, and a negative nOther means there is no alternative;
    // Permissions below demands both.
    case Need::Permission: return HoldsPermission(need.nValue) || (need.nOther >= 0 && HoldsPermission(need.nOther));
    case Need::Permissions: return HoldsPermission(need.nValue) && HoldsPermission(need.nOther);
    // A lower number ranks higher: with a need of 2, levels 1 and 2 pass and 3 does not.
    case Need::Level: return user.nLevel <= need.nValue;
    case Need::Channel: {
        const std::shared_ptr<const Users::UserRights> rights = Users::SessionRights();
        if (!rights)
            return false;
        return nKey == kAnyKey ? rights->Holds(need.nValue) : rights->Covers(need.nValue, nKey);
    }
    }
    return false;
}

} // namespace

const RightRow* FindRight(const char* szOp, long long nKey)
{
    const auto& map = RowsByOperation();
    const auto it = map.find(szOp);
    if (it == map.end())
        return nullptr;
    const RightRow* any = nullptr;
    for (const RightRow* row : it->second) {
        if (row->nKey == nKey)
            return row;
        // Only remembered, because a row for the exact key takes precedence wherever it stands in
        // the list.
        if (row->nKey == kAnyKey)
            any = row;
    }
    return any;
}

bool Allows(const char* szOp, long long nKey)
{
    const RightRow* row = FindRight(szOp, nKey);
    if (!row || row->need.eKind == Need::Open)
        return true;
    Service& service = Service::Instance();
    return service.LoggedIn() && Meets(row->need, service.User(), nKey);
}

int CheckRights(const char* szOp, long long nKey)
{
    const RightRow* row = FindRight(szOp, nKey);
    if (!row || row->need.eKind == Need::Open)
        return 0;
    return CheckNeed(row->need, szOp, nKey);
}

int CheckNeed(const Need& need, const char* szWhat, long long nKey)
{
    if (need.eKind == Need::Open)
        return 0;
    Service& service = Service::Instance();
    // Checked before the need, so that a caller without a session gets a different code from a
    // user who lacks the right.
    if (!service.LoggedIn())
        return SVC_ERR_USER_OFFLINE;
    const SessionUser user = service.User();
    if (Meets(need, user, nKey))
        return 0;
    SVC_LOG(2, QStringLiteral("Refused for missing rights [%1] [%2]").arg(QString::fromStdString(user.strName), QLatin1String(szWhat)));
    return SVC_ERR_NO_DEVICE_PERMISSION;
}

} // namespace Svc
