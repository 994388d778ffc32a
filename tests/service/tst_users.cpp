/*
 * Runs the service's user management, camera rights and operation log through its client interface
 * and compares the returned codes. One service singleton holds one session, so what a call may do
 * or see depends on who logged in last; tests change the caller with Relogin(), which logs out
 * first. Before each test and each data row, init() builds a fresh service and logs in as admin,
 * so names and devices created by one row cannot disturb another. Log checks go through Search(),
 * which sets a condition and then fetches what it matched. Some tests also move the simulated
 * clock or read the store directly to see what the interface does not show.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "core/txt_rc.h"

#include "core/Store.h"

#include <QtTest/QtTest>
#include <sqlite3.h>
#include <ctime>

namespace {

CServiceManager* Api() { return CServiceManager::GetInstance(); }

// Replaces the session's user. A failed logout ends it with that code, so a caller comparing with
// 0 sees either step fail. After a refused login nobody is logged in, yet a further Relogin() is
// expected to work.
int Relogin(const std::string& strUser, const std::string& strPassword)
{
    if (const int rc = Api()->SessionLogout())
        return rc;
    return Api()->SessionLogin("127.0.0.1", 9000, strUser, strPassword);
}

CUserBean NewUser(const std::string& strName, int nLevel, const std::string& strPassword)
{
    CUserBean u;
    u.strUserName = strName;
    u.nUserLevel = nLevel;
    // User beans carry the password in the form Encrypt() gives it, while SessionLogin() takes the
    // plain text; a test that sets strPassword itself has to do the same.
    u.strPassword = CCommonUtil::Encrypt(strPassword);
    return u;
}

// Returns the entries matching a condition; an empty condition asks for everything the user may
// see. If the condition is refused, the list is empty and *pCount keeps the caller's value, so a
// caller can tell refusal from no match by presetting it.
std::list<CLogBean> Search(const QString& strCondition, unsigned int* pCount = nullptr)
{
    unsigned int count = 0;
    std::list<CLogBean> logs;
    if (Api()->LogQueryElement(strCondition.toUtf8().constData(), count) != 0)
        return logs;
    // Takes no condition of its own: it reads the result of the LogQueryElement() call just made,
    // so the two must stay together and in this order.
    SVC_EXPECT(Api()->LogGetElement(0, 0, logs));
    if (pCount)
        *pCount = count;
    return logs;
}

// The ids come in the order the service lists them, and the rights tests compare whole lists, so
// order counts as well as content. The answer depends on the logged-in user.
std::list<long long> Cameras(long long lDevId)
{
    std::list<CChannelBean> list;
    SVC_EXPECT(Api()->DevGetChannelList(lDevId, CHN_TYPE_VIDEO, 0xFFFFFFFF, list));
    std::list<long long> ids;
    for (const CChannelBean& c : list)
        ids.push_back(c.lChnId);
    return ids;
}

} // namespace

// Users, their rights and the operation log, against the simulated site.
class TestUsers : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The login needs the service running, and a QCOMPARE that fails in init() keeps the test
        // itself from running on a half-prepared site.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // A user gives only levels below his own; the operator gives none.
    void levelsAreGrantedOnlyDownwards_data()
    {
        // A smaller number is a higher rank: 0 super administrator, 1 administrator, 2 operator.
        // 2025 is the code for a missing right, so manager may create level 2 but gets 2025 for 1
        // and 0.
        QTest::addColumn<QString>("caller");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("code");
        QTest::newRow("manager: administrator") << "manager" << 1 << 2025;
        QTest::newRow("manager: super administrator") << "manager" << 0 << 2025;
        QTest::newRow("manager: operator") << "manager" << 2 << 0;
        QTest::newRow("admin: administrator") << "admin" << 1 << 0;
        QTest::newRow("admin: another super administrator") << "admin" << 0 << 2025;
        QTest::newRow("operator: operator") << "operator" << 2 << 2025;
    }
    void levelsAreGrantedOnlyDownwards()
    {
        QFETCH(QString, caller);
        QFETCH(int, level);
        const std::string name = caller.toStdString();
        QCOMPARE(Relogin(name, TestEnv::PasswordOf(name)), 0);
        CUserBean u = NewUser("newcomer", level, "Secret-1");
        // QTEST compares with the "code" column of the current row.
        QTEST(Api()->UserAddElement(u), "code");
    }

    // Passwords are kept as salted slow hashes, never handed back; an empty
    // password is refused on creation and means "unchanged" on a change.
    void passwordsAreHashedAndNeverReturned()
    {
        CUserBean u = NewUser("alice", 2, "Tr0ub4dor&3");
        QCOMPARE(Api()->UserAddElement(u), 0);
        // Adding writes the new id back into the bean; the edits below find the user by it, also
        // after the rename.
        QVERIFY(u.lUserId > 0);

        sqlite3* db = Svc::Store::Instance().Db();
        Svc::Stmt st(db, "SELECT pw_hash FROM users WHERE name='alice'");
        QVERIFY(st.Step());
        const std::string hash = st.Text(0);
        // rfind() from position 0 can match only at the start, so this is a prefix test: the
        // stored text has to name argon2id as its scheme.
        QVERIFY(hash.rfind("$argon2id$", 0) == 0);
        QVERIFY(hash.find("Tr0ub4dor") == std::string::npos);

        std::list<CUserBean> users;
        QCOMPARE(Api()->UserQueryElement(users), 0);
        for (const CUserBean& user : users)
            QVERIFY(user.strPassword.empty());

        CUserBean empty = NewUser("bob", 2, "");
        QCOMPARE(Api()->UserAddElement(empty), 2);

        // A rename with an empty password field keeps the password.
        CUserBean edit;
        // The whole bean is loaded before one field is changed, so that the modification sends the
        // other fields back as they were.
        QCOMPARE(Api()->UserGetElement(u.lUserId, edit), 0);
        edit.strUserName = "alice2";
        QCOMPARE(Api()->UserModifyElement(edit), 0);
        // Besides proving the old password, this makes alice2 the caller, which the edits of one's
        // own record below depend on.
        QCOMPARE(Relogin("alice2", "Tr0ub4dor&3"), 0);
        // One's own password can be changed, one's level not.
        CUserBean self;
        QCOMPARE(Api()->UserGetElement(u.lUserId, self), 0);
        self.strPassword = CCommonUtil::Encrypt("N3w-pass");
        QCOMPARE(Api()->UserModifyElement(self), 0);
        self.nUserLevel = 1;
        // Without a password in the bean, the level change from 2 to 1 is the only thing left to
        // refuse.
        self.strPassword.clear();
        QCOMPARE(Api()->UserModifyElement(self), 2025);
        QCOMPARE(Relogin("alice2", "Tr0ub4dor&3"), 5013);
        // The login with the new password also shows that the refused level change left it in
        // place.
        QCOMPARE(Relogin("alice2", "N3w-pass"), 0);
    }

    void nobodyDeletesHimselfOrHisBetters()
    {
        QCOMPARE(Relogin("manager", TestEnv::PasswordOf("manager")), 0);
        std::list<CUserBean> users;
        QCOMPARE(Api()->UserQueryElement(users), 0);
        long long admin = 0, manager = 0, op = 0;
        // The nested conditional picks the variable to assign to. Any name other than admin and
        // manager lands in op, which fits a site of exactly three users, the number checked below.
        for (const CUserBean& u : users)
            (u.strUserName == "admin" ? admin : u.strUserName == "manager" ? manager
                                                                           : op) = u.lUserId;
        std::list<long long> self{manager};
        QCOMPARE(Api()->UserDelElements(self), 2025);
        // The manager outranks the operator but not admin. One forbidden id refuses the whole
        // list: the count of three afterwards shows that the operator was not deleted either.
        std::list<long long> better{admin, op};
        QCOMPARE(Api()->UserDelElements(better), 2025);
        QCOMPARE(Api()->UserQueryElement(users), 0);
        QCOMPARE(int(users.size()), 3);
        // An empty list is a success that deletes nothing.
        std::list<long long> none;
        QCOMPARE(Api()->UserDelElements(none), 0);
    }

    // An operator granted two cameras sees only those in the trees and may
    // play back only them; a change of his rights holds from his next call.
    void cameraRightsFollowTheUser()
    {
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        const long long cam1 = TestEnv::ChannelId(nvr, 0, 1);
        const long long cam2 = TestEnv::ChannelId(nvr, 0, 2);
        const long long cam3 = TestEnv::ChannelId(nvr, 0, 3);
        CUserBean op = NewUser("watcher", 2, "Watch-1");
        // Code 100 is live view and 201 playback. Each entry repeats its map key in nPermission,
        // and for an operator its list names the cameras granted.
        for (int code : {100, 201}) {
            op.mapResourcePermission[code].nPermission = code;
            op.mapResourcePermission[code].listResourceId = {cam1, cam2};
        }
        QCOMPARE(Api()->UserAddElement(op), 0);

        QCOMPARE(Relogin("watcher", "Watch-1"), 0);
        QCOMPARE(Cameras(nvr), (std::list<long long>{cam1, cam2}));
        std::list<CRecordBean> records;
        const N_TIME_T now = static_cast<N_TIME_T>(QDateTime::currentSecsSinceEpoch());
        QCOMPARE(Api()->AvSearchRecord(cam3, RECORD_SRC_DEVICE, tagRecordType(21), now - 3600, now, records), 2025);
        QCOMPARE(Api()->AvSearchRecord(cam1, RECORD_SRC_DEVICE, tagRecordType(21), now - 3600, now, records), 0);
        CChannelBean chn;
        // A camera without rights can still be asked for; the answer comes with the three lowest
        // bits of nRights cleared.
        QCOMPARE(Api()->GetChnInfo(cam3, chn), 0);
        QCOMPARE(chn.nRights & 0x7u, 0u);
        // The answer is 1 as long as the playback entry exists, even though it covers only some
        // cameras.
        QCOMPARE(Api()->SessionQueryUserPermission(USER_PERM_PLAYBACK), 1);

        // The administrator takes camera 2's playback away and gives camera 3's live view.
        QCOMPARE(Relogin("admin", TestEnv::PasswordOf("admin")), 0);
        CUserBean edit;
        QCOMPARE(Api()->UserGetElement(op.lUserId, edit), 0);
        // The assigned lists replace the earlier ones, so cam1 has to be named again to keep its
        // playback.
        edit.mapResourcePermission[201].listResourceId = {cam1};
        edit.mapResourcePermission[100].listResourceId = {cam1, cam2, cam3};
        QCOMPARE(Api()->UserModifyElement(edit), 0);
        QCOMPARE(Relogin("watcher", "Watch-1"), 0);
        QCOMPARE(Cameras(nvr), (std::list<long long>{cam1, cam2, cam3}));
        // Camera 2 is still in the tree through code 100, but playback asks for 201 on its own and
        // is refused.
        QCOMPARE(Api()->AvSearchRecord(cam2, RECORD_SRC_DEVICE, tagRecordType(21), now - 3600, now, records), 2025);

        // Without the playback permission at all, the page's permission goes too.
        QCOMPARE(Relogin("admin", TestEnv::PasswordOf("admin")), 0);
        // Erasing the entry differs from shortening its list: the permission itself is gone, and
        // with it the page's. The bean still holds the id and the live view rights from the edit
        // above.
        edit.mapResourcePermission.erase(201);
        QCOMPARE(Api()->UserModifyElement(edit), 0);
        QCOMPARE(Relogin("watcher", "Watch-1"), 0);
        QCOMPARE(Api()->SessionQueryUserPermission(USER_PERM_PLAYBACK), 0);
    }

    // An administrator's list names what is withheld: a camera excluded from
    // live view and playback disappears from his trees.
    void administratorsListWhatIsWithheld()
    {
        const long long nvr = TestEnv::DeviceId("NVR Building A");
        const long long cam1 = TestEnv::ChannelId(nvr, 0, 1);
        std::list<CUserBean> users;
        QCOMPARE(Api()->UserQueryElement(users), 0);
        CUserBean manager;
        for (const CUserBean& u : users)
            if (u.strUserName == "manager")
                manager = u;
        // operator[] would silently insert a missing entry, so its presence is checked before it
        // is written to.
        QVERIFY(manager.mapResourcePermission.count(100));
        manager.mapResourcePermission[100].listResourceId = {cam1};
        manager.mapResourcePermission[201].listResourceId = {cam1};
        QCOMPARE(Api()->UserModifyElement(manager), 0);
        QCOMPARE(Relogin("manager", TestEnv::PasswordOf("manager")), 0);
        const std::list<long long> seen = Cameras(nvr);
        // Were the list read as a grant, as it is for an operator, cam1 alone would be seen; here
        // it is the one missing and fifteen others remain.
        QCOMPARE(int(seen.size()), 15);
        QVERIFY(std::find(seen.begin(), seen.end(), cam1) == seen.end());
    }

    // Changing operations write the log with who, what, on what and the result.
    void changesAreLogged()
    {
        CDeviceBean dev;
        dev.strName = "Gate Camera";
        dev.strAddress = "192.168.50.5";
        dev.nPort = 80;
        dev.nDevType = 0;
        dev.nChannelCount = 1;
        QCOMPARE(Api()->DevAddElement(dev, -1), 0);
        CUserBean u = NewUser("carol", 2, "Carol-pw1");
        QCOMPARE(Api()->UserAddElement(u), 0);
        CUserBean dup = NewUser("carol", 2, "Carol-pw1");
        // The name is taken, so the call fails with 5072, but the attempt must still leave an
        // entry carrying that code as its result.
        QCOMPARE(Api()->UserAddElement(dup), 5072);

        const std::list<CLogBean> logs = Search(QString());
        // The three calls above and the login in init() make at least four entries.
        QVERIFY(logs.size() >= 4);
        auto it = logs.begin();
        // Newest first: the refused duplicate, the user, the device.
        QCOMPARE(it->nLogTextCode, 9);
        QCOMPARE(it->nResult, 5072);
        ++it;
        QCOMPARE(it->nLogTextCode, 9);
        QCOMPARE(it->nModule, 4);
        QCOMPARE(it->strParam1, std::string("carol"));
        QCOMPARE(it->strParam2, std::string("2"));
        QCOMPARE(it->strUserName, std::string("admin"));
        QCOMPARE(it->nResult, 0);
        ++it;
        QCOMPARE(it->nLogTextCode, 3);
        QCOMPARE(it->nLogType, 1);
        QCOMPARE(it->nModule, 1);
        QCOMPARE(it->strParam1, std::string("Gate Camera"));
        QCOMPARE(it->strParam2, std::string("192.168.50.5"));
        QVERIFY(!it->strLogTime.empty());
        // The login that began the session is there too.
        QVERIFY(std::any_of(logs.begin(), logs.end(), [](const CLogBean& l) { return l.nLogTextCode == 0 && l.strParam1 == "admin"; }));
    }

    // Names with quotes and wildcards are values that match themselves.
    void hostileNamesInTheSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("matches");
        QTest::newRow("quote") << "O'Brien" << 1;
        QTest::newRow("percent") << "100%" << 1;
        QTest::newRow("underscore") << "a_b" << 1;
        // As a wildcard, the underscore would match "xay yard"; taken literally, no device name
        // contains x_y.
        QTest::newRow("underscore is no wildcard") << "x_y" << 0;
        QTest::newRow("injection") << "' OR 1=1 --" << 0;
        QTest::newRow("closing quote and clause") << "x' OR fl_log_user LIKE '%" << 0;
    }
    void hostileNamesInTheSearch()
    {
        QFETCH(QString, typed);
        for (const char* name : {"O'Brien gate", "100% cover", "a_b lane", "xay yard"}) {
            CDeviceBean dev;
            dev.strName = name;
            dev.strAddress = QStringLiteral("10.0.0.%1").arg(qHash(QString::fromUtf8(name)) % 200 + 1).toStdString();
            dev.nPort = 80;
            dev.nChannelCount = 1;
            QCOMPARE(Api()->DevAddElement(dev, -1), 0);
        }
        QString cond;
        TxtRc::AddLikeCond(QStringLiteral("fl_log_devname"), typed, cond);
        // No row expects 99, so a condition that is refused, leaving the count untouched, cannot
        // pass for a row that expects no matches.
        unsigned int count = 99;
        const std::list<CLogBean> logs = Search(cond, &count);
        QTEST(int(count), "matches");
        QCOMPARE(int(logs.size()), int(count));
    }

    void malformedConditionsAreRefused()
    {
        unsigned int count = 0;
        // Each string breaks the accepted form differently: an unclosed quote, a comparison
        // without a log field, a second statement, a field that is not the log's, and a list
        // without its comma. The condition after the loop shows that uneven spacing and a proper
        // IN list are accepted.
        for (const char* bad : {"fl_log_user = 'x", "1=1", "fl_log_user = 'a'; DROP TABLE oplog", "pw_hash LIKE '%'",
                                "fl_log_user IN ('a' 'b')"})
            QCOMPARE(Api()->LogQueryElement(bad, count), 2);
        QCOMPARE(Api()->LogQueryElement("fl_log_type= 0 AND fl_log_user IN ('admin','operator')", count), 0);
        QVERIFY(count >= 1);
    }

    // Each user sees the logs his level may see, whatever the condition says.
    void operatorsSeeOnlyTheirOwnLogs()
    {
        QCOMPARE(Relogin("operator", TestEnv::PasswordOf("operator")), 0);
        const std::list<CLogBean> logs = Search(QStringLiteral("fl_log_user LIKE '%admin%'"));
        QVERIFY(logs.empty());
        const std::list<CLogBean> own = Search(QString());
        // The loop below would pass on an empty list, so the operator's own entries, his login
        // among them, must be there first.
        QVERIFY(!own.empty());
        for (const CLogBean& l : own)
            QCOMPARE(l.strUserName, std::string("operator"));
    }

    // Record 102 keeps the operation log for its days: older entries go when
    // the record is written, newer ones and everything under "Permanent" stay.
    void operationLogKeepsItsRetention_data()
    {
        // The ages of 40 and 15 days lie on either side of the 30-day limit: code 1 drops the
        // first and keeps the second, while 10 days drops both and 60 days neither.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("keeps40DaysOld");
        QTest::addColumn<bool>("keeps15DaysOld");
        QTest::newRow("10 days") << 0 << false << false;
        QTest::newRow("30 days") << 1 << false << true;
        QTest::newRow("60 days") << 2 << true << true;
        QTest::newRow("permanent") << 3 << true << true;
    }
    void operationLogKeepsItsRetention()
    {
        QFETCH(int, code);
        const long long now = QDateTime::currentSecsSinceEpoch();
        // Adding a device writes a log entry at the simulated time, which is how an old entry is
        // made. QCOMPARE returns on failure, so the lambda returns void, and a failure leaves the
        // lambda only.
        auto addDeviceAt = [&](long long nSecondsAgo, const char* szName, const char* szAddress) {
            SimControl::SetClock(now - nSecondsAgo);
            CDeviceBean dev;
            dev.strName = szName;
            dev.strAddress = szAddress;
            dev.nPort = 80;
            dev.nChannelCount = 1;
            QCOMPARE(Api()->DevAddElement(dev, -1), 0);
        };
        addDeviceAt(40 * 86400, "forty days", "10.1.0.40");
        addDeviceAt(15 * 86400, "fifteen days", "10.1.0.15");
        // The clock has to be back at now before the record is written, because the trimming
        // happens during that write and measures ages from the current time.
        SimControl::SetClock(now);
        CLogParam log;
        log.nOpLogRetention = code;
        log.nAlarmLogRetention = 3;
        QCOMPARE(Api()->SetSysConfig(SYS_CFG_LOG, &log), 0);
        SimControl::SetClock(0);

        auto logged = [](const char* szName) {
            QString cond;
            TxtRc::AddLikeCond(QStringLiteral("fl_log_devname"), QString::fromUtf8(szName), cond);
            unsigned int count = 0;
            // True only if the query succeeds and exactly one entry carries the name, the one from
            // adding that device.
            return Api()->LogQueryElement(cond.toUtf8().constData(), count) == 0 && count == 1;
        };
        QTEST(logged("forty days"), "keeps40DaysOld");
        QTEST(logged("fifteen days"), "keeps15DaysOld");
        // The change of the record itself is logged after the trimming.
        const std::list<CLogBean> newest = Search(QString());
        QVERIFY(!newest.empty());
        QCOMPARE(newest.front().nModule, 5);
    }

    // Entries are stored in UTC and read in the zone of the machine, also
    // across a change to summer time.
    void logTimesAreLocal()
    {
        // A null value means that TZ was not set at all, which is restored by unsetting it and not
        // by setting it empty.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // The C library takes up a changed TZ reliably only after tzset(), here and again after
        // restoring it.
        tzset();
        const struct
        {
            // The first two instants are 3600 s apart but read two hours apart: 00:30 UTC plus one
            // hour is 01:30, 01:30 UTC plus two is 03:30, because the local hour from 02:00 is
            // skipped. The third is 12:00 UTC in July, plus two hours.
            long long utc;
            const char* local;
        } cases[] = {
            {1774744200, "2026-03-29 01:30:00"}, // 00:30 UTC, winter time
            {1774747800, "2026-03-29 03:30:00"}, // 01:30 UTC, summer time
            {1782907200, "2026-07-01 14:00:00"},
        };
        int n = 0;
        for (const auto& c : cases) {
            SimControl::SetClock(c.utc);
            CDeviceBean dev;
            dev.strName = "zone " + std::to_string(++n);
            dev.strAddress = "10.2.0." + std::to_string(n);
            dev.nPort = 80;
            dev.nChannelCount = 1;
            QCOMPARE(Api()->DevAddElement(dev, -1), 0);
        }
        SimControl::SetClock(0);
        QString cond;
        TxtRc::AddLikeCond(QStringLiteral("fl_log_devname"), QStringLiteral("zone "), cond);
        // The search has to run before the zone is restored, since the times become local when
        // they are read.
        const std::list<CLogBean> logs = Search(cond);
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
        // These comparisons wait until TZ is restored, because a failing QCOMPARE returns at once
        // and would leave the test zone to the tests that follow.
        QCOMPARE(int(logs.size()), 3);
        // The log is newest first and the cases are in ascending time, so the list is walked from
        // its end.
        auto it = logs.rbegin();
        for (const auto& c : cases)
            QCOMPARE(QString::fromStdString((it++)->strLogTime), QString::fromLatin1(c.local));
    }

    // The second argument selects a variant of the code. 100 exists only as variant 0, 800 gives a
    // different result for each, 700 the same for both, and -1 reports a combination or code that
    // has no counterpart.
    void permissionCodes()
    {
        QCOMPARE(CCommonUtil::ConvertPermToNormal(100, 0), 100);
        QCOMPARE(CCommonUtil::ConvertPermToNormal(100, 1), -1);
        QVERIFY(CCommonUtil::ConvertPermToNormal(500, 1) > 0);
        QVERIFY(CCommonUtil::ConvertPermToNormal(800, 1) != CCommonUtil::ConvertPermToNormal(800, 0));
        QCOMPARE(CCommonUtil::ConvertPermToNormal(700, 1), CCommonUtil::ConvertPermToNormal(700, 0));
        QCOMPARE(CCommonUtil::ConvertPermToNormal(4242, 0), -1);
        QVERIFY(CCommonUtil::IsMenuPermissionType(1000));
        QVERIFY(!CCommonUtil::IsMenuPermissionType(100));
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in a .cpp file and
// not in a header; it has to come after the class definition.
CORVANE_TEST(TestUsers)
#include "tst_users.moc"
