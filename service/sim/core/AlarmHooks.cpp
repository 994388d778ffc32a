#include "AlarmHooks.h"

#include "SvcResult.h"

#include <mutex>

namespace Svc {
namespace AlarmHooks {
namespace {
std::mutex g_mutex;
Answers& Installed()
{
    static Answers s;
    return s;
}
Answers Current()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return Installed();
}
} // namespace

void Install(Answers answers)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Installed() = std::move(answers);
}

int Raise(const std::vector<Alarms::Spec>& vecSpec)
{
    const Answers answers = Current();
    // The alarm module is part of every build; without it nothing is stored,
    // which the caller must not take for success.
    return answers.raise ? answers.raise(vecSpec) : int(SVC_ERR_SYSTEM_FAILED);
}

void DeviceStatus(long long lDevId, int nOldStatus, int nNewStatus)
{
    const Answers answers = Current();
    if (answers.deviceStatus)
        answers.deviceStatus(lDevId, nOldStatus, nNewStatus);
}

} // namespace AlarmHooks
} // namespace Svc
