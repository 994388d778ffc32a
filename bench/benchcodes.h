#pragma once
// Service codes in benchmarks. A figure is only worth printing when the scene
// it measures was set up, so a benchmark uses every code it gets:
//
//   if (!ServiceCallOk(svc->AttachServiceEvent(&watch, EVENT_GROUP_TASK), "AttachServiceEvent"))
//       return 1;                                    // where main can return
//   BENCH_REQUIRE(svc->OrgGetOrgList(0, orgs));       // anywhere: stops the run
//
// Both say on stderr which call failed and its code.

#include <cstdio>
#include <cstdlib>

// Whether a service call the benchmark stands on answered success; when it
// did not, says which call and its code.
inline bool ServiceCallOk(int nCode, const char* szCall)
{
    if (nCode == 0)
        return true;
    std::fprintf(stderr, "%s failed [%d]\n", szCall, nCode);
    return false;
}

// A call made inside a timed step, a helper or a worker, where no failure
// can be returned: the run stops at once with the call and its code. The
// service's threads are left running, so nothing is torn down on the way
// out.
inline void RequireServiceCall(int nCode, const char* szCall)
{
    if (ServiceCallOk(nCode, szCall))
        return;
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

#define BENCH_REQUIRE(call) RequireServiceCall((call), #call)
