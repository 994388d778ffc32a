#pragma once
// Counts of stored structured records answered from a copy of the columns a
// count filters on, kept in memory: a week of one group at a large site is
// hundreds of thousands of rows, which SQLite cannot count in the time a
// first page may take, even over a covering index.
//
// The copy is brought up to date before every count: records are only ever
// added, each with the next id of the store, so the rows below the stored
// next id that the copy has not seen are read and merged in. A new store
// (a reset, a reopened file) starts the copy afresh. Where that means more
// rows than a user should wait for (a large store's first search, a bulk
// fill), the copy is read whole on a thread of its own and the counts are
// SQL's until it is in. Rows stored through the service's writes are handed
// to the copy as each write commits, so that a bulk fill after the copy is
// current is counted without a read at all. One lock guards the copy; a count holds it while
// it walks the range.
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace Svc {
namespace Structured {

struct CountAsk
{
    int nGroup = 0;
    long long nFrom = 0; // capture time, both ends included
    long long nTo = 0;
    bool bCameraText = false; // the camera's name contains strCamera
    std::string strCamera;
    std::vector<std::pair<int, int>> attrs; // attribute, code it equals
};

// What CountKept answers when the copy cannot count the ask exactly (a
// code stored outside a byte, times outside 32 bits): the caller counts
// with SQL.
const int kNotKept = -1;

// Counts the records the ask selects: 0 with nCount, kNotKept, or a store
// error code.
int CountKept(sqlite3* db, const CountAsk& ask, long long& nCount);

// A row StoreRows stored inside a Store::Write: the copy takes it once the
// write has committed, if the copy had every row before it.
void NoteStored(long long lId, int nGroup, long long nTime, long long lChnId, const int* pAttrs);

// Whether a whole copy is being read on the pool (a new store, or many
// rows added at once); counts meanwhile are SQL's. For tests.
bool KeptCountsLoading();

} // namespace Structured
} // namespace Svc
