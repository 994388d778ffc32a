#pragma once
// Small fixture of the video window tests: channels of the default site and
// waiting for a window's play state.

#include "SvcTypes.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

namespace VideoTest {

// Video channel idx of device dev in the default site (ids carry the device in the low 32 bits).
inline CHN_ID Channel(long long dev, int idx = 1) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

const long long kCounterCam = 5;   // online IPC, no audio, no PTZ
const long long kPtzDome = 3;
const long long kAudioCam = 9;
const long long kOfflineCam = 10;  // offline in the site description

template <class F>
bool WaitFor(F&& cond, int nTimeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > nTimeoutMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace VideoTest
