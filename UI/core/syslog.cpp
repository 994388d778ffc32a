#include "syslog.h"

#include "core/svc.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

void ClientLog(int nLevel, const char* szFile, int nLine, const QString& strText)
{
    if (CServiceManager* svc = Svc())
        svc->SysLog(QCoreApplication::applicationPid(), reinterpret_cast<long long>(QThread::currentThreadId()), nLevel,
                    szFile, nLine, strText);
}
