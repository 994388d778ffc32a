#include "mediatest.h"
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QCryptographicHash>
#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

using namespace MediaTest;

// Generated pictures: a function of channel, stream and media time; what a
// window shows is that picture; windows showing one channel share it.
class TestMediaRender : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    static QByteArray Hash(const QImage& img)
    {
        return QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())),
                                        QCryptographicHash::Sha1);
    }
    const long long kT = 1700000000LL; // a fixed media time (seconds)

private slots:
    void init()
    {
        SimControl::SetClock(0);
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::SetClock(0); }

    void frameIsAFunctionOfChannelAndTime()
    {
        const CHN_ID chn = Channel(kCounterCam);
        const QImage a = SimControl::RenderChannelFrame(chn, 0, kT * 1000, 320, 180, "LIVE");
        QCOMPARE(a.size(), QSize(320, 180));
        const QByteArray h = Hash(a);
        QCOMPARE(Hash(SimControl::RenderChannelFrame(chn, 0, kT * 1000, 320, 180, "LIVE")), h);
        // A fresh site built from the same description draws the same picture.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(Hash(SimControl::RenderChannelFrame(chn, 0, kT * 1000, 320, 180, "LIVE")), h);
        // Time moves the people and vehicles; the scene itself stays.
        const QImage later = SimControl::RenderChannelFrame(chn, 0, kT * 1000 + 4000, 320, 180, "LIVE");
        QVERIFY(Hash(later) != h);
        int moved = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x)
                moved += a.pixel(x, y) != later.pixel(x, y);
        QVERIFY2(moved > 50 && moved < 320 * 180 / 3, qPrintable(QString::number(moved)));
        // The sky at the top centre belongs to the channel, not to the time.
        QCOMPARE(a.pixel(160, 40), later.pixel(160, 40));
        // Another channel is another scene.
        const QImage other = SimControl::RenderChannelFrame(Channel(kPtzDome), 0, kT * 1000, 320, 180, "LIVE");
        QVERIFY(other.pixel(160, 40) != a.pixel(160, 40));
        // The marker is drawn at the top right only.
        const QImage plain = SimControl::RenderChannelFrame(chn, 0, kT * 1000, 320, 180, "");
        bool rightDiffers = false, leftSame = true;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) {
                if (plain.pixel(x, y) == a.pixel(x, y))
                    continue;
                if (x > 160 && y < 40)
                    rightDiffers = true;
                else
                    leftSame = false;
            }
        QVERIFY(rightDiffers);
        QVERIFY(leftSame);
        QVERIFY(SimControl::RenderChannelFrame(Channel(kCounterCam, 7), 0, kT * 1000, 320, 180, "").isNull());
    }

    void windowShowsTheFrameOfTheMediaTime()
    {
        SimControl::SetClock(kT);
        QWidget window;
        window.resize(320, 180);
        window.show();
        const N_HWND h = Handle(window);
        const CHN_ID chn = Channel(kCounterCam);
        QCOMPARE(svc()->AvPlayLive(chn, h, 0, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QTRY_VERIFY(SimControl::VideoSurface(h) != nullptr);
        QImage shown;
        long long ms = 0;
        // Drawn at the surface's size once the surface exists.
        QTRY_VERIFY(SimControl::SurfaceFrame(h, shown, &ms) && shown.size() == QSize(320, 180));
        QCOMPARE(ms, kT * 1000);
        const QImage expected = SimControl::RenderChannelFrame(chn, 0, kT * 1000, 320, 180, "LIVE");
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(Hash(shown.convertToFormat(QImage::Format_RGB32)), Hash(expected));
        // The surface paints it one to one.
        QWidget* surface = qobject_cast<QWidget*>(SimControl::VideoSurface(h));
        const QList<QPoint> probes{QPoint(5, 5), QPoint(160, 90), QPoint(300, 170)};
        // The surface paints on its own turn of the event loop.
        QTRY_VERIFY([&] {
            const QImage g = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (const QPoint& p : probes)
                if (QColor(g.pixel(p)) != QColor(expected.pixel(p)))
                    return false;
            return true;
        }());
        const QImage grabbed = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QPoint& p : {QPoint(5, 5), QPoint(160, 90), QPoint(300, 170)})
            QCOMPARE(QColor(grabbed.pixel(p)), QColor(expected.pixel(p)));
        // Moving the clock moves the picture.
        SimControl::AdvanceClock(3);
        QTRY_VERIFY(SimControl::SurfaceFrame(h, shown, &ms) && ms == (kT + 3) * 1000);
        SVC_VERIFY(svc()->AvStopPlay(h));
    }

    void windowsShowingOneChannelShareTheirFrames()
    {
        SimControl::SetClock(kT);
        QWidget a, b;
        a.resize(300, 170);
        b.resize(300, 170);
        a.show();
        b.show();
        const CHN_ID chn = Channel(kCounterCam);
        QCOMPARE(svc()->AvPlayLive(chn, Handle(a), 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QCOMPARE(svc()->AvPlayLive(chn, Handle(b), 1, 0, 1, WND_PLAY_TYPE_LIVE), 0);
        QImage fa, fb;
        QTRY_VERIFY(SimControl::SurfaceFrame(Handle(a), fa) && SimControl::SurfaceFrame(Handle(b), fb) && fa.size() == fb.size());
        // Once both are drawn at their window's size: one picture, drawn once.
        QTRY_VERIFY_WITH_TIMEOUT(SimControl::SurfaceFrame(Handle(a), fa) && SimControl::SurfaceFrame(Handle(b), fb)
                                     && fa.cacheKey() == fb.cacheKey(),
                                 15000);
        SVC_VERIFY(svc()->AvStopPlay(Handle(a)));
        SVC_VERIFY(svc()->AvStopPlay(Handle(b)));
    }
};

CORVANE_TEST(TestMediaRender)
#include "tst_media_render.moc"
