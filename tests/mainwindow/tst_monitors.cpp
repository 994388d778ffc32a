// The main window's windows on a desk of three monitors side by side, under
// a window manager (this test runs on an Xorg of its own, see
// support/under_screens.sh): a dropped tab's window opens on the monitor of
// the drop, full screen of a page goes to the page's own monitor and hides
// the window that held it, and maximised windows come back maximised on
// their saved monitor at the next login. Every place is read back from the
// X server: what Qt reports before the window manager has answered is only
// what the client asked for. Two pages go full screen and come back into
// their own windows many times over, with the user's clicks and keys.
// It runs unscaled and again at twice the scale (QT_SCALE_FACTOR=2), where
// each monitor holds 960 x 540 of the client's pixels.

#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "xerrors.h"
#include "xwindows.h"

#include "core/screenplace.h"
#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "live/liveform.h"
#include "playback/playbackform.h"
#include "mainwindow/auxiliarymonitorform.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "mainwindow/framestatue.h"
#include "mainwindow/sessionstate.h"
#include "widgets/pop_info.h"

#include "CommonUtil.h"
#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QSettings>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>

class TestMonitors : public QObject
{
    Q_OBJECT
private:
    // How long the window manager's answer to a placement may take: on a
    // loaded machine (the whole suite beside other builds) it took longer
    // than QTRY's five seconds.
    static constexpr int kWmMs = 20000 * TestEnv::kSlowFactor;
    // Helpers of this class's own: the folder's tests are compiled together.
    static QString Ini() { return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"); }
    static void Flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    static QScreen* Screen(int n) { return QGuiApplication::screens().value(n); }
    static int ScreenNumberAt(const QPoint& pt) { return QGuiApplication::screens().indexOf(ScreenPlace::ScreenAt(pt)); }
    static qreal Scale() { return Screen(0)->devicePixelRatio(); }
    // Places of the client's pixels in the X server's (the same unscaled).
    // Qt keeps a scaled monitor's top-left where the server has it and
    // scales what lies on it from there.
    static QPoint Native(const QPoint& pt)
    {
        const QScreen* screen = ScreenPlace::ScreenAt(pt);
        const QPoint origin = screen->geometry().topLeft();
        return origin + (pt - origin) * screen->devicePixelRatio();
    }
    static QRect Native(const QRect& r) { return QRect(Native(r.topLeft()), r.size() * ScreenPlace::ScreenAt(r.center())->devicePixelRatio()); }
    static QRect Whole(int n) { return Native(Screen(n)->availableGeometry()); }
    // The top-left nearest to the wished one that keeps a window of that
    // size whole on the monitor: scaled, a window as large as the
    // monitor's area can stand only at its corner.
    static QPoint Fitting(const QPoint& wished, const QSize& size)
    {
        return ScreenPlace::FitInto(Screen(ScreenNumberAt(wished))->availableGeometry(), wished, size);
    }
    static bool IsPageFullScreen(PageForm* page)
    {
        if (auto* live = qobject_cast<LiveForm*>(page))
            return live->IsFullScreen();
        if (auto* playback = qobject_cast<PlayBackForm*>(page))
            return playback->IsFullScreen();
        return false;
    }
    // Full screen on or off through the page's own command, as its bar's
    // button does.
    static void ToggleFullScreen(PageForm* page) { QVERIFY(QMetaObject::invokeMethod(page, "OnFullScreen")); }

    Frame* m_pFrame = nullptr;
    // What the round trip test was at, for its failure message.
    QString m_strAt;

    void Login(const std::string& user)
    {
        QCOMPARE(TestEnv::Login(user), 0);
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
    }
    void Logout()
    {
        m_pFrame->ShowFrame(false);
        Flush();
        SVC_VERIFY(CServiceManager::GetInstance()->SessionLogout());
    }
    // A page's tab dropped at a point of the desk: what the tab bar does at
    // the end of a drag that left every tab bar, with the pointer there.
    // (Scaled, Qt reads the pointer back from neither where it put it nor
    // where the X server has it: the drop is made at the point.)
    AuxiliaryMonitorForm* DropTab(TAB_PAGE_E id, const QPoint& drop)
    {
        m_pFrame->OpenTab(id);
        const int before = m_pFrame->AuxWindows().size();
        if (Scale() != 1) {
            m_pFrame->TabBar()->CloseTab(id, false);
            m_pFrame->DropTabAt(id, drop);
            return m_pFrame->AuxWindows().size() == before + 1 ? m_pFrame->AuxWindows().last() : nullptr;
        }
        QCursor::setPos(drop);
        if (QCursor::pos() != drop)
            return nullptr;
        m_pFrame->TabBar()->CloseTab(id, false);
        m_pFrame->OnDragTabOut(id);
        if (m_pFrame->AuxWindows().size() != before + 1)
            return nullptr;
        return m_pFrame->AuxWindows().last();
    }
    // The main window out of its maximised state, once the window manager
    // has it so: a move of a window it still holds maximised is left where
    // it was.
    void RestoreMainWindow()
    {
        m_pFrame->showMax(false);
        QTRY_VERIFY_WITH_TIMEOUT(!XWindows::IsMaximised(m_pFrame), kWmMs);
    }
    // Moves a shown window and waits until the window manager has put it
    // there: on a loaded machine its answer took longer than QTRY's five
    // seconds (the whole suite beside other builds, the test three times
    // as long as alone).
    void MoveTo(QWidget* window, const QPoint& topLeft)
    {
        window->move(topLeft);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(window).topLeft(), Native(topLeft), kWmMs);
    }
    // The page covers the monitor, its window hidden meanwhile. Its place
    // is read once the window manager has it: until then the server holds
    // the place the client asked for, which passed the check for a moment
    // before the manager put the window into its frame (under load it then
    // read otherwise and the check failed).
    void WaitFullScreen(PageForm* page, QWidget* window, int screen)
    {
        QTRY_VERIFY(IsPageFullScreen(page) && page->isWindow());
        QTRY_VERIFY_WITH_TIMEOUT(XWindows::IsManaged(page), kWmMs);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(page), Native(Screen(screen)->geometry()), kWmMs);
        QTRY_VERIFY(!XWindows::IsViewable(window));
    }
    // The page is back in its window, which the X server shows where it
    // was, with the keyboard, and nothing of the client lies outside the
    // window manager's care.
    void CheckBackIn(PageForm* page, QWidget* window, const QRect& where)
    {
        QTRY_VERIFY(!IsPageFullScreen(page) && !page->isWindow());
        QCOMPARE(page->window(), window);
        QTRY_VERIFY_WITH_TIMEOUT(XWindows::IsViewable(window), kWmMs);
        QTRY_VERIFY2(XWindows::IsInside(page, window), "the page is not inside its window on the X server");
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(window), where, kWmMs);
        QTRY_VERIFY2(XWindows::UnmanagedWindows().isEmpty(), qPrintable(XWindows::UnmanagedWindows().join(QLatin1Char(' '))));
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::FocusWindow(), static_cast<unsigned long>(window->winId()), kWmMs);
        // Qt hears of it a moment later.
        QTRY_VERIFY2(QApplication::focusWidget() && (QApplication::focusWidget() == page || page->isAncestorOf(QApplication::focusWidget())),
                     QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus");
    }
    void CloseAuxWindows()
    {
        for (AuxiliaryMonitorForm* aux : m_pFrame->AuxWindows())
            aux->close_slot();
        Flush();
        QTRY_VERIFY(m_pFrame->AuxWindows().isEmpty());
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server with three monitors (run under support/under_screens.sh)");
        if (QGuiApplication::screens().size() < 3)
            QSKIP("needs three monitors side by side (run under support/under_screens.sh)");
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        CStartupParam startup;
        SimControl::ReadStartupRecord(startup);
        startup.nScreenRestore = 1;
        QCOMPARE(SimControl::StoreStartupRecord(startup), 0);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        m_pFrame = new Frame;
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame, 20000 * TestEnv::kSlowFactor));
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(m_pFrame), Whole(0), kWmMs);
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        delete m_pFrame;
    }
    void cleanup()
    {
        if (QTest::currentTestFailed() && !m_strAt.isEmpty())
            qWarning("failed at %s", qPrintable(m_strAt));
        m_strAt.clear();
        if (m_pFrame)
            CloseAuxWindows();
    }

    // The window opens where the tab was let go, whole on that monitor,
    // also when dropped near a monitor's edge.
    void aDroppedTabOpensOnTheMonitorOfTheDrop_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("screen");
        QTest::addColumn<QPoint>("offset"); // of the drop from the monitor's top-left
        QTest::newRow("live, middle of monitor 2") << int(TAB_PAGE_LIVE_2) << 1 << QPoint(700, 400);
        QTest::newRow("playback, bottom right of monitor 3") << int(TAB_PAGE_PLAYBACK) << 2 << QPoint(1900, 1070);
        QTest::newRow("wall, left edge of monitor 2") << int(TAB_PAGE_VIDEO_WALL) << 1 << QPoint(5, 300);
        QTest::newRow("alarm records, monitor 1") << int(TAB_PAGE_ALARM_RECORD) << 0 << QPoint(1200, 200);
    }
    void aDroppedTabOpensOnTheMonitorOfTheDrop()
    {
        QFETCH(int, page);
        QFETCH(int, screen);
        QFETCH(QPoint, offset);
        const QRect area = Screen(screen)->availableGeometry();
        // Scaled, the drop lies as far into the monitor's pixels as unscaled.
        const QPoint drop = Screen(screen)->geometry().topLeft() + offset / Scale();
        AuxiliaryMonitorForm* aux = DropTab(static_cast<TAB_PAGE_E>(page), drop);
        QVERIFY2(aux, "the pointer could not be put at the drop or no window was made");
        QVERIFY(QTest::qWaitForWindowExposed(aux, 15000));
        QTRY_VERIFY(Native(area).contains(XWindows::Geometry(aux)) && XWindows::Geometry(aux).contains(Native(drop)));
        // Its own size, or the monitor's whole area where that is smaller.
        QCOMPARE(XWindows::Geometry(aux).size(), QSize(1024, 768).boundedTo(area.size()) * Scale());
        // The new window is the one the user works in, over the main window
        // where they share a monitor.
        QTRY_VERIFY(aux->isActiveWindow());
    }

    // Full screen of a page in a window on monitor 2 or 3 covers exactly
    // that monitor, and the window that held the page is hidden meanwhile;
    // after full screen the page is back in that window, which is where it
    // was (maximised or not).
    void fullScreenCoversThePagesOwnMonitor_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("live, monitor 2") << int(TAB_PAGE_LIVE_2) << 1 << false;
        QTest::newRow("live, maximised on monitor 3") << int(TAB_PAGE_LIVE_3) << 2 << true;
        QTest::newRow("playback, maximised on monitor 2") << int(TAB_PAGE_PLAYBACK) << 1 << true;
        QTest::newRow("playback, monitor 3") << int(TAB_PAGE_PLAYBACK) << 2 << false;
    }
    void fullScreenCoversThePagesOwnMonitor()
    {
        QFETCH(int, page);
        QFETCH(int, screen);
        QFETCH(bool, maximised);
        const QRect monitor = Screen(screen)->geometry();
        // The window is taken there by its title, as a user does.
        AuxiliaryMonitorForm* aux = DropTab(static_cast<TAB_PAGE_E>(page), Screen(0)->geometry().center());
        QVERIFY(aux);
        QVERIFY(QTest::qWaitForWindowExposed(aux, 15000));
        MoveTo(aux, Fitting(monitor.topLeft() + QPoint(300, 200), aux->size()));
        if (maximised) {
            aux->showMax(true);
            QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(aux), Whole(screen), kWmMs);
        }
        const QRect before = XWindows::Geometry(aux);
        PageForm* form = m_pFrame->Page(static_cast<TAB_PAGE_E>(page));

        ToggleFullScreen(form);
        QTRY_VERIFY(IsPageFullScreen(form));
        QTRY_VERIFY_WITH_TIMEOUT(XWindows::IsManaged(form), kWmMs);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(form), Native(monitor), kWmMs);
        QVERIFY(form->isFullScreen());
        QTRY_VERIFY(!XWindows::IsViewable(aux));
        // The window manager has answered the full screen and the hide by
        // now: the window held nothing and stayed hidden.
        QVERIFY(XErrors::Flush());
        Flush();
        QVERIFY(!aux->isVisible());
        QVERIFY(!XWindows::IsViewable(aux));
        QVERIFY(m_pFrame->isVisible());

        ToggleFullScreen(form);
        QTRY_VERIFY(!IsPageFullScreen(form));
        QCOMPARE(form->window(), static_cast<QWidget*>(aux));
        QTRY_VERIFY_WITH_TIMEOUT(XWindows::IsViewable(aux), kWmMs);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(aux), before, kWmMs);
        QCOMPARE(aux->IsMaxState(), maximised);
    }

    // Live on monitor 2 and playback on monitor 3, each in its window: live
    // full screen, a click on the main window on monitor 1, playback full
    // screen, Escape, a click on the live page, Escape, again and again.
    // Every time each page comes back into its own window, shown where it
    // was and with the keyboard (once in eight tries the live page stayed on
    // the root, unknown to the window manager, over the main window).
    void twoPagesComeBackIntoTheirWindowsEveryTime()
    {
        AuxiliaryMonitorForm* liveWindow = DropTab(TAB_PAGE_LIVE_2, Screen(1)->geometry().center());
        AuxiliaryMonitorForm* playbackWindow = DropTab(TAB_PAGE_PLAYBACK, Screen(2)->geometry().center());
        QVERIFY2(liveWindow && playbackWindow, "the pointer could not be put at the drop or no window was made");
        QVERIFY(QTest::qWaitForWindowExposed(liveWindow, 15000));
        QVERIFY(QTest::qWaitForWindowExposed(playbackWindow, 15000));
        QTRY_VERIFY(Whole(1).contains(XWindows::Geometry(liveWindow)));
        QTRY_VERIFY(Whole(2).contains(XWindows::Geometry(playbackWindow)));
        const QRect liveWhere = XWindows::Geometry(liveWindow);
        const QRect playbackWhere = XWindows::Geometry(playbackWindow);
        PageForm* live = m_pFrame->Page(TAB_PAGE_LIVE_2);
        PageForm* playback = m_pFrame->Page(TAB_PAGE_PLAYBACK);
        // A click on the main window that does nothing but activate it: the
        // middle of its status bar.
        auto* status = m_pFrame->findChild<FrameStatue*>();
        QVERIFY(status);
        const QPoint onMain = status->mapToGlobal(status->rect().center());
        QVERIFY(Screen(0)->geometry().contains(onMain));
        QVERIFY(!qobject_cast<QAbstractButton*>(QApplication::widgetAt(onMain)));
        const QPoint onLive = Screen(1)->geometry().center();

        for (int round = 1; round <= 20; ++round) {
            m_strAt = QStringLiteral("round %1, live full screen").arg(round);
            ToggleFullScreen(live);
            WaitFullScreen(live, liveWindow, 1);
            m_strAt = QStringLiteral("round %1, click on the main window").arg(round);
            QVERIFY(XWindows::Click(Native(onMain)));
            QTRY_COMPARE_WITH_TIMEOUT(XWindows::FocusWindow(), static_cast<unsigned long>(m_pFrame->winId()), kWmMs);
            m_strAt = QStringLiteral("round %1, playback full screen").arg(round);
            ToggleFullScreen(playback);
            WaitFullScreen(playback, playbackWindow, 2);
            QTRY_COMPARE_WITH_TIMEOUT(XWindows::FocusWindow(), static_cast<unsigned long>(playback->winId()), kWmMs);
            m_strAt = QStringLiteral("round %1, Escape on playback").arg(round);
            QVERIFY(XWindows::PressEscape());
            CheckBackIn(playback, playbackWindow, playbackWhere);
            m_strAt = QStringLiteral("round %1, click on the live page").arg(round);
            QVERIFY(XWindows::Click(Native(onLive)));
            QTRY_COMPARE_WITH_TIMEOUT(XWindows::FocusWindow(), static_cast<unsigned long>(live->winId()), kWmMs);
            m_strAt = QStringLiteral("round %1, Escape on live").arg(round);
            QVERIFY(XWindows::PressEscape());
            CheckBackIn(live, liveWindow, liveWhere);
        }
    }

    // A page in the main window on monitor 2 goes full screen there too,
    // and the main window is hidden meanwhile. A playback window on
    // monitor 3 stays where it is throughout, and can still be moved on
    // that monitor afterwards.
    void fullScreenFromTheMainWindowOnMonitor2()
    {
        AuxiliaryMonitorForm* playback = DropTab(TAB_PAGE_PLAYBACK, Screen(2)->geometry().center());
        QVERIFY2(playback, "the pointer could not be put at the drop or no window was made");
        QVERIFY(QTest::qWaitForWindowExposed(playback, 15000));
        QTRY_VERIFY(Whole(2).contains(XWindows::Geometry(playback)));
        const QRect playbackWhere = XWindows::Geometry(playback);
        m_pFrame->showMax(false);
        // Its own size where the monitor holds it.
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(m_pFrame).size(), QSize(1280, 800).boundedTo(Screen(0)->availableGeometry().size()) * Scale(), kWmMs);
        MoveTo(m_pFrame, Fitting(Screen(1)->geometry().topLeft() + QPoint(100, 100), m_pFrame->size()));
        m_pFrame->showMax(true);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(m_pFrame), Whole(1), kWmMs);
        m_pFrame->OpenTab(TAB_PAGE_LIVE_1);
        PageForm* form = m_pFrame->Page(TAB_PAGE_LIVE_1);
        ToggleFullScreen(form);
        QTRY_VERIFY(IsPageFullScreen(form));
        QTRY_VERIFY_WITH_TIMEOUT(XWindows::IsManaged(form), kWmMs);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(form), Native(Screen(1)->geometry()), kWmMs);
        QTRY_VERIFY(!XWindows::IsViewable(m_pFrame));
        ToggleFullScreen(form);
        QTRY_VERIFY(!IsPageFullScreen(form));
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(m_pFrame), Whole(1), kWmMs);
        QCOMPARE(XWindows::Geometry(playback), playbackWhere);
        MoveTo(playback, Fitting(Screen(2)->geometry().topLeft() + QPoint(200, 150), playback->size()));

        RestoreMainWindow();
        MoveTo(m_pFrame, Screen(0)->geometry().topLeft());
        m_pFrame->showMax(true);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(m_pFrame), Whole(0), kWmMs);
    }

    // The next login puts every window back on its saved monitor: a
    // maximised one maximised there, one that was not exactly where it was.
    void windowsComeBackOnTheirSavedMonitors_data()
    {
        QTest::addColumn<QString>("positions");
        QTest::addColumn<QList<QRect>>("expected"); // main window first
        QTest::addColumn<QList<bool>>("maximised"); // the auxiliary windows
        // Scaled, an auxiliary window's least size is a monitor's whole
        // area: one that is not maximised fills its monitor all the same.
        const bool scaled = Scale() != 1;
        auto normal = [scaled](const QPoint& topLeft, int n) { return scaled ? Whole(n) : QRect(topLeft, QSize(1024, 768)); };
        QTest::newRow("maximised on monitors 2 and 3, one not")
            << QStringLiteral("0_0_0_1%1_1920_0_1%2_3840_0_1%2_4000_200_0")
            << QList<QRect>{Whole(0), Whole(1), Whole(2), normal(QPoint(4000, 200), 2)} << QList<bool>{true, true, false};
        QTest::newRow("the main window on monitor 2")
            << QStringLiteral("1_1920_0_1%0_0_0_1%1_2100_150_0%2_3840_0_1")
            << QList<QRect>{Whole(1), Whole(0), normal(QPoint(2100, 150), 1), Whole(2)} << QList<bool>{true, false, true};
    }
    void windowsComeBackOnTheirSavedMonitors()
    {
        QFETCH(QString, positions);
        QFETCH(QList<QRect>, expected);
        QFETCH(QList<bool>, maximised);
        Logout();
        {
            QSettings ini(Ini(), QSettings::IniFormat);
            ini.beginGroup(SessionState::LoginGroup(QStringLiteral("127.0.0.1"), QStringLiteral("admin")));
            ini.setValue(QStringLiteral("LastOpenPage"), QStringLiteral("0_1%11%12%6"));
            ini.setValue(QStringLiteral("CurrentPage"), QStringLiteral("1%11%12%6"));
            ini.setValue(QStringLiteral("LastScreenPos"), positions);
            ini.endGroup();
        }
        Login("admin");
        QCOMPARE(m_pFrame->AuxWindows().size(), 3);
        QList<QWidget*> windows{m_pFrame};
        for (AuxiliaryMonitorForm* aux : m_pFrame->AuxWindows())
            windows << aux;
        // Maximised once the window manager has placed them (scaled, a
        // window filling its monitor before it is maximised looks the same).
        for (int i = 1; i < windows.size(); ++i)
            QTRY_COMPARE(static_cast<AuxiliaryMonitorForm*>(windows[i])->IsMaxState(), maximised[i - 1]);
        QVERIFY(m_pFrame->IsMaxState());
        for (int i = 0; i < windows.size(); ++i)
            QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(windows[i]), expected[i], kWmMs);

        // Back to the first monitor for what follows.
        CloseAuxWindows();
        RestoreMainWindow();
        MoveTo(m_pFrame, QPoint(0, 0));
        m_pFrame->showMax(true);
        QTRY_COMPARE_WITH_TIMEOUT(XWindows::Geometry(m_pFrame), Whole(0), kWmMs);
    }
};

CORVANE_TEST(TestMonitors)
#include "tst_monitors.moc"
