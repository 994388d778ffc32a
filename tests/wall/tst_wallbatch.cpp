// Batch decoding on a wall canvas: a channel list spread over the windows
// from the one it was dropped on, Start / Stop All Decoding with a pane
// refused, a batch refused while another runs, Lock / Unlock All.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

#include <memory>

namespace WallBatchTests {

using WallTest::Camera;
using WallTest::kLobbyWall;
using WallTest::kNvrA;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Window number -> the channels its panes hold, in pane order, from the
// service.
QMap<int, QList<CHN_ID>> StoredPanes()
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(kLobbyWall, 0, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    QMap<int, QList<CHN_ID>> panes;
    for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
        for (const auto& sub : wnd.mapSubWnd)
            panes[wnd.nWndNo] << sub.second.lChnId;
    return panes;
}

int PlayingPanes()
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(kLobbyWall, 0, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    int playing = 0;
    for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
        for (const auto& sub : wnd.mapSubWnd)
            playing += sub.second.nPlayType != 0 ? 1 : 0;
    return playing;
}

class TestWallBatch : public QObject
{
    Q_OBJECT
private:
    QStringList m_pops;
    QWidget m_host;
    std::unique_ptr<WallScene> m_canvas;

    WallScreen* Window(int nNumber) const
    {
        for (WallScreen* s : m_canvas->GetScreens())
            if (s->GetWndRecord().nWndNo == nNumber)
                return s;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        PopInfo::GetInstance()->SetIntervalForTest(5);
        PopInfo::GetInstance()->pMainFrame = &m_host;
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_pops << msg.strText; });
    }
    void cleanupTestCase() { PopInfo::GetInstance()->pMainFrame = nullptr; }
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.clear();
        CVideoWallInfo wall;
        QCOMPARE(svc()->VideoWallGetWall(kLobbyWall, wall), 0);
        CADUCapability cap;
        SVC_VERIFY(svc()->VideoWallGetCap(wall, cap));
        m_canvas.reset(new WallScene(true));
        m_canvas->resize(900, 520);
        m_canvas->SetWall(wall, cap);
        m_canvas->RefreshCurScene();
        QVERIFY(m_canvas->GetScreens().size() >= 3);
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        QTRY_VERIFY(!m_canvas->IsTaskRunning());
        m_canvas.reset();
    }

    // More channels than the window's panes from the drop on: the rest go
    // to the windows numbered after it; with the one-window flag they stop
    // at its last pane.
    void aDroppedListSpreadsOverTheFollowingWindows()
    {
        const QMap<int, QList<CHN_ID>> before = StoredPanes();
        QCOMPARE(before.value(1).size(), 4);
        QList<CHN_ID> dropped{Camera(kNvrA, 9), Camera(kNvrA, 10), Camera(kNvrA, 11)};
        Window(1)->GetPanes().at(2)->BatchPlay(dropped, 255, true);
        QTRY_VERIFY(!m_canvas->IsTaskRunning());
        QMap<int, QList<CHN_ID>> after = StoredPanes();
        QCOMPARE(after.value(1), (QList<CHN_ID>{before.value(1).at(0), before.value(1).at(1), Camera(kNvrA, 9), Camera(kNvrA, 10)}));
        QCOMPARE(after.value(2), before.value(2));

        const int secondPanes = Window(2)->GetPanes().size();
        QList<CHN_ID> many;
        for (int i = 0; i < 2 + secondPanes + 1; ++i)
            many << Camera(kNvrA, 5 + i);
        Window(1)->GetPanes().at(2)->BatchPlay(many, 255, false);
        QTRY_VERIFY(!m_canvas->IsTaskRunning());
        after = StoredPanes();
        QCOMPARE(after.value(1).mid(2), many.mid(0, 2));
        QCOMPARE(after.value(2), many.mid(2, secondPanes));
        QCOMPARE(after.value(3).first(), many.last());
        QCOMPARE(after.value(3).mid(1), before.value(3).mid(1));
        QCOMPARE(after.value(4), before.value(4));
        // Each pane shows its channel.
        QTRY_COMPARE(Window(2)->GetPanes().first()->GetWndInfo().lChnId, many.at(2));
    }

    void stoppingAndStartingEveryWindow()
    {
        const int playing = PlayingPanes();
        QVERIFY(playing >= 3);
        // One pane refuses: the others stop, and the refusal is said once.
        SimControl::FailNext("VideoWallStopPlay", SVC_ERR_DB_OPERATION_FAILED);
        m_canvas->StopSelected();
        QTRY_VERIFY(!m_canvas->IsTaskRunning());
        QCOMPARE(PlayingPanes(), 1);
        QTRY_COMPARE(m_pops.count(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)), 1);

        // Start All while the stop batch still runs is refused and said.
        SimControl::Delay("VideoWallStopPlay", 200);
        m_canvas->StopSelected();
        m_pops.clear();
        m_canvas->PlaySelected();
        QTRY_VERIFY(m_pops.contains(QStringLiteral("Another operation on this wall is in progress. Try again when it ends.")));
        QTRY_VERIFY(!m_canvas->IsTaskRunning());
        SimControl::ClearFaults();
        QCOMPARE(PlayingPanes(), 0);

        m_canvas->PlaySelected();
        QTRY_VERIFY(!m_canvas->IsTaskRunning());
        // The panes of the two off-line cameras (A-Cam 02, Loading Bay
        // Camera) are refused; they show why on the pane.
        QCOMPARE(PlayingPanes(), playing - 2);
    }

    // On the controller's wall, whose windows lie in layers and may lock.
    void lockingAndUnlockingEveryWindow()
    {
        CVideoWallInfo wall;
        QCOMPARE(svc()->VideoWallGetWall(WallTest::kControlRoom, wall), 0);
        CADUCapability cap;
        SVC_VERIFY(svc()->VideoWallGetCap(wall, cap));
        WallScene canvas(true);
        canvas.resize(900, 520);
        canvas.SetWall(wall, cap);
        canvas.RefreshCurScene();
        QVERIFY(!canvas.GetScreens().isEmpty());
        int changed = 0;
        connect(&canvas, &WallScene::select_changed, this, [&changed] { ++changed; });
        canvas.LockAllWindows();
        CVideoWallScene scene;
        SVC_VERIFY(svc()->VideoWallGetCurScene(WallTest::kControlRoom, 0, scene));
        for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
            QVERIFY(wnd.bLocked);
        canvas.UnlockAllWindows();
        SVC_VERIFY(svc()->VideoWallGetCurScene(WallTest::kControlRoom, 0, scene));
        for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
            QVERIFY(!wnd.bLocked);
        QVERIFY(changed >= 2);
    }
};

} // namespace WallBatchTests

using WallBatchTests::TestWallBatch;
CORVANE_TEST(TestWallBatch)
#include "tst_wallbatch.moc"
