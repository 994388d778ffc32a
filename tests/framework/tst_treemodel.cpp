/*
 * Checks the tree model together with its view: filtering, the spreading of ticks, sorting,
 * lookups, and replacing a whole tree while its state is kept. Trees are built in one pass or in a
 * TreeStage, which is filled apart from the model and then handed to AdoptTree. Filtered rows stay
 * in the model and are hidden in the view, so a test asks the view what is shown and the model
 * what is ticked. Node pointers belong to one tree: after a rebuild, tests use the map made with
 * the new tree or look nodes up by name. CheckedCount is compared again and again with a count
 * taken from the nodes.
 */
#include "testenv.h"
#include "testmain.h"
#include "treefixture.h"

#include "framework/treeviewex.h"
#include "live/livevideochnpanel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QScrollBar>

#include <functional>
#include <memory>

namespace {

// The names of the rows the view shows, depth first.
QStringList ModelShown(const TreeModel& model, const QTreeView& view, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex idx = model.index(r, 0, parent);
        // A hidden row takes its whole subtree out of the list. Closed nodes are still walked, so
        // the result tells what the filter lets through, not what is laid out on the screen.
        if (view.isRowHidden(r, parent))
            continue;
        out << idx.data().toString();
        out << ModelShown(model, view, idx);
    }
    return out;
}

// Asks each node for its own tick, hidden nodes included. The names come in the order of
// GetChildItems, which the expected lists take to be depth first.
QStringList Checked(TreeModel& model)
{
    QList<TreeItem*> all;
    model.GetChildItems(nullptr, all);
    QStringList out;
    for (TreeItem* item : all)
        if (model.IsChecked(item))
            out << item->bean.name;
    return out;
}

// Counted afresh from the nodes, as the figure that the model's own CheckedCount must match after
// each kind of change.
int CheckedFlags(TreeModel& model)
{
    return Checked(model).size();
}

// Returns the first node with the name, or null. Names such as "Cam" that occur twice in a tree
// are therefore looked up through the fixture map instead.
TreeItem* Find(TreeModel& model, const char* name)
{
    QList<TreeItem*> all;
    model.GetChildItems(nullptr, all);
    for (TreeItem* item : all)
        if (item->bean.name == QLatin1String(name))
            return item;
    return nullptr;
}

// Goes through setData with the check role, the way a view does it, so the tick also spreads to
// shown children and up to the parents.
void Check(TreeModel& model, TreeItem* item, bool on)
{
    model.setData(model.IndexOf(item), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// The parents whose check is not that of all their children (with no row
// hidden, there should be none).
QStringList UnsettledParents(TreeModel& model)
{
    QList<TreeItem*> all;
    model.GetChildItems(nullptr, all);
    QStringList out;
    for (TreeItem* item : all) {
        if (!item->HasChild())
            continue;
        // Stays true only if every child is ticked. With two of three ticked it ends false, so a
        // ticked parent gets listed; an unticked parent whose children are all ticked gets listed
        // as well.
        bool children = true;
        for (TreeItem* child : item->children)
            children = children && model.IsChecked(child);
        if (children != model.IsChecked(item))
            out << item->bean.name;
    }
    return out;
}

// "name" lines of the whole tree, depth first.
QStringList Names(const TreeModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex idx = model.index(r, 0, parent);
        // Needs no view, so hidden and closed rows are listed too; this is the tree as the model
        // holds it.
        out << idx.data().toString() << Names(model, idx);
    }
    return out;
}

// Organisations of recorders of cameras, in a stage: more nodes than are
// freed in a turn.
void StageRecorders(TreeStage& stage, int nOrgs, int nDevices, int nCameras)
{
    for (int o = 0; o < nOrgs; ++o) {
        TreeItem org(nullptr);
        org.bean.id = QVariant(qlonglong(o + 1));
        org.bean.name = QStringLiteral("Org %1").arg(o);
        org.bean.nodeType = TREE_NODE_ORG;
        // Children hang on the pointer AddItem returns, not on the local record, which ends with
        // this turn of the loop.
        TreeItem* orgNode = stage.AddItem(org, nullptr);
        for (int d = 0; d < nDevices; ++d) {
            TreeItem dev(nullptr);
            // Organisation 1, recorder 7 gives 2 * 100000 + 7 = 200007. Ids of two organisations
            // cannot meet while each has fewer than 100000 recorders.
            const qint64 devId = qint64(o + 1) * 100000 + d;
            dev.bean.id = QVariant(qlonglong(devId));
            dev.bean.name = QStringLiteral("Recorder %1-%2").arg(o).arg(d);
            dev.bean.nodeType = TREE_NODE_DEVICE;
            TreeItem* devNode = stage.AddItem(dev, orgNode);
            for (int c = 0; c < nCameras; ++c) {
                TreeItem cam(nullptr);
                // The camera number, counted from 1, fills the upper 32 bits and the recorder id
                // the lower ones: camera 0 of recorder 100000 gets 4294967296 + 100000 =
                // 4295067296. The cast comes before the shift because an int has no room for it.
                // Ids don't depend on the size of the tree, so trees of different sizes share
                // keys.
                cam.bean.id = QVariant(qlonglong((qint64(c + 1) << 32) | devId));
                cam.bean.name = QStringLiteral("Cam %1 of %2-%3").arg(c).arg(o).arg(d);
                cam.bean.nodeType = TREE_NODE_CHANNEL;
                stage.AddItem(cam, devNode);
            }
        }
    }
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name, which then runs
// once per row with a new view and model.
class TestTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void passesTheModelTester()
    {
        // The model is given a pointer to the view. Locals are destroyed in reverse order, so
        // declaring the view first lets it outlive the model, here and in the tests below.
        TreeViewEx view;
        TreeModel model(&view, true);
        // Attached before the first node is added, so it follows every later change and fails the
        // test when the model's signals, parents or row counts do not agree. That is why this test
        // has no comparisons of its own.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.setModel(&model);
        auto nodes = BuildTree(model, DefaultTree(), false, true);
        model.SetFilterText(QStringLiteral("door"));
        Check(model, nodes["dev1"], true);
        model.SetFilterText(QString());
        BuildTree(model, DefaultTree(), true, true);
        // Takes away Recorder One, a row with children, so the tester sees a whole subtree go.
        model.removeRows(0, 1, model.IndexOf(model.Root()->Child(0)));
        model.Clear(false);
        LiveTreeModel live(&view, false);
        QAbstractItemModelTester liveTester(&live, QAbstractItemModelTester::FailureReportingMode::QtTest);
        BuildTree(live, DefaultTree());
    }

    void filterShowsMatchesWithAncestorsAndSubtrees_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<QString>("node");
        // The last column is the fixture key of the node whose open state is checked, and the
        // third says whether it should be open. Lobby brings its two ancestors along, while
        // Recorder One and Org Beta stay hidden.
        QTest::newRow("one channel") << "lobby" << QStringList{"Org Alpha", "Recorder Two", "Lobby"} << true << "dev2";
        QTest::newRow("capitals find small letters")
            << "BACK" << QStringList{"Org Alpha", "Recorder One", "back yard"} << true << "dev1";
        // Neither Gate nor Fence contains the keyword; they are shown because their parent
        // matches.
        QTest::newRow("organisation shows everything under it")
            << "beta" << QStringList{"Org Beta", "Gate", "Fence"} << true << "orgB";
        QTest::newRow("two branches") << "door"
                                      << QStringList{"Org Alpha", "Recorder One", "Front Door", "Door Contact"} << true << "orgA";
        QTest::newRow("nothing") << "zzz" << QStringList{} << false << "";
        QTest::newRow("empty shows all, expands nothing")
            << ""
            << QStringList{"Org Alpha", "Recorder One", "Front Door", "back yard", "Door Contact", "Recorder Two", "Lobby",
                           "Org Beta", "Gate", "Fence"}
            << false << "dev1";
    }
    void filterShowsMatchesWithAncestorsAndSubtrees()
    {
        QFETCH(QString, keyword);
        QFETCH(QStringList, shown);
        QFETCH(bool, expanded);
        QFETCH(QString, node);
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        auto nodes = BuildTree(model, DefaultTree());
        model.SetFilterText(QStringLiteral("yard")); // an earlier keyword must not linger
        // Closes what the first keyword opened, so a node found open below was opened by the
        // keyword under test.
        view.collapseAll();
        model.SetFilterText(keyword);
        QCOMPARE(ModelShown(model, view), shown);
        // The row that matches nothing has no node to look at and leaves the key empty.
        if (!node.isEmpty())
            QCOMPARE(view.isExpanded(model.IndexOf(nodes[node])), expanded);
    }

    void checkingFollowsShownChildren()
    {
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        auto n = BuildTree(model, DefaultTree());
        QSignalSpy changed(&model, &TreeModel::check_changed);

        // A filter hides two of Recorder One's three children.
        model.SetFilterText(QStringLiteral("front"));
        Check(model, n["dev1"], true);
        QVERIFY(model.IsChecked(n["dev1"]));
        QVERIFY(model.IsChecked(n["c11"]));
        QVERIFY(!model.IsChecked(n["c12"]) && !model.IsChecked(n["a13"])); // hidden: kept
        // One action gives one signal, although the recorder and its channel both changed.
        QCOMPARE(changed.count(), 1);
        model.SetFilterText(QString());
        // ModelShown again, the unchecked siblings make the recorder unchecked.
        QVERIFY(!model.IsChecked(n["dev1"]));
        QVERIFY(model.IsChecked(n["c11"]));

        // Checking the last unchecked shown children checks the parents.
        Check(model, n["c12"], true);
        Check(model, n["a13"], true);
        QVERIFY(model.IsChecked(n["dev1"]));
        // Recorder Two is still unticked. Lobby, its only child, ticks it next, and only then are
        // both recorders of Org Alpha ticked.
        QVERIFY(!model.IsChecked(n["orgA"]));
        Check(model, n["c21"], true);
        QVERIFY(model.IsChecked(n["dev2"]));
        QVERIFY(model.IsChecked(n["orgA"]));
        // Unchecking one child unchecks its parent and grandparent.
        Check(model, n["c12"], false);
        QVERIFY(!model.IsChecked(n["dev1"]));
        QVERIFY(!model.IsChecked(n["orgA"]));
        QVERIFY(model.IsChecked(n["dev2"]));
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));

        // The state a node already has changes nothing.
        const int checkedBefore = model.CheckedCount();
        Check(model, n["dev2"], true);
        QVERIFY(model.IsChecked(n["c21"]));
        QCOMPARE(model.CheckedCount(), checkedBefore);

        // A partial state changes nothing.
        model.setData(model.IndexOf(n["c31"]), Qt::PartiallyChecked, Qt::CheckStateRole);
        QVERIFY(!model.IsChecked(n["c31"]));

        // A parent whose children are all hidden reads as checked.
        model.SetFilterText(QStringLiteral("fence"));
        Check(model, n["a32"], true);
        QVERIFY(model.IsChecked(n["orgB"])); // Gate is hidden: it does not count
        QVERIFY(!model.IsChecked(n["c31"]));
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));

        // Every checked node goes, hidden or not.
        model.ClearChecked();
        QCOMPARE(CheckedFlags(model), 0);
        QCOMPARE(model.CheckedCount(), 0);
        // Taking the keyword away works the parents out again, which must not bring back ticks
        // that were cleared while rows were hidden.
        model.SetFilterText(QString());
        QCOMPARE(CheckedFlags(model), 0);
        const int before = changed.count();
        model.ClearChecked(); // nothing checked: nothing happens
        QCOMPARE(changed.count(), before);
    }

    void rebuildKeepsStateByKey_data()
    {
        // Three ways to put the new tree in place; each must restore the same state, so the whole
        // test runs once for each.
        QTest::addColumn<int>("way");
        QTest::newRow("one pass") << 0;
        QTest::newRow("built apart, adopted") << 1;
        QTest::newRow("built apart from a snapshot") << 2;
    }

    void rebuildKeepsStateByKey()
    {
        QFETCH(int, way);
        // Gives the three ways one signature, so the steps below need not know which is in use.
        // Only way 2 sets the last argument, which asks StageTree for a snapshot.
        const auto rebuild = [way](TreeModel& model, const QVector<FixtureNode>& nodes, bool keepState) {
            return way == 0 ? BuildTree(model, nodes, keepState) : StageTree(model, nodes, keepState, false, way == 2);
        };
        TreeViewEx view;
        view.resize(300, 120);
        TreeModel model(&view, true);
        view.setModel(&model);
        QVector<FixtureNode> nodes = DefaultTree();
        // Enough rows to scroll.
        for (int i = 0; i < 30; ++i) {
            // Only a raw character pointer goes to the node, so the arrays must outlive it. The
            // static list keeps them, and growing it moves the array objects but not their
            // characters. It is never emptied: after three data rows it holds 90 names.
            static QList<QByteArray> names;
            names << QByteArray("Spare ") + QByteArray::number(i);
            // All thirty share the map key "x" because no step looks them up; the ids 1000 to 1029
            // tell them apart.
            nodes.append({"orgB", "x", 1000 + i, TREE_NODE_CHANNEL, names.last().constData(), 0, 10 + i});
        }
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto n = BuildTree(model, nodes);
        view.expandAll();
        // Closes the recorder whose channel gets ticked below, so that ticks and open state can be
        // seen to come back independently.
        view.collapse(model.IndexOf(n["dev2"]));
        Check(model, n["c11"], true);
        Check(model, n["c21"], true);
        view.setCurrentIndex(model.IndexOf(n["a13"]));
        // Lays the rows out at once, which gives the scroll bar its range. Without a range the
        // value 5 would be cut down and the comparison after the rebuild would prove nothing.
        view.doItemsLayout();
        view.verticalScrollBar()->setValue(5);

        // Lobby moves to Recorder One; Front Door stays where it was.
        for (FixtureNode& f : nodes)
            if (QByteArray(f.key) == "c21")
                f.parent = "dev1";
        // From here on n points into the replaced tree; only m may be used.
        auto m = rebuild(model, nodes, true);
        QVERIFY(model.IsChecked(m["c11"]));
        QVERIFY(!model.IsChecked(m["c21"])); // moved: another key
        QVERIFY(view.isExpanded(model.IndexOf(m["dev1"])));
        QVERIFY(!view.isExpanded(model.IndexOf(m["dev2"])));
        QCOMPARE(model.GetCurItem(), m["a13"]);
        QCOMPARE(view.verticalScrollBar()->value(), 5);
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));

        // Parents come back ticked when all their children do, up the tree.
        Check(model, m["c12"], true);
        Check(model, m["a13"], true);
        Check(model, m["c21"], true);
        // With Lobby gone this recorder has no children to take its tick from, so it must be
        // ticked itself before Org Alpha can be.
        Check(model, m["dev2"], true); // now without channels
        Check(model, m["a32"], true);
        // Nobody ticked Org Alpha or Recorder One; they are here because all their children are.
        // Org Beta is missing because Gate and the spare rows are unticked.
        const QStringList ticked{"Org Alpha", "Recorder One", "Front Door", "back yard", "Door Contact", "Lobby", "Recorder Two", "Fence"};
        QCOMPARE(Checked(model), ticked);
        auto p = rebuild(model, nodes, true);
        QCOMPARE(Checked(model), ticked);
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));
        // A node under a closed parent stays closed, though it was open.
        view.collapse(model.IndexOf(p["orgA"]));
        rebuild(model, nodes, true);
        QVERIFY(!view.isExpanded(model.IndexOf(Find(model, "Org Alpha"))));
        QVERIFY(!view.isExpanded(model.IndexOf(Find(model, "Recorder One"))));
        QVERIFY(view.isExpanded(model.IndexOf(Find(model, "Org Beta"))));

        // A rebuild without keeping state restores nothing of this one.
        auto fresh = rebuild(model, nodes, false);
        // The tree just replaced had Front Door ticked, so a tick here could only come from state
        // that should not have been used.
        QVERIFY(!model.IsChecked(fresh["c11"]));

        // Clear on an empty tree keeps what was saved before.
        auto k = BuildTree(model, nodes);
        Check(model, k["c12"], true);
        model.Clear(true);
        // The first call saves the ticks and empties the tree. If the second saved the empty tree
        // over them, c12 would come back unticked.
        model.Clear(true);
        auto r = rebuild(model, nodes, true);
        QVERIFY(model.IsChecked(r["c12"]));
    }

    // Clearing the keyword closes what it opened: the user's own open nodes
    // and the way to the current node stay open, also across a rebuild.
    void clearingTheFilterGoesBackToWhatWasOpen()
    {
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        auto n = BuildTree(model, DefaultTree());
        view.collapseAll();
        view.expand(model.IndexOf(n["orgB"]));
        model.SetFilterText(QStringLiteral("lobby"));
        QVERIFY(view.isExpanded(model.IndexOf(n["dev2"])));
        // Org Alpha and Recorder Two were closed before the keyword. Making Lobby current is what
        // keeps both open after it is cleared, while Recorder One stays closed.
        view.setCurrentIndex(model.IndexOf(n["c21"]));
        model.SetFilterText(QString());
        QCOMPARE(ModelShown(model, view).size(), DefaultTree().size());
        QVERIFY(view.isExpanded(model.IndexOf(n["orgB"])));
        QVERIFY(view.isExpanded(model.IndexOf(n["orgA"])));
        QVERIFY(view.isExpanded(model.IndexOf(n["dev2"])));
        QVERIFY(!view.isExpanded(model.IndexOf(n["dev1"])));

        // With no current node there is no path to hold open, so what stays open below comes from
        // the open state alone.
        view.setCurrentIndex(QModelIndex());
        model.SetFilterText(QStringLiteral("door"));
        QVERIFY(view.isExpanded(model.IndexOf(n["dev1"])));
        view.collapse(model.IndexOf(n["orgB"])); // hidden by the keyword, closed all the same
        // A rebuild while filtering keeps what was open before the keyword.
        auto m = StageTree(model, DefaultTree(), true, false, true);
        model.SetFilterText(QStringLiteral("door"));
        model.SetFilterText(QString());
        // Org Alpha and Recorder Two were open before the keyword "door" and come back in the new
        // tree. Recorder One was opened only by that keyword, and Org Beta was closed while it was
        // set.
        QVERIFY(view.isExpanded(model.IndexOf(m["orgA"])));
        QVERIFY(view.isExpanded(model.IndexOf(m["dev2"])));
        QVERIFY(!view.isExpanded(model.IndexOf(m["dev1"])));
        QVERIFY(!view.isExpanded(model.IndexOf(m["orgB"])));
    }

    // Clearing the keyword leaves the user's open nodes open, and the
    // current and selected row as they were, without telling anyone they
    // changed; the view moves on from the current row.
    void clearingTheFilterKeepsOpenNodesAndTheCurrentRow()
    {
        TreeViewEx view;
        view.resize(300, 400);
        TreeModel model(&view, true);
        view.setModel(&model);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto n = BuildTree(model, DefaultTree());
        view.collapseAll();
        for (const char* key : {"orgA", "dev1", "orgB"})
            view.expand(model.IndexOf(n[key]));
        view.setCurrentIndex(model.IndexOf(n["a32"]));
        QCOMPARE(view.selectionModel()->selectedIndexes(), QModelIndexList{model.IndexOf(n["a32"])});
        // Both spies start after the current row is set, so any signal they count comes from
        // hiding or showing rows.
        QSignalSpy currentMoved(view.selectionModel(), &QItemSelectionModel::currentChanged);
        QSignalSpy selectionMoved(view.selectionModel(), &QItemSelectionModel::selectionChanged);

        model.SetFilterText(QStringLiteral("lobby")); // hides the current row and the open recorder's rows
        QVERIFY(view.isExpanded(model.IndexOf(n["dev2"])));
        model.SetFilterText(QString());
        QCOMPARE(ModelShown(model, view).size(), DefaultTree().size());
        for (const char* key : {"orgA", "dev1", "orgB"})
            QVERIFY2(view.isExpanded(model.IndexOf(n[key])), key);
        QVERIFY(!view.isExpanded(model.IndexOf(n["dev2"])));
        QCOMPARE(model.GetCurItem(), n["a32"]);
        QCOMPARE(view.selectionModel()->selectedIndexes(), QModelIndexList{model.IndexOf(n["a32"])});
        QCOMPARE(currentMoved.count(), 0);
        QCOMPARE(selectionMoved.count(), 0);
        // It is not enough that the row is still current: part of it must also lie inside the
        // visible area after the rows have come back.
        QVERIFY(view.viewport()->rect().intersects(view.visualRect(view.currentIndex())));

        // Gate is the row directly above Fence, so the key lands on it only if the view has its
        // rows laid out again and still starts from the current one.
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(model.GetCurItem(), n["c31"]);
    }

    // The checks after a clearing are those of every parent worked out
    // again with no row hidden, whatever changed while the keyword was set.
    void clearingTheFilterPutsParentChecksRight_data()
    {
        // Names what happens while the keyword is set; the test picks its step by this text. The
        // second column is the full list of ticks once the keyword is gone.
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("nothing") << "" << QStringList{"Front Door", "Gate"};
        QTest::newRow("more keystrokes") << "keys" << QStringList{"Front Door", "Gate"};
        // Lobby is the only child of Recorder Two, so both are ticked. Org Alpha is not, since
        // Recorder One has two unticked children.
        QTest::newRow("a shown row ticked") << "tick" << QStringList{"Front Door", "Recorder Two", "Lobby", "Gate"};
        // Recorder Two was ticked through Lobby alone and loses its tick to the new unticked row,
        // while Lobby keeps its own.
        QTest::newRow("an unticked row added") << "add" << QStringList{"Front Door", "Lobby", "Gate"};
        // The ids 101 and 201 are Front Door and Lobby. Setting them replaces the earlier ticks,
        // so Gate drops out.
        QTest::newRow("checks set by id") << "ids" << QStringList{"Front Door", "Recorder Two", "Lobby"};
        QTest::newRow("checks cleared") << "none" << QStringList{};
    }
    void clearingTheFilterPutsParentChecksRight()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, checked);
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        auto n = BuildTree(model, DefaultTree());
        Check(model, n["c11"], true);
        Check(model, n["c31"], true);
        // Ticking Lobby also ticks Recorder Two, which gives the row added later a tick to undo.
        if (meanwhile == QLatin1String("add"))
            Check(model, n["c21"], true);

        // Recorder One and Org Beta are hidden whole: they read as checked.
        model.SetFilterText(QStringLiteral("lobby"));
        QVERIFY(model.IsChecked(n["dev1"]) && model.IsChecked(n["orgB"]));
        if (meanwhile == QLatin1String("keys")) {
            // Two more filter runs without a clearing in between. Parents already read as ticked
            // because their children are hidden, and that must not be taken for their real state.
            model.SetFilterText(QStringLiteral("lob"));
            model.SetFilterText(QStringLiteral("lobby"));
        } else if (meanwhile == QLatin1String("tick")) {
            Check(model, n["c21"], true); // ticks Org Alpha too: its other recorder is hidden
            QVERIFY(model.IsChecked(n["orgA"]));
        } else if (meanwhile == QLatin1String("add")) {
            TreeItem record;
            record.bean.name = QStringLiteral("Lobby 2");
            record.bean.id = QVariant(qlonglong(202));
            record.bean.nodeType = TREE_NODE_CHANNEL;
            model.AddItem(record, n["dev2"]);
            // Row 1 is the place after Lobby, which was the recorder's only child, at row 0.
            model.insertRows(1, 1, model.IndexOf(n["dev2"]));
        } else if (meanwhile == QLatin1String("ids")) {
            model.SetCheckedIdList({101, 201}, TREE_NODE_CHANNEL);
            // Only Lobby's branch is shown, so its tick carries up to Org Alpha. Clearing the
            // keyword takes that one back, because Recorder One still has unticked channels.
            QVERIFY(model.IsChecked(n["orgA"]));
        } else if (meanwhile == QLatin1String("none")) {
            model.ClearChecked();
        }
        model.SetFilterText(QString());
        QCOMPARE(Checked(model), checked);
        // The general rule next to the exact list above: with no row hidden, a parent is ticked
        // exactly when all its children are.
        QCOMPARE(UnsettledParents(model), QStringList());
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));
    }

    // On a large tree a cleared keyword shows every row at once: the rows
    // the view lays out, those under a node opened afterwards, and all of
    // them when everything is opened; a new keyword hides what it hides.
    void clearingTheFilterOnALargeTree_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<int>("shownAfterAll");
        // 4 sites, 4 * 40 = 160 recorders and 160 * 60 = 9600 cameras make 9764 rows.
        const int all = 4 + 4 * 40 + 4 * 40 * 60;
        QTest::newRow("nothing") << "" << all;
        QTest::newRow("a node opened") << "open" << all;
        QTest::newRow("everything opened") << "open all" << all;
        // One site, its 40 recorders and one camera under each: 81 rows.
        QTest::newRow("a new keyword") << "keyword" << 1 + 40 + 40;
    }

    void clearingTheFilterOnALargeTree()
    {
        QFETCH(QString, meanwhile);
        QFETCH(int, shownAfterAll);
        TreeViewEx view;
        // Lets the view take one row's height for all of them instead of measuring thousands.
        view.setUniformRowHeights(true);
        TreeModel model(&view, true);
        view.setModel(&model);
        QHash<QString, TreeItem*> nodes;
        // The bulk adds sit between BeginRefresh and EndRefresh, so none of them needs its own
        // insertRows call, unlike the single row added in the test of parent checks.
        model.BeginRefresh(false);
        for (int o = 1; o <= 4; ++o) {
            TreeItem org;
            org.bean.name = QStringLiteral("Site %1").arg(o);
            org.bean.id = QVariant(qlonglong(o));
            org.bean.nodeType = TREE_NODE_ORG;
            TreeItem* orgNode = model.AddItem(org, nullptr);
            nodes.insert(org.bean.name, orgNode);
            for (int d = 1; d <= 40; ++d) {
                TreeItem dev;
                dev.bean.name = QStringLiteral("Recorder %1-%2").arg(o).arg(d);
                // Recorder 3 of site 2 gets 2 * 100 + 3 = 203, and its camera 7 gets 203 * 100 + 7
                // = 20307. Sites use 1 to 4, recorders 101 to 440 and cameras 10101 to 44060, so
                // no id occurs twice.
                dev.bean.id = QVariant(qlonglong(o * 100 + d));
                dev.bean.nodeType = TREE_NODE_DEVICE;
                TreeItem* devNode = model.AddItem(dev, orgNode);
                nodes.insert(dev.bean.name, devNode);
                for (int c = 1; c <= 60; ++c) {
                    TreeItem chn;
                    chn.bean.name = QStringLiteral("Cam %1 of %2-%3").arg(c).arg(o).arg(d);
                    chn.bean.id = QVariant(qlonglong((o * 100 + d) * 100 + c));
                    chn.bean.nodeType = TREE_NODE_CHANNEL;
                    model.AddItem(chn, devNode);
                }
            }
        }
        model.EndRefresh(false, false);
        view.collapseAll();
        view.expand(model.IndexOf(nodes["Site 2"]));
        view.expand(model.IndexOf(nodes["Recorder 2-3"]));

        // Every recorder of site 1 with one of its 60 cameras.
        model.SetFilterText(QStringLiteral("cam 7 of 1-"));
        // The space before the 7 keeps cameras 17 to 57 out, so each recorder shows exactly one: 1
        // + 40 + 40 = 81 rows.
        QCOMPARE(ModelShown(model, view).size(), 1 + 40 + 40);
        model.SetFilterText(QString());
        // Laid out now: the sites, the open site's recorders, the open recorder's cameras.
        QStringList laidOut;
        // The expected rows are 4 sites, the 40 recorders of site 2 and the 60 cameras of its
        // recorder 3, 104 in all.
        for (int o = 1; o <= 4; ++o) {
            laidOut << QStringLiteral("Site %1").arg(o);
            if (o == 2)
                for (int d = 1; d <= 40; ++d) {
                    laidOut << QStringLiteral("Recorder 2-%1").arg(d);
                    if (d == 3)
                        for (int c = 1; c <= 60; ++c)
                            laidOut << QStringLiteral("Cam %1 of 2-3").arg(c);
                }
        }
        QStringList open;
        // Goes only into open nodes, unlike ModelShown, and so asks only about rows the view lays
        // out. It is a std::function because the lambda calls itself.
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < model.rowCount(parent); ++r) {
                const QModelIndex idx = model.index(r, 0, parent);
                if (view.isRowHidden(r, parent))
                    continue;
                open << idx.data().toString();
                if (view.isExpanded(idx))
                    walk(idx);
            }
        };
        walk(QModelIndex());
        // Compared before the event loop turns again, so these rows must be right as soon as the
        // keyword is cleared and not only after later work.
        QCOMPARE(open, laidOut);

        if (meanwhile == QLatin1String("open")) {
            const QModelIndex dev = model.IndexOf(nodes["Recorder 1-5"]);
            view.expand(dev);
            for (int r = 0; r < 60; ++r)
                QVERIFY(!view.isRowHidden(r, dev));
        } else if (meanwhile == QLatin1String("open all")) {
            model.ExpandAll();
            QCOMPARE(ModelShown(model, view).size(), shownAfterAll);
        } else if (meanwhile == QLatin1String("keyword")) {
            // Comes while rows from the first keyword may still be waiting to be let go. That work
            // must not show rows which the new keyword hides.
            model.SetFilterText(QStringLiteral("cam 9 of 3-"));
        }
        // What the view kept while filtering is let go of in later turns.
        QTRY_VERIFY(!model.IsReleasingRows());
        // Opens everything only after the release has ended, so the count below is the final
        // state: 9764 rows, or 81 under the new keyword.
        view.expandAll();
        QCOMPARE(ModelShown(model, view).size(), shownAfterAll);
    }

    // What the user ticks or closes while the next tree is built is what
    // that tree shows.
    void changesWhileStagedAreKept()
    {
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        auto n = BuildTree(model, DefaultTree());
        Check(model, n["c11"], true);
        view.expand(model.IndexOf(n["dev1"]));

        TreeStage stage;
        // Set before the first node is added, so nodes can find their saved state as they arrive.
        // What the user does to the live tree after this point is not in the snapshot, and
        // AdoptTree has to bring it in.
        stage.SetSnapshot(model.StateSnapshot());
        QHash<QString, TreeItem*> s;
        for (const FixtureNode& f : DefaultTree())
            AddFixtureNode(stage, s, f);
        Check(model, Find(model, "back yard"), true);
        Check(model, Find(model, "Fence"), true);
        view.collapse(model.IndexOf(n["dev1"]));
        view.setCurrentIndex(model.IndexOf(n["a32"]));
        // The stage's own nodes become the model's, as the check of the current node below shows.
        // The pointers in s therefore stay good, while those in n belong to the replaced tree.
        model.AdoptTree(stage, false, true);
        QCOMPARE(Checked(model), (QStringList{"Front Door", "back yard", "Fence"}));
        QVERIFY(!view.isExpanded(model.IndexOf(s["dev1"])));
        QVERIFY(view.isExpanded(model.IndexOf(s["orgA"])));
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));
        QCOMPARE(model.GetCurItem(), s["a32"]);

        // Only the current node changed while the next tree was built.
        TreeStage next;
        next.SetSnapshot(model.StateSnapshot());
        QHash<QString, TreeItem*> t;
        for (const FixtureNode& f : DefaultTree())
            AddFixtureNode(next, t, f);
        // The snapshot still has Fence as the current node, so the later choice must win over it.
        view.setCurrentIndex(model.IndexOf(s["c21"]));
        model.AdoptTree(next, false, true);
        QCOMPARE(model.GetCurItem(), t["c21"]);
        QCOMPARE(Checked(model), (QStringList{"Front Door", "back yard", "Fence"}));

        // Every tick cleared meanwhile: none comes back.
        TreeStage cleared;
        cleared.SetSnapshot(model.StateSnapshot());
        QHash<QString, TreeItem*> u;
        for (const FixtureNode& f : DefaultTree())
            AddFixtureNode(cleared, u, f);
        // The snapshot holds three ticks at this point. Adopting must follow the empty live state
        // and not the snapshot.
        model.ClearChecked();
        model.AdoptTree(cleared, false, true);
        QCOMPARE(Checked(model), QStringList());
        QCOMPARE(model.CheckedCount(), 0);
        // Only the ticks were cleared, so the current node is still carried over.
        QCOMPARE(model.GetCurItem(), u["c21"]);
    }

    // A replaced tree of many nodes is freed over later turns: the new tree
    // is whole at once and stays so, with its state, while the old goes,
    // and a model closed meanwhile takes the rest with it.
    void aReplacedTreeIsFreedInTurns()
    {
        TreeViewEx view;
        // Held by pointer so that the test can destroy the model at a chosen moment, while old
        // nodes are still waiting to be freed.
        auto model = std::make_unique<TreeModel>(&view, true);
        view.setModel(model.get());
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        {
            TreeStage big;
            StageRecorders(big, 3, 100, 40);
            // 12303 nodes, enough that replacing this tree cannot finish freeing it in one turn.
            // The stage ends with this block, so the model must not depend on it afterwards.
            QCOMPARE(big.Count(), 3 + 300 + 12000);
            model->AdoptTree(big, false, false);
        }
        QCOMPARE(model->rowCount(), 3);
        Check(*model, Find(*model, "Recorder 1-7"), true);
        view.expand(model->IndexOf(Find(*model, "Org 1")));

        TreeStage small;
        small.SetSnapshot(model->StateSnapshot());
        StageRecorders(small, 2, 10, 4);
        const int count = small.Count();
        model->AdoptTree(small, false, true);
        // Must be true straight after the adoption: the new tree is in place while the old nodes
        // still wait for later turns.
        QVERIFY(model->IsFreeingOldNodes());
        const QStringList names = Names(*model);
        QCOMPARE(names.size(), count);
        QCOMPARE(names.mid(0, 3), (QStringList{"Org 0", "Recorder 0-0", "Cam 0 of 0-0"}));
        // The tick went to the recorder and its 40 cameras in the big tree. The small tree has 4
        // cameras per recorder under the same ids, so the recorder and those 4 come back ticked,
        // and the other 36 find no node.
        QCOMPARE(Checked(*model), (QStringList{"Recorder 1-7", "Cam 0 of 1-7", "Cam 1 of 1-7", "Cam 2 of 1-7", "Cam 3 of 1-7"}));
        QVERIFY(view.isExpanded(model->IndexOf(Find(*model, "Org 1"))));
        QTRY_VERIFY(!model->IsFreeingOldNodes());
        QCOMPARE(Names(*model), names);
        QCOMPARE(model->CheckedCount(), CheckedFlags(*model));

        TreeStage again;
        StageRecorders(again, 3, 100, 40);
        // Puts a second large tree in place, only to have it replaced at once by a tiny one, so
        // that there is much left to free when the model is destroyed.
        model->AdoptTree(again, false, false);
        TreeStage last;
        StageRecorders(last, 1, 1, 1);
        model->AdoptTree(last, false, false);
        QVERIFY(model->IsFreeingOldNodes());
        QCOMPARE(Names(*model), (QStringList{"Org 0", "Recorder 0-0", "Cam 0 of 0-0"}));
        // Takes the view off the model before the model goes, so the view holds no indexes into
        // it.
        view.setModel(nullptr);
        // Destroyed in the middle of the freeing: the remaining nodes go with the model, and no
        // later turn may reach for it.
        model.reset();
    }

    // Nodes taken out of a tree being built are gone from its keys: the
    // state saved for them finds nothing to restore.
    void nodesRemovedFromAStageRestoreNothing_data()
    {
        QTest::addColumn<bool>("snapshot");
        QTest::newRow("found by key") << false;
        QTest::newRow("found as they came") << true;
    }

    void nodesRemovedFromAStageRestoreNothing()
    {
        QFETCH(bool, snapshot);
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        auto n = BuildTree(model, DefaultTree());
        Check(model, n["c11"], true);
        view.expand(model.IndexOf(n["dev1"]));
        view.setCurrentIndex(model.IndexOf(n["c12"]));

        TreeStage stage;
        // Without a snapshot the state is matched by key when the tree is adopted. With one, nodes
        // pick it up as they are added, so removing them must take back what they already found.
        if (snapshot)
            stage.SetSnapshot(model.StateSnapshot());
        QHash<QString, TreeItem*> s;
        for (const FixtureNode& f : DefaultTree())
            AddFixtureNode(stage, s, f);
        QCOMPARE(stage.Count(), DefaultTree().size());
        // Takes the node and its parent. Afterwards the pointers in s for dev1 and its channels
        // must not be used.
        stage.RemoveItem(s["dev1"], s["orgA"]);
        // Recorder One and its three children make 4.
        QCOMPARE(stage.Count(), DefaultTree().size() - 4);
        model.AdoptTree(stage, false, true);
        // Adoption empties the stage but leaves it a root without children.
        QCOMPARE(stage.Count(), 0);
        QVERIFY(!stage.Root()->HasChild());
        // The only tick and the current node were both under the removed recorder, so nothing of
        // either may return. The tree keeps both organisations, and Org Alpha has only Recorder
        // Two left.
        QCOMPARE(model.CheckedCount(), 0);
        QCOMPARE(model.GetCurItem(), nullptr);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.rowCount(model.IndexOf(s["orgA"])), 1);
    }

    void sortsByTypeThenNumberThenReading()
    {
        TreeViewEx view;
        TreeModel model(&view, false);
        view.setModel(&model);
        // Listed out of order on purpose, with the recorder before the organisations and higher
        // numbers before lower ones, so the expected order cannot come from the order of adding.
        const QVector<FixtureNode> nodes = {
            {"", "dev", 10, TREE_NODE_DEVICE, "Recorder", 0, 0},
            {"dev", "b", 102, TREE_NODE_CHANNEL, "Aaa", 0, 2},
            {"dev", "alarm", 103, TREE_NODE_ALARM_IN, "Alarm", 0, 0},
            {"dev", "a", 101, TREE_NODE_CHANNEL, "Zzz", 0, 1},
            {"", "org2", 2, TREE_NODE_ORG, "beta", 0, 0},
            {"", "org1", 1, TREE_NODE_ORG, "Alpha", 0, 0},
            {"org1", "y", 5, TREE_NODE_CHANNEL, "yard", 0, 9},
            {"org1", "x", 6, TREE_NODE_CHANNEL, "Xylo", 0, 1},
        };
        BuildTree(model, nodes, false, true);
        view.expandAll();
        // Type goes first: organisations before the recorder, and channels before the alarm input.
        // Within a type the number decides, so Zzz (1) comes before Aaa (2) and Xylo (1) before
        // yard (9). Alpha and beta have equal numbers and go by name.
        QCOMPARE(ModelShown(model, view), (QStringList{"Alpha", "Xylo", "yard", "beta", "Recorder", "Zzz", "Aaa", "Alarm"}));
    }

    void checkedIdsAndLookups()
    {
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        // One camera under two adjacent folders.
        const QVector<FixtureNode> nodes = {
            {"", "f1", 1, TREE_NODE_FOLDER, "Favourites", 0, 0},
            {"f1", "c1", 7, TREE_NODE_CHANNEL, "Cam", 0, 0},
            {"", "f2", 2, TREE_NODE_FOLDER, "History", 0, 0},
            {"f2", "c2", 7, TREE_NODE_CHANNEL, "Cam", 0, 0},
            {"f2", "c3", 9, TREE_NODE_CHANNEL, "Other", 0, 0},
        };
        auto n = BuildTree(model, nodes);
        model.SetCheckedIdList({7}, TREE_NODE_CHANNEL);
        QList<qint64> ids;
        model.GetCheckedIdList(ids, TREE_NODE_CHANNEL, true, true);
        QCOMPARE(ids, (QList<qint64>{7}));
        // The last argument asks for each id once. Turned off, both copies of Cam are listed. The
        // list passed in is replaced and not added to, or there would be three entries here.
        model.GetCheckedIdList(ids, TREE_NODE_CHANNEL, true, false);
        QCOMPARE(ids, (QList<qint64>{7, 7}));
        QVERIFY(model.IsChecked(n["f1"]));  // all its children
        QVERIFY(!model.IsChecked(n["f2"])); // Other is not
        QList<TreeItem*> items;
        model.GetCheckedItems(items, TREE_NODE_FOLDER);
        QCOMPARE(items, (QList<TreeItem*>{n["f1"]}));

        // An empty list clears every tick of the type. Favourites was ticked only through its
        // child and must lose its tick along with it.
        model.SetCheckedIdList({}, TREE_NODE_CHANNEL);
        QCOMPARE(CheckedFlags(model), 0);
        QCOMPARE(model.CheckedCount(), 0);

        // Type 26 finds the first node with the id, of any type, depth first.
        QVERIFY(model.SetCurItem(QVariant(qlonglong(2)), TREE_NODE_NONE));
        QCOMPARE(model.GetCurItem(), n["f2"]);
        QVERIFY(model.SetCurItem(QVariant(qlonglong(7)), TREE_NODE_CHANNEL));
        QCOMPARE(model.GetCurItem(), n["c1"]);
        // Id 7 belongs only to channels, so no recorder is found. A failed lookup returns false
        // and leaves the current node alone, which is why 7 is still read below.
        QVERIFY(!model.SetCurItem(QVariant(qlonglong(7)), TREE_NODE_DEVICE));
        QCOMPARE(model.GetCurItemId().toLongLong(), 7LL);

        std::list<qint64> visible;
        model.SetFilterText(QStringLiteral("other"));
        model.GetVisibleIdList(TREE_NODE_CHANNEL, visible);
        // Other, with id 9, is the only channel the keyword leaves shown.
        QCOMPARE(QList<qint64>(visible.begin(), visible.end()), (QList<qint64>{9}));
        visible.clear();
        model.SetFilterText(QString());
        model.GetVisibleIdList(TREE_NODE_FOLDER, visible); // top-level nodes are not listed
        QVERIFY(visible.empty());
    }

    // Setting the checked ids replaces whatever was checked before, and the
    // unique list names a resource once however far apart its copies sit.
    void setCheckedIdsReplacesAndListsOnce()
    {
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        const QVector<FixtureNode> nodes = {
            {"", "f1", 1, TREE_NODE_FOLDER, "Favourites", 0, 0},
            {"f1", "c1", 7, TREE_NODE_CHANNEL, "Cam", 0, 0},
            {"f1", "c4", 9, TREE_NODE_CHANNEL, "Other", 0, 1},
            {"", "f2", 2, TREE_NODE_FOLDER, "History", 0, 0},
            {"f2", "c2", 8, TREE_NODE_CHANNEL, "Gate", 0, 0},
            {"f2", "c3", 7, TREE_NODE_CHANNEL, "Cam", 0, 1},
        };
        auto n = BuildTree(model, nodes);
        // Ticking a folder ticks its shown children, so these two calls tick all six nodes.
        Check(model, n["f1"], true); // Cam and Other
        Check(model, n["f2"], true); // Gate and Cam again
        QList<qint64> ids;
        model.GetCheckedIdList(ids, TREE_NODE_CHANNEL, true, false);
        QCOMPARE(ids, (QList<qint64>{7, 9, 8, 7}));
        model.GetCheckedIdList(ids, TREE_NODE_CHANNEL, true, true);
        // The second 7 is dropped although 9 and 8 stand between the copies; comparing only
        // neighbours would miss it. The first place of each id is kept.
        QCOMPARE(ids, (QList<qint64>{7, 9, 8}));
        model.GetCheckedIdList(ids, TREE_NODE_CHANNEL, false, true);
        // With the third argument off no order is expected, so the test checks only that the three
        // ids differ.
        QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size());
        QCOMPARE(ids.size(), 3);

        model.SetCheckedIdList({7}, TREE_NODE_CHANNEL);
        // Both copies of the camera are ticked. Neither folder is, since Other and Gate beside
        // them are not.
        QCOMPARE(Checked(model), (QStringList{"Cam", "Cam"}));
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));
        model.GetCheckedIdList(ids, TREE_NODE_CHANNEL, true, true);
        QCOMPARE(ids, (QList<qint64>{7}));

        // Under a filter the hidden checks go as well.
        model.SetFilterText(QStringLiteral("gate"));
        Check(model, n["c2"], true);
        // Camera 9 is hidden at this moment and gets its tick all the same. Gate, just ticked, and
        // both hidden copies of Cam lose theirs.
        model.SetCheckedIdList({9}, TREE_NODE_CHANNEL);
        model.SetFilterText(QString());
        QCOMPARE(Checked(model), (QStringList{"Other"}));
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));
    }

    // The checked nodes are known after a reset of the views (Refresh) and
    // forgotten with a removed subtree.
    void checkedNodesOutliveResetsAndLeaveWithTheirSubtree()
    {
        TreeViewEx view;
        TreeModel model(&view, true);
        view.setModel(&model);
        const QVector<FixtureNode> nodes = {
            {"", "f1", 1, TREE_NODE_FOLDER, "Favourites", 0, 0},
            {"f1", "c1", 7, TREE_NODE_CHANNEL, "Cam", 0, 0},
            {"f1", "c2", 8, TREE_NODE_CHANNEL, "Gate", 0, 1},
            {"", "f2", 2, TREE_NODE_FOLDER, "History", 0, 0},
            {"f2", "c3", 9, TREE_NODE_CHANNEL, "Other", 0, 0},
        };
        auto n = BuildTree(model, nodes);
        Check(model, n["f1"], true);
        Check(model, n["c3"], true);
        model.Refresh();
        QList<qint64> ids;
        model.GetCheckedIdList(ids, TREE_NODE_CHANNEL, false, false);
        // The ids were asked for without an order, so they are sorted before comparing.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<qint64>{7, 8, 9}));
        // Three cameras and both folders: History is ticked through its only child.
        QCOMPARE(model.CheckedCount(), 5);

        // The removed camera was ticked. Its entry must leave the model's record of ticked nodes
        // as well, or GetCheckedItems would hand out a pointer to a node that is gone.
        QVERIFY(model.removeRows(0, 1, model.IndexOf(n["f1"]))); // Cam
        QCOMPARE(model.CheckedCount(), CheckedFlags(model));
        QList<TreeItem*> items;
        model.GetCheckedItems(items, TREE_NODE_CHANNEL);
        QCOMPARE(QSet<TreeItem*>(items.begin(), items.end()), (QSet<TreeItem*>{n["c2"], n["c3"]}));
        model.ClearChecked();
        QCOMPARE(CheckedFlags(model), 0);
        QCOMPARE(model.CheckedCount(), 0);
    }

    void subclassesChangeOneRole()
    {
        TreeViewEx view;
        LiveTreeModel live(&view, false);
        // The model reads the panel's own map, so a window added or removed there shows in the
        // next data call without a rebuild.
        live.playRegistry = LiveVideoChnPanel::GetPlayWndMap();
        auto n = BuildTree(live, DefaultTree());
        // The id of Gate in the fixture. It needs more than 32 bits, so it must be carried whole
        // on its way to the map.
        const qint64 gate = 0x500000007LL;
        // No window stands behind 42. It is a value to store and to match again on removal.
        LiveVideoChnPanel::AddPlayWindow(gate, reinterpret_cast<N_HWND>(quintptr(42)));
        QCOMPARE(live.IndexOf(n["c31"]).data(Qt::UserRole + 1).toBool(), true);
        QCOMPARE(live.IndexOf(n["c11"]).data(Qt::UserRole + 1).toBool(), false);
        QCOMPARE(live.IndexOf(n["dev1"]).data(Qt::UserRole + 1).toBool(), false);
        // The map is reached through a static function and outlives this test's models, so the
        // entry has to be taken out again.
        LiveVideoChnPanel::RemovePlayWindow(reinterpret_cast<N_HWND>(quintptr(42)));
        QCOMPARE(live.IndexOf(n["c31"]).data(Qt::UserRole + 1).toBool(), false);
        QVERIFY(!live.data(QModelIndex(), Qt::UserRole + 1).isValid());

        CustomTreeModel custom(&view, false);
        auto c = BuildTree(custom, DefaultTree());
        // Both nodes are channels, so the colour comes from the data of each node and not from its
        // type.
        QCOMPARE(custom.IndexOf(c["c11"]).data(Qt::ForegroundRole).value<QColor>(), QColor(0x93, 0x9F, 0xB1));
        QCOMPARE(custom.IndexOf(c["c21"]).data(Qt::ForegroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0xFF));
    }
};

CORVANE_TEST(TestTreeModel)
#include "tst_treemodel.moc"
