/*
 * Asks the service afresh for the open session and counts ended ones in one atomic.
 */
#include "session_tag.h"

#include "core/svc.h"

#include <atomic>

namespace {

std::atomic<quint64> g_ends{0};

} // namespace

long long SessionTag::Current()
{
    long long session = 0;
    CServiceManager* svc = Svc();
    if (!svc || svc->SessionGetId(session) != 0)
        return 0;
    return session;
}

quint64 SessionTag::Ends()
{
    return g_ends.load();
}

void SessionTag::NoteEnd()
{
    // Counted before the signal, so a slot calling Ends() already sees this end.
    const quint64 ends = ++g_ends;
    emit Notifier()->ended(ends);
}

SessionEndNotifier* SessionTag::Notifier()
{
    static SessionEndNotifier* notifier = new SessionEndNotifier;
    return notifier;
}
