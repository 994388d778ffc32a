/*
 * Checks the service's alarm search against eight hand-made alarms, so that each condition has a
 * known answer. Before each test the service starts afresh, an administrator logs in, and whatever
 * the alarms table holds is replaced by the known rows through direct SQL. Queries go in as lists
 * of field, operator and value; counts and pages come back, and the rows of a page are mostly
 * compared by id or by position among the known alarms. Further tests cover paging while rows
 * change, failing reads, a missing session, the user list, alarm pictures and the history a new
 * site starts with.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Store.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QDateTime>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <sqlite3.h>

namespace {

const long long kSearchBase = 1767258000; // 2026-01-01 09:00:00 UTC
// Subtracting this from a stored id gives the alarm's 1-based position, so the ids 4294967297 to
// 4294967304 read as 1 to 8.
const long long kFirstSearchId = 1LL << 32;

// szAckUser alone decides whether the row is stored as acknowledged. nOffset can be negative:
// -86400 puts the fourth alarm a day before the first, which makes it the last one in newest-first
// order.
struct StoredAlarm
{
    int nType;
    int nLevel;
    long long lSource;
    long long nOffset; // seconds after kSearchBase
    const char* szName;
    const char* szDetail;
    const char* szAckUser; // empty: not acknowledged
};

// Eight alarms whose names, users and times the cases below pick apart;
// index i is stored with id kFirstSearchId + i + 1.
const StoredAlarm kStored[] = {
    {501, 2, 10, 0, "Lobby Cam", "NVR A", ""},
    {505, 0, 11, 60, "Yard Cam", "", "operator"},
    {601, 1, 12, 120, "Door Input", "Panel", "All"},
    {904, 3, 10, -86400, "Lobby Cam", "NVR A", ""},
    {313, 4, 13, 180, "Server", "", ""},
    {501, 2, 14, 240, "Lab 100%_Cam", "", ""},
    {501, 2, 15, 300, "Lab 100 Cam", "", ""},
    {501, 2, 16, 360, "'; DROP TABLE alarms; --", "", ""},
};

int SearchExec(const std::string& strSql)
{
    sqlite3* db = Svc::Store::Instance().Db();
    return sqlite3_exec(db, strSql.c_str(), nullptr, nullptr, nullptr);
}

void StoreKnownAlarms()
{
    sqlite3* db = Svc::Store::Instance().Db();
    int i = 0;
    for (const StoredAlarm& a : kStored) {
        // Values are bound rather than put into the text, so the name that holds a quote and SQL
        // is stored literally and can be searched for.
        Svc::Stmt st(db, "INSERT INTO alarms(id, type, sub_type, level, source_id, time, device_time, source_name, detail, acked,"
                         " ack_user, ack_time, remarks) VALUES(?1, ?2, 0, ?3, ?4, ?5, '', ?6, ?7, ?8, ?9, ?10, '')");
        const bool acked = a.szAckUser[0] != '\0';
        // clang-format off
        st.Bind(1, kFirstSearchId + (++i)).Bind(2, a.nType).Bind(3, a.nLevel).Bind(4, a.lSource).Bind(5, kSearchBase + a.nOffset)
            .Bind(6, a.szName).Bind(7, a.szDetail).Bind(8, acked ? 1 : 0).Bind(9, a.szAckUser);
        // clang-format on
        if (acked)
            st.Bind(10, kSearchBase + 600);
        else
            st.BindNull(10);
        QVERIFY(st.Exec());
    }
}

CAlarmQueryCond SearchCond(const std::list<CAlarmQueryCondItem>& items, int nPageSize = 50, int nStart = 0)
{
    CAlarmQueryCond cond;
    cond.nPageSize = nPageSize;
    cond.nStartIndex = nStart;
    cond.listItem = items;
    return cond;
}

// The stored indexes (1-based) of a page, in the service's order.
QList<int> SearchIndexes(const std::list<CAlarmBean>& page)
{
    QList<int> out;
    for (const CAlarmBean& a : page)
        out << int(a.lAlarmId - kFirstSearchId);
    return out;
}

// Time conditions take seconds since the epoch as decimal text: SearchTime(60) is 1767258060.
std::string SearchTime(long long nOffset)
{
    return std::to_string(kSearchBase + nOffset);
}

} // namespace

// QTest::addColumn and QFETCH need the list known to Qt's type system. The macro has to stand
// outside the anonymous namespace, because it specialises a template that lives outside it.
Q_DECLARE_METATYPE(std::list<CAlarmQueryCondItem>)

// The alarm history search of the service over alarms stored with known
// fields: each condition item narrows the matches, counted and paged the
// same way; every value is data, never SQL.
class TestAlarmSearch : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService("alarms"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QVERIFY(SimControl::WaitAlarms(15000));
        // Cleared after the wait, so an alarm still on its way at login cannot land among the
        // eight known ones.
        QCOMPARE(SearchExec("DELETE FROM alarms"), SQLITE_OK);
        StoreKnownAlarms();
    }

    void conditionsSelectTheirAlarmsNewestFirst_data()
    {
        // An item is a field, an operator and a text value. The fields used here are 5 for time, 6
        // type, 7 source name or detail, 8 level, 9 acknowledged and 10 user; operator 9 takes a
        // comma-separated list. Several items must hold together.
        QTest::addColumn<std::list<CAlarmQueryCondItem>>("items");
        QTest::addColumn<QList<int>>("expected");
        using Items = std::list<CAlarmQueryCondItem>;
        QTest::newRow("no condition") << Items{} << QList<int>{8, 7, 6, 5, 3, 2, 1, 4};
        // Between 0 and 200 seconds lie the offsets 0, 60, 120 and 180, which are alarms 1, 2, 3
        // and 5; alarm 4 is a day too early and alarm 6, at 240, too late.
        QTest::newRow("time range") << Items{{5, 3, SearchTime(0)}, {5, 4, SearchTime(200)}, {5, 7, SearchTime(200)}} << QList<int>{5, 3, 2, 1};
        QTest::newRow("one type") << Items{{6, 9, "501"}} << QList<int>{8, 7, 6, 1};
        QTest::newRow("two types") << Items{{6, 9, "501,505"}} << QList<int>{8, 7, 6, 2, 1};
        QTest::newRow("levels") << Items{{8, 9, "0,4"}} << QList<int>{5, 2};
        // An empty list matches nothing; it is not the same as leaving the level condition out.
        QTest::newRow("no level chosen") << Items{{8, 9, ""}} << QList<int>{};
        QTest::newRow("acknowledged") << Items{{9, 0, "1"}} << QList<int>{3, 2};
        QTest::newRow("not acknowledged") << Items{{9, 0, "0"}} << QList<int>{8, 7, 6, 5, 1, 4};
        QTest::newRow("user named All") << Items{{10, 0, "All"}} << QList<int>{3};
        QTest::newRow("user operator") << Items{{10, 0, "operator"}} << QList<int>{2};
        QTest::newRow("source, any case") << Items{{7, 5, "lobby"}} << QList<int>{1, 4};
        QTest::newRow("source detail") << Items{{7, 5, "nvr a"}} << QList<int>{1, 4};
        // As SQL wildcards these two characters would match names that hold neither; taken
        // literally they occur only in Lab 100%_Cam, alarm 6.
        QTest::newRow("wildcards are text") << Items{{7, 5, "%_"}} << QList<int>{6};
        QTest::newRow("quote is text") << Items{{7, 5, "'; DROP TABLE alarms; --"}} << QList<int>{8};
        QTest::newRow("server log") << Items{{0, 0, "1"}} << QList<int>{5};
        QTest::newRow("combined") << Items{{6, 9, "501"}, {8, 9, "2"}, {5, 3, SearchTime(0)}, {5, 4, SearchTime(400)}} << QList<int>{8, 7, 6, 1};
    }
    void conditionsSelectTheirAlarmsNewestFirst()
    {
        QFETCH(std::list<CAlarmQueryCondItem>, items);
        QFETCH(QList<int>, expected);
        unsigned int count = 99;
        QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(SearchCond(items), count), 0);
        QCOMPARE(int(count), expected.size());
        std::list<CAlarmBean> page;
        QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(SearchCond(items), page), 0);
        QCOMPARE(SearchIndexes(page), expected);
        // The table is still there, whatever the texts held.
        unsigned int all = 0;
        QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(SearchCond({}), all), 0);
        QCOMPARE(all, 8u);
    }

    void aPageCarriesEveryFieldOfTheRecord()
    {
        std::list<CAlarmBean> page;
        // The stored user is All and the condition says all, so the match ignores case; it picks
        // alarm 3, whose time is kSearchBase + 120.
        QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(SearchCond({{10, 0, "all"}}), page), 0);
        QCOMPARE(int(page.size()), 1);
        const CAlarmBean& a = page.front();
        QCOMPARE(a.lAlarmId, kFirstSearchId + 3);
        QCOMPARE(a.nAlarmType, 601);
        QCOMPARE(a.nAlarmLevel, 1);
        QCOMPARE(a.lSourceId, 12LL);
        // The service gives the time as local text, so the expected text is made from the same
        // second in local time as well.
        QCOMPARE(QString::fromStdString(a.strAlarmTime),
                 QDateTime::fromSecsSinceEpoch(kSearchBase + 120).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(a.strSourceName, std::string("Door Input"));
        QCOMPARE(a.strSourceDetail, std::string("Panel"));
        QCOMPARE(a.bAcknowledged, 1);
        QCOMPARE(a.strAckUser, std::string("All"));
        QVERIFY(!a.strAckTime.empty());
    }

    void badValuesAreRefusedNotSearched_data()
    {
        QTest::addColumn<std::list<CAlarmQueryCondItem>>("items");
        using Items = std::list<CAlarmQueryCondItem>;
        // Each of these rows fails the whole search with the same code; a value is not skipped or
        // cut down to its valid part. The two good numbers in 501,,505 do not help, and the long
        // run of nines does not fit 64 bits.
        QTest::newRow("letter in list") << Items{{8, 9, "1,x"}};
        QTest::newRow("other separator") << Items{{8, 9, "1;2"}};
        QTest::newRow("blank") << Items{{6, 9, " 501"}};
        QTest::newRow("empty element") << Items{{6, 9, "501,,505"}};
        QTest::newRow("out of range") << Items{{6, 9, "99999999999999999999"}};
        QTest::newRow("expression") << Items{{6, 9, "501) OR (1=1"}};
        QTest::newRow("time text") << Items{{5, 3, "yesterday"}};
        QTest::newRow("time as list") << Items{{5, 9, SearchTime(0)}};
        QTest::newRow("status 2") << Items{{9, 0, "2"}};
        QTest::newRow("unknown field") << Items{{99, 0, "1"}};
        QTest::newRow("source compared as number") << Items{{7, 0, "Lobby"}};
    }
    void badValuesAreRefusedNotSearched()
    {
        QFETCH(std::list<CAlarmQueryCondItem>, items);
        unsigned int count = 7;
        QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(SearchCond(items), count), int(SVC_ERR_INVALID_PARAMETER));
        std::list<CAlarmBean> page;
        QCOMPARE(CServiceManager::GetInstance()->AlarmQueryElement(SearchCond(items), page), int(SVC_ERR_INVALID_PARAMETER));
    }

    void pagesCoverTheMatchesOnce()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        QList<int> seen;
        for (int start : {0, 3, 6}) {
            std::list<CAlarmBean> page;
            QCOMPARE(svc->AlarmQueryElement(SearchCond({}, 3, start), page), 0);
            QCOMPARE(int(page.size()), start == 6 ? 2 : 3);
            seen << SearchIndexes(page);
        }
        QCOMPARE(seen, (QList<int>{8, 7, 6, 5, 3, 2, 1, 4}));
        // Past the end: an empty page, not an error.
        for (int start : {8, 1000}) {
            // Starts with one entry, so an empty list afterwards shows that the call cleared it.
            std::list<CAlarmBean> page{CAlarmBean()};
            QCOMPARE(svc->AlarmQueryElement(SearchCond({}, 3, start), page), 0);
            QVERIFY(page.empty());
        }
        // A size of zero or below, a negative start and a size of 100000 are refused; a size of
        // 1000 is accepted in the next test.
        for (auto paging : {std::make_pair(0, 0), std::make_pair(-1, 0), std::make_pair(3, -1), std::make_pair(100000, 0)}) {
            std::list<CAlarmBean> page;
            QCOMPARE(svc->AlarmQueryElement(SearchCond({}, paging.first, paging.second), page), int(SVC_ERR_INVALID_PARAMETER));
        }
    }

    // An export reads its pages in turn, each below the last alarm read,
    // alarms of the same second included: every match once, none raised
    // meanwhile ahead of it, none skipped when alarms it has read are
    // deleted, with or without a time range of its own; a jump reads by
    // its offset.
    void pagesInTurnReadEveryAlarmOnce_data()
    {
        QTest::addColumn<std::list<CAlarmQueryCondItem>>("items");
        using Items = std::list<CAlarmQueryCondItem>;
        QTest::newRow("every alarm") << Items{};
        QTest::newRow("time range") << Items{{5, 3, SearchTime(1000)}, {5, 4, SearchTime(1040)}};
        QTest::newRow("a type, up to a time") << Items{{6, 9, "501"}, {5, 4, SearchTime(1030)}};
    }
    void pagesInTurnReadEveryAlarmOnce()
    {
        QFETCH(std::list<CAlarmQueryCondItem>, items);
        CServiceManager* svc = CServiceManager::GetInstance();
        sqlite3* db = Svc::Store::Instance().Db();
        // The loop below picks id and time separately: (i * 37) % 90 meets each of 0 to 89 once,
        // as 37 and 90 share no factor. The ids are therefore unique but do not follow time: i = 0
        // and i = 1 share a second and get the offsets 100 and 137.
        auto store = [db](long long nId, long long nOffset, int nType) {
            Svc::Stmt st(db, "INSERT INTO alarms(id, type, sub_type, level, source_id, time, device_time, source_name, detail, acked,"
                             " ack_user, remarks) VALUES(?1, ?2, 0, 1, 10, ?3, '', 'Paged', '', 0, '', '')");
            st.Bind(1, nId).Bind(2, nType).Bind(3, kSearchBase + nOffset);
            return st.Exec();
        };
        // 90 alarms over 45 seconds, two to a second, stored out of order.
        for (int i = 0; i < 90; ++i)
            QVERIFY(store(kFirstSearchId + 100 + (i * 37) % 90, 1000 + i / 2, i % 3 ? 501 : 505));
        auto ids = [](const std::list<CAlarmBean>& page) {
            QList<long long> out;
            for (const CAlarmBean& a : page)
                out << a.lAlarmId;
            return out;
        };
        std::list<CAlarmBean> whole;
        QCOMPARE(svc->AlarmQueryElement(SearchCond(items, 1000, 0), whole), 0);
        const QList<long long> all = ids(whole);
        QVERIFY(all.size() > 20);
        QList<long long> paged;
        for (int start = 0;; start += 7) {
            std::list<CAlarmBean> page;
            QCOMPARE(svc->AlarmQueryElement(SearchCond(items, 7, start), page), 0);
            paged << ids(page);
            // A page of fewer than seven is the last one; when the matches divide evenly by seven,
            // an empty page ends the loop.
            if (page.size() < 7)
                break;
            // Changes the table once 14 alarms have been read. Two of those are deleted, which
            // moves the later rows up, so reading on by offset alone would skip some. The alarm
            // added at 1005 is older than the last one read and must still turn up if it matches.
            if (start == 7) {
                QVERIFY(store(kFirstSearchId + 500, 1005, 501)); // a new alarm among those still to come
                QVERIFY(store(kFirstSearchId + 501, 5000, 501)); // and one newer than the search's first
                QCOMPARE(SearchExec("DELETE FROM alarms WHERE id IN (" + std::to_string(all.at(0)) + "," + std::to_string(all.at(1)) + ")"),
                         SQLITE_OK);
            }
        }
        std::list<CAlarmBean> stored;
        QCOMPARE(svc->AlarmQueryElement(SearchCond(items, 1000, 0), stored), 0);
        const QList<long long> now = ids(stored);
        // The two deleted alarms were read before they went, so they are expected first. The alarm
        // at 5000 is newer than the first page and is left out; where the condition has an upper
        // time it does not match at all.
        QList<long long> expected{all.at(0), all.at(1)};
        for (long long id : now)
            if (id != kFirstSearchId + 501)
                expected << id;
        QCOMPARE(paged, expected);
        // A jump reads by its offset over what is stored now.
        std::list<CAlarmBean> jump;
        // Start 14 does not continue the last page read, so it counts as a plain offset into the
        // rows as they are now, after the insertions and deletions.
        QCOMPARE(svc->AlarmQueryElement(SearchCond(items, 7, 14), jump), 0);
        QCOMPARE(ids(jump), now.mid(14, 7));
    }

    void aFailedReadIsNoEmptyResult()
    {
        QCOMPARE(SearchExec("ALTER TABLE alarms RENAME TO alarms_away"), SQLITE_OK);
        unsigned int count = 5;
        std::list<CAlarmBean> page;
        const int countRc = CServiceManager::GetInstance()->AlarmQueryElement(SearchCond({}), count);
        const int pageRc = CServiceManager::GetInstance()->AlarmQueryElement(SearchCond({}), page);
        // The table gets its name back before the two results are compared, since a failing
        // QCOMPARE returns at once and would leave it renamed.
        QCOMPARE(SearchExec("ALTER TABLE alarms_away RENAME TO alarms"), SQLITE_OK);
        QCOMPARE(countRc, int(SVC_ERR_DB_OPERATION_FAILED));
        QCOMPARE(pageRc, int(SVC_ERR_DB_OPERATION_FAILED));
    }

    void searchesNeedASession()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        SVC_VERIFY(svc->SessionLogout());
        unsigned int count = 0;
        std::list<CAlarmBean> page;
        std::list<CUserBean> users;
        QCOMPARE(svc->AlarmQueryElement(SearchCond({}), count), int(SVC_ERR_USER_OFFLINE));
        QCOMPARE(svc->AlarmQueryElement(SearchCond({}), page), int(SVC_ERR_USER_OFFLINE));
        QCOMPARE(svc->UserQueryElement(users), int(SVC_ERR_USER_OFFLINE));
    }

    void usersAreListedWithoutPasswords()
    {
        std::list<CUserBean> users;
        QCOMPARE(CServiceManager::GetInstance()->UserQueryElement(users), 0);
        QStringList names;
        for (const CUserBean& u : users) {
            names << QString::fromStdString(u.strUserName);
            QVERIFY(u.strPassword.empty());
        }
        QCOMPARE(names, (QStringList{"admin", "operator", "All"}));
        QCOMPARE(users.back().nUserLevel, 2);
    }

    void picturesComeOnlyFromTheStore()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        sqlite3* db = Svc::Store::Instance().Db();
        long long channel = 0;
        {
            // Read and let go: a statement still on its row keeps a read
            // transaction open, and a write after another connection's
            // commit would then be refused as busy.
            Svc::Stmt chn(db, "SELECT id FROM channels WHERE kind=0 ORDER BY id LIMIT 1");
            QVERIFY(chn.Step());
            channel = chn.Int64(0);
        }
        // The known alarms carry fixed source numbers, while the picture lookup goes by channel,
        // so alarm 1 is first moved to a channel that exists in the store.
        QCOMPARE(SearchExec("UPDATE alarms SET source_id=" + std::to_string(channel) + " WHERE id=" + std::to_string(kFirstSearchId + 1)),
                 SQLITE_OK);
        for (int k = 0; k < 2; ++k)
            QCOMPARE(SearchExec("INSERT INTO alarm_media(alarm_id, kind, channel_id, begin_time, end_time) VALUES("
                                + std::to_string(kFirstSearchId + 1) + ", 1, " + std::to_string(channel) + ", " + SearchTime(0) + ", " + SearchTime(0) + ")"),
                     SQLITE_OK);
        std::list<CAlarmSnapshotPic> refs;
        // The lookup goes by channel, second and alarm type together. The base time fits an int,
        // being below 2147483647.
        QCOMPARE(svc->AlarmFindAlarmSnapShotURL(channel, int(kSearchBase), ALARM_TYPE_MOTION_START, 0, refs), 0);
        QCOMPARE(int(refs.size()), 2);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pic"));
        QCOMPARE(svc->AlarmSaveSnapshotFile(refs.front().strPicUrl, path), 0);
        QImage image(path + QStringLiteral(".jpg"));
        QVERIFY(!image.isNull());

        // Another alarm of the same time has none.
        std::list<CAlarmSnapshotPic> none;
        QCOMPARE(svc->AlarmFindAlarmSnapShotURL(channel, int(kSearchBase), ALARM_TYPE_VIDEO_LOSS_START, 0, none),
                 int(SVC_ERR_NO_MATCH_FOUND));
        // References of the wrong form are refused as invalid, including a number followed by
        // other text; one of the right form with no picture behind it is reported as not found.
        for (const char* ref : {"file:///etc/passwd", "alarmpic:../../x", "alarmpic:", "alarmpic:1 OR 1=1", "http://host/a.jpg"})
            QCOMPARE(svc->AlarmSaveSnapshotFile(ref, dir.filePath(QStringLiteral("x"))), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(svc->AlarmSaveSnapshotFile("alarmpic:999999", dir.filePath(QStringLiteral("y"))), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    void aNewSiteHasDaysOfHistory()
    {
        // The clock is set before the fresh start because the history is laid out relative to it:
        // 150 alarms a day for seven days make 1050 up to kSearchBase.
        SimControl::SetClock(kSearchBase);
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        unsigned int week = 0;
        CServiceManager* svc = CServiceManager::GetInstance();
        QCOMPARE(svc->AlarmQueryElement(SearchCond({{5, 3, SearchTime(-7 * 86400)}, {5, 4, SearchTime(0)}}), week), 0);
        QCOMPARE(week, 7u * 150u);
        unsigned int acked = 0;
        QCOMPARE(svc->AlarmQueryElement(SearchCond({{9, 0, "1"}, {5, 4, SearchTime(-86400)}}), acked), 0);
        QVERIFY(acked > 0 && acked < week);
        // This class has no cleanup slot, so the clock is set back here.
        SimControl::SetClock(0);
    }
};

CORVANE_TEST(TestAlarmSearch)
#include "tst_alarmsearch.moc"
