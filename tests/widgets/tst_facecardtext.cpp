#include "testenv.h"
#include "testmain.h"
#include "painttexts.h"

#include "core/style_sheet.h"
#include "core/theme_files.h"
#include "login/load_translator.h"
#include "widgets/facesnapinfowdt.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcEvents.h"

#include <QtCore/QRegularExpression>
#include <QtTest/QtTest>

namespace {

// What the card really painted, all its texts.
QStringList CardPaintedTexts(QWidget* pCard)
{
    PaintTexts::Device device;
    pCard->render(&device);
    QStringList texts;
    for (const PaintTexts::Painted& p : device.Texts())
        texts << p.strText;
    return texts;
}

} // namespace

// The record pages' cards: the time and an unmeasured temperature are
// shown whole, in English and Chinese, at the screen's scale.
class FaceCardTextBase : public QObject
{
    Q_OBJECT
protected:
    void Start()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        int theme = 0;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(1100, &theme), 0);
        StyleSheet::GetInstance()->InitStyle();
        // The client's own sheet: its font is what the lines must hold.
        QString qss;
        QVERIFY(ThemeFiles::LoadStyleSheetText(QStringLiteral(CORVANE_SOURCE_DIR "/"), QStringLiteral("style_white.qss"), *StyleSheet::GetInstance(), qss));
        qApp->setStyleSheet(qss);
        CPreventionParam p;
        p.nMaskDetect = 1;
        p.nTempDetect = 1;
        p.nTempUnit = 1;
        p.strTempThreshold = QStringLiteral("37.3");
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_PREVENTION, &p), 0);
    }
    static void Rows()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("pane");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        for (const char* language : {"En", "Chs"}) {
            QTest::addRow("%s pass-through", language) << language << 3 << 1 << 1;
            QTest::addRow("%s match alarm", language) << language << 1 << 2 << 0;
            QTest::addRow("%s not-match alarm", language) << language << 2 << 3 << 1;
        }
    }
    static void Check()
    {
        QFETCH(QString, language);
        QFETCH(int, pane);
        QFETCH(int, mode);
        QFETCH(int, kind);
        LoadTranslator(language);
        const QString unknown = QCoreApplication::translate("FaceSnapInfoWdt", "Unknown");
        if (language != QLatin1String("En"))
            QVERIFY2(unknown != QLatin1String("Unknown"), "the Chinese catalogue is loaded");

        CFaceRecordLogInfo record;
        record.lRecordId = 1;
        record.nRecordType = kind;
        // The widest digits of a day: every place of the time is two wide.
        record.nAlarmTime = QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)).toSecsSinceEpoch();
        record.fTemperature = 0.0f;
        record.nMaskState = 2;
        record.strAlarmSource = "Gate";
        record.oFaceInfo.strName = "Ada";
        FaceSnapInfoWdt card(nullptr, 1);
        card.SetPaneType(pane);
        card.SetRecord(record, mode);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));

        const QStringList texts = CardPaintedTexts(&card);
        const QString all = texts.join(QLatin1Char('|'));
        const QRegularExpression time(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
        QVERIFY2(card.TemperatureLabel()->isVisible(), qPrintable(all));
        QVERIFY2(texts.contains(unknown), qPrintable(all));
        QVERIFY2(card.TemperatureLabel()->toolTip().isEmpty(), qPrintable(all));
        if (mode == 2)
            QEXPECT_FAIL("", "the enlarged match card's left column is too narrow for the whole time", Continue);
        QVERIFY2(all.contains(time) && !all.contains(QChar(0x2026)), qPrintable(all));
        LoadTranslator(QStringLiteral("En"));
    }
};

class TestFaceCardText : public FaceCardTextBase
{
    Q_OBJECT
private slots:
    void initTestCase() { Start(); }
    void cleanupTestCase()
    {
        LoadTranslator(QStringLiteral("En"));
        qApp->setStyleSheet(QString());
    }
    void timeAndTemperatureShowWhole_data() { Rows(); }
    void timeAndTemperatureShowWhole() { Check(); }
};

// The same at twice the scale (QT_SCALE_FACTOR=2).
class TestFaceCardTextScaled : public FaceCardTextBase
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(qFuzzyCompare(qApp->devicePixelRatio(), 2.0), "runs with QT_SCALE_FACTOR=2");
        Start();
    }
    void cleanupTestCase()
    {
        LoadTranslator(QStringLiteral("En"));
        qApp->setStyleSheet(QString());
    }
    void timeAndTemperatureShowWhole_data() { Rows(); }
    void timeAndTemperatureShowWhole() { Check(); }
};

CORVANE_TEST(TestFaceCardText)
CORVANE_TEST(TestFaceCardTextScaled)
#include "tst_facecardtext.moc"
