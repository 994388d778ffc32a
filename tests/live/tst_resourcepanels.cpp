#include "livetest.h"
#include "testenv.h"
#include "testmain.h"

#include "framework/searchedit.h"
#include "live/collect_panel.h"
#include "live/history_panel.h"
#include "live/patrol_panel.h"
#include "live/view_panel.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <functional>

using namespace LiveTest;

namespace {

using PanelMaker = std::function<QWidget*()>;

} // namespace
Q_DECLARE_METATYPE(PanelMaker)

class TestResourcePanels : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // A panel going away leaves its keyword box's other watchers connected:
    // the style sheet drops the box from its caches, and the next skin change
    // does not polish a freed widget.
    void aPanelGoneLeavesNoKeywordBoxInTheSkin_data()
    {
        QTest::addColumn<PanelMaker>("make");
        QTest::newRow("favourites") << PanelMaker([] { return new CollectPanel; });
        QTest::newRow("sequence resources") << PanelMaker([] { return new PatrolPanel; });
        QTest::newRow("views") << PanelMaker([] { return new ViewPanel; });
        QTest::newRow("history") << PanelMaker([] { return new HistoryPanel; });
    }
    void aPanelGoneLeavesNoKeywordBoxInTheSkin()
    {
        QFETCH(PanelMaker, make);
        const QString sheet = qApp->styleSheet();
        qApp->setStyleSheet(QStringLiteral("QWidget#oSearchEdit { background: #102030; }"));
        QWidget* panel = make();
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        auto* search = panel->findChild<SearchEdit*>();
        QVERIFY(search);
        bool heard = false;
        connect(search, &QObject::destroyed, this, [&heard] { heard = true; });
        delete panel;
        QVERIFY(heard);
        qApp->setStyleSheet(QStringLiteral("QWidget#oSearchEdit { background: #302010; }"));
        qApp->setStyleSheet(sheet);
    }
};

CORVANE_TEST(TestResourcePanels)
#include "tst_resourcepanels.moc"
