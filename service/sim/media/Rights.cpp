// The rights check of media operations. Users and permissions fill the hook
// later; until then every logged-in user may play.
#include "MediaEngine.h"

#include "../Service.h"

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
