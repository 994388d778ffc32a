#pragma once
// Whose favourites folders are whose: every user has a tree of their own.
// The folders are organisations beside the channel groups, so the
// organisation operations answer for them as the favourites' own do.

struct sqlite3;

namespace Svc {
namespace Favourites {

// The organisation kind of a favourites folder.
const int kFolderKind = 3;
// Folders nest at most this deep, the root counting as the first level.
const int kMaxDepth = 10;

// 0 when the organisation is no favourites folder or one of the session
// user's; 8 (as for a folder that does not exist) when it is another
// user's; 1001 when it cannot be read.
int CheckOwner(sqlite3* pDb, long long lOrgId);

} // namespace Favourites
} // namespace Svc
