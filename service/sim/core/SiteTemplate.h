#pragma once
// A copy of the last site built in this process, for tests that start a
// fresh site for every case: building one takes about a second (the
// history of records most of it), copying it a few milliseconds. Used only
// when the test control asks for it, and only for a store made from
// nothing, of the same description, with the same key and password
// hashing, at the same clock within a short while: what it holds is then
// what building again would store (the history ends that while earlier).
// The processes of a test run may share theirs through a folder: the first
// site a process starts is then copied from one another process built, by
// the same library, moments before, and the run's processes share one key.

#include <QtCore/QString>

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
// The folder the processes of a test run keep their sites in; empty for none.
void ShareWith(const QString& strFolder);

// Marks the store opened by a start of the service on this thread: only a
// start takes a process's first site from the run's. A store opened before
// for a setting alone stays as empty as it was.
class StartScope
{
public:
    StartScope();
    ~StartScope();
    StartScope(const StartScope&) = delete;
    StartScope& operator=(const StartScope&) = delete;
};

} // namespace SiteTemplate
} // namespace Svc
