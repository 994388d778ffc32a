// Alarm-to-wall tasks composed in their editor: windows drawn, split and
// filled with cameras on a canvas that sends nothing to the wall, stored
// with temporary window ids and read back; refused stores and unreadable
// tasks keep what the operator sees honest.
#include "answermodal.h"
#include "testenv.h"
#include "testmain.h"
#include "walltest.h"

#include "alarmconfig/alarmconfig_walldlg.h"
#include "alarmconfig/alarmtask_panel.h"
#include "framework/treemodel.h"
#include "core/txterrcode.h"
#include "widgets/videoctrlpanelbtn.h"
#include "framework/dragpayload.h"
#include "video/playselectstream.h"
#include "wall/canvas/wall_pane.h"
#include "wall/canvas/wall_scene.h"
#include "wall/canvas/wall_screen.h"
#include "wall/operate/wallctrlpanel.h"
#include "wall/config/wallsplitdlg.h"
#include "widgets/custombasecombobox.h"
#include "widgets/customedit.h"

#include "ServiceManager.h"
#include "SimControl.h"
#include "SvcResult.h"

#include <QtCore/QMimeData>
#include <QtTest/QtTest>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <memory>
#include <set>

namespace WallTaskTests {

using WallTest::Camera;
using WallTest::kController;
using WallTest::kControlRoom;
using WallTest::kLobbyWall;
using WallTest::kNvrA;
using WallTest::kUnits;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// A window drawn on the canvas over an area in wall units, as a right-drag
// would open it.
WallScreen* Draw(WallScene* pCanvas, QRect area)
{
    qint64 output = -1;
    if (!pCanvas->ResolveOpenArea(area, output))
        return nullptr;
    return pCanvas->OpenWindow(area, output, false);
}

WallScreen* WindowNo(WallScene* pCanvas, int nNumber)
{
    for (WallScreen* s : pCanvas->GetScreens())
        if (s->GetWndRecord().nWndNo == nNumber)
            return s;
    return nullptr;
}

// The service calls that change a wall, since the log was cleared.
QStringList WallWrites()
{
    QStringList writes;
    for (const SimControl::CallRecord& call : SimControl::CallLog()) {
        const QString op = QString::fromStdString(call.strOp);
        if ((op.startsWith(QLatin1String("VideoWall")) || op.startsWith(QLatin1String("Ptz")))
            && !op.startsWith(QLatin1String("VideoWallGet")))
            writes << op;
    }
    return writes;
}

// What a wall shows, as the service holds it: window number -> area and
// the channels of its panes.
QMap<int, QString> StoredWall(WALL_ID lWallId, int nType)
{
    CVideoWallScene scene;
    if (const int rc = svc()->VideoWallGetCurScene(lWallId, nType, scene); rc != 0)
        QTest::qFail(qPrintable(QStringLiteral("VideoWallGetCurScene answered %1").arg(rc)), __FILE__, __LINE__);
    QMap<int, QString> out;
    for (const CVideoWallSceneWndBean& w : scene.listWnd) {
        QString panes;
        for (const auto& p : w.mapSubWnd)
            panes += QStringLiteral(" %1:%2/%3").arg(p.first).arg(p.second.lChnId).arg(p.second.nPlayType);
        out[w.nWndNo] = QStringLiteral("%1,%2-%3,%4 L%5%6")
                            .arg(w.nLeft)
                            .arg(w.nTop)
                            .arg(w.nRight)
                            .arg(w.nBottom)
                            .arg(w.nLayout)
                            .arg(panes);
    }
    return out;
}

// Checks channels in the tree and sends them through the stream choice.
void PlayChecked(AlarmConfigWallDlg& dlg, const QList<qint64>& channels, int nStream, bool bScreen)
{
    dlg.ChannelTree()->ReloadTree();
    dlg.ChannelTree()->FinishPendingBuild();
    dlg.ChannelTree()->SetCheckedList(channels, TREE_NODE_CHANNEL);
    AnswerModal<PlaySelectStream>([nStream](PlaySelectStream* pick) {
        pick->StreamCombo()->setCurrentIndex(pick->StreamCombo()->findData(nStream));
        pick->on_btnOK_clicked();
    });
    dlg.PlayChannels(bScreen);
}

class TestWallTaskEditor : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<WallTest::PopCapture> m_pops;

    long long TaskIdByName(const QString& name)
    {
        std::list<CVideoWallSceneInfo> tasks;
        if (svc()->AlarmGetAllTasks(tasks) != 0)
            return -1;
        for (const CVideoWallSceneInfo& t : tasks)
            if (QString::fromStdString(t.strName) == name)
                return t.lId;
        return -1;
    }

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

    // Windows drawn on the controller wall carry temporary ids; split,
    // filled with cameras and renumbered by position they are stored in
    // number order with ids of their own, and the editor opens the stored
    // task as it was composed. Nothing reached the wall meanwhile.
    void aComposedTaskIsStoredAndReadBack()
    {
        const QMap<int, QString> wallBefore = StoredWall(kControlRoom, 1);
        AlarmConfigWallDlg dlg(-1, kControlRoom, nullptr);
        dlg.show();
        WallScene* canvas = dlg.Canvas();
        QCOMPARE(canvas->GetOperateMode(), int(WallScene::OperateLocal));
        QCOMPARE(dlg.WallCombo()->currentData().toLongLong(), kControlRoom);
        // Layered windows: the task starts empty.
        QVERIFY(canvas->GetScreens().isEmpty());
        SimControl::ClearCallLog();

        // Drawn bottom-right, top-left, top-right: numbered 1, 2, 3 as drawn.
        WallScreen* c = Draw(canvas, QRect(QPoint(kUnits, kUnits), QPoint(2 * kUnits - 1, 2 * kUnits - 1)));
        WallScreen* a = Draw(canvas, QRect(QPoint(0, 0), QPoint(kUnits - 1, kUnits - 1)));
        WallScreen* b = Draw(canvas, QRect(QPoint(kUnits, 0), QPoint(2 * kUnits - 1, kUnits - 1)));
        QVERIFY(a && b && c);
        for (WallScreen* s : {a, b, c})
            QVERIFY2(s->GetWndRecord().nWndId < 0, "a window drawn in the editor has a temporary id");
        a->ChangeLayout(VIDEO_LAYOUT_4);
        QCOMPARE(a->GetPanes().size(), 4);
        // Three cameras from the first window's second pane on, sub stream,
        // on across the wall: two in the first window, one in the next by number.
        dlg.OnSortByPos();
        QCOMPARE(a->GetWndRecord().nWndNo, 1);
        QCOMPARE(b->GetWndRecord().nWndNo, 2);
        QCOMPARE(c->GetWndRecord().nWndNo, 3);
        a->onPaneSelected(a->GetPanes().at(2), false);
        PlayChecked(dlg, {Camera(kNvrA, 1), Camera(kNvrA, 2), Camera(kNvrA, 3)}, 1, false);
        QTRY_VERIFY(!canvas->IsTaskRunning());
        QTRY_COMPARE(b->GetWndRecord().mapSubWnd.count(0), size_t(1));

        dlg.NameEdit()->setText(QStringLiteral("Lobby alarm"));
        dlg.RemarksEdit()->setPlainText(QStringLiteral("Front door cameras"));
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(WallWrites(), QStringList());
        QCOMPARE(StoredWall(kControlRoom, 1), wallBefore);

        const long long id = TaskIdByName(QStringLiteral("Lobby alarm"));
        QVERIFY(id > 0);
        CVideoWallScene task;
        QCOMPARE(svc()->AlarmGetTask(id, task), 0);
        QCOMPARE(task.lWallId, kControlRoom);
        QCOMPARE(QString::fromStdString(task.strRemarks), QStringLiteral("Front door cameras"));
        QStringList stored;
        std::set<int> ids;
        for (const CVideoWallSceneWndBean& w : task.listWnd) {
            QVERIFY(w.nWndId > 0);
            ids.insert(w.nWndId);
            QString panes;
            // clang-format off
            for (const auto& p : w.mapSubWnd)
                if (p.second.lChnId)
                    panes += QStringLiteral(" %1:%2/%3").arg(p.first).arg(p.second.lChnId == Camera(kNvrA, 1) ? 1
                                                                           : p.second.lChnId == Camera(kNvrA, 2) ? 2
                                                                           : p.second.lChnId == Camera(kNvrA, 3) ? 3 : 0)
                                                              .arg(p.second.nStream);
            // clang-format on
            stored << QStringLiteral("%1@%2,%3 L%4%5").arg(w.nWndNo).arg(w.nLeft).arg(w.nTop).arg(w.nLayout).arg(panes);
        }
        QCOMPARE(ids.size(), size_t(3));
        QCOMPARE(stored, (QStringList{QStringLiteral("1@0,0 L3 2:1/1 3:2/1"), QStringLiteral("2@10080,0 L0 0:3/1"),
                                      QStringLiteral("3@10080,10080 L0")}));

        // Opened again: the same windows, name and remarks; a changed name
        // is stored on the same task.
        AlarmConfigWallDlg again(id, -1, nullptr);
        QVERIFY(again.IsLoaded());
        QCOMPARE(again.NameEdit()->text(), QStringLiteral("Lobby alarm"));
        QCOMPARE(again.RemarksEdit()->toPlainText(), QStringLiteral("Front door cameras"));
        QCOMPARE(again.WallCombo()->currentData().toLongLong(), kControlRoom);
        QCOMPARE(again.Canvas()->GetScreens().size(), 3);
        QCOMPARE(WindowNo(again.Canvas(), 1)->GetWndRecord().mapSubWnd.at(3).lChnId, Camera(kNvrA, 2));
        again.NameEdit()->setText(QStringLiteral("Lobby alarm 2"));
        again.on_btnOK_clicked();
        QCOMPARE(again.result(), int(QDialog::Accepted));
        QCOMPARE(TaskIdByName(QStringLiteral("Lobby alarm 2")), id);
        QCOMPARE(WallWrites(), QStringList());
    }

    // On a decoder wall the task starts from the wall's windows, each back
    // to one pane without cameras. Editing every way the toolbar offers -
    // splits, maximising, decoding, locking, closing, splicing - changes
    // the task only: the wall and its scene stay as they were.
    void editingSendsNothingToTheWall()
    {
        const QMap<int, QString> wallBefore = StoredWall(kLobbyWall, 0);
        QCOMPARE(wallBefore.size(), 4);
        AlarmConfigWallDlg dlg(-1, -1, nullptr);
        dlg.show();
        WallScene* canvas = dlg.Canvas();
        QVERIFY(canvas->GetScreens().isEmpty());
        QCOMPARE(dlg.WallCombo()->currentIndex(), -1);
        SimControl::ClearCallLog();
        dlg.WallCombo()->setCurrentIndex(dlg.WallCombo()->findData(kLobbyWall));
        dlg.OnSelWall(dlg.WallCombo()->currentIndex());
        QCOMPARE(canvas->GetScreens().size(), 4);
        for (WallScreen* s : canvas->GetScreens()) {
            QCOMPARE(s->GetWndRecord().nLayout, int(VIDEO_LAYOUT_1));
            QVERIFY(s->GetWndRecord().mapSubWnd.empty() || s->GetWndRecord().mapSubWnd.begin()->second.lChnId == 0);
        }
        QVERIFY(canvas->GetSceneRecord().listLed.empty());

        WallScreen* first = WindowNo(canvas, 1);
        first->ChangeLayout(VIDEO_LAYOUT_9);
        first->onPaneSelected(first->GetPanes().first(), false);
        PlayChecked(dlg, {Camera(kNvrA, 5), Camera(kNvrA, 6)}, 0, true);
        QTRY_VERIFY(!canvas->IsTaskRunning());
        WallCtrlPanel* bar = dlg.ToolBar();
        for (const char* button : {"btnStopPanel", "btnPlayPanel", "btnLockPanel", "btnUnlockPanel"}) {
            if (auto* b = bar->Button(button)) {
                b->click();
                QTRY_VERIFY(!canvas->IsTaskRunning());
            }
        }
        canvas->ToggleMaximize(first);
        canvas->ToggleMaximize(first);
        // Drops: a camera, checked cameras and a sequence resource.
        WallPane* second = WindowNo(canvas, 2)->GetPanes().first();
        std::unique_ptr<QMimeData> camera(DragPayload::TreeNode(QVariant(qlonglong(Camera(kNvrA, 4))), 0, TREE_NODE_CHANNEL, {}));
        QVERIFY(second->DropData(camera.get()));
        std::unique_ptr<QMimeData> checked(DragPayload::CheckedChannels({Camera(kNvrA, 7), Camera(kNvrA, 8)}));
        QVERIFY(WindowNo(canvas, 3)->GetPanes().first()->DropData(checked.get()));
        QTRY_VERIFY(!canvas->IsTaskRunning());
        std::unique_ptr<QMimeData> sequence(DragPayload::TreeNode(QVariant(qlonglong(1)), 0, TREE_NODE_SEQUENCE, {}));
        second->DropData(sequence.get());
        QTRY_COMPARE(WindowNo(canvas, 2)->GetWndInfo().mapSubWnd[0].lChnId, Camera(kNvrA, 4));
        WindowNo(canvas, 4)->OnClose();
        QCOMPARE(canvas->GetScreens().size(), 3);

        // Splicing the first two screens into one window: every window is
        // new, with temporary ids -1, -2, ... in the splice's order.
        AnswerModal<WallSplitDlg>([](WallSplitDlg* split) { split->findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); });
        dlg.OnSplitJoint();
        QList<int> spliceIds;
        for (const CVideoWallSceneWndBean& w : canvas->GetCurScene().listWnd)
            spliceIds << w.nWndId;
        std::sort(spliceIds.begin(), spliceIds.end());
        QCOMPARE(spliceIds, (QList<int>{-4, -3, -2, -1}));

        QCOMPARE(WallWrites(), QStringList());
        QCOMPARE(StoredWall(kLobbyWall, 0), wallBefore);
        dlg.on_btnCancel_clicked();
        std::list<CVideoWallSceneInfo> tasks;
        QCOMPARE(svc()->AlarmGetAllTasks(tasks), 0);
        QVERIFY(tasks.empty());
    }

    // OK wants a name first, then a wall; a store the service refuses is
    // said and leaves the dialog open with everything in place, and the
    // next OK stores it.
    void aRefusedStoreKeepsTheDialogAndItsContent()
    {
        AlarmConfigWallDlg dlg(-1, -1, nullptr);
        dlg.show();
        dlg.on_btnOK_clicked();
        QVERIFY(m_pops->Popped(QStringLiteral("Please enter the task name.")));
        dlg.NameEdit()->setText(QStringLiteral("Gate"));
        m_pops->Clear();
        dlg.on_btnOK_clicked();
        QVERIFY(m_pops->Popped(QStringLiteral("Please select a video wall.")));
        QVERIFY(dlg.isVisible());

        dlg.WallCombo()->setCurrentIndex(dlg.WallCombo()->findData(kControlRoom));
        dlg.OnSelWall(0);
        QVERIFY(Draw(dlg.Canvas(), QRect(0, 0, kUnits, kUnits)));
        dlg.RemarksEdit()->setPlainText(QStringLiteral("kept"));
        m_pops->Clear();
        SimControl::FailNext("AlarmAddTask", SVC_ERR_DB_OPERATION_FAILED);
        dlg.on_btnOK_clicked();
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.result() != QDialog::Accepted);
        QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("Gate"));
        QCOMPARE(dlg.RemarksEdit()->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(dlg.Canvas()->GetScreens().size(), 1);
        QCOMPARE(TaskIdByName(QStringLiteral("Gate")), -1LL);

        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const long long id = TaskIdByName(QStringLiteral("Gate"));
        QVERIFY(id > 0);
        CVideoWallScene task;
        QCOMPARE(svc()->AlarmGetTask(id, task), 0);
        QCOMPARE(task.listWnd.size(), size_t(1));
    }

    // A task, or its wall, that cannot be read is said and the editor does
    // not open on empty fields as if they were the task.
    void anUnreadableTaskDoesNotOpen_data()
    {
        QTest::addColumn<QString>("op");
        // The wall list asks each of the three walls' capability first.
        QTest::addColumn<int>("count");
        QTest::newRow("task") << "AlarmGetTask" << 1;
        QTest::newRow("wall") << "VideoWallGetWall" << 1;
        QTest::newRow("capability") << "VideoWallGetCap" << 4;
    }
    void anUnreadableTaskDoesNotOpen()
    {
        QFETCH(QString, op);
        QFETCH(int, count);
        CVideoWallScene task;
        task.lTaskId = -1;
        task.lWallId = kControlRoom;
        task.strName = "Stored";
        CVideoWallSceneWndBean w = WallTest::WindowRecord(-1, 1, QRect(0, 0, kUnits, kUnits));
        w.lChnId = kController;
        task.listWnd.push_back(w);
        QCOMPARE(svc()->AlarmAddTask(task), 0);

        SimControl::FailNext(op.toStdString(), SVC_ERR_DB_OPERATION_FAILED, count);
        AlarmConfigWallDlg dlg(task.lTaskId, -1, nullptr);
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QVERIFY(!dlg.IsLoaded());
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));

        AlarmConfigWallDlg ok(task.lTaskId, -1, nullptr);
        QVERIFY(ok.IsLoaded());
        QCOMPARE(ok.NameEdit()->text(), QStringLiteral("Stored"));
        QCOMPARE(ok.Canvas()->GetScreens().size(), 1);
    }

    // A wall that cannot be read is said; the canvas and the wall choice
    // stay on the wall shown, so OK never stores one wall's windows as
    // another's.
    void aFailedWallChoiceKeepsTheShownWall()
    {
        AlarmConfigWallDlg dlg(-1, kControlRoom, nullptr);
        QVERIFY(Draw(dlg.Canvas(), QRect(0, 0, kUnits, kUnits)));
        SimControl::FailNext("VideoWallGetCurScene", SVC_ERR_DB_OPERATION_FAILED);
        dlg.WallCombo()->setCurrentIndex(dlg.WallCombo()->findData(kLobbyWall));
        dlg.OnSelWall(dlg.WallCombo()->currentIndex());
        QVERIFY(m_pops->Popped(TxtErrCode::GetInstance()->GetErrText(SVC_ERR_DB_OPERATION_FAILED)));
        QCOMPARE(dlg.Canvas()->GetWallInfo().lWallId, kControlRoom);
        QCOMPARE(dlg.Canvas()->GetScreens().size(), 1);
        QCOMPARE(dlg.WallCombo()->currentData().toLongLong(), kControlRoom);
    }

    // A screen's caption too long for its cell is cut in the middle and
    // shows whole as the cell's tool tip; one that fits has none.
    void longScreenCaptionsShowWhole()
    {
        AlarmConfigWallDlg dlg(-1, kControlRoom, nullptr);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        WallScene* canvas = dlg.Canvas();
        const QFontMetrics fm(canvas->font());
        int cut = 0, whole = 0;
        for (const WallScreenArea& area : canvas->GetScreenAreas()) {
            const QRect cell = canvas->ScreenCell(area);
            const QString caption = canvas->ScreenCellCaption(area);
            const QString shown = WallScene::ShownScreenCaption(caption, fm, cell);
            QVERIFY(fm.horizontalAdvance(shown) <= cell.width());
            QHelpEvent help(QEvent::ToolTip, cell.center(), canvas->mapToGlobal(cell.center()));
            QApplication::sendEvent(canvas, &help);
            if (fm.horizontalAdvance(caption) > cell.width()) {
                ++cut;
                QVERIFY(shown.contains(QChar(0x2026)));
                QTRY_VERIFY(QToolTip::isVisible());
                QCOMPARE(QToolTip::text(), caption);
            } else {
                ++whole;
                QCOMPARE(shown, caption);
                QVERIFY(!QToolTip::isVisible() || QToolTip::text() != caption);
            }
            QToolTip::hideText();
        }
        // The controller's outputs are named longer than a screen is wide.
        QVERIFY(cut > 0);
        QVERIFY(whole > 0);
    }

    // "Play on Screen" without a selected window says so and keeps the
    // check marks.
    void playingWantsASelectedWindow()
    {
        AlarmConfigWallDlg dlg(-1, kControlRoom, nullptr);
        dlg.show();
        dlg.ChannelTree()->ReloadTree();
        dlg.ChannelTree()->FinishPendingBuild();
        dlg.ChannelTree()->SetCheckedList({Camera(kNvrA, 1)}, TREE_NODE_CHANNEL);
        dlg.OnPlayToSelScreen();
        QVERIFY(m_pops->Popped(QStringLiteral("Please select a window.")));
        QList<CHN_ID> checked;
        QVERIFY(dlg.ChannelTree()->GetCheckedChnList(checked, false));
        QCOMPARE(checked, (QList<CHN_ID>{Camera(kNvrA, 1)}));
    }
};


// A task stored straight through the service: its id.
long long StoreTask(WALL_ID lWallId, const std::string& strName)
{
    CVideoWallScene task;
    task.lTaskId = -1;
    task.lWallId = lWallId;
    task.strName = strName;
    return svc()->AlarmAddTask(task) == 0 ? task.lTaskId : -1;
}

// The tree as "wall: task task*" lines, * marking the chosen task.
QStringList TreeText(const AlarmTaskPanel& panel)
{
    QStringList lines;
    for (TreeItem* wall : panel.Model()->Root()->children) {
        QString line = wall->bean.name + QLatin1Char(':');
        for (TreeItem* task : wall->children) {
            line += QLatin1Char(' ') + task->bean.name;
            if (task->icon.endsWith(QLatin1String("radiobox_checked.png")))
                line += QLatin1Char('*');
        }
        lines << line;
    }
    return lines;
}

QModelIndex TaskNodeIndex(const AlarmTaskPanel& panel, const QString& name)
{
    for (TreeItem* wall : panel.Model()->Root()->children)
        for (TreeItem* task : wall->children)
            if (task->bean.name == name)
                return panel.Model()->IndexOf(task);
    return QModelIndex();
}

QModelIndex WallNodeIndex(const AlarmTaskPanel& panel, const QString& name)
{
    for (TreeItem* wall : panel.Model()->Root()->children)
        if (wall->bean.name == name)
            return panel.Model()->IndexOf(wall);
    return QModelIndex();
}

void ClickNode(AlarmTaskPanel& panel, QModelIndex index, long lButton = -1)
{
    QVERIFY(index.isValid());
    panel.on_pushTreeItemButton(lButton, index);
}

class TestWallTaskTree : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<WallTest::PopCapture> m_pops;
    long long m_lobbyB = -1, m_lobbyA = -1, m_control = -1;

private slots:
    void init()
    {
        SimControl::ClearFaults();
        QCOMPARE(TestEnv::FreshService(), 0);
        QCOMPARE(TestEnv::Login("admin"), 0);
        m_pops.reset(new WallTest::PopCapture);
        // Stored out of name order: the tree sorts by name.
        m_lobbyB = StoreTask(kLobbyWall, "Lobby B");
        m_control = StoreTask(kControlRoom, "Control");
        m_lobbyA = StoreTask(kLobbyWall, "Lobby A");
        QVERIFY(m_lobbyA > 0 && m_lobbyB > 0 && m_control > 0);
    }
    void cleanup()
    {
        SimControl::ClearFaults();
        m_pops.reset();
    }

    // Walls with their tasks in name order; one chosen task per wall,
    // clicked on, moved, clicked off; the choices come back in wall order.
    void oneTaskIsChosenPerWall()
    {
        AlarmTaskPanel panel;
        QVERIFY(TreeText(panel).isEmpty());
        panel.Refresh();
        QCOMPARE(TreeText(panel), (QStringList{"Card Wall:", "Control Room: Control", "Lobby Wall: Lobby A Lobby B"}));

        ClickNode(panel, TaskNodeIndex(panel, "Control"));
        ClickNode(panel, TaskNodeIndex(panel, "Lobby B"));
        QCOMPARE(TreeText(panel), (QStringList{"Card Wall:", "Control Room: Control*", "Lobby Wall: Lobby A Lobby B*"}));
        ClickNode(panel, TaskNodeIndex(panel, "Lobby A"));
        QCOMPARE(TreeText(panel), (QStringList{"Card Wall:", "Control Room: Control*", "Lobby Wall: Lobby A* Lobby B"}));
        QList<qint64> chosen;
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, (QList<qint64>{m_lobbyA, m_control}));
        // A click on a wall changes nothing; a second click unchooses.
        ClickNode(panel, WallNodeIndex(panel, "Lobby Wall"));
        ClickNode(panel, TaskNodeIndex(panel, "Control"));
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, (QList<qint64>{m_lobbyA}));

        // Set from stored actions: the first task of a wall wins, unknown
        // tasks are dropped.
        panel.SetSelectedTasks({m_lobbyB, 9999, m_lobbyA, m_control});
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, (QList<qint64>{m_lobbyB, m_control}));
        panel.Refresh();
        QCOMPARE(TreeText(panel), (QStringList{"Card Wall:", "Control Room: Control*", "Lobby Wall: Lobby A Lobby B*"}));
    }

    // A task stored elsewhere (event 75) joins the tree and the choices
    // stay; walls a client may not lay out, and failed reads, show nothing.
    void theTreeFollowsTheService()
    {
        AlarmTaskPanel panel;
        panel.SetSelectedTasks({m_control});
        panel.Refresh();
        StoreTask(kControlRoom, "Added elsewhere");
        QTRY_COMPARE(TreeText(panel),
                     (QStringList{"Card Wall:", "Control Room: Added elsewhere Control*", "Lobby Wall: Lobby A Lobby B"}));

        // The first wall the service lists (the lobby) without the flag.
        SimControl::FailNext("VideoWallGetCap", SVC_ERR_DB_OPERATION_FAILED);
        panel.Refresh();
        QCOMPARE(TreeText(panel), (QStringList{"Card Wall:", "Control Room: Added elsewhere Control*"}));
        SimControl::FailNext("AlarmGetAllTasks", SVC_ERR_DB_OPERATION_FAILED);
        panel.Refresh();
        QVERIFY(TreeText(panel).isEmpty());
        QList<qint64> chosen;
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, (QList<qint64>{m_control}));
    }

    // The wall's add button opens the editor on that wall; the task's edit
    // button opens the task; an accepted editor rebuilds the tree.
    void addAndEditGoThroughTheEditor()
    {
        AlarmTaskPanel panel;
        panel.Refresh();
        WALL_ID editorWall = -1;
        AnswerModal<AlarmConfigWallDlg>([&editorWall](AlarmConfigWallDlg* dlg) {
            editorWall = dlg->WallCombo()->currentData().toLongLong();
            dlg->NameEdit()->setText(QStringLiteral("New on lobby"));
            dlg->on_btnOK_clicked();
        });
        ClickNode(panel, WallNodeIndex(panel, "Lobby Wall"), 1);
        QCOMPARE(editorWall, kLobbyWall);
        QCOMPARE(TreeText(panel), (QStringList{"Card Wall:", "Control Room: Control", "Lobby Wall: Lobby A Lobby B New on lobby"}));

        QString editorName;
        AnswerModal<AlarmConfigWallDlg>([&editorName](AlarmConfigWallDlg* dlg) {
            editorName = dlg->NameEdit()->text();
            dlg->on_btnCancel_clicked();
        });
        ClickNode(panel, TaskNodeIndex(panel, "Control"), 0);
        QCOMPARE(editorName, QStringLiteral("Control"));
    }
};

} // namespace WallTaskTests

using WallTaskTests::TestWallTaskEditor;
using WallTaskTests::TestWallTaskTree;
CORVANE_TEST(TestWallTaskEditor)
CORVANE_TEST(TestWallTaskTree)

#include "tst_walltasks.moc"
