// The quick date ranges of the record searches and the time of day of a
// pass, both in this machine's local time and from the service clock.
#include "CommonUtil.h"

#include "../core/Clock.h"

#include <QtCore/QDateTime>

#include <cstring>

std::string CCommonUtil::GetLocalTimeString3(int nTime)
{
    return QDateTime::fromSecsSinceEpoch(nTime).toString(QStringLiteral("HH:mm:ss")).toStdString();
}

// Whole days up to the end of today: the default range and "today" are
// today alone; the others end today and begin 6, 29 or 89 days before.
void CCommonUtil::SetDateTimeByType(tagDateTimeType eType, QDateTime& oBegin, QDateTime& oEnd)
{
    int type = 0;
    static_assert(sizeof(type) == sizeof(eType), "an int-sized enum");
    std::memcpy(&type, &eType, sizeof type);
    const QDate today = QDateTime::fromMSecsSinceEpoch(Svc::Clock::NowMs()).date();
    int back = 0;
    switch (type) {
    case DATE_TIME_LAST_7_DAYS: back = 6; break;
    case DATE_TIME_LAST_30_DAYS: back = 29; break;
    case DATE_TIME_LAST_90_DAYS: back = 89; break;
    default: back = 0; break;
    }
    oBegin = QDateTime(today.addDays(-back), QTime(0, 0, 0));
    oEnd = QDateTime(today, QTime(23, 59, 59));
}
