// Listening audio and two-way audio: a voice state, no sound device. One
// listening stream and one talk at a time; starting talk ends listening,
// listening to another channel ends its talk.
#include "MediaOps.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../Service.h"
#include "../core/Control.h"
#include "../core/Log.h"

#include <atomic>
#include <mutex>

namespace Svc {
namespace Media {
namespace {
std::mutex g_mutex;

// A start or stop of audio that has not answered yet: what QueryVoiceStatus
// reports as "in progress" (1 start, 3 close) with the channel concerned.
std::atomic<int> g_pendingState{0};
std::atomic<long long> g_pendingChn{-1};

class PendingVoice
{
public:
    PendingVoice(int nState, CHN_ID lChnId)
    {
        g_pendingChn = lChnId;
        g_pendingState = nState;
    }
    ~PendingVoice()
    {
        g_pendingState = 0;
        g_pendingChn = -1;
    }
};

CHN_ID ChannelOfWindow(N_HWND hWnd)
{
    PlaySpec spec;
    return hWnd && Engine::Instance().Spec(hWnd, spec) ? spec.channel.lChnId : -1;
}
CVoiceStateInfo& State()
{
    static auto* s = new CVoiceStateInfo;
    return *s;
}

void StopSoundLocked()
{
    CVoiceStateInfo& v = State();
    v.hSoundPlay = 0;
    v.hSoundWnd = 0;
    v.lSoundChnId = -1;
}

void StopTalkLocked()
{
    CVoiceStateInfo& v = State();
    v.hTalk = 0;
    v.hTalkWnd = 0;
    v.lTalkChnId = -1;
    v.nTalkMic = 0;
    v.nTalkSpeaker = 0;
}

} // namespace

void VoiceFlagsOfWindow(N_HWND hWnd, int& bTalk, int& bSound)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const CVoiceStateInfo& v = State();
    const long long h = reinterpret_cast<long long>(hWnd);
    bTalk = (v.hTalk != 0 && v.hTalkWnd == h) ? 1 : 0;
    bSound = (v.hSoundPlay != 0 && v.hSoundWnd == h) ? 1 : 0;
}

namespace {
int StartTalk(N_HWND hWnd, CHN_ID lChnId)
{
    if (const int rc = CheckRight(ActIntercom, lChnId))
        return rc;
    ChannelMedia chn;
    if (const int rc = LoadChannel(lChnId, chn))
        return rc;
    if (!chn.Online())
        return SVC_ERR_CAMERA_OFFLINE;
    if (!chn.bAudio)
        return SVC_ERR_NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(g_mutex);
    StopSoundLocked();
    CVoiceStateInfo& v = State();
    v.hTalk = 1;
    v.hTalkWnd = reinterpret_cast<long long>(hWnd);
    v.lTalkChnId = lChnId;
    v.nTalkMic = 1;
    v.nTalkSpeaker = 1;
    return 0;
}
} // namespace

void VoiceWindowStopped(N_HWND hWnd)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (State().hSoundWnd == reinterpret_cast<long long>(hWnd))
        StopSoundLocked();
}

} // namespace Media
} // namespace Svc

using namespace Svc;
using namespace Svc::Media;

int CServiceManager::AvStartSound(N_HWND hWnd)
{
    PendingVoice pending(1, ChannelOfWindow(hWnd));
    return Run("AvStartSound", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        PlaySpec spec;
        if (!Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        if (const int rc = CheckRight(ActAudio, spec.channel.lChnId))
            return rc;
        if (!spec.channel.bAudio)
            return SVC_ERR_NOT_SUPPORTED;
        std::lock_guard<std::mutex> lock(g_mutex);
        CVoiceStateInfo& v = State();
        if (v.hTalk != 0 && v.lTalkChnId != spec.channel.lChnId)
            StopTalkLocked();
        v.hSoundPlay = 1;
        v.hSoundWnd = reinterpret_cast<long long>(hWnd);
        v.lSoundChnId = spec.channel.lChnId;
        return 0;
    });
}

int CServiceManager::AvStopSound()
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        now = State();
    }
    PendingVoice pending(3, now.lSoundChnId);
    return Run("AvStopSound", [&]() -> int {
        std::lock_guard<std::mutex> lock(g_mutex);
        StopSoundLocked();
        return 0;
    });
}

int CServiceManager::AvStartIntercom(N_HWND hWnd)
{
    PendingVoice pending(1, ChannelOfWindow(hWnd));
    return Run("AvStartIntercom", [&]() -> int {
        if (!hWnd)
            return SVC_ERR_INVALID_PARAMETER;
        PlaySpec spec;
        if (!Engine::Instance().Spec(hWnd, spec))
            return SVC_ERR_PLAYER_CHANNEL_NOT_FOUND;
        return StartTalk(hWnd, spec.channel.lChnId);
    });
}

int CServiceManager::AvStartIntercom(long long lChnId)
{
    PendingVoice pending(1, lChnId);
    return Run("AvStartIntercom", [&]() -> int { return StartTalk(nullptr, lChnId); });
}

int CServiceManager::AvStopIntercom()
{
    CVoiceStateInfo now;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        now = State();
    }
    PendingVoice pending(3, now.lTalkChnId);
    return Run("AvStopIntercom", [&]() -> int {
        std::lock_guard<std::mutex> lock(g_mutex);
        StopTalkLocked();
        return 0;
    });
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& oState)
{
    return Run("AvGetVoiceStatus", [&]() -> int {
        std::lock_guard<std::mutex> lock(g_mutex);
        oState = State();
        return 0;
    });
}

int CServiceManager::QueryVoiceStatus(CVoiceOpenState& oState)
{
    return Run("QueryVoiceStatus", [&]() -> int {
        const int pending = g_pendingState;
        if (pending != 0) {
            oState.nState = pending;
            oState.nChnId = g_pendingChn;
            return 0;
        }
        std::lock_guard<std::mutex> lock(g_mutex);
        const CVoiceStateInfo& v = State();
        if (v.hTalk != 0) {
            oState.nState = 2;
            oState.nChnId = v.lTalkChnId;
        } else if (v.hSoundPlay != 0) {
            oState.nState = 2;
            oState.nChnId = v.lSoundChnId;
        } else {
            oState.nState = 0;
            oState.nChnId = -1;
        }
        return 0;
    });
}

// The client's one speaker and one microphone.
namespace {
int SetVoiceField(const char* szOp, int CVoiceStateInfo::*pField, int nValue)
{
    return Run(szOp, [&]() -> int {
        std::lock_guard<std::mutex> lock(g_mutex);
        State().*pField = nValue;
        return 0;
    });
}

int SetVolume(const char* szOp, int CVoiceStateInfo::*pField, int nVolume)
{
    if (nVolume < 0 || nVolume > 255) {
        return Run(szOp, [&]() -> int {
            SVC_LOG(3, QStringLiteral("Invalid volume [%1]").arg(nVolume));
            return SVC_ERR_INVALID_PARAMETER;
        });
    }
    return SetVoiceField(szOp, pField, nVolume);
}
} // namespace

int CServiceManager::AvSpeakerOpen() { return SetVoiceField("AvSpeakerOpen", &CVoiceStateInfo::nTalkSpeaker, 1); }
int CServiceManager::AvSpeakerClose() { return SetVoiceField("AvSpeakerClose", &CVoiceStateInfo::nTalkSpeaker, 0); }
int CServiceManager::AvMicOpen() { return SetVoiceField("AvMicOpen", &CVoiceStateInfo::nTalkMic, 1); }
int CServiceManager::AvMicClose() { return SetVoiceField("AvMicClose", &CVoiceStateInfo::nTalkMic, 0); }
int CServiceManager::AvSetSpeakerVolume(int nVolume) { return SetVolume("AvSetSpeakerVolume", &CVoiceStateInfo::nSpeakerVolume, nVolume); }
int CServiceManager::AvSetMicVolume(int nVolume) { return SetVolume("AvSetMicVolume", &CVoiceStateInfo::nMicVolume, nVolume); }
