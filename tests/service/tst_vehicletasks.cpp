// Vehicle monitoring tasks in the service: a task's life from add to delete
// with its events and the progress of applying it, what a task may hold,
// and the plates read on a channel matched against the enabled tasks, with
// the alarms a match raises.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "alarms/Alarms.h"
#include "vehicle/Vehicles.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtTest/QtTest>

#include <mutex>

namespace VehicleTaskTests {

CServiceManager* tsvc()
{
    return CServiceManager::GetInstance();
}

// Records the service events a test causes. The mutex lets OnNotify run on a different thread from
// the test that reads the list.
struct TaskEvents : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<QPair<int, long long>> seen; // type, lParam1
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Copies the two values out rather than keeping the pointer, so nothing recorded depends
        // on how long the event object lives.
        seen.append({e->nType, e->lParam1});
    }
    QList<QPair<int, long long>> Take()
    {
        // The wait comes before the lock. Held the other way round, OnNotify would block on the
        // mutex and the deliveries being waited for could not finish.
        SimControl::WaitIdle(15000);
        std::lock_guard<std::mutex> lock(mutex);
        QList<QPair<int, long long>> out;
        // Swapping empties the record, so a call returns what has arrived since the previous Take
        // and two steps of a test never share events.
        out.swap(seen);
        return out;
    }
};

// Collects alarms as type and source. Unlike TaskEvents it has no draining call: the test waits
// for delivery itself, then locks the mutex and reads the list directly.
struct AlarmSink : IObserver<CAlarmBean>
{
    std::mutex mutex;
    QList<QPair<int, long long>> seen; // type, source
    void OnNotify(CAlarmBean* a) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.append({a->nAlarmType, a->lSourceId});
    }
};

// Finds a library id by its exact name, asking the service afresh on each call. Gives -1 when no
// library has that name.
long long Library(const std::string& strName)
{
    std::list<CVehicleLibInfo> libs;
    SVC_EXPECT(tsvc()->VehicleGetAllLib(libs));
    for (const CVehicleLibInfo& l : libs)
        if (l.strName == strName)
            return l.lLibId;
    return -1;
}

// Reads one page of a library, so at most 1000 vehicles come back and the total is ignored.
// Callers index the result directly, which relies on the seeded library holding enough vehicles.
QList<CVehicleInfo> Members(long long lLibId)
{
    CAlarmQueryCond cond;
    cond.nPageSize = 1000;
    int total = 0;
    std::list<CVehicleInfo> list;
    SVC_EXPECT(tsvc()->VehicleQueryLib(cond, lLibId, total, list));
    return QList<CVehicleInfo>(list.begin(), list.end());
}

// Builds a task on a whole library, valid over the service's full task period. The status is left
// at the struct's default, which reads back as 1, enabled, once the task is added.
CVehicleTaskInfo LibraryTask(const std::string& strName, long long lLibId, int nAlarmType = 0)
{
    CVehicleTaskInfo t;
    t.strTaskName = strName;
    t.nStartTime = static_cast<N_TIME_T>(Svc::Vehicles::kTaskPeriodStart);
    t.nEndTime = static_cast<N_TIME_T>(Svc::Vehicles::kTaskPeriodEnd);
    t.nAlarmType = nAlarmType;
    // A match task (type 0) carries cause 3, a not-match task carries 0xFFFF. The choice is made
    // here once, so changing the alarm type afterwards leaves the cause as it was.
    t.nCause = nAlarmType == 0 ? 3 : 0xFFFF;
    t.lLibId = lLibId;
    return t;
}

// Builds a task on picked vehicles: library id 0 and a map keyed by vehicle id. The plates stay
// empty because the service supplies them, as taskLifeCycle checks when it reads the task back.
CVehicleTaskInfo VehicleTask(const std::string& strName, const QList<CVehicleInfo>& vehicles, int nAlarmType = 0)
{
    CVehicleTaskInfo t = LibraryTask(strName, 0, nAlarmType);
    for (const CVehicleInfo& v : vehicles)
        t.mapVehicles[v.lVehicleId] = std::string();
    // Counted from the map, not the list passed in, since a vehicle given twice takes one key: ids
    // 5, 5 and 6 give a count of 2.
    t.nVehicleCount = static_cast<int>(t.mapVehicles.size());
    return t;
}

// Takes the task by value because the service writes the new id into it; the caller gets that id,
// or -1 if the add was refused.
long long AddTask(CVehicleTaskInfo task)
{
    return tsvc()->VehicleAddTaskInfo(task) == 0 ? task.lTaskId : -1;
}

int TaskCount()
{
    std::list<CVehicleTaskInfo> list;
    SVC_EXPECT(tsvc()->VehicleGetTaskList(list));
    return static_cast<int>(list.size());
}

long long GateChannel()
{
    return TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), CHN_TYPE_VIDEO, 1);
}

// The task ids a plate read at the gate now raises an alarm for, each with
// its kind ("m" match, "n" not match).
QStringList Matches(long long lChnId, const std::string& strPlate, long long nTime = 1700000000)
{
    std::vector<Svc::Vehicles::TaskMatch> matches;
    // An error becomes a one-entry list, so it can't be mistaken for an empty list, which means no
    // task matched.
    if (Svc::Vehicles::MatchPlate(lChnId, strPlate, nTime, matches) != 0)
        return {QStringLiteral("failed")};
    QStringList out;
    // The order of the service's matches is kept, so comparisons check order too. A match on task
    // 7 and a not-match on task 8 give "m7", "n8".
    for (const auto& m : matches)
        out << QStringLiteral("%1%2").arg(m.nAlarmType == 0 ? "m" : "n").arg(m.lTaskId);
    return out;
}

} // namespace VehicleTaskTests

using namespace VehicleTaskTests;

class TestVehicleTasks : public QObject
{
    Q_OBJECT

    TaskEvents events;

private slots:
    // Runs before every test and every data row. The observer is attached before the seeded tasks
    // are deleted, so those deletions are recorded too and have to be dropped at the end.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        SVC_VERIFY(tsvc()->AttachServiceEvent(&events, EVENT_GROUP_VEHICLE_LIB));
        SVC_VERIFY(tsvc()->AttachServiceEvent(&events, EVENT_GROUP_VEHICLE_TASK));
        // Each test sets up its own tasks; the site's own is looked at last.
        std::list<CVehicleTaskInfo> seeded;
        SVC_VERIFY(tsvc()->VehicleGetTaskList(seeded));
        std::list<CBatchTaskResult> del;
        for (const CVehicleTaskInfo& t : seeded)
            del.emplace_back(t.lTaskId, 0);
        QCOMPARE(tsvc()->VehicleDeleteTaskInfoList(del), 0);
        // Throws away the events of the deletions above, so a test's first Take holds what that
        // test did and nothing else.
        events.Take();
    }
    // Qt Test calls this after a failed test as well, so a clock set by one test doesn't carry
    // over into the next.
    void cleanup()
    {
        CodeNotChecked(tsvc()->DetachServiceEvent(&events, EVENT_GROUP_VEHICLE_LIB));
        CodeNotChecked(tsvc()->DetachServiceEvent(&events, EVENT_GROUP_VEHICLE_TASK));
        SimControl::SetVehicleTaskApplyMs(-1);
        SimControl::SetClock(0);
    }

    // Add, read, switch off, turn into a vehicle task, delete: each change
    // stored whole, evented, and followed by an apply that counts to 100.
    void taskLifeCycle()
    {
        const long long blacklist = Library("Blacklist");
        const QList<CVehicleInfo> staff = Members(Library("Staff cars"));
        // Puts the clock under the test's control before the task is added, so the progress values
        // below follow from AdvanceClock and not from how fast the test runs.
        SimControl::SetClock(QDateTime::currentSecsSinceEpoch() + 10);
        int progress = -1;
        QCOMPARE(tsvc()->FaceGetTaskProgress(progress), 0);
        QCOMPARE(progress, 100); // nothing to apply

        CVehicleTaskInfo task = LibraryTask("Gate watch", blacklist);
        task.strRemarks = "two\nlines";
        QCOMPARE(tsvc()->VehicleAddTaskInfo(task), 0);
        const long long id = task.lTaskId;
        // The id needs more than 32 bits, so storing it in an int anywhere on the way would show
        // up in the lookups that follow.
        QVERIFY(id > 0xFFFFFFFFLL);
        // Adding a library task sends two events in this order: the task with its id, then the
        // library tree with the library's id, as the library is now monitored.
        QCOMPARE(events.Take(), (QList<QPair<int, long long>>{{SVC_EVENT_VEHICLE_TASKS_CHANGED, id},
                                                              {SVC_EVENT_VEHICLE_LIBRARY_TREE, blacklist}}));
        QCOMPARE(tsvc()->isVehicleLibMonitor(blacklist), 1);
        QCOMPARE(tsvc()->FaceGetTaskProgress(progress), 0);
        QCOMPARE(progress, 0);
        SimControl::AdvanceClock(1);
        QCOMPARE(tsvc()->FaceGetTaskProgress(progress), 0);
        QCOMPARE(progress, 50);
        // Six seconds after the add in all. One second gave 50, so a plain ratio would now say
        // 300; the value has to stop at 100.
        SimControl::AdvanceClock(5);
        QCOMPARE(tsvc()->FaceGetTaskProgress(progress), 0);
        QCOMPARE(progress, 100);

        // The list is appended to what the caller holds.
        std::list<CVehicleTaskInfo> list(1);
        QCOMPARE(tsvc()->VehicleGetTaskList(list), 0);
        QCOMPARE(int(list.size()), 2);
        CVehicleTaskInfo read;
        QCOMPARE(tsvc()->VehicleGetTaskInfo(id, read), 0);
        QCOMPARE(read.strTaskName, std::string("Gate watch"));
        QCOMPARE(read.strRemarks, std::string("two\nlines"));
        QCOMPARE(read.nStatus, 1);
        QCOMPARE(read.nCause, 3);
        QCOMPARE(read.lLibId, blacklist);
        QCOMPARE(read.nStartTime, task.nStartTime);
        QCOMPARE(read.nEndTime, task.nEndTime);
        QVERIFY(read.mapVehicles.empty());

        // Switched off, then turned into a not-match task of two vehicles:
        // the plates come back with the ids, the library is free again.
        read.nStatus = 0;
        QCOMPARE(tsvc()->VehicleModifyTaskInfo(read), 0);
        // A fresh struct has no task id and would be enabled by default, so both fields are set
        // below. Without the id the call would not address the stored task, and without the status
        // it would switch the task on again.
        CVehicleTaskInfo byVehicle = VehicleTask("Gate watch", {staff[0], staff[1]}, 1);
        byVehicle.lTaskId = id;
        byVehicle.nStatus = 0;
        QCOMPARE(tsvc()->VehicleModifyTaskInfo(byVehicle), 0);
        QCOMPARE(tsvc()->VehicleGetTaskInfo(id, read), 0);
        QCOMPARE(read.nStatus, 0);
        QCOMPARE(read.nAlarmType, 1);
        QCOMPARE(read.lLibId, 0LL);
        QCOMPARE(read.nVehicleCount, 2);
        QCOMPARE(read.mapVehicles.at(staff[0].lVehicleId), staff[0].strPlateNo);
        QCOMPARE(read.mapVehicles.at(staff[1].lVehicleId), staff[1].strPlateNo);
        QCOMPARE(tsvc()->isVehicleLibMonitor(blacklist), 0);
        // Drops the events of the two edits so the deletion's event can be compared alone.
        events.Take();

        // The -7 results are there to be overwritten: both the 0 and the error code checked below
        // must have been written by the call.
        std::list<CBatchTaskResult> del{CBatchTaskResult(id, -7), CBatchTaskResult(424242, -7)};
        // The call succeeds as a whole although one entry names an unknown task; that failure
        // shows in the entry's own result.
        QCOMPARE(tsvc()->VehicleDeleteTaskInfoList(del), 0);
        QCOMPARE(del.front().nResult, 0);
        QCOMPARE(del.back().nResult, int(SVC_ERR_VEHICLE_TASK_NOT_FOUND));
        QCOMPARE(TaskCount(), 0);
        // A deletion is announced with -1 instead of a task id. No library event comes with it,
        // the task having given up its library in the edit above.
        QCOMPARE(events.Take(), (QList<QPair<int, long long>>{{SVC_EVENT_VEHICLE_TASKS_CHANGED, -1}}));
        QCOMPARE(tsvc()->VehicleGetTaskInfo(id, read), int(SVC_ERR_VEHICLE_TASK_NOT_FOUND));
    }

    // What a task may hold; a refused one stores nothing and says nothing.
    void refusedTasks_data()
    {
        // The "change" column picks the case in the switch of refusedTasks, and "code" is the
        // result expected from the add. The first two rows sit on either side of the limit of 32
        // vehicles.
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("code");
        QTest::newRow("32 vehicles") << 0 << 0;
        QTest::newRow("33 vehicles") << 1 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("neither library nor vehicle") << 2 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("no library (-1)") << 3 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("unknown library") << 4 << int(SVC_ERR_OBJECT_NOT_FOUND);
        QTest::newRow("unknown vehicle") << 5 << int(SVC_ERR_OBJECT_NOT_FOUND);
        QTest::newRow("alarm type 2") << 6 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("cause 6") << 7 << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("empty name") << 8 << int(SVC_ERR_NAME_EMPTY);
        QTest::newRow("name of 65") << 9 << int(SVC_ERR_NAME_TOO_LONG);
    }
    void refusedTasks()
    {
        QFETCH(int, change);
        QList<CVehicleInfo> all = Members(1);
        // The 33rd vehicle is needed twice: for the row with 33 vehicles, and for the edit that
        // goes one over the limit.
        QVERIFY(all.size() >= 33);
        // Every row but the second starts from a valid task of 32 vehicles, so the single change
        // made below is what gets it refused.
        CVehicleTaskInfo t = VehicleTask("Picked", all.mid(0, change == 1 ? 33 : 32));
        switch (change) {
        // Only the map is emptied. The count field still says 32, so the refusal has to come from
        // the map itself.
        case 2: t.mapVehicles.clear(); break;
        case 3: t = LibraryTask("Picked", -1); break;
        case 4: t = LibraryTask("Picked", 424242); break;
        case 5:
            // One known vehicle is removed for the unknown one added. With 33 entries the task
            // would break the size limit as well, and the row could not tell the two errors apart.
            t.mapVehicles[424242] = "";
            t.mapVehicles.erase(all[0].lVehicleId);
            break;
        case 6: t.nAlarmType = 2; break;
        case 7: t.nCause = 6; break;
        case 8: t.strTaskName.clear(); break;
        case 9: t.strTaskName = std::string(65, 'x'); break;
        default: break;
        }
        QTEST(tsvc()->VehicleAddTaskInfo(t), "code");
        QFETCH(int, code);
        // The seeded tasks were deleted in init, so the count is exactly what this row stored.
        QCOMPARE(TaskCount(), code == 0 ? 1 : 0);
        const auto seen = events.Take();
        QCOMPARE(seen.isEmpty(), code != 0);
        if (code == 0) {
            CVehicleTaskInfo read;
            QCOMPARE(tsvc()->VehicleGetTaskInfo(t.lTaskId, read), 0);
            QCOMPARE(read.nVehicleCount, 32);
            // An edit is checked the same way.
            read.mapVehicles[all[32].lVehicleId] = "";
            // The map now holds the 32 stored vehicles plus the one at index 32, 33 in all.
            // Reading the task again shows that the refused edit left the stored one alone.
            QCOMPARE(tsvc()->VehicleModifyTaskInfo(read), int(SVC_ERR_INVALID_PARAMETER));
            QCOMPARE(tsvc()->VehicleGetTaskInfo(t.lTaskId, read), 0);
            QCOMPARE(read.nVehicleCount, 32);
        }
        // The library exists, so the error expected can come from nothing but the unknown task id.
        CVehicleTaskInfo missing = LibraryTask("Gone", 1);
        missing.lTaskId = 424242;
        QCOMPARE(tsvc()->VehicleModifyTaskInfo(missing), int(SVC_ERR_VEHICLE_TASK_NOT_FOUND));
    }

    // A plate read on a channel against every enabled task in force there.
    void platesMatchEnabledTasks()
    {
        using Svc::Vehicles::kTaskPeriodEnd;
        const long long gate = GateChannel();
        const long long dome = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), CHN_TYPE_VIDEO, 1);
        const QList<CVehicleInfo> black = Members(Library("Blacklist"));
        const QList<CVehicleInfo> staff = Members(Library("Staff cars"));
        const std::string blackPlate = black[0].strPlateNo;
        const std::string staffPlate = staff[0].strPlateNo;
        const std::string stranger = "新Z99999";

        const long long onList = AddTask(LibraryTask("Blacklist", Library("Blacklist")));
        // A not-match task: it reports plates that are not in its library, so a staff car keeps it
        // quiet and a stranger sets it off.
        const long long notStaff = AddTask(LibraryTask("Staff only", Library("Staff cars"), 1));
        const long long picked = AddTask(VehicleTask("Picked", {staff[0]}));
        CVehicleTaskInfo everyone = LibraryTask("Anyone known", 1);
        everyone.nStatus = 0;
        const long long disabled = AddTask(everyone);
        CVehicleTaskInfo expired = LibraryTask("Last year", 1);
        // Ends before the 1700000000 at which the plates are read. The task stays enabled, so its
        // period alone keeps it out of the results.
        expired.nEndTime = 1600000000;
        const long long over = AddTask(expired);
        // AddTask gives -1 on refusal, and an id of -1 would make the missing entries below look
        // right for the wrong reason.
        QVERIFY(onList > 0 && notStaff > 0 && picked > 0 && disabled > 0 && over > 0);

        const auto m = [](long long id) { return QStringLiteral("m%1").arg(id); };
        const auto n = [](long long id) { return QStringLiteral("n%1").arg(id); };
        // The plate is in the Blacklist library, hence the match, and not among the staff cars,
        // hence the not-match. The picked task holds staff[0] alone and stays out.
        QCOMPARE(Matches(gate, blackPlate), (QStringList{m(onList), n(notStaff)}));
        QCOMPARE(Matches(gate, staffPlate), (QStringList{m(picked)}));
        QCOMPARE(Matches(gate, stranger), (QStringList{n(notStaff)}));
        // The period's ends are in force; outside it nothing is.
        QCOMPARE(Matches(gate, stranger, kTaskPeriodEnd), (QStringList{n(notStaff)}));
        QCOMPARE(Matches(gate, stranger, kTaskPeriodEnd + 1), QStringList());
        // A camera that reads no plates raises nothing.
        QCOMPARE(Matches(dome, blackPlate), QStringList());

        // Switching the disabled task on makes it match; off again, not.
        CVehicleTaskInfo t;
        QCOMPARE(tsvc()->VehicleGetTaskInfo(disabled, t), 0);
        t.nStatus = 1;
        QCOMPARE(tsvc()->VehicleModifyTaskInfo(t), 0);
        // Library 1 holds this staff car too, so the task matches as soon as it is enabled. It
        // comes after the picked task, in the order they were added.
        QCOMPARE(Matches(gate, staffPlate), (QStringList{m(picked), m(disabled)}));
        t.nStatus = 0;
        QCOMPARE(tsvc()->VehicleModifyTaskInfo(t), 0);
        QCOMPARE(Matches(gate, staffPlate), (QStringList{m(picked)}));

        // The match names the vehicle, the task's cause and name.
        std::vector<Svc::Vehicles::TaskMatch> found;
        QCOMPARE(Svc::Vehicles::MatchPlate(gate, staffPlate, 1700000000, found), 0);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found[0].lVehicleId, staff[0].lVehicleId);
        QCOMPARE(found[0].nCause, 3);
        QCOMPARE(found[0].strTaskName, std::string("Picked"));
        // An unknown channel is an error, whereas the dome camera above, which exists but reads no
        // plates, gives success with no matches.
        QCOMPARE(Svc::Vehicles::MatchPlate(424242, staffPlate, 1700000000, found), int(SVC_ERR_CAMERA_NOT_FOUND));
    }

    // The site's own tasks watch the gate: a blacklisted car raises a match
    // and, not being a staff car, a not-match; a staff car raises nothing;
    // the alarms go out from the channel to the alarm observers.
    void matchRaisesAlarm()
    {
        // init deleted the site's own tasks, so the service is started afresh to get them back,
        // which also calls for a new login.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        std::list<CVehicleTaskInfo> seeded;
        QCOMPARE(tsvc()->VehicleGetTaskList(seeded), 0);
        QMap<QString, CVehicleTaskInfo> byName;
        for (const CVehicleTaskInfo& t : seeded)
            byName.insert(QString::fromStdString(t.strTaskName), t);
        // QMap returns its keys sorted, so this doesn't depend on the order in which the service
        // lists the tasks.
        QCOMPARE(byName.keys(), (QStringList{"Blacklist at the gate", "Staff cars only at the gate"}));
        const CVehicleTaskInfo black = byName.value("Blacklist at the gate");
        const CVehicleTaskInfo staff = byName.value("Staff cars only at the gate");
        QCOMPARE(black.nAlarmType, 0);
        QCOMPARE(black.lLibId, Library("Blacklist"));
        QCOMPARE(staff.nAlarmType, 1);
        QCOMPARE(staff.lLibId, Library("Staff cars"));

        const long long gate = GateChannel();
        const long long elsewhere = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), CHN_TYPE_VIDEO, 1);
        const std::string blackPlate = Members(Library("Blacklist"))[0].strPlateNo;
        const std::string staffPlate = Members(Library("Staff cars"))[0].strPlateNo;
        AlarmSink sink;
        QCOMPARE(tsvc()->AlarmAttachEvent(&sink), 0);
        std::vector<Svc::Vehicles::TaskMatch> matches;
        std::vector<long long> ids;
        const struct
        {
            long long lChnId;
            std::string strPlate;
            QList<long long> tasks;
        } cases[] = {
            {gate, blackPlate, {black.lTaskId, staff.lTaskId}},
            {gate, staffPlate, {}},
            {gate, "新Z99999", {staff.lTaskId}},
            {elsewhere, "新Z99999", {}},
        };
        // Grows over all the cases in the order the alarms are raised. It ends with three entries,
        // all from the gate: match and not-match for the blacklisted car, then not-match for the
        // stranger.
        QList<QPair<int, long long>> expected;
        for (const auto& c : cases) {
            ids.clear();
            // The same vector is passed in every round without being cleared. The staff car's
            // empty result right after two matches shows that the call starts it over.
            QCOMPARE(Svc::Vehicles::RaiseMatchAlarms(c.lChnId, c.strPlate, 1700000000, matches, &ids), 0);
            QList<long long> tasks;
            for (const auto& m : matches) {
                tasks << m.lTaskId;
                expected << qMakePair(int(m.nAlarmType == 0 ? ALARM_TYPE_VEHICLE_MATCH : ALARM_TYPE_VEHICLE_NOT_MATCH), c.lChnId);
            }
            QCOMPARE(tasks, c.tasks);
            // One alarm id must come back for each match, which is why the ids are cleared before
            // each round.
            QCOMPARE(ids.size(), matches.size());
        }
        // No task, no alarm.
        std::list<CBatchTaskResult> del{CBatchTaskResult(black.lTaskId, 0), CBatchTaskResult(staff.lTaskId, 0)};
        QCOMPARE(tsvc()->VehicleDeleteTaskInfoList(del), 0);
        QCOMPARE(Svc::Vehicles::RaiseMatchAlarms(gate, "新Z99999", 1700000000, matches, &ids), 0);
        QVERIFY(matches.empty());
        // Alarms reach the sink after the raising call has returned, so comparing without this
        // wait could find the list incomplete.
        QVERIFY(Svc::Alarms::WaitIdle(5000));
        std::unique_lock<std::mutex> lock(sink.mutex);
        // An exact comparison, so an alarm for the staff car, for the other camera or for the
        // deleted tasks would fail it as well.
        QCOMPARE(sink.seen, expected);
        // Released before detaching, so a delivery still waiting for the mutex in OnNotify can't
        // hold the detach up.
        lock.unlock();
        QCOMPARE(tsvc()->AlarmDetachEvent(&sink), 0);
    }

    void makes()
    {
        // The entry put in first must be gone afterwards: there are 30 ids and the front one
        // resolves to a make. This call replaces the list, where VehicleGetTaskList appends to it.
        std::list<QString> ids{QStringLiteral("kept")};
        QCOMPARE(tsvc()->VehicleGetCarLogoIdList(ids), 0);
        QCOMPARE(int(ids.size()), 30);
        QString name;
        QCOMPARE(tsvc()->VehicleGetCarLogoName(ids.front(), name), 0);
        QCOMPARE(name, QStringLiteral("Audi"));
        QCOMPARE(tsvc()->VehicleGetCarLogoName(QStringLiteral("nope"), name), int(SVC_ERR_OBJECT_NOT_FOUND));
    }
};

CORVANE_TEST(TestVehicleTasks)

#include "tst_vehicletasks.moc"
