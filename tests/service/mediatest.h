#pragma once
// Small fixture of the media tests: channel ids of the default site and an
// observer that records the per-window events it gets.

#include "Observer.h"
#include "testcodes.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcTypes.h"

#include <QtCore/QString>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace MediaTest {

// Video channel idx of device dev in the default site (ids carry the device in the low 32 bits).
inline CHN_ID Channel(long long dev, int idx = 1) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

const long long kCounterCam = 5; // online IPC, no audio, no PTZ
const long long kPtzDome = 3;
const long long kAudioCam = 9;
const long long kOfflineCam = 10; // status 2005 in the site description

inline N_HWND Handle(QWidget& w) { return reinterpret_cast<N_HWND>(w.winId()); }

// The proof that no frame came: one scheduler serves every window, so once
// a window of an online camera has had nFrames frames shown, a window it
// would serve has had its turns as well (and its surface, had it one).
inline bool SchedulerWentRound(int nFrames = 3)
{
    QWidget marker;
    marker.resize(64, 36);
    marker.show();
    const N_HWND h = Handle(marker);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->AvPlayLive(Channel(kCounterCam), h, 2, 0, 1, WND_PLAY_TYPE_LIVE) != 0)
        return false;
    const bool went = QTest::qWaitFor([h, nFrames] { return SimControl::FramesDelivered(h) >= nFrames; }, 15000);
    CodeNotChecked(svc->AvStopPlay(h));
    CodeNotChecked(svc->DetachPlayCtrl(h));
    return went;
}

class Recorder : public IObserver<CEventBean>
{
public:
    struct Event
    {
        int nType;
        long long p1, p2, p3;
        QString strPath; // event 69
    };

    void OnNotify(CEventBean* e) override
    {
        if (m_detached.load())
            ++m_late;
        if (m_slow)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        Event ev{e->nType, e->lParam1, e->lParam2, e->lParam3, QString()};
        if (e->nType == 69 && e->lParam2)
            ev.strPath = *reinterpret_cast<QString*>(e->lParam2);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(ev);
    }

    std::vector<Event> Events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_events;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
    }
    // The first event of that type (and, when given, second parameter), waiting for it.
    bool Wait(int nType, Event* pOut = nullptr, long long p2 = -1, int nTimeoutMs = 15000) const
    {
        return QTest::qWaitFor([&] {
            for (const Event& e : Events())
                if (e.nType == nType && (p2 == -1 || e.p2 == p2)) {
                    if (pOut)
                        *pOut = e;
                    return true;
                }
            return false;
        },
                               nTimeoutMs);
    }
    // Types in arrival order.
    std::vector<std::pair<int, long long>> Sequence() const
    {
        std::vector<std::pair<int, long long>> out;
        for (const Event& e : Events())
            out.emplace_back(e.nType, e.p2);
        return out;
    }

    std::atomic<bool> m_detached{false};
    std::atomic<int> m_late{0};
    bool m_slow = false;

private:
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
};

} // namespace MediaTest
