/*
 * Checks a camera's encoding and picture settings through the service: what it reports, what it
 * takes and what it refuses. Each slot starts with a fresh service, an admin login and the clock
 * set to the same time. The usual path is to read the settings, change a field, store them, and
 * look for the effect in a second reading, in a live window or in a frame drawn by the simulator.
 * StreamOf picks a stream out of the list, while Difference and Luma turn frames into numbers that
 * can be compared.
 */
#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace MediaTest;

// A camera's picture and encoding settings: what its model offers, what it
// refuses, and how the picture, live statistics and channel records follow.
class TestDevConfig : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    // Returns a reference into the caller's list, so writing through it edits what is stored
    // later. The search goes by nStreamType, not by position. A type that is not in the list
    // yields one shared static record outside it.
    static tagVideoStreamInfo& StreamOf(tagVideoStreamInfoList& list, unsigned nType)
    {
        for (unsigned i = 0; i < list.nStreamNum; ++i)
            if (list.stStream[i].nStreamType == nType)
                return list.stStream[i];
        static tagVideoStreamInfo none;
        return none;
    }

    // Sum of squared differences per pixel, over the upper half (below the
    // OSD's first lines the scene is the same size in both pictures).
    static double Difference(const QImage& a, const QImage& b)
    {
        // Rows from a quarter to three quarters of the height count. A 320 by 180 frame gives rows
        // 45 to 134, which is 90 rows or 28800 pixels, the divisor below. Absolute red, green and
        // blue differences are added, so 0.0 means that these rows are identical. b must be at
        // least as large as a.
        double sum = 0;
        for (int y = a.height() / 4; y < a.height() * 3 / 4; ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            }
        return sum / (a.width() * a.height() / 2);
    }
    static double Luma(const QImage& img)
    {
        // Uses the same rows as Difference and averages their grey values, so the result lies
        // between 0 and 255.
        double sum = 0;
        for (int y = img.height() / 4; y < img.height() * 3 / 4; ++y)
            for (int x = 0; x < img.width(); ++x)
                sum += qGray(img.pixel(x, y));
        return sum / (img.width() * img.height() / 2);
    }

private slots:
    void init()
    {
        // The clock goes first, so the service starts with this time already set. cleanup runs
        // after failed slots too and sets it to 0 again.
        SimControl::SetClock(1700000000);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::SetClock(0); }

    // The camera reports its model's capabilities and the streams it was set
    // up with, each within them.
    void capabilitiesAndSeededStreams()
    {
        const CHN_ID dome = Channel(kPtzDome);
        tagVideoCapabilityInfo cap;
        QCOMPARE(svc()->DecGetEncodeCapability(dome, cap), 0);
        QCOMPARE(cap.nEncodeFmtNum, 3u);
        QCOMPARE(cap.nStreamCapNum, 3u);
        QCOMPARE(cap.stStreamCap[0].stResolution[0].nWidth, 3840u);
        tagVideoModeInfo mode;
        QCOMPARE(svc()->DevGetEncodeModeInfo(dome, mode), 0);
        QCOMPARE(mode.nMaxFrameRate, 30u);
        tagVideoStreamInfoList list;
        QCOMPARE(svc()->DevGetEncodeInfo(dome, list), 0);
        QCOMPARE(list.nStreamNum, 3u);
        QCOMPARE(StreamOf(list, 0).nWidth, 3840u);
        QCOMPARE(StreamOf(list, 0).nEncodeFmt, 2u);
        QCOMPARE(StreamOf(list, 1).nBitRate, 512u);
        // Stored back unchanged, the camera takes what it reported.
        QCOMPARE(svc()->DevSetEncodeInfo(dome, list), 0);

        // A recorder's cameras: H.265 and H.264 only, at PAL rates.
        const CHN_ID nvrCam = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        QCOMPARE(svc()->DecGetEncodeCapability(nvrCam, cap), 0);
        QCOMPARE(cap.nEncodeFmtNum, 2u);
        QCOMPARE(svc()->DevGetEncodeModeInfo(nvrCam, mode), 0);
        QCOMPARE(mode.nMaxFrameRate, 25u);

        // Offline and unknown cameras have nothing to tell.
        QCOMPARE(svc()->DevGetEncodeInfo(Channel(kOfflineCam), list), 2019);
        // The two cases keep different codes: 2019 for a camera that is off line, 2018 for a
        // channel the camera does not have.
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(Channel(kCounterCam, 9), img), 2018);
    }

    // Each row names a stream type, a field and the value to put there. The field text is matched
    // by the chain of branches in the test, so a new field name needs a branch of its own; without
    // one the list would go back unchanged.
    void refusedOutsideTheCapabilities_data()
    {
        QTest::addColumn<int>("stream");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("codec the model lacks") << 0 << "codec" << 7;
        QTest::newRow("resolution not offered") << 0 << "width" << 1000;
        QTest::newRow("frame rate above the mode") << 0 << "fps" << 31;
        QTest::newRow("MJPEG above its rate") << 1 << "mjpeg-fps" << 16;
        QTest::newRow("bit rate above the range") << 0 << "bitrate" << 18432;
        QTest::newRow("Smart Codec where only off is offered") << 1 << "smart" << 2;
        QTest::newRow("main stream switched off") << 0 << "enable" << 0;
        QTest::newRow("third without sub") << 1 << "enable" << 0;
        QTest::newRow("quality out of range") << 2 << "quality" << 10;
    }
    void refusedOutsideTheCapabilities()
    {
        QFETCH(int, stream);
        QFETCH(QString, field);
        QFETCH(int, value);
        const CHN_ID cam = Channel(kCounterCam);
        tagVideoStreamInfoList before;
        QCOMPARE(svc()->DevGetEncodeInfo(cam, before), 0);
        tagVideoStreamInfoList list = before;
        // s refers into the copy, so the assignments below change what is sent while before keeps
        // the values to compare with.
        tagVideoStreamInfo& s = StreamOf(list, static_cast<unsigned>(stream));
        const unsigned v = static_cast<unsigned>(value);
        // The mjpeg-fps row sets two fields, because its limit belongs to the codec: stream 1
        // becomes codec 0 at 16 frames. The other rows change one field.
        if (field == "codec")
            s.nEncodeFmt = v;
        else if (field == "width")
            s.nWidth = v;
        else if (field == "fps")
            s.nFrameRate = v;
        else if (field == "mjpeg-fps")
            s.nEncodeFmt = 0, s.nFrameRate = v;
        else if (field == "bitrate")
            s.nBitRate = v;
        else if (field == "smart")
            s.nSmartCodec = v;
        else if (field == "enable")
            s.bEnable = v;
        else if (field == "quality")
            s.nQuality = v;
        // One value out of range turns down the whole list with result 2.
        QCOMPARE(svc()->DevSetEncodeInfo(cam, list), 2);
        tagVideoStreamInfoList after;
        QCOMPARE(svc()->DevGetEncodeInfo(cam, after), 0);
        // Compares the structures byte for byte, so a change in a stream other than the edited one
        // would show as well.
        QCOMPARE(memcmp(&after, &before, sizeof after), 0);
    }

    // A new resolution, rate and bit rate reach the channel record, a live
    // window's statistics and picture size at once, and raise event 39.
    void streamChangesReachLiveVideo()
    {
        const CHN_ID cam = Channel(kCounterCam);
        QWidget window;
        window.resize(320, 180);
        window.show();
        const N_HWND h = Handle(window);
        Recorder events;
        // The recorder is attached before the settings change, so event 39 cannot pass unseen. It
        // lives on the stack and is detached at the end of the slot.
        QCOMPARE(svc()->AttachServiceEvent(&events, EVENT_GROUP_DEVICE), 0);
        QCOMPARE(svc()->AvPlayLive(cam, h, 0, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        int width = 0, height = 0;
        // An empty QSize stands for a failed call, so the macro keeps polling until the window has
        // a picture instead of comparing old values of width and height.
        QTRY_COMPARE(svc()->AvVideoGetPictureSize(h, width, height) == 0 ? QSize(width, height) : QSize(), QSize(1920, 1080));

        tagVideoStreamInfoList list;
        QCOMPARE(svc()->DevGetEncodeInfo(cam, list), 0);
        // main refers into list, so the writes below go out with the next store. Codec 1 comes
        // back as H.264 in the channel record.
        tagVideoStreamInfo& main = StreamOf(list, 0);
        main.nWidth = 1280;
        main.nHeight = 720;
        main.nFrameRate = 10;
        main.nBitRate = 1024;
        main.nEncodeFmt = 1;
        QCOMPARE(svc()->DevSetEncodeInfo(cam, list), 0);
        QVERIFY(events.Wait(39));
        QCOMPARE(events.Events().front().p1, static_cast<long long>(cam));

        QTRY_COMPARE(svc()->AvVideoGetPictureSize(h, width, height) == 0 ? QSize(width, height) : QSize(), QSize(1280, 720));
        // Starts at a value other than the expected 1, so a call that returns 0 without filling
        // type is noticed.
        int type = 3;
        QCOMPARE(svc()->AvVideoGetEncodeType(h, type), 0);
        QCOMPARE(type, 1);
        // The statistics cover the last two seconds of real time: once they
        // have passed, they hold only frames of the new settings.
        QTest::qWait(2500);
        CStreamStatBean stat;
        QCOMPARE(svc()->AvVideoGetStatistics(h, stat), 0);
        QVERIFY2(stat.nFrameRate >= 1 && stat.nFrameRate <= 11, qPrintable(QString::number(stat.nFrameRate)));
        // The expected bit rate follows the measured frame rate, not the 10 that was set. 1024000
        // bits over 10 frames are 102400 a frame, so 9 measured frames expect 921600 and pass
        // between 552960 and 1290240.
        const double expected = 1024000.0 * stat.nFrameRate / 10;
        QVERIFY2(stat.nBitRate > expected * 0.6 && stat.nBitRate < expected * 1.4, qPrintable(QString::number(stat.nBitRate)));

        // The channel record lists the streams that are on, as set.
        CChannelBean chn;
        QCOMPARE(svc()->GetChnInfo(cam, chn), 0);
        QCOMPARE(chn.oVideoChn.listStream.front().nWidth, 1280);
        QCOMPARE(chn.oVideoChn.listStream.front().strCodec, std::string("H.264"));
        QCOMPARE(chn.oVideoChn.listStream.size(), size_t(3));
        // The third stream may go off on its own; the refusal table covers switching stream 1 off
        // while the third is on. The record then lists two streams instead of three.
        StreamOf(list, 2).bEnable = 0;
        QCOMPARE(svc()->DevSetEncodeInfo(cam, list), 0);
        QCOMPARE(svc()->GetChnInfo(cam, chn), 0);
        QCOMPARE(chn.oVideoChn.listStream.size(), size_t(2));
        SVC_VERIFY(svc()->AvStopPlay(h));
        QCOMPARE(svc()->DetachServiceEvent(&events, EVENT_GROUP_DEVICE), 0);
    }

    // Picture settings change the drawn scene; mirroring flips it exactly.
    void pictureFollowsTheImageSettings()
    {
        const CHN_ID cam = Channel(kCounterCam);
        // The clock value from init in milliseconds. The same t goes into each frame, so what
        // differs between them comes from the settings.
        const long long t = 1700000000LL * 1000;
        const QImage plain = SimControl::RenderChannelFrame(cam, 0, t, 320, 180, "");
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(cam, img), 0);
        QCOMPARE(img.nBright, 128);
        QCOMPARE(img.nMirror, 0);

        img.nBright = 220;
        QCOMPARE(svc()->DevSetImageInfo(cam, img), 0);
        const QImage bright = SimControl::RenderChannelFrame(cam, 0, t, 320, 180, "");
        QVERIFY2(Luma(bright) > Luma(plain) + 40, qPrintable(QStringLiteral("%1 %2").arg(Luma(bright)).arg(Luma(plain))));

        // Brightness returns to 128 first, because the flipped frame is compared with plain and
        // has to match it exactly.
        img.nBright = 128;
        img.nMirror = 2; // flip horizontal
        QCOMPARE(svc()->DevSetImageInfo(cam, img), 0);
        const QImage flipped = SimControl::RenderChannelFrame(cam, 0, t, 320, 180, "");
        QCOMPARE(Difference(flipped, plain.mirrored(true, false)), 0.0);
        CImageBean back;
        QCOMPARE(svc()->DevGetImageInfo(cam, back), 0);
        QCOMPARE(back.nMirror, 2);

        // Out of range: refused, nothing changes.
        img.nContrast = 256;
        QCOMPARE(svc()->DevSetImageInfo(cam, img), 2);
        // Contrast is put back into range, so the second refusal can come only from the mirror
        // value 6. The reading afterwards must still show the flip stored earlier.
        img.nContrast = 128;
        img.nMirror = 6;
        QCOMPARE(svc()->DevSetImageInfo(cam, img), 2);
        QCOMPARE(svc()->DevGetImageInfo(cam, back), 0);
        QCOMPARE(back.nMirror, 2);
        QCOMPARE(back.nContrast, 128);
    }

    // A recorder's cameras share the low 32 bits of their ids: each keeps
    // its own settings.
    void recorderChannelsStayApart()
    {
        std::list<CChannelBean> cameras;
        QCOMPARE(svc()->DevGetChannelList(TestEnv::DeviceId("NVR Building A"), CHN_TYPE_VIDEO, 0, cameras), 0);
        // Cameras with a status other than 0 are dropped, as the settings of an off line camera
        // cannot be read. Two must remain to be compared.
        cameras.remove_if([](const CChannelBean& c) { return c.nStatus != 0; });
        QVERIFY(cameras.size() >= 2);
        const CHN_ID first = cameras.front().lChnId;
        const CHN_ID second = std::next(cameras.begin())->lChnId;
        // Confirms what the test rests on: with equal low halves, settings kept under a 32-bit id
        // would be shared by both cameras.
        QCOMPARE(first & 0xffffffffLL, second & 0xffffffffLL);
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(first, img), 0);
        img.nSaturation = 10;
        QCOMPARE(svc()->DevSetImageInfo(first, img), 0);
        tagVideoStreamInfoList list;
        QCOMPARE(svc()->DevGetEncodeInfo(first, list), 0);
        StreamOf(list, 0).nWidth = 1280;
        StreamOf(list, 0).nHeight = 720;
        QCOMPARE(svc()->DevSetEncodeInfo(first, list), 0);

        CImageBean other;
        QCOMPARE(svc()->DevGetImageInfo(second, other), 0);
        QCOMPARE(other.nSaturation, 128);
        // list is reused for both cameras. The second must still report 1920, then the first its
        // own 1280, so neither store has overwritten the other.
        QCOMPARE(svc()->DevGetEncodeInfo(second, list), 0);
        QCOMPARE(StreamOf(list, 0).nWidth, 1920u);
        QCOMPARE(svc()->DevGetEncodeInfo(first, list), 0);
        QCOMPARE(StreamOf(list, 0).nWidth, 1280u);
    }

    // Changing a camera's settings is device configuration: the operator
    // is refused and nothing is stored.
    void operatorCannotChangeSettings()
    {
        const CHN_ID cam = Channel(kCounterCam);
        tagVideoStreamInfoList list;
        QCOMPARE(svc()->DevGetEncodeInfo(cam, list), 0);
        CImageBean img;
        QCOMPARE(svc()->DevGetImageInfo(cam, img), 0);
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("operator"), 0);
        img.nBright = 10;
        QCOMPARE(svc()->DevSetImageInfo(cam, img), 2025);
        // The list goes back exactly as it was read, so 2025 comes from the missing right and not
        // from its contents.
        QCOMPARE(svc()->DevSetEncodeInfo(cam, list), 2025);
        QCOMPARE(svc()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->DevGetImageInfo(cam, img), 0);
        QCOMPARE(img.nBright, 128);
    }
};

CORVANE_TEST(TestDevConfig)
#include "tst_devconfig.moc"
