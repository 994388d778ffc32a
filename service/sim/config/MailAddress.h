#pragma once
// The mail addresses the account record (202) keeps and the alarm mail is
// sent to: one check for both, so no address is stored that a letter
// would refuse.

#include <string>

namespace Svc {

// A bare mail address: no display name, no folding, nothing a header could
// be continued with.
bool ValidMailAddress(const std::string& strAddress);

} // namespace Svc
