/*
 * Runs three table-driven checks on the temperature functions of Epidemic: the text of a Celsius
 * reading, the switch of a shown value to the other unit, and the fever decision. Qt Test calls a
 * _data slot to fill the table, then runs the slot of the same name once per row, where QFETCH
 * picks the columns by name and type. Rows share no state, so their order does not matter. Many
 * values sit next to a rounding edge, because only there do the styles give different texts.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/epidemic.h"

#include <QtTest/QtTest>

// The one temperature formatter: every page's text of a Celsius reading, in
// either unit, in the style of the page that shows it.
class TestTemperature : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<float>("celsius");
        QTest::addColumn<bool>("inCelsius");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected");
        // The style travels as an int, a type QFETCH knows without registering the enum; text()
        // casts it back.
        const int fixed = static_cast<int>(Epidemic::Style::Fixed);
        const int cut = static_cast<int>(Epidemic::Style::Cut);
        const int cutF = static_cast<int>(Epidemic::Style::CutFahrenheit);

        // Face pages: one decimal, rounded, always written.
        QTest::newRow("face C") << 36.5f << true << fixed << "36.5";
        QTest::newRow("face C whole") << 37.0f << true << fixed << "37.0";
        QTest::newRow("face C rounds") << 36.57f << true << fixed << "36.6";
        QTest::newRow("face F") << 36.5f << false << fixed << "97.7";
        // 36.1 * 1.8 + 32 is 96.98: rounding gives 97.0 here, while the same reading in the Cut
        // style below gives 96.9.
        QTest::newRow("face F rounds up") << 36.1f << false << fixed << "97.0";
        QTest::newRow("face F 37.6") << 37.6f << false << fixed << "99.7";
        // Access cards, mail and pass list: cut toward zero, no trailing zeros.
        QTest::newRow("access F cut") << 36.1f << false << cut << "96.9";
        QTest::newRow("access F 36.99") << 36.99f << false << cut << "98.5";
        // An exact tenth is the delicate case for cutting: a binary result a hair below 98.6 would
        // come out as 98.5.
        QTest::newRow("access F exact tenth") << 37.0f << false << cut << "98.6";
        QTest::newRow("access F 36.5") << 36.5f << false << cut << "97.7";
        QTest::newRow("access C cut") << 36.99f << true << cut << "36.9";
        QTest::newRow("access C 36.57") << 36.57f << true << cut << "36.5";
        QTest::newRow("access C whole") << 37.0f << true << cut << "37";
        // Access pass detail: Celsius as measured, Fahrenheit cut.
        QTest::newRow("detail C kept") << 36.55f << true << cutF << "36.55";
        // 36.55 * 1.8 + 32 is 97.79, so rounding would show 97.8.
        QTest::newRow("detail F cut") << 36.55f << false << cutF << "97.7";
        QTest::newRow("detail F whole") << 40.0f << false << cutF << "104";
    }

    void text()
    {
        QFETCH(float, celsius);
        QFETCH(bool, inCelsius);
        QFETCH(int, style);
        QFETCH(QString, expected);
        QCOMPARE(Epidemic::TemperatureText(celsius, inCelsius, static_cast<Epidemic::Style>(style)), expected);
    }

    // A shown value switched to the other unit (range edits, cards, details).
    void converted_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("toCelsius");
        QTest::addColumn<QString>("expected");
        QTest::newRow("36.5 C to F") << 36.5 << false << "97.7";
        QTest::newRow("97.7 F to C") << 97.7 << true << "36.5";
        // The closing ".0" stays, unlike in the Cut style, which writes 37 for 37.0.
        QTest::newRow("lowest F") << 95.0 << true << "35.0";
        QTest::newRow("highest F") << 107.6 << true << "42.0";
        QTest::newRow("default low F") << 95.9 << true << "35.5";
        QTest::newRow("default high F") << 103.1 << true << "39.5";
        QTest::newRow("freezing") << 0.0 << false << "32.0";
        // -40 is the same number on both scales, so this row checks the sign and the decimal, not
        // the direction.
        QTest::newRow("below freezing") << -40.0 << true << "-40.0";
    }

    void converted()
    {
        QFETCH(double, value);
        QFETCH(bool, toCelsius);
        QFETCH(QString, expected);
        QCOMPARE(Epidemic::ConvertedText(value, toCelsius), expected);
    }

    // The threshold is typed in the configured unit and compared in Celsius.
    void threshold_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<float>("record");
        QTest::addColumn<bool>("fever");
        // Equal counts as fever. The float 37.3f lies slightly below the double 37.3, so comparing
        // the two without care for precision would miss this row.
        QTest::newRow("C at threshold") << 1 << "37.3" << 37.3f << true;
        QTest::newRow("C below") << 1 << "37.3" << 37.2f << false;
        QTest::newRow("F 99.5 is 37.5") << 0 << "99.5" << 37.5f << true;
        QTest::newRow("F 99.5 above 37.4") << 0 << "99.5" << 37.4f << false;
        // Only unit 1 is read as Celsius. Here 99.5 becomes (99.5 - 32) / 1.8 = 37.5, and 37.6 is
        // above it.
        QTest::newRow("other unit is F") << 2 << "99.5" << 37.6f << true;
        QTest::newRow("not measured") << 1 << "30" << 0.0f << false;
        // Text that is no number must not act as a threshold of 0, which a reading of 40.0 would
        // exceed.
        QTest::newRow("no number") << 1 << "abc" << 40.0f << false;
    }

    void threshold()
    {
        QFETCH(int, unit);
        QFETCH(QString, threshold);
        QFETCH(float, record);
        QFETCH(bool, fever);
        CPreventionParam param;
        param.nTempDetect = 1;
        param.nTempUnit = unit;
        param.strTempThreshold = threshold;
        CFaceRecordLogInfo r;
        r.fTemperature = record;
        QCOMPARE(Epidemic::IsFever(r, param), fever);
    }
};

CORVANE_TEST(TestTemperature)
#include "tst_temperature.moc"
#include "beans/Face.h"
