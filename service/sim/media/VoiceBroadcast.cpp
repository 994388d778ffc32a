// Broadcast: the client's microphone to a list of up to 128 audio channels,
// each with its own result (0, or why that channel does not hear it) and its
// own audio switch. A broadcast and a talk exclude each other; starting one
// ends the other.
#include "MediaOps.h"
#include "VoiceState.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"

#include <set>

namespace Svc {
namespace Media {
namespace {

// Applies to the list after repeats are dropped: 130 ids of which 5 are repeats leave 125 and
// pass.
const size_t kMaxBroadcastChannels = 128;
// Raised under VoiceMutex before use, so the first handle is 1 and 0 stays free to mean "no
// broadcast".
long long g_nextBroadcast = 0;

// The ids in order without repeats; 2 for none, 16 beyond the limit.
int CheckList(const std::list<long long>& listIn, std::list<long long>& listOut)
{
    std::set<long long> seen;
    listOut.clear();
    // insert reports true only for an id not seen yet, so 5, 3, 5 becomes 5, 3 with the caller's
    // order kept.
    for (long long id : listIn)
        if (seen.insert(id).second)
            listOut.push_back(id);
    if (listOut.empty())
        return SVC_ERR_INVALID_PARAMETER;
    return listOut.size() > kMaxBroadcastChannels ? SVC_ERR_NO_MORE_CHANNELS_ALLOWED : 0;
}

// Whether each channel hears the broadcast: 0, 2018 no such audio channel, 2019 offline.
std::list<CBatchTaskResult> Results(const std::list<long long>& listChn)
{
    // Looks up each id in the database, so callers run it before they take VoiceMutex. An error,
    // even a failed read, becomes that channel's result and does not stop the others.
    std::list<CBatchTaskResult> results;
    for (long long id : listChn) {
        CChannelBean chn;
        int rc = LoadAudioChannel(id, chn);
        if (rc == 0 && !IsOnlineStatus(chn.nStatus))
            rc = SVC_ERR_CAMERA_OFFLINE;
        results.emplace_back(id, rc);
    }
    return results;
}

// Rebuilds the list and the set of channels whose audio is on. Without bKeepSwitches each channel
// with result 0 is on. With it, a channel the user switched off stays off and a newly listed one
// starts on: with 5 on and 6 off, the new list 5, 6, 7 gives 5 and 7, provided all three have
// result 0.
void SetChannelsLocked(const std::list<CBatchTaskResult>& results, bool bKeepSwitches)
{
    CVoiceStateInfo& v = VoiceStateLocked();
    std::set<long long>& on = BroadcastVoiceOnLocked();
    // A copy, because the set itself is emptied before the loop asks what was on.
    const std::set<long long> before = on;
    on.clear();
    for (const CBatchTaskResult& r : results)
        if (r.nResult == 0 && (!bKeepSwitches || before.count(r.lId) || !VoiceListHolds(v, r.lId)))
            on.insert(r.lId);
    // Must follow the loop: VoiceListHolds has to see the old list to tell a new channel from one
    // that was switched off.
    v.lstBroadcastChn = results;
    v.nBroadcastVoice = static_cast<int>(on.size());
}

} // namespace

// Says only that the channel is listed, whatever its result; whether its audio is on is in
// BroadcastVoiceOnLocked.
bool VoiceListHolds(const CVoiceStateInfo& v, long long lChnId)
{
    for (const CBatchTaskResult& r : v.lstBroadcastChn)
        if (r.lId == lChnId)
            return true;
    return false;
}

// Guarded by VoiceMutex. SetChannelsLocked and AvCtrlBroadcastVoice put in only channels whose
// result is 0, and nBroadcastVoice is kept equal to its size while a broadcast runs.
std::set<long long>& BroadcastVoiceOnLocked()
{
    static auto* s = new std::set<long long>;
    return *s;
}

bool BroadcastRunningLocked()
{
    const CVoiceStateInfo& v = VoiceStateLocked();
    return v.hBroadcast != 0 && !v.lstBroadcastChn.empty();
}

void StopBroadcastLocked()
{
    CVoiceStateInfo& v = VoiceStateLocked();
    // Taken before the handle is cleared. It lets StartTalk and VoiceSessionEnded call this
    // without asking first, as no event is raised when nothing ran.
    const bool wasRunning = v.hBroadcast != 0;
    v.hBroadcast = 0;
    v.lstBroadcastChn.clear();
    v.nBroadcastMic = 0;
    v.nBroadcastSpeaker = 0;
    // -1 means no broadcast, while 0 means one that runs with no channel's audio on.
    v.nBroadcastVoice = -1;
    BroadcastVoiceOnLocked().clear();
    if (wasRunning)
        Service::Instance().Raise(SVC_EVENT_BROADCAST_CHANGED);
}

bool BroadcastAudioOn(long long lChnId)
{
    std::lock_guard<std::mutex> lock(VoiceMutex());
    return BroadcastRunningLocked() && BroadcastVoiceOnLocked().count(lChnId) != 0;
}

} // namespace Media
} // namespace Svc

using namespace Svc;
using namespace Svc::Media;

int CServiceManager::AvStartBroadcast(std::list<long long>& listChnId)
{
    // Taken from the list before it is checked, hence the test for an empty one.
    PendingVoice pending(1, listChnId.empty() ? -1 : listChnId.front());
    return Run("AvStartBroadcast", [&]() -> int {
        std::list<long long> ids;
        if (const int rc = CheckList(listChnId, ids))
            return rc;
        // The broadcast starts even if no channel can hear it; the call answers 0 and the reasons
        // stand in the list.
        const std::list<CBatchTaskResult> results = Results(ids);
        std::lock_guard<std::mutex> lock(VoiceMutex());
        // Only the talk gives way; a window's listening goes on. A broadcast already running is
        // simply overwritten and gets a new handle.
        StopTalkLocked();
        CVoiceStateInfo& v = VoiceStateLocked();
        v.hBroadcast = ++g_nextBroadcast;
        v.nBroadcastMic = 1;
        v.nBroadcastSpeaker = 0;
        v.lstBroadcastChn.clear();
        SetChannelsLocked(results, false);
        VoiceChangedLocked();
        Service::Instance().Raise(SVC_EVENT_BROADCAST_CHANGED);
        return 0;
    });
}

// An empty list ends the broadcast.
int CServiceManager::AvModifyBroadcast(std::list<long long>& listChnId)
{
    return Run("AvModifyBroadcast", [&]() -> int {
        std::list<long long> ids;
        const int checked = CheckList(listChnId, ids);
        // CheckList refuses an empty list, but here that is a valid request to stop, so its error
        // counts only if the caller did pass ids, as with too many of them.
        if (checked != 0 && !listChnId.empty())
            return checked;
        const std::list<CBatchTaskResult> results = Results(ids);
        std::lock_guard<std::mutex> lock(VoiceMutex());
        if (!BroadcastRunningLocked())
            return SVC_ERR_OBJECT_NOT_FOUND;
        // StopBroadcastLocked raises the event itself; the other branch has to raise it on its
        // own.
        if (ids.empty())
            StopBroadcastLocked();
        else {
            SetChannelsLocked(results, true);
            Service::Instance().Raise(SVC_EVENT_BROADCAST_CHANGED);
        }
        VoiceChangedLocked();
        return 0;
    });
}

int CServiceManager::AvStopBroadcast()
{
    long long lChnId = -1;
    {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        const CVoiceStateInfo& v = VoiceStateLocked();
        if (!v.lstBroadcastChn.empty())
            lChnId = v.lstBroadcastChn.front().lId;
    }
    PendingVoice pending(3, lChnId);
    return Run("AvStopBroadcast", [&]() -> int {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        // Stopping when nothing runs is a success without a post or an event.
        if (VoiceStateLocked().hBroadcast == 0)
            return 0;
        StopBroadcastLocked();
        VoiceChangedLocked();
        return 0;
    });
}

// Channels that went off line or came back get their new result.
int CServiceManager::AvRefreshBroadcastStatus()
{
    return Run("AvRefreshBroadcastStatus", [&]() -> int {
        std::list<long long> ids;
        {
            // The ids are copied so that the lookups can run without the lock, which is why the
            // running state is tested again afterwards.
            std::lock_guard<std::mutex> lock(VoiceMutex());
            for (const CBatchTaskResult& r : VoiceStateLocked().lstBroadcastChn)
                ids.push_back(r.lId);
        }
        const std::list<CBatchTaskResult> results = Results(ids);
        std::lock_guard<std::mutex> lock(VoiceMutex());
        if (BroadcastRunningLocked()) {
            std::list<CBatchTaskResult> current;
            for (const CBatchTaskResult& r : results)
                if (VoiceListHolds(VoiceStateLocked(), r.lId))
                    current.push_back(r);
            // Keeps the switches, so a refresh does not turn on a channel the user has switched
            // off.
            SetChannelsLocked(current, true);
        }
        VoiceChangedLocked();
        return 0;
    });
}

int CServiceManager::AvCtrlBroadcastVoice(long long lChnId, int nOn)
{
    return Run("AvCtrlBroadcastVoice", [&]() -> int {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        if (!BroadcastRunningLocked())
            return SVC_ERR_OBJECT_NOT_FOUND;
        CVoiceStateInfo& v = VoiceStateLocked();
        const CBatchTaskResult* entry = nullptr;
        for (const CBatchTaskResult& r : v.lstBroadcastChn)
            if (r.lId == lChnId)
                entry = &r;
        if (!entry)
            return SVC_ERR_OBJECT_NOT_FOUND;
        // A channel that does not hear the broadcast cannot be switched; the caller gets the
        // stored reason, such as offline.
        if (entry->nResult != 0)
            return entry->nResult;
        std::set<long long>& on = BroadcastVoiceOnLocked();
        // Any non-zero value means on. Repeating a switch changes nothing in the set, so the count
        // taken from its size stays right.
        if (nOn != 0)
            on.insert(lChnId);
        else
            on.erase(lChnId);
        v.nBroadcastVoice = static_cast<int>(on.size());
        VoiceChangedLocked();
        Service::Instance().Raise(SVC_EVENT_BROADCAST_CHANGED);
        return 0;
    });
}
