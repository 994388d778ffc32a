// The map view's arithmetic: fitting a picture, the navigator thumbnail, the
// navigator rectangle for a view position and back, and where a dragged
// marker stops at the picture's edges.
#include "testmain.h"

#include "emap/maplogic.h"

#include <QtTest/QtTest>

namespace MapLogicTests {

// Feeds fixed numbers to the MapLogic functions and compares the answers, without creating a map
// view. Qt Test runs a slot once per row of the slot with the same name plus _data, and QFETCH
// finds each value by column name and type, so a column and its QFETCH must change together. The
// class has no fields, so no slot depends on another having run.
class TestMapLogic : public QObject
{
    Q_OBJECT

private slots:
    // One step scales by 1.02, and the answer is the smallest whole number of steps that brings
    // both sides inside the view. For 1000 x 500 in 800 x 600 the width ratio 1.25 decides:
    // 1.02^11 is about 1.243, too little, so 12.
    void fitSteps_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<int>("minSteps");
        QTest::addColumn<int>("steps");
        QTest::newRow("width dominates") << QSizeF(1000, 500) << QSizeF(800, 600) << 0 << 12;
        QTest::newRow("same with reset") << QSizeF(1000, 500) << QSizeF(800, 600) << 1 << 12;
        // A ratio of 2 needs just over 35 steps (1.02^35 is about 1.9999), so this row catches
        // rounding to nearest instead of up.
        QTest::newRow("height dominates") << QSizeF(600, 1200) << QSizeF(800, 600) << 0 << 36;
        QTest::newRow("smaller, opened") << QSizeF(400, 300) << QSizeF(800, 600) << 0 << 0;
        // minSteps is a lower bound, not an addition: it lifts 0 to 1 here but leaves the 12 above
        // alone.
        QTest::newRow("smaller, reset") << QSizeF(400, 300) << QSizeF(800, 600) << 1 << 1;
        QTest::newRow("exact fit") << QSizeF(800, 600) << QSizeF(800, 600) << 0 << 0;
    }
    void fitSteps()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSizeF, view);
        QFETCH(int, minSteps);
        QFETCH(int, steps);
        QCOMPARE(MapLogic::FitSteps(picture.width(), picture.height(), view.width(), view.height(), minSteps), steps);
    }

    // The thumbnail keeps the picture's proportions within 280 x 210. The tighter side sets the
    // scale: 600 x 1200 is limited by 210 / 1200 = 0.175, which gives 105 x 210.
    void thumbnailSize_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QSizeF>("thumb");
        QTest::newRow("landscape") << QSizeF(1600, 1000) << QSizeF(280, 175);
        QTest::newRow("portrait") << QSizeF(600, 1200) << QSizeF(105, 210);
        QTest::newRow("4:3") << QSizeF(800, 600) << QSizeF(280, 210);
    }
    void thumbnailSize()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QSizeF, thumb);
        QCOMPARE(MapLogic::ThumbnailSize(picture.width(), picture.height()), thumb);
    }

    // View position to rectangle, and the rectangle back to the same
    // scroll value.
    void navigatorMapsBothWays()
    {
        const QSizeF thumb(280, 175); // 1600 x 1000 picture
        const QSizeF fit(1600 / std::pow(1.02, 24), 1000 / std::pow(1.02, 24));
        // Zoom 400 is full size, so 24 steps below it is 376, matching the power of 1.02 in fit.
        const int fitZoom = 376;
        MapLogic::Scroll h{300, -100, 700};
        MapLogic::Scroll v{0, 0, 0};
        // Not zoomed in beyond the fit: the whole thumbnail.
        QCOMPARE(MapLogic::NavigatorRect(376, fitZoom, thumb, fit, QSizeF(1000, 640), h, v), QRectF(0, 17.5, 280, 175));

        const QRectF r = MapLogic::NavigatorRect(420, fitZoom, thumb, fit, QSizeF(1000, 640), h, v);
        // 20 steps past the fit: the view's 1000 of 1600 x 1.02^20 shown
        // picture units, at 300 of the scroll range -100 to 700.
        QVERIFY2(qAbs(r.width() - 117.769983) < 1e-5, qPrintable(QString::number(r.width(), 'f', 6)));
        QCOMPARE(r.y(), 17.5); // no vertical range: the top
        // The rectangle can travel 280 - 117.77 = 162.23, and the scroll value is (300 + 100) /
        // 800 = half way, hence 81.115.
        QVERIFY2(qAbs(r.x() - 81.115008) < 1e-5, qPrintable(QString::number(r.x(), 'f', 6)));
        QCOMPARE(MapLogic::ScrollFromNavigator(r.x(), thumb.width(), r.width(), h.min, h.max), 300);
        // A rectangle as wide as the thumbnail has nothing to scroll.
        QCOMPARE(MapLogic::ScrollFromNavigator(0, 280, 280, -100, 700), -100);
    }

    void navigatorRectStaysOnTheThumbnail_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QPointF>("move");
        QTest::addColumn<QSizeF>("thumb");
        QTest::addColumn<QRectF>("moved");
        // A 150 high thumbnail is centred in 210, so it starts at y = 30 and ends at 180; a 60
        // high rectangle stops at 120.
        QTest::newRow("down to the bottom") << QRectF(50, 40, 100, 60) << QPointF(0, 200) << QSizeF(280, 150) << QRectF(50, 120, 100, 60);
        QTest::newRow("past the left edge") << QRectF(20, 30, 100, 60) << QPointF(-50, 0) << QSizeF(280, 150) << QRectF(0, 30, 100, 60);
        QTest::newRow("inside") << QRectF(20, 40, 100, 60) << QPointF(10, 5) << QSizeF(280, 150) << QRectF(30, 45, 100, 60);
        QTest::newRow("whole thumbnail") << QRectF(87.5, 0, 105, 210) << QPointF(30, 30) << QSizeF(105, 210) << QRectF(87.5, 0, 105, 210);
    }
    void navigatorRectStaysOnTheThumbnail()
    {
        QFETCH(QRectF, rect);
        QFETCH(QPointF, move);
        QFETCH(QSizeF, thumb);
        QFETCH(QRectF, moved);
        QCOMPARE(MapLogic::MoveNavigatorRect(rect, move.x(), move.y(), thumb), moved);
    }

    void draggedMarkerStopsAtTheEdges_data()
    {
        QTest::addColumn<QPointF>("cursor"); // in item coordinates, item at (100, 50)
        QTest::addColumn<bool>("outside");
        QTest::addColumn<QPointF>("pos");
        // Scene (-400, -300, 800, 600), icon 20 x 20.
        QTest::newRow("inside") << QPointF(10, 10) << false << QPointF();
        QTest::newRow("past the right edge") << QPointF(320, 30) << true << QPointF(380, 80);
        QTest::newRow("past the left edge") << QPointF(-520, 30) << true << QPointF(-420, 80);
        // Item coordinates become scene ones by adding the item's position: y is 260 + 50 = 310,
        // past 300, so the icon stops at 300 - 20 = 280. x is within bounds and follows the cursor
        // to 5 + 100 = 105.
        QTest::newRow("past the bottom") << QPointF(5, 260) << true << QPointF(105, 280);
        QTest::newRow("past the top right") << QPointF(320, -360) << true << QPointF(380, -320);
    }
    void draggedMarkerStopsAtTheEdges()
    {
        QFETCH(QPointF, cursor);
        QFETCH(bool, outside);
        QFETCH(QPointF, pos);
        QPointF got;
        QCOMPARE(MapLogic::DragOutside(QRectF(-400, -300, 800, 600), QSizeF(20, 20), QPointF(100, 50), cursor, got), outside);
        // The position is compared only for a cursor outside the scene; the inside row carries
        // just a placeholder.
        if (outside)
            QCOMPARE(got, pos);
    }
};

CORVANE_TEST(TestMapLogic)

} // namespace MapLogicTests

#include "tst_maplogic.moc"
