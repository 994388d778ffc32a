#include "testenv.h"
#include "testmain.h"

#include "video/widgetform.h"
#include "framework/widgettitle.h"
#include "video/videoplaydlg.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

void Mouse(QWidget* target, QEvent::Type type, const QPoint& local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Press at x, move by (dx, dy), release.
void Drag(QWidget* bar, int nX, const QPoint& delta)
{
    const QPoint start(nX, 10);
    Mouse(bar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    Mouse(bar, QEvent::MouseMove, start + delta, Qt::NoButton, Qt::LeftButton);
    Mouse(bar, QEvent::MouseButtonRelease, start + delta, Qt::LeftButton, Qt::NoButton);
}

} // namespace

class TestWidgetForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void titleBarNames()
    {
        WidgetTitle bar;
        QCOMPARE(bar.objectName(), QStringLiteral("WidgetTitle"));
        QVERIFY(bar.findChild<QFrame*>(QStringLiteral("FrameTitle")));
        QVERIFY(bar.findChild<QPushButton*>(QStringLiteral("TitleClose")));
        QVERIFY(bar.GetMaxRestoreBtn()->isCheckable());
        QCOMPARE(bar.GetMaxRestoreBtn()->objectName(), QStringLiteral("TitleMaxRestore"));
        QVERIFY(bar.findChild<QLabel*>(QStringLiteral("lblAlarm"))->isHidden());
        bar.SetAlarmVisible(true);
        QVERIFY(!bar.findChild<QLabel*>(QStringLiteral("lblAlarm"))->isHidden());
        bar.SetTitle(QStringLiteral("Camera 1"));
        QCOMPARE(bar.GetTitle(), QStringLiteral("Camera 1"));
        QSignalSpy closes(&bar, &WidgetTitle::closeWdtSig);
        QSignalSpy maxes(&bar, &WidgetTitle::maxWdtSig);
        bar.findChild<QPushButton*>(QStringLiteral("TitleClose"))->click();
        bar.GetMaxRestoreBtn()->click();
        QCOMPARE(closes.count(), 1);
        QCOMPARE(maxes.count(), 1);
    }

    // A dialog that places the bar in its own layout is dragged by it,
    // except from the button area, while locked, or while maximised.
    void draggingMovesTheParent()
    {
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* bar = new WidgetTitle(&dialog);
        layout->addWidget(bar);
        dialog.setGeometry(100, 100, 400, 200);
        dialog.show();
        const QPoint start = dialog.pos();

        Drag(bar, 20, QPoint(30, 15));
        QCOMPARE(dialog.pos(), start + QPoint(30, 15));

        Drag(bar, bar->width() - 60, QPoint(30, 15)); // inside the right 70 px
        QCOMPARE(dialog.pos(), start + QPoint(30, 15));

        bar->SetMovable(false);
        Drag(bar, 20, QPoint(30, 15));
        QCOMPARE(dialog.pos(), start + QPoint(30, 15));
        bar->SetMovable(true);

        dialog.showMaximized();
        const QPoint maximised = dialog.pos();
        Drag(bar, 20, QPoint(30, 15));
        QCOMPARE(dialog.pos(), maximised);
    }

    void doubleClickOutsideTheButtonsOnly()
    {
        WidgetTitle bar;
        bar.resize(400, 30);
        QSignalSpy maxes(&bar, &WidgetTitle::maxWdtSig);
        QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar.width() - 40, 10));
        QCOMPARE(maxes.count(), 0);
        QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        QCOMPARE(maxes.count(), 1);
    }

    void previewWindow()
    {
        auto* form = new WidgetForm(true);
        QCOMPARE(form->objectName(), QStringLiteral("WidgetBK"));
        QCOMPARE(form->id, -1);
        QVERIFY(form->GetVideoPlayDlg());
        QVERIFY(!form->GetVideoPlayDlg()->isWindow());
        form->SetTitle(QStringLiteral("Gate"));
        QCOMPARE(form->GetTitle(), QStringLiteral("Gate"));
        form->show();

        QPushButton* max = form->GetTitleBar()->GetMaxRestoreBtn();
        max->click();
        QVERIFY(form->IsMaximized());
        QVERIFY(max->isChecked());
        max->click();
        QVERIFY(!form->IsMaximized());
        QVERIFY(!max->isChecked());

        QSignalSpy relayed(form, &WidgetForm::closePlayView);
        emit form->GetVideoPlayDlg()->closePlayView();
        QCOMPARE(relayed.count(), 1);

        QList<QString> order;
        connect(form, &WidgetForm::wdtClosedSelf, this, [&order, form](WidgetForm* closing) {
            QCOMPARE(closing, form);
            order << (closing->isVisible() ? QStringLiteral("reported while open") : QStringLiteral("reported after"));
        });
        form->findChild<QPushButton*>(QStringLiteral("TitleClose"))->click();
        QCOMPARE(order, QList<QString>{QStringLiteral("reported while open")});
        QVERIFY(!form->isVisible());
        delete form;
    }
};

CORVANE_TEST(TestWidgetForm)
#include "tst_widgetform.moc"
