#pragma once
// The rules of the two face record tabs, apart from their widgets: the
// quick time ranges, the temperature bounds as typed and as sent, the card
// grid and the text of a condition value.

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <string>

namespace FaceRecordLogic {

// Temperature limits of the range edits.
const double kMinCelsius = 35.0;
const double kMaxCelsius = 42.0;
const double kMinFahrenheit = 95.0;
const double kMaxFahrenheit = 107.6;

enum QuickRange
{
    RangeToday = 0,
    RangeLast7Days = 1,
    RangeLast30Days = 2
};
// Begin of the day 0, 6 or 29 days before today, end today 23:59:59.
void QuickRangeOf(QuickRange eRange, const QDate& today, QDateTime& begin, QDateTime& end);

// A bound typed into a range edit, tidied when editing finishes: a whole
// number loses its decimals, a value outside the unit's limits becomes the
// nearer limit, text that is no number reads 0 (and so the lower limit).
QString TidyBound(const QString& strText, bool bCelsius);
// The default bounds of a unit: "35.5" / "39.5" or "95.9" / "103.1".
QString DefaultLowBound(bool bCelsius);
QString DefaultHighBound(bool bCelsius);
// A bound converted to the other unit, with one decimal.
QString ConvertBound(const QString& strText, bool bToCelsius);

// A number as a condition value: the default stream form of a float (six
// significant digits, no trailing zeros: 35.5, 37.7778, 42).
std::string FloatText(double dValue);
// A typed temperature as a condition value in degrees Celsius.
std::string ConditionTemperature(const QString& strText, bool bCelsius);

// The index of the last row of a grid of nCount cards, nColumns to a row.
int LastRow(int nCount, int nColumns);

} // namespace FaceRecordLogic
