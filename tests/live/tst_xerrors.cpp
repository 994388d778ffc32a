// The live page on a real X server (this test runs under Xvfb): sixteen
// windows playing and recording, a layout change, full screen and back and a skin switch
// in the main window, without a single X error. Video windows are native
// windows the service paints into; an X error means the client used one of
// them (or a drawable, a graphics context) that is gone or does not match.

#include "../login/logintest.h"
#include "testmain.h"

#include "live/liveform.h"
#include "mainwindow/frame.h"
#include "mainwindow/frametitle.h"
#include "video/livevideomanager.h"
#include "video/video_play.h"

#include <QtCore/QMutex>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>

using namespace LoginTest;

namespace {

// Qt reports every X error as a warning of its xcb category.
struct XErrors
{
    QMutex mutex;
    QStringList texts;
    QtMessageHandler previous = nullptr;
};
XErrors& Seen()
{
    static XErrors s;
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

CHN_ID Chn(long long dev, int idx) { return static_cast<CHN_ID>((static_cast<long long>(idx) << 32) | dev); }

// Lets the service's answers and the X server's replies (errors among them)
// arrive.
void Settle(int nMs = 500)
{
    SimControl::WaitIdle(15000);
    QTest::qWait(nMs);
}

QStringList Errors()
{
    QMutexLocker lock(&Seen().mutex);
    return Seen().texts;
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
            panes->GetPane(i)->StartLive(i < 12 ? Chn(1, i + 1) : Chn(2, i - 11), 1, false, true, static_cast<PLAY_TYPE_E>(3));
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
};

CORVANE_TEST(TestLiveXErrors)
#include "tst_xerrors.moc"
