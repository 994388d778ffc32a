// Sending cameras to a wall window from elsewhere: the map's "Play To Video
// Wall" window (one camera or several, stream and mode choices that return to
// their defaults at each request), the video window's wall picker, and a live
// window handing its stream to a wall window.
#include "answermodal.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "core/txterrcode.h"
#include "video/video_play.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallselect.h"
#include "wall/operate/wallselectdlg.h"
#include "widgets/custombasecombobox.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRadioButton>

#include <memory>

namespace WallToWallTests {

using WallTest::Camera;
using WallTest::kLobbyWall;
using WallTest::kNvrA;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Window number -> (channel, stream) of its panes, from the service.
QMap<int, QList<QPair<CHN_ID, int>>> StoredPanes()
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(kLobbyWall, 0, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    QMap<int, QList<QPair<CHN_ID, int>>> panes;
    for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
        for (const auto& sub : wnd.mapSubWnd)
            panes[wnd.nWndNo] << qMakePair(sub.second.lChnId, sub.second.nStream);
    return panes;
}

WallScreen* Window(WallScene* pCanvas, int nNumber)
{
    for (WallScreen* s : pCanvas->GetScreens())
        if (s->GetWndRecord().nWndNo == nNumber)
            return s;
    return nullptr;
}

class TestWallToWall : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<WallTest::PopCapture> m_pops;

private slots:
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.reset(new WallTest::PopCapture);
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        m_pops.reset();
    }

    // One camera into the chosen window; several into it only or on across
    // the wall; the window stays open and plays again on a second press.
    void theMapsWindowPlaysOnTheChosenWindow()
    {
        WallSelect window(1);
        window.resize(713, 616);
        window.show();
        QCOMPARE(window.WallCombo()->count(), 3);
        QCOMPARE(window.WallCombo()->currentIndex(), 0);
        QCOMPARE(window.Canvas()->GetWallInfo().lWallId, kLobbyWall);
        // Every window is shown locked: chosen here, never moved.
        for (WallScreen* s : window.Canvas()->GetScreens())
            QVERIFY(s->GetWndRecord().bLocked);
        const QMap<int, QList<QPair<CHN_ID, int>>> before = StoredPanes();

        // Nothing chosen: said, nothing played.
        window.SetMode(0);
        window.SetChannelList({Camera(kNvrA, 7)});
        window.on_btnOK_clicked();
        QVERIFY(m_pops->Popped(QStringLiteral("Please select a window that is bound to a decoding channel.")));
        QCOMPARE(StoredPanes(), before);
        QVERIFY(window.ToWallButton()->isHidden());

        WallScreen* second = Window(window.Canvas(), 2);
        QVERIFY(second);
        second->onPaneSelected(second->GetPanes().first(), false);
        window.StreamCombo()->setCurrentIndex(2); // "Sub"
        window.on_btnOK_clicked();
        QTRY_COMPARE(StoredPanes().value(2).first(), qMakePair(Camera(kNvrA, 7), 1));
        QVERIFY(window.isVisible());

        // Several cameras: the defaults are back ("Play on Wall", the
        // default stream); "Play on Screen" stays in the chosen window.
        window.SetMode(1);
        window.SetChannelList({Camera(kNvrA, 8), Camera(kNvrA, 9)});
        QVERIFY(window.ToWallButton()->isChecked());
        QCOMPARE(window.StreamCombo()->currentData().toInt(), 255);
        WallScreen* first = Window(window.Canvas(), 1);
        const int firstPanes = first->GetPanes().size();
        first->onPaneSelected(first->GetPanes().at(firstPanes - 1), false);
        window.ToScreenButton()->setChecked(true);
        window.StreamCombo()->setCurrentIndex(1); // "Main"
        window.on_btnOK_clicked();
        QTRY_COMPARE(StoredPanes().value(1).last(), qMakePair(Camera(kNvrA, 8), 0));
        QTRY_VERIFY(!window.Canvas()->IsTaskRunning());
        QCOMPARE(StoredPanes().value(2).first(), qMakePair(Camera(kNvrA, 7), 1));

        window.ToWallButton()->setChecked(true);
        window.SetChannelList({Camera(kNvrA, 10), Camera(kNvrA, 11)});
        window.on_btnOK_clicked();
        QTRY_COMPARE(StoredPanes().value(2).first().first, Camera(kNvrA, 11));
        QTRY_VERIFY(!window.Canvas()->IsTaskRunning());
        QCOMPARE(StoredPanes().value(1).last().first, Camera(kNvrA, 10));
        QVERIFY(window.isVisible());

        window.on_btnCancel_clicked();
        QVERIFY(!window.isVisible());
    }

    // The picker offers the walls that decode, none chosen at first; OK
    // wants a window, and a scene that cannot be read leaves the drawing.
    void theVideoWindowsPickerWantsAWindow()
    {
        WallSelectDlg dlg;
        dlg.resize(743, 587);
        QCOMPARE(dlg.WallCombo()->count(), 3);
        QCOMPARE(dlg.WallCombo()->currentIndex(), -1);
        QVERIFY(dlg.Canvas()->GetScreens().isEmpty());
        dlg.on_btnOK_clicked();
        QVERIFY(m_pops->Popped(QStringLiteral("Please select a window that is bound to a decoding channel.")));
        QVERIFY(!dlg.GetSelPane());

        dlg.WallCombo()->setCurrentIndex(0);
        dlg.OnSelWall(0);
        const int windows = dlg.Canvas()->GetScreens().size();
        QVERIFY(windows >= 2);
        m_pops->Clear();
        SimControl::FailNext("VideoWallGetCurScene", SVC_ERR_DB_OPERATION_FAILED);
        dlg.WallCombo()->setCurrentIndex(1);
        dlg.OnSelWall(1);
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QCOMPARE(dlg.Canvas()->GetWallInfo().lWallId, kLobbyWall);
        QCOMPARE(dlg.Canvas()->GetScreens().size(), windows);

        WallScreen* first = Window(dlg.Canvas(), 1);
        first->onPaneSelected(first->GetPanes().first(), false);
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.GetSelPane(), first->GetPanes().first());
    }

    // "Play To Video Wall" of a live window: the chosen wall window plays the
    // window's camera and stream, the window plays on; cancelled, nothing
    // changes; an idle window has nothing to hand over.
    void aLiveWindowSendsItsCameraToAWallWindow()
    {
        VideoPlay w(true, 0, 0);
        w.resize(400, 300);
        w.show();
        const CHN_ID camera = Camera(WallTest::kCounterCam);
        w.StartLive(camera, 1, false, true, WND_PLAY_TYPE_LIVE);
        QTRY_VERIFY(w.GetPlayStatus().nPlayType == VIDEO_PLAY_TYPE_LIVE && w.GetPlayStatus().bPlaying);
        std::unique_ptr<QMenu> menu(w.BuildContextMenu());
        QStringList entries;
        for (QAction* action : menu->actions())
            entries << action->text();
        QVERIFY(entries.contains(QStringLiteral("Play To Video Wall")));

        const QMap<int, QList<QPair<CHN_ID, int>>> before = StoredPanes();
        AnswerModal<WallSelectDlg>([](WallSelectDlg* dlg) { dlg->on_btnCancel_clicked(); });
        w.OnPlayToVideoWall();
        QCOMPARE(StoredPanes(), before);

        AnswerModal<WallSelectDlg>([](WallSelectDlg* dlg) {
            dlg->WallCombo()->setCurrentIndex(0);
            dlg->OnSelWall(0);
            WallScreen* second = Window(dlg->Canvas(), 2);
            second->onPaneSelected(second->GetPanes().first(), false);
            dlg->on_btnOK_clicked();
        });
        w.OnPlayToVideoWall();
        QTRY_COMPARE(StoredPanes().value(2).first(), qMakePair(camera, 1));
        QCOMPARE(StoredPanes().value(1), before.value(1));
        QCOMPARE(w.GetPlayStatus().nPlayType, int(VIDEO_PLAY_TYPE_LIVE));

        // The wall window asks the service itself and says why it refuses.
        VideoPlay idle(true, 1, 0);
        idle.resize(400, 300);
        idle.show();
        const QMap<int, QList<QPair<CHN_ID, int>>> played = StoredPanes();
        m_pops->Clear();
        AnswerModal<WallSelectDlg>([](WallSelectDlg* dlg) {
            dlg->WallCombo()->setCurrentIndex(0);
            dlg->OnSelWall(0);
            WallScreen* first = Window(dlg->Canvas(), 1);
            first->onPaneSelected(first->GetPanes().first(), false);
            dlg->on_btnOK_clicked();
        });
        idle.OnPlayToVideoWall();
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_INVALID_PARAMETER)));
        QCOMPARE(StoredPanes(), played);
    }
};

} // namespace WallToWallTests

using WallToWallTests::TestWallToWall;
CORVANE_TEST(TestWallToWall)
#include "tst_walltowall.moc"
