// Face access terminals in the service: the seeded terminals and door
// controller, a person library's life with the refusals that guard it, the
// persons of a library (checks per person, paging, search, change, delete),
// and pass-throughs delivered to their observers.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "access/FaceAccess.h"
#include "core/Store.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <mutex>

#include <sqlite3.h>

namespace FaceAccessTests {

CServiceManager* asvc()
{
    return CServiceManager::GetInstance();
}

// Attached to two groups at once. OnNotify runs on a delivery thread while the test thread reads,
// so both lists are touched only under the mutex.
struct AccessEvents : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<QList<long long>> seen; // type, lParam1, lParam2
    QList<CFaceRecordLogInfo> passes;
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        // For a pass record lParam2 is an address kept as a number. It may be compared, but not
        // followed once the callback has returned; the copy in passes is there for that.
        seen.append({static_cast<long long>(e->nType), e->lParam1, e->lParam2});
        if (e->nType == SVC_EVENT_FACE_ACCESS_RECORD) {
            // The record is the service's: valid during this call only.
            passes.append(*reinterpret_cast<const CFaceRecordLogInfo*>(e->lParam2));
        }
    }
    // A p2 of -99 means that any lParam2 matches, so that value itself cannot be searched for. The
    // whole list since the last Clear is scanned, whatever the order of arrival.
    bool Saw(int nType, long long p1, long long p2 = -99)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& s : seen)
            if (s[0] == nType && s[1] == p1 && (p2 == -99 || s[2] == p2))
                return true;
        return false;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.clear();
        passes.clear();
    }
};

// Maps the libraries of a terminal by name. The list also holds an entry with library id 0, which
// stands for the terminal itself and is filed under the empty key, so size() is one more than the
// number of libraries.
QMap<QString, CFaceLibInfo> AccessLibraries(long long lDevId)
{
    QList<CFaceLibInfo> list;
    SVC_EXPECT(asvc()->AccessGetDevLib(lDevId, list));
    QMap<QString, CFaceLibInfo> out;
    for (const CFaceLibInfo& l : list)
        out.insert(l.lLibId == 0 ? QString() : l.strName, l);
    return out;
}

// Makes a square JPEG whose pixels depend only on their position, for example (1, 2) gives red 13,
// green 2 and blue 3. The side decides whether the service takes it: 300 is accepted below and 16
// is refused as too small.
QByteArray AccessJpeg(int nSide, int nQuality)
{
    QImage image(nSide, nSide, QImage::Format_RGB32);
    for (int y = 0; y < nSide; ++y)
        for (int x = 0; x < nSide; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPG", nQuality);
    return bytes;
}

// nIndex is the caller's own number for the person. The batch result returns it as lIndex, which
// is how a result is matched to its person.
CFaceInfo AccessPerson(const std::string& strName, const QString& strNo, long long nIndex)
{
    CFaceInfo f;
    f.lIndex = nIndex;
    f.strName = strName;
    f.strPersonCode = strNo;
    return f;
}

// nStart counts persons from zero, not pages: size 16 with start 16 begins at the 17th person.
// Item 26 carries the library id as text; tests append item 34 to search by name and item 39 to
// search by ID No.
CAlarmQueryCond AccessCond(long long lLibId, int nPage, int nStart)
{
    CAlarmQueryCond c;
    c.nPageSize = nPage;
    c.nStartIndex = nStart;
    c.listItem.push_back(CAlarmQueryCondItem(26, 0, std::to_string(lLibId)));
    return c;
}

} // namespace FaceAccessTests

using namespace FaceAccessTests;

// init runs before each test and starts from a fresh service, so a test may delete seeded
// libraries or change limits without affecting the next. Only the events member lives on from test
// to test.
class TestFaceAccess : public QObject
{
    Q_OBJECT

    long long gate = -1;
    long long lobby = -1;
    long long doors = -1;
    AccessEvents events;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        gate = TestEnv::DeviceId("Main Gate Face Terminal");
        lobby = TestEnv::DeviceId("Lobby Face Terminal");
        doors = TestEnv::DeviceId("Door Controller");
        // An id that was not found stops the test here, before it can be used as a device id in
        // later calls.
        QVERIFY(gate > 0 && lobby > 0 && doors > 0);
        // The observer is a member and still holds what earlier tests received, which Saw would
        // otherwise match.
        events.Clear();
        SVC_VERIFY(asvc()->AttachServiceEvent(&events, EVENT_GROUP_ACCESS_LIB));
        SVC_VERIFY(asvc()->AttachServiceEvent(&events, EVENT_GROUP_ACCESS_LIVE));
    }
    // Also runs after a test that failed part-way, so tests need no detach of their own. The
    // results are not checked here.
    void cleanup()
    {
        CodeNotChecked(asvc()->DetachServiceEvent(&events, EVENT_GROUP_ACCESS_LIB));
        CodeNotChecked(asvc()->DetachServiceEvent(&events, EVENT_GROUP_ACCESS_LIVE));
    }

    // What the pages open on: two terminals with libraries, counts and
    // capacity, an access camera each, and a door controller of four doors
    // that holds no libraries.
    void seededSite()
    {
        const auto libs = AccessLibraries(gate);
        // The empty key holds the terminal's own entry, which carries the device name.
        QCOMPARE(libs.value(QString()).strName, QStringLiteral("Main Gate Face Terminal"));
        QCOMPARE(libs.value(QStringLiteral("Employees")).nCount, 20);
        QCOMPARE(libs.value(QStringLiteral("Contractors")).nCount, 6);
        QCOMPARE(libs.value(QStringLiteral("Employees")).nType, 3);
        QCOMPARE(Svc::FaceAccess::DeviceOfLibrary(libs.value(QStringLiteral("Employees")).lLibId), gate);
        QCOMPARE(AccessLibraries(lobby).value(QStringLiteral("Employees")).nCount, 14);

        CFaceLibCapacity cap;
        QCOMPARE(asvc()->GetAccessLibCap(gate, cap), 0);
        // The 26 persons are the 20 employees and 6 contractors: places are counted for the
        // terminal as a whole, not for each library.
        QCOMPARE(cap.nFreeSpace, 3000 - 26);
        QCOMPARE(cap.nFreeLib, 8 - 2);

        CDeviceBean dev;
        QCOMPARE(asvc()->DevGetElement(gate, dev), 0);
        QCOMPARE(dev.nDevCategory, 8);
        QCOMPARE(dev.nDevSubType, 12288);
        // Bit 0x04 is set on a terminal with libraries and clear on the door controller, which is
        // checked further down.
        QVERIFY(dev.nFaceCapability & 0x04);
        CChannelBean cam;
        QCOMPARE(asvc()->GetChnInfo(TestEnv::ChannelId(gate, CHN_TYPE_VIDEO, 1), cam), 0);
        QVERIFY(cam.oVideoChn.bAccessChn != 0);

        QList<CFaceLibInfo> none;
        // A device without libraries answers with an error, not with an empty list and success.
        QCOMPARE(asvc()->AccessGetDevLib(doors, none), SVC_ERR_OBJECT_NOT_FOUND);
        QCOMPARE(asvc()->DevGetElement(doors, dev), 0);
        QCOMPARE(dev.nFaceCapability & 0x04, 0);
        std::list<CChannelBean> chns;
        QCOMPARE(asvc()->DevGetChannelList(doors, CHN_TYPE_DOOR, 0, chns), 0);
        QCOMPARE(static_cast<int>(chns.size()), 4);
    }

    // Create, rename, refuse, fill up and delete a library; every change
    // is reported as event 83 with its kind, every refusal changes nothing.
    void libraryLifeCycle()
    {
        CFaceLibInfo lib;
        lib.strName = QStringLiteral("Visitors");
        QCOMPARE(asvc()->AccessAddLib(gate, lib), 0);
        // The add writes the new id into the caller's object; the rename and the delete below
        // depend on it.
        QVERIFY(lib.lLibId > 0);
        QCOMPARE(Svc::FaceAccess::DeviceOfLibrary(lib.lLibId), gate);
        QVERIFY(SimControl::WaitIdle(15000));
        // lParam2 tells the kind of change: 0 here for an added library, 1 below for a deleted
        // one.
        QVERIFY(events.Saw(SVC_EVENT_PERSON_LIBRARIES_CHANGED, lib.lLibId, 0));

        struct Refusal
        {
            QString name;
            int code;
        };
        // One name already in use on this terminal, one empty, and one of 21 characters, which is
        // over the allowed length.
        for (const Refusal& r : {Refusal{QStringLiteral("Visitors"), SVC_ERR_NAME_EXISTS}, Refusal{QString(), SVC_ERR_NAME_EMPTY},
                                 Refusal{QString(21, QLatin1Char('x')), SVC_ERR_NAME_TOO_LONG}}) {
            CFaceLibInfo bad;
            bad.strName = r.name;
            QCOMPARE(asvc()->AccessAddLib(gate, bad), r.code);
        }
        // The terminal's own entry plus Employees, Contractors and Visitors: none of the refused
        // names left a library behind.
        QCOMPARE(AccessLibraries(gate).size(), 1 + 3);

        // The copy keeps the library id and changes only the name, and reading back by that same
        // id shows the new name.
        CFaceLibInfo renamed = lib;
        renamed.strName = QStringLiteral("Guests");
        QCOMPARE(asvc()->AccessEditLib(renamed), 0);
        CFaceLibInfo read;
        QCOMPARE(asvc()->GetAccessLibInfo(lib.lLibId, read), 0);
        QCOMPARE(read.strName, QStringLiteral("Guests"));

        // Up to the terminal's eight libraries, then 2100.
        for (int i = 4; i <= 8; ++i) {
            // Three libraries exist already, so the rounds 4 to 8 add five more and reach the
            // limit of eight.
            CFaceLibInfo more;
            more.strName = QStringLiteral("Lib %1").arg(i);
            QCOMPARE(asvc()->AccessAddLib(gate, more), 0);
        }
        CFaceLibInfo ninth;
        ninth.strName = QStringLiteral("Ninth");
        QCOMPARE(asvc()->AccessAddLib(gate, ninth), SVC_ERR_NO_MORE_LIBRARIES_ALLOWED);
        CFaceLibCapacity cap;
        QCOMPARE(asvc()->GetAccessLibCap(gate, cap), 0);
        QCOMPARE(cap.nFreeLib, 0);

        // An off-line terminal takes no change.
        QCOMPARE(SimControl::SetDeviceStatus(gate, 2005), 0);
        // The status set on the device comes back as the result code. The terminal is put back on
        // line afterwards, or the next delete would be refused in the same way.
        QCOMPARE(asvc()->AccessDeleteLib(lib.lLibId, 1), 2005);
        QCOMPARE(SimControl::SetDeviceStatus(gate, 0), 0);

        // Deleting takes the persons with the library.
        const long long employees = AccessLibraries(gate).value(QStringLiteral("Employees")).lLibId;
        // Drops the events of the earlier steps, so the one found below was raised by this delete.
        events.Clear();
        QCOMPARE(asvc()->AccessDeleteLib(employees, 1), 0);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(events.Saw(SVC_EVENT_PERSON_LIBRARIES_CHANGED, employees, 1));
        QVERIFY(!AccessLibraries(gate).contains(QStringLiteral("Employees")));
        QCOMPARE(asvc()->GetAccessLibCap(gate, cap), 0);
        // Only the 6 contractors are left; the libraries added in this test are empty, and the 20
        // places of the employees are free again.
        QCOMPARE(cap.nFreeSpace, 3000 - 6);
        unsigned int total = 0;
        // Asking for persons of a deleted library is an error, so it cannot be mistaken for a
        // library that is merely empty.
        QCOMPARE(asvc()->FaceQueryElement(-1, AccessCond(employees, 1, 0), total), SVC_ERR_OBJECT_NOT_FOUND);
    }

    // Persons: per-person results of a batch, paging and search, a change,
    // deletion with an unknown id among the ids.
    void memberLifeCycle()
    {
        CFaceLibInfo lib;
        lib.strName = QStringLiteral("Batch");
        QCOMPARE(asvc()->AccessAddLib(lobby, lib), 0);

        std::list<CFaceInfo> batch;
        // The good persons use the indexes 0 to 16 and the bad ones 100 to 107, so the results can
        // be told apart by index alone.
        for (int i = 0; i < 17; ++i)
            batch.push_back(AccessPerson("Person " + std::to_string(i), QStringLiteral("N-%1").arg(i), i));
        batch.front().oPic.baData = AccessJpeg(300, 90);
        batch.front().oPic.strFileName = QStringLiteral("first.jpg");
        struct Bad
        {
            CFaceInfo face;
            int code;
        };
        QList<Bad> bad;
        // Each entry breaks one rule, so its code points to that rule. Twin reuses N-3, which
        // belongs to a person earlier in this same batch: a number is checked against what the
        // batch has just added, not only against what was stored before it.
        bad << Bad{AccessPerson("", QStringLiteral("X1"), 100), SVC_ERR_NAME_EMPTY}
            << Bad{AccessPerson("Has,Comma", QStringLiteral("X2"), 101), SVC_ERR_INVALID_PARAMETER}
            << Bad{AccessPerson("Has\"Quote", QStringLiteral("X7"), 107), SVC_ERR_INVALID_PARAMETER}
            << Bad{AccessPerson("Space", QStringLiteral("a b"), 102), SVC_ERR_INVALID_NUMBER}
            << Bad{AccessPerson("Long No", QString(16, QLatin1Char('1')), 103), SVC_ERR_NUMBER_TOO_LONG}
            << Bad{AccessPerson("Twin", QStringLiteral("N-3"), 104), SVC_ERR_NAME_EXISTS};
        CFaceInfo tiny = AccessPerson("Tiny", QStringLiteral("X5"), 105);
        tiny.oPic.baData = AccessJpeg(16, 50);
        bad << Bad{tiny, SVC_ERR_IMPORTED_IMAGE_TOO_SMALL};
        CFaceInfo hyphenId = AccessPerson("Id", QStringLiteral("X6"), 106);
        hyphenId.strIdNo = "12-34";
        bad << Bad{hyphenId, SVC_ERR_INVALID_ID_NUMBER};
        for (const Bad& b : bad)
            batch.push_back(b.face);

        std::list<CBatchTaskResult> results;
        // The call succeeds although 8 of the 25 persons are refused. Success means the batch was
        // processed; what became of each person is only in the results.
        QCOMPARE(asvc()->AccessBatchAddFace(lib.lLibId, batch, results), 0);
        QCOMPARE(static_cast<int>(results.size()), 17 + bad.size());
        QMap<long long, int> byIndex;
        for (const CBatchTaskResult& r : results) {
            QCOMPARE(r.lId, lib.lLibId);
            byIndex.insert(r.lIndex, r.nResult);
        }
        for (int i = 0; i < 17; ++i)
            QCOMPARE(byIndex.value(i, -1), 0);
        for (const Bad& b : bad)
            QCOMPARE(byIndex.value(b.face.lIndex, -1), b.code);
        QVERIFY(SimControl::WaitIdle(15000));
        QVERIFY(events.Saw(SVC_EVENT_PERSONS_CHANGED, lib.lLibId));

        // 16 a page: 17 persons give a full page and one more.
        unsigned int total = 0;
        QList<CFaceInfo> page;
        QCOMPARE(asvc()->FaceQueryLib(-1, AccessCond(lib.lLibId, 16, 0), total, page), 0);
        QCOMPARE(total, 17u);
        QCOMPARE(page.size(), 16);
        QCOMPARE(page.first().oPic.strFileName, QStringLiteral("first.jpg"));
        // The stored picture comes back byte for byte as it was sent, and the person added first
        // stands first on the page.
        QCOMPARE(page.first().oPic.baData, batch.front().oPic.baData);
        for (const CFaceInfo& f : page)
            QVERIFY2(f.lFaceId > 0xffffffffLL, "person ids are wider than 32 bits");
        QCOMPARE(asvc()->FaceQueryLib(-1, AccessCond(lib.lLibId, 16, 16), total, page), 0);
        QCOMPARE(page.size(), 1);
        const CFaceInfo last = page.first();

        // Search by name (a part of it) and by ID No.; the text is taken literally.
        CAlarmQueryCond byName = AccessCond(lib.lLibId, 16, 0);
        // The text starts in the middle of the word "Person", so a search that matched only the
        // beginning of a name would find nothing.
        byName.listItem.push_back(CAlarmQueryCondItem(34, 0, "son 1"));
        QCOMPARE(asvc()->FaceQueryLib(-1, byName, total, page), 0);
        QCOMPARE(total, 8u); // 1, 10..16
        CAlarmQueryCond wild = AccessCond(lib.lLibId, 16, 0);
        // As an unescaped SQL LIKE pattern this would match all 17 persons; as plain text it
        // matches none of these names.
        wild.listItem.push_back(CAlarmQueryCondItem(34, 0, "%"));
        QCOMPARE(asvc()->FaceQueryLib(-1, wild, total, page), 0);
        QCOMPARE(total, 0u);

        // A change keeps the id; a No. taken by another person is refused.
        CFaceInfo edited = last;
        edited.strName = "Renamed";
        edited.strIdNo = "ABC123";
        QCOMPARE(asvc()->AccessFaceEditInfo(edited), 0);
        CAlarmQueryCond byId = AccessCond(lib.lLibId, 16, 0);
        byId.listItem.push_back(CAlarmQueryCondItem(39, 0, "ABC"));
        QCOMPARE(asvc()->FaceQueryLib(-1, byId, total, page), 0);
        QCOMPARE(total, 1u);
        QCOMPARE(page.first().lFaceId, last.lFaceId);
        QCOMPARE(page.first().strName, std::string("Renamed"));
        // N-0 belongs to the first person of the batch, so the edit is refused although the person
        // being edited keeps its id.
        edited.strPersonCode = QStringLiteral("N-0");
        QCOMPARE(asvc()->AccessFaceEditInfo(edited), SVC_ERR_NAME_EXISTS);

        // The person ids checked above are wider than 32 bits, so 12345 cannot be one of them. The
        // call still returns 0 and reports the unknown id in its own result, in the order of the
        // ids given.
        std::list<long long> ids{last.lFaceId, 12345};
        results.clear();
        QCOMPARE(asvc()->AccessBatchFaceDel(lib.lLibId, ids, results), 0);
        QCOMPARE(static_cast<int>(results.size()), 2);
        QCOMPARE(results.front().nResult, 0);
        QCOMPARE(results.back().nResult, SVC_ERR_OBJECT_NOT_FOUND);
        QCOMPARE(asvc()->FaceQueryElement(-1, AccessCond(lib.lLibId, 1, 0), total), 0);
        // One real person fewer than 17: the unknown id took nothing off the count.
        QCOMPARE(total, 16u);
    }

    // The person export reads its pages in turn, each after the last person
    // read: every person once, also when persons it has read are deleted
    // on the way; a jump reads by its offset and counts afresh.
    void personPagesInTurnReadEveryPersonOnce()
    {
        CFaceLibInfo lib;
        lib.strName = QStringLiteral("Paged");
        QCOMPARE(asvc()->AccessAddLib(lobby, lib), 0);
        std::list<CFaceInfo> batch;
        for (int i = 0; i < 40; ++i)
            batch.push_back(AccessPerson("Paged " + std::to_string(i), QStringLiteral("P-%1").arg(i), i));
        std::list<CBatchTaskResult> results;
        QCOMPARE(asvc()->AccessBatchAddFace(lib.lLibId, batch, results), 0);
        auto read = [&](int nStart, int nSize, unsigned int& nTotal) {
            QList<CFaceInfo> page;
            QList<long long> ids;
            // A failed query returns the single id -1, which no comparison below expects.
            if (asvc()->FaceQueryLib(-1, AccessCond(lib.lLibId, nSize, nStart), nTotal, page) != 0)
                return QList<long long>{-1};
            for (const CFaceInfo& f : page)
                ids << f.lFaceId;
            return ids;
        };
        unsigned int total = 0;
        // A page larger than the library gives the full order in one read, as the reference for
        // the paged reads.
        const QList<long long> all = read(0, 1000, total);
        QCOMPARE(all.size(), 40);
        QList<long long> paged;
        // The starts are 0, 12, 24 and 36, and each page continues where the previous one ended.
        for (int start = 0; start < 40; start += 12) {
            paged << read(start, 12, total);
            // The total stays at 40 on the later pages too, although three persons are gone by
            // then: a run of pages in turn keeps the count it began with.
            QCOMPARE(total, 40u);
            if (start == 12) {
                // Persons 0 and 1 have been read already and person 30 has not. With a plain
                // offset, start 24 would now fall on person 26, and persons 24 and 25 would be
                // skipped.
                std::list<long long> gone{all.at(0), all.at(1), all.at(30)};
                QCOMPARE(asvc()->AccessBatchFaceDel(lib.lLibId, gone, results), 0);
            }
        }
        QList<long long> expected = all;
        // Only person 30 is missing from the pages; 0 and 1 were read before they were deleted.
        expected.removeAt(30);
        QCOMPARE(paged, expected);
        // Start 12 does not follow the last page, so it counts as a jump and is read by offset
        // among the 37 left. Persons 2 to 29 come first there, and skipping 12 of them gives
        // persons 14 to 25.
        QCOMPARE(read(12, 12, total), all.mid(2, 28).mid(12, 12));
        QCOMPARE(total, 37u);
    }

    // A terminal's capacity holds through batches, refusals, deletes and a
    // deleted library: what is free always matches the persons stored.
    void capacity()
    {
        const auto libs = AccessLibraries(lobby);
        const long long employees = libs.value(QStringLiteral("Employees")).lLibId;
        CFaceLibInfo extra;
        extra.strName = QStringLiteral("Extra");
        QCOMPARE(asvc()->AccessAddLib(lobby, extra), 0);
        CFaceLibCapacity cap;
        QCOMPARE(asvc()->GetAccessLibCap(lobby, cap), 0);
        const int used = cap.nUsedSpace;
        QCOMPARE(used, 14);
        // Room for 4 more.
        QCOMPARE(Svc::Store::Instance().Write([&](sqlite3* db) {
            // Sets the limit directly in the store to 14 + 4 = 18, so that a few persons are
            // enough to reach it.
            Svc::Stmt st(db, "UPDATE access_terminals SET max_persons=?2 WHERE device_id=?1");
            st.Bind(1, lobby).Bind(2, used + 4);
            return st.Exec() ? 0 : 1001;
        }),
                 0);
        const auto batchOf = [](const QString& strPrefix, int nCount) {
            std::list<CFaceInfo> batch;
            for (int i = 0; i < nCount; ++i)
                batch.push_back(AccessPerson("Person", QStringLiteral("%1%2").arg(strPrefix).arg(i), i));
            return batch;
        };
        const auto resultCodes = [](const std::list<CBatchTaskResult>& results) {
            QList<int> codes;
            for (const CBatchTaskResult& r : results)
                codes << r.nResult;
            return codes;
        };
        // -1 marks a failed query, which cannot be confused with a full terminal, where the free
        // space is 0.
        const auto freeSpace = [this] {
            CFaceLibCapacity c;
            return asvc()->GetAccessLibCap(lobby, c) == 0 ? c.nFreeSpace : -1;
        };
        // Counts through the person query instead of the library's own count, so the two can be
        // compared. The page size of 1 does not matter, as only the total is used.
        const auto stored = [](long long lLib) {
            unsigned int total = 0;
            return asvc()->FaceQueryElement(-1, AccessCond(lLib, 1, 0), total) == 0 ? static_cast<int>(total) : -1;
        };
        const int full = SVC_ERR_NO_MORE_LIBRARY_MEMBERS;

        // A refused person takes no room; the batch stops adding at the limit.
        std::list<CFaceInfo> first = batchOf(QStringLiteral("A"), 6);
        // The second of the six persons loses its name.
        std::next(first.begin())->strName.clear();
        std::list<CBatchTaskResult> results;
        QCOMPARE(asvc()->AccessBatchAddFace(extra.lLibId, first, results), 0);
        // Persons 1, 3, 4 and 5 take the four free places. The nameless one uses none, so it is
        // the sixth that finds the terminal full.
        QCOMPARE(resultCodes(results), (QList<int>{0, SVC_ERR_NAME_EMPTY, 0, 0, 0, full}));
        QCOMPARE(freeSpace(), 0);
        QCOMPARE(AccessLibraries(lobby).value(QStringLiteral("Extra")).nCount, 4);
        results.clear();
        std::list<CFaceInfo> more = batchOf(QStringLiteral("B"), 1);
        QCOMPARE(asvc()->AccessBatchAddFace(employees, more, results), 0);
        // The limit belongs to the terminal: another library on it is full as well, though it was
        // given nobody new.
        QCOMPARE(resultCodes(results), QList<int>{full});

        // Deleting persons gives their room back, and only theirs.
        QList<CFaceInfo> page;
        unsigned int total = 0;
        QCOMPARE(asvc()->FaceQueryLib(-1, AccessCond(extra.lLibId, 2, 0), total, page), 0);
        std::list<long long> ids{page.at(0).lFaceId, page.at(1).lFaceId, 99};
        results.clear();
        QCOMPARE(asvc()->AccessBatchFaceDel(extra.lLibId, ids, results), 0);
        // Two persons were deleted and 99 is unknown, so two places are free, not three.
        QCOMPARE(freeSpace(), 2);
        results.clear();
        more = batchOf(QStringLiteral("C"), 3);
        QCOMPARE(asvc()->AccessBatchAddFace(employees, more, results), 0);
        // The first two take the places just freed, which brings Employees from 14 to 16, and the
        // third is refused.
        QCOMPARE(resultCodes(results), (QList<int>{0, 0, full}));
        QCOMPARE(AccessLibraries(lobby).value(QStringLiteral("Employees")).nCount, 16);
        QCOMPARE(stored(employees), 16);

        // An off-line terminal refuses each person and keeps its count.
        QCOMPARE(SimControl::SetDeviceStatus(lobby, 2005), 0);
        results.clear();
        more = batchOf(QStringLiteral("D"), 2);
        QCOMPARE(asvc()->AccessBatchAddFace(extra.lLibId, more, results), 0);
        // Here the call itself returns 0 and each person carries 2005, whereas deleting a library
        // on an off-line terminal returns 2005 from the call.
        QCOMPARE(resultCodes(results), (QList<int>{2005, 2005}));
        QCOMPARE(SimControl::SetDeviceStatus(lobby, 0), 0);

        // A deleted library frees what it held.
        QCOMPARE(asvc()->AccessDeleteLib(extra.lLibId, 1), 0);
        // Extra held 4 persons and lost 2, so deleting it frees the 2 that were left.
        QCOMPARE(freeSpace(), 2);
        QCOMPARE(asvc()->AccessDeleteLib(employees, 1), 0);
        // Employees held 16, the 14 seeded and the 2 added; with the 2 already free that makes 18,
        // the whole limit.
        QCOMPARE(freeSpace(), 4 + used);
        CFaceLibInfo again;
        again.strName = QStringLiteral("Again");
        QCOMPARE(asvc()->AccessAddLib(lobby, again), 0);
        results.clear();
        more = batchOf(QStringLiteral("E"), 2);
        QCOMPARE(asvc()->AccessBatchAddFace(again.lLibId, more, results), 0);
        QCOMPARE(resultCodes(results), (QList<int>{0, 0}));
        QCOMPARE(AccessLibraries(lobby).value(QStringLiteral("Again")).nCount, 2);
        QCOMPARE(freeSpace(), 2 + used);
    }

    // Changes need permission 39; reading needs a session.
    void rights()
    {
        // Looked up as admin, before the session changes, so the delete below names a library that
        // exists.
        const long long lib = AccessLibraries(gate).value(QStringLiteral("Employees")).lLibId;
        QCOMPARE(asvc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        CFaceLibInfo add;
        add.strName = QStringLiteral("Nope");
        QCOMPARE(asvc()->AccessAddLib(gate, add), SVC_ERR_NO_DEVICE_PERMISSION);
        std::list<long long> ids{1};
        std::list<CBatchTaskResult> results;
        // The refusal is the result of the whole call, not an entry per person, and comes back
        // even though 1 is no real person's id.
        QCOMPARE(asvc()->AccessBatchFaceDel(lib, ids, results), SVC_ERR_NO_DEVICE_PERMISSION);
        // Read in the operator's session: reading still works, and the count shows that the
        // refused calls changed nothing.
        QCOMPARE(AccessLibraries(gate).value(QStringLiteral("Employees")).nCount, 20);
    }

    // A pass of a person and of a stranger: stored, each observer owns its
    // record, the scene picture can be fetched by the record's path.
    void passes()
    {
        unsigned int total = 0;
        QList<CFaceInfo> persons;
        const long long lib = AccessLibraries(gate).value(QStringLiteral("Employees")).lLibId;
        QCOMPARE(asvc()->FaceQueryLib(-1, AccessCond(lib, 1, 0), total, persons), 0);
        const CFaceInfo known = persons.first();

        const long long a = SimControl::InjectPassRecord(gate, known.lFaceId, 36.55f, 2);
        // A person id of 0 stands for a stranger; the record then carries verify result 2 and face
        // id 0, where the known person gives 1 and the id.
        const long long b = SimControl::InjectPassRecord(gate, 0, 38.1f, 1);
        QVERIFY(a > 0xffffffffLL && b > a);
        // The door controller takes no pass record and answers -1, and the count of two below
        // shows that nothing was delivered for it.
        QCOMPARE(SimControl::InjectPassRecord(doors, 0, 36.5f, 2), -1LL);
        QVERIFY(SimControl::WaitIdle(15000));
        // Held to the end of the test, because p and s refer to elements inside the list that the
        // delivery thread appends to.
        std::lock_guard<std::mutex> lock(events.mutex);
        QCOMPARE(events.passes.size(), 2);
        const CFaceRecordLogInfo& p = events.passes.at(0);
        QCOMPARE(p.lRecordId, a);
        QVERIFY(p.nRecordType & 2);
        QCOMPARE(p.nVerifyResult, 1);
        QCOMPARE(p.oFaceInfo.lFaceId, known.lFaceId);
        QCOMPARE(p.oFaceInfo.strName, known.strName);
        QCOMPARE(p.oFaceInfo.lLibId, lib);
        QCOMPARE(p.fTemperature, 36.55f);
        QCOMPARE(p.nMaskState, 2);
        QCOMPARE(p.lChannelId, TestEnv::ChannelId(gate, CHN_TYPE_VIDEO, 1));
        QVERIFY(!p.strAlarmSource.empty());
        // The callback has long returned by now, so this reads the picture from the copy made
        // there.
        QVERIFY(!QImage::fromData(p.oFacePic.baData).isNull());
        QVERIFY(QFile::exists(QString::fromStdString(p.oFacePic.strPath)));
        const QImage scene = QImage::fromData(p.oScenePic.baData);
        QVERIFY(!scene.isNull());
        // The strict comparisons also rule out an empty face box, and its right and bottom edges
        // go no further than 10000.
        QVERIFY(p.nFaceLeft < p.nFaceRight && p.nFaceRight <= 10000 && p.nFaceTop < p.nFaceBottom && p.nFaceBottom <= 10000);

        const CFaceRecordLogInfo& s = events.passes.at(1);
        QCOMPARE(s.nVerifyResult, 2);
        QCOMPARE(s.oFaceInfo.lFaceId, 0LL);
        QCOMPARE(s.nMaskState, 1);
        QVERIFY(!QImage::fromData(s.oFacePic.baData).isNull());

        CPicFile pic;
        QCOMPARE(asvc()->GetPersonVerifyPic(p.lChannelId, p.oScenePic.strPath, pic), 0);
        QCOMPARE(pic.baData, p.oScenePic.baData);
        // The path alone is not enough: asked for under the lobby terminal's id, the same picture
        // is not found.
        QCOMPARE(asvc()->GetPersonVerifyPic(lobby, p.oScenePic.strPath, pic), SVC_ERR_OBJECT_NOT_FOUND);
    }
};

CORVANE_TEST(TestFaceAccess)

#include "tst_faceaccess.moc"
