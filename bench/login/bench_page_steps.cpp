// Each module page made in steps, as the main window makes it after a
// login: the longest single step (the constructor with what it does at once,
// then every later part and window, each with the events it posts, such as
// the polish of its new widgets) against the 50 ms a turn may take. The pages are extra
// copies made beside the main window's own, which stay as they are.
//   bench_page_steps [runs [page]]   (offscreen unless DISPLAY is set)
// With a page id, every step of that page is printed as well.
#include "../benchsite.h"
#include "../benchstats.h"
#include "../stallmeter.h"
#include "core/single_application.h"
#include "framework/pageform.h"
#include "login/logindlg.h"
#include "login/loginprogress.h"
#include "mainwindow/frame.h"
#include "mainwindow/pagetable.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "site_passwords.h"
#include "SimControl.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

double Ms(const QElapsedTimer& timer) { return timer.nsecsElapsed() / 1e6; }

struct Made
{
    double longestStep = 0;
    int steps = 0;
    double whole = 0;
    std::vector<double> each;
};

Made MakeInSteps(const PageDescriptor& desc, Frame& frame)
{
    Made made;
    QElapsedTimer step;
    step.start();
    PageForm* page = nullptr;
    {
        PageParts::Collect parts;
        page = desc.pfnCreate(frame, desc.eId);
        if (page)
            page->AddParts(parts.Take());
    }
    QCoreApplication::sendPostedEvents();
    made.longestStep = Ms(step);
    made.whole = made.longestStep;
    made.each.push_back(made.longestStep);
    made.steps = 1;
    if (!page)
        return made;
    QCoreApplication::processEvents();
    for (;;) {
        step.restart();
        const bool more = page->Step();
        QCoreApplication::sendPostedEvents();
        const double ms = Ms(step);
        made.whole += ms;
        made.each.push_back(ms);
        if (!more)
            break;
        made.longestStep = std::max(made.longestStep, ms);
        ++made.steps;
        QCoreApplication::processEvents();
    }
    delete page;
    QCoreApplication::processEvents();
    return made;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    UseOwnFolders(root);
    SingleApplication app(argc, argv);
    SimControl::Enable();
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const int shown = argc > 2 ? atoi(argv[2]) : -1;
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    app.LoadStyleSheet();
    if (CServiceManager::GetInstance()->StartupService() != 0) {
        std::fprintf(stderr, "bench_page_steps: the service did not start\n");
        return 1;
    }
    LoginDlg* dlg = LoginDlg::GetInstance();
    dlg->show();
    Spin([dlg] { return dlg->isVisible(); }, 60000);
    dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_UserName"))->setText(QStringLiteral("admin"));
    dlg->findChild<CustomEdit*>(QStringLiteral("lineEdit_Pwd"))
        ->setText(QString::fromStdString(DemoPasswordOf(QStringLiteral("admin"))));
    dlg->on_btnLogin_clicked();
    const auto whole = [dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->isVisible(); };
    Spin(whole, 60000);
    if (!whole()) {
        std::fprintf(stderr, "bench_page_steps: the main window did not show\n");
        return 1;
    }
    Frame& frame = *dlg->MainWindow();
    // The main window's own pages are made first, so that what they make
    // once a process is not counted for the first copy below.
    for (const PageDescriptor& desc : PageTable())
        frame.Page(desc.eId);
    Spin([] { return false; }, 1000);

    std::map<int, std::vector<Made>> made;
    for (int run = 0; run < runs; ++run)
        for (const PageDescriptor& desc : PageTable())
            if (desc.eId != TAB_PAGE_HOME)
                made[desc.eId].push_back(MakeInSteps(desc, frame));

    std::printf("Each page made in steps (median of %d runs): the longest step against a turn of 50 ms\n", runs);
    std::printf("%-5s %14s %8s %14s %8s\n", "page", "longest ms", "steps", "whole ms", "x goal");
    double worst = 0;
    for (auto& [id, list] : made) {
        std::vector<double> longest, whole, steps;
        for (const Made& m : list) {
            longest.push_back(m.longestStep);
            whole.push_back(m.whole);
            steps.push_back(m.steps);
        }
        const double l = Median(longest);
        worst = std::max(worst, l);
        std::printf("%-5d %14.1f %8.0f %14.1f %8.2f\n", id, l, Median(steps), Median(whole), l / 50.0);
        if (id == shown)
            for (const Made& m : list) {
                std::printf("      steps:");
                for (double ms : m.each)
                    std::printf(" %.1f", ms);
                std::printf("\n");
            }
    }
    std::printf("longest step of any page: %.1f ms (goal: under 50 ms; %.2f x the goal)\n", worst, worst / 50.0);
    std::fflush(stdout);
    LoginDlg::DeleteInstance();
    BENCH_REQUIRE(CServiceManager::GetInstance()->CleanupService());
    CServiceManager::DelInstance();
    return 0;
}
