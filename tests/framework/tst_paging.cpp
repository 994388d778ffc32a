/*
 * Drives two paging bars through their child widgets, found by object name, and through their
 * signals. CommonPageWdt keeps the current page itself: page size and total give the numbered
 * buttons, and a move emits the first record's offset and the count. CommonPageControlWdt sends a
 * search request in the same form, and the test plays the page that answers it with SetPageInfo.
 * Page sizes must be set before totals, and a spy is made after the set-up where only the tested
 * step should count.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/accessible_names.h"
#include "framework/commonpagecontrolwdt.h"
#include "framework/commonpagewdt.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// Returns hidden buttons too, in the order they were added to the bar. The tests rely on that
// order, both to read the bar from left to right and to pick a button by index.
QList<QPushButton*> PageButtons(QWidget* bar)
{
    return bar->findChildren<QPushButton*>(QStringLiteral("PageBtn"));
}

// The shown page buttons as text: numbers, "…" for a gap, "*" after the
// checked one.
QString PagingShown(CommonPageWdt& bar)
{
    QStringList parts;
    for (QPushButton* button : PageButtons(&bar)) {
        // The bar is never shown on screen, so isVisible() would be false for every button.
        // isHidden() tells only which ones were hidden explicitly.
        if (button->isHidden())
            continue;
        QString part = button->text().isEmpty() ? QStringLiteral("…") : button->text();
        if (button->isChecked())
            part += QLatin1Char('*');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// A bar at nPages pages of 10 records, on page nCurrent.
void Prepare(CommonPageWdt& bar, int nPages, int nCurrent)
{
    // The sizes come first because filling the list selects its first entry, 10. Only then do
    // nPages * 10 records make nPages pages. The buttons are updated last so that they show the
    // page just set.
    bar.SetPerPageList({10, 20, 30});
    bar.SetTotalCount(nPages * 10);
    bar.SetCurPage(nCurrent);
    bar.UpdatePageBtns();
}

QLineEdit* GoToEdit(QWidget* bar)
{
    return bar->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
}

// setText() does not emit editingFinished, which normally follows Enter or the loss of focus, so
// it is sent by hand. This way no validator stands between the typed text and the bar.
void TypePage(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

class TestPaging : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void buttonLayouts_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("shown");
        // Up to seven pages every page has its button and the layout number is the page count less
        // one.
        QTest::newRow("one page") << 1 << 1 << 0 << "1*";
        QTest::newRow("two pages") << 2 << 2 << 1 << "1 2*";
        QTest::newRow("five pages") << 5 << 1 << 4 << "1* 2 3 4 5";
        QTest::newRow("seven pages") << 7 << 6 << 6 << "1 2 3 4 5 6* 7";
        // From eight pages on, the layout number tells where the gaps are. On pages 1 to 3 the
        // first five pages are shown, with one gap before the last.
        QTest::newRow("20 at 1") << 20 << 1 << 7 << "1* 2 3 4 5 … 20";
        QTest::newRow("20 at 3") << 20 << 3 << 7 << "1 2 3* 4 5 … 20";
        // On page 4 the two pages to the left, 2 and 3, reach page 1, so there is a gap on the
        // right only.
        QTest::newRow("20 at 4") << 20 << 4 << 9 << "1 2 3 4* 5 6 … 20";
        // In the middle, two pages on either side of the current one are shown, here 8 to 12, with
        // a gap at both ends.
        QTest::newRow("20 at 10") << 20 << 10 << 11 << "1 … 8 9 10* 11 12 … 20";
        // The mirror of page 4: 17 + 2 = 19 touches page 20, so only the left gap is left.
        QTest::newRow("20 at 17") << 20 << 17 << 10 << "1 … 15 16 17* 18 19 20";
        QTest::newRow("20 at 18") << 20 << 18 << 8 << "1 … 16 17 18* 19 20";
        QTest::newRow("20 at 19") << 20 << 19 << 8 << "1 … 16 17 18 19* 20";
        QTest::newRow("20 at 20") << 20 << 20 << 8 << "1 … 16 17 18 19 20*";
        // Eight is the smallest count with gaps. Page 5 is the fourth from the end, as 17 is of
        // 20, and gets the same layout.
        QTest::newRow("8 at 5") << 8 << 5 << 10 << "1 … 3 4 5* 6 7 8";
        QTest::newRow("8 at 4") << 8 << 4 << 9 << "1 2 3 4* 5 6 … 8";
    }
    void buttonLayouts()
    {
        QFETCH(int, pages);
        QFETCH(int, current);
        QFETCH(int, layout);
        QFETCH(QString, shown);
        CommonPageWdt bar;
        Prepare(bar, pages, current);
        QCOMPARE(bar.GetLayout(), layout);
        QCOMPARE(PagingShown(bar), shown);
        QCOMPARE(GoToEdit(&bar)->text(), QString::number(current));
        // Gap buttons are disabled, numbered ones enabled; a screen reader
        // reads a gap by its name, a page by its number, also after the
        // button changed from one to the other.
        auto names = [&bar] {
            // A failed QCOMPARE returns from the lambda only. The failure is recorded, but the
            // test goes on after the call.
            for (QPushButton* button : PageButtons(&bar)) {
                if (button->isHidden())
                    continue;
                QCOMPARE(button->isEnabled(), !button->text().isEmpty());
                QCOMPARE(AccessibleNames::NameOf(button), button->text().isEmpty() ? QStringLiteral("More Pages") : button->text());
            }
        };
        names();
        QCOMPARE(bar.findChild<QPushButton*>(QStringLiteral("PrePageBtn"))->isEnabled(), current > 1);
        QCOMPARE(bar.findChild<QPushButton*>(QStringLiteral("NextPageBtn"))->isEnabled(), current < pages);
        // Moves to a very different layout on the same bar: 20 pages become 7 without gaps, other
        // counts become 20 with two gaps. In "20 at 10" the second button thus turns from a gap
        // into page 2.
        Prepare(bar, pages == 20 ? 7 : 20, pages == 20 ? 1 : 10);
        names();
    }

    void totalShowsAndHidesTheBar()
    {
        CommonPageWdt bar;
        QVERIFY(bar.isHidden());
        // The casts check that these fields are the application's own widget classes and not plain
        // Qt ones.
        QVERIFY(qobject_cast<CustomEdit*>(GoToEdit(&bar)));
        QVERIFY(qobject_cast<CustomBaseComboBox*>(bar.findChild<QComboBox*>(QStringLiteral("PerPageComb"))));
        bar.SetPerPageList({10, 20, 30});
        // 45 records at 10 a page round up to five pages.
        bar.SetTotalCount(45);
        QVERIFY(!bar.isHidden());
        QCOMPARE(bar.findChildren<QLabel*>(QStringLiteral("PageLabel")).first()->text(), QStringLiteral("Total 45"));
        QCOMPARE(PagingShown(bar), QStringLiteral("1* 2 3 4 5"));
        bar.SetTotalCount(0);
        QVERIFY(bar.isHidden());
        QCOMPARE(bar.findChildren<QLabel*>(QStringLiteral("PageLabel")).first()->text(), QStringLiteral("Total 0"));
        QCOMPARE(bar.GetTotalCount(), 0);
    }

    // When a new total has fewer pages, the current page moves to the last one.
    void shrinkingTotalClampsTheCurrentPage()
    {
        CommonPageWdt bar;
        Prepare(bar, 20, 17);
        bar.SetTotalCount(45);
        QCOMPARE(bar.GetCurPage(), 5);
        QCOMPARE(PagingShown(bar), QStringLiteral("1 2 3 4 5*"));
        QVERIFY(!bar.findChild<QPushButton*>(QStringLiteral("NextPageBtn"))->isEnabled());
        // Growing again does not bring back page 17: the page stays where the smaller total put
        // it.
        bar.SetTotalCount(200);
        QCOMPARE(bar.GetCurPage(), 5);
    }

    void navigationEmitsTheRecordWindow()
    {
        CommonPageWdt bar;
        Prepare(bar, 20, 1);
        QSignalSpy pages(&bar, &CommonPageWdt::sigPageChange);
        QSignalSpy perPage(&bar, &CommonPageWdt::sigPerNumberChange);
        QPushButton* next = bar.findChild<QPushButton*>(QStringLiteral("NextPageBtn"));
        QPushButton* previous = bar.findChild<QPushButton*>(QStringLiteral("PrePageBtn"));
        // click() does nothing on a disabled button, so no signal may come.
        previous->click(); // disabled on page 1
        QCOMPARE(pages.count(), 0);
        next->click();
        // The arguments are the offset of the first record and the page size: page 2 starts at (2
        // - 1) * 10 = 10.
        QCOMPARE(pages.takeFirst(), (QList<QVariant>{10, 10}));
        QCOMPARE(bar.GetCurPage(), 2);

        // The last numbered button, then a gap button.
        QList<QPushButton*> buttons = PageButtons(&bar);
        // On page 2 the bar reads "1 2* 3 4 5 … 20", so index 6 is page 20, which starts at record
        // 190.
        buttons.at(6)->click();
        QCOMPARE(pages.takeFirst(), (QList<QVariant>{190, 10}));
        QCOMPARE(PagingShown(bar), QStringLiteral("1 … 16 17 18 19 20*"));
        next->click();
        QCOMPARE(pages.count(), 0);
        // The gap button is disabled and click() would not reach the bar. Emitting the signal
        // directly checks that the bar itself ignores a gap.
        emit buttons.at(1)->clicked(); // the gap
        QCOMPARE(pages.count(), 0);
        QCOMPARE(bar.GetCurPage(), 20);
        // Moving between pages must not be announced as a new page size.
        QCOMPARE(perPage.count(), 0);
    }

    void goToField_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("emitted");
        // What is typed is brought into 1 to 20, with an empty field counted as page 1. A signal
        // follows only if the page changes, so typing the current one emits nothing.
        QTest::newRow("zero") << 5 << "0" << 1 << "1" << true;
        QTest::newRow("empty") << 5 << "" << 1 << "1" << true;
        QTest::newRow("past the end") << 5 << "99" << 20 << "20" << true;
        QTest::newRow("inside") << 5 << "12" << 12 << "12" << true;
        QTest::newRow("the current page") << 5 << "5" << 5 << "5" << false;
    }
    void goToField()
    {
        QFETCH(int, current);
        QFETCH(QString, typed);
        QFETCH(int, page);
        QFETCH(QString, shown);
        QFETCH(bool, emitted);
        CommonPageWdt bar;
        Prepare(bar, 20, current);
        QSignalSpy pages(&bar, &CommonPageWdt::sigPageChange);
        TypePage(GoToEdit(&bar), typed);
        QCOMPARE(bar.GetCurPage(), page);
        QCOMPARE(GoToEdit(&bar)->text(), shown);
        QCOMPARE(pages.count(), emitted ? 1 : 0);
        // Page 12, for example, has to announce offset 110 and 10 records.
        if (emitted)
            QCOMPARE(pages.first(), (QList<QVariant>{(page - 1) * 10, 10}));
    }

    void perPageChoiceOnlyAnnouncesItself()
    {
        CommonPageWdt bar;
        // The spy has to exist before the list is filled, or the signal sent by the filling would
        // be missed.
        QSignalSpy perPage(&bar, &CommonPageWdt::sigPerNumberChange);
        bar.SetPerPageList({10, 20, 30});
        QCOMPARE(perPage.count(), 1); // filling selects the first item
        QCOMPARE(bar.GetPerPageNum(), 10);
        bar.SetTotalCount(45);
        QSignalSpy pages(&bar, &CommonPageWdt::sigPageChange);
        bar.findChild<QComboBox*>(QStringLiteral("PerPageComb"))->setCurrentIndex(2);
        QCOMPARE(perPage.count(), 2);
        QCOMPARE(pages.count(), 0);
        QCOMPARE(bar.GetPerPageNum(), 30);
        QCOMPARE(PagingShown(bar), QStringLiteral("1* 2 3 4 5")); // until the next total
        // A new page size reaches the buttons only with the next SetTotalCount, even if the total
        // is the same. 45 records at 30 a page then give two pages.
        bar.SetTotalCount(45);
        QCOMPARE(PagingShown(bar), QStringLiteral("1* 2"));
        QCOMPARE(bar.findChild<QComboBox*>(QStringLiteral("PerPageComb"))->itemText(0), QStringLiteral("10 per page"));
    }

    // ---- Paging control ----

    void controlStartsEmpty()
    {
        CommonPageControlWdt control;
        control.SetPerPageMap({{"20", 20}, {"30", 30}, {"50", 50}});
        // With no records the control still counts one page, and none of the four buttons leads
        // anywhere.
        control.SetPageInfo(0, 0, 0);
        QCOMPARE(control.findChild<QLabel*>(QStringLiteral("labelTotal"))->text(), QStringLiteral("Total 0"));
        QCOMPARE(control.findChild<QLabel*>(QStringLiteral("labelPageNumber"))->text(), QStringLiteral("/1"));
        QCOMPARE(control.findChild<QLineEdit*>(QStringLiteral("pageEdit"))->text(), QStringLiteral("1"));
        for (const char* name : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
            QVERIFY(!control.findChild<QPushButton*>(QLatin1String(name))->isEnabled());
        QVERIFY(control.findChild<QFrame*>(QStringLiteral("PanelBackgroud5_1")));
        QVERIFY(qobject_cast<CustomEdit*>(control.findChild<QLineEdit*>(QStringLiteral("pageEdit"))));
        QVERIFY(qobject_cast<CustomBaseComboBox*>(control.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))));
    }

    void controlShowsTheRange()
    {
        CommonPageControlWdt control;
        control.SetPerPageMap({{"20", 20}, {"30", 30}, {"50", 50}});
        QSignalSpy searches(&control, &CommonPageControlWdt::page_search);
        control.findChild<QPushButton*>(QStringLiteral("NextPage"))->setEnabled(true);
        control.SetPageInfo(0, 20, 135);
        QTest::mouseClick(control.findChild<QPushButton*>(QStringLiteral("NextPage")), Qt::LeftButton);
        QCOMPARE(searches.takeFirst(), (QList<QVariant>{20u, 20u}));
        // The arguments are start offset, records on this page and total. Offset 20 with 20
        // records reads "21 - 40", and 135 records at 20 a page round up to 7 pages.
        control.SetPageInfo(20, 20, 135);
        QCOMPARE(control.findChild<QLabel*>(QStringLiteral("labelTotal"))->text(), QStringLiteral("21 - 40 Total 135"));
        QCOMPARE(control.findChild<QLabel*>(QStringLiteral("labelPageNumber"))->text(), QStringLiteral("/7"));
        for (const char* name : {"FirstPage", "PrevPage", "NextPage", "LastPage"})
            QVERIFY(control.findChild<QPushButton*>(QLatin1String(name))->isEnabled());
        QCOMPARE(control.GetStartIndex(), 20u);

        QTest::mouseClick(control.findChild<QPushButton*>(QStringLiteral("LastPage")), Qt::LeftButton);
        // The last page, 7, starts at (7 - 1) * 20 = 120.
        QCOMPARE(searches.takeFirst(), (QList<QVariant>{120u, 20u}));
        // The last page holds only 15 records. The step back must still use the page size of 20
        // and ask for offset 100, not 105.
        control.SetPageInfo(120, 15, 135);
        QVERIFY(!control.findChild<QPushButton*>(QStringLiteral("NextPage"))->isEnabled());
        QVERIFY(!control.findChild<QPushButton*>(QStringLiteral("LastPage"))->isEnabled());
        QTest::mouseClick(control.findChild<QPushButton*>(QStringLiteral("PrevPage")), Qt::LeftButton);
        QCOMPARE(searches.takeFirst(), (QList<QVariant>{100u, 20u}));
    }

    void controlPageEdit_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("asked"); // -1: nothing asked
        QTest::addColumn<QString>("shown");
        // The number is first brought into 1 to 7 and then compared with the current page. If they
        // differ, a search is asked for and the field keeps the typed text. If not, nothing is
        // asked and the field is set back to the current page: "12" on page 7 becomes "7".
        QTest::newRow("past the end") << 3 << "99" << 7 << "99";
        QTest::newRow("zero on page 1") << 1 << "0" << -1 << "1";
        QTest::newRow("negative on page 2") << 2 << "-4" << 1 << "-4";
        QTest::newRow("leading zeros of the current page") << 3 << "003" << -1 << "3";
        QTest::newRow("past the end on the last page") << 7 << "12" << -1 << "7";
    }
    void controlPageEdit()
    {
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(int, asked);
        QFETCH(QString, shown);
        CommonPageControlWdt control;
        control.SetPerPageMap({{"20", 20}, {"30", 30}, {"50", 50}});
        // Reach the page the way a user would: type it, let the page answer.
        QLineEdit* edit = control.findChild<QLineEdit*>(QStringLiteral("pageEdit"));
        control.SetPageInfo(0, 20, 135);
        // SetPageInfo alone would not do: it leaves the number in the field as it was, as
        // singleEntryMapUsesTheHiddenEdit shows.
        if (page != 1) {
            TypePage(edit, QString::number(page));
            control.SetPageInfo(quint32(page - 1) * 20, 20, 135);
        }
        // Made only now, so that the request that led to the start page is not counted.
        QSignalSpy searches(&control, &CommonPageControlWdt::page_search);
        TypePage(edit, typed);
        if (asked < 0) {
            QCOMPARE(searches.count(), 0);
        } else {
            QCOMPARE(searches.count(), 1);
            QCOMPARE(searches.first(), (QList<QVariant>{uint(asked - 1) * 20, 20u}));
        }
        QCOMPARE(edit->text(), shown);
    }

    void controlPerPageChoice()
    {
        CommonPageControlWdt control;
        control.SetPerPageMap({{"20", 20}, {"30", 30}, {"50", 50}});
        QLineEdit* edit = control.findChild<QLineEdit*>(QStringLiteral("pageEdit"));
        control.SetPageInfo(0, 20, 135);
        TypePage(edit, QStringLiteral("4"));
        control.SetPageInfo(60, 20, 135);
        QSignalSpy searches(&control, &CommonPageControlWdt::page_search);
        QComboBox* combo = control.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"));
        combo->setCurrentIndex(combo->findData(50u));
        // A new page size starts again at the first record, although page 4 was shown.
        QCOMPARE(searches.takeFirst(), (QList<QVariant>{0u, 50u}));
        control.SetPageInfo(0, 50, 135);
        QCOMPARE(control.findChild<QLabel*>(QStringLiteral("labelPageNumber"))->text(), QStringLiteral("/3"));

        // The page count follows the size chosen in the combo box, still 50, and not the 20
        // records passed here. 40 records therefore fit on one page.
        control.SetPageInfo(20, 20, 40);
        QCOMPARE(control.findChild<QLabel*>(QStringLiteral("labelPageNumber"))->text(), QStringLiteral("/1"));
    }

    // With a single size there is nothing to choose, so the combo box is hidden and the size is
    // held by an edit that is hidden too.
    void singleEntryMapUsesTheHiddenEdit()
    {
        CommonPageControlWdt control;
        control.SetPerPageMap({{"20", 20}});
        QVERIFY(control.findChild<QComboBox*>(QStringLiteral("perPageNumberCombo"))->isHidden());
        QVERIFY(control.findChild<QLineEdit*>(QStringLiteral("PageNumber"))->isHidden());
        QCOMPARE(control.GetPerPageNum(), 20u);
        // The size is 20 here, so the same call that gave "/1" with 50 a page gives "/2". The page
        // field stays at "1" although offset 20 is on the second page.
        control.SetPageInfo(20, 20, 40);
        QCOMPARE(control.findChild<QLabel*>(QStringLiteral("labelPageNumber"))->text(), QStringLiteral("/2"));
        QCOMPARE(control.findChild<QLineEdit*>(QStringLiteral("pageEdit"))->text(), QStringLiteral("1"));
        // ResetPage takes the new page size and clears the total.
        control.ResetPage(30);
        QCOMPARE(control.GetPerPageNum(), 30u);
        QCOMPARE(control.GetTotalCount(), 0u);
    }

    // Wrapping totals give one page instead of a bogus count.
    void overflowingTotalCountsAsOnePage()
    {
        CommonPageControlWdt control;
        control.SetPerPageMap({{"20", 20}});
        // Rounding up in 32 bits wraps at this total: 0xFFFFFFFF + 19 becomes 18, and 18 / 20 is
        // 0. The label must still show one page.
        control.SetPageInfo(0, 20, 0xFFFFFFFFu);
        QCOMPARE(control.findChild<QLabel*>(QStringLiteral("labelPageNumber"))->text(), QStringLiteral("/1"));
    }
};

CORVANE_TEST(TestPaging)
#include "tst_paging.moc"
