/*
 * Pins the log texts that TxtLogStr hands out by number: which codes have a text, the exact
 * wording of the ones easily mistyped, which codes share a wording, and how a caller fills the
 * markers. The tests look texts up through the one shared instance and change nothing in it, so
 * they need no setup and no fixed order.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/txtlogstr.h"

#include <QtTest/QtTest>

class TestTxtLogStr : public QObject
{
    Q_OBJECT
private slots:
    void codesWithoutText()
    {
        TxtLogStr* texts = TxtLogStr::GetInstance();
        QCOMPARE(texts, TxtLogStr::GetInstance());
        int filled = 0;
        for (int code = -5; code <= 200; ++code)
            filled += texts->GetLogText(code).isEmpty() ? 0 : 1;
        // The scan runs past both ends of the table. Codes 0 to 125 are 126 numbers and 113 has no
        // text, which leaves 125. A text added or lost anywhere from -5 to 200 changes the count.
        QCOMPARE(filled, 125);
        for (int code : {113, 126, -1})
            QVERIFY(texts->GetLogText(code).isEmpty());
    }

    // The texts whose exact form is easy to get wrong.
    void exactTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "User %1 login, result: succeeded";
        QTest::newRow("1") << 1 << "User %1 login, result: failed, cause: incorrect password (%2)";
        QTest::newRow("45") << 45 << "start playback(%1)(start time:%2 %3, end time:%4 %5)";
        QTest::newRow("63 blank before the bracket") << 63 << "activate preset (%2) for device [%1]";
        QTest::newRow("64 trailing blank") << 64 << "set home position(%2) for device[%1] ";
        QTest::newRow("68 trailing blank") << 68 << "start recording patrol route(%2) for device[%1] ";
        QTest::newRow("69 trailing blank") << 69 << "stop recording patrol route(%2) for device[%1] ";
        QTest::newRow("70 trailing blank") << 70 << "start patrol route(%2) for device[%1] ";
        QTest::newRow("71 trailing blank") << 71 << "stop patrol route(%2) for device[%1] ";
        QTest::newRow("75 capitals") << 75 << "set System Time(%2) for device[%1]";
        QTest::newRow("76 capitals, trailing blank") << 76 << "set NTP Server(%2) for device[%1] ";
        QTest::newRow("36 capitals") << 36 << "add Storage Device(%1)";
        QTest::newRow("95 blank before the bracket") << 95 << "add hot spot (%1)";
        QTest::newRow("96") << 96 << "delete hot spot(%1)";
        QTest::newRow("112") << 112 << "modify the system configuration (Prevention)";
        QTest::newRow("114") << 114 << "modify the system configuration (File Management)";
        QTest::newRow("116") << 116 << "change appearance";
        QTest::newRow("124") << 124 << "alarm triggered playing on video wall(%1)";
    }
    void exactTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(TxtLogStr::GetInstance()->GetLogText(code), text);
    }

    void sharedTexts()
    {
        TxtLogStr* texts = TxtLogStr::GetInstance();
        QCOMPARE(texts->GetLogText(42), texts->GetLogText(90));
        // Pairs two runs that lie four apart: 117 with 121, up to 120 with 124. The wording pinned
        // for 124 above therefore holds for 120 as well.
        for (int code = 117; code <= 120; ++code)
            QCOMPARE(texts->GetLogText(code), texts->GetLogText(code + 4));
    }

    // The page fills the lowest marker first, so the device still lands in
    // "%1" where "%2" is written before it.
    void markersFillLowestFirst()
    {
        // Both values go into one arg() call, which replaces the markers in a single pass. With
        // chained calls, a device name that itself contained %2 would be filled in by the second
        // call.
        const QString text = TxtLogStr::GetInstance()->GetLogText(61).arg(QStringLiteral("NVR-1"), QStringLiteral("3"));
        QCOMPARE(text, QStringLiteral("set preset(3) for device[NVR-1]"));
    }
};

CORVANE_TEST(TestTxtLogStr)
#include "tst_txtlogstr.moc"
