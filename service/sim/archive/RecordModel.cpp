/*
 * Generates the recordings, passing objects and camera events of a channel's day from the site
 * seed alone, so nothing is stored and the same arguments give the same day again. DayRuns lays
 * out the recorded runs, DayPasses the moving objects and DayEvents the alarms; CutRuns lays the
 * last two over the runs to give typed pieces. ObjectsAt and MotionSpans work from the same
 * passes, so picture, motion search and record types agree. Spans are in whole seconds with both
 * ends included.
 */
#include "RecordModel.h"

#include "../core/LocalDays.h"
#include "../core/SiteKeys.h"

#include <algorithm>
#include <cmath>

namespace Svc {
namespace Rec {
namespace {

// The kind goes into the hash, so runs, passes and events draw from streams of their own. Changing
// a number here changes the generated days.
enum HashKind
{
    HashRuns = 101,
    HashPasses = 102,
    HashEvents = 103
};

// SplitMix64 stream for one (kind, channel, source, day).
class Rng
{
public:
    // The number and order of draws are part of the model: a draw added or moved in a generator
    // shifts the values drawn after it for that day.
    Rng(uint64_t nSeed, int nKind, long long nChnId, int nSrc, long long nDay)
        : m_state(SiteKeys::Hash(SiteKeys::Hash(nSeed, nKind, static_cast<uint64_t>(nChnId)),
                                 static_cast<uint64_t>(nSrc), static_cast<uint64_t>(nDay)))
    {
    }
    uint64_t Next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Both ends can come up: Range(0, 2) takes the draw modulo 3 and gives 0, 1 or 2. hi must not
    // be below lo.
    long long Range(long long lo, long long hi) { return lo + static_cast<long long>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    // The top 53 bits scaled by 2^-53, which a double holds exactly: 0 is possible, 1 is not.
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    uint64_t m_state;
};

// Removes the gaps from [first, last] and returns what is left.
std::vector<Span> Subtract(long long first, long long last, std::vector<Span> gaps)
{
    std::sort(gaps.begin(), gaps.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    std::vector<Span> out;
    long long cur = first;
    for (const Span& g : gaps) {
        // cur is the first second not yet dealt with. For 0..99 with gaps 10..19 and 15..29, the
        // first gap yields 0..9 and moves cur to 20, the overlapping one moves it to 30, and
        // 30..99 remains.
        if (g.end < cur)
            continue;
        if (g.begin > last)
            break;
        if (g.begin > cur)
            out.push_back({cur, g.begin - 1});
        cur = std::max(cur, g.end + 1);
    }
    if (cur <= last)
        out.push_back({cur, last});
    return out;
}

// A time of day weighted towards working hours.
long long ActiveSecond(Rng& rng)
{
    if (rng.Unit() < 0.75)
        return rng.Range(7 * 3600, 20 * 3600);
    return rng.Range(0, kDaySeconds - 1);
}

} // namespace

long long DayOf(long long t)
{
    return LocalDays::DayOf(t);
}

long long DayStart(long long day)
{
    return LocalDays::DayStart(day);
}

std::vector<Piece> DayRuns(uint64_t nSeed, long long nChnId, int nSrc, long long nDay)
{
    if (nSrc != SrcCenter && nSrc != SrcDevice)
        return {};
    Rng rng(nSeed, HashRuns, nChnId, nSrc, nDay);
    // Times of day are the device's clock readings (LocalDays::Reading).
    long long first = DayStart(nDay);
    long long last = LocalDays::DayEnd(nDay);
    std::vector<Span> gaps;
    if (nSrc == SrcCenter) {
        // The centre records on a schedule around working hours.
        first = LocalDays::Reading(nDay, 6 * 3600);
        // One second before 22:00, as ends are inclusive. A gap may run past this end; Subtract
        // cuts it off.
        last = LocalDays::Reading(nDay, 22 * 3600) - 1;
        for (long long n = rng.Range(0, 2); n > 0; --n) {
            const long long b = LocalDays::Reading(nDay, rng.Range(6 * 3600, 22 * 3600 - 1));
            gaps.push_back({b, b + rng.Range(300, 3600) - 1});
        }
    } else {
        for (long long n = rng.Range(0, 3); n > 0; --n) {
            const long long b = LocalDays::Reading(nDay, rng.Range(0, kDaySeconds - 1));
            gaps.push_back({b, b + rng.Range(120, 2700) - 1});
        }
        // Now and then a longer outage.
        if (rng.Range(0, 8) == 0) {
            const long long b = LocalDays::Reading(nDay, rng.Range(0, kDaySeconds - 1));
            gaps.push_back({b, b + rng.Range(3600, 4 * 3600) - 1});
        }
    }
    std::vector<Piece> runs;
    int index = 0;
    // Run numbers start at 1 within the day's 64, so the first run of day 20000 is 1280001. They
    // repeat between channels and sources, so a group names a run only together with those.
    for (const Span& r : Subtract(first, last, gaps))
        runs.push_back({r.begin, r.end, TypePlain, static_cast<int>((nDay % 1000000) * 64 + ++index)});
    return runs;
}

std::vector<Pass> DayPasses(uint64_t nSeed, long long nChnId, long long nDay)
{
    // The source is fixed at 0, so centre and device recordings of a channel show the same
    // objects.
    Rng rng(nSeed, HashPasses, nChnId, 0, nDay);
    const long long count = rng.Range(12, 30);
    std::vector<Pass> passes;
    for (long long i = 0; i < count; ++i) {
        Pass p;
        const long long duration = rng.Range(8, 90);
        // The latest start is held back by the duration, so the last second is at most kDaySeconds
        // - 1. ObjectsAt looks at a single day and depends on this.
        p.begin = LocalDays::Reading(nDay, std::min(ActiveSecond(rng), kDaySeconds - duration));
        p.end = p.begin + duration - 1;
        p.kind = rng.Unit() < 0.3 ? 1 : 0;
        p.w = static_cast<float>(p.kind ? 0.15 + 0.10 * rng.Unit() : 0.05 + 0.03 * rng.Unit());
        p.h = static_cast<float>(p.kind ? 0.10 + 0.05 * rng.Unit() : 0.15 + 0.10 * rng.Unit());
        // On the ground, below the horizon of the picture: across it, or
        // towards the camera and away from it.
        const float top = 0.6f;
        // All four positions are drawn before the direction is chosen, though a path uses two of
        // them, so the number of draws stays the same for each pass. A box 0.2 high gets its top
        // edge between 0.6 and 0.8 and stays inside the picture.
        const float a = static_cast<float>(top + rng.Unit() * (1.0 - top - p.h));
        const float b = static_cast<float>(top + rng.Unit() * (1.0 - top - p.h));
        const float c = static_cast<float>(rng.Unit() * (1.0 - p.w));
        const float d = static_cast<float>(rng.Unit() * (1.0 - p.w));
        switch (rng.Range(0, 3)) {
        case 0:
            // At -w the box is just outside the left edge and at 1.0 just outside the right one,
            // so the object enters and leaves in full.
            p.x0 = -p.w;
            p.y0 = a;
            p.x1 = 1.0f;
            p.y1 = b;
            break; // left to right
        case 1:
            p.x0 = 1.0f;
            p.y0 = a;
            p.x1 = -p.w;
            p.y1 = b;
            break; // right to left
        case 2:
            p.x0 = c;
            p.y0 = top - p.h;
            p.x1 = d;
            p.y1 = 1.0f;
            break; // towards the camera
        default:
            p.x0 = c;
            p.y0 = 1.0f;
            p.x1 = d;
            p.y1 = top - p.h;
            break; // away from it
        }
        passes.push_back(p);
    }
    std::sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) { return a.begin < b.begin; });
    // Ids are given after the sort, so they count the day's passes in time order; they start again
    // at 0 the next day.
    for (size_t i = 0; i < passes.size(); ++i)
        passes[i].id = static_cast<int>(i);
    return passes;
}

std::vector<Piece> DayEvents(uint64_t nSeed, long long nChnId, long long nDay)
{
    Rng rng(nSeed, HashEvents, nChnId, 0, nDay);
    std::vector<Piece> events;
    for (long long n = rng.Range(2, 6); n > 0; --n) {
        const double u = rng.Unit();
        // Cumulative shares: 40% alarm input, 25% alarm, 20% audio and 15% video loss. The events
        // are returned in the order drawn, not by time; CutRuns sorts them.
        const int type = u < 0.40 ? TypeAlarmInput : u < 0.65 ? TypeAlarm
                                                 : u < 0.85   ? TypeAudio
                                                              : TypeVideoLoss;
        const long long duration = rng.Range(20, 300);
        const long long b = LocalDays::Reading(nDay, std::min(ActiveSecond(rng), kDaySeconds - duration));
        events.push_back({b, b + duration - 1, type, 0});
    }
    return events;
}

std::vector<Piece> DayPieces(uint64_t nSeed, long long nChnId, int nSrc, long long nDay)
{
    return CutRuns(nSeed, nChnId, nDay, DayRuns(nSeed, nChnId, nSrc, nDay));
}

std::vector<Piece> CutRuns(uint64_t nSeed, long long nChnId, long long nDay, const std::vector<Piece>& runs)
{
    if (runs.empty())
        return {};
    // Camera events in time order; where two overlap, the later one starts
    // when the earlier one ends.
    std::vector<Piece> events = DayEvents(nSeed, nChnId, nDay);
    for (const Pass& p : DayPasses(nSeed, nChnId, nDay))
        events.push_back({p.begin, p.end, TypeMotion, 0});
    // Stable, so that of two events beginning in the same second the camera event, added first,
    // stays ahead of the motion.
    std::stable_sort(events.begin(), events.end(), [](const Piece& a, const Piece& b) { return a.begin < b.begin; });
    std::vector<Piece> marks;
    for (Piece e : events) {
        // After an event 100..200, a motion 150..250 becomes 201..250, while one of 150..180 has
        // nothing left and is dropped.
        if (!marks.empty() && e.begin <= marks.back().end)
            e.begin = marks.back().end + 1;
        if (e.begin <= e.end)
            marks.push_back(e);
    }

    std::vector<Piece> pieces;
    auto add = [&](long long b, long long e, int type, int group) {
        // Empty stretches are normal here, for instance when a mark begins together with its run.
        // Touching parts of the same type and group are joined into one piece.
        if (b > e)
            return;
        if (!pieces.empty() && pieces.back().group == group && pieces.back().type == type && pieces.back().end + 1 == b)
            pieces.back().end = e;
        else
            pieces.push_back({b, e, type, group});
    };
    size_t m = 0;
    for (const Piece& run : runs) {
        long long cur = run.begin;
        // Marks that ended before this run cannot matter for later ones, as runs come in time
        // order. The inner loop uses its own index because a mark reaching across a gap also cuts
        // the next run.
        while (m < marks.size() && marks[m].end < run.begin)
            ++m;
        for (size_t k = m; k < marks.size() && marks[k].begin <= run.end; ++k) {
            const long long b = std::max(marks[k].begin, run.begin);
            const long long e = std::min(marks[k].end, run.end);
            add(cur, b - 1, TypePlain, run.group);
            add(b, e, marks[k].type, run.group);
            cur = e + 1;
        }
        add(cur, run.end, TypePlain, run.group);
    }
    return pieces;
}

ObjectBox PassAt(const Pass& pass, double t)
{
    const double length = static_cast<double>(pass.end - pass.begin + 1);
    // The last second counts in full, hence the + 1 in the length: for a pass 100..109, t = 105
    // gives 0.5 and t = 109.5 gives 0.95. The clamp holds times outside the pass at its end
    // points.
    double f = (t - static_cast<double>(pass.begin)) / length;
    f = std::max(0.0, std::min(1.0, f));
    ObjectBox box;
    box.x = static_cast<float>(pass.x0 + (pass.x1 - pass.x0) * f);
    box.y = static_cast<float>(pass.y0 + (pass.y1 - pass.y0) * f);
    box.w = pass.w;
    box.h = pass.h;
    box.kind = pass.kind;
    box.id = pass.id;
    return box;
}

std::vector<ObjectBox> ObjectsAt(uint64_t nSeed, long long nChnId, double t)
{
    std::vector<ObjectBox> boxes;
    const long long second = static_cast<long long>(std::floor(t));
    // Passes never cross midnight.
    for (const Pass& p : DayPasses(nSeed, nChnId, DayOf(second)))
        if (p.begin <= second && second <= p.end)
            boxes.push_back(PassAt(p, t));
    return boxes;
}

std::vector<int> CellsOf(const ObjectBox& box)
{
    std::vector<int> cells;
    const int c0 = std::max(0, static_cast<int>(std::floor(box.x * kGridCols)));
    // A box that ends exactly on a cell border does not take the next cell: on 8 columns, 0.25 to
    // 0.5 covers columns 2 and 3. A box outside the picture has its last index below its first and
    // gives no cells.
    const int c1 = std::min(kGridCols - 1, static_cast<int>(std::ceil((box.x + box.w) * kGridCols)) - 1);
    const int r0 = std::max(0, static_cast<int>(std::floor(box.y * kGridRows)));
    const int r1 = std::min(kGridRows - 1, static_cast<int>(std::ceil((box.y + box.h) * kGridRows)) - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            cells.push_back(r * kGridCols + c);
    return cells;
}

std::vector<Span> MotionSpans(const Pass& pass, const int* pMarked, int nSensitivity)
{
    std::vector<Span> spans;
    // Sensitivity is held to 1..8 and turned round: 8 needs one marked cell, 1 needs eight.
    const int wanted = 9 - std::max(1, std::min(8, nSensitivity));
    for (long long t = pass.begin; t <= pass.end; ++t) {
        // Samples the middle of the second. pMarked is indexed by the same row-by-row cell number
        // that CellsOf returns, so it needs an entry for each cell of the grid.
        const std::vector<int> cells = CellsOf(PassAt(pass, static_cast<double>(t) + 0.5));
        if (cells.empty())
            continue;
        int marked = 0;
        for (int c : cells)
            if (pMarked[c])
                ++marked;
        // An object covering fewer cells than wanted can still match when all of its cells are
        // marked: with 3 cells and 8 wanted, 3 are enough.
        if (marked < std::min<int>(wanted, static_cast<int>(cells.size())))
            continue;
        if (!spans.empty() && spans.back().end + 1 == t)
            spans.back().end = t;
        else
            spans.push_back({t, t});
    }
    return spans;
}

} // namespace Rec
} // namespace Svc
