#include "LocalDays.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>

#include <algorithm>

namespace Svc {
namespace LocalDays {
namespace {

const qint64 kEpochJulianDay = 2440588; // 1970-01-01
const long long kDaySeconds = 86400;

long long ReadDayOf(long long nStamp)
{
    return QDateTime::fromSecsSinceEpoch(nStamp, Qt::LocalTime).date().toJulianDay() - kEpochJulianDay;
}

long long ReadDayStart(long long nDay)
{
    const QDateTime midnight(QDate::fromJulianDay(nDay + kEpochJulianDay), QTime(0, 0), Qt::LocalTime);
    long long t = midnight.toSecsSinceEpoch();
    if (midnight.isValid())
        return t;
    // A midnight the summer time skips (Qt puts it before the gap): the day
    // begins with the first second that reads it, within the next hours.
    long long high = t + 4 * 3600;
    while (t < high) {
        const long long mid = t + (high - t) / 2;
        if (ReadDayOf(mid) < nDay)
            t = mid + 1;
        else
            high = mid;
    }
    return t;
}

// The last day asked for on this thread. Without TZ a local time costs a
// look at the zone file (several microseconds), and the video frames ask
// for the same day many times a second; a change of TZ drops it.
struct Day
{
    QByteArray zone;
    bool bKnown = false;
    long long day = 0;
    long long start = 0;
    long long end = 0;
};

const Day& Cached(long long nDay, long long nStamp, bool bByStamp)
{
    thread_local Day last;
    const QByteArray zone = qgetenv("TZ");
    const bool same = last.bKnown && last.zone == zone;
    if (same && (bByStamp ? nStamp >= last.start && nStamp <= last.end : nDay == last.day))
        return last;
    last.zone = zone;
    last.day = bByStamp ? ReadDayOf(nStamp) : nDay;
    last.start = ReadDayStart(last.day);
    last.end = ReadDayStart(last.day + 1) - 1;
    last.bKnown = true;
    return last;
}

} // namespace

long long DayOf(long long nStamp)
{
    return Cached(0, nStamp, true).day;
}

long long DayStart(long long nDay)
{
    return Cached(nDay, 0, false).start;
}

long long DayEnd(long long nDay)
{
    return Cached(nDay, 0, false).end;
}

long long Reading(long long nDay, long long nSecond)
{
    const Day& d = Cached(nDay, 0, false);
    if (nSecond <= 0)
        return d.start;
    if (nSecond >= kDaySeconds)
        return d.end + 1;
    if (d.end - d.start + 1 == kDaySeconds)
        return d.start + nSecond; // no change of the clock that day
    const long long start = d.start;
    const long long next = d.end + 1;
    const QDate date = QDate::fromJulianDay(nDay + kEpochJulianDay);
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(nSecond));
    const QDateTime at(date, time, Qt::LocalTime);
    if (at.isValid())
        return std::max(start, std::min(next - 1, static_cast<long long>(at.toSecsSinceEpoch())));
    // Skipped by the summer time: the readings of that day rise with the stamps.
    long long low = start;
    long long high = next;
    while (low < high) {
        const long long mid = low + (high - low) / 2;
        if (QDateTime::fromSecsSinceEpoch(mid, Qt::LocalTime).time() < time)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

} // namespace LocalDays
} // namespace Svc
