#pragma once
// The service clock: real time, or a time the test control fixed or moved.
// Live video shows this time; everything that reads "now" for media asks it.

namespace Svc {
namespace Clock {

// Milliseconds since 1970 (UTC).
long long NowMs();
// Fixes the clock at a time (it stands still until moved); 0 goes back to real time.
void SetFixedMs(long long nEpochMs);
// Moves the clock; a real clock keeps running from the moved time.
void AdvanceMs(long long nMs);
bool IsFixed();

} // namespace Clock
} // namespace Svc
