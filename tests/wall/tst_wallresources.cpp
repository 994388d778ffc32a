// The wall page's resource panels: the wall channel tree with its hover
// preview, the decoders' local inputs, the sequence overlay's buttons and
// the outline shown while an area is typed.
#include "testcodes.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "framework/searchedit.h"
#include "framework/treemodel.h"
#include "video/video_play.h"
#include "wall/operate/wallchannelpanel.h"
#include "wall/operate/wallchnpanel.h"
#include "wall/canvas/wallcustomscreen.h"
#include "wall/operate/walllocalchn.h"
#include "wall/canvas/wallpatrolprogress.h"
#include "wall/operate/wallpreviewwidget.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcEvents.h"

#include <QtGui/QCloseEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>

using namespace WallTest;

namespace WallResourceTests {

// Builds the resource widgets on their own and checks them against a simulated service, which
// init() resets and logs in to before each test. Input reaches the widgets in two ways: at once,
// through their setters and signals, or later, as service events raised on the simulator. Because
// events arrive late, a check that nothing happened first waits for the simulator to go idle and
// then runs the Qt event loop. Texts() and Channels() turn the tree models into plain lists, so
// that a whole tree can be compared in one step.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Walks the tree depth first and leaves hidden items out together with everything below them. Each
// level of recursion puts two spaces before the texts it gets back, so a child is indented by two
// and a grandchild by four.
QStringList Texts(TreeModel* model, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        if (model->IsHidden(model->ItemOf(idx)))
            continue;
        out << model->data(idx).toString();
        for (const QString& child : Texts(model, idx))
            out << QStringLiteral("  ") + child;
    }
    return out;
}

// The result keeps the model's order, and comparing two such lists is sensitive to it, because
// std::list compares element by element.
std::list<qint64> Channels(WallChannelPanel* panel)
{
    std::list<qint64> ids;
    panel->GetModel()->GetVisibleIdList(TREE_NODE_CHANNEL, ids);
    return ids;
}

// Only the decoder output event goes to the decoder group; any other type is raised in the video
// wall group. For a wall event the callers pass the wall's id as lParam1.
void RaiseWallEvent(int nType, long long lParam1)
{
    CEventBean ev;
    ev.nType = nType;
    ev.lParam1 = lParam1;
    SimControl::RaiseEvent(nType == SVC_EVENT_DECODER_OUTPUTS_CHANGED ? EVENT_GROUP_DECODER : EVENT_GROUP_VIDEO_WALL, ev);
}

class TestWallResources : public QObject
{
    Q_OBJECT
private slots:
    // Faults go first, so that one left armed by an earlier test cannot hit the reset or the
    // login. A failed check here makes Qt skip the test function.
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
    }

    // Decoding-card walls list only the card's recorder; cloud devices and
    // access-control devices never appear.
    void channelTreeFollowsTheWallKind()
    {
        WallChnPanel page;
        WallChannelPanel* tree = page.GetChannelPanel();
        tree->InitTree(true, true, false, false);
        // A loaded machine builds the tree in turns: it is read once built.
        tree->FinishPendingBuild();
        const std::list<qint64> all = Channels(tree);
        QVERIFY(all.size() > 16);
        for (qint64 id : all) {
            CDeviceBean dev;
            // The low 32 bits of a channel id are its device id, so 0x300000007 belongs to device
            // 7.
            SVC_VERIFY(svc()->DevGetElement(static_cast<DEV_ID>(id & 0xffffffffLL), dev));
            QVERIFY(dev.nDevType == 0 || dev.nDevType == 4 || dev.nDevType == 5);
            QVERIFY(dev.nDevSubType != 36870 && dev.nDevSubType != 36871);
        }
        tree->SetWallKind(VIDEO_WALL_CARD);
        tree->SetWallDevice(kNvrA);
        tree->ReloadTree();
        tree->FinishPendingBuild();
        const std::list<qint64> card = Channels(tree);
        for (qint64 id : card)
            QCOMPARE(id & 0xffffffffLL, kNvrA);
        // The set counts a channel once even if the tree lists it under several nodes. The fixed
        // number also catches an empty list, which the loop above would let through.
        QCOMPARE(QSet<qint64>(card.begin(), card.end()).size(), 16);
        tree->SetWallKind(VIDEO_WALL_JN);
        tree->ReloadTree();
        tree->FinishPendingBuild();
        // The wall device is still kNvrA at this point, so the full list has to come back through
        // the wall kind alone.
        QCOMPARE(Channels(tree), all);
    }

    // Emits the panel's own signals instead of moving a real mouse. Positions are counted from the
    // bottom of the screen, so the switch from below to above the pointer is met exactly.
    void hoverPreviewPlaysTheSubStream()
    {
        QWidget host;
        WallChannelPanel* tree = new WallChannelPanel(&host);
        tree->InitTree(true, true, false, false);
        tree->FinishPendingBuild();
        QVERIFY(tree->GetModel()->SetCurItem(QVariant(qlonglong(Camera(kCounterCam))), TREE_NODE_CHANNEL));
        QModelIndex idx = tree->GetModel()->IndexOf(tree->GetModel()->GetCurItem());
        TreeItem* item = tree->GetModel()->ItemOf(idx);
        // Favourite star, then the preview button.
        QCOMPARE(item->buttons.size(), 2);
        QCOMPARE(item->buttons.at(1).id, 4);

        const int screenHeight = QApplication::desktop()->screenGeometry(tree).height();
        // The lowest pointer position that still opens the pop-up downwards; one pixel further
        // down it opens upwards.
        const QPoint below(100, screenHeight - 280);
        emit tree->sig_preview_change(below, idx);
        PreviewWidget* preview = tree->Preview();
        QVERIFY(preview->isVisible());
        // QRect built from two points includes both corners, so this is 280 by 160 pixels,
        // starting 20 right of and 20 below the pointer.
        QCOMPARE(preview->geometry(), QRect(QPoint(120, below.y() + 20), QPoint(399, below.y() + 179)));
        QCOMPARE(tree->PreviewedChannel(), Camera(kCounterCam));
        QTRY_COMPARE(preview->Video()->GetPlayStatus().nPlayType, 2);
        QCOMPARE(preview->Video()->GetPlayStatus().nStream, 1);
        // Moving between the buttons of one node keeps the preview where it is.
        emit tree->sig_preview_change(QPoint(100, screenHeight - 279), idx);
        // This pointer position would send a newly opened pop-up above the pointer, so the
        // unchanged top shows that the place was not worked out again.
        QCOMPARE(preview->geometry().top(), below.y() + 20);

        emit tree->sig_hide_chn_preview();
        QVERIFY(preview->isHidden());
        QCOMPARE(tree->PreviewedChannel(), CHN_ID(-1));
        QTRY_COMPARE(preview->Video()->GetPlayStatus().nPlayType, 0);
        // Close to the bottom of the screen the pop-up opens above the pointer.
        emit tree->sig_preview_change(QPoint(100, screenHeight - 279), idx);
        // With the pointer at y = height - 279, the top is y - 160 and the bottom y - 1: the
        // pop-up ends just above the pointer.
        QCOMPARE(preview->geometry(), QRect(QPoint(120, screenHeight - 439), QPoint(399, screenHeight - 280)));
        emit tree->sig_hide_chn_preview();

        // Without favourites only the preview button stays.
        tree->OnShowColFlag(false);
        tree->ReloadTree();
        tree->FinishPendingBuild();
        // The reload rebuilt the tree, so the camera is selected again; idx and item from before
        // must not be used any more.
        QVERIFY(tree->GetModel()->SetCurItem(QVariant(qlonglong(Camera(kCounterCam))), TREE_NODE_CHANNEL));
        QCOMPARE(tree->GetModel()->GetCurItem()->buttons.size(), 1);
    }

    void localInputsOfTheWallsDecoders()
    {
        WallLocalChn panel;
        RaiseWallEvent(SVC_EVENT_DECODER_OUTPUTS_CHANGED, 0);
        // Delivered and handled: a late rebuild would count below.
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QVERIFY(Texts(panel.GetModel()).isEmpty());

        panel.SetWall(kControlRoom);
        const QStringList controller{QStringLiteral("Control Room Controller"), QStringLiteral("  Input 1"),
                                     QStringLiteral("  Input 2"), QStringLiteral("  Input 3"), QStringLiteral("  Input 4")};
        // Read straight after SetWall() without waiting: choosing a wall has to fill the tree
        // before the call returns.
        QCOMPARE(Texts(panel.GetModel()), controller);
        TreeItem* input = panel.GetModel()->Root()->Child(0)->Child(0);
        QCOMPARE(int(input->bean.nodeType), int(TREE_NODE_SIGNAL_SOURCE));
        QCOMPARE(input->icon, QStringLiteral(":/piccommon/tree_node/BNC.png"));
        // A decoder without inputs has no node.
        panel.SetWall(kLobbyWall);
        QVERIFY(Texts(panel.GetModel()).isEmpty());

        // Events of another wall change nothing; the wall's own and output
        // changes rebuild, with the keyword kept.
        panel.SetWall(kControlRoom);
        emit panel.GetSearchEdit()->input_changed(QStringLiteral("Input 3")); // as typed
        // The controller stays although its own name does not match, because one of its inputs
        // does.
        QTRY_COMPARE(Texts(panel.GetModel()), (QStringList{controller.at(0), controller.at(3)}));
        // Work still on its way has to finish before the spy is attached, or its model reset would
        // be counted as a rebuild caused by the events below.
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QSignalSpy rebuilt(panel.GetModel(), &QAbstractItemModel::modelReset);
        RaiseWallEvent(SVC_EVENT_WALL_CHANGED, kLobbyWall);
        QVERIFY(SimControl::WaitIdle(5000));
        QCoreApplication::processEvents();
        QCOMPARE(rebuilt.size(), 0);
        RaiseWallEvent(SVC_EVENT_WALL_CHANGED, kControlRoom);
        QTRY_COMPARE(rebuilt.size(), 1);
        QCOMPARE(Texts(panel.GetModel()), (QStringList{controller.at(0), controller.at(3)}));
        // An off-line controller (its outputs change too) leaves the tree.
        QCOMPARE(SimControl::SetDeviceStatus(kController, 1), 0);
        // No event is raised by hand here; the status change itself has to reach the panel.
        QTRY_VERIFY(Texts(panel.GetModel()).isEmpty());
    }

    // The overlay is a child of the widget it covers. It takes its size from that widget and
    // refuses its close, but only while it is shown.
    void sequenceOverlayReportsAndCovers()
    {
        QWidget covered;
        covered.resize(300, 200);
        covered.show();
        WallPatrolProgress overlay(&covered);
        QSignalSpy pause(&overlay, &WallPatrolProgress::pause_progress);
        QSignalSpy stop(&overlay, &WallPatrolProgress::stop_progress);
        overlay.show();
        QCOMPARE(overlay.geometry(), QRect(0, 0, 300, 200));

        // A left press asks to pause and leaves the state to the owner.
        QTest::mouseClick(overlay.PauseButton(), Qt::LeftButton);
        QCOMPARE(pause.size(), 1);
        QCOMPARE(pause.at(0).at(0).toBool(), true);
        QVERIFY(!overlay.PauseButton()->isChecked());
        QTest::mouseClick(overlay.PauseButton(), Qt::RightButton);
        QCOMPARE(pause.size(), 1);
        overlay.SetPaused(true);
        QCOMPARE(overlay.PauseButton()->toolTip(), QStringLiteral("Resume"));
        QTest::mouseClick(overlay.PauseButton(), Qt::LeftButton);
        // The signal carries the state being asked for: true to pause, false to resume.
        QCOMPARE(pause.at(1).at(0).toBool(), false);
        QTest::mouseClick(overlay.StopButton(), Qt::LeftButton);
        QCOMPARE(stop.size(), 1);

        // The covered widget follows into the overlay and cannot close.
        covered.resize(500, 400);
        QCOMPARE(overlay.size(), QSize(500, 400));
        QVERIFY(!covered.close());
        QVERIFY(covered.isVisible());
        overlay.hide();
        covered.resize(320, 240);
        overlay.show();
        // The resize happened while the overlay was hidden, so showing it has to fetch the current
        // size.
        QCOMPARE(overlay.size(), QSize(320, 240));
        overlay.hide();
        QVERIFY(covered.close());
    }

    void areaOutlineOnItsBorder()
    {
        QWidget canvas;
        canvas.resize(400, 300);
        WallCustomScreen outline(&canvas);
        canvas.show();
        outline.resize(0, 0);
        outline.show();
        outline.setGeometry(30, 40, 100, 60);
        QCOMPARE(outline.SavedGeometry(), QRect(30, 40, 100, 60));
        QImage image(100, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren without DrawWindowBackground leaves the background unpainted, so pixels the
        // outline does not draw stay transparent.
        outline.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor line(QStringLiteral("#333333"));
        // The last pixels of a 100 by 60 image are 99 and 59, so these points are the four corners
        // and one point each on the bottom and right edges.
        for (const QPoint& p : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 59), QPoint(99, 59), QPoint(50, 59), QPoint(99, 30)})
            QCOMPARE(image.pixelColor(p), line);
        QCOMPARE(image.pixelColor(50, 30).alpha(), 0);
        // One pixel in from the corner is already empty, which holds the line to a width of one
        // pixel.
        QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
        // Back in front where it was last sized.
        outline.move(0, 0);
        outline.BringToFront();
        // The move to (0, 0) did not change the size and so must not replace the saved rectangle.
        QCOMPARE(outline.geometry(), QRect(30, 40, 100, 60));
        QVERIFY(outline.isVisible());
    }
};

} // namespace WallResourceTests

using WallResourceTests::TestWallResources;
CORVANE_TEST(TestWallResources)
#include "tst_wallresources.moc"
