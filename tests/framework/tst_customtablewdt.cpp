/*
 * Drives a table that has a check box per row in column 0 and a check-all box in its header, and
 * verifies that the two stay in step. Fill builds the rows and connects each box to
 * slotAllCheckedChanged, through which the table works out the common state and reports it by
 * AllCheckedChanged. Tests toggle the rows by a real click or by CheckAllTableRow and read them
 * back with IsRowChecked, GetCheckedIds and a signal spy. Toggling and collecting ids work only
 * after SetCheckAllEnabled(true), so the tests of these call it first.
 */
#include "testenv.h"
#include "testmain.h"

#include "framework/tableviewheaderex.h"
#include "widgets/customcheck.h"
#include "framework/customtablewdt.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

namespace {

// A table as the forms fill it: a box per row in column 0 (bare, centred or
// a caption composite wrapped in a container), each reporting to the table.
void Fill(CustomTableWdt& table, int nRows, const QList<int>& checkedRows = {})
{
    table.setColumnCount(2);
    table.setRowCount(nRows);
    for (int r = 0; r < nRows; ++r) {
        QTableWidgetItem* item = new TableWidgetItemEx(QStringLiteral("row %1").arg(r));
        // GetCheckedIds returns this value. It is the row number plus one, so row 0 has id 1 and
        // the last of 1000 rows has id 1000.
        item->setData(Qt::UserRole, r + 1);
        table.setItem(r, 0, item);
        QWidget* cell = nullptr;
        // Three rows are enough to cover all the shapes: row 0 has a bare box, row 1 a centred
        // one, row 2 a composite wrapped in a container, and row 3 starts over.
        switch (r % 3) {
        case 0: cell = new QCheckBox; break;
        case 1: cell = new CustomCenterCheck(nullptr); break;
        default: cell = new CustomCheck(nullptr); break;
        }
        table.SetCellWidget(r, 0, cell, r % 3 == 2);
        QCheckBox* box = qobject_cast<QCheckBox*>(cell) ? qobject_cast<QCheckBox*>(cell) : cell->findChild<QCheckBox*>();
        // The state is set before the box is connected, so filling runs no slot and sends no
        // signal. The header does not know about these checks until something calls
        // slotAllCheckedChanged.
        box->setChecked(checkedRows.contains(r));
        QObject::connect(box, SIGNAL(stateChanged(int)), &table, SLOT(slotAllCheckedChanged(int)));
    }
}

// GetCellWidget already looks through the container of a wrapped cell; what is left is either the
// box itself or a widget with the box as a child. The row must have a cell widget.
QCheckBox* BoxOf(CustomTableWdt& table, int nRow)
{
    QWidget* cell = table.GetCellWidget(nRow, 0);
    QCheckBox* box = qobject_cast<QCheckBox*>(cell);
    return box ? box : cell->findChild<QCheckBox*>();
}

TableViewHeaderEx* Header(CustomTableWdt& table)
{
    return qobject_cast<TableViewHeaderEx*>(table.horizontalHeader());
}

} // namespace

// The check-all table: the header box toggles every row and follows them.
class TestCustomTableWdt : public QObject
{
    Q_OBJECT
private slots:
    void look()
    {
        CustomTableWdt table(nullptr);
        QVERIFY(Header(table));
        QCOMPARE(table.verticalHeader()->defaultSectionSize(), 30);
        QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(!table.showGrid());

        table.setColumnCount(2);
        // The check mark label leaves the header text of column 0 empty, where the box is drawn,
        // while other labels get three blanks in front.
        table.SetHeaderLabels({QStringLiteral("√"), QStringLiteral("Name")});
        QCOMPARE(table.horizontalHeaderItem(0)->text(), QString());
        QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("   Name"));

        // Items carry the same three blanks in text(), so code that needs the real value has to
        // use GetText.
        TableWidgetItemEx item(QStringLiteral("Lobby"));
        QCOMPARE(item.text(), QStringLiteral("   Lobby"));
        QCOMPARE(item.GetText(), QStringLiteral("Lobby"));
        QVERIFY(!(item.flags() & Qt::ItemIsEditable));
        QVERIFY(!(item.flags() & Qt::ItemIsUserCheckable));
    }

    void pressingTheHeaderTogglesAllRows()
    {
        CustomTableWdt table(nullptr);
        table.SetCheckAllEnabled(true);
        table.SetHeaderLabels({QStringLiteral("√"), QStringLiteral("Name")});
        Fill(table, 3, {1});
        QSignalSpy spy(&table, &CustomTableWdt::AllCheckedChanged);
        table.resize(400, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));

        // A real click on the header's check-all box.
        QHeaderView* header = table.horizontalHeader();
        // Ten pixels in from the left edge of column 0, at half height. The position is valid only
        // after the table has been shown and laid out.
        const QPoint inBox(header->sectionPosition(0) + 10, header->height() / 2);
        // A header view receives its mouse events on the viewport; sent to the header itself, the
        // click would miss the box.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inBox);
        for (int r = 0; r < 3; ++r)
            QVERIFY(table.IsRowChecked(r));
        // Rows 0 and 2 changed, yet there is one signal: the boxes switched by check-all do not
        // each report.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toBool(), true);
        QVERIFY(Header(table)->IsChecked());

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inBox);
        for (int r = 0; r < 3; ++r)
            QVERIFY(!table.IsRowChecked(r));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toBool(), false);
        QVERIFY(!Header(table)->IsChecked());

        // Another column changes no row.
        table.CheckAllTableRow(1);
        for (int r = 0; r < 3; ++r)
            QVERIFY(!table.IsRowChecked(r));
    }

    void checkAllOfAThousandRows()
    {
        CustomTableWdt table(nullptr);
        table.SetCheckAllEnabled(true);
        Fill(table, 1000, {0, 500, 999});
        QSignalSpy spy(&table, &CustomTableWdt::AllCheckedChanged);
        // 997 boxes change in this call, and still just one signal may come out.
        table.CheckAllTableRow(0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QList<unsigned int> ids;
        table.GetCheckedIds(ids);
        QCOMPARE(ids.size(), 1000);
        QCOMPARE(ids.first(), 1u);
        QCOMPARE(ids.last(), 1000u);

        // Unchecking one row by hand takes the header box off.
        BoxOf(table, 400)->setChecked(false);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toBool(), false);

        // With row 400 unchecked the first call checks everything again. The second finds all rows
        // checked and clears them, so the toggle goes by the common state, not by the number of
        // calls.
        table.CheckAllTableRow(0);
        QCOMPARE(spy.count(), 3);
        table.CheckAllTableRow(0);
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.last().at(0).toBool(), false);
        for (int r = 0; r < 1000; ++r)
            QVERIFY(!table.IsRowChecked(r));
    }

    void disabledCheckAllDoesNothing()
    {
        CustomTableWdt table(nullptr);
        Fill(table, 3, {0, 2});
        // Row 1 is the only unchecked one, so it is the row that would give away a check-all that
        // ran.
        table.CheckAllTableRow(0);
        QVERIFY(!table.IsRowChecked(1));
        QList<unsigned int> ids;
        table.GetCheckedIds(ids);
        // Rows 0 and 2 are checked, but no ids are collected while check-all is disabled.
        QVERIFY(ids.isEmpty());
    }

    void emptyTableAndUpdate()
    {
        CustomTableWdt table(nullptr);
        table.SetCheckAllEnabled(true);
        QSignalSpy spy(&table, &CustomTableWdt::AllCheckedChanged);
        table.CheckAllTableRow(3);
        QCOMPARE(spy.count(), 0);
        // A table without rows reports "not all checked", although no row is unchecked.
        table.slotAllCheckedChanged();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.last().at(0).toBool(), false);

        // After a refill the owner resets the header even if every row is checked.
        Fill(table, 2, {0, 1});
        table.slotAllCheckedChanged();
        QCOMPARE(spy.last().at(0).toBool(), true);
        // The second argument forces the header off without regard to the rows, which are both
        // still checked.
        table.slotAllCheckedChanged(0, true);
        // One signal for each of the three slot calls; Fill added none, since it connects the
        // boxes after setting them.
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.last().at(0).toBool(), false);
    }

    void checkedIdsAppendInRowOrder()
    {
        CustomTableWdt table(nullptr);
        table.SetCheckAllEnabled(true);
        Fill(table, 3, {0, 2});
        table.item(0, 0)->setData(Qt::UserRole, 5);
        table.item(2, 0)->setData(Qt::UserRole, 9);
        // The list starts with an entry to show that GetCheckedIds appends: 42 stays in front and
        // the caller has to clear the list if it wants only new ids.
        QList<unsigned int> ids{42};
        table.GetCheckedIds(ids);
        QCOMPARE(ids, QList<unsigned int>({42, 5, 9}));

        // 64-bit ids come back whole.
        const long long big = (1LL << 40) + 3;
        // Cut to 32 bits, this id would come back as 3.
        table.item(2, 0)->setData(Qt::UserRole, big);
        QList<long long> wide;
        table.GetCheckedIds(wide);
        QCOMPARE(wide, QList<long long>({5, big}));
    }

    void rowsWithoutBox()
    {
        CustomTableWdt table(nullptr);
        table.SetCheckAllEnabled(true);
        table.setColumnCount(1);
        table.setRowCount(2);
        // Row 0 has a widget without a box and row 1 has no widget at all. Check-all, the slot and
        // the id list have to pass over both.
        table.setCellWidget(0, 0, new QLabel(QStringLiteral("no box")));
        table.setItem(1, 0, new TableWidgetItemEx(QStringLiteral("no widget")));
        QVERIFY(!table.IsRowChecked(0));
        QVERIFY(!table.IsRowChecked(1));
        table.CheckAllTableRow(0);
        table.slotAllCheckedChanged();
        QList<unsigned int> ids;
        table.GetCheckedIds(ids);
        QVERIFY(ids.isEmpty());
    }

    // A row's box has no text: a screen reader calls it by the first two
    // texts its row shows, a field's value among them, as the row is filled
    // and changed; a name its page gave it stays.
    void rowBoxesAreCalledByTheirRow()
    {
        CustomTableWdt table(nullptr);
        table.setColumnCount(4);
        table.setRowCount(3);
        // The box first, as the pages add a row.
        for (int r = 0; r < 3; ++r)
            table.SetCellWidget(r, 0, r == 1 ? static_cast<QWidget*>(new CustomCheck(nullptr)) : new QCheckBox, r == 1);
        // Only the first two texts make the name, so "Main Stream" must not appear in it.
        const QStringList texts{QStringLiteral("Lobby PTZ Dome"), QStringLiteral("2024-03-09 10:00:00"), QStringLiteral("Main Stream")};
        for (int c = 1; c < 4; ++c)
            table.setItem(0, c, new TableWidgetItemEx(texts.at(c - 1)));
        // Row 1: an empty cell, a field, a text.
        table.setItem(1, 3, new TableWidgetItemEx(QStringLiteral("Sub Stream")));
        // Column 1 of this row stays empty and is passed over, so the name starts with this field.
        // It is named by the text in its display format, hence the slashes.
        auto* field = new QDateTimeEdit(QDateTime(QDate(2024, 3, 9), QTime(10, 0)));
        field->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
        table.SetCellWidget(1, 2, field, true);
        BoxOf(table, 2)->setAccessibleName(QStringLiteral("Own name"));
        table.setItem(2, 2, new TableWidgetItemEx(QStringLiteral("Gate")));
        // The naming may happen after setItem has returned, so the event loop has to run until the
        // name is there.
        QTRY_COMPARE(BoxOf(table, 0)->accessibleName(), QStringLiteral("Lobby PTZ Dome, 2024-03-09 10:00:00"));
        QCOMPARE(BoxOf(table, 1)->accessibleName(), QStringLiteral("2024/03/09 10:00:00, Sub Stream"));
        QCOMPARE(BoxOf(table, 2)->accessibleName(), QStringLiteral("Own name"));

        table.item(0, 2)->setText(QStringLiteral("2024-03-09 11:00:00"));
        QTRY_COMPARE(BoxOf(table, 0)->accessibleName(), QStringLiteral("Lobby PTZ Dome, 2024-03-09 11:00:00"));
        // A field edited since: named anew as its box takes the keyboard.
        field->setDateTime(QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
        table.show();
        // Keyboard focus reaches a widget only in the active window; without this the box would
        // get no focus event and keep its old name.
        QApplication::setActiveWindow(&table);
        QVERIFY(QTest::qWaitForWindowActive(&table));
        BoxOf(table, 1)->setFocus(Qt::TabFocusReason);
        QCOMPARE(BoxOf(table, 1)->accessibleName(), QStringLiteral("2024/03/10 08:00:00, Sub Stream"));
    }

    void wrappedCellGivesTheInnerWidget()
    {
        CustomTableWdt table(nullptr);
        table.setColumnCount(1);
        table.setRowCount(1);
        QLabel* label = new QLabel(QStringLiteral("x"));
        table.SetCellWidget(0, 0, label, true);
        // QTableWidget's own cellWidget returns the container, so code that wants the widget it
        // put in must call GetCellWidget.
        QVERIFY(table.cellWidget(0, 0) != label);
        QCOMPARE(table.GetCellWidget(0, 0), label);
        QCOMPARE(table.cellWidget(0, 0)->layout()->contentsMargins(), QMargins(20, 0, 10, 0));
        // Column 1 does not exist in this table, and the answer is null.
        QVERIFY(!table.GetCellWidget(0, 1));
    }
};

CORVANE_TEST(TestCustomTableWdt)
#include "tst_customtablewdt.moc"
