/*
 * Drives the tab bar inside a small window with pages that do nothing but count what the bar tells
 * them. Each slot but the first builds its own Window with home open, opens further tabs, changes
 * the width or sends input, then compares the strip, the overflow menu and the page shown. The
 * slots share the service and the style sheet, which outlive the windows, so a changed setting has
 * to be put back. Page numbers serve as ids throughout: 0 is home, 5 playback, 6 the map and 9 the
 * view page. Widths are computed from the buttons' size hints, so the overflow cases do not depend
 * on fonts.
 */
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "core/style_sheet.h"
#include "framework/pageform.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/maintabbutton.h"

#include "ServiceManager.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QVBoxLayout>

namespace {

// A page without content that records the calls it gets, so a test can tell a page that was told
// from one that was merely shown or hidden.
class TestPage : public PageForm
{
public:
    explicit TestPage(TAB_PAGE_E id) { m_ePageId = id; }
    void InitPage() override {}
    void OnPageOpen() override { ++nOpened; }
    void OnPageClose() override { ++nClosed; }
    void OnCurTabChanged(int nPage) override { nLastTab = nPage; }
    int nOpened = 0;
    int nClosed = 0;
    // Starts at -1 because 0 is a real id, home; -1 therefore means that no call has come.
    int nLastTab = -1;
};

// A window like the main window: the bar above a page area.
struct Window
{
    // Held by value and so destroyed after the body of ~Window has run, when the bar and the pages
    // have already left it.
    QWidget top;
    QStackedLayout* area = nullptr;
    CCustomTabWidget* bar = nullptr;
    // The index is the page id, so pages[6] is the page of tab 6. All 26 exist from the start,
    // whether or not a tab is open for them.
    PageForm* pages[26] = {};

    explicit Window(int nBarWidth)
    {
        // Without margins the bar is exactly as wide as the window, which Resize relies on when it
        // waits for the width.
        auto* column = new QVBoxLayout(&top);
        column->setContentsMargins(0, 0, 0, 0);
        bar = new CCustomTabWidget(&top);
        column->addWidget(bar);
        area = new QStackedLayout;
        column->addLayout(area);
        for (int id = 0; id < 26; ++id)
            pages[id] = new TestPage(static_cast<TAB_PAGE_E>(id));
        // The bar gets its page area, its pages and its menu actions before the first tab is
        // shown.
        bar->SetPageArea(area, &top);
        bar->InitTabs(pages, true);
        bar->InitMenuActions();
        top.resize(nBarWidth, 400);
        top.show();
        // Button positions and widths count in later checks, so the window has to be really on
        // screen with its layout done.
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        // A page must be in the area before its tab can be shown; newTabsEnterRightAfterHome shows
        // ShowTab refusing one that is not.
        bar->AddPage(TAB_PAGE_HOME, pages[0]);
        bar->ShowTab(TAB_PAGE_HOME, false, true, false);
    }
    ~Window()
    {
        // The bar goes first, while the pages it was given still exist. The pages are then deleted
        // one by one, and Qt takes each out of its parent, so nothing is deleted twice.
        delete bar;
        for (PageForm* p : pages)
            delete p;
    }
    void Resize(int nWidth)
    {
        top.resize(nWidth, 400);
        // The layout passes the new width on through events, so the check polls until the bar has
        // it.
        QTRY_COMPARE(bar->width(), nWidth);
    }
    // The cast holds because the constructor fills the array with TestPage objects only.
    TestPage* Page(int id) { return static_cast<TestPage*>(pages[id]); }
};

// Lets the expected order be written as plain numbers and still compare with the lists of ids that
// the bar returns.
QList<TAB_PAGE_E> Ids(std::initializer_list<int> ids)
{
    QList<TAB_PAGE_E> out;
    for (int id : ids)
        out << static_cast<TAB_PAGE_E>(id);
    return out;
}

void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // A move carries no button of its own, only the ones held down, which come in separately. For
    // a release the caller passes none held, as the button is already up.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    // Delivered at once and not queued, so signals can be counted right after the call.
    QApplication::sendEvent(w, &event);
}

} // namespace

// The tab bar: where new tabs go, overflow into the menu and back, closing,
// reordering by dragging sideways, and the tab buttons' states.
class TestTabBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(TestEnv::FreshService(), 0); }

    void newTabsEnterRightAfterHome()
    {
        Window w(1600);
        QVERIFY(w.bar->OpenTab(TAB_PAGE_PLAYBACK, false, false));
        QVERIFY(w.bar->OpenTab(TAB_PAGE_EMAP, false, false));
        // Each new tab goes in at index 1: after playback the strip is 0, 5, and the map pushes 5
        // to the right.
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 6, 5}));
        QCOMPARE(w.bar->m_nCurPage, 6);
        QCOMPARE(w.area->currentWidget(), w.pages[6]);
        QCOMPARE(w.Page(6)->nOpened, 1);
        QVERIFY(w.pages[6]->m_bOpened);
        // Appended tabs go to the end; a page not in the area opens nothing.
        w.bar->AddPage(TAB_PAGE_VIEW, w.pages[9]);
        w.bar->AppendTab(TAB_PAGE_VIEW);
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 6, 5, 9}));
        // This page was never added to the area, so the call fails and, as the next check shows,
        // the current tab stays 9.
        QVERIFY(!w.bar->ShowTab(TAB_PAGE_USERS, false, true, false));
        QCOMPARE(w.bar->m_nCurPage, 9);
    }

    void overflowMovesTheRightmostTabsIntoTheMenuAndBack()
    {
        Window w(1600);
        for (int id : {5, 6, 7, 9, 10})
            w.bar->OpenTab(static_cast<TAB_PAGE_E>(id), false, false);
        // Opened as 5, 6, 7, 9, 10, the tabs stand in reverse, since each one enters right after
        // home.
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 10, 9, 7, 6, 5}));
        QVERIFY(w.bar->MoreButton()->isHidden());

        // Room for the home tab and three more (the bar keeps 50 px free):
        // the rightmost go to the menu, the last one pushed standing first.
        auto width = [&](int id) { return w.bar->TabButton(id)->sizeHint().width(); };
        // The width fits tabs 0, 10, 9 and 7 plus the 50 px kept free, with one pixel to spare, so
        // 6 and 5 have no room.
        w.Resize(width(0) + width(10) + width(9) + width(7) + 50 + 1);
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 10, 9, 7}));
        // Tab 5 leaves first and 6 is put before it, which keeps the menu in strip order. The
        // strip followed by the menu is then the full list that GetTabList gives.
        QCOMPARE(w.bar->MenuTabs(), Ids({6, 5}));
        QVERIFY(!w.bar->MoreButton()->isHidden());
        QCOMPARE(w.bar->OverflowMenu()->actions().size(), 2);
        QCOMPARE(w.bar->GetTabList(), Ids({0, 10, 9, 7, 6, 5}));

        // Recalled from the menu: back at index 1, pushing the rightmost out.
        QAction* action = w.bar->OverflowMenu()->actions().at(1);
        // The menu lists 6 and 5, so the action at index 1 stands for tab 5.
        action->trigger();
        // With 5 back after home the strip has one tab too many; 7 is now the rightmost and goes
        // to the front of the menu, giving 7, 6.
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 5, 10, 9}));
        QCOMPARE(w.bar->MenuTabs(), Ids({7, 6}));
        QCOMPARE(w.bar->m_nCurPage, 5);

        // Widening brings them back in order.
        w.Resize(1600);
        // Tabs come back from the front of the menu to the end of the strip: first 7, then 6.
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 5, 10, 9, 7, 6}));
        QVERIFY(w.bar->MenuTabs().isEmpty());
        QVERIFY(w.bar->MoreButton()->isHidden());
    }

    void closingAnyTabShowsHomeAndParksThePage()
    {
        Window w(1600);
        w.bar->OpenTab(TAB_PAGE_PLAYBACK, false, false);
        w.bar->OpenTab(TAB_PAGE_EMAP, false, false);
        // Makes playback current, so the tab closed below is not the current one. Home must come
        // up even then.
        w.bar->on_tabbar_clicked(TAB_PAGE_PLAYBACK);
        QSignalSpy closed(w.bar, &CCustomTabWidget::sigCloseTabBtn);
        QSignalSpy empty(w.bar, &CCustomTabWidget::shut_down_aux);
        w.bar->on_tabbar_closeClicked(TAB_PAGE_EMAP);
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 5}));
        QCOMPARE(w.bar->m_nCurPage, 0);
        QCOMPARE(w.area->currentWidget(), w.pages[0]);
        QCOMPARE(closed.count(), 1);
        // Home and playback are still in the strip, so this signal must stay silent.
        QCOMPARE(empty.count(), 0);
        QCOMPARE(w.Page(6)->nClosed, 1);
        QVERIFY(!w.pages[6]->m_bOpened);
        QVERIFY(w.pages[6]->isHidden());
        // A parked page is out of the layout but keeps a parent and is not deleted, so the same
        // object can be opened again later.
        QCOMPARE(w.pages[6]->parentWidget(), &w.top);
        QCOMPARE(w.area->indexOf(w.pages[6]), -1);
        // Closing a tab that is not open changes nothing; a dragged-out page
        // leaves without being told.
        w.bar->CloseTab(TAB_PAGE_EMAP, true);
        // The repeated close sent no signal, so the count is still the one from the first close.
        QCOMPARE(closed.count(), 1);
        w.bar->CloseTab(TAB_PAGE_PLAYBACK, false);
        // With false as the second argument the page goes without a call to OnPageClose, so a page
        // that moves elsewhere is not told that it was closed.
        QCOMPARE(w.Page(5)->nClosed, 0);
        // Reopened: a new tab again.
        w.bar->OpenTab(TAB_PAGE_EMAP, false, false);
        // The second opening is reported to the page again, so work done on opening runs once for
        // each time the tab opens.
        QCOMPARE(w.Page(6)->nOpened, 2);
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 6}));
    }

    // The current tab is the bar's one Tab stop; arrows, Home and End on it
    // make another current and take the keyboard there, Right past the last
    // tab goes to the overflow button.
    void arrowKeysOnTheCurrentTabMoveToAnother_data()
    {
        QTest::addColumn<QList<int>>("keys");
        // Runs parallel to the keys: the tab expected to be current after each one, or -1 when the
        // overflow button should have the keyboard.
        QTest::addColumn<QList<int>>("tabs");
        // Strip: home, 10, 9, 7, 6 (with 5 in the menu), home current.
        QTest::newRow("right, right, left") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << QList<int>{10, 9, 10};
        // There is no wrapping at the left end, unlike StepTab, which goes round.
        QTest::newRow("left at home stays") << QList<int>{Qt::Key_Left} << QList<int>{0};
        QTest::newRow("end, home") << QList<int>{Qt::Key_End, Qt::Key_Home} << QList<int>{6, 0};
        QTest::newRow("right past the last: the menu") << QList<int>{Qt::Key_End, Qt::Key_Right} << QList<int>{6, -1};
    }
    void arrowKeysOnTheCurrentTabMoveToAnother()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, tabs);
        Window w(1600);
        for (int id : {5, 6, 7, 9, 10})
            w.bar->OpenTab(static_cast<TAB_PAGE_E>(id), false, false);
        auto width = [&](int id) { return w.bar->TabButton(id)->sizeHint().width(); };
        // Room for five tabs, so only 5 is in the menu and the overflow button is there to be
        // reached.
        w.Resize(width(0) + width(10) + width(9) + width(7) + width(6) + 50 + 1);
        QCOMPARE(w.bar->VisibleTabs(), Ids({0, 10, 9, 7, 6}));
        w.bar->on_tabbar_clicked(TAB_PAGE_HOME);
        // Keyboard focus works only in an active window; without the wait below, the hasFocus
        // checks could fail for reasons unrelated to the bar.
        QApplication::setActiveWindow(&w.top);
        QVERIFY(QTest::qWaitForWindowActive(&w.top));
        // Only the current tab takes Tab; a click takes none.
        for (int id : {0, 10, 9, 7, 6})
            QCOMPARE(w.bar->TabButton(id)->focusPolicy(), id == 0 ? Qt::TabFocus : Qt::NoFocus);
        w.bar->TabButton(TAB_PAGE_HOME)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < keys.size(); ++i) {
            // The key goes to whatever has the focus now, not to a fixed button, so each step also
            // depends on the one before having moved the keyboard.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(keys.at(i)));
            if (tabs.at(i) < 0) {
                QVERIFY(w.bar->MoreButton()->hasFocus());
                // The overflow button is no tab and has no page, so the checks below do not apply
                // to it.
                continue;
            }
            QCOMPARE(w.bar->m_nCurPage, tabs.at(i));
            QCOMPARE(w.area->currentWidget(), w.pages[tabs.at(i)]);
            QVERIFY(w.bar->TabButton(tabs.at(i))->hasFocus());
            // The one Tab stop has to move along with the current tab, or Tab would lead back to
            // the old one.
            QCOMPARE(w.bar->TabButton(tabs.at(i))->focusPolicy(), Qt::TabFocus);
        }
    }

    // Stepping keeps the bar's order, the menu's tabs included, and closing
    // the current tab is refused for home.
    void steppingVisitsEveryTabAndClosingSparesHome()
    {
        Window w(1600);
        for (int id : {5, 6, 7, 9, 10})
            w.bar->OpenTab(static_cast<TAB_PAGE_E>(id), false, false);
        auto width = [&](int id) { return w.bar->TabButton(id)->sizeHint().width(); };
        w.Resize(width(0) + width(10) + width(9) + width(7) + 50 + 1);
        QCOMPARE(w.bar->MenuTabs(), Ids({6, 5}));
        w.bar->on_tabbar_clicked(TAB_PAGE_HOME);
        QList<int> visited;
        // Six steps over six tabs, starting from home: the last one has to wrap round to home.
        for (int i = 0; i < 6; ++i) {
            QVERIFY(w.bar->StepTab(1));
            visited << w.bar->m_nCurPage;
            // Tabs 6 and 5 are in the menu at the start, and stepping onto them must still show
            // their pages.
            QCOMPARE(w.area->currentWidget(), w.pages[w.bar->m_nCurPage]);
        }
        QCOMPARE(visited, (QList<int>{10, 9, 7, 6, 5, 0}));
        // A full round leaves the order as it was. Moving recalled tabs to index 1, as the menu
        // does, would change the order while stepping through it.
        QCOMPARE(w.bar->GetTabList(), Ids({0, 10, 9, 7, 6, 5}));
        QVERIFY(w.bar->StepTab(-1));
        // One step back from home wraps to the last tab, 5.
        QCOMPARE(w.bar->m_nCurPage, 5);
        QVERIFY(w.bar->CloseCurrentTab());
        QCOMPARE(w.bar->m_nCurPage, 0);
        // Closing 5 made home current, and home cannot be closed, so the second call returns false
        // and leaves the list alone.
        QVERIFY(!w.bar->CloseCurrentTab());
        QCOMPARE(w.bar->GetTabList(), Ids({0, 10, 9, 7, 6}));
    }

    void clickingATabTellsEveryPage()
    {
        Window w(1600);
        w.bar->OpenTab(TAB_PAGE_PLAYBACK, false, false);
        w.bar->OpenTab(TAB_PAGE_EMAP, false, false);
        w.bar->on_tabbar_clicked(TAB_PAGE_PLAYBACK);
        QCOMPARE(w.area->currentWidget(), w.pages[5]);
        // Each page with an open tab hears the new id, including the one clicked and home.
        for (int id : {0, 5, 6})
            QCOMPARE(w.Page(id)->nLastTab, 5);
        // Page 9 has no open tab, so it was never told and still holds its starting value.
        QCOMPARE(w.Page(9)->nLastTab, -1);
    }

    void sidewaysMovesReorderButNeverBeforeHome_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QList<int>>("expected");
        // Strip: home, 10, 9, 7, 6 with 7 current.
        QTest::newRow("far left") << "left" << QList<int>{0, 7, 10, 9, 6};
        // 7 is taken out and put between the two, while the order of the others stays.
        QTest::newRow("between 10 and 9") << "10|9" << QList<int>{0, 10, 7, 9, 6};
        QTest::newRow("far right") << "right" << QList<int>{0, 10, 9, 6, 7};
        // Home is the tab being moved here, and it must not leave its place.
        QTest::newRow("home current") << "home" << QList<int>{0, 10, 9, 7, 6};
    }
    void sidewaysMovesReorderButNeverBeforeHome()
    {
        QFETCH(QString, where);
        QFETCH(QList<int>, expected);
        Window w(1600);
        for (int id : {6, 7, 9, 10})
            w.bar->OpenTab(static_cast<TAB_PAGE_E>(id), false, false);
        w.bar->on_tabbar_clicked(where == QLatin1String("home") ? TAB_PAGE_HOME : static_cast<TAB_PAGE_E>(7));
        // Positions are read next, so the layout has to have placed the new buttons first.
        QApplication::processEvents();
        MainTabButton* b10 = w.bar->TabButton(10);
        MainTabButton* b9 = w.bar->TabButton(9);
        // The point in the strip to move to: 2 px from the left edge, which is over home, 2 px
        // from the right edge, or halfway between the centres of tabs 10 and 9.
        int x = 0;
        if (where == QLatin1String("left") || where == QLatin1String("home"))
            x = 2;
        else if (where == QLatin1String("right"))
            x = w.bar->TabStrip()->width() - 2;
        else
            x = (b10->x() + b10->width() / 2 + b9->x() + b9->width() / 2) / 2;
        // Moves the current tab to where x falls. At x = 2 tab 7 still ends at index 1, since home
        // keeps index 0.
        w.bar->OnMoveHorizonal(x);
        QList<TAB_PAGE_E> want;
        for (int id : expected)
            want << static_cast<TAB_PAGE_E>(id);
        QCOMPARE(w.bar->VisibleTabs(), want);
    }

    void tabButtonStates()
    {
        Window w(1600);
        w.bar->OpenTab(TAB_PAGE_PLAYBACK, false, false);
        w.bar->OpenTab(TAB_PAGE_EMAP, false, false);
        MainTabButton* current = w.bar->TabButton(6);
        MainTabButton* other = w.bar->TabButton(5);
        MainTabButton* home = w.bar->TabButton(0);
        // The parts of a button are found by object name, so these names have to match the ones
        // the button gives them.
        auto middle = [](MainTabButton* b) { return b->findChild<QFrame*>(QStringLiteral("middle")); };
        auto closeBtn = [](MainTabButton* b) { return b->findChild<QPushButton*>(QStringLiteral("OneLevelClose")); };
        StyleSheet* styles = StyleSheet::GetInstance();

        QEvent enter(QEvent::Enter);
        // The event is sent directly, so the result does not depend on where the real mouse
        // pointer is.
        QApplication::sendEvent(current, &enter);
        // The states are 0 for normal, 1 for hovered and 2 for current. Being current wins, so
        // hovering does not turn 2 into 1.
        QCOMPARE(current->GetState(), 2);
        QVERIFY(current->IsCloseVisible());
        QCOMPARE(closeBtn(current)->property("enState").toString(), QStringLiteral("normal"));
        QCOMPARE(middle(current)->styleSheet(), styles->GetStyle(STYLE_TAB_MIDDLE_CURRENT));

        QApplication::sendEvent(other, &enter);
        QCOMPARE(other->GetState(), 1);
        // The close button of a hovered tab has its own state, different from the "normal" seen on
        // the current tab.
        QCOMPARE(closeBtn(other)->property("enState").toString(), QStringLiteral("hover"));
        QCOMPARE(middle(other)->styleSheet(), styles->GetStyle(STYLE_TAB_MIDDLE_HOVER));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(other, &leave);
        QCOMPARE(other->GetState(), 0);
        // The cross goes away with the pointer on a tab that is not current.
        QVERIFY(!other->IsCloseVisible());
        QCOMPARE(middle(other)->styleSheet(), styles->GetStyle(STYLE_TAB_MIDDLE));

        // The home tab never offers to close.
        QApplication::sendEvent(home, &enter);
        QVERIFY(!home->IsCloseVisible());
        // A button in no strip (closed, or in the overflow menu) counts as
        // normal; a skin switch restyles such buttons too, which is no fault.
        MainTabButton loose(TAB_PAGE_USERS, nullptr);
        // With no strip around it there is no current tab to compare with, so the state has to
        // fall back to 0.
        QCOMPARE(loose.GetState(), 0);
        loose.RefreshStyle();
        // Looks in the service log for the message, as restyling a button without a container must
        // not be logged as an error.
        QVERIFY(!TestEnv::ReadServiceLog().contains(QLatin1String("pContainer is null")));
    }

    void pressClicksAndMovesDragSideways()
    {
        Window w(1600);
        w.bar->OpenTab(TAB_PAGE_PLAYBACK, false, false);
        w.bar->OpenTab(TAB_PAGE_EMAP, false, false);
        MainTabButton* btn = w.bar->TabButton(5);
        QSignalSpy clicked(btn, &MainTabButton::clicked);
        QSignalSpy lines(btn, &MainTabButton::sigRefreshLineVisible);
        QSignalSpy completed(btn, &MainTabButton::drag_completed);
        QSignalSpy started(btn, &MainTabButton::drag_start);
        const QPoint inside(20, 10);
        Send(btn, QEvent::MouseButtonPress, inside, Qt::LeftButton);
        // The click is reported on the press already, before any release is sent.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(lines.count(), 1);
        QCOMPARE(lines.at(0).at(1).toBool(), false);
        Send(btn, QEvent::MouseButtonRelease, inside, Qt::NoButton);
        QCOMPARE(completed.count(), 0); // a press without a move reports nothing more

        Send(btn, QEvent::MouseButtonPress, inside, Qt::LeftButton);
        // The moves change x alone, by 15 and then 30 px, so the gesture counts as a reorder and
        // drag_start must not come.
        Send(btn, QEvent::MouseMove, inside + QPoint(15, 0), Qt::LeftButton);
        Send(btn, QEvent::MouseMove, inside + QPoint(30, 0), Qt::LeftButton);
        Send(btn, QEvent::MouseButtonRelease, inside + QPoint(30, 0), Qt::NoButton);
        // Two moves and one release make a single report, sent when the gesture ends.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(started.count(), 0);

        // The home tab neither moves nor drags.
        MainTabButton* home = w.bar->TabButton(0);
        const int homeX = home->x();
        QSignalSpy homeStarted(home, &MainTabButton::drag_start);
        Send(home, QEvent::MouseButtonPress, inside, Qt::LeftButton);
        // Moves 40 px sideways and 190 px down, so both a reorder and a drag-out would show if
        // home allowed them.
        Send(home, QEvent::MouseMove, QPoint(60, 200), Qt::LeftButton);
        QCOMPARE(home->x(), homeX);
        QCOMPARE(homeStarted.count(), 0);
    }

    void themeRestyleReachesTabsOutsideTheStrip()
    {
        Window w(1600);
        w.bar->OpenTab(TAB_PAGE_PLAYBACK, false, false);
        int dark = 1;
        // The order counts: the setting is stored, the style sheet loads its styles again, and
        // only then are the buttons restyled from it.
        SVC_VERIFY(CServiceManager::GetInstance()->SetSysConfig(1100, &dark));
        StyleSheet::GetInstance()->InitStyle();
        w.bar->RefreshTabStyle();
        auto middle = [&](int id) { return w.bar->TabButton(id)->findChild<QFrame*>(QStringLiteral("middle")); };
        QCOMPARE(middle(5)->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_TAB_MIDDLE_CURRENT));
        QCOMPARE(middle(0)->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_TAB_MIDDLE));
        // Page 20 was never opened, so its button is in no strip. It must be restyled all the
        // same, or it would show the old look once opened.
        QCOMPARE(middle(20)->styleSheet(), StyleSheet::GetInstance()->GetStyle(STYLE_TAB_MIDDLE));
        // The setting and the style sheet are shared beyond this window, so both are put back to
        // light for whatever runs next.
        int light = 0;
        SVC_VERIFY(CServiceManager::GetInstance()->SetSysConfig(1100, &light));
        StyleSheet::GetInstance()->InitStyle();
    }
};

CORVANE_TEST(TestTabBar)
#include "tst_tabbar.moc"
