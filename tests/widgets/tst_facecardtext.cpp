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

// Everything the card shows, with where it is on the card.
struct Shown
{
    QWidget* pWidget;
    QRect rect;
};

QList<Shown> ShownParts(FaceSnapInfoWdt* pCard)
{
    QList<Shown> parts;
    const char* names[] = {"snapLabel", "picLabel", "frame_Mask", "frame_Temperature", "CommonPropertyLabelColor"};
    for (const char* name : names)
        for (QWidget* w : pCard->findChildren<QWidget*>(QLatin1String(name)))
            if (w->isVisibleTo(pCard))
                parts << Shown{w, QRect(w->mapTo(pCard, QPoint(0, 0)), w->size())};
    for (QWidget* w : pCard->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^FaceSnapInfoWdt"))))
        if (w->isVisibleTo(pCard))
            parts << Shown{w, QRect(w->mapTo(pCard, QPoint(0, 0)), w->size())};
    return parts;
}

// A part lies whole inside each of its frames up to the card.
QString CutBy(const Shown& part, FaceSnapInfoWdt* pCard)
{
    for (QWidget* w = part.pWidget->parentWidget(); w; w = w->parentWidget()) {
        const QRect frame(w == pCard ? QPoint(0, 0) : w->mapTo(pCard, QPoint(0, 0)), w->size());
        if (!frame.contains(part.rect))
            return w->objectName();
        if (w == pCard)
            break;
    }
    return QString();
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
        QVERIFY2(all.contains(time) && !all.contains(QChar(0x2026)), qPrintable(all));
        LoadTranslator(QStringLiteral("En"));
    }

    // The enlarged match card under every choice of its lines: what it
    // shows lies whole on the card, nothing over anything else, the time
    // whole when chosen, and the card loses the lines the page takes off
    // its rows (one per two items left out, one for mask and temperature).
    static void EnlargedMatchLayout()
    {
        CFaceRecordLogInfo record;
        record.nRecordType = 0;
        record.nAlarmTime = QDateTime(QDate(2026, 12, 28), QTime(23, 58, 58)).toSecsSinceEpoch();
        record.fTemperature = 36.5f;
        record.nMaskState = 2;
        record.nSimilarity = 91;
        record.strAlarmSource = "Gate";
        record.oFaceInfo.strName = "Ada";
        const QRegularExpression time(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
        for (int choice = 0; choice < 32; ++choice) {
            CAttributeParam a;
            a.nMatchChnName = choice & 1;
            a.nMatchName = (choice >> 1) & 1;
            a.nMatchTime = (choice >> 2) & 1;
            a.nMatchLibName = (choice >> 3) & 1;
            a.nMatchMask = a.nMatchTemp = (choice >> 4) & 1;
            QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_FACE_ATTRIBUTES, &a), 0);
            const int items = a.nMatchChnName + a.nMatchName + a.nMatchTime + a.nMatchLibName;
            const QString what = QStringLiteral("choice %1").arg(choice);

            FaceSnapInfoWdt card(nullptr, 1);
            card.SetPaneType(1);
            card.SetRecord(record, 2);
            const int hidden = (items == 0 ? 2 : items <= 2 ? 1
                                                            : 0)
                               + (a.nMatchMask ? 0 : 1);
            QVERIFY2(card.GetHiddenLineCount() == hidden, qPrintable(what));
            card.ShrinkByHiddenRows(hidden, 2);
            QCOMPARE(card.size(), QSize(289, 220 - 17 * hidden));
            card.show();
            QVERIFY(QTest::qWaitForWindowExposed(&card));

            const QList<Shown> parts = ShownParts(&card);
            for (int i = 0; i < parts.size(); ++i) {
                const QString cut = CutBy(parts[i], &card);
                QVERIFY2(cut.isEmpty(), qPrintable(what + QStringLiteral(": %1 cut by %2").arg(parts[i].pWidget->objectName(), cut)));
                for (int j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts[i].rect.intersects(parts[j].rect),
                             qPrintable(what + QStringLiteral(": %1 over %2").arg(parts[i].pWidget->objectName(), parts[j].pWidget->objectName())));
            }
            QStringList lines;
            for (int slot = 0; slot < 5; ++slot)
                if (card.Line(slot)->isVisibleTo(&card))
                    lines << card.Line(slot)->text();
            QVERIFY2(lines.filter(time).size() == a.nMatchTime, qPrintable(what + QLatin1Char(' ') + lines.join(QLatin1Char('|'))));
            QVERIFY2(lines.contains(QStringLiteral("Gate")) == bool(a.nMatchChnName), qPrintable(what));
            QVERIFY2(lines.contains(QStringLiteral("Ada")) == bool(a.nMatchName), qPrintable(what));
            // The other items in their places: L1, R1, L2, R2 in the order
            // channel, name, time, library; the time's place is left blank.
            const int places[4] = {0, 2, 1, 3};
            const int flags[4] = {a.nMatchChnName, a.nMatchName, a.nMatchTime, a.nMatchLibName};
            const QString texts[4] = {QStringLiteral("Gate"), QStringLiteral("Ada"), QString(), QString()};
            int place = 0;
            for (int item = 0; item < 4; ++item) {
                if (!flags[item])
                    continue;
                QLabel* line = card.Line(places[place++]);
                if (item == 2)
                    QVERIFY2(line->text().isEmpty() && line->toolTip().isEmpty(), qPrintable(what));
                else
                    QVERIFY2(line->isVisibleTo(&card) && line->text() == texts[item], qPrintable(what + QStringLiteral(" item %1").arg(item)));
            }
            QVERIFY2(card.Line(4)->isVisibleTo(&card) == bool(a.nMatchTime), qPrintable(what));
            if (a.nMatchTime)
                QVERIFY2(CardPaintedTexts(&card).filter(time).size() == 1, qPrintable(what));
        }
        CAttributeParam all;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SYS_CFG_FACE_ATTRIBUTES, &all), 0);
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
    void enlargedMatchLinesFitEveryChoice() { EnlargedMatchLayout(); }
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
    void enlargedMatchLinesFitEveryChoice() { EnlargedMatchLayout(); }
};

CORVANE_TEST(TestFaceCardText)
CORVANE_TEST(TestFaceCardTextScaled)
#include "tst_facecardtext.moc"
