// Test control of the site's alarms and mail.
#include "Alarms.h"

#include "SimControl.h"

#include "../core/Service.h"
#include "../core/Control.h"
#include "../core/HangGuard.h"

using namespace Svc;

// Passes test requests to the alarm engine. Requests that raise or steer alarms take effect only
// while test control is enabled; otherwise injecting answers -1, the same as when raising fails,
// and the storm counts read 0.
long long SimControl::InjectAlarm(int nType, long long lSourceId, int nLevel, int nSubType)
{
    if (!ControlEnabled())
        return -1;
    Alarms::Spec spec;
    spec.nType = nType;
    spec.lSourceId = lSourceId;
    spec.nLevel = nLevel;
    spec.nSubType = nSubType;
    std::vector<long long> ids;
    return Alarms::Raise({spec}, &ids) == 0 && !ids.empty() ? ids.front() : -1;
}

void SimControl::SetAlarmActivity(bool bOn)
{
    if (ControlEnabled())
        Alarms::SetActivity(bOn);
}

void SimControl::SetAlarmRate(double dPerHour)
{
    if (ControlEnabled())
        Alarms::SetRatePerHour(dPerHour);
}

void SimControl::AlarmStorm(double dPerSecond, int nSeconds)
{
    if (ControlEnabled())
        Alarms::Storm(dPerSecond, nSeconds);
}

void SimControl::AlarmStormCounts(long long& nPicked, long long& nOffline)
{
    nPicked = nOffline = 0;
    if (ControlEnabled())
        Alarms::StormCounts(nPicked, nOffline);
}

bool SimControl::WaitAlarms(int nTimeoutMs)
{
    // The timeout applies to each wait in turn, not to their sum. The order follows the flow: the
    // engine may raise alarms, and handling those may queue events.
    const int timeoutMs = HangGuardMs(nTimeoutMs);
    return Alarms::WaitEngine(timeoutMs) && Alarms::WaitIdle(timeoutMs) && Service::Instance().Events().WaitIdle(timeoutMs);
}

std::vector<std::string> SimControl::Outbox()
{
    return Alarms::OutboxFiles();
}
