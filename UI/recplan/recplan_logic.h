#pragma once
// The week table's edits of one day's eight periods as pure functions, so
// the rules (adding and erasing 15-minute slots, keeping the periods sorted
// and apart, checking what was typed) are tested without widgets.

#include "beans/Plan.h"

namespace RecPlanLogic {

const int kSections = 8;
const int kDaySeconds = 86400;
const int kSlotSeconds = 900;
const int kSlotsPerDay = 96;
// Recording-schedule channels of the service's channel lists.
const unsigned int kScheduleChannelMask = 4096;
// Seconds of a period bound ("24:00:00" is 86400); 0 for an unreadable text.
int Seconds(const std::string& strTime);
// Seconds back into a bound text.
std::string TimeText(int nSeconds);
bool IsEmpty(const CTimeSectionBean& section);

// What adding or erasing a slot did.
enum SlotResult
{
    SlotUnchanged, // already as asked
    SlotChanged,
    SlotFull // would need a ninth period: nothing changed
};

// Adds the slot [a, b) to the day's periods, joining it to a period it
// overlaps or touches, then normalises.
SlotResult AddSlot(CTimeSectionBean (&sections)[kSections], int a, int b);
// Erases [a, b) from every period, splitting one that holds it, then
// normalises. SlotFull when a split needed a ninth period (that period stays whole).
SlotResult EraseSlot(CTimeSectionBean (&sections)[kSections], int a, int b);
// Non-empty periods sorted by start, overlapping or touching ones joined,
// empty ones last. Only the texts move; the other fields keep their place.
void NormalizeSections(CTimeSectionBean (&sections)[kSections]);

// The day editor's check of typed periods, given as [start, end] in
// milliseconds (GetRange; -1 for an invalid bound). 00:00 ~ 00:00 is empty.
struct CheckResult
{
    enum Kind
    {
        Ok,
        StartNotBeforeEnd,
        Overlap
    } eKind = Ok;
    int nFirst = -1;  // 0-based period
    int nSecond = -1; // the other period of an overlap
};
CheckResult CheckTyped(const int (&starts)[kSections], const int (&ends)[kSections]);

// Slot under a horizontal position of the axis (the pixel offset from the
// axis start and the axis length); may fall outside 0..95.
int SlotAt(int nOffset, int nAxisLength);
// Whether a period of the day covers the second.
bool Covers(const CTimeSectionBean (&sections)[kSections], int nSecond);

} // namespace RecPlanLogic
