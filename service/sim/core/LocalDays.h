#pragma once
// Calendar days of device times. A device time counts the device's wall
// clock as this machine's local time, so the day a device's clock reads at a
// stamp is the stamp's local date here, and that day begins at local
// midnight: in every zone of this machine the same recording lies on the
// same day and hour of the device's clock. Days are numbered from
// 1970-01-01; a day of this machine's summer-time change is an hour shorter
// or longer.

namespace Svc {
namespace LocalDays {

// The day of a stamp.
long long DayOf(long long nStamp);
// The first second of a day.
long long DayStart(long long nDay);
// Its last second (the second before the next day's first).
long long DayEnd(long long nDay);
// The stamp at which the day's clock reads nSecond (0 its start, 86400 the
// next day's start); a reading the summer time skips gives the first
// second after the gap.
long long Reading(long long nDay, long long nSecond);

} // namespace LocalDays
} // namespace Svc
