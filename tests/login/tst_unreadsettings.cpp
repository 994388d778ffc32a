#include "logintest.h"
#include "testcodes.h"
#include "testmain.h"

#include "core/notice.h"
#include "login/load_translator.h"
#include "mainwindow/frame.h"
#include "widgets/custombasecombobox.h"

#include "SvcConfigIds.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtWidgets/QLabel>

using namespace LoginTest;

namespace {

QString HistoryFile()
{
    return qEnvironmentVariable("CORVANE_CONFIG_DIR") + QStringLiteral("/config.ini");
}

QString StoredServers()
{
    return QSettings(HistoryFile(), QSettings::IniFormat).value(QStringLiteral("Login/Servers")).toString();
}

// Every error note that reaches the one door for notes.
struct ErrorNotes
{
    static QStringList& Texts()
    {
        static QStringList texts;
        return texts;
    }
    static void Sink(MessageKind eKind, const QString& strText)
    {
        if (eKind == MSG_KIND_ERROR)
            Texts() << strText;
    }
    NoticeSink previous = nullptr;
    ErrorNotes()
    {
        Texts().clear();
        previous = SetNoticeSink(&Sink);
    }
    ~ErrorNotes() { SetNoticeSink(previous); }
};

// The note of the dialog, when it shows one.
QString NoteOf(LoginDlg* dlg)
{
    for (const QLabel* label : dlg->findChildren<QLabel*>(QStringLiteral("lblLoadFailed")))
        if (label->isVisibleTo(dlg))
            return label->text();
    return QString();
}

bool WaitMainShown(LoginDlg* dlg)
{
    return QTest::qWaitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible(); },
                           10000 * TestEnv::kSlowFactor);
}

const QString kUnreadNote = QStringLiteral("The stored settings could not be read. Timeout.");

} // namespace

// The login dialog over stored settings it cannot read: what the form
// shows (never a blank list or a blank skin), that it says so once where
// the user looks, and that a login writes nothing over what was not read.
class TestUnreadSettings : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    // The store: Chinese, the start-up record of another user who saved
    // the password, and one remembered server.
    void StoreSettings()
    {
        std::string language = "Chs";
        SVC_VERIFY(Svc()->SetSysConfig(SYS_CFG_LANGUAGE, &language));
        CStartupParam startup = StartupRecord();
        startup.strServer = "10.0.0.5";
        startup.nPort = 6003;
        startup.strUser = "operator";
        startup.strPassword = TestEnv::PasswordOf("operator");
        startup.nSavePassword = 1;
        startup.nAutoLogin = 0;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        QSettings(HistoryFile(), QSettings::IniFormat).setValue(QStringLiteral("Login/Servers"), QStringLiteral("10.0.0.5"));
    }

private slots:
    void init()
    {
        LoginDlg::DeleteInstance();
        QCOMPARE(TestEnv::FreshService(), 0);
        SimControl::ClearFaults();
        SimControl::SetSwitchUserInitializeMs(60);
        // The start chose English (the kept or the default choice).
        LoadTranslator(QStringLiteral("En"));
        QFile::remove(HistoryFile());
        QDir().rmdir(HistoryFile());
        m_boxes.Install();
    }
    void cleanup()
    {
        QDir().rmdir(HistoryFile());
        LoginDlg::DeleteInstance();
    }

    // Which read of the start-up fails x what the dialog shows x what a
    // login as admin stores afterwards.
    void formAndWhatALoginStores_data()
    {
        QTest::addColumn<QString>("fail");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("shownUser");
        QTest::addColumn<bool>("choices");
        QTest::addColumn<QString>("shownLanguage");
        QTest::addColumn<QString>("storedUser");
        QTest::addColumn<QString>("servers");
        // clang-format off
        QTest::newRow("nothing")            << ""                 << ""          << "operator" << true  << "Chs" << "admin"    << "10.0.0.5";
        // The languages shipped are offered without the record that names them.
        QTest::newRow("customisation")      << "GetSysConfig#900" << kUnreadNote << "operator" << true  << "Chs" << "admin"    << "10.0.0.5";
        // The start's choice is shown, and not stored over the record.
        QTest::newRow("language")           << "GetSysConfig#901" << kUnreadNote << "operator" << true  << "En"  << "admin"    << "10.0.0.5";
        // Its check boxes closed; nothing of the form stored over it, and
        // its server (not shown) not remembered as an empty one.
        QTest::newRow("start-up record")    << "GetSysConfig#100" << kUnreadNote << ""         << false << "Chs" << "operator" << "10.0.0.5";
        // Not shown (the server list is hidden), logged, never written over.
        QTest::newRow("remembered servers") << "history"          << ""          << "operator" << true  << "Chs" << "admin"    << "unreadable";
        // clang-format on
    }
    void formAndWhatALoginStores()
    {
        QFETCH(QString, fail);
        QFETCH(QString, note);
        QFETCH(QString, shownUser);
        QFETCH(bool, choices);
        QFETCH(QString, shownLanguage);
        QFETCH(QString, storedUser);
        QFETCH(QString, servers);
        StoreSettings();
        if (fail == QLatin1String("history")) {
            QVERIFY(QFile::remove(HistoryFile()));
            QVERIFY(QDir().mkpath(HistoryFile()));
        } else if (!fail.isEmpty()) {
            SimControl::FailNext(fail.toStdString(), SVC_ERR_TIMEOUT);
        }
        ErrorNotes notes;
        m_dlg = LoginDlg::GetInstance();
        m_dlg->show();

        QCOMPARE(NoteOf(m_dlg), note);
        QCOMPARE(UserEdit(m_dlg)->text(), shownUser);
        QCOMPARE(SaveCheck(m_dlg)->isEnabled(), choices);
        QCOMPARE(AutoCheck(m_dlg)->isEnabled(), choices);
        auto* languages = m_dlg->findChild<CustomBaseComboBox*>(QStringLiteral("cbxLanguage"));
        QCOMPARE(languages->count(), 2);
        QCOMPARE(languages->currentData().toString(), shownLanguage);

        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(WaitMainShown(m_dlg));
        const CStartupParam after = StartupRecord();
        QCOMPARE(QString::fromStdString(after.strUser), storedUser);
        QCOMPARE(after.strServer, std::string("10.0.0.5"));
        QCOMPARE(after.nPort, 6003);
        QCOMPARE(after.nSavePassword, 1);
        QCOMPARE(after.strPassword, TestEnv::PasswordOf(storedUser.toStdString()));
        std::string language;
        SVC_VERIFY(Svc()->GetSysConfig(SYS_CFG_LANGUAGE, &language));
        QCOMPARE(language, std::string("Chs"));
        QCOMPARE(QFileInfo(HistoryFile()).isDir() ? QStringLiteral("unreadable") : StoredServers(), servers);
        // Told on the form, once: no box, and nothing again once logged in.
        QVERIFY2(m_boxes.texts.isEmpty(), qPrintable(m_boxes.texts.join(QLatin1Char('|'))));
        QVERIFY2(ErrorNotes::Texts().isEmpty(), qPrintable(ErrorNotes::Texts().join(QLatin1Char('|'))));
    }

    // A language the user picks is stored at the login although the stored
    // one could not be read: the choice is the user's.
    void aLanguagePickedIsStored()
    {
        StoreSettings();
        SimControl::FailNext("GetSysConfig#901", SVC_ERR_TIMEOUT);
        m_dlg = LoginDlg::GetInstance();
        auto* languages = m_dlg->findChild<CustomBaseComboBox*>(QStringLiteral("cbxLanguage"));
        languages->setCurrentIndex(languages->findData(QStringLiteral("En")));
        emit languages->textActivated(languages->currentText());
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(WaitMainShown(m_dlg));
        std::string language;
        SVC_VERIFY(Svc()->GetSysConfig(SYS_CFG_LANGUAGE, &language));
        QCOMPARE(language, std::string("En"));
    }

    // Automatic login: without its record the dialog shows instead, saying
    // why; over a start whose choices could not be read the main window
    // says it, once, since the dialog never showed.
    void automaticLoginTellsWhereTheUserLooks()
    {
        CStartupParam startup = StartupRecord();
        startup.nAutoLogin = 1;
        startup.nSavePassword = 1;
        startup.strUser = "admin";
        startup.strPassword = TestEnv::PasswordOf("admin");
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        m_dlg = LoginDlg::GetInstance();
        SimControl::FailNext("GetSysConfig#100", SVC_ERR_TIMEOUT);
        QVERIFY(!m_dlg->AutoLogin());
        QCOMPARE(NoteOf(m_dlg), kUnreadNote);

        LoginDlg::DeleteInstance();
        m_dlg = LoginDlg::GetInstance();
        QVERIFY(NoteOf(m_dlg).isEmpty());
        ErrorNotes notes;
        m_dlg->NoteUnreadSettings(SVC_ERR_TIMEOUT);
        QVERIFY(m_dlg->AutoLogin());
        QVERIFY(WaitMainShown(m_dlg));
        QCOMPARE(ErrorNotes::Texts(), QStringList{kUnreadNote});
    }
};

CORVANE_TEST(TestUnreadSettings)
#include "tst_unreadsettings.moc"
