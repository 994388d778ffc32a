// The wall toolbar and the selected window's control bar against a canvas
// on the service: which actions a wall, a mode and a user get, opening
// windows by layout (refused where screens are unbound), the window bar
// following its pane, and a refused lock.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "walltest.h"

#include "widgets/pop_info.h"
#include "widgets/videoctrlpanelbtn.h"
#include "video/playctrllayout.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/operate/wallctrlwindow.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

using namespace WallTest;

namespace WallCtrlPanelTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Each test loads a wall through Load(), which builds a canvas and a toolbar for it. The toolbar
// points at the canvas, so it always has to go first; declaring m_bar after m_scene gives that
// order on destruction too.
class TestWallCtrlPanel : public QObject
{
    Q_OBJECT
private:
    // Made by CatchPops and deleted in cleanupTestCase.
    QWidget* m_pMain = nullptr;
    // Pop-up texts caught during the test. Tests count them, so it is emptied in init and again
    // wherever earlier messages could disturb a count.
    QStringList m_shown;
    QScopedPointer<WallScene> m_scene;
    QScopedPointer<WallCtrlPanel> m_bar;

    // Replaces both the canvas and the toolbar. The pointer returned is owned by m_scene and is
    // dead after the next Load, so a test that loads twice must take the new one.
    WallScene* Load(WALL_ID wallId, int nMode = WallScene::OperateService)
    {
        // The old toolbar still refers to the old canvas and must be gone before that is replaced.
        m_bar.reset();
        LoadCanvas(m_scene, wallId, nMode);
        // A new toolbar for each load, so no mode or permission set on the previous one carries
        // over.
        m_bar.reset(new WallCtrlPanel);
        m_bar->resize(900, 180);
        m_bar->SetCurScene(m_scene.data());
        m_bar->show();
        return m_scene.data();
    }

    // The names of the action-row buttons shown.
    QStringList Shown() const
    {
        // The result follows the order of this list, not the order on screen; lists compared with
        // it must be written in the same order.
        QStringList out;
        for (const char* name : {"btnWallSavePanel", "btnSplitPanel", "btnOpenWnd", "btnClosePanel", "btnLockPanel",
                                 "btnUnlockPanel", "btnPlayPanel", "btnStopPanel", "btnSortByPosition"})
            if (!m_bar->Button(name)->isHidden())
                out << QLatin1String(name);
        return out;
    }

private slots:
    void initTestCase() { m_pMain = CatchPops(this, m_shown); }
    // PopInfo is a singleton and outlives the test, so its main frame pointer is cleared before
    // the widget is deleted.
    void cleanupTestCase()
    {
        m_bar.reset();
        m_scene.reset();
        PopInfo::GetInstance()->pMainFrame = nullptr;
        delete m_pMain;
    }
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_shown.clear();
    }
    void cleanup()
    {
        // A test that failed before its first Load leaves no canvas. Otherwise running tasks are
        // waited for, so that the canvas is not destroyed under them.
        if (m_scene)
            QTRY_VERIFY(!m_scene->IsTaskRunning());
        m_bar.reset();
        m_scene.reset();
        SimControl::ClearFaults();
    }

    // Goes through wall kinds and modes one at a time, each with a fresh Load. The control room in
    // service mode is the full set that the others are measured against.
    void actionsFollowTheWallAndTheMode()
    {
        const QStringList all{"btnWallSavePanel", "btnSplitPanel", "btnOpenWnd", "btnClosePanel", "btnLockPanel",
                              "btnUnlockPanel", "btnPlayPanel", "btnStopPanel", "btnSortByPosition"};
        Load(kControlRoom);
        QCOMPARE(Shown(), all);
        QVERIFY(m_bar->isEnabled());
        // Selection only: nothing that changes windows.
        Load(kControlRoom, WallScene::OperateView);
        // Of the nine buttons only saving, playing and stopping remain.
        QCOMPARE(Shown(), (QStringList{"btnWallSavePanel", "btnPlayPanel", "btnStopPanel"}));
        // Local editing: no scene saving.
        Load(kControlRoom, WallScene::OperateLocal);
        QVERIFY(!Shown().contains(QStringLiteral("btnWallSavePanel")));
        // A decoder wall does not renumber; a card wall saves no scene.
        Load(kLobbyWall);
        QVERIFY(!Shown().contains(QStringLiteral("btnSortByPosition")));
        Load(WallSite::kCardWall);
        QVERIFY(!Shown().contains(QStringLiteral("btnWallSavePanel")));
        // Without the configure permission no saving either.
        m_bar->bConfigure = false;
        // Setting the member alone does not refresh the buttons; handing the canvas over again
        // makes the toolbar work them out anew.
        m_bar->SetCurScene(m_scene.data());
        QVERIFY(!Shown().contains(QStringLiteral("btnWallSavePanel")));
        // A wall not stored yet: the whole toolbar is disabled.
        CVideoWallInfo unsaved = Wall(2, 2);
        // Id 0 marks a wall that the service does not know.
        unsaved.lWallId = 0;
        m_scene->SetWall(unsaved, Capability(1));
        // Same canvas pointer as before, but with another wall in it, so the toolbar has to be
        // told again.
        m_bar->SetCurScene(m_scene.data());
        QVERIFY(!m_bar->isEnabled());
    }

    // Tries the same layout on two walls: the control room refuses it because of one unbound
    // screen, the lobby wall carries it out.
    void openWindowByLayout()
    {
        // Screen 9 of the control room has no decoder output.
        WallScene* scene = Load(kControlRoom);
        QTest::mouseClick(m_bar->Button("btnSplitPanel"), Qt::LeftButton);
        QVERIFY(m_bar->LayoutPicker()->isVisible());
        // The layout choice is sent as the picker's signal, without a click on an entry. The
        // picker must close even though the request is refused.
        emit m_bar->LayoutPicker()->OnClickLayout(VIDEO_LAYOUT_4);
        QVERIFY(!m_bar->LayoutPicker()->isVisible());
        // GetScreens() returns the windows on the canvas, not the screens of the wall: the control
        // room has at least 9 screens but 4 windows.
        QCOMPARE(scene->GetScreens().size(), 4);
        QTRY_COMPARE(m_shown.size(), 1);
        QVERIFY(m_shown.first().startsWith(QStringLiteral("Window opening is not allowed on areas that are not bound")));

        // All bound: one window per screen replaces the four-pane one.
        scene = Load(kLobbyWall);
        // The picker need not be open for this; the signal alone starts the action.
        emit m_bar->LayoutPicker()->OnClickLayout(VIDEO_LAYOUT_4);
        QCOMPARE(scene->GetScreens().size(), 4);
        CVideoWallScene stored;
        QCOMPARE(svc()->VideoWallGetCurScene(kLobbyWall, 0, stored), 0);
        // Checked on the service as well as on the canvas. Layout 4 here means four windows with
        // one pane each, not one window with four panes.
        QCOMPARE(int(stored.listWnd.size()), 4);
        for (const CVideoWallSceneWndBean& wnd : stored.listWnd)
            QCOMPARE(wnd.nLayout, int(VIDEO_LAYOUT_1));
    }

    // The window bar shows the selected pane: decoding, stopped, decoding
    // again; a lock the service refuses leaves the window unlocked.
    void windowBarFollowsThePane()
    {
        WallScene* scene = Load(kControlRoom);
        WallCtrlWindow* bar = m_bar->WindowBar();
        // Nothing is selected yet, so there is no pane for these buttons to act on.
        QVERIFY(!bar->Button("btnWallTop")->isEnabled());
        QVERIFY(!bar->Button("btnWallLock")->isEnabled());
        QVERIFY(!bar->Button("btnStopPanel")->isEnabled());
        QVERIFY(!bar->Button("btnPlayPanel")->isEnabled());
        QVERIFY(!bar->Button("btnWallScreenLayout")->isEnabled());

        WallScreen* window = scene->GetScreens().first(); // four panes, the dome first
        WallPane* pane = window->GetPanes().first();
        QCOMPARE(pane->GetWndInfo().nPlayType, int(WND_PLAY_TYPE_WALL_LIVE));
        // Stands in for a click on the pane. The test then passes the selection on to the toolbar
        // itself.
        window->onPaneSelected(pane, false);
        m_bar->SetCurPane(scene->GetSelPane());
        QCOMPARE(bar->ShownPlayType(), int(WND_PLAY_TYPE_WALL_LIVE));
        QVERIFY(bar->Button("btnStopPanel")->isEnabled());
        QVERIFY(!bar->Button("btnPlayPanel")->isEnabled());
        QVERIFY(bar->Button("btnWallTop")->isEnabled());
        QVERIFY(bar->Button("btnScreen4")->isEnabled());

        // Stopping takes effect within the click: pane and bar are compared at once, and the play
        // and stop buttons swap.
        QTest::mouseClick(bar->Button("btnStopPanel"), Qt::LeftButton);
        QCOMPARE(pane->GetWndInfo().nPlayType, 0);
        QCOMPARE(bar->ShownPlayType(), 0);
        QVERIFY(bar->Button("btnPlayPanel")->isEnabled());
        QVERIFY(!bar->Button("btnStopPanel")->isEnabled());

        QTest::mouseClick(bar->Button("btnPlayPanel"), Qt::LeftButton);
        // Playing runs as a task, unlike stopping. The pane is handed to the bar again once the
        // task is over, so that the bar shows its final state.
        QTRY_VERIFY(!pane->IsTaskRunning());
        m_bar->SetCurPane(pane);
        QCOMPARE(bar->ShownPlayType(), int(WND_PLAY_TYPE_WALL_LIVE));

        // The site's lock state is not assumed; all checks below are relative to it.
        const bool wasLocked = window->GetWndRecord().bLocked != 0;
        // Lets the news of the play step arrive first, so that neither a late message nor a late
        // update of the window falls into the lock check.
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        m_shown.clear();
        // Refuses one call only; the second click below goes through.
        SimControl::FailNext("VideoWallSetLocked", SVC_ERR_FAILED);
        QTest::mouseClick(bar->Button("btnWallLock"), Qt::LeftButton);
        QCOMPARE(window->GetWndRecord().bLocked != 0, wasLocked);
        // A click flips a checkable button by itself, so after a refusal the bar has to set it
        // back to match the window.
        QCOMPARE(bar->Button("btnWallLock")->isChecked(), wasLocked);
        QTRY_COMPARE(m_shown.size(), 1);
        QTest::mouseClick(bar->Button("btnWallLock"), Qt::LeftButton);
        QCOMPARE(window->GetWndRecord().bLocked != 0, !wasLocked);
        QCOMPARE(bar->Button("btnWallLock")->isChecked(), !wasLocked);
        CVideoWallSceneWndBean stored;
        // Window record, button and service must all agree after the accepted lock.
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, window->GetWndRecord().nWndId, stored), 0);
        QCOMPARE(stored.bLocked != 0, !wasLocked);
    }

    // Confirms once and cancels once, recording the signals in the order they are sent.
    void checkModeConfirmAndCancel()
    {
        Load(kControlRoom);
        QStringList order;
        connect(m_bar.data(), &WallCtrlPanel::play_WndsPatrol, this, [&] { order << "play"; });
        connect(m_bar.data(), &WallCtrlPanel::hide_CheckBox, this, [&] { order << "hide"; });
        connect(m_bar.data(), &WallCtrlPanel::clear_CheckBox, this, [&] { order << "clear"; });
        // False switches to check mode: all nine action buttons go and the OK button appears.
        m_bar->SetNormalMode(false);
        QVERIFY(Shown().isEmpty());
        QPushButton* ok = m_bar->findChild<QPushButton*>(QStringLiteral("btnOK"));
        QVERIFY(!ok->isHidden());
        QTest::mouseClick(ok, Qt::LeftButton);
        // The play signal must come before the check boxes are hidden and cleared.
        QCOMPARE(order, (QStringList{"play", "hide", "clear"}));
        QVERIFY(ok->isHidden());
        // OK also returns the bar to normal mode by itself, with all nine buttons back.
        QCOMPARE(Shown().size(), 9);
        order.clear();
        m_bar->SetNormalMode(false);
        QTest::mouseClick(m_bar->findChild<QPushButton*>(QStringLiteral("BtnWallCancelBlack")), Qt::LeftButton);
        // Cancel tidies up in the same order but sends no play signal.
        QCOMPARE(order, (QStringList{"hide", "clear"}));
    }
};

} // namespace WallCtrlPanelTests

using WallCtrlPanelTests::TestWallCtrlPanel;
CORVANE_TEST(TestWallCtrlPanel)
#include "tst_wallctrlpanel.moc"
