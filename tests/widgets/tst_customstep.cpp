/*
 * Verifies how the step indicator draws its steps and reports clicks. Is() translates a look's
 * name into three expected style sheets and a button text, and Steps() returns the step widgets in
 * display order so that tests can address them by index. The tests move the current step, send
 * hover events to a step's button and then compare looks. The click test follows an index from the
 * button through the step to the indicator's own signal.
 */
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "widgets/customstep.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {

// Whether a step shows a look: its three style sheets and its number.
// "hovered, passed line" is the hover look of a passed step.
bool Is(CustomStepBtn* step, int nIndex, const QString& look)
{
    // One row ties a look to the style ids of the button, the caption and the line, and says
    // whether the button shows the step number.
    struct Ids
    {
        const char* szLook;
        int nButton, nCaption, nLine;
        bool bNumber;
    };
    // The two hover rows differ in the line alone: 543 is the line of a passed step, 542 that of
    // the others. A passed step is the one look without a number.
    static const Ids kIds[] = {{"upcoming", 538, 544, 542, true},
                               {"hovered", 539, 545, 542, true},
                               {"hovered, passed line", 539, 545, 543, true},
                               {"current", 540, 546, 542, true},
                               {"passed", 541, 547, 543, false}};
    StyleSheet* s = StyleSheet::GetInstance();
    for (const Ids& ids : kIds) {
        if (look != QLatin1String(ids.szLook))
            continue;
        // The children are found by object name, so renaming one in the widget breaks this lookup.
        // The index counts from 0 and the shown number from 1: index 0 shows "1".
        const QPushButton* button = step->findChild<QPushButton*>(QStringLiteral("pushButton"));
        return button->styleSheet() == s->GetStyle(ids.nButton)
               && step->findChild<QLabel*>(QStringLiteral("label"))->styleSheet() == s->GetStyle(ids.nCaption)
               && step->findChild<QFrame*>(QStringLiteral("line"))->styleSheet() == s->GetStyle(ids.nLine)
               && button->text() == (ids.bNumber ? QString::number(nIndex + 1) : QString());
    }
    // A look missing from the table counts as a mismatch, so a misspelt name in a test row fails
    // instead of passing unnoticed.
    return false;
}

QList<CustomStepBtn*> Steps(CustomStep& indicator)
{
    QList<CustomStepBtn*> steps = indicator.findChildren<CustomStepBtn*>();
    // Sorting by caption makes the result independent of the order in which the children are
    // found. Captions are compared as text, which matches the step order for the two or three
    // steps used here.
    std::sort(steps.begin(), steps.end(), [](CustomStepBtn* a, CustomStepBtn* b) {
        return a->findChild<QLabel*>(QStringLiteral("label"))->text() < b->findChild<QLabel*>(QStringLiteral("label"))->text();
    });
    return steps;
}

void Hover(CustomStepBtn* step, QEvent::Type type)
{
    // The event goes to the push button and not to the step around it, so the step has to react to
    // its button's Enter and Leave.
    QEvent event(type);
    QApplication::sendEvent(step->findChild<QPushButton*>(QStringLiteral("pushButton")), &event);
}

} // namespace

// The wizard's step indicator: looks per step, hover, and the click index.
class TestCustomStep : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        // Is() compares style sheets, so empty or identical sheets would let a wrong look pass.
        // These checks rule that out for the button's upcoming and passed styles.
        QVERIFY(!StyleSheet::GetInstance()->GetStyle(STYLE_STEP_BUTTON).isEmpty());
        QVERIFY(StyleSheet::GetInstance()->GetStyle(STYLE_STEP_BUTTON) != StyleSheet::GetInstance()->GetStyle(STYLE_STEP_BUTTON_DONE));
    }

    void looks_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("currents");
        QTest::addColumn<QStringList>("looks");

        QTest::newRow("first of two") << 2 << QList<int>{0} << QStringList{"current", "upcoming"};
        QTest::newRow("second of two") << 2 << QList<int>{1} << QStringList{"passed", "current"};
        // Goes to the last step and then back to the first, so looks set by the earlier call must
        // be undone.
        QTest::newRow("back to the first of three") << 3 << QList<int>{2, 0} << QStringList{"current", "upcoming", "upcoming"};
        // With an index beyond the last step no step is current, and the steps before it do not
        // count as passed.
        QTest::newRow("beyond the last") << 2 << QList<int>{5} << QStringList{"upcoming", "upcoming"};
    }

    void looks()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, currents);
        QFETCH(QStringList, looks);
        CustomStep indicator(nullptr);
        indicator.SetStepCount(count);
        for (int c : currents)
            indicator.SetCurrentStep(c);
        const QList<CustomStepBtn*> steps = Steps(indicator);
        // The size is checked first because the loop below uses the same index for steps and
        // looks.
        QCOMPARE(steps.size(), count);
        for (int i = 0; i < steps.size(); ++i)
            QVERIFY2(Is(steps[i], i, looks[i]), qPrintable(QStringLiteral("step %1 is not %2").arg(i + 1).arg(looks[i])));
        QCOMPARE(steps[0]->findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Step 1"));
        // Only the last step has no line to a next one.
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps[i]->findChild<QFrame*>(QStringLiteral("line"))->isHidden(), i == count - 1);
    }

    void hoverAndLeave_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("hovered");
        QTest::addColumn<QString>("during");
        QTest::addColumn<QString>("after");

        // Hovering a passed step brings its number back while the line keeps the passed style.
        // Leaving restores the passed look and hides the number again.
        QTest::newRow("passed step") << 1 << 0 << "hovered, passed line"
                                     << "passed";
        // Leave does not return the current step to "current"; it stays in the hover look.
        QTest::newRow("current step keeps the hover look") << 1 << 1 << "hovered"
                                                           << "hovered";
        QTest::newRow("upcoming step") << 0 << 2 << "hovered"
                                       << "upcoming";
    }

    void hoverAndLeave()
    {
        QFETCH(int, current);
        QFETCH(int, hovered);
        QFETCH(QString, during);
        QFETCH(QString, after);
        CustomStep indicator(nullptr);
        indicator.SetStepCount(3);
        indicator.SetCurrentStep(current);
        CustomStepBtn* step = Steps(indicator)[hovered];
        Hover(step, QEvent::Enter);
        QVERIFY(Is(step, hovered, during));
        Hover(step, QEvent::Leave);
        QVERIFY(Is(step, hovered, after));
    }

    void goingBackLeavesNoPassedFlag()
    {
        CustomStep indicator(nullptr);
        indicator.SetStepCount(3);
        indicator.SetCurrentStep(2);
        indicator.SetCurrentStep(0);
        CustomStepBtn* second = Steps(indicator)[1];
        // Enter and Leave make the step choose its resting look anew. A passed flag left over from
        // step 2 might not show before that, but it would turn the look into "passed" here.
        Hover(second, QEvent::Enter);
        Hover(second, QEvent::Leave);
        QVERIFY(Is(second, 1, QStringLiteral("upcoming")));
    }

    void clickReportsTheIndex()
    {
        CustomStep indicator(nullptr);
        indicator.SetStepCount(2);
        indicator.resize(600, 100);
        indicator.show();
        // The click lands on the button's centre, so the window has to be laid out and exposed
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&indicator));
        CustomStepBtn* second = Steps(indicator)[1];
        // Watching both objects shows where a lost click stops: the step emits its own index, 1
        // for the second step, and the indicator passes it on unchanged.
        QSignalSpy fromStep(second, &CustomStepBtn::sigBtnClicked);
        QSignalSpy fromIndicator(&indicator, &CustomStep::sigBtnClicked);
        QTest::mouseClick(second->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        QCOMPARE(fromStep.count(), 1);
        QCOMPARE(fromStep.at(0).at(0).toInt(), 1);
        QCOMPARE(fromIndicator.count(), 1);
        QCOMPARE(fromIndicator.at(0).at(0).toInt(), 1);

        // An index the indicator does not have is not relayed.
        QMetaObject::invokeMethod(&indicator, "slotBtnClicked", Q_ARG(int, 2));
        // With two steps the valid indexes are 0 and 1, so 2 is the first one past the end. The
        // slot runs directly within this thread, so a relayed signal would already be counted
        // here.
        QCOMPARE(fromIndicator.count(), 1);
    }
};

CORVANE_TEST(TestCustomStep)
#include "tst_customstep.moc"
