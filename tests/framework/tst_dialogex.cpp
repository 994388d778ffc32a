/*
 * Checks a frameless dialog and its title bar from outside, through window flags, geometry, cursor
 * shape, child widgets found by type or object name, and signal order. Each test builds its own
 * dialog on the stack, so no state passes from one test to the next. Input is either synthesised
 * by QtTest or sent as hand-made mouse events at global positions, and the effect is then read
 * back from the dialog. Drag and resize sequences depend on order: press, move with the button
 * held, release.
 */
#include "testenv.h"
#include "testmain.h"

#include "framework/dialogex.h"
#include "framework/dialogtitle.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

DialogTitle* TitleOf(QWidget* dialog)
{
    return dialog->findChild<DialogTitle*>();
}

QPushButton* MaxBtn(QWidget* dialog)
{
    return dialog->findChild<QPushButton*>(QStringLiteral("TitleMaxRestore"));
}

// Takes global positions because drags move or resize the window between events. The local
// position is worked out afresh on each call, so a gesture keeps its screen path while the widget
// shifts beneath it.
void SendMouse(QWidget* target, QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    // Delivery is synchronous: the handlers have run by the time this returns, so callers can
    // compare geometry at once and the event can live on the stack.
    QApplication::sendEvent(target, &event);
}

} // namespace

// QtTest runs each private slot as a separate test, finding them through the meta-object. That is
// why the class needs Q_OBJECT and the moc include at the end.
class TestDialogEx : public QObject
{
    Q_OBJECT
private slots:
    void lookAndTitleBarNames()
    {
        DialogEx dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("DialogBK"));
        // A frameless dialog the window manager stacks, not one it cannot see.
        QCOMPARE(dialog.windowFlags(), Qt::Dialog | Qt::FramelessWindowHint);
        QCOMPARE(dialog.contentsMargins(), QMargins(1, 1, 1, 1));
        for (const char* name : {"FrameTitleLbl", "TitleClose", "TitleMaxRestore"})
            QVERIFY(dialog.findChild<QWidget*>(QLatin1String(name)));
        // Two widgets share this object name, so a lookup by it alone is ambiguous; TitleOf
        // searches by type instead.
        QCOMPARE(dialog.findChildren<QWidget*>(QStringLiteral("FrameTitle")).size(), 2);
        QVERIFY(MaxBtn(&dialog)->isCheckable());
    }

    void titleIsTheWindowTitleOnEveryShow()
    {
        DialogEx dialog;
        dialog.setWindowTitle(QStringLiteral("Edit Device"));
        // Set before show, this text is lost: showing copies the window title into the label. Once
        // the dialog is visible, SetTitle changes the label directly.
        dialog.SetTitle(QStringLiteral("early"));
        dialog.show();
        QLabel* label = dialog.findChild<QLabel*>(QStringLiteral("FrameTitleLbl"));
        QCOMPARE(label->text(), QStringLiteral("Edit Device"));
        dialog.SetTitle(QStringLiteral("while shown"));
        QCOMPARE(label->text(), QStringLiteral("while shown"));
    }

    void fixedSizeDialogCannotMaximiseOrResize()
    {
        DialogEx dialog;
        // Makes the minimum and maximum sizes equal, which leaves no room to resize.
        dialog.setFixedSize(400, 300);
        dialog.show();
        QVERIFY(MaxBtn(&dialog)->isHidden());
        QTest::mouseDClick(TitleOf(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(!MaxBtn(&dialog)->isChecked());
        // No resize cursor at the right edge.
        const QPoint edge = dialog.mapToGlobal(QPoint(dialog.width() - 2, 150));
        SendMouse(&dialog, QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    }

    void maximiseFromTheTitleAndRestoreExactly()
    {
        DialogEx dialog;
        dialog.setMinimumSize(200, 150);
        dialog.setGeometry(50, 60, 400, 300);
        dialog.SetMaximizable(true);
        dialog.show();
        QVERIFY(MaxBtn(&dialog)->isHidden()); // hidden whatever the value
        // A double click in the right 70 px does nothing.
        QTest::mouseDClick(TitleOf(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(TitleOf(&dialog)->width() - 40, 10));
        QVERIFY(!TitleOf(&dialog)->IsMaximized());
        QTest::mouseDClick(TitleOf(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(TitleOf(&dialog)->IsMaximized());
        QVERIFY(MaxBtn(&dialog)->isChecked());
        // The 1 px border margin of the normal state drops to 0 while maximised.
        QCOMPARE(dialog.contentsMargins(), QMargins(0, 0, 0, 0));
        QTest::mouseDClick(TitleOf(&dialog), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        QVERIFY(!TitleOf(&dialog)->IsMaximized());
        // Polls instead of comparing once, since a window system may apply the restored geometry
        // later.
        QTRY_COMPARE(dialog.geometry(), QRect(50, 60, 400, 300));
    }

    void dragByTheTitleOutsideTheButtons()
    {
        DialogEx dialog;
        dialog.setGeometry(100, 100, 400, 300);
        dialog.show();
        DialogTitle* title = TitleOf(&dialog);
        const QPoint start = title->mapToGlobal(QPoint(30, 10));
        SendMouse(title, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        // A move names no button of its own; the held one appears only in the buttons mask. The
        // offset (25, 15) takes the dialog from (100, 100) to (125, 115).
        SendMouse(title, QEvent::MouseMove, start + QPoint(25, 15), Qt::NoButton, Qt::LeftButton);
        SendMouse(title, QEvent::MouseButtonRelease, start + QPoint(25, 15), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(dialog.pos(), QPoint(125, 115));
        // Pressed in the button area: no drag.
        const QPoint right = title->mapToGlobal(QPoint(title->width() - 30, 10));
        SendMouse(title, QEvent::MouseButtonPress, right, Qt::LeftButton, Qt::LeftButton);
        SendMouse(title, QEvent::MouseMove, right + QPoint(25, 15), Qt::NoButton, Qt::LeftButton);
        SendMouse(title, QEvent::MouseButtonRelease, right, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(dialog.pos(), QPoint(125, 115));
    }

    void leftEdgeStopsAtTheMinimumWidth()
    {
        DialogEx dialog;
        dialog.setMouseTracking(true);
        dialog.setMinimumSize(300, 200);
        dialog.setGeometry(100, 100, 400, 300);
        dialog.show();
        const QPoint edge(101, 250); // the left edge lies on the border
        // Hovering at local x = 1 shows the resize cursor before any button is pressed.
        SendMouse(&dialog, QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
        QCOMPARE(dialog.cursor().shape(), Qt::SizeHorCursor);
        SendMouse(&dialog, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
        // The pointer goes from x = 101 to 151, so the left edge moves 50 px to 150 and the width
        // falls from 400 to 350.
        SendMouse(&dialog, QEvent::MouseMove, QPoint(151, 250), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dialog.geometry(), QRect(150, 100, 350, 300));
        // Past the minimum the edge stays; the right edge does not move.
        SendMouse(&dialog, QEvent::MouseMove, QPoint(300, 250), Qt::NoButton, Qt::LeftButton);
        // QRect::right() is left + width - 1, here 150 + 350 - 1 = 499. Following the pointer to x
        // = 300 would leave about 200 px, below the minimum of 300, so the left edge stays at 150
        // rather than advancing to 200.
        QCOMPARE(dialog.geometry().right(), 499);
        QVERIFY(dialog.width() >= 300);
        QCOMPARE(dialog.geometry().left(), 150);
        SendMouse(&dialog, QEvent::MouseButtonRelease, QPoint(300, 250), Qt::LeftButton, Qt::NoButton);
    }

    // The title bar lies outside a dialog's layout: a small form under a
    // long title still cannot be made narrower than its title and buttons.
    void titleKeepsTheDialogWideEnough()
    {
        DialogEx dialog;
        auto* box = new QVBoxLayout(&dialog);
        box->setContentsMargins(10, 40, 10, 10);
        box->addWidget(new QLabel(QStringLiteral("OK?"), &dialog));
        dialog.setWindowTitle(QStringLiteral("A dialog whose title is far longer than its form"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* title = dialog.findChild<QLabel*>(QStringLiteral("FrameTitleLbl"));
        QVERIFY(title);
        QVERIFY(dialog.minimumWidth() > title->sizeHint().width() + MaxBtn(&dialog)->sizeHint().width());
        // Qt raises the requested width of 1 to the minimum width, so the label check below shows
        // whether that minimum really fits the title.
        dialog.resize(1, dialog.height());
        QApplication::processEvents();
        QVERIFY(title->width() >= title->sizeHint().width());
    }

    void closingAMaximisedDialogRestoresThenRejects()
    {
        DialogEx dialog;
        dialog.setGeometry(40, 40, 400, 300);
        dialog.show();
        dialog.OnMaxWindow();
        QVERIFY(TitleOf(&dialog)->IsMaximized());
        QStringList order;
        connect(&dialog, &DialogEx::sigCloseGuideDialog, [&] {
            order << QStringLiteral("guide");
            // Evaluated while the signal is being emitted, so "restored" is recorded only if the
            // dialog has already left the maximised state by then.
            if (!TitleOf(&dialog)->IsMaximized())
                order << QStringLiteral("restored");
        });
        connect(&dialog, &QDialog::finished, [&](int r) { order << QStringLiteral("finished %1").arg(r); });
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("TitleClose")), Qt::LeftButton);
        // The restore must come before the guide signal, and that signal before finished. The 0 is
        // QDialog::Rejected.
        QCOMPARE(order, (QStringList{QStringLiteral("guide"), QStringLiteral("restored"), QStringLiteral("finished 0")}));
        QCOMPARE(dialog.result(), 0);
    }
};

CORVANE_TEST(TestDialogEx)
#include "tst_dialogex.moc"
