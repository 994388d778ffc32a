/*
 * Sets up a date-time edit with fixed bounds and format, and offers jumps to both ends of the
 * current day.
 */
#include "widgets/commondatetimeedit.h"
#include "widgets/typedtime.h"

#include <QtCore/QDateTime>

CommonDateTimeEdit::CommonDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent)
{
    setMaximumDateTime(QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59), Qt::LocalTime));
    setMinimumDateTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 0), Qt::LocalTime));
    setDateTime(QDateTime::currentDateTime());
    setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    TypedTime::SelectSectionOnClick(this);
}

CommonDateTimeEdit::~CommonDateTimeEdit() = default;

void CommonDateTimeEdit::SetDayBegin()
{
    setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0, 0), Qt::LocalTime));
}

void CommonDateTimeEdit::SetDayEnd()
{
    // The last whole second, so a field pair set by both methods spans one day.
    setDateTime(QDateTime(QDate::currentDate(), QTime(23, 59, 59), Qt::LocalTime));
}
