// A refused login takes as long for an unknown user as for a wrong password,
// so the time does not tell which names exist: both timed in one run, with
// the ratio of their medians (near 1).
//   bench_login_refusal [runs]
#include "../benchcodes.h"
#include "../benchstats.h"
#include "ServiceManager.h"
#include "site_passwords.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The time of a login that must be refused; false, said, when it was let in.
bool TimeRefusedLoginMs(const std::string& user, std::vector<double>& times)
{
    QElapsedTimer timer;
    timer.start();
    const int rc = CServiceManager::GetInstance()->SessionLogin("127.0.0.1", 9000, user, "not-the-password");
    times.push_back(timer.nsecsElapsed() / 1e6);
    if (rc == 0)
        std::fprintf(stderr, "bench_login_refusal: a wrong password let %s in\n", user.c_str());
    return rc != 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    qputenv("CORVANE_DATA_DIR", root.path().toUtf8());
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0) {
        std::fprintf(stderr, "bench_login_refusal: the service did not start\n");
        return 1;
    }
    // Four failures a round stay below the lock-out after five; a good
    // login ends each round and clears the count.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const std::string password = DemoPasswordOf(QStringLiteral("operator"));
    std::vector<double> wrong, unknown;
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < 4; ++i) {
            if (!TimeRefusedLoginMs("operator", wrong) || !TimeRefusedLoginMs("nobody-" + std::to_string(r * 4 + i), unknown))
                return 1;
        }
        if (svc->SessionLogin("127.0.0.1", 9000, "operator", password) != 0) {
            std::fprintf(stderr, "bench_login_refusal: login refused\n");
            return 1;
        }
        if (!ServiceCallOk(svc->SessionLogout(), "SessionLogout"))
            return 1;
    }
    const double w = Median(wrong);
    const double u = Median(unknown);
    std::printf("refused login, median of %zu: wrong password %.1f ms, unknown user %.1f ms, ratio %.2f\n", wrong.size(), w, u,
                w > 0 ? u / w : 0.0);
    return ServiceCallOk(svc->CleanupService(), "CleanupService") ? 0 : 1;
}
