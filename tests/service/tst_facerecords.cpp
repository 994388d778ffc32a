// Stored face records searched by the record tabs: the week of history a new
// site starts with, the filters of both kinds against records injected at a
// moment of their own, stable paging with totals, refusals and rights.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "SvcTypes.h"
#include "core/Store.h"

#include <QtCore/QDateTime>
#include <QtTest/QtTest>

#include <algorithm>
#include <set>
#include <vector>

namespace FaceRecordTests {

CServiceManager* rsvc()
{
    return CServiceManager::GetInstance();
}

CAlarmQueryCond Cond(const std::list<long long>& listChn, long long nFrom, long long nTo, int nPageSize = 100, int nStart = 0)
{
    CAlarmQueryCond c;
    c.nPageSize = nPageSize;
    c.nStartIndex = nStart;
    c.listChnId = listChn;
    c.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(nFrom)));
    c.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(nTo)));
    return c;
}

void Close(CAlarmQueryCond& c)
{
    c.listItem.push_back(CAlarmQueryCondItem(5, 7, ""));
}

std::set<long long> Ids(const std::list<CFaceRecordLogInfo>& list)
{
    std::set<long long> ids;
    for (const CFaceRecordLogInfo& r : list)
        ids.insert(r.lRecordId);
    return ids;
}

// A member of the recorder's library of that name.
CFaceInfo MemberOf(long long lDevId, const QString& strLib, int nIndex = 0)
{
    QList<CFaceLibInfo> libs;
    SVC_EXPECT(rsvc()->FaceGetAllLib(lDevId, libs));
    for (const CFaceLibInfo& l : libs) {
        if (l.strName != strLib)
            continue;
        CAlarmQueryCond cond;
        cond.nPageSize = nIndex + 1;
        unsigned int total = 0;
        QList<CFaceInfo> faces;
        if (rsvc()->FaceQueryLib(l.lLibId, cond, total, faces) == 0 && faces.size() > nIndex)
            return faces.at(nIndex);
    }
    return CFaceInfo();
}

} // namespace FaceRecordTests

using namespace FaceRecordTests;

Q_DECLARE_METATYPE(CAlarmQueryCondItem)

class TestFaceRecords : public QObject
{
    Q_OBJECT

    long long m_nvr = -1;
    long long m_ch1 = -1; // a task alarms on Blacklist matches only
    long long m_ch2 = -1; // no task: alarms on every face
    long long m_t0 = 0;   // the moment the injected records start
    // Injected on m_ch2 from m_t0 on, one second apart.
    long long m_staff = 0;    // Staff member, 40.0, no mask, similarity 95
    long long m_stranger = 0; // stranger, not measured, mask, similarity 30
    long long m_vip = 0;      // VIP member, 36.5, unknown mask, similarity 85
    long long m_pass1 = 0;    // stranger on m_ch1: a pass, no alarm there
    CFaceInfo m_staffMember;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_nvr = TestEnv::DeviceId("NVR Building A");
        m_ch1 = TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 1);
        m_ch2 = TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 2);
        // Well after the site's history, so that only the injected records
        // fall into the searched range.
        m_t0 = QDateTime::currentSecsSinceEpoch() + 30 * 86400;
        SimControl::SetClock(m_t0);
        m_staffMember = MemberOf(m_nvr, QStringLiteral("Staff"), 2);
        // A VIP of the other gender and another name, so that member filters tell them apart.
        CFaceInfo vip;
        for (int i = 0; i < 12; ++i) {
            vip = MemberOf(m_nvr, QStringLiteral("VIP"), i);
            if (vip.nGender != m_staffMember.nGender && !QString::fromStdString(vip.strName).contains(QString::fromStdString(m_staffMember.strName).mid(1, 2)))
                break;
        }
        QVERIFY(vip.nGender != m_staffMember.nGender);
        QVERIFY(m_staffMember.lFaceId > 0 && vip.lFaceId > 0);
        m_staff = SimControl::InjectFaceRecord(m_ch2, m_staffMember.lFaceId, 95, 40.0f, 1);
        SimControl::AdvanceClock(1);
        m_stranger = SimControl::InjectFaceRecord(m_ch2, 0, 30, 0.0f, 2);
        SimControl::AdvanceClock(1);
        m_vip = SimControl::InjectFaceRecord(m_ch2, vip.lFaceId, 85, 36.5f, 0);
        SimControl::AdvanceClock(1);
        m_pass1 = SimControl::InjectFaceRecord(m_ch1, 0, 30, 36.6f, 2);
        QVERIFY(m_staff > 0 && m_stranger > 0 && m_vip > 0 && m_pass1 > 0);
    }

    void cleanup()
    {
        SimControl::ClearPermissionOverrides();
        SimControl::SetClock(0);
    }

    // A new site opens on a week of records: every kind has pages, pages
    // follow one ordering (newest first) without gaps or repeats, and the
    // total does not depend on the page asked for.
    void historyPagesAreStable()
    {
        const std::list<long long> all = {m_ch1, m_ch2, TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 3),
                                          TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 4)};
        const long long now = QDateTime::currentSecsSinceEpoch();
        CAlarmQueryCond c = Cond(all, now - 8 * 86400, now + 60);
        Close(c);
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> whole;
        c.nPageSize = 1000;
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, whole), 0);
        QVERIFY2(total > 1000 && total < 3100, qPrintable(QString::number(total)));
        // Seven days deep, no record from the future.
        QVERIFY(whole.front().nAlarmTime <= now + 1);
        QVERIFY(whole.front().nAlarmTime >= whole.back().nAlarmTime);
        std::list<CFaceRecordLogInfo> seen;
        c.nPageSize = 24;
        for (int page = 0; page * 24 < 120; ++page) {
            c.nStartIndex = page * 24;
            std::list<CFaceRecordLogInfo> part;
            unsigned int pageTotal = 0;
            QCOMPARE(rsvc()->FaceAlarmGetElement(c, FACE_RECORD_PASS, pageTotal, part), 0);
            QCOMPARE(pageTotal, total);
            QCOMPARE(int(part.size()), 24);
            seen.splice(seen.end(), part);
        }
        auto it = whole.begin();
        for (const CFaceRecordLogInfo& r : seen) {
            QCOMPARE(r.lRecordId, it->lRecordId);
            ++it;
        }
        // Records carry the face; the scene is fetched on its own.
        QVERIFY(!seen.front().oFacePic.baData.isEmpty());
        QVERIFY(seen.front().oScenePic.baData.isEmpty());
        QVERIFY(!seen.front().strAlarmSource.empty());

        // The alarms are a part of the passes; matches and strangers split them.
        unsigned int alarms = 0, matches = 0, strangers = 0;
        std::list<CFaceRecordLogInfo> l;
        CAlarmQueryCond a = c;
        a.nStartIndex = 0;
        QCOMPARE(rsvc()->FaceAlarmGetElement(a, FACE_RECORD_ALARM, alarms, l), 0);
        a.listItem.push_front(CAlarmQueryCondItem(6, 0, "1"));
        QCOMPARE(rsvc()->FaceAlarmGetElement(a, FACE_RECORD_ALARM, matches, l), 0);
        for (const CFaceRecordLogInfo& r : l) {
            QCOMPARE(r.nRecordType, 0);
            QVERIFY(!r.oFaceInfo.strName.empty());
        }
        a.listItem.front().strValue = "2";
        QCOMPARE(rsvc()->FaceAlarmGetElement(a, FACE_RECORD_ALARM, strangers, l), 0);
        for (const CFaceRecordLogInfo& r : l)
            QCOMPARE(r.nRecordType, 1);
        QVERIFY(matches > 0 && strangers > 0);
        QCOMPARE(matches + strangers, alarms);
        QVERIFY(alarms < total);
    }

    void filters_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<CAlarmQueryCondItem>>("items");
        QTest::addColumn<QStringList>("expected");
        using Items = QList<CAlarmQueryCondItem>;
        QTest::newRow("passes: every face") << 0 << Items{{6, 0, "0"}} << QStringList{"staff", "stranger", "vip", "pass1"};
        QTest::newRow("alarms: every alarm") << 1 << Items{} << QStringList{"staff", "stranger", "vip"};
        QTest::newRow("alarms: matches") << 1 << Items{{6, 0, "1"}} << QStringList{"staff", "vip"};
        QTest::newRow("alarms: not matched") << 1 << Items{{6, 0, "2"}} << QStringList{"stranger"};
        QTest::newRow("similarity at least 90") << 1 << Items{{6, 0, "1"}, {19, 3, "90"}} << QStringList{"staff"};
        QTest::newRow("similarity at least 85 (edge)") << 1 << Items{{19, 3, "85"}} << QStringList{"staff", "vip"};
        QTest::newRow("mask unknown") << 0 << Items{{27, 0, "0"}} << QStringList{"vip"};
        QTest::newRow("no mask") << 0 << Items{{27, 0, "1"}} << QStringList{"staff"};
        QTest::newRow("mask") << 0 << Items{{27, 0, "2"}} << QStringList{"stranger", "pass1"};
        QTest::newRow("temperature 36.5 to 37.5") << 0 << Items{{28, 3, "36.5"}, {28, 4, "37.5"}} << QStringList{"vip", "pass1"};
        QTest::newRow("temperature from 37.7778") << 0 << Items{{28, 3, "37.7778"}} << QStringList{"staff"};
        QTest::newRow("time: the first two seconds") << 0 << Items{{5, 4, "T+1"}} << QStringList{"staff", "stranger"};
        QTest::newRow("name part") << 1 << Items{{34, 5, "NAME"}} << QStringList{"staff"};
        QTest::newRow("name as a wildcard matches nothing") << 1 << Items{{34, 5, "%"}} << QStringList{};
        QTest::newRow("name with a quote matches nothing") << 1 << Items{{34, 5, "' OR 1=1 --"}} << QStringList{};
        QTest::newRow("ID number part") << 1 << Items{{39, 5, "IDNO"}} << QStringList{"staff"};
        QTest::newRow("gender of the member") << 1 << Items{{17, 0, "GENDER"}} << QStringList{"staff"};
        QTest::newRow("empty name takes no part") << 1 << Items{{34, 5, ""}} << QStringList{"staff", "stranger", "vip"};
    }

    void filters()
    {
        QFETCH(int, kind);
        QFETCH(QList<CAlarmQueryCondItem>, items);
        QFETCH(QStringList, expected);
        CAlarmQueryCond c = Cond({m_ch1, m_ch2}, m_t0, m_t0 + 3600);
        for (CAlarmQueryCondItem item : items) {
            if (item.strValue == "NAME")
                item.strValue = QString::fromStdString(m_staffMember.strName).mid(1, 2).toStdString();
            else if (item.strValue == "IDNO")
                item.strValue = m_staffMember.strIdNo.substr(m_staffMember.strIdNo.size() - 6);
            else if (item.strValue == "GENDER")
                item.strValue = std::to_string(m_staffMember.nGender);
            else if (item.strValue == "T+1")
                item.strValue = std::to_string(m_t0 + 1);
            c.listItem.push_back(item);
        }
        Close(c);
        const QMap<QString, long long> ids{{"staff", m_staff}, {"stranger", m_stranger}, {"vip", m_vip}, {"pass1", m_pass1}};
        std::set<long long> want;
        for (const QString& name : expected)
            want.insert(ids.value(name));
        unsigned int total = 12345;
        std::list<CFaceRecordLogInfo> list;
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, static_cast<tagFaceRecordType>(kind), total, list), 0);
        QCOMPARE(Ids(list), want);
        QCOMPARE(total, static_cast<unsigned int>(want.size()));
    }

    // What a record of a search carries, as the cards and the export read it.
    // Totals add up the counts kept by day and hour with the records read
    // at the two ends of a range: whatever the range's edges, the filters
    // and the records deleted or changed since, a total is the count of the
    // records themselves.
    void totalsFollowTheRecords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<CAlarmQueryCondItem>>("items");
        QTest::addColumn<QString>("where");
        using Items = QList<CAlarmQueryCondItem>;
        QTest::newRow("passes") << 0 << Items{{6, 0, "0"}} << "1";
        QTest::newRow("passes, mask unknown") << 0 << Items{{27, 0, "0"}} << "mask NOT IN (1, 2)";
        QTest::newRow("passes, no mask") << 0 << Items{{27, 0, "1"}} << "mask=1";
        QTest::newRow("alarms") << 1 << Items{} << "alarm=1";
        QTest::newRow("not matched") << 1 << Items{{6, 0, "2"}} << "alarm=1 AND kind=1";
        QTest::newRow("matches, similarity, mask") << 1 << Items{{6, 0, "1"}, {19, 3, "90"}, {27, 0, "2"}}
                                                   << "alarm=1 AND kind=0 AND similarity>=90 AND mask=2";
        QTest::newRow("similarity of every alarm") << 1 << Items{{19, 3, "50"}} << "alarm=1 AND similarity>=50";
        QTest::newRow("temperature") << 0 << Items{{28, 3, "36.5"}, {28, 4, "37.5"}} << "temperature>=3650 AND temperature<=3750";
    }

    void totalsFollowTheRecords()
    {
        QFETCH(int, kind);
        QFETCH(QList<CAlarmQueryCondItem>, items);
        QFETCH(QString, where);
        // Four days of records at uneven moments, two a channel's hour, and
        // some on the first and last second of a day and of an hour.
        const long long base = m_t0 + 86400 + 1234;
        const long long day = (base / 86400 + 1) * 86400;
        const long long edges[] = {day - 1, day, day + 3599, day + 3600, day + 7199, day + 7200, day + 86399, day + 86400};
        const int kEdges = int(sizeof edges / sizeof edges[0]);
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "INSERT INTO face_records(chn_id, time, kind, alarm, face_id, similarity, temperature, mask)"
                             " VALUES(?1, ?2, ?3, ?4, 0, ?5, ?6, ?7)");
            for (int i = 0; i < 400 + 4 * kEdges; ++i) {
                st.Reset();
                st.Bind(1, i % 3 ? m_ch2 : m_ch1)
                    .Bind(2, i < 400 ? base + i * 877 + (i * i) % 600 : edges[(i - 400) % kEdges])
                    .Bind(3, i % 4 == 0 ? 0 : 1)
                    .Bind(4, i % 4 == 3 ? 0 : 1)
                    .Bind(5, 20 + (i * 13) % 80)
                    .Bind(6, 3600 + (i * 7) % 200)
                    .Bind(7, i % 5 == 0 ? 3 : i % 3);
                if (!st.Exec())
                    return 1;
            }
            return 0;
        }),
                 0);
        const QList<QPair<long long, long long>> ranges{
            {base - 10, base + 4 * 86400},               // all of them
            {base + 999, base + 2 * 86400 + 777},        // uneven at both ends
            {day, day + 86400 - 1},                      // one whole day
            {day + 3600, day + 2 * 3600 - 1},            // one whole hour
            {day - 1, day + 3600},                       // a second either side of the whole ones
            {day + 3600 * 5 + 10, day + 3600 * 5 + 900}, // inside one hour
            {day + 100, day + 100}};                     // one second
        auto check = [&](const char* szWhen) {
            for (const auto& r : ranges) {
                CAlarmQueryCond c = Cond({m_ch1, m_ch2}, r.first, r.second, 16);
                for (const CAlarmQueryCondItem& item : items)
                    c.listItem.push_back(item);
                Close(c);
                unsigned int total = 0;
                std::list<CFaceRecordLogInfo> list;
                QCOMPARE(rsvc()->FaceAlarmGetElement(c, static_cast<tagFaceRecordType>(kind), total, list), 0);
                Svc::Stmt plain(Svc::Store::Instance().Db(),
                                ("SELECT COUNT(*) FROM face_records WHERE chn_id IN (?1, ?2) AND time>=?3 AND time<=?4 AND "
                                 + where.toStdString())
                                    .c_str());
                plain.Bind(1, m_ch1).Bind(2, m_ch2).Bind(3, r.first).Bind(4, r.second);
                QVERIFY(plain.Step());
                // clang-format off
                QVERIFY2(total == static_cast<unsigned int>(plain.Int64(0)),
                         qPrintable(QStringLiteral("%1, %2 .. %3: %4 against %5").arg(QLatin1String(szWhen)).arg(r.first - base)
                                        .arg(r.second - base).arg(total).arg(plain.Int64(0))));
                // clang-format on
                QCOMPARE(int(list.size()), std::min(16, int(total)));
            }
        };
        check("stored");
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) {
            return Svc::Store::Exec(db, ("DELETE FROM face_records WHERE time>=" + std::to_string(day) + " AND time<"
                                         + std::to_string(day + 7200) + " AND id % 2 = 0")
                                            .c_str())
                           && Svc::Store::Exec(db, ("UPDATE face_records SET mask=1, similarity=95, time=time+86400 WHERE time>="
                                                    + std::to_string(day + 30000) + " AND time<" + std::to_string(day + 40000))
                                                       .c_str())
                       ? 0
                       : 1;
        }),
                 0);
        check("after deletes and changes");
        // A store from before the counts gets them on its first start.
        QVERIFY(Svc::Store::Exec(Svc::Store::Instance().Db(),
                                 "BEGIN IMMEDIATE; DROP TRIGGER face_records_counted; DROP TRIGGER face_records_uncounted;"
                                 " DROP TRIGGER face_records_recounted; DROP TABLE face_record_counts;"
                                 " DELETE FROM schema_migrations WHERE module='facecounts'; COMMIT;"));
        SVC_VERIFY(rsvc()->CleanupService());
        QCOMPARE(rsvc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        check("on a store from before the counts");
    }

    // A page deep in a search comes from the ordered list of its matches:
    // records stored since that the search does not match keep it, one it
    // matches moves every page.
    void deepPagesFollowNewRecords()
    {
        const std::list<long long> all = {m_ch1, m_ch2, TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 3),
                                          TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 4)};
        const long long now = QDateTime::currentSecsSinceEpoch();
        CAlarmQueryCond c = Cond(all, now - 8 * 86400, now + 60, 24, 1008);
        Close(c);
        auto page = [&](unsigned int& nTotal) {
            std::list<CFaceRecordLogInfo> list;
            nTotal = 0;
            const int rc = rsvc()->FaceAlarmGetElement(c, FACE_RECORD_PASS, nTotal, list);
            std::vector<long long> ids;
            for (const CFaceRecordLogInfo& r : list)
                ids.push_back(r.lRecordId);
            return rc == 0 ? ids : std::vector<long long>();
        };
        unsigned int total = 0;
        const std::vector<long long> before = page(total);
        QCOMPARE(int(before.size()), 24);
        // Outside the range (the clock is a month ahead): nothing moves.
        QVERIFY(SimControl::InjectFaceRecord(m_ch1, 0, 30, 36.6f, 2) > 0);
        unsigned int again = 0;
        QCOMPARE(page(again), before);
        QCOMPARE(again, total);
        // Inside it, and newest: every record moves one place on.
        SimControl::SetClock(now);
        QVERIFY(SimControl::InjectFaceRecord(m_ch1, 0, 30, 36.6f, 2) > 0);
        unsigned int after = 0;
        const std::vector<long long> moved = page(after);
        QCOMPARE(after, total + 1);
        QCOMPARE(int(moved.size()), 24);
        QCOMPARE(std::vector<long long>(moved.begin() + 1, moved.end()), std::vector<long long>(before.begin(), before.end() - 1));
    }

    // A search by a member's fields read in turn (an export) reads every
    // match once, as of its first page, several records of one second among
    // them: a record stored meanwhile is not ahead of it, and deleting
    // records already read skips none still to come. The total is the
    // first page's.
    void memberPagesInTurnReadEveryMatchOnce()
    {
        // Three records a second for ten seconds, every second one of the
        // staff member on either channel, stored out of time order.
        QList<long long> stored;
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) -> int {
            Svc::Stmt st(db, "INSERT INTO face_records(chn_id, time, kind, alarm, face_id, similarity, temperature, mask)"
                             " VALUES(?1, ?2, 0, 1, ?3, 90, 3650, 1)");
            for (int i = 0; i < 30; ++i) {
                st.Reset();
                st.Bind(1, i % 2 ? m_ch1 : m_ch2).Bind(2, m_t0 + 100 + (i * 7) % 10).Bind(3, i % 3 == 2 ? 0 : m_staffMember.lFaceId);
                if (!st.Exec())
                    return 1;
            }
            return 0;
        }),
                 0);
        CAlarmQueryCond c = Cond({m_ch1, m_ch2}, m_t0 + 50, m_t0 + 3600, 1000);
        c.listItem.push_back(CAlarmQueryCondItem(34, 5, m_staffMember.strName));
        Close(c);
        auto page = [&](int nStart, int nCount, unsigned int& nTotal) {
            c.nStartIndex = nStart;
            c.nPageSize = nCount;
            std::list<CFaceRecordLogInfo> list;
            nTotal = 0;
            const int rc = rsvc()->FaceAlarmGetElement(c, FACE_RECORD_ALARM, nTotal, list, false);
            QList<long long> ids;
            for (const CFaceRecordLogInfo& r : list)
                ids << r.lRecordId;
            return rc == 0 ? ids : QList<long long>{-1};
        };
        unsigned int total = 0;
        const QList<long long> all = page(0, 1000, total);
        QCOMPARE(all.size(), 20);
        QCOMPARE(total, 20u);
        QList<long long> paged;
        for (int start = 0;; start += 3) {
            unsigned int pageTotal = 0;
            const QList<long long> part = page(start, 3, pageTotal);
            QCOMPARE(pageTotal, total);
            paged << part;
            if (part.size() < 3)
                break;
            if (start == 3) {
                // A new match, newest of all, and the first two read go.
                SimControl::SetClock(m_t0 + 500);
                QVERIFY(SimControl::InjectFaceRecord(m_ch2, m_staffMember.lFaceId, 95, 36.5f, 1) > 0);
                QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) {
                    Svc::Stmt del(db, "DELETE FROM face_records WHERE id IN (?1, ?2)");
                    del.Bind(1, all.at(0)).Bind(2, all.at(1));
                    return del.Exec() ? 0 : 1;
                }),
                         0);
            }
        }
        QCOMPARE(paged, all);
        // A jump counts and reads by its offset, the new record first.
        unsigned int jumped = 0;
        const QList<long long> again = page(3, 3, jumped);
        QCOMPARE(jumped, total - 2 + 1);
        QCOMPARE(again, all.mid(4, 3));
    }

    void recordsCarryTheirFields()
    {
        CAlarmQueryCond c = Cond({m_ch2}, m_t0, m_t0 + 3600);
        c.listItem.push_back(CAlarmQueryCondItem(6, 0, "1"));
        Close(c);
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> list;
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, FACE_RECORD_ALARM, total, list), 0);
        QCOMPARE(int(list.size()), 2);
        // Newest first.
        QCOMPARE(list.front().lRecordId, m_vip);
        const CFaceRecordLogInfo& staff = list.back();
        QCOMPARE(staff.lRecordId, m_staff);
        QCOMPARE(staff.lChannelId, m_ch2);
        QCOMPARE(staff.nAlarmTime, static_cast<N_TIME_T>(m_t0));
        QCOMPARE(staff.nSimilarity, 95);
        QCOMPARE(staff.nMaskState, 1);
        QCOMPARE(staff.fTemperature, 40.0f);
        QCOMPARE(staff.oFaceInfo.strName, m_staffMember.strName);
        QVERIFY(!staff.oFaceInfo.oPic.baData.isEmpty());
        QVERIFY(!staff.oFacePic.strFileName.isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::newRow("unknown kind") << 2 << 16 << 0 << 5 << 7 << "" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("page size 0") << 1 << 0 << 0 << 5 << 7 << "" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("negative start") << 1 << 16 << -1 << 5 << 7 << "" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("unknown key") << 1 << 16 << 0 << 99 << 0 << "1" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("time that is no number") << 1 << 16 << 0 << 5 << 3 << "today" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("monitoring type 0 for alarms") << 1 << 16 << 0 << 6 << 0 << "0" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("monitoring type 1 for passes") << 0 << 16 << 0 << 6 << 0 << "1" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("mask 3") << 0 << 16 << 0 << 27 << 0 << "3" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("temperature as text") << 0 << 16 << 0 << 28 << 3 << "warm" << int(SVC_ERR_INVALID_PARAMETER);
        QTest::newRow("name by equality") << 1 << 16 << 0 << 34 << 0 << "x" << int(SVC_ERR_INVALID_PARAMETER);
    }

    void refusals()
    {
        QFETCH(int, kind);
        QFETCH(int, pageSize);
        QFETCH(int, start);
        QFETCH(int, field);
        QFETCH(int, op);
        QFETCH(QString, value);
        QFETCH(int, code);
        CAlarmQueryCond c = Cond({m_ch2}, m_t0, m_t0 + 3600, pageSize, start);
        c.listItem.push_back(CAlarmQueryCondItem(field, op, value.toStdString()));
        unsigned int total = 77;
        std::list<CFaceRecordLogInfo> list;
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, static_cast<tagFaceRecordType>(kind), total, list), code);
        QCOMPARE(total, 77u);
        QVERIFY(list.empty());
    }

    // Each kind needs its tab's permission; a failed read is an error, not
    // an empty result.
    void rightsAndFailedReads()
    {
        CAlarmQueryCond c = Cond({m_ch2}, m_t0, m_t0 + 3600);
        Close(c);
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> list;
        SimControl::SetPermissionOverride(USER_PERM_FACE_FIRST + 3, false);
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, FACE_RECORD_ALARM, total, list), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, list), 0);
        QCOMPARE(total, 3u);
        SimControl::ClearPermissionOverrides();
        SimControl::SetPermissionOverride(USER_PERM_FACE_FIRST + 4, false);
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, list), int(SVC_ERR_NO_DEVICE_PERMISSION));
        SimControl::ClearPermissionOverrides();

        list.clear();
        total = 5;
        Svc::Store::FailReads("face_records");
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, list), int(SVC_ERR_DB_OPERATION_FAILED));
        Svc::Store::FailReads(std::string());
        QCOMPARE(total, 5u);
        QVERIFY(list.empty());

        QCOMPARE(rsvc()->SessionLogout(), 0);
        QCOMPARE(rsvc()->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, list), int(SVC_ERR_USER_OFFLINE));
    }
};

CORVANE_TEST(TestFaceRecords)
#include "tst_facerecords.moc"
