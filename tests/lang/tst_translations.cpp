// The shipped translation catalogues are complete and current, and a
// language chosen at login is the language of the main window.

#include "catalogue.h"
#include "testmain.h"

#include "../login/logintest.h"

#include "login/load_translator.h"
#include "mainwindow/frame.h"
#include "widgets/custombasecombobox.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabBar>

#include <algorithm>

namespace {

// The macro has to expand to a string literal, since QStringLiteral does not take a run-time
// value.
QString SourceDir()
{
    return QStringLiteral(CORVANE_SOURCE_DIR);
}

// Gives bare file names sorted by name, not paths; callers put the lang directory in front, and
// the same name also finds the updated copy.
QStringList ShippedCatalogues()
{
    return QDir(SourceDir() + QStringLiteral("/lang")).entryList({QStringLiteral("lang_*.ts")}, QDir::Files, QDir::Name);
}

// Keeps a failure message readable: 30 faults give 25 lines and "… and 5 more".
QString Listed(const QStringList& faults)
{
    const int shown = 25;
    QString text = QStringList(faults.mid(0, shown)).join(QLatin1Char('\n'));
    if (faults.size() > shown)
        text += QStringLiteral("\n… and %1 more").arg(faults.size() - shown);
    return text + QStringLiteral("\nRun tools/update-translations.sh and translate every unfinished entry.");
}

// Wraps message elements into a whole catalogue with the one context Ctx. The text goes in as it
// is, so markup within a source or translation must be written with entities such as &lt;.
QByteArray Ts(const char* szMessages, const char* szLanguage = "zh_CN")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"")
           + szLanguage + "\">\n<context>\n    <name>Ctx</name>\n" + szMessages + "</context>\n</TS>\n";
}

} // namespace

// Works from small to large: first the check functions on made-up input, then the client's
// sources, then the shipped catalogues. Qt Test runs each slot once per row of the slot of the
// same name ending in _data.
class TranslationCatalogues : public QObject
{
    Q_OBJECT

private slots:
    // The checks themselves, on small catalogues holding one fault each.
    void faultsAreFound_data()
    {
        // The fault column holds the start of the one line expected from EntryFaults; an empty
        // string means that none may be reported.
        QTest::addColumn<QByteArray>("ts");
        QTest::addColumn<QString>("fault");
        QTest::newRow("finished") << Ts("<message><source>Save %1</source><translation>保存%1</translation></message>")
                                  << QString();
        QTest::newRow("unfinished")
            << Ts("<message><source>Save</source><translation type=\"unfinished\">保存</translation></message>")
            << "not translated";
        QTest::newRow("empty") << Ts("<message><source>Save</source><translation></translation></message>")
                               << "empty translation";
        QTest::newRow("obsolete")
            << Ts("<message><source>Save</source><translation type=\"obsolete\">保存</translation></message>")
            << "no longer used";
        QTest::newRow("vanished")
            << Ts("<message><source>Save</source><translation type=\"vanished\">保存</translation></message>")
            << "no longer used";
        // The lists are 1,2 and 2.
        QTest::newRow("placeholder dropped")
            << Ts("<message><source>%1 of %2</source><translation>共%2</translation></message>") << "placeholders";
        QTest::newRow("placeholder added")
            << Ts("<message><source>Save</source><translation>保存%1</translation></message>") << "placeholders";
        // Passes because both lists are sorted to 1,2 before they are compared.
        QTest::newRow("placeholders reordered")
            << Ts("<message><source>%1 of %2</source><translation>共%2个中的%1</translation></message>") << QString();
        // The default language is zh_CN, so the leave given to an English singular does not apply
        // and the missing n is a fault.
        QTest::newRow("plural form without %n")
            << Ts("<message numerus=\"yes\"><source>%n device(s)</source><translation>"
                  "<numerusform>台设备</numerusform></translation></message>")
            << "placeholders";
        // Only the first form may go without %n; the second is compared in full.
        QTest::newRow("English singular without %n")
            << Ts("<message numerus=\"yes\"><source>%n device(s)</source><translation>"
                  "<numerusform>one device</numerusform><numerusform>%n devices</numerusform></translation></message>",
                  "en_US")
            << QString();
        // The XML reader turns the entities back into real tags. The source then has " br", " p",
        // "/p" and the translation lacks " br".
        QTest::newRow("markup dropped")
            << Ts("<message><source>&lt;p&gt;New&lt;br&gt;Fixed&lt;/p&gt;</source><translation>&lt;p&gt;新增 修复"
                  "&lt;/p&gt;</translation></message>")
            << "markup changed";
        // The 7 in the braces equals the 7 of the source, so the number check stays quiet and the
        // marker is the only fault.
        QTest::newRow("note left for later")
            << Ts("<message><source>Last 7 days</source><translation>最近七天 {7 ?}</translation></message>")
            << "leftover marker";
        QTest::newRow("other number")
            << Ts("<message><source>Last 7 days</source><translation>近30天</translation></message>") << "numbers";
        // Both sides write digits, so the lists 1,16 and 16 are compared and differ.
        QTest::newRow("number dropped of two")
            << Ts("<message><source>1 to 16 channels</source><translation>16路</translation></message>") << "numbers";
        // The translation has no digits, which leaves the number check nothing to compare; in the
        // next row it is the source that has none.
        QTest::newRow("number spelled out") << Ts("<message><source>Level 1</source><translation>一级</translation></message>")
                                            << QString();
        QTest::newRow("number for a name") << Ts("<message><source>Jan</source><translation>1月</translation></message>")
                                           << QString();
        // Once %1 and the tags are taken out, 64 is left on both sides, although it has moved to
        // the front.
        QTest::newRow("numbers beside placeholders and markup")
            << Ts("<message><source>&lt;b&gt;%1&lt;/b&gt; of 64</source><translation>64个中的&lt;b&gt;%1&lt;/b&gt;"
                  "</translation></message>")
            << QString();
    }
    void faultsAreFound()
    {
        QFETCH(QByteArray, ts);
        QFETCH(QString, fault);
        Catalogue::File file;
        QString error;
        QVERIFY2(Catalogue::Parse(ts, file, &error), qPrintable(error));
        QCOMPARE(file.messages.size(), 1);
        const QStringList faults = Catalogue::EntryFaults(file);
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        } else {
            // Exactly one fault: a sample that also trips a second check fails here, so new rows
            // must break a single rule.
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.first().startsWith(fault), qPrintable(faults.first()));
        }
    }

    // One entry only in the old catalogue, one in both and one only in the new. The shared one
    // must not show up, and new texts are listed before unused ones.
    void staleEntriesAreFound()
    {
        Catalogue::File stored, updated;
        QVERIFY(Catalogue::Parse(Ts("<message><source>Old</source><translation>旧</translation></message>"
                                    "<message><source>Kept</source><translation>保留</translation></message>"),
                                 stored, nullptr));
        QVERIFY(Catalogue::Parse(Ts("<message><source>Kept</source><translation>保留</translation></message>"
                                    "<message><source>New</source><translation type=\"unfinished\"></translation></message>"),
                                 updated, nullptr));
        // The extra brackets round the list keep the macro from splitting its arguments at the
        // commas inside the braces.
        QCOMPARE(Catalogue::StaleEntries(stored, updated),
                 (QStringList{QStringLiteral("new text not in the catalogue: Ctx: \"New\""),
                              QStringLiteral("no longer used: Ctx: \"Old\"")}));
    }

    // Texts lupdate never sees: given to a macro that hands them on to a
    // translation marker or call.
    void textsBehindMacrosAreFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("found");
        // Only the definition is reported, not the use of MIX on the second line.
        QTest::newRow("marker with a context") << "#define MIX(s) QT_TRANSLATE_NOOP(\"Ctx\", s)\nconst char* a = MIX(\"Youth\");"
                                               << QStringList{QStringLiteral("MIX (line 1)")};
        QTest::newRow("marker of the class") << "int x;\n#define T(s) QT_TR_NOOP(s)" << QStringList{QStringLiteral("T (line 2)")};
        // The three lines are joined before matching, and the number reported is that of the
        // first.
        QTest::newRow("call, spread over lines") << "#define SAY(ctx, text) \\\n    QCoreApplication::translate(ctx, \\\n    text)"
                                                 << QStringList{QStringLiteral("SAY (line 1)")};
        QTest::newRow("tr at the call") << "#define LABEL(w, s) (w)->setText(tr(s))" << QStringList{QStringLiteral("LABEL (line 1)")};
        // The body never names the parameter "..."; it is found through __VA_ARGS__ instead.
        QTest::newRow("variadic") << "#define TXT(...) tr(__VA_ARGS__)" << QStringList{QStringLiteral("TXT (line 1)")};
        // There is no parameter list to follow here; the body being nothing but the marker is what
        // counts.
        QTest::newRow("another name for a marker") << "#define NOOP QT_TRANSLATE_NOOP" << QStringList{QStringLiteral("NOOP (line 1)")};
        QTest::newRow("marker written out") << "const char* a = QT_TRANSLATE_NOOP(\"Ctx\", \"Youth\");" << QStringList();
        // Names are matched with regard to case, so the parameter ctx is not found in the literal
        // "Ctx".
        QTest::newRow("macro that translates a fixed text")
            << "#define UNKNOWN(ctx) QCoreApplication::translate(\"Ctx\", \"Unknown\")" << QStringList();
        // The argument text ends at the bracket that closes tr, so the s behind it is not seen.
        QTest::newRow("parameter used beside the call, not in it")
            << "#define SHOW(w, s) (w)->setText(tr(\"Name\") + s)" << QStringList();
        // The pattern asks for tr as a whole word; neither STR nor string has it as one.
        QTest::newRow("a word that only contains tr") << "#define STR(s) string(s)\n#define Q(s) QStringLiteral(s)"
                                                      << QStringList();
    }
    void textsBehindMacrosAreFound()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, found);
        QCOMPARE(Catalogue::TextsBehindMacros(source), found);
    }

    // No source of the client hides texts from the catalogue that way.
    void noTextOfTheClientHidesBehindAMacro()
    {
        QStringList faults;
        QDirIterator it(SourceDir() + QStringLiteral("/UI"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        // Counted so that a wrong path cannot pass: a scan that finds no files would report no
        // faults either.
        int files = 0;
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            ++files;
            for (const QString& macro : Catalogue::TextsBehindMacros(QString::fromUtf8(file.readAll())))
                faults << QStringLiteral("%1: %2").arg(QDir(SourceDir()).relativeFilePath(file.fileName()), macro);
        }
        QVERIFY(files > 100);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("texts given to these macros never reach a catalogue "
                                                             "(write the marker out at each text):\n")
                                              + faults.join(QLatin1Char('\n'))));
    }

    // A quick time range is one phrase wherever a page offers it: "Last 7
    // days" reads the same on the behaviour and people-counting pages as on
    // every other one.
    void quickRangesReadAlikeOnEveryPage_data() { shippedCatalogueIsComplete_data(); }
    // Groups the finished entries by source and then by translation, with the contexts that use
    // each. A source with two or more translations is a fault. The rows are the shipped
    // catalogues, borrowed from shippedCatalogueIsComplete_data.
    void quickRangesReadAlikeOnEveryPage()
    {
        QFETCH(QString, name);
        Catalogue::File file;
        QString error;
        QVERIFY2(Catalogue::Read(SourceDir() + QStringLiteral("/lang/") + name, file, &error), qPrintable(error));
        // Anchored at both ends, so that only whole phrases count: "Last 7 days" and "Last week"
        // match, "Last 7 days of data" does not.
        static const QRegularExpression range(QStringLiteral("^(Today|Yesterday|Last (\\d+ )?(days?|weeks?|months?|hours?))$"));
        QMap<QString, QMap<QString, QStringList>> read; // source, translation, contexts
        for (const Catalogue::Message& m : file.messages)
            if (m.strType.isEmpty() && !m.bNumerus && !m.translations.isEmpty() && range.match(m.strSource).hasMatch())
                read[m.strSource][m.translations.first()] << m.strContext;
        int ranges = 0;
        QStringList faults;
        for (auto it = read.cbegin(); it != read.cend(); ++it) {
            ++ranges;
            // A single translation means that all contexts agree.
            if (it.value().size() < 2)
                continue;
            QStringList ways;
            for (auto way = it.value().cbegin(); way != it.value().cend(); ++way)
                ways << QStringLiteral("%1 (%2)").arg(way.key(), way.value().join(QStringLiteral(", ")));
            faults << QStringLiteral("\"%1\" reads %2").arg(it.key(), ways.join(QStringLiteral(" or ")));
        }
        // Guards the pattern itself: if it stopped matching the source texts, there would be
        // nothing to compare and the test would pass for no reason.
        if (name == QLatin1String("lang_Chs.ts"))
            QVERIFY(ranges >= 3); // Today, Last 3 days, Last 7 days at least
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every shipped catalogue as it is in the repository, against the same
    // catalogue brought up to date with the client's sources by the
    // project's own update step.
    void shippedCatalogueIsComplete_data()
    {
        QTest::addColumn<QString>("name");
        const QStringList names = ShippedCatalogues();
        // With no catalogues found there would be no rows to run, so a known name is asked for
        // first.
        QVERIFY(names.contains(QStringLiteral("lang_Chs.ts")));
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    // Runs the update script into a temporary directory, which is deleted when the function
    // returns, and compares its result with the stored catalogue. The script runs anew for each
    // row.
    void shippedCatalogueIsComplete()
    {
        QFETCH(QString, name);
        QTemporaryDir updatedDir;
        QVERIFY(updatedDir.isValid());
        QProcess update;
        // setProcessEnvironment() replaces the whole environment, so the variable is added to a
        // copy of the current one; PATH and the rest stay available to the script.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LUPDATE"), QStringLiteral(CORVANE_LUPDATE));
        update.setProcessEnvironment(env);
        update.start(QStringLiteral("/bin/sh"),
                     {SourceDir() + QStringLiteral("/tools/update-translations.sh"), updatedDir.path()});
        // Waits up to two minutes, in place of Qt's default of 30 seconds. The result is also
        // false when the shell could not be started.
        QVERIFY(update.waitForFinished(120000));
        // The exit code means something only after a normal exit, so both are checked.
        QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
                 update.readAllStandardError().constData());

        Catalogue::File stored, updated;
        QString error;
        QVERIFY2(Catalogue::Read(SourceDir() + QStringLiteral("/lang/") + name, stored, &error), qPrintable(error));
        QVERIFY2(Catalogue::Read(updatedDir.filePath(name), updated, &error), qPrintable(error));
        // Only the stored catalogue goes through EntryFaults. New texts in the updated one are
        // already named by StaleEntries and would otherwise be listed twice.
        const QStringList faults = Catalogue::StaleEntries(stored, updated) + Catalogue::EntryFaults(stored);
        QVERIFY2(faults.isEmpty(), qPrintable(Listed(faults)));
    }
};

// Asked last of all translators: records the texts the client looked up
// that no catalogue answered. Qt's own contexts are not ours to translate.
class MissedLookups : public QTranslator
{
public:
    QStringList Missed() const
    {
        QMutexLocker lock(&m_mutex);
        // A QSet has no fixed order; sorting makes failure messages the same from run to run.
        QStringList list = m_missed.values();
        list.sort();
        return list;
    }
    void Clear()
    {
        QMutexLocker lock(&m_mutex);
        m_missed.clear();
    }
    // With no file loaded the base class would answer true, and Qt sends no language change for an
    // empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char* szContext, const char* szSource, const char* szDisambiguation, int n) const override
    {
        Q_UNUSED(szDisambiguation);
        Q_UNUSED(n);
        const QString context = QString::fromUtf8(szContext);
        // A context counts as Qt's own when it starts with Q and a second capital, such as
        // QFileDialog. QObject is let through because client code can call QObject::tr(). The size
        // is tested first so that at(1) exists.
        const bool qtOwn = context.size() > 1 && context.at(0) == QLatin1Char('Q') && context.at(1).isUpper()
                           && context != QLatin1String("QObject");
        if (szSource && *szSource && !qtOwn) {
            QMutexLocker lock(&m_mutex);
            m_missed.insert(QStringLiteral("%1: \"%2\"").arg(context, QString::fromUtf8(szSource)));
        }
        // A null string tells Qt that nothing was found, so recording a lookup does not alter the
        // text shown.
        return QString();
    }

private:
    // Both are mutable because translate() is const in the base class yet has to record. The lock
    // is there because lookups may come from more than one thread.
    mutable QMutex m_mutex;
    mutable QSet<QString> m_missed;
};

// The language chosen in the login dialog is the main window's language:
// every text the window looks up is in the catalogue, and no text of the
// window is left in English where the catalogue translates it (a text made
// before the language was chosen).
class MainWindowLanguage : public QObject
{
    Q_OBJECT

    static QStringList VisibleTexts(QWidget* window)
    {
        // isVisibleTo() leaves out labels and buttons hidden within the window, without asking
        // whether the window itself is on the screen. Tab texts are taken whether or not their bar
        // is shown.
        QStringList texts{window->windowTitle()};
        for (QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisibleTo(window))
                texts << label->text() << label->toolTip();
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(window))
                texts << button->text() << button->toolTip();
        for (QTabBar* bar : window->findChildren<QTabBar*>())
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i) << bar->tabToolTip(i);
        // Menus and their actions live on, hidden, until opened.
        for (QAction* action : window->findChildren<QAction*>())
            texts << action->text() << action->toolTip();
        // Qt treats a null and an empty string as equal here, so this drops all empty texts.
        texts.removeAll(QString());
        return texts;
    }

private slots:
    // Qt Test calls this after each test function, also after a failed one, so neither the dialog
    // nor the chosen language carries over into later tests.
    void cleanup()
    {
        LoginDlg::DeleteInstance();
        LoadTranslator(QStringLiteral("En"));
    }

    // Picks Chinese in the login dialog, logs in and judges the main window in two ways: by the
    // lookups that no catalogue answered, and by the texts it really shows. The second finds texts
    // that were made too early and never looked up again.
    void chosenLanguageReachesTheMainWindow()
    {
        Catalogue::File chinese;
        QString error;
        QVERIFY2(Catalogue::Read(SourceDir() + QStringLiteral("/lang/lang_Chs.ts"), chinese, &error), qPrintable(error));
        const QHash<QString, QString> translations = Catalogue::Translations(chinese);

        MissedLookups missed;
        // Must come before the language is chosen, because Qt asks the translator installed last
        // first; put in later, the recorder would note every text as missed. If a check returns
        // early, the destructor of QTranslator takes it out again.
        QCoreApplication::installTranslator(&missed);
        LoginDlg* dlg = LoginTest::FreshDialog();
        QVERIFY(dlg);
        LoginTest::Boxes boxes;
        boxes.Install();
        auto* combo = dlg->findChild<CustomBaseComboBox*>(QStringLiteral("cbxLanguage"));
        QVERIFY(combo);
        // findData() gives -1 when there is no such entry; the index then becomes -1 and the next
        // check fails.
        combo->setCurrentIndex(combo->findData(QStringLiteral("Chs")));
        QVERIFY(combo->currentIndex() >= 0);
        // Qt sends this signal only when a user picks an entry, not for setCurrentIndex(), so the
        // test sends it itself.
        emit combo->textActivated(combo->currentText());
        // From here on the Chinese catalogue, installed after the recorder, is asked first.
        missed.Clear();
        LoginTest::TypeAndLogin(dlg, QStringLiteral("admin"), LoginTest::PasswordOf("admin"));
        // The window may appear some time after the login, so the condition is tried again until
        // it holds or times out. The pointer is tested first, as it can still be null.
        QTRY_VERIFY(dlg->MainWindow() && dlg->MainWindow()->isVisible());
        // Handles events still waiting, so that texts set through them are in place before the
        // window is read.
        QCoreApplication::processEvents();

        QStringList english;
        int translated = 0;
        for (const QString& text : VisibleTexts(dlg->MainWindow())) {
            const auto it = translations.constFind(text);
            // Entries whose translation equals the source are passed over, since such a text looks
            // the same in both languages.
            if (it != translations.constEnd() && it.value() != text)
                english << text;
            // Counts the texts with at least one Chinese character. The minimum checked below
            // keeps a window with hardly any text from passing.
            if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; }))
                ++translated;
        }
        english.removeDuplicates();
        // Taken out before the checks, as each of them returns from the function when it fails;
        // the recorded texts stay readable.
        QCoreApplication::removeTranslator(&missed);
        QVERIFY2(missed.Missed().isEmpty(), qPrintable(QStringLiteral("not in the catalogue: ") + missed.Missed().join(QStringLiteral(" | "))));
        QVERIFY2(english.isEmpty(), qPrintable(QStringLiteral("left in English: ") + english.join(QStringLiteral(" | "))));
        QVERIFY2(translated >= 10, qPrintable(QString::number(translated)));
        QVERIFY(boxes.texts.isEmpty());
    }
};

CORVANE_TEST(TranslationCatalogues)
CORVANE_TEST(MainWindowLanguage)
#include "tst_translations.moc"
