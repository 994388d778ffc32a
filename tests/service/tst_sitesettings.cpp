// Settings that are the site's need the settings right; a user's own
// settings stay that user's. Each case is what an operator (live and
// playback only) tried and what an administrator may do.
#include "testenv.h"
#include "testcodes.h"
#include "testmain.h"

#include "Beans.h"
#include "ServiceManager.h"
#include "SvcConfigIds.h"
#include "SvcResult.h"
#include "SvcTypes.h"
#include "core/SiteKeys.h"

#include <QtCore/QDir>
#include <QtTest/QtTest>

#include <functional>

namespace SiteSettingTests {

CServiceManager* ssvc() { return CServiceManager::GetInstance(); }

// One change of a setting, by the logged-in user: its code.
struct Change
{
    const char* szName;
    // Acts as whoever is logged in when it is called, so the login has to come first.
    std::function<int()> fn;
    // The codes expected for the two users. 0 is read loosely by the test: the change was neither
    // refused nor found invalid.
    int nOperator;
    int nAdmin;
};

int WriteRecord(const std::function<void(CRecordParam&)>& change)
{
    // The service takes the whole record, so it is read first and only the field in question
    // changes. Otherwise default values in the other fields could bring a refusal of their own. A
    // failed read is returned as the code of the change.
    CRecordParam record;
    if (const int rc = ssvc()->GetSysConfig(SYS_CFG_RECORD, &record))
        return rc;
    change(record);
    return ssvc()->SetSysConfig(SYS_CFG_RECORD, &record);
}

int LetterThroughSettings()
{
    CEmailParam settings;
    CodeNotChecked(ssvc()->GetSysConfig(SYS_CFG_EMAIL, &settings)); // the operator reads nothing
    // Set after the read, so that they replace the stored server and recipient an administrator
    // gets. Names under .invalid never resolve, so no letter can reach anyone.
    settings.strSmtpServer = "smtp.example.invalid";
    settings.strRecipient1 = "anyone@example.invalid";
    CEmailLetter letter;
    letter.strSubject = "Hello";
    letter.strContent = "Plain text";
    return ssvc()->SendMail(settings, letter);
}

// Takes no settings, unlike the call above, so the caller chooses only the letter; the body is
// what differs between the cases.
int AlarmLetter(const std::string& strBody)
{
    CEmailLetter letter;
    letter.strSubject = "Alarm";
    letter.strContent = strBody;
    return ssvc()->SendMail(letter);
}

const std::vector<Change>& Changes()
{
    const int refused = SVC_ERR_NO_DEVICE_PERMISSION;
    // Built once and then kept, so an index put in a data row still means the same change when the
    // row runs.
    static const std::vector<Change> changes = {
        {"download folder", [] { return WriteRecord([](CRecordParam& r) { r.strDownloadPath = QDir::tempPath() + QStringLiteral("/"); }); }, refused, 0},
        {"recording folder", [] { return WriteRecord([](CRecordParam& r) { r.strLocalPath = QDir::tempPath() + QStringLiteral("/"); }); }, refused, 0},
        {"recording space", [] { return WriteRecord([](CRecordParam& r) { r.nRecordSpace += 1; }); }, refused, 0},
        // What every user's windows write.
        {"download speed", [] { return WriteRecord([](CRecordParam& r) { r.nDownloadSpeed = 2; }); }, 0, 0},
        {"recordings at once", [] { return WriteRecord([](CRecordParam& r) { r.nMaxRecordCount = 8; }); }, 0, 0},
        {"snapshot folder", [] {
             // Read, change one field, write back, as with the recording settings.
             CSnapshotParam snap;
             if (const int rc = ssvc()->GetSysConfig(SYS_CFG_SNAPSHOT, &snap))
                 return rc;
             snap.strPicPath = QDir::tempPath() + QStringLiteral("/");
             return ssvc()->SetSysConfig(SYS_CFG_SNAPSHOT, &snap);
         },
         refused, 0},
        {"a letter through settings of one's choosing", LetterThroughSettings, refused, 0},
        // A letter of one's own through the site's account, whatever it says.
        {"a letter of one's own", [] { return AlarmLetter("Plain text"); }, refused, 0},
        {"a letter of markup", [] { return AlarmLetter("<a href=\"http://x.invalid\">Open</a>"); }, refused, SVC_ERR_INVALID_PARAMETER},
    };
    return changes;
}

} // namespace SiteSettingTests

// Rights hang on the session, so the tests switch users by logging out and in again, and compare
// what each one is told.
class TestSiteSettings : public QObject
{
    Q_OBJECT
    static CServiceManager* svc() { return SiteSettingTests::ssvc(); }

private slots:
    void init()
    {
        // Qt Test calls this before every data row too, so a value one row stores, such as the 8
        // recordings at once, is not there for the next.
        QCOMPARE(TestEnv::FreshService(), 0);
    }

    void siteSettingsNeedTheRight_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("user");
        QTest::addColumn<int>("code");
        // Two rows for each change, one per user. The row holds the index and not the function, as
        // a plain int needs no metatype registration.
        const auto& changes = SiteSettingTests::Changes();
        for (size_t i = 0; i < changes.size(); ++i) {
            QTest::newRow(qPrintable(QStringLiteral("operator, %1").arg(QLatin1String(changes[i].szName))))
                << int(i) << "operator" << changes[i].nOperator;
            QTest::newRow(qPrintable(QStringLiteral("admin, %1").arg(QLatin1String(changes[i].szName))))
                << int(i) << "admin" << changes[i].nAdmin;
        }
    }
    void siteSettingsNeedTheRight()
    {
        QFETCH(int, change);
        QFETCH(QString, user);
        QFETCH(int, code);
        QCOMPARE(TestEnv::Login(user.toStdString()), 0);
        // Read by the user under test, so this also shows that an operator may read the recording
        // settings and is stopped only at the write.
        CRecordParam recordBefore;
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_RECORD, &recordBefore), 0);
        const int got = SiteSettingTests::Changes().at(size_t(change)).fn();
        // Other errors pass, since a permitted letter may still fail for want of a mail server.
        // What counts is that it wasn't turned away for rights or content.
        if (code == 0)
            QVERIFY2(got != SVC_ERR_NO_DEVICE_PERMISSION && got != SVC_ERR_INVALID_PARAMETER, qPrintable(QString::number(got)));
        else
            QCOMPARE(got, code);
        // A refusal must come before anything is stored: the record has to read the same as before
        // the attempt.
        if (code == SVC_ERR_NO_DEVICE_PERMISSION) {
            CRecordParam recordAfter;
            QCOMPARE(svc()->GetSysConfig(SYS_CFG_RECORD, &recordAfter), 0);
            QVERIFY(recordAfter == recordBefore);
        }
        SVC_VERIFY(svc()->SessionLogout());
    }

    // The mail account's addresses are refused when they are set, not first
    // when a letter goes out; a field left empty is stored as it is.
    void mailAddressesAreCheckedWhenSet_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        const int bad = SVC_ERR_INVALID_PARAMETER;
        // Four bad or empty values for each of the four address fields, 16 rows in all, so that no
        // field can miss the check unnoticed.
        for (const char* field : {"sender", "recipient1", "recipient2", "recipient3"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 a path").arg(QLatin1String(field)))) << field << "../../x" << bad;
            // Has an @ and a proper host, so looking for those alone would let it through; the
            // part before the @ must be checked as well.
            QTest::newRow(qPrintable(QStringLiteral("%1 a path before a host").arg(QLatin1String(field)))) << field << "../../x@host.example" << bad;
            // The line break would end the address header and start a Bcc header, adding a
            // recipient nobody set.
            QTest::newRow(qPrintable(QStringLiteral("%1 a folded header").arg(QLatin1String(field))))
                << field << "a@b.example\r\nBcc: c@d.example" << bad;
            QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(QLatin1String(field)))) << field << "" << 0;
        }
        QTest::newRow("sender an address") << "sender"
                                           << "alarms@site.example" << 0;
        // Dots and a plus sign are ordinary in the part before the @ and must not be caught by the
        // check for paths.
        QTest::newRow("recipient an address") << "recipient2"
                                              << "duty.officer+night@site.example" << 0;
        QTest::newRow("server a path") << "server"
                                       << "../../x" << bad;
        QTest::newRow("server a name") << "server"
                                       << "smtp.site.example" << 0;
        QTest::newRow("server an address") << "server"
                                           << "192.0.2.25" << 0;
        QTest::newRow("server empty") << "server"
                                      << "" << 0;
    }
    void mailAddressesAreCheckedWhenSet()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, code);
        QCOMPARE(TestEnv::Login("admin"), 0);
        CEmailParam before;
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_EMAIL, &before), 0);
        // Returns a reference, so the same choice of field serves to set the value and to read it
        // back. A name not listed here ends up at the third recipient.
        const auto fieldOf = [&field](CEmailParam& r) -> std::string& {
            return field == QLatin1String("server")       ? r.strSmtpServer
                   : field == QLatin1String("sender")     ? r.strSender
                   : field == QLatin1String("recipient1") ? r.strRecipient1
                   : field == QLatin1String("recipient2") ? r.strRecipient2
                                                          : r.strRecipient3;
        };
        // Changes go into a copy; the last comparison needs the settings as they were.
        CEmailParam mail = before;
        mail.nPort = 25;
        fieldOf(mail) = value.toStdString();
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_EMAIL, &mail), code);
        CEmailParam after;
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_EMAIL, &after), 0);
        // An accepted value is stored exactly as given, an empty one included; after a refusal the
        // field still holds its earlier value.
        QCOMPARE(fieldOf(after), code == 0 ? value.toStdString() : fieldOf(before));
        SVC_VERIFY(svc()->SessionLogout());
    }

    // Auto login with a saved password: one's own choice for one's own
    // account; for another user's account, the site's.
    void autoLoginOfAnotherUser()
    {
        QCOMPARE(TestEnv::Login("admin"), 0);
        CStartupParam startup;
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_STARTUP, &startup), 0);
        // A known start: the account named is admin's and both choices are off, so each attempt by
        // the operator below turns on just what it means to.
        startup.strUser = "admin";
        startup.nAutoLogin = 0;
        startup.nSavePassword = 0;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
        SVC_VERIFY(svc()->SessionLogout());

        QCOMPARE(TestEnv::Login("operator"), 0);
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_STARTUP, &startup), 0);
        startup.nAutoLogin = 1;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // Auto login goes off again so that the saved password alone has to bring the refusal.
        startup.nAutoLogin = 0;
        startup.nSavePassword = 1;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), int(SVC_ERR_NO_DEVICE_PERMISSION));
        // Its own account: its choice.
        startup.strUser = "operator";
        // The saved password is still on in this object from the refused attempt, so both choices
        // are now made at once, and the account changes from admin to operator.
        startup.nAutoLogin = 1;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
        SVC_VERIFY(svc()->SessionLogout());

        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->GetSysConfig(SYS_CFG_STARTUP, &startup), 0);
        // There is one startup setting for the site, not one per user: the administrator finds the
        // operator's name in it.
        QCOMPARE(startup.strUser, std::string("operator"));
        // The account named is now the operator's, and the administrator may change its auto login
        // all the same.
        startup.nAutoLogin = 0;
        QCOMPARE(svc()->SetSysConfig(SYS_CFG_STARTUP, &startup), 0);
    }

    // The picture adjustment of a window is its user's: another user sees
    // and changes their own.
    void pictureAdjustmentIsEachUsers()
    {
        // Both users work on this one channel, so any difference in what they read comes from the
        // user.
        const CHN_ID camera = Svc::SiteKeys::ChannelId(1, 0, 1);
        CImageEnhanceInfo mine;
        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->GetImageEnhanceInfo(camera, mine), 0);
        mine.nBrightness = 200;
        QCOMPARE(svc()->SetImageEnhanceInfo(camera, mine), 0);
        SVC_VERIFY(svc()->SessionLogout());

        QCOMPARE(TestEnv::Login("operator"), 0);
        CImageEnhanceInfo theirs;
        QCOMPARE(svc()->GetImageEnhanceInfo(camera, theirs), 0);
        // Not the 200 just stored by the administrator: the operator still has the starting value.
        QCOMPARE(theirs.nBrightness, 128);
        // Written last and unlike both 128 and 200, so a setting shared by the users would show up
        // as 50 in the final read.
        theirs.nBrightness = 50;
        QCOMPARE(svc()->SetImageEnhanceInfo(camera, theirs), 0);
        SVC_VERIFY(svc()->SessionLogout());

        QCOMPARE(TestEnv::Login("admin"), 0);
        QCOMPARE(svc()->GetImageEnhanceInfo(camera, mine), 0);
        QCOMPARE(mine.nBrightness, 200);
    }
};

// A class with Q_OBJECT declared in a .cpp file needs its moc output included at the end of that
// file, or its meta-object is missing at link time.
CORVANE_TEST(TestSiteSettings)
#include "tst_sitesettings.moc"
