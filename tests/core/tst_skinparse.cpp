/*
 * Applies each skin's style sheet to the application and fails if Qt reports, through a temporary
 * message handler, that it could not parse it.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "core/theme_files.h"

#include "CommonUtil.h"
#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {
// Global because qInstallMessageHandler takes a plain function pointer, which cannot carry a list
// of its own.
QStringList g_messages;
void Collect(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages << text; }
} // namespace

// Both skins' style sheets parse: one unclosed rule anywhere makes Qt drop the
// whole sheet, and every window loses its skin.
class TestSkinParse : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void sheetsParse_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("White") << 0;
        QTest::newRow("Black") << 1;
    }
    void sheetsParse()
    {
        QFETCH(int, theme);
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(1100, &theme), 0);
        CCustomMainColor colours;
        SVC_VERIFY(CServiceManager::GetInstance()->GetSysConfig(1101, &colours));
        StyleSheet::GetInstance()->InitStyle();
        QString qss;
        QVERIFY(ThemeFiles::LoadStyleSheetText(CCommonUtil::GetModulePath(), colours.strQssFile, *StyleSheet::GetInstance(), qss));
        // Without this, a parse message from the White row would fail the Black one too.
        g_messages.clear();
        // Keep QVERIFY and QCOMPARE out of the lines up to the restore: a failing one returns at
        // once and would leave Collect installed.
        QtMessageHandler previous = qInstallMessageHandler(Collect);
        qApp->setStyleSheet(qss);
        QLabel probe; // the sheet is parsed when a widget is polished
        probe.ensurePolished();
        qInstallMessageHandler(previous);
        qApp->setStyleSheet(QString());
        // Other warnings do not fail the row; they only appear in the failure text.
        QVERIFY2(!g_messages.join(QLatin1Char('\n')).contains(QStringLiteral("Could not parse")),
                 qPrintable(g_messages.join(QLatin1Char('\n'))));
    }
};

CORVANE_TEST(TestSkinParse)
#include "tst_skinparse.moc"
