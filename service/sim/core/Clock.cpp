#include "Clock.h"
#include "ServiceClock.h"

#include <QtCore/QDateTime>

#include <atomic>

namespace Svc {
namespace Clock {
namespace {
std::atomic<long long> g_fixedMs{0};  // 0: real time
std::atomic<long long> g_offsetMs{0}; // added to real time
} // namespace

long long NowMs()
{
    const long long fixed = g_fixedMs.load();
    if (fixed != 0)
        return fixed;
    return QDateTime::currentMSecsSinceEpoch() + g_offsetMs.load();
}

void SetFixedMs(long long nEpochMs)
{
    g_offsetMs = 0;
    g_fixedMs = nEpochMs;
}

void AdvanceMs(long long nMs)
{
    long long fixed = g_fixedMs.load();
    if (fixed != 0) {
        while (!g_fixedMs.compare_exchange_weak(fixed, fixed + nMs)) {
        }
        return;
    }
    g_offsetMs += nMs;
}

bool IsFixed() { return g_fixedMs.load() != 0; }

} // namespace Clock
} // namespace Svc

long long CServiceClock::NowSeconds()
{
    return Svc::Clock::NowMs() / 1000;
}
