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

#ifdef __SANITIZE_ADDRESS__
// Under the sanitizers the client runs several times slower: every QTRY_*
// wait of the tests (each including this header before using them) allows
// five times its time there. The waits are guards against a hang or a lost
// update, never a measure of speed.
#include <QtTest/qtestcase.h>
#undef QTRY_IMPL
#define QTRY_IMPL(expr, timeout) \
    const int qt_test_timeoutValue = 5 * (timeout); \
    const int qt_test_step = qt_test_timeoutValue < 350 ? qt_test_timeoutValue / 7 + 1 : 50; \
    { QTRY_LOOP_IMPL((expr), qt_test_timeoutValue, qt_test_step); } \
    QTRY_TIMEOUT_DEBUG_IMPL((expr), qt_test_timeoutValue, qt_test_step)
#endif
