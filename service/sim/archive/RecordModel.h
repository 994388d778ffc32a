#pragma once
// The simulated recordings as pure functions of (site seed, channel, source,
// day): nothing here touches the store or the clock. Days are the days of the
// device's own clock (core/LocalDays.h), so a recording lies at the same hour
// of it whatever this machine's zone; times are device times (N_TIME_T
// seconds), every span inclusive of its last second, like the CRecordBean
// the client gets.
//
// A channel records in runs (continuous recording between seeded gaps). Camera
// events - objects passing through the picture (motion, type 2) and seeded
// alarm-input, alarm, audio and video-loss events (types 3, 1, 5, 4) - cut a
// run into consecutive pieces typed by what happened; the rest of a run is
// plain recording (type 0). One run has one group number, so the client plays
// a run as one window. The passes are also the smart segments (type 6), and
// their positions in the picture decide which cells of the smart-search grid
// see motion.

#include <cstdint>
#include <vector>

namespace Svc {
namespace Rec {

const int kGridCols = 22;
const int kGridRows = 18;
const int kGridCells = kGridCols * kGridRows; // 396, row-major
const int kDaySeconds = 86400;

enum Source
{
    SrcCenter = 1,
    SrcDevice = 2,
    SrcBackup = 4,
    SrcLocal = 8
};
enum PieceType
{
    TypePlain = 0,
    TypeAlarm = 1,
    TypeMotion = 2,
    TypeAlarmInput = 3,
    TypeVideoLoss = 4,
    TypeAudio = 5,
    TypeSmart = 6
};

struct Span
{
    long long begin = 0;
    long long end = 0; // last second
};

struct Piece
{
    long long begin = 0;
    long long end = 0; // last second
    int type = TypePlain;
    int group = 0;
};

// One object crossing the picture on a straight line, in picture fractions
// (0..1; x to the right, y down): its box's top left moves from (x0, y0) to
// (x1, y1) between begin and end. Objects keep to the ground, the lower 40 %
// of the picture.
struct Pass
{
    long long begin = 0;
    long long end = 0; // last second
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float w = 0, h = 0;
    int kind = 0; // 0 person, 1 vehicle
    int id = 0;   // index of the pass in its day
};

struct ObjectBox
{
    float x = 0, y = 0, w = 0, h = 0;
    int kind = 0;
    int id = 0;
};

long long DayOf(long long t);
long long DayStart(long long day);

// Recording runs of a channel for a source on a day (before retention and the
// clock are applied). Sources other than center and device record nothing.
std::vector<Piece> DayRuns(uint64_t nSeed, long long nChnId, int nSrc, long long nDay);
// The typed pieces of those runs, in time order, not overlapping.
std::vector<Piece> DayPieces(uint64_t nSeed, long long nChnId, int nSrc, long long nDay);
// The day's runs (in time order, within the day) cut into typed pieces by
// the camera's events.
std::vector<Piece> CutRuns(uint64_t nSeed, long long nChnId, long long nDay, const std::vector<Piece>& runs);
// Objects passing through a channel's picture on a day, in time order.
std::vector<Pass> DayPasses(uint64_t nSeed, long long nChnId, long long nDay);
// Seeded camera events other than passes: (span, type).
std::vector<Piece> DayEvents(uint64_t nSeed, long long nChnId, long long nDay);

// Where a pass is at a time (which must lie in it).
ObjectBox PassAt(const Pass& pass, double t);
// The objects in a channel's picture at a time: what the renderer draws and
// what smart search looks at.
std::vector<ObjectBox> ObjectsAt(uint64_t nSeed, long long nChnId, double t);
// Grid cells a box covers, as (row * 22 + column) indexes.
std::vector<int> CellsOf(const ObjectBox& box);

// Spans of one pass during which at least the cells the sensitivity asks for
// (sensitivity 1..8: 8, 7, ... 1 marked cells, at most the object's own size)
// of the object lie in marked cells.
std::vector<Span> MotionSpans(const Pass& pass, const int* pMarked, int nSensitivity);

} // namespace Rec
} // namespace Svc
