#include "pickertest.h"
#include "testenv.h"
#include "testmain.h"

#include "widgets/customtimeedit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QPushButton>

using namespace PickerTest;

class TestTimeEdit : public QObject
{
    Q_OBJECT
private:
    // Paints a wheel now: every paint applies the pending scroll and reports the value.
    static void Paint(CScrollBarWgt* wheel) { wheel->grab(); }

private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void timeTypeSetsFormatAndWheels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<bool>("seconds");
        QTest::newRow("0") << 0 << "hh:mm:ss" << true << true;
        QTest::newRow("1") << 1 << "hh:mm" << true << false;
        QTest::newRow("2") << 2 << "hh" << false << false;
        QTest::newRow("other") << 7 << "hh:mm:ss" << true << true;
    }
    void timeTypeSetsFormatAndWheels()
    {
        QFETCH(int, type);
        QFETCH(QString, format);
        QFETCH(bool, minutes);
        QFETCH(bool, seconds);
        QWidget host;
        auto* edit = new CustomTimeEdit(&host);
        host.show();
        edit->SetTimeType(1); // a type in force before must not linger
        edit->SetTimeType(type);
        QCOMPARE(edit->displayFormat(), format);
        edit->ClockButton()->click();
        CTimeSelectWgt* sel = edit->Selector();
        QVERIFY(sel->isVisible());
        QVERIFY(!sel->HourWheel()->isHidden());
        QCOMPARE(!sel->MinuteWheel()->isHidden(), minutes);
        QCOMPARE(!sel->SecondWheel()->isHidden(), seconds);
    }

    void wheelCancelAndOk()
    {
        QWidget host;
        auto* edit = new CustomTimeEdit(&host);
        edit->SetTimeType(0);
        edit->setTime(QTime(9, 5, 30));
        host.show();
        QCOMPARE(State(edit), QStringLiteral("Normal"));

        edit->ClockButton()->click();
        CTimeSelectWgt* sel = edit->Selector();
        QVERIFY(sel->isVisible());
        QCOMPARE(State(edit), QStringLiteral("Focus"));
        QCOMPARE(sel->HourWheel()->m_nCurrentValue, 9);
        QCOMPARE(sel->MinuteWheel()->m_nCurrentValue, 5);
        QCOMPARE(sel->SecondWheel()->m_nCurrentValue, 30);
        // The selector opens right below the edit, left-aligned.
        QCOMPARE(sel->pos(), edit->mapToGlobal(QPoint(0, edit->height())));

        // One notch towards the user: the next value, written at once.
        SendWheel(sel->MinuteWheel(), QPoint(5, 5), -120);
        Paint(sel->MinuteWheel());
        QCOMPARE(edit->text(), QStringLiteral("09:06:30"));

        sel->findChild<QPushButton*>(QStringLiteral("btnCancelInTime"))->click();
        QVERIFY(!sel->isVisible());
        QCOMPARE(edit->time(), QTime(9, 5, 30));

        edit->ClockButton()->click();
        QCOMPARE(sel->MinuteWheel()->m_nCurrentValue, 5);
        SendWheel(sel->MinuteWheel(), QPoint(5, 5), -120);
        Paint(sel->MinuteWheel());
        QCOMPARE(edit->time(), QTime(9, 6, 30));
        sel->findChild<QPushButton*>(QStringLiteral("btnOkInTime"))->click();
        QVERIFY(!sel->isVisible());
        QCOMPARE(State(edit), QStringLiteral("Normal"));
        QCOMPARE(edit->time(), QTime(9, 6, 30));
        // OK made it the time that Cancel returns to.
        edit->setTime(QTime(1, 2, 3));
        emit sel->sigCancel();
        QCOMPARE(edit->time(), QTime(9, 6, 30));
    }

    void clockButtonToggles()
    {
        QWidget host;
        auto* edit = new CustomTimeEdit(&host);
        host.show();
        edit->ClockButton()->click();
        QVERIFY(edit->Selector()->isVisible());
        edit->ClockButton()->click();
        QVERIFY(!edit->Selector()->isVisible());
        QCOMPARE(State(edit), QStringLiteral("Normal"));
    }

    void fieldValueIsWrittenWithTwoDigits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("minute 7") << 0 << 2 << 7 << "09:07:30";
        QTest::newRow("second 0") << 0 << 3 << 0 << "09:05:00";
        QTest::newRow("hour 23") << 0 << 1 << 23 << "23:05:30";
        QTest::newRow("hh:mm drops seconds") << 1 << 1 << 7 << "07:05";
        QTest::newRow("hh only") << 2 << 1 << 8 << "08";
        // A wheel the format does not have changes nothing.
        QTest::newRow("hh second wheel") << 2 << 3 << 8 << "09";
    }
    void fieldValueIsWrittenWithTwoDigits()
    {
        QFETCH(int, type);
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(QString, text);
        CustomTimeEdit edit(nullptr);
        edit.SetTimeType(type);
        edit.setTime(QTime(9, 5, 30));
        emit edit.Selector()->sigTimeChange(value, TIME_TYPE_E(field));
        QCOMPARE(edit.text(), text);
    }

    void wheelStopsAtItsEnds()
    {
        QWidget host;
        auto* edit = new CustomTimeEdit(&host);
        edit->setTime(QTime(0, 0, 0));
        host.show();
        edit->ClockButton()->click();
        CScrollBarWgt* hour = edit->Selector()->HourWheel();
        QSignalSpy values(hour, &CScrollBarWgt::sigcurrentValueChange);
        const int h = hour->height();
        // The top row of a wheel at its minimum shows nothing and ignores a press.
        SendMove(hour, QPoint(5, h / 10));
        SendPress(hour, QPoint(5, h / 10));
        Paint(hour);
        QCOMPARE(hour->m_nCurrentValue, 0);
        // A notch away from the user cannot go below the minimum.
        SendWheel(hour, QPoint(5, 5), 120);
        Paint(hour);
        QCOMPARE(hour->m_nCurrentValue, 0);
        QCOMPARE(hour->m_nOffset, 0);
        // The row below the middle moves one value up.
        SendMove(hour, QPoint(5, (7 * h) / 10));
        SendPress(hour, QPoint(5, (7 * h) / 10));
        Paint(hour);
        QCOMPARE(hour->m_nCurrentValue, 1);
        QVERIFY(!values.isEmpty());
        QCOMPARE(values.last().at(0).toInt(), 1);

        hour->m_nCurrentValue = 23;
        SendMove(hour, QPoint(5, (9 * h) / 10));
        SendPress(hour, QPoint(5, (9 * h) / 10));
        Paint(hour);
        QCOMPARE(hour->m_nCurrentValue, 23);
    }

    // The edit's own format, and the one a Chinese system locale gives it
    // ("上午10:30") when its owner sets none.
    void twoNotchesTakeTwoPaints_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("C") << QLocale::c();
        QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China);
    }
    void twoNotchesTakeTwoPaints()
    {
        QFETCH(QLocale, locale);
        const QLocale before;
        QLocale::setDefault(locale);
        QWidget host;
        auto* edit = new CustomTimeEdit(&host);
        QLocale::setDefault(before);
        edit->setTime(QTime(10, 30, 0));
        host.show();
        edit->ClockButton()->click();
        CScrollBarWgt* minute = edit->Selector()->MinuteWheel();
        const int cell = minute->height() / 5;
        SendWheel(minute, QPoint(5, 5), -240);
        QCOMPARE(minute->m_nOffset, -2 * cell);
        Paint(minute);
        QCOMPARE(minute->m_nCurrentValue, 31);
        QCOMPARE(minute->m_nOffset, -cell);
        Paint(minute);
        QCOMPARE(minute->m_nCurrentValue, 32);
        QCOMPARE(minute->m_nOffset, 0);
        QCOMPARE(edit->time(), QTime(10, 32, 0));
    }

    void wheelWithoutRangePaintsNothing()
    {
        QWidget parent;
        parent.resize(40, 140);
        auto* wheel = new CScrollBarWgt(&parent, 1);
        QCOMPARE(wheel->size(), QSize(40, 140));
        parent.show();
        QSignalSpy values(wheel, &CScrollBarWgt::sigcurrentValueChange);
        Paint(wheel);
        QCOMPARE(values.count(), 0);
        wheel->m_nMax = 5;
        Paint(wheel);
        QCOMPARE(values.count(), 1);
    }
};

CORVANE_TEST(TestTimeEdit)
#include "tst_timeedit.moc"
