// Where a window goes when its screen's free area is smaller than the
// window or the window would run over its edge: the monitor test checks the
// same on three real monitors at twice the scale.

#include "testmain.h"

#include "core/screenplace.h"

#include <QtTest/QtTest>

class TestScreenPlace : public QObject
{
    Q_OBJECT
private slots:
    void fitWindow_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("wished");
        QTest::addColumn<QRect>("fitted");
        // The free area of a 1920 x 1080 monitor at twice the scale, the
        // second from the left, with a panel of 20 at its top.
        const QRect second(960, 20, 960, 520);
        QTest::newRow("fits: kept") << second << QRect(1000, 40, 640, 400) << QRect(1000, 40, 640, 400);
        QTest::newRow("fits at the very edges") << second << QRect(960, 20, 960, 520) << QRect(960, 20, 960, 520);
        QTest::newRow("over the right edge: moved left") << second << QRect(1700, 100, 400, 300) << QRect(1520, 100, 400, 300);
        QTest::newRow("over the bottom: moved up") << second << QRect(1000, 400, 400, 300) << QRect(1000, 240, 400, 300);
        QTest::newRow("left of the area: moved right") << second << QRect(900, 100, 400, 300) << QRect(960, 100, 400, 300);
        QTest::newRow("above the panel: moved down") << second << QRect(1000, 0, 400, 300) << QRect(1000, 20, 400, 300);
        QTest::newRow("too wide: cut, height kept") << second << QRect(1100, 50, 1164, 400) << QRect(960, 50, 960, 400);
        QTest::newRow("too tall: cut, width kept") << second << QRect(1100, 50, 600, 708) << QRect(1100, 20, 600, 520);
        QTest::newRow("larger both ways: the area") << second << QRect(1200, 300, 1024, 768) << second;
    }
    void fitWindow()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, wished);
        QFETCH(QRect, fitted);
        QCOMPARE(ScreenPlace::FitWindow(area, wished), fitted);
    }

    // A window larger than its screen is made to fit with its least size
    // lowered (else the window system keeps it large); one that fits keeps
    // its least size and its place.
    void keepOnScreenLowersTheLeastSize()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        QWidget big;
        big.setMinimumSize(area.width() + 200, area.height() + 100);
        big.setGeometry(area.left() + 50, area.top() + 40, area.width() + 200, area.height() + 100);
        ScreenPlace::KeepOnScreen(&big);
        QCOMPARE(big.geometry(), area);
        QVERIFY(big.minimumWidth() <= area.width() && big.minimumHeight() <= area.height());

        QWidget small;
        small.setMinimumSize(200, 100);
        const QRect place(area.left() + 10, area.top() + 10, 300, 200);
        small.setGeometry(place);
        ScreenPlace::KeepOnScreen(&small);
        QCOMPARE(small.geometry(), place);
        QCOMPARE(small.minimumSize(), QSize(200, 100));
    }
};

CORVANE_TEST(TestScreenPlace)
#include "tst_screenplace.moc"
