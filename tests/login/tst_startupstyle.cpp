#include "testenv.h"
#include "testmain.h"

#include "core/single_application.h"
#include "core/startup_style.h"
#include "login/logindlg.h"
#include "widgets/custombasecombobox.h"

#include "ServiceManager.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <atomic>

namespace {

QImage StartupStyleShot(QWidget* pWidget)
{
    return pWidget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The login dialog first shows under the rules kept for it at the last
// start, and looks exactly as under the whole sheet.
class TestStartupStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void cleanupTestCase() { qApp->setStyleSheet(QString()); }

    void rulesKeptForWidgetKinds_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<bool>("kept");
        // The kinds: a push button "ok" inside a dialog "DialogBK", and a
        // label without a name.
        QTest::newRow("type") << "QPushButton" << true;
        QTest::newRow("base class") << "QAbstractButton" << true;
        QTest::newRow("other type") << "QTreeView" << false;
        QTest::newRow("name") << "#ok" << true;
        QTest::newRow("other name") << "QPushButton#cancel" << false;
        QTest::newRow("name on another type") << "QLabel#ok" << false;
        QTest::newRow("class exactly") << ".QPushButton" << true;
        QTest::newRow("class not there") << ".QToolButton" << false;
        QTest::newRow("state and part") << "QPushButton#ok:hover:!pressed" << true;
        QTest::newRow("sub-control of another type") << "QScrollBar::handle:vertical" << false;
        QTest::newRow("property") << "QPushButton[flat=\"true\"]" << true;
        QTest::newRow("ancestors not looked at") << "QTreeView > QWidget QLabel" << true;
        QTest::newRow("last part decides") << "QDialog#DialogBK QTreeView" << false;
        QTest::newRow("one of a list") << "QTreeView, QSlider,\n QDialog#DialogBK" << true;
        QTest::newRow("any widget") << "*" << true;
        QTest::newRow("not understood") << "QPushButton$odd" << true;
    }
    void rulesKeptForWidgetKinds()
    {
        QFETCH(QString, selector);
        QFETCH(bool, kept);
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("DialogBK"));
        auto* button = new QPushButton(&dialog);
        button->setObjectName(QStringLiteral("ok"));
        new QLabel(&dialog);
        const QStringList kinds = StyleSubset::WidgetKinds({&dialog, button, dialog.findChild<QLabel*>()});
        const QString sheet = QStringLiteral("/* first { */ QWidget#unused { color: red; }\n%1 {\n  image: url(a/b.svg);\n}\n"
                                             "QLabel { font: \"Some {Font}\"; }")
                                  .arg(selector);
        const QString rules = StyleSubset::RulesFor(sheet, kinds);
        QCOMPARE(rules.contains(QLatin1String("image: url(a/b.svg)")), kept);
        // The rule before is not for these widgets, the one after is, whole.
        QVERIFY(!rules.contains(QLatin1String("unused")) && !rules.contains(QLatin1String("first")));
        QVERIFY(rules.contains(QLatin1String("QLabel { font: \"Some {Font}\"; }")));
    }

    void loginDialogLooksTheSameUnderKeptRules_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("White") << 0;
        QTest::newRow("Black") << 1;
    }
    void loginDialogLooksTheSameUnderKeptRules()
    {
        QFETCH(int, theme);
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(1100, &theme), 0);
        // As the client starts: the theme step gives the key of the sheet,
        // which is read only when it is needed.
        const QByteArray key = SingleApplication::PrepareTheme();
        QVERIFY(!key.isEmpty());
        const QString whole = SingleApplication::ThemeStyleSheet();
        QVERIFY(!whole.isEmpty());
        QCOMPARE(SingleApplication::PrepareStyleSheet(), whole);
        // Counted from whichever thread reads; the GUI thread must not.
        std::atomic<int> reads{0};
        std::atomic<int> readsOnGuiThread{0};
        auto readWhole = [&reads, &readsOnGuiThread] {
            ++reads;
            if (QThread::currentThread() == qApp->thread())
                ++readsOnGuiThread;
            return SingleApplication::ThemeStyleSheet();
        };
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("login.rules"));

        // First start: nothing kept, so the whole sheet; the rules the
        // dialog needs are kept when it has shown.
        QImage underWhole;
        {
            StartupStyleSheet style(key, readWhole, cache);
            QVERIFY(style.WholeInstalled());
            QCOMPARE(reads.load(), 1);
            LoginDlg* dlg = LoginDlg::GetInstance();
            style.FinishAfterFirstShow();
            dlg->show();
            QVERIFY(QTest::qWaitForWindowExposed(dlg));
            QTRY_VERIFY(QFileInfo::exists(cache));
            underWhole = StartupStyleShot(dlg);
            LoginDlg::DeleteInstance();
        }
        qApp->setStyleSheet(QString());

        QCOMPARE(reads.load(), 1);

        // Next start: only the kept rules until the dialog has shown, the
        // whole sheet read meanwhile beside the GUI thread.
        reads = 0;
        readsOnGuiThread = 0;
        StartupStyleSheet style(key, readWhole, cache);
        QVERIFY(!style.WholeInstalled());
        QVERIFY2(qApp->styleSheet().size() * 4 < whole.size(), "the kept rules are not a small part of the sheet");
        LoginDlg* dlg = LoginDlg::GetInstance();
        style.CheckWidgets();
        QVERIFY(!style.WholeInstalled());
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QCOMPARE(StartupStyleShot(dlg), underWhole);
        QVERIFY(qApp->styleSheet() != whole);
        style.Finish();
        QCOMPARE(qApp->styleSheet(), whole);
        QCOMPARE(reads.load(), 1);
        QCOMPARE(readsOnGuiThread.load(), 0);
        QCOMPARE(StartupStyleShot(dlg), underWhole);
        LoginDlg::DeleteInstance();
        qApp->setStyleSheet(QString());
    }

    // A list of names in several scripts answers the size hints it had at
    // the last start for the same sheet and texts until the whole sheet is
    // in; then its hints are measured again (here the fonts changed between
    // the starts) and kept for the next start.
    void sizeHintsKeptUntilTheWholeSheet()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("login.rules"));
        const QString whole = QStringLiteral("QComboBox { color: blue; } QLabel { color: red; }");
        const QStringList names{QStringLiteral("English"), QStringLiteral("简体中文")};
        const QFont original = QApplication::font();
        auto makeList = [&names](QWidget* parent, bool keeps) {
            auto* list = new CustomBaseComboBox(parent);
            if (!parent->layout())
                new QVBoxLayout(parent);
            parent->layout()->addWidget(list);
            list->setObjectName(QStringLiteral("cbxLanguage"));
            list->addItems(names);
            if (keeps)
                list->KeepStartupSizes();
            return list;
        };
        QSize firstHint;
        {
            StartupStyleSheet first(whole, cache);
            QWidget window;
            CustomBaseComboBox* list = makeList(&window, true);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            first.Finish();
            firstHint = list->sizeHint();
        }
        qApp->setStyleSheet(QString());
        QFont larger = original;
        larger.setPixelSize(24);
        QApplication::setFont(larger);
        QSize secondHint;
        {
            StartupStyleSheet next(whole, cache);
            QVERIFY(!next.WholeInstalled());
            QWidget window;
            CustomBaseComboBox* list = makeList(&window, true);
            CustomBaseComboBox* renamed = makeList(&window, true);
            renamed->addItem(QStringLiteral("Français"));
            CustomBaseComboBox* measured = makeList(&window, false);
            next.CheckWidgets();
            QVERIFY(!next.WholeInstalled());
            QCOMPARE(list->sizeHint(), firstHint);
            QVERIFY(measured->sizeHint() != firstHint);
            // Other texts under the same name: measured.
            QVERIFY(renamed->sizeHint() != firstHint);
            delete renamed;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(list->size().height(), firstHint.height());
            next.Finish();
            secondHint = list->sizeHint();
            QCOMPARE(secondHint, measured->sizeHint());
            QTRY_COMPARE(list->size().height(), secondHint.height());
        }
        qApp->setStyleSheet(QString());
        {
            StartupStyleSheet third(whole, cache);
            QWidget window;
            CustomBaseComboBox* list = makeList(&window, true);
            third.CheckWidgets();
            QCOMPARE(list->sizeHint(), secondHint);
            third.Finish();
        }
        qApp->setStyleSheet(QString());
        QApplication::setFont(original);
    }

    // A widget the kept rules were not made for, or a changed sheet, brings
    // the whole sheet in before anything shows.
    void wholeSheetWhenTheKeptRulesDoNotFit()
    {
        QTemporaryDir dir;
        const QString cache = dir.filePath(QStringLiteral("login.rules"));
        const QString whole = QStringLiteral("QPushButton#ok { color: red; } QComboBox { color: blue; }");
        {
            StartupStyleSheet first(whole, cache);
            QPushButton ok;
            ok.setObjectName(QStringLiteral("ok"));
            first.Finish();
        }
        qApp->setStyleSheet(QString());
        {
            StartupStyleSheet next(whole, cache);
            QCOMPARE(qApp->styleSheet().trimmed(), QStringLiteral("QPushButton#ok { color: red; }"));
            QPushButton ok;
            ok.setObjectName(QStringLiteral("ok"));
            next.CheckWidgets();
            QVERIFY(!next.WholeInstalled());
            QComboBox unseen;
            next.CheckWidgets();
            QVERIFY(next.WholeInstalled());
            QCOMPARE(qApp->styleSheet(), whole);
        }
        qApp->setStyleSheet(QString());
        {
            StartupStyleSheet changed(whole + QStringLiteral(" QLabel { color: green; }"), cache);
            QVERIFY(changed.WholeInstalled());
        }
        qApp->setStyleSheet(QString());
    }
};

CORVANE_TEST(TestStartupStyle)
#include "tst_startupstyle.moc"
