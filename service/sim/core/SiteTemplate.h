#pragma once
// A copy of the last site built in this process, for tests that start a
// fresh site for every case: building one takes about a second (the
// history of records most of it), copying it a few milliseconds. Used only
// when the test control asks for it, and only for a store made from
// nothing, of the same description, with the same key and password
// hashing, at the same clock within a short while: what it holds is then
// what building again would store (the history ends that while earlier).

struct sqlite3;

namespace Svc {
namespace SiteTemplate {

// Fills a store just created empty (before its tables are made) from the
// copy when the copy is of the site this start would build: true when it
// did. The site's map pictures are written again too.
bool Restore(sqlite3* pDb);
// Keeps a copy of the site just built into an empty store.
void Capture(sqlite3* pDb);
void Forget();

} // namespace SiteTemplate
} // namespace Svc
