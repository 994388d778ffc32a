// Typed digits in the kit's date and time fields: after a click on the
// field (which may open its picker) or a Tab into it, the digits a user
// types set the value as in a QDateTimeEdit entered by Tab. Keys go the way
// a user's do, through the window, so that an open picker sees them first;
// on an X server (CTest runs this class on one), whose keyboard grabs the
// pickers take.
#include "testenv.h"
#include "testmain.h"

#include "widgets/commondatetimeedit.h"
#include "widgets/cscopeselectwgt.h"
#include "widgets/custom_doublecalendar.h"
#include "widgets/custom_calendar.h"
#include "widgets/customdatetimeedit.h"
#include "widgets/customedit.h"
#include "widgets/customtimeedit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace DateTimeTyping {

enum Field
{
    PopDateTime,
    PopDate,
    TimeEdit,
    TimeEditWheels,
    CommonDateTime,
    KitDateTime,
    RangeBegin,
    RangeEnd
};
enum Reach
{
    ByClick,
    ByTab
};

void TypeAsUser(QWidget* pWindow, const QString& strKeys)
{
    for (const QChar c : strKeys)
        QTest::keyClick(pWindow->windowHandle(), c.toLatin1());
}

} // namespace DateTimeTyping

using namespace DateTimeTyping;

class TestDateTimeTyping : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void typedDigitsSetTheValue_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("reach");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime morning(QDate(2024, 3, 9), QTime(9, 2, 0));
        const QDateTime day(QDate(2024, 3, 9), QTime(0, 0, 0));
        // Of the time fields only the time counts.
        const QDateTime time(QDate(2000, 1, 1), QTime(9, 2, 0));
        QTest::newRow("date-time with calendar, clicked") << int(PopDateTime) << int(ByClick) << "20240309090200" << morning;
        QTest::newRow("date-time with calendar, by Tab") << int(PopDateTime) << int(ByTab) << "20240309090200" << morning;
        QTest::newRow("date with small calendar, clicked") << int(PopDate) << int(ByClick) << "20240309" << day;
        QTest::newRow("time, clicked") << int(TimeEdit) << int(ByClick) << "090200" << time;
        QTest::newRow("time, wheels open") << int(TimeEditWheels) << int(ByClick) << "090200" << time;
        QTest::newRow("plain date-time, clicked") << int(CommonDateTime) << int(ByClick) << "20240309090200" << morning;
        QTest::newRow("limited date-time, by Tab") << int(KitDateTime) << int(ByTab) << "20240309090200" << morning;
        QTest::newRow("range begin, clicked") << int(RangeBegin) << int(ByClick) << "20240309090200" << morning;
        QTest::newRow("range end, clicked") << int(RangeEnd) << int(ByClick) << "20240309090200" << morning;
    }
    void typedDigitsSetTheValue()
    {
        QFETCH(int, field);
        QFETCH(int, reach);
        QFETCH(QString, keys);
        QFETCH(QDateTime, expected);

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QLineEdit(&window); // where Tab comes from
        layout->addWidget(before);
        QDateTimeEdit* edit = nullptr;
        QWidget* clickOn = nullptr;
        const QDateTime start(QDate(2020, 1, 1), QTime(0, 0, 0));
        switch (field) {
        case PopDateTime:
        case PopDate: {
            auto* pop = new CustomDateTimeEdit(&window);
            pop->SetDefaultRange(true);
            pop->SetCalendarMode(field == PopDate ? 1 : 2);
            pop->setDisplayFormat(field == PopDate ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            edit = pop;
            break;
        }
        case TimeEdit:
        case TimeEditWheels: {
            auto* timeEdit = new CustomTimeEdit(&window);
            timeEdit->SetTimeType(0);
            if (field == TimeEditWheels)
                clickOn = timeEdit->ClockButton();
            edit = timeEdit;
            break;
        }
        case CommonDateTime:
            edit = new CommonDateTimeEdit(&window);
            break;
        case KitDateTime:
            edit = new CustomDateTime(&window);
            edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            break;
        case RangeBegin:
        case RangeEnd: {
            auto* range = new CScopeSelectWgt(&window);
            layout->addWidget(range);
            edit = field == RangeBegin ? range->BeginEdit() : range->EndEdit();
            break;
        }
        }
        if (edit->parentWidget() == &window)
            layout->addWidget(edit);
        edit->setDateTime(start);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        if (reach == ByTab) {
            before->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        } else {
            // On the first character of the text, where a user starts.
            QWidget* target = clickOn ? clickOn : edit->findChild<QLineEdit*>();
            const QPoint at = clickOn ? clickOn->rect().center() : QPoint(4, target->height() / 2);
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
        }
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        // A user is slower than the window system: a picker the click opened
        // has the keyboard before the first key, and the window has it back
        // after the key that closed the picker.
        const bool picker = QApplication::activePopupWidget();
        if (picker)
            QTRY_VERIFY(QGuiApplication::focusWindow() != window.windowHandle());
        TypeAsUser(&window, keys.left(1));
        if (picker) {
            QVERIFY(!QApplication::activePopupWidget());
            QTRY_COMPARE(QGuiApplication::focusWindow(), window.windowHandle());
        }
        TypeAsUser(&window, keys.mid(1));
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab); // leaving the field takes what was typed
        if (field == TimeEdit || field == TimeEditWheels)
            QCOMPARE(edit->time(), expected.time());
        else
            QCOMPARE(edit->dateTime(), expected);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The range picker opened by Space on the field's calendar button, a
    // date typed into its start field: Return or Enter there is OK, as a
    // dialog's default button; Escape is Cancel.
    void rangePickerAnswersItsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QDateTime>("begin");
        const QDateTime typed(QDate(2024, 3, 9), QTime(0, 0, 0));
        const QDateTime kept(QDate(2024, 3, 1), QTime(0, 0, 0));
        QTest::newRow("Return") << int(Qt::Key_Return) << typed;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << typed;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << kept;
    }
    void rangePickerAnswersItsKeys()
    {
        QFETCH(int, key);
        QFETCH(QDateTime, begin);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* range = new CScopeSelectWgt(&window);
        layout->addWidget(range);
        const QDateTime end(QDate(2024, 3, 20), QTime(12, 0, 0));
        range->SetTimeRange(QDateTime(QDate(2024, 3, 1), QTime(0, 0, 0)), end);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));

        range->CalendarButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        CDoubleCalendar* picker = range->RangeCalendar();
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(picker));
        // Tab goes where the picker's keys go, into the picker.
        for (int i = 0; i < 12 && QApplication::focusWidget() != picker->StartDateEdit(); ++i)
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(picker->StartDateEdit()));
        TypeAsUser(&window, QStringLiteral("20240309"));
        QTest::keyClick(window.windowHandle(), Qt::Key(key));
        QTRY_VERIFY(!picker->isVisible());
        QCOMPARE(range->BeginEdit()->dateTime(), begin);
        QCOMPARE(range->EndEdit()->dateTime(), end);
    }
};

CORVANE_TEST(TestDateTimeTyping)
#include "tst_datetimetyping.moc"
