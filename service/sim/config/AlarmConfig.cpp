// Record 200, the alarm sound settings, and the alarm-sound observers that
// follow its sound switch.
#include "ConfigCodec.h"
#include "SvcResult.h"

#include "ServiceManager.h"

#include "../core/Control.h"
#include "../core/EventBus.h"
#include "../core/Log.h"

namespace Svc {
namespace {

const int kMaxSeconds = 86400;
const size_t kMaxPath = 1024;

// One key: every observer hears every change of the switch.
ObserverHub<int, int>& SoundHub()
{
    static ObserverHub<int, int>* s = new ObserverHub<int, int>("alarm-sound");
    return *s;
}

bool Seconds(int n) { return n >= 0 && n <= kMaxSeconds; }

int CheckAlarmParam(const CAlarmParam& r)
{
    const bool repeat = r.nRepeatCount == 1 || r.nRepeatCount == 3 || r.nRepeatCount == 5 || r.nRepeatCount == 10;
    const bool paths = r.strSoundFile.size() <= kMaxPath && r.strAlarmInputSound.size() <= kMaxPath
                       && r.strDeviceOfflineSound.size() <= kMaxPath && r.strTamperingSound.size() <= kMaxPath
                       && r.strMotionSound.size() <= kMaxPath && r.strOtherSound.size() <= kMaxPath;
    const bool flags = (r.nSoundOn == 0 || r.nSoundOn == 1) && (r.nSoundMode == 0 || r.nSoundMode == 1);
    return flags && repeat && paths && Seconds(r.nPlaybackBefore) && Seconds(r.nPlaybackAfter) ? 0 : SVC_ERR_INVALID_PARAMETER;
}

void PushSoundState()
{
    CAlarmParam record;
    if (ReadConfig(SYS_CFG_ALARM, &record) != 0)
        return;
    SoundHub().Post(0, record.nSoundOn != 0 ? 1 : 0);
}

const bool g_alarmRecord = [] {
    auto codec = std::make_shared<RecordCodec<CAlarmParam>>();
    codec->Int("soundOn", &CAlarmParam::nSoundOn)
        .Int("playbackBefore", &CAlarmParam::nPlaybackBefore)
        .Int("playbackAfter", &CAlarmParam::nPlaybackAfter)
        .Str("soundFile", &CAlarmParam::strSoundFile)
        .Int("soundMode", &CAlarmParam::nSoundMode)
        .Int("repeatCount", &CAlarmParam::nRepeatCount)
        .Str("alarmInputSound", &CAlarmParam::strAlarmInputSound)
        .Str("deviceOfflineSound", &CAlarmParam::strDeviceOfflineSound)
        .Str("tamperingSound", &CAlarmParam::strTamperingSound)
        .Str("motionSound", &CAlarmParam::strMotionSound)
        .Str("otherSound", &CAlarmParam::strOtherSound)
        .Check(CheckAlarmParam);
    ConfigCodec::Register(SYS_CFG_ALARM, codec);
    // Every stored change of the record reaches the observers, the client's
    // own changes included: the pop-up panel waits for this report.
    ConfigCodec::OnWritten(SYS_CFG_ALARM, PushSoundState);
    return true;
}();

} // namespace
} // namespace Svc

int CServiceManager::AlarmSoundAttachEvent(IObserver<int>* pObserver)
{
    return Svc::Run("AlarmSoundAttachEvent", [&]() -> int {
        if (!pObserver)
            return SVC_ERR_INVALID_PARAMETER;
        Svc::SoundHub().Attach(0, pObserver);
        return 0;
    });
}

int CServiceManager::AlarmSoundDetachEvent(IObserver<int>* pObserver)
{
    // Works while the test control fails calls: the observer is going away.
    if (!pObserver)
        return SVC_ERR_INVALID_PARAMETER;
    Svc::SoundHub().Detach(0, pObserver);
    return 0;
}
