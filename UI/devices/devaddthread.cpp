#include "devaddthread.h"

#include "core/svc.h"

DevAddThread::DevAddThread(const QList<CDeviceBean>& listDev, ORG_ID lGroupId, int nRemaining)
    : m_listDev(listDev), m_lGroupId(lGroupId), m_nRemaining(nRemaining)
{
}

int DevAddThread::RunTask()
{
    CServiceManager* svc = Svc();
    // No service: none of them is added, and the windows say why.
    if (!svc) {
        m_nFailed = m_listDev.size();
        m_nFirstError = kSvcMissing;
        return kSvcMissing;
    }
    for (int i = 0; i < m_listDev.size() && m_nRemaining > 0; ++i) {
        // Stopped (its session ended, its window went): the rest is left.
        if (StopAsked())
            break;
        CDeviceBean& dev = m_listDev[i];
        dev.lDevId = -1;
        const int rc = svc->DevAddElement(dev, m_lGroupId);
        // The session is gone: nobody is left to add the rest for, and the
        // devices it left are not refusals of theirs.
        if (rc == SVC_ERR_USER_OFFLINE)
            break;
        if (rc == 0) {
            --m_nRemaining;
            ++m_nAdded;
        } else {
            if (m_nFailed++ == 0)
                m_nFirstError = rc;
        }
    }
    return 0;
}
