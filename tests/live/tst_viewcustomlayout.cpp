/*
 * Drives the custom layout dialog through its named buttons, list and spin box and through mouse
 * drags on its grid, then checks the outcome in the grid, the list and the service. Before each
 * test the service is made fresh and admin is logged in, so the dialog tests start from the stored
 * layouts 22 and 23 and do not depend on one another. Edits stay in the dialog until OK sends them
 * to the service, which is why several tests read a layout back by its id afterwards. Two tests
 * leave the dialog out and exercise the grid widget alone.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/style_ids.h"
#include "core/style_sheet.h"
#include "framework/mymessagbox.h"
#include "video/view_customlaywidget.h"
#include "video/viewcustomlayoutdlg.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace {

CServiceManager* layoutSvc()
{
    return CServiceManager::GetInstance();
}

// Centre of cell (row, column) of the grid editor.
QPoint CellCentre(ViewCustomLayWidget* grid, int row, int col)
{
    const CCustomLayout& l = grid->GetLayout();
    // Doubling both sides keeps the half cell in integer arithmetic: column 1 of 3 in a grid 300
    // wide gives 3 * 300 / 6 = 150. The layout must have at least one row and one column, since
    // both counts are divisors.
    return QPoint((2 * col + 1) * grid->width() / (2 * l.nColumns), (2 * row + 1) * grid->height() / (2 * l.nRows));
}

void Select(ViewCustomLayWidget* grid, QPoint from, QPoint to)
{
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, from);
    // A drag reports no button as the cause of the move but the left one as held, so the event is
    // built by hand with both values. Sending it directly has the grid handle it before the
    // release.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

// The custom layout editor: slots, combining cells, storing through the service.
class TestViewCustomLayout : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // The responder answers 1 for each box it is handed. It is set on the class, not on a
        // dialog, so it would outlast the test if cleanup() did not reset it.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
    }
    void cleanup() { MyMessagBox::SetTestResponder(nullptr); }

    // Layouts that could not be read cannot be edited into a save that would
    // replace them.
    void unreadLayoutsOfferNothingToStore()
    {
        // Must come before the dialog is built, so that the failure is waiting when the dialog
        // reads its layouts.
        SimControl::FailNext("CustomLayoutGetElement", 1000);
        ViewCustomLayoutdlg dlg;
        auto* add = dlg.findChild<QPushButton*>(QStringLiteral("btnAdd"));
        auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("btn_Ok"));
        QVERIFY(add && ok);
        QVERIFY(!add->isEnabled());
        QVERIFY(!ok->isEnabled());
    }

    void addCombineAndStore()
    {
        ViewCustomLayoutdlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* list = dlg.findChild<QListWidget*>(QStringLiteral("CustomLayoutListWgt"));
        auto* grid = dlg.findChild<ViewCustomLayWidget*>(QStringLiteral("Layoutwidget"));
        QCOMPARE(list->count(), 2); // the site's layouts 22 and 23
        // The lowest id not in use: 22 and 23 are taken. Deleting 22 makes that the free one
        // again, as a later test shows.
        QCOMPARE(dlg.GetFreeLayoutId(), 24);

        dlg.findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), 24);
        QCOMPARE(list->currentItem()->text().trimmed(), QStringLiteral("9"));

        // A 2 x 2 block combined: a 3 x 3 grid then has 6 windows.
        Select(grid, CellCentre(grid, 1, 1), CellCentre(grid, 0, 0));
        // The drag ran from the lower right cell to the upper left one, so the join has to work
        // for either direction. Four of nine cells become one window: 9 - 4 + 1 = 6.
        dlg.findChild<QPushButton*>(QStringLiteral("btn_Join"))->click();
        QCOMPARE(grid->GetLayout().nWndCount, 6);
        QCOMPARE(list->currentItem()->text().trimmed(), QStringLiteral("6"));

        // Selecting across a combined window and a single cell is refused.
        Select(grid, CellCentre(grid, 0, 0), CellCentre(grid, 0, 2));
        dlg.findChild<QPushButton*>(QStringLiteral("btn_Join"))->click();
        QCOMPARE(grid->GetLayout().nWndCount, 6);

        dlg.findChild<QPushButton*>(QStringLiteral("btn_Ok"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CCustomLayout stored;
        QCOMPARE(layoutSvc()->CustomLayoutGetById(24, stored), 0);
        QCOMPARE(stored.nWndCount, 6);
        // A cell in no combination holds -1; the block took four of the nine, leaving five.
        QCOMPARE(stored.listCell.count(-1), 5);
    }

    // A new 3 x 3 layout's miniature in the list, selected as after Add or
    // not: one grid, four lines each way at even steps, at the same place
    // in both rows.
    void miniatureIsOneEvenGrid()
    {
        ViewCustomLayoutdlg dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        auto* list = dlg.findChild<QListWidget*>(QStringLiteral("CustomLayoutListWgt"));
        dlg.findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        dlg.findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
        QCOMPARE(list->count(), 4);
        QListWidgetItem* selected = list->item(3);
        QListWidgetItem* other = list->item(2);
        QCOMPARE(list->currentItem(), selected);
        const QColor pen = StyleSheet::GetInstance()->GetColor(STYLE_ACCENT);
        const QImage image = list->viewport()->grab().toImage();
        QList<int> lefts;
        for (QListWidgetItem* item : {selected, other}) {
            const QRect rect = list->visualItemRect(item);
            // The columns of the row holding a vertical line of the pen
            // colour over the miniature's middle rows.
            QList<int> columns;
            for (int x = rect.left(); x <= rect.right(); ++x) {
                int run = 0;
                // Samples 28 pixels of each column. A column between the lines meets the pen
                // colour only where it crosses a horizontal line, far short of the 20 needed to
                // count as a vertical one.
                for (int y = rect.top() + 15; y < rect.top() + 43; ++y)
                    run += image.pixelColor(x, y) == pen ? 1 : 0;
                if (run >= 20)
                    columns << x;
            }
            // Also guards the at() calls below, as a failed check leaves the test here.
            QVERIFY2(columns.size() == 4, qPrintable(QStringLiteral("%1 lines").arg(columns.size())));
            const int step = columns.at(1) - columns.at(0);
            // One pixel of slack covers rounding: a width of 50 split in three puts lines at 0,
            // 16, 33 and 50, so the steps are 16, 17 and 17.
            for (int i = 2; i < 4; ++i)
                QVERIFY2(qAbs(columns.at(i) - columns.at(i - 1) - step) <= 1, "even steps");
            lefts << columns.first() - rect.left();
        }
        QCOMPARE(lefts.at(0), lefts.at(1));
    }

    void rowChangeDropsCombinations()
    {
        ViewCustomLayoutdlg dlg;
        dlg.show();
        auto* grid = dlg.findChild<ViewCustomLayWidget*>(QStringLiteral("Layoutwidget"));
        QCOMPARE(grid->GetLayout().nId, 22);
        QCOMPARE(grid->GetLayout().nWndCount, 6);
        dlg.findChild<QSpinBox*>(QStringLiteral("spinbox_Row"))->setValue(4);
        // Four rows of three columns, all single cells again; a surviving combination would give
        // fewer than 12.
        QCOMPARE(grid->GetLayout().nWndCount, 12);
        QCOMPARE(dlg.findChild<QListWidget*>()->item(0)->text().trimmed(), QStringLiteral("12"));
    }

    void deleteFreesTheSlotAndCancelStoresNothing()
    {
        {
            ViewCustomLayoutdlg dlg;
            dlg.show();
            dlg.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
            QCOMPARE(dlg.findChild<QListWidget*>()->count(), 1);
            QCOMPARE(dlg.GetFreeLayoutId(), 22);
            dlg.findChild<QPushButton*>(QStringLiteral("btn_Cancel"))->click();
        }
        CCustomLayout stored;
        QCOMPARE(layoutSvc()->CustomLayoutGetById(22, stored), 0);

        ViewCustomLayoutdlg dlg;
        dlg.show();
        dlg.findChild<QPushButton*>(QStringLiteral("btnDel"))->click();
        dlg.findChild<QPushButton*>(QStringLiteral("btn_Ok"))->click();
        // 8 is the answer for an id that is no longer stored, where the cancelled delete above
        // still gave 0.
        QCOMPARE(layoutSvc()->CustomLayoutGetById(22, stored), 8);
        QCOMPARE(layoutSvc()->CustomLayoutGetById(23, stored), 0);
    }

    // Six layouts can be added to the site's two; the eighth still works,
    // the next click only disables Add.
    void eighthAddWorksTheNinthDisablesAdd()
    {
        ViewCustomLayoutdlg dlg;
        dlg.show();
        auto* list = dlg.findChild<QListWidget*>(QStringLiteral("CustomLayoutListWgt"));
        auto* add = dlg.findChild<QPushButton*>(QStringLiteral("btnAdd"));
        for (int i = 0; i < 6; ++i)
            add->click();
        QCOMPARE(list->count(), 8);
        // Ids run from 22 to 29, eight in all, so six adds use up 24 to 29.
        QCOMPARE(list->currentItem()->data(Qt::UserRole).toInt(), 29);
        QVERIFY(add->isEnabled());
        add->click();
        QCOMPARE(list->count(), 8);
        QVERIFY(!add->isEnabled());
        QCOMPARE(dlg.GetFreeLayoutId(), -1);
    }

    void windowCount_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<int>("windows");
        QTest::newRow("3 x 3 single cells") << 3 << 3 << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1} << 9;
        QTest::newRow("2 x 2 block in 3 x 3") << 3 << 3 << QList<int>{0, 0, -1, 0, 0, -1, -1, -1, -1} << 6;
        // Cells with the same number share a window, and the numbers need not be consecutive: 0
        // and 5 make two windows.
        QTest::newRow("two blocks") << 2 << 4 << QList<int>{0, 0, 5, 5, 0, 0, 5, 5} << 2;
        QTest::newRow("1 x 1") << 1 << 1 << QList<int>{-1} << 1;
        QTest::newRow("no rows") << 0 << 0 << QList<int>() << 0;
        // Three cells cannot fill a 2 x 2 grid, so the layout yields no windows instead of a
        // partial set.
        QTest::newRow("too few cells") << 2 << 2 << QList<int>{-1, -1, -1} << 0;
    }
    void windowCount()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QList<int>, cells);
        QFETCH(int, windows);
        CCustomLayout layout;
        layout.nRows = rows;
        layout.nColumns = columns;
        layout.listCell = cells;
        QCOMPARE(ViewCustomLayWidget::LayoutWindows(layout).size(), windows);
    }

    // A grid never given a layout paints and takes clicks without dividing by zero.
    void emptyGridIsSafe()
    {
        ViewCustomLayWidget grid;
        grid.resize(200, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.repaint();
        // Fixed points, because CellCentre() would itself divide by the layout's counts.
        Select(&grid, QPoint(10, 10), QPoint(150, 150));
        grid.OnJoinSlots();
        QCOMPARE(grid.GetLayout().nWndCount, 0);
    }

    void failedStoreKeepsTheDialogOpen()
    {
        SVC_VERIFY(layoutSvc()->SessionLogout());
        QCOMPARE(TestEnv::Login("operator"), 0); // may not edit layouts
        ViewCustomLayoutdlg dlg;
        dlg.show();
        dlg.findChild<QPushButton*>(QStringLiteral("btn_Ok"))->click();
        // A cancelled dialog also has result 0, so only its visibility shows that OK left it open.
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), 0);
    }
};

CORVANE_TEST(TestViewCustomLayout)
#include "tst_viewcustomlayout.moc"
