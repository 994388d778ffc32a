#include "analytics/passenger_logic.h"

#include <algorithm>

namespace PassengerLogic {

RangeCheck CheckTimeRange(int nReportType, const QDateTime& beginIn, const QDateTime& endIn)
{
    RangeCheck c;
    QDateTime begin = beginIn;
    QDateTime end = endIn;
    switch (nReportType) {
    case ByMinute:
        begin.setTime(QTime(begin.time().hour(), begin.time().minute()));
        end.setTime(QTime(end.time().hour(), end.time().minute()));
        c.nUnits = static_cast<int>((end.toSecsSinceEpoch() - begin.toSecsSinceEpoch()) / 60);
        break;
    case ByHour:
        begin.setTime(QTime(begin.time().hour(), 0));
        end.setTime(QTime(end.time().hour(), 0));
        c.nUnits = static_cast<int>((end.toSecsSinceEpoch() - begin.toSecsSinceEpoch()) / 3600);
        break;
    case ByDay:
        begin = QDateTime(begin.date(), QTime(0, 0));
        end = QDateTime(end.date(), QTime(0, 0)).addSecs(86400);
        c.nUnits = static_cast<int>((end.toSecsSinceEpoch() - begin.toSecsSinceEpoch()) / 86400);
        break;
    case ByMonth:
        c.nUnits = (end.date().year() * 12 + end.date().month()) - (begin.date().year() * 12 + begin.date().month()) + 1;
        begin = QDateTime(QDate(begin.date().year(), begin.date().month(), 1), QTime(0, 0));
        end = QDateTime(QDate(end.date().year(), end.date().month(), 1).addMonths(1), QTime(0, 0));
        break;
    default:
        c.eVerdict = RangeCheck::UnknownType;
        return c;
    }
    if (c.nUnits > kMaxUnits) {
        c.eVerdict = RangeCheck::TooManyUnits;
        c.nUnits = 0;
        return c;
    }
    if (begin >= end || c.nUnits <= 0) {
        c.eVerdict = RangeCheck::StartNotBeforeEnd;
        c.nUnits = 0;
        return c;
    }
    c.eVerdict = RangeCheck::Accepted;
    c.tStart = static_cast<N_TIME_T>(begin.toSecsSinceEpoch());
    c.tEnd = static_cast<N_TIME_T>(end.toSecsSinceEpoch());
    return c;
}

QString TimeText(int nReportType, N_TIME_T tStart, int nUnit, bool bShortForm)
{
    const QDateTime start = QDateTime::fromSecsSinceEpoch(tStart);
    switch (nReportType) {
    case ByMinute:
        return start.addSecs(60LL * nUnit).toString(bShortForm ? QStringLiteral("HH:mm") : QStringLiteral("yyyy/MM/dd HH:mm"));
    case ByHour:
        return start.addSecs(3600LL * nUnit).toString(bShortForm ? QStringLiteral("HH") : QStringLiteral("yyyy/MM/dd HH"));
    case ByDay:
        return start.addSecs(86400LL * (nUnit - 1)).toString(bShortForm ? QStringLiteral("MM/dd") : QStringLiteral("yyyy/MM/dd"));
    case ByMonth: {
        const QDate first(start.date().year(), start.date().month(), 1);
        return first.addMonths(nUnit - 1).toString(QStringLiteral("yyyy/MM"));
    }
    default:
        return QString();
    }
}

QString ExportName(int nReportType, N_TIME_T tStart, N_TIME_T tEnd, const QString& strPrefix)
{
    static const char* const kFormats[] = {"yyyy/MM/dd HH:mm", "yyyy/MM/dd HH", "yyyy/MM/dd", "yyyy/MM"};
    if (nReportType < ByMinute || nReportType > ByMonth)
        return QString();
    const QString format = QLatin1String(kFormats[nReportType]);
    const N_TIME_T end = nReportType >= ByDay ? tEnd - 1 : tEnd;
    QString name = strPrefix + QLatin1Char('_') + QDateTime::fromSecsSinceEpoch(tStart).toString(format) + QLatin1Char('_')
                   + QDateTime::fromSecsSinceEpoch(end).toString(format);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return name;
}

CTrafficStatisticsData Totals(const std::list<CTrafficStatisticsData>& records, int nUnits)
{
    CTrafficStatisticsData total;
    total.nCount = static_cast<unsigned>(std::max(0, std::min(nUnits, kMaxUnits)));
    total.nResult = 1;
    for (const CTrafficStatisticsData& r : records) {
        const unsigned n = std::min<unsigned>(r.nCount, kMaxUnits);
        for (unsigned i = 0; i < n; ++i) {
            total.arrEnter[i] += r.arrEnter[i];
            total.arrLeft[i] += r.arrLeft[i];
        }
    }
    return total;
}

CPassengerRealData RealSample(const std::list<CTrafficStatisticsData>& records, const std::string& strTime)
{
    CPassengerRealData s;
    for (const CTrafficStatisticsData& r : records)
        for (int i = 0; i < 24; ++i) {
            s.ulTotalEnter += r.arrEnter[i];
            s.ulTotalLeft += r.arrLeft[i];
        }
    s.ulTotalLeft = std::min(s.ulTotalLeft, s.ulTotalEnter);
    s.ulRemainPass = s.ulTotalEnter - s.ulTotalLeft;
    s.strTime = strTime;
    return s;
}

unsigned ChartTop(unsigned nMaxCount)
{
    return static_cast<unsigned>(std::max(10.0, nMaxCount * 1.2));
}

} // namespace PassengerLogic
