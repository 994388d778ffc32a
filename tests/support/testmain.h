#pragma once
// Test registry: every test class of a folder's executable registers itself
// with CORVANE_TEST(Class); "test_<folder> Class [QtTest options]" runs one.

#include <QtCore/QObject>
#include <functional>

namespace TestRegistry {
bool Add(const char* szName, std::function<QObject*()> factory);
}

#define CORVANE_TEST(Class) \
    static const bool s_registered_##Class = TestRegistry::Add(#Class, [] { return new Class; });

// Every QTRY_* wait of the tests (each including this header before using
// them) is a guard against a hang or a lost update, never a measure of
// speed: on a small loaded machine the service's threads and the client's
// timers may lag seconds behind, so no such wait gives up before 15 s, and
// under the sanitizers, where the client runs several times slower, five
// times that. A wait that succeeds takes only the time its condition needs.
#include <QtTest/qtestcase.h>
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define CORVANE_TRY_FACTOR 5
#else
#define CORVANE_TRY_FACTOR 1
#endif
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout)                                                                   \
    const int qt_test_timeoutValue = CORVANE_TRY_FACTOR * ((timeout) < 15000 ? 15000 : (timeout)); \
    const int qt_test_step = 50;                                                                   \
    {                                                                                              \
        QTRY_LOOP_IMPL((expr), qt_test_timeoutValue, qt_test_step);                                \
    }                                                                                              \
    QTRY_TIMEOUT_DEBUG_IMPL((expr), qt_test_timeoutValue, qt_test_step)
