#include "devencodethreads.h"

#include "core/svc.h"

void TimeSyncThread::run()
{
    const QList<DEV_ID> ids = m_listDevId;
    m_nFailed.store(0);
    CServiceManager* svc = Svc();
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
    CServiceManager* svc = Svc();
    m_nCode.store(svc ? svc->DevDelElements(ids) : kSvcMissing);
    return 0;
}
