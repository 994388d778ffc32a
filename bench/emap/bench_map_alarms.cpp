// A map of 500 hot spots under an alarm burst: 50 alarms a second on the
// map's cameras for 30 s (from a thread of its own, as the site raises
// them), the map page in review mode taking the service's events. Counted:
// the passes that read the hot spots' alarms (each one related-alarm read
// per hot spot) against the events that asked for one, the most passes in
// any 500 ms, and the longest stall of the GUI thread (a 5 ms timer's
// longest gap) during the burst against the same before it (the baseline).
// Goals: at most one pass per 500 ms, longest stall under 50 ms.
// Run by hand: bench_map_alarms [seconds].

#include "../benchsite.h"
#include "core/Store.h"
#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"

#include "Observer.h"
#include "SvcEvents.h"
#include "SvcTypes.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <thread>
#include <vector>

namespace {

const int kHotSpots = 500;
const int kAlarmsPerSecond = 50;

// The site's cameras, again and again, on a grid over the root map.
std::vector<long long> AddHotSpots(long long lMap)
{
    std::vector<long long> cameras;
    Svc::Store::Instance().Write([&](sqlite3* db) -> int {
        Svc::Stmt chn(db, "SELECT id, name FROM channels WHERE kind=0 ORDER BY id");
        std::vector<std::pair<long long, std::string>> rows;
        while (chn.Step())
            rows.emplace_back(chn.Int64(0), chn.Text(1));
        for (int i = 0; i < kHotSpots && !rows.empty(); ++i) {
            const auto& cam = rows[static_cast<size_t>(i) % rows.size()];
            Svc::Stmt add(db, "INSERT INTO map_elements(map_id, kind, name, link_id, pos_x, pos_y, chn_type)"
                              " VALUES(?1, 0, ?2, ?3, ?4, ?5, 0)");
            add.Bind(1, lMap).Bind(2, cam.second).Bind(3, cam.first).Bind(4, -760 + (i % 25) * 60).Bind(5, -460 + (i / 25) * 45);
            if (!add.Exec())
                return 1;
        }
        for (const auto& row : rows)
            cameras.push_back(row.first);
        return 0;
    });
    return cameras;
}

struct EventCount : IObserver<CEventBean>
{
    std::atomic<int> n{0};
    void OnNotify(CEventBean* e) override
    {
        if (e && e->nType == SVC_EVENT_MAP_ALARM_STATE)
            ++n;
    }
};

// The longest gap between the ticks of a 5 ms timer while fn runs the loop.
double LongestStall(int nMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    double worst = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, (now - last) / 1e6);
        last = now;
    });
    tick.start();
    while (clock.elapsed() < nMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return worst;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    UseOwnDataFolder(data);
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    CServiceManager* svc = StartSiteAsAdmin(true);
    // Like the client after its login: the session takes pushed events.
    if (!svc || svc->SessionSetCallBack() != 0)
        return 1;
    std::list<CEmapPointBean> roots;
    BENCH_REQUIRE(svc->EmapGetHotZone(0, roots));
    if (roots.empty()) {
        std::fprintf(stderr, "the site has no map\n");
        return 1;
    }
    const std::vector<long long> cameras = AddHotSpots(roots.front().lId);
    if (cameras.empty()) {
        std::fprintf(stderr, "hot spots could not be stored\n");
        return 1;
    }
    MapForm page(nullptr);
    page.resize(1280, 760);
    page.show();
    MapWidget* view = page.View();
    QApplication::processEvents();
    std::printf("map items: %d, review mode: %s\n", static_cast<int>(view->Items().size()), page.IsReviewMode() ? "yes" : "no");

    LongestStall(2000); // the page's first refreshes settle
    const double idleStall = LongestStall(3000);

    EventCount events;
    BENCH_REQUIRE(svc->AttachServiceEvent(&events, EVENT_GROUP_MAP));
    std::atomic<bool> stop{false};
    std::atomic<int> injected{0};
    std::thread site([&] {
        const auto period = std::chrono::microseconds(1000000 / kAlarmsPerSecond);
        auto next = std::chrono::steady_clock::now();
        for (size_t i = 0; !stop; ++i) {
            if (SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cameras[i % cameras.size()], 1) > 0)
                ++injected;
            next += period;
            std::this_thread::sleep_until(next);
        }
    });
    // Passes counted in windows of 500 ms.
    const int passesBefore = view->AlarmRefreshCount();
    int worstWindow = 0;
    int lastCount = passesBefore;
    QTimer window;
    window.setInterval(500);
    QObject::connect(&window, &QTimer::timeout, [&] {
        worstWindow = std::max(worstWindow, view->AlarmRefreshCount() - lastCount);
        lastCount = view->AlarmRefreshCount();
    });
    window.start();
    const double burstStall = LongestStall(seconds * 1000);
    stop = true;
    site.join();
    window.stop();
    BENCH_REQUIRE(svc->DetachServiceEvent(&events, EVENT_GROUP_MAP));
    const int passes = view->AlarmRefreshCount() - passesBefore;
    int alarming = 0;
    for (MapGraphicsItem* item : view->Items())
        alarming += item->bAlarm;

    std::printf("burst: %d alarms in %d s, %d map alarm events, %d refresh passes (%d related-alarm reads, one per hot spot "
                "a pass; one pass per event would make %d)\n",
                injected.load(), seconds, events.n.load(), passes, passes * kHotSpots, events.n.load() * kHotSpots);
    std::printf("most passes in a 500 ms window: %d (goal 1)\n", worstWindow);
    std::printf("longest GUI stall: %.1f ms during the burst, %.1f ms idle (baseline), ratio %.1f (goal under 50 ms)\n",
                burstStall, idleStall, idleStall > 0 ? burstStall / idleStall : 0.0);
    std::printf("hot spots alarming at the end: %d of %d\n", alarming, static_cast<int>(view->Items().size()));
    SimControl::Reset("default");
    return 0;
}
