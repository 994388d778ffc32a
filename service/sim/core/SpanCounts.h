#pragma once
// Totals of a search over a time range from counts kept per whole day and
// per whole hour as records are stored: the whole days inside the range
// come from the day counts, the whole hours left at either end from the
// hour counts, and only the seconds left after that from the records
// themselves. A long range then costs a few sums instead of a scan.
//
// The search says how to read its two numbers; the splitting of the range
// is this part's.

#include <functional>

namespace Svc {
namespace SpanCounts {

// The spans counts are kept for, longest first (seconds).
constexpr long long kSpans[] = {86400, 3600};

// t rounded down to a multiple of nSpan, for instants before 1970 too.
long long FloorTo(long long t, long long nSpan);

// Adds to nTotal the matches in [nFrom, nTo]; each returns 0 or a code.
struct Reader
{
    // The records with times in [nFrom, nTo].
    std::function<int(long long nFrom, long long nTo, long long& nCount)> fnRecords;
    // The kept counts of nSpan whose span starts in [nFrom, nTo].
    std::function<int(long long nSpan, long long nFrom, long long nTo, long long& nCount)> fnKept;
};

// The matches in [nFrom, nTo] (none when nFrom > nTo), added to nTotal.
// The first code not 0 ends it.
int Count(const Reader& oReader, long long nFrom, long long nTo, long long& nTotal);

} // namespace SpanCounts
} // namespace Svc
