#include "testenv.h"
#include "testmain.h"

#include "framework/pagetabs.h"

#include "SimControl.h"
#include "SvcTypes.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace {

// Counts the style changes a widget and its children are sent.
class StyleChanges : public QObject
{
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++n;
        return false;
    }
};

} // namespace

// A tab's content made where its tab puts it is neither moved nor styled
// again when the tab is added; a module page's tabs follow the user's rights.
class TestPageTabs : public QObject
{
    Q_OBJECT
private slots:
    void aTabMadeInPlaceIsNotStyledAgain()
    {
        qApp->setStyleSheet(QStringLiteral("QLabel { color: #123456; }"));
        const auto sheetBack = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        QWidget page;
        QTabWidget* tabs = PageTabs::Fill(&page, 0);
        QCOMPARE(tabs->objectName(), QStringLiteral("tabWidget"));

        QWidget* inPlace = new QWidget(PageTabs::TabParent(tabs));
        QWidget* elsewhere = new QWidget(tabs);
        StyleChanges changes;
        for (QWidget* content : {inPlace, elsewhere}) {
            auto* layout = new QVBoxLayout(content);
            for (int i = 0; i < 20; ++i) {
                auto* label = new QLabel(QStringLiteral("row %1").arg(i), content);
                label->installEventFilter(&changes);
                layout->addWidget(label);
            }
        }
        QWidget* const stack = PageTabs::TabParent(tabs);
        QVERIFY(stack != tabs);

        tabs->addTab(inPlace, QStringLiteral("in place"));
        QCOMPARE(inPlace->parentWidget(), stack);
        QCOMPARE(changes.n, 0);

        // What the helper spares: the same content made elsewhere is moved
        // and each of its widgets styled again.
        tabs->addTab(elsewhere, QStringLiteral("elsewhere"));
        QCOMPARE(elsewhere->parentWidget(), stack);
        QVERIFY2(changes.n >= 20, qPrintable(QString::number(changes.n)));

        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(inPlace->isVisible());
        QVERIFY(!elsewhere->isVisible());
        tabs->setCurrentIndex(1);
        QVERIFY(elsewhere->isVisible());
        QVERIFY(!inPlace->isVisible());
    }

    // Only what the user now logged in holds is shown, set up as it shows;
    // nothing of the tabs before stays, and emptying them is no tab change.
    void tabsFollowTheUsersRights()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login(), 0);
        const auto rightsBack = qScopeGuard([] { SimControl::ClearPermissionOverrides(); });
        const int rightA = USER_PERM_MIXED_DETECTION_1;
        const int rightB = USER_PERM_MIXED_DETECTION_2;

        QWidget page;
        QTabWidget* tabs = PageTabs::Fill(&page, 0);
        QWidget* stack = PageTabs::TabParent(tabs);
        auto* everyone = new QWidget(stack);
        auto* pageA = new QWidget(stack);
        auto* pageB = new QWidget(stack);
        QMap<QWidget*, int> setUps;
        const auto setUp = [&setUps](QWidget* w) { return [&setUps, w] { ++setUps[w]; }; };
        const QVector<PageTabs::Tab> all = {{everyone, QStringLiteral("Everyone"), PageTabs::kEveryone, setUp(everyone)},
                                            {pageA, QStringLiteral("A"), rightA, setUp(pageA)},
                                            {pageB, QStringLiteral("B"), rightB, {}}};
        tabs->addTab(new QWidget(stack), QStringLiteral("left from before"));
        tabs->setCurrentIndex(0);
        QSignalSpy changes(tabs, &QTabWidget::currentChanged);

        const auto tabTexts = [tabs] {
            QStringList texts;
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
            return texts;
        };
        struct Step
        {
            bool bHoldsA, bHoldsB;
            QStringList listTabs;
        };
        // The same rights twice: the tabs stay, the pages are set up again
        // and the first tab is current again.
        const Step steps[] = {{true, false, {"Everyone", "A"}},
                              {true, false, {"Everyone", "A"}},
                              {false, true, {"Everyone", "B"}},
                              {false, false, {"Everyone"}}};
        for (const Step& step : steps) {
            SimControl::SetPermissionOverride(rightA, step.bHoldsA);
            SimControl::SetPermissionOverride(rightB, step.bHoldsB);
            tabs->setCurrentIndex(tabs->count() - 1);
            setUps.clear();
            changes.clear();
            PageTabs::ShowPermitted(tabs, all);
            QCOMPARE(tabTexts(), step.listTabs);
            QCOMPARE(tabs->currentIndex(), 0);
            // The stack hides a tab that is not current too: a page left out
            // must be hidden, not only missing from the tabs.
            for (const auto& p : {qMakePair(pageA, step.bHoldsA), qMakePair(pageB, step.bHoldsB)})
                QVERIFY(p.second ? tabs->indexOf(p.first) >= 0 : tabs->indexOf(p.first) < 0 && p.first->isHidden());
            QCOMPARE(setUps.value(everyone), 1);
            QCOMPARE(setUps.value(pageA), step.bHoldsA ? 1 : 0);
            for (const QList<QVariant>& change : changes)
                QVERIFY2(change.at(0).toInt() >= 0, "the emptied tabs were told as a change");
        }
    }
};

CORVANE_TEST(TestPageTabs)
#include "tst_pagetabs.moc"
