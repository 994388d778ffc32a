#pragma once
// The alarm types the site knows, the type groups the client asks for, and
// the names of the alarm-panel and door-access sub-types.

#include <cstdint>
#include <string>
#include <vector>

namespace Svc {
namespace Alarms {

bool IsKnownType(int nType);
// The types of a fixed group (5000..5004, 5007, 5008), in order; empty for
// the filter groups 5005 and 5006, whose lists are each user's own.
std::vector<int> TypesOfGroup(int nGroup);
// Every sub-type the site names, panel detectors first.
std::vector<long long> SubTypes();
// Door access sub-types are 100400..100999; the others belong to panels.
bool IsDoorSubType(long long lSubType);
// The sub-type an alarm-panel or door-access alarm carries, chosen by a
// draw from the site's hash; 0 for the other types, which have none.
long long SubTypeOf(int nType, uint64_t nDraw);
// False for a sub-type the site does not name.
bool SubTypeName(long long lSubType, std::string& strName);

} // namespace Alarms
} // namespace Svc
