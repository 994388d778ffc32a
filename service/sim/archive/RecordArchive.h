#pragma once
// What the simulated recorders hold now: the record model of RecordModel.h
// with the store's user changes and the service clock applied. Recordings
// exist for the last seven days up to the clock's "now"; an older span
// survives only where a lock keeps it.

#include "RecordModel.h"

#include <QtCore/QDateTime>

#include <cstdint>
#include <vector>

struct sqlite3;
class CDevTimeCfg;

namespace Svc {
namespace Rec {

const int kRetentionDays = 7;

struct Archive
{
    uint64_t seed = 0;
    long long now = 0;   // the service clock (UTC seconds)
    long long today = 0; // day index of now
    // 1001 once a store read behind an answer failed: the answer is then
    // incomplete and the operation reports the failure instead.
    mutable int nFailed = 0;
};

// A device's clock now, in device time (its wall clock counted as this
// machine's local time, as recordings are stamped): the service clock moved
// into the device's time zone.
long long DeviceNow(const Archive& archive, long long nChnId);
// The clock settings of a channel's device: 1 found, 0 none kept (a device
// on this machine's zone), else the failed read's code, negated.
int ChannelClock(long long nChnId, CDevTimeCfg& cfg);
// A stamp of the channel (a device time; a local one for source 8) as the
// user reads it: in the base configuration 201 names.
QDateTime ShownTime(long long nChnId, long long nStamp, int nSrc);
// The stamp of the first (bEnd false) or last second of the day, as the
// user reads it, that holds a stamp of the channel.
long long ShownDayEdge(long long nChnId, long long nStamp, int nSrc, bool bEnd);

// The service clock in whole seconds.
long long NowSeconds();

// Reads the site seed and the clock: 0, or 1000 / 1001 when the store is unusable.
int LoadArchive(Archive& archive);
// The same, false when the store is unusable.
bool OpenArchive(Archive& archive);

// 0 when the id is a video channel of the site, else 2018 (1000 without a
// store, 1001 when it failed).
int CheckVideoChannel(long long nChnId);
// 0 when the session user may take this channel's recordings away (lock,
// download, clip): the channel's rights word has the download bit (0x4) and
// the user holds playback; 2025 otherwise, or the store's failure.
int CheckDownloadRight(long long nChnId);

// Whether the channel records to the source (centre: the channels chosen at
// site creation, until their schedule is first changed, after which the
// schedule decides; device: every video channel).
bool RecordsTo(const Archive& archive, long long nChnId, int nSrc);

// The pieces of a channel and source that overlap [nBegin, nEnd], in time
// order. With bSmart the smart segments (type 6) instead of the typed pieces.
std::vector<Piece> Available(const Archive& archive, long long nChnId, int nSrc, long long nBegin, long long nEnd, bool bSmart = false);

// Motion in the marked cells: type-6 pieces of the recorded parts of the
// passes overlapping [nBegin, nEnd].
std::vector<Piece> SmartMatches(const Archive& archive, long long nChnId, int nSrc, long long nBegin, long long nEnd,
                                const int* pMarked, int nSensitivity);

// Analytics record types: face detection, cross line, intrusion, human body.
const int kTypeFace = 12;
const int kTypeCrossLine = 13;
const int kTypeIntrusion = 14;
const int kTypeHumanBody = 20;

// What the analytics of a face-capture or structured camera recorded in
// [nBegin, nEnd]: the passes its recordings saw, typed by what they did
// (a vehicle intrudes, a person crossing the middle crosses the line, any
// other person is a human body; a face camera sees faces). Other cameras have none.
std::vector<Piece> AnalyticsOfDay(const Archive& archive, long long nChnId, int nSrc, long long nBegin, long long nEnd);

// Single source bits the searches accept: 1, 2, 4.
inline bool IsArchiveSource(int nSrc) { return nSrc == SrcCenter || nSrc == SrcDevice || nSrc == SrcBackup; }

} // namespace Rec
} // namespace Svc
