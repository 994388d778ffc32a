#pragma once
// Small fixture of the video window tests: channels of the default site and
// waiting for a window's play state.

#include "SvcTypes.h"
#include "testenv.h"

#include <QtCore/QElapsedTimer>
#include <QtTest/QtTest>

namespace VideoTest {

// Video channel idx of device dev in the default site (ids carry the device in the low 32 bits).
inline CHN_ID Channel(long long dev, int idx = 1) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

const long long kCounterCam = 5; // online IPC, no audio, no PTZ
const long long kPtzDome = 3;
const long long kAudioCam = 9;
const long long kOfflineCam = 10; // offline in the site description

// A guard against a hang, not a measure: a loaded machine may take seconds.
template <class F>
bool WaitFor(F&& cond, int nTimeoutMs = 15000)
{
    return QTest::qWaitFor(std::forward<F>(cond), qMax(nTimeoutMs, 15000) * TestEnv::kSlowFactor);
}

} // namespace VideoTest
