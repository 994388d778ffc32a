/*
 * Queries the service on a separate thread; any non-zero code is emitted as 1.
 */
#include "getnattypethread.h"

#include "core/svc.h"

void GetNatTypeThread::run()
{
    int nType = -1;
    CServiceManager* svc = Svc();
    const int nCode = svc ? svc->GetNatType(m_nArea, nType) : kSvcMissing;
    // 1 reads "Failed".
    emit nat_type(nCode != 0 ? 1 : nType);
}
