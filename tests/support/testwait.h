#pragma once
// Waits on the client's own event loop that prove an absence: instead of
// a fixed time, a marker that comes after what the test waits not to see.

#include "testenv.h"

#include "framework/recordkit.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QtTest>

#include <memory>

namespace TestWait {

// Handles what was queued to the event loop so far (queued connections,
// posted notices, repaints): the proof for a call that answers at once.
inline void QueuedHandled()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Handles the calls the service's threads have queued to the event loop so
// far, then waits for a single-shot timer of nMs armed now: every timer of
// up to nMs armed before it (a coalescing delay, a debounce) has fired by
// then, and what its handler did directly has happened. A coarse timer may
// fire up to 5 % late: the marker allows for that.
inline bool TimersArmedBefore(int nMs, int nTimeoutMs = 60000)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    auto fired = std::make_shared<bool>(false);
    QTimer::singleShot(nMs + nMs / 10 + 20, Qt::PreciseTimer, [fired] { *fired = true; });
    return QTest::qWaitFor([&] { return *fired; }, nTimeoutMs);
}

// Waits until no record search of the client is under way (the record
// kit's worker, RecordKit::Search), and what their answers queued is
// handled: the pages show what their searches found.
inline bool SearchesDone(int nTimeoutMs = 15000 * TestEnv::kSlowFactor)
{
    const bool done = QTest::qWaitFor([] { return RecordKit::SearchesUnderWay() == 0; }, nTimeoutMs);
    QueuedHandled();
    return done;
}

} // namespace TestWait
