/*
 * Tests stored view plans and their playback through the service singleton: a test adds plans,
 * starts them on a screen with Control(), moves the simulated clock and compares the views
 * announced by events with the expected sequence. Before each test init() builds a fresh service,
 * logs in, sets the clock to 10:00 and attaches m_events to two event groups. Return codes are
 * compared at once, but events come in on the service's threads, so PlanEvents guards its data
 * with a mutex and the tests wait for events with QTRY_COMPARE, which polls until the value fits.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <mutex>
#include <vector>

namespace {

CServiceManager* planSvc()
{
    return CServiceManager::GetInstance();
}

// Events 112 and 114 as they arrive on the service's threads.
class PlanEvents : public IObserver<CEventBean>
{
public:
    // OnNotify fills this by position from lParam1 and lParam2, so the order of the two fields
    // must stay view first, screen second.
    struct Switch
    {
        long long lViewId;
        long long lScreen;
    };
    // Takes plain numbers out of the bean under the lock and keeps no pointer to it. Events of
    // other types are ignored.
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (e->nType == SVC_EVENT_VIEW_PLANS_CHANGED)
            ++changes;
        else if (e->nType == SVC_EVENT_VIEW_PLAN_SWITCHED)
            switches.push_back({e->lParam1, e->lParam2});
    }
    int Changes()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return changes;
    }
    // Returns a copy made under the lock, so a caller can walk through it while further events are
    // being appended.
    std::vector<Switch> Switches()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return switches;
    }
    // The views switched to on one screen, in order.
    QList<long long> ViewsOn(long long lScreen)
    {
        QList<long long> views;
        // No lock is taken here because Switches() takes it, and a std::mutex must not be locked
        // twice by one thread. The returned copy lives until the loop ends.
        for (const Switch& s : Switches())
            if (s.lScreen == lScreen)
                views << s.lViewId;
        return views;
    }
    // init() calls this after attaching, so whatever was delivered up to then does not count in
    // the test.
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        changes = 0;
        switches.clear();
    }

private:
    std::mutex mutex;
    int changes = 0;
    std::vector<Switch> switches;
};

// The site's custom views, in list order.
QList<long long> CustomViews()
{
    std::list<CViewBean> views;
    SVC_EXPECT(planSvc()->ViewQueryElement(views, 1));
    QList<long long> ids;
    // Entries of another kind are left out and the order of the rest is kept. The tests use the
    // result as [0] and [1], so the site needs at least two custom views.
    for (const CViewBean& v : views)
        if (v.nKind == 1)
            ids << v.lId;
    return ids;
}

// Mode 0: the views are shown in turn, nInterval seconds each, starting over after the last. A
// view may be listed more than once. The plan gets its id from ViewPlanAddElement, which writes it
// into the object passed in.
CPatrolPlanInfo IntervalPlan(const std::string& strName, unsigned int nInterval, const QList<long long>& listViews)
{
    CPatrolPlanInfo plan;
    plan.strName = strName;
    plan.nSeqMode = 0;
    plan.oTimerInfo.nInterval = nInterval;
    for (long long id : listViews)
        plan.oTimerInfo.listResId.push_back(id);
    return plan;
}

// Mode 1: each item pairs a view with the "HH:MM:SS" time at which it takes over. The view ids go
// into the timer list as well, in the same order as the timetable; the interval is left at its
// default.
CPatrolPlanInfo DayPlan(const std::string& strName, const QList<QPair<long long, QString>>& listItems)
{
    CPatrolPlanInfo plan;
    plan.strName = strName;
    plan.nSeqMode = 1;
    for (const auto& item : listItems) {
        CPatrolTimeTableInfo entry;
        entry.lResId = item.first;
        entry.strStartTime = item.second.toStdString();
        plan.oTimeTable.listTimeTable.push_back(entry);
        plan.oTimerInfo.listResId.push_back(item.first);
    }
    return plan;
}

// Commands as the tests use them: 0 stops, 1 starts, 2 pauses and 3 resumes the plan on the given
// screen. The return value is the service's code, 0 for success.
int Control(int nScreen, long long lPlanId, int nCmd)
{
    CSeqPlanPlayCtrlInfo ctrl;
    ctrl.lPlanId = lPlanId;
    ctrl.nCmd = nCmd;
    return planSvc()->ViewPlanCtrled(nScreen, ctrl);
}

// Local time of today, as the service clock's epoch seconds.
long long Today(int nHour, int nMinute = 0)
{
    // The day is a constant, so results do not depend on the date of the machine. Qt takes the
    // time as local, so Today(7) is 07:00 in whatever time zone the test runs.
    return QDateTime(QDate(2026, 6, 1), QTime(nHour, nMinute)).toSecsSinceEpoch();
}

} // namespace

// View sequence plans: stored and checked, and played on one screen of the
// client at a time, switching views on the service clock.
class TestViewPlans : public QObject
{
    Q_OBJECT
private:
    // Attached by address in init() and detached in cleanup(), so it has to outlive each single
    // test function. All tests share it.
    PlanEvents m_events;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SimControl::SetClock(Today(10));
        SVC_VERIFY(planSvc()->AttachServiceEvent(&m_events, EVENT_GROUP_VIEW_PLAN));
        SVC_VERIFY(planSvc()->AttachServiceEvent(&m_events, EVENT_GROUP_VIEW_PLAN_SWITCH));
        m_events.Clear();
    }
    // QtTest calls this after a failed test function too, so the observer is detached and the
    // clock set back to 0 in that case as well.
    void cleanup()
    {
        CodeNotChecked(planSvc()->DetachServiceEvent(&m_events, EVENT_GROUP_VIEW_PLAN_SWITCH));
        CodeNotChecked(planSvc()->DetachServiceEvent(&m_events, EVENT_GROUP_VIEW_PLAN));
        SimControl::SetClock(0);
    }

    void storedEditedDeletedAndKeptOverRestart()
    {
        const QList<long long> views = CustomViews();
        QCOMPARE(views.size(), 2);
        // One view is listed twice and the name holds UTF-8 bytes, so the comparison after the
        // restart also shows that duplicates, order and encoding are kept.
        CPatrolPlanInfo plan = IntervalPlan("Rounds \xe5\xb7\xa1", 45, {views[1], views[0], views[1]});
        plan.strRemarks = "night";
        QCOMPARE(planSvc()->ViewPlanAddElement(plan), 0);
        QVERIFY(plan.lPlanId > 0);
        CPatrolPlanInfo day = DayPlan("Day", {{views[0], "08:00:00"}, {views[1], "20:00:00"}});
        QCOMPARE(planSvc()->ViewPlanAddElement(day), 0);
        QVERIFY(day.lPlanId > plan.lPlanId);
        QTRY_COMPARE(m_events.Changes(), 2);

        day.strName = "Day and night";
        // After 08:00 the entry 02:00 counts as 02:00 of the next day, 18 hours later, so the
        // order is still accepted.
        day.oTimeTable.listTimeTable.back().strStartTime = "02:00:00"; // past midnight, still rising
        QCOMPARE(planSvc()->ViewPlanModifyElement(day), 0);
        // An id no stored plan has. Modifying it must fail and must not create a plan, which the
        // list size of 2 further down confirms.
        CPatrolPlanInfo ghost = day;
        ghost.lPlanId = day.lPlanId + 100;
        QCOMPARE(planSvc()->ViewPlanModifyElement(ghost), int(SVC_ERR_OBJECT_NOT_FOUND));

        // Stopping and starting the service between writing and reading makes the comparisons
        // below cover what survives a restart, the edit of the second plan included.
        SVC_VERIFY(planSvc()->CleanupService());
        QCOMPARE(planSvc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        std::list<CPatrolPlanInfo> list;
        QCOMPARE(planSvc()->ViewPlanGetList(list), 0);
        QCOMPARE(list.size(), size_t(2));
        const CPatrolPlanInfo& first = list.front();
        QCOMPARE(first.lPlanId, plan.lPlanId);
        QCOMPARE(first.strName, plan.strName);
        QCOMPARE(first.strRemarks, std::string("night"));
        QCOMPARE(first.nSeqMode, 0);
        QCOMPARE(first.oTimerInfo.nInterval, 45u);
        QCOMPARE(first.oTimerInfo.listResId, (std::list<long long>{views[1], views[0], views[1]}));
        // 1 means not playing, the same code that ViewPlanGetRunningPlan returns. This plan was
        // never started.
        QCOMPARE(first.nPlayState, 1);
        const CPatrolPlanInfo& second = list.back();
        QCOMPARE(second.strName, std::string("Day and night"));
        QCOMPARE(second.nSeqMode, 1);
        QCOMPARE(second.oTimeTable.listTimeTable.size(), size_t(2));
        QCOMPARE(second.oTimeTable.listTimeTable.back().strStartTime, std::string("02:00:00"));

        QCOMPARE(planSvc()->ViewPlanDeleteElement(int(plan.lPlanId)), 0);
        QCOMPARE(planSvc()->ViewPlanDeleteElement(int(plan.lPlanId)), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(planSvc()->ViewPlanGetList(list), 0);
        // The list still held two plans from the call before, so a size of 1 also shows that the
        // call replaces its contents and does not append.
        QCOMPARE(list.size(), size_t(1));
    }

    void refusedPlans_data()
    {
        QTest::addColumn<int>("kind"); // 0 interval, 1 day
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("times"); // day plans; interval plans use their count
        QTest::addColumn<bool>("unknownView");

        QTest::newRow("blank name") << 0 << QStringLiteral("  ") << 30 << QStringList{"", ""} << false;
        QTest::newRow("65 characters") << 0 << QString(65, QLatin1Char('n')) << 30 << QStringList{""} << false;
        QTest::newRow("control character") << 0 << QStringLiteral("a\x01") << 30 << QStringList{""} << false;
        // An interval of 30 is accepted for the plan "good" in refusedPlans(), so 29 lies just
        // below the lower limit. The next row is one second longer than a day of 86400.
        QTest::newRow("interval 29") << 0 << QStringLiteral("p") << 29 << QStringList{""} << false;
        QTest::newRow("interval 86401") << 0 << QStringLiteral("p") << 86401 << QStringList{""} << false;
        QTest::newRow("no item") << 0 << QStringLiteral("p") << 30 << QStringList{} << false;
        QTest::newRow("no such view") << 0 << QStringLiteral("p") << 30 << QStringList{""} << true;
        // The times may pass midnight once, but not come round to the first item again: 07:00
        // would count as 31:00 and 09:00 as 33:00, beyond the 32:00 at which 08:00 returns.
        QTest::newRow("times fall back") << 1 << QStringLiteral("p") << 30 << QStringList{"08:00:00", "07:00:00", "09:00:00"} << false;
        QTest::newRow("same time twice") << 1 << QStringLiteral("p") << 30 << QStringList{"08:00:00", "08:00:00"} << false;
        QTest::newRow("not a time") << 1 << QStringLiteral("p") << 30 << QStringList{"08:00:00", "25:00:00"} << false;
        QTest::newRow("day plan without items") << 1 << QStringLiteral("p") << 30 << QStringList{} << false;
    }
    void refusedPlans()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(int, interval);
        QFETCH(QStringList, times);
        QFETCH(bool, unknownView);
        const long long view = unknownView ? 9999 : CustomViews().front();
        CPatrolPlanInfo plan;
        if (kind == 0) {
            QList<long long> ids;
            for (int i = 0; i < times.size(); ++i)
                ids << view;
            plan = IntervalPlan(name.toStdString(), static_cast<unsigned int>(interval), ids);
        } else {
            QList<QPair<long long, QString>> items;
            for (const QString& t : times)
                items << qMakePair(view, t);
            plan = DayPlan(name.toStdString(), items);
        }
        QVERIFY(planSvc()->ViewPlanAddElement(plan) != 0);
        // A refused plan gets no id; the empty list below shows that nothing was stored either.
        QCOMPARE(plan.lPlanId, -1LL);
        std::list<CPatrolPlanInfo> list;
        QCOMPARE(planSvc()->ViewPlanGetList(list), 0);
        QVERIFY(list.empty());
        // The same checks hold for a change.
        CPatrolPlanInfo good = IntervalPlan("good", 30, {CustomViews().front()});
        QCOMPARE(planSvc()->ViewPlanAddElement(good), 0);
        // With the id of a stored plan, the refusal cannot come from an unknown id and must come
        // from the contents. The stored plan then still has its old name.
        plan.lPlanId = good.lPlanId;
        QVERIFY(planSvc()->ViewPlanModifyElement(plan) != 0);
        QCOMPARE(planSvc()->ViewPlanGetList(list), 0);
        QCOMPARE(list.front().strName, std::string("good"));
    }

    // One plan per screen, each screen its own state; the views switch on
    // the interval and not while paused.
    void runsPerScreen()
    {
        const QList<long long> views = CustomViews();
        CPatrolPlanInfo a = IntervalPlan("A", 30, {views[0], views[1]});
        CPatrolPlanInfo b = IntervalPlan("B", 60, {views[1]});
        QCOMPARE(planSvc()->ViewPlanAddElement(a), 0);
        QCOMPARE(planSvc()->ViewPlanAddElement(b), 0);
        QTRY_COMPARE(m_events.Changes(), 2);

        // The first view is announced on starting, before the clock moves.
        QCOMPARE(Control(0, a.lPlanId, 1), 0);
        QTRY_COMPARE(m_events.ViewsOn(0), (QList<long long>{views[0]}));
        // The result is the play state of that plan on that screen: 0 playing, 1 not playing, 2
        // paused.
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(0, a.lPlanId), 0);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(2, a.lPlanId), 1);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(0, b.lPlanId), 1);
        // A second plan on the same screen is refused; another screen takes it.
        QCOMPARE(Control(0, b.lPlanId, 1), int(SVC_ERR_TASK_BEING_PROCESSED));
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(0, a.lPlanId), 0);
        QCOMPARE(Control(2, b.lPlanId, 1), 0);
        QTRY_COMPARE(m_events.ViewsOn(2), (QList<long long>{views[1]}));

        // With 30 seconds per view, A shows views[1] after 30 seconds and is back at views[0]
        // after 60. Each switch is awaited before the clock moves on.
        SimControl::AdvanceClock(30);
        QTRY_COMPARE(m_events.ViewsOn(0), (QList<long long>{views[0], views[1]}));
        SimControl::AdvanceClock(30);
        QTRY_COMPARE(m_events.ViewsOn(0), (QList<long long>{views[0], views[1], views[0]}));

        QCOMPARE(Control(0, a.lPlanId, 2), 0);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(0, a.lPlanId), 2);
        std::list<CPatrolPlanInfo> list;
        QCOMPARE(planSvc()->ViewPlanGetList(list), 0);
        QCOMPARE(list.front().nPlayState, 2);
        SimControl::AdvanceClock(90);
        // No event is expected here, so there is nothing to poll for. The work set off by the
        // clock has to finish first, or a switch arriving late would be missed by the count. The
        // 90 seconds would have been three switches of A.
        QVERIFY(SimControl::WaitClockWork(10000));
        QVERIFY(SimControl::WaitIdle(10000));
        QCOMPARE(m_events.ViewsOn(0).size(), 3);
        QCOMPARE(Control(0, a.lPlanId, 3), 0);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(0, a.lPlanId), 0);
        SimControl::AdvanceClock(30);
        QTRY_COMPARE(m_events.ViewsOn(0).size(), 4);
        // Resuming goes on where the plan was paused: after views[0], views[1], views[0] comes
        // views[1], and the paused time skips nothing.
        QCOMPARE(m_events.ViewsOn(0).last(), views[1]);

        // Pause, resume and stop act only on the plan of that screen.
        QCOMPARE(Control(0, b.lPlanId, 2), int(SVC_ERR_OBJECT_NOT_FOUND));
        // Stopping a plan that does not play on this screen succeeds, unlike pausing it, and
        // leaves its run on screen 2 alone.
        QCOMPARE(Control(0, b.lPlanId, 0), 0);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(2, b.lPlanId), 0);
        QCOMPARE(Control(0, a.lPlanId, 0), 0);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(0, a.lPlanId), 1);
        // Stopping A freed the screen. B still plays on screen 2, so one plan can run on two
        // screens at once.
        QCOMPARE(Control(0, b.lPlanId, 1), 0);
        QCOMPARE(Control(0, a.lPlanId, 7), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(Control(-1, a.lPlanId, 1), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(Control(3, a.lPlanId + 100, 1), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // A day plan shows the item whose start time came last, over midnight too.
    void dayPlanFollowsTheClock()
    {
        const QList<long long> views = CustomViews();
        CPatrolPlanInfo plan = DayPlan("Shifts", {{views[0], "08:00:00"}, {views[1], "20:00:00"}});
        QCOMPARE(planSvc()->ViewPlanAddElement(plan), 0);
        // Set before the start, because the first view depends on the clock at that moment. At
        // 07:00 neither item has begun today, so the one of 20:00 from the evening before applies;
        // at the 10:00 set by init() it would be views[0].
        SimControl::SetClock(Today(7));
        QCOMPARE(Control(3, plan.lPlanId, 1), 0);
        QTRY_COMPARE(m_events.ViewsOn(3), (QList<long long>{views[1]})); // 07:00 is the night shift
        SimControl::SetClock(Today(8, 1));
        QTRY_COMPARE(m_events.ViewsOn(3), (QList<long long>{views[1], views[0]}));
        SimControl::SetClock(Today(21));
        QTRY_COMPARE(m_events.ViewsOn(3).size(), 3);
        QCOMPARE(m_events.ViewsOn(3).last(), views[1]);
        // 02:59 is still before 08:00, so the item of 20:00 stays on and the count must remain 3.
        SimControl::SetClock(Today(23, 59) + 3600 * 3); // 02:59 the next day
        QVERIFY(SimControl::WaitClockWork(10000));
        QVERIFY(SimControl::WaitIdle(10000));
        QCOMPARE(m_events.ViewsOn(3).size(), 3);
    }

    // A plan deleted while it runs stops; a logout ends every run.
    void runsEnd()
    {
        const QList<long long> views = CustomViews();
        CPatrolPlanInfo a = IntervalPlan("A", 30, {views[0]});
        CPatrolPlanInfo b = IntervalPlan("B", 30, {views[1]});
        QCOMPARE(planSvc()->ViewPlanAddElement(a), 0);
        QCOMPARE(planSvc()->ViewPlanAddElement(b), 0);
        QCOMPARE(Control(0, a.lPlanId, 1), 0);
        // The same plan runs on two screens, so that deleting it has to end both runs.
        QCOMPARE(Control(4, a.lPlanId, 1), 0);
        QCOMPARE(Control(2, b.lPlanId, 1), 0);
        QCOMPARE(planSvc()->ViewPlanDeleteElement(int(a.lPlanId)), 0);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(0, a.lPlanId), 1);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(4, a.lPlanId), 1);
        QCOMPARE(Control(0, b.lPlanId, 1), 0); // the screen is free again
        // A deleted view is skipped; a plan left with none cannot start.
        std::list<CBatchTaskResult> gone{CBatchTaskResult(views[1], 0)};
        // The return value is for the call as a whole, while the outcome for each view is in its
        // nResult, so both are checked. B has no other view than this one.
        QCOMPARE(planSvc()->ViewDelElements(gone), 0);
        QCOMPARE(gone.front().nResult, 0);
        // Screen 4 became free when A was deleted, so the refusal comes from the plan having no
        // view left and not from a busy screen.
        QCOMPARE(Control(4, b.lPlanId, 1), int(SVC_ERR_OBJECT_NOT_FOUND));

        // B was started on screens 2 and 0 above; logging in again must not bring either run back.
        QCOMPARE(planSvc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(2, b.lPlanId), 1);
        QCOMPARE(planSvc()->ViewPlanGetRunningPlan(0, b.lPlanId), 1);
    }
};

CORVANE_TEST(TestViewPlans)
#include "tst_viewplans.moc"
