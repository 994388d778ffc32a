#include "CloudHooks.h"

#include "SvcResult.h"
#include "SvcTypes.h"

#include <mutex>

namespace Svc {
namespace CloudHooks {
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

bool IsCloudKind(int nDevType)
{
    return nDevType >= DEVICE_TYPE_CLOUD_FIRST && nDevType <= DEVICE_TYPE_CLOUD_LAST;
}

// The cloud is part of every build; without its answers a cloud device is
// refused, never taken for added or deleted.
int AddByRegisterCode(CDeviceBean& oDev)
{
    const Answers answers = Current();
    return answers.addByRegisterCode ? answers.addByRegisterCode(oDev) : int(SVC_ERR_NOT_SUPPORTED);
}

int RemoveOwnDevices(const std::list<long long>& listDevId, std::list<long long>& listRest)
{
    const Answers answers = Current();
    if (answers.removeOwnDevices)
        return answers.removeOwnDevices(listDevId, listRest);
    listRest = listDevId;
    return 0;
}

bool IsCloudDevice(sqlite3* pDb, long long lDevId)
{
    const Answers answers = Current();
    return answers.isCloudDevice && answers.isCloudDevice(pDb, lDevId);
}

int OpenDeviceWebPage(long long lDevId)
{
    const Answers answers = Current();
    return answers.openDeviceWebPage ? answers.openDeviceWebPage(lDevId) : int(SVC_ERR_NOT_SUPPORTED);
}

} // namespace CloudHooks
} // namespace Svc
