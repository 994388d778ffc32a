#include "getnattypethread.h"

#include "ServiceManager.h"

void GetNatTypeThread::run()
{
    int nType = -1;
    CServiceManager* svc = CServiceManager::GetInstance();
    const int nCode = svc ? svc->GetNatType(m_nArea, nType) : 3;
    // 1 reads "Failed".
    emit nat_type(nCode != 0 ? 1 : nType);
}
