// Network keyboard mappings in the service: the site's own, numbering new
// ones, renumbering, removal, the update feed and who may change them.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QtTest>

#include <atomic>

namespace {

CServiceManager* Api() { return CServiceManager::GetInstance(); }

// SVC_EXPECT stands here instead of QCOMPARE because QCOMPARE leaves with a plain return, which a
// function that returns a list cannot contain.
std::list<CNetKBCameraInfo> Cameras()
{
    std::list<CNetKBCameraInfo> list;
    SVC_EXPECT(Api()->NetKBGetCamera(list));
    return list;
}

// Keeps the order the service listed the mappings in, so a comparison with {1, 2, 3, 11} checks
// the sorting as well as the numbers.
QList<int> Numbers(const std::list<CNetKBCameraInfo>& list)
{
    QList<int> numbers;
    for (const CNetKBCameraInfo& info : list)
        numbers << info.nKeyboardNo;
    return numbers;
}

long long Camera(const char* szDevice, int nIndex = 1)
{
    return TestEnv::ChannelId(TestEnv::DeviceId(szDevice), 0, nIndex);
}

// Counts update events by kind. The counters are atomic so that OnNotify may run on another thread
// while the test polls them. The service holds a pointer to this object between attach and detach,
// so a test detaches it before it goes out of scope.
struct Feed : IObserver<CEventBean>
{
    std::atomic<int> cameras{0};
    std::atomic<int> walls{0};
    void OnNotify(CEventBean* pEvent) override
    {
        // lParam3 tells what changed: 2 counts as cameras, 128 as walls, and other values are
        // ignored.
        if (pEvent->lParam3 == 2)
            ++cameras;
        else if (pEvent->lParam3 == 128)
            ++walls;
    }
};

} // namespace

class TestNetKB : public QObject
{
    Q_OBJECT
private slots:
    // Qt runs this before each test function and each data row, so every case starts from the
    // site's own mappings, logged in as admin, whatever the case before it removed.
    void init()
    {
        QCOMPARE(TestEnv::FreshService("default", true), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // The site opens with mappings of every kind, by keyboard number.
    void theSiteHasMappings()
    {
        const std::list<CNetKBCameraInfo> cameras = Cameras();
        QCOMPARE(Numbers(cameras), (QList<int>{1, 2, 3, 11}));
        QCOMPARE(cameras.front().lChnId, Camera("Lobby PTZ Dome"));
        // The second entry is keyboard number 2, because the comparison above has fixed the order.
        QCOMPARE(std::next(cameras.begin())->nStreamType, 1);
        std::list<CNetKBHVWallInfo> walls;
        QCOMPARE(Api()->NetKBGetHVWall(walls), 0);
        QCOMPARE(int(walls.size()), 1);
        CVideoWallInfo wall;
        QCOMPARE(Api()->VideoWallGetWall(walls.front().lWallId, wall), 0);
        QCOMPARE(wall.strName, std::string("Lobby Wall"));
        std::list<CNetKBSeqResInfo> sequences;
        QCOMPARE(Api()->NetKBGetSeqRes(sequences), 0);
        QCOMPARE(int(sequences.size()), 1);
        CPatrolBean patrol;
        QCOMPARE(Api()->PatrolGetElement(sequences.front().lSeqResId, patrol), 0);
        QCOMPARE(patrol.strName, std::string("Perimeter tour"));
    }

    // New cameras take the lowest free numbers; a camera listed twice or
    // already mapped keeps one number; the feed tells the camera tabs.
    void addingNumbersTheGaps()
    {
        Feed feed;
        QCOMPARE(Api()->NetKBAttachDeviceUpdateEvent(&feed), 0);
        const long long fisheye = Camera("Hall Fisheye");
        const long long counter = Camera("Entrance Counter");
        const long long nvr2 = Camera("NVR Building A", 2);
        // Five ids but three new cameras: the fisheye is listed twice and the dome already holds
        // 1. With 1, 2, 3 and 11 taken, the new ones get 4, 5 and 6 in list order, and 11 stays
        // where it was.
        std::list<long long> ids{fisheye, counter, fisheye, Camera("Lobby PTZ Dome"), nvr2};
        QCOMPARE(Api()->NetKBSetCamera(ids), 0);
        const std::list<CNetKBCameraInfo> cameras = Cameras();
        QCOMPARE(Numbers(cameras), (QList<int>{1, 2, 3, 4, 5, 6, 11}));
        auto numberOf = [&](long long chn) {
            for (const CNetKBCameraInfo& c : cameras)
                if (c.lChnId == chn)
                    return c.nKeyboardNo;
            return -1;
        };
        QCOMPARE(numberOf(fisheye), 4);
        QCOMPARE(numberOf(counter), 5);
        QCOMPARE(numberOf(nvr2), 6);
        // The event may arrive after the call has returned, so the count is polled. It must be 1:
        // one event for the whole call, not one for each camera mapped.
        QTRY_COMPARE(feed.cameras.load(), 1);
        QCOMPARE(feed.walls.load(), 0);
        SVC_VERIFY(Api()->NetKBDetachDeviceUpdateEvent(&feed));
    }

    // One unknown camera refuses the whole call and maps nothing.
    void anUnknownTargetMapsNothing()
    {
        // The valid camera comes first, so a call that mapped as it went would leave the fisheye
        // behind as number 4.
        std::list<long long> ids{Camera("Hall Fisheye"), 424242};
        QCOMPARE(Api()->NetKBSetCamera(ids), 2018);
        QCOMPARE(Numbers(Cameras()), (QList<int>{1, 2, 3, 11}));
        std::list<long long> walls{777};
        // An unknown wall is answered with 8, where an unknown camera gave 2018.
        QCOMPARE(Api()->NetKBSetHVWall(walls), 8);
    }

    void renumbering_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("code");
        // The dome already holds 1, so the check for a taken number must leave out the camera
        // being edited.
        QTest::newRow("its own number, other stream") << 1 << 2 << 0;
        QTest::newRow("a free number") << 99999999 << 0 << 0;
        // A taken number has its own code, 5058, apart from the 2 given for values out of range.
        QTest::newRow("another camera's number") << 3 << 0 << 5058;
        QTest::newRow("zero") << 0 << 0 << 2;
        QTest::newRow("beyond eight digits") << 100000000 << 0 << 2;
        QTest::newRow("no such stream") << 7 << 3 << 2;
    }
    void renumbering()
    {
        QFETCH(int, number);
        QFETCH(int, stream);
        QFETCH(int, code);
        CNetKBCameraInfo edited;
        edited.lChnId = Camera("Lobby PTZ Dome");
        edited.nKeyboardNo = number;
        edited.nStreamType = stream;
        QCOMPARE(Api()->NetKBModifyCamera(edited), code);
        const std::list<CNetKBCameraInfo> cameras = Cameras();
        auto dome = std::find_if(cameras.begin(), cameras.end(), [&](const CNetKBCameraInfo& c) { return c.lChnId == edited.lChnId; });
        QVERIFY(dome != cameras.end());
        // An accepted edit must read back equal as a whole; a refused one must leave the dome on
        // its first number, 1.
        if (code == 0)
            QCOMPARE(*dome, edited);
        else
            QCOMPARE(dome->nKeyboardNo, 1);
    }

    // Walls and sequence resources go up to 254; numbers are per kind.
    void numbersArePerKind()
    {
        std::list<CNetKBHVWallInfo> walls;
        SVC_VERIFY(Api()->NetKBGetHVWall(walls));
        CNetKBHVWallInfo wall = walls.front();
        wall.nKeyboardNo = 255;
        QCOMPARE(Api()->NetKBModifyHVWall(wall), 2);
        wall.nKeyboardNo = 3; // a camera's number
        QCOMPARE(Api()->NetKBModifyHVWall(wall), 0);
        CNetKBHVWallInfo unknown;
        unknown.lWallId = 9999;
        // 4 is within the range for walls, so the refusal with 8 comes from the unknown wall id.
        unknown.nKeyboardNo = 4;
        QCOMPARE(Api()->NetKBModifyHVWall(unknown), 8);
    }

    void removing()
    {
        // The argument is the keyboard number, not a channel id. The remaining mappings keep their
        // numbers, and removing the same number again finds nothing and gives 8.
        QCOMPARE(Api()->NetKBRemoveCamera(2), 0);
        QCOMPARE(Numbers(Cameras()), (QList<int>{1, 3, 11}));
        QCOMPARE(Api()->NetKBRemoveCamera(2), 8);
        QCOMPARE(Api()->NetKBRemoveSeqRes(1), 0);
        std::list<CNetKBSeqResInfo> sequences;
        QCOMPARE(Api()->NetKBGetSeqRes(sequences), 0);
        QVERIFY(sequences.empty());
    }

    // A device that goes takes its cameras' mappings, and the camera tabs hear of it.
    void aDeletedDeviceLeavesNoMapping()
    {
        Feed feed;
        QCOMPARE(Api()->NetKBAttachDeviceUpdateEvent(&feed), 0);
        QCOMPARE(Api()->DevDelElement(TestEnv::DeviceId("Lobby PTZ Dome")), 0);
        QTRY_COMPARE(feed.cameras.load(), 1);
        SVC_VERIFY(Api()->NetKBDetachDeviceUpdateEvent(&feed));
        QCOMPARE(Numbers(Cameras()), (QList<int>{2, 3, 11}));
        // The dome's number 1 is now the lowest free one, so the fisheye takes it: the numbers
        // read as at the start, but 1 is another camera.
        std::list<long long> ids{Camera("Hall Fisheye")};
        QCOMPARE(Api()->NetKBSetCamera(ids), 0);
        QCOMPARE(Numbers(Cameras()), (QList<int>{1, 2, 3, 11}));
    }

    // A sequence resource that goes takes its mapping, and its number is free again.
    void aDeletedTargetLeavesNoMapping()
    {
        std::list<CNetKBSeqResInfo> sequences;
        SVC_VERIFY(Api()->NetKBGetSeqRes(sequences));
        // The result is preset to -1, so the 0 checked below must have been written by the call.
        std::list<CBatchTaskResult> doomed{CBatchTaskResult(sequences.front().lSeqResId, -1)};
        QCOMPARE(Api()->PatrolDelElements(doomed), 0);
        QCOMPARE(doomed.front().nResult, 0);
        // The list still holds the deleted entry here; finding it empty afterwards also shows that
        // the call replaces the contents instead of appending.
        QCOMPARE(Api()->NetKBGetSeqRes(sequences), 0);
        QVERIFY(sequences.empty());
        CPatrolBean patrol;
        patrol.strName = "Night round";
        patrol.nInterval = 5;
        QCOMPARE(Api()->PatrolAddElement(patrol), 0);
        // PatrolAddElement has filled in lId, which the mapping call needs.
        std::list<long long> ids{patrol.lId};
        QCOMPARE(Api()->NetKBSetSeqRes(ids), 0);
        QCOMPARE(Api()->NetKBGetSeqRes(sequences), 0);
        QCOMPARE(int(sequences.size()), 1);
        QCOMPARE(sequences.front().nKeyboardNo, 1);
    }

    // Only device management changes mappings; a change is logged.
    void rightsAndLog()
    {
        SVC_VERIFY(Api()->SessionLogout());
        QCOMPARE(Api()->SessionLogin("127.0.0.1", 9000, "operator", TestEnv::PasswordOf("operator")), 0);
        // The operator may still read all four mappings; only the removal is refused, with 2025.
        QCOMPARE(Int(Cameras().size()), 4);
        QCOMPARE(Api()->NetKBRemoveCamera(1), 2025);
        QCOMPARE(Numbers(Cameras()), (QList<int>{1, 2, 3, 11}));
        SVC_VERIFY(Api()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(Api()->NetKBRemoveCamera(1), 0);
        unsigned int count = 0;
        QCOMPARE(Api()->LogQueryElement("fl_log_user = 'admin'", count), 0);
        std::list<CLogBean> logs;
        // Reads from the search made by the query just before, newest entry first, so offset 0 and
        // count 1 give the removal.
        QCOMPARE(Api()->LogGetElement(0, 1, logs), 0);
        QCOMPARE(int(logs.size()), 1);
        QCOMPARE(logs.front().strParam1, std::string("delete a camera keyboard mapping"));
        QCOMPARE(logs.front().nResult, 0);
    }

    void streamCounts()
    {
        int count = -1;
        QCOMPARE(Api()->DevGetMaxStreamNum(TestEnv::DeviceId("Lobby PTZ Dome"), &count), 0);
        QCOMPARE(count, 3);
        QCOMPARE(Api()->DevGetMaxStreamNum(TestEnv::DeviceId("Lobby Decoder"), &count), 0);
        // count still held 3 from the dome, so 0 is the decoder's own answer.
        QCOMPARE(count, 0);
        QCOMPARE(Api()->DevGetMaxStreamNum(123456, &count), 8);
    }

private:
    // QCOMPARE wants the same type on both sides, and size() is a size_t.
    static int Int(size_t n) { return static_cast<int>(n); }
};

CORVANE_TEST(TestNetKB)
#include "tst_netkb.moc"
