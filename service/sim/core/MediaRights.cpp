// The channel part of the rights of media operations: which channels the
// session user may see. The operation's own right is its row of the rights
// table (core/RightsTable.cpp); the per-channel resource rights of users
// come with user management, and until then only tests fill the hook.
#include "MediaRights.h"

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
