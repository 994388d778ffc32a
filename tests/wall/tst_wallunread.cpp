// The wall page when the service cannot read the wall's scene: the error
// pops up, the canvas says it could not read instead of passing for an
// empty wall, and no edit or save goes over the windows it does not know.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "core/txterrcode.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wall_operateform.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtTest/QtTest>

namespace WallUnreadTests {

using namespace WallTest;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QList<int> StoredWindows(WALL_ID lWallId)
{
    std::list<CVideoWallSceneWndBean> wnds;
    if (svc()->VideoWallGetSceneWndList(lWallId, wnds) != 0) {
        QTest::qFail("the stored windows could not be read", __FILE__, __LINE__);
        return {};
    }
    QList<int> ids;
    for (const CVideoWallSceneWndBean& w : wnds)
        ids << w.nWndId;
    std::sort(ids.begin(), ids.end());
    return ids;
}

int Calls(const char* szOp)
{
    int n = 0;
    for (const SimControl::CallRecord& r : SimControl::CallLog())
        n += r.strOp == szOp ? 1 : 0;
    return n;
}

const int kReadFault = SVC_ERR_DB_OPERATION_FAILED;

class TestWallUnread : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }
    void cleanup() { SimControl::ClearFaults(); }

    // The page opens on a wall whose scene cannot be read: the error, the
    // canvas's note, and Save Scene writes nothing.
    void pageShowsTheErrorAndSavesNothing()
    {
        const QList<int> stored = StoredWindows(kLobbyWall);
        QVERIFY(!stored.isEmpty());
        PopCapture pops;
        SimControl::FailNext("VideoWallGetCurScene", kReadFault, 1000);
        WallOperateForm page;
        page.resize(1200, 700);
        page.InitPage();
        page.show();
        SimControl::ClearFaults();
        WallScene* canvas = page.GetCanvas();
        QVERIFY(canvas);
        QCOMPARE(canvas->GetWallInfo().lWallId, kLobbyWall);
        QVERIFY(canvas->SceneUnread());
        QVERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(kReadFault)));

        pops.Clear();
        SimControl::ClearCallLog();
        page.OnSaveScene();
        QVERIFY(pops.Popped(WallScene::UnreadText()));
        QCOMPARE(Calls("VideoWallSaveScene"), 0);
        QCOMPARE(StoredWindows(kLobbyWall), stored);

        // Read again, the canvas shows the stored windows and takes edits.
        canvas->RefreshCurScene();
        QVERIFY(!canvas->SceneUnread());
        QVERIFY(WaitFor([&] { return canvas->GetScreens().size() == stored.size(); }));
    }

    // Every edit of the windows is refused on an unread canvas, and the
    // stored windows stay as they were.
    void editsRefused_data()
    {
        QTest::addColumn<int>("edit");
        QTest::newRow("split") << 0;
        QTest::newRow("open a window") << 1;
        QTest::newRow("delete the windows") << 2;
        QTest::newRow("move a window") << 3;
    }
    void editsRefused()
    {
        QFETCH(int, edit);
        const QList<int> stored = StoredWindows(kLobbyWall);
        QScopedPointer<WallScene> holder;
        SimControl::FailNext("VideoWallGetCurScene", kReadFault);
        PopCapture pops;
        WallScene* canvas = LoadCanvas(holder, kLobbyWall);
        QVERIFY(canvas->SceneUnread());
        QVERIFY(pops.Popped(TxtErrCode::GetInstance()->GetErrText(kReadFault)));
        pops.Clear();
        SimControl::ClearCallLog();
        QRect area(0, 0, kUnits, kUnits);
        CVideoWallSceneWndInfo moved;
        moved.nWndId = stored.value(0);
        moved.nLeft = 0;
        moved.nTop = 0;
        moved.nRight = kUnits / 2;
        moved.nBottom = kUnits / 2;
        switch (edit) {
        case 0: canvas->OnSplitScene(VIDEO_LAYOUT_4); break;
        case 1: QVERIFY(!canvas->OpenWindow(area, -1, true)); break;
        case 2: QVERIFY(!canvas->DeleteWindows()); break;
        case 3: canvas->ApplyScreenEdit(moved, true); break;
        }
        QVERIFY(pops.Popped(WallScene::UnreadText()));
        QCOMPARE(Calls("VideoWallAddSceneWnd") + Calls("VideoWallAddSceneWnds") + Calls("VideoWallDelSceneWnd")
                     + Calls("VideoWallEditSceneWnd"),
                 0);
        QCOMPARE(StoredWindows(kLobbyWall), stored);
    }
};

CORVANE_TEST(TestWallUnread)

} // namespace WallUnreadTests

#include "tst_wallunread.moc"
