#pragma once
// Shared between the session module's files.

#include <string>

namespace Svc {

// Opens a session for a site user without a password check (the cloud
// account vouched for it): 0, 12 (a session exists), 5012 (no such user).
int OpenUserSession(const std::string& strUser, const std::string& strServer, int nPort, bool bCloud);
// Checks the logged-in cloud account's password: 0, 5013 or 2022.
int CheckCloudPassword(const std::string& strPassword);

} // namespace Svc
