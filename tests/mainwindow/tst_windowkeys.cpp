// The window's keys, sent where the user's go (to the widget with the
// keyboard): Ctrl+Tab and its kin move between the tabs, Ctrl+W closes one,
// F6 moves between the window's regions, Tab walks them in order; the same
// in an auxiliary window.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"

#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "mainwindow/auxiliarymonitorform.h"
#include "mainwindow/auxiliarytitleform.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "mainwindow/framecentral.h"
#include "mainwindow/framestatue.h"
#include "mainwindow/frametitle.h"
#include "mainwindow/maintabbutton.h"
#include "mainwindow/windowkeys.h"
#include "widgets/custombtn.h"
#include "widgets/pop_info.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedLayout>

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};
Q_DECLARE_METATYPE(Key)

namespace {

void Press(QWidget* pWindow, Key k)
{
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : pWindow, k.key, k.mods);
}

QString FocusName()
{
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return QStringLiteral("(nothing)");
    if (auto* tab = qobject_cast<MainTabButton*>(w))
        return QStringLiteral("tab %1").arg(int(tab->PageId()));
    return w->objectName();
}

// The page a window's page area shows.
PageForm* Shown(FrameCentral* pArea)
{
    return qobject_cast<PageForm*>(pArea->GetPageLayout()->currentWidget());
}

bool InPage(PageForm* pPage)
{
    QWidget* w = QApplication::focusWidget();
    return pPage && w && pPage->isAncestorOf(w);
}

} // namespace

class TestWindowKeys : public QObject
{
    Q_OBJECT
private:
    Frame* m_pFrame = nullptr;

    CCustomTabWidget* Tabs() const { return m_pFrame->TabBar(); }

    // Home, then the tabs opened in this order (each comes in right after home).
    void OpenTabs(const QList<int>& buttons)
    {
        for (int id : Tabs()->GetTabList())
            if (id != TAB_PAGE_HOME)
                Tabs()->CloseTab(static_cast<TAB_PAGE_E>(id), true);
        for (int btn : buttons)
            m_pFrame->showTab_slot(btn);
        Tabs()->on_tabbar_clicked(TAB_PAGE_HOME);
        QApplication::setActiveWindow(m_pFrame);
        QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
        m_pFrame->Keys()->FocusPage();
        QVERIFY(InPage(m_pFrame->Page(TAB_PAGE_HOME)));
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 0; });
        m_pFrame = new Frame;
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
        QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
    }
    void cleanupTestCase()
    {
        delete m_pFrame;
        MyMessagBox::SetTestResponder(nullptr);
    }

    // Live view, playback and the map open: [home, map, playback, live].
    void tabKeysGoRoundTheTabs_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("Ctrl+Tab") << Key{Qt::Key_Tab, Qt::ControlModifier} << QList<int>{6, 5, 1, 0, 6};
        QTest::newRow("Ctrl+PageDown") << Key{Qt::Key_PageDown, Qt::ControlModifier} << QList<int>{6, 5, 1, 0};
        QTest::newRow("Ctrl+Shift+Tab") << Key{Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier} << QList<int>{1, 5, 6, 0, 1};
        QTest::newRow("Ctrl+Shift+Backtab, as X sends it") << Key{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}
                                                           << QList<int>{1, 5};
        QTest::newRow("Ctrl+PageUp") << Key{Qt::Key_PageUp, Qt::ControlModifier} << QList<int>{1, 5, 6, 0};
    }
    void tabKeysGoRoundTheTabs()
    {
        QFETCH(Key, key);
        QFETCH(QList<int>, pages);
        OpenTabs({1, 2, 3});
        QCOMPARE(Tabs()->GetTabList(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_EMAP, TAB_PAGE_PLAYBACK, TAB_PAGE_LIVE_1}));
        for (int page : pages) {
            Press(m_pFrame, key);
            QCOMPARE(Tabs()->m_nCurPage, page);
            PageForm* shown = Shown(m_pFrame->Body());
            QVERIFY(shown);
            QCOMPARE(int(shown->m_ePageId), page);
            // The keyboard goes with the page, so the next key works too.
            QVERIFY2(InPage(shown), qPrintable(FocusName()));
        }
    }

    // From the tab bar the keyboard stays on the tabs; a tab of the overflow
    // menu is reached in its turn without the others changing places.
    void tabKeysFromTheTabBarStayThere()
    {
        OpenTabs({1, 2});
        m_pFrame->Keys()->StepRegion(1);
        while (!qobject_cast<MainTabButton*>(QApplication::focusWidget()))
            m_pFrame->Keys()->StepRegion(1);
        QCOMPARE(FocusName(), QStringLiteral("tab 0"));
        Press(m_pFrame, {Qt::Key_Tab, Qt::ControlModifier});
        QCOMPARE(FocusName(), QStringLiteral("tab 5"));
        QVERIFY(Tabs()->TabButton(TAB_PAGE_PLAYBACK)->hasFocus());
        Press(m_pFrame, {Qt::Key_PageUp, Qt::ControlModifier});
        QCOMPARE(FocusName(), QStringLiteral("tab 0"));
        // Named where the user reads about tabs.
        QVERIFY(Tabs()->TabButton(TAB_PAGE_PLAYBACK)->toolTip().contains(QKeySequence(Qt::CTRL | Qt::Key_Tab).toString(QKeySequence::NativeText)));
        QVERIFY(Tabs()->TabButton(TAB_PAGE_PLAYBACK)->toolTip().contains(QKeySequence(Qt::CTRL | Qt::Key_W).toString(QKeySequence::NativeText)));
    }

    // Named where the user reads what a button does: the buttons of the
    // title and status bars name the region keys after their own name,
    // Help names the tab keys too.
    void barButtonsNameTheWindowKeys()
    {
        const auto native = [](const QKeySequence& key) { return key.toString(QKeySequence::NativeText); };
        QList<QWidget*> buttons;
        for (const char* name : {"menuBtn", "switchStyle", "changeBtn", "lockBtn", "sosBtn", "serviceBtn"})
            buttons << m_pFrame->TitleBar()->Button(name);
        FrameStatue* status = m_pFrame->StatusBar();
        buttons << status->AlarmButton() << status->AlarmPageButton() << status->DownloadButton() << status->TaskButton();
        for (QWidget* button : buttons) {
            const QStringList lines = button->toolTip().split(QLatin1Char('\n'));
            QVERIFY2(lines.size() >= 3 && !lines.first().contains(QLatin1Char(':')), qPrintable(button->objectName()));
            QVERIFY2(lines.at(1).endsWith(native(QKeySequence(Qt::Key_F6))), qPrintable(lines.at(1)));
            QVERIFY2(lines.at(2).endsWith(native(QKeySequence(Qt::SHIFT | Qt::Key_F6))), qPrintable(lines.at(2)));
            const bool help = button->objectName() == QLatin1String("sosBtn");
            QCOMPARE(button->toolTip().contains(native(QKeySequence(Qt::CTRL | Qt::Key_Tab))), help);
            QCOMPARE(button->toolTip().contains(native(QKeySequence(Qt::CTRL | Qt::Key_W))), help);
        }
        QCOMPARE(m_pFrame->TitleBar()->Button("sosBtn")->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Help"));
    }

    void ctrlWClosesTheCurrentTabButNeverHome()
    {
        OpenTabs({1, 2});
        Press(m_pFrame, {Qt::Key_W, Qt::ControlModifier});
        QCOMPARE(Tabs()->GetTabList(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_PLAYBACK, TAB_PAGE_LIVE_1}));
        Press(m_pFrame, {Qt::Key_Tab, Qt::ControlModifier});
        QCOMPARE(Tabs()->m_nCurPage, int(TAB_PAGE_PLAYBACK));
        PageForm* playback = m_pFrame->Page(TAB_PAGE_PLAYBACK);
        Press(m_pFrame, {Qt::Key_W, Qt::ControlModifier});
        QCOMPARE(Tabs()->GetTabList(), (QList<TAB_PAGE_E>{TAB_PAGE_HOME, TAB_PAGE_LIVE_1}));
        QVERIFY(!playback->m_bOpened);
        QCOMPARE(Tabs()->m_nCurPage, int(TAB_PAGE_HOME));
        // The keyboard is in the page shown now, not on the closed one.
        QVERIFY2(InPage(Shown(m_pFrame->Body())), qPrintable(FocusName()));
        QCOMPARE(int(Shown(m_pFrame->Body())->m_ePageId), int(TAB_PAGE_HOME));
    }

    // F6 from the page: the status bar, the title bar, the tab bar, back
    // where the page's focus was; Shift+F6 the other way round.
    void f6MovesBetweenTheRegions_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<QStringList>("stops");
        QTest::newRow("F6") << Key{Qt::Key_F6, Qt::NoModifier} << QStringList{"FrameAlarm", "menuBtn", "tab 1", "(page)", "FrameAlarm"};
        QTest::newRow("Shift+F6") << Key{Qt::Key_F6, Qt::ShiftModifier}
                                  << QStringList{"tab 1", "menuBtn", "FrameAlarm", "(page)", "tab 1"};
    }
    void f6MovesBetweenTheRegions()
    {
        QFETCH(Key, key);
        QFETCH(QStringList, stops);
        OpenTabs({1});
        Press(m_pFrame, {Qt::Key_Tab, Qt::ControlModifier});
        // Where the page's keyboard is, it comes back to.
        QVERIFY(InPage(m_pFrame->Page(TAB_PAGE_LIVE_1)));
        stops.replaceInStrings(QStringLiteral("(page)"), FocusName());
        QStringList walked;
        for (int i = 0; i < stops.size(); ++i) {
            Press(m_pFrame, key);
            walked << FocusName();
            QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
        }
        QCOMPARE(walked, stops);
    }

    // Tab walks the status bar, the title bar, the tab bar and the page in
    // that order, round the window; Shift+Tab the same stops the other way.
    void tabWalksTheRegionsInOrder()
    {
        OpenTabs({1});
        Tabs()->on_tabbar_clicked(TAB_PAGE_LIVE_1);
        m_pFrame->StatusBar()->AlarmButton()->setFocus(Qt::TabFocusReason);
        QStringList walked;
        do {
            walked << FocusName();
            Press(m_pFrame, {Qt::Key_Tab, Qt::NoModifier});
        } while (FocusName() != walked.first() && walked.size() < 100);
        const QStringList frame{"FrameAlarm", "FrameAlarmPage", "MultiDown", "FrameTask", "menuBtn", "switchStyle",
                                "changeBtn", "lockBtn", "sosBtn", "serviceBtn", "FrameMin", "FrameMaxRestore", "FrameClose",
                                "tab 1",
                                // the page, from the side bar on
                                "itemGroup", "lineEdit", "treeView", "oVideoPlay"};
        QVERIFY2(walked.mid(0, frame.size()) == frame, qPrintable(walked.join(QStringLiteral(" > "))));
        QCOMPARE(walked.last(), QStringLiteral("btnFullScreen"));
        QStringList back;
        do {
            Press(m_pFrame, {Qt::Key_Tab, Qt::ShiftModifier});
            back.prepend(FocusName());
        } while (FocusName() != walked.first() && back.size() < 100);
        QCOMPARE(back, walked);
    }

    // An auxiliary window: its tabs round by Ctrl+Tab, Ctrl+W leaves the
    // neighbour current, F6 goes title, tabs, page.
    void anAuxiliaryWindowHasTheKeysToo()
    {
        OpenTabs({});
        m_pFrame->DropTabAt(TAB_PAGE_PLAYBACK, m_pFrame->geometry().center());
        QCOMPARE(m_pFrame->AuxWindows().size(), 1);
        AuxiliaryMonitorForm* aux = m_pFrame->AuxWindows().first();
        aux->OpenTab(TAB_PAGE_EMAP);
        aux->OpenTab(TAB_PAGE_ALARM_RECORD);
        QApplication::setActiveWindow(aux);
        QVERIFY(QTest::qWaitForWindowActive(aux));
        CCustomTabWidget* tabs = aux->TitleBar()->GetTabWidget();
        QCOMPARE(tabs->GetTabList(), (QList<TAB_PAGE_E>{TAB_PAGE_PLAYBACK, TAB_PAGE_EMAP, TAB_PAGE_ALARM_RECORD}));
        tabs->on_tabbar_clicked(TAB_PAGE_PLAYBACK);
        QList<int> walked;
        for (int i = 0; i < 3; ++i) {
            Press(aux, {Qt::Key_PageDown, Qt::ControlModifier});
            walked << tabs->m_nCurPage;
        }
        QCOMPARE(walked, (QList<int>{TAB_PAGE_EMAP, TAB_PAGE_ALARM_RECORD, TAB_PAGE_PLAYBACK}));
        QVERIFY(!m_pFrame->TabBar()->GetTabList().contains(TAB_PAGE_EMAP));

        aux->Keys()->FocusPage();
        PageForm* shown = Shown(aux->findChild<FrameCentral*>());
        QVERIFY(InPage(shown));
        const QString inPage = FocusName();
        QStringList regions;
        for (int i = 0; i < 3; ++i) {
            Press(aux, {Qt::Key_F6, Qt::NoModifier});
            regions << FocusName();
        }
        QCOMPARE(regions, (QStringList{"FrameMaxRestore", "tab 5", inPage}));

        tabs->on_tabbar_clicked(TAB_PAGE_EMAP);
        Press(aux, {Qt::Key_W, Qt::ControlModifier});
        QCOMPARE(tabs->GetTabList(), (QList<TAB_PAGE_E>{TAB_PAGE_PLAYBACK, TAB_PAGE_ALARM_RECORD}));
        // The tab before it, marked current and shown.
        QCOMPARE(tabs->m_nCurPage, int(TAB_PAGE_PLAYBACK));
        QCOMPARE(tabs->TabButton(TAB_PAGE_PLAYBACK)->GetState(), 2);
        QCOMPARE(int(Shown(aux->findChild<FrameCentral*>())->m_ePageId), int(TAB_PAGE_PLAYBACK));
        Press(aux, {Qt::Key_W, Qt::ControlModifier});
        Press(aux, {Qt::Key_W, Qt::ControlModifier});
        // The last tab closed closes the window; its pages are the main window's again.
        QTRY_VERIFY(m_pFrame->AuxWindows().isEmpty());
    }
};

CORVANE_TEST(TestWindowKeys)
#include "tst_windowkeys.moc"
