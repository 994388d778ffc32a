#pragma once
// A range of times as a user reads them (key 55 of the record searches: the
// base configuration 201 names, counted on this machine's clock scale as
// CShownTime counts shown times) over records kept as the instants they
// happened. On this machine's clock the range is its own instants. On the
// devices' clocks every record is read on the clock of its device, so a
// record is in the range exactly when the time its lists show is: a device
// with time settings by them, one without (or a record of no device known)
// on this machine's clock.
//
// A search keeps its time index: every record in the range lies inside
// [nLow, nHigh], and Clause narrows that per record only where the devices'
// clocks read the range differently.

#include <functional>
#include <string>

struct sqlite3;

namespace Svc {

struct ShownRange
{
    long long nLow = 0;
    long long nHigh = 0;

    // Whether [nLow, nHigh] needs the condition of Clause.
    bool NeedsClause() const { return m_bClause; }
    // The condition on each record: strDevice the SQL of its device id (a
    // channel id will do, its low 32 bits name the device), strTime of its
    // instant. fnBind hands every number to the search's own parameters and
    // answers its placeholder; the SQL holds nothing else of the request.
    std::string Clause(const std::string& strDevice, const std::string& strTime,
                       const std::function<std::string(long long)>& fnBind) const;

    long long m_nFrom = 0; // as typed, and as a device's wall clock reads it
    long long m_nTo = 0;
    long long m_nWallFrom = 0;
    long long m_nWallTo = 0;
    bool m_bClause = false;
};

// Both ends as given by key 55 (shown seconds, inclusive). 0, 2 for ends
// out of order or out of range, or the store's code.
int ReadShownRange(sqlite3* pDb, long long nFrom, long long nTo, ShownRange& out);

// Key 55's ends while a search reads its items; Read when all are read.
struct ShownEnds
{
    bool bFrom = false;
    bool bTo = false;
    long long nFrom = 0;
    long long nTo = 0;

    // An item of key 55: true when its relation is a bound (3, 4).
    bool Take(int nRelation, long long nValue);
    bool Any() const { return bFrom || bTo; }
    // 0 and out filled when both ends came, 2 when only one did.
    int Read(sqlite3* pDb, ShownRange& out) const;
};

} // namespace Svc
