// Structured records in the service: each kind stored and found again by
// its search with attribute, plate and make filters, the week a search may
// span, paging with totals, texts that cannot change the query, the scene
// picture of a record, the live event 104, failed reads and rights.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Store.h"
#include "structured/StructCounts.h"
#include "structured/Structured.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <mutex>

namespace StructTests {

CServiceManager* ssvc()
{
    return CServiceManager::GetInstance();
}

const long long kT0 = 1900000000; // the clock the tests fix
const int kDay = 86400;

CAlarmQueryCond Cond(long long nFrom, long long nTo, const QList<CAlarmQueryCondItem>& listItems = {}, int nPageSize = 20)
{
    CAlarmQueryCond c;
    c.nPageSize = nPageSize;
    for (const CAlarmQueryCondItem& i : listItems)
        c.listItem.push_back(i);
    c.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(nFrom)));
    c.listItem.push_back(CAlarmQueryCondItem(5, 4, std::to_string(nTo)));
    c.listItem.push_back(CAlarmQueryCondItem(5, 7, std::string()));
    return c;
}

// Ids of a search's page, whichever kind it searched, and its code and total.
struct Found
{
    int nCode = -1;
    int nTotal = -1;
    QList<long long> ids;
};

Found Search(int nGroup, const CAlarmQueryCond& c)
{
    Found f;
    if (nGroup == 1) {
        QList<CStructFaceRecordLogInfo> l;
        f.nCode = ssvc()->GetFaceRecordByDetail(c, f.nTotal, l);
        for (const auto& r : l)
            f.ids << r.lRecordId;
    } else if (nGroup == 0) {
        QList<CStructNoMotorVheicleRecordLogInfo> l;
        f.nCode = ssvc()->GetNonVehicleRecordByDetail(c, f.nTotal, l);
        for (const auto& r : l)
            f.ids << r.lRecordId;
    } else {
        QList<CStructVehicleRecordLogInfo> l;
        f.nCode = ssvc()->GetVehicleRecordByDetail(c, f.nTotal, l);
        for (const auto& r : l)
            f.ids << r.lRecordId;
    }
    return f;
}

struct LiveStruct : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<CStructDataInfo> events;
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_LIVE_STRUCT_RECORD)
            return;
        // The payload is the service's, valid during the callback: copy it.
        const auto* data = reinterpret_cast<const CStructDataInfo*>(e->lParam2);
        std::lock_guard<std::mutex> lock(mutex);
        events.append(*data);
    }
};

typedef QMultiMap<int, QString> Attrs; // a key may come twice

} // namespace StructTests

Q_DECLARE_METATYPE(StructTests::Attrs)

using namespace StructTests;

class TestStructured : public QObject
{
    Q_OBJECT

    long long m_cam = -1; // the yard's structured-analysis camera

    long long Inject(int nKind, const Attrs& attrs, long long nTime = kT0 - 555)
    {
        std::map<int, std::string> m;
        for (auto it = attrs.begin(); it != attrs.end(); ++it)
            m[it.key()] = it.value().toStdString();
        return SimControl::InjectStructRecord(nKind, m_cam, nTime, m);
    }

private slots:
    void init()
    {
        SimControl::SetClock(kT0);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        const long long dev = TestEnv::DeviceId("Yard Analytics Camera");
        QVERIFY(dev > 0);
        m_cam = TestEnv::ChannelId(dev, CHN_TYPE_VIDEO, 1);
    }

    void theSiteHasAWeekOfEachKind()
    {
        // Newest first, all within the last week.
        for (int group : {0, 1, 2}) {
            const Found f = Search(group, Cond(kT0 - 7 * kDay, kT0));
            QCOMPARE(f.nCode, 0);
            QVERIFY2(f.nTotal > 300, qPrintable(QString::number(f.nTotal)));
            QCOMPARE(f.ids.size(), 20);
        }
        QList<CStructVehicleRecordLogInfo> l;
        int total = 0;
        QCOMPARE(ssvc()->GetVehicleRecordByDetail(Cond(kT0 - kDay, kT0), total, l), 0);
        for (int i = 1; i < l.size(); ++i)
            QVERIFY(l[i - 1].nTime >= l[i].nTime);
        QVERIFY(l.first().nTime > kT0 - kDay);
        QVERIFY(!l.first().strPlateNo.empty());
        QString make;
        QCOMPARE(ssvc()->VehicleGetCarLogoName(l.first().strLogoKey, make), 0);
        // The channel says it delivers structured records.
        CChannelBean chn;
        QCOMPARE(ssvc()->GetChnInfo(m_cam, chn), 0);
        QCOMPARE(chn.nMixDetectCap, 1);
    }

    void eachKindIsFoundByItsAttributes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("group");
        QTest::addColumn<Attrs>("attrs");
        QTest::addColumn<int>("key");      // the filter that tells it apart
        QTest::addColumn<QString>("miss"); // a value of that filter it does not have
        // Codes far from what the site draws, so only the injected record matches all.
        QTest::newRow("person by bag and shoes") << 0 << 0 << Attrs{{17, "2"}, {41, "5"}, {50, "2"}, {48, "1"}, {44, "19"}} << 44 << "18";
        QTest::newRow("non-motor by type and speed") << 2 << 0 << Attrs{{52, "4"}, {51, "4"}, {40, "9"}, {44, "20"}} << 44 << "1";
        QTest::newRow("face by glasses and hair") << 1 << 1 << Attrs{{42, "2"}, {49, "1"}, {41, "3"}, {46, "18"}} << 46 << "17";
        QTest::newRow("vehicle by plate, make and type") << 3 << 2 << Attrs{{20, "ZX9Q771"}, {53, "tesla"}, {21, "27"}, {24, "19"}} << 21 << "26";
    }

    void eachKindIsFoundByItsAttributes()
    {
        QFETCH(int, kind);
        QFETCH(int, group);
        QFETCH(Attrs, attrs);
        QFETCH(int, key);
        QFETCH(QString, miss);
        const long long id = Inject(kind, attrs);
        QVERIFY(id > 2147483647LL);
        QList<CAlarmQueryCondItem> items;
        if (group == 2)
            items << CAlarmQueryCondItem(54, 5, "1");
        items << CAlarmQueryCondItem(4, 5, "Yard");
        for (auto it = attrs.begin(); it != attrs.end(); ++it)
            items << CAlarmQueryCondItem(it.key(), it.key() == 20 ? 5 : 0, it.value().toStdString());
        Found f = Search(group, Cond(kT0 - kDay, kT0, items));
        QCOMPARE(f.nCode, 0);
        QCOMPARE(f.ids, QList<long long>{id});
        QCOMPARE(f.nTotal, 1);
        // One filter changed: it is gone.
        for (CAlarmQueryCondItem& i : items)
            if (i.nFieldId == key)
                i.strValue = miss.toStdString();
        f = Search(group, Cond(kT0 - kDay, kT0, items));
        QCOMPARE(f.nCode, 0);
        QVERIFY(!f.ids.contains(id));
        // Another camera's name finds nothing of the yard.
        f = Search(group, Cond(kT0 - kDay, kT0, {CAlarmQueryCondItem(4, 5, "Lobby")}));
        QCOMPARE(f.nCode, 0);
        QVERIFY(!f.ids.contains(id));
        // Outside the time range it is not found either.
        f = Search(group, Cond(kT0 - 3 * kDay, kT0 - 2 * kDay, items));
        QVERIFY(!f.ids.contains(id));
    }

    void recordsCarryTheirAttributesAndPictures()
    {
        const long long id = Inject(2, {{52, "1"}, {51, "2"}, {40, "3"}, {17, "1"}, {41, "2"}, {43, "2"}, {44, "5"}});
        const long long lone = Inject(2, {{52, "5"}, {0, "0"}});
        QList<CStructNoMotorVheicleRecordLogInfo> l;
        int total = 0;
        QCOMPARE(ssvc()->GetNonVehicleRecordByDetail(Cond(kT0 - 560, kT0 - 550, {CAlarmQueryCondItem(4, 5, "Yard")}), total, l), 0);
        QCOMPARE(l.size(), 2);
        // Newest first: both at the same second, the later id first.
        QCOMPARE(l[0].lRecordId, lone);
        QVERIFY(l[0].listPersonAttr.isEmpty());
        const CStructNoMotorVheicleRecordLogInfo& r = l[1];
        QCOMPARE(r.lRecordId, id);
        QCOMPARE(r.nTime, N_TIME_T(kT0 - 555));
        QCOMPARE(r.strChnName.isEmpty(), false);
        QCOMPARE(r.nNonMotorType, 1);
        QCOMPARE(r.nSpeedClass, 2);
        QCOMPARE(r.nDirection, 3);
        QCOMPARE(r.listPersonAttr.size(), 1);
        QCOMPARE(r.listPersonAttr[0].nGender, 1);
        QCOMPARE(r.listPersonAttr[0].nUpperColor, 5);
        QVERIFY(!QImage::fromData(r.oNonMotorPic.baData).isNull());
        // The scene is fetched by its reference, drawn from the record.
        CPicFile scene;
        QCOMPARE(ssvc()->GetSystemPicture(r.oSceneSnap, scene), 0);
        const QImage image = QImage::fromData(scene.baData);
        QCOMPARE(image.size(), QSize(1280, 720));
        // References that name no record, or are not ours, give no picture.
        CAlarmSnapshotPic bad = r.oSceneSnap;
        bad.strPicUrl += "1";
        CPicFile none;
        QCOMPARE(ssvc()->GetSystemPicture(bad, none), int(SVC_ERR_OBJECT_NOT_FOUND));
        bad.strPicUrl = "/etc/passwd";
        QCOMPARE(ssvc()->GetSystemPicture(bad, none), int(SVC_ERR_INVALID_PARAMETER));
        QVERIFY(none.baData.isEmpty());
    }

    void aSearchSpansAtMostOneWeek_data()
    {
        QTest::addColumn<long long>("span");
        QTest::addColumn<int>("code");
        QTest::newRow("6 days 23:59:59") << 604799LL << 0;
        QTest::newRow("exactly a week") << 604800LL << 0;
        QTest::newRow("a second more") << 604801LL << int(SVC_ERR_RANGE_EXCEEDED);
        QTest::newRow("end before start") << -1LL << int(SVC_ERR_INVALID_PARAMETER);
    }

    void aSearchSpansAtMostOneWeek()
    {
        QFETCH(long long, span);
        QFETCH(int, code);
        for (int group : {0, 1, 2})
            QCOMPARE(Search(group, Cond(kT0 - 604801, kT0 - 604801 + span)).nCode, code);
    }

    void malformedConditionsAreRefused()
    {
        CAlarmQueryCond noEnd;
        noEnd.nPageSize = 20;
        noEnd.listItem.push_back(CAlarmQueryCondItem(5, 3, std::to_string(kT0 - 10)));
        QCOMPARE(Search(1, noEnd).nCode, int(SVC_ERR_INVALID_PARAMETER));
        // A page of nothing is no page.
        QCOMPARE(Search(0, Cond(kT0 - 10, kT0, {}, 0)).nCode, int(SVC_ERR_INVALID_PARAMETER));
        // A key another search has is refused, not ignored.
        QCOMPARE(Search(1, Cond(kT0 - 10, kT0, {CAlarmQueryCondItem(21, 0, "1")})).nCode, int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(Search(0, Cond(kT0 - 10, kT0, {CAlarmQueryCondItem(20, 5, "A")})).nCode, int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(Search(2, Cond(kT0 - 10, kT0, {CAlarmQueryCondItem(17, 0, "x")})).nCode, int(SVC_ERR_INVALID_PARAMETER));
    }

    void plateAndMakeTextsCannotChangeTheQuery()
    {
        const long long id = Inject(3, {{20, "QA1'7"}, {53, "volvo"}});
        QVERIFY(id > 0);
        // Texts that would widen a spliced query match nothing here.
        for (const char* text : {"' OR '1'='1", "%", "\") OR 1=1 --"}) {
            const Found plate = Search(2, Cond(kT0 - kDay, kT0, {CAlarmQueryCondItem(20, 5, text)}));
            QCOMPARE(plate.nCode, 0);
            QCOMPARE(plate.nTotal, 0);
            const Found make = Search(2, Cond(kT0 - kDay, kT0, {CAlarmQueryCondItem(53, 0, text)}));
            QCOMPARE(make.nCode, 0);
            QCOMPARE(make.nTotal, 0);
        }
        // A quote in a real plate is just a character.
        const Found f = Search(2, Cond(kT0 - kDay, kT0, {CAlarmQueryCondItem(20, 5, "A1'7"), CAlarmQueryCondItem(53, 0, "volvo")}));
        QCOMPARE(f.ids, QList<long long>{id});
    }

    void pagesCountTheWholeResult()
    {
        QList<long long> ids;
        for (int i = 0; i < 25; ++i)
            ids.prepend(Inject(1, {{42, "3"}, {50, "1"}, {49, "2"}}, kT0 - 100 + i));
        const QList<CAlarmQueryCondItem> items = {CAlarmQueryCondItem(42, 0, "3"), CAlarmQueryCondItem(50, 0, "1"),
                                                  CAlarmQueryCondItem(49, 0, "2")};
        CAlarmQueryCond c = Cond(kT0 - 200, kT0, items, 20);
        Found first = Search(1, c);
        QCOMPARE(first.nCode, 0);
        QCOMPARE(first.nTotal, 25);
        QCOMPARE(first.ids, ids.mid(0, 20));
        c.nStartIndex = 20;
        Found second = Search(1, c);
        QCOMPARE(second.nTotal, 25);
        QCOMPARE(second.ids, ids.mid(20));
        c.nStartIndex = 40;
        Found beyond = Search(1, c);
        QCOMPARE(beyond.nCode, 0);
        QCOMPARE(beyond.nTotal, 25);
        QVERIFY(beyond.ids.isEmpty());
    }

    void totalsAgreeWithTheStore_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("where"); // the same filter in the store's columns
        QTest::addColumn<Attrs>("items");   // key -> value, relation "equals" (4: contains)
        QTest::newRow("persons, unfiltered") << 0 << "" << Attrs{};
        QTest::newRow("persons, three attributes") << 0 << " AND gender=2 AND upper_color=4 AND bag=2"
                                                   << Attrs{{17, "2"}, {44, "4"}, {50, "2"}};
        QTest::newRow("faces by glasses on the yard camera")
            << 1 << " AND glasses=1 AND chn_id IN (SELECT id FROM channels WHERE instr(name, 'Yard')>0)"
            << Attrs{{42, "1"}, {4, "Yard"}};
        QTest::newRow("faces, a code stored beyond a byte") << 1 << " AND upper_color=44" << Attrs{{44, "44"}};
        QTest::newRow("vehicles by colour and direction") << 2 << " AND vehicle_color=2 AND direction=5"
                                                          << Attrs{{24, "2"}, {40, "5"}};
        QTest::newRow("vehicles, no camera of that name") << 2 << " AND chn_id IN (SELECT id FROM channels WHERE instr(name, 'Nowhere')>0)"
                                                          << Attrs{{4, "Nowhere"}};
        // Every camera text must match, not only the last one sent.
        QTest::newRow("faces, two camera texts")
            << 1 << " AND chn_id IN (SELECT id FROM channels WHERE instr(name, 'Yard')>0 AND instr(name, 'Nowhere')>0)"
            << Attrs{{4, "Yard"}, {4, "Nowhere"}};
    }

    // The totals come from a copy kept beside the store: it follows records
    // added live, fills of days already counted (small ones merged in, large
    // ones read whole on the side), and a new store.
    void totalsAgreeWithTheStore()
    {
        QFETCH(int, group);
        QFETCH(QString, where);
        QFETCH(Attrs, items);
        QList<CAlarmQueryCondItem> cond;
        for (auto it = items.begin(); it != items.end(); ++it)
            cond << CAlarmQueryCondItem(it.key(), it.key() == 4 ? 5 : 0, it.value().toStdString());
        auto stored = [&](long long nFrom, long long nTo) {
            Svc::Stmt st(Svc::Store::Instance().Db(),
                         ("SELECT COUNT(*) FROM struct_records WHERE grp=?1 AND time>=?2 AND time<=?3" + where.toStdString()).c_str());
            st.Bind(1, group).Bind(2, nFrom).Bind(3, nTo);
            return st.Step() ? st.Int(0) : -1;
        };
        auto check = [&](const char* szWhen) {
            for (const auto& range : {std::make_pair(kT0 - kDay, kT0), std::make_pair(kT0 - 7 * kDay, kT0),
                                      std::make_pair(kT0 - 3 * kDay + 77, kT0 - 2 * kDay)}) {
                const Found f = Search(group, Cond(range.first, range.second, cond));
                QCOMPARE(f.nCode, 0);
                QVERIFY2(f.nTotal == stored(range.first, range.second),
                         qPrintable(QStringLiteral("%1: %2 against %3").arg(szWhen).arg(f.nTotal).arg(stored(range.first, range.second))));
            }
        };
        check("the site's week");
        // A record of every kind now, and one of each that matches the
        // filter, and a face whose colour code does not fit a byte (read
        // as 300, it must not count as 44 = 300 - 256).
        for (int kind : {0, 1, 2, 3})
            QVERIFY(Inject(kind, {}, kT0 - 30) > 0);
        Attrs match;
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it.key() != 4)
                match.insert(it.key(), it.value());
        QVERIFY(Inject(group == 0 ? 0 : group == 1 ? 1
                                                   : 3,
                       match, kT0 - 20)
                > 0);
        QVERIFY(Inject(1, {{44, "300"}}, kT0 - 10) > 0);
        check("after live records");
        // Days already counted get many more records at once.
        QCOMPARE(SimControl::FillStructRecords(20000, kT0 - 5 * kDay, kT0 - kDay), 0);
        check("after a fill of past days");
        // More than a search should wait for: read whole on the side.
        QCOMPARE(SimControl::FillStructRecords(60000, kT0 - 6 * kDay, kT0 - 4 * kDay), 0);
        check("while a whole copy is read");
        QTRY_VERIFY(!Svc::Structured::KeptCountsLoading());
        check("after a whole copy was read");
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        check("in a new store");
    }

    // Rows stored after the copy was current reach it as their write
    // commits, a fill too large to read back among them (no whole read, no
    // count in SQL); a write that rolled back leaves nothing, and the rows
    // a later write stores under the same ids count as themselves.
    void rowsReachTheCountsAsTheirWriteCommits()
    {
        auto stored = [](long long nFrom, long long nTo) {
            Svc::Stmt st(Svc::Store::Instance().Db(),
                         "SELECT COUNT(*) FROM struct_records WHERE grp=0 AND time>=?1 AND time<=?2 AND gender=2");
            st.Bind(1, nFrom).Bind(2, nTo);
            return st.Step() ? st.Int(0) : -1;
        };
        const QList<CAlarmQueryCondItem> women{CAlarmQueryCondItem(17, 0, "2")};
        auto check = [&](const char* szWhen) {
            const Found f = Search(0, Cond(kT0 - 7 * kDay, kT0, women));
            QCOMPARE(f.nCode, 0);
            QVERIFY2(f.nTotal == stored(kT0 - 7 * kDay, kT0),
                     qPrintable(QStringLiteral("%1: %2 against %3").arg(QLatin1String(szWhen)).arg(f.nTotal).arg(stored(kT0 - 7 * kDay, kT0))));
        };
        check("the site's week");
        // The copy of the site's week may be read whole first.
        QTRY_VERIFY(!Svc::Structured::KeptCountsLoading());
        check("the site's week, kept");
        auto rows = [&](int nGender, int nCount) {
            std::vector<Svc::Structured::Row> v(static_cast<size_t>(nCount));
            for (Svc::Structured::Row& r : v) {
                r.nKind = 0;
                r.lChnId = m_cam;
                r.nTime = kT0 - 100;
                r.a[Svc::Structured::kGender] = nGender;
            }
            return v;
        };
        std::vector<Svc::Structured::Row> rolledBack = rows(2, 5);
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) {
            return Svc::Structured::StoreRows(db, rolledBack.data(), 5) == 0 ? 1234 : 1;
        }),
                 1234);
        std::vector<Svc::Structured::Row> men = rows(1, 3);
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) { return Svc::Structured::StoreRows(db, men.data(), 3); }), 0);
        QCOMPARE(men.front().lId, rolledBack.front().lId);
        check("after a write that rolled back and one that took its ids");
        QCOMPARE(SimControl::FillStructRecords(120000, kT0 - 6 * kDay, kT0 - kDay), 0);
        QVERIFY(!Svc::Structured::KeptCountsLoading());
        check("after a fill of more than a search reads back");
        QVERIFY(!Svc::Structured::KeptCountsLoading());
    }

    void liveObjectsArriveAsEvent104()
    {
        LiveStruct live;
        SVC_VERIFY(ssvc()->AttachServiceEvent(&live, EVENT_GROUP_STRUCT_LIVE));
        const long long id = Inject(3, {{20, "LV7"}, {21, "2"}});
        QVERIFY(id > 0);
        QTRY_VERIFY({ std::lock_guard<std::mutex> l(live.mutex); !live.events.isEmpty(); });
        SVC_VERIFY(ssvc()->DetachServiceEvent(&live, EVENT_GROUP_STRUCT_LIVE));
        const CStructDataInfo e = live.events.first();
        QCOMPARE(e.listVehicle.size(), 1);
        QVERIFY(e.listPerson.isEmpty() && e.listFace.isEmpty() && e.listNonMotor.isEmpty());
        QCOMPARE(e.listVehicle[0].lRecordId, id);
        QCOMPARE(e.listVehicle[0].strPlateNo, QStringLiteral("LV7"));
        QVERIFY(!QImage::fromData(e.listVehicle[0].oPlatePic.baData).isNull());
        CPicFile scene;
        QCOMPARE(ssvc()->GetSystemPicture(e.listVehicle[0].oSceneSnap, scene), 0);
        QVERIFY(!QImage::fromData(scene.baData).isNull());
        // Only structured-analysis channels take them.
        const long long other = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), CHN_TYPE_VIDEO, 1);
        QCOMPARE(SimControl::InjectStructRecord(0, other, 0, {}), -1LL);
        QCOMPARE(ssvc()->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, other, reinterpret_cast<N_HWND>(7)), 0);
        QCOMPARE(ssvc()->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, m_cam, reinterpret_cast<N_HWND>(7)), 1);
    }

    void subscribedWindowsGetLiveRecordsThatAreStored()
    {
        LiveStruct live;
        SVC_VERIFY(ssvc()->AttachServiceEvent(&live, EVENT_GROUP_STRUCT_LIVE));
        QCOMPARE(ssvc()->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, m_cam, reinterpret_cast<N_HWND>(9)), 1);
        SimControl::SetSmartActivity(true);
        QVERIFY(SimControl::WaitClockWork(10000));
        for (int i = 0; i < 4; ++i) {
            SimControl::AdvanceClock(11);
            QVERIFY(SimControl::WaitClockWork(10000));
        }
        QTRY_VERIFY({ std::lock_guard<std::mutex> l(live.mutex); live.events.size() >= 2; });
        SimControl::SetSmartActivity(false);
        SVC_VERIFY(ssvc()->DetachServiceEvent(&live, EVENT_GROUP_STRUCT_LIVE));
        const CStructDataInfo e = live.events.first();
        QVERIFY(e.listPerson.size() + e.listNonMotor.size() + e.listVehicle.size() > 0);
        // What came live is found by the searches.
        for (const CStructPersonInfo& p : e.listPerson)
            QVERIFY(Search(0, Cond(p.nTime - 1, p.nTime + 1)).ids.contains(p.lRecordId));
        for (const CStructVehicleInfo& v : e.listVehicle)
            QVERIFY(Search(2, Cond(v.nTime - 1, v.nTime + 1)).ids.contains(v.lRecordId));
    }

    void aFailedReadIsNoEmptyResult()
    {
        Svc::Store::FailReads("struct_records");
        for (int group : {0, 1, 2})
            QCOMPARE(Search(group, Cond(kT0 - kDay, kT0)).nCode, int(SVC_ERR_DB_OPERATION_FAILED));
        Svc::Store::FailReads(std::string());
        QCOMPARE(Search(0, Cond(kT0 - kDay, kT0)).nCode, 0);
    }
};

CORVANE_TEST(TestStructured)
#include "tst_structured.moc"
