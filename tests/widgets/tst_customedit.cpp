/*
 * Checks the edit widgets by feeding them text the way a user or a caller would and reading back
 * what stays in the field. Most input rules are data tables run through Accepts(), which shows
 * whether the text survived the validator and the length cap. Corrections that happen later, such
 * as range clamping and the search hint, are triggered by emitting editingFinished() or by sending
 * focus events directly. The remaining tests cover tool tips, styles, input method handling and
 * the clamping of dates.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "widgets/customedit.h"

#include <QtGui/QFocusEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

// What a paste of the whole text leaves in the field: the validator and the
// maximum length both apply.
bool Accepts(QLineEdit& edit, const QString& text)
{
    // insert() drops the change when the validator calls the result invalid, and it cuts text that
    // exceeds maxLength(). Either way the field differs from the input: 21 characters under a cap
    // of 20 leave 20, and the comparison fails. Text the validator calls intermediate stays, so
    // true means "can be entered", not "is complete".
    edit.clear();
    edit.insert(text);
    return edit.text() == text;
}

// sendEvent() delivers before it returns, so callers can check the effect on the next line. No
// window has to be shown or activated for it.
void SendFocus(QWidget* w, QEvent::Type type)
{
    QFocusEvent event(type, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Input rules, range correction, the multi-line limit, the search hint, the
// temperature and date limits.
class TestCustomEdit : public QObject
{
    Q_OBJECT
private slots:
    // QtTest skips the test functions of the class when this one fails, so the rest can rely on
    // the service being up.
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void inputRules_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("maxLen");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toolTip");
        // This is the cap found on the widget after the rule is applied, unlike maxLen, which is
        // the argument passed in. 32767 is QLineEdit's own default and means the rule left the cap
        // alone.
        QTest::addColumn<int>("maxLength");

        const QString len20 = QStringLiteral("1 to 20 characters");
        QTest::newRow("1 any characters") << 1 << 20 << QStringLiteral("a:/ *中文") << true << len20 << 20;
        QTest::newRow("1 twenty") << 1 << 20 << QString(20, QLatin1Char('x')) << true << len20 << 20;
        QTest::newRow("1 twenty-one") << 1 << 20 << QString(21, QLatin1Char('x')) << false << len20 << 20;

        // Rule 2 enforces its length through the validator: the 21-character row is refused
        // although maxLength() is still 32767.
        const QString tip2 = QStringLiteral("1 to 20 characters, excluding /\\:*?'\"<>|%&");
        QTest::newRow("2 letters of any script and spaces") << 2 << 20 << QStringLiteral("Café 大堂 Ωmega") << true << tip2 << 32767;
        // Gives one row for each of the twelve characters, placed inside otherwise valid text. For
        // '/' the input is "ab/c", and for '%' it is "ab%c".
        const QString forbidden = QStringLiteral("/\\:*?'\"<>|%&");
        for (const QChar c : forbidden)
            QTest::newRow(qPrintable(QStringLiteral("2 refuses %1").arg(c))) << 2 << 20 << QStringLiteral("ab%1c").arg(c) << false << tip2 << 32767;
        QTest::newRow("2 too long") << 2 << 20 << QString(21, QLatin1Char('x')) << false << tip2 << 32767;

        const QString tip3 = QStringLiteral("1 to 20 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+) and dots (.).");
        QTest::newRow("3 identifier set") << 3 << 20 << QStringLiteral("Cam_01-a+b.c") << true << tip3 << 32767;
        QTest::newRow("3 space") << 3 << 20 << QStringLiteral("ab cd") << false << tip3 << 32767;
        QTest::newRow("3 colon") << 3 << 20 << QStringLiteral("a:b") << false << tip3 << 32767;
        QTest::newRow("3 slash") << 3 << 20 << QStringLiteral("a/b") << false << tip3 << 32767;
        QTest::newRow("3 accented") << 3 << 20 << QStringLiteral("café") << false << tip3 << 32767;

        // Rule 8 takes what rule 3 takes plus the space, so "ab cd" is refused above and accepted
        // here, while ':' and '/' stay refused in both.
        const QString tip8 = QStringLiteral("1 to 20 characters, including letters (a-z, A-Z), digits (0-9), underscores (_), hyphens (-), plus signs (+), dots (.) and spaces.");
        QTest::newRow("8 space") << 8 << 20 << QStringLiteral("ab cd") << true << tip8 << 32767;
        QTest::newRow("8 colon") << 8 << 20 << QStringLiteral("a:b") << false << tip8 << 32767;
        QTest::newRow("8 slash") << 8 << 20 << QStringLiteral("a/b") << false << tip8 << 32767;

        // Rules 4 and 5 set the cap to 16 and restrict no characters in these rows; they differ in
        // the tip. Rules 6 and 9 set neither a cap nor a tip, even though 16 is passed in.
        QTest::newRow("4 password") << 4 << 16 << QStringLiteral("p@ss:w/rd") << true << QString() << 16;
        QTest::newRow("5 password with tip") << 5 << 16 << QStringLiteral("p@ss:w/rd") << true << QStringLiteral("1 to 16 characters") << 16;
        QTest::newRow("6 nothing") << 6 << 16 << QStringLiteral("any thing:/") << true << QString() << 32767;
        QTest::newRow("9 nothing") << 9 << 16 << QStringLiteral("any thing:/") << true << QString() << 32767;
    }

    void inputRules()
    {
        QFETCH(int, rule);
        QFETCH(int, maxLen);
        QFETCH(QString, input);
        CustomEdit edit(nullptr);
        // The last argument is the minimum, which gives the "1 to" at the start of the expected
        // tips. QTEST compares with the column of the given name in the current row.
        edit.SetInputRule(rule, maxLen, 1);
        QTEST(Accepts(edit, input), "accepted");
        QTEST(edit.toolTip(), "toolTip");
        QTEST(edit.maxLength(), "maxLength");
    }

    // The mail page's addresses: the at sign, ':' and '/' get through, a
    // space does not; rule 3 keeps refusing them (rows above).
    void addressRule_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("mailbox") << QStringLiteral("ops.team+1@example.org") << true;
        QTest::newRow("host and port") << QStringLiteral("smtp.example.org:465") << true;
        QTest::newRow("path-like") << QStringLiteral("../../x") << true;
        QTest::newRow("space") << QStringLiteral("a b@c.d") << false;
        QTest::newRow("past the set") << QStringLiteral("a~b") << false;
        // One character more than the 64 passed to SetAddressRule() below.
        QTest::newRow("too long") << QString(65, QLatin1Char('a')) << false;
    }

    void addressRule()
    {
        QFETCH(QString, input);
        CustomEdit edit(nullptr);
        // Maximum first, then minimum; the 0 is what makes the tip start with "0 to 64".
        edit.SetAddressRule(64, 0);
        QTEST(Accepts(edit, input), "accepted");
        QCOMPARE(edit.toolTip(), QStringLiteral("0 to 64 characters: letters, digits and +,-./:;<=>?@[\\]^_, no spaces."));
        // Typed key by key as a user does.
        edit.clear();
        // Each key is validated on its own, so the unfinished stages "a", "a@", "a@b" and "a@b."
        // must all get past the validator, not just the final address.
        QTest::keyClicks(&edit, QStringLiteral("a@b.c"));
        QCOMPARE(edit.text(), QStringLiteral("a@b.c"));
    }

    void passwordRulesEchoBulletsAndStyle()
    {
        CustomEdit four(nullptr);
        four.SetInputRule(4, 16, 1);
        QCOMPARE(four.echoMode(), QLineEdit::Password);
        QVERIFY(four.inputMethodHints() & Qt::ImhHiddenText);
        QCOMPARE(four.styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_SMALL_EDIT));
        // Without this check the comparison above would also hold if the style lookup returned an
        // empty string. Rule 5 below gives the same password echo but sets no style sheet on the
        // widget.
        QVERIFY(!four.styleSheet().isEmpty());

        CustomEdit five(nullptr);
        five.SetInputRule(5, 16, 1);
        QCOMPARE(five.echoMode(), QLineEdit::Password);
        QVERIFY(five.styleSheet().isEmpty());
    }

    void laterRuleReplacesValidatorAndTipButKeepsLength()
    {
        CustomEdit edit(nullptr);
        edit.SetInputRule(3, 20, 1);
        QVERIFY(edit.validator());
        edit.SetInputRule(1, 20, 1);
        QVERIFY(!edit.validator());
        // The cap of 20 comes from rule 1, since rule 3 works through its validator. Rule 6 then
        // removes the validator and the tip but does not reset the cap, so a reused widget keeps
        // the earlier limit.
        QCOMPARE(edit.maxLength(), 20);
        edit.SetInputRule(6, 0, 0);
        QVERIFY(!edit.validator());
        QVERIFY(edit.toolTip().isEmpty());
        QCOMPARE(edit.maxLength(), 20);
    }

    void rangeCorrectionOnLeaving_data()
    {
        QTest::addColumn<qulonglong>("max");
        QTest::addColumn<qulonglong>("min");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");

        QTest::newRow("above max") << 65535ULL << 1ULL << QStringLiteral("99999") << QStringLiteral("65535");
        QTest::newRow("below min") << 65535ULL << 1ULL << QStringLiteral("0") << QStringLiteral("1");
        QTest::newRow("leading zeros") << 65535ULL << 1ULL << QStringLiteral("007") << QStringLiteral("7");
        QTest::newRow("inside") << 65535ULL << 1ULL << QStringLiteral("8080") << QStringLiteral("8080");
        // An empty field is left alone and not raised to the minimum.
        QTest::newRow("empty stays empty") << 65535ULL << 1ULL << QString() << QString();
        QTest::newRow("one digit range") << 9ULL << 0ULL << QStringLiteral("0") << QStringLiteral("0");
        // The input has 20 digits and exceeds 18446744073709551615, the largest 64-bit value.
        // QString's number conversion yields 0 for such text, which plain clamping would turn into
        // the minimum 5. The expected result is the maximum, so overflow has to be told apart from
        // a small number.
        QTest::newRow("beyond 64 bits") << 18446744073709551615ULL << 5ULL << QStringLiteral("99999999999999999999")
                                        << QStringLiteral("18446744073709551615");
    }

    void rangeCorrectionOnLeaving()
    {
        QFETCH(qulonglong, max);
        QFETCH(qulonglong, min);
        QFETCH(QString, typed);
        CustomEdit edit(nullptr);
        // The maximum comes before the minimum. The third argument is an optional label for the
        // range, and null is accepted.
        edit.SetRange(max, min, nullptr);
        edit.setText(typed);
        // The correction hangs on this signal, so emitting it by hand runs it without focus or a
        // key press. Until then the field may hold a number outside the range.
        emit edit.editingFinished();
        QTEST(edit.text(), "left");
    }

    void rangeSetsDigitsTipAndLabel()
    {
        CustomEdit edit(nullptr);
        QLabel label;
        edit.SetRange(65535, 1, &label);
        QCOMPARE(label.text(), QStringLiteral("[1-65535]"));
        QCOMPARE(edit.toolTip(), QStringLiteral("1 to 65535"));
        QVERIFY(Accepts(edit, QStringLiteral("12345")));
        // The number of digits follows from the maximum: 65535 has five, so a sixth is refused,
        // and for a maximum of 9 the input "10" is refused. The value itself is not limited at
        // this stage.
        QVERIFY(!Accepts(edit, QStringLiteral("123456")));
        QVERIFY(!Accepts(edit, QStringLiteral("12a")));

        CustomEdit digit(nullptr);
        digit.SetRange(9, 0, nullptr);
        QVERIFY(Accepts(digit, QStringLiteral("9")));
        QVERIFY(!Accepts(digit, QStringLiteral("10")));
        QCOMPARE(digit.toolTip(), QStringLiteral("0 to 9"));

        // Typing and pressing Return goes through the same correction.
        QWidget host;
        CustomEdit* typed = new CustomEdit(&host);
        typed->SetRange(65535, 1, nullptr);
        host.show();
        // 99999 has five digits and can be typed in full although it is above the maximum.
        // QLineEdit emits editingFinished() on Return when the validator accepts the text or
        // repairs it, and the correction then writes 65535.
        QTest::keyClicks(typed, QStringLiteral("99999"));
        QTest::keyClick(typed, Qt::Key_Return);
        QCOMPARE(typed->text(), QStringLiteral("65535"));
    }

    void focusSelectsAllAndPasswordsSwitchInputMethodOff()
    {
        CustomEdit plain(nullptr);
        plain.SetInputRule(1, 20, 1);
        plain.setText(QStringLiteral("camera"));
        // Gaining focus selects the whole text, so the next key replaces it. A field without
        // password echo keeps its input method.
        SendFocus(&plain, QEvent::FocusIn);
        QCOMPARE(plain.selectedText(), QStringLiteral("camera"));
        QVERIFY(plain.testAttribute(Qt::WA_InputMethodEnabled));

        CustomEdit pwd(nullptr);
        pwd.SetInputRule(5, 16, 1);
        pwd.setText(QStringLiteral("secret"));
        const bool before = pwd.testAttribute(Qt::WA_InputMethodEnabled);
        SendFocus(&pwd, QEvent::FocusIn);
        // The input method is off while a password field has the focus and is switched on again
        // when the focus leaves. The order of the checks matters, because the same attribute is
        // read in both states.
        QVERIFY(!pwd.testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(pwd.selectedText(), QStringLiteral("secret"));
        SendFocus(&pwd, QEvent::FocusOut);
        QVERIFY(pwd.testAttribute(Qt::WA_InputMethodEnabled));
        Q_UNUSED(before);
    }

    void deviceAddressRefusesSpaces()
    {
        DevAddrEdit edit(nullptr);
        QCOMPARE(edit.maxLength(), 128);
        QCOMPARE(edit.toolTip(), QStringLiteral("1 to 128 characters"));
        QVERIFY(Accepts(edit, QStringLiteral("nvr-a.example.org")));
        QVERIFY(Accepts(edit, QString(128, QLatin1Char('h'))));
        // The rule refuses the space character, not white space in general, so a tab gets through.
        QVERIFY(Accepts(edit, QStringLiteral("a\tb")));
        QVERIFY(!Accepts(edit, QStringLiteral("nvr a")));
        // 129 characters are one over the cap of 128.
        QVERIFY(!Accepts(edit, QString(129, QLatin1Char('h'))));
    }

    void multiLineLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("cursorAfter");

        const QString base = QString(195, QLatin1Char('x'));
        // 195 characters leave room for 5 of the 10 pasted ones, so "01234" stays and the cursor
        // ends at 200.
        QTest::newRow("paste at end keeps what fits") << 200 << 195 << 195 << QStringLiteral("0123456789")
                                                      << base + QStringLiteral("01234") << 200;
        // The overflow has to be cut from the pasted text and not from the end of the document.
        // Five characters go in at position 100, the 95 behind them survive, and the cursor stops
        // at 105.
        QTest::newRow("paste in the middle") << 200 << 195 << 100 << QStringLiteral("0123456789")
                                             << QString(100, QLatin1Char('x')) + QStringLiteral("01234") + QString(95, QLatin1Char('x')) << 105;
        QTest::newRow("fits") << 200 << 10 << 10 << QStringLiteral("abc") << QString(10, QLatin1Char('x')) + QStringLiteral("abc") << 13;
        QTest::newRow("never set: no limit") << 0 << 195 << 195 << QStringLiteral("0123456789")
                                             << base + QStringLiteral("0123456789") << 205;
    }

    void multiLineLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        MulitLineEdit edit(nullptr);
        // A limit of 0 in the table means SetLengthRange() is not called at all, which tests the
        // widget's initial state and not a limit of zero.
        if (limit > 0)
            edit.SetLengthRange(limit, 0);
        edit.setPlainText(QString(before, QLatin1Char('x')));
        // textCursor() returns a copy, so the new position takes effect when the cursor is handed
        // back with setTextCursor().
        QTextCursor c = edit.textCursor();
        c.setPosition(cursor);
        edit.setTextCursor(c);
        edit.insertPlainText(pasted);
        QTEST(edit.GetText(), "expected");
        QTEST(edit.textCursor().position(), "cursorAfter");
    }

    void multiLineTextSetFromCodeIsCut()
    {
        MulitLineEdit edit(nullptr);
        edit.SetLengthRange(10, 2);
        QCOMPARE(edit.toolTip(), QStringLiteral("2 to 10 characters"));
        // Replacing the whole text falls under the same limit as inserting: 16 characters are cut
        // to the first 10.
        edit.setPlainText(QStringLiteral("0123456789abcdef"));
        QCOMPARE(edit.GetText(), QStringLiteral("0123456789"));
    }

    void searchHintIsNeverReported()
    {
        SearchLineEdit edit(nullptr);
        QVERIFY(edit.text().isEmpty());
        QSignalSpy spy(&edit, &SearchLineEdit::input_changed);
        // The hint is real field content, so text() returns it. Code that wants the keyword has to
        // use input_changed, which carries an empty string while the hint is shown.
        edit.ShowHint();
        QCOMPARE(edit.text(), QStringLiteral("Enter Keywords"));
        SendFocus(&edit, QEvent::FocusIn);
        QVERIFY(edit.text().isEmpty());
        QTest::keyClicks(&edit, QStringLiteral("cam"));
        edit.clear();
        SendFocus(&edit, QEvent::FocusOut);
        QCOMPARE(edit.text(), QStringLiteral("Enter Keywords"));
        // The italic style marks the hint, which came back because the field was empty when the
        // focus left.
        QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit{font: italic;}"));

        QStringList reported;
        for (const QList<QVariant>& args : spy)
            reported << args.at(0).toString();
        // In order: showing the hint, clearing it on focus, the three typed keys, clear(), and the
        // hint returning on focus out. The hint text itself must not appear in the list.
        QCOMPARE(reported, QStringList({"", "", "c", "ca", "cam", "", ""}));

        // Leaving with a keyword keeps it.
        SendFocus(&edit, QEvent::FocusIn);
        // The hint was on show again, so the focus event above has to remove it first; otherwise
        // the keyword would be mixed with the hint.
        QTest::keyClicks(&edit, QStringLiteral("lobby"));
        SendFocus(&edit, QEvent::FocusOut);
        QCOMPARE(edit.text(), QStringLiteral("lobby"));
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("lobby"));
    }

    void temperatures_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("accepted");
        for (const char* t : {"36.5", "41.9", "42", "35", "37"})
            QTest::newRow(qPrintable(QStringLiteral("C %1").arg(QLatin1String(t)))) << false << QString::fromLatin1(t) << true;
        // The upper limit is 42 itself, so 42.5 is refused although its whole part is in range.
        // Accepts() lets intermediate text pass, so the validator has to call these inputs invalid
        // outright.
        for (const char* t : {"42.5", "43", "34", "50"})
            QTest::newRow(qPrintable(QStringLiteral("C %1").arg(QLatin1String(t)))) << false << QString::fromLatin1(t) << false;
        // These are the same limits converted: 35 * 1.8 + 32 = 95 and 42 * 1.8 + 32 = 107.6.
        for (const char* t : {"98.6", "107.6", "95", "100"})
            QTest::newRow(qPrintable(QStringLiteral("F %1").arg(QLatin1String(t)))) << true << QString::fromLatin1(t) << true;
        for (const char* t : {"108", "94", "110"})
            QTest::newRow(qPrintable(QStringLiteral("F %1").arg(QLatin1String(t)))) << true << QString::fromLatin1(t) << false;
    }

    void temperatures()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(QString, input);
        TemperatureEdit edit(nullptr);
        edit.SetTemperatureUnit(fahrenheit);
        QTEST(Accepts(edit, input), "accepted");
        QCOMPARE(edit.toolTip(), fahrenheit ? QStringLiteral("95 to 107.6") : QStringLiteral("35 to 42"));
    }

    void dateTimeLimits()
    {
        CustomDateTime edit(nullptr);
        // Dates outside the limits are moved to the nearest limit and not ignored. One hour before
        // 2001 becomes the first moment of 2001, and the start of 2037 becomes the last second of
        // 2036.
        edit.setDateTime(QDateTime(QDate(2000, 12, 31), QTime(23, 0)));
        QCOMPARE(edit.dateTime(), QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
        edit.setDateTime(QDateTime(QDate(2037, 1, 1), QTime(0, 0)));
        QCOMPARE(edit.dateTime(), QDateTime(QDate(2036, 12, 31), QTime(23, 59, 59)));
        edit.setDateTime(QDateTime(QDate(2020, 6, 1), QTime(12, 0)));
        QCOMPARE(edit.dateTime(), QDateTime(QDate(2020, 6, 1), QTime(12, 0)));
    }
};

CORVANE_TEST(TestCustomEdit)
#include "tst_customedit.moc"
