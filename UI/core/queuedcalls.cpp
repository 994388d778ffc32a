#include "queuedcalls.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QThread>

#include <atomic>

namespace {

QMutex g_discardMutex;
QSet<const QObject*> g_discarding;
std::atomic<long long> g_discarded{0};

// Marks a receiver as discarding for as long as it lives.
class DiscardMark
{
public:
    explicit DiscardMark(const QObject* pReceiver) : m_pReceiver(pReceiver)
    {
        QMutexLocker lock(&g_discardMutex);
        g_discarding.insert(m_pReceiver);
    }
    ~DiscardMark()
    {
        QMutexLocker lock(&g_discardMutex);
        g_discarding.remove(m_pReceiver);
    }
    DiscardMark(const DiscardMark&) = delete;
    DiscardMark& operator=(const DiscardMark&) = delete;

private:
    const QObject* m_pReceiver;
};

} // namespace

namespace QueuedCalls {

void Discard(QObject* pReceiver)
{
    if (!pReceiver)
        return;
    DiscardMark mark(pReceiver);
    QCoreApplication::sendPostedEvents(pReceiver, QEvent::MetaCall);
}

void DiscardOnItsThread(QObject* pReceiver)
{
    if (!pReceiver)
        return;
    QThread* thread = pReceiver->thread();
    if (thread == QThread::currentThread()) {
        Discard(pReceiver);
        return;
    }
    // A thread that no longer runs its loop delivers nothing.
    if (!thread || !thread->isRunning())
        return;
    DiscardMark mark(pReceiver);
    // Queued behind every call posted so far, so it returns once they ran.
    QMetaObject::invokeMethod(pReceiver, [] {}, Qt::BlockingQueuedConnection);
}

bool Discarding(const QObject* pReceiver)
{
    QMutexLocker lock(&g_discardMutex);
    if (!g_discarding.contains(pReceiver))
        return false;
    ++g_discarded;
    return true;
}

long long DiscardedCount()
{
    return g_discarded.load();
}

} // namespace QueuedCalls
