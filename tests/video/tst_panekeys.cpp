// Where an arrow key moves the selected window, on layouts drawn as
// rectangles: the values stated per row, not computed from the grid.
#include "testmain.h"

#include "video/panekeys.h"

#include <QtTest/QtTest>

namespace {

// A grid of nRows x nCols cells of 100 x 100, row by row.
QVector<QRect> Grid(int nRows, int nCols)
{
    QVector<QRect> rects;
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c)
            rects << QRect(c * 100, r * 100, 100, 100);
    return rects;
}

// One window of 2 x 2 cells at the top left and five around it (a "1 + 5" layout).
QVector<QRect> OnePlusFive()
{
    return {QRect(0, 0, 200, 200), QRect(200, 0, 100, 100), QRect(200, 100, 100, 100),
            QRect(0, 200, 100, 100), QRect(100, 200, 100, 100), QRect(200, 200, 100, 100)};
}

} // namespace

class TestPaneKeys : public QObject
{
    Q_OBJECT
private slots:
    void arrowGoesToTheWindowThatWay_data()
    {
        QTest::addColumn<QVector<QRect>>("panes");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("2x2 right") << Grid(2, 2) << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("2x2 down") << Grid(2, 2) << 1 << int(Qt::Key_Down) << 3;
        QTest::newRow("2x2 left") << Grid(2, 2) << 3 << int(Qt::Key_Left) << 2;
        QTest::newRow("2x2 up") << Grid(2, 2) << 2 << int(Qt::Key_Up) << 0;
        QTest::newRow("no wrap at the right edge") << Grid(2, 2) << 1 << int(Qt::Key_Right) << -1;
        QTest::newRow("no wrap at the top") << Grid(2, 2) << 0 << int(Qt::Key_Up) << -1;
        QTest::newRow("3x3 middle right") << Grid(3, 3) << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("3x3 middle up") << Grid(3, 3) << 4 << int(Qt::Key_Up) << 1;
        // The big window: the upper of the two beside it, the left one below.
        QTest::newRow("1+5 big right") << OnePlusFive() << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("1+5 big down") << OnePlusFive() << 0 << int(Qt::Key_Down) << 3;
        QTest::newRow("1+5 small back left") << OnePlusFive() << 2 << int(Qt::Key_Left) << 0;
        QTest::newRow("1+5 bottom up to the big") << OnePlusFive() << 4 << int(Qt::Key_Up) << 0;
        // Beside it before only further that way: from 3 (bottom left) right is 4, not 2.
        QTest::newRow("1+5 bottom right") << OnePlusFive() << 3 << int(Qt::Key_Right) << 4;
        QTest::newRow("not an arrow") << Grid(2, 2) << 0 << int(Qt::Key_Tab) << -1;
    }
    void arrowGoesToTheWindowThatWay()
    {
        QFETCH(QVector<QRect>, panes);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QCOMPARE(PaneKeys::PaneInDirection(panes, from, key), to);
    }

    // Windows not shown (empty rectangles) are passed over, and one not
    // shown has nowhere to go.
    void hiddenWindowsArePassedOver()
    {
        QVector<QRect> panes = Grid(1, 3);
        panes[1] = QRect();
        QCOMPARE(PaneKeys::PaneInDirection(panes, 0, Qt::Key_Right), 2);
        QCOMPARE(PaneKeys::PaneInDirection(panes, 1, Qt::Key_Right), -1);
        QCOMPARE(PaneKeys::PaneInDirection(panes, 7, Qt::Key_Right), -1);
    }
};

CORVANE_TEST(TestPaneKeys)
#include "tst_panekeys.moc"
