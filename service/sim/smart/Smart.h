#pragma once
// Analysis subscriptions: which native windows want which kind of live
// analysis records (0 face, 1 vehicle, 3 mixed detection) for the channel
// they play. A window holds one subscription per kind; subscribing it again
// with another channel moves it. The registry is process-wide and locked;
// it is dropped at logout and when the service stops.
//
// A kind's records come from its producer: a module registers, per kind,
// which channels can be analysed and how to make one record of a channel.
// The engine thread asks each producer for one record per subscribed channel
// at the channel's pace (a seeded gap between nMinGapSec and nMaxGapSec of
// the service clock). A kind without a producer takes subscriptions of any
// video channel and makes nothing.

#include <functional>
#include <vector>

namespace Svc {
namespace Smart {

const int kKindFace = 0;
const int kKindVehicle = 1;
const int kKindMixed = 3;

bool KnownKind(int nKind);

struct Producer
{
    // Whether a channel can be analysed for the kind (asked on subscribe,
    // on the caller's thread).
    std::function<bool(long long lChnId)> fnCapable;
    int nMinGapSec = 3;
    int nMaxGapSec = 8;
    // One record of the channel, on the engine's thread; nIndex counts the
    // channel's records of this kind since it was first subscribed.
    std::function<void(long long lChnId, long long nIndex)> fnMake;
};

// Installs (or, with an empty fnMake, removes) the producer of a kind.
void SetProducer(int nKind, const Producer& oProducer);

// 1 when the subscription set changed, 0 when it did not or was refused
// (unknown kind, no window, a channel the kind cannot analyse).
int Subscribe(int nKind, long long lChnId, long long hWnd);
int Unsubscribe(int nKind, long long hWnd);
// Drops every subscription of every kind.
void Clear();
// The subscribed channels of a kind, ascending, each once.
std::vector<long long> Channels(int nKind);
// Subscriptions (windows) of a kind.
int WindowCount(int nKind);

// The background records (tests switch them off and make their own).
void SetActivity(bool bOn);
void StartEngine();
void StopEngine();

} // namespace Smart
} // namespace Svc
