/*
 * A single loop sends the letters, with the queue and the stop flag guarded by one mutex. Senders
 * append and wake the loop, which takes the oldest letter, hands it over unlocked and then pauses.
 * One wait condition serves new letters, the stop and the pause, so each wait is followed by a
 * fresh look at the state.
 */
#include "sendemailthread.h"

#include "core/svc.h"
#include "core/syslog.h"

#include <QtCore/QDeadlineTimer>

#include <atomic>

namespace {
std::atomic<int> g_pauseMs{1000};
}

SendEmailThread::SendEmailThread() = default;

SendEmailThread::~SendEmailThread()
{
    StopAndWait();
}

void SendEmailThread::SetPauseForTest(int nMs)
{
    g_pauseMs = nMs > 0 ? nMs : 1000;
}

void SendEmailThread::AddLetter(const CEmailLetter& oLetter)
{
    Queue(Queued{oLetter, 0, 0});
}

void SendEmailThread::AddAlarmLetter(const CEmailLetter& oLetter, int nSource, long long lId)
{
    Queue(Queued{oLetter, nSource, lId});
}

void SendEmailThread::Queue(const Queued& oItem)
{
    QMutexLocker lock(&m_mutex);
    // With 100 letters waiting, the first goes and the new one makes it 100 again.
    if (m_queue.size() >= kMaxQueued) {
        m_queue.removeFirst();
        ++m_nDropped;
        SYS_LOG(LOG_LEVEL_INVALID, QStringLiteral("Mail queue full: the oldest letter was dropped"));
    }
    m_queue.append(oItem);
    m_wake.wakeAll();
}

int SendEmailThread::QueuedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_queue.size();
}

void SendEmailThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    // Set under the mutex, so the wake cannot fall between the loop's check of the flag and its
    // wait.
    m_bStop = true;
    m_wake.wakeAll();
}

void SendEmailThread::StopAndWait()
{
    Stop();
    if (isRunning())
        wait();
}

void SendEmailThread::run()
{
    QMutexLocker lock(&m_mutex);
    // Letters still queued when the stop comes are not sent.
    while (!m_bStop) {
        if (m_queue.isEmpty()) {
            m_wake.wait(&m_mutex, g_pauseMs.load());
            continue;
        }
        Queued item = m_queue.takeFirst();
        // Unlocked during the service call, so senders can go on queueing however long it takes.
        lock.unlock();
        // The letter is gone from the queue whatever happens to it; a failed
        // one is not sent again.
        if (CServiceManager* svc = Svc()) {
            const int rc = item.nSource != 0 ? svc->SendAlarmMail(item.nSource, item.lId, item.letter) : svc->SendMail(item.letter);
            if (rc != 0)
                SYS_LOG(LOG_LEVEL_FAILED, QStringLiteral("Mail not sent [%1]").arg(rc));
        }
        lock.relock();
        // One letter a second; only a stop cuts the pause short.
        QDeadlineTimer pause(g_pauseMs.load());
        // A new letter wakes this wait too; the deadline is fixed, so the loop just waits out the
        // rest.
        while (!m_bStop && !pause.hasExpired())
            m_wake.wait(&m_mutex, pause);
    }
}
