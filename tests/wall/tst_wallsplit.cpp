// Splitting a wall into windows by a layout or a rows x columns grid (with
// the delete or the add refused), renumbering windows by position, and
// resources dropped on an empty screen of the canvas.
#include "testenv.h"
#include "testmain.h"
#include "testwait.h"
#include "answermodal.h"
#include "walltest.h"

#include "widgets/pop_info.h"
#include "framework/dragpayload.h"
#include "framework/treemodel.h"
#include "wall/canvas/customwall.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "widgets/custombtn.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtTest/QtTest>

using namespace WallTest;

namespace WallSplitTests {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QList<QRect> StoredAreas(WALL_ID wall)
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(wall, 0, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    QList<QRect> areas;
    for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
        areas << wnd.Area();
    std::sort(areas.begin(), areas.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return areas;
}

QMap<int, int> StoredNumbers(WALL_ID wall)
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(wall, 0, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    QMap<int, int> numbers;
    for (const CVideoWallSceneWndBean& wnd : scene.listWnd)
        numbers[wnd.nWndId] = wnd.nWndNo;
    return numbers;
}

// Delivers a drop at a canvas point the way a finished drag does.
bool DropOn(WallScene* scene, const QPoint& pos, QMimeData* data)
{
    QDragEnterEvent enter(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scene, &enter);
    const bool entered = enter.isAccepted();
    if (entered) {
        QDropEvent drop(pos, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(scene, &drop);
    }
    delete data;
    return entered;
}

class TestWallSplit : public QObject
{
    Q_OBJECT
private:
    QWidget* m_pMain = nullptr;
    QStringList m_shown;
    QScopedPointer<WallScene> m_scene;

    WallScene* Load(WALL_ID wallId) { return LoadCanvas(m_scene, wallId); }

    // A wall held only on the canvas (local editing), 2 x 2 screens of
    // 1920 x 1080 in a 1000 x 1000 canvas, on the site's controller.
    WallScene* LocalWall(int nType, int nMaxWnd, int nMinW = 0, int nMinH = 0)
    {
        m_scene.reset(new WallScene(false));
        m_scene->SetOperateMode(WallScene::OperateLocal);
        m_scene->resize(1000, 1000);
        // A controller shares its window maximum among its 9 outputs by
        // the 4 screens bound.
        CADUCapability cap = Capability(3, true, true, nType == 1 ? nMaxWnd * 9 / 4 : nMaxWnd);
        cap.nMinWndWidth = nMinW;
        cap.nMinWndHeight = nMinH;
        m_scene->SetWall(Wall(2, 2, nType, kController), cap);
        if (m_scene->GetCapability().nMaxWnd != nMaxWnd)
            qWarning("window maximum %d", m_scene->GetCapability().nMaxWnd);
        return m_scene.data();
    }

    QStringList Numbers() const
    {
        QStringList out;
        for (WallScreen* s : m_scene->GetScreens())
            out << QStringLiteral("%1@%2,%3").arg(s->GetWndRecord().nWndNo).arg(s->GetWndRecord().nLeft).arg(s->GetWndRecord().nTop);
        return out;
    }

private slots:
    void initTestCase() { m_pMain = CatchPops(this, m_shown); }
    void cleanupTestCase()
    {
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
        if (m_scene)
            QTRY_VERIFY(!m_scene->IsTaskRunning());
        m_scene.reset();
        SimControl::ClearFaults();
    }

    // The cells of a layout laid over the drawn wall, in pattern order;
    // neighbours share their border coordinate.
    void layoutPatternsOverTheWholeWall()
    {
        WallScene* scene = LocalWall(1, 64);
        QCOMPARE(scene->GetDrawnWidth(), 1000);
        QCOMPARE(scene->GetDrawnHeight(), 562);
        scene->OnSplitScene(VIDEO_LAYOUT_4);
        QCOMPARE(scene->GetScreens().size(), 4);
        const QList<QRect> expected{QRect(QPoint(0, 0), QPoint(10080, 10080)), QRect(QPoint(10080, 0), QPoint(20160, 10080)),
                                    QRect(QPoint(0, 10080), QPoint(10080, 20160)), QRect(QPoint(10080, 10080), QPoint(20160, 20160))};
        for (int i = 0; i < 4; ++i) {
            const CVideoWallSceneWndBean& rec = scene->GetScreens().at(i)->GetWndRecord();
            QCOMPARE(rec.Area(), expected.at(i));
            QCOMPARE(rec.nWndNo, i + 1);
            QCOMPARE(rec.bLocked, 1);
        }

        struct Case
        {
            int layout;
            int windows;
        };
        for (const Case& c : {Case{VIDEO_LAYOUT_4_2, 4}, Case{VIDEO_LAYOUT_32, 32}, Case{VIDEO_LAYOUT_13, 13}}) {
            scene->OnSplitScene(c.layout);
            QCOMPARE(scene->GetScreens().size(), c.windows);
        }
        // Layout 18: rows 5 and 6 of 7 hold 14 single cells at the end.
        const QRect last = scene->GetScreens().last()->GetWndRecord().Area();
        QCOMPARE(last.right(), scene->GetMaxXPos());
        QCOMPARE(last.bottom(), scene->GetMaxYPos());
        scene->OnSplitScene(VIDEO_LAYOUT_4_2);
        // Full-height left column, 2 x 2 block top right, two small windows.
        QCOMPARE(scene->GetScreens().at(0)->GetWndRecord().nBottom, scene->GetMaxYPos());
        QCOMPARE(scene->GetScreens().at(1)->GetWndRecord().nLeft, scene->GetScreens().at(0)->GetWndRecord().nRight);

        // No pattern (5, above 21): nothing changes, nothing is said.
        for (int layout : {5, 22, 40}) {
            scene->OnSplitScene(layout);
            QCOMPARE(scene->GetScreens().size(), 4);
        }
        QVERIFY(m_shown.isEmpty());
    }

    void limitsOfTheSplit()
    {
        // 64 panes on a controller of 36 windows: refused before any delete.
        WallScene* scene = LocalWall(1, 36, 192, 108);
        scene->OnSplitScene(VIDEO_LAYOUT_4);
        scene->OnSplitScene(VIDEO_LAYOUT_64);
        QCOMPARE(scene->GetScreens().size(), 4);
        QTRY_COMPARE(m_shown, QStringList{QStringLiteral("No more windows allowed.")});

        // Rows x columns whose product exceeds the maximum keeps the windows.
        LocalWall(1, 8, 192, 108)->OnSplitScene(VIDEO_LAYOUT_4);
        m_shown.clear();
        AnswerModal<CustomWall>([](CustomWall* dlg) {
            dlg->RowEdit()->setText(QStringLiteral("3"));
            dlg->ColumnEdit()->setText(QStringLiteral("3"));
            QTest::mouseClick(dlg->findChild<CustomMainBtn*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        m_scene->OnSplitScene(VIDEO_LAYOUT_M_N);
        QCOMPARE(m_scene->GetScreens().size(), 4);
        QTRY_COMPARE(m_shown, QStringList{QStringLiteral("The number of windows exceeds the upper limit.")});

        // Accepted: rows x columns windows row by row.
        AnswerModal<CustomWall>([](CustomWall* dlg) {
            dlg->RowEdit()->setText(QStringLiteral("2"));
            dlg->ColumnEdit()->setText(QStringLiteral("3"));
            QTest::mouseClick(dlg->findChild<CustomMainBtn*>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        m_scene->OnSplitScene(VIDEO_LAYOUT_M_N);
        QCOMPARE(m_scene->GetScreens().size(), 6);
        QCOMPARE(m_scene->GetScreens().at(3)->GetWndRecord().nLeft, 0);
        QCOMPARE(m_scene->GetScreens().at(3)->GetWndRecord().nTop, 10080);

        // Without a minimum window size no dialog opens and nothing changes.
        LocalWall(1, 64)->OnSplitScene(VIDEO_LAYOUT_4);
        m_scene->OnSplitScene(VIDEO_LAYOUT_M_N);
        QCOMPARE(m_scene->GetScreens().size(), 4);
    }

    void customSplitDialogChecksItsFields()
    {
        CustomWall dlg(2, 3, 1, 5);
        QCOMPARE(dlg.RowEdit()->text(), QStringLiteral("2"));
        dlg.ColumnEdit()->clear();
        dlg.show();
        QTest::mouseClick(dlg.findChild<CustomMainBtn*>(QStringLiteral("btnOk")), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QTRY_VERIFY(m_shown.contains(QStringLiteral("The row or column cannot be empty.")));
        // A maximum of 1 lets the field take only 1.
        dlg.RowEdit()->setText(QStringLiteral("7"));
        dlg.RowEdit()->OnEditEnd();
        int rows = 0, cols = -1;
        dlg.GetRowColumn(rows, cols);
        QCOMPARE(rows, 1);
        QCOMPARE(cols, 0);
    }

    // Against the service: a refused delete opens nothing over the old
    // windows; a refused add brings the old windows back.
    void refusedSplitKeepsTheWall()
    {
        WallScene* scene = Load(kControlRoom);
        const QList<QRect> before = StoredAreas(kControlRoom);
        QCOMPARE(before.size(), 4);

        SimControl::FailNext("VideoWallDelSceneWnd", SVC_ERR_FAILED);
        scene->OnSplitScene(VIDEO_LAYOUT_9);
        QCOMPARE(scene->GetScreens().size(), 4);
        QCOMPARE(StoredAreas(kControlRoom), before);
        QTRY_COMPARE(m_shown.size(), 1);

        SimControl::FailNext("VideoWallAddSceneWnds", SVC_ERR_FAILED);
        scene->OnSplitScene(VIDEO_LAYOUT_9);
        QCOMPARE(StoredAreas(kControlRoom), before);
        QCOMPARE(scene->GetScreens().size(), 4);
        QList<QRect> shown;
        for (WallScreen* s : scene->GetScreens())
            shown << s->GetWndRecord().Area();
        for (const QRect& area : before)
            QVERIFY(shown.contains(area));
        QCOMPARE(int(scene->GetSceneRecord().listWnd.size()), 4);

        // Accepted: nine windows, stored and numbered 1..9.
        scene->OnSplitScene(VIDEO_LAYOUT_9);
        QCOMPARE(scene->GetScreens().size(), 9);
        QCOMPARE(StoredAreas(kControlRoom).size(), 9);
        // The last window ends at the wall's extent.
        QCOMPARE(StoredAreas(kControlRoom).last().bottomRight(), QPoint(30240, 30240));
    }

    void layoutChangeWithinTheWindowMaximum()
    {
        WallScene* scene = LocalWall(1, 16);
        scene->OnSplitScene(VIDEO_LAYOUT_4); // four windows of one pane
        WallScreen* first = scene->GetScreens().first();
        first->ChangeLayout(VIDEO_LAYOUT_9); // 12 panes now
        QCOMPARE(scene->GetPaneCount(), 12);
        WallScreen* second = scene->GetScreens().at(1);
        second->ChangeLayout(VIDEO_LAYOUT_4);
        QCOMPARE(scene->GetPaneCount(), 15);
        // 15 - 4 + 9 = 20 > 16.
        m_shown.clear();
        QVERIFY(!scene->OnSetLayout(second, VIDEO_LAYOUT_9));
        QTRY_VERIFY(m_shown.contains(QStringLiteral("No more windows allowed.")));
        QVERIFY(scene->OnSetLayout(second, VIDEO_LAYOUT_5));
        QVERIFY(!scene->OnSetLayout(nullptr, VIDEO_LAYOUT_1));
        // A decoder wall decides nothing here.
        QVERIFY(LocalWall(0, 1)->OnSetLayout(nullptr, VIDEO_LAYOUT_64));
    }

    void renumberByPosition()
    {
        // Local editing: (0,0) (10080,0) (0,10080) (5000,0) -> 1 3 4 2.
        WallScene* scene = LocalWall(1, 64);
        QList<QRect> areas{QRect(QPoint(0, 0), QPoint(4999, 4999)), QRect(QPoint(10080, 0), QPoint(15000, 4999)),
                           QRect(QPoint(0, 10080), QPoint(4999, 15000)), QRect(QPoint(5000, 0), QPoint(9999, 4999))};
        QVERIFY(scene->OpenWindows(areas, 1));
        scene->SortByPos();
        QCOMPARE(Numbers(), (QStringList{QStringLiteral("1@0,0"), QStringLiteral("3@10080,0"), QStringLiteral("4@0,10080"),
                                         QStringLiteral("2@5000,0")}));
        QCOMPARE(scene->GetSceneRecord().listWnd.back().nWndNo, 2);

        // A decoder wall keeps its numbers.
        WallScene* dc = LocalWall(0, 64);
        QVERIFY(dc->OpenWindows(areas, 1));
        dc->SortByPos();
        QCOMPARE(dc->GetScreens().at(1)->GetWndRecord().nWndNo, 2);
    }

    void renumberThroughTheService()
    {
        WallScene* scene = Load(kControlRoom);
        scene->OnSplitScene(VIDEO_LAYOUT_4);
        // Swap two numbers on the service behind the canvas's back.
        CVideoWallSceneWndBean a = scene->GetScreens().at(0)->GetWndRecord();
        CVideoWallSceneWndBean b = scene->GetScreens().at(3)->GetWndRecord();
        // Numbers are unique on a wall: through a free one.
        const int first = a.nWndNo, last = b.nWndNo;
        a.nWndNo = 99;
        QCOMPARE(svc()->VideoWallEditSceneWnd(kControlRoom, a), 0);
        b.nWndNo = first;
        QCOMPARE(svc()->VideoWallEditSceneWnd(kControlRoom, b), 0);
        a.nWndNo = last;
        QCOMPARE(svc()->VideoWallEditSceneWnd(kControlRoom, a), 0);
        scene->RefreshCurScene();

        // One window refused: the other is saved, the refusal is said.
        SimControl::FailNext("VideoWallEditSceneWnd", SVC_ERR_FAILED);
        scene->SortByPos();
        QTRY_VERIFY(!scene->IsTaskRunning());
        QTRY_COMPARE(m_shown.size(), 1);
        scene->SortByPos();
        QTRY_VERIFY(!scene->IsTaskRunning());
        const QMap<int, int> stored = StoredNumbers(kControlRoom);
        QCOMPARE(stored.value(a.nWndId), 1);
        QCOMPARE(stored.value(b.nWndId), 4);
        QCOMPARE(scene->FindScreen(a.nWndId)->GetWndRecord().nWndNo, 1);

        // Already in order: nothing is sent.
        SimControl::FailNext("VideoWallEditSceneWnd", SVC_ERR_FAILED);
        scene->SortByPos();
        QVERIFY(!scene->IsTaskRunning());
        QVERIFY(SimControl::WaitIdle(15000));
        TestWait::QueuedHandled();
        QCOMPARE(m_shown.size(), 1);
    }

    void dropOnAnEmptyScreen()
    {
        WallScene* scene = Load(kControlRoom);
        // Screen 9 (bottom right) has no decoder output.
        const QPoint unbound(scene->PosToScreenX(28000), scene->PosToScreenY(28000));
        QVERIFY(DropOn(scene, unbound, DragPayload::TreeNode(QVariant(qlonglong(Camera(kCounterCam))), 0, TREE_NODE_CHANNEL, {})));
        QCOMPARE(scene->GetScreens().size(), 4);
        QTRY_COMPARE(m_shown.size(), 1);
        QVERIFY(m_shown.first().startsWith(QStringLiteral("Window opening is not allowed on areas that are not bound")));

        // Devices and sequences are not taken.
        const QPoint free(scene->PosToScreenX(28500), scene->PosToScreenY(18000));
        QVERIFY(!DropOn(scene, free, DragPayload::TreeNode(QVariant(qlonglong(kCounterCam)), 1, TREE_NODE_DEVICE, {})));
        QVERIFY(!DropOn(scene, free, DragPayload::TreeNode(QVariant(qlonglong(3)), 0, TREE_NODE_SEQUENCE, {})));

        // A camera on screen 6: a window covering that screen plays it.
        QVERIFY(DropOn(scene, free, DragPayload::TreeNode(QVariant(qlonglong(Camera(kCounterCam))), 0, TREE_NODE_CHANNEL, {})));
        QCOMPARE(scene->GetScreens().size(), 5);
        WallScreen* opened = scene->GetSelScreen();
        QVERIFY(opened);
        QCOMPARE(opened->GetWndRecord().Area(), QRect(QPoint(20160, 10080), QPoint(30239, 20159)));
        WallPane* pane = opened->GetPanes().first();
        QTRY_VERIFY(!pane->IsTaskRunning());
        QCOMPARE(pane->GetLabelText(), QStringLiteral("Entrance Counter"));
        CVideoWallSceneWndBean stored;
        QCOMPARE(svc()->VideoWallGetSceneWnd(kControlRoom, opened->GetWndRecord().nWndId, stored), 0);
        QCOMPARE(stored.mapSubWnd.at(0).lChnId, Camera(kCounterCam));

        // While LED windows are shown, drops do nothing.
        scene->SetShowType(1);
        DropOn(scene, free, DragPayload::TreeNode(QVariant(qlonglong(Camera(kCounterCam))), 0, TREE_NODE_CHANNEL, {}));
        QCOMPARE(scene->GetScreens().size(), 5);
    }
};

} // namespace WallSplitTests

using WallSplitTests::TestWallSplit;
CORVANE_TEST(TestWallSplit)
#include "tst_wallsplit.moc"
