/*
 * Drives a LayoutManager over a real QGridLayout and reads back from the grid where the panes
 * ended up. Area builds the widgets and turns cells and stretch factors into short strings, so a
 * data row can state a whole layout as text. The custom layout tests store a record through
 * SimControl under an id from 27 to 29, then set that id, so the record reaches the manager by way
 * of the service. The slots share one service and the session opened in initTestCase; a slot that
 * logs out has to log in again. Log checks compare a count taken before the call with one taken
 * after it.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "video/layout_manager.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

// A play area of 64 plain panes on a grid.
struct Area
{
    // The panes start as plain children of the host, in no grid cell. A cell read back later was
    // therefore given by the manager, and a pane it never placed reads "-".
    Area()
    {
        host.reset(new QWidget);
        grid = new QGridLayout(host.get());
        for (int i = 0; i < 64; ++i) {
            auto* pane = new QWidget(host.get());
            pane->setObjectName(QStringLiteral("pane%1").arg(i));
            panes << pane;
        }
        manager.reset(new LayoutManager(grid));
        manager->SetPaneList(panes);
    }

    // "r,c,rs,cs" of pane k, or "-" when it is not in the grid.
    QString Cell(QWidget* pane) const
    {
        // indexOf() gives -1 for a widget the layout does not hold, and getItemPosition() may be
        // asked only for an index that exists.
        const int idx = grid->indexOf(pane);
        if (idx < 0)
            return QStringLiteral("-");
        int r, c, rs, cs;
        grid->getItemPosition(idx, &r, &c, &rs, &cs);
        return QStringLiteral("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
    }
    // Goes by the order of the fixture's own list. A pane without a cell adds "-" instead of being
    // skipped, so the entries after it keep their place in the comparison.
    QString Cells(int n) const
    {
        QStringList out;
        for (int k = 0; k < n; ++k)
            out << Cell(panes.at(k));
        return out.join(QLatin1Char(' '));
    }
    // Eight row factors, a slash, eight column factors: a 2 x 2 layout reads "11000000/11000000".
    // Reading all eight also shows a factor left over from a larger layout set before.
    QString Stretch() const
    {
        QString s;
        for (int i = 0; i < 8; ++i)
            s += QString::number(grid->rowStretch(i));
        s += QLatin1Char('/');
        for (int i = 0; i < 8; ++i)
            s += QString::number(grid->columnStretch(i));
        return s;
    }
    // isHidden() reads the pane's own flag. isVisible() would be false for all of them, as the
    // host window is never shown here.
    int ShownPanes() const
    {
        int n = 0;
        for (QWidget* p : panes)
            n += p->isHidden() ? 0 : 1;
        return n;
    }
    // Counted apart from ShownPanes() because a hidden pane can still hold a grid cell, and a
    // shown one can be without any.
    int GridPanes() const
    {
        int n = 0;
        for (QWidget* p : panes)
            n += grid->indexOf(p) >= 0 ? 1 : 0;
        return n;
    }

    // Owns the grid and the panes as their Qt parent. Members are destroyed in reverse order, so
    // the manager goes first, while the widgets it was given still exist.
    std::unique_ptr<QWidget> host;
    QGridLayout* grid;
    QList<QWidget*> panes;
    std::unique_ptr<LayoutManager> manager;
};

// Expected cells of an n x n layout with one cell per pane, left to right and then down. For n =
// 3, pane 5 is at 5 / 3 = 1 and 5 % 3 = 2, so "1,2,1,1".
QString RowMajor(int n)
{
    QStringList out;
    for (int k = 0; k < n * n; ++k)
        out << QStringLiteral("%1,%2,1,1").arg(k / n).arg(k % n);
    return out.join(QLatin1Char(' '));
}

// The counterpart of Area::Stretch() for a layout that uses the first rows and columns:
// StretchOf(2, 3) is "11000000/11100000".
QString StretchOf(int rows, int cols)
{
    QString s;
    for (int i = 0; i < 8; ++i)
        s += i < rows ? QLatin1Char('1') : QLatin1Char('0');
    s += QLatin1Char('/');
    for (int i = 0; i < 8; ++i)
        s += i < cols ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Counts over the whole log, which still holds the lines of earlier rows and slots. Callers
// subtract the count from before their call.
int LogCount(const QString& text)
{
    return TestEnv::ReadServiceLog().count(text);
}

} // namespace

// Layout id -> pane cells, custom layouts from the service, single-pane
// mode and swaps.
class TestLayoutManager : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once ahead of the other slots, and runs none of them if a check here
    // fails.
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // The cells are listed in pane order, and their number is also the expected pane count. Panes
    // are numbered row by row by their top left cell, so a large window in the middle takes a
    // middle number: in layout 14 it is pane 5.
    void standardLayouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("stretch");

        const QString four = RowMajor(2);
        QTest::newRow("0") << 0 << "0,0,1,1" << StretchOf(1, 1);
        // The panes span three grid rows while just row 0 has a stretch factor, hence StretchOf(1,
        // 2) and not StretchOf(3, 2).
        QTest::newRow("1") << 1 << "0,0,3,1 0,1,3,1" << StretchOf(1, 2);
        QTest::newRow("2") << 2 << "0,0,3,1 0,1,3,1 0,2,3,1" << StretchOf(1, 3);
        QTest::newRow("3") << 3 << four << StretchOf(2, 2);
        QTest::newRow("4") << 4 << "0,0,3,1 0,1,2,2 2,1,1,1 2,2,1,1" << StretchOf(3, 3);
        // Ids 5, 6, 21 and 30 are placed like 3, yet nCurLayout is expected to keep the id that
        // was asked for.
        QTest::newRow("5 like 3") << 5 << four << StretchOf(2, 2);
        QTest::newRow("6 like 3") << 6 << four << StretchOf(2, 2);
        QTest::newRow("21 like 3") << 21 << four << StretchOf(2, 2);
        QTest::newRow("30 like 3") << 30 << four << StretchOf(2, 2);
        QTest::newRow("7") << 7 << "0,0,3,1 0,1,3,1 0,2,1,1 1,2,1,1 2,2,1,1" << StretchOf(3, 3);
        QTest::newRow("8") << 8 << "0,0,2,2 0,2,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1" << StretchOf(3, 3);
        QTest::newRow("9") << 9 << "0,0,3,1 0,1,1,1 0,2,1,1 1,1,1,1 1,2,1,1 2,1,1,1 2,2,1,1" << StretchOf(3, 3);
        QTest::newRow("10") << 10 << "0,0,3,3 0,3,1,1 1,3,1,1 2,3,1,1 3,0,1,1 3,1,1,1 3,2,1,1 3,3,1,1" << StretchOf(4, 4);
        QTest::newRow("11") << 11 << RowMajor(3) << StretchOf(3, 3);
        QTest::newRow("12") << 12
                            << "0,0,4,4 0,4,1,1 1,4,1,1 2,4,1,1 3,4,1,1 4,0,1,1 4,1,1,1 4,2,1,1 4,3,1,1 4,4,1,1"
                            << StretchOf(5, 5);
        QTest::newRow("13") << 13
                            << "0,0,2,2 0,2,2,2 2,0,1,1 2,1,1,1 2,2,1,1 2,3,1,1 3,0,1,1 3,1,1,1 3,2,1,1 3,3,1,1"
                            << StretchOf(4, 4);
        QTest::newRow("14") << 14
                            << "0,0,1,1 0,1,1,1 0,2,1,1 0,3,1,1 1,0,1,1 1,1,2,2 1,3,1,1 2,0,1,1 2,3,1,1 "
                               "3,0,1,1 3,1,1,1 3,2,1,1 3,3,1,1"
                            << StretchOf(4, 4);
        QTest::newRow("15") << 15 << RowMajor(4) << StretchOf(4, 4);
        QTest::newRow("16") << 16
                            << "0,0,1,1 0,1,1,1 0,2,1,1 0,3,1,1 0,4,1,1 1,0,1,1 1,1,3,3 1,4,1,1 2,0,1,1 2,4,1,1 "
                               "3,0,1,1 3,4,1,1 4,0,1,1 4,1,1,1 4,2,1,1 4,3,1,1 4,4,1,1"
                            << StretchOf(5, 5);
        QTest::newRow("17") << 17 << RowMajor(5) << StretchOf(5, 5);
        // Three 2 x 2 windows, one of 3 x 3 and 28 single cells: 12 + 9 + 28 fills the 49 cells of
        // 7 x 7 with 32 panes.
        QTest::newRow("18") << 18
                            << "0,0,2,2 0,2,2,2 0,4,1,1 0,5,1,1 0,6,1,1 1,4,1,1 1,5,1,1 1,6,1,1 2,0,2,2 2,2,3,3 "
                               "2,5,1,1 2,6,1,1 3,5,1,1 3,6,1,1 4,0,1,1 4,1,1,1 4,5,1,1 4,6,1,1 "
                               "5,0,1,1 5,1,1,1 5,2,1,1 5,3,1,1 5,4,1,1 5,5,1,1 5,6,1,1 "
                               "6,0,1,1 6,1,1,1 6,2,1,1 6,3,1,1 6,4,1,1 6,5,1,1 6,6,1,1"
                            << StretchOf(7, 7);
        QTest::newRow("19") << 19 << RowMajor(6) << StretchOf(6, 6);
        QTest::newRow("20") << 20 << RowMajor(8) << StretchOf(8, 8);
    }
    void standardLayouts()
    {
        QFETCH(int, layout);
        QFETCH(QString, cells);
        Area area;
        // Start from a full area, so the switch must take panes out again.
        area.manager->SetLayout(VIDEO_LAYOUT_64, false);
        area.manager->SetLayout(static_cast<VIDEO_LAYOUT_E>(layout), false);
        // Counts the entries between single spaces, "0,0,3,1 0,1,3,1" giving 2. The table strings
        // split over several lines need their trailing space, or two entries would run together.
        const int n = cells.split(QLatin1Char(' ')).size();
        QCOMPARE(area.Cells(n), cells);
        QTEST(area.Stretch(), "stretch");
        QCOMPARE(area.manager->nShowPaneCount, n);
        QCOMPARE(area.manager->nCurLayout, layout);
        // Panes beyond the layout are hidden and out of the grid.
        QCOMPARE(area.ShownPanes(), n);
        // As the first n panes were found in their cells above, a total of n means that no later
        // pane still holds one.
        QCOMPARE(area.GridPanes(), n);
    }

    // Pane 3 is taken out behind the manager's back. It stays out after the unforced call, which
    // shows that call placed nothing, and returns to its cell with force.
    void sameLayoutWithoutForceIsKept()
    {
        Area area;
        area.manager->SetLayout(VIDEO_LAYOUT_16, false);
        area.grid->removeWidget(area.panes.at(3)); // a change only a re-placement would undo
        area.manager->SetLayout(VIDEO_LAYOUT_16, false);
        QCOMPARE(area.Cell(area.panes.at(3)), QStringLiteral("-"));
        area.manager->SetLayout(VIDEO_LAYOUT_16, true);
        QCOMPARE(area.Cell(area.panes.at(3)), QStringLiteral("0,3,1,1"));
    }

    // The cells run row by row. -1 is a window of one cell, and equal numbers from 0 up form one
    // window. The number does not choose the pane: the window numbered 5 in the first row becomes
    // pane 0, because its first cell comes first.
    void customLayouts_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QString>("expected");

        QTest::newRow("3 x 3 with a 2 x 2 window") << 3 << 3 << 6 << QList<int>{5, 5, -1, 5, 5, -1, -1, -1, -1}
                                                   << "0,0,2,2 0,2,1,1 1,2,1,1 2,0,1,1 2,1,1,1 2,2,1,1";
        // Window 9 covers the first two cells of row 1. Three single cells come before it, so it
        // is pane 3 at "1,0,1,2".
        QTest::newRow("window starting below the first row")
            << 2 << 3 << 5 << QList<int>{-1, -1, -1, 9, 9, -1} << "0,0,1,1 0,1,1,1 0,2,1,1 1,0,1,2 1,2,1,1";
        QTest::newRow("tall window on the right") << 3 << 2 << 4 << QList<int>{-1, 2, -1, 2, -1, 2}
                                                  << "0,0,1,1 0,1,3,1 1,0,1,1 2,0,1,1";
        // 0 is a window number like any other, so 64 zeros make one window and not 64 single
        // cells.
        QTest::newRow("one window over 8 x 8") << 8 << 8 << 1 << QList<int>(QVector<int>(64, 0).toList()) << "0,0,8,8";
    }
    void customLayouts()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, count);
        QFETCH(QList<int>, cells);
        QFETCH(QString, expected);
        QCOMPARE(SimControl::StoreCustomLayout(27, rows, cols, count, std::vector<int>(cells.begin(), cells.end())), 0);
        Area area;
        area.manager->SetLayout(static_cast<VIDEO_LAYOUT_E>(27), false);
        QCOMPARE(area.Cells(count), expected);
        QCOMPARE(area.Stretch(), StretchOf(rows, cols));
        // A usable record keeps its own id here, whereas a refused one leaves 11.
        QCOMPARE(area.manager->nCurLayout, 27);
        QCOMPARE(area.manager->nShowPaneCount, count);
        QCOMPARE(area.ShownPanes(), count);
    }

    void customLayoutIsReadEveryTime()
    {
        QCOMPARE(SimControl::StoreCustomLayout(28, 1, 2, 2, {-1, -1}), 0);
        Area area;
        area.manager->SetLayout(static_cast<VIDEO_LAYOUT_E>(28), false);
        QCOMPARE(area.manager->nShowPaneCount, 2);
        QCOMPARE(SimControl::StoreCustomLayout(28, 1, 3, 3, {-1, -1, -1}), 0);
        // The id is already current and force is false, which for a built-in layout would change
        // nothing. The third pane shows that the record was fetched again.
        area.manager->SetLayout(static_cast<VIDEO_LAYOUT_E>(28), false);
        QCOMPARE(area.manager->nShowPaneCount, 3);
        QCOMPARE(area.Cells(3), QStringLiteral("0,0,1,1 0,1,1,1 0,2,1,1"));
    }

    // Records the layout cannot use give the 9-pane layout; malformed ones
    // are refused with a log line instead of being read past their end.
    void unusableCustomRecords_data()
    {
        QTest::addColumn<int>("panes");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<bool>("logged");

        // This row and the next two lack rows or have fewer cells than rows x cols, 3 of 4 in the
        // last. They fall back without a log line, as an empty slot does.
        QTest::newRow("free slot") << 64 << 0 << 0 << 0 << QList<int>() << false;
        QTest::newRow("no rows") << 64 << 0 << 3 << 3 << QList<int>{-1, -1, -1} << false;
        QTest::newRow("cells missing") << 64 << 2 << 2 << 4 << QList<int>{-1, -1, -1} << false;
        QTest::newRow("more windows than panes") << 12 << 4 << 4 << 16 << QList<int>(QVector<int>(16, -1).toList()) << true;
        QTest::newRow("count above the panes") << 12 << 2 << 2 << 40 << QList<int>{-1, -1, -1, -1} << true;
        // The count of 2 is right, one window and one single cell, so the shape alone causes the
        // refusal: the box around the 3s is 2 x 2, but its last cell is -1.
        QTest::newRow("L-shaped window") << 64 << 2 << 2 << 2 << QList<int>{3, 3, 3, -1} << true;
        QTest::newRow("split window") << 64 << 1 << 3 << 2 << QList<int>{4, -1, 4} << true;
        QTest::newRow("cell out of range") << 64 << 1 << 2 << 2 << QList<int>{-7, -1} << true;
        // There are panes enough for 64, so this row depends on the count being compared with the
        // one window that the cells describe.
        QTest::newRow("count above its cells") << 64 << 1 << 1 << 64 << QList<int>{-1} << true;
        QTest::newRow("count below its cells") << 64 << 2 << 2 << 1 << QList<int>{-1, -1, -1, -1} << true;
    }
    void unusableCustomRecords()
    {
        QFETCH(int, panes);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, count);
        QFETCH(QList<int>, cells);
        QFETCH(bool, logged);
        QCOMPARE(SimControl::StoreCustomLayout(29, rows, cols, count, std::vector<int>(cells.begin(), cells.end())), 0);
        Area area;
        // Shortens the list before the first SetLayout(). Twelve panes are too few for the rows
        // that use them, but enough for the nine of the fallback.
        area.manager->SetPaneList(area.panes.mid(0, panes));
        const int before = LogCount(QStringLiteral("Invalid custom layout [29]"));
        area.manager->SetLayout(static_cast<VIDEO_LAYOUT_E>(29), false);
        // The fallback is recorded as layout 11, so the refused id 29 does not stay behind as the
        // current layout.
        QCOMPARE(area.manager->nCurLayout, 11);
        QCOMPARE(area.manager->nShowPaneCount, 9);
        QCOMPARE(area.Cells(9), RowMajor(3));
        QCOMPARE(area.GridPanes(), 9);
        QCOMPARE(LogCount(QStringLiteral("Invalid custom layout [29]")) - before, logged ? 1 : 0);
    }

    void unknownCustomGivesNinePanes()
    {
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout()); // the service then reads no layout
        Area area;
        area.manager->SetLayout(static_cast<VIDEO_LAYOUT_E>(22), false);
        QCOMPARE(area.manager->nCurLayout, 11);
        QCOMPARE(area.Cells(9), RowMajor(3));
        // Restores the session for the slots that run after this one.
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void singlePane()
    {
        Area area;
        area.manager->SetLayout(VIDEO_LAYOUT_1, false);
        // With VIDEO_LAYOUT_1 set, asking for pane 4 changes nothing: pane 0 keeps the cell.
        area.manager->ShowSinglePane(4);
        QCOMPARE(area.Cell(area.panes.at(0)), QStringLiteral("0,0,1,1"));
        QCOMPARE(area.Cell(area.panes.at(4)), QStringLiteral("-"));

        area.manager->SetLayout(VIDEO_LAYOUT_9, false);
        area.manager->ShowSinglePane(4);
        QCOMPARE(area.Cell(area.panes.at(4)), QStringLiteral("0,0,1,1"));
        QCOMPARE(area.GridPanes(), 1);
        QCOMPARE(area.ShownPanes(), 1);
        QCOMPARE(area.manager->nShowPaneCount, 1);
        // Single-pane mode leaves the layout id alone while the shown count drops to 1.
        // RefreshLayout() below relies on that id to bring back the nine panes.
        QCOMPARE(area.manager->nCurLayout, 11);
        QCOMPARE(area.Stretch(), StretchOf(1, 1));

        const int before = LogCount(QStringLiteral("Invalid pane [64]"));
        // Panes are numbered from 0 to 63, so 64 is the first number past the end. It is logged,
        // and the single pane stays as it was.
        area.manager->ShowSinglePane(64);
        QCOMPARE(LogCount(QStringLiteral("Invalid pane [64]")) - before, 1);
        QCOMPARE(area.GridPanes(), 1);

        area.manager->RefreshLayout();
        QCOMPARE(area.Cells(9), RowMajor(3));
        QCOMPARE(area.ShownPanes(), 9);
    }

    void swapFollowsCells()
    {
        Area area;
        area.manager->SetLayout(VIDEO_LAYOUT_6, false);
        QWidget* p0 = area.panes.at(0);
        QWidget* p5 = area.panes.at(5);
        // Position and span change hands together: p5 takes over the 2 x 2 cell and p0 the single
        // one at 2,2.
        area.manager->SwapPane(p0, p5);
        QCOMPARE(area.Cell(p5), QStringLiteral("0,0,2,2"));
        QCOMPARE(area.Cell(p0), QStringLiteral("2,2,1,1"));
        // Pane numbers follow the cells: a refresh keeps the swapped places.
        area.manager->RefreshLayout();
        QCOMPARE(area.Cell(p5), QStringLiteral("0,0,2,2"));
        QCOMPARE(area.Cell(p0), QStringLiteral("2,2,1,1"));

        // A pane not in the grid: the layout is re-applied and the call logged.
        const int before = LogCount(QStringLiteral("Invalid param (src: 0, des: -1)"));
        // The logged numbers are pane numbers after the first swap: p5 is now 0, and pane 40 has
        // no cell, hence -1.
        area.manager->SwapPane(p5, area.panes.at(40));
        QCOMPARE(LogCount(QStringLiteral("Invalid param (src: 0, des: -1)")) - before, 1);
        QCOMPARE(area.Cell(p5), QStringLiteral("0,0,2,2"));
    }

    // A count goes up to the next size on offer, not to the closest layout: 10 gives the 16 panes
    // of layout 15, although layout 12 has exactly ten. Counts above 64 stay at 20, and zero or
    // less gives 30.
    void layoutByNumber_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("layout");
        // clang-format off
        const int table[][2] = {{1, 0},   {2, 3},   {4, 3},   {5, 11},  {9, 11},  {10, 15}, {16, 15}, {17, 17},
                                {25, 17}, {26, 18}, {32, 18}, {33, 19}, {36, 19}, {37, 20}, {64, 20}, {500, 20},
                                {0, 30},  {-3, 30}};
        // clang-format on
        for (const auto& row : table)
            QTest::addRow("%d panes", row[0]) << row[0] << row[1];
    }
    void layoutByNumber()
    {
        QFETCH(int, count);
        // The enum is turned into int because QTEST needs the type that the column was declared
        // with.
        QTEST(int(LayoutManager::GetLayoutByNum(count)), "layout");
    }

    // Numbers from outside become layouts only when they name one.
    void layoutFromId_data()
    {
        // The column is 64 bits wide for the last row: 4294967296 + 3 cut to 32 bits would be 3, a
        // valid layout, so the range has to be checked before the id is narrowed.
        QTest::addColumn<long long>("id");
        QTest::addColumn<int>("layout");
        // clang-format off
        const long long table[][2] = {{0, 0}, {4, 4}, {5, 30}, {6, 6}, {21, 21}, {22, 22}, {29, 29}, {30, 30},
                                      {-1, 30}, {-5, 30}, {99999, 30}, {4294967296LL + 3, 30}};
        // clang-format on
        for (const auto& row : table)
            QTest::addRow("%lld", row[0]) << row[0] << int(row[1]);
    }
    void layoutFromId()
    {
        QFETCH(long long, id);
        QTEST(int(LayoutManager::LayoutFromId(id)), "layout");
    }

    void missingGridIsLogged()
    {
        LayoutManager manager(nullptr);
        const int before = LogCount(QStringLiteral("pContainer is null"));
        manager.SetLayout(VIDEO_LAYOUT_4, false);
        QCOMPARE(LogCount(QStringLiteral("pContainer is null")) - before, 1);
        // The call without a grid ends before the requested id is taken over, so no layout counts
        // as current.
        QCOMPARE(manager.nCurLayout, -1);
    }
};

CORVANE_TEST(TestLayoutManager)
#include "tst_layoutmanager.moc"
