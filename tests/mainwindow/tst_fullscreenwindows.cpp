// Full screen of a page in a window of its own, on a desktop: a bare X
// server, and under Openbox and KWin (see tests/CMakeLists.txt). Closing the
// full-screen window as the user does through the window manager (a task
// bar's close, Alt+F4) ends full screen as Escape does: the page is back in
// the window that held it, that window and the main window are shown, no
// window is left that the manager does not know, and the keys go to the
// page again. A second launch shows a main window hidden for a page's full
// screen, with the page back in it. Every state is read from the X server.

#include "testenv.h"
#include "testmain.h"
#include "xwindows.h"

#include "core/single_application.h"
#include "face/face_liveform.h"
#include "framework/mymessagbox.h"
#include "framework/pageform.h"
#include "live/liveform.h"
#include "mainwindow/auxiliarymonitorform.h"
#include "mainwindow/ccustomtabwidget.h"
#include "mainwindow/frame.h"
#include "playback/playbackform.h"

#include "ServiceManager.h"

#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>
#include <QtWidgets/QTabWidget>

namespace {

enum Holder
{
    MainWindow,
    OwnWindow
};

// The widget whose window has the X server's keyboard focus.
QString FocusName()
{
    const unsigned long id = XWindows::FocusWindow();
    QWidget* widget = QWidget::find(static_cast<WId>(id));
    return widget ? QString::fromLatin1(widget->metaObject()->className()) : QStringLiteral("window %1").arg(id, 0, 16);
}

bool IsFull(QWidget* pWidget)
{
    if (auto* live = qobject_cast<LiveForm*>(pWidget))
        return live->IsFullScreen();
    if (auto* playback = qobject_cast<PlayBackForm*>(pWidget))
        return playback->IsFullScreen();
    if (auto* face = qobject_cast<FaceLiveForm*>(pWidget))
        return face->IsFullScreen();
    return false;
}

} // namespace

class TestFullScreenWindows : public QObject
{
    Q_OBJECT
private:
    Frame* m_pFrame = nullptr;

    // What goes full screen for a page: the page itself, or the face page's
    // monitoring tab, made current.
    QWidget* FullScreenPart(TAB_PAGE_E id)
    {
        m_pFrame->OpenTab(id);
        PageForm* page = m_pFrame->Page(id);
        if (!page || id != TAB_PAGE_FACE)
            return page;
        page->FinishBuilding();
        auto* face = page->findChild<FaceLiveForm*>();
        auto* tabs = page->findChild<QTabWidget*>();
        if (!face || !tabs || tabs->indexOf(face) < 0)
            return nullptr;
        tabs->setCurrentWidget(face);
        return face;
    }
    // Turns full screen on and waits until the window manager shows it.
    void EnterFullScreen(QWidget* pPart)
    {
        QVERIFY(QMetaObject::invokeMethod(pPart, "OnFullScreen"));
        QTRY_VERIFY(IsFull(pPart) && pPart->isWindow());
        QTRY_VERIFY(XWindows::IsViewable(pPart));
        if (XWindows::WindowManagerRunning())
            QTRY_VERIFY(XWindows::IsManaged(pPart));
    }
    // The part is back where it was: in its window, which the X server
    // shows, with nothing of the client outside the window manager's care.
    void CheckBackIn(QWidget* pPart, QWidget* pHolder)
    {
        QTRY_VERIFY(!IsFull(pPart) && !pPart->isWindow());
        QCOMPARE(pPart->window(), pHolder);
        QTRY_VERIFY(XWindows::IsViewable(pHolder));
        QTRY_VERIFY2(XWindows::IsInside(pPart, pHolder), "the page is not inside its window on the X server");
        QTRY_VERIFY(XWindows::IsViewable(m_pFrame));
        if (XWindows::WindowManagerRunning())
            QTRY_VERIFY2(XWindows::UnmanagedWindows().isEmpty(), qPrintable(XWindows::UnmanagedWindows().join(QLatin1Char(' '))));
        // The keyboard: the X server's focus in the page's window, and
        // Qt's focus inside the page, so that Escape and the page's keys
        // reach it.
        QTRY_VERIFY2(XWindows::FocusWindow() == static_cast<unsigned long>(pHolder->winId()),
                     qPrintable(QStringLiteral("the keyboard is with %1").arg(FocusName())));
        QTRY_VERIFY2(QApplication::focusWidget() && (QApplication::focusWidget() == pPart || pPart->isAncestorOf(QApplication::focusWidget())),
                     qPrintable(QStringLiteral("focus with %1 in the active window %2")
                                    .arg(QLatin1String(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing"),
                                         QLatin1String(QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none"))));
    }
    void CloseAuxWindows()
    {
        for (AuxiliaryMonitorForm* aux : m_pFrame->AuxWindows())
            aux->close_slot();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(m_pFrame->AuxWindows().isEmpty());
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server");
        if (qEnvironmentVariableIsSet("CORVANE_TEST_WINDOW_MANAGER"))
            QVERIFY2(XWindows::WindowManagerRunning(), "no window manager manages the screen");
        QCOMPARE(TestEnv::FreshService("default"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        MyMessagBox::SetTestResponder([](MyMessagBox*) { return 1; });
        m_pFrame = new Frame;
        m_pFrame->InitPages();
        m_pFrame->ShowFrame(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_pFrame, 20000 * TestEnv::kSlowFactor));
    }
    void cleanupTestCase()
    {
        MyMessagBox::SetTestResponder(nullptr);
        delete m_pFrame;
    }
    void cleanup()
    {
        if (m_pFrame)
            CloseAuxWindows();
    }

    void closingTheFullScreenWindowEndsFullScreen_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("holder");
        QTest::newRow("live in the main window") << int(TAB_PAGE_LIVE_1) << int(MainWindow);
        QTest::newRow("playback in the main window") << int(TAB_PAGE_PLAYBACK) << int(MainWindow);
        QTest::newRow("playback in a window of its own") << int(TAB_PAGE_PLAYBACK) << int(OwnWindow);
        QTest::newRow("live in a window of its own") << int(TAB_PAGE_LIVE_2) << int(OwnWindow);
        // Its full screen leaves the main window up.
        QTest::newRow("face monitoring") << int(TAB_PAGE_FACE) << int(MainWindow);
    }
    void closingTheFullScreenWindowEndsFullScreen()
    {
        QFETCH(int, page);
        QFETCH(int, holder);
        const auto id = static_cast<TAB_PAGE_E>(page);
        QWidget* window = m_pFrame;
        if (holder == OwnWindow) {
            m_pFrame->OpenTab(id);
            m_pFrame->TabBar()->CloseTab(id, false);
            m_pFrame->OnDragTabOut(id);
            QCOMPARE(m_pFrame->AuxWindows().size(), 1);
            window = m_pFrame->AuxWindows().first();
            QVERIFY(QTest::qWaitForWindowExposed(window, 15000));
        }
        QWidget* part = FullScreenPart(id);
        QVERIFY(part);
        QCOMPARE(part->window(), window);

        EnterFullScreen(part);
        if (id != TAB_PAGE_FACE)
            QTRY_VERIFY(!XWindows::IsViewable(window));
        QVERIFY(XWindows::CloseAsTaskBar(part));
        CheckBackIn(part, window);

        // Full screen again, left with the user's Escape this time: the
        // keys reach the page.
        EnterFullScreen(part);
        QTRY_COMPARE(XWindows::FocusWindow(), static_cast<unsigned long>(part->winId()));
        QTRY_COMPARE(QApplication::activeWindow(), part);
        QVERIFY(XWindows::PressEscape());
        CheckBackIn(part, window);
    }

    // The main window hidden for a page's full screen comes back when the
    // client is launched again, and takes the page back.
    void aSecondLaunchBringsBackTheMainWindow()
    {
        QWidget* part = FullScreenPart(TAB_PAGE_LIVE_1);
        QVERIFY(part);
        EnterFullScreen(part);
        QTRY_VERIFY(!XWindows::IsViewable(m_pFrame));
        // The user works in it a while before launching again.
        QTRY_COMPARE(XWindows::FocusWindow(), static_cast<unsigned long>(part->winId()));
        QTRY_COMPARE(QApplication::activeWindow(), part);

        QCOMPARE(SingleApplication::BringToFront(m_pFrame), static_cast<QWidget*>(m_pFrame));
        CheckBackIn(part, m_pFrame);
    }
};

CORVANE_TEST(TestFullScreenWindows)
#include "tst_fullscreenwindows.moc"
