#pragma once
// The pace at which a mouse drag steers a dome. A dome takes a few commands
// a second, not one per mouse move: while dragging, a channel gets at most
// one direction every kSpacingMs, the latest one, held in between. The stop
// on release goes at once (the caller sends it) and drops what was held.
// One pace for the whole client, so two windows of one dome share it.
// GUI thread only.

#include "SvcTypes.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QObject>

#include <functional>

class QTimer;

class PtzDragPace : public QObject
{
    Q_OBJECT
public:
    static const int kSpacingMs = 50;

    static PtzDragPace& Instance();

    // A direction while dragging: sent now, or held as the channel's latest
    // and sent as soon as the channel may take the next command.
    void Steer(CHN_ID lChnId, int nCmd);
    // The drag ended: what the channel still held is never sent.
    void Drop(CHN_ID lChnId);

    // For tests: a clock of the test's own in milliseconds (an empty one goes
    // back to the monotonic clock). Nothing is sent until the test's clock
    // says so; RunDue then sends what became due.
    void SetClockForTest(std::function<qint64()> clock);
    void RunDue();

private:
    PtzDragPace();
    qint64 Now() const;
    void Send(CHN_ID lChnId, int nCmd, qint64 nNow);
    void Arm(qint64 nNow);

    struct Pace
    {
        qint64 nLastSentMs = 0;
        int nHeldCmd = 0; // 0: nothing held
    };
    QHash<CHN_ID, Pace> mapPace;
    QTimer* pTimer = nullptr;
    QElapsedTimer tmMonotonic;
    std::function<qint64()> fnTestClock;
};
