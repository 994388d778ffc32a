/*
 * Takes the login dialog through whole sessions and compares what it shows with the service's
 * session status, the stored start-up record and the log of service calls. A login runs in the
 * background, so tests trigger it and then wait: with WaitMainShown for a success, or for the
 * recorded message of a refusal. Most tests begin with LogInAsAdmin and go on with Relogin, for a
 * switch of user or a lock, or with a logout forced by the simulator. The dialog owns the main
 * window and keeps it from one session to the next, so pointers to it are good only as long as the
 * dialog lives.
 */
#include "logintest.h"
#include "SimControl.h"
#include "testmain.h"
#include "testwait.h"

#include "framework/pageform.h"
#include "framework/sidebar.h"
#include "login/loginprogress.h"
#include "mainwindow/frame.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

using namespace LoginTest;

namespace {

bool WaitMainShown(LoginDlg* dlg)
{
    // The main window is null until the first login, so it is tested before it is used. The
    // progress display must be gone as well, because a visible window alone does not mean that the
    // login has finished.
    return QTest::qWaitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible() && !dlg->Progress()->isVisible(); },
                           10000 * TestEnv::kSlowFactor);
}

bool LoggedIn() { return Svc()->SessionGetLoginStatus() == 1; }

QList<QWidget*> Covers(QWidget* window)
{
    // Only direct children count, so that a cover inside a nested widget is not taken for one of
    // this window. Hidden covers are left out, since they cover nothing.
    QList<QWidget*> covers;
    for (QWidget* w : window->findChildren<QWidget*>(QStringLiteral("LockCover"), Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            covers << w;
    return covers;
}

} // namespace

// The login dialog against the simulated site: what a refused login says,
// what is stored, the hand-over to one main window, lock and unlock, the
// forced re-login and its reasons.
class TestLoginDlg : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

    void LogInAsAdmin()
    {
        // A failed check leaves this helper only, and the test goes on marked as failed. Tests
        // whose session is meant to end during the login call TypeAndLogin themselves, because the
        // last check here would fail.
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(WaitMainShown(m_dlg));
        QVERIFY(LoggedIn());
    }

private slots:
    void init()
    {
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.nAnswer = 1;
        m_boxes.Install();
    }
    void cleanupTestCase() { LoginDlg::DeleteInstance(); }

    // A fault of 0 lets the simulated site judge the name and password. With any other value the
    // next login call is refused with that code, so the password typed in those rows does not
    // matter.
    void refusedLoginsSayWhy_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        const QString wrong = QStringLiteral("Incorrect username or password.");
        QTest::newRow("empty user name") << ""
                                         << "x" << 0 << "Please enter the username.";
        QTest::newRow("wrong password") << "admin"
                                        << "nope" << 0 << wrong;
        QTest::newRow("unknown user") << "ghost"
                                      << "x" << 0 << wrong;
        QTest::newRow("locked account") << "admin"
                                        << "x" << 2059 << "This account is locked after too many incorrect passwords.";
        QTest::newRow("server unreachable") << "admin"
                                            << "x" << 5093 << "Network Disconnected.";
        QTest::newRow("store failure") << "admin"
                                       << "x" << 1001 << "Failed to operate database.";
        QTest::newRow("second session") << "admin"
                                        << "x" << 12 << "Each process allows only one user to log in.";
    }
    void refusedLoginsSayWhy()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, fault);
        QFETCH(QString, text);
        if (fault)
            SimControl::FailNext("SessionLogin", fault);
        SimControl::ClearCallLog();
        TypeAndLogin(m_dlg, user, password);
        // The whole list is compared, so a second message for the same refusal would fail as well.
        QTRY_COMPARE(m_boxes.texts, QStringList{text});
        QVERIFY(!m_dlg->IsTaskRunning());
        // An empty name is refused by the dialog itself and must not reach the service.
        QCOMPARE(Calls("SessionLogin"), user.isEmpty() ? 0 : 1);
        // The dialog stays open with what was typed; nothing was stored.
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(UserEdit(m_dlg)->text(), user);
        QVERIFY(!m_dlg->MainWindow());
        QVERIFY(StartupRecord().strUser.empty());
    }

    // Two blanks are not an empty name: the dialog sends them on and the service refuses them,
    // hence one call and the message for wrong credentials.
    void userNameOfBlanksIsSentAsTyped()
    {
        SimControl::ClearCallLog();
        TypeAndLogin(m_dlg, QStringLiteral("  "), QString());
        QTRY_COMPARE(m_boxes.texts, QStringList{QStringLiteral("Incorrect username or password.")});
        QCOMPARE(Calls("SessionLogin"), 1);
    }

    // The stored password is kept when either box is ticked, because an automatic login needs it
    // even if the form is not meant to show it.
    void passwordKeptOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("autoLogin");
        QTest::addColumn<bool>("kept");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("save password") << true << false << true;
        QTest::newRow("auto login") << false << true << true;
        QTest::newRow("both") << true << true << true;
    }
    void passwordKeptOnlyWhenAsked()
    {
        QFETCH(bool, save);
        QFETCH(bool, autoLogin);
        QFETCH(bool, kept);
        // A password stored by an earlier login must not outlive a login
        // that asked for nothing.
        CStartupParam before = StartupRecord();
        // The record is filled with old secrets for both kinds of login, so that clearing them can
        // be told apart from never having had any.
        before.nSavePassword = 1;
        before.strUser = "admin";
        before.strPassword = "stale-secret";
        before.strCloudPassword = "stale-cloud-secret";
        QCOMPARE(SimControl::StoreStartupRecord(before), 0);
        // Reloads the form from the record just stored. The boxes are set after this, since
        // loading would overwrite them.
        m_dlg->SetLoginMode(0);

        SaveCheck(m_dlg)->SetChecked(save);
        AutoCheck(m_dlg)->SetChecked(autoLogin);
        LogInAsAdmin();

        const CStartupParam after = StartupRecord();
        QCOMPARE(after.nSavePassword, save ? 1 : 0);
        QCOMPARE(after.nAutoLogin, autoLogin ? 1 : 0);
        QCOMPARE(after.strUser, std::string("admin"));
        QCOMPARE(after.strPassword, kept ? TestEnv::PasswordOf("admin") : std::string());
        // A login to the server leaves the cloud password alone when passwords are kept, but
        // clears it together with the other one when they are not.
        QCOMPARE(after.strCloudPassword, kept ? std::string("stale-cloud-secret") : std::string());
        CUserBean user;
        QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
        // This follows the save box alone. In the "auto login" row the password is stored, yet the
        // session query does not give it out.
        QCOMPARE(user.strPassword.empty(), !save);

        // Never in a log, never in the clear at rest.
        const QByteArray secret = QByteArray::fromStdString(TestEnv::PasswordOf("admin"));
        QVERIFY(!TestEnv::ReadServiceLog().toUtf8().contains(secret));
        // SQLite keeps recent changes in the "-wal" file until they are moved to the database, so
        // both are searched. The file may be absent, in which case it is skipped.
        for (const char* file : {"svc.db", "svc.db-wal"}) {
            QFile f(TestEnv::DataDir() + QLatin1String(file));
            if (f.open(QIODevice::ReadOnly))
                QVERIFY2(!f.readAll().contains(secret), file);
        }
    }

    void startupFormShowsAPasswordOnlyWhenSaved()
    {
        CStartupParam startup = StartupRecord();
        startup.strUser = "manager";
        startup.strPassword = "kept-for-auto-login";
        startup.nSavePassword = 0;
        startup.nAutoLogin = 1;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        m_dlg->SetLoginMode(0);
        QCOMPARE(UserEdit(m_dlg)->text(), QStringLiteral("manager"));
        // With automatic login alone the record holds a password, but the form shows only the user
        // name.
        QVERIFY(PasswordEdit(m_dlg)->text().isEmpty());
        startup.nSavePassword = 1;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        m_dlg->SetLoginMode(0);
        // The service's stand-in, never the password; a key typed starts a new one.
        QCOMPARE(PasswordEdit(m_dlg)->text(), QLatin1String(kKeptSecret));
        QTest::keyClick(PasswordEdit(m_dlg), Qt::Key_X);
        QCOMPARE(PasswordEdit(m_dlg)->text(), QStringLiteral("x"));
        m_dlg->SetLoginMode(0);
        QTest::keyClick(PasswordEdit(m_dlg), Qt::Key_Backspace);
        QVERIFY(PasswordEdit(m_dlg)->text().isEmpty());
    }

    void loginHandsOverToOneMainWindow()
    {
        // The spy has to exist before the login, because the signal is sent while the main window
        // comes up.
        QSignalSpy collect(m_dlg, &LoginDlg::hide_collect);
        SimControl::ClearCallLog();
        LogInAsAdmin();
        QVERIFY(!m_dlg->isVisible());
        QCOMPARE(collect.count(), 1);
        QCOMPARE(collect.first().first().toBool(), true); // the site has a favourites root
        // The login and the per-user initialisation ran off the GUI thread.
        const long long gui = reinterpret_cast<long long>(QThread::currentThreadId());
        int offGui = 0;
        // Counts the matching calls made on another thread. The sum of 2 stands for one login and
        // one initialisation; a call made on the GUI thread adds nothing and leaves the sum short.
        for (const auto& call : SimControl::CallLog())
            if (call.strOp == "SessionLogin" || call.strOp == "SwitchUserInitialize")
                offGui += call.nThread != gui ? 1 : 0;
        QCOMPARE(offGui, 2);
        // The progress text is back at its start, ready for the next login.
        QCOMPARE(m_dlg->Progress()->findChild<QLabel*>(QStringLiteral("label_progress"))->text(), QStringLiteral("0%"));

        // Switch user: the same main window serves the next session.
        QPointer<Frame> first = m_dlg->MainWindow();
        m_dlg->Relogin(1, -1);
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(m_dlg->LoginMode(), 1);
        QVERIFY(UserEdit(m_dlg)->text().isEmpty());
        QVERIFY(PasswordEdit(m_dlg)->text().isEmpty());
        QVERIFY(first->isVisible()); // until the click
        TypeAndLogin(m_dlg, QStringLiteral("operator"), PasswordOf("operator"));
        QVERIFY(WaitMainShown(m_dlg));
        QCOMPARE(m_dlg->MainWindow(), first.data());
        CUserBean user;
        QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
        QCOMPARE(user.strUserName, std::string("operator"));
        QCOMPARE(StartupRecord().strUser, std::string("operator"));
        QVERIFY(m_boxes.texts.isEmpty());
    }

    // The session's initialisation runs while the main window and its pages
    // are built: the login finishes once, when both are done, whichever
    // ends first.
    void loginWaitsForTheSlowerOfPagesAndInitialisation_data()
    {
        // At 0 ms the initialisation can end while the pages are still being built; at 1500 ms the
        // pages have to wait for it. The two rows thus cover both orders of finishing.
        QTest::addColumn<int>("initMs");
        QTest::newRow("initialised before the pages are built") << 0;
        QTest::newRow("pages built before the initialisation ends") << 1500;
    }
    void loginWaitsForTheSlowerOfPagesAndInitialisation()
    {
        QFETCH(int, initMs);
        SimControl::SetSwitchUserInitializeMs(initMs);
        QSignalSpy collect(m_dlg, &LoginDlg::hide_collect);
        LogInAsAdmin();
        Frame* main = m_dlg->MainWindow();
        QVERIFY(main && main->isVisible());
        QVERIFY(main->BuiltPage(TAB_PAGE_HOME));
        QVERIFY(!m_dlg->Progress()->isVisible());
        // The initialisation's reports are all in: none finishes it again.
        QVERIFY(SimControl::WaitIdle(15000));
        // Waiting for the simulator is not enough, as its last reports may still be queued for the
        // GUI thread. They are handled before counting, or a second finish would go unnoticed.
        TestWait::QueuedHandled();
        QCOMPARE(collect.count(), 1);
    }

    void deletingTheDialogTakesItsMainWindowAndLeavesNoDialog()
    {
        LogInAsAdmin();
        QPointer<Frame> main = m_dlg->MainWindow();
        QVERIFY(main);
        // Nothing the main window takes down with it may bring a login
        // dialog back, which would outlive the test with the old session's form.
        LoginDlg::DeleteInstance();
        // The pointer is stale after DeleteInstance. It stays null until the next init asks for a
        // new dialog.
        m_dlg = nullptr;
        QVERIFY(!main);
        // A dialog made during the deletion would be a top-level window, so all of those are
        // searched.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<LoginDlg*>(w), "a login dialog was made while the last one was deleted");
    }

    void theGuiThreadServesEventsWhileTheLoginRuns()
    {
        // Keeps the login call busy for 400 ms, long enough for the timer and the second Return to
        // fall inside it.
        SimControl::Delay("SessionLogin", 400);
        SimControl::ClearCallLog();
        bool served = false;
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(m_dlg->IsTaskRunning());
        QTimer::singleShot(0, [&served] { served = true; });
        QTRY_VERIFY(served);
        // The login must still be running here. Otherwise the timer might have fired after it, and
        // nothing would be proved.
        QVERIFY(m_dlg->IsTaskRunning());
        // A second Return under the busy overlay starts nothing, and does
        // not end the session the first one is opening.
        QTest::keyClick(m_dlg, Qt::Key_Return);
        QVERIFY(WaitMainShown(m_dlg));
        SimControl::Delay("SessionLogin", 0);
        // One call shows that the second Return was dropped and not queued for later.
        QCOMPARE(Calls("SessionLogin"), 1);
        QVERIFY(LoggedIn());
    }

    void lockCoversTheClientUntilTheRightPassword()
    {
        LogInAsAdmin();
        Frame* main = m_dlg->MainWindow();
        // Locking keeps the session: the dialog asks for the password of the same user, so the
        // name is fixed and neither closing nor the two check boxes are offered.
        m_dlg->Relogin(3, -1);
        QVERIFY(m_dlg->isVisible());
        QVERIFY(m_dlg->IsLocked());
        QCOMPARE(UserEdit(m_dlg)->text(), QStringLiteral("admin"));
        QVERIFY(!UserEdit(m_dlg)->isEnabled());
        QVERIFY(CloseBtn(m_dlg)->isHidden());
        QVERIFY(SaveCheck(m_dlg)->isHidden());
        QVERIFY(AutoCheck(m_dlg)->isHidden());
        QCOMPARE(Covers(main).size(), 1);
        // The cover has to fill the client area exactly, or part of the window would remain in
        // sight.
        QCOMPARE(Covers(main).first()->geometry(), main->rect());
        // A window that shows up while locked is covered as well.
        QWidget late;
        late.resize(300, 200);
        late.show();
        QCOMPARE(Covers(&late).size(), 1);

        // A wrong password at unlock must change nothing: the session lives on, the cover stays
        // and the dialog remains open.
        PasswordEdit(m_dlg)->setText(QStringLiteral("wrong"));
        QTest::keyClick(m_dlg, Qt::Key_Return);
        QTRY_COMPARE(m_boxes.texts, QStringList{QStringLiteral("Incorrect password.")});
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(Covers(main).size(), 1);
        QVERIFY(LoggedIn());

        PasswordEdit(m_dlg)->setText(PasswordOf("admin"));
        QTest::keyClick(m_dlg, Qt::Key_Return);
        // The password is checked in the background, so the end of the lock has to be waited for.
        // By then the covers are gone from both windows, including the one that was shown during
        // the lock.
        QTRY_VERIFY(!m_dlg->isVisible());
        QVERIFY(!m_dlg->IsLocked());
        QVERIFY(Covers(main).isEmpty());
        QVERIFY(Covers(&late).isEmpty());
        QVERIFY(main->isVisible());
        QVERIFY(LoggedIn());
    }

    // Five wrong passwords lock the account for ten minutes: the attempt
    // that locks it and every one after it, the right password too, say it
    // is locked and until when, at login and at unlock alike.
    void aLockedAccountSaysUntilWhen_data()
    {
        QTest::addColumn<bool>("unlock");
        QTest::newRow("login") << false;
        QTest::newRow("unlock") << true;
    }
    void aLockedAccountSaysUntilWhen()
    {
        QFETCH(bool, unlock);
        // Unlocking concerns the user of the running session, admin. The login row uses another
        // account and needs no session.
        const QString user = unlock ? QStringLiteral("admin") : QStringLiteral("manager");
        if (unlock) {
            LogInAsAdmin();
            m_dlg->Relogin(3, -1);
            QVERIFY(m_dlg->IsLocked());
        }
        // Makes one attempt and waits until a message is recorded and the task has ended. The list
        // is cleared first, so that each attempt is judged by its own message. False means that no
        // answer came within twenty seconds.
        auto attempt = [&](const QString& password) {
            m_boxes.texts.clear();
            if (unlock) {
                PasswordEdit(m_dlg)->setText(password);
                QTest::keyClick(m_dlg, Qt::Key_Return);
            } else {
                TypeAndLogin(m_dlg, user, password);
            }
            return QTest::qWaitFor([&] { return !m_boxes.texts.isEmpty() && !m_dlg->IsTaskRunning(); }, 20000);
        };
        const QString wrong = unlock ? QStringLiteral("Incorrect password.") : QStringLiteral("Incorrect username or password.");
        // The first four attempts are still reported as plain wrong passwords. The limit is
        // reached only by the fifth, below.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(attempt(QStringLiteral("wrong")));
            QCOMPARE(m_boxes.texts, QStringList{wrong});
        }
        const QRegularExpression locked(
            QStringLiteral("^This account is locked until (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) after too many incorrect passwords\\.$"));
        // The fifth wrong password locks the account: ten minutes from then.
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(attempt(QStringLiteral("wrong")));
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(m_boxes.texts.size(), 1);
        const QString said = m_boxes.texts.first();
        const QRegularExpressionMatch m = locked.match(said);
        QVERIFY2(m.hasMatch(), qPrintable(said));
        const QDateTime until = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // One second of slack on each side is for the message, which has whole seconds. If before
        // is 12:00:00.7 and the account is locked at that instant, the end is 12:10:00.7 but reads
        // 12:10:00, which is less than 600 seconds later and still more than 599.
        QVERIFY2(until >= before.addSecs(599) && until <= after.addSecs(601), qPrintable(m.captured(1)));
        // The right password now is not called wrong.
        QVERIFY(attempt(PasswordOf(unlock ? "admin" : "manager")));
        // The text is the same down to the time in it, so a further attempt does not extend the
        // lock.
        QCOMPARE(m_boxes.texts, QStringList{said});
        QVERIFY(m_dlg->isVisible());
        QCOMPARE(m_dlg->IsLocked(), unlock);
    }

    // While the switch-user login is up the main window stays, covered: it
    // shows no one's data. Back to the session uncovers it; the next user's
    // session comes up uncovered.
    void switchOfUserCoversTheMainWindow()
    {
        LogInAsAdmin();
        Frame* main = m_dlg->MainWindow();
        m_dlg->Relogin(1, -1);
        QVERIFY(main->isVisible());
        // Covered and locked are separate states: here another user may log in, so the dialog is
        // not locked although the main window is covered.
        QVERIFY(!m_dlg->IsLocked());
        QCOMPARE(Covers(main).size(), 1);
        QCOMPARE(Covers(main).first()->geometry(), main->rect());
        // The covered window does not keep the focus from the dialog.
        QTRY_VERIFY(m_dlg->isActiveWindow());
        // Activates the covered window on purpose; the dialog has to take the focus back.
        main->activateWindow();
        QTRY_VERIFY(m_dlg->isActiveWindow());
        // Closing goes back to the running session, which must be uncovered. The switch is then
        // started again and carried through with another user.
        CloseBtn(m_dlg)->click();
        QVERIFY(!m_dlg->isVisible());
        QVERIFY(Covers(main).isEmpty());
        QVERIFY(main->isVisible());

        m_dlg->Relogin(1, -1);
        QCOMPARE(Covers(main).size(), 1);
        TypeAndLogin(m_dlg, QStringLiteral("operator"), PasswordOf("operator"));
        QVERIFY(WaitMainShown(m_dlg));
        QVERIFY(!m_dlg->IsCovered());
        QVERIFY(Covers(main).isEmpty());
    }

    // Pages are made in steps after the login said whether the session has
    // favourites; each page opened afterwards offers them all the same, at
    // the first login as at a later one.
    void pagesMadeAfterTheLoginOfferTheFavourites()
    {
        // True as soon as one sidebar of the page shows the favourites entry; a page may have
        // several sidebars.
        const auto offers = [](PageForm* page) {
            for (Sidebar* bar : page->findChildren<Sidebar*>())
                if (bar->Entries().value(SIDEBAR_BTN_FAVORITES).visible)
                    return true;
            return false;
        };
        LogInAsAdmin();
        Frame* main = m_dlg->MainWindow();
        for (TAB_PAGE_E id : {TAB_PAGE_LIVE_1, TAB_PAGE_PLAYBACK, TAB_PAGE_VIDEO_WALL}) {
            main->OpenTab(id);
            // OpenTab does not finish the page at once, so the test waits until it is built before
            // looking for its sidebars.
            QTRY_VERIFY_WITH_TIMEOUT(main->BuiltPage(id), 10000 * TestEnv::kSlowFactor);
            QVERIFY2(offers(main->BuiltPage(id)), qPrintable(QStringLiteral("page %1").arg(id)));
        }
    }

    // Reasons 0 to 8 each have a text, with 6 and 7 sharing one. The values 9 and -1 lie just
    // outside that range: the user is still logged out but sees no message, and the reason is
    // logged as invalid.
    void forcedReloginReasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Your permission has been changed. Please log in again.";
        QTest::newRow("1") << 1 << "User information changed. Please log in again.";
        QTest::newRow("2") << 2 << "Server is restarting. Please log in again.";
        QTest::newRow("3") << 3 << "Disconnected from server. Please log in again.";
        QTest::newRow("4") << 4 << "User role has been changed. Please log in again.";
        QTest::newRow("5") << 5 << "The relevant organization(s) assigned to your role(s) has changed. Please log in again.";
        QTest::newRow("6") << 6 << "An alarm subscription exception has occurred. Please log in again.";
        QTest::newRow("7") << 7 << "An alarm subscription exception has occurred. Please log in again.";
        QTest::newRow("8") << 8 << "You are not allowed to log in during this period. Please contact admin.";
        QTest::newRow("9") << 9 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void forcedReloginReasons()
    {
        QFETCH(int, reason);
        QFETCH(QString, text);
        SaveCheck(m_dlg)->SetChecked(true);
        LogInAsAdmin();
        // The log keeps growing, so its present length is noted and only later text is searched.
        const int logStart = TestEnv::ReadServiceLog().size();
        SimControl::ForceLogout(reason);
        QTRY_VERIFY(m_dlg->isVisible());
        QTRY_VERIFY(!m_dlg->MainWindow()->isVisible());
        QCOMPARE(m_dlg->LoginMode(), 4);
        QVERIFY(!LoggedIn());
        QCOMPARE(m_boxes.texts, text.isEmpty() ? QStringList() : QStringList{text});
        // Compares two truth values: the log line must be there exactly when no message is shown.
        QCOMPARE(TestEnv::ReadServiceLog().mid(logStart).contains(QStringLiteral("Invalid relogin reason %1").arg(reason)),
                 text.isEmpty());
        // The form names the user of the ended session, with the saved password
        // standing in.
        QCOMPARE(UserEdit(m_dlg)->text(), QStringLiteral("admin"));
        QCOMPARE(PasswordEdit(m_dlg)->text(), QLatin1String(kKeptSecret));
        QVERIFY(!CloseBtn(m_dlg)->isHidden());

        // Logging in again reuses the main window.
        QPointer<Frame> main = m_dlg->MainWindow();
        QTest::keyClick(m_dlg, Qt::Key_Return);
        QVERIFY(WaitMainShown(m_dlg));
        QCOMPARE(m_dlg->MainWindow(), main.data());
    }

    void forcedLogoutWhileLockedLeavesTheLock()
    {
        LogInAsAdmin();
        Frame* main = m_dlg->MainWindow();
        // The session ends while the dialog is locked. The lock has to give way to the normal
        // form, with an editable user name and a close button, because there is no session left to
        // unlock.
        m_dlg->Relogin(3, -1);
        SimControl::ForceLogout(3);
        QTRY_COMPARE(m_dlg->LoginMode(), 4);
        QTRY_VERIFY(!main->isVisible());
        QVERIFY(!m_dlg->IsLocked());
        QVERIFY(Covers(main).isEmpty());
        QVERIFY(m_dlg->isVisible());
        QVERIFY(UserEdit(m_dlg)->isEnabled());
        QVERIFY(!CloseBtn(m_dlg)->isHidden());
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("Disconnected from server. Please log in again.")});
    }

    void forcedLogoutWithTheMainWindowHiddenIsOnlyLogged()
    {
        LogInAsAdmin();
        // With no main window in sight the logout must not bring up the dialog or a message; a
        // line in the log is the only trace.
        m_dlg->MainWindow()->hide();
        const int logStart = TestEnv::ReadServiceLog().size();
        SimControl::ForceLogout(1);
        QTRY_VERIFY(TestEnv::ReadServiceLog().mid(logStart).contains(
            QStringLiteral("NetWork Disconnect or system permission change, user has logout.")));
        QVERIFY(!m_dlg->isVisible());
        QVERIFY(m_boxes.texts.isEmpty());
    }

    void lostPushSubscription()
    {
        LogInAsAdmin();
        // Renewed: the session goes on.
        SimControl::RaiseEvent(EVENT_GROUP_PUSH, CEventBean(105, 2, 0, 0));
        // Nothing is expected to happen, so the event must have been fully handled before the
        // checks, or they would pass without testing anything.
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QVERIFY(LoggedIn());
        QVERIFY(!m_dlg->isVisible());
        // Not renewable: logged out, with the event's reason.
        SimControl::FailNext("SubscribePushInfo", 3);
        // The same event as before, but this time subscribing again fails. Its second value, 2,
        // serves as the reason, which gives the same text as row 2 of forcedReloginReasons.
        SimControl::RaiseEvent(EVENT_GROUP_PUSH, CEventBean(105, 2, 0, 0));
        QTRY_VERIFY(m_dlg->isVisible());
        QVERIFY(!LoggedIn());
        QCOMPARE(m_boxes.texts, QStringList{QStringLiteral("Server is restarting. Please log in again.")});
    }

    void failedCallbackRegistrationForcesAReloginAfterTheWindowShows()
    {
        // The login itself succeeds and only the registration after it fails. The session is then
        // ended as if by a forced logout, with the text of reasons 6 and 7.
        SimControl::FailNext("SessionSetCallBack", 3);
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QTRY_COMPARE(m_boxes.texts, QStringList{QStringLiteral("An alarm subscription exception has occurred. Please log in again.")});
        QVERIFY(!LoggedIn());
        QCOMPARE(m_dlg->LoginMode(), 4);
        QTRY_VERIFY(!m_dlg->MainWindow()->isVisible());
    }

    void closeButtonWhileLoggedInReturnsToTheSession()
    {
        LogInAsAdmin();
        m_dlg->Relogin(1, -1);
        QVERIFY(m_dlg->isVisible());
        // Only the dialog's own button leads back to the session; the two other ways of closing,
        // tried below, must leave the dialog open.
        CloseBtn(m_dlg)->click();
        QVERIFY(!m_dlg->isVisible());
        QVERIFY(LoggedIn());
        QVERIFY(m_dlg->MainWindow()->isVisible());
        // Escape and closing by the window system change nothing.
        m_dlg->Relogin(1, -1);
        QTest::keyClick(m_dlg, Qt::Key_Escape);
        m_dlg->close();
        QVERIFY(m_dlg->isVisible());
    }

    void automaticLogin_data()
    {
        QTest::addColumn<int>("autoLogin");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("result");
        QTest::newRow("off") << 0 << PasswordOf("admin") << false;
        QTest::newRow("wrong password") << 1 << "nope" << false;
        QTest::newRow("on") << 1 << PasswordOf("admin") << true;
    }
    void automaticLogin()
    {
        QFETCH(int, autoLogin);
        QFETCH(QString, password);
        QFETCH(bool, result);
        // The rest of the record stays as it was, so the comparison at the end can show that the
        // login changed nothing.
        CStartupParam startup = StartupRecord();
        startup.nAutoLogin = autoLogin;
        startup.strServer = "10.1.2.3";
        startup.nPort = 6003;
        startup.strUser = "admin";
        startup.strPassword = password.toStdString();
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        const int logStart = TestEnv::ReadServiceLog().size();
        QCOMPARE(m_dlg->AutoLogin(), result);
        // The log line tells the two kinds of false apart: it is written when automatic login is
        // switched off, not when the password is refused.
        QCOMPARE(TestEnv::ReadServiceLog().mid(logStart).contains(QStringLiteral("Auto-login is false")), autoLogin == 0);
        QVERIFY(m_boxes.texts.isEmpty()); // silent either way
        if (!result) {
            QVERIFY(!LoggedIn());
            QVERIFY(!m_dlg->MainWindow());
            return;
        }
        // AutoLogin has answered true by now, but the main window may still be on its way.
        QVERIFY(WaitMainShown(m_dlg));
        CUserBean user;
        QCOMPARE(Svc()->SessionQueryUserInfo(user), 0);
        // The session uses the server and port of the stored record, which shows that they were
        // not replaced by values from the form.
        QCOMPARE(user.strServer, std::string("10.1.2.3"));
        QCOMPARE(user.nPort, 6003);
        // An automatic login rewrites nothing.
        const CStartupParam after = StartupRecord();
        QCOMPARE(after.nSavePassword, startup.nSavePassword);
        // Unlike a login with both boxes off, which clears the stored password, an automatic one
        // keeps it even if saving was not asked for.
        QCOMPARE(after.strPassword, startup.strPassword);
    }
};

CORVANE_TEST(TestLoginDlg)
#include "tst_logindlg.moc"
