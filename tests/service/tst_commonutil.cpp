/*
 * Checks the text, number, path and date conversions of CCommonUtil, AddressText and DateText, and
 * the sealed form of passwords. Table tests come in pairs: the function ending in _data fills the
 * rows, and Qt Test runs its partner once for each row, which fetches the columns by name. Other
 * tests convert a value to text and back and expect the same value. The conversions run without a
 * service, while the password class starts a fresh one first, because sealing needs the key
 * prepared at start-up.
 */
#include "testenv.h"
#include "testmain.h"

#include "AddressText.h"
#include "CommonUtil.h"
#include "DateText.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QDateTime>
#include <QtTest/QtTest>

// Plain conversions that need neither login nor service, so the rows do not depend on each other
// or on their order.
class TestCommonUtil : public QObject
{
    Q_OBJECT
private slots:
    // A code without a layout counts 0 windows, and such codes also lie inside the used range, as
    // 5 does. Different layouts may share a count (3 and 4 both have 4 windows), so a count does
    // not identify its layout.
    void wndCountByLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("count");
        // clang-format off
        const int table[][2] = {{0, 1},   {1, 2},   {2, 3},   {3, 4},   {4, 4},   {5, 0},  {6, 5},
                                {7, 5},   {8, 6},   {9, 7},   {10, 8},  {11, 9},  {12, 10}, {13, 10},
                                {14, 13}, {15, 16}, {16, 17}, {17, 25}, {18, 32}, {19, 36}, {20, 64},
                                {21, 0},  {22, 0},  {29, 0},  {30, 0},  {-1, 0},  {1000, 0}};
        // clang-format on
        for (const auto& row : table)
            QTest::addRow("layout %d", row[0]) << row[0] << row[1];
    }
    void wndCountByLayout()
    {
        QFETCH(int, layout);
        QFETCH(int, count);
        QCOMPARE(CCommonUtil::GetWndCountByViewLayout(layout), count);
    }

    // The split is made at the last separator of either kind, so a path mixing both still gives
    // the right name. The folder loses its trailing separator except at the root, where "/" stays;
    // an empty folder would be the answer for a bare name.
    void fileNameAndFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("unix") << "/home/u/snap/a b.jpg"
                              << "a b.jpg"
                              << "/home/u/snap";
        QTest::newRow("windows") << "C:\\rec\\cam1.mp4"
                                 << "cam1.mp4"
                                 << "C:\\rec";
        QTest::newRow("mixed") << "D:/rec\\cam$1.ts"
                               << "cam$1.ts"
                               << "D:/rec";
        QTest::newRow("bare name") << "file.jpg"
                                   << "file.jpg"
                                   << "";
        QTest::newRow("root") << "/file.jpg"
                              << "file.jpg"
                              << "/";
        // With a separator at the end there is no name, and what comes before it is the folder.
        QTest::newRow("folder only") << "/home/u/"
                                     << ""
                                     << "/home/u";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void fileNameAndFolder()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QCOMPARE(CCommonUtil::GetFileName(path), name);
        QCOMPARE(CCommonUtil::GetFilePath(path), folder);
    }

    void findFileExists()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("rec.mp4"));
        QCOMPARE(CCommonUtil::FindFileExists(file), 0);
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Nothing was written to the file, so a file of length zero counts as existing.
        QCOMPARE(CCommonUtil::FindFileExists(file), 1);
        // A folder is not a file; an empty path is nothing.
        QCOMPARE(CCommonUtil::FindFileExists(dir.path()), 0);
        QCOMPARE(CCommonUtil::FindFileExists(QString()), 0);
    }

    // Hours do not wrap after a day: 100 * 3600 + 61 = 360061 seconds give 100 hours, 1 minute and
    // 1 second. A negative count is written as zero.
    void secondsToText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << 0 << "00:00:00";
        QTest::newRow("morning") << 8 * 3600 + 30 * 60 << "08:30:00";
        QTest::newRow("last second") << 86399 << "23:59:59";
        QTest::newRow("end of day") << 86400 << "24:00:00";
        QTest::newRow("long duration") << 100 * 3600 + 61 << "100:01:01";
        QTest::newRow("negative") << -5 << "00:00:00";
    }
    void secondsToText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        // Filled beforehand, to show that the result replaces the old text and is not appended to
        // it.
        std::string out = "stale";
        CCommonUtil::SecCountToString2(seconds, out);
        QCOMPARE(QString::fromStdString(out), text);
    }

    // Refused text answers -1, because 0 is a valid time, midnight. The end of the day, 86400, is
    // accepted, but one second more is refused, although SecCountToString2 writes longer
    // durations.
    void textToSeconds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("midnight") << QByteArray("00:00:00") << 0;
        QTest::newRow("morning") << QByteArray("08:30:00") << 30600;
        QTest::newRow("no seconds") << QByteArray("08:30") << 30600;
        // Leading zeros and the seconds may be left out: here 28800 + 300 + 7 = 29107.
        QTest::newRow("one digit") << QByteArray("8:5:7") << 8 * 3600 + 5 * 60 + 7;
        QTest::newRow("last second") << QByteArray("23:59:59") << 86399;
        QTest::newRow("end of day") << QByteArray("24:00:00") << 86400;
        QTest::newRow("past end of day") << QByteArray("24:00:01") << -1;
        QTest::newRow("bad minutes") << QByteArray("10:60:00") << -1;
        QTest::newRow("letters") << QByteArray("ab:cd:ef") << -1;
        QTest::newRow("trailing") << QByteArray("10:00:00x") << -1;
        QTest::newRow("empty") << QByteArray("") << -1;
    }
    void textToSeconds()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, seconds);
        QCOMPARE(CCommonUtil::TimeStringToSecCount2(text.constData()), seconds);
    }

    void textToSecondsNull() { QCOMPARE(CCommonUtil::TimeStringToSecCount2(nullptr), -1); }

    // What reads as an address: IPv4 (with the leading zeros the address
    // fields give), IPv6 (an interface after '%'); never a host name, a
    // short form or anything with a path.
    void addressTexts_data()
    {
        // A refused text and the lowest address both give the number 0, so only the ipv4 column
        // tells them apart. The address column is wider, as it also accepts IPv6.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ipv4");
        QTest::addColumn<uint>("number");
        QTest::addColumn<bool>("address");
        // The first part goes into the highest byte: 192, 168, 1 and 10 become C0, A8, 01 and 0A.
        QTest::newRow("plain") << "192.168.1.10" << true << 0xC0A8010Au << true;
        QTest::newRow("lowest") << "0.0.0.0" << true << 0u << true;
        QTest::newRow("highest") << "255.255.255.255" << true << 0xFFFFFFFFu << true;
        // A leading zero does not mean octal: 010 is ten, so the top byte is 0A and not 08.
        QTest::newRow("leading zeros are decimal") << "010.001.000.008" << true << 0x0A010008u << true;
        QTest::newRow("blanks around") << " 10.0.0.1\t" << true << 0x0A000001u << true;
        // An IPv6 text that wraps an IPv4 address yields the inner address, here the bytes 01 02
        // 03 04.
        QTest::newRow("IPv4-mapped IPv6") << "::ffff:1.2.3.4" << true << 0x01020304u << true;
        QTest::newRow("part above 255") << "256.1.1.1" << false << 0u << false;
        QTest::newRow("four digits") << "1.2.3.0004" << false << 0u << false;
        QTest::newRow("three parts") << "1.2.3" << false << 0u << false;
        QTest::newRow("five parts") << "1.2.3.4.5" << false << 0u << false;
        QTest::newRow("empty part") << "1..2.3" << false << 0u << false;
        QTest::newRow("trailing dot") << "1.2.3.4." << false << 0u << false;
        QTest::newRow("hexadecimal") << "0x1.2.3.4" << false << 0u << false;
        QTest::newRow("sign") << "+1.2.3.4" << false << 0u << false;
        QTest::newRow("with a mask") << "1.2.3.4/24" << false << 0u << false;
        QTest::newRow("with a port") << "1.2.3.4:80" << false << 0u << false;
        QTest::newRow("empty") << "" << false << 0u << false;
        QTest::newRow("host name") << "camera.example" << false << 0u << false;
        // From here on ParseIpv4 refuses every text; what varies is whether IsIpAddress accepts
        // it.
        QTest::newRow("IPv6 loopback") << "::1" << false << 0u << true;
        QTest::newRow("IPv6 with interface") << "fe80::1%eth0" << false << 0u << true;
        QTest::newRow("IPv6 with an empty interface") << "fe80::1%" << false << 0u << false;
        QTest::newRow("IPv6 interface with a path") << "fe80::1%eth0/x" << false << 0u << false;
        QTest::newRow("IPv6 in brackets") << "[::1]" << false << 0u << false;
    }
    void addressTexts()
    {
        QFETCH(QString, text);
        QFETCH(bool, ipv4);
        QFETCH(uint, number);
        unsigned int parsed = 12345;
        QCOMPARE(AddressText::ParseIpv4(text.toStdString(), parsed), ipv4);
        // The parsed number is compared only on success; what the output holds after a refusal is
        // left open by this test.
        if (ipv4)
            QCOMPARE(parsed, number);
        // ToULongIp has no success flag, so it is checked for every row and must answer 0 for
        // whatever ParseIpv4 refuses.
        QCOMPARE(CCommonUtil::ToULongIp(text.toStdString()), number);
        QTEST(AddressText::IsIpAddress(text.toStdString()), "address");
    }
    void addressNumbersToText()
    {
        QCOMPARE(AddressText::Ipv4ToString(0xC0A8000Au), std::string("192.168.0.10"));
        QCOMPARE(AddressText::Ipv4ToString(0u), std::string("0.0.0.0"));
        QCOMPARE(AddressText::Ipv4ToString(0xFFFFFFFFu), std::string("255.255.255.255"));
        unsigned int back = 0;
        // Adding 1 to a last byte of FF carries into the next byte, 0A0000FF to 0A000100, and the
        // text in between must keep that carry.
        QVERIFY(AddressText::ParseIpv4(AddressText::Ipv4ToString(0x0A0000FFu + 1), back));
        QCOMPARE(back, 0x0A000100u);
    }

    void timeTextRoundTrip()
    {
        // The step of 37 shares no factor with 60, so the seconds field passes through all its
        // values. The last count tried is 86395; the end of the day has rows of its own in the
        // tables above.
        for (int s = 0; s <= 86400; s += 37) {
            std::string text;
            CCommonUtil::SecCountToString2(s, text);
            QCOMPARE(CCommonUtil::TimeStringToSecCount2(text.c_str()), s);
        }
    }

    // The tag list's time texts read back to the second they were written
    // from; anything but that exact form is 0.
    void dateTimeTextRoundTrip()
    {
        // Midnight in local time, matching GetLocalTimeString, which writes local time as well.
        const N_TIME_T start = static_cast<N_TIME_T>(QDateTime(QDate(2026, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
        // The step is 12342 + 13 = 12355 seconds, about seven samples a day, each day at different
        // times, over 366 days.
        for (N_TIME_T t = start; t < start + 366 * 86400; t += 86400 / 7 + 13) {
            const std::string text = CCommonUtil::GetLocalTimeString(t);
            QCOMPARE(CCommonUtil::TimeStringToSecCount(text.c_str()), t);
        }
        // Wrong separators, a missing time, impossible dates or hours and even one trailing blank
        // are refused. The refusal value here is 0, unlike the -1 of TimeStringToSecCount2.
        for (const char* bad : {"", "2026-01-01", "2026-01-01 25:00:00", "2026-02-30 10:00:00", "2026-01-01 10:00:00 ",
                                "2026/01/01 10:00:00", "1-1-2026 10:00:00"})
            QCOMPARE(CCommonUtil::TimeStringToSecCount(bad), N_TIME_T(0));
        QCOMPARE(CCommonUtil::TimeStringToSecCount(nullptr), N_TIME_T(0));
    }

    // Birthdays read fast must be the days QDate::fromString reads, or be
    // refused alike: an import keeps every line's result.
    void datesAsQtReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        // No expected dates are listed, since Qt's own reading is the reference. 2000 is a leap
        // year but 1900 is not, being a century that 400 does not divide. The last literal is
        // split because a hexadecimal escape would otherwise swallow the digits that follow it.
        for (const char* t : {"19900101", "20000229", "19000229", "20240230", "19901301", "19900100", "19900132", "00000101",
                              "00010101", "99991231", "1990010", "199001011", "1990 101", "1990-1-1", "+1990101", "1990o101",
                              "", "\xef\xbc\x91"
                                  "9900101"})
            QTest::newRow(t) << QString::fromUtf8(t) << QStringLiteral("yyyyMMdd");
        for (const char* t : {"1990-01-01", "2000-02-29", "2100-02-29", "1990-13-01", "1990-00-10", "1990-01-32", "0000-01-01",
                              "1990/01/01", "1990-01-1", "1990-01-011", "19900101", "1990-01-0a", ""})
            QTest::newRow(t) << QString::fromUtf8(t) << QStringLiteral("yyyy-MM-dd");
    }
    void datesAsQtReadsThem()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        const QDate qt = QDate::fromString(text, format);
        const QDate fast = DateText::FromDigits(text, format);
        // Validity is compared first, so a date that only one of the two readers accepts fails
        // here.
        QCOMPARE(fast.isValid(), qt.isValid());
        if (qt.isValid())
            QCOMPARE(fast, qt);
    }

    // Within a group each code doubles the one before: 1 is 0.25, 3 is 1 and 7 is 16, while 201 is
    // 2 and 208 is 256. Adding 100 to a code turns the direction, and the factor becomes negative.
    void playbackSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("forward");
        QTest::addColumn<double>("factor");
        QTest::newRow("1/4") << 1 << 1 << 0.25;
        QTest::newRow("normal") << 3 << 1 << 1.0;
        QTest::newRow("16") << 7 << 1 << 16.0;
        QTest::newRow("back 1/4") << 101 << 0 << -0.25;
        QTest::newRow("back normal") << 103 << 0 << -1.0;
        QTest::newRow("back 16") << 107 << 0 << -16.0;
        QTest::newRow("fast 2") << 201 << 1 << 2.0;
        QTest::newRow("fast 256") << 208 << 1 << 256.0;
        QTest::newRow("fast back 2") << 301 << 0 << -2.0;
        QTest::newRow("fast back 256") << 308 << 0 << -256.0;
        // Codes outside the groups answer factor 0 and forward 0. Forward 0 alone therefore does
        // not mean backward; the sign of the factor decides.
        QTest::newRow("zero") << 0 << 0 << 0.0;
        QTest::newRow("gap") << 8 << 0 << 0.0;
        QTest::newRow("gap back") << 108 << 0 << 0.0;
        QTest::newRow("gap fast") << 209 << 0 << 0.0;
    }
    void playbackSpeed()
    {
        QFETCH(int, speed);
        QFETCH(int, forward);
        QFETCH(double, factor);
        QCOMPARE(CCommonUtil::IsPlayForward(speed), forward);
        QCOMPARE(CCommonUtil::GetPlaybackSpeedMagnification(speed), factor);
    }
};

CORVANE_TEST(TestCommonUtil)

class TestPasswordForm : public QObject
{
    Q_OBJECT
private slots:
    // Passwords are sealed with the installation's key, which start-up prepares.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    // A user password's transport form: the same text back, never empty for
    // a password, a fresh form each time.
    void passwordTransportForm_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::newRow("ascii") << QByteArray("Admin#2026");
        QTest::newRow("one character") << QByteArray("a");
        // Characters of two and three bytes in UTF-8, so the form has to carry bytes beyond ASCII
        // unchanged.
        QTest::newRow("utf-8") << QStringLiteral("p\u00e4ss\u5bc6\u7801").toUtf8();
        QTest::newRow("longest the editor takes") << QByteArray(32, 'x');
    }
    void passwordTransportForm()
    {
        QFETCH(QByteArray, password);
        const std::string plain = password.toStdString();
        const std::string form = CCommonUtil::Encrypt(plain);
        QVERIFY(!form.empty());
        // A single letter may turn up in any base64 text by chance.
        QVERIFY(plain.size() < 4 || form.find(plain) == std::string::npos);
        QCOMPARE(QString::fromStdString(CCommonUtil::Decrypt(form)), QString::fromStdString(plain));
        // Sealing the same password twice gives different forms, so two forms cannot be compared
        // to find out whether the passwords are equal; they have to be opened first.
        QVERIFY(CCommonUtil::Encrypt(plain) != form);
    }
    // Nothing but a form of Encrypt's opens, and an empty password stays empty.
    void otherFormsAreNoPasswords()
    {
        // Empty stays empty both ways, and a refused form also opens as empty. A caller cannot
        // tell the two apart from the result of Decrypt alone.
        QVERIFY(CCommonUtil::Encrypt(std::string()).empty());
        QVERIFY(CCommonUtil::Decrypt(std::string()).empty());
        QVERIFY(CCommonUtil::Decrypt(CCommonUtil::ClearTextEncrypt("secret")).empty());
        QVERIFY(CCommonUtil::Decrypt("pw1:!").empty());
        std::string form = CCommonUtil::Encrypt("secret");
        // Changes one character in the middle; the choice between A and B makes sure it really
        // differs. The whole form must then be refused instead of opening as a slightly different
        // password.
        form[form.size() / 2] = form[form.size() / 2] == 'A' ? 'B' : 'A';
        QVERIFY(CCommonUtil::Decrypt(form).empty());
    }
};

// Each of the two classes has its own entry, and the generated moc code is included after both
// because it needs their full definitions.
CORVANE_TEST(TestPasswordForm)
#include "tst_commonutil.moc"
