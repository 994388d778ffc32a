#include "video/ptzdragpace.h"

#include "core/svc.h"

#include <QtCore/QTimer>

#include <algorithm>

PtzDragPace& PtzDragPace::Instance()
{
    static PtzDragPace* pace = new PtzDragPace; // lives as long as the process; its timer dies with the GUI thread's loop
    return *pace;
}

PtzDragPace::PtzDragPace()
{
    tmMonotonic.start();
    pTimer = new QTimer(this);
    pTimer->setSingleShot(true);
    pTimer->setTimerType(Qt::PreciseTimer);
    connect(pTimer, &QTimer::timeout, this, &PtzDragPace::RunDue);
}

qint64 PtzDragPace::Now() const
{
    return fnTestClock ? fnTestClock() : tmMonotonic.elapsed();
}

void PtzDragPace::SetClockForTest(std::function<qint64()> clock)
{
    fnTestClock = std::move(clock);
    mapPace.clear(); // times of one clock mean nothing on another
    pTimer->stop();
}

void PtzDragPace::Steer(CHN_ID lChnId, int nCmd)
{
    const qint64 now = Now();
    auto it = mapPace.find(lChnId);
    if (it != mapPace.end() && now - it->nLastSentMs < kSpacingMs) {
        it->nHeldCmd = nCmd;
        if (!pTimer->isActive())
            Arm(now);
        return;
    }
    Send(lChnId, nCmd, now);
}

void PtzDragPace::Drop(CHN_ID lChnId)
{
    auto it = mapPace.find(lChnId);
    if (it != mapPace.end())
        it->nHeldCmd = 0;
}

void PtzDragPace::Send(CHN_ID lChnId, int nCmd, qint64 nNow)
{
    Pace& pace = mapPace[lChnId];
    pace.nLastSentMs = nNow;
    pace.nHeldCmd = 0;
    if (CServiceManager* svc = Svc())
        ShowSvcFailure(svc->PtzSetCommand(lChnId, static_cast<tagPtzCmd>(nCmd)));
}

void PtzDragPace::RunDue()
{
    const qint64 now = Now();
    for (auto it = mapPace.begin(); it != mapPace.end();) {
        const bool due = now - it->nLastSentMs >= kSpacingMs;
        if (due && it->nHeldCmd != 0) {
            Send(it.key(), it->nHeldCmd, now);
            ++it;
        } else if (due) {
            it = mapPace.erase(it); // idle past its spacing: nothing to remember
        } else {
            ++it;
        }
    }
    Arm(now);
}

// Wakes up when the first held command becomes due.
void PtzDragPace::Arm(qint64 nNow)
{
    qint64 wait = -1;
    for (const Pace& pace : mapPace)
        if (pace.nHeldCmd != 0) {
            const qint64 w = std::max<qint64>(0, pace.nLastSentMs + kSpacingMs - nNow);
            wait = wait < 0 ? w : std::min(wait, w);
        }
    if (wait < 0)
        pTimer->stop();
    else
        pTimer->start(static_cast<int>(wait));
}
