// Recording schedules in the service: templates and camera plans stored and
// checked, centre recordings following a changed plan from the change on,
// and copying a plan to cameras as a background batch (event 72).
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Store.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QScopeGuard>
#include <QtTest/QtTest>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <sqlite3.h>

namespace RecPlanTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Cameras of a device count from 1. The 0 selects its camera channels; seededTemplatesAndPlans()
// passes 2 there to get a channel that is no camera.
long long Camera(const char* szDevice, int nIndex = 1)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nIndex);
}

// A plan of periods "hh:mm:ss-hh:mm:ss" on every day, the holiday row included.
CPlanBean EveryDay(const QStringList& listPeriods)
{
    // Period k goes into section k of each day, so the list must not be longer than a day's
    // sections. An empty list gives a plan without periods.
    CPlanBean plan;
    for (CDayPlanBean& day : plan.oDays)
        for (int k = 0; k < listPeriods.size(); ++k) {
            // The text is split but not checked, so that malformed periods reach the service:
            // "8h-9h" becomes "8h" and "9h". value() gives an empty string where a part is
            // missing.
            const QStringList b = listPeriods[k].split(QLatin1Char('-'));
            day.oSections[k].strStartTime = b.value(0).toStdString();
            day.oSections[k].strEndTime = b.value(1).toStdString();
        }
    return plan;
}

// Fields not set here, the storage among them, keep the bean's defaults.
CLocalRecordPlanBean Record(const CPlanBean& plan, int nEnable = 1)
{
    CLocalRecordPlanBean r;
    r.nEnable = nEnable;
    r.oPlan = plan;
    return r;
}

// Takes the plan by value, so a temporary from Record() can be passed and the service still gets a
// named object.
int SetPlan(long long lChn, CLocalRecordPlanBean plan)
{
    return svc()->CameraSetLocalRecordPlan(lChn, plan);
}

// An exception day with the one period 10:00 to 12:00.
CExPlanBean Holiday(const char* szDate)
{
    CExPlanBean ex;
    ex.strDate = szDate;
    ex.oSections[0].strStartTime = "10:00:00";
    ex.oSections[0].strEndTime = "12:00:00";
    return ex;
}

// What the batch events of group 14 said, copied off the service's thread.
struct BatchEvents : IObserver<CEventBean>
{
    // Guards both lists: the service's thread appends while the test reads. Tests that read them
    // without the lock detach the observer first.
    std::mutex mutex;
    std::condition_variable arrived;
    QList<QPair<int, QList<long long>>> started; // batch id, cameras
    QList<CNewSubRecplanBean> results;

    void OnNotify(CEventBean* p) override
    {
        // Other kinds of event carry other things in their parameters, so the casts below hold
        // only for this type.
        if (p->nType != SVC_EVENT_BACKGROUND_TASK)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        // lParam3 tells the stage and with it what lParam2 points to: at 2 the list of cameras,
        // with the batch id in lParam1, at 3 the result of one camera. Both are copied here, since
        // the pointers are not kept past the call.
        if (p->lParam3 == 2) {
            const auto* ids = reinterpret_cast<const std::list<long long>*>(p->lParam2);
            started.append({static_cast<int>(p->lParam1), QList<long long>(ids->begin(), ids->end())});
        } else if (p->lParam3 == 3) {
            results.append(*reinterpret_cast<const CNewSubRecplanBean*>(p->lParam2));
            // Wakes the copier process, which sleeps until there is a result to print; the other
            // tests poll ResultCount().
            arrived.notify_all();
        }
    }
    // Takes the lock, so it can be polled while the batch is still reporting.
    int ResultCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return results.size();
    }
};

struct Piece
{
    // Begin and end are both recorded seconds.
    long long begin;
    long long end;
};

// The recorded runs in time order.
QList<Piece> CentreRecordings(long long lChn, long long nBegin, long long nEnd)
{
    std::list<CRecordBean> list;
    const int rc = svc()->AvSearchRecord(lChn, RECORD_SRC_CENTER, RECORD_TYPE_ALL, static_cast<N_TIME_T>(nBegin),
                                         static_cast<N_TIME_T>(nEnd), list);
    // A failed search gives an empty list too, so a test that expects recordings must check that
    // it got some.
    QList<Piece> out;
    if (rc != 0)
        return out;
    // Pieces typed by what happened in them join into the runs they cut.
    for (const CRecordBean& r : list) {
        const Piece p{static_cast<long long>(r.nBeginTime), static_cast<long long>(r.nEndTime)};
        // Pieces that touch or overlap are joined: 100..199 followed by 200..250 becomes 100..250,
        // while one that begins at 201 starts a new run. This needs the search to answer in order
        // of begin. The larger end is kept because a piece may lie inside the run before it.
        if (!out.isEmpty() && p.begin <= out.last().end + 1)
            out.last().end = std::max(out.last().end, p.end);
        else
            out.append(p);
    }
    return out;
}

// The device time a camera's latest plan change took effect.
long long LastChange(long long lChn)
{
    sqlite3* db = Svc::Store::Instance().Db();
    // Ordered by id and not by since, so of two changes in the same second the one stored later is
    // taken. A camera without a change gives -1.
    Svc::Stmt st(db, "SELECT since FROM rec_plan_history WHERE chn_id=?1 ORDER BY id DESC LIMIT 1");
    st.Bind(1, lChn);
    return st.Step() ? st.Int64(0) : -1;
}

// The plans of these cameras as the service answers them.
QList<CLocalRecordPlanBean> Plans(const QList<long long>& listChn)
{
    // The plans stand in the order of listChn; Changed() pairs them with an earlier call by
    // position.
    QList<CLocalRecordPlanBean> plans;
    for (long long chn : listChn) {
        CLocalRecordPlanBean plan;
        SVC_EXPECT(svc()->CameraGetLocalRecordPlan(chn, plan));
        plans << plan;
    }
    return plans;
}

bool SamePlan(const CLocalRecordPlanBean& a, const CLocalRecordPlanBean& b)
{
    // Compares what a user plans: the switch, the periods and holidays, and the storage.
    // nHolidaySupport is left out, as it tells what the camera offers.
    return a.nEnable == b.nEnable && a.oPlan == b.oPlan && a.oStoreSrc.nSrcType == b.oStoreSrc.nSrcType
           && a.oStoreSrc.lSrcId == b.oStoreSrc.lSrcId;
}

// The cameras whose plan is not the one they had.
QStringList Changed(const QList<long long>& listChn, const QList<CLocalRecordPlanBean>& listBefore)
{
    // listBefore must be Plans() of the same list taken earlier, since it is indexed without a
    // check. The ids come back as text, so a failed comparison names the cameras.
    QStringList changed;
    const QList<CLocalRecordPlanBean> now = Plans(listChn);
    for (int i = 0; i < listChn.size(); ++i)
        if (i >= now.size() || !SamePlan(now[i], listBefore[i]))
            changed << QString::number(listChn[i]);
    return changed;
}

// The 34 cameras of the wall recorder of the "alarms" site: one device's,
// as the Copy To dialog offers them.
QList<long long> WallCameras()
{
    QList<long long> cameras;
    for (int i = 1; i <= 34; ++i)
        cameras << Camera("Camera Wall NVR", i);
    return cameras;
}

// Set to 1 in the environment of the child process. It swaps the roles: the kill test skips itself
// there, and the copier, skipped in a normal run, does its work.
const char* const kCopierChild = "CORVANE_COPIER_CHILD";

// Each test gets a fresh service and an admin session, so no test sees plans another one stored.
// Tests that need a fixed time set the clock themselves.
class TestRecPlans : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    // Runs after a failed test as well, so a clock set by one test does not carry over into the
    // next.
    void cleanup()
    {
        SimControl::SetClock(0);
    }

    void seededTemplatesAndPlans()
    {
        std::list<long long> ids;
        QCOMPARE(svc()->TempQueryElement(ids), 0);
        QCOMPARE(QList<long long>(ids.begin(), ids.end()), (QList<long long>{1, 2, 3, 4, 5, 6}));
        CPlanTemplateBean allDay;
        QCOMPARE(svc()->TempGetElement(1, allDay), 0);
        // A period up to midnight ends at 24:00:00 of its own day.
        QCOMPARE(allDay.oPlan.oDays[3].oSections[0].strEndTime, std::string("24:00:00"));
        CPlanTemplateBean business;
        QCOMPARE(svc()->TempGetElement(4, business), 0);
        QCOMPARE(business.oPlan.oHolidays.size(), size_t(2));
        // Id 7 may be stored, as 19 is in the next test, but has not been yet, so asking for it
        // finds nothing.
        QCOMPARE(svc()->TempGetElement(7, business), int(SVC_ERR_OBJECT_NOT_FOUND));

        // A centre-recorded camera records 06:00 to 22:00; a recorder's camera
        // offers holidays and storage, a stand-alone camera neither.
        CLocalRecordPlanBean a1;
        QCOMPARE(svc()->CameraGetLocalRecordPlan(Camera("NVR Building A"), a1), 0);
        QCOMPARE(a1.nEnable, 1);
        QCOMPARE(a1.nHolidaySupport, 1);
        QCOMPARE(a1.oPlan.oDays[1].oSections[0].strStartTime, std::string("06:00:00"));
        CLocalRecordPlanBean fisheye;
        QCOMPARE(svc()->CameraGetLocalRecordPlan(Camera("Hall Fisheye"), fisheye), 0);
        QCOMPARE(fisheye.nEnable, 0);
        QCOMPARE(fisheye.nHolidaySupport, 0);
        // A channel of the same recorder that is not a camera is answered as an unknown camera.
        QCOMPARE(svc()->CameraGetLocalRecordPlan(TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 2, 1), fisheye),
                 int(SVC_ERR_CAMERA_NOT_FOUND));
    }

    void templatesStoredAndRefused()
    {
        CPlanTemplateBean t;
        t.lId = 3;
        // Characters outside ASCII have to come back unchanged as well.
        t.strName = "夜间 Patrol";
        t.oPlan = EveryDay({"20:00:00-24:00:00"});
        t.oPlan.oHolidays.push_back(Holiday("2027-12-25"));
        QCOMPARE(svc()->TempModifyElement(t), 0);
        CPlanTemplateBean back;
        QCOMPARE(svc()->TempGetElement(3, back), 0);
        QVERIFY(back == t);

        // A new id of the twenty is stored on its first save.
        t.lId = 19;
        QCOMPARE(svc()->TempModifyElement(t), 0);
        // Each entry is tried with the plan just accepted, so the id or the name alone is the
        // reason for the refusal. Ids end at 19, which puts 20 just outside.
        const struct
        {
            long long id;
            const char* name;
            int code;
        } refused[] = {
            {20, "x", SVC_ERR_INVALID_PARAMETER},
            {-1, "x", SVC_ERR_INVALID_PARAMETER},
            {1, "x", SVC_ERR_INVALID_PARAMETER}, // "All Day" is fixed
            {2, "x", SVC_ERR_INVALID_PARAMETER}, // "Work Day" too
            {5, "   ", SVC_ERR_INVALID_PARAMETER},
            {5, "a\nb", SVC_ERR_INVALID_PARAMETER},
        };
        for (const auto& r : refused) {
            CPlanTemplateBean bad = t;
            bad.lId = r.id;
            bad.strName = r.name;
            QCOMPARE(svc()->TempModifyElement(bad), r.code);
        }
        CPlanTemplateBean longName = t;
        longName.lId = 5;
        // One character more than 64; the length has a code of its own, apart from the one for bad
        // names.
        longName.strName = std::string(65, 'n');
        QCOMPARE(svc()->TempModifyElement(longName), int(SVC_ERR_NAME_TOO_LONG));
        CPlanTemplateBean five;
        QCOMPARE(svc()->TempGetElement(5, five), 0);
        // None of the refused saves to id 5 left a trace: the template still has its empty name.
        QVERIFY(five.strName.empty());

        // The same template was stored a moment ago, so the error can come only from the failure
        // set up here.
        SimControl::FailNext("TempModifyElement", SVC_ERR_DB_OPERATION_FAILED);
        QCOMPARE(svc()->TempModifyElement(t), int(SVC_ERR_DB_OPERATION_FAILED));
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        // The operator may not store templates, even one the admin has just saved; the same goes
        // for camera plans below.
        QCOMPARE(svc()->TempModifyElement(t), int(SVC_ERR_NO_DEVICE_PERMISSION));
        CLocalRecordPlanBean plan;
        QCOMPARE(svc()->CameraSetLocalRecordPlan(Camera("NVR Building A"), plan), int(SVC_ERR_NO_DEVICE_PERMISSION));
    }

    // The rows cover the rules for a plan: periods in 15-minute steps that may touch but not
    // overlap, a switch of 0 or 1, and at most sixteen different, existing dates written as
    // yyyy-mm-dd.
    void cameraPlanChecks_data()
    {
        QTest::addColumn<QString>("camera");
        QTest::addColumn<QStringList>("periods");
        QTest::addColumn<QStringList>("holidays");
        QTest::addColumn<int>("enable");
        QTest::addColumn<int>("code");
        const QString nvr = QStringLiteral("NVR Building A");
        const QString ipc = QStringLiteral("Hall Fisheye");
        const QStringList none;
        QTest::newRow("two periods") << nvr << QStringList{"08:00:00-12:00:00", "13:00:00-24:00:00"} << none << 1 << 0;
        QTest::newRow("touching periods") << nvr << QStringList{"08:00:00-12:00:00", "12:00:00-13:00:00"} << none << 1 << 0;
        // 23:59:59 is on no 15-minute step but is accepted as the end of a day.
        QTest::newRow("end of day text") << nvr << QStringList{"22:00:00-23:59:59"} << none << 1 << 0;
        QTest::newRow("switched off") << nvr << none << none << 0 << 0;
        QTest::newRow("overlap") << nvr << QStringList{"08:00:00-12:00:00", "11:45:00-13:00:00"} << none << 1 << 2;
        QTest::newRow("inside another") << nvr << QStringList{"08:00:00-18:00:00", "09:00:00-10:00:00"} << none << 1 << 2;
        QTest::newRow("start after end") << nvr << QStringList{"10:00:00-09:00:00"} << none << 1 << 2;
        QTest::newRow("not a 15-minute step") << nvr << QStringList{"08:10:00-09:00:00"} << none << 1 << 2;
        // 24:15 is on a 15-minute step, so it is the end of the day that rules it out.
        QTest::newRow("past the day") << nvr << QStringList{"08:00:00-24:15:00"} << none << 1 << 2;
        QTest::newRow("no time") << nvr << QStringList{"8h-9h"} << none << 1 << 2;
        QTest::newRow("enable 2") << nvr << none << none << 2 << 2;
        QTest::newRow("holiday dates") << nvr << none << QStringList{"2027-01-01", "2027-05-01"} << 1 << 0;
        QTest::newRow("same date twice") << nvr << none << QStringList{"2027-01-01", "2027-01-01"} << 1 << 2;
        QTest::newRow("no such date") << nvr << none << QStringList{"2027-02-30"} << 1 << 2;
        QTest::newRow("date text") << nvr << none << QStringList{"2027-1-5"} << 1 << 2;
        QStringList seventeen;
        // Seventeen valid, different dates, so nothing but their number can be refused; the first
        // sixteen alone are accepted.
        for (int d = 1; d <= 17; ++d)
            seventeen << QStringLiteral("2027-03-%1").arg(d, 2, 10, QLatin1Char('0'));
        QTest::newRow("seventeen dates") << nvr << none << seventeen << 1 << 2;
        QTest::newRow("sixteen dates") << nvr << none << QStringList(seventeen.mid(0, 16)) << 1 << 0;
        QTest::newRow("holidays on a camera without them") << ipc << none << QStringList{"2027-01-01"} << 1 << 2;
        // The plan itself is valid, so the code comes from the camera's state.
        QTest::newRow("offline camera") << QStringLiteral("Loading Bay Camera") << none << none << 1 << int(SVC_ERR_CAMERA_OFFLINE);
    }
    void cameraPlanChecks()
    {
        QFETCH(QString, camera);
        QFETCH(QStringList, periods);
        QFETCH(QStringList, holidays);
        QFETCH(int, enable);
        QFETCH(int, code);
        // The converted bytes live until the whole statement is done, so the pointer is good for
        // the call.
        const long long chn = Camera(camera.toUtf8().constData());
        CLocalRecordPlanBean before;
        QCOMPARE(svc()->CameraGetLocalRecordPlan(chn, before), 0);
        CLocalRecordPlanBean plan = Record(EveryDay(periods), enable);
        for (const QString& d : holidays) {
            CExPlanBean ex;
            // The date travels as text, which lets 2027-02-30 reach the service. The holiday
            // itself has no periods.
            ex.strDate = d.toStdString();
            plan.oPlan.oHolidays.push_back(ex);
        }
        QCOMPARE(svc()->CameraSetLocalRecordPlan(chn, plan), code);
        CLocalRecordPlanBean after;
        QCOMPARE(svc()->CameraGetLocalRecordPlan(chn, after), 0);
        // Stored exactly as given, or not at all.
        QVERIFY(after.oPlan == (code == 0 ? plan.oPlan : before.oPlan));
        // The switch is checked apart from the periods, so a refused request may not change it on
        // its own either.
        QCOMPARE(after.nEnable, code == 0 ? enable : before.nEnable);
    }

    // A camera planned off from noon records nothing after noon; what it
    // recorded before stays.
    void centreRecordingFollowsAChangedPlan()
    {
        SimControl::SetClock(QDateTime(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC).toSecsSinceEpoch());
        const long long chn = Camera("NVR Building A");
        QCOMPARE(SetPlan(chn, Record(EveryDay({"06:00:00-22:00:00"}))), 0);
        // Read back from the history because it is device time, which can be hours away from the
        // clock set above.
        const long long noon = LastChange(chn);
        QVERIFY(noon > 0);
        // Midnight of the device's day: the remainder by 86400 is the time of day.
        const long long dayStart = noon - noon % 86400;
        // Starts a day earlier, so there are recordings from before the change to compare with
        // later.
        const QList<Piece> before = CentreRecordings(chn, dayStart - 86400, noon - 1);
        QVERIFY(!before.isEmpty());

        QCOMPARE(SetPlan(chn, Record(CPlanBean(), 0)), 0);
        const long long off = LastChange(chn);
        // Without moving on there would be no time after the change in which a recording could
        // wrongly appear.
        SimControl::AdvanceClock(4 * 3600);
        const QList<Piece> after = CentreRecordings(chn, dayStart - 86400, off + 4 * 3600);
        QVERIFY(!after.isEmpty());
        for (const Piece& p : after)
            QVERIFY2(p.end < off, qPrintable(QStringLiteral("recorded %1..%2 after %3").arg(p.begin).arg(p.end).arg(off)));
        // The same number of runs with the same begins: nothing was added and nothing earlier was
        // lost. Ends are not compared, since the run cut off by the change may have grown until
        // then.
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QCOMPARE(after[i].begin, before[i].begin);
    }

    // A camera the centre never recorded records its plan's periods from the change on.
    void newPlanRecordsItsPeriods()
    {
        SimControl::SetClock(QDateTime(QDate(2026, 6, 10), QTime(3, 0), Qt::UTC).toSecsSinceEpoch());
        const long long chn = Camera("Hall Fisheye");
        // The range takes in any time the test could use, so the camera really starts without
        // centre recordings.
        QVERIFY(CentreRecordings(chn, 0, 2000000000).isEmpty());
        // The camera's own hour (its time zone is the site's), early enough
        // in its day for two periods after it.
        QCOMPARE(SetPlan(chn, Record(CPlanBean(), 0)), 0);
        long long since = LastChange(chn);
        // The second period ends at h + 3:30 and must stay within the day. From hour 19 on the
        // clock moves past midnight: at hour 20 it goes 4 hours ahead, to hour 0. The plan is then
        // set again to get a change in the new day.
        if (since % 86400 / 3600 > 18) {
            SimControl::AdvanceClock((24 - since % 86400 / 3600) * 3600);
            QCOMPARE(SetPlan(chn, Record(CPlanBean(), 0)), 0);
            since = LastChange(chn);
        }
        const long long dayStart = since - since % 86400;
        const int h = static_cast<int>(since % 86400 / 3600);
        // Pads both numbers to two digits: 9 and 0 give "09:00:00".
        const auto text = [](int nHour, int nMinute) { return QStringLiteral("%1:%2:00").arg(nHour, 2, 10, QLatin1Char('0')).arg(nMinute, 2, 10, QLatin1Char('0')); };
        // Before the change (the hour it happens in) nothing; then two periods.
        QCOMPARE(SetPlan(
                     chn, Record(EveryDay({text(h, 0) + QLatin1Char('-') + text(h + 1, 0), text(h + 2, 0) + QLatin1Char('-') + text(h + 3, 30)}))),
                 0);
        QCOMPARE(LastChange(chn), since); // the same second: the later change holds
        // Five hours reach past the end of the second period, which is at most three and a half
        // hours after the hour of the change.
        SimControl::AdvanceClock(5 * 3600);
        const QList<Piece> pieces = CentreRecordings(chn, dayStart, dayStart + 86399);
        QCOMPARE(pieces.size(), 2);
        // The first period opens at the full hour, but the camera was planned off until the
        // change, so recording starts there.
        QCOMPARE(pieces[0].begin, since);
        // Ends are the last recorded second, hence the - 1. With h = 11 the periods are 11:00 to
        // 12:00 and 13:00 to 14:30, and the runs end at 11:59:59 and 14:29:59.
        QCOMPARE(pieces[0].end, dayStart + (h + 1) * 3600 - 1);
        QCOMPARE(pieces[1].begin, dayStart + (h + 2) * 3600);
        QCOMPARE(pieces[1].end, dayStart + (h + 3) * 3600 + 1800 - 1);
    }

    // One camera of the list is off line: its result says so, the others
    // take the plan, and the batch is announced first with its cameras.
    void copyReportsEveryCamera()
    {
        BatchEvents events;
        QCOMPARE(svc()->AttachServiceEvent(&events, EVENT_GROUP_TASK), 0);
        const long long a2 = Camera("NVR Building A", 2);
        const long long a3 = Camera("NVR Building A", 3);
        const long long offline = Camera("Loading Bay Camera");
        // The second a2 must be dropped: three results are expected below, and the announced list
        // keeps the order of first mention.
        std::list<long long> cameras{a2, offline, a3, a2};
        CLocalRecordPlanBean plan = Record(EveryDay({"07:00:00-19:00:00"}));
        QCOMPARE(svc()->CopyRecplan(cameras, plan, 0), 0);
        // The copy runs in the background, so the call above returns before the cameras have been
        // dealt with.
        QTRY_COMPARE_WITH_TIMEOUT(events.ResultCount(), 3, 10000);
        // Detached before the lists are read, as the checks below do not take the lock.
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_TASK));
        QCOMPARE(events.started.size(), 1);
        QCOMPARE(events.started[0].second, (QList<long long>{a2, offline, a3}));
        QMap<long long, int> results;
        for (const CNewSubRecplanBean& r : events.results) {
            QCOMPARE(r.nBatchId, events.started[0].first);
            // lDevId holds the id of the camera here, the same id CopyRecplan() was given.
            results[r.lDevId] = r.nResult;
        }
        // The fallback of -1 keeps a camera without a result from passing as a success.
        QCOMPARE(results.value(a2, -1), 0);
        QCOMPARE(results.value(a3, -1), 0);
        QCOMPARE(results.value(offline, -1), int(SVC_ERR_CAMERA_OFFLINE));
        CLocalRecordPlanBean stored;
        QCOMPARE(svc()->CameraGetLocalRecordPlan(a3, stored), 0);
        QVERIFY(stored.oPlan == plan.oPlan);
        QCOMPARE(svc()->CameraGetLocalRecordPlan(offline, stored), 0);
        // The camera off line can still be asked for its plan, and it is not the copied one.
        QVERIFY(stored.oPlan != plan.oPlan);

        // A request that cannot be carried out is refused at once.
        std::list<long long> empty;
        // These codes come from the call itself and not from an event: an empty list and a plan
        // with overlapping periods start no batch.
        QCOMPARE(svc()->CopyRecplan(empty, plan, 0), int(SVC_ERR_INVALID_PARAMETER));
        CLocalRecordPlanBean overlapping = Record(EveryDay({"07:00:00-19:00:00", "18:00:00-20:00:00"}));
        QCOMPARE(svc()->CopyRecplan(cameras, overlapping, 0), int(SVC_ERR_INVALID_PARAMETER));
    }

    // Stops a copy under way and expects a result for each of the 16 cameras all the same, with an
    // error for those not reached.
    void stoppedCopyAnswersForTheRest()
    {
        BatchEvents events;
        QCOMPARE(svc()->AttachServiceEvent(&events, EVENT_GROUP_TASK), 0);
        std::list<long long> cameras;
        for (int i = 1; i <= 16; ++i)
            cameras.push_back(Camera("NVR Building A", i));
        CLocalRecordPlanBean plan = Record(EveryDay({"07:00:00-19:00:00"}));
        QCOMPARE(svc()->CopyRecplan(cameras, plan, 0), 0);
        // Waits for one result, so that the batch is known and at least one camera has been dealt
        // with before the stop.
        QTRY_VERIFY_WITH_TIMEOUT(events.ResultCount() >= 1, 10000);
        int batch = 0;
        {
            // The batch is still running and may append, so the lock is needed here.
            std::lock_guard<std::mutex> lock(events.mutex);
            batch = events.started.value(0).first;
        }
        QCOMPARE(svc()->StopCopyRecPlan(batch), 0);
        QTRY_COMPARE_WITH_TIMEOUT(events.ResultCount(), 16, 10000);
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_TASK));
        int failed = 0;
        for (const CNewSubRecplanBean& r : events.results)
            failed += r.nResult != 0;
        // Both bounds matter: some cameras must have been stopped and some must have been done, or
        // the test shows nothing about a copy cut in the middle.
        QVERIFY(failed > 0);
        QVERIFY(failed < 16);
        // The batch may outlive its last result for a moment, so this is retried until its id is
        // unknown.
        QTRY_COMPARE(svc()->StopCopyRecPlan(batch), int(SVC_ERR_OBJECT_NOT_FOUND));
        // What the user stopped stands as it went, also after a restart.
        QMap<long long, int> results;
        for (const CNewSubRecplanBean& r : events.results)
            results[r.lDevId] = r.nResult;
        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(svc()->StartupService(), 0);
        // The restart ended the session, and plans can be read only after a new login.
        QCOMPARE(TestEnv::Login("admin"), 0);
        for (long long chn : cameras) {
            CLocalRecordPlanBean stored;
            QCOMPARE(svc()->CameraGetLocalRecordPlan(chn, stored), 0);
            // Checks both directions: a camera has the copied plan exactly when its result was 0.
            QCOMPARE(stored.oPlan == plan.oPlan, results.value(chn, -1) == 0);
        }
    }

    // A copy the service's stop cuts off is undone as a whole: every camera
    // has the plan it had before, except one changed by hand since the copy
    // reached it, which keeps that change.
    void copyCutByTheServiceStopIsUndone()
    {
        BatchEvents events;
        QCOMPARE(svc()->AttachServiceEvent(&events, EVENT_GROUP_TASK), 0);
        QList<long long> cameras;
        for (int i = 1; i <= 16; ++i)
            cameras << Camera("NVR Building A", i);
        // The state the undo has to bring back, taken before the copy starts.
        const QList<CLocalRecordPlanBean> before = Plans(cameras);
        std::list<long long> list(cameras.begin(), cameras.end());
        CLocalRecordPlanBean plan = Record(EveryDay({"07:00:00-19:00:00"}));
        QCOMPARE(svc()->CopyRecplan(list, plan, 0), 0);
        // Two cameras at least: one is changed by hand below, and another must be left for the
        // undo to put back.
        QTRY_VERIFY_WITH_TIMEOUT(events.ResultCount() >= 2, 10000);
        CNewSubRecplanBean first;
        {
            std::lock_guard<std::mutex> lock(events.mutex);
            first = events.results.first();
        }
        QCOMPARE(first.nResult, 0);
        const long long byHand = first.lDevId;
        CLocalRecordPlanBean own = Record(EveryDay({"20:00:00-22:00:00"}));
        // Set while the copy may still be running, on a camera it has already passed.
        QCOMPARE(SetPlan(byHand, own), 0);
        // Proves that the copy did change something, without which the comparison after the
        // restart would hold by itself.
        QVERIFY(Changed(cameras, before).size() >= 2);
        // The observer is local to this test and must be off before the service goes down.
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_TASK));

        SVC_VERIFY(svc()->CleanupService());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // The undo spares exactly the camera changed by hand, and the check below shows that it
        // has the new plan, not the copied one.
        QCOMPARE(Changed(cameras, before), QStringList{QString::number(byHand)});
        CLocalRecordPlanBean kept;
        QCOMPARE(svc()->CameraGetLocalRecordPlan(byHand, kept), 0);
        QVERIFY(kept.oPlan == own.oPlan);
        QVERIFY(TestEnv::ReadServiceLog().contains(QLatin1String("was cut off")));
    }

    // A copy to 34 cameras killed after three of them took the plan: the
    // next start puts those three back, and the copy is gone.
    void killedCopyIsUndoneAtTheNextStart()
    {
        // The child is this same program, so without this it could start a copier of its own.
        if (qEnvironmentVariable(kCopierChild) == QLatin1String("1"))
            QSKIP("runs as the copier");
        // The child sets up the same "alarms" site, so camera ids and first plans agree, and the
        // plans read here can later be compared with the child's store.
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        const QList<long long> cameras = WallCameras();
        const QList<CLocalRecordPlanBean> before = Plans(cameras);
        QCOMPARE(before.size(), 34);

        // A directory of its own keeps the child's store apart from the one this process has open.
        const QString childData = TestEnv::DataDir() + QStringLiteral("copier/");
        QVERIFY(QDir().mkpath(childData));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCopierChild), QStringLiteral("1"));
        // Passed under a separate name; copy() puts it into CORVANE_DATA_DIR before it starts its
        // service.
        env.insert(QStringLiteral("CORVANE_CHILD_DATA"), childData);
        child.setProcessEnvironment(env);
        // The argument picks the copier class out of this program.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("TestRecPlanCopier")});
        QVERIFY(child.waitForStarted());
        int taken = 0;
        // Ends after three stored plans, or when the child stays silent for 30 seconds.
        while (taken < 3 && child.waitForReadyRead(30000)) {
            // Only whole lines are taken, since a read may end in the middle of one. Other output
            // of the child's test run fails the check on the three words.
            while (child.canReadLine()) {
                const QList<QByteArray> words = child.readLine().trimmed().split(' ');
                // "result <camera> <code>", sent once the camera's plan is stored.
                if (words.size() == 3 && words[0] == "result" && words[2] == "0")
                    ++taken;
            }
        }
        QCOMPARE(taken, 3);
        QVERIFY(child.processId() > 0); // pid 0 would signal the test runner too
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());

        // The killed process's store, started again.
        const QByteArray own = qgetenv("CORVANE_DATA_DIR");
        // Set up before the directory is switched, so a check that fails below still restores it.
        // The service stops first, while the variable still names the directory it is using.
        const auto back = qScopeGuard([&] {
            CodeNotChecked(svc()->CleanupService());
            qputenv("CORVANE_DATA_DIR", own);
        });
        // This process's own service has to be down before the variable changes, as the next start
        // is to open the child's store.
        SVC_VERIFY(svc()->CleanupService());
        qputenv("CORVANE_DATA_DIR", childData.toUtf8());
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(Changed(cameras, before), QStringList());
        // Neither the copy nor its undo notes may remain, or a later start would find them again.
        // The statement is declared after the guard and so is destroyed before the guard stops the
        // service.
        Svc::Stmt left(Svc::Store::Instance().Db(), "SELECT (SELECT COUNT(*) FROM rec_plan_copies) + (SELECT COUNT(*) FROM rec_plan_copy_undo)");
        QVERIFY(left.Step());
        QCOMPARE(left.Int(0), 0);
    }
};

// Not a test of its own: the process the kill test cuts off. It copies a
// plan to the wall recorder's 34 cameras and prints each camera's result.
class TestRecPlanCopier : public QObject
{
    Q_OBJECT
private slots:
    void copy()
    {
        // Keeps the class out of a normal run, where no parent reads its output.
        if (qEnvironmentVariable(kCopierChild) != QLatin1String("1"))
            QSKIP("only as the child of the kill test");
        // Must come before FreshService(), or the child would set up its site in the directory it
        // inherited from its parent.
        qputenv("CORVANE_DATA_DIR", qgetenv("CORVANE_CHILD_DATA"));
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        BatchEvents events;
        QCOMPARE(svc()->AttachServiceEvent(&events, EVENT_GROUP_TASK), 0);
        const QList<long long> cameras = WallCameras();
        std::list<long long> list(cameras.begin(), cameras.end());
        CLocalRecordPlanBean plan = Record(EveryDay({"07:00:00-19:00:00"}));
        QCOMPARE(svc()->CopyRecplan(list, plan, 0), 0);
        int printed = 0;
        while (printed < cameras.size()) {
            std::unique_lock<std::mutex> lock(events.mutex);
            // The condition is tested under the lock before sleeping, so a result that arrived
            // while the loop was not waiting is not missed. One wake-up may stand for several
            // results, which the loop below prints together.
            events.arrived.wait(lock, [&] { return events.results.size() > printed; });
            for (; printed < events.results.size(); ++printed) {
                std::printf("result %lld %d\n", events.results[printed].lDevId, events.results[printed].nResult);
                // Output to a pipe is buffered in blocks; without the flush the parent would see
                // the results late, long after the third camera.
                std::fflush(stdout);
            }
        }
        // Detached before events goes out of scope, since the service holds a pointer to it.
        SVC_VERIFY(svc()->DetachServiceEvent(&events, EVENT_GROUP_TASK));
    }
};

// Both classes are registered in one program, which is what lets the kill test start the copier by
// name.
CORVANE_TEST(TestRecPlans)
CORVANE_TEST(TestRecPlanCopier)

} // namespace RecPlanTests

#include "tst_recplans.moc"
