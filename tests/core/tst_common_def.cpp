/*
 * Pins the constants and the integer conversion of core/common_def.h, so that a changed set
 * member, colour or text shows up as a failure. The tests share no state and need no window or
 * service; the conversion runs once per data row.
 */
#include "testmain.h"

#include "core/common_def.h"

#include <QtTest/QtTest>

#include <climits>

class TestCommonDef : public QObject
{
    Q_OBJECT
private slots:
    void deviceTypeSets()
    {
        QCOMPARE(DEV_TYPE_SET_A.size(), 16);
        QCOMPARE(DEV_TYPE_SET_B.size(), 8);
        QCOMPARE(DEV_TYPE_SET_C.size(), 17);
        QVERIFY(DEV_TYPE_SET_C.contains(32));
        QVERIFY(!DEV_TYPE_SET_A.contains(32));
        // Tested by value, not as bit masks.
        for (int type : {12288, 4096, 8192, 36868, 36869}) {
            QVERIFY(DEV_TYPE_SET_A.contains(type));
            QVERIFY(DEV_TYPE_SET_C.contains(type));
        }
        // 4097 contains the bit of member 4096, so a masked test would accept it.
        QVERIFY(!DEV_TYPE_SET_A.contains(4096 | 1));
        QVERIFY(DEV_TYPE_SET_A.contains(DEV_TYPE_SET_B));
        // subtract() changes its set, hence the copy. With sizes 17 and 16, a remainder of just 32
        // proves that C is A plus 32.
        QCOMPARE(QSet<int>(DEV_TYPE_SET_C).subtract(DEV_TYPE_SET_A), QSet<int>{32});
    }

    void fixedColours()
    {
        QCOMPARE(CLR_ROW_CURRENT.name().toUpper(), QStringLiteral("#4F6381"));
        QCOMPARE(CLR_CELL_SELECTED.name().toUpper(), QStringLiteral("#5098E0"));
        QCOMPARE(CLR_LAYOUT_GRID.name().toUpper(), QStringLiteral("#995C1F"));
        QCOMPARE(CLR_TARGET_FRAME.alpha(), 255);
        QCOMPARE(CLR_TRANSPARENT.alpha(), 0);
        // rgb() reports an opaque alpha, so the mask leaves only red, green and blue.
        QCOMPARE(CLR_TRANSPARENT.rgb() & 0xFFFFFF, 0u);
    }

    void toStdString_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -12 << QStringLiteral("-12");
        QTest::newRow("zero") << 0 << QStringLiteral("0");
        QTest::newRow("positive") << 7 << QStringLiteral("7");
        // INT_MIN has no positive counterpart in int, so a conversion that negates first would
        // overflow here.
        QTest::newRow("smallest") << INT_MIN << QStringLiteral("-2147483648");
        QTest::newRow("largest") << INT_MAX << QStringLiteral("2147483647");
    }

    void toStdString()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ToStdString(value)), text);
    }
};

CORVANE_TEST(TestCommonDef)
#include "tst_common_def.moc"
