// Alarm-to-wall tasks in the service: stored with their windows, panes,
// channels and streams, temporary window ids replaced on save, checked
// before they are stored, deleted item by item, and reported by event 75.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <atomic>
#include <mutex>
#include <iterator>

namespace AlarmTaskTests {

// Asks for the instance on each call instead of keeping a pointer, because init() sets up a fresh
// service before every test.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Ids here need 64 bits: this one is 4294967297, and cutting it to 32 bits would leave 1.
const WALL_ID kLobbyWall = (1LL << 32) + 1;
const CHN_ID kDome = (1LL << 32) | 3; // the PTZ dome's first video channel
// The same number as kLobbyWall, so comparing values alone would not show a wall id and this
// channel id being swapped.
const CHN_ID kCamA1 = (1LL << 32) | 1;

// Both corners belong to the window: 0 to 10079 is 10080 units wide, and the neighbour starts at
// 10080 and ends at 20159, so the two meet without overlapping.
CVideoWallSceneWndBean Window(int id, int number, int layout, int x1, int y1, int x2, int y2)
{
    CVideoWallSceneWndBean w;
    w.nWndId = id;
    w.nWndNo = number;
    w.nLayout = layout;
    w.nLeft = x1;
    w.nTop = y1;
    w.nRight = x2;
    w.nBottom = y2;
    return w;
}

// Callers store the pane in mapSubWnd under the same index they pass here; keep the two equal.
CVideoWallSceneSubWndInfo Pane(int index, CHN_ID chn, int stream)
{
    CVideoWallSceneSubWndInfo p;
    p.nSubWndId = index;
    p.lChnId = chn;
    p.nStream = stream;
    // Non-zero on purpose: the read-back expects 0 for both play fields, which would prove nothing
    // if they started at 0.
    p.nPlayType = 2; // a running wall's state: never stored with a task
    p.nPlayHandle = 77;
    return p;
}

// A task drawn in the editor: one window kept from the wall (id 4), two new
// ones with temporary ids.
CVideoWallScene DrawnTask()
{
    CVideoWallScene t;
    // Not stored yet. AlarmAddTask writes the real id into this object, and the tests read it from
    // there.
    t.lTaskId = -1;
    t.lWallId = kLobbyWall;
    t.strName = "Entrance alarm";
    t.strRemarks = "Shown when the door opens";
    // Id 4 is the highest id in the drawing, so it decides where the fresh ids start: the two
    // negative ones become 5 and 6.
    CVideoWallSceneWndBean kept = Window(4, 1, VIDEO_LAYOUT_4, 0, 0, 10079, 10079);
    kept.mapSubWnd[0] = Pane(0, kDome, 1);
    // Pane 3 is the last one a four-pane layout has. Panes 1 and 2 stay out of the map, so a
    // sparse map has to survive storing too.
    kept.mapSubWnd[3] = Pane(3, kCamA1, 0);
    t.listWnd.push_back(kept);
    CVideoWallSceneWndBean drawn = Window(-1, 2, VIDEO_LAYOUT_1, 10080, 0, 20159, 10079);
    drawn.mapSubWnd[0] = Pane(0, kCamA1, 2);
    t.listWnd.push_back(drawn);
    // A window without panes is valid and has to come back with an empty map.
    t.listWnd.push_back(Window(-2, 3, VIDEO_LAYOUT_1, 0, 10080, 10079, 20159));
    // One LED entry goes in so that the read-back can show that it is not kept with the task.
    t.listLed.emplace_back();
    return t;
}

class TaskEvents : public IObserver<CEventBean>
{
public:
    // The count must reflect task changes alone, so other event types that reach this observer are
    // ignored.
    void OnNotify(CEventBean* e) override
    {
        if (e->nType == SVC_EVENT_ALARM_WALL_TASKS_CHANGED)
            ++count;
    }
    // Atomic so that the test can read it even if a notification arrives on another thread.
    std::atomic<int> count{0};
};

// Windows named by event 48, as the wall page receives them.
class WallWindowEvents : public IObserver<CEventBean>
{
public:
    // lParam1 carries the address of the change list as a number; zero means there is nothing to
    // read. The pairs are copied during the call, so the pointer is not kept after it returns.
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_WALL_WINDOWS_CHANGED || e->lParam1 == 0)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& item : *reinterpret_cast<const VideoWallChangeList*>(e->lParam1))
            windows << QPair<int, long long>(static_cast<int>(item.first), item.second);
    }
    // Hands over what was gathered and leaves the list empty, so each call answers only for the
    // time since the previous one. The alarm test relies on this to tell the takeover from the
    // later return.
    QList<QPair<int, long long>> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QList<QPair<int, long long>> out;
        out.swap(windows);
        return out;
    }
    // Guards windows, which OnNotify() fills and Take() empties; touch the list only with this
    // held.
    std::mutex mutex;
    QList<QPair<int, long long>> windows;
};

// Finds a window by its number on the wall, not by its id. With no match it returns a default
// window, so the alarm test first checks that nWndId is above 0.
CVideoWallSceneWndBean WallWindowNo(WALL_ID lWallId, int nWndNo)
{
    std::list<CVideoWallSceneWndBean> list;
    SVC_EXPECT(svc()->VideoWallGetSceneWndList(lWallId, list));
    for (const CVideoWallSceneWndBean& w : list)
        if (w.nWndNo == nWndNo)
            return w;
    return CVideoWallSceneWndBean();
}

// As the class is declared in a .cpp file, its Q_OBJECT code comes from the .moc include at the
// end; without that include the test does not link.
class TestAlarmTasks : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so every one starts without tasks and can expect
    // exact counts and an empty list.
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    // Runs after a failed test as well, so neither a fault nor the clock set by the alarm test
    // reaches the next one.
    void cleanup()
    {
        SimControl::ClearFaults();
        SimControl::SetClock(0);
    }

    void taskWithTemporaryIdsIsStoredAndReadBack()
    {
        // Attached before the task is added, or the first event would be missed.
        TaskEvents events;
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_ALARM_PLAN));
        CVideoWallScene task = DrawnTask();
        QCOMPARE(svc()->AlarmAddTask(task), int(SVC_OK));
        QVERIFY(task.lTaskId > 0);
        // Notifications may still be under way when the call returns; the count is read only once
        // the service is idle. Exactly 1 also rules out a separate event per window.
        SimControl::WaitIdle(15000);
        QCOMPARE(events.count.load(), 1);

        // The kept window keeps its id; the drawn ones get fresh ids above it.
        QList<int> ids;
        // AlarmAddTask changes the caller's object, so the new ids are visible here before
        // anything is read back.
        for (const CVideoWallSceneWndBean& w : task.listWnd)
            ids << w.nWndId;
        QCOMPARE(ids, (QList<int>{4, 5, 6}));

        CVideoWallScene back;
        QCOMPARE(svc()->AlarmGetTask(task.lTaskId, back), int(SVC_OK));
        QCOMPARE(back.lTaskId, task.lTaskId);
        QCOMPARE(back.lWallId, kLobbyWall);
        QCOMPARE(back.strName, std::string("Entrance alarm"));
        QCOMPARE(back.strRemarks, std::string("Shown when the door opens"));
        QVERIFY(back.listLed.empty());
        QCOMPARE(int(back.listWnd.size()), 3);
        const CVideoWallSceneWndBean& first = back.listWnd.front();
        QCOMPARE(first.nWndId, 4);
        QCOMPARE(first.nLayout, int(VIDEO_LAYOUT_4));
        QCOMPARE(first.Area(), QRect(QPoint(0, 0), QPoint(10079, 10079)));
        // Checked before the panes are read: at() throws for a missing key, where a failed size
        // check gives a clear message.
        QCOMPARE(int(first.mapSubWnd.size()), 2);
        QCOMPARE(first.mapSubWnd.at(0).lChnId, kDome);
        QCOMPARE(first.mapSubWnd.at(0).nStream, 1);
        QCOMPARE(first.mapSubWnd.at(3).lChnId, kCamA1);
        QCOMPARE(first.mapSubWnd.at(3).nPlayHandle, 0);
        QCOMPARE(first.mapSubWnd.at(3).nPlayType, 0);
        const CVideoWallSceneWndBean& second = *std::next(back.listWnd.begin());
        QCOMPARE(second.nWndId, 5);
        QCOMPARE(second.nWndNo, 2);
        QCOMPARE(second.mapSubWnd.at(0).nStream, 2);
        QCOMPARE(back.listWnd.back().nWndId, 6);
        QVERIFY(back.listWnd.back().mapSubWnd.empty());

        std::list<CVideoWallSceneInfo> all;
        QCOMPARE(svc()->AlarmGetAllTasks(all), int(SVC_OK));
        QCOMPARE(int(all.size()), 1);
        QCOMPARE(all.front().lId, task.lTaskId);
        QCOMPARE(all.front().lWallId, kLobbyWall);
        QCOMPARE(all.front().strName, std::string("Entrance alarm"));

        // Editing again: a window added with a temporary id gets the next id.
        back.strName = "Entrance, night";
        // Takes away window 4 and leaves 5 and 6. The new window must get 7, one above the highest
        // id present, and not the 4 that has just become free.
        back.listWnd.pop_front();
        back.listWnd.push_back(Window(-1, 4, VIDEO_LAYOUT_1, 10080, 10080, 20159, 20159));
        QCOMPARE(svc()->AlarmModifyTask(back), int(SVC_OK));
        // Read into a new object, so the ids below come from the store and not from what the
        // modify call left in back.
        CVideoWallScene again;
        QCOMPARE(svc()->AlarmGetTask(task.lTaskId, again), int(SVC_OK));
        QCOMPARE(again.strName, std::string("Entrance, night"));
        ids.clear();
        for (const CVideoWallSceneWndBean& w : again.listWnd)
            ids << w.nWndId;
        QCOMPARE(ids, (QList<int>{5, 6, 7}));
        SimControl::WaitIdle(15000);
        // Two in total: one for the add and one for the edit.
        QCOMPARE(events.count.load(), 2);
        // The observer is a local object, so the service must let go of it before the function
        // ends.
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_ALARM_PLAN));
    }

    // Each row breaks one thing in an otherwise valid DrawnTask(), so the code can only come from
    // that fault. The fault numbers are the case labels of the switch in the test.
    void invalidTasksAreRefused_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("code");
        QTest::newRow("empty name") << 0 << 2139;
        QTest::newRow("name of 65 characters") << 1 << int(SVC_ERR_NAME_TOO_LONG);
        QTest::newRow("remarks of 129 characters") << 2 << int(SVC_ERR_NAME_TOO_LONG);
        QTest::newRow("unknown wall") << 3 << int(SVC_ERR_OBJECT_NOT_FOUND);
        QTest::newRow("layout a wall cannot show") << 4 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("pane past the layout") << 5 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("unknown channel") << 6 << int(SVC_ERR_OBJECT_NOT_FOUND);
        QTest::newRow("two windows with one id") << 7 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("inverted window") << 8 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("stream out of range") << 9 << int(SVC_ERR_INVALID_PARAMETER);
    }
    void invalidTasksAreRefused()
    {
        QFETCH(int, fault);
        QFETCH(int, code);
        CVideoWallScene task = DrawnTask();
        // A reference into the task's list, so the cases below change the task itself: the kept
        // window with id 4, four panes and its left edge at 0.
        CVideoWallSceneWndBean& w = task.listWnd.front();
        switch (fault) {
        case 0: task.strName.clear(); break;
        case 1: task.strName = std::string(65, 'n'); break;
        case 2: task.strRemarks = std::string(129, 'r'); break;
        case 3: task.lWallId = 999; break;
        case 4: w.nLayout = -5; break;
        // One past the end: four panes are numbered 0 to 3.
        case 5: w.mapSubWnd[4] = Pane(4, kDome, 0); break;
        case 6: w.mapSubWnd[0].lChnId = (9LL << 32) | 999; break;
        // The last window takes the id of the first. Its own -2 would have been replaced on save,
        // while two real ids that are equal cannot be told apart.
        case 7: task.listWnd.back().nWndId = 4; break;
        // The left edge is 0, so a right edge of -1 lies before it.
        case 8: w.nRight = -1; break;
        case 9: w.mapSubWnd[0].nStream = 7; break;
        }
        QCOMPARE(svc()->AlarmAddTask(task), code);
        // A refusal must leave nothing behind, not even a task without its windows.
        std::list<CVideoWallSceneInfo> all;
        QCOMPARE(svc()->AlarmGetAllTasks(all), int(SVC_OK));
        QVERIFY(all.empty());
        // Sixty-four characters of any script are a valid name.
        if (fault == 1) {
            // Each of these characters takes three bytes in UTF-8, so the name is 192 bytes long
            // and still accepted: the limit counts characters, not bytes. The task refused above
            // is used again, so a refusal must leave it fit to be added.
            task.strName = QString(64, QChar(0x4E2D)).toStdString();
            QCOMPARE(svc()->AlarmAddTask(task), int(SVC_OK));
        }
    }

    void modifyingAMissingTaskFails()
    {
        CVideoWallScene task = DrawnTask();
        // An id that no task has, as the store is empty. Modify must refuse it and not create the
        // task, which the read below confirms.
        task.lTaskId = 42;
        QCOMPARE(svc()->AlarmModifyTask(task), int(SVC_ERR_OBJECT_NOT_FOUND));
        CVideoWallScene none;
        QCOMPARE(svc()->AlarmGetTask(42, none), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void deleteAnswersPerTask()
    {
        CVideoWallScene a = DrawnTask();
        // Both tasks hold a window with id 4: window ids need to be unique within one task only.
        CVideoWallScene b = DrawnTask();
        b.strName = "Second";
        QCOMPARE(svc()->AlarmAddTask(a), int(SVC_OK));
        QCOMPARE(svc()->AlarmAddTask(b), int(SVC_OK));
        // The unknown id stands between two real ones, to show that a failed item does not stop
        // those after it. The call itself still answers SVC_OK, and each outcome is in nResult.
        std::list<CBatchTaskResult> batch{{a.lTaskId, 0}, {12345, 0}, {b.lTaskId, 0}};
        QCOMPARE(svc()->AlarmDelTask(batch), int(SVC_OK));
        QList<int> results;
        for (const CBatchTaskResult& r : batch)
            results << r.nResult;
        QCOMPARE(results, (QList<int>{0, int(SVC_ERR_OBJECT_NOT_FOUND), 0}));
        std::list<CVideoWallSceneInfo> all;
        QCOMPARE(svc()->AlarmGetAllTasks(all), int(SVC_OK));
        QVERIFY(all.empty());
        std::list<CBatchTaskResult> empty;
        // An empty batch is an error, not a success with nothing to do.
        QCOMPARE(svc()->AlarmDelTask(empty), int(SVC_ERR_INVALID_PARAMETER));
    }

    // An alarm of a plan naming tasks puts them on their walls for the play
    // time: the window with the task window's number takes its layout, area
    // and channels as alarm-linked live video; a task whose wall is gone is
    // skipped; the service clock past the play time gives the window back.
    void anAlarmPutsItsTasksOnTheWallForThePlayTime()
    {
        // A fixed start makes the 30 seconds of play time depend on AdvanceClock() alone and not
        // on how fast the test runs.
        SimControl::SetClock(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC).toSecsSinceEpoch());
        const WALL_ID kCardWall = kLobbyWall + 2;
        CVideoWallScene gone = DrawnTask();
        gone.lWallId = kCardWall;
        gone.listWnd.resize(1);
        gone.listWnd.front().nLayout = VIDEO_LAYOUT_1;
        // With the layout cut to one pane, pane 3 would lie past it and the task would be refused.
        gone.listWnd.front().mapSubWnd.erase(3);
        QCOMPARE(svc()->AlarmAddTask(gone), int(SVC_OK));
        std::list<CBatchTaskResult> walls{{kCardWall, 0}};
        // The order matters: the task is stored while its wall exists, since a task for an unknown
        // wall is refused, and only then is the wall deleted.
        QCOMPARE(svc()->VideoWallDelWall(walls), int(SVC_OK));
        QCOMPARE(walls.front().nResult, 0);

        // Whole windows are kept, so the later comparisons cover every field that their equality
        // looks at.
        const CVideoWallSceneWndBean before = WallWindowNo(kLobbyWall, 2);
        const CVideoWallSceneWndBean untouched = WallWindowNo(kLobbyWall, 1);
        QVERIFY(before.nWndId > 0 && untouched.nWndId > 0);
        QCOMPARE(before.nLayout, int(VIDEO_LAYOUT_1));
        CVideoWallScene task;
        task.lTaskId = -1;
        task.lWallId = kLobbyWall;
        task.strName = "Dome alarm";
        // Number 2 ties this to the wall's second window; the temporary id plays no part in the
        // match. Layout 4 differs from the wall's layout 1, so the takeover shows.
        CVideoWallSceneWndBean w = Window(-1, 2, VIDEO_LAYOUT_4, 10080, 0, 20159, 10079);
        w.mapSubWnd[0] = Pane(0, kCamA1, 1);
        w.mapSubWnd[2] = Pane(2, kDome, 0);
        task.listWnd.push_back(w);
        task.listWnd.push_back(Window(-2, 9, VIDEO_LAYOUT_1, 0, 0, 10079, 10079)); // no such window on the wall
        QCOMPARE(svc()->AlarmAddTask(task), int(SVC_OK));

        CAlarmLinkRule rule;
        rule.oAlarmSrc.nAlarmType = ALARM_TYPE_MOTION_START;
        rule.oAlarmSrc.lSourceId = kDome;
        // The task without a wall comes first, so skipping it must not keep the second one from
        // running.
        for (long long id : {gone.lTaskId, task.lTaskId}) {
            CLinkWallBean link;
            link.nTaskId = static_cast<int>(id);
            link.nPlayTime = 30;
            rule.listWallTask.push_back(link);
        }
        CAlarmPlanBean plan;
        plan.strPlanName = "Dome to wall";
        plan.lTemplateId = 1; // all day
        plan.listRule.push_back(rule);
        QCOMPARE(svc()->AlarmAddPlan(plan), 0);

        WallWindowEvents events;
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, kDome) > 0);
        SimControl::WaitIdle(15000);
        // Exactly one pair: nothing is reported for the deleted wall, for window number 9 or for
        // the untouched window 1.
        QCOMPARE(events.Take(), (QList<QPair<int, long long>>{{before.nWndId, kLobbyWall}}));
        const CVideoWallSceneWndBean taken = WallWindowNo(kLobbyWall, 2);
        QCOMPARE(taken.nWndId, before.nWndId);
        QCOMPARE(taken.nLayout, int(VIDEO_LAYOUT_4));
        QCOMPARE(taken.Area(), QRect(QPoint(10080, 0), QPoint(20159, 10079)));
        QCOMPARE(int(taken.mapSubWnd.size()), 2);
        QCOMPARE(taken.mapSubWnd.at(0).lChnId, kCamA1);
        QCOMPARE(taken.mapSubWnd.at(0).nStream, 1);
        QCOMPARE(taken.mapSubWnd.at(0).nPlayType, int(WND_PLAY_TYPE_ALARM_LIVE));
        QCOMPARE(taken.mapSubWnd.at(2).lChnId, kDome);
        QCOMPARE(WallWindowNo(kLobbyWall, 1), untouched);
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Alarm wall task [%1] not run: wall [%2] is gone").arg(gone.lTaskId).arg(TestEnv::SiteWall(3))));

        // A second alarm within the time keeps the first takeover's original.
        SimControl::AdvanceClock(20);
        QVERIFY(SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, kDome) > 0);
        SimControl::AdvanceClock(15);
        QVERIFY(SimControl::WaitIdle(10000));
        // The check after this expects no change, so work started by the clock has to finish
        // first; otherwise it could pass merely by being early.
        QVERIFY(SimControl::WaitClockWork(10000));
        QCOMPARE(WallWindowNo(kLobbyWall, 2).nLayout, int(VIDEO_LAYOUT_4));

        // Now 55 s after the first alarm and 35 s after the second. The window must return to what
        // it was before the first; had the second alarm saved the state it found, the task's own
        // layout would come back.
        SimControl::AdvanceClock(20);
        // Retries for a while, as the return follows the clock change in the background.
        QTRY_COMPARE(WallWindowNo(kLobbyWall, 2), before);
        QCOMPARE(WallWindowNo(kLobbyWall, 1), untouched);
        SimControl::WaitIdle(15000);
        // Looks for the pair instead of comparing the whole list, because this Take() also covers
        // the time of the second alarm.
        QVERIFY(events.Take().contains(qMakePair(before.nWndId, kLobbyWall)));
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_VIDEO_WALL));
    }
};

CORVANE_TEST(TestAlarmTasks)

} // namespace AlarmTaskTests

#include "tst_alarmtasks.moc"
