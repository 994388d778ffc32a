// One theme switch (event 134 of group 36) delivered to 5,000 attached
// picture buttons, timed from the report until every button shows the new
// skin's pictures, beside a plain loop that restyles the same buttons in the
// same run; also the cost of creating and destroying them (attach, detach).

#include "../benchsite.h"
#include "../benchstats.h"
#include "core/style_sheet.h"
#include "widgets/custombtn.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kButtons = 5000;
const int kRuns = 9;

void SetTheme(int n)
{
    BENCH_REQUIRE(CServiceManager::GetInstance()->SetSysConfig(1100, &n));
    StyleSheet::GetInstance()->InitStyle();
}

// Each button's icon before a switch: a restyled button holds a new one.
std::vector<qint64> IconKeys(const std::vector<CustomIconBtn*>& buttons)
{
    std::vector<qint64> keys;
    keys.reserve(buttons.size());
    for (CustomIconBtn* btn : buttons)
        keys.push_back(btn->icon().cacheKey());
    return keys;
}

int Restyled(const std::vector<CustomIconBtn*>& buttons, const std::vector<qint64>& before)
{
    int n = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
        n += buttons[i]->icon().cacheKey() != before[i] ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    // Reporting an event takes a session: without one the switch was
    // refused and nothing was delivered.
    if (!StartSiteAsAdmin(true))
        return 1;
    SetTheme(0);

    QWidget host;
    std::vector<CustomIconBtn*> buttons;
    buttons.reserve(kButtons);
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kButtons; ++i) {
        CustomIconBtn* btn = new CustomIconBtn(&host);
        btn->SetIconIds(12, 13, 14);
        buttons.push_back(btn);
    }
    const double create = double(t.nsecsElapsed()) / 1e6;
    SimControl::ClearCallLog();

    std::vector<double> delivered, plain;
    int theme = 0;
    for (int run = 0; run < kRuns; ++run) {
        theme = 1 - theme;
        SetTheme(theme);
        const std::vector<qint64> before = IconKeys(buttons);
        t.restart();
        const int rc = CServiceManager::GetInstance()->ReportEvent(CEventBean(134, 0, 0, -1));
        if (rc != 0) {
            std::printf("the service refused the theme switch: %d\n", rc);
            return 1;
        }
        // Until the last button has taken the switch: the service hands the
        // event to every button on its own thread, each button restyles on
        // the GUI thread.
        int reached = 0;
        QDeadlineTimer deadline(120000);
        while ((reached = Restyled(buttons, before)) < kButtons && !deadline.hasExpired()) {
            SimControl::WaitIdle(1000);
            QCoreApplication::processEvents();
        }
        delivered.push_back(double(t.nsecsElapsed()) / 1e6);
        if (reached < kButtons) {
            std::printf("only %d of %d buttons took the theme switch\n", reached, kButtons);
            return 1;
        }

        theme = 1 - theme;
        SetTheme(theme);
        const std::vector<qint64> plainBefore = IconKeys(buttons);
        t.restart();
        for (CustomIconBtn* btn : buttons)
            btn->SetIconIds(12, 13, 14);
        plain.push_back(double(t.nsecsElapsed()) / 1e6);
        if (Restyled(buttons, plainBefore) < kButtons) {
            std::printf("the plain loop left buttons unstyled\n");
            return 1;
        }
    }
    SimControl::ClearCallLog();

    t.restart();
    for (CustomIconBtn* btn : buttons)
        delete btn;
    const double destroy = double(t.nsecsElapsed()) / 1e6;

    const double d = Median(delivered);
    const double p = Median(plain);
    std::printf("%d picture buttons, median of %d runs\n", kButtons, kRuns);
    std::printf("theme switch delivered and restyled (event 134):         %.2f ms (%.2f us per button)\n", d, d * 1000 / kButtons);
    std::printf("plain loop restyling the same buttons:                  %.2f ms (%.2f us per button)\n", p, p * 1000 / kButtons);
    std::printf("ratio delivered / plain: %.2f (goal: within 2)\n", d / p);
    std::printf("creating the buttons (each attaches): %.1f ms; destroying them (each detaches): %.1f ms\n", create, destroy);
    return 0;
}
