// Vehicle records in the service: the week of history a new site holds, a
// plate read live reaching the task alarms, event 99 and the searches, the
// search conditions, the pictures and the failures a page must tell apart
// from "nothing found".
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Clock.h"
#include "core/Store.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <algorithm>
#include <mutex>

namespace VehicleRecordTests {

CServiceManager* vrsvc()
{
    return CServiceManager::GetInstance();
}

long long Now()
{
    return Svc::Clock::NowMs() / 1000;
}

long long Gate()
{
    return TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), CHN_TYPE_VIDEO, 1);
}

// The condition the record pages send: the fixed items around the criteria.
CAlarmQueryCond VrCond(long long nFrom, long long nTo, const std::list<CAlarmQueryCondItem>& criteria = {}, int nPageSize = 20,
                       int nStart = 0)
{
    CAlarmQueryCond c;
    c.nPageSize = nPageSize;
    c.nStartIndex = nStart;
    c.listItem.emplace_back(54, 5, "0");
    c.listItem.emplace_back(5, 3, std::to_string(nFrom));
    c.listItem.emplace_back(5, 4, std::to_string(nTo));
    for (const CAlarmQueryCondItem& i : criteria)
        c.listItem.push_back(i);
    c.listItem.emplace_back(5, 7, "");
    return c;
}

// Copies each record during the callback, as a receiver must.
struct LiveRecords : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<CVehicleRecordLogInfo> seen;
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_LIVE_VEHICLE_RECORD || !e->lParam2)
            return;
        std::lock_guard<std::mutex> lock(mutex);
        seen.append(*reinterpret_cast<CVehicleRecordLogInfo*>(e->lParam2));
    }
};

// A stored record as the store holds it, read past the search.
struct Stored
{
    long long id = 0, time = 0;
    int alarm = -1, plateColor = 0, vehicleType = 0, vehicleColor = 0, cause = 0;
    QString plate, camera;
};

QList<Stored> StoredRecords()
{
    QList<Stored> out;
    Svc::Stmt st(Svc::Store::Instance().Db(),
                 "SELECT r.id, r.time, r.alarm, r.plate_color, r.vehicle_type, r.vehicle_color, r.cause, r.plate,"
                 " COALESCE(c.name, '') FROM vehicle_records r LEFT JOIN channels c ON c.id=r.chn_id");
    while (st.Step()) {
        Stored s;
        s.id = st.Int64(0);
        s.time = st.Int64(1);
        s.alarm = st.Int(2);
        s.plateColor = st.Int(3);
        s.vehicleType = st.Int(4);
        s.vehicleColor = st.Int(5);
        s.cause = st.Int(6);
        s.plate = st.QText(7);
        s.camera = st.QText(8);
        out.append(s);
    }
    return out;
}

// What a search must find among the stored records, newest first: the
// criteria as the pages mean them, texts matched in any ASCII case.
QList<long long> Expected(const QList<Stored>& all, const CAlarmQueryCond& cond, int nKind)
{
    auto contains = [](const QString& text, const std::string& part) {
        return text.toUpper().contains(QString::fromStdString(part).toUpper());
    };
    QList<Stored> found;
    for (const Stored& s : all) {
        bool ok = true, typed = false;
        for (const CAlarmQueryCondItem& i : cond.listItem) {
            const long long n = QString::fromStdString(i.strValue).toLongLong();
            switch (i.nFieldId) {
            case 5:
                ok = ok && (i.nOperator == 3 ? s.time >= n : i.nOperator == 4 ? s.time <= n
                                                                              : true);
                break;
            case 6:
                ok = ok && s.alarm == (n == 918 ? 0 : 1);
                typed = true;
                break;
            case 4: ok = ok && contains(s.camera, i.strValue); break;
            case 20: ok = ok && contains(s.plate, i.strValue); break;
            case 21: ok = ok && s.vehicleType == n; break;
            case 22: ok = ok && s.plateColor == n; break;
            case 24: ok = ok && s.vehicleColor == n; break;
            case 25: ok = ok && s.cause == n; break;
            default: break;
            }
        }
        if (ok && (nKind == 0 || typed || s.alarm == 0 || s.alarm == 1))
            found.append(s);
    }
    std::sort(found.begin(), found.end(), [](const Stored& a, const Stored& b) {
        return a.time != b.time ? a.time > b.time : a.id > b.id;
    });
    QList<long long> ids;
    for (const Stored& s : found)
        ids.append(s.id);
    return ids;
}

// The rows of a statement of three columns or fewer, read past the service.
QStringList Rows(const char* szSql)
{
    QStringList out;
    Svc::Stmt st(Svc::Store::Instance().Db(), szSql);
    while (st.Step())
        out << QStringList{st.QText(0), st.QText(1), st.QText(2)}.join(QLatin1Char('|'));
    return out;
}

// Records at the gate every 53 s for some 2½ days, from half an hour
// before a midnight (UTC) on, every third one an alarm: the ranges below
// start and end on and off whole hours and days. The midnight it returns.
long long StoreAcrossDays()
{
    const long long midnight = (Now() / 86400 - 3) * 86400;
    return SimControl::StoreVehicleRecords(Gate(), midnight - 1800, 53, 4000, 3) == 4000 ? midnight : -1;
}

// Each kind of search over ranges of each shape finds what the stored
// records hold: the same total, the same first page and a page further on.
void CompareSearches(long long nMidnight, int nKind, const std::list<CAlarmQueryCondItem>& criteria)
{
    const QList<Stored> all = StoredRecords();
    const long long d = nMidnight + 86400;
    const QList<QPair<long long, long long>> ranges = {
        {nMidnight - 1810, nMidnight + 3 * 86400},              // the whole fixture and more
        {d, d + 86399},                                         // one whole day
        {d - 1799, d + 86400 + 3601},                           // a day and parts of hours around it
        {d + 3600, d + 7199},                                   // one whole hour
        {d + 3700, d + 5000},                                   // inside one hour
        {nMidnight - 1800 + 53 * 7, nMidnight - 1800 + 53 * 7}, // one record's second
        {d + 10, d - 10},                                       // an empty range
    };
    for (const auto& range : ranges) {
        const CAlarmQueryCond first = VrCond(range.first, range.second, criteria, 20);
        const QList<long long> expected = Expected(all, first, nKind);
        for (int start : {0, expected.size() / 2}) {
            CAlarmQueryCond cond = first;
            cond.nStartIndex = start;
            unsigned int total = 0;
            std::list<CVehicleRecordLogInfo> page;
            const QString where = QStringLiteral("range %1..%2 from %3").arg(range.first - nMidnight).arg(range.second - nMidnight).arg(start);
            QVERIFY2(vrsvc()->VehicleRecordGetElement(cond, tagVehicleRecordType(nKind), total, page) == 0, qPrintable(where));
            QVERIFY2(int(total) == expected.size(), qPrintable(where + QStringLiteral(": %1, not %2").arg(total).arg(expected.size())));
            QList<long long> ids;
            for (const CVehicleRecordLogInfo& r : page)
                ids.append(r.lRecordId);
            QVERIFY2(ids == expected.mid(start, 20), qPrintable(where));
        }
    }
    // An export's pages in turn, each below the last record read: the
    // whole search once, in order, and none stored meanwhile at its newest
    // second ahead of it (which an offset would read again).
    const auto range = ranges.at(0);
    const CAlarmQueryCond first = VrCond(range.first, range.second, criteria, 200);
    const QList<long long> expected = Expected(StoredRecords(), first, nKind);
    QList<long long> paged;
    for (int start = 0;; start += 200) {
        CAlarmQueryCond cond = first;
        cond.nStartIndex = start;
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> page;
        QVERIFY(vrsvc()->VehicleRecordGetElement(cond, tagVehicleRecordType(nKind), total, page) == 0);
        for (const CVehicleRecordLogInfo& r : page)
            paged.append(r.lRecordId);
        if (page.size() < 200)
            break;
        if (start == 0)
            QCOMPARE(SimControl::StoreVehicleRecords(Gate(), range.second, 1, 1, 1), 1LL);
    }
    QVERIFY2(paged == expected, qPrintable(QStringLiteral("range %1..%2 in turn: %3 records, not %4")
                                               .arg(range.first - nMidnight)
                                               .arg(range.second - nMidnight)
                                               .arg(paged.size())
                                               .arg(expected.size())));
}

} // namespace VehicleRecordTests

using namespace VehicleRecordTests;

class TestVehicleRecords : public QObject
{
    Q_OBJECT

    LiveRecords live;
    // The rows of the stored-records searches only read: they share one
    // site and one set of stored records (its first midnight; 0 none yet).
    long long m_lSharedMidnight = 0;

private slots:
    void init()
    {
        const bool shared = QByteArray(QTest::currentTestFunction()) == "searchesFindTheStoredRecords";
        if (!shared || m_lSharedMidnight <= 0) {
            m_lSharedMidnight = 0;
            QCOMPARE(TestEnv::FreshService(), 0);
            QCOMPARE(TestEnv::Login("admin"), 0);
        }
        SVC_VERIFY(vrsvc()->AttachServiceEvent(&live, EVENT_GROUP_VEHICLE_LIVE));
        std::lock_guard<std::mutex> lock(live.mutex);
        live.seen.clear();
    }
    void cleanup()
    {
        CodeNotChecked(vrsvc()->DetachServiceEvent(&live, EVENT_GROUP_VEHICLE_LIVE));
        Svc::Store::FailReads(std::string());
        SimControl::ClearFaults();
    }

    // A new site shows a week of passing vehicles at the gate, newest
    // first, paged with a total that does not depend on the page, and its
    // alarm records are the records of the gate's task alarms.
    void historyIsPagedNewestFirst()
    {
        const long long now = Now();
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> first;
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 8 * 86400, now), VEHICLE_RECORD_PASS, total, first), 0);
        QVERIFY2(total > 1000, qPrintable(QString::number(total)));
        QCOMPARE(first.size(), size_t(20));
        unsigned int total2 = 0;
        std::list<CVehicleRecordLogInfo> second;
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 8 * 86400, now, {}, 30, 20), VEHICLE_RECORD_PASS, total2, second), 0);
        QCOMPARE(total2, total);
        QCOMPARE(second.size(), size_t(30));
        QVERIFY(first.back().nSnapTime >= second.front().nSnapTime);
        N_TIME_T last = first.front().nSnapTime;
        for (const CVehicleRecordLogInfo& r : first) {
            QVERIFY(r.nSnapTime <= last);
            last = r.nSnapTime;
            QCOMPARE(r.lChnId, Gate());
            QCOMPARE(r.strChnName, std::string("Gate LPR Camera"));
            QVERIFY(!r.strPlateNo.empty());
            QVERIFY(r.lRecordId > 0xFFFFFFFFLL);
            QVERIFY(!QImage::fromData(r.oPlatePic.baData).isNull());
            QVERIFY(r.oSnapPic.baData.isEmpty());
        }
        unsigned int alarms = 0;
        std::list<CVehicleRecordLogInfo> page;
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 8 * 86400, now, {}, 50), VEHICLE_RECORD_ALARM, alarms, page), 0);
        // Staff cars make up most of the gate's traffic, so the not-match
        // task leaves most records without an alarm.
        QVERIFY(alarms > 0 && alarms * 3 < total);
        for (const CVehicleRecordLogInfo& r : page) {
            // The blacklist task alarms with cause 2 and names the vehicle;
            // the staff task on cars it does not know, without a cause.
            QVERIFY2(r.nAlarmType == 0 || r.nAlarmType == 1, r.strPlateNo.c_str());
            QCOMPARE(r.nMonitorReason, r.nAlarmType == 0 ? 2 : 0);
            QCOMPARE(r.lMemberId > 0, r.nAlarmType == 0);
        }
        for (const char* type : {"918", "923"}) {
            QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 8 * 86400, now, {{6, 0, type}}, 1), VEHICLE_RECORD_ALARM, alarms, page), 0);
            QVERIFY2(alarms > 0, type);
        }
    }

    // A plate of the monitored blacklist read at the gate: the task's match
    // alarm, event 99 carrying the record, and the alarm search finds it by
    // its plate and cause and not among the not-match alarms.
    void monitoredPlateReachesAlarmSearch()
    {
        const std::string plate = TestEnv::FirstPlateOf("Blacklist");
        QVERIFY(!plate.empty());
        const long long id = SimControl::InjectVehicleRecord(Gate(), plate, 4, 9, 3, 62.5f);
        QVERIFY(id > 0);
        QVERIFY(SimControl::WaitIdle(15000));
        {
            std::lock_guard<std::mutex> lock(live.mutex);
            QCOMPARE(live.seen.size(), 1);
            const CVehicleRecordLogInfo& r = live.seen.front();
            QCOMPARE(r.lRecordId, id);
            QCOMPARE(r.nAlarmType, 0);
            QVERIFY(r.bPassing);
            QCOMPARE(r.strPlateNo, plate);
            QCOMPARE(r.nVehicleColor, 3);
            QCOMPARE(r.fSpeed, 62.5f);
        }
        const long long now = Now();
        const std::list<CAlarmQueryCondItem> match = {{6, 0, "918"}, {20, 5, plate}, {25, 0, "2"}};
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> page;
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 60, now + 60, match), VEHICLE_RECORD_ALARM, total, page), 0);
        QCOMPARE(total, 1u);
        QCOMPARE(page.front().lRecordId, id);
        QVERIFY(page.front().lMemberId > 0);
        CVehicleInfo member;
        QCOMPARE(vrsvc()->VehicleGetMemberInfo(page.front().lMemberId, member), 0);
        QCOMPARE(member.strPlateNo, plate);
        const std::list<CAlarmQueryCondItem> notMatch = {{6, 0, "923"}, {20, 5, plate}};
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 60, now + 60, notMatch), VEHICLE_RECORD_ALARM, total, page), 0);
        QCOMPARE(total, 0u);
        QVERIFY(page.empty());
        // A staff car passes without an alarm; a stranger is a not-match
        // alarm of the staff task.
        const std::string staff = TestEnv::FirstPlateOf("Staff cars");
        const long long staffId = SimControl::InjectVehicleRecord(Gate(), staff);
        const long long stranger = SimControl::InjectVehicleRecord(Gate(), "ZZ99999");
        QVERIFY(staffId > 0 && stranger > 0);
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 60, now + 60, {{20, 5, staff}}), VEHICLE_RECORD_ALARM, total, page), 0);
        QCOMPARE(total, 0u);
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 60, now + 60, {{20, 5, staff}}), VEHICLE_RECORD_PASS, total, page), 0);
        QCOMPARE(total, 1u);
        QCOMPARE(page.front().lRecordId, staffId);
        QCOMPARE(page.front().nAlarmType, -1);
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 60, now + 60, {{6, 0, "923"}, {20, 5, "ZZ99"}}), VEHICLE_RECORD_ALARM, total, page), 0);
        QCOMPARE(total, 1u);
        QCOMPARE(page.front().lRecordId, stranger);
        QCOMPARE(page.front().nAlarmType, 1);
        QCOMPARE(page.front().lMemberId, 0LL);
    }

    void criteria_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected"); // of the three records below
        QTest::newRow("plate part") << 20 << 5 << "QA7" << 2;
        QTest::newRow("plate wildcard is text") << 20 << 5 << "%" << 0;
        QTest::newRow("plate underscore is text") << 20 << 5 << "Q_7" << 0;
        QTest::newRow("camera part") << 4 << 5 << "LPR" << 3;
        QTest::newRow("camera unknown") << 4 << 5 << "Lobby" << 0;
        QTest::newRow("camera quote") << 4 << 5 << "x' OR '1'='1" << 0;
        QTest::newRow("plate colour") << 22 << 0 << "5" << 1;
        QTest::newRow("vehicle colour") << 24 << 0 << "3" << 2;
        QTest::newRow("vehicle type") << 21 << 0 << "16" << 1;
    }
    void criteria()
    {
        QFETCH(int, key);
        QFETCH(int, op);
        QFETCH(QString, value);
        QFETCH(int, expected);
        const long long now = Now();
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "XQA7123", 4, 9, 3) > 0);
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "YQA7456", 5, 16, 3) > 0);
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "W12345", 4, 9, 1) > 0);
        unsigned int total = 99;
        std::list<CVehicleRecordLogInfo> page;
        const std::list<CAlarmQueryCondItem> items = {{key, op, value.toStdString()}};
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 1, now + 1, items), VEHICLE_RECORD_PASS, total, page), 0);
        QCOMPARE(int(total), expected);
        QCOMPARE(int(page.size()), expected);
    }

    // A typed plate fragment is looked up by the pairs of characters it
    // holds, and still matched as a whole, as text, ASCII letters in either
    // case, non-ASCII characters counted as characters.
    void plateFragments_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<int>("expected"); // of the three records below
        QTest::newRow("non-ASCII pair") << QStringLiteral("\u4eacA1") << 1;
        QTest::newRow("one character") << QStringLiteral("\u4eac") << 1;
        QTest::newRow("lower case") << "ab2" << 1;
        QTest::newRow("in two plates") << "12" << 2;
        QTest::newRow("every pair, not in that order") << "B1AB1" << 0;
        QTest::newRow("whole plate") << "XQA7123" << 1;
        QTest::newRow("nowhere") << "Q7" << 0;
    }
    void plateFragments()
    {
        QFETCH(QString, fragment);
        QFETCH(int, expected);
        const long long now = Now();
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "\xe4\xba\xac"
                                                        "A12345")
                > 0);
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "AB1AB2") > 0);
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "XQA7123") > 0);
        unsigned int total = 99;
        std::list<CVehicleRecordLogInfo> page;
        const std::list<CAlarmQueryCondItem> items = {{20, 5, fragment.toStdString()}};
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 1, now + 1, items), VEHICLE_RECORD_PASS, total, page), 0);
        QCOMPARE(int(total), expected);
        QCOMPARE(int(page.size()), expected);
    }

    // Paging through one search counts its range once; the total still
    // takes in what arrives meanwhile, and a new store is counted afresh.
    void totalFollowsNewRecords()
    {
        const long long now = Now();
        const CAlarmQueryCond plate = VrCond(now - 60, now + 60, {{20, 5, "QB8"}}, 20);
        const CAlarmQueryCond alarms = VrCond(now - 60, now + 60, {{6, 0, "918"}}, 20);
        auto total = [](const CAlarmQueryCond& c, tagVehicleRecordType eType) {
            unsigned int n = 0;
            std::list<CVehicleRecordLogInfo> page;
            return vrsvc()->VehicleRecordGetElement(c, eType, n, page) == 0 ? int(n) : -1;
        };
        const int plateBefore = total(plate, VEHICLE_RECORD_PASS);
        const int alarmsBefore = total(alarms, VEHICLE_RECORD_ALARM);
        QVERIFY(plateBefore >= 0 && alarmsBefore >= 0);
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "XQB801") > 0);
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "ZZ0001") > 0);
        QCOMPARE(total(plate, VEHICLE_RECORD_PASS), plateBefore + 1);
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), TestEnv::FirstPlateOf("Blacklist")) > 0);
        QVERIFY(SimControl::InjectVehicleRecord(Gate(), "YQB802") > 0);
        QCOMPARE(total(plate, VEHICLE_RECORD_PASS), plateBefore + 2);
        QCOMPARE(total(alarms, VEHICLE_RECORD_ALARM), alarmsBefore + 1);
        // Records stored back in time fall inside an older range.
        QCOMPARE(SimControl::StoreVehicleRecords(Gate(), now - 30, 0, 5, 1), 5LL);
        QCOMPARE(total(alarms, VEHICLE_RECORD_ALARM), alarmsBefore + 4);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(total(plate, VEHICLE_RECORD_PASS), plateBefore);
    }

    // Every kind of search over ranges on and off whole hours and days: the
    // records the store holds, whatever way the total is counted and the
    // page is read.
    void searchesFindTheStoredRecords_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<QStringList>>("criteria"); // key, operator, value
        QTest::newRow("time range") << 0 << QList<QStringList>{};
        QTest::newRow("alarms of both kinds") << 1 << QList<QStringList>{};
        QTest::newRow("match alarms") << 1 << QList<QStringList>{{"6", "0", "918"}};
        QTest::newRow("not-match alarms by camera") << 1 << QList<QStringList>{{"6", "0", "923"}, {"4", "5", "gate"}};
        QTest::newRow("match alarms by cause") << 1 << QList<QStringList>{{"6", "0", "918"}, {"25", "0", "2"}};
        QTest::newRow("camera") << 0 << QList<QStringList>{{"4", "5", "LPR"}};
        QTest::newRow("camera nowhere") << 0 << QList<QStringList>{{"4", "5", "Lobby"}};
        QTest::newRow("plate colour") << 0 << QList<QStringList>{{"22", "0", "4"}};
        QTest::newRow("colours and type") << 0 << QList<QStringList>{{"21", "0", "9"}, {"24", "0", "1"}};
        QTest::newRow("one character") << 0 << QList<QStringList>{{"20", "5", "7"}};
        QTest::newRow("one letter in lower case") << 0 << QList<QStringList>{{"20", "5", "a"}};
        QTest::newRow("two characters") << 0 << QList<QStringList>{{"20", "5", "A1"}};
        QTest::newRow("three characters") << 0 << QList<QStringList>{{"20", "5", "A1B"}};
        QTest::newRow("four characters and plate colour") << 0 << QList<QStringList>{{"20", "5", "a1b2"}, {"22", "0", "4"}};
        QTest::newRow("three characters, alarms of both kinds by camera")
            << 1 << QList<QStringList>{{"20", "5", "A12"}, {"4", "5", "gate"}};
        QTest::newRow("three characters, match alarms and vehicle type")
            << 1 << QList<QStringList>{{"6", "0", "918"}, {"20", "5", "1B2"}, {"21", "0", "9"}};
        QTest::newRow("one character and colour, alarms of both kinds")
            << 1 << QList<QStringList>{{"20", "5", "7"}, {"22", "0", "5"}};
        QTest::newRow("one character, not-match alarms") << 1 << QList<QStringList>{{"6", "0", "923"}, {"20", "5", "b"}};
        QTest::newRow("repeated character") << 0 << QList<QStringList>{{"20", "5", "333"}};
        QTest::newRow("one character and colour") << 0 << QList<QStringList>{{"20", "5", "7"}, {"22", "0", "5"}};
        QTest::newRow("one character, type and vehicle colour")
            << 0 << QList<QStringList>{{"20", "5", "3"}, {"21", "0", "9"}, {"24", "0", "1"}};
        QTest::newRow("one character, alarms of both kinds") << 1 << QList<QStringList>{{"20", "5", "a"}};
        QTest::newRow("one character, match alarms by camera and cause")
            << 1 << QList<QStringList>{{"6", "0", "918"}, {"20", "5", "1"}, {"4", "5", "gate"}, {"25", "0", "2"}};
        QTest::newRow("two fragments, alarms") << 1 << QList<QStringList>{{"20", "5", "3"}, {"20", "5", "A"}};
        QTest::newRow("two characters and plate colour") << 0 << QList<QStringList>{{"20", "5", "A1"}, {"22", "0", "4"}};
        QTest::newRow("two characters in lower case and plate colour")
            << 0 << QList<QStringList>{{"20", "5", "a1"}, {"22", "0", "5"}};
        QTest::newRow("repeated pair and plate colour") << 0 << QList<QStringList>{{"20", "5", "33"}, {"22", "0", "4"}};
        QTest::newRow("two characters, two plate colours")
            << 0 << QList<QStringList>{{"20", "5", "12"}, {"22", "0", "4"}, {"22", "0", "5"}};
        QTest::newRow("two characters, plate colour and vehicle type")
            << 0 << QList<QStringList>{{"20", "5", "12"}, {"22", "0", "4"}, {"21", "0", "9"}};
        QTest::newRow("two characters and plate colour, match alarms")
            << 1 << QList<QStringList>{{"6", "0", "918"}, {"20", "5", "12"}, {"22", "0", "4"}};
        QTest::newRow("two characters and plate colour, alarms of both kinds")
            << 1 << QList<QStringList>{{"20", "5", "12"}, {"22", "0", "4"}};
        QTest::newRow("two characters and plate colour by camera")
            << 0 << QList<QStringList>{{"20", "5", "A1"}, {"22", "0", "4"}, {"4", "5", "gate"}};
    }
    void searchesFindTheStoredRecords()
    {
        QFETCH(int, kind);
        QFETCH(QList<QStringList>, criteria);
        std::list<CAlarmQueryCondItem> items;
        for (const QStringList& c : criteria)
            items.emplace_back(c[0].toInt(), c[1].toInt(), c[2].toStdString());
        if (m_lSharedMidnight <= 0)
            m_lSharedMidnight = StoreAcrossDays();
        QVERIFY(m_lSharedMidnight > 0);
        CompareSearches(m_lSharedMidnight, kind, items);
    }

    // An older store gains what the searches read for the records it
    // holds, once, and the searches find the same: one from before the
    // counted spans and the single-character keys, one whose single
    // characters were keys without the filter columns, one whose pairs were
    // keys without the plate colour, one without the characters' counts.
    // Each is first made as a store of its build was: pairs without the
    // colour (but the last), no characters' counts.
    void olderStoreIsCountedOnUpgrade_data()
    {
        const QString withoutCharacterCounts = "DROP TABLE vehicle_plate_char_counts;"
                                               "DROP TRIGGER vehicle_plate_chars_counted; DROP TRIGGER vehicle_plate_chars_uncounted;"
                                               "DELETE FROM schema_migrations WHERE module='vehicle' AND step=8;";
        const QString pairsWithoutColour = withoutCharacterCounts + "CREATE TABLE old_pairs(gram TEXT NOT NULL, time INTEGER NOT NULL, record_id INTEGER NOT NULL,"
                                                                    " PRIMARY KEY(gram, time, record_id)) WITHOUT ROWID;"
                                                                    "INSERT INTO old_pairs(gram, time, record_id) SELECT gram, time, record_id FROM vehicle_plate_grams;"
                                                                    "DROP TABLE vehicle_plate_grams; ALTER TABLE old_pairs RENAME TO vehicle_plate_grams;"
                                                                    "DELETE FROM schema_migrations WHERE module='vehicle' AND step=7;";
        QTest::addColumn<QString>("older");
        QTest::newRow("before the counts")
            << pairsWithoutColour
                   + "DROP TRIGGER vehicle_records_counted; DROP TRIGGER vehicle_records_uncounted;"
                     "DROP TABLE vehicle_record_counts; DROP TABLE vehicle_plate_chars;"
                     "DELETE FROM schema_migrations WHERE module='vehicle' AND step IN (5, 6);";
        QTest::newRow("characters without filter columns")
            << pairsWithoutColour
                   + "INSERT INTO vehicle_plate_grams(gram, time, record_id) SELECT gram, time, record_id FROM vehicle_plate_chars;"
                     "DROP TABLE vehicle_plate_chars;"
                     "DELETE FROM schema_migrations WHERE module='vehicle' AND step=6;";
        QTest::newRow("pairs without the plate colour") << pairsWithoutColour;
        QTest::newRow("characters without their counts") << withoutCharacterCounts;
    }
    void olderStoreIsCountedOnUpgrade()
    {
        QFETCH(QString, older);
        const long long midnight = StoreAcrossDays();
        QVERIFY(midnight > 0);
        // What the searches read of the plates, before the store is made
        // older and after its upgrade.
        auto keys = [] {
            return Rows("SELECT gram, time, record_id FROM vehicle_plate_grams UNION ALL"
                        " SELECT gram, time, record_id FROM vehicle_plate_chars ORDER BY 1, 2, 3");
        };
        const QStringList before = keys();
        QVERIFY(Svc::Store::Exec(Svc::Store::Instance().Db(), ("BEGIN IMMEDIATE;" + older + "COMMIT;").toUtf8().constData()));
        SVC_VERIFY(vrsvc()->CleanupService());
        QCOMPARE(vrsvc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(keys(), before);
        QCOMPARE(Rows("SELECT COUNT(*) FROM vehicle_plate_grams g JOIN vehicle_records r ON r.id=g.record_id"
                      " WHERE g.plate_color<>r.plate_color"),
                 QStringList{"0||"});
        QCOMPARE(Rows("SELECT COUNT(*) FROM schema_migrations WHERE module='vehicle' AND step IN (7, 8)"), QStringList{"2||"});
        // Every character counted as its entries hold it, by hour and by day.
        QCOMPARE(Rows("SELECT COUNT(*) FROM (SELECT gram, span, time, alarm, plate_color, n FROM vehicle_plate_char_counts EXCEPT"
                      " SELECT c.gram, s.span, c.time - ((c.time % s.span) + s.span) % s.span, c.alarm, c.plate_color, COUNT(*)"
                      " FROM vehicle_plate_chars c, (SELECT 3600 AS span UNION ALL SELECT 86400) s GROUP BY 1, 2, 3, 4, 5)"),
                 QStringList{"0||"});
        CompareSearches(midnight, 0, {});
        CompareSearches(midnight, 1, {{6, 0, "923"}});
        CompareSearches(midnight, 0, {{20, 5, "7"}});
        CompareSearches(midnight, 0, {{20, 5, "7"}, {24, 0, "1"}});
        CompareSearches(midnight, 1, {{20, 5, "A"}, {4, 5, "gate"}});
        CompareSearches(midnight, 1, {{6, 0, "918"}, {20, 5, "1"}, {25, 0, "2"}});
        CompareSearches(midnight, 0, {{20, 5, "A"}, {22, 0, "4"}, {21, 0, "9"}});
        CompareSearches(midnight, 0, {{20, 5, "A1"}, {22, 0, "4"}});
        CompareSearches(midnight, 1, {{20, 5, "12"}, {22, 0, "4"}});
    }

    // The searches the pages make read the range indexes, never the whole
    // table, the common ones come out in time order without a sort, and a
    // plate fragment is counted through its keys (a longer one its pairs'
    // entries in time order, side by side, without a sort either); a single
    // character with other filters is counted on its keys alone and its
    // page picked from them, never reading a record beyond the page.
    void searchesUseIndexes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<QStringList>>("criteria"); // key, operator, value
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<bool>("onKeys");
        QTest::newRow("time range") << 0 << QList<QStringList>{} << true << false;
        QTest::newRow("camera and colours")
            << 0 << QList<QStringList>{{"4", "5", "Gate"}, {"22", "0", "4"}, {"24", "0", "1"}} << true << false;
        QTest::newRow("match alarms by cause") << 1 << QList<QStringList>{{"6", "0", "918"}, {"25", "0", "2"}} << true << false;
        QTest::newRow("not-match alarms by camera")
            << 1 << QList<QStringList>{{"6", "0", "923"}, {"4", "5", "Gate"}} << true << false;
        QTest::newRow("alarms of both kinds") << 1 << QList<QStringList>{{"24", "0", "1"}} << true << false;
        QTest::newRow("plate fragment") << 0 << QList<QStringList>{{"20", "5", "A12"}} << true << false;
        QTest::newRow("plate fragment, alarms") << 1 << QList<QStringList>{{"20", "5", "A12B"}} << true << false;
        QTest::newRow("plate character and colour")
            << 0 << QList<QStringList>{{"20", "5", "7"}, {"22", "0", "4"}} << false << true;
        QTest::newRow("plate pair") << 0 << QList<QStringList>{{"20", "5", "A1"}} << false << true;
        QTest::newRow("plate pair and colour")
            << 0 << QList<QStringList>{{"20", "5", "A1"}, {"22", "0", "4"}} << false << true;
        QTest::newRow("alarms by plate character, camera and cause")
            << 1 << QList<QStringList>{{"20", "5", "a"}, {"4", "5", "Gate"}, {"25", "0", "2"}} << false << true;
    }
    void searchesUseIndexes()
    {
        QFETCH(int, kind);
        QFETCH(QList<QStringList>, criteria);
        QFETCH(bool, ordered);
        QFETCH(bool, onKeys);
        std::list<CAlarmQueryCondItem> items;
        for (const QStringList& c : criteria)
            items.emplace_back(c[0].toInt(), c[1].toInt(), c[2].toStdString());
        const long long now = Now();
        const QString plan = QString::fromStdString(SimControl::ExplainVehicleSearch(VrCond(now - 30 * 86400, now, items), kind));
        QVERIFY2(plan.startsWith("count:\n") && plan.contains("\npage:\n"), qPrintable(plan));
        QVERIFY2(!QRegularExpression(QStringLiteral("SCAN r\\b")).match(plan).hasMatch(), qPrintable(plan));
        if (ordered)
            QVERIFY2(!plan.contains("TEMP B-TREE"), qPrintable(plan));
        const bool plate = std::any_of(criteria.begin(), criteria.end(), [](const QStringList& c) { return c[0] == "20"; });
        if (!ordered || plate)
            QVERIFY2(plan.section("page:", 0, 0).contains("USING PRIMARY KEY (gram=?"), qPrintable(plan));
        if (onKeys) {
            const QString count = plan.section("page:", 0, 0);
            QVERIFY2(!count.contains("rowid=?") && !count.contains("vehicle_records"), qPrintable(plan));
            QVERIFY2(plan.section("page:", 1).contains("USING PRIMARY KEY (gram=?"), qPrintable(plan));
        }
    }

    // Wrong asks are refused; a read that fails is a failure, not an empty
    // page, and leaves the caller's total and list as they were.
    void failuresAreNotEmptyResults()
    {
        const long long now = Now();
        unsigned int total = 77;
        std::list<CVehicleRecordLogInfo> page(1);
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 86400, now, {}, 0), VEHICLE_RECORD_PASS, total, page),
                 int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 86400, now), tagVehicleRecordType(7), total, page),
                 int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 86400, now, {{6, 0, "904"}}), VEHICLE_RECORD_ALARM, total, page),
                 int(SVC_ERR_INVALID_PARAMETER));
        Svc::Store::FailReads("vehicle_records");
        QCOMPARE(vrsvc()->VehicleRecordGetElement(VrCond(now - 86400, now), VEHICLE_RECORD_PASS, total, page),
                 int(SVC_ERR_DB_OPERATION_FAILED));
        CVehicleRecordLogInfo rec;
        rec.lRecordId = 1;
        QCOMPARE(vrsvc()->VehicleGetRecordPicSingle(rec), int(SVC_ERR_DB_OPERATION_FAILED));
        Svc::Store::FailReads(std::string());
        QCOMPARE(total, 77u);
        QCOMPARE(page.size(), size_t(1));
        QCOMPARE(vrsvc()->VehicleGetRecordPicSingle(rec), int(SVC_ERR_OBJECT_NOT_FOUND));
        QVERIFY(rec.oSnapPic.baData.isEmpty());
    }

    // The scene is drawn from the record: a picture, the same bytes again.
    void scenePictureOnDemand()
    {
        const long long id = SimControl::InjectVehicleRecord(Gate(), "PIC0001");
        CVehicleRecordLogInfo rec;
        rec.lRecordId = id;
        QCOMPARE(vrsvc()->VehicleGetRecordPicSingle(rec), 0);
        const QImage scene = QImage::fromData(rec.oSnapPic.baData);
        QVERIFY(!scene.isNull());
        QVERIFY(scene.width() > scene.height());
        QVERIFY(!rec.oSnapPic.strFileName.isEmpty());
        QVERIFY(!QImage::fromData(rec.oPlatePic.baData).isNull());
        CVehicleRecordLogInfo again;
        again.lRecordId = id;
        QCOMPARE(vrsvc()->VehicleGetRecordPicSingle(again), 0);
        QCOMPARE(again.oSnapPic.baData, rec.oSnapPic.baData);
    }

    // A window subscribed for vehicles at the gate gets its records at the
    // site's pace; a camera that reads no plates takes no subscription.
    void subscribedWindowReceivesRecords()
    {
        const N_HWND wnd = reinterpret_cast<N_HWND>(0x4711);
        const long long dome = TestEnv::ChannelId(TestEnv::DeviceId("Lobby PTZ Dome"), CHN_TYPE_VIDEO, 1);
        QCOMPARE(vrsvc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, dome, wnd), 0);
        QVERIFY(vrsvc()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, Gate(), wnd) != 0);
        SimControl::SetSmartActivity(true);
        for (int i = 0; i < 60; ++i) {
            SimControl::AdvanceClock(1);
            QVERIFY(SimControl::WaitClockWork(10000));
            QVERIFY(SimControl::WaitIdle(15000));
            std::lock_guard<std::mutex> lock(live.mutex);
            if (live.seen.size() >= 2)
                break;
        }
        SimControl::SetSmartActivity(false);
        SVC_VERIFY(vrsvc()->SmartSubscribeClear());
        QVERIFY(SimControl::WaitIdle(15000));
        std::lock_guard<std::mutex> lock(live.mutex);
        QVERIFY(live.seen.size() >= 2);
        for (const CVehicleRecordLogInfo& r : live.seen)
            QCOMPARE(r.lChnId, Gate());
    }
};

CORVANE_TEST(TestVehicleRecords)
#include "tst_vehiclerecords.moc"
