// Live analysis records in the service: the subscriptions of windows for
// face, vehicle and mixed analysis, the engine that asks a kind's producer
// for records of its subscribed channels, the face records with their two
// deliveries (snapshot and comparison) and their scene pictures, a storm of
// faces, and alarm mail that attaches only the service's own files.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "face/Faces.h"
#include "smart/Smart.h"

#include "Beans.h"
#include "Observer.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"
#include "SvcResult.h"
#include "SvcTypes.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtTest/QtTest>

#include <atomic>
#include <mutex>

namespace FaceLiveTests {

CServiceManager* lsvc()
{
    return CServiceManager::GetInstance();
}

N_HWND Wnd(long long n)
{
    return reinterpret_cast<N_HWND>(n);
}

struct LiveFaces : IObserver<CEventBean>
{
    std::mutex mutex;
    QList<CFaceRecordLogInfo> records;
    void OnNotify(CEventBean* e) override
    {
        if (e->nType != SVC_EVENT_LIVE_FACE_RECORD)
            return;
        // The record is the service's: valid during this call only.
        const auto* rec = reinterpret_cast<const CFaceRecordLogInfo*>(e->lParam2);
        std::lock_guard<std::mutex> lock(mutex);
        records.append(*rec);
    }
    QList<CFaceRecordLogInfo> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        QList<CFaceRecordLogInfo> out;
        out.swap(records);
        return out;
    }
};

std::list<long long> Subscribed(int nKind)
{
    std::list<long long> list;
    SVC_EXPECT(lsvc()->SmartSubscribeGetList(static_cast<tagSmartSubscribeInfo>(nKind), list));
    return list;
}

// A member of the named library of the recorder.
long long MemberOf(long long lDevId, const QString& strLib)
{
    QList<CFaceLibInfo> libs;
    SVC_EXPECT(lsvc()->FaceGetAllLib(lDevId, libs));
    for (const CFaceLibInfo& l : libs) {
        if (l.strName != strLib)
            continue;
        CAlarmQueryCond cond;
        cond.nPageSize = 1;
        unsigned int total = 0;
        QList<CFaceInfo> faces;
        if (lsvc()->FaceQueryLib(l.lLibId, cond, total, faces) == 0 && !faces.isEmpty())
            return faces.first().lFaceId;
    }
    return -1;
}

} // namespace FaceLiveTests

using namespace FaceLiveTests;

class TestFaceLive : public QObject
{
    Q_OBJECT

    long long m_nvr = -1;
    long long m_ch1 = -1; // a task alarms on Blacklist matches only
    long long m_ch2 = -1; // no task: compares with every library of the recorder
    long long m_ch5 = -1; // not a face channel

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_nvr = TestEnv::DeviceId("NVR Building A");
        QVERIFY(m_nvr > 0);
        m_ch1 = TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 1);
        m_ch2 = TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 2);
        m_ch5 = TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 5);
    }

    void subscriptionsFollowTheWindows()
    {
        CServiceManager* s = lsvc();
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch2, Wnd(11)), 1);
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch1, Wnd(12)), 1);
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch1, Wnd(13)), 1);
        // The same window and channel again changes nothing.
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch1, Wnd(13)), 0);
        // Refused: a channel that cannot analyse faces, no window, a kind
        // that is no analysis.
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch5, Wnd(14)), 0);
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch1, Wnd(0)), 0);
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_2, m_ch1, Wnd(15)), 0);
        QCOMPARE(Subscribed(0), std::list<long long>({m_ch1, m_ch2}));
        // Kinds are kept apart: a vehicle subscription of a window leaves its face one.
        const long long gate = TestEnv::ChannelId(TestEnv::DeviceId("Gate LPR Camera"), CHN_TYPE_VIDEO, 1);
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, gate, Wnd(11)), 1);
        QCOMPARE(Subscribed(1), std::list<long long>({gate}));
        QCOMPARE(Subscribed(0), std::list<long long>({m_ch1, m_ch2}));

        // One of two windows of a channel stops: the channel stays.
        QCOMPARE(s->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, Wnd(12)), 1);
        QCOMPARE(Subscribed(0), std::list<long long>({m_ch1, m_ch2}));
        QCOMPARE(s->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, Wnd(12)), 0);
        // A window moved to another channel leaves the first.
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch2, Wnd(13)), 1);
        QCOMPARE(Subscribed(0), std::list<long long>({m_ch2}));
        QCOMPARE(SimControl::SmartWindowCount(0), 2);

        QCOMPARE(s->SmartSubscribeClear(), 0);
        QVERIFY(Subscribed(0).empty());
        QVERIFY(Subscribed(1).empty());

        // Logging out drops them too, and logged out nothing is taken.
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch1, Wnd(21)), 1);
        QCOMPARE(s->SessionLogout(), 0);
        QCOMPARE(SimControl::SmartWindowCount(0), 0);
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch1, Wnd(21)), 0);
        QCOMPARE(SimControl::SmartWindowCount(0), 0);
    }

    // The hook the vehicle and mixed producers use: the engine asks the
    // kind's producer for records of the subscribed channels only, at the
    // channel's pace on the service clock.
    void producersAreAskedForSubscribedChannels()
    {
        struct Made
        {
            std::mutex mutex;
            QList<long long> channels;
        };
        auto made = std::make_shared<Made>();
        Svc::Smart::Producer p;
        p.fnCapable = [this](long long chn) { return chn == m_ch5 || chn == m_ch2; };
        p.nMinGapSec = 1;
        p.nMaxGapSec = 1;
        p.fnMake = [made](long long chn, long long) {
            std::lock_guard<std::mutex> lock(made->mutex);
            made->channels.append(chn);
        };
        Svc::Smart::SetProducer(Svc::Smart::kKindMixed, p);
        CServiceManager* s = lsvc();
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, m_ch1, Wnd(31)), 0); // not capable for this kind
        QCOMPARE(s->SmartSubscribe(SMART_SUBSCRIBE_STRUCT, m_ch5, Wnd(31)), 1);
        SimControl::SetClock(1900000000);
        SimControl::SetSmartActivity(true);
        QVERIFY(SimControl::WaitClockWork(10000)); // the engine sees the channel and plans its first record
        for (int i = 0; i < 3; ++i) {
            SimControl::AdvanceClock(3);
            QVERIFY(SimControl::WaitClockWork(10000));
        }
        QTRY_VERIFY({ std::lock_guard<std::mutex> l(made->mutex); made->channels.size() >= 3; });
        {
            std::lock_guard<std::mutex> l(made->mutex);
            QCOMPARE(made->channels.count(m_ch5), made->channels.size());
            made->channels.clear();
        }
        QCOMPARE(s->SmartUnsubscribe(SMART_SUBSCRIBE_STRUCT, Wnd(31)), 1);
        QVERIFY(SimControl::WaitClockWork(10000));
        {
            std::lock_guard<std::mutex> l(made->mutex);
            made->channels.clear();
        }
        SimControl::AdvanceClock(5);
        QVERIFY(SimControl::WaitClockWork(10000));
        SimControl::SetSmartActivity(false);
        Svc::Smart::SetProducer(Svc::Smart::kKindMixed, Svc::Smart::Producer());
        std::lock_guard<std::mutex> l(made->mutex);
        QVERIFY(made->channels.isEmpty());
    }

    void faceRecordsComeAsSnapshotAndComparison()
    {
        LiveFaces obs;
        SVC_VERIFY(lsvc()->AttachServiceEvent(&obs, EVENT_GROUP_FACE_LIVE));
        const long long blacklisted = MemberOf(m_nvr, QStringLiteral("Blacklist"));
        const long long staff = MemberOf(m_nvr, QStringLiteral("Staff"));
        QVERIFY(blacklisted > 0 && staff > 0);

        struct Case
        {
            const char* name;
            long long chn;
            long long face;
            int kind;        // of both deliveries
            bool comparison; // delivered as an alarm too
        };
        const Case cases[] = {
            // Channel 1 alarms on matches of its Blacklist task only.
            {"blacklisted on the task channel", m_ch1, blacklisted, 0, true},
            {"staff on the task channel is a stranger to it", m_ch1, staff, 1, false},
            {"stranger on the task channel", m_ch1, 0, 1, false},
            // Channel 2 has no task: every library of the recorder, every result.
            {"staff on a channel without task", m_ch2, staff, 0, true},
            {"stranger on a channel without task", m_ch2, 0, 1, true},
        };
        for (const Case& c : cases) {
            const long long id = SimControl::InjectFaceRecord(c.chn, c.face, -1, 37.6f, 1);
            QVERIFY2(id >= Svc::Faces::kFirstRecordId, c.name);
            QVERIFY(SimControl::WaitIdle(15000));
            const QList<CFaceRecordLogInfo> got = obs.Take();
            QCOMPARE(got.size(), c.comparison ? 2 : 1);
            QVERIFY2(got[0].bSnapshot, c.name);
            for (const CFaceRecordLogInfo& r : got) {
                QCOMPARE(r.lRecordId, id);
                QCOMPARE(r.nRecordType, c.kind);
                QCOMPARE(r.lChannelId, c.chn);
                QCOMPARE(r.fTemperature, 37.6f);
                QCOMPARE(r.nMaskState, 1);
                QVERIFY2(!r.strAlarmSource.empty(), c.name);
                QVERIFY2(QImage::fromData(r.oFacePic.baData).width() > 0, c.name);
                QVERIFY2(r.nFaceLeft < r.nFaceRight && r.nFaceTop < r.nFaceBottom && r.nFaceBottom <= 10000, c.name);
                if (c.kind == 0) {
                    QVERIFY(r.nSimilarity >= 80);
                    QVERIFY(!r.oFaceInfo.strName.empty());
                    QVERIFY(r.oFaceInfo.lLibId != 0);
                }
            }
            if (c.comparison)
                QVERIFY2(!got[1].bSnapshot, c.name);
        }
        // Refused: no face channel, no such member.
        QCOMPARE(SimControl::InjectFaceRecord(m_ch5, 0, -1, 0, 0), -1LL);
        QCOMPARE(SimControl::InjectFaceRecord(m_ch1, 987654321, -1, 0, 0), -1LL);
        SVC_VERIFY(lsvc()->DetachServiceEvent(&obs, EVENT_GROUP_FACE_LIVE));
    }

    void scenePictureIsDrawnFromTheRecordId()
    {
        const long long a = SimControl::InjectFaceRecord(m_ch2, 0, -1, 0, 2);
        const long long b = SimControl::InjectFaceRecord(m_ch2, 0, -1, 0, 2);
        QVERIFY(a > 0 && b > a);
        CPicFile first, again, other;
        QCOMPARE(lsvc()->FaceGetBigPicSingle(a, FACE_IMAGE_COMPARE_SCENE, first), 0);
        QCOMPARE(lsvc()->FaceGetBigPicSingle(a, FACE_IMAGE_SNAPSHOT, again), 0);
        QCOMPARE(lsvc()->FaceGetBigPicSingle(b, FACE_IMAGE_SNAPSHOT, other), 0);
        QCOMPARE(first.baData, again.baData);
        QVERIFY(first.baData != other.baData);
        // The person of the record's face picture stands where the record's
        // box says: a cheek of that face in the box, its clothes below,
        // the corridor's wall just above.
        CFaceRecordLogInfo rec;
        QCOMPARE(Svc::Faces::LoadRecord(a, rec), 0);
        const QImage scene = QImage::fromData(first.baData);
        const QImage face = QImage::fromData(rec.oFacePic.baData);
        QVERIFY(!scene.isNull() && !face.isNull());
        const QRect box(int(rec.nFaceLeft) * scene.width() / 10000, int(rec.nFaceTop) * scene.height() / 10000,
                        int(rec.nFaceRight - rec.nFaceLeft) * scene.width() / 10000,
                        int(rec.nFaceBottom - rec.nFaceTop) * scene.height() / 10000);
        auto mean = [](const QImage& image, const QPoint& at, int nHalf) {
            int r = 0, g = 0, b = 0, n = 0;
            for (int y = at.y() - nHalf; y <= at.y() + nHalf; ++y)
                for (int x = at.x() - nHalf; x <= at.x() + nHalf; ++x, ++n) {
                    const QRgb px = image.pixel(x, y);
                    r += qRed(px);
                    g += qGreen(px);
                    b += qBlue(px);
                }
            return QColor(r / n, g / n, b / n);
        };
        auto near = [](const QColor& x, const QColor& y) {
            return qAbs(x.red() - y.red()) < 40 && qAbs(x.green() - y.green()) < 40 && qAbs(x.blue() - y.blue()) < 40;
        };
        // Left of the nose, below the eyes: a quarter across, 60 % down the
        // face, which fills the middle of a portrait.
        const QColor sceneCheek = mean(scene, box.topLeft() + QPoint(box.width() / 4, box.height() * 6 / 10), 2);
        const QColor photoCheek = mean(face, QPoint(face.width() * (22 + 14) / 100, face.height() * (22 + 32) / 100), 4);
        QVERIFY2(near(sceneCheek, photoCheek), qPrintable(sceneCheek.name() + " / " + photoCheek.name()));
        const QColor sceneClothes = scene.pixelColor(box.center().x(), box.bottom() + 50);
        const QColor photoClothes = face.pixelColor(face.width() / 2, face.height() * 19 / 20);
        QVERIFY2(near(sceneClothes, photoClothes), qPrintable(sceneClothes.name() + " / " + photoClothes.name()));
        const QColor wall = scene.pixelColor(box.center().x(), box.top() - 20);
        QVERIFY2(wall.red() < 160, qPrintable(wall.name()));

        CPicFile none;
        QCOMPARE(lsvc()->FaceGetBigPicSingle(12345, FACE_IMAGE_SNAPSHOT, none), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(lsvc()->FaceGetBigPicSingle(a, static_cast<tagFaceImageType>(7), none), int(SVC_ERR_INVALID_PARAMETER));
    }

    void stormReachesObserversInOrder()
    {
        LiveFaces obs;
        SVC_VERIFY(lsvc()->AttachServiceEvent(&obs, EVENT_GROUP_FACE_LIVE));
        QCOMPARE(SimControl::FaceStorm(10), 0); // nothing subscribed
        QCOMPARE(lsvc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_ch2, Wnd(41)), 1);
        QCOMPARE(lsvc()->SmartSubscribe(SMART_SUBSCRIBE_FACE, TestEnv::ChannelId(m_nvr, CHN_TYPE_VIDEO, 3), Wnd(42)), 1);
        QCOMPARE(SimControl::FaceStorm(60), 60);
        QVERIFY(SimControl::WaitIdle(10000));
        const QList<CFaceRecordLogInfo> got = obs.Take();
        SVC_VERIFY(lsvc()->DetachServiceEvent(&obs, EVENT_GROUP_FACE_LIVE));
        // Strangers on channels without task: snapshot and comparison each.
        QCOMPARE(got.size(), 120);
        long long last = 0;
        int fevers = 0;
        for (int i = 0; i < got.size(); i += 2) {
            QVERIFY(got[i].bSnapshot && !got[i + 1].bSnapshot);
            QCOMPARE(got[i].lRecordId, got[i + 1].lRecordId);
            QVERIFY(got[i].lRecordId > last);
            last = got[i].lRecordId;
            fevers += got[i].nMaskState == 1 && got[i].fTemperature > 38.0f;
        }
        QCOMPARE(fevers, 12);
    }

    // A letter attaches pictures of the service's own data folder only.
    void mailAttachesOnlyTheServicesOwnFiles()
    {
        CEmailParam account;
        account.strSmtpServer = "smtp.site.example";
        account.strSender = "alarm@site.example";
        account.strRecipient1 = "guard@site.example";
        QCOMPARE(lsvc()->SetSysConfig(SYS_CFG_EMAIL, &account), 0);
        const long long id = SimControl::InjectFaceRecord(m_ch2, 0, -1, 0, 2);
        QVERIFY(id > 0);
        const QString inside = TestEnv::DataDir() + QStringLiteral("EmailPic/liveface_%1.jpg").arg(id % 256);
        QVERIFY(QFile::exists(inside));
        QTemporaryDir outsideDir;
        const QString outside = outsideDir.filePath(QStringLiteral("secret.jpg"));
        QVERIFY(QFile::copy(inside, outside));
        struct Case
        {
            const char* name;
            QString path;
            bool attached;
        };
        const Case cases[] = {
            // clang-format off
            {"the record's face picture", inside, true},
            {"a picture elsewhere", outside, false},
            {"out of the folder by ..", TestEnv::DataDir() + QStringLiteral("EmailPic/../../") + QFileInfo(outsideDir.path()).fileName()
                                            + QStringLiteral("/secret.jpg"), false},
        };
        // clang-format on
        for (const Case& c : cases) {
            const size_t before = SimControl::Outbox().size();
            CEmailLetter letter;
            letter.strSubject = "Alarm Mail";
            letter.strContent = "x";
            letter.strPicPath1 = c.path.toStdString();
            QCOMPARE(lsvc()->SendMail(letter), 0);
            const std::vector<std::string> box = SimControl::Outbox();
            QCOMPARE(box.size(), before + 1);
            QFile eml(QString::fromStdString(box.back()));
            QVERIFY(eml.open(QIODevice::ReadOnly));
            QCOMPARE(eml.readAll().contains("Content-Disposition: attachment"), c.attached);
        }
    }
};

CORVANE_TEST(TestFaceLive)
#include "tst_facelive.moc"
