/*
 * Drives a ProgressBarDialog through its slots and checks the bar's value, whether the dialog is
 * still open and how often it asked for a stop. Reaching the maximum closes it quietly, while
 * closing it early emits sig_stop. The dialogs are opened with show(), which returns at once, so a
 * test can go on feeding positions. InitProgress readies a dialog for another run.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "framework/customprogressbar.h"
#include "framework/progressbardialog.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

namespace {

// Null when no child has both this type and this object name; formAndNames checks for that.
CustomProgressBar* BarOf(QWidget* dialog)
{
    return dialog->findChild<CustomProgressBar*>(QStringLiteral("ProgressBarUpdate"));
}

QPushButton* CancelOf(QWidget* dialog)
{
    return dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"));
}

} // namespace

class TestProgressBarDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void formAndNames()
    {
        // Declared before the dialog so that it is destroyed after it; a parent destroyed first
        // would try to delete a child that lives on the stack.
        QWidget page;
        ProgressBarDialog dialog(&page, 100);
        QCOMPARE(dialog.size(), QSize(560, 135));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Progress"));
        QVERIFY(BarOf(&dialog));
        QCOMPARE(BarOf(&dialog)->maximum(), 100);
        QCOMPARE(CancelOf(&dialog)->text(), QStringLiteral("Cancel"));
        QVERIFY(CancelOf(&dialog)->isDefault());
    }

    // The end of an export closes the dialog without asking for a stop.
    void fullBarClosesWithoutStop()
    {
        QWidget page;
        page.resize(800, 600);
        page.show();
        ProgressBarDialog dialog(&page, 100);
        QSignalSpy stops(&dialog, &ProgressBarDialog::sig_stop);
        dialog.InitProgress(100, true);
        dialog.show();
        dialog.OnChangeProgressByCurrentPos(44);
        QCOMPARE(BarOf(&dialog)->value(), 44);
        QVERIFY(dialog.isVisible());
        dialog.OnChangeProgressByCurrentPos(100);
        QVERIFY(!dialog.isVisible());
        // 0 is QDialog::Rejected, so a finished export is not reported as accepted; here it is the
        // missing sig_stop that marks a normal end.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(BarOf(&dialog)->value(), 100);
        QCOMPARE(stops.count(), 0);
    }

    void stepsAndCaps()
    {
        QWidget page;
        ProgressBarDialog dialog(&page, 100);
        dialog.show();
        dialog.OnChangeProgress(30);
        dialog.OnChangeProgress(40);
        QCOMPARE(BarOf(&dialog)->value(), 70);
        // The V1 slot caps 250 at 100 and leaves the dialog open even at the maximum, unlike
        // OnChangeProgressByCurrentPos.
        dialog.OnChangeProgressByCurrentPosV1(250);
        QCOMPARE(BarOf(&dialog)->value(), 100);
        QVERIFY(dialog.isVisible());
        dialog.OnChangeProgressByCurrentPosV1(10);
        // OnChangeProgress adds to the value: 10 + 100 is capped at 100, and this time reaching
        // the maximum closes the dialog.
        dialog.OnChangeProgress(100);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(BarOf(&dialog)->value(), 100);
    }

    void earlyCloseAsksToStop()
    {
        QWidget page;
        ProgressBarDialog dialog(&page, 100);
        QSignalSpy stops(&dialog, &ProgressBarDialog::sig_stop);
        dialog.show();
        dialog.OnChangeProgressByCurrentPos(50);
        dialog.OnCloseWindow(); // the title bar's close
        QCOMPARE(stops.count(), 1);

        dialog.InitProgress(100, true);
        dialog.show();
        dialog.OnChangeProgressByCurrentPos(50);
        QTest::mouseClick(CancelOf(&dialog), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The spy counts across both closings: one stop from OnCloseWindow, then two more from the
        // single Cancel click. A receiver must therefore bear being asked twice.
        QCOMPARE(stops.count(), 3);
    }

    void textColourSwitchesPastTheMiddle()
    {
        CustomProgressBar bar(nullptr);
        bar.setRange(0, 100);
        bar.show();
        const QColor below(StyleSheet::GetInstance()->GetStyle(STYLE_PROGRESS_TEXT));
        const QColor above(StyleSheet::GetInstance()->GetStyle(STYLE_PROGRESS_TEXT_ON_BAR));
        QCOMPARE(bar.palette().color(QPalette::Active, QPalette::Text), below);
        bar.setValue(50);
        QCOMPARE(bar.palette().color(QPalette::Inactive, QPalette::Text), below);
        // 50 still has the lower colour and 51 is the first with the other. Each check reads a
        // different palette group, so the colour has to be set for all three.
        bar.setValue(51);
        QCOMPARE(bar.palette().color(QPalette::Disabled, QPalette::Text), above);
        bar.setValue(20);
        QCOMPARE(bar.palette().color(QPalette::Active, QPalette::Text), below);
    }

    void centredOverItsParentPage()
    {
        QWidget window;
        // Where the dialog, 560 wide, lies whole on the screen (800 x 600
        // offscreen): a dialog that would run over its edge is moved in.
        window.setGeometry(20, 20, 700, 500);
        // The page's centre lies 10 pixels left of and above the window's, so a dialog centred
        // over the window instead would fail.
        QWidget* page = new QWidget(&window);
        page->setGeometry(40, 40, 600, 400);
        window.show();
        ProgressBarDialog dialog(page, 100);
        dialog.show();
        const QPoint topLeft = page->mapToGlobal(QPoint(0, 0));
        // Half of the 600 x 400 page less half of the 560 x 135 dialog, where 135 / 2 is cut to
        // 67. With the page at (60, 60) on the screen that gives (80, 193).
        QCOMPARE(dialog.pos(), QPoint(topLeft.x() + 300 - 280, topLeft.y() + 200 - 67));
    }

    void hiddenCancelForPolledTasks()
    {
        QWidget page;
        ProgressBarDialog dialog(&page, 100);
        dialog.HideCancelBtn();
        // Larger than a signed 32-bit integer can hold (2147483647), so the id must stay 64 bits
        // wide all the way to GetTaskId.
        dialog.SetTaskInfo(QStringLiteral("Task"), 4000000000LL);
        dialog.show();
        QVERIFY(CancelOf(&dialog)->isHidden());
        QCOMPARE(dialog.GetTaskId(), 4000000000LL);
        // Hiding Cancel lasts for one task only: starting a new run brings the button back.
        dialog.InitProgress(100, true);
        QVERIFY(!CancelOf(&dialog)->isHidden());
    }
};

CORVANE_TEST(TestProgressBarDialog)
#include "tst_progressbardialog.moc"
