/*
 * Checks the calendar from two sides: as the pop-up of a CustomDateTimeEdit, where a pick has to
 * reach the field, and on its own, opened with PrepareShow. Mouse input goes straight to a widget
 * through the PickerTest helpers and keys go through QTest, after which the tests read the page,
 * the day cells, the fields and the signal spies. A calendar has to be given its date before a day
 * can be looked up, since cells are found by the date they show. Tests that type also wait for an
 * active window. The widgets are new in each test; what the tests share is the service made ready
 * at the start.
 */
#include "pickertest.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/calendardate.h"
#include "widgets/custom_calendar.h"
#include "widgets/custom_doublemonth.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customtimeedit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace PickerTest;

class TestCustomCalendar : public QObject
{
    Q_OBJECT
private:
    // Looks a button up by its object name. findChild gives null for an unknown name, so a rename
    // in the widget has to be followed here.
    static QPushButton* Btn(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QLatin1String(name)); }

    // Compares the date of each cell, so it also finds days of a neighbouring month shown on the
    // page, such as 2 March 2021 on the February page. A date that is not on the page gives null.
    static CDateBtn* DayButton(CalendarDate* grid, const QDate& date)
    {
        for (int i = 0; i < CalendarDate::kCells; ++i) {
            if (grid->CellDate(i) == date)
                return grid->Button(i);
        }
        return nullptr;
    }

    // Joins the two output values into a pair, so that one comparison covers year and month and a
    // failure can't leave one of them unchecked.
    static QPair<int, int> Page(const CustomCalendar& cal)
    {
        int y = 0, m = 0;
        cal.GetCurrentPage(y, m);
        return qMakePair(y, m);
    }

private slots:
    // Runs once before the tests; if it fails, QtTest runs none of them.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void popupModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("editRow");
        QTest::addColumn<bool>("closesOnDay");
        // setsDate says whether a click on a day reaches the field at once. In mode 2 the click
        // only changes the pop-up's own date field, and the edit waits for OK.
        QTest::addColumn<bool>("setsDate");
        QTest::newRow("0 stays open") << 0 << QSize(239, 330) << false << false << true;
        QTest::newRow("1 small, closes") << 1 << QSize(239, 240) << false << true << true;
        QTest::newRow("2 date and time") << 2 << QSize(239, 330) << true << false << false;
    }
    void popupModes()
    {
        QFETCH(int, mode);
        QFETCH(QSize, size);
        QFETCH(bool, editRow);
        QFETCH(bool, closesOnDay);
        QFETCH(bool, setsDate);
        QWidget host;
        host.resize(300, 400);
        auto* edit = new CustomDateTimeEdit(&host);
        edit->move(10, 300);
        edit->SetCalendarMode(mode);
        edit->SetDefaultRange(true);
        edit->setDateTime(QDateTime(QDate(2021, 2, 10), QTime(8, 30, 15)));
        host.show();

        CustomCalendar* cal = edit->Calendar();
        Click(edit);
        QVERIFY(cal->isVisible());
        QCOMPARE(cal->size(), size);
        // The pop-up opens above by default: its top lies its own height over the field's top, 240
        // pixels in mode 1, so its lower edge meets the field.
        QCOMPARE(cal->pos(), edit->mapToGlobal(QPoint(0, 0)) - QPoint(0, cal->height()));
        QCOMPARE(cal->DateEdit()->isVisibleTo(cal), editRow);
        QCOMPARE(Page(*cal), qMakePair(2021, 2));
        QCOMPARE(cal->DateEdit()->date(), QDate(2021, 2, 10));
        QCOMPARE(cal->TimeEdit()->time(), QTime(8, 30, 15));

        // Both spies start after the pop-up has opened, so signals sent while it was being filled
        // are not counted.
        QSignalSpy selection(cal, &CustomCalendar::selection_changed);
        QSignalSpy clicked(cal, &CustomCalendar::calendar_clicked);
        Click(DayButton(cal->DayGrid(), QDate(2021, 2, 20)));
        QCOMPARE(selection.count(), 1);
        QCOMPARE(selection.at(0).at(0).toDate(), QDate(2021, 2, 20));
        QCOMPARE(clicked.count(), mode == 2 ? 0 : 1);
        QCOMPARE(cal->isVisible(), !closesOnDay);
        QCOMPARE(edit->date(), setsDate ? QDate(2021, 2, 20) : QDate(2021, 2, 10));
        // Picking a day replaces only the date; the time set before stays to the second.
        QCOMPARE(edit->time(), QTime(8, 30, 15));
        if (mode == 2) {
            QCOMPARE(cal->DateEdit()->date(), QDate(2021, 2, 20));
            // The time is changed in the pop-up too, so the check after OK shows that date and
            // time are taken over together.
            cal->TimeEdit()->setTime(QTime(17, 1, 2));
            Btn(cal, "btnOkInCalendar")->click();
            QVERIFY(!cal->isVisible());
            QCOMPARE(edit->dateTime(), QDateTime(QDate(2021, 2, 20), QTime(17, 1, 2)));
            Click(edit);
            // Cancel puts the present moment into the field and not the value from before. The
            // second of slack on both sides allows for the clock moving on and for fractions of a
            // second being lost.
            const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
            Btn(cal, "btnCancelInCalendar")->click();
            QVERIFY(edit->dateTime() >= before && edit->dateTime() <= QDateTime::currentDateTime().addSecs(1));
            QVERIFY(!cal->isVisible());
        }
        // A press toggles the pop-up.
        if (!cal->isVisible())
            Click(edit);
        // Modes 1 and 2 come here closed and are opened again by the click above; mode 0 has been
        // open since the first click. From here a single press closes the pop-up in every mode.
        QVERIFY(cal->isVisible());
        Click(edit);
        QVERIFY(!cal->isVisible());
    }

    void popupBelowWhenAsked()
    {
        QWidget host;
        auto* edit = new CustomDateTimeEdit(&host);
        edit->SetPopupAbove(false);
        host.show();
        Click(edit);
        // The top left corner of the pop-up is the field's lower left corner: same x, and y
        // greater by the field's height.
        QCOMPARE(edit->Calendar()->pos(), edit->mapToGlobal(QPoint(0, edit->height())));
    }

    // Most of the field is its text: a press there opens the calendar as a
    // press on the arrows does, and a second one closes it.
    void pressOnTheTextOpens()
    {
        QWidget host;
        auto* edit = new CustomDateTimeEdit(&host);
        edit->SetCalendarMode(1);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The press goes to the text's line edit itself, not to the field around it. Only direct
        // children are searched, so a line edit nested deeper is not hit instead.
        Click(edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly));
        QVERIFY(edit->Calendar()->isVisible());
        Click(edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly));
        QVERIFY(!edit->Calendar()->isVisible());
    }

    void dayOfNextMonthInModeOne()
    {
        QWidget host;
        auto* edit = new CustomDateTimeEdit(&host);
        edit->SetCalendarMode(1);
        edit->SetDefaultRange(true);
        edit->setDateTime(QDateTime(QDate(2021, 2, 10), QTime(6, 0, 0)));
        host.show();
        Click(edit);
        CustomCalendar* cal = edit->Calendar();
        // The February page also shows the first days of March, and those can be picked like its
        // own.
        Click(DayButton(cal->DayGrid(), QDate(2021, 3, 2)));
        QCOMPARE(edit->date(), QDate(2021, 3, 2));
        QVERIFY(!cal->isVisible());
        // The pick closes the pop-up without turning its page: the field holds 2 March while the
        // page is still February.
        QCOMPARE(Page(*cal), qMakePair(2021, 2));
    }

    void arrowsStopAtTheDefaultRange_data()
    {
        QTest::addColumn<QDate>("date");
        // The column is a QString because QtTest stores a plain string literal in a row as one.
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        // The rows go in pairs, one on the limit, where the arrow does nothing, and one a step
        // before it, where it still works.
        QTest::newRow("year back in 2001") << QDate(2001, 6, 1) << "btnYearPrevious" << 2001 << 6;
        QTest::newRow("year back from 2002") << QDate(2002, 6, 1) << "btnYearPrevious" << 2001 << 6;
        QTest::newRow("year on in 2036") << QDate(2036, 6, 1) << "btnYearNext" << 2036 << 6;
        QTest::newRow("year on from 2035") << QDate(2035, 6, 1) << "btnYearNext" << 2036 << 6;
        QTest::newRow("month back Jan 2001") << QDate(2001, 1, 5) << "btnMonthPrevious" << 2001 << 1;
        QTest::newRow("month back Feb 2001") << QDate(2001, 2, 5) << "btnMonthPrevious" << 2001 << 1;
        QTest::newRow("month on Dec 2036") << QDate(2036, 12, 5) << "btnMonthNext" << 2036 << 12;
        // The month arrow carries over into the next year: December 2035 goes to January 2036,
        // which is still inside the range.
        QTest::newRow("month on Dec 2035") << QDate(2035, 12, 5) << "btnMonthNext" << 2036 << 1;
    }
    void arrowsStopAtTheDefaultRange()
    {
        QFETCH(QDate, date);
        QFETCH(QString, arrow);
        QFETCH(int, year);
        QFETCH(int, month);
        QWidget host;
        auto* edit = new CustomDateTimeEdit(&host);
        edit->SetDefaultRange(true);
        edit->setDate(date);
        host.show();
        Click(edit);
        CustomCalendar* cal = edit->Calendar();
        QSignalSpy pages(cal, &CustomCalendar::currentpage_changed);
        // The temporary byte array lives until the end of this statement, so the pointer into it
        // is good for the lookup.
        Btn(cal, arrow.toLatin1().constData())->click();
        QCOMPARE(Page(*cal), qMakePair(year, month));
        // The day grid keeps a page of its own, which has to follow the calendar's.
        QCOMPARE(cal->DayGrid()->PageYear(), year);
        QCOMPARE(cal->DayGrid()->PageMonth(), month);
        // Each page turn is reported once.
        QCOMPARE(pages.count(), Page(*cal) == qMakePair(date.year(), date.month()) ? 0 : 1);
    }

    // The day page is one Tab stop, as a Qt calendar: the arrows move the
    // cursor a day or a week, Home and End to the month's ends, PageUp and
    // PageDown a month, turning the page where the cursor leaves it, and
    // never past the year limits; Enter or Space picks the cursor's day.
    void keysMoveTheCursorAndPick_data()
    {
        QTest::addColumn<QDate>("selected");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QDate>("cursor");
        QTest::addColumn<int>("month");
        QTest::newRow("right, down") << QDate(2021, 2, 10) << QList<int>{Qt::Key_Right, Qt::Key_Down} << QDate(2021, 2, 18) << 2;
        // A week back from 3 February is 27 January, so the page turns with the cursor.
        QTest::newRow("up into January") << QDate(2021, 2, 3) << QList<int>{Qt::Key_Up} << QDate(2021, 1, 27) << 1;
        QTest::newRow("left from the 1st") << QDate(2021, 3, 1) << QList<int>{Qt::Key_Left} << QDate(2021, 2, 28) << 2;
        // 2020 is a leap year: End goes to 29 February and one day more is 1 March.
        QTest::newRow("end, right") << QDate(2020, 2, 10) << QList<int>{Qt::Key_End, Qt::Key_Right} << QDate(2020, 3, 1) << 3;
        QTest::newRow("home") << QDate(2021, 2, 17) << QList<int>{Qt::Key_Home} << QDate(2021, 2, 1) << 2;
        // February 2021 has no 31st, so the day is cut to the month's last, the 28th.
        QTest::newRow("page down keeps the day") << QDate(2021, 1, 31) << QList<int>{Qt::Key_PageDown} << QDate(2021, 2, 28) << 2;
        QTest::newRow("page up over the year") << QDate(2021, 1, 15) << QList<int>{Qt::Key_PageUp} << QDate(2020, 12, 15) << 12;
        // Both keys would leave the range, to December 2000, so the cursor stays where it is
        // instead of stopping at 1 January.
        QTest::newRow("not before the first year") << QDate(2001, 1, 3) << QList<int>{Qt::Key_PageUp, Qt::Key_Up}
                                                   << QDate(2001, 1, 3) << 1;
        // A week on would be 6 January 2037; the cursor does not move to 31 December either.
        QTest::newRow("not after the last year") << QDate(2036, 12, 30) << QList<int>{Qt::Key_Down} << QDate(2036, 12, 30) << 12;
    }
    void keysMoveTheCursorAndPick()
    {
        QFETCH(QDate, selected);
        QFETCH(QList<int>, keys);
        QFETCH(QDate, cursor);
        QFETCH(int, month);
        QWidget host;
        auto* before = new QPushButton(QStringLiteral("before"), &host);
        // The calendar stands in a layout between two buttons, so that Tab can be followed into it
        // and out again.
        auto* cal = new CustomCalendar(&host, false);
        auto* after = new QPushButton(QStringLiteral("after"), &host);
        auto* column = new QVBoxLayout(&host);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(cal), static_cast<QWidget*>(after)})
            column->addWidget(w);
        cal->SetMinYear(2001);
        cal->SetMaxYear(2036);
        // A named variable, because PrepareShow can write another date back into it, as it does
        // for a date outside the limits.
        QDateTime shown(selected, QTime(0, 0));
        cal->PrepareShow(shown);
        host.show();
        // Key focus needs an active window; without this and the wait, the focus checks below
        // would fail for reasons outside the calendar.
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // One stop between the buttons around it.
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        CalendarDate* grid = cal->DayGrid();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->CursorDate(), selected);
        QSignalSpy picked(cal, &CustomCalendar::calendar_clicked);
        QSignalSpy pages(cal, &CustomCalendar::currentpage_changed);
        for (int key : keys)
            QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(grid->CursorDate(), cursor);
        QCOMPARE(Page(*cal).second, month);
        // The expected count is read off the months, which works as long as a row crosses at most
        // one month boundary. A row that goes out and back would need a count of its own.
        QCOMPARE(pages.count(), cursor.month() == selected.month() ? 0 : 1);
        // Moving picks nothing; the framed cell is the cursor's.
        QCOMPARE(picked.count(), 0);
        // The frame is a child of the cell's button, so finding it visible there shows that it has
        // moved along with the cursor.
        auto* mark = grid->Button(grid->CursorCell())->findChild<QWidget*>(QStringLiteral("FocusMark"));
        QVERIFY(mark && mark->isVisible());
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.first().first().toDate(), cursor);
        QCOMPARE(grid->SelectedDate(), cursor);
        // The pick left the cursor in place and the keys still work: one day to the right, and
        // Space picks as Return did.
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Space);
        QCOMPARE(picked.count(), 2);
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(after));
        QVERIFY(mark->isHidden() || !grid->hasFocus());
    }

    // The date and time calendar: Return in its date field takes what was
    // typed there as OK does; in the date-only modes Return is no answer.
    void returnInTheDateFieldIsOk_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("answers");
        QTest::newRow("date and time") << 2 << 1;
        QTest::newRow("date only") << 1 << 0;
    }
    void returnInTheDateFieldIsOk()
    {
        QFETCH(int, mode);
        QFETCH(int, answers);
        CustomCalendar cal(nullptr, true);
        cal.SetMode(mode);
        cal.SetMinYear(2001);
        cal.SetMaxYear(2036);
        QDateTime shown(QDate(2021, 2, 10), QTime(8, 30));
        cal.PrepareShow(shown);
        cal.show();
        QApplication::setActiveWindow(&cal);
        QVERIFY(QTest::qWaitForWindowActive(&cal));
        QSignalSpy answered(&cal, &CustomCalendar::selected_datetime);
        QDateEdit* date = cal.DateEdit();
        // Focus by Tab starts a QDateTimeEdit at its first section, so the eight digits below fill
        // year, month and day in turn: 2024, 03, 09.
        date->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(date, QStringLiteral("20240309"));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(answered.count(), answers);
        // In the date-only mode the spy is empty, and there would be no first entry to read.
        if (answers) {
            QCOMPARE(answered.first().first().toDateTime().date(), QDate(2024, 3, 9));
            QVERIFY(!cal.isVisible());
        }
    }

    void dateOutsideTheLimitsOpensOnToday()
    {
        CustomCalendar cal(nullptr, true);
        cal.SetMinYear(2001);
        cal.SetMaxYear(2036);
        QDateTime dt(QDate(2040, 5, 5), QTime(10, 0, 0));
        cal.PrepareShow(dt);
        // 2040 is past the last year, 2036. PrepareShow then uses today at midnight and writes
        // that into the caller's variable too; the asked time of 10:00 is dropped with the date.
        QCOMPARE(dt, QDateTime(QDate::currentDate(), QTime(0, 0, 0)));
        QCOMPARE(Page(cal), qMakePair(QDate::currentDate().year(), QDate::currentDate().month()));
        QCOMPARE(cal.DateEdit()->date(), QDate::currentDate());
        QCOMPARE(cal.TimeEdit()->time(), QTime(0, 0, 0));
        QCOMPARE(cal.GetSelectedDate(), QDate::currentDate());
    }

    void yearPageAndMonthPage()
    {
        CustomCalendar cal(nullptr, false);
        cal.show();
        QDateTime dt(QDate(2020, 7, 15), QTime(0, 0, 0));
        cal.PrepareShow(dt);
        Btn(&cal, "btnYearInCalendar")->click();
        // Page 2 holds the years, page 1 the months and page 0 the days.
        QCOMPARE(cal.Page(), 2);
        QVERIFY(cal.YearLabel()->isVisible());
        // A year page holds twelve years counted from 2001, so 2020 falls into the second one,
        // 2013 to 2024.
        QCOMPARE(cal.YearLabel()->text(), QStringLiteral("2013-2024"));
        // On the year page this arrow goes back a whole page of twelve years, not one year.
        Btn(&cal, "btnYearPrevious")->click();
        QCOMPARE(cal.YearLabel()->text(), QStringLiteral("2001-2012"));
        QSignalSpy pages(&cal, &CustomCalendar::currentpage_changed);
        // The same twelve buttons serve years and months. The page starts at 2001, so button 3 is
        // 2001 + 3 = 2004.
        Click(cal.MonthGrid()->Button(3)); // 2004
        QCOMPARE(cal.Page(), 0);
        QVERIFY(!cal.YearLabel()->isVisible());
        QVERIFY(cal.DayGrid()->isVisible());
        // Choosing a year keeps the month that was shown, July, and returns to the days.
        QCOMPARE(Page(cal), qMakePair(2004, 7));
        QCOMPARE(pages.count(), 1);

        Btn(&cal, "btnMonthInCalendar")->click();
        QCOMPARE(cal.Page(), 1);
        // The buttons showed years a moment ago, so this checks that their texts were replaced.
        // Here the index is the month less one.
        QCOMPARE(cal.MonthGrid()->Button(0)->text(), QStringLiteral("Jan"));
        Click(cal.MonthGrid()->Button(10)); // November
        QCOMPARE(Page(cal), qMakePair(2004, 11));
        QCOMPARE(cal.DayGrid()->PageMonth(), 11);
    }

    void recordingMarksClearedOnShow()
    {
        CustomCalendar cal(nullptr, false);
        QDateTime dt(QDate(2020, 3, 1), QTime(0, 0, 0));
        cal.PrepareShow(dt);
        CRecMonthResult result;
        result.nYear = 2020;
        result.nMonth = 3;
        // The index is the day of the month, so entry 1 belongs to 1 March and entry 0 to no day.
        result.nDayStatus[1] = 1;
        cal.SetRecMonthResult(result);
        CalendarDate* grid = cal.DayGrid();
        int cell = 0;
        // Searches for the cell instead of assuming its index, which depends on the weekday the
        // month starts on. The loop ends because the page shown is that of March 2020.
        while (grid->CellDate(cell) != QDate(2020, 3, 1))
            ++cell;
        QVERIFY(grid->RecordMarkColor(cell).isValid());
        // The same date again, so the marks go because of the showing itself and not because of a
        // change of page.
        cal.ShowDateTime(dt);
        QVERIFY(!grid->RecordMarkColor(cell).isValid());
    }

    void unknownMonthNameIsLogged()
    {
        CustomCalendar cal(nullptr, false);
        QCOMPARE(cal.MonthFromName(QStringLiteral("Dec")), 12);
        // An unknown name falls back to January, so the caller always gets a valid month; the log
        // line is the only sign of the mistake.
        QCOMPARE(cal.MonthFromName(QStringLiteral("Foo")), 1);
        // Polls the log for a while, since the line may reach it only after the call has returned.
        QTRY_VERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Invalid month [Foo]")));
    }
};

CORVANE_TEST(TestCustomCalendar)
#include "tst_calendar.moc"
