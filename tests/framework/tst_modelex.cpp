/*
 * Checks sorting, filtering, flags, row colours and device status texts of the table models.
 * RowModel can move rows in two ways, by single swaps or in bulk, and both must end in the same
 * order; a bubble sort written here serves as the reference for it. Filtering hides rows in the
 * TableViewEx and leaves them in the model, so the filter tests first set the model on a view. In
 * each test the view is declared before its model, so the model is destroyed first.
 */
#include "testenv.h"
#include "testmain.h"
#include "rowmodel.h"

#include "core/style_sheet.h"
#include "framework/tableviewex.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>

namespace {

// Column 0 is the one with check boxes, and its heading is reported as empty text. The others are
// reported with three spaces in front, such as "   Name".
const QStringList kHeaders = {QStringLiteral("\u221A"), QStringLiteral("Name"), QStringLiteral("Address"),
                              QStringLiteral("Channels")};

QList<QStringList> Records(const QList<QStringList>& cells)
{
    QList<QStringList> out;
    for (const QStringList& c : cells)
        out << (QStringList() << QString() << c);
    return out;
}

// The ordering exactly as a bubble sort of adjacent swaps makes it, with the
// number of swaps: the reference the fast sort must match.
QStringList BubbleSorted(QStringList keys, int nType, Qt::SortOrder order, int* pSwaps)
{
    int swaps = 0;
    // Each pass brings one more key to its final place at the end, so the inner loop gets shorter.
    // The size is signed: an empty list gives a limit of -1 and no pass at all.
    for (int i = 0; i < keys.size() - 1; ++i)
        for (int j = 0; j < keys.size() - 1 - i; ++j) {
            const int rc = ModelEx::CompareText(keys.at(j), keys.at(j + 1), nType);
            // Equal keys are left alone in both directions, so they keep their input order.
            // Descending, b A c B goes to b c A B, then b c B A, then c b B A: three swaps, with b
            // still before B.
            if ((order == Qt::AscendingOrder && rc > 0) || (order == Qt::DescendingOrder && rc < 0)) {
                keys.swapItemsAt(j, j + 1);
                ++swaps;
            }
        }
    if (pSwaps)
        *pSwaps = swaps;
    return keys;
}

// Draws from small sets on purpose: ties are what tells a stable sort from an unstable one.
QString RandomKey(QRandomGenerator& rng, int nType)
{
    // About one key in five is "n/a", which counts as 0 in a numeric sort and so ties with a real
    // "0".
    if (nType == 1)
        return rng.bounded(5) == 0 ? QStringLiteral("n/a") : QString::number(rng.bounded(40));
    if (nType == 2)
        return QStringLiteral("%1.%2.0.%3").arg(rng.bounded(3) * 100).arg(rng.bounded(2)).arg(rng.bounded(6));
    // "cam" and "Cam" differ only in case and compare as equal, though the rows stay distinct.
    static const QStringList parts = {QStringLiteral("cam"), QStringLiteral("Cam"), QStringLiteral("b"),
                                      QString::fromUtf8("大门"), QString::fromUtf8("安"), QStringLiteral("2")};
    return parts.at(rng.bounded(parts.size())) + parts.at(rng.bounded(parts.size()));
}

} // namespace

class TestModelEx : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void passesTheModelTester()
    {
        TableViewEx view;
        RowModel model(&view, kHeaders, RowModel::Bulk);
        // The tester follows the model's signals and fails the running test when the model
        // contradicts itself. That is why the steps below, which fill, sort, filter, shrink and
        // empty the model, need no checks of their own.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.setModel(&model);
        model.SetRecords(Records({{"b", "10.0.0.2", "4"}, {"a", "10.0.0.1", "16"}}));
        model.SetSortType(3, ModelEx::SortNumber);
        model.sort(3, Qt::DescendingOrder);
        model.SetFilterText(QStringLiteral("a"));
        model.SetRecords(Records({{"c", "", ""}}));
        model.SetRecords({});
        // Built without a mode, this model sorts by single swaps, so the tester sees that path as
        // well.
        RowModel swapping(&view, kHeaders);
        QAbstractItemModelTester tester2(&swapping, QAbstractItemModelTester::FailureReportingMode::QtTest);
        swapping.SetRecords(Records({{"b", "", ""}, {"a", "", ""}}));
        swapping.sort(1);
    }

    void sortsByColumnType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("numbers: 9 before 10, text is 0")
            << 1 << 0 << QStringList{"10", "9", "x", "2"} << QStringList{"x", "2", "9", "10"};
        QTest::newRow("numbers descending") << 1 << 1 << QStringList{"10", "9", "x", "2"} << QStringList{"10", "9", "2", "x"};
        QTest::newRow("IPv4 by value")
            << 2 << 0 << QStringList{"192.168.1.2", "10.0.0.5", "9.255.255.255"}
            << QStringList{"9.255.255.255", "10.0.0.5", "192.168.1.2"};
        QTest::newRow("text ignores case") << 0 << 0 << QStringList{"b", "A", "c", "B"} << QStringList{"A", "b", "B", "c"};
        // b and B compare as equal, so they stay in input order although the direction is
        // reversed: simply reversing the ascending result would give B before b.
        QTest::newRow("text descending keeps equal keys in order")
            << 0 << 1 << QStringList{"b", "A", "c", "B"} << QStringList{"c", "b", "B", "A"};
        // As text "1" sorts before "9", so "10" comes first; a numeric sort would give the
        // opposite.
        QTest::newRow("unknown type sorts as text") << 7 << 0 << QStringList{"9", "10"} << QStringList{"10", "9"};
    }

    void sortsByColumnType()
    {
        QFETCH(int, type);
        QFETCH(int, order);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, sorted);
        // Both ways of moving rows must give the same result for each data row, so each gets a
        // view and a model of its own.
        for (RowModel::Mode mode : {RowModel::Swapping, RowModel::Bulk}) {
            TableViewEx view;
            RowModel model(&view, kHeaders, mode);
            view.setModel(&model);
            QList<QStringList> cells;
            for (const QString& k : keys)
                cells << QStringList{QString(), k, k, k};
            model.SetRecords(cells);
            model.SetSortType(2, type);
            model.sort(2, Qt::SortOrder(order));
            QCOMPARE(model.Column(2), sorted);
            QCOMPARE(model.SortColumn(), 2);
            QCOMPARE(model.SortOrder(), order);
        }
    }

    // Random tables with many equal keys: the fast sort gives the bubble
    // sort's order, and the swapping path makes exactly its swaps.
    void matchesTheAdjacentSwapOrder()
    {
        // The fixed seed gives the same tables on each run, so a failing round can be repeated.
        QRandomGenerator rng(20240611);
        for (int type : {0, 1, 2}) {
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                for (int round = 0; round < 20; ++round) {
                    // Sizes run from 0 to 59, so empty and single-row tables can come up too.
                    const int n = int(rng.bounded(60));
                    QList<QStringList> cells;
                    QStringList keys;
                    for (int i = 0; i < n; ++i) {
                        const QString key = RandomKey(rng, type);
                        keys << key;
                        cells << QStringList{QString(), key, QString::number(i)}; // column 2 tells rows apart
                    }
                    int expectedSwaps = 0;
                    // Only the swap count is used here. The sorted keys alone could not show
                    // whether equal rows had changed places; the row tags below can.
                    BubbleSorted(keys, type, order, &expectedSwaps);
                    // Reference order of whole rows: bubble-sort the row tags along.
                    QStringList tagged;
                    {
                        // The same bubble sort on whole rows: cell 1 is the key that is compared,
                        // cell 2 the row's original number. The numbers read off afterwards are
                        // the exact order that both models must reach.
                        QList<QStringList> rows = cells;
                        for (int i = 0; i < rows.size() - 1; ++i)
                            for (int j = 0; j < rows.size() - 1 - i; ++j) {
                                const int rc = ModelEx::CompareText(rows[j][1], rows[j + 1][1], type);
                                if ((order == Qt::AscendingOrder && rc > 0) || (order == Qt::DescendingOrder && rc < 0))
                                    rows.swapItemsAt(j, j + 1);
                            }
                        for (const QStringList& r : rows)
                            tagged << r.at(2);
                    }
                    TableViewEx view;
                    RowModel swapping(&view, {QStringLiteral("\u221A"), QStringLiteral("Key"), QStringLiteral("Tag")});
                    RowModel bulk(&view, {QStringLiteral("\u221A"), QStringLiteral("Key"), QStringLiteral("Tag")},
                                  RowModel::Bulk);
                    swapping.SetSortType(1, type);
                    bulk.SetSortType(1, type);
                    swapping.SetRecords(cells);
                    bulk.SetRecords(cells);
                    swapping.sort(1, order);
                    bulk.sort(1, order);
                    QCOMPARE(swapping.Column(2), tagged);
                    QCOMPARE(bulk.Column(2), tagged);
                    // The swapping model must make one swap for each swap of neighbours in the
                    // reference, no more and no fewer, while the bulk model must reach the same
                    // order without a single one.
                    QCOMPARE(swapping.swaps, expectedSwaps);
                    QCOMPARE(bulk.swaps, 0);
                }
            }
        }
    }

    void tinyTablesEmitNoSwap()
    {
        for (int n : {0, 1}) {
            TableViewEx view;
            RowModel model(&view, kHeaders, RowModel::Bulk);
            view.setModel(&model);
            QList<QStringList> cells;
            for (int i = 0; i < n; ++i)
                cells << QStringList{QString(), "z", "", ""};
            model.SetRecords(cells);
            model.sort(1, Qt::DescendingOrder);
            QCOMPARE(model.swaps, 0);
            QCOMPARE(model.bulkCalls, 0);
            // Even with nothing to move, the column and direction are remembered, because a later
            // SetRecords sorts the new rows by them.
            QCOMPARE(model.SortColumn(), 1);
            QCOMPARE(model.SortOrder(), int(Qt::DescendingOrder));
        }
        // Already in order: nothing to move.
        TableViewEx view;
        RowModel model(&view, kHeaders, RowModel::Bulk);
        // The two equal "a" rows matter: ties must count as being in order, or the model would
        // start a bulk move for nothing.
        model.SetRecords(Records({{"a", "", ""}, {"a", "", ""}, {"b", "", ""}}));
        model.sort(1);
        QCOMPARE(model.bulkCalls, 0);
    }

    void firstSortTypeOfAColumnWins()
    {
        TableViewEx view;
        RowModel model(&view, kHeaders);
        model.SetSortType(3, ModelEx::SortNumber);
        // The second type for the same column is ignored. The result, 9 before 10, also shows that
        // the column is not sorted as text.
        model.SetSortType(3, ModelEx::SortIpv4);
        model.SetRecords(Records({{"", "", "10"}, {"", "", "9"}}));
        model.sort(3);
        QCOMPARE(model.Column(3), (QStringList{"9", "10"}));
    }

    void filterKeepsMatchingRows()
    {
        TableViewEx view;
        RowModel model(&view, kHeaders);
        view.setModel(&model);
        // The filter looks at more than one column and ignores case: "cam" matches row 0 through
        // "Camera 1" in column 3 and row 2 through "CAMPUS" in column 1, while row 1 has no match.
        model.SetRecords(Records({{"Door", "10.0.0.1", "Camera 1"}, {"Hall", "10.0.0.2", "Mic"}, {"CAMPUS", "", ""}}));
        model.SetFilterText(QStringLiteral("cam"));
        QVERIFY(!view.isRowHidden(0));
        QVERIFY(view.isRowHidden(1));
        QVERIFY(!view.isRowHidden(2));
        QCOMPARE(model.FilterText(), QStringLiteral("cam"));
        // An empty filter matches everything, so the row hidden before must come back.
        model.SetFilterText(QString());
        for (int r = 0; r < 3; ++r)
            QVERIFY(!view.isRowHidden(r));
    }

    // A filter typed before the records arrive is kept and applied by the
    // refresh that brings them (the old filter must not come back).
    void filterTypedOnAnEmptyModelIsKept()
    {
        TableViewEx view;
        RowModel model(&view, kHeaders);
        view.setModel(&model);
        model.SetRecords(Records({{"Hall", "", ""}}));
        model.SetFilterText(QStringLiteral("hall"));
        model.SetRecords({});
        model.SetFilterText(QStringLiteral("door"));
        QCOMPARE(model.FilterText(), QStringLiteral("door"));
        // The records tell the two filters apart: under "hall" row 0 would show and row 1 would be
        // hidden, under "door" it is the other way round.
        model.SetRecords(Records({{"Hall", "", ""}, {"Door 2", "", ""}}));
        QVERIFY(view.isRowHidden(0));
        QVERIFY(!view.isRowHidden(1));

        // A model may have no view at all; the filter text is then just stored.
        RowModel viewless(nullptr, kHeaders);
        viewless.SetFilterText(QStringLiteral("x"));
        QCOMPARE(viewless.FilterText(), QStringLiteral("x"));
    }

    void refreshKeepsSortAndFilter()
    {
        TableViewEx view;
        RowModel model(&view, kHeaders, RowModel::Bulk);
        view.setModel(&model);
        model.SetSortType(3, ModelEx::SortNumber);
        model.SetRecords(Records({{"cam a", "", "3"}, {"hall", "", "1"}}));
        model.sort(3, Qt::DescendingOrder);
        model.SetFilterText(QStringLiteral("CAM"));
        // The new rows arrive as 1, 20, 5 and are sorted again to 20, 5, 1, in numeric order,
        // since text would put 5 first. Hiding must follow the sorted places: "door" came last but
        // now stands in row 1, so that is the row to hide.
        model.SetRecords(Records({{"cam b", "", "1"}, {"cam c", "", "20"}, {"door", "", "5"}}));
        QCOMPARE(model.Column(3), (QStringList{"20", "5", "1"}));
        QVERIFY(!view.isRowHidden(0));
        QVERIFY(view.isRowHidden(1));
        QVERIFY(!view.isRowHidden(2));
    }

    void headersAndFlags()
    {
        TableViewEx view;
        RowModel model(&view, kHeaders);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("   Name"));
        // Section 9 lies beyond the four headings and gives an invalid value instead of an
        // out-of-range read.
        QVERIFY(!model.headerData(9, Qt::Horizontal).isValid());
        model.SetRecords(Records({{"a", "", ""}}));
        QCOMPARE(model.flags(model.index(0, 0)),
                 Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
        model.SetCheckable(false);
        QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        // Switching the check boxes off in the model reaches the view as well. Sorting is enabled
        // on the view though the test neither asks for it nor sets the model there, so it comes
        // with constructing the model on that view.
        QVERIFY(!view.IsCheckable());
        QVERIFY(view.isSortingEnabled());
    }

    void rowColoursFollowTheHoveredRow()
    {
        TableViewEx view;
        RowModel model(&view, kHeaders);
        view.setModel(&model);
        model.SetRecords(Records({{"a", "", ""}, {"b", "", ""}}));
        StyleSheet* style = StyleSheet::GetInstance();
        model.SetHoverRow(1);
        QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), style->GetColor(STYLE_ROW_ALTERNATE));
        QCOMPARE(model.index(0, 2).data(Qt::BackgroundRole).value<QColor>(), style->GetColor(STYLE_ROW));
        QCOMPARE(model.index(0, 2).data(Qt::ForegroundRole).value<QColor>(), style->GetColor(STYLE_TABLE_TEXT));
        QVERIFY(!model.index(0, 2).data(Qt::DisplayRole).isValid());
        // Emitted by hand in place of real mouse movement. The model listens to this signal of its
        // view and forgets the hovered row, so row 1 returns to the plain row colour.
        emit view.mouse_over_reset();
        QCOMPARE(model.index(1, 2).data(Qt::BackgroundRole).value<QColor>(), style->GetColor(STYLE_ROW));
    }

    void statusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The alarm wording needs both one of these two statuses and kind 8; the same 5116 with
        // kind 1 is plain "Online".
        QTest::newRow("5116, kind 8") << 5116 << 8 << "Online(bind alarm fail)";
        QTest::newRow("5095, kind 8") << 5095 << 8 << "Online(bind alarm fail)";
        QTest::newRow("5116, kind 1") << 5116 << 1 << "Online";
        QTest::newRow("0, kind 8") << 0 << 8 << "Online";
        QTest::newRow("offline") << 2019 << 8 << "Offline(camera offline)";
    }

    void statusTexts()
    {
        QFETCH(int, status);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(ModelEx::GetDevStatusText(status, kind), text);
        // A result held by reference stays as it was after another call.
        const QString& held = ModelEx::GetDevStatusText(status, kind);
        // Asks for a text that is sure to differ: offline for the online rows, online for the
        // offline one. If the function handed out a reference to one shared string, this call
        // would overwrite held; a returned value is kept alive by the const reference.
        const QString other = ModelEx::GetDevStatusText(status == 2019 ? 0 : 2019, kind);
        QVERIFY(other != text);
        QCOMPARE(held, text);
    }

    void statusColours_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("styleId");
        QTest::newRow("0") << 0 << 656;
        // The colour depends on the status alone: 5095 and 5116 share the colour of 0, even though
        // their text can report an alarm failure.
        QTest::newRow("5095") << 5095 << 656;
        QTest::newRow("5116") << 5116 << 656;
        QTest::newRow("2019") << 2019 << 657;
        // A negative status gets the same colour as the offline one.
        QTest::newRow("-1") << -1 << 657;
    }

    void statusColours()
    {
        QFETCH(int, status);
        QFETCH(int, styleId);
        QCOMPARE(ModelEx::GetDevStatusColor(status), StyleSheet::GetInstance()->GetColor(styleId));
    }
};

CORVANE_TEST(TestModelEx)
#include "tst_modelex.moc"
