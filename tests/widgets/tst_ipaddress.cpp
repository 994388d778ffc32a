#include "testenv.h"
#include "testmain.h"

#include "widgets/ipaddress.h"

#include <QtTest/QtTest>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace {

QList<QLineEdit*> Parts(IpAddress& ip)
{
    QList<QLineEdit*> parts = ip.findChildren<QLineEdit*>(QStringLiteral("IPCustomEdit"));
    std::sort(parts.begin(), parts.end(), [](QLineEdit* a, QLineEdit* b) { return a->x() < b->x(); });
    return parts;
}

QString FrameState(IpAddress& ip)
{
    return ip.findChild<QFrame*>(QStringLiteral("IPEdit"))->property("state").toString();
}

} // namespace

// The IPv4 editor: whole addresses in and out, host and mask checks, the
// number conversion and the keyboard moves between parts.
class TestIpAddress : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void setText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("text");

        const QStringList empty{"", "", "", ""};
        QTest::newRow("empty") << QString() << empty << "0.0.0.0";
        QTest::newRow("three parts") << "1.2.3" << empty << "0.0.0.0";
        QTest::newRow("part above 255") << "256.1.1.1" << empty << "0.0.0.0";
        QTest::newRow("five parts") << "1.2.3.4.5" << empty << "0.0.0.0";
        QTest::newRow("letters") << "a.b.c.d" << empty << "0.0.0.0";
        QTest::newRow("leading zeros kept") << "192.168.001.010" << QStringList{"192", "168", "001", "010"} << "192.168.001.010";
        QTest::newRow("plain") << "10.20.30.40" << QStringList{"10", "20", "30", "40"} << "10.20.30.40";
    }

    void setText()
    {
        QFETCH(QString, input);
        IpAddress ip(nullptr);
        ip.SetText(QStringLiteral("9.9.9.9"));
        ip.SetText(input);
        QStringList got;
        for (QLineEdit* part : Parts(ip))
            got << part->text();
        QTEST(got, "parts");
        QTEST(ip.GetText(), "text");
    }

    void freshEditor()
    {
        IpAddress ip(nullptr);
        QCOMPARE(Parts(ip).size(), 4);
        for (QLineEdit* part : Parts(ip)) {
            QCOMPARE(part->placeholderText(), QStringLiteral("0"));
            QCOMPARE(part->maxLength(), 3);
        }
        QCOMPARE(ip.findChildren<QLabel*>(QStringLiteral("labelInIpEdit")).size(), 3);
        QCOMPARE(FrameState(ip), QStringLiteral("Normal"));
        QCOMPARE(ip.GetText(), QStringLiteral("0.0.0.0"));
        QVERIFY(ip.IsValidMask());
        QVERIFY(!ip.IsValidHostAddress());
    }

    void checks_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("host");
        QTest::addColumn<bool>("mask");

        QTest::newRow("loopback") << "127.0.0.1" << false << false;
        QTest::newRow("multicast") << "224.0.0.1" << false << false;
        QTest::newRow("top of class C") << "223.1.1.1" << true << false;
        QTest::newRow("network") << "10.0.0.0" << false << false;
        QTest::newRow("broadcast") << "10.0.0.255" << false << false;
        QTest::newRow("host") << "10.1.2.3" << true << false;
        QTest::newRow("mask /23") << "255.255.254.0" << false << true;
        QTest::newRow("mask with a hole") << "255.0.255.0" << false << false;
        QTest::newRow("all ones") << "255.255.255.255" << false << true;
        QTest::newRow("mask /1") << "128.0.0.0" << false << true;
        QTest::newRow("low bit only") << "0.0.0.1" << false << false;
    }

    void checks()
    {
        QFETCH(QString, address);
        IpAddress ip(nullptr);
        ip.SetText(address);
        QTEST(ip.IsValidHostAddress(), "host");
        QTEST(ip.IsValidMask(), "mask");
    }

    void numberConversionIsInverse()
    {
        QCOMPARE(IpAddress::ToIpString((192u << 24) | (168u << 16) | 1u), std::string("192.168.0.1"));
        IpAddress ip(nullptr);
        const struct
        {
            const char* text;
            unsigned int number;
        } addresses[] = {{"192.168.0.1", 0xC0A80001u}, {"10.0.0.255", 0x0A0000FFu}, {"255.255.255.255", 0xFFFFFFFFu}, {"1.2.3.4", 0x01020304u}};
        for (const auto& address : addresses) {
            ip.SetText(QLatin1String(address.text));
            const unsigned int n = ip.GetULongIp();
            QCOMPARE(n, address.number);
            QCOMPARE(IpAddress::ToIpString(n), std::string(address.text));
        }
        // Walking a segment by numbers.
        ip.SetText(QStringLiteral("10.0.0.255"));
        QCOMPARE(IpAddress::ToIpString(ip.GetULongIp() + 1), std::string("10.0.1.0"));
    }

    void sectionsAndSignals()
    {
        IpAddress ip(nullptr);
        QSignalSpy changed(&ip, &IpAddress::textchanged);
        QSignalSpy sections(&ip, &IpAddress::text_changed);
        ip.SetSectionText(QStringLiteral("192"), 0);
        ip.SetSectionText(QStringLiteral("168"), 1);
        ip.SetSectionText(QStringLiteral("7"), 4);
        ip.SetSectionText(QStringLiteral("7"), -1);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("192.168.."));
        QCOMPARE(sections.last().at(1).toString(), QStringLiteral("168"));
        QCOMPARE(ip.GetText(), QStringLiteral("192.168.0.0"));

        ip.setEnabled(false);
        QVERIFY(!ip.isEnabled());
        for (QLineEdit* part : Parts(ip))
            QVERIFY(!part->isEnabled());
    }

    void keyboardMovesBetweenParts()
    {
        IpAddress ip(nullptr);
        ip.SetText(QStringLiteral("10.20.30.40"));
        ip.show();
        QVERIFY(QTest::qWaitForWindowActive(&ip));
        const QList<QLineEdit*> parts = Parts(ip);
        QSignalSpy edited(&ip, &IpAddress::textedited);

        parts[1]->setFocus(Qt::MouseFocusReason);
        QCOMPARE(FrameState(ip), QStringLiteral("Fouce"));
        parts[1]->setCursorPosition(2);
        QTest::keyClick(parts[1], Qt::Key_Period, {}, '.');
        QVERIFY(parts[2]->hasFocus());
        QCOMPARE(parts[2]->selectedText(), QStringLiteral("30"));
        QCOMPARE(parts[1]->text(), QStringLiteral("20"));
        QCOMPARE(FrameState(ip), QStringLiteral("Fouce"));

        parts[2]->clear();
        QTest::keyClick(parts[2], Qt::Key_Backspace);
        QVERIFY(parts[1]->hasFocus());
        QCOMPARE(parts[1]->cursorPosition(), 2);
        QVERIFY(!parts[1]->hasSelectedText());
        QCOMPARE(parts[1]->text(), QStringLiteral("20"));

        // Typing a whole part moves on by itself.
        parts[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(parts[0], QStringLiteral("172"));
        QVERIFY(parts[1]->hasFocus());
        QCOMPARE(edited.last().at(0).toString(), QStringLiteral("172.20..40"));

        // Numbers above 255 are refused.
        parts[3]->setFocus(Qt::TabFocusReason);
        parts[3]->clear();
        QTest::keyClicks(parts[3], QStringLiteral("99"));
        QTest::keyClick(parts[3], Qt::Key_9, {}, '9');
        QCOMPARE(parts[3]->text(), QStringLiteral("99"));

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(FrameState(ip), QStringLiteral("Normal"));
    }
};

CORVANE_TEST(TestIpAddress)
#include "tst_ipaddress.moc"
