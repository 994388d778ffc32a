#pragma once
// The clock the service stamps what it stores with: real time, or the time
// the test control fixed or moved. A record search takes its moment from it
// (never from this machine's clock), so that its later pages and its export
// hold what it found.

#include "SvcExport.h"

class CORVANE_SVC_EXPORT CServiceClock
{
public:
    // Seconds since 1970 (UTC).
    static long long NowSeconds();
};
