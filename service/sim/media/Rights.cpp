// The rights check of media operations. Central recording follows the
// user's level; users and permissions fill the hook for the rest later.
#include "MediaEngine.h"

#include "../Service.h"
#include "../session/Capability.h"

#include <mutex>

namespace Svc {
namespace Media {
namespace {
std::mutex g_mutex;
std::function<int(Action, CHN_ID)>& Hook()
{
    static std::function<int(Action, CHN_ID)> s;
    return s;
}
} // namespace

int CheckRight(Action eAction, CHN_ID lChnId)
{
    if (!Service::Instance().LoggedIn())
        return 2022;
    if (eAction == ActCentralRecord)
        if (const int rc = CheckActionRight(RightCentralRecord))
            return rc;
    std::function<int(Action, CHN_ID)> check;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        check = Hook();
    }
    return check ? check(eAction, lChnId) : 0;
}

void SetRightsCheck(std::function<int(Action, CHN_ID)> check)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    Hook() = std::move(check);
}

} // namespace Media
} // namespace Svc
