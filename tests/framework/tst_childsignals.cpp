// A widget going away while a child of it is open, focused or expanded: as
// the base destructor takes the child down, the child hides, loses the focus
// or puts its prompt back and emits; none of that may reach a slot of the
// part of the widget already destroyed (the sanitizers report it).
#include "testenv.h"
#include "testmain.h"

#include "access/accessctrl_blacklist.h"
#include "emap/mappreviewpanel.h"
#include "emap/mapwidget.h"
#include "framework/searchedit.h"
#include "wall/operate/walllocalchn.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <memory>

namespace {

struct SearchOwner
{
    std::function<QWidget*()> make;
};

} // namespace

Q_DECLARE_METATYPE(SearchOwner)

class TestChildSignals : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // The search field has the focus and holds nothing: taken down, it puts
    // its prompt back, which its owner's filter hears.
    void closedWithTheFocusInItsSearchField_data()
    {
        QTest::addColumn<SearchOwner>("owner");
        QTest::newRow("wall's local inputs") << SearchOwner{[] { return new WallLocalChn; }};
        QTest::newRow("access blacklist") << SearchOwner{[] { return new AccessctrlBlackListInfo; }};
    }
    void closedWithTheFocusInItsSearchField()
    {
        QFETCH(SearchOwner, owner);
        std::unique_ptr<QWidget> widget(owner.make());
        auto* search = widget->findChild<SearchEdit*>();
        QVERIFY(search);
        widget->show();
        QApplication::setActiveWindow(widget.get());
        QVERIFY(QTest::qWaitForWindowActive(widget.get()));
        search->LineEdit()->setFocus();
        QTRY_VERIFY(search->LineEdit()->hasFocus());
        QSignalSpy prompt(search, &SearchEdit::input_changed);
        widget.reset();
        // The path was taken: the prompt came back as the field went.
        QCOMPARE(prompt.count(), 1);
    }

    // The preview panel is open: taken down with the view, it collapses and
    // says its new size.
    void mapClosedWithItsPreviewOpen()
    {
        auto view = std::make_unique<MapWidget>(nullptr);
        view->resize(800, 600);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        MapPreviewPanel* panel = view->PreviewPanel();
        panel->show();
        if (!panel->IsExpanded())
            panel->SetExpanded(true);
        QVERIFY(panel->isVisible());
        QSignalSpy collapsed(panel, &MapPreviewPanel::resize_signal);
        view.reset();
        QCOMPARE(collapsed.count(), 1);
    }
};

CORVANE_TEST(TestChildSignals)
#include "tst_childsignals.moc"
