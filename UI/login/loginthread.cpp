/*
 * Carries out the login or unlock call on a worker thread, with the service's code as the task's
 * result, and overwrites the thread's own copy of the password on destruction.
 */
#include "loginthread.h"

#include "core/svc.h"

namespace {

// Overwrites a password before its memory is given back.
void Wipe(std::string& str)
{
    // Volatile keeps the compiler from dropping these writes as unused.
    volatile char* p = str.empty() ? nullptr : &str[0];
    for (size_t i = 0; p && i < str.size(); ++i)
        p[i] = 0;
    // Cleared last, because the loop needs the old size.
    str.clear();
}

} // namespace

LoginThread::LoginThread(const std::string& strUser, const std::string& strPassword, int nArea, bool bCloud)
    : m_strUser(strUser), m_strPassword(strPassword), m_nArea(nArea), m_bCloud(bCloud)
{
}

LoginThread::~LoginThread()
{
    Wipe(m_strPassword);
}

int LoginThread::RunTask()
{
    CServiceManager* svc = Svc();
    if (!svc)
        return kSvcMissing;
    // The area counts only for a cloud login.
    if (m_bCloud)
        return svc->SessionLoginCloud(m_nArea, m_strUser, m_strPassword);
    return svc->SessionLogin(m_strUser, m_strPassword, 0);
}

UnlockThread::UnlockThread(const std::string& strPassword) : m_strPassword(strPassword) {}

UnlockThread::~UnlockThread()
{
    Wipe(m_strPassword);
}

int UnlockThread::RunTask()
{
    CServiceManager* svc = Svc();
    return svc ? svc->SessionUnlock(m_strPassword) : kSvcMissing;
}
