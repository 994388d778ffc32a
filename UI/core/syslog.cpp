#include "syslog.h"

#include "ServiceManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

void ClientLog(int nLevel, const char* szFile, int nLine, const QString& strText)
{
    if (CServiceManager* svc = CServiceManager::GetInstance())
        svc->SysLog(QCoreApplication::applicationPid(), reinterpret_cast<long long>(QThread::currentThreadId()), nLevel,
                    szFile, nLine, strText);
}
