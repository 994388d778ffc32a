#pragma once
// The one voice state of the client (listening, two-way audio, broadcast)
// shared by the voice operations. Everything here runs under VoiceMutex();
// every change ends with VoiceChangedLocked, which makes the sound card follow
// the state and pushes a copy to the voice observers, in the order of the
// changes.


#include <mutex>
#include <set>

class CChannelBean;
class CVoiceStateInfo;

namespace Svc {
namespace Media {

std::mutex& VoiceMutex();
CVoiceStateInfo& VoiceStateLocked();
void VoiceChangedLocked();

bool TalkRunningLocked();
bool BroadcastRunningLocked();
void StopTalkLocked();
// Ends a running broadcast and reports it (event 40).
void StopBroadcastLocked();
// The broadcast channels whose audio is on.
std::set<long long>& BroadcastVoiceOnLocked();
bool VoiceListHolds(const CVoiceStateInfo& v, long long lChnId);

// The request under way, as QueryVoiceStatus reports it (1 start, 3 close).
class PendingVoice
{
public:
    PendingVoice(int nState, long long lChnId);
    ~PendingVoice();
};

// An audio channel of the site (kind 5), or a camera that carries sound:
// 0, 2018 when there is no such channel, 1001.
int LoadAudioChannel(long long lChnId, CChannelBean& oChn);

} // namespace Media
} // namespace Svc
