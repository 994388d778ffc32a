/*
 * Drives the shared modal message box and checks its texts, result codes, nesting and position.
 * ShowMessage blocks until it has an answer, so each answer is arranged beforehand: either by a
 * test responder, whose return value becomes the result, or by WhenOpen, which queues real key and
 * mouse input for the box's event loop. The box and the responder are static state shared by the
 * tests, so cleanup resets both after each test and data row.
 */
#include "testenv.h"
#include "testmain.h"

#include "framework/mymessagbox.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>

namespace {

// Finds a button by its exact object name and gives null when there is none; callers use the
// result directly, so the names must match those set in the box.
QPushButton* Btn(QWidget* box, const char* name)
{
    return box->findChild<QPushButton*>(QLatin1String(name));
}

// Acts on the box that is open once the event loop runs.
void WhenOpen(std::function<void(QWidget*)> act)
{
    // Call this before ShowMessage: the zero timer fires only once an event loop runs, and by then
    // that is the box's own loop. The action is captured by copy because WhenOpen has long
    // returned when it is used.
    QTimer::singleShot(0, [act] {
        // Keeps the event loop turning until a modal widget is up. On a time-out the macro leaves
        // this lambda, so the action is not run with a null box.
        QTRY_VERIFY(QApplication::activeModalWidget());
        act(QApplication::activeModalWidget());
    });
}

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Responders capture locals of the test by reference. One left installed would be called
        // by the next test's ShowMessage after those locals are gone.
        MyMessagBox::SetTestResponder(nullptr);
        MyMessagBox::DestroyInstance();
    }

    void kindsAndButtonTexts_data()
    {
        QTest::addColumn<int>("kind");
        // An empty first or second asks for the kind's own button text; okText and cancelText are
        // what must then be on the buttons.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<QString>("cancelText");
        QTest::addColumn<bool>("cancelShown");
        QTest::newRow("yes/no") << 1 << ""
                                << ""
                                << "Yes"
                                << "No" << true;
        // The second button of kind 2 is hidden but still carries its text, so the row expects
        // "Cancel" together with false.
        QTest::newRow("inform") << 2 << ""
                                << ""
                                << "OK"
                                << "Cancel" << false;
        QTest::newRow("ok/cancel") << 0 << ""
                                   << ""
                                   << "OK"
                                   << "Cancel" << true;
        // A kind without a meaning of its own gets the same buttons as kind 0.
        QTest::newRow("other kind") << 7 << ""
                                    << ""
                                    << "OK"
                                    << "Cancel" << true;
        QTest::newRow("custom first") << 1 << "Overwrite"
                                      << ""
                                      << "Overwrite"
                                      << "No" << true;
        QTest::newRow("custom both") << 0 << "Retry"
                                     << "Skip"
                                     << "Retry"
                                     << "Skip" << true;
    }
    void kindsAndButtonTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, okText);
        QFETCH(QString, cancelText);
        QFETCH(bool, cancelShown);
        bool checked = false;
        // The responder runs inside ShowMessage. It only records its findings in checked, which
        // starts false, so the final check also fails if the responder was not called at all.
        MyMessagBox::SetTestResponder([&](MyMessagBox* box) {
            QPushButton* ok = Btn(box, "btnOK");
            QPushButton* cancel = Btn(box, "btnCancel");
            // The tool tips repeat only what the caller passed, so they stay empty where the
            // kind's own text is shown. isHidden is asked instead of isVisible because it reports
            // the button's own hiding, whether or not the box is on screen.
            checked = box->findChild<QLabel*>(QStringLiteral("label"))->text() == QLatin1String("Delete it?")
                      && ok->text() == okText && cancel->text() == cancelText && !cancel->isHidden() == cancelShown
                      && ok->toolTip() == first && cancel->toolTip() == second && box->windowTitle() == QLatin1String("Message");
            return 1;
        });
        QCOMPARE(MyMessagBox::ShowMessage(kind, QStringLiteral("Delete it?"), first, second), 1);
        QVERIFY(checked);
    }

    void answers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("first button") << 1 << "btnOK" << 1;
        QTest::newRow("second button") << 1 << "btnCancel" << 0;
        QTest::newRow("single OK") << 2 << "btnOK" << 1;
        QTest::newRow("enter") << 0 << "enter" << 1;
        // Closed without an answer: neither button.
        QTest::newRow("escape") << 0 << "escape" << 2;
        // TitleClose is the object name of a button in the box, so this row takes the mouse click
        // branch below, as btnOK and btnCancel do.
        QTest::newRow("title close") << 2 << "TitleClose" << 2;
    }
    void answers()
    {
        QFETCH(int, kind);
        QFETCH(QString, action);
        QFETCH(int, result);
        // GetInstance creates the box before ShowMessage needs it, so the spy listens to the very
        // object that will be shown.
        QSignalSpy finished(MyMessagBox::GetInstance(), &QDialog::finished);
        WhenOpen([action](QWidget* box) {
            if (action == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (action == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(Btn(box, action.toLatin1().constData()), Qt::LeftButton);
        });
        QCOMPARE(MyMessagBox::ShowMessage(kind, QStringLiteral("Continue?")), result);
        if (action == QLatin1String("TitleClose")) {
            // The title bar's close also reports 2 through finished.
            QCOMPARE(finished.count(), 2);
            QCOMPARE(finished.at(1).at(0).toInt(), 2);
        }
    }

    // A question asked while another is open (a timer, an alarm) gets a box
    // of its own; both answers arrive.
    void nestedQuestionGetsItsOwnBox()
    {
        int nested = -1;
        QString firstTextDuringNested;
        // The order of events: the outer ShowMessage opens "Log out?" and runs its loop, this
        // timer fires in that loop and opens the alarm question, and the input queued by WhenOpen
        // answers it with Return. Only when that inner call has returned does Escape reach the
        // first box and let the outer call end. Hence 1 for the nested question and 2 for the
        // outer one.
        QTimer::singleShot(0, [&] {
            QWidget* first = QApplication::activeModalWidget();
            WhenOpen([&](QWidget* box) {
                // Read while both boxes are open: the shared box must still hold the first
                // question, not the alarm's text.
                firstTextDuringNested = MyMessagBox::GetInstance()->findChild<QLabel*>(QStringLiteral("label"))->text();
                QVERIFY(box != MyMessagBox::GetInstance());
                QTest::keyClick(box, Qt::Key_Return);
            });
            nested = MyMessagBox::ShowMessage(MSGBOX_YES_NO, QStringLiteral("Alarm: open the video?"));
            QVERIFY(first == MyMessagBox::GetInstance());
            QVERIFY(MyMessagBox::GetInstance()->isVisible());
            QTest::keyClick(first, Qt::Key_Escape);
        });
        const int outer = MyMessagBox::ShowMessage(MSGBOX_YES_NO, QStringLiteral("Log out?"));
        QCOMPARE(nested, 1);
        QCOMPARE(outer, 2);
        QCOMPARE(firstTextDuringNested, QStringLiteral("Log out?"));
        // The shared box is free again and reused.
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        QCOMPARE(MyMessagBox::ShowMessage(MSGBOX_OK, QStringLiteral("Done.")), 1);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("pointerX");
        QTest::addColumn<QPoint>("pos");
        const QRect primary(0, 0, 1920, 1040);
        // For a box of 317 by 171 the centre on this area is x = 1603 / 2 = 801 and y = 869 / 2 =
        // 434, both rounded down.
        QTest::newRow("pointer on the main screen") << primary << 500 << QPoint((1920 - 317) / 2, (1040 - 171) / 2);
        // The limit belongs to the main screen: a pointer at exactly 1920 still gives x = 801, and
        // only a larger value moves the box to the right.
        QTest::newRow("pointer at the main screen's width") << primary << 1920 << QPoint((1920 - 317) / 2, (1040 - 171) / 2);
        // The box moves one main screen width to the right: 1920 + 1603 / 2 = 2721, with y still
        // taken from the main area.
        QTest::newRow("pointer right of it") << primary << 2500 << QPoint(1920 + (1919 - 316) / 2, (1040 - 171) / 2);
        // The area's own left edge counts: a pointer at 4000 is beyond the area, which ends at
        // 3839, yet the box is centred inside it at 2721.
        QTest::newRow("main screen not at 0") << QRect(1920, 0, 1920, 1040) << 4000 << QPoint(1920 + (1920 - 317) / 2, (1040 - 171) / 2);
    }
    void placement()
    {
        QFETCH(QRect, area);
        QFETCH(int, pointerX);
        QFETCH(QPoint, pos);
        QCOMPARE(MyMessagBox::CalcPos(area, pointerX, 1920, QSize(317, 171)), pos);
    }

    void placedOnTheRegisteredMainWindowsScreenAcrossRebuilds()
    {
        auto* main = new QWidget;
        MyMessagBox::SetMainFrame(main, main->screen()->availableGeometry().width());
        const QRect area = main->screen()->availableGeometry();
        QPoint seen;
        // Stays installed for the three questions below and notes where the box stands when the
        // answer is due, which is after ShowMessage has placed it.
        MyMessagBox::SetTestResponder([&](MyMessagBox* b) {
            seen = b->pos();
            return 0;
        });
        MyMessagBox::ShowMessage(MSGBOX_OK_CANCEL, QStringLiteral("Centred?"));
        QCOMPARE(seen, MyMessagBox::CalcPos(area, QCursor::pos().x(), area.width(), MyMessagBox::GetInstance()->size()));

        // Rebuilt (the language changed, the updates dialog closed): still
        // placed by the main window's screen.
        QPointer<MyMessagBox> old(MyMessagBox::GetInstance());
        MyMessagBox::DestroyInstance();
        // The guarded pointer is null only if the old box was really deleted by now, so the next
        // GetInstance has to build a new one.
        QVERIFY(!old);
        MyMessagBox* fresh = MyMessagBox::GetInstance();
        QCOMPARE(fresh->pMainFrame, main);
        // An odd starting position, so that the check below can pass only if ShowMessage places
        // the new box itself.
        fresh->move(7, 9);
        MyMessagBox::ShowMessage(MSGBOX_OK_CANCEL, QStringLiteral("Centred again?"));
        QCOMPARE(seen, MyMessagBox::CalcPos(area, QCursor::pos().x(), area.width(), fresh->size()));

        // Once the main window is gone the box is left where it is.
        delete main;
        // The box's reference to the main window clears itself when that window is deleted, and a
        // box built afterwards starts without one too.
        QVERIFY(!fresh->pMainFrame);
        MyMessagBox::DestroyInstance();
        fresh = MyMessagBox::GetInstance();
        QVERIFY(!fresh->pMainFrame);
        fresh->move(7, 9);
        MyMessagBox::ShowMessage(MSGBOX_OK_CANCEL, QStringLiteral("Not moved"));
        QCOMPARE(seen, QPoint(7, 9));
        MyMessagBox::SetTestResponder(nullptr);
    }
};

CORVANE_TEST(TestMessageBox)
#include "tst_messagebox.moc"
