#pragma once
// Sends mail letters one after the other through the service, at most one a
// second, so that bursts of alarms neither block the GUI thread nor flood
// the mail server. Senders queue letters and return at once. The queue is
// bounded: when it is full the oldest letter is dropped (and logged). The
// thread is stopped cooperatively: Stop wakes it, and it ends at once
// unless a letter is being handed over; the owner then waits for it.

#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtCore/QWaitCondition>

#include <atomic>

class SendEmailThread : public QThread
{
    Q_OBJECT
public:
    static constexpr int kMaxQueued = 100;

    SendEmailThread();
    ~SendEmailThread() override;

    // Any thread; returns at once.
    virtual void AddLetter(const CEmailLetter& oLetter);
    // Asks the loop to end and wakes it; does not wait.
    void Stop();
    // Stop, then wait for the loop to end.
    void StopAndWait();

    int QueuedCount() const;
    int DroppedCount() const { return m_nDropped.load(); }
    // Tests: the pause between two letters (1000 ms by default).
    static void SetPauseForTest(int nMs);

protected:
    void run() override;

private:
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QList<CEmailLetter> m_queue;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nDropped{0};
};
