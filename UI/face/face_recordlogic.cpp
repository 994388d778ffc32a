#include "face/face_recordlogic.h"
#include "core/epidemic.h"

#include <cmath>
#include <sstream>

namespace FaceRecordLogic {

void QuickRangeOf(QuickRange eRange, const QDate& today, QDateTime& begin, QDateTime& end)
{
    const int back = eRange == RangeLast7Days ? 6 : eRange == RangeLast30Days ? 29
                                                                              : 0;
    begin = QDateTime(today.addDays(-back), QTime(0, 0, 0));
    end = QDateTime(today, QTime(23, 59, 59));
}

QString TidyBound(const QString& strText, bool bCelsius)
{
    double v = strText.trimmed().toDouble();
    QString text = strText;
    if (!std::isfinite(v))
        v = 0;
    if (v == std::floor(v) && std::fabs(v) < 1e9) {
        text = QString::number(static_cast<long long>(v));
    }
    const double low = bCelsius ? kMinCelsius : kMinFahrenheit;
    const double high = bCelsius ? kMaxCelsius : kMaxFahrenheit;
    if (v < low)
        return QString::number(low);
    if (v > high)
        return QString::number(high);
    return text;
}

QString DefaultLowBound(bool bCelsius)
{
    return bCelsius ? QStringLiteral("35.5") : QStringLiteral("95.9");
}

QString DefaultHighBound(bool bCelsius)
{
    return bCelsius ? QStringLiteral("39.5") : QStringLiteral("103.1");
}

QString ConvertBound(const QString& strText, bool bToCelsius)
{
    return Epidemic::ConvertedText(strText.toDouble(), bToCelsius);
}

std::string FloatText(double dValue)
{
    std::ostringstream out;
    out << static_cast<float>(dValue);
    return out.str();
}

std::string ConditionTemperature(const QString& strText, bool bCelsius)
{
    const double v = strText.toDouble();
    return FloatText(Epidemic::InUnit(v, bCelsius, true));
}

int LastRow(int nCount, int nColumns)
{
    if (nColumns <= 0 || nCount <= 0)
        return -1;
    return nCount / nColumns - (nCount % nColumns == 0 ? 1 : 0);
}

} // namespace FaceRecordLogic
