/*
 * Drives TableViewEx, its header and its accessible interfaces through real mouse, key and context
 * menu events, then checks signals, ticked rows and spoken texts. Page is the usual fixture: it
 * ties a view to a RowModel, paints once so that the operation buttons can be hit, and turns a
 * row, column and pixel offset into a click. Ticks live in the model, so most tests act on the
 * view and compare CheckedRows() with the rows they expect. Tests about focus, dialogs or cell
 * widgets build their own small window instead, because they need neighbouring widgets.
 */
#include "testenv.h"
#include "testmain.h"
#include "rowmodel.h"

#include "core/style_sheet.h"
#include "framework/nofocusdelegate.h"
#include "framework/tableviewex.h"
#include "framework/tableviewheaderex.h"

#include <QtGui/QPainter>
#include <QtGui/QAccessible>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QToolTip>

#include <memory>

namespace {

// Five titles, so columns run from 0 to 4: column 0 is the check column and column 4 holds the
// operation buttons. The size also enters the child number worked out in
// aReaderHearsStatesAndShownColumns.
const QStringList kTableHeaders = {QStringLiteral("\u221A"), QStringLiteral("Name"), QStringLiteral("Address"),
                                   QStringLiteral("Channels"), QStringLiteral("Operation")};

// A list page: five rows, Edit and Delete buttons in column 4.
struct Page
{
    Page()
    {
        // The model is handed the view it serves, while setModel takes a plain pointer, so
        // ownership stays with the unique_ptr.
        model.reset(new RowModel(&view, kTableHeaders, RowModel::Bulk));
        view.setModel(model.get());
        view.setItemDelegate(new NoFocusDelegate(&view, &view));
        // Naming a column of 0 or more also raises the default row height from 30 to 36, as
        // rowHeights checks.
        view.SetOperateList({OPERAT_EDIT, OPERAT_DELETE}, 4);
        QList<QStringList> rows;
        // Row i holds "Camera i", "10.0.0.i" and i as its channels. The check and operation
        // columns get empty texts, since they show a box and buttons.
        for (int i = 0; i < 5; ++i)
            rows << QStringList{QString(), QStringLiteral("Camera %1").arg(i), QStringLiteral("10.0.0.%1").arg(i),
                                QString::number(i), QString()};
        model->SetRecords(rows);
        // Columns 0 to 3 take 400 pixels of the 700 wide view, which leaves room in column 4 for
        // the largest offset used here, 120.
        for (int c = 0; c < 4; ++c)
            view.setColumnWidth(c, 100);
        view.resize(700, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // A click finds a button only through the rectangles stored while painting, so the page
        // must be painted before a test clicks.
        Paint();
    }
    // Painting records the operation cells' rectangles.
    void Paint() { view.viewport()->grab(); }
    // Gives a point in viewport coordinates, vertically centred in the cell. A negative nDx means
    // the horizontal centre; otherwise nDx counts pixels from the cell's left edge, so Cell(2, 4,
    // 21) is 21 pixels into the operation cell of row 2.
    QPoint Cell(int nRow, int nColumn, int nDx = -1) const
    {
        const QRect r = view.visualRect(model->index(nRow, nColumn));
        return QPoint(nDx < 0 ? r.center().x() : r.left() + nDx, r.center().y());
    }
    // Sends press and release to the viewport, because an item view receives its mouse input there
    // and not on its outer frame.
    void Click(int nRow, int nColumn, Qt::KeyboardModifiers mods = {}, int nDx = -1)
    {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, mods, Cell(nRow, nColumn, nDx));
    }

    // The view is declared before the model, so the model is destroyed first, while the view it
    // was given still exists. Swapping the two would leave the model holding a pointer to a dead
    // view during its own destruction.
    TableViewEx view;
    std::unique_ptr<RowModel> model;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds rows to the slot of
// the same name. Each test builds its own widgets, so ticks and selection do not carry over from
// one to the next.
class TestTableViewEx : public QObject
{
    Q_OBJECT
private slots:
    // Runs before the other slots. If it fails, Qt Test skips the rest, so no test meets a service
    // that did not start with 0.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    // A view with no operation column uses rows of 30 pixels, and one with such a column uses 36.
    // Column -1 means no column is given, and such a call must leave the view's settings alone.
    void rowHeights()
    {
        TableViewEx view;
        QCOMPARE(view.verticalHeader()->defaultSectionSize(), 30);
        QVERIFY(!view.verticalHeader()->isVisible());
        QVERIFY(!view.showGrid());
        view.SetOperateList({OPERAT_EDIT}, -1);
        QCOMPARE(view.verticalHeader()->defaultSectionSize(), 30);
        QCOMPARE(view.OperateColumn(), -1);
        view.SetOperateList({OPERAT_EDIT, OPERAT_DELETE}, 4);
        QCOMPARE(view.verticalHeader()->defaultSectionSize(), 36);
        // The column is already 4 here, so a call with -1 is ignored as a whole: the column stays
        // 4 and the list keeps its two entries instead of shrinking to the one passed.
        view.SetOperateList({OPERAT_PLAY}, -1);
        QCOMPARE(view.OperateColumn(), 4);
        QCOMPARE(view.OperateList().size(), 2);
    }

    // Offsets are pixels from the left edge of the operation cell. The first button lies strictly
    // between 20 and 44, so 21 hits while 20 and 44 miss; 53 is inside the second, and 90 is
    // beyond both.
    void operationButtons_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("edits");
        QTest::addColumn<int>("deletes");
        QTest::newRow("first button") << 21 << 1 << 0;
        QTest::newRow("left edge excluded") << 20 << 0 << 0;
        QTest::newRow("right edge of first excluded") << 44 << 0 << 0;
        QTest::newRow("second button") << 53 << 0 << 1;
        QTest::newRow("past the buttons") << 90 << 0 << 0;
    }

    // Clicks row 2 at the given offset and checks which signal comes, which rows are ticked while
    // it is delivered and which are ticked afterwards.
    void operationButtons()
    {
        QFETCH(int, dx);
        QFETCH(int, edits);
        QFETCH(int, deletes);
        Page page;
        QSignalSpy edit(&page.view, &TableViewEx::sigDevEdit);
        QSignalSpy del(&page.view, &TableViewEx::sigItemDelete);
        QList<int> during;
        // The ticks have to be read inside the signal, since they are put back before the click
        // returns. When no button is hit this never runs and the list stays empty, which is what
        // the comparison expects for those rows.
        auto note = [&] { during = page.model->CheckedRows(); };
        QObject::connect(&page.view, &TableViewEx::sigDevEdit, note);
        QObject::connect(&page.view, &TableViewEx::sigItemDelete, note);
        page.Click(2, 4, {}, dx);
        QCOMPARE(edit.count(), edits);
        QCOMPARE(del.count(), deletes);
        const bool button = edits + deletes > 0;
        // The pressed row is the selected and checked one when the signal
        // arrives; a button leaves the ticks as they were (none), a click
        // beside the buttons ticks the row.
        QCOMPARE(during, button ? QList<int>{2} : QList<int>{});
        QCOMPARE(page.model->CheckedRows(), button ? QList<int>{} : QList<int>{2});
        QCOMPARE(page.view.selectionModel()->currentIndex().row(), 2);
    }

    // Checks the picture and tip look-ups per operation, then that the buttons follow the order of
    // the list. In GetOperatePic the second argument is the state, 0 for normal and 1 for hovered;
    // an unknown state or operation gives an empty string.
    void operationTable()
    {
        TableViewEx view;
        StyleSheet* style = StyleSheet::GetInstance();
        QCOMPARE(view.GetOperatePic(OPERAT_DELETE_BIN, 0), style->GetStyle(STYLE_PIC_REMOVE));
        QCOMPARE(view.GetOperatePic(OPERAT_DELETE_BIN, 1), style->GetStyle(STYLE_PIC_REMOVE_ACTIVE));
        QCOMPARE(view.GetOperatePic(OPERAT_DELETE, 1), style->GetStyle(STYLE_PIC_DELETE_HOVER));
        QCOMPARE(view.GetOperatePic(OPERAT_EDIT, 2), QString());
        QCOMPARE(view.GetOperatePic(TABLEVIEW_OPERAT_TYPE(14), 0), QString());
        QCOMPARE(view.GetTipText(OPERAT_DELETE_BIN), QStringLiteral("Delete"));
        QCOMPARE(view.GetTipText(OPERAT_OPEN_FOLDER), QStringLiteral("Open Folder"));
        QCOMPARE(view.GetTipText(TABLEVIEW_OPERAT_TYPE(14)), QString());

        Page page;
        page.view.SetOperateList({OPERAT_DELETE_BIN, OPERAT_STOP, OPERAT_OPEN_FOLDER}, 4);
        // SetOperateList has dropped the recorded rectangles, so without a fresh paint the three
        // clicks below would find no button.
        page.Paint();
        QSignalSpy del(&page.view, &TableViewEx::sigItemDelete);
        QSignalSpy stop(&page.view, &TableViewEx::sigStopDownload);
        QSignalSpy open(&page.view, &TableViewEx::sigOpenfile);
        // The clicks are 32 pixels apart, at 30, 62 and 94, and each has to land in a different
        // button: delete, stop, open in list order.
        page.Click(0, 4, {}, 30);
        page.Click(0, 4, {}, 62);
        page.Click(0, 4, {}, 94);
        QCOMPARE(del.count(), 1);
        QCOMPARE(stop.count(), 1);
        QCOMPARE(open.count(), 1);
    }

    // A delegate given no view in its first argument does not report button rectangles, so a click
    // at offset 30, which otherwise hits the first button, emits nothing.
    void viewWithoutAButtonDelegateHasNoButtons()
    {
        Page page;
        page.view.setItemDelegate(new NoFocusDelegate(nullptr, &page.view));
        page.view.SetOperateList({OPERAT_EDIT}, 4); // forgets the painted cells
        page.Paint();
        QSignalSpy edit(&page.view, &TableViewEx::sigDevEdit);
        page.Click(1, 4, {}, 30);
        QCOMPARE(edit.count(), 0);
    }

    // A plain click ticks its row alone, and Ctrl adds rows: 1, then 3, then 4 gives {1, 3, 4}.
    // The last plain click on row 0 clears those three.
    void checksFollowTheSelection()
    {
        Page page;
        page.Click(1, 2);
        page.Click(3, 2, Qt::ControlModifier);
        page.Click(4, 1, Qt::ControlModifier);
        QCOMPARE(page.model->CheckedRows(), (QList<int>{1, 3, 4}));
        page.Click(0, 3);
        QCOMPARE(page.model->CheckedRows(), QList<int>{0});
    }

    // A row's operation acts on that row alone (it is the only one ticked
    // while the operation runs) and leaves the user's ticks as they were, so
    // a later toolbar action does not take the row along.
    void anOperationLeavesTheTicks()
    {
        Page page;
        page.Click(1, 2);
        page.Click(3, 2, Qt::ControlModifier);
        // Rows 1 and 3 are ticked by now. The button in row 4 must narrow this to {4} while its
        // signal runs and bring back {1, 3} afterwards.
        QList<int> duringEdit;
        QObject::connect(&page.view, &TableViewEx::sigDevEdit, [&] { duringEdit = page.model->CheckedRows(); });
        page.Click(4, 4, {}, 30);
        QCOMPARE(duringEdit, QList<int>{4});
        QCOMPARE(page.model->CheckedRows(), (QList<int>{1, 3}));
        // A plain click on a row still ticks that row alone.
        page.Click(2, 2);
        QCOMPARE(page.model->CheckedRows(), QList<int>{2});
    }

    // The range from row 1 to row 3 spans the hidden row 2. Ticking it would let a later action
    // touch a row the user cannot see.
    void shiftRangeSkipsRowsHiddenByTheFilter()
    {
        Page page;
        page.view.setRowHidden(2, true); // as the filter hides rows
        page.Click(1, 2);
        page.Click(3, 2, Qt::ShiftModifier);
        QCOMPARE(page.model->CheckedRows(), (QList<int>{1, 3}));
    }

    // Only a left press on a row may change the ticks. Neither the middle button, even on an
    // operation button, nor a left click in the empty area does so.
    void otherPressesLeaveTheChecks()
    {
        Page page;
        page.Click(1, 2);
        QSignalSpy edit(&page.view, &TableViewEx::sigDevEdit);
        // Offset 30 lies inside the first button, so the missing edit signal is due to the mouse
        // button and not to the position.
        QTest::mouseClick(page.view.viewport(), Qt::MiddleButton, {}, page.Cell(3, 4, 30));
        QCOMPARE(page.model->CheckedRows(), QList<int>{1});
        QCOMPARE(edit.count(), 0);

        // Below the last row: no current index, checks unchanged.
        const QPoint below(page.Cell(4, 2).x(), page.view.visualRect(page.model->index(4, 2)).bottom() + 40);
        QTest::mouseClick(page.view.viewport(), Qt::LeftButton, {}, below);
        QVERIFY(!page.view.selectionModel()->currentIndex().isValid());
        QCOMPARE(page.model->CheckedRows(), QList<int>{1});
    }

    // OperateState takes a row and a button's position in the list, and gives 1 while the mouse is
    // over that button. The state must drop back to 0 both when the mouse moves beside the buttons
    // and when it moves to another column.
    void hoveredButtonShowsItsTip()
    {
        Page page;
        QSignalSpy reset(&page.view, &TableViewEx::mouse_over_reset);
        QTest::mouseMove(page.view.viewport(), page.Cell(2, 4, 55));
        QCOMPARE(page.view.OperateState(2, 1), 1);
        QCOMPARE(page.view.OperateState(2, 0), 0);
        QCOMPARE(page.view.viewport()->cursor().shape(), Qt::PointingHandCursor);
        // The tip need not be up as soon as the move returns, so this polls instead of comparing
        // once.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Delete"));

        QTest::mouseMove(page.view.viewport(), page.Cell(2, 4, 120));
        QCOMPARE(page.view.OperateState(2, 1), 0);
        QCOMPARE(page.view.viewport()->cursor().shape(), Qt::ArrowCursor);

        QTest::mouseMove(page.view.viewport(), page.Cell(1, 4, 25));
        QCOMPARE(page.view.OperateState(1, 0), 1);
        QTest::mouseMove(page.view.viewport(), page.Cell(1, 2));
        QCOMPARE(page.view.OperateState(1, 0), 0);
        // Moves between rows and cells must not send mouse_over_reset. It is sent when the mouse
        // goes below the last row and again when it leaves the view, which makes the count 1 and
        // then 2.
        QCOMPARE(reset.count(), 0);

        const QPoint below(10, page.view.visualRect(page.model->index(4, 2)).bottom() + 40);
        QTest::mouseMove(page.view.viewport(), below);
        QCOMPARE(reset.count(), 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&page.view, &leave);
        QCOMPARE(reset.count(), 2);
    }

    // Section 0 acts as a check box and not as a sort header: a click toggles it, reports section
    // 0 through sectionPressed, and leaves the sort column and the sort indicator untouched.
    void headerCheckBox()
    {
        Page page;
        TableViewHeaderEx* header = page.view.HeaderEx();
        QVERIFY(header);
        const int sortColumn = page.model->SortColumn();
        QSignalSpy pressed(header, &QHeaderView::sectionPressed);
        const QPoint section0(header->sectionViewportPosition(0) + 10, header->height() / 2);
        const QPoint section1(header->sectionViewportPosition(1) + 10, header->height() / 2);

        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
        QVERIFY(header->IsChecked());
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toInt(), 0);
        QCOMPARE(page.model->SortColumn(), sortColumn);
        QVERIFY(!header->isSortIndicatorShown());
        QCOMPARE(header->CheckPictureId(), 153);

        // Press on the box, release elsewhere: no toggle, and a later click works.
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, section0);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, section1);
        QVERIFY(header->IsChecked());
        QCOMPARE(pressed.count(), 1);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section0);
        QVERIFY(!header->IsChecked());
        QCOMPARE(pressed.count(), 2);

        // The picture depends on both the tick and the enabled state: when disabled, ticked gives
        // 421 and unticked 420; enabled and unticked gives 155.
        header->setbCheckedType(true);
        header->setEnabled(false);
        QCOMPARE(header->CheckPictureId(), 421);
        header->setbCheckedType(false);
        QCOMPARE(header->CheckPictureId(), 420);
        header->setEnabled(true);
        QCOMPARE(header->CheckPictureId(), 155);
    }

    // Arrows move inside the table, Tab and Shift+Tab leave it both ways.
    void tabLeavesTheTable()
    {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* search = new QLineEdit(&form);
        auto* view = new TableViewEx(&form);
        auto* next = new QPushButton(QStringLiteral("Next"), &form);
        layout->addWidget(search);
        layout->addWidget(view);
        layout->addWidget(next);
        // The model is a local declared after the form, so it is destroyed before the form deletes
        // the view.
        RowModel model(view, kTableHeaders);
        view->setModel(&model);
        model.SetRecords({{"", "a", "", "", ""}, {"", "b", "", "", ""}});
        form.show();
        // Focus comparisons need an active window, because focusWidget() reports the widget in the
        // application's active window.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        search->setFocus(Qt::TabFocusReason);
        QTest::keyClick(search, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        // Down is sent between the two Tabs to show that an arrow key is used up by the table and
        // does not pass the focus on.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(next));
        QTest::keyClick(next, Qt::Key_Backtab);
        QTest::keyClick(view, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(search));
    }

    // Enter does what a double click does: the current row alone selected
    // and ticked, and the double click's signal with a cell outside the
    // check column, from wherever the current cell is.
    void enterActsAsADoubleClick_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("from a text cell") << 2;
        QTest::newRow("from the check cell") << 0;
    }
    void enterActsAsADoubleClick()
    {
        QFETCH(int, column);
        Page page;
        page.Click(1, 2);
        page.Click(4, 2, Qt::ControlModifier);
        QSignalSpy doubled(&page.view, &QAbstractItemView::doubleClicked);
        QList<int> ticksThen;
        QObject::connect(&page.view, &QAbstractItemView::doubleClicked, [&] { ticksThen = page.model->CheckedRows(); });
        // NoUpdate moves the current cell to row 3 without selecting it, so rows 1 and 4 are still
        // ticked when Enter arrives. The result {3} can therefore come only from Enter itself.
        page.view.selectionModel()->setCurrentIndex(page.model->index(3, column), QItemSelectionModel::NoUpdate);
        QTest::keyClick(&page.view, Qt::Key_Return);
        QCOMPARE(doubled.count(), 1);
        const QModelIndex given = doubled.first().first().toModelIndex();
        QCOMPARE(given.row(), 3);
        // Starting in column 0 must still report another column, so that a listener does not take
        // the signal for one from the check column.
        QVERIFY(given.column() != 0);
        QCOMPARE(ticksThen, QList<int>{3});
        QCOMPARE(page.model->CheckedRows(), QList<int>{3});
    }

    // A table nobody double-clicks leaves Enter to its dialog's default button.
    void enterWithoutAListenerReachesTheDialog()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* view = new TableViewEx(&dialog);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        // A QDialog clicks its default button when Enter reaches it, which happens only if the
        // view leaves the key event unaccepted.
        ok->setDefault(true);
        layout->addWidget(view);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        RowModel model(view, kTableHeaders);
        view->setModel(&model);
        model.SetRecords({{"", "a", "", "", ""}});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        view->setCurrentIndex(model.index(0, 1));
        // Spy on the dialog alone. Nothing here may connect to the view's doubleClicked, not even
        // a spy, because having no listener is the condition under test.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::keyClick(view, Qt::Key_Enter);
        QCOMPARE(accepted.count(), 1);
    }

    // Moving by keys outside the check column ticks what is selected, as a
    // click does; in the check column Space ticks and the ticks stay.
    void keysMoveTheTicksLikeClicks()
    {
        Page page;
        page.view.setFocus();
        page.view.setCurrentIndex(page.model->index(0, 2));
        QTest::keyClick(&page.view, Qt::Key_Down);
        QCOMPARE(page.model->CheckedRows(), QList<int>{1});
        // Shift extends the selection from row 1 to row 2 and the ticks follow it, giving {1, 2}.
        QTest::keyClick(&page.view, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(page.model->CheckedRows(), (QList<int>{1, 2}));


        // Starts in the check column: Space ticks row 0, three Downs reach row 3 without changing
        // ticks, and Space ticks that row too, giving {0, 3}.
        Page ticking;
        ticking.view.setFocus();
        ticking.view.setCurrentIndex(ticking.model->index(0, 0));
        QTest::keyClick(&ticking.view, Qt::Key_Space);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&ticking.view, Qt::Key_Down);
        QTest::keyClick(&ticking.view, Qt::Key_Space);
        QCOMPARE(ticking.model->CheckedRows(), (QList<int>{0, 3}));
    }

    // The Menu key on a row offers its operation buttons; the one chosen runs
    // on that row alone.
    void menuKeyOffersTheRowOperations()
    {
        Page page;
        QApplication::setActiveWindow(&page.view);
        QVERIFY(QTest::qWaitForWindowActive(&page.view));
        page.view.setFocus();
        page.view.setCurrentIndex(page.model->index(2, 1));
        QList<int> ticksThen;
        QSignalSpy deleted(&page.view, &TableViewEx::sigItemDelete);
        QObject::connect(&page.view, &TableViewEx::sigItemDelete, [&] { ticksThen = page.model->CheckedRows(); });
        QStringList offered;
        // Must be queued before the event is sent: the menu holds up sendEvent while it is open,
        // and this callback runs in the meantime to read and operate it. If no menu opened, the
        // list stays empty and the comparison below fails.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* a : menu->actions())
                offered << a->text();
            // The last action is Delete, and Return triggers the active one, so the delete signal
            // is expected once.
            menu->setActiveAction(menu->actions().last());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent keyMenu(QContextMenuEvent::Keyboard, page.view.visualRect(page.model->index(2, 1)).center());
        QApplication::sendEvent(&page.view, &keyMenu);
        QCOMPARE(offered, (QStringList{"Edit", "Delete"}));
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(ticksThen, QList<int>{2});
    }

    // A screen reader reads what the cells show: the painted text of role
    // 258, the header titles without their indent, and the operation cell as
    // the names of its buttons.
    void cellsAreReadAsShown()
    {
        Page page;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&page.view);
        QVERIFY(table && table->tableInterface());
        QAccessibleTableInterface* cells = table->tableInterface();
        QCOMPARE(cells->rowCount(), 5);
        // Columns 1 to 3 hold plain text. Column 0 is left out because it is a check box, and
        // column 4 because it reads as button names.
        for (int r = 0; r < 5; ++r)
            for (int c = 1; c < 4; ++c) {
                QAccessibleInterface* cell = cells->cellAt(r, c);
                QVERIFY(cell);
                QCOMPARE(cell->text(QAccessible::Name), page.model->index(r, c).data(ModelEx::kTextRole).toString());
            }
        // A fixed text as well, so the loop above cannot pass merely because both sides are empty.
        QCOMPARE(cells->cellAt(1, 2)->text(QAccessible::Name), QStringLiteral("10.0.0.1"));
        QCOMPARE(cells->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("Edit, Delete"));
        QStringList titles;
        // Header titles are children of the table next to its cells, so they are picked out by
        // role. The check column's title reads as empty, not as its mark.
        for (int i = 0; i < table->childCount(); ++i)
            if (table->child(i)->role() == QAccessible::ColumnHeader)
                titles << table->child(i)->text(QAccessible::Name);
        QCOMPARE(titles, (QStringList{"", "Name", "Address", "Channels", "Operation"}));
        // The painted title keeps its indent.
        QCOMPARE(page.model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("   Name"));
    }

    // What a screen reader is told beyond the texts: the current cell has
    // the keyboard only while its table has it; a hidden column is neither
    // counted nor titled; a check cell is a check box in its row's state
    // that its toggle ticks; a cell is found again by the number the view
    // announces it with.
    void aReaderHearsStatesAndShownColumns()
    {
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* search = new QLineEdit(&form);
        auto* view = new TableViewEx(&form);
        auto* next = new QPushButton(QStringLiteral("Next"), &form);
        layout->addWidget(search);
        layout->addWidget(view);
        layout->addWidget(next);
        RowModel model(view, kTableHeaders);
        view->setModel(&model);
        model.SetRecords({{"", "a", "10.0.0.1", "1", ""}, {"", "b", "10.0.0.2", "2", ""}});
        form.show();
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        QVERIFY(table && table->tableInterface());
        QAccessibleTableInterface* cells = table->tableInterface();

        search->setFocus(Qt::TabFocusReason);
        QTest::keyClick(search, Qt::Key_Tab);
        QTest::keyClick(view, Qt::Key_Down);
        // Tab brings the focus in and Down goes to row 1, so the current cell is expected at row
        // 1, column 1.
        QAccessibleInterface* current = cells->cellAt(1, 1);
        QVERIFY(current->state().focused);
        // This compares pointers, as does the child() check below: the table must return the same
        // interface object for a cell whichever way it is asked.
        QCOMPARE(table->focusChild(), current);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(next));
        QVERIFY(!current->state().focused);
        QVERIFY(!table->focusChild());

        // The number a view announces a cell by: Qt's, titles counted.
        const int number = (1 + 1) * (kTableHeaders.size() + 1) + 1 + 1;
        QCOMPARE(table->indexOfChild(current), number);
        QCOMPARE(table->child(number), current);

        // With Address hidden the accessible columns close up: index 2 now means Channels, model
        // column 3, so cell (0, 2) reads "1" and reports 2 as its own column.
        view->setColumnHidden(2, true);
        QCOMPARE(cells->columnCount(), 4);
        QStringList described;
        for (int c = 0; c < cells->columnCount(); ++c)
            described << cells->columnDescription(c);
        QCOMPARE(described, (QStringList{"", "Name", "Channels", "Operation"}));
        QStringList shownTitles;
        // Titles whose state is invisible are skipped, so the hidden column's title may remain
        // among the children.
        for (int i = 0; i < table->childCount(); ++i)
            if (table->child(i)->role() == QAccessible::ColumnHeader && !table->child(i)->state().invisible)
                shownTitles << table->child(i)->text(QAccessible::Name);
        QCOMPARE(shownTitles, described);
        QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("1"));
        QCOMPARE(cells->cellAt(0, 2)->tableCellInterface()->columnIndex(), 2);

        // Down ticked the row it selected, as a click does.
        QCOMPARE(model.CheckedRows(), QList<int>{1});
        QVERIFY(cells->cellAt(1, 0)->state().checked);
        QAccessibleInterface* check = cells->cellAt(0, 0);
        QCOMPARE(check->role(), QAccessible::CheckBox);
        // A check cell has no text of its own, so it takes its name from the row's name column,
        // here "a".
        QCOMPARE(check->text(QAccessible::Name), QStringLiteral("a"));
        QVERIFY(check->state().checkable);
        QVERIFY(!check->state().checked);
        QVERIFY(check->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        // The toggle adds row 0 to the ticked row 1 instead of replacing it, unlike a plain click
        // on a row.
        check->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(model.CheckedRows(), (QList<int>{0, 1}));
        QVERIFY(check->state().checked);

        // Rows the filter hides are not counted either.
        model.SetFilterText(QStringLiteral("a"));
        QCOMPARE(cells->rowCount(), 1);
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("a"));
    }

    // A cell that shows a widget (a card) reads the widget's texts.
    void aCellHoldingAWidgetReadsItsTexts()
    {
        // A plain QTableWidget, so the reading of cell widgets must not depend on TableViewEx.
        QTableWidget cards(1, 2);
        auto* card = new QWidget;
        auto* column = new QVBoxLayout(card);
        column->addWidget(new QLabel(QStringLiteral("Chloe Kowalski")));
        column->addWidget(new QLabel(QStringLiteral("2026-05-04 08:00:00")));
        auto* hidden = new QLabel(QStringLiteral("hidden line"));
        column->addWidget(hidden);
        // Hidden explicitly, so showing the table does not show it again. Its text must be missing
        // from the name, which joins the visible labels with a comma.
        hidden->hide();
        cards.setCellWidget(0, 1, card);
        cards.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cards));
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&cards);
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Chloe Kowalski, 2026-05-04 08:00:00"));
        // A cell with neither an item nor a widget must give an empty name.
        QCOMPARE(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QString());
    }

    // Sections other than the check column sort on a click. The first click may sort either way,
    // so both orders are accepted, and the second must reverse it; that needs two different names.
    void otherSectionsSort()
    {
        Page page;
        page.model->SetRecords({{"", "b", "", "", ""}, {"", "a", "", "", ""}});
        QHeaderView* header = page.view.horizontalHeader();
        const QPoint section1(header->sectionViewportPosition(1) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section1);
        QCOMPARE(page.model->SortColumn(), 1);
        QVERIFY(header->isSortIndicatorShown());
        const QStringList names = page.model->Column(1);
        QVERIFY(names == (QStringList{"a", "b"}) || names == (QStringList{"b", "a"}));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, section1);
        QVERIFY(page.model->Column(1) != names);
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the .moc include below has to stay, after the
// class definition.
CORVANE_TEST(TestTableViewEx)
#include "tst_tableviewex.moc"
