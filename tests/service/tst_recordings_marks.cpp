/*
 * Runs the recording tag and lock calls of the service against a simulated site and checks return
 * codes, stored results and reported events. Before each test, init sets the simulated clock,
 * starts a fresh service and logs in as admin, so tests share no marks and can rely on the seeded
 * ones. Helpers look channels up by name in the store, restart the service and wrap the searches.
 * Most tests add marks through the service and read them back through a search, often after a
 * restart to prove they were stored. The data-driven tests pair each input with the exact code
 * expected, 0 meaning accepted.
 */
#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "core/Store.h"
#include "media/MediaEngine.h"

#include <QtTest/QtTest>

#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Every tag and lock change the service reports: (channel, kind, operation).
class MarkEventSink : public IObserver<CEventBean>
{
public:
    // Ignores null events and other event types, then keeps the three parameters as one row. The
    // mutex allows events to arrive on a different thread from the one that calls Take.
    void OnNotify(CEventBean* pEvent) override
    {
        if (!pEvent || pEvent->nType != SVC_EVENT_RECORD_MARKS_CHANGED)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back({pEvent->lParam1, pEvent->lParam2, pEvent->lParam3});
    }
    // Swapping under the lock empties the sink in the same step, so each event is handed out once
    // and the next call sees only what came later.
    std::vector<std::vector<long long>> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::vector<long long>> out;
        out.swap(seen);
        return out;
    }
    std::mutex mutex;
    std::vector<std::vector<long long>> seen;
};

} // namespace

// Tags and locks on recordings: the seeded ones, round trips that survive a
// restart of the service, refused input and range searches.
class TestRecordingsMarks : public QObject
{
    Q_OBJECT
    static long long Today() { return QDateTime(QDate(2026, 12, 14), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(); }
    // 15:30 on 14 December 2026, as a device clock shows it. Today() is midnight of that day
    // written as UTC seconds, so adding hours gives the time of day on the recordings.
    static long long Now() { return Today() + 15 * 3600 + 30 * 60; }
    // The site's devices keep UTC+8: their clocks, and so their recordings, run 8 hours ahead.
    static const long long kDevicesAhead = 8 * 3600;

    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    // Reads the id straight from the database, so a test needs no fixed ids. Gives -1 when no
    // channel of kind 0 has that name.
    static CHN_ID Channel(const char* name)
    {
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT id FROM channels WHERE name=?1 AND kind=0");
        st.Bind(1, name);
        return st.Step() ? st.Int64(0) : -1;
    }

    // Stops and starts the service on the same data, then logs in again so that the following
    // calls have a session. A failed check leaves only this helper; the calling test runs on.
    void Restart()
    {
        QCOMPARE(svc()->CleanupService(), 0);
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // The check sits in a lambda because QCOMPARE returns without a value on failure, which would
    // not compile in a function that returns a list. Both ends of the range count: a search from t
    // to t finds a tag placed at t.
    RECORDTAG_LIST Tags(CHN_ID chn, long long b, long long e, const std::string& keyword = std::string())
    {
        RECORDTAG_LIST tags;
        [&] { QCOMPARE(svc()->AvSearchRecordTags(chn, 1, N_TIME_T(b), N_TIME_T(e), keyword, tags), 0); }();
        return tags;
    }

    // Finds locks that overlap the range, not only those that begin in it. The lambda is there for
    // the same reason as in Tags.
    RECORDLOCK_LIST Locks(CHN_ID chn, long long b, long long e)
    {
        RECORDLOCK_LIST locks;
        [&] { QCOMPARE(svc()->AvSearchLockedRecord(chn, N_TIME_T(b), N_TIME_T(e), 1, locks), 0); }();
        return locks;
    }

    static std::list<CHN_ID> Centre()
    {
        return {Channel("A-Cam 01"), Channel("A-Cam 02"), Channel("Lobby PTZ Dome"), Channel("Gate LPR Camera")};
    }

private slots:
    // Qt runs this before each test function and each data row, so every row starts with the
    // seeded marks alone. The clock is set first, so the service starts on the simulated day.
    // Eight hours are taken off because Now() is device time: the service clock stands at 07:30
    // UTC while the devices show 15:30.
    void init()
    {
        SimControl::SetClock(Now() - kDevicesAhead);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Runs after failed tests too, so a rights check left by a test that stopped early cannot
    // refuse calls in the next one.
    void cleanup() { Svc::Media::SetRightsCheck(nullptr); }
    void cleanupTestCase() { SimControl::SetClock(0); }

    // A new site has five tags and three locks on centre recordings of the last days.
    void seededMarks()
    {
        std::map<CHN_ID, RECORDTAG_LIST> tags;
        QCOMPARE(svc()->AvSearchChnsRecTags(Centre(), 1, N_TIME_T(Today() - 7 * 86400), N_TIME_T(Now()), "", tags), 0);
        std::map<CHN_ID, RECORDLOCK_LIST> locks;
        QCOMPARE(svc()->AvSearchLockedRecord(Centre(), N_TIME_T(Today() - 7 * 86400), N_TIME_T(Now()), 1, locks), 0);
        int tagCount = 0, lockCount = 0;
        QSet<QString> names;
        for (const auto& entry : tags)
            for (const CPlaybackTagInfo& t : entry.second) {
                ++tagCount;
                names.insert(QString::fromStdString(t.strTagName));
                QCOMPARE(t.lChnId, entry.first);
                QVERIFY(!t.strTagId.empty());
                RECORD_LIST rec;
                // A range of a single second: the search must return a recording that covers the
                // very moment of the tag.
                QCOMPARE(svc()->AvSearchRecord(t.lChnId, RECORD_SRC_CENTER, RECORD_TYPE_ALL, t.nTagTime, t.nTagTime, rec), 0);
                QVERIFY2(!rec.empty(), "a seeded tag marks a recording");
            }
        for (const auto& entry : locks)
            for (const CPlaybackLockInfo& l : entry.second) {
                ++lockCount;
                // Seeded locks last at least five minutes, well above the 10 seconds that
                // AvAddRecordLock asks for.
                QVERIFY(l.nEndTime - l.nBeginTime >= 300);
                QCOMPARE(l.nRecordSrc, 1);
                QVERIFY(!l.strRemarks.empty());
            }
        QCOMPARE(tagCount, 5);
        QCOMPARE(lockCount, 3);
        QVERIFY(names.contains(QStringLiteral("Delivery")));
    }

    void tagRoundTripSurvivesRestart()
    {
        const CHN_ID chn = Channel("A-Cam 02");
        // 10:00 on the day before the simulated one.
        const long long t = Today() - 86400 + 10 * 3600;
        CPlaybackTagInfo tag;
        tag.lChnId = chn;
        tag.nTagTime = N_TIME_T(t);
        tag.strTagName = "Forklift";
        tag.nReserved = 7;
        // The service writes the new id into the tag itself, which the later rename and delete use
        // to find it.
        QCOMPARE(svc()->AvAddChnTag(tag, 1, tag.strTagId), 0);
        QVERIFY(!tag.strTagId.empty());

        Restart();
        RECORDTAG_LIST found = Tags(chn, t, t);
        QCOMPARE(int(found.size()), 1);
        QVERIFY(found.front() == tag);

        CPlaybackTagInfo renamed = tag;
        renamed.strTagName = "Forklift \xc3\xa9t\xc3\xa9"; // UTF-8 kept as given
        QCOMPARE(svc()->AvModifyTagName(renamed, 1), 0);
        Restart();
        // The search is widened by 10 seconds each way, so a second copy of the tag stored by the
        // rename close to the old time would show up in the count.
        found = Tags(chn, t - 10, t + 10);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front().strTagName, renamed.strTagName);
        QCOMPARE(found.front().strTagId, tag.strTagId);

        QCOMPARE(svc()->AvDeleteTag(renamed, 1), 0);
        Restart();
        QVERIFY(Tags(chn, t - 10, t + 10).empty());
        // Code 8 answers a rename or delete of a tag that is no longer there. The deletion came
        // before the restart, so this also shows that the tag does not come back.
        QCOMPARE(svc()->AvDeleteTag(renamed, 1), 8);
        QCOMPARE(svc()->AvModifyTagName(renamed, 1), 8);
    }

    // Each stored change reports itself once, after the commit; a refused
    // one reports nothing.
    void changesRaiseTheirEvent()
    {
        MarkEventSink sink;
        QCOMPARE(svc()->AttachServiceEvent(&sink, EVENT_GROUP_RECORD_MARKS), 0);
        const CHN_ID chn = Channel("A-Cam 01");
        using Ev = std::vector<std::vector<long long>>;
        // Waits until the simulation is idle before emptying the sink, since events may arrive
        // after the call that caused them has returned. Without the wait, an expected event could
        // be missed or counted in the next step. The inner lambda lets QVERIFY be used where a
        // value is returned.
        auto taken = [&] {
            [] { QVERIFY(SimControl::WaitIdle(15000)); }();
            return sink.Take();
        };
        CPlaybackTagInfo tag;
        tag.lChnId = chn;
        tag.nTagTime = N_TIME_T(Today() - 86400 + 9 * 3600);
        tag.strTagName = "Van";
        QCOMPARE(svc()->AvAddChnTag(tag, 1, ""), 0);
        QVERIFY(taken() == (Ev{{chn, RECORD_MARK_TAG, RECORD_MARK_ADDED}}));
        tag.strTagName = "Red van";
        QCOMPARE(svc()->AvModifyTagName(tag, 1), 0);
        QVERIFY(taken() == (Ev{{chn, RECORD_MARK_TAG, RECORD_MARK_CHANGED}}));
        QCOMPARE(svc()->AvDeleteTag(tag, 1), 0);
        // The second delete finds nothing and returns 8. Both calls come before one take, so the
        // single deleted event shows that the failed call added none.
        QCOMPARE(svc()->AvDeleteTag(tag, 1), 8);
        QVERIFY(taken() == (Ev{{chn, RECORD_MARK_TAG, RECORD_MARK_DELETED}}));

        CPlaybackLockInfo lock;
        lock.lChnId = chn;
        lock.nRecordSrc = 1;
        lock.nBeginTime = N_TIME_T(Today() - 86400 + 9 * 3600);
        lock.nEndTime = lock.nBeginTime + 9; // too short
        QCOMPARE(svc()->AvAddRecordLock(lock), int(SVC_ERR_INVALID_PARAMETER));
        QVERIFY(taken().empty());
        lock.nEndTime = lock.nBeginTime + 60;
        QCOMPARE(svc()->AvAddRecordLock(lock), 0);
        // Add, repeat and delete run without a take between them, so the comparison below checks
        // the order of the three events as well as their number.
        lock.strRemarks = "again";
        QCOMPARE(svc()->AvAddRecordLock(lock), 0); // the same span: its remarks change
        QCOMPARE(svc()->AvDeleteReordLock(lock), 0);
        // clang-format off
        QVERIFY(taken()
                == (Ev{{chn, RECORD_MARK_LOCK, RECORD_MARK_ADDED}, {chn, RECORD_MARK_LOCK, RECORD_MARK_CHANGED},
                       {chn, RECORD_MARK_LOCK, RECORD_MARK_DELETED}}));
        // clang-format on
        QCOMPARE(svc()->DetachServiceEvent(&sink, EVENT_GROUP_RECORD_MARKS), 0);
    }

    // Rows sit on both sides of the name limit: 32 characters pass, 33 give 2140. An empty name
    // and one of blanks alone both give 2139, while a missing time or source gives 2.
    void refusedTags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("src");
        QTest::addColumn<bool>("knownChannel");
        QTest::addColumn<int>("code");
        // 23:00 on the day before, 1797202800 in seconds, which still fits the int column.
        const int t = int(Today() - 3600);
        QTest::newRow("accepted") << "TAG" << t << 1 << true << 0;
        QTest::newRow("32 characters") << QString(32, QLatin1Char('n')) << t << 1 << true << 0;
        QTest::newRow("empty name") << "" << t << 1 << true << 2139;
        QTest::newRow("blank name") << "   " << t << 1 << true << 2139;
        QTest::newRow("33 characters") << QString(33, QLatin1Char('n')) << t << 1 << true << 2140;
        QTest::newRow("no time") << "TAG" << 0 << 1 << true << 2;
        QTest::newRow("no source") << "TAG" << t << 0 << true << 2;
        QTest::newRow("local files") << "TAG" << t << 8 << true << 4;
        QTest::newRow("unknown channel") << "TAG" << t << 1 << false << 2018;
    }

    void refusedTags()
    {
        QFETCH(QString, name);
        QFETCH(int, time);
        QFETCH(int, src);
        QFETCH(bool, knownChannel);
        QFETCH(int, code);
        CPlaybackTagInfo tag;
        // 987654 stands for a channel id that does not exist.
        tag.lChnId = knownChannel ? Channel("A-Cam 01") : 987654;
        tag.nTagTime = time;
        tag.strTagName = name.toStdString();
        QCOMPARE(svc()->AvAddChnTag(tag, src, ""), code);
        // The id is filled in exactly when the add succeeds; a refused tag keeps its empty id.
        QCOMPARE(tag.strTagId.empty(), code != 0);
        // Nothing was stored by a refused add.
        Svc::Stmt count(Svc::Store::Instance().Db(), "SELECT COUNT(*) FROM rec_tags");
        QVERIFY(count.Step());
        // Counted in the table itself, past the search calls: five seeded tags, plus one if the
        // row was accepted.
        QCOMPARE(count.Int(0), code == 0 ? 6 : 5);
        // A rename is held to the same name rules.
        if (code == 2139 || code == 2140) {
            RECORDTAG_LIST seeded = Tags(Channel("A-Cam 01"), 0, Now());
            std::map<CHN_ID, RECORDTAG_LIST> all;
            QCOMPARE(svc()->AvSearchChnsRecTags(Centre(), 1, 0, N_TIME_T(Now()), "", all), 0);
            // Any stored tag will do for the rename. Taking the first of the first entry works
            // because channels without tags get no entry in the map.
            CPlaybackTagInfo any = all.begin()->second.front();
            any.strTagName = tag.strTagName;
            QCOMPARE(svc()->AvModifyTagName(any, 1), code);
        }
        QCOMPARE(svc()->SessionLogout(), 0);
        // The session is checked before the input: without a login even the rows with a bad name,
        // time or channel get 2022 rather than their own code.
        QCOMPARE(svc()->AvAddChnTag(tag, 1, ""), 2022);
    }

    void tagSearches()
    {
        const CHN_ID a = Channel("A-Cam 01");
        const CHN_ID b = Channel("A-Cam 02");
        const long long t = Today() - 2 * 86400 + 12 * 3600;
        for (const char* name : {"Van at gate", "gate open", "Lunch"}) {
            CPlaybackTagInfo tag;
            tag.lChnId = a;
            // The length of the name serves as an offset, which gives each tag its own second:
            // "Van at gate" at t+11, "gate open" at t+9 and "Lunch" at t+5. They are added latest
            // first, so a search that returned them in the order of adding would fail the time
            // check below.
            tag.nTagTime = N_TIME_T(t + int(std::strlen(name)));
            tag.strTagName = name;
            QCOMPARE(svc()->AvAddChnTag(tag, 1, ""), 0);
        }
        // Keywords match anywhere in the name, in any case; times are in order.
        RECORDTAG_LIST gate = Tags(a, t, t + 3600, "GATE");
        QCOMPARE(int(gate.size()), 2);
        QVERIFY(gate.front().nTagTime <= gate.back().nTagTime);
        QCOMPARE(int(Tags(a, t, t + 3600).size()), 3);
        // The range starts after all three tags, the last of which is at t+11.
        QVERIFY(Tags(a, t + 3601, t + 7200).empty());
        RECORDTAG_LIST none;
        // An end before the begin is refused with 2 rather than answered with an empty list.
        QCOMPARE(svc()->AvSearchRecordTags(a, 1, N_TIME_T(t + 10), N_TIME_T(t), "", none), 2);
        QCOMPARE(svc()->AvSearchRecordTags(424242, 1, N_TIME_T(t), N_TIME_T(t + 10), "", none), 2018);

        // Several channels: only channels with tags get an entry.
        std::map<CHN_ID, RECORDTAG_LIST> map;
        // The unknown channel 424242 is skipped here and the call still succeeds, whereas the
        // search for one channel above refuses it with 2018. Channel b has no matching tag and so
        // gets no entry.
        QCOMPARE(svc()->AvSearchChnsRecTags({a, b, 424242}, 1, N_TIME_T(t), N_TIME_T(t + 3600), "gate", map), 0);
        QCOMPARE(int(map.size()), 1);
        QCOMPARE(int(map[a].size()), 2);
    }

    void lockRoundTripSurvivesRestart()
    {
        const CHN_ID chn = Channel("A-Cam 01"); // no seeded lock
        // 22:00 to 02:00: found from both days.
        CPlaybackLockInfo lock;
        lock.lChnId = chn;
        lock.nRecordSrc = 1;
        lock.nBeginTime = N_TIME_T(Today() - 2 * 86400 + 22 * 3600);
        lock.nEndTime = N_TIME_T(Today() - 86400 + 2 * 3600);
        lock.strRemarks = "Broken window";
        lock.nPlayStatus = 4;
        QCOMPARE(svc()->AvAddRecordLock(lock), 0);
        Restart();
        // The first range is the whole of 12 December and the second the whole of 13 December,
        // each ending at 23:59:59. The lock crosses the midnight between them, so each search must
        // return it whole, with its own begin and end and not cut at the day.
        const RECORDLOCK_LIST first = Locks(chn, Today() - 2 * 86400, Today() - 86400 - 1);
        const RECORDLOCK_LIST second = Locks(chn, Today() - 86400, Today() - 1);
        QCOMPARE(int(first.size()), 1);
        QCOMPARE(int(second.size()), 1);
        QVERIFY(first.front() == second.front());
        CPlaybackLockInfo stored = first.front();
        QVERIFY(!stored.strLockId.empty());
        // The stored lock has an id, but AvAddRecordLock does not write it back to the caller's
        // record. It is cleared here so that the comparison covers the other fields.
        stored.strLockId.clear();
        QVERIFY(stored == lock);

        // The client unlocks with the record it sent, which has no id.
        QCOMPARE(svc()->AvDeleteReordLock(lock), 0);
        Restart();
        QVERIFY(Locks(chn, Today() - 2 * 86400, Today()).empty());
        // As with tags, 8 means that there is nothing left to delete.
        QCOMPARE(svc()->AvDeleteReordLock(lock), 8);

        // By id.
        QCOMPARE(svc()->AvAddRecordLock(lock), 0);
        // This copy comes from a search and so carries its id, unlike the record sent by the
        // client.
        const CPlaybackLockInfo again = Locks(chn, lock.nBeginTime, lock.nBeginTime).front();
        QCOMPARE(svc()->AvDeleteReordLock(again), 0);
        QVERIFY(Locks(chn, Today() - 2 * 86400, Today()).empty());
    }

    // Locks are evidence: their maker removes or changes them; another user
    // needs the administrators' right and never reaches a lock of a user of
    // a higher level (the site's own locks rank highest).
    void anotherUsersLockNeedsMore_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("other");
        QTest::addColumn<int>("code");
        QTest::newRow("operator, admin's lock") << "admin"
                                                << "operator" << 2025;
        QTest::newRow("manager, admin's lock") << "admin"
                                               << "manager" << 2025;
        QTest::newRow("operator, manager's lock") << "manager"
                                                  << "operator" << 2025;
        QTest::newRow("operator, the site's lock") << ""
                                                   << "operator" << 2025;
        QTest::newRow("manager, the site's lock") << ""
                                                  << "manager" << 2025;
        QTest::newRow("manager, operator's lock") << "operator"
                                                  << "manager" << 0;
        QTest::newRow("admin, manager's lock") << "manager"
                                               << "admin" << 0;
        QTest::newRow("admin, the site's lock") << ""
                                                << "admin" << 0;
        QTest::newRow("operator, own lock") << "operator"
                                            << "operator" << 0;
    }
    // Creates the lock as one user, then tries to change and delete it as another. Both attempts
    // must give the same code.
    void anotherUsersLockNeedsMore()
    {
        QFETCH(QString, maker);
        QFETCH(QString, other);
        QFETCH(int, code);
        CPlaybackLockInfo lock;
        // An empty maker stands for the site: the test takes a seeded lock instead of creating
        // one.
        if (maker.isEmpty()) {
            std::map<CHN_ID, RECORDLOCK_LIST> seeded;
            QCOMPARE(svc()->AvSearchLockedRecord(Centre(), 0, N_TIME_T(Now()), 1, seeded), 0);
            QVERIFY(!seeded.empty());
            lock = seeded.begin()->second.front();
        } else {
            // init has logged in as admin, so that session is closed before the maker logs in.
            QCOMPARE(svc()->SessionLogout(), 0);
            QCOMPARE(TestEnv::Login(maker.toUtf8().constData()), 0);
            lock.lChnId = Channel("A-Cam 01");
            lock.nRecordSrc = 1;
            lock.nBeginTime = N_TIME_T(Today() - 86400 + 10 * 3600);
            lock.nEndTime = lock.nBeginTime + 600;
            lock.strRemarks = "Evidence";
            QCOMPARE(svc()->AvAddRecordLock(lock), 0);
        }
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login(other.toUtf8().constData()), 0);
        CPlaybackLockInfo changed = lock;
        // Without an id the lock is matched by its channel and span, so this add is a change of
        // the existing lock's remarks and not a second lock.
        changed.strLockId.clear();
        changed.strRemarks = "Changed";
        QCOMPARE(svc()->AvAddRecordLock(changed), code);
        QCOMPARE(svc()->AvDeleteReordLock(lock), code);
        const RECORDLOCK_LIST left = Locks(lock.lChnId, lock.nBeginTime, lock.nBeginTime);
        // A permitted user has changed and then deleted the lock, so none is left. After a refusal
        // the lock must still be there with its old remarks.
        QCOMPARE(int(left.size()), code == 0 ? 0 : 1);
        if (code != 0)
            QCOMPARE(left.front().strRemarks, lock.strRemarks);
    }

    // Lengths are tested at both limits: 10 seconds and 86400 seconds pass, 9 gives 2 and 86401
    // gives 14.
    void refusedLocks_data()
    {
        QTest::addColumn<int>("length"); // end - begin
        QTest::addColumn<QString>("remarks");
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("code");
        QTest::newRow("shortest") << 10 << "" << 1 << 0;
        QTest::newRow("too short") << 9 << "" << 1 << 2;
        QTest::newRow("end before begin") << -60 << "" << 1 << 2;
        QTest::newRow("empty range") << 0 << "" << 1 << 2;
        QTest::newRow("a day") << 86400 << "" << 1 << 0;
        QTest::newRow("over a day") << 86401 << "" << 1 << 14;
        // Each of these characters takes two bytes in UTF-8, so the text is 40 bytes long and
        // still accepted: the limit of 20 counts characters, not bytes.
        QTest::newRow("20 characters of remarks") << 60 << QString(20, QChar(0x00e9)) << 1 << 0;
        QTest::newRow("21 characters of remarks") << 60 << QString(21, QLatin1Char('r')) << 1 << 2140;
        QTest::newRow("no source") << 60 << "" << 0 << 2;
    }

    void refusedLocks()
    {
        QFETCH(int, length);
        QFETCH(QString, remarks);
        QFETCH(int, src);
        QFETCH(int, code);
        CPlaybackLockInfo lock;
        lock.lChnId = Channel("A-Cam 02");
        lock.nRecordSrc = src;
        lock.nBeginTime = N_TIME_T(Today() - 3 * 86400 + 7 * 3600);
        lock.nEndTime = lock.nBeginTime + length;
        lock.strRemarks = remarks.toStdString();
        QCOMPARE(svc()->AvAddRecordLock(lock), code);
        // A search from 5 seconds before the begin to 5 seconds after it overlaps even the
        // shortest accepted lock, and must find nothing after a refused one.
        QCOMPARE(int(Locks(lock.lChnId, lock.nBeginTime - 5, lock.nBeginTime + 5).size()), code == 0 ? 1 : 0);
        lock.lChnId = 424242;
        // The unknown channel is tried only with input that has just been accepted, so that 2018
        // can come from the channel alone.
        if (code == 0)
            QCOMPARE(svc()->AvAddRecordLock(lock), 2018);
    }

    // A channel the user may not play back: its recordings, tags and locks
    // are refused with the rights code, and left out of several-channel searches.
    void rightsAreChecked()
    {
        const CHN_ID refused = Channel("A-Cam 02");
        const CHN_ID allowed = Channel("A-Cam 01");
        std::map<CHN_ID, RECORDTAG_LIST> tagsBefore;
        QCOMPARE(svc()->AvSearchChnsRecTags(Centre(), 1, 0, N_TIME_T(Now()), "", tagsBefore), 0);
        QVERIFY(tagsBefore.count(refused));
        // A real tag and a real lock are taken while the channel can still be searched. The
        // refusals below thus concern marks that exist, and cannot be mistaken for the code 8 of a
        // missing one.
        const CPlaybackTagInfo seededTag = tagsBefore[refused].front();
        std::map<CHN_ID, RECORDLOCK_LIST> locksBefore;
        QCOMPARE(svc()->AvSearchLockedRecord(Centre(), 0, N_TIME_T(Now()), 1, locksBefore), 0);
        QVERIFY(locksBefore.count(refused));
        const CPlaybackLockInfo seededLock = locksBefore[refused].front();

        // From here the check answers 2025 for one channel and 0 for the others, so each refusal
        // can be set against a call that still works.
        Svc::Media::SetRightsCheck([refused](Svc::Media::Action, CHN_ID chn) { return chn == refused ? 2025 : 0; });
        const long long b = Today() - 86400;
        RECORD_LIST rec;
        QCOMPARE(svc()->AvSearchRecord(refused, RECORD_SRC_CENTER, RECORD_TYPE_ALL, N_TIME_T(b), N_TIME_T(b + 86399), rec), 2025);
        QCOMPARE(svc()->AvSearchRecord(allowed, RECORD_SRC_CENTER, RECORD_TYPE_ALL, N_TIME_T(b), N_TIME_T(b + 86399), rec), 0);
        CRecMonthInfo month;
        // One refused channel makes the whole month query fail, although the other is allowed. The
        // searches over several channels further down succeed and leave the refused one out.
        month.listChnId = {allowed, refused};
        month.nRecordSrc = 1;
        month.nYear = 2026;
        month.nMonth = 12;
        CRecMonthResult result;
        QCOMPARE(svc()->AvQureryRecordMonthStatus(month, result), 2025);

        CPlaybackTagInfo tag;
        tag.lChnId = refused;
        tag.nTagTime = N_TIME_T(b + 40000);
        tag.strTagName = "TAG";
        QCOMPARE(svc()->AvAddChnTag(tag, 1, ""), 2025);
        CPlaybackTagInfo renamed = seededTag;
        renamed.strTagName = "Other";
        QCOMPARE(svc()->AvModifyTagName(renamed, 1), 2025);
        QCOMPARE(svc()->AvDeleteTag(renamed, 1), 2025);
        CPlaybackLockInfo lock;
        lock.lChnId = refused;
        lock.nRecordSrc = 1;
        lock.nBeginTime = N_TIME_T(b + 40000);
        lock.nEndTime = N_TIME_T(b + 40100);
        QCOMPARE(svc()->AvAddRecordLock(lock), 2025);
        QCOMPARE(svc()->AvDeleteReordLock(seededLock), 2025);
        RECORDTAG_LIST tags;
        QCOMPARE(svc()->AvSearchRecordTags(refused, 1, 0, N_TIME_T(Now()), "", tags), 2025);

        std::map<CHN_ID, RECORDTAG_LIST> tagMap;
        QCOMPARE(svc()->AvSearchChnsRecTags(Centre(), 1, 0, N_TIME_T(Now()), "", tagMap), 0);
        QVERIFY(!tagMap.count(refused));
        // Exactly one entry is missing compared with the search made earlier, so the other
        // channels have kept theirs.
        QCOMPARE(tagMap.size() + 1, tagsBefore.size());
        std::map<CHN_ID, RECORDLOCK_LIST> lockMap;
        QCOMPARE(svc()->AvSearchLockedRecord(Centre(), 0, N_TIME_T(Now()), 1, lockMap), 0);
        QVERIFY(!lockMap.count(refused));

        // Nothing changed behind the refusals.
        Svc::Media::SetRightsCheck(nullptr);
        QCOMPARE(int(Tags(refused, 0, Now()).size()), int(tagsBefore[refused].size()));
        QVERIFY(Tags(refused, 0, Now()).front() == seededTag);
        QCOMPARE(int(Locks(refused, 0, Now()).size()), int(locksBefore[refused].size()));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
CORVANE_TEST(TestRecordingsMarks)
#include "tst_recordings_marks.moc"
