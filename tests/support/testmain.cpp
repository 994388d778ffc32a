#include "testmain.h"
#include "testenv.h"

#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {
std::map<std::string, std::function<QObject*()>>& Tests()
{
    static std::map<std::string, std::function<QObject*()>> s;
    return s;
}
} // namespace

bool TestRegistry::Add(const char* szName, std::function<QObject*()> factory)
{
    Tests()[szName] = std::move(factory);
    return true;
}

int main(int argc, char** argv)
{
    TestEnv::PrepareProcess();
    QApplication app(argc, argv);
    std::string only;
    std::vector<char*> args{argv[0]};
    for (int i = 1; i < argc; ++i) {
        if (only.empty() && argv[i][0] != '-' && Tests().count(argv[i]))
            only = argv[i];
        else
            args.push_back(argv[i]);
    }
    int failures = 0;
    for (auto& test : Tests()) {
        if (!only.empty() && test.first != only)
            continue;
        std::unique_ptr<QObject> object(test.second());
        failures += QTest::qExec(object.get(), int(args.size()), args.data());
    }
    // The service's threads (media drawing with the application's fonts,
    // event dispatch) end while the application object still exists.
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->CleanupService();
    return failures == 0 ? 0 : 1;
}
