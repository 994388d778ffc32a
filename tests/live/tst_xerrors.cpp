// The live page on a real X server (this test runs under Xvfb): sixteen
// windows playing and recording, a layout change, full screen and back and a skin switch
// in the main window, and the e-map's floating live windows, without a single
// X error. Video windows are native windows the service paints into; an X
// error means the client used one of them (or a drawable, a graphics
// context) that is gone or does not match.

#include "../login/logintest.h"
#include "testmain.h"

#include "emap/mapform.h"
#include "emap/mapgraphicsitem.h"
#include "emap/mapwidget.h"
#include "live/liveform.h"
#include "mainwindow/frame.h"
#include "mainwindow/frametitle.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"
#include "video/videoplaydlg.h"
#include "video/widgetform.h"
#include "xerrors.h"

#include <QtCore/QMutex>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

using namespace LoginTest;

namespace {

// Qt reports every X error as a warning of its xcb category.
struct Recorded
{
    QMutex mutex;
    QStringList texts;
    QtMessageHandler previous = nullptr;
};
Recorded& Seen()
{
    static Recorded s;
    return s;
}
void RecordXError(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("XCB error")) || text.contains(QLatin1String("X Error"))) {
        QMutexLocker lock(&Seen().mutex);
        Seen().texts << text;
    }
    if (Seen().previous)
        Seen().previous(type, context, text);
}

CHN_ID ChannelOf(long long dev, int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

// Lets the service's answers arrive, then the video paint into the windows
// a while in each state: the drawing is what may cause X errors, and the
// errors themselves are flushed by Errors().
void Settle(int nMs = 500)
{
    SimControl::WaitIdle(15000);
    QTest::qWait(nMs);
}

// Counts the paint events of a widget.
struct PaintCounter : QObject
{
    explicit PaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        count += pEvent->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

QStringList Errors()
{
    if (!XErrors::Flush())
        return {QStringLiteral("the X server did not answer")};
    QMutexLocker lock(&Seen().mutex);
    return XErrors::WithoutOtherClients(Seen().texts);
}

} // namespace

class TestLiveXErrors : public QObject
{
    Q_OBJECT
private:
    Boxes m_boxes;
    LoginDlg* m_dlg = nullptr;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a real X server (run under Xvfb with QT_QPA_PLATFORM=xcb)");
        Seen().previous = qInstallMessageHandler(RecordXError);
        m_dlg = FreshDialog();
        QVERIFY(m_dlg);
        m_boxes.nAnswer = 1;
        m_boxes.Install();
    }
    void cleanupTestCase()
    {
        if (Seen().previous)
            qInstallMessageHandler(Seen().previous);
        LoginDlg::DeleteInstance();
    }

    void livePageWithoutXErrors()
    {
        TypeAndLogin(m_dlg, QStringLiteral("admin"), PasswordOf("admin"));
        QVERIFY(QTest::qWaitFor([this] { return m_dlg->MainWindow() && m_dlg->MainWindow()->isVisible() && !m_dlg->Progress()->isVisible(); },
                                20000 * TestEnv::kSlowFactor));
        Frame* frame = m_dlg->MainWindow();
        frame->OpenTab(TAB_PAGE_LIVE_1);
        auto* live = qobject_cast<LiveForm*>(frame->Page(TAB_PAGE_LIVE_1));
        QVERIFY(live && live->isVisible());
        Settle();

        LiveVideoManager* panes = live->GetVideoManager();
        panes->SetPaneLayout(VIDEO_LAYOUT_16);
        Settle();
        // Sixteen channels of the two recorders.
        for (int i = 0; i < 16; ++i)
            panes->GetPane(i)->StartLive(i < 12 ? ChannelOf(1, i + 1) : ChannelOf(2, i - 11), 1, false, true, static_cast<PLAY_TYPE_E>(3));
        QTRY_VERIFY_WITH_TIMEOUT(panes->GetPane(15)->GetPlayStatus().nPlayType == 2, 15000);
        Settle(1000);
        QVERIFY2(Errors().isEmpty(), qPrintable(QStringLiteral("after playing: ") + Errors().join(QStringLiteral(" | "))));

        // Recording shows each window's status strip over its video.
        live->slotOpenAllRec();
        Settle(1000);
        QVERIFY2(Errors().isEmpty(), qPrintable(QStringLiteral("while recording: ") + Errors().join(QStringLiteral(" | "))));
        live->slotCloseAllRec();
        Settle();

        panes->SetPaneLayout(VIDEO_LAYOUT_9);
        Settle();
        panes->SetPaneLayout(VIDEO_LAYOUT_16);
        Settle();
        QVERIFY2(Errors().isEmpty(), qPrintable(QStringLiteral("after the layout change: ") + Errors().join(QStringLiteral(" | "))));

        live->OnFullScreen();
        QTRY_VERIFY(live->IsFullScreen());
        Settle(1000);
        live->OnFullScreen();
        QTRY_VERIFY(!live->IsFullScreen());
        Settle(1000);
        QVERIFY2(Errors().isEmpty(), qPrintable(QStringLiteral("after full screen: ") + Errors().join(QStringLiteral(" | "))));

        frame->TitleBar()->SwitchTheme(1);
        Settle(1000);
        frame->TitleBar()->SwitchTheme(0);
        Settle(1000);
        QVERIFY2(Errors().isEmpty(), qPrintable(QStringLiteral("after the skin switch: ") + Errors().join(QStringLiteral(" | "))));

        for (int i = 0; i < 16; ++i)
            panes->GetPane(i)->StopPlay();
        Settle();
        QVERIFY2(Errors().isEmpty(), qPrintable(QStringLiteral("after stopping: ") + Errors().join(QStringLiteral(" | "))));
    }

    // A camera's live window on the map floats over the page, always on
    // top: its video window takes its native handle while the floating
    // window is built, and must keep it through being shown (a handle that
    // went with a window made anew drew about fifty X errors a second).
    void mapLiveWindowsWithoutXErrors()
    {
        Frame* frame = m_dlg->MainWindow();
        QVERIFY(frame);
        frame->OpenTab(TAB_PAGE_EMAP);
        auto* page = qobject_cast<MapForm*>(frame->Page(TAB_PAGE_EMAP));
        QVERIFY(page && page->isVisible());
        MapWidget* view = page->View();
        QTRY_VERIFY_WITH_TIMEOUT(view->CurrentMap().lId != -1, 10000);
        MapGraphicsItem* building = nullptr;
        for (MapGraphicsItem* item : view->Items())
            if (item->oPoint.strName == "Building A")
                building = item;
        QVERIFY(building);
        view->goToSelfMap(building->oPoint.lId);
        Settle();
        QList<WidgetForm*> windows;
        for (MapGraphicsItem* item : view->Items()) {
            if (item->nCurChnType != CHN_TYPE_VIDEO || windows.size() == 2)
                continue;
            item->preview();
            if (item->pLiveWnd)
                windows << item->pLiveWnd;
        }
        QCOMPARE(windows.size(), 2);
        // Each window's video painted a few frames: each one drawn into its
        // native window.
        for (WidgetForm* window : windows) {
            QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
            VideoPlay* pane = window->GetVideoPlayDlg()->GetPlay();
            QTRY_VERIFY_WITH_TIMEOUT(pane->GetPlayStatus().nPlayType == 2, 15000);
            QWidget* surface = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((surface = window->findChild<QWidget*>(QStringLiteral("CorvaneSimSurface"))) != nullptr, 15000);
            PaintCounter painted(surface);
            QTRY_VERIFY_WITH_TIMEOUT(painted.count >= 3, 15000);
        }
        QVERIFY2(Errors().isEmpty(), qPrintable(QStringLiteral("while the map's live windows play: ") + Errors().join(QStringLiteral(" | "))));
        view->closeAllLiveWdtSlot();
        Settle();
        QVERIFY2(Errors().isEmpty(), qPrintable(QStringLiteral("after closing them: ") + Errors().join(QStringLiteral(" | "))));
    }
};

CORVANE_TEST(TestLiveXErrors)
#include "tst_xerrors.moc"
