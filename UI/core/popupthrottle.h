#pragma once
// At most one pop-up per period: the first request passes and starts the
// period, the requests during it are refused. Alarm pages hold one each
// (the face pop-up comes at most once every 3 s); GUI thread only.

#include <QtCore/QTimer>

class PopupThrottle : public QObject
{
public:
    static constexpr int kDefaultPeriodMs = 3000;

    explicit PopupThrottle(QObject* parent = nullptr, int nPeriodMs = kDefaultPeriodMs) : QObject(parent)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(nPeriodMs);
    }
    // True (and the period starts) when no period runs.
    bool TryPass()
    {
        if (m_timer.isActive())
            return false;
        m_timer.start();
        return true;
    }
    bool IsHolding() const { return m_timer.isActive(); }
    // Ends the period at once (tests: as if it had passed).
    void Release() { m_timer.stop(); }

private:
    QTimer m_timer;
};
