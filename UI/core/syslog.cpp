/*
 * Passes log lines to the service with process and thread ids; without a service they are dropped.
 */
#include "syslog.h"

#include "core/svc.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

void ClientLog(int nLevel, const char* szFile, int nLine, const QString& strText)
{
    CServiceManager* svc = Svc();
    if (!svc)
        return;
    // Reporting rc through SvcCodeNotShown would come back here and recurse.
    const int rc = svc->SysLog(QCoreApplication::applicationPid(), reinterpret_cast<long long>(QThread::currentThreadId()),
                               nLevel, szFile, nLine, strText);
    // A line the log refused still reaches whoever watches the process.
    if (rc != SVC_OK)
        qWarning("%s:%d: %s (log answered %d)", szFile, nLine, qUtf8Printable(strText), rc);
}
