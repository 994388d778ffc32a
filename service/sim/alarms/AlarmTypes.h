#pragma once
// The alarm types the site knows, the type groups the client asks for, and
// the names of the alarm-panel and door-access sub-types.

#include <string>
#include <vector>

namespace Svc {
namespace Alarms {

bool IsKnownType(int nType);
// The types of a fixed group (5000..5004, 5007, 5008), in order; empty for
// the filter groups 5005 and 5006, whose lists are each user's own.
std::vector<int> TypesOfGroup(int nGroup);
// False for a sub-type the site does not name.
bool SubTypeName(long long lSubType, std::string& strName);

} // namespace Alarms
} // namespace Svc
