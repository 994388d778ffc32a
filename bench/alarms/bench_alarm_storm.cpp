// A storm of alarms (100 a second for 30 s by default) on the simulated
// site, shown by the latest-alarm list and the pop-up list of the main
// window's panel, beside a baseline: a plain list model that inserts each
// alarm as it arrives, fed the same alarms in the same run. Printed: the GUI
// latency from the alarm's report to its row in each table (median and
// worst), the longest stall of the GUI thread, and the resident memory at
// the end. Then the count: every alarm the site raised must have reached the
// store and the latest-alarm list. Sources picked on off-line devices raise
// nothing (the site's schedule), so the raised count can fall short of rate x
// seconds; that shortfall is the generator's and is printed as such.
//   bench_alarm_storm [per second] [seconds]   (offscreen unless DISPLAY is set)
#include "../benchsite.h"
#include "../benchstats.h"
#include "alarms/alarmrecord_latest.h"
#include "alarms/alarmrecord_model.h"
#include "alarms/popalarmlist.h"
#include "core/single_application.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QAbstractListModel>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

CServiceManager* Svc() { return CServiceManager::GetInstance(); }

long long NowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// When the service reported each alarm: the first observer attached hears
// every alarm before the lists do.
class ReportClock : public IObserver<CAlarmBean>
{
public:
    void OnNotify(CAlarmBean* p) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        reported.emplace(p->lAlarmId, NowUs());
    }
    long long At(long long id)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = reported.find(id);
        return it == reported.end() ? -1 : it->second;
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reported.size();
    }
    std::mutex mutex;
    std::unordered_map<long long, long long> reported;
};

// The baseline: one row per alarm, inserted when it reaches the GUI thread,
// the newest 300 kept.
class BaselineModel : public QAbstractListModel, public IObserver<CAlarmBean>
{
    Q_OBJECT
public:
    BaselineModel() { connect(this, &BaselineModel::arrived, this, &BaselineModel::OnArrived, Qt::QueuedConnection); }
    void OnNotify(CAlarmBean* p) override { emit arrived(p->lAlarmId, QString::fromUtf8(p->strSourceName.c_str())); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole && index.row() < rows.size() ? rows.at(index.row()) : QVariant();
    }
    QHash<long long, long long> shownAt;
signals:
    void arrived(qint64 id, QString name);
private slots:
    void OnArrived(qint64 id, QString name)
    {
        beginInsertRows(QModelIndex(), 0, 0);
        rows.prepend(name);
        endInsertRows();
        if (rows.size() > 300) {
            beginRemoveRows(QModelIndex(), 300, 300);
            rows.removeLast();
            endRemoveRows();
        }
        shownAt.insert(id, NowUs());
    }

private:
    QStringList rows;
};

// Rows of an alarm table seen for the first time, stamped when seen.
void StampNewRows(const QList<CAlarmBean>& list, QHash<long long, long long>& shownAt)
{
    const long long now = NowUs();
    for (const CAlarmBean& a : list)
        if (!shownAt.contains(a.lAlarmId))
            shownAt.insert(a.lAlarmId, now);
}

struct Figures
{
    double medianMs = 0;
    double worstMs = 0;
    int rows = 0;
};

Figures Latency(const QHash<long long, long long>& shownAt, ReportClock& clock)
{
    std::vector<double> ms;
    for (auto it = shownAt.begin(); it != shownAt.end(); ++it) {
        const long long reported = clock.At(it.key());
        if (reported >= 0)
            ms.push_back((it.value() - reported) / 1000.0);
    }
    Figures f;
    f.rows = int(ms.size());
    if (ms.empty())
        return f;
    std::sort(ms.begin(), ms.end());
    f.medianMs = ms[ms.size() / 2];
    f.worstMs = ms.back();
    return f;
}

// The administrator's password of the site description (never built in).
} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir root;
    UseOwnFolders(root);

    SingleApplication app(argc, argv);
    SimControl::Enable();
    const double perSecond = argc > 1 ? std::max(1.0, atof(argv[1])) : 100.0;
    const int seconds = argc > 2 ? std::max(1, atoi(argv[2])) : 30;
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    app.LoadStyleSheet();
    if (Svc()->StartupService() != 0 || Svc()->SessionLogin("127.0.0.1", 9000, "admin", AdminPassword()) != 0) {
        std::fprintf(stderr, "bench_alarm_storm: the service did not start\n");
        return 1;
    }

    ReportClock clock;
    BENCH_REQUIRE(Svc()->AlarmAttachEvent(&clock));
    const long long rssBefore = ResidentKb();

    AlarmRecordLatest latest;
    latest.ResetList();
    latest.resize(1200, 700);
    latest.show();
    PopAlarmList pop;
    pop.resize(600, 400);
    pop.show();
    BaselineModel baseline;
    BENCH_REQUIRE(Svc()->AlarmAttachEvent(&baseline));
    QListView baselineView;
    baselineView.setModel(&baseline);
    baselineView.resize(400, 700);
    baselineView.show();

    QHash<long long, long long> latestShown, popShown;
    QObject::connect(latest.Model(), &QAbstractItemModel::modelReset, [&] { StampNewRows(latest.DisplayedList(), latestShown); });
    QObject::connect(pop.Model(), &QAbstractItemModel::modelReset, [&] { StampNewRows(pop.Alarms(), popShown); });

    // The GUI thread's longest stall: the largest gap between 10 ms ticks.
    long long lastTick = NowUs();
    long long longestStallUs = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const long long now = NowUs();
        longestStallUs = std::max(longestStallUs, now - lastTick - 10000);
        lastTick = now;
    });
    ticker.start();

    std::printf("Alarm storm: %.0f alarms a second for %d s on the default site\n", perSecond, seconds);
    const long long stormFrom = QDateTime::currentSecsSinceEpoch();
    SimControl::AlarmStorm(perSecond, seconds);
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < (seconds + 3) * 1000LL)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ticker.stop();

    const Figures l = Latency(latestShown, clock);
    const Figures p = Latency(popShown, clock);
    const Figures b = Latency(baseline.shownAt, clock);
    std::printf("reported alarms: %zu\n", clock.Count());
    std::printf("%-22s %8s %12s %12s\n", "table", "rows", "median ms", "worst ms");
    std::printf("%-22s %8d %12.1f %12.1f\n", "latest-alarm list", l.rows, l.medianMs, l.worstMs);
    std::printf("%-22s %8d %12.1f %12.1f\n", "pop-up list", p.rows, p.medianMs, p.worstMs);
    std::printf("%-22s %8d %12.1f %12.1f\n", "baseline list model", b.rows, b.medianMs, b.worstMs);
    std::printf("latency ratio (latest / baseline, median): %.1f\n", b.medianMs > 0 ? l.medianMs / b.medianMs : 0.0);
    std::printf("longest GUI-thread stall: %.1f ms\n", longestStallUs / 1000.0);
    std::printf("resident memory: %lld KiB at the end (%lld KiB before the lists)\n", ResidentKb(), rssBefore);
    std::printf("latest list: %d alarms kept; pop-up list: %d\n", int(latest.PendingList().size()), int(pop.PendingAlarms().size()));

    // Exact count: what the generator raised, against the store and the list.
    long long picked = 0, offline = 0;
    SimControl::AlarmStormCounts(picked, offline);
    std::vector<long long> ids;
    {
        std::lock_guard<std::mutex> lock(clock.mutex);
        for (const auto& r : clock.reported)
            ids.push_back(r.first);
    }
    // The store's alarms since the storm began, a page at a time.
    QSet<long long> inStore;
    CAlarmQueryCond cond;
    cond.nPageSize = 1000;
    cond.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(stormFrom - 1))); // time at least
    for (;;) {
        std::list<CAlarmBean> page;
        if (Svc()->AlarmQueryElement(cond, page) != 0)
            break;
        for (const CAlarmBean& a : page)
            inStore.insert(a.lAlarmId);
        if (static_cast<int>(page.size()) < cond.nPageSize)
            break;
        cond.nStartIndex += cond.nPageSize;
    }
    long long stored = 0, listed = 0;
    for (long long id : ids) {
        stored += inStore.contains(id) ? 1 : 0;
        listed += latestShown.contains(id) ? 1 : 0;
    }
    const long long asked = static_cast<long long>(perSecond * seconds + 0.5);
    const long long raised = picked - offline;
    std::printf("asked %lld; the site picked %lld sources, %lld of them on off-line devices (raise nothing): %lld raised\n",
                asked, picked, offline, raised);
    std::printf("raised %lld, reported %zu, in the store %lld, shown by the latest list %lld\n", raised, ids.size(), stored,
                listed);
    const bool whole = static_cast<long long>(ids.size()) == raised && stored == raised && listed == raised;
    std::printf("every raised alarm reached the store and the latest list: %s\n", whole ? "yes" : "NO");
    if (raised < asked)
        std::printf("shortfall against the rate asked: %lld, the generator's (sources on off-line devices%s), not lost\n",
                    asked - raised, picked < asked ? ", and fewer picks than asked" : "");

    BENCH_REQUIRE(Svc()->AlarmDetachEvent(&baseline));
    BENCH_REQUIRE(Svc()->AlarmDetachEvent(&clock));
    BENCH_REQUIRE(Svc()->SessionLogout());
    BENCH_REQUIRE(Svc()->CleanupService());
    return 0;
}

#include "bench_alarm_storm.moc"
