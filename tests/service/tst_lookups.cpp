#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"
#include "wallsite.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "alarms/Alarms.h"
#include "core/Store.h"
#include "views/PlanRules.h"
#include "walls/WallStore.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <functional>
#include <map>
#include <sqlite3.h>

namespace LookupTests {

CServiceManager* Manager() { return CServiceManager::GetInstance(); }

// Every table of the store with a digest of its rows, to tell which ones a
// call changed. Read with no fault armed.
QMap<QString, QByteArray> StoreDigest()
{
    sqlite3* db = Svc::Store::Instance().Db();
    QStringList tables;
    {
        Svc::Stmt st(db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'");
        while (st.Step())
            tables << st.QText(0);
    }
    QMap<QString, QByteArray> digest;
    for (const QString& table : tables) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            continue;
        QStringList rows;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cols;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const void* p = sqlite3_column_blob(st, c);
                cols << QString::fromLatin1(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, c)).toHex());
            }
            rows << cols.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        rows.sort();
        digest[table] = QCryptographicHash::hash(rows.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1);
    }
    return digest;
}

QStringList ChangedTables(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after)
{
    QStringList changed;
    // The operation log records the refused attempt; that is its purpose
    // (with its counts of entries).
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key()) != it.value() && it.key() != QLatin1String("oplog") && it.key() != QLatin1String("oplog_counts"))
            changed << it.key();
    return changed;
}

CVideoWallSceneWndBean ShownWindowNo(WALL_ID wall, int number)
{
    CVideoWallScene scene;
    SVC_EXPECT(Manager()->VideoWallGetCurScene(wall, 0, scene));
    for (const CVideoWallSceneWndBean& w : scene.listWnd)
        if (w.nWndNo == number)
            return w;
    return CVideoWallSceneWndBean();
}

int TaskRuns()
{
    Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT COUNT(*) FROM alarm_task_runs");
    return st.Step() ? st.Int(0) : -1;
}

std::list<CVideoWallSceneInfo> Scenes(WALL_ID wall)
{
    std::list<CVideoWallSceneInfo> scenes;
    SVC_EXPECT(Manager()->VideoWallGetSceneList(wall, scenes));
    return scenes;
}

long long SceneNamed(WALL_ID wall, const std::string& name)
{
    for (const CVideoWallSceneInfo& s : Scenes(wall))
        if (s.strName == name)
            return s.lId;
    return 0;
}

std::list<CVideoWallSceneWndBean> ShownWindows(WALL_ID wall)
{
    CVideoWallScene scene;
    SVC_EXPECT(Manager()->VideoWallGetCurScene(wall, 0, scene));
    return scene.listWnd;
}

long long AddScene(WALL_ID wall, const std::string& name)
{
    CVideoWallSceneInfo scene;
    scene.strName = name;
    return Manager()->VideoWallAddScene(wall, scene) == 0 ? scene.lId : 0;
}

long long FavouriteFolder(long long parent, const std::string& name)
{
    COrgBean folder;
    folder.lParentId = parent;
    folder.nOrgType = 3;
    folder.strOrgName = name;
    return Manager()->AddOrgInfo(folder) == 0 ? folder.lOrgId : 0;
}

long long Sequence(const std::string& name)
{
    CPatrolBean seq;
    seq.strName = name;
    seq.nInterval = 10;
    for (CHN_ID chn : {WallSite::Camera(WallSite::kCounterCam), WallSite::Camera(WallSite::kNvrA)}) {
        CPatrolRes res;
        res.lChnId = chn;
        seq.vecPatrolRes.push_back(res);
    }
    return Manager()->PatrolAddElement(seq) == 0 ? seq.lId : 0;
}

// A write whose look-up fails: the fragment names the look-up's read, the
// set-up builds what the call works on, the call answers a code; with a
// sound store it answers nSoundCode.
struct LookupCase
{
    const char* szName;
    const char* szFailingRead;
    std::function<bool()> setUp;
    std::function<int()> call;
    int nSoundCode;
};

// What the cases work on, found by their set-ups.
struct Objects
{
    long long lScene = 0;
    long long lFolder = 0;
    CDeviceBean device;
    CPatrolSceneWndsBindInfo bind;
};

Objects& Found()
{
    static Objects o;
    return o;
}

std::vector<LookupCase> Cases()
{
    return {
        // The scene saved into would take the place of the one the wall shows
        // without its windows: the wall would lose what it shows.
        {"scene saved", "current=1",
         [] {
             Found().lScene = AddScene(WallSite::kLobbyWall, "Weekend");
             return Found().lScene > 0;
         },
         [] { return Manager()->VideoWallSaveScene(WallSite::kLobbyWall, Found().lScene); }, SVC_OK},
        // Deleting a scene the wall does not show would switch the wall to
        // its oldest scene.
        {"scene deleted", "current=1",
         [] {
             const long long weekend = AddScene(WallSite::kLobbyWall, "Weekend");
             const long long holiday = AddScene(WallSite::kLobbyWall, "Holiday");
             Found().lScene = weekend;
             return weekend > 0 && holiday > 0 && Manager()->VideoWallEnableScene(WallSite::kLobbyWall, holiday) == 0;
         },
         [] {
             std::list<CBatchTaskResult> items(1);
             items.front().lId = Found().lScene;
             return Manager()->VideoWallDelScene(WallSite::kLobbyWall, items);
         },
         SVC_OK},
        // Two scenes of one wall would share a name.
        {"scene added under a name in use", "AND name=?2",
         [] { return !Scenes(WallSite::kLobbyWall).empty(); },
         [] {
             CVideoWallSceneInfo scene;
             scene.strName = Scenes(WallSite::kLobbyWall).front().strName;
             return Manager()->VideoWallAddScene(WallSite::kLobbyWall, scene);
         },
         SVC_ERR_ORG_NAME_EXISTS},
        // A pane would get a play handle another pane is playing under.
        {"live video on a wall pane", "MAX(handle)", [] { return !ShownWindows(WallSite::kLobbyWall).empty(); },
         [] {
             CVideoWallLiveParam play;
             play.lWallId = WallSite::kLobbyWall;
             play.nWndId = ShownWindows(WallSite::kLobbyWall).front().nWndId;
             play.nSubWndId = 1;
             play.lChnId = WallSite::Camera(WallSite::kCounterCam);
             play.nStream = 1;
             return Manager()->VideoWallRealPlay(play);
         },
         SVC_OK},
        // A window would run two sequences at once.
        {"sequence bound to a bound window", "bind_id<>?2",
         [] {
             const std::list<CVideoWallSceneWndBean> wnds = ShownWindows(WallSite::kControlRoom);
             const long long first = Sequence("Entrances");
             const long long second = Sequence("Exits");
             if (wnds.empty() || first <= 0 || second <= 0)
                 return false;
             CPatrolSceneWndsBindInfo bind;
             bind.lPatrolId = first;
             bind.listWndId = {wnds.front().nWndId};
             bind.nWndCount = 1;
             if (Manager()->VideoWallStartPatrolToScene(WallSite::kControlRoom, bind) != 0)
                 return false;
             bind.lBindId = 0;
             bind.lPatrolId = second;
             Found().bind = bind;
             return true;
         },
         [] {
             CPatrolSceneWndsBindInfo bind = Found().bind;
             return Manager()->VideoWallStartPatrolToScene(WallSite::kControlRoom, bind);
         },
         SVC_ERR_INVALID_PARAMETER},
        // Two devices would answer at one address.
        {"device moved to an address in use", "address=?1 COLLATE NOCASE AND id<>?2",
         [] {
             if (Manager()->DevGetElement(WallSite::kPtzDome, Found().device) != 0)
                 return false;
             Found().device.strAddress = "192.168.10.20"; // the recorder's
             Found().device.strPassword.clear();
             return true;
         },
         [] {
             CDeviceBean dev = Found().device;
             return Manager()->DevModifyElement(dev);
         },
         SVC_ERR_IP_ADDRESS_EXISTS},
        // The folder's sub-folders would be left without a parent.
        {"favourites folder with a sub-folder deleted", "FROM orgs WHERE parent_id=?1",
         [] {
             long long root = -1;
             if (Manager()->GetCollectRoot(root) != 0)
                 return false;
             Found().lFolder = FavouriteFolder(root, "Gates");
             return Found().lFolder > 0 && FavouriteFolder(Found().lFolder, "North gate") > 0;
         },
         [] { return Manager()->BatchDeleteOrgInfo({Found().lFolder}); }, SVC_ERR_INVALID_PARAMETER},
        // The alarm would be stored and reported with the device time of
        // another time zone.
        {"alarm of a camera", "tz_minutes FROM dev_time", [] { return true; },
         [] {
             Svc::Alarms::Spec spec;
             spec.nType = ALARM_TYPE_MOTION_START;
             spec.lSourceId = WallSite::Camera(WallSite::kPtzDome);
             spec.nLevel = 1;
             return Svc::Alarms::Raise({spec});
         },
         SVC_OK},
    };
}

// A write whose look-up fails answers 1001 and leaves the store as it was,
// where it would otherwise go ahead on a wrong premise ("no scene shown", "no
// such name", "no handle in use"): each case fails one read inside the write
// while the statements around it still work.
class TestLookups : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void cleanup()
    {
        Svc::Store::FailReads(std::string());
        SimControl::SetClock(0);
    }

    void aFailedLookUpStopsTheWrite_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<LookupCase> cases = Cases();
        for (size_t i = 0; i < cases.size(); ++i)
            QTest::newRow(cases[i].szName) << int(i);
    }
    void aFailedLookUpStopsTheWrite()
    {
        QFETCH(int, index);
        const LookupCase c = Cases()[static_cast<size_t>(index)];
        QVERIFY(c.setUp());
        QVERIFY(SimControl::WaitIdle(15000));
        const QMap<QString, QByteArray> before = StoreDigest();

        Svc::Store::FailReads(c.szFailingRead);
        const int failed = c.call();
        const int reads = Svc::Store::FailedReads();
        Svc::Store::FailReads(std::string());
        QVERIFY2(reads > 0, "the look-up was not read");
        QCOMPARE(failed, int(SVC_ERR_DB_OPERATION_FAILED));
        QVERIFY(SimControl::WaitIdle(15000));
        const QStringList changed = ChangedTables(before, StoreDigest());
        QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("changed: ") + changed.join(QStringLiteral(", "))));

        // With the look-up sound the same call goes through (or is refused
        // for what the look-up finds).
        QCOMPARE(c.call(), c.nSoundCode);
    }

    // An alarm's takeover of a wall window ends on the service clock: when
    // the window cannot be looked up then, its saved record stays until it
    // can be given back, rather than being dropped as if the window were gone.
    void aTakenOverWindowIsGivenBackOnceItCanBeRead()
    {
        SimControl::SetClock(QDateTime(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC).toSecsSinceEpoch());
        const CVideoWallSceneWndBean before = ShownWindowNo(WallSite::kLobbyWall, 2);
        QVERIFY(before.nWndId > 0);
        CVideoWallScene task;
        task.lTaskId = -1;
        task.lWallId = WallSite::kLobbyWall;
        task.strName = "Dome alarm";
        CVideoWallSceneWndBean w;
        w.nWndId = -1;
        w.nWndNo = 2;
        w.nLayout = VIDEO_LAYOUT_4;
        w.nLeft = 10080;
        w.nRight = 20159;
        w.nBottom = 10079;
        w.mapSubWnd[0].lChnId = WallSite::Camera(WallSite::kPtzDome);
        task.listWnd.push_back(w);
        QCOMPARE(Manager()->AlarmAddTask(task), 0);
        QCOMPARE(Svc::Walls::RunAlarmTask(task.lTaskId, 30), 0);
        QCOMPARE(ShownWindowNo(WallSite::kLobbyWall, 2).nLayout, int(VIDEO_LAYOUT_4));
        QCOMPARE(TaskRuns(), 1);

        Svc::Store::FailReads("SELECT 1 FROM wall_windows WHERE id=?1");
        SimControl::AdvanceClock(40);
        QTRY_VERIFY(Svc::Store::FailedReads() > 0);
        QVERIFY(SimControl::WaitClockWork(10000)); // the failed pass is over
        QCOMPARE(TaskRuns(), 1);
        QCOMPARE(ShownWindowNo(WallSite::kLobbyWall, 2).nLayout, int(VIDEO_LAYOUT_4));

        Svc::Store::FailReads(std::string());
        // The pass after the failed one comes a second later on the service clock.
        SimControl::AdvanceClock(2);
        QTRY_COMPARE(ShownWindowNo(WallSite::kLobbyWall, 2), before);
        QCOMPARE(TaskRuns(), 0);
        SimControl::SetClock(0);
    }

    // The plan runners work on the service clock with no caller to answer:
    // an item they cannot look up is neither skipped nor taken for gone; the
    // run stays where it is and moves on a later pass.
    void aPlanWaitsForAnItemItCannotLookUp()
    {
        using namespace Svc::Plans;
        std::map<long long, int> answer{{101, 0}, {102, 1001}, {103, 0}};
        const ItemCheck check = [&](long long id) { return answer[id]; };
        Run run;
        run.nMode = 0;
        run.nIntervalMs = 30000;
        run.items = {{101, 0}, {102, 0}, {103, 0}};
        run.nPos = 0;
        run.nNextMs = 30000;
        long long shown = 0;
        QVERIFY(!Advance(run, 30000, false, check, shown));
        QCOMPARE(run.nPos, 0);
        QCOMPARE(run.nNextMs, 30000LL);
        answer[102] = 0;
        QVERIFY(Advance(run, 31000, false, check, shown));
        QCOMPARE(shown, 102LL);
        QCOMPARE(run.nPos, 1);
        // An item that is gone is passed over.
        answer[103] = 8;
        QVERIFY(Advance(run, 61000, false, check, shown));
        QCOMPARE(shown, 101LL);

        // A day plan: the item of the time of day comes once its look-up works.
        Run day;
        day.nMode = 1;
        day.items = {{201, 0}, {202, 12 * 3600}};
        const long long at = 1700000000000LL;
        const int due = DayItemAt(day.items, SecondOfDay(at));
        day.nPos = 1 - due;
        answer[201] = answer[202] = 1001;
        QVERIFY(!Advance(day, at, false, check, shown));
        QCOMPARE(day.nPos, 1 - due);
        answer[201] = answer[202] = 0;
        QVERIFY(Advance(day, at + 1000, false, check, shown));
        QCOMPARE(shown, day.items[size_t(due)].lResId);
        QCOMPARE(day.nPos, due);
    }
};

CORVANE_TEST(TestLookups)

} // namespace LookupTests

#include "tst_lookups.moc"
