#pragma once
// The user's session a piece of work began under. What the work answers, and
// what the service raised under that session, belongs to it: once the
// session has ended it reaches nobody, so the next user is shown nothing of
// it and nothing is done or logged in that user's name. The service answers
// a call of an ended session with 2022; the client drops the answers and
// events tagged with it at the places they are delivered (the task runner,
// the video windows' workers, the service events, the pages' own workers).
//
//   const SessionTag tag;                  // where the work begins
//   ...
//   if (!tag.Live())                       // where its answer is delivered
//       return;
//
// Work begun while nobody is logged in (the login's own) belongs to no
// session and is always delivered.

#include <QtCore/QObject>

// Emits ended(count) on the GUI thread each time a session ends.
class SessionEndNotifier : public QObject
{
    Q_OBJECT
signals:
    void ended(quint64 nEnds);
};

class SessionTag
{
public:
    // The session open now.
    SessionTag() : m_nSession(Current()) {}
    explicit SessionTag(long long nSession) : m_nSession(nSession) {}

    long long Id() const { return m_nSession; }
    // False once the session the work began under has ended. Any thread.
    bool Live() const { return m_nSession == 0 || m_nSession == Current(); }

    // The service's id of the open session; 0 while nobody is logged in (or
    // on a thread claimed by a session that has ended). Any thread.
    static long long Current();

    // The sessions this client has ended so far. A worker that serves
    // requests queued from the GUI thread keeps the count it last heard of
    // (Notifier's ended, connected queued): while it is behind, what it
    // takes from its queue was queued before the end and is dropped.
    static quint64 Ends();
    // The session's end has begun (SessionWork::End). GUI thread.
    static void NoteEnd();
    static SessionEndNotifier* Notifier();

private:
    long long m_nSession;
};
