/*
 * Collects arriving alarms in a pending list and copies it to the shown list on Refresh; the timer
 * only emits refreshDue and copies nothing itself.
 */
#include "alarmfeed.h"

#include "alarmlogic.h"

#include <QtCore/QTimer>

AlarmFeed::AlarmFeed(int nCap, QObject* parent) : QObject(parent), m_nCap(nCap), m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, &AlarmFeed::refreshDue);
}

void AlarmFeed::Arrive(const CAlarmBean& alarm, bool bShown)
{
    AlarmLogic::PushNewest(m_listPending, alarm, m_nCap);
    // Later arrivals do not restart the timer: alarms at 0 and 900 ms still fall due at 1000 ms,
    // so a steady stream cannot postpone the refresh.
    if (bShown && !m_bPending) {
        m_bPending = true;
        m_pTimer->start(kRefreshMs);
    }
}

void AlarmFeed::Refresh()
{
    m_bPending = false;
    m_pTimer->stop();
    m_listShown = m_listPending;
    emit refreshed();
}

void AlarmFeed::Clear()
{
    m_listPending.clear();
    m_listShown.clear();
    m_bPending = false;
    m_pTimer->stop();
    emit refreshed();
}
