// Visitors in the service: signed in as persons with photos, a valid time
// and permission groups, refused when their data or document is not
// acceptable, searched by name and person visited, signed out by deleting
// the person while the visit stays on record; and the door that lets a
// visitor through only inside the valid time and by the visitor's groups.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "access/Visitors.h"
#include "core/Store.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <mutex>

#include <sqlite3.h>

namespace VisitorTests {

CServiceManager* vsvc()
{
    return CServiceManager::GetInstance();
}

QByteArray Jpeg(int nShade)
{
    QImage img(40, 50, QImage::Format_RGB32);
    img.fill(QColor(nShade, 90, 140));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return out;
}

CAcsPersonInfo Visitor(const std::string& strName, const std::string& strIdNo)
{
    CAcsPersonInfo p;
    p.strName = strName;
    p.nGender = 2;
    p.nIdType = 2;
    p.strIdNo = strIdNo;
    p.strPhone = "13912345678";
    p.strOrganization = "Acme, Ltd.";
    p.strVisitPersonName = "Li Wei";
    p.strVisitDepartment = "Administration";
    p.nVisitorCount = 3;
    CPicFile a, b;
    a.baData = Jpeg(10);
    b.baData = Jpeg(200);
    p.listPic << a << b;
    p.nMajorPic = 1;
    return p;
}

CAlarmQueryCond ByName(const std::string& strName, int nPageSize = 20)
{
    CAlarmQueryCond c;
    c.nPageSize = nPageSize;
    if (!strName.empty())
        c.listItem.push_back(CAlarmQueryCondItem(1, 5, strName));
    return c;
}

QStringList Names(const std::list<CAcsPersonRegisterRecord>& list)
{
    QStringList out;
    for (const CAcsPersonRegisterRecord& r : list)
        out << QString::fromStdString(r.strName);
    return out;
}

std::list<CBatchTaskResult> One(long long lId)
{
    std::list<CBatchTaskResult> l;
    CBatchTaskResult r;
    r.lId = lId;
    l.push_back(r);
    return l;
}

struct DoorAlarms : IObserver<CAlarmBean>
{
    std::mutex mutex;
    QList<long long> sources;
    void OnNotify(CAlarmBean* a) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (a->nSubType == Svc::Visitors::kAccessDeniedSubType)
            sources << a->lSourceId;
    }
    int Count(long long lDoor)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return sources.count(lDoor);
    }
};

} // namespace VisitorTests

using namespace VisitorTests;

class TestVisitors : public QObject
{
    Q_OBJECT

    QList<long long> doors;
    QList<CAcsPermissionGroupInfo> groups;

    // The group that holds the door and the fewest others.
    long long NarrowestGroupOf(long long lDoor)
    {
        long long best = 0;
        int doorsOfBest = INT_MAX;
        for (const CAcsPermissionGroupInfo& g : groups)
            if (g.listChnId.contains(lDoor) && g.listChnId.size() < doorsOfBest) {
                best = g.lGroupId;
                doorsOfBest = g.listChnId.size();
            }
        return best;
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        const long long ctrl = TestEnv::DeviceId("Door Controller");
        std::list<CChannelBean> chns;
        QCOMPARE(vsvc()->DevGetChannelList(ctrl, CHN_TYPE_DOOR, 128, chns), 0);
        doors.clear();
        for (const CChannelBean& c : chns)
            doors << c.lChnId;
        QCOMPARE(doors.size(), 4);
        QCOMPARE(vsvc()->AcsGetPermissionGroupList(groups), 0);
    }

    // Sign in, read back, edit, search, sign out: the person goes, the
    // visit stays; each step refuses what it must and keeps the store.
    void signInToSignOut()
    {
        unsigned int seeded = 0;
        std::list<CAcsPersonRegisterRecord> page;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName(""), page, seeded), 0);
        QVERIFY(seeded >= 10);

        CAcsPersonInfo p = Visitor("Grace Hopper", "X1234567");
        QCOMPARE(vsvc()->AcsAddPersonInfo(p), 0);
        QVERIFY(p.lPersonId >= Svc::Visitors::kFirstVisitorId);
        QVERIFY(p.lPersonId < (1LL << 31));

        CAcsPersonInfo read;
        read.lPersonId = p.lPersonId;
        QCOMPARE(vsvc()->AcsGetPersonInfo(read), 0);
        QCOMPARE(read.strName, std::string("Grace Hopper"));
        QCOMPARE(read.strOrganization, std::string("Acme, Ltd."));
        QCOMPARE(read.nVisitorCount, 3u);
        QCOMPARE(read.listPic.size(), 2);
        QCOMPARE(read.listPic[1].baData, p.listPic[1].baData);
        QCOMPARE(read.nMajorPic, 1);

        // Permission: refused without a group, with an empty time, for a
        // group that is not there; then stored and read back.
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = p.lPersonId;
        perm.nValidFrom = 1900000000;
        perm.nValidTo = 1900003600;
        QCOMPARE(vsvc()->AcsSetPersonPermission(perm), int(SVC_ERR_INVALID_PARAMETER));
        CAcsPermissionGroup missing;
        missing.lGroupId = 987654;
        perm.listGroup << missing;
        QCOMPARE(vsvc()->AcsSetPersonPermission(perm), int(SVC_ERR_OBJECT_NOT_FOUND));
        perm.listGroup.clear();
        CAcsPermissionGroup g;
        g.lGroupId = groups.first().lGroupId;
        perm.listGroup << g;
        CAcsPersonPermissionInfo backwards = perm;
        std::swap(backwards.nValidFrom, backwards.nValidTo);
        QCOMPARE(vsvc()->AcsSetPersonPermission(backwards), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(vsvc()->AcsSetPersonPermission(perm), 0);
        CAcsPersonPermissionInfo permRead;
        QCOMPARE(vsvc()->AcsGetPersonPermission(static_cast<unsigned int>(p.lPersonId), permRead), 0);
        QCOMPARE(permRead.nValidFrom, perm.nValidFrom);
        QCOMPARE(permRead.nValidTo, perm.nValidTo);
        QCOMPARE(permRead.listGroup.size(), 1);
        QCOMPARE(permRead.listGroup.first().strGroupName, groups.first().strName.toStdString());

        // The group now opens doors for a visitor and cannot be deleted.
        std::list<CBatchTaskResult> delGroup = One(groups.first().lGroupId);
        QCOMPARE(vsvc()->AcsDeleteAcsPermissionGroup(delGroup), 0);
        QCOMPARE(delGroup.front().nResult, int(SVC_ERR_PERMISSION_GROUP_ASSIGNED));

        // An edit that keeps an ID type this service does not know.
        read.strName = "Grace B. Hopper";
        read.nIdType = 7;
        QCOMPARE(vsvc()->AcsModifyPersonInfo(read), 0);
        CAcsPersonInfo edited;
        edited.lPersonId = p.lPersonId;
        QCOMPARE(vsvc()->AcsGetPersonInfo(edited), 0);
        QCOMPARE(edited.nIdType, 7);

        // The search finds the open visit under the new name, and pages.
        unsigned int total = 0;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName("B. Hop"), page, total), 0);
        QCOMPARE(total, 1u);
        QCOMPARE(Names(page), QStringList{QStringLiteral("Grace B. Hopper")});
        QCOMPARE(page.front().lPersonId, p.lPersonId);
        CAlarmQueryCond second = ByName("", 4);
        second.nStartIndex = 4;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(second, page, total), 0);
        QCOMPARE(total, seeded + 1);
        QCOMPARE(int(page.size()), 4);
        CAlarmQueryCond wildcard = ByName("%");
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(wildcard, page, total), 0);
        QCOMPARE(total, 0u);
        CAlarmQueryCond visited;
        visited.nPageSize = 50;
        visited.listItem.push_back(CAlarmQueryCondItem(38, 5, "Zhang"));
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(visited, page, total), 0);
        QVERIFY(total > 0);
        for (const CAcsPersonRegisterRecord& r : page)
            QCOMPARE(r.strVisitPerson, std::string("Zhang Min"));

        // Sign out: the person and the permission go, the visit stays.
        std::list<CBatchTaskResult> out = One(p.lPersonId);
        QCOMPARE(vsvc()->AcsBatchDeletePerson(out), 0);
        QCOMPARE(out.front().nResult, 0);
        QCOMPARE(vsvc()->AcsGetPersonInfo(edited), int(SVC_ERR_PERSON_NOT_FOUND));
        QCOMPARE(vsvc()->AcsGetPersonPermission(static_cast<unsigned int>(p.lPersonId), permRead), int(SVC_ERR_PERSON_NOT_FOUND));
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName("Grace"), page, total), 0);
        QCOMPARE(total, 1u);
        QVERIFY(page.front().nSignOutTime >= page.front().nSignInTime);
        std::list<CBatchTaskResult> again = One(p.lPersonId);
        QCOMPARE(vsvc()->AcsBatchDeletePerson(again), 0);
        QCOMPARE(again.front().nResult, int(SVC_ERR_PERSON_NOT_FOUND));
        QCOMPARE(vsvc()->AcsModifyPersonInfo(read), int(SVC_ERR_PERSON_NOT_FOUND));
        // Now the group can go.
        delGroup = One(groups.first().lGroupId);
        QCOMPARE(vsvc()->AcsDeleteAcsPermissionGroup(delGroup), 0);
        QCOMPARE(delGroup.front().nResult, 0);
    }

    // What a sign-in refuses, and that a refusal stores nothing.
    void signInRefusals_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("code");
        QTest::newRow("no name") << 0 << 2139;
        QTest::newRow("name too long") << 1 << 2140;
        QTest::newRow("no ID number") << 2 << int(SVC_ERR_EMPTY_ID_NUMBER);
        QTest::newRow("seven photos") << 3 << int(SVC_ERR_IMAGE_LIMIT_REACHED);
        QTest::newRow("photo over 512 KB") << 4 << int(SVC_ERR_IMAGE_TOO_BIG);
        QTest::newRow("photo not JPEG") << 5 << int(SVC_ERR_IMAGE_NOT_JPG);
        QTest::newRow("document on the black list") << 6 << int(SVC_ERR_VISITOR_BLACKLISTED);
        QTest::newRow("gender out of range") << 7 << int(SVC_ERR_INVALID_PARAMETER);
    }
    void signInRefusals()
    {
        QFETCH(int, field);
        QFETCH(int, code);
        CAcsPersonInfo p = Visitor("Refused", "R7654321");
        switch (field) {
        case 0: p.strName.clear(); break;
        case 1: p.strName = std::string(21, 'x'); break;
        case 2: p.strIdNo.clear(); break;
        case 3:
            while (p.listPic.size() < 7) p.listPic << p.listPic.first();
            break;
        case 4: p.listPic[0].baData = Jpeg(1) + QByteArray(Svc::Visitors::kMaxPhotoBytes, 'x'); break;
        case 5: p.listPic[0].baData = QByteArray("GIF89a........"); break;
        case 6:
            p.nIdType = 2;
            p.strIdNo = "E12345678";
            break;
        case 7: p.nGender = 3; break;
        }
        unsigned int before = 0, after = 0;
        std::list<CAcsPersonRegisterRecord> page;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName(""), page, before), 0);
        QCOMPARE(vsvc()->AcsAddPersonInfo(p), code);
        QCOMPARE(p.lPersonId, 0LL);
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName(""), page, after), 0);
        QCOMPARE(after, before);
    }

    // A visitor passes a door of their group inside the valid time only;
    // every refusal raises "Access Denied" on that door.
    void doorPassByValidTime()
    {
        const long long door = doors.first();
        const long long holding = NarrowestGroupOf(door);
        QVERIFY(holding > 0);
        CAcsPersonInfo p = Visitor("Ada Lovelace", "L1815");
        QCOMPARE(vsvc()->AcsAddPersonInfo(p), 0);
        CAcsPersonPermissionInfo perm;
        perm.lPersonId = p.lPersonId;
        perm.nValidFrom = 1900000000;
        perm.nValidTo = 1900007200;
        CAcsPermissionGroup g;
        g.lGroupId = holding;
        perm.listGroup << g;
        QCOMPARE(vsvc()->AcsSetPersonPermission(perm), 0);

        DoorAlarms alarms;
        QCOMPARE(vsvc()->AlarmAttachEvent(&alarms), 0);
        struct Try
        {
            const char* what;
            long long nAt;
            int nCode;
        };
        const QList<Try> tries = {
            {"before the valid time", 1899999999, SVC_ERR_NO_PERMISSION},
            {"at its start", 1900000000, 0},
            {"inside", 1900003600, 0},
            {"at its end", 1900007200, 0},
            {"after it", 1900007201, SVC_ERR_NO_PERMISSION},
        };
        int refused = 0;
        for (const Try& t : tries) {
            SimControl::SetClock(t.nAt);
            QVERIFY2(SimControl::DoorPass(door, p.lPersonId) == t.nCode, t.what);
            refused += t.nCode != 0;
        }
        // A door none of the visitor's groups holds, inside the time.
        SimControl::SetClock(1900003600);
        long long other = 0;
        for (long long d : doors) {
            CAcsPermissionGroupInfo info;
            QCOMPARE(vsvc()->AcsGetPermissionGroupInfo(static_cast<unsigned int>(holding), info), 0);
            if (!info.listChnId.contains(d))
                other = d;
        }
        QVERIFY(other != 0);
        QCOMPARE(SimControl::DoorPass(other, p.lPersonId), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // Put on the black list: refused at the door it could pass.
        CAcsBlackListInfo black;
        black.nIdType = p.nIdType;
        black.strIdNo = p.strIdNo;
        QCOMPARE(vsvc()->AcsAddPersonBlackList(black), 0);
        QCOMPARE(SimControl::DoorPass(door, p.lPersonId), int(SVC_ERR_VISITOR_BLACKLISTED));
        ++refused;
        // Signed out: no longer known at the door.
        std::list<CBatchTaskResult> out = One(p.lPersonId);
        QCOMPARE(vsvc()->AcsBatchDeletePerson(out), 0);
        QCOMPARE(SimControl::DoorPass(door, p.lPersonId), int(SVC_ERR_PERSON_NOT_FOUND));
        ++refused;
        QVERIFY(SimControl::WaitAlarms(15000));
        QTRY_COMPARE(alarms.Count(door), refused);
        QTRY_COMPARE(alarms.Count(other), 1);
        SVC_VERIFY(vsvc()->AlarmDetachEvent(&alarms));
    }

    // The visitor pages hold a visitor's id in 32 bits. A store that
    // numbered visitors above 2^32 adds no more of them there, and its next
    // start moves the ones it has (photos, groups, visit, passes) below, so
    // they can be read and signed out by the id the pages hold.
    // The register export reads its pages in turn, each below the last
    // visit read, visits of the same second included: every visit once,
    // none signed in meanwhile ahead of it, none skipped when visits it has
    // read are deleted; a jump reads by its offset.
    void registerPagesInTurnReadEveryVisitOnce()
    {
        sqlite3* db = Svc::Store::Instance().Db();
        auto store = [db](int nIndex, long long nSignIn) {
            Svc::Stmt st(db, "INSERT INTO acs_visits(person_id, name, organization, phone, visit_person, visit_department, sign_in)"
                             " VALUES(0, ?1, '', '', '', '', ?2)");
            st.Bind(1, "Paged " + std::to_string(nIndex)).Bind(2, nSignIn);
            return st.Exec();
        };
        for (int i = 0; i < 45; ++i)
            QVERIFY(store(i, 1900000000 + (i * 7) % 15));
        auto ids = [](const std::list<CAcsPersonRegisterRecord>& list) {
            QList<long long> out;
            for (const CAcsPersonRegisterRecord& r : list)
                out << r.lRecordId;
            return out;
        };
        unsigned int total = 0;
        std::list<CAcsPersonRegisterRecord> page;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName("Paged", 1000), page, total), 0);
        const QList<long long> all = ids(page);
        QCOMPARE(all.size(), 45);
        QList<long long> paged;
        for (int start = 0;; start += 6) {
            CAlarmQueryCond c = ByName("Paged", 6);
            c.nStartIndex = start;
            QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(c, page, total), 0);
            QCOMPARE(total, 45u);
            paged << ids(page);
            if (page.size() < 6)
                break;
            if (start == 6) {
                QVERIFY(store(100, 1900000100)); // signed in since
                QVERIFY(Svc::Store::Exec(db, ("DELETE FROM acs_visits WHERE id IN (" + std::to_string(all.at(0)) + ", "
                                              + std::to_string(all.at(7)) + ")")
                                                 .c_str()));
            }
        }
        QCOMPARE(paged, all);
        CAlarmQueryCond jump = ByName("Paged", 6);
        jump.nStartIndex = 12;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(jump, page, total), 0);
        QCOMPARE(total, 44u);
        std::list<CAcsPersonRegisterRecord> now;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName("Paged", 1000), now, total), 0);
        QCOMPARE(ids(page), ids(now).mid(12, 6));
    }

    void visitorIdsFitTheirPages()
    {
        sqlite3* db = Svc::Store::Instance().Db();
        const long long wide = 17179869185LL; // as an earlier version numbered them
        QVERIFY(Svc::Store::Exec(db, "UPDATE sqlite_sequence SET seq=17179869184 WHERE name='acs_visitors'"));
        CAcsPersonInfo refused = Visitor("Too Wide", "W0");
        QCOMPARE(vsvc()->AcsAddPersonInfo(refused), int(SVC_ERR_RANGE_EXCEEDED));
        unsigned int total = 0;
        std::list<CAcsPersonRegisterRecord> page;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName("Too Wide"), page, total), 0);
        QCOMPARE(total, 0u);

        // What the earlier version left: a visitor with photo, group, open
        // visit and a pass, all under the wide id.
        const long long group = groups.first().lGroupId;
        // clang-format off
        const QByteArray sql = QStringLiteral(
            "INSERT INTO acs_visitors(id, name, gender, id_type, id_no) VALUES(%1, 'Ada Wide', 2, 2, 'P778');"
            "INSERT INTO acs_visitor_photos(visitor_id, idx, data) VALUES(%1, 0, x'ffd8ff');"
            "INSERT INTO acs_visitor_groups(visitor_id, group_id) VALUES(%1, %2);"
            "INSERT INTO acs_visits(person_id, name, organization, phone, visit_person, visit_department, sign_in)"
            " VALUES(%1, 'Ada Wide', '', '', '', '', 1900000000);"
            "INSERT INTO acs_inout(time, door, direction, person_type, person_id, name) VALUES(1900000100, 'Gate', 0, 0, %1, 'Ada Wide');"
            "UPDATE sqlite_sequence SET seq=%1 WHERE name='acs_visitors';"
            "DELETE FROM schema_migrations WHERE module='visitors' AND step=3;").arg(wide).arg(group).toUtf8();
        // clang-format on
        QVERIFY2(Svc::Store::Exec(db, sql.constData()), sqlite3_errmsg(db));
        SVC_VERIFY(vsvc()->CleanupService());
        QCOMPARE(vsvc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);

        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName("Ada Wide"), page, total), 0);
        QCOMPARE(total, 1u);
        const long long moved = page.front().lPersonId;
        QVERIFY2(moved > Svc::Visitors::kFirstVisitorId && moved < (1LL << 31), qPrintable(QString::number(moved)));
        CAcsPersonInfo read;
        read.lPersonId = static_cast<unsigned int>(moved);
        QCOMPARE(vsvc()->AcsGetPersonInfo(read), 0);
        QCOMPARE(read.listPic.size(), 1);
        CAcsPersonPermissionInfo perm;
        QCOMPARE(vsvc()->AcsGetPersonPermission(static_cast<unsigned int>(moved), perm), 0);
        QCOMPARE(perm.listGroup.size(), 1);
        db = Svc::Store::Instance().Db();
        {
            Svc::Stmt st(db, "SELECT COUNT(*) FROM acs_inout WHERE person_id=?1 AND person_type=0");
            st.Bind(1, moved);
            QVERIFY(st.Step());
            QCOMPARE(st.Int64(0), 1LL);
        }

        // New visitors come after it, and it signs out by the id the page holds.
        CAcsPersonInfo next = Visitor("Next In", "N2");
        QCOMPARE(vsvc()->AcsAddPersonInfo(next), 0);
        QVERIFY(next.lPersonId > moved && next.lPersonId < (1LL << 31));
        std::list<CBatchTaskResult> out = One(static_cast<unsigned int>(moved));
        QCOMPARE(vsvc()->AcsBatchDeletePerson(out), 0);
        QCOMPARE(out.front().nResult, 0);
    }

    // Without visitor management (18) nothing of a visitor is read or
    // changed.
    void rightsOfVisitorManagement()
    {
        SimControl::SetPermissionOverride(USER_PERM_DOOR_ACCESS_FIRST + 2, false);
        CAcsPersonInfo p = Visitor("No Right", "N1");
        QCOMPARE(vsvc()->AcsAddPersonInfo(p), int(SVC_ERR_NO_DEVICE_PERMISSION));
        unsigned int total = 0;
        std::list<CAcsPersonRegisterRecord> page;
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName(""), page, total), int(SVC_ERR_NO_DEVICE_PERMISSION));
        SimControl::ClearPermissionOverrides();
        QCOMPARE(vsvc()->AcsFindPersonRegisterRecord(ByName(""), page, total), 0);
    }
};

CORVANE_TEST(TestVisitors)
#include "tst_visitors.moc"
