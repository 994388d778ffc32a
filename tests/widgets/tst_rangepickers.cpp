/*
 * Tests the month and year grid, the month range picker built from two such grids, the two-month
 * day calendar, and the field that opens either picker. A test seeds a range, clicks grid buttons
 * or sends mouse moves, and then compares the looks, the captions and the signalled range. Both
 * pickers share one click cycle: ClickState is 2 for a complete range, 1 after the first click,
 * and 2 again after the second, with the two ends sorted. The pickers and the field work within
 * the years 2001 to 2036, while the year grid pages from 1917 to 2108. Hovered cells are passed
 * through static values, so a test sets those before it sends a move.
 */
#include "pickertest.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/calendardate.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custom_doublecalendar.h"
#include "widgets/custom_doublemonth.h"
#include "widgets/customtimeedit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace PickerTest;

// The month grids, the month range picker, the two-month range calendar and
// the range field that opens them.
class TestRangePickers : public QObject
{
    Q_OBJECT
private:
    // Searches by date because the cell that shows a day depends on the month on the page. The
    // result is null when the date is not on that page, and callers hand it straight to Click, so
    // the grid asked must be the one showing the day.
    static CDateBtn* DayButton(CalendarDate* grid, const QDate& date)
    {
        for (int i = 0; i < CalendarDate::kCells; ++i) {
            if (grid->CellDate(i) == date)
                return grid->Button(i);
        }
        return nullptr;
    }
    // Returns the twelve looks in button order; button i stands for month i + 1.
    static QStringList Looks(CMonthWgt* grid)
    {
        QStringList looks;
        for (int i = 0; i < 12; ++i)
            looks << State(grid->Button(i));
        return looks;
    }

private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    // ---- month grids ------------------------------------------------------------

    void yearPages_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("log");
        // Pages hold 12 years counted from 1917. For 2020, (2020 - 1917) / 12 is 8 in integer
        // division, and 1917 + 8 * 12 gives 2013. For 2108 the page is 15, which starts at 2097.
        QTest::newRow("2020") << 2020 << 2013 << "";
        QTest::newRow("1917") << 1917 << 1917 << "";
        QTest::newRow("2108") << 2108 << 2097 << "";
        // A year outside 1917 to 2108 is logged and replaced by the current year, so the expected
        // first year is computed from today with the same division.
        QTest::newRow("1900") << 1900 << 1917 + 12 * ((QDate::currentDate().year() - 1917) / 12) << "Invalid year [1900]";
        QTest::newRow("2109") << 2109 << 1917 + 12 * ((QDate::currentDate().year() - 1917) / 12) << "Invalid year [2109]";
    }
    void yearPages()
    {
        QFETCH(int, year);
        QFETCH(int, first);
        QFETCH(QString, log);
        CMonthWgt grid(nullptr);
        // Type 2 makes the twelve buttons show years; type 1 makes them show months.
        grid.SetShowType(2, year);
        QString a, b;
        grid.GetYearPageRange(a, b);
        QCOMPARE(a.toInt(), first);
        // The range is inclusive, so twelve years end 11 after the first.
        QCOMPARE(b.toInt(), first + 11);
        // Polled, since the entry need not be in the service log the moment SetShowType returns.
        if (!log.isEmpty())
            QTRY_VERIFY(TestEnv::ReadServiceLog().contains(log));
    }

    void yearPageOutOfRangeIsIgnored()
    {
        CMonthWgt grid(nullptr);
        grid.SetShowType(2, 2020);
        // Pages run from 0 to 15; page 16 would begin at 1917 + 16 * 12 = 2109. The call is
        // refused and the page from 2013 stays.
        grid.ShowYearPage(16);
        QCOMPARE(grid.Button(0)->text(), QStringLiteral("2013"));
        QTRY_VERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Invalid year page [16]")));
        grid.NextYearPage();
        QCOMPARE(grid.Button(0)->text(), QStringLiteral("2025"));
        grid.SetShowType(2, 1917);
        // The page from 1917 is the first, so going back leaves it in place.
        grid.PrevYearPage();
        QCOMPARE(grid.Button(0)->text(), QStringLiteral("1917"));
    }

    void monthClicksWithoutRange()
    {
        CMonthWgt grid(nullptr);
        grid.SetShowType(1, 2020);
        // sigClicked is overloaded, so the int version has to be picked explicitly.
        QSignalSpy month(&grid, QOverload<int>::of(&CMonthWgt::sigClicked));
        for (int i = 0; i < 12; ++i)
            Click(grid.Button(i));
        QCOMPARE(month.count(), 12);
        // The signal carries the month number from 1 to 12, not the button index.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(month.at(i).at(0).toInt(), i + 1);
    }

    // ---- month range picker ---------------------------------------------------------

    void newPickerShowsThisAndNextYear()
    {
        CDoubleMonth picker(nullptr);
        const QDate today = QDate::currentDate();
        QCOMPARE(picker.LeftYear(), today.year());
        QCOMPARE(picker.RightYear(), today.year() + 1);
        picker.show();
        // Buttons count from 0, hence month() - 1. Only the left grid, which shows this year,
        // marks the current month; the same month of next year looks normal.
        QCOMPARE(State(picker.StartMonth()->Button(today.month() - 1)), QStringLiteral("currentmonth"));
        QCOMPARE(State(picker.EndMonth()->Button(today.month() - 1)), QStringLiteral("normal"));
    }

    void seeding_data()
    {
        QTest::addColumn<QDate>("a");
        QTest::addColumn<QDate>("b");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("leftLooks");
        QTest::addColumn<QString>("rightLooks");
        // n normal, s selected, i inselected
        QTest::newRow("first days") << QDate(2019, 3, 1) << QDate(2020, 7, 1) << 2019 << "nnsiiiiiiiii"
                                    << "iiiiiisnnnnn";
        // Cells are judged by the first day of their month. March 1 lies before March 15, so March
        // stays normal, while July 1 lies before July 20 and counts as inside. Neither end is
        // drawn as selected, unlike in the row that starts and ends on first days.
        QTest::newRow("days inside") << QDate(2019, 3, 15) << QDate(2020, 7, 20) << 2019 << "nnniiiiiiiii"
                                     << "iiiiiiinnnnn";
        // The ends are sorted first, so the result equals that of the first row.
        QTest::newRow("reversed") << QDate(2020, 7, 1) << QDate(2019, 3, 1) << 2019 << "nnsiiiiiiiii"
                                  << "iiiiiisnnnnn";
        // The right page cannot go beyond 2036, so the left one stays at 2035 and the whole range,
        // February to April, appears in the right grid.
        QTest::newRow("begin in 2036") << QDate(2036, 2, 1) << QDate(2036, 4, 1) << 2035 << "nnnnnnnnnnnn"
                                       << "nsisnnnnnnnn";
        // When both ends fall on the same first day, one cell is selected and nothing is drawn
        // between.
        QTest::newRow("one month") << QDate(2010, 5, 1) << QDate(2010, 5, 1) << 2010 << "nnnnsnnnnnnn"
                                   << "nnnnnnnnnnnn";
    }
    void seeding()
    {
        QFETCH(QDate, a);
        QFETCH(QDate, b);
        QFETCH(int, left);
        QFETCH(QString, leftLooks);
        QFETCH(QString, rightLooks);
        CDoubleMonth picker(nullptr);
        picker.SetMonthRange(a, b);
        picker.show();
        QCOMPARE(picker.LeftYear(), left);
        QCOMPARE(picker.RightYear(), left + 1);
        QCOMPARE(picker.ClickState(), 2);
        // Turns twelve looks into a string of twelve letters. Any look other than the two range
        // looks becomes n, including "currentmonth", so the rows do not depend on today's date.
        auto code = [](const QStringList& looks) {
            QString s;
            for (const QString& look : looks)
                s += look == QLatin1String("selected") ? 's' : look == QLatin1String("inselected") ? 'i'
                                                                                                   : 'n';
            return s;
        };
        QCOMPARE(code(Looks(picker.StartMonth())), leftLooks);
        QCOMPARE(code(Looks(picker.EndMonth())), rightLooks);
    }

    void twoClicksChooseARange()
    {
        QWidget host;
        auto* picker = new CDoubleMonth(&host);
        // As a popup the picker is a window of its own and can be visible although host is never
        // shown. host still owns it.
        picker->setWindowFlags(Qt::Popup);
        picker->SetMonthRange(QDate(2024, 1, 1), QDate(2024, 1, 1));
        picker->show();
        QSignalSpy chosen(picker, &CDoubleMonth::sigSelectMonth);
        QSignalSpy closed(picker, &CDoubleMonth::closed);
        Click(picker->StartMonth()->Button(10)); // November 2024
        QCOMPARE(picker->ClickState(), 1);
        // Without mouse tracking a widget gets move events only while a button is pressed, so both
        // grids need it for a preview that follows the bare pointer.
        QVERIFY(picker->StartMonth()->hasMouseTracking());
        QVERIFY(picker->EndMonth()->hasMouseTracking());
        // Moving over a month of the right year extends the preview there.
        CMonthBtn::LastHoveredText() = picker->EndMonth()->Button(2)->text();
        // The target month comes from LastHoveredText, set to March just above; the move event
        // sets off the preview. It then runs from November 2024 in the left grid to March 2025 in
        // the right one, with December to February drawn as inside.
        SendMove(picker->EndMonth(), QPoint(1, 1));
        QCOMPARE(State(picker->EndMonth()->Button(2)), QStringLiteral("selected"));
        QCOMPARE(State(picker->EndMonth()->Button(0)), QStringLiteral("inselected"));
        QCOMPARE(State(picker->StartMonth()->Button(11)), QStringLiteral("inselected"));

        // The second click lies before the first, so the two are swapped: the signal gives
        // February and then November, each as the first day of its month.
        Click(picker->StartMonth()->Button(1)); // February 2024
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toDate(), QDate(2024, 2, 1));
        QCOMPARE(chosen.at(0).at(1).toDate(), QDate(2024, 11, 1));
        QVERIFY(!picker->isVisible());
        // Reads the latest emission only; after a completed choice it carries true.
        QCOMPARE(closed.last().at(0).toBool(), true);
        QCOMPARE(picker->ClickState(), 2);
    }

    void yearArrowsStopAtTheLimits()
    {
        CDoubleMonth picker(nullptr);
        // A begin in 2035 gives the pages 2035 and 2036, which is already the last pair, so
        // neither of the next two clicks may move them.
        picker.SetMonthRange(QDate(2035, 1, 1), QDate(2035, 1, 1));
        picker.YearNextButton()->click();
        QCOMPARE(picker.RightYear(), 2036);
        picker.YearNextButton()->click();
        QCOMPARE(picker.LeftYear(), 2035);
        QCOMPARE(picker.RightYear(), 2036);
        // The grid keeps a year of its own, which has to agree with the picker's after a refused
        // step.
        QCOMPARE(picker.StartMonth()->Year(), 2035);
        picker.SetMonthRange(QDate(2002, 1, 1), QDate(2002, 1, 1));
        picker.YearPrevButton()->click();
        QCOMPARE(picker.LeftYear(), 2001);
        // 2001 was reached with the click before, so this one changes nothing and the right grid
        // stays at 2002.
        picker.YearPrevButton()->click();
        QCOMPARE(picker.LeftYear(), 2001);
        QCOMPARE(picker.EndMonth()->Year(), 2002);
    }

    // ---- two-month range calendar -------------------------------------------------------

    void seedingPages_data()
    {
        QTest::addColumn<QDateTime>("begin");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QDate>("shownBegin");
        QTest::addColumn<QDate>("shownEnd");
        const QTime t(8, 0, 0);
        // December 2036 is the last month allowed and cannot be the left page, as the right one
        // would then be January 2037. The pages become November and December, with the begin on
        // the right.
        QTest::newRow("Dec 2036") << QDateTime(QDate(2036, 12, 3), t) << QDateTime(QDate(2036, 12, 20), t)
                                  << "2036 Nov"
                                  << "2036 Dec" << QDate(2036, 12, 3) << QDate(2036, 12, 20);
        // The right page is the month after the left one, here across the turn of the year.
        QTest::newRow("Dec 2020") << QDateTime(QDate(2020, 12, 3), t) << QDateTime(QDate(2021, 1, 20), t)
                                  << "2020 Dec"
                                  << "2021 Jan" << QDate(2020, 12, 3) << QDate(2021, 1, 20);
        QTest::newRow("Feb leap") << QDateTime(QDate(2024, 2, 29), t) << QDateTime(QDate(2024, 3, 1), t)
                                  << "2024 Feb"
                                  << "2024 Mar" << QDate(2024, 2, 29) << QDate(2024, 3, 1);
        // The dates are sorted before the pages are chosen. Both fall in May, so the right page
        // shows June without any day of the range.
        QTest::newRow("swapped") << QDateTime(QDate(2021, 5, 10), t) << QDateTime(QDate(2021, 5, 3), t)
                                 << "2021 May"
                                 << "2021 Jun" << QDate(2021, 5, 3) << QDate(2021, 5, 10);
        QTest::newRow("Jan 2001") << QDateTime(QDate(2001, 1, 1), QTime(0, 0)) << QDateTime(QDate(2001, 1, 2), t)
                                  << "2001 Jan"
                                  << "2001 Feb" << QDate(2001, 1, 1) << QDate(2001, 1, 2);
    }
    void seedingPages()
    {
        QFETCH(QDateTime, begin);
        QFETCH(QDateTime, end);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QDate, shownBegin);
        QFETCH(QDate, shownEnd);
        CDoubleCalendar cal(nullptr);
        // Takes both values by reference and corrects them in place, which is why begin <= end is
        // checked on the local variables further down, even for the swapped row.
        cal.SetDateTimeRange(begin, end);
        QCOMPARE(cal.LeftYearCaption() + QLatin1Char(' ') + cal.LeftMonthCaption(), left);
        QCOMPARE(cal.RightYearCaption() + QLatin1Char(' ') + cal.RightMonthCaption(), right);
        // Compares the grid's page with the caption. In "2036 Nov" the first four characters are
        // the year and the name starts at index 5; MonthFromName turns it into a number.
        QCOMPARE(QString("%1 %2").arg(cal.LeftGrid()->PageYear()).arg(cal.LeftGrid()->PageMonth()),
                 QString("%1 %2").arg(left.left(4)).arg(CDoubleCalendar::MonthFromName(left.mid(5))));
        QCOMPARE(cal.StartDateEdit()->date(), shownBegin);
        QCOMPARE(cal.EndDateEdit()->date(), shownEnd);
        QCOMPARE(cal.LeftGrid()->RangeBegin(), shownBegin);
        // Each grid knows the whole range, not just its own month: in the row for January 2001 the
        // right grid shows February but still ends at January 2.
        QCOMPARE(cal.RightGrid()->RangeEnd(), shownEnd);
        QVERIFY(begin <= end);
        QCOMPARE(cal.ClickState(), 2);
    }

    void yearsOutsideTheRangeBecomeToday()
    {
        CDoubleCalendar cal(nullptr);
        QDateTime begin(QDate(1999, 5, 5), QTime(3, 0, 0));
        QDateTime end(QDate(2040, 5, 5), QTime(3, 0, 0));
        cal.SetDateTimeRange(begin, end);
        // 1999 lies below the allowed years and 2040 above them, so both dates become today. The
        // result is written back to the caller's variables, with the begin at midnight.
        QCOMPARE(begin, QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
        QCOMPARE(end.date(), QDate::currentDate());
        QVERIFY(begin <= end);
    }

    void clicksMakeARange()
    {
        CDoubleCalendar cal(nullptr);
        QDateTime begin(QDate(2021, 5, 1), QTime(8, 0, 0));
        QDateTime end(QDate(2021, 5, 2), QTime(9, 0, 0));
        cal.SetDateTimeRange(begin, end);
        cal.show();
        Click(DayButton(cal.LeftGrid(), QDate(2021, 5, 10)));
        QCOMPARE(cal.ClickState(), 1);
        QVERIFY(cal.LeftGrid()->hasMouseTracking());
        // The preview over the other page spans both pages.
        CDateBtn::LastHover().strText = QStringLiteral("4");
        // The hovered cell is described by its text and kind only. The grid that receives the move
        // supplies the month, so "4" over the right page means June 4.
        CDateBtn::LastHover().eProperty = DATEBTN_CUR_MONTH;
        SendMove(cal.RightGrid(), QPoint(1, 1));
        QCOMPARE(cal.LeftGrid()->RangeEnd(), QDate(2021, 6, 4));
        QCOMPARE(State(DayButton(cal.LeftGrid(), QDate(2021, 5, 20))), QStringLiteral("inselected"));
        QCOMPARE(State(DayButton(cal.RightGrid(), QDate(2021, 6, 4))), QStringLiteral("selected"));

        // May 10 was the first click, so this earlier day becomes the begin and May 10 the end.
        Click(DayButton(cal.LeftGrid(), QDate(2021, 5, 3)));
        QCOMPARE(cal.ClickState(), 2);
        QCOMPARE(cal.StartDateEdit()->date(), QDate(2021, 5, 3));
        QCOMPARE(cal.EndDateEdit()->date(), QDate(2021, 5, 10));
        // Clicking days leaves the time edits alone: 08:00 and 09:00 from the seeding stay with
        // the begin and the end.
        QCOMPARE(cal.StartTimeEdit()->time(), QTime(8, 0, 0));
        // With the button row present, the second click completes the range but only OK closes the
        // calendar and signals it.
        QVERIFY(cal.isVisible());

        // current_time exists with two signatures. OK sends the QDateTime pair checked here; the
        // days-only mode sends a QDate pair.
        QSignalSpy ok(&cal, QOverload<QDateTime, QDateTime>::of(&CDoubleCalendar::current_time));
        cal.OkButton()->click();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(0).toDateTime(), QDateTime(QDate(2021, 5, 3), QTime(8, 0, 0)));
        QCOMPARE(ok.at(0).at(1).toDateTime(), QDateTime(QDate(2021, 5, 10), QTime(9, 0, 0)));
        QVERIFY(!cal.isVisible());

        // A third click starts a new range at that day.
        cal.show();
        Click(DayButton(cal.RightGrid(), QDate(2021, 6, 7)));
        QCOMPARE(cal.ClickState(), 1);
        QCOMPARE(cal.StartDateEdit()->date(), QDate(2021, 6, 7));
        // Until the second click both edits show the same day, so the range is never half empty.
        QCOMPARE(cal.EndDateEdit()->date(), QDate(2021, 6, 7));
    }

    void okNeverReturnsAnEndBeforeTheBegin()
    {
        CDoubleCalendar cal(nullptr);
        QDateTime begin(QDate(2022, 3, 10), QTime(12, 0, 0));
        QDateTime end(QDate(2022, 3, 12), QTime(12, 0, 0));
        cal.SetDateTimeRange(begin, end);
        cal.show();
        cal.EndDateEdit()->setDate(QDate(2022, 3, 10));
        // Puts the end at 11:59:59 on March 10, one second before the begin at 12:00:00 on that
        // day. OK then swaps the full date and time values, not just the dates.
        cal.EndTimeEdit()->setTime(QTime(11, 59, 59));
        QSignalSpy ok(&cal, QOverload<QDateTime, QDateTime>::of(&CDoubleCalendar::current_time));
        cal.OkButton()->click();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.at(0).at(0).toDateTime(), QDateTime(QDate(2022, 3, 10), QTime(11, 59, 59)));
        QCOMPARE(ok.at(0).at(1).toDateTime(), QDateTime(QDate(2022, 3, 10), QTime(12, 0, 0)));
    }

    void daysOnlyClosesOnTheSecondClick()
    {
        CDoubleCalendar cal(nullptr);
        cal.SetTimeType(3);
        // isHidden reports the row's own setting. isVisible would be false here in any case,
        // because the calendar itself has not been shown yet.
        QVERIFY(cal.EditRow()->isHidden());
        QVERIFY(cal.ButtonRow()->isHidden());
        QDateTime begin(QDate(2023, 8, 1), QTime(0, 0));
        // A separate variable is needed because SetDateTimeRange changes both arguments in place.
        QDateTime end = begin;
        cal.SetDateTimeRange(begin, end);
        cal.show();
        QSignalSpy days(&cal, QOverload<QDate, QDate>::of(&CDoubleCalendar::current_time));
        Click(DayButton(cal.RightGrid(), QDate(2023, 9, 12)));
        QVERIFY(cal.isVisible());
        // There is no OK button in this mode, so the second click both signals the days, in sorted
        // order, and closes the calendar.
        Click(DayButton(cal.LeftGrid(), QDate(2023, 8, 30)));
        QCOMPARE(days.count(), 1);
        QCOMPARE(days.at(0).at(0).toDate(), QDate(2023, 8, 30));
        QCOMPARE(days.at(0).at(1).toDate(), QDate(2023, 9, 12));
        QVERIFY(!cal.isVisible());
        // Another type brings the rows back.
        cal.SetTimeType(1);
        QVERIFY(!cal.EditRow()->isHidden());
        QCOMPARE(cal.StartTimeEdit()->displayFormat(), QStringLiteral("hh:mm"));
    }

    void navigationStopsAtTheLimits_data()
    {
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("left");
        // Each row seeds begin and end with the same date, clicks one arrow once and names the
        // left page expected afterwards. A step that would leave January 2001 to December 2036 is
        // refused as a whole, not shortened.
        QTest::newRow("year back at 2001") << QDate(2001, 6, 1) << "btnYearPrevious"
                                           << "2001 Jun";
        QTest::newRow("year back from 2002") << QDate(2002, 6, 1) << "btnYearPrevious"
                                             << "2001 Jun";
        QTest::newRow("month back Jan 2001") << QDate(2001, 1, 1) << "btnMonthPrevious"
                                             << "2001 Jan";
        QTest::newRow("month back Feb 2001") << QDate(2001, 2, 1) << "btnMonthPrevious"
                                             << "2001 Jan";
        QTest::newRow("year on at 2036") << QDate(2036, 3, 1) << "btnYearNext"
                                         << "2036 Mar";
        // The right page decides here: the left one shows December 2035, but the right one is at
        // January 2036 and would land in 2037.
        QTest::newRow("year on right in 2036") << QDate(2035, 12, 1) << "btnYearNext"
                                               << "2035 Dec";
        QTest::newRow("year on from 2035") << QDate(2035, 3, 1) << "btnYearNext"
                                           << "2036 Mar";
        // The seeding has already put the pages at November and December 2036, so the step on is
        // refused and the left page stays at November.
        QTest::newRow("month on Dec 2036") << QDate(2036, 12, 1) << "btnMonthNext"
                                           << "2036 Nov";
        // October and November 2036 can still move on once, which brings the right page to
        // December, the last month.
        QTest::newRow("month on Nov 2036") << QDate(2036, 10, 1) << "btnMonthNext"
                                           << "2036 Nov";
    }
    void navigationStopsAtTheLimits()
    {
        QFETCH(QDate, begin);
        QFETCH(QString, button);
        QFETCH(QString, left);
        CDoubleCalendar cal(nullptr);
        QDateTime b(begin, QTime(0, 0));
        QDateTime e = b;
        cal.SetDateTimeRange(b, e);
        // The arrow is found by its object name from the data row, so the names in the table must
        // match the calendar's buttons.
        cal.findChild<QPushButton*>(button)->click();
        QCOMPARE(cal.LeftYearCaption() + QLatin1Char(' ') + cal.LeftMonthCaption(), left);
        // The pages always stay one month apart.
        const QDate l(cal.LeftGrid()->PageYear(), cal.LeftGrid()->PageMonth(), 1);
        // Comparing first days of months handles December to January without special treatment.
        QCOMPARE(QDate(cal.RightGrid()->PageYear(), cal.RightGrid()->PageMonth(), 1), l.addMonths(1));
        QVERIFY(QDate(cal.RightGrid()->PageYear(), cal.RightGrid()->PageMonth(), 1) <= QDate(2036, 12, 1));
        QVERIFY(l >= QDate(2001, 1, 1));
    }

    // ---- range field ----------------------------------------------------------------

    void newField()
    {
        // One second earlier than now, so that a begin cut to whole seconds still passes the lower
        // bound.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        CScopeSelectWgt field(nullptr);
        QCOMPARE(field.objectName(), QStringLiteral("CScopeSelectWgt"));
        QCOMPARE(field.BeginEdit()->displayFormat(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QVERIFY(field.BeginEdit()->dateTime() >= before);
        QVERIFY(field.BeginEdit()->dateTime() <= QDateTime::currentDateTime().addSecs(1));
        // The two defaults differ: the begin is the current time, while the end is the last second
        // of today.
        QCOMPARE(field.EndEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
        QCOMPARE(State(field.Frame()), QStringLiteral("normal"));
        // The getters return different widget types, so the element type is spelled out to let one
        // loop handle them all.
        for (QWidget* w : std::initializer_list<QWidget*>{field.BeginEdit(), field.EndEdit(), field.TildeLabel(),
                                                          field.CalendarButton()})
            QCOMPARE(State(w), QStringLiteral("normal"));
        QCOMPARE(field.TildeLabel()->text(), QStringLiteral("~"));
        QCOMPARE(field.BeginEdit()->minimumDateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0)));
        QCOMPARE(field.BeginEdit()->maximumDateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
    }

    void timeTypeAppliesAtTheNextRangeCall_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        QTest::newRow("0") << 0 << "yyyy-MM-dd hh:mm:ss";
        QTest::newRow("1") << 1 << "yyyy-MM-dd hh:mm";
        QTest::newRow("2") << 2 << "yyyy-MM-dd hh";
        QTest::newRow("3") << 3 << "yyyy-MM-dd";
        QTest::newRow("4") << 4 << "yyyy-MM";
        // A type outside 0 to 4 gets the same full format as type 0.
        QTest::newRow("other") << 9 << "yyyy-MM-dd hh:mm:ss";
    }
    void timeTypeAppliesAtTheNextRangeCall()
    {
        QFETCH(int, type);
        QFETCH(QString, format);
        CScopeSelectWgt field(nullptr);
        field.SetTimeType(type);
        // SetTimeType does not touch the edits yet; they still show the initial format.
        QCOMPARE(field.BeginEdit()->displayFormat(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        QDateTime b, e;
        // Although it reads the range, this call also applies the pending type to both edits.
        QVERIFY(field.GetTimeRange(b, e));
        QCOMPARE(field.BeginEdit()->displayFormat(), format);
        QCOMPARE(field.EndEdit()->displayFormat(), format);
    }

    void setTimeRangeClampsAndSignals()
    {
        CScopeSelectWgt field(nullptr);
        QSignalSpy changed(&field, &CScopeSelectWgt::timeChanged);
        field.SetTimeRange(QDateTime(QDate(2020, 1, 1), QTime(1, 0, 0)), QDateTime(QDate(2020, 1, 2), QTime(1, 0, 0)));
        // One signal comes from each edit whose value changed, hence two for one call.
        QCOMPARE(changed.count(), 2);
        // The invalid begin is ignored and the old one stays; the end in 2050 is clamped to the
        // last second of 2036. Only the end changes, so the count rises by one to 3.
        field.SetTimeRange(QDateTime(), QDateTime(QDate(2050, 1, 1), QTime(0, 0, 0)));
        QDateTime b, e;
        field.GetTimeRange(b, e);
        QCOMPARE(b, QDateTime(QDate(2020, 1, 1), QTime(1, 0, 0)));
        QCOMPARE(e, QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
        QCOMPARE(changed.count(), 3);
    }

    void monthTypeOpensTheMonthPicker()
    {
        QWidget host;
        auto* field = new CScopeSelectWgt(&host);
        field->move(20, 30);
        field->SetTimeType(4);
        field->SetTimeRange(QDateTime(QDate(2021, 3, 15), QTime(5, 0)), QDateTime(QDate(2021, 6, 2), QTime(5, 0)));
        host.show();
        field->CalendarButton()->click();
        CDoubleMonth* picker = field->MonthPicker();
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->size(), QSize(400, 200));
        // The picker is a window of its own, so its position is global: the field's left edge at
        // 20 and its lower edge at 30 plus its height, mapped from host.
        QCOMPARE(picker->pos(), host.mapToGlobal(QPoint(20, 30 + field->height())));
        QCOMPARE(State(field->Frame()), QStringLiteral("focus"));
        QCOMPARE(picker->LeftYear(), 2021);
        Click(picker->EndMonth()->Button(1));    // February 2022
        // Opening seeded a complete range, so the click on February began a new one and this
        // earlier month completes it as the begin.
        Click(picker->StartMonth()->Button(10)); // November 2021
        QVERIFY(!picker->isVisible());
        QCOMPARE(State(field->Frame()), QStringLiteral("normal"));
        QCOMPARE(field->BeginEdit()->dateTime(), QDateTime(QDate(2021, 11, 1), QTime(0, 0, 0)));
        // The end is the first day of February at midnight, not the last day of the month, and the
        // seeded 05:00 is gone from both ends.
        QCOMPARE(field->EndEdit()->dateTime(), QDateTime(QDate(2022, 2, 1), QTime(0, 0, 0)));
        QCOMPARE(field->BeginEdit()->text(), QStringLiteral("2021-11"));
    }

    void dayTypeOpensTheSmallCalendar()
    {
        QWidget host;
        auto* field = new CScopeSelectWgt(&host);
        field->SetTimeType(3);
        field->SetTimeRange(QDateTime(QDate(2021, 3, 15), QTime(5, 0)), QDateTime(QDate(2021, 3, 20), QTime(5, 0)));
        host.show();
        field->CalendarButton()->click();
        CDoubleCalendar* cal = field->RangeCalendar();
        QVERIFY(cal->isVisible());
        // With the edit and button rows hidden the calendar is 250 high; type 0 below brings them
        // back and it opens at 330.
        QCOMPARE(cal->size(), QSize(480, 250));
        QVERIFY(cal->EditRow()->isHidden());
        Click(DayButton(cal->LeftGrid(), QDate(2021, 3, 25)));
        Click(DayButton(cal->RightGrid(), QDate(2021, 4, 2)));
        QVERIFY(!cal->isVisible());
        QCOMPARE(field->BeginEdit()->dateTime(), QDateTime(QDate(2021, 3, 25), QTime(0, 0, 0)));
        // Days chosen in this mode come back at midnight for the end as well as for the begin.
        QCOMPARE(field->EndEdit()->dateTime(), QDateTime(QDate(2021, 4, 2), QTime(0, 0, 0)));
        // The button toggles the calendar.
        field->SetTimeType(0);
        // Opening applies the type set just before, and the same button closes the calendar again
        // at the next click.
        field->CalendarButton()->click();
        QVERIFY(cal->isVisible());
        QCOMPARE(cal->size(), QSize(480, 330));
        field->CalendarButton()->click();
        QVERIFY(!cal->isVisible());
    }

    void okOfTheCalendarFillsTheField()
    {
        QWidget host;
        auto* field = new CScopeSelectWgt(&host);
        field->SetTimeRange(QDateTime(QDate(2021, 3, 15), QTime(5, 6, 7)), QDateTime(QDate(2021, 3, 20), QTime(8, 9, 10)));
        host.show();
        field->CalendarButton()->click();
        CDoubleCalendar* cal = field->RangeCalendar();
        // Moves only the date of the end, which keeps its 08:09:10. It now lies before March 15,
        // so OK swaps the two and each time stays with its date.
        cal->EndDateEdit()->setDate(QDate(2021, 3, 1));
        cal->OkButton()->click();
        QDateTime b, e;
        field->GetTimeRange(b, e);
        QCOMPARE(b, QDateTime(QDate(2021, 3, 1), QTime(8, 9, 10)));
        QCOMPARE(e, QDateTime(QDate(2021, 3, 15), QTime(5, 6, 7)));
    }

    void hoverAndFocusLooks()
    {
        QWidget host;
        auto* field = new CScopeSelectWgt(&host);
        auto* other = new QLineEdit(&host);
        other->move(0, 100);
        host.show();
        CDateTimeFrame* frame = field->Frame();
        SendEnter(frame);
        QCOMPARE(State(frame), QStringLiteral("hover"));
        // The frame passes its look on to the widgets inside it, so entering the frame is enough
        // to change the edits.
        QCOMPARE(State(field->BeginEdit()), QStringLiteral("hover"));
        SendLeave(frame);
        QCOMPARE(State(frame), QStringLiteral("normal"));
        QCOMPARE(State(field->CalendarButton()), QStringLiteral("normal"));

        // Focus: mouse entry and leaving change nothing.
        SendEnter(frame);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        // Sending the event directly avoids depending on whether the test window is active, which
        // real keyboard focus would need.
        QApplication::sendEvent(field->BeginEdit(), &in);
        QCOMPARE(State(frame), QStringLiteral("focus"));
        // Only the frame takes the focus look; the edits keep the hover look they had from the
        // mouse entry.
        QCOMPARE(State(field->EndEdit()), QStringLiteral("hover"));
        SendLeave(frame);
        QCOMPARE(State(frame), QStringLiteral("focus"));
        SendEnter(frame);
        // Focus leaving while the mouse rests over the field gives "normal" ...
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // Losing focus resets the frame and the widgets in it without asking where the mouse is.
        QApplication::sendEvent(field->BeginEdit(), &out);
        QCOMPARE(State(frame), QStringLiteral("normal"));
        QCOMPARE(State(field->TildeLabel()), QStringLiteral("normal"));
        // ... and the field lights up again only at the next mouse entry.
        SendLeave(frame);
        QCOMPARE(State(frame), QStringLiteral("normal"));
        SendEnter(frame);
        QCOMPARE(State(frame), QStringLiteral("hover"));
        SendLeave(frame);

        // Disabled: the look stays.
        field->setEnabled(false);
        SendEnter(frame);
        QCOMPARE(State(frame), QStringLiteral("normal"));
        // Calling the slot directly shows that the disabled check also holds when no mouse event
        // is involved.
        frame->slotSetProperty(false);
        QCOMPARE(State(frame), QStringLiteral("normal"));
    }
};

CORVANE_TEST(TestRangePickers)
#include "tst_rangepickers.moc"
