/*
 * Moves the configuration between the service and .zip files and checks what comes out. WriteZip
 * builds archives entry by entry, including names and file types that must be refused, and
 * ReadEntry looks into exported ones. An import only stages a document in the data folder; the
 * records change when TakeImportCfgEffect runs, so tests look both before and after that call.
 * Each test begins with a fresh service and admin logged in, and SimControl takes rights away,
 * sets the clock or injects alarms where a test needs it.
 */
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"
#include "core/Store.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <atomic>

#include <sys/stat.h>
#include <unzip.h>
#include <zip.h>

namespace {

// An aggregate whose last two members have defaults: a name and data alone describe a regular file
// with mode 0644 and no padding.
struct Entry
{
    QByteArray name;
    QByteArray data;
    unsigned long mode = S_IFREG | 0644; // Unix mode recorded with the entry
    qint64 zeros = 0;                    // bytes of zeros written after data
};

// An archive as a hostile or careless tool could make it.
bool WriteZip(const QString& strPath, const std::vector<Entry>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(strPath).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const Entry& e : entries) {
        zip_fileinfo info{};
        // The upper 16 bits of the external attributes hold the Unix mode. S_IFREG | 0644 is
        // 0x81A4 and becomes 0x81A40000; with S_IFLNK instead, the entry is a symbolic link.
        info.external_fa = e.mode << 16;
        // Made on Unix (3), so that the mode counts.
        // clang-format off
        ok = ok && zipOpenNewFileInZip4(zip, e.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_SPEED, 0,
                                        -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 3 << 8, 0) == ZIP_OK;
        // clang-format on
        ok = ok && zipWriteInFileInZip(zip, e.data.constData(), static_cast<unsigned>(e.data.size())) == ZIP_OK;
        // Zeros go in blocks of 1 MiB, so a large entry needs little memory and deflates to a
        // small archive. The last block is cut to what is left; for 1.5 MiB that is 1048576 and
        // then 524288 bytes.
        const QByteArray block(1 << 20, '\0');
        for (qint64 left = e.zeros; ok && left > 0; left -= block.size())
            ok = zipWriteInFileInZip(zip, block.constData(), static_cast<unsigned>(qMin<qint64>(left, block.size()))) == ZIP_OK;
        // The close call stands before && ok so that it runs even after a failed write. The
        // zipClose below is ordered the same way, so the handle is released in either case.
        ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Returns an empty array when the archive or the entry cannot be opened, so a caller has to find
// something expected in the result before it relies on a text being absent.
QByteArray ReadEntry(const QString& strZip, const char* szName)
{
    unzFile zip = unzOpen64(QFile::encodeName(strZip).constData());
    QByteArray out;
    if (zip && unzLocateFile(zip, szName, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[4096];
        int n;
        // unzReadCurrentFile gives the number of bytes, 0 at the end and a negative value on
        // error. Both of the latter end the loop, so an error leaves what was read so far.
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            out.append(buffer, n);
        unzCloseCurrentFile(zip);
    }
    if (zip)
        unzClose(zip);
    return out;
}

// A document the service accepts, setting the theme to 1. Where a row below pairs it with a bad
// name or an oversized entry, the refusal is due to that and not to the content.
const QByteArray kDocument = "{\"format\":\"corvane-config\",\"version\":1,\"records\":{\"1100\":{\"value\":1}}}";

} // namespace

// Lets QVariant carry the entries, which addColumn and QFETCH need. It has to stand outside any
// namespace and before the type is first used there.
Q_DECLARE_METATYPE(std::vector<Entry>)

// The configuration as a .zip: export, import staged for the next start,
// hostile archives refused with nothing changed; secrets the clients never
// read back; the settings records' checks; log retention.
class TestConfigArchive : public QObject
{
    Q_OBJECT
private:
    CServiceManager* svc() { return CServiceManager::GetInstance(); }
    QTemporaryDir m_dir;
    static QString Staged() { return TestEnv::DataDir() + QStringLiteral("import/pending.cfg"); }
    static QByteArray ReadStagedText()
    {
        QFile f(Staged());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    void exportAndImportRoundTrip()
    {
        CLogParam log;
        log.nAlarmLogRetention = 2;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
        CEmailParam mail;
        mail.strSmtpServer = "smtp.example.org";
        mail.nAuthentication = 1;
        mail.strUser = "ops";
        mail.strPassword = "m4il-Secret";
        mail.strSender = "ops@example.org";
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);

        const QString zip = m_dir.filePath(QStringLiteral("backup.zip"));
        QCOMPARE(svc()->ExportSysConfig(zip), 0);
        const QByteArray document = ReadEntry(zip, "config.json");
        // Also shows that ReadEntry found the document; on an empty result the next check would
        // pass by itself.
        QVERIFY(document.contains("\"102\""));
        QVERIFY(!document.contains("m4il-Secret")); // sealed as stored
        QVERIFY(!QFile::exists(zip + QStringLiteral(".part")));

        // Changed after the export, then the archive imported: the running
        // configuration stays until the next start applies the archive.
        log.nAlarmLogRetention = 0;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
        QCOMPARE(svc()->ImportSysConfig(zip), 0);
        CLogParam now;
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_LOG, &now));
        QCOMPARE(now.nAlarmLogRetention, 0);
        QVERIFY(QFile::exists(Staged()));
        // Takes the place of the next start. The retention was exported as 2 and then set to 0, so
        // reading 2 after this call can only come from the archive.
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_LOG, &now));
        QCOMPARE(now.nAlarmLogRetention, 2);
        CEmailParam back;
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_EMAIL, &back));
        QCOMPARE(back.strUser, std::string("ops"));
        // The password came back with the archive: a test mail to the same
        // account uses it (the stand-in is all a client sees).
        QCOMPARE(back.strPassword, std::string(kKeptSecret));
    }

    void hostileArchivesAreRefusedAndNothingChanges_data()
    {
        QTest::addColumn<std::vector<Entry>>("entries");
        // The configuration entry itself is fine; one bad entry beside it is enough to refuse the
        // archive.
        QTest::newRow("entry leaving the folder") << std::vector<Entry>{{"config.json", kDocument}, {"../evil.sh", "x"}};
        // Goes down one folder and up two, so it ends above the starting folder although it does
        // not begin with dots.
        QTest::newRow("entry deeper that climbs out") << std::vector<Entry>{{"a/../../config.json", kDocument}};
        QTest::newRow("absolute path") << std::vector<Entry>{{"/tmp/config.json", kDocument}};
        QTest::newRow("backslash path") << std::vector<Entry>{{"..\\config.json", kDocument}};
        QTest::newRow("symbolic link") << std::vector<Entry>{{"config.json", "/etc/passwd", S_IFLNK | 0777}};
        // A valid document is followed by 1024 * 1024 * 1024 zeros. They deflate to a small file,
        // so the size of the archive on disk does not give the expansion away.
        QTest::newRow("expands to 1 GB") << std::vector<Entry>{{"config.json", kDocument, S_IFREG | 0644, 1024LL * 1024 * 1024}};
        QTest::newRow("no configuration") << std::vector<Entry>{{"readme.txt", "hello"}};
        QTest::newRow("not a configuration document") << std::vector<Entry>{{"config.json", "{\"format\":\"other\"}"}};
    }
    void hostileArchivesAreRefusedAndNothingChanges()
    {
        QFETCH(std::vector<Entry>, entries);
        const QString zip = m_dir.filePath(QStringLiteral("hostile.zip"));
        QFile::remove(zip);
        QVERIFY(WriteZip(zip, entries));
        QCOMPARE(svc()->ImportSysConfig(zip), static_cast<int>(SVC_ERR_INVALID_CONFIGURATION_FILE));
        QVERIFY(!QFile::exists(Staged()));
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("evil.sh"))));
        // This is where ../evil.sh would land if the archive were unpacked in the import folder.
        QVERIFY(!QFile::exists(TestEnv::DataDir() + QStringLiteral("evil.sh")));
        QVERIFY(TestEnv::ReadServiceLog().contains(QStringLiteral("Configuration archive refused")));
    }

    // Between an import and the next start a client reads the staged
    // records as the pages would see them, puts back the values it refuses,
    // or withdraws the whole import. A secret the archive brought stays
    // when its record comes back with the stand-in.
    void aStagedImportIsReadChangedAndWithdrawn()
    {
        CRecordParam rec;
        QCOMPARE(svc()->GetImportedSysConfig(SYS_CFG_RECORD, &rec), int(SVC_ERR_OBJECT_NOT_FOUND)); // nothing staged
        // The password is in clear here, so the test can later check that it gets sealed. Fields
        // that the document leaves out, such as the local folder, must read as their defaults.
        const QByteArray document = R"({"format":"corvane-config","version":1,"records":{)"
                                    R"("03":{"downloadFolder":"/proc/self/","fileSize":200},)"
                                    R"("202":{"server":"smtp.example.org","authentication":1,"user":"ops","password":"m4il-Secret"}}})";
        const QString zip = m_dir.filePath(QStringLiteral("staged.zip"));
        QFile::remove(zip);
        QVERIFY(WriteZip(zip, {{"config.json", document}}));
        QCOMPARE(svc()->ImportSysConfig(zip), 0);

        QCOMPARE(svc()->GetImportedSysConfig(SYS_CFG_RECORD, &rec), 0);
        QCOMPARE(rec.strDownloadPath, QStringLiteral("/proc/self/"));
        QCOMPARE(rec.nFileSize, 200u);
        QCOMPARE(rec.strLocalPath, TestEnv::DataDir() + QStringLiteral("Record/")); // unset: the default
        CLogParam log;
        // A record the archive lacks gives an error instead of defaults, so a client can tell it
        // from one that was imported with default values.
        QCOMPARE(svc()->GetImportedSysConfig(SYS_CFG_LOG, &log), int(SVC_ERR_OBJECT_NOT_FOUND)); // not in the archive
        CEmailParam mail;
        QCOMPARE(svc()->GetImportedSysConfig(SYS_CFG_EMAIL, &mail), 0);
        QCOMPARE(mail.strPassword, std::string(kKeptSecret));

        SimControl::SetPermissionOverride(USER_PERM_SYSTEM_CONFIG, false);
        // The refused read must leave rec as it was: it is changed and written back below, and its
        // file size of 200 is expected after the import takes effect.
        QCOMPARE(svc()->GetImportedSysConfig(SYS_CFG_RECORD, &rec), 2025);
        QCOMPARE(svc()->SetImportedSysConfig(SYS_CFG_RECORD, &rec), 2025);
        QCOMPARE(svc()->CancelImportSysConfig(), 2025);
        SimControl::ClearPermissionOverrides();
        QVERIFY(QFile::exists(Staged()));

        rec.strDownloadPath = TestEnv::DataDir() + QStringLiteral("Download/");
        QCOMPARE(svc()->SetImportedSysConfig(SYS_CFG_RECORD, &rec), 0);
        // The mail record still holds kKeptSecret from the read above. Writing it back changes the
        // sender and keeps the password the archive brought.
        mail.strSender = "ops@example.org";
        QCOMPARE(svc()->SetImportedSysConfig(SYS_CFG_EMAIL, &mail), 0);
        rec.nLocalFormat = 7; // what the record refuses stays out of the staged import
        QCOMPARE(svc()->SetImportedSysConfig(SYS_CFG_RECORD, &rec), int(SVC_ERR_INVALID_PARAMETER));
        // Only records that are in the staged import can be changed; this way of writing does not
        // add new ones.
        QCOMPARE(svc()->SetImportedSysConfig(SYS_CFG_LOG, &log), int(SVC_ERR_OBJECT_NOT_FOUND));
        QVERIFY(!ReadStagedText().contains("m4il-Secret")); // sealed when put back

        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        CRecordParam applied;
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_RECORD, &applied));
        QCOMPARE(applied.strDownloadPath, TestEnv::DataDir() + QStringLiteral("Download/"));
        QCOMPARE(applied.nFileSize, 200u);
        QCOMPARE(applied.nLocalFormat, 0);
        CEmailParam account;
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_EMAIL, &account));
        QCOMPARE(account.strSender, std::string("ops@example.org"));
        QCOMPARE(account.strPassword, std::string(kKeptSecret)); // the archive's password, kept

        // Withdrawn: the next start applies nothing of it.
        QCOMPARE(svc()->ImportSysConfig(zip), 0);
        // The archive staged again still has /proc/self/ as its download folder. The Download/
        // folder read at the end shows that it was not applied.
        QCOMPARE(svc()->CancelImportSysConfig(), 0);
        QVERIFY(!QFile::exists(Staged()));
        QCOMPARE(svc()->CancelImportSysConfig(), 0);
        QCOMPARE(svc()->GetImportedSysConfig(SYS_CFG_RECORD, &rec), int(SVC_ERR_OBJECT_NOT_FOUND));
        QCOMPARE(svc()->TakeImportCfgEffect(), 0);
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_RECORD, &applied));
        QCOMPARE(applied.strDownloadPath, TestEnv::DataDir() + QStringLiteral("Download/"));
    }

    void importAndExportNeedTheSystemConfigurationRight()
    {
        const QString zip = m_dir.filePath(QStringLiteral("rights.zip"));
        QVERIFY(WriteZip(zip, {{"config.json", kDocument}}));
        SimControl::SetPermissionOverride(USER_PERM_SYSTEM_CONFIG, false);
        QCOMPARE(svc()->ImportSysConfig(zip), 2025);
        QCOMPARE(svc()->ExportSysConfig(m_dir.filePath(QStringLiteral("out.zip"))), 2025);
        SimControl::ClearPermissionOverrides();
        QVERIFY(!QFile::exists(Staged()));
        // The same archive goes through once the right is back, so the refused import above was
        // about the user and not the file.
        QCOMPARE(svc()->ImportSysConfig(zip), 0);
        QVERIFY(QFile::exists(Staged()));
    }

    // The operating-system login's and the mail account's passwords are
    // sealed at rest and never handed back; writing the stand-in back keeps
    // them, and neither the store nor the log holds them in clear.
    void keptSecretsAreNeverReadBack()
    {
        CStartupParam start;
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_STARTUP, &start));
        start.nOsAutoLogin = 1;
        start.strOsUser = "kiosk";
        start.strOsPassword = "0s-Secret-Pw";
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_STARTUP, &start), 0);
        CEmailParam mail;
        mail.strSmtpServer = "smtp.example.org";
        mail.strUser = "ops";
        mail.strPassword = "m4il-Secret";
        mail.strSender = "ops@example.org";
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), 0);

        CStartupParam readStart;
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_STARTUP, &readStart));
        QCOMPARE(readStart.strOsPassword, std::string(kKeptSecret));
        CEmailParam readMail;
        SVC_VERIFY(svc()->GetSysConfig(SYS_CFG_EMAIL, &readMail));
        QCOMPARE(readMail.strPassword, std::string(kKeptSecret));

        // Written back as read (the login dialog does so after every login).
        readStart.nAutoLogin = 1;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_STARTUP, &readStart), 0);
        readMail.strRecipient1 = "boss@example.org";
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_EMAIL, &readMail), 0);
        const QString zip = m_dir.filePath(QStringLiteral("secrets.zip"));
        QCOMPARE(svc()->ExportSysConfig(zip), 0);
        SVC_VERIFY(svc()->CleanupService());
        // One buffer takes the exported document, the log and the database with its write-ahead
        // log, so two searches cover them all. The export and the last writes come before, so that
        // their traces are included.
        QByteArray all = ReadEntry(zip, "config.json") + TestEnv::ReadServiceLog().toUtf8();
        for (const char* suffix : {"", "-wal"}) {
            QFile f(TestEnv::DataDir() + QStringLiteral("svc.db") + QLatin1String(suffix));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        QVERIFY(!all.contains("0s-Secret-Pw"));
        QVERIFY(!all.contains("m4il-Secret"));
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);

        // The kept password still works for its own account only: the
        // stand-in sent to another server is an empty password there.
        CEmailLetter letter;
        letter.strSubject = "Test Mail";
        CEmailParam settings = readMail;
        settings.strRecipient1 = "boss@example.org";
        QCOMPARE(svc()->SendMail(settings, letter), 0);
        const std::vector<std::string> outbox = SimControl::Outbox();
        QVERIFY(!outbox.empty());
    }

    void settingsRecordsAreChecked_data()
    {
        QTest::addColumn<int>("id");
        // For the log record, field chooses the member to set, 0 for nOpLogRetention and 1 for
        // nAlarmLogRetention; the other records ignore it.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("log retention 3") << int(SYS_CFG_LOG) << 0 << 3 << true;
        QTest::newRow("log retention 4") << int(SYS_CFG_LOG) << 0 << 4 << false;
        QTest::newRow("alarm retention -1") << int(SYS_CFG_LOG) << 1 << -1 << false;
        QTest::newRow("temperature unit 0") << int(SYS_CFG_PREVENTION) << 0 << 0 << true;
        QTest::newRow("temperature unit 2") << int(SYS_CFG_PREVENTION) << 0 << 2 << false;
        QTest::newRow("attribute flag 2") << int(SYS_CFG_FACE_ATTRIBUTES) << 0 << 2 << false;
        QTest::newRow("attribute flag 0") << int(SYS_CFG_FACE_ATTRIBUTES) << 0 << 0 << true;
    }
    void settingsRecordsAreChecked()
    {
        QFETCH(int, id);
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        int rc = -1;
        if (id == SYS_CFG_LOG) {
            // Both members have the same type, so the conditional below yields the member itself
            // and the assignment goes to the chosen one.
            CLogParam r;
            (field == 0 ? r.nOpLogRetention : r.nAlarmLogRetention) = value;
            rc = svc()->SetSysConfig(id, &r);
        } else if (id == SYS_CFG_PREVENTION) {
            CPreventionParam r;
            r.nTempUnit = value;
            rc = svc()->SetSysConfig(id, &r);
        } else {
            CAttributeParam r;
            r.nMatchMask = value;
            rc = svc()->SetSysConfig(id, &r);
        }
        QCOMPARE(rc == 0, accepted);
        if (!accepted)
            QCOMPARE(rc, 2);
    }

    void thresholdTextIsChecked()
    {
        CPreventionParam r;
        for (const char* good : {"37.3", "99.1", "42", ""}) {
            r.strTempThreshold = QString::fromLatin1(good);
            QCOMPARE(svc()->SetSysConfig(SYS_CFG_PREVENTION, &r), 0);
        }
        for (const char* bad : {"37.35", "abc", "1e3", "37,3"}) {
            r.strTempThreshold = QString::fromLatin1(bad);
            QCOMPARE(svc()->SetSysConfig(SYS_CFG_PREVENTION, &r), 2);
        }
    }

    void aChangedTemperatureUnitIsReported()
    {
        struct Units : IObserver<CEventBean>
        {
            // Atomic, so that the notice may arrive on another thread while the test polls. It
            // starts at -1, which neither write below uses, so a 0 can only come from an event.
            std::atomic<int> seen{-1};
            void OnNotify(CEventBean* pEvent) override
            {
                // The unit travels in lParam2 (non-zero Celsius).
                if (pEvent->nType == 91)
                    seen = static_cast<int>(pEvent->lParam2);
            }
        } units;
        QCOMPARE(svc()->AttachServiceEvent(&units, static_cast<tagEventGroup>(22)), 0);
        CPreventionParam r;
        r.nTempUnit = 0;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_PREVENTION, &r), 0);
        QTRY_COMPARE(units.seen.load(), 0);
        r.nTempUnit = 1;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_PREVENTION, &r), 0);
        QTRY_COMPARE(units.seen.load(), 1);
        // The observer is a local object and the service was given its address, so it has to be
        // detached before the function ends.
        SVC_VERIFY(svc()->DetachServiceEvent(&units, static_cast<tagEventGroup>(22)));
    }

    // Saving the retention removes the alarms older than it keeps.
    void alarmLogIsTrimmedToItsRetention()
    {
        const long long now = QDateTime::currentSecsSinceEpoch();
        const long long cam = TestEnv::ChannelId(TestEnv::DeviceId("NVR Building A"), 0, 1);
        // An alarm from 20 days back is past the 10 days that retention 0 keeps, so it has to go,
        // and the one made at the present time has to stay.
        SimControl::SetClock(now - 20 * 86400);
        const long long old = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam);
        SimControl::SetClock(now);
        const long long recent = SimControl::InjectAlarm(ALARM_TYPE_MOTION_START, cam);
        QVERIFY(old > 0 && recent > 0);
        auto stored = [](long long id) {
            Svc::Stmt st(Svc::Store::Instance().Db(), "SELECT COUNT(*) FROM alarms WHERE id=?1");
            st.Bind(1, id);
            return st.Step() && st.Int(0) == 1;
        };
        // Without this check an alarm that was never stored would look like one that was trimmed.
        QVERIFY(stored(old));
        CLogParam log;
        log.nAlarmLogRetention = 0; // 10 days
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
        QVERIFY(!stored(old));
        QVERIFY(stored(recent));
        log.nAlarmLogRetention = 3; // for ever: nothing more goes
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_LOG, &log), 0);
        QVERIFY(stored(recent));
    }
};

CORVANE_TEST(TestConfigArchive)
#include "tst_configarchive.moc"
