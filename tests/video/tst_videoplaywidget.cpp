/*
 * Checks a video surface widget in two ways. One test plays a channel into the surface's own
 * window and waits for a pulled frame; the others set state by hand, send mouse and wheel events
 * and read the outcome from the widget's members. Each test builds its own widget, so none depends
 * on what another left behind, and the one that needs the service asks for a fresh one first.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "video/videoplaywidget.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>

namespace {

// Fills three planes with one flat colour. U and V are halved both ways, so a 4 x 4 frame has 16 Y
// bytes and 4 bytes in each chroma plane; sides are expected to be even.
CVideoData Frame(int w, int h, int y, int u, int v)
{
    CVideoData d;
    d.nFrame = 1;
    d.nWidth = w;
    d.nHeight = h;
    d.baY = QByteArray(w * h, char(y));
    d.baU = QByteArray((w / 2) * (h / 2), char(u));
    d.baV = QByteArray((w / 2) * (h / 2), char(v));
    return d;
}

void Drag(QWidget& w, QPoint from, QPoint to)
{
    QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, from);
    // The move lists the left button as held, which is how Qt describes a drag; without it a
    // handler testing buttons() would see plain hovering.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, to);
}

void Wheel(QWidget& w, QPoint at, int delta)
{
    QWheelEvent ev(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &ev);
}

} // namespace

// The self-painted surface: frame checks, colour conversion, geometry,
// client-side zoom and the motion grid.
class TestVideoPlayWidget : public QObject
{
    Q_OBJECT
private slots:
    // The limit is the pixel count, not either side: 4096 x 3072 and 8192 x 1536 both come to
    // 12582912 and pass, while 4098 x 3072 has 6144 more and fails.
    void frameChecks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("ySize");
        QTest::addColumn<int>("uvSize");
        QTest::addColumn<bool>("usable");
        QTest::newRow("704 x 576") << 704 << 576 << 704 * 576 << 352 * 288 << true;
        QTest::newRow("4096 x 3072") << 4096 << 3072 << 4096 * 3072 << 2048 * 1536 << true;
        QTest::newRow("wider but within the buffer") << 8192 << 1536 << 8192 * 1536 << 4096 * 768 << true;
        QTest::newRow("above the buffer") << 4098 << 3072 << 4098 * 3072 << 2049 * 1536 << false;
        QTest::newRow("odd width") << 703 << 576 << 703 * 576 << 351 * 288 << false;
        QTest::newRow("odd height") << 704 << 575 << 704 * 575 << 352 * 287 << false;
        QTest::newRow("Y plane short") << 704 << 576 << 704 * 575 << 352 * 288 << false;
        QTest::newRow("chroma short") << 704 << 576 << 704 * 576 << 352 * 287 << false;
        QTest::newRow("negative size") << -2 << 576 << 0 << 0 << false;
        // The product is 2 to the power of 32, which is 0 in 32 bits and would match the empty
        // planes.
        QTest::newRow("size overflowing 32 bits") << 65536 << 65536 << 0 << 0 << false;
    }
    void frameChecks()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, ySize);
        QFETCH(int, uvSize);
        CVideoData d;
        d.nFrame = 1;
        d.nWidth = width;
        d.nHeight = height;
        d.baY.resize(ySize);
        d.baU.resize(uvSize);
        d.baV.resize(uvSize);
        QTEST(VideoPlayWidget::IsFrameUsable(d), "usable");
    }

    // Frames come from the service's pull mode of the surface's own window;
    // the picture shown is the frame converted back to RGB.
    void pullsFramesOfItsOwnWindow()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        VideoPlayWidget surface;
        surface.resize(352, 288);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        const N_HWND handle = reinterpret_cast<N_HWND>(surface.winId());
        // Channel 1 of the first recorder (the device id rides in the low 32 bits).
        const CHN_ID chn = (1LL << 32) | 1;
        QCOMPARE(CServiceManager::GetInstance()->AvPlayLive(chn, handle, 2, 0, 0, static_cast<tagWndPlayType>(3)), 0);
        surface.StartVideo();
        QTRY_VERIFY_WITH_TIMEOUT(surface.bHasFrame || surface.nVideoWidth > 0, 10000);
        QVERIFY(surface.nVideoWidth > 0 && surface.nVideoWidth <= 4096);
        QVERIFY(surface.nVideoWidth % 2 == 0 && surface.nVideoHeight % 2 == 0);
        QVERIFY(surface.pRgbBuf != nullptr);
        surface.StopVideo();
        QVERIFY(surface.pRgbBuf == nullptr);
        QCOMPARE(surface.bHasFrame, 0);
        CodeNotChecked(CServiceManager::GetInstance()->AvStopPlay(handle));
    }

    // Y runs from 16 to 235 and 128 is neutral chroma. Grey 126 gives (126 - 16) x 255 / 219 =
    // 128; Y 0 comes out near -19 and has to be clamped, not wrapped to a light tone.
    void conversion_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::addColumn<QColor>("rgb");
        QTest::newRow("black") << 16 << 128 << 128 << QColor(0, 0, 0);
        QTest::newRow("white") << 235 << 128 << 128 << QColor(255, 255, 255);
        QTest::newRow("grey") << 126 << 128 << 128 << QColor(128, 128, 128);
        QTest::newRow("red") << 81 << 90 << 240 << QColor(255, 0, 0);
        QTest::newRow("below black clamps") << 0 << 128 << 128 << QColor(0, 0, 0);
    }
    void conversion()
    {
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        QFETCH(QColor, rgb);
        VideoPlayWidget w;
        w.SetVideoData(Frame(4, 4, y, u, v));
        // ConvertYuvToRgb() is called directly here, so the size and the output buffer it works on
        // are set first.
        w.nVideoWidth = w.nVideoHeight = 4;
        w.pRgbBuf = new uchar[VideoPlayWidget::kBufferBytes];
        w.ConvertYuvToRgb();
        const QColor first(w.pRgbBuf[0], w.pRgbBuf[1], w.pRgbBuf[2]);
        QVERIFY2(qAbs(first.red() - rgb.red()) <= 1 && qAbs(first.green() - rgb.green()) <= 1
                     && qAbs(first.blue() - rgb.blue()) <= 1,
                 qPrintable(first.name()));
        // Packed rows of 3 x width bytes: the last pixel sits at byte 45.
        QCOMPARE(QColor(w.pRgbBuf[45], w.pRgbBuf[46], w.pRgbBuf[47]), first);
    }

    // The wide surface is filled by height: 600 x 1920 / 1080 = 1066 without the fraction, and
    // (800 - 1066) / 2 = -133 cuts both sides. The tall one is filled by width: 600 x 1080 / 1920
    // = 337, leaving (800 - 337) / 2 = 231.5 above and below.
    void keepAspectGeometry_data()
    {
        QTest::addColumn<QSize>("surface");
        QTest::addColumn<QRectF>("source");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("wide surface") << QSize(800, 600) << QRectF(0, 0, 1066, 600) << QPointF(-133, 0);
        QTest::newRow("tall surface") << QSize(600, 800) << QRectF(0, 0, 600, 337) << QPointF(0, 231.5);
    }
    void keepAspectGeometry()
    {
        QFETCH(QSize, surface);
        VideoPlayWidget w;
        w.resize(surface);
        w.SetScaleMode(1);
        w.nVideoWidth = 1920;
        w.nVideoHeight = 1080;
        w.grab();
        QTEST(w.rcSource, "source");
        QTEST(w.ptOffset, "offset");
    }

    void keepAspectBeforeTheFirstFrame()
    {
        VideoPlayWidget w;
        w.resize(320, 240);
        w.SetScaleMode(1);
        w.grab(); // no frame size yet: drawn stretched, nothing divided by zero
        QCOMPARE(w.rcSource, QRectF(0, 0, 320, 240));
    }

    void dragToZoomThenPan()
    {
        VideoPlayWidget w;
        w.resize(800, 600);
        // A hidden widget keeps its resize event pending until it is shown or grabbed. A resize
        // resets factor and pan, so the event is brought out before the drag.
        w.grab();
        w.OnSetDigitalZoom(true);
        Drag(w, QPoint(100, 100), QPoint(300, 250));
        // The dragged box is 200 x 150, so 800 / 200 = 4 across and 600 / 150 = 4 down. Its corner
        // at 100 moves to 100 x 4 = 400, which is the pan.
        QCOMPARE(w.dZoom, 4.0);
        QCOMPARE(w.ptPan, QPointF(400, 400));
        QCOMPARE(w.bZoomed, 1);
        QCOMPARE(w.rcDrag, QRectF(0, 0, 0, 0));

        // Pan drags keep the visible part inside the scaled picture.
        Drag(w, QPoint(400, 300), QPoint(-5000, -5000));
        // The upper limit is the scaled size less the surface: 800 x 4 - 800 = 2400 and 600 x 4 -
        // 600 = 1800. The pan runs against the mouse.
        QCOMPARE(w.ptPan, QPointF(2400, 1800));
        Drag(w, QPoint(400, 300), QPoint(5000, 5000));
        QCOMPARE(w.ptPan, QPointF(0, 0));

        w.OnSetDigitalZoom(false);
        QCOMPARE(w.dZoom, 1.0);
        QCOMPARE(w.bZoomed, 0);
    }

    void zoomIsHeldAtTwenty()
    {
        VideoPlayWidget w;
        w.resize(800, 600);
        w.grab();
        w.OnSetDigitalZoom(true);
        // A box of 10 x 10 asks for 80 across and 60 down, both past the limit.
        Drag(w, QPoint(10, 10), QPoint(20, 20));
        QCOMPARE(w.dZoom, 20.0);
    }

    // With both modes on, digital zoom takes the click: the empty box changes no factor, and the
    // signal a click raises in 3D mode alone does not come.
    void clickWithoutDragKeepsState()
    {
        VideoPlayWidget w;
        w.resize(800, 600);
        w.grab();
        w.OnSetDigitalZoom(true);
        w.OnSet3DZoom(true);
        QSignalSpy spy(&w, &VideoPlayWidget::do3DZoomSignal);
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QCOMPARE(w.dZoom, 1.0);
        QCOMPARE(w.bZoomed, 0);
        QCOMPARE(spy.count(), 0);
    }

    void threeDZoomEmitsOnEveryRelease()
    {
        VideoPlayWidget w;
        w.resize(800, 600);
        w.OnSet3DZoom(true);
        QSignalSpy spy(&w, &VideoPlayWidget::do3DZoomSignal);
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toPoint(), QPoint(30, 40));
        QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(30, 40));
        // The right press records no start, and that of the earlier left press is not kept, so the
        // start reads (0, 0). The end is passed on unclamped, even outside the 800 x 600 surface.
        QTest::mouseClick(&w, Qt::RightButton, Qt::NoModifier, QPoint(900, 700));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toPoint(), QPoint(0, 0));
        QCOMPARE(spy.at(1).at(1).toPoint(), QPoint(900, 700));
    }

    void wheelSteps()
    {
        VideoPlayWidget w;
        w.resize(800, 600);
        w.grab();
        Wheel(w, QPoint(400, 300), -120);
        QCOMPARE(w.dZoom, 1.0); // no digital zoom: nothing
        w.OnSetDigitalZoom(true);
        Wheel(w, QPoint(400, 300), 120);
        QCOMPARE(w.dZoom, 1.0);
        QCOMPARE(w.bZoomed, 1); // pan state even at 1.0
        Wheel(w, QPoint(400, 300), -120);
        QVERIFY(qAbs(w.dZoom - 1.07) < 1e-9);
        QVERIFY(w.ptPan.x() >= 0 && w.ptPan.x() <= 800 * 1.07 - 800 + 1e-9);
        // The point under the cursor stays put: 400 x 1.07 - 28 = 400.
        QVERIFY(qAbs(w.ptPan.x() - 400 * 0.07) < 1e-6);
    }

    void resizeResetsFactorAndPan()
    {
        VideoPlayWidget w;
        w.resize(800, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.OnSetDigitalZoom(true);
        Drag(w, QPoint(100, 100), QPoint(300, 250));
        w.resize(640, 480);
        QCOMPARE(w.dZoom, 1.0);
        QCOMPARE(w.ptPan, QPointF(0, 0));
        QCOMPARE(w.bZoomed, 1);
    }

    // The grid has 18 rows of 22 cells, indexed row first, so a cell is 704 / 22 = 576 / 18 = 32
    // pixels. QRect corners are inclusive: a cell ends on the first pixel line of the next, and
    // the last one stops at 703 and 575 to stay inside.
    void motionGridCells()
    {
        VideoPlayWidget w;
        w.resize(704, 576);
        w.grab();
        w.SetMotionDetect(true);
        QCOMPARE(w.rcCells[0][0], QRect(QPoint(0, 0), QPoint(32, 32)));
        QCOMPARE(w.rcCells[17][21], QRect(QPoint(672, 544), QPoint(703, 575)));
        QCOMPARE(w.rcCells[5][6].left(), w.rcCells[5][5].right()); // neighbours share edges
    }
};

CORVANE_TEST(TestVideoPlayWidget)
#include "tst_videoplaywidget.moc"
