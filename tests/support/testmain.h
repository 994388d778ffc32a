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
