/*
 * Sets glibc's malloc options at start and later trims its heap from a repeating timer; with any
 * other C library both functions do nothing.
 */
#include "core/allocator.h"

#include <QtCore/QThreadPool>
#include <QtCore/QTimer>

#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
const int kArenas = 4;
const int kTrimIntervalMs = 60 * 1000;
} // namespace

void SetUpAllocator()
{
#if defined(__GLIBC__)
    if (!std::getenv("MALLOC_ARENA_MAX"))
        mallopt(M_ARENA_MAX, kArenas);
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    // Only a GLIBC_TUNABLES that mentions mxfast keeps the fast bins; one set for other tunables
    // does not.
    if (!tunables || !std::strstr(tunables, "mxfast"))
        mallopt(M_MXFAST, 0);
#endif
}

void StartAllocatorTrimming(QObject* pOwner)
{
#if defined(__GLIBC__)
    auto* timer = new QTimer(pOwner);
    timer->setInterval(kTrimIntervalMs);
    QObject::connect(timer, &QTimer::timeout, [] { QThreadPool::globalInstance()->start([] { malloc_trim(0); }); });
    timer->start();
#else
    Q_UNUSED(pOwner);
#endif
}
