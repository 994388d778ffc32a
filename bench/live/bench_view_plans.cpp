// The view sequence plan panel at scale. Every plan event rebuilds the
// panel: the plan list, the state of each plan on the panel's screen (asked
// for the running plan, for each node and to tell the page what runs), and
// a node per plan. Every button press rebuilds the nodes again.
//
//  1. A plan event (112) with 10,000 plans: time on the GUI thread, and the
//     service calls it makes. Beside it, the baseline: the same with 100
//     plans. The GUI thread should stay under 100 ms per event.
//  2. A button press (Play, then Stop) with 10,000 plans, beside the same
//     with 100 plans.
//
// Every time is the median of several runs and includes the layout and
// paint that follow. Run by hand: bench_view_plans.

#include "../benchsite.h"
#include "../benchstats.h"
#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include "framework/treemodel.h"
#include "live/viewplan_panel.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kPlans = 10000;
const int kBasePlans = 100;
const int kRuns = 7;

int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == szOp ? 1 : 0;
    return n;
}

void Report(const char* szWhat, double ms, double baseMs)
{
    std::printf("%-46s %9.2f ms   baseline (%d plans) %8.2f ms   ratio %.2f\n", szWhat, ms, kBasePlans, baseMs,
                baseMs > 0 ? ms / baseMs : 0.0);
}

void AddPlans(CServiceManager* svc, int nCount, long long lViewId)
{
    std::list<CPatrolPlanInfo> have;
    BENCH_REQUIRE(svc->ViewPlanGetList(have));
    for (int i = static_cast<int>(have.size()); i < nCount; ++i) {
        CPatrolPlanInfo plan;
        plan.strName = "Plan " + std::to_string(i + 1);
        plan.oTimerInfo.nInterval = 60;
        plan.oTimerInfo.listResId = {lViewId};
        BENCH_REQUIRE(svc->ViewPlanAddElement(plan));
    }
}

struct Figures
{
    double eventMs = 0;
    double pressMs = 0;
    int eventCalls = 0;
    int pressCalls = 0;
};

Figures Measure(CServiceManager* svc)
{
    Figures f;
    ViewPlanPanel panel;
    panel.m_lScreenId = 0;
    panel.resize(260, 600);
    panel.show();
    // One event as the service delivers it: the queued rebuild.
    auto event = [&panel] {
        SimControl::RaiseEvent(EVENT_GROUP_VIEW_PLAN, CEventBean(112, 0, 0, 0));
        SimControl::WaitIdle(15000);
        QApplication::processEvents();
    };
    event();
    SimControl::ClearCallLog();
    event();
    f.eventCalls = static_cast<int>(SimControl::CallLog().size());
    f.eventMs = MedianRepaintMs(kRuns, event);
    const int first = panel.Plans().isEmpty() ? -1 : panel.Plans().firstKey();
    auto press = [&panel, first](int nButton) {
        TreeItem* node = nullptr;
        for (TreeItem* item : panel.GetModel()->Root()->children)
            if (TreeModel::IdOf(item->bean.id) == first)
                node = item;
        QModelIndex index = panel.GetModel()->IndexOf(node);
        panel.on_pushTreeItemButton(nButton, index);
    };
    SimControl::ClearCallLog();
    press(0);
    f.pressCalls = Calls("ViewPlanGetRunningPlan") + Calls("ViewPlanCtrled");
    press(1);
    f.pressMs = MedianRepaintMs(kRuns, [&press] {
                    press(0);
                    press(1);
                })
                / 2;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    CServiceManager* svc = StartSiteAsAdmin(false);
    if (!svc)
        return 1;
    std::list<CViewBean> views;
    BENCH_REQUIRE(svc->ViewQueryElement(views, 1));
    if (views.empty()) {
        std::fprintf(stderr, "the site has no views\n");
        return 1;
    }
    AddPlans(svc, kBasePlans, views.back().lId);
    const Figures base = Measure(svc);
    AddPlans(svc, kPlans, views.back().lId);
    const Figures big = Measure(svc);

    std::printf("View sequence plans: %d plans, baseline %d plans\n", kPlans, kBasePlans);
    Report("plan event (112), GUI thread", big.eventMs, base.eventMs);
    std::printf("  service calls per event: %d (baseline %d)\n", big.eventCalls, base.eventCalls);
    Report("button press (Play or Stop), GUI thread", big.pressMs, base.pressMs);
    std::printf("  state look-ups and controls per press: %d (baseline %d)\n", big.pressCalls, base.pressCalls);
    std::printf("  under 100 ms per event: %s\n", big.eventMs < 100.0 ? "yes" : "no");
    BENCH_REQUIRE(svc->CleanupService());
    return 0;
}
