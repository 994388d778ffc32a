/*
 * Minimises or hides top-level windows, calls SingleApplication::BringToFront and checks which
 * window it returns, what state that window is in and which one ends up active. The argument is
 * only a candidate: a dialog may come forward in its place. Activation arrives through the event
 * loop, so it is polled with QTRY_VERIFY, while the state is checked at once.
 */
#include "testmain.h"

#include "core/single_application.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

// What a second launch does to the running client's window.
class TestBringToFront : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // What else is shown decides the result, so a window left visible would change the next
        // test.
        for (QWidget* top : QApplication::topLevelWidgets())
            top->hide();
    }

    void comesBackInTheStateItHadAndTakesTheFocus_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal") << false;
        QTest::newRow("maximised") << true;
    }
    void comesBackInTheStateItHadAndTakesTheFocus()
    {
        QFETCH(bool, maximised);
        QWidget main;
        main.resize(400, 300);
        maximised ? main.showMaximized() : main.show();
        QWidget other;
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        // Main must have lost the focus first; otherwise the last check could pass without
        // BringToFront doing anything.
        QTRY_VERIFY(other.isActiveWindow());
        // The OR keeps the maximised bit beside the minimised one. Plain assignment would drop it,
        // and the "maximised" row would have no state to restore.
        main.setWindowState(main.windowState() | Qt::WindowMinimized);
        QVERIFY(main.isMinimized());

        QCOMPARE(SingleApplication::BringToFront(&main), &main);
        QVERIFY(!main.isMinimized());
        QCOMPARE(main.isMaximized(), maximised);
        QTRY_VERIFY(main.isActiveWindow());
    }

    void aQuestionOpenOverItStaysOnTop()
    {
        QWidget main;
        main.show();
        // As a modal child the question blocks input to main, so the focus has to land on it and
        // not on the window passed in.
        QDialog question(&main);
        question.setModal(true);
        question.show();
        main.setWindowState(main.windowState() | Qt::WindowMinimized);

        SingleApplication::BringToFront(&main);
        QVERIFY(!main.isMinimized());
        QTRY_VERIFY(question.isActiveWindow());
    }

    void aHiddenMainWindowStaysHiddenWhileTheLoginSideComesForward()
    {
        QWidget main;
        QDialog login;
        login.show();
        login.setWindowState(login.windowState() | Qt::WindowMinimized);
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(other.isActiveWindow());

        // Main was never shown, so the minimised login dialog is returned although main was the
        // argument.
        QCOMPARE(SingleApplication::BringToFront(&main), static_cast<QWidget*>(&login));
        QVERIFY(main.isHidden());
        QVERIFY(!login.isMinimized());
        QTRY_VERIFY(login.isActiveWindow());

        // Before any login there is no main window: with nothing shown,
        // nothing to bring forward.
        login.hide();
        QCOMPARE(SingleApplication::BringToFront(nullptr), static_cast<QWidget*>(nullptr));
    }

    // Hidden with nothing else of the client on the screen (the window of a
    // page shown full screen went), the main window comes back, active.
    void aHiddenMainWindowWithNothingElseShownComesBack()
    {
        QWidget main;
        main.show();
        main.hide();
        QCOMPARE(SingleApplication::BringToFront(&main), &main);
        QVERIFY(main.isVisible());
        QTRY_VERIFY(main.isActiveWindow());
    }
};

CORVANE_TEST(TestBringToFront)
#include "tst_bringtofront.moc"
