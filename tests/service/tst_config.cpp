/*
 * Checks the service's configuration records by writing them, reading them back and looking at
 * what lands on disk. A fresh service precedes each test function and data row, so a test depends
 * on what it stores or stages itself. Most records go through GetSysConfig and SetSysConfig; the
 * start-up record also goes through SimControl, which returns its passwords in clear where the
 * service gives kKeptSecret. The import tests write a file under the data folder, call
 * TakeImportCfgEffect as a start would, and then read the records to see what was applied.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "StartupReport.h"
#include "SimControl.h"
#include "SvcResult.h"
#include "core/Store.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtTest/QtTest>

#include <sys/stat.h>

// Configuration records: defaults, round trips, secrets at rest, refused
// writes, and the configuration staged for import.
class TestConfig : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }

    // Raw bytes for searching for secrets in clear. A file that cannot be opened adds nothing, so
    // a caller must rule out an empty result before the absence of a text means anything.
    QByteArray StoreBytes()
    {
        QByteArray all;
        // SQLite keeps recent commits in the -wal file until a checkpoint moves them into the main
        // file. Searching svc.db alone could miss a secret that was written a moment ago.
        for (const char* suffix : {"", "-wal"}) {
            QFile f(TestEnv::DataDir() + QStringLiteral("svc.db") + QLatin1String(suffix));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }

    static QString StagedPath() { return TestEnv::DataDir() + QStringLiteral("import/pending.cfg"); }

    void Stage(const QByteArray& content)
    {
        QDir().mkpath(TestEnv::DataDir() + QStringLiteral("import"));
        QFile f(TestEnv::DataDir() + QStringLiteral("import/pending.cfg"));
        // A failed check here returns from Stage only; the calling test is marked as failed but
        // runs on without the new content.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private slots:
    void init() { QCOMPARE(TestEnv::FreshService(), 0); }

    // The language, theme and auto login outputs start with values that differ from the defaults,
    // so a call that returned 0 without filling its output would be noticed.
    void neverStoredRecordsReadAsDefaults()
    {
        std::string language = "unset";
        QCOMPARE(svc()->GetSysConfig(901, &language), 0);
        QCOMPARE(language, std::string("En"));

        int theme = -1;
        QCOMPARE(svc()->GetSysConfig(1100, &theme), 0);
        QCOMPARE(theme, 0);

        CCustomMainColor colors;
        QCOMPARE(svc()->GetSysConfig(1101, &colors), 0);
        QCOMPARE(colors.strSkinName, std::string("White"));
        QCOMPARE(colors.strQssFile, QStringLiteral("style_white.qss"));
        // Indexing the map adds an empty string for a missing key, so a colour that was not
        // delivered shows up as size 0 against 6.
        for (int i = 1; i <= 6; ++i) {
            const std::string value = colors.mapColor["CustomColor" + std::to_string(i)];
            QCOMPARE(int(value.size()), 6);
        }

        CStartupParam startup;
        startup.nAutoLogin = 7;
        QCOMPARE(SimControl::ReadStartupRecord(startup), 0);
        QCOMPARE(startup.nAutoLogin, 0);
        QVERIFY(!startup.strServer.empty());

        CCustomizedInfo custom;
        QCOMPARE(svc()->GetSysConfig(900, &custom), 0);
        QVERIFY(custom.mapLanguage.count("En"));

        CServiceParam time;
        QCOMPARE(svc()->GetSysConfig(201, &time), 0);
        QCOMPARE(time.nUseDevTime, 0);
    }

    // Record 1101 is not written here; its content follows from record 1100. Storing 1 there turns
    // the default White and style_white.qss into Black and style_black.qss.
    void themeRecordFollowsStoredTheme()
    {
        int dark = 1;
        QCOMPARE(svc()->SetSysConfig(1100, &dark), 0);
        CCustomMainColor colors;
        SVC_VERIFY(svc()->GetSysConfig(1101, &colors));
        QCOMPARE(colors.strSkinName, std::string("Black"));
        QCOMPARE(colors.strQssFile, QStringLiteral("style_black.qss"));
    }

    // Stores and reads through SimControl because GetSysConfig hands out kKeptSecret for the
    // passwords, which would make the comparison of in and out fail.
    void startupRecordRoundTripsWithSecretsSealed()
    {
        CStartupParam in;
        in.nAutoLogin = 1;
        in.nSavePassword = 1;
        in.strServer = "10.1.2.3";
        in.nPort = 6003;
        in.strUser = "operator";
        in.strPassword = "pl41n-Secret-Value";
        in.strCloudPassword = "cl0ud-Secret-Value";
        QCOMPARE(SimControl::StoreStartupRecord(in), 0);
        CStartupParam out;
        QCOMPARE(SimControl::ReadStartupRecord(out), 0);
        QVERIFY(out == in);

        SVC_VERIFY(svc()->CleanupService()); // checkpoint: everything is in the main file
        const QByteArray bytes = StoreBytes();
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains("pl41n-Secret-Value"));
        QVERIFY(!bytes.contains("cl0ud-Secret-Value"));
        QCOMPARE(svc()->StartupService(), 0);
        CStartupParam again;
        SimControl::ReadStartupRecord(again);
        QCOMPARE(again.strPassword, in.strPassword);
    }

    // The value column counts only for ids that are passed an int, here 1100 and the unknown 4242.
    // For 900 and 1101 the test passes the record's own type and leaves value unused.
    void invalidWritesAreRefusedAndChangeNothing_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        QTest::newRow("theme out of range") << 1100 << 5;
        QTest::newRow("unknown record") << 4242 << 0;
        QTest::newRow("customisation is read only") << 900 << 0;
        QTest::newRow("theme colours follow 1100") << 1101 << 0;
    }
    void invalidWritesAreRefusedAndChangeNothing()
    {
        QFETCH(int, id);
        QFETCH(int, value);
        // As a user who may change the configuration: the record is refused,
        // not the user.
        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        int before = -1;
        SVC_VERIFY(svc()->GetSysConfig(1100, &before));
        if (id == 1100) {
            QCOMPARE(svc()->SetSysConfig(id, &value), 2);
        } else if (id == 900) {
            CCustomizedInfo custom;
            QCOMPARE(svc()->SetSysConfig(id, &custom), 2);
        } else if (id == 1101) {
            CCustomMainColor colors;
            QCOMPARE(svc()->SetSysConfig(id, &colors), 2);
        } else {
            QCOMPARE(svc()->SetSysConfig(id, &value), 2);
        }
        int after = -1;
        SVC_VERIFY(svc()->GetSysConfig(1100, &after));
        QCOMPARE(after, before);

        // These two checks run in every row, whatever its id. Port numbers end at 65535, so 70000
        // is refused with 2, and a null record pointer gets the same result.
        CStartupParam badPort;
        badPort.nPort = 70000;
        QCOMPARE(SimControl::StoreStartupRecord(badPort), 2);
        QCOMPARE(svc()->SetSysConfig(100, nullptr), 2);
    }

    void stagedImportIsAppliedAndRemoved()
    {
        // Records are keyed by their id as text, inside an envelope of format and version.
        // Single-valued records such as 1100 and 901 hold their content under value.
        Stage("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"1100\":{\"value\":1},\"901\":{\"value\":\"Chs\"}}}");
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        QVERIFY(!QFile::exists(TestEnv::DataDir() + QStringLiteral("import/pending.cfg")));
        int theme = 0;
        SVC_VERIFY(svc()->GetSysConfig(1100, &theme));
        QCOMPARE(theme, 1);
        std::string language;
        SVC_VERIFY(svc()->GetSysConfig(901, &language));
        QCOMPARE(language, std::string("Chs"));
        // Nothing staged: nothing to do.
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
    }

    // A refused file is set aside and reported once, not refused again at
    // every start.
    void damagedImportIsRefusedAndSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("truncated") << QByteArray("{\"format\":\"corvane-config\",\"version\":1,\"rec");
        QTest::newRow("foreign file") << QByteArray("{\"format\":\"something\",\"version\":1,\"records\":{}}");
        QTest::newRow("json array") << QByteArray("[1, 2]");
        QTest::newRow("unknown record") << QByteArray("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"77\":{}}}");
        QTest::newRow("read-only record") << QByteArray("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"900\":{}}}");
        QTest::newRow("invalid value") << QByteArray("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"901\":{\"value\":\"x\"},\"1100\":{\"value\":9}}}");
        // Record 901 alone would be accepted, as stagedImportIsAppliedAndRemoved shows with the
        // same value. The password has the v1: prefix of a sealed secret but cannot be used here,
        // and it takes the whole file down with it, so the language stays En.
        QTest::newRow("secret sealed elsewhere")
            << QByteArray("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"901\":{\"value\":\"Chs\"},"
                          "\"100\":{\"password\":\"v1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\"}}}");
        // The text is complete JSON with the right envelope. Its padding is 1100 * 1024 = 1126400
        // bytes, past the 1048576 of a megabyte.
        QTest::newRow("over a megabyte") << QByteArray("{\"format\":\"corvane-config\",\"version\":1,\"records\":{},\"pad\":\"")
                                                + QByteArray(1100 * 1024, 'x') + QByteArray("\"}");
    }
    void damagedImportIsRefusedAndSetAside()
    {
        QFETCH(QByteArray, content);
        Stage(content);
        QCOMPARE(svc()->TakeImportCfgEffect(), 5034);
        QVERIFY(!QFile::exists(StagedPath()));
        // The test does not know the suffix of the renamed file, so it searches by pattern. The
        // size check has to come before aside.first(), which needs a non-empty list; QCOMPARE
        // leaves the function when it fails.
        const QStringList aside = QDir(TestEnv::DataDir() + QStringLiteral("import")).entryList({QStringLiteral("pending.cfg.refused-*")});
        QCOMPARE(aside.size(), 1);
        CStartupReport report = CStartupReport::Get();
        QCOMPARE(report.nImportResult, 5034);
        QCOMPARE(QString::fromStdString(report.strImportPath), TestEnv::DataDir() + QStringLiteral("import/") + aside.first());
        QVERIFY(!report.strImportDetail.empty());
        // All or nothing: the valid record of a refused file is not applied either.
        std::string language;
        SVC_VERIFY(svc()->GetSysConfig(901, &language));
        QCOMPARE(language, std::string("En"));
        // Reported once: the next start finds nothing staged.
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        // Clears the refused file away, because each row counts the files matching the pattern and
        // expects exactly one.
        QDir(TestEnv::DataDir() + QStringLiteral("import")).removeRecursively();
    }

    // The import sets the theme to 1, the user sets it to 0, and the second call must leave it at
    // 0. A staged file that outlived the first call would bring the 1 back.
    void importIsAppliedAtMostOnce()
    {
        Stage("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"1100\":{\"value\":1}}}");
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        int theme = 0;
        QCOMPARE(svc()->SetSysConfig(1100, &theme), 0); // the user changes it back
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        SVC_VERIFY(svc()->GetSysConfig(1100, &theme));
        QCOMPARE(theme, 0);
        QVERIFY(QDir(TestEnv::DataDir() + QStringLiteral("import")).entryList(QDir::Files).isEmpty());
    }

    void secretsInAnImportAreSealed()
    {
        Stage("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"202\":{\"server\":\"smtp.example.org\","
              "\"authentication\":1,\"user\":\"ops\",\"password\":\"imp0rted-Secret\"}}}");
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT json FROM sys_config WHERE id=202");
        QVERIFY(st.Step());
        QVERIFY(!st.Blob(0).contains("imp0rted-Secret"));
        // The check before this one would also hold if the password had been dropped. The v1:
        // prefix shows that a sealed value was stored instead.
        QVERIFY(st.Blob(0).contains("\"password\":\"v1:"));
        QCOMPARE(TestEnv::Login("admin"), 0);
        CEmailParam mail;
        QCOMPARE(svc()->GetSysConfig(202, &mail), 0);
        QCOMPARE(mail.strUser, std::string("ops"));
        QVERIFY(!mail.strPassword.empty()); // kept, shown only as its stand-in
    }

    // An archive cannot plant a login: who logs in where, by itself or with a
    // saved password, stays this machine's; the rest of the record comes in.
    void anImportKeepsTheLoginOfThisMachine_data()
    {
        QTest::addColumn<bool>("storedBefore");
        QTest::newRow("a login stored here") << true;
        QTest::newRow("nothing stored here yet") << false;
    }
    void anImportKeepsTheLoginOfThisMachine()
    {
        QFETCH(bool, storedBefore);
        CStartupParam local;
        if (storedBefore) {
            local.nSavePassword = 1;
            local.strServer = "192.0.2.10";
            local.nPort = 9100;
            local.strUser = "operator";
            local.strPassword = "l0cal-Secret";
            QCOMPARE(SimControl::StoreStartupRecord(local), 0);
        } else {
            QCOMPARE(SimControl::ReadStartupRecord(local), 0); // the defaults
        }
        Stage("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"100\":{\"autoLogin\":1,\"savePassword\":1,"
              "\"server\":\"10.66.6.6\",\"port\":9000,\"user\":\"admin\",\"password\":\"pl4nted-Secret\","
              "\"osAutoLogin\":1,\"osUser\":\"kiosk\",\"osPassword\":\"0s-Planted\",\"cloudLogin\":1,\"cloudUser\":\"x\","
              "\"cloudPassword\":\"cl0ud-Planted\",\"screenRestore\":0}}}");
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        CStartupParam after;
        QCOMPARE(SimControl::ReadStartupRecord(after), 0);
        QCOMPARE(after.nAutoLogin, local.nAutoLogin);
        QCOMPARE(after.nSavePassword, local.nSavePassword);
        QCOMPARE(after.strServer, local.strServer);
        QCOMPARE(after.nPort, local.nPort);
        QCOMPARE(after.strUser, local.strUser);
        // ReadStartupRecord gives the password in clear, so this compares the secret itself and
        // not two equal placeholders.
        QCOMPARE(after.strPassword, local.strPassword);
        QCOMPARE(after.nOsAutoLogin, local.nOsAutoLogin);
        QCOMPARE(after.strOsPassword, local.strOsPassword);
        QCOMPARE(after.nCloudLogin, local.nCloudLogin);
        QCOMPARE(after.strCloudPassword, local.strCloudPassword);
        QCOMPARE(after.nScreenRestore, 0);
    }

    // Only a regular file is read: a pipe named like the import would hang
    // the start, a link could point anywhere.
    void onlyARegularFileIsRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("folder") << "folder";
    }
    void onlyARegularFileIsRead()
    {
        QFETCH(QString, kind);
        const QString dir = TestEnv::DataDir() + QStringLiteral("import/");
        QDir().mkpath(dir);
        if (kind == QLatin1String("fifo")) {
            // Opening a pipe for reading normally waits until some process opens it for writing,
            // and here none does. A service that opened it that way before looking at its kind
            // would not return from the call below.
            QCOMPARE(::mkfifo(QFile::encodeName(StagedPath()).constData(), 0600), 0);
        } else if (kind == QLatin1String("link")) {
            // The link leads to a document that would be accepted as a regular staged file and
            // would set theme 1. The theme still reading 0 at the end shows that the link was not
            // followed.
            QFile target(dir + QStringLiteral("elsewhere.cfg"));
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"1100\":{\"value\":1}}}");
            target.close();
            QVERIFY(QFile::link(target.fileName(), StagedPath()));
        } else {
            QVERIFY(QDir().mkpath(StagedPath()));
        }
        QCOMPARE(svc()->TakeImportCfgEffect(), 5034);
        // QFileInfo::exists follows links and returns false for one whose target is gone, so a
        // link left behind needs the separate isSymLink check.
        QVERIFY(!QFileInfo::exists(StagedPath()) && !QFileInfo(StagedPath()).isSymLink());
        int theme = 0;
        SVC_VERIFY(svc()->GetSysConfig(1100, &theme));
        QCOMPARE(theme, 0);
        QDir(dir).removeRecursively();
    }
    void versionRecordCountsRuns()
    {
        QCOMPARE(svc()->WriteVersionRecord(), 0);
        QCOMPARE(svc()->WriteVersionRecord(), 0);
        Svc::Stmt runs(Svc::Store::Instance().Db(), "SELECT runs FROM versions");
        QVERIFY(runs.Step());
        QCOMPARE(runs.Int(0), 2);
        // Injected failure reaches the caller and the call is logged.
        SimControl::FailNext("WriteVersionRecord", 1001);
        // The injected result lasts for one call: this one returns 1001, and the next succeeds
        // again without anything being reset.
        QCOMPARE(svc()->WriteVersionRecord(), 1001);
        QCOMPARE(svc()->WriteVersionRecord(), 0);
    }

    // The start-up record's passwords stay inside the service: no reader
    // gets them, logged in or not; the stand-in logs in only on the record's
    // own server as its own user.
    void startupPasswordsAreNeverReadBack()
    {
        CStartupParam in;
        in.nAutoLogin = 1;
        in.nSavePassword = 1;
        in.strServer = "127.0.0.1";
        in.nPort = 9000;
        in.strUser = "operator";
        in.strPassword = TestEnv::PasswordOf("operator");
        in.strCloudUser = "cloud-user";
        in.strCloudPassword = "cl0ud-Secret-Value";
        in.strOsUser = "kiosk";
        in.strOsPassword = "0s-Secret-Value";
        QCOMPARE(SimControl::StoreStartupRecord(in), 0);
        // The empty name stands for nobody logged in. A pass with a name ends in a logout, so no
        // pass inherits the session of the one before it.
        for (const char* who : {"", "operator", "admin"}) {
            if (*who)
                QCOMPARE(TestEnv::Login(who), 0);
            CStartupParam out;
            QCOMPARE(svc()->GetSysConfig(100, &out), 0);
            QCOMPARE(out.strPassword, std::string(kKeptSecret));
            QCOMPARE(out.strCloudPassword, std::string(kKeptSecret));
            QCOMPARE(out.strOsPassword, std::string(kKeptSecret));
            if (*who) {
                CUserBean user;
                QCOMPARE(svc()->SessionQueryUserInfo(user), 0);
                QCOMPARE(user.strPassword, std::string(kKeptSecret));
                QCOMPARE(svc()->SessionLogout(), 0);
            }
        }
        QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "admin", kKeptSecret), int(SVC_ERR_WRONG_USER_OR_PASSWORD));
        QCOMPARE(svc()->SessionLogin("10.0.0.9", 9000, "operator", kKeptSecret), int(SVC_ERR_WRONG_USER_OR_PASSWORD));
        QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "operator", kKeptSecret), 0);
        QCOMPARE(svc()->SessionLogout(), 0);
        // Neither saved nor for auto login: nothing stands in.
        in.nAutoLogin = 0;
        // The record still carries the right password; the two flags are all that differs from the
        // one that let operator in just above.
        in.nSavePassword = 0;
        QCOMPARE(SimControl::StoreStartupRecord(in), 0);
        QCOMPARE(svc()->SessionLogin("127.0.0.1", 9000, "operator", kKeptSecret), int(SVC_ERR_WRONG_USER_OR_PASSWORD));
    }

    // Auto login sends the kept password to the record's server as its user:
    // nobody changes them but that user's own session, and the kept password
    // never follows a change.
    void startupRecordIsChangedOnlyForTheSessionsOwnUser_data()
    {
        // The session's user is in who, empty for none; server and user are what it tries to write
        // into a record that belongs to admin at 127.0.0.1. The last column says whether admin's
        // password is still stored afterwards.
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("passwordKept");
        QTest::newRow("before login") << QString() << "127.0.0.1"
                                      << "admin" << int(SVC_ERR_USER_OFFLINE) << true;
        QTest::newRow("flags only, another user's record") << "operator"
                                                           << "127.0.0.1"
                                                           << "admin" << 0 << true;
        QTest::newRow("another user's server") << "operator"
                                               << "10.6.6.6"
                                               << "admin" << int(SVC_ERR_NO_PERMISSION) << true;
        QTest::newRow("to another user") << "operator"
                                         << "127.0.0.1"
                                         << "manager" << int(SVC_ERR_NO_PERMISSION) << true;
        // The change is allowed but the password is dropped: it belongs to admin, and if kept it
        // would be sent as operator's at the next auto login.
        QTest::newRow("to oneself") << "operator"
                                    << "127.0.0.1"
                                    << "operator" << 0 << false;
        // Even admin loses the kept password on moving to another server. Otherwise auto login
        // would send it to 10.6.6.6.
        QTest::newRow("own server") << "admin"
                                    << "10.6.6.6"
                                    << "admin" << 0 << false;
    }
    void startupRecordIsChangedOnlyForTheSessionsOwnUser()
    {
        QFETCH(QString, who);
        QFETCH(QString, server);
        QFETCH(QString, user);
        QFETCH(int, result);
        QFETCH(bool, passwordKept);
        CStartupParam stored;
        stored.nAutoLogin = 1;
        stored.nSavePassword = 1;
        stored.strServer = "127.0.0.1";
        stored.nPort = 9000;
        stored.strUser = "admin";
        stored.strPassword = TestEnv::PasswordOf("admin");
        stored.nScreenRestore = 0;
        QCOMPARE(SimControl::StoreStartupRecord(stored), 0);
        if (!who.isEmpty())
            QCOMPARE(TestEnv::Login(who.toStdString()), 0);
        // The record is read and then written back with changes, so its strPassword holds
        // kKeptSecret. The service has to turn that into the stored password or into nothing, and
        // must not store the placeholder itself.
        CStartupParam record;
        QCOMPARE(svc()->GetSysConfig(100, &record), 0);
        // Changed in each row along with the login fields. A refused write must leave it at 0,
        // which shows that the rest was not stored either.
        record.nScreenRestore = 1;
        record.strServer = server.toStdString();
        record.strUser = user.toStdString();
        QCOMPARE(svc()->SetSysConfig(100, &record), result);
        CStartupParam after;
        QCOMPARE(SimControl::ReadStartupRecord(after), 0);
        QCOMPARE(after.strUser, result == 0 ? record.strUser : stored.strUser);
        QCOMPARE(after.strServer, result == 0 ? record.strServer : stored.strServer);
        QCOMPARE(after.nScreenRestore, result == 0 ? 1 : 0);
        QCOMPARE(after.strPassword, passwordKept ? stored.strPassword : std::string());
    }
};

CORVANE_TEST(TestConfig)
#include "tst_config.moc"
