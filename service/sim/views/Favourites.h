#pragma once
// Whose favourites folders are whose: every user has a tree of their own.

struct sqlite3;

namespace Svc {
namespace Favourites {

// 0 when the organisation is no favourites folder or one of the session
// user's; 8 (as for a folder that does not exist) when it is another
// user's; 1001 when it cannot be read.
int CheckOwner(sqlite3* pDb, long long lOrgId);

} // namespace Favourites
} // namespace Svc
