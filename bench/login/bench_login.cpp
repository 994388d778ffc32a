// From pressing Login to the main window shown (progress finished), with the
// service's per-user initialisation at its default duration, beside the bare
// initialisation timed alone in the same run. The client's own share is the
// total less the two service calls the login waits for (the login call, which
// hashes the password, and the initialisation), read from the service's call
// log of that very login. After the first login it also reports the longest
// GUI turn while the pages left for later are built.
//   bench_login [runs]        (offscreen unless DISPLAY is set)
// For a profile of one login: BENCH_PERF_CONTROL and BENCH_PERF_ACK as in
// bench/benchperf.h, BENCH_PERF_LOGIN the run (from 1) whose login, from the
// click to the main window shown, is recorded.
#include "../benchperf.h"
#include "../benchsite.h"
#include "../benchstats.h"
#include "../stallmeter.h"
#include "core/single_application.h"
#include "login/logindlg.h"
#include "login/loginprogress.h"
#include "mainwindow/frame.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "site_passwords.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 60000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

double Ms(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    UseOwnFolders(root);

    SingleApplication app(argc, argv);
    // Only for the call log: no fault or delay is injected.
    SimControl::Enable();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    app.LoadStyleSheet();
    if (Svc()->StartupService() != 0) {
        std::fprintf(stderr, "bench_login: the service did not start\n");
        return 1;
    }
    const std::string user = "admin";
    const std::string password = DemoPasswordOf(QStringLiteral("admin"));

    std::printf("Login to the main window shown; per-user initialisation %d ms by default; %d runs\n",
                SimControl::SwitchUserInitializeMs(), runs);
    std::printf("%-5s %10s %14s %12s %12s %12s\n", "run", "total ms", "bare init ms", "init ms", "login ms", "client ms");

    LoginDlg* dlg = LoginDlg::GetInstance();
    auto* userEdit = dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_UserName"));
    auto* pwdEdit = dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_Pwd"));
    std::vector<double> totals, inits, clients;
    double firstClient = 0;
    for (int run = 1; run <= runs; ++run) {
        // The service alone: the initialisation (the session of the previous
        // run ends first, as a switch of user would).
        BENCH_REQUIRE(Svc()->SessionLogout());
        if (Svc()->SessionLogin("127.0.0.1", 9000, user, password) != 0) {
            std::fprintf(stderr, "bench_login: login refused\n");
            return 1;
        }
        QElapsedTimer bare;
        bare.start();
        BENCH_REQUIRE(Svc()->SwitchUserInitialize());
        const double bareInitMs = Ms(bare);
        BENCH_REQUIRE(Svc()->SessionLogout());

        // The client: the dialog's click to the main window shown.
        if (run == 1)
            dlg->show();
        else
            dlg->Relogin(1, -1);
        WaitFor([dlg] { return dlg->isVisible(); });
        userEdit->setText(QString::fromStdString(user));
        pwdEdit->setText(QString::fromStdString(password));
        SimControl::ClearCallLog();
        QElapsedTimer total;
        total.start();
        const bool profiled = run == qEnvironmentVariableIntValue("BENCH_PERF_LOGIN");
        if (profiled)
            PerfControl("enable\n");
        dlg->on_btnLogin_clicked();
        const bool shown = WaitFor([dlg] {
            return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible()
                   && !dlg->isVisible();
        });
        const double totalMs = Ms(total);
        if (profiled)
            PerfControl("disable\n");
        if (!shown) {
            std::fprintf(stderr, "bench_login: the main window did not show\n");
            return 1;
        }
        double initMs = 0;
        double loginMs = 0;
        for (const auto& call : SimControl::CallLog()) {
            if (call.strOp == "SwitchUserInitialize")
                initMs += call.nMicroseconds / 1000.0;
            else if (call.strOp == "SessionLogin")
                loginMs += call.nMicroseconds / 1000.0;
        }
        const double clientMs = totalMs - initMs - loginMs;
        std::printf("%-5d %10.1f %14.1f %12.1f %12.1f %12.1f%s\n", run, totalMs, bareInitMs, initMs, loginMs, clientMs,
                    run == 1 ? "   (first: the main window is created)" : "");
        std::fflush(stdout);
        if (run == 1) {
            // The pages not built at the login follow one a turn once the
            // window shows: the longest of those turns.
            Meter meter(false);
            meter.Start();
            // The event loop sleeps between events, as the client's does:
            // polling without pause, the GUI thread used its share of the two
            // cores and was then left waiting behind the service's threads,
            // a turn of 50 ms and more the client does not have.
            Spin([] { return false; }, 4000);
            const long long turn = meter.Stop();
            std::printf("      the 4 s after the first show: longest GUI turn %lld ms (goal: under 50 ms; %.2f x the goal)\n",
                        turn, turn / 50.0);
        }
        totals.push_back(totalMs);
        inits.push_back(bareInitMs);
        if (run > 1)
            clients.push_back(clientMs);
        else
            firstClient = clientMs;
        WaitFor([] { return false; }, 200); // let the window settle between runs
    }
    std::printf("first login: client share %.1f ms (goal: under 100 ms)\n", firstClient);
    if (!clients.empty()) {
        const double bareInit = Median(std::vector<double>(inits.begin() + 1, inits.end()));
        std::printf("median of the later runs: client share %.1f ms (goal: under 100 ms) of %.1f ms total; bare initialisation %.1f ms\n",
                    Median(clients), Median(std::vector<double>(totals.begin() + 1, totals.end())), bareInit);
        std::printf("ratio client share / bare initialisation: %.2f\n", bareInit > 0 ? Median(clients) / bareInit : 0.0);
    }
    LoginDlg::DeleteInstance();
    BENCH_REQUIRE(Svc()->CleanupService());
    CServiceManager::DelInstance();
    return 0;
}
