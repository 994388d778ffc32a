#pragma once
// The alarms of a list as they arrive and as its table shows them. Arrivals
// are kept at once (newest first, up to a cap); the table's copy is taken at
// a refresh, at most one a second while the list is shown, so a burst of
// alarms costs one table rebuild and the model never changes behind the
// view's back.

#include "beans/Alarm.h"

#include <QtCore/QList>
#include <QtCore/QObject>

class QTimer;

class AlarmFeed : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 1000;

    AlarmFeed(int nCap, QObject* parent);

    // Keeps a copy; a shown list schedules a refresh unless one is pending.
    void Arrive(const CAlarmBean& alarm, bool bShown);
    // The shown list becomes a copy of the pending one; then refreshed().
    void Refresh();
    void Clear();

    QList<CAlarmBean>& Pending() { return m_listPending; }
    QList<CAlarmBean>& Shown() { return m_listShown; }
    bool IsRefreshPending() const { return m_bPending; }

signals:
    // The timer's refresh is due (the owner refreshes through its own slot).
    void refreshDue();
    void refreshed();

private:
    int m_nCap;
    QList<CAlarmBean> m_listPending;
    QList<CAlarmBean> m_listShown;
    bool m_bPending = false;
    QTimer* m_pTimer;
};
