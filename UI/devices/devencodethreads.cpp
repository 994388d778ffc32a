#include "devencodethreads.h"

#include "core/svc.h"
#include "framework/sessionwork.h"

TimeSyncThread::~TimeSyncThread()
{
    SessionWork::Remove(this);
}

void TimeSyncThread::SetDeviceList(const QList<DEV_ID>& listDevId)
{
    m_listDevId = listDevId;
    m_bStop.store(false);
    m_nSession = SessionWork::CurrentSession();
    SessionWork::Add(this, m_nSession, [this] { Stop(); });
}

void TimeSyncThread::run()
{
    const SessionWork::Claim claim(m_nSession);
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
