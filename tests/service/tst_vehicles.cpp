// Vehicle libraries in the service: the seeded libraries, a library's life,
// plates by edition, filters bound as values, adding with per-vehicle
// results, assignment and removal across libraries, the events the pages
// follow, and who may change what.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "vehicle/Vehicles.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SimEdition.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "beans/VehicleEvents.h"
#include "SvcTypes.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <mutex>

namespace VehicleTests {

// Looks the instance up at each call, so no test keeps a pointer across the fresh start that
// init() makes.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// What the vehicle pages receive: type, the ids of the list (93, 94) or
// lParam1, and lParam2. The list is read during the callback, as the pages do.
struct Events : IObserver<CEventBean>
{
    struct Seen
    {
        int nType;
        QList<long long> ids;
        long long lParam2;
    };
    // Guards seen, which OnNotify fills and Take empties, so that a callback arriving from another
    // thread cannot change the list during the swap.
    std::mutex mutex;
    QList<Seen> seen;
    void OnNotify(CEventBean* e) override
    {
        Seen s{e->nType, {}, e->lParam2};
        // Only these two types carry a pointer to a list in lParam1. For others, such as the tree
        // event, the number itself is kept as the one id, so a type added to the wrong branch
        // would either dereference an id or record an address.
        if (e->nType == SVC_EVENT_VEHICLES_CHANGED || e->nType == SVC_EVENT_VEHICLE_LIBRARIES_CHANGED) {
            for (const CVehicleEventItem& item : *reinterpret_cast<std::list<CVehicleEventItem>*>(e->lParam1))
                s.ids.append(item.lId);
        } else {
            s.ids.append(e->lParam1);
        }
        // Locked only after the ids are copied out, so the lock covers no more than the append.
        std::lock_guard<std::mutex> lock(mutex);
        seen.append(s);
    }
    // Hands over what was seen since the last call and leaves the list empty, so a test can count
    // the events of one step. Steps whose events do not matter still need a call, or their events
    // show up in the next count.
    QList<Seen> Take()
    {
        // Waits before locking: OnNotify needs the same mutex, so waiting with it held would block
        // the very callbacks being waited for.
        SimControl::WaitIdle(15000);
        std::lock_guard<std::mutex> lock(mutex);
        QList<Seen> out;
        out.swap(seen);
        return out;
    }
};

// Keyed by name, so keys() comes out in alphabetical order whatever order the service lists. Two
// libraries of one name would collapse into one entry, and value() of an absent name gives a
// default record rather than a failure.
QMap<QString, CVehicleLibInfo> Libraries()
{
    std::list<CVehicleLibInfo> list;
    SVC_EXPECT(svc()->VehicleGetAllLib(list));
    QMap<QString, CVehicleLibInfo> out;
    for (const CVehicleLibInfo& l : list)
        out.insert(QString::fromStdString(l.strName), l);
    return out;
}

// A vehicle the service accepts as long as the plate is valid; tests then change the one field
// they are about. The plate colour 4 matters to the filter tests, which set 5 on some vehicles to
// tell them apart.
CVehicleInfo Vehicle(const std::string& strPlate, int nIndex = 1)
{
    CVehicleInfo v;
    v.nIndex = nIndex;
    v.strPlateNo = strPlate;
    v.nPlateColor = 4;
    v.nPlateType = 1;
    v.nVehicleType = 27;
    v.nVehicleColor = 19;
    return v;
}

// The ids the service gave, in the order submitted; -1 for a refused one.
QList<long long> Add(long long lLibId, std::list<CVehicleInfo> listVehicle, QList<int>* pCodes = nullptr)
{
    std::list<CBatchTaskResult> results;
    // A call that fails as a whole gives an empty list and leaves pCodes untouched, while a
    // refused vehicle inside a successful call gives -1 and its code. Callers check the size or
    // the codes before they index the result.
    if (svc()->BatchAddVehicle(lLibId, listVehicle, results) != 0)
        return {};
    QList<long long> ids;
    for (const CBatchTaskResult& r : results) {
        ids.append(r.nResult == 0 ? r.lId : -1);
        if (pCodes)
            pCodes->append(r.nResult);
    }
    return ids;
}

// Ids of one page in the service's order. A refused query gives the single id -2, which keeps it
// apart from a query that matched nothing and gives an empty list.
QList<long long> Page(long long lLibId, const CAlarmQueryCond& cond, int* pTotal = nullptr)
{
    int total = -1;
    std::list<CVehicleInfo> list;
    if (svc()->VehicleQueryLib(cond, lLibId, total, list) != 0)
        return {-2};
    // Written on success only: after a refused query the caller's total still holds the number of
    // an earlier one, so the -2 has to be ruled out first.
    if (pTotal)
        *pTotal = total;
    QList<long long> ids;
    for (const CVehicleInfo& v : list)
        ids.append(v.lVehicleId);
    return ids;
}

// nStart counts vehicles, not pages: with a page size of 16 the second page starts at 16. Without
// items the condition filters nothing.
CAlarmQueryCond Cond(int nPageSize, int nStart, std::list<CAlarmQueryCondItem> items = {})
{
    CAlarmQueryCond c;
    c.nPageSize = nPageSize;
    c.nStartIndex = nStart;
    c.listItem = std::move(items);
    return c;
}

} // namespace VehicleTests

using namespace VehicleTests;

// Qt Test runs init() before and cleanup() after each test function and each data row, so every
// test starts from the seeded site with admin logged in. The events member outlives the single
// test and is the one thing carried over between them.
class TestVehicleLibraries : public QObject
{
    Q_OBJECT

    Events events;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        // Drops what an earlier test left in the shared observer. Attaching comes after this, so
        // the start and the login add nothing to the first count a test makes.
        events.Take();
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VEHICLE_LIB));
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_VEHICLE_TASK));
    }
    // Runs after a failed test too, so a test that stops halfway leaves neither the observer
    // attached nor a permission override in force for the next one.
    void cleanup()
    {
        CodeNotChecked(svc()->DetachServiceEvent(&events, EVENT_GROUP_VEHICLE_LIB));
        CodeNotChecked(svc()->DetachServiceEvent(&events, EVENT_GROUP_VEHICLE_TASK));
        SimControl::ClearPermissionOverrides();
    }

    // What the page opens on: the root with every vehicle, two libraries,
    // both watched by a task, plates of the province list and JPEG photos.
    void seededSite()
    {
        const auto libs = Libraries();
        QCOMPARE(libs.keys(), (QStringList{"Blacklist", "Root Library", "Staff cars"}));
        QCOMPARE(libs.value("Root Library").lLibId, 1LL);
        QCOMPARE(libs.value("Root Library").nMemberCount, 40);
        QCOMPARE(libs.value("Staff cars").nMemberCount, 26);
        QCOMPARE(libs.value("Blacklist").nMemberCount, 8);
        // Ids above 4294967296 do not fit in 32 bits, so an id cut to an int anywhere on its way
        // would no longer match its library. The root is the exception with its fixed id 1.
        QVERIFY(libs.value("Staff cars").lLibId > (1LL << 32));
        QCOMPARE(libs.value("Blacklist").nInMonitor, 1);
        QCOMPARE(libs.value("Staff cars").nInMonitor, 1);
        QCOMPARE(svc()->isVehicleLibMonitor(libs.value("Blacklist").lLibId), 1);
        QCOMPARE(svc()->isVehicleLibMonitor(libs.value("Staff cars").lLibId), 1);

        std::list<CVehicleInfo> page;
        int total = 0;
        // The page size of 32 exceeds the 8 members, so the loop below sees each vehicle of the
        // library.
        QCOMPARE(svc()->VehicleQueryLib(Cond(32, 0), libs.value("Blacklist").lLibId, total, page), 0);
        QCOMPARE(total, 8);
        for (const CVehicleInfo& v : page) {
            QCOMPARE(Svc::Vehicles::CheckPlate(v.strPlateNo, false), 0);
            QCOMPARE(v.nInMonitor, 1);
            QVERIFY(v.oPicFile.baData.size() < Svc::Vehicles::kMaxPhotoBytes);
            QImage photo;
            // Naming the format makes Qt decode the bytes as JPEG instead of accepting whatever
            // image type it recognises.
            QVERIFY(photo.loadFromData(v.oPicFile.baData, "JPEG"));
            QCOMPARE(photo.size(), QSize(480, 320));
        }
        // Drawn from the seed: the same vehicle gets the same bytes.
        QCOMPARE(Svc::Vehicles::DrawPhoto(7, 3, 4), Svc::Vehicles::DrawPhoto(7, 3, 4));
        QVERIFY(Svc::Vehicles::DrawPhoto(7, 3, 4) != Svc::Vehicles::DrawPhoto(7, 4, 4));
        std::list<std::string> provinces;
        QCOMPARE(svc()->VehicleGetPlateProvince(provinces), 0);
        QCOMPARE(int(provinces.size()), 31);
        QCOMPARE(provinces.front(), std::string("京"));
    }

    // The columns are filled in the order declared here, and QFETCH finds them by name and type,
    // so a change to one must be made in both functions. Together the domestic rows pin the shape:
    // a province prefix, then an upper-case letter, with one to seven characters after the prefix.
    void plateValidation_data()
    {
        QTest::addColumn<QString>("plate");
        QTest::addColumn<bool>("international");
        QTest::addColumn<int>("code");
        QTest::newRow("domestic") << QStringLiteral("京A12345") << false << 0;
        QTest::newRow("domestic shortest") << QStringLiteral("粤B") << false << 0;
        // The longest form accepted: A, B and five digits make seven after the prefix. The next
        // row adds one digit and is refused.
        QTest::newRow("domestic seven after the prefix") << QStringLiteral("沪AB12345") << false << 0;
        QTest::newRow("domestic eight after the prefix") << QStringLiteral("沪AB123456") << false << int(SVC_ERR_INVALID_NUMBER);
        QTest::newRow("domestic prefix alone") << QStringLiteral("京") << false << int(SVC_ERR_INVALID_NUMBER);
        QTest::newRow("domestic digit first") << QStringLiteral("京1A234") << false << int(SVC_ERR_INVALID_NUMBER);
        QTest::newRow("domestic lower case") << QStringLiteral("京a12345") << false << int(SVC_ERR_INVALID_NUMBER);
        QTest::newRow("domestic unknown prefix") << QStringLiteral("X A12345") << false << int(SVC_ERR_INVALID_NUMBER);
        QTest::newRow("domestic no prefix") << QStringLiteral("A12345") << false << int(SVC_ERR_INVALID_NUMBER);
        QTest::newRow("domestic empty") << QString() << false << int(SVC_ERR_EMPTY_NUMBER);
        // Lower case, a hyphen and a space would each break the domestic shape; the international
        // edition takes them and limits the length to fourteen.
        QTest::newRow("international free text") << QStringLiteral("ab-12 cd") << true << 0;
        QTest::newRow("international fourteen") << QStringLiteral("ABCDEFGHIJKLMN") << true << 0;
        QTest::newRow("international fifteen") << QStringLiteral("ABCDEFGHIJKLMNO") << true << int(SVC_ERR_INVALID_NUMBER);
        QTest::newRow("international control character") << QStringLiteral("AB\n12") << true << int(SVC_ERR_INVALID_NUMBER);
        // Blanks alone count as an invalid plate, not as an empty one, so the two codes stay
        // distinct.
        QTest::newRow("international blank") << QStringLiteral("   ") << true << int(SVC_ERR_INVALID_NUMBER);
        QTest::newRow("international empty") << QString() << true << int(SVC_ERR_EMPTY_NUMBER);
    }
    // The service takes the plates the edition allows, and nothing else.
    void plateValidation()
    {
        QFETCH(QString, plate);
        QFETCH(bool, international);
        QFETCH(int, code);
        // The edition is switched on the running service after init() has logged in, so the plate
        // check has to follow the edition at the time of the call.
        QCOMPARE(SimEdition::SetInternational(international), 0);
        CDeviceVerInfo version;
        SVC_VERIFY(svc()->GetDevVersion(version));
        QCOMPARE(version.nInternational != 0, international);
        QList<int> codes;
        const QList<long long> ids = Add(1, {Vehicle(plate.toStdString())}, &codes);
        // Also protects the next line: had the whole batch failed, codes and ids would both be
        // empty, and this comparison ends the test before first() is called on an empty list.
        QCOMPARE(codes, QList<int>{code});
        QCOMPARE(ids.first() > 0, code == 0);
    }

    // Creating, renaming, filling, clearing and deleting a library, with the
    // refusals that guard it and the events the pages follow.
    void libraryLifeCycle()
    {
        // VehicleAddLib writes the new id back into the record passed in, and the later steps
        // address the library by it, also after the rename.
        CVehicleLibInfo lib;
        lib.strName = "Visitors";
        QCOMPARE(svc()->VehicleAddLib(lib), 0);
        QVERIFY(lib.lLibId > (1LL << 32));
        auto seen = events.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].nType, int(SVC_EVENT_VEHICLE_LIBRARY_TREE));
        QCOMPARE(seen[0].ids, QList<long long>{lib.lLibId});

        CVehicleLibInfo dup;
        dup.strName = "Blacklist";
        QCOMPARE(svc()->VehicleAddLib(dup), int(SVC_ERR_NAME_EXISTS));
        // Twenty-one characters, which is over the limit for a library name.
        dup.strName = std::string(21, 'x');
        QCOMPARE(svc()->VehicleAddLib(dup), int(SVC_ERR_NAME_TOO_LONG));
        dup.strName = "";
        QVERIFY(svc()->VehicleAddLib(dup) != 0);

        // The record is read, changed and sent back whole, so the edit carries the stored values
        // of the fields the test does not touch.
        CVehicleLibInfo read;
        QCOMPARE(svc()->VehicleGetLibInfo(lib.lLibId, read), 0);
        read.strName = "Guests";
        QCOMPARE(svc()->VehicleEditLib(read), 0);
        QCOMPARE(Libraries().value("Guests").lLibId, lib.lLibId);
        seen = events.Take();
        // Counts everything since the last Take, so the three refused creations are covered as
        // well: had they announced a library, there would be more than two events.
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].nType, int(SVC_EVENT_VEHICLE_LIBRARIES_CHANGED));
        QCOMPARE(seen[1].ids, QList<long long>{lib.lLibId});
        CVehicleLibInfo root;
        QCOMPARE(svc()->VehicleGetLibInfo(1, root), 0);
        root.strName = "Mine";
        QCOMPARE(svc()->VehicleEditLib(root), int(SVC_ERR_INVALID_PARAMETER));

        const QList<long long> ids = Add(lib.lLibId, {Vehicle("京A11111", 1), Vehicle("京A22222", 2)});
        QCOMPARE(ids.size(), 2);
        QVERIFY(ids[0] > (1LL << 32) && ids[1] > ids[0]);
        QCOMPARE(Libraries().value("Guests").nMemberCount, 2);
        // Adding to a library adds to the root too: the 40 seeded vehicles and these two make 42.
        QCOMPARE(Libraries().value("Root Library").nMemberCount, 42);
        seen = events.Take();
        QCOMPARE(seen[0].nType, int(SVC_EVENT_VEHICLES_CHANGED));
        QCOMPARE(seen[0].ids, ids);
        // For changed vehicles lParam2 tells the kind of change: 0 here after adding, 1 in
        // addAndEdit() after an edit.
        QCOMPARE(seen[0].lParam2, 0LL);

        // Deleting while keeping the vehicles leaves them in the root.
        QCOMPARE(svc()->VehicleDeleteLib(lib.lLibId, 0), 0);
        QVERIFY(!Libraries().contains("Guests"));
        QCOMPARE(Libraries().value("Root Library").nMemberCount, 42);
        seen = events.Take();
        QCOMPARE(seen[0].nType, int(SVC_EVENT_VEHICLE_LIBRARY_TREE));
        // A deletion sends the same event type as the creation above; here lParam2 is 1.
        QCOMPARE(seen[0].lParam2, 1LL);
        QCOMPARE(svc()->VehicleDeleteLib(lib.lLibId, 0), int(SVC_ERR_OBJECT_NOT_FOUND));

        // A library a task watches is not deleted; its vehicles stay.
        const CVehicleLibInfo black = Libraries().value("Blacklist");
        QCOMPARE(svc()->VehicleDeleteLib(black.lLibId, 1), int(SVC_ERR_IN_USE_FOR_MONITORING));
        QCOMPARE(Libraries().value("Blacklist").nMemberCount, 8);

        // Once its task is gone, deleting with the vehicles takes them out of
        // the root as well.
        const CVehicleLibInfo staff = Libraries().value("Staff cars");
        QCOMPARE(svc()->VehicleDeleteLib(staff.lLibId, 1), int(SVC_ERR_IN_USE_FOR_MONITORING));
        // The refusal hangs on the task alone: the identical call that failed one line earlier
        // succeeds once the tasks watching the library are dropped.
        QCOMPARE(TestEnv::DropVehicleTasksOf(staff.lLibId), 0);
        QCOMPARE(svc()->VehicleDeleteLib(staff.lLibId, 1), 0);
        QCOMPARE(Libraries().value("Root Library").nMemberCount, 42 - 26);
        // The second argument is 0 to keep the vehicles and 1 to delete them. The library is
        // already gone here, yet the answer is not "object not found", so the mode is checked
        // before the library is looked up.
        QCOMPARE(svc()->VehicleDeleteLib(staff.lLibId, 2), int(SVC_ERR_INVALID_PARAMETER));

        // The root is only ever cleared: every vehicle goes, the libraries stay.
        QCOMPARE(svc()->VehicleDeleteLib(1, 0), int(SVC_ERR_INVALID_PARAMETER));
        QCOMPARE(svc()->VehicleDeleteLib(1, 1), 0);
        QCOMPARE(Libraries().value("Root Library").nMemberCount, 0);
        // Blacklist could not be deleted while watched, but clearing the root still empties it,
        // since a vehicle that leaves the root leaves all its libraries.
        QCOMPARE(Libraries().value("Blacklist").nMemberCount, 0);
        QVERIFY(Libraries().contains("Blacklist"));
    }

    // Filters are values, never SQL: a plate text with quotes or wildcards
    // matches itself; paging counts every match once.
    void queriesAndPaging()
    {
        CVehicleLibInfo lib;
        lib.strName = "Fleet";
        QCOMPARE(svc()->VehicleAddLib(lib), 0);
        std::list<CVehicleInfo> fleet;
        for (int i = 0; i < 17; ++i) {
            // The plates run from 粤B10000 to 粤B10016. Odd i gives plate colour 5, so 8 of the 17
            // have it and 9 have colour 4; the first five have vehicle colour 3. The expected
            // numbers below follow from this.
            CVehicleInfo v = Vehicle(QStringLiteral("粤B%1").arg(10000 + i).toStdString(), i + 1);
            v.nPlateColor = i % 2 ? 5 : 4;
            v.nVehicleColor = i < 5 ? 3 : 1;
            fleet.push_back(v);
        }
        QCOMPARE(Add(lib.lLibId, fleet).size(), 17);

        int total = 0;
        const QList<long long> first = Page(lib.lLibId, Cond(16, 0), &total);
        QCOMPARE(total, 17);
        QCOMPARE(first.size(), 16);
        // 17 vehicles in pages of 16 leave one for the second page, and it must not repeat one of
        // the first.
        const QList<long long> second = Page(lib.lLibId, Cond(16, 16), &total);
        QCOMPARE(second.size(), 1);
        QVERIFY(!first.contains(second[0]));

        struct Case
        {
            const char* what;
            std::list<CAlarmQueryCondItem> items;
            int matches;
        };
        // "B1001" is part of 10010 to 10016, hence 7. Several items must all hold: plate colour 4
        // falls on even i and vehicle colour 3 on i below 5, which leaves 0, 2 and 4, hence 3. "%"
        // would match all 17 if it reached the database as a wildcard.
        const Case cases[] = {
            {"plate part", {CAlarmQueryCondItem(20, 5, "B1001")}, 7},
            {"plate colour", {CAlarmQueryCondItem(22, 0, "5")}, 8},
            {"vehicle colour and plate colour", {CAlarmQueryCondItem(22, 0, "4"), CAlarmQueryCondItem(24, 0, "3")}, 3},
            {"wildcard is a character", {CAlarmQueryCondItem(20, 5, "%")}, 0},
            {"quote is a character", {CAlarmQueryCondItem(20, 5, "' OR 1=1 --")}, 0},
            {"province prefix alone", {CAlarmQueryCondItem(20, 5, "粤")}, 17},
        };
        for (const Case& c : cases) {
            // The page size of 32 holds every match. The first check has to come first, because a
            // refused query would leave the total of the previous case in place.
            QVERIFY2(Page(lib.lLibId, Cond(32, 0, c.items), &total) != QList<long long>{-2}, c.what);
            QVERIFY2(total == c.matches, c.what);
        }
        // In turn: two colour values outside the accepted range, an operator the plate field does
        // not take, and an unknown field. Each is refused as a whole rather than ignored, which
        // would silently widen the result.
        const std::list<CAlarmQueryCondItem> refused[] = {
            {CAlarmQueryCondItem(22, 0, "-1")},
            {CAlarmQueryCondItem(22, 0, "20")},
            {CAlarmQueryCondItem(20, 0, "B1")},
            {CAlarmQueryCondItem(99, 0, "1")},
        };
        for (const auto& items : refused)
            QCOMPARE(Page(lib.lLibId, Cond(32, 0, items)), QList<long long>{-2});
        QCOMPARE(Page(lib.lLibId, Cond(0, 0)), QList<long long>{-2});
        // No library chosen: nothing, not an error.
        QCOMPARE(Page(-1, Cond(16, 0), &total), QList<long long>{});
        // total still held 17 from the last case, so the 0 shows that the call wrote it.
        QCOMPARE(total, 0);

        // The export counts, then reads the same matches one by one.
        int count = 0;
        // Must come before VehicleGetElement, which takes no condition: the service keeps the one
        // given here, and the colour check in the loop shows that it is still applied.
        QCOMPARE(svc()->VehicleQueryElement(Cond(1, 0, {CAlarmQueryCondItem(22, 0, "5")}), lib.lLibId, count), 0);
        QCOMPARE(count, 8);
        for (int i = 0; i < count; ++i) {
            std::list<CVehicleInfo> one;
            QCOMPARE(svc()->VehicleGetElement(i, 1, lib.lLibId, one), 0);
            QCOMPARE(int(one.size()), 1);
            QCOMPARE(one.front().nPlateColor, 5);
        }
        std::list<CVehicleInfo> past;
        // Reading just past the last match succeeds with an empty list, so a reader can stop on
        // that without treating it as a failure.
        QCOMPARE(svc()->VehicleGetElement(count, 1, lib.lLibId, past), 0);
        QVERIFY(past.empty());
    }

    // The export reads the matches one by one and the page bar page after
    // page, each read after the last vehicle read: every match once, also
    // when vehicles already read are deleted on the way, in a library and
    // in the root that holds every vehicle; a jump reads by its offset.
    void readsInTurnGetEveryVehicleOnce_data()
    {
        QTest::addColumn<bool>("root");
        QTest::newRow("a library") << false;
        QTest::newRow("the root") << true;
    }
    void readsInTurnGetEveryVehicleOnce()
    {
        QFETCH(bool, root);
        CVehicleLibInfo lib;
        lib.strName = "Paged";
        QCOMPARE(svc()->VehicleAddLib(lib), 0);
        std::list<CVehicleInfo> fleet;
        for (int i = 0; i < 30; ++i) {
            CVehicleInfo v = Vehicle(QStringLiteral("粤C%1").arg(20000 + i).toStdString(), i + 1);
            // Every third vehicle gets colour 4, so 20 of the 30 match the colour 5 filter.
            v.nPlateColor = i % 3 ? 5 : 4;
            fleet.push_back(v);
        }
        QCOMPARE(Add(lib.lLibId, fleet).size(), 30);
        const long long searched = root ? 1 : lib.lLibId;
        const std::list<CAlarmQueryCondItem> blue{CAlarmQueryCondItem(22, 0, "5")};
        const QList<long long> all = Page(searched, Cond(1000, 0, blue));
        // At least, not exactly: the root row also searches the seeded vehicles, and some of those
        // may match as well.
        QVERIFY(all.size() >= 20);
        // Gives the code of the call only; the results per vehicle are not looked at.
        auto gone = [&](QList<long long> ids) {
            std::list<long long> list(ids.begin(), ids.end());
            std::list<CBatchTaskResult> results;
            return svc()->BatchVehicleDelete(list, results);
        };
        int count = 0;
        QCOMPARE(svc()->VehicleQueryElement(Cond(1, 0, blue), searched, count), 0);
        QCOMPARE(count, all.size());
        QList<long long> one;
        for (int i = 0; i < count; ++i) {
            std::list<CVehicleInfo> got;
            QCOMPARE(svc()->VehicleGetElement(i, 1, searched, got), 0);
            for (const CVehicleInfo& v : got)
                one << v.lVehicleId;
            // By now the first six are read, and two of them go. Reading by plain offset,
            // everything behind would move up by two: i = 6 would return what was at 8, and 6 and
            // 7 would be missed. Continuing after the last vehicle read keeps the sequence whole,
            // so one must equal the list taken before the deletion.
            if (i == 5)
                QCOMPARE(gone({all.at(1), all.at(2)}), 0);
        }
        QCOMPARE(one, all);
        // Listed anew, since the two deleted vehicles no longer match: 18 remain in the library
        // row.
        const QList<long long> now = Page(searched, Cond(1000, 0, blue));
        QList<long long> paged;
        int total = 0;
        for (int start = 0; start < now.size(); start += 4) {
            paged << Page(searched, Cond(4, start, blue), &total);
            // Holds for the pages after the deletion too: while pages are read in turn the total
            // stays at its first count, so the page bar does not change under the reader.
            QCOMPARE(total, now.size());
            // Position 0 is already read and 10 is not. The next page follows the vehicle at 7 and
            // so holds 8, 9, 11 and 12. Only the unread one is missing in the end, which is why
            // expected drops position 10 and keeps 0.
            if (start == 4)
                QCOMPARE(gone({now.at(0), now.at(10)}), 0);
        }
        QList<long long> expected = now;
        expected.removeAt(10);
        QCOMPARE(paged, expected);
        // After the last page a start of 8 is a jump back, not the next page, so it is read by
        // offset from the current matches, and the total is counted again without the two deleted.
        QCOMPARE(Page(searched, Cond(4, 8, blue), &total), Page(searched, Cond(1000, 0, blue)).mid(8, 4));
        QCOMPARE(total, now.size() - 2);
    }

    // Adding checks each vehicle on its own; editing replaces the data and
    // says which vehicle changed.
    void addAndEdit()
    {
        CVehicleInfo big = Vehicle("京C00001", 2);
        big.oPicFile.strFileName = "big.jpg";
        // One byte over the limit. These bytes are no JPEG either, so the expected code also fixes
        // that the size is judged before the format.
        big.oPicFile.baData = QByteArray(Svc::Vehicles::kMaxPhotoBytes + 1, '\xff');
        CVehicleInfo png = Vehicle("京C00002", 3);
        // The eight-byte PNG signature and four filler bytes: a real image header, but of the
        // wrong format.
        png.oPicFile.baData = QByteArray("\x89PNG\r\n\x1a\n0000", 12);
        CVehicleInfo code = Vehicle("京C00003", 4);
        code.nPlateType = 23;
        CVehicleInfo good = Vehicle("京C00004", 5);
        good.oPicFile.strFileName = "car.jpg";
        good.oPicFile.baData = Svc::Vehicles::DrawPhoto(1, 1, 3);
        QList<int> codes;
        // Three of the five are refused and the call still succeeds, so one bad vehicle does not
        // hold back the others. ids has -1 in positions 1 to 3, and ids[4] is the vehicle with the
        // photo.
        const QList<long long> ids = Add(1, {Vehicle("京C00000", 1), big, png, code, good}, &codes);
        QCOMPARE(codes, (QList<int>{0, int(SVC_ERR_IMAGE_TOO_BIG), int(SVC_ERR_IMAGE_NOT_JPG), int(SVC_ERR_INVALID_PARAMETER), 0}));

        CVehicleInfo read;
        QCOMPARE(svc()->VehicleGetMemberInfo(ids[4], read), 0);
        QCOMPARE(read.strPlateNo, std::string("京C00004"));
        QCOMPARE(read.oPicFile.strFileName, QStringLiteral("car.jpg"));
        QCOMPARE(read.oPicFile.baData, good.oPicFile.baData);
        events.Take();
        read.nVehicleColor = 8;
        // An edit replaces the whole record, so an empty picture removes the stored photo instead
        // of leaving it as it was.
        read.oPicFile = CPicFile();
        QCOMPARE(svc()->VehicleEditMemberInfo(read), 0);
        CVehicleInfo again;
        QCOMPARE(svc()->VehicleGetMemberInfo(ids[4], again), 0);
        QCOMPARE(again.nVehicleColor, 8);
        QVERIFY(again.oPicFile.baData.isEmpty());
        const auto seen = events.Take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].nType, int(SVC_EVENT_VEHICLES_CHANGED));
        QCOMPARE(seen[0].ids, QList<long long>{ids[4]});
        QCOMPARE(seen[0].lParam2, 1LL);
        // Everything else in the record was just accepted, so the refusal can only come from the
        // unknown id.
        read.lVehicleId = 12345;
        QCOMPARE(svc()->VehicleEditMemberInfo(read), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // Assigning makes vehicles members of further libraries; removing takes
    // them out of one library only; deleting takes them out of all.
    void assignmentAcrossLibraries()
    {
        CVehicleLibInfo a, b;
        a.strName = "Night shift";
        b.strName = "Day shift";
        QCOMPARE(svc()->VehicleAddLib(a), 0);
        QCOMPARE(svc()->VehicleAddLib(b), 0);
        const QList<long long> ids = Add(a.lLibId, {Vehicle("京D00001", 1), Vehicle("京D00002", 2), Vehicle("京D00003", 3)});
        QCOMPARE(ids.size(), 3);

        // 77 is no vehicle. It gets its own refusal at the end of the results, in the order
        // submitted, while the two before it are assigned.
        std::list<long long> two{ids[0], ids[1], 77};
        std::list<CBatchTaskResult> results;
        // Despite its name this call assigns vehicles to a library and wipes nothing: Day shift
        // gains two and Night shift keeps its three. VehicleWipeInfoCancel below is the one that
        // takes a vehicle out of a library.
        QCOMPARE(svc()->VehicleWipeVehicleInfo(two, b.lLibId, results), 0);
        QCOMPARE(int(results.size()), 3);
        QCOMPARE(results.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(Libraries().value("Day shift").nMemberCount, 2);
        QCOMPARE(Libraries().value("Night shift").nMemberCount, 3);
        // Assigning again changes nothing and fails nothing.
        std::list<long long> again{ids[0]};
        QCOMPARE(svc()->VehicleWipeVehicleInfo(again, b.lLibId, results), 0);
        QCOMPARE(results.front().nResult, 0);
        QCOMPARE(Libraries().value("Day shift").nMemberCount, 2);

        std::list<long long> one{ids[0]};
        QCOMPARE(svc()->VehicleWipeInfoCancel(one, a.lLibId, results), 0);
        QCOMPARE(Libraries().value("Night shift").nMemberCount, 2);
        QCOMPARE(Libraries().value("Day shift").nMemberCount, 2);
        QCOMPARE(Libraries().value("Root Library").nMemberCount, 43);
        // The root holds every vehicle: nothing leaves it but by deletion.
        QCOMPARE(svc()->VehicleWipeInfoCancel(one, 1, results), int(SVC_ERR_INVALID_PARAMETER));

        // ids[1] is in both libraries and the root, so one deletion lowers all three: Night shift
        // from 2 to 1, Day shift from 2 to 1, the root from 43 to 42.
        std::list<long long> del{ids[1], 99};
        QCOMPARE(svc()->BatchVehicleDelete(del, results), 0);
        QCOMPARE(results.front().nResult, 0);
        QCOMPARE(results.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(Libraries().value("Night shift").nMemberCount, 1);
        QCOMPARE(Libraries().value("Day shift").nMemberCount, 1);
        QCOMPARE(Libraries().value("Root Library").nMemberCount, 42);
        std::list<long long> missing{ids[2]};
        // An unknown library fails the call itself, unlike an unknown vehicle, which only fails
        // its own result.
        QCOMPARE(svc()->VehicleWipeVehicleInfo(missing, 424242, results), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // Without the task right nothing changes; reading needs a session.
    void rights()
    {
        // Read while admin is logged in. The library is watched by a task, so the permission error
        // below also shows that the right is checked before the monitoring refusal.
        const CVehicleLibInfo staff = Libraries().value("Staff cars");
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        CVehicleLibInfo lib;
        lib.strName = "Mine";
        QCOMPARE(svc()->VehicleAddLib(lib), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(svc()->VehicleDeleteLib(staff.lLibId, 1), int(SVC_ERR_NO_DEVICE_PERMISSION));
        std::list<CBatchTaskResult> results;
        std::list<CVehicleInfo> add{Vehicle("京E00001")};
        QCOMPARE(svc()->BatchAddVehicle(1, add, results), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // The operator may still read, and the refused deletion has taken nothing.
        QCOMPARE(Libraries().value("Staff cars").nMemberCount, 26);
        // The override works within the running session: the creation refused above succeeds
        // without a new login.
        SimControl::SetPermissionOverride(USER_PERM_VEHICLE_FIRST + 2, true);
        QCOMPARE(svc()->VehicleAddLib(lib), 0);
        SimControl::ClearPermissionOverrides();
        QCOMPARE(svc()->SessionLogout(), 0);
        std::list<CVehicleLibInfo> list;
        QCOMPARE(svc()->VehicleGetAllLib(list), int(SVC_ERR_USER_OFFLINE));
        // Unlike the list, the monitoring state is still answered after the logout.
        QCOMPARE(svc()->isVehicleLibMonitor(staff.lLibId), 1);
    }
};

// The moc include below belongs to this file because a Q_OBJECT class is defined in a .cpp;
// without it the class's meta-object code would be missing at link time.
CORVANE_TEST(TestVehicleLibraries)

#include "tst_vehicles.moc"
