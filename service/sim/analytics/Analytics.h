#pragma once
// Behaviour events and people counts of the analysing cameras.
//
// Behaviour events (904 intrusion, 905 cross line) are stored: the site
// writes the last days at first start, and every search first brings the
// store up to the service clock, so new events appear as the clock runs.
// Which events a channel has in an hour is a function of (seed, channel,
// hour, kind), so catching up late gives the same events as catching up
// often. Injected events (test control) are stored beside them.
//
// People counts are not stored: entered and left per minute are a function
// of (seed, channel, minute) on a daily curve, counted only for minutes the
// service clock has passed.

#include <cstdint>

class QJsonObject;
struct sqlite3;

namespace Svc {
namespace Analytics {

// How far back a new site (or a store that was idle) has events.
const int kHistoryDays = 7;

// Site build (inside its transaction): the analysing channels named by the
// description's "analytics" entry, then the event history up to now.
// 0, 2 for an entry naming what the site does not have, 1001.
int SeedSite(sqlite3* db, uint64_t nSeed, const QJsonObject& root);

// Stores the events of the analysing channels from the last catch-up up to
// nNow (seconds); 0 or 1001.
int CatchUp(sqlite3* db, uint64_t nSeed, long long nNow);

// Stores one event (an event already stored stays as it is); 0 or 1001.
int StoreEvent(sqlite3* db, long long lChnId, int nType, long long nTime);

// The seed of the store's site: 0, or 1001 when it cannot be read.
int SiteSeed(sqlite3* db, uint64_t& nSeed);

struct Counts
{
    unsigned long long nEnter = 0;
    unsigned long long nLeft = 0;
};

// People entered and left on a channel in the minutes starting in
// [nBegin, nEnd) that ended by nNow. nUtcOffset is the local offset from
// UTC in seconds that places the daily curve.
Counts CountRange(uint64_t nSeed, long long lChnId, long long nBegin, long long nEnd, long long nNow, int nUtcOffset);

// One hour (hour index since 1970) of a channel, whole.
Counts HourCounts(uint64_t nSeed, long long lChnId, long long nHour, int nUtcOffset);

// The progress a search of behaviour events or people counts may report
// after running nElapsedMs: it finds its records at once, the pace lets a
// page show its progress as it would on a recorder (a test may turn it off).
long long PacedPercent(long long nElapsedMs);

} // namespace Analytics
} // namespace Svc
