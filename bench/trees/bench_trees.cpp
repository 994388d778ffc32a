// A site of 1,000 devices with 10 cameras each (20 organisations, 10,000
// channel nodes) in a TreeModel shown by a TreeViewEx, beside the same nodes
// in a plain QStandardItemModel behind a QSortFilterProxyModel in a QTreeView:
// a full rebuild keeping checks, expansion, current row and scroll position,
// one filter keystroke and clearing it (the persistent indexes of the rows the
// view kept while filtering let go of in later turns), and checking
// everything. Each figure is the median of several runs and includes the
// view's layout and paint that follow, which is what the GUI thread is busy
// with before it can answer the user again.
// The rebuild is measured the two ways the client builds: on a worker with
// the new tree swapped in on the GUI thread, and by a device panel in turns
// of the event loop; its GUI-thread figure is the longest step, and the whole
// rebuild is printed beside it (it grows with the tree).
// Run by hand: bench_trees [channels, default 10000] (ten a device, 20
// organisations).

#include "core/allocator.h"
#include "framework/device_panel.h"
#include "framework/treemodel.h"
#include "framework/treeviewex.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

const int kOrgs = 20;
int g_nDevicesPerOrg = 50; // set from the channel count asked for
const int kChannels = 10;

struct Record
{
    qint64 id;
    qint64 parent; // 0: top level
    int type;
    QString name;
    int order;
};

std::vector<Record> Site()
{
    std::vector<Record> out;
    qint64 next = 1;
    for (int o = 0; o < kOrgs; ++o) {
        const qint64 org = next++;
        out.push_back({org, 0, TREE_NODE_ORG, QStringLiteral("Site %1").arg(o + 1), 0});
        for (int d = 0; d < g_nDevicesPerOrg; ++d) {
            const qint64 dev = next++;
            out.push_back({dev, org, TREE_NODE_DEVICE, QStringLiteral("Recorder %1-%2").arg(o + 1).arg(d + 1), 0});
            for (int c = 0; c < kChannels; ++c)
                out.push_back({(qint64(c + 1) << 32) | dev, dev, TREE_NODE_CHANNEL,
                               QStringLiteral("Cam %1 of %2-%3").arg(c + 1).arg(o + 1).arg(d + 1), c + 1});
        }
    }
    return out;
}

struct Timing
{
    double median = 0;
    double worst = 0;
};

// BENCH_MARKS=1 prints each run's start and end on CLOCK_MONOTONIC to
// stderr ("mark run start end"), for perf's samples of one slow run.
Timing Measure(int nRuns, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < nRuns; ++i) {
        prepare();
        QApplication::processEvents();
        timespec a{}, b{};
        clock_gettime(CLOCK_MONOTONIC, &a);
        QElapsedTimer t;
        t.start();
        work();
        QApplication::processEvents(); // layout and paint of the change
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        clock_gettime(CLOCK_MONOTONIC, &b);
        if (getenv("BENCH_MARKS"))
            std::fprintf(stderr, "mark %d %ld.%09ld %ld.%09ld\n", i, a.tv_sec, a.tv_nsec, b.tv_sec, b.tv_nsec);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

double g_worst = 0;

void Print(const char* what, const Timing& mine, const Timing& base)
{
    g_worst = std::max(g_worst, mine.worst);
    std::printf("%-40s TreeModel %8.2f ms   baseline %8.2f ms   ratio %5.2fx   (slowest run %.1f ms)\n", what, mine.median,
                base.median, base.median > 0 ? mine.median / base.median : 0.0, mine.worst);
}

// ---- The tree under test

// Adds the record's node under parent.
template <class Target>
TreeItem* AddRecord(Target& target, const Record& r, TreeItem* parent)
{
    TreeItem record(nullptr);
    record.bean.id = QVariant(qlonglong(r.id));
    record.bean.name = r.name;
    record.bean.nodeType = static_cast<TREE_NODE_TYPE_E>(r.type);
    record.bean.order = r.order;
    return target.AddItem(record, parent);
}

void BuildTreeModel(TreeModel& model, const std::vector<Record>& site, bool keepState)
{
    QHash<qint64, TreeItem*> byId;
    byId.reserve(int(site.size()));
    model.BeginRefresh(keepState);
    for (const Record& r : site)
        byId.insert(r.id, AddRecord(model, r, r.parent ? byId.value(r.parent) : nullptr));
    model.EndRefresh(false, keepState);
}

// The records are plain data: a worker may read them.
std::unique_ptr<TreeStage> BuildStage(const std::vector<Record>& site, std::shared_ptr<const TreeStateSnapshot> snapshot)
{
    std::unique_ptr<TreeStage> stage(new TreeStage);
    stage->SetSnapshot(std::move(snapshot));
    QHash<qint64, TreeItem*> byId;
    byId.reserve(int(site.size()));
    for (const Record& r : site)
        byId.insert(r.id, AddRecord(*stage, r, r.parent ? byId.value(r.parent) : nullptr));
    return stage;
}

struct SplitTiming
{
    Timing gui;   // the GUI thread's steps: the state read, then the swap, the restore, layout and paint
    Timing whole; // the worker's build and the GUI step
};

Timing Summary(std::vector<double>& v)
{
    std::sort(v.begin(), v.end());
    return Timing{v[v.size() / 2], v.back()};
}

SplitTiming MeasureWorkerRebuild(int nRuns, TreeModel& model, const std::vector<Record>& site)
{
    std::vector<double> gui, whole;
    for (int i = 0; i < nRuns; ++i) {
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        std::shared_ptr<const TreeStateSnapshot> snapshot = model.StateSnapshot();
        const double read = double(t.nsecsElapsed()) / 1e6;
        std::unique_ptr<TreeStage> stage;
        std::thread worker([&] { stage = BuildStage(site, snapshot); });
        worker.join();
        QElapsedTimer step;
        step.start();
        model.AdoptTree(*stage, false, true);
        QApplication::processEvents();
        // Both steps counted as one: the longer figure.
        gui.push_back(read + double(step.nsecsElapsed()) / 1e6);
        whole.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return {Summary(gui), Summary(whole)};
}

// A device panel building the same site in its steps: an organisation per
// step, its nodes added until the slice is over.
class SitePanel : public DevicePanel
{
public:
    explicit SitePanel(const std::vector<Record>& site) : m_site(site)
    {
        for (size_t i = 0; i < m_site.size(); ++i)
            if (!m_site[i].parent)
                m_orgs.push_back(i);
    }
    void Rebuild() { RefreshTree(false); }
    TreeItem* AddItem(const TreeItem& record, TreeItem* pParent) { return AddNode(record, pParent); }

protected:
    void LoadTree() override
    {
        for (size_t k = 0; k < m_orgs.size(); ++k) {
            auto next = std::make_shared<size_t>(m_orgs[k]);
            const size_t end = k + 1 < m_orgs.size() ? m_orgs[k + 1] : m_site.size();
            auto nodes = std::make_shared<QHash<qint64, TreeItem*>>();
            QueueBuildStep([this, next, end, nodes] {
                while (*next < end) {
                    const Record& r = m_site[(*next)++];
                    nodes->insert(r.id, AddRecord(*this, r, r.parent ? nodes->value(r.parent) : nullptr));
                    if (*next < end && SliceOver())
                        return false;
                }
                return true;
            });
        }
    }

private:
    const std::vector<Record>& m_site;
    std::vector<size_t> m_orgs;
};

// Every turn of the event loop until the panel shows its new tree: the
// longest turn (the GUI thread's step) and the whole rebuild.
SplitTiming MeasurePanelRebuild(int nRuns, SitePanel& panel)
{
    std::vector<double> gui, whole;
    for (int i = 0; i < nRuns; ++i) {
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        double longest = 0;
        QElapsedTimer turn;
        turn.start();
        panel.Rebuild();
        do {
            QApplication::processEvents();
            longest = std::max(longest, double(turn.nsecsElapsed()) / 1e6);
            turn.restart();
        } while (panel.IsBuilding());
        gui.push_back(longest);
        whole.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return {Summary(gui), Summary(whole)};
}

// ---- The baseline: standard item model, proxy filter, state kept by id

struct Baseline
{
    QStandardItemModel source;
    QSortFilterProxyModel proxy;
    QTreeView view;

    Baseline()
    {
        proxy.setSourceModel(&source);
        proxy.setRecursiveFilteringEnabled(true);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        view.setModel(&proxy);
        view.setHeaderHidden(true);
        view.resize(400, 800);
    }

    static qint64 Id(const QStandardItem* item) { return item->data(Qt::UserRole).toLongLong(); }

    void Walk(QStandardItem* parent, const std::function<void(QStandardItem*)>& fn)
    {
        for (int r = 0; r < parent->rowCount(); ++r) {
            QStandardItem* child = parent->child(r);
            fn(child);
            Walk(child, fn);
        }
    }

    void Rebuild(const std::vector<Record>& site)
    {
        // Save: checked leaves, expanded nodes, current node, scroll position.
        QSet<qint64> checked, expanded;
        Walk(source.invisibleRootItem(), [&](QStandardItem* item) {
            if (item->checkState() == Qt::Checked && !item->hasChildren())
                checked.insert(Id(item));
            if (item->hasChildren() && view.isExpanded(proxy.mapFromSource(item->index())))
                expanded.insert(Id(item));
        });
        const qint64 current = view.currentIndex().isValid() ? view.currentIndex().data(Qt::UserRole).toLongLong() : -1;
        const int scroll = view.verticalScrollBar()->value();

        source.clear();
        QHash<qint64, QStandardItem*> byId;
        byId.reserve(int(site.size()));
        QStandardItem* root = source.invisibleRootItem();
        for (const Record& r : site) {
            QStandardItem* item = new QStandardItem(r.name);
            item->setData(QVariant(qlonglong(r.id)), Qt::UserRole);
            item->setCheckable(true);
            if (checked.contains(r.id))
                item->setCheckState(Qt::Checked);
            (r.parent ? byId.value(r.parent) : root)->appendRow(item);
            byId.insert(r.id, item);
        }
        for (qint64 id : expanded)
            view.expand(proxy.mapFromSource(byId.value(id)->index()));
        view.doItemsLayout();
        view.verticalScrollBar()->setValue(scroll);
        if (QStandardItem* cur = byId.value(current))
            view.setCurrentIndex(proxy.mapFromSource(cur->index()));
    }

    void Filter(const QString& text)
    {
        proxy.setFilterFixedString(text);
        if (!text.isEmpty())
            view.expandAll();
    }

    void CheckAll(Qt::CheckState state)
    {
        Walk(source.invisibleRootItem(), [&](QStandardItem* item) { item->setCheckState(state); });
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The allocator set up as the client sets it up, before any thread: a
    // tree let go of tens of thousands of rows at once, which the default
    // small-block bins gather up in one long stall the client does not have.
    SetUpAllocator();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int channels = argc > 1 ? std::max(kOrgs * kChannels, atoi(argv[1])) : 10000;
    g_nDevicesPerOrg = channels / (kOrgs * kChannels);
    const std::vector<Record> site = Site();
    const int runs = 9;

    TreeViewEx view;
    view.resize(400, 800);
    TreeModel model(&view, true);
    view.setModel(&model);
    view.setItemDelegate(new TreeItemDelegate(true, false, &view));
    view.setUniformRowHeights(true); // as the device panel has it
    view.show();
    Baseline base;
    base.view.show();

    // The state a user leaves: some sites opened, 2,000 cameras ticked, a
    // current camera, the list scrolled.
    auto userState = [&] {
        BuildTreeModel(model, site, false);
        for (int o = 0; o < kOrgs; o += 4)
            view.expand(model.index(o, 0));
        for (int o = 0; o < kOrgs; ++o)
            for (int d = 0; d < g_nDevicesPerOrg; d += 5) {
                const QModelIndex dev = model.index(d, 0, model.index(o, 0));
                for (int c = 0; c < kChannels; ++c)
                    model.setData(model.index(c, 0, dev), Qt::Checked, Qt::CheckStateRole);
            }
        view.setCurrentIndex(model.index(3, 0, model.index(1, 0, model.index(4, 0))));
        view.doItemsLayout();
        view.verticalScrollBar()->setValue(300);
    };
    auto baseState = [&] {
        base.source.clear();
        base.Rebuild(site);
        for (int o = 0; o < kOrgs; o += 4)
            base.view.expand(base.proxy.index(o, 0));
        for (int o = 0; o < kOrgs; ++o)
            for (int d = 0; d < g_nDevicesPerOrg; d += 5) {
                QStandardItem* dev = base.source.item(o)->child(d);
                for (int c = 0; c < kChannels; ++c)
                    dev->child(c)->setCheckState(Qt::Checked);
            }
        base.view.doItemsLayout();
        base.view.verticalScrollBar()->setValue(300);
    };

    std::printf("Tree of %d organisations, %d devices, %d channel nodes\n", kOrgs, kOrgs * g_nDevicesPerOrg,
                kOrgs * g_nDevicesPerOrg * kChannels);

    userState();
    baseState();
    const SplitTiming rebuildMine = MeasureWorkerRebuild(runs, model, site);
    const Timing rebuildBase = Measure(
        runs, [] {}, [&] { base.Rebuild(site); });
    Print("rebuild keeping state (GUI step)", rebuildMine.gui, rebuildBase);
    std::printf("  whole rebuild, worker build and swap: %.2f ms (baseline %.2f ms, ratio %.2fx)\n", rebuildMine.whole.median,
                rebuildBase.median, rebuildMine.whole.median / rebuildBase.median);
    QList<qint64> ids;
    model.GetCheckedIdList(ids, TREE_NODE_CHANNEL, false, false);
    std::printf("  state after the rebuilds: %d channels checked, scroll %d\n", ids.size(), view.verticalScrollBar()->value());

    {
        SitePanel panel(site);
        panel.resize(400, 800);
        panel.InitTree(true, false, false, false);
        panel.show();
        QApplication::processEvents();
        while (panel.IsBuilding())
            QApplication::processEvents();
        const SplitTiming panelMine = MeasurePanelRebuild(runs, panel);
        Print("device panel rebuild (longest turn)", panelMine.gui, rebuildBase);
        std::printf("  whole rebuild over the turns: %.2f ms (baseline %.2f ms, ratio %.2fx), %d rows\n", panelMine.whole.median,
                    rebuildBase.median, panelMine.whole.median / rebuildBase.median, panel.GetModel()->rowCount());
    }

    const Timing filterMine = Measure(
        runs, [&] { model.SetFilterText(QStringLiteral("cam 1 of 1")); },
        [&] { model.SetFilterText(QStringLiteral("cam 1 of 12")); });
    const Timing filterBase = Measure(
        runs, [&] { base.Filter(QStringLiteral("cam 1 of 1")); },
        [&] { base.Filter(QStringLiteral("cam 1 of 12")); });
    Print("filter keystroke (\"cam 1 of 1\" -> \"...12\")", filterMine, filterBase);
    const Timing clearMine = Measure(
        runs, [&] { model.SetFilterText(QStringLiteral("cam 1 of 12")); },
        [&] { model.SetFilterText(QString()); });
    const Timing clearBase = Measure(
        runs, [&] { base.Filter(QStringLiteral("cam 1 of 12")); }, [&] { base.Filter(QString()); });
    Print("filter cleared", clearMine, clearBase);
    std::printf("  the slowest clearing: %.1f ms (goal: under 50 ms)\n", clearMine.worst);
    {
        // The rows the view kept while the keyword was set are let go of in
        // turns after the clearing: each turn is a GUI-thread operation of
        // its own.
        std::vector<double> longest, whole;
        for (int i = 0; i < runs; ++i) {
            model.SetFilterText(QStringLiteral("cam 1 of 12"));
            QApplication::processEvents();
            model.SetFilterText(QString());
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            double turnMax = 0;
            while (model.IsReleasingRows()) {
                QElapsedTimer turn;
                turn.start();
                QApplication::processEvents();
                turnMax = std::max(turnMax, double(turn.nsecsElapsed()) / 1e6);
            }
            longest.push_back(turnMax);
            whole.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const Timing turns = Summary(longest);
        g_worst = std::max(g_worst, turns.worst);
        std::printf("  then the rows the view kept, let go of in turns: longest turn %.2f ms (slowest run %.1f ms),"
                    " all after %.1f ms\n",
                    turns.median, turns.worst, Summary(whole).median);
    }
    {
        // What the user had stays: the same nodes open, the same current row.
        const TreeItem* current = model.GetCurItem();
        int open = 0;
        for (int o = 0; o < kOrgs; ++o)
            open += view.isExpanded(model.index(o, 0)) ? 1 : 0;
        std::printf("  after the clear: %d organisations open, current row %s\n", open,
                    current ? qPrintable(current->bean.name) : "none");
    }

    const Timing checkMine = Measure(
        runs, [&] { model.ClearChecked(); }, [&] {
        for (int o = 0; o < kOrgs; ++o)
            model.setData(model.index(o, 0), Qt::Checked, Qt::CheckStateRole); });
    const Timing checkBase = Measure(
        runs, [&] { base.CheckAll(Qt::Unchecked); }, [&] { base.CheckAll(Qt::Checked); });
    Print("check all", checkMine, checkBase);
    std::printf("  checked after check-all: %d nodes\n", model.CheckedCount());
    const Timing uncheckMine = Measure(
        runs, [&] {
        for (int o = 0; o < kOrgs; ++o)
            model.setData(model.index(o, 0), Qt::Checked, Qt::CheckStateRole); }, [&] { model.ClearChecked(); });
    const Timing uncheckBase = Measure(
        runs, [&] { base.CheckAll(Qt::Checked); }, [&] { base.CheckAll(Qt::Unchecked); });
    Print("clear all checks", uncheckMine, uncheckBase);

    std::printf("Longest GUI-thread operation of the tree: %.1f ms (goal: under 50 ms)\n", g_worst);
    return 0;
}
