#include "sessionwork.h"

#include "core/session_tag.h"
#include "core/svc.h"
#include "core/syslog.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <vector>

namespace {

const char kSessionWorkSource[] = "UI/sessionwork";

struct Work
{
    QThread* pThread = nullptr;
    long long nSession = 0;
    std::function<void()> fnStop;
};

// Guards the list; stops and waits run outside it.
QMutex g_mutex;

std::vector<Work>& Registry()
{
    static std::vector<Work> s;
    return s;
}

void RemoveLocked(QThread* pThread)
{
    std::vector<Work>& works = Registry();
    for (auto it = works.begin(); it != works.end();) {
        if (it->pThread == pThread)
            it = works.erase(it);
        else
            ++it;
    }
}

int g_ending = 0;

// Pool work queued or running, and its end.
QMutex g_poolMutex;
QWaitCondition g_poolDone;
int g_poolWork = 0;

} // namespace

namespace SessionWork {

long long CurrentSession()
{
    return SessionTag::Current();
}

void Add(QThread* pThread, long long nSession, std::function<void()> fnStop)
{
    if (!pThread)
        return;
    QMutexLocker lock(&g_mutex);
    RemoveLocked(pThread);
    if (nSession != 0)
        Registry().push_back({pThread, nSession, std::move(fnStop)});
}

void Remove(QThread* pThread)
{
    QMutexLocker lock(&g_mutex);
    RemoveLocked(pThread);
}

bool Ending()
{
    return g_ending > 0;
}

bool StopAll(int nTimeoutMs)
{
    // Stopped and waited for outside the lock: the list is copied first.
    std::vector<Work> works;
    {
        QMutexLocker lock(&g_mutex);
        works = Registry();
    }
    for (const Work& work : works) {
        if (!work.pThread->isRunning())
            continue;
        if (work.fnStop)
            work.fnStop();
        else
            work.pThread->requestInterruption();
    }
    const QDeadlineTimer deadline(nTimeoutMs);
    bool all = true;
    for (const Work& work : works) {
        if (work.pThread->wait(deadline))
            continue;
        all = false;
        SYS_LOG_AT(LOG_LEVEL_FAILED, kSessionWorkSource, __LINE__,
                   QStringLiteral("Work of an ended session still running, its calls are refused [%1]")
                       .arg(QString::fromLatin1(work.pThread->metaObject()->className())));
    }
    // Searches on the pool are not waited for: one of an ended session that
    // has not begun asks nothing, one under way is refused and its answer
    // dropped, and a slow one would hold the next login back.
    return all;
}

bool WaitPoolWork(int nTimeoutMs)
{
    const QDeadlineTimer deadline(nTimeoutMs);
    QMutexLocker lock(&g_poolMutex);
    while (g_poolWork > 0)
        if (!g_poolDone.wait(&g_poolMutex, deadline))
            break;
    if (g_poolWork == 0)
        return true;
    SYS_LOG_AT(LOG_LEVEL_FAILED, kSessionWorkSource, __LINE__,
               QStringLiteral("Searches of an ended session still running [%1]").arg(g_poolWork));
    return false;
}

void BeginPoolWork(long long nSession)
{
    if (nSession == 0)
        return;
    QMutexLocker lock(&g_poolMutex);
    ++g_poolWork;
}

void FinishPoolWork(long long nSession)
{
    if (nSession == 0)
        return;
    QMutexLocker lock(&g_poolMutex);
    if (--g_poolWork == 0)
        g_poolDone.wakeAll();
}

void End(const QList<QWidget*>& listKeep)
{
    ++g_ending;
    // First: what the session's windows queued to their workers until now
    // is dropped there, while what the end itself asks (a stop) still runs.
    SessionTag::NoteEnd();
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !listKeep.contains(window))
            windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window || !window->isVisible())
            continue;
        // Auxiliary monitor windows stay with the main window.
        if (window->inherits("AuxiliaryMonitorForm"))
            continue;
        // A preview window stops its video and stays. (Page-side classes:
        // reached by name.)
        if (window->inherits("WidgetForm")) {
            QMetaObject::invokeMethod(window, "StopPlay");
            continue;
        }
        window->close();
        if (window && window->isVisible()) {
            // Hiding a dialog ends its exec() as well.
            SYS_LOG_AT(LOG_LEVEL_INVALID, kSessionWorkSource, __LINE__,
                       QStringLiteral("Window kept open at the session's end, hidden [%1]")
                           .arg(QString::fromLatin1(window->metaObject()->className())));
            window->hide();
        }
    }
    StopAll();
    --g_ending;
}

Claim::Claim(long long nSession) : m_nSession(nSession)
{
    if (m_nSession == 0)
        return;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SessionClaimThread(m_nSession), SvcWhy::Unasked);
}

Claim::~Claim()
{
    if (m_nSession == 0)
        return;
    if (CServiceManager* svc = Svc())
        SvcCodeNotShown(svc->SessionClaimThread(0), SvcWhy::Teardown);
}

} // namespace SessionWork
