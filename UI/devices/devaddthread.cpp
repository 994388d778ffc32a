#include "devaddthread.h"

#include "core/svc.h"

DevAddThread::DevAddThread(const QList<CDeviceBean>& listDev, ORG_ID lGroupId, int nRemaining)
    : m_listDev(listDev), m_lGroupId(lGroupId), m_nRemaining(nRemaining)
{
}

int DevAddThread::RunTask()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return 0;
    for (int i = 0; i < m_listDev.size() && m_nRemaining > 0; ++i) {
        CDeviceBean& dev = m_listDev[i];
        dev.lDevId = -1;
        const int rc = svc->DevAddElement(dev, m_lGroupId);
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
