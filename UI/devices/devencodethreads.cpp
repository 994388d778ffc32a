#include "devencodethreads.h"

void TimeSyncThread::run()
{
    const QList<DEV_ID> ids = m_listDevId;
    m_nFailed.store(0);
    CServiceManager* svc = CServiceManager::GetInstance();
    for (DEV_ID id : ids) {
        if (m_bStop.load() || !svc)
            return;
        if (svc->DevSyncTime(id) != 0)
            ++m_nFailed;
    }
}

int DevDeleteThread::RunTask()
{
    std::list<long long> ids(m_listDevId.begin(), m_listDevId.end());
    CServiceManager* svc = CServiceManager::GetInstance();
    m_nCode.store(svc ? svc->DevDelElements(ids) : 3);
    return 0;
}
