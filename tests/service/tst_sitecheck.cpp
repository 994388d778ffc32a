/*
 * Spoils one value at a time in the default site description and compares what the checker says
 * with the error the row expects, then starts the service on a refused description to see that
 * nothing gets built. A row is a path, a JSON text and a piece of the error; the test loads the
 * default site afresh, puts the value in along the path and hands the whole object to the checker.
 * The startup test takes the other way in, through the simulator's reset and the service manager,
 * and reads the outcome from the startup report and the store.
 */
#include "testenv.h"
#include "testmain.h"

#include "ServiceManager.h"
#include "StartupReport.h"
#include "SimControl.h"
#include "core/Store.h"
#include "site/SiteCheck.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QtTest>

namespace {

QJsonObject DefaultSite()
{
    // A file that can't be opened or parsed gives an empty object here, with no error of its own;
    // the caller has to check for that before it trusts a row's result.
    QFile file(TestEnv::BinDir() + QStringLiteral("res/site/default.json"));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Replaces the value at a path of keys and indexes ("users/1/name").
QJsonValue SetAt(const QJsonValue& node, const QStringList& path, const QJsonValue& value)
{
    // The path is used up, so the new value takes the place of the node. An empty path would
    // therefore replace the whole document.
    if (path.isEmpty())
        return value;
    const QString head = path.first();
    const QStringList rest = path.mid(1);
    // Qt's JSON containers are values, so each level changes a copy and hands it back for the
    // level above to store. For "users/1/name" the object copies "users", the array copies entry
    // 1, and that entry gets the new "name".
    if (node.isArray()) {
        QJsonArray a = node.toArray();
        // Text that is not a number becomes index 0, and the index has to exist in the array
        // already.
        const int i = head.toInt();
        a[i] = SetAt(a.at(i), rest, value);
        return a;
    }
    // A key that is missing is added, so a row's path must match the default site's keys to spoil
    // the value it means.
    QJsonObject o = node.toObject();
    o[head] = SetAt(o.value(head), rest, value);
    return o;
}

} // namespace

// The site description is checked whole before anything is built: each
// row spoils one value of the default site and names the error expected
// first.
class TestSiteCheck : public QObject
{
    Q_OBJECT
private slots:
    void descriptionIsCheckedWhole_data()
    {
        // The value is JSON text, so a string carries its own quotes. An empty error means the
        // description must be accepted.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("error");
        // With no path the site stays as loaded. This row shows that the errors of the others come
        // from their one change.
        QTest::newRow("the default site") << QString() << QByteArray() << QString();
        QTest::newRow("ADMIN beside admin") << "users/1/name" << QByteArray("\"ADMIN\"") << "users[1].name: [ADMIN] is used twice";
        // 65 letters, one past the limit; the outer quotes belong to the JSON text and don't
        // count.
        QTest::newRow("user name over 64 bytes") << "users/0/name" << QByteArray("\"" + QByteArray(65, 'a') + "\"")
                                                 << "users[0].name: longer than 64 bytes";
        // The doubled backslash leaves an escape for the JSON parser, which turns it into a real
        // newline inside the name.
        QTest::newRow("user name with a newline") << "users/2/name" << QByteArray("\"op\\nerator\"") << "users[2].name: holds a control character";
        QTest::newRow("no users") << "users" << QByteArray("[]") << "users: needs at least 1 entries";
        QTest::newRow("no super administrator") << "users/0/level" << QByteArray("2") << "no user of level 0";
        QTest::newRow("level as text") << "users/0/level" << QByteArray("\"0\"") << "users[0].level: not a whole number";
        QTest::newRow("empty password") << "users/1/password" << QByteArray("\"\"") << "users[1].password: empty";
        // Too large for any integer type, so it must be refused by range while still a double;
        // converting it first would be undefined.
        QTest::newRow("seed 1e300") << "seed" << QByteArray("1e300") << "site.seed: 1e+300 is outside";
        QTest::newRow("seed with a fraction") << "seed" << QByteArray("1.5") << "site.seed: not a whole number";
        // Cut to 16 bits, 65536 would be 0 and pass the range, so the full value has to be
        // checked.
        QTest::newRow("65536 channels") << "devices/0/videoChannels" << QByteArray("65536") << "devices[0].videoChannels: 65536 is outside 0..256";
        QTest::newRow("3,000,000 disks") << "devices/0/disks" << QByteArray("3000000") << "devices[0].disks: 3000000 is outside 0..64";
        QTest::newRow("channels as text") << "devices/0/videoChannels" << QByteArray("\"16\"") << "devices[0].videoChannels: not a whole number";
        QTest::newRow("device name twice") << "devices/1/name" << QByteArray("\"nvr building a\"") << "devices[1].name: [nvr building a] is used twice";
        QTest::newRow("unknown organisation") << "devices/0/org" << QByteArray("\"nowhere\"") << "devices[0].org: [nowhere] is not an organisation key";
        QTest::newRow("port 0") << "devices/2/port" << QByteArray("0") << "devices[2].port: 0 is outside 1..65535";
        QTest::newRow("flag as number") << "devices/2/ptz" << QByteArray("1") << "devices[2].ptz: not true or false";
        QTest::newRow("view layout -5") << "views/0/layout" << QByteArray("-5") << "views[0].layout: -5 is outside 0..29";
        QTest::newRow("view layout 99999") << "views/0/layout" << QByteArray("99999") << "views[0].layout: 99999 is outside 0..29";
        QTest::newRow("custom layout short of cells") << "customLayouts/0/cells" << QByteArray("[0, 0, -1]")
                                                      << "customLayouts[0].cells: 3 cells for 3 x 3";
        // The error names the channel entry and not its index field, since 17 is wrong only
        // together with the device named beside it.
        QTest::newRow("channel the device lacks") << "logicalGroups/1/channels/3/index" << QByteArray("17")
                                                  << "logicalGroups[1].channels[3]: [NVR Building A] has no channel 17";
        QTest::newRow("unknown centre channel") << "recordings/centreChannels/0" << QByteArray("\"Nope\"")
                                                << "recordings.centreChannels[0]: [Nope] is not a video channel";
        QTest::newRow("keyboard number twice") << "networkKeyboard/cameras/1/number" << QByteArray("1")
                                               << "networkKeyboard.cameras[1].number: 1 is used twice";
        QTest::newRow("wall keyboard number 255") << "networkKeyboard/walls/0/number" << QByteArray("255")
                                                  << "networkKeyboard.walls[0].number: 255 is outside 1..254";
        QTest::newRow("keyboard on an unknown sequence") << "networkKeyboard/sequences/0/sequence" << QByteArray("\"Nope\"")
                                                         << "networkKeyboard.sequences[0].sequence: [Nope] is not a sequence resource";
        QTest::newRow("sequence camera the device lacks") << "sequences/0/channels/5/index" << QByteArray("9")
                                                          << "sequences[0].channels[5]: [NVR Building B] has no channel 9";
        // Order in the list counts: a parent has to stand before its children, even if the key
        // turns up further down.
        QTest::newRow("organisation before its parent") << "organisations/1/parent" << QByteArray("\"parking\"")
                                                        << "organisations[1].parent: [parking] is not named before it";
    }
    void descriptionIsCheckedWhole()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, value);
        QFETCH(QString, error);
        QJsonObject site = DefaultSite();
        QVERIFY(!site.isEmpty());
        if (!path.isEmpty()) {
            // The brackets make any value a valid document: "2" is parsed as "[2]" and "[]" as
            // "[[]]", and entry 0 is the value wanted.
            const QJsonValue v = QJsonDocument::fromJson("[" + value + "]").array().at(0);
            site = SetAt(site, path.split(QLatin1Char('/')), v).toObject();
        }
        const QString found = Svc::CheckSiteDescription(site);
        // An accepted site must give no message at all. For a refused one a part is enough, so the
        // seed row can leave out the range that follows "is outside".
        if (error.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(error), qPrintable(found));
    }

    void refusedDescriptionBuildsNothingAndIsNamed()
    {
        SimControl::Reset("broken-admin");
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 2);
        CStartupReport report = CStartupReport::Get();
        // QCOMPARE wants the same type on both sides, hence the cast of the enum.
        QCOMPARE(report.nStage, int(STARTUP_STAGE_SITE));
        QVERIFY(QString::fromStdString(report.strPath).endsWith(QStringLiteral("res/site/broken-admin.json")));
        QVERIFY2(QString::fromStdString(report.strDetail).contains(QStringLiteral("users[1].name: [ADMIN] is used twice")),
                 report.strDetail.c_str());
        // The store can still be queried after the refused start, and its users table exists but
        // has no rows.
        Svc::Stmt users(Svc::Store::Instance().Db(), "SELECT COUNT(*) FROM users");
        QVERIFY(users.Step());
        QCOMPARE(users.Int(0), 0);
        // A normal start must work again straight after the refusal.
        QCOMPARE(TestEnv::FreshService(), 0);
    }
};

CORVANE_TEST(TestSiteCheck)
#include "tst_sitecheck.moc"
