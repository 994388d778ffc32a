// The screen grid of a wall being configured: numbering, binding (dropped,
// one at a time, all at once), exchanging screens, rectangle selection,
// splicing and the windows a grid writes back; and the splice dialog.
#include "testcodes.h"
#include "answermodal.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "widgets/pop_info.h"
#include "core/txterrcode.h"
#include "framework/dragpayload.h"
#include "framework/treemodel.h"
#include "wall/config/wall_cfgpane.h"
#include "wall/config/wall_wnd.h"
#include "wall/operate/wall_operateform.h"
#include "wall/config/walllayout.h"
#include "wall/config/wallsplitdlg.h"
#include "widgets/videoctrlpanelbtn.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtTest/QtTest>

#include <memory>

namespace WallGridTests {

using WallTest::Channel;

// Tests WallWnd, the grid of WallCfgPane cells on which a wall's screens are bound, selected and
// spliced, together with WallSplitDlg, which hosts such a grid. The free helpers build walls, send
// mouse and drag events to the cells and turn results into values QCOMPARE can check. Before each
// test, init puts the simulated service back to the wallcfg site and logs in, so stored walls do
// not carry over. A test then gives the grid a wall with SetWallInfo, works on the cells and reads
// back bindings, selection or windows. Where windows are saved, LoadSceneWnds or the dialog's
// scene gives the stored state, and the test compares what the service holds afterwards.
CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Devices of the wallcfg site.
const long long kDecoder = 2;
// Wall units in one screen. Window edges are inclusive, so a window over the first two screens of
// a row runs from 0 to 2 * kUnits - 1.
const int kUnits = 10080;

CHN_ID Output(int idx)
{
    return Channel(kDecoder, CHN_TYPE_DECODE_OUT, idx);
}

// A decoder wall of rows x columns, screens bound to outputs 1.. in order
// unless listed as unbound; not stored (id -1) unless the test adds it.
CVideoWallInfo DecoderWall(int rows, int cols, QList<int> unbound = {})
{
    CVideoWallInfo w;
    w.strName = "Grid";
    w.nWallType = 0;
    w.nRows = rows;
    w.nColumns = cols;
    // The wall's own resolution; the per-screen test relies on 20 being the value that counts as
    // no difference.
    w.nResolution = 20;
    int out = 0;
    for (int n = 1; n <= rows * cols; ++n) {
        // Counted for unbound screens too, so screen n is paired with output n whatever is left
        // out: with {5} unbound, screen 6 still has output 6. An unbound screen gets no entry in
        // mapBind at all.
        ++out;
        if (!unbound.contains(n))
            w.mapBind[n].lOutputId = Output(out);
    }
    return w;
}

// Drags are pressed, moved and dropped in tests without a drag loop.
class TestableGrid : public WallWnd
{
public:
    using WallWnd::WallWnd;
    void BeginDrag(int row, int col)
    {
        // The start cell is noted first and the move with the left button held follows, so the
        // grid is in the middle of a drag when this returns. The test ends it by calling OnEndPos
        // with the target cell.
        OnStartPos(row, col);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        mouseMoveEvent(&move);
    }

protected:
    // The empty override starts no QDrag, whose exec would wait for a real mouse.
    void StartDrag() override {}
};

QMap<long long, CHN_ID> Bindings(const WallWnd& grid)
{
    // Copied into a QMap of plain output ids so that tests can compare it with a literal. A screen
    // without a binding has no key, and value() then returns 0.
    std::map<long long, CVideoWallBindInfo> map;
    grid.GetBindInfo(map);
    QMap<long long, CHN_ID> out;
    for (const auto& b : map)
        out[b.first] = b.second.lOutputId;
    return out;
}

void Press(WallCfgPane* cell, Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
{
    // A press without a release: the tests read the selection straight afterwards, so it has to
    // change on the press.
    QTest::mousePress(cell, button, mods, QPoint(5, 5));
}

void Select(WallWnd& grid, const QList<QPoint>& cells)
{
    // The first plain press drops any earlier selection and the Ctrl presses add to it. Points
    // hold the row in x and the column in y. Ctrl toggles, so a cell listed twice would end up
    // unselected.
    bool first = true;
    for (const QPoint& rc : cells) {
        Press(grid.CellAt(rc.x(), rc.y()), first ? Qt::NoModifier : Qt::ControlModifier);
        first = false;
    }
}

void DropOutput(WallCfgPane* cell, CHN_ID id, int nodeType = TREE_NODE_DECODE_OUT)
{
    // The events do not own the data. sendEvent returns once the event has been handled, so the
    // data is deleted here after the drop.
    QMimeData* data = DragPayload::TreeNode(QVariant(qlonglong(id)), 0, nodeType, {});
    // The application delivers a drop only where the drag was let in.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &drop);
    delete data;
}

bool Accepts(WallCfgPane* cell, QMimeData* data)
{
    // Takes over data and deletes it, so callers pass a fresh payload. A drag event starts out
    // ignored, so a true result means that something accepted it.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cell, &enter);
    delete data;
    return enter.isAccepted();
}

CVideoWallSceneWndBean Wnd(int l, int t, int r, int b)
{
    CVideoWallSceneWndBean w;
    w.nLeft = l;
    w.nTop = t;
    w.nRight = r;
    w.nBottom = b;
    return w;
}

QList<QRect> Rects(const std::list<CVideoWallSceneWndInfo>& wnds)
{
    // Keeps the order of the list, so a comparison also checks the order in which the grid gives
    // its windows.
    QList<QRect> out;
    for (const CVideoWallSceneWndInfo& w : wnds)
        out << QRect(QPoint(w.nLeft, w.nTop), QPoint(w.nRight, w.nBottom));
    return out;
}

class TestWallGrid : public QObject
{
    Q_OBJECT
private:
    // One capture serves the whole run and is emptied in init; a test that expects the same text
    // twice has to clear it in between.
    std::unique_ptr<WallTest::PopCapture> m_pops;

    bool Popped(const QString& text) { return m_pops->Popped(text); }

private slots:
    void initTestCase() { m_pops.reset(new WallTest::PopCapture); }
    void cleanupTestCase() { m_pops.reset(); }
    void init()
    {
        // Faults go first, so that one armed by an earlier test cannot hit the restart or the
        // login. The captured messages are cleared last, which also drops any shown while logging
        // in.
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService("wallcfg"), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops->Clear();
    }

    void screensAreNumberedRowByRowUpTo36()
    {
        WallWnd grid;
        grid.SetWallInfo(DecoderWall(2, 3, {6}));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(grid.CellAt(r, c)->m_lScreenNo, static_cast<long long>(r * 3 + c + 1));
        QCOMPARE(grid.CellAt(0, 1)->m_strText, QStringLiteral("Big Decoder:HDMI 2"));
        QCOMPARE(grid.CellAt(1, 2)->m_strText, QStringLiteral("Not Bound"));
        QVERIFY(!grid.CellAt(1, 2)->m_bBound);

        // 40 x 40 is cut to 36 x 36, so index 35 is the last cell and CellAt gives null beyond it.
        CVideoWallInfo big = DecoderWall(40, 40, {});
        big.mapBind.clear();
        grid.SetWallInfo(big);
        QVERIFY(grid.CellAt(35, 35));
        QVERIFY(!grid.CellAt(36, 0));
        // Counting the children also shows that no cell of the 2 x 3 wall is left over beside the
        // new ones.
        QCOMPARE(grid.findChildren<WallCfgPane*>().size(), 36 * 36);

        // Small-pitch sizes give the screens their relative sizes.
        CVideoWallInfo led = DecoderWall(2, 2);
        led.bCustomSize = 1;
        led.nStdScreenWidth = 1920;
        led.nLastColumnWidth = 1280;
        led.nStdScreenHeight = 1080;
        led.nLastRowHeight = 720;
        grid.SetWallInfo(led);
        // The last column and row take their own sizes, the ones before them the standard size.
        QCOMPARE(grid.InnerGrid()->columnStretch(0), 1920);
        QCOMPARE(grid.InnerGrid()->columnStretch(1), 1280);
        QCOMPARE(grid.InnerGrid()->rowStretch(1), 720);
        // QGridLayout keeps a stretch until it is set again, so the columns used by the larger
        // walls before have to be put back to 0.
        QCOMPARE(grid.InnerGrid()->columnStretch(2), 0);
        // With one of the sizes at 0 the custom sizes are not used, and the column falls back to a
        // stretch of 1.
        led.nLastColumnWidth = 0;
        grid.SetWallInfo(led);
        QCOMPARE(grid.InnerGrid()->columnStretch(1), 1);
    }

    void bindingOneOutputAndAll()
    {
        // Output 2 drives a stored wall already.
        CVideoWallInfo other = DecoderWall(1, 1);
        other.mapBind[1].lOutputId = Output(2);
        QCOMPARE(svc()->VideoWallAddWall(other), int(SVC_OK));

        WallWnd grid;
        grid.SetWallInfo(DecoderWall(1, 3, {1, 2, 3}));
        grid.SetEditable(true);
        // Output 2 is passed over because the stored wall uses it, and no screen is skipped for
        // it: screen 2 gets output 3 and screen 3 is left without one.
        grid.BindAll({Output(1), Output(2), Output(3)});
        QCOMPARE(Bindings(grid), (QMap<long long, CHN_ID>{{1, Output(1)}, {2, Output(3)}}));

        // One output to the one selected screen; none selected: nothing;
        // two: refused.
        grid.BindChannel(true, Output(4));
        // Nothing is selected yet, so the call changes nothing and the two bindings remain.
        QCOMPARE(Bindings(grid).size(), 2);
        Press(grid.CellAt(0, 2));
        grid.BindChannel(true, Output(4));
        QCOMPARE(Bindings(grid).value(3), Output(4));
        Press(grid.CellAt(0, 1), Qt::ControlModifier);
        grid.BindChannel(true, Output(5));
        QVERIFY(Popped(QStringLiteral("Please select one screen.")));
        // Screen 3 was one of the two selected and keeps output 4: the refusal comes before any
        // change.
        QCOMPARE(Bindings(grid).value(3), Output(4));

        // Dropped outputs: a free one binds and selects the screen alone; one
        // in use here or on another wall is refused.
        grid.UnbindAll();
        QVERIFY(Bindings(grid).isEmpty());
        DropOutput(grid.CellAt(0, 0), Output(6));
        QCOMPARE(Bindings(grid), (QMap<long long, CHN_ID>{{1, Output(6)}}));
        QCOMPARE(grid.Selection(), QList<WallCfgPane*>{grid.CellAt(0, 0)});
        // Output 6 is in use in this grid, output 2 on the stored wall. Both give the same
        // message, hence the Clear in each turn. The cell dropped on becomes the selection even
        // though the binding is refused.
        for (CHN_ID used : {Output(6), Output(2)}) {
            m_pops->Clear();
            DropOutput(grid.CellAt(0, 1), used);
            QVERIFY(Popped(QStringLiteral("This channel has been bound to a screen.")));
            QVERIFY(!grid.CellAt(0, 1)->m_bBound);
            QCOMPARE(grid.Selection(), QList<WallCfgPane*>{grid.CellAt(0, 1)});
        }
        // The two payloads differ in node type alone, so it is the type, not the id, that decides
        // whether the drag is let in.
        QVERIFY(!Accepts(grid.CellAt(0, 1), DragPayload::TreeNode(QVariant(qlonglong(Output(7))), 0, TREE_NODE_CHANNEL, {})));
        QVERIFY(Accepts(grid.CellAt(0, 1), DragPayload::TreeNode(QVariant(qlonglong(Output(7))), 0, TREE_NODE_DECODE_OUT, {})));

        // Per-screen resolutions: only those set and different from the wall's.
        grid.CellAt(0, 0)->m_nResolution = 7;
        std::map<long long, int> res;
        grid.GetScreenResolution(res);
        QCOMPARE(res, (std::map<long long, int>{{1, 7}}));
        grid.CellAt(0, 0)->m_nResolution = 20;
        // The map still holds the entry from the first call, so an empty result shows that the
        // call replaces its content instead of adding to it.
        grid.GetScreenResolution(res);
        QVERIFY(res.empty());
    }

    void selectionAndDrags()
    {
        TestableGrid grid;
        grid.SetWallInfo(DecoderWall(3, 3, {5}));
        grid.SetEditable(false);
        // Ctrl+click toggles; a plain click leaves only the clicked cell;
        // Ctrl+Shift and a right click with Ctrl select singly.
        Press(grid.CellAt(0, 0));
        Press(grid.CellAt(0, 1), Qt::ControlModifier);
        QCOMPARE(grid.Selection().size(), 2);
        Press(grid.CellAt(0, 1), Qt::ControlModifier);
        QCOMPARE(grid.Selection(), QList<WallCfgPane*>{grid.CellAt(0, 0)});
        QVERIFY(!grid.CellAt(0, 1)->m_bSelected);
        Press(grid.CellAt(0, 2), Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(grid.Selection(), QList<WallCfgPane*>{grid.CellAt(0, 2)});
        Press(grid.CellAt(1, 0), Qt::ControlModifier, Qt::RightButton);
        QCOMPARE(grid.Selection(), QList<WallCfgPane*>{grid.CellAt(1, 0)});

        // Read-only: a drag selects the bound screens of the rectangle.
        Press(grid.CellAt(0, 0));
        grid.BeginDrag(0, 0);
        grid.OnEndPos(2, 2);
        // The rectangle covers all nine screens; screen 5 in the middle is unbound and left out,
        // which leaves eight.
        QCOMPARE(grid.Selection().size(), 8);
        QVERIFY(!grid.Selection().contains(grid.CellAt(1, 1)));
        // A drag ending on an unbound screen adds nothing.
        Press(grid.CellAt(0, 0));
        grid.BeginDrag(0, 0);
        grid.OnEndPos(1, 1);
        QCOMPARE(grid.Selection().size(), 1);

        // Editable: a drag exchanges the outputs of two bound screens; onto an
        // unbound screen it changes nothing.
        grid.SetWallInfo(DecoderWall(2, 3, {6}));
        grid.SetEditable(true);
        grid.BeginDrag(0, 0);
        grid.OnEndPos(1, 1);
        // Cell (1, 1) is screen 1 * 3 + 1 + 1 = 5. The outputs change places while the screen
        // numbers stay with their positions.
        QCOMPARE(Bindings(grid).value(1), Output(5));
        QCOMPARE(Bindings(grid).value(5), Output(1));
        QCOMPARE(grid.CellAt(0, 0)->m_lScreenNo, 1LL);
        QCOMPARE(grid.CellAt(1, 1)->m_lScreenNo, 5LL);
        grid.BeginDrag(0, 1);
        grid.OnEndPos(1, 2);
        QCOMPARE(Bindings(grid).value(2), Output(2));
        // Asks for the key itself: an unbound screen must have no entry, not one with output 0.
        QVERIFY(!Bindings(grid).contains(6));
    }

    void spliceRulesAndState()
    {
        WallWnd grid;
        CVideoWallInfo wall = DecoderWall(3, 3, {9});
        grid.SetWallInfo(wall);
        QCOMPARE(grid.Capability().nOpenWndMode, 2);
        // Started at the opposite of what is expected, so a state that GetSpliceState does not
        // write fails the check.
        bool supported = false, spliced = true, enabled = true;
        grid.GetSpliceState(supported, spliced, enabled);
        QVERIFY(supported && !spliced && !enabled);

        struct Case
        {
            QList<QPoint> cells;
            QString refusal;
        };
        // In the gap case the selection spans three columns but holds two cells, so it is no full
        // rectangle. The last pair does form one, screens 6 and 9, but 9 is unbound and so has no
        // device in common with 6.
        const Case refused[] = {
            {{{0, 0}}, QStringLiteral("Please select more than one screen to splice.")},
            {{{0, 0}, {0, 1}, {1, 0}}, QStringLiteral("Please select matrix of screen to splice.")}, // L shape
            {{{0, 0}, {0, 2}}, QStringLiteral("Please select matrix of screen to splice.")},         // gap
            {{{1, 2}, {2, 2}}, QStringLiteral("Please select screens bound to channels of same DC.")},
        };
        for (const Case& c : refused) {
            m_pops->Clear();
            Select(grid, c.cells);
            grid.Splice();
            QVERIFY2(Popped(c.refusal), qPrintable(c.refusal));
            QVERIFY(grid.CellAt(0, 0)->m_listAbsorbed.isEmpty());
        }

        Select(grid, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
        grid.GetSpliceState(supported, spliced, enabled);
        QVERIFY(!spliced && enabled);
        grid.Splice();
        // The top-left cell stands for the block: it takes the spans and lists the other cells row
        // by row, and those are hidden rather than deleted. Its text joins the outputs in the same
        // order, 1, 2, 4 and 5 on a wall of three columns.
        WallCfgPane* head = grid.CellAt(0, 0);
        QCOMPARE(head->m_nColumnSpan, 2);
        QCOMPARE(head->m_nRowSpan, 2);
        QCOMPARE(head->m_listAbsorbed, (QList<WallCfgPane*>{grid.CellAt(0, 1), grid.CellAt(1, 0), grid.CellAt(1, 1)}));
        QVERIFY(grid.CellAt(0, 1)->isHidden() && grid.CellAt(1, 1)->isHidden());
        QCOMPARE(head->m_strText, QStringLiteral("Big Decoder:HDMI 1+Big Decoder:HDMI 2+Big Decoder:HDMI 4+Big Decoder:HDMI 5"));
        // A splice ends with nothing selected, so the block has to be clicked before it can be
        // unspliced.
        QVERIFY(grid.Selection().isEmpty());

        m_pops->Clear();
        Select(grid, {{0, 0}, {0, 2}});
        grid.Splice();
        QVERIFY(Popped(QStringLiteral("Please select screen which is not spliced.")));
        // Unsplice acts on exactly one selected cell, silently otherwise.
        grid.Unsplice();
        // Two cells are still selected after the refused splice, so the block keeps its three
        // absorbed cells.
        QCOMPARE(head->m_listAbsorbed.size(), 3);
        Press(head);
        grid.GetSpliceState(supported, spliced, enabled);
        QVERIFY(spliced && enabled);
        grid.Unsplice();
        QVERIFY(head->m_listAbsorbed.isEmpty());
        QVERIFY(!grid.CellAt(1, 1)->isHidden());
        // All eight bindings are there again: the absorbed cells kept their outputs while they
        // were hidden.
        QCOMPARE(Bindings(grid).size(), 8);

        // A controller wall places windows in layers: no splicing there.
        CVideoWallInfo jn = wall;
        jn.nWallType = 1;
        jn.lDevId = 3;
        grid.SetWallInfo(jn);
        grid.GetSpliceState(supported, spliced, enabled);
        QVERIFY(!supported);
    }

    void windowsFromBlocksAndBack()
    {
        WallWnd grid;
        grid.SetWallInfo(DecoderWall(2, 3));
        // A window over two screens of a row becomes a block; one screen stays single.
        grid.LoadSplice({Wnd(0, 0, 2 * kUnits - 1, kUnits - 1), Wnd(2 * kUnits, 0, 3 * kUnits - 1, kUnits - 1)});
        QCOMPARE(grid.CellAt(0, 0)->m_nColumnSpan, 2);
        QCOMPARE(grid.CellAt(0, 0)->m_nRowSpan, 1);
        QCOMPARE(grid.CellAt(0, 2)->m_nColumnSpan, 1);
        // A window reaching beyond the wall builds no block.
        grid.LoadSplice({Wnd(0, kUnits, 5 * kUnits - 1, 2 * kUnits - 1)});
        QVERIFY(grid.CellAt(1, 0)->m_listAbsorbed.isEmpty());

        grid.SetWallInfo(DecoderWall(2, 2));
        // Mode 2 works out the windows without storing them, so -1 will do for the wall id.
        // Unspliced, the four bound screens give one window each, numbered row by row.
        grid.SaveSpliceWnds(-1, 2);
        QCOMPARE(Rects(grid.GetSpliceWnds()),
                 (QList<QRect>{QRect(QPoint(0, 0), QPoint(10079, 10079)), QRect(QPoint(10080, 0), QPoint(20159, 10079)),
                               QRect(QPoint(0, 10080), QPoint(10079, 20159)), QRect(QPoint(10080, 10080), QPoint(20159, 20159))}));
        QList<int> numbers;
        for (const CVideoWallSceneWndInfo& w : grid.GetSpliceWnds())
            numbers << w.nWndNo;
        QCOMPARE(numbers, (QList<int>{1, 2, 3, 4}));
        // Nothing bound: the scene's own windows are the answer.
        grid.SetWallInfo(DecoderWall(1, 1, {1}));
        grid.LoadSplice({Wnd(0, 0, kUnits - 1, kUnits - 1)});
        grid.SaveSpliceWnds(-1, 2);
        QCOMPARE(grid.GetSpliceWnds().size(), size_t(1));
    }

    void savingSendsOnlyTheDifference()
    {
        CVideoWallInfo wall = DecoderWall(2, 2);
        // Adding the wall fills in lWallId, which the calls below depend on.
        QCOMPARE(svc()->VideoWallAddWall(wall), int(SVC_OK));
        WallWnd grid;
        grid.SetWallInfo(wall);
        // Reads the stored windows that SaveSpliceWnds compares the grid with; the wall is new, so
        // all four windows have to be added.
        grid.LoadSceneWnds();
        grid.SaveSpliceWnds(wall.lWallId, 1);
        std::list<CVideoWallSceneWndBean> stored;
        QCOMPARE(svc()->VideoWallGetSceneWndList(wall.lWallId, stored), int(SVC_OK));
        QCOMPARE(stored.size(), size_t(4));

        // The same grid again: nothing deleted or added.
        grid.LoadSceneWnds();
        // Cleared after the load, so the log holds just the calls made by the save.
        SimControl::ClearCallLog();
        grid.SaveSpliceWnds(wall.lWallId, 1);
        for (const SimControl::CallRecord& call : SimControl::CallLog())
            QVERIFY(call.strOp != "VideoWallDelSceneWnd" && call.strOp != "VideoWallAddSceneWnds");

        // Screen 2 shows another output: its window is replaced under number 2.
        int keptId = 0, oldId = 0;
        for (const CVideoWallSceneWndBean& w : stored) {
            if (w.nWndNo == 1)
                keptId = w.nWndId;
            if (w.nWndNo == 2)
                oldId = w.nWndId;
        }
        // The old output is released before the new one is bound, since the cell holds a single
        // output.
        grid.CellAt(0, 1)->BindChannel(false, Output(2));
        grid.CellAt(0, 1)->BindChannel(true, Output(9));
        grid.SaveSpliceWnds(wall.lWallId, 1);
        QCOMPARE(svc()->VideoWallGetSceneWndList(wall.lWallId, stored), int(SVC_OK));
        QCOMPARE(stored.size(), size_t(4));
        bool replaced = false, kept = false;
        for (const CVideoWallSceneWndBean& w : stored) {
            // The service shows it on the output the stored wall binds there.
            if (w.nWndNo == 2)
                replaced = w.nWndId != oldId && w.nLeft == kUnits;
            kept = kept || w.nWndId == keptId;
        }
        QVERIFY(replaced && kept);

        // A refused delete is said and nothing is added.
        grid.LoadSceneWnds();
        grid.SetWallInfo(grid.GetWallInfo());
        Select(grid, {{0, 0}, {0, 1}});
        grid.Splice();
        // The splice turns the windows of screens 1 and 2 into one, so saving has to delete before
        // it can add. The delete fails with 1001, and the four stored windows must come through
        // unchanged.
        SimControl::FailNext("VideoWallDelSceneWnd", 1001);
        grid.SaveSpliceWnds(wall.lWallId, 1);
        QVERIFY(Popped(TxtErrCode::GetInstance()->GetErrText(1001)));
        QCOMPARE(svc()->VideoWallGetSceneWndList(wall.lWallId, stored), int(SVC_OK));
        QCOMPARE(stored.size(), size_t(4));
    }

    void spliceDialogOnAStoredWall()
    {
        CVideoWallInfo wall = DecoderWall(1, 3);
        QCOMPARE(svc()->VideoWallAddWall(wall), int(SVC_OK));
        std::list<CVideoWallSceneWndInfo> wnds{Wnd(0, 0, 2 * kUnits - 1, kUnits - 1)};
        QCOMPARE(svc()->VideoWallAddSceneWnds(wall.lWallId, wnds), int(SVC_OK));
        CVideoWallScene scene;
        // Read back after the window was added, so the scene given to the dialogs carries the
        // window over screens 1 and 2.
        QCOMPARE(svc()->VideoWallGetCurScene(wall.lWallId, 0, scene), int(SVC_OK));

        {
            WallSplitDlg dlg(scene, 1);
            WallWnd* grid = dlg.Grid();
            QCOMPARE(grid->CellAt(0, 0)->m_nColumnSpan, 2);
            // The dialog is never shown, so isVisible would be false for all the buttons; isHidden
            // tells which were hidden by themselves.
            QVERIFY(dlg.Strip()->ui.btnUnbind->isHidden() && dlg.Strip()->ui.btnBindAll->isHidden());
            Press(grid->CellAt(0, 0));
            // The two buttons take turns: with a block selected Unsplice is there and Splice is
            // hidden, and with single screens Splice is there, enabled from the second screen on.
            QVERIFY(!dlg.Strip()->ui.btnUnsplice->isHidden() && dlg.Strip()->ui.btnUnsplice->isEnabled());
            QVERIFY(dlg.Strip()->ui.btnSplice->isHidden());
            dlg.Strip()->ui.btnUnsplice->click();
            Press(grid->CellAt(0, 1));
            QVERIFY(!dlg.Strip()->ui.btnSplice->isEnabled());
            Press(grid->CellAt(0, 2), Qt::ControlModifier);
            QVERIFY(dlg.Strip()->ui.btnSplice->isEnabled());
            dlg.Strip()->ui.btnSplice->click();
            // Cancel: the scene keeps its window.
            dlg.reject();
        }
        std::list<CVideoWallSceneWndBean> stored;
        SVC_VERIFY(svc()->VideoWallGetSceneWndList(wall.lWallId, stored));
        // The window still ends at 2 * kUnits - 1 although screens 2 and 3 had been spliced
        // instead: changes in the grid reach the service on OK, not on the buttons.
        QCOMPARE(stored.size(), size_t(1));
        QCOMPARE(stored.front().nRight, 2 * kUnits - 1);

        {
            // Opened on the same scene object, which the cancelled dialog left as it was, so the
            // block is at (0, 0) again.
            WallSplitDlg dlg(scene, 1);
            Press(dlg.Grid()->CellAt(0, 0));
            dlg.Strip()->ui.btnUnsplice->click();
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        }
        SVC_VERIFY(svc()->VideoWallGetSceneWndList(wall.lWallId, stored));
        // With the block undone the three screens have a window each.
        QCOMPARE(stored.size(), size_t(3));

        // The wall page's toolbar opens the dialog on the wall shown.
        {
            WallOperateForm page;
            page.resize(1200, 800);
            page.InitPage();
            QVERIFY(page.GetCanvas());
            auto* splice = page.findChild<QPushButton*>(QStringLiteral("btnSplitJointPanel"));
            QVERIFY(splice && !splice->isHidden() && splice->isEnabled());
            bool opened = false;
            // Set up before the click, because click() runs the connected slots before it returns
            // and the dialog has to be answered while it is open. The flag tells an answered
            // dialog from one that never appeared.
            AnswerModal<WallSplitDlg>([&opened](WallSplitDlg* dlg) {
                opened = true;
                dlg->reject();
            });
            splice->click();
            QVERIFY(opened);
        }

        // Mode 2 computes only.
        scene.listWnd.clear();
        {
            WallSplitDlg dlg(scene, 2);
            SimControl::ClearCallLog();
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
            // With no windows in the scene the grid starts unspliced, so the three bound screens
            // give three windows, and pressing OK must leave no add or delete call in the log.
            QCOMPARE(dlg.GetSpliceWnds().size(), size_t(3));
            for (const SimControl::CallRecord& call : SimControl::CallLog())
                QVERIFY(call.strOp != "VideoWallAddSceneWnds" && call.strOp != "VideoWallDelSceneWnd");
        }
    }
};

// Stays inside the namespace, where TestWallGrid can be named without a prefix. The moc output is
// included outside it, since moc writes the class name in full.
CORVANE_TEST(TestWallGrid)

} // namespace WallGridTests

#include "tst_wallgrid.moc"
