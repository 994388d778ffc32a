#pragma once
// Alarms raised from below the alarm module: a device's status changed, an
// operator's manual alarm on a window. The modules that raise them stand
// below the alarms, so they call these; the alarm module installs what
// answers them when it loads (alarms/AlarmEngine.cpp), and none of them
// includes it.

#include <functional>
#include <vector>

namespace Svc {
namespace Alarms {

struct Spec
{
    int nType = 0;
    int nSubType = 0;
    long long lSourceId = 0;
    int nLevel = 0;
    // Seconds since 1970 on the service clock; 0 takes the clock's now.
    long long nTime = 0;
};

} // namespace Alarms

namespace AlarmHooks {

struct Answers
{
    std::function<int(const std::vector<Alarms::Spec>&)> raise;
    std::function<void(long long, int, int)> deviceStatus;
};
void Install(Answers answers);

// Alarms::Raise: 0, or the code it failed with.
int Raise(const std::vector<Alarms::Spec>& vecSpec);
// Alarms::OnDeviceStatus: going off line raises the device's alarms, coming
// back their ends.
void DeviceStatus(long long lDevId, int nOldStatus, int nNewStatus);

} // namespace AlarmHooks
} // namespace Svc
