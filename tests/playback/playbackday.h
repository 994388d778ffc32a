#pragma once
// Choosing the playback page's day as the user does: a click in its calendar.

#include "playback/playbackform.h"
#include "widgets/calendardate.h"
#include "widgets/custom_calendar.h"

#include <QtTest/QtTest>

inline void ChoosePlaybackDay(PlayBackForm& page, const QDate& day)
{
    CustomCalendar* cal = page.GetCalendar();
    cal->ShowDateTime(QDateTime(day, QTime(12, 0)));
    CalendarDate* grid = cal->DayGrid();
    for (int i = 0; i < CalendarDate::kCells; ++i)
        if (grid->CellDate(i) == day) {
            QTest::mouseClick(grid->Button(i), Qt::LeftButton);
            break;
        }
    QCOMPARE(cal->GetSelectedDate(), day);
}
