// The canvas against the service: windows opened, moved, resized, layered,
// locked, maximised and closed, each change sent first and a refused one
// leaving the canvas as it was; cameras dropped on panes; the alarming
// window remembered.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wall_operateform.h"

#include "wall/canvas/alarmjnwallini.h"
#include "widgets/pop_info.h"
#include "core/style_ids.h"
#include "core/style_sheet.h"
#include "framework/dragpayload.h"
#include "framework/treemodel.h"

#include "ServiceManager.h"
#include "SimControl.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

using namespace WallTest;

namespace WallCanvasTests {

// Works a wall canvas through calls, mouse events and drops, and after each change compares three
// things: the window's record, its geometry and what the service has stored. Load builds the
// canvas of one wall from the service's data and keeps it in the single scene member. Refusals are
// arranged with a one-time fault placed directly before the action, which is then often repeated
// to see it succeed. The last two tests turn the direction round: the change is made at the
// service, and the page or the canvas has to follow.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Reads the window back from the service, so a change made only on the canvas is noticed. qFail
// records a failure but does not leave the function, and QCOMPARE cannot be used here because its
// bare return does not fit a function with a result. After a failure the caller gets a record that
// was not filled.
CVideoWallSceneWndBean Stored(WALL_ID wall, int wndId)
{
    CVideoWallSceneWndBean wnd;
    if (const int rc = svc()->VideoWallGetSceneWnd(wall, wndId, wnd); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetSceneWnd answered %1").arg(rc)), __FILE__, __LINE__);
    return wnd;
}

// Counts the windows of the wall's current scene as stored, to be set against the canvas's own
// list.
int StoredCount(WALL_ID wall)
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(wall, 0, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    return int(scene.listWnd.size());
}

// sendEvent delivers at once and does not take ownership, so the event can live on the stack. For
// a move, button is NoButton and buttons holds what is pressed; for a release, buttons no longer
// contains the released one.
void SendMouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// What a drop delivers (Qt hands drop events only to a drag in progress).
bool Drop(WallPane* pane, QMimeData* data)
{
    const bool accepted = pane->DropData(data);
    // The data is deleted whether or not the pane accepted it, so callers pass a fresh object and
    // must not use it afterwards.
    delete data;
    return accepted;
}

// Each test gets a fresh service and an admin session, so window counts, layers and ids start from
// the same site data and the tests can run in any order.
class TestWallCanvas : public QObject
{
    Q_OBJECT
private:
    QWidget* m_pMain = nullptr;
    QStringList m_shown;
    // Holds one canvas at a time. A new Load deletes the previous one, and the window and pane
    // pointers taken from it die with it.
    QScopedPointer<WallScene> m_scene;

    // The canvas of a site wall, operating through the service.
    WallScene* Load(WALL_ID wallId)
    {
        CVideoWallInfo wall;
        if (const int rc = svc()->VideoWallGetWall(wallId, wall); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("VideoWallGetWall answered %1").arg(rc)), __FILE__, __LINE__);
        CADUCapability cap;
        if (const int rc = svc()->VideoWallGetCap(wall, cap); rc != 0)
            QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCap answered %1").arg(rc)), __FILE__, __LINE__);
        // The canvas must know its wall and capability before RefreshCurScene can ask for that
        // wall's scene. The new canvas is constructed before reset() deletes the old one, and the
        // pointer returned below stays owned by the member.
        m_scene.reset(new WallScene(true));
        m_scene->resize(900, 900);
        m_scene->SetWall(wall, cap);
        m_scene->RefreshCurScene();
        m_scene->show();
        return m_scene.data();
    }

private slots:
    void initTestCase()
    {
        m_pMain = new QWidget;
        m_pMain->resize(800, 600);
        PopInfo* pop = PopInfo::GetInstance();
        pop->pMainFrame = m_pMain;
        pop->SetIntervalForTest(1);
        // The texts are collected for the whole life of the test object; init empties the list, so
        // a test sees only its own messages.
        connect(pop, &PopInfo::already_show_msg, this, [this](PopMsg& msg) { m_shown << msg.strText; });
    }
    void cleanupTestCase()
    {
        m_scene.reset();
        // The message singleton outlives this class, so its pointer is cleared before the widget
        // is deleted.
        PopInfo::GetInstance()->pMainFrame = nullptr;
        delete m_pMain;
    }
    void init()
    {
        // Faults go first: one left over from an earlier test could otherwise hit the calls that
        // set up this one.
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_shown.clear();
    }
    void cleanup()
    {
        // The canvas is destroyed here and not left for the next Load, so it is gone before init
        // replaces the service under it.
        m_scene.reset();
        SimControl::ClearFaults();
    }

    void sceneAndScreensOfTheWall()
    {
        WallScene* scene = Load(kControlRoom);
        QCOMPARE(scene->GetScreens().size(), 4);
        // Four windows with 22 panes in all. The 16 belong to the last window, which the dragging
        // and dropping tests use.
        QCOMPARE(scene->GetPaneCount(), 4 + 1 + 1 + 16);
        // Windows stack by layer; the locked one cannot be dragged.
        QCOMPARE(scene->GetScreens().first()->GetWndRecord().nLayer, 11);
        WallScreen* input = scene->GetScreens().at(1);
        QVERIFY(input->IsFixed());
        QCOMPARE(input->GetPanes().front()->GetLabelText(), QStringLiteral("Input 1"));
        QCOMPARE(scene->GetScreens().front()->GetPanes().front()->GetLabelText(), QStringLiteral("Lobby PTZ Dome"));
        // A controller of 9 outputs with 8 screens bound decodes 64 x 8 / 9 panes.
        QCOMPARE(scene->GetCapability().nMaxWnd, 64 * 8 / 9);
        QCOMPARE(scene->GetScreenCaption(Channel(kController, CHN_TYPE_DECODE_OUT, 1)), QStringLiteral("Control Room Controller:Output 1"));

        // Replaces the control room's canvas, so the local pointer scene is dead from here on and
        // the member is used instead.
        Load(kLobbyWall);
        // The off-line camera's pane says why it shows nothing.
        WallPane* offline = m_scene->GetScreens().last()->GetPanes().front();
        QCOMPARE(offline->GetLabelText(), QStringLiteral("Loading Bay Camera:Camera offline."));
    }

    // Beneath the windows each physical screen is a cell of its state's
    // colour in a black frame with its caption; panes that show no text
    // carry no label of their own.
    void screensAsPainted()
    {
        WallScene* scene = Load(kControlRoom);
        QImage image(scene->size(), QImage::Format_RGB32);
        // White is a background the canvas did not paint, so a spot it leaves out fails the colour
        // checks.
        image.fill(Qt::white);
        // DrawWindowBackground without DrawChildren leaves out the windows, which are child
        // widgets and would cover the cells.
        scene->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QColor online(StyleSheet::GetInstance()->GetStyle(STYLE_WALL_CANVAS));
        const QColor offline(StyleSheet::GetInstance()->GetStyle(STYLE_WALL_SCREEN_OFF));
        // With equal colours the cell checks below could not tell one state from the other.
        QVERIFY(online != offline);
        int shownOnline = 0, shownOffline = 0;
        for (const WallScreenArea& area : scene->GetScreenAreas()) {
            const QRect cell = scene->ScreenCell(area);
            const QString caption = scene->ScreenCellCaption(area);
            // The state is derived from the caption: any text other than these two counts as on
            // line.
            const bool on = caption != QStringLiteral("Not Bound") && caption != QStringLiteral("Channel Offline");
            (on ? shownOnline : shownOffline) += 1;
            // Away from the drag hint at the top of the canvas.
            QCOMPARE(QColor(image.pixel(cell.left() + 2, cell.bottom() - 2)), on ? online : offline);
            // Neighbours share an edge: the left and top ones are each cell's own.
            for (const QPoint& edge : {QPoint(cell.left(), cell.center().y()), QPoint(cell.left() + 2, cell.top())})
                QCOMPARE(QColor(image.pixel(edge)), QColor(Qt::black));
            // The caption: pixels of neither the fill nor the frame along the middle.
            int text = 0;
            // The scan leaves out the frame columns at both ends and follows the cell's middle
            // row, which the caption crosses. Pixels blended at the edges of letters count as text
            // too.
            for (int x = cell.left() + 1; x < cell.right(); ++x) {
                const QColor c(image.pixel(x, cell.center().y()));
                text += c != (on ? online : offline) && c != QColor(Qt::black) ? 1 : 0;
            }
            QVERIFY2(text > 0, qPrintable(caption));
        }
        // Guards against an empty list of areas, with which the loop above would pass without
        // checking anything.
        QVERIFY(shownOnline > 0);
        for (WallScreen* window : scene->GetScreens())
            for (WallPane* pane : window->GetPanes())
                QCOMPARE(pane->findChild<QLabel*>(QStringLiteral("LabWallPane")) != nullptr, !pane->GetLabelText().isEmpty());
    }

    void openRefusedThenOpened()
    {
        WallScene* scene = Load(kControlRoom);
        // GetTopLayer gives the layer the next window will receive, not the highest one in use.
        const int layer = scene->GetTopLayer();
        SimControl::FailNext("VideoWallAddSceneWnd", 2094);
        QRect area(QPoint(21000, 21000), QPoint(29000, 29000));
        QVERIFY(!scene->OpenWindow(area, kController, false));
        QCOMPARE(scene->GetScreens().size(), 4);
        // The refused window must not consume a layer number, or the layers of canvas and service
        // would drift apart with each failure.
        QCOMPARE(scene->GetTopLayer(), layer);
        QCOMPARE(StoredCount(kControlRoom), 4);
        // The message appears later than the failed call returns, so it has to be waited for.
        QVERIFY(WaitFor([&] { return !m_shown.isEmpty(); }));
        QCOMPARE(m_shown.last(), QStringLiteral("Failure. Too many windows overlap."));

        // Right-drag over screens 1 to 2 opens a window there, snapped.
        const QPoint from(scene->PosToScreenX(300), scene->PosToScreenY(20400));
        // The drag is planned in wall units and converted to pixels, so it hits the same screens
        // whatever the size of the canvas.
        const QPoint to(scene->PosToScreenX(18000), scene->PosToScreenY(28000));
        SendMouse(scene, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        SendMouse(scene, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::RightButton);
        SendMouse(scene, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
        SendMouse(scene, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
        QCOMPARE(scene->GetScreens().size(), 5);
        WallScreen* opened = scene->GetSelScreen();
        QVERIFY(opened);
        // Snapping pulls the start at 300, 20400 out to 0, 20160, so the window begins where the
        // screen does and not where the button went down.
        QCOMPARE(opened->GetWndRecord().nLeft, 0);
        QCOMPARE(opened->GetWndRecord().nTop, 20160);
        // The new window takes the number read at the start, and the counter then moves on by one.
        // The refused attempt in between left no gap.
        QCOMPARE(opened->GetWndRecord().nLayer, layer);
        QCOMPARE(scene->GetTopLayer(), layer + 1);
        QCOMPARE(Stored(kControlRoom, opened->GetWndRecord().nWndId).Area(), opened->GetWndRecord().Area());
    }

    void moveAndResizeThroughTheFrame()
    {
        WallScene* scene = Load(kControlRoom);
        WallScreen* wnd = scene->GetScreens().last(); // screens 7 and 8, 16 panes
        const int id = wnd->GetWndRecord().nWndId;
        const QRect before = wnd->GetWndRecord().Area();

        // A move the service refuses puts the window back.
        SimControl::FailNext("VideoWallEditSceneWnd", 2);
        const QPoint body(wnd->width() / 2, wnd->height() / 2);
        // The move without a button lets the window find out what lies under the pointer before
        // the press, just as a real pointer would; the resize below checks the grab zone right
        // after such a move.
        SendMouse(wnd, QEvent::MouseMove, body, Qt::NoButton, Qt::NoButton);
        SendMouse(wnd, QEvent::MouseButtonPress, body, Qt::LeftButton, Qt::LeftButton);
        SendMouse(wnd, QEvent::MouseMove, body + QPoint(0, -60), Qt::NoButton, Qt::LeftButton);
        SendMouse(wnd, QEvent::MouseButtonRelease, body + QPoint(0, -60), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(wnd->GetWndRecord().Area(), before);
        QCOMPARE(Stored(kControlRoom, id).Area(), before);
        // The geometry is compared as well, since the drag has already moved the widget on screen
        // by the time the service refuses.
        QCOMPARE(wnd->geometry(), scene->PosRectToScreen(before));

        // Accepted: moved up by whole units, snapped to the screen edge.
        SendMouse(wnd, QEvent::MouseMove, body, Qt::NoButton, Qt::NoButton);
        SendMouse(wnd, QEvent::MouseButtonPress, body, Qt::LeftButton, Qt::LeftButton);
        SendMouse(wnd, QEvent::MouseMove, body + QPoint(0, -299), Qt::NoButton, Qt::LeftButton);
        SendMouse(wnd, QEvent::MouseButtonRelease, body + QPoint(0, -299), Qt::LeftButton, Qt::NoButton);
        const QRect moved = Stored(kControlRoom, id).Area();
        // An unchanged width shows that the drag from the middle moved the window and did not
        // resize it.
        QCOMPARE(moved.width(), before.width());
        QVERIFY(moved.top() < before.top());
        QCOMPARE(wnd->GetWndRecord().Area(), moved);

        // Resized from its right edge.
        const QPoint edge(wnd->width() - 2, wnd->height() / 2);
        // Taken from the window's present size, two pixels inside its right side, where the zone
        // must be the right edge.
        SendMouse(wnd, QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
        QCOMPARE(wnd->GrabZone(), int(WallPaneBase::ZoneRight));
        SendMouse(wnd, QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
        SendMouse(wnd, QEvent::MouseMove, edge + QPoint(-100, 0), Qt::NoButton, Qt::LeftButton);
        SendMouse(wnd, QEvent::MouseButtonRelease, edge + QPoint(-100, 0), Qt::LeftButton, Qt::NoButton);
        const QRect resized = Stored(kControlRoom, id).Area();
        QCOMPARE(resized.left(), moved.left());
        // The margin of 1000 units keeps a small shift caused by rounding or snapping from passing
        // as a resize.
        QVERIFY(resized.right() < moved.right() - 1000);
        QCOMPARE(wnd->GetWndRecord().Area(), resized);
    }

    void layerLockMaximiseAndClose()
    {
        WallScene* scene = Load(kControlRoom);
        WallScreen* first = scene->GetScreens().first();
        const int id = first->GetWndRecord().nWndId;
        // Kept as an id because raising the first window reorders the list, after which index 2
        // means another window.
        const int overlapId = scene->GetScreens().at(2)->GetWndRecord().nWndId;
        const int top = scene->GetTopLayer();

        // A refused raise keeps the layer and does not use up the next one.
        SimControl::FailNext("VideoWallSetLayer", 3);
        first->ToTop();
        QCOMPARE(first->GetWndRecord().nLayer, 11);
        QCOMPARE(scene->GetTopLayer(), top);
        first->ToTop();
        // The second attempt gets exactly the number the refused one did not use.
        QCOMPARE(first->GetWndRecord().nLayer, top);
        QCOMPARE(Stored(kControlRoom, id).nLayer, top);
        // The list runs from the bottom layer to the top, so the raised window moves from first to
        // last.
        QCOMPARE(scene->GetScreens().last(), first);

        SimControl::FailNext("VideoWallSetLocked", 3);
        // SetLocked toggles. The refused call leaves the window unlocked, the next one locks it,
        // and the third releases it again for the steps that follow.
        first->SetLocked();
        QVERIFY(!first->GetWndRecord().bLocked);
        first->SetLocked();
        QVERIFY(first->GetWndRecord().bLocked);
        QVERIFY(first->IsFixed());
        QCOMPARE(Stored(kControlRoom, id).bLocked, 1);
        first->SetLocked();

        // A one-pane window fills the screens it touches.
        WallScreen* single = scene->FindScreen(overlapId);
        QVERIFY(single->GetWndRecord().nLayout == VIDEO_LAYOUT_1);
        scene->ToggleMaximize(single);
        // The state is 2 while the window is maximised and 0 after the second toggle, and the
        // service must hold the same value.
        QCOMPARE(single->GetWndRecord().nFullScreenState, 2);
        QCOMPARE(Stored(kControlRoom, single->GetWndRecord().nWndId).nFullScreenState, 2);
        // The widget covers the whole screens its area touches, not just the area in the record.
        QCOMPARE(single->geometry(), scene->PosRectToScreen(scene->ExpandToScreens(single->GetWndRecord().Area())));
        scene->ToggleMaximize(single);
        QCOMPARE(single->GetWndRecord().nFullScreenState, 0);

        // Closing: refused, the window stays; accepted, it goes.
        SimControl::FailNext("VideoWallDelSceneWnd", 3);
        first->OnClose();
        QCOMPARE(scene->GetScreens().size(), 4);
        QVERIFY(scene->FindScreen(id));
        first->OnClose();
        QCOMPARE(scene->GetScreens().size(), 3);
        // From here on the window is looked up by its id, since the pointer may no longer be used
        // once the closing was accepted.
        QVERIFY(!scene->FindScreen(id));
        QCOMPARE(StoredCount(kControlRoom), 3);

        scene->DeleteWindows();
        QVERIFY(scene->GetScreens().isEmpty());
        QCOMPARE(StoredCount(kControlRoom), 0);
    }

    void droppingCameras()
    {
        WallScene* scene = Load(kControlRoom);
        WallScreen* big = scene->GetScreens().last();
        WallPane* pane = big->GetPanes().at(7);
        QVERIFY(Drop(pane, DragPayload::TreeNode(QVariant(qlonglong(Camera(kCounterCam))), 0, TREE_NODE_CHANNEL, {})));
        // The drop only starts a task; label and play type are settled when it has ended.
        QVERIFY(WaitFor([&] { return !pane->IsTaskRunning(); }));
        QCOMPARE(pane->GetLabelText(), QStringLiteral("Entrance Counter"));
        QCOMPARE(pane->GetWndInfo().nPlayType, int(WND_PLAY_TYPE_WALL_LIVE));
        // The map is keyed by the pane's index, and at() throws if the service stored nothing for
        // pane 7.
        QCOMPARE(Stored(kControlRoom, big->GetWndRecord().nWndId).mapSubWnd.at(7).lChnId, Camera(kCounterCam));

        // An off-line camera: the label says so and nothing plays.
        WallPane* other = big->GetPanes().at(8);
        Drop(other, DragPayload::TreeNode(QVariant(qlonglong(Camera(kLoadingBay))), 0, TREE_NODE_CHANNEL, {}));
        QVERIFY(WaitFor([&] { return !other->IsTaskRunning(); }));
        QCOMPARE(other->GetLabelText(), QStringLiteral("Loading Bay Camera:Camera offline."));
        QCOMPARE(other->GetWndInfo().nPlayType, 0);
        // A small pane shortens its label in the middle and keeps it whole
        // in the tool tip; made wide again, it shows it whole.
        const QString whole = other->GetLabelText();
        auto* label = other->findChild<QLabel*>(QStringLiteral("LabWallPane"));
        QVERIFY(label);
        const QSize before = other->size();
        other->resize(60, 60);
        // GetLabelText gives the full text whatever the size of the pane; the shortening concerns
        // only what the QLabel displays.
        QCOMPARE(other->GetLabelText(), whole);
        QVERIFY(label->text().startsWith(QStringLiteral("L")) && label->text().endsWith(QStringLiteral(".")));
        // U+2026 is the ellipsis. With the first letter and the final full stop still there, it
        // must stand between them.
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= 60 - 18);
        QVERIFY(label->toolTip().contains(whole));
        // Measured in the label's own font with some room to spare, so the width suits whatever
        // font the platform supplies.
        other->resize(label->fontMetrics().horizontalAdvance(whole) + 40, 60);
        QCOMPARE(label->text(), whole);
        other->resize(before);
        // The off-line camera left no entry at all for pane 8. A pane that played and was closed
        // differs: its entry remains with channel 0, as the end of this test shows.
        QCOMPARE(Stored(kControlRoom, big->GetWndRecord().nWndId).mapSubWnd.count(8), size_t(0));

        // Checked channels spread over the panes from the one dropped on, in
        // one batch of the canvas.
        const QList<qint64> checked{Camera(kNvrA, 10), Camera(kNvrA, 11), Camera(kNvrA, 12)};
        // Panes 13, 14 and 15 are the last of the 16, so the three channels just fill the window
        // and none goes on to another.
        Drop(big->GetPanes().at(13), DragPayload::CheckedChannels(checked));
        // The batch belongs to the canvas, so the wait is on the canvas and not on the pane that
        // took the drop.
        QVERIFY(WaitFor([&] { return !big->GetScene()->IsTaskRunning(); }));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(big->GetPanes().at(13 + i)->GetWndInfo().lChnId, CHN_ID(checked[i]));

        // Data without the drag's properties (from outside) is refused.
        auto* foreign = new QMimeData;
        // The text is a valid channel number, so a refusal can only come from the missing
        // properties and not from the content.
        foreign->setText(QString::number(Camera(kCounterCam)));
        QVERIFY(!Drop(big->GetPanes().at(9), foreign));
        QVERIFY(!big->GetPanes().at(9)->IsTaskRunning());
        QCOMPARE(big->GetPanes().at(9)->GetWndInfo().lChnId, 0LL);

        // Stopping and closing a pane unbinds it on the wall.
        pane->OnClose();
        // Closing a pane empties it but keeps the window: channel 0 stands for no channel, both
        // here and in the stored entry.
        QCOMPARE(pane->GetWndInfo().lChnId, 0LL);
        QCOMPARE(Stored(kControlRoom, big->GetWndRecord().nWndId).mapSubWnd.at(7).lChnId, 0LL);
        QCOMPARE(pane->GetLabelText(), QString());
    }

    void theAlarmingWindowSurvivesARestart()
    {
        WallScene* scene = Load(kControlRoom);
        WallScreen* wnd = scene->GetScreens().at(2);
        const int id = wnd->GetWndRecord().nWndId;
        // The role outlives the canvas that set it, so a mark from earlier is cleared before a new
        // one is given.
        scene->ClearAlarmWnds();
        wnd->SetAlarmWnd(true);
        QVERIFY(wnd->IsAlarmWnd());

        // Another canvas (a restarted client) finds it again.
        Load(kControlRoom);
        // Only the id carries over: scene and wnd were deleted by the Load above, and the window
        // found here is a new object.
        QVERIFY(m_scene->FindScreen(id)->IsAlarmWnd());
        QVERIFY(!m_scene->GetScreens().first()->IsAlarmWnd());
        // Closing another, selected window keeps the role where it is.
        WallScreen* other = m_scene->GetScreens().first();
        // The window is selected first, so that closing it also clears the selection, which must
        // not take the alarm role with it.
        other->onPaneSelected(other->GetPanes().front(), false);
        QCOMPARE(m_scene->GetSelScreen(), other);
        other->OnClose();
        Load(kControlRoom);
        QVERIFY(m_scene->FindScreen(id)->IsAlarmWnd());

        // Another operator has his own alarming window (none).
        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(TestEnv::Login("manager"), 0);
        Load(kControlRoom);
        QVERIFY(!m_scene->FindScreen(id)->IsAlarmWnd());
        // The manager cancels a role he does not have. The admin's mark must survive that, as the
        // next login checks.
        m_scene->FindScreen(id)->CancelAlarmWnd();
        SVC_VERIFY(svc()->SessionLogout());
        QCOMPARE(TestEnv::Login("admin"), 0);
        Load(kControlRoom);
        QVERIFY(m_scene->FindScreen(id)->IsAlarmWnd());
        // Cancelled by its owner and then loaded once more, which shows that the removal is kept
        // and not just applied to the living canvas.
        m_scene->FindScreen(id)->CancelAlarmWnd();
        Load(kControlRoom);
        QVERIFY(!m_scene->FindScreen(id)->IsAlarmWnd());
    }

    void thePageFollowsTheService()
    {
        WallOperateForm page;
        page.resize(1200, 700);
        page.InitPage();
        page.show();
        WallScene* canvas = page.GetCanvas();
        QCOMPARE(canvas->GetWallInfo().lWallId, kLobbyWall);
        QCOMPARE(canvas->GetScreens().size(), 4);

        // Another client closes a window: the page's canvas follows.
        const int closed = canvas->GetScreens().first()->GetWndRecord().nWndId;
        // The window is closed directly at the service and not through the page, so the page can
        // learn of it only from the notification.
        std::list<CBatchTaskResult> items{CBatchTaskResult(closed, 0)};
        QCOMPARE(svc()->VideoWallDelSceneWnd(kLobbyWall, items), 0);
        QVERIFY(WaitFor([&] {
            SimControl::WaitIdle(100);
            return canvas->GetScreens().size() == 3;
        }));

        // The decoder goes off line: its panes say so.
        QCOMPARE(SimControl::SetDeviceStatus(kDecoder, 2005), 0);
        // Fetched after the deletion, when the former second window has become the first; a pane
        // taken earlier could belong to the closed one.
        WallPane* ptz = canvas->GetScreens().first()->GetPanes().front();
        QVERIFY(WaitFor([&] {
            SimControl::WaitIdle(100);
            return ptz->GetLabelText() == QStringLiteral("Lobby PTZ Dome:Decoding device offline.");
        }));
        // The state of the decoder shows in two places, the pane's label and the caption of the
        // physical screen, and both must follow.
        QCOMPARE(canvas->GetScreenCaption(Channel(kDecoder, CHN_TYPE_DECODE_OUT, 2)), QStringLiteral("Channel Offline"));
        // Status 0 puts the device back on line, and the label must lose its reason again without
        // a reload.
        QCOMPARE(SimControl::SetDeviceStatus(kDecoder, 0), 0);
        QVERIFY(WaitFor([&] {
            SimControl::WaitIdle(100);
            return ptz->GetLabelText() == QStringLiteral("Lobby PTZ Dome");
        }));
    }

    void windowEventsKeepTheCanvasInStep()
    {
        WallScene* scene = Load(kControlRoom);
        CVideoWallSceneWndInfo added;
        added.nLeft = 1000;
        added.nTop = 21000;
        added.nRight = 9000;
        added.nBottom = 28000;
        // The service fills in nWndId, by which the window is named from here on. The canvas is
        // then told by hand, so each return value can be checked.
        QCOMPARE(svc()->VideoWallAddSceneWnd(kControlRoom, added), 0);
        // The second argument is 0 for windows added and 1 for windows removed. The result says
        // whether the canvas changed, so repeating a known addition gives false.
        QVERIFY(scene->OnWndsChanged({{added.nWndId, kControlRoom}}, 0));
        QVERIFY(scene->FindScreen(added.nWndId));
        // Its own change again: nothing new.
        QVERIFY(!scene->OnWndsChanged({{added.nWndId, kControlRoom}}, 0));
        // Another wall's window: not this canvas's business.
        QVERIFY(!scene->OnWndsChanged({{added.nWndId, kLobbyWall}}, 1));
        std::list<CBatchTaskResult> items{CBatchTaskResult(added.nWndId, 0)};
        QCOMPARE(svc()->VideoWallDelSceneWnd(kControlRoom, items), 0);
        // The removal names wall 0 and still takes effect, so a zero wall is not treated as
        // another wall, unlike the lobby's id before it.
        QVERIFY(scene->OnWndsChanged({{added.nWndId, 0}}, 1));
        QVERIFY(!scene->FindScreen(added.nWndId));
    }
};

// Registered inside the namespace, so the class name needs no using declaration here.
CORVANE_TEST(TestWallCanvas)

} // namespace WallCanvasTests

#include "tst_wallcanvas.moc"
