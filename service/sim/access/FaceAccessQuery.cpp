// The member queries of the library pages. Person libraries of face access
// terminals are answered here; a query naming a face library is the face
// module's.
#include "FaceAccess.h"

#include "ServiceManager.h"

#include "../core/Control.h"
#include "SvcResult.h"

using namespace Svc;

int CServiceManager::FaceQueryLib(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal, QList<CFaceInfo>& listFace)
{
    return Run("FaceQueryLib", [&]() -> int {
        bool access = false;
        if (const int rc = FaceAccess::NamesAccessLibrary(lLibId, oCond, access))
            return rc;
        if (!access)
            return SVC_ERR_NOT_SUPPORTED;
        return FaceAccess::QueryMembers(lLibId, oCond, nTotal, &listFace);
    });
}

int CServiceManager::FaceQueryElement(long long lLibId, const CAlarmQueryCond& oCond, unsigned int& nTotal)
{
    return Run("FaceQueryElement", [&]() -> int {
        bool access = false;
        if (const int rc = FaceAccess::NamesAccessLibrary(lLibId, oCond, access))
            return rc;
        if (!access)
            return SVC_ERR_NOT_SUPPORTED;
        return FaceAccess::QueryMembers(lLibId, oCond, nTotal, nullptr);
    });
}
