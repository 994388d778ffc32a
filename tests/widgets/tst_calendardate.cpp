/*
 * Drives the month calendar grid through its public calls and checks what each cell then holds,
 * how it looks and which signals it sends. A page is chosen by year and month, dates are found
 * again by searching the cells, and a button's look is read as a state name. The grid works those
 * looks out in slotBtnStatus, so the selection and range tests call it after each change and
 * before reading a state. The preview test also writes the hover record shared by the day buttons,
 * which stands in for a real pointer over a day.
 */
#include "pickertest.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/calendardate.h"

#include <QtTest/QtTest>

using namespace PickerTest;

// Makes the enum known to QVariant. The table below still carries the property as an int, and
// pageFill casts the button's value to match.
Q_DECLARE_METATYPE(DATEBTN_PROPERTY_E)

class TestCalendarDate : public QObject
{
    Q_OBJECT
private:
    // Walks the cells from the first and gives the index of the one holding the date, or -1 when
    // the page does not show it. Callers pass the result straight on as a cell index, so the date
    // they ask for must be on the current page.
    static int CellOf(const CalendarDate& grid, const QDate& date)
    {
        for (int i = 0; i < CalendarDate::kCells; ++i) {
            if (grid.CellDate(i) == date)
                return i;
        }
        return -1;
    }

private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    // Month edges, leap years and the limits of the date range.
    void pageFill_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QDate>("date");
        // Which month the cell belongs to: 0 the one before the page, 1 the page's own, 2 the one
        // after.
        QTest::addColumn<int>("property");
        // The 1st is a Monday: a whole week of the previous month leads.
        QTest::newRow("Feb 2021 first") << 2021 << 2 << 0 << QDate(2021, 1, 25) << 0;
        QTest::newRow("Feb 2021 lead end") << 2021 << 2 << 6 << QDate(2021, 1, 31) << 0;
        QTest::newRow("Feb 2021 1st") << 2021 << 2 << 7 << QDate(2021, 2, 1) << 1;
        // With the 1st in cell 7, the 28th falls in cell 7 + 27 = 34. The seven cells left over,
        // 35 to 41, show 1 to 7 March.
        QTest::newRow("Feb 2021 28th") << 2021 << 2 << 34 << QDate(2021, 2, 28) << 1;
        QTest::newRow("Feb 2021 tail") << 2021 << 2 << 35 << QDate(2021, 3, 1) << 2;
        QTest::newRow("Feb 2021 last") << 2021 << 2 << 41 << QDate(2021, 3, 7) << 2;
        // Leap February before a March starting on a Sunday.
        QTest::newRow("Mar 2020 first") << 2020 << 3 << 0 << QDate(2020, 2, 24) << 0;
        // 1 March 2020 is a Sunday, column 6, so six February days lead, the 24th to the 29th. The
        // leap day is the last of them, in cell 5.
        QTest::newRow("Mar 2020 leap day") << 2020 << 3 << 5 << QDate(2020, 2, 29) << 0;
        QTest::newRow("Mar 2020 1st") << 2020 << 3 << 6 << QDate(2020, 3, 1) << 1;
        QTest::newRow("Mar 2020 31st") << 2020 << 3 << 36 << QDate(2020, 3, 31) << 1;
        QTest::newRow("Mar 2020 tail") << 2020 << 3 << 37 << QDate(2020, 4, 1) << 2;
        QTest::newRow("Mar 2020 last") << 2020 << 3 << 41 << QDate(2020, 4, 5) << 2;
        // 1 February 2024 is a Thursday, column 3, which puts the 29th in cell 3 + 28 = 31.
        QTest::newRow("Feb 2024 leap") << 2024 << 2 << 31 << QDate(2024, 2, 29) << 1;
        // 2100 divides by 100 but not by 400, so it has no 29 February and cell 35 goes straight
        // on to 1 March.
        QTest::newRow("Feb 2100 no leap") << 2100 << 2 << 34 << QDate(2100, 2, 28) << 1;
        QTest::newRow("Feb 2100 after") << 2100 << 2 << 35 << QDate(2100, 3, 1) << 2;
        // Year ends.
        QTest::newRow("Dec 2026 first") << 2026 << 12 << 0 << QDate(2026, 11, 30) << 0;
        // 1 December 2026 is a Tuesday, column 1, so the new year starts in cell 1 + 31 = 32 and
        // the year must change with the month.
        QTest::newRow("Dec 2026 next year") << 2026 << 12 << 32 << QDate(2027, 1, 1) << 2;
        QTest::newRow("Dec 2026 last") << 2026 << 12 << 41 << QDate(2027, 1, 10) << 2;
        QTest::newRow("Jan 2001 lead") << 2001 << 1 << 0 << QDate(2000, 12, 25) << 0;
        QTest::newRow("Jan 2001 1st") << 2001 << 1 << 7 << QDate(2001, 1, 1) << 1;
        QTest::newRow("Dec 2036 31st") << 2036 << 12 << 37 << QDate(2036, 12, 31) << 1;
        QTest::newRow("Dec 2036 tail") << 2036 << 12 << 38 << QDate(2037, 1, 1) << 2;
    }
    void pageFill()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, cell);
        QFETCH(QDate, date);
        QFETCH(int, property);
        CalendarDate grid(nullptr);
        // Connected before the page is set, so the count of one is this call's own signal, with
        // the year as first argument and the month as second.
        QSignalSpy pages(&grid, &CalendarDate::currentPageChanged);
        grid.SetCurrentPage(year, month);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), year);
        QCOMPARE(pages.at(0).at(1).toInt(), month);
        QCOMPARE(grid.CellDate(cell), date);
        QCOMPARE(grid.Button(cell)->text(), QString::number(date.day()));
        QCOMPARE(int(grid.Button(cell)->m_eProperty), property);
        // Cell i sits at row i / 7, column i % 7, Monday first.
        QCOMPARE(grid.CellDate(cell).dayOfWeek(), cell % 7 + 1);
    }

    void samePageDoesNothing()
    {
        CalendarDate grid(nullptr);
        grid.SetCurrentPage(2021, 2);
        // Connected only after the first call, so the spy sees nothing but the repeated one.
        QSignalSpy pages(&grid, &CalendarDate::currentPageChanged);
        grid.SetCurrentPage(2021, 2);
        QCOMPARE(pages.count(), 0);
    }

    void monthArrowsWrapTheYear()
    {
        CalendarDate grid(nullptr);
        grid.SetCurrentPage(2021, 1);
        // January 2021 steps back to December 2020. Two steps forward then cross the year again
        // and end in February 2021.
        grid.PrevMonth();
        QCOMPARE(grid.PageYear(), 2020);
        QCOMPARE(grid.PageMonth(), 12);
        grid.NextMonth();
        grid.NextMonth();
        QCOMPARE(grid.PageYear(), 2021);
        QCOMPARE(grid.PageMonth(), 2);
        grid.PrevYear();
        QCOMPARE(grid.PageYear(), 2020);
        // Going back a year keeps the month, February. 1 February 2020 is a Saturday, column 5, so
        // five January days lead, starting with the 27th.
        QCOMPARE(grid.CellDate(0), QDate(2020, 1, 27));
    }

    void clickOnNextMonthKeepsThePage()
    {
        CalendarDate grid(nullptr);
        grid.SetCurrentPage(2026, 12);
        grid.show();
        QSignalSpy selected(&grid, &CalendarDate::selectDate);
        const int cell = CellOf(grid, QDate(2027, 1, 3));
        // The page starts on 30 November, and 34 days later is 3 January.
        QCOMPARE(cell, 34);
        Click(grid.Button(cell));
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toDate(), QDate(2027, 1, 3));
        QCOMPARE(grid.PageYear(), 2026);
        QCOMPARE(grid.PageMonth(), 12);
        // The click reports the date but leaves the cell with its neighbouring-month look: being
        // chosen does not override that.
        QCOMPARE(State(grid.Button(cell)), QStringLiteral("nocurrentMonth"));
        // The month before a January page is December of the year before.
        grid.SetCurrentPage(2021, 1);
        // 1 January 2021 is a Friday, column 4, so cell 0 is four days earlier, 28 December.
        Click(grid.Button(0));
        QCOMPARE(selected.last().at(0).toDate(), QDate(2020, 12, 28));
    }

    void todayAndSelection()
    {
        const QDate today = QDate::currentDate();
        CalendarDate grid(nullptr);
        grid.SetCurrentPage(today.year(), today.month());
        // Takes a neighbour of today in the same month, since a day of another month would have a
        // different look: on the 1st it is the 2nd, on any other day the day before.
        const QDate other = today.day() == 1 ? today.addDays(1) : today.addDays(-1);
        grid.SetSelectedDate(other);
        grid.slotBtnStatus();
        QCOMPARE(State(grid.Button(CellOf(grid, today))), QStringLiteral("currentday"));
        QCOMPARE(State(grid.Button(CellOf(grid, other))), QStringLiteral("selected"));
        grid.SetSelectedDate(today);
        grid.slotBtnStatus();
        // Today is now also the selected day, and the selected look wins over the current-day one.
        // The day selected before falls back to the plain look.
        QCOMPARE(State(grid.Button(CellOf(grid, today))), QStringLiteral("selected"));
        QCOMPARE(State(grid.Button(CellOf(grid, other))), QStringLiteral("currentMonth"));
    }

    void rangeLooks()
    {
        CalendarDate grid(nullptr);
        grid.SetRangeMode(true);
        grid.SetCurrentPage(2020, 3);
        grid.SetSelectRange(QDate(2020, 3, 5), QDate(2020, 3, 9));
        grid.slotBtnStatus();
        // Covers one day outside the range on either side: 5 and 9 are the ends, 6 to 8 lie
        // between, and 4 and 10 must stay plain.
        for (int day = 4; day <= 10; ++day) {
            const QString state = State(grid.Button(CellOf(grid, QDate(2020, 3, day))));
            if (day == 5 || day == 9)
                QCOMPARE(state, QStringLiteral("selected"));
            else if (day > 5 && day < 9)
                QCOMPARE(state, QStringLiteral("inselected"));
            else
                QCOMPARE(state, QStringLiteral("currentMonth"));
        }
        // Days of the neighbouring months are never part of the painted range.
        grid.SetSelectRange(QDate(2020, 2, 1), QDate(2020, 4, 30));
        grid.slotBtnStatus();
        // Cell 0 is 24 February, which lies within the range but outside the page's month.
        QCOMPARE(State(grid.Button(0)), QStringLiteral("nocurrentMonth"));
        QCOMPARE(State(grid.Button(CellOf(grid, QDate(2020, 3, 15)))), QStringLiteral("inselected"));
    }

    void recordingMarks_data()
    {
        QTest::addColumn<int>("resultMonth");
        QTest::addColumn<bool>("rangeMode");
        QTest::addColumn<int>("status");
        // An empty colour means that no mark is expected.
        QTest::addColumn<QString>("colour");
        QTest::newRow("blue") << 3 << false << 2 << "#519aed";
        QTest::newRow("red") << 3 << false << 1 << "#f06178";
        QTest::newRow("other status") << 3 << false << 3 << "";
        QTest::newRow("other month") << 4 << false << 2 << "";
        QTest::newRow("range mode") << 3 << true << 2 << "";
    }
    void recordingMarks()
    {
        QFETCH(int, resultMonth);
        QFETCH(bool, rangeMode);
        QFETCH(int, status);
        QFETCH(QString, colour);
        CalendarDate grid(nullptr);
        grid.SetRangeMode(rangeMode);
        grid.SetCurrentPage(2020, 3);
        CRecMonthResult result;
        result.nYear = 2020;
        result.nMonth = resultMonth;
        // The array is indexed by the day of the month itself, so entry 14 is the 14th, with no
        // shift by one.
        result.nDayStatus[14] = status;
        grid.SetRecMonthResult(result);
        const int cell = CellOf(grid, QDate(2020, 3, 14));
        // An invalid colour would still give a name, so it is turned into an empty string first to
        // match the table.
        QCOMPARE(grid.RecordMarkColor(cell).isValid() ? grid.RecordMarkColor(cell).name() : QString(), colour);
        // Never under the 14th of a neighbouring month, nor under another day.
        QVERIFY(!grid.RecordMarkColor(CellOf(grid, QDate(2020, 4, 1))).isValid());
        QVERIFY(!grid.RecordMarkColor(CellOf(grid, QDate(2020, 3, 13))).isValid());
        grid.ClearRecMonthResult();
        QVERIFY(!grid.RecordMarkColor(cell).isValid());
    }

    void markSitsUnderItsDay()
    {
        CalendarDate grid(nullptr);
        grid.resize(280, 220);
        grid.SetCurrentPage(2020, 3);
        CRecMonthResult result;
        result.nYear = 2020;
        result.nMonth = 3;
        result.nDayStatus[14] = 2;
        grid.SetRecMonthResult(result);
        // Showing the grid applies its layout, so the button geometry is read only after this.
        grid.show();
        const int cell = CellOf(grid, QDate(2020, 3, 14));
        const QRect btn = grid.Button(cell)->geometry();
        const QRect mark = grid.RecordMarkRect(cell);
        QCOMPARE(mark.size(), QSize(4, 4));
        // The four-pixel mark is centred below the button: for a button 40 wide it starts 20 - 2 =
        // 18 pixels from the button's left edge.
        QCOMPARE(mark.left(), btn.left() + btn.width() / 2 - 2);
        QCOMPARE(mark.top(), btn.top() + btn.height() + 2);
        const QImage image = grid.grab().toImage();
        // The centre is given in widget coordinates, which match the image's pixels at a device
        // pixel ratio of 1.
        QCOMPARE(image.pixelColor(mark.center()).name(), QStringLiteral("#519aed"));
    }

    void rangePreviewFollowsTheMouse()
    {
        CalendarDate grid(nullptr);
        grid.SetRangeMode(true);
        grid.SetCurrentPage(2020, 3);
        grid.SetSelectedDate(QDate(2020, 3, 10));
        QSignalSpy updates(&grid, &CalendarDate::sigupdate);
        // Select mode 0: no preview.
        CDateBtn::LastHover().strText = QStringLiteral("3");
        // The preview date is built from this text and property together with the page's month,
        // not from the mouse position. That is why the same point can be sent each time and still
        // give different dates.
        CDateBtn::LastHover().eProperty = DATEBTN_CUR_MONTH;
        SendMove(&grid, QPoint(1, 1));
        QCOMPARE(updates.count(), 0);
        // A preview mode switches mouse tracking on, because without it a widget gets move events
        // only while a button is held.
        grid.SetSelectMode(1);
        QVERIFY(grid.hasMouseTracking());
        SendMove(&grid, QPoint(1, 1));
        QCOMPARE(updates.count(), 1);
        // The signal carries the earlier date first. The hovered 3 March comes before the selected
        // 10 March here, while 2 April further down comes after it and takes second place.
        QCOMPARE(updates.last().at(0).toDate(), QDate(2020, 3, 3));
        QCOMPARE(updates.last().at(1).toDate(), QDate(2020, 3, 10));
        // Over the next month's part of the page.
        CDateBtn::LastHover().strText = QStringLiteral("2");
        CDateBtn::LastHover().eProperty = DATEBTN_NEXT_MONTH;
        SendMove(&grid, QPoint(1, 1));
        QCOMPARE(updates.last().at(0).toDate(), QDate(2020, 3, 10));
        QCOMPARE(updates.last().at(1).toDate(), QDate(2020, 4, 2));
        grid.SetSelectMode(2);
        QVERIFY(!grid.hasMouseTracking());
    }
};

// The moc output must be included after this because a class with Q_OBJECT is defined in a source
// file instead of a header.
CORVANE_TEST(TestCalendarDate)
#include "tst_calendardate.moc"
