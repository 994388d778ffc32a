// The canvas's model and geometry, and the rules of window placement, on
// walls built in the test and edited locally (no service involved).
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "wall/canvas/wall_panebase.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"

#include <QtTest/QtTest>

using namespace WallTest;

// Checks the WallScene canvas by building one per test, loading window records or calling one of
// its geometry methods, and comparing the answer with figures worked out by hand. Positions are in
// wall units, 10080 to a screen in both directions whatever its pixel size; pixel and widget
// coordinates are derived from them. Canvas sets up the local canvas the tests work on. A slot
// ending in _data fills a table, and Qt Test then runs the slot of the same name once per row.
// BigScene feeds the two tests about a scene whose panes are made over several turns of the event
// loop. No canvas is shared between tests, so their order does not matter.
class TestWallGeometry : public QObject
{
    Q_OBJECT
private:
    // A canvas editing locally, of a given wall and widget size.
    WallScene* Canvas(const CVideoWallInfo& wall, const CADUCapability& cap, QSize size = QSize(1000, 1000))
    {
        // The caller owns the canvas. The tests hold it in a QScopedPointer, which deletes it even
        // when a failed QCOMPARE returns from the middle of the test.
        auto* scene = new WallScene(true);
        scene->SetOperateMode(WallScene::OperateLocal);
        scene->resize(size);
        scene->SetWall(wall, cap);
        return scene;
    }

private slots:
    void modelOfA3x2Wall()
    {
        QScopedPointer<WallScene> scene(Canvas(Wall(3, 2), Capability(1)));
        // The extent is one past the last unit: 3 x 10080 = 30240 across and 2 x 10080 = 20160
        // down. Screen rectangles end on their last unit instead, which is why the second row
        // below ends at 20159.
        QCOMPARE(scene->GetMaxXPos(), 30240);
        QCOMPARE(scene->GetMaxYPos(), 20160);
        QCOMPARE(scene->GetScreenAreas().size(), 6);
        // Areas are listed row by row, so index 4 is screen 5: second row, middle column, with
        // both left and top at 10080.
        const WallScreenArea screen5 = scene->GetScreenAreas().at(4);
        QCOMPARE(screen5.rcArea, QRect(QPoint(10080, 10080), QPoint(20159, 20159)));
        QCOMPARE(screen5.lBindChnId, 105LL);
    }

    void conversions()
    {
        // 2 x 2 screens of 1920 x 1080 (3840 x 2160) in a 1000 x 1000 widget.
        QScopedPointer<WallScene> scene(Canvas(Wall(2, 2), Capability(1)));
        QCOMPARE(scene->GetRealWidth(), 3840);
        QCOMPARE(scene->GetDrawnWidth(), 1000);
        // The height follows the wall's proportions, not the widget's: 1000 x 2160 / 3840 = 562.5,
        // cut to 562.
        QCOMPARE(scene->GetDrawnHeight(), 562);
        QCOMPARE(scene->PosToScreenX(10080), 500);
        QCOMPARE(scene->ScreenToPosX(500), 10080);
        // Right and bottom are converted as plain coordinates, not as the last pixel inside: 20160
        // units become 3840, not 3839. The way back below keeps to the same rule, so 3840 gives
        // 20160 again.
        QCOMPARE(scene->PosToPixel(QRect(QPoint(10080, 0), QPoint(20160, 10080))), QRect(QPoint(1920, 0), QPoint(3840, 1080)));
        QCOMPARE(scene->PixelToPos(QRect(QPoint(1920, 540), QPoint(3840, 1080))), QRect(QPoint(10080, 5040), QPoint(20160, 10080)));

        // Screens of 1920 and 1280 pixels side by side, drawn 800 wide.
        CVideoWallInfo special = Wall(2, 1);
        special.bCustomSize = 1;
        special.nStdScreenWidth = 1920;
        special.nLastColumnWidth = 1280;
        special.nStdScreenHeight = special.nLastRowHeight = 1080;
        QScopedPointer<WallScene> wide(Canvas(special, Capability(1), QSize(800, 270)));
        QCOMPARE(wide->GetDrawnWidth(), 800);
        // 15120 is the middle of the second screen: 1920 + 640 = 2560 of 3200 pixels, drawn at a
        // quarter, so 640. Spreading the units evenly over the wall would give 600, so the
        // conversion has to go screen by screen.
        QCOMPARE(wide->PosToScreenX(15120), 640);
        QCOMPARE(wide->PosToScreenX(10080), 480);
        QCOMPARE(wide->PosToPixel(QRect(QPoint(15120, 0), QPoint(20160, 10080))).left(), 1920 + 640);
    }

    void showTypes()
    {
        QScopedPointer<WallScene> scene(Canvas(Wall(2, 1, VIDEO_WALL_JN, 0), Capability(3)));
        CVideoWallScene rec;
        rec.listWnd.push_back(WindowRecord(-101, 1, QRect(QPoint(0, 0), QPoint(5000, 5000))));
        scene->LoadScene(rec);
        QCOMPARE(scene->GetScreens().size(), 1);
        scene->SetShowType(2);
        // The canvas is never shown, so isVisible would be false for any window; isVisibleTo asks
        // whether the window itself has been hidden within the canvas.
        QVERIFY(!scene->GetScreens().front()->isVisibleTo(scene.data()));
        scene->SetShowType(3);
        QVERIFY(!scene->GetScreens().front()->isVisibleTo(scene.data()));
        // Type 0 comes last to show that the hiding done by types 2 and 3 is undone without
        // loading the scene again.
        scene->SetShowType(0);
        QVERIFY(scene->GetScreens().front()->isVisibleTo(scene.data()));
    }

    void openArea_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("mode");
        // A column's type must be the very type QFETCH names, so device and output are qlonglong
        // here and the rows pass LL literals.
        QTest::addColumn<qlonglong>("device");
        QTest::addColumn<QList<int>>("unbound");
        QTest::addColumn<QRect>("dragged");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<qlonglong>("output");

        const QRect screen4(QPoint(10080, 10080), QPoint(20159, 20159));
        // The dragged size is ignored in mode 1: the corner (12000, 11000) lies past 10080 both
        // ways, so the window takes all of screen 4 and its output, 104.
        QTest::newRow("within screens: the screen of the top-left corner")
            << 2 << 2 << 1 << 1LL << QList<int>() << QRect(QPoint(12000, 11000), QPoint(19000, 19000)) << true << screen4 << 104LL;
        // The drag runs from 5000 to 12000 and so touches both columns; the area grows to 0..20159
        // and the output is the wall's device, 9, rather than a screen's channel.
        QTest::newRow("across screens: whole screens")
            << 2 << 1 << 2 << 9LL << QList<int>() << QRect(QPoint(5000, 3000), QPoint(12000, 4000)) << true
            << QRect(QPoint(0, 0), QPoint(20159, 10079)) << 9LL;
        // The same drag with device 0 is refused, since there is no device to give as the output.
        QTest::newRow("across screens without a controller") << 2 << 1 << 2 << 0LL << QList<int>()
                                                             << QRect(QPoint(5000, 3000), QPoint(12000, 4000)) << false << QRect() << 0LL;
        // The top-left corner is on bound screen 1, but (2000, 15000) falls in the second row, on
        // screen 3. One corner on an unbound screen is enough to refuse.
        QTest::newRow("bottom-left corner on an unbound screen")
            << 2 << 2 << 3 << 1LL << QList<int>{3} << QRect(QPoint(2000, 2000), QPoint(15000, 15000)) << false << QRect() << 0LL;
        QTest::newRow("windows cannot be opened") << 2 << 2 << 0 << 1LL << QList<int>() << QRect(QPoint(2000, 2000), QPoint(3000, 3000))
                                                  << false << QRect() << 0LL;
    }
    void openArea()
    {
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, mode);
        QFETCH(qlonglong, device);
        QFETCH(QList<int>, unbound);
        QFETCH(QRect, dragged);
        QFETCH(bool, opens);
        QFETCH(QRect, area);
        QFETCH(qlonglong, output);
        QScopedPointer<WallScene> scene(Canvas(Wall(columns, rows, mode == 3 ? VIDEO_WALL_JN : VIDEO_WALL_DECODER, device, unbound),
                                               Capability(mode)));
        // ResolveOpenArea takes the dragged area in rc and leaves the resolved one there. After a
        // refusal neither rc nor out is compared, so the refused rows carry empty placeholders.
        QRect rc = dragged;
        qint64 out = -1;
        QCOMPARE(scene->ResolveOpenArea(rc, out), opens);
        if (opens) {
            QCOMPARE(rc, area);
            QCOMPARE(out, output);
        }
    }

    void snappingAndMinimumSize_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<QRect>("snapped");

        // The left edge is 10530 - 10080 = 450 from the second screen and the top is 450 from the
        // wall's edge, so both move; the right and bottom are far from any edge and stay.
        QTest::newRow("within 500 units of both edges") << QRect(QPoint(10530, 450), QPoint(15000, 5000)) << 0
                                                        << QRect(QPoint(10080, 0), QPoint(15000, 5000));
        // Edges snap one by one: the left, 520 away, is kept while the top still goes to 0.
        QTest::newRow("520 units from the left edge") << QRect(QPoint(10600, 450), QPoint(15000, 5000)) << 0
                                                      << QRect(QPoint(10600, 0), QPoint(15000, 5000));
        // Right and bottom snap to the screen's last unit, 10079, not to the 10080 where the next
        // screen begins.
        QTest::newRow("bottom-right corner near the screen's end")
            << QRect(QPoint(2000, 2000), QPoint(9800, 9700)) << 0 << QRect(QPoint(2000, 2000), QPoint(10079, 10079));
        // 192 of 1920 pixels is 1008 units. Growing to the right from 19800 would pass 20160, so
        // the window is put against the edge: 20160 - 1008 = 19152. The height already exceeds its
        // minimum and is unchanged.
        QTest::newRow("narrower than the minimum at the wall's right edge")
            << QRect(QPoint(19800, 3000), QPoint(19800 + 499, 6000)) << 192 << QRect(QPoint(19152, 3000), QPoint(20160, 6000));
    }
    void snappingAndMinimumSize()
    {
        QFETCH(QRect, area);
        QFETCH(int, minWidth);
        QFETCH(QRect, snapped);
        CADUCapability cap = Capability(3);
        cap.nMinWndWidth = minWidth;
        cap.nMinWndHeight = minWidth ? 108 : 0;
        QScopedPointer<WallScene> scene(Canvas(Wall(2, 1, VIDEO_WALL_JN), cap));
        QRect rc = area;
        // A row with a minimum width tests the minimum alone; in the others the minimum is 0, and
        // ApplyMinWndSize must leave the snapped area as it is.
        if (minWidth == 0)
            scene->SnapToScreenEdges(rc);
        scene->ApplyMinWndSize(rc);
        QCOMPARE(rc, snapped);
    }

    void expandToScreens()
    {
        QScopedPointer<WallScene> scene(Canvas(Wall(3, 3, VIDEO_WALL_JN), Capability(3)));
        // The area reaches into the first two columns and rows, so it grows to those four screens;
        // the third column and row are untouched.
        QCOMPARE(scene->ExpandToScreens(QRect(QPoint(5000, 5000), QPoint(12000, 11000))),
                 QRect(QPoint(0, 0), QPoint(20159, 20159)));
    }

    void numbersLayersAndLocalIds()
    {
        QScopedPointer<WallScene> scene(Canvas(Wall(2, 2, VIDEO_WALL_JN, 0), Capability(3)));
        CVideoWallScene rec;
        rec.listWnd.push_back(WindowRecord(-201, 1, QRect(QPoint(0, 0), QPoint(3000, 3000)), 0, 10));
        rec.listWnd.push_back(WindowRecord(-202, 2, QRect(QPoint(4000, 0), QPoint(7000, 3000)), 0, 11));
        rec.listWnd.push_back(WindowRecord(-203, 4, QRect(QPoint(8000, 0), QPoint(9000, 3000)), 0, 12));
        scene->LoadScene(rec);
        // The top layer is the next free one, 12 + 1, and the window opened below takes it.
        QCOMPARE(scene->GetTopLayer(), 13);

        QRect area(QPoint(0, 12000), QPoint(6000, 18000));
        WallScreen* opened = scene->OpenWindow(area, 5, true);
        QVERIFY(opened);
        // The lowest free number is used: 1, 2 and 4 are taken, so 3, and then 5 for the second
        // window.
        QCOMPARE(opened->GetWndRecord().nWndNo, 3);
        QCOMPARE(opened->GetWndRecord().nLayer, 13);
        QVERIFY(opened->GetWndRecord().nWndId < 0);
        QCOMPARE(scene->GetSelScreen(), opened);
        QRect next(QPoint(7000, 12000), QPoint(9000, 18000));
        WallScreen* second = scene->OpenWindow(next, 5, true);
        // Local ids count downwards, which keeps them distinct from one another.
        QCOMPARE(second->GetWndRecord().nWndId, opened->GetWndRecord().nWndId - 1);
        QCOMPARE(second->GetWndRecord().nWndNo, 5);

        // The top window raised again stays; lowered below 10, all are renumbered.
        const int top = scene->GetTopLayer();
        second->ToTop();
        QCOMPARE(scene->GetTopLayer(), top);
        WallScreen* first = scene->FindScreen(-201);
        first->ToTop();
        // The layers now are 11, 12, 13, 14 and 15, and the list of screens follows them from back
        // to front.
        QCOMPARE(first->GetWndRecord().nLayer, top);
        QCOMPARE(scene->GetScreens().last(), first);
        // Lowering takes one less than the lowest layer: 11 - 1 = 10, still allowed. The next call
        // would give 9, so the windows are renumbered from 1024 in their stacking order, 1024 to
        // 1028 for these five.
        scene->FindScreen(-202)->ToBottom();
        QCOMPARE(scene->FindScreen(-202)->GetWndRecord().nLayer, 10);
        scene->FindScreen(-202)->ToBottom();
        QCOMPARE(scene->GetScreens().first()->GetWndRecord().nLayer, 1024);
        QCOMPARE(scene->GetScreens().first(), scene->FindScreen(-202));
        QCOMPARE(scene->GetScreens().last()->GetWndRecord().nLayer, 1024 + scene->GetScreens().size() - 1);
    }

    void raisingNeedsOverlappingWindows()
    {
        QScopedPointer<WallScene> scene(Canvas(Wall(2, 1, VIDEO_WALL_JN, 0), Capability(3, true, false)));
        CVideoWallScene rec;
        rec.listWnd.push_back(WindowRecord(-301, 1, QRect(QPoint(0, 0), QPoint(3000, 3000)), 0, 10));
        rec.listWnd.push_back(WindowRecord(-302, 2, QRect(QPoint(4000, 0), QPoint(7000, 3000)), 0, 11));
        scene->LoadScene(rec);
        scene->FindScreen(-301)->ToTop();
        // Raising is ignored under this capability, but lowering still works: 10 - 1 = 9 is below
        // the limit, so the layers are renumbered and the lowered window gets 1024.
        QCOMPARE(scene->FindScreen(-301)->GetWndRecord().nLayer, 10);
        scene->FindScreen(-302)->ToBottom();
        QCOMPARE(scene->FindScreen(-302)->GetWndRecord().nLayer, 1024);
    }

    void paneLimit_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("opens");
        // Panes already shown count against the capability's 16: a full layout leaves no room for
        // another window, while 13 leaves three.
        QTest::newRow("16 panes shown of 16") << int(VIDEO_LAYOUT_16) << false;
        QTest::newRow("13 panes shown of 16") << int(VIDEO_LAYOUT_13) << true;
    }
    void paneLimit()
    {
        QFETCH(int, shown);
        QFETCH(bool, opens);
        QScopedPointer<WallScene> scene(Canvas(Wall(2, 1, VIDEO_WALL_DECODER, 4), Capability(3, true, true, 16)));
        CVideoWallScene rec;
        rec.listWnd.push_back(WindowRecord(-401, 1, QRect(QPoint(0, 0), QPoint(10079, 10079)), shown));
        scene->LoadScene(rec);
        QRect area(QPoint(10080, 0), QPoint(20159, 10079));
        QCOMPARE(scene->OpenWindow(area, 102, true) != nullptr, opens);
    }

    // 64 windows of 16 panes in layers given back to front: more than one
    // slice of panes, so the canvas makes them over several turns.
    static CVideoWallScene BigScene()
    {
        CVideoWallScene rec;
        for (int i = 0; i < 64; ++i) {
            // Eight windows to a row, each a quarter of a screen wide, fill the 2 x 2 wall
            // exactly: 8 x 2520 = 20160. The layers fall from 200 to 137, so the order of the
            // records is the reverse of the stacking.
            const int left = (i % 8) * 2520, top = (i / 8) * 2520;
            rec.listWnd.push_back(WindowRecord(-(1000 + i), i + 1, QRect(QPoint(left, top), QPoint(left + 2519, top + 2519)),
                                               VIDEO_LAYOUT_16, 200 - i));
        }
        return rec;
    }

    void bigSceneBuiltInTurns()
    {
        QScopedPointer<WallScene> scene(Canvas(Wall(2, 2), Capability(3, true, true, 4096)));
        scene->LoadScene(BigScene());
        // LoadScene returns with work left over. The loop below is bounded, so a build that never
        // ends fails the test instead of hanging it.
        QVERIFY(scene->IsBuilding());
        // The event loop finishes the build by itself, windows stacked by layer.
        for (int turn = 0; turn < 1000 && scene->IsBuilding(); ++turn)
            QCoreApplication::processEvents();
        QVERIFY(!scene->IsBuilding());
        QCOMPARE(scene->GetScreens().size(), 64);
        // Record 63 has the lowest layer, 137, and so comes first; record 0, with 200, comes last.
        QCOMPARE(scene->GetScreens().front()->GetWndRecord().nWndId, -1063);
        QCOMPARE(scene->GetScreens().back()->GetWndRecord().nWndId, -1000);
        QCOMPARE(scene->GetTopLayer(), 201);
    }

    void bigSceneReadDuringTheBuild()
    {
        // Whatever reads or edits the windows first finishes the build: the
        // scene saved at once holds every window, none is lost.
        QScopedPointer<WallScene> scene(Canvas(Wall(2, 2), Capability(3, true, true, 4096)));
        scene->LoadScene(BigScene());
        QVERIFY(scene->IsBuilding());
        QCOMPARE(int(scene->GetCurScene().listWnd.size()), 64);
        QVERIFY(!scene->IsBuilding());
        QCOMPARE(scene->FindScreen(-1063)->GetPanes().size(), 16);

        // A window opened during a build goes above all of the scene.
        scene->LoadScene(BigScene());
        QRect area(QPoint(0, 0), QPoint(4000, 4000));
        WallScreen* opened = scene->OpenWindow(area, 101, true);
        QVERIFY(opened);
        QCOMPARE(scene->GetScreens().size(), 65);
        QCOMPARE(scene->GetScreens().back(), opened);

        // A scene loaded over a build in progress is all that remains of it.
        scene->LoadScene(BigScene());
        CVideoWallScene small;
        small.listWnd.push_back(WindowRecord(-7, 1, QRect(QPoint(0, 0), QPoint(5000, 5000))));
        scene->LoadScene(small);
        // The turns give anything left of the abandoned build a chance to run; a window it still
        // added would show in the count.
        for (int turn = 0; turn < 50; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(scene->GetScreens().size(), 1);
        QCOMPARE(scene->GetScreens().front()->GetWndRecord().nWndId, -7);
    }

    void frameRules()
    {
        // The frame is moved, not cut. QRect counts both ends, so -5..9994 is 10000 wide, and the
        // new right edge is 0 + 10000.
        QCOMPARE(WallPaneBase::ClampToExtent(QRect(QPoint(-5, 0), QPoint(9994, 100)), 20160, 10080),
                 QRect(QPoint(0, 0), QPoint(10000, 100)));
        // Against the far edge the same width rule gives 20160 - 10001 = 10159 on the left.
        QCOMPARE(WallPaneBase::ClampToExtent(QRect(QPoint(10200, 0), QPoint(20200, 100)), 20160, 10080),
                 QRect(QPoint(10159, 0), QPoint(20160, 100)));
        const QRect frame(QPoint(100, 100), QPoint(299, 199));
        Qt::CursorShape cursor = Qt::ArrowCursor;
        // Offsets 0 to 2 from an edge belong to it and 3 is already the body, as x = 103 shows
        // below. Far edges count from the last pixel: 297 is 2 from 299.
        QCOMPARE(WallPaneBase::ZoneAt(QPoint(102, 102), frame, &cursor), int(WallPaneBase::ZoneTopLeft));
        QCOMPARE(cursor, Qt::SizeFDiagCursor);
        QCOMPARE(WallPaneBase::ZoneAt(QPoint(103, 150), frame, &cursor), int(WallPaneBase::ZoneBody));
        QCOMPARE(WallPaneBase::ZoneAt(QPoint(297, 197), frame, &cursor), int(WallPaneBase::ZoneBottomRight));
        QCOMPARE(WallPaneBase::ZoneAt(QPoint(298, 100), frame, &cursor), int(WallPaneBase::ZoneTopRight));
        QCOMPARE(cursor, Qt::SizeBDiagCursor);
        QCOMPARE(WallPaneBase::ZoneAt(QPoint(200, 199), frame, &cursor), int(WallPaneBase::ZoneBottom));
    }
};

CORVANE_TEST(TestWallGeometry)
#include "tst_wallgeometry.moc"
