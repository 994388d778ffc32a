#pragma once
// The work a session starts beside the GUI thread: task threads, exports,
// imports, batch time syncs. Each piece belongs to the session open when it
// was made (to none while nobody is logged in, as the login's own threads),
// claims its thread for that session while it runs, and is asked to stop
// between two of its items when that session ends.
//
// A session ends by a forced logout, a switch of user or cloud device,
// leaving the client or a termination signal (a lock does not end it). Its
// end runs End() before anything of the next session can happen:
//   1. every window of the session closes. No window refuses that close
//      (Ending() is true meanwhile); one still shown afterwards is hidden,
//      which ends a dialog's exec() too, so that each exec() of the session
//      has returned before a page can go (pages go only at the next login);
//   2. every running piece of work of the session is asked to stop and is
//      waited for (its record searches on the pool are not: they ask
//      nothing more, and their answers are dropped);
//   3. only then is the next login offered.
// Whatever a thread of an ended session still calls, the service refuses
// (2022, no log entry): nothing is done or logged under the next user.
//
// The registry may be written from any thread; End() and StopAll() run on
// the GUI thread, where registered threads are deleted too (their
// destructor calls Remove), so none goes while it is waited for.

#include <QtCore/QList>

#include <functional>

class QThread;
class QWidget;

namespace SessionWork {

// The service's id of the open session; 0 while nobody is logged in.
long long CurrentSession();

// Registers a thread of session nSession (0: none, nothing is registered)
// with what asks it to stop (from the GUI thread); without fnStop the thread
// is asked for an interruption (QThread::isInterruptionRequested). A thread
// registered again takes the new session and stop.
void Add(QThread* pThread, long long nSession, std::function<void()> fnStop = {});
void Remove(QThread* pThread);

// The session's end, as above. keep: windows that outlive the session (the
// login dialog, the main window); auxiliary monitor windows stay with the
// main window, and a preview window stops its video and stays.
void End(const QList<QWidget*>& listKeep);
// True while End() closes the session's windows: a window that would refuse
// a close (a busy overlay, a task it waits for) gives way.
bool Ending();

// Asks every running thread of a session to stop and waits for them, up to
// nTimeoutMs in all; false when one still runs (it is left to finish, its
// calls refused). Step 2 of End().
bool StopAll(int nTimeoutMs = 15000);

// The calling thread's service calls belong to nSession for the scope's
// life (on the work's own thread; nothing for 0).
class Claim
{
public:
    explicit Claim(long long nSession);
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

private:
    long long m_nSession;
};

// Work of session nSession queued to a thread pool (a record search), from
// its queueing on. Begin on the queueing thread; the work, run on its pool
// thread, calls Finish once it is over, whether it ran or not (nothing for
// 0). A session's end does not wait for it: a search that has not begun
// asks nothing, and what one under way asks is refused (2022).
void BeginPoolWork(long long nSession);
void FinishPoolWork(long long nSession);
// Waits until no such work is queued or running, up to nTimeoutMs; false
// when some still is. Before the service is cleaned up at the exit.
bool WaitPoolWork(int nTimeoutMs = 15000);

} // namespace SessionWork
