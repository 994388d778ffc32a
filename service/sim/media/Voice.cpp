// Listening audio and two-way audio over one voice state. One listening
// stream and one talk at a time; starting talk ends listening and a
// broadcast, listening to another channel ends its talk. The sound card
// plays the channel being heard and takes the microphone while it is on; a
// machine without one goes on all the same and the state says so.
#include "MediaOps.h"
#include "VoiceDevice.h"
#include "VoiceState.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/Log.h"
#include "../devices/DeviceStore.h"

#include <atomic>

namespace Svc {
namespace Media {
namespace {

// A start or stop of audio that has not answered yet: what QueryVoiceStatus
// reports as "in progress" (1 start, 3 close) with the channel concerned.
std::atomic<int> g_pendingState{0};
// Starts are told apart by g_pendingState, not by this value: -1 here only means that no channel
// is known for the request. QueryVoiceStatus reads the pair without VoiceMutex, so both are
// atomics.
std::atomic<long long> g_pendingChn{-1};

// One voice state means one key: observers attach under 0 and VoiceChangedLocked posts to 0.
ObserverHub<int, CVoiceStateInfo>& VoiceHub()
{
    // Never destroyed: the observers' copies may still be under way at exit.
    static auto* s = new ObserverHub<int, CVoiceStateInfo>("voice");
    return *s;
}

// What the sound card was last asked to do.
struct DeviceUse
{
    long long lPlayChn = -1;
    bool bCapture = false;
};
// Guarded by VoiceMutex and compared with the wanted use in SyncDeviceLocked. It holds the
// request, not its success, which is in nAudioOutput and nAudioInput. A failed start is therefore
// recorded too and is not tried again until the wanted channel or the capture flag changes.
DeviceUse g_device;

// Names the channel for PendingVoice before any check has run, so a null window or one the engine
// does not know gives -1 instead of an error. The lambda under Run does the real checks.
CHN_ID ChannelOfWindow(N_HWND hWnd)
{
    PlaySpec spec;
    return hWnd && Engine::Instance().Spec(hWnd, spec) ? spec.channel.lChnId : -1;
}

// Clears the listening fields only. The card keeps playing and observers hear nothing until the
// caller goes on to VoiceChangedLocked or SyncDeviceLocked.
void StopSoundLocked()
{
    CVoiceStateInfo& v = VoiceStateLocked();
    v.hSoundPlay = 0;
    v.hSoundWnd = 0;
    v.lSoundChnId = -1;
}

// The output plays the talk's channel while its speaker is on, else the
// channel a window listens to; the input runs while a talk's or a
// broadcast's microphone is on.
void SyncDeviceLocked()
{
    CVoiceStateInfo& v = VoiceStateLocked();
    // Talk and listening can run together on one channel. If the source moves from one to the
    // other, play keeps the same id, say 7 before and 7 after, and the card plays on without a
    // restart.
    long long play = -1;
    if (TalkRunningLocked() && v.nTalkSpeaker != 0)
        play = v.lTalkChnId;
    else if (v.hSoundPlay != 0 && v.lSoundChnId > 0)
        play = v.lSoundChnId;
    // A broadcast that gives way to a talk under one lock leaves capture true on both sides, so
    // the microphone is not stopped and started again.
    const bool capture = (TalkRunningLocked() && v.nTalkMic != 0) || (BroadcastRunningLocked() && v.nBroadcastMic != 0);

    // With nothing playing before or after, both sides are -1 and this branch is passed over, so a
    // plain state change does not load the device module.
    if (play != g_device.lPlayChn) {
        VoiceDevice* device = (play > 0 || g_device.lPlayChn > 0) ? TheVoiceDevice() : nullptr;
        if (device && g_device.lPlayChn > 0)
            device->StopPlaying();
        // Three values: -1 when no output is wanted, 1 when the channel plays, 0 when it was
        // wanted but there is no device. Resetting it first covers the case where playing merely
        // stops.
        v.nAudioOutput = -1;
        if (play > 0) {
            v.nAudioOutput = device && device->PlayChannel(play, v.nSpeakerVolume) ? 1 : 0;
            if (v.nAudioOutput == 0)
                SVC_LOG(2, QStringLiteral("No audio output device [%1]").arg(play));
        }
        g_device.lPlayChn = play;
    } else if (play > 0 && v.nAudioOutput == 1) {
        // The same channel plays on, so only the volume is handed over. The pointer needs no test:
        // nAudioOutput is 1 only after PlayChannel succeeded on a device, and that device is kept
        // until VoiceShutdown, which syncs to idle first.
        TheVoiceDevice()->SetPlayVolume(v.nSpeakerVolume);
    }

    if (capture != g_device.bCapture) {
        VoiceDevice* device = TheVoiceDevice();
        // Same three values as nAudioOutput, here for the microphone.
        v.nAudioInput = -1;
        if (capture) {
            v.nAudioInput = device && device->StartCapture(v.nMicVolume) ? 1 : 0;
            if (v.nAudioInput == 0)
                SVC_LOG(2, QStringLiteral("No audio input device"));
        } else if (device) {
            device->StopCapture();
        }
        g_device.bCapture = capture;
    } else if (capture && v.nAudioInput == 1) {
        TheVoiceDevice()->SetCaptureVolume(v.nMicVolume);
    }
}

// Common end of both AvStartIntercom overloads; a null hWnd means a talk by channel id alone. The
// checks come before any change to the state, so a refused start leaves running listening, talk or
// broadcast as it was.
int StartTalk(N_HWND hWnd, CHN_ID lChnId)
{
    NoteLive(lChnId);
    {
        // Talking on with the same channel starts nothing.
        std::lock_guard<std::mutex> lock(VoiceMutex());
        // Only OpLog is told here. The rest still runs for a repeated start, so it turns the
        // talk's microphone and speaker on again and posts the state. The lock is dropped at the
        // end of this block, before the rights check and the channel lookup.
        const CVoiceStateInfo& v = VoiceStateLocked();
        if (v.hTalk != 0 && v.lTalkChnId == lChnId)
            OpLog::Skip();
    }
    if (const int rc = CheckRight(ActIntercom, lChnId))
        return rc;
    ChannelMedia chn;
    const int found = LoadChannel(lChnId, chn);
    // Without a window the id may belong to an audio channel instead of a camera, so "not found"
    // leads to a second lookup. With a window, the same code goes straight back to the caller.
    if (found == SVC_ERR_CAMERA_NOT_FOUND && !hWnd) {
        // An audio channel of its own.
        CChannelBean audio;
        if (const int rc = LoadAudioChannel(lChnId, audio))
            return rc;
        if (!IsOnlineStatus(audio.nStatus))
            return SVC_ERR_CAMERA_OFFLINE;
    } else if (found != 0) {
        return found;
    } else if (!chn.Online()) {
        return SVC_ERR_CAMERA_OFFLINE;
    } else if (!chn.bAudio) {
        return SVC_ERR_NOT_SUPPORTED;
    }
    std::lock_guard<std::mutex> lock(VoiceMutex());
    // Both stops and the new talk happen under one lock with a single VoiceChangedLocked at the
    // end, so observers do not get an idle state in between. An earlier talk needs no stop,
    // because each of its fields is overwritten below.
    StopSoundLocked();
    StopBroadcastLocked();
    CVoiceStateInfo& v = VoiceStateLocked();
    v.hTalk = 1;
    // Stays 0 for a talk started by channel id, so VoiceFlagsOfWindow ties such a talk to no real
    // window.
    v.hTalkWnd = reinterpret_cast<long long>(hWnd);
    v.lTalkChnId = lChnId;
    v.nTalkMic = 1;
    v.nTalkSpeaker = 1;
    VoiceChangedLocked();
    return 0;
}

} // namespace

// Not recursive: functions ending in Locked expect the caller to hold it, while
// VoiceFlagsOfWindow, VoiceWindowStopped, VoiceSessionEnded and BroadcastAudioOn take it
// themselves and would deadlock if called with it held.
std::mutex& VoiceMutex()
{
    static auto* s = new std::mutex;
    return *s;
}

// The reference is good only while VoiceMutex is held; copy what is needed before letting go, as
// AvStopSound does with the channel id.
CVoiceStateInfo& VoiceStateLocked()
{
    static auto* s = new CVoiceStateInfo;
    return *s;
}

void VoiceChangedLocked()
{
    // The sync comes first because it sets nAudioOutput and nAudioInput, which the posted state
    // has to carry. Posting under the lock keeps the order of the changes.
    SyncDeviceLocked();
    VoiceHub().Post(0, VoiceStateLocked());
}

bool TalkRunningLocked()
{
    const CVoiceStateInfo& v = VoiceStateLocked();
    return v.hTalk != 0 && v.lTalkChnId > 0;
}

// Leaves the volumes alone, as they belong to the client and serve the next talk. Like
// StopSoundLocked, it neither touches the card nor posts.
void StopTalkLocked()
{
    CVoiceStateInfo& v = VoiceStateLocked();
    v.hTalk = 0;
    v.hTalkWnd = 0;
    v.lTalkChnId = -1;
    v.nTalkMic = 0;
    v.nTalkSpeaker = 0;
}

PendingVoice::PendingVoice(int nState, long long lChnId)
{
    // The channel goes in before the state, so a query that sees the new non-zero state also finds
    // its channel.
    g_pendingChn = lChnId;
    g_pendingState = nState;
}

PendingVoice::~PendingVoice()
{
    // Cleared in the reverse order: once the state is 0, a new query turns to the voice state and
    // does not look at the channel.
    g_pendingState = 0;
    g_pendingChn = -1;
}

int LoadAudioChannel(long long lChnId, CChannelBean& oChn)
{
    sqlite3* db = nullptr;
    if (const int rc = ReadConnection(db))
        return rc;
    CChannelBean chn;
    if (const int rc = Devices::LoadChannel(db, lChnId, chn, SVC_ERR_CAMERA_NOT_FOUND))
        return rc;
    // A camera passes only if it carries sound; any other kind is answered as if the id did not
    // exist. Being online is not tested here, so StartTalk and the broadcast's Results do that
    // themselves.
    if (chn.nChnType != CHN_TYPE_AUDIO && !(chn.nChnType == CHN_TYPE_VIDEO && chn.oAudioChn.nCamAudio != 0))
        return SVC_ERR_CAMERA_NOT_FOUND;
    // Written on success only; after an error the caller's bean is unchanged.
    oChn = chn;
    return 0;
}

void VoiceFlagsOfWindow(N_HWND hWnd, int& bTalk, int& bSound)
{
    std::lock_guard<std::mutex> lock(VoiceMutex());
    const CVoiceStateInfo& v = VoiceStateLocked();
    const long long h = reinterpret_cast<long long>(hWnd);
    bTalk = (v.hTalk != 0 && v.hTalkWnd == h) ? 1 : 0;
    bSound = (v.hSoundPlay != 0 && v.hSoundWnd == h) ? 1 : 0;
}

void VoiceWindowStopped(N_HWND hWnd)
{
    std::lock_guard<std::mutex> lock(VoiceMutex());
    // Only listening is tied to the window's life. A talk begun from this window goes on, and
    // another window's listening is not disturbed.
    if (VoiceStateLocked().hSoundWnd == reinterpret_cast<long long>(hWnd)) {
        StopSoundLocked();
        VoiceChangedLocked();
    }
}

void VoiceSessionEnded()
{
    std::lock_guard<std::mutex> lock(VoiceMutex());
    // Nothing goes on transmitting or playing for a session that ended.
    const bool busy = TalkRunningLocked() || BroadcastRunningLocked() || VoiceStateLocked().hSoundPlay != 0;
    // The busy flag had to be taken before these stops, since they clear the fields it tests.
    // Without it, ending an idle session would post a change that did not happen.
    StopTalkLocked();
    StopSoundLocked();
    StopBroadcastLocked();
    if (busy)
        VoiceChangedLocked();
}

void VoiceShutdown()
{
    {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        StopTalkLocked();
        StopSoundLocked();
        StopBroadcastLocked();
        // Syncs without VoiceChangedLocked: the card has to stop, but no voice state is posted to
        // the observers. This must precede VoiceDeviceShutdown, which deletes the device that is
        // being stopped here.
        SyncDeviceLocked();
    }
    VoiceDeviceShutdown();
}

bool WaitVoiceIdle(int nTimeoutMs) { return VoiceHub().WaitIdle(nTimeoutMs); }

} // namespace Media
} // namespace Svc

using namespace Svc;
using namespace Svc::Media;

int CServiceManager::AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver)
{
    return Run("AvAttachVoiceTalkManager", [&]() -> int {
        if (!pObserver)
            return SVC_ERR_INVALID_PARAMETER;
        VoiceHub().Attach(0, pObserver);
        return 0;
    });
}

int CServiceManager::AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* pObserver)
{
    // Runs even while the test control fails calls: the observer is going away.
    if (pObserver)
        VoiceHub().Detach(0, pObserver);
    return Run("AvDetachVoiceTalkManager", [&]() -> int { return pObserver ? 0 : SVC_ERR_INVALID_PARAMETER; });
}

int CServiceManager::AvStartSound(N_HWND hWnd)
{
    // Lives outside Run, so QueryVoiceStatus reports the start for the whole call, including any
    // wait for VoiceMutex.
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
        std::lock_guard<std::mutex> lock(VoiceMutex());
        CVoiceStateInfo& v = VoiceStateLocked();
        // Listening to channel 7 during a talk with 7 keeps the talk; listening to 9 ends it. A
        // broadcast is left running either way.
        if (v.hTalk != 0 && v.lTalkChnId != spec.channel.lChnId)
            StopTalkLocked();
        v.hSoundPlay = 1;
        v.hSoundWnd = reinterpret_cast<long long>(hWnd);
        v.lSoundChnId = spec.channel.lChnId;
        VoiceChangedLocked();
        return 0;
    });
}

int CServiceManager::AvStopSound()
{
    long long lChnId = -1;
    {
        // A short lock of its own, because the lambda below takes VoiceMutex again.
        std::lock_guard<std::mutex> lock(VoiceMutex());
        lChnId = VoiceStateLocked().lSoundChnId;
    }
    PendingVoice pending(3, lChnId);
    return Run("AvStopSound", [&]() -> int {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        // Done without asking whether anything was heard: stopping twice also answers 0 and posts
        // the state.
        StopSoundLocked();
        VoiceChangedLocked();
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
    long long lChnId = -1;
    {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        lChnId = VoiceStateLocked().lTalkChnId;
    }
    PendingVoice pending(3, lChnId);
    return Run("AvStopIntercom", [&]() -> int {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        // The channel has to be noted before StopTalkLocked, which sets lTalkChnId to -1.
        if (TalkRunningLocked())
            NoteLive(VoiceStateLocked().lTalkChnId);
        else
            OpLog::Skip();
        StopTalkLocked();
        VoiceChangedLocked();
        return 0;
    });
}

int CServiceManager::AvGetVoiceStatus(CVoiceStateInfo& oState)
{
    return Run("AvGetVoiceStatus", [&]() -> int {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        oState = VoiceStateLocked();
        return 0;
    });
}

int CServiceManager::QueryVoiceStatus(CVoiceOpenState& oState)
{
    return Run("QueryVoiceStatus", [&]() -> int {
        // Read before taking VoiceMutex, so a query is answered at once while a start or stop
        // holds it, for example during the first load of the device.
        const int pending = g_pendingState;
        if (pending != 0) {
            oState.nState = pending;
            oState.nChnId = g_pendingChn;
            return 0;
        }
        std::lock_guard<std::mutex> lock(VoiceMutex());
        const CVoiceStateInfo& v = VoiceStateLocked();
        // Talk wins when both run, which is harmless to the channel id because they then share one
        // channel. A running broadcast is not looked at here.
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

// The client's one speaker and one microphone: they switch the running talk,
// else the running broadcast's; with neither they change nothing.
namespace {
// The two member pointers name the same switch in the talk and in the broadcast. AvMicClose during
// a talk, for instance, sets nTalkMic to 0, and the sync then finds capture false and stops the
// input. With neither running it answers 0 and posts nothing.
int SwitchVoice(const char* szOp, int CVoiceStateInfo::*pTalk, int CVoiceStateInfo::*pBroadcast, int nOn)
{
    return Run(szOp, [&]() -> int {
        std::lock_guard<std::mutex> lock(VoiceMutex());
        CVoiceStateInfo& v = VoiceStateLocked();
        if (TalkRunningLocked())
            v.*pTalk = nOn;
        else if (BroadcastRunningLocked())
            v.*pBroadcast = nOn;
        else
            return 0;
        VoiceChangedLocked();
        return 0;
    });
}

int SetVolume(const char* szOp, int CVoiceStateInfo::*pField, int nVolume)
{
    return Run(szOp, [&]() -> int {
        if (nVolume < 0 || nVolume > 255) {
            SVC_LOG(3, QStringLiteral("Invalid volume [%1]").arg(nVolume));
            return SVC_ERR_INVALID_PARAMETER;
        }
        std::lock_guard<std::mutex> lock(VoiceMutex());
        CVoiceStateInfo& v = VoiceStateLocked();
        // An unchanged value, as from a slider at rest, causes no post. A new one is kept even
        // when nothing runs and is used by the next PlayChannel or StartCapture.
        if (v.*pField == nVolume)
            return 0;
        v.*pField = nVolume;
        VoiceChangedLocked();
        return 0;
    });
}
} // namespace

// During a broadcast this changes and posts the flag only, since SyncDeviceLocked plays no channel
// for a broadcast.
int CServiceManager::AvSpeakerOpen()
{
    return SwitchVoice("AvSpeakerOpen", &CVoiceStateInfo::nTalkSpeaker, &CVoiceStateInfo::nBroadcastSpeaker, 1);
}
int CServiceManager::AvSpeakerClose()
{
    return SwitchVoice("AvSpeakerClose", &CVoiceStateInfo::nTalkSpeaker, &CVoiceStateInfo::nBroadcastSpeaker, 0);
}
int CServiceManager::AvMicOpen() { return SwitchVoice("AvMicOpen", &CVoiceStateInfo::nTalkMic, &CVoiceStateInfo::nBroadcastMic, 1); }
int CServiceManager::AvMicClose() { return SwitchVoice("AvMicClose", &CVoiceStateInfo::nTalkMic, &CVoiceStateInfo::nBroadcastMic, 0); }
int CServiceManager::AvSetSpeakerVolume(int nVolume) { return SetVolume("AvSetSpeakerVolume", &CVoiceStateInfo::nSpeakerVolume, nVolume); }
int CServiceManager::AvSetMicVolume(int nVolume) { return SetVolume("AvSetMicVolume", &CVoiceStateInfo::nMicVolume, nVolume); }
