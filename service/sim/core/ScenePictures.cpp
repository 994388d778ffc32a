/*
 * Finds the picture for a scene reference by the prefix of its strPicUrl. Resolvers register in
 * one mutex-guarded table, and GetSystemPicture reaches the matching one through Resolve. It fills
 * a local picture first, so oPic keeps its value when a resolver returns a nonzero code.
 */
#include "ScenePictures.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SvcResult.h"

#include "Control.h"

#include <map>
#include <mutex>

namespace Svc {
namespace ScenePictures {
namespace {

struct Table
{
    std::mutex mutex;
    std::map<std::string, Resolver> resolvers;
};

Table& Resolvers()
{
    static Table t;
    return t;
}

} // namespace

bool Register(const std::string& strScheme, Resolver fnResolve)
{
    Table& t = Resolvers();
    std::lock_guard<std::mutex> lock(t.mutex);
    t.resolvers[strScheme] = std::move(fnResolve);
    return true;
}

int Resolve(const CAlarmSnapshotPic& oRef, CPicFile& oPic)
{
    // Copied out under the lock and called after it, so a slow resolver holds up no other lookup.
    Resolver fn;
    {
        Table& t = Resolvers();
        std::lock_guard<std::mutex> lock(t.mutex);
        // Keys come sorted and the last match wins: with "a:" and "a:b:" registered, "a:b:1" goes
        // to the longer.
        for (const auto& kv : t.resolvers)
            if (oRef.strPicUrl.compare(0, kv.first.size(), kv.first) == 0)
                fn = kv.second;
    }
    return fn ? fn(oRef, oPic) : int(SVC_ERR_INVALID_PARAMETER);
}

} // namespace ScenePictures
} // namespace Svc

using namespace Svc;

int CServiceManager::GetSystemPicture(const CAlarmSnapshotPic& oSnap, CPicFile& oPic)
{
    return Run("GetSystemPicture", [&]() -> int {
        CPicFile pic;
        if (const int rc = ScenePictures::Resolve(oSnap, pic))
            return rc;
        oPic = pic;
        return 0;
    });
}
