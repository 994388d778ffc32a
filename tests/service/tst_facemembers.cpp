// Face library members in the service: the paged search with texts taken as
// they are typed, adding in batches with a result per face, editing and
// deleting (a face in use stays as it is), and the custom attributes.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/Store.h"
#include "face/Faces.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtTest/QtTest>

#include <mutex>

namespace FaceMemberTests {

CServiceManager* memberSvc()
{
    return CServiceManager::GetInstance();
}

// Collects service events for a test to ask about later. The mutex lets OnNotify run on another
// thread than the test that calls Saw.
struct MemberEvents : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<QPair<int, long long>> events;
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.append({e->nType, e->lParam1});
    }
    // Tells whether an event of this type with this first parameter has come at any time since the
    // object was made; order and number don't matter.
    bool Saw(int nType, long long p1)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events.contains({nType, p1});
    }
};

// Finds a library of the device by its exact name and returns the first match, or -1 when there is
// none. The entry with id 0 is passed over even if its name fits.
long long MemberLibrary(long long lDevId, const QString& strName)
{
    QList<CFaceLibInfo> list;
    SVC_EXPECT(memberSvc()->FaceGetAllLib(lDevId, list));
    for (const CFaceLibInfo& l : list)
        if (l.lLibId != 0 && l.strName == strName)
            return l.lLibId;
    return -1;
}

// Builds a member that passes every check of an add, so that a test can spoil one field and know
// which check answers. The photo is drawn from the length of strIdNo alone: "1001" and "1002" ask
// for the same picture, "1001X" for another. Tests that count photo copies rely on this.
CFaceInfo MemberPerson(const std::string& strName, const std::string& strIdNo, int nGender = 1)
{
    CFaceInfo f;
    f.strName = strName;
    f.strIdNo = strIdNo;
    f.nGender = nGender;
    f.strBirthday = "1990-05-17";
    f.oPic.baData = Svc::Faces::DrawPhoto(3, static_cast<int>(strIdNo.size()));
    f.oPic.strFileName = QStringLiteral("p.jpg");
    return f;
}

// Builds a search condition bound to one library. An empty name, an empty ID number or a negative
// gender adds no item, so {}, {}, -1 asks for all members. A gender of 0 would be sent as a
// filter.
CAlarmQueryCond MemberCond(long long lLibId, const QString& strName, const QString& strIdNo, int nGender, int nPage, int nStart)
{
    CAlarmQueryCond c;
    c.listItem.emplace_back(26, 0, std::to_string(lLibId));
    // The name and the ID number go with operator 5, which finds a part of the text; the library
    // and the gender go with operator 0 and must be equal.
    if (!strName.isEmpty())
        c.listItem.emplace_back(1, 5, strName.toStdString());
    if (!strIdNo.isEmpty())
        c.listItem.emplace_back(39, 5, strIdNo.toStdString());
    if (nGender >= 0)
        c.listItem.emplace_back(17, 0, std::to_string(nGender));
    c.nPageSize = nPage;
    c.nStartIndex = nStart;
    return c;
}

} // namespace FaceMemberTests

using namespace FaceMemberTests;

// QtTest runs the slots on one object and calls init() and cleanup() around each test and each
// data row. The fields therefore outlive a test, and what a test relies on must be set again in
// init().
class TestFaceMembers : public QObject
{
    Q_OBJECT

    long long nvr = -1;
    // The library that init() makes for each test. It starts without members, so totals in it
    // count just what the test added.
    long long contractors = -1;
    MemberEvents seen;

private slots:
    // The order matters: the store is made fresh before the login, the device is looked up once
    // logged in, and FaceAddLib writes the new id into lib, from where it is taken.
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        nvr = TestEnv::DeviceId("NVR Building A");
        CFaceLibInfo lib;
        lib.strName = "Contractors";
        QCOMPARE(memberSvc()->FaceAddLib(nvr, lib), 0);
        contractors = lib.lLibId;
        SVC_VERIFY(memberSvc()->AttachServiceEvent(&seen, EVENT_GROUP_FACE_LIB));
    }
    // Runs also after a test that a failed comparison left early, so the observer is not still
    // attached when the next init() attaches it again.
    void cleanup() { CodeNotChecked(memberSvc()->DetachServiceEvent(&seen, EVENT_GROUP_FACE_LIB)); }

    // Each face of a batch gets its own answer; the good ones are stored with
    // ids past 32 bits and the library's change is reported.
    void batchAdd()
    {
        std::list<CFaceInfo> faces;
        // Takes the face by value, so f can be changed and added again. The index counts from 1,
        // as the size is read before the push: the first face gets 0 + 1.
        auto add = [&](CFaceInfo f) {
            f.lIndex = static_cast<long long>(faces.size()) + 1;
            faces.push_back(f);
        };
        add(MemberPerson("Ada", "1001"));
        CFaceInfo f = MemberPerson("", "1002");
        add(f);
        f = MemberPerson("Bo", "");
        add(f);
        f = MemberPerson("Cy", "1004");
        // One byte under 10240, the least size that paging() accepts for a seeded photo. The start
        // of the picture is kept, so the size alone is at fault.
        f.oPic.baData = f.oPic.baData.left(10239);
        add(f);
        f = MemberPerson("Di", "1005");
        // Padded to 524289 bytes, one more than 512 * 1024. The real picture stays in front, so
        // this face fails for its size and not for its format.
        f.oPic.baData.append(QByteArray(524289 - f.oPic.baData.size(), 'x'));
        add(f);
        f = MemberPerson("Ed", "1006");
        // 20000 bytes lie between both size limits, so the check of the content is reached: the
        // data doesn't start as a JPEG does.
        f.oPic.baData = QByteArray(20000, 'p');
        add(f);
        f = MemberPerson("Fa", "1007");
        // Well formed, but no such day: a check of the pattern alone would let it pass.
        f.strBirthday = "1990-02-30";
        add(f);
        f = MemberPerson("Gu", "1008");
        f.oPic.baData.clear();
        add(f);
        // A blank ID number is none; a photo's name is a file name only (it
        // comes back as one in exports).
        add(MemberPerson("Hu", "   "));
        // The bytes between the two spaces are U+3000, the ideographic space. Trimming ASCII
        // blanks alone would leave it standing as an ID number.
        add(MemberPerson("Io", " \xE3\x80\x80 "));
        // A name in bytes that were not UTF-8 is refused like any invalid text.
        for (const char* name : {"../../evil1.jpg", "..\\evil2.jpg", "/tmp/evil3.jpg", "..", "a\nb.jpg", "\xE2\x80\xAEgpj.exe",
                                 "p\xC3\x28.jpg"}) {
            f = MemberPerson("Jo", "1010");
            // fromUtf8 puts U+FFFD in place of bytes it can't read, so the last name reaches the
            // service with that character in it and not with the raw byte.
            f.oPic.strFileName = QString::fromUtf8(name);
            add(f);
        }
        std::list<CBatchTaskResult> results;
        // The batch as a whole answers 0 although 16 of its 17 faces are refused; the failures
        // show in results alone.
        QCOMPARE(memberSvc()->BatchAddFace(contractors, faces, results), 0);
        // One code per face in the order added: ten for Ada to Io, then 2 for each of the seven
        // file names. A face added above needs its code at the same place here.
        const QList<int> expected = {0, SVC_ERR_NAME_EMPTY, SVC_ERR_EMPTY_ID_NUMBER, SVC_ERR_IMPORTED_IMAGE_TOO_SMALL,
                                     SVC_ERR_IMPORTED_IMAGE_TOO_LARGE, SVC_ERR_IMAGE_NOT_JPG, SVC_ERR_INVALID_BIRTH_DATE,
                                     SVC_ERR_NO_IMAGE, SVC_ERR_EMPTY_ID_NUMBER, SVC_ERR_EMPTY_ID_NUMBER, 2, 2, 2, 2, 2, 2, 2};
        QCOMPARE(int(results.size()), expected.size());
        int i = 0;
        long long added = 0;
        for (const CBatchTaskResult& r : results) {
            // The answers come in the order of the faces and carry the index the caller gave,
            // which is how a caller finds the face an answer belongs to.
            QCOMPARE(r.lIndex, i + 1LL);
            QCOMPARE(r.nResult, expected.at(i));
            // lId has two meanings: the new face's id on success, the library's id on failure.
            // Read nResult first.
            if (r.nResult == 0)
                added = r.lId;
            else
                QCOMPARE(r.lId, contractors); // a failure names the library
            ++i;
        }
        QVERIFY(added > 0xFFFFFFFFLL);
        // Waits for the event, since it may arrive after BatchAddFace has returned. Its first
        // parameter is the library, not the face.
        QTRY_VERIFY(seen.Saw(SVC_EVENT_FACE_MEMBERS_CHANGED, contractors));

        unsigned int total = 0;
        QList<CFaceInfo> page;
        QCOMPARE(memberSvc()->FaceQueryLib(contractors, MemberCond(contractors, {}, {}, -1, 16, 0), total, page), 0);
        QCOMPARE(total, 1u);
        QCOMPARE(page.first().lFaceId, added);
        // The photo comes back byte for byte, so it is neither scaled nor encoded again on its way
        // into the store.
        QCOMPARE(page.first().oPic.baData, faces.front().oPic.baData);
        QCOMPARE(page.first().strBirthday, std::string("1990-05-17"));
        QCOMPARE(page.first().listLibId, std::list<long long>{contractors});

        // A library in use fails every face with the library named.
        const long long blacklist = MemberLibrary(nvr, "Blacklist");
        // Here the call itself fails too. The same 17 faces are sent, and even those with faults
        // of their own get the library's code, so the library is checked ahead of the faces.
        QCOMPARE(memberSvc()->BatchAddFace(blacklist, faces, results), int(SVC_ERR_FACE_LIBRARY_MONITORED));
        // results still held the 17 answers of the first batch, so an equal size shows that the
        // list is replaced and not added to.
        QCOMPARE(int(results.size()), int(faces.size()));
        for (const CBatchTaskResult& r : results)
            QVERIFY(r.nResult == SVC_ERR_FACE_LIBRARY_MONITORED && r.lId == blacklist);
    }

    void search_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("idNo");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QStringList>("expected");
        // The expected names stand in the order in which search() adds the members, and the lists
        // are compared in order, so a new row must keep to it.
        QTest::newRow("all") << QString() << QString() << -1 << QStringList{"100%_off", "100xoff", "Ann Lee", "ann lea", "张伟"};
        QTest::newRow("name part, any case") << "ann" << QString() << -1 << QStringList{"Ann Lee", "ann lea"};
        // Taken as a LIKE wildcard this would find all five members.
        QTest::newRow("percent is a percent") << "%" << QString() << -1 << QStringList{"100%_off"};
        // As a wildcard the underscore would stand for the character after a 0 and find both
        // "100%_off" and "100xoff". As plain text "0_" is in neither, since a percent sign follows
        // the last 0.
        QTest::newRow("underscore is an underscore") << "0_" << QString() << -1 << QStringList{};
        QTest::newRow("both wildcards") << "%_" << QString() << -1 << QStringList{"100%_off"};
        QTest::newRow("quote") << "' OR 1=1 --" << QString() << -1 << QStringList{};
        QTest::newRow("chinese") << QString::fromUtf8("伟") << QString() << -1 << QStringList{QString::fromUtf8("张伟")};
        // The part may stand anywhere: at the end of "177" and at the start of "770".
        QTest::newRow("id number part") << QString() << "77" << -1 << QStringList{"ann lea", "张伟"};
        QTest::newRow("female") << QString() << QString() << 2 << QStringList{"ann lea"};
        // Conditions are joined by AND: "ann" finds two members, and gender 1, the default of
        // MemberPerson, leaves one.
        QTest::newRow("name and gender") << "ann" << QString() << 1 << QStringList{"Ann Lee"};
    }
    void search()
    {
        QFETCH(QString, name);
        QFETCH(QString, idNo);
        QFETCH(int, gender);
        QFETCH(QStringList, expected);
        std::list<CFaceInfo> faces = {MemberPerson("100%_off", "11"), MemberPerson("100xoff", "12"), MemberPerson("Ann Lee", "13"),
                                      MemberPerson("ann lea", "177", 2), MemberPerson("张伟", "770")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(memberSvc()->BatchAddFace(contractors, faces, results), 0);
        unsigned int total = 0;
        QList<CFaceInfo> page;
        // The library may come in the condition alone (-1), as the export asks.
        QCOMPARE(memberSvc()->FaceQueryLib(-1, MemberCond(contractors, name, idNo, gender, 32, 0), total, page), 0);
        QStringList names;
        for (const CFaceInfo& f : page)
            names << QString::fromStdString(f.strName);
        QCOMPARE(names, expected);
        QCOMPARE(total, unsigned(expected.size()));
        // Starts at a value no row expects, so a count that was never written is noticed.
        unsigned int counted = 99;
        // The count is asked for with a page size of 1 and must still equal the full total: the
        // page does not limit it.
        QCOMPARE(memberSvc()->FaceQueryElement(contractors, MemberCond(contractors, name, idNo, gender, 1, 0), counted), 0);
        QCOMPARE(counted, total);
    }

    // Pages of 16 over the 30 seeded members: the total is always all of
    // them, a page past the end is empty, and pages never overlap.
    void paging()
    {
        const long long staff = MemberLibrary(nvr, "Staff");
        QSet<long long> ids;
        for (int start : {0, 16, 32}) {
            unsigned int total = 0;
            QList<CFaceInfo> page;
            QCOMPARE(memberSvc()->FaceQueryLib(staff, MemberCond(staff, {}, {}, -1, 16, start), total, page), 0);
            QCOMPARE(total, 30u);
            // 30 members in pages of 16 give 16, then 14, then none. The empty page is a success
            // that still carries the total.
            QCOMPARE(page.size(), start == 0 ? 16 : start == 16 ? 14
                                                                : 0);
            for (const CFaceInfo& f : page) {
                QVERIFY(!ids.contains(f.lFaceId));
                ids.insert(f.lFaceId);
                QVERIFY2(f.oPic.baData.size() >= 10240 && f.oPic.baData.startsWith("\xFF\xD8"), "a seeded photo");
                QVERIFY(!f.oPic.strFileName.isEmpty());
            }
        }
        QCOMPARE(ids.size(), 30);
        unsigned int total = 0;
        QList<CFaceInfo> page;
        // An unknown library is an error and not an empty page, so a caller can tell a deleted
        // library from one without members.
        QCOMPARE(memberSvc()->FaceQueryLib(123456, MemberCond(123456, {}, {}, -1, 16, 0), total, page), int(SVC_ERR_OBJECT_NOT_FOUND));
        // The failure is set for the next call of that name, so the query it is meant for has to
        // follow directly.
        SimControl::FailNext("FaceQueryLib", SVC_ERR_DB_OPERATION_FAILED);
        QCOMPARE(memberSvc()->FaceQueryLib(staff, MemberCond(staff, {}, {}, -1, 16, 0), total, page), int(SVC_ERR_DB_OPERATION_FAILED));
    }

    // An export reads its pages in turn, each after the last member read:
    // every member once, also when members it has read are deleted on the
    // way (an offset would skip as many unread ones), and other searches
    // paged meanwhile neither lead it astray nor follow it. Its later pages
    // answer the total counted at its first; a jump reads by its offset.
    void pagesInTurnReadEveryMemberOnce()
    {
        std::list<CFaceInfo> faces;
        // Names alternate between Even and Odd, 35 of each, so that a second search has half of
        // the members to page through.
        for (int i = 0; i < 70; ++i)
            faces.push_back(MemberPerson((i % 2 ? "Odd " : "Even ") + std::to_string(i), std::to_string(5000 + i)));
        std::list<CBatchTaskResult> results;
        QCOMPARE(memberSvc()->BatchAddFace(contractors, faces, results), 0);
        // Reads one page as the export does, with the library in the condition alone, and returns
        // the ids. Faces that come with a failed call count as -1, which matches no stored id.
        auto read = [&](const QString& strName, int nStart, int nSize, unsigned int* pTotal = nullptr) {
            unsigned int total = 0;
            QList<CFaceInfo> page;
            const int rc = memberSvc()->FaceQueryLib(-1, MemberCond(contractors, strName, {}, -1, nSize, nStart), total, page);
            QList<long long> ids;
            for (const CFaceInfo& f : page)
                ids << (rc == 0 ? f.lFaceId : -1);
            if (pTotal)
                *pTotal = total;
            return ids;
        };
        const QList<long long> all = read({}, 0, 1000);
        QCOMPARE(all.size(), 70);
        const QList<long long> odd = read(QStringLiteral("Odd"), 0, 1000);
        QList<long long> paged;
        QList<long long> oddPaged;
        // Starts 0, 16, 32, 48 and 64; the last page holds 6. The total must stay 70 on each, also
        // after the three deletes.
        for (int start = 0; start < 70; start += 16) {
            unsigned int total = 0;
            paged << read({}, start, 16, &total);
            QCOMPARE(total, 70u);
            // The odd members paged by the page bar meanwhile, by 8.
            oddPaged << read(QStringLiteral("Odd"), start / 2, 8);
            if (start == 16) {
                // 32 members are read by now. 3 and 4 are among them, 60 is still to come, so just
                // 60 may be missing from the result. By offset, the next page would start two
                // places late and lose the members at 32 and 33.
                std::list<long long> gone = {all.at(3), all.at(4), all.at(60)};
                QCOMPARE(memberSvc()->BatchFaceDelete(contractors, gone, results), 0);
            }
        }
        QList<long long> expected = all;
        expected.removeAt(60);
        QCOMPARE(paged, expected);
        QCOMPARE(oddPaged, odd);
        // After the deletes: a jump, and the first page again, counted afresh.
        QList<long long> now = expected;
        // The higher index goes first, as removing 3 would move the member at 4 down. 60 is
        // already gone, which leaves 67.
        now.removeAt(4);
        now.removeAt(3);
        unsigned int total = 0;
        // The last page read began at 64, so a start of 32 does not continue it: it is read by
        // offset in the shortened list, and the total is counted again.
        QCOMPARE(read({}, 32, 16, &total), now.mid(32, 16));
        QCOMPARE(total, 67u);
        QCOMPARE(read({}, 0, 16, &total), now.mid(0, 16));
        QCOMPARE(total, 67u);
        // The page bar on its second page reads it again after a member of
        // the first went; its next page follows that read, not the first.
        QCOMPARE(read({}, 16, 16), now.mid(16, 16));
        std::list<long long> first = {now.at(0)};
        QCOMPARE(memberSvc()->BatchFaceDelete(contractors, first, results), 0);
        now.removeAt(0);
        // The same start as the read before is not its next page. It is read by offset, so all
        // rows have moved up by one after the delete.
        QCOMPARE(read({}, 16, 16), now.mid(16, 16));
        QCOMPARE(read({}, 32, 16), now.mid(32, 16));
    }

    // Edit keeps what it is not sent (photo, attribute values); a face of a
    // library in use can be neither edited nor deleted.
    void editAndDelete()
    {
        CFaceInfo p = MemberPerson("Ada", "1001");
        p.mapProperty[1] = "Floor 3\nDesk 7";
        std::list<CFaceInfo> faces = {p};
        std::list<CBatchTaskResult> results;
        QCOMPARE(memberSvc()->BatchAddFace(contractors, faces, results), 0);
        const long long id = results.front().lId;
        std::list<long long> ids = {id};
        const long long vip = MemberLibrary(nvr, "VIP");
        // Puts the face into VIP as well and leaves it in Contractors: the edited face is later
        // found with two libraries.
        QCOMPARE(memberSvc()->FaceWipeFaceInfo(ids, vip, results), 0);

        CFaceInfo edit = MemberPerson("Ada Byron", "1001X", 2);
        edit.lFaceId = id;
        edit.strBirthday.clear(); // no birthday stays none
        // An empty picture means that no photo is sent. The attribute values are left out in the
        // same way, as edit has an empty mapProperty.
        edit.oPic = CPicFile();
        QCOMPARE(memberSvc()->FaceEditInfo(edit), 0);
        QTRY_VERIFY(seen.Saw(SVC_EVENT_FACE_MEMBERS_CHANGED, vip));
        unsigned int total = 0;
        QList<CFaceInfo> page;
        QCOMPARE(memberSvc()->FaceQueryLib(contractors, MemberCond(contractors, {}, {}, -1, 16, 0), total, page), 0);
        const CFaceInfo& stored = page.first();
        QCOMPARE(stored.strName, std::string("Ada Byron"));
        // Unlike the photo, an empty birthday is taken as a value: it replaces the 1990-05-17
        // stored before.
        QCOMPARE(stored.strBirthday, std::string());
        QCOMPARE(stored.oPic.baData, p.oPic.baData);
        QCOMPARE(stored.mapProperty.at(1), std::string("Floor 3\nDesk 7"));
        QCOMPARE(int(stored.listLibId.size()), 2);
        QCOMPARE(stored.nStatus, 0);
        edit.strName.clear();
        QCOMPARE(memberSvc()->FaceEditInfo(edit), int(SVC_ERR_NAME_EMPTY));

        // In use: read-only and not deletable; the other face goes.
        const long long blacklist = MemberLibrary(nvr, "Blacklist");
        // This fills page anew, and stored refers into it, so stored must not be used from here
        // on.
        QCOMPARE(memberSvc()->FaceQueryLib(blacklist, MemberCond(blacklist, {}, {}, -1, 1, 0), total, page), 0);
        CFaceInfo used = page.first();
        QCOMPARE(used.nStatus, 1);
        used.strCity = "Elsewhere";
        QCOMPARE(memberSvc()->FaceEditInfo(used), int(SVC_ERR_FACE_LIBRARY_MONITORED));
        // Three cases in one call: a face in use, a face that exists but is not in Blacklist, and
        // an id that no face has. The last two get the same answer, as a delete looks only in the
        // library it is given.
        std::list<long long> doomed = {used.lFaceId, id, 999};
        QCOMPARE(memberSvc()->BatchFaceDelete(blacklist, doomed, results), 0);
        QList<int> codes;
        for (const CBatchTaskResult& r : results)
            codes << r.nResult;
        QCOMPARE(codes, (QList<int>{SVC_ERR_FACE_LIBRARY_MONITORED, SVC_ERR_OBJECT_NOT_FOUND, SVC_ERR_OBJECT_NOT_FOUND}));
        doomed = {id};
        QCOMPARE(memberSvc()->BatchFaceDelete(contractors, doomed, results), 0);
        QCOMPARE(results.front().nResult, 0);
        // The delete named Contractors, yet VIP is back to its 12 seeded members: deleting removes
        // the face itself and not just its place in one library.
        QCOMPARE(memberSvc()->FaceQueryElement(vip, MemberCond(vip, {}, {}, -1, 1, 0), total), 0);
        QCOMPARE(total, 12u); // gone from every library
    }

    // One stored copy of a photo for every member and access person holding
    // its bytes (a line imported into a face and an access library); an edit
    // to another photo leaves the others theirs, and a copy goes with the
    // last record that shows it.
    void sharedPhotos()
    {
        // Counts the rows in the store directly, where copies shared by several records show as
        // one. A read that fails gives -1.
        auto copies = [] {
            Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT COUNT(*) FROM shared_photos");
            return st.Step() ? st.Int(0) : -1;
        };
        // Returns the photo of the library's single member, or nothing when it holds none or
        // several, so a wrong number of members fails the comparison too. QCOMPARE can't be used
        // in here, as it leaves with a bare return.
        auto photoOf = [this](long long lLibId) {
            unsigned int total = 0;
            QList<CFaceInfo> page;
            SVC_EXPECT(memberSvc()->FaceQueryLib(-1, MemberCond(lLibId, {}, {}, -1, 16, 0), total, page));
            return page.size() == 1 ? page.first().oPic.baData : QByteArray();
        };
        // The seeded members have photos as well, so every count below is relative to this one.
        const int before = copies();
        const CFaceInfo ada = MemberPerson("Ada", "1001");
        CFaceLibInfo second;
        second.strName = "Contractors 2";
        QCOMPARE(memberSvc()->FaceAddLib(nvr, second), 0);
        CFaceLibInfo access;
        access.strName = "Lobby";
        QCOMPARE(memberSvc()->AccessAddLib(TestEnv::DeviceId("Lobby Face Terminal"), access), 0);
        std::list<CBatchTaskResult> results;
        std::list<long long> ids;
        for (long long lib : {contractors, second.lLibId}) {
            std::list<CFaceInfo> one = {ada};
            QCOMPARE(memberSvc()->BatchAddFace(lib, one, results), 0);
            QCOMPARE(results.front().nResult, 0);
            ids.push_back(results.front().lId);
        }
        CFaceInfo person = ada;
        person.strPersonCode = QStringLiteral("A-1");
        // An access person is accepted without an ID number. The photo was drawn before the number
        // was cleared, so its bytes are still those of the two faces.
        person.strIdNo.clear();
        std::list<CFaceInfo> one = {person};
        QCOMPARE(memberSvc()->AccessBatchAddFace(access.lLibId, one, results), 0);
        QCOMPARE(results.front().nResult, 0);
        QCOMPARE(copies(), before + 1);
        for (long long lib : {contractors, second.lLibId, access.lLibId})
            QCOMPARE(photoOf(lib), ada.oPic.baData);

        CFaceInfo edit = MemberPerson("Ada", "1001X");
        // Makes sure of what the counts below rest on: with equal photos the edit would add no
        // copy.
        QVERIFY(edit.oPic.baData != ada.oPic.baData);
        edit.lFaceId = ids.front();
        QCOMPARE(memberSvc()->FaceEditInfo(edit), 0);
        // The edited face has a new copy, and the old one stays for the second face and the access
        // person.
        QCOMPARE(copies(), before + 2);
        QCOMPARE(photoOf(contractors), edit.oPic.baData);
        QCOMPARE(photoOf(second.lLibId), ada.oPic.baData);

        std::list<long long> doomed = {ids.back()};
        QCOMPARE(memberSvc()->BatchFaceDelete(second.lLibId, doomed, results), 0);
        QCOMPARE(copies(), before + 2); // the access person still shows it
        // Removes the library together with its person, the last record with the first photo, so
        // that copy goes as well.
        QCOMPARE(memberSvc()->AccessDeleteLib(access.lLibId, 1), 0);
        QCOMPARE(copies(), before + 1);
        doomed = {ids.front()};
        QCOMPARE(memberSvc()->BatchFaceDelete(contractors, doomed, results), 0);
        QCOMPARE(copies(), before);
    }

    // A member the store refuses in the middle of a batch fails alone: the
    // members before and after it are stored, its photo copy goes with it,
    // and the next batch is taken as usual. Face and access libraries alike.
    void storeRefusalFailsOneMember()
    {
        auto copies = [] {
            Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT COUNT(*) FROM shared_photos");
            return st.Step() ? st.Int(0) : -1;
        };
        // Runs a script through the store's own write path and turns success into 0, so that it
        // can be compared like a service call.
        auto sql = [](const char* szSql) {
            return Svc::Store::Instance().Write([szSql](sqlite3* db) { return Svc::Store::Exec(db, szSql) ? 0 : 1; });
        };
        // The refusal comes from the database, after the service's own checks have passed.
        // RAISE(ABORT) undoes just the one insert and leaves an open transaction open, so the rest
        // of the batch can still be stored.
        QCOMPARE(sql("CREATE TRIGGER refuse_face BEFORE INSERT ON faces WHEN new.name='Refused'"
                     " BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                     "CREATE TRIGGER refuse_person BEFORE INSERT ON access_persons WHEN new.name='Refused'"
                     " BEGIN SELECT RAISE(ABORT, 'refused'); END;"),
                 0);
        CFaceLibInfo access;
        access.strName = "Lobby";
        QCOMPARE(memberSvc()->AccessAddLib(TestEnv::DeviceId("Lobby Face Terminal"), access), 0);
        for (const bool toAccess : {false, true}) {
            const long long lib = toAccess ? access.lLibId : contractors;
            auto add = [&](std::list<CFaceInfo>& faces, std::list<CBatchTaskResult>& results) {
                return toAccess ? memberSvc()->AccessBatchAddFace(lib, faces, results) : memberSvc()->BatchAddFace(lib, faces, results);
            };
            const std::string tag = toAccess ? "A" : "F";
            // Read again in each round, since the first round leaves three copies behind.
            const int before = copies();
            std::list<CFaceInfo> faces;
            for (const std::string& name : {std::string("Ada"), std::string("Refused"), std::string("Cy")}) {
                // The photo follows the ID number's length: one of its own each.
                CFaceInfo f = MemberPerson(name, tag + std::string(faces.size() + (toAccess ? 5 : 1), '1'));
                f.strPersonCode = QString::fromStdString(tag + "-" + name);
                f.lIndex = static_cast<long long>(faces.size()) + 1;
                faces.push_back(f);
            }
            std::list<CBatchTaskResult> results;
            QCOMPARE(add(faces, results), 0);
            QCOMPARE(int(results.size()), 3);
            QList<int> codes;
            for (const CBatchTaskResult& r : results)
                codes << r.nResult;
            QCOMPARE(codes, (QList<int>{0, SVC_ERR_DB_OPERATION_FAILED, 0}));
            // Two copies for the two members stored. A third would be the photo of the refused
            // member, left without a record.
            QCOMPARE(copies(), before + 2);

            std::list<CFaceInfo> next = {MemberPerson("Di", tag + std::string(toAccess ? 8 : 4, '2'))};
            next.front().strPersonCode = QString::fromStdString(tag + "-Di");
            next.front().lIndex = 1;
            QCOMPARE(add(next, results), 0);
            QCOMPARE(results.front().nResult, 0);
            unsigned int total = 0;
            QCOMPARE(memberSvc()->FaceQueryElement(lib, MemberCond(lib, {}, {}, -1, 16, 0), total), 0);
            // Ada, Cy and Di: nothing of the refused member is counted, and the batch after it was
            // stored in full.
            QCOMPARE(total, 3u);
            QCOMPARE(copies(), before + 3);
        }
        QCOMPARE(sql("DROP TRIGGER refuse_face; DROP TRIGGER refuse_person;"), 0);
    }

    void attributes()
    {
        CCustomProperty p;
        QCOMPARE(memberSvc()->FaceGetPropertyInfo(3, p), 0);
        QCOMPARE(p.lId, 3LL);
        p.strName = "Badge";
        p.bEnable = 1;
        QCOMPARE(memberSvc()->FaceEditProperty(p), 0);
        // Attributes belong to no single library, so the event carries 0 where member changes
        // carry the library's id.
        QTRY_VERIFY(seen.Saw(SVC_EVENT_FACE_ATTRIBUTES_CHANGED, 0));
        CCustomProperty back;
        QCOMPARE(memberSvc()->FaceGetPropertyInfo(3, back), 0);
        QCOMPARE(back.strName, std::string("Badge"));
        QCOMPARE(back.bEnable, 1);
        struct Refusal
        {
            long long id;
            const char* name;
            int code;
        };
        // The second name has 21 characters, so the limit lies below that. The name of the third
        // is valid, which leaves the unknown id as the reason.
        for (const Refusal& r : {Refusal{3, "", SVC_ERR_NAME_EMPTY}, Refusal{3, "123456789012345678901", SVC_ERR_NAME_TOO_LONG},
                                 Refusal{9, "Nine", SVC_ERR_OBJECT_NOT_FOUND}}) {
            CCustomProperty bad;
            bad.lId = r.id;
            bad.strName = r.name;
            QCOMPARE(memberSvc()->FaceEditProperty(bad), r.code);
        }
        QCOMPARE(memberSvc()->FaceGetPropertyInfo(9, back), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // The library was made by the admin in init(); the operator may read its members but change
    // nothing.
    void rights()
    {
        QCOMPARE(memberSvc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        std::list<CFaceInfo> faces = {MemberPerson("Ada", "1")};
        std::list<CBatchTaskResult> results;
        QCOMPARE(memberSvc()->BatchAddFace(contractors, faces, results), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // The id need not exist: the permission is checked before any face is looked up, and the
        // whole call fails in place of an answer per face.
        std::list<long long> ids = {1};
        QCOMPARE(memberSvc()->BatchFaceDelete(contractors, ids, results), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(memberSvc()->FaceEditInfo(faces.front()), int(SVC_ERR_NO_DEVICE_PERMISSION));
        CCustomProperty p;
        p.lId = 1;
        p.strName = "X";
        QCOMPARE(memberSvc()->FaceEditProperty(p), int(SVC_ERR_NO_DEVICE_PERMISSION));
        unsigned int total = 0;
        QList<CFaceInfo> page;
        // Reading needs no right to edit, so the search still answers 0.
        QCOMPARE(memberSvc()->FaceQueryLib(contractors, MemberCond(contractors, {}, {}, -1, 16, 0), total, page), 0);
    }
};

CORVANE_TEST(TestFaceMembers)

#include "tst_facemembers.moc"
