/*
 * Works through an inclusive range by recursion: each level sums the kept counts of its whole
 * spans, then hands the pieces left at both ends to the next shorter span, and the last level
 * reads records.
 */
#include "SpanCounts.h"

#include <iterator>

namespace Svc {
namespace SpanCounts {

namespace {

const size_t kLevels = std::size(kSpans);

int CountFrom(const Reader& oReader, long long nFrom, long long nTo, size_t nLevel, long long& nTotal)
{
    if (nFrom > nTo)
        return 0;
    long long n = 0;
    if (nLevel == kLevels) {
        if (const int rc = oReader.fnRecords(nFrom, nTo, n))
            return rc;
        nTotal += n;
        return 0;
    }
    const long long span = kSpans[nLevel];
    // Negating twice rounds up: with nFrom 3601 and hours, FloorTo(-3601) is -7200, so whole is
    // 7200.
    const long long whole = -FloorTo(-nFrom, span); // the first whole span starts here
    // nTo is inclusive, hence the + 1: nTo 7199 still completes the hour from 3600.
    const long long end = FloorTo(nTo + 1, span);   // the last one ends here
    if (whole >= end)
        return CountFrom(oReader, nFrom, nTo, nLevel + 1, nTotal);
    if (const int rc = oReader.fnKept(span, whole, end - 1, n))
        return rc;
    nTotal += n;
    if (const int rc = CountFrom(oReader, nFrom, whole - 1, nLevel + 1, nTotal))
        return rc;
    return CountFrom(oReader, end, nTo, nLevel + 1, nTotal);
}

} // namespace

long long FloorTo(long long t, long long nSpan)
{
    const long long q = t / nSpan;
    // Division truncates toward zero, so -1 / 3600 gives 0 and needs one less: -3600.
    return (t % nSpan < 0 ? q - 1 : q) * nSpan;
}

int Count(const Reader& oReader, long long nFrom, long long nTo, long long& nTotal)
{
    return CountFrom(oReader, nFrom, nTo, 0, nTotal);
}

} // namespace SpanCounts
} // namespace Svc
