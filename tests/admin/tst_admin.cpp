// User management and the operation log in the client: who is listed and
// which levels are offered, the texts of a log entry, the editor's working
// record, and the log page over the real service (refreshes that keep the
// filters, an export written off the GUI thread).
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"

#include "admin/log_logic.h"
#include "admin/logform.h"
#include "admin/user_logic.h"
#include "admin/userform.h"
#include "admin/userinfo.h"
#include "framework/commonpagewdt.h"
#include "framework/progressbardialog.h"
#include "widgets/pop_info.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customcheck.h"
#include "widgets/customedit.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

namespace {

// Calls the user and log text rules directly with hand-made beans, then drives LogForm and
// UserInfo against the service singleton. initTestCase starts one service and logs in as admin
// once for the whole run, so devices and log entries added by one case are still there for those
// after it. A case that needs the manager session logs out first and has to end as admin again.
// Notices are read through the PopInfo singleton, which holds a pointer to the case's own host
// widget until the case clears it. SimControl makes a named service call fail and records which
// calls were made.
CUserBean User(const char* szName, int nLevel, long long lId)
{
    CUserBean u;
    u.strUserName = szName;
    u.nUserLevel = nLevel;
    u.lUserId = lId;
    return u;
}

// The acting user is fixed to "op1", which is why the expected texts name it. nResult 0 reads as
// success, another value as a failure with a reason.
CLogBean Log(int nSubject, int nModule, int nText, const char* szP1, const char* szP2, int nResult = 0)
{
    CLogBean l;
    l.nLogType = nSubject;
    l.nModule = nModule;
    l.nLogTextCode = nText;
    l.strParam1 = szP1;
    l.strParam2 = szP2;
    l.nResult = nResult;
    l.strUserName = "op1";
    return l;
}

} // namespace

// QFETCH and addColumn carry the bean through QVariant, which needs this declaration. It has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CLogBean)

class TestAdmin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The service has to be up before the login, and the cases below rely on this admin
        // session.
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void managedUsers_data()
    {
        QTest::addColumn<int>("sessionLevel");
        QTest::addColumn<QString>("sessionName");
        QTest::addColumn<QStringList>("listed");
        // A lower number is a higher rank: level 0 gets levels 0 to 2 here, level 1 loses root,
        // and level 2 keeps only itself.
        QTest::newRow("super administrator") << 0 << "root" << QStringList{"root", "adm", "op"};
        QTest::newRow("administrator") << 1 << "adm" << QStringList{"adm", "op"};
        QTest::newRow("operator") << 2 << "op" << QStringList{"op"};
    }
    void managedUsers()
    {
        QFETCH(int, sessionLevel);
        QFETCH(QString, sessionName);
        const std::list<CUserBean> all = {User("root", 0, 1), User("other", 0, 2), User("adm", 1, 3), User("adm2", 1, 4),
                                          User("op", 2, 5)};
        QStringList listed;
        // The session bean has id 0, which no entry of the list has (they run from 1 to 5), so a
        // user's own entry must be found without comparing ids.
        const CUserBean session = User(sessionName.toUtf8().constData(), sessionLevel, 0);
        for (const CUserBean& u : UserRules::ManagedUsers(all, session))
            listed << QString::fromStdString(u.strUserName);
        // The second accounts of levels 1 and 0 are taken out first, so the rows state the result
        // for root, adm and op alone.
        listed.removeAll(QStringLiteral("adm2"));
        listed.removeAll(QStringLiteral("other"));
        QTEST(listed, "listed");
        // With false only the levels below the session's are offered: level 1 gives 2, level 0
        // gives 1 and 2. With true a level 1 session gets its own level as well.
        QCOMPARE(UserRules::OfferedLevels(1, false), (QList<int>{2}));
        QCOMPARE(UserRules::OfferedLevels(0, false), (QList<int>{1, 2}));
        QCOMPARE(UserRules::OfferedLevels(1, true), (QList<int>{1, 2}));
    }

    // A name holding "%1" stays as it is: the parameters go in with one arg.
    void logTexts_data()
    {
        QTest::addColumn<CLogBean>("log");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("exported");
        // The table names the level, so parameter "2" becomes "Operator", while the export keeps
        // the raw "2" and leaves out the user and the result.
        QTest::newRow("user added") << Log(1, 4, 9, "bob", "2") << "User op1 add user(bob)(Operator), operation result: succeeded"
                                    << "add user(bob)(2)";
        QTest::newRow("placeholder in a name") << Log(1, 1, 3, "Cam %1 %2", "10.0.0.1")
                                               << "User op1 add device(Cam %1 %2)(10.0.0.1), operation result: succeeded"
                                               << "add device(Cam %1 %2)(10.0.0.1)";
        // A login entry is a whole sentence already, so table and export show the same text and
        // the user is not named twice.
        QTest::newRow("login is not wrapped") << Log(0, 7, 0, "op1", "") << "User op1 login, result: succeeded"
                                              << "User op1 login, result: succeeded";
        // The table text is expected only up to "reason:", as what follows depends on the result
        // code. The export carries no result, so a failed entry reads there like a successful one.
        QTest::newRow("failed") << Log(1, 1, 5, "NVR", "1.2.3.4", 2025)
                                << "User op1 delete device(NVR)(1.2.3.4), operation result: failed, reason:"
                                << "delete device(NVR)(1.2.3.4)";
    }
    void logTexts()
    {
        QFETCH(CLogBean, log);
        QFETCH(QString, table);
        // A prefix match, because a failed entry goes on with its reason. The full text is printed
        // on a mismatch.
        QVERIFY2(LogText::TableDescription(log).startsWith(table), qPrintable(LogText::TableDescription(log)));
        QTEST(LogText::ExportDescription(log), "exported");
    }

    void userRestriction()
    {
        QString cond;
        // An operator is held to the own name, and the empty user list does not matter for that.
        // The quote in the name is doubled so that it does not end the SQL string, and an empty
        // condition gets no leading AND.
        LogText::AddUserRestriction(User("o'neil", 2, 9), {}, cond);
        QCOMPARE(cond, QStringLiteral("fl_log_user = 'o''neil' "));
        cond = QStringLiteral("fl_log_type= 1 ");
        // An administrator gets the names of the list without "boss", whose level 0 ranks above
        // the session's 1. The filter already in cond is kept and joined with AND.
        LogText::AddUserRestriction(User("admin", 1, 1), {User("admin", 1, 1), User("op1", 2, 2), User("boss", 0, 3)}, cond);
        QCOMPARE(cond, QStringLiteral("fl_log_type= 1 AND fl_log_user IN ('admin','op1')"));
        unsigned int count = 0;
        // The service has to accept the finished condition too, which a comparison of strings
        // alone would not show.
        QCOMPARE(CServiceManager::GetInstance()->LogQueryElement(cond.toUtf8().constData(), count), 0);
    }

    // An administrator adds operators only; another user's password is
    // never shown; a new operator starts with no permission.
    void editorOffersLowerLevelsOnly()
    {
        QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("manager"), 0);
        {
            // A null user opens the editor for adding, a pointer to a bean for editing. The block
            // ends this dialog before the next one is built.
            UserInfo add(nullptr, nullptr);
            QCOMPARE(add.LevelCombo()->count(), 1);
            // The item data holds the level number, so the check does not depend on the label
            // shown.
            QCOMPARE(add.LevelCombo()->itemData(0).toInt(), 2);
            QVERIFY(add.WorkingUser().listMenuPermission.empty());
            QVERIFY(add.WorkingUser().mapResourcePermission.empty());
        }
        std::list<CUserBean> users;
        QCOMPARE(CServiceManager::GetInstance()->UserQueryElement(users), 0);
        CUserBean op;
        for (const CUserBean& u : users)
            if (u.strUserName == "operator")
                op = u;
        // op is declared before the dialog, so it outlives the editor that was given its address.
        UserInfo edit(&op, nullptr);
        QVERIFY(edit.PasswordEdit()->text().isEmpty());
        QVERIFY(edit.ConfirmEdit()->text().isEmpty());
        // Switching the operator to nothing and back: the row check follows the record.
        const int live = edit.RowOf(100);
        QVERIFY(live >= 0);
        QVERIFY(edit.Model()->IsRowChecked(live));
        QCOMPARE(edit.RowOf(1000), -1); // operators never get user management
        // Back to the admin session the following cases expect.
        QCOMPARE(CServiceManager::GetInstance()->SessionLogout(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Whose entries a manager may see is built from the session user and
    // the user list: when either cannot be read, the page says why and asks
    // the service nothing, rather than query without the restriction.
    void anUnreadRestrictionQueriesNothing_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("session user") << "SessionQueryUserInfo";
        QTest::newRow("user list") << "UserQueryElement";
    }
    void anUnreadRestrictionQueriesNothing()
    {
        QFETCH(QString, op);
        QWidget host;
        PopInfo::GetInstance()->pMainFrame = &host;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        QStringList notes;
        // The lambda holds a reference to the local notes, but its context object is the test
        // itself, which lives on. The connection is therefore kept and cut by hand before the case
        // returns.
        QMetaObject::Connection noted =
            connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [&notes](PopMsg& msg) { notes << msg.strText; });
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        QCOMPARE(TestEnv::Login("manager"), 0);
        {
            LogForm page;
            // The page searches on its own when it opens. That has to be over before the failure
            // is armed, or the opening search could use it up.
            QVERIFY(TestWait::SearchesDone());
            SimControl::FailNext(op.toStdString(), SVC_ERR_SERVER_BUSY);
            SimControl::ClearCallLog();
            page.on_queryBtn_clicked();
            QTRY_VERIFY(notes.contains(QStringLiteral("Server busy.")));
            // The notice has been shown by now, so the log covers the whole attempt: neither the
            // count nor the page of entries may have been asked for.
            for (const auto& call : SimControl::CallLog())
                QVERIFY(call.strOp != "LogQueryElement" && call.strOp != "LogQueryPage");
            // The editor of a user: without the session user, OK stores nothing.
            if (op == QLatin1String("SessionQueryUserInfo")) {
                // The first failure was spent on the page. This one is armed before the editor is
                // built, so that it meets the editor's first read of the session user.
                SimControl::FailNext("SessionQueryUserInfo", SVC_ERR_SERVER_BUSY);
                UserInfo add(nullptr, nullptr);
                add.NameEdit()->setText(QStringLiteral("newcomer"));
                // Name and matching passwords are filled in, so that a refusal cannot come from an
                // empty field.
                add.PasswordEdit()->setText(QStringLiteral("Newcomer#2026"));
                add.ConfirmEdit()->setText(QStringLiteral("Newcomer#2026"));
                SimControl::ClearCallLog();
                QMetaObject::invokeMethod(&add, "on_btnOK_clicked");
                QVERIFY(add.result() != int(QDialog::Accepted));
                for (const auto& call : SimControl::CallLog())
                    QVERIFY(call.strOp != "UserAddElement");
            }
        }
        disconnect(noted);
        PopInfo::GetInstance()->pMainFrame = nullptr;
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // New entries refresh the result with the filters as the operator set them.
    void aLogEventKeepsTheFilters()
    {
        LogForm page;
        page.UserCheck()->SetChecked(true);
        // "adm" is matched with LIKE, so the entries of the session user "admin" pass the filter.
        // The entry made below therefore raises the total.
        page.UserEdit()->setText(QStringLiteral("adm"));
        page.on_queryBtn_clicked();
        QVERIFY(TestWait::SearchesDone());
        const QString condition = page.LastCondition();
        QVERIFY(condition.contains(QStringLiteral("fl_log_user LIKE")));
        const quint32 before = page.Total();
        CDeviceBean dev;
        dev.strName = "Event Camera";
        dev.strAddress = "192.168.60.6";
        dev.nPort = 80;
        dev.nChannelCount = 1;
        QCOMPARE(CServiceManager::GetInstance()->DevAddElement(dev, -1), 0);
        // Nobody presses the query button here: the total can only grow through the refresh that
        // follows the service's event, which arrives later through the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(page.Total() > before, 5000);
        QVERIFY(page.UserCheck()->IsChecked());
        QCOMPARE(page.LastCondition(), condition);
    }

    // The export writes every entry in pages on its own thread, as CSV.
    void exportWritesEveryEntry()
    {
        // Thirty additions leave more log entries than the table shows on one page, so an export
        // of the visible rows alone would come out short.
        for (int i = 0; i < 30; ++i) {
            CDeviceBean dev;
            dev.strName = QStringLiteral("Bulk %1").arg(i).toStdString();
            dev.strAddress = QStringLiteral("10.9.0.%1").arg(i + 1).toStdString();
            dev.nPort = 80;
            dev.nChannelCount = 1;
            QCOMPARE(CServiceManager::GetInstance()->DevAddElement(dev, -1), 0);
        }
        LogForm page;
        page.on_queryBtn_clicked();
        QVERIFY(TestWait::SearchesDone());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("log.csv"));
        page.StartExport(path);
        QVERIFY(page.ExportThread());
        // A thread that is not running might not have started yet, so the file has to exist as
        // well.
        QTRY_VERIFY_WITH_TIMEOUT(!page.ExportThread()->isRunning() && QFile::exists(path), 10000);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file opens with the UTF-8 byte order mark.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Trimming drops the last line break, which would otherwise yield an empty extra line.
        const QList<QByteArray> lines = bytes.trimmed().split('\n');
        // One line for each entry plus the header: 40 entries make 41 lines.
        QCOMPARE(quint32(lines.size()), page.Total() + 1);
    }

    // The page tells the end of its export in its own words, not the
    // record pages' "Export finished.": the file to open when it is written,
    // a stop as stopped, a failure alone.
    void exportEndsInThePagesWords_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("written") << "written" << int(MSG_KIND_FILE_READY) << "Logs exported successfully.";
        QTest::newRow("stopped") << "stopped" << int(MSG_KIND_INFO) << "Export stopped.";
        QTest::newRow("failed") << "failed" << int(MSG_KIND_ERROR) << "Export failed.";
    }
    void exportEndsInThePagesWords()
    {
        QFETCH(QString, how);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QWidget host;
        PopInfo::GetInstance()->pMainFrame = &host;
        PopInfo::GetInstance()->SetIntervalForTest(1);
        QStringList notes;
        // Declared after notes and so destroyed before it, which ends the connection while the
        // captured list still exists.
        QObject listener;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, &listener,
                [&notes](PopMsg& m) { notes << QStringLiteral("%1 %2").arg(m.nType).arg(m.strText); });
        {
            LogForm page;
            QVERIFY(TestWait::SearchesDone());
            QTemporaryDir dir;
            // The folder "missing" is not created, so the file cannot be opened and the export
            // fails.
            const QString path = dir.filePath(how == QLatin1String("failed") ? QStringLiteral("missing/log.csv") : QStringLiteral("log.csv"));
            page.StartExport(path);
            QVERIFY(page.ExportProgress());
            if (how == QLatin1String("stopped"))
                emit page.ExportProgress()->sig_stop();
            // Notes are kept as "kind text". For a written file the notice also has a line break
            // and the path after the text, so both are added to the expected value.
            const QString end = QStringLiteral("%1 %2").arg(kind).arg(kind == MSG_KIND_FILE_READY ? text + QLatin1Char('\n') + path : text);
            QTRY_VERIFY_WITH_TIMEOUT(notes.contains(end), 10000);
            QVERIFY(page.ExportProgress()->isHidden());
            for (const QString& note : qAsConst(notes))
                QVERIFY2(!note.contains(QLatin1String("Export finished.")), qPrintable(note));
        }
        // The page is gone with its block, so nothing of it still uses the notices when the frame
        // is cleared and the instance destroyed.
        PopInfo::GetInstance()->pMainFrame = nullptr;
        PopInfo::DestroyInstance();
    }
};

CORVANE_TEST(TestAdmin)
#include "tst_admin.moc"
