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

    // Any thread; returns at once. A letter of the user's own, sent through
    // the site's account (the service asks for the settings right).
    virtual void AddLetter(const CEmailLetter& oLetter);
    // The letter of the client's alarm linkage for what the service
    // delivered (MAIL_SOURCE_* and the alarm's or record's id), sent for
    // whoever is logged in.
    virtual void AddAlarmLetter(const CEmailLetter& oLetter, int nSource, long long lId);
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
    struct Queued
    {
        CEmailLetter letter;
        int nSource = 0; // 0: the user's own letter
        long long lId = 0;
    };
    void Queue(const Queued& oItem);

    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QList<Queued> m_queue;
    std::atomic<bool> m_bStop{false};
    std::atomic<int> m_nDropped{0};
};
