#include "testmain.h"

#include "framework/pagetabs.h"

#include <QtCore/QScopeGuard>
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
// again when the tab is added.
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
};

CORVANE_TEST(TestPageTabs)
#include "tst_pagetabs.moc"
