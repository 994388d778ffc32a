// Face libraries and monitoring tasks in the service: the seeded face site,
// a library's life with the refusals that guard it, the face-detection
// switch, tasks per channel with their limit, and who may change what.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "face/Faces.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QSet>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <mutex>

namespace FaceTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

struct Events : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<QList<long long>> seen; // type, lParam1, lParam2
    void OnNotify(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.append({static_cast<long long>(e->nType), e->lParam1, e->lParam2});
    }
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
    }
};

// Name -> library record of one device (its own entry under "").
QMap<QString, CFaceLibInfo> Libraries(long long lDevId)
{
    QList<CFaceLibInfo> list;
    SVC_EXPECT(svc()->FaceGetAllLib(lDevId, list));
    QMap<QString, CFaceLibInfo> out;
    for (const CFaceLibInfo& l : list)
        out.insert(l.lLibId == 0 ? QString() : l.strName, l);
    return out;
}

CFaceTaskInfo Task(const std::string& strName, std::list<long long> listLib, int nType = 2)
{
    CFaceTaskInfo t;
    t.strTaskName = strName;
    t.lstLibId = std::move(listLib);
    t.nMonitorType = nType;
    return t;
}

} // namespace FaceTests

using namespace FaceTests;

class TestFaceLibraries : public QObject
{
    Q_OBJECT

    long long nvr = -1;
    long long faceCam = -1;
    long long yard = -1;
    Events events;

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        nvr = TestEnv::DeviceId("NVR Building A");
        faceCam = TestEnv::DeviceId("Reception Face Camera");
        yard = TestEnv::DeviceId("Yard Analytics Camera");
        QVERIFY(nvr > 0 && faceCam > 0 && yard > 0);
        events.Clear();
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_FACE_LIB));
        SVC_VERIFY(svc()->AttachServiceEvent(&events, EVENT_GROUP_FACE_TASK));
    }
    void cleanup()
    {
        CodeNotChecked(svc()->DetachServiceEvent(&events, EVENT_GROUP_FACE_LIB));
        CodeNotChecked(svc()->DetachServiceEvent(&events, EVENT_GROUP_FACE_TASK));
    }

    // What the pages open on: face devices with their libraries, member
    // counts and capacity, the capability bits, the face channels.
    void seededSite()
    {
        QList<CFaceLibInfo> all;
        QCOMPARE(svc()->FaceGetAllLib(-1, all), 0);
        QSet<long long> devices;
        int members = 0;
        for (const CFaceLibInfo& l : all) {
            if (l.lLibId == 0)
                continue;
            devices.insert(Svc::Faces::DeviceOfLibrary(l.lLibId));
            members += l.nCount;
        }
        QCOMPARE(devices, (QSet<long long>{nvr, faceCam}));
        QCOMPARE(members, 60);

        const auto libs = Libraries(nvr);
        QCOMPARE(libs.value(QString()).strName, QStringLiteral("NVR Building A"));
        QCOMPARE(libs.value("Staff").nCount, 30);
        QCOMPARE(libs.value("VIP").nCount, 12);
        QCOMPARE(libs.value("Blacklist").nCount, 8);
        QVERIFY(libs.value("Blacklist").bMonitor);
        QVERIFY(!libs.value("VIP").bMonitor);
        QCOMPARE(libs.value("VIP").lLibId >> 32, nvr);
        CFaceLibCapacity cap;
        QCOMPARE(svc()->FaceGetLibCap(nvr, cap), 0);
        QCOMPARE(cap.nMaxLib, 16);
        QCOMPARE(cap.nFreeLib, 13);
        QCOMPARE(svc()->FaceGetLibCap(TestEnv::DeviceId("Gate LPR Camera"), cap), int(SVC_ERR_OBJECT_NOT_FOUND));

        CDeviceBean dev;
        QCOMPARE(svc()->DevGetElement(nvr, dev), 0);
        QCOMPARE(dev.nFaceCapability & 0x04, 0x04);
        QCOMPARE(svc()->DevGetElement(TestEnv::DeviceId("Gate LPR Camera"), dev), 0);
        QCOMPARE(dev.nFaceCapability & 0x04, 0);
        std::map<DEV_ID, std::list<CChannelBean>> channels;
        QCOMPARE(svc()->DevGetChannelList(QSet<DEV_ID>{nvr}, CHN_TYPE_VIDEO, 0xFFFFFFFF, channels), 0);
        QStringList face;
        for (const CChannelBean& c : channels[nvr])
            if (c.nFaceRecognition)
                face << QString::number(c.nChnNo);
        QCOMPARE(face.join(','), QStringLiteral("1,2,3,4"));

        std::list<CCustomProperty> props;
        QCOMPARE(svc()->GetAllCustomProperty(props), 0);
        QCOMPARE(int(props.size()), 5);
    }

    // Member photos: distinct faces, each a JPEG inside the 10-512 KiB rule.
    void photos()
    {
        QSet<QByteArray> seen;
        for (int i = 1; i <= 6; ++i) {
            const QByteArray jpeg = Svc::Faces::DrawPhoto(7, i);
            QVERIFY2(jpeg.size() >= 10240 && jpeg.size() <= 524288, qPrintable(QString::number(jpeg.size())));
            QImage image;
            QVERIFY(image.loadFromData(jpeg, "JPEG"));
            QCOMPARE(image.size(), QSize(400, 500));
            seen.insert(jpeg);
        }
        QCOMPARE(seen.size(), 6);
        QCOMPARE(Svc::Faces::DrawPhoto(7, 3), Svc::Faces::DrawPhoto(7, 3));
    }

    void lifeCycle()
    {
        CFaceLibInfo lib;
        lib.strName = "Contractors";
        QCOMPARE(svc()->FaceAddLib(nvr, lib), 0);
        QCOMPARE(lib.lLibId >> 32, nvr);
        QTRY_VERIFY(events.Saw(SVC_EVENT_FACE_LIBRARY_CHANGED, lib.lLibId, 0));

        // Refusals leave the device's libraries as they were.
        struct Refusal
        {
            const char* name;
            int code;
        };
        const Refusal refusals[] = {{"Contractors", SVC_ERR_NAME_EXISTS}, {"", SVC_ERR_NAME_EMPTY}, {"123456789012345678901", 2140}};
        for (const Refusal& r : refusals) {
            CFaceLibInfo other;
            other.strName = QString::fromUtf8(r.name);
            QCOMPARE(svc()->FaceAddLib(nvr, other), r.code);
        }
        QCOMPARE(Libraries(nvr).size(), 5);
        // The same name on another device is another library.
        CFaceLibInfo elsewhere;
        elsewhere.strName = "Contractors";
        QCOMPARE(svc()->FaceAddLib(faceCam, elsewhere), 0);

        CFaceLibInfo edit;
        QCOMPARE(svc()->FaceGetLibInfo(lib.lLibId, edit), 0);
        edit.strName = "VIP";
        QCOMPARE(svc()->FaceEditLib(edit), int(SVC_ERR_NAME_EXISTS));
        edit.strName = "Cleaners";
        QCOMPARE(svc()->FaceEditLib(edit), 0);
        QTRY_VERIFY(events.Saw(SVC_EVENT_FACE_LIBRARY_CHANGED, lib.lLibId, 2));
        QVERIFY(Libraries(nvr).contains("Cleaners"));

        // Emptying keeps the library, deleting removes it.
        const CFaceLibInfo vip = Libraries(nvr).value("VIP");
        QCOMPARE(svc()->FaceDeleteLib(vip.lLibId, 0), 0);
        QTRY_VERIFY(events.Saw(SVC_EVENT_FACE_MEMBERS_CHANGED, vip.lLibId));
        QCOMPARE(Libraries(nvr).value("VIP").nCount, 0);
        QCOMPARE(svc()->FaceDeleteLib(lib.lLibId, 1), 0);
        QTRY_VERIFY(events.Saw(SVC_EVENT_FACE_LIBRARY_CHANGED, lib.lLibId, 1));
        QVERIFY(!Libraries(nvr).contains("Cleaners"));
        CFaceLibInfo gone;
        QCOMPARE(svc()->FaceGetLibInfo(lib.lLibId, gone), int(SVC_ERR_OBJECT_NOT_FOUND));
    }

    // A device takes no more libraries than its capacity; a freed place
    // takes a new one, with an id not used before on the device.
    void capacity()
    {
        CFaceLibCapacity cap;
        QCOMPARE(svc()->FaceGetLibCap(faceCam, cap), 0);
        QList<long long> made;
        for (int i = 0; i < cap.nFreeLib; ++i) {
            CFaceLibInfo lib;
            lib.strName = QStringLiteral("Extra %1").arg(i);
            QCOMPARE(svc()->FaceAddLib(faceCam, lib), 0);
            made << lib.lLibId;
        }
        CFaceLibInfo full;
        full.strName = "One too many";
        QCOMPARE(svc()->FaceAddLib(faceCam, full), int(SVC_ERR_NO_MORE_LIBRARIES_ALLOWED));
        QCOMPARE(svc()->FaceGetLibCap(faceCam, cap), 0);
        QCOMPARE(cap.nFreeLib, 0);
        QCOMPARE(svc()->FaceDeleteLib(made.first(), 1), 0);
        QCOMPARE(svc()->FaceAddLib(faceCam, full), 0);
        QVERIFY(!made.contains(full.lLibId));
    }

    // A library a task compares against cannot be deleted, emptied or lose
    // members until the task lets it go.
    void boundLibrary()
    {
        const CFaceLibInfo blacklist = Libraries(nvr).value("Blacklist");
        QVERIFY(svc()->isFaceLibMonitor(blacklist.lLibId));
        QCOMPARE(svc()->FaceDeleteLib(blacklist.lLibId, 1), int(SVC_ERR_FACE_LIBRARY_MONITORED));
        QCOMPARE(svc()->FaceDeleteLib(blacklist.lLibId, 0), int(SVC_ERR_CLEAR_LIBRARY_FAILED));
        std::list<long long> none;
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->FaceWipeFaceCancel(none, blacklist.lLibId, results), int(SVC_ERR_FACE_LIBRARY_MONITORED));
        QCOMPARE(Libraries(nvr).value("Blacklist").nCount, 8);

        const long long chn = TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 1);
        std::list<CFaceTaskInfo> tasks;
        QCOMPARE(svc()->FaceGetTaskList(0, 25, chn, tasks), 0);
        QCOMPARE(int(tasks.size()), 1);
        std::list<CBatchTaskResult> del{CBatchTaskResult(tasks.front().lTaskId, -1)};
        QCOMPARE(svc()->FaceDeleteTaskInfoList(chn, del), 0);
        QCOMPARE(del.front().nResult, 0);
        QTRY_VERIFY(events.Saw(SVC_EVENT_FACE_TASKS_CHANGED, chn));
        QVERIFY(!svc()->isFaceLibMonitor(blacklist.lLibId));
        QCOMPARE(svc()->FaceDeleteLib(blacklist.lLibId, 1), 0);
    }

    // Library work on a camera running another smart function is refused
    // until face detection is switched on.
    void faceDetection()
    {
        CDevSmartStatus status;
        QCOMPARE(svc()->FaceGetDevSmartStatus(yard, status), 0);
        QCOMPARE(status.nEnable, 0);
        QCOMPARE(status.listSmartState, QList<int>{0});
        QVERIFY(!status.listSmartType.contains(0));
        CFaceLibInfo lib;
        lib.strName = "Yard";
        QCOMPARE(svc()->FaceAddLib(yard, lib), int(SVC_ERR_FACE_DETECTION_FAILED));

        CDevSmartStatus on;
        on.listSmartType = {1};
        QCOMPARE(svc()->FaceSetDevSmartStatus(yard, on), int(SVC_ERR_INVALID_PARAMETER));
        on.listSmartType = {0};
        QCOMPARE(svc()->FaceSetDevSmartStatus(yard, on), 0);
        QCOMPARE(svc()->FaceGetDevSmartStatus(yard, status), 0);
        QCOMPARE(status.nEnable, 1);
        QCOMPARE(svc()->FaceAddLib(yard, lib), 0);

        // An offline device answers with its status.
        QCOMPARE(SimControl::SetDeviceStatus(faceCam, 2005), 0);
        lib.strName = "Offline";
        QCOMPARE(svc()->FaceAddLib(faceCam, lib), 2005);
    }

    // Adding members of one library to another, and taking them out again:
    // a face out of its last library is gone.
    void assignment()
    {
        const auto libs = Libraries(faceCam);
        const long long staff = libs.value("Staff").lLibId;
        CFaceLibInfo other;
        other.strName = "Guests";
        QCOMPARE(svc()->FaceAddLib(faceCam, other), 0);
        // The members of the camera's Staff library: their ids come with a
        // wipe into the new library, and the unknown id fails alone.
        CAlarmQueryCond cond;
        cond.nPageSize = 2;
        unsigned int total = 0;
        QList<CFaceInfo> members;
        QCOMPARE(svc()->FaceQueryLib(staff, cond, total, members), 0);
        QCOMPARE(members.size(), 2);
        std::list<long long> ids{members.at(0).lFaceId, members.at(1).lFaceId, 999999};
        std::list<CBatchTaskResult> results;
        QCOMPARE(svc()->FaceWipeFaceInfo(ids, other.lLibId, results), 0);
        QCOMPARE(int(results.size()), 3);
        QCOMPARE(results.back().nResult, int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(Libraries(faceCam).value("Guests").nCount, 2);
        QTRY_VERIFY(events.Saw(SVC_EVENT_FACE_MEMBERS_CHANGED, other.lLibId));
        std::list<long long> one{members.at(0).lFaceId};
        QCOMPARE(svc()->FaceWipeFaceCancel(one, other.lLibId, results), 0);
        QCOMPARE(Libraries(faceCam).value("Guests").nCount, 1);
    }

    void tasks()
    {
        const auto libs = Libraries(nvr);
        // Channel 2 of the recorder is off line.
        const long long chn2 = TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 3);
        CFaceTaskInfo offline = Task("Off line", {libs.value("VIP").lLibId});
        QCOMPARE(svc()->FaceAddTaskInfo(TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 2), offline), int(SVC_ERR_CAMERA_OFFLINE));
        CFaceTaskInfo task = Task("Lobby", {libs.value("VIP").lLibId, libs.value("Staff").lLibId}, 0);
        task.nThreshold = 90;
        QCOMPARE(svc()->FaceAddTaskInfo(chn2, task), 0);
        QTRY_VERIFY(events.Saw(SVC_EVENT_FACE_TASKS_CHANGED, chn2));
        std::list<CFaceTaskInfo> list;
        QCOMPARE(svc()->FaceGetTaskList(0, 25, chn2, list), 0);
        QCOMPARE(int(list.size()), 1);
        CFaceTaskInfo stored = list.front();
        QCOMPARE(stored.strTaskName, std::string("Lobby"));
        QCOMPARE(stored.lstLibId, (std::list<long long>{libs.value("VIP").lLibId, libs.value("Staff").lLibId}));
        QCOMPARE(stored.lstChnId, std::list<long long>{chn2});
        QCOMPARE(stored.nThreshold, 90);
        QVERIFY(svc()->isFaceLibMonitor(libs.value("VIP").lLibId));

        stored.strTaskName = "Lobby VIP";
        stored.lstLibId = {libs.value("VIP").lLibId};
        QCOMPARE(svc()->FaceModifyTaskInfo(stored), 0);
        CFaceTaskInfo read;
        QCOMPARE(svc()->FaceGetTaskInfo(stored.lTaskId, read), 0);
        QCOMPARE(read.strTaskName, std::string("Lobby VIP"));
        QVERIFY(!svc()->isFaceLibMonitor(libs.value("Staff").lLibId));

        // Refusals: what a channel may not hold.
        const long long camLib = Libraries(faceCam).value("Staff").lLibId;
        struct Case
        {
            const char* what;
            long long chn;
            CFaceTaskInfo task;
            int code;
        };
        const Case cases[] = {
            {"no name", chn2, Task("", {camLib}), SVC_ERR_NAME_EMPTY},
            {"no library", chn2, Task("x", {}), SVC_ERR_INVALID_PARAMETER},
            {"library of another device", chn2, Task("x", {camLib}), SVC_ERR_INVALID_PARAMETER},
            {"not a face channel", TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 9), Task("x", {libs.value("VIP").lLibId}),
             SVC_ERR_SELECT_ONE_VIDEO_CHANNEL},
        };
        for (const Case& c : cases) {
            CFaceTaskInfo t = c.task;
            QVERIFY2(svc()->FaceAddTaskInfo(c.chn, t) == c.code, c.what);
        }
        CFaceTaskInfo bad = stored;
        bad.nMonitorType = 3;
        QCOMPARE(svc()->FaceModifyTaskInfo(bad), int(SVC_ERR_INVALID_PARAMETER));

        // At most 16 tasks on a channel.
        for (int i = 1; i < 16; ++i) {
            CFaceTaskInfo t = Task("Task " + std::to_string(i), {libs.value("Staff").lLibId});
            QCOMPARE(svc()->FaceAddTaskInfo(chn2, t), 0);
        }
        CFaceTaskInfo over = Task("Seventeenth", {libs.value("Staff").lLibId});
        QCOMPARE(svc()->FaceAddTaskInfo(chn2, over), int(SVC_ERR_CHANNEL_MONITORING_LIMIT));

        // A copy sends the source record unchanged, naming the target channel.
        const long long chn3 = TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 4);
        QCOMPARE(svc()->FaceAddTaskInfo(chn3, read), 0);
        QCOMPARE(svc()->FaceGetTaskList(0, 25, chn3, list), 0);
        QCOMPARE(int(list.size()), 1);
        QCOMPARE(list.front().lstChnId, std::list<long long>{chn3});
        QVERIFY(list.front().lTaskId != read.lTaskId);

        // Deleting: an id of another channel fails alone.
        std::list<CBatchTaskResult> del{CBatchTaskResult(read.lTaskId, -1), CBatchTaskResult(list.front().lTaskId, -1)};
        QCOMPARE(svc()->FaceDeleteTaskInfoList(chn3, del), 0);
        QCOMPARE(del.front().nResult, int(SVC_ERR_FACE_TASK_NOT_FOUND));
        QCOMPARE(del.back().nResult, 0);
        QCOMPARE(svc()->FaceGetTaskList(0, 25, -1, list), 0);
        QVERIFY(list.empty());
    }

    // Without the permissions nothing changes; reading needs a session.
    void rights()
    {
        const CFaceLibInfo vip = Libraries(nvr).value("VIP");
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        CFaceLibInfo lib;
        lib.strName = "Mine";
        QCOMPARE(svc()->FaceAddLib(nvr, lib), int(SVC_ERR_NO_DEVICE_PERMISSION));
        QCOMPARE(svc()->FaceDeleteLib(vip.lLibId, 1), int(SVC_ERR_NO_DEVICE_PERMISSION));
        CFaceTaskInfo t = Task("Mine", {vip.lLibId});
        QCOMPARE(svc()->FaceAddTaskInfo(TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 3), t), int(SVC_ERR_NO_DEVICE_PERMISSION));
        SimControl::SetPermissionOverride(USER_PERM_FACE_FIRST, true);
        QCOMPARE(svc()->FaceAddLib(nvr, lib), 0);
        QCOMPARE(svc()->FaceAddTaskInfo(TestEnv::ChannelId(nvr, CHN_TYPE_VIDEO, 3), t), int(SVC_ERR_NO_DEVICE_PERMISSION));
        SimControl::ClearPermissionOverrides();
        QCOMPARE(svc()->SessionLogout(), 0);
        QList<CFaceLibInfo> list;
        QCOMPARE(svc()->FaceGetAllLib(-1, list), int(SVC_ERR_USER_OFFLINE));
        QVERIFY(svc()->isFaceLibMonitor(vip.lLibId));
    }
};

CORVANE_TEST(TestFaceLibraries)

#include "tst_faces.moc"
