/*
 * Exercises the two check-box composites from outside, through their setters, signals and inner
 * child widgets. Most checks reach the inner QCheckBox or QLabel with findChild(), so they depend
 * on the child types and on the object name "label". One loop drives both composites through the
 * same signal sequence, first from code and then with a mouse click. The last test puts the
 * centred variant into a table cell and compares the geometry once the window is exposed.
 */
#include "testenv.h"
#include "testmain.h"

#include "widgets/customcheck.h"

#include <QtTest/QtTest>

#include <functional>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableWidget>

// Check-box composites: caption and id, and the inner box's signals
// forwarded under the same names.
class TestCustomCheck : public QObject
{
    Q_OBJECT
private slots:
    void freshAndItem()
    {
        CustomCheck check(nullptr);
        QVERIFY(!check.IsChecked());
        // -1 is the id before SetItem() has been called. SetText() changes the caption alone, so
        // the id must still be -1 after it.
        QCOMPARE(check.m_lItemId, -1LL);
        QLabel* label = check.findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label->text().isEmpty());
        check.SetText(QStringLiteral("Motion"));
        QCOMPARE(check.m_lItemId, -1LL);
        check.SetItem(QStringLiteral("Video Loss"), 7);
        QCOMPARE(label->text(), QStringLiteral("Video Loss"));
        QCOMPARE(label->toolTip(), QStringLiteral("Video Loss"));
        QCOMPARE(check.m_lItemId, 7LL);
        // 1LL << 40 is 1099511627776, which needs more than 32 bits. An id narrowed to 32 bits on
        // the way would come back as 0.
        check.SetItem(QStringLiteral("Big"), 1LL << 40);
        QCOMPARE(check.m_lItemId, 1LL << 40);
    }

    void signalsAreForwarded()
    {
        QWidget host;
        CustomCheck* check = new CustomCheck(&host);
        CustomCenterCheck* center = new CustomCenterCheck(&host);
        center->move(0, 40);
        host.resize(200, 100);
        host.show();
        // The loop holds plain QWidget pointers, which have no SetChecked(), so each setter is
        // wrapped in a lambda. Entry i here must belong to the same object as entry i of widgets.
        const std::function<void(bool)> setters[] = {[check](bool b) { check->SetChecked(b); },
                                                     [center](bool b) { center->SetChecked(b); }};
        const QWidget* widgets[] = {check, center};
        for (int i = 0; i < 2; ++i) {
            QWidget* w = const_cast<QWidget*>(widgets[i]);
            // The string-based SIGNAL() form is looked up by name at run time, so it works through
            // a QWidget pointer although QWidget declares none of these signals.
            QSignalSpy clicked(w, SIGNAL(clicked()));
            QSignalSpy clickedBool(w, SIGNAL(clicked(bool)));
            QSignalSpy toggled(w, SIGNAL(toggled(bool)));
            QCheckBox* box = w->findChild<QCheckBox*>();

            // Setting from code toggles but does not click.
            setters[i](true);
            QCOMPARE(toggled.count(), 1);
            QCOMPARE(toggled.last().at(0).toBool(), true);
            QCOMPARE(clicked.count(), 0);
            QCOMPARE(clickedBool.count(), 0);

            // The box is checked at this point, so the click unchecks it: toggled goes from 1 to 2
            // and both bool signals carry false.
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            QCOMPARE(clicked.count(), 1);
            QCOMPARE(clickedBool.count(), 1);
            QCOMPARE(clickedBool.last().at(0).toBool(), false);
            QCOMPARE(toggled.count(), 2);
            QCOMPARE(toggled.last().at(0).toBool(), false);
        }
    }

    void disablingGreysBoxAndCaption()
    {
        CustomCheck check(nullptr);
        check.SetChecked(true);
        check.SetEnabled(false);
        QVERIFY(!check.findChild<QCheckBox*>()->isEnabled());
        QVERIFY(!check.findChild<QLabel*>()->isEnabled());
        // SetEnabled() acts on the children and not on the composite, which still reports itself
        // enabled. The checked state survives the greying.
        QVERIFY(check.isEnabled());
        QVERIFY(check.IsChecked());
    }

    void centredInAWideCell()
    {
        QTableWidget table(1, 1);
        table.horizontalHeader()->setStretchLastSection(true);
        table.resize(400, 200);
        table.verticalHeader()->setDefaultSectionSize(60);
        CustomCenterCheck* center = new CustomCenterCheck(nullptr);
        // The table takes ownership of the cell widget, so it needs no delete.
        table.setCellWidget(0, 0, center);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QCheckBox* box = center->findChild<QCheckBox*>();
        QVERIFY(box->width() >= 20 && box->height() >= 20);
        const QPoint boxMid = box->geometry().center();
        const QPoint cellMid = center->rect().center();
        // Integer centres can differ by one pixel when the widths differ in parity. A cell 101
        // wide has its centre at 50, while a box 20 wide placed at 40 has its centre at 49.
        QVERIFY2(qAbs(boxMid.x() - cellMid.x()) <= 1, qPrintable(QStringLiteral("%1 vs %2").arg(boxMid.x()).arg(cellMid.x())));
        QVERIFY(qAbs(boxMid.y() - cellMid.y()) <= 1);
        QCOMPARE(center->sizeHint(), box->sizeHint());
    }
};

CORVANE_TEST(TestCustomCheck)
#include "tst_customcheck.moc"
