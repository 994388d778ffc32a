#pragma once
// The workers that act on the service clock (plans, timers, engines) count
// their passes, so the test control can wait until each has looked at the
// clock after a moment: the proof that a moved clock changed nothing.

#include <string>

namespace Svc {
namespace ClockWork {

// One worker thread, registered while the object lives (on that thread).
class Worker
{
public:
    explicit Worker(const char* szName);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    // One pass over the clock is done.
    void Passed();
    // With nothing due the worker sleeps until woken: it has nothing to catch up.
    void SetIdle(bool bIdle);

private:
    int m_nId;
};

// Until every registered worker has made a whole pass begun after this call
// (idle workers count as done): false on the timeout.
bool WaitPasses(int nTimeoutMs);

} // namespace ClockWork
} // namespace Svc
