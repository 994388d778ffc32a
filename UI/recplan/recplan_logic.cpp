/*
 * Converts period bounds between text and seconds, and edits one day's eight periods in place on
 * that scale. Adding and erasing take a range [a, b), adjust the periods it meets, use an empty
 * period for a new or split-off piece, and normalise after a change so the periods come back
 * sorted and apart. The check of typed values works on plain integers and changes nothing.
 */
#include "recplan_logic.h"

#include "CommonUtil.h"

#include <cmath>
#include <cstdint>

namespace RecPlanLogic {
namespace {

void SetSectionBounds(CTimeSectionBean& s, int a, int b)
{
    s.strStartTime = TimeText(a);
    s.strEndTime = TimeText(b);
}

// Gives the lowest free index, or -1 when all eight periods are in use.
int FirstEmptySection(const CTimeSectionBean (&sections)[kSections])
{
    for (int k = 0; k < kSections; ++k)
        if (IsEmpty(sections[k]))
            return k;
    return -1;
}

} // namespace

int Seconds(const std::string& strTime)
{
    // The library's end-of-day text reads as the end of the day.
    if (strTime == "23:59:59")
        return kDaySeconds;
    const int s = CCommonUtil::TimeStringToSecCount2(strTime.c_str());
    // A negative count from the library becomes 0, so a period with two unreadable bounds counts
    // as empty.
    return s < 0 ? 0 : s;
}

std::string TimeText(int nSeconds)
{
    std::string text;
    CCommonUtil::SecCountToString2(nSeconds, text);
    return text;
}

bool IsEmpty(const CTimeSectionBean& section)
{
    // Both bounds must be 0: a period from 00:00 to 00:15 reads as 0 and 900 and is not empty.
    return Seconds(section.strStartTime) == 0 && Seconds(section.strEndTime) == 0;
}

SlotResult AddSlot(CTimeSectionBean (&sections)[kSections], int a, int b)
{
    for (CTimeSectionBean& p : sections) {
        if (IsEmpty(p))
            continue;
        const int s = Seconds(p.strStartTime);
        const int e = Seconds(p.strEndTime);
        if (s <= a && e >= b)
            return SlotUnchanged;
        // The period ends inside the slot or just where it begins, so its end moves out to b. With
        // 0-3600 and 4500-7200, adding [3600, 4500) gives 0-4500 here, and normalising then joins
        // it to 4500-7200 as 0-7200.
        if (e < b && s <= a && e >= a) {
            SetSectionBounds(p, s, b);
            NormalizeSections(sections);
            return SlotChanged;
        }
        if (s > a && s <= b && e > b) {
            SetSectionBounds(p, a, e);
            NormalizeSections(sections);
            return SlotChanged;
        }
        if (s > a && e < b) {
            SetSectionBounds(p, a, b);
            NormalizeSections(sections);
            return SlotChanged;
        }
    }
    // Nothing has been written when this point is reached, so a full day is returned untouched.
    const int k = FirstEmptySection(sections);
    if (k < 0)
        return SlotFull;
    SetSectionBounds(sections[k], a, b);
    NormalizeSections(sections);
    return SlotChanged;
}

SlotResult EraseSlot(CTimeSectionBean (&sections)[kSections], int a, int b)
{
    SlotResult result = SlotUnchanged;
    for (CTimeSectionBean& p : sections) {
        if (IsEmpty(p))
            continue;
        const int s = Seconds(p.strStartTime);
        const int e = Seconds(p.strEndTime);
        if (s >= a && e <= b) {
            SetSectionBounds(p, 0, 0);
            result = SlotChanged;
        } else if (s >= a && s <= b) {
            SetSectionBounds(p, b, e);
            result = SlotChanged;
        } else if (e >= a && e <= b) {
            SetSectionBounds(p, s, a);
            result = SlotChanged;
        } else if (s < a && e > b) {
            // The erased range lies strictly inside the period, which needs a second one for the
            // tail: erasing [900, 1800) from 0-3600 leaves 0-900 here and puts 1800-3600 in the
            // free one. If the loop meets that tail later, it starts at b and is rewritten with
            // the same bounds.
            const int k = FirstEmptySection(sections);
            if (k < 0) {
                result = SlotFull;
                continue;
            }
            SetSectionBounds(sections[k], b, e);
            SetSectionBounds(p, s, a);
            if (result != SlotFull)
                result = SlotChanged;
        }
    }
    NormalizeSections(sections);
    return result;
}

void NormalizeSections(CTimeSectionBean (&sections)[kSections])
{
    bool changed = true;
    // Passes over neighbouring pairs repeat until one changes nothing. This ends because a swap
    // only removes disorder and a join uses up a period.
    while (changed) {
        changed = false;
        for (int k = 0; k + 1 < kSections; ++k) {
            CTimeSectionBean& first = sections[k];
            CTimeSectionBean& second = sections[k + 1];
            // Gives the end of the day one spelling. It must not set changed, since the test still
            // holds after the rewrite and the loop could run forever.
            for (CTimeSectionBean* p : {&first, &second})
                if (Seconds(p->strEndTime) == kDaySeconds)
                    p->strEndTime = TimeText(kDaySeconds);
            if (IsEmpty(second))
                continue;
            const int s1 = Seconds(first.strStartTime);
            const int e1 = Seconds(first.strEndTime);
            const int s2 = Seconds(second.strStartTime);
            const int e2 = Seconds(second.strEndTime);
            // An empty period in front is swapped back, which is how the empty ones end up last.
            if (IsEmpty(first) || s1 > s2) {
                std::swap(first.strStartTime, second.strStartTime);
                std::swap(first.strEndTime, second.strEndTime);
                changed = true;
            } else if (s2 <= e1) {
                // The larger end is kept because the second period may lie inside the first:
                // 0-7200 with 900-1800 stays 0-7200.
                SetSectionBounds(first, s1, std::max(e1, e2));
                SetSectionBounds(second, 0, 0);
                changed = true;
            }
        }
    }
}

CheckResult CheckTyped(const int (&starts)[kSections], const int (&ends)[kSections])
{
    CheckResult r;
    auto empty = [&](int k) { return starts[k] == 0 && ends[k] == 0; };
    for (int k = 0; k < kSections; ++k)
        if (!empty(k) && starts[k] >= ends[k]) {
            r.eKind = CheckResult::StartNotBeforeEnd;
            r.nFirst = k;
            return r;
        }
    // Each pair is tried both ways round, as a period that encloses another has neither bound
    // inside it. With 1-5 h first and 2-3 h second, only the second turn matches, giving nFirst 1
    // and nSecond 0.
    for (int k = 0; k < kSections; ++k)
        for (int m = 0; m < kSections; ++m) {
            if (m == k || empty(k) || empty(m))
                continue;
            // Both limits are inclusive, so typed periods that merely touch, such as 1-2 h and 2-3
            // h, are reported as an overlap.
            const bool startIn = starts[k] >= starts[m] && starts[k] <= ends[m];
            const bool endIn = ends[k] >= starts[m] && ends[k] <= ends[m];
            if (startIn || endIn) {
                r.eKind = CheckResult::Overlap;
                r.nFirst = k;
                r.nSecond = m;
                return r;
            }
        }
    return r;
}

int SlotAt(int nOffset, int nAxisLength)
{
    if (nAxisLength <= 0)
        return -1;
    // On an axis of 960 pixels, offset 55 gives 5.5 and so slot 5, and offset 960 gives 96, one
    // past the last slot. Truncation goes toward zero, so offset -5 still gives slot 0.
    return static_cast<int>(std::trunc(static_cast<double>(nOffset) / nAxisLength * kSlotsPerDay));
}

bool Covers(const CTimeSectionBean (&sections)[kSections], int nSecond)
{
    for (const CTimeSectionBean& p : sections) {
        if (IsEmpty(p))
            continue;
        // The end is exclusive: 08:00-09:00 covers second 28800 but not 32400.
        if (nSecond >= Seconds(p.strStartTime) && nSecond < Seconds(p.strEndTime))
            return true;
    }
    return false;
}

} // namespace RecPlanLogic
