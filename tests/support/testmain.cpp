#include "testmain.h"
#include "testenv.h"
#include "testcodes.h"

#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <vector>
#endif

namespace {
std::map<std::string, std::function<QObject*()>>& Tests()
{
    static std::map<std::string, std::function<QObject*()>> s;
    return s;
}

#if defined(__SANITIZE_ADDRESS__)
// Under a real X server Qt's GLX integration has Mesa load its DRI driver
// (swrast_dri.so on a virtual X server), which keeps a table it made once in
// a static of its own; Mesa unloads the driver when the display closes, so
// the leak checker at exit finds that block unreferenced, from a module no
// longer known by name (nothing in tools/sanitizer/lsan.supp can match it).
// Kept loaded to the end, the driver's statics are scanned like any other
// and the block counts as held, which it is.
void KeepGlDriversLoaded()
{
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const char* name = info->dlpi_name;
            if (name && std::strstr(name, "/dri/") && std::strstr(name, "_dri.so"))
                static_cast<std::vector<std::string>*>(data)->push_back(name);
            return 0;
        },
        &drivers);
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#endif
} // namespace

bool TestRegistry::Add(const char* szName, std::function<QObject*()> factory)
{
    Tests()[szName] = std::move(factory);
    return true;
}

int main(int argc, char** argv)
{
    TestEnv::PrepareProcess();
    // As the client sets it before its application object.
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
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
#if defined(__SANITIZE_ADDRESS__)
    KeepGlDriversLoaded();
#endif
    // The service's threads (media drawing with the application's fonts,
    // event dispatch) end while the application object still exists. The
    // run's result is the tests' alone.
    if (CServiceManager* svc = CServiceManager::GetInstance())
        CodeNotChecked(svc->CleanupService());
    return failures == 0 ? 0 : 1;
}
