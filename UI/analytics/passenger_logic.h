#pragma once
// The people-counting rules as plain functions: how many time units a range
// makes, the time text of a unit, the report's file name, the totals over
// the channels and the real-time sample.

#include "beans/Av.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>

#include <list>

namespace PassengerLogic {

const int kMaxUnits = 60;

// Report types (the unit of a report).
enum ReportType
{
    ByMinute = 0,
    ByHour = 1,
    ByDay = 2,
    ByMonth = 3
};

// A range checked for a report: the units it makes and the condition's
// times, or why it is refused.
struct RangeCheck
{
    enum Verdict
    {
        Accepted,
        TooManyUnits,
        StartNotBeforeEnd,
        UnknownType
    };
    Verdict eVerdict = UnknownType;
    int nUnits = 0;
    N_TIME_T tStart = 0;
    N_TIME_T tEnd = 0;
};
// The begin and end the range field shows, cut to the report's unit; the
// end day (and month) counts.
RangeCheck CheckTimeRange(int nReportType, const QDateTime& begin, const QDateTime& end);

// The local time text of unit u (from 1) of a report starting at tStart:
// minute and hour units name their end, day and month units their start.
QString TimeText(int nReportType, N_TIME_T tStart, int nUnit, bool bShortForm);

// The report's default file name, also its first line: "By Day_2024-03-01_2024-03-07".
QString ExportName(int nReportType, N_TIME_T tStart, N_TIME_T tEnd, const QString& strPrefix);

// The per-unit sums over the channels' records (the first nUnits units).
CTrafficStatisticsData Totals(const std::list<CTrafficStatisticsData>& records, int nUnits);

// Today's sample: entered and left over the records' first 24 units, left
// never above entered, remaining the difference.
CPassengerRealData RealSample(const std::list<CTrafficStatisticsData>& records, const std::string& strTime);

// The chart's value-axis top: max(10, 1.2 x the largest count), cut to a whole number.
unsigned ChartTop(unsigned nMaxCount);

} // namespace PassengerLogic
